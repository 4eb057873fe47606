// The demand, issued and loads grids of the goods-out window.
#include "warehouse/ausgang/warenausgang.h"
#include "warehouse/ausgang/intern.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "data/artikel.h"
#include "data/nachschlagen.h"
#include "data/zumiete.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"

#include <QFontMetrics>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <tuple>

namespace warehouse {

namespace {

// The order's dispatch rows summed per article, kit or offer, read for the
// order itself (the shared saved query may name another workstation's order
// by the time it is read).
const QString kBedarf = QStringLiteral(
    "SELECT Sum(L.Anzahl) AS Bedarf, K.KombiArtikelBezeichnung AS ArtikelBezeichnung, G.Artikelgruppe, L.HerkunftID, "
    "L.ArtikelID, K.ArtikelgruppenID AS HerkQ "
    "FROM (Ladeliste AS L INNER JOIN KombiArtikel AS K ON K.KombiArtikelID = L.ArtikelID) "
    "INNER JOIN Artikelgruppen AS G ON G.ArtikelgruppenID = K.ArtikelgruppenID "
    "WHERE L.AuftragID = ? AND L.HerkunftID = 2 "
    "GROUP BY K.KombiArtikelBezeichnung, G.Artikelgruppe, L.HerkunftID, L.ArtikelID, K.ArtikelgruppenID "
    "UNION ALL "
    "SELECT Sum(L.Anzahl), A.Artikelbezeichnung, G.Artikelgruppe, L.HerkunftID, L.ArtikelID, Z.HerkunftID "
    "FROM ((Ladeliste AS L INNER JOIN ZugAngebote AS Z ON Z.AngebotID = L.ArtikelID) "
    "INNER JOIN Artikelbezeichnungen AS A ON A.ArtikelbezeichnungID = Z.ArtikelbezeichnungID) "
    "INNER JOIN Artikelgruppen AS G ON G.ArtikelgruppenID = A.ArtikelgruppenID "
    "WHERE L.AuftragID = ? AND L.HerkunftID = 7 AND Z.HerkunftID = 1 "
    "GROUP BY A.Artikelbezeichnung, G.Artikelgruppe, L.HerkunftID, L.ArtikelID, Z.HerkunftID "
    "UNION ALL "
    "SELECT Sum(L.Anzahl), K.KombiArtikelBezeichnung, G.Artikelgruppe, L.HerkunftID, L.ArtikelID, Z.HerkunftID "
    "FROM ((Ladeliste AS L INNER JOIN ZugAngebote AS Z ON Z.AngebotID = L.ArtikelID) "
    "INNER JOIN KombiArtikel AS K ON K.KombiArtikelID = Z.ArtikelbezeichnungID) "
    "INNER JOIN Artikelgruppen AS G ON G.ArtikelgruppenID = K.ArtikelgruppenID "
    "WHERE L.AuftragID = ? AND L.HerkunftID = 7 AND Z.HerkunftID = 2 "
    "GROUP BY K.KombiArtikelBezeichnung, G.Artikelgruppe, L.HerkunftID, L.ArtikelID, Z.HerkunftID "
    "UNION ALL "
    "SELECT Sum(L.Anzahl), A.Artikelbezeichnung, G.Artikelgruppe, L.HerkunftID, L.ArtikelID, A.ArtikelgruppenID "
    "FROM (Ladeliste AS L INNER JOIN Artikelbezeichnungen AS A ON A.ArtikelbezeichnungID = L.ArtikelID) "
    "INNER JOIN Artikelgruppen AS G ON G.ArtikelgruppenID = A.ArtikelgruppenID "
    "WHERE L.AuftragID = ? AND (L.HerkunftID = 1 OR L.HerkunftID = 24) "
    "GROUP BY A.Artikelbezeichnung, G.Artikelgruppe, L.HerkunftID, L.ArtikelID, A.ArtikelgruppenID "
    "UNION ALL "
    "SELECT Sum(L.Anzahl), V.Artikel, E.Artikelgruppe, L.HerkunftID, L.ArtikelID, V.ArtikelgruppenID "
    "FROM (Ladeliste AS L INNER JOIN Artikel AS V ON V.ArtikelID = L.ArtikelID) "
    "INNER JOIN ArtikelgruppenEinkauf AS E ON E.ArtikelgruppenID = V.ArtikelgruppenID "
    "WHERE L.AuftragID = ? AND L.HerkunftID = 22 "
    "GROUP BY V.Artikel, E.Artikelgruppe, L.HerkunftID, L.ArtikelID, V.ArtikelgruppenID "
    "ORDER BY Artikelgruppe, ArtikelBezeichnung");

// What the order has issued, per article, kind and supplier. Sub-hired rows
// carry the offered article itself, so its group comes from the article, and
// several offers of one supplier for one article give one total.
const QString kAusgegeben = QStringLiteral(
    "SELECT Sum(M.Anzahl) AS fertig, M.ArtikelID, M.HerkunftID, K.KombiArtikelBezeichnung AS Artikelbezeichnung, "
    "G.Artikelgruppe, M.LieferantID "
    "FROM (Kommissionen AS M INNER JOIN KombiArtikel AS K ON K.KombiArtikelID = M.ArtikelID) "
    "INNER JOIN Artikelgruppen AS G ON G.ArtikelgruppenID = K.ArtikelgruppenID "
    "WHERE M.AuftragID = ? AND M.HerkunftID = 2 "
    "GROUP BY M.ArtikelID, M.HerkunftID, K.KombiArtikelBezeichnung, G.Artikelgruppe, M.LieferantID "
    "UNION ALL "
    "SELECT Sum(M.Anzahl), M.ArtikelID, M.HerkunftID, A.Artikelbezeichnung, G.Artikelgruppe, M.LieferantID "
    "FROM (Kommissionen AS M INNER JOIN Artikelbezeichnungen AS A ON A.ArtikelbezeichnungID = M.ArtikelID) "
    "INNER JOIN Artikelgruppen AS G ON G.ArtikelgruppenID = A.ArtikelgruppenID "
    "WHERE M.AuftragID = ? AND (M.HerkunftID = 1 OR (M.HerkunftID = 24 AND M.LieferantID = 0)) "
    "GROUP BY M.ArtikelID, M.HerkunftID, A.Artikelbezeichnung, G.Artikelgruppe, M.LieferantID "
    "UNION ALL "
    "SELECT Sum(M.Anzahl), M.ArtikelID, M.HerkunftID, V.Artikel, E.Artikelgruppe, M.LieferantID "
    "FROM (Kommissionen AS M INNER JOIN Artikel AS V ON V.ArtikelID = M.ArtikelID) "
    "INNER JOIN ArtikelgruppenEinkauf AS E ON E.ArtikelgruppenID = V.ArtikelgruppenID "
    "WHERE M.AuftragID = ? AND M.HerkunftID = 22 AND M.LieferantID = 0 "
    "GROUP BY M.ArtikelID, M.HerkunftID, V.Artikel, E.Artikelgruppe, M.LieferantID "
    "ORDER BY Artikelgruppe");

// The sort by FahrzeugID is needed by the reader in Grid1Aktuell, which starts a new total
// whenever the vehicle changes. Without it one vehicle could come out as several rows.
const QString kLadungen = QStringLiteral(
    "SELECT Sum(Anzahl) AS Menge, ArtikelID, HerkunftID, FahrzeugID FROM Kommissionen WHERE AuftragID = ? "
    "GROUP BY FahrzeugID, ArtikelID, HerkunftID ORDER BY FahrzeugID");

// Called from both catch blocks of Grid1Aktuell. It only informs the user and does not rethrow, so
// the refresh carries on after it.
void melden(const DbFehler& f)
{
    if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) return;  // nothing to show
    dialogs::meldung(zahl(f.nummer()) + QStringLiteral("\n") + f.text());
}

using Schlüssel = std::tuple<long long, long long, long long>;

} // namespace

