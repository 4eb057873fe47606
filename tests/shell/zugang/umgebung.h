#pragma once
// A main database in a temporary folder with the tables Adressen,
// Einstellungen and Berechtigungen as a new database has them, this
// workstation named "Kasse", a fixed screen and the windows registered.
#include "platform/db/datenbank.h"
#include "support/testumgebung.h"

#include <QPoint>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace platform::db {
inline void PrintTo(const Wert& w, std::ostream* os)
{
    if (w.istNull())
        *os << "Null";
    else
        *os << w.alsText().toStdString();
}
} // namespace platform::db

class QWidget;

namespace zugang_test {

using platform::db::Wert;

// Input as a user gives it: a left click (at the centre, or at a point of the
// widget), typed characters, one key.
void klicken(QWidget* w);
void klicken(QWidget* w, const QPoint& punkt);
void tippen(QWidget* w, const QString& text);
void taste(QWidget* w, Qt::Key taste, const QString& text = QString());
// Shows the window and waits until it is the active one.
bool aktivieren(QWidget* fenster);

class Zugang : public testumgebung::MitOrdner {
protected:
    QTemporaryDir einstellungsordner;

    void SetUp() override;
    void TearDown() override;

    platform::db::Verbindung& db();
    QString datei() const { return pfad(QStringLiteral("Daten.mdb")); }

    // Appends a staff address (Personal true unless said otherwise) and gives its id.
    long mitarbeiter(const QString& suchname, const Wert& passwort = Wert(), bool personal = true);
    // One value of one row.
    Wert wert(const QString& sql, const QList<Wert>& parameter = {});
};

} // namespace zugang_test
