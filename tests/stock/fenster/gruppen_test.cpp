// Article groups: new, duplicate, reuse of a deleted row, rename under the
// group's lock between two workstations, deletion, and the stations window.
#include "umgebung.h"

#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "stock/materialfluss/stationen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace bestandtest {

namespace ctl = platform::controls;

// The SQL helpers read the stored rows straight from the database, while stationsliste() reads
// what the window shows. Tests compare the two, so that a correct display cannot hide a wrong row,
// or the reverse.
class Artikelgruppen : public MitBestandsfenster {
protected:
    QString gruppenname(long id)
    {
        return wert(QStringLiteral("SELECT Artikelgruppe FROM Artikelgruppen WHERE ArtikelgruppenID = ?"), {id}).alsText();
    }
    QString gesperrt(long id)
    {
        // The lock column holds a text: "0" when the group is free, otherwise the name of the
        // workstation holding it, such as "PLATZ1".
        return wert(QStringLiteral("SELECT gesperrt FROM Artikelgruppen WHERE ArtikelgruppenID = ?"), {id}).alsText();
    }
    // The cast is unchecked, so the window under this name has to be a stock::Stationen. A null
    // pointer would stay null, which is why some tests assert on the result before using it.
    stock::Stationen* stationen() { return static_cast<stock::Stationen*>(ctl::fenster(QStringLiteral("Stationen"))); }
    // The stations grid as "name=Ja" per row.
    QStringList stationsliste()
    {
        QStringList z;
        auto* g = stationen()->Grid1;
        // Station rows start at index 2, so a window with three stations yields three entries from
        // a grid of five rows. Column 1 is the station's name, column 2 its state "Ja" or "Nein".
        for (int i = 2; i < g->zeilen(); ++i) z << g->text(i, 1) + QLatin1Char('=') + g->text(i, 2);
        return z;
    }
};

TEST_F(Artikelgruppen, NeueGruppeMitIhrenStationen)
{
    // A group that exists beforehand makes the later counts meaningful: the list must grow to two
    // entries, and this group must not receive any station links.
    gruppe(QStringLiteral("Licht"));
    öffnen();
    ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeNeu));
    EXPECT_EQ(f->Frame1->title(), QStringLiteral("Namen eingeben!"));
    // The article menu is disabled for as long as the name is being entered and has to come back
    // once the entry is saved.
    EXPECT_FALSE(f->Artikel->menuAction()->isEnabled());
    // Compared trimmed, stored as typed.
    tippen(f->Text1, QStringLiteral(" Ton "));
    eingabe(f->Text1);
    EXPECT_FALSE(f->Frame1->isVisible());
    EXPECT_TRUE(f->Artikel->menuAction()->isEnabled());
    const long neu = f->gruppenID();
    EXPECT_EQ(gruppenname(neu), QStringLiteral(" Ton "));
    EXPECT_EQ(f->Combo1->count(), 2);
    EXPECT_EQ(f->Combo14->currentIndex(), -1);
    // One row per live station, for this workstation's branch only.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen WHERE ArtikelgruppenID = ? "
                                    "AND AdressenID = 2 AND gelöscht = False"),
                     {neu}),
              3);
    // The same count without any condition is still 3, so neither another branch nor the existing
    // group "Licht" was given a link.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen")), 3);
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Stationen")));
    EXPECT_TRUE(stationen()->isVisible());
    // The label shows the trimmed name although the row holds " Ton " with its spaces.
    EXPECT_EQ(stationen()->Label3->text(), QStringLiteral("Ton"));
    // The order is not that of the station ids: Vorbereitung is station 3, Materialausgabe 1 and
    // Materialeingang 2. Every link of a new group starts as "Ja".
    EXPECT_EQ(stationsliste(), (QStringList{QStringLiteral("Vorbereitung=Ja"), QStringLiteral("Materialausgabe=Ja"),
                                            QStringLiteral("Materialeingang=Ja")}));
    EXPECT_FALSE(f->Bearbeitungsmodus);
}

