// The calendar list (days, placing and colours, a refill), the lists by
// customer and venue, opening an order from each, and finding an order by
// its number or invoice number.
#include "listen.h"

#include "platform/controls/datumsfeld.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace auftragstest {

namespace {

// Read once at program start, so the dates stored in the orders and the expected rows of the tests
// count from the same day.
const QDate heute = QDate::currentDate();
// Row 0 stands for 30 days before today, so today is row 30. For example, today + 2 gives 32,
// today - 30 gives 0 and today + 365 gives 395, the last row.
int kalenderzeile(const QDate& d) { return 30 + static_cast<int>(heute.daysTo(d)); }
// Negative values lie before today. am(5, 22) is 22:00 five days ahead; without an hour the time
// is 10:00.
Wert am(int tageAbHeute, int stunde = 10) { return Wert(QDateTime(heute.addDays(tageAbHeute), QTime(stunde, 0))); }

} // namespace

TEST_F(MitListen, KalenderHatDieTageUmDenLadetagUndDieKnöpfe)
{
    öffnen();
    // 30 days back, today and 365 days ahead make 396 rows. The check is an ASSERT because the
    // lines below read rows as far as 395.
    ASSERT_EQ(f->Gitter1->zeilen(), 396);
    EXPECT_EQ(f->Gitter1->spalten(), 800);
    EXPECT_EQ(f->Gitter1->festeSpalten(), 2);
    EXPECT_EQ(f->Gitter1->text(0, 1), heute.addDays(-30).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(f->Gitter1->text(395, 1), heute.addDays(365).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(f->Gitter1->text(30, 0), QLocale(QLocale::German).dayName(heute.dayOfWeek()));
    // Row 30 is today, and its day name is marked yellow. The row below is an ordinary day, where
    // the date cell reports 0, no colour of its own, while the empty order cell in column 29 is
    // white.
    EXPECT_EQ(f->Gitter1->hintergrund(30, 0), rgb(255, 255, 0));
    EXPECT_EQ(f->Gitter1->hintergrund(31, 1), 0);
    EXPECT_EQ(f->Gitter1->hintergrund(31, 29), rgb(255, 255, 255));
    EXPECT_EQ(f->Gitter1->spaltenbreite(2), 650);
    EXPECT_EQ(f->Gitter1->zeilenhöhe(200), 250);
    EXPECT_TRUE(f->Gitter1->isVisible());
    EXPECT_FALSE(f->Gitter3->isVisible());
    EXPECT_EQ(f->Command1->toolTip(), QStringLiteral("Aktualisiert die Darstellung in Form eines Kalenders"));
    EXPECT_EQ(f->Command2->toolTip(), QStringLiteral("Akualisiert die Darstellung nach Kunden sortiert"));
    EXPECT_EQ(f->Command3->toolTip(), QStringLiteral("Aktualisiert die Darstellung nach Veranstaltungsorten sortiert"));
    // Nothing has been clicked yet, so the label still holds this fixed text. Opening the day view
    // replaces it with the chosen day.
    EXPECT_EQ(f->Label28->text(), QStringLiteral("23.12.00"));
}

// One order of the colour test: the columns it is stored with and the look its calendar cell must
// have. The colours are numbers as rgb() builds them, with red in the lowest byte, so yellow is
// 255 + 256 * 255 = 65535.
struct Farbfall {
    QMap<QString, Wert> flags;
    long text;
    long grund;
    bool unterstrichen;
};

// The cases set flags in pairs to show which one decides the colour: Reservierung and Auftrag each
// win over Angebot, berechnet over Auftrag, abgesagt over berechnet, and bezahlt over abgesagt.
// Underlining is separate from that: it appears with Auftragstyp 0 and not with 1 or when the
// column is left out.
TEST_F(MitListen, KalenderFärbtNachDerReihenfolgeDerFlags)
{
    const long gelb = rgb(255, 255, 0), magenta = rgb(255, 0, 255), rot = rgb(255, 0, 0), hellgrün = rgb(128, 255, 15),
               blau = rgb(0, 0, 128), oliv = rgb(128, 128, 0), weiß = rgb(255, 255, 255);
    const auto an = Wert(true);
    // Black text is the grid's standard colour (0).
    const QList<Farbfall> fälle{
        {{}, 0, weiß, false},
        {{{QStringLiteral("Angebot"), an}}, 0, gelb, false},
        {{{QStringLiteral("Angebot"), an}, {QStringLiteral("Reservierung"), an}}, 0, magenta, false},
        {{{QStringLiteral("Angebot"), an}, {QStringLiteral("Auftrag"), an}}, 0, rot, false},
        {{{QStringLiteral("Auftrag"), an}, {QStringLiteral("berechnet"), an}}, 0, hellgrün, false},
        {{{QStringLiteral("berechnet"), an}, {QStringLiteral("abgesagt"), an}}, weiß, blau, false},
        {{{QStringLiteral("abgesagt"), an}, {QStringLiteral("bezahlt"), an}}, weiß, oliv, false},
        {{{QStringLiteral("Auftragstyp"), Wert(0)}}, 0, weiß, true},
        {{{QStringLiteral("Auftragstyp"), Wert(1)}, {QStringLiteral("Reservierung"), an}}, 0, magenta, false},
    };
    QList<long> nummern;
    // Case i gets day i + 1 to itself, so its order is alone in row 31 + i and must stand in
    // column 2. Nine cases fill rows 31 to 39.
    for (int i = 0; i < fälle.size(); ++i) {
        // A copy, because the dates are added to it while the table of cases stays constant.
        QMap<QString, Wert> w = fälle[i].flags;
        w.insert(QStringLiteral("Datum"), am(i + 1));
        w.insert(QStringLiteral("bisDatum"), am(i + 1, 18));
        nummern << auftrag(w);
    }
    // The orders exist before the window opens and no button is clicked afterwards, so this checks
    // the first fill of the calendar.
    öffnen();
    for (int i = 0; i < fälle.size(); ++i) {
        SCOPED_TRACE(i);
        const int z = kalenderzeile(heute.addDays(i + 1));
        EXPECT_EQ(f->Gitter1->text(z, 2), QString::number(nummern[i]));
        EXPECT_EQ(f->Gitter1->vordergrund(z, 2), fälle[i].text);
        EXPECT_EQ(f->Gitter1->hintergrund(z, 2), fälle[i].grund);
        EXPECT_EQ(f->Gitter1->unterstrichen(z, 2), fälle[i].unterstrichen);
        // An order lasting one day takes a single cell, so the next column stays empty.
        EXPECT_EQ(f->Gitter1->text(z, 3), QString());
    }
}

TEST_F(MitListen, KalenderStelltJedenTagDesZeitraumsEin)
{
    // Only eight hours long, but it touches two dates and so must appear on both day 5 and day 6.
    const long überNacht = auftrag({{QStringLiteral("Datum"), am(5, 22)}, {QStringLiteral("bisDatum"), am(6, 6)}});
    // Begins before the first row and ends at 01:00 on day -29, so just rows 0 and 1 show it.
    const long vorher = auftrag({{QStringLiteral("Datum"), am(-40)}, {QStringLiteral("bisDatum"), am(-29, 1)}});
    // Begins on the last row and runs past the end of the calendar, so it is cut off after row
    // 395.
    const long bisEnde = auftrag({{QStringLiteral("Datum"), am(365, 23)}, {QStringLiteral("bisDatum"), am(400)}});
    // Ends a day before it begins. It must appear on neither day, which the empty rows for days 7
    // and 8 prove.
    const long rückwärts = auftrag({{QStringLiteral("Datum"), am(8)}, {QStringLiteral("bisDatum"), am(7)}});
    // Has no end date and is left out. Its start at 08:00 would otherwise put it on day 5, where
    // the third cell is expected to be empty.
    const long offen = auftrag({{QStringLiteral("Datum"), am(5, 8)}});
    const long später = auftrag({{QStringLiteral("Datum"), am(6, 1)}, {QStringLiteral("bisDatum"), am(6, 2)}});
    // Created last but starting before überNacht, so the order of the columns must come from the
    // start time and not from the order number.
    const long davor = auftrag({{QStringLiteral("Datum"), am(4, 22)}, {QStringLiteral("bisDatum"), am(5, 1)}});
    öffnen();
    // Reads the first three order cells of a day, skipping the two fixed columns for day name and
    // date. Inside this test the name hides the tag(year, month, day) used by other tests.
    auto tag = [&](int tage) { return zeile(f->Gitter1, kalenderzeile(heute.addDays(tage))).mid(2, 3); };
    const QString leer;
    // Earlier starts stand further left; each day has its own free column.
    EXPECT_EQ(tag(4), QStringList({QString::number(davor), leer, leer}));
    EXPECT_EQ(tag(5), QStringList({QString::number(davor), QString::number(überNacht), leer}));
    // überNacht moves from the second order column on day 5 to the first on day 6, since davor has
    // ended by then. An order does not keep its column from day to day.
    EXPECT_EQ(tag(6), QStringList({QString::number(überNacht), QString::number(später), leer}));
    EXPECT_EQ(zeile(f->Gitter1, 0).mid(2, 2), QStringList({QString::number(vorher), leer}));
    EXPECT_EQ(zeile(f->Gitter1, 1).mid(2, 2), QStringList({QString::number(vorher), leer}));
    EXPECT_EQ(zeile(f->Gitter1, 395).mid(2, 2), QStringList({QString::number(bisEnde), leer}));
    EXPECT_EQ(tag(7), QStringList({leer, leer, leer}));
    EXPECT_EQ(tag(8), QStringList({leer, leer, leer}));
    (void)rückwärts;
    (void)offen;
}

TEST_F(MitListen, NeuesFüllenLeertAuchDieSpaltenHinterDer29)
{
    // 31 orders on one day fill columns 2 to 32.
    QList<long> nummern;
    // The starts run from 08:00 to 08:30, one minute apart, so order i lands in column 2 + i. Only
    // the last one is paid, which makes its colour easy to follow when the columns shift.
    for (int i = 0; i < 31; ++i)
        nummern << auftrag({{QStringLiteral("Datum"), Wert(QDateTime(heute.addDays(3), QTime(8, i)))},
                            {QStringLiteral("bisDatum"), am(3, 20)},
                            {QStringLiteral("bezahlt"), Wert(i == 30)}});
    öffnen();
    const int z = kalenderzeile(heute.addDays(3));
    ASSERT_EQ(f->Gitter1->text(z, 32), QString::number(nummern[30]));
    EXPECT_EQ(f->Gitter1->hintergrund(z, 32), rgb(128, 128, 0));
    EXPECT_EQ(f->Gitter1->text(z, 33), QString());

    // The first order disappears without the window's doing, so the calendar learns of it only
    // through the refill below. The 30 remaining orders then each move one column to the left, the
    // paid one from 32 to 31.
    andererArbeitsplatz(QStringLiteral("DELETE FROM Verleihaufträge WHERE AuftragNr = ?"), {nummern[0]});
    klicken(f->Command1);
    EXPECT_EQ(f->Gitter1->text(z, 2), QString::number(nummern[1]));
    EXPECT_EQ(f->Gitter1->text(z, 31), QString::number(nummern[30]));
    EXPECT_EQ(f->Gitter1->hintergrund(z, 31), rgb(128, 128, 0));
    EXPECT_EQ(f->Gitter1->vordergrund(z, 31), rgb(255, 255, 255));
    // The last order stood here before the refill. Text and both colours must be gone; a refill
    // that cleared only the columns up to 29 would leave the old number and the olive cell behind.
    // Beyond column 29 an empty cell reports 0 rather than white.
    EXPECT_EQ(f->Gitter1->text(z, 32), QString());
    EXPECT_EQ(f->Gitter1->hintergrund(z, 32), 0);
    EXPECT_EQ(f->Gitter1->vordergrund(z, 32), 0);
    EXPECT_TRUE(f->Command28->isEnabled());
}

TEST_F(MitListen, KlickInDenKalenderSpeichertUndÖffnet)
{
    const long a = auftrag({{QStringLiteral("Datum"), am(-2)}, {QStringLiteral("bisDatum"), am(-1)}, {QStringLiteral("Titel"), QStringLiteral("Erster")}});
    const long b = auftrag({{QStringLiteral("Datum"), am(2)}, {QStringLiteral("bisDatum"), am(2)}, {QStringLiteral("Titel"), QStringLiteral("Zweiter")}});
    öffnen();
    // The rest of the test relies on the window showing the first order after opening, since that
    // is the order edited and saved.
    ASSERT_EQ(f->AuftragNr->text(), QString::number(a));
    // With the old title selected, typing replaces "Erster" instead of adding to it.
    f->VTitel->selectAll();
    tippen(f->VTitel, QStringLiteral("Neu"));

    // An empty cell opens nothing, but its row is the day view's day.
    zelleKlicken(f->Gitter1, kalenderzeile(heute.addDays(2)), 5);
    EXPECT_EQ(f->AuftragNr->text(), QString::number(a));
    // The click on the empty cell still chose a row, and the day view opens for that row's day.
    klicken(f->Command28);
    EXPECT_TRUE(f->Frame11->isVisible());
    EXPECT_EQ(f->Label28->text(), heute.addDays(2).toString(QStringLiteral("dd.MM.yy")));

    // Leads back from the day view to the calendar, so that a cell can be clicked again.
    klicken(f->Command1);
    EXPECT_FALSE(f->Frame11->isVisible());
    zelleKlicken(f->Gitter1, kalenderzeile(heute.addDays(2)), 2);
    EXPECT_EQ(f->AuftragNr->text(), QString::number(b));
    EXPECT_EQ(f->VTitel->text(), QStringLiteral("Zweiter"));
    // Read from the database: the typed title was stored under the first order before the second
    // one replaced it in the window.
    EXPECT_EQ(spalte(QStringLiteral("Titel"), a), QStringLiteral("Neu"));
}

TEST_F(MitListen, KalenderÖffnetNichtsWennDerAngezeigteAuftragKeinenZeitraumHat)
{
    const long ohne = auftrag({{QStringLiteral("Titel"), QStringLiteral("ohne")}});
    const long b = auftrag({{QStringLiteral("Datum"), am(2)}, {QStringLiteral("bisDatum"), am(2)}});
    öffnen();
    // This order has no dates, so it is opened by its number instead of through a calendar cell.
    f->auftragÖffnen(ohne);
    // The answer must be queued before the click, because the message appears while the click is
    // being handled.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der angezeigte Auftrag hat keinen vollständigen Zeitraum!\n"
                                                          "Geben Sie bitte Start- und Enddatum ein."));
    zelleKlicken(f->Gitter1, kalenderzeile(heute.addDays(2)), 2);
    // The refusal keeps the incomplete order in the window, although the clicked cell holds a
    // valid one.
    EXPECT_EQ(f->AuftragNr->text(), QString::number(ohne));
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Vorbix"));
    (void)b;
}

