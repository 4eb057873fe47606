// The loading list of the order with 100 positions of the company database
// (gemeinsam/firmendatenbank.h), over its whole period, into a PDF file,
// printer set-up dialog and all. Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/skript.h"
#include "platform/print/drucker.h"
#include "platform/print/druckerziel.h"
#include "print/standard/ladeliste.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <vector>

// Prints the loading list of one order eleven times through scripted printer dialogs and reports
// the median time. The order's head data is read once into auftrag before the loop, so the clock
// covers nothing but LadelisteDrucken. Each run needs its dialog answers laid in beforehand, and
// all runs write to the same path through the same PDF target. At the end gut tells whether the
// expected files and pages came out, while erreicht tells whether the goal in milliseconds was
// met.
int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        platform::db::Verbindung& db = z.Datenbank;
        const std::int32_t nr = bench::messauftrag(db);
        // nr is captured by value, so the supplier keeps its own copy and does not depend on a
        // variable of this block.
        platform::db::appwerte::setze(QStringLiteral("AktuelleAuftragNr"), [nr] { return platform::db::Wert(nr); });
        auto rs = db.öffneRecordset(QStringLiteral("SELECT Datum, bisDatum, Titel FROM Verleihaufträge WHERE AuftragNr = ?"),
                                    {nr});
        print::Ladelistenauftrag auftrag;
        auftrag.AuftragNr = nr;
        auftrag.von = rs.feld(0).alsDatum();
        // Both the first and the last day count, hence the added 1: from the 3rd to the 5th daysTo
        // gives 2 and Tage becomes "3".
        auftrag.Tage = QString::number(auftrag.von.daysTo(rs.feld(1).alsDatum()) + 1);
        auftrag.VTitel = rs.feld(2).istNull() ? QString() : rs.feld(2).alsText();
        auftrag.Saalname = QStringLiteral("Messehalle");
        auftrag.Suchname = QStringLiteral("Messkunde");
        rs.schließen();
        const int zeilen = db.einzelwert(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE AuftragID = ?"), {nr}).alsInt();

        const QString datei = platz.ordner.filePath(QStringLiteral("Ladeliste.pdf"));
        platform::print::DruckerZiel pdf(platform::print::DruckerZiel::Pdf{datei});
        platform::print::DruckerErsatz ersatz(pdf);
        platform::dialogs::Druckerwahl wahl;
        wahl.pdfDatei = datei;
        std::vector<double> ms;
        for (int i = 0; i < 11; ++i) {
            platz.dialoge.druckerBeantworten(wahl);
            // From the second run on the file is there and the dialog asks first.
            if (QFileInfo(datei).isFile()) platz.dialoge.ersetzenBeantworten(platform::dialogs::Knopf::ja, datei);
            QElapsedTimer uhr;
            uhr.start();
            print::LadelisteDrucken(auftrag);
            ms.push_back(uhr.nsecsElapsed() / 1e6);
        }
        // last() must not be called on an empty list, so a run without output passes an empty name
        // on instead.
        const QStringList dateien = pdf.pdfDateien();
        const int seiten = bench::pdfSeiten(dateien.isEmpty() ? QString() : dateien.last());
        erreicht = bench::ergebnisAusgeben("Ladeliste, Auftrag mit 100 Positionen, als PDF", bench::median(ms), 300,
                                           QStringLiteral("Auftrag %1, %2 Tage, %3 Ladelistenzeilen, %4 Dateien, %5 Seiten")
                                               .arg(nr)
                                               .arg(auftrag.Tage)
                                               .arg(zeilen)
                                               .arg(dateien.size())
                                               .arg(seiten));
        // The path is the same in every run, yet the list has to hold one entry per run, 11 in
        // all. The page count comes from the last entry alone.
        gut = dateien.size() == 11 && seiten > 0;
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
