#pragma once
// The creators of the main database's tables and saved queries, each callable
// again at any time (see erzeugen.h), and the creation of a new main database.

namespace schema {

// Creators, in the order in which a new database is made.
void FremdsprachenTabelleAnlegen();
void AdressenTabelleAnlegen();
void SäleTabelleAnlegen();
void AblaufplanungTabelleAnlegen();
void VerleihaufträgeTabelleAnlegen();
void ArtikelBezeichnungenTabelleAnlegen();
void ArtikelgruppenTabelleAnlegen();
void EinzelteileTabelleAnlegen();
void KombiArtikelTabelleAnlegen();
void KombinationenTabelleAnlegen();
void SystemeTabelleAnlegen();
void SystemZusammenstellungTabelleAnlegen();
void LinksTabelleAnlegen();
void UrlaubTabelleAnlegen();
void AuftragsdetaillsTabelleAnlegen();
void PreislisteTabelleAnlegen();
void LadelisteTabelleAnlegen();
void BestandsabfragenAnlegen();
void ÜberschneidungTabelleAnlegen();
void GraphicsTabelleAnlegen();
void erfArtikelTabelleAnlegen();
void FahrzeugeTabelleAnlegen();
void ZugAngeboteTabelleAnlegen();
void MomentbedarfsabfrageAnlegen();
void GesamtaufträgeTabelleAnlegen();
void TermineTabelleAnlegen();
void RegelTermineTabelleAnlegen();
void TagesbedarfTabelleAnlegen();
void AbteilungenTabelleAnlegen();
void PreislistendruckTabelleAnlegen();
void TabellendruckTabelleAnlegen();
void TabellenformatTabelleAnlegen();
void DruckeTabelleAnlegen();
void MitteilungenTabelleAnlegen();
void KommissionenTabelleAnlegen();
void ContainerTabelleAnlegen();
void ContainerinhaltTabelleAnlegen();
void ContainertypenTabelleAnlegen();
void ZugemBestandTabelleAnlegen();
void AufgabenTabelleAnlegen();
void MaterialflussTabelleAnlegen();
void EinstellungenTabelleAnlegen();
void AuftragsBedarfsAbfrageAnlegen();
void GesamtbedarfsabfrageAnlegen();
void ZubehörTabelleAnlegen();
void EigenschaftenTabelleAnlegen();
void AdressenEigenschaftenTabelleAnlegen();
void KategorienTabelleAnlegen();
void AuftragsFahrzeugeTabelleAnlegen();
void WartungsvorschriftenTabelleAnlegen();
void WartungsarbeitenTabelleAnlegen();
void WartungsablaufTabelleAnlegen();
void DruckunterelementeTabelleAnlegen();
void TextbausteineTabelleAnlegen();
void WartungsdokumentationTabelleAnlegen();
void WartungenTabelleAnlegen();
void AngeboteEinkaufTabelleAnlegen();
void ArtikelgruppenEinkaufTabelleAnlegen();
void ArtikelTabelleAnlegen();
void MasseinheitenTabelleAnlegen();
void EinkaufskorbTabelleAnlegen();
void BestellungenTabelleAnlegen();
void WareneingangskorbTabelleAnlegen();
void ArtikelzuordnungTabelleAnlegen();
void MitarbeiterTabelleAnlegen();
void AnlagenTabelleAnlegen();
void BarcodesTabelleAnlegen();
void AuftragsdetaillsVerkaufTabelleAnlegen();
void BerechtigungenTabelleAnlegen();
void ProjekteTabelleAnlegen();
void ProjektkorbTabelleAnlegen();
void SteuerschlüsselTabelleAnlegen();
void ArtikelkostenTabelleAnlegen();
void ArtikelwartungskostenTabelleAnlegen();
void InventurenTabelleAnlegen();
void InventurTabelleAnlegen();
void StationenTabelleAnlegen();
void ArtikelgruppenStationenTabelleAnlegen();
void WeitereArtikeldatenTabelleAnlegen();
void ArtikelFremdsprachenTabelleAnlegen();
void PersonaldatenTabelleAnlegen();
void ArtikelverlustpreiseTabelleAnlegen();
void LagerorteTabelleAnlegen();
void ArtkelLagerTabelleAnlegen();
void BereitgestelltesTabelleAnlegen();

// Creators that only the upgrade calls.
void BereicheTabelleAnlegen();
void DruckelementeTabelleAnlegen();
void DruckentwürfeTabelleAnlegen();
void MietstaffelnTabelleAnlegen();
void RegelkostenTabelleAnlegen();
void StundenTabelleAnlegen();
void WoistwasAbfrageAnlegen();

// Creates a new main database in a folder that it asks for, with every table,
// saved query and seed row, and leaves it open as the main connection.
void DatenbankAnlegen();

} // namespace schema
