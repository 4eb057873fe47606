// The stocktaking window: opening and leaving, who counts, creating,
// choosing (taking in new items) and deleting stocktakings.
#include "umgebung.h"

#include "support/arbeitsplatz.h"
#include "support/datenbank.h"

#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/tageszahl.h"
#include "stock/bestand/bestandserfassung.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace inventurtest {
namespace {

namespace ctl = platform::controls;
using platform::db::tageszahl;
using platform::dialogs::Art;
using platform::dialogs::Knöpfe;
using platform::dialogs::Symbol;

// Gives each test a small stock of three items: an ordinary one, one already written off and one
// of an article counted by quantity. SetUp neither writes a stocktaking nor opens the window,
// because the tests differ in what must exist before the opening; where they expect 3 snapshot
// rows, these are the three items.
class Inventuren : public MitInventur {
protected:
    long licht = 0, spot = 0, kabel = 0;
    long teil1 = 0, teil2 = 0, teil3 = 0;

    void SetUp() override
    {
        MitInventur::SetUp();
        licht = gruppe(QStringLiteral("Licht"));
        spot = artikel(licht, QStringLiteral("Spot"));
        kabel = artikel(licht, QStringLiteral("Kabel"), false);
        teil1 = einzelteil(spot);
        // The true marks the item as written off. A stocktaking takes it in all the same, and its
        // snapshot row then carries -1.
        teil2 = einzelteil(spot, true);
        teil3 = einzelteil(kabel);
    }

