// Containers coming back: booked whole (packed or unpacked), the content
// check with "&Container buchen", a number of no container, and the packing
// of returned pieces into the container chosen in "Einlagern in Container".
#include "umgebung.h"

#include "platform/controls/gitter.h"
#include "support/roh.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace eingangstest {
namespace {

// Fixture with one container that carries pieces of two orders. The order under test, n, has a
// spotlight, 4 cables and the case itself out in it, and the earlier order m still has 2 cables
// out under the same ContainerID. A booking that selected by container alone would therefore also
// hit m's row, and the tests look for that.
class Container : public MitWareneingang {
protected:
    long kiste = 0;      // the case's article
    long fall = 0;       // the case's item, barcode " 3001"
    long container = 0;  // "Kiste" Nr. 5
    long m = 0;          // an earlier order the container went out on
    // Row ids of the issued lines, read back through kommission(). zAlt belongs to m, the other
    // three to n.
    long long zFall = 0, zTeil = 0, zKabel = 0, zAlt = 0;

    void SetUp() override
    {
        // Has to come first: the cable, the spotlight with its items and order n, all used below,
        // come from the base fixture.
        MitWareneingang::SetUp();
        einfügen(QStringLiteral("Containertypen"), {{QStringLiteral("Name"), QStringLiteral("Kiste")}, {QStringLiteral("gelöscht"), false}});
        // The ids build on each other: the article is needed for the item, and the item's id is
        // what links the container to its case.
        kiste = mietartikel(QStringLiteral("Transportkiste"), true);
        fall = gerät(kiste, QStringLiteral(" 3001"));
        container = static_cast<long>(einfügen(QStringLiteral("Container"), {{QStringLiteral("InventarNr"), Wert(fall)},
                                                                            {QStringLiteral("Name"), QStringLiteral("Kiste")},
                                                                            {QStringLiteral("lfdNr"), 5},
                                                                            {QStringLiteral("gelöscht"), false}}));
        m = auftrag({{QStringLiteral("Datum"), tag(2022, 5, 1, 8)}, {QStringLiteral("bisDatum"), tag(2022, 5, 2, 18)}});
        zAlt = ausgeben(kabel, 1, 2, 0, 0, container, m);
        // The tests expect grid rows and logged movements in the order of these three issues:
        // spotlight, cables, case. Reordering them changes the expected lists.
        zTeil = ausgeben(scheinwerfer, 1, 1, teil[0], 0, container);
        zKabel = ausgeben(kabel, 1, 4, 0, 0, container);
        zFall = ausgeben(kiste, 1, 1, fall, 0, container);
        // The container's own content list, kept apart from the issued lines. This single
        // undeleted row is what the tests count: still 1 after a packed return, 0 after unpacking.
        einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), Wert(container)}, {QStringLiteral("ArtikelID"), Wert(kabel)},
                                                    {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("InventarNr"), 0},
                                                    {QStringLiteral("Anzahl"), 4}, {QStringLiteral("LieferantID"), 0},
                                                    {QStringLiteral("gelöscht"), false}, {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    }
    // The barcode is stored with a leading blank but scanned without it. A failing ASSERT leaves
    // just this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void fallScannen()
    {
        scannen(QStringLiteral("3001"));
        ASSERT_TRUE(w->Frame2->isVisible());
    }
    // Option is an index into Option2: 1 takes the container back packed, 3 unpacks it. Needs the
    // question opened by fallScannen() with no option chosen yet, since the booking button must
    // still be disabled on entry.
    void buchen(int option)
    {
        ASSERT_FALSE(w->Command4->isEnabled());
        klicken(w->Option2[option]);
        ASSERT_TRUE(w->Command4->isEnabled());
        // The answer is queued before the click because the question comes up while the click is
        // being handled.
        dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Sind Sie sicher dass der Container vollständig ist?"));
        klicken(w->Command4);
        EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
        EXPECT_FALSE(w->Frame2->isVisible());
        EXPECT_TRUE(w->Text1->isEnabled());
    }
    // Counts rows, not pieces: 4 cables in one row count as 1. The condition goes straight after
    // WHERE, so it can't be empty; "1 = 1" counts deleted rows too.
    long long inhalt(const QString& bedingung, const QList<Wert>& werte = {})
    {
        return zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE ") + bedingung, werte);
    }
};

