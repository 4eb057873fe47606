// The rights editor driven by clicks: every click is stored at once.
#include "umgebung.h"

#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "core/rechte.h"
#include "shell/rechteeditor.h"
#include "core/zustand.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"
#include "support/skript.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>

using platform::db::FeldDef;
using platform::db::Feldtyp;
using platform::db::Wert;
using platform::dialogs::Knopf;
namespace ctl = platform::controls;

namespace {

const QString kJa = QStringLiteral("Ja");
const QString kNein = QStringLiteral("Nein");
enum Spalte { Lesen = 1, Schreiben = 2 };
constexpr int kErsteBereichszeile = 2;  // row 0 captions, row 1 the spacer

// The areas that the tests look at, in their column order.
const QStringList kBereiche{QStringLiteral("Adressen"), QStringLiteral("Verleihaufträge"),
                            QStringLiteral("BestandserfassungVerleih"), QStringLiteral("Kalender"),
                            QStringLiteral("Venues"), QStringLiteral("PreislisteDrucken")};

class Rechteeditor : public zugang_test::Zugang {
protected:
    long meier = 0, schulz = 0;
    ctl::Fenster* fenster = nullptr;
    QCheckBox* schalter = nullptr;
    QComboBox* liste = nullptr;
    ctl::Gitter* gitter = nullptr;

    void SetUp() override
    {
        Zugang::SetUp();
        meier = mitarbeiter(QStringLiteral("Meier"));
        schulz = mitarbeiter(QStringLiteral("Schulz"));
        // Stored before the upgrade added PreislisteDrucken: Null there.
        db().ausführen(QStringLiteral("INSERT INTO Berechtigungen (AdressenID, Adressen, Verleihaufträge, "
                                      "BestandserfassungVerleih, Kalender, Venues) VALUES (?, 1, 3, 0, 2, 3)"),
                       {meier});
        db().feldAnfügen(QStringLiteral("Berechtigungen"),
                         FeldDef::von(QStringLiteral("PreislisteDrucken"), Feldtyp::Integer));
    }

