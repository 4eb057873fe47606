// The print options: shown modal while the print waits, driven by their
// controls; text blocks per document number, saved into deleted rows; the
// message stored with the print's order; the graphics setting.
#include "print/dialoge/druckoptionen.h"
#include "print/dialoge/druckvorsch.h"

#include "core/zustand.h"
#include "fensterumgebung/fensterdatenbank.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "platform/settings/einstellungen.h"
#include "support/arbeitsplatz.h"
#include "support/datenbank.h"
#include "support/faelle.h"
#include "support/testumgebung.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTimer>

namespace ctl = platform::controls;
using platform::db::Wert;

namespace {

// Fixture of the print options tests: SetUp fills a fresh database with one customer, two of his
// orders and three text blocks, and a test then calls `abfragen`, which opens the modal window and
// drives it from a timer. What the window returns is compared with the Optionswahl, and what it
// stored is read back through `db()`. The connection lives in the global state, so the tests and
// the window work on the same data.
class Optionen : public testumgebung::MitOrdner {
protected:
    testumgebung::Dialogskript dialoge;
    print::Entwurfskontext kontext;
    // TextID of the block that SetUp stores as deleted. A new block is expected to reuse this row,
    // and the first test recognises it by this id.
    long long gelöschterBaustein = 0;

    void SetUp() override
    {
        // A failure in here ends SetUp at once, so the inserts below do not run on a database that
        // was not created.
        ASSERT_NO_FATAL_FAILURE(testumgebung::fensterdatenbankAnlegen(ordner, dialoge));
        print::entwurfsfensterRegistrieren();
        einfügen("Adressen", {{"AdressenID", 40}, {"Suchname", "Kunde"}, {"Zahlung", "Zahlbar sofort"}});
        einfügen("Verleihaufträge", {{"AuftragNr", 500}, {"AdressenID", 40}, {"Mitteilung", "alt"}});
        // The second order belongs to the same customer, so a message written by customer instead
        // of by order number would show up in it.
        einfügen("Verleihaufträge", {{"AuftragNr", 501}, {"AdressenID", 40}, {"Mitteilung", "andere"}});
        gelöschterBaustein = baustein("weg", 0, 12, true);
        baustein("Vielen Dank.", 0, 203);
        // Same type as the block above but for document 1: document 0 must list "Vielen Dank."
        // alone, document 1 only this one.
        baustein("nur Angebot", 1, 203);
        kontext.AuftragNr = 500;
        kontext.AdressenID = 40;
        platform::settings::speichern(QStringLiteral("User"), QStringLiteral("Graphikdrucken"), QStringLiteral("true"));
    }
    void TearDown() override { testumgebung::fensterdatenbankAufräumen(); }

