#pragma once
// The order's quotation, order confirmation and invoice in their fixed
// layout, printed straight onto the printer (platform::print::drucker()) in
// millimetres: letterhead picture, address block, head lines, heading, title
// and salutation, the positions table with carried subtotals over the page
// changes, the sum or lump sum with one VAT line per rate present, the end
// amount, the customer's payment terms (invoice) and the additional message.
//
// Every copy defined for the document (table Drucke) is a print job of its own
// after its own printer set-up dialog; a cancel there ends the run at once.
// A numbered invoice takes its number through data::RechnungsnummerVergeben
// before the copies print; the open amount is written only when the run
// issues the invoice first, so a reprint keeps a partial payment.
#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

namespace print {

inline constexpr int kStandardRechnung = 0;
inline constexpr int kStandardAngebot = 1;
inline constexpr int kStandardBestätigung = 3;

// The order to print, as the order window shows it, and the print panel's choices.
struct Standardauftrag {
    std::int32_t AuftragNr = 0;
    std::int32_t AdressenID = 0;   // the customer
    std::int32_t AbteilungID = 0;  // its contact person, 0 for none
    QString VTitel;                // the event title
    bool grafik = false;           // "Graphik drucken"
    bool anrede = false;           // "Briefanrede drucken"
    // Called once the order got its invoice number (and berechnet) stored,
    // so that the window shows them without saving over them.
    std::function<void()> nummerVergeben;
};

// The copies defined for the document number (Drucke rows with drucken
// true); none: the message "Es sind keine Kopien definiert!" and 0.
int AnzahlDrucke(int druckNr);

// Prints the document (0 invoice, 1 quotation, 3 order confirmation) with
// the additional message (empty: none).
void StandarddokumentDrucken(int druckNr, const QString& zusatztext, const Standardauftrag& auftrag);

// A workstation kept from invoicing (settings User/Rechnung "True"): shows
// "An diesem Arbeitsplatz ist diese Funktion nicht zulässig!" and gives true.
bool rechnungAmArbeitsplatzGesperrt();

// A picture path stored for another system (a Windows drive path such as
// "C:\Programme\Vorbix\0.wmf") or an empty one: no picture at all.
bool keinBild(const QString& datei);

// The event title page, one job per copy chosen in the printer dialog before
// (drucker().kopien()): "Veranstaltungsinfo", the order number, the start
// date and the venue, each centred in Arial 25 bold.
void TitelseiteDrucken(const QString& auftragNr, const QDate& von, const QString& saalname);

} // namespace print
