// The two link windows: the list of a record's links with opening, changing
// and deleting, and the entry window with its save, key guard, key panel,
// file chooser and drop. Real windows offscreen, scripted dialogs, the shell
// recorded.
#include "addresses/links_fenster.h"
#include "addresses/weitere_fenster.h"
#include "data/links.h"

#include "platform/controls/aenderung.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/settings/einstellungen.h"
#include "schema/links_tabelle.h"
#include "core/zustand.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"
#include "support/oberflaeche.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <optional>

namespace ctl = platform::controls;
using addresses::LinksAnzeigen;
using addresses::LinksErstellen;
using platform::db::Wert;
using platform::dialogs::Knopf;
using platform::dialogs::Knöpfe;
using platform::dialogs::Symbol;
using platform::shell::Aufruf;

namespace {

const QString wächter = QStringLiteral("Der Eingabewächter");

// The second round delivers what the handlers of the first one posted.
void warten()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

// Waits up to about two seconds, since activation can arrive later than the call. The result has
// to be asserted by the caller: the tests read the editor's title after this step.
bool aktivieren(QWidget* fenster)
{
    fenster->show();
    fenster->activateWindow();
    QElapsedTimer uhr;
    uhr.start();
    while (!fenster->isActiveWindow() && uhr.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return fenster->isActiveWindow();
}

// Sends press and release straight to the widget, so its key handling runs for each character,
// which setText() would bypass. The key code comes from the capital letter, the text from the
// character itself.
void tippen(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent drücken(QEvent::KeyPress, static_cast<Qt::Key>(c.toUpper().unicode()), Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &drücken);
        QKeyEvent loslassen(QEvent::KeyRelease, static_cast<Qt::Key>(c.toUpper().unicode()), Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &loslassen);
    }
}

// Each test gets its own folder and a database holding the Links table, with both link windows
// registered. The connection, the workstation name and the edit mode live in core::zustand(),
// which the windows and the helpers share, so TearDown has to reset it.
class AdressenLinks : public testumgebung::MitOrdner {
protected:
    void SetUp() override
    {
        // Window positions are stored in these settings. A folder per test keeps one test from
        // finding the positions of another.
        platform::settings::setzeOrdner(pfad(QStringLiteral("einstellungen")));
        // A fixed screen makes sizes and the conversion from twips repeatable.
        ctl::setzeBildschirm(ctl::Bildschirm{1024, 768, 96, 96});
        // The table creator takes no connection as a parameter, so the database has to be in the
        // shared state before it is called.
        core::zustand().Datenbank = platform::db::Verbindung::anlegen(pfad(QStringLiteral("Daten.mdb")));
        // This name appears in gesperrt while this workstation holds a link.
        core::zustand().Arbeitsplatzname = QStringLiteral("Kasse");
        schema::LinksTabelleAnlegen();
        addresses::weitereFensterRegistrieren();
        // The main menu is another area's window; a stand-in shows whether it is shown.
        ctl::registrieren(QStringLiteral("Schaltzentrale"),
                          [] { return new ctl::Fenster(QStringLiteral("Schaltzentrale")); });
    }
    void TearDown() override
    {
        // The windows go first, while the database, the screen and the settings folder they work
        // with are still in place.
        ctl::alleFensterVerwerfen();
        core::zustandZurücksetzen();
        ctl::setzeBildschirm(std::nullopt);
        platform::settings::setzeOrdner(QString());
    }

    static platform::db::Verbindung& db() { return core::zustand().Datenbank; }

