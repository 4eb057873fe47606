// The article entry of the calculation window on the company database
// (gemeinsam/firmendatenbank.h): choosing an article group of 200 rental
// articles, which this program adds, and then one of its articles (40 items,
// 12 of them in kits of three kit articles, four supplier offers, booked on
// 60 dispatch rows) for a 7-day period, up to the filled option grid with the
// stock figures. Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "orders/auftrag/auftragserfassung.h"
#include "orders/kalkulation/kalkulation.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/skript.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using platform::db::Verbindung;

// Sets up a test group whose one chosen article has items, kits, supplier offers and bookings, and
// hands the three ids needed to find it again to the measurement. That part opens the new order,
// switches the calculation window to article entry, and repeats the choice of group and article
// through the two combo boxes. The second box depends on the first, so its entry is looked up anew
// in each run. The figures tested at the end follow from the numbers of rows written during the
// set-up.
struct Messdaten {
    std::int32_t auftrag = 0;
    long long gruppe = 0;
    long long artikel = 0;
};

// Writes everything in one transaction and collects the ids along the way, each right after its
// own insert, before the next one replaces it.
Messdaten anlegen(Verbindung& db)
{
    Messdaten m;
    // Day 30 to day 36 are seven days, counting both ends. The window gets the same two dates
    // later; change them together.
    const QDateTime von(bench::stichtag().addDays(30), QTime(8, 0));
    const QDateTime bis(bench::stichtag().addDays(36), QTime(18, 0));
    platform::db::Transaktion t(db);
    db.ausführen(QStringLiteral("INSERT INTO Verleihaufträge (AdressenID, SaalNr, Datum, bisDatum, Titel, gesperrt) "
                                "VALUES (5, 1, ?, ?, 'Messung Artikelwahl', '0')"),
                 {von, bis});
    m.auftrag = static_cast<std::int32_t>(db.letzteId());
    db.ausführen(QStringLiteral("INSERT INTO Artikelgruppen (Artikelgruppe, gelöscht) VALUES ('AAA Messgruppe', 0)"));
    m.gruppe = db.letzteId();
    for (int i = 0; i < 200; ++i) {
        // Price and cost rise with the number, so each article has its own: number 100 costs 110
        // with a cost of 12.
        db.ausführen(QStringLiteral("INSERT INTO ArtikelBezeichnungen (ArtikelBezeichnung, ArtikelgruppenID, Preis, Kosten, "
                                    "Rechnungstext, gelöscht) VALUES (?, ?, ?, ?, ?, 0)"),
                     {QStringLiteral("Messartikel %1").arg(i, 3, 10, QLatin1Char('0')), m.gruppe, 10.0 + i, 2.0 + i / 10.0,
                      QStringLiteral("Rechnungstext Messartikel %1").arg(i)});
        // Picks an article from the middle of the list, not its first or last entry.
        if (i == 100) m.artikel = db.letzteId();
    }
    std::vector<long long> kits;
    // Three kit articles with two kits each give six kits to spread the items over.
    for (int k = 0; k < 3; ++k) {
        db.ausführen(QStringLiteral("INSERT INTO KombiArtikel (KombiArtikelBezeichnung, KombinationsPreis, Kosten, gelöscht) "
                                    "VALUES (?, 50, 10, False)"),
                     {QStringLiteral("Messkoffer %1").arg(k)});
        const long long kombiArtikel = db.letzteId();
        for (int j = 0; j < 2; ++j) {
            db.ausführen(QStringLiteral("INSERT INTO Kombinationen (KombiArtikelID, Einsetzbar, gelöscht, Niederlassung) "
                                        "VALUES (?, True, False, 2)"),
                         {kombiArtikel});
            kits.push_back(db.letzteId());
        }
    }
    // The first 12 items go into the six kits, two in each; the other 28 have no kit. Every ninth
    // item, from 0 to 36, is not usable: 5 of 40, two of which (0 and 9) sit in kits.
    for (int i = 0; i < 40; ++i)
        db.ausführen(QStringLiteral("INSERT INTO Einzelteile (ArtikelbezeichnungID, Einsetzbar, gelöscht, KombiID, Niederlassung) "
                                    "VALUES (?, ?, False, ?, 2)"),
                     {m.artikel, i % 9 != 0, i < 12 ? kits[i % kits.size()] : 0LL});
    // Four suppliers, addresses 10 to 13, with prices from 4 to 7.
    for (int a = 0; a < 4; ++a)
        db.ausführen(QStringLiteral("INSERT INTO ZugAngebote (ArtikelbezeichnungID, HerkunftID, AdressenID, Preis, gelöscht) "
                                    "VALUES (?, 1, ?, ?, False)"),
                     {m.artikel, 10 + a, 4.0 + a});
    // The order numbers start one above the measured order, so none of these bookings is its own.
    // Each lasts three days, and the starts run from 3 days before the period to its last day, six
    // rows per start day. Quantities alternate between 1, 2 and 3.
    for (int r = 0; r < 60; ++r)
        db.ausführen(QStringLiteral("INSERT INTO Ladeliste (DetaillID, AuftragID, ArtikelID, HerkunftID, Anzahl, vonDatum, "
                                    "bisDatum, zuID, abgesagt, Ausgegeben) VALUES (0, ?, ?, 1, ?, ?, ?, 0, False, False)"),
                     {m.auftrag + 1 + r, m.artikel, 1 + r % 3, von.addDays(r % 10 - 3), von.addDays(r % 10)});
    t.bestätigen();
    return m;
}

