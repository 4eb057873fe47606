#pragma once
// The company database the benchmarks measure on: a rental company of
// realistic size, made by the program's own creators and upgrade and filled
// with bound INSERTs into the real tables, always the same rows (fixed seed,
// fixed dates).
//
//   3 branches (addresses 2 " Unser Betrieb", 3 and 4 with the branch flag),
//   2,000 addresses with staff, suppliers and customers, 300 article groups,
//   5,000 rental articles, 50,000 numbered items with barcodes (" " and the
//   inventory number, a tenth " " and a 13-digit code), 500 kit articles with
//   their numbered kits and the kits' items, 200 systems, 5,000 sale articles,
//   30,000 orders over ten years up to two months after the reference day with
//   500,000 positions, their dispatch rows (Ladeliste) and what goods out
//   issued for them (Kommissionen), and the stock ledger of the sale articles
//   (ArtikelKonten) for the current year in the yearly file.
//
// One more rental article (after the 5,000) has 2,000 items, every 50th
// written off (the largest of the others has about 460): the article whose
// opening in the stock window is measured.
//
// Orders that ended before the reference day were issued and came back,
// orders running on it are out, later ones are booked only. Exactly one order
// has 100 positions (every other at most 60): the order the availability check
// is measured on, two weeks after the reference day.
#include <QDate>
#include <QString>
#include <cstdint>

namespace platform::db {
class Verbindung;
}

namespace bench {

// Raised whenever the generated data change: a cached database of another
// version is not used.
inline constexpr int firmendatenbankVersion = 3;

// The day the data are seen from.
inline QDate stichtag() { return QDate(2026, 6, 1); }

// Makes Daten.mdb and the yearly file "fib" + the current year + ".mdb" in the
// folder, which must not hold a Daten.mdb yet. Works through the application
// state (core::zustand) and writes the branch into the settings store, so
// point the store at a scratch folder first; the connections are closed and
// the state reset afterwards. A failing statement ends it with its DbFehler.
void firmendatenbankErzeugen(const QString& ordner);

// Copies the company database into the folder. It is taken from the cache
// folder of the build (bench-daten, one subfolder per version and year) and
// made there first when it is missing; then the time that took is printed.
// Also keeps the copy to try the program on (startordner) in place.
void firmendatenbankBereitstellen(const QString& ordner);

// The folder of the copy of the company database that the program can be
// started on (bench-daten/firma-start of the build): Daten.mdb, the yearly
// file, and in einstellungen/ the settings of a workstation using them.
// `XDG_CONFIG_HOME=<folder>/einstellungen build/app/vorbix` starts on it.
QString startordner();

// The order with 100 positions.
std::int32_t messauftrag(platform::db::Verbindung& db);

// The rental article with 2,000 items.
std::int32_t messartikel();

} // namespace bench
