// The shared operations of the fixed lists on the recording target, each case
// a row of one table: what is printed, where, in which font, and where the
// printer stands afterwards.
#include "fensterumgebung/fensterdatenbank.h"
#include "support/datenbank.h"
#include "support/skript.h"

#include "core/zustand.h"
#include "platform/db/datenbank.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "platform/settings/einstellungen.h"
#include "print/standard/listendruck.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace {

using namespace platform::print;
using platform::db::DbFehler;
using platform::db::Wert;

// What a case expects of one operation: its kind, text and corners; a
// corner given as NaN is not compared.
struct Erwartet {
    Vorgangsart art;
    QString text;
    // A row has to give x1 and y1, since these are compared for each listed operation. x2 and y2
    // are worth giving where the right or lower edge is the rule under test, as for a frame or for
    // text that has to end at a margin.
    double x1, y1, x2 = NAN, y2 = NAN;
    int linienbreite = 0;  // 0: not compared
};

// One row of the table: drucken draws first, then erwartet is called and held against the record.
// Both are functions, so nothing is drawn or stored while the table is being built.
struct Fall {
    const char* name;
    QSizeF bereich;
    std::function<void(Zeichenziel&)> drucken;
    std::function<QList<Erwartet>()> erwartet;
    // Where the printer stands afterwards (NaN: not compared), and its font.
    double xDanach = NAN, yDanach = NAN;
    Schrift schriftDanach = {};  // the default font: not compared
};

// Text width and line height are measured, not written as figures, so the expected positions
// follow the font that the machine running the test really uses. Both results are added to
// millimetre positions.
double breite(const Schrift& s, const QString& t) { return Schriftmaß(s).breite(t); }
double zeile(const Schrift& s) { return Schriftmaß(s).zeilenhöhe(); }

const Schrift kTitel{QStringLiteral("Arial"), 25, true};
const Schrift kKopf{QStringLiteral("Arial"), 10, true};
const Schrift kText{QStringLiteral("Arial"), 10, false};
const Schrift kFuß{QStringLiteral("Arial"), 8, false};

