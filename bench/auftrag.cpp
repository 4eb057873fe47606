// The order window on the company database (gemeinsam/firmendatenbank.h):
// loading one order, from the change of AuftragNr to the filled window (the
// availability check of its 100 positions included). Prints the median with
// its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "orders/auftrag/auftragserfassung.h"
#include "platform/controls/fenster.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/skript.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        const std::int32_t messauftrag = bench::messauftrag(z.Datenbank);
        orders::registrieren();
        orders::Auftragserfassung* f = orders::auftragsfenster();
        // Alternating with another order, so that every change loads.
        std::vector<double> ms;
        for (int i = 0; i < 21; ++i) {
            f->AuftragNr->setText(QStringLiteral("1"));
            QElapsedTimer uhr;
            uhr.start();
            f->AuftragNr->setText(QString::number(messauftrag));
            ms.push_back(uhr.nsecsElapsed() / 1e6);
        }
        erreicht = bench::ergebnisAusgeben("Auftrag laden (AuftragNr bis gefülltes Fenster)", bench::median(ms), 50,
                                           QStringLiteral("Auftrag %1, \"%2\"").arg(messauftrag).arg(f->VTitel->text()));
        gut = f->AuftragNr->text() == QString::number(messauftrag);
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
