// The order window's lists on the company database (gemeinsam/firmendatenbank.h):
// the list by customer, from the click on "Kunde" to the filled list with
// every order (its most frequent customer has several hundred), and finding
// an order by its number, from the menu command to the loaded order. Prints
// the medians with their goals.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "orders/auftrag/auftragserfassung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/skript.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        platform::dialogs::Skript& dialoge = platz.dialoge;
        erreicht = true;
        auto& z = platz.firmendatenbankÖffnen();
        const long aufträge = static_cast<long>(z.Datenbank.einzelwert(QStringLiteral("SELECT Count(*) FROM Verleihaufträge")).alsGanzzahl());
        const long häufigster = static_cast<long>(
            z.Datenbank
                .einzelwert(QStringLiteral("SELECT Max(n) FROM (SELECT Count(*) AS n FROM Verleihaufträge GROUP BY AdressenID)"))
                .alsGanzzahl());
        const std::int32_t messauftrag = bench::messauftrag(z.Datenbank);
        orders::registrieren();
        orders::Auftragserfassung* f = orders::auftragsfenster();
        f->show();

        std::vector<double> liste;
        for (int i = 0; i < 11; ++i) {
            f->Gitter3->setzeZeilen(2);
            QElapsedTimer uhr;
            uhr.start();
            f->Command2->click();
            liste.push_back(uhr.nsecsElapsed() / 1e6);
        }
        erreicht &= bench::ergebnisAusgeben("Auftragsliste nach Kunde (Klick bis gefuellte Liste)", bench::median(liste), 100,
                                            QStringLiteral("%1 Zeilen, haeufigster Kunde %2 Auftraege")
                                                .arg(f->Gitter3->zeilen() - 2)
                                                .arg(häufigster));
        gut = f->Gitter3->zeilen() - 2 == aufträge && häufigster >= 300;

        // Alternating with another order, so that every search loads.
        std::vector<double> suche;
        for (int i = 0; i < 21; ++i) {
            f->auftragÖffnen(2);
            dialoge.eingabeBeantworten(QString::number(messauftrag));
            QElapsedTimer uhr;
            uhr.start();
            f->AuftragGehezu->trigger();
            suche.push_back(uhr.nsecsElapsed() / 1e6);
        }
        erreicht &= bench::ergebnisAusgeben("Auftrag suchen nach Auftrag-Nr. (Befehl bis geladener Auftrag)", bench::median(suche),
                                            100, QStringLiteral("Auftrag %1").arg(messauftrag));
        gut = gut && f->AuftragNr->text() == QString::number(messauftrag);
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
