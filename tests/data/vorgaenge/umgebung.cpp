/*
 * Gives each data test a new database and the workstation values it needs, and resets the shared
 * state afterwards. SetUp points the settings store into the test's folder before neueDatenbank
 * fills the application state and has the schema code create the database. The fixture's helpers
 * all reach that database through the connection held in the application state. The current order
 * number is a global that outlives a test, so SetUp puts it back to 0.
 */
#include "umgebung.h"

#include "support/datenbank.h"

#include "platform/controls/fenster.h"
#include "platform/settings/einstellungen.h"
#include "schema/schema.h"
#include "core/zustand.h"
#include "support/roh.h"
#include "support/skript.h"

#include <QDir>

namespace vorgangstest {

long long aktuellerAuftrag = 0;

namespace {

void arbeitsplatz(const QString& ordner)
{
    auto& z = core::zustand();
    z.Datenpfad = ordner;
    z.Arbeitsplatzname = QStringLiteral("PLATZ1");
    z.StandortID = 2;
    // The lambda reads the global at each call, so a number that a test sets after SetUp counts
    // without registering the value again.
    platform::db::appwerte::setze(QStringLiteral("AktuelleAuftragNr"),
                                  [] { return Wert(aktuellerAuftrag); });
    platform::db::appwerte::setze(QStringLiteral("AktuelleGesamtNr"), [] { return Wert(0); });
}

} // namespace

void neueDatenbank(const QString& ordner)
{
    arbeitsplatz(ordner);
    testumgebung::Dialogskript dialoge;
    // The answer has to be queued first, because DatenbankAnlegen asks for the path while it runs.
    dialoge->eingabeBeantworten(ordner, QStringLiteral("Geben Sie den Pfad zu der Datenbank an!"));
    schema::DatenbankAnlegen();
}

void datenbankÖffnen(const QString& ordner)
{
    arbeitsplatz(ordner);
    core::zustand().Datenbank = Verbindung::öffnen(QDir(ordner).filePath(QStringLiteral("Daten.mdb")));
}

void MitDatenbank::SetUp()
{
    ASSERT_TRUE(ordner.isValid());
    platform::settings::setzeOrdner(pfad(QStringLiteral("einstellungen")));
    aktuellerAuftrag = 0;
    neueDatenbank(ordner.path());
    ASSERT_TRUE(db().istOffen());
}

void MitDatenbank::TearDown()
{
    platform::controls::alleFensterVerwerfen();
    core::zustandZurücksetzen();
    platform::settings::setzeOrdner(QString());
}

Verbindung& MitDatenbank::db() { return core::zustand().Datenbank; }

long long MitDatenbank::einfügen(const QString& tabelle, const QMap<QString, Wert>& werte)
{
    return testumgebung::einfügen(db(), tabelle, werte);
}

Wert MitDatenbank::wert(const QString& sql, const QList<Wert>& parameter) { return db().einzelwert(sql, parameter); }

void MitDatenbank::roh(const QString& sql) { testumgebung::Rohzugriff(db().datei()).ausführen(sql); }

} // namespace vorgangstest
