/*
 * Creates one full database on first use and gives each test its own copy, so that tests can
 * change rows without affecting one another. SetUp fetches the template, copies it and fills the
 * shared state with a connection to the copy; TearDown undoes this in that same global state. The
 * helpers for master data, orders and dispatch rows all write through einfügen on that connection.
 * Whatever a test selects as current order reaches the queries through a registered application
 * value.
 */
#include "umgebung.h"

#include "platform/controls/fenster.h"
#include "platform/dialogs/skript.h"
#include "platform/settings/einstellungen.h"
#include "schema/abfragen.h"
#include "schema/schema.h"
#include "upgrade/upgrade.h"
#include "data/bestand.h"
#include "data/verfuegbarkeit.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace materialtest {

using platform::db::Verbindung;
using platform::db::Wert;

namespace {

// The complete new database, made once per test program.
QString vorlage()
{
    // Static, because the folder is deleted together with this object and the template must last
    // until the program ends. The lambda after it runs once, on the first call.
    static QTemporaryDir ordner;
    static const QString datei = [] {
        platform::settings::setzeOrdner(ordner.filePath(QStringLiteral("einstellungen")));
        auto& z = core::zustand();
        z.StandortID = 2;
        z.Arbeitsplatzname = QStringLiteral("PLATZ1");
        z.Datenbankversion = 1;
        platform::dialogs::Skript skript;
        skript.eingabeBeantworten(ordner.path(), QStringLiteral("Geben Sie den Pfad zu der Datenbank an!"));
        // The script is a local object, so the former implementation must be put back before the
        // lambda returns; otherwise a pointer to a dead object would stay registered.
        platform::dialogs::Umsetzung* vorher = platform::dialogs::setzeUmsetzung(&skript);
        schema::DatenbankAnlegen();
        // The query is set for branch 2, the same number as StandortID here and in SetUp and as
        // Niederlassung in the helpers. Change them together.
        z.Datenbank.abfrageSetzen(QStringLiteral("Bestand2"), schema::bestand2Sql(2));
        upgrade::DatenbankAktualisieren();
        // The template has no items yet, so a test that adds items and needs the stock table has
        // to build it again.
        data::BestandstabelleAufbauen();
        platform::dialogs::setzeUmsetzung(vorher);
        // SetUp sets only some of the fields. Without the reset, the test that triggers the build
        // could see other values than those after it.
        core::zustandZurücksetzen();
        return ordner.filePath(QStringLiteral("Daten.mdb"));
    }();
    return datei;
}

} // namespace

void Datenbestand::SetUp()
{
    // Must come first: the first call points the settings to the template's folder and resets the
    // state, which would undo the lines below.
    const QString vorlagedatei = vorlage();
    platform::settings::setzeOrdner(pfad(QStringLiteral("einstellungen")));
    // QFile::copy does not overwrite an existing file. If it fails, ASSERT leaves SetUp at once
    // and no connection is opened.
    ASSERT_TRUE(QFile::copy(vorlagedatei, pfad(QStringLiteral("Daten.mdb"))));
    auto& z = core::zustand();
    z.Datenbank = Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")));
    z.Datenpfad = ordner.path();
    z.StandortID = 2;
    z.Arbeitsplatzname = QStringLiteral("PLATZ1");
    // The lambda reads the member each time it is asked, so auftragWählen takes effect at once
    // without a new registration.
    platform::db::appwerte::setze(QStringLiteral("AktuelleAuftragNr"),
                                  [this] { return Wert(static_cast<long long>(aktuellerAuftrag)); });
}

void Datenbestand::TearDown()
{
    // The registered lambda holds a pointer to this fixture, which is about to be destroyed, so
    // one without it takes its place.
    platform::db::appwerte::setze(QStringLiteral("AktuelleAuftragNr"), [] { return Wert(0); });
    data::setzeAuftragsfenster({});
    // The windows are dropped while the shared state still exists; the reset comes last.
    platform::controls::alleFensterVerwerfen();
    core::zustandZurücksetzen();
}

