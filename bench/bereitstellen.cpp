// Staging by scan on the company database (gemeinsam/firmendatenbank.h): in
// the staging window for the order with 100 positions, whose rental articles
// this program gives storage places (two places of the branch, every article
// at one of them), one item barcode scanned and Enter pressed: the check, the
// booking in its transaction and the refilled demand and staged grids. Every
// run stages another item. Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "data/barcode.h"
#include "platform/controls/fenster.h"
#include "platform/db/datenbank.h"
#include "warehouse/bereitstellen/bereitstellen.h"
#include "warehouse/ausgang/warenausgang.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kLäufe = 11;

void enter(QWidget* feld)
{
    QKeyEvent drücken(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(feld, &drücken);
}

} // namespace

int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        platform::db::Verbindung& db = z.Datenbank;
        const std::int32_t nr = bench::messauftrag(db);
        platz.auftragSetzen(nr);
        z.AktuellerBenutzer = 1;

        // Two places of the branch; each rental article of the order lies at
        // one of them, 50 pieces.
        std::int32_t orte[2] = {};
        for (int i = 0; i < 2; ++i) {
            db.ausführen(QStringLiteral("INSERT INTO Lagerorte (Bezeichnung, NiederlassungID, Barcode, gelöscht, gesperrt) VALUES (?, ?, ' ', false, '0')"),
                         {QStringLiteral("Messhalle %1").arg(i + 1), z.StandortID});
            orte[i] = static_cast<std::int32_t>(db.letzteId());
        }
        std::vector<std::int32_t> artikel;
        auto ll = db.öffneRecordset(QStringLiteral("SELECT DISTINCT ArtikelID FROM Ladeliste WHERE AuftragID = ? AND HerkunftID = 1"), {nr});
        for (; !ll.eof(); ll.nächsterDatensatz()) artikel.push_back(static_cast<std::int32_t>(ll.feld(0).alsGanzzahl()));
        ll.schließen();
        for (std::int32_t a : artikel)
            db.ausführen(QStringLiteral("INSERT INTO ArtkelLager (LagerID, ArtikelID, Kapazität, HerkunftID, Inhalt, gelöscht, GeäandertPerson) "
                                        "VALUES (?, ?, 0, 1, 50, false, 0)"),
                         {orte[a % 2], a});

        // Items of rental articles with one position in the order, outside
        // kits, whose barcode names them alone.
        std::vector<std::pair<QString, std::int32_t>> geräte;  // barcode, place of its article
        auto rs = db.öffneRecordset(
            QStringLiteral("SELECT E.InventarNr, E.Zusatzcode, E.ArtikelbezeichnungID FROM Einzelteile AS E WHERE E.gelöscht = false "
                           "AND Nz(E.KombiID, 0) = 0 AND E.ArtikelbezeichnungID IN (SELECT ArtikelID FROM Ladeliste WHERE AuftragID = ? "
                           "AND HerkunftID = 1 GROUP BY ArtikelID HAVING Count(*) = 1) ORDER BY E.InventarNr"),
            {nr});
        for (; !rs.eof() && geräte.size() < static_cast<std::size_t>(kLäufe); rs.nächsterDatensatz()) {
            const QString code = rs.feld(1).alsText();
            if (data::GetInventarNrausBarcode(code) != rs.feld(0).alsGanzzahl()) continue;
            geräte.emplace_back(code, orte[rs.feld(2).alsGanzzahl() % 2]);
        }
        rs.schließen();

        warehouse::registrieren();
        auto* w = static_cast<warehouse::Bereitstellen*>(platform::controls::fenster(QStringLiteral("Bereitstellen")));
        w->show();
        QApplication::processEvents();

        std::vector<double> ms;
        long gebucht = 0;
        bool alleGebucht = geräte.size() == static_cast<std::size_t>(kLäufe);
        for (std::size_t lauf = 0; lauf < geräte.size() && alleGebucht; ++lauf) {
            // The place label first, as the staff scan it at the shelf.
            w->Text1->setText(QStringLiteral("L%1").arg(geräte[lauf].second));
            enter(w->Text1);
            const auto vorher = db.einzelwert(QStringLiteral("SELECT Count(*) FROM Bereitgestelltes WHERE AuftragNr = ? AND gelöscht = false"),
                                              {nr})
                                    .alsGanzzahl();
            w->Text1->setText(geräte[lauf].first);
            QApplication::processEvents();
            QElapsedTimer uhr;
            uhr.start();
            enter(w->Text1);
            ms.push_back(uhr.nsecsElapsed() / 1e6);
            const long neu = static_cast<long>(
                db.einzelwert(QStringLiteral("SELECT Count(*) FROM Bereitgestelltes WHERE AuftragNr = ? AND gelöscht = false"), {nr})
                    .alsGanzzahl() -
                vorher);
            gebucht += neu;
            alleGebucht = neu == 1;
        }
        erreicht = bench::ergebnisAusgeben("Bereitstellen, ein Gerät gescannt (Prüfung, Buchung, Bedarf und Bereitgestelltes neu)",
                                           bench::median(ms), 100,
                                           QStringLiteral("Auftrag %1, %2 Läufe, %3 Einträge gebucht").arg(nr).arg(ms.size()).arg(gebucht));
        gut = alleGebucht && ms.size() == static_cast<std::size_t>(kLäufe);
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
