// The global change of positions from a heading click: discount, billing
// start and end with and without new billed days, billed days, dispatch
// dates; the kinds ticked only, in one go.
#include "buchung.h"

#include "core/aktueller_auftrag.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/statusleiste.h"

#include <QCheckBox>
#include <QMenu>

namespace kalkulationstest {

namespace {

// The literals are UTF-8 in the source, so titles and messages with umlauts compare correctly only
// when they are converted this way.
QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

// The fixture puts one position of each of three kinds into order n: list price (HerkunftID 0),
// material (1) and sale (22). Each test opens the calculation itself, after its own changes to the
// data, picks the kind of change by the column of the clicked heading, ticks kinds in Check1,
// stores with Command9 and reads the result from the database.
class Global : public MitBuchung {
protected:
    long liste = 0, spot = 0, verkauf = 0;
    void SetUp() override
    {
        MitBuchung::SetUp();
        liste = position({{s("HerkunftID"), 0}, {s("ArtikelID"), Wert(preis)}, {s("Artikel"), s("Aufbau pauschal")},
                          {s("Anzahl"), 1}, {s("Preis"), 12.5}, {s("Tage"), 3.0}});
        // Its end, 00:30 on the second day, differs from the order's end on 03.06. at 18:00. A
        // change that touches the start only has to leave it, and the day count has to deal with
        // an end shortly after midnight.
        spot = position({{s("HerkunftID"), 1}, {s("ArtikelID"), Wert(aSpot)}, {s("Artikel"), s("Scheinwerfer")},
                         {s("Anzahl"), 1}, {s("Preis"), 19.99}, {s("Tage"), 3.0},
                         {s("bisDatum"), tag(2022, 6, 2, 0, 30)}});
        verkauf = position({{s("HerkunftID"), 22}, {s("ArtikelID"), Wert(gaffa)}, {s("Artikel"), s("Gaffa")},
                            {s("Anzahl"), 1}, {s("Preis"), 5.0}, {s("Tage"), 1.0}});
    }
    // The stored values as "percent|amount|days|start-end", read from the table and not from the
    // grid. Null shows as "-", so a discount never set differs from one of 0. The tests cut out
    // what they need with section(): 0 to 1 is the discount, 2 the days, 3 the period.
    QString rabatt(long id)
    {
        auto rs = db().öffneRecordset(s("SELECT [Rabatt%], Rabatt, Tage, Datum, bisDatum FROM Auftragsdetaills WHERE DetaillID = ?"),
                                      {Wert(id)});
        const auto z = [](const Wert& w) { return w.istNull() ? s("-") : QString::number(w.alsDouble(), 'g', 10); };
        return z(rs.feld(0)) + s("|") + z(rs.feld(1)) + s("|") + z(rs.feld(2)) + s("|") +
               rs.feld(3).alsDatumZeit().toString(s("dd.MM. hh:mm")) + s("-") + rs.feld(4).alsDatumZeit().toString(s("dd.MM. hh:mm"));
    }
    // The click goes to the box at the left edge, since the middle of a wide check box can lie
    // beside its text and miss. It toggles: a box that is already ticked would be cleared.
    void ankreuzen(int i)
    {
        QTest::mouseClick(k->Check1[i], Qt::LeftButton, {}, QPoint(6, k->Check1[i]->height() / 2));
        warten();
    }
};

TEST_F(Global, RabattAufAngekreuzteArten)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(kopfKlicken(4));
    ASSERT_TRUE(k->Frame11->isVisible());
    EXPECT_EQ(k->Frame11->title(), s("Globale Änderung der Rabbattierung"));
    EXPECT_EQ(k->Label34->text(), s("neuer Rabatt (%)"));
    EXPECT_TRUE(k->Text31->isVisible());
    EXPECT_FALSE(k->Text32->isVisible());
    EXPECT_FALSE(k->Datumsfeld1->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), k->Text31);
    EXPECT_FALSE(k->Grid1->isEnabled());
    EXPECT_FALSE(k->Ansicht->menuAction()->isEnabled());

    // No number is no entry.
    for (const char* falsch : {"", "abc", "15x"}) {
        // setText puts the string in without key events. "15x" begins with a number and must still
        // be refused as a whole. The frame stays open after each refusal, so the next round and
        // the valid entry use the same one.
        k->Text31->setText(s(falsch));
        // The answer is laid ready before the click, because the message comes up while the click
        // is still being handled.
        dialoge->meldungBeantworten(Knopf::ok, s("Keine Eingabe!"));
        ASSERT_NO_FATAL_FAILURE(klick(k->Command9));
        EXPECT_TRUE(k->Frame11->isVisible());
    }
    ankreuzen(0);
    ankreuzen(1);
    k->Text31->clear();
    tippen(k->Text31, s("15"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command9));
    EXPECT_FALSE(k->Frame11->isVisible());
    EXPECT_TRUE(k->Grid1->isEnabled());
    // 15 % of 12.50 is 1.875, stored rounded to the cent as 1.88; for 19.99 it is 2.9985, stored
    // as 3. The sale was not ticked and keeps its nulls.
    EXPECT_EQ(rabatt(liste).section(QLatin1Char('|'), 0, 1), s("15|1.88"));
    EXPECT_EQ(rabatt(spot).section(QLatin1Char('|'), 0, 1), s("15|3"));
    EXPECT_EQ(rabatt(verkauf).section(QLatin1Char('|'), 0, 1), s("-|-"));
    // The grid shows the new amounts: 3 days x (12.50 - 1.88) and 3 x (19.99 - 3.00), and the sale.
    EXPECT_EQ(k->Label30->text(), s("87,83"));
}

