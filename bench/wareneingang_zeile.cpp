// Saving a receipt line taken from an open supplier order on the company
// database (gemeinsam/firmendatenbank.h), with 500 open orders added here:
// the checks, the basket line, the order's relative update and both grids
// refilled, from "OK" to the closed panel. Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "purchasing/einkauf.h"
#include "purchasing/wareneingang/wareneingang.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include <vector>

// Times the saving of a receipt line that was taken over from an open supplier order. 500 offers
// with one order each are added before the window is created, so that its order grid shows them.
// Each of the 20 rounds clicks another order row, enters a quantity of 1 and measures only the
// save handler. The round then checks that the panel has closed and the delivered quantity was
// stored; at the end the basket must hold one line per round.
int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        using platform::db::Wert;
        auto& z = platz.firmendatenbankÖffnen();
        z.AktuellerBenutzer = 5;
        z.AutomatischeBuchung = true;
        z.Mehrwertsteuersatz = 19;
        z.ErmäßigterSteuersatz = 7;
        auto& db = z.Datenbank;
        const long lieferant = db.einzelwert(QStringLiteral("SELECT Min(AdressenID) FROM Adressen WHERE Lieferant = True")).alsGanzzahl();
        {
            platform::db::Transaktion t(db);
            for (int i = 1; i <= 500; ++i) {
                // Multiples of nine, 9 to 4500, so each order is for a different article.
                const int artikel = i * 9;
                db.ausführen(QStringLiteral("INSERT INTO AngeboteEinkauf (ArtikelID, LieferantID, ab, Preis, gelöscht) VALUES (?, ?, 1, 2.5, False)"),
                             {Wert(artikel), Wert(lieferant)});
                // To be read before the next insert, which would make the order's id the last one;
                // the order needs the id of its offer.
                const long angebot = static_cast<long>(db.letzteId());
                // 1000 ordered and nothing delivered: a receipt of 1 leaves such an order far from
                // complete.
                db.ausführen(QStringLiteral("INSERT INTO Bestellungen (AngebotID, ArtikelID, Bestelldatum, LieferantID, Bestellmenge, "
                                            "Liefermenge) VALUES (?, ?, ?, ?, 1000, 0)"),
                             {Wert(angebot), Wert(artikel), Wert(QDate(2026, 2, 1)), Wert(lieferant)});
            }
            t.bestätigen();
        }
        purchasing::registrieren();
        auto* w = dynamic_cast<purchasing::WareneingangEinkauf*>(platform::controls::fenster(QStringLiteral("WareneingangEinkauf")));
        gut = w != nullptr;
        if (!w) return;
        w->show();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
        const int zeilen = w->Grid1->zeilen();
        // Two rows come before the orders. The database may hold open orders of its own, hence at
        // least 502 and not exactly.
        gut = gut && zeilen >= 2 + 500;
        std::vector<double> ms;
        for (int runde = 0; runde < 20; ++runde) {
            // Rounds 0, 1 and 19 click rows 2, 9 and 135, so no row is clicked twice.
            w->Grid1_Click(2 + runde * 7 % 500);
            // Noted before the save, so the check afterwards does not depend on what the save
            // leaves in the window.
            const long bestellung = w->EingabeBestellID;
            w->Text1->setText(QStringLiteral("1"));
            w->Combo5->setCurrentIndex(1);
            ms.push_back(bench::messen(1, [&](int) { w->Command6_Click(); }));
            // At least 1 rather than exactly 1, since the clicked row may be an order that already
            // had a delivery.
            gut = gut && !w->Frame4->isVisible() &&
                  db.einzelwert(QStringLiteral("SELECT Liefermenge FROM Bestellungen WHERE BestellID = ?"), {Wert(bestellung)}).alsDouble() >= 1;
        }
        // Twenty saves have to leave twenty lines for user 5; merged or lost lines would show
        // here.
        gut = gut && db.einzelwert(QStringLiteral("SELECT Count(*) FROM Wareneingangskorb WHERE AdressenID = 5")).alsGanzzahl() == 20;
        erreicht = bench::ergebnisAusgeben("Wareneingang: Zeile aus Bestellung speichern (Prüfungen, Zeile, Liefermenge, beide Listen)",
                                           bench::median(ms), 100, QStringLiteral("%1 offene Bestellungen").arg(zeilen - 2));
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
