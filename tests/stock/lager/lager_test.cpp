// The storage-place window: opening below the stock window and closing,
// the hand-over of the article, the place list, the contents table, the
// distribution frames and the places themselves.
#include "lager.h"

#include "data/personal.h"
#include "schema/fibu.h"
#include "support/arbeitsplatz.h"
#include "support/datenbank.h"
#include "support/faelle.h"

#include <QDate>
#include <QFile>
#include <QItemSelectionModel>

namespace bestandtest {
namespace {

// A screen of 1024 x 768 pixels: 15360 x 11520 twips.
constexpr double kHöhe = 11520;
// 15360 twips over 1024 pixels make 15 twips a pixel. Used as the tolerance of the geometry
// checks, it lets a position be off by one pixel of rounding.
constexpr double kPixel = 15;

// Adds nothing to the base fixture; it gives the plain tests a suite of their own beside the
// parameterised one further down.
class Lagerfenster : public MitLager {};

// Walks through one full life of the window for each way of closing it: opened from the stock
// window's menu, placed below it, fed with articles from three sources, closed again. The data is
// stored once, before the loop, so each round must start and end with the same window state.
TEST_F(Lagerfenster, OeffnetUnterDemBestandsfensterUndGibtDieHoeheZurueck)
{
    const long g = gruppe(QStringLiteral("Bühne"));
    const long a = artikel(g, QStringLiteral("Podest 2x1"));
    artikel(g, QStringLiteral("Podest 2x2"));
    const long b = artikel(g, QStringLiteral("Podest 1x1"));
    einfügen(QStringLiteral("KombiArtikel"), {{QStringLiteral("KombiArtikelID"), a},
                                              {QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("Podestkombi")},
                                              {QStringLiteral("gelöscht"), false},
                                              {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    const long regal = ort(QStringLiteral("Regal 1"));
    // Both rows carry the same article id and differ in kind. Only the first, 10 and 3, may show
    // for the rental article; 5 and 1 in the table would mean that the kind was ignored.
    lagerzeile(regal, a, 1, 10, 3);
    lagerzeile(regal, a, 2, 5, 1);
    // A sale article with another id than the rental article.
    verkaufsartikel(QStringLiteral("Kabelbinder"), 1);
    const long v = verkaufsartikel(QStringLiteral("Molton"), 3, 2.5);
    // Guards the test itself: if the ids were equal, a window that mixed up the sale article with
    // a rental article could still pass the checks below.
    ASSERT_NE(v, a);
    ASSERT_NE(v, b);
    lagerzeile(regal, v, 22, 8, 7);

    // Three ways of closing; each gives the stock window its height back.
    enum class Weg { Schließfeld, Bestandserfassung, Schaltzentrale };
    for (Weg weg : {Weg::Schließfeld, Weg::Bestandserfassung, Weg::Schaltzentrale}) {
        SCOPED_TRACE(static_cast<int>(weg));
        // With l empty, menüleiste() falls back to the base fixture's menu bar, which the stock
        // window's own menu entry below is reached through.
        l = nullptr;
        ASSERT_NO_FATAL_FAILURE(öffnen());
        ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
        ASSERT_TRUE(menü(f->Ansicht, f->AnsichtLagerverwaltung));
        l = dynamic_cast<stock::Lager*>(ctl::fenster(QStringLiteral("Lager")));
        ASSERT_NE(l, nullptr);
        ASSERT_TRUE(l->isVisible());
        // 0.44 of 11070 is about 4871 twips for the stock window. This window starts at 0.43,
        // about 4760, and is 0.57 or about 6310 high, so both end together at 11070 and overlap by
        // about 111 twips.
        EXPECT_NEAR(ctl::fenstergeometrie(f).height(), 0.44 * (kHöhe - 450), kPixel);
        const QRectF geo = ctl::fenstergeometrie(l);
        EXPECT_NEAR(geo.top(), 0.43 * (kHöhe - 450), kPixel);
        EXPECT_NEAR(geo.height(), 0.57 * (kHöhe - 450), kPixel);
        EXPECT_NEAR(geo.width(), ctl::fenstergeometrie(f).width(), kPixel);
        // The controls scale with the screen (11520 twips high: 0.75) and stay
        // inside the window: the buttons' top at 7380 twips of the design.
        const auto knopf = ctl::twipsGeometrie(l->Command1);
        ASSERT_TRUE(knopf);
        // 7380 * 0.75 gives 5535 twips. The next check maps the button's lower edge into window
        // coordinates, because the button's own position counts from its parent and not
        // necessarily from the window.
        EXPECT_NEAR(knopf->top(), 7380 * 0.75, kPixel);
        EXPECT_LT(l->Command1->mapTo(l, QPoint(0, l->Command1->height())).y(), l->height());

        // The rental article chosen in the stock window.
        EXPECT_EQ(l->Label4->text(), QStringLiteral("1"));
        EXPECT_EQ(l->Label3->text(), QString::number(a));
        EXPECT_EQ(l->Label1->text(), QStringLiteral("Artikel"));
        EXPECT_EQ(l->Label2->text(), QStringLiteral("Podest 2x1"));
        EXPECT_EQ(zeilen(l->Grid1, 1, 4), (Zeilen{{"Regal 1", "Podest 2x1", " 10", " 3"}}));
        EXPECT_EQ(l->BearbeiterID, benutzer);

        // The kit article of the same id changes the caption, not the table.
        übergeben(a, 2);
        EXPECT_EQ(l->Label1->text(), QStringLiteral("Kombination"));
        EXPECT_EQ(zeilen(l->Grid1, 1, 4), (Zeilen{{"Regal 1", "Podest 2x1", " 10", " 3"}}));
        // The purchasing window hands a sale article over by the label names.
        ctl::beschriftungSetzen(l, QStringLiteral("Label1"), QStringLiteral("Verbrauchsmaterial"));
        übergeben(v, 22);
        // The caption set just before the hand-over has to survive it: for kinds 1 and 2 the
        // window shows its own words, for kind 22 it keeps what the caller wrote.
        EXPECT_EQ(l->Label1->text(), QStringLiteral("Verbrauchsmaterial"));
        EXPECT_EQ(l->Label2->text(), QStringLiteral("Molton"));
        EXPECT_EQ(zeilen(l->Grid1, 1, 4), (Zeilen{{"Regal 1", "Molton", " 8", " 7"}}));
        // A new choice in the stock window follows while this window is shown.
        ASSERT_TRUE(wählen(f->Combo2, b));
        EXPECT_EQ(l->Label4->text(), QStringLiteral("1"));
        EXPECT_EQ(l->Label3->text(), QString::number(b));
        EXPECT_EQ(l->Label2->text(), QStringLiteral("Podest 1x1"));
        // Two rows are the heading rows alone; the newly chosen article has no contents row, so
        // the sale article's line must be gone.
        EXPECT_EQ(l->Grid1->zeilen(), 2);

        switch (weg) {
        case Weg::Schließfeld: l->close(); break;
        case Weg::Bestandserfassung: ASSERT_TRUE(menü(l->Datei, l->DateiBestandserfassung)); break;
        case Weg::Schaltzentrale: ASSERT_TRUE(menü(l->Datei, l->DateiSchaltzentrale)); break;
        }
        // Cleared before waiting, so that the fixture holds no pointer to a window that is about
        // to be reported as no longer loaded.
        l = nullptr;
        warten();
        EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Lager")));
        // Going to the switchboard closes the stock window too, so f must not be touched on that
        // path. On the other two paths f is still open, has to be back at 11070 twips, and is
        // unloaded so that the next round can open it anew.
        if (weg == Weg::Schaltzentrale) {
            EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Bestandserfassung")));
        } else {
            EXPECT_NEAR(ctl::fenstergeometrie(f).height(), kHöhe - 450, kPixel);
            f->entladen();
            warten();
        }
    }
}

// Follows the staff number through its sources: asked for when nobody is logged in, kept once
// answered, replaced by the login. The counter shows when the question really was put.
TEST_F(Lagerfenster, BearbeiterAusAnmeldungOderEinmalGefragt)
{
    ort(QStringLiteral("Regal"));
    int gefragt = 0;
    long antwort = 0;
    // The callback reads antwort by reference at the time of each question, so changing the
    // variable later changes the next answer: 0 stands for a cancelled question, 42 for a chosen
    // staff member.
    data::setzePersonalfrage([&] {
        ++gefragt;
        return antwort;
    });
    // Takes the callback out again on every way out of the test, also when an ASSERT returns
    // early. It is declared after the two variables the callback refers to and is therefore
    // destroyed before them.
    struct Zurück {
        ~Zurück() { data::setzePersonalfrage({}); }
    } zurück;
    // The number is a static member and keeps its value from window to window, so it is cleared
    // here; otherwise an earlier value could suppress the question.
    stock::Lager::BearbeiterID = 0;
    core::zustand().AktuellerBenutzer = 0;
    ASSERT_NO_FATAL_FAILURE(öffnen());
    // Opened without the stock window's own hand-over: four fifths of the screen wide.
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    // 15360 * 4 / 5 is 12288 twips.
    EXPECT_NEAR(ctl::fenstergeometrie(l).width(), 15360 * 4 / 5.0, kPixel);
    // Cancelled: no staff member, the list stays empty, the next activation asks again.
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(l->List1->count(), 0);
    antwort = 42;
    // Activating the stock window and then this one again produces a fresh activation, which is
    // what repeats the question. The same switch is used below to let the login take effect.
    QApplication::setActiveWindow(f);
    warten();
    QApplication::setActiveWindow(l);
    warten();
    EXPECT_EQ(gefragt, 2);
    EXPECT_EQ(stock::Lager::BearbeiterID, 42);
    EXPECT_EQ(listentexte(), (QStringList{"Regal", "unbekannt", "Rücklieferungslager"}));
    // The answer outlives the window; a login takes over at the next activation.
    l->entladen();
    warten();
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    // Still 2 although the window was opened anew: the static member holds 42, so there is nothing
    // to ask.
    EXPECT_EQ(gefragt, 2);
    EXPECT_EQ(stock::Lager::BearbeiterID, 42);
    // The login is set while 42 is still stored, so the check below shows that the logged-in user
    // has priority over an earlier answer and that no further question is put.
    core::zustand().AktuellerBenutzer = static_cast<std::int32_t>(benutzer);
    QApplication::setActiveWindow(f);
    warten();
    QApplication::setActiveWindow(l);
    warten();
    EXPECT_EQ(stock::Lager::BearbeiterID, benutzer);
    EXPECT_EQ(gefragt, 2);
}

// Covers what the list and the table show for each choice of place and article, and what a click
// on each kind of column does. Place ids -1 and 0 have no row in Lagerorte; the window supplies
// their names itself.
TEST_F(Lagerfenster, ListeTabelleUndKlicks)
{
    const long g = gruppe(QStringLiteral("Licht"));
    const long a = artikel(g, QStringLiteral("Scheinwerfer"));
    const long b = artikel(g, QStringLiteral("Stativ"));
    const long regal = ort(QStringLiteral("Regal B"));
    const long halle = ort(QStringLiteral("Halle A"), 3);   // saved at another branch
    ort(QStringLiteral("Alt"), 2, true);
    const long r1 = lagerzeile(halle, a, 1, 4, 2);
    const long r2 = lagerzeile(-1, a, 1, 0, 5);
    const long r3 = lagerzeile(0, b, 1, 0, 1);
    // A deleted contents row at a live place. It must stay out of the table, which is why the
    // unfiltered view below has three lines and not four.
    lagerzeile(regal, b, 1, 3, 3, {{QStringLiteral("gelöscht"), true}});
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());

    // Stored places come first, sorted by name, although Regal B was saved before Halle A; the two
    // fixed entries follow. The place marked deleted is absent, the one of branch 3 is present.
    EXPECT_EQ(listentexte(), (QStringList{"Halle A", "Regal B", "unbekannt", "Rücklieferungslager"}));
    // An entry carries its id as text behind 160 blanks, out of sight in the list. Code that
    // compares names has to cut this tail off first, as the fixture's helpers do through
    // textAus().
    EXPECT_EQ(l->List1->item(2)->text(), QStringLiteral("unbekannt") + QString(160, QLatin1Char(' ')) + QStringLiteral("-1"));
    EXPECT_TRUE(l->List1->selectedItems().isEmpty());
    EXPECT_FALSE(offen(l->Lagerorte, l->LagerorteÄndern));

    // No place and no article: every live row by its id, also another branch's place.
    l->Grid1Aktuell();
    // Column 0 holds the contents row's id, columns 5 and 6 the article's id and kind. Place 0 is
    // called differently here than in the list, so the two texts cannot be compared with each
    // other.
    EXPECT_EQ(zeilen(l->Grid1, 0, 6), (Zeilen{{zahl(r1), "Halle A", "Scheinwerfer", " 4", " 2", zahl(a), " 1"},
                                              {zahl(r2), "unbekannt", "Scheinwerfer", " 0", " 5", zahl(a), " 1"},
                                              {zahl(r3), "Rücknahmelager", "Stativ", " 0", " 1", zahl(b), " 1"}}));
    ASSERT_TRUE(ortWählen(QStringLiteral("unbekannt")));
    EXPECT_EQ(zeilen(l->Grid1, 1, 4), (Zeilen{{"unbekannt", "Scheinwerfer", " 0", " 5"}}));
    // The fixed entries cannot be renamed or removed.
    EXPECT_FALSE(offen(l->Lagerorte, l->LagerorteÄndern));
    EXPECT_FALSE(offen(l->Lagerorte, l->LagerorteLöschen));
    ASSERT_TRUE(ortWählen(QStringLiteral("Halle A")));
    EXPECT_TRUE(offen(l->Lagerorte, l->LagerorteÄndern));
    EXPECT_TRUE(offen(l->Lagerorte, l->LagerorteLöschen));
    EXPECT_EQ(zeilen(l->Grid1, 1, 4), (Zeilen{{"Halle A", "Scheinwerfer", " 4", " 2"}}));

    // Columns 1 and 2 refuse; a capacity click opens the box over its cell.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Änderungen sind in diesem Feld nicht sinnvoll!"));
    // The answer is lined up before the click, since the click raises the message. Row 2 is the
    // first data line.
    zelle(l->Grid1, 2, 2);
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt().back().symbol, Symbol::ausruf);
    zelle(l->Grid1, 2, 3);
    ASSERT_TRUE(l->Text1->isVisible());
    // The box takes over the cell's text as shown, including the blank in front of a number that
    // is not negative.
    EXPECT_EQ(l->Text1->text(), QStringLiteral(" 4"));
    EXPECT_TRUE(l->Text1->hasFocus());

    // All places again: no place chosen, the capacity click asks for one.
    klick(l->Command4);
    EXPECT_TRUE(l->List1->selectedItems().isEmpty());
    EXPECT_FALSE(offen(l->Lagerorte, l->LagerorteÄndern));
    // Two heading rows and the three live contents rows.
    EXPECT_EQ(l->Grid1->zeilen(), 5);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Zuerst einen Lagerort wählen!"));
    zelle(l->Grid1, 3, 3);

    // "Alle Artikel anzeigen" empties the article, keeps the captions.
    übergeben(a, 1);
    // Rows r1 and r2 belong to this article, which with the headings makes 4. Once the article is
    // emptied below, r3 returns and the count is 5 again.
    EXPECT_EQ(l->Grid1->zeilen(), 4);
    klick(l->Command3);
    EXPECT_EQ(l->Label3->text(), QString());
    EXPECT_EQ(l->Label2->text(), QStringLiteral("Scheinwerfer"));
    EXPECT_EQ(l->Grid1->zeilen(), 5);
}

// Checks that the edit box is placed by the cell's position on the screen and not by its row
// number, which differ as soon as the grid is scrolled.
TEST_F(Lagerfenster, BoxLiegtAuchImGescrolltenGitterUeberIhrerZelle)
{
    const long g = gruppe(QStringLiteral("Ton"));
    const long regal = ort(QStringLiteral("Regal"));
    // Sixty lines, more than the grid can show at once. The capacity is i + 1, so the text in the
    // box tells which line was hit.
    for (int i = 0; i < 60; ++i) lagerzeile(regal, artikel(g, QStringLiteral("Box %1").arg(i)), 1, i + 1, 0);
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    ASSERT_TRUE(ortWählen(QStringLiteral("Regal")));
    zelle(l->Grid1, 55, 3);
    // Without this the test could pass in a grid that had not scrolled at all, and would say
    // nothing about the position.
    ASSERT_GT(l->Grid1->obersteZeile(), 2);
    ASSERT_TRUE(l->Text1->isVisible());
    EXPECT_EQ(l->Text1->text(), QStringLiteral(" 54"));
    const QRect z = l->Grid1->visualRect(l->Grid1->model()->index(55, 3));
    // The cell's rectangle counts from the grid's viewport, the box's geometry from the box's
    // parent. Only after mapping the one into the other can the corners be compared.
    EXPECT_EQ(l->Text1->geometry().topLeft(), l->Grid1->viewport()->mapTo(l->Text1->parentWidget(), z.topLeft()));
    EXPECT_EQ(l->Text1->size(), z.size());
}

// Clicks the contents column of a rental article and checks the frame that spreads the stock over
// the places. The window behind it is locked while the frame is open and has to be released when
// it closes.
TEST_F(Lagerfenster, VerteilungEinesMietartikels)
{
    const long g = gruppe(QStringLiteral("Bühne"));
    const long a = artikel(g, QStringLiteral("Podest"));
    const long b = artikel(g, QStringLiteral("Treppe"));
    einfügen(QStringLiteral("Bestand"), {{QStringLiteral("ArtikelID"), a}, {QStringLiteral("HerkunftID"), 1},
                                         {QStringLiteral("Anzahl"), 10}});
    // 3 issued, 1 back: 2 out; 1 staged.
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("ArtikelID"), a}, {QStringLiteral("HerkunftID"), 1},
                                              {QStringLiteral("LieferantID"), 0}, {QStringLiteral("Anzahl"), 3},
                                              {QStringLiteral("Anzahlzurück"), 1}});
    einfügen(QStringLiteral("Bereitgestelltes"), {{QStringLiteral("ArtikelID"), a}, {QStringLiteral("HerkunftID"), 1},
                                                  {QStringLiteral("Anzahl"), 1}, {QStringLiteral("gelöscht"), false}});
    const long regal = ort(QStringLiteral("Regal"));
    const long halle = ort(QStringLiteral("Halle"));
    lagerzeile(halle, a, 1, 5, 1);
    lagerzeile(regal, a, 1, 5, 1);
    lagerzeile(regal, a, 1, 5, 2);   // a second row at the same place
    lagerzeile(-1, a, 1, 0, 1);
    lagerzeile(0, a, 1, 0, 2);
    lagerzeile(regal, a, 2, 5, 9);   // the kit article of the same id
    lagerzeile(regal, b, 1, 5, 4);
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    ctl::beschriftungSetzen(l, QStringLiteral("Label2"), QStringLiteral("Podest"));
    übergeben(a, 1);
    // This click empties the article id. The contents click after it must then open nothing and,
    // just as important, must not leave the grid locked.
    klick(l->Command3);   // all articles: a content click names no article
    zelle(l->Grid1, 2, 4);
    EXPECT_FALSE(l->Frame2->isVisible());
    EXPECT_TRUE(l->Grid1->isEnabled());
    übergeben(a, 1);

