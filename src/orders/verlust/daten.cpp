/*
 * Reads and writes the loss prices of articles, kept in Artikelverlustpreise as a row per article
 * and order, and the setting that names the standard order. Every price write runs through one
 * helper within a transaction that its caller opens and confirms, so a bulk fill is stored as a
 * whole or not at all. A single edit is first compared with the amount the user was shown; the
 * bulk fills overwrite without that comparison. Nothing is remembered between calls: the
 * connection and the acting person come in as arguments.
 */
#include "orders/verlust/daten.h"

#include "core/geld.h"

namespace orders::verlust {

using platform::db::Recordset;
using platform::db::Transaktion;
using platform::db::Verbindung;
using platform::db::Wert;

namespace {

// The row of one article in the order, changed or appended. Inside the
// caller's transaction, so that no other workstation appends in between.
// The amount is stored as a Currency value, as every loss value is read.
void schreiben(Verbindung& v, std::int32_t artikel, std::int32_t auftrag, double betrag, std::int32_t person,
               const QDateTime& jetzt)
{
    // The WHERE does not look at gelöscht, so a row marked deleted is found too and comes back to
    // life with the new amount instead of getting a second row beside it.
    const int geändert = v.ausführen(
        QStringLiteral("UPDATE Artikelverlustpreise SET ErsatzPreis = ?, gelöscht = False, gesperrt = '0', "
                       "aktualisiert = ?, letzteÄnderungPerson = ? WHERE ArtikelBezeichnungID = ? AND AuftragID = ?"),
        {Wert::währung(betrag), jetzt, person, artikel, auftrag});
    if (geändert > 0) return;
    v.ausführen(QStringLiteral("INSERT INTO Artikelverlustpreise (ArtikelBezeichnungID, AuftragID, ErsatzPreis, "
                               "gelöscht, gesperrt, aktualisiert, letzteÄnderungPerson) "
                               "VALUES (?, ?, ?, False, '0', ?, ?)"),
                {artikel, auftrag, Wert::währung(betrag), jetzt, person});
}

// Keeps a missing amount apart from a stored 0: NULL gives an empty optional, 0 gives 0.0.
std::optional<double> zahlOderNichts(const Wert& w)
{
    if (w.istNull()) return std::nullopt;
    return w.alsDouble();
}

} // namespace

QList<Zeile> liste(Verbindung& v, std::int32_t auftrag)
{
    // The deleted price rows are filtered inside the subquery, before the join, so an article
    // whose price was deleted still appears, with an empty price. An article itself marked deleted
    // stays listed only while this order has a live price for it.
    Recordset rs = v.öffneRecordset(
        QStringLiteral("SELECT a.ArtikelBezeichnungID, a.ArtikelBezeichnung, a.letzterEinkauf, p.ErsatzPreis "
                       "FROM Artikelbezeichnungen AS a LEFT JOIN "
                       "(SELECT ArtikelBezeichnungID, ErsatzPreis FROM Artikelverlustpreise "
                       "WHERE AuftragID = ? AND Nz(gelöscht, 0) = 0) AS p "
                       "ON a.ArtikelBezeichnungID = p.ArtikelBezeichnungID "
                       "WHERE Nz(a.gelöscht, 0) = 0 OR p.ArtikelBezeichnungID Is Not Null "
                       "ORDER BY a.ArtikelBezeichnung"),
        {auftrag});
    QList<Zeile> zeilen;
    for (; !rs.eof(); rs.nächsterDatensatz())
        zeilen.append({static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()), rs.feld(1).alsText(),
                       zahlOderNichts(rs.feld(2)), zahlOderNichts(rs.feld(3))});
    return zeilen;
}

// Deleted price rows count here as well; the result is empty only when the pair has no row.
std::optional<Änderung> letzteÄnderung(Verbindung& v, std::int32_t artikel, std::int32_t auftrag)
{
    Recordset rs = v.öffneRecordset(
        QStringLiteral("SELECT letzteÄnderungPerson, aktualisiert FROM Artikelverlustpreise "
                       "WHERE ArtikelBezeichnungID = ? AND AuftragID = ?"),
        {artikel, auftrag});
    if (rs.eof()) return std::nullopt;
    return Änderung{static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()), rs.feld(1).alsDatumZeit()};
}

