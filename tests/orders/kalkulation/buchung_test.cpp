// Booking the entry: every kind stored with its dispatch rows, the checks in
// their order with their texts and focus, a system expanded into its lines,
// deleted rows taken over, and a booking that fails or meets a changed row
// writing nothing.
#include "buchung.h"

#include "core/aktueller_auftrag.h"

#include "core/zustand.h"
#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"
#include "support/roh.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <clocale>
#include <functional>
#include <future>
#include <thread>

namespace kalkulationstest {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
const QString kZeitraum = s("01.06.2022 08:00|03.06.2022 18:00|0");

} // namespace

class Buchung : public MitBuchung {};

TEST_F(Buchung, JedeArtWirdMitIhrenLadelistenzeilenGebucht)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    struct Fall {
        const char* art;
        std::function<void()> eingeben;
        QString position;
        QStringList ladeliste;
    };
    const auto n = [](long x) { return QString::number(x); };
    const std::vector<Fall> fälle{
        {"Preisliste",
         [&] {
             kürzel(Qt::Key_L);
             wählen(k->Combo1, s("Aufbau pauschal"));
         },
         s("0|") + n(preis) + s("|Aufbau pauschal|1|3|250|0|0|2|1|0| |0"),
         {}},
        {"Artikel", [&] { artikelEintragen(s("Licht"), s("Scheinwerfer"), s("2")); },
         s("1|") + n(aSpot) + s("|Scheinwerfer|2|3|12.5|0|0|2|1|0| |0"), {s("1|") + n(aSpot) + s("|2|") + kZeitraum}},
        {"Kombination",
         [&] {
             kürzel(Qt::Key_K);
             wählen(k->Combo2, s("Lichtkoffer"));
             tippen(k->Text5, s("1"));
         },
         s("2|") + n(kKoffer) + s("|Lichtkoffer|1|3|30|0|0|2|1|0| |0"), {s("2|") + n(kKoffer) + s("|1|") + kZeitraum}},
        {"System",
         [&] {
             kürzel(Qt::Key_S);
             wählen(k->Combo2, s("Beschallung klein"));
             tippen(k->Text5, s("3"));
         },
         s("3|") + n(sKlein) + s("|Beschallung klein|3|3|150|0|0|2|1|0| |0"),
         {s("1|") + n(aKabel) + s("|6|") + kZeitraum, s("2|") + n(kKoffer) + s("|3|") + kZeitraum}},
        {"Personal",
         [&] {
             kürzel(Qt::Key_P);
             wählen(k->Combo2, s("Meier"));
         },
         s("5|") + n(meier) + s("|Meier|1|3|0|0|0|2|1|0| |0"), {}},
        {"Manuell",
         [&] {
             kürzel(Qt::Key_M);
             tippen(k->Text27, s("Aufbau"));
             tippen(k->Text8, s("Aufbauhilfe"));
         },
         s("6|0|Aufbau|1|3|0|0|0|2|1|0| |0"), {}},
        {"Zumietung",
         [&] {
             ASSERT_NO_FATAL_FAILURE(artikelEintragen(s("Licht"), s("Scheinwerfer"), s("1")));
             const int z = optionen().indexOf(s("Scheinwerfer von Verleih Nord|12,50|4,00|7|") + n(oSpotNord));
             ASSERT_GE(z, 0);
             optionKlicken(z + 2);
         },
         s("7|") + n(oSpotNord) + s("|Scheinwerfer von Verleih Nord|1|3|12.5|0|0|2|1|0| |0"),
         {s("7|") + n(oSpotNord) + s("|1|") + kZeitraum}},
        {"Verkauf",
         [&] {
             kürzel(Qt::Key_V);
             wählen(k->Combo1, 1);
             wählen(k->Combo2, s("Verbrauch"));
             wählen(k->Combo3, s("Gaffa"));
             tippen(k->Text5, s("4"));
         },
         s("22|") + n(gaffa) + s("|Gaffa|4|1|9.5|0|0|2|1|0| |0"), {s("22|") + n(gaffa) + s("|4|") + kZeitraum}},
        {"Verkauf aus Bestand",
         [&] {
             kürzel(Qt::Key_V);
             wählen(k->Combo1, 0);
             wählen(k->Combo2, s("Licht"));
             wählen(k->Combo3, s("Scheinwerfer"));
             tippen(k->Text5, s("1"));
         },
         s("24|") + n(aSpot) + s("|Scheinwerfer|1|1|0|0|0|2|1|0| |0"), {s("24|") + n(aSpot) + s("|1|") + kZeitraum}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.art);
        const long vorher = neueste();
        ASSERT_NO_FATAL_FAILURE(f.eingeben());
        ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
        EXPECT_EQ(k->FehlerLabel->text(), s("0"));
        EXPECT_FALSE(k->Frame1->isVisible());
        const long neu = neueste();
        ASSERT_GT(neu, vorher);
        EXPECT_EQ(gespeichert(neu), f.position);
        EXPECT_EQ(zeitraum(neu), s("01.06.2022 08:00-03.06.2022 18:00"));
        EXPECT_EQ(ladeliste(neu), f.ladeliste);
        EXPECT_GE(rowVon(neu), 2) << "the grid shows the new position";
        EXPECT_TRUE(k->Grid1->isEnabled());
    }
    EXPECT_TRUE(dialoge->angezeigt().empty()) << testumgebung::beschreibung(dialoge->angezeigt().front());
}

