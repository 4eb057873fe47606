// The flow table: article groups against the stations of the flow, per branch.
#include "fluss.h"

namespace bestandtest {

// The four group ids are filled anew for each test. Expected lists name the groups in this order.
// Alt is marked as deleted, so it gets no row in the table, yet it still receives a link when a
// station is added to the flow.
class Flusstabelle : public MitMaterialfluss {
protected:
    long bühne = 0, licht = 0, ton = 0, alt = 0;

    // The base SetUp comes first because gruppe() and db() work on the environment it prepares.
    // Bühne and Licht start with links to stations 1, 2 and 3 in branch 2, the own branch. Ton
    // gets none, so its row is empty until a test links it.
    void SetUp() override
    {
        MitMaterialfluss::SetUp();
        bühne = gruppe(QStringLiteral("Bühne"));
        licht = gruppe(QStringLiteral("Licht"));
        ton = gruppe(QStringLiteral("Ton"));
        alt = gruppe(QStringLiteral("Alt"));
        db().ausführen(QStringLiteral("UPDATE Artikelgruppen SET gelöscht = -1 WHERE ArtikelgruppenID = ?"), {alt});
        eingebaut(bühne);
        eingebaut(licht);
    }

    // Builds an expected row in the form marken() returns. An empty mark keeps its separator: Ton
    // with {QString(), "X", "X"} becomes "Ton||X|X", so the position in the string still tells the
    // station.
    static QString zeile(const QString& gruppe, const QStringList& marken)
    {
        return (QStringList{gruppe} + marken).join(QLatin1Char('|'));
    }
};

TEST_F(Flusstabelle, JedeMarkeStehtUnterDerStationIhrerVerbindung)
{
    // Ton: stored in another order, Materialausgabe twice, no link to Vorbereitung.
    verknüpfen(ton, 2);
    // The excluded link to Materialausgabe is stored before the valid one. The cell has to show X
    // all the same, so one valid link outweighs an excluded duplicate.
    verknüpfen(ton, 1, 2, true);
    verknüpfen(ton, 1);
    flussÖffnen();
    // The headings follow the places. Vorbereitung is station 3 at place 1, Materialausgabe
    // station 1 at place 2, Materialeingang station 2 at place 3, so sorting by id or by link
    // would give another order.
    EXPECT_EQ(köpfe(), (QStringList{QStringLiteral("Vorbereitung"), QStringLiteral("Materialausgabe"),
                                    QStringLiteral("Materialeingang")}));
    // Three leading columns and two for each station: 3 + 2 * 3 = 9. The marks stand in columns 4,
    // 6 and 8; the column before each mark carries data about the station or the link.
    EXPECT_EQ(m->vorherTabelle->spalten(), 9);
    EXPECT_EQ(m->vorherTabelle->text(0, 2), QStringLiteral("Artikelgruppe"));
    // In the heading row that data column matches the place: 1 for Vorbereitung, although its id
    // is 3, and 2 for Materialausgabe, whose id is 1.
    EXPECT_EQ(m->vorherTabelle->text(0, 3), QStringLiteral("1"));
    EXPECT_EQ(m->vorherTabelle->text(0, 5), QStringLiteral("2"));
    EXPECT_EQ(marken(), (QStringList{zeile(QStringLiteral("Bühne"), {QStringLiteral("Optional"), QStringLiteral("X"), QStringLiteral("X")}),
                                     zeile(QStringLiteral("Licht"), {QStringLiteral("Optional"), QStringLiteral("X"), QStringLiteral("X")}),
                                     zeile(QStringLiteral("Ton"), {QString(), QStringLiteral("X"), QStringLiteral("X")})}));
    // In a group's row the data column is filled only where a link exists. Ton has none to
    // Vorbereitung, and for Materialausgabe it shows 1, which equals the station id and not the
    // place.
    EXPECT_EQ(m->vorherTabelle->text(zeileVon(QStringLiteral("Ton")), 3), QString());
    EXPECT_EQ(m->vorherTabelle->text(zeileVon(QStringLiteral("Ton")), 5), QStringLiteral("1"));
    // No cell has been clicked yet, so there is no station to move.
    EXPECT_FALSE(m->Command5->isEnabled());
    EXPECT_FALSE(m->Command6->isEnabled());
}

TEST_F(Flusstabelle, AusnehmenUndEinschließenTreffenDieGezeigteStationInDerGewähltenNiederlassung)
{
    const long nord = niederlassung(QStringLiteral("Nord"));
    // Licht gets the same three links in a second branch, so a change that ignored the branch
    // would show up there.
    eingebaut(licht, nord);
    flussÖffnen();
    const int z = zeileVon(QStringLiteral("Licht"));
    // A cell showing "Optional" offers neither.
    klickZelle(z, 4);
    EXPECT_FALSE(m->MnuFlussentfernen->isEnabled());
    EXPECT_FALSE(m->mnuEinschließen->isEnabled());
    // Taking the station out of the flow concerns the whole column, so it is offered whatever the
    // cell shows.
    EXPECT_TRUE(m->mnuMateriaflusslöschen->isEnabled());

    klickZelle(z, 6);
    EXPECT_TRUE(m->MnuFlussentfernen->isEnabled());
    EXPECT_FALSE(m->mnuEinschließen->isEnabled());
    ASSERT_TRUE(mmenü(m->MnuMaterialfluss, m->MnuFlussentfernen));
    // Each entry reads group/branch/station/deleted flag, with -1 for True. Column 6 is
    // Materialausgabe, station 1, so only Licht's link to it in branch 2 changes. The row is
    // flagged and not deleted; the same link in Nord keeps its 0.
    EXPECT_EQ(links(), (QStringList{QStringLiteral("%1/2/1/0").arg(bühne), QStringLiteral("%1/2/2/0").arg(bühne),
                                    QStringLiteral("%1/2/3/0").arg(bühne), QStringLiteral("%1/2/1/-1").arg(licht),
                                    QStringLiteral("%1/2/2/0").arg(licht), QStringLiteral("%1/2/3/0").arg(licht),
                                    QStringLiteral("%1/%2/1/0").arg(licht).arg(nord),
                                    QStringLiteral("%1/%2/2/0").arg(licht).arg(nord),
                                    QStringLiteral("%1/%2/3/0").arg(licht).arg(nord)}));
    EXPECT_EQ(marken()[1], zeile(QStringLiteral("Licht"), {QStringLiteral("Optional"), QString(), QStringLiteral("X")}));
    // The selection is gone after the change, so the cell has to be clicked again before the next
    // command.
    EXPECT_FALSE(m->MnuFlussentfernen->isEnabled());

    klickZelle(z, 6);
    EXPECT_FALSE(m->MnuFlussentfernen->isEnabled());
    EXPECT_TRUE(m->mnuEinschließen->isEnabled());
    ASSERT_TRUE(mmenü(m->MnuMaterialfluss, m->mnuEinschließen));
    EXPECT_EQ(marken()[1], zeile(QStringLiteral("Licht"), {QStringLiteral("Optional"), QStringLiteral("X"), QStringLiteral("X")}));
    // Including clears the flag on the existing row. With the count back at 0, the one flagged row
    // found further down must come from the heading command.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen WHERE gelöscht = True")), 0);

    // The heading of a station: every group at once, in the branch chosen.
    ASSERT_TRUE(wählen(m->Combo1, nord));
    klickZelle(0, 4);
    // A heading has no single mark to decide by, so both commands are offered.
    EXPECT_TRUE(m->MnuFlussentfernen->isEnabled());
    EXPECT_TRUE(m->mnuEinschließen->isEnabled());
    ASSERT_TRUE(mmenü(m->MnuMaterialfluss, m->MnuFlussentfernen));
    // Licht is the only group with links in Nord, so exactly one row is flagged: its link to
    // station 3, Vorbereitung. Bühne's link to that station belongs to branch 2 and stays valid.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen WHERE gelöscht = True")), 1);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen WHERE gelöscht = True AND StationID = 3 "
                                    "AND AdressenID = ? AND ArtikelgruppenID = ?"),
                     {nord, licht}),
              1);
    EXPECT_EQ(marken(), (QStringList{zeile(QStringLiteral("Bühne"), {QString(), QString(), QString()}),
                                     zeile(QStringLiteral("Licht"), {QString(), QStringLiteral("X"), QStringLiteral("X")}),
                                     zeile(QStringLiteral("Ton"), {QString(), QString(), QString()})}));
    // Coming back to the window selects the own branch again.
    öffnen();
    QApplication::setActiveWindow(m);
    warten();
    EXPECT_EQ(platform::controls::idAus(m->Combo1->currentText()), 2);
    // "Optional" is back because the heading command touched Nord alone.
    EXPECT_EQ(marken()[1], zeile(QStringLiteral("Licht"), {QStringLiteral("Optional"), QStringLiteral("X"), QStringLiteral("X")}));
}

