// The contents of a container and the count editor over a quantity: the
// count goes onto one row, 0 unpacks, a raise beyond the free stock writes
// nothing and opens the input guard, a sub-hired delivery is counted against
// its own stock.
#include "umgebung.h"

#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/sound/warnton.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace containertest {
namespace {

// Fixture for all tests here: every test starts with one container of type "Kiste", still without
// contents. The test adds its rows with inhalt, then opens the window and enters 501 in Text11 to
// get the contents into Grid1.
class Inhalt : public MitContainerfenster {
protected:
    // The container's ID, as it stands in Containerinhalt.ContainerID. It is 0 until SetUp has
    // run, and 0 is also what an unpacked row carries.
    long c = 0;
    void SetUp() override
    {
        MitContainerfenster::SetUp();
        typ(QStringLiteral("Kiste"));
        c = container(QStringLiteral("Kiste"), 1, teil[0]);
    }
    // Row and column count from 0, as in Grid1->text. With a single article packed, row 2 is the
    // group heading and row 3 the article; column 3 holds the own count, and delivery columns
    // start at 4.
    void zelle(int zeile, int spalte) { zelleKlicken(w->Grid1, zeile, spalte); }
    // The guard opened by a raise beyond the free stock, left with "Abbrechen".
    void wächterSchließen()
    {
        // A failed ASSERT leaves only this helper, not the calling test: the button is then not
        // clicked and the test goes on with its next line.
        ASSERT_TRUE(w->Frame9->isVisible());
        auftragstest::klicken(w->Command13);
        warten();
    }
    // Returns the grid from row 2 down, one string per row with the cells joined by "|". An
    // article with ID 7 and 5 pieces reads "Kabel| 7| 1| 5"; a heading with three empty cells
    // reads "Artikel|||".
    QStringList zeilen()
    {
        QStringList z;
        for (int r = 2; r < w->Grid1->zeilen(); ++r) {
            QStringList s;
            // Only a text of more than 39 characters in column 0 goes through textAus. The other
            // cells are taken as they are, so the leading blank of the figures is part of what the
            // tests compare.
            for (int k = 0; k < w->Grid1->spalten(); ++k) s << (k == 0 && w->Grid1->text(r, k).size() > 39 ? platform::controls::textAus(w->Grid1->text(r, k)) : w->Grid1->text(r, k));
            z << s.join(QLatin1Char('|'));
        }
        return z;
    }
};

TEST_F(Inhalt, ZählerAlsTabelle)
{
    struct Fall {
        const char* name;
        // The quantities of the rows stored for the same article in the same container. The grid
        // adds them up, so {3, 2} is shown as 5.
        QList<int> zeilen;
        const char* getippt;
        // True if the question whether to save is expected, false if the entry is turned down with
        // "Anzahl < 0!" before that question.
        bool gefragt;
        QStringList danach;  // ContainerID:Anzahl:gelöscht per row
        // Warning sounds expected for this one entry.
        int töne;
    };
    const QString cs = QString::number(c);
    // Every case starts from a shown total of 5, with 20 as the highest count accepted. A row that
    // is unpacked keeps its old quantity and gets ContainerID 0 and gelöscht 1. With rows of 3 and
    // 2 and an entry of 4, the first row takes the whole 4 and the second is unpacked with its 2.
    const std::vector<Fall> fälle{
        {"erhöht", {5}, "8", true, {cs + ":8:0"}, 0},
        {"über den freien Bestand", {5}, "30", true, {cs + ":5:0"}, 1},
        {"bis zum freien Bestand", {5}, "20", true, {cs + ":20:0"}, 0},
        {"gesenkt", {5}, "2", true, {cs + ":2:0"}, 0},
        {"unverändert", {5}, "5", true, {cs + ":5:0"}, 0},
        {"null packt aus", {5}, "0", true, {QStringLiteral("0:5:1")}, 0},
        {"negativ", {5}, "-1", false, {cs + ":5:0"}, 1},
        {"zwei Mengenzeilen", {3, 2}, "4", true, {cs + ":4:0", QStringLiteral("0:2:1")}, 0},
    };
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        // The cases share one window and one database, so the rows of the previous case have to go
        // first. Entering 501 again below makes the grid show the new rows.
        db().ausführen(QStringLiteral("DELETE FROM Containerinhalt"));
        for (int a : f.zeilen) inhalt(c, kabel, a);
        eingabe(w->Text11, QStringLiteral("501"));
        ASSERT_EQ(zeilen(), (QStringList{QStringLiteral("Artikel|||"), QStringLiteral("Kabel| %1| 1| 5").arg(kabel)}));
        zelle(3, 0);  // the designation chooses the own column
        ASSERT_TRUE(w->Text8->isVisible());
        EXPECT_EQ(w->Text8->text(), QStringLiteral("5"));
        // Combo3 is locked as long as the editor is open and must be free again once it has
        // closed, whichever way that happened.
        EXPECT_FALSE(w->Combo3->isEnabled());
        // The counter runs on across cases, so it is reset before the entry that is to be
        // measured.
        platform::sound::warntonZählerZurücksetzen();
        // The answer has to be registered before Return is pressed, because the message comes up
        // while the key is being handled.
        if (f.gefragt)
            dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderung speichern?"));
        else
            dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Anzahl < 0!"));
        w->Text8->setText(QString::fromUtf8(f.getippt));
        QTest::keyClick(w->Text8, Qt::Key_Return);
        warten();
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_EQ(inhalte(), f.danach);
        EXPECT_EQ(platform::sound::warntonZähler(), f.töne);
        // A sound alone does not mean the guard: a negative entry sounds too, but opens no guard
        // and leaves the editor open, so that case needs Escape to close it.
        EXPECT_EQ(w->Frame9->isVisible(), f.gefragt && f.töne > 0);
        if (w->Frame9->isVisible()) wächterSchließen();
        EXPECT_EQ(w->Text8->isVisible(), !f.gefragt);
        if (!f.gefragt) QTest::keyClick(w->Text8, Qt::Key_Escape);
        warten();
        EXPECT_FALSE(w->Text8->isVisible());
        EXPECT_TRUE(w->Combo3->isEnabled());
    }
    // The rows of the last case are still there, since deleting happens at the start of a case.
    // Its row with 4 pieces must carry the person who made the change.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Personal FROM Containerinhalt WHERE Anzahl = 4")), person);
}

