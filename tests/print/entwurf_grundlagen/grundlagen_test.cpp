// The drawing steps of designed documents on the recording target, in
// millimetres, Arial 10: cells, wrapping, line counts and stored fonts.
#include "print/entwurf/grundlagen.h"

#include "print/entwurf/dateien.h"

#include "core/zustand.h"
#include "fensterumgebung/fensterdatenbank.h"
#include "platform/print/aufzeichnungsziel.h"
#include "support/datenbank.h"
#include "support/testumgebung.h"

#include <QDir>
#include <QFile>

#include <deque>

namespace pp = platform::print;
using platform::db::Wert;
using pp::Vorgangsart;

namespace {

// Draws cells, wrapped text and stored fonts on a target that records each operation, then
// compares the recorded positions, texts, fonts and colours with expected values. The helpers
// texte, breite and zeile read the newest target in the deque, so a loop that calls frisch for
// each case sees that case alone. The member ziel stays bound to the first target, which is why
// some tests shadow it with a local of the same name. Expected places are mostly computed from the
// target's own text measurements instead of fixed numbers. Font and attachment rows go into the
// database that SetUp creates before each test.
class Grundlagen : public testumgebung::MitOrdner {
protected:
    testumgebung::Dialogskript dialoge;
    // A deque, because emplace_back leaves references to its existing elements valid; a vector
    // could move them and leave ziel and the locals dangling.
    std::deque<pp::AufzeichnungsZiel> papiere;  // every target of the test stays valid
    // Its initialiser calls frisch, which appends to papiere, so it must stay declared after
    // papiere: members are initialised in the order of their declaration.
    pp::AufzeichnungsZiel& ziel = frisch();

    // A new, empty target in millimetres with Arial 10: the last one.
    pp::AufzeichnungsZiel& frisch()
    {
        pp::AufzeichnungsZiel& neu = papiere.emplace_back();
        neu.setzeMaßeinheit(pp::Maßeinheit::Millimeter);
        neu.setzeSchrift(pp::Schrift{QStringLiteral("Arial"), 10});
        return neu;
    }

    // An ASSERT inside a helper only leaves that helper. The macro passes the failure on, and
    // GoogleTest then skips the test body.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(testumgebung::fensterdatenbankAnlegen(ordner, dialoge)); }
    void TearDown() override { testumgebung::fensterdatenbankAufräumen(); }

    QList<pp::Vorgang> texte() const { return papiere.back().vorgänge(Vorgangsart::Text); }
    double breite(const QString& t) const { return papiere.back().textbreite(t); }
    // Line height in the font set at the moment of the call, so a test that changes the font must
    // call this after the change.
    double zeile() const { return papiere.back().texthöhe(QStringLiteral("A")); }

