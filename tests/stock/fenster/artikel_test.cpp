// The rental article: loading, a new article (reusing a deleted row), a
// copy, a change under the article's lock between two workstations, and a
// save that the database refuses.
#include "umgebung.h"

#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include "platform/controls/aenderung.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "core/sperren.h"
#include "data/personal.h"
#include "core/zustand.h"
#include "support/bearbeitung.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace bestandtest {

namespace ctl = platform::controls;

// Fixture for the article itself. SetUp creates only the group, so a test can still insert
// articles, set rights or log the user off before it calls öffnen.
class Mietartikel : public MitBestandsfenster {
protected:
    long g = 0;
    void SetUp() override
    {
        MitBestandsfenster::SetUp();
        g = gruppe(QStringLiteral("Licht"));
    }
    // Reads one column straight from the table, past the window, so a check can tell what is
    // stored from what is merely shown. The name goes into the text because a placeholder can
    // stand only for a value.
    Wert spalte(const QString& name, long id)
    {
        return wert(QStringLiteral("SELECT [%1] FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?").arg(name), {id});
    }
    // Holds the name of the workstation that has the article locked, such as "PLATZ1", and "0"
    // once the lock has been given free.
    QString gesperrt(long id) { return spalte(QStringLiteral("gesperrt"), id).alsText(); }
    QString heute() const { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }
};

// Shows one article with known values and checks how each is formatted, then how its three items
// are counted and listed.
TEST_F(Mietartikel, LadenZeigtDatensatzBestandUndEinzelteile)
{
    const long a = artikel(g, QStringLiteral("Spot"),
                           {{QStringLiteral("Hersteller"), QStringLiteral("Lux")},
                            {QStringLiteral("Gewicht"), 2.5},
                            {QStringLiteral("Prozent"), 12.25},
                            {QStringLiteral("Preis"), 19.5},
                            {QStringLiteral("Länge"), 0.5},
                            {QStringLiteral("Breite"), 0.4},
                            {QStringLiteral("Höhe"), 0.25},
                            {QStringLiteral("Volumen"), 9.0},
                            {QStringLiteral("Barcodeerf"), true},
                            {QStringLiteral("aktualisiert"), QDate(2024, 3, 5)},
                            {QStringLiteral("letzteÄnderungPerson"), benutzer}});
    const long e1 = einzelteil(a);
    const long e2 = einzelteil(a, {{QStringLiteral("gelöscht"), true}});
    // Not usable, but not written off either, so it counts: the stock of 2 is made up of this item
    // and the first one.
    const long e3 = einzelteil(a, {{QStringLiteral("Einsetzbar"), false}});
    öffnen();
    artikelZeigen(g, a);
    EXPECT_EQ(f->Label11[3]->text(), QString::number(a));
    EXPECT_EQ(f->Text2->text(), QStringLiteral("Spot"));
    EXPECT_EQ(f->Text3->text(), QStringLiteral("Lux"));
    EXPECT_EQ(f->Text5->text(), QStringLiteral("2.500"));
    // The stored 12.25 lies exactly between two values of one decimal and is rounded up.
    EXPECT_EQ(f->Text6->text(), QStringLiteral("12.3"));
    EXPECT_EQ(f->Text16->text(), QStringLiteral("19.50"));
    // Filling this box sets off the volume: 0.5 × 0.4 × 0.25 = 0.05, which is shown in place of
    // the stored 9.0.
    EXPECT_EQ(f->Text20->text(), QStringLiteral("0.250"));
    // A new height text recomputes the volume from the boxes.
    EXPECT_EQ(f->Text17->text(), QStringLiteral("0.0500"));
    EXPECT_EQ(f->Text48->text(), QStringLiteral(" "));
    EXPECT_TRUE(f->Check4->isChecked());
    EXPECT_EQ(f->StatusBar1->text(1), QStringLiteral("Aktualisiert: 05.03.2024 von: Meier - Keine Links zu Artikel"));
    // Written-off items are listed but not counted.
    EXPECT_EQ(f->Label19[0]->text(), QStringLiteral("2"));
    ASSERT_EQ(f->List3->count(), 3);
    EXPECT_EQ(f->List3->item(0)->text(), QString::number(e1));
    EXPECT_EQ(f->List3->item(1)->text(), QString::number(e2));
    EXPECT_EQ(f->List3->item(2)->text(), QString::number(e3));
    // Loading an article selects none of its items.
    EXPECT_EQ(f->List3->currentRow(), -1);
    EXPECT_TRUE(f->ArtikelBarcodeTabelle->isEnabled());
    EXPECT_TRUE(offen(f->Artikel, f->Artikelkopieren));
    EXPECT_TRUE(offen(f->Bestand, f->BestandZugang));
    EXPECT_FALSE(offen(f->Bestand, f->BestandÄnderungen));
    EXPECT_FALSE(f->Text2->isEnabled());
}

