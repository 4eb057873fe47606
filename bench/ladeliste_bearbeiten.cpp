// The loading-list editor activated on the order with 100 positions of the
// company database (gemeinsam/firmendatenbank.h), from the activation coming
// from another window until every view is filled: the group choice, the
// kits, the shortages of the order's availability check, the sub-hired
// offers, the systems and the articles; once as the order is, once with
// every rental article of it short. Prints the medians with their goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "data/verfuegbarkeit.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "schema/abfragen.h"
#include "warehouse/ladeliste/ladeliste_bearbeiten.h"
#include "warehouse/ausgang/warenausgang.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        platform::db::Verbindung& db = z.Datenbank;
        const std::int32_t nr = bench::messauftrag(db);
        auto& auftrag = platz.auftragSetzen(nr);
        const int zeilen = db.einzelwert(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE AuftragID = ?"), {nr}).alsInt();
        // As the order window leaves it: the demand query there, the order checked.
        if (!db.abfrageExistiert(QStringLiteral("Auftragsbedarfsabfrage"))) schema::AuftragsBedarfsAbfrageAnlegen();
        auftrag.Bestand = data::VerfügbarkeitPrüfen();

        warehouse::registrieren();
        auto* e = static_cast<warehouse::LadelisteBearbeiten*>(platform::controls::fenster(QStringLiteral("LadelisteBearbeiten")));
        platform::controls::Fenster anderes(QStringLiteral("Anderes"));
        anderes.show();
        e->show();
        QApplication::processEvents();
        // One activation coming from another window, timed.
        auto messen = [&] {
            std::vector<double> ms;
            for (int i = 0; i < 11; ++i) {
                QApplication::setActiveWindow(&anderes);
                QApplication::processEvents();
                QElapsedTimer uhr;
                uhr.start();
                QApplication::setActiveWindow(e);
                QApplication::processEvents();
                ms.push_back(uhr.nsecsElapsed() / 1e6);
            }
            return bench::median(ms);
        };
        auto zusatz = [&] {
            return QStringLiteral("Auftrag %1, %2 Ladelistenzeilen, %3 Gruppen, %4 Kombinationen, %5 Fehlbestände, "
                                  "%6 zugemietet, Bestand \"%7\"")
                .arg(nr)
                .arg(zeilen)
                .arg(e->Combo1->count())
                .arg(e->Grid2->zeilen() - 2)
                .arg(e->Grid3->zeilen() - 2)
                .arg(e->Grid7->zeilen() - 2)
                .arg(auftrag.Bestand);
        };
        const double wie = messen();
        const bool wieErreicht = bench::ergebnisAusgeben("Ladeliste bearbeiten, Aktivierung, Auftrag mit 100 Positionen", wie, 100, zusatz());
        const int gruppen = e->Combo1->count();
        // The same order short of every rental article: the shortage view lists them all.
        db.ausführen(QStringLiteral("UPDATE Ladeliste SET Anzahl = Anzahl + 5000 WHERE AuftragID = ? AND HerkunftID = 1"), {nr});
        auftrag.Bestand = data::VerfügbarkeitPrüfen();
        const double knapp = messen();
        const bool knappErreicht =
            bench::ergebnisAusgeben("Ladeliste bearbeiten, Aktivierung, derselbe Auftrag mit Fehlbestand", knapp, 100, zusatz());
        erreicht = wieErreicht && knappErreicht;
        gut = gruppen > 0 && e->Grid3->zeilen() > 2 && e->windowTitle().endsWith(QString::number(nr));
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