// The cases whose figures come straight from the rules of the operations.
QList<Fall> fälle()
{
    // Page used by nearly all cases. With a margin of 20 its printable columns run from 20 to 200
    // - 20 = 180, and its centre is at 100, which are the figures in the rows below.
    const QSizeF seite(200, 287);
    QList<Fall> f;
    f.append({"Banner mit Rand 20", seite,
              [](Zeichenziel&) { print::ListentitelDrucken(QStringLiteral("Telefonliste"), 20); },
              [] {
                  // The frame runs from 10 to 24, so its middle is 17; the title is centred on it
                  // and its top cut down to a whole millimetre. A line height of 9.8 would give
                  // floor(17 - 4.9) = 12. An empty line follows the title, so the printer ends two
                  // line heights below that top, at 31.6.
                  const double oben = std::floor(17 - zeile(kTitel) / 2);
                  return QList<Erwartet>{{Vorgangsart::Rechteck, {}, 20, 10, 180, 24, 15},
                                         {Vorgangsart::Text, QStringLiteral("Telefonliste"),
                                          100 - breite(kTitel, QStringLiteral("Telefonliste")) / 2, oben},
                                         {Vorgangsart::Text, QString(), 0, oben + zeile(kTitel)}};
              },
              0, std::floor(17 - zeile(kTitel) / 2) + 2 * zeile(kTitel), kTitel});
    // On the lower page the frame moves up to 5 and ends at 18, and the margin of 10 gives 10 to
    // 190. Only the frame is listed; the title that is drawn as well is passed over by the
    // comparison.
    f.append({"Banner mit Rand 10 auf 277 mm Höhe", QSizeF(200, 277),
              [](Zeichenziel&) { print::ListentitelDrucken(QStringLiteral("X"), 10); },
              [] { return QList<Erwartet>{{Vorgangsart::Rechteck, {}, 10, 5, 190, 18, 15}}; }});
    f.append({"Überschrift mit Rand 20", seite,
              [](Zeichenziel&) { print::ListenüberschriftDrucken(QStringLiteral("Tagesmietpreise"), 20); },
              [] {
                  // The heading ends at the right margin, 200 - 20 = 180, so its left edge depends
                  // on its width. It stands one line below 24, and the printer ends at 24 + 3
                  // lines: the gap, the heading itself and one more line.
                  const double w = breite(kKopf, QStringLiteral("Tagesmietpreise"));
                  return QList<Erwartet>{
                      {Vorgangsart::Text, QStringLiteral("Tagesmietpreise"), 180 - w, 24 + zeile(kKopf), 180}};
              },
              0, 24 + 3 * zeile(kKopf), kKopf});
    // Builds the drawing step of a cell 30 wide and 6 high at x 50. The inner lambda copies its
    // two arguments because it runs long after this call has returned. The start at x 7 differs
    // from the cell's x, which shows that the cell goes by its own argument and takes only the
    // height, 40, from the printer.
    auto zelle = [](int ausrichtung, bool rahmen) {
        return [=](Zeichenziel& p) {
            p.setzeMaßeinheit(Maßeinheit::Millimeter);
            p.setzeSchrift(kText);
            p.setzePosition(7, 40);
            print::ListenzelleDrucken(50, 30, 6, rahmen, QStringLiteral("Summe"), ausrichtung);
        };
    };
    const double wSumme = breite(kText, QStringLiteral("Summe"));
    // The frame spans 50 to 80 and 40 to 46; the text is set in by 1 and down by 0.5. Afterwards y
    // is back at 40, the top of the row, so that the next cell of the same row can be printed
    // without setting the height again.
    f.append({"Zelle linksbündig mit Rahmen", seite, zelle(0, true),
              [] { return QList<Erwartet>{{Vorgangsart::Rechteck, {}, 50, 40, 80, 46, 1},
                                          {Vorgangsart::Text, QStringLiteral("Summe"), 51, 40.5}}; },
              0, 40, kText});
    // Right-aligned text keeps the same 1 mm distance from the frame: it ends at 80 - 1 = 79.
    f.append({"Zelle rechtsbündig", seite, zelle(1, true),
              [=] { return QList<Erwartet>{{Vorgangsart::Text, QStringLiteral("Summe"), 79 - wSumme, 40.5, 79}}; },
              0, 40});
    // The centre of the cell is 50 + 30 / 2 = 65, and half the text's width lies on each side of
    // it.
    f.append({"Zelle zentriert", seite, zelle(2, true),
              [=] { return QList<Erwartet>{{Vorgangsart::Text, QStringLiteral("Summe"), 65 - wSumme / 2, 40.5}}; },
              0, 40});
    // An alignment outside 0 to 2 sets no x within the cell: the text starts at 0, while the 0.5
    // downwards still applies.
    f.append({"Zelle mit Ausrichtung 3 am linken Rand, ohne Rahmen", seite, zelle(3, false),
              [] { return QList<Erwartet>{{Vorgangsart::Text, QStringLiteral("Summe"), 0, 40.5}}; }, 0, 40});

    // Text and column width are passed as functions and copied into the returned step, so they are
    // evaluated when the case draws. The wrapped lines start at x 15, y 30.
    auto umbrechen = [](std::function<QString()> text, std::function<double()> spalte) {
        return [=](Zeichenziel& p) {
            p.setzeMaßeinheit(Maßeinheit::Millimeter);
            p.setzeSchrift(kText);
            p.setzeY(30);
            print::ListentextUmbrechen(15, spalte(), text());
        };
    };
    const double lh = zeile(kText);
    // A word is measured together with its blank, and the line has to stay narrower than the
    // column. "eins zwei " is exactly as wide as the column, so "zwei" already moves to the second
    // line; "x" then still fits behind it.
    f.append({"Umbruch, wenn Zeile und Wort mit Blank genau die Spaltenbreite messen", seite,
              umbrechen([] { return QStringLiteral("eins zwei x"); },
                        [] { return breite(kText, QStringLiteral("eins zwei ")); }),
              [=] { return QList<Erwartet>{{Vorgangsart::Text, QStringLiteral("eins"), 15, 30},
                                           {Vorgangsart::Text, QStringLiteral("zwei x"), 15, 30 + lh}}; },
              0, 30 + 2 * lh});
    // The break comes before the word that does not fit, even when the line is still empty. So an
    // empty line is printed first, and the word follows whole, sticking out of the 10 mm column.
    f.append({"Ein Wort breiter als die Spalte: erst eine leere Zeile", seite,
              umbrechen([] { return QStringLiteral("Donaudampfschifffahrt"); }, [] { return 10.0; }),
              [=] { return QList<Erwartet>{{Vorgangsart::Text, QString(), 15, 30},
                                           {Vorgangsart::Text, QStringLiteral("Donaudampfschifffahrt"), 15, 30 + lh}}; },
              0, 30 + 2 * lh});
    f.append({"Nur Blanks: eine leere Zeile", seite, umbrechen([] { return QStringLiteral("   "); }, [] { return 50.0; }),
              [] { return QList<Erwartet>{{Vorgangsart::Text, QString(), 15, 30}}; }, 0, 30 + lh});
    // The column is as wide as "w ", so no word fits: one empty line and then 39 words make 40
    // lines, the largest number that is printed. Only the first two are listed; the end position,
    // 30 + 40 line heights, vouches for the rest.
    f.append({"Vierzig Zeilen werden gedruckt", seite,
              umbrechen([] { return QStringLiteral("w ").repeated(39).trimmed(); },
                        [] { return breite(kText, QStringLiteral("w ")); }),
              [=] { return QList<Erwartet>{{Vorgangsart::Text, QString(), 15, 30},
                                           {Vorgangsart::Text, QStringLiteral("w"), 15, 30 + lh}}; },
              0, 30 + 40 * lh});

    f.append({"Fußzeile auf Seite 1 ohne Firmenanschrift", seite,
              [](Zeichenziel&) {
                  // The page size is set here because the banner stores it in the shared state,
                  // and a value left by an earlier case, such as the 277 mm page, could otherwise
                  // move the footer.
                  core::zustand().Seitenbreite = 200;
                  core::zustand().Seitenhöhe = 287;
                  print::ListenfußDrucken();
              },
              [] {
                  // With all fields empty the separators remain: " / ", the blank between first
                  // name and surname, then " / " three times. The page number has two blanks
                  // before it.
                  const QString firma = QStringLiteral(" /   /  /  / ");
                  const QString seite = QStringLiteral("Seite  1");
                  // The footer's top is two lines above the page end, cut to a whole millimetre: a
                  // line height of 3.5 gives floor(287 - 7) = 280. The x positions are cut the
                  // same way, so the page number may end up to 1 mm short of 190.
                  const double y = std::floor(287 - 2 * zeile(kFuß));
                  return QList<Erwartet>{
                      {Vorgangsart::Text, firma, std::floor(100 - breite(kFuß, firma) / 2), y},
                      {Vorgangsart::Text, seite, std::floor(190 - breite(kFuß, seite)), y}};
              },
              0, std::floor(287 - 2 * zeile(kFuß)) + zeile(kFuß), kFuß});
    // Has to stay behind the case without an address: the settings stored here are not cleared
    // between the cases of the table. "Deutschland" is stored as the country but must not appear
    // in the printed line.
    f.append({"Fußzeile auf Seite 12 mit Firmenanschrift, ohne Land", seite,
              [](Zeichenziel& p) {
                  using platform::settings::speichern;
                  const QString u = QStringLiteral("User");
                  speichern(u, QStringLiteral("Anrede"), QStringLiteral("Bühnen GmbH"));
                  speichern(u, QStringLiteral("Vorname"), QStringLiteral("Anna"));
                  speichern(u, QStringLiteral("Name"), QStringLiteral("Berg"));
                  speichern(u, QStringLiteral("Straße"), QStringLiteral("Hauptstr. 1"));
                  speichern(u, QStringLiteral("Ort"), QStringLiteral("53111 Bonn"));
                  speichern(u, QStringLiteral("Land"), QStringLiteral("Deutschland"));
                  speichern(u, QStringLiteral("Telefon"), QStringLiteral("0228 1"));
                  core::zustand().Seitenbreite = 200;
                  core::zustand().Seitenhöhe = 287;
                  // The target starts on page 1, so eleven new pages lead to page 12.
                  for (int i = 1; i < 12; ++i) p.neueSeite();
                  print::ListenfußDrucken();
              },
              [] {
                  const QString firma = QStringLiteral("Bühnen GmbH / Anna Berg / Hauptstr. 1 / 53111 Bonn / 0228 1");
                  const QString seite = QStringLiteral("Seite  12");
                  const double y = std::floor(287 - 2 * zeile(kFuß));
                  return QList<Erwartet>{
                      {Vorgangsart::Text, firma, std::floor(100 - breite(kFuß, firma) / 2), y},
                      {Vorgangsart::Text, seite, std::floor(190 - breite(kFuß, seite)), y}};
              }});
    return f;
}