// The number boxes of a new article, typed with real keys: the point stays
// the decimal sign, a letter is told by the box's name and stays out, and the
// stored value is the number typed.
TEST_F(Mietartikel, ZahlfelderSagenWasSieAbweisen)
{
    öffnen();
    ASSERT_TRUE(wählen(f->Combo1, g));
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelNeu));
    tippen(f->Text2, QStringLiteral("Podest"));
    // One row per box: what is typed, what must remain in the box and what must reach the column.
    // The rows differ on purpose in decimal sign, in where the refused character stands and in the
    // minus sign.
    const struct Fall {
        QLineEdit* feld;
        const char* getippt;
        const char* name;  // the box's name in the word; empty: nothing refused
        const char* gezeigt;
        const char* spalte;
        double gespeichert;
    } fälle[] = {
        {f->Text5, "2.5kg", "Das Gewicht", "2.5", "Gewicht", 2.5},
        {f->Text42, "x3,25", "Der Kostenbetrag", "3,25", "Kosten", 3.25},
        {f->Text18, "1.5", "", "1.5", "Länge", 1.5},
        {f->Text16, "-4", "", "-4", "Preis", -4},
    };
    for (const Fall& fall : fälle) {
        // Adds the typed text to any failure in the loop, which would otherwise not tell the case.
        SCOPED_TRACE(fall.getippt);
        const QString name = QString::fromUtf8(fall.name);
        // Each refused character brings one message, so the difference in length gives their
        // number: "2.5kg" has 5 characters and "2.5" has 3, hence 2 messages; "1.5" stays as
        // typed, hence none.
        const int abgewiesen = QString::fromUtf8(fall.getippt).size() - QString::fromUtf8(fall.gezeigt).size();
        for (int i = 0; i < abgewiesen; ++i)
            dialoge->meldungBeantworten(Knopf::ok, name + QStringLiteral(" ist eine Zahl: nur Ziffern und ein Komma!"));
        fall.feld->setFocus();
        fall.feld->selectAll();
        // Keys are sent one at a time, so the box judges each character as it arrives, as it would
        // for a user.
        QTest::keyClicks(fall.feld, QString::fromUtf8(fall.getippt));
        // Checked for each case, so a missing or surplus message is reported with the case that
        // caused it.
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_EQ(fall.feld->text(), QString::fromUtf8(fall.gezeigt));
    }
    klick(f->Command3);
    ASSERT_TRUE(dialoge.prüfen());
    const long id = f->artikelID();
    ASSERT_GT(id, 0);
    // One save stores all four boxes. "3,25" typed with a comma and "2.5" typed with a point both
    // have to arrive as numbers.
    for (const Fall& fall : fälle) EXPECT_DOUBLE_EQ(spalte(QString::fromUtf8(fall.spalte), id).alsDouble(), fall.gespeichert) << fall.spalte;
}