TEST_F(Global, AnfangsdatumMitUndOhneNeueTage)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    // The order of the rounds matters: "nein" has to leave the 3 billed days before "ja" replaces
    // them by 2. The other way round, "nein" would find 2 already stored.
    for (auto [antwort, tage] : {std::pair{Knopf::nein, s("3")}, std::pair{Knopf::ja, s("2")}}) {
        ASSERT_NO_FATAL_FAILURE(kopfKlicken(7));
        EXPECT_EQ(k->Frame11->title(), s("Globale Änderung des Anfangsdatums"));
        // In the second round the spot position already starts at 10:30, yet 08:00 is proposed
        // again: the proposal is the start of the order, not that of a position.
        EXPECT_EQ(k->Datumsfeld1->datum(), QDate(2022, 6, 1));
        EXPECT_EQ(k->Text32->text(), s("08:00"));
        EXPECT_EQ(QApplication::focusWidget(), k->Text32);
        // The tick has to be gone when the frame opens again, or this click would clear it in the
        // second round and the position would keep its 3 days.
        ankreuzen(1);
        // One day past the order's end on 03.06. The question about the days is answered first,
        // then the date is refused; the frame stays open with the focus on the date.
        k->Datumsfeld1->setzeDatum(QDate(2022, 6, 4));
        dialoge->meldungBeantworten(Knopf::ja, s("Anzahl der berechneten Tage anpassen?"));
        dialoge->meldungBeantworten(Knopf::ok, s("Das eingegebene Datum befindet sich ausserhalb des Auftragszeitraumes"));
        ASSERT_NO_FATAL_FAILURE(klick(k->Command9));
        EXPECT_EQ(QApplication::focusWidget(), k->Datumsfeld1);
        k->Datumsfeld1->setzeDatum(QDate(2022, 6, 1));
        k->Text32->clear();
        // Typed key by key, so that the field's own handling takes part: the comma becomes a colon
        // and the letter is dropped.
        tippen(k->Text32, s("10,3a0"));
        EXPECT_EQ(k->Text32->text(), s("10:30"));
        // Emptied first, so that the verdict expected below can't be one left over from before the
        // change.
        k->StatusBar1->setzeText(2, QString());
        dialoge->meldungBeantworten(antwort, s("Anzahl der berechneten Tage anpassen?"));
        ASSERT_NO_FATAL_FAILURE(klick(k->Command9));
        EXPECT_FALSE(k->Frame11->isVisible());
        // The end 02.06. 00:30 counts as its day: two days from 01.06.
        EXPECT_EQ(rabatt(spot), s("-|-|") + tage + s("|01.06. 10:30-02.06. 00:30"));
        EXPECT_EQ(rabatt(liste), s("-|-|3|01.06. 08:00-03.06. 18:00"));
        // The verdict is made again (the fixture's stock is short of Scheinwerfer).
        EXPECT_EQ(k->StatusBar1->text(2), s("Fehlbestand"));
    }
}

// The order window moved on to an order in July while the calculation shows
// the order of 01.06. to 03.06.: the change proposes and checks that period.
TEST_F(Global, DerZeitraumIstDerDesAuftragsDerKalkulation)
{
    const long juli = auftrag({{s("Datum"), tag(2022, 7, 11, 9)}, {s("bisDatum"), tag(2022, 7, 12, 17)}});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    f->auftragÖffnen(juli);
    warten();
    // Makes sure that the current order really has changed; otherwise the checks below would hold
    // without proving anything.
    ASSERT_EQ(core::aktuellerAuftrag().AuftragNr, juli);
    ASSERT_NO_FATAL_FAILURE(kopfKlicken(7));
    EXPECT_EQ(k->Datumsfeld1->datum(), QDate(2022, 6, 1));
    EXPECT_EQ(k->Text32->text(), s("08:00"));
    ankreuzen(1);
    k->Text32->clear();
    tippen(k->Text32, s("10,30"));
    dialoge->meldungBeantworten(Knopf::nein, s("Anzahl der berechneten Tage anpassen?"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command9));
    // Measured against July, 01.06. would lie outside the period and a message that no answer was
    // laid ready for would come up.
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(k->Frame11->isVisible());
    EXPECT_EQ(rabatt(spot), s("-|-|3|01.06. 10:30-02.06. 00:30"));
}

