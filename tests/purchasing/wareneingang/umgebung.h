#pragma once
// The receipt window's fixture: a new database with two suppliers, two staff
// members, two article groups with their articles, the rates 7 % and 19 %
// with automatic booking on, and the window opened from the menu strip for
// the staff member picked in the identification.
#include "fensterumgebung/mitfenster.h"
#include "purchasing/wareneingang/wareneingang.h"

#include <QStringList>

namespace eingangstest {

class MitWareneingang : public testumgebung::MitFensterdatenbank {
protected:
    purchasing::WareneingangEinkauf* w = nullptr;
    long holzmann = 0;    // supplier of the goods
    long spedition = 0;   // payee of freight
    long peters = 0;      // the staff member at the window
    long quast = 0;       // another staff member
    long werkzeug = 0;    // group
    long büro = 0;        // group without articles
    long schraube = 0;    // piece article in Werkzeug, offered by Holzmann
    long dübel = 0;       // piece article in Werkzeug
    long kabel = 0;       // article in metres (Länge 2.5) in Werkzeug
    long antwort = 0;     // the identification's answer

    void SetUp() override;
    void TearDown() override;
    QMenuBar* menüleiste() const override;

    // "Eingang" on the menu strip by its key letter; the window comes to the front.
    void öffnen();
    // Another window of the program first, then this one again.
    void wiederAktivieren();

    long adresse(const QString& suchname, bool lieferant, bool personal);
    // An article line of the staff member; a cost line when artikel is 0.
    long zeile(long artikel, int anzahl, double preis, double steuer, long lieferant, int zahlung, double betrag,
               bool anVerleih = false, long personal = -1, const QString& text = QStringLiteral("Einkauf"));

    // The rows of a grid from row 2, cells of the first `spalten` columns joined by "|".
    static QStringList gitter(const platform::controls::Gitter* g, int spalten);
};

} // namespace eingangstest
