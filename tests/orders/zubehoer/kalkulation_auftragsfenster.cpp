// The calculation window's fixture, shared with its own tests.
#include "../kalkulation/auftragsfenster.cpp"
