// Booking a goods receipt on the company database (gemeinsam/firmendatenbank.h):
// 50 article lines and two cost lines, added here, with every question
// answered by the script, booked into the year's file to the emptied basket.
// Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/db/datenbank.h"
#include "purchasing/einkauf.h"
#include "purchasing/wareneingang/wareneingang.h"

#include <QApplication>

#include <vector>

// Times the booking of a full goods-receipt basket in ten rounds. Booking empties the basket, so
// each round first inserts 52 fresh lines in a transaction, reloads the window's basket and lays
// out the answers to the coming questions. Only the click handler that books is measured. A round
// counts as good when no basket line of user 5 is left, and one bad round spoils the whole run.
int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        using platform::db::Wert;
        using platform::dialogs::Knopf;
        auto& z = platz.firmendatenbankÖffnen();
        z.AktuellerBenutzer = 5;
        z.AutomatischeBuchung = true;
        z.Mehrwertsteuersatz = 19;
        z.ErmäßigterSteuersatz = 7;
        auto& db = z.Datenbank;
        // The smallest id gives the same supplier on each run over the same data.
        const long lieferant = db.einzelwert(QStringLiteral("SELECT Min(AdressenID) FROM Adressen WHERE Lieferant = True")).alsGanzzahl();
        purchasing::registrieren();
        auto* w = dynamic_cast<purchasing::WareneingangEinkauf*>(platform::controls::fenster(QStringLiteral("WareneingangEinkauf")));
        gut = w != nullptr;
        // Without the window there is nothing to measure; gut is already false here.
        if (!w) return;
        w->show();
        QApplication::setActiveWindow(w);
        // Lets the activation finish before the first round, so its work does not fall into a
        // measurement.
        QApplication::processEvents();
        const QDate heute = QDate::currentDate();
        std::vector<double> ms;
        for (int runde = 0; runde < 10; ++runde) {
            {
                // The block keeps the transaction to the inserts; it is over before the booking
                // starts.
                platform::db::Transaktion t(db);
                for (int i = 0; i < 52; ++i) {
                    const bool kosten = i >= 50;
                    db.ausführen(QStringLiteral("INSERT INTO Wareneingangskorb (ArtikelID, AngebotID, Anzahl, Länge, Breite, Höhe, Preis, "
                                                "[Steuer%], LieferantID, BestellID, anVerleih, [Text], LieferDatum, RechnungsDatum, "
                                                "Zahlung, AdressenID, Betrag) VALUES (?, 0, ?, 1, 1, 1, ?, 19, ?, 0, False, ?, ?, ?, 1, 5, ?)"),
                                 {Wert(kosten ? 0 : 1 + (runde * 50 + i) * 7 % 5000), Wert(kosten ? 1 : 2 + i % 5), Wert(1.5 + i),
                                  Wert(lieferant), Wert(kosten ? "Fracht" : "Einkauf"), Wert(heute), Wert(heute), Wert(3.0 + i)});
                }
                t.bestätigen();
            }
            // The rows were inserted past the window, so its basket has to be read again.
            w->EingangskorbAktuell();
            // The answers must be ready before the click, in the order of the questions: one yes,
            // then 10 and 1 for each of the 50 article lines, then OK, 102 in all.
            platz.dialoge.meldungBeantworten(Knopf::ja);
            for (int i = 0; i < 50; ++i) {
                platz.dialoge.eingabeBeantworten(QStringLiteral("10"));
                platz.dialoge.eingabeBeantworten(QStringLiteral("1"));
            }
            platz.dialoge.meldungBeantworten(Knopf::ok);
            ms.push_back(bench::messen(1, [&](int) { w->Command1_Click(); }));
            gut = gut && db.einzelwert(QStringLiteral("SELECT Count(*) FROM Wareneingangskorb WHERE AdressenID = 5")).alsGanzzahl() == 0;
        }
        erreicht = bench::ergebnisAusgeben("Wareneingang buchen (50 Artikelzeilen, 2 Kostenzeilen, Antworten vorbereitet)",
                                           bench::median(ms), 200, QStringLiteral("bis zum geleerten Korb"));
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
