// The article table of the designed invoice in the layout designer, on the
// company database with the order of 800 positions (gemeinsam/rechnungsauftrag.h):
// "&Artikeltabelle" up to the filled property and column grids and the preview
// drawn again. Prints the median with its goal.
#include "messplatz.h"
#include "messung.h"
#include "rechnungsauftrag.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "print/druckvorsch.h"
#include "print/entwurfsfenster.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication anwendung(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vorbix"));
    QApplication::setApplicationName(QStringLiteral("Vorbix"));
    bench::Messplatz platz;
    bool gut = false;
    bool erreicht = false;
    try {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        auto& z = platz.firmendatenbankÖffnen();
        z.Mehrwertsteuersatz = 19;
        z.ErmäßigterSteuersatz = 7;
        z.Währungszeichen = QStringLiteral("€");
        const std::int32_t auftrag = bench::rechnungsauftragAnlegen(z.Datenbank);
        platz.auftragSetzen(auftrag);
        // A printer 200 mm wide that keeps what it is given.
        platform::print::AufzeichnungsZiel papier(QSizeF(200, 287));
        platform::print::DruckerErsatz ersatz(papier);

        platform::controls::registrieren(QStringLiteral("Druckvorsch"), [] { return new print::Druckvorsch; });
        platform::controls::registrieren(QStringLiteral("DruckeEntwerfen"), [] { return new print::DruckeEntwerfen; });
        auto* f = platform::controls::fenster(QStringLiteral("DruckeEntwerfen"));
        platform::controls::zeigen(f);
        platform::controls::beschriftungSetzen(f, QStringLiteral("Label2"), QStringLiteral("0"));
        platform::controls::beschriftungSetzen(f, QStringLiteral("Label4"), QStringLiteral("11"));
        platform::controls::beschriftungSetzen(f, QStringLiteral("Label7"), QStringLiteral("0"));
        QApplication::processEvents();
        auto* d = static_cast<print::DruckeEntwerfen*>(f);
        QAction* eintrag = d->hinzufügen(200);

        eintrag->trigger();
        const double mPanel = bench::messen(11, [&](int) { eintrag->trigger(); });
        const int spalten = d->Spaltentabelle->zeilen() - 2;

        const bool gut1 = bench::ergebnisAusgeben("Artikeltabelle der Rechnung bis Gitter und Vorschau", mPanel, 150,
                                                  QStringLiteral("%1 Spalten").arg(spalten));
        erreicht = gut1;
        gut = spalten > 0;
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    } catch (const platform::db::DbFehler& fehler) {
        std::fprintf(stderr, "Fehler %d: %s\n", fehler.nummer(), qPrintable(fehler.text()));
    }
    return platz.ende(gut, erreicht);
}
