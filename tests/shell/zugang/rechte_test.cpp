// The rights check against the rows of Berechtigungen.
#include "umgebung.h"

#include "core/rechte.h"
#include "core/zustand.h"
#include "support/skript.h"

using platform::dialogs::Knopf;
using platform::db::Wert;

namespace {

// kFehlt answers a user whose right does not suffice, kEinloggen a caller with nobody logged in.
// The tests tell the two grounds for refusal apart by these texts.
const QString kFehlt = QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang");
const QString kEinloggen = QStringLiteral("Loggen Sie sich ein!");

// Meier exists but is neither logged in nor given a row. Tests that need a user set
// AktuellerBenutzer themselves, and NiemandEingeloggt relies on nobody being set.
class Rechte : public zugang_test::Zugang {
protected:
    long meier = 0;

    void SetUp() override
    {
        Zugang::SetUp();
        meier = mitarbeiter(QStringLiteral("Meier"));
        core::zustand().BerechtigungenPrüfen = true;
    }
    // Appends a row even if the id already has one, which ErsteZeileZählt uses. Adressen is fixed
    // at 3, so a refusal for Kalender shows that the column asked for was read.
    void rechteZeile(long id, const Wert& kalender)
    {
        db().ausführen(QStringLiteral("INSERT INTO Berechtigungen (AdressenID, Adressen, Kalender) VALUES (?, 3, ?)"),
                       {id, kalender});
    }
};

TEST_F(Rechte, GespeicherterWertGegenStufe)
{
    struct Fall {
        Wert gespeichert;
        short stufe;
        short erwartet;
    };
    // Null and 0 grant nothing, 1 grants level 1 only, 3 grants both. A stored 2 passes level 1
    // although 2 & 1 is 0, so the expected results follow size (2 >= 1, but 2 < 3) and not single
    // bits.
    const Fall fälle[] = {
        {Wert(), 1, 0}, {Wert(), 3, 0}, {0, 1, 0}, {0, 3, 0}, {1, 1, 1}, {1, 3, 0},
        {2, 1, 1},      {2, 3, 0},      {3, 1, 1}, {3, 3, 1},
    };
    core::zustand().AktuellerBenutzer = meier;
    rechteZeile(meier, Wert());
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.gespeichert.alsText().toStdString() + " Stufe " + std::to_string(f.stufe));
        // There is no WHERE, as the test works on the one row inserted above; a second row would
        // be changed along with it.
        db().ausführen(QStringLiteral("UPDATE Berechtigungen SET Kalender = ?"), {f.gespeichert});
        testumgebung::Dialogskript d;
        if (!f.erwartet) d->meldungBeantworten(Knopf::ok, kFehlt);
        EXPECT_EQ(core::istBerechtigt(QStringLiteral("Kalender"), f.stufe, true), f.erwartet);
        if (!f.erwartet) {
            ASSERT_EQ(d->angezeigt().size(), 1u);
            EXPECT_EQ(d->angezeigt()[0].titel, QStringLiteral("Vorbix"));
        }
    }
}

// Both a missing login and a missing row would be grounds to refuse, and Auftragserfassung is not
// even an area, yet level 3 is granted. This needs the stored switch to be off too, since the next
// test shows that it overrides the one in memory.
TEST_F(Rechte, SchalterAusLässtAllesDurch)
{
    testumgebung::Dialogskript d;
    core::zustand().BerechtigungenPrüfen = false;
    for (long benutzer : {0L, meier}) {
        core::zustand().AktuellerBenutzer = benutzer;
        EXPECT_EQ(core::istBerechtigt(QStringLiteral("Kalender"), 3, true), 1);
        EXPECT_EQ(core::istBerechtigt(QStringLiteral("Auftragserfassung"), 3, true), 1);
    }
    EXPECT_TRUE(d->angezeigt().empty());
}

TEST_F(Rechte, EinAndererArbeitsplatzHatDenSchalterEingeschaltet)
{
    // This process read "off" at its start; the stored switch counts at once.
    core::zustand().BerechtigungenPrüfen = false;
    db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = 1 WHERE EinstellID = 5"));
    testumgebung::Dialogskript d;
    // The login message, not kFehlt, is expected because nobody is logged in here.
    d->meldungBeantworten(Knopf::ok, kEinloggen);
    EXPECT_EQ(core::istBerechtigt(QStringLiteral("Kalender"), 1, true), 0);
}

TEST_F(Rechte, NiemandEingeloggt)
{
    testumgebung::Dialogskript d;
    // The row with full rights shows that the refusal comes from the missing login and not from a
    // missing right.
    rechteZeile(meier, 3);
    d->meldungBeantworten(Knopf::ok, kEinloggen);
    EXPECT_EQ(core::istBerechtigt(QStringLiteral("Kalender"), 1, true), 0);
    EXPECT_EQ(d->angezeigt()[0].titel, QStringLiteral("Vorbix"));
    // With false as the last argument the answer is the same but silent, so the message count
    // stays at 1.
    EXPECT_EQ(core::istBerechtigt(QStringLiteral("Kalender"), 1, false), 0);
    EXPECT_EQ(d->angezeigt().size(), 1u);
}

TEST_F(Rechte, OhneZeileOhneSpalteOderKeinBereich)
{
    testumgebung::Dialogskript d;
    core::zustand().AktuellerBenutzer = meier;
    // No row for this staff member.
    d->meldungBeantworten(Knopf::ok, kFehlt);
    EXPECT_EQ(core::istBerechtigt(QStringLiteral("Adressen"), 1, true), 0);
    EXPECT_EQ(core::istBerechtigt(QStringLiteral("Adressen"), 1, false), 0);

    // From here on Meier holds 3 in Adressen and Kalender, so the refusals below can only come
    // from the area name.
    rechteZeile(meier, 3);
    // Column names compared without regard to case.
    EXPECT_EQ(core::istBerechtigt(QStringLiteral("kalender"), 3, true), 1);
    // Names that are no area column: refused for everybody, and no text of
    // them reaches the SQL.
    for (const QString& bereich : {QStringLiteral("Auftragserfassung"), QStringLiteral("AdressenID"),
                                   QStringLiteral("Adressen FROM Berechtigungen --"), QString()}) {
        SCOPED_TRACE(bereich.toStdString());
        // AdressenID is a real column holding a number, so a check that accepted any column of the
        // table could take the staff id for a right.
        d->meldungBeantworten(Knopf::ok, kFehlt);
        EXPECT_EQ(core::istBerechtigt(bereich, 1, true), 0);
    }
}

TEST_F(Rechte, ErsteZeileZählt)
{
    testumgebung::Dialogskript d;
    core::zustand().AktuellerBenutzer = meier;
    // The order of the two inserts matters: the first row's 1 is below level 3 and refuses, while
    // taking the last or the highest value would find 3 and grant.
    rechteZeile(meier, 1);
    rechteZeile(meier, 3);
    d->meldungBeantworten(Knopf::ok, kFehlt);
    EXPECT_EQ(core::istBerechtigt(QStringLiteral("Kalender"), 3, true), 0);
}

} // namespace
