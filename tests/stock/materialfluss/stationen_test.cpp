// The stations of the material flow: seeding, new, changed and deleted stations.
#include "fluss.h"

namespace bestandtest {

using platform::dialogs::Symbol;

// Drives the material-flow window through its menus, list and input boxes, and compares what it
// shows with what the database then holds. Each test prepares its rows first and opens the window
// afterwards, because seeding and the first display happen on opening. Stations carry a place in
// Reihenfolge: places from 1 up form the flow, while 0 keeps a station in the list but out of the
// flow. Deleted stations stay in the table with gelöscht set, so row counts include them while
// plätze() leaves them out. Answers to messages are queued before the click that raises them.
class Materialstationen : public MitMaterialfluss {};

TEST_F(Materialstationen, LeereTabelleWirdMitDenDreiStationenUndDenLinksDerGruppenBelegt)
{
    const long licht = gruppe(QStringLiteral("Licht"));
    const long alt = gruppe(QStringLiteral("Alt"));
    // The deleted group is the counter-check: seeding must give it no links and the table no row.
    db().ausführen(QStringLiteral("UPDATE Artikelgruppen SET gelöscht = -1 WHERE ArtikelgruppenID = ?"), {alt});
    // Emptying the table alone would let SQLite go on counting after the highest id used so far.
    // With the entry in sqlite_sequence gone too, the seeded stations start at ID 1 again, which
    // the checks on IDs 1 to 3 below rely on.
    db().ausführen(QStringLiteral("DELETE FROM Stationen"));
    roh(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = 'Stationen'"));
    flussÖffnen();
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Materialfluss festlegen"));
    // Places and ids run differently: Materialausgabe has ID 1 but stands at place 2, behind
    // Vorbereitung with ID 3.
    EXPECT_EQ(plätze(), (QStringList{QStringLiteral("Vorbereitung=1"), QStringLiteral("Materialausgabe=2"),
                                     QStringLiteral("Materialeingang=3")}));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Stationen WHERE ID = 1 AND Bezeichnung = 'Materialausgabe'")), 1);
    // Each entry reads group/branch/station/gelöscht, so "%1/2/3/0" is a live link of Licht to
    // station 3 in branch 2.
    EXPECT_EQ(links(), (QStringList{QStringLiteral("%1/2/1/0").arg(licht), QStringLiteral("%1/2/2/0").arg(licht),
                                    QStringLiteral("%1/2/3/0").arg(licht)}));
    EXPECT_EQ(köpfe(), (QStringList{QStringLiteral("Vorbereitung"), QStringLiteral("Materialausgabe"),
                                    QStringLiteral("Materialeingang")}));
    // One mark per station in the order of the headings: Vorbereitung is optional, the other two
    // are fixed parts of the flow.
    EXPECT_EQ(marken(), QStringList{QStringLiteral("Licht|Optional|X|X")});
    // The list offers no change until a station is chosen.
    EXPECT_EQ(m->List4->count(), 3);
    EXPECT_FALSE(m->StationÄndern->isEnabled());
    EXPECT_FALSE(m->StationLöschen->isEnabled());

    // A second opening finds the table filled and must not seed again, so stations and links both
    // stay at 3. flussÖffnen() also fetches m anew, since the old window has been thrown away.
    platform::controls::alleFensterVerwerfen();
    flussÖffnen();
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Stationen")), 3);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen")), 3);
}

