// The accessories of a system line, handed over by the stock window: booked
// as lines of the system under the line, raised with the line's count, and a
// second line's accessories replacing the first's in the open window.
#include "stock/fenster/umgebung.h"

#include "orders/zubehoer/buchen.h"
#include "orders/kalkulation/kalkulation.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace zubehoertest {

namespace ctl = platform::controls;
using bestandtest::Knopf;
using bestandtest::Wert;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
QString nr(long x) { return QString::number(x); }

// The cell is scrolled into view first, as a row outside the viewport has no point there that can
// be clicked. visualRect() counts from the viewport, so the click goes there and not to the grid.
// The second round of events handles what the first one may have posted.
void zelleKlicken(ctl::Gitter* g, int zeile, int spalte)
{
    const QModelIndex i = g->model()->index(zeile, spalte);
    g->scrollTo(i);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    QApplication::processEvents();
    QApplication::processEvents();
}

} // namespace

// One Spot needs 3 cables and 1 Gaffa, one Case 2 cables; the quantities listed in the tests are
// multiples of these. The ids are filled in by SetUp() once the base fixture stands.
class Systemzubehör : public bestandtest::MitBestandsfenster {
protected:
    long g = 0, spot = 0, kabel = 0, gaffa = 0, koffer = 0, sys = 0;

    void SetUp() override
    {
        MitBestandsfenster::SetUp();
        g = gruppe(s("Licht"));
        spot = artikel(g, s("Spot"), {{s("Preis"), 10.0}});
        kabel = artikel(g, s("Kabel"), {{s("Preis"), 1.5}});
        // Sale goods have their group in a table of their own, and Gaffa is entered with that
        // group's id.
        const long vg = static_cast<long>(einfügen(s("ArtikelgruppenEinkauf"), {{s("Artikelgruppe"), s("Verbrauch")},
                                                                                {s("gelöscht"), 0}}));
        gaffa = static_cast<long>(einfügen(s("Artikel"), {{s("Artikel"), s("Gaffa")}, {s("ArtikelgruppenID"), vg},
                                                          {s("VK"), 2.0}, {s("gelöscht"), 0}}));
        koffer = static_cast<long>(einfügen(s("KombiArtikel"), {{s("KombiArtikelBezeichnung"), s("Case")},
                                                                {s("ArtikelgruppenID"), g}, {s("gelöscht"), false}}));
        sys = static_cast<long>(einfügen(s("Systeme"), {{s("SystemName"), s("Bühne")}, {s("gelöscht"), false},
                                                        {s("gesperrt"), s("0")}}));
        zubehör(spot, 1, kabel, 1, 3);
        zubehör(spot, 1, gaffa, 22, 1);
        zubehör(koffer, 2, kabel, 1, 2);
    }
    // ownerArt and herkunft tell what kind of goods an id belongs to: 1 for a rental article, 2
    // for a kit article, 22 for sale goods.
    void zubehör(long owner, int ownerArt, long art, int herkunft, int anzahl)
    {
        einfügen(s("Zubehör"), {{s("zuArtikelID"), owner}, {s("ZuHerkunftID"), ownerArt}, {s("ArtikelID"), art},
                                {s("HerkunftID"), herkunft}, {s("Anzahl"), anzahl}, {s("gelöscht"), false}});
    }
    // The system's lines: HerkunftID|ArtikelID|Anzahl|zuID, by id.
    QStringList linien()
    {
        // zuID is 0 for a line of its own and the id of the owner's line for an accessory.
        QStringList z;
        auto rs = db().öffneRecordset(s("SELECT HerkunftID, ArtikelID, Anzahl, zuID FROM SystemZusammenstellung "
                                        "WHERE SystemID = ? AND gelöscht = False ORDER BY ID"),
                                      {Wert(sys)});
        for (; !rs.eof(); rs.nächsterDatensatz())
            z << QStringList{rs.feld(0).alsText(), rs.feld(1).alsText(), rs.feld(2).alsText(), rs.feld(3).alsText()}
                     .join(QLatin1Char('|'));
        return z;
    }
    orders::ZubehörBuchen* fenster()
    {
        // The window is looked up anew at each call, and only while it is loaded. Once Command1
        // has closed it, a pointer taken earlier is of no more use.
        return ctl::istGeladen(s("ZubehörBuchen")) ? dynamic_cast<orders::ZubehörBuchen*>(ctl::fenster(s("ZubehörBuchen")))
                                                   : nullptr;
    }
    int zeileVon(const QString& titel)
    {
        for (int r = 2; r < f->Zubehör[2]->zeilen(); ++r)
            if (f->Zubehör[2]->text(r, 1) == titel) return r;
        return -1;
    }
    // The stock window on the system, showing the spot.
    void systemÖffnen()
    {
        öffnen();
        artikelZeigen(g, spot);
        ASSERT_TRUE(wählen(f->Combo5, sys));
    }
    void spotHinzufügen(const char* anzahl)
    {
        // The count is asked for while the click is being handled, so the answer is queued before
        // it.
        dialoge->eingabeBeantworten(s(anzahl), s("Wieviele \nSpot\nsollen dem System hinzugefügt werden?"));
        klick(f->Command39[4]);
    }
};