TEST_F(Inhalt, ZugemieteteLieferung)
{
    const long verleiher = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Verleih Süd")},
                                                                                  {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    const long lieferung = static_cast<long>(einfügen(QStringLiteral("ZugemBestand"), {{QStringLiteral("AuftragID"), 0},
                                                                                       {QStringLiteral("LieferantID"), Wert(verleiher)},
                                                                                       {QStringLiteral("ArtikelID"), Wert(kabel)},
                                                                                       {QStringLiteral("HerkunftID"), 1},
                                                                                       {QStringLiteral("Anzahl"), 6},
                                                                                       {QStringLiteral("gelöscht"), false}}));
    // Delivery and supplier are both given, so these 2 pieces belong to the delivery and not to
    // the own stock.
    inhalt(c, kabel, 2, lieferung, verleiher);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    eingabe(w->Text11, QStringLiteral("501"));
    // The delivery adds two columns to the four that the grid has with own stock only.
    ASSERT_EQ(w->Grid1->spalten(), 6);
    EXPECT_EQ(w->Grid1->text(0, 4), QStringLiteral("von     Verleih Süd"));
    // The own column is empty: the first delivery column with a quantity is chosen.
    zelle(3, 0);
    ASSERT_TRUE(w->Text8->isVisible());
    EXPECT_EQ(w->Text8->text(), QStringLiteral("2"));
    // 6 delivered, 2 of them in this container: 4 free, so a raise by 3 is stored, one by 5 not.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderung speichern?"));
    // 7 instead of 2 is a raise by 5 with only 4 free, so the row must still hold 2 afterwards.
    w->Text8->setText(QStringLiteral("7"));
    QTest::keyClick(w->Text8, Qt::Key_Return);
    warten();
    EXPECT_EQ(inhalte(), QStringList{QStringLiteral("%1:2:0").arg(c)});
    wächterSchließen();
    // This time the delivery column is clicked directly; it must lead to the same editor as the
    // click on the designation.
    zelle(3, 4);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderung speichern?"));
    w->Text8->setText(QStringLiteral("5"));
    QTest::keyClick(w->Text8, Qt::Key_Return);
    warten();
    EXPECT_EQ(inhalte(), QStringList{QStringLiteral("%1:5:0").arg(c)});
    EXPECT_EQ(w->Grid1->text(3, 4), QStringLiteral("5"));
}

TEST_F(Inhalt, GrauerKopfUndLeereZeilenTunNichts)
{
    inhalt(c, kabel, 5);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    eingabe(w->Text11, QStringLiteral("501"));
    // Row 2 is the group heading. Columns 0 and 3 are the ones that open the editor in an article
    // row, so they are tried here.
    for (int spalte : {0, 3}) {
        zelle(2, spalte);
        EXPECT_FALSE(w->Text8->isVisible());
    }
    EXPECT_TRUE(w->Combo3->isEnabled());
}

TEST_F(Inhalt, OhneRechtKeineÄnderung)
{
    inhalt(c, kabel, 5);
    // The right is set before the window is opened.
    recht(1);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    eingabe(w->Text11, QStringLiteral("501"));
    zelle(3, 3);
    // The refusal is registered after the click on the cell, so it is expected when the entry is
    // confirmed; the stored 5 must stay.
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    w->Text8->setText(QStringLiteral("3"));
    QTest::keyClick(w->Text8, Qt::Key_Return);
    warten();
    EXPECT_EQ(inhalte(), QStringList{QStringLiteral("%1:5:0").arg(c)});
}

} // namespace
} // namespace containertest

