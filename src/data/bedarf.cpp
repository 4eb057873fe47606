/*
 * Answers questions about the load list (Ladeliste): the peak demand for an article over a span of
 * days, whether a position may still be reduced or edited once pieces were issued, an order's
 * total weight and volume, and a position's content as text. The demand functions turn their date
 * texts into a half-open window and share one sweep over the bookings. The issue checks read the
 * Ausgegeben flag first and go to the issue rows (Kommissionen) only when it is set.
 */
#include "data/bedarf.h"

#include "data/artikel.h"
#include "data/lesen.h"
#include "platform/dialogs/dialoge.h"
#include "core/zustand.h"

#include <algorithm>
#include <map>

namespace data {

using platform::db::Wert;
namespace dialogs = platform::dialogs;

namespace {

using lesen::db;

QDate datum(const QString& text)
{
    const auto d = lesen::datumAusText(text);
    // typFehler has to leave by exception, since the next line reads d without a further test.
    if (!d) lesen::typFehler(text);
    return *d;
}

// The highest demand of the article at any moment from `von` up to `bis`.
std::int16_t spitze(const QDate& von, const QDate& bis, std::int32_t artikelID, std::int16_t herkunftID)
{
    // The window includes anfang and excludes ende. A row that ends exactly at anfang or starts
    // exactly at ende does not overlap it, hence the strict comparisons in the query.
    const double anfang = platform::db::tageszahl(von);
    const double ende = platform::db::tageszahl(bis);
    auto rs = db().öffneRecordset(QStringLiteral("SELECT vonDatum, bisDatum, Anzahl FROM Ladeliste "
                                                 "WHERE ArtikelID = ? AND HerkunftID = ? AND abgesagt = False "
                                                 "AND vonDatum < ? AND bisDatum > ?"),
                                  {Wert(artikelID), Wert(herkunftID), Wert(ende), Wert(anfang)});
    double bedarf = 0;
    // Changes at the same moment add up in one entry, so pieces that come back just as others go
    // out are not counted twice. With a window from 10 to 13, 3 pieces from 8 to 11 and 2 pieces
    // from 11 to 12, the start is 3, the change at 11 is -1 and at 12 it is -2: the peak is 3, not
    // 5.
    std::map<double, double> änderungen;  // moment -> change of demand
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        const double v = rs.feld(0).alsDouble();
        const double b = rs.feld(1).alsDouble();
        const double anzahl = rs.feld(2).alsDouble();
        // A row already running at the start belongs to the opening demand; a later one joins at
        // its own moment.
        if (v <= anfang) bedarf += anzahl;
        else änderungen[v] += anzahl;
        // An end at or after ende needs no entry, as nothing behind the window is looked at.
        if (b < ende) änderungen[b] -= anzahl;
    }
    // The opening demand counts as a candidate too, because the peak may lie before the first
    // change.
    double höchste = bedarf;
    // The running sum relies on the map giving the moments in ascending order.
    for (const auto& [zeitpunkt, änderung] : änderungen) {
        bedarf += änderung;
        höchste = std::max(höchste, bedarf);
    }
    return lesen::menge(höchste);
}

// Sums quantity times the value that `wert` gives for one piece, so 4 pieces of 2.5 add 10. Kinds
// that the dimension look-ups do not serve are left out beforehand, because such a call would end
// the whole sum with a DbFehler.
double jeArtikel(std::int32_t auftragID, double (*wert)(std::int32_t&, std::int16_t&))
{
    auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, Sum(Anzahl) FROM Ladeliste "
                                                 "WHERE AuftragID = ? GROUP BY ArtikelID, HerkunftID"),
                                  {Wert(auftragID)});
    double summe = 0;
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        // Local copies, because `wert` overwrites id and kind when it resolves an offer.
        std::int32_t id = static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
        std::int16_t herkunft = static_cast<std::int16_t>(rs.feld(1).alsInt());
        const double anzahl = rs.feld(2).alsDouble();
        if (herkunft == 7) {
            auto angebot = db().öffneRecordset(
                QStringLiteral("SELECT HerkunftID FROM ZugAngebote WHERE AngebotID = ?"), {Wert(id)});
            if (angebot.eof()) continue;  // an unknown offer has no value
            // An offer for a system would resolve to kind 3, which has no dimensions to look up.
            if (angebot.feld(0).alsInt() == 3) continue;
        } else if (herkunft != 1 && herkunft != 24 && herkunft != 2 && herkunft != 22) {
            continue;
        }
        summe += anzahl * wert(id, herkunft);
    }
    return summe;
}

} // namespace

