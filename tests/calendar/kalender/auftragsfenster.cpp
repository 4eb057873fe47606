// The order window's test fixture, which the calendar opens orders in.
#include "orders/fenster/umgebung.cpp"
