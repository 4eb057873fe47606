// The article ledger on the company database (gemeinsam/firmendatenbank.h):
// the preview of the current year's ledger (about 30,000 bookings of 5,000
// sale articles), page 1, with the built-in layout, as the designer redraws
// it after every change. Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/skript.h"
#include "print/dialoge/druckvorsch.h"
#include "print/entwurf/entwurf.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        QTemporaryDir& ordner = platz.ordner;
        platz.firmendatenbankÖffnen();
        const QString jahr = QString::number(QDate::currentDate().year());
        int buchungen = 0;
        {
            auto fibu = platform::db::Verbindung::öffnen(
                ordner.filePath(QStringLiteral("fib") + jahr + QStringLiteral(".mdb")), false, true);
            buchungen = fibu.einzelwert(QStringLiteral("SELECT Count(*) FROM ArtikelKonten")).alsInt();
        }

        platform::controls::registrieren(QStringLiteral("Druckvorsch"), [] { return new print::Druckvorsch; });
        auto* vorschau = static_cast<print::Druckvorsch*>(platform::controls::fenster(QStringLiteral("Druckvorsch")));
        std::vector<double> ms;
        print::Druckergebnis ergebnis = print::Druckergebnis::gedruckt;
        for (int i = 0; i < 11; ++i) {
            QElapsedTimer uhr;
            uhr.start();
            bool erste = true;
            ergebnis = print::EntwurfDrucken(9, erste, 18, vorschau->ziel(), true);
            ms.push_back(uhr.nsecsElapsed() / 1e6);
        }
        erreicht = bench::ergebnisAusgeben("Vorschau der Artikelkonten des laufenden Jahres, Seite 1",
                                           bench::median(ms), 200,
                                           QStringLiteral("%1 Buchungen im Jahr %2").arg(buchungen).arg(jahr));
        // The ledger fills more than one page: the preview ends at its break.
        gut = buchungen > 0 && ergebnis == print::Druckergebnis::vorschauEnde;
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