    // The defaults describe a living link of address 5 without keys: kind 11, one blank as keys
    // text and '0' as a free lock.
    std::int32_t link(const QString& name, const QString& pfad, int herkunft = 11, int bezug = 5,
                      bool gelöscht = false, const QString& tasten = QStringLiteral(" "))
    {
        db().ausführen(QStringLiteral("INSERT INTO Links (Name, Pfad, Tasten, HerkunftID, BezugID, gelöscht, gesperrt) "
                                      "VALUES (?, ?, ?, ?, ?, ?, '0')"),
                       {name, pfad, tasten, herkunft, bezug, gelöscht});
        // Has to be read directly after the insert and on the same connection, or it would be
        // another row's id.
        return static_cast<std::int32_t>(db().letzteId());
    }
    // Creates a small file and returns its full path. The name may contain a subfolder, but that
    // has to exist already, because opening a file does not create folders.
    QString datei(const QString& name)
    {
        QFile f(pfad(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Inhalt");
        return pfad(name);
    }
    // One stored link: Name, Pfad, Tasten, HerkunftID, BezugID, gelöscht, gesperrt.
    QList<Wert> zeile(std::int32_t linkID)
    {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Name, Pfad, Tasten, HerkunftID, BezugID, gelöscht, gesperrt "
                                                     "FROM Links WHERE LinkID = ?"),
                                      {linkID});
        QList<Wert> werte;
        // A missing row gives an empty list, so a test that cannot be sure of the row asserts the
        // size 7 before it indexes.
        if (rs.eof()) return werte;
        for (int i = 0; i < rs.feldAnzahl(); ++i) werte << rs.feld(i);
        return werte;
    }
    // Counts the rows marked as deleted as well, which is how tests tell a reused row from a new
    // one.
    int anzahlLinks() { return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Links")).alsInt(); }

    // Opens the list through the same function as the program and returns the registered window. A
    // second call gives the same object with the new parameters, so an earlier pointer goes on
    // working as long as the window was not closed in between.
    LinksAnzeigen* liste(int herkunft = 11, int bezug = 5)
    {
        addresses::LinksAnzeigenZeigen(static_cast<std::int16_t>(herkunft), bezug);
        warten();
        return static_cast<LinksAnzeigen*>(ctl::fenster(QStringLiteral("LinksAnzeigen")));
    }
    // Opens the editor for a new link, which also switches the edit mode off.
    LinksErstellen* neuerLink(int herkunft = 11, int bezug = 5)
    {
        addresses::LinkErstellenZeigen(static_cast<std::int16_t>(herkunft), bezug);
        warten();
        return static_cast<LinksErstellen*>(ctl::fenster(QStringLiteral("LinksErstellen")));
    }
    static QStringList einträge(const QListWidget* l)
    {
        QStringList e;
        for (int i = 0; i < l->count(); ++i) e << l->item(i)->text();
        return e;
    }
    // setCurrentRow() does not emit itemClicked, so the click is added by hand. The row must
    // exist, since item() returns null otherwise.
    static void wählen(QListWidget* l, int zeile)
    {
        l->setCurrentRow(zeile);
        emit l->itemClicked(l->item(zeile));
    }
    static bool listeOffen() { return ctl::istGeladen(QStringLiteral("LinksAnzeigen")); }
    static bool erstellenOffen() { return ctl::istGeladen(QStringLiteral("LinksErstellen")); }
};

// The id is part of the entry's text: "Plan" with id 1 is "Plan", 160 blanks, one more blank and
// "1". Comparing whole entries therefore checks name and id together.
QString eintrag(const QString& name, int id) { return name + QString(160, QLatin1Char(' ')) + QStringLiteral(" %1").arg(id); }

// ------------------------------------------------------------------ the list

TEST_F(AdressenLinks, ListeZeigtDieLebendenLinksDesDatensatzesNachNamen)
{
    // The rows get the ids 1 to 6 in the order of insertion, which is where the literal 4 of
    // "Anderer" comes from below. Two links share the name "Angebot" to fix the order among equal
    // names.
    const auto plan = link(QStringLiteral("Plan"), QStringLiteral("plan.pdf"));
    const auto angebot1 = link(QStringLiteral("Angebot"), QStringLiteral("a1.odt"));
    link(QStringLiteral("Alt"), QStringLiteral("alt.odt"), 11, 5, true);      // deleted
    link(QStringLiteral("Anderer"), QStringLiteral("x.odt"), 11, 6);         // another address
    link(QStringLiteral("Saal"), QStringLiteral("s.odt"), 12, 5);            // a venue with the same id
    const auto angebot2 = link(QStringLiteral("Angebot"), QStringLiteral("a2.odt"));

    auto* f = liste();
    EXPECT_TRUE(f->isVisible());
    // Sorted by name, and by id for equal names, this gives the ids 2, 6, 1. The deleted link, the
    // other address and the venue are left out.
    EXPECT_EQ(einträge(f->List1),
              (QStringList{eintrag(QStringLiteral("Angebot"), angebot1), eintrag(QStringLiteral("Angebot"), angebot2),
                           eintrag(QStringLiteral("Plan"), plan)}));
    EXPECT_FALSE(f->Command2->isEnabled());
    EXPECT_FALSE(f->Command3->isEnabled());
    EXPECT_FALSE(f->Command4->isEnabled());

    wählen(f->List1, 2);
    EXPECT_TRUE(f->Command2->isEnabled());
    EXPECT_TRUE(f->Command3->isEnabled());
    EXPECT_TRUE(f->Command4->isEnabled());

    // The same window shown for another record: the opener's parameters
    // replace the old ones and the list is loaded again, buttons disabled.
    auto* wieder = liste(11, 6);
    EXPECT_EQ(wieder, f);
    EXPECT_EQ(einträge(f->List1), QStringList{eintrag(QStringLiteral("Anderer"), 4)});
    EXPECT_FALSE(f->Command2->isEnabled());
}

TEST_F(AdressenLinks, DatensatzOhneLinks)
{
    // The record's one link is marked as deleted, so the list has to come up empty.
    link(QStringLiteral("Alt"), QStringLiteral("alt.odt"), 11, 5, true);
    auto* f = liste();
    EXPECT_EQ(f->List1->count(), 0);
    for (auto* k : {f->Command2, f->Command3, f->Command4}) EXPECT_FALSE(k->isEnabled());
    EXPECT_TRUE(f->Command1->isEnabled());
    // Nothing selected: the buttons do nothing.
    testumgebung::Dialogskript dialoge;
    testumgebung::Shellaufzeichnung shell;
    // click() on a disabled button does nothing. Calling the handlers directly reaches their own
    // test for a missing selection.
    f->Command2_Click();
    f->Command4_Click();
    EXPECT_TRUE(shell->aufrufe().empty());
    EXPECT_TRUE(listeOffen());
}

TEST_F(AdressenLinks, AnzeigenÖffnetDieDateiUndSchließtDieListe)
{
    const QString plan = datei(QStringLiteral("Plan.pdf"));
    // The link has a keys text, and yet the document is opened without arguments.
    link(QStringLiteral("Plan"), plan, 11, 5, false, QStringLiteral("^{F4}"));
    // The button and the double click have to do the same. The script and the recorder are new in
    // each round, so their counts start at zero.
    for (const bool doppelklick : {false, true}) {
        SCOPED_TRACE(doppelklick);
        testumgebung::Dialogskript dialoge;
        testumgebung::Shellaufzeichnung shell;
        auto* f = liste();
        wählen(f->List1, 0);
        if (doppelklick)
            emit f->List1->itemDoubleClicked(f->List1->item(0));
        else
            f->Command2->click();
        ASSERT_EQ(shell->aufrufe().size(), 1u);
        EXPECT_EQ(shell->aufrufe()[0].art, Aufruf::Art::öffnen);
        EXPECT_EQ(shell->aufrufe()[0].ziel, plan);
        EXPECT_TRUE(shell->aufrufe()[0].argumente.isEmpty());
        EXPECT_TRUE(dialoge->angezeigt().empty());
        EXPECT_FALSE(listeOffen());
        // Works off the closing of the list before the next round opens it again.
        warten();
    }
}

TEST_F(AdressenLinks, ProgrammlinkFragtMitVollemPfadUndStartetOhneTasten)
{
    // The ".exe" ending is what makes this link a program, and a program is started after a
    // question, whereas a document opens at once.
    const QString programm = datei(QStringLiteral("Werkzeug.exe"));
    link(QStringLiteral("Werkzeug"), programm, 11, 5, false, QStringLiteral("%{F4}"));
    const QString frage = QStringLiteral("Soll das Programm:\n\"") + programm + QStringLiteral("\"\ngestartet werden ?");
    {
        // The block ends the first script and recorder before the second pair is created.
        testumgebung::Dialogskript dialoge;
        testumgebung::Shellaufzeichnung shell;
        dialoge->meldungBeantworten(Knopf::nein, frage);
        auto* f = liste();
        wählen(f->List1, 0);
        f->Command2->click();
        EXPECT_TRUE(shell->aufrufe().empty());
        EXPECT_EQ(dialoge->angezeigt()[0].knöpfe, Knöpfe::jaNein);
        // With No as the default, a Return pressed too early does not start the program.
        EXPECT_EQ(dialoge->angezeigt()[0].standard, Knopf::nein);
        warten();
    }
    testumgebung::Dialogskript dialoge;
    testumgebung::Shellaufzeichnung shell;
    dialoge->meldungBeantworten(Knopf::ja, frage);
    auto* f = liste();
    wählen(f->List1, 0);
    f->Command2->click();
    ASSERT_EQ(shell->aufrufe().size(), 1u);
    // A program goes through another kind of call than a document, which is recorded as öffnen.
    EXPECT_EQ(shell->aufrufe()[0].art, Aufruf::Art::programmStarten);
    EXPECT_EQ(shell->aufrufe()[0].ziel, programm);
    EXPECT_TRUE(shell->aufrufe()[0].argumente.isEmpty());  // the keys text is never sent
    EXPECT_FALSE(listeOffen());
}

TEST_F(AdressenLinks, LöschenNimmtDenLinkUndGenauSeineDatei)
{
    const QString plan = datei(QStringLiteral("Plan.pdf"));
    // This name begins with the name of the file to be deleted, so a deletion that matched by
    // pattern or beginning would take it too.
    const QString nachbar = datei(QStringLiteral("Plan.pdf.bak"));
    const auto id = link(QStringLiteral("Plan"), plan);
    const auto bleibt = link(QStringLiteral("Zweiter"), nachbar);

    testumgebung::Dialogskript dialoge;
    // The first question is about the link and the second about its file, and the answers have to
    // be queued in that order.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Link wirklich löschen?"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Soll die verknüpfte Datei:\n\"") + plan +
                                               QStringLiteral("\"\nebenfalls gelöscht werden ?"));
    auto* f = liste();
    wählen(f->List1, 0);
    f->Command4->click();
    // Deleting marks the row in column 5 and leaves it in the table, where a later new link can
    // take it over.
    EXPECT_TRUE(zeile(id)[5].alsBool());
    EXPECT_FALSE(zeile(bleibt)[5].alsBool());
    EXPECT_FALSE(QFile::exists(plan));
    EXPECT_TRUE(QFile::exists(nachbar));
    // The window stays open and the list is not loaded again.
    EXPECT_TRUE(listeOffen());
    // Still two entries: the deleted link remains listed until the window is opened again.
    EXPECT_EQ(f->List1->count(), 2);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, wächter);

