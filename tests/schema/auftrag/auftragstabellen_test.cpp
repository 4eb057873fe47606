// The order, dispatch, venue, calendar, rental stock, kit and sub-hire tables
// of a new main database: every column with its position, type and size, the
// seed rows, and that running the creators again changes nothing.
#include "schema/auftragstabellen.h"
#include "schema/kalendertabellen.h"
#include "schema/kombitabellen.h"
#include "schema/ladelistentabellen.h"
#include "schema/saeletabelle.h"
#include "schema/verleihartikeltabellen.h"
#include "schema/zumietetabellen.h"

#include "platform/db/datenbank.h"
#include "core/zustand.h"
#include "support/testumgebung.h"

#include <QDateTime>
#include <QMap>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using platform::db::FeldDef;
using platform::db::RecordsetArt;
using platform::db::TabellenDef;
using platform::db::Verbindung;
using platform::db::Wert;
using T = platform::db::Feldtyp;

// Runs the table creators against a fresh database file and compares the result with a
// hand-written list of columns and seed rows. The creators take no arguments: they and the checks
// meet in the connection held in the shared core state, which the fixture replaces before each
// test. The list `tabellen` drives nearly everything, since it gives the expected layout, names
// the tables to dump and tells the row writer how to fill a column. Dumps taken before and after
// another run of the creators are compared to show that nothing changed. A table missing from the
// list is therefore neither checked nor filled.
platform::db::Verbindung& db() { return core::zustand().Datenbank; }

// The creators, in the order in which a new database and the upgrade call them.
const std::vector<std::function<void()>> alleErzeuger = {
    schema::SäleTabelleAnlegen,
    schema::AblaufplanungTabelleAnlegen,
    schema::VerleihaufträgeTabelleAnlegen,
    schema::ArtikelBezeichnungenTabelleAnlegen,
    schema::ArtikelgruppenTabelleAnlegen,
    schema::EinzelteileTabelleAnlegen,
    schema::KombiArtikelTabelleAnlegen,
    schema::KombinationenTabelleAnlegen,
    schema::SystemeTabelleAnlegen,
    schema::SystemZusammenstellungTabelleAnlegen,
    schema::UrlaubTabelleAnlegen,
    schema::AuftragsdetaillsTabelleAnlegen,
    schema::LadelisteTabelleAnlegen,
    schema::FahrzeugeTabelleAnlegen,
    schema::ZugAngeboteTabelleAnlegen,
    schema::GesamtaufträgeTabelleAnlegen,
    schema::TermineTabelleAnlegen,
    schema::RegelTermineTabelleAnlegen,
    schema::MitteilungenTabelleAnlegen,
    schema::KommissionenTabelleAnlegen,
    schema::ZugemBestandTabelleAnlegen,
    schema::AufgabenTabelleAnlegen,
    schema::MaterialflussTabelleAnlegen,
    schema::ZubehörTabelleAnlegen,
    schema::AuftragsFahrzeugeTabelleAnlegen,
    schema::BarcodesTabelleAnlegen,
    schema::AuftragsdetaillsVerkaufTabelleAnlegen,
    schema::BereicheTabelleAnlegen,
    schema::StundenTabelleAnlegen,
};

// Safe to call repeatedly within one test, which the test of the second run relies on: a creator
// that finds its table must leave it alone.
void alleAnlegen()
{
    // Runs strictly in list order, so an entry added to the list takes its place in the sequence
    // that a new database goes through.
    for (const auto& erzeuger : alleErzeuger) erzeuger();
}

// One expected column. The same entry serves two purposes: the layout test compares it with the
// database, and benutzerzeilenAnfügen picks a fitting value from its type.
struct Spalte {
    // Position counted from 1 without gaps. The tests subtract 1 to index the field list and the
    // dumped rows, so a wrong number compares the entry with a different column.
    int nr;
    const char* name;
    // Besides being compared, the type decides the expected default of an unset column (false for
    // Boolean, Null otherwise) and the value written into the user row.
    T typ;
    int größe;      // Text only
    // True for a column that the database numbers itself. Such a column is skipped when user rows
    // are written, and it need not come first: in Ablaufplanung it is the fourth column.
    bool autoWert;
};

// One expected table. The name is also the key into the seed rows and the dumps, so it must be
// spelled the same in all of them.
struct Tabelle {
    const char* name;
    // Must be complete: the number of entries is compared with the number of fields in the
    // database, so an extra column in the table fails the test just as a missing one does.
    std::vector<Spalte> spalten;
};

