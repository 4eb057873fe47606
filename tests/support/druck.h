#pragma once
// Printing in tests: what a test can tell of a PDF file that the program
// wrote, without a PDF reader (that it is one, and how many pages it holds),
// and whether this machine has a printer set up.
#include <QString>
#include <gtest/gtest.h>

namespace testumgebung {

// The file begins as a PDF file does ("%PDF-").
bool istPdf(const QString& datei);
// Its page objects ("/Type /Page"); -1 when the file cannot be read.
int pdfSeiten(const QString& datei);
// A printer is set up in the print system of this machine.
bool druckerEingerichtet();

} // namespace testumgebung

// For the tests of a machine without printers.
#define OHNE_DRUCKER_NÖTIG()                                                                       \
    if (testumgebung::druckerEingerichtet())                                                      \
    GTEST_SKIP() << "auf diesem Rechner ist ein Drucker eingerichtet"
