// The insurance list on the printer: every live numbered item of the rental
// stock by article group, in the columns of list 8 of Tabellendruck, and the
// sum of the purchase prices.
#include "stock/bestand/bestandserfassung.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/zahlwert.h"
#include "platform/db/tageszahl.h"
#include "platform/print/drucker.h"
#include "print/standard/listendruck.h"
#include "stock/bestand/intern.h"

#include <QApplication>
#include <QDate>
#include <QProgressBar>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace stock {

namespace pr = platform::print;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

constexpr double kSeitenende = 255;
constexpr double kSeitenanfang = 20;
// Limits the columns read from Tabellendruck and is also the size of Zelltexte, so that a column's
// index is always a valid index into the cells.
constexpr int kSpalten = 10;

// A column as set up in Tabellendruck, with its left edge and width already converted to
// millimetres.
struct Spalte {
    double links = 0;
    double breite = 0;
    int ausrichtung = 0;
    QString überschrift;
};

using Zelltexte = std::array<QString, kSpalten>;

// The cells of an item row, by the column's place in the order by left edge.
Zelltexte zelltexte(const QList<Wert>& f)
{
    // The five fields arrive in the order of the item query: inventory number, article name,
    // serial number, purchase date, purchase price. Places 6 to 9 stay empty.
    Zelltexte t;
    t[0] = f[0].istNull() ? QStringLiteral("0") : core::zahltext(double(f[0].alsGanzzahl()));
    t[1] = f[1].istNull() ? QStringLiteral(" ") : f[1].alsText();
    t[2] = f[2].istNull() ? QStringLiteral(" ") : f[2].alsText();
    t[3] = f[3].istNull() ? QStringLiteral(" ") : f[3].alsDatumZeit().toString(QStringLiteral("dd.MM.yy"));
    t[4] = f[4].istNull() ? QStringLiteral("0,00") : core::betragText(f[4].alsDouble());
    // The price once more, but empty instead of "0,00" where none is stored. The sum is taken from
    // this place, whether or not the list has a sixth column.
    t[5] = f[4].istNull() ? QString() : core::betragText(f[4].alsDouble());
    return t;
}

} // namespace

