#pragma once
// Look-ups about rental orders for the documents, the where-is-what list and
// the calendar, the loss values of articles, and the numbering of invoices.
//
// "The current order" is the one whose number the order window
// Auftragserfassung shows in its label AuftragNr (0 when the window does not
// exist). A missing row, or a Null read into a text, goes to the caller as a
// DbFehler unless a procedure names its own answer for it.
#include "platform/db/datenbank.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace data {

// --- by order number -------------------------------------------------------

// The order's Titel; " " when it is Null.
QString GetAuftragstitel(std::int32_t auftragNr);
// The name of the order's venue (GetSaalname); " " when the order has no venue.
QString GetAuftragsSaalname(std::int32_t auftragNr);
// The venue's name read in one query over order and venue.
QString GetAuftragsSaalname2(std::int32_t auftragNr);
// The venue's Saalname, Null when it has none.
platform::db::Wert GetSaalname(std::int32_t saalNr);
// The order's Mitteilung; "" when it is Null.
QString GetMitteilung(std::int32_t auftragNr);
// The Suchname of the order's customer; " " when there is none.
QString GetKundenSuchname(std::int32_t auftragNr);
// First name, a blank and name of the staff member who issued goods for the
// order; "nicht definiert" when no issue row names a known staff member, Null
// when the first name or the name is Null.
platform::db::Wert GetPackername(std::int32_t auftragNr);
// First name, a blank and name of the order's clerk; "nicht definiert" when
// the order has none.
QString GetSachbearbeitername(std::int32_t auftragNr);

// --- the current order -----------------------------------------------------

// The invoice number as printed: prefix and number text of the number the
// order has; for an order without one, the counter's prefix and next number.
QString GetRechnungsnummer();
// The invoice date; now when the order has none.
QDateTime GetRechnungsdatum();
bool istAuftragBerechnet();

// The same for the order of that number (a document reads them for the
// order it prints, whatever the order window shows meanwhile).
QString GetRechnungsnummer(std::int32_t auftragNr);
QDateTime GetRechnungsdatum(std::int32_t auftragNr);
bool istAuftragBerechnet(std::int32_t auftragNr);

// --- loss values -------------------------------------------------------------

// The number of the standard order for loss values (Einstellungen
// "StandardPreis"). Without that row: "Kein Standardauftrag für
// Verlustbeträge definiert" and 0.
std::int32_t GetVerlustpreisStandardauftrag();
// The loss value of the rental article in the current order, else in the
// standard order, else -1.
double GetVerlustpreis(std::int32_t artikelID);
// The loss value stored for the rental article in that order; no value when
// the order holds none.
std::optional<double> Verlustpreis(std::int32_t artikelID, std::int32_t auftragNr);

// --- invoice numbering -----------------------------------------------------

// Gives the current order its invoice number: takes the counter's number and
// advances the counter, and writes number, date, prefix and "berechnet" into
// the order, all in one transaction, so that two workstations never take the
// same number and a failure stores nothing (it goes to the caller). An order
// that has its number already keeps it, with its date and prefix; it is only
// marked invoiced again.
void RechnungsnummerVergeben();
// The same for the order of that number. The same transaction stores the
// open amount when the invoice's end amount is given (OffenenBetragSpeichern).
// True when the order got its number now.
[[nodiscard]] bool RechnungsnummerVergeben(std::int32_t auftragNr, std::optional<double> offen);

// What has been paid on the order's invoice as stored, whichever way it was
// recorded: the payments booked (gezahlt) and, for an order marked paid, what
// was open when it was marked.
double GezahlterBetrag(std::int32_t auftragNr);
// The open amount of an invoice printed with this end amount: the end amount
// less what has been paid on the order (GezahlterBetrag), so a reprint changes
// the open amount only by the change of the end amount: an unchanged invoice
// leaves the order as it is, also one marked paid; a corrected one owes the
// new end amount less what was paid, and an order marked paid whose invoice
// now asks for more is open again with the rest. Below what was paid it owes
// 0 and gezahlt keeps the credit (a credit note on which nothing was paid
// keeps its negative amount). An order marked paid before its first invoice
// stays paid. One transaction; a failure goes to the caller.
void OffenenBetragSpeichern(std::int32_t auftragNr, double endbetrag);
// upgrade::RechnungsnummerErhöhen completes it with a fresh connection.

} // namespace data
