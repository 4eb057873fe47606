/*
 * Hands out rows flagged as deleted before a table grows, and writes held rows only while their
 * identity still matches. A take checks for a transaction, selects one candidate id and claims it
 * by an UPDATE that repeats the deleted test; a row is appended only when no candidate was found.
 * The functions for held rows share the condition built by identität and the values from
 * identitätswerte. Statement text and bound values come from the same field lists, which keeps
 * placeholders and values in step.
 */
#include "data/geloeschte_zeilen.h"

#include <algorithm>
#include <optional>

namespace data {

using platform::db::DbFehler;
using platform::db::Recordset;
using platform::db::RecordsetArt;
using platform::db::Verbindung;
using platform::db::Wert;

namespace {

const QString kGelöscht = QStringLiteral("gelöscht");

// Without the write lock of a transaction two workstations could take the
// same row: refused before anything is read or written.
void nurInTransaktion(const Verbindung& v, const QString& tabelle)
{
    if (!v.inTransaktion())
        throw DbFehler(platform::db::fehlernummer::KeineTransaktion,
                       QStringLiteral("Eine gelöschte Zeile der Tabelle %1 wird nur in einer Transaktion übernommen.")
                           .arg(tabelle));
}

QString spaltenliste(const Feldwerte& felder)
{
    QStringList namen;
    for (const auto& [feld, wert] : felder) namen << QStringLiteral("[%1]").arg(feld);
    return namen.join(QStringLiteral(", "));
}

// The first deleted row in the table's order, taken with the values; none: nothing.
std::optional<std::int64_t> ersteNehmen(Verbindung& v, const GelöschteZeilen& z, const Feldwerte& werte)
{
    // The brackets around the extra condition keep an OR inside it from escaping the deleted test:
    // "A = 1 OR B = 2" becomes "gelöscht = True AND (A = 1 OR B = 2)". All parts go into one arg
    // call, so a "%1" inside the condition would not be replaced again.
    const Wert frei = v.einzelwert(QStringLiteral("SELECT TOP 1 [%1] FROM [%2] WHERE gelöscht = True%3 ORDER BY %4")
                                       .arg(z.schlüssel, z.tabelle,
                                            z.bedingung.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(z.bedingung),
                                            z.reihenfolge.isEmpty() ? QStringLiteral("[%1]").arg(z.schlüssel)
                                                                    : z.reihenfolge),
                                   z.bedingungswerte);
    if (frei.istNull()) return std::nullopt;
    const std::int64_t id = frei.alsGanzzahl();
    // The row found a moment ago is no longer a deleted one: nothing is
    // written, and the caller takes its transaction back.
    if (!gelöschteZeileNehmen(v, z.tabelle, z.schlüssel, id, werte))
        throw DbFehler(platform::db::fehlernummer::KeinAktuellerDatensatz,
                       QStringLiteral("Die gelöschte Zeile %1 der Tabelle %2 ist nicht mehr frei.").arg(id).arg(z.tabelle));
    return id;
}

} // namespace

Feldwerte feldwerte(const QStringList& spalten, const QList<Wert>& werte)
{
    Feldwerte felder;
    // The columns set the length: with three columns and two values the third gets a default Wert,
    // and surplus values are dropped.
    for (qsizetype i = 0; i < spalten.size(); ++i) felder.append({spalten[i], i < werte.size() ? werte[i] : Wert()});
    return felder;
}

QString zuweisungen(const Feldwerte& felder)
{
    // An empty list gives an empty text, which leaves nothing after SET, so an UPDATE needs at
    // least one field.
    QStringList sätze;
    for (const auto& [feld, wert] : felder) sätze << QStringLiteral("[%1] = ?").arg(feld);
    return sätze.join(QStringLiteral(", "));
}

QList<Wert> werteAus(const Feldwerte& felder)
{
    QList<Wert> werte;
    for (const auto& [feld, wert] : felder) werte << wert;
    return werte;
}

bool zeileFüllen(Verbindung& v, const QString& tabelle, const QString& schlüssel, std::int64_t id,
                 const std::function<void(Recordset&)>& füllen)
{
    // Finds the row by its key alone, whatever its gelöscht holds; the caller must have claimed or
    // checked it before.
    auto rs = v.öffneRecordset(QStringLiteral("SELECT * FROM [%1] WHERE [%2] = ?").arg(tabelle, schlüssel),
                               {Wert(static_cast<long long>(id))}, RecordsetArt::Dynaset);
    if (rs.eof()) return false;
    rs.bearbeiten();
    füllen(rs);
    rs.aktualisieren();
    return true;
}

bool gelöschteZeileNehmen(Verbindung& v, const QString& tabelle, const QString& schlüssel, std::int64_t id,
                          const Feldwerte& werte)
{
    nurInTransaktion(v, tabelle);
    Feldwerte felder = werte;
    // Column names ignore case in the database, so "Gelöscht" in the list counts too; otherwise
    // the column would be assigned twice in one UPDATE.
    const bool setztGelöscht = std::any_of(felder.cbegin(), felder.cend(), [](const auto& f) {
        return f.first.compare(kGelöscht, Qt::CaseInsensitive) == 0;
    });
    if (!setztGelöscht) felder.append({kGelöscht, Wert(false)});
    QList<Wert> parameter = werteAus(felder);
    // The id comes last because its placeholder follows the SET list: fields A and B bind as A, B,
    // False, id.
    parameter << Wert(static_cast<long long>(id));
    return v.ausführen(QStringLiteral("UPDATE [%1] SET %2 WHERE [%3] = ? AND gelöscht = True")
                           .arg(tabelle, zuweisungen(felder), schlüssel),
                       parameter)
           == 1;
}

std::int64_t gelöschteZeileOderNeue(Verbindung& v, const GelöschteZeilen& z, const Feldwerte& übernehmen,
                                    const Feldwerte& anfügen)
{
    nurInTransaktion(v, z.tabelle);
    // A taken row still holds its former contents, so übernehmen must name each field that has to
    // be reset, while anfügen may leave fields to the table's defaults.
    if (const auto id = ersteNehmen(v, z, übernehmen)) return *id;
    // Nothing adds gelöscht here, unlike in the take: a new row gets it from anfügen or from the
    // column's default.
    v.ausführen(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                    .arg(z.tabelle, spaltenliste(anfügen),
                         QStringList(anfügen.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                werteAus(anfügen));
    return v.letzteId();
}

std::int64_t gelöschteZeileOderNeue(Verbindung& v, const GelöschteZeilen& z, const Feldwerte& werte)
{
    return gelöschteZeileOderNeue(v, z, werte, werte);
}

std::int64_t gelöschteZeileOderNeue(Verbindung& v, const GelöschteZeilen& z, const std::function<void(Recordset&)>& füllen)
{
    nurInTransaktion(v, z.tabelle);
    // The empty list claims the row with gelöscht = False alone, and the fields follow in a second
    // step. If füllen throws in between, the caller must roll back, or the row stays live with its
    // old contents.
    if (const auto id = ersteNehmen(v, z, {})) {
        (void)zeileFüllen(v, z.tabelle, z.schlüssel, *id, füllen);
        return *id;
    }
    // A recordset without rows, for its new one.
    auto rs = v.öffneRecordset(QStringLiteral("SELECT * FROM [%1] WHERE [%2] Is Null").arg(z.tabelle, z.schlüssel), {},
                               RecordsetArt::Dynaset);
    rs.neu();
    füllen(rs);
    rs.aktualisieren();
    return rs.letzteId();
}

QString identität(const GehalteneZeile& z)
{
    QString bedingung = QStringLiteral("[%1] = ?").arg(z.schlüssel);
    // This test has no placeholder, so identitätswerte needs no value for it. Id 7 with owner
    // field Auftrag 12 gives "[ID] = ? AND gelöscht = False AND [Auftrag] = ?" and the values 7,
    // 12. A null owner value matches no row, since "=" is not true for null.
    if (z.mitGelöscht) bedingung += QStringLiteral(" AND gelöscht = False");
    for (const auto& [feld, wert] : z.besitzer) bedingung += QStringLiteral(" AND [%1] = ?").arg(feld);
    return bedingung;
}

QList<Wert> identitätswerte(const GehalteneZeile& z)
{
    QList<Wert> werte{Wert(static_cast<long long>(z.id))};
    werte << werteAus(z.besitzer);
    return werte;
}

bool zeileVorhanden(Verbindung& v, const GehalteneZeile& z)
{
    // The key of an existing row is not null, so a null result means that no row met the
    // condition.
    return !v.einzelwert(QStringLiteral("SELECT [%1] FROM [%2] WHERE %3").arg(z.schlüssel, z.tabelle, identität(z)),
                         identitätswerte(z))
                .istNull();
}

void zeileÄndern(Verbindung& v, const GehalteneZeile& z, const Feldwerte& werte)
{
    // The new values precede the identity values, as SET stands before WHERE.
    QList<Wert> alle = werteAus(werte);
    alle << identitätswerte(z);
    const int geändert = v.ausführen(
        QStringLiteral("UPDATE [%1] SET %2 WHERE %3").arg(z.tabelle, zuweisungen(werte), identität(z)), alle);
    platform::db::eineZeileGeändert(geändert, z.fehlt);
}

void zeileLöschen(Verbindung& v, const GehalteneZeile& z, const Feldwerte& dazu)
{
    // gelöscht is already in the list, so dazu must not name it again, and the table must have
    // that column.
    Feldwerte werte{{kGelöscht, Wert(true)}};
    werte << dazu;
    zeileÄndern(v, z, werte);
}

void zeileEntfernen(Verbindung& v, const GehalteneZeile& z)
{
    // With mitGelöscht set, a row already marked deleted does not match and stays in the table for
    // reuse.
    const int geändert =
        v.ausführen(QStringLiteral("DELETE FROM [%1] WHERE %2").arg(z.tabelle, identität(z)), identitätswerte(z));
    platform::db::eineZeileGeändert(geändert, z.fehlt);
}

} // namespace data
