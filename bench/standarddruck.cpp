// The standard invoice on the company database (gemeinsam/firmendatenbank.h):
// an order of 500 positions, which this program adds to it (rental articles,
// staff, price-list lines and sale, every tax code), printed in its fixed
// layout (about 20 pages) into a PDF file, printer dialog and all. Prints
// the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/skript.h"
#include "platform/print/drucker.h"
#include "platform/print/druckerziel.h"
#include "print/standard/standarddokumente.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using platform::db::Verbindung;

// Writes one order with 500 mixed positions and returns its number, which main hands to the
// standard document together with the address and title. main then prints the same order five
// times into the same PDF path, with the dialog answers scripted before each run. Only the print
// call is timed; page count and file size are read from the last file afterwards.
std::int32_t auftragAnlegen(Verbindung& db)
{
    const QDateTime von(bench::stichtag().addDays(20), QTime(8, 0));
    const QDateTime bis(bench::stichtag().addDays(23), QTime(18, 0));
    std::vector<long long> artikel;
    for (auto rs = db.öffneRecordset(QStringLiteral("SELECT TOP 100 ArtikelBezeichnungID FROM ArtikelBezeichnungen "
                                                    "ORDER BY ArtikelBezeichnungID"));
         !rs.eof(); rs.nächsterDatensatz())
        artikel.push_back(rs.feld(0).alsGanzzahl());
    // Position i takes entry i % 8, so half of each full round is of kind 1. The 500 positions
    // make 62 rounds and four more, which gives 251 positions of kind 1.
    const int arten[] = {1, 1, 1, 5, 0, 6, 22, 1};
    platform::db::Transaktion t(db);
    db.ausführen(QStringLiteral("INSERT INTO Verleihaufträge (AdressenID, SaalNr, Datum, bisDatum, Titel, gesperrt) "
                                "VALUES (?, 1, ?, ?, 'Messung Standardrechnung', '0')"),
                 {5, von, bis});
    // Taken before the positions are inserted, since letzteId() would then no longer refer to the
    // order.
    const auto nr = static_cast<std::int32_t>(db.letzteId());
    for (int i = 0; i < 500; ++i) {
        const int art = arten[i % 8];
        // Only kind 1 points at the article ids read above; the other kinds, and kind 1 when that
        // list is empty, use id 1. With 100 ids, i = 105 is of kind 1 and takes artikel[5].
        const long long id = art == 1 && !artikel.empty() ? artikel[i % artikel.size()] : 1;
        // The discount amount has to agree with the fixed 10 percent: i = 10 gives quantity 3,
        // price 20.0, discount 2.0 and tax code 1. Since 3 and 8 share no factor, every kind meets
        // every tax code within 24 positions.
        db.ausführen(QStringLiteral("INSERT INTO Auftragsdetaills (AuftragID, ArtikelID, HerkunftID, Anzahl, Datum, "
                                    "bisDatum, Preis, Kosten, [Rabatt%], Rabatt, Rechnungstext, Artikel, gelöscht, "
                                    "Tage, Pos, zuID, Steuer) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 10, ?, ?, ?, False, 2.5, "
                                    "' ', 0, ?)"),
                     {nr, id, art, 1 + i % 4, von, bis, 10.0 + i, (10.0 + i) / 10,
                      QStringLiteral("Rechnungstext der Position %1").arg(i), QStringLiteral("Position %1").arg(i),
                      i % 3});
    }
    t.bestätigen();
    return nr;
}

} // namespace

int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        QTemporaryDir& ordner = platz.ordner;
        platform::dialogs::Skript& dialoge = platz.dialoge;
        auto& z = platz.firmendatenbankÖffnen();
        z.Mehrwertsteuersatz = 19;
        z.ErmäßigterSteuersatz = 7;
        z.Währungszeichen = QStringLiteral("€");
        print::Standardauftrag auftrag;
        auftrag.AuftragNr = auftragAnlegen(z.Datenbank);
        // Address and title repeat what auftragAnlegen wrote into the order row, so a change there
        // has to be made here too.
        auftrag.AdressenID = 5;
        auftrag.VTitel = QStringLiteral("Messung Standardrechnung");

        const QString datei = ordner.filePath(QStringLiteral("Rechnung.pdf"));
        platform::print::DruckerZiel pdf(platform::print::DruckerZiel::Pdf{datei});
        // Declared after pdf and built on it, so it is destroyed first and pdf outlives it.
        platform::print::DruckerErsatz ersatz(pdf);
        platform::dialogs::Druckerwahl wahl;
        wahl.pdfDatei = datei;
        std::vector<double> ms;
        for (int i = 0; i < 5; ++i) {
            // The answers must be waiting before the print call opens its dialogs; queuing them
            // ahead of the timer also keeps that work out of the result.
            dialoge.druckerBeantworten(wahl);
            // From the second run on the file is there and the dialog asks first.
            if (QFileInfo(datei).isFile()) dialoge.ersetzenBeantworten(platform::dialogs::Knopf::ja, datei);
            QElapsedTimer uhr;
            uhr.start();
            print::StandarddokumentDrucken(print::kStandardRechnung, QStringLiteral("Vielen Dank für Ihren Auftrag."),
                                           auftrag);
            ms.push_back(uhr.nsecsElapsed() / 1e6);
        }
        const QStringList dateien = pdf.pdfDateien();
        // An empty list leads to an empty path here and to 0 kB below, so last() is not called on
        // an empty list.
        const int seiten = bench::pdfSeiten(dateien.isEmpty() ? QString() : dateien.last());
        erreicht = bench::ergebnisAusgeben("Standardrechnung, 500 Positionen, als PDF", bench::median(ms), 1000,
                                           QStringLiteral("Auftrag %1, %2 Dateien, %3 Seiten, %4 kB")
                                               .arg(auftrag.AuftragNr)
                                               .arg(dateien.size())
                                               .arg(seiten)
                                               .arg(dateien.isEmpty() ? 0 : QFileInfo(dateien.last()).size() / 1024));
        // All five runs write to the same path, so this expects one list entry per print, not one
        // per distinct file name.
        gut = dateien.size() == 5;
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
