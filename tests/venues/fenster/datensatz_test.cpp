// The venue record: load and save round trips, the entry rules, the
// placeholder venue, rights, new and deleted venues.
#include "umgebung.h"

#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"

#include "core/zustand.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace saaltest {

namespace {

// Expected when the window shows venue 0 and is saved. A row deleted elsewhere during an edit
// gives the longer kGelöscht text instead. Both leave DatenGeändert set.
const QString kNichtVorhanden = QStringLiteral("Der Veranstaltungsort ist nicht vorhanden.\n"
                                               "Die Änderungen wurden nicht gespeichert.");
// The venue deleted at another workstation while it is edited here.
const QString kGelöscht = QStringLiteral("Die Änderungen wurden nicht gespeichert:\n"
                                         "Der Veranstaltungsort ist nicht vorhanden.\n 3021");
// Expected when the stored value of a field typed here is no longer the one read: Ulm read, Bonn
// typed, Köln stored meanwhile. If the other workstation stored Bonn as well, the message does not
// come.
const QString kGeändert = QStringLiteral("Der Saal wurde inzwischen an einem anderen Arbeitsplatz geändert!");
// Besides being answered, this text is compared in a beimAnzeigen callback to pick the moment for
// the other workstation's step. A change in wording must reach both uses, so they share the
// constant.
const QString kLöschfrage = QStringLiteral("Datensatz wirklich löschen ?");
// Expected at two moments: before the delete question, when an order already names the venue, and
// after a yes, when an order was entered while the question stood open.
const QString kVerwendet = QStringLiteral("Dieser Datensatz darf nicht gelöscht werden !\n"
                                          "Es wird von der Auftragserfassung darauf verwiesen.");

} // namespace

// Fixture for the tests of one venue record. They share one pattern: put rows into the database,
// show the venue, register the answers to the coming message boxes, act as the user would, then
// compare the fields with the stored columns. The answers must be registered before the step that
// raises the boxes, and in the order in which the boxes appear.
class Saaldatensatz : public MitSaalfenster {
protected:
    // A venue with a value in every number column, so that a value left
    // out shows as the one before.
    long halle()
    {
        // gesperrt is a text column: "0" means that nobody holds the venue, a name such as PLATZ1
        // means that this workstation is editing it. Internet and SaalOrt are left out on purpose,
        // as the rights test expects to read them back as Null.
        return saal(QStringLiteral("Halle"), {{QStringLiteral("Bühnenbreite"), 7.0},
                                              {QStringLiteral("Bühnentiefe"), 7.0},
                                              {QStringLiteral("Saalhöhe"), 7.0},
                                              {QStringLiteral("Anzahl Stufen"), 7},
                                              {QStringLiteral("Kabellänge 1(m)"), 7},
                                              {QStringLiteral("Saalstraße"), QStringLiteral("Weg")},
                                              {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    }
    // For saves where kFrage is the one message to come. Where a second message follows, the tests
    // register both answers themselves, in order, and then choose the menu entry.
    void speichern(Knopf antwort = Knopf::ja)
    {
        // Registered first, because the question comes up while the menu choice is still being
        // carried out.
        dialoge->meldungBeantworten(antwort, kFrage);
        menüwahl({f->Veranstaltungsort}, f->Speichern);
    }
    // Halle in Ulm, phone 111, held by no one, shown in the window.
    long halleInUlmZeigen()
    {
        const long nr = saal(QStringLiteral("Halle"), {{QStringLiteral("SaalTelefon"), QStringLiteral("111")},
                                                       {QStringLiteral("SaalOrt"), QStringLiteral("Ulm")},
                                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}});
        öffnen();
        zeigen(nr);
        return nr;
    }
    // Shows the row as stored. The detour over venue 1 makes the second call a real change of
    // venue, so that the fields are filled from the database and do not keep what was typed.
    void neuLaden(long nr)
    {
        zeigen(1);
        zeigen(nr);
    }
};

// Runs each typed text through the whole round: type, save, read the column, load again, read the
// field. The row is shared by the cases, so each one starts by putting the 7s back.
TEST_F(Saaldatensatz, EinGespeicherterWertKommtSoWiederWieGetipptOderWirdBenannt)
{
    // One typed text and what becomes of it. An empty gespeichert also means that the save names
    // the field in a second message and leaves DatenGeändert set.
    struct Fall {
        const char* feld;
        const char* getippt;
        const char* spalte;
        std::optional<double> gespeichert;  // none: the column keeps its 7
        const char* angezeigt;              // after the reload
    };
    // Cable lengths are whole numbers and halves go to the even neighbour: 2,5 gives 2, but 3,5
    // gives 4. The hall height reads the number at the front, so 3,5m is 3.5 and hoch is 0. The
    // stage depth refuses 1,2,3 as a whole. The steps end at 32767, the largest signed 16-bit
    // number, so 40000 is refused while 32767 itself is stored.
    const Fall fälle[] = {
        {"Bühnenbreite", "12,5", "Bühnenbreite", 12.5, "12,5"},
        {"Kabel1", "2,5", "Kabellänge 1(m)", 2, "2"},
        {"Kabel1", "3,5", "Kabellänge 1(m)", 4, "4"},
        {"Text2", "3,5m", "Saalhöhe", 3.5, "3,5"},
        {"Text2", "hoch", "Saalhöhe", 0, "0"},
        {"Bühnentiefe", "", "Bühnentiefe", 0, "0"},
        {"Bühnentiefe", "1,2,3", "Bühnentiefe", std::nullopt, "7"},
        {"Stufen", "40000", "Anzahl Stufen", std::nullopt, "7"},
        {"Stufen", "32767", "Anzahl Stufen", 32767, "32767"},
    };
    const long nr = halle();
    öffnen();
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(std::string(fall.feld) + " " + fall.getippt);
        // Written straight to the table, past the window, so that a case whose value is refused
        // can be told by the 7 and not by a remainder of the case before.
        db().ausführen(QStringLiteral("UPDATE Säle SET Bühnenbreite = 7, Bühnentiefe = 7, Saalhöhe = 7, "
                                      "[Anzahl Stufen] = 7, [Kabellänge 1(m)] = 7 WHERE SaalNr = ?"),
                       {nr});
        // The window must have read the fresh 7s before anything is typed, because a save compares
        // the stored value with the one it had read.
        neuLaden(nr);
        // A refused case ends with the mark still set. Cleared here, the check after the save
        // speaks for this case alone.
        f->DatenGeändert = false;
        auto* feld = f->findChild<QLineEdit*>(QString::fromUtf8(fall.feld));
        ASSERT_NE(feld, nullptr);
        ersetzen(feld, QString::fromUtf8(fall.getippt));
        // Makes sure that the key rules let the whole text through, so that what follows tests the
        // save and not the typing.
        ASSERT_EQ(feld->text(), QString::fromUtf8(fall.getippt));
        dialoge->meldungBeantworten(Knopf::ja, kFrage);
        // The message names the field by its label, not by its column. Only the depth and the
        // steps have refused cases in the table; a refused case for another column needs its label
        // added here.
        if (!fall.gespeichert) {
            const QString name = fall.spalte == QStringLiteral("Bühnentiefe") ? QStringLiteral("Tiefe der Bühne")
                                                                               : QStringLiteral("Anz. Stufen");
            dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Nicht gespeichert: ") + name +
                                                       QStringLiteral("\nDiese Felder behalten ihren bisherigen Inhalt."));
        }
        menüwahl({f->Veranstaltungsort}, f->Speichern);
        // One field left out is enough to keep the venue marked as changed, although the rest of
        // the row was stored.
        EXPECT_EQ(f->DatenGeändert, !fall.gespeichert);
        EXPECT_EQ(spalte(QString::fromUtf8(fall.spalte), nr).alsDouble(), fall.gespeichert.value_or(7));
        // The other columns are written all the same.
        EXPECT_EQ(spalte(QStringLiteral("Saalname"), nr).alsText(), QStringLiteral("Halle"));
        // The lock taken by the first key is given back by the save, also when a field was left
        // out.
        EXPECT_EQ(spalte(QStringLiteral("gesperrt"), nr).alsText(), QStringLiteral("0"));
        neuLaden(nr);
        EXPECT_EQ(feld->text(), QString::fromUtf8(fall.angezeigt));
        // Stops at the first case whose messages did not match, before the next case registers
        // answers of its own.
        ASSERT_TRUE(dialoge.prüfen());
    }
}

