/*
 * Reads an order's positions with one query, then classifies, prices and sorts them in memory. The
 * block worked out from the kind drives the rest: it sets the place in the list and, together with
 * the price, whether a row is counted. Only counted rows get an amount and enter steuersummen.
 * rechnungsendbetrag goes through the same reading and summing unless the order has a flat price.
 */
#include "data/preispositionen.h"

#include "data/lesen.h"
#include "platform/db/dialekt.h"

#include <algorithm>

namespace data {

using platform::db::Wert;

namespace {

double zahl(const Wert& w) { return w.istNull() ? 0.0 : w.alsDouble(); }

// The block of a position by its kind (and, for a sub-hire offer, the kind
// of the offered item); 0 for kinds no list shows.
int block(int herkunft, const Wert& angebotsart)
{
    if (herkunft == 1 || herkunft == 2) return 1;
    // A kind 7 row whose offer has kind 3 gives 2; an offer of kind 1, or a Null kind because the
    // offer row is missing, gives 1.
    if (herkunft == 7) return !angebotsart.istNull() && angebotsart.alsInt() == 3 ? 2 : 1;
    if (herkunft >= 3 && herkunft <= 5) return 3;
    if (herkunft == 0 || herkunft == 6 || herkunft == 29 || herkunft == 30) return 4;
    if (herkunft >= 22 && herkunft <= 24) return 5;
    return 0;
}

const Wert& sorttext(const Preisposition& p, Preissortierung::Text text)
{
    // Static because a reference to it is returned. Being Null for both rows, it makes them
    // compare equal, and the date decides.
    static const Wert keiner;
    switch (text) {
    case Preissortierung::Text::Rechnungstext: return p.rechnungstext;
    case Preissortierung::Text::Artikel: return p.artikel;
    default: return keiner;
    }
}

} // namespace

bool Preisposition::gedruckt() const
{
    // Inside this member, block is the field, not the function above.
    if (block == 0) return false;
    if (herkunft == 22 || herkunft == 23) return true;
    // A counted row with price 50 and amount 0 still prints; it is dropped only when both are 0.
    return gezählt && (zahl(preis) != 0 || betrag != 0);
}

int textVergleich(const Wert& a, const Wert& b)
{
    // Null against a text gives 0 - 1 = -1, a text against Null gives 1, and two Nulls give 0.
    if (a.istNull() || b.istNull()) return int(!a.istNull()) - int(!b.istNull());
    return platform::db::dialekt::vergleiche(a.alsText(), b.alsText());
}

bool bereichVorher(const Wert& nameA, const Wert& idA, const Wert& nameB, const Wert& idB)
{
    // Has to come before textVergleich, which would put the Null name first; here the named area
    // wins.
    if (nameA.istNull() != nameB.istNull()) return nameB.istNull();
    if (int v = textVergleich(nameA, nameB)) return v < 0;
    const long long ia = idA.istNull() ? -1 : idA.alsGanzzahl();
    const long long ib = idB.istNull() ? -1 : idB.alsGanzzahl();
    return ia < ib;
}

std::vector<Preisposition> preispositionenLesen(std::int32_t auftragNr, Preissortierung sortierung)
{
    std::vector<Preisposition> liste;
    // ArtikelID points into a different table for each kind, so the kind is tested in the ON
    // clauses: in WHERE it would drop the other kinds. At most one of a1, k1 and the offer's a2 or
    // k2 can match, and Nz takes the group from that one, or from the purchase group for kind 22.
    auto rs = lesen::db().öffneRecordset(QStringLiteral(
        "SELECT d.DetaillID, d.HerkunftID, d.Pos, d.Anzahl, d.Artikel, d.Rechnungstext, d.Preis, d.[Rabatt%], "
        "d.Rabatt, d.Kosten, d.Datum, d.bisDatum, d.Tage, d.Steuer, d.BereichID, b.Bereich, z.HerkunftID, "
        "Nz(g.Artikelgruppe, e.Artikelgruppe) "
        "FROM ((((((((Auftragsdetaills AS d LEFT JOIN Bereiche AS b ON b.BereichID = d.BereichID) "
        "LEFT JOIN ArtikelBezeichnungen AS a1 ON (a1.ArtikelBezeichnungID = d.ArtikelID "
        "AND (d.HerkunftID = 1 OR d.HerkunftID = 24))) "
        "LEFT JOIN KombiArtikel AS k1 ON (k1.KombiArtikelID = d.ArtikelID AND d.HerkunftID = 2)) "
        "LEFT JOIN ZugAngebote AS z ON (z.AngebotID = d.ArtikelID AND d.HerkunftID = 7)) "
        "LEFT JOIN ArtikelBezeichnungen AS a2 ON (a2.ArtikelBezeichnungID = z.ArtikelbezeichnungID "
        "AND z.HerkunftID = 1)) "
        "LEFT JOIN KombiArtikel AS k2 ON (k2.KombiArtikelID = z.ArtikelbezeichnungID AND z.HerkunftID = 2)) "
        "LEFT JOIN Artikelgruppen AS g ON g.ArtikelgruppenID = "
        "Nz(a1.ArtikelgruppenID, Nz(k1.ArtikelgruppenID, Nz(a2.ArtikelgruppenID, k2.ArtikelgruppenID)))) "
        "LEFT JOIN Artikel AS v ON (v.ArtikelID = d.ArtikelID AND d.HerkunftID = 22)) "
        "LEFT JOIN ArtikelgruppenEinkauf AS e ON e.ArtikelgruppenID = v.ArtikelgruppenID "
        "WHERE d.AuftragID = ? AND d.gelöscht = False"),
        {auftragNr});
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        Preisposition p;
        // Fields are read by position, so a change to the SELECT list must be carried through
        // these indexes.
        p.detaillID = static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
        // -1 falls into block 0, so a position without a kind is listed but not counted.
        p.herkunft = rs.feld(1).istNull() ? -1 : rs.feld(1).alsInt();
        p.pos = rs.feld(2);
        p.anzahl = rs.feld(3);
        p.artikel = rs.feld(4);
        p.rechnungstext = rs.feld(5);
        p.preis = rs.feld(6);
        p.prozent = rs.feld(7);
        p.rabatt = rs.feld(8);
        p.kosten = rs.feld(9);
        p.datum = rs.feld(10);
        p.bisDatum = rs.feld(11);
        p.tage = rs.feld(12);
        p.steuer = rs.feld(13);
        p.bereichID = rs.feld(14);
        p.bereich = rs.feld(15);
        p.angebotsart = rs.feld(16);
        p.gruppe = rs.feld(17);
        p.block = block(p.herkunft, p.angebotsart);
        // A price of 0 counts, a Null price does not.
        p.gezählt = p.block != 0 && !p.preis.istNull();
        if (p.gezählt)
            p.betrag = core::positionsbetrag(zahl(p.preis), zahl(p.rabatt), zahl(p.anzahl), zahl(p.tage));
        liste.push_back(std::move(p));
    }