TEST_F(Artikelgruppen, LeerUndDoppeltWerdenAbgelehnt)
{
    gruppe(QStringLiteral("Licht"));
    öffnen();
    ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeNeu));
    // The expected message and its answer are registered before the click, because the dialog
    // comes up while the click is still being handled.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Keine Eingabe!"));
    klick(f->Command1);
    EXPECT_TRUE(f->Frame1->isVisible());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Artikelgruppe doppelt!"));
    // This differs from the stored "Licht" in case and by a trailing space, and must still count
    // as the same name.
    tippen(f->Text1, QStringLiteral("LICHT "));
    klick(f->Command1);
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Vorbix"));
    EXPECT_TRUE(f->Frame1->isVisible());
    // The refused text stays in the open frame, so the user can correct it instead of typing it
    // again. The two counts that follow show that neither a group nor a station link was written.
    EXPECT_EQ(f->Text1->text(), QStringLiteral("LICHT "));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Artikelgruppen")), 1);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen")), 0);
}

TEST_F(Artikelgruppen, NeueGruppeÜbernimmtDieErsteGelöschte)
{
    // "Zett" is inserted before "Alpha", yet the test expects the row of "Alpha" to be taken. The
    // reused row is therefore the first by name and not the first inserted.
    const long b = gruppe(QStringLiteral("Zett"));
    const long a = gruppe(QStringLiteral("Alpha"));
    db().ausführen(QStringLiteral("UPDATE Artikelgruppen SET gelöscht = -1"));
    öffnen();
    ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeNeu));
    tippen(f->Text1, QStringLiteral("Zett"));  // a deleted name may be used again
    eingabe(f->Text1);
    // Reuse keeps the id of the old row: the new group "Zett" lives on under the id that belonged
    // to "Alpha". The row that used to be called "Zett" stays deleted.
    EXPECT_EQ(f->gruppenID(), a);
    EXPECT_EQ(gruppenname(a), QStringLiteral("Zett"));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT gelöscht FROM Artikelgruppen WHERE ArtikelgruppenID = ?"), {b}), -1);
}

TEST_F(Artikelgruppen, UmbenennenUnterDerSperreZwischenZweiArbeitsplätzen)
{
    const long g = gruppe(QStringLiteral("Licht"));
    gruppe(QStringLiteral("Ton"));
    const long a = artikel(g, QStringLiteral("Spot"));
    öffnen();
    ASSERT_TRUE(wählen(f->Combo1, g));

    // Held by the other workstation: refused with its name.
    ASSERT_TRUE(alsZweiter([&] { return core::DatensatzSperren(QStringLiteral("Artikelgruppen"), QStringLiteral("ArtikelgruppenID"), g); }));
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ2")));
    ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeUmbenennen));
    EXPECT_FALSE(f->Frame1->isVisible());
    // The refused attempt must leave the holder's lock alone; overwriting it with "PLATZ1" or "0"
    // would let two workstations edit the same group.
    EXPECT_EQ(gesperrt(g), QStringLiteral("PLATZ2"));
    // The lock is given back by the workstation that took it. Only then can the same menu entry
    // succeed below.
    alsZweiter([&] { core::DatensatzFreigeben(QStringLiteral("Artikelgruppen"), QStringLiteral("ArtikelgruppenID"), g); });

    ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeUmbenennen));
    EXPECT_EQ(f->Frame1->title(), QStringLiteral("Umbenennen einer Artikelgruppe"));
    EXPECT_EQ(f->Text1->text(), QStringLiteral("Licht"));
    // The lock is taken when the frame opens, not when the name is saved, so it covers the whole
    // time the user spends typing.
    EXPECT_EQ(gesperrt(g), QStringLiteral("PLATZ1"));
    // Now the other workstation is refused.
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ1")));
    EXPECT_EQ(alsZweiter([&] {
                  return core::GetSperrinhaber(QStringLiteral("Artikelgruppen"), QStringLiteral("ArtikelgruppenID"), g);
              }),
              QStringLiteral("PLATZ1"));

    // The whole name is selected: typing replaces it; a name of another group is accepted.
    QTest::keyClicks(f->Text1, QStringLiteral("Ton"));
    eingabe(f->Text1);
    EXPECT_FALSE(f->Frame1->isVisible());
    // Two live groups are now called "Ton", and only their ids tell them apart. The check that
    // refuses a duplicate for a new group does not apply to a rename.
    EXPECT_EQ(gruppenname(g), QStringLiteral("Ton"));
    // Saving also releases the lock, otherwise the group would remain closed to the other
    // workstation.
    EXPECT_EQ(gesperrt(g), QStringLiteral("0"));
    EXPECT_EQ(f->gruppenID(), g);
    // Only creating a group brings up the stations window; a rename leaves it unloaded.
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Stationen")));
    // The rename is over: choosing a group lists its articles again.
    EXPECT_FALSE(f->Bearbeitungsmodus);
    ASSERT_TRUE(wählen(f->Combo1, g));
    EXPECT_EQ(f->Combo2->count(), 1);
    // The list entry's text carries the article's id, which idAus() extracts, so the check does
    // not depend on how the name is displayed.
    EXPECT_EQ(ctl::idAus(f->Combo2->itemText(0)), a);
}