class Listendruck : public ::testing::Test {
protected:
    // TearDown runs before the members are destroyed, so the folder still exists while the
    // database is being cleaned up.
    QTemporaryDir ordner;
    testumgebung::Dialogskript dialoge;
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(testumgebung::fensterdatenbankAnlegen(ordner, dialoge));
        dialoge->leeren();
    }
    void TearDown() override { testumgebung::fensterdatenbankAufräumen(); }
};

TEST_F(Listendruck, FälleDerTabelle)
{
    for (const Fall& fall : fälle()) {
        SCOPED_TRACE(fall.name);
        AufzeichnungsZiel papier(fall.bereich);
        // The print functions take no target; while this object lives, their output goes to
        // papier. It is declared after papier and so is destroyed before it, and each case starts
        // on a fresh record.
        DruckerErsatz ersatz(papier);
        papier.setzeMaßeinheit(Maßeinheit::Millimeter);
        fall.drucken(papier);
        QList<Vorgang> gezeichnet;
        for (const Vorgang& v : papier.vorgänge())
            if (v.art == Vorgangsart::Text || v.art == Vorgangsart::Rechteck) gezeichnet.append(v);
        const QList<Erwartet> erwartet = fall.erwartet();
        ASSERT_GE(gezeichnet.size(), erwartet.size()) << papier.protokoll().toStdString();
        // The expected operations stand in this order among the drawn ones.
        qsizetype i = 0;
        // Looks for each expected operation by kind and text, starting behind the previous match.
        // Operations in between are skipped, so a row may list just the ones it is about, but
        // swapped ones are reported as missing.
        for (const Erwartet& e : erwartet) {
            while (i < gezeichnet.size() && !(gezeichnet[i].art == e.art && gezeichnet[i].text == e.text)) ++i;
            ASSERT_LT(i, gezeichnet.size()) << "fehlt: " << e.text.toStdString() << "\n" << papier.protokoll().toStdString();
            const Vorgang& v = gezeichnet[i++];
            EXPECT_NEAR(v.x1, e.x1, 1e-4) << v;
            EXPECT_NEAR(v.y1, e.y1, 1e-4) << v;
            if (!std::isnan(e.x2)) {
                EXPECT_NEAR(v.x2, e.x2, 1e-4) << v;
            }
            if (!std::isnan(e.y2)) {
                EXPECT_NEAR(v.y2, e.y2, 1e-4) << v;
            }
            if (e.linienbreite) {
                EXPECT_EQ(v.linienbreite, e.linienbreite) << v;
            }
        }
        if (!std::isnan(fall.xDanach)) {
            EXPECT_NEAR(papier.x(), fall.xDanach, 1e-4);
        }
        if (!std::isnan(fall.yDanach)) {
            EXPECT_NEAR(papier.y(), fall.yDanach, 1e-4);
        }
        // Size and bold alone decide whether a row asks for a font comparison; once it does, the
        // whole font is compared.
        if (fall.schriftDanach.größe != Schrift{}.größe || fall.schriftDanach.fett) {
            EXPECT_EQ(papier.schrift(), fall.schriftDanach);
        }
    }
}