// Goes through the whole entry twice: first with a deleted row at hand, which is taken over, then
// without one, where a row is added.
TEST_F(Mietartikel, NeuerArtikelÜbernimmtDenGelöschtenDatensatz)
{
    // Access stores True as -1. The stacking height and the storage place are set so that the end
    // of the test can tell which columns the takeover leaves alone.
    const long alt = artikel(g, QStringLiteral("Alt"), {{QStringLiteral("gelöscht"), -1},
                                                        {QStringLiteral("Stapelhöhe"), 4},
                                                        {QStringLiteral("Lagerort"), QStringLiteral("Regal 3")}});
    öffnen();
    ASSERT_TRUE(wählen(f->Combo1, g));
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelNeu));
    EXPECT_TRUE(f->Frame2[0]->isVisible());
    EXPECT_TRUE(f->Text2->isEnabled());
    EXPECT_EQ(f->Text2->styleSheet(), QStringLiteral("background-color: rgb(255, 255, 192);"));
    EXPECT_FALSE(f->Combo1->isEnabled());

    // OK without a name is refused, and the entry stays open, so the typing below goes on in the
    // same entry.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Keine Kurzbezeichnung eingegeben!"));
    klick(f->Command3);
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_TRUE(f->Frame2[0]->isVisible());

    tippen(f->Text2, QStringLiteral("Fluter"));
    tippen(f->Text5, QStringLiteral("1,5"));
    // Real keys: the point is the decimal sign; a letter is told and stays out.
    f->Text16->setFocus();
    QTest::keyClicks(f->Text16, QStringLiteral("12.5"));
    EXPECT_EQ(f->Text16->text(), QStringLiteral("12.5"));
    const QString keineZahl = QStringLiteral("Der Mietpreis ist eine Zahl: nur Ziffern und ein Komma!");
    // Four messages for "abc7,5%": the three letters and the percent sign. The digits and the
    // comma pass.
    for (int i = 0; i < 4; ++i) dialoge->meldungBeantworten(Knopf::ok, keineZahl);
    f->Text6->setFocus();
    QTest::keyClicks(f->Text6, QStringLiteral("abc7,5%"));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(f->Text6->text(), QStringLiteral("7,5"));
    tippen(f->Text7, QStringLiteral("Fluter 1000 W"));
    eingabe(f->Text2);  // Return is "OK"
    EXPECT_FALSE(f->Frame2[0]->isVisible());
    // The new article has the id of the deleted one, so its row was reused and not merely hidden
    // behind another.
    EXPECT_EQ(f->artikelID(), alt);
    EXPECT_EQ(spalte(QStringLiteral("ArtikelBezeichnung"), alt).alsText(), QStringLiteral("Fluter"));
    EXPECT_EQ(spalte(QStringLiteral("ArtikelgruppenID"), alt).alsGanzzahl(), g);
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Gewicht"), alt).alsDouble(), 1.5);
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Preis"), alt).alsDouble(), 12.5);
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Prozent"), alt).alsDouble(), 7.5);
    // The maker was never typed; an empty box is stored as one space.
    EXPECT_EQ(spalte(QStringLiteral("Hersteller"), alt).alsText(), QStringLiteral(" "));
    EXPECT_EQ(spalte(QStringLiteral("Rechnungstext"), alt).alsText(), QStringLiteral("Fluter 1000 W"));
    EXPECT_EQ(spalte(QStringLiteral("ArtikelNr"), alt).alsText(), QStringLiteral("0"));
    // The row counts as live again only once this flag is cleared.
    EXPECT_EQ(spalte(QStringLiteral("gelöscht"), alt).alsGanzzahl(), 0);
    EXPECT_EQ(spalte(QStringLiteral("letzteÄnderungPerson"), alt).alsGanzzahl(), benutzer);
    EXPECT_EQ(spalte(QStringLiteral("aktualisiert"), alt).alsDatum(), QDate::currentDate());
    // The columns this entry does not write keep the deleted article's values.
    EXPECT_EQ(spalte(QStringLiteral("Stapelhöhe"), alt).alsGanzzahl(), 4);
    EXPECT_EQ(spalte(QStringLiteral("Lagerort"), alt).alsText(), QStringLiteral("Regal 3"));
    // Shown again in display mode.
    EXPECT_FALSE(f->Text2->isEnabled());
    EXPECT_EQ(f->Text2->text(), QStringLiteral("Fluter"));
    EXPECT_EQ(f->Text48->text(), QStringLiteral("0"));
    EXPECT_EQ(f->StatusBar1->text(1),
              QStringLiteral("Aktualisiert: ") + heute() + QStringLiteral(" von: Meier - Keine Links zu Artikel"));
    EXPECT_FALSE(f->Bearbeitungsmodus);

    // Without a deleted row the next one is appended.
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelNeu));
    // The second entry begins empty and does not carry over the name just saved.
    EXPECT_EQ(f->Text2->text(), QString());
    tippen(f->Text2, QStringLiteral("Par"));
    klick(f->Command3);
    // No deleted row is left after the first save, so the article gets a new, higher id.
    EXPECT_GT(f->artikelID(), alt);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelBezeichnungen WHERE gelöscht = 0")), 2);
}

TEST_F(Mietartikel, KopieIstEinNeuerArtikelMitDenWertenDesGezeigten)
{
    const long a = artikel(g, QStringLiteral("Spot"), {{QStringLiteral("Typ"), QStringLiteral("S1")},
                                                       {QStringLiteral("Preis"), 7.5}});
    öffnen();
    artikelZeigen(g, a);
    ASSERT_TRUE(menü(f->Artikel, f->Artikelkopieren));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("S1"));
    // The copied values already stand in the boxes, so the name is cleared before the new one is
    // typed.
    f->Text2->clear();
    tippen(f->Text2, QStringLiteral("Spot 2"));
    klick(f->Command3);
    const long kopie = f->artikelID();
    // A copy must go into a row of its own. Were the id the same, the save would have overwritten
    // the article that was copied, whose name is checked below.
    EXPECT_NE(kopie, a);
    EXPECT_EQ(spalte(QStringLiteral("Typ"), kopie).alsText(), QStringLiteral("S1"));
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Preis"), kopie).alsDouble(), 7.5);
    EXPECT_EQ(spalte(QStringLiteral("ArtikelBezeichnung"), a).alsText(), QStringLiteral("Spot"));
    // Both the original and the copy are offered in the list.
    EXPECT_EQ(f->Combo2->count(), 2);
}

// A new article starts without the "Barcode erforderlich" of the article
// shown before, and is stored so; a copy keeps the tick with the other values.
TEST_F(Mietartikel, NeuerArtikelErbtKeinBarcodeErforderlich)
{
    const long a = artikel(g, QStringLiteral("Nebelmaschine"), {{QStringLiteral("Barcodeerf"), true}});
    öffnen();
    artikelZeigen(g, a);
    // Makes sure that the tick was there; without it the unticked box after ArtikelNeu would prove
    // nothing.
    ASSERT_TRUE(f->Check4->isChecked());
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelNeu));
    EXPECT_FALSE(f->Check4->isChecked());
    tippen(f->Text2, QStringLiteral("Fluidkanister"));
    klick(f->Command3);
    const long neu = f->artikelID();
    ASSERT_NE(neu, a);
    // Checked in the table as well, since the box could be cleared on the screen and the old value
    // still be saved.
    EXPECT_FALSE(spalte(QStringLiteral("Barcodeerf"), neu).alsBool());

    artikelZeigen(g, a);
    ASSERT_TRUE(menü(f->Artikel, f->Artikelkopieren));
    EXPECT_TRUE(f->Check4->isChecked());
}

