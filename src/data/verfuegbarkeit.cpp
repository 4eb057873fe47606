/*
 * Checks whether the own stock covers the current order's articles at every moment of their
 * periods, and lists the shortages. VerfügbarkeitPrüfen copies the order's dispatch rows into one
 * scratch table, writes the overlapping rows of all orders into a second as quantities starting
 * and ending, and then adds up Momentbedarfsabfrage moment by moment against the stock. The
 * finding is kept for the whole program. FehlbestandslisteFüllen relies on that finding and on the
 * scratch tables as the last check left them, so the check has to run first.
 */
#include "data/verfuegbarkeit.h"

#include "data/artikel.h"
#include "data/lesen.h"
#include "platform/controls/gitter.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/uebergehen.h"
#include "platform/controls/sanduhr.h"
#include "core/zustand.h"

#include <QApplication>
#include <QCoreApplication>
#include <map>
#include <tuple>

namespace data {

using platform::db::DbFehler;
using platform::db::Wert;
namespace fn = platform::db::fehlernummer;

namespace {

// One set of callbacks for the whole program, replaced by setzeAuftragsfenster. Each may be empty
// and is tested before it is called.
Auftragsfenster& fenster()
{
    static Auftragsfenster f;
    return f;
}

QString& befund()
{
    static QString b;
    return b;
}

using lesen::db;

void befundSetzen(const QString& text)
{
    befund() = text;
    if (fenster().befundZeigen) fenster().befundZeigen(text);
}

// Runs one step of the check: a failure is shown (a scratch table that is not
// there passes silently) and the check goes on.
template <class Schritt>
void schritt(Schritt&& s)
{
    platform::dialogs::übergehenMitMeldung(
        s,
        [](const DbFehler& f) {
            platform::dialogs::meldung(core::zahltext(f.nummer()) + QLatin1Char('\r') + f.text());
        },
        {fn::TabelleNichtVorhanden});
}

// The scratch tables as temporary tables of this connection (a connection
// opened anew has none yet).
void hilfstabellenAnlegen()
{
    using platform::db::FeldDef;
    using T = platform::db::Feldtyp;
    db().temporäreTabelleAnlegen(
        {QStringLiteral("AuftragsArtikel"),
         {FeldDef::von(QStringLiteral("Bedarf"), T::Double), FeldDef::von(QStringLiteral("AuftragID"), T::Long),
          FeldDef::von(QStringLiteral("HerkunftID"), T::Integer), FeldDef::von(QStringLiteral("ArtikelID"), T::Long),
          FeldDef::von(QStringLiteral("vonDatum"), T::DatumZeit), FeldDef::von(QStringLiteral("bisDatum"), T::DatumZeit)},
         {QStringLiteral("ArtikelID")}});
    db().temporäreTabelleAnlegen(
        {QStringLiteral("Überschneidung"),
         {FeldDef::von(QStringLiteral("Bedarf"), T::Double), FeldDef::von(QStringLiteral("Datum"), T::DatumZeit),
          FeldDef::von(QStringLiteral("ArtikelID"), T::Long), FeldDef::von(QStringLiteral("HerkunftID"), T::Integer)},
         {}});
}

bool zeitraumGültig(std::int32_t auftragNr)
{
    // The window's own answer takes precedence over the stored order; without that callback, the
    // order must exist and have both dates.
    if (fenster().zeitraumGültig) return fenster().zeitraumGültig();
    auto rs = db().öffneRecordset(QStringLiteral("SELECT Datum, bisDatum FROM Verleihaufträge WHERE AuftragNr = ?"),
                                  {Wert(auftragNr)});
    return !rs.eof() && !rs.feld(0).istNull() && !rs.feld(1).istNull();
}

// The dispatch rows of every order, not cancelled, of an article and kind of
// the order under check whose period overlaps one of the periods of that
// article in the order (bounds included). The rows are looked up through the
// span of the article's periods, so each row comes once however many periods
// it overlaps.
const QString überschneidend = QStringLiteral(
    "SELECT L.ArtikelID, L.HerkunftID, L.vonDatum, L.bisDatum, L.Anzahl "
    "FROM (SELECT ArtikelID, HerkunftID, Min(vonDatum) AS von, Max(bisDatum) AS bis FROM AuftragsArtikel "
    "GROUP BY ArtikelID, HerkunftID) AS H INNER JOIN Ladeliste AS L "
    "ON (L.ArtikelID = H.ArtikelID AND L.HerkunftID = H.HerkunftID) "
    "WHERE L.abgesagt = False AND L.vonDatum <= H.bis AND L.bisDatum >= H.von "
    "AND EXISTS (SELECT * FROM AuftragsArtikel AS A WHERE A.ArtikelID = L.ArtikelID "
    "AND A.HerkunftID = L.HerkunftID AND L.vonDatum <= A.bisDatum AND L.bisDatum >= A.vonDatum)");

// Überschneidung from the overlapping rows: per article, kind and moment one
// row with the quantity that starts then and one with the quantity that ends
// then (negative). The rows are read once for both.
void überschneidungenSchreiben()
{
    using Moment = std::tuple<std::int32_t, int, double>;
    // The key is article, kind and moment, so rows sharing all three are added up: quantities 3
    // and 2 starting together give one entry of 5. Starts and ends stay in separate maps, so a
    // moment that has both yields two rows.
    std::map<Moment, double> anfänge, enden;
    {
        auto rs = db().öffneRecordset(überschneidend);
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const auto artikel = static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
            const int art = rs.feld(1).alsInt();
            const double anzahl = rs.feld(4).alsDouble();
            anfänge[{artikel, art, rs.feld(2).alsDouble()}] += anzahl;
            enden[{artikel, art, rs.feld(3).alsDouble()}] -= anzahl;
        }
    }
    const QString einfügen =
        QStringLiteral("INSERT INTO Überschneidung (ArtikelID, HerkunftID, Datum, Bedarf) VALUES (?, ?, ?, ?)");
    for (const auto* änderungen : {&anfänge, &enden})
        for (const auto& [moment, bedarf] : *änderungen)
            db().ausführen(einfügen, {Wert(std::get<0>(moment)), Wert(std::get<1>(moment)),
                                      Wert(std::get<2>(moment)), Wert(bedarf)});
}

using Schlüssel = std::pair<std::int32_t, int>;

// The own stock of the articles of the order under check.
std::map<Schlüssel, std::int16_t> bestände()
{
    // Only articles of the order under check are read, so AuftragsArtikel must be filled before
    // this runs. Should a key come twice, emplace keeps the first quantity.
    std::map<Schlüssel, std::int16_t> b;
    auto rs = db().öffneRecordset(QStringLiteral(
        "SELECT ArtikelID, HerkunftID, Anzahl FROM Bestand WHERE ArtikelID IN (SELECT ArtikelID FROM AuftragsArtikel)"));
    for (; !rs.eof(); rs.nächsterDatensatz())
        b.emplace(Schlüssel(static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()), rs.feld(1).alsInt()),
                  lesen::menge(rs.feld(2)));
    return b;
}

