// Ordering one supplier's basket in the purchasing window on the company
// database (gemeinsam/firmendatenbank.h): 100 basket rows of one supplier
// (added by the benchmark before each run) turned into supplier orders, from
// the printer dialog's OK through the purchase order drawn to PDF and the
// 100 order rows written to the refilled basket. Prints the median with its
// goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "platform/print/drucker.h"
#include "platform/print/druckerziel.h"
#include "print/dialoge/druckoptionen.h"
#include "purchasing/einkauf.h"
#include "purchasing/materialdaten/materialdaten.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <vector>

// Prepares one supplier with 100 offers, then orders the same offers seven times. Each run refills
// the basket, queues the answers to the dialogs, times the one click and afterwards compares the
// row counts in the database with those from before.
int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        auto& db = z.Datenbank;
        constexpr int kZeilen = 100;
        std::int64_t lieferant = 0;
        QList<std::int64_t> angebote;
        {
            platform::db::Transaktion t(db);
            db.ausführen(QStringLiteral("INSERT INTO Adressen (Suchname, Firma, Lieferant, gesperrt) "
                                        "VALUES ('Großhandel', 'Großhandel GmbH', True, '0')"));
            // Read before the offers are inserted, because each of them is followed by its own
            // letzteId.
            lieferant = db.letzteId();
            for (int i = 0; i < kZeilen; ++i) {
                // Covers articles 1 to 100. Prices repeat every nine rows: row 0 costs 2.5, row 8
                // costs 10.5 and row 9 again 2.5.
                db.ausführen(QStringLiteral("INSERT INTO AngeboteEinkauf (ArtikelID, LieferantID, ab, Preis, Bestellnummer, "
                                            "gelöscht, gesperrt, VE) VALUES (?, ?, 1, ?, ?, False, '0', 1)"),
                             {1 + i, lieferant, 2.5 + i % 9, QStringLiteral("G-%1").arg(i)});
                angebote << db.letzteId();
            }
            t.bestätigen();
        }
        purchasing::registrieren();
        auto* f = dynamic_cast<purchasing::Materialdaten*>(platform::controls::fenster(QStringLiteral("Materialdaten")));
        gut = f != nullptr;
        if (!f) return;
        // The print options of the purchase order are confirmed as they open.
        QTimer optionen;
        // A modal dialog holds up Command10_Click until it is closed, so the confirmation has to
        // come from a timer that fires meanwhile. The cast gives null for no modal window or
        // another kind, and such ticks do nothing.
        QObject::connect(&optionen, &QTimer::timeout, [] {
            auto* d = dynamic_cast<print::Druckoptionen*>(QApplication::activeModalWidget());
            if (d && d->isVisible()) d->Command13->click();
        });
        optionen.start(1);

        const QString datei = platz.ordner.filePath(QStringLiteral("Bestellung.pdf"));
        platform::print::DruckerZiel pdf(platform::print::DruckerZiel::Pdf{datei});
        // Declared after pdf and therefore destroyed before it, so the target outlives the object
        // that refers to it.
        platform::print::DruckerErsatz ersatz(pdf);
        platform::dialogs::Druckerwahl wahl;
        wahl.pdfDatei = datei;
        std::vector<double> ms;
        for (int lauf = 0; lauf < 7; ++lauf) {
            {
                // Refilled before every run, because a successful order leaves no undeleted basket
                // row. The offers themselves are reused.
                platform::db::Transaktion t(db);
                for (std::int64_t a : angebote)
                    db.ausführen(QStringLiteral("INSERT INTO Einkaufskorb (Anzahl, AngebotID, gelöscht, gesperrt) "
                                                "VALUES (3, ?, False, '0')"),
                                 {a});
                t.bestätigen();
            }
            // Orders pile up over the runs, so each is measured against its own start: from 0 the
            // first run must reach 100, the second 200.
            const int vorher = db.einzelwert(QStringLiteral("SELECT Count(*) FROM Bestellungen")).alsInt();
            // The list is reduced to this supplier with its id in the entry, so row 0 is certain
            // to be the right one.
            f->List2->clear();
            f->List2->addItem(platform::controls::eintrag(QStringLiteral("Großhandel"), static_cast<long>(lieferant)));
            f->List2->setCurrentRow(0);
            platz.dialoge.druckerBeantworten(wahl);
            // From the second run on the PDF of the run before exists and the question about
            // replacing it is expected. The answer is queued only when the file is there.
            if (QFileInfo(datei).isFile()) platz.dialoge.ersetzenBeantworten(platform::dialogs::Knopf::ja, datei);
            QElapsedTimer uhr;
            uhr.start();
            f->Command10_Click();
            ms.push_back(uhr.nsecsElapsed() / 1e6);
            gut = gut && db.einzelwert(QStringLiteral("SELECT Count(*) FROM Bestellungen")).alsInt() == vorher + kZeilen &&
                  db.einzelwert(QStringLiteral("SELECT Count(*) FROM Einkaufskorb WHERE gelöscht = False")).alsInt() == 0;
        }
        optionen.stop();
        // QFileInfo gives size 0 for a missing file too, so this one test covers both a missing
        // and an empty PDF.
        gut = gut && QFileInfo(datei).size() > 0;
        erreicht = bench::ergebnisAusgeben("Bestellung eines Lieferanten (100 Korbzeilen, Bestellung als PDF)",
                                           bench::median(ms), 1000,
                                           QStringLiteral("%1 Bestellzeilen je Lauf").arg(kZeilen));
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
