#pragma once
// What a test can tell of a PDF file that the program wrote, without a PDF
// reader: that it is one, and how many pages it holds.
#include <QString>

namespace testumgebung {

// The file begins as a PDF file does ("%PDF-").
bool istPdf(const QString& datei);
// Its page objects ("/Type /Page"); -1 when the file cannot be read.
int pdfSeiten(const QString& datei);

} // namespace testumgebung
