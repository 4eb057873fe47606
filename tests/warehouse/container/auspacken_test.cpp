// Unpacking: one numbered item in the frame "Entnahme aus Container" (double
// click, Ok, scan), all own contents of an article, a scan into the
// container's field, the whole container through the menu; each writes
// exactly its rows and checks the right to change containers.
#include "umgebung.h"

#include "platform/controls/gitter.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace containertest {
namespace {

using auftragstest::klicken;
using auftragstest::kRecht;

// The one "Kiste" under test holds four rows of the article "Spot", one for each case that
// unpacking has to tell apart: two numbered items, a plain count of 2, and one piece belonging to
// a supplier. The tests read a row back as a short text with zeile() and compare it with lebend()
// or ausgepackt().
class Auspacken : public MitContainerfenster {
protected:
    // c is the container being unpacked. The other, of the same type, is there so that a test can
    // show that rows lying in it are left alone.
    long c = 0, anderer = 0;
    long spot = 0, s1 = 0, s2 = 0, lieferung = 0, verleiher = 0;
    // The ids of the content rows are kept because a withdrawal in the frame sets ContainerID to
    // 0: afterwards a row can no longer be found through its container.
    long r1 = 0, r2 = 0, rMenge = 0, rLieferung = 0;
    void SetUp() override
    {
        // The base goes first: the items and the article group used below are not set up in this
        // class.
        MitContainerfenster::SetUp();
        typ(QStringLiteral("Kiste"));
        c = container(QStringLiteral("Kiste"), 1, teil[0]);
        anderer = container(QStringLiteral("Kiste"), 2, teil[1]);
        spot = static_cast<long>(einfügen(QStringLiteral("ArtikelBezeichnungen"), {{QStringLiteral("ArtikelBezeichnung"), QStringLiteral("Spot")},
                                                                                  {QStringLiteral("ArtikelgruppenID"), Wert(gruppe)},
                                                                                  {QStringLiteral("gelöscht"), false}}));
        s1 = gerät(spot, QStringLiteral(" 601"));
        s2 = gerät(spot, QStringLiteral(" 602"));
        verleiher = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Verleih Süd")},
                                                                           {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        // The supplier's delivery of 3 "Spot". One piece of it is packed below, with the id of
        // this row standing where own items have their inventory number.
        lieferung = static_cast<long>(einfügen(QStringLiteral("ZugemBestand"), {{QStringLiteral("AuftragID"), 0},
                                                                                {QStringLiteral("LieferantID"), Wert(verleiher)},
                                                                                {QStringLiteral("ArtikelID"), Wert(spot)},
                                                                                {QStringLiteral("HerkunftID"), 1},
                                                                                {QStringLiteral("Anzahl"), 3},
                                                                                {QStringLiteral("gelöscht"), false}}));
        r1 = inhalt(c, spot, 1, s1);
        r2 = inhalt(c, spot, 1, s2);
        // Two pieces without an inventory number. This row supplies the 2 in the article's cell,
        // and it never appears in the list of the withdrawal frame.
        rMenge = inhalt(c, spot, 2);
        rLieferung = inhalt(c, spot, 1, lieferung, verleiher);
    }
    // A failed ASSERT leaves just this helper, not the test, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE. The container is chosen by the barcode of its own item, 501, which
    // leads to running number 1.
    void öffnenUndWählen()
    {
        ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
        eingabe(w->Text11, QStringLiteral("501"));
        ASSERT_EQ(platform::controls::kurztextAus(w->Combo4->currentText()), QStringLiteral("1"));
    }
    // The cell of "Spot": its count of 2 first opens the count editor, left
    // with Escape; then the withdrawal frame for its numbered items.
    void entnahmeÖffnen()
    {
        zelleKlicken(w->Grid1, 3, 3);
        ASSERT_TRUE(w->Text8->isVisible());
        EXPECT_EQ(w->Text8->text(), QStringLiteral("2"));
        EXPECT_FALSE(w->Frame6->isVisible());
        QTest::keyClick(w->Text8, Qt::Key_Escape);
        warten();
        EXPECT_FALSE(w->Text8->isVisible());
        ASSERT_TRUE(w->Frame6->isVisible());
    }
    // The entries as displayed and in their order, so a comparison also covers the leading blank
    // of the barcodes.
    QStringList liste()
    {
        QStringList z;
        for (int i = 0; i < w->List1->count(); ++i) z << w->List1->item(i)->text();
        return z;
    }
    // Row id:ContainerID:gelöscht:Personal.
    QString zeile(long id)
    {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ContainerID, gelöscht, Personal FROM Containerinhalt WHERE ContainerInhaltID = ?"),
                                      {Wert(id)});
        // The flag is turned into 1 or 0 here, so the expected texts do not depend on how the
        // database file stores True, which a plain number query returns as -1.
        return QStringLiteral("%1:%2:%3").arg(rs.feld(0).alsGanzzahl()).arg(rs.feld(1).alsBool() ? 1 : 0).arg(rs.feld(2).alsGanzzahl());
    }
    // A row still packed: in c, not deleted, no person entered. With c = 5 this is "5:0:0".
    QString lebend(long id) { return QStringLiteral("%1:0:0").arg(c); }
    // What a withdrawal through the frame leaves: container 0, deleted, and the person who did it.
    // The scan into the container's field and the menu leave a different trace, with the container
    // id kept and person 0.
    QString ausgepackt() { return QStringLiteral("0:1:%1").arg(person); }
};

// Withdrawing the last numbered item closes the frame, while the plain count and the supplier's
// piece stay packed.
TEST_F(Auspacken, EinzelnImRahmen)
{
    ASSERT_NO_FATAL_FAILURE(öffnenUndWählen());
    ASSERT_NO_FATAL_FAILURE(entnahmeÖffnen());
    EXPECT_EQ(liste(), (QStringList{QStringLiteral(" 601"), QStringLiteral(" 602")}));
    EXPECT_EQ(w->Label37->text(), QStringLiteral("Spot"));
    EXPECT_EQ(w->Label36->text(), QStringLiteral("2"));
    // A double click withdraws the item and leaves Ok off until the next click.
    doppelklick(w->List1, 0);
    EXPECT_EQ(zeile(r1), ausgepackt());
    EXPECT_EQ(liste(), QStringList{QStringLiteral(" %1").arg(s2)});
    EXPECT_FALSE(w->Command9->isEnabled());
    // A real mouse click on the viewport makes the list emit its click signals; setting the
    // current row from code would not.
    QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, w->List1->visualItemRect(w->List1->item(0)).center());
    warten();
    klicken(w->Command9);
    warten();
    EXPECT_EQ(zeile(r2), ausgepackt());
    EXPECT_FALSE(w->Frame6->isVisible());
    EXPECT_TRUE(w->Combo3->isEnabled());
    EXPECT_EQ(zeile(rMenge), lebend(rMenge));
    EXPECT_EQ(zeile(rLieferung), lebend(rLieferung));
    // Still the 2 of the plain count: the numbered items were not part of this figure before, so
    // taking them out does not lower it.
    EXPECT_EQ(w->Grid1->text(3, 3), QStringLiteral(" 2"));
}