    // The next opening no longer shows it.
    f->Command1->click();
    warten();
    EXPECT_FALSE(listeOffen());
    EXPECT_EQ(einträge(liste()->List1), QStringList{eintrag(QStringLiteral("Zweiter"), bleibt)});
}

TEST_F(AdressenLinks, LöschenVerneintLässtAllesStehen)
{
    const QString plan = datei(QStringLiteral("Plan.pdf"));
    const auto id = link(QStringLiteral("Plan"), plan);
    {
        // First round: No to the link. No second answer is queued, as the question about the file
        // is not expected to follow.
        testumgebung::Dialogskript dialoge;
        dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Link wirklich löschen?"));
        auto* f = liste();
        wählen(f->List1, 0);
        f->Command4->click();
        EXPECT_FALSE(zeile(id)[5].alsBool());
    }
    // Yes to the link, No to the file: the link goes, the file stays.
    testumgebung::Dialogskript dialoge;
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Link wirklich löschen?"));
    // Given without a text, this answer serves whatever message comes second.
    dialoge->meldungBeantworten(Knopf::nein);
    auto* f = liste();
    wählen(f->List1, 0);
    f->Command4->click();
    EXPECT_TRUE(zeile(id)[5].alsBool());
    EXPECT_TRUE(QFile::exists(plan));
}

TEST_F(AdressenLinks, ÄndernÖffnetDasEingabefensterGefüllt)
{
    // Kind and reference differ from the helper's defaults, so finding 14 and 77 in the editor
    // shows that they were passed on.
    const auto id = link(QStringLiteral("Plan"), QStringLiteral("/daten/plan.pdf"), 14, 77);
    // Set to false first, so that the true further down must come from the opening.
    core::zustand().Änderungsmodus = false;
    auto* f = liste(14, 77);
    wählen(f->List1, 0);
    f->Command3->click();
    warten();
    EXPECT_FALSE(listeOffen());
    ASSERT_TRUE(erstellenOffen());
    auto* e = static_cast<LinksErstellen*>(ctl::fenster(QStringLiteral("LinksErstellen")));
    EXPECT_TRUE(core::zustand().Änderungsmodus);
    EXPECT_EQ(e->Text3->text(), QStringLiteral("Plan"));
    EXPECT_EQ(e->Text1->text(), QStringLiteral("/daten/plan.pdf"));
    EXPECT_EQ(e->Text2->text(), QStringLiteral(" "));  // an empty keys text is shown as its blank
    // Label4 carries the id of the link being changed.
    EXPECT_EQ(e->Label4->text(), QString::number(id));
    EXPECT_EQ(e->Herkunft->text(), QStringLiteral("14"));
    EXPECT_EQ(e->Bezug->text(), QStringLiteral("77"));
    // The title is compared once the window is active.
    ASSERT_TRUE(aktivieren(e));
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Ändern eines Links"));

    // A change saved: the same row, other name; the link count stays.
    e->Text3->setText(QStringLiteral("Bühnenplan"));
    e->Command2->click();
    warten();
    EXPECT_FALSE(erstellenOffen());
    const auto z = zeile(id);
    EXPECT_EQ(z[0].alsText(), QStringLiteral("Bühnenplan"));
    EXPECT_EQ(z[1].alsText(), QStringLiteral("/daten/plan.pdf"));
    // Kind and reference were not edited and must come out of the save as they went in.
    EXPECT_EQ(z[3].alsInt(), 14);
    EXPECT_EQ(z[4].alsInt(), 77);
    EXPECT_EQ(anzahlLinks(), 1);
}

// A change of a link that another workstation deleted meanwhile, or deleted
// and gave its row to another record's new link, is refused: the row stays
// as the other workstation left it and the editor stays open.
struct LinkFall {
    std::string name;
    // The split at ';' and the counting of '?' do not know SQL, so neither character may stand
    // inside a quoted text here.
    const char* schritt;  // statements separated by ';'; every ? is the link's id
    QString danach;       // "Name|BezugID|gelöscht" afterwards
};

// Runs the same refused save for each way in which the row can be lost to another workstation.
class LinkÄndernDazwischen : public AdressenLinks, public ::testing::WithParamInterface<LinkFall> {};

TEST_P(LinkÄndernDazwischen, ÄnderungAbgewiesen)
{
    const LinkFall& fall = GetParam();
    const auto id = link(QStringLiteral("Plan"), QStringLiteral("plan.pdf"));
    // Returns whether the editor was opened for the link.
    ASSERT_TRUE(addresses::LinkÄndernZeigen(id, 11, 5));
    warten();
    auto* e = static_cast<LinksErstellen*>(ctl::fenster(QStringLiteral("LinksErstellen")));
    // Selecting first makes the typed name replace "Plan" instead of being added to it.
    e->Text3->selectAll();
    QTest::keyClicks(e->Text3, QStringLiteral("Hallenplan"));

    // A second workstation on the same database file, so its statements change the very row that
    // the editor shows.
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // The statements are to run during the save and not before the click. Whether they did is
    // checked afterwards with ausgelöst(), since a step that did not run would leave nothing to
    // refuse.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        // Each statement gets the id once per question mark: "... WHERE LinkID = ?" has one, so
        // one value is bound.
        for (const QString& sql : QString::fromUtf8(fall.schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(id)));
    });
    testumgebung::Dialogskript dialoge;
    // Told through the one way a record is edited, with the engine's number.
    dialoge->meldungBeantworten(Knopf::ok,
                                QStringLiteral("Link kann nicht gespeichert werden!\nDer Link wurde nicht gefunden!\n 3021"));
    QTest::mouseClick(e->Command2, Qt::LeftButton);
    warten();
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(erstellenOffen());
    const auto z = zeile(id);
    // Guards the indexes below, as zeile() gives an empty list for a missing row.
    ASSERT_EQ(z.size(), 7);
    // A set gelöscht reads back as "-1" and a cleared one as "0", hence "Plan|5|-1" for the first
    // case.
    EXPECT_EQ(QStringLiteral("%1|%2|%3").arg(z[0].alsText(), z[4].alsText(), z[5].alsText()), fall.danach);
    // The refused change must not have been stored as a new link either.
    EXPECT_EQ(anzahlLinks(), 1);
    EXPECT_TRUE(dialoge.prüfen());
}

