// The monthly overview on the company database (gemeinsam/firmendatenbank.h):
// the busiest month (the one most orders run in), from the choice in the
// menu "&Monat" to the drawn chart. Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "orders/auftrag/auftragserfassung.h"
#include "orders/uebersicht/auftragsuebersicht.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/skript.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The first day of the month in which most orders run, and their number.
std::pair<QDate, int> geschäftigsterMonat(platform::db::Verbindung& db)
{
    // Keyed by the first day of the month; a month not seen before starts at 0 when it is
    // incremented.
    QMap<QDate, int> monate;
    // Orders whose two dates are equal or reversed are left out, and so are those lacking a date,
    // because the comparison with Null does not hold.
    auto rs = db.öffneRecordset(QStringLiteral("SELECT Datum, bisDatum FROM Verleihaufträge WHERE Datum < bisDatum"));
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        const QDate von = rs.feld(0).alsDatum();
        const QDate bis = rs.feld(1).alsDatum();
        // Going from first day to first day counts each month touched once, even by a single day:
        // 28 January to 3 March adds one to January, February and March.
        for (QDate m(von.year(), von.month(), 1); m <= bis; m = m.addMonths(1)) ++monate[m];
    }
    // The map is walked in date order and only a greater number replaces the best, so the earliest
    // of equally busy months wins.
    std::pair<QDate, int> bester{QDate(), 0};
    for (auto it = monate.cbegin(); it != monate.cend(); ++it)
        if (it.value() > bester.second) bester = {it.key(), it.value()};
    return bester;
}

} // namespace

// Looks up the busiest month in the database, has the overview draw it eleven times through its
// menu entry, and then counts the bars in the grid against the number of orders found by
// geschäftigsterMonat.
int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        // Has to start as true, because the result is joined to it with &= below.
        erreicht = true;
        auto& z = platz.firmendatenbankÖffnen();
        const auto [monat, aufträge] = geschäftigsterMonat(z.Datenbank);
        orders::registrieren();
        auto* ü = static_cast<orders::Auftragsübersicht*>(platform::controls::fenster(QStringLiteral("Auftragsübersicht")));
        ü->show();
        QApplication::setActiveWindow(ü);
        QApplication::processEvents();

        // The menu entry stands for a month alone, so the year must be in its field before the
        // entry is triggered.
        ü->Jahreseingabe->setText(QString::number(monat.year()));
        std::vector<double> zeiten;
        for (int i = 0; i < 11; ++i) {
            QElapsedTimer uhr;
            uhr.start();
            // Months count from 1 and the entries from 0: May, month 5, is entry 4.
            ü->Monatseintrag[monat.month() - 1]->trigger();
            // Runs before the clock is read, so that painting queued by the menu action is part of
            // the time.
            QApplication::processEvents();
            zeiten.push_back(uhr.nsecsElapsed() / 1e6);
        }
        // A bar is a run of neighbouring cells with the same text, and only its leftmost cell is
        // counted. A row with an empty cell, then A, A, B gives 2.
        int balken = 0;
        for (int r = orders::Auftragsübersicht::kErsteBalkenzeile; r < ü->Grid->zeilen(); ++r)
            for (int s = 0; s < ü->Grid->spalten(); ++s)
                if (!ü->Grid->text(r, s).isEmpty() && (s == 0 || ü->Grid->text(r, s - 1) != ü->Grid->text(r, s))) ++balken;
        erreicht &= bench::ergebnisAusgeben("Monatsuebersicht, geschaeftigster Monat (Menue bis Balken)", bench::median(zeiten), 200,
                                            QStringLiteral("%1 %2: %3 Auftraege, %4 Zeilen")
                                                .arg(orders::monatsname(monat.month()))
                                                .arg(monat.year())
                                                .arg(aufträge)
                                                .arg(ü->Grid->zeilen() - 3));
        // Every order of the month has exactly one bar.
        gut = aufträge > 0 && balken == aufträge;
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