TEST_F(Flusstabelle, HinzufügenGibtDenNächstenPlatzUndNurFehlendeLinks)
{
    // Place 0 means that the station exists but is not part of the flow.
    const long reinigung = station(QStringLiteral("Reinigung"), 0);
    station(QStringLiteral("Weg"), 5, false, true);   // a deleted station's place counts
    verknüpfen(licht, reinigung);
    verknüpfen(licht, reinigung, 7);
    flussÖffnen();
    klickStation(QStringLiteral("Reinigung"));
    EXPECT_TRUE(m->StationHinzufügen->isEnabled());
    EXPECT_FALSE(m->mnuMateriaflusslöschen->isEnabled());
    ASSERT_TRUE(mmenü(m->MnuMaterialfluss, m->StationHinzufügen));
    // The live stations hold places 1 to 3 and the deleted one holds 5, so the next place is 5 + 1
    // = 6. Counting live stations alone would give 4.
    EXPECT_EQ(wert(QStringLiteral("SELECT Reihenfolge FROM Stationen WHERE ID = ?"), {reinigung}).alsGanzzahl(), 6);
    QStringList mitReinigung;
    // The third field of an entry is the station. Comparing the whole field keeps station 1 from
    // matching 10.
    for (const QString& l : links())
        if (l.section(QLatin1Char('/'), 2, 2) == QString::number(reinigung)) mitReinigung << l;
    // Every group once in the own branch, the deleted one too; Licht kept its
    // link and its link in branch 7.
    EXPECT_EQ(mitReinigung, (QStringList{QStringLiteral("%1/2/%2/0").arg(bühne).arg(reinigung),
                                         QStringLiteral("%1/2/%2/0").arg(licht).arg(reinigung),
                                         QStringLiteral("%1/7/%2/0").arg(licht).arg(reinigung),
                                         QStringLiteral("%1/2/%2/0").arg(ton).arg(reinigung),
                                         QStringLiteral("%1/2/%2/0").arg(alt).arg(reinigung)}));
    EXPECT_EQ(köpfe().last(), QStringLiteral("Reinigung"));
    EXPECT_EQ(marken()[2], zeile(QStringLiteral("Ton"), {QString(), QString(), QString(), QStringLiteral("X")}));
    // Unlike a clicked cell, the chosen station stays selected, and the two commands swap without
    // another click.
    EXPECT_FALSE(m->StationHinzufügen->isEnabled());
    EXPECT_TRUE(m->mnuMateriaflusslöschen->isEnabled());

    // Taking it out: the own branch's links go, the place becomes 0.
    ASSERT_TRUE(mmenü(m->MnuMaterialfluss, m->mnuMateriaflusslöschen));
    // The list still holds the five entries from before and would otherwise mix them with the new
    // ones.
    mitReinigung.clear();
    for (const QString& l : links())
        if (l.section(QLatin1Char('/'), 2, 2) == QString::number(reinigung)) mitReinigung << l;
    // The rows are really deleted here, including the link Licht had before the station was added.
    EXPECT_EQ(mitReinigung, QStringList{QStringLiteral("%1/7/%2/0").arg(licht).arg(reinigung)});
    EXPECT_EQ(wert(QStringLiteral("SELECT Reihenfolge FROM Stationen WHERE ID = ?"), {reinigung}).alsGanzzahl(), 0);
    EXPECT_EQ(köpfe().size(), 3);
    EXPECT_TRUE(m->StationHinzufügen->isEnabled());
    EXPECT_FALSE(m->mnuMateriaflusslöschen->isEnabled());
}