// Plays both sides of the lock: first PLATZ2 holds it and this window is refused, then this window
// holds it and PLATZ2 is refused.
TEST_F(Mietartikel, ÄnderungUnterDerSperreUndAnderswoAbgelehnt)
{
    const long a = artikel(g, QStringLiteral("Spot"));
    const long ton = gruppe(QStringLiteral("Ton"));
    öffnen();
    artikelZeigen(g, a);

    // While the other workstation changes it: refused, panel 4 says so.
    ASSERT_TRUE(alsZweiter([&] { return core::DatensatzSperren(QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("ArtikelbezeichnungID"), a); }));
    // The message names the workstation that holds the lock.
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ2")));
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelÄndern));
    EXPECT_FALSE(f->Frame2[0]->isVisible());
    EXPECT_FALSE(f->Text2->isEnabled());
    EXPECT_EQ(f->StatusBar1->text(4), QStringLiteral("Artikel gesperrt"));
    // Has to run as the second workstation, because it gives free only the locks of the one that
    // calls it.
    alsZweiter([&] { core::EigeneSperrenFreigeben(QStringLiteral("ArtikelBezeichnungen")); });

    ASSERT_TRUE(menü(f->Artikel, f->ArtikelÄndern));
    // The note about the lock is removed from the panel once a change can begin.
    EXPECT_EQ(f->StatusBar1->text(4), QString());
    EXPECT_TRUE(f->Frame2[0]->isVisible());
    EXPECT_TRUE(f->Bearbeitungsmodus);
    EXPECT_EQ(gesperrt(a), QStringLiteral("PLATZ1"));
    // The other workstation is refused now, with this one's name.
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ1")));
    // Asked as PLATZ2, the call returns the holder's name and also brings up the message queued
    // above.
    EXPECT_EQ(alsZweiter([&] {
                  return core::GetSperrinhaber(QStringLiteral("ArtikelBezeichnungen"),
                                                QStringLiteral("ArtikelbezeichnungID"), a);
              }),
              QStringLiteral("PLATZ1"));

    // The group combo stays open: the article moves to another group.
    EXPECT_TRUE(f->Combo1->isEnabled());
    ASSERT_TRUE(wählen(f->Combo1, ton));
    // Choosing another group during a change only sets the article's new group; it must not load
    // another article, or the save would hit the wrong row.
    EXPECT_EQ(f->artikelID(), a);
    tippen(f->Text3, QStringLiteral("Lux"));
    klick(f->Command3);
    EXPECT_EQ(spalte(QStringLiteral("Hersteller"), a).alsText(), QStringLiteral("Lux"));
    EXPECT_EQ(spalte(QStringLiteral("ArtikelgruppenID"), a).alsGanzzahl(), ton);
    // Saving ends the change and gives the lock free for the other workstations.
    EXPECT_EQ(gesperrt(a), QStringLiteral("0"));
    EXPECT_FALSE(f->Bearbeitungsmodus);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("Lux"));
}

// Escape has to end the change without writing the typed maker, and still give the lock free.
TEST_F(Mietartikel, AbbruchDerÄnderungSpeichertNichtsUndGibtFrei)
{
    const long a = artikel(g, QStringLiteral("Spot"));
    öffnen();
    artikelZeigen(g, a);
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelÄndern));
    tippen(f->Text3, QStringLiteral("Lux"));
    escape(f->Text3);
    EXPECT_FALSE(f->Frame2[0]->isVisible());
    // Cancelling does not load the article again.
    EXPECT_EQ(f->Text3->text(), QStringLiteral("Lux"));  // typed, not stored
    EXPECT_FALSE(f->Text3->isEnabled());
    // The table still holds the empty maker the article was created with.
    EXPECT_EQ(spalte(QStringLiteral("Hersteller"), a).alsText(), QString());
    EXPECT_EQ(gesperrt(a), QStringLiteral("0"));
    EXPECT_FALSE(f->Bearbeitungsmodus);
}

// The entries can be clicked without the right to write; the refusal comes from the message,
// before the frame opens.
TEST_F(Mietartikel, OhneSchreibrechtKeineEingabe)
{
    const long a = artikel(g, QStringLiteral("Spot"));
    // Set before öffnen, so that the window already starts with the reduced right.
    rechte(1);
    öffnen();
    artikelZeigen(g, a);
    const QString nein = QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang");
    for (QAction* eintrag : {f->ArtikelNeu, f->Artikelkopieren, f->ArtikelÄndern}) {
        dialoge->meldungBeantworten(Knopf::ok, nein);
        ASSERT_TRUE(menü(f->Artikel, eintrag));
        EXPECT_FALSE(f->Frame2[0]->isVisible());
        // The refused entry must not leave the window in a half-begun state with its menus turned
        // off.
        EXPECT_TRUE(f->Datei->menuAction()->isEnabled());
    }
    // The refused change must not leave a lock behind, as nobody would be there to give it free.
    EXPECT_EQ(gesperrt(a), QStringLiteral("0"));
}