// Every table with the columns its creator makes, in their order. Columns that
// only the upgrade adds to older tables are not among them.
const std::vector<Tabelle> tabellen = {
    {"Verleihaufträge", {
        {1, "AuftragNr", T::Long, 0, true},
        {2, "Datum", T::DatumZeit, 0, false},
        {3, "SaalNr", T::Long, 0, false},
        {4, "AdressenID", T::Long, 0, false},
        {5, "Text", T::Text, 200, false},
        {6, "Angebot", T::Boolean, 0, false},
        {7, "Reservierung", T::Boolean, 0, false},
        {8, "Auftrag", T::Boolean, 0, false},
        {9, "bisDatum", T::DatumZeit, 0, false},
        {10, "Titel", T::Text, 50, false},
        {11, "Gesamtauftrag", T::Long, 0, false},
        {12, "gesperrt", T::Text, 12, false},
        {13, "Gesamtpreis", T::Currency, 0, false},
        {14, "Mitteilung", T::Text, 250, false},
        {15, "berechnet", T::Boolean, 0, false},
        {16, "RechNr", T::Long, 0, false},
        {17, "RechDat", T::DatumZeit, 0, false},
        {18, "PersonalID", T::Long, 0, false},
        {19, "geschützt", T::Boolean, 0, false},
        {20, "Auftragstyp", T::Integer, 0, false},
        {21, "Rechzusatz", T::Text, 25, false},
        {22, "abgesagt", T::Boolean, 0, false},
        {23, "bezahlt", T::Boolean, 0, false},
        {24, "offen", T::Currency, 0, false},
        {25, "Ansprech", T::Long, 0, false},
        {26, "SprachID", T::Long, 0, false},
        {27, "gezahlt", T::Currency, 0, false},
    }},
    {"Auftragsdetaills", {
        {1, "DetaillID", T::Long, 0, true},
        {2, "AuftragID", T::Long, 0, false},
        {3, "ArtikelID", T::Long, 0, false},
        {4, "HerkunftID", T::Long, 0, false},
        {5, "Anzahl", T::Integer, 0, false},
        {6, "Datum", T::DatumZeit, 0, false},
        {7, "bisDatum", T::DatumZeit, 0, false},
        {8, "Preis", T::Currency, 0, false},
        {9, "Kosten", T::Currency, 0, false},
        {10, "Rabatt%", T::Double, 0, false},
        {11, "Rabatt", T::Currency, 0, false},
        {12, "Rechnungstext", T::Text, 150, false},
        {13, "Artikel", T::Text, 50, false},
        {14, "gelöscht", T::Boolean, 0, false},
        {15, "Tage", T::Double, 0, false},
        {16, "gesperrt", T::Text, 12, false},
        {17, "Pos", T::Text, 12, false},
    }},
    {"AuftragsdetaillsVerkauf", {
        {1, "DetaillID", T::Long, 0, true},
        {2, "AuftragID", T::Long, 0, false},
        {3, "ArtikelID", T::Long, 0, false},
        {4, "HerkunftID", T::Long, 0, false},
        {5, "Anzahl", T::Integer, 0, false},
        {6, "Länge", T::Double, 0, false},
        {7, "Breite", T::Double, 0, false},
        {8, "Höhe", T::Double, 0, false},
        {9, "Preis", T::Currency, 0, false},
        {10, "Kosten", T::Currency, 0, false},
        {11, "Rabatt%", T::Double, 0, false},
        {12, "Rabatt", T::Currency, 0, false},
        {13, "Rechnungstext", T::Text, 150, false},
        {14, "Artikel", T::Text, 50, false},
        {15, "gelöscht", T::Boolean, 0, false},
        {16, "Tage", T::Double, 0, false},
        {17, "gesperrt", T::Text, 12, false},
        {18, "Pos", T::Text, 12, false},
    }},
    {"Bereiche", {
        {1, "BereichID", T::Long, 0, true},
        {2, "Bereich", T::Text, 50, false},
        {3, "AuftragID", T::Long, 0, false},
        {4, "gelöscht", T::Boolean, 0, false},
    }},
    {"Gesamtaufträge", {
        {1, "GesamtID", T::Long, 0, true},
        {2, "Gesamtauftrag", T::Text, 30, false},
        {3, "gelöscht", T::Boolean, 0, false},
        {4, "gesperrt", T::Text, 12, false},
    }},
    {"Mitteilungen", {
        {1, "MitteilungID", T::Long, 0, true},
        {2, "Text", T::Text, 250, false},
        {3, "gelöscht", T::Integer, 0, false},
        {4, "gesperrt", T::Text, 12, false},
    }},
    {"Ablaufplanung", {
        {1, "AuftragNr", T::Long, 0, false},
        {2, "Text", T::Text, 30, false},
        {3, "Zeit", T::DatumZeit, 0, false},
        {4, "AblaufID", T::Long, 0, true},
        {5, "gelöscht", T::Boolean, 0, false},
        {6, "gesperrt", T::Text, 12, false},
    }},
    {"Ladeliste", {
        {1, "DetaillID", T::Long, 0, false},
        {2, "AuftragID", T::Long, 0, false},
        {3, "HerkunftID", T::Integer, 0, false},
        {4, "Anzahl", T::Integer, 0, false},
        {5, "ArtikelID", T::Long, 0, false},
        {6, "vonDatum", T::DatumZeit, 0, false},
        {7, "bisDatum", T::DatumZeit, 0, false},
        {8, "gesperrt", T::Text, 12, false},
        {9, "zuID", T::Long, 0, false},
        {10, "abgesagt", T::Boolean, 0, false},
        {11, "Ausgegeben", T::Boolean, 0, false},
    }},
    {"Kommissionen", {
        {1, "AuftragID", T::Long, 0, false},
        {2, "ContainerID", T::Long, 0, false},
        {3, "Anzahl", T::Integer, 0, false},
        {4, "ArtikelID", T::Long, 0, false},
        {5, "HerkunftID", T::Integer, 0, false},
        {6, "InventarNr", T::Long, 0, false},
        {7, "gesperrt", T::Text, 12, false},
        {8, "Datum", T::DatumZeit, 0, false},
        {9, "Personal1", T::Long, 0, false},
        {10, "geladen", T::DatumZeit, 0, false},
        {11, "Personal", T::Long, 0, false},
        {12, "zurück", T::DatumZeit, 0, false},
        {13, "LieferantID", T::Long, 0, false},
        {14, "FahrzeugID", T::Long, 0, false},
        {15, "Anzahlzurück", T::Integer, 0, false},
        {16, "AbholerID", T::Long, 0, false},
        {17, "RücklieferID", T::Long, 0, false},
        {18, "Rückgabebestätigt", T::Integer, 0, false},
        {19, "Station", T::Long, 0, false},
        {20, "Vorstation", T::Long, 0, false},
    }},
    {"Materialfluss", {
        {1, "AuftragID", T::Long, 0, false},
        {2, "Datum", T::DatumZeit, 0, false},
        {3, "ArtikelID", T::Long, 0, false},
        {4, "HerkunftID", T::Integer, 0, false},
        {5, "LieferantID", T::Long, 0, false},
        {6, "Anzahl", T::Integer, 0, false},
        {7, "InventarNr", T::Long, 0, false},
        {8, "PersonalID", T::Long, 0, false},
        {9, "Warenausgang", T::Boolean, 0, false},
        {10, "MitarbeiterID", T::Long, 0, false},
    }},
    {"AuftragsFahrzeuge", {
        {1, "AuftragID", T::Long, 0, false},
        {2, "FahrzeugID", T::Long, 0, true},
        {3, "Bezeichnung", T::Text, 50, false},
        {4, "gelöscht", T::Boolean, 0, false},
    }},
    {"Säle", {
        {1, "Aufzug", T::Boolean, 0, false},
        {2, "Bühnenbreite", T::Double, 0, false},
        {3, "Bühnenhöhe", T::Double, 0, false},
        {4, "Bühnentiefe", T::Double, 0, false},
        {5, "Lichte Höhe", T::Double, 0, false},
        {6, "Saalbreite", T::Double, 0, false},
        {7, "Saaltiefe", T::Double, 0, false},
        {8, "Audience", T::Double, 0, false},
        {9, "Entfernung zur Bühne", T::Double, 0, false},
        {10, "Anfahrt (km)", T::Double, 0, false},
        {11, "Anzahl Strom 1", T::Integer, 0, false},
        {12, "Anzahl Stufen", T::Integer, 0, false},
        {13, "Kabellänge 1(m)", T::Integer, 0, false},
        {14, "Anzahl Strom 2", T::Integer, 0, false},
        {15, "Kabellänge 2", T::Integer, 0, false},
        {16, "Anzahl Strom 3", T::Integer, 0, false},
        {17, "Kabellänge 3", T::Integer, 0, false},
        {18, "Saalname", T::Text, 50, false},
        {19, "Saalstraße", T::Text, 50, false},
        {20, "SaalHausNr", T::Text, 10, false},
        {21, "SaalPLZ", T::Text, 10, false},
        {22, "SaalOrt", T::Text, 50, false},
        {23, "Saal Stadtteil", T::Text, 50, false},
        {24, "Ansprechpartner", T::Text, 100, false},
        {25, "SaalTelefon", T::Text, 50, false},
        {26, "Wegbeschreibung", T::Text, 255, false},
        {27, "Stromanschluß 1", T::Text, 30, false},
        {28, "Stromanschluß 2", T::Text, 30, false},
        {29, "Stromanschluß 3", T::Text, 30, false},
        {30, "SaalNr", T::Long, 0, true},
        {31, "gesperrt", T::Text, 12, false},
        {32, "Saalhöhe", T::Double, 0, false},
        {33, "Internet", T::Text, 50, false},
        {34, "EMail", T::Text, 50, false},
    }},
    {"Termine", {
        {1, "TerminID", T::Long, 0, true},
        {2, "Text", T::Text, 150, false},
        {3, "gelöscht", T::Integer, 0, false},
        {4, "vonDatum", T::DatumZeit, 0, false},
        {5, "bisDatum", T::DatumZeit, 0, false},
        {6, "AdressenID", T::Long, 0, false},
        {7, "gesperrt", T::Text, 12, false},
    }},
    {"RegelTermine", {
        {1, "TerminID", T::Long, 0, true},
        {2, "Text", T::Text, 150, false},
        {3, "gelöscht", T::Integer, 0, false},
        {4, "vonDatum", T::DatumZeit, 0, false},
        {5, "bisDatum", T::DatumZeit, 0, false},
        {6, "AdressenID", T::Long, 0, false},
        {7, "Intervall", T::Integer, 0, false},
        {8, "gesperrt", T::Text, 12, false},
    }},
    {"Aufgaben", {
        {1, "AuftragID", T::Long, 0, false},
        {2, "Ausgang", T::Boolean, 0, false},
        {3, "Eingang", T::Boolean, 0, false},
    }},
    {"Urlaub", {
        {1, "UrlaubID", T::Long, 0, true},
        {2, "AdressenID", T::Long, 0, false},
        {3, "vonDatum", T::DatumZeit, 0, false},
        {4, "bisDatum", T::DatumZeit, 0, false},
        {5, "Text", T::Text, 150, false},
        {6, "gelöscht", T::Integer, 0, false},
        {7, "gesperrt", T::Text, 12, false},
    }},
    {"Stunden", {
        {1, "ID", T::Long, 0, true},
        {2, "ProjektNr", T::Long, 0, false},
        {3, "von", T::DatumZeit, 0, false},
        {4, "bis", T::DatumZeit, 0, false},
        {5, "PersonalID", T::Long, 0, false},
        {6, "gelöscht", T::Boolean, 0, false},
        {7, "Preis", T::Currency, 0, false},
        {8, "Kosten", T::Currency, 0, false},
        {9, "ÄnderungDatum", T::DatumZeit, 0, false},
        {10, "ÄnderungPerson", T::Long, 0, false},
        {11, "Text", T::Text, 80, false},
    }},
    {"Fahrzeuge", {
        {1, "FahrzeugID", T::Long, 0, true},
        {2, "Kennzeichen", T::Text, 30, false},
        {3, "Tagesmiete", T::Currency, 0, false},
        {4, "KmPreis", T::Currency, 0, false},
        {5, "Tageskosten", T::Currency, 0, false},
        {6, "KmKosten", T::Currency, 0, false},
        {7, "Beschreibung", T::Text, 100, false},
        {8, "gelöscht", T::Boolean, 0, false},
        {9, "gesperrt", T::Text, 12, false},
        {10, "Zuladung", T::Double, 0, false},
        {11, "Volumen", T::Double, 0, false},
        {12, "Länge", T::Single, 0, false},
        {13, "Breite", T::Single, 0, false},
        {14, "Höhe", T::Single, 0, false},
    }},
    {"Artikelgruppen", {
        {1, "ArtikelgruppenID", T::Long, 0, true},
        {2, "Artikelgruppe", T::Text, 50, false},
        {3, "gelöscht", T::Integer, 0, false},
        {4, "gesperrt", T::Text, 12, false},
    }},
    {"ArtikelBezeichnungen", {
        {1, "ArtikelBezeichnungID", T::Long, 0, true},
        {2, "ArtikelBezeichnung", T::Text, 50, false},
        {3, "ArtikelgruppenID", T::Long, 0, false},
        {4, "Hersteller", T::Text, 50, false},
        {5, "Typ", T::Text, 50, false},
        {6, "Gewicht", T::Double, 0, false},
        {7, "Beschreibung", T::Text, 200, false},
        {8, "Prozent", T::Double, 0, false},
        {9, "Rechnungstext", T::Text, 150, false},
        {10, "Preis", T::Double, 0, false},
        {11, "gelöscht", T::Integer, 0, false},
        {12, "gesperrt", T::Text, 12, false},
        {13, "Wartungsintervall", T::Integer, 0, false},
        {14, "WartungsID", T::Long, 0, false},
        {15, "Länge", T::Single, 0, false},
        {16, "Breite", T::Single, 0, false},
        {17, "Höhe", T::Single, 0, false},
        {18, "Kosten", T::Double, 0, false},
        {19, "Barcodeerf", T::Boolean, 0, false},
        {20, "Abschreibung", T::Integer, 0, false},
        {21, "Stapelhöhe", T::Integer, 0, false},
        {22, "Volumen", T::Double, 0, false},
        {23, "aktualisiert", T::DatumZeit, 0, false},
        {24, "letzteÄnderungPerson", T::Long, 0, false},
        {25, "letzterEinkauf", T::Currency, 0, false},
    }},
    {"Einzelteile", {
        {1, "InventarNr", T::Long, 0, true},
        {2, "Einsetzbar", T::Boolean, 0, false},
        {3, "Anschaffungspreis", T::Currency, 0, false},
        {4, "Anschaffungsdatum", T::DatumZeit, 0, false},
        {5, "ArtikelbezeichnungID", T::Long, 0, false},
        {6, "SerienNr", T::Text, 25, false},
        {7, "KombiID", T::Long, 0, false},
        {8, "gesperrt", T::Text, 12, false},
        {9, "Zusatzcode", T::Text, 15, false},
        {10, "letzteWartung", T::DatumZeit, 0, false},
        {11, "Lagerort", T::Text, 75, false},
        {12, "gelöscht", T::Boolean, 0, false},
        {13, "aktualisiert", T::DatumZeit, 0, false},
        {14, "Niederlassung", T::Long, 0, false},
        {15, "AuftragNr", T::Long, 0, false},
        {16, "StationID", T::Long, 0, false},
        {17, "letzteÄnderungPerson", T::Long, 0, false},
        {18, "Löschinfo", T::Text, 80, false},
        {19, "Löschdatum", T::DatumZeit, 0, false},
        {20, "abgeschrieben", T::Currency, 0, false},
        {21, "Barcodevergeben", T::Boolean, 0, false},
    }},
    {"Barcodes", {
        {1, "InventarNr", T::Text, 15, false},
        {2, "Artikelbezeichnung", T::Text, 50, false},
        {3, "Barcodevergeben", T::Boolean, 0, false},
    }},
    {"KombiArtikel", {
        {1, "KombiArtikelID", T::Long, 0, true},
        {2, "KombiArtikelBezeichnung", T::Text, 30, false},
        {3, "Gewicht", T::Double, 0, false},
        {4, "KombiArtikelBeschreibung", T::Text, 200, false},
        {5, "KombiRechnungstext", T::Text, 150, false},
        {6, "KombinationsPreis", T::Double, 0, false},
        {7, "gelöscht", T::Boolean, 0, false},
        {8, "ArtikelgruppenID", T::Long, 0, false},
        {9, "gesperrt", T::Text, 12, false},
        {10, "Länge", T::Single, 0, false},
        {11, "Breite", T::Single, 0, false},
        {12, "Höhe", T::Single, 0, false},
        {13, "Kosten", T::Double, 0, false},
        {14, "Barcodeerf", T::Boolean, 0, false},
        {15, "aktualisiert", T::DatumZeit, 0, false},
        {16, "letzteÄnderungPerson", T::Long, 0, false},
    }},
    {"Kombinationen", {
        {1, "KombiID", T::Long, 0, true},
        {2, "KombiArtikelID", T::Long, 0, false},
        {3, "Einsetzbar", T::Boolean, 0, false},
        {4, "KombiNr", T::Integer, 0, false},
        {5, "gelöscht", T::Boolean, 0, false},
        {6, "gesperrt", T::Text, 12, false},
        {7, "Lagerort", T::Text, 75, false},
        {8, "aktualisiert", T::DatumZeit, 0, false},
        {9, "letzteÄnderungPerson", T::Long, 0, false},
        {10, "AuftragNr", T::Long, 0, false},
        {11, "Niederlassung", T::Long, 0, false},
        {12, "StationID", T::Long, 0, false},
        {13, "SchrittID", T::Long, 0, false},
    }},
    {"Systeme", {
        {1, "SystemID", T::Long, 0, true},
        {2, "SystemName", T::Text, 30, false},
        {3, "Systembeschreibung", T::Text, 200, false},
        {4, "Systempreis", T::Currency, 0, false},
        {5, "Rechnungstext", T::Text, 150, false},
        {6, "gelöscht", T::Boolean, 0, false},
        {7, "Gewicht", T::Double, 0, false},
        {8, "Kosten", T::Currency, 0, false},
        {9, "gesperrt", T::Text, 12, false},
    }},
    {"SystemZusammenstellung", {
        {1, "SystemID", T::Long, 0, false},
        {2, "Anzahl", T::Integer, 0, false},
        {3, "ArtikelID", T::Long, 0, false},
        {4, "HerkunftID", T::Integer, 0, false},
        {5, "gesperrt", T::Text, 12, false},
        {6, "ID", T::Long, 0, true},
        {7, "ZuID", T::Long, 0, false},
        {8, "gelöscht", T::Boolean, 0, false},
    }},
    {"Zubehör", {
        {1, "ZubehörID", T::Long, 0, true},
        {2, "zuArtikelID", T::Long, 0, false},
        {3, "ZuHerkunftID", T::Integer, 0, false},
        {4, "ArtikelID", T::Long, 0, false},
        {5, "HerkunftID", T::Integer, 0, false},
        {6, "Anzahl", T::Integer, 0, false},
        {7, "gelöscht", T::Boolean, 0, false},
    }},
    {"ZugAngebote", {
        {1, "AngebotID", T::Long, 0, true},
        {2, "ArtikelbezeichnungID", T::Long, 0, false},
        {3, "AdressenID", T::Long, 0, false},
        {4, "AngebotTyp", T::Integer, 0, false},
        {5, "Preis", T::Currency, 0, false},
        {6, "Anmerkung", T::Text, 200, false},
        {7, "AngebotDatum", T::DatumZeit, 0, false},
        {8, "gelöscht", T::Boolean, 0, false},
        {9, "HerkunftID", T::Integer, 0, false},
        {10, "gesperrt", T::Text, 12, false},
    }},
    {"ZugemBestand", {
        {1, "ID", T::Long, 0, true},
        {2, "AuftragID", T::Long, 0, false},
        {3, "PersonalID", T::Long, 0, false},
        {4, "LieferantID", T::Long, 0, false},
        {5, "ArtikelID", T::Long, 0, false},
        {6, "HerkunftID", T::Integer, 0, false},
        {7, "Anzahl", T::Integer, 0, false},
        {8, "Datum", T::DatumZeit, 0, false},
        {9, "gelöscht", T::Boolean, 0, false},
    }},
};

