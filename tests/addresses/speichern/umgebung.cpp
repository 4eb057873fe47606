// The address window's test surroundings, shared with the window's own tests.
#include "../fenster/umgebung.cpp"
