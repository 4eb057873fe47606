// The stock list on the printer: per article group the live items of each
// article by purchase price, with count, unit price and value, and the
// purchase cost of the whole stock.
#include "stock/bestand/bestandserfassung.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "platform/print/drucker.h"
#include "print/standard/listendruck.h"
#include "stock/bestand/intern.h"

#include <QApplication>

#include <cmath>
#include <cstdint>
#include <vector>

namespace stock {

namespace pr = platform::print;
using platform::db::DbFehler;
using namespace intern;

namespace {

// Where a page is full (millimetres); every row is 5 high.
constexpr double kSeitenende = 260;

// Currency amounts as whole ten-thousandths, so that the sums are exact.
std::int64_t zehntausendstel(double betrag) { return std::llround(core::währung(betrag) * 10000.0); }
// Turns the whole number back into an amount for printing only; sums stay in integers. 375000
// becomes 37.5.
double betrag(std::int64_t zehntausendstel) { return double(zehntausendstel) / 10000.0; }

const QString kArtikel = QStringLiteral("Artikel");
const QString kAnzahl = QStringLiteral("Anzahl");
const QString kStückpreis = QStringLiteral("Preis/St.");
const QString kGesamtpreis = QStringLiteral("Preis ges.");

} // namespace

// Prints one row of four cells, used alike for headings, items and the total. The first cell
// starts 2 mm inside the left margin; the others are right-aligned by subtracting their text
// width, ending 32, 17 and 0 mm before the right margin. With a Seitenbreite of 210 and a
// Seitenrand of 21 those edges are 157, 172 and 189. The current font decides the measured widths,
// so it must be set before the call.
void Bestandserfassung::Besttab(const QString& t1, const QString& t2, const QString& t3, const QString& t4,
                                float zeile)
{
    auto& p = pr::drucker();
    const double breite = core::zustand().Seitenbreite;
    const double rechts = breite - Seitenrand;
    // Every cell's text centred on the row's middle by the first cell's height,
    // cut down to a whole millimetre, plus half a millimetre.
    const double y = std::floor(zeile + 2.5 - p.texthöhe(t1) / 2) + 0.5;
    p.setzePosition(Seitenrand + 2, y);
    p.druckeOhneZeilenende(t1);
    p.setzePosition(rechts - 32 - p.textbreite(t2), y);
    p.druckeOhneZeilenende(t2);
    p.setzePosition(rechts - 17 - p.textbreite(t3), y);
    p.druckeOhneZeilenende(t3);
    p.setzePosition(rechts - p.textbreite(t4), y);
    p.drucke(t4);
}

// The footer has to go out before the new page starts, or it would land on the wrong one. The
// headings are set in size 10, then size 8 is restored because the caller goes straight on with
// item rows. The caller's row position is not moved here.
void Bestandserfassung::SeitenwechselBestandsliste(float zeile)
{
    auto& p = pr::drucker();
    print::ListenfußDrucken();
    p.neueSeite();
    listenschrift(10, true);
    Besttab(kArtikel, kAnzahl, kStückpreis, kGesamtpreis, zeile);
    listenschrift(8, true);
}

void Bestandserfassung::DateiDruckeBestandsliste_Click()
{
    if (!pr::druckerEinrichten(platform::dialogs::Druckform::einrichten, QStringLiteral("Bestandsliste"))) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fortschrittZeigen();
    auto& p = pr::drucker();
    p.setzeMaßeinheit(pr::Maßeinheit::Millimeter);
    // A tenth of the page width, cut to a whole millimetre: 210 gives 21. It serves as side margin
    // and also as the top row of each following page.
    Seitenrand = std::floor(p.skalenbreite() / 10);
    std::int64_t gesamt = 0;
    print::ListentitelDrucken(QStringLiteral("Bestandsliste"), Seitenrand);

    const std::vector<Listengruppe> gruppen = listengruppen();

    listenschrift(10, true);
    float zeile = static_cast<float>(p.y());
    Besttab(kArtikel, kAnzahl, kStückpreis, kGesamtpreis, zeile);
    fortschrittBeginnen(int(gruppen.size()));

    for (const Listengruppe& g : gruppen) {
        // Counted before the empty check below, so groups without items move the progress too.
        fortschrittSchritt();
        struct Zeile {
            QString artikel;
            double preis;
            long anzahl;
        };
        // Rows are collected before anything is printed, so that a group without live items gets
        // no heading.
        std::vector<Zeile> zeilen;
        try {
            // Grouping is by name and price: three items bought at 10 and two at 12 under one name
            // give two rows.
            auto rs = db().öffneRecordset(
                QStringLiteral("SELECT ArtikelBezeichnungen.ArtikelBezeichnung, Einzelteile.Anschaffungspreis, "
                               "Count(Einzelteile.InventarNr) AS Anzahl "
                               "FROM ArtikelBezeichnungen INNER JOIN Einzelteile "
                               "ON ArtikelBezeichnungen.ArtikelBezeichnungID = Einzelteile.ArtikelbezeichnungID "
                               "WHERE ArtikelBezeichnungen.ArtikelgruppenID = ? AND Einzelteile.gelöscht = False "
                               "GROUP BY ArtikelBezeichnungen.ArtikelBezeichnung, Einzelteile.Anschaffungspreis "
                               "ORDER BY ArtikelBezeichnungen.ArtikelBezeichnung"),
                {g.id});
            // A missing purchase price counts as 0: the items are listed but add nothing to the
            // total.
            for (; !rs.eof(); rs.nächsterDatensatz())
                zeilen.push_back({rs.feld(0).alsText(), rs.feld(1).istNull() ? 0.0 : rs.feld(1).alsDouble(),
                                  static_cast<long>(rs.feld(2).alsGanzzahl())});
        } catch (const DbFehler&) {
            // Passed over: the group prints what was read of it.
        }
        if (zeilen.empty()) continue;
        listenschrift(12, true);
        zeile += 6;
        p.setzePosition(Seitenrand, zeile);
        p.drucke(g.name);
        listenschrift(8, true);
        for (const Zeile& z : zeilen) {
            zeile += 5;
            // A row at exactly 260 still fits. From 258 the next row would be at 263, so with a
            // margin of 21 the headings go to 21 on the new page and the row to 26.
            if (zeile > kSeitenende) {
                zeile = Seitenrand;
                SeitenwechselBestandsliste(zeile);
                zeile += 5;
            }
            // The unit price is rounded before multiplying, so the value is an exact multiple of
            // it: 12.5 for 3 items is 125000 * 3 = 375000.
            const std::int64_t wert = zehntausendstel(z.preis) * z.anzahl;
            Besttab(z.artikel, QString::number(z.anzahl), core::betragText(z.preis), core::betragText(betrag(wert)),
                    zeile);
            gesamt += wert;
        }
    }

    zeile += 6;
    Besttab(QStringLiteral("Anschaffungskosten insgesamt"), QStringLiteral(" "), QStringLiteral(" "),
            core::betragText(betrag(gesamt)), zeile);
    // Closes the last page; earlier pages got their footer at the page change.
    print::ListenfußDrucken();
    p.dokumentBeenden();
    fortschrittVerbergen();
    QApplication::restoreOverrideCursor();
}

} // namespace stock
