/*
 * Runs SQL through the SQLite C API on one connection and turns its errors into gtest failures, so
 * a faulty statement marks the test as failed while the code goes on. The constructor opens the
 * file and sets up the connection, the two query methods use the shared handle, and the destructor
 * closes it.
 */
#include "support/roh.h"

#include "platform/db/dialekt.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testumgebung {

using platform::db::Wert;

Rohzugriff::Rohzugriff(const QString& datei)
{
    // Without SQLITE_OPEN_CREATE a missing file is an error and no empty database appears. After a
    // failed open the handle can still give its message, and the destructor still closes it.
    if (sqlite3_open_v2(datei.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << datei.toStdString() << ": " << sqlite3_errmsg(db_);
        return;
    }
    sqlite3_busy_timeout(db_, 10000);
    platform::db::dialekt::registriere(db_);
}

Rohzugriff::~Rohzugriff() { sqlite3_close(db_); }

void Rohzugriff::ausführen(const QString& sql)
{
    char* fehler = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &fehler) != SQLITE_OK) {
        ADD_FAILURE() << sql.toStdString() << ": " << (fehler ? fehler : sqlite3_errmsg(db_));
        sqlite3_free(fehler);
    }
}

QList<QList<Wert>> Rohzugriff::zeilen(const QString& sql)
{
    QList<QList<Wert>> ergebnis;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(db_);
        return ergebnis;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QList<Wert> z;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            // The branch follows the storage class of this one value, not the column's declared
            // type, so a column can give different kinds from row to row; NULL falls to the
            // default.
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER: z << Wert(static_cast<long long>(sqlite3_column_int64(st, i))); break;
            case SQLITE_FLOAT: z << Wert(sqlite3_column_double(st, i)); break;
            case SQLITE_TEXT:
                z << Wert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                            sqlite3_column_bytes(st, i)));
                break;
            case SQLITE_BLOB:
                z << Wert(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)),
                                     sqlite3_column_bytes(st, i)));
                break;
            default: z << Wert(); break;
            }
        }
        ergebnis << z;
    }
    // Rows read before an error are still returned.
    if (rc != SQLITE_DONE) ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(db_);
    sqlite3_finalize(st);
    return ergebnis;
}

} // namespace testumgebung
