#pragma once
// What the benchmark programs share when they report: the median of their
// runs and one result line with its goal.
#include <QString>
#include <vector>

namespace bench {

double median(std::vector<double> ms);

// Prints "<was>  Median … ms  Ziel < … ms  erreicht|VERFEHLT  (<zusatz>)" and
// gives whether the goal was met.
bool ergebnisAusgeben(const char* was, double ms, double ziel, const QString& zusatz = QString());

// The pages of a PDF file; -1 when it cannot be read.
int pdfSeiten(const QString& datei);

} // namespace bench
