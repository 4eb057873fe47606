#pragma once
// A window test's fixture: the new main database of fensterdatenbankAnlegen
// with the scripted dialogs, rows written by field names, and what a user
// does with the window under test: keys to a control, clicks through its
// menu bar.
#include "fensterumgebung/fensterdatenbank.h"
#include "platform/db/datenbank.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <ostream>

class QAction;
class QListWidget;
class QMenu;
class QMenuBar;
class QWidget;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace testumgebung {

class MitFensterdatenbank : public MitOrdner {
protected:
    Dialogskript dialoge;

    // The database created; the dialogs it showed checked and cleared.
    void SetUp() override;
    void TearDown() override;

    static platform::db::Verbindung& db();
    // Appends a row by field names; gives the new row's id.
    long long einfügen(const QString& tabelle, const QMap<QString, platform::db::Wert>& werte);
    platform::db::Wert wert(const QString& sql, const QList<platform::db::Wert>& parameter = {});

    void warten();

    // One key to the control, which gets the focus first; it goes through
    // the window's key preview and the control's own handling as the user's
    // key does.
    void taste(QWidget* ziel, int code, const QString& text);

    // The menu bar of the window under test.
    virtual QMenuBar* menüleiste() const = 0;
    // Clicks through the menu bar with the mouse: each menu of the way opens
    // the next, the last entry is chosen.
    void menüwahl(std::initializer_list<QMenu*> weg, QAction* eintrag);

    // The list's entries as their display texts.
    static QStringList texte(const QListWidget* liste);
};

} // namespace testumgebung
