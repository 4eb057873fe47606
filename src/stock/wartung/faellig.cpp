// The due list of the maintenance window: every live rental article with a
// rule and live items, with the number of its items due on the chosen day;
// a click lists the barcodes of that article's due items and their kits.
//
// An item is due on day D when it was never maintained, or when its last
// maintenance plus the article's interval in days lies before the end of D:
// an item whose interval ends during D is due on D, so that an item the
// item information shows "überfällig" today is in today's list. Items and
// articles marked deleted count nowhere, so that an article's count is the
// length of its item list; items that are not usable or lie in a kit count.
// The list only reads; a statement that fails is passed over.
#include "stock/wartung/materialwartung.h"

#include "data/artikel.h"
#include "data/barcode.h"
#include "data/hilfen.h"
#include "data/wartung.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/db/tageszahl.h"
#include "stock/intern.h"

#include <cmath>
#include <optional>

namespace stock {

using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

// Due on the day number `tag` (00:00 of D): never maintained, no interval to
// count with (nullopt), or last maintenance plus interval before the end of D.
bool fällig(const Wert& letzte, std::optional<double> intervall, double tag)
{
    if (letzte.istNull() || letzte.alsDouble() <= 0) return true;
    if (!intervall) return true;
    return letzte.alsDouble() + *intervall < tag + 1;
}

} // namespace

void Materialwartung::Grid4Aktuell()
{
    // The rows from row 2 on are replaced at once, by nothing when no row is read.
    QList<QStringList> zeilen;
    const QDate d = Datumin2->datum();
    // Without a day there is nothing to count against.
    if (!d.isValid()) {
        Grid4->zeilenFüllen(2, zeilen);
        return;
    }
    const double tag = platform::db::tageszahl(d);
    try {
        auto rs = db().öffneRecordset(QStringLiteral(
            "SELECT Einzelteile.letzteWartung, Einzelteile.ArtikelbezeichnungID, ArtikelBezeichnungen.ArtikelBezeichnung, "
            "ArtikelBezeichnungen.Wartungsintervall FROM Einzelteile INNER JOIN ArtikelBezeichnungen "
            "ON Einzelteile.ArtikelbezeichnungID = ArtikelBezeichnungen.ArtikelBezeichnungID "
            "WHERE ArtikelBezeichnungen.WartungsID > 0 "
            "AND (Einzelteile.gelöscht = False OR Einzelteile.gelöscht Is Null) "
            "AND (ArtikelBezeichnungen.gelöscht = False OR ArtikelBezeichnungen.gelöscht Is Null) "
            "ORDER BY ArtikelBezeichnungen.ArtikelBezeichnung, ArtikelBezeichnungen.ArtikelBezeichnungID"));
        qint64 aktuell = 0;
        QString name;
        int anzahl = 0;
        bool erster = true;
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const qint64 id = rs.feld(1).alsGanzzahl();
            if (erster || id != aktuell) {
                if (!erster) zeilen.append({name, QString::number(anzahl), QString::number(aktuell)});
                erster = false;
                aktuell = id;
                name = rs.feld(2).alsText();
                anzahl = 0;
            }
            const Wert intervall = rs.feld(3);
            if (fällig(rs.feld(0), intervall.istNull() ? std::nullopt : std::optional<double>(intervall.alsDouble()), tag))
                ++anzahl;
        }
        if (!erster) zeilen.append({name, QString::number(anzahl), QString::number(aktuell)});
    } catch (const DbFehler&) {
        // Passed over: the grid keeps its heading and the rows read so far.
    }
    Grid4->zeilenFüllen(2, zeilen);
}

void Materialwartung::Datumin2_Change() { Grid4Aktuell(); }

void Materialwartung::Grid4_Click()
{
    const int zeile = Grid4->zeile();
    if (zeile < 2 || zeile >= Grid4->zeilen()) return;
    data::ZeileMarkieren(*Grid4);
    const QDate d = Datumin2->datum();
    const std::int32_t artikel = static_cast<std::int32_t>(std::lround(Grid4->text(zeile, 2).toDouble()));
    QList<QStringList> zeilen;
    if (!d.isValid()) {
        Inventarnummern->zeilenFüllen(2, zeilen);
        return;
    }
    const double tag = platform::db::tageszahl(d);
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT InventarNr, letzteWartung, KombiID FROM Einzelteile "
                           "WHERE ArtikelbezeichnungID = ? AND (gelöscht = False OR gelöscht Is Null) "
                           "ORDER BY InventarNr"),
            {artikel});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const auto nr = static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
            // An article without an interval counts 0 days here.
            const double intervall = data::GetWartungsintervall(data::GetArtikelIDausInventarNr(nr));
            if (!fällig(rs.feld(1), intervall, tag)) continue;
            const auto kombi = static_cast<std::int32_t>(rs.feld(2).istNull() ? 0 : rs.feld(2).alsGanzzahl());
            zeilen.append({data::GetZusatzcode(nr), kombi > 0 ? data::GetKombinationsbezeichnung(kombi) : QString()});
        }
    } catch (const DbFehler&) {
        // Passed over: the items read so far are listed.
    }
    Inventarnummern->zeilenFüllen(2, zeilen);
}

} // namespace stock
