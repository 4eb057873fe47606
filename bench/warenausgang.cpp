// One scan at goods out: an item of the rental article with 2,000 items
// scanned for the order with 100 positions of the company database
// (gemeinsam/firmendatenbank.h), from Return in the scan box to the committed
// rows and the refreshed grids. Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/db/datenbank.h"
#include "warehouse/ausgang/warenausgang.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        platform::db::Verbindung& db = z.Datenbank;
        const std::int32_t nr = bench::messauftrag(db);
        const std::int32_t artikel = bench::messartikel();
        auto& auftrag = platz.auftragSetzen(nr);
        z.AktuellerBenutzer = 1;
        // The order needs 20 of the article; no maintenance check.
        db.ausführen(QStringLiteral("INSERT INTO Ladeliste (DetaillID, AuftragID, ArtikelID, HerkunftID, Anzahl, vonDatum, bisDatum, "
                                    "gesperrt, zuID, abgesagt, Ausgegeben) VALUES (0, ?, ?, 1, 20, ?, ?, '0', 0, false, false)"),
                     {nr, artikel, auftrag.von, auftrag.bis});
        db.ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE EinstellID = 2"));
        // Items in the house: on no order and in no container.
        QStringList codes;
        auto teile = db.öffneRecordset(
            QStringLiteral("SELECT TOP 11 Zusatzcode FROM Einzelteile WHERE ArtikelbezeichnungID = ? AND gelöscht = false "
                           "AND Einsetzbar = true AND InventarNr NOT IN (SELECT InventarNr FROM Kommissionen) "
                           "AND InventarNr NOT IN (SELECT InventarNr FROM Containerinhalt) ORDER BY InventarNr"),
            {artikel});
        for (; !teile.eof(); teile.nächsterDatensatz()) codes << teile.feld(0).alsText().trimmed();
        teile.schließen();

        warehouse::registrieren();
        auto* w = static_cast<warehouse::Warenausgang*>(platform::controls::fenster(QStringLiteral("Warenausgang")));
        w->show();
        QApplication::processEvents();
        w->Grid1Aktuell();
        const auto vorher = db.einzelwert(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ?"), {nr}).alsGanzzahl();
        std::vector<double> ms;
        for (const QString& code : codes) {
            w->Text1->setText(code);
            QKeyEvent taste(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QElapsedTimer uhr;
            uhr.start();
            QApplication::sendEvent(w->Text1, &taste);
            ms.push_back(uhr.nsecsElapsed() / 1e6);
        }
        const auto gebucht =
            db.einzelwert(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ?"), {nr}).alsGanzzahl() - vorher;
        erreicht = bench::ergebnisAusgeben("Warenausgang, ein Scan gebucht", bench::median(ms), 50,
                                           QStringLiteral("Auftrag %1, Artikel %2, %3 Scans gebucht").arg(nr).arg(artikel).arg(gebucht));
        gut = codes.size() == 11 && gebucht == 11;
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
