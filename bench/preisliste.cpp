// Stepping through a supplier's new price list in the purchasing window on
// the company database (gemeinsam/firmendatenbank.h): one "nächster" step
// (store the shown tier, read the supplier's 2,000 tiers again, show the
// next) for a supplier whose tiers the benchmark adds. Prints the median with
// its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "purchasing/einkauf.h"
#include "purchasing/materialdaten/materialdaten.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <vector>

// Writes a supplier and its tiers straight into the database, then works the Materialdaten window
// by calling its click handlers directly. The order is fixed: start the new price list, select the
// supplier in Combo2, run Command29_Click, check the tier count, and only then time
// Command31_Click. The lambda reports through two references: gut tells whether the steps had the
// expected effect, erreicht whether the goal was met.
int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        auto& db = z.Datenbank;
        constexpr int kStaffeln = 2000;
        std::int64_t lieferant = 0;
        {
            platform::db::Transaktion t(db);
            db.ausführen(QStringLiteral("INSERT INTO Adressen (Suchname, Lieferant, gesperrt) VALUES ('Preisliste', True, '0')"));
            // Has to be read before the tiers go in, because their inserts produce ids of their
            // own.
            lieferant = db.letzteId();
            const int artikel = db.einzelwert(QStringLiteral("SELECT Count(*) FROM Artikel")).alsInt();
            // Articles are used in turn and ab rises by one after each full round, so no pair of
            // article and ab occurs twice. With 1,500 articles, i = 1499 gives article 1500 from
            // 1, and i = 1500 gives article 1 from 2. The table Artikel must not be empty, since
            // its count is the divisor.
            for (int i = 0; i < kStaffeln; ++i)
                db.ausführen(QStringLiteral("INSERT INTO AngeboteEinkauf (ArtikelID, LieferantID, ab, Preis, Bestellnummer, "
                                            "gelöscht, gesperrt, VE) VALUES (?, ?, ?, ?, ?, False, '0', 1)"),
                             {1 + i % artikel, lieferant, 1 + i / artikel, 1.25 + i % 7, QStringLiteral("P-%1").arg(i, 5, 10, QLatin1Char('0'))});
            t.bestätigen();
        }
        purchasing::registrieren();
        auto* f = dynamic_cast<purchasing::Materialdaten*>(platform::controls::fenster(QStringLiteral("Materialdaten")));
        gut = f != nullptr;
        if (!f) return;
        f->EinkaufNeuePreislist_Click();
        for (int i = 0; i < f->Combo2->count(); ++i)
            if (platform::controls::idAus(f->Combo2->itemText(i)) == lieferant) f->Combo2->setCurrentIndex(i);
        f->Command29_Click();
        gut = f->Korrekturanzahl == kStaffeln;
        std::vector<double> ms;
        for (int i = 0; i < 41; ++i) {
            QElapsedTimer uhr;
            uhr.start();
            f->Command31_Click();
            ms.push_back(uhr.nsecsElapsed() / 1e6);
        }
        // 41 steps from position 1 end at 42, and each step stores the tier it leaves, so exactly
        // 41 rows must carry the source.
        gut = gut && f->Korrekturposition == 42 && f->Frame15->isVisibleTo(f) &&
              db.einzelwert(QStringLiteral("SELECT Count(*) FROM AngeboteEinkauf WHERE LieferantID = ? "
                                           "AND Quelle = 'Preisliste'"),
                            {lieferant})
                      .alsInt() == 41;
        erreicht = bench::ergebnisAusgeben("Preisliste: ein Schritt \"nächster\" (speichern, neu lesen, zeigen)",
                                           bench::median(ms), 50, QStringLiteral("%1 Staffeln des Lieferanten").arg(kStaffeln));
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