TEST_F(Container, DerScanDesKoffersZeigtDenInhaltDiesesAuftrags)
{
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    ASSERT_NO_FATAL_FAILURE(fallScannen());
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("Was soll mit Kiste Nr. 5 geschehen?"));
    // Further scans are locked out while the question is open; buchen() checks that the field is
    // enabled again afterwards.
    EXPECT_FALSE(w->Text1->isEnabled());
    EXPECT_FALSE(w->Option2[2]->isEnabled());
    // The cable line shows 4, not 6: the 2 cables of order m lie under the same container but are
    // left out.
    EXPECT_EQ(zeilen(w->Grid2), (QStringList{QStringLiteral(" 1|Scheinwerfer| %1| 1| 0| 1001| 0").arg(scheinwerfer),
                                             QStringLiteral(" 4|Kabel| %1| 1| 0|0| 0").arg(kabel),
                                             QStringLiteral(" 1|Transportkiste| %1| 1| 0| 3001| 1").arg(kiste)}));
    EXPECT_TRUE(bewegungen().isEmpty());
}

TEST_F(Container, KomplettEingelagertBuchtNurDiesenAuftrag)
{
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    ASSERT_NO_FATAL_FAILURE(fallScannen());
    ASSERT_NO_FATAL_FAILURE(buchen(1));
    // The string starts with issued and back, followed by the person who booked, and ends with the
    // container. A packed return fills in back and person and leaves the container in place.
    EXPECT_EQ(kommission(zTeil), QStringLiteral("1|1|%1|0|%2").arg(person).arg(container));
    EXPECT_EQ(kommission(zKabel), QStringLiteral("4|4|%1|0|%2").arg(person).arg(container));
    EXPECT_EQ(kommission(zFall), QStringLiteral("1|1|%1|0|%2").arg(person).arg(container));
    EXPECT_EQ(kommission(zAlt), QStringLiteral("2|0|0|0|%1").arg(container));
    EXPECT_EQ(bewegungen(), (QStringList{QStringLiteral("%1|1|0|1|%2").arg(scheinwerfer).arg(teil[0]),
                                         QStringLiteral("%1|1|0|4|0").arg(kabel), QStringLiteral("%1|1|0|1|%2").arg(kiste).arg(fall)}));
    EXPECT_TRUE(bewegungen(m).isEmpty());
    EXPECT_TRUE(zeilen(w->Grid3).isEmpty());
    EXPECT_EQ(inhalt(QStringLiteral("gelöscht = false")), 1);
}

TEST_F(Container, AuspackenLeertDenContainer)
{
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    ASSERT_NO_FATAL_FAILURE(fallScannen());
    ASSERT_NO_FATAL_FAILURE(buchen(3));
    // Unlike the packed return, the last field is 0 here: the line is back and no longer tied to
    // the container.
    EXPECT_EQ(kommission(zKabel), QStringLiteral("4|4|%1|0|0").arg(person));
    // Not limited to order n, so the line of order m must have lost its container as well,
    // although its cables are still out.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE ContainerID = ?"), {Wert(container)}), 0);
    EXPECT_EQ(inhalt(QStringLiteral("gelöscht = false")), 0);
    EXPECT_EQ(bewegungen().size(), 3);
    // Opened again (the case itself is back now, so not by its scan): no option chosen, nothing listed.
    w->menutod();
    w->Containerannahme(container);
    ASSERT_TRUE(w->Frame2->isVisible());
    EXPECT_TRUE(zeilen(w->Grid2).isEmpty());
    for (QRadioButton* o : w->Option2) EXPECT_FALSE(o->isChecked());
    EXPECT_FALSE(w->Command4->isEnabled());
}

TEST_F(Container, DieInhaltskontrolleBuchtDieStueckeOhneDenKoffer)
{
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    ASSERT_NO_FATAL_FAILURE(fallScannen());
    klicken(w->Option2[0]);
    klicken(w->Command4);
    ASSERT_TRUE(w->Frame13->isVisible());
    // Counting: 4 issued, 3 counted, then 2 more is too many.
    zelleKlicken(w->Grid2, 3, 1);
    ASSERT_TRUE(w->Text6->isEnabled());
    tippen(w->Text6, QStringLiteral("3x"));
    EXPECT_EQ(w->Text6->text(), QStringLiteral("3"));
    klicken(w->Command15);
    EXPECT_EQ(w->Grid2->text(3, 6), QStringLiteral("3"));
    zelleKlicken(w->Grid2, 3, 1);
    tippen(w->Text6, QStringLiteral("2"));
    // 3 already counted plus 2 makes 5, more than the 4 issued. The entry is refused as a whole,
    // so the cell keeps 3 rather than being capped at 4.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Überzahl!!"));
    klicken(w->Command15);
    EXPECT_EQ(w->Grid2->text(3, 6), QStringLiteral("3"));

    klicken(w->Command20);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(kommission(zTeil), QStringLiteral("1|1|%1|0|%2").arg(person).arg(container));
    EXPECT_EQ(kommission(zFall), QStringLiteral("1|0|0|0|%1").arg(container));
    // The 3 counted cables are not booked: the line still has 0 back and no person.
    EXPECT_EQ(kommission(zKabel), QStringLiteral("4|0|0|0|%1").arg(container));
    EXPECT_EQ(bewegungen(), QStringList{QStringLiteral("%1|1|0|1|%2").arg(scheinwerfer).arg(teil[0])});
    EXPECT_TRUE(w->Frame13->isVisible());

    // A number that is no container's opens nothing.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Zu dieser Nummer gibt es keinen Container!"));
    tippen(w->Text3, QStringLiteral("999"));
    taste(w->Text3, Qt::Key_Return);
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    // The failed lookup must leave the container under check selected.
    EXPECT_EQ(w->Label15->text(), QString::number(container));
    klicken(w->Command21);
    EXPECT_FALSE(w->Frame13->isVisible());
}