// Follows missing values both ways: how Null is shown after loading, and what an emptied field
// leaves in the row. The last part does the same for blanks around a text.
TEST_F(Saaldatensatz, LeereFelderUndFührendeBlanks)
{
    const long nr = halle();
    // A second venue, needed by the check of the list order at the end.
    einfügen(QStringLiteral("Säle"), {{QStringLiteral("Saalname"), QStringLiteral("Andere")},
                                      {QStringLiteral("Internet"), QStringLiteral("x.de")}});
    öffnen();
    zeigen(nr);
    // Loaded: numbers with the comma, texts untrimmed, Null empty, Internet and E-Mail a blank.
    EXPECT_EQ(f->Bühnenbreite->text(), QStringLiteral("7"));
    EXPECT_EQ(f->SaalBreite->text(), QString());
    EXPECT_EQ(f->Straße->text(), QStringLiteral("Weg"));
    EXPECT_EQ(f->Text3->text(), QStringLiteral(" "));
    EXPECT_EQ(f->Text4->text(), QStringLiteral(" "));

    // Text1 takes the search word for the Suchen button and is no column of the venue, so it is
    // passed over.
    for (QLineEdit* feld : f->findChildren<QLineEdit*>())
        if (feld != f->Text1) ersetzen(feld, QString());
    // Wegbeschreibung is a QPlainTextEdit, which the search for QLineEdit children does not find.
    // It is emptied by selecting all and pressing Delete.
    f->Wegbeschreibung->setFocus();
    f->Wegbeschreibung->selectAll();
    taste(f->Wegbeschreibung, Qt::Key_Delete, QStringLiteral("\x7f"));
    speichern();
    // An emptied field is not stored as Null or as an empty text. The name becomes " kein
    // Saalname" with its leading blank, the other texts become one blank, and the numbers become
    // 0.
    EXPECT_EQ(spalte(QStringLiteral("Saalname"), nr).alsText(), QStringLiteral(" kein Saalname"));
    for (const char* s : {"Saalstraße", "SaalHausNr", "SaalPLZ", "SaalOrt", "Saal Stadtteil", "SaalTelefon",
                          "Wegbeschreibung", "Stromanschluß 1", "Internet", "EMail"})
        EXPECT_EQ(spalte(QString::fromUtf8(s), nr).alsText(), QStringLiteral(" ")) << s;
    for (const char* s : {"Bühnenbreite", "Saalhöhe", "Audience", "Anfahrt (km)", "Anzahl Stufen", "Kabellänge 3"}) {
        // Null is checked apart from the value, so that a real 0 has to be in the column.
        EXPECT_FALSE(spalte(QString::fromUtf8(s), nr).istNull()) << s;
        EXPECT_EQ(spalte(QString::fromUtf8(s), nr).alsDouble(), 0) << s;
    }
    neuLaden(nr);
    EXPECT_EQ(f->Saalname->text(), QStringLiteral(" kein Saalname"));
    EXPECT_EQ(f->Ort->text(), QStringLiteral(" "));
    EXPECT_EQ(f->Zuschauer->text(), QStringLiteral("0"));

    // Leading blanks stay in the name only.
    ersetzen(f->Saalname, QStringLiteral("  Aula"));
    ersetzen(f->Straße, QStringLiteral("  Gasse 2 "));
    speichern();
    EXPECT_EQ(spalte(QStringLiteral("Saalname"), nr).alsText(), QStringLiteral("  Aula"));
    // The blank behind the text goes as well: "  Gasse 2 " is stored as "Gasse 2".
    EXPECT_EQ(spalte(QStringLiteral("Saalstraße"), nr).alsText(), QStringLiteral("Gasse 2"));
    // The list shows the new name in its place: two leading blanks sort before the placeholder's one.
    EXPECT_EQ(texte(f->Liste),
              (QStringList{QStringLiteral("Aula"), QStringLiteral("Kein Veranstaltungsort gewählt !"),
                           QStringLiteral("Andere")}));
}

