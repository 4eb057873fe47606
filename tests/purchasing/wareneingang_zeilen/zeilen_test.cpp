// The receipt basket's lines: the line panel's computations and checks,
// lines taken from open supplier orders (counted as delivered at once, also
// beside another workstation), changed and removed lines, the cost panel and
// its text blocks.
#include "purchasing/wareneingang/umgebung.h"

#include "core/zustand.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/skript.h"
#include "schema/fibu.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

namespace ctl = platform::controls;
using platform::db::Verbindung;
using platform::db::Wert;
using platform::dialogs::Knopf;

// Title expected on the messages that the receipt window's own checks raise. A message without a
// title of its own shows "Vorbix" instead, and the question before deleting a text block shows
// "Sicherheitsabfrage", so comparing titles also tells which kind of message came up.
const QString kWächter = QStringLiteral("Der Eingabewächter");

// Fixture for the tests of the basket's lines: each starts with the receipt window open. The
// helpers act through mouse and keyboard and read results back from the database. Rows that a test
// inserts with zeile() or bestellung() go straight to the tables, so a test calls
// EingangskorbAktuell() or Grid1Aktuell() before it clicks on them in a grid.
class Zeilen : public eingangstest::MitWareneingang {
protected:
    void SetUp() override
    {
        MitWareneingang::SetUp();
        // A fatal assertion inside öffnen() would just return from öffnen(). The macro passes the
        // stop on, so that no test goes on with a window that did not open.
        ASSERT_NO_FATAL_FAILURE(öffnen());
        ASSERT_NE(w, nullptr);
    }

    // Sends a real mouse click instead of calling the handler, so a disabled button ignores it as
    // it would for a user. Tests that expect a locked button rely on this, and tests of a check
    // behind a disabled button must enable it first.
    void klicken(QWidget* k)
    {
        QTest::mouseClick(k, Qt::LeftButton);
        warten();
    }

    // Clicks a grid cell by row and column. Row 0 is the heading and row 1 is blank, so the first
    // data row is 2; with n lines in the basket the sum stands in row n + 2.
    void zelleKlicken(ctl::Gitter* g, int zeile, int spalte)
    {
        // The cell has to be scrolled into view before its rectangle is taken: visualRect() gives
        // viewport coordinates, and a click outside the visible part would miss the cell.
        g->scrollTo(g->model()->index(zeile, spalte));
        warten();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(zeile, spalte)).center());
        warten();
    }

    // Opens the line panel for an article by clicking it in the tree. It works for articles below
    // the group "Werkzeug", and the name must exist because first() is taken without a check. The
    // assertion at the end is fatal just for this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void artikelÖffnen(const QString& name)
    {
        auto* gruppe = w->Baum->findItems(QStringLiteral("Werkzeug"), Qt::MatchExactly).first();
        // An item below a collapsed group has no visible rectangle to click on, so the group is
        // expanded first.
        gruppe->setExpanded(true);
        warten();
        // MatchRecursive is needed here because the article is a child item; the group above is
        // found at the top level without it.
        QTreeWidgetItem* k = w->Baum->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).first();
        w->Baum->scrollToItem(k);
        QTest::mouseClick(w->Baum->viewport(), Qt::LeftButton, {}, w->Baum->visualItemRect(k).center());
        warten();
        ASSERT_TRUE(w->Frame4->isVisible());
    }

    // Replaces a field's text as a user does: select, erase, then type key by key. The field's
    // input filter and its recalculation therefore run on each intermediate text, including the
    // empty one, which setText() with the final value would skip.
    void neuTippen(QLineEdit* feld, const QString& text)
    {
        feld->setFocus();
        warten();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, text);
        warten();
    }

    // Picks an entry by its visible text, since the entries also carry an ID that textAus() leaves
    // out. If nothing matches, the selection stays as it was.
    void satzWählen(QComboBox* c, const QString& satz)
    {
        for (int i = 0; i < c->count(); ++i)
            if (ctl::textAus(c->itemText(i)) == satz) c->setCurrentIndex(i);
    }

    // Chooses a supplier in the panel's list with a click, comparing the visible name without its
    // ID. A name that is not listed leaves the choice unchanged.
    void lieferantWählen(const QString& name)
    {
        for (int i = 0; i < w->List1->count(); ++i)
            if (ctl::textAus(w->List1->item(i)->text()) == name) {
                QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, w->List1->visualItemRect(w->List1->item(i)).center());
                warten();
            }
    }

    // A free line of Schraube from Holzmann, complete but not saved: count, net price, cash.
    void zeileVorbereiten(const QString& anzahl, const QString& preis)
    {
        ASSERT_NO_FATAL_FAILURE(artikelÖffnen(QStringLiteral("Schraube")));
        // The count is typed before the price, because a price typed without a count is refused
        // with a message. The text is added without erasing, so this counts on the panel opening
        // with an empty count for a free line.
        QTest::keyClicks(w->Text1, anzahl);
        neuTippen(w->Text2, preis);
        // Entry 0 of the payment list is cash and entry 1 is on invoice; index -1 means that no
        // payment is chosen. The stored Zahlung uses the same numbers.
        w->Combo5->setCurrentIndex(0);
    }

    // Inserts a supplier order from Holzmann and returns its key. The state of storniert decides
    // how the window treats it: null is a plain open order, 0 is marked for cancellation but still
    // running, and a date means cancelled.
    long bestellung(long artikel, double bestellt, double geliefert, const Wert& storniert = Wert())
    {
        // The offer is looked up for Schraube whatever article is passed, so an order for Dübel
        // also carries Schraube's offer. Tests that depend on the offer's price therefore order
        // Schraube.
        const long angebot = wert(QStringLiteral("SELECT AngebotID FROM AngeboteEinkauf WHERE ArtikelID = ?"), {Wert(schraube)}).alsGanzzahl();
        return static_cast<long>(einfügen(QStringLiteral("Bestellungen"), {{QStringLiteral("AngebotID"), Wert(angebot)},
                                                                          {QStringLiteral("ArtikelID"), Wert(artikel)},
                                                                          {QStringLiteral("LieferantID"), Wert(holzmann)},
                                                                          {QStringLiteral("Bestellmenge"), bestellt},
                                                                          {QStringLiteral("Liefermenge"), geliefert},
                                                                          {QStringLiteral("storniert"), storniert}}));
    }

    // Reads the delivered count from the table and not from the window, so it shows what was
    // really written, also by a second connection.
    double geliefert(long b) { return wert(QStringLiteral("SELECT Liefermenge FROM Bestellungen WHERE BestellID = ?"), {Wert(b)}).alsDouble(); }
    // Counts the lines of all staff members, as the query has no filter on AdressenID. The grid
    // shows just the lines of the person logged in, so the two numbers can differ.
    long korbzeilen() { return wert(QStringLiteral("SELECT Count(*) FROM Wareneingangskorb")).alsGanzzahl(); }
    // Anzahl|Preis|Steuer%|LieferantID|BestellID|anVerleih|Zahlung|AdressenID|Betrag of the newest line.
    QString letzteZeile()
    {
        // Sorting by ID downwards puts the newest line first, and just that row is read. Behind
        // the fields named above come Text and Länge, which makes eleven, the number the loop
        // below runs to. A Schraube line reads for example 3|2|19|Holzmann's ID|0|-1|0|Peters'
        // ID|7.14|Einkauf|1.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Anzahl, Preis, [Steuer%], LieferantID, BestellID, anVerleih, Zahlung, "
                                                     "AdressenID, Betrag, [Text], Länge FROM Wareneingangskorb ORDER BY ID DESC"));
        QStringList t;
        for (int i = 0; i < 11; ++i) t << rs.feld(i).alsText();
        return t.join(QLatin1Char('|'));
    }
};

// --- computations -------------------------------------------------------------------------

struct Rechenfall {
    // Becomes the last part of the test's name, so it must be unique within the table; GoogleTest
    // refuses duplicate names.
    const char* name;
    const char* artikel;
    const char* anzahl;
    // Visible text of the tax rate to pick in Combo7, not its ID.
    const char* satz;
    int feld;            // 2 net price, 3 gross price, 4 gross amount, 5 net amount
    // Typed into the field chosen by feld. The panel has to work out the other three from it, the
    // count and the tax rate.
    const char* getippt;
    // Expected texts of the panel afterwards. The field typed into keeps its text as typed, such
    // as "2" or "107", while computed prices have four decimals and computed amounts two.
    const char* menge, *netto, *brutto, *nettobetrag, *bruttobetrag;
};
// GoogleTest finds this overload and prints the case's name when a test fails; without it the
// struct would appear as a dump of its bytes.
void PrintTo(const Rechenfall& f, std::ostream* os) { *os << f.name; }

// WithParamInterface adds the parameter to a fixture that is not parameterised itself, so Zeilen
// serves plain TEST_F tests and table-driven ones alike.
class Rechnen : public Zeilen, public ::testing::WithParamInterface<Rechenfall> {};

