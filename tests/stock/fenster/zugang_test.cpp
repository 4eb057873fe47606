// The item wizard: count, pieces, rent, the save in one transaction, and the
// barcodes that must name one item each.
#include "umgebung.h"

#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/oberflaeche.h"

#include "platform/controls/datumsfeld.h"
#include "core/zustand.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace bestandtest {

// Walks the stock window's item wizard through its frames in order: Frame3 takes the count, Frame4
// the data of one piece after another, Frame5 the rent, and Command12 there saves. Tests drive it
// with typing, clicks and keys, then compare the database rows with what the window shows. Answers
// to messages and questions are queued on dialoge before the action that raises them, in the order
// they will appear. Steps of another workstation run either through Dazwischen, in the middle of
// an action, or through alsZweiter, between two actions. An article whose percentage is 0 brings
// the percentage question before Frame3.
class Zugang : public MitBestandsfenster {
protected:
    // Ids of the group and the article that SetUp creates; most queries below are bound to a, so
    // items of other articles do not disturb them.
    long g = 0, a = 0;
    // The full text of the percentage question, line break included. It is passed along with the
    // queued answer as the question expected.
    const QString kProzent = QStringLiteral("Der Vermietpreis in Prozent der Anschaffungskosten ist noch nicht "
                                            "festgelegt !\rGeben Sie den gewünschten Prozentsatz ein!");
    void SetUp() override
    {
        MitBestandsfenster::SetUp();
        // The group comes first because the article is created with its id.
        g = gruppe(QStringLiteral("Licht"));
        // A percentage other than 0 lets the wizard start with the count at once. Tests that want
        // the question set Prozent back to 0 themselves. The price 12 is the rent so far that the
        // rent frame shows as 12.00.
        a = artikel(g, QStringLiteral("Spot"), {{QStringLiteral("Prozent"), 15.0}, {QStringLiteral("Preis"), 12.0}});
    }
    // Opens the wizard and confirms the count.
    void beginnen(const QString& stück)
    {
        // The helper ends with piece 1 on Frame4, for an article that already has its percentage.
        // The ASSERT macros return from this helper only, not from the test that called it.
        öffnen();
        artikelZeigen(g, a);
        ASSERT_TRUE(menü(f->Bestand, f->BestandZugang));
        ASSERT_TRUE(f->Frame3->isVisible());
        tippen(f->Text9, stück);
        eingabe(f->Text9);
    }
    void neuerText(QLineEdit* feld, const QString& text)
    {
        // Typing alone goes into the box as it stands, so a value proposed there would mix with
        // the new text unless it is marked. Tests about the marking therefore call tippen directly
        // and not this helper.
        feld->clear();
        tippen(feld, text);
    }
    // Returns one line per item of the article, its fields joined with '|', such as "
    // 5001|S1|Regal A|1200|-1|0|2". Sorting by InventarNr gives the order in which the pieces were
    // entered, which the index checks rely on.
    QStringList teile()
    {
        QStringList z;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Einzelteile WHERE ArtikelbezeichnungID = ? "
                                                     "ORDER BY InventarNr"),
                                      {a});
        for (; !rs.eof(); rs.nächsterDatensatz())
            z << QStringList{rs.feld(QStringLiteral("Zusatzcode")).alsText(), rs.feld(QStringLiteral("SerienNr")).alsText(),
                             rs.feld(QStringLiteral("Lagerort")).alsText(),
                             rs.feld(QStringLiteral("Anschaffungspreis")).alsText(),
                             rs.feld(QStringLiteral("Einsetzbar")).alsText(), rs.feld(QStringLiteral("KombiID")).alsText(),
                             rs.feld(QStringLiteral("Niederlassung")).alsText()}
                     .join(QLatin1Char('|'));
        return z;
    }
};

// The rent percentage asked before an addition, while another workstation
// deletes the article or gives its row to a new article: no percentage is
// written into a row that is no longer the article shown, and no addition
// begins.
struct Prozentfall {
    std::string name;
    const char* schritt;  // every ? is the article's id
};

// Inherits the wizard fixture and adds the parameter, so each step runs against a fresh article
// from SetUp.
class ProzentDazwischen : public Zugang, public ::testing::WithParamInterface<Prozentfall> {};

