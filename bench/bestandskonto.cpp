// The stock account of a sale article with 1,000 ledger rows this year (added
// to the copy of the company database's yearly file): from the menu entry to
// the filled grid. Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "purchasing/einkauf.h"
#include "purchasing/materialdaten/materialdaten.h"
#include "schema/fibu.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QGroupBox>

#include <vector>

// Runs the body through bench::programm and reports by two flags: gut says that the results were
// right, erreicht that the median met its goal. The ledger rows are written and the yearly file is
// closed again before the window is fetched.
int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        // The sort order makes TOP 1 pick the same article on each run over the same data. Without
        // an article the body ends with gut false.
        auto rs = z.Datenbank.öffneRecordset(QStringLiteral(
            "SELECT TOP 1 ArtikelID, ArtikelgruppenID FROM Artikel WHERE gelöscht = False ORDER BY ArtikelID"));
        gut = !rs.eof();
        if (!gut) return;
        const int artikel = rs.feld(0).alsInt();
        const int gruppe = rs.feld(1).alsInt();
        rs.schließen();

        // 1,000 rows of 50 batches: receipts and goods out, with suppliers and projects.
        const int jahr = QDate::currentDate().year();
        schema::FibuDatenbankÖffnen(QString::number(jahr));
        {
            auto& fibu = z.FibuDatenbank;
            platform::db::Transaktion t(fibu);
            // New batches are numbered after the article's highest one, so they don't mix with its
            // own. With basis 12, rows 0 to 19 get batch 13 and row 999 gets 12 + 1 + 49 = 62.
            const int basis = fibu.einzelwert(QStringLiteral("SELECT Max(ChargenID) FROM ArtikelKonten WHERE ArtikelID = ?"), {artikel})
                                  .alsInt();
            for (int i = 0; i < 1000; ++i) {
                // One receipt of 40 opens each batch and the other 19 rows take out 2 each, 38
                // together, so every batch keeps a remainder of 2.
                const bool zugang = i % 20 == 0;
                // Only receipts name a supplier; rows 3, 10, 17 and so on name a project. The day
                // offset wraps at 300, which keeps all dates between January 1 and late October of
                // the opened year.
                fibu.ausführen(QStringLiteral("INSERT INTO ArtikelKonten (ChargenID, ArtikelID, Eingang, Preis, Länge, Buchungstext, "
                                              "LieferantID, ProjektID, Datum) VALUES (?, ?, ?, 1.25, 6, ?, ?, ?, ?)"),
                               {basis + 1 + i / 20, artikel, zugang ? 40.0 : -2.0,
                                zugang ? QStringLiteral("Lieferung") : QStringLiteral("Auftrag"),
                                zugang ? platform::db::Wert(2) : platform::db::Wert(),
                                i % 7 == 3 ? platform::db::Wert(5) : platform::db::Wert(),
                                QDateTime(QDate(jahr, 1, 1).addDays(i % 300), QTime(8, 0))});
            }
            t.bestätigen();
        }
        // The block above has ended, so the transaction object is gone before its connection
        // closes.
        z.FibuDatenbank.schließen();

        purchasing::registrieren();
        auto* f = dynamic_cast<purchasing::Materialdaten*>(platform::controls::fenster(QStringLiteral("Materialdaten")));
        gut = f != nullptr;
        if (!f) return;
        for (int i = 0; i < f->Combo6->count(); ++i)
            if (platform::controls::idAus(f->Combo6->itemText(i)) == gruppe) f->Combo6->setCurrentIndex(i);
        for (int i = 0; i < f->Combo7->count(); ++i)
            if (platform::controls::idAus(f->Combo7->itemText(i)) == artikel) f->Combo7->setCurrentIndex(i);
        // The window must have taken over the article, or the loop below doesn't run.
        gut = f->ArtID->text() == QString::number(artikel);
        std::vector<double> ms;
        int zeilen = 0;
        for (int runde = 0; runde < 15 && gut; ++runde) {
            QElapsedTimer uhr;
            uhr.start();
            // The grid is checked right after this call without running events, so the whole fill
            // has to happen inside it.
            f->ArtikelBestand->trigger();
            ms.push_back(uhr.nsecsElapsed() / 1e6);
            // Two grid rows are not entries: 1,002 rows mean 1,000. The test is "at least",
            // because the article may have older rows.
            zeilen = f->Kontotabelle->zeilen() - 2;
            gut = gut && !f->Frame13->isHidden() && zeilen >= 1000;
            f->Command28_Click();
        }
        erreicht = bench::ergebnisAusgeben("Bestandskonto eines Artikels (Menü bis zur gefüllten Tabelle)", bench::median(ms), 100,
                                           QStringLiteral("%1 Buchungen des Artikels %2").arg(zeilen).arg(artikel));
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
