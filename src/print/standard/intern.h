#pragma once
// What the print run of the standard documents shares with their positions
// table and follow-page head.
#include "platform/db/datenbank.h"
#include "platform/print/zeichenziel.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace print::standard {

platform::db::Verbindung& db();

// A message box with the exclamation icon, titled "Der Eingabewächter".
void eingabewächter(const QString& text);
// One line of the current font down, back to the left edge.
void neueZeile(platform::print::Zeichenziel& z);

// The numbering switch and the order's invoice fields, read anew each time.
struct Nummernstand {
    bool nummerierung = false;  // Einstellung of row 0 is -1
    platform::db::Wert rechNr;
    platform::db::Wert rechDat;
    QString präfix;             // Rechzusatz, empty when Null
    bool berechnet = false;
    bool offenLeer = true;
};
Nummernstand nummernstandLesen(std::int32_t auftragNr);

// The letterhead picture of a document number (first Graphics row): of the
// first page, or of every following page with the height at which its text begins.
struct Briefbild {
    QString datei;
    double links = 0, oben = 0, breite = 0, höhe = 0;
    std::optional<double> textOben;  // TableTop2
};
std::optional<Briefbild> briefbildLesen(int druckNr, bool folgeseite);
// Draws the page-1 letterhead (none for keinBild); false, after telling the
// user, when it reaches past the printable width or height.
bool briefbildErsteSeite(platform::print::Zeichenziel& z, const std::optional<Briefbild>& bild);

// "Rechnung-Nr: " with prefix and number, "Rechnung", "Angebot" or
// "Auftragsbestätigung".
QString dokumenttitel(int druckNr, const Nummernstand& n, bool folgeseite);

// One copy's positions table.
struct Blocklauf {
    platform::print::Zeichenziel& z;
    int druckNr;
    std::int32_t auftragNr;
    QString vTitel;
    bool grafik;
    int seite = 1;          // page of the copy
    double druckhöhe = 0;   // printable height
};

// Prints the positions from the current position on, turning pages, and
// returns the end amount as printed.
double Rechnungsblock(Blocklauf& l);

} // namespace print::standard