TEST_F(MitListen, ListenNachKundeUndOrtInIhrerOrdnung)
{
    // Zander is created before Albers, so a list in order of creation would fail the check for
    // sorting by name.
    const long zander = adresse(QStringLiteral("Zander"));
    const long albers = adresse(QStringLiteral("Albers"));
    const long halle = static_cast<long>(einfügen(QStringLiteral("Säle"), {{QStringLiteral("Saalname"), QStringLiteral("Halle")},
                                                                          {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    // Created before z1 but starting a month later, which shows that orders of one customer are
    // sorted by start date. It has no SaalNr and so falls under the orders without a venue in the
    // second list.
    const long z2 = auftrag({{QStringLiteral("AdressenID"), Wert(zander)}, {QStringLiteral("Datum"), tag(2030, 5, 2, 9)},
                             {QStringLiteral("bisDatum"), tag(2030, 5, 3, 18)}, {QStringLiteral("Titel"), QStringLiteral("Gala")}});
    const long z1 = auftrag({{QStringLiteral("AdressenID"), Wert(zander)}, {QStringLiteral("SaalNr"), Wert(halle)},
                             {QStringLiteral("Datum"), tag(2030, 4, 1)}, {QStringLiteral("bisDatum"), tag(2030, 4, 1)}});
    const long a = auftrag({{QStringLiteral("AdressenID"), Wert(albers)}, {QStringLiteral("SaalNr"), Wert(halle)},
                            {QStringLiteral("Datum"), tag(2030, 6, 1)}, {QStringLiteral("bisDatum"), tag(2030, 6, 2)},
                            {QStringLiteral("Titel"), QStringLiteral("Messe")}});
    const long platzhalter = auftrag({{QStringLiteral("Datum"), tag(2031, 1, 1)}, {QStringLiteral("bisDatum"), tag(2031, 1, 1)}});
    // Points to a customer and a venue numbered 999, which this test does not create. The order is
    // left out of both lists, unlike one with no customer or venue chosen.
    const long ohneKunde = auftrag({{QStringLiteral("AdressenID"), Wert(999)}, {QStringLiteral("SaalNr"), Wert(999)},
                                    {QStringLiteral("Datum"), tag(2030, 1, 1)}, {QStringLiteral("bisDatum"), tag(2030, 1, 1)}});
    öffnen();
    klicken(f->Command2);
    EXPECT_FALSE(f->Gitter1->isVisible());
    EXPECT_TRUE(f->Gitter3->isVisible());
    EXPECT_FALSE(f->Command28->isEnabled());
    // Header, spacer and four orders; the fifth order is the one with the number 999.
    ASSERT_EQ(f->Gitter3->zeilen(), 6);
    EXPECT_EQ(zeile(f->Gitter3, 0), QStringList({QStringLiteral("Kunde"), QStringLiteral("von"), QStringLiteral("bis"),
                                                 QStringLiteral("Nr"), QStringLiteral("Titel")}));
    EXPECT_EQ(f->Gitter3->zeilenhöhe(1), 1);
    // The lists show the number after a blank, so 17 reads " 17".
    auto n = [](long nr) { return QStringLiteral(" ") + QString::number(nr); };
    EXPECT_EQ(zeile(f->Gitter3, 2), QStringList({QStringLiteral(" Kein Adressat"), QStringLiteral("01.01.2031"),
                                                 QStringLiteral("01.01.2031"), n(platzhalter), QStringLiteral(" ")}));
    EXPECT_EQ(zeile(f->Gitter3, 3), QStringList({QStringLiteral("Albers"), QStringLiteral("01.06.2030"), QStringLiteral("02.06.2030"),
                                                 n(a), QStringLiteral("Messe")}));
    EXPECT_EQ(zeile(f->Gitter3, 4)[3], n(z1));
    EXPECT_EQ(zeile(f->Gitter3, 5), QStringList({QStringLiteral("Zander"), QStringLiteral("02.05.2030"), QStringLiteral("03.05.2030"),
                                                 n(z2), QStringLiteral("Gala")}));

    // The same grid is filled again, now by venue, and the previous rows must not remain.
    klicken(f->Command3);
    ASSERT_EQ(f->Gitter3->zeilen(), 6);
    EXPECT_EQ(f->Gitter3->text(0, 0), QStringLiteral("Ort"));
    QStringList orte, nummern;
    for (int z = 2; z < 6; ++z) {
        orte << f->Gitter3->text(z, 0);
        nummern << f->Gitter3->text(z, 3);
    }
    EXPECT_EQ(orte, QStringList({QStringLiteral(" Kein Veranstaltungsort gewählt !"), QStringLiteral(" Kein Veranstaltungsort gewählt !"),
                                 QStringLiteral("Halle"), QStringLiteral("Halle")}));
    // Within each venue the start date decides: May 2030 before January 2031, then April before
    // June 2030. This leaves the order of Albers in row 5, which is clicked below.
    EXPECT_EQ(nummern, QStringList({n(z2), n(platzhalter), n(z1), n(a)}));
    (void)ohneKunde;

    // A click on a row saves the shown order and opens the listed one;
    // the header and spacer rows open nothing.
    const QString vorher = f->AuftragNr->text();
    zelleKlicken(f->Gitter3, 0, 1);
    EXPECT_EQ(f->AuftragNr->text(), vorher);
    f->VTitel->selectAll();
    tippen(f->VTitel, QStringLiteral("Umbenannt"));
    // The click lands in the title column, so the order must be found through the row and not
    // through the text of the clicked cell.
    zelleKlicken(f->Gitter3, 5, 4);
    EXPECT_EQ(f->AuftragNr->text(), QString::number(a));
    EXPECT_EQ(spalte(QStringLiteral("Titel"), vorher.toLong()), QStringLiteral("Umbenannt"));
}

// One answer to the number prompt and whether it leads to order 17.
struct Suchfall {
    QString antwort;
    bool öffnet;
};

// Leading blanks and trailing letters are accepted, so "  17" and "17abc" both mean 17. An answer
// with no leading number, or with one below 1, is refused.
TEST_F(MitListen, SucheNachAuftragNrLiestDieFührendeZahl)
{
    const long erster = auftrag({{QStringLiteral("Datum"), tag(2030, 1, 1)}, {QStringLiteral("bisDatum"), tag(2030, 1, 2)}});
    // Inserted directly so that the order has the fixed number 17 which the answers name.
    einfügen(QStringLiteral("Verleihaufträge"), {{QStringLiteral("AuftragNr"), Wert(17)}, {QStringLiteral("Datum"), tag(2030, 3, 1)},
                                                  {QStringLiteral("bisDatum"), tag(2030, 3, 1)}, {QStringLiteral("AdressenID"), Wert(1)},
                                                  {QStringLiteral("SaalNr"), Wert(1)}, {QStringLiteral("Titel"), QStringLiteral("Siebzehn")},
                                                  {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    const QString falsch = QStringLiteral("Falscheingabe!\nNur Zahlen erlaubt!");
    for (const Suchfall& fall : {Suchfall{QStringLiteral("  17"), true}, Suchfall{QStringLiteral("17abc"), true},
                                 Suchfall{QStringLiteral("0"), false}, Suchfall{QStringLiteral("-3"), false},
                                 Suchfall{QStringLiteral("abc"), false}}) {
        SCOPED_TRACE(fall.antwort.toStdString());
        öffnen();
        // Each pass starts again from the untitled order, so an empty title field afterwards
        // proves that nothing else was opened.
        f->auftragÖffnen(erster);
        // Drops the dialogs of the previous pass; otherwise index 0 below would not be the prompt
        // of this pass.
        dialoge->leeren();
        dialoge->eingabeBeantworten(fall.antwort, QStringLiteral("AuftragNr eingeben !"));
        if (!fall.öffnet) {
            dialoge->meldungBeantworten(Knopf::ok, falsch);
            // After a refused answer the prompt comes back. Giving no answer this time cancels it
            // and ends the search.
            dialoge->eingabeBeantworten(std::nullopt, QStringLiteral("AuftragNr eingeben !"));
        }
        QTest::keyClick(f->VTitel, Qt::Key_F, Qt::ControlModifier);
        warten();
        EXPECT_TRUE(dialoge.prüfen());
        EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Auftrag aufschlagen"));
        EXPECT_EQ(f->VTitel->text(), fall.öffnet ? QStringLiteral("Siebzehn") : QString());
        if (!fall.öffnet) EXPECT_EQ(dialoge->angezeigt()[1].titel, kWächter);
    }
    // An unknown number leaves the shown order with what was typed; a known
    // one saves it first.
    f->auftragÖffnen(erster);
    f->VTitel->setFocus();
    tippen(f->VTitel, QStringLiteral("X"));
    dialoge->leeren();
    dialoge->eingabeBeantworten(QStringLiteral("99"));
    // A well-formed but unknown number gets its own message, and no second prompt is queued after
    // it.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Auftrag erfasst!"));
    f->AuftragGehezu->trigger();
    warten();
    EXPECT_EQ(f->AuftragNr->text(), QString::number(erster));
    EXPECT_EQ(f->VTitel->text(), QStringLiteral("X"));
    // The typed X is still only in the window; the failed search has not written it to the
    // database.
    EXPECT_EQ(spalte(QStringLiteral("Titel"), erster), QString());
    dialoge->eingabeBeantworten(QStringLiteral("17"));
    f->AuftragGehezu->trigger();
    warten();
    EXPECT_EQ(f->AuftragNr->text(), QStringLiteral("17"));
    EXPECT_EQ(spalte(QStringLiteral("Titel"), erster), QStringLiteral("X"));
}

TEST_F(MitListen, SucheNachRechnungsNr)
{
    const long erster = auftrag({{QStringLiteral("Datum"), tag(2030, 1, 1)}, {QStringLiteral("bisDatum"), tag(2030, 1, 2)}});
    const long berechnet = auftrag({{QStringLiteral("Datum"), tag(2030, 2, 1)}, {QStringLiteral("bisDatum"), tag(2030, 2, 2)},
                                    {QStringLiteral("RechNr"), Wert(4711)}, {QStringLiteral("Titel"), QStringLiteral("Rechnung")}});
    öffnen();
    // The message repeats the answer exactly as typed. Its own leading blank adds to the one in
    // the sentence, hence the two blanks before 4712x.
    dialoge->eingabeBeantworten(QStringLiteral(" 4712x"), QStringLiteral("Rechnungs-Nr eingeben !"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Rechnungs-Nr  4712x wurde nicht gefunden!"));
    f->AuftragSuchenRechNr->trigger();
    warten();
    // Stops the test here if the dialogs did not run as expected, because the next lines read the
    // second one.
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt()[1].titel, QStringLiteral("Der Eingabwächter"));
    EXPECT_EQ(dialoge->angezeigt()[1].symbol, platform::dialogs::Symbol::ausruf);
    EXPECT_EQ(f->AuftragNr->text(), QString::number(erster));

    dialoge->leeren();
    // The number has to come first: "R4711" is refused even though it contains a valid one. The
    // prompt then returns, and the plain 4711 opens the order within the same search.
    dialoge->eingabeBeantworten(QStringLiteral("R4711"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Falscheingabe!\nNur Zahlen erlaubt!"));
    dialoge->eingabeBeantworten(QStringLiteral("4711"));
    f->AuftragSuchenRechNr->trigger();
    warten();
    EXPECT_EQ(f->AuftragNr->text(), QString::number(berechnet));
    EXPECT_EQ(f->VTitel->text(), QStringLiteral("Rechnung"));
}

} // namespace auftragstest
