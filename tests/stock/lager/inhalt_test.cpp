// The storage-place window's changes of contents: new assignments, the box
// over a capacity or content cell, the distribution frame and lifting an
// assignment, also while another workstation changes the same rows.
#include "lager.h"

#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"

#include <functional>

namespace bestandtest {
namespace {

class Lagerinhalt : public MitLager {
protected:
    // The article group made anew in SetUp; the tests create their rental articles in it.
    long g = 0;

    void SetUp() override
    {
        // A fatal assertion in the base SetUp leaves just that function. The wrapper makes this
        // SetUp stop as well, so no group is created on a half-built environment.
        ASSERT_NO_FATAL_FAILURE(MitLager::SetUp());
        g = gruppe(QStringLiteral("Bühne"));
    }

    // The live rows of the article and kind: place, capacity, content.
    Zeilen lebend(long art, int kind)
    {
        // Rows come in the order of their ID, so expected lists follow the order of the lagerzeile
        // calls, and a row inserted later by the window stands last. Figures are plain text here
        // ("5"), while the grids show them with a leading blank (" 5").
        Zeilen z;
        for (auto rs = db().öffneRecordset(QStringLiteral("SELECT LagerID, Kapazität, Inhalt FROM ArtkelLager "
                                                          "WHERE gelöscht = False AND ArtikelID = ? AND HerkunftID = ? "
                                                          "ORDER BY ID"),
                                           {art, kind});
             !rs.eof(); rs.nächsterDatensatz())
            z << QStringList{rs.feld(0).alsText(), rs.feld(1).alsText(), rs.feld(2).alsText()};
        return z;
    }

    // Lagerort of an item is a text field: the place's ID as digits, "-1" for "unbekannt" or a
    // single blank for an item without a place. That is why callers compare with QString::number
    // of the ID.
    QString lagerortVon(long teil)
    {
        return wert(QStringLiteral("SELECT Lagerort FROM Einzelteile WHERE InventarNr = ?"), {teil}).alsText();
    }