// A name longer than the list's short form is renamed from the whole name:
// the end typed goes after it, nothing of it is cut.
TEST_F(Artikelgruppen, EinLangerNameWirdGanzUmbenannt)
{
    const QString lang = QStringLiteral("Scheinwerfer LED Zoom 575 W mit Kabel und Case");
    const long g = gruppe(lang);
    öffnen();
    ASSERT_TRUE(wählen(f->Combo1, g));
    ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeUmbenennen));
    EXPECT_EQ(f->Text1->text(), lang);
    // The End key drops the selection first. Without it the typed " 2" would replace the whole
    // preselected name instead of being added to it.
    QTest::keyClick(f->Text1, Qt::Key_End);
    QTest::keyClicks(f->Text1, QStringLiteral(" 2"));
    eingabe(f->Text1);
    EXPECT_FALSE(f->Frame1->isVisible());
    EXPECT_EQ(gruppenname(g), lang + QStringLiteral(" 2"));
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(Artikelgruppen, AbbruchDesUmbenennensGibtFreiUndBeendetDenÄnderungsmodus)
{
    const long g = gruppe(QStringLiteral("Licht"));
    const long h = gruppe(QStringLiteral("Ton"));
    // The article belongs to the second group, so that choosing this group after the cancel has
    // something to list.
    artikel(h, QStringLiteral("Mikro"));
    öffnen();
    ASSERT_TRUE(wählen(f->Combo1, g));
    ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeUmbenennen));
    EXPECT_TRUE(f->Bearbeitungsmodus);
    klick(f->Command2);
    EXPECT_FALSE(f->Frame1->isVisible());
    // Cancelling has to undo exactly what opening the frame did: the lock goes back to "0" and the
    // edit mode ends, while the name stays untouched.
    EXPECT_EQ(gesperrt(g), QStringLiteral("0"));
    EXPECT_EQ(gruppenname(g), QStringLiteral("Licht"));
    EXPECT_FALSE(f->Bearbeitungsmodus);
    ASSERT_TRUE(wählen(f->Combo1, h));
    // This proves the end of the edit mode by its effect: choosing a group fills the article list
    // again, here with the single entry "Mikro".
    EXPECT_EQ(f->Combo2->count(), 1);
}

