// The calendar's day view on the company database (gemeinsam/firmendatenbank.h)
// with 5,000 one-off appointments, 300 recurring ones and 2,000 schedule
// entries of its orders, which this program adds to its copy over the year
// 2025: a click in the month grid on the busiest day (30 appointments and 20
// schedule entries) to the filled day view, order list and both appointment
// lists (all 5,300 appointments). And the free stock of an article group of
// 200 rental articles, with stock and three dispatch rows each that the
// program adds, chosen on a day of the reference week (to the filled grid).
// Prints the medians with their goals.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "calendar/kalender.h"
#include "calendar/stundenerfassung.h"
#include "core/zustand.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"

#include <QApplication>
#include <QComboBox>
#include <QTabBar>
#include <QDateTime>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using platform::db::Wert;

// Fills the calendar tables around this one day, then drives the calendar window in two
// measurements that share the window and the result flags. The first clicks back and forth between
// two cells of the month grid, the second switches the group box between no entry and the test
// group. All data is written before the window is created, so the window finds it complete. The
// spread of the rows over the year fixes the row counts that are tested at the end.
const QDate kBusiest(2025, 6, 18);

// Adds all rows in one transaction, which spares a commit per row. Staff and orders are read into
// lists first, and the rows are then dealt out over them by remainder.
void termineAnlegen(platform::db::Verbindung& db)
{
    platform::db::Transaktion t(db);
    std::vector<std::int64_t> personal;
    auto rs = db.öffneRecordset(QStringLiteral("SELECT AdressenID FROM Adressen WHERE Personal = True AND AdressenID > 1"));
    for (; !rs.eof(); rs.nächsterDatensatz()) personal.push_back(rs.feld(0).alsGanzzahl());
    rs.schließen();
    // Without staff the list gets a single 0, because the remainders below divide by its size.
    if (personal.empty()) personal.push_back(0);
    std::vector<std::int64_t> aufträge;
    auto ar = db.öffneRecordset(QStringLiteral("SELECT AuftragNr FROM Verleihaufträge ORDER BY AuftragNr"));
    for (; !ar.eof(); ar.nächsterDatensatz()) aufträge.push_back(ar.feld(0).alsGanzzahl());
    ar.schließen();

    const QDate anfang(2025, 1, 1);
    for (int i = 0; i < 5000; ++i) {
        // The first 30 go to the busiest day, the others run through the year by i % 365. That day
        // is 168 days after 1 January, so i = 168, 533 and so on up to 4913 land on it too: 14
        // more, 44 in all.
        const QDate d = i < 30 ? kBusiest : anfang.addDays(i % 365);
        // Starts lie between 7:00 and 18:59; i = 13 gives 8:31. With 90 minutes added, an
        // appointment still ends on its own day.
        const QDateTime von(d, QTime(7 + i % 12, (i * 7) % 60));
        // Every fourth appointment carries address 0, the others a member of staff in turn.
        db.ausführen(QStringLiteral("INSERT INTO Termine ([Text], gelöscht, vonDatum, bisDatum, AdressenID, gesperrt) "
                                    "VALUES (?, 0, ?, ?, ?, '0')"),
                     {QStringLiteral("Termin %1").arg(i), Wert(von), Wert(von.addSecs(5400)),
                      Wert(i % 4 == 0 ? 0 : personal[i % personal.size()])});
    }
    // One per day on 300 days in a row, 1 January to 27 October; the interval runs through 0 to 5,
    // so each value occurs 50 times.
    for (int i = 0; i < 300; ++i) {
        const QDateTime von(anfang.addDays(i), QTime(8 + i % 10, 0));
        db.ausführen(QStringLiteral("INSERT INTO RegelTermine ([Text], gelöscht, vonDatum, bisDatum, AdressenID, Intervall, gesperrt) "
                                    "VALUES (?, 0, ?, ?, ?, ?, '0')"),
                     {QStringLiteral("Regeltermin %1").arg(i), Wert(von), Wert(von.addSecs(3600)),
                      Wert(personal[i % personal.size()]), Wert(i % 6)});
    }
    for (int i = 0; i < 2000; ++i) {
        // The same spread as for the appointments: 20 fixed entries, and 6 more (i = 168 to 1993)
        // that fall on the busiest day through the remainder.
        const QDate d = i < 20 ? kBusiest : anfang.addDays(i % 365);
        db.ausführen(QStringLiteral("INSERT INTO Ablaufplanung (AuftragNr, [Text], Zeit, gelöscht, gesperrt) VALUES (?, ?, ?, False, '0')"),
                     {Wert(aufträge[i % aufträge.size()]), QStringLiteral("Ablauf %1").arg(i), Wert(QDateTime(d, QTime(6 + i % 14, 30)))});
    }
    t.bestätigen();
}

