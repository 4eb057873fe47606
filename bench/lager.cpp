// The storage-place window's contents table over the company database
// (gemeinsam/firmendatenbank.h), with places and contents rows added to the
// copy until about 10,000 live rows lie at the places: from the refill to the
// filled grid, every place and article shown. Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "stock/bestand/bestandserfassung.h"
#include "stock/lagerorte/lager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QList>

#include <vector>

// Fills the copied database up to 10,000 live contents rows and times seven refills of the
// storage-place grid. The rows are written in one transaction, confirmed before the window is
// fetched and shown. The timed step is a direct call of Grid1Aktuell, so no event loop runs
// between start and stop. The row count of the last refill decides gut, the median decides
// erreicht.
int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        platform::db::Verbindung& db = z.Datenbank;
        constexpr int kZeilen = 10000;
        constexpr int kOrte = 250;
        {
            // The block ends the life of t before the window is opened, so the window reads
            // confirmed rows with no transaction object left around.
            platform::db::Transaktion t(db);
            QList<qint64> orte;
            for (int i = 0; i < kOrte; ++i) {
                db.ausführen(QStringLiteral("INSERT INTO Lagerorte (Bezeichnung, NiederlassungID, Barcode, gelöscht, gesperrt) "
                                            "VALUES (?, 2, ' ', False, '0')"),
                             {QStringLiteral("Regal %1").arg(i + 1)});
                orte << db.letzteId();
            }
            QList<qint64> artikel;
            for (auto rs = db.öffneRecordset(QStringLiteral("SELECT ArtikelBezeichnungID FROM ArtikelBezeichnungen "
                                                            "WHERE gelöscht = False ORDER BY ArtikelBezeichnungID"));
                 !rs.eof(); rs.nächsterDatensatz())
                artikel << rs.feld(0).alsGanzzahl();
            // Rows already there are counted first, so just the gap is filled: 9,400 live rows
            // lead to 600 inserts, 10,000 or more to none.
            const qint64 vorhanden =
                db.einzelwert(QStringLiteral("SELECT Count(*) FROM ArtkelLager WHERE gelöscht = False")).alsGanzzahl();
            // The place changes with each row and the article index shifts by one more after each
            // round of 250 places. With 500 articles, rows 0 and 500 both go to the first place,
            // but get articles 0 and 2 instead of the same one twice. An empty article list ends
            // the loop before the modulo could divide by zero. Inhalt runs from 0 to 6 and stays
            // below the capacity of 20.
            for (qint64 i = vorhanden; i < kZeilen && !artikel.isEmpty(); ++i)
                db.ausführen(QStringLiteral("INSERT INTO ArtkelLager (LagerID, ArtikelID, HerkunftID, Kapazität, Inhalt, "
                                            "gelöscht, GeäandertPerson) VALUES (?, ?, 1, 20, ?, False, 0)"),
                             {orte[i % kOrte], artikel[(i / kOrte + i) % artikel.size()], static_cast<int>(i % 7)});
            t.bestätigen();
        }
        stock::registrieren();
        auto* w = static_cast<stock::Lager*>(platform::controls::fenster(QStringLiteral("Lager")));
        w->show();
        QApplication::processEvents();
        std::vector<double> ms;
        int zeilen = 0;
        for (int i = 0; i < 7; ++i) {
            QElapsedTimer uhr;
            uhr.start();
            w->Grid1Aktuell();
            ms.push_back(uhr.nsecsElapsed() / 1e6);
            zeilen = w->Grid1->zeilen() - 2;
        }
        erreicht = bench::ergebnisAusgeben("Lagerverwaltung, alle Lagerorte und Artikel", bench::median(ms), 500,
                                           QStringLiteral("%1 Zeilen").arg(zeilen));
        // The comparison is not for equality, because the database may have held more than kZeilen
        // live rows before any were added.
        gut = zeilen >= kZeilen;
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