// An article without a stock row counts as 0, so any positive demand for it is a shortage.
std::int16_t bestand(const std::map<Schlüssel, std::int16_t>& b, std::int32_t artikel, int art)
{
    const auto it = b.find(Schlüssel(artikel, art));
    return it == b.end() ? std::int16_t(0) : it->second;
}

} // namespace

void setzeAuftragsfenster(Auftragsfenster f) { fenster() = std::move(f); }

QString letzterBefund() { return befund(); }

QString VerfügbarkeitPrüfen()
{
    // Cleared first, so that the early returns below hand back an empty finding instead of the one
    // from the previous check.
    befundSetzen(QString());

    std::int32_t auftragNr = 0;
    bool gültig = false;
    schritt([&] {
        auftragNr = lesen::aktuelleAuftragNr();
        gültig = zeitraumGültig(auftragNr);
    });
    if (!gültig) return befund();

    // Without this workstation's own scratch tables the check would write into
    // the shared ones: it ends there.
    bool eigeneTabellen = false;
    schritt([&] {
        hilfstabellenAnlegen();
        // Reached only when both tables were created; a failure in either leaves the flag false
        // and ends the check.
        eigeneTabellen = true;
    });
    if (!eigeneTabellen) return befund();
    // The temporary tables live as long as the connection, so rows from an earlier check have to
    // go before the new ones are written.
    schritt([&] { db().ausführen(QStringLiteral("DELETE FROM AuftragsArtikel")); });
    schritt([&] {
        // Dispatch rows with the same article, kind and period are merged into one with their
        // summed quantity. Kinds from 3 upwards are left out here, and the list below skips them
        // as well.
        db().ausführen(QStringLiteral("INSERT INTO AuftragsArtikel (Bedarf, AuftragID, HerkunftID, ArtikelID, "
                                      "vonDatum, bisDatum) SELECT Sum(Anzahl), AuftragID, HerkunftID, ArtikelID, "
                                      "vonDatum, bisDatum FROM Ladeliste WHERE AuftragID = ? AND HerkunftID < 3 "
                                      "GROUP BY AuftragID, HerkunftID, ArtikelID, vonDatum, bisDatum "
                                      "ORDER BY HerkunftID, ArtikelID"),
                       {Wert(auftragNr)});
    });
    schritt([&] { db().ausführen(QStringLiteral("DELETE FROM Überschneidung")); });
    schritt([&] { überschneidungenSchreiben(); });

    std::map<Schlüssel, std::int16_t> stand;
    schritt([&] { stand = bestände(); });

    bool fehlt = false;
    schritt([&] {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Momentbedarfsabfrage"));
        const int spalten = rs.feldAnzahl();
        for (; !rs.eof() && !fehlt; rs.nächsterDatensatz()) {
            const std::int16_t vorrat = bestand(stand, static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()), rs.feld(1).alsInt());
            double bedarf = 0;
            // A negative stock is a shortage by itself, whatever the demand.
            fehlt = vorrat < 0;
            for (int i = 2; i < spalten && !fehlt; ++i) {
                const Wert zelle = rs.feld(i);
                if (zelle.istNull()) continue;
                // Columns hold changes, not totals, so the demand is a running sum: with a stock
                // of 5, changes of 3, -3 and 4 peak at 4 and pass, while 3 and 4 reach 7 and fail.
                bedarf += zelle.alsDouble();
                fehlt = bedarf > vorrat;
            }
            // Lets the windows repaint during a long check, but holds back clicks and keys so the
            // user cannot start something else in the middle of it.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    });
    befundSetzen(fehlt ? Fehlbestand : BestandOK);
    return befund();
}

// Unlike the check, this reports nothing itself: a database failure goes to the caller.
void FehlbestandslisteFüllen(platform::controls::Gitter& gitter)
{
    hilfstabellenAnlegen();  // a connection opened anew reads no rows
    // Opened before the grid is emptied, so a failing query leaves the rows shown so far. The
    // first two grid rows are kept in any case.
    auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Momentbedarfsabfrage"));
    while (gitter.zeilen() > 2) gitter.zeileEntfernen(gitter.zeilen() - 1);
    // After a check without shortage the list just stays empty.
    if (befund() == BestandOK) return;

    const platform::controls::Sanduhr sanduhr;

    const std::map<Schlüssel, std::int16_t> stand = bestände();
    const int spalten = rs.feldAnzahl();
    QList<double> zeitpunkte;
    // From the third column on, the column's name is the moment itself, written as a date number.
    for (int i = 2; i < spalten; ++i) zeitpunkte << rs.feldName(i).toDouble();

    for (; !rs.eof(); rs.nächsterDatensatz()) {
        std::int32_t artikel = static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
        std::int16_t art = static_cast<std::int16_t>(rs.feld(1).alsInt());
        if (art >= 3) continue;
        const std::int16_t vorrat = bestand(stand, artikel, art);
        double bedarf = 0;
        double fehlmenge = 0;
        double anfang = 0;
        bool offen = false;
        for (int i = 2; i < spalten; ++i) {
            const Wert zelle = rs.feld(i);
            if (zelle.istNull()) continue;
            bedarf += zelle.alsDouble();
            const double zeitpunkt = zeitpunkte[i - 2];
            // A balance holds from one change to the next, so a shortage is listed only when the
            // following change gives its end. With a stock of 5, a change of 8 at moment 10 and -8
            // at moment 12, the first sets a shortage of 3 and the second writes the line "3, from
            // 10 to 12". If the shortage continues with another quantity, the next stretch gets
            // its own line.
            if (offen && fehlmenge > 0) {
                std::int32_t id = artikel;
                std::int16_t herkunft = art;
                const QString bezeichnung = GetArtikelbezeichnung(id, herkunft);
                gitter.zeileHinzufügen(
                    core::zahltext(fehlmenge) + QLatin1Char('\t') + bezeichnung + QLatin1Char('\t') +
                    core::zahltext(artikel) + QLatin1Char('\t') + core::zahltext(art) + QLatin1Char('\t') +
                    platform::db::datumZeitAus(anfang).toString(QStringLiteral("dd.MM.yyyy hh:mm")) +
                    QLatin1Char('\t') +
                    platform::db::datumZeitAus(zeitpunkt).toString(QStringLiteral("dd.MM.yy hh:mm")));
            }
            // Updated only after the line is written, because the line needs the previous quantity
            // and start. A surplus gives a negative value, which the test above passes over.
            fehlmenge = bedarf - vorrat;
            anfang = zeitpunkt;
            offen = true;
        }
    }
}

} // namespace data
