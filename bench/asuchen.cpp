// The article search on the company database (gemeinsam/firmendatenbank.h):
// a two-letter fragment over all rental articles, from the key release to
// the filled hit list. Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/skript.h"
#include "core/zustand.h"
#include "stock/bestand/asuchen.h"
#include "stock/bestand/bestandserfassung.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Ends with 0 only when the search found something among at least 5000 articles, no unexpected
// dialog came up and the median met its goal; every other way out returns 1.
int main(int argc, char* argv[])
{
    // The final 0 keeps a platform already set in the environment. This has to precede
    // QApplication, which picks its platform plugin on construction.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication anwendung(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vorbix"));
    QApplication::setApplicationName(QStringLiteral("Vorbix"));
    bench::Messplatz platz;
    platform::dialogs::Skript& skript = platz.dialoge;
    long artikel = 0;
    try {
        auto& z = platz.firmendatenbankÖffnen();
        z.AktuellerBenutzer = 5;
        artikel = static_cast<long>(
            z.Datenbank.einzelwert(QStringLiteral("SELECT Count(*) FROM ArtikelBezeichnungen WHERE gelöscht = False"))
                .alsGanzzahl());
    } catch (const platform::db::DbFehler& f) {
        std::fprintf(stderr, "%s\n", qPrintable(f.text()));
        return 1;
    }
    stock::registrieren();

    stock::Bestandserfassung* f = stock::bestandsfenster();
    f->show();
    QApplication::processEvents();
    f->ArtikelSuchen_Click();
    QApplication::processEvents();
    auto* suche = static_cast<stock::Asuchen*>(platform::controls::fenster(QStringLiteral("Asuchen")));
    // Set once, outside the timing: each pass below calls the key handler directly and so repeats
    // the same search.
    suche->Text27->setText(QStringLiteral("er"));

    std::vector<double> ms;
    int treffer = 0;
    for (int i = 0; i < 21; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        suche->Text27_KeyUp();
        // Inside the timed span, so that events the search leaves queued, such as repaints, count
        // too.
        QApplication::processEvents();
        ms.push_back(uhr.nsecsElapsed() / 1e6);
        // One grid row is not counted as a hit: 31 rows give 30, a single row gives 0, which fails
        // the check below. The last pass decides.
        treffer = suche->Suchliste->zeilen() - 1;
    }
    platform::controls::alleFensterVerwerfen();
    core::zustandZurücksetzen();
    platform::dialogs::setzeUmsetzung(nullptr);
    // A fast time over too little data proves nothing, so no result is printed then: 4999
    // undeleted articles already fail.
    if (treffer < 1 || artikel < 5000) {
        std::fprintf(stderr, "%d Treffer unter %ld Artikeln\n", treffer, artikel);
        return 1;
    }
    if (!skript.unerwartete().empty()) {
        std::fprintf(stderr, "Unerwarteter Dialog: %s\n", qPrintable(skript.unerwartete().front().text));
        return 1;
    }
    const bool gut = bench::ergebnisAusgeben("Artikelsuche \"er\" über alle Artikel", bench::median(ms), 50,
                                             QStringLiteral("%1 Treffer").arg(treffer));
    return gut ? 0 : 1;
}
