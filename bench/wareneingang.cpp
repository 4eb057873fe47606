// One return at goods in: an item of an article returned by barcode, out on
// the order of the company database (gemeinsam/firmendatenbank.h) that has
// the most such items out on the reference day, from Return in the barcode
// box to the committed rows and the rebuilt tables. Prints the median with
// its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/db/datenbank.h"
#include "warehouse/ausgang/warenausgang.h"
#include "warehouse/eingang/wareneingang.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <vector>

// Measures single barcode returns by sending Return to the scan box of the goods-in window, one
// item per measurement. The order and up to eleven of its items are picked by query, the order is
// made the current one, and only then is the window created and its grid filled. Each code is
// scanned once, since a scan changes the stored rows. The returned quantity summed before and
// after the scans shows whether each was really booked.
int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        platform::db::Verbindung& db = z.Datenbank;
        // The day as a number, so that it can be compared and shifted by whole days in the query
        // parameters.
        const double stichtag = platform::db::tageszahl(bench::stichtag());
        // Items out on orders running on the reference day, of articles returned by barcode.
        const QString draußen = QStringLiteral(
            "FROM (Kommissionen AS K INNER JOIN Verleihaufträge AS V ON V.AuftragNr = K.AuftragID) "
            "INNER JOIN ArtikelBezeichnungen AS A ON A.ArtikelBezeichnungID = K.ArtikelID "
            "WHERE K.InventarNr > 0 AND K.geladen = 0 AND K.HerkunftID = 1 AND A.Barcodeerf = true AND V.Datum <= ? AND V.bisDatum >= ?");
        // Grouping and sorting by count puts the order with the most matching items first. The
        // parameters follow the question marks: the start may lie up to one day after the
        // reference day, the end not before it. With 46000 as the day, a start of 46000.4 passes
        // and so does 46001, but an end of 45999 does not.
        const auto nr = static_cast<std::int32_t>(
            db.einzelwert(QStringLiteral("SELECT TOP 1 K.AuftragID ") + draußen + QStringLiteral(" GROUP BY K.AuftragID ORDER BY Count(*) DESC"),
                          {stichtag + 1, stichtag})
                .alsGanzzahl());
        QStringList codes;
        // Stricter than the choice of the order, as KombiID must be 0 too; fewer than eleven codes
        // may come back, which the final check notices.
        auto teile = db.öffneRecordset(
            QStringLiteral("SELECT TOP 11 E.Zusatzcode FROM Kommissionen AS K INNER JOIN Einzelteile AS E ON E.InventarNr = K.InventarNr "
                           "WHERE K.AuftragID = ? AND K.geladen = 0 AND K.HerkunftID = 1 AND E.KombiID = 0 AND K.ArtikelID IN "
                           "(SELECT ArtikelBezeichnungID FROM ArtikelBezeichnungen WHERE Barcodeerf = true) ORDER BY K.InventarNr"),
            {nr});
        for (; !teile.eof(); teile.nächsterDatensatz()) codes << teile.feld(0).alsText().trimmed();
        teile.schließen();

        platz.auftragSetzen(nr);
        z.AktuellerBenutzer = 1;

        warehouse::registrieren();
        auto* w = static_cast<warehouse::Wareneingang*>(platform::controls::fenster(QStringLiteral("Wareneingang")));
        w->show();
        QApplication::processEvents();
        w->Grid1Aktuell();
        // Taken before the first scan, because the order may already have returns: 40 before and
        // 51 after make 11 booked.
        const auto zurückVorher = db.einzelwert(QStringLiteral("SELECT Sum(Anzahlzurück) FROM Kommissionen WHERE AuftragID = ?"), {nr})
                                      .alsGanzzahl();
        std::vector<double> ms;
        for (const QString& code : codes) {
            w->Text1->setText(code);
            QKeyEvent taste(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QElapsedTimer uhr;
            // The clock starts once the text is set and the key event built, so neither is
            // measured.
            uhr.start();
            // sendEvent returns only after the window has handled the key, so the booking is over
            // when the time is read.
            QApplication::sendEvent(w->Text1, &taste);
            ms.push_back(uhr.nsecsElapsed() / 1e6);
        }
        const auto gebucht =
            db.einzelwert(QStringLiteral("SELECT Sum(Anzahlzurück) FROM Kommissionen WHERE AuftragID = ?"), {nr}).alsGanzzahl() - zurückVorher;
        erreicht = bench::ergebnisAusgeben("Wareneingang, ein Gerät per Barcode zurück", bench::median(ms), 50,
                                           QStringLiteral("Auftrag %1, %2 Scans gebucht").arg(nr).arg(gebucht));
        // A quick scan that books nothing must not pass: eleven codes have to be found and the
        // returned quantity has to grow by eleven.
        gut = codes.size() == 11 && gebucht == 11;
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