    zelle(l->Grid1, 2, 4);
    ASSERT_TRUE(l->Frame2->isVisible());
    EXPECT_EQ(l->Frame2->title(), QStringLiteral("Podest"));
    EXPECT_FALSE(l->Grid1->isEnabled());
    EXPECT_FALSE(l->Datei->menuAction()->isEnabled());
    EXPECT_FALSE(l->Command7->isEnabled());
    // Out of the house are 3 - 1 issued plus 1 staged, so 3. Regal sums its two rows, 1 + 2 = 3,
    // and takes in neither the kit's 9 nor the other article's 4. With 1, 2, 3 and 1 at the places
    // this adds up to the stock of 10. Regal stands before Halle, in the order of the place ids
    // and not of names or contents rows.
    EXPECT_EQ(zeilen(l->Grid2, 0, 3), (Zeilen{{"Bestand", "Bestand", " 10", ""},
                                              {"-1", "unbekannt", " 1", " 1"},
                                              {"", "Ausser Haus", " 3", ""},
                                              {"0", "Rücknahmelager", " 2", " 2"},
                                              {zahl(regal), "Regal", " 3", " 3"},
                                              {zahl(halle), "Halle", " 1", " 1"}}));
    // Escape has to undo the whole lock, grid and menus alike, and not just hide the frame.
    escape(l->Grid2);
    EXPECT_FALSE(l->Frame2->isVisible());
    EXPECT_TRUE(l->Grid1->isEnabled());
    EXPECT_TRUE(l->Datei->menuAction()->isEnabled());
}

