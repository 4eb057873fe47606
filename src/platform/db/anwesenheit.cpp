#include "platform/db/anwesenheit.h"

#include "platform/db/datenbank_intern.h"

#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace platform::db {

namespace {

struct Sperre {
    int fd = -1;       // -1: the side file could not be opened; no lock is held
    int anzahl = 0;    // connections of this process
    bool exklusiv = false;
};

// Never destroyed: connections of static lifetime release their locks after
// main() has returned.
std::map<QString, Sperre>& sperren()
{
    static auto* s = new std::map<QString, Sperre>;
    return *s;
}

bool sperren(int fd, short art)
{
    struct flock l {};
    l.l_type = art;
    l.l_whence = SEEK_SET;
    l.l_start = 0;
    l.l_len = 0;
    return fcntl(fd, F_SETLK, &l) == 0;
}

// A lock of another process that stands in the way: its kind, or F_UNLCK.
short fremdeSperre(int fd)
{
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    l.l_start = 0;
    l.l_len = 0;
    if (fcntl(fd, F_GETLK, &l) != 0) return F_UNLCK;
    return l.l_type;
}

} // namespace

std::unique_ptr<Anwesenheit> Anwesenheit::belegen(const QString& datei, bool exklusiv, bool nurLesen)
{
    const QString schlüssel = datei + QStringLiteral(".sperre");
    auto& alle = sperren();
    auto it = alle.find(schlüssel);
    if (it != alle.end()) {
        if (it->second.exklusiv) throw meldung::exklusivGeöffnet(datei);
        if (exklusiv) throw meldung::inBenutzung(datei);
        ++it->second.anzahl;
        return std::unique_ptr<Anwesenheit>(new Anwesenheit(schlüssel));
    }

    const QByteArray pfad = schlüssel.toLocal8Bit();
    int fd = ::open(pfad.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 && !exklusiv) fd = ::open(pfad.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && !nurLesen) throw meldung::keineBerechtigung(datei);

    if (fd >= 0 && !sperren(fd, exklusiv ? F_WRLCK : F_RDLCK)) {
        const int fehler = errno;
        if (fehler == EACCES || fehler == EAGAIN) {
            const bool fremdExklusiv = !exklusiv || fremdeSperre(fd) == F_WRLCK;
            ::close(fd);
            if (fremdExklusiv) throw meldung::exklusivGeöffnet(datei);
            throw meldung::inBenutzung(datei);
        }
        // A file system without locks (ENOLCK and the like): go on without.
    }
    alle[schlüssel] = Sperre{fd, 1, exklusiv};
    return std::unique_ptr<Anwesenheit>(new Anwesenheit(schlüssel));
}

Anwesenheit::~Anwesenheit()
{
    auto& alle = sperren();
    auto it = alle.find(schlüssel_);
    if (it == alle.end()) return;
    if (--it->second.anzahl > 0) return;
    if (it->second.fd >= 0) ::close(it->second.fd);  // drops the lock
    alle.erase(it);
}

} // namespace platform::db
