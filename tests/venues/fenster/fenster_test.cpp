// The venue window: opening, list, search, links, web and mail, the
// hand-over to the order, the information sheet.
#include "umgebung.h"

#include "support/arbeitsplatz.h"
#include "support/druck.h"
#include "support/skript.h"

#include "addresses/links_fenster.h"
#include "orders/auftrag/auftragserfassung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/twips.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "platform/print/druckerziel.h"
#include "platform/settings/einstellungen.h"
#include "core/aktueller_auftrag.h"
#include "core/sperren.h"
#include "core/zustand.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>

namespace saaltest {

namespace ctl = platform::controls;
using platform::print::AufzeichnungsZiel;
using platform::print::DruckerErsatz;
using platform::print::Vorgangsart;

namespace {

// Shown when a fresh search finds nothing, which leaves the window on venue 0. Search-again has
// the next message instead and ends on venue 1, so a test tells the two ends apart by message and
// number.
const QString kNichtGefunden = QStringLiteral("Suchbegriff nicht gefunden !");
const QString kEndeErreicht = QStringLiteral("Datensatz nicht gefunden !");
const QString kKeineÜbergabe = QStringLiteral("Kein gespeicherter Veranstaltungsort angezeigt!\n"
                                              "Es kann nichts in den Auftrag übernommen werden.");

// Clicks 6 pixels from the left edge at half height rather than in the middle. A check box or
// radio button wider than its caption may not react to a click at its centre, while the left end
// holds the indicator; push buttons take the click there just as well.
void klicken(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->height() / 2)); }

} // namespace

// Fixture for the window's way in and out. f comes from the base fixture; a test that opens the
// window by another way than öffnen() has to set f again from venues::säleerfassung() before using
// it.
class Saalfenster : public MitSaalfenster {
protected:
    long auftrag(long saalNr)
    {
        // Stores the order straight in the database, past the order window, with gesperrt at "0"
        // so that it starts unlocked. The tests use the returned key as AuftragNr. Passing 1 as
        // the venue gives an order that has just the placeholder.
        return static_cast<long>(einfügen(QStringLiteral("Verleihaufträge"),
                                          {{QStringLiteral("AdressenID"), 1},
                                           {QStringLiteral("SaalNr"), Wert(saalNr)},
                                           {QStringLiteral("Datum"), Wert(QDateTime(QDate(2026, 5, 4), QTime(8, 0)))},
                                           {QStringLiteral("bisDatum"), Wert(QDateTime(QDate(2026, 5, 6), QTime(18, 0)))},
                                           {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    // The order window on order n, and from there the venue window by F6.
    orders::Auftragserfassung* ausAuftrag(long n)
    {
        // Activates the window before anything is sent to it, because key events and focus depend
        // on the active window. The calls to warten() between the steps let pending events run
        // before the next step relies on them.
        auto* a = orders::auftragsfenster();
        a->show();
        QApplication::setActiveWindow(a);
        warten();
        a->auftragÖffnen(n);
        warten();
        QTest::keyClick(a->VTitel, Qt::Key_F6);
        warten();
        // F6 opened the window without öffnen(), so f is set here by hand. The caller gets the
        // order window back and can check whether it is hidden, shown again or filled with the new
        // venue.
        f = venues::säleerfassung();
        QApplication::setActiveWindow(f);
        warten();
        return a;
    }
    void suchen(const QString& wort, bool ort = false)
    {
        // Sets the word and the criterion before pressing the button: Option1[1] searches by town,
        // Option1[0] by name. The option is clicked on each call, so a town search does not carry
        // over into the next name search.
        f->Text1->setText(wort);
        klicken(f->Option1[ort ? 1 : 0]);
        klicken(f->Suchen);
        warten();
    }
};

// Follows the window from the strip through hiding to closing. Hiding keeps it loaded, while
// closing unloads it and is the step after which the position can be read from the settings.
TEST_F(Saalfenster, ÖffnetVonDerLeisteLinksObenMitVierFünftelnUndSpeichertDieLageBeimSchließen)
{
    // The strip is fetched by name and its entry by object name, so the test needs no header of
    // the strip's class. A renamed label would stop the test at the null check.
    auto* leiste = ctl::fenster(QStringLiteral("Schaltzentrale"));
    ctl::zeigen(leiste);
    warten();
    auto* eintrag = leiste->findChild<QLabel*>(QStringLiteral("Label1_12"));
    ASSERT_NE(eintrag, nullptr);
    QTest::mouseClick(eintrag, Qt::LeftButton);
    warten();
    f = venues::säleerfassung();
    ASSERT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Veranstaltungsorte"));
    EXPECT_EQ(f->SaalNr->text(), QStringLiteral("1"));
    EXPECT_TRUE(f->anAuftrag->isVisible());  // offered from the strip too
    // 1024 x 768 pixels at 96 dpi: 15360 x 11520 twips.
    const QRectF g = ctl::fenstergeometrie(f);
    // The tolerance of 15 twips is one pixel at 96 dpi, since 1440 / 96 = 15. The width is four
    // fifths of the screen, 15360 * 4 / 5 = 12288; the height of 11070 stays 450 twips, or 30
    // pixels, below the screen's 11520.
    EXPECT_NEAR(g.left(), 0, 15);
    EXPECT_NEAR(g.top(), 0, 15);
    EXPECT_NEAR(g.width(), 12288, 15);
    EXPECT_NEAR(g.height(), 11070, 15);
    // Opening alone stores no position. An empty value here and "0" after closing are different
    // results, so the later check proves that closing wrote the value.
    EXPECT_TRUE(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("SäleerfassungTop")).isEmpty());

    // "&Schaltzentrale" only hides it; the close box closes it and shows the strip.
    menüwahl({f->Datei}, f->DateiSchaltzentrale);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Säleerfassung")));
    EXPECT_TRUE(leiste->isVisible());
    f->show();
    warten();
    f->close();
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Säleerfassung")));
    // The window stood in the top left corner, so both stored coordinates are "0".
    EXPECT_EQ(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("SäleerfassungTop")),
              QStringLiteral("0"));
    EXPECT_EQ(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("SäleerfassungLeft")),
              QStringLiteral("0"));
}

TEST_F(Saalfenster, ÖffnetAusDemAuftragMitF6UndDurchDasAngebotEinesNeuenSaals)
{
    // The venue gets a town so that the check of the town field proves the venue's row was loaded,
    // and not just its number carried over from the order.
    const long halle = saal(QStringLiteral("Halle"), {{QStringLiteral("SaalOrt"), QStringLiteral("Bonn")}});
    const long n = auftrag(halle);
    auto* a = ausAuftrag(n);
    ASSERT_TRUE(f->isVisible());
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(f->SaalNr->text().toLong(), halle);
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Bonn"));
    EXPECT_TRUE(f->anAuftrag->isVisible());
    EXPECT_TRUE(f->DateiAuftragserfassung->isVisible());
    // "&Auftragserfassung" shows the order window and closes this one.
    menüwahl({f->Datei}, f->DateiAuftragserfassung);
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Säleerfassung")));

    // An order without a venue offers a new one when its venue fields are typed into.
    const long ohne = auftrag(1);
    // This order points to venue 1, the placeholder, which counts as having no venue. That is what
    // makes typing into the venue field bring up the offer.
    a->auftragÖffnen(ohne);
    warten();
    // The answer is queued before the key is sent, because the message comes up while the key is
    // being handled. The other tests keep to the same order: first the answers, then the action.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Dieser Datensatz darf nicht geändert werden!\n"
                                                          "Wollen Sie einen neuen Saal erfassen ?"));
    a->Saalname->setFocus();
    QTest::keyClick(a->Saalname, Qt::Key_X);
    warten();
    f = venues::säleerfassung();
    ASSERT_TRUE(f->isVisible());
    const long neu = f->SaalNr->text().toLong();
    // The new venue carries the highest SaalNr in the table, which shows that a row was added and
    // stored before the window displayed it.
    EXPECT_EQ(neu, wert(QStringLiteral("SELECT Max(SaalNr) FROM Säle")).alsGanzzahl());
    EXPECT_EQ(f->Saalname->text(), spalte(QStringLiteral("Saalname"), neu).alsText());
    EXPECT_TRUE(f->anAuftrag->isVisible());
}