// A seed row: the values that are set; every other column is Null, a Boolean false.
using Zeile = QMap<QString, Wert>;

// Day of the placeholder order. Its period covers the whole day, from 0:00 to 23:59.
const QDate tag1999(1999, 1, 1);

// Tables without an entry here are expected to be empty after creation. The placeholder rows carry
// number 1 in their auto-number column, and the order row points at the placeholder venue through
// SaalNr 1. Text is compared exactly, so the leading space in the venue name counts.
const QMap<QString, std::vector<Zeile>> saatzeilen = {
    {"Verleihaufträge",
     {{{"AuftragNr", 1},
       {"Datum", QDateTime(tag1999, QTime(0, 0))},
       {"bisDatum", QDateTime(tag1999, QTime(23, 59))},
       {"SaalNr", 1},
       {"AdressenID", 1},
       {"gesperrt", "0"}}}},
    {"Säle", {{{"SaalNr", 1}, {"Saalname", " Kein Veranstaltungsort gewählt !"}, {"gesperrt", "0"}}}},
    {"Bereiche", {{{"BereichID", 1}, {"Bereich", "Sonstiges"}, {"AuftragID", 0}, {"gelöscht", 0}}}},
};

// All rows of a table, every column in column order.
QList<QList<Wert>> inhalt(const QString& tabelle)
{
    // Dumps are compared by position, both for rows and for columns. The query has no ORDER BY, so
    // the rows stand in the order in which the database hands them out.
    QList<QList<Wert>> zeilen;
    // The brackets keep the table name together as one identifier whatever characters it contains.
    auto rs = db().öffneRecordset("SELECT * FROM [" + tabelle + "]");
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        QList<Wert> zeile;
        // Takes the column count from the recordset and not from the expected list, so a column
        // added to a table that holds rows lengthens them and shows up as a difference.
        for (int i = 0; i < rs.feldAnzahl(); ++i) zeile << rs.feld(i);
        zeilen << zeile;
    }
    return zeilen;
}

