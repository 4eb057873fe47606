// Opening a stored position for change: the row lock, the fields, the own
// choice of each kind in the frame's lists, the focus by the clicked column,
// and the booking that overwrites the row.
#include "buchung.h"

#include "core/zustand.h"
#include "support/faelle.h"

#include <QMenu>

namespace kalkulationstest {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

// The fixture adds two readers to what MitBuchung brings: one asks the database for the row lock,
// the other asks a list of the frame for its choice. Expectations thus compare what is stored with
// what is shown, and neither reader changes anything.
class Bearbeiten : public MitBuchung {
protected:
    // Reads the lock from the row itself, so it proves what another workplace would find. In these
    // tests it gives "PLATZ1" while this workplace has the position open, "PLATZ2" for a foreign
    // lock and "0" when the row is free.
    QString sperre(long id)
    {
        return wert(s("SELECT gesperrt FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(id)}).alsGetrimmterText();
    }
    // A list without a choice gives "-", so it can't be mistaken for a chosen entry whose text is
    // empty. The entry's text goes through kurztextAus, because the expectations name the short
    // text alone.
    QString gewählt(QComboBox* c) { return c->currentIndex() < 0 ? s("-") : platform::controls::kurztextAus(c->currentText()); }
};

TEST_F(Bearbeiten, ArtikelpositionÖffnenÄndernUndFreigeben)
{
    // The row gets a percentage but no discount amount. The frame has to work it out: 10 % of
    // 11,00 is 1,10 and leaves 9,90, the two figures expected behind the "10" in the field list
    // below.
    const long p = position({{s("HerkunftID"), 1}, {s("ArtikelID"), Wert(aSpot)}, {s("Artikel"), s("Scheinwerfer")},
                             {s("Anzahl"), 2}, {s("Preis"), 11.0}, {s("Kosten"), 2.0}, {s("Rabatt%"), 10.0},
                             {s("Rechnungstext"), s("Spot")}, {s("Tage"), 2.5}, {s("Pos"), s("4a")}, {s("Steuer"), 1},
                             {s("Datum"), tag(2022, 6, 1, 9)}, {s("bisDatum"), tag(2022, 6, 2, 17)}});
    // The load list row carries its own period. The boxes showing 31.05.2022 14:00 and 04.06.2022
    // 10:00 get it from here, since the position itself runs from 01.06. 09:00 to 02.06. 17:00.
    dispatch(p, aSpot, 1, 2);
    // A fatal failure inside a helper ends just the helper. The macro ends the test as well, so
    // the lines below don't go on to use a window that failed to open.
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    // The second argument is the clicked column. It decides which box gets the focus: 3 leads to
    // the price box Text6, checked further down.
    ASSERT_NO_FATAL_FAILURE(positionKlicken(p, 3));
    ASSERT_TRUE(k->Frame1->isVisible());
    EXPECT_EQ(sperre(p), s("PLATZ1"));
    EXPECT_TRUE(core::zustand().Änderungsmodus);
    EXPECT_EQ(k->BearbeiteteDetaillID.trimmed(), QString::number(p));
    EXPECT_EQ(k->Frame1->title(), s("Ändern eines Eintrags (Artikel aus Bestand)"));
    EXPECT_EQ(k->Herkunft->text(), s("1"));
    EXPECT_EQ(gewählt(k->Combo1), s("Licht"));
    EXPECT_EQ(gewählt(k->Combo2), s("Scheinwerfer"));
    // The boxes are compared as one list, so a single failure shows every field side by side. The
    // order is: period of the position, period of the load list, then number, price, cost,
    // percentage, discount amount and reduced price, followed by the texts and the remaining
    // boxes.
    const QStringList felder{k->Text1->text(), k->Text3->text(), k->Text2->text(), k->Text4->text(), k->Text41->text(),
                             k->Text39->text(), k->Text40->text(), k->Text38->text(), k->Text5->text(), k->Text6->text(),
                             k->Text7->text(), k->Text9->text(), k->Text13->text(), k->Label36->text(), text8(),
                             k->Text34->text(), k->Text28->text(), k->Combo8->currentText(), k->Label26->text()};
    EXPECT_EQ(felder, (QStringList{"01.06.2022", "09:00", "02.06.2022", "17:00", "31.05.2022", "14:00", "04.06.2022", "10:00",
                                   "2", "11,00", "2,00", "10", "1,10", "9,90", "Spot", "4a", "2,5", "7",
                                   "Stufenlinse 1000 W"}));
    EXPECT_FALSE(optionen().isEmpty()) << "the options are rebuilt";
    EXPECT_FALSE(k->Label68[0]->text().isEmpty()) << "the stock figures are filled";
    EXPECT_EQ(QApplication::focusWidget(), k->Text6);
    // The content is selected as well as focused, so the first key typed replaces the old price
    // instead of adding to it.
    EXPECT_EQ(k->Text6->selectedText(), s("11,00"));
    EXPECT_EQ(k->standardknopf(), k->Command7);
    for (QPushButton* b : {k->Command1, k->Command2, k->Command7}) EXPECT_TRUE(b->isEnabled());
    // The grid stays disabled as long as the frame is open, so no second position can be clicked
    // and locked meanwhile. Booking has to enable it again, which is checked at the end.
    EXPECT_FALSE(k->Grid1->isEnabled());

    k->Text5->setText(s("3"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    EXPECT_FALSE(k->Frame1->isVisible());
    // Of the figures given above, the number alone has changed, from 2 to 3. The discount amount
    // 1.1, worked out by the frame, is now in the row too.
    EXPECT_EQ(gespeichert(p), s("1|") + QString::number(aSpot) + s("|Scheinwerfer|3|2.5|11|10|1.1|1|1|0|4a|0"));
    // The load list follows the new number and keeps its period. A list of exactly one entry also
    // proves that the old row was overwritten and no second one added.
    EXPECT_EQ(ladeliste(p), QStringList{s("1|") + QString::number(aSpot) + s("|3|31.05.2022 14:00|04.06.2022 10:00|0")});
    EXPECT_EQ(sperre(p), s("0"));
    EXPECT_TRUE(k->Grid1->isEnabled());
}

// A position opened and confirmed unchanged keeps its figures: the price of
// four decimals (1.2430, shown to the cent it would become 1.24) and the
// discount amount typed apart from its percentage (0.05, where 10 % of the
// price gives 0.12). The row: 10 x (1.2430 - 0.05) = 11.93, VAT 2.2667 ->
// 2.27, end amount 14.20.
TEST_F(Bearbeiten, UnverändertBestätigtBehältPreisUndRabatt)
{
    // The total shows either loss at once. With the price cut to 1.24 the row would be 10 x 1.19 =
    // 11.90, VAT 2.26, end amount 14.16. With the discount recalculated to 0.12 it would be 11.23,
    // VAT 2.13, end amount 13.36.
    const long p = position({{s("HerkunftID"), 6}, {s("Artikel"), s("Aufbau")}, {s("Rechnungstext"), s("Aufbau")},
                             {s("Anzahl"), 10}, {s("Tage"), 1.0}, {s("Preis"), 1.243}, {s("Rabatt%"), 10.0},
                             {s("Rabatt"), 0.05}, {s("Kosten"), 0.0}});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    EXPECT_EQ(k->Label32->text(), s("14,20"));
    ASSERT_NO_FATAL_FAILURE(positionKlicken(p, 3));
    ASSERT_TRUE(k->Frame1->isVisible());
    // The price box shows four decimals here, while 11.0 in the test above appears as "11,00". The
    // reduced price stays at two: 1.2430 - 0.05 = 1.193 is shown as 1,19.
    EXPECT_EQ(k->Text6->text(), s("1,2430"));
    EXPECT_EQ(k->Text13->text(), s("0,05"));
    EXPECT_EQ(k->Label36->text(), s("1,19"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    EXPECT_FALSE(k->Frame1->isVisible());
    // Compared exactly and not with a tolerance, because the stored value has to come back as the
    // same number.
    EXPECT_EQ(wert(s("SELECT Preis FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(p)}).alsDouble(), 1.243);
    EXPECT_EQ(wert(s("SELECT Rabatt FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(p)}).alsDouble(), 0.05);
    EXPECT_EQ(k->Label32->text(), s("14,20"));

    // Opened once more and confirmed with Return in the price box.
    ASSERT_NO_FATAL_FAILURE(positionKlicken(p, 3));
    // The second round starts from what the first booking wrote, so a loss that builds up from
    // booking to booking would show here. The key below is meant for the box the user is really
    // in, hence the check of the focus first.
    ASSERT_EQ(QApplication::focusWidget(), k->Text6);
    taste(k->Text6, Qt::Key_Return);
    warten();
    EXPECT_FALSE(k->Frame1->isVisible());
    EXPECT_EQ(wert(s("SELECT Preis FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(p)}).alsDouble(), 1.243);
    EXPECT_EQ(wert(s("SELECT Rabatt FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(p)}).alsDouble(), 0.05);
    EXPECT_EQ(k->Label32->text(), s("14,20"));
}

TEST_F(Bearbeiten, UnterFremderSperreÖffnetNichts)
{
    // This workplace locks as PLATZ1, so PLATZ2 in the row stands for somebody else having the
    // position open.
    const long p = position({{s("HerkunftID"), 6}, {s("Artikel"), s("Aufbau")}, {s("Anzahl"), 1}, {s("gesperrt"), s("PLATZ2")}});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    // The answer is laid ready before the click, because the message comes up while the click is
    // being handled.
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kFremd);
    ASSERT_NO_FATAL_FAILURE(positionKlicken(p));
    EXPECT_FALSE(k->Frame1->isVisible());
    EXPECT_TRUE(k->Grid1->isEnabled());
    EXPECT_TRUE(k->Hinzufügen->menuAction()->isEnabled());
    // The refusal must leave the foreign lock as it is. Taking it over or clearing it would let
    // two workplaces change the same row.
    EXPECT_EQ(sperre(p), s("PLATZ2"));
}

TEST_F(Bearbeiten, AbbrechenGibtFreiUndDerÄnderungsmodusBleibt)
{
    const long p = position({{s("HerkunftID"), 6}, {s("Artikel"), s("Aufbau")}, {s("Anzahl"), 1}, {s("gesperrt"), s("0")}});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(positionKlicken(p, 1));
    EXPECT_EQ(sperre(p), s("PLATZ1"));
    EXPECT_EQ(QApplication::focusWidget(), k->Text5);
    // Escape goes to the number box, where the click in column 1 has put the focus. Cancelling
    // thus has to work from inside a field, not just through the button.
    QTest::keyClick(k->Text5, Qt::Key_Escape);
    warten();
    EXPECT_FALSE(k->Frame1->isVisible());
    EXPECT_EQ(sperre(p), s("0"));
    // The mode outlives the frame, so Änderungsmodus being true doesn't mean that a position is
    // open. Whether one is being changed shows in BearbeiteteDetaillID, empty at the end of this
    // test.
    EXPECT_TRUE(core::zustand().Änderungsmodus);
    // A click on a row without a position opens nothing.
    const int kopf = 2;  // the heading of the area
    // visualRect gives coordinates of the viewport, so the click is sent to the viewport and not
    // to the table around it.
    QTest::mouseClick(k->Grid1->viewport(), Qt::LeftButton, {}, k->Grid1->visualRect(k->Grid1->model()->index(kopf, 2)).center());
    warten();
    EXPECT_FALSE(k->Frame1->isVisible());
    EXPECT_EQ(k->BearbeiteteDetaillID, QString());
}

// "Abbrechen" of a position opened for change leaves the flat price as it
// stood: empty boxes stay empty (no "0,00" appears when the user goes on
// in the grid), a stored price stays shown and stored.
struct Pauschalfall {
    std::string name;
    // Written to the order as it stands, so "none" is a stored 0 and not a Null.
    double gesamtpreis;  // stored before; 0: none
    const char* netto;
    const char* mwst;
    const char* endbetrag;
};

// GoogleTest finds this function through the namespace of the type and prints the case's name
// instead of its raw bytes.
void PrintTo(const Pauschalfall& f, std::ostream* os) { *os << f.name; }

class AbbrechenMitPauschalpreis : public Bearbeiten, public ::testing::WithParamInterface<Pauschalfall> {};

TEST_P(AbbrechenMitPauschalpreis, LässtDenPauschalpreisWieErWar)
{
    const Pauschalfall& fall = GetParam();
    // Set before the calculation is opened, so that the window reads the flat price on opening as
    // it would a stored one.
    db().ausführen(s("UPDATE Verleihaufträge SET Gesamtpreis = ? WHERE AuftragNr = ?"), {fall.gesamtpreis, Wert(n)});
    // The position's 80,00 differs from the flat price of 100, so a position's amount slipping
    // into the flat price boxes would be noticed.
    const long p = position({{s("HerkunftID"), 6}, {s("Artikel"), s("Aufbau")}, {s("Anzahl"), 1}, {s("Preis"), 80.0}});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(positionKlicken(p, 3));
    ASSERT_TRUE(k->Frame1->isVisible());
    ASSERT_NO_FATAL_FAILURE(klick(k->Command3));
    EXPECT_FALSE(k->Frame1->isVisible());
    // The user goes on in the grid.
    QTest::mouseClick(k->Grid1->viewport(), Qt::LeftButton, {}, k->Grid1->visualRect(k->Grid1->model()->index(0, 2)).center());
    warten();
    EXPECT_EQ(k->Text29->text(), s(fall.netto));
    EXPECT_EQ(k->Label55->text(), s(fall.mwst));
    EXPECT_EQ(k->Text30->text(), s(fall.endbetrag));
    // Nz turns Null into 0, so the case without a flat price passes whether the field holds 0 or
    // Null.
    EXPECT_DOUBLE_EQ(wert(s("SELECT Nz(Gesamtpreis, 0) FROM Verleihaufträge WHERE AuftragNr = ?"), {Wert(n)}).alsDouble(),
                     fall.gesamtpreis);
}

// The second case follows from 19 % VAT: 100,00 gives 19,00 and together 119,00. The case names
// become part of the test names, so they must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Bearbeiten, AbbrechenMitPauschalpreis,
                         ::testing::Values(Pauschalfall{"OhnePauschalpreis", 0, "", "", ""},
                                           Pauschalfall{"MitPauschalpreis", 100, "100,00", "19,00", "119,00"}),
                         testumgebung::NachName{});

TEST_F(Bearbeiten, JedeArtZeigtIhreEigeneWahl)
{
    // One case per kind of position. The choice and the focus are functions, not values, because
    // the table is built before kalkulationÖffnen: the widgets behind k are looked up when the
    // loop calls them.
    struct Fall {
        QMap<QString, Wert> werte;
        int spalte;
        const char* titel;
        std::function<QStringList()> wahl;
        QStringList erwartet;
        // A nullptr means that the focus isn't checked for this case, as with the click in column
        // 2.
        std::function<QWidget*()> fokus;
    };
    const auto liste = [this](QComboBox* c) { return gewählt(c); };
    const std::vector<Fall> fälle{
        {{{s("HerkunftID"), 0}, {s("ArtikelID"), Wert(preis)}, {s("Artikel"), s("Aufbau pauschal")}, {s("Anzahl"), 1}},
         0, "Ändern eines Eintrags aus der Preisliste", [&] { return QStringList{liste(k->Combo1)}; }, {"Aufbau pauschal"},
         [&] { return k->Text34; }},
        {{{s("HerkunftID"), 2}, {s("ArtikelID"), Wert(kKoffer)}, {s("Artikel"), s("Lichtkoffer")}, {s("Anzahl"), 1}},
         4, "Ändern eines Eintrags (Kombinationsartikel)", [&] { return QStringList{liste(k->Combo2), k->Label26->text()}; },
         {"Lichtkoffer", "4 Scheinwerfer im Koffer"}, [&] { return k->Text9; }},
        {{{s("HerkunftID"), 3}, {s("ArtikelID"), Wert(sKlein)}, {s("Artikel"), s("Beschallung klein")}, {s("Anzahl"), 1}},
         10, "Ändern eines Eintrags (System)", [&] { return QStringList{liste(k->Combo2), k->Label26->text()}; },
         {"Beschallung klein", "2 Tops, 1 Sub"}, [&] { return k->Text28; }},
        {{{s("HerkunftID"), 6}, {s("Artikel"), s("Aufbau")}, {s("Anzahl"), 1}}, 7, "Ändern eines Eintrags (manulle Eingabe)",
         [&] { return QStringList{k->Text27->text(), k->Label10->text()}; }, {"Aufbau", "Eingabe Bezeichnung"},
         [&] { return k->Text1; }},
        {{{s("HerkunftID"), 22}, {s("ArtikelID"), Wert(gaffa)}, {s("Artikel"), s("Gaffa")}, {s("Anzahl"), 3}, {s("Preis"), 8.0}},
         14, "Ändern eines Eintrags (Verkauf Neuware)",
         [&] { return QStringList{liste(k->Combo1), liste(k->Combo2), liste(k->Combo3), k->Text6->text(), text8()}; },
         {"Aus Verkaufsware", "Verbrauch", "Gaffa", "8,00", "Verkauf Gaffa"}, [&] { return k->Combo8; }},
        {{{s("HerkunftID"), 24}, {s("ArtikelID"), Wert(aSpot)}, {s("Artikel"), s("Scheinwerfer")}, {s("Anzahl"), 1}, {s("Preis"), 80.0}},
         2, "Ändern eines Eintrags (aus Verleihbestand)",
         [&] { return QStringList{liste(k->Combo1), liste(k->Combo2), liste(k->Combo3), k->Text6->text()}; },
         {"Aus Verleihbestand", "Licht", "Scheinwerfer", "80,00"}, [&]() -> QWidget* { return nullptr; }},
    };
    // All positions are stored before the calculation opens, so that the grid lists them. ids[i]
    // belongs to fälle[i], which is why the loop below runs by index.
    std::vector<long> ids;
    for (const Fall& f : fälle) ids.push_back(position(f.werte));
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    for (std::size_t i = 0; i < fälle.size(); ++i) {
        const Fall& f = fälle[i];
        // Names the case in every failure message of this round, as the checks below are the same
        // lines for all kinds.
        SCOPED_TRACE(f.titel);
        ASSERT_NO_FATAL_FAILURE(positionKlicken(ids[i], f.spalte));
        ASSERT_TRUE(k->Frame1->isVisible());
        EXPECT_EQ(k->Frame1->title(), s(f.titel));
        EXPECT_EQ(f.wahl(), f.erwartet);
        if (QWidget* w = f.fokus()) {
            EXPECT_EQ(QApplication::focusWidget(), w);
        }
        EXPECT_TRUE(k->Command2->isEnabled());
        // Stored again unchanged.
        const QString alt = gespeichert(ids[i]);
        // Where the position left the text box empty it gets a text, so that each kind is booked
        // with one.
        if (text8().isEmpty()) k->Text8->setPlainText(s("Text"));
        // Booked through Command1 here, while the other tests use Command7: both store the
        // position and close the frame.
        ASSERT_NO_FATAL_FAILURE(klick(k->Command1));
        EXPECT_EQ(k->FehlerLabel->text(), s("0"));
        // section includes both ends, so origin, article, name and number are compared. The fields
        // behind them are left out of the comparison.
        EXPECT_EQ(gespeichert(ids[i]).section(QLatin1Char('|'), 0, 3), alt.section(QLatin1Char('|'), 0, 3));
        // The next round depends on this: with the frame still open the grid would be disabled and
        // the next click would reach nothing.
        EXPECT_FALSE(k->Frame1->isVisible());
    }
}

TEST_F(Bearbeiten, ZumietungBehältIhrAngebot)
{
    const long p = position({{s("HerkunftID"), 7}, {s("ArtikelID"), Wert(oSpotLicht)},
                             {s("Artikel"), s("Scheinwerfer von Licht&Co")}, {s("Anzahl"), 1}, {s("Rechnungstext"), s("Spot")}});
    dispatch(p, oSpotLicht, 7, 1);
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(positionKlicken(p));
    ASSERT_TRUE(k->Frame1->isVisible());
    EXPECT_EQ(k->Frame1->title(), s("Ändern eines Eintrags"));
    EXPECT_EQ(k->Herkunft->text(), s("7"));
    EXPECT_EQ(gewählt(k->Combo2), s("Scheinwerfer"));
    // The first offer of the options is current, not the position's own ...
    const int z = k->Grid2->zeile();
    // Column 4 of the options holds the offer's number. The current row is another offer than the
    // stored one, so a booking that simply took the current row would swap the supplier.
    EXPECT_EQ(k->Grid2->text(z, 4), QString::number(oSpotNord));
    // ... yet booked again the position keeps its own offer.
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    EXPECT_EQ(gespeichert(p).section(QLatin1Char('|'), 0, 2), s("7|") + QString::number(oSpotLicht) + s("|Scheinwerfer von Licht&Co"));
    // value(0) gives an empty text when the load list has no row, so the check fails instead of
    // reading past the end.
    EXPECT_EQ(ladeliste(p).value(0).section(QLatin1Char('|'), 0, 2), s("7|") + QString::number(oSpotLicht) + s("|1"));

    // Another offer taken is stored.
    ASSERT_NO_FATAL_FAILURE(positionKlicken(p));
    // The same row z that was current before, now really clicked. It is the click that makes the
    // offer count, and the article's name in the row changes along with its number.
    optionKlicken(z);
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    EXPECT_EQ(gespeichert(p).section(QLatin1Char('|'), 0, 2), s("7|") + QString::number(oSpotNord) + s("|Scheinwerfer von Verleih Nord"));
}

TEST_F(Bearbeiten, AusgegebenesSystemÖffnetNicht)
{
    const long p = position({{s("HerkunftID"), 3}, {s("ArtikelID"), Wert(sKlein)}, {s("Anzahl"), 1}});
    // The position is a system, but the load list row under it holds a cable. The refusal thus has
    // to look at the rows of the position and not for the system's own number.
    dispatch(p, aKabel, 1, 2);
    db().ausführen(s("UPDATE Ladeliste SET Ausgegeben = True WHERE DetaillID = ?"), {Wert(p)});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    dialoge->meldungBeantworten(Knopf::ok, s("Die Bearbeitung dieser Position ist unzulässig.\rEs wurden bereits Artikel ausgegeben!"));
    ASSERT_NO_FATAL_FAILURE(positionKlicken(p));
    EXPECT_FALSE(k->Frame1->isVisible());
    EXPECT_TRUE(k->Grid1->isEnabled());
    // A refused opening must leave the row free, or the position would stay locked without a frame
    // to release it.
    EXPECT_EQ(sperre(p), s("0"));
}

} // namespace kalkulationstest
