// The goods-in window's fixture (the order window, a new database, the
// articles "Scheinwerfer" and "Kabel"), which the list's tests build on.
#include "orders/fenster/umgebung.cpp"
#include "warehouse/eingang/umgebung.cpp"