TEST_F(Artikelgruppen, LöschenNurOhneArtikelUndKombinationsartikel)
{
    const long g = gruppe(QStringLiteral("Licht"));
    const long k = gruppe(QStringLiteral("Truss"));
    const long leer = gruppe(QStringLiteral("Leer"));
    artikel(g, QStringLiteral("Spot"));
    // "Truss" has no ordinary article, only this combination article. It shows that the second
    // kind of use blocks the deletion on its own.
    einfügen(QStringLiteral("KombiArtikel"), {{QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("Traverse")},
                                               {QStringLiteral("ArtikelgruppenID"), k},
                                               {QStringLiteral("gelöscht"), false}});
    // The two spaces before "zugeordnet" belong to the expected text and have to match the
    // window's message.
    const QString nicht = QStringLiteral("Löschen ist nicht möglich!\nDieser Artikelgruppe sind Artikel  zugeordnet!");
    const QString frage = QStringLiteral("Artikelgruppe wirklich löschen ?");
    öffnen();
    for (long gruppe : {g, k}) {
        ASSERT_TRUE(wählen(f->Combo1, gruppe));
        dialoge->meldungBeantworten(Knopf::ok, nicht);
        ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeLöschen));
        EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Achtung"));
        // No lock may be left behind after a refusal, or the group could not be edited from
        // elsewhere.
        EXPECT_EQ(gesperrt(gruppe), QStringLiteral("0"));
    }
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Artikelgruppen WHERE gelöscht = 0")), 3);

    // This link belongs to branch 7, while the workstation's own branch is 2. Deleting the group
    // has to remove the links of every branch, not just its own.
    db().ausführen(QStringLiteral("INSERT INTO ArtikelgruppenStationen (ArtikelgruppenID, AdressenID, StationID, "
                                  "gelöscht, gesperrt) VALUES (?, 7, 1, False, '0')"),
                   {leer});
    ASSERT_TRUE(wählen(f->Combo1, leer));
    dialoge->meldungBeantworten(Knopf::nein, frage);
    ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeLöschen));
    // Answering no leaves the group live, so the same menu entry can be used again right away with
    // the answer yes.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT gelöscht FROM Artikelgruppen WHERE ArtikelgruppenID = ?"), {leer}), 0);
    dialoge->meldungBeantworten(Knopf::ja, frage);
    ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeLöschen));
    // The group itself is only marked with -1, which keeps its row available for a later new
    // group. Its station links are removed for good, as the count below has no condition on
    // gelöscht.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT gelöscht FROM Artikelgruppen WHERE ArtikelgruppenID = ?"), {leer}), -1);
    EXPECT_EQ(gesperrt(leer), QStringLiteral("0"));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen WHERE ArtikelgruppenID = ?"), {leer}),
              0);
    EXPECT_EQ(f->Combo1->count(), 2);
    // After the deletion two groups remain in the list and none is selected, so no later action
    // can refer to the deleted one.
    EXPECT_EQ(f->Combo1->currentIndex(), -1);
}

TEST_F(Artikelgruppen, LöschenEinerGruppeDieDerAndereUmbenennt)
{
    const long g = gruppe(QStringLiteral("Leer"));
    öffnen();
    ASSERT_TRUE(wählen(f->Combo1, g));
    ASSERT_TRUE(alsZweiter([&] { return core::DatensatzSperren(QStringLiteral("Artikelgruppen"), QStringLiteral("ArtikelgruppenID"), g); }));
    // Only the lock message is registered here, not the question whether to delete: the foreign
    // lock is expected to stop the deletion before the user is asked.
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ2")));
    ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeLöschen));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT gelöscht FROM Artikelgruppen WHERE ArtikelgruppenID = ?"), {g}), 0);
    EXPECT_EQ(gesperrt(g), QStringLiteral("PLATZ2"));
}

// While this workstation renames "Licht", the other one deletes it right
// before the save and gives its row to its new group "Bühne": the rename
// leaves the new group as it is, says so and ends.
TEST_F(Artikelgruppen, UmbenennenEinerInzwischenGelöschtenGruppe)
{
    const long g = gruppe(QStringLiteral("Licht"));
    öffnen();
    ASSERT_TRUE(wählen(f->Combo1, g));
    ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeUmbenennen));
    QTest::keyClicks(f->Text1, QStringLiteral("Ton"));
    // The second workstation works on the same database file under its own name, so its changes
    // are real writes to the rows this window is about to save.
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        // A single UPDATE produces the end state of delete and reuse: the same id, another name
        // and no lock. The save can therefore not rely on the id alone to recognise its group.
        core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Artikelgruppen SET Artikelgruppe = 'Bühne', "
                                                           "gesperrt = '0' WHERE ArtikelgruppenID = ?"),
                                            {g});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Artikelgruppe ist nicht mehr vorhanden."));
    eingabe(f->Text1);
    // Without this check the test could pass although the interference never ran and no conflict
    // took place.
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(gruppenname(g), QStringLiteral("Bühne"));
    EXPECT_EQ(gesperrt(g), QStringLiteral("0"));
    EXPECT_FALSE(f->Frame1->isVisible());
    EXPECT_FALSE(f->Bearbeitungsmodus);
}