    const auto vorher = [&sortierung](const Preisposition& a, const Preisposition& b) {
        if (sortierung.nachBereichen) {
            // Asked in both directions: when neither area comes first they are the same, and the
            // next key decides. Dropping the second test would break the consistent order the sort
            // needs.
            if (bereichVorher(a.bereich, a.bereichID, b.bereich, b.bereichID)) return true;
            if (bereichVorher(b.bereich, b.bereichID, a.bereich, a.bereichID)) return false;
        }
        if (a.block != b.block) return a.block < b.block;
        if (a.block == 1) {
            // Null groups go last here, against the rule of textVergleich, so this test comes
            // first.
            if (a.gruppe.istNull() != b.gruppe.istNull()) return b.gruppe.istNull();
            if (int v = textVergleich(a.gruppe, b.gruppe)) return v < 0;
        }
        if ((a.block == 3 || a.block == 4) && a.herkunft != b.herkunft) return a.herkunft < b.herkunft;
        if (int v = textVergleich(sorttext(a, sortierung.text), sorttext(b, sortierung.text))) return v < 0;
        return zahl(a.datum) < zahl(b.datum);
    };
    // The query has no ORDER BY; rows equal in every key keep the order in which it delivered
    // them.
    std::stable_sort(liste.begin(), liste.end(), vorher);
    return liste;
}

core::Steuersummen steuersummen(const std::vector<Preisposition>& positionen)
{
    core::Steuersummen s;
    for (const Preisposition& p : positionen)
        if (p.gezählt) s.hinzufügen(p.steuercode(), p.betrag);
    return s;
}

double rechnungsendbetrag(std::int32_t auftragNr)
{
    const platform::db::Wert pauschal = lesen::db().einzelwert(
        QStringLiteral("SELECT Gesamtpreis FROM Verleihaufträge WHERE AuftragNr = ?"), {platform::db::Wert(auftragNr)});
    core::Steuersummen summen;
    // A flat price of 0 counts as none. With 500, only 500 is added under code 2, the code
    // steuercode() gives for a missing tax, and the positions are not read.
    if (!pauschal.istNull() && pauschal.alsDouble() != 0)
        summen.hinzufügen(2, pauschal.alsDouble());
    else
        summen = steuersummen(preispositionenLesen(auftragNr, {false, Preissortierung::Text::Rechnungstext}));
    return summen.endbetrag();
}

} // namespace data