    // Types into the box (its text is selected) and presses Return.
    void boxEingabe(const QString& text)
    {
        // The keys go to Text1 without a click on it, which would drop the selection; with the
        // text still selected they replace the old figure instead of extending it.
        QTest::keyClicks(l->Text1, text);
        warten();
        QTest::keyClick(l->Text1, Qt::Key_Return);
        warten();
    }
};

TEST_F(Lagerinhalt, KapazitaetEinerNeuenZuweisung)
{
    // The kind goes with the article's ID in every lookup: 1 is used here for rental articles, 22
    // for sale articles. The two have separate IDs that may coincide.
    const long a = artikel(g, QStringLiteral("Podest"));
    const long regal = ort(QStringLiteral("Regal"));
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    übergeben(a, 1);

    // Without a place the button refuses.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Es muss zuerst ein Lagerort und ein Artikel gewählt sein!"));
    // The article is handed over but no place is picked, so one of the two required choices is
    // missing and the frame must stay closed.
    klick(l->Command1);
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Vorbix"));
    EXPECT_FALSE(l->Frame4->isVisible());

    ASSERT_TRUE(ortWählen(QStringLiteral("Regal")));
    klick(l->Command1);
    ASSERT_TRUE(l->Frame4->isVisible());
    EXPECT_EQ(l->Frame4->title(), QStringLiteral("Artikel an Lagerort"));
    EXPECT_EQ(l->Label18->text(), QStringLiteral("Lagerkapazität eingeben!"));
    // Covers both decimal separators and both ends of the range. Fractions are cut off, not
    // rounded: "0,9" becomes 0 and is refused, "2,7" and "2.7" become 2, and "32767,5" becomes
    // 32767, which still fits, while "32768" is refused.
    struct Fall {
        const char* getippt;
        int kapazität;   // 0: refused
    };
    // One row for the place and article: a second assignment changes its capacity.
    for (const Fall& fall : {Fall{"", 0}, Fall{"1", 1}, Fall{"0", 0}, Fall{"0,9", 0}, Fall{"2,7", 2}, Fall{"2.7", 2},
                             Fall{"32768", 0}, Fall{"32767,5", 32767}}) {
        SCOPED_TRACE(fall.getippt);
        // A refused figure leaves the frame open and an accepted one closes it, so the button is
        // needed just after an accepted case.
        if (!l->Frame4->isVisible()) klick(l->Command1);
        l->Text2->clear();
        tippen(l->Text2, QString::fromUtf8(fall.getippt));
        // Taken before the click, because what a refusal must preserve depends on the cases before
        // it: nothing yet for the empty text, capacity 1 for "0", capacity 2 for "32768".
        const Zeilen vorher = lebend(a, 1);
        // The reply has to be waiting before the click, since the message appears while the click
        // is being handled.
        if (fall.kapazität == 0) dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Unzulässige Anzahl!"));
        klick(l->Command5);
        if (fall.kapazität == 0) {
            EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
            EXPECT_TRUE(l->Frame4->isVisible());
            EXPECT_EQ(l->Text2->text(), QString());
            EXPECT_EQ(lebend(a, 1), vorher);
            continue;
        }
        EXPECT_FALSE(l->Frame4->isVisible());
        // A single row after each accepted figure shows that the repeated assignment updates the
        // existing row; a second insert would give two.
        EXPECT_EQ(lebend(a, 1), (Zeilen{{QString::number(regal), QString::number(fall.kapazität), "0"}}));
        EXPECT_EQ(zeilen(l->Grid1, 1, 4), (Zeilen{{"Regal", "Podest", zahl(fall.kapazität), " 0"}}));
    }
    // The query needs no condition because the repeated assignments have left one row in the
    // table.
    EXPECT_EQ(lwert(QStringLiteral("SELECT GeäandertPerson FROM ArtkelLager")), benutzer);

    // A deleted row is reused for the next assignment, without its former sizes.
    const long v = verkaufsartikel(QStringLiteral("Molton"), 3, 2.5);
    // Belongs to article 99 and is marked deleted. Its capacity 4, length 7.5 and width 1.0 are
    // leftovers that must not reach the article that takes the row over.
    const long alt = lagerzeile(regal, 99, 22, 4, 0,
                                {{QStringLiteral("gelöscht"), true}, {QStringLiteral("Länge"), 7.5}, {QStringLiteral("Breite"), 1.0}});
    übergeben(v, 22);
    klick(l->Command1);
    tippen(l->Text2, QStringLiteral("12"));
    klick(l->Command5);
    EXPECT_EQ(lebend(v, 22), (Zeilen{{QString::number(regal), "12", "0"}}));
    // Looking the row up by the old ID proves that it was taken over; lebend alone would also
    // accept a newly inserted row.
    EXPECT_EQ(lwert(QStringLiteral("SELECT ArtikelID FROM ArtkelLager WHERE ID = ?"), {alt}), v);
    // Both sizes must be empty, not merely different: neither the old 7.5 nor the standard 2.5
    // given for Molton is written on an assignment.
    EXPECT_TRUE(wert(QStringLiteral("SELECT Länge FROM ArtkelLager WHERE ID = ?"), {alt}).istNull());
    EXPECT_TRUE(wert(QStringLiteral("SELECT Breite FROM ArtkelLager WHERE ID = ?"), {alt}).istNull());
}

TEST_F(Lagerinhalt, KapazitaetImFeld)
{
    const long a = artikel(g, QStringLiteral("Podest"));
    const long regal = ort(QStringLiteral("Regal"));
    const long zeile = lagerzeile(regal, a, 1, 5, 3);
    // Row at "unbekannt" with content 1, so that the later removal has to add to an existing
    // figure: 3 from the shelf and 1 here make 4.
    lagerzeile(-1, a, 1, 0, 1);
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    übergeben(a, 1);
    ASSERT_TRUE(ortWählen(QStringLiteral("Regal")));

    const QString frage = QStringLiteral("Anzahl = 0 entfernt den Artikel von diesem Lagerort!\rFortsetzen?");
    // Data lines begin at grid row 2; column 3 is the capacity and column 4 the content. Clicking
    // the capacity puts the box over it.
    zelle(l->Grid1, 2, 3);
    dialoge->meldungBeantworten(Knopf::nein, frage);
    boxEingabe(QStringLiteral("0"));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Sicherheitsabfrage"));
    EXPECT_EQ(dialoge->angezeigt().back().symbol, Symbol::frage);
    EXPECT_FALSE(l->Text1->isVisible());
    // Answering No leaves capacity 5 and content 3 as they were, and the box closes without
    // storing the typed 0.
    EXPECT_EQ(lebend(a, 1), (Zeilen{{QString::number(regal), "5", "3"}, {"-1", "0", "1"}}));

    // Below 0 or beyond 32767 is refused; the box stays.
    for (const char* falsch : {"-5", "40000"}) {
        // The second round clicks the cell while the box from the refused "-5" is still open, so
        // the box must take a fresh figure there too.
        zelle(l->Grid1, 2, 3);
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Kapazität muss zwischen 0 und 32767 liegen!"));
        boxEingabe(QString::fromUtf8(falsch));
        EXPECT_TRUE(l->Text1->isVisible());
    }
    // Escape is the way out of a box that holds a refused figure; nothing is stored, which the
    // later comparison with content 3 and the untouched row at -1 bears out.
    escape(l->Text1);
    EXPECT_FALSE(l->Text1->isVisible());
    zelle(l->Grid1, 2, 3);
    // Here the figure is rounded, unlike in the assignment frame, where it is cut off: 7.5 would
    // become 7 there.
    boxEingabe(QStringLiteral("7.5"));   // halves to even: 8
    EXPECT_EQ(lebend(a, 1), (Zeilen{{QString::number(regal), "8", "3"}, {"-1", "0", "1"}}));
    EXPECT_EQ(zeilen(l->Grid1, 3, 4), (Zeilen{{" 8", " 3"}}));

    // Yes: the content goes to "unbekannt", the row is deleted.
    zelle(l->Grid1, 2, 3);
    dialoge->meldungBeantworten(Knopf::ja, frage);
    boxEingabe(QStringLiteral("0"));
    // The former content 3 has been added to the 1 already at -1, and the shelf's row no longer
    // counts as live.
    EXPECT_EQ(lebend(a, 1), (Zeilen{{"-1", "0", "4"}}));
    // The row is marked, not erased: its ID can still be read, and True comes back from the
    // database as -1.
    EXPECT_EQ(lwert(QStringLiteral("SELECT gelöscht FROM ArtkelLager WHERE ID = ?"), {zeile}), -1);
    // Two article lines give a count of 4 in a later test, so 2 means that the chosen place shows
    // no article line any more.
    EXPECT_EQ(l->Grid1->zeilen(), 2);

    // A sale article in m² takes its standard length and width.
    verkaufsartikel(QStringLiteral("Klebeband"), 1);   // another id than the rental article's
    const long v = verkaufsartikel(QStringLiteral("Teppich"), 4, 2.5, 1.25, 0.5);
    // All three sizes start at 9, a value that none of Teppich's standard sizes has, so each field
    // shows whether it was overwritten.
    const long vz = lagerzeile(regal, v, 22, 1, 0, {{QStringLiteral("Länge"), 9.0}, {QStringLiteral("Breite"), 9.0},
                                                    {QStringLiteral("Höhe"), 9.0}});
    übergeben(v, 22);
    zelle(l->Grid1, 2, 3);
    boxEingabe(QStringLiteral("4"));
    auto rs = db().öffneRecordset(QStringLiteral("SELECT Kapazität, Länge, Breite, Höhe FROM ArtkelLager WHERE ID = ?"), {vz});
    // Length and width become 2.5 and 1.25, but the height keeps its 9 although the article has a
    // standard height of 0.5.
    EXPECT_EQ((QStringList{rs.feld(0).alsText(), rs.feld(1).alsText(), rs.feld(2).alsText(), rs.feld(3).alsText()}),
              (QStringList{"4", "2.5", "1.25", "9"}));
}

TEST_F(Lagerinhalt, InhaltBringtDieEinzelteileMit)
{
    const long a = artikel(g, QStringLiteral("Podest"));
    const long b = artikel(g, QStringLiteral("Treppe"));
    const long regal = ort(QStringLiteral("Regal"));
    const QString r = QString::number(regal);
    lagerzeile(regal, a, 1, 9, 2);
    lagerzeile(regal, b, 1, 9, 5);
    const QString frei = QStringLiteral(" ");
    QList<long> ta;
    // Free items, one at "-1" and two already on the shelf are mixed on purpose: the result then
    // shows which items are picked and in what order, not just how many.
    for (const QString& o : {frei, QStringLiteral("-1"), r, frei, r, frei})
        ta << einzelteil(a, {{QStringLiteral("Lagerort"), o}});
    // A deleted item with a blank place looks free by its Lagerort; it must be passed over when
    // items are brought to the shelf.
    const long gelöscht = einzelteil(a, {{QStringLiteral("Lagerort"), frei}, {QStringLiteral("gelöscht"), true}});
    QList<long> tb;
    // Five items match the content 5 of Treppe's row, so lowering the figure has real items to
    // release.
    for (int i = 0; i < 5; ++i) tb << einzelteil(b, {{QStringLiteral("Lagerort"), r}});
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    ASSERT_TRUE(ortWählen(QStringLiteral("Regal")));
    klick(l->Command3);   // all articles
    ASSERT_EQ(l->Grid1->zeilen(), 4);

    // The box moves from the capacity to the content cell with that figure;
    // a refused column hides it.
    zelle(l->Grid1, 2, 3);
    // Column 1 is the place name, which cannot be edited in the grid.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Änderungen sind in diesem Feld nicht sinnvoll!"));
    zelle(l->Grid1, 2, 1);
    EXPECT_FALSE(l->Text1->isVisible());
    // The detour over the capacity is needed: a direct click on the content cell opens the
    // distribution frame, while with the box already open over column 3 the click moves the box to
    // column 4.
    zelle(l->Grid1, 2, 3);
    zelle(l->Grid1, 2, 4);
    ASSERT_TRUE(l->Text1->isVisible());
    EXPECT_FALSE(l->Frame2->isVisible());
    EXPECT_EQ(l->Text1->text(), QStringLiteral(" 2"));
    EXPECT_EQ(l->text1Spalte(), 4);
    // Raised 2 -> 4: two free items come to the place, in table order; an
    // item at "-1" (the blank as the upgrade of every start leaves it) is
    // free as well.
    boxEingabe(QStringLiteral("4"));
    EXPECT_FALSE(l->Text1->isVisible());
    // Storing through the box also selects the article of that line, although the list showed all
    // articles before.
    EXPECT_EQ(l->Label3->text(), QString::number(a));
    EXPECT_EQ(lebend(a, 1), (Zeilen{{r, "9", "4"}}));
    QStringList orte;
    for (long t : ta) orte << lagerortVon(t);
    // The difference 4 - 2 = 2 decides how many items move. The first (blank) and the second
    // ("-1") go to the shelf; the fourth and sixth stay free, and the two already there are not
    // touched.
    EXPECT_EQ(orte, (QStringList{r, r, r, " ", r, " "}));
    EXPECT_EQ(lagerortVon(gelöscht), QStringLiteral(" "));
    EXPECT_EQ(zeilen(l->Grid1, 2, 4), (Zeilen{{"Podest", " 9", " 4"}}));

    // Lowered 5 -> 3: the last two items at the place lose it.
    klick(l->Command3);
    zelle(l->Grid1, 3, 3);
    zelle(l->Grid1, 3, 4);
    boxEingabe(QStringLiteral("3"));
    EXPECT_EQ(lebend(b, 1), (Zeilen{{r, "9", "3"}}));
    orte.clear();
    for (long t : tb) orte << lagerortVon(t);
    // 5 - 3 = 2 items are released, counted from the end. They get a blank place, not "-1".
    EXPECT_EQ(orte, (QStringList{r, r, r, " ", " "}));
}

TEST_F(Lagerinhalt, VerteilungSpeichern)
{
    const long a = artikel(g, QStringLiteral("Podest"));
    // The stock of 10 is the total to distribute. "unbekannt" is what remains of it after the
    // items out of the house, the return store and the places.
    einfügen(QStringLiteral("Bestand"), {{QStringLiteral("ArtikelID"), a}, {QStringLiteral("HerkunftID"), 1},
                                         {QStringLiteral("Anzahl"), 10}});
    // Two pieces are out and none has come back, which gives the line "Ausser Haus" its 2.
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("ArtikelID"), a}, {QStringLiteral("HerkunftID"), 1},
                                              {QStringLiteral("LieferantID"), 0}, {QStringLiteral("Anzahl"), 2},
                                              {QStringLiteral("Anzahlzurück"), 0}});
    const long pa = ort(QStringLiteral("A"));
    const long pb = ort(QStringLiteral("B"));
    // LagerID 0 is the return store and -1 is "unbekannt"; neither is created with ort.
    lagerzeile(0, a, 1, 0, 1);
    lagerzeile(pa, a, 1, 9, 3);
    lagerzeile(pb, a, 1, 9, 1);
    lagerzeile(pb, a, 1, 9, 3);   // B holds 4 in two rows
    lagerzeile(-1, a, 1, 0, 0);
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    übergeben(a, 1);
    ASSERT_TRUE(ortWählen(QStringLiteral("A")));
    // No box is open, so this click on the content cell opens the distribution frame.
    zelle(l->Grid1, 2, 4);
    ASSERT_TRUE(l->Frame2->isVisible());
    // Grid2 holds stock, "unbekannt", out of house and return store in rows 2 to 5; the places
    // follow from row 6. B's two rows are summed to one line: 1 + 3 = 4.
    ASSERT_EQ(zeilen(l->Grid2, 1, 2), (Zeilen{{"Bestand", " 10"}, {"unbekannt", " 0"}, {"Ausser Haus", " 2"},
                                             {"Rücknahmelager", " 1"}, {"A", " 3"}, {"B", " 4"}}));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Änderungen sind hier nicht sinnvoll!"));
    // Row 2 is the total stock, which this frame distributes but does not let the user change.
    zelle(l->Grid2, 2, 2);

    zelle(l->Grid2, 6, 2);
    ASSERT_TRUE(l->Text3->isVisible());
    EXPECT_EQ(l->Text3->text(), QStringLiteral(" 3"));
    QTest::keyClicks(l->Text3, QStringLiteral("3"));
    warten();
    // The remainder is worked out with each keystroke, before Return: 10 - 2 - 1 - 3 - 4 = 0.
    EXPECT_EQ(l->Grid2->text(3, 2), QStringLiteral("0"));
    EXPECT_TRUE(l->Command7->isEnabled());
    // 4 passes the stock: refused, the box emptied, OK disabled.
    l->Text3->selectAll();
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ihre Eingabe übersteigt den Bestand!"));
    QTest::keyClicks(l->Text3, QStringLiteral("4"));
    warten();
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabwächter"));
    EXPECT_EQ(l->Text3->text(), QString());
    EXPECT_FALSE(l->Command7->isEnabled());
    // 4 at A would leave 10 - 2 - 1 - 4 - 4 = -1, so the line "unbekannt" keeps its last valid
    // figure.
    EXPECT_EQ(l->Grid2->text(3, 2), QStringLiteral("0"));
    // Shift enters no character but still triggers the calculation. The empty box counts as 0, so
    // the remainder becomes 10 - 2 - 1 - 0 - 4 = 3.
    QTest::keyClick(l->Text3, Qt::Key_Shift);
    warten();
    EXPECT_EQ(l->Grid2->text(3, 2), QStringLiteral("3"));
    QTest::keyClicks(l->Text3, QStringLiteral("1"));
    warten();
    // With 1 at A the remainder is 10 - 2 - 1 - 1 - 4 = 2.
    EXPECT_EQ(l->Grid2->text(3, 2), QStringLiteral("2"));

    // Another workstation changes place A meanwhile: nothing is stored, the frame is read again.
    alsZweiter([&] { return db().ausführen(QStringLiteral("UPDATE ArtkelLager SET Inhalt = 2 WHERE LagerID = ?"), {pa}); });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Verteilung wurde inzwischen an einem anderen Arbeitsplatz "
                                                          "geändert. Es wurde nichts gespeichert; die Anzeige wurde neu gelesen."));
    klick(l->Command7);
    EXPECT_TRUE(l->Frame2->isVisible());
    // A holds the other workstation's 2, not the typed 1, and the row at -1 is still 0: the
    // refusal covers the whole distribution, not just the line that differs.
    EXPECT_EQ(lebend(a, 1), (Zeilen{{"0", "0", "1"}, {QString::number(pa), "9", "2"}, {QString::number(pb), "9", "1"},
                                    {QString::number(pb), "9", "3"}, {"-1", "0", "0"}}));
    // "unbekannt" shows the stored 0 although 10 - 2 - 1 - 2 - 4 would leave 1. Reading takes the
    // row as it is; the remainder is calculated when a figure is typed.
    EXPECT_EQ(zeilen(l->Grid2, 1, 2), (Zeilen{{"Bestand", " 10"}, {"unbekannt", " 0"}, {"Ausser Haus", " 2"},
                                             {"Rücknahmelager", " 1"}, {"A", " 2"}, {"B", " 4"}}));

    // A 1, typed without Return, B 5: "OK" takes the box's figure into its line.
    zelle(l->Grid2, 7, 2);
    QTest::keyClicks(l->Text3, QStringLiteral("5"));
    QTest::keyClick(l->Text3, Qt::Key_Return);
    warten();
    EXPECT_FALSE(l->Text3->isVisible());
    // The box is left open here, without Return, so that the click on the button has to collect
    // its figure itself.
    zelle(l->Grid2, 6, 2);
    QTest::keyClicks(l->Text3, QStringLiteral("1"));
    warten();
    // Both new figures count: 10 - 2 - 1 - 1 - 5 = 1.
    EXPECT_EQ(l->Grid2->text(3, 2), QStringLiteral("1"));
    klick(l->Command7);
    EXPECT_FALSE(l->Frame2->isVisible());
    EXPECT_TRUE(l->Grid1->isEnabled());
    // Of the two rows at B the first holds the figure.
    EXPECT_EQ(lebend(a, 1), (Zeilen{{"0", "0", "1"}, {QString::number(pa), "9", "1"}, {QString::number(pb), "9", "5"},
                                    {QString::number(pb), "9", "0"}, {"-1", "0", "1"}}));
    // Five rows are live but four carry the user, so the save does not simply stamp every row of
    // the article.
    EXPECT_EQ(lwert(QStringLiteral("SELECT Count(*) FROM ArtkelLager WHERE GeäandertPerson = ?"), {benutzer}), 4);
}