    void öffnen()
    {
        fenster = ctl::fenster(QStringLiteral("Berechtigungen"));
        ASSERT_NE(fenster, nullptr);
        fenster->show();
        schalter = fenster->findChild<QCheckBox*>(QStringLiteral("Check1"));
        liste = fenster->findChild<QComboBox*>(QStringLiteral("Combo1"));
        gitter = fenster->findChild<ctl::Gitter*>(QStringLiteral("MSFlexGrid1"));
        ASSERT_TRUE(schalter && liste && gitter);
    }
    void wählen(const QString& suchname) { liste->setCurrentIndex(liste->findText(suchname, Qt::MatchStartsWith)); }
    int zeileVon(const QString& bereich)
    {
        for (int z = kErsteBereichszeile; z < gitter->zeilen(); ++z)
            if (gitter->text(z, 0) == bereich) return z;
        ADD_FAILURE() << "kein Bereich " << bereich.toStdString();
        return -1;
    }
    void klicken(int zeile, int spalte)
    {
        const QRect r = gitter->visualRect(gitter->model()->index(zeile, spalte));
        zugang_test::klicken(gitter->viewport(), r.center());
    }
    void klicken(const QString& bereich, int spalte) { klicken(zeileVon(bereich), spalte); }
    // The grid texts of the areas of kBereiche in one column.
    QStringList texte(int spalte)
    {
        QStringList t;
        for (const QString& b : kBereiche) t << gitter->text(zeileVon(b), spalte);
        return t;
    }
    QStringList alleTexte(int spalte)
    {
        QStringList t;
        for (int z = kErsteBereichszeile; z < gitter->zeilen(); ++z) t << gitter->text(z, spalte);
        return t;
    }
    // The stored values of the areas of kBereiche, and of all areas.
    QList<Wert> gespeichert(long id, const QStringList& bereiche = kBereiche)
    {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Berechtigungen WHERE AdressenID = ?"), {id});
        QList<Wert> w;
        if (!rs.eof())
            for (const QString& b : bereiche) w << rs.feld(b);
        return w;
    }
    QList<Wert> alleGespeichert(long id)
    {
        QStringList namen;
        for (int z = kErsteBereichszeile; z < gitter->zeilen(); ++z) namen << gitter->text(z, 0);
        return gespeichert(id, namen);
    }
    Wert schalterzeile() { return wert(QStringLiteral("SELECT Einstellung FROM Einstellungen WHERE EinstellID = 5")); }
};

TEST_F(Rechteeditor, ÖffnenLegtDieFehlendeSchalterzeileAn)
{
    testumgebung::Dialogskript d;
    db().ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE EinstellID = 5"));
    öffnen();
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Berechtigungen"));
    EXPECT_EQ(schalterzeile().alsInt(), 0);
    EXPECT_EQ(wert(QStringLiteral("SELECT Text FROM Einstellungen WHERE EinstellID = 5")).alsText(),
              QStringLiteral("Berechtigungen"));
    EXPECT_FALSE(schalter->isChecked());
    EXPECT_EQ(schalter->text(), QStringLiteral("Berechtigungen prüfen"));

    // Captions, the spacer row, and one row per column after AdressenID, in
    // the table's order, the area added later included.
    EXPECT_EQ(gitter->text(0, 0), QStringLiteral("Fenster"));
    EXPECT_EQ(gitter->text(0, Lesen), QStringLiteral("Lesen"));
    EXPECT_EQ(gitter->text(0, Schreiben), QStringLiteral("Schreiben"));
    EXPECT_EQ(gitter->text(1, 0), QString());
    QStringList spalten;
    for (const auto& f : db().felder(QStringLiteral("Berechtigungen"))) spalten << f.name;
    spalten.removeFirst();
    EXPECT_EQ(alleTexte(0), spalten);
    EXPECT_EQ(spalten.size(), 30);
    EXPECT_EQ(gitter->text(gitter->zeilen() - 1, 0), QStringLiteral("PreislisteDrucken"));
    EXPECT_EQ(gitter->festeZeilen(), 1);
    EXPECT_EQ(gitter->festeSpalten(), 0);
    EXPECT_DOUBLE_EQ(gitter->spaltenbreite(0), 4000 * 1.5);
    EXPECT_DOUBLE_EQ(gitter->spaltenbreite(Lesen), 1500 * 1.5);
    EXPECT_FALSE(gitter->isEnabled());
    EXPECT_EQ(liste->currentIndex(), -1);
    EXPECT_EQ(liste->count(), 3);

    // The box writes the row and switches this process at once.
    schalter->click();
    EXPECT_EQ(schalterzeile().alsInt(), 1);
    EXPECT_TRUE(core::zustand().BerechtigungenPrüfen);
    schalter->click();
    EXPECT_EQ(schalterzeile().alsInt(), 0);
    EXPECT_FALSE(core::zustand().BerechtigungenPrüfen);
    EXPECT_EQ(core::istBerechtigt(QStringLiteral("Kalender"), 3, true), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Einstellungen WHERE EinstellID = 5")).alsInt(), 1);
}

TEST_F(Rechteeditor, GespeicherterSchalterWirdAngezeigtUndGilt)
{
    testumgebung::Dialogskript d;
    db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = 1 WHERE EinstellID = 5"));
    öffnen();
    EXPECT_TRUE(schalter->isChecked());
    EXPECT_TRUE(core::zustand().BerechtigungenPrüfen);
    EXPECT_EQ(schalterzeile().alsInt(), 1);
}

TEST_F(Rechteeditor, AnzeigeNachWahlUndFreigabeDesGitters)
{
    testumgebung::Dialogskript d;
    öffnen();
    // The first entry (the placeholder) does not enable the grid.
    wählen(QStringLiteral(" Kein Adressat"));
    EXPECT_FALSE(gitter->isEnabled());
    EXPECT_EQ(alleTexte(Lesen), QStringList(30, QString()));

    wählen(QStringLiteral("Meier"));
    EXPECT_TRUE(gitter->isEnabled());
    EXPECT_TRUE(gitter->isVisible());
    // 1 read, 3 both, 0 none, 2 write only, 3 both, Null none.
    EXPECT_EQ(texte(Lesen), (QStringList{kJa, kJa, kNein, kNein, kJa, kNein}));
    EXPECT_EQ(texte(Schreiben), (QStringList{kNein, kJa, kNein, kJa, kJa, kNein}));
    EXPECT_EQ(gitter->text(zeileVon(QStringLiteral("Fahrzeuge")), Lesen), kNein);  // Null

    // No row: empty cells. The grid stays enabled from now on.
    wählen(QStringLiteral("Schulz"));
    EXPECT_EQ(alleTexte(Lesen), QStringList(30, QString()));
    EXPECT_EQ(alleTexte(Schreiben), QStringList(30, QString()));
    wählen(QStringLiteral(" Kein Adressat"));
    EXPECT_TRUE(gitter->isEnabled());
}

TEST_F(Rechteeditor, JederKlickWirdGespeichert)
{
    testumgebung::Dialogskript d;
    öffnen();
    // Without a row, the first click appends one: 0 everywhere but the clicked read.
    wählen(QStringLiteral("Schulz"));
    klicken(QStringLiteral("Kalender"), Lesen);
    QList<Wert> erwartet(30, Wert(0));
    erwartet[zeileVon(QStringLiteral("Kalender")) - kErsteBereichszeile] = 1;
    EXPECT_EQ(alleGespeichert(schulz), erwartet);
    EXPECT_EQ(texte(Lesen), (QStringList{QString(), QString(), QString(), kJa, QString(), QString()}));
    // Write is forced to "Nein" where read is not "Ja"; the clicked area keeps its empty cell.
    QStringList schreiben(30, kNein);
    schreiben[zeileVon(QStringLiteral("Kalender")) - kErsteBereichszeile] = QString();
    EXPECT_EQ(alleTexte(Schreiben), schreiben);

    // Write without read is undone by the store.
    klicken(QStringLiteral("Venues"), Schreiben);
    EXPECT_EQ(gitter->text(zeileVon(QStringLiteral("Venues")), Schreiben), kNein);
    EXPECT_EQ(gespeichert(schulz, {QStringLiteral("Venues")}), QList<Wert>{0});
    klicken(QStringLiteral("Kalender"), Schreiben);
    EXPECT_EQ(gespeichert(schulz, {QStringLiteral("Kalender")}), QList<Wert>{3});

    // Clearing the read of an area with both clears both.
    klicken(QStringLiteral("Kalender"), Lesen);
    EXPECT_EQ(gitter->text(zeileVon(QStringLiteral("Kalender")), Lesen), kNein);
    EXPECT_EQ(gitter->text(zeileVon(QStringLiteral("Kalender")), Schreiben), kNein);
    EXPECT_EQ(gespeichert(schulz, {QStringLiteral("Kalender")}), QList<Wert>{0});

    // A row stored before the new area: the next store writes the area too.
    wählen(QStringLiteral("Meier"));
    klicken(QStringLiteral("PreislisteDrucken"), Lesen);
    EXPECT_EQ(gespeichert(meier), (QList<Wert>{1, 3, 0, 0, 3, 1}));
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Berechtigungen")).alsInt(), 2);

    // Clicks on the area names do nothing.
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET Adressen = 0 WHERE AdressenID = ?"), {meier});
    klicken(QStringLiteral("Adressen"), 0);
    EXPECT_EQ(gespeichert(meier, {QStringLiteral("Adressen")}), QList<Wert>{0});
}

TEST_F(Rechteeditor, KlickAufDieÜberschriftSetztDieGanzeSpalte)
{
    testumgebung::Dialogskript d;
    öffnen();
    wählen(QStringLiteral("Meier"));
    // The heading selects its column from the spacer row on; the first
    // area's value, toggled, goes into every row.
    klicken(0, Lesen);
    EXPECT_EQ(gitter->zeile(), 1);
    EXPECT_EQ(alleTexte(Lesen), QStringList(30, kNein));
    EXPECT_EQ(alleGespeichert(meier), QList<Wert>(30, Wert(0)));
    klicken(0, Lesen);
    klicken(0, Schreiben);
    EXPECT_EQ(alleTexte(Schreiben), QStringList(30, kJa));
    EXPECT_EQ(alleGespeichert(meier), QList<Wert>(30, Wert(3)));
}

TEST_F(Rechteeditor, SchließenZeigtDieSchaltzentrale)
{
    testumgebung::Dialogskript d;
    ctl::registrieren(QStringLiteral("Schaltzentrale"), [] { return new ctl::Fenster(QStringLiteral("Schaltzentrale")); });
    öffnen();
    auto* schließen = fenster->findChild<QAction*>(QStringLiteral("mnuSchließen"));
    ASSERT_NE(schließen, nullptr);
    EXPECT_EQ(schließen->shortcut(), QKeySequence(Qt::Key_F4));
    schließen->trigger();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Berechtigungen")));
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Schaltzentrale")));
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Schaltzentrale"))->isVisible());
}


// Another workstation changes the chosen staff member or his rights between
// the grid's read and a click's store: the click writes only the areas it
// changes, each while it still holds what the grid showed, and only for a
// staff member; otherwise nothing is written and the editor shows what is stored.
struct RechteNebenherFall {
    const char* name;
    bool schulz;          // Schulz (no row yet) instead of Meier
    const char* sql;      // the other workstation's step; ? is the id
    int spalte;           // the click on the area Adressen
    const char* meldung;  // empty: stored without a message
    const char* danach;   // the stored values of kBereiche afterwards
};

class RechteNebenher : public Rechteeditor, public ::testing::WithParamInterface<RechteNebenherFall> {};

TEST_P(RechteNebenher, NurDieGezeigtenRechteWerdenGeaendert)
{
    const RechteNebenherFall& fall = GetParam();
    const long id = fall.schulz ? schulz : meier;
    testumgebung::Dialogskript d;
    if (*fall.meldung) d->meldungBeantworten(Knopf::ok, QString::fromUtf8(fall.meldung));
    öffnen();
    wählen(fall.schulz ? QStringLiteral("Schulz") : QStringLiteral("Meier"));
    testumgebung::ZweiterArbeitsplatz platz2(datei(), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] { db().ausführen(QString::fromUtf8(fall.sql), {id}); });
    klicken(QStringLiteral("Adressen"), fall.spalte);
    ASSERT_TRUE(d.prüfen());
    EXPECT_TRUE(dazwischen.ausgelöst());

    QStringList danach;
    for (const Wert& w : gespeichert(id)) danach << (w.istNull() ? QStringLiteral("Null") : w.alsText());
    EXPECT_EQ(danach.join(QLatin1Char(' ')), QString::fromUtf8(fall.danach));
    if (QString::fromUtf8(fall.meldung).startsWith(QStringLiteral("Der Mitarbeiter"))) {
        // The list as it is now, nobody chosen, the grid locked.
        EXPECT_EQ(liste->findText(QStringLiteral("Meier"), Qt::MatchStartsWith), -1);
        EXPECT_EQ(liste->currentIndex(), -1);
        EXPECT_FALSE(gitter->isEnabled());
    } else if (*fall.meldung) {
        // The grid shows the stored rights.
        const Wert adressen = gespeichert(id, {QStringLiteral("Adressen")}).value(0);
        const bool lesen = !adressen.istNull() && (adressen.alsGanzzahl() == 1 || adressen.alsGanzzahl() == 3);
        EXPECT_EQ(gitter->text(zeileVon(QStringLiteral("Adressen")), Lesen),
                  adressen.istNull() ? kNein : lesen ? kJa : kNein);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zugang, RechteNebenher,
    ::testing::Values(
        RechteNebenherFall{"Entfernt", false, "DELETE FROM Adressen WHERE AdressenID = ?", Schreiben,
                           "Der Mitarbeiter ist nicht mehr vorhanden.", "1 3 0 2 3 Null"},
        RechteNebenherFall{"KeinPersonalMehr", false, "UPDATE Adressen SET Personal = False WHERE AdressenID = ?",
                           Schreiben, "Der Mitarbeiter ist nicht mehr vorhanden.", "1 3 0 2 3 Null"},
        RechteNebenherFall{"AndererBereichGeaendert", false,
                           "UPDATE Berechtigungen SET Venues = 1 WHERE AdressenID = ?", Schreiben, "",
                           "3 3 0 0 1 0"},
        RechteNebenherFall{"GleicherBereichGeaendert", false,
                           "UPDATE Berechtigungen SET Adressen = 0 WHERE AdressenID = ?", Schreiben,
                           "Die Berechtigungen wurden inzwischen an einem anderen Arbeitsplatz geändert!",
                           "0 3 0 2 3 Null"},
        RechteNebenherFall{"GleicherBereichGleichGeaendert", false,
                           "UPDATE Berechtigungen SET Adressen = 3 WHERE AdressenID = ?", Schreiben, "",
                           "3 3 0 0 3 0"},
        RechteNebenherFall{"ZeileAngelegt", true,
                           "INSERT INTO Berechtigungen (AdressenID, Kalender) VALUES (?, 3)", Lesen,
                           "Die Berechtigungen wurden inzwischen an einem anderen Arbeitsplatz geändert!",
                           "Null Null Null 3 Null Null"}),
    [](const ::testing::TestParamInfo<RechteNebenherFall>& i) { return std::string(i.param.name); });

// The field spoilers of a click: the user gives Meier the right to write addresses.
class RechteFelder : public Rechteeditor, public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

TEST_P(RechteFelder, NurDerGeklickteBereichUndNurUeberDemGelesenen)
{
    testumgebung::ZweiterArbeitsplatz platz2(datei(), QStringLiteral("PLATZ2"));
    testumgebung::Dialogskript dialoge;
    const QString geändert = QStringLiteral("Die Berechtigungen wurden inzwischen an einem anderen Arbeitsplatz geändert!");
    const testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("Berechtigungen"),
        .zeile = QStringLiteral("AdressenID = ?"),
        .id = meier,
        .öffnen =
            [&] {
                öffnen();
                wählen(QStringLiteral("Meier"));
            },
        .tippen = [] {},
        .speichern = [&] { klicken(QStringLiteral("Adressen"), Schreiben); },
        .gezeigt =
            [&] {
                const int z = zeileVon(QStringLiteral("Adressen"));
                if (gitter->text(z, Lesen) != kJa) return QStringLiteral("0");
                return gitter->text(z, Schreiben) == kJa ? QStringLiteral("3") : QStringLiteral("1");
            },
        .getippt = {QStringLiteral("Adressen"), QStringLiteral("3")},
        .dortGetippt = {QStringLiteral("Adressen"), QStringLiteral("0")},
        .anderesFeld = {QStringLiteral("Venues"), QStringLiteral("1")},
        .zuvor = QString(),  // the row is removed, and not made anew
        .löschen = QStringLiteral("DELETE FROM Berechtigungen WHERE AdressenID = ?"),
        .meldungGeändert = geändert,
        .meldungFehlt = geändert,
        .lesen =
            [&](const QString& spalte) {
                return wert(QStringLiteral("SELECT [%1] FROM Berechtigungen WHERE AdressenID = ?").arg(spalte), {meier})
                    .alsText()
                    .trimmed();
            },
    };
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, platz2);
}