    // Returns the new row's ID, which the tests bind to the placeholder of their ElementID query.
    long long element(const QMap<QString, Wert>& werte)
    {
        return testumgebung::einfügen(core::zustand().Datenbank, QStringLiteral("Druckelemente"), werte);
    }
};

// Where the text of a cell at x 20, y 50, 30 wide, 6 high begins, by code.
TEST_F(Grundlagen, ZelltextStehtNachSeinerAusrichtung)
{
    // Measured here on the first target; the targets of the loop have the same font and unit, so
    // the widths agree.
    const QString t = QStringLiteral("Menge");
    struct Fall {
        // Left and right keep 1 mm from the cell's edge: left begins at 20 + 1 = 21, right ends at
        // 20 + 30 - 1 = 49. Centred text has no such inset, and the unlisted code 3 starts exactly
        // at the cell's x.
        int ausrichtung;
        double x;
        bool zeilenende;
    } fälle[] = {
        {print::ausrichtung::links, 21, true},
        {print::ausrichtung::rechts, 20 + 30 - breite(t) - 1, false},
        {print::ausrichtung::zentriert, 20 + (30 - breite(t)) / 2, false},
        {3, 20, false},
    };
    for (const Fall& f : fälle) {
        pp::AufzeichnungsZiel& ziel = frisch();
        // Goes in as the cell's left edge and comes back as the place where the text begins, so it
        // must be set again for each case.
        double x = 20;
        print::TabellenzelleDrucken(x, 50, 30, 6, false, t, f.ausrichtung, ziel, 0);
        SCOPED_TRACE(f.ausrichtung);
        ASSERT_EQ(texte().size(), 1);
        EXPECT_DOUBLE_EQ(texte()[0].x1, f.x);
        EXPECT_DOUBLE_EQ(texte()[0].y1, 50);
        EXPECT_EQ(texte()[0].zeilenende, f.zeilenende);
        EXPECT_DOUBLE_EQ(x, f.x);
        // Left-aligned ends below its line; the others stay on it behind the text.
        EXPECT_DOUBLE_EQ(ziel.y(), f.zeilenende ? 50 + zeile() : 50);
    }
    // A right-aligned text wider than its cell starts left of it.
    pp::AufzeichnungsZiel& ziel = frisch();
    // The start is 20 + 5 - 1 minus the text width, and nothing clamps it to the cell.
    double x = 20;
    print::TabellenzelleDrucken(x, 50, 5, 6, false, t, print::ausrichtung::rechts, ziel, 0);
    EXPECT_LT(x, 20);
}

// A one-line text element stays on the 210 mm wide page: where its code and x
// would put it beyond an edge, it begins at the left edge or ends at the right.
TEST_F(Grundlagen, EinzeiligerTextBleibtAufDerSeite)
{
    const QString lang = QStringLiteral("Rechnung-Nr: 2024-0001");
    const QString breit = QString(lang + QLatin1Char(' ')).repeated(8);
    struct Fall {
        const char* name;
        // The anchor, whose meaning depends on the code: the text's left edge, its middle or its
        // right edge. Right-aligned at 10, the longer text would begin at 10 minus its width,
        // which is negative, so 0 is expected.
        double x;
        int ausrichtung;
        QString text;
        double links;  // where it begins
    } fälle[] = {
        {"rechtsbündig bei 10", 10, print::ausrichtung::rechts, lang, 0},
        {"zentriert bei 5", 5, print::ausrichtung::zentriert, lang, 0},
        {"linksbündig bei -3", -3, print::ausrichtung::links, lang, 0},
        {"linksbündig bei 200", 200, print::ausrichtung::links, lang, 210 - breite(lang)},
        {"zentriert bei 205", 205, print::ausrichtung::zentriert, lang, 210 - breite(lang)},
        {"rechtsbündig bei 150", 150, print::ausrichtung::rechts, lang, 150 - breite(lang)},
        {"linksbündig bei 20", 20, print::ausrichtung::links, lang, 20},
        {"breiter als die Seite", 100, print::ausrichtung::zentriert, breit, 0},
    };
    // Guards the last case, which proves nothing unless the text is really wider than the page.
    ASSERT_GT(breite(breit), 210);
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        frisch().setzeY(40);
        print::ausgerichtetDrucken(papiere.back(), f.x, f.ausrichtung, f.text);
        ASSERT_EQ(texte().size(), 1);
        EXPECT_NEAR(texte()[0].x1, f.links, 1e-9);
        // The text is shifted as a whole, not cut: its recorded width is still the full one.
        EXPECT_NEAR(texte()[0].x2 - texte()[0].x1, breite(f.text), 1e-9);
        EXPECT_DOUBLE_EQ(texte()[0].y1, 40);
    }
}

TEST_F(Grundlagen, ZelleOhneBreiteZeichnetNichts)
{
    // A position other than the origin, so that a cell which moved the target would be noticed.
    ziel.setzePosition(7, 9);
    double x = 20;
    // Frame, fill colour and second text are all requested, yet the width of 0 suppresses every
    // one of them.
    print::TabellenzelleDrucken(x, 50, 0, 6, true, QStringLiteral("x"), 0, ziel, 255, QStringLiteral("zwei"));
    EXPECT_TRUE(ziel.vorgänge().isEmpty());
    EXPECT_DOUBLE_EQ(x, 20);
    EXPECT_DOUBLE_EQ(ziel.x(), 7);
    EXPECT_DOUBLE_EQ(ziel.y(), 9);
}

TEST_F(Grundlagen, FuellungUndRahmen)
{
    double x = 20;
    // Fill colour 0 means no fill, not a black one: no filled rectangle is recorded and the
    // target's fill colour stays white.
    print::TabellenzelleDrucken(x, 50, 30, 6, true, QStringLiteral("a\r\nb"), 0, ziel, 0);
    EXPECT_TRUE(ziel.vorgänge(Vorgangsart::GefülltesRechteck).isEmpty());
    EXPECT_EQ(ziel.füllfarbe(), pp::weiß);
    const auto rahmen = ziel.vorgänge(Vorgangsart::Rechteck);
    ASSERT_EQ(rahmen.size(), 1);
    EXPECT_EQ(rahmen[0].beschreibung(),
              QStringLiteral("Dok 1 Seite 1 Rechteck (20.000; 50.000)-(50.000; 56.000) Farbe 0 Breite 1 Stil 0 ohne Füllung"));
    // Line breaks are dropped, not turned into blanks.
    EXPECT_EQ(ziel.texte(), QStringList{QStringLiteral("ab")});

    pp::AufzeichnungsZiel& neu = frisch();
    x = 20;
    print::TabellenzelleDrucken(x, 50, 30, 6, false, QStringLiteral("c"), 0, neu, 0xC0FFFF);
    const auto füllung = neu.vorgänge(Vorgangsart::GefülltesRechteck);
    ASSERT_EQ(füllung.size(), 1);
    EXPECT_EQ(füllung[0].farbe, 0xC0FFFF);
    EXPECT_DOUBLE_EQ(füllung[0].x2, 50);
    EXPECT_DOUBLE_EQ(füllung[0].y2, 56);
    EXPECT_TRUE(neu.vorgänge(Vorgangsart::Rechteck).isEmpty());
}

