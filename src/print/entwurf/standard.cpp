/*
 * Holds the built-in page layouts of the print designs as constant tables and writes them into the
 * database for designs that have no elements there. A lookup by design number leads from the entry
 * to its element rows, column set, parts flag and terms text. The elements are written first,
 * because the parts of a table hang on the id its element was given; the column set follows in the
 * same transaction, and the text file comes after the commit. One entry point does this for a
 * single design, one for all of them, and one adds just the missing columns of an order
 * confirmation that is already stored. The tables are constant, so the state shared between
 * callers and workstations is the database alone, and the deciding count is taken inside the
 * transaction.
 */
#include "print/entwurf/standard.h"

#include "print/entwurf/textdatei.h"

#include "core/zustand.h"
#include "data/geloeschte_zeilen.h"

#include <span>

namespace print {

using platform::db::Verbindung;
using platform::db::Wert;

namespace {

// One element row of a built-in layout, as stored (positions and sizes in
// millimetres; width is the alignment code of text elements and the grid
// flag of the article table).
struct Element {
    // Stored as a 16-bit number. Two values steer the code here: 200, the article table, can get
    // parts of its own, and 3, the heading, can get another text or a colour with a blank.
    int typ;
    const char* name;
    // True places the row on the first page, false on the follow pages. An element wanted on both
    // needs two rows, which is why most rows come in pairs with their own positions.
    bool seite1;
    // Four floats in a row: the compiler accepts swapped values, so a new row must keep this
    // order, which is also the parameter order of ElementSchreiben.
    float top, left, height, width;
    // UTF-8, converted when the row is written. On the article table it works as a switch: the
    // priced table prints the component lines of systems only where this text is exactly "Ja".
    const char* text;
    bool fett;
    // The font size before the target's font scale; it is narrowed to 16 bits when stored.
    int größe;
};

// The built-in layouts, row by row in the order they are written. Their
// texts and element names are kept as the users have always found them,
// misspellings included.
const Element entwurf1[] = {
    {1, "Kundenadresse", true, 60, 20, 0, 0, "Kundenadresse", false, 9},
    {3, "Überschrift", false, 18, 22, 0, 0, "Lieferschein", true, 12},
    {3, "Überschrift", true, 99, 20, 0, 0, "Lieferschein", true, 12},
    {4, "Auftragnr", true, 95, 192, 0, 1, "Auftragnr", false, 9},
    {4, "Auftragnr", false, 35, 190, 0, 1, "Auftragnr", false, 9},
    {5, "Sachbearbeiter", false, 40, 190, 0, 1, "Sachbearbeiter", false, 9},
    {5, "Sachbearbeiter", true, 100, 192, 0, 1, "Sachbearbeiter", false, 9},
    {6, "Kontrolliert von:", true, 105, 192, 0, 1, "Kontrolliert von:", false, 9},
    {6, "Kontrolliert von:", false, 45, 190, 0, 1, "Kontrolliert von:", false, 9},
    {7, "Termin Abholung:", true, 95.3, 80, 0, 0, "Abholung", false, 9},
    {7, "Termin Abholung:", false, 50, 190, 0, 1, "Abholung", false, 9},
    {8, "Termin Rückgabe", true, 105, 80, 0, 0, "Rückgabe", false, 9},
    {8, "Termin Rückgabe", false, 55, 190, 0, 1, "Rückgabe", false, 9},
    {9, "SeiteSeitennummerierung", true, 280, 180, 0, 0, "Seite -", false, 9},
    {9, "SeiteSetennnummerierung", false, 278, 180, 0, 0, "Seite -", false, 9},
    {25, "Abholer", true, 100, 80, 0, 0, "Abholer:", false, 9},
    {25, "Abholer", false, 50, 192, 0, 1, "Abholer:", false, 9},
    {200, "Artikeltabelle", true, 115, 20, 155, 1, "Ja", false, 9},
    {200, "Artikeltabelle", false, 80, 21, 210, 1, "Ja", false, 9},
    {201, "Unterschrift", true, 250, 20, 185.1703, 170, "Ort, den ", false, 9},
    {201, "Unterschrift", false, 244, 20, 134.5496, 170, "Ort,den ", false, 9},
};
// The delivery note's rows and positions without the pick-up and return dates (7, 8) and the
// collector (25).
const Element entwurf2[] = {
    {1, "Kundenadresse", true, 60, 20, 0, 0, "Kundenadresse", false, 9},
    {3, "Überschrift", false, 18, 22, 0, 0, "Rückgabeschein", true, 12},
    {3, "Überschrift", true, 99, 20, 0, 0, "Rückgabeschein", true, 12},
    {4, "Auftragnr", true, 95, 192, 0, 1, "Auftragnr", false, 9},
    {4, "Auftragnr", false, 35, 190, 0, 1, "Auftragnr", false, 9},
    {5, "Sachbearbeiter", false, 40, 190, 0, 1, "Sachbearbeiter", false, 9},
    {5, "Sachbearbeiter", true, 100, 192, 0, 1, "Sachbearbeiter", false, 9},
    {6, "Kontrolliert von:", true, 105, 192, 0, 1, "Kontrolliert von:", false, 9},
    {6, "Kontrolliert von:", false, 45, 190, 0, 1, "Kontrolliert von:", false, 9},
    {9, "SeiteSeitennummerierung", true, 280, 180, 0, 0, "Seite -", false, 9},
    {9, "SeiteSetennnummerierung", false, 278, 180, 0, 0, "Seite -", false, 9},
    {200, "Artikeltabelle", true, 115, 20, 155, 1, "Ja", false, 9},
    {200, "Artikeltabelle", false, 80, 21, 210, 1, "Ja", false, 9},
    {201, "Unterschrift", true, 250, 20, 185.1703, 170, "Ort, den ", false, 9},
    {201, "Unterschrift", false, 244, 20, 134.5496, 170, "Ort,den ", false, 9},
};
// As the return note, but without the "Kontrolliert von:" rows (6).
const Element entwurf3[] = {
    {1, "Kundenadresse", true, 60, 20, 0, 0, "Kundenadresse", false, 9},
    {3, "Überschrift", false, 18, 22, 0, 0, "Nachlieferungsvereinbarung", true, 12},
    {3, "Überschrift", true, 99, 20, 0, 0, "Nachlieferungsvereinbarung", true, 12},
    {4, "Auftragnr", true, 95, 192, 0, 1, "Auftragnr", false, 9},
    {4, "Auftragnr", false, 35, 190, 0, 1, "Auftragnr", false, 9},
    {5, "Sachbearbeiter", false, 40, 190, 0, 1, "Sachbearbeiter", false, 9},
    {5, "Sachbearbeiter", true, 100, 192, 0, 1, "Sachbearbeiter", false, 9},
    {9, "SeiteSeitennummerierung", true, 280, 180, 0, 0, "Seite -", false, 9},
    {9, "SeiteSetennnummerierung", false, 278, 180, 0, 0, "Seite -", false, 9},
    {200, "Artikeltabelle", true, 115, 20, 155, 1, "Ja", false, 9},
    {200, "Artikeltabelle", false, 80, 21, 210, 1, "Ja", false, 9},
    {201, "Unterschrift", true, 250, 20, 185.1703, 170, "Ort, den ", false, 9},
    {201, "Unterschrift", false, 244, 20, 134.5496, 170, "Ort,den ", false, 9},
};
// The quotation (4) and the order confirmation (12) share their rows; only
// the headings differ (elementtext).
const Element entwurf4[] = {
    {1, "Kundenadresse", true, 60, 20, 0, 0, "Kundenadresse", false, 9},
    {3, "Überschrift", false, 18, 22, 0, 0, "Angebot", true, 12},
    {3, "Überschrift", true, 99, 20, 0, 0, "Angebot", true, 12},
    {4, "Auftragnr", true, 95, 192, 0, 1, "Auftragnr", false, 9},
    {4, "Auftragnr", false, 35, 192, 0, 1, "Auftragnr", false, 9},
    {5, "Sachbearbeiter", false, 40, 192, 0, 1, "Sachbearbeiter", false, 9},
    {5, "Sachbearbeiter", true, 100, 192, 0, 1, "Sachbearbeiter", false, 9},
    {9, "SeiteSeitennnummerierung", true, 280, 180, 0, 0, "Seite -", false, 9},
    {9, "SeiteSeitennummerierung", false, 278, 180, 0, 0, "Seite -", false, 9},
    {10, "Datum", true, 90, 192, 0, 1, "Ort, den ", false, 9},
    {10, "Datum", false, 30, 192, 0, 1, "Ort,den ", false, 9},
    {11, "Veranstaltungstitel", true, 105, 192, 0, 1, "Ihre Produktion:", false, 9},
    {11, "Veranstaltungstitel", false, 45, 192, 0, 1, "Ihre Produktion:", false, 9},
    {200, "Artikeltabelle", true, 115, 20, 155, 1, "Ja", false, 9},
    {200, "Artikeltabelle", false, 80, 21, 210, 1, "Ja", false, 9},
    {203, "Mitteilung", true, 15, 20, 0, 0, "hier erscheint die zusätzliche Mitteilung:", false, 9},
    {203, "Mitteilung", false, 15, 20, 0, 0, "hier erscheint die zusätzliche Mitteilung:", false, 9},
};
// First-page rows only and no article table, so its entry below brings neither columns nor table
// parts. The rows for the result stand low on the page, at 235 and 240 mm, just above the
// signature at 250 mm.
const Element entwurf5[] = {
    {3, "Überschrift", true, 10, 20, 0, 0, "Prüf- Und Wartungsprotokoll", true, 16},
    {13, "Artikelbezeichnung", true, 25, 20, 0, 0, "Gerät / Artikel", false, 9},
    {14, "Hersteller", true, 29, 20, 0, 0, "Hersteller", false, 9},
    {15, "Seriennummer", true, 33, 20, 0, 0, "Seriennummer", false, 9},
    {16, "Inventarnummer", true, 37, 20, 0, 0, "InventarNummer", false, 9},
    {17, "Wartungsintervall", true, 41, 20, 0, 0, "Prüf- und Wartungsintervall", false, 9},
    {18, "Prüfvorschrift als Überschrift", true, 45, 20, 0, 0, "Prüf- und Wartungsvorschrift", false, 9},
    {19, "Überschrift Wartungsarbeitsschritte", true, 55, 20, 0, 0, "Durchgeführte Arbeiten und Prüfungen", false, 12},
    {20, "Wartungsarbeitsschritte", true, 60, 20, 0, 0, "Gerät / Artikel", false, 9},
    {21, "Prüfergebnis", true, 240, 20, 0, 0, "Wartung durchgeführt / Prüfung bestanden", false, 9},
    {201, "Unterschriftt", true, 250, 20, 0, 0, "Wartung / Prüfung durchgeführt durch:", false, 9},
    {22, "ErgebnisÜberschrift", true, 235, 20, 0, 0, "Ergebnis:", true, 12},
};
// The quotation's page without order number, clerk and production title (4, 5, 11); the remaining
// rows keep their positions.
const Element entwurf6[] = {
    {1, "Kundenadresse", true, 60, 20, 0, 0, "Kundenadresse", false, 9},
    {3, "Überschrift", false, 18, 22, 0, 0, "Bestellung", true, 12},
    {3, "Überschrift", true, 99, 20, 0, 0, "Bestellung", true, 12},
    {9, "SeiteSeitennnummerierung", true, 280, 180, 0, 0, "Seite -", false, 9},
    {9, "SeiteSeitennummerierung", false, 278, 180, 0, 0, "Seite -", false, 9},
    {10, "Datum", true, 90, 192, 0, 1, "Ort, den ", false, 9},
    {10, "Datum", false, 30, 192, 0, 1, "Ort,den ", false, 9},
    {200, "Artikeltabelle", true, 115, 20, 155, 1, "Ja", false, 9},
    {200, "Artikeltabelle", false, 80, 21, 210, 1, "Ja", false, 9},
    {203, "Mitteilung", true, 15, 20, 0, 0, "hier erscheint die zusätzliche Mitteilung:", false, 9},
    {203, "Mitteilung", false, 15, 20, 0, 0, "hier erscheint die zusätzliche Mitteilung:", false, 9},
};
// The cancellation of purchase orders: the purchase order's page with its
// own heading; it has no print options, so no message element.
const Element entwurf7[] = {
    {1, "Kundenadresse", true, 60, 20, 0, 0, "Kundenadresse", false, 9},
    {3, "Überschrift", false, 18, 22, 0, 0, "Stornierung", true, 12},
    {3, "Überschrift", true, 99, 20, 0, 0, "Stornierung", true, 12},
    {9, "SeiteSeitennnummerierung", true, 280, 180, 0, 0, "Seite -", false, 9},
    {9, "SeiteSeitennummerierung", false, 278, 180, 0, 0, "Seite -", false, 9},
    {10, "Datum", true, 90, 192, 0, 1, "Ort, den ", false, 9},
    {10, "Datum", false, 30, 192, 0, 1, "Ort,den ", false, 9},
    {200, "Artikeltabelle", true, 115, 20, 155, 1, "Ja", false, 9},
    {200, "Artikeltabelle", false, 80, 21, 210, 1, "Ja", false, 9},
};
// The right-aligned column ends at 190 mm here. Pick-up and return stand at 80 mm on the first
// page, but move into the right-hand column on follow pages, at 50 and 55 mm, below the production
// title at 45 mm. The signature rows have the width 80 where the delivery note has 170.
const Element entwurf8[] = {
    {1, "Kundenadresse", true, 60, 20, 0, 0, "Kundenadresse", false, 9},
    {3, "Überschrift", false, 18, 22, 0, 0, "Mietvertrag", true, 12},
    {3, "Überschrift", true, 99, 20, 0, 0, "Mietvertrag", true, 12},
    {4, "Auftragnr", true, 95, 190, 0, 1, "Auftragnr", false, 9},
    {4, "Auftragnr", false, 35, 190, 0, 1, "Auftragnr", false, 9},
    {5, "Sachbearbeiter", false, 40, 190, 0, 1, "Sachbearbeiter", false, 9},
    {5, "Sachbearbeiter", true, 100, 190, 0, 1, "Sachbearbeiter", false, 9},
    {7, "Termin Abholung:", true, 95.3, 80, 0, 0, "Abholung", false, 9},
    {7, "Termin Abholung:", false, 50, 190, 0, 1, "Abholung", false, 9},
    {8, "Termin Rückgabe", true, 105, 80, 0, 0, "Rückgabe", false, 9},
    {8, "Termin Rückgabe", false, 55, 190, 0, 1, "Rückgabe", false, 9},
    {9, "SeiteSeitennnummerierung", true, 280, 180, 0, 0, "Seite -", false, 9},
    {9, "SeiteSeitennummerierung", false, 278, 180, 0, 0, "Seite -", false, 9},
    {10, "Datum", true, 90, 190, 0, 1, "Ort, den ", false, 9},
    {10, "Datum", false, 30, 190, 0, 1, "Ort,den ", false, 9},
    {11, "Veranstaltungstitel", true, 105, 190, 0, 1, "Ihre Produktion:", false, 9},
    {11, "Veranstaltungstitel", false, 45, 190, 0, 1, "Ihre Produktion:", false, 9},
    {200, "Artikeltabelle", true, 115, 20, 155, 1, "Ja", false, 9},
    {200, "Artikeltabelle", false, 80, 21, 210, 1, "Ja", false, 9},
    {201, "Unterschrift Kunde", true, 250, 20, 185.1703, 80, "Ort, den ", false, 9},
    {201, "Unterschrift Kunde", false, 244, 20, 134.5496, 80, "Ort,den ", false, 9},
    {203, "Mitteilung", true, 15, 20, 0, 0, "hier erscheint die zusätzliche Mitteilung:", false, 9},
    {203, "Mitteilung", false, 15, 20, 0, 0, "hier erscheint die zusätzliche Mitteilung:", false, 9},
};
// Both page kinds share their positions; only the table's height differs, 250 mm on the first page
// and 200 mm on the follow pages.
const Element entwurf9[] = {
    {200, "Artikeltabelle", true, 30, 20, 250, 1, "Ja", false, 9},
    {200, "Artikeltabelle", false, 30, 20, 200, 1, "Ja", false, 9},
    {9, "Seitennummerierung", true, 270, 186, 0, 0, "Seite", false, 9},
    {9, "Seitennummerierung", false, 270, 186, 0, 0, "Seite", false, 9},
    {3, "Überschrift", true, 7, 20, 0, 0, "Artikelkonten", true, 14},
    {3, "Überschrift", false, 7, 20, 0, 0, "Artikelkonten", true, 14},
};
// The layout of the article accounts with its own heading, and with the table 250 mm high on the
// follow pages too.
const Element entwurf10[] = {
    {200, "Artikeltabelle", true, 30, 20, 250, 1, "Ja", false, 9},
    {200, "Artikeltabelle", false, 30, 20, 250, 1, "Ja", false, 9},
    {9, "Seitennummerierung", true, 270, 186, 0, 0, "Seite", false, 9},
    {9, "Seitennummerierung", false, 270, 186, 0, 0, "Seite", false, 9},
    {3, "Überschrift", true, 7, 20, 0, 0, "Materialentnahme", true, 14},
    {3, "Überschrift", false, 7, 20, 0, 0, "Materialentnahme", true, 14},
};
// The quotation's page without a heading row (3) and with the invoice number (27) added.
const Element entwurf11[] = {
    {1, "Kundenadresse", true, 60, 20, 0, 0, "Kundenadresse", false, 9},
    {4, "Auftragnr", true, 95, 192, 0, 1, "Auftragnr", false, 9},
    {4, "Auftragnr", false, 35, 192, 0, 1, "Auftragnr", false, 9},
    {5, "Sachbearbeiter", false, 40, 192, 0, 1, "Sachbearbeiter", false, 9},
    {5, "Sachbearbeiter", true, 100, 192, 0, 1, "Sachbearbeiter", false, 9},
    {9, "SeiteSeitennnummerierung", true, 280, 180, 0, 0, "Seite -", false, 9},
    {9, "SeiteSeitennummerierung", false, 278, 180, 0, 0, "Seite -", false, 9},
    {10, "Datum", true, 90, 192, 0, 1, "Ort, den ", false, 9},
    {10, "Datum", false, 30, 192, 0, 1, "Ort,den ", false, 9},
    {11, "Veranstaltungstitel", true, 105, 192, 0, 1, "Ihre Produktion:", false, 9},
    {11, "Veranstaltungstitel", false, 45, 192, 0, 1, "Ihre Produktion:", false, 9},
    // The invoice number closes the right-aligned column of date, order
    // number, clerk and title (5 mm apart, ending at 192 mm), on the follow
    // pages too, above their table.
    {27, "Rechnung-Nr.", true, 110, 192, 0, 1, "Rechnung-Nr:", false, 12},
    {27, "Rechnung-Nr.", false, 50, 192, 0, 1, "Rechnung-Nr:", false, 12},
    {200, "Artikeltabelle", true, 115, 20, 155, 1, "Ja", false, 9},
    {200, "Artikeltabelle", false, 80, 21, 210, 1, "Ja", false, 9},
    {203, "Mitteilung", true, 15, 20, 0, 0, "hier erscheint die zusätzliche Mitteilung:", false, 9},
    {203, "Mitteilung", false, 15, 20, 0, 0, "hier erscheint die zusätzliche Mitteilung:", false, 9},
};
// The table's text is a caption instead of "Ja", and the design's entry brings neither a column
// set nor table parts.
const Element entwurf20[] = {
    {3, "Überschrift", true, 40, 20, 0, 0, "Beträge bei Verlust", true, 14},
    {3, "Überschrift", false, 40, 20, 0, 0, "Beträge bei Verlust", true, 14},
    {9, "Seitennummerierung", true, 275, 190, 0, 1, "Seite -", false, 10},
    {9, "Seitennummerierung", false, 275, 190, 0, 1, "Seite -", false, 10},
    {4, "Auftragnr", true, 20, 190, 0, 1, "Auftragnummer", false, 10},
    {4, "Auftragnr", false, 20, 190, 0, 1, "Auftragnummer", false, 10},
    {200, "Artikeltabelle", true, 60, 20, 200, 1, "Verlustbeträge", false, 10},
    {200, "Artikeltabelle", false, 60, 20, 200, 1, "Verlustbeträge", false, 10},
};
// The explaining text (28) stands 10 mm above the table on both page kinds: 50 over 60 mm, and 40
// over 50 mm. The table's bottom is its top plus its height, 60 + 170 = 230 mm on the first page
// and 50 + 200 = 250 mm on the follow pages. Whoever moves one of these rows has to move the
// others with it.
const Element entwurf22[] = {
    {3, "Überschrift", true, 30, 20, 30, 170, "Verlustbeträge", false, 12},
    {3, "Überschrift", false, 30, 20, 30, 170, "Verlustbeträge", false, 12},
    {28, "Text", true, 50, 20, 0, 170, "Kosten im Falle des Verlustes oder einer nicht reparierbaren Beschädigung", false, 10},
    {28, "Text", false, 40, 20, 0, 170, "Kosten im Falle des Verlustes oder einer nicht reparierbaren Beschädigung", false, 10},
    {9, "Seitennummerierung", true, 275, 190, 0, 1, "Seite -", false, 10},
    {9, "Seitennummerierung", false, 275, 190, 0, 1, "Seite -", false, 10},
    {4, "AuftragNr", true, 20, 190, 0, 1, "Auftragnummer:", false, 10},
    {4, "AuftragNr", false, 20, 190, 0, 1, "Auftragnummer:", false, 10},
    {5, "Sachbearbeiter", true, 30, 190, 0, 1, "Sachbearbeiter:", false, 10},
    {5, "Sachbearbeiter", false, 30, 190, 0, 1, "Sachbearbeiter:", false, 10},
    {10, "Datum", true, 25, 190, 0, 1, "Ort, den", false, 10},
    {10, "Datum", false, 25, 190, 0, 1, "Ort, den", false, 10},
    {200, "Artikeltabelle", true, 60, 20, 170, 1, "Ja", false, 10},
    {200, "Artikeltabelle", false, 50, 20, 200, 1, "Ja", false, 10},
};
// The valuation of a stocktaking. Its last line may start one row below the
// table's bottom, which leaves that row free above the page number.
const Element entwurf23[] = {
    {3, "Überschrift", true, 20, 20, 0, 0, "Inventurbewertung", true, 14},
    {3, "Überschrift", false, 20, 20, 0, 0, "Inventurbewertung", true, 14},
    {10, "Datum", true, 20, 190, 0, 1, "Datum:", false, 10},
    {10, "Datum", false, 20, 190, 0, 1, "Datum:", false, 10},
    {9, "Seitennummerierung", true, 275, 190, 0, 1, "Seite -", false, 10},
    {9, "Seitennummerierung", false, 275, 190, 0, 1, "Seite -", false, 10},
    {200, "Artikeltabelle", true, 40, 20, 220, 1, "Ja", false, 9},
    {200, "Artikeltabelle", false, 40, 20, 220, 1, "Ja", false, 9},
};
// The date stands at the left under the heading, not in the right-hand column. The table has the
// same place and heights as in design 22.
const Element entwurf24[] = {
    {3, "Überschrift", true, 20, 20, 30, 0, "Verlustbeleg", true, 12},
    {3, "Überschrift", false, 20, 20, 30, 0, "Verlustbeleg", true, 12},
    {10, "Datum", true, 25, 20, 20, 0, "Ort, den", false, 10},
    {10, "Datum", false, 25, 20, 20, 0, "Ort, den", false, 10},
    {9, "Seitennummerierung", true, 275, 190, 0, 1, "Seite -", false, 10},
    {9, "Seitennummerierung", false, 275, 190, 0, 1, "Seite -", false, 10},
    {4, "AuftragNr", true, 30, 190, 0, 1, "Auftragnummer:", false, 10},
    {4, "AuftragNr", false, 30, 190, 0, 1, "Auftragnummer:", false, 10},
    {200, "Artikeltabelle", true, 60, 20, 170, 1, "Ja", false, 10},
    {200, "Artikeltabelle", false, 50, 20, 200, 1, "Ja", false, 10},
};
// The table's grid flag is 2, where the other built-in tables have 1. The table ends at 45 + 178 =
// 223 mm, which leaves 27 mm before the signature at 250 mm. The signature is of type 204, not 201
// as in the other designs.
const Element entwurf25[] = {
    {3, "Überschrift", true, 20, 20, 0, 0, "Arbeitsstundennachweis", true, 20},
    {3, "Überschrift", false, 20, 20, 0, 0, "Arbeitsstundennachweis", true, 20},
    {5, "Sachbearbeiter", true, 32, 20, 0, 0, "für: ", true, 11},
    {5, "Sachbearbeiter", false, 32, 20, 0, 0, "für: ", true, 11},
    {9, "Seitennummerierung", true, 275, 190, 0, 1, "Seite -", true, 10},
    {9, "Seitennummerierung", false, 275, 190, 0, 1, "Seite -", true, 10},
    {204, "eigene Unterschrift", true, 250, 20, 145, 170, "Ort,den ", true, 9},
    {204, "eigene Unterschrift", false, 250, 20, 145, 170, "Ort,den ", true, 9},
    {200, "Artikeltabelle", true, 45, 20, 178, 2, "Ja", false, 8},
    {200, "Artikeltabelle", false, 45, 20, 178, 2, "Ja", false, 8},
};

// What a design brings besides its element rows. StandarddruckAnlegen works through the members
// and skips what an entry marks as not there.
struct Entwurf {
    // The EntwurfID, which is not the document number: the invoice is design 11 but document 0.
    std::int32_t nummer;
    // A view of one of the constant arrays above, with its length, so a row added to an array is
    // written without a count to adjust. Two entries may view the same array.
    std::span<const Element> elemente;
    // The document number under which the columns are kept (DruNr in Tabellendruck). 0 is a real
    // set, that of the invoice, so a test for it must ask for >= 0 and not for a value other than
    // zero.
    int spaltensatz;           // the column set it brings, -1 for none
    // Has an effect only for element rows of type 200.
    bool teileNachTabelle;     // the parts writer runs after each table element
    // A plain file name; dokumenttextPfad turns it into the path.
    const char* textdatei;     // the terms text file it brings, nullptr for none
    // The wording for that file, read only when textdatei is set. An entry sets both or neither.
    const char* wortlaut;
};

// Used by the delivery note alone; the other designs with a text file carry their wording in their
// own entry.
const char* const mietbedingungen =
    "Der Mieter erklärt durch seine Unterschrift, dass er die aufgelisteten Gegenstände in einwandfreiem und sauberem Zustand erhalten hat und diese nach Beendigung der Mietzeit zurückgibt. Er verpflichtet sich für Beschädigung, Verschmutzung oder unsachgemäß aufgewickelte Kabel die entstehenden Nachsorge- oder Reparaturkosten in vollem Umfang zu übernehmen. Der Mieter erkennt unsere Vermietbedingungen an.";

// Each number may stand here once, since the lookup stops at the first match and a second entry
// would stay unused for it. Numbers without an entry, such as 13 or 21, have no built-in layout.
// The order of the entries is the order in which StandardentwürfeAnlegen writes missing designs.
const Entwurf entwürfe[] = {
    {1, entwurf1, 11, true, "Bestätigungstext.txt", mietbedingungen},
    // The return note confirms what came back; the renter's declaration of
    // the delivery note would have the customer sign for goods received.
    {2, entwurf2, 12, true, "Rückgabetext.txt",
     "Der Empfänger erklärt durch seine Unterschrift, dass die aufgelisteten Gegenstände in einwandfreiem Zustand zurückgegeben wurden."},
    {3, entwurf3, 13, true, "Nachlieferungstext.txt",
     "Der Kunde bestätigt durch seine Unterschrift, dass er die aufgelisteten Geräte nicht rechtzeitig zurückgebracht hat. Er verpflichtet sich die Geräte umgehend nachzuliefern. Der Kunde ist darüber informiert, dass wir einen zusätzlichen Mietzins für die verlängerte Mietdauer berechnen."},
    {4, entwurf4, 1, true, nullptr, nullptr},
    {5, entwurf5, -1, false, nullptr, nullptr},
    // Without columns the purchase order would list no article.
    {6, entwurf6, 15, true, nullptr, nullptr},
    {7, entwurf7, 16, true, nullptr, nullptr},
    {8, entwurf8, 17, true, "DryhireVertrag.txt",
     "Der Mieter verpflichtet sich, die gemieteten Geräte ordnungsgemäß zu behandeln, einzusetzen und vor Beschädigungen zu schützen. Das Kabelmaterial ist gereinigt, aufgerollt und sortiert zurückzubringen! Es gelten unsere beigefügten allgemeinen Geschäftsbedingungen."},
    {9, entwurf9, 18, true, nullptr, nullptr},
    {10, entwurf10, 19, true, nullptr, nullptr},
    {11, entwurf11, 0, true, nullptr, nullptr},
    // The order confirmation is the quotation's twin: without columns of its
    // own its table would print no position, so it takes the quotation's set.
    {12, entwurf4, 3, true, nullptr, nullptr},
    {20, entwurf20, -1, false, nullptr, nullptr},
    {22, entwurf22, 22, false, nullptr, nullptr},
    {23, entwurf23, 23, true, nullptr, nullptr},
    {24, entwurf24, 24, false, nullptr, nullptr},
    {25, entwurf25, 25, true, nullptr, nullptr},
};

// The entry of a design number. It points into the constant table, so it stays valid for the whole
// run and belongs to no caller: 12 gives the entry with the quotation's rows and column set 3.
const Entwurf* entwurf(std::int32_t nummer)
{
    // By reference, because the address of the entry itself is handed out; that of a copy would be
    // dangling after the return.
    for (const Entwurf& e : entwürfe)
        if (e.nummer == nummer)
            return &e;
    // No built-in layout under this number; the caller has to test for it before reading the
    // entry.
    return nullptr;
}

// The follow-page headings of these designs store their colour with a blank
// before the digit.
bool farbeMitBlank(std::int32_t entwurfID, const Element& e)
{
    // Asked by design number and not by row, because the arrays hold no colour and one of them
    // serves two designs.
    switch (entwurfID) {
    // For design 1 the follow-page heading is stored with " 0" and the first-page heading with
    // "0". The headings of the designs not listed, such as 6 and 7, get "0" on both page kinds.
    case 1: case 2: case 3: case 4: case 8: case 12: return e.typ == 3 && !e.seite1;
    // Every row of the remaining designs is stored without the blank.
    default: return false;
    }
}

// The order confirmation's headings in place of the quotation's.
QString elementtext(std::int32_t entwurfID, const Element& e)
{
    // Both rows of type 3 are replaced, one for each page kind; without this the confirmation
    // would be headed "Angebot", as the shared array has it. Its other rows pass through
    // unchanged.
    if (entwurfID == 12 && e.typ == 3)
        return e.seite1 ? QStringLiteral("Auftragsestätigung") : QStringLiteral("Auftragsbestätigung");
    // The literals contain umlauts, so they are read explicitly as UTF-8.
    return QString::fromUtf8(e.text);
}

} // namespace

// Asks the constant table only: true says that a layout could be written, not that the design has
// elements in the database.
bool hatStandarddruck(std::int32_t entwurfID) { return entwurf(entwurfID) != nullptr; }

// Writes one element row and returns its ElementID, which a caller needs to attach the parts of a
// table. It opens a transaction of its own, and StandarddruckAnlegen calls it while its own is
// still open. A database failure is not caught here, so it reaches the caller and ends a layout
// that is half written.
std::int32_t ElementSchreiben(Verbindung& db, std::int32_t entwurfID, std::int16_t typ, const QString& elementname,
                              float top, float left, float height, float width, const QString& text,
                              bool fontbold, bool fontkursiv, bool fontunderlined, std::int16_t fontsize,
                              const QString& forecolor, bool seite1)
{
    // A deleted row of any design is taken over before the table grows; it
    // keeps its id and its Sprache.
    platform::db::Transaktion t(db);
    // The function fills a row that may be new or taken over. A taken-over row still holds the
    // values of its former design, so a field that is not set here would keep them; a field added
    // to the element table usually has to be added here too.
    const auto id = data::gelöschteZeileOderNeue(
        db, {QStringLiteral("Druckelemente"), QStringLiteral("ElementID")}, [&](platform::db::Recordset& rs) {
            // Ties the row to its new design; a taken-over row may have belonged to another one.
            rs.setze(QStringLiteral("EntwurfID"), entwurfID);
            rs.setze(QStringLiteral("Typ"), typ);
            rs.setze(QStringLiteral("Elementname"), elementname);
            // Brings a taken-over row back into use. Without it the counts of undeleted elements
            // would pass over the row, and the design would still look empty.
            rs.setze(QStringLiteral("gelöscht"), false);
            // The floats are widened, not rounded: 95.3 from a row above arrives as about
            // 95.300003.
            rs.setze(QStringLiteral("top"), double(top));
            rs.setze(QStringLiteral("height"), double(height));
            rs.setze(QStringLiteral("left"), double(left));
            rs.setze(QStringLiteral("width"), double(width));
            rs.setze(QStringLiteral("Text"), text);
            // The font is the same for every element; callers choose only size, style and colour.
            rs.setze(QStringLiteral("Font"), QStringLiteral("Arial"));
            rs.setze(QStringLiteral("Fontbold"), fontbold);
            rs.setze(QStringLiteral("Fontkursiv"), fontkursiv);
            rs.setze(QStringLiteral("Fontunderlined"), fontunderlined);
            rs.setze(QStringLiteral("Fontsize"), fontsize);
            // Passed on as text, which is how a colour can keep its leading blank.
            rs.setze(QStringLiteral("Forecolor"), forecolor);
            rs.setze(QStringLiteral("Seite1"), seite1);
        });
    // Confirmed before the id is handed out, and only after all fields have been set.
    t.bestätigen();
    return static_cast<std::int32_t>(id);
}

// Writes the whole built-in layout of an empty design. True only when this call wrote it; false
// when the number has no layout, when the design already has elements and when the database
// failed. The renderer reads the elements again only after true.
bool StandarddruckAnlegen(std::int32_t entwurfID, Verbindung& db)
{
    // Looked up before the transaction begins, so an unknown number takes no lock.
    const Entwurf* e = entwurf(entwurfID);
    if (!e)
        return false;
    // Another workstation may have found the design empty at the same moment:
    // under the write lock of the transaction the design is looked at again,
    // and the layout is written whole or not at all.
    try {
        platform::db::Transaktion t(db);
        // Deleted rows do not count: a design whose elements have all been deleted is empty here
        // and gets its layout again, possibly in those same rows.
        const int vorhanden = db.einzelwert(QStringLiteral("SELECT Count(*) FROM Druckelemente "
                                                           "WHERE EntwurfID = ? AND gelöscht = False"),
                                            {entwurfID})
                                  .alsInt();
        // Leaves without confirming; nothing has been written up to here.
        if (vorhanden > 0)
            return false;
        // Each row is written separately in the order of the array, and a failure at any of them
        // leaves the loop for the catch below.
        for (const Element& z : e->elemente) {
            // The two fixed false values are italic and underlined; the rows above have no member
            // for either. The id is kept for the table parts.
            const std::int32_t id = ElementSchreiben(
                db, entwurfID, static_cast<std::int16_t>(z.typ), QString::fromUtf8(z.name), z.top, z.left, z.height,
                z.width, elementtext(entwurfID, z), z.fett, false, false, static_cast<std::int16_t>(z.größe),
                farbeMitBlank(entwurfID, z) ? QStringLiteral(" 0") : QStringLiteral("0"), z.seite1);
            // Runs once for each table element, so twice where a design has one for the first page
            // and one for the follow pages. The parts are read by ElementID when drawing, so each
            // of the two needs its own.
            if (z.typ == 200 && e->teileNachTabelle)
                StandardunterelementeAnlegen(db, entwurfID, id);
        }
        // A column set belongs to the document number, not to the design: the
        // columns the document has already stay, and none is written twice.
        if (e->spaltensatz >= 0)
            StandardspaltenAnlegen(db, static_cast<std::int16_t>(e->spaltensatz), true);
        // Elements, parts and columns take effect together here. The text file is left until
        // afterwards, since a transaction of the database could not take it back.
        t.bestätigen();
    } catch (const platform::db::DbFehler&) {
        // Passed over: the caller draws whatever the design holds.
        return false;
    }
    // Reached only when the layout has just been written, so a design that already had elements
    // gets no text file from here. The result is dropped: a file that could not be written does
    // not make the layout count as missing.
    if (e->textdatei)
        (void)dokumenttextAnlegen(dokumenttextPfad(QString::fromUtf8(e->textdatei)), QString::fromUtf8(e->wortlaut));
    // Tells the caller that the elements are new and have to be read again.
    return true;
}

// Gives every empty design its built-in layout. Each design has its own transaction, so one that
// fails leaves the others to be written.
void StandardentwürfeAnlegen(Verbindung& db)
{
    // Goes through the entries and not through the designs in the database, so a design without an
    // entry is left alone.
    for (const Entwurf& e : entwürfe) {
        // Covers the count only; StandarddruckAnlegen catches its own database failures and counts
        // again before it writes.
        try {
            // Looked at first without the write lock: at most starts every
            // design is there, and the start takes no lock for it.
            if (db.einzelwert(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = ? AND gelöscht = False"),
                              {e.nummer})
                    .alsInt()
                > 0)
                continue;
        } catch (const platform::db::DbFehler&) {
            // Passed over: a print of the design tries again.
            continue;
        }
        (void)StandarddruckAnlegen(e.nummer, db);
    }
}

// Adds the column set to an order confirmation that has elements but no columns. True only when
// this call wrote the set. Unlike StandarddruckAnlegen it catches nothing, so a database failure
// goes to the caller.
bool AuftragsbestätigungsspaltenNachtragen(Verbindung& db)
{
    // The design number; its columns are kept under another number, document 3.
    constexpr std::int32_t auftragsbestätigung = 12;
    // Used without a test for nullptr, so the entry for design 12 has to stay in the table.
    const Entwurf* e = entwurf(auftragsbestätigung);
    // Both conditions must hold. With the 17 elements of the built-in layout and no row for DruNr
    // 3 it gives true. With no elements it gives false, because writing the layout brings the
    // columns along; with even one column row it gives false as well, so a set the users have
    // changed is not added to.
    const auto fehlen = [&] {
        return db.einzelwert(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = ? AND gelöscht = False"),
                             {auftragsbestätigung})
                       .alsInt() > 0
               && db.einzelwert(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr = ?"), {e->spaltensatz})
                          .alsInt() == 0;
    };
    // Looked at first without the write lock, so that an ordinary start
    // waits for no other workstation; then again under it, so that two
    // workstations starting at once write the set once.
    if (!fehlen()) return false;
    platform::db::Transaktion t(db);
    // Nothing has been written yet, so leaving without confirming changes nothing.
    if (!fehlen()) return false;
    // The set's number comes from the entry, so this and the writing of a whole layout cannot
    // drift apart.
    StandardspaltenAnlegen(db, static_cast<std::int16_t>(e->spaltensatz), true);
    t.bestätigen();
    return true;
}

} // namespace print
