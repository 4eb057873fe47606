// The database layer against SQLite's own C API doing the same work on the same
// file: a forward read of 100,000 rows, 10,000 look-ups by id, 10,000 inserts in
// one transaction. Prints the ratio layer / raw of each with its goal: at most
// 1.1 for a read by position, 1.2 by name, 1.3 for the others. Exits with 1
// when a ratio misses its goal or a measurement is missing.
#include "platform/db/datenbank.h"
#include "platform/db/dialekt.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace platform::db;

namespace {

// The row count ties several places together: anlegen writes this many rows, suchId takes it as
// its modulus and Lesen_Schicht checks against it. einfügen may not exceed it, because the insert
// benchmarks index namen and notizen, which hold zeilen entries.
constexpr int zeilen = 100000;
constexpr int suchen = 10000;
constexpr int einfügen = 10000;

// Points to the Verbindung that main keeps on its stack. The benchmarks dereference it without a
// test, so main sets it, and roh, before it runs them.
Verbindung* v = nullptr;
// SQLite's own connection to the same file, set up as the layer sets up its own.
sqlite3* roh = nullptr;

// Opens an existing file only: without the create flag a wrong path is an error, which ends the
// program instead of measuring an empty database. The caller closes the handle.
sqlite3* rohÖffnen(const QString& datei)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(datei.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        std::abort();
    }
    // Two connections work on one file here. A lock held by the other one is waited for up to 10
    // seconds before a call gives up with SQLITE_BUSY.
    sqlite3_busy_timeout(db, 10000);
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    platform::db::dialekt::registriere(db);
    return db;
}
// Both lists are filled once by anlegen, so that formatting the texts does not count towards the
// measured inserts.
std::vector<QString> namen;
std::vector<QString> notizen;

// The order of the columns is a contract: both zeileAus functions read the fields by the positions
// 0 to 5. suchenSql lists the same columns in the same order.
const QString lesenSql = QStringLiteral("SELECT Nummer, Name, Preis, Datum, Aktiv, Notiz FROM Lesen");
const QString suchenSql =
    QStringLiteral("SELECT Nummer, Name, Preis, Datum, Aktiv, Notiz FROM Lesen WHERE ArtikelID = ?");
const QString einfügenSql = QStringLiteral(
    "INSERT INTO Schreiben (Nummer, Name, Preis, Datum, Aktiv, Notiz) VALUES (?, ?, ?, ?, ?, ?)");

// The statement belongs to the caller, who has to finalize it before roh is closed. The length -1
// lets SQLite read up to the terminating zero of the temporary UTF-8 text, which lives until the
// call returns.
sqlite3_stmt* vorbereiten(const QString& sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(roh, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(roh));
        std::abort();
    }
    return st;
}

// Both SQLite calls refer to the UTF-8 form of the value, so pointer and length agree whichever is
// evaluated first. NULL gives a null pointer with length 0 and so an empty string.
QString text(sqlite3_stmt* st, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
}

// The values of one row in C++ form, so that nothing is optimised away.
struct Zeile {
    std::int64_t nummer;
    QString name;
    double preis;
    QDate datum;
    bool aktiv;
    QString notiz;
};

// Takes something from every field, so that no conversion can be dropped as unused. Row i = 2 of
// Lesen adds 6 + 16 + 1 + 3 + 0 + 34 = 60: number, name length, price, day of the month, flag and
// note length.
void verbrauche(const Zeile& z, std::int64_t& summe)
{
    summe += z.nummer + z.name.size() + static_cast<std::int64_t>(z.preis) + z.datum.day() + z.aktiv + z.notiz.size();
}

Zeile zeileAus(const Recordset& rs)
{
    return {rs.feld(0).alsGanzzahl(), rs.feld(1).alsText(),  rs.feld(2).alsDouble(),
            rs.feld(3).alsDatum(),    rs.feld(4).alsBool(), rs.feld(5).alsText()};
}

// Finds each field by its name again in every row; that search is what the run by name costs on
// top of the run by position.
Zeile zeileAusNamen(const Recordset& rs)
{
    return {rs.feld(QStringLiteral("Nummer")).alsGanzzahl(), rs.feld(QStringLiteral("Name")).alsText(),
            rs.feld(QStringLiteral("Preis")).alsDouble(),    rs.feld(QStringLiteral("Datum")).alsDatum(),
            rs.feld(QStringLiteral("Aktiv")).alsBool(),      rs.feld(QStringLiteral("Notiz")).alsText()};
}

