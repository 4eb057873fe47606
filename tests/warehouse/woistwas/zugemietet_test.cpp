// The sub-hired stock window: a receipt reusing a deleted row and creating
// the supplier's offer, partial and full returns, and the refusals (a line
// out at a customer, also when another workstation issued it meanwhile; no
// article line; too large a quantity; no date).
#include "warehouse/eingang/umgebung.h"
#include "../../support/arbeitsplatz.h"
#include "../../support/faelle.h"

#include "platform/controls/datumsfeld.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "warehouse/zugemietet/zugemietet.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace eingangstest {
namespace {

namespace ctl = platform::controls;

// Fixture for the window of sub-hired stock. Tests put rows straight into the database, then call
// fensterÖffnen(), and from there either eingangBeginnen() for a receipt or a click on a Grid2
// line for a return. zeile(), flüsse() and angebot() read back what the booking stored, so the
// checks don't depend on what the window displays. In Grid2 the tests meet the first heading in
// row 2 and its first stock line in row 3.
class Zugemietet : public MitWareneingang {
protected:
    // Null until fensterÖffnen() has run, so no test may touch it earlier.
    warehouse::zugemieteterBestand* z = nullptr;
    // Address id of "Verleih Nord", the supplier that bestand() enters in its rows and that
    // angebot() searches for.
    long nord = 0;

    void SetUp() override
    {
        // The base fixture has to come first: the insert below needs its database.
        MitWareneingang::SetUp();
        // The Lieferant mark is what gets this address into the supplier list Combo3; a test
        // further down takes it away and expects the entry to vanish.
        nord = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Verleih Nord")},
                                                                     {QStringLiteral("Lieferant"), true},
                                                                     {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    // Inserts one stock row behind the window's back and returns its ID. Order 0 means the
    // material is in the warehouse, any other number that it is out on that order. It writes
    // neither an offer nor a movement, so offers and movements found later come from the booking
    // under test. A row inserted as deleted is one that a receipt may take over.
    long long bestand(long artikel, int anzahl, long auftragNr = 0, bool gelöscht = false)
    {
        return einfügen(QStringLiteral("ZugemBestand"), {{QStringLiteral("AuftragID"), Wert(auftragNr)}, {QStringLiteral("PersonalID"), Wert(person)},
                                                         {QStringLiteral("LieferantID"), Wert(nord)}, {QStringLiteral("ArtikelID"), Wert(artikel)},
                                                         {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("Anzahl"), anzahl},
                                                         {QStringLiteral("Datum"), tag(2022, 5, 2)}, {QStringLiteral("gelöscht"), gelöscht}});
    }
    // Finds an entry by its text as ctl::textAus gives it, not by the raw item text. Returns the
    // first match or -1; handed on to setCurrentIndex, -1 leaves the box without a selection.
    static int eintrag(QComboBox* c, const QString& text)
    {
        for (int i = 0; i < c->count(); ++i)
            if (ctl::textAus(c->itemText(i)) == text) return i;
        return -1;
    }
    // Opens the window and gets past its first frame, where the staff member has to be chosen
    // before anything else. An ASSERT leaves only this helper and not the test, which is why
    // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    void fensterÖffnen()
    {
        z = static_cast<warehouse::zugemieteterBestand*>(ctl::fenster(QStringLiteral("zugemieteterBestand")));
        ASSERT_NE(z, nullptr);
        ctl::zeigen(z);
        QApplication::setActiveWindow(z);
        warten();
        ASSERT_TRUE(z->Frame1->isVisible());
        const int i = eintrag(z->Combo2, QStringLiteral("Lager"));
        ASSERT_GE(i, 0);
        z->Combo2->setCurrentIndex(i);
        // setCurrentIndex doesn't send activated, which Qt reserves for a choice by the user, so
        // the signal is sent by hand.
        emit z->Combo2->activated(i);
        klicken(z->Command1);
        EXPECT_EQ(z->windowTitle(), QStringLiteral("Bestand an zugemieteten Geräten (Bearbeitung durch: Lager)"));
    }
    // Brings the window to the point where only the quantity is missing: receipt chosen, supplier
    // "Verleih Nord", group "Licht". The first article of the group is then already selected in
    // Grid1, so no test has to click one.
    void eingangBeginnen()
    {
        z->BuchenWareneingang->trigger();
        z->Combo3->setCurrentIndex(eintrag(z->Combo3, QStringLiteral("Verleih Nord")));
        z->Combo1->setCurrentIndex(eintrag(z->Combo1, QStringLiteral("Licht")));
        warten();
    }
    // One stock row as text:
    // Anzahl|AuftragID|PersonalID|LieferantID|ArtikelID|HerkunftID|gelöscht. The row must exist,
    // as the result is read without an eof check.
    QString zeile(long long id)
    {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Anzahl, AuftragID, PersonalID, LieferantID, ArtikelID, HerkunftID, gelöscht "
                                                     "FROM ZugemBestand WHERE ID = ?"),
                                      {Wert(id)});
        QStringList t;
        // A true gelöscht reads as -1, so a live row ends in "|0" and a deleted one in "|-1".
        for (int i = 0; i < 7; ++i) t << QString::number(rs.feld(i).alsGanzzahl());
        return t.join(u'|');
    }
    // The movements of kind 7: "AuftragID|ArtikelID|LieferantID|Anzahl|PersonalID".
    QStringList flüsse()
    {
        // Sorting by rowid gives the movements in the order they were booked. Warenausgang follows
        // as a sixth field, 0 in the rows expected below.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT AuftragID, ArtikelID, LieferantID, Anzahl, PersonalID, Warenausgang FROM Materialfluss "
                                                     "WHERE HerkunftID = 7 ORDER BY rowid"));
        // Inside this method z is the result list and hides the window pointer of the same name.
        QStringList z;
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            QStringList t;
            for (int i = 0; i < 6; ++i) t << QString::number(rs.feld(i).alsGanzzahl());
            z << t.join(u'|');
        }
        return z;
    }
    // The offer for cables from "Verleih Nord", or 0 if there is none, because Max over no rows is
    // null and Nz turns that into 0.
    long long angebot() { return zahl(QStringLiteral("SELECT Nz(Max(AngebotID), 0) FROM ZugAngebote WHERE ArtikelbezeichnungID = ? AND AdressenID = ?"), {Wert(kabel), Wert(nord)}); }
};

