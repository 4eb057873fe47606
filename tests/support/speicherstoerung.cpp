/*
 * Wraps SQLite's default VFS in one that passes calls on to it but lets writes and syncs be
 * counted, failed, cut off by a kill or preceded by a step. anmelden registers the wrapper, vOpen
 * gives an opened file the method table `methoden`, and dWrite and dSync ask stören before they
 * reach the real file. A Speicherstörung object holds nothing itself: it sets and reads one
 * process-wide state, so a second object replaces the settings and counts of the first.
 */
#include "support/speicherstoerung.h"

#include <sqlite3.h>

#include <csignal>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace testumgebung {

namespace {

struct Zustand {
    bool scharf = false;
    Speicherstörung::Art art = Speicherstörung::Art::Fehler;
    int ziel = 0;  // 0: only counted
    int zähler = 0;
    bool ausgelöst = false;
    QString datei;
    std::function<void()> schritt;
};

Zustand& zustand()
{
    static Zustand z;
    return z;
}

sqlite3_vfs* echtesVfs = nullptr;

// SQLite sees just the leading sqlite3_file, so `basis` must stay the first member: the casts from
// sqlite3_file* to Datei* rest on it. The name is owned here and deleted in dClose.
struct Datei {
    sqlite3_file basis;
    sqlite3_file* echt;  // the system VFS's file, stored right behind this struct
    QString* name;
};

sqlite3_file* echt(sqlite3_file* f) { return reinterpret_cast<Datei*>(f)->echt; }

// True when this call is the one to fail.
bool stören(sqlite3_file* f)
{
    Zustand& z = zustand();
    if (!z.scharf) return false;
    // Counts from 1: with ziel 3 the first two calls pass, the third is hit, and the fourth
    // (zähler 4) passes again because the numbers must be equal.
    ++z.zähler;
    if (z.ziel == 0 || z.zähler != z.ziel) return false;
    // The signal comes before the call is handed to the real file, so the Nth write or sync is not
    // carried out.
    if (z.art == Speicherstörung::Art::Abbruch) ::kill(::getpid(), SIGKILL);
    z.ausgelöst = true;
    const QString* name = reinterpret_cast<Datei*>(f)->name;
    z.datei = name ? *name : QString();
    if (z.schritt) {
        // Disarmed first, since writes of the step can come through this function too and would be
        // counted. The function is moved to a local so that it outlives a reset of the state
        // during its run. Nothing arms the state again here, and the false below lets the
        // interrupted call go on.
        z.scharf = false;
        const auto schritt = std::move(z.schritt);
        schritt();
        return false;
    }
    return true;
}

int dClose(sqlite3_file* f)
{
    auto* d = reinterpret_cast<Datei*>(f);
    const int rc = d->echt->pMethods ? d->echt->pMethods->xClose(d->echt) : SQLITE_OK;
    delete d->name;
    d->name = nullptr;
    return rc;
}
int dRead(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return echt(f)->pMethods->xRead(echt(f), p, n, o); }
int dWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 o)
{
    if (stören(f)) return SQLITE_IOERR_WRITE;
    return echt(f)->pMethods->xWrite(echt(f), p, n, o);
}
int dTruncate(sqlite3_file* f, sqlite3_int64 n) { return echt(f)->pMethods->xTruncate(echt(f), n); }
int dSync(sqlite3_file* f, int flags)
{
    if (stören(f)) return SQLITE_IOERR_FSYNC;
    return echt(f)->pMethods->xSync(echt(f), flags);
}
int dFileSize(sqlite3_file* f, sqlite3_int64* n) { return echt(f)->pMethods->xFileSize(echt(f), n); }
int dLock(sqlite3_file* f, int l) { return echt(f)->pMethods->xLock(echt(f), l); }
int dUnlock(sqlite3_file* f, int l) { return echt(f)->pMethods->xUnlock(echt(f), l); }
int dCheckReservedLock(sqlite3_file* f, int* r) { return echt(f)->pMethods->xCheckReservedLock(echt(f), r); }
int dFileControl(sqlite3_file* f, int op, void* p) { return echt(f)->pMethods->xFileControl(echt(f), op, p); }
int dSectorSize(sqlite3_file* f) { return echt(f)->pMethods->xSectorSize(echt(f)); }
int dDeviceCharacteristics(sqlite3_file* f) { return echt(f)->pMethods->xDeviceCharacteristics(echt(f)); }
int dShmMap(sqlite3_file* f, int i, int n, int b, void volatile** p)
{
    // Shared-memory methods exist from version 2 of the real file's table on; an older table has
    // no such entry to call.
    if (echt(f)->pMethods->iVersion < 2) return SQLITE_IOERR;
    return echt(f)->pMethods->xShmMap(echt(f), i, n, b, p);
}
int dShmLock(sqlite3_file* f, int o, int n, int fl)
{
    if (echt(f)->pMethods->iVersion < 2) return SQLITE_IOERR;
    return echt(f)->pMethods->xShmLock(echt(f), o, n, fl);
}
void dShmBarrier(sqlite3_file* f)
{
    if (echt(f)->pMethods->iVersion >= 2) echt(f)->pMethods->xShmBarrier(echt(f));
}
int dShmUnmap(sqlite3_file* f, int l)
{
    if (echt(f)->pMethods->iVersion < 2) return SQLITE_OK;
    return echt(f)->pMethods->xShmUnmap(echt(f), l);
}
int dFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p)
{
    // A null pointer with SQLITE_OK tells SQLite that no mapped page is available, and it reads
    // with xRead instead.
    if (echt(f)->pMethods->iVersion < 3) {
        *p = nullptr;
        return SQLITE_OK;
    }
    return echt(f)->pMethods->xFetch(echt(f), o, n, p);
}
int dUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p)
{
    if (echt(f)->pMethods->iVersion < 3) return SQLITE_OK;
    return echt(f)->pMethods->xUnfetch(echt(f), o, p);
}

