#pragma once
// Looking at a database file behind the layer's back: a connection of its own
// to the file, with SQLite's own SQL, the layer's collation and dialect
// functions, and the values as they are stored. A failing statement fails the
// test.
#include "platform/db/wert.h"

#include <QList>
#include <QString>

struct sqlite3;

namespace testumgebung {

class Rohzugriff {
public:
    explicit Rohzugriff(const QString& datei);
    ~Rohzugriff();
    Rohzugriff(const Rohzugriff&) = delete;
    Rohzugriff& operator=(const Rohzugriff&) = delete;

    // SQLite's own SQL, several statements allowed.
    void ausführen(const QString& sql);
    // The rows of one statement.
    QList<QList<platform::db::Wert>> zeilen(const QString& sql);

private:
    sqlite3* db_ = nullptr;
};

} // namespace testumgebung
