#pragma once
// Pages of designed documents: the follow page that every designed document
// begins at a page break, and the working-hours proof (document 25), which
// also draws the designer's preview of other document kinds.
//
// A design is placed in millimetres of the printed page; every length is
// multiplied by the scale factor (the target's page height over the
// printer's, 1 on the printer) and every font size by the font scale.
#include "print/entwurf/kontext.h"

#include "platform/print/zeichenziel.h"

#include <cstdint>

namespace print {

// Starts a new page on the target and draws the design's follow-page
// elements on it: background picture (only with grafik), the addressee of the
// document (the same as on the first page), the text elements and the
// heading row of the document's table. The target's position is left where
// the last element left it (on the heading row when one was drawn). False
// when the follow-page elements could not be read (told): the page stays
// empty and the drawing ends there.
bool FolgeseiteBeginnen(std::int32_t entwurfID, std::int32_t druckNr, platform::print::Zeichenziel& ziel,
                        double maßstab, float schriftmaßstab, bool grafik, const Entwurfskontext& kontext);

// Draws one page layout of the design on the target: for document 25 the
// working-hours proof of the context's hours filter (heading row, one row per
// period, sums, follow pages where the table is full, closing elements, and
// on paper the end of the document and its attachments); for any other
// document number, a designer preview of its page elements and table heading.
// A design without elements gets its built-in layout first. A preview draws
// the first page only and ends where a follow page would begin. False when
// the document was ended on paper and did not reach the printer.
bool ArbeitsstundennachweisDrucken(std::int32_t entwurfID, bool ersteSeite, std::int32_t druckNr,
                                   platform::print::Zeichenziel& ziel, bool vorschau,
                                   const Entwurfskontext& kontext);

} // namespace print