// Covers what a field does with a single key, before any save: refuse it with a message, change
// it, or take it as it is.
TEST_F(Saaldatensatz, TastenregelnDerFelder)
{
    const long nr = halle();
    öffnen();
    zeigen(nr);
    // A letter is refused with a word; the point is the decimal sign, put in as the comma.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Bühnenbreite ist eine Zahl: nur Ziffern und ein Komma!"));
    // The rule looks at one character at a time: the a is refused, the point turns into a comma,
    // and both later commas pass. Whether the whole text is a number is left to the save.
    ersetzen(f->Bühnenbreite, QStringLiteral("1a.2,,5"));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(f->Bühnenbreite->text(), QStringLiteral("1,2,,5"));
    ersetzen(f->Bühnenbreite, QStringLiteral("12,,5"));
    // Backspace is refused, Delete works.
    f->Bühnenbreite->setCursorPosition(3);
    // The cursor stands between the two commas of 12,,5. Backspace would take the first and Delete
    // the second, and both would leave 12,5. Only the check between the two keys shows that
    // Backspace did nothing.
    taste(f->Bühnenbreite, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(f->Bühnenbreite->text(), QStringLiteral("12,,5"));
    taste(f->Bühnenbreite, Qt::Key_Delete, QStringLiteral("\x7f"));
    EXPECT_EQ(f->Bühnenbreite->text(), QStringLiteral("12,5"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Zahl der Stufen ist eine Zahl: nur Ziffern!"));
    // The steps are a whole number, so the comma is refused too, and the digits left over close up
    // to 12.
    ersetzen(f->Stufen, QStringLiteral("1,2"));
    EXPECT_EQ(f->Stufen->text(), QStringLiteral("12"));
    // This field has no such rule: the letter passes and the point stays a point. No message is
    // registered for it.
    ersetzen(f->Text2, QStringLiteral("3.5m"));
    EXPECT_EQ(f->Text2->text(), QStringLiteral("3.5m"));
    // A full box says so.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieses Feld nimmt höchstens 10 Zeichen auf."));
    // Eleven characters for a box of ten: the first ten stay and the last one raises the message.
    ersetzen(f->HausNr, QStringLiteral("12345678901"));
    EXPECT_EQ(f->HausNr->text(), QStringLiteral("1234567890"));
    f->Wegbeschreibung->setFocus();
    // Filled to 254 in one go, one short of the limit. Of the two keys that follow, x makes it 255
    // and y is refused, so exactly one message is due.
    f->Wegbeschreibung->setPlainText(QString(254, QLatin1Char('w')));
    f->Wegbeschreibung->moveCursor(QTextCursor::End);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieses Feld nimmt höchstens 255 Zeichen auf."));
    tippen(f->Wegbeschreibung, QStringLiteral("xy"));
    EXPECT_EQ(f->Wegbeschreibung->toPlainText(), QString(254, QLatin1Char('w')) + QStringLiteral("x"));
    EXPECT_TRUE(f->DatenGeändert);
    // A refused key marks the venue changed too.
    f->DatenGeändert = false;
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Bühnenhöhe ist eine Zahl: nur Ziffern und ein Komma!"));
    tippen(f->Bühnenhöhe, QStringLiteral("x"));
    // The field stays empty, so the mark in the next check can only come from the refused key.
    EXPECT_EQ(f->Bühnenhöhe->text(), QString());
    EXPECT_TRUE(f->DatenGeändert);
    EXPECT_TRUE(dialoge.prüfen());
}

// Real keys under the German locale: "12.5" typed into the stage width is
// 12,5 and stored as 12.5; "abc" gives a word per letter and stores nothing new.
TEST_F(Saaldatensatz, DieBühnenbreiteNimmtDenPunktAlsKommaUndSagtWasSieAbweist)
{
    const long nr = halle();
    öffnen();
    neuLaden(nr);
    f->Bühnenbreite->setFocus();
    warten();
    f->Bühnenbreite->selectAll();
    // QTest::keyClicks sends the text key by key, so the point arrives on its own and is exchanged
    // before the 5 follows.
    QTest::keyClicks(f->Bühnenbreite, QStringLiteral("12.5"));
    EXPECT_EQ(f->Bühnenbreite->text(), QStringLiteral("12,5"));
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    menüwahl({f->Veranstaltungsort}, f->Speichern);
    EXPECT_EQ(spalte(QStringLiteral("Bühnenbreite"), nr).alsDouble(), 12.5);
    ASSERT_TRUE(dialoge.prüfen());

    const QString keineZahl = QStringLiteral("Die Bühnenbreite ist eine Zahl: nur Ziffern und ein Komma!");
    // One answer for each of the three letters, as each is refused with its own message.
    for (int i = 0; i < 3; ++i) dialoge->meldungBeantworten(Knopf::ok, keineZahl);
    // With everything selected, a letter let through would replace the whole text. The unchanged
    // 12,5 shows that a refused key does not clear the selection either.
    f->Bühnenbreite->selectAll();
    QTest::keyClicks(f->Bühnenbreite, QStringLiteral("abc"));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(f->Bühnenbreite->text(), QStringLiteral("12,5"));
    EXPECT_EQ(spalte(QStringLiteral("Bühnenbreite"), nr).alsDouble(), 12.5);
}

// Venue 1 is the placeholder on which the window opens. A key in it raises the question
// kGeschützt: no leaves everything as it was, yes creates a new venue and shows it.
TEST_F(Saaldatensatz, DerPlatzhalterNimmtKeineTaste)
{
    öffnen();
    ASSERT_EQ(f->SaalNr->text(), QStringLiteral("1"));
    // No: venue 1 stays, untouched, but marked.
    dialoge->meldungBeantworten(Knopf::nein, kGeschützt);
    tippen(f->Ort, QStringLiteral("K"));
    EXPECT_EQ(f->Ort->text(), QString());
    EXPECT_EQ(f->SaalNr->text(), QStringLiteral("1"));
    EXPECT_TRUE(f->DatenGeändert);
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    // Also a Delete key that types no character.
    f->Saalname->setFocus();
    f->Saalname->setCursorPosition(0);
    dialoge->meldungBeantworten(Knopf::nein, kGeschützt);
    // The key comes with an empty text, so the guard has to know it by its key code. The cursor
    // stands before the leading blank of the name, which Delete would otherwise remove.
    taste(f->Saalname, Qt::Key_Delete, QString());
    EXPECT_EQ(f->Saalname->text(), QStringLiteral(" Kein Veranstaltungsort gewählt !"));

    // The lift box goes back, with a message without title.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Datensatz darf nicht geändert werden!"));
    // The click goes to the left edge at half height, where the box itself is drawn, and not to
    // the middle of the widget, where QTest clicks by default.
    QTest::mouseClick(f->Aufzug, Qt::LeftButton, Qt::NoModifier, QPoint(6, f->Aufzug->height() / 2));
    warten();
    // A Qt check box toggles by itself when clicked, so refusing the change means setting it back
    // afterwards.
    EXPECT_FALSE(f->Aufzug->isChecked());
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Vorbix"));

    // A confirmed save writes venue 1 back unchanged.
    speichern();
    EXPECT_EQ(spalte(QStringLiteral("Saalname"), 1).alsText(), QStringLiteral(" Kein Veranstaltungsort gewählt !"));
    // The place was shown empty and comes back as one blank, as emptied texts do in other venues.
    EXPECT_EQ(spalte(QStringLiteral("SaalOrt"), 1).alsText(), QStringLiteral(" "));
    EXPECT_FALSE(spalte(QStringLiteral("Aufzug"), 1).alsBool());
    EXPECT_FALSE(f->DatenGeändert);

    // Yes: a new venue, its name field with the focus, marked changed.
    dialoge->meldungBeantworten(Knopf::ja, kGeschützt);
    tippen(f->Ort, QStringLiteral("K"));
    const long neu = f->SaalNr->text().toLong();
    // The new row is in the table as soon as the question is answered, before any save, and its
    // number is the highest one.
    EXPECT_EQ(neu, wert(QStringLiteral("SELECT Max(SaalNr) FROM Säle")).alsGanzzahl());
    // Needed beside the comparison with Max: if no row had been added, the highest number would be
    // 1 and the line above would hold all the same.
    EXPECT_GT(neu, 1);
    EXPECT_EQ(spalte(QStringLiteral("Saalname"), neu).alsText(), QStringLiteral(" Saalname"));
    EXPECT_EQ(f->Saalname->text(), QStringLiteral(" Saalname"));
    // The K that raised the question is not carried over into the new venue.
    EXPECT_EQ(f->Ort->text(), QString());
    EXPECT_EQ(f->Text3->text(), QStringLiteral(" "));
    EXPECT_EQ(QApplication::focusWidget(), f->Saalname);
    EXPECT_TRUE(f->DatenGeändert);
}

// Goes through three states in one window: nobody logged in, a user who may only read, and a user
// who may write. What is typed in the second state is stored in the third.
TEST_F(Saaldatensatz, RechteBeimTippenUndSpeichern)
{
    const long nr = halle();
    auto& z = core::zustand();
    // Switched on in the state shared by the whole program, before the window opens and while
    // nobody is logged in.
    z.BerechtigungenPrüfen = true;
    öffnen();
    zeigen(nr);

    // Nobody logged in: the fields with a rule refuse, Internet takes the key.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Loggen Sie sich ein!"));
    tippen(f->Ort, QStringLiteral("K"));
    EXPECT_EQ(f->Ort->text(), QString());
    ersetzen(f->Text3, QStringLiteral("w"));
    EXPECT_EQ(f->Text3->text(), QStringLiteral("w"));
    // The save refuses, and says so also when nothing changed.
    f->DatenGeändert = false;
    // kFrage is not registered here, nor for the reading user below: the rights are checked before
    // the question whether to save.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Loggen Sie sich ein!"));
    menüwahl({f->Veranstaltungsort}, f->Speichern);
    // The w was taken by the field but did not reach the row.
    EXPECT_EQ(spalte(QStringLiteral("Internet"), nr).istNull(), true);

    // Read only: typing works, the save refuses.
    rechte(1);
    tippen(f->Ort, QStringLiteral("K"));
    EXPECT_EQ(f->Ort->text(), QStringLiteral("K"));
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    menüwahl({f->Veranstaltungsort}, f->Speichern);
    EXPECT_TRUE(spalte(QStringLiteral("SaalOrt"), nr).istNull());
    // The refused save keeps both the typed K and the mark, so that nothing typed is lost.
    EXPECT_TRUE(f->DatenGeändert);

    // The writer stores.
    rechte(3);
    // Nothing is typed again: the K from the refused save is still in the field and is stored now
    // that the right is there.
    speichern();
    EXPECT_EQ(spalte(QStringLiteral("SaalOrt"), nr).alsText(), QStringLiteral("K"));
}

// The menu entry Neu, reached here by Ctrl+N, first settles the edit that is open and then adds a
// row. The second part shows the one condition that stops it, an empty name.
TEST_F(Saaldatensatz, NeuFragtNachDemGetipptenUndLegtDenPlatzhalternamenAn)
{
    const long nr = halle();
    öffnen();
    zeigen(nr);
    tippen(f->Ort, QStringLiteral("Bonn"));
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    QTest::keyClick(f->Ort, Qt::Key_N, Qt::ControlModifier);
    warten();
    EXPECT_EQ(spalte(QStringLiteral("SaalOrt"), nr).alsText(), QStringLiteral("Bonn"));
    const long neu = f->SaalNr->text().toLong();
    // The row is added after the save of the old venue and takes the next number.
    EXPECT_EQ(neu, nr + 1);
    EXPECT_EQ(f->Saalname->text(), QStringLiteral(" Saalname"));
    EXPECT_EQ(f->Ort->text(), QString());
    EXPECT_FALSE(spalte(QStringLiteral("Aufzug"), neu).alsBool());

    // An empty name stops it.
    ersetzen(f->Saalname, QString());
    // Without this the question about saving would be due for the emptied name; the test is about
    // the check of the name alone.
    f->DatenGeändert = false;
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Eingabe eines Saalnamens ist erforderlich!"));
    menüwahl({f->Veranstaltungsort}, f->Neu);
    EXPECT_EQ(f->SaalNr->text().toLong(), neu);
    EXPECT_EQ(QApplication::focusWidget(), f->Saalname);
    // Three rows: the placeholder, Halle and the first new venue. The second attempt has added
    // none.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Säle")).alsGanzzahl(), 3);
}

// The checks come in this order: the placeholder, then orders that name the venue, then the
// question. In the first two parts only the refusal is registered, so a question asked too early
// would be noticed.
TEST_F(Saaldatensatz, LöschenPrüftInDieserReihenfolge)
{
    öffnen();
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Veranstaltungsort darf nicht gelöscht werden!"));
    menüwahl({f->Veranstaltungsort}, f->löschen);
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Achtung"));

    // A cancelled order names the venue.
    const long genannt = halle();
    // abgesagt is set, and the order counts as a reference all the same.
    einfügen(QStringLiteral("Verleihaufträge"), {{QStringLiteral("SaalNr"), Wert(genannt)},
                                                 {QStringLiteral("abgesagt"), true},
                                                 {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    zeigen(genannt);
    dialoge->meldungBeantworten(Knopf::ok, kVerwendet);
    menüwahl({f->Veranstaltungsort}, f->löschen);
    EXPECT_EQ(f->SaalNr->text().toLong(), genannt);

    // No keeps it and shows venue 1.
    const long frei = saal(QStringLiteral("Frei"));
    zeigen(frei);
    dialoge->meldungBeantworten(Knopf::nein, kLöschfrage);
    menüwahl({f->Veranstaltungsort}, f->löschen);
    // No is the preset button, so that a Return pressed without reading does not delete.
    EXPECT_EQ(dialoge->angezeigt().back().standard, Knopf::nein);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Säle WHERE SaalNr = ?"), {frei}).alsGanzzahl(), 1);
    // After a no the window leaves the venue and shows the placeholder, although the row is still
    // there.
    EXPECT_EQ(f->SaalNr->text(), QStringLiteral("1"));
}

// Three questions follow one another, each answered with yes: the venue, the link entries in the
// database, the linked file on disk.
TEST_F(Saaldatensatz, JaLöschtDenSaalSeineLinksUndDieGewählteDatei)
{
    const long nr = saal(QStringLiteral("Frei"));
    const QString datei = pfad(QStringLiteral("plan.pdf"));
    // Opening for writing creates the empty file. The unnamed QFile closes it at the end of the
    // statement, so that no open handle stands in the way of deleting it later.
    QFile(datei).open(QIODevice::WriteOnly);
    // BezugID ties the link to the venue, which is why its name appears in the list checked below.
    const long link = static_cast<long>(einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), QStringLiteral("Plan")},
                                                                         {QStringLiteral("Pfad"), datei},
                                                                         {QStringLiteral("HerkunftID"), 12},
                                                                         {QStringLiteral("BezugID"), Wert(nr)},
                                                                         {QStringLiteral("gelöscht"), false}}));
    öffnen();
    zeigen(nr);
    EXPECT_EQ(texte(f->List6[0]), QStringList{QStringLiteral("Plan")});
    dialoge->meldungBeantworten(Knopf::ja, kLöschfrage);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Zu diesem Datensatz sind Links eingerichtet !\n"
                                                          "Sollen die Linkinformationen innerhalb der Datenbank gelöscht werden?"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Soll die verknüpfte Datei:\n\"") + datei +
                                               QStringLiteral("\"\nebenfalls gelöscht werden ?"));
    menüwahl({f->Veranstaltungsort}, f->löschen);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Säle WHERE SaalNr = ?"), {nr}).alsGanzzahl(), 0);
    // The row of the link stays and is only flagged in gelöscht, while the venue and the file are
    // really gone.
    EXPECT_TRUE(wert(QStringLiteral("SELECT gelöscht FROM Links WHERE LinkID = ?"), {link}).alsBool());
    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_EQ(f->SaalNr->text(), QStringLiteral("1"));
    EXPECT_TRUE(f->List6[0]->count() == 0);
}