TEST_F(Artikelgruppen, OhneSchreibrechtKeineNeueGruppe)
{
    rechte(1);
    öffnen();
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang"));
    ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeNeu));
    EXPECT_FALSE(f->Frame1->isVisible());
    // The refusal comes before any entry starts, so the menus must not be left disabled as they
    // would be during an entry.
    EXPECT_TRUE(f->Datei->menuAction()->isEnabled());
}

TEST_F(Artikelgruppen, StationenSchaltenUndBehaltenIhreGruppe)
{
    const long andere = gruppe(QStringLiteral("Licht"));
    öffnen();
    ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeNeu));
    tippen(f->Text1, QStringLiteral("Ton"));
    eingabe(f->Text1);
    const long neu = f->gruppenID();
    // A row of another branch switches with the own one.
    db().ausführen(QStringLiteral("INSERT INTO ArtikelgruppenStationen (ArtikelgruppenID, AdressenID, StationID, "
                                  "gelöscht, gesperrt) VALUES (?, 7, 3, False, '0')"),
                   {neu});
    db().ausführen(QStringLiteral("INSERT INTO ArtikelgruppenStationen (ArtikelgruppenID, AdressenID, StationID, "
                                  "gelöscht, gesperrt) VALUES (?, 2, 3, False, '0')"),
                   {andere});
    stock::Stationen* s = stationen();
    // The two rows above were written past the window, so the grid has to be loaded again before
    // it can show them.
    s->Grid1Aktuell();
    // Six rows are the two before the stations, the three links of the own branch and the one
    // added for branch 7. The link of the group "Licht" is not among them.
    ASSERT_EQ(s->Grid1->zeilen(), 6);
    // Another group chosen in the stock window changes nothing here.
    ASSERT_TRUE(wählen(f->Combo1, andere));
    // The click goes to the centre of the state cell in column 2. visualRect() gives viewport
    // coordinates, hence the event is sent to the viewport and not to the grid itself.
    auto klickZeile = [&](int zeile) {
        const QRect r = s->Grid1->visualRect(s->Grid1->model()->index(zeile, 2));
        QTest::mouseClick(s->Grid1->viewport(), Qt::LeftButton, {}, r.center());
        warten();
    };
    ASSERT_EQ(s->Grid1->text(2, 1), QStringLiteral("Vorbereitung"));
    klickZeile(2);
    EXPECT_EQ(s->Grid1->text(2, 2), QStringLiteral("Nein"));
    // Vorbereitung (station 3) is off for the new group in both branches, not for the other group.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen WHERE ArtikelgruppenID = ? "
                                    "AND StationID = 3 AND gelöscht = True"),
                     {neu}),
              2);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen WHERE ArtikelgruppenID = ? "
                                    "AND gelöscht = True"),
                     {andere}),
              0);
    // The row is looked up again instead of being assumed, since the first click may have changed
    // the order of the list.
    const int zeile = s->Grid1->text(2, 1) == QStringLiteral("Vorbereitung") ? 2 : 3;
    klickZeile(zeile);
    // The second click switches both branches back, so no link in the whole table is left on
    // "Nein", whichever group it belongs to.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen WHERE gelöscht = True")), 0);
    klick(s->Command30);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Stationen")));
}

// The new group "Tn" corrected in the stock window while its stations stay
// open: renamed to "Ton", or deleted and "Ton" created anew, which takes its
// row. The window holds "Ton" (the same id), and a click switches its
// station without a word.
struct Korrektur {
    const char* name;
    bool löschenUndNeu;  // false: renamed
};

// Deriving from both bases gives the parameterised test the helpers of the group fixture as well
// as GetParam().
class StationenNachKorrektur : public Artikelgruppen, public ::testing::WithParamInterface<Korrektur> {};

