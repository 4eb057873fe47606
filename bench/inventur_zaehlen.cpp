// The stocktaking window over the company database (gemeinsam/firmendatenbank.h):
// one item of the article with 2,000 items scanned, from its Return in the
// barcode box to both grids refreshed, while the item grid shows that
// article's group. Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "data/artikel.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "stock/bestand/bestandserfassung.h"
#include "stock/inventur/inventur.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <vector>

// Creates a stocktaking through the window's own handlers, narrows the item grid to one article's
// group, and then feeds seven item numbers through the barcode box. Each scan writes to the
// database, so every run takes a different item and none is counted twice. The window does all the
// work inside the key event, and the timer wraps just that event. At the end the count is read
// from the table, which shows that the scans were really stored.
int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        platform::db::Verbindung& db = z.Datenbank;
        stock::registrieren();
        auto* w = static_cast<stock::Inventur*>(platform::controls::fenster(QStringLiteral("Inventur")));
        w->show();
        QApplication::processEvents();
        w->InventurNeu_Click();
        w->Text1_0->setText(QStringLiteral("Messinventur"));
        w->Command1_Click();
        w->Combo1->setCurrentIndex(0);
        w->Combo1_Click();
        const std::int32_t artikel = bench::messartikel();
        const std::int32_t gruppe = data::GetArtikelgruppenID(artikel);
        // The group's id is parsed out of the entry text. If no entry matches, the selection stays
        // as it was, and the row check at the end has to show it.
        for (int i = 0; i < w->Combo2->count(); ++i)
            if (platform::controls::idAus(w->Combo2->itemText(i)) == gruppe) w->Combo2->setCurrentIndex(i);
        w->Combo2_Click();
        // Two of the grid's rows are not items. The count is taken before the first scan.
        const int zeilenGruppe = w->Sollbestand->zeilen() - 2;
        // Items of the article that a scan counts: live, in no kit, not out.
        std::vector<std::int32_t> teile;
        // The fixed order makes TOP 7 pick the same items on an unchanged database.
        for (auto rs = db.öffneRecordset(QStringLiteral("SELECT TOP 7 InventarNr FROM Einzelteile WHERE ArtikelbezeichnungID = ? "
                                                        "AND gelöscht = False AND KombiID = 0 AND InventarNr NOT IN "
                                                        "(SELECT InventarNr FROM Kommissionen WHERE Anzahl = 1 AND Anzahlzurück = 0) "
                                                        "ORDER BY InventarNr"),
                                         {artikel});
             !rs.eof(); rs.nächsterDatensatz())
            teile.push_back(static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()));
        std::vector<double> ms;
        for (const std::int32_t nr : teile) {
            w->Text2->setText(QString::number(nr));
            // Built before the timer starts. sendEvent does not take ownership, so the event may
            // live on the stack.
            QKeyEvent drücken(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QElapsedTimer uhr;
            uhr.start();
            // sendEvent returns after the handler has run; repaints that are merely posted stay
            // outside the time.
            QApplication::sendEvent(w->Text2, &drücken);
            ms.push_back(uhr.nsecsElapsed() / 1e6);
        }
        const auto gezählt =
            db.einzelwert(QStringLiteral("SELECT Count(*) FROM Inventur WHERE ArtikelbezeichnungID = ? AND gezählt > 0"), {artikel})
                .alsGanzzahl();
        erreicht = bench::ergebnisAusgeben("Inventur: ein Gerät gescannt", bench::median(ms), 100,
                                           QStringLiteral("%1 Zeilen der Gerätetabelle, %2 gezählt").arg(zeilenGruppe).arg(gezählt));
        // With fewer than seven scans the median would rest on less data, so both the list and the
        // stored count must be seven.
        gut = teile.size() == 7 && gezählt == 7 && zeilenGruppe > 2000;
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
