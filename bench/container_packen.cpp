// One scan packed in the container window: an item of the rental article with
// 2,000 items of the company database (gemeinsam/firmendatenbank.h) scanned
// into a container that holds 200 content rows, from Return in the packing
// field to the committed row and the contents shown again. Prints the median
// with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "warehouse/container/container_fenster.h"
#include "warehouse/ausgang/warenausgang.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <vector>

// Puts a container with 200 counted rows into the database, opens it in the container window and
// scans 11 items into it one by one. The packed rows are then counted in the database, not taken
// from the window.
int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        platform::db::Verbindung& db = z.Datenbank;
        using platform::db::Wert;
        const std::int32_t artikel = bench::messartikel();
        z.AktuellerBenutzer = 1;
        // Items at home: on no order and in no container; the first one is the container.
        QList<std::int32_t> teile;
        QStringList codes;
        // Twelve items serve one container and 11 scans. They are taken in order of inventory
        // number, so the same data gives the same items.
        auto rs = db.öffneRecordset(
            QStringLiteral("SELECT TOP 12 InventarNr, Zusatzcode FROM Einzelteile WHERE ArtikelbezeichnungID = ? AND gelöscht = false "
                           "AND Einsetzbar = true AND InventarNr NOT IN (SELECT InventarNr FROM Kommissionen) "
                           "AND InventarNr NOT IN (SELECT InventarNr FROM Containerinhalt) ORDER BY InventarNr"),
            {artikel});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            teile << static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
            codes << rs.feld(1).alsText().trimmed();
        }
        rs.schließen();
        // Checked before the first entry is taken off. The exception ends the body, and nothing
        // has been written up to here.
        if (teile.size() < 12) throw platform::db::DbFehler(0, QStringLiteral("zu wenige Teile im Haus"));
        // The container's own code goes, so that it is never scanned into itself. teile keeps all
        // twelve, because its first item is needed for the container row.
        codes.removeFirst();
        // Deleting first leaves exactly one stock row of 1960 for the article, whether there was
        // none before or several.
        db.ausführen(QStringLiteral("DELETE FROM Bestand WHERE ArtikelID = ? AND HerkunftID = 1"), {artikel});
        db.ausführen(QStringLiteral("INSERT INTO Bestand (ArtikelID, HerkunftID, Anzahl) VALUES (?, 1, 1960)"), {artikel});
        db.ausführen(QStringLiteral("INSERT INTO Containertypen (Name, gelöscht, gesperrt) VALUES ('Messkiste', false, '0')"));
        db.ausführen(QStringLiteral("INSERT INTO Container (InventarNr, ArtikelID, HerkunftID, Name, lfdNr, AuftragID, gelöscht, gesperrt, "
                                    "LieferantID) VALUES (?, ?, 1, 'Messkiste', 1, 0, false, '0', 0)"),
                     {teile.first(), artikel});
        const auto container = static_cast<std::int32_t>(db.letzteId());
        {
            platform::db::Transaktion t(db);
            // Articles 1 to 200 with quantity 2 and inventory number 0. That 0 keeps them out of
            // the final count, which takes only rows above 0.
            for (int a = 1; a <= 200; ++a)
                db.ausführen(QStringLiteral("INSERT INTO Containerinhalt (ContainerID, letzteKontrolle, ArtikelID, HerkunftID, InventarNr, "
                                            "gelöscht, gesperrt, Anzahl, Personal, LieferantID) VALUES (?, 46000, ?, 1, 0, false, '0', 2, 1, 0)"),
                             {container, a});
            t.bestätigen();
        }

        warehouse::registrieren();
        auto* w = static_cast<warehouse::Containerbearbeiten*>(platform::controls::fenster(QStringLiteral("Containerbearbeiten")));
        platform::controls::zeigen(w);
        QApplication::processEvents();
        // Only the start is compared, as the entry may carry more text after the name, such as a
        // hidden id.
        w->Combo3->setCurrentIndex(w->Combo3->findText(QStringLiteral("Messkiste"), Qt::MatchStartsWith));
        w->Combo3_Click();
        // The type was added above with a single container, so the first entry is the one to pack.
        w->Combo4->setCurrentIndex(0);
        w->Combo4_Click();
        // Three grid rows are not contents: 203 rows mean 200. Read before the scans, so the 11
        // packed items aren't included.
        const int zeilen = w->Grid1->zeilen() - 3;
        std::vector<double> ms;
        for (const QString& code : codes) {
            w->Text1->setText(code);
            // The event lives on the stack, which is fine with sendEvent: it doesn't take
            // ownership and returns only after the event has been handled.
            QKeyEvent taste(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QElapsedTimer uhr;
            uhr.start();
            // Delivered directly to the field without the event queue, so the handler's work falls
            // fully between the two clock readings.
            QApplication::sendEvent(w->Text1, &taste);
            ms.push_back(uhr.nsecsElapsed() / 1e6);
        }
        const auto gepackt = db.einzelwert(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE ContainerID = ? AND InventarNr > 0 "
                                                          "AND gelöscht = false"),
                                           {container})
                                 .alsGanzzahl();
        erreicht = bench::ergebnisAusgeben("Container packen, ein Scan gepackt", bench::median(ms), 50,
                                           QStringLiteral("Container mit %1 Inhaltszeilen, %2 Scans gepackt").arg(zeilen).arg(gepackt));
        // All three must hold: 11 codes scanned, 11 rows packed and a container that really showed
        // its 200 rows at the start.
        gut = codes.size() == 11 && gepackt == 11 && zeilen >= 200;
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