TEST_F(Lagerinhalt, VerteilungLegtDieZeileBeiUnbekanntAn)
{
    const long a = artikel(g, QStringLiteral("Podest"));
    einfügen(QStringLiteral("Bestand"), {{QStringLiteral("ArtikelID"), a}, {QStringLiteral("HerkunftID"), 1},
                                         {QStringLiteral("Anzahl"), 5}});
    const long pa = ort(QStringLiteral("A"));
    // There is deliberately no row at -1, nor one for the return store.
    lagerzeile(pa, a, 1, 9, 2);
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    übergeben(a, 1);
    zelle(l->Grid1, 2, 4);
    ASSERT_TRUE(l->Frame2->isVisible());
    // Place A is still in row 6: the four lines above it appear even when the article has no rows
    // for them.
    zelle(l->Grid2, 6, 2);
    QTest::keyClicks(l->Text3, QStringLiteral("1"));
    QTest::keyClick(l->Text3, Qt::Key_Return);
    warten();
    klick(l->Command7);
    // The remainder 5 - 1 = 4 needs a row of its own, which is inserted behind the existing one
    // with capacity 0.
    EXPECT_EQ(lebend(a, 1), (Zeilen{{QString::number(pa), "9", "1"}, {"-1", "0", "4"}}));
}

