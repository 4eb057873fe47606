// Staging a whole container on the company database
// (gemeinsam/firmendatenbank.h): this program adds containers of the type
// "Messkiste", each holding 50 numbered items and 50 counted articles (100
// content lines), and a storage place that holds everything in them; in the
// staging window for the order with 100 positions one container is chosen and
// "Bereitstellen" pressed: the check pass, the 101 bookings in one
// transaction and the refilled lists. Every run stages another container.
// Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "data/barcode.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "warehouse/bereitstellen/bereitstellen.h"
#include "warehouse/ausgang/warenausgang.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

namespace {

// Each run uses up one container, so this is also the number of containers to build.
constexpr int kLäufe = 11;
constexpr int kGeräte = 50;
// Tied to the TOP 50 in the query for the counted articles. Changing only one of the two makes the
// size check fail or leaves articles out.
constexpr int kMengen = 50;

// Chooses the entry with this hidden id.
bool wählen(QListWidget* liste, long id)
{
    // The current row changes only on a match. Without one the old selection stays and the result
    // is false, so callers must test it before they rely on the list.
    for (int i = 0; i < liste->count(); ++i)
        if (platform::controls::idAus(liste->item(i)->text()) == id) {
            liste->setCurrentRow(i);
            return true;
        }
    return false;
}

} // namespace