TEST_F(Container, ZurueckgebuchteStueckeWerdenEingelagert)
{
    // Gives the cable article a second barcode. The id isn't needed, because cables are issued as
    // bulk with item number 0 and the scan goes by barcode.
    const long zweite = gerät(kabel, QStringLiteral(" 2002"));
    (void)zweite;
    ausgeben(kabel, 1, 3);
    const long long s = ausgeben(scheinwerfer, 1, 1, teil[1]);
    // Leaves the container without valid content but with one row that can be reused.
    db().ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = true"));  // a deleted row to take
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    // The case's barcode chooses type and number.
    tippen(w->Text7, QStringLiteral("3001"));
    taste(w->Text7, Qt::Key_Return);
    ASSERT_NE(w->List4->currentItem(), nullptr);
    EXPECT_EQ(w->List4->currentItem()->text().left(1), QStringLiteral("5"));
    // With the focus here the next scans land in the return field without a click.
    EXPECT_EQ(QApplication::focusWidget(), w->Text1);

    scannen(QStringLiteral("2001"));
    scannen(QStringLiteral("2002"));
    scannen(QStringLiteral("1002"));
    // The container stays 0 on the issued line: packing is recorded in Containerinhalt, not on the
    // order's line.
    EXPECT_EQ(kommission(s), QStringLiteral("1|1|%1|0|0").arg(person));
    // Summed over both cable lines of the order, 4 in the case and 3 loose, so the test doesn't
    // fix which line the two scans are booked on.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahlzurück) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ?"),
                   {Wert(n), Wert(kabel)}),
              2);
    // The bulk pieces raise one row of the article; the item has its own.
    EXPECT_EQ(inhalt(QStringLiteral("gelöscht = false AND ContainerID = ? AND ArtikelID = ? AND InventarNr = 0 AND Anzahl = 2"),
                     {Wert(container), Wert(kabel)}),
              1);
    EXPECT_EQ(inhalt(QStringLiteral("gelöscht = false AND ContainerID = ? AND InventarNr = ? AND Anzahl = 1"), {Wert(container), Wert(teil[1])}), 1);
    // One row for the cables and one for the spotlight. Had the deleted row been left unused, this
    // would be 3.
    EXPECT_EQ(inhalt(QStringLiteral("1 = 1")), 2);  // the deleted row was taken

    // After "Auswahl zurücksetzen" nothing is packed.
    klicken(w->Command19);
    EXPECT_EQ(w->List4->count(), 0);
    ausgeben(kabel, 1, 1);
    scannen(QStringLiteral("2001"));
    EXPECT_EQ(inhalt(QStringLiteral("gelöscht = false")), 2);
}

TEST_F(Container, EinMisslungenesAuspackenNimmtDieBuchungZurueckUndMeldetDanach)
{
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    {
        // The trigger stays in the database after this block has ended the raw access. From then
        // on an update of a content row fails, which unpacking needs and a packed return does not.
        testumgebung::Rohzugriff roh(pfad(QStringLiteral("Daten.mdb")));
        roh.ausführen(QStringLiteral("CREATE TRIGGER nein BEFORE UPDATE ON Containerinhalt BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END;"));
    }
    ASSERT_NO_FATAL_FAILURE(fallScannen());
    // Clicked by hand because buchen() expects a booking that succeeds and a single dialog; here
    // the error box follows the question, and the answers are queued in that order.
    klicken(w->Option2[3]);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Sind Sie sicher dass der Container vollständig ist?"));
    dialoge->meldungBeantworten(Knopf::ok);
    klicken(w->Command4);
    // Shown after the booking went back (the scripted dialogs refuse a box
    // inside a transaction); the question closes and the window is usable.
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dialoge->angezeigt().back().text.contains(QStringLiteral("abgelehnt")));
    // Both changes to the line are undone together: nothing is back, and the container is still
    // entered.
    EXPECT_EQ(kommission(zKabel), QStringLiteral("4|0|0|0|%1").arg(container));
    EXPECT_TRUE(bewegungen().isEmpty());
    EXPECT_EQ(inhalt(QStringLiteral("gelöscht = false")), 1);
    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());
}

} // namespace
} // namespace eingangstest
