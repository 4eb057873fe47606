// Groups, articles and links of the purchasing window: the panels, their
// checks, locks between two workstations, the reuse of deleted rows, and the
// article panel opened by another window by control names.
#include "umgebung.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"

#include "core/sperren.h"
#include "platform/controls/aenderung.h"
#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace einkauftest {

namespace ctl = platform::controls;

// Fixture for all tests below. Its helpers read the database directly instead of the window, so a
// check sees what was stored even when the display would show something else.
class Artikelpflege : public MitMaterialdaten {
protected:
    // The id is bound to the single placeholder in the statement, so the query has to contain
    // exactly one question mark.
    QString feld(const QString& sql, long id) { return wert(sql, {Wert(id)}).alsText(); }
    // The value passes through double and is cut to a whole number, which suits ids, counts and
    // the yes/no columns, where true reads as -1 and false as 0. A stored 0.75 would come back as
    // 0, so fractional columns are read with wert and alsDouble instead.
    long zahl(const QString& sql, const QList<Wert>& p = {}) { return static_cast<long>(wert(sql, p).alsDouble()); }
    // Gives the raw content of the lock column: the name of the workstation that holds the row,
    // such as PLATZ1, or "0" when it is free. A placeholder can bind a value but not a table or
    // column name, so these two are joined into the statement, and callers pass literals.
    QString gesperrt(const QString& tabelle, const QString& spalte, long id)
    {
        return wert(QStringLiteral("SELECT gesperrt FROM ") + tabelle + QStringLiteral(" WHERE ") + spalte +
                        QStringLiteral(" = ?"),
                    {Wert(id)})
            .alsText();
    }
    // Takes the unit's id, not its position in the list. In the tests 1 is Stck., 3 is m and 4 is
    // m². A fatal failure in here leaves just this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void einheitWählen(int id) { ASSERT_NO_FATAL_FAILURE(wählen(f->Combo3, id)); }
};

// --- groups ---------------------------------------------------------------------

TEST_F(Artikelpflege, NeueGruppeUndDerNameEinerGelöschtenWirdAbgelehnt)
{
    gruppe(QStringLiteral("Kabel"));
    // The second argument creates the group as already deleted. Its id is kept because the test
    // later checks that this very row comes back to life.
    const long alt = gruppe(QStringLiteral("Altwaren"), true);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikelgruppe}, f->ArtikelgruppeNeu));
    ASSERT_TRUE(f->Frame3->isVisible());
    EXPECT_EQ(f->Frame3->title(), QStringLiteral("Geben Sie den Namen der Artikelgruppe ein !"));
    // While the name panel is open the article menu is off, so no article panel can be opened
    // beside it. The menu has to come back once the panel closes, which is checked further down.
    EXPECT_FALSE(f->Artikel->menuAction()->isEnabled());
    // The button depends on the text: off while the name is empty, on as soon as something has
    // been typed.
    EXPECT_FALSE(f->Command1->isEnabled());
    EXPECT_TRUE(f->Combo6->isEnabled());  // the choice stays usable

    // The deleted group's name, compared as the database compares text.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Artikelgruppe existiert bereits!"));
    tippen(f->Text1, QStringLiteral("ALTWAREN"));
    EXPECT_TRUE(f->Command1->isEnabled());
    // The answer to the message is set up before the key press, because the message appears while
    // the key press is being handled. The same order holds for each expected message in these
    // tests.
    QTest::keyClick(f->Text1, Qt::Key_Return);
    warten();
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::ausruf);
    EXPECT_TRUE(f->Frame3->isVisible());
    // A refused new name is cleared while the panel stays open, so the user starts again with an
    // empty field. The article panel behaves differently and keeps the typed name.
    EXPECT_EQ(f->Text1->text(), QString());

    // A new name takes over the deleted row (nothing names a deleted group).
    tippen(f->Text1, QStringLiteral("Licht"));
    QTest::keyClick(f->Text1, Qt::Key_Return);
    warten();
    EXPECT_FALSE(f->Frame3->isVisible());
    EXPECT_TRUE(f->Artikel->menuAction()->isEnabled());
    // Looking the name up under the old id proves the reuse: a freshly inserted row would have
    // left "Altwaren" here.
    EXPECT_EQ(feld(QStringLiteral("SELECT Artikelgruppe FROM ArtikelgruppenEinkauf WHERE ArtikelgruppenID = ?"), alt),
              QStringLiteral("Licht"));
    // The deleted flag has to be reset together with the name, otherwise the new group would be
    // stored but stay hidden.
    EXPECT_EQ(zahl(QStringLiteral("SELECT gelöscht FROM ArtikelgruppenEinkauf WHERE ArtikelgruppenID = ?"), {Wert(alt)}), 0);
    QStringList gruppen;
    // An entry of the choice carries its text and its id together, and textAus takes out the text.
    // The comparison below also checks the order and shows that the list was filled again without
    // reopening the window.
    for (int i = 0; i < f->Combo6->count(); ++i) gruppen << ctl::textAus(f->Combo6->itemText(i));
    EXPECT_EQ(gruppen, (QStringList{QStringLiteral("Kabel"), QStringLiteral("Licht")}));
}

TEST_F(Artikelpflege, UmbenennenUnterSperreUndAndernortsAbgelehnt)
{
    const long g = gruppe(QStringLiteral("Kabel"));
    gruppe(QStringLiteral("Licht"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo6, g));

    // Held by PLATZ2: refused with its name, nothing opens.
    zweiter->als([&] { ASSERT_TRUE(core::DatensatzSperren(QStringLiteral("ArtikelgruppenEinkauf"),
                                                          QStringLiteral("ArtikelgruppenID"), g)); });
    // sperrtext builds the message that names the holder, so the check fails if the window reports
    // a lock without saying whose it is or names the wrong workstation.
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ2")));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikelgruppe}, f->ArtikelgruppeUmbenennen));
    EXPECT_FALSE(f->Frame3->isVisible());
    // After a refused lock the menu must be usable again, or the user could not retry once the
    // other workstation is done. The second attempt below depends on it.
    EXPECT_TRUE(f->Artikelgruppe->menuAction()->isEnabled());
    // The release runs in the role of PLATZ2, as it concerns that workstation's own locks. Without
    // it the next attempt would be refused with the same message.
    zweiter->als([&] { core::EigeneSperrenFreigeben(QStringLiteral("ArtikelgruppenEinkauf")); });

    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikelgruppe}, f->ArtikelgruppeUmbenennen));
    ASSERT_TRUE(f->Frame3->isVisible());
    EXPECT_EQ(f->Frame3->title(), QStringLiteral("Artikelgruppe umbenennen"));
    EXPECT_EQ(f->Text1->text(), QStringLiteral("Kabel"));
    EXPECT_EQ(gesperrt(QStringLiteral("ArtikelgruppenEinkauf"), QStringLiteral("ArtikelgruppenID"), g), "PLATZ1");
    // Meanwhile PLATZ2 cannot take it.
    zweiter->als([&] {
        // The attempt must fail without touching the holder. The lock is read again after the
        // refused name below and still has to say PLATZ1.
        EXPECT_FALSE(core::DatensatzSperren(QStringLiteral("ArtikelgruppenEinkauf"), QStringLiteral("ArtikelgruppenID"), g));
    });

    // Another group's name is refused, the lock stays.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Eine Artikelgruppe mit diesem Namen existiert bereits!"));
    // The name differs from the existing "Licht" in its first letter's case alone, so the
    // duplicate check has to ignore case here as it does for a new group.
    tippen(f->Text1, QStringLiteral("licht"));
    QTest::keyClick(f->Text1, Qt::Key_Return);
    warten();
    EXPECT_TRUE(f->Frame3->isVisible());
    EXPECT_EQ(gesperrt(QStringLiteral("ArtikelgruppenEinkauf"), QStringLiteral("ArtikelgruppenID"), g), "PLATZ1");

    tippen(f->Text1, QStringLiteral("Kabel & Stecker"));
    QTest::keyClick(f->Text1, Qt::Key_Return);
    warten();
    EXPECT_FALSE(f->Frame3->isVisible());
    EXPECT_EQ(feld(QStringLiteral("SELECT Artikelgruppe FROM ArtikelgruppenEinkauf WHERE ArtikelgruppenID = ?"), g),
              QStringLiteral("Kabel & Stecker"));
    // The lock lives exactly as long as the panel: taken when it opens, kept over a refused name,
    // given back with the successful save. A lock left behind would keep other workstations out of
    // this group.
    EXPECT_EQ(gesperrt(QStringLiteral("ArtikelgruppenEinkauf"), QStringLiteral("ArtikelgruppenID"), g), "0");

    // Abbrechen frees the lock too.
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo6, g));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikelgruppe}, f->ArtikelgruppeUmbenennen));
    EXPECT_EQ(gesperrt(QStringLiteral("ArtikelgruppenEinkauf"), QStringLiteral("ArtikelgruppenID"), g), "PLATZ1");
    // Escape in the name field acts as Abbrechen. This path writes no name, so the lock has to be
    // released separately from saving.
    QTest::keyClick(f->Text1, Qt::Key_Escape);
    warten();
    EXPECT_FALSE(f->Frame3->isVisible());
    EXPECT_EQ(gesperrt(QStringLiteral("ArtikelgruppenEinkauf"), QStringLiteral("ArtikelgruppenID"), g), "0");
}