    // The snapshot rows of a stocktaking: item, article, written off, counted, person.
    QStringList snapshot(long inventur)
    {
        // A row reads like "2|1|-1|0|0": true comes out as -1, and 0 stands for both "not counted"
        // and "no person". The fixed order by inventory number is needed because the tests compare
        // whole lists.
        return werte(QStringLiteral("SELECT InventarNr, ArtikelbezeichnungID, gelöscht, gezählt, PersonalID "
                                    "FROM Inventur WHERE InventurID = %1 ORDER BY InventarNr")
                         .arg(inventur));
    }
    // The rows of the query, fields joined by "|".
    QStringList werte(const QString& sql)
    {
        QStringList aus;
        // testumgebung::zeilen puts the query and one separator in front of each row. Cutting off
        // sql.size() + 1 characters leaves just the fields.
        for (const QString& z : testumgebung::zeilen(db(), {sql})) aus.append(z.mid(sql.size() + 1));
        return aus;
    }
    QStringList einträge(const QComboBox* c)
    {
        QStringList aus;
        // The entries carry the ID along with the name, so only the text part is compared.
        for (int i = 0; i < c->count(); ++i) aus.append(ctl::textAus(c->itemText(i)));
        return aus;
    }
    static double heute(int stunde, int tage = 0)
    {
        // The result is a day number, so parts of a day can simply be added: heute(0) + 1.0 / 48
        // is today at 0:30, and heute(23, -1) is yesterday at 23:00.
        return tageszahl(QDateTime(QDate::currentDate().addDays(tage), QTime(stunde, 0)));
    }
};

TEST_F(Inventuren, CtrlIÖffnetMitDerIdentifizierungUndEscapeSchließt)
{
    auto* bestand = stock::bestandsfenster();
    ctl::zeigen(bestand);
    QApplication::setActiveWindow(bestand);
    warten();
    QTest::keyClick(bestand, Qt::Key_I, Qt::ControlModifier);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Bestandserfassung")));
    // The window was opened by the shortcut and not by öffnen(), so f has to be set here before
    // the helpers and checks that work on it.
    f = dynamic_cast<stock::Inventur*>(ctl::fenster(QStringLiteral("Inventur")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Inventur"));
    EXPECT_TRUE(f->Frame3->isVisible());
    EXPECT_FALSE(f->Command4->isEnabled());
    // Staff to identify as; the placeholder address is nobody.
    EXPECT_EQ(einträge(f->Combo4), (QStringList{QStringLiteral("Huber"), QStringLiteral("Meier")}));
    // Nothing has been chosen yet, so the entries that act on a stocktaking are closed.
    EXPECT_FALSE(offen(f->MNuInventur, f->InventurÄndern));
    EXPECT_FALSE(offen(f->MNuInventur, f->InventurLöschen));
    EXPECT_FALSE(offen(f->MNuInventur, f->InventurAbschließen));
    // The rest of the window stays usable while the frame is open.
    EXPECT_TRUE(f->Combo1->isEnabled());
    EXPECT_TRUE(f->Text2->isEnabled());

    // Escape in the identification leaves the whole window, not just the frame, and doesn't bring
    // the stock window back.
    escape(f->Combo4);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Inventur")));
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Bestandserfassung")));
}

TEST_F(Inventuren, DieZählpersonUndDieWegeHinaus)
{
    öffnen();
    // 0 means that nobody has identified himself yet.
    EXPECT_EQ(f->zählperson(), 0);
    identifizieren(meier);
    EXPECT_EQ(f->zählperson(), meier);

    // "&Bestandserfassung" closes the window and shows the stock window.
    ASSERT_TRUE(menü(f->Datei, f->DateiBestandserfassung));
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Inventur")));
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Bestandserfassung")));
    EXPECT_TRUE(stock::bestandsfenster()->isVisible());
    // The stock window is put away again so that the next way out starts without it.
    stock::bestandsfenster()->entladen();

    // F4 shows the main menu; the state starts afresh at the next opening.
    öffnen();
    // Meier was identified in the window closed before. The 0 shows that the person is not carried
    // over to the next opening.
    EXPECT_EQ(f->zählperson(), 0);
    EXPECT_TRUE(f->Frame3->isVisible());
    QTest::keyClick(f->Text2, Qt::Key_F4);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Inventur")));
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Schaltzentrale"))->isVisible());

    // The frame's "Abbrechen" closes only this window.
    ctl::fenster(QStringLiteral("Schaltzentrale"))->hide();
    öffnen();
    klick(f->Command3);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Inventur")));
    // This tells something only because the main menu, left visible by F4, was hidden before this
    // opening.
    EXPECT_FALSE(ctl::fenster(QStringLiteral("Schaltzentrale"))->isVisible());
}

TEST_F(Inventuren, AnlegenNimmtJedesEinzelteilAuf)
{
    öffnen();
    ASSERT_TRUE(menü(f->MNuInventur, f->InventurNeu));
    ASSERT_TRUE(f->Frame2->isVisible());
    // While the frame for the new name is open, no other stocktaking can be chosen; the choice is
    // free again once it has been stored.
    EXPECT_FALSE(f->Combo1->isEnabled());
    EXPECT_FALSE(f->Command1->isEnabled());
    // The first key finds the name empty: OK stays disabled.
    tippen(f->Text1_0, QStringLiteral(" "));
    EXPECT_FALSE(f->Command1->isEnabled());
    // tippen() adds to what is there, so the box now holds " Jahr 2026 " with a blank at both
    // ends. The name stored below has neither.
    tippen(f->Text1_0, QStringLiteral("Jahr 2026 "));
    EXPECT_TRUE(f->Command1->isEnabled());
    // Enter in the name box does the same as a click on OK.
    eingabe(f->Text1_0);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->Frame2->isVisible());
    EXPECT_TRUE(f->Combo1->isEnabled());

    // An unused description is stored as a single blank, neither empty nor Null, and bearbeitbar
    // is true, read back as -1.
    EXPECT_EQ(werte(QStringLiteral("SELECT ID, Bezeichnung, Beschreibung, bearbeitbar FROM Inventuren")),
              QStringList{QStringLiteral("1|Jahr 2026| |-1")});
    const double aktualisiert = db().einzelwert(QStringLiteral("SELECT Aktualisiert FROM Inventuren")).alsDouble();
    // One day has 1440 minutes, so the stamp may be up to a minute away from the present time.
    EXPECT_NEAR(aktualisiert, tageszahl(QDateTime::currentDateTime()), 1.0 / 1440);
    // Every item gets a row, including teil2, which is already written off and keeps that mark as
    // -1. Count and person start at 0.
    const QStringList soll{QStringLiteral("%1|%2|0|0|0").arg(teil1).arg(spot),
                           QStringLiteral("%1|%2|-1|0|0").arg(teil2).arg(spot), QStringLiteral("%1|%2|0|0|0").arg(teil3).arg(kabel)};
    EXPECT_EQ(snapshot(1), soll);
    // Listed and loaded at once: counts go into it, its overview is shown.
    EXPECT_EQ(einträge(f->Combo1), QStringList{QStringLiteral("Jahr 2026")});
    EXPECT_EQ(f->Combo1->currentIndex(), 0);
    EXPECT_EQ(f->aktuelleInventur(), 1);
    EXPECT_EQ(zeilen(f->Orte).size(), 3) << zeilen(f->Orte).join(u'\n').toStdString();
    EXPECT_TRUE(f->InventurLöschen->isEnabled());
}

TEST_F(Inventuren, LeereUndDoppelteNamenWerdenAbgewiesen)
{
    inventurSchreiben(QStringLiteral("Frühjahr"), heute(8));
    öffnen();
    ASSERT_TRUE(menü(f->MNuInventur, f->InventurNeu));
    // Typing a letter and clearing the box again gets the blanks as far as an enabled OK. What is
    // tested is therefore the check at the click, not the disabled button.
    tippen(f->Text1_0, QStringLiteral("x"));
    f->Text1_0->clear();
    tippen(f->Text1_0, QStringLiteral("   "));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Geben Sie einen Namen für die Inventur ein!"));
    klick(f->Command1);
    EXPECT_TRUE(f->Frame2->isVisible());

    f->Text1_0->clear();
    // Leading blank and capitals differ from "Frühjahr", yet the name counts as taken: the
    // comparison ignores outer blanks and case, also for the umlaut.
    tippen(f->Text1_0, QStringLiteral(" FRÜHJAHR"));
    tippen(f->Text1_1, QStringLiteral("zweite"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Doppelter Inventurname\rGeben Sie einen anderen Namen ein!"));
    klick(f->Command1);
    ASSERT_TRUE(dialoge.prüfen());
    const auto& gezeigt = dialoge->angezeigt();
    ASSERT_EQ(gezeigt.size(), 2u);
    for (const auto& a : gezeigt) {
        EXPECT_EQ(a.titel, kWächter);
        EXPECT_EQ(a.symbol, Symbol::ausruf);
    }
    EXPECT_TRUE(f->Frame2->isVisible());
    // The refused name stays in the box as typed, blank included, and is selected, so the next key
    // replaces it.
    EXPECT_EQ(f->Text1_0->selectedText(), QStringLiteral(" FRÜHJAHR"));
    // One stocktaking and its three rows are what the test wrote itself at the start, so neither
    // refusal has left anything in the two tables.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventuren")), 1);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventur")), 3);

    klick(f->Command2);
    EXPECT_FALSE(f->Frame2->isVisible());
    EXPECT_TRUE(f->Text2->isEnabled());
}

TEST_F(Inventuren, EinNameVonZweiArbeitsplätzen)
{
    öffnen();
    ASSERT_TRUE(menü(f->MNuInventur, f->InventurNeu));
    tippen(f->Text1_0, QStringLiteral("Sommer"));
    // The other workstation stores the same name and still holds the file's
    // write lock when OK is pressed here: the failure is shown, nothing stored.
    db().setzeWartezeit(200);
    // The transaction is begun but not ended here, so the lock outlives this block and is still
    // held when OK is pressed. It ends with the commit further down.
    alsZweiter([&] {
        dialoge->andererArbeitsplatz(db());
        db().beginnen();
        inventurSchreiben(QStringLiteral("sommer"), heute(8));
        return 0;
    });
    dialoge->meldungBeantworten(Knopf::ok);
    klick(f->Command1);
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    // Only the number at the end of the message is compared. The answer prepared above names no
    // text for the same reason.
    EXPECT_TRUE(dialoge->angezeigt()[0].text.endsWith(QStringLiteral(" 3260"))) << dialoge->angezeigt()[0].text.toStdString();
    // The frame stays open with the name in it, so OK can simply be pressed again later in the
    // test.
    EXPECT_TRUE(f->Frame2->isVisible());
    EXPECT_EQ(f->Text1_0->text(), QStringLiteral("Sommer"));

    // Once it has committed, the name is taken.
    alsZweiter([&] {
        db().bestätigen();
        return 0;
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Doppelter Inventurname\rGeben Sie einen anderen Namen ein!"));
    // The same click now gets past the lock and fails on the name instead: "sommer" and "Sommer"
    // differ only in case.
    klick(f->Command1);
    EXPECT_TRUE(dialoge.prüfen());
    // The one stocktaking and its three rows belong to the other workstation; neither of the two
    // clicks here has added anything.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventuren")), 1);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventur")), 3);
}

TEST_F(Inventuren, WählenNimmtNeueTeileEinmalAuf)
{
    // The stocktaking is stamped 8:00, later than the new item's 0:30 on the same day. The item is
    // taken in all the same, so the limit is the start of that day and not the time of the stamp.
    const long s = inventurSchreiben(QStringLiteral("Winter"), heute(8));
    // Stamped after 0:00 of today: taken in; stamped yesterday evening: not.
    const long neu = einzelteil(spot, false, {{QStringLiteral("aktualisiert"), heute(0) + 1.0 / 48}});
    einzelteil(kabel, false, {{QStringLiteral("aktualisiert"), heute(23, -1)}});
    öffnen();
    laden(s);
    EXPECT_EQ(f->aktuelleInventur(), s);
    // Each choice looks for new items again. Choosing three times must not add the same item three
    // times, which the snapshot below would show as extra rows.
    laden(s);
    laden(s);
    EXPECT_TRUE(dialoge.prüfen());
    // Four rows: the three items of the fixture and the new one, last because it has the highest
    // number and uncounted like the rest. The cable stamped yesterday is missing.
    EXPECT_EQ(snapshot(s), (QStringList{QStringLiteral("%1|%2|0|0|0").arg(teil1).arg(spot),
                                        QStringLiteral("%1|%2|-1|0|0").arg(teil2).arg(spot),
                                        QStringLiteral("%1|%2|0|0|0").arg(teil3).arg(kabel), QStringLiteral("%1|%2|0|0|0").arg(neu).arg(spot)}));
    EXPECT_TRUE(offen(f->MNuInventur, f->InventurÄndern));
    EXPECT_TRUE(offen(f->MNuInventur, f->InventurLöschen));
    EXPECT_FALSE(offen(f->MNuInventur, f->InventurAbschließen));
    EXPECT_EQ(f->Orte->zeile(), 1);
    EXPECT_EQ(f->Sollbestand->zeilen(), 2);
}

TEST_F(Inventuren, ZweiOffeneInventurenWerdenBeideAufgefüllt)
{
    // The names sort against the order of creation, so the list check below can tell sorting by
    // name from sorting by ID.
    const long erste = inventurSchreiben(QStringLiteral("B erste"), heute(10, -1));
    const long zweite = inventurSchreiben(QStringLiteral("A zweite"), heute(9, -5));
    // Yesterday at noon lies after the stamps of both stocktakings, so both must get this item,
    // although only one of them is chosen.
    const long neu = einzelteil(kabel, false, {{QStringLiteral("aktualisiert"), heute(12, -1)}});
    // Two days ago is later than the stamp of zweite but before the day of erste. It goes into
    // neither: both end with 3 + 1 = 4 rows.
    einzelteil(kabel, false, {{QStringLiteral("aktualisiert"), heute(23, -2)}});
    // Taken before the window opens, as the lower limit for the new stamp. The 1e-6 of a day
    // allowed below is about 0.09 seconds and covers rounding.
    const double vorher = tageszahl(QDateTime::currentDateTime());
    öffnen();
    // Listed by name.
    EXPECT_EQ(einträge(f->Combo1), (QStringList{QStringLiteral("A zweite"), QStringLiteral("B erste")}));
    laden(zweite);
    for (long s : {erste, zweite}) {
        EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventur WHERE InventurID = ?"), {s}), 4);
        EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventur WHERE InventurID = ? AND InventarNr = ?"), {s, neu}), 1);
    }
    EXPECT_GE(db().einzelwert(QStringLiteral("SELECT Aktualisiert FROM Inventuren WHERE ID = ?"), {erste}).alsDouble(), vorher - 1e-6);
    // Only the stamp of erste moves to the present. zweite keeps its old one exactly, although it
    // is the one that was chosen and it has received the item too.
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT Aktualisiert FROM Inventuren WHERE ID = ?"), {zweite}).alsDouble(), heute(9, -5));
}

TEST_F(Inventuren, ZweiAufnahmenZugleich)
{
    const long s = inventurSchreiben(QStringLiteral("Winter"), heute(8));
    // 0.01 of a day is a little over 14 minutes, so the item is stamped at about 0:14 today and is
    // due to be taken in.
    const long neu = einzelteil(spot, false, {{QStringLiteral("aktualisiert"), heute(0) + 0.01}});
    öffnen();
    identifizieren(huber);
    // The other workstation takes in under the write lock: this one waits,
    // reports the lock, adds nothing and still shows the overview.
    db().setzeWartezeit(200);
    // The other workstation has added the new item's row but not committed it. When laden() tries
    // to take in the same item it meets the lock, not the row.
    alsZweiter([&] {
        dialoge->andererArbeitsplatz(db());
        db().beginnen();
        db().ausführen(QStringLiteral("INSERT INTO Inventur (InventurID, InventarNr, ArtikelbezeichnungID, gelöscht, gezählt, PersonalID) "
                                      "VALUES (?, ?, ?, 0, 0, 0)"),
                       {s, neu, spot});
        return 0;
    });
    // The message comes up inside laden(), so its answer has to be ready before the call.
    dialoge->meldungBeantworten(Knopf::ok);
    laden(s);
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_TRUE(dialoge->angezeigt()[0].text.endsWith(QStringLiteral(" 3260")));
    // The first choice is over by now. The commit releases the lock and makes the row visible,
    // which the second choice below depends on.
    alsZweiter([&] {
        db().bestätigen();
        return 0;
    });
    EXPECT_EQ(zeilen(f->Orte).size(), 3);
    // Chosen again after the other committed: the item stays there once.
    laden(s);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventur WHERE InventurID = ? AND InventarNr = ?"), {s, neu}), 1);
    // Three rows from the start and the one the other workstation added; the item is found as
    // already present and not written a second time.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventur WHERE InventurID = ?"), {s}), 4);
    // Still the one message about the lock, so the second choice went through without any.
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
}

TEST_F(Inventuren, LöschenNeinUndJaDannEineWahl)
{
    // The list is sorted by name, so "Sommer" is entry 0 and "Winter" entry 1, although "Winter"
    // was written first.
    const long winter = inventurSchreiben(QStringLiteral("Winter"), heute(8));
    const long sommer = inventurSchreiben(QStringLiteral("Sommer"), heute(8));
    öffnen();
    identifizieren(huber);
    laden(winter);
    ASSERT_EQ(zeilen(f->Orte).size(), 3);
    const QString frage = QStringLiteral("Inventur wirklich löschen?\rAktion kann nicht rückgängig gemacht werden");
    dialoge->meldungBeantworten(Knopf::nein, frage);
    ASSERT_TRUE(menü(f->MNuInventur, f->InventurLöschen));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventur WHERE InventurID = ?"), {winter}), 3);
    // After "no" the rows are still there and entry 1, "Winter", is still chosen, so the same menu
    // entry can be used again at once.
    EXPECT_EQ(f->Combo1->currentIndex(), 1);

    dialoge->meldungBeantworten(Knopf::ja, frage);
    ASSERT_TRUE(menü(f->MNuInventur, f->InventurLöschen));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt()[0].knöpfe, Knöpfe::jaNein);
    EXPECT_EQ(dialoge->angezeigt()[0].symbol, Symbol::frage);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    // Both tables must be cleared: the stocktaking itself and its rows. Rows left behind would
    // belong to an ID that no longer exists.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventuren WHERE ID = ?"), {winter}), 0);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventur WHERE InventurID = ?"), {winter}), 0);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventur WHERE InventurID = ?"), {sommer}), 3);
    EXPECT_EQ(einträge(f->Combo1), QStringList{QStringLiteral("Sommer")});
    // "Sommer" is still in the list but is not chosen in place of the deleted one. No entry is
    // current and the window works on no stocktaking, shown by the 0, until the user chooses
    // again.
    EXPECT_EQ(f->Combo1->currentIndex(), -1);
    EXPECT_EQ(f->aktuelleInventur(), 0);
    EXPECT_EQ(f->Orte->zeilen(), 2);
    EXPECT_EQ(f->Sollbestand->zeilen(), 2);

    // The deletion must leave the window usable: the remaining stocktaking loads in it without a
    // new opening or identification.
    laden(sommer);
    EXPECT_EQ(f->aktuelleInventur(), sommer);
    EXPECT_EQ(zeilen(f->Orte).size(), 3);
}

// Deleting the stocktaking shown while another workstation deletes it right
// before the write: told as gone after the rollback, the list read again,
// the other stocktaking untouched.
TEST_F(Inventuren, LöschenEinerInzwischenGelöschtenInventurWirdGesagt)
{
    const long winter = inventurSchreiben(QStringLiteral("Winter"), heute(8));
    const long sommer = inventurSchreiben(QStringLiteral("Sommer"), heute(8));
    öffnen();
    identifizieren(huber);
    laden(winter);
    // A second connection to the same database file, under the name of another workstation.
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // The block doesn't run here but later, when the deletion below is about to write. By then the
    // question has been answered for a stocktaking that still existed.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        core::zustand().Datenbank.ausführen(QStringLiteral("DELETE FROM Inventuren WHERE ID = ?"), {winter});
        core::zustand().Datenbank.ausführen(QStringLiteral("DELETE FROM Inventur WHERE InventurID = ?"), {winter});
    });
    // The answers are used in this order: first the question, then the notice that the stocktaking
    // is already gone.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Inventur wirklich löschen?\rAktion kann nicht rückgängig gemacht werden"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Diese Inventur wurde inzwischen an einem anderen Arbeitsplatz gelöscht."));
    ASSERT_TRUE(menü(f->MNuInventur, f->InventurLöschen));
    // Makes sure the other workstation really came in between. Without it a run that never met
    // this case could not be told apart.
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt().back().symbol, Symbol::ausruf);
    // The other stocktaking keeps its three rows: finding the chosen one gone must not touch what
    // belongs to another.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventur WHERE InventurID = ?"), {sommer}), 3);
    EXPECT_EQ(einträge(f->Combo1), QStringList{QStringLiteral("Sommer")});
    // The window has let go of the stocktaking that no longer exists and doesn't move on to
    // "Sommer" by itself.
    EXPECT_EQ(f->aktuelleInventur(), 0);
    EXPECT_EQ(f->Orte->zeilen(), 2);
}

// A new stocktaking whose name another workstation stores right before the
// write: the name is tested under the write lock, refused after the
// rollback, one stocktaking of that name.
TEST_F(Inventuren, EinNameDenDerAndereGeradeSpeichertWirdAbgewiesen)
{
    öffnen();
    ASSERT_TRUE(menü(f->MNuInventur, f->InventurNeu));
    tippen(f->Text1_0, QStringLiteral("Sommer"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // No stocktaking exists when OK is pressed, so a check made any earlier would find the name
    // free. The spelling in capitals also shows that case is ignored here.
    testumgebung::Dazwischen dazwischen(platz2, [&] { inventurSchreiben(QStringLiteral("SOMMER"), heute(8)); });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Doppelter Inventurname\rGeben Sie einen anderen Namen ein!"));
    klick(f->Command1);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge.prüfen());
    // The one stocktaking and the three rows are those of the other workstation. A rollback that
    // missed part of the work would show up as a second stocktaking or as more rows.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventuren")), 1);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventur")), 3);
    // The frame stays open after the refusal, so another name can be typed.
    EXPECT_TRUE(f->Frame2->isVisible());
}

} // namespace
} // namespace inventurtest