// In the second case the row is no longer marked as deleted when the save looks at it. What gives
// it away is the reference, 9 instead of the 5 the editor was opened for, so testing the mark
// alone would not be enough.
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, LinkÄndernDazwischen,
    ::testing::Values(LinkFall{"Geloescht", "UPDATE Links SET gelöscht = True WHERE LinkID = ?", QStringLiteral("Plan|5|-1")},
                      LinkFall{"Geloescht und von anderem Datensatz uebernommen",
                               "UPDATE Links SET gelöscht = True WHERE LinkID = ?;"
                               "UPDATE Links SET gelöscht = False, Name = 'Vertrag', BezugID = 9 WHERE LinkID = ?",
                               QStringLiteral("Vertrag|9|0")}),
    testumgebung::NachName{});

TEST_F(AdressenLinks, TitelFolgtDemÄnderungsmodus)
{
    const auto id = link(QStringLiteral("Plan"), QStringLiteral("plan.pdf"));
    ASSERT_TRUE(addresses::LinkÄndernZeigen(id, 11, 5));
    auto* e = static_cast<LinksErstellen*>(ctl::fenster(QStringLiteral("LinksErstellen")));
    ASSERT_TRUE(aktivieren(e));
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Ändern eines Links"));
    // The window still open and active: a new link from another opener.
    addresses::LinkErstellenZeigen(12, 3);
    warten();
    // The open window is reused, and its title follows the mode although it is not activated a
    // second time.
    EXPECT_EQ(ctl::fenster(QStringLiteral("LinksErstellen")), e);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Erzeugen eines Links"));
    EXPECT_EQ(e->Bezug->text(), QStringLiteral("3"));
}

// ---------------------------------------------------------------- the entry

TEST_F(AdressenLinks, NeuerLinkNimmtDieErsteGelöschteZeileSonstEineNeue)
{
    link(QStringLiteral("Bleibt"), QStringLiteral("a.pdf"));
    const auto gelöscht1 = link(QStringLiteral("Weg1"), QStringLiteral("b.pdf"), 12, 3, true);
    const auto gelöscht2 = link(QStringLiteral("Weg2"), QStringLiteral("c.pdf"), 12, 3, true);
    // A lock name on a deleted row shows later whether reusing the row writes this column.
    db().ausführen(QStringLiteral("UPDATE Links SET gesperrt = 'Lager' WHERE LinkID = ?"), {gelöscht1});

    struct Fall {
        const char* name;
        std::int32_t erwarteteId;
    };
    // The three saves use up the deleted rows in the order of their ids: with rows 1 to 3 in the
    // table, the first goes to 2 and the second to 3. The third finds none left and gets a new
    // row, 4.
    for (const Fall& fall : {Fall{"Erster", gelöscht1}, Fall{"Zweiter", gelöscht2}, Fall{"Dritter", gelöscht2 + 1}}) {
        SCOPED_TRACE(fall.name);
        core::zustand().Änderungsmodus = true;  // the opener sets it for a new link
        auto* e = neuerLink(15, 4711);
        // Opening for a new link has to switch the mode off, or the save would be taken for a
        // change.
        EXPECT_FALSE(core::zustand().Änderungsmodus);
        ASSERT_TRUE(aktivieren(e));
        EXPECT_EQ(e->windowTitle(), QStringLiteral("Erzeugen eines Links"));
        e->Text3->setText(QString::fromUtf8(fall.name));
        e->Text1->setText(QStringLiteral("/daten/Übergabe.pdf"));
        e->Command2->click();
        warten();
        EXPECT_FALSE(erstellenOffen());
        const auto z = zeile(fall.erwarteteId);
        // For the third save the row exists only if the insert worked, so the size is asserted
        // before the columns are read.
        ASSERT_EQ(z.size(), 7);
        EXPECT_EQ(z[0].alsText(), QString::fromUtf8(fall.name));
        EXPECT_EQ(z[1].alsText(), QStringLiteral("/daten/Übergabe.pdf"));
        EXPECT_EQ(z[2].alsText(), QStringLiteral(" "));  // no keys: one blank
        EXPECT_EQ(z[3].alsInt(), 15);
        EXPECT_EQ(z[4].alsInt(), 4711);
        EXPECT_FALSE(z[5].alsBool());
    }
    // The lock column is not written: a reused row keeps what it held, a new one has none.
    EXPECT_EQ(zeile(gelöscht1)[6].alsText(), QStringLiteral("Lager"));
    EXPECT_TRUE(zeile(gelöscht2 + 1)[6].istNull());
    // Three rows at the start and three saves, of which one added a row.
    EXPECT_EQ(anzahlLinks(), 4);
}

TEST_F(AdressenLinks, UnvollständigeEingabeWirdNichtGespeichert)
{
    // The common beginning of the three messages; each missing part adds a line of its own, the
    // name before the path.
    const QString kopf = QStringLiteral("Link kann nicht gespeichert werden!\nEingabe unvollständig!");
    const struct {
        const char* name;
        const char* pfad;
        QString meldung;
    } fälle[] = {
        {"", "plan.pdf", kopf + QStringLiteral("\nJedes Link braucht einen Namen!")},
        {"Plan", "", kopf + QStringLiteral("\nJedes Link braucht einen Pfad!")},
        {"", "", kopf + QStringLiteral("\nJedes Link braucht einen Namen!\nJedes Link braucht einen Pfad!")},
    };
    // One window serves all cases, because a refused save leaves it open.
    auto* e = neuerLink();
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.meldung.toStdString());
        testumgebung::Dialogskript dialoge;
        dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
        e->Text3->setText(QString::fromUtf8(fall.name));
        e->Text1->setText(QString::fromUtf8(fall.pfad));
        e->Command2->click();
        // Exactly one message: both gaps are reported together and not one after the other.
        ASSERT_EQ(dialoge->angezeigt().size(), 1u);
        EXPECT_EQ(dialoge->angezeigt()[0].knöpfe, Knöpfe::ok);
        EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Vorbix"));
        EXPECT_TRUE(erstellenOffen());
        EXPECT_EQ(e->Text2->text(), QString());  // the blank is set only when the save goes on
    }
    EXPECT_EQ(anzahlLinks(), 0);
}

TEST_F(AdressenLinks, EinPfadLängerAlsDieSpalteWirdAbgewiesen)
{
    auto* e = neuerLink();
    // The path field takes 100 characters while a save accepts 60, so the limit has to be tested
    // on saving and cannot be left to the field.
    EXPECT_EQ(e->Text1->maxLength(), 100);
    EXPECT_EQ(e->Text3->maxLength(), 30);
    EXPECT_EQ(e->Text2->maxLength(), 100);
    e->Text3->setText(QStringLiteral("Lang"));
    // One slash and 60 letters make 61 characters, one too many.
    e->Text1->setText(QStringLiteral("/") + QString(60, QLatin1Char('x')));
    {
        testumgebung::Dialogskript dialoge;
        dialoge->meldungBeantworten(Knopf::ok,
                                    QStringLiteral("Link kann nicht gespeichert werden!\nDer Pfad ist länger als 60 Zeichen!"));
        e->Command2->click();
        EXPECT_EQ(dialoge->angezeigt()[0].titel, wächter);
        EXPECT_EQ(anzahlLinks(), 0);
        EXPECT_TRUE(erstellenOffen());
    }
    // Exactly 60 characters fit.
    e->Text1->setText(QString(60, QLatin1Char('x')));
    e->Command2->click();
    // The count goes from 0 to 1, so the limit itself is still accepted.
    EXPECT_EQ(anzahlLinks(), 1);
}