TEST_F(Lagerinhalt, ZuweisungAufheben)
{
    const long a = artikel(g, QStringLiteral("Podest"));
    const long v = verkaufsartikel(QStringLiteral("Kabel"), 3, 2);
    const long p = ort(QStringLiteral("P"));
    const QString pText = QString::number(p);
    // Width 5.0 differs from the width 1.0 of the row at -1, so a match that compared widths would
    // fail to find that row.
    auto länge = [](double m) { return QMap<QString, Wert>{{QStringLiteral("Länge"), m}, {QStringLiteral("Breite"), 5.0}}; };
    lagerzeile(p, v, 22, 9, 3, länge(2));
    lagerzeile(p, v, 22, 9, 4, länge(3));
    lagerzeile(-1, v, 22, 0, 1, {{QStringLiteral("Länge"), 2.0}, {QStringLiteral("Breite"), 1.0}});
    // Two rows of one article at the same place: lifting the assignment has to take both contents,
    // not just the first.
    lagerzeile(p, a, 1, 9, 2);
    lagerzeile(p, a, 1, 9, 3);
    const long unbekanntA = lagerzeile(-1, a, 1, 0, 1);
    const long t1 = einzelteil(a, {{QStringLiteral("Lagerort"), pText}});
    const long t2 = einzelteil(a, {{QStringLiteral("Lagerort"), QStringLiteral(" ")}});
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());

    const QString frage = QStringLiteral("Wollen Sie die Lagerortzuweisung wirklich aufheben?\rEventuell an dem Lagerort "
                                         "vorhandenes Material wird in den Lagerort 'unbekannt' verschoben.");
    übergeben(a, 1);
    // The material already lies where lifting would move it, so this choice is refused before the
    // question is asked.
    ASSERT_TRUE(ortWählen(QStringLiteral("unbekannt")));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Material liegt schon am Lagerort 'unbekannt': "
                                                          "diese Zuweisung kann nicht aufgehoben werden."));
    klick(l->Command10);
    EXPECT_TRUE(l->Grid1->isEnabled());
    ASSERT_TRUE(ortWählen(QStringLiteral("P")));
    dialoge->meldungBeantworten(Knopf::nein, frage);
    klick(l->Command10);
    // The two rows at P and the one at -1 are all still live after No.
    EXPECT_EQ(lebend(a, 1).size(), 3);
    EXPECT_TRUE(l->Grid1->isEnabled());

    // Another workstation adds to the row at -1 meanwhile: both additions stay.
    alsZweiter([&] {
        // Adding in the statement itself mimics a concurrent booking. If the window wrote back a
        // figure read earlier, these 4 would be lost.
        return db().ausführen(QStringLiteral("UPDATE ArtkelLager SET Inhalt = Inhalt + 4 WHERE ID = ?"), {unbekanntA});
    });
    dialoge->meldungBeantworten(Knopf::ja, frage);
    klick(l->Command10);
    // The last dialog being the question shows that no error message came after it.
    EXPECT_EQ(dialoge->angezeigt().back().symbol, Symbol::frage);
    // 2 + 3 from the two rows at P, 1 that lay at -1 and 4 from the other workstation make 10.
    EXPECT_EQ(lebend(a, 1), (Zeilen{{"-1", "0", "10"}}));
    EXPECT_EQ(lagerortVon(t1), QStringLiteral("-1"));
    // An item without a place was not at P, so it keeps its blank.
    EXPECT_EQ(lagerortVon(t2), QStringLiteral(" "));
    EXPECT_EQ(l->Grid1->zeilen(), 2);

    // Lengths of a sale article in m: each to its own row at -1 (width does not count).
    übergeben(v, 22);
    dialoge->meldungBeantworten(Knopf::ja, frage);
    klick(l->Command10);
    Zeilen z;
    for (auto rs = db().öffneRecordset(QStringLiteral("SELECT Länge, Kapazität, Inhalt FROM ArtkelLager WHERE gelöscht = False "
                                                      "AND ArtikelID = ? AND HerkunftID = 22 ORDER BY ID"),
                                       {v});
         !rs.eof(); rs.nächsterDatensatz())
        z << QStringList{rs.feld(0).alsText(), rs.feld(1).alsText(), rs.feld(2).alsText()};
    // Length 2 finds the existing row: 3 + 1 = 4. Length 3 has no counterpart at -1, so its 4
    // pieces get a separate row.
    EXPECT_EQ(z, (Zeilen{{"2", "0", "4"}, {"3", "0", "4"}}));
}


