// The article table of the designed invoice in the layout designer, on the
// company database with the order of 800 positions (gemeinsam/rechnungsauftrag.h):
// "&Artikeltabelle" up to the filled property and column grids and the preview
// drawn again; a width typed into the column grid, Enter up to the panel and
// the preview drawn again. Prints the medians with their goals.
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
#include "print/dialoge/druckvorsch.h"
#include "print/entwerfen/entwurfsfenster.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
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

        // The width of the article column (grid row 4), 70 and 71 mm in turn.
        const double mBreite = bench::messen(11, [&](int i) {
            d->Spaltentabelle->setCurrentCell(4, 2);
            d->Spaltentabelle_Click();
            d->Eingabe2->setText(i % 2 ? QStringLiteral("71") : QStringLiteral("70"));
            int taste = 13;
            d->Eingabe2_KeyPress(taste);
        });
        const QString breite = d->Spaltentabelle->text(4, 2);

        const bool gut1 = bench::ergebnisAusgeben("Artikeltabelle der Rechnung bis Gitter und Vorschau", mPanel, 150,
                                                  QStringLiteral("%1 Spalten").arg(spalten));
        const bool gut2 = bench::ergebnisAusgeben("Spaltenbreite getippt bis Tabelle und Vorschau", mBreite, 150,
                                                  QStringLiteral("Breite %1 mm").arg(breite));
        erreicht = gut1 && gut2;
        gut = spalten > 0 && breite == QStringLiteral("70,0");
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
