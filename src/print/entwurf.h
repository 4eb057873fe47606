#pragma once
// The designed documents: one call draws one copy of one document of a
// stored design onto the printer or the preview.
//
// What the document is about (order, addressee, supplier, project, ...) comes
// with the call as a context taken once when the print begins, so that every
// line of the document shows the same record whatever the windows show while
// the print runs.
#include "print/entwurf_kontext.h"

#include "platform/print/zeichenziel.h"

#include <cstdint>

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
    nichtBeendet,  // drawn on paper, but the target could not end the document: nothing was printed
};

// Draws the design entwurfID (its first-page elements, or with ersteSeite
// false its follow-page elements) for document number druckNr onto the
// target; vorschau draws into the preview and ends at the first page break.
// ersteSeite becomes false at the first page break of a print. Document 25
// goes to the working-hours proof. On paper the document is ended and its
// attachments printed; a real invoice gets its invoice number (and its open
// amount with it) before anything is drawn.
Druckergebnis EntwurfDrucken(std::int32_t entwurfID, bool& ersteSeite, std::int32_t druckNr,
                             platform::print::Zeichenziel& ziel, bool vorschau,
                             const Entwurfskontext& kontext = kontextAusAuftrag(),
                             Druckzweck zweck = Druckzweck::Ausdruck);

} // namespace print