// The box over a cell stores into the line it was put over, or nowhere.
class BoxUeberEinerZeile : public Lagerinhalt {
protected:
    // The IDs of two articles and two places, and in za and zb the storage rows of the first
    // article at A and at B.
    long a = 0, b = 0, pa = 0, pb = 0, za = 0, zb = 0;
    QList<long> beiB;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Lagerinhalt::SetUp());
        a = artikel(g, QStringLiteral("Podest"));
        b = artikel(g, QStringLiteral("Treppe"));
        pa = ort(QStringLiteral("A"));
        pb = ort(QStringLiteral("B"));
        za = lagerzeile(pa, a, 1, 5, 3);
        zb = lagerzeile(pb, a, 1, 9, 4);
        // The number of items matches each row's content, 3 at A and 4 at B, so a wrongly stored
        // figure shows up in the items too.
        for (int i = 0; i < 3; ++i) einzelteil(a, {{QStringLiteral("Lagerort"), QString::number(pa)}});
        for (int i = 0; i < 4; ++i) beiB << einzelteil(a, {{QStringLiteral("Lagerort"), QString::number(pb)}});
        ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
        übergeben(a, 1);
        ASSERT_TRUE(ortWählen(QStringLiteral("A")));
        ASSERT_EQ(zeilen(l->Grid1, 1, 4), (Zeilen{{"A", "Podest", " 5", " 3"}}));
    }
    // Reads by row ID without regard to the deleted mark or the article, so it shows the row
    // itself even after another article has taken it.
    long inhaltVon(long zeile) { return lwert(QStringLiteral("SELECT Inhalt FROM ArtkelLager WHERE ID = ?"), {zeile}); }
    long kapazitätVon(long zeile) { return lwert(QStringLiteral("SELECT Kapazität FROM ArtkelLager WHERE ID = ?"), {zeile}); }
    // Counts the items of all articles at the place; the ID is passed as text because Lagerort is
    // a text field.
    long beiOrt(long ort)
    {
        return lwert(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE Lagerort = ?"), {QString::number(ort)});
    }
};

TEST_F(BoxUeberEinerZeile, EinAndererOrtGewaehltSchliesstDieBox)
{
    struct Fall {
        const char* name;
        int spalte;          // 3 capacity, 4 content (the box moved there)
        const char* gezeigt;
    };
    for (const Fall& fall : {Fall{"Kapazität", 3, " 5"}, Fall{"Inhalt", 4, " 3"}}) {
        SCOPED_TRACE(fall.name);
        // The previous case ended at place B, so A has to be chosen again before its line can be
        // clicked.
        ASSERT_TRUE(ortWählen(QStringLiteral("A")));
        zelle(l->Grid1, 2, 3);
        if (fall.spalte == 4) zelle(l->Grid1, 2, 4);
        ASSERT_TRUE(l->Text1->isVisible());
        EXPECT_EQ(l->Text1->text(), QString::fromUtf8(fall.gezeigt));

        // The user looks at place B: the box belonged to A's line and closes.
        ASSERT_TRUE(ortWählen(QStringLiteral("B")));
        EXPECT_FALSE(l->Text1->isVisible());
        EXPECT_EQ(zeilen(l->Grid1, 1, 4), (Zeilen{{"B", "Podest", " 9", " 4"}}));
        // Keys that still reach the closed box store nothing.
        l->Text1->setText(QStringLiteral("0"));
        QTest::keyClick(l->Text1, Qt::Key_Return);
        warten();
        EXPECT_EQ(kapazitätVon(za), 5);
        EXPECT_EQ(inhaltVon(za), 3);
        EXPECT_EQ(kapazitätVon(zb), 9);
        EXPECT_EQ(inhaltVon(zb), 4);
        EXPECT_EQ(beiOrt(pa), 3);
        EXPECT_EQ(beiOrt(pb), 4);
    }
}