// Snapshot of the whole database, keyed by table name. Tests take one before an action and one
// after it, and let abweichend name the tables that changed.
QMap<QString, QList<QList<Wert>>> alleInhalte()
{
    QMap<QString, QList<QList<Wert>>> alle;
    // Reads each listed table, so the creators must have run first; otherwise the query would name
    // a table that does not exist.
    for (const auto& t : tabellen) alle[t.name] = inhalt(t.name);
    return alle;
}

// Names of the tables whose rows differ between two dumps.
QStringList abweichend(const QMap<QString, QList<QList<Wert>>>& a, const QMap<QString, QList<QList<Wert>>>& b)
{
    // Collects names instead of stopping at the first difference, so one failing run reports all
    // the affected tables. The names come in the order of `tabellen`. A table absent from a dump
    // counts as one without rows, because value() then gives an empty list.
    QStringList namen;
    for (const auto& t : tabellen)
        if (a.value(t.name) != b.value(t.name)) namen << t.name;
    return namen;
}

// Compares by the kind of the expected value, so the argument order matters: `soll` chooses the
// rule and `ist` has to satisfy it. Dates and Booleans have no branch of their own and go through
// the number or the text rule, depending on how Wert classifies them.
bool gleicherWert(const Wert& ist, const Wert& soll)
{
    // Null matches only Null. An empty text or a 0 in a column that should be unset is a failure.
    if (soll.istNull()) return ist.istNull();
    // The tolerance absorbs rounding in floating-point values. An expected number also requires a
    // number in the database, so the text "1" does not match 1.
    if (soll.istZahl()) return ist.istZahl() && std::fabs(ist.alsDouble() - soll.alsDouble()) < 1e-9;
    // Reached when the expected value is neither Null nor a number. The kind is tested first, so
    // alsText is read only from a value that is text.
    return ist.istText() && ist.alsText() == soll.alsText();
}