// Counts how often the window asks who is working: once for a refused answer, once for a valid
// one, and not again afterwards.
TEST_F(Mietartikel, OhneAnmeldungWirdDerBearbeiterEinmalGefragt)
{
    // Zero stands for nobody logged in, which makes the window ask.
    core::zustand().AktuellerBenutzer = 0;
    const long lager = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Lager")},
                                                                             {QStringLiteral("Personal"), true}}));
    int gefragt = 0;
    long antwort = 0;
    // Takes the place of the real question. It holds references to the two local variables, so
    // changing antwort later changes what the next question returns.
    data::setzePersonalfrage([&] {
        ++gefragt;
        return antwort;
    });
    öffnen();
    ASSERT_TRUE(wählen(f->Combo1, g));
    // Nobody chosen: the entry does not open, the menus stay usable.
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelNeu));
    EXPECT_EQ(gefragt, 1);
    EXPECT_FALSE(f->Frame2[0]->isVisible());
    EXPECT_TRUE(f->Datei->menuAction()->isEnabled());

    // From now on the question is answered with the person inserted above.
    antwort = lager;
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelNeu));
    tippen(f->Text2, QStringLiteral("Fluter"));
    klick(f->Command3);
    const long a = f->artikelID();
    // The save records the person who was chosen, though nobody is logged in.
    EXPECT_EQ(spalte(QStringLiteral("letzteÄnderungPerson"), a).alsGanzzahl(), lager);
    // The window keeps the answer.
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelÄndern));
    klick(f->Command4);
    // One question for each of the two new entries. The change in between asked nobody, because
    // the window had kept the first valid answer.
    EXPECT_EQ(gefragt, 2);
    EXPECT_EQ(f->Bearbeiter, lager);
    // The function refers to variables of this test and must not be called after it ends.
    data::setzePersonalfrage({});
}

// Here the entry survives the failure, so that the user can try again without typing everything
// anew.
TEST_F(Mietartikel, VerweigerteSpeicherungZeigtDenFehlerUndBehältDieEingabe)
{
    const long a = artikel(g, QStringLiteral("Spot"));
    öffnen();
    artikelZeigen(g, a);
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelNeu));
    tippen(f->Text2, QStringLiteral("Fluter"));
    // From here the file can only be read.
    db() = Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")), false, true);
    // Queued without a text; the ending of the message is compared below.
    dialoge->meldungBeantworten(Knopf::ok);
    klick(f->Command3);
    ASSERT_FALSE(dialoge->angezeigt().empty());
    EXPECT_TRUE(dialoge->angezeigt().back().text.endsWith(QStringLiteral("\nFehlerNr:  3027")))
        << dialoge->angezeigt().back().text.toStdString();
    // The frame is still open and the typed name still there.
    EXPECT_TRUE(f->Frame2[0]->isVisible());
    EXPECT_EQ(f->Text2->text(), QStringLiteral("Fluter"));
    // Only the article from the start is in the table; the failed save left no half-written row.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelBezeichnungen")), 1);
}

// A cut, a paste, an undo or a redo in the maker of an article being changed
// is stored by "OK" as the box shows it.
class MietartikelBearbeitungstaste : public Mietartikel,
                                     public ::testing::WithParamInterface<testumgebung::Bearbeitungsfall> {};

// Runs once for each kind of edit. The box, the expected text and the stored column must agree, so
// an edit that changes the box without being noticed as a change fails here.
TEST_P(MietartikelBearbeitungstaste, OkSpeichertWasDasFeldZeigt)
{
    const auto art = GetParam().art;
    const long a = artikel(g, QStringLiteral("Spot"), {{QStringLiteral("Hersteller"), QStringLiteral("Arri Lighting")}});
    öffnen();
    artikelZeigen(g, a);
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelÄndern));
    // The expected text is worked out from this value, so the box has to start with exactly it.
    ASSERT_EQ(f->Text3->text(), QStringLiteral("Arri Lighting"));
    // A fatal failure inside a helper ends only that helper; the macro makes it end the test too.
    ASSERT_NO_FATAL_FAILURE(testumgebung::bearbeiten(f->Text3, art, 4, QStringLiteral(" Licht")));
    // Gets the same position and the same inserted text as the edit above; the two calls have to
    // be kept in step.
    const QString erwartet = testumgebung::nachBearbeitung(art, QStringLiteral("Arri Lighting"), 4, QStringLiteral(" Licht"));
    EXPECT_EQ(f->Text3->text(), erwartet);
    klick(f->Command3);
    EXPECT_FALSE(f->Frame2[0]->isVisible());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(spalte(QStringLiteral("Hersteller"), a).alsText(), erwartet);
    EXPECT_EQ(gesperrt(a), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Fälle, MietartikelBearbeitungstaste, testumgebung::alleBearbeitungen(), testumgebung::bearbeitungsname);