TEST_P(ProzentDazwischen, NurFürDenGezeigtenArtikel)
{
    // Without a percentage the wizard has to ask, and that question opens the gap in which the
    // other workstation writes.
    db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET Prozent = 0"));
    öffnen();
    artikelZeigen(g, a);
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        // One step may hold several statements, split at ';', and each is bound to the article's
        // id as often as it contains '?'. Neither character may therefore stand inside a text
        // literal of a step.
        for (const QString& sql : QString::fromUtf8(GetParam().schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(a)));
    });
    // Both answers are queued before the menu is chosen, because the question and the refusal come
    // up while menü is still running: first 15 for the percentage, then OK for the message.
    dialoge->eingabeBeantworten(QStringLiteral("15"), kProzent);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Artikel ist nicht mehr vorhanden."));
    ASSERT_TRUE(menü(f->Bestand, f->BestandZugang));
    // Proves that the other workstation really wrote during the action; without this the checks
    // below would say nothing about the collision.
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    // anzahl reads the single number a query returns, here the percentage itself and not a count.
    // It must still be the 0 set at the start, not the 15 answered.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Prozent FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"), {a}), 0);
    EXPECT_FALSE(f->Frame3->isVisible());
    // The menu is disabled while the wizard is open, so an enabled menu shows that no addition was
    // begun.
    EXPECT_TRUE(f->Bestand->menuAction()->isEnabled());
    EXPECT_TRUE(dialoge.prüfen());
}

// In the second case the row ends up undeleted under the same id but with the name 'Fluter'. Id
// and deletion mark alone would accept it, so the refusal has to rest on more than these two.
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, ProzentDazwischen,
    ::testing::Values(Prozentfall{"Geloescht", "UPDATE ArtikelBezeichnungen SET gelöscht = True WHERE ArtikelbezeichnungID = ?"},
                      Prozentfall{"Geloescht und neu vergeben",
                                  "UPDATE ArtikelBezeichnungen SET gelöscht = True WHERE ArtikelbezeichnungID = ?;"
                                  "UPDATE ArtikelBezeichnungen SET gelöscht = False, ArtikelBezeichnung = 'Fluter' "
                                  "WHERE ArtikelbezeichnungID = ?"}),
    testumgebung::NachName{});

// Another workstation sets the article's percentage while the question is
// open: the answer is not written over it, the message says so, the window
// shows the stored percentage and no addition begins.
TEST_F(Zugang, ProzentInzwischenAnderswoGesetzt)
{
    db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET Prozent = 0"));
    öffnen();
    artikelZeigen(g, a);
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // The row stays the same article here and only its percentage moves from 0 to 20, so the
    // expected message differs from the one for a missing article.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        core::zustand().Datenbank.ausführen(
            QStringLiteral("UPDATE ArtikelBezeichnungen SET Prozent = 20 WHERE ArtikelbezeichnungID = ?"), {a});
    });
    dialoge->eingabeBeantworten(QStringLiteral("15"), kProzent);
    dialoge->meldungBeantworten(Knopf::ok,
                                QStringLiteral("Der Prozentsatz wurde inzwischen an einem anderen Arbeitsplatz geändert!"));
    ASSERT_TRUE(menü(f->Bestand, f->BestandZugang));
    EXPECT_TRUE(dazwischen.ausgelöst());
    // The 20 of the other workstation survives; 15 would mean that the answer had overwritten it.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Prozent FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"), {a}), 20);
    EXPECT_EQ(f->Text6->text(), QStringLiteral("20.0"));
    EXPECT_FALSE(f->Frame3->isVisible());
    EXPECT_TRUE(f->Bestand->menuAction()->isEnabled());
    EXPECT_TRUE(dialoge.prüfen());
}

// An article whose name is longer than 39 characters gets its percentage
// and the addition begins.
TEST_F(Zugang, EinLangerNameBekommtSeinenProzentsatz)
{
    // This name has 46 characters, well past the 39 the test is about.
    const long lang = artikel(g, QStringLiteral("Scheinwerfer LED Zoom 575 W mit Kabel und Case"));
    // Sets the percentage of every article to 0, the long-named one included, so that the question
    // is certain to come.
    db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET Prozent = 0"));
    öffnen();
    artikelZeigen(g, lang);
    dialoge->eingabeBeantworten(QStringLiteral("15"), kProzent);
    ASSERT_TRUE(menü(f->Bestand, f->BestandZugang));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Prozent FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"), {lang}), 15);
    EXPECT_TRUE(f->Frame3->isVisible());
    EXPECT_TRUE(dialoge.prüfen());
}