TEST_F(Listendruck, BannerMerktSeiteUndKopfkanten)
{
    AufzeichnungsZiel papier(QSizeF(200, 287));
    DruckerErsatz ersatz(papier);
    papier.setzeMaßeinheit(Maßeinheit::Millimeter);
    print::ListentitelDrucken(QStringLiteral("Bestandsliste"), 20);
    EXPECT_EQ(core::zustand().Seitenbreite, 200.0f);
    EXPECT_EQ(core::zustand().Seitenhöhe, 287.0f);
    // The banner leaves its edges in shared state for the code that prints below it: on this page
    // left 20, top 10, right 200 - 20 = 180 and bottom 24.
    const print::Listenkopf& k = print::listenkopf();
    EXPECT_EQ(k.ListenRandLinks, 20.0f);
    EXPECT_EQ(k.ListenKopfOben, 10.0f);
    EXPECT_EQ(k.ListenRandRechts, 180.0f);
    EXPECT_EQ(k.ListenKopfUnten, 24.0f);
    EXPECT_EQ(papier.linienbreite(), 15);
}

TEST_F(Listendruck, EinundvierzigZeilenDruckenNichtsUndGehenAnDenAufrufer)
{
    AufzeichnungsZiel papier(QSizeF(200, 287));
    DruckerErsatz ersatz(papier);
    papier.setzeMaßeinheit(Maßeinheit::Millimeter);
    papier.setzeSchrift(kText);
    // Forty words, each as wide as the column with its blank, give the empty first line plus 40,
    // one more than may be printed. textUmbrechen still returns all 41; the limit is applied by
    // ListentextUmbrechen, and before its first line is drawn, so the record stays empty.
    const QString text = QStringLiteral("w ").repeated(40).trimmed();
    EXPECT_EQ(print::textUmbrechen(text, breite(kText, QStringLiteral("w "))).size(), 41);
    EXPECT_THROW(print::ListentextUmbrechen(15, breite(kText, QStringLiteral("w ")), text), print::Umbruchfehler);
    EXPECT_TRUE(papier.vorgänge().isEmpty());
    // Any length of text wraps as long as its lines fit.
    const QString lang = QStringLiteral("Kabel ").repeated(400).trimmed();
    EXPECT_NO_THROW(print::ListentextUmbrechen(15, 170, lang));
    const QStringList zeilen = papier.texte();
    // Joining the lines with single blanks has to give the text back, which shows that no word is
    // lost or doubled at a break. The refused text above left no lines that could mix in.
    EXPECT_EQ(zeilen.join(QLatin1Char(' ')), lang);
    for (const QString& z : zeilen) EXPECT_LT(breite(kText, z), 170);
}

