/*
 * Checks text measurement against numbers worked out independently of it: design metrics in font
 * units, a second drawing target, and Qt's own shaping of a whole line. Schriftmaß is the common
 * yardstick, giving widths and line heights in millimetres and, for plain lines, the glyphs with
 * their places. The expected values hold only for the Liberation faces, so each test first skips
 * itself where Liberation Sans is not installed.
 */
#include "hilfen.h"

#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/druckerziel.h"
#include "platform/print/schrift.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>
#include <QTextLayout>

using namespace platform::print;
using drucktest::mm;

TEST(Schrift, LayoutschriftenLösenZuDenLiberationSchnittenAuf)
{
    // The macro skips by returning from the enclosing function, so it has to stand in the test
    // body itself, ahead of the first measurement.
    LIBERATION_NÖTIG();
    const struct {
        const char* name;
        const char* schnitt;
    } fälle[] = {
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Comic Sans MS", "Comic Neue"},
    };
    // QFontInfo reports the family that was really matched, while QFont::family() would only
    // repeat the name asked for.
    for (const auto& f : fälle)
        EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(f.name))).family(), QString::fromUtf8(f.schnitt)) << f.name;
    // The list has to offer the requested names, such as "Arial", not just the faces that stand in
    // for them.
    const QStringList angeboten = schriftarten();
    for (const auto& f : fälle)
        EXPECT_TRUE(angeboten.contains(QString::fromUtf8(f.name))) << f.name;
}

// Widths and line heights follow the faces' design metrics (advance widths in
// font units, no kerning), whatever the screen.
TEST(Schrift, TextmaßeFolgenDenEntwurfsmaßenDerSchrift)
{
    LIBERATION_NÖTIG();
    const struct {
        Schrift schrift;
        const char* text;
        // Sum of the advance widths: in Courier New each of the ten characters of "Hallo Welt"
        // takes 1229 units, which gives 12290.
        double breite;  // font units
        double zeile;   // font units
    } fälle[] = {
        {{"Arial", 10}, "Hallo Welt", 9332, 2355},
        {{"Arial", 10, true}, "Hallo Welt", 9899, 2355},
        {{"Arial", 8.5}, "Rechnung", 9337, 2355},
        {{"Arial", 25}, "", 0, 2355},
        {{"Times New Roman", 12}, "Hallo Welt", 9042, 2355},
        {{"Courier New", 9}, "Hallo Welt", 12290, 2320},
        // kerning would bring A and V closer together
        {{"Arial", 10}, "AV", 2732, 2355},
    };
    // An empty text has width 0 but keeps the full line height. For "Hallo Welt" in Arial 10, 9332
    // / 2048 * 10 / 72 * 25.4 gives 16.0748 mm.
    for (const auto& f : fälle) {
        const Schriftmaß maß(f.schrift);
        EXPECT_NEAR(maß.breite(QString::fromUtf8(f.text)), mm(f.breite, f.schrift.größe), 1e-6) << f.text;
        EXPECT_NEAR(maß.zeilenhöhe(), mm(f.zeile, f.schrift.größe), 1e-6) << qPrintable(f.schrift.name);
    }
    // Arial 10: the line advance is 4.0566 mm, "Hallo Welt" 16.0748 mm wide.
    EXPECT_NEAR(Schriftmaß({"Arial", 10}).zeilenhöhe(), 4.0566, 1e-4);
    EXPECT_NEAR(Schriftmaß({"Arial", 10}).breite(QStringLiteral("Hallo Welt")), 16.0748, 1e-4);
}

TEST(Schrift, DruckerUndAufzeichnungMessenGleich)
{
    LIBERATION_NÖTIG();
    // Declared before the printer, so that the folder is removed only after the printer that was
    // given a path in it is gone.
    QTemporaryDir ordner;
    DruckerZiel drucker(DruckerZiel::Pdf{ordner.filePath(QStringLiteral("x.pdf"))});
    AufzeichnungsZiel aufzeichnung;
    // The casts give both pointers one type, which the braced list needs. Unit and font must be
    // the same on both targets before anything is compared.
    for (Zeichenziel* z : {static_cast<Zeichenziel*>(&drucker), static_cast<Zeichenziel*>(&aufzeichnung)}) {
        z->setzeMaßeinheit(Maßeinheit::Millimeter);
        z->setzeSchrift({"Arial", 10});
    }
    const QString text = QStringLiteral("Rechnung Nr. 2024/117 über 1.234,56 €");
    // Between the two targets a hundredth of a millimetre is allowed; the recording against
    // Schriftmaß below has to match exactly.
    EXPECT_NEAR(drucker.textbreite(text), aufzeichnung.textbreite(text), 0.01);
    EXPECT_NEAR(drucker.texthöhe(text), aufzeichnung.texthöhe(text), 0.01);
    // measured again, the same value
    EXPECT_EQ(aufzeichnung.textbreite(text), Schriftmaß({"Arial", 10}).breite(text));
    EXPECT_NEAR(aufzeichnung.textbreite(QStringLiteral("Hallo Welt")), mm(9332, 10), 1e-6);
}

