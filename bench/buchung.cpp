// Booking in the calculation window on the company database
// (gemeinsam/firmendatenbank.h): one system of 20 lines, which this program
// adds, booked as a position of the order with 100 positions, from "OK" to
// the committed position and dispatch rows with the rebuilt grid and
// verdict. Every run books anew; the position of the run before is deleted
// between the runs, so that each booking takes over a deleted row. Prints the
// median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "orders/auftrag/auftragserfassung.h"
#include "orders/kalkulation/kalkulation.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/skript.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using platform::db::Verbindung;

// A system of 20 lines: 15 rental articles and 5 kit articles.
std::int32_t systemAnlegen(Verbindung& db)
{
    // The system and its lines are committed together at the end; the caller gets the new id.
    platform::db::Transaktion t(db);
    db.ausführen(QStringLiteral("INSERT INTO Systeme (Systemname, Systempreis, Kosten, Rechnungstext, gelöscht) "
                                "VALUES ('Messsystem', 500, 120, 'Messsystem komplett', False)"));
    // Taken before the lines are inserted, since each of them carries this id.
    const auto id = static_cast<std::int32_t>(db.letzteId());
    int i = 0;
    // Quantities run 1, 2, 3, 1 and so on, 30 pieces over 15 lines. A database with fewer articles
    // gives fewer lines, and the count of 20 in main then fails.
    for (auto rs = db.öffneRecordset(QStringLiteral("SELECT TOP 15 ArtikelBezeichnungID FROM ArtikelBezeichnungen "
                                                    "ORDER BY ArtikelBezeichnungID"));
         !rs.eof(); rs.nächsterDatensatz())
        db.ausführen(QStringLiteral("INSERT INTO SystemZusammenstellung (SystemID, Anzahl, ArtikelID, HerkunftID, ZuID, gelöscht) "
                                    "VALUES (?, ?, ?, 1, 0, False)"),
                     {id, 1 + i++ % 3, rs.feld(0)});
    // These ids come from another table and may equal a rental article's id. HerkunftID 2 instead
    // of 1 tells them apart.
    for (auto rs = db.öffneRecordset(QStringLiteral("SELECT TOP 5 KombiArtikelID FROM KombiArtikel ORDER BY KombiArtikelID"));
         !rs.eof(); rs.nächsterDatensatz())
        db.ausführen(QStringLiteral("INSERT INTO SystemZusammenstellung (SystemID, Anzahl, ArtikelID, HerkunftID, ZuID, gelöscht) "
                                    "VALUES (?, 1, ?, 2, 0, False)"),
                     {id, rs.feld(0)});
    t.bestätigen();
    return id;
}

} // namespace

// Adds the system, opens the order and then its calculation window, and books the system up to 21
// times. Choosing system and quantity stays outside the clock; only the click on OK is timed. A
// wrong result clears gut and ends the loop.
int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        gut = true;
        auto& z = platz.firmendatenbankÖffnen();
        z.Mehrwertsteuersatz = 19;
        z.ErmäßigterSteuersatz = 7;
        // Added before the calculation window is fetched, so that a list filled on opening can
        // already contain it.
        const std::int32_t system = systemAnlegen(z.Datenbank);
        const std::int32_t nr = bench::messauftrag(z.Datenbank);
        orders::registrieren();
        orders::Auftragserfassung* auftrag = orders::auftragsfenster();
        auftrag->auftragÖffnen(nr);
        // The cast is unchecked and relies on the name being registered for this very class.
        auto* k = static_cast<orders::Kalkulation*>(platform::controls::fenster(QStringLiteral("Kalkulation")));
        // The window has to be shown: in a hidden window Frame1->isVisible() is false in any case,
        // and the check after the booking would prove nothing.
        k->show();
        QApplication::setActiveWindow(k);
        QApplication::processEvents();

        std::vector<double> ms;
        long zeilen = 0;
        for (int i = 0; i < 21 && gut; ++i) {
            k->Hinzufügen_Click();
            k->HinzufügenBestandSystem_Click();
            // Looked up anew in each run, by id and not by position, so a refilled or reordered
            // list does no harm.
            for (int e = 0; e < k->Combo2->count(); ++e)
                if (platform::controls::idAus(k->Combo2->itemText(e)) == system) k->Combo2->setCurrentIndex(e);
            // The quantity doesn't change the number of dispatch rows; the check below expects one
            // per system line.
            k->Text5->setText(QStringLiteral("2"));
            QApplication::processEvents();
            QElapsedTimer uhr;
            uhr.start();
            k->Command7_Click();
            ms.push_back(uhr.nsecsElapsed() / 1e6);
            // Success needs both: an error label of "0" and the input frame closed again.
            gut = k->FehlerLabel->text() == QStringLiteral("0") && !k->Frame1->isVisible();
            // GespeicherteDetaillID is read after the click, when it names the position just
            // booked.
            zeilen = static_cast<long>(z.Datenbank
                                           .einzelwert(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE DetaillID = ?"),
                                                       {k->GespeicherteDetaillID})
                                           .alsGanzzahl());
            // 15 rental and 5 kit articles make 20 rows.
            gut = gut && zeilen == 20;
            // The next run takes this row over again.
            z.Datenbank.ausführen(QStringLiteral("UPDATE Auftragsdetaills SET gelöscht = True WHERE DetaillID = ?"),
                                  {k->GespeicherteDetaillID});
            // The rows are really removed, not just marked. The count above has no filter on
            // deleted rows, so any left under a reused id would be counted again, 40 instead of
            // 20.
            z.Datenbank.ausführen(QStringLiteral("DELETE FROM Ladeliste WHERE DetaillID = ?"), {k->GespeicherteDetaillID});
        }
        // The net amount comes from the window, so this has to run before the windows are
        // discarded.
        erreicht = bench::ergebnisAusgeben("Position buchen (System mit 20 Zeilen, OK bis Zeilen, Gitter und Verfügbarkeit)",
                                           bench::median(ms), 50,
                                           QStringLiteral("Auftrag %1, %2 Ladelistenzeilen, netto %3")
                                               .arg(nr)
                                               .arg(zeilen)
                                               .arg(k->Label30->text()));
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