TEST_F(Systemzubehör, GebuchtUndMitDerAnzahlErhöht)
{
    ASSERT_NO_FATAL_FAILURE(systemÖffnen());
    ASSERT_NO_FATAL_FAILURE(spotHinzufügen("2"));
    orders::ZubehörBuchen* b = fenster();
    ASSERT_NE(b, nullptr);
    // The query yields an id here, not a count; anzahl() hands back the single number it reads.
    const long linie = anzahl(s("SELECT ID FROM SystemZusammenstellung WHERE SystemID = ? AND ArtikelID = ?"), {Wert(sys), Wert(spot)});
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(b->Frame1->isHidden());
    EXPECT_EQ(b->Quelle->text(), s("Bestandserfassung"));
    EXPECT_EQ(b->zuID->text(), nr(linie));

    // Rent and amount stay as listed at this level; the quantity can change.
    dialoge->meldungBeantworten(Knopf::ok, s("Änderung des Preises ist auf dieser Ebene sinnlos!"));
    zelleKlicken(b->Zubehörtabelle, 2, 2);
    QTest::keyClicks(b->Text1, s("5"));
    QTest::keyClick(b->Text1, Qt::Key_Return);
    warten();
    // The refused rent stays in the box, while the list keeps 1.50. Escape closes the box so that
    // the quantity can be clicked next.
    EXPECT_TRUE(b->Text1->isVisible());
    EXPECT_EQ(b->Text1->text(), s("5"));
    EXPECT_EQ(b->Zubehörtabelle->text(2, 2), s("1.50"));
    QTest::keyClick(b->Text1, Qt::Key_Escape);
    warten();
    zelleKlicken(b->Zubehörtabelle, 3, 0);
    b->Text1->selectAll();
    QTest::keyClicks(b->Text1, s("0"));
    QTest::keyClick(b->Text1, Qt::Key_Return);
    warten();
    klick(b->Command1);
    EXPECT_EQ(fenster(), nullptr);
    // The sale goods set to 0 are not booked.
    EXPECT_EQ(linien(), (QStringList{s("1|") + nr(spot) + s("|2|0"), s("1|") + nr(kabel) + s("|6|") + nr(linie)}));
    // The stock window shows the composition again.
    EXPECT_NE(zeileVon(s("Kabel")), -1);

    // Raising the line's count brings its accessory line to the new count.
    ASSERT_NO_FATAL_FAILURE(spotHinzufügen("1"));
    b = fenster();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Label1->text(), s("Für  3 Stück"));
    // 2 + 1 = 3 Spot need 3 x 3 = 9 cables: the window lists the need of the whole line, not of
    // the piece just added.
    EXPECT_EQ(b->Zubehörtabelle->text(2, 0), s(" 9"));
    klick(b->Command1);
    // The cable line went from 6 to 9 in place. Gaffa was left out the first time, so its line is
    // new and comes last by id.
    EXPECT_EQ(linien(), (QStringList{s("1|") + nr(spot) + s("|3|0"), s("1|") + nr(kabel) + s("|9|") + nr(linie),
                                     s("22|") + nr(gaffa) + s("|3|") + nr(linie)}));
}

TEST_F(Systemzubehör, EineZweiteZeileLeertDasFensterZuerst)
{
    ASSERT_NO_FATAL_FAILURE(systemÖffnen());
    ASSERT_NO_FATAL_FAILURE(spotHinzufügen("1"));
    orders::ZubehörBuchen* b = fenster();
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->Zubehörtabelle->zeilen(), 4);
    // The stock window stays usable: the kit article goes in as well.
    ASSERT_TRUE(wählen(f->Combo14, g));
    ASSERT_TRUE(wählen(f->comb, koffer));
    dialoge->eingabeBeantworten(s("2"), s("Wieviele \nCase\nsollen dem System hinzugefügt werden?"));
    klick(f->Command39[3]);
    // The same window is filled again, so the pointer still holds, and the Spot's list, not booked
    // yet, is dropped.
    ASSERT_EQ(fenster(), b);
    // HerkunftID is part of the condition because a kit article's id may equal that of the Spot,
    // whose line is in the same system.
    const long linie = anzahl(s("SELECT ID FROM SystemZusammenstellung WHERE SystemID = ? AND ArtikelID = ? AND HerkunftID = 2"),
                              {Wert(sys), Wert(koffer)});
    EXPECT_EQ(b->zuID->text(), nr(linie));
    EXPECT_EQ(b->Label2->text(), s("Case"));
    ASSERT_EQ(b->Zubehörtabelle->zeilen(), 3);
    EXPECT_EQ(b->Zubehörtabelle->text(2, 0), s(" 4"));
    EXPECT_EQ(b->Zubehörtabelle->text(2, 1), s("Kabel"));
    klick(b->Command1);
    // 2 Case x 2 cables = 4. The Spot's 3 cables and 1 Gaffa are missing: they were replaced
    // before Command1 was clicked, and that click books just the list shown.
    EXPECT_EQ(linien(), (QStringList{s("1|") + nr(spot) + s("|1|0"), s("2|") + nr(koffer) + s("|2|0"),
                                     s("1|") + nr(kabel) + s("|4|") + nr(linie)}));
}

} // namespace zubehoertest
