// The cost sheet of the withdrawal window on the company database
// (gemeinsam/firmendatenbank.h): a project with 500 bookings in this year's
// ledger (withdrawals and remnants of 250 sale articles) and 200 finished
// working-hours records, which this program adds to its copy, rebuilt as
// after each booking on it. Prints the median with its goal.
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "purchasing/einkauf.h"
#include "purchasing/entnahme/entnahme.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QListWidget>

namespace {

using platform::db::Transaktion;
using platform::db::Verbindung;
using platform::db::Wert;

// Writes a project's hours into the company database and its bookings into the yearly ledger,
// which is a separate file with a connection of its own. The withdrawal window is then opened, the
// project is selected in its list, and the cost sheet is rebuilt directly through the window's
// method, without a booking. These two numbers drive the inserts as well as the expected row
// count, so they can be changed in one place.
constexpr int kBuchungen = 500;
constexpr int kStunden = 200;

// The project with its bookings and hours; gives its ID.
std::int64_t projektAnlegen(Verbindung& db, const QString& fibuDatei)
{
    db.ausführen(QStringLiteral("INSERT INTO Projekte (Projektname, gelöscht, gesperrt, gebucht) "
                                "VALUES ('Messebau Kostenblatt', False, '0', False)"));
    const std::int64_t projekt = db.letzteId();
    // The lowest staff id above 1 stands for the person in both hours and bookings.
    const std::int64_t person =
        db.einzelwert(QStringLiteral("SELECT Min(AdressenID) FROM Adressen WHERE Personal = True AND AdressenID > 1")).alsGanzzahl();
    {
        Transaktion t(db);
        // 200 records over 150 days: the first 50 days get two each. The last day falls in early
        // June, so all stay within the current year.
        const QDate anfang(QDate::currentDate().year(), 1, 5);
        for (int i = 0; i < kStunden; ++i) {
            // Starts between 7:00 and 10:00; six and a half hours later is 16:30 at the latest.
            const QDateTime von(anfang.addDays(i % 150), QTime(7 + i % 4, 0));
            db.ausführen(QStringLiteral("INSERT INTO Stunden (ProjektNr, von, bis, PersonalID, gelöscht, Preis, Kosten) "
                                        "VALUES (?, ?, ?, ?, False, 45, 28)"),
                         {Wert(projekt), Wert(von), Wert(von.addSecs(6 * 3600 + 30 * 60)), Wert(person)});
        }
        t.bestätigen();
    }
    // The hours are committed by now. The ledger needs its own transaction, as one covers a single
    // connection.
    Verbindung fibu = Verbindung::öffnen(fibuDatei);
    Transaktion t(fibu);
    auto rs = fibu.öffneRecordset(QStringLiteral("SELECT DISTINCT ArtikelID FROM ArtikelKonten ORDER BY ArtikelID"));
    std::vector<std::int64_t> artikel;
    // Takes at most 250 articles. With that many, each gets two bookings, i and i + 250; with
    // fewer, the remainder below repeats them more often.
    for (; !rs.eof() && artikel.size() < kBuchungen / 2; rs.nächsterDatensatz()) artikel.push_back(rs.feld(0).alsGanzzahl());
    rs.schließen();
    const QDateTime jetzt = QDateTime::currentDateTime();
    for (int i = 0; i < kBuchungen; ++i) {
        // Every tenth booking is a remnant and comes in with +1, 50 in all. The others go out with
        // 1 to 7 pieces as negative numbers: i = 8 gives -2. Remnants leave BNr and Gegen null,
        // withdrawals store 0.
        const bool rest = i % 10 == 9;
        fibu.ausführen(QStringLiteral("INSERT INTO ArtikelKonten (ChargenID, ArtikelID, Eingang, Preis, Länge, Breite, Höhe, "
                                      "Buchungstext, LSDatum, BNr, Gegen, PersonalID, Datum, ProjektID) "
                                      "VALUES (1, ?, ?, 2.5, 1.5, 0.5, 0.25, ?, ?, ?, ?, ?, ?, ?)"),
                       {Wert(artikel[i % artikel.size()]), Wert(rest ? 1.0 : -double(1 + i % 7)),
                        rest ? QStringLiteral("Rest") : QStringLiteral("ProjektNr."), Wert(jetzt), rest ? Wert() : Wert(0),
                        rest ? Wert() : Wert(0), Wert(person), Wert(jetzt), Wert(projekt)});
    }
    t.bestätigen();
    return projekt;
}

} // namespace

int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        // The ledger's name carries the current year, which matches the booking date written into
        // it.
        const QString datei = platz.ordner.filePath(QStringLiteral("fib%1.mdb").arg(QDate::currentDate().year()));
        // Runs before the window is opened, so that its list can contain the new project.
        const std::int64_t projekt = projektAnlegen(z.Datenbank, datei);
        z.AktuellerBenutzer = 2;
        purchasing::registrieren();
        auto* e = static_cast<purchasing::Entnahme*>(platform::controls::fenster(QStringLiteral("Entnahme")));
        e->show();
        QApplication::processEvents();
        // The rebuild below is passed no project, so the row must be selected first.
        for (int i = 0; i < e->List1->count(); ++i)
            if (platform::controls::idAus(e->List1->item(i)->text()) == projekt) e->List1->setCurrentRow(i);
        int zeilen = 0;
        // The row count is overwritten in each run; the last one is tested.
        const double ms = bench::messen(11, [&](int) {
            e->Grid1Aktuell();
            zeilen = e->Grid1->zeilen() - 2;
        });
        // Material lines, their sum, the labour heading, the hours, their sum, the total.
        const int erwartet = kBuchungen + 1 + 1 + kStunden + 1 + 1;
        erreicht = bench::ergebnisAusgeben("Kostenblatt eines Projekts", ms, 100,
                                           QStringLiteral("%1 Zeilen aus %2 Buchungen und %3 Stunden")
                                               .arg(zeilen)
                                               .arg(kBuchungen)
                                               .arg(kStunden));
        // 500 + 1 + 1 + 200 + 1 + 1 = 704 rows. Bookings of the same article must therefore each
        // keep a line of their own.
        gut = zeilen == erwartet;
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