// Text for failure messages. The quotation marks make leading spaces visible and tell the text "1"
// from the number 1.
QString zeigen(const Wert& w)
{
    if (w.istNull()) return "Null";
    if (w.istText()) return "\"" + w.alsText() + "\"";
    // Seventeen significant digits are enough to tell any two different doubles apart, so values
    // that print alike are alike. The price is that 0.1 appears as 0.10000000000000001.
    return QString::number(w.alsDouble(), 'g', 17);
}

// Gives each test a database file of its own, without tables. The tests call the creators
// themselves, because some need to prepare tables beforehand.
class AuftragTabellen : public testumgebung::MitOrdner {
protected:
    // Assigning through the reference that db() returns puts the new connection into the shared
    // state, where the creators find it.
    void SetUp() override { db() = Verbindung::anlegen(pfad("Daten.mdb")); }
    // The state is global and would outlive the fixture, so it is reset before the next test opens
    // its own file.
    void TearDown() override { core::zustandZurücksetzen(); }
};

// Compares layout and seed rows table by table. ASSERT is used where a later step depends on the
// result, and it ends the whole test; EXPECT lets the remaining columns be checked as well.
TEST_F(AuftragTabellen, JedeTabelleHatIhreSpaltenUndSaatzeilen)
{
    alleAnlegen();
    for (const auto& t : tabellen) {
        SCOPED_TRACE(t.name);
        // Without the table there are no fields or rows to read, so the test stops here and names
        // the table through the trace.
        ASSERT_TRUE(db().tabelleExistiert(t.name));
        const QList<FeldDef> felder = db().felder(t.name);
        // Protects the indexed access below: once the counts agree, every position from 1 to the
        // last names an existing field.
        ASSERT_EQ(felder.size(), static_cast<qsizetype>(t.spalten.size()));
        for (const Spalte& s : t.spalten) {
            SCOPED_TRACE(s.name);
            // The list counts from 1 and the field list from 0, so column 30 of Säle, SaalNr, is
            // element 29. Comparing the name at that place checks the order of the columns too.
            const FeldDef& f = felder.at(s.nr - 1);
            EXPECT_EQ(f.name, QString::fromUtf8(s.name));
            EXPECT_EQ(f.typ, s.typ);
            // The list holds 0 as size for the other types, which is only a filler. What the
            // database reports as their size is not compared.
            if (s.typ == T::Text) {
                EXPECT_EQ(f.größe, s.größe);
            }
            EXPECT_EQ(f.autoWert, s.autoWert);
        }

        const auto zeilen = inhalt(t.name);
        // For a table without seed rows value() gives an empty vector, so the count check below
        // then demands an empty table.
        const std::vector<Zeile> soll = saatzeilen.value(t.name);
        // Catches both a missing and a surplus seed row, and keeps the index into the rows within
        // bounds.
        ASSERT_EQ(zeilen.size(), static_cast<qsizetype>(soll.size()));
        for (size_t z = 0; z < soll.size(); ++z) {
            for (const Spalte& s : t.spalten) {
                const QString name = QString::fromUtf8(s.name);
                // A name missing from the seed row gives a default-constructed Wert, which stands
                // for Null.
                Wert erwartet = soll[z].value(name);
                // A Boolean column is expected to hold false when the seed does not mention it. In
                // the Säle row Aufzug is thus expected as false, while Bühnenbreite stays Null.
                // The contains check keeps a value the seed does give, such as gelöscht in
                // Bereiche.
                if (!soll[z].contains(name) && s.typ == T::Boolean) erwartet = Wert(false);
                const Wert ist = zeilen[z].at(s.nr - 1);
                // One expectation per cell, so a single run lists all the wrong columns of a row,
                // each with the value found and the value wanted.
                EXPECT_TRUE(gleicherWert(ist, erwartet))
                    << "Zeile " << z + 1 << ", Spalte " << s.name << ": " << zeigen(ist).toStdString()
                    << " statt " << zeigen(erwartet).toStdString();
            }
        }
    }
}

