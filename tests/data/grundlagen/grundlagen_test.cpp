// Number reading, number text, list filling, panel placing and the stock-count
// table.
#include "data/bestand.h"
#include "data/einstellungen.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "schema/schema.h"
#include "core/zustand.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QComboBox>
#include <QListWidget>

using platform::db::Verbindung;

namespace {

// Reading takes the longest number at the start of the text and ignores the rest, so "7,5 kg" is
// 7.5 and text without a number is 0. Blanks between digits are skipped, d and e both open an
// exponent, and &H and &O read hexadecimal and octal. A single comma becomes a point in the
// caller's text too; with two commas the text stays as it was, yet "1,234,5" still reads as 1.234.
TEST(DatenGrundlagen, GetZahlwert)
{
    const struct {
        const char* text;
        double wert;
        const char* danach;  // the caller's text afterwards
    } fälle[] = {
        {"", 0, ""},           {"3,5", 3.5, "3.5"},   {"  7", 7, "  7"},       {"7,5 kg", 7.5, "7.5 kg"},
        {"-0,25", -0.25, "-0.25"}, {"1.234,5", 1.234, "1.234.5"}, {"1,234,5", 1.234, "1.234,5"},
        {"1 000", 1000, "1 000"}, {"1,5E3", 1500, "1.5E3"}, {"2d2", 200, "2d2"}, {"12 Stück", 12, "12 Stück"},
        {"abc", 0, "abc"},     {"&HFF", 255, "&HFF"},  {"&O17", 15, "&O17"},    {"+4", 4, "+4"},
        {"1.2.3", 1.2, "1.2.3"}, {"5e", 5, "5e"},      {"-", 0, "-"},
    };
    for (const auto& f : fälle) {
        // GetZahlwert may rewrite its argument, so each case gets its own string, which is
        // compared again after the call.
        QString t = QString::fromUtf8(f.text);
        EXPECT_DOUBLE_EQ(data::GetZahlwert(t), f.wert) << f.text;
        EXPECT_EQ(t, QString::fromUtf8(f.danach)) << f.text;
    }
}

TEST(DatenGrundlagen, Zahltext)
{
    const struct {
        double zahl;
        const char* text;
    } fälle[] = {{2, " 2"}, {0, " 0"}, {-3, "-3"}, {19, " 19"}, {16.5, " 16.5"}, {-0.25, "-0.25"}, {123456789, " 123456789"}};
    for (const auto& f : fälle) EXPECT_EQ(core::zahltext(f.zahl), QString::fromUtf8(f.text)) << f.zahl;
    // The sign blank of a positive number ends up in the SQL as a second blank after the equals
    // sign. The database does not mind it, but a comparison of query texts has to expect both.
    EXPECT_EQ(QStringLiteral("Select * From Berechtigungen where AdressenID = ") + core::zahltext(2),
              QStringLiteral("Select * From Berechtigungen where AdressenID =  2"));
}

// The functions under test are not handed a connection; they work on the one in the shared state.
// Each test therefore puts a new database there, and TearDown resets the whole state, because a
// test may also change other values in it, such as StandortID.
class DatenMitDatenbank : public testumgebung::MitOrdner {
protected:
    void SetUp() override
    {
        core::zustand().Datenbank = Verbindung::anlegen(pfad(QStringLiteral("Daten.mdb")));
    }
    void TearDown() override { core::zustandZurücksetzen(); }
    Verbindung& db() { return core::zustand().Datenbank; }
};

TEST_F(DatenMitDatenbank, ListeFüllen)
{
    using platform::db::FeldDef;
    db().tabelleAnlegen({QStringLiteral("Leute"),
                         {FeldDef::text(QStringLiteral("Suchname"), 50),
                          FeldDef::von(QStringLiteral("AdressenID"), platform::db::Feldtyp::Long)},
                         {}});
    // Only Meier and Lager may reach the list: a row whose name or id is Null is left out. The
    // negative id shows that ids below zero are kept.
    const QList<QList<platform::db::Wert>> zeilen = {
        {"Meier", 17}, {"Null-Id", platform::db::Wert()}, {platform::db::Wert(), 5}, {"Lager", -2}};
    for (const auto& z : zeilen) db().ausführen(QStringLiteral("INSERT INTO Leute VALUES (?, ?)"), z);

    QListWidget liste;
    // An entry from before the call, which has to be gone afterwards: filling replaces the content
    // and does not append.
    liste.addItem(QStringLiteral("alt"));
    data::ListeFüllen(&liste, QStringLiteral("SELECT Suchname, AdressenID FROM Leute ORDER BY AdressenID DESC"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    ASSERT_EQ(liste.count(), 2);
    // An entry carries its id in its own text: the name, 320 blanks, then the id as zahltext
    // writes it, hence " 17" with the sign blank. idAus and textAus take the two halves apart
    // again, so a change to this layout has to be made on both sides.
    EXPECT_EQ(liste.item(0)->text(), QStringLiteral("Meier") + QString(320, QLatin1Char(' ')) + QStringLiteral(" 17"));
    EXPECT_EQ(platform::controls::idAus(liste.item(0)->text()), 17);
    EXPECT_EQ(platform::controls::textAus(liste.item(0)->text()), QStringLiteral("Meier"));
    EXPECT_EQ(platform::controls::idAus(liste.item(1)->text()), -2);
    // A widget without a parent starts out hidden in Qt, so this holds only because ListeFüllen
    // shows the list.
    EXPECT_FALSE(liste.isHidden());

    // No row: empty and visible; a query that cannot run: the same, without a message.
    QComboBox combo;
    combo.hide();
    data::ListeFüllen(&combo, QStringLiteral("SELECT Suchname, AdressenID FROM Leute WHERE AdressenID = 99"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    EXPECT_EQ(combo.count(), 0);
    EXPECT_FALSE(combo.isHidden());

    // Filled: nothing chosen, no change fired.
    int änderungen = 0;
    // Qt selects the first entry by itself when an empty combo box gets one, and signals the
    // change. The counter at 0 together with index -1 shows that filling suppresses both.
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&] { ++änderungen; });
    data::ListeFüllen(&combo, QStringLiteral("SELECT Suchname, AdressenID FROM Leute"), QStringLiteral("Suchname"),
                      QStringLiteral("AdressenID"));
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(änderungen, 0);
    testumgebung::Dialogskript dialoge;
    // The list still holds its two entries from above, so a count of 0 shows that a failing query
    // empties it as well.
    data::ListeFüllen(&liste, QStringLiteral("SELECT Suchname FROM Fehlt"), QStringLiteral("Suchname"),
                      QStringLiteral("AdressenID"));
    EXPECT_EQ(liste.count(), 0);
    EXPECT_FALSE(liste.isHidden());
}

// Across, the panel gets half the free width: (1200 - 600) / 2 = 300. Down, it is not the half: of
// the free 900 - 300 = 600 it gets 200 above it, so it sits higher than the middle.
TEST(DatenGrundlagen, RahmenZentrieren)
{
    namespace ctl = platform::controls;
    ctl::setzeBildschirm(ctl::Bildschirm{1920, 1080, 96, 96});
    QWidget fenster;
    ctl::setzeFenstergeometrie(&fenster, 0, 0, 1200, 900);
    // The window owns the panel and deletes it at the end of the test.
    QWidget* rahmen = new QWidget(&fenster);
    ctl::platzieren(rahmen, 0, 0, 600, 300);
    rahmen->hide();
    data::RahmenZentrieren(rahmen, &fenster);
    EXPECT_EQ(ctl::twipsGeometrie(rahmen).value(), QRectF(300, 200, 600, 300));
    // isHidden and not isVisible: a child of a window that is not shown is never visible, even
    // after it has been shown itself.
    EXPECT_FALSE(rahmen->isHidden());
    // The screen set above applies beyond this test, so it is taken away again for the tests that
    // follow.
    ctl::setzeBildschirm(std::nullopt);
}

// Stock is counted per article and source. Of the single parts of article 7 two count, those with
// KombiID 0 and Null; of its kits the two of branch 2 count and the one of branch 5 does not. That
// makes two rows with 2 each, told apart by HerkunftID.
TEST_F(DatenMitDatenbank, BestandstabelleAufbauen)
{
    schema::EinzelteileTabelleAnlegen();
    schema::KombinationenTabelleAnlegen();
    core::zustand().StandortID = 2;
    // The rebuild fills its table through these queries, so they have to exist before it runs.
    schema::BestandsabfragenAnlegen();

    // kombi is a Wert and not an int so that a part can also be stored with Null.
    auto teil = [&](int artikel, bool einsetzbar, bool gelöscht, platform::db::Wert kombi, int niederlassung) {
        db().ausführen(QStringLiteral("INSERT INTO Einzelteile (ArtikelbezeichnungID, Einsetzbar, gelöscht, KombiID, "
                                      "Niederlassung) VALUES (?, ?, ?, ?, ?)"),
                       {artikel, einsetzbar, gelöscht, kombi, niederlassung});
    };
    teil(7, true, false, 0, 2);
    teil(7, true, false, platform::db::Wert(), 2);  // no kit: counts like 0
    teil(7, false, false, 0, 2);                    // unusable
    teil(7, true, true, 0, 2);                      // deleted
    teil(7, true, false, 4, 2);                     // in a kit
    teil(7, true, false, 0, 3);                     // another branch
    teil(8, false, false, 0, 2);                    // nothing usable: no row
    for (int niederlassung : {2, 2, 5})
        db().ausführen(QStringLiteral("INSERT INTO Kombinationen (KombiArtikelID, Einsetzbar, gelöscht, Niederlassung) "
                                      "VALUES (7, True, False, ?)"),
                       {niederlassung});

    // The first rebuild finds no table to delete: no message.
    testumgebung::Dialogskript dialoge;
    data::BestandstabelleAufbauen();
    auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, Anzahl FROM Bestand ORDER BY HerkunftID"));
    ASSERT_EQ(rs.anzahl(), 2);
    EXPECT_EQ(rs.feld(0).alsInt(), 7);
    EXPECT_EQ(rs.feld(1).alsInt(), 1);
    EXPECT_EQ(rs.feld(2).alsInt(), 2);
    rs.nächsterDatensatz();
    EXPECT_EQ(rs.feld(0).alsInt(), 7);
    EXPECT_EQ(rs.feld(1).alsInt(), 2);
    EXPECT_EQ(rs.feld(2).alsInt(), 2);
    rs.schließen();

    // Rebuilt again: the same counts, not doubled.
    data::BestandstabelleAufbauen();
    // Two rows and not four: the second rebuild replaces the table instead of adding to it.
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT count(*) FROM Bestand")).alsInt(), 2);
    const auto felder = db().felder(QStringLiteral("Bestand"));
    ASSERT_EQ(felder.size(), 3);
    EXPECT_EQ(felder[0].name, QStringLiteral("ArtikelID"));
    EXPECT_EQ(felder[1].typ, platform::db::Feldtyp::Integer);
}

TEST_F(DatenMitDatenbank, BestandstabelleMeldetAndereFehler)
{
    // Without the stock queries the first insert fails: a missing table is no
    // missing parameter, so the failure is shown with its number once, and
    // the rebuild is taken back as a whole.
    testumgebung::Dialogskript dialoge;
    // The answer has to be ready before the call, because the message comes up while the rebuild
    // is still running.
    dialoge->meldungBeantworten(platform::dialogs::Knopf::ok);
    EXPECT_FALSE(data::BestandstabelleAufbauen());
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    // The number goes through zahltext, so the message begins with the sign blank.
    EXPECT_EQ(dialoge->angezeigt()[0].text, core::zahltext(platform::db::fehlernummer::TabelleFehlt) +
                                                QStringLiteral("\nBestandstabelle"));
    EXPECT_FALSE(db().tabelleExistiert(QStringLiteral("Bestand")));
}

// The setting is read from the table at every call, so a change takes effect at once. The new
// table has it switched off, -1 switches it on, and a missing row counts as off, not as an error.
TEST_F(DatenMitDatenbank, IstAutobuchung)
{
    schema::EinstellungenTabelleAnlegen();
    EXPECT_FALSE(data::istAutobuchung());
    db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = -1 WHERE Text = 'Autobuchung'"));
    EXPECT_TRUE(data::istAutobuchung());
    db().ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE Text = 'Autobuchung'"));
    EXPECT_FALSE(data::istAutobuchung());
}

} // namespace
