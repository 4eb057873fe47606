// Supplier offers of the shown article: the supplier list with its address
// blocks, the tier grid per unit, the offer panel's derived figures, its
// checks, the lock of a chosen tier and the reuse of deleted tiers.
#include "umgebung.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"

#include "core/sperren.h"
#include "core/zustand.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace einkauftest {

namespace ctl = platform::controls;

// Base for the offer tests: an article group and the supplier Huber exist before any window is
// opened. A test adds its articles and offers first, then calls öffnen() and artikelZeigen(), and
// works on the window f by keys and clicks. What the panel does is checked twice, in the controls
// and in the table AngeboteEinkauf. Grid rows 0 and 1 are there without any offer, so the first
// tier is row 2.
class Angebote : public MitMaterialdaten {
protected:
    long g = 0;
    long huber = 0;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MitMaterialdaten::SetUp());
        g = gruppe(QStringLiteral("Kabel"));
        huber = lieferant(QStringLiteral("Huber"));
    }
    // Reads one figure by way of a double and cuts it to a whole number. A yes/no column that is
    // set comes back as -1 and not as 1.
    long zahl(const QString& sql, const QList<Wert>& p = {}) { return static_cast<long>(wert(sql, p).alsDouble()); }
    // Collects the texts of columns 0 to 5 of one row. The row is counted from the top of the
    // grid, headings included.
    QStringList gitterzeile(int zeile)
    {
        QStringList z;
        for (int s = 0; s < 6; ++s) z << f->Grid1->text(zeile, s);
        return z;
    }
    // Clicks the first column of a row as a user would, so the window's own click handling runs,
    // including taking or refusing the lock. The row counts the two upper rows too: 2 is the
    // lowest tier.
    void gitterKlick(int zeile)
    {
        const QRect ort = f->Grid1->visualRect(f->Grid1->model()->index(zeile, 0));
        QTest::mouseClick(f->Grid1->viewport(), Qt::LeftButton, Qt::NoModifier, ort.center());
        warten();
    }
    // Expects the panel to open, so it does not suit a test in which the menu choice is refused. A
    // failed ASSERT only leaves this helper, hence the wrapping at each call.
    void neuesAngebot()
    {
        ASSERT_NO_FATAL_FAILURE(menüwahl({f->Angebot}, f->AngebotNeu));
        ASSERT_TRUE(f->Frame6->isVisible());
    }
};

// --- the grid per unit ------------------------------------------------------------------

struct Gitterfall {
    // Decides how the quantity and the prices are converted: as they are for 1, by the length for
    // 3, by length times breadth for 4.
    int einheit;
    // Left at 0 where the unit does not use them; a coil needs only its length.
    double länge, breite;
    // Counted in pieces or coils, not in the unit shown: 2 coils of 100 m appear as "200,00".
    int ab;
    // The price belongs to one piece, metre or square metre. The price per packing unit is derived
    // from it, as in 2.5 x 10 = 25.
    double preis, ve;
    QStringList zeile;  // columns 0, 1 and 3
    const char* kopf;   // heading of column 1
};
// GoogleTest calls this to describe the parameter when a case fails, instead of dumping its bytes.
void PrintTo(const Gitterfall& f, std::ostream* os) { *os << f.kopf; }

// Joins the offer fixture with a parameter, so each case gets its own SetUp and its own database
// rows.
class GitterJeEinheit : public Angebote, public ::testing::WithParamInterface<Gitterfall> {};