Verbindung Datenbestand::zweiteVerbindung() { return Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb"))); }

long Datenbestand::einfügen(const char* tabelle, std::initializer_list<Feld> felder)
{
    QStringList namen, marken;
    QList<Wert> werte;
    // Names, marks and values grow in step, so the n-th mark belongs to the n-th value. Two fields
    // A and B give ([A], [B]) VALUES (?, ?). Columns that are not named get their default or Null.
    for (const auto& [name, w] : felder) {
        namen << QStringLiteral("[%1]").arg(QString::fromUtf8(name));
        marken << QStringLiteral("?");
        werte << w;
    }
    // The form of arg with three texts replaces all places in one pass, so a percent sign in a
    // name is not replaced again.
    db().ausführen(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                       .arg(QString::fromUtf8(tabelle), namen.join(QStringLiteral(", ")), marken.join(QStringLiteral(", "))),
                   werte);
    // To be read directly after the insert, before another one on this connection changes it.
    return static_cast<long>(db().letzteId());
}

Wert Datenbestand::wert(const QString& sql, const QList<Wert>& parameter) { return db().einzelwert(sql, parameter); }

long Datenbestand::artikel(const char* name, long gruppe)
{
    return einfügen("ArtikelBezeichnungen", {{"ArtikelBezeichnung", name}, {"ArtikelgruppenID", Wert(gruppe)}});
}

long Datenbestand::kombiArtikel(const char* name, long gruppe)
{
    return einfügen("KombiArtikel", {{"KombiArtikelBezeichnung", name}, {"ArtikelgruppenID", Wert(gruppe)}});
}

// One row per piece, as stock is counted in rows; with anzahl 0 nothing is added.
void Datenbestand::einzelteile(long artikelID, int anzahl)
{
    for (int i = 0; i < anzahl; ++i)
        einfügen("Einzelteile", {{"ArtikelbezeichnungID", Wert(artikelID)},
                                 {"Einsetzbar", true},
                                 {"gelöscht", false},
                                 {"KombiID", 0},
                                 {"Niederlassung", 2}});
}

long Datenbestand::kombination(long kombiArtikelID, int kombiNr)
{
    return einfügen("Kombinationen", {{"KombiArtikelID", Wert(kombiArtikelID)},
                                      {"KombiNr", kombiNr},
                                      {"Einsetzbar", true},
                                      {"gelöscht", false},
                                      {"Niederlassung", 2}});
}

long Datenbestand::auftrag(const QDateTime& von, const QDateTime& bis)
{
    return einfügen("Verleihaufträge", {{"Datum", von}, {"bisDatum", bis}, {"AdressenID", 1}, {"SaalNr", 1}});
}

// The period is stored in the row itself and not taken from the order, so a test may let the two
// differ.
void Datenbestand::ladeliste(long auftragID, long artikelID, int herkunft, int anzahl, const QDateTime& von,
                             const QDateTime& bis, bool abgesagt, bool ausgegeben, long detaillID)
{
    einfügen("Ladeliste", {{"DetaillID", Wert(detaillID)},
                           {"AuftragID", Wert(auftragID)},
                           {"ArtikelID", Wert(artikelID)},
                           {"HerkunftID", herkunft},
                           {"Anzahl", anzahl},
                           {"vonDatum", von},
                           {"bisDatum", bis},
                           {"abgesagt", abgesagt},
                           {"Ausgegeben", ausgegeben}});
}

// Month and year are fixed, so results do not depend on the day of the run. zeit(1, 8) is 8:00 on
// the first; a day outside 1 to 31 gives an invalid date.
QDateTime Datenbestand::zeit(int tag, int stunde, int minute)
{
    return QDateTime(QDate(2026, 5, tag), QTime(stunde, minute));
}

} // namespace materialtest