TEST_F(AdressenLinks, ReturnZeigtDenLinkUndEscapeSchließtDieListe)
{
    const QString plan = datei(QStringLiteral("Plan.pdf"));
    link(QStringLiteral("Plan"), plan, 11, 5, false, QString());
    {
        testumgebung::Shellaufzeichnung shell;
        auto* f = liste();
        wählen(f->List1, 0);
        f->activateWindow();
        // The key goes to whichever widget has the focus, so the window is activated and the list
        // focused before it is sent.
        f->List1->setFocus();
        warten();
        // Sent to the native window and not to the list, so that it takes the usual way through
        // the focus and the window's own key handling.
        QTest::keyClick(f->windowHandle(), Qt::Key_Return);
        warten();
        ASSERT_EQ(shell->aufrufe().size(), 1u);
        // Return does what the button and the double click do: the file is opened and the list
        // closes.
        EXPECT_EQ(shell->aufrufe()[0].ziel, plan);
        EXPECT_FALSE(listeOffen());
    }
    auto* f = liste();
    f->activateWindow();
    f->List1->setFocus();
    warten();
    QTest::keyClick(f->windowHandle(), Qt::Key_Escape);
    warten();
    EXPECT_FALSE(listeOffen());
}

TEST_F(AdressenLinks, BeschriftungenPassen)
{
    auto* e = neuerLink();
    EXPECT_EQ(e->Command46->text(), QStringLiteral("Sonderzeichen"));
    // The helper returns the labels that are cut off, so a failure prints them; an empty text
    // means that all fit.
    for (QWidget* teil : {static_cast<QWidget*>(e->Frame3), static_cast<QWidget*>(e->Frame1)})
        EXPECT_EQ(testumgebung::abgeschnitteneBeschriftungen(teil), "") << teil->objectName().toStdString();
    // A value above 0 would mean that the text is wider than its button.
    for (QWidget* knopf : {e->Command2, e->Command3}) EXPECT_LE(testumgebung::textÜberstand(knopf), 0);
    EXPECT_EQ(testumgebung::abgeschnitteneBeschriftungen(liste()), "");
}

TEST_F(AdressenLinks, AbbrechenUndSchließfeld)
{
    auto* e = neuerLink();
    // Both required fields are filled, so that a save by mistake would succeed and show up in the
    // count.
    e->Text3->setText(QStringLiteral("Plan"));
    e->Text1->setText(QStringLiteral("plan.pdf"));
    e->Command3->click();
    warten();
    EXPECT_FALSE(erstellenOffen());
    EXPECT_EQ(anzahlLinks(), 0);
    // Cancelling is a closing by the program, which must not bring up the main menu.
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Schaltzentrale")));

    // The close box shows the main menu; the program's own closing does not.
    auto* l = liste();
    // close() from outside acts like the close box.
    l->close();
    warten();
    EXPECT_FALSE(listeOffen());
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Schaltzentrale")));
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Schaltzentrale"))->isVisible());
    // Hidden again, so that the last check sees the showing caused by the editor and not the one
    // caused by the list.
    ctl::fenster(QStringLiteral("Schaltzentrale"))->hide();
    neuerLink()->close();
    warten();
    EXPECT_FALSE(erstellenOffen());
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Schaltzentrale"))->isVisible());
}

TEST_F(AdressenLinks, FensterpositionWirdGespeichertUndGeladen)
{
    auto* l = liste();
    auto* e = neuerLink();
    // No position is stored yet, so the values read below were written by this test.
    EXPECT_TRUE(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("LinksanzeigenTop")).isEmpty());
    // At 96 dpi a pixel is 15 twips, so 1500 and 900 are 100 and 60 pixels. Multiples of 15 come
    // back from the conversion without rounding, which allows the exact comparison below.
    l->move(ctl::twipsZuPixelX(1500), ctl::twipsZuPixelY(900));
    e->move(ctl::twipsZuPixelX(3000), ctl::twipsZuPixelY(1200));
    // The positions are written when the windows close, here by their own buttons, and are read
    // again at the next opening.
    l->Command1->click();
    e->Command3->click();
    warten();
    EXPECT_EQ(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("LinksanzeigenLeft")),
              QStringLiteral("1500"));
    EXPECT_EQ(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("LinksanzeigenTop")),
              QStringLiteral("900"));
    EXPECT_EQ(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("LinkserstellenLeft")),
              QStringLiteral("3000"));
    EXPECT_EQ(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("LinkserstellenTop")),
              QStringLiteral("1200"));
    auto* l2 = liste();
    EXPECT_EQ(l2->pos(), QPoint(ctl::twipsZuPixelX(1500), ctl::twipsZuPixelY(900)));
    auto* e2 = neuerLink();
    EXPECT_EQ(e2->pos(), QPoint(ctl::twipsZuPixelX(3000), ctl::twipsZuPixelY(1200)));
    // Both keep their design size, scaled to the screen, and cannot be resized.
    EXPECT_EQ(l2->minimumSize(), l2->maximumSize());
    EXPECT_EQ(e2->minimumSize(), e2->maximumSize());
}

TEST_F(AdressenLinks, TastenNurFürEinProgramm)
{
    const QString warnung = QStringLiteral("Die Eingabe von Tastaturzeichen ist nur erlaubt, \nwenn in dem Feld "
                                           "\"Dateipfad \"\nverwiesen wird !");
    // The ending has to be ".exe" in small letters: "WERKZEUG.EXE" and "werkzeug.Exe" are both
    // refused, as are a document and an empty path.
    const struct {
        const char* pfad;
        bool erlaubt;
    } fälle[] = {
        {"/programme/werkzeug.exe", true},
        {"/programme/WERKZEUG.EXE", false},
        {"/programme/werkzeug.Exe", false},
        {"/daten/plan.pdf", false},
        {"", false},
    };
    auto* e = neuerLink();
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.pfad);
        testumgebung::Dialogskript dialoge;
        // Queued just for the refused paths; with the accepted one no message is expected.
        if (!fall.erlaubt) dialoge->meldungBeantworten(Knopf::ok, warnung);
        e->Text1->setText(QString::fromUtf8(fall.pfad));
        // Removes the letter typed in an earlier case, so that the comparison sees this case
        // alone.
        e->Text2->clear();
        e->Text2->setFocus();
        // Real key events are needed, because the guard acts on typing and setText() would pass it
        // by.
        tippen(e->Text2, QStringLiteral("a"));
        // A refused character does not reach the field; the warning alone would not be enough.
        EXPECT_EQ(e->Text2->text(), fall.erlaubt ? QStringLiteral("a") : QString());
        if (!fall.erlaubt) {
            ASSERT_EQ(dialoge->angezeigt().size(), 1u);
            EXPECT_EQ(dialoge->angezeigt()[0].titel, wächter);
            EXPECT_EQ(dialoge->angezeigt()[0].symbol, Symbol::ausruf);
        }
    }
}

