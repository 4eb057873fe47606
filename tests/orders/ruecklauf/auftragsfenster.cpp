// The order window's test fixture, which the calculation is opened from.
#include "orders/fenster/umgebung.cpp"
