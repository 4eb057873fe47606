// The staff deployment chart on the company database (gemeinsam/firmendatenbank.h):
// the seven days with the most orders running, from the activation of the
// window to the drawn chart (staff list and chart rebuilt). Prints the median
// with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "calendar/personaluebersicht.h"
#include "calendar/stundenerfassung.h"
#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The first of the seven days on which the most orders that are not cancelled run.
QDate belebtesteWoche(platform::db::Verbindung& db, int& anzahl)
{
    // The dates are read into memory once, because the loop below goes through all orders again
    // for each candidate.
    std::vector<std::pair<QDateTime, QDateTime>> aufträge;
    auto rs = db.öffneRecordset(QStringLiteral("SELECT Datum, bisDatum FROM Verleihaufträge WHERE abgesagt = False "
                                               "AND Datum Is Not Null AND bisDatum Is Not Null"));
    for (; !rs.eof(); rs.nächsterDatensatz()) aufträge.emplace_back(rs.feld(0).alsDatumZeit(), rs.feld(1).alsDatumZeit());
    rs.schließen();
    QDate beste;
    // Below any possible count, so the first candidate is always taken. Without orders it stays -1
    // and the date returned is invalid.
    anzahl = -1;
    // Only days on which an order starts are tried as the first of the seven.
    for (const auto& kandidat : aufträge) {
        const QDate d = kandidat.first.date();
        // The span includes its start and excludes its end: for 1 June it runs from 1 June 0:00 to
        // just before 8 June 0:00. An order starting at 8 June 0:00 does not count, one ending at
        // 1 June 0:00 does.
        const QDateTime von = d.startOfDay(), bis = d.addDays(7).startOfDay();
        int n = 0;
        for (const auto& [a, e] : aufträge) n += a < bis && e >= von;
        // Only a greater number replaces the best, so among equals the candidate read first stays.
        if (n > anzahl) anzahl = n, beste = d;
    }
    return beste;
}

} // namespace

// Finds the busiest week, hands it to the chart through the current order and times nine
// activations coming from another window. A changed radio button serves as a marker that each
// activation really did its work.
int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        int aufträge = 0;
        const QDate woche = belebtesteWoche(z.Datenbank, aufträge);
        // The week is not passed to the window directly but through the current order's start
        // date, so this is set before the window is fetched.
        core::aktuellerAuftrag().von = woche;
        calendar::registrieren();
        auto* p = static_cast<calendar::Personalübersicht*>(platform::controls::fenster(QStringLiteral("Personalübersicht")));
        // Another of the program's windows to come from.
        platform::controls::Fenster* anderes = platform::controls::fenster(QStringLiteral("Fahrzeuge"));
        anderes->show();
        p->show();
        QApplication::processEvents();
        std::vector<double> ms;
        int zeilen = 0;
        bool aktiviert = true;
        for (int i = 0; i < 9; ++i) {
            QApplication::setActiveWindow(anderes);
            QApplication::processEvents();
            // Moves the choice away from Option1[0] while the other window is active. The events
            // are processed before the clock starts, so the work this change causes is not timed.
            p->Option1[3]->setChecked(true);
            QApplication::processEvents();
            QElapsedTimer uhr;
            uhr.start();
            QApplication::setActiveWindow(p);
            QApplication::processEvents();
            ms.push_back(uhr.nsecsElapsed() / 1e6);
            // The activation has to bring the choice back to Option1[0]. One run in which that
            // fails keeps the flag false for the rest.
            aktiviert = aktiviert && p->Option1[0]->isChecked();
            zeilen = p->Grid1->zeilen() - 2;
        }
        erreicht = bench::ergebnisAusgeben("Personalübersicht, belebteste Woche", bench::median(ms), 200,
                                           QStringLiteral("%1 Aufträge ab %2, %3 Zeilen")
                                               .arg(aufträge)
                                               .arg(woche.toString(QStringLiteral("dd.MM.yyyy")))
                                               .arg(zeilen));
        // zeilen holds the value of the last run, whereas aktiviert covers all nine.
        gut = aktiviert && aufträge > 0 && zeilen >= 4;
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
