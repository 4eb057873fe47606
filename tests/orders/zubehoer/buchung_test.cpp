// The accessories of an order position: the window filled by the booking,
// the four ways of booking them, the close box, and a booking that fails.
#include "umgebung.h"

#include "core/aktueller_auftrag.h"

#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/roh.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <functional>

namespace zubehoertest {

namespace ctl = platform::controls;
using kalkulationstest::Knopf;

namespace {

// Control captions, table and column names here contain umlauts, so the literals are decoded
// explicitly as UTF-8. Text built any other way could fail to match a window name or an SQL
// column.
QString s(const char* t) { return QString::fromUtf8(t); }
// Plain decimal digits without grouping, so an id compares equal with label texts and with the
// fields of the joined row strings.
QString nr(long x) { return QString::number(x); }

} // namespace

// Adds to the base fixture a main position with area, VAT, discount and earlier dispatch, so the
// tests can see which of these values an accessory position takes over.
class Zubehörbuchung : public MitZubehör {
protected:
    // Id of the area, which the expected rows of both main and accessory positions contain.
    long bühne = 0;
    void SetUp() override
    {
        // The base set-up has to come first, since the area is created with its help and belongs
        // to the data it prepares.
        MitZubehör::SetUp();
        bühne = bereich(s("Bühne"), MitZubehör::n);
    }
    // 4 Scheinwerfer in the area Bühne at the reduced VAT rate with 10 %
    // discount, dispatched from the day before.
    void hauptBuchen()
    {
        // A fatal assertion only leaves the function it stands in. The wrapper carries a failure
        // in a helper up to here, and the tests wrap hauptBuchen() again for the same reason.
        ASSERT_NO_FATAL_FAILURE(artikelEintragen(s("Licht"), s("Scheinwerfer"), s("4")));
        ASSERT_NO_FATAL_FAILURE(wählen(k->Combo4, s("Bühne")));
        ASSERT_NO_FATAL_FAILURE(wählen(k->Combo8, 1));
        // Focus and selectAll come before the typing, so the new text replaces what the field
        // already holds instead of being added to it.
        k->Text9->setFocus();
        k->Text9->selectAll();
        tippen(k->Text9, s("10"));
        k->Text41->setFocus();
        k->Text41->selectAll();
        // One day before the position itself begins: the dispatch rows then run from 31.05.2022
        // 08:00, while the position's own period still starts on 01.06.2022.
        tippen(k->Text41, s("31.05.2022"));
        ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
        ASSERT_TRUE(ctl::istGeladen(s("ZubehörBuchen")));
        // Fetched anew after each booking, because the window of an earlier booking has been
        // closed by then. The null check stops the test before the pointer is used.
        b = dynamic_cast<orders::ZubehörBuchen*>(ctl::fenster(s("ZubehörBuchen")));
        ASSERT_NE(b, nullptr);
    }
    long zubehörpositionen(long haupt)
    {
        // Rows marked gelöscht are left out, so a withdrawn accessory counts as none although its
        // row remains in the table.
        return anzahl(s("SELECT Count(*) FROM Auftragsdetaills WHERE zuID = ? AND gelöscht = False"), {Wert(haupt)});
    }
};

// Checks the window as the booking hands it over, before anything is clicked: the hidden labels
// that carry the data, the visible texts, the table, the sums and the preset choices.
TEST_F(Zubehörbuchung, VierStückMitJeZweiKabeln)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(spotBuchen(s("4")));
    const long haupt = neueste();
    EXPECT_FALSE(k->isVisible());
    EXPECT_EQ(b->windowTitle(), s("Zubehör"));
    EXPECT_EQ(b->Quelle->text(), s("Kalkulation"));
    EXPECT_EQ(b->zuID->text(), nr(haupt));
    EXPECT_EQ(b->Label11->text(), s("4"));
    EXPECT_EQ(b->Ändernflag->text(), s("False"));
    // isHidden() is true only for a widget that is hidden itself. A negated isVisible() would also
    // pass if merely a parent were not shown.
    for (QLabel* l : {b->Quelle, b->zuID, b->Label11, b->Ändernflag}) EXPECT_TRUE(l->isHidden());
    EXPECT_TRUE(b->Frame1->isVisible());
    EXPECT_TRUE(b->Frame2->isHidden());
    EXPECT_TRUE(b->Text1->isHidden());
    EXPECT_EQ(b->Label1->text(), s("Für  4 Stück"));
    EXPECT_EQ(b->Label2->text(), s("Scheinwerfer"));
    EXPECT_EQ(b->Label3->text(), s("ist Zubehör erforderlich!"));
    QStringList köpfe;
    // Row 0 of the table holds the column headings; the accessories follow below.
    for (int c = 0; c < 4; ++c) köpfe << b->Zubehörtabelle->text(0, c);
    EXPECT_EQ(köpfe, (QStringList{s("Anzahl"), s("Artikel"), s("Preis"), s("Betrag")}));
    // 4 spots with 2 cables each make 8 cables, and 8 x 1,50 is 12,00. The article id and a
    // further value follow the four headed columns.
    EXPECT_EQ(zeilen(), QStringList{s(" 8|Kabel|1,50|12,00| ") + nr(kabel) + s("| 1")});
    // The sums are per main piece: 12,50 for the spot, 12,00 / 4 = 3,00 for its cables, 15,50
    // together.
    EXPECT_EQ(b->Label7->text(), s("12,50"));
    EXPECT_EQ(b->Label8->text(), s("3,00"));
    EXPECT_EQ(b->Label9->text(), s("15,50"));
    // The preset is book, not charged, no position of its own, which is the first case of the next
    // test. Tests that click Command1 without setting a box rely on it.
    EXPECT_TRUE(b->Check1[0]->isChecked());
    EXPECT_FALSE(b->Check1[1]->isChecked());
    EXPECT_FALSE(b->Check1[2]->isChecked());
    EXPECT_EQ(b->focusWidget(), b->Command1);
    EXPECT_EQ(b->pos(), QPoint(0, 0));
}

