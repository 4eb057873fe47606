// The order window's test fixture, which the loss values tests open the window from.
#include "orders/fenster/umgebung.cpp"