// A change saved while another workstation deletes the article, deletes it
// and gives its row to a new article, or holds its lock: nothing is written
// into the row, the message says why and the change ends.
struct Änderungsfall {
    std::string name;
    const char* schritt;  // every ? is the article's id
    QString danach;       // "ArtikelBezeichnung|Hersteller|gelöscht" afterwards
    QString meldung;      // how the message begins
};

// Each Änderungsfall runs as a test of its own, on an article created afresh.
class ArtikeländerungDazwischen : public Mietartikel, public ::testing::WithParamInterface<Änderungsfall> {};

// The article is locked and a maker typed before the other workstation steps in during OK. In none
// of the cases may "Lux" reach the row.
TEST_P(ArtikeländerungDazwischen, NurDerGehalteneArtikel)
{
    const Änderungsfall& fall = GetParam();
    const long a = artikel(g, QStringLiteral("Spot"));
    öffnen();
    artikelZeigen(g, a);
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelÄndern));
    tippen(f->Text3, QStringLiteral("Lux"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // Only registers the step; it runs during the click on Command3, after the change has read the
    // article and taken its lock.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        for (const QString& sql : QString::fromUtf8(fall.schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(a)));
    });
    // Accepts any text, because only the beginning of the message is compared below.
    dialoge->meldungBeantworten(Knopf::ok);
    klick(f->Command3);
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_FALSE(dialoge->angezeigt().empty());
    EXPECT_TRUE(dialoge->angezeigt().back().text.startsWith(fall.meldung))
        << dialoge->angezeigt().back().text.toStdString();
    // Reads three columns as one text. The & operator of Access treats Null as empty, so a missing
    // maker gives "Spot||-1", where -1 is the stored True.
    EXPECT_EQ(wert(QStringLiteral("SELECT ArtikelBezeichnung & '|' & Hersteller & '|' & gelöscht FROM ArtikelBezeichnungen "
                                  "WHERE ArtikelbezeichnungID = ?"),
                   {a})
                  .alsText(),
              fall.danach);
    // Unlike a save that the database refuses, this one closes the entry, since the article being
    // changed is no longer this window's to write.
    EXPECT_FALSE(f->Bearbeitungsmodus);
    EXPECT_FALSE(f->Frame2[0]->isVisible());
    EXPECT_TRUE(dialoge.prüfen());
}

// In the second case the row has the old id and is not deleted, yet it belongs to another article;
// "Fluter|Mond|0" shows that the new article's values were left alone. In the third case the row
// itself is unchanged and only the lock has another holder.
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, ArtikeländerungDazwischen,
    ::testing::Values(
        Änderungsfall{"Geloescht",
                      "UPDATE ArtikelBezeichnungen SET gelöscht = True, gesperrt = '0' WHERE ArtikelbezeichnungID = ?",
                      QStringLiteral("Spot||-1"), QStringLiteral("Der Artikel ist nicht mehr vorhanden.")},
        Änderungsfall{"Geloescht und neu vergeben",
                      "UPDATE ArtikelBezeichnungen SET gelöscht = False, gesperrt = '0', ArtikelBezeichnung = 'Fluter', "
                      "Hersteller = 'Mond' WHERE ArtikelbezeichnungID = ?",
                      QStringLiteral("Fluter|Mond|0"), QStringLiteral("Der Artikel ist nicht mehr vorhanden.")},
        Änderungsfall{"Gesperrt", "UPDATE ArtikelBezeichnungen SET gesperrt = 'PLATZ2' WHERE ArtikelbezeichnungID = ?",
                      QStringLiteral("Spot||0"), sperrtext(QStringLiteral("PLATZ2"))}),
    testumgebung::NachName{});


// Another workstation stores a price, a percentage or a cost of the article
// (the cost tab and the item addition write them without its lock): before
// the change begins, the change shows it and keeps it; between the change's
// start and OK, a change of another box keeps it and stores that box; a
// change of the same box is refused, says so and shows the article as stored.
struct Zwischenwert {
    std::string name;
    const char* spalte;
    // A pointer to a member, because the cases are built before any window exists; the test
    // applies it to its own window.
    QLineEdit* stock::Bestandserfassung::*feld;
    // Depends on the box: prices and costs show two decimals, percentages one.
    QString gezeigt;  // the box's text for the value 25 stored there
    // Decides when the other workstation writes and whether this user types into the same box.
    // Only gleicheSpalte is a conflict.
    enum Wann { vorDerÄnderung, andereSpalte, gleicheSpalte } wann;
};

class ArtikelwertDazwischen : public Mietartikel, public ::testing::WithParamInterface<Zwischenwert> {};

