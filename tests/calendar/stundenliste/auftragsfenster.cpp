// The order window's test fixture: a new database with the main menu.
#include "orders/fenster/umgebung.cpp"
