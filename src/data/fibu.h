#pragma once
// Work in the yearly accounting file "fib" + year + ".mdb": the year's voucher
// counter, the look-ups of the chart of accounts and its postings, and the
// carry-over of last year's stock ledger into a new year.
//
// A year is given as its four digits ("2026"); any other text is refused
// with a DbFehler 3000 before a file name is built from it.
#include "platform/db/datenbank.h"
#include "schema/fibu.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace data {

// --- the voucher counter --------------------------------------------------------

// The next voucher number of the year: opens the year's file as
// FibuDatenbank (created when it is missing) and leaves it open there; 1 when
// the counter row is missing.
std::int32_t GetBelegnummer(const QString& jahr);
// Raises the year's counter by one and closes FibuDatenbank; a missing
// counter row changes nothing.
void BelegnummerErhöhen(const QString& jahr);
// Takes the next voucher number of the year's file `fibu` and advances the
// counter, inside the caller's transaction on that connection (begun before,
// so that its write lock keeps every other workstation from the same
// number until the booking under it commits). Without a transaction: 3034.
// 1, and nothing advanced, when the counter row is missing.
std::int32_t BelegnummerNehmen(platform::db::Verbindung& fibu);

// --- accounts ---------------------------------------------------------------------

// The account's automatic booking text in the file FibuDatenbank holds; one
// blank for an account not in the chart. Opens nothing.
QString GetAutomatiktext(std::int32_t konto);
// The account's balance in the file FibuDatenbank holds: the sum of its
// postings' Soll less the sum of their Haben, as Currency; 0 without
// postings. Opens nothing.
double GetKontosaldo(std::int32_t konto);

// --- the carry-over -------------------------------------------------------------------

// What a carry-over row is: the first of January of the new year, voucher 0,
// counter account 9000 and this text.
using schema::VortragGegenkonto;
using schema::vortragstext;  // "Saldo aus Vorjahr"

// Carries the stock ledger of the year before `jahr` into `jahr`: one row per
// article, batch and dimensions of last year (an empty value is a key of its
// own), holding the sum of their Eingang, with the price and the supplier of
// the group's earliest row that has one. A later run overwrites the rows of
// the earlier one with the sums of that moment, so the article's rows of the
// new year sum to its stock at the end of the last. One transaction on the
// new year's file, its write lock taken before anything is read, so runs of
// two workstations follow each other. Last year's file is never created:
// with it missing nothing is written and no file is made. A missing file of
// the new year is made (whole, as FibuDatenbankÖffnen makes it), so that the
// first run of a new year carries the stock into it (a year's file made
// anywhere else gets the same carry-over as part of its making). False on a failure, which then stands in
// `fehler` for fehlerMelden; nothing of the run stays written.
[[nodiscard]] bool SaldovortragBuchen(const QString& jahr,
                                      std::optional<platform::db::DbFehler>* fehler = nullptr);

} // namespace data
