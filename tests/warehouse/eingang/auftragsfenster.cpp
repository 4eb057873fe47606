// The order window's test fixture, which the goods-in window is opened from.
#include "orders/fenster/umgebung.cpp"
