#include "print/entwurf/standard.h"

#include <span>

namespace print {

using platform::db::Verbindung;

namespace {

struct Spalte {
    const char* name;
    float width;
    float zeilenhöhe;
    int ausrichtung;
    int feldID;
};

// Priced documents: sets 0, 1, 3 and 17 share their first ten columns; 3
// (order confirmation) is the same as 1 (quotation).
// "Preis" and "Betrag" are wide enough for six-digit figures (188991,74 and
// 224900,17) with the margin of the other cells; "Artikel" gives the room.
const Spalte preisspalten[] = {
    {"Pos.", 3.950034f, 4.5f, 2, 0},    {"Anz.", 5.049952f, 4.5f, 2, 1},   {"Artikel", 31.467547f, 4.5f, 0, 2},
    {"vom", 4.673164f, 4.5f, 2, 3},     {"bis", 4.673164f, 4.5f, 2, 4},    {"Tage", 4.919912f, 4.5f, 2, 5},
    {"Preis", 8.8f, 4.5f, 1, 6},        {"(%)", 5.716927f, 4.5f, 1, 7},    {"Rabatt", 6.669748f, 4.5f, 1, 8},
    {"Betrag", 8.8f, 4.5f, 1, 9},
};
const Spalte steuer = {"Steuer", 0, 4.5f, 1, 10};
const Spalte ersatzpreis = {"Ersatzpreis", 0, 4.5f, 1, 10};

const Spalte warenspalten[] = {
    {"Anzahl", 7, 5, 2, 0}, {"Artikel", 76.5319f, 5, 0, 1}, {"Ersatzpreis", 0, 4.5f, 1, 2}};

const Spalte artikelkonten[] = {
    {"Datum", 6.9f, 4.5f, 2, 0},   {"Charge", 6.2f, 4.5f, 1, 1},  {"Anzahl", 5, 4.5f, 2, 2},
    {"Länge", 5, 4.5f, 1, 3},      {"Breite", 5, 4.5f, 1, 4},     {"Höhe", 5, 4.5f, 1, 5},
    {"Preis", 5, 4.5f, 1, 6},      {"Menge", 8.6f, 4.5f, 1, 7},   {"Betrag", 7.15f, 4.5f, 1, 8},
    {"Text", 16.6f, 4.5f, 1, 9},   {"B.Nr.", 5.7f, 4.5f, 1, 10},  {"LS.Nr.", 5.7f, 4.5f, 1, 11},
};

// "Preis" holds a unit price of four decimals ("6,2604") and "Menge" a
// quantity of four digits and three decimals ("1250,000" m) inside their
// cells with the margin of the other cells; the headings "Anzahl" and
// "Charge" stand apart, and "Artikel" holds a name of some 32 characters on
// one line. The table ends at about 186 mm, within the page.
const Spalte entnahme[] = {
    {"Anzahl", 7, 4.5f, 2, 0}, {"Charge", 7, 4.5f, 2, 1}, {"Artikel", 27, 4.5f, 0, 2},
    {"Länge", 5, 4.5f, 1, 3},  {"Breite", 5, 4.5f, 1, 4}, {"Höhe", 5, 4.5f, 1, 5},
    {"Preis", 7, 4.5f, 1, 6},  {"Menge", 8.6f, 4.5f, 1, 7}, {"Betrag", 7.15f, 4.5f, 1, 8},
};

// The purchase order: what is ordered, counted and priced in the article's unit.
const Spalte bestellung[] = {
    {"Anzahl", 7, 5, 2, 1},   {"Einheit", 6, 5, 2, 2}, {"Artikel", 43, 5, 0, 3},
    {"Best.Nr.", 12, 5, 0, 4}, {"Preis", 8.5f, 5, 1, 5}, {"Betrag", 9, 5, 1, 6},
};

const Spalte verlust[] = {{"Artikel", 70, 5, 0, 1}, {"Betrag", 14, 5, 1, 2}};

// The stocktaking valuation, numbered as the designer numbers its columns
// (the sum row shows "Summe" under the article and the sum under the book
// value); the widths leave the table inside the page from its left of 20 mm.
const Spalte inventur[] = {
    {"Artikel", 30, 5, 0, 1}, {"Inventarnummer", 15, 5, 1, 2}, {"Einkauf", 13, 5, 1, 3},
    {"abgeschrieben", 13, 5, 1, 4}, {"Buchwert", 13, 5, 1, 5},
};

const Spalte satz24[] = {
    {"Anzahl", 5, 5, 2, 0},   {"Artikel", 25, 5, 0, 1}, {"InventarNr", 15, 5, 0, 2},
    {"Wert", 7, 5, 1, 3},     {"Betrag", 8, 5, 1, 4},   {"Kommentar", 20, 5, 1, 5},
};

const Spalte stunden[] = {
    {"von Datum", 10, 6, 2, 1},   {"von Uhrzeit", 10, 6, 2, 2}, {"bis Datum", 10, 6, 2, 3},
    {"bis Uhrzeit", 10, 6, 2, 4}, {"Stunden", 10, 6, 2, 5},     {"Lohn/Std.", 10, 6, 2, 6},
    {"Betrag", 10, 6, 2, 7},
};

void spaltenSchreiben(Verbindung& db, std::int16_t druNr, std::span<const Spalte> spalten, bool nurFehlende,
                      int ab = 1)
{
    int left = ab;
    for (const Spalte& s : spalten) {
        const float platz = float(left++);
        if (nurFehlende
            && db.einzelwert(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr = ? AND left = ?"),
                             {druNr, double(platz)})
                       .alsInt() > 0)
            continue;
        SpalteSchreiben(db, platz, s.width, QString::fromUtf8(s.name), druNr, s.zeilenhöhe,
                        static_cast<std::int16_t>(s.ausrichtung), static_cast<std::int16_t>(s.feldID));
    }
}

struct Teil {
    int typID;
    const char* name;
};

const Teil preisteile[] = {{0, "Bestehend aus:"}, {1, "Bereiche"}, {2, "Summen"}, {3, "Überschriften"}, {4, "Tabelle"}};
const Teil kontenteile[] = {{2, "Summen"}, {1, "Bereiche"}, {3, "Überschriften"}, {4, "Tabelle"}};
const Teil verlustteile[] = {{3, "Überschrift"}, {4, "Tabelle"}};
const Teil summenteile[] = {{3, "Überschrift"}, {4, "Tabelle"}, {2, "Summen"}};

} // namespace

void SpalteSchreiben(Verbindung& db, float left, float width, const QString& name, std::int16_t druNr,
                     float zeilenhöhe, std::int16_t ausrichtung, std::int16_t feldID)
{
    auto rs = db.öffneRecordset(QStringLiteral("Tabellendruck"), {}, platform::db::RecordsetArt::Dynaset);
    rs.neu();
    rs.setze(QStringLiteral("left"), double(left));
    rs.setze(QStringLiteral("width"), double(width));
    rs.setze(QStringLiteral("Name"), name);
    rs.setze(QStringLiteral("DruNr"), druNr);
    rs.setze(QStringLiteral("Zeilenhöhe"), double(zeilenhöhe));
    rs.setze(QStringLiteral("Ausrichtung"), ausrichtung);
    rs.setze(QStringLiteral("gesperrt"), QStringLiteral("0"));
    rs.setze(QStringLiteral("FeldID"), feldID);
    rs.aktualisieren();
}

void StandardspaltenAnlegen(Verbindung& db, std::int16_t druNr, bool nurFehlende)
{
    switch (druNr) {
    case 0:
        spaltenSchreiben(db, druNr, preisspalten, nurFehlende);
        spaltenSchreiben(db, druNr, std::span(&steuer, 1), nurFehlende, 11);
        break;
    case 1:
    case 3:
    case 17:
        spaltenSchreiben(db, druNr, preisspalten, nurFehlende);
        spaltenSchreiben(db, druNr, std::span(&ersatzpreis, 1), nurFehlende, 11);
        spaltenSchreiben(db, druNr, std::span(&steuer, 1), nurFehlende, 12);
        break;
    case 11:
    case 12:
    case 13: spaltenSchreiben(db, druNr, warenspalten, nurFehlende); break;
    // The cancellation lists what was ordered, as the purchase order did.
    case 15:
    case 16: spaltenSchreiben(db, druNr, bestellung, nurFehlende); break;
    case 18: spaltenSchreiben(db, druNr, artikelkonten, nurFehlende); break;
    case 19: spaltenSchreiben(db, druNr, entnahme, nurFehlende); break;
    case 22: spaltenSchreiben(db, druNr, verlust, nurFehlende); break;
    case 23: spaltenSchreiben(db, druNr, inventur, nurFehlende); break;
    case 24: spaltenSchreiben(db, druNr, satz24, nurFehlende); break;
    case 25: spaltenSchreiben(db, druNr, stunden, nurFehlende); break;
    default: break;
    }
}

void UnterelementSchreiben(Verbindung& db, std::int32_t elementID, std::int32_t entwurfID, const QString& elementname,
                           bool fontkursiv, bool fontunderlined, std::int16_t fontsize, const QString& forecolor,
                           std::int16_t typID, const QString& backcolor)
{
    auto rs = db.öffneRecordset(QStringLiteral("SELECT * FROM Druckunterelemente"), {},
                                platform::db::RecordsetArt::Dynaset);
    rs.neu();
    rs.setze(QStringLiteral("ElementID"), elementID);
    rs.setze(QStringLiteral("EntwurfID"), entwurfID);
    rs.setze(QStringLiteral("Elementname"), elementname);
    rs.setze(QStringLiteral("Font"), QStringLiteral("Arial"));
    rs.setze(QStringLiteral("Fontbold"), false);
    rs.setze(QStringLiteral("Fontkursiv"), fontkursiv);
    rs.setze(QStringLiteral("Fontunderlined"), fontunderlined);
    rs.setze(QStringLiteral("Fontsize"), fontsize);
    rs.setze(QStringLiteral("Forecolor"), forecolor);
    rs.setze(QStringLiteral("TypID"), typID);
    rs.setze(QStringLiteral("Backcolor"), backcolor);
    rs.aktualisieren();
}

void StandardunterelementeAnlegen(Verbindung& db, std::int32_t entwurfID, std::int32_t elementID)
{
    std::span<const Teil> teile;
    switch (entwurfID) {
    case 1:
    case 11: teile = preisteile; break;
    case 9: teile = kontenteile; break;
    case 22: teile = verlustteile; break;
    case 23:
    case 24:
    case 25: teile = summenteile; break;
    default: return;
    }
    for (const Teil& t : teile)
        UnterelementSchreiben(db, elementID, entwurfID, QString::fromUtf8(t.name), false, false, 9,
                              QStringLiteral("0"), static_cast<std::int16_t>(t.typID), QStringLiteral("0"));
}

} // namespace print
