// Deleting the opened position with its accessories and dispatch rows; a
// position with issued material stays.
#include "buchung.h"

#include "core/zustand.h"

namespace kalkulationstest {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

// The fixture builds a main position with two accessories, tied to it by zuID, and an unrelated
// position of the same article. Each test deletes by opening the main position and clicking
// Command2, then compares the stored rows, the dispatch rows, the grid and the sum.
class Löschen : public MitBuchung {
protected:
    long haupt = 0, zu1 = 0, zu2 = 0, fremd = 0;
    void SetUp() override
    {
        MitBuchung::SetUp();
        const auto pos = [this](const char* name, long zu, double preis) {
            return position({{s("HerkunftID"), 1}, {s("ArtikelID"), Wert(aKabel)}, {s("Artikel"), s(name)}, {s("Anzahl"), 1},
                             {s("Preis"), preis}, {s("Tage"), 1.0}, {s("zuID"), Wert(zu)}});
        };
        // The main position comes first because the accessories need its DetaillID. The prices
        // 100, 10, 1 and 5 make the sum tell which positions are left: 116 for all four, 5 for the
        // unrelated one alone, 6 when the second accessory stays too.
        haupt = pos("Hauptsache", 0, 100.0);
        zu1 = pos("Zubehör eins", haupt, 10.0);
        zu2 = pos("Zubehör zwei", haupt, 1.0);
        fremd = pos("Anderes", 0, 5.0);
        dispatch(haupt, aKabel, 1, 1);
        // An accessory position's own dispatch row carries its main position in zuID.
        einfügen(s("Ladeliste"), {{s("DetaillID"), Wert(zu1)}, {s("AuftragID"), Wert(n)}, {s("ArtikelID"), Wert(aKabel)},
                                  {s("HerkunftID"), 1}, {s("Anzahl"), 1}, {s("zuID"), Wert(haupt)}});
        // A second row of the main position itself, for another article, with zuID pointing to its
        // own position. The main position thus has two dispatch rows, and both have to go.
        einfügen(s("Ladeliste"), {{s("DetaillID"), Wert(haupt)}, {s("AuftragID"), Wert(n)}, {s("ArtikelID"), Wert(aDartagnan)},
                                  {s("HerkunftID"), 1}, {s("Anzahl"), 2}, {s("zuID"), Wert(haupt)}});
        dispatch(fremd, aKabel, 1, 1);
    }
};

TEST_F(Löschen, MitZubehörUndLadeliste)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    EXPECT_EQ(k->Label30->text(), s("116,00"));
    ASSERT_NO_FATAL_FAILURE(positionKlicken(haupt));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command2));
    EXPECT_TRUE(dialoge->angezeigt().empty()) << "no question";
    EXPECT_FALSE(k->Frame1->isVisible());
    EXPECT_TRUE(k->Grid1->isEnabled());
    for (long id : {haupt, zu1, zu2}) {
        // The last field is the deletion mark, -1 for true and 0 for false: the rows stay in the
        // table and are only marked, whereas their dispatch rows are really removed.
        EXPECT_EQ(gespeichert(id).section(QLatin1Char('|'), -1), s("-1"));
        EXPECT_EQ(rowVon(id), -1);
        EXPECT_TRUE(ladeliste(id).isEmpty());
    }
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste WHERE zuID = ?"), {Wert(haupt)}), 0);
    EXPECT_EQ(gespeichert(fremd).section(QLatin1Char('|'), -1), s("0"));
    EXPECT_EQ(ladeliste(fremd).size(), 1);
    EXPECT_EQ(k->Label30->text(), s("5,00"));
    // Opening the position had reserved it for this workstation; the deleted row must not stay
    // reserved.
    EXPECT_EQ(wert(s("SELECT gesperrt FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(haupt)}).alsGetrimmterText(), s("0"));
    // The deleted rows are taken over by the next booking.
    ASSERT_NO_FATAL_FAILURE(artikelEintragen(s("Licht"), s("Scheinwerfer"), s("1")));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    // A newly added row would get a DetaillID above that of fremd, the last one created. No such
    // number appears, so a deleted row was used again.
    EXPECT_EQ(neueste(), std::max({fremd, spotPosition, haupt}));
}

TEST_F(Löschen, NichtNachDerAusgabeOderOhneRecht)
{
    // Only one of the two dispatch rows is marked as issued; that is enough to keep the whole
    // position.
    db().ausführen(s("UPDATE Ladeliste SET Ausgegeben = True WHERE DetaillID = ? AND zuID = 0"), {Wert(haupt)});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    const QString gesperrt = s("Die Bearbeitung dieser Position ist unzulässig.\rEs wurden bereits Artikel ausgegeben!");
    dialoge->meldungBeantworten(Knopf::ok, gesperrt);  // when its article is chosen on opening
    ASSERT_NO_FATAL_FAILURE(positionKlicken(haupt));
    ASSERT_TRUE(k->Frame1->isVisible());
    dialoge->meldungBeantworten(Knopf::ok, gesperrt);
    ASSERT_NO_FATAL_FAILURE(klick(k->Command2));
    EXPECT_TRUE(k->Frame1->isVisible());
    EXPECT_EQ(gespeichert(haupt).section(QLatin1Char('|'), -1), s("0"));
    EXPECT_EQ(ladeliste(haupt).size(), 2);
    // Closes the position unchanged, so that the grid can be used to open the next one.
    ASSERT_NO_FATAL_FAILURE(klick(k->Command3));

    // Without the write right nothing changes either.
    db().ausführen(s("UPDATE Ladeliste SET Ausgegeben = False"));
    rechte(3);
    ASSERT_NO_FATAL_FAILURE(positionKlicken(fremd));
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    ASSERT_NO_FATAL_FAILURE(klick(k->Command2));
    EXPECT_TRUE(k->Frame1->isVisible());
    EXPECT_EQ(gespeichert(fremd).section(QLatin1Char('|'), -1), s("0"));
}

TEST_F(Löschen, ZubehörEinesAnderenArbeitsplatzesBleibtUndWirdGenannt)
{
    // This row carries the main position in zuID. Removing dispatch rows by zuID alone would take
    // it along, although its position is held elsewhere.
    einfügen(s("Ladeliste"), {{s("DetaillID"), Wert(zu2)}, {s("AuftragID"), Wert(n)}, {s("ArtikelID"), Wert(aKabel)},
                              {s("HerkunftID"), 1}, {s("Anzahl"), 1}, {s("zuID"), Wert(haupt)}});
    andererArbeitsplatz(s("UPDATE Auftragsdetaills SET gesperrt = 'PLATZ2' WHERE DetaillID = ?"), {Wert(zu2)});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(positionKlicken(haupt));
    dialoge->meldungBeantworten(Knopf::ok, s("Diese Positionen werden gerade an einem anderen Arbeitsplatz bearbeitet "
                                             "und wurden nicht gelöscht:\nZubehör zwei (PLATZ2)"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command2));
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    // One held accessory doesn't stop the deletion: the main position and the free accessory go,
    // and the message names just the one that stayed.
    for (long id : {haupt, zu1}) {
        EXPECT_EQ(gespeichert(id).section(QLatin1Char('|'), -1), s("-1"));
        EXPECT_TRUE(ladeliste(id).isEmpty());
    }
    // The held accessory keeps its row and its dispatch row.
    EXPECT_EQ(gespeichert(zu2).section(QLatin1Char('|'), -1), s("0"));
    EXPECT_EQ(ladeliste(zu2).size(), 1);
    EXPECT_GE(rowVon(zu2), 2);
    // The held accessory at 1.00 and the unrelated position at 5.00 are left.
    EXPECT_EQ(k->Label30->text(), s("6,00"));
}

} // namespace kalkulationstest
