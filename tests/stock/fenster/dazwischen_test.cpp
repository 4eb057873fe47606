// Deleting a rental article while another workstation works with it:
// between the question "Artikel … wirklich löschen ?" and the deletion the
// other workstation adds an item, reserves the article for an order, puts it
// into a system or offers it. Under the write lock the deletion asks again;
// refused, it deletes nothing and tells why once the transaction went back.
#include "umgebung.h"

#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace bestandtest {

namespace {

struct Fall {
    std::string name;
    // What the other workstation writes; every ? is the article's id.
    const char* schritt;
    QString meldung;
    QString titel;
};

class ArtikellöschungDazwischen : public MitBestandsfenster, public ::testing::WithParamInterface<Fall> {};

TEST_P(ArtikellöschungDazwischen, UnterDerSperreNochEinmalGeprüft)
{
    const Fall& fall = GetParam();
    const long g = gruppe(QStringLiteral("Licht"));
    const long a = artikel(g, QStringLiteral("Spot"));
    const long andere = artikel(g, QStringLiteral("Fluter"));
    einfügen(QStringLiteral("Zubehör"), {{QStringLiteral("zuArtikelID"), andere},
                                          {QStringLiteral("ZuHerkunftID"), 1},
                                          {QStringLiteral("ArtikelID"), a},
                                          {QStringLiteral("HerkunftID"), 1},
                                          {QStringLiteral("gelöscht"), false}});
    öffnen();
    artikelZeigen(g, a);

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // The first write is the article's lock, the second the deletion.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        const QString sql = QString::fromUtf8(fall.schritt);
        core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(a)));
    }, 2);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Artikel Spot wirklich löschen ?"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Dieser Artikel ist als Zubehör für andere Artikel angegeben!\n"
                                                         "Diese Verknüpfungen werden ebenfalls gelöscht.\nFortfahren?"));
    dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelLöschen));
    warten();
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dialoge->angezeigt().back().titel, fall.titel);

    // Nothing deleted: the article, its accessory row, and the lock freed.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT gelöscht FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"), {a}), 0);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Zubehör WHERE ArtikelID = ? AND gelöscht = False"), {a}), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"), {a})
                  .alsText(),
              QStringLiteral("0"));
    EXPECT_EQ(f->Text2->text(), QStringLiteral("Spot"));
    EXPECT_TRUE(dialoge.prüfen());
}

INSTANTIATE_TEST_SUITE_P(
    Spielverderber, ArtikellöschungDazwischen,
    ::testing::Values(
        Fall{"Einzelteil zugegangen", "INSERT INTO Einzelteile (ArtikelbezeichnungID, gelöscht) VALUES (?, False)",
             QStringLiteral("Löschen ist nicht möglich!\nIm Bestand wird auf diesen Artikel verwiesen!"),
             QStringLiteral("Achtung")},
        Fall{"Fuer einen Auftrag reserviert",
             "INSERT INTO Ladeliste (AuftragID, ArtikelID, HerkunftID, Anzahl) VALUES (500, ?, 1, 2)",
             QStringLiteral("Löschen ist nicht möglich!\nIn der Materialreservierung wird auf diesen Artikel verwiesen!"),
             QStringLiteral("Achtung")},
        Fall{"In ein System aufgenommen", "INSERT INTO SystemZusammenstellung (ArtikelID, HerkunftID) VALUES (?, 1)",
             QStringLiteral("Löschen ist nicht möglich!\nIn der Sytemzusammenstellung wird auf diesen Artikel verwiesen!"),
             QStringLiteral("Achtung")},
        Fall{"Angebot zugeordnet",
             "INSERT INTO ZugAngebote (ArtikelbezeichnungID, HerkunftID, gelöscht) VALUES (?, 1, False)",
             QStringLiteral("Das Löschen dieses Artikels ist nicht zulässig\n"
                            "solange Angebote zu diesem Artikel zugeordnet sind !\n"
                            "Löschen Sie zuerst alle Angebote zu diesem Artikel !"),
             QStringLiteral("Eingabekontrolle")}),
    testumgebung::NachName{});

// Deleting a rental article while another workstation deletes it and gives
// its row to a new article, or takes its lock: the row stays as it is.
struct Zeilenfall {
    std::string name;
    const char* schritt;  // every ? is the article's id
    QString danach;       // "ArtikelBezeichnung|gelöscht" afterwards
};

class ArtikellöschungGehalten : public MitBestandsfenster, public ::testing::WithParamInterface<Zeilenfall> {};

