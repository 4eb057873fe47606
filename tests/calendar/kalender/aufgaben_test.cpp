// What the calendar tells the warehouse and prints: the day's tasks with
// their done marks, the free stock of an article group, the printed task
// list and day schedule, and the export of the appointments.
#include "umgebung.h"

#include "addresses/weitere_fenster.h"
#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>

#include <memory>

namespace {

using namespace kalendertest;
namespace pr = platform::print;
using platform::dialogs::Druckerwahl;
using pr::Vorgang;
using pr::Vorgangsart;

// Drives the calendar on a seeded database and compares its grids, the stored rows and the
// recorded print with expected texts. SetUp lays down one customer, one venue and one article
// group; a test then adds orders and hangs loading lines on them, and these lines decide on which
// days an order is a task and how much stock is free. Print jobs run into papier, where texte
// looks up what came out. Rows added after a day was shown come into view once the test chooses
// the day again.
class Aufgaben : public Kalenderfenster {
protected:
    // Declared ahead of ersatz_ and so destroyed after it, since members go in reverse order: the
    // substitute made over this record must not outlive it.
    pr::AufzeichnungsZiel papier;
    long kunde = 0, saal = 0, artikel = 0;

    void SetUp() override
    {
        Kalenderfenster::SetUp();
        ersatz_ = std::make_unique<pr::DruckerErsatz>(papier);
        kunde = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Müller GmbH")},
                                                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        saal = static_cast<long>(einfügen(QStringLiteral("Säle"), {{QStringLiteral("Saalname"), QStringLiteral("Stadthalle")},
                                                                   {QStringLiteral("SaalOrt"), QStringLiteral("Köln")}}));
        const long gruppe = static_cast<long>(einfügen(QStringLiteral("Artikelgruppen"), {{QStringLiteral("Artikelgruppe"), QStringLiteral("Licht")},
                                                                                         {QStringLiteral("gelöscht"), false}}));
        artikel = static_cast<long>(einfügen(QStringLiteral("ArtikelBezeichnungen"), {{QStringLiteral("ArtikelBezeichnung"), QStringLiteral("Scheinwerfer")},
                                                                                     {QStringLiteral("ArtikelgruppenID"), Wert(gruppe)},
                                                                                     {QStringLiteral("gelöscht"), false}}));
        einfügen(QStringLiteral("KombiArtikel"), {{QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("Lichtpaket")},
                                                 {QStringLiteral("ArtikelgruppenID"), Wert(gruppe)},
                                                 {QStringLiteral("gelöscht"), false}});
        // Marked deleted in the same group, so it must be missing from the stock page, whose
        // complete list is compared below.
        einfügen(QStringLiteral("ArtikelBezeichnungen"), {{QStringLiteral("ArtikelBezeichnung"), QStringLiteral("Alt")},
                                                         {QStringLiteral("ArtikelgruppenID"), Wert(gruppe)},
                                                         {QStringLiteral("gelöscht"), true}});
        // Three pieces of the same article and origin that ladeliste books; the free stock of a
        // day starts from this number.
        einfügen(QStringLiteral("Bestand"), {{QStringLiteral("ArtikelID"), Wert(artikel)}, {QStringLiteral("HerkunftID"), 1},
                                            {QStringLiteral("Anzahl"), 3}});
    }
    void TearDown() override
    {
        ersatz_.reset();
        Kalenderfenster::TearDown();
    }

    // A new order for the seeded customer and venue, 1 to 9 June 2025; returns its number. The
    // order alone makes no task: it takes a loading line that is not cancelled.
    long bestellung()
    {
        return auftrag({{QStringLiteral("AdressenID"), Wert(kunde)}, {QStringLiteral("SaalNr"), Wert(saal)},
                        {QStringLiteral("Datum"), tag(2025, 6, 1)}, {QStringLiteral("bisDatum"), tag(2025, 6, 9)}});
    }

