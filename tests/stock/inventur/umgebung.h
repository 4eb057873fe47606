#pragma once
// The stocktaking window on a new main database (the program's own creators
// and upgrade) in a temporary folder, at workstation PLATZ1 on a screen of
// 1024 x 768 pixels, with the scripted dialogs and two staff members. A
// second workstation PLATZ2 has its own connection to the same file.
#include "platform/db/datenbank.h"
#include "stock/inventur.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <ostream>

class QAbstractButton;
class QAction;
class QComboBox;
class QMenu;
class QWidget;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace platform::controls {
class Gitter;
}

namespace inventurtest {

using platform::db::Verbindung;
using platform::db::Wert;
using platform::dialogs::Knopf;

inline const QString kWächter = QStringLiteral("Der Eingabewächter");

class MitInventur : public testumgebung::MitOrdner {
protected:
    testumgebung::Dialogskript dialoge;
    stock::Inventur* f = nullptr;
    long huber = 0;  // staff members, Huber before Meier in the list
    long meier = 0;

    void SetUp() override;
    void TearDown() override;

    static Verbindung& db();
    long long einfügen(const QString& tabelle, const QMap<QString, Wert>& werte);
    long anzahl(const QString& sql, const QList<Wert>& parameter = {});

    long gruppe(const QString& name);
    long artikel(long gruppe, const QString& name, bool barcode = true);
    long einzelteil(long artikel, bool gelöscht = false, const QMap<QString, Wert>& weitere = {});
    // An order with `anzahl` pieces of the article issued and `zurück` back.
    void ausgegeben(long artikel, int anzahl, int zurück = 0);
    // A stocktaking written as the window writes one, with its snapshot.
    long inventurSchreiben(const QString& name, double aktualisiert);

    // Shows the window (loaded afresh) and makes it active.
    void öffnen();
    void warten();
    // Picks the staff member in the identification frame and confirms.
    void identifizieren(long person);
    // "&Neu", the name typed, "OK".
    void anlegen(const QString& name, const QString& beschreibung = QString());
    // Chooses the stocktaking in "Inventur laden".
    void laden(long inventur);

    // Opens the menu from the menu bar (and its submenu `unter`) and clicks
    // the entry; false when something on the way is disabled.
    bool menü(QMenu* menü, QAction* eintrag, QMenu* unter = nullptr);
    bool offen(QMenu* menü, QAction* eintrag);
    void klick(QAbstractButton* knopf);
    void tippen(QWidget* ziel, const QString& text);
    void eingabe(QWidget* ziel);
    void escape(QWidget* ziel);
    bool wählen(QComboBox* combo, long id);
    // Clicks the cell with the mouse.
    void zellklick(platform::controls::Gitter* g, int zeile, int spalte = 1);

    // The rows from row 2 on, cells joined by "|", a group row marked "G:".
    static QStringList zeilen(const platform::controls::Gitter* g);

    template <class F>
    auto alsZweiter(F&& fn)
    {
        tauschen();
        struct Zurück {
            MitInventur* t;
            ~Zurück() { t->tauschen(); }
        } zurück{this};
        return fn();
    }

private:
    void tauschen();
    Verbindung zweite_;
    QString zweiterName_ = QStringLiteral("PLATZ2");
};

} // namespace inventurtest