TEST_F(Flusstabelle, HerausnehmenLässtEineLückeUndOhneGruppeKommtDieMeldung)
{
    flussÖffnen();
    klickStation(QStringLiteral("Materialausgabe"));
    ASSERT_TRUE(mmenü(m->MnuMaterialfluss, m->mnuMateriaflusslöschen));
    // Materialeingang keeps place 3 and does not move up to the free place 2.
    EXPECT_EQ(plätze(), (QStringList{QStringLiteral("Materialausgabe=0"), QStringLiteral("Vorbereitung=1"),
                                     QStringLiteral("Materialeingang=3")}));
    EXPECT_EQ(köpfe(), (QStringList{QStringLiteral("Vorbereitung"), QStringLiteral("Materialeingang")}));
    ASSERT_TRUE(mmenü(m->MnuMaterialfluss, m->StationHinzufügen));
    // The station rejoins at the end: the highest place is 3, so it gets 4 and the gap stays open.
    EXPECT_EQ(wert(QStringLiteral("SELECT Reihenfolge FROM Stationen WHERE ID = 1")).alsGanzzahl(), 4);

    // Without a WHERE clause Alt goes too, so not even a group marked as deleted is left.
    db().ausführen(QStringLiteral("DELETE FROM Artikelgruppen"));
    klickStation(QStringLiteral("Materialausgabe"));
    ASSERT_TRUE(mmenü(m->MnuMaterialfluss, m->mnuMateriaflusslöschen));
    // Taken after the removal, so the comparison below covers the refused adding alone.
    const QStringList vorher = links();
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Sie müssen zuerst mindestens eine Artikelgruppe erstellen!"));
    ASSERT_TRUE(mmenü(m->MnuMaterialfluss, m->StationHinzufügen));
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(wert(QStringLiteral("SELECT Reihenfolge FROM Stationen WHERE ID = 1")).alsGanzzahl(), 0);
    EXPECT_EQ(links(), vorher);
}

