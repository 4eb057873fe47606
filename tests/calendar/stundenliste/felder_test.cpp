// A period of work changed in the entry frame while another workstation
// stores the same period: opened from the table, or prepared by a badge's
// clock-out.
#include "stundenliste.h"

#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

using auftragstest::tag;
using platform::db::Wert;
using platform::dialogs::Knopf;

const QString kGeändert = QStringLiteral("Dieser Eintrag wurde inzwischen an einem anderen Arbeitsplatz geändert!");

class StundenFelder : public stundentest::StundenlisteZuZweit,
                      public ::testing::WithParamInterface<testumgebung::Verderberfall> {
protected:
    // Albers's period (text "Halle", 20.00 / 35.00): the user types the text "Regale" and
    // presses OK while another workstation stores the period: a price of 40 stored there
    // stays, a text stored there refuses the save and is shown, a period removed there is
    // not written.
    testumgebung::Satzfall fall(long id, std::function<void()> öffnen)
    {
        return {.tabelle = QStringLiteral("Stunden"),
                .zeile = QStringLiteral("ID = ?"),
                .id = id,
                .öffnen = std::move(öffnen),
                .tippen = [this] { neuTippen(w->Text5, QStringLiteral("Regale")); },
                .speichern = [this] { klick(w->Command4); },
                .gezeigt = [this] { return w->Text5->text(); },
                .getippt = {QStringLiteral("Text"), QStringLiteral("Regale")},
                .dortGetippt = {QStringLiteral("Text"), QStringLiteral("Tor")},
                .anderesFeld = {QStringLiteral("Preis"), QStringLiteral("40")},
                .zuvor = QStringLiteral("Halle"),
                .meldungGeändert = kGeändert,
                .meldungFehlt = QStringLiteral("Dieser Eintrag ist nicht mehr vorhanden!\n 3021")};
    }
};