// All cases share one course, and 25 from the other workstation must be in the table at the end of
// each. What differs is whether the maker typed here is stored beside it or refused.
TEST_P(ArtikelwertDazwischen, GespeichertWirdNurWasDieserBenutzerÄndert)
{
    const Zwischenwert& fall = GetParam();
    const QString spaltenname = QString::fromUtf8(fall.spalte);
    const long a = artikel(g, QStringLiteral("Spot"),
                           {{QStringLiteral("Preis"), 19.5}, {QStringLiteral("Prozent"), 12.5}, {QStringLiteral("Kosten"), 3.0}});
    öffnen();
    artikelZeigen(g, a);
    QLineEdit* feld = f->*fall.feld;
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    auto schritt = [&] {
        core::zustand().Datenbank.ausführen(
            QStringLiteral("UPDATE ArtikelBezeichnungen SET [%1] = 25 WHERE ArtikelbezeichnungID = ?").arg(spaltenname), {a});
    };
    // Empty at first, because the moment of arming depends on the case: before the menu entry, so
    // that taking the lock sets the step off, or only after the typing, so that the save does.
    std::optional<testumgebung::Dazwischen> dazwischen;
    // The change's lock is its first write.
    if (fall.wann == Zwischenwert::vorDerÄnderung) dazwischen.emplace(platz2, schritt);
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelÄndern));
    if (fall.wann == Zwischenwert::vorDerÄnderung) {
        EXPECT_TRUE(dazwischen->ausgelöst());
        // The change has read the article after taking its lock, so the box already shows 25 and
        // not the value from loading.
        EXPECT_EQ(feld->text(), fall.gezeigt);
    }
    tippen(f->Text3, QStringLiteral("Lux"));
    if (fall.wann == Zwischenwert::gleicheSpalte) {
        feld->setFocus();
        // Home and then Shift+End select the whole text with real keys, so "30" replaces the old
        // value and does not join it.
        QTest::keyClick(feld, Qt::Key_Home);
        QTest::keyClick(feld, Qt::Key_End, Qt::ShiftModifier);
        tippen(feld, QStringLiteral("30"));
        ASSERT_EQ(feld->text(), QStringLiteral("30"));
    }
    // Armed only now; set earlier, the step would already have gone off with the lock's write.
    if (fall.wann != Zwischenwert::vorDerÄnderung) dazwischen.emplace(platz2, schritt);
    if (fall.wann == Zwischenwert::gleicheSpalte) dialoge->meldungBeantworten(Knopf::ok);
    klick(f->Command3);
    EXPECT_TRUE(dazwischen->ausgelöst());
    // Holds for every case: neither the value from the start nor the typed 30 may replace it.
    EXPECT_EQ(spalte(spaltenname, a).alsDouble(), 25.0);
    EXPECT_FALSE(f->Frame2[0]->isVisible());
    EXPECT_FALSE(f->Bearbeitungsmodus);
    EXPECT_EQ(gesperrt(a), QStringLiteral("0"));
    if (fall.wann == Zwischenwert::gleicheSpalte) {
        ASSERT_FALSE(dialoge->angezeigt().empty());
        EXPECT_EQ(dialoge->angezeigt().back().text,
                  QStringLiteral("Der Artikel wurde inzwischen an einem anderen Arbeitsplatz geändert!"));
        // Nothing of the change is stored; the window shows the article as stored.
        EXPECT_EQ(spalte(QStringLiteral("Hersteller"), a).alsText().trimmed(), QString());
        EXPECT_EQ(feld->text(), fall.gezeigt);
        EXPECT_EQ(f->Text3->text().trimmed(), QString());
    } else {
        // No conflict: the maker is stored and the box shows the other workstation's value,
        // although this window had loaded an older one in andereSpalte.
        EXPECT_EQ(spalte(QStringLiteral("Hersteller"), a).alsText(), QStringLiteral("Lux"));
        EXPECT_EQ(feld->text(), fall.gezeigt);
    }
    EXPECT_TRUE(dialoge.prüfen());
}

// The first three cases write before the change begins, the next three beside the typed maker, the
// last two into the very box that is typed in.
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, ArtikelwertDazwischen,
    ::testing::Values(
        Zwischenwert{"Preis vor der Aenderung", "Preis", &stock::Bestandserfassung::Text16, QStringLiteral("25.00"),
                     Zwischenwert::vorDerÄnderung},
        Zwischenwert{"Prozent vor der Aenderung", "Prozent", &stock::Bestandserfassung::Text6, QStringLiteral("25.0"),
                     Zwischenwert::vorDerÄnderung},
        Zwischenwert{"Kosten vor der Aenderung", "Kosten", &stock::Bestandserfassung::Text42, QStringLiteral("25.00"),
                     Zwischenwert::vorDerÄnderung},
        Zwischenwert{"Preis neben dem Hersteller", "Preis", &stock::Bestandserfassung::Text16, QStringLiteral("25.00"),
                     Zwischenwert::andereSpalte},
        Zwischenwert{"Prozent neben dem Hersteller", "Prozent", &stock::Bestandserfassung::Text6, QStringLiteral("25.0"),
                     Zwischenwert::andereSpalte},
        Zwischenwert{"Kosten neben dem Hersteller", "Kosten", &stock::Bestandserfassung::Text42, QStringLiteral("25.00"),
                     Zwischenwert::andereSpalte},
        Zwischenwert{"Preis auch hier geaendert", "Preis", &stock::Bestandserfassung::Text16, QStringLiteral("25.00"),
                     Zwischenwert::gleicheSpalte},
        Zwischenwert{"Kosten auch hier geaendert", "Kosten", &stock::Bestandserfassung::Text42, QStringLiteral("25.00"),
                     Zwischenwert::gleicheSpalte}),
    testumgebung::NachName{});

