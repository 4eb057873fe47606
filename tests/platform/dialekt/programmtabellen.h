/*
 * Fills a fresh database file with one fixed set of tables and rows, so that translated texts can
 * be compared with rows worked out by hand. The set-up runs in two steps: the base fixture opens
 * the file and registers the translator's functions, then a single script in SQLite's own SQL goes
 * through roh(), past the translator. A fault in the translation therefore cannot distort the data
 * it is measured against. Tests derived from the fixture share the connection db and read or
 * change these rows through the helpers of the base class.
 */
#pragma once
// A small copy of the program's tables, declared as the layer declares them
// (Boolean -1/0, dates as day numbers, texts with the collation), with a few
// rows each that tell right from wrong: deleted rows, Null, upper and lower
// case, umlauts. Day numbers: 45292 is 01.01.2024.
#include "hilfen.h"

namespace dialekttest {

// Rows are chosen so that a wrong or missing condition changes the result. In Kombinationen, the
// text asking for usable, undeleted sets of Niederlassung 2 must count 7 and 8 for article 50 and
// 12 for article 52; row 9 drops out through Einsetzbar, row 10 through Niederlassung and row 11
// through gelöscht. Expected results quote these values literally, so a changed or added row can
// alter the outcome of several cases. New rows need a look at the texts that read the same table.
class MitProgrammtabellen : public MitDatenbank {
protected:
    // GoogleTest calls this before each test, so a test may update, delete or drop what it likes
    // without regard to the others. The tables are created without IF NOT EXISTS, so the script
    // needs a file that does not hold them yet.
    void SetUp() override
    {
        // Has to come first: it opens db, which roh() uses, and calls registriere() on that
        // connection. The script below declares its text columns with the collation ALLGEMEIN,
        // which SQLite must already know on this connection when the tables are created. An
        // override does not call its base version by itself, so without this line db would still
        // be nullptr.
        MitDatenbank::SetUp();
        // sqlite3_exec runs the statements in turn and stops at the first error, which roh()
        // throws as an exception carrying SQLite's message and the whole script. The INSERTs name
        // no columns, so values must match the declaration in number and order; a new column needs
        // a value in each row of its table, and it also shows up in results of SELECT *. Booleans
        // are written as -1 and 0 because nothing translates True here. Day fractions are times:
        // 45301.375 is 10.01.2024 at 09:00. Auftragsbedarf, Überschneidung and Bestand start
        // empty.
        roh(QStringLiteral(R"SQL(
CREATE TABLE Einstellungen (EinstellID INTEGER PRIMARY KEY AUTOINCREMENT, Einstellung SMALLINT,
  Text VARCHAR(50) COLLATE ALLGEMEIN);
INSERT INTO Einstellungen VALUES (1, 0, 'Auftragsnummer'), (5, 0, 'Berechtigungen'), (7, -1, 'AutoBuchung');

CREATE TABLE Verleihaufträge (AuftragNr INTEGER PRIMARY KEY AUTOINCREMENT, Datum DATETIME, bisDatum DATETIME,
  AdressenID INTEGER, Gesamtauftrag INTEGER, abgesagt BOOLEAN DEFAULT 0, Gesamtpreis CURRENCY);
INSERT INTO Verleihaufträge VALUES (1, 45301.375, 45303.75, 3, 5, 0, 1500), (2, 45290, 45292, 4, 5, 0, NULL),
  (3, NULL, 45400, 3, 0, 0, NULL), (4, 45280.5, NULL, 4, 6, -1, NULL);

CREATE TABLE Adressen (AdressenID INTEGER PRIMARY KEY AUTOINCREMENT, Suchname VARCHAR(50) COLLATE ALLGEMEIN,
  Firma VARCHAR(50) COLLATE ALLGEMEIN, Vorname VARCHAR(30) COLLATE ALLGEMEIN, Name VARCHAR(30) COLLATE ALLGEMEIN,
  Straße VARCHAR(50) COLLATE ALLGEMEIN, Hausnr VARCHAR(10) COLLATE ALLGEMEIN, PLZ VARCHAR(10) COLLATE ALLGEMEIN,
  Ort VARCHAR(50) COLLATE ALLGEMEIN, Land VARCHAR(30) COLLATE ALLGEMEIN, Personal BOOLEAN DEFAULT 0,
  Niederlassung BOOLEAN DEFAULT 0, Kundenrabatt DOUBLE);
INSERT INTO Adressen VALUES
  (1, 'Eigene Firma', 'Vorbix Verleih', ' ', ' ', 'Hafenstraße', '1', '20457', 'Hamburg', ' ', 0, -1, 0),
  (2, 'Özdemir', ' ', 'Ayşe', 'Özdemir', ' ', ' ', ' ', ' ', ' ', -1, 0, 0),
  (3, 'Ärger GmbH', 'Ärger GmbH', 'Jörg', 'Ärger', 'Lindenallee', '7a', '50667', 'Köln', 'Deutschland', 0, 0, 12.5),
  (4, 'anton', ' ', 'Anton', 'Berg', ' ', ' ', ' ', ' ', ' ', -1, 0, 0),
  (5, 'Bär', ' ', 'Ida', 'Bär', ' ', ' ', ' ', ' ', ' ', -1, 0, 0),
  (6, 'Zander', ' ', 'Paul', 'Zander', ' ', ' ', ' ', ' ', ' ', -1, -1, 0);

CREATE TABLE Berechtigungen (AdressenID INTEGER, Adressen SMALLINT, Aufträge SMALLINT);
INSERT INTO Berechtigungen VALUES (2, 3, 1), (3, 1, 1);

CREATE TABLE Mitarbeiter (ID INTEGER PRIMARY KEY AUTOINCREMENT, Suchname VARCHAR(50) COLLATE ALLGEMEIN, zuAdrID INTEGER);
INSERT INTO Mitarbeiter VALUES (1, 'Schulz', 3), (2, 'meier', 3), (3, 'Kunz', 4);

CREATE TABLE Artikel (ArtikelID INTEGER PRIMARY KEY AUTOINCREMENT, Artikel VARCHAR(50) COLLATE ALLGEMEIN,
  gelöscht BOOLEAN DEFAULT 0);
INSERT INTO Artikel VALUES (1, 'Kabel', 0), (2, 'Tape', -1), (3, 'Batterie', 0);

CREATE TABLE Artikelgruppen (ArtikelgruppenID INTEGER PRIMARY KEY AUTOINCREMENT,
  Artikelgruppe VARCHAR(50) COLLATE ALLGEMEIN, gelöscht BOOLEAN DEFAULT 0);
INSERT INTO Artikelgruppen VALUES (1, 'Licht', 0), (2, 'ton', 0), (3, 'Bühne', 0), (4, 'Alt', -1);

CREATE TABLE ArtikelgruppenEinkauf (ArtikelgruppenID INTEGER PRIMARY KEY AUTOINCREMENT,
  Artikelgruppe VARCHAR(50) COLLATE ALLGEMEIN, gelöscht BOOLEAN DEFAULT 0);
INSERT INTO ArtikelgruppenEinkauf VALUES (1, 'Verbrauch', 0), (2, 'Ärmel', 0), (3, 'Alt', -1);

CREATE TABLE ArtikelBezeichnungen (ArtikelbezeichnungID INTEGER PRIMARY KEY AUTOINCREMENT,
  Artikelbezeichnung VARCHAR(50) COLLATE ALLGEMEIN, ArtikelgruppenID INTEGER, gelöscht BOOLEAN DEFAULT 0);
INSERT INTO ArtikelBezeichnungen VALUES (10, 'Scheinwerfer', 1, 0), (11, 'Dimmer', 1, 0), (12, 'alt', 1, -1),
  (20, 'Mikrofon', 2, 0);

CREATE TABLE Einzelteile (InventarNr INTEGER PRIMARY KEY AUTOINCREMENT, Einsetzbar BOOLEAN DEFAULT 0,
  ArtikelbezeichnungID INTEGER, KombiID INTEGER, gelöscht BOOLEAN DEFAULT 0,
  Zusatzcode VARCHAR(15) COLLATE ALLGEMEIN, Niederlassung INTEGER);
INSERT INTO Einzelteile VALUES (100, -1, 10, 0, 0, ' 100', 2), (101, -1, 10, NULL, 0, NULL, 2),
  (102, 0, 10, 0, 0, 'X', 2), (103, -1, 10, 0, -1, 'Y', 2), (104, -1, 10, 7, 0, 'Z', 2),
  (105, -1, 10, 0, 0, NULL, 3), (106, -1, 11, 0, 0, 'A', 2);

CREATE TABLE Kombinationen (KombiID INTEGER PRIMARY KEY AUTOINCREMENT, KombiArtikelID INTEGER,
  Einsetzbar BOOLEAN DEFAULT 0, gelöscht BOOLEAN DEFAULT 0, Niederlassung INTEGER);
INSERT INTO Kombinationen VALUES (7, 50, -1, 0, 2), (8, 50, -1, 0, 2), (9, 50, 0, 0, 2), (10, 51, -1, 0, 3),
  (11, 51, -1, -1, 2), (12, 52, -1, 0, 2);

CREATE TABLE KombiArtikel (KombiArtikelID INTEGER PRIMARY KEY AUTOINCREMENT,
  KombiArtikelBezeichnung VARCHAR(50) COLLATE ALLGEMEIN, ArtikelgruppenID INTEGER, gelöscht BOOLEAN DEFAULT 0);
INSERT INTO KombiArtikel VALUES (50, 'Lichtset', 1, 0), (51, 'Tonset', 2, 0), (52, 'bühnenset', 3, 0), (53, 'Altset', 3, -1);

CREATE TABLE Fremdsprachen (ID INTEGER PRIMARY KEY AUTOINCREMENT, Sprache VARCHAR(30) COLLATE ALLGEMEIN,
  gelöscht BOOLEAN DEFAULT 0);
INSERT INTO Fremdsprachen VALUES (1, 'Englisch', 0), (2, 'französisch', 0), (3, 'Dänisch', 0), (4, 'Latein', -1);

CREATE TABLE Projekte (ID INTEGER PRIMARY KEY AUTOINCREMENT, Projektname VARCHAR(50) COLLATE ALLGEMEIN,
  gelöscht BOOLEAN DEFAULT 0);
INSERT INTO Projekte VALUES (1, 'Stadtfest Bühne', 0), (2, 'Messe', 0), (3, 'BÜHNENBAU alt', -1), (4, 'Kinobühne', 0);

CREATE TABLE Stunden (ID INTEGER PRIMARY KEY AUTOINCREMENT, PersonalID INTEGER, ProjektNr INTEGER, von DATETIME,
  bis DATETIME, Preis CURRENCY, Kosten CURRENCY, gelöscht BOOLEAN DEFAULT 0);
INSERT INTO Stunden VALUES (1, 7, 2, 45352.5, 45352.75, 20, 10, 0), (2, 7, 2, 45383.25, 45383.5, 20, 10, 0),
  (3, 7, 2, 45351.9, 45352.1, 20, 10, 0), (4, 8, 2, 45360, 45360.5, 30, 15, 0);

CREATE TABLE erfArtikel (ArtikelID INTEGER, HerkunftID SMALLINT);
INSERT INTO erfArtikel VALUES (99, 1);

CREATE TABLE ZugAngebote (AngebotID INTEGER PRIMARY KEY AUTOINCREMENT, ArtikelbezeichnungID INTEGER,
  HerkunftID SMALLINT, AdressenID INTEGER, Preis CURRENCY, Anmerkung VARCHAR(50) COLLATE ALLGEMEIN);
INSERT INTO ZugAngebote VALUES (1, 10, 1, 3, 25.5, 'Miete'), (2, 10, 1, 4, 30, NULL), (3, 10, 2, 3, 40, NULL);

CREATE TABLE Ladeliste (ID INTEGER PRIMARY KEY AUTOINCREMENT, AuftragID INTEGER, DetaillID INTEGER,
  HerkunftID SMALLINT, ArtikelID INTEGER, Anzahl SMALLINT, vonDatum DATETIME, bisDatum DATETIME,
  abgesagt BOOLEAN DEFAULT 0);
INSERT INTO Ladeliste VALUES (1, 1, 1, 1, 10, 2, 45301.375, 45303.75, 0), (2, 1, 2, 1, 10, 3, 45301.375, 45303.75, 0),
  (3, 1, 3, 1, 10, 1, 45302, 45303, 0), (4, 1, 4, 2, 50, 1, 45301.375, 45303.75, 0),
  (5, 2, 5, 1, 10, 4, 45290, 45292, 0), (6, 4, 6, 1, 11, 7, 45280.5, 45281, 0),
  (7, 2, 7, 1, 10, 2, 45301.375, 45303.75, 0);

CREATE TABLE Kommissionen (AuftragID INTEGER, ContainerID INTEGER, Anzahl SMALLINT, ArtikelID INTEGER,
  HerkunftID SMALLINT, Datum DATETIME, Personal1 INTEGER, LieferantID INTEGER, Anzahlzurück SMALLINT,
  AbholerID INTEGER, Station INTEGER);
INSERT INTO Kommissionen VALUES (1, 4, 1, 50, 2, 45301.4, 2, 0, 0, 1, 0), (4, 0, 7, 11, 1, 45280.6, 2, 0, 3, 0, 0),
  (4, 0, 2, 11, 1, 45280.6, 2, 0, 0, 0, 0), (1, 0, 2, 10, 1, 45301.4, 2, 9, 0, 0, 0),
  (1, 4, 1, 10, 22, 45301.4, 2, 0, 0, 0, 0), (2, 4, 1, 10, 1, 45290.5, 2, 0, 1, 0, 0);

CREATE TABLE Fahrzeuge (FahrzeugID INTEGER PRIMARY KEY AUTOINCREMENT, Kennzeichen VARCHAR(20) COLLATE ALLGEMEIN,
  gelöscht BOOLEAN DEFAULT 0);
INSERT INTO Fahrzeuge VALUES (1, 'M-AB 12', 0), (2, 'b-xy 3', 0), (3, 'alt', -1);

CREATE TABLE Druckelemente (ElementID INTEGER PRIMARY KEY AUTOINCREMENT, EntwurfID INTEGER, Typ SMALLINT,
  top DOUBLE, "left" DOUBLE, Text TEXT COLLATE ALLGEMEIN, gelöscht BOOLEAN DEFAULT 0);
INSERT INTO Druckelemente VALUES (1, 11, 3, 20, 20, 'Rechnung', 0), (2, 11, 5, 30, 20, 'x', -1),
  (3, 4, 3, 15, 120, 'Angebot', 0);

CREATE TABLE Druckunterelemente (ElementID INTEGER, TypID SMALLINT, Backcolor VARCHAR(20) COLLATE ALLGEMEIN);
INSERT INTO Druckunterelemente VALUES (3, 4, '0'), (3, 3, '0');

CREATE TABLE Ablaufplanung (ID INTEGER PRIMARY KEY AUTOINCREMENT, gesperrt VARCHAR(12) COLLATE ALLGEMEIN);
INSERT INTO Ablaufplanung VALUES (1, NULL), (2, 'PC1');

CREATE TABLE Systemzusammenstellung (ID INTEGER PRIMARY KEY AUTOINCREMENT, zuID INTEGER, gelöscht BOOLEAN DEFAULT 0);
INSERT INTO Systemzusammenstellung VALUES (1, 3, NULL), (2, NULL, -1);

CREATE TABLE Containertypen (ContainerTypID INTEGER PRIMARY KEY AUTOINCREMENT, Name VARCHAR(30) COLLATE ALLGEMEIN,
  gelöscht BOOLEAN DEFAULT 0);
INSERT INTO Containertypen VALUES (1, 'Kiste', 0), (2, 'case', 0), (3, 'Alt', -1);

CREATE TABLE Tabellenformat (DruNr SMALLINT, Fontsize SMALLINT);
INSERT INTO Tabellenformat VALUES (9, 8), (3, 8);

CREATE TABLE Auftragsbedarf (ID INTEGER);

CREATE TABLE Überschneidung (ArtikelID INTEGER, Bedarf DOUBLE, Datum DATETIME, HerkunftID SMALLINT);

CREATE TABLE Bestand (ArtikelID INTEGER, HerkunftID SMALLINT, Anzahl INTEGER);
)SQL"));
    }
};

} // namespace dialekttest
