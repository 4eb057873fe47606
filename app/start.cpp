#include "start.h"

#include "addresses/weitere_fenster.h"
#include "addresses/adressenerfassung.h"
#include "calendar/stundenerfassung.h"
#include "data/bestand.h"
#include "data/einstellungen.h"
#include "data/zahlwert.h"
#include "orders/auftrag/auftragserfassung.h"
#include "warehouse/ausgang/warenausgang.h"
#include "platform/controls/fenster.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/pfad.h"
#include "platform/settings/einstellungen.h"
#include "print/dialoge/druckvorsch.h"
#include "print/entwurf/standard.h"
#include "schema/abfragen.h"
#include "schema/schema.h"
#include "shell/einstellungen/einstellungen_fenster.h"
#include "shell/ausweisen.h"
#include "shell/schaltzentrale.h"
#include "stock/bestand/loeschinfo.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "upgrade/upgrade.h"
#include "venues/saeleerfassung.h"
#include "purchasing/einkauf.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <optional>

namespace app {

namespace dialogs = platform::dialogs;
namespace settings = platform::settings;
using platform::db::DbFehler;
using platform::db::Verbindung;
namespace fn = platform::db::fehlernummer;

namespace {

const QString kPfade = QStringLiteral("Pfade");
const QString kTitel = QStringLiteral("Vorbix");
const QString kWächter = QStringLiteral("Der Eingabewächter");

// An unexpected failure: its description, a line break and its number.
void fehlerZeigen(const DbFehler& f)
{
    dialogs::meldung(f.text() + QStringLiteral("\n") + core::zahltext(f.nummer()));
}

// Failures that opening the database passes over without a message: the file
// is missing, access is denied, or another workstation holds it.
bool stillÜbergehen(int nummer)
{
    return nummer == fn::DateiNichtÖffenbar || nummer == fn::DateiInBenutzung ||
           nummer == fn::ExklusivGeöffnet || nummer == fn::DateiNichtGefunden ||
           nummer == fn::PfadNichtGefunden;
}

// A stored rate: the whole text as a decimal number (comma or point).
std::optional<double> gespeicherterSatz(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (t.isEmpty() || !ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

double steuersatzLaden(const QString& schlüssel, const QString& frage, const QString& vorschlag)
{
    if (auto satz = gespeicherterSatz(settings::lesen(QStringLiteral("Steuer"), schlüssel))) return *satz;
    QString antwort = dialogs::eingabe(frage, kWächter, vorschlag).value_or(QString());
    const double satz = data::GetZahlwert(antwort);
    settings::speichern(QStringLiteral("Steuer"), schlüssel, core::zahltext(satz));
    return satz;
}

// Compacts Daten.mdb: a compacted copy goes into a new Backup.mdb (which
// stays), then the database itself is compacted in place. Daten.mdb is never
// deleted or replaced, so a failure at any step leaves it as it was. The file
// is held exclusively throughout: while another workstation has it open the
// compaction cannot run (3045, passed over).
void komprimieren()
{
    auto& z = core::zustand();
    z.Datenpfad = settings::lesen(kPfade, QStringLiteral("Daten"));
    const QString daten = core::datenpfadDatei(QStringLiteral("Daten.mdb"));
    const QString backup = core::datenpfadDatei(QStringLiteral("Backup.mdb"));

    if (QFileInfo::exists(backup) && !QFile::remove(backup)) return;  // access denied: passed over
    Verbindung exklusiv = Verbindung::öffnen(daten, true);
    exklusiv.sichernNach(backup);
    exklusiv.komprimierenHier();
}

void arbeitsplatzErfragen()
{
    auto& z = core::zustand();
    const QString gespeichert = settings::lesen(kPfade, QStringLiteral("User"));
    if (!gespeichert.isEmpty()) {
        z.Arbeitsplatzname = gespeichert;
        return;
    }
    const QString frage = QStringLiteral(
        "Ihr Arbeitsplatz wurde noch nicht angemeldet! \nGeben Sie einen Namen ein!\n"
        "Jeder Arbeitsplatz sollte einen eigenen Namen erhalten!\nmaximal 12 Zeichen !!!");
    for (;;) {
        const QString name = dialogs::eingabe(frage, kTitel).value_or(QString());
        if (name.size() > 12) {
            dialogs::meldung(QStringLiteral("Eingabe zu lang!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        } else if (name.isEmpty()) {
            dialogs::meldung(QStringLiteral("Die Eingabe eines Namens ist erforderlich!"), dialogs::Knöpfe::ok,
                             dialogs::Symbol::ausruf, QStringLiteral("Der Eingabewächter!"));
        } else {
            z.Arbeitsplatzname = name;
            settings::speichern(kPfade, QStringLiteral("User"), name);
            return;
        }
    }
}

void programmEndet()
{
    dialogs::meldung(QStringLiteral("Programm wird beendet !"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kTitel);
}

// Runs one step of opening the database by its failure rule.
template <class Schritt>
void öffnungsschritt(Schritt&& s)
{
    try {
        s();
    } catch (const DbFehler& f) {
        if (!stillÜbergehen(f.nummer())) fehlerZeigen(f);
    }
}

} // namespace

void SicherheitskopieErstellen()
{
    if (settings::lesen(kPfade, QStringLiteral("Safety")) != QStringLiteral("true")) return;
    const QString quelle = settings::lesen(kPfade, QStringLiteral("Daten"));
    QString ziel = settings::lesen(kPfade, QStringLiteral("Sicherheitskopie"));
    if (ziel.isEmpty()) ziel = quelle;
    const QString stempel = QDateTime::currentDateTime().toString(QStringLiteral("dd_MM_yyyy HH_mm"));
    try {
        Verbindung::sichern(platform::pfad::verbinde(quelle, QStringLiteral("Daten.mdb")),
                            platform::pfad::verbinde(ziel, QStringLiteral("Daten") + stempel + QStringLiteral(".mdb")));
    } catch (const DbFehler& f) {
        if (f.nummer() == fn::DateiNichtÖffenbar) return;  // access denied: nothing is shown
        dialogs::meldung(f.text() + core::zahltext(f.nummer()));
        dialogs::meldung(QStringLiteral("Fehler bei Erstellen der Datensicherung"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::kritisch, kTitel);
    }
}

void GrundeinstellungenLaden()
{
    auto& z = core::zustand();
    const QString version = settings::lesen(kPfade, QStringLiteral("Version"));
    if (version.isEmpty()) {
        settings::speichern(kPfade, QStringLiteral("Version"), QStringLiteral("1"));
        z.Datenbankversion = 1;
    } else {
        bool ok = false;
        const double v = version.trimmed().toDouble(&ok);
        z.Datenbankversion = ok ? static_cast<std::int16_t>(std::lround(v)) : 0;
    }

    z.Währungszeichen = settings::lesen(QStringLiteral("User"), QStringLiteral("Währung"));
    if (z.Währungszeichen.isEmpty()) {
        z.Währungszeichen = QStringLiteral("€");
        settings::speichern(QStringLiteral("User"), QStringLiteral("Währung"), z.Währungszeichen);
    }

    z.Mehrwertsteuersatz = steuersatzLaden(
        QStringLiteral("USt"), QStringLiteral("Geben Sie bitte den Prozentsatz der Mehrwertsteuer ein!"), QStringLiteral("19"));
    z.ErmäßigterSteuersatz = steuersatzLaden(
        QStringLiteral("USt2"), QStringLiteral("Geben Sie bitte den Prozentsatz der verminderten Mehrwertsteuer ein!"),
        QStringLiteral("7"));

    z.Datenpfad = settings::lesen(kPfade, QStringLiteral("Daten"));
}

bool DatenbankÖffnen()
{
    auto& z = core::zustand();

    if (settings::lesen(kPfade, QStringLiteral("Datenwartung")).toLower() == QStringLiteral("true"))
        öffnungsschritt(komprimieren);

    arbeitsplatzErfragen();

    // What a workstation killed in a booking over two files left in the data
    // folder; a file another workstation writes keeps its own.
    öffnungsschritt([] {
        (void)Verbindung::verwaisteSuperjournaleEntfernen(
            QFileInfo(core::datenpfadDatei(QStringLiteral("Daten.mdb"))).absolutePath());
    });

    try {
        z.Datenbank = Verbindung::öffnen(core::datenpfadDatei(QStringLiteral("Daten.mdb")));
    } catch (const DbFehler& f) {
        if (f.nummer() == fn::DateiNichtGefunden || f.nummer() == fn::PfadNichtGefunden) {
            const auto antwort = dialogs::meldung(
                QStringLiteral("Die Datenbank konnte nicht geöffnet werden!\nWollen Sie eine neue Datenbank anlegen? "),
                dialogs::Knöpfe::jaNein, dialogs::Symbol::kritisch, QStringLiteral("Fehler bei Datenbankzugriff"));
            if (antwort == dialogs::Knopf::ja) schema::DatenbankAnlegen();
        } else {
            // The program cannot run on without its database.
            fehlerZeigen(f);
        }
        if (!z.Datenbank.istOffen()) {
            programmEndet();
            return false;
        }
    }

    // Locks this workstation still holds were left by a run that ended without
    // freeing them; freed before the repair, which removes undated orders nobody holds.
    core::AlleEigenenSperrenFreigeben();

    öffnungsschritt([&] {
        auto rs = z.Datenbank.öffneRecordset(
            QStringLiteral("SELECT * FROM Verleihaufträge WHERE isnull(Datum) OR isnull(bisDatum)"));
        const bool undatiert = !rs.eof();
        rs.schließen();
        if (undatiert) upgrade::DatenbankReparieren();
    });

    öffnungsschritt([&] {
        z.Datenbank.abfrageSetzen(QStringLiteral("Bestand2"), schema::bestand2Sql(schema::bestandsstandort()));
    });

    upgrade::DatenbankAktualisieren();
    // Every printout finds its design: the built-in layouts that the
    // database lacks (all of them in a new one) are written now.
    print::StandardentwürfeAnlegen();
    öffnungsschritt([&] { (void)print::AuftragsbestätigungsspaltenNachtragen(z.Datenbank); });
    return true;
}

void fensterRegistrieren()
{
    print::entwurfsfensterRegistrieren();
    shell::registrieren();
    orders::registrieren();
    warehouse::registrieren();
    shell::einstellungenRegistrieren();
    shell::anmeldefensterRegistrieren();
    calendar::registrieren();
    stock::registrieren();
    addresses::weitereFensterRegistrieren();
    addresses::registrieren();
    venues::registrieren();
    purchasing::registrieren();
}

Start Main()
{
    auto& z = core::zustand();
    SicherheitskopieErstellen();
    GrundeinstellungenLaden();

    const double standort = data::GetZahlwert(settings::lesen(QStringLiteral("User"), QStringLiteral("Standort")));
    if (standort > 0) {
        z.StandortID = static_cast<std::int32_t>(std::lround(standort));
    } else {
        dialogs::meldung(QStringLiteral("Ihre Zugehörigkeit zu einer Niederlassung ist noch nicht definiert!"),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kTitel);
    }

    if (!DatenbankÖffnen()) return Start::Beenden;

    data::BestandstabelleAufbauen();

    try {
        auto rs = z.Datenbank.öffneRecordset(
            QStringLiteral("SELECT Einstellung From Einstellungen WHERE Text = 'Berechtigungen'"));
        z.BerechtigungenPrüfen = !rs.eof() && rs.feld(0).alsGanzzahl() == 1;
    } catch (const DbFehler&) {
        z.BerechtigungenPrüfen = false;
    }

    orders::auftragsfenster();  // loaded, not shown
    if (auto* menü = platform::controls::fenster(QStringLiteral("Schaltzentrale"))) menü->show();

    try {
        z.AutomatischeBuchung = data::istAutobuchung();
    } catch (const DbFehler&) {
        z.AutomatischeBuchung = false;
    }
    // However the event loop ends (the last window closed, the desktop's
    // session ending, "Beenden"), no record stays held for the others.
    static bool amEndeFreigeben = false;
    if (!amEndeFreigeben) {
        amEndeFreigeben = true;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { SperrenAmEndeFreigeben(); });
    }
    return Start::Weiter;
}

void SperrenAmEndeFreigeben()
{
    auto& z = core::zustand();
    if (!z.Datenbank.istOffen()) return;
    try {
        core::AlleEigenenSperrenFreigeben();
    } catch (const DbFehler&) {
        // Passed over: the program ends all the same, and its next start
        // frees what this workstation still holds.
    }
}

} // namespace app
