/*
 * Gives each test a database and settings folder of its own and the helpers to fill, read and
 * compare tables. SetUp() puts the connection into the shared state of core::zustand(), where db()
 * and the code under test find it, and TearDown() resets that state. Whole tables are read
 * straight from the database file by tabellenZeilen(), while abfrage(), spalten() and einfügen()
 * go through recordsets of the connection. gleich() and zeigen() then compare values and print
 * them for failure messages.
 */
#include "umgebung.h"

#include "platform/settings/einstellungen.h"
#include "core/zustand.h"
#include "support/roh.h"

#include <cmath>

namespace konfiguration_test {

using platform::db::FeldDef;
using platform::db::RecordsetArt;
using platform::db::TabellenDef;

// Shared by all tests of the program, so SetUp() resets both before each one.
std::int64_t aktuelleAuftragNr = 0;
std::int64_t aktuelleGesamtNr = 0;

void NeueDatenbank::SetUp()
{
    // Without a usable folder nothing below could be created, so the setup ends here.
    ASSERT_TRUE(ordner.isValid());
    platform::settings::setzeOrdner(pfad(QStringLiteral("konfig")));
    auto& z = core::zustand();
    z.Datenpfad = ordner.path();
    z.Arbeitsplatzname = QStringLiteral("PLATZ1");
    z.StandortID = 2;
    z.Datenbank = platform::db::Verbindung::anlegen(pfad(QStringLiteral("Daten.mdb")));
    aktuelleAuftragNr = 1;
    aktuelleGesamtNr = 0;
    // The lambda reads the global at each call and stores no copy, so a number that a test assigns
    // later takes effect without registering again.
    platform::db::appwerte::setze(QStringLiteral("AktuelleAuftragNr"), [] { return Wert(static_cast<long long>(aktuelleAuftragNr)); });
    platform::db::appwerte::setze(QStringLiteral("AktuelleGesamtNr"), [] { return Wert(static_cast<long long>(aktuelleGesamtNr)); });
}

void NeueDatenbank::TearDown()
{
    core::zustandZurücksetzen();
    platform::settings::setzeOrdner(QString());
}

platform::db::Verbindung& NeueDatenbank::db() { return core::zustand().Datenbank; }

// Creates tables that hauptTabellen() does not list. They get no rows here.
void NeueDatenbank::fremdeTabellenAnlegen()
{
    auto l = [](const char* n) { return FeldDef::von(QString::fromUtf8(n), Feldtyp::Long); };
    auto i = [](const char* n) { return FeldDef::von(QString::fromUtf8(n), Feldtyp::Integer); };
    auto b = [](const char* n) { return FeldDef::von(QString::fromUtf8(n), Feldtyp::Boolean); };
    auto d = [](const char* n) { return FeldDef::von(QString::fromUtf8(n), Feldtyp::DatumZeit); };
    auto a = [](const char* n) { return FeldDef::autoNummer(QString::fromUtf8(n)); };
    auto t = [](const char* n, int g) { return FeldDef::text(QString::fromUtf8(n), g); };
    const QList<TabellenDef> defs{
        {QStringLiteral("Artikelgruppen"), {a("ArtikelgruppenID"), t("Artikelgruppe", 50), i("gelöscht")}, {}},
        {QStringLiteral("ArtikelBezeichnungen"),
         {a("ArtikelBezeichnungID"), t("ArtikelBezeichnung", 50), l("ArtikelgruppenID"), i("gelöscht")}, {}},
        {QStringLiteral("KombiArtikel"),
         {a("KombiArtikelID"), t("KombiArtikelBezeichnung", 30), b("gelöscht"), l("ArtikelgruppenID")}, {}},
        {QStringLiteral("Einzelteile"),
         {a("InventarNr"), b("Einsetzbar"), l("ArtikelbezeichnungID"), l("KombiID"), b("gelöscht"),
          l("Niederlassung")}, {}},
        {QStringLiteral("Kombinationen"),
         {a("KombiID"), l("KombiArtikelID"), b("Einsetzbar"), b("gelöscht"), l("Niederlassung")}, {}},
        {QStringLiteral("Verleihaufträge"), {a("AuftragNr"), l("Gesamtauftrag")}, {}},
        {QStringLiteral("Ladeliste"),
         {l("DetaillID"), l("AuftragID"), i("HerkunftID"), i("Anzahl"), l("ArtikelID"), d("vonDatum"),
          d("bisDatum")}, {}},
        {QStringLiteral("Kommissionen"),
         {l("AuftragID"), i("Anzahl"), l("ArtikelID"), i("HerkunftID"), d("Datum"), l("Personal1"),
          l("LieferantID"), i("Anzahlzurück"), l("AbholerID"), l("Station")}, {}},
    };
    for (const auto& def : defs) db().tabelleAnlegen(def);
}

QList<Zeile> NeueDatenbank::zeilen(const QString& tabelle) { return tabellenZeilen(db(), tabelle); }

QList<Zeile> tabellenZeilen(platform::db::Verbindung& v, const QString& tabelle)
{
    // Quotes the table name as an identifier and doubles quotes inside it, so a"b becomes "a""b".
    // replace() works in place, hence the copy. Without ORDER BY the row order would not be
    // guaranteed, yet callers compare rows by index.
    const QString sql = QStringLiteral("SELECT * FROM \"") + QString(tabelle).replace('"', "\"\"")
        + QStringLiteral("\" ORDER BY rowid");
    return testumgebung::Rohzugriff(v.datei()).zeilen(sql);
}

QList<Zeile> NeueDatenbank::abfrage(const QString& sql, const QList<Wert>& parameter)
{
    QList<Zeile> ergebnis;
    auto rs = db().öffneRecordset(sql, parameter, RecordsetArt::Snapshot);
    while (!rs.eof()) {
        Zeile z;
        for (int i = 0; i < rs.feldAnzahl(); ++i) z << rs.feld(i);
        ergebnis << z;
        rs.nächsterDatensatz();
    }
    return ergebnis;
}

// Reads the names from the recordset without touching a row, so an empty result has its columns
// too.
QStringList NeueDatenbank::spalten(const QString& sql)
{
    QStringList namen;
    auto rs = db().öffneRecordset(sql);
    for (int i = 0; i < rs.feldAnzahl(); ++i) namen << rs.feldName(i);
    return namen;
}

// Values can be set only between neu() and aktualisieren(). Fields missing from the map are not
// touched, which leaves an AutoNumber to the database.
void NeueDatenbank::einfügen(const QString& tabelle, const QMap<QString, Wert>& werte)
{
    auto rs = db().öffneRecordset(tabelle, {}, RecordsetArt::Dynaset);
    rs.neu();
    for (auto it = werte.begin(); it != werte.end(); ++it) rs.setze(it.key(), it.value());
    rs.aktualisieren();
}

bool gleich(const Wert& a, const Wert& b)
{
    // Null equals Null and nothing else, neither 0 nor a blank text.
    if (a.istNull() || b.istNull()) return a.istNull() && b.istNull();
    if (a.istZahl() && b.istZahl()) {
        // Whole numbers exactly; others as far as a Single field keeps them.
        const double x = a.alsDouble(), y = b.alsDouble();
        // Float keeps 24 significant bits, so 16777216 and 16777217 would become equal if whole
        // numbers were compared that way too.
        if (x == std::floor(x) && y == std::floor(y)) return x == y;
        return static_cast<float>(x) == static_cast<float>(y);
    }
    if (a.istText() && b.istText()) return a.alsText() == b.alsText();
    return a == b;
}

// Text is quoted so that a message tells "0" from 0 and the text "Null" from a real Null.
QString zeigen(const Wert& w)
{
    if (w.istNull()) return QStringLiteral("Null");
    if (w.istText()) return QLatin1Char('"') + w.alsText() + QLatin1Char('"');
    return w.alsText();
}

QString zeigen(const Zeile& z)
{
    QStringList teile;
    for (const auto& w : z) teile << zeigen(w);
    return QLatin1Char('(') + teile.join(QStringLiteral(", ")) + QLatin1Char(')');
}

std::string zeigen(const QList<Zeile>& zeilen)
{
    QStringList z;
    for (const auto& zeile : zeilen) z << zeigen(zeile);
    return z.join(QLatin1Char('\n')).toStdString();
}

} // namespace konfiguration_test