    // Books the seeded article out with order nr. The day of von gives the task "Ausgang", the day
    // of bis the task "Eingang", so a line within one day gives both. Needs the key artikel that
    // SetUp fills.
    void ladeliste(long nr, const Wert& von, const Wert& bis, int anzahl = 1, bool abgesagt = false)
    {
        einfügen(QStringLiteral("Ladeliste"), {{QStringLiteral("DetaillID"), 1},  {QStringLiteral("AuftragID"), Wert(nr)},
                                              {QStringLiteral("ArtikelID"), Wert(artikel)}, {QStringLiteral("HerkunftID"), 1},
                                              {QStringLiteral("Anzahl"), anzahl}, {QStringLiteral("vonDatum"), von},
                                              {QStringLiteral("bisDatum"), bis}, {QStringLiteral("gesperrt"), QStringLiteral("0")},
                                              {QStringLiteral("zuID"), 0}, {QStringLiteral("abgesagt"), abgesagt},
                                              {QStringLiteral("Ausgegeben"), false}});
    }

    void reiter(int i)
    {
        QTest::mouseClick(w->TabStrip1, Qt::LeftButton, {}, w->TabStrip1->tabRect(i).center());
        warten();
    }

    // The text of one task row as zeilen yields it. An open task ends in a single blank, not in an
    // empty text: order 7 going out is "7|Müller GmbH|Stadthalle|Ausgang| ". Customer and venue
    // are fixed, so it fits orders made by bestellung.
    QString zeile(long nr, const char* art, bool ok)
    {
        return QStringLiteral("%1|Müller GmbH|Stadthalle|%2|%3").arg(nr).arg(QString::fromLatin1(art), ok ? QStringLiteral("OK") : QStringLiteral(" "));
    }

    // Matches the whole text and keeps the order of recording. A text cut at its column's edge is
    // not found under its full wording, so a test for cut texts has to search papier itself.
    QList<Vorgang> texte(const QString& text) const
    {
        QList<Vorgang> v;
        for (const Vorgang& o : papier.vorgänge(Vorgangsart::Text))
            if (o.text == text) v << o;
        return v;
    }

    static Druckerwahl a4() { return Druckerwahl{QString(), 1, QString(), QStringLiteral("A4"), false}; }

private:
    std::unique_ptr<pr::DruckerErsatz> ersatz_;
};

TEST_F(Aufgaben, AusgangUndEingangDesTagesMitIhrenHaken)
{
    // One order per case: A goes out and comes back on the 5th, B goes out on the 5th and the 6th,
    // C is cancelled, D has been out since the 2nd and comes back on the 5th.
    const long a = bestellung(), b = bestellung(), c = bestellung(), d = bestellung();
    ladeliste(a, tag(2025, 6, 5, 8), tag(2025, 6, 5, 20));
    ladeliste(b, tag(2025, 6, 5, 9), tag(2025, 6, 8));
    ladeliste(b, tag(2025, 6, 5, 14), tag(2025, 6, 8));
    ladeliste(b, tag(2025, 6, 6, 9), tag(2025, 6, 8));
    ladeliste(c, tag(2025, 6, 5, 9), tag(2025, 6, 5, 18), 1, true);
    ladeliste(d, tag(2025, 6, 2), tag(2025, 6, 5, 12));
    öffnen();
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    reiter(3);
    EXPECT_TRUE(w->Grid7->isVisible());
    // B's two lines of the 5th make one row, C makes none, and the departures stand before the
    // returns.
    EXPECT_EQ(zeilen(w->Grid7), (QStringList{zeile(a, "Ausgang", false), zeile(b, "Ausgang", false), zeile(a, "Eingang", false),
                                             zeile(d, "Eingang", false)}));

    // B leaves on two days: one tick marks both.
    zelleKlicken(w->Grid7, 3, 1);
    // The tasks start at grid row 2, so row 3 is the second one, B's. The click recolours that row
    // and leaves A's above it alone.
    EXPECT_EQ(w->Grid7->vordergrund(3, 2), 255);
    EXPECT_EQ(w->Grid7->vordergrund(2, 2), 0);
    QTest::mouseClick(w->Command10, Qt::LeftButton);
    warten();
    EXPECT_EQ(zeilen(w->Grid7)[1], zeile(b, "Ausgang", true));
    // The mark is kept per order and direction in one row of Aufgaben, not per loading line. That
    // is why the 6th, where B's third line leaves, shows the task as done without a tick of its
    // own.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Aufgaben WHERE AuftragID = ? AND Ausgang = True AND Eingang = False"), {Wert(b)})
                  .alsGanzzahl(),
              1);
    ASSERT_NO_FATAL_FAILURE(tagKlicken(6));
    EXPECT_EQ(zeilen(w->Grid7), QStringList{zeile(b, "Ausgang", true)});
    // Ticked again: open again.
    zelleKlicken(w->Grid7, 2, 0);
    QTest::mouseClick(w->Command10, Qt::LeftButton);
    warten();
    EXPECT_EQ(zeilen(w->Grid7), QStringList{zeile(b, "Ausgang", false)});