// A scan that matches an entry withdraws it at once, without Ok. The frame stays open because one
// numbered item is left.
TEST_F(Auspacken, ScanImRahmen)
{
    ASSERT_NO_FATAL_FAILURE(öffnenUndWählen());
    ASSERT_NO_FATAL_FAILURE(entnahmeÖffnen());
    eingabe(w->Text9, QStringLiteral("602"));
    EXPECT_EQ(zeile(r2), ausgepackt());
    EXPECT_EQ(zeile(r1), lebend(r1));
    EXPECT_TRUE(w->Frame6->isVisible());
    // A scan that is no entry of the list: nothing.
    eingabe(w->Text9, QStringLiteral("502"));
    // 502 belongs to an existing item, but not to one in this list. The text stays in the field
    // and the list is unchanged.
    EXPECT_EQ(w->Text9->text(), QStringLiteral("502"));
    EXPECT_EQ(liste(), QStringList{QStringLiteral(" %1").arg(s1)});
}

// "All" means the own contents, including the plain count that the list does not show. The
// supplier's row is the one that must survive.
TEST_F(Auspacken, AlleAuspackenNurEigenes)
{
    ASSERT_NO_FATAL_FAILURE(öffnenUndWählen());
    ASSERT_NO_FATAL_FAILURE(entnahmeÖffnen());
    // The answer has to be set before the click, because the question is raised while the click is
    // being handled.
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Wirklich alle auspacken?"));
    klicken(w->Command14);
    warten();
    EXPECT_EQ(zeile(r1), lebend(r1));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wirklich alle auspacken?"));
    klicken(w->Command14);
    warten();
    for (long r : {r1, r2, rMenge}) EXPECT_EQ(zeile(r), ausgepackt());
    EXPECT_EQ(zeile(rLieferung), lebend(rLieferung));
    EXPECT_FALSE(w->Frame6->isVisible());
}

TEST_F(Auspacken, ScanInsContainerfeld)
{
    // An item packed in the other container: its barcode is known, yet scanning it here must give
    // the message and leave its row live.
    const long fremd = inhalt(anderer, kabel, 1, teil[2]);
    ASSERT_NO_FATAL_FAILURE(öffnenUndWählen());
    eingabe(w->Text2, QStringLiteral("601"));
    // The scan marks the item's rows unpacked and nothing else.
    EXPECT_EQ(zeile(r1), QStringLiteral("%1:1:0").arg(c));
    EXPECT_EQ(w->Text2->text(), QString());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der gewählte Artikel ist in dem Container nicht enthalten\noder nicht eindeutig erfasst !"));
    eingabe(w->Text2, QStringLiteral("4006381333931"));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(zeile(fremd), QStringLiteral("%1:0:0").arg(anderer));
    // A barcode nobody carries is cleared silently.
    eingabe(w->Text2, QStringLiteral("999"));
    EXPECT_EQ(w->Text2->text(), QString());
}