TEST_P(StationenNachKorrektur, SchaltenDieKorrigierteGruppe)
{
    öffnen();
    ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeNeu));
    tippen(f->Text1, QStringLiteral("Tn"));
    eingabe(f->Text1);
    const long tn = f->gruppenID();
    stock::Stationen* s = stationen();
    ASSERT_NE(s, nullptr);
    // Back to the stock window, the stations window stays open.
    QApplication::setActiveWindow(f);
    warten();
    ASSERT_TRUE(wählen(f->Combo1, tn));
    if (GetParam().löschenUndNeu) {
        dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Artikelgruppe wirklich löschen ?"));
        ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeLöschen));
        ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeNeu));
        // The row of "Tn" is the only deleted one at this point, so the new group must take it and
        // end up with the same id. The assertion on gruppenID() below depends on that.
        tippen(f->Text1, QStringLiteral("Ton"));
    } else {
        ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeUmbenennen));
        QTest::keyClicks(f->Text1, QStringLiteral("Ton"));  // the name is selected
    }
    eingabe(f->Text1);
    ASSERT_EQ(f->gruppenID(), tn);
    ASSERT_EQ(gruppenname(tn), QStringLiteral("Ton"));
    // It must still be the same window object. Had it been closed and opened again, the test would
    // no longer show that an open window follows the correction.
    ASSERT_EQ(stationen(), s);
    ASSERT_EQ(s->Grid1->text(2, 1), QStringLiteral("Vorbereitung"));
    const QRect r = s->Grid1->visualRect(s->Grid1->model()->index(2, 2));
    QTest::mouseClick(s->Grid1->viewport(), Qt::LeftButton, {}, r.center());
    warten();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(stationsliste(), (QStringList{"Vorbereitung=Nein", "Materialausgabe=Ja", "Materialeingang=Ja"}));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen WHERE ArtikelgruppenID = ? AND StationID = 3 "
                                    "AND gelöscht = True"),
                     {tn}),
              1);
}

INSTANTIATE_TEST_SUITE_P(Korrekturen, StationenNachKorrektur,
                         ::testing::Values(Korrektur{"umbenannt", false}, Korrektur{"geloescht und neu angelegt", true}),
                         testumgebung::NachName{});

// A click on a station with another workstation right before the write: the
// station removed from the flow, the group deleted (and its row taken by a
// new group), the same link switched there already, the group renamed or
// locked for a rename. A station or group that is gone keeps what it holds: the message,
// and the list shows what is stored; otherwise the click stores "Nein".
struct Schaltfall {
    const char* name;
    const char* schritt;  // statements separated by ';', every ? is the group's id
    QString meldung;      // empty: none
    QStringList liste;    // the list afterwards
    // These two numbers count stored links, not displayed rows. When a station is removed but its
    // links are kept, the list shows two stations while three links are still stored as "Ja".
    long neinBeiGruppe;   // links of the group id stored "Nein" afterwards
    long jaBeiGruppe;     // and "Ja"
};

class StationenZwischen : public Artikelgruppen, public ::testing::WithParamInterface<Schaltfall> {};

// The interference happens between the display and the write, so the click has to check the group
// and station again. A lock or a new name on the group does not stop the switch; only a group or
// station that is gone does.
TEST_P(StationenZwischen, SchaltenNurDerGezeigtenGruppeUndStation)
{
    const Schaltfall& fall = GetParam();
    öffnen();
    ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeNeu));
    tippen(f->Text1, QStringLiteral("Ton"));
    eingabe(f->Text1);
    const long ton = f->gruppenID();
    stock::Stationen* s = stationen();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->Grid1->text(2, 1), QStringLiteral("Vorbereitung"));
    // The click is meant to turn "Ja" into "Nein", so row 2 must start as "Ja" for the expected
    // lists to hold.
    ASSERT_EQ(s->Grid1->text(2, 2), QStringLiteral("Ja"));

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        // Each statement receives as many copies of the id as it has question marks. The case in
        // which a new group takes the row splits into four statements with one each. The split is
        // purely textual, so no statement may contain a semicolon inside a literal.
        for (const QString& sql : QString::fromUtf8(fall.schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(ton)));
    });
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    const QRect r = s->Grid1->visualRect(s->Grid1->model()->index(2, 2));
    QTest::mouseClick(s->Grid1->viewport(), Qt::LeftButton, {}, r.center());
    warten();
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge.prüfen());
    // When a new group has taken the row, the list must be empty even though three links are
    // stored under the id: they belong to "Bühne", not to the "Ton" this window was opened for.
    EXPECT_EQ(stationsliste(), fall.liste);
    // A link the other workstation has already set to "Nein" stays "Nein". The click stores the
    // state the user asked for and does not flip whatever it finds, so the counts are again 1 and
    // 2.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen WHERE ArtikelgruppenID = ? AND gelöscht = True"),
                     {ton}),
              fall.neinBeiGruppe);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen WHERE ArtikelgruppenID = ? AND gelöscht = False"),
                     {ton}),
              fall.jaBeiGruppe);
}

