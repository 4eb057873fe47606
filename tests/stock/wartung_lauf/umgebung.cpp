// The maintenance window's test fixture, shared with the window's own tests.
#include "../wartung/umgebung.cpp"