// On a German office PC the C library writes numbers with a comma (Qt takes
// LC_NUMERIC from the environment); the availability check puts its moments
// into SQL all the same, and booking more spots than there are is a shortage.
TEST_F(Buchung, FehlbestandUnterDeutschemGebietsschema)
{
    const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 fehlt (make test erzeugt es)";
    const auto zurück = qScopeGuard([&] { std::setlocale(LC_NUMERIC, vorher.c_str()); });
    // An order in July, when no other order has Scheinwerfer out: three are free.
    const long juli = auftrag({{s("Datum"), tag(2022, 7, 11, 8)}, {s("bisDatum"), tag(2022, 7, 12, 18)},
                               {s("Titel"), s("Hoffest")}});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen(juli));
    EXPECT_EQ(k->StatusBar1->text(2), s("Bestand: OK"));
    ASSERT_NO_FATAL_FAILURE(artikelEintragen(s("Licht"), s("Scheinwerfer"), s("3")));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    EXPECT_EQ(k->FehlerLabel->text(), s("0"));
    EXPECT_EQ(k->StatusBar1->text(2), s("Bestand: OK"));
    ASSERT_NO_FATAL_FAILURE(artikelEintragen(s("Licht"), s("Scheinwerfer"), s("3")));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    EXPECT_EQ(k->FehlerLabel->text(), s("0"));
    EXPECT_EQ(k->StatusBar1->text(2), s("Fehlbestand"));
    EXPECT_TRUE(dialoge->angezeigt().empty()) << testumgebung::beschreibung(dialoge->angezeigt().front());
}