TEST_F(AdressenLinks, SondertastenHängenIhrenCodeAn)
{
    auto* e = neuerLink();
    ASSERT_TRUE(aktivieren(e));
    EXPECT_FALSE(e->Frame1->isVisible());
    EXPECT_FALSE(e->Frame2->isVisible());
    // A sample of the keys. The index is the number in the button's object name, so index 3 is
    // "Sonderzeichen_3".
    const struct {
        int index;
        const char* text;
        const char* code;
        const char* tooltip;
    } tasten[] = {
        {0, "Alt", "%", "Fügt eine Alt-Taste an"},
        {1, "Strg", "^", "Fügt eine Strg-Taste an"},
        {3, "zurück", "{BS}", "Fügt eine Rück-Taste an"},
        {5, "Feststelltaste", "{Capslock}", "Fügt eine Feststell-Taste an"},
        {13, "Oben", "{UP}", "Fügt eine Nach-Oben-Taste an"},
        {16, "Rechts", "{RIGHT}", "Fügt eine Nach-Rechts-Taste an"},
        {20, "Scrollock", "{SCROLLLOCK}", "Fügt eine Scroll-Feststell-Taste an"},
        {25, "Tab", "{TAB}", "Fügt eine TAB-Taste an"},
        {26, "F1", "{F1}", "Fügt eine F1-Taste an"},
        {38, "F13", "{F13}", "Fügt eine F13-Taste an"},
    };
    // The panel appends without the program test of typing.
    e->Text1->setText(QStringLiteral("plan.pdf"));
    // Grows with each key, since the codes are appended: "%", then "%^", then "%^{BS}".
    QString erwartet;
    testumgebung::Dialogskript dialoge;
    for (const auto& t : tasten) {
        SCOPED_TRACE(t.index);
        auto* k = e->findChild<QPushButton*>(QStringLiteral("Sonderzeichen_%1").arg(t.index));
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->text(), QString::fromUtf8(t.text));
        EXPECT_EQ(k->toolTip(), QString::fromUtf8(t.tooltip));
        // A chosen key closes the panel, so it has to be opened anew for each one.
        e->Command46->click();
        EXPECT_TRUE(e->Frame2->isVisible());
        k->click();
        erwartet += QString::fromUtf8(t.code);
        EXPECT_FALSE(e->Frame2->isVisible());
        EXPECT_EQ(e->Text2->text(), erwartet);
        // The cursor goes back to the keys field so that the user can go on typing there.
        EXPECT_EQ(QApplication::focusWidget(), e->Text2);
    }
    // The expression is anchored at both ends and asks for digits, so it counts the numbered
    // buttons alone: 0 to 38 make 39.
    EXPECT_EQ(e->findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^Sonderzeichen_\\d+$"))).size(), 39);
    e->Command46->click();
    // Command45 closes the panel without adding a code.
    e->Command45->click();
    EXPECT_FALSE(e->Frame2->isVisible());
    EXPECT_EQ(e->Text2->text(), erwartet);
}

TEST_F(AdressenLinks, DateiauswahlSetztDenPfad)
{
    // The folder has to be there before datei() writes into it.
    QDir(ordner.path()).mkdir(QStringLiteral("Pläne"));
    const QString plan = datei(QStringLiteral("Pläne/Bühne.pdf"));
    datei(QStringLiteral("Pläne/Aufbau.pdf"));
    auto* e = neuerLink();
    ASSERT_TRUE(aktivieren(e));
    e->Command1->click();
    EXPECT_TRUE(e->Frame1->isVisible());
    EXPECT_GE(e->Drive1->count(), 1);

    // Sets the chooser to the test's own folder, so that the result does not depend on where it
    // happens to start.
    e->ordnerSetzen(ordner.path());
    ASSERT_GE(e->Dir1->count(), 1);
    // A double click on a folder goes into it and lists its files.
    const auto pläne = e->Dir1->findItems(QStringLiteral("Pläne"), Qt::MatchExactly);
    ASSERT_EQ(pläne.size(), 1);
    e->Dir1->setCurrentItem(pläne[0]);
    emit e->Dir1->itemDoubleClicked(pläne[0]);
    EXPECT_EQ(e->ordner(), QDir::toNativeSeparators(pfad(QStringLiteral("Pläne"))));
    // The files come sorted by name: "Aufbau.pdf" is first although it was created second.
    ASSERT_EQ(e->File1->count(), 2);
    EXPECT_EQ(e->File1->item(0)->text(), QStringLiteral("Aufbau.pdf"));
    EXPECT_EQ(e->Dir1->item(0)->text(), QStringLiteral(".."));

    // Ok without a chosen file changes nothing.
    e->Command4->click();
    // The chooser stays open, so the user can still pick a file.
    EXPECT_TRUE(e->Frame1->isVisible());
    EXPECT_TRUE(e->Text1->text().isEmpty());

    // Row 1 is "Bühne.pdf", after "Aufbau.pdf" in row 0.
    e->File1->setCurrentRow(1);
    e->Command4->click();
    EXPECT_EQ(e->Text1->text(), QDir::toNativeSeparators(plan));
    EXPECT_FALSE(e->Frame1->isVisible());

    // "Suchen" again opens the chooser again, in the same folder; a double
    // click on a file takes it; "Abbrechen" changes nothing.
    e->Command1->click();
    EXPECT_TRUE(e->Frame1->isVisible());
    EXPECT_EQ(e->ordner(), QDir::toNativeSeparators(pfad(QStringLiteral("Pläne"))));
    e->File1->setCurrentRow(0);
    emit e->File1->itemDoubleClicked(e->File1->item(0));
    EXPECT_EQ(e->Text1->text(), QDir::toNativeSeparators(pfad(QStringLiteral("Pläne/Aufbau.pdf"))));
    EXPECT_FALSE(e->Frame1->isVisible());
    e->Command1->click();
    // Another file is selected on purpose before cancelling, so an unchanged path shows that the
    // selection was dropped.
    e->File1->setCurrentRow(1);
    e->Command5->click();
    EXPECT_FALSE(e->Frame1->isVisible());
    EXPECT_EQ(e->Text1->text(), QDir::toNativeSeparators(pfad(QStringLiteral("Pläne/Aufbau.pdf"))));

    // ".." goes up again.
    e->Command1->click();
    // Row 0 is the ".." entry found at the top of the list above.
    e->Dir1->setCurrentRow(0);
    emit e->Dir1->itemDoubleClicked(e->Dir1->item(0));
    EXPECT_EQ(e->ordner(), QDir::toNativeSeparators(ordner.path()));
}

