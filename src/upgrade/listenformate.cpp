// The default formats of the fixed lists in Tabellendruck and Tabellenformat,
// and the tax-rate column of the designed invoice, quotation and dry-hire
// contract. Every part is guarded by what is there already; a row that
// cannot be stored is passed over.
#include "upgrade/schritte.h"
#include "upgrade/upgrade.h"

#include <initializer_list>

namespace upgrade {

using platform::db::Wert;

namespace {

// One column of a column set: heading, left edge and width in percent of the
// printable width, row height in mm, alignment (0 left, 1 right, 2 centred).
struct Spalte {
    const char* name;
    double left;
    double width;
    double zeilenhöhe;
    int ausrichtung;
};

int anzahl(Lauf& lauf, const QString& sql, const QList<Wert>& parameter = {})
{
    return lauf.db().einzelwert(sql, parameter).alsInt();
}

void spaltensatzAnfügen(Lauf& lauf, int druNr, std::initializer_list<Spalte> spalten)
{
    for (const Spalte& s : spalten) {
        überspringend([&] {
            lauf.db().ausführen(
                QStringLiteral("INSERT INTO Tabellendruck ([Name], [left], [width], [Zeilenhöhe], [Ausrichtung], "
                               "[DruNr], [gesperrt]) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {QString::fromUtf8(s.name), s.left, s.width, s.zeilenhöhe, s.ausrichtung, druNr, "0"});
        });
    }
}

} // namespace

void ListenformateAnlegen(Lauf& lauf)
{
    // The sets 5 and 8 are guarded by the size of the whole table: a table of
    // the earliest versions held only the loading list's six columns.
    überspringend([&] {
        if (anzahl(lauf, QStringLiteral("SELECT Count(*) FROM Tabellendruck")) > 9) return;
        // Purchase order for sub-hired material.
        spaltensatzAnfügen(lauf, 5,
                           {{"Anzahl", 10, 7, 1.81, 2},
                            {"Artikel", 17, 43, 1.81, 0},
                            {"Abholung", 60, 10, 1.81, 2},
                            {"Rückgabe", 70, 10, 1.81, 2},
                            {"Einsatztage", 80, 10, 1.81, 2}});
    });
    überspringend([&] {
        if (anzahl(lauf, QStringLiteral("SELECT Count(*) FROM Tabellendruck")) > 16) return;
        // Insurance list.
        spaltensatzAnfügen(lauf, 8,
                           {{"Anzahl", 10, 10, 4, 2},
                            {"Artikel", 20, 30, 4, 0},
                            {"Serien-Nr.", 50, 10, 4, 0},
                            {"Datum", 60, 10, 4, 2},
                            {"Betrag/Stck.", 70, 10, 4, 1},
                            {"Betrag ges.", 80, 10, 4, 1}});
    });
    überspringend([&] {
        if (anzahl(lauf, QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr = 9")) > 0) return;
        // Daily task list.
        spaltensatzAnfügen(lauf, 9,
                           {{"Auftrag-Nr.", 10, 20, 5, 2},
                            {"Kunde", 30, 20, 5, 0},
                            {"Ort", 50, 20, 5, 0},
                            {"Aktion", 70, 10, 5, 0},
                            {"OK", 80, 10, 5, 2}});
    });

    // One font row per list number; the lists read the first row of theirs.
    for (int druNr = 1; druNr <= 9; ++druNr) {
        überspringend([&] {
            if (anzahl(lauf, QStringLiteral("SELECT Count(*) FROM Tabellenformat WHERE DruNr = ?"), {druNr}) > 0)
                return;
            lauf.db().ausführen(
                QStringLiteral("INSERT INTO Tabellenformat ([Font], [Fontsize], [DruNr], [gesperrt]) VALUES (?, ?, ?, ?)"),
                {"Arial", 8, druNr, "0"});
        });
    }
    überspringend([&] { lauf.db().ausführen(QStringLiteral("UPDATE Tabellenformat SET Fontsize = 10 WHERE DruNr = 9")); });
}

namespace {

// The place of the tax-rate column in the article table of a designed price
// document; 0 for documents that get none.
int steuerspaltenplatz(int druNr)
{
    switch (druNr) {
    case 0: return 11;
    case 1:
    case 17: return 12;
    default: return 0;
    }
}

// The width of the tax-rate column in percent of the printable width.
constexpr double kSteuerspaltenbreite = 5;

// The condition on that document's rows that are its tax-rate column.
const QString kSteuerspalte = QStringLiteral("(Nz(FeldID, 0) = 10 OR Nz([left], 0) = ?)");

} // namespace

bool steuerspalteVorhanden(platform::db::Verbindung& db, int druNr)
{
    const int platz = steuerspaltenplatz(druNr);
    if (platz == 0) return true;
    return db.einzelwert(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr = ? AND ") + kSteuerspalte,
                         {druNr, platz})
               .alsInt()
           > 0;
}

int spaltenOhneSteuerspalte(platform::db::Verbindung& db, int druNr)
{
    const int platz = steuerspaltenplatz(druNr);
    if (platz == 0)
        return db.einzelwert(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr = ?"), {druNr}).alsInt();
    return db.einzelwert(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr = ? AND NOT ") + kSteuerspalte,
                         {druNr, platz})
        .alsInt();
}

void SteuerspalteAnlegen(Lauf& lauf)
{
    // Each document by itself: a document whose table was deleted and made
    // anew gets its column again, and one that has it gets none more.
    // The rows are free ("0") at once, so that the next start finds nothing to fill.
    // Beside the ten columns of the factory sets (84.72 % of the printable
    // width, from the table's left edge at 20 mm) a column of 5 % ends the
    // table inside the page; a wider one ran past its right edge.
    const bool mitSperre = lauf.feld(QStringLiteral("Tabellendruck"), QStringLiteral("gesperrt")).has_value();
    for (const int druNr : {0, 1, 17}) {
        überspringend([&] {
            if (steuerspalteVorhanden(lauf.db(), druNr)) return;
            QList<Wert> werte{"Steuer", steuerspaltenplatz(druNr), kSteuerspaltenbreite, 4, 1, druNr, 10};
            QString sql = QStringLiteral("INSERT INTO Tabellendruck ([Name], [left], [width], [Zeilenhöhe], "
                                         "[Ausrichtung], [DruNr], [FeldID]");
            if (mitSperre) {
                sql += QStringLiteral(", [gesperrt]) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
                werte << Wert("0");
            } else {
                sql += QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?)");
            }
            lauf.db().ausführen(sql, werte);
        });
    }
}

} // namespace upgrade