TEST_F(Flusstabelle, VerschiebenTauschtZweiPlätzeInEinemZug)
{
    const long reinigung = station(QStringLiteral("Reinigung"), 4);
    for (long g : {bühne, licht}) verknüpfen(g, reinigung);
    // Here the excluded duplicate comes after the valid link, the reverse of Ton in the first
    // test; Licht must keep its X.
    verknüpfen(licht, 2, 2, true);   // a second link of Licht to Materialeingang, excluded
    // Bühne loses its mark at Materialeingang. The blank cell makes it visible whether marks
    // travel with their station.
    db().ausführen(QStringLiteral("UPDATE ArtikelgruppenStationen SET gelöscht = True WHERE ArtikelgruppenID = ? "
                                  "AND StationID = 2"),
                   {bühne});
    flussÖffnen();
    const int z = zeileVon(QStringLiteral("Bühne"));
    // Four stations: the second moves later only; the third and fourth earlier.
    const QList<std::pair<int, std::pair<bool, bool>>> fälle{
        {4, {false, false}}, {6, {false, true}}, {8, {true, false}}, {10, {true, false}}};
    for (const auto& [spalte, an] : fälle) {
        klickZelle(z, spalte);
        EXPECT_EQ(m->Command5->isEnabled(), an.first) << spalte;
        EXPECT_EQ(m->Command6->isEnabled(), an.second) << spalte;
    }

    // A failure of the second update keeps both places.
    roh(QStringLiteral("CREATE TRIGGER nein BEFORE UPDATE ON Stationen WHEN OLD.ID = 1 BEGIN SELECT RAISE(ABORT, 'nein'); END"));
    klickZelle(z, 8);
    dialoge->meldungBeantworten(Knopf::ok);
    klick(m->Command5);
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::kritisch);
    EXPECT_EQ(plätze(), (QStringList{QStringLiteral("Vorbereitung=1"), QStringLiteral("Materialausgabe=2"),
                                     QStringLiteral("Materialeingang=3"), QStringLiteral("Reinigung=4")}));
    roh(QStringLiteral("DROP TRIGGER nein"));

    klickZelle(z, 8);
    klick(m->Command5);
    EXPECT_EQ(plätze(), (QStringList{QStringLiteral("Vorbereitung=1"), QStringLiteral("Materialeingang=2"),
                                     QStringLiteral("Materialausgabe=3"), QStringLiteral("Reinigung=4")}));
    EXPECT_EQ(köpfe(), (QStringList{QStringLiteral("Vorbereitung"), QStringLiteral("Materialeingang"),
                                    QStringLiteral("Materialausgabe"), QStringLiteral("Reinigung")}));
    // The marks move with their stations.
    EXPECT_EQ(marken(), (QStringList{zeile(QStringLiteral("Bühne"), {QStringLiteral("Optional"), QString(), QStringLiteral("X"), QStringLiteral("X")}),
                                     zeile(QStringLiteral("Licht"), {QStringLiteral("Optional"), QStringLiteral("X"), QStringLiteral("X"), QStringLiteral("X")}),
                                     zeile(QStringLiteral("Ton"), {QString(), QString(), QString(), QString()})}));
    EXPECT_FALSE(m->Command5->isEnabled());

    // Later: Materialeingang (2nd) behind Materialausgabe again.
    klickZelle(z, 6);
    klick(m->Command6);
    EXPECT_EQ(plätze(), (QStringList{QStringLiteral("Vorbereitung=1"), QStringLiteral("Materialausgabe=2"),
                                     QStringLiteral("Materialeingang=3"), QStringLiteral("Reinigung=4")}));

    // Across a gap only the moved station's place changes.
    db().ausführen(QStringLiteral("UPDATE Stationen SET Reihenfolge = 6 WHERE ID = ?"), {reinigung});
    // The place was changed directly in the database, so the table must be reloaded before the
    // click and the move.
    m->VorherAktuell();
    klickZelle(z, 10);
    klick(m->Command5);
    // Place 5 is free, so 6 becomes 5 and there is nothing to swap; Materialeingang keeps 3.
    EXPECT_EQ(plätze(), (QStringList{QStringLiteral("Vorbereitung=1"), QStringLiteral("Materialausgabe=2"),
                                     QStringLiteral("Materialeingang=3"), QStringLiteral("Reinigung=5")}));
    // The refused move raised the one message of this test; the successful moves show none.
    EXPECT_TRUE(dialoge->angezeigt().size() == 1);
}

} // namespace bestandtest
