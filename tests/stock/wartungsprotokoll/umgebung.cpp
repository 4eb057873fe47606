// The stock window's test fixture, shared with the window's own tests.
#include "../fenster/umgebung.cpp"