// Sale articles: the ledger of this year by size beside the places.
TEST_F(Lagerfenster, VerteilungEinesVerkaufsartikels)
{
    // The ledger file is named after the current year, so the test builds the name from today's
    // date just as the window has to find it.
    const QString jahr = QString::number(QDate::currentDate().year());
    const QString datei = pfad(QStringLiteral("fib") + jahr + QStringLiteral(".mdb"));
    // The first case depends on the missing file; a leftover one would make its expectation of no
    // ledger line meaningless.
    ASSERT_FALSE(QFile::exists(datei));
    const long regal = ort(QStringLiteral("Regal"));
    struct Fall {
        int einheit;
        Zeilen erwartet;   // columns 1 to 6
    };
    // The unit decides which sizes are shown: 3 the length, 4 length and breadth, 1 none; the
    // stored height of 0.5 appears in none of them. Contents are still summed by size: 3 + 1 = 4
    // at length 2.5, and 1 apart at length 3. For unit 1 this gives two Regal lines that look
    // alike except for the number. Ledger sizes have two decimals, the length at the places has
    // three.
    const QList<Fall> fälle{
        {3,
         {{"Bestand", "5.00", "2.50", "", "", ""},
          {"unbekannt", " 2", "2.500", "", "", " 2"},
          {"Regal", " 4", "2.500", "", "", " 4"},
          {"Regal", " 1", "3.000", "", "", " 1"}}},
        {4,
         {{"Bestand", "5.00", "2.50", "1.25", "", ""},
          {"unbekannt", " 2", "2.500", "1.25", "", " 2"},
          {"Regal", " 4", "2.500", "1.25", "", " 4"},
          {"Regal", " 1", "3.000", "1.25", "", " 1"}}},
        {1,
         {{"Bestand", "5.00", "", "", "", ""},
          {"unbekannt", " 2", "", "", "", " 2"},
          {"Regal", " 4", "", "", "", " 4"},
          {"Regal", " 1", "", "", "", " 1"}}},
    };
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    bool ersterFall = true;
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.einheit);
        // Each case gets an article of its own, so rows left by the earlier cases cannot enter its
        // sums.
        const long v = verkaufsartikel(QStringLiteral("Stoff %1").arg(fall.einheit), fall.einheit, 2.5, 1.25, 0.5);
        const QMap<QString, Wert> maß{{QStringLiteral("Länge"), 2.5}, {QStringLiteral("Breite"), 1.25},
                                     {QStringLiteral("Höhe"), 0.5}};
        lagerzeile(-1, v, 22, 0, 2, maß);
        lagerzeile(regal, v, 22, 9, 3, maß);
        lagerzeile(regal, v, 22, 9, 1, maß);
        lagerzeile(regal, v, 22, 9, 1, {{QStringLiteral("Länge"), 3.0}, {QStringLiteral("Breite"), 1.25},
                                         {QStringLiteral("Höhe"), 0.5}});
        // The first case writes no ledger rows, as opening the file here would create it and take
        // that task away from the window.
        if (!ersterFall) {
            // Ledger rows: 4 + 1 of one size, a size summing to 0 shows no line.
            schema::FibuDatenbankÖffnen(jahr);
            auto& fibu = core::zustand().FibuDatenbank;
            // The first two amounts share the size 2.5 and make the 5.00 of the expected line. The
            // third sums to 0 at length 3 and must not appear.
            for (auto [eingang, länge] : {std::pair{4.0, 2.5}, std::pair{1.0, 2.5}, std::pair{0.0, 3.0}})
                testumgebung::einfügen(fibu, QStringLiteral("ArtikelKonten"),
                                       {{QStringLiteral("ArtikelID"), v}, {QStringLiteral("Eingang"), eingang},
                                        {QStringLiteral("Länge"), länge}, {QStringLiteral("Breite"), 1.25},
                                        {QStringLiteral("Höhe"), 0.5}});
            // Closed so that the window opens the ledger by itself and the later check, that the
            // file is closed again, tells something about the window.
            fibu.schließen();
        }
        ctl::beschriftungSetzen(l, QStringLiteral("Label2"), QStringLiteral("Stoff"));
        übergeben(v, 22);
        zelle(l->Grid1, 2, 4);
        ASSERT_TRUE(l->Frame3->isVisible());
        // The label was set to the bare word before the hand-over, so a title with the number
        // behind it shows that the name was read from the article.
        EXPECT_EQ(l->Frame3->title(), QStringLiteral("Lagerorte zuweisen für Stoff %1").arg(fall.einheit));
        EXPECT_FALSE(l->Command8->isEnabled());
        Zeilen erwartet = fall.erwartet;
        // The yearly file is missing at first: it is created, without ledger lines.
        if (ersterFall) erwartet.removeFirst();
        EXPECT_EQ(zeilen(l->Grid3, 1, 6), erwartet);
        EXPECT_TRUE(QFile::exists(datei));
        EXPECT_FALSE(core::zustand().FibuDatenbank.istOffen());
        // Column 2 opens the empty box; nothing typed there is stored.
        zelle(l->Grid3, 3, 2);
        // The box stays empty even though the cell may show a length, unlike the capacity box,
        // which takes over the cell's text.
        EXPECT_TRUE(l->Text4->isVisible());
        EXPECT_EQ(l->Text4->text(), QString());
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Änderungen sind hier nicht sinnvoll!"));
        zelle(l->Grid3, 3, 1);
        EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Dwe Eingabewächter"));
        klick(l->Command9);
        EXPECT_FALSE(l->Frame3->isVisible());
        EXPECT_TRUE(l->Grid1->isEnabled());
        // Changed only at the end, because the flag is read twice in a round: for writing the
        // ledger rows and for dropping the stock line from the expectation.
        ersterFall = false;
    }
}

