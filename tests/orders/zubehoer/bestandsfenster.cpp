// The stock window's fixture, shared with its own tests.
#include "stock/fenster/umgebung.cpp"
