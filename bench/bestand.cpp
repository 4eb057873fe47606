// The stock window on the company database (gemeinsam/firmendatenbank.h):
// opening the rental article with 2,000 items, from the choice in its combo
// to the filled record, count and item list. Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/skript.h"
#include "core/zustand.h"
#include "stock/bestand/bestandserfassung.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Finds a position by the id that idAus reads from the entry's text, since setCurrentIndex wants a
// position while the tables deliver ids. The first match wins. An empty combo or an unknown id
// gives -1, which setCurrentIndex takes as "nothing selected".
int eintragMit(const QComboBox* combo, long id)
{
    for (int i = 0; i < combo->count(); ++i)
        if (platform::controls::idAus(combo->itemText(i)) == id) return i;
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    // The 0 keeps a platform that the environment already names. This has to come before
    // QApplication, which loads its platform plugin while it is constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication anwendung(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vorbix"));
    QApplication::setApplicationName(QStringLiteral("Vorbix"));
    bench::Messplatz platz;
    platform::dialogs::Skript& skript = platz.dialoge;
    try {
        auto& z = platz.firmendatenbankÖffnen();
        z.AktuellerBenutzer = 5;
    } catch (const platform::db::DbFehler& f) {
        std::fprintf(stderr, "%s\n", qPrintable(f.text()));
        return 1;
    }
    stock::registrieren();

    stock::Bestandserfassung* f = stock::bestandsfenster();
    f->show();
    QApplication::processEvents();
    const long artikel = bench::messartikel();
    const long gruppe = core::zustand()
                            .Datenbank
                            .einzelwert(QStringLiteral("SELECT ArtikelgruppenID FROM ArtikelBezeichnungen "
                                                       "WHERE ArtikelbezeichnungID = ?"),
                                        {artikel})
                            .alsGanzzahl();
    // The group is chosen first and its events are run, so that the search in Combo2 below sees
    // the list as this choice leaves it.
    f->Combo1->setCurrentIndex(eintragMit(f->Combo1, gruppe));
    QApplication::processEvents();
    const int index = eintragMit(f->Combo2, artikel);
    if (index < 0) {
        std::fprintf(stderr, "Messartikel %ld nicht in der Liste\n", artikel);
        return 1;
    }

    std::vector<double> ms;
    for (int i = 0; i < 21; ++i) {
        // Qt signals a change of index only when the value differs. Without this step, runs 2 to
        // 21 would set the same index again and measure next to nothing.
        f->Combo2->setCurrentIndex(-1);
        QApplication::processEvents();
        QElapsedTimer uhr;
        uhr.start();
        f->Combo2->setCurrentIndex(index);
        // Inside the timed span, so that work queued by the choice counts too.
        QApplication::processEvents();
        ms.push_back(uhr.nsecsElapsed() / 1e6);
    }
    // Both values are read while the window still exists; f must not be used after the windows are
    // discarded.
    const int teile = f->List3->count();
    const QString bestand = f->Label19[0]->text();
    platform::controls::alleFensterVerwerfen();
    core::zustandZurücksetzen();
    platform::dialogs::setzeUmsetzung(nullptr);
    // The list shows 2,000 items while the stock label reads 40 fewer. Any other result ends the
    // program before a median is printed.
    if (teile != 2000 || bestand != QStringLiteral("1960")) {
        std::fprintf(stderr, "Artikel %ld: %d Teile in der Liste, Bestand %s\n", artikel, teile, qPrintable(bestand));
        return 1;
    }
    if (!skript.unerwartete().empty()) {
        std::fprintf(stderr, "Unerwarteter Dialog: %s\n", qPrintable(skript.unerwartete().front().text));
        return 1;
    }
    const bool gut = bench::ergebnisAusgeben("Artikel mit 2.000 Teilen öffnen", bench::median(ms), 100,
                                             QStringLiteral("%1 Teile").arg(teile));
    return gut ? 0 : 1;
}