INSTANTIATE_TEST_SUITE_P(Spoiler, RechteFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

// After a refusal the grid shows the rights as stored, and the next click is
// stored on them: the row removed elsewhere is made anew; an area changed
// elsewhere is changed from its stored value (and, as every store does, a
// write without read and an empty area go to 0).
struct RechteDanachFall {
    const char* name;
    const char* sql;        // the other workstation's step on Meier's row; ? is the id
    const char* gezeigt;    // Lesen of kBereiche after the refusal
    const char* danach;     // the stored values of kBereiche after the next click
};

class RechteDanach : public Rechteeditor, public ::testing::WithParamInterface<RechteDanachFall> {};

TEST_P(RechteDanach, DerNaechsteKlickWirdGespeichert)
{
    const RechteDanachFall& fall = GetParam();
    testumgebung::Dialogskript d;
    d->meldungBeantworten(Knopf::ok, QStringLiteral("Die Berechtigungen wurden inzwischen an einem anderen Arbeitsplatz geändert!"));
    öffnen();
    wählen(QStringLiteral("Meier"));
    {
        testumgebung::ZweiterArbeitsplatz platz2(datei(), QStringLiteral("PLATZ2"));
        testumgebung::Dazwischen dazwischen(platz2, [&] { db().ausführen(QString::fromUtf8(fall.sql), {meier}); });
        klicken(QStringLiteral("Adressen"), Schreiben);
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    ASSERT_TRUE(d.prüfen());
    EXPECT_EQ(texte(Lesen).join(QLatin1Char(' ')), QString::fromUtf8(fall.gezeigt));
    klicken(QStringLiteral("Adressen"), Lesen);
    EXPECT_TRUE(d.prüfen());
    QStringList danach;
    for (const Wert& w : gespeichert(meier)) danach << (w.istNull() ? QStringLiteral("Null") : w.alsText());
    EXPECT_EQ(danach.join(QLatin1Char(' ')), QString::fromUtf8(fall.danach));
}

INSTANTIATE_TEST_SUITE_P(
    Zugang, RechteDanach,
    ::testing::Values(
        // No row: every cell empty; the click makes the row, 0 but the area clicked.
        RechteDanachFall{"ZeileEntfernt", "DELETE FROM Berechtigungen WHERE AdressenID = ?", "     ", "1 0 0 0 0 0"},
        RechteDanachFall{"GleicherBereichGeaendert", "UPDATE Berechtigungen SET Adressen = 0 WHERE AdressenID = ?",
                         "Nein Ja Nein Nein Ja Nein", "1 3 0 0 3 0"}),
    testumgebung::NachName{});

} // namespace
