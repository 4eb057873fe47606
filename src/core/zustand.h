#pragma once
// The process-wide values of one running program: filled by the start-up and
// the login, read by every window. Each value has one owner that writes it
// (see the comments); everything else only reads.
#include "platform/db/datenbank.h"

#include <QString>
#include <cstdint>

namespace core {

struct Anwendungszustand {
    // The one connection to Daten.mdb in the data folder (start-up, new
    // database, invoice numbering closes and reopens it).
    platform::db::Verbindung Datenbank;
    // The yearly database "fib" + year + ".mdb" (opened on demand).
    platform::db::Verbindung FibuDatenbank;
    QString Datenpfad;                // Pfade/Daten
    QString Arbeitsplatzname;         // Pfade/User, 1 to 12 characters when entered here
    std::int32_t StandortID = 0;      // AdressenID of the own branch; 0 = none
    std::int32_t AktuellerBenutzer = 0; // logged-in staff member; 0 = nobody
    bool BerechtigungenPrüfen = false;  // rights check active
    bool AutomatischeBuchung = false;   // "Autobuchung"
    double Mehrwertsteuersatz = 0;      // Steuer/USt, percent
    double ErmäßigterSteuersatz = 0;    // Steuer/USt2, percent
    QString Währungszeichen;            // User/Währung
    std::int16_t Datenbankversion = 0;  // Pfade/Version
    bool Änderungsmodus = false;        // entry dialogs: editing an existing record
    float Seitenbreite = 0;             // printable page size of the fixed lists
    float Seitenhöhe = 0;
};

// The values of this process.
Anwendungszustand& zustand();

// Back to the initial values, connections closed, no current order (for
// tests that start the program more than once in one process).
void zustandZurücksetzen();

// A number as it is written into SQL text, settings values and some text
// columns: digits, a point before a fractional part, no thousands separator,
// one leading blank for 0 and positive numbers, a minus sign for negative ones
// (2 → " 2", -3 → "-3", 16.5 → " 16.5").
QString zahltext(double zahl);
// The same without the 0 before the point of a value between -1 and 1, as a
// number is written without a format on the designed documents
// (0.5 → " .5", -0.25 → "-.25", 0 → " 0", 2.5 → " 2.5").
QString zahltextOhneNull(double zahl);

// A file in the data folder.
QString datenpfadDatei(const QString& dateiname);

} // namespace core
