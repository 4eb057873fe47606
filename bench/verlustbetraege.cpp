// The loss values window on an order of the company database
// (gemeinsam/firmendatenbank.h): from the order window's menu entry to the
// filled list of every rental article (5,000) with the order's amounts.
// Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "orders/auftrag/auftragserfassung.h"
#include "orders/verlust/verlustbetraege.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <vector>

// Times how long the order window's menu entry takes to bring up the filled loss values list. The
// order window is opened once on the benchmark order; each round then triggers the entry, drains
// the events, notes the milliseconds and goes back by the list's own menu. The speed goal goes
// into erreicht, while gut tells whether the list was long enough for the time to mean anything.
int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        // Needs a true start value, because the result is merged in with &= after the rounds.
        erreicht = true;
        auto& z = platz.firmendatenbankÖffnen();
        z.AktuellerBenutzer = 5;
        const long artikel = static_cast<long>(
            z.Datenbank.einzelwert(QStringLiteral("SELECT Count(*) FROM ArtikelBezeichnungen WHERE Nz(gelöscht, 0) = 0"))
                .alsGanzzahl());
        const std::int32_t messauftrag = bench::messauftrag(z.Datenbank);
        orders::registrieren();
        orders::Auftragserfassung* f = orders::auftragsfenster();
        f->show();
        f->auftragÖffnen(messauftrag);

        std::vector<double> zeiten;
        int zeilen = 0;
        for (int i = 0; i < 11; ++i) {
            QElapsedTimer uhr;
            uhr.start();
            f->AnsichtVerlustbeträge->trigger();
            // Inside the timed span, so work the trigger leaves in the event queue counts too.
            QApplication::processEvents();
            zeiten.push_back(uhr.nsecsElapsed() / 1e6);
            auto* v = static_cast<orders::Verlustbeträge*>(platform::controls::fenster(QStringLiteral("Verlustbeträge")));
            // Two rows are not articles: 5,002 grid rows give 5,000.
            zeilen = v->Tabelle->zeilen() - 2;
            // Outside the timing; the next round starts from the order window again.
            v->mnuDateiAuftragserfassung->trigger();
            QApplication::processEvents();
        }
        erreicht &= bench::ergebnisAusgeben("Verlustbetraege oeffnen (Menue bis gefuellte Liste)", bench::median(zeiten), 200,
                                            QStringLiteral("%1 Artikel, Auftrag %2").arg(zeilen).arg(messauftrag));
        gut = zeilen >= artikel && artikel >= 5000;
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