TEST_F(Artikelpflege, GruppeMitArtikelnAuchGelöschtenBleibt)
{
    const long g = gruppe(QStringLiteral("Kabel"));
    const long leer = gruppe(QStringLiteral("Leer"));
    // The one article of this group is itself deleted. It still counts as assigned, because its
    // row keeps the group's id; a check that looked at live articles alone would let the group go
    // and leave that id pointing to a deleted group.
    artikel(g, QStringLiteral("Kabel rot"), 1, {{QStringLiteral("gelöscht"), -1}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo6, g));
    dialoge->meldungBeantworten(Knopf::ok,
                                QStringLiteral("Der Artikelgruppe 'Kabel' sind Artikel zugeordnet.\nDarf nicht gelöscht werden."));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikelgruppe}, f->ArtikelgruppeLöschen));
    EXPECT_EQ(zahl(QStringLiteral("SELECT gelöscht FROM ArtikelgruppenEinkauf WHERE ArtikelgruppenID = ?"), {Wert(g)}), 0);

    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo6, leer));
    // The same deletion is run twice, first answered with no and then with yes. The flag has to
    // stay 0 after the first and become -1 after the second, which shows that the answer decides
    // and not the question as such.
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Wollen Sie die Artikelgruppe 'Leer' wirklich löschen?"));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikelgruppe}, f->ArtikelgruppeLöschen));
    EXPECT_EQ(zahl(QStringLiteral("SELECT gelöscht FROM ArtikelgruppenEinkauf WHERE ArtikelgruppenID = ?"), {Wert(leer)}), 0);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wollen Sie die Artikelgruppe 'Leer' wirklich löschen?"));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikelgruppe}, f->ArtikelgruppeLöschen));
    EXPECT_EQ(zahl(QStringLiteral("SELECT gelöscht FROM ArtikelgruppenEinkauf WHERE ArtikelgruppenID = ?"), {Wert(leer)}), -1);
    // The deleted group leaves the choice at once, and "Kabel", whose deletion was refused, is the
    // entry that remains.
    EXPECT_EQ(f->Combo6->count(), 1);
}

TEST_F(Artikelpflege, EinArtikelInEineAndernortsGelöschteGruppeWirdAbgelehnt)
{
    const long g = gruppe(QStringLiteral("Kabel"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo6, g));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, f->ArtikelNeu));
    // At this point the panel has accepted the group as valid. The deletion that follows can be
    // noticed only if the group is checked again at saving.
    tippen(f->Text2[0], QStringLiteral("Band"));
    // Meanwhile another workstation deletes the empty group.
    zweiter->als([&] {
        // The flag is written with plain SQL instead of through a window, so no lock and no check
        // stands in the way and the open panel learns nothing of it.
        core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE ArtikelgruppenEinkauf SET gelöscht = True WHERE ArtikelgruppenID = ?"),
                                            {Wert(g)});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Artikelgruppe ist nicht mehr vorhanden."));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command3));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Artikel")), 0);
    // The panel stays open, so the typed article is not lost and another group can be chosen.
    EXPECT_TRUE(f->Frame4->isVisible());
}

TEST_F(Artikelpflege, EineAndernortsGelöschteGruppeWirdNichtUmbenannt)
{
    const long g = gruppe(QStringLiteral("Kabel"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo6, g));
    // Opening the panel takes the lock on the group, but a lock binds just those who ask for it.
    // The direct update below does not ask, so the rename has to check the deleted flag itself.
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikelgruppe}, f->ArtikelgruppeUmbenennen));
    ASSERT_TRUE(f->Frame3->isVisible());
    // Another workstation deletes the group meanwhile, past the lock.
    zweiter->als([&] {
        core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE ArtikelgruppenEinkauf SET gelöscht = True WHERE ArtikelgruppenID = ?"),
                                            {Wert(g)});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Artikelgruppe ist nicht mehr vorhanden."));
    tippen(f->Text1, QStringLiteral("Kabel & Stecker"));
    QTest::keyClick(f->Text1, Qt::Key_Return);
    warten();
    // Both halves matter: the flag must stay -1, so the rename does not revive the group, and the
    // name must stay "Kabel", so a deleted row is not written to either.
    EXPECT_EQ(zahl(QStringLiteral("SELECT gelöscht FROM ArtikelgruppenEinkauf WHERE ArtikelgruppenID = ?"), {Wert(g)}), -1);
    EXPECT_EQ(feld(QStringLiteral("SELECT Artikelgruppe FROM ArtikelgruppenEinkauf WHERE ArtikelgruppenID = ?"), g),
              QStringLiteral("Kabel"));
    // Unlike a refused duplicate name, this refusal closes the panel, as there is no group left to
    // rename.
    EXPECT_FALSE(f->Frame3->isVisible());
}

// --- articles ---------------------------------------------------------------------

struct Ablehnung {
    // The texts in this table are UTF-8 and are converted with fromUtf8 before they are typed or
    // compared, which the umlauts in the messages need.
    const char* name;
    int einheit;  // 0: no unit chosen
    // The three measures are typed only if the chosen unit shows their field. An empty string
    // stands both for a field the unit does not show and for one the user left blank.
    const char* länge;
    const char* breite;
    const char* höhe;
    // With false no group is chosen in the window beforehand, so the panel opens without a
    // preselected group.
    bool gruppe;
    // Message and title are compared exactly, so a changed wording in the window has to be carried
    // over into this table.
    const char* text;
    const char* titel;
    platform::dialogs::Symbol symbol;
    // Object name of the control that must have the focus after the message, so the user can
    // correct the input on the spot.
    const char* fokus;
};
// The length is part of the name because two cases share one message: the lengths "0" and "x" both
// lead to "Eingabe der Stücklänge fehlt!". Without it they would get the same name, and googletest
// does not accept duplicate names within a suite.
std::string ablehnungsname(const Ablehnung& a) { return testumgebung::fallname(std::string(a.text) + " " + a.länge); }
// googletest finds this function by argument lookup and uses it in failure output; without it a
// failing case would be printed as raw bytes.
void PrintTo(const Ablehnung& a, std::ostream* os) { *os << ablehnungsname(a); }

// WithParamInterface adds just the parameter. TestWithParam would bring in a second test base
// class next to the one the fixture already has.
class ArtikelAblehnung : public Artikelpflege, public ::testing::WithParamInterface<Ablehnung> {};