TEST_F(Global, BerechneteTageUndDisposition)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(kopfKlicken(10));
    EXPECT_EQ(k->Label34->text(), s("Eingabe Tage"));
    ankreuzen(0);
    // The decimal comma is accepted and half days are kept: 2.5 is stored.
    tippen(k->Text31, s("2,5"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command9));
    EXPECT_EQ(rabatt(liste).section(QLatin1Char('|'), 2, 2), s("2.5"));
    EXPECT_EQ(rabatt(spot).section(QLatin1Char('|'), 2, 2), s("3"));

    // The dispatch dates: material only, and every dispatch row of the order.
    ASSERT_NO_FATAL_FAILURE(kopfKlicken(13));
    EXPECT_EQ(k->Label34->text(), s("Enddatum (Disponierung)"));
    EXPECT_TRUE(k->Check1[1]->isChecked());
    for (QCheckBox* c : k->Check1) EXPECT_FALSE(c->isEnabled());
    EXPECT_TRUE(k->Grid1->isEnabled());
    EXPECT_EQ(k->Datumsfeld1->datum(), QDate(2022, 6, 3));
    EXPECT_EQ(k->Text32->text(), s("18:00"));
    // Command24 moves the date one day on, Command25 one day back: 03.06. goes to 05.06. and then
    // to 04.06. That is stored although the order ends on 03.06.
    ASSERT_NO_FATAL_FAILURE(klick(k->Command24));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command24));
    EXPECT_EQ(k->Datumsfeld1->datum(), QDate(2022, 6, 5));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command25));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command9));
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste WHERE AuftragID = ?"), {Wert(n)}), 1);
    EXPECT_EQ(wert(s("SELECT bisDatum FROM Ladeliste WHERE AuftragID = ?"), {Wert(n)}).alsDatumZeit(),
              QDateTime(QDate(2022, 6, 4), QTime(18, 0)));
    // Only the dispatch row moves; the billing period of the position stays as it was.
    EXPECT_EQ(rabatt(spot).section(QLatin1Char('|'), 3), s("01.06. 08:00-02.06. 00:30"));
    for (QCheckBox* c : k->Check1) EXPECT_TRUE(c->isEnabled());
}

TEST_F(Global, PositionenAndererArbeitsplätzeBleibenUndWerdenGenannt)
{
    dispatch(spot, aSpot, 1, 1);
    // A position counts as held while gesperrt carries the name of another workstation; '0' means
    // free. It is held before the calculation opens.
    andererArbeitsplatz(s("UPDATE Auftragsdetaills SET gesperrt = 'PLATZ2' WHERE DetaillID = ?"), {Wert(spot)});
    const QString genannt = s("Diese Positionen werden gerade an einem anderen Arbeitsplatz bearbeitet und wurden "
                              "nicht geändert:\nScheinwerfer (PLATZ2)");
    const auto dispoBis = [this](long id) {
        return wert(s("SELECT bisDatum FROM Ladeliste WHERE DetaillID = ?"), {Wert(id)}).alsDatumZeit();
    };
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());

    // The discount goes to the free positions only.
    ASSERT_NO_FATAL_FAILURE(kopfKlicken(4));
    ankreuzen(0);
    ankreuzen(1);
    tippen(k->Text31, s("15"));
    dialoge->meldungBeantworten(Knopf::ok, genannt);
    ASSERT_NO_FATAL_FAILURE(klick(k->Command9));
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_FALSE(k->Frame11->isVisible());
    EXPECT_EQ(rabatt(liste).section(QLatin1Char('|'), 0, 1), s("15|1.88"));
    EXPECT_EQ(rabatt(spot).section(QLatin1Char('|'), 0, 1), s("-|-"));
    // The change must not take away or release the other workstation's hold.
    EXPECT_EQ(wert(s("SELECT gesperrt FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(spot)}).alsText(), s("PLATZ2"));

    // The dispatch period: the held position's row keeps its dates.
    ASSERT_NO_FATAL_FAILURE(kopfKlicken(13));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command24));
    dialoge->meldungBeantworten(Knopf::ok, genannt);
    ASSERT_NO_FATAL_FAILURE(klick(k->Command9));
    // Both ends fall on 04.06., so the time tells them apart: 18:00 was written by the change,
    // 10:00 is what the held row had before.
    EXPECT_EQ(dispoBis(spotPosition), QDateTime(QDate(2022, 6, 4), QTime(18, 0)));
    EXPECT_EQ(dispoBis(spot), QDateTime(QDate(2022, 6, 4), QTime(10, 0)));

    // Nothing held: no message.
    andererArbeitsplatz(s("UPDATE Auftragsdetaills SET gesperrt = '0' WHERE DetaillID = ?"), {Wert(spot)});
    ASSERT_NO_FATAL_FAILURE(kopfKlicken(13));
    // The proposal starts again from the order's end, 03.06., and not from the 04.06. stored
    // before; one day back gives 02.06.
    ASSERT_NO_FATAL_FAILURE(klick(k->Command25));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command9));
    EXPECT_EQ(dispoBis(spot), QDateTime(QDate(2022, 6, 2), QTime(18, 0)));
}

} // namespace kalkulationstest