// Unlike the frame, the menu also empties out the supplier's row, and it marks the rows deleted
// with their container id kept.
TEST_F(Auspacken, MenüLeertDenGanzenContainer)
{
    // The case was out on order 9 and came back: its issue rows stay.
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), 9}, {QStringLiteral("ContainerID"), Wert(c)},
                                              {QStringLiteral("ArtikelID"), Wert(spot)}, {QStringLiteral("Anzahl"), 2},
                                              {QStringLiteral("Anzahlzurück"), 2}});
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    // Without a chosen container the entry does nothing.
    w->ContainerAuspacken->trigger();
    // No answer has been set up to this point, so a message raised by the entry would go
    // unanswered.
    warten();
    eingabe(w->Text11, QStringLiteral("501"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Diese Funktion entleert den Container\nKiste 1.\nEine Kontrolle des Inhaltes findet "
                                                          "nicht statt.\nDer Container bleibt erhalten."));
    menü(w->ContainerAuspacken);
    ASSERT_TRUE(dialoge.prüfen());
    for (long r : {r1, r2, rMenge, rLieferung}) EXPECT_EQ(zeile(r), QStringLiteral("%1:1:0").arg(c));
    // The containers themselves remain, as the message promises.
    EXPECT_EQ(container().size(), 2);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE ContainerID = ?"), {Wert(c)}), 1);
    EXPECT_TRUE(w->Combo3->isEnabled());
}

// Four ways to unpack are tried in turn: menu, scan, Ok and "all". Opening the frame needs no
// right; the check comes with the change.
TEST_F(Auspacken, OhneRechtBleibtAllesDrin)
{
    recht(1);
    ASSERT_NO_FATAL_FAILURE(öffnenUndWählen());
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    menü(w->ContainerAuspacken);
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    eingabe(w->Text2, QStringLiteral("601"));
    ASSERT_NO_FATAL_FAILURE(entnahmeÖffnen());
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    w->List1->setCurrentRow(0);
    klicken(w->Command9);
    warten();
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    // The refusal comes before the question whether to unpack all, for which no answer is set
    // here.
    klicken(w->Command14);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    for (long r : {r1, r2, rMenge, rLieferung}) EXPECT_EQ(zeile(r), lebend(r));
}

} // namespace
} // namespace containertest

namespace containertest {
namespace {

TEST_F(Auspacken, AlleAuspackenGanzOderGarNicht)
{
    ASSERT_NO_FATAL_FAILURE(öffnenUndWählen());
    ASSERT_NO_FATAL_FAILURE(entnahmeÖffnen());
    // Another workstation holds the file's write lock: the unpacking fails as a whole.
    auto zweite = platform::db::Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")));
    zweite.beginnen();
    // Setting Anzahl to itself changes no data but takes the write lock, which the open
    // transaction holds until it is rolled back below.
    zweite.ausführen(QStringLiteral("UPDATE Containerinhalt SET Anzahl = Anzahl WHERE ContainerInhaltID = ?"), {Wert(rLieferung)});
    dialoge->andererArbeitsplatz(zweite);
    // A short wait for the lock keeps the test quick. It is set back to 10000 after the click.
    db().setzeWartezeit(50);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wirklich alle auspacken?"));
    // No text is given for this message; the check further down looks for 3260 in it.
    dialoge->meldungBeantworten(Knopf::ok);
    klicken(w->Command14);
    warten();
    zweite.zurücknehmen();
    db().setzeWartezeit(10000);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dialoge->angezeigt().back().text.contains(QStringLiteral("3260")));
    for (long r : {r1, r2, rMenge, rLieferung}) EXPECT_EQ(zeile(r), lebend(r));
    // The frame stays open after the failure, so the unpacking can be tried again.
    EXPECT_TRUE(w->Frame6->isVisible());
}

TEST_F(Auspacken, EinInzwischenUmgepacktesGeraetBleibtImAnderenContainer)
{
    ASSERT_NO_FATAL_FAILURE(öffnenUndWählen());
    ASSERT_NO_FATAL_FAILURE(entnahmeÖffnen());
    // Another workstation moves " 601" into "Kiste" Nr. 2 meanwhile.
    andererArbeitsplatz(QStringLiteral("UPDATE Containerinhalt SET ContainerID = ? WHERE ContainerInhaltID = ?"), {Wert(anderer), Wert(r1)});
    // The list was filled before the move and still offers " 601" in its first line. The
    // withdrawal must notice that the row has left c, write nothing to it and refill the list
    // without a message.
    doppelklick(w->List1, 0);
    EXPECT_EQ(zeile(r1), QStringLiteral("%1:0:0").arg(anderer));
    EXPECT_EQ(zeile(r2), lebend(r2));
    EXPECT_EQ(liste(), QStringList{QStringLiteral(" %1").arg(s2)});
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

} // namespace
} // namespace containertest