// A group of 200 rental articles, each with stock and three dispatch rows
// around the day; gives the group's id.
std::int64_t gruppeAnlegen(platform::db::Verbindung& db, const QDate& tag)
{
    platform::db::Transaktion t(db);
    db.ausführen(QStringLiteral("INSERT INTO Artikelgruppen (Artikelgruppe, gelöscht) VALUES ('Messgruppe Kalender', False)"));
    // Read at once, because later inserts change the last id.
    const std::int64_t gruppe = db.letzteId();
    const std::int64_t auftrag = bench::messauftrag(db);
    for (int i = 0; i < 200; ++i) {
        // The number is padded to three digits (007, 042), so sorting by name gives the order of
        // creation.
        db.ausführen(QStringLiteral("INSERT INTO ArtikelBezeichnungen (ArtikelBezeichnung, ArtikelgruppenID, gelöscht) VALUES (?, ?, False)"),
                     {QStringLiteral("Messartikel %1").arg(i, 3, 10, QLatin1Char('0')), Wert(gruppe)});
        const std::int64_t artikel = db.letzteId();
        // Stock runs from 10 to 16, above the 6 pieces that the three rows below book in total.
        db.ausführen(QStringLiteral("INSERT INTO Bestand (ArtikelID, HerkunftID, Anzahl) VALUES (?, 1, ?)"), {Wert(artikel), Wert(10 + i % 7)});
        // The rows start one day apart: the first runs from the day before to the day after, the
        // second from the day itself, the third from the day after. On the day itself the first
        // two apply, with 1 + 2 = 3 pieces.
        for (int j = 0; j < 3; ++j)
            db.ausführen(QStringLiteral("INSERT INTO Ladeliste (DetaillID, AuftragID, ArtikelID, HerkunftID, Anzahl, vonDatum, bisDatum, "
                                        "gesperrt, zuID, abgesagt, Ausgegeben) VALUES (1, ?, ?, 1, ?, ?, ?, '0', 0, False, False)"),
                         {Wert(auftrag), Wert(artikel), Wert(1 + j), Wert(QDateTime(tag.addDays(j - 1), QTime(8 + j, 0))),
                          Wert(QDateTime(tag.addDays(j + 1), QTime(18, 0)))});
    }
    t.bestätigen();
    return gruppe;
}

} // namespace

int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        // The rows must be in place before the window opens and reads them.
        termineAnlegen(z.Datenbank);
        const QDate tag = bench::stichtag().addDays(2);
        const std::int64_t gruppe = gruppeAnlegen(z.Datenbank, tag);
        calendar::registrieren();
        auto* k = static_cast<calendar::Kalender*>(platform::controls::fenster(QStringLiteral("Kalender")));
        k->show();
        QApplication::processEvents();
        // Year and month are set without a click, and the cells are read right after, with no
        // event processing in between.
        k->Label1->setText(QString::number(kBusiest.year()));
        k->Combo1->setCurrentIndex(kBusiest.month() - 1);
        // The cell of the busiest day, and one of another day to click in between.
        int zeile = -1, spalte = -1, andereZeile = -1, andereSpalte = -1;
        // Row 0 is left out; six rows of seven days hold any month. A cell without a number gives
        // 0 and matches neither day.
        for (int r = 1; r < 7; ++r)
            for (int s = 0; s < 7; ++s) {
                const int t = k->Grid1->text(r, s).toInt();
                if (t == kBusiest.day()) zeile = r, spalte = s;
                if (t == 1) andereZeile = r, andereSpalte = s;
            }
        std::vector<double> ms;
        int zeilen = 0, aufträge = 0, liste = 0;
        for (int i = 0; i < 9; ++i) {
            // Moves to the first of the month outside the timer, so that the timed click is a real
            // change of day.
            k->Grid1_Click(andereZeile, andereSpalte);
            QElapsedTimer uhr;
            uhr.start();
            k->Grid1_Click(zeile, spalte);
            ms.push_back(uhr.nsecsElapsed() / 1e6);
            zeilen = k->Grid2->zeilen() - 2;
            aufträge = k->Grid3->zeilen() - 2;
            // The two lists together have four rows that are not appointments, two in each.
            liste = k->Grid4->zeilen() + k->Grid6->zeilen() - 4;
        }
        erreicht = bench::ergebnisAusgeben("Kalender, belebtester Tag", bench::median(ms), 100,
                                           QStringLiteral("%1 Zeilen der Tagesansicht, %2 Aufträge, %3 Termine in den Listen")
                                               .arg(zeilen)
                                               .arg(aufträge)
                                               .arg(liste));
        // The 30 + 20 fixed rows make the lower bound of 50; the lists must hold all 5,000 + 300
        // appointments.
        gut = zeilen >= 50 && liste >= 5300;

        // The free stock of the group on a day of the reference week.
        k->Label1->setText(QString::number(tag.year()));
        k->Combo1->setCurrentIndex(tag.month() - 1);
        // The day is written straight into the labels instead of being clicked in the grid.
        k->Label3->setText(QString::number(tag.day()));
        k->Label2->setText(tag.toString(QStringLiteral("dd.MM.yyyy")));
        k->TabStrip1->setCurrentIndex(2);
        int eintrag = -1;
        for (int i = 0; i < k->Combo2->count(); ++i)
            if (platform::controls::idAus(k->Combo2->itemText(i)) == gruppe) eintrag = i;
        std::vector<double> frei;
        int artikel = 0;
        for (int i = 0; i < 9; ++i) {
            // A combo box reports a change only when the index differs, so it is emptied first,
            // outside the timer. Here no handler is called by hand: the change itself has to fill
            // the grid.
            k->Combo2->setCurrentIndex(-1);
            QElapsedTimer uhr;
            uhr.start();
            k->Combo2->setCurrentIndex(eintrag);
            frei.push_back(uhr.nsecsElapsed() / 1e6);
            artikel = k->Grid5->zeilen() - 2;
        }
        // The output stands before the &&, so this line is printed even if the first goal was
        // missed; the flag stays true only if both goals were met.
        erreicht = bench::ergebnisAusgeben("Kalender, freier Bestand einer Gruppe", bench::median(frei), 200,
                                           QStringLiteral("%1 Artikel am %2").arg(artikel).arg(tag.toString(QStringLiteral("dd.MM.yyyy")))) &&
                   erreicht;
        gut = gut && artikel == 200;
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
