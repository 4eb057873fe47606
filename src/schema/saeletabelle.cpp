/*
 * Creates the venue table and, when it was really created, writes one placeholder row into it
 * through a recordset on the same connection. The row must be the first one, because its number
 * comes from the counter.
 */
#include "schema/saeletabelle.h"

#include "schema/erzeugen.h"

namespace schema {

using platform::db::FeldDef;
using platform::db::RecordsetArt;
using platform::db::TabellenDef;
using T = platform::db::Feldtyp;

void SäleTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Säle";
    // Several names contain blanks or brackets, such as Anfahrt (km), so SQL that names these
    // columns has to quote them.
    def.felder = {
        FeldDef::von("Aufzug", T::Boolean),
        FeldDef::von("Bühnenbreite", T::Double),
        FeldDef::von("Bühnenhöhe", T::Double),
        FeldDef::von("Bühnentiefe", T::Double),
        FeldDef::von("Lichte Höhe", T::Double),
        FeldDef::von("Saalbreite", T::Double),
        FeldDef::von("Saaltiefe", T::Double),
        FeldDef::von("Audience", T::Double),
        FeldDef::von("Entfernung zur Bühne", T::Double),
        FeldDef::von("Anfahrt (km)", T::Double),
        FeldDef::von("Anzahl Strom 1", T::Integer),
        FeldDef::von("Anzahl Stufen", T::Integer),
        FeldDef::von("Kabellänge 1(m)", T::Integer),
        FeldDef::von("Anzahl Strom 2", T::Integer),
        FeldDef::von("Kabellänge 2", T::Integer),
        FeldDef::von("Anzahl Strom 3", T::Integer),
        FeldDef::von("Kabellänge 3", T::Integer),
        FeldDef::text("Saalname", 50),
        FeldDef::text("Saalstraße", 50),
        FeldDef::text("SaalHausNr", 10),
        FeldDef::text("SaalPLZ", 10),
        FeldDef::text("SaalOrt", 50),
        FeldDef::text("Saal Stadtteil", 50),
        FeldDef::text("Ansprechpartner", 100),
        FeldDef::text("SaalTelefon", 50),
        FeldDef::text("Wegbeschreibung", 255),
        FeldDef::text("Stromanschluß 1", 30),
        FeldDef::text("Stromanschluß 2", 30),
        FeldDef::text("Stromanschluß 3", 30),
        FeldDef::autoNummer("SaalNr"),
        FeldDef::text("gesperrt", 12),
        FeldDef::von("Saalhöhe", T::Double),
        FeldDef::text("Internet", 50),
        FeldDef::text("EMail", 50),
    };
    def.indexFelder = {"SaalNr"};
    // A table that already exists ends the call here; otherwise each repeated call would add
    // another placeholder.
    if (!tabelleNeu(def)) return;

    // The placeholder venue: venue 1 of the new table, sorted first by its blank.
    auto rs = db().öffneRecordset("Säle", {}, RecordsetArt::Dynaset);
    // SaalNr is not set below: the counter of the new table supplies it, and a row inserted
    // earlier would take the 1.
    rs.neu();
    // Trimming this text would sort the row under K, among the real venues.
    rs.setze("Saalname", " Kein Veranstaltungsort gewählt !");
    rs.setze("gesperrt", "0");
    rs.aktualisieren();
    rs.schließen();
}

} // namespace schema