// The wrapping rule and the line count share their breaks.
TEST_F(Grundlagen, UmbruchUndZeilenzahl)
{
    const QString zwei = QStringLiteral("aa bb");
    struct Fall {
        const char* name;
        QString text;
        // A line needs its text width plus 3 mm to be strictly less than this. With exactly that
        // sum the two words break; 0.001 mm more keeps them together.
        double breite;
        QStringList zeilen;
    } fälle[] = {
        {"leer", QString(), 20, {QString()}},
        {"passt", QStringLiteral("  aa bb  "), 40, {zwei}},
        {"genau auf der Grenze", zwei, breite(zwei) + 3, {QStringLiteral("aa"), QStringLiteral("bb")}},
        {"knapp darunter", zwei, breite(zwei) + 3.001, {zwei}},
        {"ein zu breites Wort", QStringLiteral("Donaudampfschifffahrt"), 10,
         {QString(), QStringLiteral("Donaudampfschifffahrt")}},
        {"Blanks im Innern bleiben", QStringLiteral("a   b"), 40, {QStringLiteral("a   b")}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        pp::AufzeichnungsZiel& ziel = frisch();
        ziel.setzeY(100);
        EXPECT_TRUE(print::TextUmbrechen(ziel, 15, f.breite, f.text));
        EXPECT_EQ(ziel.texte(), f.zeilen);
        for (const auto& v : texte())
            EXPECT_DOUBLE_EQ(v.x1, 15);
        // Empty lines count too: the empty text still moves y down by one line height.
        EXPECT_DOUBLE_EQ(ziel.y(), 100 + f.zeilen.size() * zeile());
        EXPECT_DOUBLE_EQ(ziel.x(), 0);
        EXPECT_EQ(print::GetZeilenanzahl(f.text, f.breite, ziel), f.zeilen.size());
    }
}

TEST_F(Grundlagen, MehrAlsHundertZeilenDruckenNichts)
{
    const QString text = QStringList(101, QStringLiteral("Wort")).join(QLatin1Char(' '));
    EXPECT_FALSE(print::TextUmbrechen(ziel, 0, 5, text));
    EXPECT_TRUE(ziel.vorgänge().isEmpty());
    // Each word is too wide for 5 mm, so the first is preceded by an empty line: 1 + 101 = 102.
    // The count goes past the limit at which printing gives up.
    EXPECT_EQ(print::GetZeilenanzahl(text, 5, ziel), 102);
    // In a cell the fill and the frame stay, the text goes.
    pp::AufzeichnungsZiel& zelle = frisch();
    double x = 0;
    print::TabellenzelleDrucken(x, 0, 5, 6, true, text, 0, zelle, 255, QStringLiteral("zweiter"));
    EXPECT_EQ(zelle.vorgänge().size(), 2);
    EXPECT_TRUE(zelle.texte().isEmpty());
}

TEST_F(Grundlagen, ZweiterTextInEigenerSchrift)
{
    const auto id = element({{"EntwurfID", 4}, {"Typ", 3}, {"Font", "Courier New"}, {"Fontsize", 12},
                             {"Fontbold", true}, {"Forecolor", " 255"}});
    const QString sql = QStringLiteral("SELECT * FROM Druckelemente WHERE ElementID = ?");
    // After a right-aligned text on its own line; after a left-aligned one below it.
    for (int ausrichtung : {print::ausrichtung::rechts, print::ausrichtung::links}) {
        pp::AufzeichnungsZiel& ziel = frisch();
        ziel.setzeSchrift(pp::Schrift{QStringLiteral("Arial"), 5});
        // Taken after the switch to size 5, since the second text is placed below a line of the
        // first text's font, not of its own size 12.
        const double zeileKlein = zeile();
        double x = 10;
        print::TabellenzelleDrucken(x, 30, 40, 6, false, QStringLiteral("Preis"), ausrichtung, ziel, 0,
                                    QStringLiteral("Zusatz"), sql, {Wert(id)});
        const auto t = texte();
        ASSERT_EQ(t.size(), 2);
        EXPECT_EQ(t[1].text, QStringLiteral("Zusatz"));
        EXPECT_DOUBLE_EQ(t[1].x1, t[0].x1);
        EXPECT_DOUBLE_EQ(t[1].y1, ausrichtung == print::ausrichtung::links ? 30 + zeileKlein : 30);
        EXPECT_EQ(t[1].schrift, (pp::Schrift{QStringLiteral("Courier New"), 12, true}));
        EXPECT_EQ(t[1].farbe, 255);
    }
}

TEST_F(Grundlagen, SchriftSetzenUebergehtWasFehlt)
{
    const QString sql = QStringLiteral("SELECT * FROM Druckelemente WHERE ElementID = ?");
    // Each part differs from what the cases store, so a value that was kept can be told from one
    // that was set.
    const pp::Schrift vorher{QStringLiteral("Times New Roman"), 7, false, true};
    struct Fall {
        const char* name;
        QMap<QString, Wert> werte;
        // The stored size is multiplied by the factor 2: 9 becomes 18 and 10 becomes 20. A missing
        // size keeps the previous 7 without scaling.
        pp::Schrift schrift;
        long farbe;
    } fälle[] = {
        {"alles", {{"Font", "Arial"}, {"Fontbold", true}, {"Fontkursiv", false}, {"Fontunderlined", true},
                   {"Fontsize", 9}, {"Forecolor", "65280"}},
         {QStringLiteral("Arial"), 18, true, false, true}, 65280},
        {"ohne Größe", {{"Font", "Arial"}, {"Fontbold", true}, {"Fontkursiv", false}, {"Forecolor", "0"}},
         {QStringLiteral("Arial"), 7, true, false}, 0},
        {"unbekannte Schrift, Farbe keine Zahl, Ja/Nein ungesetzt", {{"Font", "Gibtsnicht Sans"}, {"Fontsize", 10}, {"Forecolor", "rot"}},
         {QStringLiteral("Times New Roman"), 20}, 77},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        // The same target serves all cases, so font and colour are reset or one case would leak
        // into the next.
        ziel.setzeSchrift(vorher);
        ziel.setzeVordergrundfarbe(77);
        QMap<QString, Wert> werte = f.werte;
        werte.insert(QStringLiteral("EntwurfID"), 1);
        print::SchriftSetzen(ziel, 2.0f, sql, {Wert(element(werte))});
        EXPECT_EQ(ziel.schrift(), f.schrift);
        EXPECT_EQ(ziel.vordergrundfarbe(), f.farbe);
    }
    // No row: nothing changes.
    ziel.setzeSchrift(vorher);
    print::SchriftSetzen(ziel, 1.0f, sql, {Wert(999)});
    EXPECT_EQ(ziel.schrift(), vorher);
}

// An attachment goes to the print service (lp); when lp ends with a code
// other than 0 the attachment is reported as not printed.
TEST_F(Grundlagen, AnlageDieDerDruckdienstAblehntWirdGemeldet)
{
    ASSERT_TRUE(QDir().mkpath(pfad(QStringLiteral("bin"))));
    QFile anlage(pfad(QStringLiteral("agb.pdf")));
    ASSERT_TRUE(anlage.open(QIODevice::WriteOnly));
    anlage.write("%PDF-1.4\n");
    anlage.close();
    // The DruckID of 7 ties the row to the AnlagenDrucken(7) call below.
    testumgebung::einfügen(core::zustand().Datenbank, QStringLiteral("Anlagen"),
                           {{QStringLiteral("Titel"), QStringLiteral("AGB")}, {QStringLiteral("Pfad"), anlage.fileName()},
                            {QStringLiteral("DruckID"), 7}, {QStringLiteral("optional"), false},
                            {QStringLiteral("gelöscht"), false}});
    const QByteArray suchpfad = qgetenv("PATH");
    // The test's folder comes first in the search path, so its own lp script is found before an
    // installed one and nothing reaches a real printer.
    qputenv("PATH", QFile::encodeName(pfad(QStringLiteral("bin"))) + ':' + suchpfad);
    for (const int code : {0, 1}) {
        SCOPED_TRACE(code);
        QFile lp(pfad(QStringLiteral("bin/lp")));
        ASSERT_TRUE(lp.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lp.write(QStringLiteral("#!/bin/sh\nexit %1\n").arg(code).toUtf8());
        // Closing flushes the script, and Linux refuses to execute a file that is still open for
        // writing.
        lp.close();
        lp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The answer is queued before the call that raises the message. With exit code 0 none is
        // queued, as no message is expected.
        if (code != 0)
            dialoge->meldungBeantworten(platform::dialogs::Knopf::ok,
                                        QStringLiteral("Die Anlage \"AGB\" wurde nicht gedruckt:\n"
                                                       "Der Druckdienst meldet den Fehler 0."));
        print::AnlagenDrucken(7);
        EXPECT_TRUE(dialoge.prüfen());
    }
    // The environment belongs to the whole process, so later tests would otherwise inherit the
    // changed path.
    qputenv("PATH", suchpfad);
}

} // namespace