TEST_P(ArtikelAblehnung, MeldetUndBehältDasPanel)
{
    const Ablehnung& a = GetParam();
    const long g = gruppe(QStringLiteral("Kabel"));
    // This article serves two purposes: it is the partner for the duplicate name "KABEL ROT", and
    // it makes the expected row count 1, so an article saved by mistake would show up as 2.
    artikel(g, QStringLiteral("Kabel rot"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    if (a.gruppe) {
        ASSERT_NO_FATAL_FAILURE(wählen(f->Combo6, g));
    }
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, f->ArtikelNeu));
    ASSERT_TRUE(f->Frame4->isVisible());
    if (a.einheit > 0) {
        ASSERT_NO_FATAL_FAILURE(einheitWählen(a.einheit));
    } else {
        // A new article starts with a unit already chosen, so the case without a unit has to clear
        // the choice explicitly.
        f->Combo3->setCurrentIndex(-1);
    }
    tippen(f->Text2[0], QString::fromUtf8(a.name));
    // The unit has to be set first, because it decides which of these fields are visible: unit 3
    // asks for the length, unit 4 for length and width, unit 5 for the height as well.
    if (f->Text2[1]->isVisible()) tippen(f->Text2[1], QString::fromUtf8(a.länge));
    if (f->Text2[2]->isVisible()) tippen(f->Text2[2], QString::fromUtf8(a.breite));
    if (f->Text2[3]->isVisible()) tippen(f->Text2[3], QString::fromUtf8(a.höhe));
    dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(a.text));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command3));
    // Stops here if no message came up, since calling back() on an empty list is undefined.
    ASSERT_FALSE(dialoge->angezeigt().empty());
    EXPECT_EQ(dialoge->angezeigt().back().titel, QString::fromUtf8(a.titel));
    EXPECT_EQ(dialoge->angezeigt().back().symbol, a.symbol);
    EXPECT_TRUE(f->Frame4->isVisible());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromUtf8(a.fokus));
    // A refused save must not cost the user any input, so the name stays as it was typed,
    // including the one made of two blanks.
    EXPECT_EQ(f->Text2[0]->text(), QString::fromUtf8(a.name));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Artikel")), 1);
}

using platform::dialogs::Symbol;
// Each case passes the checks before the one it aims at. "Platte" with unit 4 and length "0,5"
// gets past the length, decimal comma included, and stops at the missing width; "Kiste" with unit
// 5, length 1 and width 1 stops at the height. A length of "0" and one of "x" are both treated as
// missing, and a name of blanks as empty.
INSTANTIATE_TEST_SUITE_P(
    Prüfungen, ArtikelAblehnung,
    ::testing::Values(
        Ablehnung{"  ", 1, "", "", "", true, "Keine Artikelbezeichnug eingegeben", "Der Eingabewächter", Symbol::keins,
                  "Text2_0"},
        Ablehnung{"Band", 0, "", "", "", true, "Keine Masseinheit  gewählt!", "Vorbix", Symbol::keins, "Combo3"},
        Ablehnung{"Band", 3, "0", "", "", true, "Eingabe der Stücklänge fehlt!", "Der Eingabewächter", Symbol::ausruf,
                  "Text2_1"},
        Ablehnung{"Band", 3, "x", "", "", true, "Eingabe der Stücklänge fehlt!", "Der Eingabewächter", Symbol::ausruf,
                  "Text2_1"},
        Ablehnung{"Platte", 4, "0,5", "", "", true, "Eingabe der Stückbreite fehlt!", "Der Eingabewächte",
                  Symbol::ausruf, "Text2_2"},
        Ablehnung{"Kiste", 5, "1", "1", "", true, "Eingabe der Höhe fehlt!", "Der Eingabewächter", Symbol::ausruf,
                  "Text2_3"},
        Ablehnung{"Band", 1, "", "", "", false, "Keine Artikelgruppe gewählt!", "Der Eingewächter", Symbol::keins,
                  "Combo1"},
        Ablehnung{"KABEL ROT", 1, "", "", "", true, "Dieser Artikel existiert bereits", "Der Eingabewächter",
                  Symbol::keins, "Text2_0"}),
    [](const auto& i) { return ablehnungsname(i.param); });

TEST_F(Artikelpflege, EinGelöschterArtikelMitLagerplatzBehältSeineZeile)
{
    const long g = gruppe(QStringLiteral("Kabel"));
    const long alt = artikel(g, QStringLiteral("Altes"), 1, {{QStringLiteral("gelöscht"), -1}});
    // A storage place that is not deleted still names the deleted article. If its row were reused,
    // the new article would inherit this stock of 5.
    einfügen(QStringLiteral("ArtkelLager"), {{QStringLiteral("ArtikelID"), Wert(alt)}, {QStringLiteral("HerkunftID"), 22},
                                             {QStringLiteral("LagerID"), 3}, {QStringLiteral("Inhalt"), 5},
                                             {QStringLiteral("gelöscht"), false}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo6, g));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, f->ArtikelNeu));
    tippen(f->Text2[0], QStringLiteral("Neues"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command3));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(feld(QStringLiteral("SELECT Artikel FROM Artikel WHERE ArtikelID = ?"), alt), QStringLiteral("Altes"));
    // The larger id shows that the new article was added as a row of its own, and the count of 1
    // that it was stored once.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Artikel WHERE Artikel = 'Neues' AND ArtikelID > ?"), {Wert(alt)}), 1);
}

TEST_F(Artikelpflege, NeuerArtikelWirdGespeichertUndGezeigt)
{
    const long g = gruppe(QStringLiteral("Kabel"));
    // A deleted article of the same name, still named by an offer.
    const long alt = artikel(g, QStringLiteral("Band"), 1, {{QStringLiteral("gelöscht"), -1}});
    // The offer keeps the old row from being reused. This way the test covers the name alone:
    // "Band" can be given again although a deleted row with that name remains, hence two rows at
    // the end.
    angebot(alt, lieferant(QStringLiteral("Huber")), 1, 2);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo6, g));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, f->ArtikelNeu));
    EXPECT_EQ(f->Frame4->title(), QStringLiteral("Artikeldaten"));
    // From here to the focus check the defaults of a fresh panel are tested: a piece article, "1"
    // in two fields, the group chosen in the window, and the cursor in the name field so typing
    // can start at once.
    EXPECT_EQ(ctl::textAus(f->Combo3->currentText()), QStringLiteral("Stck."));
    EXPECT_EQ(f->Label5[15]->text(), QStringLiteral("Mindestbestand (Stck.)"));
    EXPECT_EQ(f->Text2[5]->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Text2[4]->text(), QStringLiteral("1"));
    EXPECT_EQ(ctl::idAus(f->Combo1->currentText()), g);
    EXPECT_EQ(QApplication::focusWidget(), f->Text2[0]);
    EXPECT_FALSE(f->Text2[1]->isVisible());

    // A deleted article's name may be taken again.
    tippen(f->Text2[0], QStringLiteral("Band"));
    // Changing the unit must update the visible measures and the unit shown beside the minimum
    // stock in one go: length appears, width stays hidden, and "(Stck.)" becomes "(m)".
    ASSERT_NO_FATAL_FAILURE(einheitWählen(3));
    EXPECT_TRUE(f->Text2[1]->isVisible());
    EXPECT_FALSE(f->Text2[2]->isVisible());
    EXPECT_EQ(f->Label5[15]->text(), QStringLiteral("Mindestbestand (m)"));
    tippen(f->Text2[1], QStringLiteral("0,5"));
    tippen(f->Text2[5], QStringLiteral("12,5"));
    // Typed with a point, while the two values before use a comma. Both are accepted as the
    // decimal sign: "12,5" is stored as 12.5 and "0.25" as 0.25.
    tippen(f->Text2[6], QStringLiteral("0.25"));
    QTest::keyClick(f->Text2[6], Qt::Key_Return);
    warten();
    EXPECT_FALSE(f->Frame4->isVisible());
    EXPECT_TRUE(f->Artikel->menuAction()->isEnabled());
    // The highest id belongs to the new article if a row was added. The two checks that follow
    // confirm this: two rows in all, and an id other than the deleted one.
    const long neu = zahl(QStringLiteral("SELECT Max(ArtikelID) FROM Artikel"));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Artikel")), 2);
    EXPECT_NE(neu, alt);
    auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Artikel WHERE ArtikelID = ?"), {Wert(neu)});
    EXPECT_EQ(rs.feld(QStringLiteral("Artikel")).alsText(), QStringLiteral("Band"));
    EXPECT_EQ(rs.feld(QStringLiteral("MengeneinheitsID")).alsDouble(), 3);
    EXPECT_EQ(rs.feld(QStringLiteral("Länge")).alsDouble(), 0.5);
    // The width was hidden for this unit and never typed, yet a 0 is stored.
    EXPECT_EQ(rs.feld(QStringLiteral("Breite")).alsDouble(), 0);
    EXPECT_EQ(rs.feld(QStringLiteral("Mindestbestand")).alsDouble(), 12.5);
    EXPECT_FLOAT_EQ(static_cast<float>(rs.feld(QStringLiteral("Gewicht")).alsDouble()), 0.25f);
    EXPECT_EQ(rs.feld(QStringLiteral("ArtikelNr")).alsText(), QStringLiteral("-"));
    EXPECT_EQ(rs.feld(QStringLiteral("ArtikelgruppenID")).alsDouble(), g);
    EXPECT_EQ(rs.feld(QStringLiteral("gesperrt")).alsText(), QStringLiteral("0"));
    // The group's list shows it, chosen.
    EXPECT_EQ(f->ArtID->text(), QString::number(neu));
    // The display uses the German form with two decimals, so the stored 0.5 appears as "0,50".
    EXPECT_EQ(f->Label8[0]->text(), QStringLiteral("0,50"));
}