// Goes through the whole wizard once with three pieces that differ in one respect each: piece 1 is
// plain, piece 2 is marked unusable, piece 3 has no barcode and no serial number.
TEST_F(Zugang, DreiStückMitIhrenDatenUndDemStandardbarcode)
{
    db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET Prozent = 0"));
    öffnen();
    artikelZeigen(g, a);
    // The rent percentage is asked first until it is neither empty nor 0.
    dialoge->eingabeBeantworten(QStringLiteral("0"), kProzent);
    // std::nullopt answers the question without any value. Neither this nor the 0 before it ends
    // the asking; the third answer does, and it is the one stored.
    dialoge->eingabeBeantworten(std::nullopt, kProzent);
    dialoge->eingabeBeantworten(QStringLiteral("15"), kProzent);
    ASSERT_TRUE(menü(f->Bestand, f->BestandZugang));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Nachfrage"));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Prozent FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"), {a}), 15);
    EXPECT_EQ(f->Text6->text(), QStringLiteral("15.00"));
    EXPECT_EQ(f->Label38->text(), QStringLiteral("Wieviele Spot\nsollen dem Bestand hinzugefügt\nwerden ?"));
    // The menu stays locked for as long as the wizard is open, so no second action can start
    // beside it.
    EXPECT_FALSE(f->Bestand->menuAction()->isEnabled());
    tippen(f->Text9, QStringLiteral("3"));
    eingabe(f->Text9);

    ASSERT_TRUE(f->Frame4->isVisible());
    EXPECT_FALSE(f->Frame3->isVisible());
    // The numbers in this label stand behind two blanks, and the expected text has to keep both.
    EXPECT_EQ(f->Label39->text(), QStringLiteral("Eingabe der Stammdaten\nfür den  1. von  3 Artikeln"));
    EXPECT_EQ(f->Text11->datum(), QDate::currentDate());
    EXPECT_EQ(f->Text12->text(), QStringLiteral("0"));
    // Piece 1 has no barcode before it to count on from, so nothing is proposed.
    EXPECT_EQ(f->Text21->text(), QString());
    // Command7 leads to the next piece and Command10 to the rent. They exclude each other:
    // Command10 replaces Command7 on the last piece.
    EXPECT_TRUE(f->Command7->isVisible());
    EXPECT_FALSE(f->Command10->isVisible());
    tippen(f->Text25, QStringLiteral("Regal A"));
    tippen(f->Text10, QStringLiteral("S1"));
    neuerText(f->Text12, QStringLiteral("1200"));
    tippen(f->Text21, QStringLiteral("5001"));
    eingabe(f->Text21);  // Return is "nächster"

    EXPECT_EQ(f->Label39->text(), QStringLiteral("Eingabe der Stammdaten\nfür den  2. von  3 Artikeln"));
    // Piece 2 starts with the price and storage place of piece 1, and with its barcode counted on
    // by one, 5001 to 5002.
    EXPECT_EQ(f->Text12->text(), QStringLiteral("1200"));
    EXPECT_EQ(f->Text21->text(), QStringLiteral("5002"));
    EXPECT_EQ(f->Text25->text(), QStringLiteral("Regal A"));
    EXPECT_TRUE(f->Check2->isChecked());
    neuerText(f->Text25, QStringLiteral("Regal B"));
    neuerText(f->Text10, QStringLiteral("S2"));
    // Takes away the usable mark of piece 2 only. Piece 3 is left untouched and is still stored as
    // usable, so this choice is not carried on like the price.
    klick(f->Check2);
    klick(f->Command7);

    EXPECT_EQ(f->Label39->text(), QStringLiteral("Eingabe der Stammdaten\nfür den  3. von  3 Artikeln"));
    EXPECT_FALSE(f->Command7->isVisible());
    EXPECT_TRUE(f->Command10->isVisible());
    EXPECT_EQ(f->Text21->text(), QStringLiteral("5003"));
    // An emptied barcode asks for the standard one, which is the item's own InventarNr. The
    // emptied serial number is stored as one blank.
    f->Text21->clear();
    f->Text10->clear();
    // The decimal comma is accepted: 999,99 is stored as 999.99.
    neuerText(f->Text12, QStringLiteral("999,99"));
    eingabe(f->Text12);  // Return is "Weiter" now

    ASSERT_TRUE(f->Frame5->isVisible());
    EXPECT_EQ(f->Text13->text(), QStringLiteral("12.00"));
    // The calculated rent is 15 percent of the last piece's price: 999.99 * 0.15 = 149.9985, shown
    // as 150.00. The 1200 of the other two pieces would give 180.00.
    EXPECT_EQ(f->Text14->text(), QStringLiteral("150.00"));
    EXPECT_EQ(f->Text15->text(), QStringLiteral("12.00"));
    // Text15 is the rent that gets stored. It starts with the rent so far, 12.00, and takes the
    // calculated one only through this button.
    klick(f->Command14);
    EXPECT_EQ(f->Text15->text(), QStringLiteral("150.00"));
    eingabe(f->Text15);  // Return is "Speichern"

    EXPECT_FALSE(f->Frame5->isVisible());
    EXPECT_TRUE(f->Bestand->menuAction()->isEnabled());
    const QStringList gespeichert = teile();
    ASSERT_EQ(gespeichert.size(), 3);
    // The piece entered last has the highest InventarNr, and its standard barcode is that number,
    // so the expected text needs it.
    const long dritte = anzahl(QStringLiteral("SELECT Max(InventarNr) FROM Einzelteile"));
    // Barcodes are stored behind one blank. Further on in the line, -1 and 0 are the usable mark
    // set and not set.
    EXPECT_EQ(gespeichert[0], QStringLiteral(" 5001|S1|Regal A|1200|-1|0|2"));
    EXPECT_EQ(gespeichert[1], QStringLiteral(" 5002|S2|Regal B|1200|0|0|2"));
    EXPECT_EQ(gespeichert[2], QStringLiteral(" %1| |Regal B|999.99|-1|0|2").arg(dritte));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE Anschaffungsdatum = ?"), {QDate::currentDate()}),
              3);
    EXPECT_DOUBLE_EQ(wert(QStringLiteral("SELECT Preis FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"), {a})
                         .alsDouble(),
                     150);
    // The stock count counts the usable pieces at once.
    EXPECT_EQ(bestand(a), 2);
    // The list and its label show all three pieces, the unusable one too, while the stock count
    // above leaves that one out.
    EXPECT_EQ(f->List3->count(), 3);
    EXPECT_EQ(f->Label19[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(f->Text16->text(), QStringLiteral("150.00"));
    EXPECT_FALSE(f->Bearbeitungsmodus);
}

TEST_F(Zugang, MitTastenAllein)
{
    öffnen();
    artikelZeigen(g, a);
    ASSERT_TRUE(menü(f->Bestand, f->BestandZugang));
    // Every frame of the wizard has the focus when it opens: the keys go to the window.
    auto tasten = [&](const QString& text) {
        // Sends the text to the window and not to a named box, so it lands wherever the focus is.
        // A frame that opened without the focus in the right box would fail here.
        testumgebung::tippenImFenster(f, text);
        warten();
    };
    auto taste = [&](Qt::Key k) {
        // A key sent to the window handle is passed on by Qt to the focused widget. Sending it to
        // a box directly would hide a missing focus.
        QTest::keyClick(f->windowHandle(), k);
        warten();
    };
    EXPECT_EQ(QApplication::focusWidget(), f->Text9);
    tasten(QStringLiteral("3"));
    taste(Qt::Key_Return);
    ASSERT_TRUE(f->Frame4->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f->Text25);
    tasten(QStringLiteral("Regal C"));
    // The storage place is typed once and carried on from piece to piece, so two Returns reach
    // piece 3 and all three items are stored with "Regal C".
    taste(Qt::Key_Return);  // "nächster"
    taste(Qt::Key_Return);
    EXPECT_EQ(f->Label39->text(), QStringLiteral("Eingabe der Stammdaten\nfür den  3. von  3 Artikeln"));
    taste(Qt::Key_Return);  // "Weiter"
    ASSERT_TRUE(f->Frame5->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f->Text13);
    // Return is "Speichern", not a button of the article beside the frame.
    taste(Qt::Key_Return);
    EXPECT_FALSE(f->Frame5->isVisible());
    EXPECT_FALSE(f->Frame9->isVisible());
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE ArtikelbezeichnungID = ? AND Lagerort = ?"),
                     {a, QStringLiteral("Regal C")}),
              3);
    EXPECT_EQ(f->List3->count(), 3);
}