// A rent typed with a decimal comma in the change: stored as the number,
// shown again as the window shows rents, the lock given free.
TEST_F(Mietartikel, ÄnderungMitDezimalkomma)
{
    const long a = artikel(g, QStringLiteral("Spot"), {{QStringLiteral("Preis"), 30.0}});
    öffnen();
    artikelZeigen(g, a);
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelÄndern));
    // The starting text is checked because it is the one that gets replaced.
    ASSERT_EQ(f->Text16->text(), QStringLiteral("30.00"));
    f->Text16->setFocus();
    f->Text16->selectAll();
    // The comma has to be read as the decimal sign: "35,5" is stored as 35.5 and shown as "35.50".
    // Reading that stopped at the comma would give 35.
    tippen(f->Text16, QStringLiteral("35,5"));
    klick(f->Command3);
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Preis"), a).alsDouble(), 35.5);
    EXPECT_EQ(f->Text16->text(), QStringLiteral("35.50"));
    EXPECT_EQ(gesperrt(a), QStringLiteral("0"));
    EXPECT_TRUE(dialoge.prüfen());
}

// Between the change's start and OK another workstation takes the article's
// lock (this one's was given free meanwhile), stores a maker or a price and
// gives the lock free again: the maker typed here is refused over its maker,
// with the message, and nothing of the change is stored; beside its price
// the maker typed here is stored and the price stays.
struct Sperrwechsel {
    std::string name;
    // Its single question mark is the article's id.
    const char* dort;          // the other workstation's change
    // Expected both in the table and in the box, compared without blanks at the ends.
    QString hersteller;        // stored afterwards
    double preis;
    // True if the message about the other workstation's change is to appear; only then is an
    // answer queued.
    bool abgelehnt;
};

class ArtikeländerungSperreGewechselt : public Mietartikel, public ::testing::WithParamInterface<Sperrwechsel> {};

// At the moment of OK the lock is free again, so the lock column no longer tells that another
// workstation had it. Only comparing the stored values with those read at the start can reveal the
// conflict.
TEST_P(ArtikeländerungSperreGewechselt, NurWasDortNichtGeändertWurde)
{
    const Sperrwechsel& fall = GetParam();
    const long a = artikel(g, QStringLiteral("Spot"), {{QStringLiteral("Preis"), 30.0}});
    öffnen();
    artikelZeigen(g, a);
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelÄndern));
    // Makes sure that this window really held the lock before it is taken away below.
    ASSERT_EQ(gesperrt(a), QStringLiteral("PLATZ1"));
    tippen(f->Text3, QStringLiteral("Lux"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        auto& v = core::zustand().Datenbank;
        // Written directly, because PLATZ2 cannot give free a lock of PLATZ1 through
        // EigeneSperrenFreigeben; without it the locking that follows would be refused.
        v.ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET gesperrt = '0' WHERE ArtikelbezeichnungID = ?"), {a});
        ASSERT_TRUE(core::DatensatzSperren(QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("ArtikelbezeichnungID"), a));
        v.ausführen(QString::fromUtf8(fall.dort), {a});
        // Leaves the lock free, so the save meets a changed article and not a locked one.
        core::EigeneSperrenFreigeben(QStringLiteral("ArtikelBezeichnungen"));
    });
    if (fall.abgelehnt)
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Artikel wurde inzwischen an einem anderen Arbeitsplatz geändert!"));
    klick(f->Command3);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(spalte(QStringLiteral("Hersteller"), a).alsText().trimmed(), fall.hersteller);
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Preis"), a).alsDouble(), fall.preis);
    // After a refusal the box shows the other workstation's maker, not the text typed here.
    EXPECT_EQ(f->Text3->text().trimmed(), fall.hersteller);
    EXPECT_FALSE(f->Frame2[0]->isVisible());
    EXPECT_FALSE(f->Bearbeitungsmodus);
    // The window must leave no lock behind, whether it saved or was refused.
    EXPECT_EQ(gesperrt(a), QStringLiteral("0"));
    EXPECT_TRUE(dialoge.prüfen());
}

// First case: both sides write the maker, so "Mond" stays and "Lux" is refused. Second case: the
// price rises from 30 to 35 there while the maker changes here, so both are kept and no message
// appears.
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, ArtikeländerungSperreGewechselt,
    ::testing::Values(
        Sperrwechsel{"Hersteller dort gespeichert",
                     "UPDATE ArtikelBezeichnungen SET Hersteller = 'Mond' WHERE ArtikelbezeichnungID = ?",
                     QStringLiteral("Mond"), 30.0, true},
        Sperrwechsel{"Preis dort gespeichert", "UPDATE ArtikelBezeichnungen SET Preis = 35 WHERE ArtikelbezeichnungID = ?",
                     QStringLiteral("Lux"), 35.0, false}),
    testumgebung::NachName{});

} // namespace bestandtest