TEST_P(GitterJeEinheit, ZeigtMengeUndPreiseInDerEinheit)
{
    const Gitterfall& fall = GetParam();
    const long a = artikel(g, QStringLiteral("Ware"), fall.einheit,
                           {{QStringLiteral("Länge"), fall.länge}, {QStringLiteral("Breite"), fall.breite}});
    angebot(a, huber, fall.ab, fall.preis, {{QStringLiteral("VE"), fall.ve}, {QStringLiteral("Bestellnummer"), QStringLiteral("K-7")},
                                            {QStringLiteral("aktualisiert"), QDate(2026, 3, 4)},
                                            {QStringLiteral("Quelle"), QStringLiteral("Katalog")}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    // One offer gives one row below the two upper ones.
    ASSERT_EQ(f->Grid1->zeilen(), 3);
    const QStringList z = gitterzeile(2);
    // Column 2 is left out of the comparison; the date and the source are checked on their own
    // because they are the same in all cases.
    EXPECT_EQ((QStringList{z[0], z[1], z[3]}), fall.zeile);
    EXPECT_EQ(z[4], QStringLiteral("04.03.2026"));
    EXPECT_EQ(z[5], QStringLiteral("Katalog"));
    EXPECT_EQ(f->Grid1->text(0, 1), QString::fromUtf8(fall.kopf));
    EXPECT_EQ(f->Label8[12]->text(), QStringLiteral("K-7"));
    // The article has a price, so the order quantity can be entered. Without an offer this field
    // stays disabled.
    EXPECT_TRUE(f->Text4->isEnabled());
}

// The test name is built from the unit alone, and GoogleTest needs distinct names, so a second
// case for the same unit would need a different naming.
INSTANTIATE_TEST_SUITE_P(
    Einheiten, GitterJeEinheit,
    ::testing::Values(
        // 3 pieces at 2.5 a piece, 10 to a packing unit.
        Gitterfall{1, 0, 0, 3, 2.5, 10, {QStringLiteral("3,00"), QStringLiteral("25,0000"), QStringLiteral("2,5000")}, "Preis/VE"},
        // A 100 m coil: from 2 coils = 200 m; 0.6 a metre, 60 a coil.
        Gitterfall{3, 100, 0, 2, 0.6, 1, {QStringLiteral("200,00"), QStringLiteral("60,0000"), QStringLiteral("0,6000")}, "Preis/m"},
        // 2 m x 0.5 m = 1 m² a piece, 4 pieces to a packing unit at 3 a m².
        Gitterfall{4, 2, 0.5, 5, 3, 4, {QStringLiteral("5,00"), QStringLiteral("12,0000"), QStringLiteral("3,0000")}, "Preis/m²"}),
    [](const auto& i) { return "Einheit" + std::to_string(i.param.einheit); });

TEST_F(Angebote, LieferantenlisteMitAnschriftUndKontaktZeilenweise)
{
    const long a = artikel(g, QStringLiteral("Ware"));
    const long zeta = lieferant(QStringLiteral("Zeta"));
    db().ausführen(QStringLiteral("UPDATE Adressen SET Vorname = 'Eva', Name = 'Huber', Straße = 'Hauptstr.', Hausnr = '5', "
                                  "PLZ = '80331', Ort = 'München', [Telefon 1] = '089 1', Telefax = '089 2', "
                                  "Compuserve = 'eva@huber.de' WHERE AdressenID = ?"),
                   {Wert(huber)});
    db().ausführen(QStringLiteral("UPDATE Adressen SET Firma = 'Zeta GmbH' WHERE AdressenID = ?"), {Wert(zeta)});
    // Inserted out of order on purpose: Zeta before Huber, and from 10 before from 1. The sorted
    // list and grid below therefore cannot come from the order of insertion.
    angebot(a, zeta, 1, 2);
    angebot(a, huber, 10, 1.5, {{QStringLiteral("Bestellnummer"), QStringLiteral("H-10")}});
    angebot(a, huber, 1, 2, {{QStringLiteral("Bestellnummer"), QStringLiteral("H-1")}, {QStringLiteral("VE"), 5}});
    // A deleted tier between the two live ones; if it were shown, the grid would have 5 rows
    // instead of 4.
    angebot(a, huber, 5, 1.8, {{QStringLiteral("gelöscht"), true}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    EXPECT_EQ(texte(f->List1), (QStringList{QStringLiteral("Huber"), QStringLiteral("Zeta")}));
    // The first supplier is selected without a click, so the address blocks and the grid below are
    // already his.
    EXPECT_EQ(f->List1->currentRow(), 0);
    // No company: the block starts with an empty line; a missing part leaves its line break.
    EXPECT_EQ(f->Label6->text(), QStringLiteral("\nEva Huber\nHauptstr. 5\n80331 München\n"));
    // The two empty lines between telephone and fax belong to numbers this address does not have.
    // Each missing one keeps its line break, so the parts stay at their height.
    EXPECT_EQ(f->Label7->text(), QStringLiteral("Tel. 089 1\n\n\nFax 089 2\nE-Mail eva@huber.de"));
    // Order number and packing unit come from the lowest tier, from 1, although the tier from 10
    // was stored before it.
    EXPECT_EQ(f->Label8[12]->text(), QStringLiteral("H-1"));
    EXPECT_EQ(f->Label8[13]->text(), QStringLiteral("5"));
    ASSERT_EQ(f->Grid1->zeilen(), 4);  // the live tiers, by ab
    EXPECT_EQ(f->Grid1->text(2, 0), QStringLiteral("1,00"));
    EXPECT_EQ(f->Grid1->text(3, 0), QStringLiteral("10,00"));

    const QRect ort = f->List1->visualItemRect(f->List1->item(1));
    QTest::mouseClick(f->List1->viewport(), Qt::LeftButton, Qt::NoModifier, ort.center());
    warten();
    // Zeta has only a company, so the other lines of the block remain empty. The blocks must be
    // rebuilt and not keep anything of Huber's.
    EXPECT_EQ(f->Label6->text(), QStringLiteral("Zeta GmbH\n\n\n\n"));
    // Zeta has one tier: two upper rows and one offer.
    EXPECT_EQ(f->Grid1->zeilen(), 3);
}

// --- the offer panel --------------------------------------------------------------------

TEST_F(Angebote, KabelInMeterRechnetBeiJederTasteUndSpeichertDieGanzenStücke)
{
    const long a = artikel(g, QStringLiteral("Kabel 3x1,5"), 3, {{QStringLiteral("Länge"), 100}});
    // Set before the window opens, because the label "€ / m" is put together from it.
    core::zustand().Währungszeichen = QStringLiteral("€");
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    ASSERT_NO_FATAL_FAILURE(neuesAngebot());
    EXPECT_EQ(f->Frame6->title(), QStringLiteral("Neues Preisangebot"));
    EXPECT_EQ(f->Label11[2]->text(), QStringLiteral("€ / m"));
    EXPECT_EQ(f->Label11[0]->text(), QStringLiteral("Stück"));
    EXPECT_EQ(f->Label11[5]->text(), QStringLiteral("m"));
    EXPECT_EQ(f->DTPicker1->datum(), QDate::currentDate());
    // A new offer can be saved repeatedly by Command5 but not deleted by Command6. For a stored
    // tier it is the other way round.
    EXPECT_TRUE(f->Command5->isEnabled());
    EXPECT_FALSE(f->Command6->isEnabled());
    // The article menu is locked while the panel is open and must come back when it closes, which
    // is checked after the save.
    EXPECT_FALSE(f->Artikel->menuAction()->isEnabled());
    // The suppliers to choose from: the placeholder address is none.
    for (int i = 0; i < f->Combo4->count(); ++i) EXPECT_NE(ctl::idAus(f->Combo4->itemText(i)), 1) << i;
    // Without this, an empty list would pass the loop above without a single comparison.
    EXPECT_GT(f->Combo4->count(), 0);
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo4, huber));

    // One coil of 100 m per packing unit at 0.5 a metre: the panel shows 100 m and 0.5 x 100 = 50
    // for the coil.
    tippen(f->Text3[0], QStringLiteral("1"));
    tippen(f->Text3[2], QStringLiteral("0,5"));
    EXPECT_EQ(f->Text3[6]->text(), QStringLiteral("100"));
    EXPECT_EQ(f->Text3[5]->text(), QStringLiteral("50,0000"));
    // The same calculation backwards: typing 60 for the coil gives 60 / 100 = 0.6 a metre. Either
    // price can lead, the other follows.
    tippen(f->Text3[5], QStringLiteral("60"));
    EXPECT_EQ(f->Text3[2]->text(), QStringLiteral("0,6000"));
    // 250 m are 250 / 100 = 2.5 coils. The field being typed in must keep its own text, otherwise
    // the recalculation would disturb the user's next key.
    tippen(f->Text3[8], QStringLiteral("250"));
    EXPECT_EQ(f->Text3[1]->text(), QStringLiteral("2,5"));
    EXPECT_EQ(f->Text3[8]->text(), QStringLiteral("250"));

    ASSERT_NO_FATAL_FAILURE(klick(f->Command7));
    EXPECT_FALSE(f->Frame6->isVisible());
    EXPECT_TRUE(f->Artikel->menuAction()->isEnabled());
    auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM AngeboteEinkauf WHERE ArtikelID = ?"), {Wert(a)});
    ASSERT_FALSE(rs.eof());
    // The 2.5 coils shown are stored as 2, since only whole pieces are kept.
    EXPECT_EQ(rs.feld(QStringLiteral("ab")).alsDouble(), 2);
    EXPECT_EQ(rs.feld(QStringLiteral("Preis")).alsDouble(), 0.6);
    EXPECT_EQ(rs.feld(QStringLiteral("VE")).alsDouble(), 1);
    // Text fields left empty are stored as a single space, not as an empty text or null. Code that
    // reads these columns has to expect that.
    EXPECT_EQ(rs.feld(QStringLiteral("Bestellnummer")).alsText(), QStringLiteral(" "));
    EXPECT_EQ(rs.feld(QStringLiteral("Quelle")).alsText(), QStringLiteral(" "));
    EXPECT_EQ(rs.feld(QStringLiteral("LieferantenArtikelbezeichnung")).alsText(), QStringLiteral(" "));
    EXPECT_EQ(rs.feld(QStringLiteral("aktualisiert")).alsDatum(), QDate::currentDate());
    EXPECT_EQ(rs.feld(QStringLiteral("LieferantID")).alsDouble(), huber);
    EXPECT_EQ(texte(f->List1), QStringList{QStringLiteral("Huber")});
    // The grid shows the stored figures and not the typed ones: 2 x 100 m = 200, although 250 was
    // entered.
    EXPECT_EQ(gitterzeile(2).mid(0, 2), (QStringList{QStringLiteral("200,00"), QStringLiteral("60,0000")}));
}

TEST_F(Angebote, NachDemErstenPreisNimmtDieBestellmengeEineZahl)
{
    const long a = artikel(g, QStringLiteral("Gaffa"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    // The starting state matters here: the field is disabled first, so its release can only come
    // from the offer saved below.
    EXPECT_FALSE(f->Text4->isEnabled());  // no price yet

    ASSERT_NO_FATAL_FAILURE(neuesAngebot());
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo4, huber));
    tippen(f->Text3[2], QStringLiteral("2,5"));
    tippen(f->Text3[1], QStringLiteral("1"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command7));
    // A panel still open would mean that the save was refused, and the rest of the test would say
    // nothing.
    ASSERT_FALSE(f->Frame6->isVisible());
    EXPECT_EQ(texte(f->List1), QStringList{QStringLiteral("Huber")});

    // Right away, without showing the article again: 5 pieces at 2.50 are 12.50.
    ASSERT_TRUE(f->Text4->isEnabled());
    // A click and not setFocus(), so the field is entered just as it would be by a user.
    QTest::mouseClick(f->Text4, Qt::LeftButton);
    warten();
    QTest::keyClicks(f->Text4, QStringLiteral("5"));
    warten();
    // The key must arrive once and unaltered; the quantity is also repeated in Label15.
    EXPECT_EQ(f->Text4->text(), QStringLiteral("5"));
    EXPECT_EQ(f->Label15->text(), QStringLiteral("5"));
    EXPECT_EQ(f->Label5[34]->text(), QStringLiteral("Stück"));
    // Only Huber offers the article, so there is one row below the two upper ones, with 5 x 2.5 =
    // 12.50.
    ASSERT_EQ(f->Grid3->zeilen(), 3);
    EXPECT_EQ(f->Grid3->text(2, 0), QStringLiteral("Huber"));
    EXPECT_EQ(f->Grid3->text(2, 1), QStringLiteral("12,50"));
}

TEST_F(Angebote, DasPanelBleibtBeimArtikelFuerDenEsGeöffnetWurde)
{
    const long gaffa = artikel(g, QStringLiteral("Gaffa"));
    const long band = artikel(g, QStringLiteral("Band"));
    const long stufe = angebot(gaffa, huber, 1, 3);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, gaffa));

    // A new tier for Gaffa; Band is chosen while the panel is open.
    ASSERT_NO_FATAL_FAILURE(neuesAngebot());
    // The shown article changes to Band while the panel still belongs to Gaffa. From here on ArtID
    // no longer tells whose offer is being edited.
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo7, band));
    ASSERT_EQ(f->ArtID->text(), QString::number(band));
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo4, huber));
    tippen(f->Text3[2], QStringLiteral("2"));
    tippen(f->Text3[1], QStringLiteral("10"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command7));
    // The count for Gaffa and the zero for Band belong together: a save that took its article from
    // the window would swap them.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM AngeboteEinkauf WHERE ArtikelID = ? AND ab = 10 AND Preis = 2"), {Wert(gaffa)}), 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM AngeboteEinkauf WHERE ArtikelID = ?"), {Wert(band)}), 0);
    EXPECT_FALSE(f->Text4->isEnabled());  // Band, shown now, has no price

    // Gaffa's tier opened from the grid and deleted after Band was chosen: Gaffa's tier goes.
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo7, gaffa));
    // Gaffa now has tiers from 1 and from 10, so row 2 is the one from 1, the id kept in stufe.
    gitterKlick(2);
    ASSERT_TRUE(f->Frame6->isVisible());
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo7, band));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command6));
    // Deleting only sets a flag, and a set flag is read as -1. The row and its id remain.
    EXPECT_EQ(zahl(QStringLiteral("SELECT gelöscht FROM AngeboteEinkauf WHERE AngebotID = ?"), {Wert(stufe)}), -1);
}

