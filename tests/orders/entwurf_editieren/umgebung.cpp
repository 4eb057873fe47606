// The order window's test fixture, shared with the order window's own tests.
#include "orders/fenster/umgebung.cpp"