TEST_F(BoxUeberEinerZeile, EineZeileDieInzwischenEinemAnderenArtikelGehoertBleibtUnberuehrt)
{
    const QString weg = QStringLiteral("Die Lagerzeile ist nicht mehr vorhanden.\n 3021");
    struct Fall {
        const char* name;
        int spalte;
        const char* getippt;
    };
    // The three ways of writing from the box: changing the capacity, removing the line with 0 and
    // changing the content. Each has to notice that the row has changed hands.
    for (const Fall& fall : {Fall{"Kapazität", 3, "7"}, Fall{"Kapazität 0", 3, "0"}, Fall{"Inhalt", 4, "5"}}) {
        SCOPED_TRACE(fall.name);
        // Puts the row back to Podest at A with 5 and 3, because the previous case left it with
        // Treppe at B.
        db().ausführen(QStringLiteral("UPDATE ArtkelLager SET ArtikelID = ?, LagerID = ?, Kapazität = 5, Inhalt = 3, "
                                      "gelöscht = False WHERE ID = ?"),
                       {a, pa, za});
        // Going to B and back makes the window show the row just restored, which the comparison
        // below confirms.
        ASSERT_TRUE(ortWählen(QStringLiteral("B")));
        ASSERT_TRUE(ortWählen(QStringLiteral("A")));
        ASSERT_EQ(zeilen(l->Grid1, 1, 4), (Zeilen{{"A", "Podest", " 5", " 3"}}));
        zelle(l->Grid1, 2, 3);
        if (fall.spalte == 4) zelle(l->Grid1, 2, 4);
        ASSERT_TRUE(l->Text1->isVisible());
        // The other workstation sets A's capacity to 0 (the row is deleted)
        // and assigns Treppe to B, which takes the freed row.
        alsZweiter([&] {
            return db().ausführen(QStringLiteral("UPDATE ArtkelLager SET gelöscht = True, Kapazität = 0, Inhalt = 0 WHERE ID = ?"),
                                  {za}) +
                   db().ausführen(QStringLiteral("UPDATE ArtkelLager SET ArtikelID = ?, LagerID = ?, Kapazität = 2, Inhalt = 0, "
                                                 "gelöscht = False WHERE ID = ?"),
                                  {b, pb, za});
        });
        // The question about removing comes first and is answered with Yes; that the row is gone
        // is found out afterwards, when storing.
        if (QString::fromUtf8(fall.getippt) == QStringLiteral("0"))
            dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Anzahl = 0 entfernt den Artikel von diesem Lagerort!\rFortsetzen?"));
        dialoge->meldungBeantworten(Knopf::ok, weg);
        boxEingabe(QString::fromUtf8(fall.getippt));
        // Treppe's new assignment keeps what its workstation stored.
        EXPECT_EQ(lebend(b, 1), (Zeilen{{QString::number(pb), "2", "0"}}));
        EXPECT_EQ(lebend(a, 1), (Zeilen{{QString::number(pb), "9", "4"}}));
        // In the case with 0 the content must not be moved either, or 3 pieces would appear at
        // "unbekannt" that the row no longer holds.
        EXPECT_EQ(lwert(QStringLiteral("SELECT Count(*) FROM ArtkelLager WHERE LagerID = -1")), 0);
        EXPECT_EQ(beiOrt(pa), 3);
        EXPECT_EQ(beiOrt(pb), 4);
        EXPECT_FALSE(l->Text1->isVisible());
    }
}

TEST_F(BoxUeberEinerZeile, EinInhaltDenEinAndererArbeitsplatzInzwischenGeaendertHatWirdNichtUeberschrieben)
{
    zelle(l->Grid1, 2, 3);
    zelle(l->Grid1, 2, 4);
    ASSERT_EQ(l->Text1->text(), QStringLiteral(" 3"));
    // Shown 3; the other workstation makes it 4 and records a fourth item there.
    const long vierter = einzelteil(a, {{QStringLiteral("Lagerort"), QStringLiteral(" ")}});
    alsZweiter([&] {
        return db().ausführen(QStringLiteral("UPDATE ArtkelLager SET Inhalt = 4 WHERE ID = ?"), {za}) +
               db().ausführen(QStringLiteral("UPDATE Einzelteile SET Lagerort = ? WHERE InventarNr = ?"),
                              {QString::number(pa), vierter});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Inhalt wurde inzwischen an einem anderen Arbeitsplatz "
                                                          "geändert. Es wurde nichts gespeichert; die Anzeige wurde neu gelesen."));
    boxEingabe(QStringLiteral("2"));
    // Storing 2 over the outdated 3 would have released one item and left three recorded against a
    // content of 2.
    EXPECT_EQ(inhaltVon(za), 4);
    EXPECT_EQ(beiOrt(pa), 4);
    // The grid already shows the other workstation's 4, so the next attempt starts from the
    // current figure.
    EXPECT_EQ(zeilen(l->Grid1, 1, 4), (Zeilen{{"A", "Podest", " 5", " 4"}}));
    EXPECT_FALSE(l->Text1->isVisible());

    // Over the figure now shown the change is stored.
    zelle(l->Grid1, 2, 3);
    zelle(l->Grid1, 2, 4);
    boxEingabe(QStringLiteral("2"));
    EXPECT_EQ(inhaltVon(za), 2);
    // The difference now comes from 4 and not from the 3 shown first, so two items are released
    // and two remain.
    EXPECT_EQ(beiOrt(pa), 2);
}

TEST_F(Lagerinhalt, DieVerteilungSpeichertFuerDenArtikelMitDemSieGeoeffnetWurde)
{
    const long a = artikel(g, QStringLiteral("Podest"));
    const long b = artikel(g, QStringLiteral("Treppe"));
    // Podest alone has stock. Calculated for Treppe, the typed figures would have no stock to be
    // checked against.
    einfügen(QStringLiteral("Bestand"), {{QStringLiteral("ArtikelID"), a}, {QStringLiteral("HerkunftID"), 1},
                                         {QStringLiteral("Anzahl"), 10}});
    const long pa = ort(QStringLiteral("A"));
    lagerzeile(pa, a, 1, 9, 3);
    lagerzeile(-1, a, 1, 0, 7);
    // Treppe has rows at the same two places, so writing to the wrong article would change
    // existing rows and be seen.
    lagerzeile(pa, b, 1, 9, 1);
    lagerzeile(-1, b, 1, 0, 0);
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    übergeben(a, 1);
    ASSERT_TRUE(ortWählen(QStringLiteral("A")));
    zelle(l->Grid1, 2, 4);
    ASSERT_TRUE(l->Frame2->isVisible());
    ASSERT_EQ(zeilen(l->Grid2, 1, 2), (Zeilen{{"Bestand", " 10"}, {"unbekannt", " 7"}, {"Ausser Haus", " 0"},
                                             {"Rücknahmelager", " 0"}, {"A", " 3"}}));
    // The stock window hands over Treppe while the frame is open.
    übergeben(b, 1);
    zelle(l->Grid2, 6, 2);
    QTest::keyClicks(l->Text3, QStringLiteral("5"));
    QTest::keyClick(l->Text3, Qt::Key_Return);
    warten();
    klick(l->Command7);
    EXPECT_FALSE(l->Frame2->isVisible());
    // Stock 10, A 5: "unbekannt" 5, both Podest's.
    EXPECT_EQ(lebend(a, 1), (Zeilen{{QString::number(pa), "9", "5"}, {"-1", "0", "5"}}));
    // Treppe keeps 1 and 0, although it was the article last handed over when the button was
    // clicked.
    EXPECT_EQ(lebend(b, 1), (Zeilen{{QString::number(pa), "9", "1"}, {"-1", "0", "0"}}));
}