TEST_F(Artikelpflege, ErsterArtikelEinerNeuenGruppeWirdNachOkGezeigt)
{
    // The first day: no group, no article. A group is made, the group
    // choice is left alone, and the new article's panel takes the group.
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikelgruppe}, f->ArtikelgruppeNeu));
    tippen(f->Text1, QStringLiteral("Kabel"));
    QTest::keyClick(f->Text1, Qt::Key_Return);
    warten();
    ASSERT_FALSE(f->Frame3->isVisible());
    const long g = zahl(QStringLiteral("SELECT ArtikelgruppenID FROM ArtikelgruppenEinkauf WHERE Artikelgruppe = 'Kabel'"));
    ASSERT_EQ(f->Combo6->count(), 1);
    // The new group is listed but not chosen, and this is the state the rest of the test needs:
    // nothing selected in the window when the article panel opens.
    EXPECT_EQ(f->Combo6->currentIndex(), -1);

    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, f->ArtikelNeu));
    ASSERT_TRUE(f->Frame4->isVisible());
    EXPECT_EQ(f->Combo1->currentIndex(), -1);
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo1, g));
    tippen(f->Text2[0], QStringLiteral("Gaffa"));
    // Return in the name field saves as the button does. Name and group are the two things entered
    // here; the rest comes from the defaults.
    QTest::keyClick(f->Text2[0], Qt::Key_Return);
    warten();
    ASSERT_FALSE(f->Frame4->isVisible());
    const long a = zahl(QStringLiteral("SELECT ArtikelID FROM Artikel WHERE Artikel = 'Gaffa'"));
    // Without a stored article the lookup would not give a positive id, and the display checks
    // below would compare against a meaningless number.
    ASSERT_GT(a, 0);

    // Shown as when its group and then it are chosen.
    EXPECT_EQ(ctl::textAus(f->Combo6->currentText()), QStringLiteral("Kabel"));
    EXPECT_EQ(ctl::textAus(f->Combo7->currentText()), QStringLiteral("Gaffa"));
    EXPECT_EQ(f->ArtID->text(), QString::number(a));
    EXPECT_EQ(f->Label8[8]->text(), QStringLiteral("Gaffa"));
    EXPECT_EQ(f->Label8[3]->text(), QStringLiteral("Stck."));
    EXPECT_EQ(f->Label8[4]->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Label8[9]->text(), QStringLiteral("0"));
    // These entries act on the article shown, so their being enabled proves that the window really
    // selected the new article and did not just fill in its labels.
    for (QAction* eintrag : {f->ArtikelÄndern, f->Artikellöschen, f->ArtikelBestand, f->AngebotNeu})
        EXPECT_TRUE(eintrag->isEnabled()) << eintrag->text().toStdString();
    EXPECT_TRUE(f->Command22->isEnabled());
    EXPECT_FALSE(f->Text4->isEnabled());  // no price yet
}

TEST_F(Artikelpflege, NeuerArtikelInEinerAnderenGruppeWirdDortGezeigt)
{
    const long g = gruppe(QStringLiteral("Kabel"));
    const long h = gruppe(QStringLiteral("Licht"));
    const long band = artikel(g, QStringLiteral("Band"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    // An article of the first group is on display, so the panel preselects "Kabel". The group
    // changed in the panel must win over the one chosen in the window.
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, band));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, f->ArtikelNeu));
    EXPECT_EQ(ctl::idAus(f->Combo1->currentText()), g);
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo1, h));
    tippen(f->Text2[0], QStringLiteral("Lampe"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command3));
    const long lampe = zahl(QStringLiteral("SELECT ArtikelID FROM Artikel WHERE Artikel = 'Lampe'"));
    EXPECT_EQ(zahl(QStringLiteral("SELECT ArtikelgruppenID FROM Artikel WHERE ArtikelID = ?"), {Wert(lampe)}), h);
    EXPECT_EQ(ctl::textAus(f->Combo6->currentText()), QStringLiteral("Licht"));
    // "Kabel" would also list a single article, so the count alone proves little; together with
    // the name on the next line it shows that the list was refilled for "Licht".
    EXPECT_EQ(f->Combo7->count(), 1);
    EXPECT_EQ(ctl::textAus(f->Combo7->currentText()), QStringLiteral("Lampe"));
    EXPECT_EQ(f->ArtID->text(), QString::number(lampe));
    EXPECT_EQ(f->Label8[8]->text(), QStringLiteral("Lampe"));
}

TEST_F(Artikelpflege, DieÄnderungBleibtBeimGeöffnetenArtikel)
{
    const long g = gruppe(QStringLiteral("Kabel"));
    const long band = artikel(g, QStringLiteral("Band"));
    const long rolle = artikel(g, QStringLiteral("Rolle"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, band));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, f->ArtikelÄndern));
    ASSERT_TRUE(f->Frame4->isVisible());
    // Rolle chosen under the open panel: the change still goes to Band, whose lock it holds.
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo7, rolle));
    // Makes sure the window really moved to the other article. If the choice had no effect, the
    // checks below would pass without testing anything.
    ASSERT_EQ(f->ArtID->text(), QString::number(rolle));
    tippen(f->Text2[0], QStringLiteral("Band breit"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command3));
    EXPECT_EQ(feld(QStringLiteral("SELECT Artikel FROM Artikel WHERE ArtikelID = ?"), band), QStringLiteral("Band breit"));
    EXPECT_EQ(feld(QStringLiteral("SELECT Artikel FROM Artikel WHERE ArtikelID = ?"), rolle), QStringLiteral("Rolle"));
    // The release must use the id the panel was opened with. Taking the id now displayed would
    // free "Rolle" and leave "Band" locked.
    EXPECT_EQ(gesperrt(QStringLiteral("Artikel"), QStringLiteral("ArtikelID"), band), "0");
    // The changed article is shown.
    EXPECT_EQ(f->ArtID->text(), QString::number(band));
    EXPECT_EQ(f->Label8[8]->text(), QStringLiteral("Band breit"));
}

