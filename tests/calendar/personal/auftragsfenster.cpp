// The fixtures of the order window and of the calculation, which the
// deployment chart's tests build on.
#include "orders/fenster/umgebung.cpp"
#include "orders/kalkulation/umgebung.cpp"