// A plain line is measured and laid out from its words: the same width, the
// same glyphs at the same places as the whole line shaped at once (which is
// what drawText puts into the PDF). Other lines are left to the shaping.
TEST(Schrift, ZeileAusIhrenWörternGleichtDerGanzGesetztenZeile)
{
    LIBERATION_NÖTIG();
    const Schrift schriften[] = {{"Arial", 8}, {"Arial", 11, true}, {"Arial", 10, false, true},
                                 {"Times New Roman", 12}, {"Courier New", 9}, {"Comic Sans MS", 10}};
    const char* texte[] = {
        "Hallo Welt", "AV Wa To", "fi fl ffi ffl office Schiff Auflage", "Größe Übermaß Ærø Łódź œuvre",
        "  zwei  Blanks vorn und hinten  ", "1.234,56 (netto) 19% [Art.-Nr. 4711/b]", "\"Zitat\" 'x' @ & * + = ~ |",
    };
    // Never painted on: it is the common paint device for the reference metrics and the reference
    // layout, so both work at one resolution.
    const QImage gerät(1, 1, QImage::Format_ARGB32);
    for (const Schrift& schrift : schriften) {
        // Made once per font and outside the loop over the rounds, so that the second round asks
        // the same object again.
        const Schriftmaß maß(schrift);
        for (int runde = 0; runde < 2; ++runde) {  // measured afresh, then from the words kept
            for (const char* t : texte) {
                const QString text = QString::fromUtf8(t);
                const QString fall = schrift.name + QStringLiteral(": ") + text;
                // Compared without tolerance: the width put together from words must be the very
                // number that shaping the whole line gives, once pixels are turned into
                // millimetres.
                EXPECT_EQ(maß.breite(text),
                          QFontMetricsF(maß.messschrift(), &gerät).horizontalAdvance(text) * maß.mmJePixel())
                    << qPrintable(fall);
                // The reference line. No line width is set, so the text is not wrapped, and the
                // glyph runs are read only after endLayout() has finished the line.
                QTextLayout satz(text, maß.messschrift(), &gerät);
                satz.beginLayout();
                const QTextLine zeile = satz.createLine();
                satz.endLayout();
                const QList<QGlyphRun> ganz = zeile.glyphRuns();
                const std::optional<QGlyphRun> wörter = maß.glyphen(text);
                // Both assertions end the test before an empty optional or a missing run is
                // accessed. Exactly one run also means that a single face covers the whole text.
                ASSERT_TRUE(wörter.has_value()) << qPrintable(fall);
                ASSERT_EQ(ganz.size(), 1) << qPrintable(fall);
                EXPECT_EQ(wörter->rawFont(), ganz[0].rawFont()) << qPrintable(fall);
                EXPECT_EQ(wörter->glyphIndexes(), ganz[0].glyphIndexes()) << qPrintable(fall);
                // The layout counts y from the top of the line, glyphen() from the baseline.
                // Taking the ascent off each position brings the baseline to 0.
                QList<QPointF> erwartet = ganz[0].positions();
                for (QPointF& p : erwartet)
                    p.ry() -= zeile.ascent();
                EXPECT_EQ(wörter->positions(), erwartet) << qPrintable(fall);
            }
        }
    }
    // Lines that are not built from words: a euro sign, a tab, a soft hyphen, Greek letters and
    // the empty text. For these glyphen() returns nothing, and the caller must be ready for that.
    const Schriftmaß arial({"Arial", 10});
    for (const char* t : {"Preis 12 €", "Spalte\tSpalte", "Trenn\u00ADstrich", "Ελληνικά", ""})
        EXPECT_FALSE(arial.glyphen(QString::fromUtf8(t)).has_value()) << t;
    // Having no glyphs does not mean having no width: breite() still gives the width of the line
    // shaped as a whole.
    EXPECT_EQ(arial.breite(QStringLiteral("Preis 12 €")),
              QFontMetricsF(arial.messschrift(), &gerät).horizontalAdvance(QStringLiteral("Preis 12 €")) * arial.mmJePixel());
}
