// The calculation window's test fixture and its rental stock.
#include "orders/kalkulation/umgebung.cpp"