// Ton's links as the save wrote them: Vorbereitung (3), Materialausgabe (1),
// Materialeingang (2), all "Ja".
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, StationenZwischen,
    ::testing::Values(
        Schaltfall{"unveraendert", "", QString(),
                   {"Vorbereitung=Nein", "Materialausgabe=Ja", "Materialeingang=Ja"}, 1, 2},
        Schaltfall{"Station entfernt",
                   "UPDATE Stationen SET gelöscht = True WHERE ID = 3 AND ? > 0;"
                   "DELETE FROM ArtikelgruppenStationen WHERE StationID = 3 AND ? > 0",
                   QStringLiteral("Die Station ist nicht mehr vorhanden."),
                   {"Materialausgabe=Ja", "Materialeingang=Ja"}, 0, 2},
        Schaltfall{"Station entfernt ihre Verbindungen nicht",
                   "UPDATE Stationen SET gelöscht = True WHERE ID = 3 AND ? > 0",
                   QStringLiteral("Die Station ist nicht mehr vorhanden."),
                   {"Materialausgabe=Ja", "Materialeingang=Ja"}, 0, 3},
        Schaltfall{"Gruppe geloescht",
                   "UPDATE Artikelgruppen SET gelöscht = -1 WHERE ArtikelgruppenID = ?;"
                   "DELETE FROM ArtikelgruppenStationen WHERE ArtikelgruppenID = ?",
                   QStringLiteral("Die Artikelgruppe ist nicht mehr vorhanden."), {}, 0, 0},
        Schaltfall{"Gruppe geloescht und von neuer Gruppe genommen",
                   "UPDATE Artikelgruppen SET gelöscht = -1 WHERE ArtikelgruppenID = ?;"
                   "DELETE FROM ArtikelgruppenStationen WHERE ArtikelgruppenID = ?;"
                   "UPDATE Artikelgruppen SET Artikelgruppe = 'Bühne', gelöscht = 0 WHERE ArtikelgruppenID = ?;"
                   "INSERT INTO ArtikelgruppenStationen (ArtikelgruppenID, AdressenID, StationID, gelöscht, gesperrt) "
                   "SELECT ?, 2, ID, False, '0' FROM Stationen WHERE gelöscht = False",
                   QStringLiteral("Die Artikelgruppe ist nicht mehr vorhanden."), {}, 0, 3},
        Schaltfall{"dort schon auf Nein",
                   "UPDATE ArtikelgruppenStationen SET gelöscht = True WHERE StationID = 3 AND ArtikelgruppenID = ?",
                   QString(), {"Vorbereitung=Nein", "Materialausgabe=Ja", "Materialeingang=Ja"}, 1, 2},
        Schaltfall{"Gruppe umbenannt",
                   "UPDATE Artikelgruppen SET Artikelgruppe = 'Tontechnik' WHERE ArtikelgruppenID = ?",
                   QString(), {"Vorbereitung=Nein", "Materialausgabe=Ja", "Materialeingang=Ja"}, 1, 2},
        Schaltfall{"Gruppe gesperrt",
                   "UPDATE Artikelgruppen SET gesperrt = 'PLATZ2' WHERE ArtikelgruppenID = ?",
                   QString(), {"Vorbereitung=Nein", "Materialausgabe=Ja", "Materialeingang=Ja"}, 1, 2}),
    testumgebung::NachName{});

} // namespace bestandtest