bool betragSetzen(Verbindung& v, std::int32_t artikel, std::int32_t auftrag, double betrag, std::optional<double> gezeigt,
                  std::int32_t person)
{
    // Two missing amounts are equal, a missing one and 0 are not. Both sides pass through
    // core::währung, so digits that a Currency value cannot hold do not count as a difference.
    const auto gleich = [](std::optional<double> a, std::optional<double> b) {
        return a.has_value() == b.has_value() && (!a || core::währung(*a) == core::währung(*b));
    };
    Transaktion t(v);
    // Empty when there is no live row as well as when its ErsatzPreis is NULL.
    const std::optional<double> jetzt = zahlOderNichts(
        v.einzelwert(QStringLiteral("SELECT ErsatzPreis FROM Artikelverlustpreise "
                                    "WHERE ArtikelBezeichnungID = ? AND AuftragID = ? AND Nz(gelöscht, 0) = 0"),
                     {artikel, auftrag}));
    // With 12.50 shown and 15.00 stored meanwhile, entering 20.00 is refused, while entering 15.00
    // passes because the stored amount already is the wanted one.
    if (!gleich(jetzt, gezeigt) && !gleich(jetzt, betrag)) return false;  // goes back: nothing written
    schreiben(v, artikel, auftrag, betrag, person, QDateTime::currentDateTime());
    t.bestätigen();
    return true;
}

void kopieren(Verbindung& v, std::int32_t quelle, std::int32_t auftrag, std::int32_t person)
{
    Transaktion t(v);
    // One time for the whole run, so all rows written by it carry the same aktualisiert.
    const QDateTime jetzt = QDateTime::currentDateTime();
    Recordset rs = v.öffneRecordset(
        QStringLiteral("SELECT ArtikelBezeichnungID, ErsatzPreis FROM Artikelverlustpreise WHERE AuftragID = ?"),
        {quelle});
    QList<std::pair<std::int32_t, double>> beträge;
    for (; !rs.eof(); rs.nächsterDatensatz())
        beträge.append({static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()), core::währung(rs.feld(1).alsDouble())});
    // The amounts are collected and the recordset closed before the first write, as schreiben
    // changes the same table that was being read.
    rs.schließen();
    for (const auto& [artikel, betrag] : beträge) schreiben(v, artikel, auftrag, betrag, person, jetzt);
    t.bestätigen();
}

// Sets the price to a percentage of the last purchase price: 80 percent of 12.50 gives 10.00.
// Articles without a purchase price are left out and keep the amount they have.
void ausEinkauf(Verbindung& v, std::int32_t auftrag, double prozent, std::int32_t person)
{
    Transaktion t(v);
    const QDateTime jetzt = QDateTime::currentDateTime();
    Recordset rs = v.öffneRecordset(
        QStringLiteral("SELECT ArtikelBezeichnungID, letzterEinkauf FROM Artikelbezeichnungen "
                       "WHERE Nz(gelöscht, 0) = 0 AND letzterEinkauf Is Not Null"));
    QList<std::pair<std::int32_t, double>> beträge;
    for (; !rs.eof(); rs.nächsterDatensatz())
        beträge.append({static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()), prozent * rs.feld(1).alsDouble() / 100});
    rs.schließen();
    for (const auto& [artikel, betrag] : beträge) schreiben(v, artikel, auftrag, betrag, person, jetzt);
    t.bestätigen();
}

// Rows marked gelöscht count too, unlike in quellaufträge.
bool hatZeilen(Verbindung& v, std::int32_t auftrag)
{
    return !v.einzelwert(QStringLiteral("SELECT ArtikelBezeichnungID FROM Artikelverlustpreise WHERE AuftragID = ?"),
                         {auftrag})
                .istNull();
}

QList<Quellauftrag> quellaufträge(Verbindung& v)
{
    // IN instead of a join gives an order once, however many prices it has.
    Recordset rs = v.öffneRecordset(
        QStringLiteral("SELECT AuftragNr, Titel, AdressenID FROM Verleihaufträge WHERE AuftragNr IN "
                       "(SELECT AuftragID FROM Artikelverlustpreise WHERE Nz(gelöscht, 0) = 0) ORDER BY AuftragNr"));
    QList<Quellauftrag> aufträge;
    for (; !rs.eof(); rs.nächsterDatensatz())
        aufträge.append({static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()), rs.feld(1).alsText(),
                         static_cast<std::int32_t>(rs.feld(2).alsGanzzahl())});
    return aufträge;
}

void standardauftragSetzen(Verbindung& v, const QString& auftragNr)
{
    Transaktion t(v);
    // Min over no rows yields NULL, which selects the INSERT below. If several StandardPreis rows
    // exist, only the one with the lowest EinstellID is updated.
    const Wert erste =
        v.einzelwert(QStringLiteral("SELECT Min(EinstellID) FROM Einstellungen WHERE [Text] = 'StandardPreis'"));
    if (erste.istNull())
        v.ausführen(QStringLiteral("INSERT INTO Einstellungen ([Text], Text2) VALUES ('StandardPreis', ?)"), {auftragNr});
    else
        v.ausführen(QStringLiteral("UPDATE Einstellungen SET Text2 = ? WHERE EinstellID = ?"), {auftragNr, erste});
    t.bestätigen();
}

} // namespace orders::verlust
