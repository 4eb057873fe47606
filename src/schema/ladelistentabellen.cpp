/*
 * Defines the tables that follow material out to an order and back. An entry in indexFelder can
 * name one field or, as a comma-separated list, several fields for one index; the longer lists are
 * constants from the header. Kommissionen takes a second step after tabelleNeu and gets an index
 * limited by a condition.
 */
#include "schema/ladelistentabellen.h"

#include "schema/erzeugen.h"

namespace schema {

using platform::db::FeldDef;
using platform::db::TabellenDef;
using T = platform::db::Feldtyp;

void LadelisteTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Ladeliste";
    def.felder = {
        FeldDef::von("DetaillID", T::Long),
        FeldDef::von("AuftragID", T::Long),
        FeldDef::von("HerkunftID", T::Integer),
        FeldDef::von("Anzahl", T::Integer),
        FeldDef::von("ArtikelID", T::Long),
        FeldDef::von("vonDatum", T::DatumZeit),
        FeldDef::von("bisDatum", T::DatumZeit),
        FeldDef::text("gesperrt", 12),
        FeldDef::von("zuID", T::Long),
        FeldDef::von("abgesagt", T::Boolean),
        FeldDef::von("Ausgegeben", T::Boolean),
    };
    // In the period index the fields compared for equality, ArtikelID and HerkunftID, come before
    // bisDatum. For one article and kind a search can thus start at the first fitting end date;
    // with bisDatum in front it would pass through the rows of other articles too.
    def.indexFelder = {"DetaillID", "AuftragID", "ArtikelID", "zuID", ladelisteZeitraumIndex, ladelisteBeginnIndex, ladelisteEndeIndex};
    tabelleNeu(def);
}

void KommissionenTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Kommissionen";
    def.felder = {
        FeldDef::von("AuftragID", T::Long),
        FeldDef::von("ContainerID", T::Long),
        FeldDef::von("Anzahl", T::Integer),
        FeldDef::von("ArtikelID", T::Long),
        FeldDef::von("HerkunftID", T::Integer),
        FeldDef::von("InventarNr", T::Long),
        FeldDef::text("gesperrt", 12),
        FeldDef::von("Datum", T::DatumZeit),
        FeldDef::von("Personal1", T::Long),
        FeldDef::von("geladen", T::DatumZeit),
        FeldDef::von("Personal", T::Long),
        FeldDef::von("zurück", T::DatumZeit),
        FeldDef::von("LieferantID", T::Long),
        FeldDef::von("FahrzeugID", T::Long),
        FeldDef::von("Anzahlzurück", T::Integer),
        FeldDef::von("AbholerID", T::Long),
        FeldDef::von("RücklieferID", T::Long),
        FeldDef::von("Rückgabebestätigt", T::Integer),
        FeldDef::von("Station", T::Long),
        FeldDef::von("Vorstation", T::Long),
    };
    def.indexFelder = {"AuftragID", "ArtikelID", "InventarNr", "ContainerID", kommissionenMengenIndex};
    // The extra index is made only together with a new table. Of 5 issued pieces with 5 back, the
    // row stays out of it; with 3 back it is in. If Anzahlzurück is Null, the comparison 5 <> Null
    // is not true, so the Is Null parts are what keep such a row in.
    if (tabelleNeu(def))
        db().indexAnlegen(def.name, QString::fromUtf8(kommissionenOffenFeld), QString::fromUtf8(kommissionenOffen));
}

void MaterialflussTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Materialfluss";
    // No AutoNumber here: a movement has no id of its own and is reached through order, article or
    // item number.
    def.felder = {
        FeldDef::von("AuftragID", T::Long),
        FeldDef::von("Datum", T::DatumZeit),
        FeldDef::von("ArtikelID", T::Long),
        FeldDef::von("HerkunftID", T::Integer),
        FeldDef::von("LieferantID", T::Long),
        FeldDef::von("Anzahl", T::Integer),
        FeldDef::von("InventarNr", T::Long),
        FeldDef::von("PersonalID", T::Long),
        FeldDef::von("Warenausgang", T::Boolean),
        FeldDef::von("MitarbeiterID", T::Long),
    };
    def.indexFelder = {"AuftragID", "ArtikelID", "InventarNr"};
    tabelleNeu(def);
}

void AuftragsFahrzeugeTabelleAnlegen()
{
    TabellenDef def;
    def.name = "AuftragsFahrzeuge";
    // FahrzeugID is numbered by this table itself. A 3 here has nothing to do with FahrzeugID 3 in
    // Fahrzeuge, so the two must not be joined on it.
    def.felder = {
        FeldDef::von("AuftragID", T::Long),
        FeldDef::autoNummer("FahrzeugID"),
        FeldDef::text("Bezeichnung", 50),
        FeldDef::von("gelöscht", T::Boolean),
    };
    def.indexFelder = {"FahrzeugID", "AuftragID"};
    tabelleNeu(def);
}

} // namespace schema
