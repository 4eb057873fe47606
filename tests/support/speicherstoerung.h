#pragma once
// Faults of the storage for tests: a SQLite VFS of the tests' own over the
// system's. Once it is registered it is the default VFS of the test program,
// and every database file opened after that (the main file, its journals,
// files attached to a connection) goes through it; connections opened before
// keep the system's VFS. While a Speicherstörung is armed, the VFS counts the
// writes and syncs of those files, one sequence for all of them, and at the
// Nth it fails that one call (the disk refuses it: SQLITE_IOERR_WRITE or
// SQLITE_IOERR_FSYNC; the calls after it succeed again) or ends the process
// at once with SIGKILL, as a crash would.
//
//     testumgebung::Speicherstörung::anmelden();   // before the files are opened
//     {
//         testumgebung::Speicherstörung störung(7);  // the 7th write or sync fails
//         ... the booking ...
//         EXPECT_TRUE(störung.ausgelöst());
//     }
//
// With a step instead of a kind, the step runs at the Nth (unarmed, so its
// own files are left alone) and that call then goes on as usual: what
// another workstation does at that very moment.
//
// A Speicherstörung with n = 0 only counts: `gezählt()` after a clean run
// gives how many writes and syncs there are to fail.
#include <QString>

#include <functional>

namespace testumgebung {

class Speicherstörung {
public:
    enum class Art {
        Fehler,   // the Nth write or sync fails with an I/O error
        Abbruch,  // the process kills itself (SIGKILL) at the Nth, before it is done
    };

    // Makes the VFS the default of this process (once; later calls do nothing).
    static void anmelden();

    explicit Speicherstörung(int n, Art art = Art::Fehler);
    Speicherstörung(int n, std::function<void()> schritt);
    ~Speicherstörung();  // disarmed: every call succeeds again
    Speicherstörung(const Speicherstörung&) = delete;
    Speicherstörung& operator=(const Speicherstörung&) = delete;

    // Whether the Nth write or sync came (and was failed, or the step ran).
    bool ausgelöst() const;
    // The writes and syncs counted since it was armed.
    int gezählt() const;
    // The file of the call that was failed (empty before).
    QString datei() const;
};

} // namespace testumgebung
