// The carry-over of last year's stock ledger into the current year, as the
// purchasing window runs it each time it opens: last year's file holds a
// ledger like the company database's (its current year's file copied as the
// year before, about 28,000 bookings of 5,000 sale articles); the first run
// writes the carried rows, the runs measured find them in place. Prints the
// median with its goal.
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "data/fibu.h"
#include "platform/db/datenbank.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        QTemporaryDir& ordner = platz.ordner;
        platz.firmendatenbankÖffnen();
        const int jahr = QDate::currentDate().year();
        const QString dieses = ordner.filePath(QStringLiteral("fib%1.mdb").arg(jahr));
        const QString voriges = ordner.filePath(QStringLiteral("fib%1.mdb").arg(jahr - 1));
        QFile::remove(voriges);
        if (!QFile::copy(dieses, voriges)) return;
        QFile(voriges).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        int buchungen = 0;
        {
            auto alt = platform::db::Verbindung::öffnen(voriges, false, true);
            buchungen = alt.einzelwert(QStringLiteral("SELECT Count(*) FROM ArtikelKonten")).alsInt();
        }

        const QString jahrText = QString::number(jahr);
        std::optional<platform::db::DbFehler> fehler;
        if (!data::SaldovortragBuchen(jahrText, &fehler)) throw *fehler;
        int vortrag = 0;
        auto zählen = [&] {
            auto neu = platform::db::Verbindung::öffnen(dieses, false, true);
            return neu.einzelwert(QStringLiteral("SELECT Count(*) FROM ArtikelKonten WHERE BNr = 0 AND Gegen = 9000"))
                .alsInt();
        };
        vortrag = zählen();
        bool alleGelungen = true;
        const double ms = bench::messen(11, [&](int) { alleGelungen = data::SaldovortragBuchen(jahrText) && alleGelungen; });
        erreicht = bench::ergebnisAusgeben("Saldovortrag ins laufende Jahr, zweiter Lauf", ms, 500,
                                           QStringLiteral("%1 Buchungen im Vorjahr, %2 Vortragszeilen")
                                               .arg(buchungen)
                                               .arg(vortrag));
        // The runs measured change nothing: as many carried rows as after the first.
        gut = buchungen > 20000 && vortrag > 0 && alleGelungen && zählen() == vortrag;
        core::zustandZurücksetzen();
    });
}
