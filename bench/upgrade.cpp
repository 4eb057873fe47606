// The upgrade at start-up on a complete database: 100,000 items and 20,000
// orders with their positions, dispatch rows and issued material, after one
// upgrade has already brought it up to date. Prints the median time of one
// run; the goal is under 50 ms, and a miss exits with 1.
#include "messung.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/skript.h"
#include "platform/settings/einstellungen.h"
#include "schema/schema.h"
#include "core/zustand.h"
#include "upgrade/upgrade.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

using namespace platform::db;

namespace {

// Builds a database in a temporary folder, upgrades it, fills it, upgrades it again and then lets
// Google Benchmark time further upgrades of the same database. These constants set the volume, and
// füllen derives its references from them by modulo, so they belong together. The benchmark
// function takes no database argument: it works on the global state that main prepares, which is
// why main must finish that before it starts the benchmarks. Sammler picks the median out of the
// reports, and main compares it with the goal.
constexpr int gruppen = 50;
constexpr int artikel = 1000;
constexpr int teile = 100000;
constexpr int kombiArtikel = 100;
constexpr int kombinationen = 2000;
constexpr int adressen = 2000;
constexpr int aufträge = 20000;
constexpr int positionenJeAuftrag = 5;
constexpr int verkaufsartikel = 500;

// The data of a company of that size, written with bound INSERTs in one transaction.
void füllen(Verbindung& db)
{
    Transaktion t(db);
    // Adds 1,998 rows, numbers 3 to 2,000. The orders below refer to addresses 1 to 2,000, so the
    // numbering relies on two rows being there already.
    for (int a = 3; a <= adressen; ++a)
        db.ausführen(QStringLiteral("INSERT INTO Adressen (Suchname, Firma, Ort, Kunde, Kundenrabatt, gesperrt, "
                                    "Forcolor, Backcolor) VALUES (?, ?, ?, True, ?, '0', 0, 16777215)"),
                     {QStringLiteral("Kunde %1").arg(a), QStringLiteral("Veranstaltungen %1 GmbH").arg(a),
                      QStringLiteral("Köln"), (a % 4) * 2.5});
    for (int g = 1; g <= gruppen; ++g)
        db.ausführen(QStringLiteral("INSERT INTO Artikelgruppen (Artikelgruppe, gelöscht, gesperrt) VALUES (?, 0, '0')"),
                     {QStringLiteral("Gruppe %1").arg(g)});
    // The modulo keeps the group within 1 to 50: a = 49 gives group 50, a = 50 gives group 1.
    for (int a = 1; a <= artikel; ++a)
        db.ausführen(QStringLiteral("INSERT INTO ArtikelBezeichnungen (ArtikelBezeichnung, ArtikelgruppenID, Preis, "
                                    "gelöscht, gesperrt, Volumen, Barcodeerf) VALUES (?, ?, ?, 0, '0', 0.2, True)"),
                     {QStringLiteral("Scheinwerfer Typ %1").arg(a), a % gruppen + 1, 10.0 + a % 90});
    // A fixed day instead of the current one, so that each run of the program writes the same
    // dates.
    const double heute = tageszahl(QDate(2024, 5, 1));
    // Each article gets 100 parts. The first 8,000 parts are spread over the 2,000 combinations,
    // four to each, and the rest get 0: part 2000 goes to combination 1, part 8001 to none. Every
    // tenth part names an order as its storage place, such as part 10 with "Auftrag 11".
    for (int i = 1; i <= teile; ++i)
        db.ausführen(QStringLiteral("INSERT INTO Einzelteile (Einsetzbar, Anschaffungspreis, ArtikelbezeichnungID, "
                                    "KombiID, gesperrt, Zusatzcode, Lagerort, gelöscht, aktualisiert, Niederlassung, "
                                    "StationID, AuftragID, abgeschrieben) VALUES (True, 250, ?, ?, '0', ?, ?, False, ?, 2, 0, 0, 0)"),
                     {i % artikel + 1, i <= kombinationen * 4 ? i % kombinationen + 1 : 0, QStringLiteral(" %1").arg(i),
                      i % 10 == 0 ? QStringLiteral("Auftrag %1").arg(i % aufträge + 1) : QStringLiteral("-1"),
                      heute - i % 700});
    for (int k = 1; k <= kombiArtikel; ++k)
        db.ausführen(QStringLiteral("INSERT INTO KombiArtikel (KombiArtikelBezeichnung, ArtikelgruppenID, gelöscht, "
                                    "gesperrt, Volumen) VALUES (?, ?, False, '0', 1.5)"),
                     {QStringLiteral("Traverse %1").arg(k), k % gruppen + 1});
    for (int k = 1; k <= kombinationen; ++k)
        db.ausführen(QStringLiteral("INSERT INTO Kombinationen (KombiArtikelID, Einsetzbar, KombiNr, gelöscht, "
                                    "gesperrt, Lagerort, Niederlassung) VALUES (?, True, ?, False, '0', '-1', 2)"),
                     {k % kombiArtikel + 1, k});
    for (int v = 1; v <= verkaufsartikel; ++v)
        db.ausführen(QStringLiteral("INSERT INTO Artikel (Artikel, MengeneinheitsID, gelöscht, gesperrt, Gewicht, "
                                    "Volumen) VALUES (?, 1, 0, '0', 0.5, 0)"),
                     {QStringLiteral("Gaffa %1").arg(v)});
    // The rows below use a itself as the order number instead of asking for letzteId(). The
    // numbers the database assigns therefore have to run along with a, beginning at 2.
    for (int a = 2; a <= aufträge; ++a) {
        // Spreads the start dates from 600 days before the fixed day to 299 days after it; order 2
        // begins 598 days before.
        const double von = heute - 600 + a % 900;
        db.ausführen(QStringLiteral("INSERT INTO Verleihaufträge (Datum, bisDatum, AdressenID, SaalNr, gesperrt, "
                                    "Gesamtauftrag, Ansprech, SprachID) VALUES (?, ?, ?, 1, '0', 0, 0, 0)"),
                     {von, von + 3, a % adressen + 1});
        for (int p = 0; p < positionenJeAuftrag; ++p) {
            db.ausführen(QStringLiteral("INSERT INTO Auftragsdetaills (AuftragID, ArtikelID, HerkunftID, Anzahl, "
                                        "Preis, gelöscht, gesperrt, zuID, BereichID, Steuer) "
                                        "VALUES (?, ?, 1, ?, 20, False, '0', 0, 1, 2)"),
                         {a, (a * 7 + p) % artikel + 1, p + 1});
            // The dispatch row needs the number of the position just written, and it repeats that
            // position's article and quantity so that both agree.
            const std::int64_t detaill = db.letzteId();
            db.ausführen(QStringLiteral("INSERT INTO Ladeliste (DetaillID, AuftragID, HerkunftID, Anzahl, ArtikelID, "
                                        "vonDatum, bisDatum, gesperrt, zuID) VALUES (?, ?, 1, ?, ?, ?, ?, '0', 0)"),
                         {static_cast<long long>(detaill), a, p + 1, (a * 7 + p) % artikel + 1, von, von + 3});
        }
        // Only even orders have issued material, five rows each, 50,000 in all. For even a, a * 5
        // moves in steps of ten, so no part number is used twice: order 2 takes parts 11 to 15 and
        // order 20000 wraps round to 1 to 5. Anzahl and Anzahlzurück are both 1, so everything is
        // back.
        if (a % 2 == 0)
            for (int k = 0; k < 5; ++k)
                db.ausführen(QStringLiteral("INSERT INTO Kommissionen (AuftragID, Anzahl, ArtikelID, HerkunftID, "
                                            "InventarNr, geladen, Anzahlzurück, LieferantID) VALUES (?, 1, ?, 1, ?, ?, 1, 0)"),
                             {a, (a + k) % artikel + 1, (a * 5 + k) % teile + 1, von});
    }
    t.bestätigen();
}

// Each pass upgrades the database that the pass before has left, so what is measured is an upgrade
// that finds its work done.
void Upgrade_vollstaendige_Datenbank(benchmark::State& state)
{
    for (auto _ : state) upgrade::DatenbankAktualisieren();
}
// One iteration per repetition makes each of the 15 samples a single upgrade, and real time
// includes waiting for the disk. Only the aggregates are reported, which is all that Sammler
// needs.
BENCHMARK(Upgrade_vollstaendige_Datenbank)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Keeps the median wall time of each benchmark besides the console output.
class Sammler : public benchmark::ConsoleReporter {
public:
    // Keyed by the bare function name; the values are in the unit set for the benchmark, here
    // milliseconds, which the goal in main relies on.
    std::map<std::string, double> median;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Mean and standard deviation arrive as aggregates too, so the name has to be tested.
        // function_name leaves out the suffixes for iterations and repetitions, which lets main
        // search for the plain name.
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                median[r.run_name.function_name] = r.GetAdjustedRealTime();
        // Without this call the usual console table would be lost.
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir ordner;
    platform::settings::setzeOrdner(ordner.path());
    auto& z = core::zustand();
    z.Datenpfad = ordner.path();
    z.Arbeitsplatzname = QStringLiteral("Platz 1");
    z.StandortID = 2;
    z.Datenbankversion = 1;