// Capacity 0 takes the line off the place: its content goes to "unbekannt"
// and so do the items recorded there (the place of an item elsewhere, and
// an item without a place, stay as they are).
TEST_F(Lagerinhalt, KapazitaetNullNimmtDieEinzelteileMitNachUnbekannt)
{
    const long a = artikel(g, QStringLiteral("Podest"));
    const long regal = ort(QStringLiteral("Regal"));
    const long keller = ort(QStringLiteral("Keller"));
    lagerzeile(regal, a, 1, 5, 3);
    // A second place of the same article, to show that only the items of the emptied place move.
    lagerzeile(keller, a, 1, 5, 1);
    QList<long> dort;
    for (int i = 0; i < 3; ++i) dort << einzelteil(a, {{QStringLiteral("Lagerort"), QString::number(regal)}});
    const long imKeller = einzelteil(a, {{QStringLiteral("Lagerort"), QString::number(keller)}});
    const long ohne = einzelteil(a, {{QStringLiteral("Lagerort"), QStringLiteral(" ")}});
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    übergeben(a, 1);
    ASSERT_TRUE(ortWählen(QStringLiteral("Regal")));
    zelle(l->Grid1, 2, 3);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Anzahl = 0 entfernt den Artikel von diesem Lagerort!\rFortsetzen?"));
    boxEingabe(QStringLiteral("0"));
    ASSERT_TRUE(dialoge.prüfen());
    // No row at -1 existed before, so the removal creates one with the 3 from the shelf; Keller
    // keeps its own figure.
    EXPECT_EQ(lebend(a, 1), (Zeilen{{QString::number(keller), "5", "1"}, {"-1", "0", "3"}}));
    for (long t : dort) EXPECT_EQ(lagerortVon(t), QStringLiteral("-1")) << t;
    EXPECT_EQ(lagerortVon(imKeller), QString::number(keller));
    EXPECT_EQ(lagerortVon(ohne), QStringLiteral(" "));
}

// The assignment frame keeps the place and the article it was opened for:
// another place clicked in the list and another article handed over
// meanwhile change nothing of what "OK" stores.
TEST_F(Lagerinhalt, DerZuweisungsrahmenHaeltSeinenOrtUndArtikel)
{
    const long a = artikel(g, QStringLiteral("Podest"));
    const long b = artikel(g, QStringLiteral("Treppe"));
    const long regal = ort(QStringLiteral("Regal"));
    ort(QStringLiteral("Keller"));
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    übergeben(a, 1);
    ASSERT_TRUE(ortWählen(QStringLiteral("Regal")));
    klick(l->Command1);
    ASSERT_TRUE(l->Frame4->isVisible());
    // Both choices are changed after the frame was opened and before the capacity is typed, so
    // neither can have been read from the window's current state when the row is stored.
    ASSERT_TRUE(ortWählen(QStringLiteral("Keller")));
    übergeben(b, 1);
    tippen(l->Text2, QStringLiteral("5"));
    klick(l->Command5);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(l->Frame4->isVisible());
    EXPECT_EQ(lebend(a, 1), (Zeilen{{QString::number(regal), "5", "0"}}));
    // Nothing may appear for Treppe at any place, neither at Regal nor at Keller.
    EXPECT_TRUE(lebend(b, 1).isEmpty());
}

// "Lagerort zuweisen" › "OK" with another workstation right before the
// write: the place removed, or removed and its row taken by a new place.
// Refused with the message, nothing stored, the list read again.
struct Zuweisungsfall {
    // Goes into the test's name and tells the cases apart in the output.
    const char* name;
    // Runs as the second workstation and gets the ID of the place, which is not known until the
    // test has created it.
    std::function<void(long ort)> schritt;
    bool gespeichert;
};

class Zuweisung : public Lagerinhalt, public ::testing::WithParamInterface<Zuweisungsfall> {};