TEST_F(Listendruck, Anschriftblock)
{
    auto& db = core::zustand().Datenbank;
    struct Adresse {
        QMap<QString, Wert> felder;
        QStringList zeilen;
    };
    const QString b = QStringLiteral(" ");
    // Company, name, street and town keep their line even when empty; the country adds a fifth
    // line only when there is one. A missing first name or postcode leaves no leading blank
    // ("Huber", "Bonn"), but a missing surname leaves the one after "Karl ". A company of one
    // blank is printed as it is.
    const QList<Adresse> adressen{
        {{{QStringLiteral("Vorname"), QStringLiteral("Karl")}, {QStringLiteral("Name"), QStringLiteral("Huber")},
          {QStringLiteral("Straße"), QStringLiteral("Hauptstr.")}, {QStringLiteral("Hausnr"), QStringLiteral("3")},
          {QStringLiteral("PLZ"), QStringLiteral("53111")}, {QStringLiteral("Ort"), QStringLiteral("Bonn")}},
         {QString(), QStringLiteral("Karl Huber"), QStringLiteral("Hauptstr. 3"), QStringLiteral("53111 Bonn")}},
        {{{QStringLiteral("Firma"), QStringLiteral("Licht AG")}, {QStringLiteral("Name"), QStringLiteral("Huber")},
          {QStringLiteral("Land"), QStringLiteral("Österreich")}},
         {QStringLiteral("Licht AG"), QStringLiteral("Huber"), QString(), QString(), QStringLiteral("Österreich")}},
        {{{QStringLiteral("Firma"), b}, {QStringLiteral("Vorname"), QStringLiteral("Karl")},
          {QStringLiteral("Ort"), QStringLiteral("Bonn")}},
         {b, QStringLiteral("Karl "), QString(), QStringLiteral("Bonn")}},
    };
    for (const Adresse& a : adressen) {
        const long id = static_cast<long>(testumgebung::einfügen(db, QStringLiteral("Adressen"), a.felder));
        AufzeichnungsZiel papier;
        DruckerErsatz ersatz(papier);
        print::AdresseDrucken(id);
        EXPECT_EQ(papier.texte(), a.zeilen);
        const QList<Vorgang> t = papier.vorgänge(Vorgangsart::Text);
        EXPECT_EQ(t[0].x1, 20.0);
        EXPECT_EQ(t[0].y1, 60.0);
        EXPECT_EQ(t.last().x1, 20.0);
        EXPECT_EQ(t[0].schrift, kText);
        // The town is the fourth line, three line heights below 60, also for the addresses whose
        // company or street is empty.
        EXPECT_NEAR(t[3].y1, 60 + 3 * zeile(kText), 1e-6);
    }

    AufzeichnungsZiel papier;
    DruckerErsatz ersatz(papier);
    try {
        print::AdresseDrucken(999999);
        // Reached only if no error was thrown; without it the test would pass silently in that
        // case.
        ADD_FAILURE() << "keine Adresse 999999";
    } catch (const DbFehler& f) {
        EXPECT_EQ(f.nummer(), platform::db::fehlernummer::KeinAktuellerDatensatz);
    }
    // Unit, height and font are already set when the missing address is noticed, but no text has
    // been drawn, so a caller that catches the error finds the printer changed and the page empty.
    EXPECT_TRUE(papier.vorgänge().isEmpty());
    EXPECT_EQ(papier.maßeinheit(), Maßeinheit::Millimeter);
    EXPECT_EQ(papier.y(), 60.0);
    EXPECT_EQ(papier.schrift(), kText);
}

} // namespace
