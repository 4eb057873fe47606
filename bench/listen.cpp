// The price list and the stock list of the company database
// (gemeinsam/firmendatenbank.h) printed into PDF files, from "OK" of the
// print choice frame and from the menu entry to the last page written; the
// selection rows are completed first, as the selection window does. Prints
// the medians with their goals.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "platform/controls/fenster.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/skript.h"
#include "platform/print/drucker.h"
#include "platform/print/druckerziel.h"
#include "core/zustand.h"
#include "stock/bestand/bestandserfassung.h"
#include "stock/preise/preise.h"
#include "stock/preise/intern.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication anwendung(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vorbix"));
    QApplication::setApplicationName(QStringLiteral("Vorbix"));
    bench::Messplatz platz;
    QTemporaryDir& ordner = platz.ordner;
    platform::dialogs::Skript& skript = platz.dialoge;
    long zeilen = 0;
    try {
        auto& z = platz.firmendatenbankÖffnen();
        z.AktuellerBenutzer = 5;
        stock::PreislistenzeilenErgänzen();
        zeilen = static_cast<long>(
            z.Datenbank.einzelwert(QStringLiteral("SELECT Count(*) FROM Preislistendruck WHERE drucken = True")).alsGanzzahl());
    } catch (const platform::db::DbFehler& f) {
        std::fprintf(stderr, "%s\n", qPrintable(f.text()));
        return 1;
    }
    stock::registrieren();
    stock::Bestandserfassung* f = stock::bestandsfenster();
    f->show();
    QApplication::processEvents();

    const QString datei = ordner.filePath(QStringLiteral("Liste.pdf"));
    platform::print::DruckerZiel pdf(platform::print::DruckerZiel::Pdf{datei});
    platform::print::DruckerErsatz ersatz(pdf);
    const platform::dialogs::Druckerwahl wahl{QString(), 1, datei, QStringLiteral("A4"), false};

    // From the second run on the file is there, and the printer dialog asks
    // before it is replaced.
    auto druckerwahl = [&] {
        skript.druckerBeantworten(wahl);
        if (QFileInfo(datei).isFile()) skript.ersetzenBeantworten(platform::dialogs::Knopf::ja, datei);
    };
    const double mPreis = bench::messen(5, [&](int) {
        f->PreislisteDrucken_Click();
        druckerwahl();
        f->Command15_Click();
    });
    const qsizetype preisDateien = pdf.pdfDateien().size();
    const double mBestand = bench::messen(5, [&](int) {
        druckerwahl();
        f->DateiDruckeBestandsliste_Click();
    });
    const QStringList dateien = pdf.pdfDateien();
    platform::controls::alleFensterVerwerfen();
    core::zustandZurücksetzen();
    platform::dialogs::setzeUmsetzung(nullptr);
    if (zeilen < 5000 || preisDateien != 10 || dateien.size() != 15) {
        std::fprintf(stderr, "%ld Zeilen zu drucken, %lld Dateien\n", zeilen, static_cast<long long>(dateien.size()));
        return 1;
    }
    if (!skript.unerwartete().empty()) {
        std::fprintf(stderr, "Unerwarteter Dialog: %s\n", qPrintable(skript.unerwartete().front().text));
        return 1;
    }
    const bool gut1 = bench::ergebnisAusgeben("Preisliste der Firmendatenbank als PDF", mPreis, 1000,
                                              QStringLiteral("%1 Einträge, %2 kB").arg(zeilen).arg(
                                                  QFileInfo(dateien[0]).size() / 1024));
    const bool gut2 = bench::ergebnisAusgeben("Bestandsliste der Firmendatenbank als PDF", mBestand, 2000,
                                              QStringLiteral("%1 kB").arg(QFileInfo(dateien.last()).size() / 1024));
    // A missed goal is said and gives a non-zero exit; make bench still runs the others.
    return platz.ende(true, gut1 && gut2);
}
