// The stocktaking window over the company database (gemeinsam/firmendatenbank.h):
// choosing a stocktaking of its 50,000 items, from the choice to the filled
// overview of its articles. Before each run the stocktaking's stamp goes back
// to 30.12.1899, so that the take-in tests every item against the snapshot.
// Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "stock/bestand/bestandserfassung.h"
#include "stock/inventur/inventur.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        platform::db::Verbindung& db = z.Datenbank;
        stock::registrieren();
        auto* w = static_cast<stock::Inventur*>(platform::controls::fenster(QStringLiteral("Inventur")));
        w->show();
        QApplication::processEvents();
        // The stocktaking, created as the window creates one.
        QElapsedTimer anlage;
        anlage.start();
        w->InventurNeu_Click();
        w->Text1_0->setText(QStringLiteral("Messinventur"));
        w->Command1_Click();
        const double anlegenMs = anlage.nsecsElapsed() / 1e6;
        const auto teile = db.einzelwert(QStringLiteral("SELECT Count(*) FROM Inventur")).alsGanzzahl();
        std::vector<double> ms;
        int zeilen = 0;
        for (int i = 0; i < 7; ++i) {
            db.ausführen(QStringLiteral("UPDATE Inventuren SET Aktualisiert = 0"));
            w->Combo1->setCurrentIndex(0);
            QElapsedTimer uhr;
            uhr.start();
            w->Combo1_Click();
            ms.push_back(uhr.nsecsElapsed() / 1e6);
            zeilen = w->Orte->zeilen() - 2;
        }
        erreicht = bench::ergebnisAusgeben("Inventur wählen", bench::median(ms), 1000,
                                           QStringLiteral("%1 Zeilen der Übersicht, %2 Einzelteile, angelegt in %3 ms")
                                               .arg(zeilen)
                                               .arg(teile)
                                               .arg(anlegenMs, 0, 'f', 0));
        gut = zeilen > 5000 && teile >= 50000 &&
              db.einzelwert(QStringLiteral("SELECT Count(*) FROM Inventur")).alsGanzzahl() == teile;
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
