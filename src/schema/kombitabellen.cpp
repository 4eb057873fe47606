/*
 * Defines the tables for kits, systems and accessories and hands each definition to tabelleNeu.
 * The tables refer to each other by plain Long ids: Kombinationen holds a KombiArtikelID,
 * SystemZusammenstellung a SystemID. No links are declared here, so the code that writes the rows
 * must keep these ids valid.
 */
#include "schema/kombitabellen.h"

#include "schema/erzeugen.h"

namespace schema {

using platform::db::FeldDef;
using platform::db::TabellenDef;
using T = platform::db::Feldtyp;

void KombiArtikelTabelleAnlegen()
{
    TabellenDef def;
    def.name = "KombiArtikel";
    // KombinationsPreis and Kosten are Double here, while Systeme keeps its price and cost as
    // Currency. Sums that mix the two should be rounded before they are compared.
    def.felder = {
        FeldDef::autoNummer("KombiArtikelID"),
        FeldDef::text("KombiArtikelBezeichnung", 30),
        FeldDef::von("Gewicht", T::Double),
        FeldDef::text("KombiArtikelBeschreibung", 200),
        FeldDef::text("KombiRechnungstext", 150),
        FeldDef::von("KombinationsPreis", T::Double),
        FeldDef::von("gelöscht", T::Boolean),
        FeldDef::von("ArtikelgruppenID", T::Long),
        FeldDef::text("gesperrt", 12),
        FeldDef::von("Länge", T::Single),
        FeldDef::von("Breite", T::Single),
        FeldDef::von("Höhe", T::Single),
        FeldDef::von("Kosten", T::Double),
        FeldDef::von("Barcodeerf", T::Boolean),
        FeldDef::von("aktualisiert", T::DatumZeit),
        FeldDef::von("letzteÄnderungPerson", T::Long),
    };
    def.indexFelder = {"KombiArtikelID", "ArtikelgruppenID"};
    tabelleNeu(def);
}

void KombinationenTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Kombinationen";
    def.felder = {
        FeldDef::autoNummer("KombiID"),
        FeldDef::von("KombiArtikelID", T::Long),
        FeldDef::von("Einsetzbar", T::Boolean),
        FeldDef::von("KombiNr", T::Integer),
        FeldDef::von("gelöscht", T::Boolean),
        FeldDef::text("gesperrt", 12),
        FeldDef::text("Lagerort", 75),
        FeldDef::von("aktualisiert", T::DatumZeit),
        FeldDef::von("letzteÄnderungPerson", T::Long),
        FeldDef::von("AuftragNr", T::Long),
        FeldDef::von("Niederlassung", T::Long),
        FeldDef::von("StationID", T::Long),
        FeldDef::von("SchrittID", T::Long),
    };
    // The index on KombiArtikelID serves the step from a kit article to its single kits; KombiID
    // serves the direct access to one of them.
    def.indexFelder = {"KombiID", "KombiArtikelID"};
    tabelleNeu(def);
}

void SystemeTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Systeme";
    def.felder = {
        FeldDef::autoNummer("SystemID"),
        FeldDef::text("SystemName", 30),
        FeldDef::text("Systembeschreibung", 200),
        FeldDef::von("Systempreis", T::Currency),
        FeldDef::text("Rechnungstext", 150),
        FeldDef::von("gelöscht", T::Boolean),
        FeldDef::von("Gewicht", T::Double),
        FeldDef::von("Kosten", T::Currency),
        FeldDef::text("gesperrt", 12),
    };
    def.indexFelder = {"SystemID"};
    tabelleNeu(def);
}

void SystemZusammenstellungTabelleAnlegen()
{
    TabellenDef def;
    def.name = "SystemZusammenstellung";
    // ID stands after the data fields, so counted from 0 SystemID is column 0 and ID column 5.
    // Moving ID to the front, as in the other tables here, would shift the columns for a reader
    // that goes by position.
    def.felder = {
        FeldDef::von("SystemID", T::Long),
        FeldDef::von("Anzahl", T::Integer),
        FeldDef::von("ArtikelID", T::Long),
        FeldDef::von("HerkunftID", T::Integer),
        FeldDef::text("gesperrt", 12),
        FeldDef::autoNummer("ID"),
        FeldDef::von("ZuID", T::Long),
        FeldDef::von("gelöscht", T::Boolean),
    };
    def.indexFelder = {"ID", "SystemID", "ArtikelID"};
    tabelleNeu(def);
}

void ZubehörTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Zubehör";
    // Each side of the relation is a pair: zuArtikelID with ZuHerkunftID names the main article,
    // ArtikelID with HerkunftID the accessory. An article id alone is not enough to match a row,
    // so compare both halves.
    def.felder = {
        FeldDef::autoNummer("ZubehörID"),
        FeldDef::von("zuArtikelID", T::Long),
        FeldDef::von("ZuHerkunftID", T::Integer),
        FeldDef::von("ArtikelID", T::Long),
        FeldDef::von("HerkunftID", T::Integer),
        FeldDef::von("Anzahl", T::Integer),
        FeldDef::von("gelöscht", T::Boolean),
    };
    // Both article ids are indexed, so the table can be searched from the main article to its
    // accessories and the other way round.
    def.indexFelder = {"ZubehörID", "zuArtikelID", "ArtikelID"};
    tabelleNeu(def);
}

} // namespace schema