// One input that the save refuses, with the message and the state the panel must be left in.
struct Prüffall {
    // When false, no supplier is chosen at all.
    bool lieferant;
    // The text as entered, with a decimal comma; an empty one counts as a price of 0.
    const char* preis;
    const char* menge;
    const char* text;
    // Object name of the control that must have the focus after the message, so the user can
    // correct the entry at once.
    const char* fokus;
    // A quantity below 1 is replaced by "1", while one that is too large or already taken stays as
    // it was entered.
    const char* mengeDanach;
};
// Builds the test name from the inputs. The prefix for the missing supplier and the raw texts keep
// the cases apart, for example "0" from "0,5".
std::string prüffallname(const Prüffall& f)
{
    return testumgebung::fallname(std::string(f.lieferant ? "" : "ohne Lieferant ") + "Preis " + f.preis + " Menge " +
                                  f.menge);
}
void PrintTo(const Prüffall& f, std::ostream* os) { *os << prüffallname(f); }

class AngebotAblehnung : public Angebote, public ::testing::WithParamInterface<Prüffall> {};

TEST_P(AngebotAblehnung, MeldetUndSchreibtNichts)
{
    const Prüffall& p = GetParam();
    const long a = artikel(g, QStringLiteral("Ware"));
    // This tier from 2 is what the duplicate cases collide with, and it is the single row that
    // must still be there at the end.
    angebot(a, huber, 2, 1);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    ASSERT_NO_FATAL_FAILURE(neuesAngebot());
    if (p.lieferant) {
        ASSERT_NO_FATAL_FAILURE(wählen(f->Combo4, huber));
    }
    tippen(f->Text3[2], QString::fromUtf8(p.preis));
    // The quantity is set in one go and not typed, so the check at the save receives exactly the
    // text of the case.
    f->Text3[1]->setText(QString::fromUtf8(p.menge));
    // Queued before the click because the message appears during the save. Giving the text ties
    // the answer to the expected message.
    dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(p.text));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command7));
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::ausruf);
    EXPECT_TRUE(f->Frame6->isVisible());
    // The focus is compared after the message has been answered, when the panel is active again.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromUtf8(p.fokus));
    EXPECT_EQ(f->Text3[1]->text(), QString::fromUtf8(p.mengeDanach));
    // Counts the whole table, so a row written for a wrong article or supplier would show up as
    // well.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM AngeboteEinkauf")), 1);
}

