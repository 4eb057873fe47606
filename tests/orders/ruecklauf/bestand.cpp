// The rental stock of the calculation tests: articles, kits, suppliers and offers.
#include "orders/kalkulation/bestand.cpp"
