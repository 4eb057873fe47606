// The calculation fixture's staff and bookings.
#include "orders/kalkulation/buchung.cpp"
