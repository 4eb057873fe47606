#pragma once
// Presence lock of a database file.
//
// SQLite locks the file only while a statement or transaction runs, so it cannot
// tell whether another process holds an idle connection to it. Every connection
// therefore holds a shared fcntl read lock on a side file next to the database,
// "<datei>.sperre". An exclusive open (and the compaction) takes a write lock on it
// instead, without waiting: it fails with 3045 while others hold the file open, and
// while it holds the lock others fail to open the file with 3356. The kernel drops
// the locks of a process that ends, so a crashed workstation leaves none behind.
//
// POSIX drops all locks a process holds on a file as soon as it closes any
// descriptor of that file. The process therefore keeps one descriptor per side file,
// shared by all its connections to that database and counted; the rules above hold
// between the connections of one process as well.
#include <QString>
#include <memory>

namespace platform::db {

class Anwesenheit {
public:
    // Takes the presence lock for one connection to datei (an existing file, or one
    // about to be created). nurLesen: a folder that cannot be written is no failure
    // (the file is then opened without the lock).
    static std::unique_ptr<Anwesenheit> belegen(const QString& datei, bool exklusiv, bool nurLesen);
    ~Anwesenheit();
    Anwesenheit(const Anwesenheit&) = delete;
    Anwesenheit& operator=(const Anwesenheit&) = delete;

private:
    explicit Anwesenheit(const QString& schlüssel) : schlüssel_(schlüssel) {}
    QString schlüssel_;
};

} // namespace platform::db
