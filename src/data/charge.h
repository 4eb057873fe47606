#pragma once
// Sale articles (item kind 22): their stock ledger ArtikelKonten in the
// yearly file "fib" + year + ".mdb", kept per batch (ChargenID), and the
// look-ups of their master data and purchase prices.
//
// Units (Artikel.MengeneinheitsID): 1 "Stck.", 2 "kg", 3 "m", 4 "m²", 5 "m³".
// For the units 3 to 5 the ledger counts pieces of the dimensions in its
// rows, and the amount in the unit is the count times the length (m), times
// length and width (m²) or times all three (m³).
//
// Quantities are real numbers, so that kilograms and metres can be booked in
// fractions. Unless a procedure says otherwise a failure (a missing row, a
// Null where a value is needed, a yearly file that does not open) goes to the
// caller as a DbFehler.
#include "platform/db/datenbank.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace data {

// --- the stock ledger ---------------------------------------------------------

// A booking below that takes its own transaction on this year's file writes
// the article's shortage figure (Artikel.Fehlbestand) before that
// transaction commits, so that the figure follows the stock whatever another
// workstation books: with the main database attached, in that transaction;
// while this workstation's main connection is inside a transaction of its
// own (the caller's booking), through it, in the caller's transaction. One
// inside a caller's transaction on the yearly file leaves that to the caller
// (FehlbestandSchreiben).

// Books one new batch of the article into the yearly file of the year of
// `jahrDatum` (created when it is missing): batch number one above the
// article's highest in that file and in the files of the year before and the
// year after (those that exist), 1 for its first, so that no new batch takes
// the number of a batch carried from one year into the next. Taking the
// number and appending the row are one step for all workstations.
// With `bestandVorher` (a correction worked out from the stock it read):
// when the batch goes into this year's file and the article's stock there is
// no longer that figure under the booking's lock, nothing is booked and
// DbFehler 3021 with kBestandGeändert is thrown.
void ChargeEinbuchen(const QDateTime& datum, std::int32_t artikelID, double eingang, double preis, double länge,
                     double breite, double höhe, const QString& buchungstext, const QDateTime& lsDatum,
                     std::int32_t bNr, const QDateTime& jahrDatum, std::int32_t lieferantID,
                     std::int32_t personalID, std::optional<double> bestandVorher = std::nullopt);
// The refusal of a correction whose stock another workstation changed meanwhile.
inline const QString kBestandGeändert = QStringLiteral("Der Bestand wurde inzwischen an einem anderen Arbeitsplatz geändert.");

// One new batch as a booking writes it; a field left Null stays empty in the row.
struct Chargenzugang {
    QDateTime datum;
    std::int32_t artikelID = 0;
    double eingang = 0;
    double preis = 0;
    double länge = 0;
    double breite = 0;
    double höhe = 0;
    QString buchungstext;
    QDateTime lsDatum;
    platform::db::Wert bNr;
    platform::db::Wert lieferantID;
    platform::db::Wert gegen;
    platform::db::Wert personalID;
};
// The same inside the caller's transaction on `fibu`, the open yearly file of
// `jahr`, for a booking that writes more into it (the receipt with its voucher
// number, journal and postings): numbered as above, appended, and committed or
// taken back with the caller's transaction. Gives the batch number. Without a
// transaction on `fibu`: 3034, nothing written.
std::int32_t ChargeEinbuchen(platform::db::Verbindung& fibu, int jahr, const Chargenzugang& zugang);

// Takes `menge` out of the article's stock in the current year's file, oldest
// batch first: the article's rows grouped by batch, price and dimensions
// (for the units 3 to 5 only the rows of the given dimensions, compared
// exactly), one row per group passed, with that group's price and dimensions
// and the supplier of its batch. The quantity is split as given, fractions
// kept; a used-up group passed gives a row of 0, a negative one a row that
// evens it out. Reading the groups and writing the rows are one transaction,
// its write lock taken first: it is booked completely, and `menge` becomes
// 0, or not at all, and `menge` stays as it was; then the failure goes to
// the caller: a missing yearly file (not created here), no group at all
// (3021 "Kein aktueller Datensatz."), or groups that do not hold the
// quantity (3021 "Der Bestand der Chargen reicht nicht aus."). The result is 0.
double ChargenAusbuchen(double& menge, double länge, double breite, double höhe, std::int32_t artikelID,
                        const QString& buchungstext, std::int32_t personalID);

// The same inside the caller's transaction on `fibu`, the open current
// year's file, for a booking that writes into another file attached to it
// too (goods out's sale material): committed or taken back with the
// caller's transaction. Without a transaction on `fibu`: 3034, nothing
// written.
double ChargenAusbuchen(platform::db::Verbindung& fibu, double& menge, double länge, double breite, double höhe,
                        std::int32_t artikelID, const QString& buchungstext, std::int32_t personalID);

