// Super-journals that a killed workstation left in a data folder.
//
// A transaction over two files (a database with another one attached) writes
// a super-journal beside its main file, "<file>-mj" and eight more
// characters, that lists the journals of both files; each journal then names
// it. Killed before that naming, or before the super-journal is deleted once
// no journal names it any longer, the process leaves it behind, and SQLite
// never looks at it again: such files pile up in the data folder.
#include "platform/db/datenbank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sqlite3.h>

#include <memory>
#include <vector>

namespace platform::db {

namespace {

// The journals a super-journal lists: paths ending in NUL each.
QStringList gelisteteJournale(const QByteArray& inhalt)
{
    QStringList liste;
    for (const QByteArray& teil : inhalt.split('\0'))
        if (!teil.isEmpty()) liste << QString::fromUtf8(teil);
    return liste;
}

// A hot journal that names the super-journal: it begins with the journal
// header's magic (one that does not is never rolled back) and names the
// super-journal near its end, by the path it was written with.
bool nennt(const QString& journal, const QString& superjournal)
{
    static const QByteArray magie = QByteArray::fromHex("d9d505f920a163d7");
    QFile f(journal);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray inhalt = f.readAll();
    if (!inhalt.startsWith(magie)) return false;
    return inhalt.contains(superjournal.toUtf8()) || inhalt.contains(QFileInfo(superjournal).fileName().toUtf8());
}

// The write lock of a database file held by this check (no waiting): while
// it is held no other connection commits into that file.
struct Schreibsperre {
    sqlite3* db = nullptr;
    bool gehalten = false;
    explicit Schreibsperre(const QString& datei)
    {
        if (sqlite3_open_v2(datei.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return;
        gehalten = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~Schreibsperre()
    {
        if (gehalten) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
    }
    Schreibsperre(const Schreibsperre&) = delete;
    Schreibsperre& operator=(const Schreibsperre&) = delete;
};

} // namespace

int Verbindung::verwaisteSuperjournaleEntfernen(const QString& ordner)
{
    static const QRegularExpression muster(QStringLiteral("-mj[0-9A-Fa-f]{6}9[0-9A-Fa-f]{2}$"));
    int entfernt = 0;
    const QFileInfoList dateien = QDir(ordner).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& info : dateien) {
        const QString name = info.fileName();
        const auto treffer = muster.match(name);
        if (!treffer.hasMatch()) continue;
        const QString superjournal = info.absoluteFilePath();
        QFile datei(superjournal);
        if (!datei.open(QIODevice::ReadOnly)) continue;
        const QStringList journale = gelisteteJournale(datei.readAll());
        datei.close();

        // The files whose commit it served: its own main file and every
        // file whose journal it lists. Each is held for the check, so that
        // no commit in progress loses its super-journal; one that another
        // workstation writes now leaves it for the next start.
        QStringList datenbanken{info.absolutePath() + QLatin1Char('/') + name.left(treffer.capturedStart())};
        for (const QString& j : journale)
            if (j.endsWith(QStringLiteral("-journal"))) datenbanken << j.chopped(8);
        datenbanken.removeDuplicates();
        std::vector<std::unique_ptr<Schreibsperre>> sperren;
        bool alleGehalten = true;
        for (const QString& d : datenbanken) {
            if (!QFileInfo::exists(d)) continue;
            sperren.push_back(std::make_unique<Schreibsperre>(d));
            alleGehalten = alleGehalten && sperren.back()->gehalten;
        }
        if (!alleGehalten) continue;

        // A hot journal that names it still needs it for its rollback.
        bool genannt = false;
        for (const QString& j : journale)
            genannt = genannt || (QFileInfo::exists(j) && nennt(j, superjournal));
        if (genannt) continue;
        if (QFile::remove(superjournal)) ++entfernt;
    }
    return entfernt;
}

} // namespace platform::db
