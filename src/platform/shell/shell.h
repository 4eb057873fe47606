#pragma once
// Hands files, web addresses and programs to the desktop. Every call gives a
// result code in the old shell's numbering: above 32 is success, 32 or less a
// failure whose number the caller turns into its message.
#include <QString>
#include <QStringList>

namespace platform::shell {

namespace ergebnis {
constexpr int erfolg = 42;
constexpr int unbekannt = 0;             // failure without a more exact reason
constexpr int dateiNichtGefunden = 2;
constexpr int pfadNichtGefunden = 3;
constexpr int zugriffVerweigert = 5;
constexpr int programmFehlerhaft = 11;   // the program could not be started
constexpr int keineVerknüpfung = 31;     // no program handles this kind of file or address
constexpr int abgelehnt = 1;             // a kind of link this platform does not open
} // namespace ergebnis

inline bool erfolgreich(int code) { return code > 32; }

// Opens a local file with the desktop's handler, or a web address or a
// "mailto:" link with the desktop's browser or mail program. A local file
// that does not exist is reported before anything is opened. Stored paths may
// separate folders with "\". Only http, https, mailto and local files (a path,
// or a file: address on this machine) are opened: any other link gives
// ergebnis::abgelehnt and nothing is handed on.
int öffnen(const QString& ziel);

// Whether a link names a program: a local file with the execute bit, or a
// path ending in .exe, .sh, .bat, .cmd or .desktop in any case. Such a link
// is started (programmStarten) after the user has seen its full path, never
// opened.
bool istProgramm(const QString& ziel);

// Prints a file through the print service ("lp -- <file>") and waits until
// lp has handed it on: success only when lp ends with code 0; a code other
// than 0 (no printer, a stopped queue, a refused file) is a failure.
int drucken(const QString& datei);

// Starts a program with its arguments as a list (no shell command line) and
// does not wait for it.
int programmStarten(const QString& programm, const QStringList& argumente = {});

// What carries the calls out.
class Umsetzung {
public:
    virtual ~Umsetzung() = default;
    virtual int öffnen(const QString& ziel) = 0;
    virtual int drucken(const QString& datei) = 0;
    virtual int programmStarten(const QString& programm, const QStringList& argumente) = 0;
};

// The desktop (QDesktopServices, QProcess).
class Desktop : public Umsetzung {
public:
    int öffnen(const QString& ziel) override;
    int drucken(const QString& datei) override;
    int programmStarten(const QString& programm, const QStringList& argumente) override;
};

// Installs the implementation used from now on (nullptr: the desktop again)
// and gives back the one installed before (nullptr for the desktop).
Umsetzung* setzeUmsetzung(Umsetzung* neu);

// A local path as this platform spells it: a file: address on this machine
// as its path; "\" taken as a folder separator when the path does not exist
// as written.
QString lokalerPfad(const QString& pfad);

} // namespace platform::shell