// A withdrawal to an internal project.
struct Projektentnahme {
    std::int32_t projektID = 0;
    // Changing a withdrawal: the ledger row (its ID) that the new booking
    // replaces. It is left out of the groups and deleted in the booking's
    // transaction; a row gone meanwhile (or another project's) books nothing
    // (3021 "Die Entnahme ist nicht mehr vorhanden."). 0: a new withdrawal.
    std::int64_t ersetzteZeile = 0;
    // When not empty: the project as the withdrawal window shows it. It must
    // still be live under this name in the main database, looked at under the
    // booking's lock, else nothing is booked (3021 "Das Projekt ist nicht mehr
    // vorhanden."): another workstation may have deleted it and a new project
    // may have taken its row.
    QString projektname = {};
};
// The same for a project, into the current year's file (created when it is
// missing): the rows carry the project, voucher 0, counter account 0, no
// supplier, the staff member, and now as their date and delivery date.
double ChargenAusbuchen(double& menge, double länge, double breite, double höhe, std::int32_t artikelID,
                        const QString& buchungstext, std::int32_t personalID, const Projektentnahme& projekt);

// A stock correction out of the stock: as the first ChargenAusbuchen, but
// batch after batch with one row per batch, each taking at most what its
// rows (of the given dimensions) hold together, whatever their prices; a
// batch without stock is passed over, so that no row books anything in.
// With `bestandVorher`, refused as ChargeEinbuchen when the stock moved.
double ChargenKorrigieren(double& menge, double länge, double breite, double höhe, std::int32_t artikelID,
                          const QString& buchungstext, std::int32_t personalID,
                          std::optional<double> bestandVorher = std::nullopt);

// The number of units of the article's unit (MengeneinheitsID) in one piece
// of these dimensions: 1 for "Stck." and "kg" (and any other unit), the
// length for "m", length times width for "m²", and times height for "m³".
// A quantity in the unit is pieces times this factor.
double einheitenfaktor(std::int32_t einheit, double länge, double breite, double höhe);

// The article's stock in its unit in the current year's file (created when
// it is missing); 0 without rows. Units 1, 2 and 6 count the booked amount.
double GetVerkaufsArtikelbestand(std::int32_t artikelID);
// The same read through `fibu`, the open current year's file, so that a
// booking in its transaction sees what it has written.
double GetVerkaufsArtikelbestand(platform::db::Verbindung& fibu, std::int32_t artikelID);
// The price of the batch (its first row) in the current year's file; 0 when
// the batch has no row.
double GetChargenpreis(std::int32_t chargenID, std::int32_t artikelID);

// --- shortage -----------------------------------------------------------------

// Stores in Artikel.Fehlbestand how far minimum stock (empty counts as 0) and
// future sales exceed stock and open supplier orders; 0 when they do not.
// Read and written in one transaction of the main database, the stock read
// from this year's file (made when it is missing), as FehlbestandSchreiben
// does. A failing step is passed over: a failing read leaves the stored
// figure.
void FehlbestandAktualisieren(std::int32_t artikelID);
// The same inside the caller's transaction on `v`, from what that transaction
// sees, for a change of stock or orders that writes it with the change: `v`
// is this year's yearly file with the main database attached (a booking of
// stock), or the main database (a change of supplier orders; the stock is
// then read from this year's file, made when it is missing). A failing read
// writes no figure (the stored one stays); a failing write goes to the
// caller, whose transaction then stores nothing.
void FehlbestandSchreiben(platform::db::Verbindung& v, std::int32_t artikelID);
// The quantity of the article in live order positions dated after now.
double GetKünftigeVerkaufsmenge(std::int32_t artikelID);
// The sale articles of the order's live positions, each once: those whose
// shortage figure a change of the order moves. With `position` above 0 only
// that position's and its accessories'. Read through `v`.
QList<std::int32_t> VerkaufsartikelDesAuftrags(platform::db::Verbindung& v, std::int32_t auftrag, std::int32_t position = 0);
// Ordered less delivered over the article's supplier orders that are not
// cancelled.
double GetOffeneBestellmenge(std::int32_t artikelID);

// --- master data and prices ---------------------------------------------------

// The name of a live article; a deleted one is a failure.
QString GetVerkaufsArtikelname(std::int32_t artikelID);
// Dimensions; 0 when empty.
double GetVerkaufsArtikelLänge(std::int32_t artikelID);
double GetVerkaufsArtikelBreite(std::int32_t artikelID);
double GetVerkaufsArtikelHöhe(std::int32_t artikelID);
// The article's unit; 1 ("Stck.") for article 0 without reading.
std::int32_t GetMengeneinheitsID(std::int32_t artikelID);
// The unit's text ("m²"); "" for a unit without a row.
QString GetMasseinheit(std::int32_t masseinheitID);
// The sale price in the number form of this system, without trailing zeros
// ("12,5" under German settings); "0" when empty.
QString GetVerkaufsArtikelVK(std::int32_t artikelID);
// The last purchase price; 0 when empty.
double GetLetzterEinkaufspreis(std::int32_t artikelID);
// The price of one supplier price row.
double GetEinkaufsAngebotspreis(std::int32_t angebotID);
// The supplier's price for the quantity: the live tier with the highest
// "ab" not above the quantity; 0 when none applies.
double GetEinkaufsStaffelpreis(std::int32_t artikelID, double menge, std::int32_t lieferantID);

} // namespace data
