#pragma once
// The designed documents: one call draws one copy of one document of a
// stored design onto the printer or the preview.
//
// What the document is about (order, addressee, supplier, project, ...) comes
// with the call as a context taken once when the print begins, so that every
// line of the document shows the same record whatever the windows show while
// the print runs.
#include "print/entwurf/kontext.h"

#include "platform/print/zeichenziel.h"

#include <cstdint>
#include <optional>

namespace print {

// Why a document is drawn on paper: a print of the document itself, or the
// designer's test print of a layout, which changes no order (no invoice
// number, no open amount, no ticks in the order window).
enum class Druckzweck { Ausdruck, Probedruck };

// How a call ended.
enum class Druckergebnis {
    gedruckt,      // drawn to its end (on paper: the document was ended)
    vorschauEnde,  // a preview stopped at its first page break
    abgelehnt,     // refused before anything was drawn (the user has been told why)
    nichtGedruckt, // drawn, but on paper the document did not reach the printer (the user has been told why)
};

// Draws the design entwurfID (its first-page elements, or with ersteSeite
// false its follow-page elements) for document number druckNr onto the
// target; vorschau draws into the preview and ends at the first page break.
// ersteSeite becomes false at the first page break of a print. Document 25
// goes to the working-hours proof. On paper the document is ended and its
// attachments printed; a real invoice gets its invoice number (and its open
// amount with it) before anything is drawn. A design without any element
// gets its built-in layout first; one that has none is refused on paper with
// the message fehlenderEntwurf().
Druckergebnis EntwurfDrucken(std::int32_t entwurfID, bool& ersteSeite, std::int32_t druckNr,
                             platform::print::Zeichenziel& ziel, bool vorschau,
                             const Entwurfskontext& kontext = kontextAusAuftrag(),
                             Druckzweck zweck = Druckzweck::Ausdruck);

// The message of a print whose design has no element and no built-in
// layout: nothing goes to paper.
QString fehlenderEntwurf(std::int32_t entwurfID);

// The number of copies asked with the input prompt `frage` (title "Vorbix"):
// a whole number from 0 to 32767, blanks around it allowed. Cancel gives 0
// without a word; any other answer ("abc", empty, negative, too large) is
// told with kopienFehler() and gives no value: nothing is printed.
std::optional<int> kopienErfragen(const QString& frage, const QString& vorschlag = QString());
QString kopienFehler();

// The copies of a designed document on the printer, each a print job of its
// own, all of one context. Stops at the first copy that did not reach the
// printer (the user has been told why) and gives how the last copy drawn
// ended. The invoice and the quotation of the order that the order window
// shows tick its box there only when every copy reached the printer.
Druckergebnis EntwurfKopienDrucken(std::int32_t entwurfID, std::int32_t druckNr, int kopien,
                                   const Entwurfskontext& kontext = kontextAusAuftrag());

} // namespace print