    // Another workstation appended A's row meanwhile: the tick changes that row.
    ASSERT_NO_FATAL_FAILURE(tagKlicken(5));
    andererArbeitsplatz(QStringLiteral("INSERT INTO Aufgaben (AuftragID, Ausgang, Eingang) VALUES (?, False, True)"), {Wert(a)});
    zelleKlicken(w->Grid7, 2, 0);
    QTest::mouseClick(w->Command10, Qt::LeftButton);
    warten();
    // The list on screen was filled before the other row came in. An insert that relied on the
    // list would leave two rows for A; the count of 1 shows that the existing row was updated.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Aufgaben WHERE AuftragID = ?"), {Wert(a)}).alsGanzzahl(), 1);
    EXPECT_EQ(zeilen(w->Grid7), (QStringList{zeile(a, "Ausgang", true), zeile(b, "Ausgang", false), zeile(a, "Eingang", true),
                                             zeile(d, "Eingang", false)}));
    // Done ones hidden.
    QTest::mouseClick(w->Check1, Qt::LeftButton, {}, QPoint(6, w->Check1->height() / 2));
    warten();
    // Both of A's rows are done and drop out. D thereby moves up to grid row 3, the row the double
    // click below aims at.
    EXPECT_EQ(zeilen(w->Grid7), (QStringList{zeile(b, "Ausgang", false), zeile(d, "Eingang", false)}));

