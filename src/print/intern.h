#pragma once
// What the parts of printing share: the designed documents and their
// designer both measure the page the printer gives.
namespace print::intern {

// The printer's printable width in millimetres (the printer set to millimetres).
double seitenbreiteMm();

} // namespace print::intern