    static platform::db::Verbindung& db() { return core::zustand().Datenbank; }
    static long long einfügen(const char* t, const QMap<QString, Wert>& w)
    {
        return testumgebung::einfügen(db(), QString::fromUtf8(t), w);
    }
    // The document number goes into HerkunftID and the kind of text into TypID; the window's lists
    // are told apart by this pair. Returns the new row's TextID.
    static long long baustein(const char* text, int druckNr, int typ, bool gelöscht = false)
    {
        return einfügen("Textbausteine", {{"Textbaustein", text}, {"HerkunftID", druckNr}, {"TypID", typ},
                                          {"gelöscht", gelöscht}, {"gesperrt", "0"}});
    }
    static QStringList einträge(QComboBox* c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << ctl::textAus(c->itemText(i));
        return l;
    }
    // Runs the options of a print, with `bedienen` acting on the shown
    // window; "OK" is clicked at its end in any case.
    print::Optionswahl abfragen(std::int32_t druckNr, const QMap<int, QString>& elemente,
                                const std::function<void(print::Druckoptionen&)>& bedienen)
    {
        // The timer has to be set before the call below, which blocks until the window is closed;
        // it fires in the window's own event loop. The lambda holds references to this function's
        // arguments, so use `abfragen` only with elements that open the window. The test without a
        // window calls DruckoptionenAbfragen directly.
        QTimer::singleShot(0, [&] {
            auto* d = dynamic_cast<print::Druckoptionen*>(QApplication::activeModalWidget());
            EXPECT_TRUE(d);
            if (!d)
                return;
            // An ASSERT that fails inside `bedienen` leaves only that lambda. The click on "OK"
            // still follows, so the window closes and the test goes on instead of hanging.
            bedienen(*d);
            QTest::mouseClick(d->Command13, Qt::LeftButton);
        });
        return print::DruckoptionenAbfragen(druckNr, elemente, kontext);
    }
};

TEST_F(Optionen, RechnungMitAllenDreiTexten)
{
    // Element 12 brings the salutation with its own text. 202 and 203 are empty here: the payment
    // note comes from the customer's "Zahlung", the message from the order's "Mitteilung". Element
    // 0 is what enables the graphics box.
    const QMap<int, QString> elemente{{0, "logo.png"}, {12, "Sehr geehrte Damen und Herren"}, {202, ""}, {203, ""}};
    const print::Optionswahl wahl = abfragen(0, elemente, [&](print::Druckoptionen& d) {
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Druckoptionen"));
        EXPECT_EQ(d.Label1->text(), QStringLiteral("0"));
        EXPECT_EQ(d.Text2->text(), QStringLiteral("Sehr geehrte Damen und Herren"));
        EXPECT_EQ(d.Text3->text(), QStringLiteral("Zahlbar sofort"));
        EXPECT_EQ(d.Text1->toPlainText(), QStringLiteral("alt"));
        // "true" in lower case is not the setting "True".
        EXPECT_FALSE(d.Check1_0->isChecked());
        EXPECT_TRUE(d.Check1_0->isEnabled());
        EXPECT_TRUE(d.Check1_1->isChecked());
        EXPECT_EQ(einträge(d.Combo1), QStringList{QStringLiteral("Vielen Dank.")});
        EXPECT_EQ(d.Combo1->currentIndex(), -1);
        EXPECT_FALSE(d.Command2->isEnabled());
        // The only salutation block in the database is the deleted one, and deleted blocks are not
        // listed.
        EXPECT_TRUE(einträge(d.Combo4).isEmpty());

        // A message block is appended without a separator.
        d.Combo1->setFocus();
        // From index -1 the key chooses entry 0. Unlike setCurrentIndex, a key press also makes Qt
        // emit `activated`, as a user's choice does.
        QTest::keyClick(d.Combo1, Qt::Key_Down);
        EXPECT_EQ(d.Text1->toPlainText(), QStringLiteral("altVielen Dank."));
        EXPECT_TRUE(d.Command2->isEnabled());
        EXPECT_TRUE(d.Command3->isEnabled());

        // A new salutation block takes over the deleted row.
        d.Text2->selectAll();
        QTest::keyClicks(d.Text2, QStringLiteral("Liebes Team"));
        QTest::mouseClick(d.Command37, Qt::LeftButton);
        EXPECT_EQ(einträge(d.Combo4), QStringList{QStringLiteral("Liebes Team")});
        // The saved block is listed but not chosen.
        EXPECT_EQ(d.Combo4->currentIndex(), -1);

        // The box was off, so one click turns it on; `wahl.grafik` and the stored setting below
        // both depend on it.
        QTest::mouseClick(d.Check1_0, Qt::LeftButton);
        QTest::mouseClick(d.Command4, Qt::LeftButton);
    });
    EXPECT_TRUE(wahl.gezeigt);
    EXPECT_EQ(wahl.anrede, QStringLiteral("Liebes Team"));
    EXPECT_EQ(wahl.zahlungsvermerk, QStringLiteral("Zahlbar sofort"));
    EXPECT_EQ(wahl.mitteilungstext, QStringLiteral("altVielen Dank."));
    EXPECT_TRUE(wahl.grafik);
    EXPECT_TRUE(wahl.mitteilung);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Druckoptionen")));

    // SetUp stored "true"; closing with the box ticked leaves the spelling "True", the one that is
    // read back as set.
    EXPECT_EQ(platform::settings::lesen(QStringLiteral("User"), QStringLiteral("Graphikdrucken")), QStringLiteral("True"));
    // Each line from `zeilen` is the query text followed by the fields, separated by "|". A single
    // line with the old TextID shows that the deleted row was reused and no second row added;
    // gelöscht has gone back to 0.
    EXPECT_EQ(testumgebung::zeilen(db(), {QStringLiteral("SELECT TextID, Textbaustein, HerkunftID, TypID, gelöscht, "
                                                         "gesperrt FROM Textbausteine WHERE TypID = 12")}),
              QStringList{QStringLiteral("SELECT TextID, Textbaustein, HerkunftID, TypID, gelöscht, gesperrt FROM "
                                         "Textbausteine WHERE TypID = 12|")
                          + QString::number(gelöschterBaustein) + QStringLiteral("|Liebes Team|0|12|0|0")});
    // The message went into the print's order, and only there.
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT Mitteilung FROM Verleihaufträge WHERE AuftragNr = 500")).alsText(),
              QStringLiteral("altVielen Dank."));
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT Mitteilung FROM Verleihaufträge WHERE AuftragNr = 501")).alsText(),
              QStringLiteral("andere"));
}

