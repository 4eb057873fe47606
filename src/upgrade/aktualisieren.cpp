#include "upgrade/schritte.h"
#include "upgrade/upgrade.h"

#include "schema/schema.h"
#include "shell/zustand.h"

namespace upgrade {

namespace {

using Erzeuger = void (*)();

// Creators of the version-1 block, in their order.
const Erzeuger ersterBlock[] = {
    schema::GesamtaufträgeTabelleAnlegen,
    schema::MitteilungenTabelleAnlegen,
    schema::ZubehörTabelleAnlegen,
    schema::KommissionenTabelleAnlegen,
    schema::ContainerTabelleAnlegen,
    schema::ContainerinhaltTabelleAnlegen,
    schema::ContainertypenTabelleAnlegen,
    schema::ZugemBestandTabelleAnlegen,
    schema::MaterialflussTabelleAnlegen,
    schema::EinstellungenTabelleAnlegen,
    schema::AbteilungenTabelleAnlegen,
    schema::DruckentwürfeTabelleAnlegen,
    schema::WartungsablaufTabelleAnlegen,
    schema::DruckelementeTabelleAnlegen,
    schema::EigenschaftenTabelleAnlegen,
    schema::AdressenEigenschaftenTabelleAnlegen,
    schema::KategorienTabelleAnlegen,
    schema::AuftragsFahrzeugeTabelleAnlegen,
    schema::WartungsvorschriftenTabelleAnlegen,
    schema::WartungsarbeitenTabelleAnlegen,
    schema::BereicheTabelleAnlegen,
    schema::DruckunterelementeTabelleAnlegen,
    schema::TextbausteineTabelleAnlegen,
    schema::WartungsdokumentationTabelleAnlegen,
    schema::WartungenTabelleAnlegen,
    schema::AngeboteEinkaufTabelleAnlegen,
    schema::ArtikelgruppenEinkaufTabelleAnlegen,
    schema::ArtikelTabelleAnlegen,
    schema::MasseinheitenTabelleAnlegen,
    schema::EinkaufskorbTabelleAnlegen,
    schema::BestellungenTabelleAnlegen,
    schema::WareneingangskorbTabelleAnlegen,
    schema::ArtikelzuordnungTabelleAnlegen,
};

// Creators of every start, in their order.
const Erzeuger jederStart[] = {
    schema::MitarbeiterTabelleAnlegen,
    schema::AnlagenTabelleAnlegen,
    schema::AuftragsdetaillsVerkaufTabelleAnlegen,
    schema::BerechtigungenTabelleAnlegen,
    schema::ProjekteTabelleAnlegen,
    schema::ProjektkorbTabelleAnlegen,
    schema::SteuerschlüsselTabelleAnlegen,
    schema::ArtikelkostenTabelleAnlegen,
    schema::RegelkostenTabelleAnlegen,
    schema::ArtikelwartungskostenTabelleAnlegen,
    schema::InventurenTabelleAnlegen,
    schema::InventurTabelleAnlegen,
    schema::BestandsabfragenAnlegen,
    schema::StationenTabelleAnlegen,
    schema::ArtikelgruppenStationenTabelleAnlegen,
    schema::MietstaffelnTabelleAnlegen,
    schema::WoistwasAbfrageAnlegen,
    schema::WeitereArtikeldatenTabelleAnlegen,
    schema::FremdsprachenTabelleAnlegen,
    schema::ArtikelFremdsprachenTabelleAnlegen,
    schema::PersonaldatenTabelleAnlegen,
    schema::ArtikelverlustpreiseTabelleAnlegen,
    schema::AuftragsBedarfsAbfrageAnlegen,
    schema::EinzelteileTabelleAnlegen,
    schema::StundenTabelleAnlegen,
    schema::LagerorteTabelleAnlegen,
    schema::ArtkelLagerTabelleAnlegen,
    schema::BereitgestelltesTabelleAnlegen,
};

void erzeugerAufrufen(Erzeuger e)
{
    if (e == &schema::BestandsabfragenAnlegen) {
        // Bestand1 is made anew for this workstation's branch at every start;
        // an existing Bestand2 stays as the start-up set it.
        überspringend([] { shell::zustand().Datenbank.abfrageLöschen(QStringLiteral("Bestand1")); });
    }
    überspringend(e);
}

} // namespace

void DatenbankAktualisieren()
{
    if (shell::zustand().Datenbankversion == 1) {
        for (Erzeuger e : ersterBlock) erzeugerAufrufen(e);
    }
    for (Erzeuger e : jederStart) erzeugerAufrufen(e);
}

} // namespace upgrade