TEST_F(AdressenLinks, AblegenVonDateienAufDenPfad)
{
    auto* e = neuerLink();
    const QPoint mitte = e->Text1->rect().center();
    {
        // Text is refused.
        QMimeData text;
        text.setText(QStringLiteral("/daten/plan.pdf"));
        // The data carries the path as text and not as a file URL; that difference is what the
        // field decides on.
        QDragEnterEvent über(mitte, Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e->Text1, &über);
        EXPECT_FALSE(über.isAccepted());
        // Qt would not deliver a drop after a refused enter. Sending it directly shows that the
        // drop handler refuses text by itself.
        QDropEvent ab(QPointF(mitte), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e->Text1, &ab);
        EXPECT_TRUE(e->Text1->text().isEmpty());
    }
    QMimeData dateien;
    // Three files for one field: the last one, "drei.pdf", is the path that remains.
    dateien.setUrls({QUrl::fromLocalFile(pfad(QStringLiteral("eins.pdf"))), QUrl::fromLocalFile(pfad(QStringLiteral("zwei.pdf"))),
                     QUrl::fromLocalFile(pfad(QStringLiteral("drei.pdf")))});
    QDragEnterEvent über(mitte, Qt::CopyAction | Qt::MoveAction, &dateien, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e->Text1, &über);
    EXPECT_TRUE(über.isAccepted());
    // Copy and move are both offered and copy is chosen, so the source is not told that its file
    // was moved away.
    EXPECT_EQ(über.dropAction(), Qt::CopyAction);
    QDropEvent ab(QPointF(mitte), Qt::CopyAction | Qt::MoveAction, &dateien, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e->Text1, &ab);
    EXPECT_TRUE(ab.isAccepted());
    EXPECT_EQ(e->Text1->text(), QDir::toNativeSeparators(pfad(QStringLiteral("drei.pdf"))));
}

TEST_F(AdressenLinks, NichtLesbareTabelle)
{
    // Without the table, reading and saving links both fail, which gives the three error paths
    // below.
    db().tabelleLöschen(QStringLiteral("Links"));
    {
        // The list reports the failure and stays empty.
        testumgebung::Dialogskript dialoge;
        dialoge->meldungBeantworten(Knopf::ok);
        auto* l = liste();
        EXPECT_EQ(l->List1->count(), 0);
        // One failure gives one message, and its text is read in the next line.
        ASSERT_EQ(dialoge->angezeigt().size(), 1u);
        EXPECT_TRUE(dialoge->angezeigt()[0].text.endsWith(QStringLiteral("\nFehlernr.  3078")));
    }
    {
        // A change of a link that cannot be read opens nothing.
        testumgebung::Dialogskript dialoge;
        // The failure is reported first; the function then returns false and the editor is not
        // opened.
        dialoge->meldungBeantworten(Knopf::ok);
        EXPECT_FALSE(addresses::LinkÄndernZeigen(1, 11, 5));
        EXPECT_FALSE(erstellenOffen());
    }
    // A save that fails keeps the window open with what was typed.
    testumgebung::Dialogskript dialoge;
    dialoge->meldungBeantworten(Knopf::ok);
    auto* e = neuerLink();
    e->Text3->setText(QStringLiteral("Plan"));
    e->Text1->setText(QStringLiteral("plan.pdf"));
    e->Command2->click();
    warten();
    EXPECT_TRUE(erstellenOffen());
    // The typed text must survive the failed save, so that the user can try again without entering
    // it a second time.
    EXPECT_EQ(e->Text3->text(), QStringLiteral("Plan"));
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_TRUE(dialoge->angezeigt()[0].text.endsWith(QStringLiteral("\nFehlernr.  3078")))
        << dialoge->angezeigt()[0].text.toStdString();
}

// A link opened for a change is this workstation's until its window closes,
// shown as stored then; the save writes only what was changed here.
class LinkGehalten : public AdressenLinks {
protected:
    // An optional, because the second workstation can be built only after SetUp has created the
    // database file, and it has to be gone before TearDown resets everything.
    std::optional<testumgebung::ZweiterArbeitsplatz> platz2;
    // A member and not a local, so that the script is there for the whole test, including messages
    // raised while windows close.
    testumgebung::Dialogskript dialoge;
    std::int32_t id = 0;

    void SetUp() override
    {
        AdressenLinks::SetUp();
        // The same kind and reference as in ändern(), so this link is the one entry, row 0, of the
        // list opened there.
        id = link(QStringLiteral("Plan"), QStringLiteral("/daten/plan.pdf"), 14, 77);
        platz2.emplace(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    }
    void TearDown() override
    {
        // The order matters: first the windows, which may still hold a link, then the second
        // workstation, and last the base with the shared state that both work with.
        ctl::alleFensterVerwerfen();
        platz2.reset();
        AdressenLinks::TearDown();
    }
    // "Ändern" in the list of the record's links.
    LinksErstellen* ändern()
    {
        // Opens the list anew on each call, so it is filled from the table as it is now. A test
        // that needs an outdated list has to keep its own.
        auto* l = liste(14, 77);
        wählen(l->List1, 0);
        QTest::mouseClick(l->Command3, Qt::LeftButton);
        warten();
        // Null means that the editor did not open, which is the expected result when another
        // workstation holds the link.
        return erstellenOffen() ? static_cast<LinksErstellen*>(ctl::fenster(QStringLiteral("LinksErstellen"))) : nullptr;
    }
    QString spalte(const QString& name)
    {
        // The column name is put into the statement as text and the id is bound. The row is read
        // whatever its deleted mark says.
        return db().einzelwert(QStringLiteral("SELECT [%1] FROM Links WHERE LinkID = ?").arg(name), {id}).alsText();
    }
    // The user renames the link "Hallenplan" and saves while the other
    // workstation stores the path "/daten/plan2.pdf".
    void namenSpeichernWährendDortDerPfad(LinksErstellen* e)
    {
        e->Text3->selectAll();
        QTest::keyClicks(e->Text3, QStringLiteral("Hallenplan"));
        // Stays in force until this function returns, so it covers the save below, and ausgelöst()
        // can still be asked after it.
        testumgebung::Dazwischen d(*platz2, [&] {
            core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Links SET Pfad = '/daten/plan2.pdf' WHERE LinkID = ?"),
                                                {Wert(id)});
        });
        QTest::mouseClick(e->Command2, Qt::LeftButton);
        warten();
        EXPECT_TRUE(d.ausgelöst());
    }
    void dort(const QString& sql)
    {
        // The connection is fetched inside als(), while the second workstation is in force, and
        // the statement needs exactly one question mark for the id.
        platz2->als([&] { core::zustand().Datenbank.ausführen(sql, {Wert(id)}); });
    }
};

