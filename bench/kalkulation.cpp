// The calculation window on the company database (gemeinsam/firmendatenbank.h):
// its first activation on an order of 300 positions in five areas, which this
// program adds (rental articles and kits with their dispatch rows, systems,
// staff, manual lines and sales), up to the filled grid and totals. Every
// run opens a new window. Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "orders/auftrag/auftragserfassung.h"
#include "orders/kalkulation/kalkulation.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/skript.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using platform::db::Verbindung;
using platform::db::Wert;

// Builds one large order directly in the tables, opens it in the order window and then times the
// calculation window on it again and again. The id lists read here supply real articles, kits and
// systems, which the positions take in turn by remainder. Each position of a kind that is
// dispatched also gets a dispatch row tied to it by its id. The order has to be open before the
// calculation window appears, since that window is handed no order number. The row count of the
// last run is tested against the structure of the order.
std::vector<long long> ids(Verbindung& db, const QString& sql)
{
    std::vector<long long> liste;
    for (auto rs = db.öffneRecordset(sql); !rs.eof(); rs.nächsterDatensatz()) liste.push_back(rs.feld(0).alsGanzzahl());
    return liste;
}

// The order with 300 positions, 60 in each of five areas.
std::int32_t auftragAnlegen(Verbindung& db)
{
    const QDateTime von(bench::stichtag().addDays(20), QTime(8, 0));
    const QDateTime bis(bench::stichtag().addDays(23), QTime(18, 0));
    // The lists may come out shorter than asked for; the remainders below then repeat their
    // entries.
    const auto artikel = ids(db, QStringLiteral("SELECT TOP 60 ArtikelBezeichnungID FROM ArtikelBezeichnungen ORDER BY ArtikelBezeichnungID"));
    const auto kits = ids(db, QStringLiteral("SELECT TOP 20 KombiArtikelID FROM KombiArtikel ORDER BY KombiArtikelID"));
    const auto systeme = ids(db, QStringLiteral("SELECT TOP 10 SystemID FROM Systeme ORDER BY SystemID"));
    platform::db::Transaktion t(db);
    db.ausführen(QStringLiteral("INSERT INTO Verleihaufträge (AdressenID, SaalNr, Datum, bisDatum, Titel, gesperrt) "
                                "VALUES (?, 1, ?, ?, 'Messung Kalkulation', '0')"),
                 {5, von, bis});
    // The number is kept now, because the inserts for areas and positions move the last id on.
    const auto nr = static_cast<std::int32_t>(db.letzteId());
    for (int b = 0; b < 5; ++b) {
        db.ausführen(QStringLiteral("INSERT INTO Bereiche (Bereich, AuftragID, gelöscht) VALUES (?, ?, False)"),
                     {QStringLiteral("Bereich %1").arg(b + 1), nr});
        const auto bereich = static_cast<long long>(db.letzteId());
        for (int i = 0; i < 60; ++i) {
            // Per area: 30 rental articles, 10 kits, 5 systems, 5 staff, 5 manual lines, 5 sales.
            const int art = i < 30 ? 1 : i < 40 ? 2 : i < 45 ? 3 : i < 50 ? 5 : i < 55 ? 6 : 22;
            // Each area starts 30 articles further on: with 60 articles, area 0 takes the first
            // 30, area 1 the other 30, and area 2 begins at the front again. Staff, manual lines
            // and sales all use id 1.
            const long long id = art == 1 ? artikel[(b * 30 + i) % artikel.size()] : art == 2 ? kits[(b * 10 + i) % kits.size()]
                               : art == 3 ? systeme[i % systeme.size()] : 1;
            // The discount is stored both as 10 percent and as an amount: i = 20 gives price 30,
            // cost 14 and discount 3. Every seventh position, starting with the first, has tax
            // code 1, which makes 9 of 60; the rest have code 2.
            db.ausführen(QStringLiteral("INSERT INTO Auftragsdetaills (AuftragID, ArtikelID, HerkunftID, Anzahl, Datum, bisDatum, "
                                        "Preis, Kosten, [Rabatt%], Rabatt, Rechnungstext, Artikel, gelöscht, Tage, Pos, zuID, "
                                        "BereichID, Steuer) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 10, ?, ?, ?, False, 2.4, ' ', 0, ?, ?)"),
                         {nr, id, art, 1 + i % 4, von, bis, 10.0 + i, 4.0 + i / 2.0, (10.0 + i) / 10, QStringLiteral("Rechnungstext %1").arg(i),
                          QStringLiteral("Position %1-%2").arg(b).arg(i), bereich, i % 7 == 0 ? 1 : 2});
            // Taken before the dispatch row is inserted, which refers to it. Kinds 1 to 3 get such
            // a row, 45 per area and 225 in all. A system is booked through a rental article under
            // origin 1, not under its own id.
            const auto detaill = static_cast<long long>(db.letzteId());
            if (art <= 3)
                db.ausführen(QStringLiteral("INSERT INTO Ladeliste (DetaillID, AuftragID, ArtikelID, HerkunftID, Anzahl, vonDatum, "
                                            "bisDatum, zuID, abgesagt, Ausgegeben) VALUES (?, ?, ?, ?, ?, ?, ?, 0, False, False)"),
                             {detaill, nr, art == 3 ? artikel[i % artikel.size()] : id, art == 3 ? 1 : art, 1 + i % 4, von, bis});
        }
    }
    t.bestätigen();
    return nr;
}

} // namespace

int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        // Both rates are set before any window computes totals with them.
        z.Mehrwertsteuersatz = 19;
        z.ErmäßigterSteuersatz = 7;
        const std::int32_t nr = auftragAnlegen(z.Datenbank);
        orders::registrieren();
        orders::Auftragserfassung* auftrag = orders::auftragsfenster();
        // Must come before the loop: the calculation window is fetched by name alone.
        auftrag->auftragÖffnen(nr);
        std::vector<double> ms;
        int zeilen = 0;
        QString netto;
        for (int i = 0; i < 21; ++i) {
            // Fetched before the timer starts, so this call is not part of the time.
            auto* k = static_cast<orders::Kalkulation*>(platform::controls::fenster(QStringLiteral("Kalkulation")));
            QElapsedTimer uhr;
            uhr.start();
            k->show();
            QApplication::setActiveWindow(k);
            // Works off the posted events while the timer still runs, so work set off by showing
            // and activating the window counts.
            QApplication::processEvents();
            ms.push_back(uhr.nsecsElapsed() / 1e6);
            // Grid and label are read before the window is unloaded; the pointer is not used after
            // that.
            zeilen = k->Grid1->zeilen();
            netto = k->Label30->text();
            k->entladen();
            // Clears what unloading left in the queue, so that it does not fall into the next
            // run's time.
            QApplication::processEvents();
        }
        erreicht = bench::ergebnisAusgeben("Kalkulation öffnen (Aktivierung bis Gitter und Summen)", bench::median(ms), 100,
                                           QStringLiteral("Auftrag %1, %2 Zeilen, netto %3").arg(nr).arg(zeilen).arg(netto));
        // 312 rows: the 300 positions, two for each of the five areas and two for the grid itself.
        gut = zeilen == 2 + 300 + 5 * 2;
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