// The contents click locks the window before the frame is filled. If the reading fails in between,
// the error path has to release the lock, or the user would be left with a window that takes no
// clicks.
TEST_F(Lagerfenster, LesefehlerEntsperrtDasFenster)
{
    // A sale article without its master row: its unit cannot be read.
    const long regal = ort(QStringLiteral("Regal"));
    lagerzeile(regal, 777, 22, 5, 5);
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    übergeben(777, 22);
    // The contents row is listed even without its article, so there is a cell to click; the
    // failure comes only with the click.
    ASSERT_EQ(l->Grid1->zeilen(), 3);
    // No text is given, so the test answers the message without pinning down its wording.
    dialoge->meldungBeantworten(Knopf::ok);
    zelle(l->Grid1, 2, 4);
    EXPECT_FALSE(l->Frame3->isVisible());
    EXPECT_TRUE(l->Grid1->isEnabled());
    EXPECT_TRUE(l->Datei->menuAction()->isEnabled());
    EXPECT_TRUE(l->Lagerorte->menuAction()->isEnabled());
}

// Takes the name frame through both its uses, a new place and a rename, with the same checks on
// the name. A removed place's row is used again before a new one is added, which the row counts
// bring out.
TEST_F(Lagerfenster, NeuerOrtUndUmbenennen)
{
    ort(QStringLiteral("Regal 1"));
    // Deleted and at branch 3, so that taking the row over has to change the flag and the branch
    // as well as the name.
    const long alt = ort(QStringLiteral("Alt"), 3, true);
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());

    ASSERT_TRUE(menü(l->Lagerorte, l->LagerorteNeu));
    ASSERT_TRUE(l->Frame4->isVisible());
    EXPECT_EQ(l->Frame4->title(), QStringLiteral("Neuer Lagerort"));
    EXPECT_FALSE(l->Command5->isEnabled());
    // Blanks only are no name; more than 50 characters are refused.
    tippen(l->Text2, QStringLiteral("   "));
    // The button goes by the text being non-empty, not by its being a usable name; blanks are only
    // caught when it is clicked.
    EXPECT_TRUE(l->Command5->isEnabled());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Name eingegeben"));
    klick(l->Command5);
    EXPECT_TRUE(l->Frame4->isVisible());
    l->Text2->clear();
    // 55 characters fit into the box, so the limit of 50 has to be enforced on saving. The frame
    // stays open after the refusal and the user can shorten the name.
    tippen(l->Text2, QString(55, QLatin1Char('x')));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Name darf höchstens 50 Zeichen lang sein!"));
    klick(l->Command5);
    EXPECT_TRUE(l->Frame4->isVisible());
    // The live place and the removed one; neither refusal wrote a row.
    EXPECT_EQ(lwert(QStringLiteral("SELECT Count(*) FROM Lagerorte")), 2);

    // The removed place's row comes back with its id, this branch and a new barcode.
    l->Text2->clear();
    tippen(l->Text2, QStringLiteral("  Halle Nord  "));
    eingabe(l->Text2);
    EXPECT_FALSE(l->Frame4->isVisible());
    // Still 2, so the removed row was used again. The name below comes back without the blanks
    // typed around it.
    EXPECT_EQ(lwert(QStringLiteral("SELECT Count(*) FROM Lagerorte")), 2);
    EXPECT_EQ(wert(QStringLiteral("SELECT Bezeichnung FROM Lagerorte WHERE ID = ?"), {alt}).alsText(),
              QStringLiteral("Halle Nord"));
    // A barcode is a blank, the branch, the letter L and the row's id: row 7 at branch 2 would
    // have " 2L7". The branch inside it is the current one, not the 3 the row had before.
    EXPECT_EQ(wert(QStringLiteral("SELECT Barcode FROM Lagerorte WHERE ID = ?"), {alt}).alsText(),
              QStringLiteral(" 2L") + QString::number(alt));
    EXPECT_EQ(lwert(QStringLiteral("SELECT NiederlassungID FROM Lagerorte WHERE ID = ?"), {alt}), 2);
    EXPECT_EQ(lwert(QStringLiteral("SELECT gelöscht FROM Lagerorte WHERE ID = ?"), {alt}), 0);
    EXPECT_EQ(lwert(QStringLiteral("SELECT GeäandertPerson FROM Lagerorte WHERE ID = ?"), {alt}), benutzer);
    EXPECT_EQ(listentexte(), (QStringList{"Halle Nord", "Regal 1", "unbekannt", "Rücklieferungslager"}));

    // Without a removed row a new row; a rename offers the whole name.
    ASSERT_TRUE(menü(l->Lagerorte, l->LagerorteNeu));
    const QString lang = QStringLiteral("Außenlager an der Bahnhofstraße, Tor 4, hinten");   // 46 characters
    tippen(l->Text2, lang);
    klick(l->Command5);
    // The only removed row is in use by now, so this place gets a third row.
    EXPECT_EQ(lwert(QStringLiteral("SELECT Count(*) FROM Lagerorte")), 3);
    ASSERT_TRUE(ortWählen(lang));
    ASSERT_TRUE(menü(l->Lagerorte, l->LagerorteÄndern));
    EXPECT_EQ(l->Frame4->title(), QStringLiteral("Lagerort ändern"));
    EXPECT_EQ(l->Text2->text(), lang);
    l->Text2->clear();
    tippen(l->Text2, QString(55, QLatin1Char('y')));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Name darf höchstens 50 Zeichen lang sein!"));
    eingabe(l->Text2);
    EXPECT_TRUE(l->Frame4->isVisible());
    EXPECT_EQ(lwert(QStringLiteral("SELECT Count(*) FROM Lagerorte WHERE Bezeichnung = ?"), {lang}), 1);
    // Saving the name unchanged is accepted and simply closes the frame; the row must not be
    // refused as a clash with itself.
    l->Text2->setText(lang);
    eingabe(l->Text2);
    EXPECT_FALSE(l->Frame4->isVisible());
    EXPECT_EQ(lwert(QStringLiteral("SELECT Count(*) FROM Lagerorte WHERE Bezeichnung = ?"), {lang}), 1);
}

