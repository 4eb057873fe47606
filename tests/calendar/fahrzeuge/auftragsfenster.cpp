// The order window's and the calculation's test fixtures, which the vehicle
// window's tests build on.
#include "orders/fenster/umgebung.cpp"
#include "orders/kalkulation/umgebung.cpp"