// The raw counterpart does the same conversions as the layer: the day number becomes a QDate, and
// any value but 0 counts as true, since true is stored as -1.
Zeile zeileAus(sqlite3_stmt* st)
{
    return {sqlite3_column_int64(st, 0), text(st, 1), sqlite3_column_double(st, 2),
            datumAus(sqlite3_column_double(st, 3)), sqlite3_column_int(st, 4) != 0, text(st, 5)};
}

// ---------------------------------------------------------------- (a) reading

void Lesen_Schicht(benchmark::State& s)
{
    // Opening the recordset lies inside the timed loop, so its cost is part of the layer's time;
    // spread over 100,000 rows it weighs little.
    for (auto _ : s) {
        std::int64_t summe = 0;
        int n = 0;
        for (Recordset rs = v->öffneRecordset(lesenSql); !rs.eof(); rs.nächsterDatensatz(), ++n)
            verbrauche(zeileAus(rs), summe);
        benchmark::DoNotOptimize(summe);
        // A pass that delivered too few rows would look fast, so a wrong count marks the run as
        // failed.
        if (n != zeilen) s.SkipWithError("falsche Zeilenzahl");
    }
}

void Lesen_Schicht_Namen(benchmark::State& s)
{
    for (auto _ : s) {
        std::int64_t summe = 0;
        for (Recordset rs = v->öffneRecordset(lesenSql); !rs.eof(); rs.nächsterDatensatz())
            verbrauche(zeileAusNamen(rs), summe);
        benchmark::DoNotOptimize(summe);
    }
}

void Lesen_Roh(benchmark::State& s)
{
    sqlite3_stmt* st = vorbereiten(lesenSql);
    for (auto _ : s) {
        std::int64_t summe = 0;
        // After a full pass the statement stands at its end; the reset rewinds it, so that one
        // prepared statement serves all iterations of the run.
        sqlite3_reset(st);
        while (sqlite3_step(st) == SQLITE_ROW) verbrauche(zeileAus(st), summe);
        benchmark::DoNotOptimize(summe);
    }
    sqlite3_finalize(st);
}

// ---------------------------------------------------------------- (b) look-ups by id

long long suchId(int i) { return static_cast<long long>(i) * 7919 % zeilen + 1; }

void Suchen_Schicht(benchmark::State& s)
{
    for (auto _ : s) {
        std::int64_t summe = 0;
        for (int i = 0; i < suchen; ++i) {
            // suchId jumps through the table: i = 0 gives 1, i = 1 gives 7920, i = 13 gives 2948.
            // As 7919 shares no factor with 100,000, the 10,000 ids are all different, and they
            // lie in 1 to zeilen, the ids that anlegen writes.
            Recordset rs = v->öffneRecordset(suchenSql, {suchId(i)});
            if (!rs.eof()) verbrauche(zeileAus(rs), summe);
        }
        benchmark::DoNotOptimize(summe);
    }
}

void Suchen_Roh(benchmark::State& s)
{
    sqlite3_stmt* st = vorbereiten(suchenSql);
    for (auto _ : s) {
        std::int64_t summe = 0;
        for (int i = 0; i < suchen; ++i) {
            // The step before stopped on a row, so the statement is still active. SQLite refuses
            // to bind to it until it is reset.
            sqlite3_reset(st);
            sqlite3_bind_int64(st, 1, suchId(i));
            if (sqlite3_step(st) == SQLITE_ROW) verbrauche(zeileAus(st), summe);
        }
        benchmark::DoNotOptimize(summe);
    }
    sqlite3_finalize(st);
}

// ---------------------------------------------------------------- (c) inserts

void leeren(benchmark::State& s)
{
    // Emptying the table is not part of the measurement. It goes through roh for both variants and
    // must come before either opens its transaction, or the delete would wait for that lock.
    s.PauseTiming();
    sqlite3_exec(roh, "DELETE FROM Schreiben", nullptr, nullptr, nullptr);
    s.ResumeTiming();
}

void Einfuegen_Schicht(benchmark::State& s)
{
    for (auto _ : s) {
        leeren(s);
        // One transaction around all inserts means one commit to disk instead of 10,000, so the
        // statements are compared and not the disk.
        v->beginnen();
        for (int i = 0; i < einfügen; ++i) {
            // Einfuegen_Roh must bind the same values in the same order. For i = 400 they are
            // price 100.0, the date 5 February 2024 (400 % 365 = 35 days on) and false.
            v->ausführen(einfügenSql, {i, namen[i], i * 0.25, QDate(2024, 1, 1).addDays(i % 365), (i % 3) == 0,
                                       notizen[i]});
        }
        v->bestätigen();
    }
}

// SQLite wants the length in bytes, hence two per UTF-16 unit. SQLITE_TRANSIENT makes it copy the
// text at once, so the string may go away after the call.
void bindeText(sqlite3_stmt* st, int i, const QString& s)
{
    sqlite3_bind_text16(st, i, s.utf16(), static_cast<int>(s.size() * 2), SQLITE_TRANSIENT);
}