TEST_F(Saalfenster, ListeNachNamenPlatzhalterZuerstUndTastenDerListe)
{
    // Two of the names begin with a blank. In the expected list they stand without it and ahead of
    // Aula, so the blank affects the sorting but not the display. Zelt is created first and still
    // comes last.
    const long zelt = saal(QStringLiteral("Zelt"), {{QStringLiteral("SaalOrt"), QStringLiteral("Ulm")}});
    saal(QStringLiteral(" Saalname"));
    saal(QStringLiteral(" kein Saalname"));
    const long aula = saal(QStringLiteral("Aula"), {{QStringLiteral("SaalOrt"), QStringLiteral("Jena")}});
    öffnen();
    // This order fixes the row numbers used below: counted from 0, Aula is row 3 and Zelt is row
    // 4. Another venue in the set-up would shift them.
    EXPECT_EQ(texte(f->Liste), (QStringList{QStringLiteral("kein Saalname"), QStringLiteral("Kein Veranstaltungsort gewählt !"),
                                            QStringLiteral("Saalname"), QStringLiteral("Aula"), QStringLiteral("Zelt")}));
    EXPECT_EQ(QApplication::focusWidget(), f->Liste);

    // A double click opens; Return stays with the list and opens too.
    doppelklick(f->Liste, 4);
    EXPECT_EQ(f->SaalNr->text().toLong(), zelt);
    f->Liste->setFocus();
    f->Liste->setCurrentRow(3);
    QTest::keyClick(f->Liste, Qt::Key_Return);
    warten();
    EXPECT_EQ(f->SaalNr->text().toLong(), aula);
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Jena"));

    // Typed edits are asked about; declined, they stay on screen but count no more.
    tippen(f->Ort, QStringLiteral("x"));
    // Row 3 is Aula, the venue already on screen. After No the field still reads "Jena" plus the
    // typed "x", but the changed mark is cleared, so the declined edit raises no further question.
    dialoge->meldungBeantworten(Knopf::nein, kFrage);
    doppelklick(f->Liste, 3);
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Jenax"));
    EXPECT_FALSE(f->DatenGeändert);

    // A letter typed in the list is the whole search word.
    f->Text1->setText(QStringLiteral("Bonn"));
    f->Liste->setFocus();
    // "Bonn" is put in first to show that the letter replaces the old word: the result is "z", not
    // "Bonnz".
    QTest::keyClick(f->Liste, Qt::Key_Z);
    warten();
    EXPECT_EQ(f->Text1->text(), QStringLiteral("z"));
}