TEST_F(Zugemietet, EingangNutztGeloeschteZeileUndLegtDasAngebotAn)
{
    // A deleted row of another article, with another quantity. The receipt has to overwrite all of
    // that, as the check of this same ID shows afterwards.
    const long long alt = bestand(scheinwerfer, 3, 0, true);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    EXPECT_EQ(zeilen(z->Grid2), QStringList{});
    eingangBeginnen();
    // Row 2 holds the first article and is selected without a click, which makes cables the
    // article booked below.
    EXPECT_EQ(z->Grid1->text(2, 0), QStringLiteral("Kabel"));
    EXPECT_EQ(z->Grid1->zeile(), 2);
    // The field takes the digit and drops the letter.
    QTest::keyClicks(z->Text1, QStringLiteral("5x"));
    EXPECT_EQ(z->Text1->text(), QStringLiteral("5"));
    EXPECT_EQ(z->Text2->datum(), QDate::currentDate());
    // The answer is registered before the click because the confirmation comes up during it.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Wareneingang\rLieferant: Verleih Nord\rArtikel: Kabel\rAnzahl: 5"));
    klicken(z->Command5);
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Wirklich buchen?"));
    // Same ID, new content: 3 deleted spotlights have become 5 live cables. The row count of 1
    // confirms that nothing was appended.
    EXPECT_EQ(zeile(alt), QStringLiteral("5|0|%1|%2|%3|1|0").arg(person).arg(nord).arg(kabel));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM ZugemBestand")), 1);
    const long long a = angebot();
    ASSERT_GT(a, 0);
    // A movement of kind 7 carries the offer's id as ArtikelID, not the cable's own id, and a
    // receipt counts positive.
    EXPECT_EQ(flüsse(), QStringList{QStringLiteral("0|%1|%2|5|%3|0").arg(a).arg(nord).arg(person)});
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(zeilen(z->Grid2), (QStringList{QStringLiteral("|Artikel |||||||"),
                                             QStringLiteral(" 5|Kabel| %1|1|Verleih Nord|%2|Lager| %3| %4").arg(kabel).arg(heute).arg(alt).arg(nord)}));
    // The frame stays open. A deleted row that another workstation takes
    // meanwhile is not overwritten: the second receipt appends a row and uses
    // the same offer.
    EXPECT_TRUE(z->Frame2->isVisible());
    // The only deleted row at this point, and so the one the second receipt would reuse.
    const long long anderer = bestand(scheinwerfer, 1, 0, true);
    andererArbeitsplatz(QStringLiteral("UPDATE ZugemBestand SET Anzahl = 9, gelöscht = false WHERE ID = ?"), {Wert(anderer)});
    dialoge->meldungBeantworten(Knopf::ok);
    // Command3 books and closes the frame, whereas Command5 above booked and left it open for the
    // next receipt.
    klicken(z->Command3);
    EXPECT_FALSE(z->Frame2->isVisible());
    EXPECT_EQ(zeile(anderer), QStringLiteral("9|0|%1|%2|%3|1|0").arg(person).arg(nord).arg(scheinwerfer));
    // The two are the reused row from the first receipt and the appended one from the second; the
    // row taken by the other workstation still holds 9 spotlights.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM ZugemBestand WHERE gelöscht = false AND ArtikelID = ?"), {Wert(kabel)}), 2);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM ZugAngebote WHERE AdressenID = ?"), {Wert(nord)}), 1);
    EXPECT_EQ(flüsse().size(), 2);
}