// Each case differs from a valid entry in one respect. "2,7" collides with the tier from 2 because
// reading stops at the comma and leaves 2. "40000" lies above 32767, the largest value of a signed
// 16-bit number.
INSTANTIATE_TEST_SUITE_P(
    Prüfungen, AngebotAblehnung,
    ::testing::Values(Prüffall{false, "2", "5", "Kein Lieferant ausgewählt!", "Combo4", "5"},
                      Prüffall{true, "", "5", "Preis = 0!", "Text3_2", "5"},
                      Prüffall{true, "0,00", "5", "Preis = 0!", "Text3_2", "5"},
                      Prüffall{true, "2", "", "Eingabe einer Mindestabnahmemenge ist erforderlich", "Text3_1", "1"},
                      Prüffall{true, "2", "0", "Eingabe einer Mindestabnahmemenge ist erforderlich", "Text3_1", "1"},
                      Prüffall{true, "2", "-3", "Eingabe einer Mindestabnahmemenge ist erforderlich", "Text3_1", "1"},
                      // Read with a point only, "0,5" is 0.
                      Prüffall{true, "2", "0,5", "Eingabe einer Mindestabnahmemenge ist erforderlich", "Text3_1", "1"},
                      Prüffall{true, "2", "40000", "Die Mindestabnahmemenge kann höchstens 32767 Stück betragen!",
                               "Text3_1", "40000"},
                      Prüffall{true, "2", "2", "Doppelte Staffelmenge!", "Text3_1", "2"},
                      Prüffall{true, "2", "2,7", "Doppelte Staffelmenge!", "Text3_1", "2,7"}),
    [](const auto& i) { return prüffallname(i.param); });

TEST_F(Angebote, ÜbernehmenBleibtOffenUndEinHalbesStückGibtAbNull)
{
    const long a = artikel(g, QStringLiteral("Ware"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    ASSERT_NO_FATAL_FAILURE(neuesAngebot());
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo4, huber));
    tippen(f->Text3[2], QStringLiteral("-1,5"));  // a negative price passes
    // With a point the text is read as 0.5, which is above 0 and passes the check. Storing whole
    // pieces then makes it 0. The same amount with a comma is refused.
    tippen(f->Text3[1], QStringLiteral("0.5"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command5));
    EXPECT_TRUE(f->Frame6->isVisible());
    // The order number was left empty and now holds the single space that was stored, so the panel
    // shows the row as it was saved.
    EXPECT_EQ(f->Text3[3]->text(), QStringLiteral(" "));
    tippen(f->Text3[1], QStringLiteral("10"));
    tippen(f->Text3[2], QStringLiteral("1,25"));
    // The second save adds a row of its own instead of changing the first, because the panel is
    // still in the mode for a new offer.
    ASSERT_NO_FATAL_FAILURE(klick(f->Command5));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM AngeboteEinkauf WHERE ab = 0 AND Preis = -1.5")), 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM AngeboteEinkauf WHERE ab = 10 AND Preis = 1.25")), 1);
    // Closing after the two saves must not take either back: the grid shows both tiers below its
    // two upper rows.
    ASSERT_NO_FATAL_FAILURE(klick(f->Command8));
    EXPECT_FALSE(f->Frame6->isVisible());
    EXPECT_EQ(f->Grid1->zeilen(), 4);
}