TEST_F(Zugang, UngültigeAnzahlenWerdenAbgelehnt)
{
    const QString ungültig = QStringLiteral("Wert für Anzahl ungültig!");
    öffnen();
    artikelZeigen(g, a);
    ASSERT_TRUE(menü(f->Bestand, f->BestandZugang));
    // 0 and -1 lie below the smallest count, 32768 is one above the largest signed 16-bit number,
    // and "abc" is no number.
    for (const char* text : {"0", "-1", "32768", "abc"}) {
        f->Text9->clear();
        // Each refused text raises its own message, so an answer is queued anew in every round.
        dialoge->meldungBeantworten(Knopf::ok, ungültig);
        tippen(f->Text9, QString::fromUtf8(text));
        klick(f->Command6);
        EXPECT_TRUE(f->Frame3->isVisible()) << text;
        EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Eingabekontrolle"));
    }
    f->Text9->clear();
    // A count with decimals is accepted and cut, not rounded: 2,9 becomes 2 pieces.
    tippen(f->Text9, QStringLiteral("2,9"));
    klick(f->Command6);
    EXPECT_EQ(f->NeuAnzahl, 2);
    // "vorheriger" on piece 1 stays there.
    klick(f->Command9);
    EXPECT_EQ(f->NeuPosition, 1);
    // Cancelling writes nothing.
    escape(f->Text25);
    EXPECT_FALSE(f->Frame4->isVisible());
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile")), 0);
    EXPECT_TRUE(f->Bestand->menuAction()->isEnabled());
}