// A row in every table, every column filled by its type.
void benutzerzeilenAnfügen()
{
    // A time other than midnight, so that the date columns carry a time of day as well as a day.
    const QDateTime zeit(QDate(2024, 3, 15), QTime(14, 30));
    for (const auto& t : tabellen) {
        // Opened by table name as a Dynaset because the row is written through the recordset: neu
        // begins it, setze fills it and aktualisieren stores it.
        auto rs = db().öffneRecordset(t.name, {}, RecordsetArt::Dynaset);
        rs.neu();
        for (const Spalte& s : t.spalten) {
            // The database assigns these numbers. Leaving them out is also what lets the tests see
            // which number follows a seed row.
            if (s.autoWert) continue;
            const QString name = QString::fromUtf8(s.name);
            switch (s.typ) {
            // One character fits every Text column in the list, the shortest of which hold 10.
            case T::Text: rs.setze(name, "x"); break;
            case T::Boolean: rs.setze(name, true); break;
            case T::DatumZeit: rs.setze(name, zeit); break;
            case T::Single:
            case T::Double:
            // 2.5 has an exact binary form and a single decimal place, so it comes back unchanged
            // from floating-point and currency columns alike.
            case T::Currency: rs.setze(name, 2.5); break;
            // Covers Long and Integer. The 7 also goes into columns that refer to other tables,
            // although no row with that number exists there.
            default: rs.setze(name, 7); break;
            }
        }
        // Stores the pending row. It must come after the last setze and before the recordset is
        // closed.
        rs.aktualisieren();
        rs.schließen();
    }
}

