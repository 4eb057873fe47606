// The withdrawal window's cost sheet: the material this year's ledger holds
// for the chosen project, and its working hours, with their sums.
#include "purchasing/entnahme/entnahme.h"
#include "purchasing/entnahme/intern.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/charge.h"
#include "data/nachschlagen.h"
#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"
#include "platform/db/datenbank.h"
#include "platform/db/dialekt.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/dialogs/uebergehen.h"
#include "schema/fibu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <vector>

namespace purchasing {

using namespace intern;

namespace {

// Builds the chosen project's sheet as rows of twelve text cells and hands them to Grid1 in one
// go. Grid1Aktuell reads the ledger rows, lets materialzeilen value them and stundenzeilen value
// the hours, and puts the sum rows between and below. Both functions add to a sum passed by
// reference, which the caller starts at 0. Column 3 matters beyond display: Grid1_Click takes a
// row with text there for a ledger row and its column 0 for the ledger ID, so labour, heading and
// sum rows leave column 3 empty.
constexpr long kGrau = 128 + 256 * 128 + 65536 * 128;
constexpr long kWeiß = 255 + 256 * 255 + 65536 * 255;

// What one article contributes to its rows. The defaults stand for whatever the lookups do not get
// to set; a price left at 0 gives the row an amount of 0.
struct Artikelangaben {
    bool da = false;
    QString name;
    std::int32_t einheit = 1;
    QString einheitText;
    double preis = 0;
};

// The material rows of the project's ledger rows, by article name (a row of
// an article that is gone shows nowhere); `summe` takes their amounts.
QList<QStringList> materialzeilen(const std::vector<QList<Wert>>& ledger, double& summe)
{
    // Holds articles that were not found as well (da stays false), so a gone article with many
    // ledger rows is queried once.
    QHash<std::int32_t, Artikelangaben> artikel;
    struct Materialzeile {
        QString name;
        qint64 id;
        QStringList zellen;
        double betrag;
    };
    std::vector<Materialzeile> material;
    for (const QList<Wert>& z : ledger) {
        // The indexes into z follow kLedgerfelder: 0 ID, 1 ChargenID, 2 ArtikelID, 3 Eingang, 5 to
        // 7 the dimensions. Reordering that list changes what is read here.
        const std::int32_t artikelID = static_cast<std::int32_t>(z[2].alsGanzzahl());
        auto it = artikel.find(artikelID);
        if (it == artikel.end()) {
            Artikelangaben a;
            const Wert name = db().einzelwert(QStringLiteral("SELECT Artikel FROM Artikel WHERE ArtikelID = ?"), {artikelID});
            a.da = !name.istNull();
            if (a.da) {
                a.name = name.alsText();
                dialogs::übergehen([&] {
                    a.einheit = data::GetMengeneinheitsID(artikelID);
                    a.einheitText = data::GetMasseinheit(a.einheit);
                    a.preis = data::GetLetzterEinkaufspreis(artikelID);
                });
            }
            it = artikel.insert(artikelID, a);
        }
        if (!it->da) continue;  // a row of an article that is gone shows nowhere
        // A withdrawal is a negative Eingang in the ledger, and the sheet turns the sign. Eingang
        // -3 with a unit factor of 2.5 gives 3 pieces and a menge of 7.5, at a price of 4 an
        // amount of 30. A row with a positive Eingang comes out negative and lowers the sum.
        const double anzahl = -z[3].alsDouble();
        const double länge = z[5].alsDouble(), breite = z[6].alsDouble(), höhe = z[7].alsDouble();
        const double menge = anzahl * data::einheitenfaktor(it->einheit, länge, breite, höhe);
        QString l, b, h;
        // Units 3, 4 and 5 show one, two and three dimensions. The cells of the others stay empty
        // even when the ledger row carries values there.
        if (it->einheit >= 3 && it->einheit <= 5) l = maß(länge);
        if (it->einheit == 4 || it->einheit == 5) b = maß(breite);
        if (it->einheit == 5) h = maß(höhe);
        // The row's amount as it shows, to the cent, so that the sum is the sum of the rows shown.
        const double betrag = core::anzeigeRunden(it->preis * menge);
        material.push_back({it->name, z[0].alsGanzzahl(),
                            QStringList{core::zahltext(z[0].alsDouble()), core::zahltext(anzahl), it->name,
                                        core::zahltext(artikelID), l, b, h, maß(menge), it->einheitText,
                                        core::betragText(it->preis, 4), core::betragText(betrag),
                                        z[1].istNull() ? QString() : core::zahltext(z[1].alsDouble())},
                            betrag});
    }
    // Stable because ledgerzeilen delivers by ID: rows with equal names keep that order.
    std::stable_sort(material.begin(), material.end(), [](const Materialzeile& a, const Materialzeile& b) {
        return platform::db::dialekt::vergleiche(a.name, b.name) < 0;
    });
    QList<QStringList> zeilen;
    for (const Materialzeile& m : material) {
        zeilen << m.zellen;
        summe = core::währung(summe + m.betrag);
    }
    return zeilen;
}

// Sets the text in column 2 and the amount in column 10 of twelve cells, the columns that material
// and labour rows use for the name and the amount.
QStringList summenzeile(const QString& text, double summe)
{
    QStringList z(12);
    z[2] = text;
    z[10] = core::betragText(summe);
    return z;
}

// The finished working hours of the project, deleted ones left out, under
// their heading row and over their sum row; none without hours. `summe`
// takes their amounts.
QList<QStringList> stundenzeilen(std::int32_t projekt, double& summe)
{
    auto rs = db().öffneRecordset(QStringLiteral("SELECT ID, von, bis, PersonalID, Kosten FROM Stunden "
                                                 "WHERE ProjektNr = ? AND NOT isnull(bis) AND gelöscht = False "
                                                 "ORDER BY von"),
                                  {projekt});
    QList<QStringList> stunden;
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        const QDateTime von = rs.feld(1).alsDatumZeit(), bis = rs.feld(2).alsDatumZeit();
        // Date values count in days, so the difference times 24 gives hours: 08:00 to 16:30 is
        // about 0.354167 days or 8.5 hours, at a Kosten of 20 an amount of 170.
        const double h = core::währung((rs.feld(2).alsDouble() - rs.feld(1).alsDouble()) * 24);
        const double kosten = rs.feld(4).alsDouble();
        const double betrag = core::anzeigeRunden(kosten * h);
        summe = core::währung(summe + betrag);
        // The first cell is an ID from Stunden, not from the ledger. The empty fourth cell keeps
        // Grid1_Click from looking it up in ArtikelKonten.
        stunden << QStringList{core::zahltext(rs.feld(0).alsDouble()),
                               core::betragText(h),
                               data::GetSuchname(static_cast<std::int32_t>(rs.feld(3).alsGanzzahl())),
                               QString(),
                               von.toString(QStringLiteral("dd.MM.yyyy")),
                               von.toString(QStringLiteral("hh:mm")),
                               bis.toString(QStringLiteral("dd.MM.yyyy")),
                               bis.toString(QStringLiteral("hh:mm")),
                               core::zustand().Währungszeichen + QStringLiteral("/Std"),
                               core::betragText(kosten),
                               core::betragText(betrag),
                               QString()};
    }
    if (stunden.isEmpty()) return {};
    QList<QStringList> zeilen;
    zeilen << QStringList{QString(),      QString(),       QStringLiteral("Mitarbeiter"), QString(),
                          QStringLiteral("von (Datum)"),   QStringLiteral("von (Uhrzeit)"),
                          QStringLiteral("bis (Datum)"),   QStringLiteral("bis (Uhrzeit)"),
                          QStringLiteral("Einheit"),       QStringLiteral("Lohn/Std."),
                          QStringLiteral("Betrag"),        QString()};
    zeilen << stunden;
    zeilen << summenzeile(QStringLiteral("Summe Personal"), summe);
    return zeilen;
}

} // namespace