TEST_F(Zugang, BarcodesEinesAnderenTeilsOderDoppeltWerdenAbgelehnt)
{
    const long b = artikel(g, QStringLiteral("Fluter"));
    // The holder of the code is marked deleted and belongs to another article, yet its barcode
    // still counts as taken.
    const long alt = einzelteil(b, {{QStringLiteral("Zusatzcode"), QStringLiteral(" 7000")}, {QStringLiteral("gelöscht"), true}});
    beginnen(QStringLiteral("2"));
    tippen(f->Text21, QStringLiteral("7000"));
    // The message names the code without the blank it is stored with, and the number of the item
    // that holds it.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Barcode 7000 ist bereits an die InventarNr %1 vergeben!").arg(alt));
    klick(f->Command7);
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(f->NeuPosition, 1);

    neuerText(f->Text21, QStringLiteral("A17"));
    klick(f->Command7);
    EXPECT_EQ(f->NeuPosition, 2);
    EXPECT_EQ(f->Text21->text(), QString());  // no number: not proposed again
    // The first A17 is not in the database yet, so this duplicate can be found only by comparing
    // the pieces of the entry with one another. It is noticed on leaving the last piece.
    tippen(f->Text21, QStringLiteral("A17"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Barcode A17 ist in dieser Eingabe mehrfach vergeben!"));
    klick(f->Command10);
    EXPECT_TRUE(f->Frame4->isVisible());

    neuerText(f->Text21, QStringLiteral("A18"));
    klick(f->Command10);
    ASSERT_TRUE(f->Frame5->isVisible());
    // Meanwhile another workstation gives an item the code A18: the save
    // refuses it before it writes anything and goes back to that piece.
    alsZweiter([&] {
        // The code is written in small letters and behind a blank, and it still collides with the
        // A18 typed. It arrives after the check on leaving Frame4, so only a second check during
        // the save can catch it.
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET Zusatzcode = ' a18' WHERE InventarNr = ?"), {alt});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Barcode A18 ist bereits an die InventarNr %1 vergeben!").arg(alt));
    klick(f->Command12);
    // Piece 1 with A17 would have been free to store, but it is not written either: the entry is
    // saved as a whole or not at all.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE ArtikelbezeichnungID = ?"), {a}), 0);
    EXPECT_FALSE(f->Frame5->isVisible());
    ASSERT_TRUE(f->Frame4->isVisible());
    // The wizard returns to piece 2 because its barcode is the one refused, with the typed code
    // still in the box to be corrected.
    EXPECT_EQ(f->NeuPosition, 2);
    EXPECT_EQ(f->Text21->text(), QStringLiteral("A18"));

    neuerText(f->Text21, QStringLiteral("A19"));
    klick(f->Command10);
    klick(f->Command12);
    EXPECT_EQ(teile().size(), 2);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE Zusatzcode = ' A19'")), 1);
}

// Going back and forth shows every piece entered before with the barcode
// and the storage place typed for it; a new piece proposes the storage place
// of the piece before, marked, so that what is typed replaces it.
TEST_F(Zugang, BlätternBehältDieEingabenJedesTeils)
{
    beginnen(QStringLiteral("3"));
    tippen(f->Text25, QStringLiteral("Regal A"));
    tippen(f->Text21, QStringLiteral("LS003"));
    klick(f->Command7);

    EXPECT_EQ(f->Label39->text(), QStringLiteral("Eingabe der Stammdaten\nfür den  2. von  3 Artikeln"));
    // A barcode with letters is not counted on, so the next box starts empty.
    EXPECT_EQ(f->Text21->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), f->Text25);
    EXPECT_EQ(f->Text25->selectedText(), QStringLiteral("Regal A"));
    // Typed without clearing first, on purpose: only marked text is replaced, otherwise both
    // places would stand in the box together.
    tippen(f->Text25, QStringLiteral("Regal B"));
    EXPECT_EQ(f->Text25->text(), QStringLiteral("Regal B"));
    neuerText(f->Text21, QStringLiteral("7001"));
    eingabe(f->Text21);  // "nächster"

    EXPECT_EQ(f->Text21->text(), QStringLiteral("7002"));
    EXPECT_EQ(f->Text25->text(), QStringLiteral("Regal B"));
    neuerText(f->Text21, QStringLiteral("LS009"));
    // Leaves piece 3 backwards right after typing. Its LS009 has to be kept on this way too, which
    // the return to piece 3 further down checks.
    klick(f->Command9);
    EXPECT_EQ(f->Label39->text(), QStringLiteral("Eingabe der Stammdaten\nfür den  2. von  3 Artikeln"));
    // Piece 2 shows its own 7001 again and not a number newly counted on from a neighbour.
    EXPECT_EQ(f->Text21->text(), QStringLiteral("7001"));
    EXPECT_EQ(f->Text25->text(), QStringLiteral("Regal B"));
    klick(f->Command9);
    EXPECT_EQ(f->Text21->text(), QStringLiteral("LS003"));
    EXPECT_EQ(f->Text25->text(), QStringLiteral("Regal A"));
    EXPECT_EQ(f->Text25->selectedText(), QStringLiteral("Regal A"));
    // Going forward over a piece already entered shows its stored input; a proposal is made only
    // for a piece seen for the first time.
    klick(f->Command7);
    EXPECT_EQ(f->Text21->text(), QStringLiteral("7001"));
    klick(f->Command7);
    EXPECT_EQ(f->Text21->text(), QStringLiteral("LS009"));
    EXPECT_EQ(f->Text25->text(), QStringLiteral("Regal B"));
    klick(f->Command10);
    klick(f->Command12);

    QStringList gespeichert;
    auto rs = db().öffneRecordset(QStringLiteral("SELECT Zusatzcode, Lagerort FROM Einzelteile WHERE ArtikelbezeichnungID = ? "
                                                 "ORDER BY InventarNr"),
                                  {a});
    for (; !rs.eof(); rs.nächsterDatensatz()) gespeichert << rs.feld(0).alsText() + u'|' + rs.feld(1).alsText();
    EXPECT_EQ(gespeichert, (QStringList{QStringLiteral(" LS003|Regal A"), QStringLiteral(" 7001|Regal B"),
                                        QStringLiteral(" LS009|Regal B")}));
}

// A hand scan into the barcode box of the next piece is the whole barcode:
// the box starts empty after a barcode of letters, and a number proposed
// from the piece before is marked when the box is clicked, so that the scan
// replaces it.
struct Scanfall {
    std::string name;
    const char* erster;     // typed for piece 1
    const char* vorschlag;  // what piece 2 starts with
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// Scanfall. It makes test output name the case instead of dumping the bytes of the struct.
void PrintTo(const Scanfall& f, std::ostream* os) { *os << f.name; }

class ZugangScan : public Zugang, public ::testing::WithParamInterface<Scanfall> {};

TEST_P(ZugangScan, DerScanIstDerGanzeBarcode)
{
    const Scanfall& fall = GetParam();
    beginnen(QStringLiteral("2"));
    tippen(f->Text21, QString::fromUtf8(fall.erster));
    klick(f->Command7);
    // Fatal, because everything after it types into the box of piece 2.
    ASSERT_EQ(f->NeuPosition, 2);
    EXPECT_EQ(f->Text21->text(), QString::fromUtf8(fall.vorschlag));
    // A real mouse click, since the marking has to come from clicking the box and not merely from
    // its getting the focus.
    QTest::mouseClick(f->Text21, Qt::LeftButton, {}, f->Text21->rect().center());
    warten();
    EXPECT_EQ(QApplication::focusWidget(), f->Text21);
    // Arrives as keys at the window, as a hand scanner types them, with nothing cleared before. An
    // unmarked 5002 would stay in the box beside the scanned code.
    testumgebung::tippenImFenster(f, QStringLiteral("PZ-4402Q"));
    EXPECT_EQ(f->Text21->text(), QStringLiteral("PZ-4402Q"));
    eingabe(f->Text21);  // Return is "Weiter" on the last piece
    ASSERT_TRUE(f->Frame5->isVisible());
    klick(f->Command12);
    QStringList codes;
    auto rs = db().öffneRecordset(QStringLiteral("SELECT Zusatzcode FROM Einzelteile WHERE ArtikelbezeichnungID = ? "
                                                 "ORDER BY InventarNr"),
                                  {a});
    for (; !rs.eof(); rs.nächsterDatensatz()) codes << rs.feld(0).alsText();
    EXPECT_EQ(codes, (QStringList{QStringLiteral(" ") + QString::fromUtf8(fall.erster), QStringLiteral(" PZ-4402Q")}));
}

// The first case leaves piece 2 with an empty box, the second with the proposal 5002 that the scan
// has to replace.
INSTANTIATE_TEST_SUITE_P(Zugang, ZugangScan,
                         ::testing::Values(Scanfall{"NachBuchstaben", "PZ-4401Q", ""},
                                           Scanfall{"NachEinerZahl", "5001", "5002"}),
                         testumgebung::NachName{});

// A piece left without a storage place stores one blank; the next piece
// starts with an empty box, so that its place is stored as typed.
TEST_F(Zugang, EinLeererLagerortStehtNichtVorDemNächsten)
{
    beginnen(QStringLiteral("2"));
    // Leaves piece 1 with nothing typed at all; a storage place is not required to go on.
    klick(f->Command7);
    EXPECT_EQ(f->Text25->text(), QString());
    tippen(f->Text25, QStringLiteral("Regal C"));
    klick(f->Command9);
    // Going back also shows an empty box, although the piece is stored with one blank as its
    // place.
    EXPECT_EQ(f->Text25->text(), QString());
    klick(f->Command7);
    EXPECT_EQ(f->Text25->text(), QStringLiteral("Regal C"));
    klick(f->Command10);
    klick(f->Command12);
    // One item with a lone blank and one with exactly 'Regal C': a blank carried over in front of
    // the second place would make the next count 0.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE ArtikelbezeichnungID = ? AND Lagerort = ' '"), {a}), 1);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE ArtikelbezeichnungID = ? AND Lagerort = 'Regal C'"), {a}),
              1);
}

// A barcode typed in the wizard is stored behind one blank and found by the
// scan of its letters: the device search selects the new item.
TEST_F(Zugang, EinGetippterBuchstabenbarcodeWirdGescannt)
{
    beginnen(QStringLiteral("1"));
    tippen(f->Text21, QStringLiteral("LS003"));
    klick(f->Command10);
    klick(f->Command12);
    const long neu = anzahl(QStringLiteral("SELECT Max(InventarNr) FROM Einzelteile"));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE InventarNr = ? AND Zusatzcode = ' LS003'"), {neu}), 1);

    // Clears the selection left by the save, so that the item selected afterwards can come only
    // from the search.
    f->List3->setCurrentRow(-1);
    ASSERT_TRUE(menü(f->Bestand, f->BestandGerätSuchen));
    tippen(f->Text1, QStringLiteral("LS003"));
    eingabe(f->Text1);
    EXPECT_FALSE(f->Frame1->isVisible());
    // Fatal, since the next line reads the text through this pointer.
    ASSERT_NE(f->List3->currentItem(), nullptr);
    EXPECT_EQ(f->List3->currentItem()->text(), QString::number(neu));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE InventarNr = ? AND Barcodevergeben = True"), {neu}), 1);
}

// The barcode of another item is refused however the blanks stand: a code
// of an older file without its blank, and one typed with blanks around it.
TEST_F(Zugang, EinBarcodeMitOderOhneLeerzeichenIstDerselbe)
{
    const long b = artikel(g, QStringLiteral("Fluter"));
    // The pairs cover a stored code without its blank, one with it, small letters with blanks on
    // both sides, and surplus blanks in the stored code. Each typed form must count as the same
    // barcode.
    const struct {
        const char* gespeichert;
        const char* getippt;
    } fälle[] = {{"LS003", " LS003"}, {" LS003", "LS003"}, {" LS003", "  ls003 "}, {"  LS003 ", "LS003"}};
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.getippt);
        // Empties the table so that the only holder of the code is the item of this round; the
        // final count of 1 depends on it.
        db().ausführen(QStringLiteral("DELETE FROM Einzelteile"));
        const long alt = einzelteil(b, {{QStringLiteral("Zusatzcode"), QString::fromUtf8(fall.gespeichert)}});
        beginnen(QStringLiteral("1"));
        tippen(f->Text21, QString::fromUtf8(fall.getippt));
        dialoge->meldungBeantworten(Knopf::ok,
                                    QStringLiteral("Der Barcode %1 ist bereits an die InventarNr %2 vergeben!")
                                        .arg(QString::fromUtf8(fall.getippt).trimmed())
                                        .arg(alt));
        klick(f->Command10);
        // Fatal, because an answer left in the queue would be taken by the next round.
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_TRUE(f->Frame4->isVisible());
        escape(f->Text21);
        EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile")), 1);
    }
}