// While the question is open another workstation names the venue in an
// order, or begins an edit of it: the venue is not deleted under it.
struct Löschfrage {
    // Used for the name of the generated test and for the printout of a failed case.
    const char* name;
    const char* sql;  // PLATZ2's step, with the venue's number
    // What the user reads after the yes, in place of the deletion.
    QString meldung;
};
// GoogleTest finds this function through the namespace of its argument and prints the name of the
// case with it. Without it a failure would show the raw bytes of the struct.
void PrintTo(const Löschfrage& fall, std::ostream* os) { *os << fall.name; }

class SaalLöschenWährendDerFrage : public Saaldatensatz, public ::testing::WithParamInterface<Löschfrage> {};

// The checks made before the question are out of date once the user answers, so they have to be
// made again after the yes. Each case changes the row or its references in just that gap.
TEST_P(SaalLöschenWährendDerFrage, HältDenSaal)
{
    const Löschfrage& fall = GetParam();
    const long nr = saal(QStringLiteral("Frei"), {{QStringLiteral("gesperrt"), QStringLiteral("0")}});
    testumgebung::ZweiterArbeitsplatz zweiter(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    öffnen();
    zeigen(nr);
    // Runs while the question is on show. The comparison of the text keeps the step to that one
    // message: the refusal that follows is shown too and would otherwise insert a second order.
    dialoge->beimAnzeigen = [&](const platform::dialogs::Anzeige& a) {
        if (a.text != kLöschfrage) return;
        zweiter.als([&] { core::zustand().Datenbank.ausführen(QString::fromUtf8(fall.sql), {nr}); });
    };
    dialoge->meldungBeantworten(Knopf::ja, kLöschfrage);
    dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    menüwahl({f->Veranstaltungsort}, f->löschen);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Säle WHERE SaalNr = ?"), {nr}).alsGanzzahl(), 1);
    // Unlike after a no, the window stays on the venue whose deletion was refused.
    EXPECT_EQ(f->SaalNr->text().toLong(), nr);
}

// The two cases reach the two checks after the yes: one adds an order, the other sets the lock.
// The name in the second message is the text that the statement put into gesperrt.
INSTANTIATE_TEST_SUITE_P(
    Fälle, SaalLöschenWährendDerFrage,
    ::testing::Values(Löschfrage{"Auftrag", "INSERT INTO Verleihaufträge (SaalNr, gesperrt) VALUES (?, '0')", kVerwendet},
                      Löschfrage{"bearbeitet", "UPDATE Säle SET gesperrt = 'PLATZ2' WHERE SaalNr = ?",
                                 QStringLiteral("Dieser Datenbereich wird gerade von PLATZ2 bearbeitet!\n"
                                                "Sie können zur Zeit keine Änderungen vornehmen !")}),
    [](const auto& i) { return testumgebung::fallname(i.param.name); });

TEST_F(Saaldatensatz, EinSaalOhneZeileSagtEsUndBleibtGeändert)
{
    const long nr = halle();
    testumgebung::ZweiterArbeitsplatz zweiter(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    öffnen();
    zeigen(nr);
    tippen(f->Ort, QStringLiteral("Bonn"));
    // The row goes after the typing, so the edit has begun on an existing venue and only the save
    // finds it missing.
    zweiter.als([&] { core::zustand().Datenbank.ausführen(QStringLiteral("DELETE FROM Säle WHERE SaalNr = ?"), {nr}); });
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    dialoge->meldungBeantworten(Knopf::ok, kGelöscht);
    menüwahl({f->Veranstaltungsort}, f->Speichern);
    EXPECT_TRUE(f->DatenGeändert);
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Bonn"));
    // The save does not add the venue again with the typed values.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Säle WHERE SaalOrt = 'Bonn'")).alsGanzzahl(), 0);

    // Venue 0 likewise: the fields keep what they showed, the links go.
    zeigen(0);
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Bonn"));
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    // No row was ever read for venue 0, and the text is the shorter kNichtVorhanden, not
    // kGelöscht.
    dialoge->meldungBeantworten(Knopf::ok, kNichtVorhanden);
    menüwahl({f->Veranstaltungsort}, f->Speichern);
    EXPECT_TRUE(f->DatenGeändert);
}

TEST_F(Saaldatensatz, DasSpeichernSchreibtNurWasHierGeändertWurde)
{
    const long nr = halleInUlmZeigen();
    testumgebung::ZweiterArbeitsplatz zweiter(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // The other workstation changes the phone and the lift while this one shows the venue.
    zweiter.als([&] {
        core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Säle SET SaalTelefon = '222', Aufzug = True WHERE SaalNr = ?"), {nr});
    });
    ersetzen(f->Ort, QStringLiteral("Bonn"));
    speichern();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(spalte(QStringLiteral("SaalOrt"), nr).alsText(), QStringLiteral("Bonn"));
    EXPECT_EQ(spalte(QStringLiteral("SaalTelefon"), nr).alsText(), QStringLiteral("222"));
    EXPECT_TRUE(spalte(QStringLiteral("Aufzug"), nr).alsBool());
    // With the mark gone the edit is over. The next key therefore starts a new one, which reads
    // the row again.
    EXPECT_FALSE(f->DatenGeändert);
    // A field stored once is not written again: the other workstation's
    // later change of the place stays when this one changes the phone. The
    // next edit begins from the stored venue: the place shows Köln.
    zweiter.als([&] { core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Säle SET SaalOrt = 'Köln' WHERE SaalNr = ?"), {nr}); });
    ersetzen(f->Telefon, QStringLiteral("333"));
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Köln"));
    speichern();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(spalte(QStringLiteral("SaalTelefon"), nr).alsText(), QStringLiteral("333"));
    EXPECT_EQ(spalte(QStringLiteral("SaalOrt"), nr).alsText(), QStringLiteral("Köln"));
    EXPECT_TRUE(spalte(QStringLiteral("Aufzug"), nr).alsBool());
    EXPECT_FALSE(f->DatenGeändert);
}

// Halle in Ulm: the user types the place Bonn and saves while another
// workstation stores the venue: its phone 222 stays, a place stored there
// refuses the save and is shown, a venue deleted there is not written.
class SaalFelder : public Saaldatensatz, public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

// Describes the venue to the shared driver feldspielverderber, which plays the disturbance named
// by the parameter. What belongs to venues is given as callbacks and column names; the sequence
// itself lies in the driver.
TEST_P(SaalFelder, NurDasGetippteUndNurÜberDemGelesenen)
{
    // Declared before the description, because the lesen callback holds it by reference and has to
    // see the number assigned further down.
    long nr = 0;
    testumgebung::ZweiterArbeitsplatz zweiter(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // id is still 0 here, as the venue does not exist yet. öffnen does nothing, because
    // halleInUlmZeigen has opened the window already. lesen trims, since an empty text is stored
    // as one blank. The named members must stay in the order in which the struct declares them.
    const testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("Säle"),
        .zeile = QStringLiteral("SaalNr = ?"),
        .id = 0,
        .öffnen = [] {},
        .tippen = [&] { ersetzen(f->Ort, QStringLiteral("Bonn")); },
        .speichern = [&] { menüwahl({f->Veranstaltungsort}, f->Speichern); },
        .gezeigt = [&] { return f->Ort->text(); },
        .getippt = {QStringLiteral("SaalOrt"), QStringLiteral("Bonn")},
        .dortGetippt = {QStringLiteral("SaalOrt"), QStringLiteral("Köln")},
        .anderesFeld = {QStringLiteral("SaalTelefon"), QStringLiteral("222")},
        .zuvor = QString(),  // venues are removed for good
        .löschen = QStringLiteral("DELETE FROM Säle WHERE SaalNr = ?"),
        .meldungGeändert = kGeändert,
        .meldungFehlt = kGelöscht,
        .lesen = [&](const QString& s) { return spalte(s, nr).alsText().trimmed(); },
        .fragen = [&] { dialoge->meldungBeantworten(Knopf::ja, kFrage); },
    };
    nr = halleInUlmZeigen();
    // A copy, because fall is const and the number is known only now.
    testumgebung::Satzfall mitNr = fall;
    mitNr.id = nr;
    testumgebung::feldspielverderber(mitNr, GetParam().art, dialoge, zweiter);
}

INSTANTIATE_TEST_SUITE_P(Spoiler, SaalFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

// The first key or click of an edit takes the venue's lock and reads the
// venue anew: what another workstation stored since the venue was shown is
// what the user edits; a venue another workstation holds takes no key.
TEST_F(Saaldatensatz, EineÄnderungBeginntMitDerSperreUndDemGespeichertenSaal)
{
    const long nr = halleInUlmZeigen();
    testumgebung::ZweiterArbeitsplatz zweiter(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // Runs one statement as PLATZ2, with the venue's number for its question mark.
    const auto andererPlatz = [&](const char* sql) {
        zweiter.als([&] { core::zustand().Datenbank.ausführen(QString::fromUtf8(sql), {nr}); });
    };
    andererPlatz("UPDATE Säle SET SaalTelefon = '222' WHERE SaalNr = ?");
    ersetzen(f->Ort, QStringLiteral("Bonn"));
    EXPECT_EQ(f->Telefon->text(), QStringLiteral("222"));
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Bonn"));
    // PLATZ1 is this workstation. The lock is in the row while the edit is still open, long before
    // the save.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), nr).alsText(), QStringLiteral("PLATZ1"));
    speichern();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(spalte(QStringLiteral("SaalOrt"), nr).alsText(), QStringLiteral("Bonn"));
    EXPECT_EQ(spalte(QStringLiteral("SaalTelefon"), nr).alsText(), QStringLiteral("222"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), nr).alsText(), QStringLiteral("0"));

    // The lift clicked: the same, and the lift as the user chose it.
    andererPlatz("UPDATE Säle SET SaalTelefon = '333' WHERE SaalNr = ?");
    // Only from the unchecked state does the click below turn the lift on.
    ASSERT_FALSE(f->Aufzug->isChecked());
    QTest::mouseClick(f->Aufzug, Qt::LeftButton, Qt::NoModifier, QPoint(6, f->Aufzug->height() / 2));
    // The click toggles the box and also makes the window read the row again, where the lift is
    // still off. The choice of the user has to survive that reading.
    EXPECT_TRUE(f->Aufzug->isChecked());
    EXPECT_EQ(f->Telefon->text(), QStringLiteral("333"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), nr).alsText(), QStringLiteral("PLATZ1"));
    speichern();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(spalte(QStringLiteral("Aufzug"), nr).alsBool());
    EXPECT_EQ(spalte(QStringLiteral("SaalTelefon"), nr).alsText(), QStringLiteral("333"));

    // Held by another workstation: the lock message, the key goes nowhere.
    andererPlatz("UPDATE Säle SET gesperrt = 'PLATZ2', SaalOrt = 'Köln' WHERE SaalNr = ?");
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Datenbereich wird gerade von PLATZ2 bearbeitet!\n"
                                                          "Sie können zur Zeit keine Änderungen vornehmen !"));
    f->Telefon->setFocus();
    warten();
    // Puts the cursor at the end and selects nothing, so a key let through would give 3334 and not
    // replace the text.
    f->Telefon->end(false);
    tippen(f->Telefon, QStringLiteral("4"));
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(f->Telefon->text(), QStringLiteral("333"));
    // A key refused because of the lock leaves no mark, unlike one refused by a number rule or by
    // the placeholder.
    EXPECT_FALSE(f->DatenGeändert);
    // The refused attempt must not release or take over the lock of PLATZ2.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), nr).alsText(), QStringLiteral("PLATZ2"));
}

// An edit given up leaves the venue free: another venue chosen without saving.
TEST_F(Saaldatensatz, EinAndererSaalGibtDieSperreFrei)
{
    const long nr = saal(QStringLiteral("Halle"), {{QStringLiteral("SaalOrt"), QStringLiteral("Ulm")},
                                                   {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    öffnen();
    zeigen(nr);
    ersetzen(f->Ort, QStringLiteral("Bonn"));
    ASSERT_EQ(spalte(QStringLiteral("gesperrt"), nr).alsText(), QStringLiteral("PLATZ1"));
    // The question comes with the double click below, as the typed place is not stored yet.
    dialoge->meldungBeantworten(Knopf::nein, kFrage);
    // Looks for the first entry that is not the venue being edited, without relying on its place
    // in the list.
    int andere = 0;
    while (andere < f->Liste->count() && f->Liste->item(andere)->text().startsWith(QStringLiteral("Halle"))) ++andere;
    // Guards the double click: had every entry begun with Halle, the index would lie behind the
    // end of the list.
    ASSERT_LT(andere, f->Liste->count());
    doppelklick(f->Liste, andere);
    EXPECT_TRUE(dialoge.prüfen());
    // Declining the save gives the lock back just as saving does; only the typed text is lost.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), nr).alsText(), QStringLiteral("0"));
    EXPECT_EQ(spalte(QStringLiteral("SaalOrt"), nr).alsText(), QStringLiteral("Ulm"));
}

// Return in a one-line box changes no text: it marks the venue as every key
// does, but takes no lock that would keep other workstations from the venue.
TEST_F(Saaldatensatz, DieEingabetasteNimmtKeineSperre)
{
    const long nr = halleInUlmZeigen();
    f->Ort->setFocus();
    warten();
    QTest::keyClick(f->Ort, Qt::Key_Return);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Ulm"));
    // Read before any other key is sent, since the next one takes the lock.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), nr).alsText(), QStringLiteral("0"));
    // The first key that types still takes it.
    ersetzen(f->Ort, QStringLiteral("Bonn"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), nr).alsText(), QStringLiteral("PLATZ1"));
    speichern();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(spalte(QStringLiteral("SaalOrt"), nr).alsText(), QStringLiteral("Bonn"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), nr).alsText(), QStringLiteral("0"));
}

// A venue found by the search after an edit whose save was declined (the
// mark stays): the first key there still begins the edit from the venue as
// stored, with its lock.
TEST_F(Saaldatensatz, NachAbgelehntemSpeichernBeginntDieÄnderungDesGefundenenSaalsMitDemGespeicherten)
{
    const long erster = saal(QStringLiteral("Aula"), {{QStringLiteral("SaalOrt"), QStringLiteral("Ulm")},
                                                      {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    const long nr = saal(QStringLiteral("Festhalle"), {{QStringLiteral("SaalTelefon"), QStringLiteral("111")},
                                                       {QStringLiteral("SaalOrt"), QStringLiteral("Ulm")},
                                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    testumgebung::ZweiterArbeitsplatz zweiter(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    öffnen();
    zeigen(erster);
    ersetzen(f->Ort, QStringLiteral("Bonn"));
    // Answers the question that the search raises when it leaves the edited venue.
    dialoge->meldungBeantworten(Knopf::nein, kFrage);
    f->Text1->setText(QStringLiteral("Festhalle"));
    QTest::mouseClick(static_cast<QWidget*>(f->Suchen), Qt::LeftButton);
    ASSERT_EQ(f->saalNr(), nr);
    // Leaving by the search frees the first venue, as leaving by the list does.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), erster).alsText(), QStringLiteral("0"));
    // The starting point of this test: the mark is still set although no edit is open on the venue
    // now shown. The mark alone therefore cannot tell whether the next key begins an edit.
    ASSERT_TRUE(f->DatenGeändert);

    zweiter.als([&] {
        core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Säle SET SaalTelefon = '222' WHERE SaalNr = ?"), {nr});
    });
    ersetzen(f->Ort, QStringLiteral("Bonn"));
    EXPECT_EQ(f->Telefon->text(), QStringLiteral("222"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), nr).alsText(), QStringLiteral("PLATZ1"));
    // Typed over the 222 just read again, so the save finds the stored phone as expected and
    // writes 333 without a message.
    ersetzen(f->Telefon, QStringLiteral("333"));
    speichern();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(spalte(QStringLiteral("SaalOrt"), nr).alsText(), QStringLiteral("Bonn"));
    EXPECT_EQ(spalte(QStringLiteral("SaalTelefon"), nr).alsText(), QStringLiteral("333"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), nr).alsText(), QStringLiteral("0"));
    // The declined Bonn has not reached the first venue, although the same text was stored in the
    // second.
    EXPECT_EQ(spalte(QStringLiteral("SaalOrt"), erster).alsText(), QStringLiteral("Ulm"));
}

// A save that leaves the stage depth out (no number) ends the edit with the
// depth still typed; another workstation then stores the depth 9 over the 7
// this user typed over. The corrected depth begins a new edit: it is not
// written over the 9 the user never saw.
TEST_F(Saaldatensatz, EinAusgelassenesFeldWirdNurÜberDemGezeigtenWertGeschrieben)
{
    const long nr = halle();
    testumgebung::ZweiterArbeitsplatz zweiter(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    öffnen();
    zeigen(nr);
    // Two fields in one edit, one that cannot be stored and one that can. The save stores the
    // place and names the depth.
    ersetzen(f->Bühnentiefe, QStringLiteral("1,2,3"));
    ersetzen(f->Ort, QStringLiteral("Bonn"));
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Nicht gespeichert: Tiefe der Bühne\nDiese Felder behalten ihren bisherigen Inhalt."));
    menüwahl({f->Veranstaltungsort}, f->Speichern);
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(spalte(QStringLiteral("SaalOrt"), nr).alsText(), QStringLiteral("Bonn"));
    // The lock is back although the depth is still open, and that is what lets PLATZ2 write in the
    // next step.
    ASSERT_EQ(spalte(QStringLiteral("gesperrt"), nr).alsText(), QStringLiteral("0"));
    zweiter.als([&] {
        core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Säle SET Bühnentiefe = 9 WHERE SaalNr = ?"), {nr});
    });
    ersetzen(f->Bühnentiefe, QStringLiteral("5"));
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    // The value last read from the row is 7, the row now holds 9, and 5 is typed: the save sees
    // that 7 and 9 differ and refuses.
    dialoge->meldungBeantworten(Knopf::ok, kGeändert);
    menüwahl({f->Veranstaltungsort}, f->Speichern);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(spalte(QStringLiteral("Bühnentiefe"), nr).alsDouble(), 9);
    // The refusal brings the stored 9 into the field in place of the typed 5, so that the user
    // sees what is there before typing again.
    EXPECT_EQ(f->Bühnentiefe->text(), QStringLiteral("9"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), nr).alsText(), QStringLiteral("0"));
}

// The place typed over Ulm while PLATZ2, right before the save's write,
// changes the place or another field, deletes the venue or holds it.
struct Saalspoiler {
    const char* name;
    const char* sql;      // PLATZ2's step, with the venue's number
    // Also decides whether a second answer is registered and whether the mark has to be gone
    // afterwards.
    QString meldung;      // empty: stored
    // A null pointer ends the test after the check that the row is missing; telefon is not looked
    // at then.
    const char* ort;      // the place stored afterwards (none: the venue is gone)
    const char* telefon;  // the phone stored afterwards
};
void PrintTo(const Saalspoiler& fall, std::ostream* os) { *os << fall.name; }

class SaalSpeichernDazwischen : public Saaldatensatz, public ::testing::WithParamInterface<Saalspoiler> {};

// Puts PLATZ2's step into the narrowest gap, after the user has confirmed the save and before it
// writes. A check made only when the save starts would pass here and overwrite the other change.
TEST_P(SaalSpeichernDazwischen, NurWasDerBenutzerSah)
{
    const Saalspoiler fall = GetParam();
    const long nr = halleInUlmZeigen();
    testumgebung::ZweiterArbeitsplatz zweiter(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    ersetzen(f->Ort, QStringLiteral("Bonn"));
    // Set up after the typing, because the first key has already written the lock. The step is
    // meant for the write of the save, not for that one.
    testumgebung::Dazwischen dazwischen(zweiter, [&] {
        core::zustand().Datenbank.ausführen(QString::fromUtf8(fall.sql), {nr});
    });
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    menüwahl({f->Veranstaltungsort}, f->Speichern);
    // Without this a case could pass with the step never run: with "gleicher Ort" the row ends as
    // Bonn and 111 either way.
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge.prüfen());
    if (!fall.ort) {
        EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Säle WHERE SaalNr = ?"), {nr}).alsGanzzahl(), 0);
        return;
    }
    EXPECT_EQ(spalte(QStringLiteral("SaalOrt"), nr).alsText(), QString::fromUtf8(fall.ort));
    EXPECT_EQ(spalte(QStringLiteral("SaalTelefon"), nr).alsText(), QString::fromUtf8(fall.telefon));
    if (fall.meldung.isEmpty()) EXPECT_FALSE(f->DatenGeändert);
}

// Ulm was read and Bonn typed. Köln in the row refuses the save, Bonn there does not, since both
// wanted the same. A new phone is another column and stays beside the typed place. A foreign lock
// keeps Ulm, and a deleted row stays deleted.
INSTANTIATE_TEST_SUITE_P(
    Fälle, SaalSpeichernDazwischen,
    ::testing::Values(
        Saalspoiler{"Ort geaendert", "UPDATE Säle SET SaalOrt = 'Köln' WHERE SaalNr = ?", kGeändert, "Köln", "111"},
        Saalspoiler{"gleicher Ort", "UPDATE Säle SET SaalOrt = 'Bonn' WHERE SaalNr = ?", QString(), "Bonn", "111"},
        Saalspoiler{"Telefon geaendert", "UPDATE Säle SET SaalTelefon = '222' WHERE SaalNr = ?", QString(), "Bonn", "222"},
        Saalspoiler{"gesperrt", "UPDATE Säle SET gesperrt = 'PLATZ2' WHERE SaalNr = ?",
                    QStringLiteral("Dieser Datenbereich wird gerade von PLATZ2 bearbeitet!\nSie können zur Zeit keine Änderungen vornehmen !"),
                    "Ulm", "111"},
        Saalspoiler{"geloescht", "DELETE FROM Säle WHERE SaalNr = ?", kGelöscht, nullptr, nullptr}),
    [](const auto& i) { return testumgebung::fallname(i.param.name); });

} // namespace saaltest
