// The system issue at goods out on the company database
// (gemeinsam/firmendatenbank.h): a system position of 20 dispatch rows (20
// rental articles without barcode duty, 2 pieces each), which this program
// adds to the order with 100 positions, issued with "Ausgeben": the check
// pass, the 20 bookings and the refreshed grids. Every run issues a position
// of its own with other articles. Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "data/bestand.h"
#include "data/container.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "warehouse/ausgang/warenausgang.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Collects enough free articles for all runs first, then gives each run a new system position with
// its own slice of them and issues it through the Warenausgang window. The window is driven by its
// handlers: refresh the grid, put the position into List9, select it, then press Command5, which
// alone is timed. Rows counted in Kommissionen before and after each press prove that the issue
// took place, and the first run that books a different number ends the measurement.
constexpr int kLäufe = 11;
constexpr int kZeilen = 20;

} // namespace

int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        platform::db::Verbindung& db = z.Datenbank;
        const std::int32_t nr = bench::messauftrag(db);
        platz.auftragSetzen(nr);
        auto rs = db.öffneRecordset(QStringLiteral("SELECT Datum, bisDatum FROM Verleihaufträge WHERE AuftragNr = ?"), {nr});
        // Both values are held as Wert objects of their own, so they remain usable for every
        // dispatch row after the recordset is closed.
        const platform::db::Wert von = rs.feld(0);
        const platform::db::Wert bis = rs.feld(1);
        rs.schließen();
        z.AktuellerBenutzer = 1;
        db.ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE EinstellID = 2"));  // no maintenance check

        // Rental articles the order does not hold yet, without barcode duty,
        // with at least 2 pieces available.
        std::vector<std::int32_t> artikel;
        auto kandidaten = db.öffneRecordset(
            QStringLiteral("SELECT ArtikelBezeichnungID FROM ArtikelBezeichnungen WHERE Barcodeerf = false AND gelöscht = false "
                           "AND ArtikelBezeichnungID NOT IN (SELECT ArtikelID FROM Ladeliste WHERE AuftragID = ?) "
                           "AND ArtikelBezeichnungID NOT IN (SELECT ArtikelID FROM Kommissionen WHERE AuftragID = ?) "
                           "ORDER BY ArtikelBezeichnungID"),
            {nr, nr});
        // Stops at 220 articles, 11 runs of 20 rows, so the stock queries are not made for the
        // rest of the table.
        for (; !kandidaten.eof() && artikel.size() < static_cast<std::size_t>(kLäufe * kZeilen); kandidaten.nächsterDatensatz()) {
            const auto id = static_cast<std::int32_t>(kandidaten.feld(0).alsGanzzahl());
            // Set to 1 afresh for each candidate, so no value from an earlier pass can reach the
            // call.
            std::int16_t art = 1;
            // Free pieces are the stock less what is out of the house and less what lies in
            // containers: 10 in stock, 5 out and 4 in containers leave 1, which is too few for a
            // dispatch row of 2.
            const int frei = data::GetBestandJeLieferant(id, art, 0) - data::GetMengeAußerHaus(id, 1, 0) -
                             data::GetMengeInContainernJeLieferant(id, 1, 0);
            if (frei >= 2) artikel.push_back(id);
        }
        kandidaten.schließen();

        warehouse::registrieren();
        auto* w = static_cast<warehouse::Warenausgang*>(platform::controls::fenster(QStringLiteral("Warenausgang")));
        w->show();
        QApplication::processEvents();

        std::vector<double> ms;
        long gebucht = 0;
        // With too few articles this starts as false: no run takes place, no index goes past the
        // end of artikel, and gut becomes false.
        bool alleGebucht = artikel.size() == static_cast<std::size_t>(kLäufe * kZeilen);
        for (int lauf = 0; lauf < kLäufe && alleGebucht; ++lauf) {
            db.ausführen(QStringLiteral("INSERT INTO Auftragsdetaills (AuftragID, HerkunftID, ArtikelID, Anzahl, Artikel, gelöscht, gesperrt) "
                                        "VALUES (?, 3, 1, 1, ?, false, '0')"),
                         {nr, QStringLiteral("Messsystem %1").arg(lauf + 1)});
            // Ties the dispatch rows to this position; it is read before they are inserted, as
            // they create newer ids.
            const auto position = static_cast<std::int32_t>(db.letzteId());
            // Run number lauf owns the articles from lauf * 20 on, so run 3 takes 60 to 79. A run
            // never depends on pieces that an earlier one has already issued.
            for (int i = 0; i < kZeilen; ++i)
                db.ausführen(QStringLiteral("INSERT INTO Ladeliste (DetaillID, AuftragID, ArtikelID, HerkunftID, Anzahl, vonDatum, bisDatum, "
                                            "gesperrt, zuID, abgesagt, Ausgegeben) VALUES (?, ?, ?, 1, 2, ?, ?, '0', 0, false, false)"),
                             {position, nr, artikel[static_cast<std::size_t>(lauf * kZeilen + i)], von, bis});
            w->Grid1Aktuell();
            // The list is reduced to one entry carrying the position's id. The row is made current
            // before List9_Click so that the handler finds a selection.
            w->List9->clear();
            w->List9->addItem(platform::controls::eintrag(QStringLiteral("Messsystem"), position));
            w->List9->setCurrentRow(0);
            w->List9_Click();
            const auto vorher =
                db.einzelwert(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ?"), {nr}).alsGanzzahl();
            // Works off events left by the preparation, which would otherwise be able to fall into
            // the timed stretch.
            QApplication::processEvents();
            QElapsedTimer uhr;
            uhr.start();
            w->Command5_Click();
            ms.push_back(uhr.nsecsElapsed() / 1e6);
            // Counted after the clock has been read, so the query costs the result nothing.
            const long neu = static_cast<long>(
                db.einzelwert(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ?"), {nr}).alsGanzzahl() - vorher);
            gebucht += neu;
            alleGebucht = neu == kZeilen;
        }
        erreicht = bench::ergebnisAusgeben("Warenausgang, System mit 20 Zeilen ausgegeben (Prüfung, Buchungen, Raster)", bench::median(ms),
                                           300,
                                           QStringLiteral("Auftrag %1, %2 Läufe, %3 Ausgabezeilen gebucht").arg(nr).arg(ms.size()).arg(gebucht));
        // Both parts are needed: the flag catches a wrong booking in the last run, the size
        // confirms that all runs took place.
        gut = alleGebucht && ms.size() == static_cast<std::size_t>(kLäufe);
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
