#include "schema/schema.h"

#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/pfad.h"
#include "platform/settings/einstellungen.h"
#include "core/zustand.h"

#include <QDir>
#include <QFileInfo>

namespace schema {

namespace {

using Erzeuger = void (*)();

// The creators of a new database, in their fixed order: every saved query
// comes after the tables it reads.
const Erzeuger neueDatenbank[] = {
    FremdsprachenTabelleAnlegen, AdressenTabelleAnlegen, SäleTabelleAnlegen,
    AblaufplanungTabelleAnlegen, VerleihaufträgeTabelleAnlegen, ArtikelBezeichnungenTabelleAnlegen,
    ArtikelgruppenTabelleAnlegen, EinzelteileTabelleAnlegen, KombiArtikelTabelleAnlegen,
    KombinationenTabelleAnlegen, SystemeTabelleAnlegen, SystemZusammenstellungTabelleAnlegen,
    LinksTabelleAnlegen, UrlaubTabelleAnlegen, AuftragsdetaillsTabelleAnlegen,
    PreislisteTabelleAnlegen, LadelisteTabelleAnlegen, BestandsabfragenAnlegen,
    ÜberschneidungTabelleAnlegen, GraphicsTabelleAnlegen, erfArtikelTabelleAnlegen,
    FahrzeugeTabelleAnlegen, ZugAngeboteTabelleAnlegen, MomentbedarfsabfrageAnlegen,
    GesamtaufträgeTabelleAnlegen, TermineTabelleAnlegen, RegelTermineTabelleAnlegen,
    TagesbedarfTabelleAnlegen, AbteilungenTabelleAnlegen, PreislistendruckTabelleAnlegen,
    TabellendruckTabelleAnlegen, TabellenformatTabelleAnlegen, DruckeTabelleAnlegen,
    MitteilungenTabelleAnlegen, KommissionenTabelleAnlegen, ContainerTabelleAnlegen,
    ContainerinhaltTabelleAnlegen, ContainertypenTabelleAnlegen, ZugemBestandTabelleAnlegen,
    AufgabenTabelleAnlegen, MaterialflussTabelleAnlegen, EinstellungenTabelleAnlegen,
    AuftragsBedarfsAbfrageAnlegen, GesamtbedarfsabfrageAnlegen, ZubehörTabelleAnlegen,
    EigenschaftenTabelleAnlegen, AdressenEigenschaftenTabelleAnlegen, KategorienTabelleAnlegen,
    AuftragsFahrzeugeTabelleAnlegen, WartungsvorschriftenTabelleAnlegen,
    WartungsarbeitenTabelleAnlegen, WartungsablaufTabelleAnlegen, DruckunterelementeTabelleAnlegen,
    TextbausteineTabelleAnlegen, WartungsdokumentationTabelleAnlegen, WartungenTabelleAnlegen,
    AngeboteEinkaufTabelleAnlegen, ArtikelgruppenEinkaufTabelleAnlegen, ArtikelTabelleAnlegen,
    MasseinheitenTabelleAnlegen, EinkaufskorbTabelleAnlegen, BestellungenTabelleAnlegen,
    WareneingangskorbTabelleAnlegen, ArtikelzuordnungTabelleAnlegen, MitarbeiterTabelleAnlegen,
    AnlagenTabelleAnlegen, BarcodesTabelleAnlegen, AuftragsdetaillsVerkaufTabelleAnlegen,
    BerechtigungenTabelleAnlegen, ProjekteTabelleAnlegen, ProjektkorbTabelleAnlegen,
    SteuerschlüsselTabelleAnlegen, ArtikelkostenTabelleAnlegen, ArtikelwartungskostenTabelleAnlegen,
    InventurenTabelleAnlegen, InventurTabelleAnlegen, StationenTabelleAnlegen,
    ArtikelgruppenStationenTabelleAnlegen, WeitereArtikeldatenTabelleAnlegen,
    ArtikelFremdsprachenTabelleAnlegen, PersonaldatenTabelleAnlegen,
    ArtikelverlustpreiseTabelleAnlegen, LagerorteTabelleAnlegen, ArtkelLagerTabelleAnlegen,
    BereitgestelltesTabelleAnlegen,
};
static_assert(std::size(neueDatenbank) == 85);

} // namespace

void DatenbankAnlegen()
{
    namespace dialogs = platform::dialogs;
    using platform::db::DbFehler;
    using platform::db::Verbindung;
    auto& z = core::zustand();

    // The program's folder on this platform is the user's data folder of the
    // program, not the folder of the executable (which a rebuild removes).
    if (z.Datenpfad.isEmpty()) z.Datenpfad = platform::settings::benutzerDatenordner();

    // Asked until a database is open here or the user gives up (Cancel or an
    // empty answer); only a folder that holds the database is stored.
    // The prompt carries the program's name as its title, as the other prompts of the start do.
    QString vorschlag = z.Datenpfad;
    for (;;) {
        const QString ordner =
            dialogs::eingabe(QStringLiteral("Geben Sie den Pfad zu der Datenbank an!"),
                             QStringLiteral("Vorbix"), vorschlag)
                .value_or(QString());
        if (ordner.trimmed().isEmpty()) return;

        const QString datei = platform::pfad::verbinde(ordner, QStringLiteral("Daten.mdb"));
        try {
            if (QFileInfo::exists(datei)) {
                // A database that is there already is never overwritten: it is opened.
                z.Datenbank = Verbindung::öffnen(datei);
                z.Datenpfad = ordner;
                platform::settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Daten"), ordner);
                return;
            }
            // A folder that is not there yet is made for the new database; when
            // that fails, the creation below reports it.
            QDir().mkpath(platform::pfad::normal(ordner));
            z.Datenbank = Verbindung::anlegen(datei);
        } catch (const DbFehler& f) {
            dialogs::meldung(QStringLiteral("Die Datenbank konnte nicht angelegt werden!\n") + f.text() +
                                 QStringLiteral("\n") + core::zahltext(f.nummer()),
                             dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                             QStringLiteral("Der Eingabewächter"));
            vorschlag = ordner;
            continue;
        }
        z.Datenpfad = ordner;
        platform::settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Daten"), ordner);
        break;
    }

    // Each step runs even when the one before failed; nothing is reported.
    for (Erzeuger erzeuger : neueDatenbank) {
        try {
            erzeuger();
        } catch (const DbFehler&) {
            // passed over (see above): the upgrade at the next start adds what is missing
        }
    }
}

} // namespace schema