TEST_F(Angebote, GitterklickHältDieStaffelÄndernAufZweiUndLöschenOhneFrage)
{
    const long a = artikel(g, QStringLiteral("Ware"));
    angebot(a, huber, 2, 1);
    // The id is kept to follow this row through locking, change and deletion. Its quantity of 5
    // puts it in row 3, after the tier from 2.
    const long fünf = angebot(a, huber, 5, 0.9, {{QStringLiteral("Quelle"), QStringLiteral("Messe")}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    gitterKlick(3);
    ASSERT_TRUE(f->Frame6->isVisible());
    EXPECT_EQ(f->Frame6->title(), QStringLiteral("Ändern eines Preisangebotes"));
    // The panel remembers the tier by its id, and the mode flag decides that the save changes this
    // row instead of adding one.
    EXPECT_EQ(f->AktuelleAngebotID, fünf);
    EXPECT_TRUE(f->Editiermodus);
    EXPECT_FALSE(f->Command5->isEnabled());
    EXPECT_TRUE(f->Command6->isEnabled());
    EXPECT_EQ(f->Text3[2]->text(), QStringLiteral("0,9000"));
    EXPECT_EQ(f->Text3[1]->text(), QStringLiteral("5"));
    EXPECT_EQ(f->Text3[4]->text(), QStringLiteral("Messe"));
    EXPECT_EQ(f->Text3[7]->text(), QStringLiteral("Ware"));  // no supplier's name: the article's
    EXPECT_EQ(ctl::idAus(f->Combo4->currentText()), huber);
    // Opening a tier writes this workstation's name into its row, which keeps others from changing
    // it meanwhile.
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM AngeboteEinkauf WHERE AngebotID = ?"), {Wert(fünf)}).alsText(),
              QStringLiteral("PLATZ1"));

    // Changed to the other tier's 2: no check in change mode.
    tippen(f->Text3[1], QStringLiteral("2"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command7));
    EXPECT_FALSE(f->Frame6->isVisible());
    // Both tiers now start at 2. The duplicate check of a new offer would have refused this.
    EXPECT_EQ(zahl(QStringLiteral("SELECT ab FROM AngeboteEinkauf WHERE AngebotID = ?"), {Wert(fünf)}), 2);
    // Saving gives the lock back: "0" stands for a free row.
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM AngeboteEinkauf WHERE AngebotID = ?"), {Wert(fünf)}).alsText(),
              QStringLiteral("0"));

    // Deleting both tiers empties list and grid.
    for (int i = 0; i < 2; ++i) {
        // Row 2 is right both times, since the remaining tier moves up after the first deletion.
        // No answer is queued, as deleting asks nothing.
        gitterKlick(2);
        ASSERT_TRUE(f->Frame6->isVisible());
        ASSERT_NO_FATAL_FAILURE(klick(f->Command6));
        EXPECT_FALSE(f->Frame6->isVisible());
    }
    EXPECT_EQ(f->List1->count(), 0);
    // Only the two upper rows are left, and the supplier has gone from the list with his last
    // tier.
    EXPECT_EQ(f->Grid1->zeilen(), 2);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM AngeboteEinkauf WHERE gelöscht = False")), 0);
    // Deleted rows count here too: a lock left on one of them would outlive the panel.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM AngeboteEinkauf WHERE gesperrt <> '0'")), 0);
}

// The tier opened was deleted at another workstation and taken over for another article, or for another
// supplier of the same article: neither "OK" nor "Löschen" touches the new tier.
struct Vergebenfall {
    const char* name;
    // True presses Command6 to delete, false presses Command7 to save the change.
    bool löschen;
    bool andererLieferant = false;   // the same article from Maier, else another article
};
void PrintTo(const Vergebenfall& f, std::ostream* os) { *os << f.name; }

class VergebeneStaffel : public Angebote, public ::testing::WithParamInterface<Vergebenfall> {};

// Where the last value is left out it is false, so the row goes to another article with Huber
// still its supplier. With true the article stays and only the supplier changes.
const Vergebenfall kVergebenfälle[] = {{"Aendern", false},
                                       {"Loeschen", true},
                                       {"AendernAnEinenAnderenLieferanten", false, true},
                                       {"LoeschenAnEinenAnderenLieferanten", true, true}};

TEST_P(VergebeneStaffel, BleibtDerNeuen)
{
    const long a = artikel(g, QStringLiteral("Ware"));
    const long anderer = artikel(g, QStringLiteral("Kleber"));
    const long fünf = angebot(a, huber, 5, 0.9);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    gitterKlick(2);
    ASSERT_TRUE(f->Frame6->isVisible());
    // Makes sure the panel holds exactly the row that is about to be given away.
    ASSERT_EQ(f->AktuelleAngebotID, fünf);
    const long maier = lieferant(QStringLiteral("Maier"));
    const long neuerArtikel = GetParam().andererLieferant ? a : anderer;
    const long neuerLieferant = GetParam().andererLieferant ? maier : huber;
    // Runs on the second workstation's connection. The id stays the same while article, supplier
    // and quantity change, so looking the row up by its id alone would still find it.
    zweiter->als([&] {
        core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE AngeboteEinkauf SET ArtikelID = ?, LieferantID = ?, ab = 7, "
                                                           "gelöscht = False WHERE AngebotID = ?"),
                                            {Wert(neuerArtikel), Wert(neuerLieferant), Wert(fünf)});
    });
    // Gives the save something to write: if it went through, the row would show 2 instead of 7.
    tippen(f->Text3[1], QStringLiteral("2"));
    // The change is refused by its edit, which tells the engine's number too.
    dialoge->meldungBeantworten(Knopf::ok, GetParam().löschen ? QStringLiteral("Das Angebot ist nicht mehr vorhanden.")
                                                             : QStringLiteral("Das Angebot ist nicht mehr vorhanden.\n 3021"));
    ASSERT_NO_FATAL_FAILURE(klick(GetParam().löschen ? f->Command6 : f->Command7));
    ASSERT_TRUE(dialoge.prüfen());
    // Joins the columns into one text so that a single comparison covers them all. The trailing 0
    // means not deleted, so the deletion did not reach the row either.
    EXPECT_EQ(wert(QStringLiteral("SELECT ArtikelID & '|' & LieferantID & '|' & ab & '|' & gelöscht FROM AngeboteEinkauf "
                                  "WHERE AngebotID = ?"),
                   {Wert(fünf)})
                  .alsText(),
              QStringLiteral("%1|%2|7|0").arg(neuerArtikel).arg(neuerLieferant));
}

INSTANTIATE_TEST_SUITE_P(Fälle, VergebeneStaffel, ::testing::ValuesIn(kVergebenfälle), [](const auto& i) { return std::string(i.param.name); });

TEST_F(Angebote, AbbrechenGibtNurDieEigenenStaffelnFrei)
{
    const long a = artikel(g, QStringLiteral("Ware"));
    const long eigen = angebot(a, huber, 2, 1);
    // The lock of the other workstation is there from the start, on a tier of the same article and
    // supplier. A release by article or supplier would remove it as well.
    const long fremd = angebot(a, huber, 5, 1, {{QStringLiteral("gesperrt"), QStringLiteral("PLATZ2")}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    gitterKlick(2);
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM AngeboteEinkauf WHERE AngebotID = ?"), {Wert(eigen)}).alsText(),
              QStringLiteral("PLATZ1"));
    f->Text3[2]->setFocus();
    warten();
    // Escape in a field of the panel cancels it like its button would, so the lock has to be given
    // back on this way out too.
    QTest::keyClick(f->Text3[2], Qt::Key_Escape);
    warten();
    EXPECT_FALSE(f->Frame6->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM AngeboteEinkauf WHERE AngebotID = ?"), {Wert(eigen)}).alsText(),
              QStringLiteral("0"));
    // Only rows locked under this workstation's own name may be released.
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM AngeboteEinkauf WHERE AngebotID = ?"), {Wert(fremd)}).alsText(),
              QStringLiteral("PLATZ2"));
}