TEST_P(ArtikellöschungGehalten, NurDerGezeigteArtikel)
{
    const Zeilenfall& fall = GetParam();
    const long g = gruppe(QStringLiteral("Licht"));
    const long a = artikel(g, QStringLiteral("Spot"));
    öffnen();
    artikelZeigen(g, a);
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // The first write is the article's lock, the second the deletion.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        for (const QString& sql : QString::fromUtf8(fall.schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(a)));
    }, 2);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Artikel Spot wirklich löschen ?"));
    dialoge->meldungBeantworten(Knopf::ok);
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelLöschen));
    warten();
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_FALSE(dialoge->angezeigt().empty());
    EXPECT_TRUE(dialoge->angezeigt().back().text.startsWith(QStringLiteral("Der Artikel ist nicht mehr vorhanden.")))
        << dialoge->angezeigt().back().text.toStdString();
    EXPECT_EQ(wert(QStringLiteral("SELECT ArtikelBezeichnung & '|' & gelöscht FROM ArtikelBezeichnungen "
                                  "WHERE ArtikelbezeichnungID = ?"),
                   {a})
                  .alsText(),
              fall.danach);
    EXPECT_TRUE(dialoge.prüfen());
}

INSTANTIATE_TEST_SUITE_P(
    Spielverderber, ArtikellöschungGehalten,
    ::testing::Values(
        Zeilenfall{"Geloescht und neu vergeben",
                   "UPDATE ArtikelBezeichnungen SET gelöscht = True, gesperrt = '0' WHERE ArtikelbezeichnungID = ?;"
                   "UPDATE ArtikelBezeichnungen SET gelöscht = False, ArtikelBezeichnung = 'Fluter' "
                   "WHERE ArtikelbezeichnungID = ?",
                   QStringLiteral("Fluter|0")},
        Zeilenfall{"Gesperrt", "UPDATE ArtikelBezeichnungen SET gesperrt = 'PLATZ2' WHERE ArtikelbezeichnungID = ?",
                   QStringLiteral("Spot|0")}),
    testumgebung::NachName{});

// Deleting an article group: between the question and the deletion the
// other workstation puts an article or a kit article into it (that asks no
// lock of the group), or deletes it and gives its row to a new group.
struct Gruppenfall {
    std::string name;
    const char* schritt;  // every ? is the group's id
    QString meldung;
    QString danach;  // "Artikelgruppe|gelöscht" of the group's row afterwards
};

class GruppenlöschungDazwischen : public MitBestandsfenster, public ::testing::WithParamInterface<Gruppenfall> {};

TEST_P(GruppenlöschungDazwischen, UnterDerSperreNochEinmalGeprüft)
{
    const Gruppenfall& fall = GetParam();
    const long andere = gruppe(QStringLiteral("Licht"));
    const long g = gruppe(QStringLiteral("Leer"));
    einfügen(QStringLiteral("ArtikelgruppenStationen"), {{QStringLiteral("ArtikelgruppenID"), g},
                                                          {QStringLiteral("AdressenID"), 7},
                                                          {QStringLiteral("StationID"), 1},
                                                          {QStringLiteral("gelöscht"), false},
                                                          {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    öffnen();
    ASSERT_TRUE(wählen(f->Combo1, g));

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // The first write is the group's lock, the second the deletion.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        for (const QString& sql : QString::fromUtf8(fall.schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(g)));
    }, 2);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Artikelgruppe wirklich löschen ?"));
    dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeLöschen));
    warten();
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Achtung"));

    EXPECT_EQ(wert(QStringLiteral("SELECT Artikelgruppe & '|' & gelöscht FROM Artikelgruppen WHERE ArtikelgruppenID = ?"),
                   {g})
                  .alsText(),
              fall.danach);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen WHERE ArtikelgruppenID = ?"), {g}), 1);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT gelöscht FROM Artikelgruppen WHERE ArtikelgruppenID = ?"), {andere}), 0);
    EXPECT_TRUE(dialoge.prüfen());
}

const QString kBelegt = QStringLiteral("Löschen ist nicht möglich!\nDieser Artikelgruppe sind Artikel  zugeordnet!");

INSTANTIATE_TEST_SUITE_P(
    Spielverderber, GruppenlöschungDazwischen,
    ::testing::Values(
        Gruppenfall{"Artikel zugeordnet",
                    "INSERT INTO ArtikelBezeichnungen (ArtikelBezeichnung, ArtikelgruppenID, gelöscht) "
                    "VALUES ('Spot', ?, False)",
                    kBelegt, QStringLiteral("Leer|0")},
        Gruppenfall{"Kombiartikel zugeordnet",
                    "INSERT INTO KombiArtikel (KombiArtikelBezeichnung, ArtikelgruppenID, gelöscht) "
                    "VALUES ('Traverse', ?, False)",
                    kBelegt, QStringLiteral("Leer|0")},
        Gruppenfall{"Geloescht und neu vergeben",
                    "UPDATE Artikelgruppen SET gelöscht = -1, gesperrt = '0' WHERE ArtikelgruppenID = ?;"
                    "UPDATE Artikelgruppen SET gelöscht = 0, Artikelgruppe = 'Ton' WHERE ArtikelgruppenID = ?",
                    QStringLiteral("Die Artikelgruppe ist nicht mehr vorhanden."), QStringLiteral("Ton|0")}),
    testumgebung::NachName{});

