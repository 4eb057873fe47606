#pragma once
// The priced positions of an order, read by one query for every path that
// works its money out: the calculation window, the standard and the designed
// documents, and the open amount an invoice stores. Each position carries
// its amount (core::positionsbetrag) and the order's sums by tax code come
// from the same rows (core::Steuersummen), so every path shows the same net,
// VAT and end amount.
//
// A position whose article, kit, offer, article group or area row is missing
// is still read and counted: its group counts as after every named group,
// and an area without a row follows the named areas.
#include "core/geld.h"
#include "platform/db/wert.h"

#include <cstdint>
#include <vector>

namespace data {

struct Preisposition {
    std::int32_t detaillID = 0;
    int herkunft = -1;  // HerkunftID; -1 for none
    // 1 rental articles and kits, also sub-hired ones; 2 sub-hired systems;
    // 3 systems, transport, staff; 4 price-list, manual and project lines;
    // 5 sales. 0: a kind no priced list shows nor counts.
    int block = 0;
    platform::db::Wert bereichID;
    platform::db::Wert bereich;  // the area's name; Null: the area has no row
    platform::db::Wert angebotsart;  // the kind of the offered item (kind 7)
    // Block 1: the article group; a sale: the purchase group of the article
    // (kind 22) or the rental group (kind 24).
    platform::db::Wert gruppe;
    platform::db::Wert pos, anzahl, artikel, rechnungstext, preis, prozent, rabatt, kosten, datum, bisDatum, tage,
        steuer;
    bool gezählt = false;  // a listed kind with a price: it counts in the money
    double betrag = 0;     // the row amount to the cent; 0 when not counted

    // The tax code the sums take (none counts as the standard rate).
    double steuercode() const { return steuer.istNull() ? 2 : steuer.alsDouble(); }
    // Whether a priced document prints the row: a counted position with a
    // price or an amount; a sale whatever its price.
    bool gedruckt() const;
};

struct Preissortierung {
    // Area by area (areas by name, those without a row last, areas of the
    // same name by id); false: the whole order as one.
    bool nachBereichen = true;
    enum class Text { Rechnungstext, Artikel, keiner } text = Text::Rechnungstext;
};

// The undeleted positions of the order, every kind, in the order the lists
// show them: by area (as asked), block, the group in block 1, the kind in
// blocks 3 and 4, the text asked for, the start date. Throws DbFehler.
std::vector<Preisposition> preispositionenLesen(std::int32_t auftragNr, Preissortierung sortierung = {});

// The sums by tax code of the counted positions.
core::Steuersummen steuersummen(const std::vector<Preisposition>& positionen);
// The end amount the order's invoice prints, at this workstation's rates: a
// flat price (Gesamtpreis) is the net at the standard rate, otherwise the
// sums of its positions. Throws DbFehler.
double rechnungsendbetrag(std::int32_t auftragNr);

// Texts in the engine's order, Null first.
int textVergleich(const platform::db::Wert& a, const platform::db::Wert& b);
// Areas in print order: by name, those without a row last, then by id.
bool bereichVorher(const platform::db::Wert& nameA, const platform::db::Wert& idA, const platform::db::Wert& nameB,
                   const platform::db::Wert& idB);

} // namespace data
