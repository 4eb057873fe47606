#pragma once
// The priced table of an order's documents, worked out before it is drawn:
// its areas with their rows in the order they are printed, each row's
// amount, the sums by tax code and the end amount, so that an invoice can
// take its number and open amount before its first line is drawn, and the
// figures agree with those of the calculation window.
#include "core/geld.h"
#include "platform/db/wert.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace print::lauf {

// The kinds of row of one area, in the order they are printed.
enum class Zeilenart {
    Artikel,      // rental and sale articles, kits, sub-hired articles and kits
    Fremdsystem,  // sub-hired systems
    System,       // systems, transport, staff
    Preisliste,   // price-list entries, manual lines, project material and labour
};

struct Preiszeile {
    Zeilenart art = Zeilenart::Artikel;
    std::int32_t detaillID = 0;
    int herkunft = 0;
    platform::db::Wert pos, rechnungstext, datum, bisDatum, anzahl, preis, tage, prozent, rabatt, steuer;
    platform::db::Wert gruppe;  // article group (article rows)
    double betrag = 0;          // the row amount; 0 with a lump-sum price
};

struct Preisbereich {
    platform::db::Wert bereichID;
    platform::db::Wert name;   // Null: the area has no row (printed last, without heading)
    bool mitPreis = false;     // a position of the area has a price above 0
    QList<Preiszeile> zeilen;  // in print order
};

struct Preistabelle {
    double gesamtpreis = 0;   // the lump-sum price, 0 for none
    QList<Preisbereich> bereiche;
    core::Steuersummen steuern;
    double endbetrag = 0;     // as printed, to the cent
    bool gelesen = true;      // false: the positions could not be read (and that was told)
};

// The order's undeleted positions as the priced documents print them.
// A failure to read them is told and gives an empty table, not read.
Preistabelle preistabelleLesen(std::int32_t auftragNr, double gesamtpreis);

// The totals block as it is printed: the net and VAT figure of each row.
struct Summenblock {
    double vollNetto = 0, vollSteuer = 0;
    double ermäßigtNetto = 0, ermäßigtSteuer = 0;
    double nullNetto = 0;
    double endbetrag = 0;
};
Summenblock summenblock(const Preistabelle& t);

struct Tabelle;
// The rows of the priced table on the article table (documents 0, 1, 3, 17).
void preistabelleDrucken(Tabelle& t);
// After the last area: its subtotal, the VAT rows and the end amount.
void summenDrucken(Tabelle& t, double& bereichssumme);
// The cells of a subtotal or totals row: a blank in the position field
// where asked, the text, the amount; every other cell empty.
QStringList summenzellen(const Tabelle& t, bool blankPos, const QString& text, const QString& betrag);

} // namespace print::lauf