TEST_F(Optionen, BausteineAendernLoeschenUndGrenzen)
{
    // Only the message element is passed, so the graphics box and the salutation field are
    // expected to be disabled.
    const print::Optionswahl wahl = abfragen(1, {{203, ""}}, [&](print::Druckoptionen& d) {
        EXPECT_EQ(einträge(d.Combo1), QStringList{QStringLiteral("nur Angebot")});
        // Nothing chosen: change and delete do nothing.
        EXPECT_FALSE(d.Check1_0->isEnabled());
        // Disabled, "Graphik drucken" still reads on the window's grey: its
        // caption (left of the box) is drawn clearly darker than the ground.
        {
            const QImage bild = d.Check1_0->grab().toImage();
            const int grund = d.palette().color(QPalette::Window).lightness();
            int schrift = 0;
            // Only the left two thirds are scanned, to keep the box itself out of the count.
            // Lightness runs from 0 to 255: on a ground of 240, a pixel counts from 191 downwards,
            // and more than 20 such pixels are needed for the caption to pass as readable.
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width() * 2 / 3; ++x)
                    if (grund - bild.pixelColor(x, y).lightness() > 48) ++schrift;
            EXPECT_GT(schrift, 20);
        }
        EXPECT_FALSE(d.Text2->isEnabled());
        // Empty texts are not stored; long ones are cut to 150 characters.
        d.Text1->clear();
        QTest::mouseClick(d.Command1, Qt::LeftButton);
        EXPECT_EQ(d.Combo1->count(), 1);
        d.Text1->setFocus();
        // Typed key by key, so the limit has to hold during input: of 160 characters 150 stay, and
        // these are what the next click stores.
        QTest::keyClicks(d.Text1, QString(160, QLatin1Char('x')));
        EXPECT_EQ(d.Text1->toPlainText().size(), 150);
        QTest::mouseClick(d.Command1, Qt::LeftButton);
        EXPECT_EQ(d.Combo1->count(), 2);

        d.Combo1->setFocus();
        QTest::keyClick(d.Combo1, Qt::Key_Down);  // "nur Angebot"
        // Choosing an entry also appends its text to the message box, so the whole content is
        // replaced before the change is stored.
        d.Text1->setPlainText(QStringLiteral("geändert"));
        QTest::mouseClick(d.Command2, Qt::LeftButton);
        EXPECT_EQ(einträge(d.Combo1), (QStringList{QStringLiteral("geändert"), QString(150, QLatin1Char('x'))}));
        d.Combo1->setFocus();
        // The change has left no entry chosen, so the key picks entry 0, "geändert", again. Had
        // entry 0 stayed chosen, the key would move on to the long text and the delete would hit
        // that one.
        QTest::keyClick(d.Combo1, Qt::Key_Down);
        QTest::mouseClick(d.Command3, Qt::LeftButton);
        EXPECT_EQ(einträge(d.Combo1), QStringList{QString(150, QLatin1Char('x'))});
        QTest::mouseClick(d.Check1_1, Qt::LeftButton);
    });
    EXPECT_FALSE(wahl.mitteilung);
    EXPECT_FALSE(wahl.grafik);
    // SetUp leaves one deleted row. Storing the long text takes it over, which makes none, and
    // deleting "geändert" marks one again. A count of 2 would mean that the long text got a new
    // row.
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT Count(*) FROM Textbausteine WHERE gelöscht = True")).alsInt(), 1);
}