// Two workstations want the same removed row. The other one gets it first, so this one has to
// notice on saving and add a row of its own instead of writing over the other's place.
TEST_F(Lagerfenster, EinGeloeschterOrtGehtAnEinenNeuenOrt)
{
    const long alt = ort(QStringLiteral("Alt"), 2, true);
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    ASSERT_TRUE(menü(l->Lagerorte, l->LagerorteNeu));
    tippen(l->Text2, QStringLiteral("Halle"));
    // The other workstation takes the removed row while the name is typed here.
    alsZweiter([&] {
        // Clears the deleted flag along with setting the name, which is what makes the row
        // unavailable at the moment of saving.
        return db().ausführen(QStringLiteral("UPDATE Lagerorte SET Bezeichnung = 'Fremd', gelöscht = False WHERE ID = ?"),
                              {alt});
    });
    klick(l->Command5);
    EXPECT_EQ(wert(QStringLiteral("SELECT Bezeichnung FROM Lagerorte WHERE ID = ?"), {alt}).alsText(), QStringLiteral("Fremd"));
    const long neu = lwert(QStringLiteral("SELECT ID FROM Lagerorte WHERE Bezeichnung = 'Halle'"));
    EXPECT_NE(neu, alt);
    // The barcode must carry the id of the row really written, so it cannot have been made up from
    // the removed row seen earlier.
    EXPECT_EQ(wert(QStringLiteral("SELECT Barcode FROM Lagerorte WHERE ID = ?"), {neu}).alsText(),
              QStringLiteral(" 2L") + QString::number(neu));
    // The other workstation's place shows up as well, so the list was read anew after saving and
    // not just extended by one entry.
    EXPECT_EQ(listentexte(), (QStringList{"Fremd", "Halle", "unbekannt", "Rücklieferungslager"}));
}

