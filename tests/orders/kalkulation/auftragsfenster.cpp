// The order window's test fixture, which the calculation tests open it from.
#include "orders/fenster/umgebung.cpp"