// What may name a deleted article's id: with any of them the new article
// gets a row of its own.
struct Bezug {
    // Chooses which table gets a row naming the deleted article and also serves as the case name.
    // "nichts" matches none of the branches in the test and so inserts no reference.
    const char* was;
    bool wiederverwendet;
};
void PrintTo(const Bezug& b, std::ostream* os) { *os << b.was; }

class Wiederverwendung : public Artikelpflege, public ::testing::WithParamInterface<Bezug> {};

TEST_P(Wiederverwendung, NurEineZeileDieNiemandMehrNennt)
{
    const QString was = QString::fromUtf8(GetParam().was);
    const long g = gruppe(QStringLiteral("Kabel"));
    // The old row carries a purchase price of 2.5, a selling price of 4 and a shortage of 3. If it
    // is reused, none of these may survive, or the new article would appear with figures of the
    // old one.
    const long alt = artikel(g, QStringLiteral("Alt"), 1,
                             {{QStringLiteral("gelöscht"), -1},
                              {QStringLiteral("letzterEinkauf"), 2.5},
                              {QStringLiteral("VK"), 4},
                              {QStringLiteral("Fehlbestand"), 3}});
    const long l = lieferant(QStringLiteral("Huber"));
    // The offer is itself deleted and still blocks the reuse, because its row goes on naming the
    // article's id.
    if (was == QStringLiteral("Angebot")) angebot(alt, l, 1, 2, {{QStringLiteral("gelöscht"), true}});
    if (was == QStringLiteral("Bestellung"))
        einfügen(QStringLiteral("Bestellungen"), {{QStringLiteral("ArtikelID"), Wert(alt)}, {QStringLiteral("Bestellmenge"), 1}});
    if (was == QStringLiteral("Wareneingang"))
        einfügen(QStringLiteral("Wareneingangskorb"), {{QStringLiteral("ArtikelID"), Wert(alt)}, {QStringLiteral("Anzahl"), 1}});
    if (was == QStringLiteral("Auftrag"))
        einfügen(QStringLiteral("Auftragsdetaills"),
                 {{QStringLiteral("ArtikelID"), Wert(alt)}, {QStringLiteral("HerkunftID"), 22}, {QStringLiteral("Anzahl"), 1}});
    // The link names the article through BezugID together with the HerkunftID 27, the same pair
    // the link editor receives for an article in the link test below. There is no ArtikelID column
    // to search for here.
    if (was == QStringLiteral("Link"))
        einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), QStringLiteral("Blatt")},
                                           {QStringLiteral("HerkunftID"), 27},
                                           {QStringLiteral("BezugID"), Wert(alt)},
                                           {QStringLiteral("gelöscht"), false}});
    if (was == QStringLiteral("Lagerbuch")) buchung(alt, QDate(jahr(), 3, 1), 2);

    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo6, g));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, f->ArtikelNeu));
    tippen(f->Text2[0], QStringLiteral("Neu"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command3));
    EXPECT_FALSE(f->Frame4->isVisible());
    // The name is unique in this test, so the id found tells both outcomes apart: equal to the old
    // id means reused, any other means a new row.
    const long neu = zahl(QStringLiteral("SELECT ArtikelID FROM Artikel WHERE Artikel = 'Neu'"));
    if (GetParam().wiederverwendet) {
        EXPECT_EQ(neu, alt);
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Artikel WHERE ArtikelID = ?"), {Wert(alt)});
        // The prices must be Null again and not 0.
        EXPECT_TRUE(rs.feld(QStringLiteral("letzterEinkauf")).istNull());
        EXPECT_TRUE(rs.feld(QStringLiteral("VK")).istNull());
        // The display of the new article stored its own shortage: 1 minimum, nothing in stock.
        EXPECT_EQ(rs.feld(QStringLiteral("Fehlbestand")).alsDouble(), 1);
    } else {
        EXPECT_NE(neu, alt);
        // The name is still the old one, so the references go on pointing to the article they were
        // made for.
        EXPECT_EQ(feld(QStringLiteral("SELECT Artikel FROM Artikel WHERE ArtikelID = ?"), alt), QStringLiteral("Alt"));
    }
}

// One case without any reference and one for each kind. A further table that can name an article
// needs a branch in the test as well as an entry here; an entry without its branch inserts nothing
// and would behave like "nichts".
INSTANTIATE_TEST_SUITE_P(Bezüge, Wiederverwendung,
                         ::testing::Values(Bezug{"nichts", true}, Bezug{"Angebot", false}, Bezug{"Bestellung", false},
                                           Bezug{"Wareneingang", false}, Bezug{"Auftrag", false},
                                           Bezug{"Link", false}, Bezug{"Lagerbuch", false}),
                         [](const auto& i) { return testumgebung::fallname(i.param.was); });

// Of two deleted articles the lower one is still named by an offer: the new
// article takes the other one with exactly its own values, the named one
// stays as it was.
TEST_F(Artikelpflege, DieErsteFreieArtikelzeileMitGenauDenNeuenWerten)
{
    const long g = gruppe(QStringLiteral("Kabel"));
    // Created first and therefore the lower id, so a search that stops at the first deleted row
    // would meet this one and has to go on to the next.
    const long genannt = artikel(g, QStringLiteral("Genannt"), 1, {{QStringLiteral("gelöscht"), -1}});
    angebot(genannt, lieferant(QStringLiteral("Huber")), 1, 2, {{QStringLiteral("gelöscht"), true}});
    // Every value set here differs from what a new piece article gets: unit 3 instead of 1, length
    // 9 instead of 0, number "F-9" instead of "-", prices instead of Null, and the lock of PLATZ9
    // instead of "0". A column forgotten when the row is taken over shows up at once.
    const long frei = artikel(g, QStringLiteral("Frei"), 3,
                              {{QStringLiteral("gelöscht"), -1}, {QStringLiteral("Länge"), 9}, {QStringLiteral("ArtikelNr"), QStringLiteral("F-9")},
                               {QStringLiteral("letzterEinkauf"), 2.5}, {QStringLiteral("VK"), 4}, {QStringLiteral("gesperrt"), QStringLiteral("PLATZ9")}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo6, g));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, f->ArtikelNeu));
    tippen(f->Text2[0], QStringLiteral("Neu"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command3));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->Frame4->isVisible());
    // Joins nine columns into one text so a single comparison covers the row. In Access SQL the &
    // operator treats Null as empty text, so an unset length leaves two bars side by side; Nz
    // writes "leer" for the prices to make their Null visible.
    const QString felder = QStringLiteral(
        "SELECT Artikel & '|' & MengeneinheitsID & '|' & Länge & '|' & ArtikelgruppenID & '|' & ArtikelNr & '|' & "
        "Nz(letzterEinkauf, 'leer') & '|' & Nz(VK, 'leer') & '|' & gelöscht & '|' & gesperrt FROM Artikel WHERE ArtikelID = ?");
    // A piece article of the group; no article number typed: "-".
    EXPECT_EQ(wert(felder, {Wert(frei)}).alsText(), QStringLiteral("Neu|1|0|%1|-|leer|leer|0|0").arg(g));
    // The row still named keeps its unset length and article number, seen as empty places between
    // the bars, and its deleted flag of -1.
    EXPECT_EQ(wert(felder, {Wert(genannt)}).alsText(), QStringLiteral("Genannt|1||%1||leer|leer|-1|0").arg(g));
    // Still the two rows from the start, so the new article was written into the free one and
    // nothing was added.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Artikel")).alsDouble(), 2);
}

