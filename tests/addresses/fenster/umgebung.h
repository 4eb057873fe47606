#pragma once
// The address window on a new main database (the program's own creators and
// upgrade) in a temporary folder, at workstation PLATZ1 on a screen of
// 1024 x 768 pixels at 96 dpi (0.8 x 0.75 of the design screen), with the
// scripted dialogs; and what a user does with it: typing, clicking, double
// clicking.
#include "addresses/adressenerfassung.h"
#include "platform/db/datenbank.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QMap>
#include <QString>
#include <initializer_list>
#include <ostream>

class QAction;
class QListWidget;
class QMenu;
class QWidget;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace adresstest {

using platform::db::Verbindung;
using platform::db::Wert;
using platform::dialogs::Knopf;

inline const QString kWächter = QStringLiteral("Der Eingabewächter");

class MitAdressfenster : public testumgebung::MitOrdner {
protected:
    testumgebung::Dialogskript dialoge;
    addresses::Adressenerfassung* f = nullptr;

    void SetUp() override;
    void TearDown() override;

    static Verbindung& db();
    // Appends a row by field names; gives the new row's id.
    long long einfügen(const QString& tabelle, const QMap<QString, Wert>& werte);
    Wert wert(const QString& sql, const QList<Wert>& parameter = {});
    // An address with these values; Suchname and the other texts as given,
    // the rest as the window's "Neu" leaves it.
    long adresse(const QString& suchname, const QMap<QString, Wert>& weitere = {});

    // Shows the window (the first opening loads address 1) and makes it active.
    void öffnen();
    // Shows the address with this id as another window does.
    void zeigen(long adressenID);
    void warten();

    // Typing into a control with the focus, one character after the other.
    void tippen(QWidget* ziel, const QString& text);
    void taste(QWidget* ziel, int code, const QString& text);
    void doppelklick(QListWidget* liste, int zeile);
    // Clicks through the menu bar with the mouse: each menu of the way opens
    // the next, the last entry is chosen.
    void menüwahl(std::initializer_list<QMenu*> weg, QAction* eintrag);
    void wählen(QListWidget* liste, int zeile);
    // The list's entries as their display texts.
    static QStringList texte(const QListWidget* liste);

    // Rights switched on; the staff member logged in with this level of the address area.
    void rechte(int adressen, int aufträge = 3);
};

} // namespace adresstest