// A tier another workstation holds is not opened for a change; clicked while the panel changes
// another tier, the panel closes and lets that one go.
TEST_F(Angebote, EineAnderswoGehalteneStaffelÖffnetNicht)
{
    const long a = artikel(g, QStringLiteral("Ware"));
    const long eigen = angebot(a, huber, 2, 1);
    const long fremd = angebot(a, huber, 5, 1, {{QStringLiteral("gesperrt"), QStringLiteral("PLATZ2")}});
    // Reads the lock of one tier from the table each time, so it tells what other workstations
    // would see.
    const auto sperre = [&](long stufe) {
        return wert(QStringLiteral("SELECT gesperrt FROM AngeboteEinkauf WHERE AngebotID = ?"), {Wert(stufe)}).alsText();
    };
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ2")));
    // Row 3 is the tier from 5, held by PLATZ2. The refusal must neither open the panel nor
    // overwrite the foreign name.
    gitterKlick(3);
    EXPECT_FALSE(f->Frame6->isVisible());
    EXPECT_EQ(sperre(fremd), QStringLiteral("PLATZ2"));

    gitterKlick(2);
    ASSERT_TRUE(f->Frame6->isVisible());
    EXPECT_EQ(sperre(eigen), QStringLiteral("PLATZ1"));
    // One answer serves one message, so the second attempt needs its own.
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ2")));
    gitterKlick(3);
    // The refused click also ends the change that was in progress. The article menu must be usable
    // again, and the own tier must be free, otherwise it would stay locked with no panel showing
    // it.
    EXPECT_FALSE(f->Frame6->isVisible());
    EXPECT_TRUE(f->Artikel->menuAction()->isEnabled());
    EXPECT_EQ(sperre(eigen), QStringLiteral("0"));
    EXPECT_EQ(sperre(fremd), QStringLiteral("PLATZ2"));
    EXPECT_TRUE(dialoge.prüfen());
}

// A deleted tier named by a basket row or an order keeps its id for them.
struct Staffelbezug {
    // Names what still refers to the deleted tier; the test picks the row to insert by this text,
    // so it must match the comparisons there.
    const char* was;
    // True if the new offer takes over the deleted row and its id, false if a row has to be added.
    bool wiederverwendet;
};
void PrintTo(const Staffelbezug& b, std::ostream* os) { *os << b.was; }

class StaffelWiederverwendung : public Angebote, public ::testing::WithParamInterface<Staffelbezug> {};

TEST_P(StaffelWiederverwendung, NurOhneKorbzeileUndBestellung)
{
    const QString was = QString::fromUtf8(GetParam().was);
    const long andere = artikel(g, QStringLiteral("Andere"));
    const long a = artikel(g, QStringLiteral("Ware"));
    // The only deleted tier, and it belongs to another article: a free row may be taken over
    // across articles.
    const long alt = angebot(andere, huber, 3, 9, {{QStringLiteral("gelöscht"), true}});
    if (was == QStringLiteral("Korb"))
        einfügen(QStringLiteral("Einkaufskorb"), {{QStringLiteral("AngebotID"), Wert(alt)}, {QStringLiteral("Anzahl"), 1},
                                                  {QStringLiteral("gelöscht"), false}});
    // A basket row that is itself deleted no longer counts as a reference, so the tier can be
    // taken.
    if (was == QStringLiteral("Korb gelöscht"))
        einfügen(QStringLiteral("Einkaufskorb"), {{QStringLiteral("AngebotID"), Wert(alt)}, {QStringLiteral("Anzahl"), 1},
                                                  {QStringLiteral("gelöscht"), true}});
    if (was == QStringLiteral("Bestellung"))
        einfügen(QStringLiteral("Bestellungen"), {{QStringLiteral("AngebotID"), Wert(alt)}, {QStringLiteral("ArtikelID"), Wert(andere)},
                                                  {QStringLiteral("Bestellmenge"), 1}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    ASSERT_NO_FATAL_FAILURE(neuesAngebot());
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo4, huber));
    tippen(f->Text3[1], QStringLiteral("1"));
    tippen(f->Text3[2], QStringLiteral("2"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command7));
    // The article has just this one offer, so the query finds the new row whichever id it was
    // given.
    const long neu = zahl(QStringLiteral("SELECT AngebotID FROM AngeboteEinkauf WHERE ArtikelID = ?"), {Wert(a)});
    // Compares the id with the expectation in both directions: taken over where nothing refers to
    // it, and left alone where something does. In that case the old reference would otherwise
    // point to another article's offer.
    EXPECT_EQ(neu == alt, GetParam().wiederverwendet);
    // Taking over keeps the table at 1 row, adding makes it 2.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM AngeboteEinkauf")), GetParam().wiederverwendet ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Bezüge, StaffelWiederverwendung,
                         ::testing::Values(Staffelbezug{"nichts", true}, Staffelbezug{"Korb gelöscht", true},
                                           Staffelbezug{"Korb", false}, Staffelbezug{"Bestellung", false}),
                         [](const auto& i) { return testumgebung::fallname(i.param.was); });

