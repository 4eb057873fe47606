// The working-hours table on the company database (gemeinsam/firmendatenbank.h)
// with about 18,000 periods of 40 staff members over two years, which this
// program adds to its copy: a person chosen in the person filter, to the
// filled table with its sums. Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "calendar/stundenerfassung.h"
#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using platform::db::Wert;

// Gives the staff members the periods belong to.
std::vector<std::int64_t> periodenAnlegen(platform::db::Verbindung& db)
{
    // One transaction holds the projects and all periods, so thousands of inserts share a single
    // commit.
    platform::db::Transaktion t(db);
    std::vector<std::int64_t> personal;
    auto rs = db.öffneRecordset(QStringLiteral("SELECT AdressenID FROM Adressen WHERE Personal = True AND AdressenID > 1 ORDER BY AdressenID"));
    // Takes at most 40 ids; with fewer staff in the database the list is simply shorter.
    for (; !rs.eof() && personal.size() < 40; rs.nächsterDatensatz()) personal.push_back(rs.feld(0).alsGanzzahl());
    rs.schließen();
    std::vector<std::int64_t> projekte;
    for (int i = 0; i < 20; ++i) {
        db.ausführen(QStringLiteral("INSERT INTO Projekte (Projektname, gelöscht, gesperrt, gebucht) VALUES (?, False, '0', False)"),
                     {QStringLiteral("Projekt %1").arg(i)});
        projekte.push_back(db.letzteId());
    }
    const QDate anfang = bench::stichtag().addYears(-2);
    int n = 0;
    // Two limits end the filling. With 40 people, 18,000 periods need 450 working days, about 630
    // calendar days, so the count is reached first; with 30 people the 730 days run out first, at
    // fewer than 16,000 periods.
    for (int tag = 0; tag < 730 && n < 18000; ++tag) {
        const QDate d = anfang.addDays(tag);
        // Qt counts Monday as 1, so 6 and 7 are the weekend.
        if (d.dayOfWeek() > 5) continue;
        for (std::size_t p = 0; p < personal.size() && n < 18000; ++p, ++n) {
            // Start times are spread over 7, 8 and 9 o'clock by person: p = 1 works from 8:00 to
            // 16:15.
            const QDateTime von(d, QTime(7 + int(p % 3), 0));
            // The project moves on by one from each day to the next and from each person to the
            // next: tag 18 and p = 3 give projekte[1].
            db.ausführen(QStringLiteral("INSERT INTO Stunden (ProjektNr, von, bis, PersonalID, gelöscht, Preis, Kosten, ÄnderungDatum, "
                                        "ÄnderungPerson, [Text]) VALUES (?, ?, ?, ?, False, 45, 28, ?, 0, 'Arbeit')"),
                         {Wert(projekte[(tag + p) % projekte.size()]), Wert(von), Wert(von.addSecs(8 * 3600 + 15 * 60)),
                          Wert(personal[p]), Wert(von)});
        }
    }
    t.bestätigen();
    return personal;
}

} // namespace

// Fills the database, makes the first staff member the current user and measures how long the
// window takes to show that same person. At least one staff member has to exist, because
// personal.front() is read without a check.
int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        const std::vector<std::int64_t> personal = periodenAnlegen(z.Datenbank);
        z.AktuellerBenutzer = static_cast<std::int32_t>(personal.front());
        calendar::registrieren();
        auto* s = static_cast<calendar::Stundenerfassung*>(platform::controls::fenster(QStringLiteral("Stundenerfassung")));
        s->show();
        QApplication::processEvents();
        // Stays -1 if no entry carries the person's id; the runs would then select nothing, and
        // the row count at the end is what shows it.
        int eintrag = -1;
        for (int i = 0; i < s->Combo4->count(); ++i)
            if (platform::controls::idAus(s->Combo4->itemText(i)) == personal.front()) eintrag = i;
        std::vector<double> ms;
        int zeilen = 0;
        for (int i = 0; i < 9; ++i) {
            // QComboBox sends its change signal only when the index really changes. Clearing the
            // choice before the timer starts makes each run a true selection.
            s->Combo4->setCurrentIndex(-1);
            QElapsedTimer uhr;
            uhr.start();
            s->Combo4->setCurrentIndex(eintrag);
            s->Tabelle();
            ms.push_back(uhr.nsecsElapsed() / 1e6);
            // Three grid rows are taken off as not being periods.
            zeilen = s->Grid1->zeilen() - 3;
        }
        const auto alle = z.Datenbank.einzelwert(QStringLiteral("SELECT Count(*) FROM Stunden")).alsGanzzahl();
        erreicht = bench::ergebnisAusgeben("Stundenerfassung, eine Person", bench::median(ms), 100,
                                           QStringLiteral("%1 Zeilen von %2 Perioden").arg(zeilen).arg(alle));
        // With 40 people the chosen person has 450 periods, so a table that stayed empty or was
        // cut short fails here.
        gut = zeilen > 300;
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
