/*
 * Sets the shared printer's unit before reading the width, and leaves it in millimetres
 * afterwards.
 */
#include "print/intern.h"

#include "platform/print/drucker.h"

namespace print::intern {

namespace pp = platform::print;

double seitenbreiteMm()
{
    pp::Zeichenziel& d = pp::drucker();
    d.setzeMaßeinheit(pp::Maßeinheit::Millimeter);
    return d.skalenbreite();
}

} // namespace print::intern