// 5 cables received from "Verleih Nord": while "Wirklich buchen?" is open,
// another workstation deletes the address or takes its supplier mark. The
// receipt is refused: no stock row, no offer, no movement; the supplier list
// shows the suppliers there are now.
struct Lieferantenfall {
    const char* name;
    const char* sql;  // run by the other workstation, with the supplier's id
};

// WithParamInterface only adds the parameter. TestWithParam would bring in a second testing::Test
// base next to the one the fixture already has.
class ZugemieteterEingangNebenher : public Zugemietet, public ::testing::WithParamInterface<Lieferantenfall> {};

TEST_P(ZugemieteterEingangNebenher, BuchtNurFuerDenGezeigtenLieferanten)
{
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    eingangBeginnen();
    ASSERT_EQ(ctl::textAus(z->Combo3->currentText()), QStringLiteral("Verleih Nord"));
    QTest::keyClicks(z->Text1, QStringLiteral("5"));
    // A second workstation on the same database file, so its change reaches the window only
    // through the stored data.
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] { db().ausführen(QString::fromUtf8(GetParam().sql), {Wert(nord)}); });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Wareneingang\rLieferant: Verleih Nord\rArtikel: Kabel\rAnzahl: 5"));
    // The refusal follows the confirmation: the supplier has to be looked up again after the
    // user's OK, since it was still there when the question was asked.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Lieferant ist nicht mehr vorhanden."));
    klicken(z->Command5);
    // Makes sure the other workstation's statement really ran during the booking.
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM ZugemBestand")), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM ZugAngebote")), 0);
    EXPECT_EQ(flüsse(), QStringList{});
    // The supplier list has been refilled and nothing is selected in it, so a further click can't
    // book for the supplier that is gone.
    EXPECT_EQ(eintrag(z->Combo3, QStringLiteral("Verleih Nord")), -1);
    EXPECT_EQ(z->Combo3->currentIndex(), -1);
}

// The last argument supplies the instance names, which GoogleTest requires to be unique and made
// of ASCII letters, digits and underscores, hence "Geloescht" without an umlaut.
INSTANTIATE_TEST_SUITE_P(
    Eingang, ZugemieteterEingangNebenher,
    ::testing::Values(Lieferantenfall{"AdresseGeloescht", "DELETE FROM Adressen WHERE AdressenID = ?"},
                      Lieferantenfall{"KeinLieferantMehr", "UPDATE Adressen SET Lieferant = False WHERE AdressenID = ?"}),
    testumgebung::NachName());