TEST_P(Zuweisung, GegenDenAnderenArbeitsplatz)
{
    const Zuweisungsfall& fall = GetParam();
    const long a = artikel(g, QStringLiteral("Podest"));
    const long regal = ort(QStringLiteral("Regal"));
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    übergeben(a, 1);
    ASSERT_TRUE(ortWählen(QStringLiteral("Regal")));
    klick(l->Command1);
    ASSERT_TRUE(l->Frame4->isVisible());
    tippen(l->Text2, QStringLiteral("5"));
    // The second workstation works on the same Daten.mdb under its own name, so its changes are
    // real rows and not a simulated error.
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // Has to be set up before the click, as its step is carried out during the saving that the
    // click starts.
    testumgebung::Dazwischen dazwischen(platz2, [&] { fall.schritt(regal); });
    if (!fall.gespeichert) dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Lagerort ist nicht mehr vorhanden.\n 3021"));
    klick(l->Command5);
    ASSERT_TRUE(dialoge.prüfen());
    // Proves that the step really ran. Otherwise the unchanged case would pass without ever having
    // tested the moment before the write.
    EXPECT_TRUE(dazwischen.ausgelöst());
    // The frame closes on a refusal too, since the place it was opened for no longer exists.
    EXPECT_FALSE(l->Frame4->isVisible());
    EXPECT_TRUE(l->Grid1->isEnabled());
    if (fall.gespeichert) {
        EXPECT_EQ(lebend(a, 1), (Zeilen{{QString::number(regal), "5", "0"}}));
    } else {
        EXPECT_TRUE(lebend(a, 1).isEmpty());
        // The removed place must be gone from the list, so the window has to read it again after
        // the refusal.
        EXPECT_FALSE(listentexte().contains(QStringLiteral("Regal")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lagerinhalt, Zuweisung,
    ::testing::Values(
        Zuweisungsfall{"unverändert", [](long) {}, true},
        Zuweisungsfall{"Ort entfernt",
                       [](long ort) {
                           core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Lagerorte SET gelöscht = True WHERE ID = ?"), {ort});
                       },
                       false},
        Zuweisungsfall{"Ort entfernt, Zeile von neuem Ort genommen",
                       [](long ort) {
                           core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Lagerorte SET gelöscht = True WHERE ID = ?"), {ort});
                           // Brings the same ID back to life under another name. A check for a
                           // live row with this ID would succeed, so the name has to be compared
                           // too.
                           core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Lagerorte SET gelöscht = False, Bezeichnung = 'Keller' "
                                                                   "WHERE ID = ?"),
                                                    {ort});
                       },
                       false}),
    testumgebung::NachName{});

// "Zuweisung aufheben" with another workstation right before the write: the
// place removed and its row taken by a new place that holds the article
// too. That place keeps its line and its items; unchanged, the line goes to
// "unbekannt" with its items.
struct Aufhebungsfall {
    const char* name;
    std::function<void(long ort)> schritt;
    // True when the assignment is expected to be lifted; false when the refusal must leave
    // everything as it is.
    bool aufgehoben;
};

class Aufhebung : public Lagerinhalt, public ::testing::WithParamInterface<Aufhebungsfall> {};

TEST_P(Aufhebung, GegenDenAnderenArbeitsplatz)
{
    const Aufhebungsfall& fall = GetParam();
    const long a = artikel(g, QStringLiteral("Podest"));
    const long regal = ort(QStringLiteral("Regal"));
    // Content 2 with one recorded item: pieces and items are moved separately, and the content
    // goes over in full even where items are missing.
    lagerzeile(regal, a, 1, 9, 2);
    const long t1 = einzelteil(a, {{QStringLiteral("Lagerort"), QString::number(regal)}});
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    übergeben(a, 1);
    ASSERT_TRUE(ortWählen(QStringLiteral("Regal")));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] { fall.schritt(regal); });
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wollen Sie die Lagerortzuweisung wirklich aufheben?\rEventuell an dem "
                                                         "Lagerort vorhandenes Material wird in den Lagerort 'unbekannt' verschoben."));
    // On a refusal two dialogs follow each other: first the question, answered with Yes, then the
    // message raised while storing.
    if (!fall.aufgehoben) dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Lagerort ist nicht mehr vorhanden.\n 3021"));
    klick(l->Command10);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(l->Grid1->isEnabled());
    if (fall.aufgehoben) {
        EXPECT_EQ(lebend(a, 1), (Zeilen{{"-1", "0", "2"}}));
        EXPECT_EQ(lagerortVon(t1), QStringLiteral("-1"));
    } else {
        // The row and the item belong to the new place now, so 9, 2 and the item's place must be
        // unchanged.
        EXPECT_EQ(lebend(a, 1), (Zeilen{{QString::number(regal), "9", "2"}}));
        EXPECT_EQ(lagerortVon(t1), QString::number(regal));
        // The list shows the new name, which it can have got just by being read again.
        EXPECT_EQ(listentexte().first(), QStringLiteral("Keller"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lagerinhalt, Aufhebung,
    ::testing::Values(Aufhebungsfall{"unverändert", [](long) {}, true},
                      Aufhebungsfall{"Ort entfernt, Zeile von neuem Ort mit dem Artikel genommen",
                                     [](long ort) {
                                         // Changing the name is enough to stand for the replaced
                                         // place: the ID stays live and its storage row remains,
                                         // so the name is the one sign that this is not the place
                                         // the user saw.
                                         core::zustand().Datenbank.ausführen(
                                             QStringLiteral("UPDATE Lagerorte SET Bezeichnung = 'Keller' WHERE ID = ?"), {ort});
                                     },
                                     false}),
    testumgebung::NachName{});

// The field spoilers of the distribution frame: the "Podest" (stock 10) at
// place A with 3, at B with 2 and 5 unknown; the user gives A 4 (unknown
// becomes 4) while another workstation changes A's capacity, or its content,
// or removes A's row.
class Verteilungsfelder : public Lagerinhalt, public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

TEST_P(Verteilungsfelder, WährendDerRahmenOffenIst)
{
    const long a = artikel(g, QStringLiteral("Podest"));
    einfügen(QStringLiteral("Bestand"), {{QStringLiteral("ArtikelID"), a}, {QStringLiteral("HerkunftID"), 1},
                                         {QStringLiteral("Anzahl"), 10}});
    const long pa = ort(QStringLiteral("A"));
    const long pb = ort(QStringLiteral("B"));
    // The row whose fields the second workstation changes; the fall refers to it by this ID.
    const long za = lagerzeile(pa, a, 1, 9, 3);
    lagerzeile(pb, a, 1, 9, 2);
    lagerzeile(-1, a, 1, 0, 5);
    testumgebung::Satzfall fall;
    fall.tabelle = QStringLiteral("ArtkelLager");
    fall.zeile = QStringLiteral("ID = ?");
    fall.id = za;
    // Opening, typing and saving are handed over as separate steps, so the shared routine can put
    // the other workstation's change between them. They capture local variables by reference and
    // therefore must run before this test ends.
    fall.öffnen = [&] {
        ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
        übergeben(a, 1);
        ASSERT_TRUE(ortWählen(QStringLiteral("A")));
        zelle(l->Grid1, 2, 4);
        ASSERT_TRUE(l->Frame2->isVisible());
        ASSERT_EQ(zeilen(l->Grid2, 1, 2), (Zeilen{{"Bestand", " 10"}, {"unbekannt", " 5"}, {"Ausser Haus", " 0"},
                                                 {"Rücknahmelager", " 0"}, {"A", " 3"}, {"B", " 2"}}));
    };
    fall.tippen = [&] {
        zelle(l->Grid2, 6, 2);
        ASSERT_TRUE(l->Text3->isVisible());
        l->Text3->selectAll();
        QTest::keyClicks(l->Text3, QStringLiteral("4"));
        QTest::keyClick(l->Text3, Qt::Key_Return);
        warten();
        // Makes sure the typed figure has arrived in the distribution before anything is changed:
        // 10 - 4 - 2 = 4 for "unbekannt".
        ASSERT_EQ(l->Grid2->text(3, 2), QStringLiteral("4"));
    };
    fall.speichern = [&] { klick(l->Command7); };
    // The grid puts a blank before the figure, while the expected values are plain digits.
    fall.gezeigt = [&] { return l->Grid2->text(6, 2).trimmed(); };
    // The figures are all different: 3 before, 4 typed here, 1 typed there and 7 for the other
    // field. Whatever is found afterwards tells whose change it came from.
    fall.getippt = {QStringLiteral("Inhalt"), QStringLiteral("4")};
    fall.dortGetippt = {QStringLiteral("Inhalt"), QStringLiteral("1")};
    // The capacity is not shown in Grid2, but it sits in the same row that the distribution
    // writes, so a change to it must be covered too.
    fall.anderesFeld = {QStringLiteral("Kapazität"), QStringLiteral("7")};
    fall.zuvor = QStringLiteral("3");
    const QString geändert = QStringLiteral("Die Verteilung wurde inzwischen an einem anderen Arbeitsplatz geändert. "
                                            "Es wurde nichts gespeichert; die Anzeige wurde neu gelesen.");
    fall.meldungGeändert = geändert;
    // A row gone changes what its place holds: the same refusal.
    fall.meldungFehlt = geändert;
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // Carries out the scenario for the kind of interference given by the parameter, using the
    // steps and expectations collected above.
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, platz2);
}

INSTANTIATE_TEST_SUITE_P(Lagerinhalt, Verteilungsfelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

} // namespace
} // namespace bestandtest