// The list holds a text block by its id. Meanwhile another workstation
// deletes it and a new text block of another document takes its row: a
// change or a delete from the old entry writes nothing, says so and lists
// what there is.
TEST_F(Optionen, AlterBausteinNachWiederverwendung)
{
    const long long id =
        db().einzelwert(QStringLiteral("SELECT TextID FROM Textbausteine WHERE Textbaustein = 'nur Angebot'"))
            .alsGanzzahl();
    for (const bool löschen : {false, true}) {
        SCOPED_TRACE(löschen ? "löschen" : "ändern");
        // Each pass ends with the row belonging to another document, so it is put back to its
        // starting state before the window reads it.
        db().ausführen(QStringLiteral("UPDATE Textbausteine SET Textbaustein = 'nur Angebot', HerkunftID = 1, "
                                      "TypID = 203, gelöscht = False WHERE TextID = ?"),
                       {id});
        (void)abfragen(1, {{203, ""}}, [&](print::Druckoptionen& d) {
            ASSERT_EQ(einträge(d.Combo1), QStringList{QStringLiteral("nur Angebot")});
            d.Combo1->setFocus();
            QTest::keyClick(d.Combo1, Qt::Key_Down);
            // A second connection to the same database file plays the other workstation. It works
            // while the window is open and the entry is already chosen, and it is closed before
            // the click.
            auto zweite = platform::db::Verbindung::öffnen(db().datei());
            EXPECT_EQ(zweite.ausführen(QStringLiteral("UPDATE Textbausteine SET gelöscht = True WHERE TextID = ?"),
                                       {id}),
                      1);
            EXPECT_EQ(zweite.ausführen(QStringLiteral("UPDATE Textbausteine SET Textbaustein = 'Hallo', HerkunftID = 0, "
                                                      "TypID = 12, gelöscht = False WHERE TextID = ?"),
                                       {id}),
                      1);
            zweite.schließen();
            // The answer has to be ready before the click, because the message box appears while
            // the click is still being handled.
            dialoge->meldungBeantworten(platform::dialogs::Knopf::ok,
                                        QStringLiteral("Der Textbaustein ist nicht mehr vorhanden."));
            if (löschen) {
                QTest::mouseClick(d.Command3, Qt::LeftButton);
            } else {
                d.Text1->setPlainText(QStringLiteral("geändert"));
                QTest::mouseClick(d.Command2, Qt::LeftButton);
            }
            EXPECT_TRUE(dialoge.prüfen());
            // The list has been read again: the row is now a salutation of document 0, so document
            // 1 has no message block left.
            EXPECT_TRUE(einträge(d.Combo1).isEmpty());
        });
        EXPECT_EQ(testumgebung::zeilen(db(), {QStringLiteral("SELECT Textbaustein, HerkunftID, TypID, gelöscht FROM "
                                                              "Textbausteine WHERE TextID = %1")
                                                   .arg(id)}),
                  QStringList{QStringLiteral("SELECT Textbaustein, HerkunftID, TypID, gelöscht FROM Textbausteine "
                                             "WHERE TextID = %1|Hallo|0|12|0")
                                  .arg(id)});
    }
}

// "Text mit Auftrag speichern" while another workstation works on the
// print's order: it writes into that order only, while it is there and no
// other workstation holds it, and says why when it writes nothing.
struct Mitteilungsfall {
    const char* name;
    const char* schritt;  // the other workstation, right before the write
    const char* meldung;  // or none: written
    const char* zeilen;   // AuftragNr|Mitteilung of the orders afterwards
    const char* gezeigt;  // the message box afterwards
};

// The fixture is already a gtest test class, so the parameter is added with WithParamInterface;
// TestWithParam would bring in a second Test base.
class MitteilungDazwischen : public Optionen, public ::testing::WithParamInterface<Mitteilungsfall> {};