// Deleting an article group while another workstation renames it: a
// rename finished before the deletion takes the group's lock leaves a group
// the list does not show; a rename begun holds the lock, before the
// deletion takes it or after (a lock taken from this workstation).
struct Umbenennungsfall {
    std::string name;
    int schreibvorgang;   // 1: before the lock is taken, 2: before the deletion
    const char* schritt;  // every ? is the group's id
    bool gesperrt;        // the message names the other workstation
    QString danach;       // "Artikelgruppe|gelöscht" of the group's row afterwards
};

class GruppenlöschungGegenUmbenennung : public MitBestandsfenster,
                                        public ::testing::WithParamInterface<Umbenennungsfall> {};

TEST_P(GruppenlöschungGegenUmbenennung, LöschtNurDieGezeigteUngesperrteGruppe)
{
    const Umbenennungsfall& fall = GetParam();
    const long g = gruppe(QStringLiteral("Leer"));
    öffnen();
    ASSERT_TRUE(wählen(f->Combo1, g));

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        const QString sql = QString::fromUtf8(fall.schritt);
        core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(g)));
    }, fall.schreibvorgang);
    // A lock taken before this workstation's is told at once, without the question.
    if (fall.schreibvorgang == 2 || !fall.gesperrt)
        dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Artikelgruppe wirklich löschen ?"));
    dialoge->meldungBeantworten(Knopf::ok, fall.gesperrt ? sperrtext(QStringLiteral("PLATZ2"))
                                                         : QStringLiteral("Die Artikelgruppe ist nicht mehr vorhanden."));
    ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeLöschen));
    warten();
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(wert(QStringLiteral("SELECT Artikelgruppe & '|' & gelöscht FROM Artikelgruppen WHERE ArtikelgruppenID = ?"),
                   {g})
                  .alsText(),
              fall.danach);
    // (The lock release at the end of the deletion frees the group by its
    // key, whoever holds it by then: only the lock never taken stays.)
    if (fall.gesperrt && fall.schreibvorgang == 1)
        EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Artikelgruppen WHERE ArtikelgruppenID = ?"), {g}).alsText(),
                  QStringLiteral("PLATZ2"));
    EXPECT_TRUE(dialoge.prüfen());
}

INSTANTIATE_TEST_SUITE_P(
    Spielverderber, GruppenlöschungGegenUmbenennung,
    ::testing::Values(
        Umbenennungsfall{"Umbenannt", 1, "UPDATE Artikelgruppen SET Artikelgruppe = 'Ton' WHERE ArtikelgruppenID = ?",
                         false, QStringLiteral("Ton|0")},
        Umbenennungsfall{"Umbenennen begonnen", 1,
                         "UPDATE Artikelgruppen SET gesperrt = 'PLATZ2' WHERE ArtikelgruppenID = ?", true,
                         QStringLiteral("Leer|0")},
        Umbenennungsfall{"Sperre uebernommen", 2,
                         "UPDATE Artikelgruppen SET gesperrt = 'PLATZ2' WHERE ArtikelgruppenID = ?", true,
                         QStringLiteral("Leer|0")}),
    testumgebung::NachName{});

// A name of more than 39 characters: the lists show it whole, and a deletion
// of the article or of its group goes although the question cuts the name.
const QString kLangerName = QStringLiteral("Scheinwerfer LED Zoom 575 W mit Kabel und Case");

TEST_F(MitBestandsfenster, EinArtikelMitLangemNamenWirdGelöscht)
{
    const long g = gruppe(QStringLiteral("Licht"));
    const long a = artikel(g, kLangerName);
    öffnen();
    artikelZeigen(g, a);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Artikel Scheinwerfer LED Zoom 575 W mit Kabel u wirklich löschen ?"));
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelLöschen));
    warten();
    EXPECT_EQ(anzahl(QStringLiteral("SELECT gelöscht FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"), {a}), -1);
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(MitBestandsfenster, EineGruppeMitLangemNamenWirdGelöscht)
{
    gruppe(QStringLiteral("Licht"));
    const long g = gruppe(kLangerName);
    öffnen();
    ASSERT_TRUE(wählen(f->Combo1, g));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Artikelgruppe wirklich löschen ?"));
    ASSERT_TRUE(menü(f->Artikelgruppe, f->ArtikelgruppeLöschen));
    warten();
    EXPECT_EQ(anzahl(QStringLiteral("SELECT gelöscht FROM Artikelgruppen WHERE ArtikelgruppenID = ?"), {g}), -1);
    EXPECT_EQ(f->Combo1->count(), 1);
    EXPECT_TRUE(dialoge.prüfen());
}

} // namespace

} // namespace bestandtest
