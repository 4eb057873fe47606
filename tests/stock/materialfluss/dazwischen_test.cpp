// Deleting a station of the material flow while another workstation changes
// the flow: between the question and the deletion the other workstation
// deletes the station itself (and closes its gap), or moves it behind the
// next one. The gap is closed once, from the place the station has under
// the write lock.
#include "fluss.h"

#include "support/arbeitsplatz.h"
#include "support/faelle.h"

namespace bestandtest {

namespace {

struct Fall {
    std::string name;
    const char* schritt;  // statements separated by ';', every ? is Reinigung's id
    QString meldung;      // empty: none
};

class StationLöschenDazwischen : public MitMaterialfluss, public ::testing::WithParamInterface<Fall> {};

TEST_P(StationLöschenDazwischen, DieLückeSchließtSichEinmal)
{
    const Fall& fall = GetParam();
    const long licht = gruppe(QStringLiteral("Licht"));
    eingebaut(licht);
    const long reinigung = station(QStringLiteral("Reinigung"), 4);
    station(QStringLiteral("Lager"), 5);
    station(QStringLiteral("Versand"), 6);
    verknüpfen(licht, reinigung);
    flussÖffnen();
    klickStation(QStringLiteral("Reinigung"));

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        for (const QString& sql : QString::fromUtf8(fall.schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(reinigung)));
    });
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Station wirklich löschen?"));
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    ASSERT_TRUE(mmenü(m->mnuStation, m->StationLöschen));
    warten();
    EXPECT_TRUE(dazwischen.ausgelöst());

    // Vorbereitung 1, Materialausgabe 2 and Materialeingang 3 as built in;
    // Lager and Versand close up by one place, whichever way Reinigung went.
    EXPECT_EQ(plätze(), (QStringList{QStringLiteral("Vorbereitung=1"), QStringLiteral("Materialausgabe=2"),
                                     QStringLiteral("Materialeingang=3"), QStringLiteral("Lager=4"),
                                     QStringLiteral("Versand=5")}));
    EXPECT_EQ(wert(QStringLiteral("SELECT gelöscht FROM Stationen WHERE ID = ?"), {reinigung}).alsGanzzahl(), -1);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen WHERE StationID = ?"), {reinigung}), 0);
    EXPECT_EQ(m->List4->count(), 5);
    EXPECT_TRUE(dialoge.prüfen());
}

INSTANTIATE_TEST_SUITE_P(
    Spielverderber, StationLöschenDazwischen,
    ::testing::Values(
        Fall{"Geloescht",
             "UPDATE Stationen SET gelöscht = True WHERE ID = ?;"
             "DELETE FROM ArtikelgruppenStationen WHERE StationID = ?;"
             "UPDATE Stationen SET Reihenfolge = Reihenfolge - 1 WHERE Reihenfolge > 4",
             QStringLiteral("Die Station ist nicht mehr vorhanden.")},
        Fall{"Hinter Lager verschoben",
             "UPDATE Stationen SET Reihenfolge = 4 WHERE Bezeichnung = 'Lager';"
             "UPDATE Stationen SET Reihenfolge = 5 WHERE ID = ?",
             QString()}),
    testumgebung::NachName{});

// Taking a group out of a station of the flow while another workstation
// deletes the station or the group and gives its row to a new one: the
// links of the new one stay as they are, a message tells why, and the table
// shows what is there now.
struct Ausnahmefall {
    std::string name;
    const char* schritt;  // GRUPPE: Licht's id, STATION: the station's id under the cell
    QString meldung;
};

class AusnehmenDazwischen : public MitMaterialfluss, public ::testing::WithParamInterface<Ausnahmefall> {};

TEST_P(AusnehmenDazwischen, NurDieGezeigteStationUndGruppe)
{
    const Ausnahmefall& fall = GetParam();
    const long licht = gruppe(QStringLiteral("Licht"));
    eingebaut(licht);
    flussÖffnen();
    const int z = zeileVon(QStringLiteral("Licht"));
    klickZelle(z, 6);
    ASSERT_TRUE(m->MnuFlussentfernen->isEnabled());
    const long station = m->vorherTabelle->text(z, 5).toLong();
    ASSERT_GT(station, 0);

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        for (QString sql : QString::fromUtf8(fall.schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            sql.replace(QStringLiteral("GRUPPE"), QString::number(licht));
            sql.replace(QStringLiteral("STATION"), QString::number(station));
            core::zustand().Datenbank.ausführen(sql);
        }
    });
    dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    ASSERT_TRUE(mmenü(m->MnuMaterialfluss, m->MnuFlussentfernen));
    warten();
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen WHERE gelöscht = True")), 0);
    EXPECT_TRUE(dialoge.prüfen());
}

