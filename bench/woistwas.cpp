// The where-is-what list over the company database (gemeinsam/firmendatenbank.h):
// from the activation of the window to the filled grid, both parts with their
// groups and look-ups. Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "warehouse/ausgang/warenausgang.h"
#include "warehouse/woistwas/woistwas.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <vector>

// Times the refill of the where-is-what grid by calling its fill method directly, seven times on
// unchanged data. The window is shown and its events are drained first, so that building it stays
// out of the figures. The count of open issue rows is only printed beside the result, to show how
// much data the list had to cover.
int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        platform::db::Verbindung& db = z.Datenbank;
        // Open means that the issued and the returned quantity differ, for origins 1 and 2 only.
        const auto offen = db.einzelwert(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE Anzahl <> Anzahlzurück "
                                                        "AND HerkunftID IN (1, 2)"))
                               .alsGanzzahl();
        warehouse::registrieren();
        auto* w = static_cast<warehouse::Woistwas*>(platform::controls::fenster(QStringLiteral("Woistwas")));
        w->show();
        QApplication::processEvents();
        std::vector<double> ms;
        int zeilen = 0;
        for (int i = 0; i < 7; ++i) {
            QElapsedTimer uhr;
            uhr.start();
            w->Grid1Aktuell();
            ms.push_back(uhr.nsecsElapsed() / 1e6);
            // The two rows that are not data are taken off, so an empty list gives 0.
            zeilen = w->Grid1->zeilen() - 2;
        }
        erreicht = bench::ergebnisAusgeben("Wo ist was, volle Liste", bench::median(ms), 500,
                                           QStringLiteral("%1 Zeilen, %2 offene Ausgabezeilen").arg(zeilen).arg(offen));
        // Only an empty list fails; the row count is not compared with the open rows.
        gut = zeilen > 0;
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