const sqlite3_io_methods methoden = {3,          dClose,      dRead,     dWrite,      dTruncate,
                                     dSync,      dFileSize,   dLock,     dUnlock,     dCheckReservedLock,
                                     dFileControl, dSectorSize, dDeviceCharacteristics, dShmMap, dShmLock,
                                     dShmBarrier, dShmUnmap,  dFetch,    dUnfetch};

int vOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* aus)
{
    auto* d = reinterpret_cast<Datei*>(f);
    d->basis.pMethods = nullptr;
    d->echt = reinterpret_cast<sqlite3_file*>(d + 1);
    d->name = nullptr;
    // Zeroed so that pMethods is null unless the real xOpen sets it; the check below and the one
    // in dClose depend on that.
    std::memset(d->echt, 0, static_cast<std::size_t>(echtesVfs->szOsFile));
    const int rc = echtesVfs->xOpen(echtesVfs, name, d->echt, flags, aus);
    // SQLite closes a file whose pMethods is set even when xOpen returned an error, so the wrapper
    // goes by the real file's pMethods here and not by rc.
    if (d->echt->pMethods) {
        d->basis.pMethods = &methoden;
        d->name = new QString(name ? QString::fromUtf8(name) : QString());
    }
    return rc;
}
int vDelete(sqlite3_vfs*, const char* n, int s) { return echtesVfs->xDelete(echtesVfs, n, s); }
int vAccess(sqlite3_vfs*, const char* n, int fl, int* r) { return echtesVfs->xAccess(echtesVfs, n, fl, r); }
int vFullPathname(sqlite3_vfs*, const char* n, int g, char* a) { return echtesVfs->xFullPathname(echtesVfs, n, g, a); }
void* vDlOpen(sqlite3_vfs*, const char* n) { return echtesVfs->xDlOpen(echtesVfs, n); }
void vDlError(sqlite3_vfs*, int n, char* a) { echtesVfs->xDlError(echtesVfs, n, a); }
void (*vDlSym(sqlite3_vfs*, void* h, const char* s))(void) { return echtesVfs->xDlSym(echtesVfs, h, s); }
void vDlClose(sqlite3_vfs*, void* h) { echtesVfs->xDlClose(echtesVfs, h); }
int vRandomness(sqlite3_vfs*, int n, char* a) { return echtesVfs->xRandomness(echtesVfs, n, a); }
int vSleep(sqlite3_vfs*, int us) { return echtesVfs->xSleep(echtesVfs, us); }
int vCurrentTime(sqlite3_vfs*, double* t) { return echtesVfs->xCurrentTime(echtesVfs, t); }
int vGetLastError(sqlite3_vfs*, int n, char* a) { return echtesVfs->xGetLastError(echtesVfs, n, a); }
int vCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return echtesVfs->xCurrentTimeInt64(echtesVfs, t); }
int vSetSystemCall(sqlite3_vfs*, const char* n, sqlite3_syscall_ptr p)
{
    return echtesVfs->xSetSystemCall(echtesVfs, n, p);
}
sqlite3_syscall_ptr vGetSystemCall(sqlite3_vfs*, const char* n) { return echtesVfs->xGetSystemCall(echtesVfs, n); }
const char* vNextSystemCall(sqlite3_vfs*, const char* n) { return echtesVfs->xNextSystemCall(echtesVfs, n); }