TEST_F(Artikelpflege, ÄndernUnterSperreVerschiebtInEineAndereGruppe)
{
    const long g = gruppe(QStringLiteral("Kabel"));
    const long h = gruppe(QStringLiteral("Licht"));
    const long a = artikel(g, QStringLiteral("Band"), 4,
                           {{QStringLiteral("Länge"), 2.5}, {QStringLiteral("Breite"), 0.5}, {QStringLiteral("ArtikelNr"), QStringLiteral("B-1")}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));

    // Locked before the change is tried, so opening the panel has to fail. The ASSERT inside the
    // lambda leaves just the lambda, not the test.
    zweiter->als([&] { ASSERT_TRUE(core::DatensatzSperren(QStringLiteral("Artikel"), QStringLiteral("ArtikelID"), a)); });
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ2")));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, f->ArtikelÄndern));
    EXPECT_FALSE(f->Frame4->isVisible());
    EXPECT_TRUE(f->Artikel->menuAction()->isEnabled());
    zweiter->als([&] { core::EigeneSperrenFreigeben(QStringLiteral("Artikel")); });

    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, f->ArtikelÄndern));
    ASSERT_TRUE(f->Frame4->isVisible());
    EXPECT_EQ(f->Frame4->title(), QStringLiteral("Ändern eines Artikels"));
    EXPECT_EQ(gesperrt(QStringLiteral("Artikel"), QStringLiteral("ArtikelID"), a), "PLATZ1");
    EXPECT_EQ(f->Text2[0]->text(), QStringLiteral("Band"));
    // The name is selected on opening, so the first key typed replaces it.
    EXPECT_EQ(f->Text2[0]->selectedText(), QStringLiteral("Band"));
    EXPECT_EQ(f->Text2[5]->text(), QStringLiteral("0"));
    EXPECT_EQ(f->Text2[4]->text(), QString());
    EXPECT_EQ(f->Text2[8]->text(), QStringLiteral("B-1"));
    EXPECT_EQ(ctl::textAus(f->Combo3->currentText()), QStringLiteral("m²"));
    // The stored unit 4 has to set up the panel as if it had been chosen by hand: width visible,
    // height hidden.
    EXPECT_TRUE(f->Text2[2]->isVisible());
    EXPECT_FALSE(f->Text2[3]->isVisible());

    // A refused save keeps the lock.
    f->Text2[2]->clear();
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Eingabe der Stückbreite fehlt!"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command3));
    // The panel is still open after the refusal, so the row must still belong to PLATZ1; otherwise
    // another workstation could change it before the corrected save.
    EXPECT_EQ(gesperrt(QStringLiteral("Artikel"), QStringLiteral("ArtikelID"), a), "PLATZ1");

    tippen(f->Text2[2], QStringLiteral("0,75"));
    // The group is changed in the same save as the width, so one write has to carry both.
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo1, h));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command3));
    EXPECT_FALSE(f->Frame4->isVisible());
    EXPECT_EQ(zahl(QStringLiteral("SELECT ArtikelgruppenID FROM Artikel WHERE ArtikelID = ?"), {Wert(a)}), h);
    EXPECT_EQ(wert(QStringLiteral("SELECT Breite FROM Artikel WHERE ArtikelID = ?"), {Wert(a)}).alsDouble(), 0.75);
    EXPECT_EQ(gesperrt(QStringLiteral("Artikel"), QStringLiteral("ArtikelID"), a), "0");
    // Shown in the group it was moved to.
    EXPECT_EQ(ctl::textAus(f->Combo6->currentText()), QStringLiteral("Licht"));
    EXPECT_EQ(ctl::textAus(f->Combo7->currentText()), QStringLiteral("Band"));
    // "Band" is the one article in "Licht", so the list must have been rebuilt after the move.
    EXPECT_EQ(f->Combo7->count(), 1);
    EXPECT_EQ(f->ArtID->text(), QString::number(a));
    EXPECT_EQ(f->Label8[1]->text(), QStringLiteral("0,75"));
}

// The article Band (minimum stock 5, article number B-1) opened with "Artikel › Ändern"; the user
// types the article number B-2 and presses "OK" while another workstation stores the article: its
// minimum stock of 12 stays, an article number stored there refuses the save and is shown, an
// article deleted there is not written.
class ArtikelFelder : public Artikelpflege, public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

TEST_P(ArtikelFelder, NurDasGetippteUndNurÜberDemGelesenen)
{
    const long g = gruppe(QStringLiteral("Kabel"));
    const long band = artikel(g, QStringLiteral("Band"), 1,
                              {{QStringLiteral("Mindestbestand"), 5}, {QStringLiteral("ArtikelNr"), QStringLiteral("B-1")}});
    // The lambdas capture the local variables by reference, which works because the case is used
    // up before this test body ends. Designated initialisers have to follow the order in which the
    // members are declared.
    const testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("Artikel"),
        .zeile = QStringLiteral("ArtikelID = ?"),
        .id = band,
        .öffnen =
            [&] {
                ASSERT_NO_FATAL_FAILURE(öffnen());
                ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, band));
                ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, f->ArtikelÄndern));
                ASSERT_TRUE(f->Frame4->isVisible());
                // The panel must have read the minimum stock of 5 before the other workstation
                // stores its 12. Writing back every field shown would then turn the 12 into 5
                // again, which is the mistake this test catches.
                ASSERT_EQ(f->Text2[5]->text(), QStringLiteral("5"));
            },
        .tippen = [&] { tippen(f->Text2[8], QStringLiteral("B-2")); },
        .speichern = [&] { ASSERT_NO_FATAL_FAILURE(klick(f->Command3)); },
        .gezeigt = [&] { return f->Text2[8]->text(); },
        .getippt = {QStringLiteral("ArtikelNr"), QStringLiteral("B-2")},
        .dortGetippt = {QStringLiteral("ArtikelNr"), QStringLiteral("B-3")},
        .anderesFeld = {QStringLiteral("Mindestbestand"), QStringLiteral("12")},
        .zuvor = QStringLiteral("B-1"),
        .meldungGeändert = QStringLiteral("Der Artikel wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        .meldungFehlt = QStringLiteral("Der Artikel ist nicht mehr vorhanden.\n 3021"),
        .lesen = [&](const QString& spalte) {
            // The column name is set in through arg, in square brackets, because it cannot be
            // bound; the id remains a bound value. Surrounding blanks are trimmed so they do not
            // disturb the comparison.
            return feld(QStringLiteral("SELECT [%1] FROM Artikel WHERE ArtikelID = ?").arg(spalte), band).trimmed();
        }};
    // One run plays one kind of disturbance, given by the parameter. With the article number the
    // sequence is: "B-1" was read, "B-2" is typed, and "B-3" stored by PLATZ2 in between must not
    // be overwritten.
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, *zweiter);
}