TEST_F(Saalfenster, SuchenInErstellungsfolgeWeitersuchenInNamensfolge)
{
    // Three venues carry the same name apart from case, with Aula created between them. The
    // lower-case search word has to reach all three, so the comparison ignores case.
    const long erste = saal(QStringLiteral("Stadthalle"), {{QStringLiteral("SaalOrt"), QStringLiteral("Bonn")}});
    saal(QStringLiteral("Aula"));
    const long zweite = saal(QStringLiteral("Stadthalle"));
    const long dritte = saal(QStringLiteral("STADTHALLE"));
    öffnen();
    // Before the first search no button is the default. A hit makes Weitersuchen the default, so
    // Return continues the search; running out of hits hands the role to Suchen, so Return would
    // start afresh.
    ASSERT_EQ(f->standardknopf(), nullptr);
    suchen(QStringLiteral("stadthalle"));
    EXPECT_EQ(f->SaalNr->text().toLong(), erste);
    EXPECT_EQ(f->standardknopf(), f->Weitersuchen);
    klicken(f->Weitersuchen);
    warten();
    EXPECT_EQ(f->SaalNr->text().toLong(), zweite);
    // Return presses the default button.
    f->Text1->setFocus();
    warten();
    QTest::keyClick(f->Text1, Qt::Key_Return);
    warten();
    EXPECT_EQ(f->SaalNr->text().toLong(), dritte);
    // The third hit was the last one. The message carries its own title, and the window falls back
    // to the placeholder venue instead of staying on the last hit.
    dialoge->meldungBeantworten(Knopf::ok, kEndeErreicht);
    klicken(f->Weitersuchen);
    warten();
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Suche nach Veranstaltungsort"));
    EXPECT_EQ(f->SaalNr->text(), QStringLiteral("1"));
    EXPECT_EQ(f->standardknopf(), f->Suchen);
}

TEST_F(Saalfenster, SuchenNachOrtVergleichtDenGanzenWert)
{
    // The Zoo is created first but sorts last by name. The search goes by creation and finds it at
    // once, ahead of the Bürgerhaus in the same town; search-again goes on by name from there and
    // has nothing left.
    const long zoo = saal(QStringLiteral("Zoo"), {{QStringLiteral("SaalOrt"), QStringLiteral("Köln")}});
    saal(QStringLiteral("Arena"), {{QStringLiteral("SaalOrt"), QStringLiteral("Köln-Deutz")}});
    saal(QStringLiteral("Bürgerhaus"), {{QStringLiteral("SaalOrt"), QStringLiteral("Köln")}});
    const long rick = saal(QStringLiteral("Rick's Café"), {{QStringLiteral("SaalOrt"), QStringLiteral("Köln-Deutz")}});
    öffnen();
    suchen(QStringLiteral("köln"), true);
    EXPECT_EQ(f->SaalNr->text().toLong(), zoo);
    // The Bürgerhaus sorts before the Zoo: search-again never reaches it.
    dialoge->meldungBeantworten(Knopf::ok, kEndeErreicht);
    klicken(f->Weitersuchen);
    EXPECT_EQ(f->SaalNr->text(), QStringLiteral("1"));
    // The apostrophe in the word must not end the text value in the query early. The search also
    // switches back from town to name, since suchen() presses the name option by default.
    suchen(QStringLiteral("Rick's Café"));
    EXPECT_EQ(f->SaalNr->text().toLong(), rick);
}

TEST_F(Saalfenster, EinFehlgeschlagenesSuchenZeigtSaalNullUndDieÜbergabeWeigertSich)
{
    const long halle = saal(QStringLiteral("Halle"), {{QStringLiteral("SaalOrt"), QStringLiteral("Bonn")}});
    // A link belongs to a venue through two columns: HerkunftID 12 stands for venues and BezugID
    // holds the SaalNr. The row gives the window a filled link list, so that the failed search can
    // be seen to empty it.
    einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), QStringLiteral("Plan")},
                                       {QStringLiteral("Pfad"), pfad(QStringLiteral("plan.pdf"))},
                                       {QStringLiteral("HerkunftID"), 12},
                                       {QStringLiteral("BezugID"), Wert(halle)},
                                       {QStringLiteral("gelöscht"), false}});
    const long n = auftrag(halle);
    ausAuftrag(n);
    ASSERT_TRUE(f->LinksAnzeigen->isEnabled());
    // Typed edits are asked about before the search.
    tippen(f->Ort, QStringLiteral("x"));
    // The two answers are used up in this order: first the question about the typed edit, then the
    // search's message. Yes stores "Bonnx" before the search starts, so the edit survives although
    // nothing is found.
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    dialoge->meldungBeantworten(Knopf::ok, kNichtGefunden);
    suchen(QStringLiteral("Nirgends"));
    EXPECT_EQ(spalte(QStringLiteral("SaalOrt"), halle).alsText(), QStringLiteral("Bonnx"));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Suche nach Veranstaltungsorte"));
    // A failed search resets the number to 0 and empties the links but leaves the old name on
    // screen. The display therefore still looks like Halle, and the number is what tells that no
    // stored venue is shown.
    EXPECT_EQ(f->SaalNr->text(), QStringLiteral("0"));
    EXPECT_EQ(f->Saalname->text(), QStringLiteral("Halle"));
    EXPECT_EQ(f->List6[0]->count(), 0);
    EXPECT_FALSE(f->LinksAnzeigen->isEnabled());

    // With number 0 the hand-over stops at its message: the window stays open and the order keeps
    // Halle, although Halle's name is still in the field.
    dialoge->meldungBeantworten(Knopf::ok, kKeineÜbergabe);
    klicken(f->anAuftrag);
    warten();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT SaalNr FROM Verleihaufträge WHERE AuftragNr = ?"), {n}).alsGanzzahl(), halle);
}