// Repeats the creators twice, first over the freshly made tables and then over tables with user
// rows. The first repeat would reveal a doubled seed row, the second also lost or altered user
// data.
TEST_F(AuftragTabellen, ZweiterLaufÄndertNichts)
{
    alleAnlegen();
    // Reference state right after creation: one row in each table that has a seed, none in the
    // others.
    const auto neu = alleInhalte();
    alleAnlegen();
    {
        // Joined into the message, the names show which tables the repeat touched.
        const QStringList namen = abweichend(alleInhalte(), neu);
        EXPECT_TRUE(namen.isEmpty()) << namen.join(", ").toStdString();
    }

    // Adds exactly one row per table, so a table with a seed now holds two rows and any other
    // holds one. The size check that follows confirms this, because a row that was not stored
    // would leave the next comparison with nothing to protect.
    benutzerzeilenAnfügen();
    // Second reference state. It is taken after the user rows are in and before the creators run
    // again.
    const auto mitZeilen = alleInhalte();
    for (const auto& t : tabellen)
        EXPECT_EQ(mitZeilen[t.name].size(), neu[t.name].size() + 1) << t.name;
    // Now no table is empty, so a creator that emptied, rebuilt or reseeded its table would change
    // the dump.
    alleAnlegen();
    {
        const QStringList namen = abweichend(alleInhalte(), mitZeilen);
        EXPECT_TRUE(namen.isEmpty()) << namen.join(", ").toStdString();
    }
    // The dumps show changed rows, but an empty table gives the same dump however many columns it
    // has. Counting the fields after all the runs also covers a column that was added while the
    // table was still empty.
    for (const auto& t : tabellen) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(db().felder(t.name).size(), static_cast<qsizetype>(t.spalten.size()));
    }
}