INSTANTIATE_TEST_SUITE_P(Spielverderber, ArtikelFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

TEST_F(Artikelpflege, LöschenMitSeinenAngebotenInEinemSchritt)
{
    const long g = gruppe(QStringLiteral("Kabel"));
    const long a = artikel(g, QStringLiteral("Band"));
    const long b = artikel(g, QStringLiteral("Rolle"));
    const long l = lieferant(QStringLiteral("Huber"));
    const long o1 = angebot(a, l, 1, 2);
    // This offer is deleted from the start. It must neither be revived nor upset the deletion of
    // the other one.
    const long o2 = angebot(a, l, 10, 1.5, {{QStringLiteral("gelöscht"), true}});
    const long fremd = angebot(b, l, 1, 3);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    const QString frage = QStringLiteral("Zu diesem Artikel existieren Preisangebote von Lieferanten!\n"
                                         "Wenn Sie fortfahren werden diese Informationen gelöscht!\n"
                                         "Wollen Sie den Artikel wirklich löschen?");
    // Answered with no first: the article must still be live afterwards, before the same question
    // is answered with yes.
    dialoge->meldungBeantworten(Knopf::nein, frage);
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, f->Artikellöschen));
    EXPECT_EQ(zahl(QStringLiteral("SELECT gelöscht FROM Artikel WHERE ArtikelID = ?"), {Wert(a)}), 0);
    dialoge->meldungBeantworten(Knopf::ja, frage);
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, f->Artikellöschen));
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::frage);
    EXPECT_EQ(zahl(QStringLiteral("SELECT gelöscht FROM Artikel WHERE ArtikelID = ?"), {Wert(a)}), -1);
    // Two is the live offer just deleted plus the one that was deleted before.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM AngeboteEinkauf WHERE gelöscht = True AND AngebotID In (?, ?)"),
                   {Wert(o1), Wert(o2)}),
              2);
    // The offer of the other article comes from the same supplier, so a deletion that went by
    // supplier instead of article would hit it too.
    EXPECT_EQ(zahl(QStringLiteral("SELECT gelöscht FROM AngeboteEinkauf WHERE AngebotID = ?"), {Wert(fremd)}), 0);
    EXPECT_EQ(f->Combo7->count(), 1);

    // Without offers the short question; PLATZ2's lock refuses before it.
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo7, b));
    // The offers are really removed here, not flagged, so no offer is left and the window has to
    // ask its short question.
    db().ausführen(QStringLiteral("DELETE FROM AngeboteEinkauf WHERE ArtikelID = ?"), {Wert(b)});
    zweiter->als([&] { ASSERT_TRUE(core::DatensatzSperren(QStringLiteral("Artikel"), QStringLiteral("ArtikelID"), b)); });
    // One answer is set up for this attempt, the lock message. The question must not appear at
    // all, as asking about a row that cannot be deleted would be pointless.
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ2")));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, f->Artikellöschen));
    zweiter->als([&] { core::EigeneSperrenFreigeben(QStringLiteral("Artikel")); });
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Artikel wirklich löschen?"));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, f->Artikellöschen));
    EXPECT_EQ(zahl(QStringLiteral("SELECT gelöscht FROM Artikel WHERE ArtikelID = ?"), {Wert(b)}), -1);
}

// "Artikel › Löschen" while another workstation, between the question and the write, deletes the
// article shown, gives its row to a new article, or takes its lock: the row stays as that workstation
// left it, the window says so and shows the group anew.
struct Löschstörung {
    const char* name;
    // neuVergeben covers the deletion as well: the row is deleted first and then given to another
    // article under the same id.
    enum { gelöscht, neuVergeben, gesperrt } was;
    const char* zeile;   // Artikel|gelöscht afterwards
    // Chooses the expected message: true for the lock text naming PLATZ2, false for the one saying
    // that the article no longer exists.
    bool gesperrtMeldung;
};
void PrintTo(const Löschstörung& s, std::ostream* os) { *os << s.name; }

// The second case is the tricky one. The row has its old id and is live again, "Gaffa|0", so
// looking at the id and the deleted flag would not reveal the change; the deletion must also
// notice that it is a different article.
const Löschstörung kLöschstörungen[] = {
    {"Gelöscht", Löschstörung::gelöscht, "Band|-1", false},
    {"GelöschtUndNeuVergeben", Löschstörung::neuVergeben, "Gaffa|0", false},
    {"Gesperrt", Löschstörung::gesperrt, "Band|0", true},
};

class Artikellöschung : public Artikelpflege, public ::testing::WithParamInterface<Löschstörung> {};

TEST_P(Artikellöschung, LöschtNurDenGezeigtenArtikel)
{
    const Löschstörung& s = GetParam();
    const long g = gruppe(QStringLiteral("Kabel"));
    const long a = artikel(g, QStringLiteral("Band"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    // Set up after the article is on display, so the window has already read "Band" when the
    // disturbance strikes, and kept alive until the end of the test.
    testumgebung::Dazwischen dazwischen(*zweiter, [&] {
        if (s.was == Löschstörung::gesperrt) {
            ASSERT_TRUE(core::DatensatzSperren(QStringLiteral("Artikel"), QStringLiteral("ArtikelID"), a));
            // The row itself is left alone in this case, so afterwards it has to read "Band|0".
            return;
        }
        db().ausführen(QStringLiteral("UPDATE Artikel SET gelöscht = True WHERE ArtikelID = ?"), {Wert(a)});
        if (s.was == Löschstörung::neuVergeben) {
            db().ausführen(QStringLiteral("UPDATE Artikel SET Artikel = 'Gaffa', gelöscht = False WHERE ArtikelID = ?"), {Wert(a)});
            // The new article gets an offer of its own. Deleting by the old id would take this
            // offer along, which the count of deleted offers below would show.
            angebot(a, lieferant(QStringLiteral("Huber")), 1, 2);
        }
    });
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Artikel wirklich löschen?"));
    // Two messages follow each other: the question, answered with yes, and then the refusal. The
    // answers are given in that order.
    dialoge->meldungBeantworten(Knopf::ok, s.gesperrtMeldung ? sperrtext(QStringLiteral("PLATZ2"))
                                                             : QStringLiteral("Der Artikel ist nicht mehr vorhanden."));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, f->Artikellöschen));
    // Guards against an empty success: if the disturbance never ran, the checks would say nothing
    // about the moment between question and write.
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QStringLiteral("SELECT Artikel & '|' & gelöscht FROM Artikel WHERE ArtikelID = ?"), {Wert(a)}).alsText(),
              QString::fromUtf8(s.zeile));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM AngeboteEinkauf WHERE gelöscht = True")), 0);
    // The group shown anew: the live article in it, if any.
    EXPECT_EQ(f->Combo7->count(), s.was == Löschstörung::gelöscht ? 0 : 1);
    // Gives back the lock of PLATZ2 from the third case; in the other two it took none.
    zweiter->als([&] { core::EigeneSperrenFreigeben(QStringLiteral("Artikel")); });
}

INSTANTIATE_TEST_SUITE_P(Fälle, Artikellöschung, ::testing::ValuesIn(kLöschstörungen), testumgebung::NachName{});

TEST_F(Artikelpflege, OhneSchreibrechtÄndertSichNichts)
{
    const long g = gruppe(QStringLiteral("Kabel"));
    const long a = artikel(g, QStringLiteral("Band"));
    // The rights are set before the window opens, so they apply to everything it does from the
    // start.
    rechte(1);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    const QString text = QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang");
    // The entries are actually chosen and each one must answer with the message. One answer is set
    // up per choice, so an entry that acted silently would leave its answer unused.
    for (QAction* eintrag : {f->ArtikelgruppeNeu, f->ArtikelgruppeUmbenennen, f->ArtikelgruppeLöschen}) {
        dialoge->meldungBeantworten(Knopf::ok, text);
        ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikelgruppe}, eintrag));
    }
    for (QAction* eintrag : {f->ArtikelNeu, f->ArtikelÄndern, f->Artikellöschen}) {
        dialoge->meldungBeantworten(Knopf::ok, text);
        ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, eintrag));
    }
    dialoge->meldungBeantworten(Knopf::ok, text);
    ASSERT_NO_FATAL_FAILURE(klick(f->Command38));
    EXPECT_FALSE(f->Frame3->isVisible());
    EXPECT_FALSE(f->Frame4->isVisible());
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("LinksErstellen")));
    // A refused change must not leave a lock behind, so the right has to be checked before the
    // lock is taken, or the lock released again.
    EXPECT_EQ(gesperrt(QStringLiteral("Artikel"), QStringLiteral("ArtikelID"), a), "0");
    EXPECT_EQ(zahl(QStringLiteral("SELECT gelöscht FROM Artikel WHERE ArtikelID = ?"), {Wert(a)}), 0);
    EXPECT_TRUE(f->Artikel->menuAction()->isEnabled());
}

// --- the article panel by control names ---------------------------------------------------