TEST_F(Saalfenster, ÜbergabeSchreibtDenSaalUnterDerSperreDesAuftrags)
{
    // Two venues are needed so that the hand-over changes something: the order starts with Halle
    // and is to receive Aula. An unchanged number after the refusal then proves that nothing was
    // written.
    const long halle = saal(QStringLiteral("Halle"));
    const long aula = saal(QStringLiteral("Aula"));
    const long n = auftrag(halle);
    auto* a = ausAuftrag(n);

    // Another workstation holds the order: refused, the window stays.
    testumgebung::ZweiterArbeitsplatz zweiter(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // The lambda runs as PLATZ2 on the same database file, so the lock it takes on the order row
    // belongs to another workstation. The lock must stand before the button is pressed.
    ASSERT_TRUE(zweiter.als([&] { return core::DatensatzSperren(QStringLiteral("Verleihaufträge"), QStringLiteral("AuftragNr"), n); }));
    zeigen(aula);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Datenbereich wird gerade von PLATZ2 bearbeitet!\n"
                                                          "Sie können zur Zeit keine Änderungen vornehmen !"));
    klicken(f->anAuftrag);
    warten();
    // Checks that the message naming the holder really came before going on. Otherwise an unused
    // answer would remain and blur the second attempt.
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Säleerfassung")));
    EXPECT_EQ(wert(QStringLiteral("SELECT SaalNr FROM Verleihaufträge WHERE AuftragNr = ?"), {n}).alsGanzzahl(), halle);

    // Released: stored, the order window shows it, this window is gone.
    zweiter.als([&] { core::EigeneSperrenFreigeben(QStringLiteral("Verleihaufträge")); });
    klicken(f->anAuftrag);
    warten();
    EXPECT_EQ(wert(QStringLiteral("SELECT SaalNr FROM Verleihaufträge WHERE AuftragNr = ?"), {n}).alsGanzzahl(), aula);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Säleerfassung")));
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->Saalname->text(), QStringLiteral("Aula"));
}

TEST_F(Saalfenster, EinGelöschterSaalKommtNichtInDenAuftrag)
{
    const long halle = saal(QStringLiteral("Halle"));
    const long aula = saal(QStringLiteral("Aula"));
    const long n = auftrag(halle);
    auto* a = ausAuftrag(n);
    zeigen(aula);
    // Deleted at another workstation after this one showed it: the order's
    // write tests the venue again and refuses.
    testumgebung::ZweiterArbeitsplatz zweiter(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // Deletes the row directly while this window still shows Aula, so the display and the database
    // now disagree. The hand-over has to go by the stored rows.
    zweiter.als([&] { core::zustand().Datenbank.ausführen(QStringLiteral("DELETE FROM Säle WHERE SaalNr = ?"), {aula}); });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Veranstaltungsort ist nicht mehr vorhanden."));
    // Calls the order's write directly, past the venue window's test, because the button would be
    // stopped earlier by that test and never reach this one. The refusal returns false and leaves
    // both the stored order and the order window on Halle.
    EXPECT_FALSE(core::auftragSaalSetzen(static_cast<std::int32_t>(aula)));
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QStringLiteral("SELECT SaalNr FROM Verleihaufträge WHERE AuftragNr = ?"), {n}).alsGanzzahl(), halle);
    EXPECT_EQ(a->SaalNr->text().toLong(), halle);
    // Through the button the venue window's own test refuses first.
    dialoge->meldungBeantworten(Knopf::ok, kKeineÜbergabe);
    klicken(f->anAuftrag);
    warten();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Säleerfassung")));
    EXPECT_EQ(wert(QStringLiteral("SELECT SaalNr FROM Verleihaufträge WHERE AuftragNr = ?"), {n}).alsGanzzahl(), halle);
}