    // A double click opens the order.
    // As with a mouse: the click of its first press, then the double click.
    const QRect r = w->Grid7->visualRect(w->Grid7->model()->index(3, 0));
    QTest::mouseClick(w->Grid7->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(w->Grid7->viewport(), Qt::LeftButton, {}, r.center());
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Kalender")));
    EXPECT_EQ(core::aktuellerAuftrag().AuftragNr, d);
}

TEST_F(Aufgaben, AufgabenlisteGedrucktÜberZweiSeiten)
{
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    reiter(3);
    // No order exists yet, so there is nothing to print. The answer is laid ready before the
    // click, because the message comes up while the click is still being handled.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Nichts los heute!"));
    QTest::mouseClick(w->Command11, Qt::LeftButton);
    warten();
    EXPECT_TRUE(papier.vorgänge().empty());

    std::vector<long> aufträge;
    for (int i = 0; i < 70; ++i) {
        aufträge.push_back(bestellung());
        ladeliste(aufträge.back(), tag(2025, 6, 5, 8), tag(2025, 6, 7));
    }
    // The 5th was already on show when the orders were written; leaving it and coming back fills
    // the list with them.
    ASSERT_NO_FATAL_FAILURE(tagKlicken(4));
    ASSERT_NO_FATAL_FAILURE(tagKlicken(5));
    ASSERT_EQ(zeilen(w->Grid7).size(), 70);
    dialoge->druckerBeantworten(std::nullopt);
    QTest::mouseClick(w->Command11, Qt::LeftButton);
    warten();
    EXPECT_TRUE(papier.vorgänge().empty());

    dialoge->druckerBeantworten(a4());
    QTest::mouseClick(w->Command11, Qt::LeftButton);
    warten();
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Druckeinrichtung"));
    // Title and bold heading row on both pages; the cells framed.
    const QList<Vorgang> titel = texte(QStringLiteral("Tagesaufgaben 05.06.2025"));
    ASSERT_EQ(titel.size(), 2);
    EXPECT_EQ(titel[1].seite, 2);
    const QList<Vorgang> kopf = texte(QStringLiteral("Kunde"));
    ASSERT_EQ(kopf.size(), 2);
    EXPECT_TRUE(kopf[0].schrift.fett);
    EXPECT_EQ(kopf[0].schrift.name, QStringLiteral("Arial"));
    // The column "Kunde" begins at 30 % of 210 mm, its text 1 mm inside.
    EXPECT_NEAR(kopf[0].x1, 63 + 1, 0.01);
    const QList<Vorgang> erste = texte(QString::number(aufträge[0]));
    ASSERT_EQ(erste.size(), 1);
    EXPECT_FALSE(erste[0].schrift.fett);
    // The customer stands in each of the 70 rows, so the count would show a row lost or printed
    // twice at the page break.
    EXPECT_EQ(texte(QStringLiteral("Müller GmbH")).size(), 70);
    EXPECT_EQ(papier.vorgänge(Vorgangsart::NeueSeite).size(), 1);
    // Five framed cells per row: 70 rows and two heading rows.
    int rahmen = 0;
    // Cell frames are told by their line width of 1; a rectangle of another width does not count.
    for (const Vorgang& v : papier.vorgänge(Vorgangsart::Rechteck)) rahmen += v.linienbreite == 1 ? 1 : 0;
    EXPECT_EQ(rahmen, 72 * 5);
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 1);
}

TEST_F(Aufgaben, TagesablaufGedruckt)
{
    termin(QStringLiteral("Termine"), QStringLiteral("Teambesprechung mit einem Text, der über die Spalte hinaus läuft"), tag(2025, 6, 5, 9),
           tag(2025, 6, 5, 10), 0);
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    dialoge->druckerBeantworten(std::nullopt);
    w->DateiDruckenTag->trigger();
    warten();
    EXPECT_TRUE(papier.vorgänge().empty());
    dialoge->druckerBeantworten(a4());
    w->DateiDruckenTag->trigger();
    warten();
    ASSERT_EQ(texte(QStringLiteral("Tagesablauf für den 05.06.2025")).size(), 1);
    const QList<Vorgang> von = texte(QStringLiteral("von"));
    ASSERT_EQ(von.size(), 1);
    EXPECT_NEAR(von[0].x1, 20, 0.01);
    EXPECT_TRUE(von[0].schrift.fett);
    EXPECT_EQ(von[0].schrift.größe, 10);
    EXPECT_NEAR(texte(QStringLiteral("Text"))[0].x1, 60, 0.01);
    // Found by full equality, so the long text was printed in one piece. The task list differs
    // here: it cuts a text at its column's edge.
    const QList<Vorgang> zeile = texte(QStringLiteral("Teambesprechung mit einem Text, der über die Spalte hinaus läuft"));
    ASSERT_EQ(zeile.size(), 1);
    EXPECT_NEAR(zeile[0].x1, 60, 0.01);
    EXPECT_FALSE(zeile[0].schrift.fett);
    EXPECT_NEAR(texte(QStringLiteral("09:00"))[0].x1, 20, 0.01);
    EXPECT_NEAR(texte(QStringLiteral("10:00"))[0].x1, 40, 0.01);
    EXPECT_GT(zeile[0].y1, von[0].y1);
}

