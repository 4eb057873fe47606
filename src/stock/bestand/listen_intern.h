#pragma once
// What the stock window's printed lists share.
#include <QString>

#include <vector>

namespace stock::intern {

// The printer font: Arial of the size, bold or not.
void listenschrift(double größe, bool fett);

struct Listengruppe {
    long id = 0;
    QString name;
};
// The article groups that are not deleted, by name; none when they cannot
// be read (the lists pass the failure over).
std::vector<Listengruppe> listengruppen();

} // namespace stock::intern
