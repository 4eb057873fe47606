// The order window's test fixture, which the goods-out window is opened from.
#include "orders/fenster/umgebung.cpp"