// Adds up column 0 of the lines whose article (column 2), kind (column 3) and supplier (column 6)
// all match. Two offers of one supplier for one article are two lines with the same key, so open
// amounts of 3 and 2 give 5. No matching line gives nullopt rather than 0. That is also the result
// for a demand that is fully issued, since Grid1Aktuell leaves such lines out of the grid.
std::optional<long long> rasterbedarf(const ctl::Gitter& bedarf, std::int32_t artikel, std::int16_t herkunft, std::int32_t lieferant)
{
    using korrektur::ganzzahl;
    std::optional<long long> offen;
    for (int r = 1; r < bedarf.zeilen(); ++r) {
        if (bedarf.text(r, 2).trimmed().isEmpty()) continue;  // the empty row and group headings carry no article
        if (ganzzahl(bedarf.text(r, 2)) == artikel && ganzzahl(bedarf.text(r, 3)) == herkunft && ganzzahl(bedarf.text(r, 6)) == lieferant)
            offen = offen.value_or(0) + ganzzahl(bedarf.text(r, 0));
    }
    return offen;
}

// Collects all rows in lists first and fills the grids afterwards. Demand and issued totals come
// from one try block and the loads from a second, so a database error in the first does not stop
// the loads from being read.
void Warenausgang::Grid1Aktuell()
{
    const std::int32_t auftrag = auftrag_.AuftragNr;
    Grid1->setUpdatesEnabled(false);
    Grid3->setUpdatesEnabled(false);
    // Taken before the refill, which can change the number of rows, and put back at the end.
    ErsteSichtbareZeile = Grid1->obersteZeile();

    QList<QStringList> bedarfszeilen;
    // Positions of the group headings within the list, not grid rows. The same goes for
    // fertigköpfe.
    QList<int> bedarfsköpfe;
    QList<QStringList> fertigzeilen;
    QList<int> fertigköpfe;
    try {
        // The issued totals first: each demand line is reduced by a look-up in them.
        QMap<Schlüssel, long long> fertig;
        struct Fertig {
            long long menge, artikel, herkunft, lieferant;
            QString gruppe;
        };
        // Keeps the issued totals as read and in query order for Grid3. The map cannot serve for
        // that, because the demand lines below use its amounts up.
        QList<Fertig> fertigListe;
        auto rs = db().öffneRecordset(kAusgegeben, {Wert(auftrag), Wert(auftrag), Wert(auftrag)});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            Fertig z{rs[QStringLiteral("fertig")].alsGanzzahl(), rs[QStringLiteral("ArtikelID")].alsGanzzahl(),
                     rs[QStringLiteral("HerkunftID")].alsGanzzahl(), rs[QStringLiteral("LieferantID")].alsGanzzahl(),
                     rs[QStringLiteral("Artikelgruppe")].alsText()};
            fertig[{z.artikel, z.herkunft, z.lieferant}] += z.menge;
            fertigListe.append(z);
        }

        // One order number per UNION branch, five here and three for kAusgegeben. The placeholders
        // are positional, so a further branch with its own AuftragID condition needs a further
        // value.
        auto bd = db().öffneRecordset(kBedarf, {Wert(auftrag), Wert(auftrag), Wert(auftrag), Wert(auftrag), Wert(auftrag)});
        QString gruppe;
        for (; !bd.eof(); bd.nächsterDatensatz()) {
            auto rest = static_cast<std::int16_t>(bd[QStringLiteral("Bedarf")].alsGanzzahl());
            const auto zeileArtikel = static_cast<std::int32_t>(bd[QStringLiteral("ArtikelID")].alsGanzzahl());
            // Rows of kind 7 carry an offer's ID as ArtikelID, while kAusgegeben has no kind 7 at
            // all. The look-up therefore uses the article, kind and supplier resolved here, and
            // zeileArtikel keeps the ID the line itself had.
            const Bedarfsartikel ba =
                bedarfsartikel(zeileArtikel, static_cast<std::int16_t>(bd[QStringLiteral("HerkunftID")].alsGanzzahl()));
            const std::int32_t artikel = ba.artikel;
            const std::int32_t herkunft = ba.herkunft;
            const std::int32_t lieferant = ba.lieferant;
            // Two offers of one supplier for one article are two lines of one
            // demand: what was issued of it fills the first line first.
            long long& abzuziehen = fertig[{artikel, herkunft, lieferant}];
            // With 5 issued and two lines of 3 and 4, the first line takes 3 and drops out, and
            // the second takes the remaining 2 and shows 2 open. A negative issued total takes
            // nothing off. The inner max keeps the upper bound from falling below 0, which
            // std::clamp requires.
            const long long abgezogen = std::clamp<long long>(abzuziehen, 0, std::max<long long>(rest, 0));
            // abzuziehen refers into the map, so the next line with the same key finds only what
            // is left. A key that was never issued is created there with 0.
            abzuziehen -= abgezogen;
            rest = static_cast<std::int16_t>(rest - abgezogen);
            // Skipped before the heading is written, so a group whose lines are all fully issued
            // gets no heading either.
            if (rest <= 0) continue;
            const QString g = bd[QStringLiteral("Artikelgruppe")].alsText();
            // Works only because kBedarf sorts by Artikelgruppe first; otherwise a group's heading
            // would repeat.
            if (g != gruppe) {
                bedarfsköpfe.append(bedarfszeilen.size());
                // The empty column 2 is what rasterbedarf recognises a heading by.
                bedarfszeilen.append({QStringLiteral(" "), g, {}, {}, {}, {}, {}});
                gruppe = g;
            }
            const QString bezeichnung = bd[QStringLiteral("ArtikelBezeichnung")].alsText();
            // Columns 2, 3 and 6 hold the key rasterbedarf compares. Columns 4 and 5 start as the
            // line's own ID and the resolved kind, and are replaced below for a line with a
            // supplier.
            QStringList zeile{zahl(rest), bezeichnung, zahl(artikel), zahl(herkunft), zahl(zeileArtikel),
                              zahl(herkunft), QStringLiteral("0")};
            if (lieferant != 0) {
                zeile[1] = bezeichnung + QStringLiteral(" von ") + data::GetSuchname(lieferant);
                zeile[4] = zahl(artikel);
                // HerkQ means the offer's HerkunftID only in the kind 7 branches of kBedarf. In
                // the other branches the same column holds an ArtikelgruppenID, so it is read only
                // for a line with a supplier.
                zeile[5] = zahl(bd[QStringLiteral("HerkQ")].alsGanzzahl());
                zeile[6] = zahl(lieferant);
            } else if (herkunft == 22 || herkunft == 24) {
                zeile[1] = bezeichnung + QStringLiteral(" (Verkauf)");
            }
            bedarfszeilen.append(zeile);
        }

        QString fgruppe = QStringLiteral(" ");
        for (const Fertig& z : fertigListe) {
            if (z.gruppe != fgruppe) {
                fertigköpfe.append(fertigzeilen.size());
                fertigzeilen.append({QStringLiteral(" "), z.gruppe, {}, {}, {}});
                fgruppe = z.gruppe;
            }
            std::int32_t id = static_cast<std::int32_t>(z.artikel);
            // Kind 24 is looked up as kind 1 because both take their names from
            // Artikelbezeichnungen, as the joins in the queries show. Column 3 of the row still
            // carries the real kind.
            std::int16_t art = static_cast<std::int16_t>(z.herkunft == 24 ? 1 : z.herkunft);
            QString bezeichnung = data::GetArtikelbezeichnung(id, art);
            if (z.lieferant > 0) bezeichnung += QStringLiteral(" (zugemietet)");
            fertigzeilen.append({zahl(z.menge), bezeichnung, zahl(z.artikel), zahl(z.herkunft), zahl(z.lieferant)});
        }
    } catch (const DbFehler& f) {
        // The rows gathered before the error are still shown, so the grids may be incomplete after
        // the message.
        melden(f);
    }

    // List entry 0 lands in grid row 2, so a heading at list position 4 is shaded in row 6.
    Grid1->zeilenFüllen(2, bedarfszeilen);
    for (int k : bedarfsköpfe)
        for (int s = 0; s < 7; ++s) Grid1->setzeHintergrund(2 + k, s, kGrau);
    Grid3->zeilenFüllen(2, fertigzeilen);
    for (int k : fertigköpfe)
        for (int s = 0; s < 5; ++s) Grid3->setzeHintergrund(2 + k, s, kGrau);
    const QFontMetrics maß(Grid3->font());
    // Has to follow the fill, since the names are measured as they stand in the grid. A name wider
    // than column 1 gets a row of twice the height.
    for (int r = 2; r < Grid3->zeilen(); ++r) {
        if (maß.horizontalAdvance(Grid3->text(r, 1)) > Grid3->columnWidth(1))
            Grid3->setzeZeilenhöhe(r, Grid3->zeilenhöhe(r) * 2);
    }

    // Loads per vehicle.
    QList<QStringList> ladungen;
    try {
        auto rs = db().öffneRecordset(kLadungen, {Wert(auftrag)});
        // An order with nothing issued leaves the list empty. Without this check the closing call
        // after the loop would add a row for a vehicle that does not exist.
        if (!rs.eof()) {
            std::int32_t fahrzeug = static_cast<std::int32_t>(rs[QStringLiteral("FahrzeugID")].alsGanzzahl());
            double gewicht = 0, volumen = 0;
            const QLocale ort;
            // Captures by reference and so writes the values current at the time of the call. It
            // must run before the vehicle and the totals are reset.
            auto anhängen = [&] {
                ladungen.append({Fahrzeugname(fahrzeug), ort.toString(gewicht, 'f', 1), ort.toString(volumen, 'f', 1)});
            };
            for (; !rs.eof(); rs.nächsterDatensatz()) {
                const auto f = static_cast<std::int32_t>(rs[QStringLiteral("FahrzeugID")].alsGanzzahl());
                // For rows of vehicles 3, 3 and 5, the change to 5 writes the row for 3, and the
                // call after the loop writes the row for 5.
                if (f != fahrzeug) {
                    anhängen();
                    gewicht = volumen = 0;
                    fahrzeug = f;
                }
                std::int32_t id = static_cast<std::int32_t>(rs[QStringLiteral("ArtikelID")].alsGanzzahl());
                std::int16_t art = static_cast<std::int16_t>(rs[QStringLiteral("HerkunftID")].alsGanzzahl());
                const double menge = static_cast<double>(rs[QStringLiteral("Menge")].alsGanzzahl());
                // The volume look-up gets its own copies, so it starts from the values read from
                // the row whatever the weight look-up does with id and art.
                std::int32_t id2 = id;
                std::int16_t art2 = art;
                gewicht += data::GetArtikelGewicht(id, art) * menge;
                volumen += data::GetArtikelVolumen(id2, art2) * menge;
            }
            anhängen();
        }
    } catch (const DbFehler& f) {
        // Vehicles completed before the error stay in the list; the one being added up is left
        // out.
        melden(f);
    }
    Grid5->setUpdatesEnabled(false);
    Grid5->zeilenFüllen(2, ladungen);
    Grid5->setUpdatesEnabled(true);

    // Limited to the last row, as the grid may have shrunk: an old top row of 40 becomes 11 when
    // 12 rows remain, and never less than 1 through the limit. Done before updates are switched on
    // again, so the grid is not painted at another position first.
    Grid1->setzeObersteZeile(std::min(ErsteSichtbareZeile, std::max(1, Grid1->zeilen() - 1)));
    Grid1->setUpdatesEnabled(true);
    Grid3->setUpdatesEnabled(true);
}

} // namespace warehouse
