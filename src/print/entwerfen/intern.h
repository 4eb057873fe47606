#pragma once
// The element kinds of the layout designer, one row each: what its panel
// creates, how its property rows read, which failures it passes over. The
// common steps of every panel (elemente.cpp) run from these
// rows; the menu "&Hinzufügen" and the element list find a kind's panel here.
#include "platform/db/wert.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

namespace platform::db {
class Verbindung;
}

namespace print {

class DruckeEntwerfen;

namespace entwerfen {

// What the fifth property row holds in the element's width.
enum class Fünfte {
    Ausrichtung,  // the alignment code 0 "links", 1 "rechts", 2 "zentriert"
    Millimeter,   // a width in millimetres
};

struct Elementart {
    std::int16_t typ = 0;
    const char* name = "";        // Elementname of a new element
    const char* titel = "";       // caption of the property panel
    // Labels of the property rows 2 to 5 (row 1 is "Schriftart"); row 4 of a
    // new element and of a stored one read differently for some kinds.
    const char* textzeile = "";
    const char* textzeileNeu = nullptr;   // row 2 of a new element, when it reads otherwise
    const char* obenzeile = "Rand oben (mm)";
    const char* linksNeu = "Rand links (mm)";
    const char* linksGespeichert = "Rand links(mm)";
    const char* fünftezeile = "Ausrichtung";
    Fünfte fünfte = Fünfte::Ausrichtung;
    // The defaults of a new element, and the texts its rows 3 to 5 show then
    // (row 2 shows the text stored); nullptr: the value stored, in the form a
    // stored element shows it.
    const char* text = "";
    double top = 0, left = 0, width = 0;
    const char* zeigeOben = nullptr;
    const char* zeigeLinks = nullptr;
    const char* zeigeFünfte = nullptr;
    // The text of a new element by the document number, where it depends on
    // it (nullptr: no text); in place of text.
    const char* (*textFür)(int druckNr) = nullptr;
    int fontsize = 9;
    // Decimals of a width in millimetres.
    int stellen = 1;
    // Property rows: 4 for a kind without a fifth row, whose width a new
    // element leaves empty.
    int zeilen = 5;
    // The text of a new element by the design, in place of `text`.
    QString (*vorgabetext)(std::int32_t entwurfID) = nullptr;
    // Every failing step is passed over and the panel goes on to its end;
    // otherwise the first failure ends the panel and goes to the caller.
    bool übergehen = false;
    // A step of the kind's own after the property rows (new: the element was
    // just created).
    void (*danach)(DruckeEntwerfen& fenster, bool neu) = nullptr;
};

// The kinds that have a panel, in no particular order.
const QList<Elementart>& elementarten();
// The heading and the two signature blocks.
void unterschriftsarten(QList<Elementart>& arten);
// The row of a Typ; nullptr for a Typ without panel.
const Elementart* elementart(int typ);

// The kinds of the order, customer and company lines, appended to the list.
void angabenAnhängen(QList<Elementart>& arten);

// The designer's default columns of the design (designs 1 to 4, 6 to 9, 11,
// 12, 20 to 23 and 25) under the document number, while the document has no
// column at all; for designs 9, 22 and 23 the factory parts of the table
// element with them. The test is made again under the write lock of the
// transaction that writes, so two workstations give the document one set.
// True when the set was written.
bool VorgabespaltenSchreiben(platform::db::Verbindung& db, std::int32_t entwurfID, std::int16_t druckNr,
                             std::int32_t elementID);
// The designs whose article table shows its contents lines, its language and
// five parts (heading, body, areas, sums, component lines).
bool mitFünfTeilen(int entwurfID);

// The program's database.
platform::db::Verbindung& db();
// A text of the source (UTF-8).
QString u8(const char* text);
// A property row of the grid: the label, a tab, the value.
QString zeile(const char* beschriftung, const QString& wert);

// Makes what a panel found missing (read without the write lock) once for
// all workstations: under the write lock of a transaction `fehlt` looks
// again, and only when it still finds nothing does `anlegen` write and the
// transaction is committed; what another workstation made meanwhile is left
// as it is and nothing is written. True when this call wrote. A failure takes
// the transaction back and goes to the caller.
bool unterSperreAnlegen(platform::db::Verbindung& db, const std::function<bool()>& fehlt,
                        const std::function<void()>& anlegen);
// The same, missing while the count (a SELECT Count(*) with its values) is 0.
bool unterSperreAnlegen(platform::db::Verbindung& db, const QString& zählen, const QList<platform::db::Wert>& werte,
                        const std::function<void()>& anlegen);

} // namespace entwerfen
} // namespace print