// Three deleted tiers: the lowest is still named by a live basket row, the
// next one is taken at another workstation while the panel is open; the new
// tier takes the third with exactly its own values, and the others keep theirs.
TEST_F(Angebote, EineFreieStaffelNachDerEinesZweitenArbeitsplatzes)
{
    const long andere = artikel(g, QStringLiteral("Andere"));
    const long a = artikel(g, QStringLiteral("Ware"));
    // The lowest id among the deleted tiers, so it is the first candidate, but the live basket row
    // below rules it out.
    const long genannt = angebot(andere, huber, 3, 9, {{QStringLiteral("gelöscht"), true}});
    einfügen(QStringLiteral("Einkaufskorb"), {{QStringLiteral("AngebotID"), Wert(genannt)}, {QStringLiteral("Anzahl"), 1},
                                              {QStringLiteral("gelöscht"), false}});
    const long zweite = angebot(andere, huber, 4, 8, {{QStringLiteral("gelöscht"), true}});
    // The leftover order number and the lock of PLATZ9 must not survive in the new offer. Both are
    // checked in the joined text below.
    const long dritte = angebot(andere, huber, 6, 7,
                                {{QStringLiteral("gelöscht"), true}, {QStringLiteral("Bestellnummer"), QStringLiteral("ALT-6")},
                                 {QStringLiteral("gesperrt"), QStringLiteral("PLATZ9")}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    ASSERT_NO_FATAL_FAILURE(neuesAngebot());
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo4, huber));
    tippen(f->Text3[1], QStringLiteral("1"));
    tippen(f->Text3[2], QStringLiteral("2"));
    // Happens after the panel was opened, so the free row has to be looked for at the moment of
    // saving. A choice made on opening would overwrite this tier.
    zweiter->als([&] {
        core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE AngeboteEinkauf SET ab = 10, gelöscht = False WHERE AngebotID = ?"),
                                            {Wert(zweite)});
    });
    ASSERT_NO_FATAL_FAILURE(klick(f->Command7));
    ASSERT_TRUE(dialoge.prüfen());
    // Order of the parts: article, supplier, quantity, price, order number, deleted, lock.
    const QString felder = QStringLiteral("SELECT ArtikelID & '|' & LieferantID & '|' & ab & '|' & Preis & '|' & Bestellnummer & '|' & "
                                          "gelöscht & '|' & gesperrt FROM AngeboteEinkauf WHERE AngebotID = ?");
    // The taken row has the new values throughout: a space in place of "ALT-6", not deleted, and
    // the lock "0" in place of PLATZ9.
    EXPECT_EQ(wert(felder, {Wert(dritte)}).alsText(), QStringLiteral("%1|%2|1|2| |0|0").arg(a).arg(huber));
    // The tier from the other workstation keeps its 10 and 8, and its empty order number shows
    // that the new offer's space was not written here.
    EXPECT_EQ(wert(felder, {Wert(zweite)}).alsText(), QStringLiteral("%1|%2|10|8||0|0").arg(andere).arg(huber));
    EXPECT_EQ(wert(felder, {Wert(genannt)}).alsText(), QStringLiteral("%1|%2|3|9||-1|0").arg(andere).arg(huber));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM AngeboteEinkauf")), 3);
    // No free tier left: the next one is appended.
    ASSERT_NO_FATAL_FAILURE(neuesAngebot());
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo4, huber));
    tippen(f->Text3[1], QStringLiteral("5"));
    tippen(f->Text3[2], QStringLiteral("1,5"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command7));
    ASSERT_TRUE(dialoge.prüfen());
    // The third was the highest id, so an added row follows directly after it.
    EXPECT_EQ(wert(felder, {Wert(dritte + 1)}).alsText(), QStringLiteral("%1|%2|5|1.5| |0|0").arg(a).arg(huber));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM AngeboteEinkauf")), 4);
}

// "Angebot › Neu" for Band, Huber's 2,50 from 1 typed; right before the save another workstation
// deletes Band (and gives its row to a new article "Gaffa"), stores the same tier of Huber's, or
// deletes Huber, takes his supplier mark or renames him to "Hubert": the save is refused, and only
// the other workstation's rows stand. A refused supplier leaves the panel open on the suppliers as
// they stand, none chosen.
struct Neustörung {
    const char* name;
    // The order counts: the test treats every value from lieferantGelöscht on as a supplier case,
    // so a new kind that is not about the supplier has to stand before it.
    enum { gelöscht, neuVergeben, gleicheStaffel, lieferantGelöscht, keinLieferant, lieferantUmbenannt } was;
    const char* meldung;
    const char* artikel;   // the row's article and gelöscht afterwards
    int angebote;          // live offers on the row afterwards
    // The panel closes when the article is gone, as there is nothing left to offer for. It stays
    // open where the user can still correct the entry.
    bool panelOffen;
    const char* lieferanten = "";  // the panel's supplier list afterwards, when it stays open
};
void PrintTo(const Neustörung& s, std::ostream* os) { *os << s.name; }

// The expected article text ends in its deleted flag, -1 for set and 0 for not set. "Gaffa|0" is
// therefore a live article under the id that was Band's.
const Neustörung kNeustörungen[] = {
    {"Geloescht", Neustörung::gelöscht, "Der Artikel ist nicht mehr vorhanden.", "Band|-1", 0, false},
    {"GeloeschtUndNeuVergeben", Neustörung::neuVergeben, "Der Artikel ist nicht mehr vorhanden.", "Gaffa|0", 0, false},
    {"GleicheStaffelInzwischen", Neustörung::gleicheStaffel, "Doppelte Staffelmenge!", "Band|0", 1, true},
    {"LieferantGeloescht", Neustörung::lieferantGelöscht, "Der Lieferant ist nicht mehr vorhanden.", "Band|0", 0, true, "Meier"},
    {"KeinLieferantMehr", Neustörung::keinLieferant, "Der Lieferant ist nicht mehr vorhanden.", "Band|0", 0, true, "Meier"},
    {"LieferantUmbenannt", Neustörung::lieferantUmbenannt, "Der Lieferant ist nicht mehr vorhanden.", "Band|0", 0, true,
     "Hubert|Meier"},
};

class NeuesAngebot : public Angebote, public ::testing::WithParamInterface<Neustörung> {};