// The venue Halle in Bonn (phone 111) of an order, edited in this window
// opened from the order window and in the order window's venue fields: each
// save writes only its own typed field, and the lock is free after each edit.
TEST_F(Saalfenster, AusDemAuftragBearbeitetSchreibtJedesFensterNurSeinGetipptes)
{
    // The venue starts with gesperrt at "0", the value for a free row. While someone edits it, the
    // column holds the name of the workstation, here PLATZ1.
    const long halle = saal(QStringLiteral("Halle"), {{QStringLiteral("SaalOrt"), QStringLiteral("Bonn")},
                                                      {QStringLiteral("SaalTelefon"), QStringLiteral("111")},
                                                      {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    const long n = auftrag(halle);
    auto* a = ausAuftrag(n);
    // Reads the column from the database at each call, so every check sees the lock as stored and
    // not an earlier copy.
    auto sperre = [&] { return spalte(QStringLiteral("gesperrt"), halle).alsText(); };
    ersetzen(f->Telefon, QStringLiteral("222"));
    // The lock is taken as soon as the field is typed into, before any save. The hand-over below
    // asks, saves, and then has to give it back.
    ASSERT_EQ(sperre(), QStringLiteral("PLATZ1"));
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    klicken(f->anAuftrag);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Säleerfassung")));
    EXPECT_EQ(sperre(), QStringLiteral("0"));
    ASSERT_TRUE(a->isVisible());

    // The order window's venue edit holds the lock; the venue window, opened
    // meanwhile for the same venue, saves under it and leaves it to the order.
    a->Ort->setFocus();
    // Moves the cursor behind the text without selecting it, so that the key appends and gives
    // "Bonnx" instead of replacing the town.
    a->Ort->end(false);
    QTest::keyClick(a->Ort, Qt::Key_X, Qt::NoModifier);
    warten();
    ASSERT_EQ(a->Ort->text(), QStringLiteral("Bonnx"));
    ASSERT_EQ(sperre(), QStringLiteral("PLATZ1"));
    öffnen();
    zeigen(halle);
    ersetzen(f->Telefon, QStringLiteral("333"));
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    menüwahl({f->Veranstaltungsort}, f->Speichern);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(spalte(QStringLiteral("SaalTelefon"), halle).alsText(), QStringLiteral("333"));
    // Both windows run under the same workstation name, so the venue window may save under the
    // order window's lock. Neither its save nor its closing may reset the column, because the
    // order window still has an unsaved edit.
    EXPECT_EQ(sperre(), QStringLiteral("PLATZ1"));
    f->close();
    warten();
    EXPECT_EQ(sperre(), QStringLiteral("PLATZ1"));
    ASSERT_TRUE(a->Speichern());
    // The order window's save writes the town and leaves the phone at 333, the value the venue
    // window stored in the meantime; writing the whole row could have put an older number back.
    // Now the lock is free again.
    EXPECT_EQ(spalte(QStringLiteral("SaalOrt"), halle).alsText(), QStringLiteral("Bonnx"));
    EXPECT_EQ(spalte(QStringLiteral("SaalTelefon"), halle).alsText(), QStringLiteral("333"));
    EXPECT_EQ(sperre(), QStringLiteral("0"));
}

TEST_F(Saalfenster, ÜbergabeFragtNachEinemAbgelehntenSpeichernNochEinmal)
{
    const long halle = saal(QStringLiteral("Halle"), {{QStringLiteral("gesperrt"), QStringLiteral("0")}});
    // The order starts with the placeholder venue, so finding Halle in it at the end proves that
    // the hand-over went through.
    const long n = auftrag(1);
    ausAuftrag(n);
    zeigen(halle);
    ersetzen(f->Saalname, QString());
    // The same question is expected twice: No to the first, Yes to the second. Declining does not
    // end the hand-over, it leads to the question again, and the second answer decides what is
    // stored.
    dialoge->meldungBeantworten(Knopf::nein, kFrage);
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    klicken(f->anAuftrag);
    warten();
    // The name was emptied before saving, yet the stored value is "Saalname": an empty name is
    // replaced by this word instead of being written as empty text.
    EXPECT_EQ(spalte(QStringLiteral("Saalname"), halle).alsText(), QStringLiteral("Saalname"));
    EXPECT_EQ(wert(QStringLiteral("SELECT SaalNr FROM Verleihaufträge WHERE AuftragNr = ?"), {n}).alsGanzzahl(), halle);
}

TEST_F(Saalfenster, LinksAnlegenÄndernLöschenAnzeigen)
{
    // Takes one link through its whole life: created, listed, renamed, shown in the viewer and
    // deleted. The later steps build on the row and the file made by the earlier ones, so their
    // order matters.
    const long halle = saal(QStringLiteral("Halle"));
    öffnen();
    // The menu entry "&Neu" is off for the placeholder venue.
    menüwahl({f->Veranstaltungsort, f->Links}, f->LinksNeu);
    EXPECT_FALSE(f->LinksNeu->isEnabled());
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("LinksErstellen")));
    // A click on a disabled entry triggers nothing and does not close the menus, so they are
    // closed by hand, the inner one first. An open popup would otherwise take the next mouse
    // clicks.
    f->Links->close();
    f->Veranstaltungsort->close();
    warten();
    zeigen(halle);

    klicken(f->LinkNeu);
    warten();
    auto* editor = dynamic_cast<addresses::LinksErstellen*>(ctl::fenster(QStringLiteral("LinksErstellen")));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    // The editor receives its owner from the venue window: 12 as the kind and the SaalNr as the
    // reference. The cleared Änderungsmodus marks a new link; further down the same editor opens
    // with it set, for a change.
    EXPECT_EQ(editor->Herkunft->text(), QStringLiteral("12"));
    EXPECT_EQ(editor->Bezug->text().toLong(), halle);
    EXPECT_FALSE(core::zustand().Änderungsmodus);
    const QString datei = pfad(QStringLiteral("plan.pdf"));
    // Creates an empty file so that the path entered in the editor exists. The last check needs it
    // too: a file that had never been there would pass as deleted.
    QFile(datei).open(QIODevice::WriteOnly);
    editor->Text3->setText(QStringLiteral("Plan"));
    editor->Text1->setText(datei);
    klicken(editor->Command2);
    warten();
    const long link = static_cast<long>(
        wert(QStringLiteral("SELECT LinkID FROM Links WHERE HerkunftID = 12 AND BezugID = ?"), {halle}).alsGanzzahl());
    ASSERT_GT(link, 0);
    // Shows venue 1 and then Halle again, so the list is compared after the venue has been
    // displayed anew with its stored links.
    zeigen(1);
    zeigen(halle);
    ASSERT_EQ(texte(f->List6[0]), QStringList{QStringLiteral("Plan")});
    EXPECT_TRUE(f->LinksAnzeigen->isEnabled());

    // Chosen, the link can be changed: the editor opens on its row.
    EXPECT_FALSE(f->LinkÄndern->isEnabled());
    // The click goes to the list's viewport, which receives the mouse events of a list widget and
    // to whose coordinates visualItemRect() refers. A real click also runs the selection that
    // enables the button.
    QTest::mouseClick(f->List6[0]->viewport(), Qt::LeftButton, Qt::NoModifier,
                      f->List6[0]->visualItemRect(f->List6[0]->item(0)).center());
    warten();
    ASSERT_TRUE(f->LinkÄndern->isEnabled());
    klicken(f->LinkÄndern);
    warten();
    // Fetches the editor again instead of reusing the pointer from the first use, since the window
    // may have been closed and created anew in between.
    editor = dynamic_cast<addresses::LinksErstellen*>(ctl::fenster(QStringLiteral("LinksErstellen")));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Ändern eines Links"));
    EXPECT_EQ(editor->Text3->text(), QStringLiteral("Plan"));
    EXPECT_EQ(editor->Text1->text(), datei);
    EXPECT_EQ(editor->Label4->text().toLong(), link);
    EXPECT_TRUE(core::zustand().Änderungsmodus);
    editor->Text3->setText(QStringLiteral("Lageplan"));
    klicken(editor->Command2);
    warten();
    // Looked up by the LinkID found earlier, so the new name proves that the same row was changed
    // and no second link added.
    EXPECT_EQ(wert(QStringLiteral("SELECT Name FROM Links WHERE LinkID = ?"), {link}).alsText(), QStringLiteral("Lageplan"));

    // Shown in the link viewer.
    menüwahl({f->Veranstaltungsort, f->Links}, f->LinksAnzeigen);
    auto* liste = ctl::fenster(QStringLiteral("LinksAnzeigen"));
    ASSERT_TRUE(liste && liste->isVisible());
    auto* einträge = liste->findChild<QListWidget*>(QStringLiteral("List1"));
    ASSERT_NE(einträge, nullptr);
    EXPECT_EQ(texte(einträge), QStringList{QStringLiteral("Lageplan")});
    liste->close();
    warten();
    // The viewer was the active window. The venue window is made active again before its list and
    // buttons are used.
    QApplication::setActiveWindow(f);
    warten();

    // Deleted: the link is marked, the chosen file goes.
    f->List6[0]->setCurrentRow(0);
    // Two questions follow one another, first for the link and then for the file it names. Both
    // get Yes here, which is why the row and the file are checked separately.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Link wirklich löschen?"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Soll die verknüpfte Datei:\n\"") + datei +
                                               QStringLiteral("\"\nebenfalls gelöscht werden ?"));
    klicken(f->LinkLöschen);
    warten();
    // The row stays in the table and just has gelöscht set, so it can still be read by its LinkID.
    EXPECT_TRUE(wert(QStringLiteral("SELECT gelöscht FROM Links WHERE LinkID = ?"), {link}).alsBool());
    EXPECT_FALSE(QFile::exists(datei));
}

