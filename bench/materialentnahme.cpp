// A withdrawal to a project on the company database (gemeinsam/firmendatenbank.h):
// one sale article with 10 batch groups of 2 pieces (added by this program),
// 20 pieces withdrawn with "OK" of the withdrawal panel, to the rebuilt cost
// sheet. Between the runs the withdrawal's rows are taken out again. Prints
// the median with its goal.
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "data/charge.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "purchasing/einkauf.h"
#include "purchasing/entnahme/entnahme.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>

#include <vector>

namespace {

using platform::db::Verbindung;
using platform::db::Wert;

// Finds the entry by the id that idAus reads from its text and makes it current, which sends the
// same change signals as a choice by hand. The loop does not stop at a match, so of several
// entries with this id the last stays selected. Without a match the selection is left as it was.
void wählen(QComboBox* liste, std::int64_t id)
{
    for (int i = 0; i < liste->count(); ++i)
        if (platform::controls::idAus(liste->itemText(i)) == id) liste->setCurrentIndex(i);
}

} // namespace

// Creates a group, an article, a project and ten batches of its own, fills the withdrawal panel
// once and then repeats its OK step eleven times. Since the test data is new, the number of
// booking rows and sheet lines is known in advance and can be checked exactly.
int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        auto& db = z.Datenbank;
        db.ausführen(QStringLiteral("INSERT INTO ArtikelgruppenEinkauf (Artikelgruppe, gelöscht) VALUES ('Messverbrauch', False)"));
        // The id is fetched right after its insert, before the next insert produces another one.
        const std::int64_t gruppe = db.letzteId();
        db.ausführen(QStringLiteral("INSERT INTO Artikel (ArtikelgruppenID, Artikel, MengeneinheitsID, letzterEinkauf, gelöscht) "
                                    "VALUES (?, 'Messgaffa', 1, 4.5, False)"),
                     {Wert(gruppe)});
        const auto artikel = static_cast<std::int32_t>(db.letzteId());
        db.ausführen(QStringLiteral("INSERT INTO Projekte (Projektname, gelöscht, gesperrt, gebucht) VALUES ('Messeprojekt', False, '0', False)"));
        const std::int64_t projekt = db.letzteId();
        const QDateTime jetzt = QDateTime::currentDateTime();
        // Ten times 2 pieces make exactly the 20 withdrawn below, so a withdrawal has to draw on
        // every batch. The fourth value, from 4.0 to 4.9, is the only one that differs between the
        // batches; jetzt is taken once so that the times are equal.
        for (int i = 0; i < 10; ++i)
            data::ChargeEinbuchen(jetzt, artikel, 2, 4 + i * 0.1, 0, 0, 0, QStringLiteral("Einkauf"), jetzt, 1, jetzt, 40, 0);

        z.AktuellerBenutzer = 2;
        purchasing::registrieren();
        auto* e = static_cast<purchasing::Entnahme*>(platform::controls::fenster(QStringLiteral("Entnahme")));
        e->show();
        QApplication::processEvents();
        for (int i = 0; i < e->List1->count(); ++i)
            if (platform::controls::idAus(e->List1->item(i)->text()) == projekt) e->List1->setCurrentRow(i);
        e->Command5_Click();
        // The group goes first, so the article is looked up in Combo2 as it stands after the group
        // was chosen.
        wählen(e->Combo1, gruppe);
        wählen(e->Combo2, artikel);
        e->Text1->setText(QStringLiteral("20"));

        // The bookings are counted and removed in the file of the current year, over a connection
        // separate from db; in 2031 the name would be fib2031.mdb.
        Verbindung fibu = Verbindung::öffnen(platz.ordner.filePath(QStringLiteral("fib%1.mdb").arg(QDate::currentDate().year())));
        std::vector<double> ms;
        int zeilen = 0, linien = 0;
        for (int lauf = 0; lauf < 11; ++lauf) {
            // Clearing happens before the clock starts and not after the run, so the deletion is
            // not timed and the rows of the last run remain. Without it the count below would
            // include bookings of earlier runs and miss the expected ten.
            fibu.ausführen(QStringLiteral("DELETE FROM ArtikelKonten WHERE ProjektID = ?"), {Wert(projekt)});
            QElapsedTimer uhr;
            uhr.start();
            e->Command3_Click();
            ms.push_back(uhr.nsecsElapsed() / 1e6);
            // Both figures are overwritten in each run, so the final check judges the last one.
            zeilen = fibu.einzelwert(QStringLiteral("SELECT Count(*) FROM ArtikelKonten WHERE ProjektID = ?"), {Wert(projekt)}).alsInt();
            linien = e->Grid1->zeilen() - 2;
        }
        erreicht = bench::ergebnisAusgeben("Materialentnahme über 10 Chargengruppen bis zum Kostenblatt", bench::median(ms), 100,
                                           QStringLiteral("%1 Buchungszeilen, %2 Zeilen im Kostenblatt").arg(zeilen).arg(linien));
        // Ten rows, one per group; the sheet: ten lines, their sum, the total.
        gut = zeilen == 10 && linien == 12;
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