// Removing a place moves its contents to the unknown place, -1, by article, kind and size, adding
// to a fitting row or making a new one. Single items are moved along by their place text. Two
// places are removed in turn, so that both branches are met.
TEST_F(Lagerfenster, EntfernenLegtAllesNachUnbekannt)
{
    const long g = gruppe(QStringLiteral("Bühne"));
    const long a = artikel(g, QStringLiteral("Podest"));
    const long v = verkaufsartikel(QStringLiteral("Teppich"), 4, 2, 1);
    const long p = ort(QStringLiteral("Regal P"));
    const long q = ort(QStringLiteral("Regal Q"));
    // Sets length and breadth only and leaves the height out, so rows without a height have to
    // find each other when they are added up.
    auto maß = [](double länge) {
        return QMap<QString, Wert>{{QStringLiteral("Länge"), länge}, {QStringLiteral("Breite"), 1.0}};
    };
    lagerzeile(p, v, 22, 9, 3, maß(2));
    lagerzeile(p, v, 22, 9, 4, maß(3));
    lagerzeile(p, a, 1, 9, 5);
    const long unbekanntA = lagerzeile(-1, a, 1, 0, 1);
    lagerzeile(q, v, 22, 9, 2, maß(2));
    const QString pText = QString::number(p);
    // Lagerort holds the place id as text here, unlike the numeric LagerID of the contents rows.
    // Of the three items, one lies at the place to be removed, one is at -1 already, and one lies
    // at the other place and must stay there.
    const long t1 = einzelteil(a, {{QStringLiteral("Lagerort"), pText}});
    const long t2 = einzelteil(a, {{QStringLiteral("Lagerort"), QStringLiteral("-1")}});
    const long t3 = einzelteil(a, {{QStringLiteral("Lagerort"), QString::number(q)}});
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());

    ASSERT_TRUE(ortWählen(QStringLiteral("Regal P")));
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Lagerort wirklich entfernen?"));
    ASSERT_TRUE(menü(l->Lagerorte, l->LagerorteLöschen));
    // After the answer no, the five rows stored above are still live and the window is not left
    // locked.
    EXPECT_EQ(lwert(QStringLiteral("SELECT Count(*) FROM ArtkelLager WHERE gelöscht = False")), 5);
    EXPECT_TRUE(l->Grid1->isEnabled());

    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Lagerort wirklich entfernen?"));
    ASSERT_TRUE(menü(l->Lagerorte, l->LagerorteLöschen));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Sicherheitsabfrage"));
    EXPECT_EQ(listentexte(), (QStringList{"Regal Q", "unbekannt", "Rücklieferungslager"}));
    // The row at -1 already held 1 and takes the 5 of the removed place.
    EXPECT_EQ(lwert(QStringLiteral("SELECT Inhalt FROM ArtkelLager WHERE ID = ?"), {unbekanntA}), 6);
    EXPECT_EQ(einzelwertText(QStringLiteral("SELECT Lagerort FROM Einzelteile WHERE InventarNr = ?"), t1), QStringLiteral("-1"));
    EXPECT_EQ(einzelwertText(QStringLiteral("SELECT Lagerort FROM Einzelteile WHERE InventarNr = ?"), t2), QStringLiteral("-1"));
    EXPECT_EQ(einzelwertText(QStringLiteral("SELECT Lagerort FROM Einzelteile WHERE InventarNr = ?"), t3), QString::number(q));
    EXPECT_EQ(lwert(QStringLiteral("SELECT Count(*) FROM ArtkelLager WHERE gelöscht = False AND LagerID = ?"), {p}), 0);
    // The place's row is kept and marked: a set flag reads as -1, a cleared one as 0.
    EXPECT_EQ(lwert(QStringLiteral("SELECT gelöscht FROM Lagerorte WHERE ID = ?"), {p}), -1);

    // The second place adds its size to the row the first one made.
    ASSERT_TRUE(ortWählen(QStringLiteral("Regal Q")));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Lagerort wirklich entfernen?"));
    ASSERT_TRUE(menü(l->Lagerorte, l->LagerorteLöschen));
    auto rs = db().öffneRecordset(QStringLiteral("SELECT Länge, Inhalt, Kapazität FROM ArtkelLager WHERE gelöscht = False "
                                                 "AND LagerID = -1 AND ArtikelID = ? AND HerkunftID = 22 ORDER BY ID"),
                                  {v});
    Zeilen unbekannt;
    for (; !rs.eof(); rs.nächsterDatensatz())
        unbekannt << QStringList{rs.feld(0).alsText(), rs.feld(1).alsText(), rs.feld(2).alsText()};
    // Length 2 holds 3 from the first place and 2 from the second, so 5 in a single row; length 3
    // holds the 4 of the first place alone. The capacity of 9 is not carried over, rows at -1 have
    // 0.
    EXPECT_EQ(unbekannt, (Zeilen{{"2", "5", "0"}, {"3", "4", "0"}}));
    EXPECT_EQ(listentexte(), (QStringList{"unbekannt", "Rücklieferungslager"}));
    // The removed place was the chosen one, and the choice must not slip on to a neighbouring
    // entry.
    EXPECT_TRUE(l->List1->selectedItems().isEmpty());
}