TEST_F(Zugang, AbbruchUndVerweigerteSpeicherungSchreibenNichts)
{
    beginnen(QStringLiteral("1"));
    klick(f->Command10);
    ASSERT_TRUE(f->Frame5->isVisible());
    escape(f->Text15);
    EXPECT_FALSE(f->Frame5->isVisible());
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile")), 0);

    ASSERT_TRUE(menü(f->Bestand, f->BestandZugang));
    tippen(f->Text9, QStringLiteral("1"));
    eingabe(f->Text9);
    klick(f->Command10);
    // The connection is exchanged only after the wizard has reached the rent frame, so that the
    // refusal strikes the save itself and not an earlier step.
    db() = Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")), false, true);
    // No text is expected here; the check below looks only at the end of the message, the error
    // number.
    dialoge->meldungBeantworten(Knopf::ok);
    klick(f->Command12);
    EXPECT_TRUE(dialoge->angezeigt().back().text.endsWith(QStringLiteral("FehlerNr:  3027")));
    // After a failed save the rent frame stays open with the entry, unlike after Escape, which
    // closes it.
    EXPECT_TRUE(f->Frame5->isVisible());
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile")), 0);
}

TEST_F(Zugang, OhneSchreibrechtKeinZugang)
{
    // The rights are set before the window opens. The menu entry can still be chosen; the refusal
    // comes as a message, before the count is asked.
    rechte(1);
    öffnen();
    artikelZeigen(g, a);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang"));
    ASSERT_TRUE(menü(f->Bestand, f->BestandZugang));
    EXPECT_FALSE(f->Frame3->isVisible());
    EXPECT_TRUE(f->Bestand->menuAction()->isEnabled());
}

} // namespace bestandtest