TEST_F(Aufgaben, FreierBestandDerGruppeAmTag)
{
    const long a = bestellung();
    // From 10:00 on: the day's peak counts it.
    ladeliste(a, tag(2025, 6, 5, 10), tag(2025, 6, 6, 12), 5);
    // Cancelled, so its 4 pieces stay free; counted in, the result below would be 3 - 5 - 4 = -6
    // instead of -2.
    ladeliste(a, tag(2025, 6, 5, 8), tag(2025, 6, 6, 12), 4, true);
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    reiter(2);
    ASSERT_TRUE(w->Combo2->isVisible());
    w->Combo2->setFocus();
    QTest::keyClick(w->Combo2, Qt::Key_Down);
    warten();
    ASSERT_EQ(w->Combo2->currentIndex(), 0);
    // The first number is the stock, the second what is free on the day: 3 - 5 = -2. It goes below
    // zero instead of stopping at 0, so an overbooking stays visible.
    EXPECT_EQ(zeilen(w->Grid5), (QStringList{"Lichtpaket|0|0||", "Scheinwerfer|3|-2||"}));
    ASSERT_NO_FATAL_FAILURE(tagKlicken(7));
    EXPECT_EQ(zeilen(w->Grid5), (QStringList{"Lichtpaket|0|0||", "Scheinwerfer|3|3||"}));
    // A tab chosen empties it, until the group or the day changes.
    reiter(1);
    reiter(2);
    EXPECT_EQ(zeilen(w->Grid5), QStringList());
    // Not refreshed by a day while another page shows.
    reiter(0);
    ASSERT_NO_FATAL_FAILURE(tagKlicken(5));
    EXPECT_EQ(zeilen(w->Grid5), QStringList());
    // The same group chosen again in the opened list fills it again.
    reiter(2);
    // The group is still chosen although its list is empty, so picking it again changes no index.
    // The filling has to follow the pick itself; a reaction to index changes would leave the list
    // empty.
    ASSERT_EQ(w->Combo2->currentIndex(), 0);
    w->Combo2->showPopup();
    warten();
    QAbstractItemView* liste = w->Combo2->view();
    ASSERT_TRUE(liste->isVisible());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(0, 0)).center());
    warten();
    // -2 and not 3: the list is worked out for the 5th, the day chosen while another page was
    // showing.
    EXPECT_EQ(zeilen(w->Grid5), (QStringList{"Lichtpaket|0|0||", "Scheinwerfer|3|-2||"}));
}

TEST_F(Aufgaben, EinHakenSetztDasGegenteilDesGezeigten)
{
    const long a = bestellung();
    ladeliste(a, tag(2025, 6, 5, 8), tag(2025, 6, 6, 20));
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    reiter(3);
    ASSERT_EQ(zeilen(w->Grid7), QStringList{zeile(a, "Ausgang", false)});
    // Another workstation ticks the task meanwhile: ticking the open row here
    // leaves it ticked, with one row for the order.
    andererArbeitsplatz(QStringLiteral("INSERT INTO Aufgaben (AuftragID, Ausgang, Eingang) VALUES (?, True, False)"), {Wert(a)});
    zelleKlicken(w->Grid7, 2, 0);
    QTest::mouseClick(w->Command10, Qt::LeftButton);
    warten();
    // The stored mark was True already. Flipping the stored value would have cleared it; storing
    // the opposite of what the row showed keeps it True.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Aufgaben WHERE AuftragID = ? AND Ausgang = True"), {Wert(a)}).alsGanzzahl(), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Aufgaben WHERE AuftragID = ?"), {Wert(a)}).alsGanzzahl(), 1);
    EXPECT_EQ(zeilen(w->Grid7), QStringList{zeile(a, "Ausgang", true)});
    // And cleared meanwhile: the ticked row here is opened, not ticked again.
    andererArbeitsplatz(QStringLiteral("UPDATE Aufgaben SET Ausgang = False WHERE AuftragID = ?"), {Wert(a)});
    zelleKlicken(w->Grid7, 2, 0);
    QTest::mouseClick(w->Command10, Qt::LeftButton);
    warten();
    // The row showed done while the table said open. The opposite of what is shown is open, so the
    // mark stays False; flipping the stored value would have ticked it.
    EXPECT_EQ(zeilen(w->Grid7), QStringList{zeile(a, "Ausgang", false)});
}