// Finds the entry by the id in its text and gives the first match, or -1 if there is none; as an
// index, -1 clears a combo box.
int eintragNr(const QComboBox* liste, long long id)
{
    for (int i = 0; i < liste->count(); ++i)
        if (platform::controls::idAus(liste->itemText(i)) == id) return i;
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        z.Mehrwertsteuersatz = 19;
        z.ErmäßigterSteuersatz = 7;
        const Messdaten m = anlegen(z.Datenbank);
        orders::registrieren();
        orders::auftragsfenster()->auftragÖffnen(m.auftrag);
        auto* k = static_cast<orders::Kalkulation*>(platform::controls::fenster(QStringLiteral("Kalkulation")));
        k->show();
        QApplication::setActiveWindow(k);
        QApplication::processEvents();
        k->HinzufügenBestandArtikel_Click();
        // The period is entered before an article is chosen, since the stock figures are wanted
        // for these days.
        k->Text1->setText(bench::stichtag().addDays(30).toString(QStringLiteral("dd.MM.yyyy")));
        k->Text2->setText(bench::stichtag().addDays(36).toString(QStringLiteral("dd.MM.yyyy")));
        const int gruppe = eintragNr(k->Combo1, m.gruppe);
        std::vector<double> ms;
        // Without the group no run takes place and the list of times stays empty.
        for (int i = 0; i < 21 && gruppe >= 0; ++i) {
            // Emptied outside the timer, because choosing the same index again would not count as
            // a change.
            k->Combo1->setCurrentIndex(-1);
            QElapsedTimer uhr;
            uhr.start();
            k->Combo1->setCurrentIndex(gruppe);
            // The search has to wait until the group has filled this box, so it is part of the
            // measured time.
            k->Combo2->setCurrentIndex(eintragNr(k->Combo2, m.artikel));
            // Posted events are worked off before the clock is read.
            QApplication::processEvents();
            ms.push_back(uhr.nsecsElapsed() / 1e6);
        }
        const int optionen = k->Grid2->zeilen() - 2;
        const QString zahlen = k->Label68[0]->text() + QLatin1Char('/') + k->Label68[2]->text() + QLatin1Char('/') +
                               k->Label68[3]->text() + QLatin1Char('/') + k->Label68[1]->text();
        // No median is formed from an empty list; the goal flag then keeps its value.
        if (!ms.empty())
            erreicht = bench::ergebnisAusgeben("Kalkulation Artikelwahl (Gruppe mit 200 Artikeln bis Optionen und Zahlen)",
                                               bench::median(ms), 100,
                                               QStringLiteral("%1 Artikel, %2 Optionen, Bestand %3")
                                                   .arg(k->Combo2->count())
                                                   .arg(optionen)
                                                   .arg(zahlen));
        // The article figure must equal all 40 items written, those in kits and those not usable
        // included.
        gut = k->Combo2->count() == 200 && optionen == 8 && k->Label68[0]->text() == QStringLiteral("40");
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