// Gathers free items and counted articles, builds a hall that stocks them all and one container
// per run, then stages the containers one after the other in the same window. Each booking is
// checked by the growth of the order's staged rows.
int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        platform::db::Verbindung& db = z.Datenbank;
        const std::int32_t nr = bench::messauftrag(db);
        // The order is set before the staging window is fetched, and the same number is used below
        // to count its staged rows.
        platz.auftragSetzen(nr);
        z.AktuellerBenutzer = 1;

        // Items outside kits and containers whose barcode names them alone,
        // at most five of one article: one own item and 50 contents per run.
        std::vector<std::pair<std::int32_t, std::int32_t>> geräte;  // item, article
        // Items taken so far per article; an article seen for the first time starts at 0.
        std::map<std::int32_t, int> jeArtikel;
        auto rs = db.öffneRecordset(
            QStringLiteral("SELECT InventarNr, ArtikelbezeichnungID, Zusatzcode FROM Einzelteile WHERE gelöscht = false AND Nz(KombiID, 0) = 0 "
                           "AND InventarNr NOT IN (SELECT InventarNr FROM Container) "
                           "AND InventarNr NOT IN (SELECT InventarNr FROM Containerinhalt WHERE gelöscht = false) ORDER BY InventarNr"));
        // Every container needs its own item and 50 for its contents: 11 * 51 = 561. At five per
        // article, at least 113 different articles must supply them.
        const std::size_t nötig = static_cast<std::size_t>(kLäufe * (kGeräte + 1));
        // Stops as soon as enough are found. If the records run out first, the shorter list is
        // caught by genug below.
        for (; !rs.eof() && geräte.size() < nötig; rs.nächsterDatensatz()) {
            const auto g = static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
            const auto a = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
            // An item is passed over when its article already has five, or when its code leads to
            // another item or none.
            if (jeArtikel[a] >= 5 || data::GetInventarNrausBarcode(rs.feld(2).alsText()) != g) continue;
            ++jeArtikel[a];
            geräte.emplace_back(g, a);
        }
        rs.schließen();
        std::vector<std::int32_t> mengen;  // counted rental articles
        auto ma = db.öffneRecordset(QStringLiteral("SELECT TOP 50 ArtikelBezeichnungID FROM ArtikelBezeichnungen WHERE Barcodeerf = false "
                                                   "AND gelöscht = false ORDER BY ArtikelBezeichnungID"));
        for (; !ma.eof(); ma.nächsterDatensatz()) mengen.push_back(static_cast<std::int32_t>(ma.feld(0).alsGanzzahl()));
        ma.schließen();

        db.ausführen(QStringLiteral("INSERT INTO Lagerorte (Bezeichnung, NiederlassungID, Barcode, gelöscht, gesperrt) VALUES ('Messhalle', ?, ' ', false, '0')"),
                     {z.StandortID});
        const auto halle = static_cast<std::int32_t>(db.letzteId());
        // The set merges both groups, so an article with several items, or one that is also
        // counted, gets just one row in the hall.
        std::set<std::int32_t> artikel(mengen.begin(), mengen.end());
        for (const auto& g : geräte) artikel.insert(g.second);
        // A content of 1,000 is ample: a counted article needs 2 per container, 22 over all runs,
        // and an article's items add at most five.
        for (std::int32_t a : artikel)
            db.ausführen(QStringLiteral("INSERT INTO ArtkelLager (LagerID, ArtikelID, Kapazität, HerkunftID, Inhalt, gelöscht, GeäandertPerson) "
                                        "VALUES (?, ?, 0, 1, 1000, false, 0)"),
                         {halle, a});
        db.ausführen(QStringLiteral("INSERT INTO Containertypen (Name, gelöscht, gesperrt) VALUES ('Messkiste', false, '0')"));
        std::vector<std::int32_t> kisten;
        // Guards the indexing below. If anything is short, no container is built and no run
        // starts.
        const bool genug = geräte.size() == nötig && mengen.size() == static_cast<std::size_t>(kMengen);
        for (int lauf = 0; lauf < kLäufe && genug; ++lauf) {
            // The items are used in blocks of 51, the first being the container itself. Run 0
            // takes 0 with contents 1 to 50, run 1 takes 51 with 52 to 101, and the last run ends
            // at 560.
            const auto& eigen = geräte[static_cast<std::size_t>(lauf * (kGeräte + 1))];
            db.ausführen(QStringLiteral("INSERT INTO Container (InventarNr, ArtikelID, HerkunftID, Name, AuftragID, gelöscht, gesperrt, lfdNr, LieferantID) "
                                        "VALUES (?, ?, 1, 'Messkiste', 0, false, '0', ?, 0)"),
                         {eigen.first, eigen.second, lauf + 1});
            const auto kiste = static_cast<std::int32_t>(db.letzteId());
            kisten.push_back(kiste);
            for (int i = 1; i <= kGeräte; ++i) {
                const auto& g = geräte[static_cast<std::size_t>(lauf * (kGeräte + 1) + i)];
                // A numbered item is entered with its inventory number and quantity 1.
                db.ausführen(QStringLiteral("INSERT INTO Containerinhalt (ContainerID, ArtikelID, HerkunftID, InventarNr, gelöscht, gesperrt, Anzahl, "
                                            "Personal, LieferantID) VALUES (?, ?, 1, ?, false, '0', 1, 0, 0)"),
                             {kiste, g.second, g.first});
            }
            // Counted articles have inventory number 0 and quantity 2. The same 50 go into every
            // container.
            for (std::int32_t a : mengen)
                db.ausführen(QStringLiteral("INSERT INTO Containerinhalt (ContainerID, ArtikelID, HerkunftID, InventarNr, gelöscht, gesperrt, Anzahl, "
                                            "Personal, LieferantID) VALUES (?, ?, 1, 0, false, '0', 2, 0, 0)"),
                             {kiste, a});
        }

        warehouse::registrieren();
        auto* w = static_cast<warehouse::Bereitstellen*>(platform::controls::fenster(QStringLiteral("Bereitstellen")));
        w->show();
        QApplication::processEvents();
        // Set directly to the new hall, the one place known to stock every article used here.
        w->Lagerort = halle;

        std::vector<double> ms;
        long gebucht = 0;
        // Starts from genug, so that missing test data already counts as a failure.
        bool alleGebucht = genug;
        for (std::size_t lauf = 0; lauf < kisten.size() && alleGebucht; ++lauf) {
            // The type is chosen again in each run, since the booking before refills the lists.
            const long typ = db.einzelwert(QStringLiteral("SELECT ContainerTypID FROM Containertypen WHERE Name = 'Messkiste'")).alsGanzzahl();
            alleGebucht = wählen(w->List1, typ);
            // The handler is called by hand after the row is set. The container is searched in
            // List2 only after this call, so that the list belongs to the chosen type.
            w->List1_Click();
            alleGebucht = alleGebucht && wählen(w->List2, kisten[lauf]);
            w->List2_Click();
            // Counted before each run, because the order may have staged rows already and those of
            // earlier runs add up.
            const auto vorher = db.einzelwert(QStringLiteral("SELECT Count(*) FROM Bereitgestelltes WHERE AuftragNr = ? AND gelöscht = false"), {nr})
                                    .alsGanzzahl();
            // Finishes what the selection has queued, so that it isn't charged to the booking.
            QApplication::processEvents();
            QElapsedTimer uhr;
            uhr.start();
            w->Command29_Click();
            ms.push_back(uhr.nsecsElapsed() / 1e6);
            const long neu = static_cast<long>(
                db.einzelwert(QStringLiteral("SELECT Count(*) FROM Bereitgestelltes WHERE AuftragNr = ? AND gelöscht = false"), {nr}).alsGanzzahl() -
                vorher);
            gebucht += neu;
            // The container, its 50 items and its 50 counted articles make 101 new rows; one row
            // too few or too many ends the loop.
            alleGebucht = alleGebucht && neu == 1 + kGeräte + kMengen;
        }
        erreicht = bench::ergebnisAusgeben("Bereitstellen, Container mit 100 Inhaltszeilen (Prüfung, 101 Buchungen, Listen neu)", bench::median(ms),
                                           300,
                                           QStringLiteral("Auftrag %1, %2 Läufe, %3 Einträge gebucht").arg(nr).arg(ms.size()).arg(gebucht));
        // The number of times is tested too, because a loop that ended early has fewer than 11.
        gut = alleGebucht && ms.size() == static_cast<std::size_t>(kLäufe);
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
