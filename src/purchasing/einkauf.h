#pragma once
// The purchasing windows: yearly accounting, purchase articles and their
// prices, ordering, goods receipt and withdrawals to internal projects. Each
// window registers itself by its name; the menu strip opens them by name.

namespace purchasing {

// Registers every window of purchasing with the window registry.
void registrieren();

} // namespace purchasing