void Bestandserfassung::DateiDruckeVersicherungsliste_Click()
{
    // Each way out below has to call menuwach again.
    menutod();
    if (!pr::druckerEinrichten(platform::dialogs::Druckform::einrichten, QStringLiteral("Versicherungsliste"))) {
        menuwach();
        return;
    }
    auto& p = pr::drucker();
    p.setzeMaßeinheit(pr::Maßeinheit::Millimeter);
    const double w = p.skalenbreite();

    std::vector<Spalte> spalten;
    double zeilenhöhe = 0;
    try {
        // left and width are percentages of the page width: a left of 25 on a page of 210 gives
        // 52.5. The order by left edge ties a column to its cell in zelltexte, so moving a column
        // past another changes which value it shows. The row height is taken from the first
        // column's row only.
        auto rs = db().öffneRecordset(QStringLiteral(
            "SELECT [left], [width], Name, Ausrichtung, Zeilenhöhe FROM Tabellendruck WHERE DruNr = 8 ORDER BY [left]"));
        if (!rs.eof()) zeilenhöhe = rs.feld(4).alsDouble();
        for (; !rs.eof() && spalten.size() < kSpalten; rs.nächsterDatensatz())
            spalten.push_back({rs.feld(0).alsDouble() * w / 100, rs.feld(1).alsDouble() * w / 100, rs.feld(3).alsInt(),
                               rs.feld(2).alsText()});
    } catch (const DbFehler&) {
        // Passed over, as every failure of the list: without columns it prints no cells.
    }

    // Tested before anything is printed, so that a stock without groups begins no page.
    const std::vector<Listengruppe> gruppen = listengruppen();
    if (gruppen.empty()) {
        menuwach();
        return;
    }
    fortschrittBeginnen(int(gruppen.size()));
    const int schritte = int(gruppen.size());

    print::ListentitelDrucken(QStringLiteral("Bestandsliste"), w / 10);
    p.setzeLinienbreite(1);
    double listengröße = 8;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Font, Fontsize FROM Tabellenformat WHERE DruNr = 8"));
        if (!rs.eof()) {
            p.setzeSchriftname(rs.feld(0).alsGetrimmterText());
            if (p.setzeSchriftgröße(rs.feld(1).alsDouble())) listengröße = rs.feld(1).alsDouble();
        }
    } catch (const DbFehler&) {
        // Passed over: the list prints in the banner's font name.
    }
    p.setzeFett(true);
    // Read back from the printer, so that this holds the size really in effect; it is set again
    // after each group heading, which is printed in 12.
    listengröße = p.schrift().größe;

    const QString datum = QStringLiteral("Druckdatum: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // Sets the date flush right, one tenth of the width from the edge: on a page of 210 it ends at
    // 189.
    p.setzeX(w - w / 10 - p.textbreite(datum));
    p.drucke(datum);
    p.drucke();
    p.drucke();

    // Prints the cells of one row side by side; moving y on by zeilenhöhe is left to the code that
    // calls it.
    auto zeileDrucken = [&](const Zelltexte& texte) {
        for (std::size_t i = 0; i < spalten.size(); ++i)
            print::ListenzelleDrucken(spalten[i].links, spalten[i].breite, zeilenhöhe, true, texte[i],
                                      spalten[i].ausrichtung);
    };
    Zelltexte köpfe;
    for (std::size_t i = 0; i < spalten.size(); ++i) köpfe[i] = spalten[i].überschrift;
    zeileDrucken(köpfe);
    p.setzeY(p.y() + zeilenhöhe);
    p.setzeFett(false);

    fortschrittZeigen();
    // Whole numbers keep the sum free of the rounding errors that adding many binary fractions
    // would bring; a price of 12,50 adds 125000.
    std::int64_t summe = 0;  // ten-thousandths
    for (const Listengruppe& g : gruppen) {
        // Stops one step below the number of groups.
        if (ProgressBar1->value() < schritte - 1) ProgressBar1->setValue(ProgressBar1->value() + 1);
        QApplication::processEvents();
        std::vector<QList<Wert>> teile;
        try {
            auto rs = db().öffneRecordset(
                QStringLiteral("SELECT Einzelteile.InventarNr, ArtikelBezeichnungen.ArtikelBezeichnung, "
                               "Einzelteile.SerienNr, Einzelteile.Anschaffungsdatum, Einzelteile.Anschaffungspreis "
                               "FROM ArtikelBezeichnungen INNER JOIN Einzelteile "
                               "ON ArtikelBezeichnungen.ArtikelBezeichnungID = Einzelteile.ArtikelbezeichnungID "
                               "WHERE ArtikelBezeichnungen.ArtikelgruppenID = ? AND Einzelteile.gelöscht = False "
                               "ORDER BY ArtikelBezeichnungen.ArtikelBezeichnung, Einzelteile.InventarNr"),
                {g.id});
            for (; !rs.eof(); rs.nächsterDatensatz())
                teile.push_back({rs.feld(0), rs.feld(1), rs.feld(2), rs.feld(3), rs.feld(4)});
        } catch (const DbFehler&) {
            // Passed over: the group prints what was read of it.
        }
        // A group without live items gets no heading.
        if (teile.empty()) continue;
        p.setzeSchriftgröße(12);
        p.setzeFett(true);
        p.drucke();
        p.setzeX(20);
        p.drucke(g.name);
        p.setzeSchriftgröße(listengröße);
        p.setzeFett(false);
        for (const QList<Wert>& teil : teile) {
            const Zelltexte texte = zelltexte(teil);
            zeileDrucken(texte);
            // The sum adds the price as printed.
            summe += std::llround(core::währung(data::GetZahlwert(texte[5])) * 10000.0);
            // Tested after the row is printed, so the row that passes 255 still stands above the
            // footer. The new page starts without column headings, and the step below puts its
            // first row at 20 plus zeilenhöhe.
            if (p.y() > kSeitenende) {
                print::ListenfußDrucken();
                p.neueSeite();
                p.setzeY(kSeitenanfang);
            }
            p.setzeY(p.y() + zeilenhöhe);
        }
    }

    Zelltexte summenzeile;
    // Filled with blanks so that the cells without a value are printed like those of an item with
    // Null fields.
    summenzeile.fill(QStringLiteral(" "));
    summenzeile[1] = QStringLiteral("Summe");
    // Place 4 is the price cell of an item row, so the sum stands under the prices; 1250000 prints
    // as 125,00.
    summenzeile[4] = core::betragText(double(summe) / 10000.0);
    p.setzeFett(true);
    zeileDrucken(summenzeile);
    print::ListenfußDrucken();
    p.dokumentBeenden();
    fortschrittVerbergen();
    menuwach();
}

} // namespace stock