// One case for each field that can be typed. Kabel: 3 pieces make a quantity of 7.5, so 2 net
// gives 2 × 1.19 = 2.38 gross, 7.5 × 2 = 15.00 and 7.5 × 2.38 = 17.85. Gross amount 107 for 10
// pieces at 7 %: 10.70 gross each, 10.70 / 1.07 = 10.00 net, 100.00 in total.
const Rechenfall kRechenfälle[] = {
    {"MeterNettopreis", "Kabel", "3", "19", 2, "2", "7.5", "2", "2.3800", "15.00", "17.85"},
    {"Bruttopreis", "Schraube", "1", "19", 3, "119", "1", "100.0000", "119", "100.00", "119.00"},
    {"Bruttobetrag", "Schraube", "10", "7", 4, "107", "10", "10.0000", "10.7000", "100.00", "107"},
    {"Nettobetrag", "Schraube", "4", "19", 5, "10", "4", "2.5000", "2.9750", "10", "11.90"},
};

// Types one value into the line panel and compares the quantity, both prices and both amounts with
// the table. The tax rate and the count are set first because the price calculation needs them.
TEST_P(Rechnen, AusDenGezeigtenGerundetenWerten)
{
    const Rechenfall& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(artikelÖffnen(QString::fromUtf8(f.artikel)));
    satzWählen(w->Combo7, QString::fromUtf8(f.satz));
    QTest::keyClicks(w->Text1, QString::fromUtf8(f.anzahl));
    // Mind the order: 4 is the gross amount and 5 the net amount, matching the numbers of the text
    // boxes. Any other number than 2, 3 or 4 ends up in Text5.
    QLineEdit* feld = f.feld == 2 ? w->Text2 : f.feld == 3 ? w->Text3 : f.feld == 4 ? w->Text4 : w->Text5;
    neuTippen(feld, QString::fromUtf8(f.getippt));
    // The label holds the quantity that the price applies to, not the pieces typed: 3 pieces of
    // Kabel show 7.5.
    EXPECT_EQ(w->Label5->text(), QString::fromUtf8(f.menge));
    EXPECT_EQ(w->Text2->text(), QString::fromUtf8(f.netto));
    EXPECT_EQ(w->Text3->text(), QString::fromUtf8(f.brutto));
    EXPECT_EQ(w->Text5->text(), QString::fromUtf8(f.nettobetrag));
    EXPECT_EQ(w->Text4->text(), QString::fromUtf8(f.bruttobetrag));
    // OK needs a supplier too: Schraube's offer preselects one, Kabel has none.
    EXPECT_EQ(w->Command6->isEnabled(), QString::fromUtf8(f.artikel) == QStringLiteral("Schraube"));
}

// The lambda makes the case's name the suffix, so a failure reads like
// Rechnen.AusDenGezeigtenGerundetenWerten/Bruttopreis and not like a bare index.
INSTANTIATE_TEST_SUITE_P(Fälle, Rechnen, ::testing::ValuesIn(kRechenfälle), [](const auto& i) { return std::string(i.param.name); });

// Covers the input filter of the count and the refusal of a price without a count: the price box
// is emptied and the focus moves to the count, so the user can go on typing there.
TEST_F(Zeilen, BuchstabenFallenWegUndOhneStückzahlKeinPreis)
{
    ASSERT_NO_FATAL_FAILURE(artikelÖffnen(QStringLiteral("Schraube")));
    // The answer is queued before the key is pressed, because the message comes up while that key
    // is being handled and the test gets control back just afterwards. The other tests here queue
    // their answers in the same way.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Zuerst Stückzahl eingeben"));
    QTest::keyClicks(w->Text2, QStringLiteral("5"));
    warten();
    EXPECT_EQ(w->Text2->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), w->Text1);
    // This must be a fatal check: the next line indexes the list of shown messages and needs an
    // entry there.
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Vorbix"));  // no title of its own
    // The letter and the minus sign are dropped and the comma is kept, so "1x2-,5" becomes "12,5".
    // The quantity label writes the same number with a point.
    QTest::keyClicks(w->Text1, QStringLiteral("1x2-,5"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("12,5"));
    EXPECT_EQ(w->Label5->text(), QStringLiteral("12.5"));
    EXPECT_FALSE(w->Command6->isEnabled());  // no price yet
}

// --- the checks of OK ----------------------------------------------------------------------

struct Ablehnung {
    const char* name;
    const char* anzahl;
    const char* preis;
    // The message expected for this case. The scripted answer is tied to this text.
    const char* text;
    // These flags take something away from, or add something around, a line that is otherwise
    // complete: the supplier is deselected, the payment is cleared, or a line of another supplier
    // is put into the basket first.
    bool ohneLieferant;
    bool ohneZahlung;
    bool zweiterLieferant;
};
void PrintTo(const Ablehnung& f, std::ostream* os) { *os << f.name; }

class Abgelehnt : public Zeilen, public ::testing::WithParamInterface<Ablehnung> {};

// Each row breaks a single rule and keeps the rest valid, so that exactly one message can be
// expected. 40000 lies above the limit of 32767, the largest signed 16-bit number, and "2,5" is a
// valid number but not a whole count.
const Ablehnung kAblehnungen[] = {
    {"AnzahlNull", "0", "2", "Anzahl = 0", false, false, false},
    {"Bruchteil", "2,5", "2", "Die Anzahl muss eine ganze Stückzahl sein!", false, false, false},
    {"ZuViele", "40000", "2", "Die Anzahl darf höchstens 32767 sein!", false, false, false},
    {"PreisNull", "3", "0", "Preis = 0", false, false, false},
    {"OhneLieferant", "3", "2", "Kein Lieferant zugeordnet", true, false, false},
    {"OhneZahlung", "3", "2", "Kein Zahlungsmodus angegeben!", false, true, false},
    {"ZweiterLieferant", "3", "2", "Der Wareneingangskorb darf nur Artikel eines Lieferanten enthalten!", false, false, true},
};

// Prepares a valid Schraube line, spoils it in one respect and presses OK. The check has to show
// its message, leave the panel open for a correction and store nothing.
TEST_P(Abgelehnt, MitMeldungUndOhneZeile)
{
    const Ablehnung& f = GetParam();
    if (f.zweiterLieferant) zeile(dübel, 1, 1, 19, spedition, 1, 1.19);
    // Taken after the line from Spedition went in, so the starting count is 1 in that case and 0
    // in the others. The comparison at the end then holds for both.
    const long vorher = korbzeilen();
    // The count last: a price typed while the count is 0 is refused on its own.
    ASSERT_NO_FATAL_FAILURE(zeileVorbereiten(QStringLiteral("1"), QString::fromUtf8(f.preis)));
    neuTippen(w->Text1, QString::fromUtf8(f.anzahl));
    // Qt keeps the selected rows and the current row apart, so both are cleared; otherwise the
    // panel could still find Holzmann as the current entry.
    if (f.ohneLieferant) w->List1->clearSelection(), w->List1->setCurrentRow(-1);
    if (f.ohneZahlung) w->Combo5->setCurrentIndex(-1);
    // The panel disables OK while the line is incomplete, and a click on a disabled button does
    // nothing. Enabling it by hand lets the click reach the checks that run behind the button.
    w->Command6->setEnabled(true);
    dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(f.text));
    klicken(w->Command6);
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    EXPECT_TRUE(w->Frame4->isVisible());
    EXPECT_EQ(korbzeilen(), vorher);
}

INSTANTIATE_TEST_SUITE_P(Fälle, Abgelehnt, ::testing::ValuesIn(kAblehnungen), [](const auto& i) { return std::string(i.param.name); });