TEST_F(Materialstationen, NeueStationMitHakenUndWartungsvorschriftGespeichert)
{
    // No rights check of its own: a user without the stock write right stores stations.
    rechte(0);
    // The id is kept to pick the rule in the combo box and to compare it with the stored column
    // later.
    const long regel = static_cast<long>(einfügen(QStringLiteral("Wartungsvorschriften"),
                                                  {{QStringLiteral("Bezeichnung"), QStringLiteral("Sichtprüfung")},
                                                   {QStringLiteral("gelöscht"), false}}));
    flussÖffnen();
    // "Neu" after showing a station keeps its ticks except "Optional".
    klickStation(QStringLiteral("Vorbereitung"));
    // These two ticks come from Vorbereitung; the checks after "Neu" show which one is dropped and
    // which one is carried over.
    EXPECT_TRUE(m->Check[2]->isChecked());
    EXPECT_TRUE(m->Check[6]->isChecked());
    ASSERT_TRUE(mmenü(m->mnuStation, m->mnuStationNeu));
    EXPECT_TRUE(m->Frame2->isVisible());
    // While the edit is open, the list and the Datei menu are locked, so the user cannot pick
    // another station or leave through that menu halfway.
    EXPECT_FALSE(m->List4->isEnabled());
    EXPECT_FALSE(m->Datei->menuAction()->isEnabled());
    // OK follows the name box: off while it is empty, on from the first letter, off again once
    // that letter is deleted.
    EXPECT_FALSE(m->Command31->isEnabled());
    EXPECT_FALSE(m->Check[2]->isChecked());
    EXPECT_TRUE(m->Check[6]->isChecked());
    tippen(m->Text1, QStringLiteral("P"));
    EXPECT_TRUE(m->Command31->isEnabled());
    QTest::keyClick(m->Text1, Qt::Key_Backspace);
    EXPECT_FALSE(m->Command31->isEnabled());
    // The quotes in the name would break a statement that pasted the text in unescaped; the lookup
    // below passes it as a parameter.
    tippen(m->Text1, QStringLiteral("Werkstatt 'A'"));
    // The click goes near the left edge, where the box itself is drawn, because the middle of a
    // wide check box can lie beyond its label and miss.
    QTest::mouseClick(m->Check[5], Qt::LeftButton, {}, QPoint(8, m->Check[5]->height() / 2));
    ASSERT_TRUE(wählen(m->Combo2, regel));
    eingabe(m->Text1);   // Return presses OK

    const long id = static_cast<long>(
        wert(QStringLiteral("SELECT ID FROM Stationen WHERE Bezeichnung = ?"), {QStringLiteral("Werkstatt 'A'")}).alsGanzzahl());
    // IDs 1 to 3 belong to the built-in stations, so a new row has to come after them.
    ASSERT_GT(id, 3);
    auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Stationen WHERE ID = ?"), {id});
    // The description box was left empty, and it is stored as a single blank.
    EXPECT_EQ(rs.feld(QStringLiteral("Beschreibung")).alsText(), QStringLiteral(" "));
    // A new station starts outside the flow, at place 0.
    EXPECT_EQ(rs.feld(QStringLiteral("Reihenfolge")).alsGanzzahl(), 0);
    EXPECT_EQ(rs.feld(QStringLiteral("WartungsvorschriftID")).alsGanzzahl(), regel);
    EXPECT_FALSE(rs.feld(QStringLiteral("optional")).alsBool());
    // One of these two ticks was carried over from Vorbereitung, the other was clicked by hand; a
    // column whose box was left alone stays false.
    EXPECT_TRUE(rs.feld(QStringLiteral("Fahrzeuganzeigen")).alsBool());
    EXPECT_TRUE(rs.feld(QStringLiteral("Zielcontaineranzeigen")).alsBool());
    EXPECT_FALSE(rs.feld(QStringLiteral("Abholeranzeigen")).alsBool());
    EXPECT_FALSE(rs.feld(QStringLiteral("gelöscht")).alsBool());
    EXPECT_EQ(rs.feld(QStringLiteral("gesperrt")).alsText(), QStringLiteral("0"));

    // The saved station is selected and shown; the name boxes are empty.
    EXPECT_FALSE(m->Frame2->isVisible());
    EXPECT_TRUE(m->List4->isEnabled());
    // The list entry carries the station's id in its text, so the selection is compared by id and
    // not by name.
    EXPECT_EQ(platform::controls::idAus(m->List4->currentItem()->text()), id);
    EXPECT_EQ(m->Text1->text(), QString());
    EXPECT_EQ(m->Text22->text(), QString());
    EXPECT_TRUE(m->Check[5]->isChecked());
    EXPECT_EQ(platform::controls::idAus(m->Combo2->currentText()), regel);
    EXPECT_TRUE(m->StationHinzufügen->isEnabled());
    EXPECT_FALSE(m->mnuMateriaflusslöschen->isEnabled());
    EXPECT_TRUE(m->StationÄndern->isEnabled());
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(Materialstationen, GleicherNameEinerLebendenStationAbgewiesenEinerGelöschtenNicht)
{
    // A deleted Lager exists from the start: its name must be free again, yet its row still counts
    // below.
    station(QStringLiteral("Lager"), 0, false, true);
    flussÖffnen();
    ASSERT_TRUE(mmenü(m->mnuStation, m->mnuStationNeu));
    // Differs from the built-in Materialausgabe in case alone, so the name test has to ignore
    // case.
    tippen(m->Text1, QStringLiteral("materialAUSGABE"));
    tippen(m->Text22, QStringLiteral("zweite"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Es gibt bereits eine Station mit diesem Namen!"));
    klick(m->Command31);
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt().back().symbol, Symbol::ausruf);
    EXPECT_TRUE(m->Frame2->isVisible());
    EXPECT_EQ(m->Text1->text(), QStringLiteral("materialAUSGABE"));
    // Three built-in stations plus the deleted Lager: the refused one was not stored.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Stationen")), 4);

    // The refused name is still in the box. Selecting it first makes the typing replace it instead
    // of adding to it.
    m->Text1->selectAll();
    tippen(m->Text1, QStringLiteral("Lager"));
    klick(m->Command31);
    // The description tells the new Lager from the deleted one, which stays in the table as its
    // own row and brings the total to 5.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Stationen WHERE Bezeichnung = 'Lager' AND gelöscht = False "
                                    "AND Beschreibung = 'zweite'")),
              1);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Stationen")), 5);
}