// The last day counts in full: from the 1st to the 3rd the window runs up to the start of the 4th.
// Only the first ten characters of `von` are read, and a `bis` before `von` is raised to it, so at
// least one day is examined.
std::int16_t GetSpitzenbedarf(const QString& von, const QString& bis, std::int32_t artikelID, std::int16_t herkunftID)
{
    const QDate anfang = datum(von.left(10));
    const QDate ende = std::max(datum(bis), anfang);
    return spitze(anfang, ende.addDays(1), artikelID, herkunftID);
}

// Gives the peak within the day, not the sum of its rows: two bookings that follow each other on
// that day count as the larger one.
std::int16_t GetBedarfAmTag(const QString& tag, std::int32_t artikelID, std::int16_t herkunftID)
{
    const QDate d = datum(tag);
    return spitze(d, d.addDays(1), artikelID, herkunftID);
}

// Takes the current order's number; the caller's id and kind may be changed just as in the
// overload with an order number.
bool istReduzierungUnzulässig(std::int32_t& artikelID, std::int16_t& herkunftID, std::int16_t neueMenge)
{
    return istReduzierungUnzulässig(artikelID, herkunftID, neueMenge, lesen::aktuelleAuftragNr());
}

// Gives the refusal text, or no value when the reduction is allowed. It shows nothing itself, so
// it also suits a caller that reports in its own way. If the position has been issued and is an
// offer (kind 7), the caller's variables afterwards hold the offered article's id and kind.
std::optional<QString> reduzierungUnzulässig(std::int32_t& artikelID, std::int16_t& herkunftID, std::int16_t neueMenge,
                                             std::int32_t auftragNr)
{
    // Must run before the offer is resolved, since the load list holds the position under the
    // offer's id and kind 7.
    if (!lesen::ersterWert(QStringLiteral("SELECT DetaillID FROM Ladeliste WHERE AuftragID = ? AND ArtikelID = ? "
                                          "AND HerkunftID = ? AND Ausgegeben = True"),
                           {Wert(auftragNr), Wert(artikelID), Wert(herkunftID)}))
        return std::nullopt;

    // Issue rows are matched by the article's own id and kind plus the supplier; 0 stands for a
    // position that is no sub-hire offer.
    std::int32_t lieferant = 0;
    if (herkunftID == 7) {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT HerkunftID, AdressenID, ArtikelbezeichnungID FROM ZugAngebote WHERE AngebotID = ?"),
            {Wert(artikelID)});
        if (rs.eof()) {
            // For an unknown offer the caller's kind becomes 0 while the id stays as passed.
            herkunftID = 0;
            lesen::keinDatensatz();
        }
        herkunftID = static_cast<std::int16_t>(lesen::ganzzahl(rs.feld(0)));
        lieferant = lesen::ganzzahl(rs.feld(1));
        artikelID = lesen::ganzzahl(rs.feld(2));
    }

    // Sums what went out over all matching issue rows; returned pieces are not deducted.
    const std::int16_t ausgegeben = lesen::menge(
        db().einzelwert(QStringLiteral("SELECT Sum(Anzahl) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? "
                                       "AND HerkunftID = ? AND LieferantID = ?"),
                        {Wert(auftragNr), Wert(artikelID), Wert(herkunftID), Wert(lieferant)}));
    // Going down to exactly the issued quantity is allowed: with 5 issued, 5 passes and 3 is
    // refused.
    if (ausgegeben <= neueMenge) return std::nullopt;
    return QStringLiteral("Von dem Artikel sind bereits ") + core::zahltext(ausgegeben) +
           QStringLiteral(" Stück ausgegeben!\rDie Reduzierung der Anzahl unter die ausgegebene "
                          "Menge ist nicht zulässig!");
}