// The rule of one supplier per basket looks at the article lines of the person logged in. A cost
// line from Spedition and Quast's article line from Spedition must therefore not block Peters'
// line from Holzmann.
TEST_F(Zeilen, KostenzeilenUndAndereMitarbeiterZählenNichtAlsLieferant)
{
    // Article ID 0 makes this a cost line; its text stands in for the article's name.
    zeile(0, 1, 10, 19, spedition, 0, 11.90, false, -1, QStringLiteral("Fracht"));
    zeile(dübel, 1, 1, 19, spedition, 1, 1.19, false, quast);
    ASSERT_NO_FATAL_FAILURE(zeileVorbereiten(QStringLiteral("3"), QStringLiteral("2")));
    // This choice is what the stored line shows as anVerleih = -1; a line without it stores 0.
    w->Option4->setChecked(true);
    klicken(w->Command6);
    EXPECT_FALSE(w->Frame4->isVisible());
    EXPECT_TRUE(w->Baum->isEnabled());
    EXPECT_EQ(letzteZeile(), QStringLiteral("3|2|19|%1|0|-1|0|%2|7.14|Einkauf|1").arg(holzmann).arg(peters));
    // The freight is spread over the pieces: 10 / 3 + 2 = 5.3333 each and 16.00 for the line. The
    // net sum is also 16.00, so the freight row is not added a second time. Quast's line is absent
    // because the grid belongs to Peters.
    EXPECT_EQ(gitter(w->Grid2, 4), (QStringList{"1|Fracht|10.0000|", "3|Schraube|5.3333|16.0000", "|Summe netto||16.00"}));
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

// A line is saved only with both its dates: the booking takes its year and the ledger's dates from them.
struct Datumsfall {
    const char* name;
    bool lieferdatum;   // which field is emptied
    const char* text;
};
void PrintTo(const Datumsfall& f, std::ostream* os) { *os << f.name; }

class OhneDatum : public Zeilen, public ::testing::WithParamInterface<Datumsfall> {};

// One case for each date. The rest of the line is complete, so the missing date is what decides.
const Datumsfall kDatumsfälle[] = {
    {"OhneLieferdatum", true, "Kein Lieferdatum angegeben!"},
    {"OhneRechnungsdatum", false, "Kein Rechnungsdatum angegeben!"},
};

// Empties one of the two date fields by keyboard and presses OK. The line must be refused with the
// message for that date and the panel must stay open.
TEST_P(OhneDatum, WirdBeimSpeichernAbgelehnt)
{
    const Datumsfall& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(zeileVorbereiten(QStringLiteral("3"), QStringLiteral("2")));
    ctl::Datumsfeld* feld = f.lieferdatum ? w->Lieferdatum : w->Rechnungsdatum;
    feld->setFocus();
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Delete);
    warten();
    // Makes sure that the key press really emptied the field. Otherwise OK would find a complete
    // line and store it, and the failure would point at the wrong place.
    ASSERT_TRUE(feld->istLeer());
    dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(f.text));
    klicken(w->Command6);
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    EXPECT_TRUE(w->Frame4->isVisible());
    EXPECT_EQ(korbzeilen(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fälle, OhneDatum, ::testing::ValuesIn(kDatumsfälle), [](const auto& i) { return std::string(i.param.name); });

// Changing the supplier of the basket's sole article line is allowed. The check for a second
// supplier has to leave out the line being changed, or its own old supplier Holzmann would block
// Spedition.
TEST_F(Zeilen, DieEinzigeArtikelzeileNimmtEinenAnderenLieferanten)
{
    zeile(schraube, 2, 1, 19, holzmann, 1, 2.38);
    w->EingangskorbAktuell();
    zelleKlicken(w->Grid2, 2, 0);
    ASSERT_TRUE(w->Frame4->isVisible());
    lieferantWählen(QStringLiteral("Spedition"));
    klicken(w->Command6);
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_FALSE(w->Frame4->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT LieferantID FROM Wareneingangskorb")).alsGanzzahl(), spedition);
    // Still one line: OK updated the existing row and did not add another.
    EXPECT_EQ(korbzeilen(), 1);
}

// --- lines from open orders ----------------------------------------------------------------

TEST_F(Zeilen, AusEinerBestellungHöchstensDasOffeneUndDannIstSieGeliefert)
{
    bestellung(schraube, 10, 0, Wert(QDate(2026, 1, 5)));  // cancelled: not listed
    bestellung(schraube, 5, 5);                             // delivered: not listed
    const long b = bestellung(schraube, 10, 4, Wert(0));    // marked, still open
    w->Grid1Aktuell();
    // 10 ordered less 4 delivered leaves 6 open. The two other orders must be missing, one because
    // it carries a cancellation date and one because nothing is open.
    ASSERT_EQ(gitter(w->Grid1, 4), (QStringList{"6|Stck.|Schraube|Holzmann"}));
    zelleKlicken(w->Grid1, 2, 0);
    ASSERT_TRUE(w->Frame4->isVisible());
    // The panel proposes the whole open count, and the amount follows from it: 6 × 0.25 = 1.50.
    EXPECT_EQ(w->Text1->text(), QStringLiteral("6"));
    EXPECT_EQ(w->Label5->text(), QStringLiteral("6"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("0.2500"));  // the tier from 1 piece
    EXPECT_EQ(w->Text5->text(), QStringLiteral("1.50"));
    // The supplier comes from the order, so the list is locked while a line is taken from it.
    EXPECT_FALSE(w->List1->isEnabled());
    EXPECT_EQ(w->Label10->text(), QStringLiteral("€/Menge"));
    EXPECT_TRUE(w->Command6->isEnabled());
    // "Entfernen" is for lines already stored; this one exists just in the panel so far.
    EXPECT_FALSE(w->Command7->isEnabled());
    EXPECT_EQ(w->EingabeBestellID, b);
    w->Combo5->setCurrentIndex(1);

    // One more than the open 6. The refusal must leave both tables alone and keep the panel open,
    // so that the count can be corrected in the next step.
    neuTippen(w->Text1, QStringLiteral("7"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Anzahl > Bestellmenge"));
    klicken(w->Command6);
    EXPECT_EQ(korbzeilen(), 0);
    EXPECT_EQ(geliefert(b), 4);

    neuTippen(w->Text1, QStringLiteral("6"));
    klicken(w->Command6);
    EXPECT_FALSE(w->Frame4->isVisible());
    // 4 delivered before plus 6 taken now makes the full 10, so the order drops out of the list
    // although the goods are not booked yet.
    EXPECT_EQ(geliefert(b), 10);
    EXPECT_EQ(gitter(w->Grid1, 1), QStringList());
    EXPECT_EQ(korbzeilen(), 1);
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
}

// Follows one order of 10 through a line's life: 5 taken, refused at 11, lowered to 3, then
// removed. After each step the delivered count and the open count in the list must add up to 10.
TEST_F(Zeilen, EinTeilGenommenGeändertUndEntferntGibtDieStückeZurück)
{
    const long b = bestellung(schraube, 10, 0);
    w->Grid1Aktuell();
    zelleKlicken(w->Grid1, 2, 0);
    neuTippen(w->Text1, QStringLiteral("5"));
    w->Combo5->setCurrentIndex(1);
    klicken(w->Command6);
    EXPECT_EQ(geliefert(b), 5);
    EXPECT_EQ(gitter(w->Grid1, 1), QStringList{"5"});

    // 5 -> 3 gives 2 back; the changed line may take what is open besides its own.
    zelleKlicken(w->Grid2, 2, 0);
    ASSERT_TRUE(w->Frame4->isVisible());
    // The line is stored now, so it can be removed, and the panel is filled with its count and
    // payment.
    EXPECT_TRUE(w->Command7->isEnabled());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("5"));
    EXPECT_EQ(w->Combo5->currentIndex(), 1);
    // The limit for a changed line is its own pieces plus what is still open: 5 + 5 = 10. So 11 is
    // refused, while 6 to 10 would fit although just 5 are shown as open.
    neuTippen(w->Text1, QStringLiteral("11"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Anzahl > Bestellmenge"));
    klicken(w->Command6);
    EXPECT_EQ(geliefert(b), 5);
    neuTippen(w->Text1, QStringLiteral("3"));
    klicken(w->Command6);
    // The change writes the difference: 5 - 5 + 3 = 3 delivered, which leaves 7 open.
    EXPECT_EQ(geliefert(b), 3);
    EXPECT_EQ(gitter(w->Grid1, 1), QStringList{"7"});

    zelleKlicken(w->Grid2, 2, 1);
    klicken(w->Command7);
    EXPECT_FALSE(w->Frame4->isVisible());
    // Removing the line hands its 3 pieces back, and the order is fully open again.
    EXPECT_EQ(geliefert(b), 0);
    EXPECT_EQ(korbzeilen(), 0);
    EXPECT_EQ(gitter(w->Grid1, 1), QStringList{"10"});
    EXPECT_EQ(gitter(w->Grid2, 1), QStringList());

    // "Entfernen" of the order list deletes the order clicked, without a question.
    zelleKlicken(w->Grid1, 2, 0);
    // The click on the order also opened the line panel. "Abbrechen" closes it, but the order
    // stays chosen, which is what "Entfernen" of the order list acts on.
    klicken(w->Command3);
    klicken(w->Command14);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Bestellungen")).alsGanzzahl(), 0);
    EXPECT_FALSE(w->Command14->isEnabled());
    // The one message is the refused 11. Removing the line and the order added none.
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
}

// The shortage figure follows the supplier orders as the basket takes from them, written with them:
// minimum 20, nothing in stock and 10 ordered leave 10 short; 5 taken into the basket count as
// delivered, 15 short; the line removed gives them back, 10; the order removed, 20.
TEST_F(Zeilen, DerFehlbestandFolgtDenBestellungen)
{
    // The shortage is set by hand to fit the order inserted below, 20 - 10 = 10, because
    // bestellung() writes the row directly. From here on, the window itself has to keep the figure
    // right.
    db().ausführen(QStringLiteral("UPDATE Artikel SET Mindestbestand = 20, Fehlbestand = 10 WHERE ArtikelID = ?"), {Wert(schraube)});
    // A lambda and not a value, as the figure is read afresh after each step.
    auto fehlbestand = [&] {
        return wert(QStringLiteral("SELECT Fehlbestand FROM Artikel WHERE ArtikelID = ?"), {Wert(schraube)}).alsDouble();
    };
    bestellung(schraube, 10, 0);
    w->Grid1Aktuell();
    zelleKlicken(w->Grid1, 2, 0);
    neuTippen(w->Text1, QStringLiteral("5"));
    w->Combo5->setCurrentIndex(1);
    klicken(w->Command6);
    ASSERT_EQ(korbzeilen(), 1);
    // Just the 5 pieces still on order count now: 20 - 5 = 15. The goods taken into the basket do
    // not count as stock before they are booked.
    EXPECT_EQ(fehlbestand(), 15);

    zelleKlicken(w->Grid2, 2, 1);
    klicken(w->Command7);
    ASSERT_EQ(korbzeilen(), 0);
    EXPECT_EQ(fehlbestand(), 10);

    zelleKlicken(w->Grid1, 2, 0);
    klicken(w->Command3);
    klicken(w->Command14);
    ASSERT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Bestellungen")).alsGanzzahl(), 0);
    EXPECT_EQ(fehlbestand(), 20);
}

// "Entfernen" of an order that another workstation removed between the click and the write: said so,
// the order list read anew, nothing else removed.
TEST_F(Zeilen, EineAndernortsEntfernteBestellungWirdGemeldet)
{
    const long b = bestellung(schraube, 10, 0);
    // A second order that must survive. It shows that the failed removal did not hit another row.
    const long andere = bestellung(dübel, 4, 0);
    w->Grid1Aktuell();
    ASSERT_EQ(gitter(w->Grid1, 3), (QStringList{"10|Stck.|Schraube", "4|Stck.|Dübel"}));
    zelleKlicken(w->Grid1, 2, 0);
    klicken(w->Command3);
    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    // The deletion runs between the click on "Entfernen" and the window's write. At the time of
    // the click the order still exists, so a check made at that moment would not notice it is
    // gone.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        db().ausführen(QStringLiteral("DELETE FROM Bestellungen WHERE BestellID = ?"), {Wert(b)});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Bestellung ist nicht mehr vorhanden."));
    klicken(w->Command14);
    // Proves that the interference took place. Without it, the checks below would say nothing
    // about the case meant here.
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Bestellungen WHERE BestellID = ?"), {Wert(andere)}).alsGanzzahl(), 1);
    EXPECT_EQ(gitter(w->Grid1, 3), (QStringList{"4|Stck.|Dübel"}));
}

// Both workstations read the order while it was open in different states. The window must add to
// the count as stored and check the limit against it, and must not rely on what its list showed.
TEST_F(Zeilen, ZweiArbeitsplätzeNehmenAusEinerBestellungUndBeideZählen)
{
    const long b = bestellung(schraube, 10, 0);
    w->Grid1Aktuell();
    zelleKlicken(w->Grid1, 2, 0);
    neuTippen(w->Text1, QStringLiteral("4"));
    w->Combo5->setCurrentIndex(0);
    // Meanwhile another workstation saves 3 pieces of the same order.
    Verbindung zweite = Verbindung::öffnen(db().datei());
    // The update adds to the stored value. The window's list is not refreshed and still shows 10
    // open.
    zweite.ausführen(QStringLiteral("UPDATE Bestellungen SET Liefermenge = Liefermenge + 3 WHERE BestellID = ?"), {Wert(b)});
    klicken(w->Command6);
    // 3 from the other workstation plus 4 from this one. A window that wrote its own sum, 0 + 4,
    // would lose the other's 3 pieces.
    EXPECT_EQ(geliefert(b), 7);
    EXPECT_EQ(gitter(w->Grid1, 1), QStringList{"3"});
    // What is left open is all a line may take now.
    zelleKlicken(w->Grid1, 2, 0);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("3"));
    // The panel already offers 3 when the other workstation takes 2 more, so 1 is left.
    zweite.ausführen(QStringLiteral("UPDATE Bestellungen SET Liefermenge = Liefermenge + 2 WHERE BestellID = ?"), {Wert(b)});
    w->Combo5->setCurrentIndex(0);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Anzahl > Bestellmenge"));
    klicken(w->Command6);
    // 7 + 2 = 9: the refused line of 3 added nothing. Testing it against the 3 shown in the panel
    // would have let it through and raised the count to 12 of 10.
    EXPECT_EQ(geliefert(b), 9);
    EXPECT_EQ(korbzeilen(), 1);
}

// Holzmann's order of 10 Schraube, marked for cancellation and still running. A new line of 6 taken
// from it, or its line of 5 raised to 7; right before "OK" writes, another workstation cancels the
// order. The cancelled order takes no more pieces: nothing is stored, its delivered count stays, and
// the order list no longer offers it.
struct Stornofall {
    const char* name;
    bool geändert;   // the line of 5 taken before, raised to 7; else a new line of 6
    // Delivered count that must remain after the refusal. It equals the pieces already in the
    // basket: 0 for a new line, 5 for the line that was to be raised.
    double geliefert;
};
void PrintTo(const Stornofall& f, std::ostream* os) { *os << f.name; }

const Stornofall kStornofälle[] = {{"NeueZeile", false, 0}, {"ZeileErhoeht", true, 5}};

class Inzwischenstorniert : public Zeilen, public ::testing::WithParamInterface<Stornofall> {};

// Runs the same refusal for a new line and for a raised one. Both are within the order's limit, so
// the cancellation is the sole reason to refuse them.
TEST_P(Inzwischenstorniert, NimmtNichtsMehrAus)
{
    const Stornofall& f = GetParam();
    // The 0 in storniert marks the order without cancelling it, so it is still listed and can be
    // clicked.
    const long b = bestellung(schraube, 10, 0, Wert(0));
    w->Grid1Aktuell();
    zelleKlicken(w->Grid1, 2, 0);
    ASSERT_TRUE(w->Frame4->isVisible());
    w->Combo5->setCurrentIndex(1);
    if (f.geändert) {
        neuTippen(w->Text1, QStringLiteral("5"));
        klicken(w->Command6);
        // Fixes the starting point of the second case: 5 pieces stored and counted before the line
        // is opened again.
        ASSERT_EQ(geliefert(b), 5);
        zelleKlicken(w->Grid2, 2, 0);
        ASSERT_TRUE(w->Frame4->isVisible());
        neuTippen(w->Text1, QStringLiteral("7"));
    } else {
        neuTippen(w->Text1, QStringLiteral("6"));
    }
    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        // A date in storniert, unlike the 0 from before, makes the order cancelled.
        db().ausführen(QStringLiteral("UPDATE Bestellungen SET storniert = ? WHERE BestellID = ?"),
                       {Wert(QDate::currentDate()), Wert(b)});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Bestellung wurde inzwischen storniert."));
    klicken(w->Command6);
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(geliefert(b), f.geliefert);
    // In SQL the sum over an empty table is null, so the case of the new line also needs
    // alsDouble() to read null as 0.
    EXPECT_EQ(wert(QStringLiteral("SELECT Sum(Anzahl) FROM Wareneingangskorb")).alsDouble(), f.geliefert);
    EXPECT_TRUE(w->Frame4->isVisible());
    EXPECT_EQ(gitter(w->Grid1, 1), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Fälle, Inzwischenstorniert, ::testing::ValuesIn(kStornofälle), testumgebung::NachName{});

// A price other than the offer's is a notice, not a refusal: the message comes up, yet the line is
// stored with the price typed, 0.30, in place of the offer's 0.25. The count of 10 is the one
// proposed by the panel.
TEST_F(Zeilen, EinAndererPreisAlsImAngebotWirdNachDemSpeichernGemeldet)
{
    const long b = bestellung(schraube, 10, 0);
    w->Grid1Aktuell();
    zelleKlicken(w->Grid1, 2, 0);
    w->Combo5->setCurrentIndex(1);
    neuTippen(w->Text2, QStringLiteral("0,3"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Preis weicht von dem Preis in der Datenbank ab!"));
    klicken(w->Command6);
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    // Saved all the same, with the order counted.
    EXPECT_EQ(korbzeilen(), 1);
    EXPECT_EQ(geliefert(b), 10);
    EXPECT_EQ(wert(QStringLiteral("SELECT Preis FROM Wareneingangskorb")).alsDouble(), 0.3);
}

// First the order and then the basket line disappears while its panel is open. Both times OK must
// notice that the row is gone and must not bring anything back.
TEST_F(Zeilen, EineInzwischenEntfernteBestellungOderZeileWirdGemeldet)
{
    const long b = bestellung(schraube, 10, 0);
    w->Grid1Aktuell();
    zelleKlicken(w->Grid1, 2, 0);
    w->Combo5->setCurrentIndex(0);
    Verbindung zweite = Verbindung::öffnen(db().datei());
    zweite.ausführen(QStringLiteral("DELETE FROM Bestellungen WHERE BestellID = ?"), {Wert(b)});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Bestellung ist nicht mehr vorhanden."));
    klicken(w->Command6);
    EXPECT_EQ(korbzeilen(), 0);  // the line went back with the order's update
    EXPECT_TRUE(w->Frame4->isVisible());
    // Closes the panel left open by the refusal, so that the second part starts clean.
    klicken(w->Command3);

    const long id = zeile(schraube, 2, 1, 19, holzmann, 1, 2.38);
    w->EingangskorbAktuell();
    zelleKlicken(w->Grid2, 2, 0);
    zweite.ausführen(QStringLiteral("DELETE FROM Wareneingangskorb WHERE ID = ?"), {Wert(id)});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Diese Zeile ist nicht mehr im Wareneingangskorb."));
    klicken(w->Command6);
    // The update of the vanished line must not turn into an insert.
    EXPECT_EQ(korbzeilen(), 0);
    EXPECT_EQ(dialoge->angezeigt().size(), 2u);
}

TEST_F(Zeilen, KlicksAufKopfLeerzeileUndSummeÖffnenNichts)
{
    zeile(schraube, 2, 1, 19, holzmann, 1, 2.38);
    w->EingangskorbAktuell();
    // With a single line in the basket, 0 is the heading, 1 the blank row and 3 the sum; row 2 is
    // the line itself and is left out.
    for (int z : {0, 1, 3}) {
        // Calls the grid's handler directly, which hands it the row without any mouse coordinates.
        w->Grid2_Click(z, 0);
        EXPECT_FALSE(w->Frame4->isVisible()) << z;
        EXPECT_FALSE(w->Frame10->isVisible()) << z;
    }
}

// --- procurement costs -------------------------------------------------------------------

TEST_F(Zeilen, KostenzeileMitIhrenPrüfungenUndBeträgen)
{
    // The sole article line. It supplies the payee proposed in the cost panel and the two pieces
    // over which the costs are spread later.
    zeile(schraube, 2, 1, 19, holzmann, 0, 2.38);
    w->EingangskorbAktuell();
    // Set on purpose, to see that opening the cost panel clears the payment chosen in the line
    // panel.
    w->Combo5->setCurrentIndex(0);
    klicken(w->Command5);
    ASSERT_TRUE(w->Frame10->isVisible());
    EXPECT_EQ(w->Combo5->currentIndex(), -1);
    EXPECT_EQ(ctl::textAus(w->Combo6->currentText()), QStringLiteral("19"));
    EXPECT_EQ(ctl::textAus(w->Combo9->currentText()), QStringLiteral("Holzmann"));
    // "Ändern" for text blocks stays off until a block has been chosen.
    EXPECT_FALSE(w->Command19->isEnabled());
    EXPECT_EQ(w->Kostendatum->datum(), QDate::currentDate());
    EXPECT_TRUE(w->Baum->isEnabled());  // a new cost line leaves the window usable

    // From here the checks are met one after the other: text, amount, payment, payee. Each click
    // on OK is refused for the first thing still missing, and the next step supplies it.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Text fehlt!"));
    klicken(w->Command16);
    QTest::keyClicks(w->Text8, QStringLiteral("Fracht"));
    // Half a cent is treated like no amount, whereas 0,01 is accepted further down.
    QTest::keyClicks(w->Text9, QStringLiteral("0,005"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Betrag = 0"));
    klicken(w->Command16);
    // Queued early: the message belongs to the click on OK after the next two amounts, which
    // themselves raise none.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Zahlungsmodus angegeben!"));
    neuTippen(w->Text9, QStringLiteral("100"));
    // 100 net and 19 % give 119, and the gross amount typed back leads to 100.00 net again, so the
    // two fields agree in both directions.
    EXPECT_EQ(w->Text10->text(), QStringLiteral("119"));
    neuTippen(w->Text10, QStringLiteral("119"));
    EXPECT_EQ(w->Text9->text(), QStringLiteral("100.00"));
    klicken(w->Command16);
    w->Combo8->setCurrentIndex(1);
    w->Combo9->setCurrentIndex(-1);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Zahlungsempfänger angegeben!"));
    klicken(w->Command16);
    for (const auto& a : dialoge->angezeigt()) EXPECT_EQ(a.titel, kWächter);
    // None of the refused attempts stored anything: just the Schraube line is there.
    EXPECT_EQ(korbzeilen(), 1);
    for (int i = 0; i < w->Combo9->count(); ++i)
        if (ctl::textAus(w->Combo9->itemText(i)) == QStringLiteral("Spedition")) w->Combo9->setCurrentIndex(i);
    neuTippen(w->Text9, QStringLiteral("0,01"));
    klicken(w->Command16);
    EXPECT_FALSE(w->Frame10->isVisible());
    // Betrag is stored unrounded: 0.01 × 1.19 = 0.0119. The payee is kept in LieferantID, and
    // Zahlung 1 is the entry chosen above.
    EXPECT_EQ(letzteZeile(), QStringLiteral("1|0.01|19|%1|0|0|1|%2|0.0119|Fracht|1").arg(spedition).arg(peters));

    // Without automatic booking a line needs neither payment nor payee.
    core::zustand().AutomatischeBuchung = false;
    klicken(w->Command5);
    w->Combo9->setCurrentIndex(-1);
    QTest::keyClicks(w->Text8, QStringLiteral("Porto"));
    QTest::keyClicks(w->Text9, QStringLiteral("4"));
    klicken(w->Command16);
    // A missing payee is stored as 0 and a missing payment as -1.
    EXPECT_EQ(letzteZeile(), QStringLiteral("1|4|19|0|0|0|-1|%1|4.76|Porto|1").arg(peters));
    // Cost lines come first in the grid. Their total of 4.01 is spread over 2 pieces: 1 + 4.01 / 2
    // = 3.005 for Schraube.
    EXPECT_EQ(gitter(w->Grid2, 3), (QStringList{"1|Fracht|0.0100", "1|Porto|4.0000", "2|Schraube|3.0050", "|Summe netto|"}));

    // A cost line opens in the cost panel, the window locked; Entfernen asks nothing.
    zelleKlicken(w->Grid2, 3, 2);
    ASSERT_TRUE(w->Frame10->isVisible());
    EXPECT_EQ(w->Text8->text(), QStringLiteral("Porto"));
    EXPECT_EQ(w->Text9->text(), QStringLiteral("4.00"));
    EXPECT_EQ(w->Text10->text(), QStringLiteral("4.76"));
    // The stored payment of -1 comes back as "nothing chosen".
    EXPECT_EQ(w->Combo8->currentIndex(), -1);
    // Unlike a new cost line, an existing one locks the rest of the window while it is open.
    EXPECT_FALSE(w->Baum->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->Text9);
    klicken(w->Command2);
    EXPECT_FALSE(w->Frame10->isVisible());
    EXPECT_TRUE(w->Baum->isEnabled());
    EXPECT_EQ(korbzeilen(), 2);
}

// The cost panel for a new line stays open beside the basket: an article line clicked and left
// meanwhile is not what its "OK" writes.
struct Zwischenklick {
    const char* name;
    bool mitOK;   // the line panel closed with "OK" (unchanged), else with "Abbrechen"
};
void PrintTo(const Zwischenklick& f, std::ostream* os) { *os << f.name; }

class KostenNeben : public Zeilen, public ::testing::WithParamInterface<Zwischenklick> {};

const Zwischenklick kZwischenklicks[] = {{"Abgebrochen", false}, {"MitOK", true}};

// The new cost panel and the line panel are open one over the other. If the line panel's row
// stayed remembered after closing, the cost panel's OK would overwrite the Schraube line; the
// freight has to become a row of its own instead.
TEST_P(KostenNeben, EineNeueKostenzeileBleibtNeu)
{
    // The 5 delivered pieces are those of the basket line below, so order and basket agree from
    // the start. The line's price of 0.25 equals the offer's, which keeps the price notice away
    // when OK is pressed.
    const long b = bestellung(schraube, 10, 5);
    const long id = zeile(schraube, 5, 0.25, 19, holzmann, 1, 1.49);
    // zeile() creates a line without an order, so the link to order and offer is set afterwards.
    db().ausführen(QStringLiteral("UPDATE Wareneingangskorb SET BestellID = ?, AngebotID = (SELECT AngebotID FROM Bestellungen "
                                  "WHERE BestellID = ?) WHERE ID = ?"),
                   {Wert(b), Wert(b), Wert(id)});
    w->EingangskorbAktuell();
    klicken(w->Command5);
    ASSERT_TRUE(w->Frame10->isVisible());
    zelleKlicken(w->Grid2, 2, 0);
    ASSERT_TRUE(w->Frame4->isVisible());
    klicken(GetParam().mitOK ? w->Command6 : w->Command3);
    ASSERT_FALSE(w->Frame4->isVisible());
    ASSERT_TRUE(w->Frame10->isVisible());
    QTest::keyClicks(w->Text8, QStringLiteral("Fracht"));
    QTest::keyClicks(w->Text9, QStringLiteral("10"));
    w->Combo8->setCurrentIndex(0);
    klicken(w->Command16);
    EXPECT_FALSE(w->Frame10->isVisible());
    EXPECT_TRUE(dialoge->angezeigt().empty());
    auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, Anzahl, BestellID, [Text] FROM Wareneingangskorb ORDER BY ID"));
    QStringList zeilen;
    for (; !rs.eof(); rs.nächsterDatensatz())
        zeilen << QStringLiteral("%1|%2|%3|%4").arg(rs.feld(0).alsText(), rs.feld(1).alsText(), rs.feld(2).alsText(), rs.feld(3).alsText());
    // The Schraube line is untouched and the freight stands behind it with article 0 and no order.
    EXPECT_EQ(zeilen, (QStringList{QStringLiteral("%1|5|%2|Einkauf").arg(schraube).arg(b), QStringLiteral("0|1|0|Fracht")}));
    // OK on the unchanged line must not count its 5 pieces again.
    EXPECT_EQ(geliefert(b), 5);
}

INSTANTIATE_TEST_SUITE_P(Fälle, KostenNeben, ::testing::ValuesIn(kZwischenklicks), [](const auto& i) { return std::string(i.param.name); });

// The counterpart for the cost panel: an existing cost line is deleted elsewhere while it is open.
// OK must report that and must not store the line anew.
TEST_F(Zeilen, EineKostenzeileAndernortsEntferntWirdGemeldet)
{
    const long id = zeile(0, 1, 4, 19, spedition, 0, 4.76, false, -1, QStringLiteral("Porto"));
    w->EingangskorbAktuell();
    zelleKlicken(w->Grid2, 2, 2);
    ASSERT_TRUE(w->Frame10->isVisible());
    Verbindung zweite = Verbindung::öffnen(db().datei());
    zweite.ausführen(QStringLiteral("DELETE FROM Wareneingangskorb WHERE ID = ?"), {Wert(id)});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Diese Zeile ist nicht mehr im Wareneingangskorb."));
    klicken(w->Command16);
    EXPECT_EQ(korbzeilen(), 0);
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
}

TEST_F(Zeilen, TextbausteineGespeichertGeändertGelöscht)
{
    // A block marked as deleted, from another origin (5). Its row is the one that the next new
    // block is expected to take over.
    const long alt = static_cast<long>(einfügen(QStringLiteral("Textbausteine"), {{QStringLiteral("Textbaustein"), QStringLiteral("Anrede")},
                                                                                 {QStringLiteral("HerkunftID"), 5},
                                                                                 {QStringLiteral("gelöscht"), true},
                                                                                 {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    const QString lang = QStringLiteral("Frachtkosten der Spedition für die Anlieferung am Lagertor 1");  // 60 characters
    ASSERT_EQ(lang.size(), 60);
    klicken(w->Command5);
    QTest::keyClicks(w->Text8, QStringLiteral("Verpackung"));
    klicken(w->Command18);
    // The same TextID now holds the new text with the cost panel's origin 26 and no longer counts
    // as deleted: the row was reused, none was added.
    EXPECT_EQ(wert(QStringLiteral("SELECT Textbaustein & '|' & HerkunftID & '|' & gelöscht FROM Textbausteine WHERE TextID = ?"), {Wert(alt)}).alsText(),
              QStringLiteral("Verpackung|26|0"));
    einfügen(QStringLiteral("Textbausteine"), {{QStringLiteral("Textbaustein"), lang}, {QStringLiteral("HerkunftID"), 26},
                                               {QStringLiteral("gelöscht"), false}, {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    w->Combo4aktuell();
    ASSERT_EQ(w->Combo4->count(), 2);
    w->Combo4->setCurrentIndex(0);
    // setCurrentIndex() does not emit activated(), which Qt sends just for a choice made by the
    // user, so the signal is emitted by hand.
    emit w->Combo4->activated(0);
    // The panel takes over the first 39 characters of the 60, and trimmed() covers a cut that
    // falls on a blank.
    EXPECT_EQ(w->Text8->text(), lang.left(39).trimmed());
    EXPECT_TRUE(w->Command19->isEnabled());
    // The blanks at both ends must be gone after saving, as the query below looks for exactly
    // 'Fracht'.
    neuTippen(w->Text8, QStringLiteral("  Fracht  "));
    klicken(w->Command19);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Textbausteine WHERE Textbaustein = 'Fracht' AND HerkunftID = 26")).alsGanzzahl(), 1);
    ASSERT_EQ(ctl::textAus(w->Combo4->itemText(0)), QStringLiteral("Fracht"));

    // The list was read anew after the change, so the block is chosen again before it can be
    // deleted.
    w->Combo4->setCurrentIndex(0);
    // First the answer "no", which must leave the block as it is, then "yes" for the same
    // question.
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Textbaustein wirklich löschen?"));
    klicken(w->Command20);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Textbausteine WHERE gelöscht = True")).alsGanzzahl(), 0);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Textbaustein wirklich löschen?"));
    klicken(w->Command20);
    // Deleting just sets the mark; the row and its text stay in the table.
    EXPECT_EQ(wert(QStringLiteral("SELECT Textbaustein FROM Textbausteine WHERE gelöscht = True")).alsText(), QStringLiteral("Fracht"));
    ASSERT_EQ(dialoge->angezeigt().size(), 2u);
    EXPECT_EQ(dialoge->angezeigt()[1].titel, QStringLiteral("Sicherheitsabfrage"));
}

// The cost panel's text block "Ändern" and "Löschen" while another workstation, between the choice
// and the write, deletes the block chosen, or deletes it and gives its row to a block of the print
// options or of another receipt: the row stays as that workstation left it, the panel says so and
// lists the blocks anew.
struct Bausteinstörung {
    const char* name;
    const char* neu;     // the row taken by this block (Text|HerkunftID), nullptr: only deleted
    bool löschen;        // "Löschen", else "Ändern"
    const char* zeile;   // Textbaustein|HerkunftID|gelöscht afterwards
    QStringList liste;   // the drop-down afterwards
};
void PrintTo(const Bausteinstörung& s, std::ostream* os) { *os << s.name; }

// In the texts read back, -1 stands for true and 0 for false. A block that moved to origin 5
// leaves this panel's list, while "Verpackung" with origin 26 shows up in it as a block of its
// own.
const Bausteinstörung kBausteinstörungen[] = {
    {"ÄndernGelöscht", nullptr, false, "Fracht|26|-1", {"Porto"}},
    {"ÄndernVonDenDruckoptionenÜbernommen", "Mit freundlichen Grüßen|5", false, "Mit freundlichen Grüßen|5|0", {"Porto"}},
    {"ÄndernVonEinemWareneingangÜbernommen", "Verpackung|26", false, "Verpackung|26|0", {"Porto", "Verpackung"}},
    {"LöschenGelöscht", nullptr, true, "Fracht|26|-1", {"Porto"}},
    {"LöschenVonDenDruckoptionenÜbernommen", "Mit freundlichen Grüßen|5", true, "Mit freundlichen Grüßen|5|0", {"Porto"}},
    {"LöschenVonEinemWareneingangÜbernommen", "Verpackung|26", true, "Verpackung|26|0", {"Porto", "Verpackung"}},
};

class Bausteinpflege : public Zeilen, public ::testing::WithParamInterface<Bausteinstörung> {};

// The row's key alone does not identify a block, since a deleted row can be given to another one.
// "Ändern" and "Löschen" therefore have to notice that the row under the chosen key is no longer
// the block on display.
TEST_P(Bausteinpflege, SchreibtNurDenGewähltenBaustein)
{
    const Bausteinstörung& s = GetParam();
    auto baustein = [&](const QString& text) {
        return static_cast<long>(einfügen(QStringLiteral("Textbausteine"), {{QStringLiteral("Textbaustein"), text},
                                                                            {QStringLiteral("HerkunftID"), 26},
                                                                            {QStringLiteral("gelöscht"), false},
                                                                            {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    };
    const long fracht = baustein(QStringLiteral("Fracht"));
    baustein(QStringLiteral("Porto"));
    klicken(w->Command5);
    ASSERT_TRUE(w->Frame10->isVisible());
    ASSERT_EQ(w->Combo4->count(), 2);
    ASSERT_EQ(ctl::textAus(w->Combo4->itemText(0)), QStringLiteral("Fracht"));
    w->Combo4->setCurrentIndex(0);
    emit w->Combo4->activated(0);
    // The text that "Ändern" would write. If it turned up in the row afterwards, the other
    // workstation's block would have been overwritten.
    neuTippen(w->Text8, QStringLiteral("Fracht DHL"));

    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        db().ausführen(QStringLiteral("UPDATE Textbausteine SET gelöscht = True WHERE TextID = ?"), {Wert(fracht)});
        // For the cases without a new block the row simply stays marked as deleted.
        if (!s.neu) return;
        const QStringList neu = QString::fromUtf8(s.neu).split(QLatin1Char('|'));
        // The same TextID gets a new text and origin and becomes valid again, as happens when a
        // deleted row is reused.
        db().ausführen(QStringLiteral("UPDATE Textbausteine SET Textbaustein = ?, HerkunftID = ?, gelöscht = False WHERE TextID = ?"),
                       {Wert(neu[0]), Wert(neu[1].toInt()), Wert(fracht)});
    });
    // "Löschen" asks first and reports afterwards, so its question has to be queued before the
    // message.
    if (s.löschen) dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Textbaustein wirklich löschen?"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Textbaustein ist nicht mehr vorhanden."));
    klicken(s.löschen ? w->Command20 : w->Command19);
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(wert(QStringLiteral("SELECT Textbaustein & '|' & HerkunftID & '|' & gelöscht FROM Textbausteine WHERE TextID = ?"),
                   {Wert(fracht)})
                  .alsText(),
              QString::fromUtf8(s.zeile));
    QStringList liste;
    for (int i = 0; i < w->Combo4->count(); ++i) liste << ctl::textAus(w->Combo4->itemText(i));
    EXPECT_EQ(liste, s.liste);
    EXPECT_TRUE(w->Frame10->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Fälle, Bausteinpflege, ::testing::ValuesIn(kBausteinstörungen), testumgebung::NachName{});

// --- a line's article and supplier under the save's lock ----------------------------------------

// The Schraube panel typed (7 at 1.00 from Holzmann, cash); right before "OK" writes, another
// workstation deletes Schraube (and gives its row to "Nagel"), the staff member's other
// workstation stores a line from Spedition, or another workstation deletes Holzmann, takes his
// supplier mark or renames him to "Holz". The line is not stored; a refused supplier leaves the
// panel open on the suppliers as they stand, none chosen.
struct Zeilenstörung {
    const char* name;
    // The order matters: the test treats everything from lieferantGelöscht onwards as a refused
    // supplier, so a new kind has to be added on the matching side.
    enum { gelöscht, neuVergeben, andererLieferant, lieferantGelöscht, keinLieferant, lieferantUmbenannt } was;
    const char* meldung;
    // It is 1 just where the other workstation itself put in a line from Spedition.
    long zeilen;        // lines in the basket afterwards
    bool panelOffen;
    const char* lieferanten = "";  // the panel's supplier list afterwards, for a refused supplier
};
void PrintTo(const Zeilenstörung& s, std::ostream* os) { *os << s.name; }

const Zeilenstörung kZeilenstörungen[] = {
    {"ArtikelGeloescht", Zeilenstörung::gelöscht, "Der Artikel ist nicht mehr vorhanden.", 0, false},
    {"ArtikelNeuVergeben", Zeilenstörung::neuVergeben, "Der Artikel ist nicht mehr vorhanden.", 0, false},
    {"ZeileEinesAnderenLieferanten", Zeilenstörung::andererLieferant,
     "Der Wareneingangskorb darf nur Artikel eines Lieferanten enthalten!", 1, true},
    {"LieferantGeloescht", Zeilenstörung::lieferantGelöscht, "Der Lieferant ist nicht mehr vorhanden.", 0, true, "Spedition"},
    {"KeinLieferantMehr", Zeilenstörung::keinLieferant, "Der Lieferant ist nicht mehr vorhanden.", 0, true, "Spedition"},
    {"LieferantUmbenannt", Zeilenstörung::lieferantUmbenannt, "Der Lieferant ist nicht mehr vorhanden.", 0, true,
     "Holz|Spedition"},
};

class Zeilenspeichern : public Zeilen, public ::testing::WithParamInterface<Zeilenstörung> {};

// OK has to check article, basket and supplier at the moment of writing. The panel is complete and
// valid when the button is pressed, so each refusal comes from the change made in between.
TEST_P(Zeilenspeichern, NurFürDenGezeigtenArtikelUndEinenLieferanten)
{
    const Zeilenstörung& s = GetParam();
    ASSERT_NO_FATAL_FAILURE(zeileVorbereiten(QStringLiteral("7"), QStringLiteral("1")));
    // Holzmann was not clicked: Schraube's offer preselects him. The supplier cases depend on
    // this.
    ASSERT_EQ(ctl::textAus(w->List1->currentItem()->text()), QStringLiteral("Holzmann"));
    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        // The supplier cases return from the switch. Just the two article cases leave it and reach
        // the update below.
        switch (s.was) {
        case Zeilenstörung::andererLieferant: zeile(dübel, 1, 1, 19, spedition, 1, 1.19); return;
        case Zeilenstörung::lieferantGelöscht:
            db().ausführen(QStringLiteral("DELETE FROM Adressen WHERE AdressenID = ?"), {Wert(holzmann)});
            return;
        case Zeilenstörung::keinLieferant:
            db().ausführen(QStringLiteral("UPDATE Adressen SET Lieferant = False WHERE AdressenID = ?"), {Wert(holzmann)});
            return;
        case Zeilenstörung::lieferantUmbenannt:
            db().ausführen(QStringLiteral("UPDATE Adressen SET Suchname = 'Holz' WHERE AdressenID = ?"), {Wert(holzmann)});
            return;
        default: break;
        }
        db().ausführen(QStringLiteral("UPDATE Artikel SET gelöscht = True WHERE ArtikelID = ?"), {Wert(schraube)});
        // The row is valid again under the same ArtikelID but is a different article. Looking for
        // an undeleted row with that key would not be enough to refuse the line.
        if (s.was == Zeilenstörung::neuVergeben)
            db().ausführen(QStringLiteral("UPDATE Artikel SET Artikel = 'Nagel', gelöscht = False WHERE ArtikelID = ?"), {Wert(schraube)});
    });
    dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(s.meldung));
    klicken(w->Command6);
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(korbzeilen(), s.zeilen);
    // Needed beside the count of lines, because in one case the basket holds a line that is not
    // from this panel.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Wareneingangskorb WHERE ArtikelID = ?"), {Wert(schraube)}).alsGanzzahl(), 0);
    EXPECT_EQ(w->Frame4->isVisible(), s.panelOffen);
    if (s.was >= Zeilenstörung::lieferantGelöscht) {
        QStringList liste;
        for (int i = 0; i < w->List1->count(); ++i) liste << ctl::textAus(w->List1->item(i)->text());
        EXPECT_EQ(liste.join(QLatin1Char('|')), QString::fromUtf8(s.lieferanten));
        // The list may have no current item, in which case the expression is false without
        // touching a null pointer.
        EXPECT_EQ(w->List1->currentItem() && w->List1->currentItem()->isSelected(), false);
    } else if (s.was != Zeilenstörung::andererLieferant) {
        // The tree shows the articles as they stand.
        EXPECT_TRUE(w->Baum->findItems(QStringLiteral("Schraube"), Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
        // The line panel closed with the refusal, so the tree must be usable again.
        EXPECT_TRUE(w->Baum->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Fälle, Zeilenspeichern, ::testing::ValuesIn(kZeilenstörungen), testumgebung::NachName{});

// A line from Holzmann's open order of 6 Schraube: the panel's supplier is the order's and cannot be
// chosen. Right before "OK" writes, another workstation renames Holzmann to "Holz": the line is not
// stored, and the panel shows the order's supplier as he stands now, so that the next "OK" takes
// the order in.
TEST_F(Zeilen, EineBestellzeileZeigtNachDerAblehnungIhrenLieferantenWieErJetztHeisst)
{
    const long b = bestellung(schraube, 6, 0, Wert(0));
    w->Grid1Aktuell();
    zelleKlicken(w->Grid1, 2, 0);
    ASSERT_TRUE(w->Frame4->isVisible());
    ASSERT_FALSE(w->List1->isEnabled());
    w->Combo5->setCurrentIndex(1);
    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    {
        // The inner block ends the interference before the second OK, which has to run
        // undisturbed.
        testumgebung::Dazwischen dazwischen(platz2, [&] {
            db().ausführen(QStringLiteral("UPDATE Adressen SET Suchname = 'Holz' WHERE AdressenID = ?"), {Wert(holzmann)});
        });
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Lieferant ist nicht mehr vorhanden."));
        klicken(w->Command6);
        EXPECT_TRUE(dazwischen.ausgelöst());
        ASSERT_TRUE(dialoge.prüfen());
    }
    EXPECT_EQ(korbzeilen(), 0);
    EXPECT_EQ(geliefert(b), 0);
    ASSERT_TRUE(w->Frame4->isVisible());
    EXPECT_FALSE(w->List1->isEnabled());
    // The supplier cannot be chosen by hand here, so the panel must select him itself; otherwise
    // the line could not be stored any more.
    ASSERT_TRUE(w->List1->currentItem() && w->List1->currentItem()->isSelected());
    EXPECT_EQ(ctl::textAus(w->List1->currentItem()->text()), QStringLiteral("Holz"));

    klicken(w->Command6);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(w->Frame4->isVisible());
    EXPECT_EQ(korbzeilen(), 1);
    EXPECT_EQ(geliefert(b), 6);
    // The key stayed the same through the renaming, so the stored line still points to the same
    // address.
    EXPECT_EQ(wert(QStringLiteral("SELECT LieferantID FROM Wareneingangskorb")).alsGanzzahl(), holzmann);
}

// A freight of 5 on invoice to Spedition typed in the cost panel; right before "OK" writes, another
// workstation deletes Spedition, takes his supplier mark or renames him to "Spedi". Nothing is
// stored; the panel stays open on the payees as they stand, none chosen.
struct Empfängerstörung {
    const char* name;
    // Run by the other workstation, with Spedition's ID for the one placeholder.
    const char* sql;
    const char* empfänger;  // the payee list afterwards
};
void PrintTo(const Empfängerstörung& s, std::ostream* os) { *os << s.name; }

const Empfängerstörung kEmpfängerstörungen[] = {
    {"Geloescht", "DELETE FROM Adressen WHERE AdressenID = ?", "Holzmann"},
    {"KeinLieferantMehr", "UPDATE Adressen SET Lieferant = False WHERE AdressenID = ?", "Holzmann"},
    {"Umbenannt", "UPDATE Adressen SET Suchname = 'Spedi' WHERE AdressenID = ?", "Holzmann|Spedi"},
};

class Kostenempfänger : public Zeilen, public ::testing::WithParamInterface<Empfängerstörung> {};

// The same rule as for the supplier of an article line, here for the payee of a cost line: OK
// stores it just if the payee still exists as a supplier under the name shown.
TEST_P(Kostenempfänger, NurDerGezeigteLieferant)
{
    const Empfängerstörung& s = GetParam();
    klicken(w->Command5);
    QTest::keyClicks(w->Text8, QStringLiteral("Fracht"));
    QTest::keyClicks(w->Text9, QStringLiteral("5"));
    w->Combo8->setCurrentIndex(1);
    for (int i = 0; i < w->Combo9->count(); ++i)
        if (ctl::textAus(w->Combo9->itemText(i)) == QStringLiteral("Spedition")) w->Combo9->setCurrentIndex(i);
    // Checks by ID that the loop found Spedition, as a missing name would leave the selection as
    // it was.
    ASSERT_EQ(ctl::idAus(w->Combo9->currentText()), spedition);
    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] { db().ausführen(QString::fromUtf8(s.sql), {Wert(spedition)}); });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Zahlungsempfänger ist nicht mehr vorhanden."));
    klicken(w->Command16);
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(korbzeilen(), 0);
    EXPECT_TRUE(w->Frame10->isVisible());
    QStringList liste;
    for (int i = 0; i < w->Combo9->count(); ++i) liste << ctl::textAus(w->Combo9->itemText(i));
    EXPECT_EQ(liste.join(QLatin1Char('|')), QString::fromUtf8(s.empfänger));
    EXPECT_EQ(w->Combo9->currentIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(Fälle, Kostenempfänger, ::testing::ValuesIn(kEmpfängerstörungen), testumgebung::NachName{});

// "Buchen" while the panel of a new cost line is open: locked, also after the line panel was opened
// and left over it and after the window came back to the front; the freight typed there is stored
// with "OK" into the basket it was typed for, and "Buchen" takes clicks again.
TEST_F(Zeilen, BuchenBeiOffenerNeuerKostenzeile)
{
    zeile(schraube, 2, 1, 19, holzmann, 1, 2.38);
    w->EingangskorbAktuell();
    ASSERT_TRUE(w->Command1->isEnabled());
    klicken(w->Command5);
    ASSERT_TRUE(w->Frame10->isVisible());
    QTest::keyClicks(w->Text8, QStringLiteral("Fracht"));
    QTest::keyClicks(w->Text9, QStringLiteral("10"));
    w->Combo8->setCurrentIndex(0);
    EXPECT_FALSE(w->Command1->isEnabled());
    // No answer is queued for this click or the two that follow, since the locked button must not
    // start a booking or show a question.
    klicken(w->Command1);
    ASSERT_NO_FATAL_FAILURE(artikelÖffnen(QStringLiteral("Dübel")));
    klicken(w->Command3);
    EXPECT_FALSE(w->Command1->isEnabled());
    klicken(w->Command1);
    wiederAktivieren();
    ASSERT_TRUE(w->Frame10->isVisible());
    EXPECT_FALSE(w->Command1->isEnabled());
    klicken(w->Command1);
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(korbzeilen(), 1);
    // A booking creates the ledger file of its year, so its absence shows that none of the clicks
    // got through.
    EXPECT_FALSE(QFileInfo::exists(schema::fibuDatei(QString::number(QDate::currentDate().year()))));
    klicken(w->Command16);
    // 10 of freight over 2 pieces adds 5 to the price of 1, so Schraube now costs 6.
    EXPECT_EQ(gitter(w->Grid2, 3), (QStringList{"1|Fracht|10.0000", "2|Schraube|6.0000", "|Summe netto|"}));
    EXPECT_TRUE(w->Command1->isEnabled());
}

// Without automatic booking a cost line on invoice still needs its payee: its money is credited to
// the payee's account.
TEST_F(Zeilen, EineKostenzeileAufRechnungBrauchtEinenEmpfänger)
{
    core::zustand().AutomatischeBuchung = false;
    klicken(w->Command5);
    ASSERT_EQ(w->Combo9->currentIndex(), -1);
    // The payees: the suppliers, not the placeholder address " Kein Adressat".
    QStringList empfänger;
    for (int i = 0; i < w->Combo9->count(); ++i) empfänger << ctl::textAus(w->Combo9->itemText(i));
    EXPECT_EQ(empfänger, (QStringList{"Holzmann", "Spedition"}));
    QTest::keyClicks(w->Text8, QStringLiteral("Fracht"));
    QTest::keyClicks(w->Text9, QStringLiteral("5"));
    // On invoice, unlike the cost line without any payment, which is stored without a payee when
    // automatic booking is off.
    w->Combo8->setCurrentIndex(1);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Zahlungsempfänger angegeben!"));
    klicken(w->Command16);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(korbzeilen(), 0);
    EXPECT_TRUE(w->Frame10->isVisible());
    // The focus moves to the field that is missing.
    EXPECT_EQ(QApplication::focusWidget(), w->Combo9);
}

// --- the staff member a panel was opened for ------------------------------------------------------

// Peters has a line of 2 Schraube from Holzmann and the cost line "Porto" in his basket, Quast a
// line of 1 Dübel. A panel of Peters' is open (a new line of 3 Dübel, his Schraube line, a new
// freight of 5, his Porto line) when Quast logs in at this workstation and comes back to the window.
// The panel's "OK" or "Entfernen" then writes nothing, neither into Quast's basket nor into Peters'
// line in Quast's name: it says so and closes on Quast's basket.
struct Mitarbeiterwechsel {
    const char* name;
    // The cost kinds stand last because the test tells them apart with >= kostenNeu.
    enum { zeileNeu, zeileÄndern, zeileEntfernen, kostenNeu, kostenÄndern, kostenEntfernen } was;
};
void PrintTo(const Mitarbeiterwechsel& m, std::ostream* os) { *os << m.name; }

const Mitarbeiterwechsel kMitarbeiterwechsel[] = {
    {"NeueZeile", Mitarbeiterwechsel::zeileNeu},           {"ZeileGeaendert", Mitarbeiterwechsel::zeileÄndern},
    {"ZeileEntfernt", Mitarbeiterwechsel::zeileEntfernen}, {"NeueKostenzeile", Mitarbeiterwechsel::kostenNeu},
    {"KostenzeileGeaendert", Mitarbeiterwechsel::kostenÄndern}, {"KostenzeileEntfernt", Mitarbeiterwechsel::kostenEntfernen},
};

class Anmeldewechsel : public Zeilen, public ::testing::WithParamInterface<Mitarbeiterwechsel> {
protected:
    // Finds a basket line by its text and opens it. The search starts at row 2, below the heading
    // and the blank row. A missing line is a non-fatal failure here; the test's check for the open
    // panel then stops it.
    void zeileÖffnen(const QString& artikel)
    {
        for (int r = 2; r < w->Grid2->zeilen(); ++r)
            if (w->Grid2->text(r, 1).trimmed() == artikel) {
                zelleKlicken(w->Grid2, r, 0);
                return;
            }
        ADD_FAILURE() << "keine Zeile " << artikel.toStdString();
    }
    // The whole basket table as one string, with IDs and owners and for all staff members.
    // Comparing it before and after shows an added, changed or removed line of either person.
    QString korb()
    {
        QStringList z;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ID & '|' & ArtikelID & '|' & Anzahl & '|' & Preis & '|' & "
                                                     "[Text] & '|' & AdressenID FROM Wareneingangskorb ORDER BY ID"));
        for (; !rs.eof(); rs.nächsterDatensatz()) z << rs.feld(0).alsText();
        return z.join(QLatin1Char(';'));
    }
};

// A panel belongs to the person it was opened for. After a change of login its buttons must refuse
// to write, whichever of the six actions is tried.
TEST_P(Anmeldewechsel, DasPanelSchreibtNichtsFürDenAnderen)
{
    using M = Mitarbeiterwechsel;
    const M& m = GetParam();
    zeile(schraube, 2, 1, 19, holzmann, 0, 2.38);
    zeile(0, 1, 4, 19, spedition, 0, 4.76, false, -1, QStringLiteral("Porto"));
    zeile(dübel, 1, 3, 19, holzmann, 0, 3.57, false, quast);
    w->EingangskorbAktuell();
    const bool kosten = m.was >= M::kostenNeu;
    switch (m.was) {
    case M::zeileNeu:
        ASSERT_NO_FATAL_FAILURE(artikelÖffnen(QStringLiteral("Dübel")));
        break;
    case M::zeileÄndern:
    case M::zeileEntfernen: zeileÖffnen(QStringLiteral("Schraube")); break;
    case M::kostenNeu:
        klicken(w->Command5);
        QTest::keyClicks(w->Text8, QStringLiteral("Fracht"));
        QTest::keyClicks(w->Text9, QStringLiteral("5"));
        w->Combo8->setCurrentIndex(0);
        break;
    case M::kostenÄndern:
    case M::kostenEntfernen: zeileÖffnen(QStringLiteral("Porto")); break;
    }
    ASSERT_TRUE((kosten ? w->Frame10 : w->Frame4)->isVisible());
    // The change must be a real one, so that an OK that went through would show in the comparison.
    if (m.was == M::kostenÄndern) neuTippen(w->Text9, QStringLiteral("6"));
    // Taken before the login changes. What was typed into the panels is not stored yet and is not
    // part of it.
    const QString vorher = korb();

    // This changes just the program's state. The window takes the new person over when it is
    // activated, which the check of PersonalID confirms.
    core::zustand().AktuellerBenutzer = static_cast<std::int32_t>(quast);
    wiederAktivieren();
    ASSERT_EQ(w->PersonalID, quast);
    ASSERT_TRUE((kosten ? w->Frame10 : w->Frame4)->isVisible());
    // The cost panel keeps its entries through the activation, and removing a line needs none, so
    // just these two cases are typed again. A complete line keeps the ordinary checks from
    // refusing first.
    if (m.was == M::zeileNeu || m.was == M::zeileÄndern) {
        // The activation emptied the line's boxes: typed again in full.
        QTest::keyClicks(w->Text1, QStringLiteral("3"));
        neuTippen(w->Text2, QStringLiteral("1"));
        lieferantWählen(QStringLiteral("Holzmann"));
        w->Combo5->setCurrentIndex(0);
    }
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Inzwischen ist ein anderer Mitarbeiter angemeldet. Es wurde nichts geändert."));
    QPushButton* knopf = m.was == M::zeileEntfernen ? w->Command7
                       : m.was == M::kostenEntfernen ? w->Command2
                       : kosten                      ? w->Command16
                                                     : w->Command6;
    klicken(knopf);
    ASSERT_TRUE(dialoge.prüfen());
    // Exactly one message: the change of staff member is reported, and no other check speaks up
    // before or after it.
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    EXPECT_EQ(korb(), vorher);
    EXPECT_FALSE(w->Frame4->isVisible());
    EXPECT_FALSE(w->Frame10->isVisible());
    // The grid has moved on to Quast's basket, with his one line and the sum.
    EXPECT_EQ(gitter(w->Grid2, 2), (QStringList{"1|Dübel", "|Summe netto"}));
}

INSTANTIATE_TEST_SUITE_P(Fälle, Anmeldewechsel, ::testing::ValuesIn(kMitarbeiterwechsel), testumgebung::NachName{});

} // namespace
