// The calculation fixture's stock, which its staff bookings build on.
#include "orders/kalkulation/bestand.cpp"