// The table is filled anew on each call: old rows go first, then one row for each live place of
// any branch.
TEST_F(Lagerfenster, Barcodetabelle)
{
    einfügen(QStringLiteral("Barcodes"), {{QStringLiteral("InventarNr"), QStringLiteral("alt")},
                                          {QStringLiteral("Artikelbezeichnung"), QStringLiteral("alt")}});
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    // Without places the table is emptied, without a message.
    ASSERT_TRUE(menü(l->Lagerorte, l->LagerorteBarcodetabelle));
    EXPECT_EQ(lwert(QStringLiteral("SELECT Count(*) FROM Barcodes")), 0);

    const long b = ort(QStringLiteral("Bühnenlager"));
    const long c = ort(QStringLiteral("Außenlager"), 3);
    ort(QStringLiteral("Weg"), 2, true);
    // The row builder stores no barcode, so they are written here in the form the window gives
    // them. The deleted place gets one too, which shows that it is left out for its flag and not
    // for lack of a barcode.
    db().ausführen(QStringLiteral("UPDATE Lagerorte SET Barcode = ' 2L' & ID WHERE NiederlassungID = 2"));
    db().ausführen(QStringLiteral("UPDATE Lagerorte SET Barcode = ' 3L' & ID WHERE NiederlassungID = 3"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Barcodes wurden in die Tabelle eingetragen."));
    ASSERT_TRUE(menü(l->Lagerorte, l->LagerorteBarcodetabelle));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Meldung"));
    Zeilen inhalt;
    // Ordered by rowid, so the rows are compared in the sequence they were written.
    for (auto rs = db().öffneRecordset(QStringLiteral("SELECT Artikelbezeichnung, InventarNr FROM Barcodes ORDER BY rowid"));
         !rs.eof(); rs.nächsterDatensatz())
        inhalt << QStringList{rs.feld(0).alsText(), rs.feld(1).alsText()};
    // The sequence follows the places' ids and not their names, by which Außenlager would come
    // first.
    EXPECT_EQ(inhalt, (Zeilen{{"Bühnenlager", QStringLiteral(" 2L%1").arg(b)}, {"Außenlager", QStringLiteral(" 3L%1").arg(c)}}));
}

// The place chosen in the list is removed by another workstation and its row
// taken by that workstation's next place: neither the rename nor the removal
// of the stale entry reaches the new place.
TEST_F(Lagerfenster, EinVeralteterOrtTrifftNichtDenNeuenOrtInSeinerZeile)
{
    const long g = gruppe(QStringLiteral("Bühne"));
    const long a = artikel(g, QStringLiteral("Podest"));
    const long regal = ort(QStringLiteral("Regal 1"));
    const QString weg = QStringLiteral("Der Lagerort ist nicht mehr vorhanden.\n 3021");
    // Acts as the other workstation: the place's row keeps its id but has a new name, and there
    // are 4 pieces at it. An id alone therefore cannot tell the window that the place is another
    // one; it has to compare the name as well.
    const auto genommen = [&] {
        alsZweiter([&] {
            return db().ausführen(QStringLiteral("UPDATE Lagerorte SET Bezeichnung = 'Fremd' WHERE ID = ?"), {regal}) +
                   db().ausführen(QStringLiteral("INSERT INTO ArtkelLager (LagerID, ArtikelID, HerkunftID, Kapazität, Inhalt, "
                                                 "gelöscht) VALUES (?, ?, 1, 9, 4, False)"),
                                  {regal, a});
        });
    };
    const auto fremd = [&] {
        // Name and flag in one text, so that a single comparison such as Fremd/0 covers both: a
        // live place of that name.
        return wert(QStringLiteral("SELECT Bezeichnung & '/' & gelöscht FROM Lagerorte WHERE ID = ?"), {regal}).alsText();
    };
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());

    ASSERT_TRUE(ortWählen(QStringLiteral("Regal 1")));
    ASSERT_TRUE(menü(l->Lagerorte, l->LagerorteÄndern));
    l->Text2->clear();
    // The order matters: the frame is opened and the name typed while the place is still the
    // chosen one, and only then does the other workstation step in.
    tippen(l->Text2, QStringLiteral("Regal A"));
    genommen();
    dialoge->meldungBeantworten(Knopf::ok, weg);
    klick(l->Command5);
    EXPECT_EQ(fremd(), QStringLiteral("Fremd/0"));
    EXPECT_FALSE(l->Frame4->isVisible());
    EXPECT_EQ(listentexte(), (QStringList{"Fremd", "unbekannt", "Rücklieferungslager"}));

    db().ausführen(QStringLiteral("UPDATE Lagerorte SET Bezeichnung = 'Regal 1' WHERE ID = ?"), {regal});
    db().ausführen(QStringLiteral("DELETE FROM ArtkelLager"));
    // Rows changed directly in the database do not show by themselves, so the list is reloaded
    // before the place is chosen again.
    l->List1aktuell();
    ASSERT_TRUE(ortWählen(QStringLiteral("Regal 1")));
    genommen();
    // Two answers in the order the messages come: first the confirmation, then the refusal.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Lagerort wirklich entfernen?"));
    dialoge->meldungBeantworten(Knopf::ok, weg);
    ASSERT_TRUE(menü(l->Lagerorte, l->LagerorteLöschen));
    EXPECT_EQ(fremd(), QStringLiteral("Fremd/0"));
    // The other workstation's 4 pieces must stay where they are, with nothing moved to -1. A
    // refusal that came only after the contents had been moved would show up here.
    EXPECT_EQ(lwert(QStringLiteral("SELECT Inhalt FROM ArtkelLager WHERE LagerID = ? AND gelöscht = False"), {regal}), 4);
    EXPECT_EQ(lwert(QStringLiteral("SELECT Count(*) FROM ArtkelLager WHERE LagerID = -1")), 0);
    EXPECT_TRUE(l->Grid1->isEnabled());
}

// The place chosen with the mouse, and the list's current entry moved on to
// the next one without choosing it (as a style that moves the focus without
// selecting leaves it): the rename offers the chosen place's name and renames
// it, and the removal removes it.
TEST_F(Lagerfenster, UmbenennenUndEntfernenNehmenDenGewaehltenOrt)
{
    const long regal1 = ort(QStringLiteral("Regal 1"));
    const long regal2 = ort(QStringLiteral("Regal 2"));
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    // Moves the current entry one down while the selection stays. The checks inside make sure that
    // the two really differ; they leave only the lambda, hence the ASSERT_NO_FATAL_FAILURE around
    // the calls.
    const auto fokusWeiter = [&] {
        const int weiter = l->List1->row(l->List1->selectedItems().first()) + 1;
        // NoUpdate is what keeps the selection; the usual way of setting the current entry would
        // select it too.
        l->List1->selectionModel()->setCurrentIndex(l->List1->model()->index(weiter, 0), QItemSelectionModel::NoUpdate);
        warten();
        ASSERT_EQ(l->List1->selectedItems().size(), 1);
        ASSERT_NE(l->List1->currentItem(), l->List1->selectedItems().first());
    };

    ASSERT_TRUE(ortWählen(QStringLiteral("Regal 1")));
    ASSERT_NO_FATAL_FAILURE(fokusWeiter());
    ASSERT_TRUE(menü(l->Lagerorte, l->LagerorteÄndern));
    // Had the window gone by the current entry, Regal 2 would stand here and be renamed.
    EXPECT_EQ(l->Text2->text(), QStringLiteral("Regal 1"));
    l->Text2->clear();
    tippen(l->Text2, QStringLiteral("Regal A"));
    klick(l->Command5);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QStringLiteral("SELECT Bezeichnung FROM Lagerorte WHERE ID = ?"), {regal1}).alsText(), QStringLiteral("Regal A"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Bezeichnung FROM Lagerorte WHERE ID = ?"), {regal2}).alsText(), QStringLiteral("Regal 2"));

    ASSERT_TRUE(ortWählen(QStringLiteral("Regal A")));
    // By now the list runs Regal 2, Regal A, so the current entry moves to the fixed one for the
    // unknown place, which must not be removed in place of the chosen one.
    ASSERT_NO_FATAL_FAILURE(fokusWeiter());
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Lagerort wirklich entfernen?"));
    ASSERT_TRUE(menü(l->Lagerorte, l->LagerorteLöschen));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(lwert(QStringLiteral("SELECT gelöscht FROM Lagerorte WHERE ID = ?"), {regal1}), -1);
    EXPECT_EQ(lwert(QStringLiteral("SELECT gelöscht FROM Lagerorte WHERE ID = ?"), {regal2}), 0);
    EXPECT_EQ(listentexte(), (QStringList{"Regal 2", "unbekannt", "Rücklieferungslager"}));
}

// Renaming and removing the place chosen in the list with another
// workstation right before the write: the place removed (its contents moved
// to "unbekannt" as the program moves them), removed and its row taken by a
// new place, renamed, or marked locked. A place that is no longer the one
// shown is refused with the message after the rollback and the list shows
// what is stored; places take no record lock, so a locked one is written.
struct Ortsfall {
    const char* name;
    const char* schritt;   // statements separated by ';', every ? is the place's id
    // True makes the helper line up the refusal message; false means that the write goes through
    // in spite of the other workstation.
    bool abgelehnt;
    QString umbenannt;     // the place's "Bezeichnung/gelöscht" after the rename
    QString entfernt;      // and after the removal
    long unbekannt;        // the content at -1 after the removal
    long amOrt;            // the live content at the place after the removal
};

// Runs the rename and the removal against each case of the table at the end. The other
// workstation's statements are set to run inside the window's own action, later than in the test
// above, where they ran before the click.
class OrtZwischen : public MitLager, public ::testing::WithParamInterface<Ortsfall> {
protected:
    long a = 0, regal = 0;

    void SetUp() override
    {
        MitLager::SetUp();
        a = artikel(gruppe(QStringLiteral("Bühne")), QStringLiteral("Podest"));
        regal = ort(QStringLiteral("Regal 1"));
        // These 4 pieces are the only contents, so the two sums after a removal show whether they
        // were moved once, not at all, or twice.
        lagerzeile(regal, a, 1, 9, 4);
    }

    // Called as the last step before the action, so that the opening and choosing before it are
    // undisturbed. The object is handed back through the pointer because it has to live until the
    // action is over; callers declare the workstation first, so it outlives the object that refers
    // to it.
    void spielverderber(testumgebung::ZweiterArbeitsplatz& platz2, std::unique_ptr<testumgebung::Dazwischen>& dazwischen)
    {
        dazwischen = std::make_unique<testumgebung::Dazwischen>(platz2, [&] {
            // An empty text gives no statements, and the undisturbed case still runs the same way
            // as the others. As the text is cut at each semicolon, none may stand inside a quoted
            // value.
            for (const QString& sql : QString::fromUtf8(GetParam().schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(regal)));
        });
        if (GetParam().abgelehnt)
            dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Lagerort ist nicht mehr vorhanden.\n 3021"));
    }

    QString gespeichert()
    {
        return wert(QStringLiteral("SELECT Bezeichnung & '/' & gelöscht FROM Lagerorte WHERE ID = ?"), {regal}).alsText();
    }
    // The list shows the stored name of a live place.
    QString gezeigt() const { return listentexte().first(); }
};

TEST_P(OrtZwischen, UmbenennenNurDesGezeigtenOrts)
{
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    ASSERT_TRUE(ortWählen(QStringLiteral("Regal 1")));
    ASSERT_TRUE(menü(l->Lagerorte, l->LagerorteÄndern));
    l->Text2->clear();
    tippen(l->Text2, QStringLiteral("Regal A"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    std::unique_ptr<testumgebung::Dazwischen> dazwischen;
    spielverderber(platz2, dazwischen);
    klick(l->Command5);
    // Makes sure that the disturbance took place; without it the refusing cases could fail or pass
    // for the wrong reason.
    EXPECT_TRUE(dazwischen->ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(gespeichert(), GetParam().umbenannt);
    EXPECT_FALSE(l->Frame4->isVisible());
    EXPECT_TRUE(l->Grid1->isEnabled());
    const QString name = GetParam().umbenannt.section(QLatin1Char('/'), 0, 0);
    // An ending of /0 means that the place is live and heads the list. Otherwise no stored place
    // is left and the list begins with the unknown one: Keller/0 gives Keller, Regal 1/-1 gives
    // unbekannt.
    EXPECT_EQ(gezeigt(), GetParam().umbenannt.endsWith(QStringLiteral("/0")) ? name : QStringLiteral("unbekannt"));
}

TEST_P(OrtZwischen, EntfernenNurDesGezeigtenOrts)
{
    ASSERT_NO_FATAL_FAILURE(lagerÖffnen());
    ASSERT_TRUE(ortWählen(QStringLiteral("Regal 1")));
    // Lined up before the helper is called, since the helper may add the refusal and the
    // confirmation is asked first.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Lagerort wirklich entfernen?"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    std::unique_ptr<testumgebung::Dazwischen> dazwischen;
    spielverderber(platz2, dazwischen);
    ASSERT_TRUE(menü(l->Lagerorte, l->LagerorteLöschen));
    EXPECT_TRUE(dazwischen->ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(gespeichert(), GetParam().entfernt);
    // Nz turns the empty sum into 0 when no row is left, so the comparison with a number holds for
    // every case.
    EXPECT_EQ(lwert(QStringLiteral("SELECT Nz(Sum(Inhalt), 0) FROM ArtkelLager WHERE gelöscht = False AND LagerID = -1")),
              GetParam().unbekannt);
    EXPECT_EQ(lwert(QStringLiteral("SELECT Nz(Sum(Inhalt), 0) FROM ArtkelLager WHERE gelöscht = False AND LagerID = ?"), {regal}),
              GetParam().amOrt);
    EXPECT_TRUE(l->Grid1->isEnabled());
    const QString name = GetParam().entfernt.section(QLatin1Char('/'), 0, 0);
    EXPECT_EQ(gezeigt(), GetParam().entfernt.endsWith(QStringLiteral("/0")) ? name : QStringLiteral("unbekannt"));
}

// The other workstation's removal as the program does it: the contents to a
// new row at -1, the rows and the place marked deleted.
#define ENTFERNT                                                                                                       \
    "INSERT INTO ArtkelLager (LagerID, ArtikelID, HerkunftID, Kapazität, Inhalt, gelöscht) "                           \
    "SELECT -1, ArtikelID, HerkunftID, 0, Inhalt, False FROM ArtkelLager WHERE gelöscht = False AND LagerID = ?;"      \
    "UPDATE ArtkelLager SET gelöscht = True WHERE LagerID = ? AND gelöscht = False;"                                   \
    "UPDATE Lagerorte SET gelöscht = True WHERE ID = ?;"

// In the removed cases the 4 at -1 come from the other workstation; 8 would mean that this one had
// moved them again. In the renamed case the removal is refused and the 4 stay at the place. The
// locked case ends like the undisturbed one. The macro's insert has to run before its updates, as
// it picks the rows still live, and its closing semicolon lets a further statement be joined on.
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, OrtZwischen,
    ::testing::Values(
        Ortsfall{"unveraendert", "", false, QStringLiteral("Regal A/0"), QStringLiteral("Regal 1/-1"), 4, 0},
        Ortsfall{"entfernt", ENTFERNT, true, QStringLiteral("Regal 1/-1"), QStringLiteral("Regal 1/-1"), 4, 0},
        Ortsfall{"entfernt und von neuem Ort genommen",
                 ENTFERNT "UPDATE Lagerorte SET Bezeichnung = 'Keller', gelöscht = False WHERE ID = ?", true,
                 QStringLiteral("Keller/0"), QStringLiteral("Keller/0"), 4, 0},
        Ortsfall{"umbenannt", "UPDATE Lagerorte SET Bezeichnung = 'Regal Süd' WHERE ID = ?", true,
                 QStringLiteral("Regal Süd/0"), QStringLiteral("Regal Süd/0"), 0, 4},
        Ortsfall{"gesperrt", "UPDATE Lagerorte SET gesperrt = 'PLATZ2' WHERE ID = ?", false, QStringLiteral("Regal A/0"),
                 QStringLiteral("Regal 1/-1"), 4, 0}),
    testumgebung::NachName{});

#undef ENTFERNT

} // namespace
} // namespace bestandtest
