/*
 * Each creator fills a TabellenDef with name, fields and index fields and gives it to tabelleNeu
 * as its last step. The creators share no state and do not call each other, so this code sets no
 * order among them. The result of tabelleNeu is not needed, since no rows are added afterwards.
 */
#include "schema/kalendertabellen.h"

#include "schema/erzeugen.h"

namespace schema {

using platform::db::FeldDef;
using platform::db::TabellenDef;
using T = platform::db::Feldtyp;

void TermineTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Termine";
    def.felder = {
        FeldDef::autoNummer("TerminID"),
        FeldDef::text("Text", 150),
        FeldDef::von("gelöscht", T::Integer),
        FeldDef::von("vonDatum", T::DatumZeit),
        FeldDef::von("bisDatum", T::DatumZeit),
        FeldDef::von("AdressenID", T::Long),
        FeldDef::text("gesperrt", 12),
    };
    def.indexFelder = {"TerminID", "AdressenID"};
    tabelleNeu(def);
}

void RegelTermineTabelleAnlegen()
{
    TabellenDef def;
    def.name = "RegelTermine";
    // The fields of Termine with Intervall put in before gesperrt. Counted from 0, gesperrt is
    // column 6 in Termine but column 7 here, so rows can't be copied between the two by position.
    def.felder = {
        FeldDef::autoNummer("TerminID"),
        FeldDef::text("Text", 150),
        FeldDef::von("gelöscht", T::Integer),
        FeldDef::von("vonDatum", T::DatumZeit),
        FeldDef::von("bisDatum", T::DatumZeit),
        FeldDef::von("AdressenID", T::Long),
        FeldDef::von("Intervall", T::Integer),
        FeldDef::text("gesperrt", 12),
    };
    def.indexFelder = {"TerminID", "AdressenID"};
    tabelleNeu(def);
}

void AufgabenTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Aufgaben";
    // There is no AutoNumber: a row is found through AuftragID, the one indexed field.
    def.felder = {
        FeldDef::von("AuftragID", T::Long),
        FeldDef::von("Ausgang", T::Boolean),
        FeldDef::von("Eingang", T::Boolean),
    };
    def.indexFelder = {"AuftragID"};
    tabelleNeu(def);
}

void UrlaubTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Urlaub";
    // gelöscht is an Integer here, as in Termine and RegelTermine, but a Boolean in Stunden and
    // Fahrzeuge. A statement shared between these tables must not assume one type.
    def.felder = {
        FeldDef::autoNummer("UrlaubID"),
        FeldDef::von("AdressenID", T::Long),
        FeldDef::von("vonDatum", T::DatumZeit),
        FeldDef::von("bisDatum", T::DatumZeit),
        FeldDef::text("Text", 150),
        FeldDef::von("gelöscht", T::Integer),
        FeldDef::text("gesperrt", 12),
    };
    def.indexFelder = {"UrlaubID", "AdressenID"};
    tabelleNeu(def);
}

void StundenTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Stunden";
    def.felder = {
        FeldDef::autoNummer("ID"),
        FeldDef::von("ProjektNr", T::Long),
        FeldDef::von("von", T::DatumZeit),
        FeldDef::von("bis", T::DatumZeit),
        FeldDef::von("PersonalID", T::Long),
        FeldDef::von("gelöscht", T::Boolean),
        FeldDef::von("Preis", T::Currency),
        FeldDef::von("Kosten", T::Currency),
        FeldDef::von("ÄnderungDatum", T::DatumZeit),
        FeldDef::von("ÄnderungPerson", T::Long),
        FeldDef::text("Text", 80),
    };
    // Hours are looked up by project and by person, so both have an index beside the ID.
    def.indexFelder = {"ID", "ProjektNr", "PersonalID"};
    tabelleNeu(def);
}

void FahrzeugeTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Fahrzeuge";
    // Volumen is a field of its own and is not derived from the three measures here. These are
    // Single, which holds 2.1 as about 2.0999999, so a product of them need not equal a stored
    // Double exactly; compare with a tolerance.
    def.felder = {
        FeldDef::autoNummer("FahrzeugID"),
        FeldDef::text("Kennzeichen", 30),
        FeldDef::von("Tagesmiete", T::Currency),
        FeldDef::von("KmPreis", T::Currency),
        FeldDef::von("Tageskosten", T::Currency),
        FeldDef::von("KmKosten", T::Currency),
        FeldDef::text("Beschreibung", 100),
        FeldDef::von("gelöscht", T::Boolean),
        FeldDef::text("gesperrt", 12),
        FeldDef::von("Zuladung", T::Double),
        FeldDef::von("Volumen", T::Double),
        FeldDef::von("Länge", T::Single),
        FeldDef::von("Breite", T::Single),
        FeldDef::von("Höhe", T::Single),
    };
    def.indexFelder = {"FahrzeugID"};
    tabelleNeu(def);
}

} // namespace schema