namespace containertest {
namespace {

// The unnamed namespace opened again in the same source is the same one, so the fixture Inhalt is
// available here too.
TEST_F(Inhalt, FreierBestandWirdBeimSchreibenGelesen)
{
    inhalt(c, kabel, 5);
    const long zweiter = container(QStringLiteral("Kiste"), 2, teil[1]);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    eingabe(w->Text11, QStringLiteral("501"));
    zelleKlicken(w->Grid1, 3, 3);
    ASSERT_TRUE(w->Text8->isVisible());
    // Meanwhile another workstation packs 14 of the 20 into another container: 1 is left free.
    andererArbeitsplatz(QStringLiteral("INSERT INTO Containerinhalt (ContainerID, ArtikelID, HerkunftID, Anzahl, InventarNr, LieferantID, gelöscht) "
                                       "VALUES (?, ?, 1, 14, 0, 0, false)"),
                        {Wert(zweiter), Wert(kabel)});
    platform::sound::warntonZählerZurücksetzen();
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderung speichern?"));
    // 20 in stock less 5 here and 14 in the other container leaves 1. The raise from 5 to 8 needs
    // 3 and must fail, although it would have fitted when the editor was opened.
    w->Text8->setText(QStringLiteral("8"));
    QTest::keyClick(w->Text8, Qt::Key_Return);
    warten();
    EXPECT_EQ(platform::sound::warntonZähler(), 1);
    // Asks for this container's row alone, because the table now also holds the 14 of the other
    // container.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Anzahl FROM Containerinhalt WHERE ContainerID = ?"), {Wert(c)}), 5);
    wächterSchließen();
    zelleKlicken(w->Grid1, 3, 3);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderung speichern?"));
    // A raise by 1 uses up exactly what is left and must be stored.
    w->Text8->setText(QStringLiteral("6"));
    QTest::keyClick(w->Text8, Qt::Key_Return);
    warten();
    EXPECT_EQ(zahl(QStringLiteral("SELECT Anzahl FROM Containerinhalt WHERE ContainerID = ?"), {Wert(c)}), 6);
}

TEST_F(Inhalt, EineInzwischenGeaenderteAnzahlWirdNichtUeberschrieben)
{
    const long zeile = inhalt(c, kabel, 5);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    eingabe(w->Text11, QStringLiteral("501"));
    zelleKlicken(w->Grid1, 3, 3);
    ASSERT_TRUE(w->Text8->isVisible());
    // The editor has to be open with the old 5 before the other workstation writes; otherwise it
    // would start from 8 and there would be no conflict.
    ASSERT_EQ(w->Text8->text(), QStringLiteral("5"));
    // Meanwhile another workstation packs 3 more into the row: it holds 8.
    andererArbeitsplatz(QStringLiteral("UPDATE Containerinhalt SET Anzahl = Anzahl + 3 WHERE ContainerInhaltID = ?"), {Wert(zeile)});
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderung speichern?"));
    // Two messages in this order: the question comes first, and the changed count is reported
    // after it has been answered with yes.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Anzahl im Container wurde inzwischen an einem anderen Arbeitsplatz geändert!"));
    // 6 is well within the free stock, so the refusal can only come from the changed row.
    w->Text8->setText(QStringLiteral("6"));
    QTest::keyClick(w->Text8, Qt::Key_Return);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(inhalte(), QStringList{QStringLiteral("%1:8:0").arg(c)});
    // The grid shows the count as it is now.
    EXPECT_EQ(zeilen().last(), QStringLiteral("Kabel| %1| 1| 8").arg(kabel));
    EXPECT_FALSE(w->Text8->isVisible());
    EXPECT_TRUE(w->Combo3->isEnabled());
}

TEST_F(Inhalt, DieMengeNebenNummeriertenGeraetenIstEinstellbar)
{
    const long stück = gerät(kabel, QStringLiteral(" 601"));
    inhalt(c, kabel, 5);
    // The numbered item has a row of its own with quantity 1. The grid shows both rows as one
    // total of 6, while the editor offers only the 5 in bulk.
    const long einzeln = inhalt(c, kabel, 1, stück);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    eingabe(w->Text11, QStringLiteral("501"));
    ASSERT_EQ(zeilen().last(), QStringLiteral("Kabel| %1| 1| 6").arg(kabel));
    zelle(3, 3);
    // First the editor for the 5 in bulk, then the withdrawal frame for the numbered item.
    ASSERT_TRUE(w->Text8->isVisible());
    EXPECT_EQ(w->Text8->text(), QStringLiteral("5"));
    EXPECT_FALSE(w->Frame6->isVisible());
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderung speichern?"));
    w->Text8->setText(QStringLiteral("3"));
    QTest::keyClick(w->Text8, Qt::Key_Return);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    // The new count goes to the bulk row alone; the row of the numbered item keeps its 1.
    EXPECT_EQ(inhalte(), (QStringList{QStringLiteral("%1:3:0").arg(c), QStringLiteral("%1:1:0").arg(c)}));
    EXPECT_EQ(zahl(QStringLiteral("SELECT gelöscht FROM Containerinhalt WHERE ContainerInhaltID = ?"), {Wert(einzeln)}), 0);
    EXPECT_FALSE(w->Text8->isVisible());
    ASSERT_TRUE(w->Frame6->isVisible());
    ASSERT_EQ(w->List1->count(), 1);
    // Combo3 stays locked from the editor through to the withdrawal frame and is released only
    // when that frame closes.
    EXPECT_FALSE(w->Combo3->isEnabled());
    // Nothing has been selected in List1, so the item stays packed and the total afterwards is 3 +
    // 1 = 4.
    auftragstest::klicken(w->Command1);
    warten();
    EXPECT_FALSE(w->Frame6->isVisible());
    EXPECT_TRUE(w->Combo3->isEnabled());
    EXPECT_EQ(zeilen().last(), QStringLiteral("Kabel| %1| 1| 4").arg(kabel));
}

// An older bulk row without a supplier is own stock: it is listed with the
// case's contents and the count editor changes it like any other.
TEST_F(Inhalt, EineZeileOhneLieferantIstEigenerBestand)
{
    const long zeile = inhalt(c, kabel, 5);
    // NULL is written directly into the finished row, before the window reads it.
    db().ausführen(QStringLiteral("UPDATE Containerinhalt SET LieferantID = NULL WHERE ContainerInhaltID = ?"), {Wert(zeile)});
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    eingabe(w->Text11, QStringLiteral("501"));
    ASSERT_EQ(zeilen(), (QStringList{QStringLiteral("Artikel|||"), QStringLiteral("Kabel| %1| 1| 5").arg(kabel)}));
    // The click on the designation picks the own column, so an editor showing 5 proves that the
    // row without a supplier is counted there.
    zelle(3, 0);
    ASSERT_TRUE(w->Text8->isVisible());
    EXPECT_EQ(w->Text8->text(), QStringLiteral("5"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderung speichern?"));
    w->Text8->setText(QStringLiteral("2"));
    QTest::keyClick(w->Text8, Qt::Key_Return);
    warten();
    EXPECT_TRUE(dialoge.prüfen());
    // Apart from the question answered above, no message may have come up.
    EXPECT_TRUE(dialoge->unerwartete().empty());
    EXPECT_EQ(inhalte(), QStringList{QStringLiteral("%1:2:0").arg(c)});
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("Artikel|||"), QStringLiteral("Kabel| %1| 1| 2").arg(kabel)}));
}

} // namespace
} // namespace containertest
