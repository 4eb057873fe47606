// An activation of the goods-receipt window of purchased material on the
// company database (gemeinsam/firmendatenbank.h): the tree of its 5,000 sale
// articles, the supplier list, the tax keys, and a basket of 50 lines (48
// articles, two cost lines, added here) displayed with its accounting
// preview. Prints the median with its goal.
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
#include <QListWidget>
#include <QTreeWidget>

#include <vector>

int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        using platform::db::Wert;
        auto& z = platz.firmendatenbankÖffnen();
        z.AktuellerBenutzer = 5;  // the first staff member, logged in
        z.AutomatischeBuchung = true;
        z.Mehrwertsteuersatz = 19;
        z.ErmäßigterSteuersatz = 7;
        z.Währungszeichen = QStringLiteral("€");
        const long lieferant = z.Datenbank.einzelwert(QStringLiteral("SELECT Min(AdressenID) FROM Adressen WHERE Lieferant = True")).alsGanzzahl();
        {
            platform::db::Transaktion t(z.Datenbank);
            for (int i = 0; i < 50; ++i) {
                const bool kosten = i < 2;
                z.Datenbank.ausführen(
                    QStringLiteral("INSERT INTO Wareneingangskorb (ArtikelID, AngebotID, Anzahl, Länge, Breite, Höhe, Preis, "
                                   "[Steuer%], LieferantID, BestellID, anVerleih, [Text], LieferDatum, RechnungsDatum, Zahlung, "
                                   "AdressenID, Betrag) VALUES (?, 0, ?, 1, 1, 1, ?, ?, ?, 0, ?, ?, ?, ?, ?, 5, ?)"),
                    {Wert(kosten ? 0 : 1 + i * 97), Wert(kosten ? 1 : 1 + i % 7), Wert(2.5 + i), Wert(i % 3 == 0 ? 7 : 19),
                     Wert(lieferant), Wert(i % 5 == 0), Wert(kosten ? "Fracht" : "Einkauf"), Wert(QDate(2026, 3, 2)),
                     Wert(QDate(2026, 3, 2)), Wert(i % 4 == 0 ? 0 : 1), Wert(3.0 + i)});
            }
            t.bestätigen();
        }
        purchasing::registrieren();
        auto* w = dynamic_cast<purchasing::WareneingangEinkauf*>(platform::controls::fenster(QStringLiteral("WareneingangEinkauf")));
        gut = w != nullptr;
        if (!w) return;
        platform::controls::Fenster anderes(QStringLiteral("Anderes"));
        anderes.show();
        w->show();
        auto aktivieren = [&](QWidget* f) {
            QApplication::setActiveWindow(f);
            QApplication::processEvents();
        };
        // The first activation follows the showing; the measured ones come from the other window.
        aktivieren(w);
        std::vector<double> ms;
        for (int runde = 0; runde < 12; ++runde) {
            aktivieren(&anderes);
            w->Grid2->setzeZeilen(2);
            w->Baum->clear();
            ms.push_back(bench::messen(1, [&](int) { aktivieren(w); }));
            int artikel = 0;
            for (int g = 0; g < w->Baum->topLevelItemCount(); ++g) artikel += w->Baum->topLevelItem(g)->childCount();
            // 50 lines and the sum row; the goods at both rates and the supplier rows.
            gut = gut && artikel == 5000 && w->Grid2->zeilen() == 2 + 51 && w->Grid3->zeilen() > 2 + 4 &&
                  w->List1->count() >= 80 && w->Combo7->currentIndex() >= 0;
        }
        erreicht = bench::ergebnisAusgeben("Wareneingang aktivieren (Baum, Lieferanten, Steuerschlüssel, Korb mit Vorschau)",
                                           bench::median(ms), 200, QStringLiteral("5.000 Artikel, 50 Korbzeilen"));
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
