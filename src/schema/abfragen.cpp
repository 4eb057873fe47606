#include "schema/abfragen.h"

#include "schema/erzeugen.h"
#include "core/zustand.h"

#include <QRegularExpression>

namespace schema {

using platform::db::DbFehler;

namespace {

// The window's numbers are compared as numbers ("+ 0"): a function's result
// may be text for the dialect, which would compare it under the text
// collation and so pass over the index of the id column.
QString auftragsbedarfSql()
{
    return QStringLiteral(
        "SELECT Sum(Ladeliste.Anzahl) AS Bedarf, Ladeliste.AuftragID, Ladeliste.HerkunftID, "
        "Ladeliste.ArtikelID, Ladeliste.vonDatum, Ladeliste.bisDatum FROM Ladeliste "
        "WHERE Ladeliste.AuftragID = AktuelleAuftragNr() + 0 "
        "GROUP BY Ladeliste.AuftragID, Ladeliste.HerkunftID, Ladeliste.ArtikelID, "
        "Ladeliste.vonDatum, Ladeliste.bisDatum "
        "ORDER BY Ladeliste.HerkunftID, Ladeliste.ArtikelID;");
}

QString gesamtbedarfSql()
{
    return QStringLiteral(
        "SELECT Sum(Ladeliste.Anzahl) AS Bedarf, Ladeliste.HerkunftID, Ladeliste.ArtikelID, "
        "Ladeliste.vonDatum, Ladeliste.bisDatum "
        "FROM Verleihaufträge INNER JOIN Ladeliste ON Verleihaufträge.AuftragNr = Ladeliste.AuftragID "
        "WHERE Verleihaufträge.Gesamtauftrag = AktuelleGesamtNr() + 0 "
        "GROUP BY Ladeliste.HerkunftID, Ladeliste.ArtikelID, Ladeliste.vonDatum, Ladeliste.bisDatum "
        "ORDER BY Ladeliste.HerkunftID, Ladeliste.ArtikelID;");
}

QString momentbedarfSql()
{
    return QStringLiteral(
        "TRANSFORM Sum(Überschneidung.Bedarf) AS Momentbedarf "
        "SELECT Überschneidung.ArtikelID, Überschneidung.HerkunftID FROM Überschneidung "
        "GROUP BY Überschneidung.ArtikelID, Überschneidung.HerkunftID "
        "PIVOT Überschneidung.Datum;");
}

} // namespace

QString bestand1Sql(int standortId)
{
    return QStringLiteral("SELECT ArtikelbezeichnungID AS ArtikelID, count(ArtikelbezeichnungID) AS Anzahl "
                          "From Einzelteile Where Einsetzbar = True And gelöscht = False "
                          "AND (KombiID = 0 OR isnull(KombiID)) AND Niederlassung = ")
        + core::zahltext(standortId) + QStringLiteral(" GROUP BY ArtikelbezeichnungID;");
}

QString bestand2Sql(int standortId)
{
    return QStringLiteral("SELECT KombiArtikelID AS ArtikelID, count(KombiArtikelID) AS Anzahl "
                          "From Kombinationen Where Einsetzbar = True And gelöscht = False AND Niederlassung = ")
        + core::zahltext(standortId) + QStringLiteral(" GROUP BY KombiArtikelID;");
}

namespace {

QString woistwasSql()
{
    // Both parts: own material (not sub-hired) still at the customer, with the
    // end of its demand from the loading list.
    return QStringLiteral(
        "SELECT Sum(Kommissionen.Anzahl - Kommissionen.Anzahlzurück) AS Menge, Kommissionen.ArtikelID, "
        "Kommissionen.HerkunftID, KombiArtikel.KombiArtikelBezeichnung, Artikelgruppen.Artikelgruppe, "
        "Kommissionen.AuftragID, Kommissionen.Datum, Ladeliste.bisDatum, Kommissionen.AbholerID, "
        "Kommissionen.Personal1, Kommissionen.Station "
        "FROM ((Kommissionen INNER JOIN KombiArtikel ON Kommissionen.ArtikelID = KombiArtikel.KombiArtikelID) "
        "INNER JOIN Artikelgruppen ON KombiArtikel.ArtikelgruppenID = Artikelgruppen.ArtikelgruppenID) "
        "INNER JOIN Ladeliste ON (Kommissionen.AuftragID = Ladeliste.AuftragID) "
        "AND (Kommissionen.HerkunftID = Ladeliste.HerkunftID) AND (Kommissionen.ArtikelID = Ladeliste.ArtikelID) "
        "WHERE Kommissionen.LieferantID = 0 AND Kommissionen.HerkunftID = 2 "
        "GROUP BY Kommissionen.ArtikelID, Kommissionen.HerkunftID, KombiArtikel.KombiArtikelBezeichnung, "
        "Artikelgruppen.Artikelgruppe, Kommissionen.AuftragID, Kommissionen.Datum, Ladeliste.bisDatum, "
        "Kommissionen.Personal1, Kommissionen.AbholerID, Kommissionen.Station "
        "UNION ALL "
        "SELECT Sum(Kommissionen.Anzahl - Kommissionen.Anzahlzurück) AS Menge, Kommissionen.ArtikelID, "
        "Kommissionen.HerkunftID, ArtikelBezeichnungen.ArtikelBezeichnung, Artikelgruppen.Artikelgruppe, "
        "Kommissionen.AuftragID, Kommissionen.Datum, Ladeliste.bisDatum, Kommissionen.AbholerID, "
        "Kommissionen.Personal1, Kommissionen.Station "
        "FROM ((Kommissionen INNER JOIN ArtikelBezeichnungen "
        "ON Kommissionen.ArtikelID = ArtikelBezeichnungen.ArtikelBezeichnungID) "
        "INNER JOIN Artikelgruppen ON ArtikelBezeichnungen.ArtikelgruppenID = Artikelgruppen.ArtikelgruppenID) "
        "INNER JOIN Ladeliste ON (Kommissionen.AuftragID = Ladeliste.AuftragID) "
        "AND (Kommissionen.HerkunftID = Ladeliste.HerkunftID) AND (Kommissionen.ArtikelID = Ladeliste.ArtikelID) "
        "WHERE Kommissionen.LieferantID = 0 AND Kommissionen.HerkunftID = 1 "
        "GROUP BY Kommissionen.ArtikelID, Kommissionen.HerkunftID, ArtikelBezeichnungen.ArtikelBezeichnung, "
        "Artikelgruppen.Artikelgruppe, Kommissionen.AuftragID, Kommissionen.Datum, Ladeliste.bisDatum, "
        "Kommissionen.Personal1, Kommissionen.AbholerID, Kommissionen.Station;");
}

// Gives an existing query its text; writes only when the text differs, so that
// reading a shared query does not rewrite the schema of the shared file each
// time. A missing query fails with 3265.
void textSetzen(const QString& name, const QString& sql)
{
    if (db().abfrageExistiert(name) && db().abfrageSql(name) == sql) return;
    db().abfrageSetzen(name, sql);
}

} // namespace

void AuftragsBedarfsAbfrageAnlegen()
{
    // Failures are passed over: a database without the order window's number
    // (or without the query's tables) gets the query at a later start.
    std::int64_t auftragNr = 0;
    try {
        auftragNr = db().einzelwert(QStringLiteral("SELECT AktuelleAuftragNr()")).alsGanzzahl();
    } catch (const DbFehler&) {
        return;
    }
    if (auftragNr <= 0) return;
    try {
        abfrageNeu(QStringLiteral("AuftragsBedarfsAbfrage"), auftragsbedarfSql());
    } catch (const DbFehler&) {
        // passed over (see above)
    }
}

void AuftragsbedarfsabfrageSetzen()
{
    textSetzen(QStringLiteral("Auftragsbedarfsabfrage"), auftragsbedarfSql());
}

void GesamtbedarfsabfrageAnlegen()
{
    try {
        abfrageNeu(QStringLiteral("Gesamtbedarfsabfrage"), gesamtbedarfSql());
    } catch (const DbFehler&) {
        // Passed over, as every failure here: the next start creates the query.
    }
}

void AuftragsbedarfsabfrageGesamtauftragSetzen()
{
    textSetzen(QStringLiteral("Gesamtbedarfsabfrage"), gesamtbedarfSql());
}

void MomentbedarfsabfrageAnlegen()
{
    abfrageNeu(QStringLiteral("Momentbedarfsabfrage"), momentbedarfSql());
}

int bestandsstandort()
{
    const int eigener = core::zustand().StandortID;
    if (eigener > 0) return eigener;
    QString gespeichert;
    try {
        gespeichert = core::zustand().Datenbank.abfrageSql(QStringLiteral("Bestand1"));
    } catch (const DbFehler&) {
        return eigener;  // no query yet: nothing of another branch to keep
    }
    static const QRegularExpression niederlassung(QStringLiteral("Niederlassung =\\s*(\\d+)\\s"));
    const QRegularExpressionMatch m = niederlassung.match(gespeichert);
    return m.hasMatch() ? m.captured(1).toInt() : eigener;
}

void BestandsabfragenAnlegen() { BestandsabfragenAnlegen(bestandsstandort()); }

void BestandsabfragenAnlegen(int standort)
{
    if (!abfrageNeu(QStringLiteral("Bestand1"), bestand1Sql(standort))) return;
    abfrageNeu(QStringLiteral("Bestand2"), bestand2Sql(standort));
}

void WoistwasAbfrageAnlegen()
{
    abfrageNeu(QStringLiteral("WoistwasAbfrage"), woistwasSql());
}

} // namespace schema