    // A new database as the first start makes and upgrades it, then the
    // company's data and the upgrade of a later start.
    platform::dialogs::Skript dialoge;
    // The scripted dialogs stand in only while the database is created. The folder answer is
    // queued before DatenbankAnlegen runs, and the previous implementation is put back afterwards.
    platform::dialogs::Umsetzung* vorher = platform::dialogs::setzeUmsetzung(&dialoge);
    dialoge.eingabeBeantworten(ordner.path());
    schema::DatenbankAnlegen();
    platform::dialogs::setzeUmsetzung(vorher);
    if (!z.Datenbank.istOffen()) {
        std::fprintf(stderr, "Die Datenbank konnte nicht angelegt werden.\n");
        return 1;
    }
    upgrade::DatenbankAktualisieren();
    füllen(z.Datenbank);
    // Leaves any work that the new rows cause outside the measurement.
    upgrade::DatenbankAktualisieren();

    Sammler sammler;
    benchmark::RunSpecifiedBenchmarks(&sammler);
    // The text must match the name of the benchmark function. If a filter on the command line
    // skips it, nothing is found, and the program says so and exits with 1.
    const auto m = sammler.median.find("Upgrade_vollstaendige_Datenbank");
    // The brackets quote the table name, and fromUtf8 keeps umlauts as in Verleihaufträge intact.
    auto anzahl = [&](const char* tabelle) {
        return z.Datenbank.einzelwert(QStringLiteral("SELECT Count(*) FROM [%1]").arg(QString::fromUtf8(tabelle))).alsInt();
    };
    bool erreicht = false;
    if (m == sammler.median.end()) {
        std::printf("\nUpgrade beim Start, vollständige Datenbank: nicht gemessen\n");
    } else {
        std::printf("\n");
        erreicht = bench::ergebnisAusgeben(
            "Upgrade beim Start, vollständige Datenbank", m->second, 50,
            QStringLiteral("%1 Teile, %2 Aufträge, %3 Positionen, %4 Ladelisten-, %5 Kommissionszeilen")
                .arg(anzahl("Einzelteile"))
                .arg(anzahl("Verleihaufträge"))
                .arg(anzahl("Auftragsdetaills"))
                .arg(anzahl("Ladeliste"))
                .arg(anzahl("Kommissionen")));
    }
    benchmark::Shutdown();
    core::zustandZurücksetzen();
    return erreicht ? 0 : 1;
}