sqlite3_vfs vfs{};

} // namespace

void Speicherstörung::anmelden()
{
    if (echtesVfs) return;
    sqlite3_initialize();
    // Must be looked up before the registration below: afterwards the default is this wrapper, and
    // its functions would call themselves.
    echtesVfs = sqlite3_vfs_find(nullptr);
    if (!echtesVfs || echtesVfs->iVersion < 3) throw std::runtime_error("kein SQLite-VFS der Version 3");
    vfs.iVersion = 3;
    // SQLite allocates this many bytes per file: the wrapper's struct first, then the real VFS's
    // own, which vOpen finds at d + 1.
    vfs.szOsFile = static_cast<int>(sizeof(Datei)) + echtesVfs->szOsFile;
    vfs.mxPathname = echtesVfs->mxPathname;
    vfs.zName = "vorbix-speicherstoerung";
    vfs.xOpen = vOpen;
    vfs.xDelete = vDelete;
    vfs.xAccess = vAccess;
    vfs.xFullPathname = vFullPathname;
    vfs.xDlOpen = vDlOpen;
    vfs.xDlError = vDlError;
    vfs.xDlSym = vDlSym;
    vfs.xDlClose = vDlClose;
    vfs.xRandomness = vRandomness;
    vfs.xSleep = vSleep;
    vfs.xCurrentTime = vCurrentTime;
    vfs.xGetLastError = vGetLastError;
    vfs.xCurrentTimeInt64 = vCurrentTimeInt64;
    vfs.xSetSystemCall = vSetSystemCall;
    vfs.xGetSystemCall = vGetSystemCall;
    vfs.xNextSystemCall = vNextSystemCall;
    if (sqlite3_vfs_register(&vfs, 1) != SQLITE_OK) throw std::runtime_error("VFS nicht angemeldet");
}

Speicherstörung::Speicherstörung(int n, Art art)
{
    anmelden();
    Zustand& z = zustand();
    // Clears the counter, file name and step left by an earlier object.
    z = Zustand{};
    z.scharf = true;
    z.art = art;
    z.ziel = n;
}

Speicherstörung::Speicherstörung(int n, std::function<void()> schritt) : Speicherstörung(n)
{
    // Set after the delegated constructor has run, because that one clears the state.
    zustand().schritt = std::move(schritt);
}

Speicherstörung::~Speicherstörung()
{
    zustand().scharf = false;
    zustand().schritt = nullptr;
}

bool Speicherstörung::ausgelöst() const { return zustand().ausgelöst; }
int Speicherstörung::gezählt() const { return zustand().zähler; }
QString Speicherstörung::datei() const { return zustand().datei; }

} // namespace testumgebung