// True means refused, and the user has then already seen the message.
bool istReduzierungUnzulässig(std::int32_t& artikelID, std::int16_t& herkunftID, std::int16_t neueMenge,
                              std::int32_t auftragNr)
{
    const std::optional<QString> meldung = reduzierungUnzulässig(artikelID, herkunftID, neueMenge, auftragNr);
    if (!meldung) return false;
    dialogs::meldung(*meldung, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, QStringLiteral("Der Eingabewächter"));
    return true;
}

// The opposite sense of the reduction check: true means the position may be edited. Kinds other
// than 1, 2, 3 and 7 pass without a look at the flag, and a refusal is shown here.
bool istPositionBearbeitbar(std::int16_t herkunftID, std::int32_t detaillID)
{
    if (herkunftID != 1 && herkunftID != 2 && herkunftID != 3 && herkunftID != 7) return true;
    if (!lesen::ersterWert(QStringLiteral("SELECT DetaillID FROM Ladeliste WHERE DetaillID = ? AND Ausgegeben = True"),
                           {Wert(detaillID)}))
        return true;
    dialogs::meldung(QStringLiteral("Die Bearbeitung dieser Position ist unzulässig.\rEs wurden bereits Artikel "
                                    "ausgegeben!"),
                     dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, QStringLiteral("Der Eingabewächter"));
    return false;
}

double GetAuftragsgewicht(std::int32_t auftragID) { return jeArtikel(auftragID, GetArtikelGewicht); }

double GetAuftragsvolumen(std::int32_t auftragID) { return jeArtikel(auftragID, GetArtikelVolumen); }

// Lists quantity and designation, separated by commas, as in "4 A, 2 B". Only kinds 1 and 2
// appear; a position of another kind gives "". Each kind has its own branch because its group
// comes from a different article table, and the closing ORDER BY 4 sorts the joined result by
// group name.
QString GetLadelistenInhalt(std::int32_t detaillID)
{
    auto rs = db().öffneRecordset(
        QStringLiteral(
            "SELECT Sum(Ladeliste.Anzahl) AS Menge, Ladeliste.ArtikelID, Ladeliste.HerkunftID, "
            "Artikelgruppen.Artikelgruppe FROM (Ladeliste INNER JOIN ArtikelBezeichnungen "
            "ON Ladeliste.ArtikelID = ArtikelBezeichnungen.ArtikelBezeichnungID) INNER JOIN Artikelgruppen "
            "ON ArtikelBezeichnungen.ArtikelgruppenID = Artikelgruppen.ArtikelgruppenID "
            "WHERE Ladeliste.DetaillID = ? AND Ladeliste.HerkunftID = 1 "
            "GROUP BY Ladeliste.ArtikelID, Ladeliste.HerkunftID, Artikelgruppen.Artikelgruppe "
            "UNION ALL "
            "SELECT Sum(Ladeliste.Anzahl) AS Menge, Ladeliste.ArtikelID, Ladeliste.HerkunftID, "
            "Artikelgruppen.Artikelgruppe FROM (Ladeliste INNER JOIN KombiArtikel "
            "ON Ladeliste.ArtikelID = KombiArtikel.KombiArtikelID) INNER JOIN Artikelgruppen "
            "ON KombiArtikel.ArtikelgruppenID = Artikelgruppen.ArtikelgruppenID "
            "WHERE Ladeliste.DetaillID = ? AND Ladeliste.HerkunftID = 2 "
            "GROUP BY Ladeliste.ArtikelID, Ladeliste.HerkunftID, Artikelgruppen.Artikelgruppe "
            "ORDER BY 4"),
        {Wert(detaillID), Wert(detaillID)});
    QString text;
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        std::int32_t id = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
        std::int16_t herkunft = static_cast<std::int16_t>(rs.feld(2).alsInt());
        text += core::zahltext(lesen::zahl(rs.feld(0))) + QLatin1Char(' ') + GetArtikelbezeichnung(id, herkunft) +
                QStringLiteral(", ");
    }
    // Drops the last separator; on an empty text chop does nothing.
    text.chop(2);
    return text;
}

} // namespace data
