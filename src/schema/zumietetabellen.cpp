/*
 * Creates the two sub-hire tables from definitions handed to tabelleNeu. They share no state and
 * can be made in either order. Both carry a HerkunftID beside the article number, so code that
 * reads or writes rows has to keep the two together.
 */
#include "schema/zumietetabellen.h"

#include "schema/erzeugen.h"

namespace schema {

using platform::db::FeldDef;
using platform::db::TabellenDef;
using T = platform::db::Feldtyp;

void ZugAngeboteTabelleAnlegen()
{
    TabellenDef def;
    def.name = "ZugAngebote";
    def.felder = {
        FeldDef::autoNummer("AngebotID"),
        FeldDef::von("ArtikelbezeichnungID", T::Long),
        FeldDef::von("AdressenID", T::Long),
        FeldDef::von("AngebotTyp", T::Integer),
        FeldDef::von("Preis", T::Currency),
        FeldDef::text("Anmerkung", 200),
        FeldDef::von("AngebotDatum", T::DatumZeit),
        FeldDef::von("gelöscht", T::Boolean),
        FeldDef::von("HerkunftID", T::Integer),
        FeldDef::text("gesperrt", 12),
    };
    // The offers can be searched through an index by article as well as by AdressenID.
    def.indexFelder = {"AngebotID", "ArtikelbezeichnungID", "AdressenID"};
    tabelleNeu(def);
}

void ZugemBestandTabelleAnlegen()
{
    TabellenDef def;
    def.name = "ZugemBestand";
    def.felder = {
        FeldDef::autoNummer("ID"),
        FeldDef::von("AuftragID", T::Long),
        FeldDef::von("PersonalID", T::Long),
        FeldDef::von("LieferantID", T::Long),
        FeldDef::von("ArtikelID", T::Long),
        FeldDef::von("HerkunftID", T::Integer),
        FeldDef::von("Anzahl", T::Integer),
        FeldDef::von("Datum", T::DatumZeit),
        FeldDef::von("gelöscht", T::Boolean),
    };
    // Stock hired in is found by order, article or supplier; PersonalID and Datum have no index,
    // so a search by them alone reads the table.
    def.indexFelder = {"ID", "AuftragID", "ArtikelID", "LieferantID"};
    tabelleNeu(def);
}

} // namespace schema
