/*
 * Creates the four tables of the rental stock, each from a definition with a field list handed to
 * tabelleNeu. They hang together by plain numbers: an article carries the number of its group, a
 * numbered item that of its article. The definitions declare no relation, so code that deletes or
 * inserts rows has to keep these numbers valid itself.
 */
#include "schema/verleihartikeltabellen.h"

#include "schema/erzeugen.h"

namespace schema {

using platform::db::FeldDef;
using platform::db::TabellenDef;
using T = platform::db::Feldtyp;

void ArtikelgruppenTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Artikelgruppen";
    // gelöscht is an Integer here and in ArtikelBezeichnungen but a Boolean in Einzelteile, which
    // matters to code that reads the value by type.
    def.felder = {
        FeldDef::autoNummer("ArtikelgruppenID"),
        FeldDef::text("Artikelgruppe", 50),
        FeldDef::von("gelöscht", T::Integer),
        FeldDef::text("gesperrt", 12),
    };
    def.indexFelder = {"ArtikelgruppenID"};
    tabelleNeu(def);
}

void ArtikelBezeichnungenTabelleAnlegen()
{
    TabellenDef def;
    def.name = "ArtikelBezeichnungen";
    def.felder = {
        FeldDef::autoNummer("ArtikelBezeichnungID"),
        FeldDef::text("ArtikelBezeichnung", 50),
        FeldDef::von("ArtikelgruppenID", T::Long),
        FeldDef::text("Hersteller", 50),
        FeldDef::text("Typ", 50),
        FeldDef::von("Gewicht", T::Double),
        FeldDef::text("Beschreibung", 200),
        FeldDef::von("Prozent", T::Double),
        FeldDef::text("Rechnungstext", 150),
        FeldDef::von("Preis", T::Double),
        FeldDef::von("gelöscht", T::Integer),
        FeldDef::text("gesperrt", 12),
        FeldDef::von("Wartungsintervall", T::Integer),
        FeldDef::von("WartungsID", T::Long),
        FeldDef::von("Länge", T::Single),
        FeldDef::von("Breite", T::Single),
        FeldDef::von("Höhe", T::Single),
        FeldDef::von("Kosten", T::Double),
        FeldDef::von("Barcodeerf", T::Boolean),
        FeldDef::von("Abschreibung", T::Integer),
        FeldDef::von("Stapelhöhe", T::Integer),
        FeldDef::von("Volumen", T::Double),
        FeldDef::von("aktualisiert", T::DatumZeit),
        FeldDef::von("letzteÄnderungPerson", T::Long),
        FeldDef::von("letzterEinkauf", T::Currency),
    };
    // The second index serves the search for the articles of one group.
    def.indexFelder = {"ArtikelBezeichnungID", "ArtikelgruppenID"};
    tabelleNeu(def);
}

void EinzelteileTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Einzelteile";
    // InventarNr is the counter, so the number of an item is given on insertion. The maintenance
    // tables refer to an item by this number, held there as a Long.
    def.felder = {
        FeldDef::autoNummer("InventarNr"),
        FeldDef::von("Einsetzbar", T::Boolean),
        FeldDef::von("Anschaffungspreis", T::Currency),
        FeldDef::von("Anschaffungsdatum", T::DatumZeit),
        FeldDef::von("ArtikelbezeichnungID", T::Long),
        FeldDef::text("SerienNr", 25),
        FeldDef::von("KombiID", T::Long),
        FeldDef::text("gesperrt", 12),
        FeldDef::text("Zusatzcode", 15),
        FeldDef::von("letzteWartung", T::DatumZeit),
        FeldDef::text("Lagerort", 75),
        FeldDef::von("gelöscht", T::Boolean),
        FeldDef::von("aktualisiert", T::DatumZeit),
        FeldDef::von("Niederlassung", T::Long),
        FeldDef::von("AuftragNr", T::Long),
        FeldDef::von("StationID", T::Long),
        FeldDef::von("letzteÄnderungPerson", T::Long),
        FeldDef::text("Löschinfo", 80),
        FeldDef::von("Löschdatum", T::DatumZeit),
        FeldDef::von("abgeschrieben", T::Currency),
        FeldDef::von("Barcodevergeben", T::Boolean),
    };
    // An item can be looked up through an index by its number, its article, its KombiID or its
    // Zusatzcode; a search by SerienNr has none.
    def.indexFelder = {"InventarNr", "ArtikelbezeichnungID", "KombiID", "Zusatzcode"};
    tabelleNeu(def);
}

void BarcodesTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Barcodes";
    // InventarNr is text here and a number in Einzelteile, so comparing the two needs a
    // conversion.
    def.felder = {
        FeldDef::text("InventarNr", 15),
        FeldDef::text("Artikelbezeichnung", 50),
        FeldDef::von("Barcodevergeben", T::Boolean),
    };
    // indexFelder stays empty and there is no counter, so the definition gives a row no key of its
    // own.
    tabelleNeu(def);
}

} // namespace schema