TEST_F(Aufgaben, ExportUndZurück)
{
    addresses::weitereFensterRegistrieren();
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    reiter(1);
    w->DateiExportieren->trigger();
    warten();
    auto* exp = ctl::fenster(QStringLiteral("Exp"));
    ASSERT_NE(exp, nullptr);
    EXPECT_TRUE(exp->isVisible());
    EXPECT_FALSE(w->isVisible());
    // Hidden but still loaded, unlike after opening an order: the same window comes back
    // afterwards with its day and page as they were.
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Kalender")));
    auto* abbrechen = exp->findChild<QPushButton*>(QStringLiteral("Command2"));
    ASSERT_NE(abbrechen, nullptr);
    QTest::mouseClick(abbrechen, Qt::LeftButton);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Exp")));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Label2->text(), QStringLiteral("05.06.2025"));
    EXPECT_EQ(w->TabStrip1->currentIndex(), 1);
}

// A long venue text is cut at its column's edge: it prints over neither
// "Ausgang" nor the OK column beside it.
TEST_F(Aufgaben, OhneOrtBleibtDerTextInSeinerSpalte)
{
    // Venue 1 is the placeholder of an order without a venue.
    const long nr = auftrag({{QStringLiteral("AdressenID"), Wert(kunde)}, {QStringLiteral("SaalNr"), 1},
                             {QStringLiteral("Datum"), tag(2025, 6, 1)}, {QStringLiteral("bisDatum"), tag(2025, 6, 9)}});
    ladeliste(nr, tag(2025, 6, 5, 8), tag(2025, 6, 7));
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    reiter(3);
    ASSERT_NO_FATAL_FAILURE(tagKlicken(4));
    ASSERT_NO_FATAL_FAILURE(tagKlicken(5));
    const QString ort = QStringLiteral(" Kein Veranstaltungsort gewählt !");
    // Written out because zeile has the venue fixed. The grid keeps the full wording with its
    // leading blank; the cut concerns the print alone.
    ASSERT_EQ(zeilen(w->Grid7), QStringList{QStringLiteral("%1|Müller GmbH|%2|Ausgang| ").arg(nr).arg(ort)});
    dialoge->druckerBeantworten(a4());
    QTest::mouseClick(w->Command11, Qt::LeftButton);
    warten();
    const QList<Vorgang> aktion = texte(QStringLiteral("Ausgang"));
    ASSERT_EQ(aktion.size(), 1);
    QList<Vorgang> zelle;
    // How much of the text is left is not known beforehand, so the cell is sought by the height it
    // shares with "Ausgang" and by a word near its start.
    for (const Vorgang& v : papier.vorgänge(Vorgangsart::Text))
        if (v.y1 == aktion[0].y1 && v.text.contains(QStringLiteral("Kein"))) zelle << v;
    ASSERT_EQ(zelle.size(), 1);
    // The text is the start of the venue's; it ends a millimetre before the
    // column of "Ausgang" begins (whose text stands a millimetre inside it).
    EXPECT_TRUE(ort.startsWith(zelle[0].text)) << zelle[0].text.toStdString();
    // Strictly shorter: otherwise a text that fitted the column anyway would pass without having
    // been cut.
    EXPECT_LT(zelle[0].text.size(), ort.size());
    EXPECT_LE(zelle[0].x2, aktion[0].x1 - 2 + 0.001);
}

} // namespace