void Einfuegen_Roh(benchmark::State& s)
{
    sqlite3_stmt* st = vorbereiten(einfügenSql);
    for (auto _ : s) {
        leeren(s);
        sqlite3_exec(roh, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < einfügen; ++i) {
            // A reset keeps the old bindings; that does no harm, because all six parameters are
            // bound anew for each row.
            sqlite3_reset(st);
            sqlite3_bind_int64(st, 1, i);
            bindeText(st, 2, namen[i]);
            sqlite3_bind_double(st, 3, i * 0.25);
            sqlite3_bind_double(st, 4, tageszahl(QDate(2024, 1, 1).addDays(i % 365)));
            sqlite3_bind_int64(st, 5, (i % 3) == 0 ? -1 : 0);
            bindeText(st, 6, notizen[i]);
            if (sqlite3_step(st) != SQLITE_DONE) s.SkipWithError(sqlite3_errmsg(roh));
        }
        sqlite3_exec(roh, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(st);
}

// Five runs each, taking turns; the table below compares the best CPU time of
// each, which other programs on the machine disturb least.
double bester(const std::vector<double>& werte) { return *std::min_element(werte.begin(), werte.end()); }
// The name "min" is what Sammler looks for among the aggregates, and the function name becomes the
// key under which main finds the time; neither can change here alone.
#define VERGLEICH(f)                                                                                     \
    BENCHMARK(f)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->ComputeStatistics( \
        "min", bester)
VERGLEICH(Lesen_Schicht);
VERGLEICH(Lesen_Schicht_Namen);
VERGLEICH(Lesen_Roh);
VERGLEICH(Suchen_Schicht);
VERGLEICH(Suchen_Roh);
VERGLEICH(Einfuegen_Schicht);
VERGLEICH(Einfuegen_Roh);

// Keeps the CPU time per iteration of every benchmark (the best when it ran
// several times) besides the usual console output.
class Sammler : public benchmark::ConsoleReporter {
public:
    // Keyed by the function name; the times are in milliseconds, the unit that VERGLEICH sets.
    std::map<std::string, double> zeiten;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            const std::string& name = r.run_name.function_name;
            // Of the aggregates only "min" is taken, mean and median are passed over. A plain run
            // is stored only while its name has no entry, so it cannot replace a minimum.
            if (r.run_type == Run::RT_Aggregate ? r.aggregate_name == "min" : !zeiten.count(name))
                zeiten[name] = r.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// Works in two steps: the layer creates the tables, so that they have its own column types, then
// SQLite's API fills Lesen in a single transaction.
void anlegen(const QString& datei)
{
    Verbindung neu = Verbindung::anlegen(datei);
    const QList<FeldDef> felder{FeldDef::von(QStringLiteral("Nummer"), Feldtyp::Long),
                                FeldDef::text(QStringLiteral("Name"), 50),
                                FeldDef::von(QStringLiteral("Preis"), Feldtyp::Double),
                                FeldDef::von(QStringLiteral("Datum"), Feldtyp::DatumZeit),
                                FeldDef::von(QStringLiteral("Aktiv"), Feldtyp::Boolean),
                                FeldDef::text(QStringLiteral("Notiz"), 100)};
    QList<FeldDef> lesen{FeldDef::autoNummer(QStringLiteral("ID")), FeldDef::von(QStringLiteral("ArtikelID"), Feldtyp::Long)};
    lesen += felder;
    neu.tabelleAnlegen({QStringLiteral("Lesen"), lesen, {QStringLiteral("ArtikelID")}});
    neu.tabelleAnlegen({QStringLiteral("Schreiben"), felder, {}});
    // Closed before the same file is opened through rohÖffnen, so that no second connection is in
    // the way of the filling.
    neu.schließen();
    for (int i = 0; i < zeilen; ++i) {
        namen.push_back(QStringLiteral("Artikel Nummer %1").arg(i));
        notizen.push_back(QStringLiteral("Bühnenpodest %1 × 2 m, geprüft am %2").arg(i % 97).arg(i % 28 + 1));
    }
    sqlite3* db = rohÖffnen(datei);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Lesen (ArtikelID, Nummer, Name, Preis, Datum, Aktiv, Notiz) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)",
                       -1, &st, nullptr);
    for (int i = 0; i < zeilen; ++i) {
        sqlite3_reset(st);
        // The ids run from 1 to zeilen without a gap, which lets every id from suchId hit a row.
        sqlite3_bind_int64(st, 1, i + 1);
        sqlite3_bind_int64(st, 2, i * 3);
        bindeText(st, 3, namen[i]);
        sqlite3_bind_double(st, 4, i * 0.5);
        // The day number carries the time as its fraction: i = 30 gives 31 January 2024 plus 6/24,
        // that is 06:00.
        sqlite3_bind_double(st, 5, tageszahl(QDate(2024, 1, 1).addDays(i % 400)) + (i % 24) / 24.0);
        sqlite3_bind_int64(st, 6, (i % 2) ? -1 : 0);
        bindeText(st, 7, notizen[i]);
        sqlite3_step(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

} // namespace

int main(int argc, char** argv)
{
    // The runs of the layer and of SQLite take turns, so that a busy moment of
    // the machine falls on both alike.
    std::vector<char*> argumente(argv, argv + argc);
    char abwechseln[] = "--benchmark_enable_random_interleaving=true";
    // Put in front of the user's own arguments; the library reads them in order, so the same
    // option given on the command line still wins.
    argumente.insert(argumente.begin() + 1, abwechseln);
    int anzahl = static_cast<int>(argumente.size());
    benchmark::Initialize(&anzahl, argumente.data());
    // Declared before the connection and so destroyed after it: the folder is removed only when
    // the layer has let go of the file.
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Daten.mdb"));
    anlegen(datei);
    Verbindung verbindung = Verbindung::öffnen(datei);
    v = &verbindung;
    roh = rohÖffnen(datei);

    Sammler sammler;
    benchmark::RunSpecifiedBenchmarks(&sammler);

    // schicht and roh must be spelled exactly like the benchmark functions; a name that does not
    // match is reported as not measured.
    struct Vergleich {
        const char* aufgabe;
        const char* schicht;
        const char* roh;
        double ziel;
    } vergleiche[] = {
        {"(a) 100.000 Zeilen lesen, Felder nach Position", "Lesen_Schicht", "Lesen_Roh", 1.1},
        {"(a) 100.000 Zeilen lesen, Felder nach Namen", "Lesen_Schicht_Namen", "Lesen_Roh", 1.2},
        {"(b) 10.000 Zeilen nach Id suchen", "Suchen_Schicht", "Suchen_Roh", 1.3},
        {"(c) 10.000 Zeilen einfügen, eine Transaktion", "Einfuegen_Schicht", "Einfuegen_Roh", 1.3},
    };
    // Pads as QString, which counts characters. The widths of printf count bytes and would shift
    // the columns after an umlaut.
    auto zeile = [](const QString& aufgabe, const QString& schicht, const QString& roh, const QString& verhältnis,
                    const QString& ziel, const QString& ergebnis) {
        const QString z = aufgabe.leftJustified(48) + schicht.rightJustified(12) + roh.rightJustified(12)
                          + verhältnis.rightJustified(12) + ziel.rightJustified(8) + QStringLiteral("  ") + ergebnis;
        std::printf("%s\n", z.toUtf8().constData());
    };
    std::printf("\nCPU-Zeit je Durchlauf (der beste von fünf Läufen)\n");
    zeile(QStringLiteral("Aufgabe"), QStringLiteral("Schicht ms"), QStringLiteral("SQLite ms"), QStringLiteral("Verhältnis"),
          QStringLiteral("Ziel"), QString());
    bool verfehlt = false;
    for (const Vergleich& vg : vergleiche) {
        const auto s = sammler.zeiten.find(vg.schicht);
        const auto r = sammler.zeiten.find(vg.roh);
        if (s == sammler.zeiten.end() || r == sammler.zeiten.end()) {
            // A run that failed (or was left out by a filter) measured nothing.
            zeile(QString::fromUtf8(vg.aufgabe), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                  QStringLiteral("≤ ") + QString::number(vg.ziel, 'f', 1), QStringLiteral("NICHT GEMESSEN"));
            verfehlt = true;
            continue;
        }
        // With 50 ms against 40 ms the ratio is 1.25: within a goal of 1.3, above one of 1.2. A
        // ratio equal to the goal still counts as reached.
        const double verhältnis = s->second / r->second;
        const bool erreicht = verhältnis <= vg.ziel;
        if (!erreicht) verfehlt = true;
        zeile(QString::fromUtf8(vg.aufgabe), QString::number(s->second, 'f', 2), QString::number(r->second, 'f', 2),
              QString::number(verhältnis, 'f', 2), QStringLiteral("≤ ") + QString::number(vg.ziel, 'f', 1),
              erreicht ? QStringLiteral("erreicht") : QStringLiteral("VERFEHLT"));
    }
    if (verfehlt) std::printf("Mindestens ein Ziel wurde verfehlt.\n");
    sqlite3_close(roh);
    benchmark::Shutdown();
    return verfehlt ? 1 : 0;
}