TEST_P(StundenFelder, AusDerTabelle)
{
    const long id = periode(albers, aufbau, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
    testumgebung::feldspielverderber(fall(id,
                                          [&] {
                                              ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
                                              klick(w->Command9);
                                              zelleKlicken(w->Grid1, 2, 2);
                                              ASSERT_TRUE(w->Frame2->isVisible());
                                              ASSERT_EQ(w->IDNr->text(), QString::number(id));
                                          }),
                                     GetParam().art, dialoge, *platz2);
}

TEST_P(StundenFelder, BeimAusstempeln)
{
    const long id = periode(albers, aufbau, Wert(QDateTime(QDate::currentDate().addDays(-1), QTime(7, 0))), Wert(), 20, 35);
    testumgebung::feldspielverderber(fall(id,
                                          [&] {
                                              ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
                                              scannen(albers);
                                              ASSERT_TRUE(w->Frame2->isVisible());
                                              ASSERT_EQ(w->IDNr->text(), QString::number(id));
                                          }),
                                     GetParam().art, dialoge, *platz2);
}

INSTANTIATE_TEST_SUITE_P(Spielverderber, StundenFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

// The badge's clock-out waits while another workstation closes the same open period at 16:00
// yesterday: OK is refused, that end stays, the frame shows it, and no second period is made.
TEST_F(StundenFelder, EinAnderswoGeschlossenesAusstempelnWirdAbgelehnt)
{
    const QDate gestern = QDate::currentDate().addDays(-1);
    const long id = periode(albers, aufbau, Wert(QDateTime(gestern, QTime(7, 0))), Wert(), 20, 35);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    scannen(albers);
    ASSERT_EQ(w->IDNr->text(), QString::number(id));
    testumgebung::Dazwischen dazwischen(*platz2, [&] {
        core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Stunden SET bis = ? WHERE ID = ?"),
                                            {Wert(QDateTime(gestern, QTime(16, 0))), Wert(id)});
    });
    dialoge->meldungBeantworten(Knopf::ok, kGeändert);
    klick(w->Command4);
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(w->Text2->text(), QStringLiteral("16:00"));
    EXPECT_EQ(wert(QStringLiteral("SELECT bis FROM Stunden WHERE ID = ?"), {Wert(id)}).alsDatumZeit(), QDateTime(gestern, QTime(16, 0)));
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Stunden")).alsInt(), 1);
}

// A price of 42.125 per hour (set from the table's heading) is shown to the cent; a change of
// the text alone leaves it as stored, and a start stored with seconds keeps them.
TEST_F(StundenFelder, EinGerundetGezeigterWertBleibtWieGespeichert)
{
    const long id = periode(albers, aufbau, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 42.125);
    db().ausführen(QStringLiteral("UPDATE Stunden SET von = ? WHERE ID = ?"),
                   {Wert(QDateTime(QDate(2026, 3, 2), QTime(7, 59, 30))), Wert(id)});
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    klick(w->Command9);
    zelleKlicken(w->Grid1, 2, 2);
    ASSERT_EQ(w->Text4->text(), QStringLiteral("42,13"));
    ASSERT_EQ(w->Text1->text(), QStringLiteral("07:59"));
    neuTippen(w->Text5, QStringLiteral("Regale"));
    klick(w->Command4);
    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT Preis FROM Stunden WHERE ID = ?"), {Wert(id)}).alsText(), QStringLiteral("42.125"));
    EXPECT_EQ(wert(QStringLiteral("SELECT von FROM Stunden WHERE ID = ?"), {Wert(id)}).alsDatumZeit(),
              QDateTime(QDate(2026, 3, 2), QTime(7, 59, 30)));
    EXPECT_EQ(wert(QStringLiteral("SELECT [Text] FROM Stunden WHERE ID = ?"), {Wert(id)}).alsText(), QStringLiteral("Regale"));
}

// The cost typed as 25,50 while another workstation stores 30 there: refused, the frame shows
// 30,00 and the price 42,13 (42.125 stored); typed again, the second OK stores 25.5, leaves
// the price as stored and stamps the save with the day and the person working here.
TEST_F(StundenFelder, DasZweiteOkNachDerAblehnungSpeichertDasNeuGetippte)
{
    const long id = periode(albers, aufbau, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 42.125);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    klick(w->Command9);
    zelleKlicken(w->Grid1, 2, 2);
    ASSERT_EQ(w->IDNr->text(), QString::number(id));
    ASSERT_EQ(w->Text3->text(), QStringLiteral("20,00"));
    neuTippen(w->Text3, QStringLiteral("25,50"));
    {
        testumgebung::Dazwischen dazwischen(*platz2, [&] {
            db().ausführen(QStringLiteral("UPDATE Stunden SET Kosten = 30 WHERE ID = ?"), {Wert(id)});
        });
        dialoge->meldungBeantworten(Knopf::ok, kGeändert);
        klick(w->Command4);
        ASSERT_TRUE(dazwischen.ausgelöst());
        ASSERT_TRUE(dialoge.prüfen());
    }
    ASSERT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(w->Text3->text(), QStringLiteral("30,00"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("42,13"));
    EXPECT_EQ(wert(QStringLiteral("SELECT ÄnderungPerson FROM Stunden WHERE ID = ?"), {Wert(id)}).alsGanzzahl(), albers);
    neuTippen(w->Text3, QStringLiteral("25,50"));
    klick(w->Command4);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT Kosten & '|' & Preis & '|' & [Text] FROM Stunden WHERE ID = ?"), {Wert(id)}).alsText(),
              QStringLiteral("25.5|42.125|Halle"));
    EXPECT_EQ(wert(QStringLiteral("SELECT ÄnderungPerson FROM Stunden WHERE ID = ?"), {Wert(id)}).alsGanzzahl(), berger);
    EXPECT_EQ(wert(QStringLiteral("SELECT ÄnderungDatum FROM Stunden WHERE ID = ?"), {Wert(id)}).alsDatumZeit().date(), QDate::currentDate());
}

} // namespace
