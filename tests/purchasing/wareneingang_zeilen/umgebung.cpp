// The receipt window's fixture, which the line tests build on.
#include "purchasing/wareneingang/umgebung.cpp"
