/*
 * Rebuilds the table Bestand in one transaction and answers stock questions, each with one query
 * on the program's shared main connection. The rebuild refreshes two saved queries, recreates the
 * table and fills it from them, stamping each batch of rows with its article kind. The quantity
 * functions then read Bestand for own stock, ZugemBestand for sub-hired stock, Kommissionen for
 * issues and returns, and Bereitgestelltes for staged material. Own stock is therefore as current
 * as the last rebuild, while the other figures come straight from their tables. Two of the
 * functions also depend on the order currently open, which they ask for at each call.
 */
#include "data/bestand.h"

#include "data/lesen.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/uebergehen.h"
#include "core/zustand.h"
#include "schema/abfragen.h"

namespace data {

using platform::db::DbFehler;
using platform::db::FeldDef;
using platform::db::Feldtyp;
using platform::db::Wert;
namespace fn = platform::db::fehlernummer;

namespace {

// Runs one step of the rebuild; a missing table or a query without its
// parameters passes silently and the next step runs. Any other failure goes on
// to the caller, which takes the whole rebuild back.
template <class Schritt>
void schritt(Schritt&& s)
{
    // The guard covers the whole step: if its first call raises one of these two errors, the rest
    // of that lambda is skipped too. Statements that must not be skipped together therefore need
    // separate steps.
    platform::dialogs::übergehen(s, {fn::ElementFehlt, fn::ZuWenigeParameter});
}

} // namespace

std::optional<DbFehler> BestandstabelleNeuAufbauen()
{
    auto& db = core::zustand().Datenbank;
    try {
        // Waits for the write lock as long as the busy timeout allows. Inside
        // the caller's transaction this is one level of it.
        platform::db::Transaktion t(db);
        // Both queries read the branch this workstation runs for now: a
        // branch chosen in the settings counts from the next rebuild on, not
        // from the next start. Without a branch the counts stay those of the
        // branch the shared queries name.
        const int standort = schema::bestandsstandort();
        schritt([&] {
            const QString sql = schema::bestand1Sql(standort);
            // The definition is written only when its text differs, so a rebuild for an unchanged
            // branch leaves the saved query alone.
            if (db.abfrageSql(QStringLiteral("Bestand1")) != sql) db.abfrageSetzen(QStringLiteral("Bestand1"), sql);
        });
        schritt([&] {
            const QString sql = schema::bestand2Sql(standort);
            if (db.abfrageSql(QStringLiteral("Bestand2")) != sql) db.abfrageSetzen(QStringLiteral("Bestand2"), sql);
        });
        // Dropping comes before creating, so no old row survives into the new counts. Where no
        // table exists yet, the missing-element error is passed over and the next step creates it.
        schritt([&] { db.tabelleLöschen(QStringLiteral("Bestand")); });
        schritt([&] {
            db.tabelleAnlegen({QStringLiteral("Bestand"),
                               {FeldDef::von(QStringLiteral("ArtikelID"), Feldtyp::Long),
                                FeldDef::von(QStringLiteral("HerkunftID"), Feldtyp::Integer),
                                FeldDef::von(QStringLiteral("Anzahl"), Feldtyp::Integer)},
                               {QStringLiteral("ArtikelID")}});
        });
        // HerkunftID is left out here and stays null, which is how the next step recognises these
        // rows.
        schritt([&] {
            db.ausführen(
                QStringLiteral("INSERT INTO Bestand (ArtikelID, Anzahl) SELECT ArtikelID, Anzahl FROM Bestand1"));
        });
        // Must run before the Bestand2 rows go in: with both batches inserted first, this update
        // would stamp kit rows as kind 1 and leave none for kind 2.
        schritt([&] { db.ausführen(QStringLiteral("UPDATE Bestand SET HerkunftID = 1 WHERE isnull(HerkunftID)")); });
        schritt([&] {
            db.ausführen(
                QStringLiteral("INSERT INTO Bestand (ArtikelID, Anzahl) SELECT ArtikelID, Anzahl FROM Bestand2"));
        });
        // Only the second batch is still null here. With 3 rental and 2 kit rows, the first update
        // stamped 3 and this one stamps 2.
        schritt([&] { db.ausführen(QStringLiteral("UPDATE Bestand SET HerkunftID = 2 WHERE isnull(HerkunftID)")); });
        t.bestätigen();
    } catch (const DbFehler& f) {
        // Nothing of the rebuild is stored: Bestand keeps the counts it had.
        return f;
    }
    return std::nullopt;
}

void BestandstabellenfehlerZeigen(const DbFehler& f)
{
    platform::dialogs::meldung(core::zahltext(f.nummer()) + QStringLiteral("\nBestandstabelle"));
}

bool BestandstabelleAufbauen()
{
    const auto fehler = BestandstabelleNeuAufbauen();
    if (fehler) BestandstabellenfehlerZeigen(*fehler);
    return !fehler;
}

namespace {

// Uses the shared connection, so a call inside an open transaction on it also sees that
// transaction's own changes.
Wert wert(const QString& sql, const QList<Wert>& parameter)
{
    return core::zustand().Datenbank.einzelwert(sql, parameter);
}

// Issued less returned over the issue rows the condition selects (a row
// without a returned quantity has returned nothing).
std::int16_t außerHaus(const QString& bedingung, const QList<Wert>& parameter)
{
    auto rs = core::zustand().Datenbank.öffneRecordset(
        QStringLiteral("SELECT Sum(Anzahl), Sum(Anzahlzurück) FROM Kommissionen WHERE ") + bedingung, parameter);
    // The sums are subtracted, not the rows: Sum skips nulls, so 10 issued with no return entry
    // and 5 issued with 3 returned give 15 - 3 = 12. Only the difference has to fit 16 bits.
    return lesen::menge(rs.feld(0).alsDouble() - rs.feld(1).alsDouble());
}

} // namespace

std::int16_t GetBestandsmenge(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t bestandID)
{
    if (bestandID == 0)
        return lesen::menge(
            wert(QStringLiteral("SELECT Anzahl FROM Bestand WHERE ArtikelID = ? AND HerkunftID = ?"),
                 {Wert(artikelID), Wert(herkunftID)}));
    return lesen::menge(wert(QStringLiteral("SELECT Anzahl FROM ZugemBestand WHERE ID = ?"), {Wert(bestandID)}));
}

std::int16_t GetBestandJeLieferant(std::int32_t artikelID, std::int16_t& herkunftID, std::int32_t lieferantID)
{
    // Bestand is stamped with kinds 1 and 2 only, so a lookup with 24 would find nothing. A caller
    // that still needs the 24 afterwards must keep its own copy.
    if (herkunftID == 24) herkunftID = 1;
    if (lieferantID == 0) return GetBestandsmenge(artikelID, herkunftID, 0);
    // One supplier can have several receipts of an article, hence the sum: receipts of 4 and 6
    // give 10.
    return lesen::menge(wert(QStringLiteral("SELECT Sum(Anzahl) FROM ZugemBestand WHERE ArtikelID = ? "
                                            "AND HerkunftID = ? AND LieferantID = ? AND gelöscht = False"),
                             {Wert(artikelID), Wert(herkunftID), Wert(lieferantID)}));
}

std::int16_t GetMengeAußerHaus(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID)
{
    // Supplier 0 is an ordinary value to match here, not a switch to another table, and kind 24 is
    // not mapped to 1.
    return außerHaus(QStringLiteral("ArtikelID = ? AND HerkunftID = ? AND LieferantID = ?"),
                     {Wert(artikelID), Wert(herkunftID), Wert(lieferantID)});
}

std::int16_t GetMengeInAnderenAufträgen(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID)
{
    // With 12 pieces out in all and 5 of them on the current order, this gives 7.
    return außerHaus(QStringLiteral("ArtikelID = ? AND HerkunftID = ? AND LieferantID = ? AND AuftragID <> ?"),
                     {Wert(artikelID), Wert(herkunftID), Wert(lieferantID), Wert(lesen::aktuelleAuftragNr())});
}

std::int16_t GetAusgegebeneMenge(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID)
{
    // Returns are not subtracted: 10 issued and 4 returned still give 10.
    return lesen::menge(wert(QStringLiteral("SELECT Sum(Anzahl) FROM Kommissionen WHERE ArtikelID = ? "
                                            "AND HerkunftID = ? AND LieferantID = ? AND AuftragID = ?"),
                             {Wert(artikelID), Wert(herkunftID), Wert(lieferantID), Wert(lesen::aktuelleAuftragNr())}));
}

std::int16_t GetZurückgegebeneMenge(std::int32_t auftragID, std::int32_t artikelID, std::int32_t herkunftID, std::int32_t lieferantID, std::int32_t containerID)
{
    // A container id of 0 is no wildcard; it matches only rows stored with 0.
    return lesen::menge(wert(QStringLiteral("SELECT Sum(Anzahlzurück) FROM Kommissionen WHERE AuftragID = ? "
                                            "AND ArtikelID = ? AND HerkunftID = ? AND LieferantID = ? "
                                            "AND ContainerID = ?"),
                             {Wert(auftragID), Wert(artikelID), Wert(herkunftID), Wert(lieferantID), Wert(containerID)}));
}

std::int32_t GetEinzelteilbestand(std::int32_t artikelID)
{
    return static_cast<std::int32_t>(
        wert(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE ArtikelbezeichnungID = ? AND gelöscht = False"),
             {Wert(artikelID)})
            .alsGanzzahl());
}

std::int16_t GetBereitgestelltePositionsmenge(std::int32_t auftragNr, std::int32_t artikelID, std::int16_t herkunftID, std::int32_t detaillID)
{
    return lesen::menge(wert(QStringLiteral("SELECT Sum(Anzahl) FROM Bereitgestelltes WHERE AuftragNr = ? "
                                            "AND ArtikelID = ? AND HerkunftID = ? AND DetaillID = ? "
                                            "AND gelöscht = False"),
                             {Wert(auftragNr), Wert(artikelID), Wert(herkunftID), Wert(detaillID)}));
}

std::int32_t GetBereitgestellteMenge(std::int32_t artikelID, std::int16_t herkunftID)
{
    // Summed over all orders and kept in 32 bits, so it does not pass through the 16-bit
    // conversion used for a single position.
    return static_cast<std::int32_t>(wert(QStringLiteral("SELECT Sum(Anzahl) FROM Bereitgestelltes WHERE ArtikelID = ? "
                                                 "AND HerkunftID = ? AND gelöscht = False"),
                                  {Wert(artikelID), Wert(herkunftID)})
                                 .alsGanzzahl());
}

} // namespace data
