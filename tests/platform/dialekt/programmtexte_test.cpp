// SQL texts exactly as the program writes them (where a text is built by
// appending a value, a fixed value is appended), translated and run against
// the small copy of the program's tables.
#include "programmtabellen.h"

#include <vector>

namespace dialekttest {
namespace {

// One test case: dialect texts to run, an optional look at the tables afterwards, and the rows
// that must come out. Reading cases leave prüfung at nullptr and are judged by their own rows;
// writing cases need it, since an action text gives no rows.
struct Fall {
    // Must hold at least one text, because PrintTo takes the last one. Each text is a single
    // statement: the helper compiles only the first statement of a string, so a sequence such as
    // DELETE, INSERT, Update is split into separate entries.
    std::vector<const char*> texte;  // run in order; the last SELECT gives the rows
    // Runs untranslated, so it has to use SQLite's spelling, for example gelöscht = -1 instead of
    // true.
    const char* prüfung;             // SQLite's own SELECT after action texts, or nullptr
    // Fields are joined by "|" and Null reads NULL, as in "2|3|1" or "1|NULL|10". An empty list
    // means that no row may come back.
    std::vector<const char*> erwartet;
};

// GoogleTest finds this overload through the namespace of Fall, so it must stay beside the type.
// It shows the text in failure messages instead of the raw bytes of the struct; with several texts
// only the last appears.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.texte.back(); }

// Many expectations hang on one detail of the dialect. 'Autobuchung' must find 'AutoBuchung', and
// anton sorts before Bär, where a plain byte order would put it after Zander.
// datevalue('01.03.2024') is 45352 and datevalue('01.04.2024') is 45383, so of the hours of person
// 7 only 45352.5 to 45352.75 fits: one row starts at 45351.9, the other ends at 45383.5. The
// INSERT that selects only ArtikelID must leave HerkunftID Null, or the following
// isnull(HerkunftID) would find nothing to set to 7.
const Fall fälle[] = {
    {{"SELECT Einstellung FROM Einstellungen WHERE Text = 'Autobuchung'"}, nullptr, {"-1"}},
    {{"SELECT Einstellung From Einstellungen WHERE Text = 'Berechtigungen'"}, nullptr, {"0"}},
    {{"SELECT * FROM Einstellungen WHERE EinstellID = 5"}, nullptr, {"5|0|Berechtigungen"}},
    {{"Update Einstellungen SET Einstellung = 1 WHERE EinstellID = 5"},
     "SELECT EinstellID, Einstellung FROM Einstellungen ORDER BY EinstellID", {"1|0", "5|1", "7|-1"}},
    {{"SELECT AuftragNr FROM Verleihaufträge ORDER BY Datum"}, nullptr, {"3", "4", "2", "1"}},
    {{"SELECT * FROM Verleihaufträge WHERE isnull(Datum) OR isnull(bisDatum)"}, nullptr,
     {"3|NULL|45400|3|0|0|NULL", "4|45280.5|NULL|4|6|-1|NULL"}},
    {{"DELETE FROM Verleihaufträge WHERE isnull(Datum) OR isnull(bisDatum)"},
     "SELECT AuftragNr FROM Verleihaufträge", {"1", "2"}},
    {{"SELECT Gesamtpreis FROM Verleihaufträge WHERE AuftragNr = 1"}, nullptr, {"1500"}},
    {{"SELECT KombiArtikelID AS ArtikelID, count(KombiArtikelID) AS Anzahl "
      "From Kombinationen Where Einsetzbar = True And gelöscht = False AND Niederlassung =  2 GROUP BY KombiArtikelID;"},
     nullptr, {"50|2", "52|1"}},
    {{"Select * From Berechtigungen where AdressenID =  2"}, nullptr, {"2|3|1"}},
    {{"SELECT Suchname, AdressenID FROM Adressen WHERE Niederlassung = TRUE ORDER BY Suchname"}, nullptr,
     {"Eigene Firma|1", "Zander|6"}},
    {{"SELECT Suchname, AdressenID FROM Adressen WHERE Personal = true ORDER BY Suchname"}, nullptr,
     {"anton|4", "Bär|5", "Özdemir|2", "Zander|6"}},
    {{"select Kundenrabatt from Adressen where AdressenID =  3"}, nullptr, {"12.5"}},
    {{"SELECT Firma, Vorname, Name, Straße, Hausnr, PLZ, Ort, Land FROM Adressen WHERE AdressenID = 3"}, nullptr,
     {"Ärger GmbH|Jörg|Ärger|Lindenallee|7a|50667|Köln|Deutschland"}},
    {{"SELECT Suchname, ID FROM Mitarbeiter WHERE zuAdrID =  3"}, nullptr, {"Schulz|1", "meier|2"}},
    {{"SELECT ArtikelID FROM Artikel WHERE gelöscht = false"}, nullptr, {"1", "3"}},
    {{"SELECT * FROM Artikelgruppen WHERE gelöscht = false ORDER BY Artikelgruppe"}, nullptr,
     {"3|Bühne|0", "1|Licht|0", "2|ton|0"}},
    {{"SELECT Artikelgruppe, ArtikelgruppenID FROm ArtikelgruppenEinkauf Where gelöscht = false ORDER By Artikelgruppe"},
     nullptr, {"Ärmel|2", "Verbrauch|1"}},
    {{"SELECT ArtikelBezeichnung, ArtikelBezeichnungID FROM ArtikelBezeichnungen WHERE gelöscht = false AND "
      "ArtikelgruppenID = 1"},
     nullptr, {"Scheinwerfer|10", "Dimmer|11"}},
    {{"SELECT Artikelbezeichnung, ArtikelbezeichnungID FROM Artikelbezeichnungen WHERE gelöscht = false AND "
      "ArtikelgruppenID = 1 ORDER BY Artikelbezeichnung"},
     nullptr, {"Dimmer|11", "Scheinwerfer|10"}},
    {{"SELECT KombiArtikelBezeichnung, KombiArtikelID FROM KombiArtikel WHERE gelöscht = false ORDER BY "
      "KombiArtikelbezeichnung"},
     nullptr, {"bühnenset|52", "Lichtset|50", "Tonset|51"}},
    {{"UPDATE Einzelteile SET Zusatzcode = str$(InventarNr) WHERE isnull(Zusatzcode)"},
     "SELECT InventarNr, Zusatzcode FROM Einzelteile WHERE InventarNr IN (100, 101, 105)",
     {"100| 100", "101| 101", "105| 105"}},
    {{"SELECT KombiID FROM Einzelteile WHERE ArtikelbezeichnungID = 10 AND (KombiID = 0 OR isnull(KombiID))"},
     nullptr, {"0", "NULL", "0", "0", "0"}},
    {{"SELECT Sprache, ID FROM Fremdsprachen WHERE gelöscht = false ORDER BY Sprache"}, nullptr,
     {"Dänisch|3", "Englisch|1", "französisch|2"}},
    {{"SELECT Projektname, ID FROM Projekte WHERE gelöscht = false AND Projektname LIKE '*bühne*'"}, nullptr,
     {"Stadtfest Bühne|1", "Kinobühne|4"}},
    {{"UPDATE Projekte SET gelöscht = true WHERE ID = 2"}, "SELECT ID FROM Projekte WHERE gelöscht = -1", {"2", "3"}},
    {{"SELECT von, bis, Preis, Kosten FROM Stunden WHERE PersonalID = 7 AND von >= datevalue('01.03.2024') "
      "And bis <= datevalue('01.04.2024') ORDER BY von"},
     nullptr, {"45352.5|45352.75|20|10"}},
    {{"DELETE FROM erfArtikel"}, "SELECT count(*) FROM erfArtikel", {"0"}},
    {{"DELETE FROM erfArtikel",
      "INSERT INTO erfArtikel SELECT DISTINCT Kombinationen.[KombiartikelID] AS ArtikelID FROM Kombinationen "
      "INNER JOIN Einzelteile ON Kombinationen.[KombiID] = Einzelteile.[KombiID] WHERE ArtikelBezeichnungID = 10",
      "Update erfArtikel set HerkunftID =2"},
     "SELECT ArtikelID, HerkunftID FROM erfArtikel", {"50|2"}},
    {{"INSERT INTO erfArtikel (ArtikelID, HerkunftID) VALUES (10, 1)"}, "SELECT ArtikelID, HerkunftID FROM erfArtikel",
     {"99|1", "10|1"}},
    {{"INSERT INTO erfArtikel(ArtikelID, HerkunftID) Values (30, 3)"}, "SELECT ArtikelID, HerkunftID FROM erfArtikel",
     {"99|1", "30|3"}},
    {{"DELETE FROM erfArtikel",
      "INSERT INTO erfArtikel SELECT DISTINCT AngebotID as ArtikelID FROM ZugAngebote Where ArtikelbezeichnungID = 10 "
      "AND HerkunftID = 1",
      "Update erfArtikel set HerkunftID = 7 Where isnull(HerkunftID)"},
     "SELECT ArtikelID, HerkunftID FROM erfArtikel", {"1|7", "2|7"}},
    {{"SELECT Adressen.Suchname, Zugangebote.AdressenID, Zugangebote.Preis FROM Zugangebote INNER JOIN Adressen "
      "ON Adressen.AdressenID = Zugangebote.AdressenID WHERE AngebotID = 1"},
     nullptr, {"Ärger GmbH|3|25.5"}},
    {{"SELECT HerkunftID, Anmerkung, ArtikelbezeichnungID FROM Zugangebote WHERE AngebotID = 2"}, nullptr,
     {"1|NULL|10"}},
    {{"SELECT * FROM Ladeliste WHERE AuftragID = 1 AND DetaillID = 2 AND HerkunftID = 1 AND ArtikelID = 10 AND "
      "Anzahl = 3"},
     nullptr, {"2|1|2|1|10|3|45301.375|45303.75|0"}},
    {{"SELECT Anzahl, ArtikelID, HerkunftID FROM Ladeliste WHERE DetaillID = 4"}, nullptr, {"1|50|2"}},
    {{"SELECT AuftragID FROM Kommissionen WHERE ContainerID = 4 AND Anzahl - Anzahlzurück  > 0 AND AuftragID = 1"},
     nullptr, {"1", "1"}},
    {{"SELECT AuftragID FROM Kommissionen WHERE ContainerID = 4 AND Anzahl - Anzahlzurück  > 0 AND AuftragID = 2"},
     nullptr, {}},
    {{"SELECT * FROM Druckelemente WHERE gelöscht = true"}, nullptr, {"2|11|5|30|20|x|-1"}},
    {{"UPDATE Druckunterelemente SET Backcolor = 255 WHERE ElementID = 3 AND TypID = 4"},
     "SELECT TypID, Backcolor FROM Druckunterelemente ORDER BY TypID", {"3|0", "4|255"}},
    {{"SELECT FahrzeugID, Kennzeichen FROM Fahrzeuge WHERE gelöscht = False ORDER BY Kennzeichen"}, nullptr,
     {"2|b-xy 3", "1|M-AB 12"}},
    {{"SELECT Name, ContainerTypID FROM Containertypen WHERE gelöscht = false ORDER BY Name"}, nullptr,
     {"case|2", "Kiste|1"}},
    {{"UPDATE Ablaufplanung SET gesperrt = 0 WHERE isnull(gesperrt)"}, "SELECT ID, gesperrt FROM Ablaufplanung",
     {"1|0", "2|PC1"}},
    {{"Update Systemzusammenstellung Set gelöscht = false WHERE isnull(gelöscht)",
      "Update Systemzusammenstellung SET zuID = 0 WHERE isnull(zuID)"},
     "SELECT ID, zuID, gelöscht FROM Systemzusammenstellung", {"1|3|0", "2|0|-1"}},
    {{"UPDATE Tabellenformat SET Fontsize = 10 WHERE DruNr = 9"}, "SELECT DruNr, Fontsize FROM Tabellenformat",
     {"9|10", "3|8"}},
    {{"DROP TABLE Auftragsbedarf;"}, "SELECT count(*) FROM sqlite_master WHERE name = 'Auftragsbedarf'", {"0"}},
};

// Only the parameter interface is added here, since the fixture chain already brings the
// GoogleTest base class; TestWithParam would bring it in a second time.
class Programmtexte : public MitProgrammtabellen, public ::testing::WithParamInterface<Fall> {};

// Each Fall gets its own set-up, which is why the INSERT cases can still expect the row 99|1
// although other cases empty erfArtikel.
TEST_P(Programmtexte, GebenDieErwartetenZeilen)
{
    const Fall& f = GetParam();
    // The local name hides the inherited method zeilen(), hence the this-> in the loop.
    QStringList zeilen;
    for (const char* text : f.texte) {
        // Translated inside the loop and not up front, because sqlite() resolves a cross-tab on
        // the file, which earlier texts of the case may have changed.
        SCOPED_TRACE(sqlite(QString::fromUtf8(text)).toStdString());
        // Each pass overwrites the rows of the one before, so only the last text counts. A
        // statement that SQLite rejects throws in the helper and ends the test, even when it is
        // not the last one.
        zeilen = this->zeilen(QString::fromUtf8(text));
    }
    // Replaces the empty result of an action text by what the tables now hold: after the Update of
    // EinstellID 5 these are 1|0, 5|1 and 7|-1.
    if (f.prüfung) zeilen = rohZeilen(QString::fromUtf8(f.prüfung));
    QStringList erwartet;
    for (const char* e : f.erwartet) erwartet << QString::fromUtf8(e);
    // Compares number, order and content of the rows, so duplicates count: order 1 has two open
    // entries in container 4 and must give "1" twice.
    EXPECT_EQ(zeilen, erwartet);
}

// Makes one test per entry, named by its position from 0; an entry inserted in the middle shifts
// the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Dialekt, Programmtexte, ::testing::ValuesIn(fälle));

} // namespace
} // namespace dialekttest
