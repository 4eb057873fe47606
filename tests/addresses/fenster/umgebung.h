#pragma once
// The address window on a new main database (the program's own creators and
// upgrade) in a temporary folder, at workstation PLATZ1 on a screen of
// 1024 x 768 pixels at 96 dpi (0.8 x 0.75 of the design screen), with the
// scripted dialogs; and what a user does with it: typing, clicking, double
// clicking.
#include "addresses/adressenerfassung.h"
#include "fensterumgebung/mitfenster.h"

#include <QMap>
#include <QString>

class QListWidget;
class QWidget;

namespace adresstest {

using platform::db::Verbindung;
using platform::db::Wert;
using platform::dialogs::Knopf;

inline const QString kWächter = QStringLiteral("Der Eingabewächter");

class MitAdressfenster : public testumgebung::MitFensterdatenbank {
protected:
    addresses::Adressenerfassung* f = nullptr;

    void SetUp() override;

    QMenuBar* menüleiste() const override;

    // An address with these values; Suchname and the other texts as given,
    // the rest as the window's "Neu" leaves it.
    long adresse(const QString& suchname, const QMap<QString, Wert>& weitere = {});

    // Shows the window (the first opening loads address 1) and makes it active.
    void öffnen();
    // Shows the address with this id as another window does.
    void zeigen(long adressenID);

    // Typing into a control with the focus, one character after the other.
    void tippen(QWidget* ziel, const QString& text);
    void doppelklick(QListWidget* liste, int zeile);
    void wählen(QListWidget* liste, int zeile);

    // Rights switched on; the staff member logged in with this level of the address area.
    void rechte(int adressen, int aufträge = 3);
};

} // namespace adresstest
