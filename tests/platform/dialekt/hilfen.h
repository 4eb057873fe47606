#pragma once
// A database file with the translator's functions registered, and helpers
// that translate a text of the program's dialect, run it with the raw SQLite
// API and give the rows as "a|b|c" texts (Null as NULL, numbers as digits).
#include "platform/db/datenbank.h"
#include "platform/db/dialekt.h"
#include "platform/db/wert.h"
#include "support/testumgebung.h"

#include <QList>
#include <ostream>
#include <QStringList>
#include <sqlite3.h>
#include <stdexcept>

// Readable texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace dialekttest {

using platform::db::Wert;

class MitDatenbank : public testumgebung::MitOrdner {
protected:
    sqlite3* db = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        ASSERT_EQ(sqlite3_open(pfad(QStringLiteral("test.db")).toUtf8().constData(), &db), SQLITE_OK);
        platform::db::dialekt::registriere(db);
        roh(QStringLiteral("PRAGMA synchronous = OFF"));
    }

    void TearDown() override
    {
        sqlite3_close(db);
        db = nullptr;
    }

    // SQLite's own SQL, several statements allowed.
    void roh(const QString& sql)
    {
        char* fehler = nullptr;
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &fehler) != SQLITE_OK) {
            const std::string text = std::string(fehler ? fehler : "?") + " in: " + sql.toStdString();
            sqlite3_free(fehler);
            throw std::runtime_error(text);
        }
    }

    // The SQLite text that a dialect text becomes (cross-tabs resolved on the file).
    QString sqlite(const QString& dialekt)
    {
        const auto& ü = platform::db::dialekt::übersetze(dialekt);
        if (ü.kreuz) return platform::db::dialekt::kreuztabelleAuflösen(db, *ü.kreuz);
        return ü.sql;
    }

    // Rows of a dialect text.
    QStringList zeilen(const QString& dialekt, const QList<Wert>& parameter = {})
    {
        return rohZeilen(sqlite(dialekt), parameter);
    }

    // Result column names of a dialect text.
    QStringList spalten(const QString& dialekt)
    {
        sqlite3_stmt* st = vorbereiten(sqlite(dialekt));
        QStringList namen;
        for (int i = 0; i < sqlite3_column_count(st); ++i) namen << QString::fromUtf8(sqlite3_column_name(st, i));
        sqlite3_finalize(st);
        return namen;
    }

    // Runs an action text of the dialect; gives the number of rows changed.
    int ausführen(const QString& dialekt, const QList<Wert>& parameter = {})
    {
        rohZeilen(sqlite(dialekt), parameter);
        return sqlite3_changes(db);
    }

    // The first field of the first row as text ("NULL", digits, ...); empty without rows.
    QString einzel(const QString& dialekt, const QList<Wert>& parameter = {})
    {
        const QStringList z = zeilen(dialekt, parameter);
        return z.isEmpty() ? QString() : z.front().section(u'|', 0, 0);
    }

    QStringList rohZeilen(const QString& sql, const QList<Wert>& parameter = {})
    {
        sqlite3_stmt* st = vorbereiten(sql);
        for (int i = 0; i < parameter.size(); ++i) binde(st, i + 1, parameter[i]);
        QStringList zeilen;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            QStringList felder;
            for (int k = 0; k < sqlite3_column_count(st); ++k) felder << feld(st, k);
            zeilen << felder.join(u'|');
        }
        const std::string fehler = sqlite3_errmsg(db);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) throw std::runtime_error(fehler + " in: " + sql.toStdString());
        return zeilen;
    }

private:
    sqlite3_stmt* vorbereiten(const QString& sql)
    {
        sqlite3_stmt* st = nullptr;
        const QByteArray u = sql.toUtf8();
        if (sqlite3_prepare_v2(db, u.constData(), static_cast<int>(u.size()), &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(db)) + " in: " + sql.toStdString());
        return st;
    }

    static void binde(sqlite3_stmt* st, int i, const Wert& w)
    {
        const auto& v = w.variante();
        if (w.istNull()) sqlite3_bind_null(st, i);
        else if (auto g = std::get_if<std::int64_t>(&v)) sqlite3_bind_int64(st, i, *g);
        else if (auto d = std::get_if<double>(&v)) sqlite3_bind_double(st, i, *d);
        else {
            const QByteArray u = w.alsText().toUtf8();
            sqlite3_bind_text(st, i, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
        }
    }

    static QString feld(sqlite3_stmt* st, int k)
    {
        switch (sqlite3_column_type(st, k)) {
        case SQLITE_NULL: return QStringLiteral("NULL");
        case SQLITE_INTEGER: return QString::number(sqlite3_column_int64(st, k));
        case SQLITE_FLOAT: return Wert(sqlite3_column_double(st, k)).alsText();
        default:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, k)), sqlite3_column_bytes(st, k));
        }
    }
};

} // namespace dialekttest
