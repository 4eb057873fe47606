#pragma once
// What the benchmark programs share when they measure and report: timed runs,
// their median and one result line with its goal.
#include <QString>
#include <functional>
#include <vector>

namespace bench {

double median(std::vector<double> ms);

// Runs the step `läufe` times (with the run's number, from 0) and gives the
// median in milliseconds.
double messen(int läufe, const std::function<void(int)>& schritt);

// Prints "<was>  Median … ms  Ziel < … ms  erreicht|VERFEHLT  (<zusatz>)" and
// gives whether the goal was met.
bool ergebnisAusgeben(const char* was, double ms, double ziel, const QString& zusatz = QString());

// The pages of a PDF file; -1 when it cannot be read.
int pdfSeiten(const QString& datei);

} // namespace bench