// Books a fresh main position for each case in the same order and compares the stored main
// position, the accessory position if one is due, and the dispatch rows of both.
TEST_F(Zubehörbuchung, DieVierKombinationenUndNichtBuchen)
{
    // One combination of the three check boxes and what it must leave in the database.
    struct Fall {
        const char* name;
        bool buchen, berechnen, positionen;
        QString preisRabatt;   // of the main position: Preis|Rabatt%|Rabatt
        QString position;      // the accessory position: Preis|Rabatt%|Rabatt, or empty for none
        bool ladezeile;        // a dispatch row of the accessory
    };
    // Charging raises the main price only without an own position: 12.5 + 3.00 = 15.5, with 10 %
    // discount 1.55. With an own position the main price stays 12.5 and the cable carries 1.5 with
    // 0.15, or 0 when free. In the last case the other two boxes are set on purpose: without the
    // first they must have no effect.
    const std::vector<Fall> fälle{
        {"unter der Hauptposition", true, false, false, s("12.5|10|1.25"), QString(), true},
        {"berechnet in der Hauptposition", true, true, false, s("15.5|10|1.55"), QString(), true},
        {"eigene freie Position", true, false, true, s("12.5|10|1.25"), s("0|0|0"), true},
        {"eigene berechnete Position", true, true, true, s("12.5|10|1.25"), s("1.5|10|0.15"), true},
        {"nicht buchen", false, true, true, s("12.5|10|1.25"), QString(), false},
    };
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    const QString disponiert = s("|31.05.2022 08:00|03.06.2022 18:00|");
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(hauptBuchen());
        // Read before Command1 is clicked, because that click may itself add a newer position.
        const long haupt = neueste();
        // All three boxes are set in every case, so no case depends on the preset.
        ASSERT_NO_FATAL_FAILURE(setzen(b->Check1[0], f.buchen));
        ASSERT_NO_FATAL_FAILURE(setzen(b->Check1[1], f.berechnen));
        ASSERT_NO_FATAL_FAILURE(setzen(b->Check1[2], f.positionen));
        ASSERT_NO_FATAL_FAILURE(klick(b->Command1));
        EXPECT_FALSE(ctl::istGeladen(s("ZubehörBuchen")));
        EXPECT_TRUE(k->isVisible());
        EXPECT_TRUE(k->Grid1->isEnabled());
        EXPECT_TRUE(k->Hinzufügen->isEnabled());
        EXPECT_GE(rowVon(haupt), 2);
        // The fields after the discount include the area and zuID, which is 0 for a main position.
        // The last field is the deleted flag: 0 for a live row, -1 for a deleted one.
        EXPECT_EQ(gespeichert(haupt), s("1|") + nr(aSpot) + s("|Scheinwerfer|4|3|") + f.preisRabatt + s("|1|") + nr(bühne) +
                                          s("|0| |0"));
        // The last field of a dispatch row is zuID: 0 for the spots' own row, the main position's
        // id for the cables.
        QStringList haupzeilen{s("1|") + nr(aSpot) + s("|4") + disponiert + s("0")};
        const QString kabelzeile = s("1|") + nr(kabel) + s("|8") + disponiert + nr(haupt);
        // Without a position of their own the cables are dispatched under the main position's
        // DetaillID and so appear in its list. With one, the row moves to the new position but
        // still names the main position in zuID.
        if (f.ladezeile && !f.positionen) haupzeilen << kabelzeile;
        EXPECT_EQ(ladeliste(haupt), haupzeilen);
        if (f.position.isEmpty()) {
            EXPECT_EQ(zubehörpositionen(haupt), 0);
        } else {
            ASSERT_EQ(zubehörpositionen(haupt), 1);
            // Needs no filter on gelöscht: the main position is new in this pass and the count
            // just above is 1, so the id is unambiguous.
            const long zu = anzahl(s("SELECT DetaillID FROM Auftragsdetaills WHERE zuID = ?"), {Wert(haupt)});
            EXPECT_EQ(gespeichert(zu), s("1|") + nr(kabel) + s("|Kabel|8|3|") + f.position + s("|1|") + nr(bühne) + s("|") +
                                           nr(haupt) + s("| |0"));
            // The own position takes the period of the main position, not the earlier dispatch
            // date, which shows only in the dispatch row.
            EXPECT_EQ(zeitraum(zu), s("01.06.2022 08:00-03.06.2022 18:00"));
            EXPECT_EQ(wert(s("SELECT Rechnungstext FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(zu)}).alsText(),
                      s("Kabel 5 m"));
            EXPECT_EQ(ladeliste(zu), QStringList{kabelzeile});
        }
    }
}

// An accessory position of its own takes the main position's percentage
// with its discount to the cent, as every booked position stores it: 10 % of
// 1.55 is 0.155, stored 0.16.
TEST_F(Zubehörbuchung, EigenePositionSpeichertDenRabattAufDenCent)
{
    // Changed before the calculation is opened and the spots are booked, so the window already
    // offers the cable at 1.55.
    db().ausführen(s("UPDATE ArtikelBezeichnungen SET Preis = 1.55 WHERE ArtikelBezeichnungID = ?"), {Wert(kabel)});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(hauptBuchen());
    const long haupt = neueste();
    ASSERT_NO_FATAL_FAILURE(setzen(b->Check1[0], true));
    ASSERT_NO_FATAL_FAILURE(setzen(b->Check1[1], true));
    ASSERT_NO_FATAL_FAILURE(setzen(b->Check1[2], true));
    ASSERT_NO_FATAL_FAILURE(klick(b->Command1));
    ASSERT_EQ(zubehörpositionen(haupt), 1);
    const long zu = anzahl(s("SELECT DetaillID FROM Auftragsdetaills WHERE zuID = ?"), {Wert(haupt)});
    // The discount is kept per piece: 0.16 belongs to the price of 1.55, not to the amount for all
    // 8 cables.
    EXPECT_EQ(gespeichert(zu), s("1|") + nr(kabel) + s("|Kabel|8|3|1.55|10|0.16|1|") + nr(bühne) + s("|") + nr(haupt) +
                                   s("| |0"));
}

TEST_F(Zubehörbuchung, EigenePositionÜbernimmtEineGelöschteZeileGanz)
{
    // Two deleted rows of another order: the main position takes the first,
    // the accessory the second, with the main position's area and VAT.
    const auto gelöscht = [this] {
        // Area 77, VAT 0, Pos 9 and costs 4.0 all differ from what the new booking writes, so any
        // value left over from the old row would show.
        return static_cast<long>(einfügen(s("Auftragsdetaills"),
                                          {{s("AuftragID"), Wert(MitZubehör::n + 7)}, {s("BereichID"), 77}, {s("Steuer"), 0},
                                           {s("Pos"), s("9")}, {s("Kosten"), 4.0}, {s("gelöscht"), true}}));
    };
    const long erste = gelöscht();
    const long zweite = gelöscht();
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(hauptBuchen());
    // Makes sure the first deleted row is used up, which leaves the second for the accessory.
    ASSERT_EQ(neueste(), erste);
    ASSERT_NO_FATAL_FAILURE(setzen(b->Check1[2], true));
    ASSERT_NO_FATAL_FAILURE(klick(b->Command1));
    // Price and discount are 0 because only the box for an own position was added to the preset;
    // charging stays off.
    EXPECT_EQ(gespeichert(zweite), s("1|") + nr(kabel) + s("|Kabel|8|3|0|0|0|1|") + nr(bühne) + s("|") + nr(erste) + s("| |0"));
    EXPECT_EQ(anzahl(s("SELECT AuftragID FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(zweite)}), MitZubehör::n);
    // The old costs of 4.0 must be cleared, not carried into the new position.
    EXPECT_EQ(anzahl(s("SELECT Kosten FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(zweite)}), 0);
    EXPECT_EQ(wert(s("SELECT gesperrt FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(zweite)}).alsText(), s("0"));
}

TEST_F(Zubehörbuchung, EineGeänderteHauptpositionBietetIhrZubehörNeuAn)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(spotBuchen(s("4")));
    const long haupt = neueste();
    // Booked as an own position, so that there is an accessory row which the later change has to
    // withdraw.
    ASSERT_NO_FATAL_FAILURE(setzen(b->Check1[2], true));
    ASSERT_NO_FATAL_FAILURE(klick(b->Command1));
    const long zu = anzahl(s("SELECT DetaillID FROM Auftragsdetaills WHERE zuID = ?"), {Wert(haupt)});
    ASSERT_GT(zu, 0);
    // The main position changed to 2 pieces: its accessories are withdrawn
    // and offered again for the new count.
    ASSERT_NO_FATAL_FAILURE(positionKlicken(haupt));
    k->Text5->setFocus();
    k->Text5->selectAll();
    tippen(k->Text5, s("2"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    ASSERT_TRUE(ctl::istGeladen(s("ZubehörBuchen")));
    // Command1 closed the first window, so the change has opened another one and the old pointer
    // must not be used.
    b = dynamic_cast<orders::ZubehörBuchen*>(ctl::fenster(s("ZubehörBuchen")));
    EXPECT_EQ(b->Ändernflag->text(), s("True"));
    EXPECT_EQ(b->zuID->text(), nr(haupt));
    // Recalculated for the new count: 2 x 2 = 4 cables, 4 x 1,50 = 6,00.
    EXPECT_EQ(zeilen(), QStringList{s(" 4|Kabel|1,50|6,00| ") + nr(kabel) + s("| 1")});
    // The old accessory is already withdrawn while the window is still open: its row is marked
    // deleted and its dispatch row is gone. Declining with Command2 therefore leaves the main
    // position without accessories.
    EXPECT_EQ(gespeichert(zu).section(QLatin1Char('|'), -1), s("-1"));
    EXPECT_EQ(ladeliste(zu), QStringList{});
    ASSERT_NO_FATAL_FAILURE(klick(b->Command2));
    EXPECT_EQ(zubehörpositionen(haupt), 0);
}

// The cables went out with the spots: a change of the spots keeps them
// booked as they are, issued, and offers them no second time.
TEST_F(Zubehörbuchung, AusgegebenesZubehörBleibtBeiEinerÄnderung)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(spotBuchen(s("4")));
    const long haupt = neueste();
    // With the preset choices the cables get only a dispatch row under the main position, no
    // position of their own.
    ASSERT_NO_FATAL_FAILURE(klick(b->Command1));
    db().ausführen(s("UPDATE Ladeliste SET Ausgegeben = True WHERE AuftragID = ?"), {Wert(MitZubehör::n)});
    // The answer is registered before the clicks that lead to the message, so that it is ready
    // when the message appears.
    dialoge->meldungBeantworten(Knopf::ok, s("Die Bearbeitung dieser Position ist unzulässig.\rEs wurden bereits Artikel "
                                              "ausgegeben!"));
    ASSERT_NO_FATAL_FAILURE(positionKlicken(haupt));
    k->Text6->setFocus();
    k->Text6->selectAll();
    tippen(k->Text6, s("9,50"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    EXPECT_FALSE(ctl::istGeladen(s("ZubehörBuchen")));
    // Exactly one row, still 8 cables and still issued: neither withdrawn nor booked twice.
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste WHERE zuID = ? AND ArtikelID = ? AND Anzahl = 8 AND Ausgegeben = True"),
                     {Wert(haupt), Wert(kabel)}),
              1);
    // Covers the whole order, so a fresh row not yet issued would be noticed for the spots as well
    // as for the cables.
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste WHERE AuftragID = ? AND Ausgegeben = False"), {Wert(MitZubehör::n)}), 0);
}

// A cancelled order's accessories are no demand either.
TEST_F(Zubehörbuchung, ZubehörEinesAbgesagtenAuftragsIstAbgesagt)
{
    // The order is cancelled before the booking, so the new dispatch rows must take the flag over
    // from it when they are written.
    db().ausführen(s("UPDATE Verleihaufträge SET abgesagt = True WHERE AuftragNr = ?"), {Wert(MitZubehör::n)});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(spotBuchen(s("4")));
    const long haupt = neueste();
    ASSERT_NO_FATAL_FAILURE(klick(b->Command1));
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste WHERE zuID = ? AND ArtikelID = ? AND Anzahl = 8 AND abgesagt = True"),
                     {Wert(haupt), Wert(kabel)}),
              1);
    // The spots' own row is included through DetaillID, the cables' through zuID; neither may
    // count as open demand.
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste WHERE (DetaillID = ? OR zuID = ?) AND abgesagt = False"),
                     {Wert(haupt), Wert(haupt)}),
              0);
}

TEST_F(Zubehörbuchung, SchließfeldUndNichtBuchenZeigenDieKalkulationWieder)
{
    // The lambdas read the window pointer when they are called, not when the list is built, so
    // each pass closes the window of its own booking.
    const std::vector<std::pair<const char*, std::function<void()>>> wege{
        {"Schließfeld", [this] { b->close(); }},
        {"Zubehör nicht buchen", [this] { klick(b->Command2); }},
    };
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    for (const auto& [name, schließen] : wege) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(spotBuchen(s("4")));
        const long haupt = neueste();
        EXPECT_FALSE(k->isVisible());
        schließen();
        warten();
        EXPECT_FALSE(ctl::istGeladen(s("ZubehörBuchen")));
        EXPECT_TRUE(k->isVisible());
        EXPECT_TRUE(k->Grid1->isEnabled());
        for (QMenu* m : {k->Datei, k->Bearbeiten, k->Hinzufügen, k->Ansicht}) EXPECT_TRUE(m->isEnabled());
        EXPECT_GE(rowVon(haupt), 2);
        EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste WHERE zuID = ?"), {Wert(haupt)}), 0);
        // Section 5, counted from 0, is the price. It stays 12.5, so leaving the window adds none
        // of the 3.00 for the cables.
        EXPECT_EQ(gespeichert(haupt).section(QLatin1Char('|'), 5, 5), s("12.5"));
    }
}

TEST_F(Zubehörbuchung, EinFehlerZeigtSichUndHinterlässtNichts)
{
    const long frei = static_cast<long>(einfügen(s("Auftragsdetaills"), {{s("AuftragID"), Wert(MitZubehör::n + 7)},
                                                                         {s("gelöscht"), true}}));
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    // The main position takes the deleted row; a second one for the accessory.
    const long zweite = static_cast<long>(einfügen(s("Auftragsdetaills"), {{s("AuftragID"), Wert(MitZubehör::n + 7)},
                                                                           {s("gelöscht"), true}}));
    ASSERT_NO_FATAL_FAILURE(spotBuchen(s("4")));
    // The main position has to take the first deleted row; only then is the second one still there
    // for the accessory booking that fails.
    ASSERT_EQ(neueste(), frei);
    {
        testumgebung::Rohzugriff roh(pfad(s("Daten.mdb")));
        // Fires only for rows with zuID above 0, that is for accessories; main rows carry 0. It is
        // created after the spots are booked and makes the cables' dispatch row fail.
        roh.ausführen(s("CREATE TRIGGER kaputt BEFORE INSERT ON Ladeliste WHEN NEW.zuID > 0 "
                        "BEGIN SELECT RAISE(ABORT, 'Ladeliste gesperrt'); END"));
    }
    ASSERT_NO_FATAL_FAILURE(setzen(b->Check1[1], true));
    ASSERT_NO_FATAL_FAILURE(setzen(b->Check1[2], true));
    dialoge->meldungBeantworten(Knopf::ok);
    ASSERT_NO_FATAL_FAILURE(klick(b->Command1));
    // One message and no more, and its text carries the database's own error through to the user.
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_TRUE(dialoge->angezeigt()[0].text.contains(s("Ladeliste gesperrt"))) << dialoge->angezeigt()[0].text.toStdString();
    // The window stays as it was, nothing is stored.
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(b->Check1[2]->isChecked());
    // The accessory position and its dispatch row stand or fall together: the failed insert into
    // Ladeliste also leaves the reusable row marked deleted.
    EXPECT_EQ(gespeichert(zweite).section(QLatin1Char('|'), -1), s("-1"));
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste WHERE zuID = ?"), {Wert(frei)}), 0);
}

TEST_F(Zubehörbuchung, ZubehörKommtInDenAuftragDerHauptposition)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(spotBuchen(s("4")));
    const long haupt = neueste();
    // Meanwhile the order window shows another order.
    const long anderer = MitZubehör::n + 5;
    // The booking must go by the order stored with the main position. If it used this shared value
    // instead, the cables would land in the other order.
    core::aktuellerAuftrag().AuftragNr = static_cast<std::int32_t>(anderer);
    ASSERT_NO_FATAL_FAILURE(setzen(b->Check1[2], true));
    ASSERT_NO_FATAL_FAILURE(klick(b->Command1));
    EXPECT_EQ(zubehörpositionen(haupt), 1);
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Auftragsdetaills WHERE zuID = ? AND AuftragID = ?"), {Wert(haupt), Wert(MitZubehör::n)}), 1);
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste WHERE zuID = ? AND AuftragID = ?"), {Wert(haupt), Wert(MitZubehör::n)}), 1);
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Auftragsdetaills WHERE AuftragID = ?"), {Wert(anderer)}), 0);
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste WHERE AuftragID = ?"), {Wert(anderer)}), 0);
    // The value is shared beyond this test, so it is put back for whatever runs afterwards.
    core::aktuellerAuftrag().AuftragNr = static_cast<std::int32_t>(MitZubehör::n);
}

// While the window is open a colleague deletes the spot position and the
// next booking on another order takes its row (Mischpult, 80,00). Whichever
// way the cables are booked, nothing reaches the other order: no position,
// no dispatch row, its price stays 80,00; the message says why.
struct Buchungsweg {
    const char* name;
    // These set Check1[1] and Check1[2]; the first box keeps its preset, so every way does try to
    // book.
    bool berechnen, positionen;
};
// gtest finds this overload through the parameter's namespace, so it has to stay next to the type.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Buchungsweg& w, std::ostream* os) { *os << w.name; }

class ZubehörNachWiedervergabe : public MitZubehör, public ::testing::WithParamInterface<Buchungsweg> {};

TEST_P(ZubehörNachWiedervergabe, NichtsFürDenAnderenAuftrag)
{
    const Buchungsweg& weg = GetParam();
    // The other order has the same period as the spots, so the dates alone do not tell the two
    // apart.
    const long anderer = auftrag({{s("Datum"), kalkulationstest::tag(2022, 6, 1, 8)},
                                  {s("bisDatum"), kalkulationstest::tag(2022, 6, 3, 18)}});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(spotBuchen(s("4")));
    const long haupt = neueste();
    ASSERT_NO_FATAL_FAILURE(setzen(b->Check1[1], weg.berechnen));
    ASSERT_NO_FATAL_FAILURE(setzen(b->Check1[2], weg.positionen));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(s("Daten.mdb")), s("PLATZ2"));
    // The lambda is only handed over here and plays the colleague at the second workstation. The
    // check of ausgelöst() below keeps the test from passing if the change never took place.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        db().ausführen(s("DELETE FROM Ladeliste WHERE DetaillID = ?"), {Wert(haupt)});
        // The DetaillID stays in use and is not marked deleted, so looking only for an existing
        // row would not notice the change. The row now belongs to a different order.
        db().ausführen(s("UPDATE Auftragsdetaills SET AuftragID = ?, Artikel = 'Mischpult', Preis = 80, Rabatt = 0, "
                         "gelöscht = False WHERE DetaillID = ?"),
                       {Wert(anderer), Wert(haupt)});
    });
    dialoge->meldungBeantworten(Knopf::ok);
    ASSERT_NO_FATAL_FAILURE(klick(b->Command1));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_TRUE(dialoge->angezeigt()[0].text.startsWith(s("Die Position, zu der das Zubehör gehört, ist nicht mehr vorhanden.")))
        << dialoge->angezeigt()[0].text.toStdString();
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Auftragsdetaills WHERE zuID = ? AND gelöscht = False"), {Wert(haupt)}), 0);
    // The simulated takeover writes no dispatch rows of its own, so any row found here would come
    // from the accessory booking.
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste WHERE AuftragID = ?"), {Wert(anderer)}), 0);
    // Matters most for the way that charges within the main position, which would otherwise
    // overwrite the price of the other order's mixer.
    EXPECT_DOUBLE_EQ(wert(s("SELECT Preis FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(haupt)}).alsDouble(), 80.0);
}

// Each way would write to a different place: only a dispatch row, the main position's price, or a
// separate charged position.
INSTANTIATE_TEST_SUITE_P(Wege, ZubehörNachWiedervergabe,
                         ::testing::Values(Buchungsweg{"Ladeliste", false, false}, Buchungsweg{"Hauptpreis", true, false},
                                           Buchungsweg{"EigenePositionen", true, true}),
                         testumgebung::NachName());

} // namespace zubehoertest