// Follows one row through its returns: 5 - 2 leaves 3, another workstation lowers that to 2, a
// return of 3 is refused, and the return of the last 2 deletes the row.
TEST_F(Zugemietet, TeilUndVolleRueckgabe)
{
    const long long id = bestand(kabel, 5);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    zelleKlicken(z->Grid2, 3, 1);
    ASSERT_TRUE(z->Frame2->isVisible());
    EXPECT_EQ(z->Text1->text(), QStringLiteral("5"));
    // For a return the supplier is fixed by the clicked line and can't be changed.
    EXPECT_FALSE(z->Combo3->isEnabled());
    EXPECT_EQ(z->Grid1->text(z->Grid1->zeile(), 0), QStringLiteral("Kabel"));
    // The field starts with the line's whole quantity, so it is emptied before a smaller one is
    // typed.
    z->Text1->clear();
    QTest::keyClicks(z->Text1, QStringLiteral("2"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Warenausgang\rLieferant: Verleih Nord\rArtikel: Kabel\rAnzahl: 2"));
    klicken(z->Command3);
    EXPECT_EQ(zeile(id), QStringLiteral("3|0|%1|%2|%3|1|0").arg(person).arg(nord).arg(kabel));
    zelleKlicken(z->Grid2, 3, 1);
    EXPECT_EQ(z->Text1->text(), QStringLiteral("3"));
    // Another workstation returns one meanwhile: the booking compares with what is stored now.
    andererArbeitsplatz(QStringLiteral("UPDATE ZugemBestand SET Anzahl = 2 WHERE ID = ?"), {Wert(id)});
    dialoge->meldungBeantworten(Knopf::ok);
    // The field still says 3 while 2 are stored. The check comes after the confirmation, hence two
    // answers for one click.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Anzahl zu hoch!"));
    EXPECT_FALSE(z->Command5->isEnabled());  // a return books with "OK" only
    klicken(z->Command3);
    EXPECT_EQ(zeile(id), QStringLiteral("2|0|%1|%2|%3|1|0").arg(person).arg(nord).arg(kabel));
    zelleKlicken(z->Grid2, 3, 1);
    EXPECT_EQ(z->Text1->text(), QStringLiteral("2"));
    dialoge->meldungBeantworten(Knopf::ok);
    klicken(z->Command3);
    // A full return keeps the old quantity and only marks the row deleted; 2 here is what was last
    // returned, not what is left. Such a row is free for a later receipt.
    EXPECT_EQ(zeile(id), QStringLiteral("2|0|%1|%2|%3|1|-1").arg(person).arg(nord).arg(kabel));
    EXPECT_EQ(zeilen(z->Grid2), QStringList{});
    const long long a = angebot();
    // Returns are booked as negative quantities. The refused return of 3 left no movement, and the
    // other workstation's direct update wrote none either.
    EXPECT_EQ(flüsse(), (QStringList{QStringLiteral("0|%1|%2|-2|%3|0").arg(a).arg(nord).arg(person),
                                     QStringLiteral("0|%1|%2|-2|%3|0").arg(a).arg(nord).arg(person)}));
}

// The order number is checked twice, on the click that would open the frame and again when
// booking. Each check is met here by its own line.
TEST_F(Zugemietet, RueckgabeEinerZeileBeimKundenAbgelehnt)
{
    bestand(kabel, 4, n);
    // Inserted second but listed first: the line in the warehouse stands in row 3, the one out on
    // the order in row 4.
    const long long frei = bestand(kabel, 2);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    EXPECT_EQ(z->Grid2->text(4, 6), QStringLiteral(" %1").arg(n));
    const QString unterwegs = QStringLiteral("Dieses Material ist unterwegs für Auftrag %1 und kann erst nach der Rücknahme an den "
                                             "Lieferanten zurückgegeben werden!")
                                  .arg(n);
    dialoge->meldungBeantworten(Knopf::ok, unterwegs);
    zelleKlicken(z->Grid2, 4, 1);
    EXPECT_FALSE(z->Frame2->isVisible());
    // Listed in the warehouse, issued by goods out at another workstation before the booking.
    zelleKlicken(z->Grid2, 3, 1);
    ASSERT_TRUE(z->Frame2->isVisible());
    andererArbeitsplatz(QStringLiteral("UPDATE ZugemBestand SET AuftragID = ? WHERE ID = ?"), {Wert(n), Wert(frei)});
    dialoge->meldungBeantworten(Knopf::ok);
    dialoge->meldungBeantworten(Knopf::ok, unterwegs);
    klicken(z->Command3);
    // The row keeps the order number set by the other workstation, and its quantity is untouched.
    EXPECT_EQ(zeile(frei), QStringLiteral("2|%1|%2|%3|%4|1|0").arg(n).arg(person).arg(nord).arg(kabel));
    EXPECT_EQ(flüsse(), QStringList{});
}

// Each step breaks one condition and repairs the one before, so the expected message can have only
// one cause.
TEST_F(Zugemietet, PruefungenVorDemBuchen)
{
    // A group without articles. Choosing it later empties the article grid and so leaves no
    // article line to book.
    einfügen(QStringLiteral("Artikelgruppen"), {{QStringLiteral("Artikelgruppe"), QStringLiteral("Leer")}, {QStringLiteral("gelöscht"), false}});
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    eingangBeginnen();
    // An empty quantity field counts as 0.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Anzahl = 0"));
    klicken(z->Command5);
    QTest::keyClicks(z->Text1, QStringLiteral("40000"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Anzahl darf höchstens 32767 sein!"));
    klicken(z->Command5);
    z->Text1->setText(QStringLiteral("3"));
    // An invalid QDate stands for an emptied date field.
    z->Text2->setzeDatum(QDate());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Datum fehlt!"));
    klicken(z->Command5);
    z->Text2->setzeDatum(QDate::currentDate());
    z->Combo1->setCurrentIndex(eintrag(z->Combo1, QStringLiteral("Leer")));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Artikel auswählen!"));
    klicken(z->Command5);
    // A cancelled confirmation writes nothing.
    z->Combo1->setCurrentIndex(eintrag(z->Combo1, QStringLiteral("Licht")));
    dialoge->meldungBeantworten(Knopf::abbrechen);
    klicken(z->Command5);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM ZugemBestand")), 0);
    EXPECT_EQ(flüsse(), QStringList{});
    // The confirmation has a title of its own and is recognised by its text; the other messages
    // must carry the title of the input checks.
    for (const auto& a : dialoge->angezeigt())
        if (a.text != QStringLiteral("Wareneingang\rLieferant: Verleih Nord\rArtikel: Kabel\rAnzahl: 3"))
            EXPECT_EQ(a.titel, QStringLiteral("Der Eingabewächter"));
}

TEST_F(Zugemietet, ZeileDieDerRahmenNichtZeigenKannAbgelehnt)
{
    // The supplier lost its supplier flag; the kit of the second line is gone.
    const long long id = bestand(kabel, 1);
    // Points the line at an id that Combo3 doesn't offer, which to the window is the same as a
    // supplier without its mark.
    db().ausführen(QStringLiteral("UPDATE ZugemBestand SET LieferantID = ? WHERE ID = ?"), {Wert(person), Wert(id)});
    const long long kit = bestand(999, 1);
    // No kit with the id 999 exists. Being of another kind, the line gets a heading of its own, so
    // the grid has four rows: heading, line, heading, line.
    db().ausführen(QStringLiteral("UPDATE ZugemBestand SET HerkunftID = 2 WHERE ID = ?"), {Wert(kit)});
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_EQ(zeilen(z->Grid2).size(), 4);
    const QString fehlt = QStringLiteral("Lieferant, Artikelgruppe oder Artikel dieser Zeile gibt es nicht mehr. Die Rückgabe kann hier "
                                         "nicht gebucht werden!");
    // The two stock lines; row 4 between them is the second heading.
    for (int r : {3, 5}) {
        dialoge->meldungBeantworten(Knopf::ok, fehlt);
        zelleKlicken(z->Grid2, r, 1);
        EXPECT_FALSE(z->Frame2->isVisible());
    }
}

TEST_F(Zugemietet, GepacktesMaterialGehtNichtAnDenLieferantenZurueck)
{
    // Five cables in the warehouse, packed by the container window into case 5.
    const long long id = bestand(kabel, 5);
    const long c = static_cast<long>(einfügen(QStringLiteral("Container"), {{QStringLiteral("InventarNr"), 0},
                                                                           {QStringLiteral("Name"), QStringLiteral("Kiste")},
                                                                           {QStringLiteral("lfdNr"), 5},
                                                                           {QStringLiteral("gelöscht"), false}}));
    // For sub-hired material InventarNr holds the ID of the stock row, which ties the case to this
    // line. Marked deleted, the content row doesn't count as packed yet, so the first click still
    // opens the frame.
    const long long inhalt = einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), Wert(c)}, {QStringLiteral("ArtikelID"), Wert(kabel)},
                                                                         {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("InventarNr"), Wert(id)},
                                                                         {QStringLiteral("Anzahl"), 5}, {QStringLiteral("LieferantID"), Wert(nord)},
                                                                         {QStringLiteral("gelöscht"), true}, {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    // Packed while the frame is open: the booking finds it.
    zelleKlicken(z->Grid2, 3, 1);
    ASSERT_TRUE(z->Frame2->isVisible());
    andererArbeitsplatz(QStringLiteral("UPDATE Containerinhalt SET gelöscht = false WHERE ContainerInhaltID = ?"), {Wert(inhalt)});
    // The text is put together from the container's name and its lfdNr.
    const QString gepackt = QStringLiteral("Dieses Material ist in Kiste Nr. 5 gepackt und kann erst nach dem Auspacken an den Lieferanten "
                                           "zurückgegeben werden!");
    dialoge->meldungBeantworten(Knopf::ok);
    dialoge->meldungBeantworten(Knopf::ok, gepackt);
    klicken(z->Command3);
    EXPECT_EQ(zeile(id), QStringLiteral("5|0|%1|%2|%3|1|0").arg(person).arg(nord).arg(kabel));
    EXPECT_EQ(flüsse(), QStringList{});
    // The next click is refused before the frame opens.
    dialoge->meldungBeantworten(Knopf::ok, gepackt);
    zelleKlicken(z->Grid2, 3, 1);
    EXPECT_FALSE(z->Frame2->isVisible());
    EXPECT_TRUE(dialoge.prüfen());
}

// The ID alone doesn't identify the material, because receipts reuse deleted rows. The booking
// must also compare the article, or it would send back two spotlights as cables.
TEST_F(Zugemietet, EineInzwischenNeuBelegteZeileWirdNichtZurueckgegeben)
{
    const long long id = bestand(kabel, 5);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    zelleKlicken(z->Grid2, 3, 1);
    ASSERT_TRUE(z->Frame2->isVisible());
    // Another workstation returns the five and receives two spotlights, which take the row.
    andererArbeitsplatz(QStringLiteral("UPDATE ZugemBestand SET ArtikelID = ?, Anzahl = 2 WHERE ID = ?"), {Wert(scheinwerfer), Wert(id)});
    dialoge->meldungBeantworten(Knopf::ok);
    // The field still says 5 and only 2 are stored, yet the message isn't the one about the
    // quantity: the article is compared first.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Diese Zeile gibt es nicht mehr!"));
    klicken(z->Command3);
    EXPECT_EQ(zeile(id), QStringLiteral("2|0|%1|%2|%3|1|0").arg(person).arg(nord).arg(scheinwerfer));
    EXPECT_EQ(flüsse(), QStringList{});
    // The refusal also reloads the grid, which now shows the row's new content under the same ID.
    EXPECT_EQ(zeilen(z->Grid2), (QStringList{QStringLiteral("|Artikel |||||||"),
                                             QStringLiteral(" 2|Scheinwerfer| %1|1|Verleih Nord|02.05.2022|Lager| %2| %3")
                                                 .arg(scheinwerfer).arg(id).arg(nord)}));
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(Zugemietet, DasFensterSiehtAusWieBeschrieben)
{
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    auto* fläche = z->Grid2->parentWidget();
    EXPECT_EQ(fläche->palette().color(QPalette::Window), QColor(Qt::black));
    // A palette colour alone isn't enough: a child widget paints its background only with this
    // flag set.
    EXPECT_TRUE(fläche->autoFillBackground());
    for (QGroupBox* r : {z->Frame1, z->Frame2}) {
        // The object name in the failure message tells which of the two frames is meant.
        EXPECT_EQ(r->palette().color(QPalette::Window), QColor(0x40, 0x40, 0x40)) << r->objectName().toStdString();
        EXPECT_EQ(r->palette().color(QPalette::WindowText), QColor(Qt::yellow));
        // family() returns the font that was asked for, not the one found on the machine, so the
        // check also holds where the font isn't installed.
        EXPECT_EQ(r->font().family(), QStringLiteral("Comic Sans MS"));
        EXPECT_TRUE(r->font().bold());
    }
    auto* label = z->Frame2->findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(label->font().family(), QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(z->Command3->font().family(), QStringLiteral("Comic Sans MS"));
    // The casts give the list a single element type, which the loop needs to deduce it. A widget
    // without a font of its own takes its parent's, so Arial here has to be set on the widgets
    // themselves.
    for (QWidget* w : {static_cast<QWidget*>(z->Grid1), static_cast<QWidget*>(z->Grid2), static_cast<QWidget*>(z->Combo3),
                       static_cast<QWidget*>(z->Text1)}) {
        EXPECT_EQ(w->font().family(), QStringLiteral("Arial")) << w->objectName().toStdString();
        EXPECT_TRUE(w->font().bold());
    }
}

TEST_F(Zugemietet, EingefuegtesNimmtDieAnzahlNurAlsZiffern)
{
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    eingangBeginnen();
    QGuiApplication::clipboard()->setText(QStringLiteral("5x7"));
    z->Text1->setFocus();
    warten();
    QTest::keyClick(z->Text1, Qt::Key_Insert, Qt::ShiftModifier);
    // Pasted text is cut at the first character that isn't a digit: "5x7" gives 5, not 57.
    EXPECT_EQ(z->Text1->text(), QStringLiteral("5"));
    // The context menu's paste likewise.
    z->Text1->clear();
    bool eingefügt = false;
    // Set up before the menu opens, as it has to act while the menu is up. It runs on the next
    // pass of an event loop, whether that is the menu's own or the one in warten().
    QTimer::singleShot(0, [&] {
        auto* menü = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menü) return;
        // The menu's entry for pasting, as the toolkit names it.
        for (QAction* a : menü->actions())
            if (a->text().section(QLatin1Char('\t'), 0, 0) == QCoreApplication::translate("QLineEdit", "&Paste")) {
                // The comparison uses only the part before the tab, since a shortcut may follow
                // it, and translates "&Paste" as QLineEdit does, so it holds in any interface
                // language.
                eingefügt = true;
                a->trigger();
            }
        // An open popup would keep catching the input meant for the window.
        menü->close();
    });
    QContextMenuEvent zeigen(QContextMenuEvent::Mouse, QPoint(5, 5), z->Text1->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(z->Text1, &zeigen);
    // Gives the timer its chance to run while the local variables it refers to still exist.
    warten();
    // Without this check a missing menu or entry would show up only as an empty field.
    EXPECT_TRUE(eingefügt);
    EXPECT_EQ(z->Text1->text(), QStringLiteral("5"));
}

// The placeholder address " Kein Adressat" is offered neither as the staff
// member working in the window nor as the supplier of a receipt.
TEST_F(Zugemietet, DerPlatzhalterIstKeinMitarbeiterUndKeinLieferant)
{
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    // Collects the whole list, so the comparisons below fail on any extra entry, not just on the
    // placeholder.
    auto texte = [](const QComboBox* c) {
        QStringList t;
        for (int i = 0; i < c->count(); ++i) t << ctl::textAus(c->itemText(i));
        return t;
    };
    EXPECT_EQ(texte(z->Combo2), QStringList{QStringLiteral("Lager")});
    // The supplier list is already filled when the window opens, so no receipt has to be started
    // to look at it.
    EXPECT_EQ(texte(z->Combo3), QStringList{QStringLiteral("Verleih Nord")});
}

} // namespace
} // namespace eingangstest