// The order window moved on to an order in July while the calculation shows
// the order of 01.06. 08:00 to 03.06. 18:00: the entry proposes and checks
// that period and books into that order.
TEST_F(Buchung, DerZeitraumIstDerDesAuftragsDerKalkulation)
{
    const long juli = auftrag({{s("Datum"), tag(2022, 7, 11, 9)}, {s("bisDatum"), tag(2022, 7, 12, 17)}});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    f->auftragÖffnen(juli);
    warten();
    ASSERT_EQ(core::aktuellerAuftrag().AuftragNr, juli);
    const long vorher = neueste();
    ASSERT_NO_FATAL_FAILURE(artikelEintragen(s("Licht"), s("Scheinwerfer"), s("1")));
    EXPECT_EQ(k->Text3->text(), s("08:00"));
    EXPECT_EQ(k->Text4->text(), s("18:00"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    ASSERT_TRUE(dialoge.prüfen());
    const long neu = neueste();
    ASSERT_NE(neu, vorher);
    EXPECT_EQ(wert(s("SELECT AuftragID FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(neu)}).alsGanzzahl(), n);
    EXPECT_EQ(zeitraum(neu), s("01.06.2022 08:00-03.06.2022 18:00"));
}

// Return in the count books the position and closes the frame, as "OK" does.
TEST_F(Buchung, EingabetasteInDerAnzahlBuchtWieOK)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    const long vorher = neueste();
    ASSERT_NO_FATAL_FAILURE(artikelEintragen(s("Licht"), s("Scheinwerfer"), s("3")));
    ASSERT_EQ(QApplication::focusWidget(), k->Text5);
    ASSERT_EQ(k->Text5->text(), s("3"));
    taste(k->Text5, Qt::Key_Return);
    warten();
    EXPECT_EQ(k->FehlerLabel->text(), s("0"));
    EXPECT_FALSE(k->Frame1->isVisible());
    const long neu = neueste();
    ASSERT_GT(neu, vorher);
    EXPECT_EQ(gespeichert(neu).section(QLatin1Char('|'), 0, 3), s("1|") + QString::number(aSpot) + s("|Scheinwerfer|3"));
    EXPECT_TRUE(dialoge->angezeigt().empty()) << testumgebung::beschreibung(dialoge->angezeigt().front());

    // A refused count stays in the frame with its message, as with "OK".
    ASSERT_NO_FATAL_FAILURE(artikelEintragen(s("Licht"), s("Scheinwerfer"), s("0")));
    dialoge->meldungBeantworten(Knopf::ok, s("Anzahl = 0 "));
    taste(k->Text5, Qt::Key_Return);
    warten();
    EXPECT_EQ(k->FehlerLabel->text(), s("1"));
    EXPECT_TRUE(k->Frame1->isVisible());
    EXPECT_EQ(neueste(), neu);
}

TEST_F(Buchung, ÜbernehmenLässtDenRahmenOffenUndSperrtDieKnöpfe)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(artikelEintragen(s("Licht"), s("Scheinwerfer"), s("3")));
    k->Text6->setText(s("10"));
    k->Text9->setText(s("10"));
    k->Text13->clear();
    k->Text7->clear();
    ASSERT_NO_FATAL_FAILURE(klick(k->Command1));
    EXPECT_TRUE(k->Frame1->isVisible());
    EXPECT_FALSE(k->Command1->isEnabled());
    EXPECT_FALSE(k->Command7->isEnabled());
    // Empty fields are stored as 0 and show it.
    EXPECT_EQ(k->Text13->text(), s("0"));
    EXPECT_EQ(k->Text7->text(), s("0"));
    EXPECT_EQ(gespeichert(neueste()), s("1|") + QString::number(aSpot) + s("|Scheinwerfer|3|3|10|10|0|2|1|0| |0"));
    // Grid and totals: the fixture's position has no price, the new one 3 x 3 days x 10.
    EXPECT_EQ(k->Label30->text(), s("90,00"));
    EXPECT_EQ(k->Label32->text(), s("107,10"));
}

TEST_F(Buchung, PrüfungenInIhrerReihenfolgeMitTextUndFokus)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(artikelEintragen(s("Licht"), s("Scheinwerfer"), s("2")));
    struct Fall {
        orders::Eingabefeld* orders::Kalkulation::*feld;
        const char* wert;
        const char* meldung;
        orders::Eingabefeld* orders::Kalkulation::*fokus;
    };
    using K = orders::Kalkulation;
    const Fall fälle[] = {
        {&K::Text1, "31.02.2022", "Das ist kein Datum !", &K::Text1},
        {&K::Text2, "", "Das ist kein Datum !", &K::Text2},
        {&K::Text3, "25:00", "Das ist keine Uhrzeit !", &K::Text3},
        {&K::Text4, "x", "Das ist keine Uhrzeit !", &K::Text4},
        {&K::Text41, "", "Das ist kein Datum!", &K::Text41},
        {&K::Text40, "1.13.2022", "Das ist kein Datum!", &K::Text40},
        {&K::Text39, "", "Das ist keine Uhrzeit !", &K::Text39},
        {&K::Text38, "18:60", "Das ist keine Uhrzeit !", &K::Text38},
        {&K::Text3, "07:59", "Das eingegebene Datum befindet sich ausserhalb des Auftragszeitraumes", &K::Text1},
        {&K::Text4, "18:01", "Das eingegebene Datum befindet sich ausserhalb des Auftragszeitraumes", &K::Text2},
        {&K::Text41, "04.06.2022", "Startdatum nach Enddatum!", &K::Text41},
        {&K::Text5, "0", "Anzahl = 0 ", &K::Text5},
        {&K::Text5, "", "Anzahl = 0 ", &K::Text5},
        {&K::Text5, "abc", "Anzahl = 0 ", &K::Text5},
        {&K::Text5, "2,5", "Nur ganze Zahlen erlaubt!", &K::Text5},
        {&K::Text5, "2a", "Nur ganze Zahlen erlaubt!", &K::Text5},
        {&K::Text5, "40000", "Die Anzahl liegt außerhalb des zulässigen Bereichs!", &K::Text5},
        {&K::Text5, "-2", "Eine negative Anzahl ist nicht zulässig!", &K::Text5},
    };
    const long vorher = neueste();
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.meldung + std::string(" ") + f.wert);
        orders::Eingabefeld* feld = k->*f.feld;
        const QString alt = feld->text();
        feld->setText(s(f.wert));
        dialoge->meldungBeantworten(Knopf::ok, s(f.meldung));
        ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
        EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
        EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::ausruf);
        EXPECT_EQ(QApplication::focusWidget(), k->*f.fokus);
        EXPECT_EQ(k->FehlerLabel->text(), s("1"));
        EXPECT_TRUE(k->Frame1->isVisible());
        EXPECT_EQ(feld->text(), s(f.wert));
        feld->setText(alt);
    }
    // An end before the start; equal ones pass.
    k->Text2->setText(s("01.06.2022"));
    k->Text4->setText(s("07:59"));
    dialoge->meldungBeantworten(Knopf::ok, s("Startdatum nach Enddatum!"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    EXPECT_EQ(QApplication::focusWidget(), k->Text1);
    k->Text2->setText(s("03.06.2022"));
    k->Text4->setText(s("18:00"));
    k->Text8->clear();
    dialoge->meldungBeantworten(Knopf::ok, s("Kein Rechnungstext"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    EXPECT_EQ(QApplication::focusWidget(), k->Text8);
    EXPECT_EQ(neueste(), vorher) << "nothing refused is stored";

    // With every field right again the same frame books.
    k->Text8->setPlainText(s("Scheinwerfer 1 kW"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    EXPECT_EQ(k->FehlerLabel->text(), s("0"));
    EXPECT_GT(neueste(), vorher);
}

TEST_F(Buchung, WasJedeArtVerlangt)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    const long vorher = neueste();
    struct Fall {
        const char* was;
        std::function<void()> eingeben;
        const char* meldung;
        std::function<QWidget*()> fokus;
    };
    const std::vector<Fall> fälle{
        {"price list without entry",
         [&] {
             kürzel(Qt::Key_L);
             tippen(k->Text5, s("1"));
             k->Text8->setPlainText(s("Pauschale"));
         },
         "Kein Artikel !", [&] { return k->Combo1; }},
        {"staff without a member",
         [&] {
             kürzel(Qt::Key_P);
             k->Command7->setEnabled(true);
             k->Text8->setPlainText(s("Technik"));
         },
         "Kein Mitarbeiter gewählt", [&] { return k->Combo2; }},
        {"manual line without text",
         [&] {
             kürzel(Qt::Key_M);
             tippen(k->Text27, s("a"));
             taste(k->Text27, Qt::Key_Backspace);
             k->Text8->setPlainText(s("Aufbau"));
         },
         "Kein Artikel eingegeben", [&] { return k->Text27; }},
        {"manual line of 2,5",
         [&] {
             kürzel(Qt::Key_M);
             tippen(k->Text27, s("Aufbau"));
             k->Text8->setPlainText(s("Aufbau"));
             k->Text5->setText(s("2,5"));
         },
         "Nur ganze Zahlen erlaubt!", [&] { return k->Text5; }},
        {"system lines beyond 16 bits",
         [&] {
             kürzel(Qt::Key_S);
             wählen(k->Combo2, s("Beschallung klein"));
             tippen(k->Text5, s("20000"));
         },
         "Die Anzahl liegt außerhalb des zulässigen Bereichs!", [&] { return k->Text5; }},
        {"no VAT choice that exists",
         [&] {
             kürzel(Qt::Key_M);
             tippen(k->Text27, s("Aufbau"));
             k->Text8->setPlainText(s("Aufbau"));
             k->Combo8->addItem(s("99"));
             k->Combo8->setCurrentIndex(3);
         },
         "Steuersatz unplausibel", [&] { return k->Combo8; }},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        ASSERT_NO_FATAL_FAILURE(f.eingeben());
        dialoge->meldungBeantworten(Knopf::ok, s(f.meldung));
        ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
        EXPECT_EQ(k->FehlerLabel->text(), s("1"));
        EXPECT_EQ(QApplication::focusWidget(), f.fokus());
        EXPECT_EQ(neueste(), vorher);
        EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste")), 5) << "the fixture's dispatch rows only";
        ASSERT_NO_FATAL_FAILURE(klick(k->Command3));
        if (k->Combo8->count() > 3) k->Combo8->removeItem(3);
        k->Combo8->setCurrentIndex(2);
    }

    // A negative count of a line that takes nothing out of the warehouse is stored.
    kürzel(Qt::Key_M);
    tippen(k->Text27, s("Gutschrift"));
    k->Text8->setPlainText(s("Gutschrift"));
    k->Text5->setText(s("-2"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    EXPECT_EQ(gespeichert(neueste()), s("6|0|Gutschrift|-2|3|0|0|0|2|1|0| |0"));
    EXPECT_TRUE(ladeliste(neueste()).isEmpty());
}

TEST_F(Buchung, GelöschteZeileWirdÜbernommenSonstAngehängt)
{
    // A deleted row of another order, with a lock and an area of its own.
    const long alt = static_cast<long>(einfügen(s("Auftragsdetaills"), {{s("AuftragID"), Wert(n + 7)}, {s("HerkunftID"), 6},
                                                                       {s("gelöscht"), true}, {s("BereichID"), 44},
                                                                       {s("zuID"), 12}, {s("Artikel"), s("alt")}}));
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(artikelEintragen(s("Licht"), s("Scheinwerfer"), s("1")));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command1));
    EXPECT_EQ(neueste(), alt);
    EXPECT_EQ(gespeichert(alt), s("1|") + QString::number(aSpot) + s("|Scheinwerfer|1|3|12.5|0|0|2|1|0| |0"));
    EXPECT_EQ(wert(s("SELECT AuftragID FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(alt)}).alsGanzzahl(), n);
    // With none left, a new row.
    tippen(k->Text5, s("1"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command1));
    EXPECT_GT(neueste(), alt);
}

TEST_F(Buchung, EinFehlerNachDerPositionHinterlässtNichts)
{
    const long alt = static_cast<long>(einfügen(s("Auftragsdetaills"), {{s("AuftragID"), Wert(n + 7)}, {s("gelöscht"), true}}));
    {
        testumgebung::Rohzugriff roh(pfad(s("Daten.mdb")));
        roh.ausführen(s("CREATE TRIGGER kaputt BEFORE INSERT ON Ladeliste BEGIN SELECT RAISE(ABORT, 'Ladeliste gesperrt'); END"));
    }
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(artikelEintragen(s("Licht"), s("Scheinwerfer"), s("2")));
    dialoge->meldungBeantworten(Knopf::ok);
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_TRUE(dialoge->angezeigt()[0].text.contains(s("Ladeliste gesperrt"))) << dialoge->angezeigt()[0].text.toStdString();
    EXPECT_EQ(k->FehlerLabel->text(), s("1"));
    EXPECT_TRUE(k->Frame1->isVisible());
    EXPECT_EQ(k->Text5->text(), s("2"));
    EXPECT_EQ(gespeichert(alt).section(QLatin1Char('|'), -1), s("-1")) << "the deleted row stays deleted";
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Auftragsdetaills WHERE gelöscht = False")), 1);
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste")), 5);
}

TEST_F(Buchung, ZweiArbeitsplätzeÜbernehmenVerschiedeneZeilen)
{
    const long erste = static_cast<long>(einfügen(s("Auftragsdetaills"), {{s("AuftragID"), Wert(n + 7)}, {s("gelöscht"), true}}));
    const long zweite = static_cast<long>(einfügen(s("Auftragsdetaills"), {{s("AuftragID"), Wert(n + 8)}, {s("gelöscht"), true}}));
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(artikelEintragen(s("Licht"), s("Scheinwerfer"), s("1")));

    // The other workstation is in the middle of its booking: it has taken
    // over the first deleted row and commits a moment later.
    std::promise<void> begonnen;
    std::thread anderer([&, datei = pfad(s("Daten.mdb"))] {
        testumgebung::Rohzugriff roh(datei);
        roh.ausführen(s("BEGIN IMMEDIATE; UPDATE Auftragsdetaills SET gelöscht = 0, AuftragID = 999 WHERE DetaillID = "
                        "(SELECT Min(DetaillID) FROM Auftragsdetaills WHERE gelöscht = -1)"));
        begonnen.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        roh.ausführen(s("COMMIT"));
    });
    begonnen.get_future().wait();
    klick(k->Command7);
    anderer.join();
    EXPECT_EQ(k->FehlerLabel->text(), s("0"));
    EXPECT_EQ(wert(s("SELECT AuftragID FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(erste)}).alsGanzzahl(), 999);
    EXPECT_EQ(neueste(), zweite);
    EXPECT_EQ(ladeliste(zweite).size(), 1);
}

TEST_F(Buchung, EineInzwischenGelöschtePositionWirdGemeldet)
{
    const long p = position({{s("HerkunftID"), 6}, {s("Anzahl"), 1}, {s("Artikel"), s("Aufbau")}, {s("Preis"), 50.0},
                             {s("Rechnungstext"), s("Aufbau")}, {s("Tage"), 3.0}});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(positionKlicken(p, 3));
    ASSERT_TRUE(k->Frame1->isVisible());
    andererArbeitsplatz(s("UPDATE Auftragsdetaills SET gelöscht = True WHERE DetaillID = ?"), {Wert(p)});
    k->Text6->setText(s("60"));
    dialoge->meldungBeantworten(Knopf::ok, s("Die Position wurde inzwischen gelöscht!"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    EXPECT_EQ(k->FehlerLabel->text(), s("1"));
    EXPECT_TRUE(k->Frame1->isVisible());
    EXPECT_EQ(gespeichert(p), s("6|0|Aufbau|1|3|50|-|-|2|1|0|-|-1"));
}

TEST_F(Buchung, EineÜbernahmeDieKeineZeileTrifftSchreibtNichts)
{
    const long alt = static_cast<long>(einfügen(s("Auftragsdetaills"), {{s("AuftragID"), Wert(n + 7)}, {s("gelöscht"), true}}));
    // The update of the deleted row meets none (the engine passes it over).
    testumgebung::Rohzugriff(pfad(s("Daten.mdb")))
        .ausführen(s("CREATE TRIGGER vorbei BEFORE UPDATE ON Auftragsdetaills WHEN OLD.gelöscht <> 0 "
                     "BEGIN SELECT RAISE(IGNORE); END"));
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    const long ladezeilen = anzahl(s("SELECT Count(*) FROM Ladeliste"));
    ASSERT_NO_FATAL_FAILURE(artikelEintragen(s("Licht"), s("Scheinwerfer"), s("2")));
    dialoge->meldungBeantworten(Knopf::ok);
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_TRUE(dialoge->angezeigt()[0].text.contains(s("3021"))) << dialoge->angezeigt()[0].text.toStdString();
    EXPECT_EQ(k->FehlerLabel->text(), s("1"));
    EXPECT_TRUE(k->Frame1->isVisible());
    EXPECT_EQ(gespeichert(alt).section(QLatin1Char('|'), -1), s("-1"));
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Auftragsdetaills WHERE gelöscht = False")), 1);
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste")), ladezeilen) << "no dispatch row for a position never written";
}

TEST_F(Buchung, DerFehlbestandEinesVerkaufsKommtMitDerBuchung)
{
    db().ausführen(s("UPDATE Artikel SET Mindestbestand = 10, Fehlbestand = 0 WHERE ArtikelID = ?"), {Wert(gaffa)});
    // The other workstation looks at the file at the moment the figure is
    // written: what it sees then is recorded beside the figure.
    platform::db::Verbindung zweite = platform::db::Verbindung::öffnen(pfad(s("Daten.mdb")));
    const auto verkäufe = [&] {
        return zweite
            .einzelwert(s("SELECT Count(*) FROM Auftragsdetaills WHERE ArtikelID = ? AND HerkunftID = 22 AND gelöscht = False"),
                        {Wert(gaffa)})
            .alsGanzzahl();
    };
    platform::db::appwerte::setze(s("sonde_zweiter"), [&] { return Wert(static_cast<std::int32_t>(verkäufe())); });
    testumgebung::Rohzugriff roh(pfad(s("Daten.mdb")));
    roh.ausführen(s("CREATE TABLE Sonde (gesehen INTEGER); "
                    "CREATE TRIGGER sonde AFTER UPDATE OF Fehlbestand ON Artikel "
                    "BEGIN INSERT INTO Sonde VALUES (sonde_zweiter()); END"));

    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    kürzel(Qt::Key_V);
    wählen(k->Combo1, 1);
    wählen(k->Combo2, s("Verbrauch"));
    wählen(k->Combo3, s("Gaffa"));
    tippen(k->Text5, s("4"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    EXPECT_EQ(k->FehlerLabel->text(), s("0"));
    // Written once, while the booking was not yet visible to others: both
    // are stored in one step.
    const auto gesehen = roh.zeilen(s("SELECT gesehen FROM Sonde"));
    ASSERT_EQ(gesehen.size(), 1);
    EXPECT_EQ(gesehen[0][0].alsGanzzahl(), 0);
    EXPECT_EQ(verkäufe(), 1);
    platform::db::appwerte::setze(s("sonde_zweiter"), [] { return Wert(); });
}

} // namespace kalkulationstest