// Rows 0 and 1 of the grid are its head; data starts at row 2. The grid is cut back to the head
// first, so without a project nothing of the previous one remains.
void Entnahme::Grid1Aktuell()
{
    Grid1->setzeZeilen(2);
    const std::int32_t projekt = projektID();
    if (projekt == 0) return;

    // This year's ledger, read where it is; a year without its file has no material.
    std::vector<QList<Wert>> ledger;
    try {
        Verbindung fibu = schema::fibuVerbindung(diesesJahr(), false);
        ledger = ledgerzeilen(fibu, projekt);
    } catch (const DbFehler& f) {
        // Any other failure is told, and the sheet still goes on with the hours and the total.
        if (f.nummer() != platform::db::fehlernummer::DateiNichtGefunden) dialogs::fehlerMelden(f);
    }
    double summeMaterial = 0;
    QList<QStringList> zeilen = materialzeilen(ledger, summeMaterial);
    if (!zeilen.isEmpty()) zeilen << summenzeile(QStringLiteral("Summe Material"), summeMaterial);

    double summePersonal = 0;
    int kopfzeile = -1;
    dialogs::übergehenMitMeldung([&] {
        const QList<QStringList> stunden = stundenzeilen(projekt, summePersonal);
        if (stunden.isEmpty()) return;
        // Taken before the hours are appended, as the heading is their first row: three material
        // rows and their sum make four, so the heading lands in grid row 6. Without hours it stays
        // -1 and nothing is coloured.
        kopfzeile = 2 + int(zeilen.size());
        zeilen << stunden;
    });
    zeilen << summenzeile(QStringLiteral("Summe gesamt"), core::währung(summeMaterial + summePersonal));

    Grid1->zeilenFüllen(2, zeilen);
    if (kopfzeile >= 0)
        for (int s = 0; s < 12; ++s) {
            Grid1->setzeHintergrund(kopfzeile, s, kGrau);
            Grid1->setzeVordergrund(kopfzeile, s, kWeiß);
        }
}

} // namespace purchasing