TEST_F(Artikelpflege, AnderesFensterÖffnetDasPanelNeuUndOkSpeichert)
{
    const long g = gruppe(QStringLiteral("Kabel"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ctl::Fenster* w = ctl::fenster(QStringLiteral("Materialdaten"));
    // What the goods receipt does, by names only.
    w->setProperty("Editiermodus", true);
    // Set through the property system and read back from the window's own member below, which
    // shows that a caller who knows nothing but the name reaches the real state.
    w->setProperty("Editiermodus", false);
    EXPECT_FALSE(f->Editiermodus);
    auto* rahmen = w->findChild<QGroupBox*>(QStringLiteral("Frame4"));
    ASSERT_NE(rahmen, nullptr);
    rahmen->setTitle(QStringLiteral("Neuer Artikel"));
    // findChild returns null for an unknown name, so each of the nine fields is checked before
    // use. Renaming one of them would break the callers that look them up by name.
    for (int i = 0; i <= 8; ++i) {
        auto* t = w->findChild<QLineEdit*>(QStringLiteral("Text2_%1").arg(i));
        ASSERT_NE(t, nullptr) << i;
        t->clear();
    }
    auto* einheiten = w->findChild<QComboBox*>(QStringLiteral("Combo3"));
    auto* gruppen = w->findChild<QComboBox*>(QStringLiteral("Combo1"));
    ASSERT_TRUE(einheiten && gruppen);
    einheiten->clear();
    // The entries are built with ctl::eintrag so that they carry their id; the save depends on it,
    // as the stored unit 3 and the group's id below show.
    einheiten->addItem(ctl::eintrag(QStringLiteral("m"), 3));
    einheiten->addItem(ctl::eintrag(QStringLiteral("Stck."), 1));
    einheiten->setCurrentIndex(0);
    // isVisibleTo ignores that the frame itself may not be shown yet; isVisible would be false as
    // long as any parent is hidden.
    EXPECT_TRUE(f->Text2[1]->isVisibleTo(rahmen));  // the unit rule ran
    gruppen->addItem(ctl::eintrag(QStringLiteral("Kabel"), g));
    gruppen->setCurrentIndex(0);
    // The loop above cleared all fields, defaults included, so the caller has to fill in this
    // value again itself.
    w->findChild<QLineEdit*>(QStringLiteral("Text2_5"))->setText(QStringLiteral("1"));
    w->findChild<QLineEdit*>(QStringLiteral("Text2_0"))->setText(QStringLiteral("Band"));
    w->findChild<QLineEdit*>(QStringLiteral("Text2_1"))->setText(QStringLiteral("2"));
    rahmen->show();
    ASSERT_NO_FATAL_FAILURE(klick(w->findChild<QPushButton*>(QStringLiteral("Command3"))));
    EXPECT_FALSE(rahmen->isVisible());
    // No menu entry was used to start a new article, so the save has to work from the controls
    // alone: unit and group from the ids in the choices, name and length from the text fields.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Artikel WHERE Artikel = 'Band' AND MengeneinheitsID = 3 "
                                  "AND Länge = 2 AND ArtikelgruppenID = ?"),
                   {Wert(g)}),
              1);
}

// --- links ---------------------------------------------------------------------------------

TEST_F(Artikelpflege, LinkNeuÄndernLöschen)
{
    const long g = gruppe(QStringLiteral("Kabel"));
    const long a = artikel(g, QStringLiteral("Band"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    EXPECT_FALSE(f->Command39->isEnabled());

    // The mode is shared between windows. Creating a link has to reset it itself, which is checked
    // as soon as the editor is open.
    core::zustand().Änderungsmodus = true;  // left over from another window
    ASSERT_NO_FATAL_FAILURE(klick(f->Command38));
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("LinksErstellen")));
    ctl::Fenster* editor = ctl::fenster(QStringLiteral("LinksErstellen"));
    EXPECT_FALSE(core::zustand().Änderungsmodus);
    // The editor learns from these two labels what the link belongs to. The same 27 and the
    // article's id are then used to find the stored row.
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("Herkunft"))->text(), QStringLiteral("27"));
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("Bezug"))->text(), QString::number(a));
    editor->findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("Datenblatt"));
    editor->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(pfad(QStringLiteral("blatt.pdf")));
    ASSERT_NO_FATAL_FAILURE(klick(editor->findChild<QPushButton*>(QStringLiteral("Command2"))));
    const long link = zahl(QStringLiteral("SELECT LinkID FROM Links WHERE HerkunftID = 27 AND BezugID = ?"), {Wert(a)});
    ASSERT_GT(link, 0);

    // Shown with the next display of the article.
    f->Label26->setText(QString::number(a));
    // Writing the id into the label is enough to make the window fill its lists again, so the new
    // link appears without the article being chosen anew.
    EXPECT_EQ(texte(f->List6_1), QStringList{QStringLiteral("Datenblatt")});
    const QRect ort = f->List6_1->visualItemRect(f->List6_1->item(0));
    // A list widget receives mouse events on its viewport, and visualItemRect gives coordinates of
    // that viewport, so the click has to go there. It is a real click because choosing the link is
    // what enables the change button.
    QTest::mouseClick(f->List6_1->viewport(), Qt::LeftButton, Qt::NoModifier, ort.center());
    warten();
    EXPECT_TRUE(f->Command39->isEnabled());

    ASSERT_NO_FATAL_FAILURE(klick(f->Command39));
    // The pointer is fetched again instead of reusing the one from the first opening, which may no
    // longer point to the current editor window.
    editor = ctl::fenster(QStringLiteral("LinksErstellen"));
    EXPECT_TRUE(core::zustand().Änderungsmodus);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Ändern eines Links"));
    EXPECT_EQ(editor->findChild<QLineEdit*>(QStringLiteral("Text3"))->text(), QStringLiteral("Datenblatt"));
    // The link's own id is handed over this way, so that saving changes this row. The count of 1
    // below confirms that no second link was added.
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("Label4"))->text(), QString::number(link));
    editor->findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("Blatt neu"));
    ASSERT_NO_FATAL_FAILURE(klick(editor->findChild<QPushButton*>(QStringLiteral("Command2"))));
    EXPECT_EQ(feld(QStringLiteral("SELECT Name FROM Links WHERE LinkID = ?"), link), QStringLiteral("Blatt neu"));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Links")), 1);

    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Link wirklich löschen?"));
    // The second question concerns the file and is answered with no; the link has to be deleted
    // regardless of that answer.
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Soll die verknüpfte Datei:\n\"") + pfad(QStringLiteral("blatt.pdf")) +
                                                 QStringLiteral("\"\nebenfalls gelöscht werden ?"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command37));
    // The link is flagged, not removed: its row can still be read by its id.
    EXPECT_EQ(zahl(QStringLiteral("SELECT gelöscht FROM Links WHERE LinkID = ?"), {Wert(link)}), -1);
}

} // namespace einkauftest

namespace einkauftest {

TEST_F(Artikelpflege, EineZeileDieDerZweiteArbeitsplatzInzwischenNahmBleibtSeine)
{
    const long g = gruppe(QStringLiteral("Kabel"));
    // The one free row. Nothing names it, so the new article would normally take it over.
    const long frei = artikel(g, QStringLiteral("Alt"), 1, {{QStringLiteral("gelöscht"), -1}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo6, g));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, f->ArtikelNeu));
    tippen(f->Text2[0], QStringLiteral("Band"));
    // PLATZ2 stores its new article in the free row while the panel is open.
    zweiter->als([&] {
        // The condition on the deleted flag makes the takeover conditional: the row is taken only
        // if it is still free at the moment of writing. Once this update has run, the same
        // condition no longer holds for anyone else.
        core::zustand().Datenbank.ausführen(
            QStringLiteral("UPDATE Artikel SET Artikel = 'Rolle', gelöscht = 0 WHERE ArtikelID = ? AND gelöscht = True"),
            {Wert(frei)});
    });
    ASSERT_NO_FATAL_FAILURE(klick(f->Command3));
    EXPECT_EQ(feld(QStringLiteral("SELECT Artikel FROM Artikel WHERE ArtikelID = ?"), frei), QStringLiteral("Rolle"));
    // The article must not be lost either. Since the free row has been taken, it has to be stored
    // under another id, and exactly once.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Artikel WHERE Artikel = 'Band' AND ArtikelID <> ?"), {Wert(frei)}), 1);
}

} // namespace einkauftest