// The venue's list named a link of this venue; another workstation deleted it
// meanwhile and gave its row to a new link of another venue. "Ändern" opens
// no edit of the other venue's link: it is told, not shown, not held.
TEST_F(Saalfenster, EinLinkDenEinAndererSaalÜbernommenHatWirdNichtGeändert)
{
    const long halle = saal(QStringLiteral("Halle"));
    const long aula = saal(QStringLiteral("Aula"));
    einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), QStringLiteral("Plan")},
                                       {QStringLiteral("Pfad"), QStringLiteral("/daten/plan.pdf")},
                                       {QStringLiteral("Tasten"), QStringLiteral(" ")},
                                       {QStringLiteral("HerkunftID"), 12},
                                       {QStringLiteral("BezugID"), Wert(halle)},
                                       {QStringLiteral("gelöscht"), false},
                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    // The row was inserted just before, so the highest LinkID is its own.
    const long link = static_cast<long>(wert(QStringLiteral("SELECT Max(LinkID) FROM Links")).alsGanzzahl());
    öffnen();
    zeigen(halle);
    ASSERT_EQ(texte(f->List6[0]), QStringList{QStringLiteral("Plan")});
    // The link is chosen before the other workstation acts, so the window holds a LinkID that was
    // right when the list was filled.
    QTest::mouseClick(f->List6[0]->viewport(), Qt::LeftButton, Qt::NoModifier,
                      f->List6[0]->visualItemRect(f->List6[0]->item(0)).center());
    warten();
    testumgebung::ZweiterArbeitsplatz zweiter(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    zweiter.als([&] {
        // The first statement deletes the link by its mark, the second reuses the row for Aula.
        // The LinkID stays the same, so a lookup by that number alone would find a live link and
        // open the wrong one.
        core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Links SET gelöscht = True WHERE LinkID = ?"), {Wert(link)});
        core::zustand().Datenbank.ausführen(
            QStringLiteral("UPDATE Links SET gelöscht = False, Name = 'Vertrag', BezugID = ? WHERE LinkID = ?"), {Wert(aula), Wert(link)});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Link kann nicht gespeichert werden!\nDer Link wurde nicht gefunden!\n 3021"));
    klicken(f->LinkÄndern);
    warten();
    EXPECT_TRUE(dialoge.prüfen());
    auto* editor = dynamic_cast<addresses::LinksErstellen*>(ctl::fenster(QStringLiteral("LinksErstellen")));
    ASSERT_NE(editor, nullptr);
    EXPECT_NE(editor->Text3->text(), QStringLiteral("Vertrag"));
    // Joins name, owner and lock into one text, so a single comparison covers all three: the link
    // is still called Vertrag, belongs to Aula and has "0" as its lock, meaning that the refused
    // edit left no lock behind.
    EXPECT_EQ(wert(QStringLiteral("SELECT Name & '|' & BezugID & '|' & gesperrt FROM Links WHERE LinkID = ?"), {link}).alsText(),
              QStringLiteral("Vertrag|%1|0").arg(aula));
}

TEST_F(Saalfenster, InternetÖffnetNurWebadressenUndEMailDasMailprogramm)
{
    // Records what would be handed to the system, so no browser or mail program starts during the
    // test.
    testumgebung::Shellaufzeichnung shell;
    const long halle = saal(QStringLiteral("Halle"), {{QStringLiteral("Internet"), QStringLiteral("ftp://halle.de")},
                                                      {QStringLiteral("EMail"), QStringLiteral("info@halle.de")}});
    öffnen();
    zeigen(halle);
    // The ftp address leads to no call at all. That is checked before the next double click,
    // because a later count could not tell which field had caused a call.
    doppelklick(f->Text3);
    EXPECT_TRUE(shell->aufrufe().empty());
    f->Text3->setText(QStringLiteral("www.halle.de"));
    doppelklick(f->Text3);
    doppelklick(f->Text4);
    ASSERT_EQ(shell->aufrufe().size(), 2u);
    EXPECT_EQ(shell->aufrufe()[0].ziel, QStringLiteral("http://www.halle.de"));
    EXPECT_EQ(shell->aufrufe()[1].ziel, QStringLiteral("mailto:info@halle.de"));
}

// Fixture for the information sheet: printing goes into a recording whose texts, boxes and
// positions can be compared. All positions below are in millimetres on an A4 page.
class Saalinfo : public Saalfenster {
protected:
    AufzeichnungsZiel papier;
    // Held as an optional so that the replacement starts in SetUp() and ends in TearDown(). It
    // refers to papier, which is declared before it and therefore outlives it.
    std::optional<DruckerErsatz> ersatz;
    void SetUp() override
    {
        Saalfenster::SetUp();
        ersatz.emplace(papier);
        // The sheet's numbers depend on the default locale: with German settings the stage width 8
        // prints as "8,00". TearDown() goes back to the C locale, so the setting does not reach
        // other tests.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        ersatz.reset();
        Saalfenster::TearDown();
    }
    long halle()
    {
        // Aufzug is stored as false, so a box ticked on screen differs from the row until it is
        // saved. The address parts are separate columns, which the sheet joins to "Weg 3" and
        // "53111 Bonn".
        return saal(QStringLiteral("Halle"), {{QStringLiteral("Saalstraße"), QStringLiteral("Weg")},
                                              {QStringLiteral("SaalHausNr"), QStringLiteral("3")},
                                              {QStringLiteral("SaalPLZ"), QStringLiteral("53111")},
                                              {QStringLiteral("SaalOrt"), QStringLiteral("Bonn")},
                                              {QStringLiteral("Wegbeschreibung"), QStringLiteral("Hinter dem Bahnhof")},
                                              {QStringLiteral("Aufzug"), false},
                                              {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    }
    // The boxes of the recording whose top edge is at y.
    QList<QRectF> kästenBei(double y) const
    {
        QList<QRectF> r;
        // Compares with a small tolerance, because the edges are sums of floating-point numbers.
        // The boxes keep the order in which they were recorded, and the callers' comparisons rely
        // on it.
        for (const auto& v : papier.vorgänge(Vorgangsart::Rechteck))
            if (std::abs(v.y1 - y) < 1e-6) r << QRectF(QPointF(v.x1, v.y1), QPointF(v.x2, v.y2));
        return r;
    }
};

TEST_F(Saalinfo, DruckenZeigtDieFelderUndAusDerZeileAufzugUndWeg)
{
    const long nr = halle();
    öffnen();
    zeigen(nr);
    // Unsaved: the distance, the stage width and a ticked lift box.
    ersetzen(f->km, QStringLiteral("12,5"));
    ersetzen(f->Bühnenbreite, QStringLiteral("8"));
    klicken(f->Aufzug);
    ASSERT_TRUE(f->Aufzug->isChecked());
    // The set-up dialog cancelled: the sheet prints all the same.
    dialoge->druckerBeantworten(std::nullopt);
    menüwahl({f->Datei}, f->DateiSaalinfo);
    EXPECT_EQ(dialoge->angezeigt().back().art, platform::dialogs::Art::drucker);

    const QStringList t = papier.texte();
    // The distance was typed as "12,5" but is expected as " 12.5 km", with a leading blank and a
    // point, whereas the stage width takes the German comma. The two values are formatted in
    // different ways.
    for (const char* erwartet : {"Saalinfo", "Anschrift", "Saalname:", "Halle", "Straße:", "Weg 3", "PLZ/Ort:",
                                 "53111 Bonn", " 12.5 km", "Hinter dem Bahnhof", "Maße der Bühne:", "8,00",
                                 "Maße des Publikumbereichs:", "Transport vom Wagen zur Bühne:", "Aufzug:", "nein",
                                 "Stromanschlüsse:", "Anzahl", "Anschluss", "Kabellänge (mtr.)"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(erwartet))) << erwartet;
    EXPECT_EQ(t.count(QStringLiteral("Anfahrt:")), 2);
    EXPECT_FALSE(t.contains(QStringLiteral("ja")));
    // The last recorded step is the end of the document, so the sheet is closed properly even
    // after the set-up dialog was cancelled.
    EXPECT_EQ(papier.vorgänge().back().art, Vorgangsart::Dokumentende);

    // A4: W 210, H 297, so m 21, s 4, the label cell 21 wide.
    const auto* kopf = papier.text(QStringLiteral("Anschrift"));
    ASSERT_NE(kopf, nullptr);
    EXPECT_DOUBLE_EQ(kopf->x1, 21);
    EXPECT_DOUBLE_EQ(kopf->y1, 42);
    EXPECT_TRUE(kopf->schrift.fett);
    // The heading's lower edge is the upper edge of the first row. The row is two boxes side by
    // side: the label from 21 to 42 and the value from 42 to 189, which is 210 less the margin of
    // 21.
    const double y0 = kopf->y2;
    EXPECT_EQ(kästenBei(y0), (QList<QRectF>{QRectF(QPointF(21, y0), QPointF(42, y0 + 4)),
                                            QRectF(QPointF(42, y0), QPointF(189, y0 + 4))}));
    const auto* name = papier.text(QStringLiteral("Halle"));
    ASSERT_NE(name, nullptr);
    // The value's text starts 2 behind its box, 42 + 2 = 44, and the label's text 1 behind the
    // margin, 21 + 1 = 22.
    EXPECT_DOUBLE_EQ(name->x1, 44);
    EXPECT_FALSE(name->schrift.fett);
    EXPECT_DOUBLE_EQ(papier.text(QStringLiteral("Saalname:"))->x1, 22);
    EXPECT_TRUE(papier.text(QStringLiteral("Saalname:"))->schrift.fett);
    // The distance of 16 is four rows of 4, so the phone stands in the fourth row below the name.
    EXPECT_DOUBLE_EQ(papier.text(QStringLiteral("Telefon:"))->y1 - papier.text(QStringLiteral("Saalname:"))->y1, 16);

    // The directions box below the distance row, six rows high; its text from x 44.
    const auto* weg = papier.text(QStringLiteral("Hinter dem Bahnhof"));
    ASSERT_NE(weg, nullptr);
    EXPECT_DOUBLE_EQ(weg->x1, 44);
    // Six rows of 4 give the box its height of 24. The next heading follows at 28, which leaves
    // one empty row of 4 between them.
    EXPECT_EQ(kästenBei(weg->y1), (QList<QRectF>{QRectF(QPointF(21, weg->y1), QPointF(42, weg->y1 + 24)),
                                                 QRectF(QPointF(42, weg->y1), QPointF(189, weg->y1 + 24))}));
    EXPECT_DOUBLE_EQ(papier.text(QStringLiteral("Maße der Bühne:"))->y1, weg->y1 + 28);

    // The power table: dividers at 77 and 152.
    const double tabelle = papier.text(QStringLiteral("Anzahl"))->y1;
    // The row consists of two nested boxes: the outer one spans 21 to 189, and the sides of the
    // inner one at 77 and 152 serve as the dividers between the three columns.
    const QList<QRectF> zeile = kästenBei(papier.text(QStringLiteral("Stromanschlüsse:"))->y2);
    EXPECT_EQ(zeile.size(), 2);
    // EXPECT_EQ lets the test run on after a failure, so the size is tested again before the
    // elements are accessed.
    if (zeile.size() == 2) {
        EXPECT_EQ(zeile[0].left(), 21);
        EXPECT_EQ(zeile[0].right(), 189);
        EXPECT_EQ(zeile[1].left(), 77);
        EXPECT_EQ(zeile[1].right(), 152);
    }
    EXPECT_DOUBLE_EQ(papier.text(QStringLiteral("Anschluss"))->x1, 78);
    EXPECT_DOUBLE_EQ(papier.text(QStringLiteral("Kabellänge (mtr.)"))->x1, 153);
    EXPECT_DOUBLE_EQ(papier.text(QStringLiteral("Kabellänge (mtr.)"))->y1, tabelle);
    // The sum is 43. It is written out by section, with the factor 2 for the two boxes of a row,
    // so a section that gains or loses a row can be adjusted in its own term.
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Rechteck).size(), 1 + 2 * 5 + 2 * 1 + 2 + 2 * 4 + 2 * 3 + 2 * 3 + 2 * 4);

    // Saved, the lift prints "ja".
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    menüwahl({f->Veranstaltungsort}, f->Speichern);
    dialoge->druckerBeantworten(std::nullopt);
    menüwahl({f->Datei}, f->DateiSaalinfo);
    // The recording still holds the first sheet as well. That one was checked to contain no "ja",
    // so the word must come from the second print, made after saving.
    EXPECT_TRUE(papier.texte().contains(QStringLiteral("ja")));
}

TEST_F(Saalinfo, AlsPdf)
{
    const long nr = halle();
    const QString datei = pfad(QStringLiteral("saalinfo.pdf"));
    {
        // This target takes the place of the fixture's recording while the block runs. At the
        // closing brace the replacement is destroyed first and then the target, and the file is
        // examined after that, once nothing writes to it any more.
        platform::print::DruckerZiel pdf(platform::print::DruckerZiel::Pdf{datei});
        DruckerErsatz aufPdf(pdf);
        öffnen();
        zeigen(nr);
        dialoge->druckerBeantworten(std::nullopt);
        menüwahl({f->Datei}, f->DateiSaalinfo);
    }
    EXPECT_TRUE(testumgebung::istPdf(datei));
    // The whole sheet, with its directions box and power table, has to fit on a single page.
    EXPECT_EQ(testumgebung::pdfSeiten(datei), 1);
}

} // namespace saaltest
