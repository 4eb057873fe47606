// What the files of the settings window share: the main connection, the
// factories its frames are built with, and the event filter that runs a
// frame's key-release and focus handlers.
#pragma once

#include "platform/controls/fenster.h"
#include "platform/db/datenbank.h"

#include <QEvent>
#include <QObject>
#include <QString>
#include <functional>
#include <utility>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace shell::einstellungsfenster {

// The tooltips of the frames' OK and Abbrechen buttons.
extern const QString kSpeichert;
extern const QString kSchliesst;

platform::db::Verbindung& db();

// A button, a label, a text field and a category frame (hidden until its
// category is chosen) at their twips geometry.
QPushButton* knopf(QWidget* parent, const QString& name, const QString& text, double l, double t, double b, double h,
                   const QString& tooltip = QString());
QLabel* beschriftung(QWidget* parent, const QString& text, double l, double t, double b, double h,
                     const char* name = nullptr);
QLineEdit* feld(QWidget* parent, const QString& name, double l, double t, double b, double h = 315);
QGroupBox* rahmen(QWidget* parent, const char* name, const QString& titel, double b, double h);

// Selects a field's whole text when it gets the focus.
void textMarkieren(QLineEdit* feld);

// Runs a handler for one kind of event of the controls it watches.
class Ereignisfilter : public QObject {
public:
    Ereignisfilter(QObject* parent, QEvent::Type art, std::function<void(QObject*)> handler)
        : QObject(parent), art_(art), handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (e->type() == art_) handler_(objekt);
        return false;
    }

private:
    QEvent::Type art_;
    std::function<void(QObject*)> handler_;
};

} // namespace shell::einstellungsfenster