TEST_P(NeuesAngebot, NurFürDenGezeigtenArtikel)
{
    const Neustörung& s = GetParam();
    const long band = artikel(g, QStringLiteral("Band"));
    // A second supplier, so the list refilled after Huber is gone still has an entry to compare.
    lieferant(QStringLiteral("Meier"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, band));
    ASSERT_NO_FATAL_FAILURE(neuesAngebot());
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo4, huber));
    tippen(f->Text3[2], QStringLiteral("2,50"));
    tippen(f->Text3[1], QStringLiteral("1"));
    // Registers the block to run at the second workstation in the middle of the save. It does
    // nothing yet at this point; ausgelöst() later confirms that it really ran.
    testumgebung::Dazwischen dazwischen(*zweiter, [&] {
        // The cases about the tier and the supplier return at once. Only the two article cases go
        // on to the update below the switch.
        switch (s.was) {
        // Same supplier and quantity but a price of 3, so the row can be told from the panel's
        // 2.50 in the counts below.
        case Neustörung::gleicheStaffel: angebot(band, huber, 1, 3); return;
        case Neustörung::lieferantGelöscht: db().ausführen(QStringLiteral("DELETE FROM Adressen WHERE AdressenID = ?"), {Wert(huber)}); return;
        case Neustörung::keinLieferant:
            db().ausführen(QStringLiteral("UPDATE Adressen SET Lieferant = False WHERE AdressenID = ?"), {Wert(huber)});
            return;
        case Neustörung::lieferantUmbenannt:
            db().ausführen(QStringLiteral("UPDATE Adressen SET Suchname = 'Hubert' WHERE AdressenID = ?"), {Wert(huber)});
            return;
        default: break;
        }
        db().ausführen(QStringLiteral("UPDATE Artikel SET gelöscht = True WHERE ArtikelID = ?"), {Wert(band)});
        // A row given to a new article is first deleted and then revived under another name. The
        // id and the cleared flag look valid, so the save has to notice the change by something
        // else.
        if (s.was == Neustörung::neuVergeben)
            db().ausführen(QStringLiteral("UPDATE Artikel SET Artikel = 'Gaffa', gelöscht = False WHERE ArtikelID = ?"), {Wert(band)});
    });
    dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(s.meldung));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command7));
    // Without this, a save refused for some other reason could pass as if the disturbance had
    // caused it.
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::ausruf);
    EXPECT_EQ(wert(QStringLiteral("SELECT Artikel & '|' & gelöscht FROM Artikel WHERE ArtikelID = ?"), {Wert(band)}).alsText(),
              QString::fromUtf8(s.artikel));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM AngeboteEinkauf WHERE ArtikelID = ? AND gelöscht = False"), {Wert(band)}),
              s.angebote);
    // No row with the typed price may exist anywhere, not even a deleted one or one under another
    // article.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM AngeboteEinkauf WHERE Preis = 2.5")), 0);
    EXPECT_EQ(f->Frame6->isVisible(), s.panelOffen);
    if (s.was >= Neustörung::lieferantGelöscht) {
        QStringList liste;
        // The entries carry the address id as well, so only their text part is compared.
        for (int i = 0; i < f->Combo4->count(); ++i) liste << ctl::textAus(f->Combo4->itemText(i));
        EXPECT_EQ(liste.join(QLatin1Char('|')), QString::fromUtf8(s.lieferanten));
        // With nothing selected, a further save cannot silently use whichever supplier moved into
        // Huber's place.
        EXPECT_EQ(f->Combo4->currentIndex(), -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Fälle, NeuesAngebot, ::testing::ValuesIn(kNeustörungen), testumgebung::NachName{});

// Huber's tier of Band (from 1 at 2.00, order number H-1) opened from the grid; the user types the
// order number H-2 and presses "OK" while another workstation stores the tier: a receipt booking's
// price 2.20 stays, the order number stored there meanwhile refuses the save, a tier deleted there
// is not written.
class StaffelFelder : public Angebote, public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

// Describes the record to the shared routine: how to open, type, save and read back, and which
// messages to expect. The routine plays the disturbance chosen by the parameter, so the same rules
// are checked for each kind.
TEST_P(StaffelFelder, NurDasGetippteUndNurÜberDemGelesenen)
{
    const long band = artikel(g, QStringLiteral("Band"));
    const long stufe = angebot(band, huber, 1, 2, {{QStringLiteral("Bestellnummer"), QStringLiteral("H-1")}});
    const testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("AngeboteEinkauf"),
        .zeile = QStringLiteral("AngebotID = ?"),
        .id = stufe,
        .öffnen =
            [&] {
                ASSERT_NO_FATAL_FAILURE(öffnen());
                ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, band));
                gitterKlick(2);
                ASSERT_TRUE(f->Frame6->isVisible());
                // The panel must have read H-1 before the other workstation writes; the save
                // compares with this value.
                ASSERT_EQ(f->Text3[3]->text(), QStringLiteral("H-1"));
            },
        .tippen = [&] { tippen(f->Text3[3], QStringLiteral("H-2")); },
        .speichern = [&] { ASSERT_NO_FATAL_FAILURE(klick(f->Command7)); },
        .gezeigt = [&] { return f->Text3[3]->text(); },
        .getippt = {QStringLiteral("Bestellnummer"), QStringLiteral("H-2")},
        .dortGetippt = {QStringLiteral("Bestellnummer"), QStringLiteral("H-3")},
        .anderesFeld = {QStringLiteral("Preis"), QStringLiteral("2.2")},
        .zuvor = QStringLiteral("H-1"),
        .meldungGeändert = QStringLiteral("Das Angebot wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        .meldungFehlt = QStringLiteral("Das Angebot ist nicht mehr vorhanden.\n 3021"),
        .lesen =
            [&](const QString& spalte) {
                // A column name cannot be bound as a parameter, so it is put into the text in
                // brackets, while the id stays bound. Trimming makes the single space stored for
                // an empty field read as empty.
                return wert(QStringLiteral("SELECT [%1] FROM AngeboteEinkauf WHERE AngebotID = ?").arg(spalte), {Wert(stufe)})
                    .alsText()
                    .trimmed();
            }};
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, *zweiter);
}

INSTANTIATE_TEST_SUITE_P(Spielverderber, StaffelFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

TEST_F(Angebote, OhneSchreibrechtKeinPanel)
{
    const long a = artikel(g, QStringLiteral("Ware"));
    angebot(a, huber, 2, 1);
    // Set before the window opens; the article and its offers can still be shown with these
    // rights.
    rechte(1);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    const QString text = QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang");
    // Each of the two ways into the panel reports on its own, so the same text is queued twice,
    // each time just before the attempt.
    dialoge->meldungBeantworten(Knopf::ok, text);
    // Calls menüwahl() directly, because neuesAngebot() would fail on the panel that rightly stays
    // closed.
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Angebot}, f->AngebotNeu));
    dialoge->meldungBeantworten(Knopf::ok, text);
    gitterKlick(2);
    EXPECT_FALSE(f->Frame6->isVisible());
    // The refused click on the tier must not leave a lock behind, as no panel is open that would
    // ever release it.
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM AngeboteEinkauf")).alsText(), QStringLiteral("0"));
}

} // namespace einkauftest