TEST_F(LinkGehalten, DerPfadDesAnderenPlatzesBleibtWennNurDerNameGeändertWird)
{
    auto* e = ändern();
    ASSERT_NE(e, nullptr);
    namenSpeichernWährendDortDerPfad(e);
    EXPECT_FALSE(erstellenOffen());
    // Both changes survive. A save that wrote the whole row would put back "/daten/plan.pdf", the
    // path read when the editor was opened.
    EXPECT_EQ(spalte(QStringLiteral("Name")) + QLatin1Char('|') + spalte(QStringLiteral("Pfad")),
              QStringLiteral("Hallenplan|/daten/plan2.pdf"));
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(LinkGehalten, DasFensterHältDenLinkUndZeigtIhnWieGespeichert)
{
    // The list is filled before the other workstation changes the keys, so it is older than the
    // table when "Ändern" is clicked.
    auto* l = liste(14, 77);
    // Changed elsewhere since the list was filled: the window shows what is stored.
    dort(QStringLiteral("UPDATE Links SET Tasten = '{F5}' WHERE LinkID = ?"));
    wählen(l->List1, 0);
    QTest::mouseClick(l->Command3, Qt::LeftButton);
    warten();
    ASSERT_TRUE(erstellenOffen());
    auto* e = static_cast<LinksErstellen*>(ctl::fenster(QStringLiteral("LinksErstellen")));
    // "{F5}" can come only from a fresh read at the opening.
    EXPECT_EQ(e->Text2->text(), QStringLiteral("{F5}"));
    // While the editor is open, the row carries this workstation's name.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt")), QStringLiteral("Kasse"));
    // Cancel frees it; so does the save; so does a new link in the same window.
    QTest::mouseClick(e->Command3, Qt::LeftButton);
    warten();
    EXPECT_EQ(spalte(QStringLiteral("gesperrt")), QStringLiteral("0"));
    e = ändern();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(spalte(QStringLiteral("gesperrt")), QStringLiteral("Kasse"));
    // Saved without any change: the window closes and the lock goes all the same.
    QTest::mouseClick(e->Command2, Qt::LeftButton);
    warten();
    EXPECT_FALSE(erstellenOffen());
    EXPECT_EQ(spalte(QStringLiteral("gesperrt")), QStringLiteral("0"));
    ASSERT_NE(ändern(), nullptr);
    // The editor turns to a new link while it still holds the old one, which therefore has to be
    // freed at this point and not when the window closes.
    neuerLink(12, 3);
    EXPECT_EQ(spalte(QStringLiteral("gesperrt")), QStringLiteral("0"));
    // Clears away the open editor, so that the null below means that it did not open this time.
    ctl::alleFensterVerwerfen();

    // Held by another workstation: named, and the window does not open.
    dort(QStringLiteral("UPDATE Links SET gesperrt = 'PLATZ2' WHERE LinkID = ?"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Datenbereich wird gerade von PLATZ2 bearbeitet!\n"
                                                          "Sie können zur Zeit keine Änderungen vornehmen !"));
    EXPECT_EQ(ändern(), nullptr);
    // The lock of the other workstation is left as it was.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt")), QStringLiteral("PLATZ2"));
    EXPECT_TRUE(dialoge.prüfen());
}

// Another area's window opens the editor for a change as the address, venue
// and purchasing windows do: the edit begins all the same.
TEST_F(LinkGehalten, AuchVonEinemAnderenFensterGeöffnet)
{
    // This way round, the caller sets the mode, shows the window and then fills it, without going
    // through LinkÄndernZeigen().
    core::zustand().Änderungsmodus = true;
    // Gives the registered window although no test step has opened it before.
    auto* e = static_cast<LinksErstellen*>(ctl::fenster(QStringLiteral("LinksErstellen")));
    ASSERT_NE(e, nullptr);
    ctl::zeigen(e);
    ASSERT_TRUE(data::LinkeditorFüllen(e, id, 14, 77));
    warten();
    // Filling the editor is enough to take the lock, so the path through the list is not needed
    // for it.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt")), QStringLiteral("Kasse"));
    namenSpeichernWährendDortDerPfad(e);
    EXPECT_FALSE(erstellenOffen());
    EXPECT_EQ(spalte(QStringLiteral("Name")) + QLatin1Char('|') + spalte(QStringLiteral("Pfad")) + QLatin1Char('|') +
                  spalte(QStringLiteral("gesperrt")),
              QStringLiteral("Hallenplan|/daten/plan2.pdf|0"));
    EXPECT_TRUE(dialoge.prüfen());
}

// The list named the link of this record: deleted meanwhile and its row
// given to a new link of another record, "Ändern" opens nothing and holds
// nothing (the other record's link is not this list's).
TEST_F(LinkGehalten, EinVonEinemAnderenDatensatzÜbernommenerLinkWirdNichtGeöffnet)
{
    auto* l = liste(14, 77);
    dort(QStringLiteral("UPDATE Links SET gelöscht = True WHERE LinkID = ?"));
    // Id and kind stay the same and the row is alive again; just the reference moved from 77 to
    // 78. Comparing the reference is therefore what keeps the link from being opened.
    dort(QStringLiteral("UPDATE Links SET gelöscht = False, Name = 'Vertrag', BezugID = 78 WHERE LinkID = ?"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Link kann nicht gespeichert werden!\nDer Link wurde nicht gefunden!\n 3021"));
    // Uses the list opened at the start and not ändern(), which would load it again and no longer
    // find the link in it.
    wählen(l->List1, 0);
    QTest::mouseClick(l->Command3, Qt::LeftButton);
    warten();
    EXPECT_FALSE(erstellenOffen());
    // The other record's link is unchanged, and its lock is free.
    EXPECT_EQ(spalte(QStringLiteral("Name")) + QLatin1Char('|') + spalte(QStringLiteral("BezugID")) + QLatin1Char('|') +
                  spalte(QStringLiteral("gesperrt")),
              QStringLiteral("Vertrag|78|0"));
    EXPECT_TRUE(dialoge.prüfen());
}

// Takes one kind of interference as its parameter and runs it against the editor with the row and
// the second workstation of the base.
class LinkFelder : public LinkGehalten, public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

TEST_P(LinkFelder, NurDasGetippteFeldUndNurÜberDemGelesenenWert)
{
    // Set by the opening step and read by the typing, saving and reading steps. They capture it by
    // reference, so they have to run in that order and before this test body ends.
    LinksErstellen* e = nullptr;
    testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("Links"),
        .zeile = QStringLiteral("LinkID = ?"),
        .id = id,
        .öffnen = [&] { e = ändern(); },
        .tippen =
            [&] {
                // Leaves the typing step alone when the editor did not open; the later steps still
                // run.
                ASSERT_NE(e, nullptr);
                e->Text3->selectAll();
                QTest::keyClicks(e->Text3, QStringLiteral("Hallenplan"));
            },
        .speichern =
            [&] {
                QTest::mouseClick(e->Command2, Qt::LeftButton);
                warten();
            },
        .gezeigt = [&] { return e->Text3->text(); },
        .getippt = {QStringLiteral("Name"), QStringLiteral("Hallenplan")},
        .dortGetippt = {QStringLiteral("Name"), QStringLiteral("Bühnenplan")},
        .anderesFeld = {QStringLiteral("Pfad"), QStringLiteral("/daten/plan2.pdf")},
        .zuvor = QStringLiteral("Plan"),
        .meldungGeändert = QStringLiteral("Der Link wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        .meldungFehlt = QStringLiteral("Link kann nicht gespeichert werden!\nDer Link wurde nicht gefunden!\n 3021"),
        .lesen = [&](const QString& s) { return spalte(s).trimmed(); },
    };
    // The shared routine carries out the steps with the interference of this parameter. The case
    // description tells it which column is typed here, which values the other workstation stores
    // and which messages to expect.
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, *platz2);
}

INSTANTIATE_TEST_SUITE_P(Spoiler, LinkFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

} // namespace
