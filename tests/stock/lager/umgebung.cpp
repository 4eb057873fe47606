// The stock window's test fixture, shared with the stock window's own tests.
#include "stock/fenster/umgebung.cpp"
