/*
 * Times a step run by run, reduces the times to their median and prints that against a goal;
 * pdfSeiten separately counts pages by text search.
 */
#include "messung.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace bench {

double median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    // Needs at least one value. An even count gives the upper middle one: 1, 2, 3, 10 gives 3.
    return ms[ms.size() / 2];
}

double messen(int läufe, const std::function<void(int)>& schritt)
{
    std::vector<double> ms;
    for (int i = 0; i < läufe; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        schritt(i);
        ms.push_back(uhr.nsecsElapsed() / 1e6);
    }
    return median(std::move(ms));
}

bool ergebnisAusgeben(const char* was, double ms, double ziel, const QString& zusatz)
{
    const bool gut = ms < ziel;
    std::printf("%-52s Median %9.3f ms   Ziel < %g ms  %s%s\n", was, ms, ziel, gut ? "erreicht" : "VERFEHLT",
                zusatz.isEmpty() ? "" : qPrintable(QStringLiteral("  (") + zusatz + QLatin1Char(')')));
    std::fflush(stdout);
    return gut;
}

int pdfSeiten(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray inhalt = f.readAll();
    // The first pattern also matches page tree nodes: 3 pages and one node give 4 - 1 = 3.
    return int(inhalt.count("/Type /Page") - inhalt.count("/Type /Pages"));
}

} // namespace bench