// Checks that the counter of an auto-number column moves past the seed row. A seed written with
// number 1 that left the counter untouched would let the first user row claim 1 again.
TEST_F(AuftragTabellen, NachDenPlatzhalternFolgenDieNummern2)
{
    alleAnlegen();
    // The numbers asked for below are all auto-number columns, which this call leaves to the
    // database. The 7 it writes elsewhere therefore cannot influence the maxima.
    benutzerzeilenAnfügen();
    // The seed row holds 1 and the user row has to receive 2, so the maximum is 2.
    EXPECT_EQ(db().einzelwert("SELECT Max(AuftragNr) FROM [Verleihaufträge]").alsInt(), 2);
    EXPECT_EQ(db().einzelwert("SELECT Max(SaalNr) FROM [Säle]").alsInt(), 2);
    EXPECT_EQ(db().einzelwert("SELECT Max(BereichID) FROM Bereiche").alsInt(), 2);
    // The tables without seed start at 1.
    EXPECT_EQ(db().einzelwert("SELECT InventarNr FROM Einzelteile").alsInt(), 1);
    // This table has its auto number in the sixth column, and counting starts at 1 there as well.
    EXPECT_EQ(db().einzelwert("SELECT ID FROM SystemZusammenstellung").alsInt(), 1);
}

// An existing table, even an empty one of an older layout, is left as it is:
// the creator writes no seed row into it.
TEST_F(AuftragTabellen, VorhandeneLeereTabelleBekommtKeineSaatzeile)
{
    // These are the tables that have seed rows. A creator that gains a seed needs an entry here
    // too, or this rule is not checked for it.
    const std::vector<std::pair<QString, std::function<void()>>> fälle = {
        {"Verleihaufträge", schema::VerleihaufträgeTabelleAnlegen},
        {"Säle", schema::SäleTabelleAnlegen},
        {"Bereiche", schema::BereicheTabelleAnlegen},
    };
    // The cases share one database but use different table names, so none of them sees the table
    // of another.
    for (const auto& [name, erzeuger] : fälle) {
        SCOPED_TRACE(name.toStdString());
        // Stands in for an older layout: a table with the right name but only two columns, and no
        // rows.
        TabellenDef alt;
        alt.name = name;
        // "Alt" occurs in none of the current layouts, so finding it afterwards proves that the
        // table was not replaced. A seed row would not fit in here, since its other columns are
        // missing.
        alt.felder = {FeldDef::von("Alt", T::Long), FeldDef::text("gesperrt", 12)};
        // The table has to exist before the creator runs, otherwise the creator would simply make
        // the current layout with its seed.
        db().tabelleAnlegen(alt);
        erzeuger();
        const auto felder = db().felder(name);
        // Two fields are still expected, against 27, 34 and 4 in the current layouts. The check
        // also guards the access to the first field.
        ASSERT_EQ(felder.size(), 2);
        EXPECT_EQ(felder.at(0).name, "Alt");
        // An empty table must not be mistaken for a new one: what counts is whether the table
        // exists, not whether it has rows.
        EXPECT_TRUE(inhalt(name).isEmpty());
    }
}

} // namespace
