// A new main database as a whole: exactly the tables and saved queries of a
// new database, completed by the upgrade at the same start; and every
// creator and the upgrade run again change nothing.
#include "orders/auftrag/auftragserfassung.h"
#include "platform/controls/fenster.h"
#include "platform/db/datenbank.h"
#include "platform/settings/einstellungen.h"
#include "schema/schema.h"
#include "core/zustand.h"
#include "support/skript.h"
#include "support/testumgebung.h"
#include "upgrade/upgrade.h"


namespace {

using platform::db::Verbindung;

// The tables that the creation of a new database makes, in its order.
const QStringList neueTabellen = {
    "Fremdsprachen", "Adressen", "Säle", "Ablaufplanung", "Verleihaufträge", "ArtikelBezeichnungen",
    "Artikelgruppen", "Einzelteile", "KombiArtikel", "Kombinationen", "Systeme", "SystemZusammenstellung",
    "Links", "Urlaub", "Auftragsdetaills", "Preisliste", "Ladeliste", "Überschneidung", "Graphics",
    "erfArtikel", "Fahrzeuge", "ZugAngebote", "Gesamtaufträge", "Termine", "RegelTermine", "Tagesbedarf",
    "Abteilungen", "Preislistendruck", "Gruppendrucken", "Tabellendruck", "Tabellenformat", "Drucke",
    "Mitteilungen", "Kommissionen", "Container", "Containerinhalt", "Containertypen", "ZugemBestand",
    "Aufgaben", "Materialfluss", "Einstellungen", "Zubehör", "Eigenschaften", "AdressenEigenschaften",
    "Kategorien", "AuftragsFahrzeuge", "Wartungsvorschriften", "Wartungsarbeiten", "Wartungsablauf",
    "Druckunterelemente", "Textbausteine", "Wartungsdokumentation", "Wartungen", "AngeboteEinkauf",
    "ArtikelgruppenEinkauf", "Artikel", "Masseinheiten", "Einkaufskorb", "Bestellungen", "Wareneingangskorb",
    "Artikelzuordnung", "Mitarbeiter", "Anlagen", "Barcodes", "AuftragsdetaillsVerkauf", "Berechtigungen",
    "Projekte", "Projektkorb", "Steuerschlüssel", "Artikelkosten", "Artikelwartungskosten", "Inventuren",
    "Inventur", "Stationen", "ArtikelgruppenStationen", "WeitereArtikeldaten", "ArtikelFremdsprachen",
    "Personaldaten", "Artikelverlustpreise", "Lagerorte", "ArtkelLager", "Bereitgestelltes"};
const QStringList neueAbfragen = {"Bestand1", "Bestand2", "Momentbedarfsabfrage", "AuftragsBedarfsAbfrage",
                                  "Gesamtbedarfsabfrage"};
// What the upgrade adds at the same start.
const QStringList upgradeTabellen = {"Bereiche", "Druckelemente", "Druckentwürfe", "Mietstaffeln", "Regelkosten",
                                     "Stunden"};

// The names, case ignored, sorted, as one text.
std::string klein(const QStringList& namen)
{
    QStringList k;
    for (const QString& n : namen) k << n.toLower();
    k.sort();
    return k.join(QLatin1Char(' ')).toStdString();
}

// Every table with its fields and rows, and every saved query with its text.
QString abzug(Verbindung& db)
{
    QString a;
    QStringList tabellen = db.tabellen();
    tabellen.sort(Qt::CaseInsensitive);
    for (const QString& t : tabellen) {
        a += QStringLiteral("# ") + t + QLatin1Char('\n');
        for (const auto& f : db.felder(t))
            a += QStringLiteral("%1 %2 %3 %4\n").arg(f.name).arg(int(f.typ)).arg(f.größe).arg(f.autoWert);
        auto rs = db.öffneRecordset(QStringLiteral("SELECT * FROM [") + t + QLatin1Char(']'));
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            for (int i = 0; i < rs.feldAnzahl(); ++i)
                a += (rs.feld(i).istNull() ? QStringLiteral("<Null>") : rs.feld(i).alsText()) + QLatin1Char('|');
            a += QLatin1Char('\n');
        }
    }
    QStringList abfragen = db.abfragen();
    abfragen.sort(Qt::CaseInsensitive);
    for (const QString& q : abfragen) a += QStringLiteral("? ") + q + QLatin1Char(' ') + db.abfrageSql(q) + QLatin1Char('\n');
    return a;
}

class NeueDatenbank : public testumgebung::MitOrdner {
protected:
    QTemporaryDir einstellungen;
    void SetUp() override
    {
        platform::settings::setzeOrdner(einstellungen.path());
        orders::registrieren();  // the demand query is made for the order shown
        testumgebung::Dialogskript d;
        d->eingabeBeantworten(ordner.path(), QStringLiteral("Geben Sie den Pfad zu der Datenbank an!"));
        schema::DatenbankAnlegen();
    }
    void TearDown() override
    {
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
        platform::settings::setzeOrdner(QString());
    }
    Verbindung& db() { return core::zustand().Datenbank; }
};

TEST_F(NeueDatenbank, GenauDieTabellenUndAbfragenDerNeuenDatenbank)
{
    ASSERT_TRUE(db().istOffen());
    EXPECT_EQ(klein(db().tabellen()), klein(neueTabellen));
    EXPECT_EQ(klein(db().abfragen()), klein(neueAbfragen));

    core::zustand().Datenbankversion = 1;
    upgrade::DatenbankAktualisieren();
    EXPECT_EQ(klein(db().tabellen()), klein(neueTabellen + upgradeTabellen));
    EXPECT_EQ(klein(db().abfragen()), klein(neueAbfragen + QStringList{"WoistwasAbfrage"}));
}

TEST_F(NeueDatenbank, ErzeugerUndUpgradeNochmalÄndernNichts)
{
    core::zustand().Datenbankversion = 1;
    upgrade::DatenbankAktualisieren();
    const QString vorher = abzug(db());

    testumgebung::Dialogskript d;  // nothing is shown
    d->eingabeBeantworten(ordner.path());
    // The whole creation again, on the open database's folder: the existing
    // file is opened, not overwritten; then the upgrade once more.
    schema::DatenbankAnlegen();
    upgrade::DatenbankAktualisieren();
    EXPECT_EQ(abzug(db()), vorher);
}

} // namespace