TEST_F(Materialstationen, ÄndernBeginntBeiDerGewähltenStationUndAktivierungLeertNichts)
{
    const long regel = static_cast<long>(einfügen(QStringLiteral("Wartungsvorschriften"),
                                                  {{QStringLiteral("Bezeichnung"), QStringLiteral("Sichtprüfung")},
                                                   {QStringLiteral("gelöscht"), false}}));
    // Station 1 gets a rule of its own, so that the test can see whether the edit loads it and the
    // save keeps it.
    db().ausführen(QStringLiteral("UPDATE Stationen SET WartungsvorschriftID = ? WHERE ID = 1"), {regel});
    flussÖffnen();
    klickStation(QStringLiteral("Materialausgabe"));
    ASSERT_TRUE(mmenü(m->mnuStation, m->StationÄndern));
    EXPECT_EQ(m->Text1->text(), QStringLiteral("Materialausgabe"));
    // The whole name is selected on opening, so typing replaces it without clearing the box first.
    EXPECT_EQ(m->Text1->selectedText(), QStringLiteral("Materialausgabe"));
    EXPECT_EQ(m->Text22->text(), QStringLiteral("Gibt das Material aus dem Lager aus."));
    EXPECT_TRUE(m->Command31->isEnabled());
    // Another window and back: the open edit keeps the typed name.
    tippen(m->Text1, QStringLiteral("Vorbereitung"));
    // Showing the stock window and activating this one again sends it through its activation while
    // the edit is open, which must not reload or empty the boxes.
    öffnen();
    QApplication::setActiveWindow(m);
    warten();
    EXPECT_EQ(m->Text1->text(), QStringLiteral("Vorbereitung"));
    EXPECT_EQ(m->Text22->text(), QStringLiteral("Gibt das Material aus dem Lager aus."));
    EXPECT_EQ(platform::controls::idAus(m->Combo2->currentText()), regel);
    EXPECT_TRUE(m->Frame2->isVisible());
    // A changed station may take another live station's name; its place stays.
    klick(m->Command31);
    // Two live stations are now called Vorbereitung, IDs 1 and 3, so the checks go by ID.
    EXPECT_EQ(wert(QStringLiteral("SELECT Bezeichnung FROM Stationen WHERE ID = 1")).alsText(), QStringLiteral("Vorbereitung"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Beschreibung FROM Stationen WHERE ID = 1")).alsText(),
              QStringLiteral("Gibt das Material aus dem Lager aus."));
    EXPECT_EQ(wert(QStringLiteral("SELECT WartungsvorschriftID FROM Stationen WHERE ID = 1")).alsGanzzahl(), regel);
    EXPECT_EQ(wert(QStringLiteral("SELECT Reihenfolge FROM Stationen WHERE ID = 1")).alsGanzzahl(), 2);
    EXPECT_EQ(m->Text1->text(), QString());

    // "Ändern" right after the save starts from the stored station again.
    ASSERT_TRUE(mmenü(m->mnuStation, m->StationÄndern));
    EXPECT_EQ(m->Text1->text(), QStringLiteral("Vorbereitung"));
    EXPECT_EQ(m->Text22->text(), QStringLiteral("Gibt das Material aus dem Lager aus."));
    // Escape drops the edit: the frame closes and the name box is emptied, as after a save.
    escape(m->Text1);
    EXPECT_FALSE(m->Frame2->isVisible());
    EXPECT_EQ(m->Text1->text(), QString());
    // Covers the whole test: the duplicate name was accepted on a change without any message.
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(Materialstationen, LöschenNimmtLinksUndSchließtDieLückeInEinemZug)
{
    const long licht = gruppe(QStringLiteral("Licht"));
    eingebaut(licht);
    const long reinigung = station(QStringLiteral("Reinigung"), 4);
    const long wäsche = station(QStringLiteral("Wäsche"), 0);
    verknüpfen(licht, reinigung);
    // A second link in branch 7 shows that deleting a station takes its links in every branch, not
    // just in branch 2.
    verknüpfen(licht, reinigung, 7);
    // Materialausgabe (place 2) moves behind the others, so that a deletable
    // station stands at place 2.
    db().ausführen(QStringLiteral("UPDATE Stationen SET Reihenfolge = 5 WHERE ID = 1"));
    db().ausführen(QStringLiteral("UPDATE Stationen SET Reihenfolge = 2 WHERE ID = ?"), {reinigung});
    // The flow now reads Vorbereitung 1, Reinigung 2, Materialeingang 4, Materialausgabe 5. Place
    // 3 is left empty on purpose of the check: it tells moving up by one from numbering afresh.
    db().ausführen(QStringLiteral("UPDATE Stationen SET Reihenfolge = 4 WHERE ID = 2"));
    flussÖffnen();

    klickStation(QStringLiteral("Vorbereitung"));
    // A built-in station is refused straight away; only this message is answered, as the question
    // whether to delete does not come.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Diese Station darf nicht gelöscht werden!"));
    ASSERT_TRUE(mmenü(m->mnuStation, m->StationLöschen));
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);

    klickStation(QStringLiteral("Reinigung"));
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Station wirklich löschen?"));
    ASSERT_TRUE(mmenü(m->mnuStation, m->StationLöschen));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Sicherheitsabfrage"));
    EXPECT_EQ(dialoge->angezeigt().back().symbol, Symbol::frage);
    // Five links at this point: three built-in ones and two of Reinigung. The failed deletion
    // below has to leave exactly these.
    const QStringList vorher = links();

    // A failure half-way stores nothing of the deletion.
    roh(QStringLiteral("CREATE TRIGGER nein BEFORE DELETE ON ArtikelgruppenStationen BEGIN SELECT RAISE(ABORT, 'nein'); END"));
    klickStation(QStringLiteral("Reinigung"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Station wirklich löschen?"));
    // Two answers are queued, yes to the question and OK to the error. The error's wording is left
    // open; its symbol is checked instead.
    dialoge->meldungBeantworten(Knopf::ok);
    ASSERT_TRUE(mmenü(m->mnuStation, m->StationLöschen));
    EXPECT_EQ(dialoge->angezeigt().back().symbol, Symbol::kritisch);
    EXPECT_EQ(links(), vorher);
    // Reinigung is still live at place 2 and nothing has moved up, so marking, unlinking and
    // closing the gap stand or fall together. It also shows that the earlier "no" changed nothing.
    EXPECT_EQ(plätze(), (QStringList{QStringLiteral("Wäsche=0"), QStringLiteral("Vorbereitung=1"),
                                     QStringLiteral("Reinigung=2"), QStringLiteral("Materialeingang=4"),
                                     QStringLiteral("Materialausgabe=5")}));
    // The trigger has to go first, or the real deletion below would fail the same way.
    roh(QStringLiteral("DROP TRIGGER nein"));

    klickStation(QStringLiteral("Reinigung"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Station wirklich löschen?"));
    ASSERT_TRUE(mmenü(m->mnuStation, m->StationLöschen));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen WHERE StationID = ?"), {reinigung}), 0);
    // Only the three built-in links of Licht are left.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen")), 3);
    EXPECT_EQ(wert(QStringLiteral("SELECT gelöscht FROM Stationen WHERE ID = ?"), {reinigung}).alsGanzzahl(), -1);
    // The deleted row keeps its old place 2; only the live stations behind it move.
    EXPECT_EQ(wert(QStringLiteral("SELECT Reihenfolge FROM Stationen WHERE ID = ?"), {reinigung}).alsGanzzahl(), 2);
    // Places above 2 drop by one, 4 to 3 and 5 to 4. Numbering afresh would have given 2 and 3.
    EXPECT_EQ(plätze(), (QStringList{QStringLiteral("Wäsche=0"), QStringLiteral("Vorbereitung=1"),
                                     QStringLiteral("Materialeingang=3"), QStringLiteral("Materialausgabe=4")}));
    // Wäsche at place 0 heads no column, though the list below still counts it as its fourth
    // entry.
    EXPECT_EQ(köpfe(), (QStringList{QStringLiteral("Vorbereitung"), QStringLiteral("Materialeingang"),
                                    QStringLiteral("Materialausgabe")}));
    EXPECT_EQ(m->List4->count(), 4);
    // The deletion leaves no station chosen, so change and delete are off until the next click in
    // the list.
    EXPECT_FALSE(m->StationÄndern->isEnabled());
    EXPECT_FALSE(m->StationLöschen->isEnabled());

    // A station outside the flow leaves every place as it was.
    klickStation(QStringLiteral("Wäsche"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Station wirklich löschen?"));
    ASSERT_TRUE(mmenü(m->mnuStation, m->StationLöschen));
    // Closing a gap from place 0 would have pulled Vorbereitung down to 0; the places stay 1, 3
    // and 4.
    EXPECT_EQ(plätze(), (QStringList{QStringLiteral("Vorbereitung=1"), QStringLiteral("Materialeingang=3"),
                                     QStringLiteral("Materialausgabe=4")}));
    (void)wäsche;
}

TEST_F(Materialstationen, BestandserfassungZeigtDasBestandsfensterUndSchließtDiesesFenster)
{
    flussÖffnen();
    ASSERT_TRUE(mmenü(m->Datei, m->DateiBestandserfassung));
    // Both windows are looked up by name from here on, because the click closes the one m points
    // to.
    EXPECT_FALSE(platform::controls::istGeladen(QStringLiteral("Materialfluss")));
    // Asserted first, since the next line dereferences the window found under this name.
    ASSERT_TRUE(platform::controls::istGeladen(QStringLiteral("Bestandserfassung")));
    EXPECT_TRUE(platform::controls::fenster(QStringLiteral("Bestandserfassung"))->isVisible());
}

} // namespace bestandtest