TEST_P(MitteilungDazwischen, SchreibtNurInDenGehaltenenAuftrag)
{
    const Mitteilungsfall& f = GetParam();
    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    (void)abfragen(0, {{203, ""}}, [&](print::Druckoptionen& d) {
        ASSERT_EQ(d.Text1->toPlainText(), QStringLiteral("alt"));
        d.Text1->setFocus();
        // The cursor goes to the end of the text first, so that typing "neu" turns "alt" into
        // "altneu".
        QTest::keyClick(d.Text1, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(d.Text1, QStringLiteral("neu"));
        // Has to exist before the click on Command4, since the step runs inside that click,
        // between reading and writing. `ausgelöst()` confirms afterwards that it really ran;
        // without it a case could pass with no interference at all.
        testumgebung::Dazwischen dazwischen(platz2, [&] { core::zustand().Datenbank.ausführen(QString::fromUtf8(f.schritt)); });
        if (f.meldung) dialoge->meldungBeantworten(platform::dialogs::Knopf::ok, QString::fromUtf8(f.meldung));
        QTest::mouseClick(d.Command4, Qt::LeftButton);
        EXPECT_TRUE(dazwischen.ausgelöst());
        EXPECT_TRUE(dialoge.prüfen());
        if (f.meldung) {
            EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter"));
        }
        EXPECT_EQ(d.Text1->toPlainText(), QString::fromUtf8(f.gezeigt));
    });
    const QString abfrage = QString::fromUtf8("SELECT AuftragNr, Mitteilung FROM Verleihaufträge WHERE AuftragNr >= 500 ORDER BY AuftragNr");
    QStringList stand = testumgebung::zeilen(db(), {abfrage});
    // Cuts off the query text and the "|" after it, so that "500|altneu" remains; joined with
    // blanks, the rows give the form used in the case table, "500|altneu 501|andere".
    for (QString& z : stand) z = z.mid(abfrage.size() + 1);
    EXPECT_EQ(stand.join(QLatin1Char(' ')).toStdString(), f.zeilen);
}

// What counts is the order's state at the moment of writing. A lock on 501 does not matter to 500.
// A message that differs from the "alt" read before stops the write and replaces the box's text,
// but one that already equals "altneu" is no conflict. With a removed or locked order the typed
// text stays in the box.
const Mitteilungsfall kMitteilungsfälle[] = {
    {"anderer Auftrag gesperrt", "UPDATE Verleihaufträge SET gesperrt = 'PLATZ2' WHERE AuftragNr = 501", nullptr,
     "500|altneu 501|andere", "altneu"},
    {"Auftrag entfernt", "DELETE FROM Verleihaufträge WHERE AuftragNr = 500", "Der Auftrag ist nicht mehr vorhanden.",
     "501|andere", "altneu"},
    {"Mitteilung geaendert", "UPDATE Verleihaufträge SET Mitteilung = 'Halle 2' WHERE AuftragNr = 500",
     "Die Mitteilung wurde inzwischen an einem anderen Arbeitsplatz geändert!", "500|Halle 2 501|andere", "Halle 2"},
    {"Mitteilung dort ebenso geaendert", "UPDATE Verleihaufträge SET Mitteilung = 'altneu' WHERE AuftragNr = 500", nullptr,
     "500|altneu 501|andere", "altneu"},
    {"Auftrag gesperrt", "UPDATE Verleihaufträge SET gesperrt = 'PLATZ2' WHERE AuftragNr = 500",
     "Dieser Datenbereich wird gerade von PLATZ2 bearbeitet!\nSie können zur Zeit keine Änderungen vornehmen !",
     "500|alt 501|andere", "altneu"},
};

INSTANTIATE_TEST_SUITE_P(Spoiler, MitteilungDazwischen, ::testing::ValuesIn(kMitteilungsfälle), testumgebung::NachName{});

// An empty message box stores nothing over a message another workstation
// stored: where the print does not show the message (the box never held it)
// and where it was empty when read.
struct Leerfall {
    const char* name;
    bool mitMitteilung;   // the print shows the message
    bool überSeam;        // PLATZ2 stores right before the write; else before the click
    const char* meldung;  // or none
    const char* gezeigt;  // the message box afterwards
};

class LeereMitteilung : public Optionen, public ::testing::WithParamInterface<Leerfall> {};

TEST_P(LeereMitteilung, SchreibtNichtsUeberDieGespeicherte)
{
    const Leerfall& f = GetParam();
    // SetUp's "alt" is removed, so the box is empty in both cases: once because the print does not
    // show the message, once because there is none.
    db().ausführen(QString::fromUtf8("UPDATE Verleihaufträge SET Mitteilung = Null WHERE AuftragNr = 500"));
    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    const auto speichern = [] {
        core::zustand().Datenbank.ausführen(QString::fromUtf8("UPDATE Verleihaufträge SET Mitteilung = 'Halle 2' WHERE AuftragNr = 500"));
    };
    QMap<int, QString> elemente{{12, "Sehr geehrte Damen und Herren"}};
    // Without 203 the salutation element alone makes the window open.
    if (f.mitMitteilung) elemente.insert(203, "");
    (void)abfragen(0, elemente, [&](print::Druckoptionen& d) {
        ASSERT_EQ(d.Text1->toPlainText(), QString());
        ASSERT_TRUE(d.Command4->isEnabled());
        if (!f.überSeam) platz2.als(speichern);
        // Set up in both cases. Where the print does not show the message, `ausgelöst()` has to
        // stay false: the click must not even get as far as the write.
        testumgebung::Dazwischen dazwischen(platz2, speichern);
        if (f.meldung) dialoge->meldungBeantworten(platform::dialogs::Knopf::ok, QString::fromUtf8(f.meldung));
        QTest::mouseClick(d.Command4, Qt::LeftButton);
        EXPECT_EQ(dazwischen.ausgelöst(), f.überSeam);
        EXPECT_TRUE(dialoge.prüfen());
        EXPECT_EQ(d.Text1->toPlainText(), QString::fromUtf8(f.gezeigt));
    });
    EXPECT_EQ(db().einzelwert(QString::fromUtf8("SELECT Mitteilung FROM Verleihaufträge WHERE AuftragNr = 500")).alsText(),
              QStringLiteral("Halle 2"));
}

// In the first case "Halle 2" is stored before the click and the box stays empty, without a
// message. In the second it arrives just before the write: the user is told, and the box then
// shows "Halle 2". The order keeps "Halle 2" both times.
const Leerfall kLeerfälle[] = {
    {"nicht im Druck", false, false, nullptr, ""},
    {"leer gelesen", true, true, "Die Mitteilung wurde inzwischen an einem anderen Arbeitsplatz geändert!", "Halle 2"},
};

INSTANTIATE_TEST_SUITE_P(Spoiler, LeereMitteilung, ::testing::ValuesIn(kLeerfälle), testumgebung::NachName{});

// Stored twice while the window stays open: the second store goes over the
// first one's text, which is this user's own.
TEST_F(Optionen, MitteilungZweimalGespeichert)
{
    (void)abfragen(0, {{203, ""}}, [&](print::Druckoptionen& d) {
        d.Text1->setFocus();
        QTest::keyClick(d.Text1, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(d.Text1, QStringLiteral("neu"));
        QTest::mouseClick(d.Command4, Qt::LeftButton);
        // The cursor still stands behind "altneu", so the text becomes "altneu2". The second store
        // has to compare with the "altneu" just written; compared with the "alt" read at opening,
        // it would take the user's own text for a change made elsewhere.
        QTest::keyClicks(d.Text1, QStringLiteral("2"));
        QTest::mouseClick(d.Command4, Qt::LeftButton);
        EXPECT_TRUE(dialoge.prüfen());
    });
    EXPECT_EQ(db().einzelwert(QString::fromUtf8("SELECT Mitteilung FROM Verleihaufträge WHERE AuftragNr = 500")).alsText(),
              QStringLiteral("altneu2"));
}

// Only order documents store their message with the order.
TEST_F(Optionen, MitteilungNurBeiAuftragsdokumenten)
{
    // Expected enabled for 0, 1, 3 and 17, disabled for 15 and 5. Each pass opens and closes a
    // window of its own.
    for (int druckNr : {0, 1, 3, 15, 17, 5}) {
        SCOPED_TRACE(druckNr);
        abfragen(druckNr, {{203, ""}}, [&](print::Druckoptionen& d) {
            EXPECT_EQ(d.Command4->isEnabled(), druckNr != 15 && druckNr != 5);
        });
    }
}

// Without salutation, payment note and message nothing is shown or waited for.
TEST_F(Optionen, OhneTextelementeKeinFenster)
{
    // With no window to tick anything, `wahl.grafik` can only come from this setting, so it is
    // stored here in the spelling that counts as set.
    platform::settings::speichern(QStringLiteral("User"), QStringLiteral("Graphikdrucken"), QStringLiteral("True"));
    // Called without the timer of `abfragen`: elements 0 and 3 must not open the window, and
    // nothing here would close it if they did.
    const print::Optionswahl wahl = print::DruckoptionenAbfragen(0, {{0, "logo.png"}, {3, "Rechnung"}}, kontext);
    EXPECT_FALSE(wahl.gezeigt);
    EXPECT_TRUE(wahl.grafik);
    EXPECT_TRUE(wahl.mitteilung);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Druckoptionen")));
}

} // namespace