INSTANTIATE_TEST_SUITE_P(
    Spielverderber, AusnehmenDazwischen,
    ::testing::Values(
        Ausnahmefall{"Station geloescht und neu vergeben",
                     "UPDATE Stationen SET gelöscht = True WHERE ID = STATION;"
                     "UPDATE Stationen SET gelöscht = False, Bezeichnung = 'Reinigung' WHERE ID = STATION",
                     QStringLiteral("Die Station ist nicht mehr vorhanden.")},
        Ausnahmefall{"Gruppe geloescht und neu vergeben",
                     "UPDATE Artikelgruppen SET gelöscht = True WHERE ArtikelgruppenID = GRUPPE;"
                     "UPDATE Artikelgruppen SET gelöscht = False, Artikelgruppe = 'Ton' WHERE ArtikelgruppenID = GRUPPE",
                     QStringLiteral("Die Artikelgruppe ist nicht mehr vorhanden.")}),
    testumgebung::NachName{});

// A station being changed that another workstation deletes right before the
// save is not brought back: the message, the station stays deleted under its
// old name, the edit closes.
TEST_F(MitMaterialfluss, EineInzwischenGelöschteStationWirdNichtGespeichert)
{
    const long reinigung = station(QStringLiteral("Reinigung"), 4);
    flussÖffnen();
    klickStation(QStringLiteral("Reinigung"));
    ASSERT_TRUE(mmenü(m->mnuStation, m->StationÄndern));
    tippen(m->Text1, QStringLiteral("Pflege"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Stationen SET gelöscht = True WHERE ID = ?"), {reinigung});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Station ist nicht mehr vorhanden."));
    klick(m->Command31);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QStringLiteral("SELECT Bezeichnung & '/' & gelöscht FROM Stationen WHERE ID = ?"), {reinigung}).alsText(),
              QStringLiteral("Reinigung/-1"));
    EXPECT_FALSE(m->Frame2->isVisible());
}

// A station being renamed while another workstation makes it optional and
// describes it: the save stores the name alone. The station is locked while
// its change is open.
TEST_F(MitMaterialfluss, DieÄnderungSchreibtNurDenGetipptenNamen)
{
    const long reinigung = station(QStringLiteral("Reinigung"), 4);
    flussÖffnen();
    klickStation(QStringLiteral("Reinigung"));
    ASSERT_TRUE(mmenü(m->mnuStation, m->StationÄndern));
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Stationen WHERE ID = ?"), {reinigung}).alsText(), QStringLiteral("PLATZ1"));
    tippen(m->Text1, QStringLiteral("Pflege"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        core::zustand().Datenbank.ausführen(
            QStringLiteral("UPDATE Stationen SET optional = True, Beschreibung = 'nass' WHERE ID = ?"), {reinigung});
    });
    klick(m->Command31);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(m->Frame2->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT Bezeichnung & '/' & optional & '/' & Beschreibung & '/' & gesperrt FROM Stationen "
                                  "WHERE ID = ?"),
                   {reinigung})
                  .alsText(),
              QStringLiteral("Pflege/-1/nass/0"));
}

// A new station whose name another workstation stores right before the
// write: the name is tested again under the write lock, the message comes
// after the rollback, one station of that name is stored.
TEST_F(MitMaterialfluss, EinNameVonZweiArbeitsplätzenWirdEinmalGespeichert)
{
    flussÖffnen();
    ASSERT_TRUE(mmenü(m->mnuStation, m->mnuStationNeu));
    tippen(m->Text1, QStringLiteral("Reinigung"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        core::zustand().Datenbank.ausführen(QStringLiteral("INSERT INTO Stationen (Bezeichnung, Beschreibung, Reihenfolge, "
                                                           "gelöscht, gesperrt) VALUES ('REINIGUNG', 'dort', 0, False, '0')"));
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Es gibt bereits eine Station mit diesem Namen!"));
    klick(m->Command31);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Stationen WHERE Bezeichnung = 'Reinigung'")), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT Beschreibung FROM Stationen WHERE Bezeichnung = 'Reinigung'")).alsText(),
              QStringLiteral("dort"));
    EXPECT_TRUE(m->Frame2->isVisible());
    EXPECT_EQ(m->Text1->text(), QStringLiteral("Reinigung"));
}

} // namespace

} // namespace bestandtest
