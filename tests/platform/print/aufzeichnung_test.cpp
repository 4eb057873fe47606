/*
 * Prints text, lines, boxes and pictures to an AufzeichnungsZiel and checks the list of Vorgang
 * records it leaves, so the drawing rules are tested without a printer. Each output call uses the
 * current position, font, colours and unit, adds records and usually moves the position, so the
 * order of the calls decides the result. Expected coordinates are built from the target's own text
 * measures, which keeps them independent of the fonts installed. Further tests cover pages and
 * documents, rejected settings, colour numbers and the readable protocol.
 */
#include "hilfen.h"

#include "platform/print/aufzeichnungsziel.h"
#include "support/testumgebung.h"

#include <QImage>

using namespace platform::print;

namespace {

// A recording target in millimetres with Arial 10, as the printouts set it up.
class Papier : public ::testing::Test {
protected:
    Papier()
    {
        z.setzeMaßeinheit(Maßeinheit::Millimeter);
        z.setzeSchrift({"Arial", 10});
    }
    // The height of an empty text is one line in the current font, the step by which a line end
    // moves y down.
    double h() const { return z.texthöhe(QString()); }
    // Measured in the font and unit set at the time of the call, so it must be called under the
    // same settings as the output it is compared with.
    double w(const QString& t) const { return z.textbreite(t); }

    AufzeichnungsZiel z;
};

} // namespace

TEST_F(Papier, DruckenMitZeilenendeGehtAnDenAnfangDerNächstenZeile)
{
    z.setzePosition(20, 60);
    z.drucke(QStringLiteral("Firma"));
    EXPECT_EQ(z.x(), 0.0);
    EXPECT_EQ(z.y(), 60 + h());
    // The line end has put x back to 0, so the margin has to be set again for each line; y is
    // already right.
    z.setzeX(20);
    z.drucke(QStringLiteral("Name"));

    // Asserted, not merely expected: the indexing below needs both records to exist.
    ASSERT_EQ(z.vorgänge().size(), 2) << z.protokoll().toStdString();
    const Vorgang& erster = z.vorgänge()[0];
    EXPECT_EQ(erster.art, Vorgangsart::Text);
    EXPECT_EQ(erster.text, QStringLiteral("Firma"));
    EXPECT_EQ(erster.x1, 20.0);
    EXPECT_EQ(erster.y1, 60.0);
    // A text record holds the box of the text, from the starting point to the text width on the
    // right and one line height below.
    EXPECT_EQ(erster.x2, 20 + w(QStringLiteral("Firma")));
    EXPECT_EQ(erster.y2, 60 + h());
    EXPECT_TRUE(erster.zeilenende);
    EXPECT_EQ(erster.schrift, (Schrift{"Arial", 10}));
    EXPECT_EQ(erster.seite, 1);
    EXPECT_EQ(z.vorgänge()[1].x1, 20.0);
    EXPECT_EQ(z.vorgänge()[1].y1, 60 + h());
    // Two line ends add the height in two steps, which may round differently from 60 + 2 * h(), so
    // the comparison allows for that.
    EXPECT_DOUBLE_EQ(z.y(), 60 + 2 * h());
}

TEST_F(Papier, DruckenOhneZeilenendeBleibtHinterDemText)
{
    z.setzePosition(50, 30);
    z.druckeOhneZeilenende(QStringLiteral("Seite "));
    z.druckeOhneZeilenende(QStringLiteral("12"));
    // The widths of the two pieces are added rather than measuring "Seite 12" as one text, because
    // the position advances once per call.
    EXPECT_EQ(z.x(), 50 + w(QStringLiteral("Seite ")) + w(QStringLiteral("12")));
    EXPECT_EQ(z.y(), 30.0);
    z.drucke();  // an empty line ends the line
    EXPECT_EQ(z.x(), 0.0);
    EXPECT_EQ(z.y(), 30 + h());

    // The empty line is recorded too, as a text without characters.
    EXPECT_EQ(z.texte(), (QStringList{"Seite ", "12", ""}));
    const Vorgang* zahl = z.text(QStringLiteral("12"));
    ASSERT_NE(zahl, nullptr);
    EXPECT_EQ(zahl->x1, 50 + w(QStringLiteral("Seite ")));
    EXPECT_FALSE(zahl->zeilenende);
    // A text that was not printed gives a null pointer, so results of text() have to be tested
    // before use.
    EXPECT_EQ(z.text(QStringLiteral("fehlt")), nullptr);
}

// A line break inside the text ends a line of its own: a title followed by a
// carriage return puts the next output two lines below the title's top.
TEST_F(Papier, ZeilenumbruchImTextEndetEineEigeneZeile)
{
    // Carriage return, line feed and the pair of both each end a line, and the pair counts once.
    // "Telefonliste\r" gives two lines: the break ends the first, and the line end of drucke ends
    // an empty second one.
    const struct {
        const char* text;
        QStringList zeilen;
    } fälle[] = {
        {"Telefonliste\r", {"Telefonliste", ""}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc", {"a", "b", "c"}},
    };
    for (const auto& f : fälle) {
        // A fresh target per case lets the record indexes start at 0 and leaves no position or
        // font behind from the case before.
        AufzeichnungsZiel p;
        p.setzeMaßeinheit(Maßeinheit::Millimeter);
        p.setzePosition(40, 10);
        p.drucke(QString::fromUtf8(f.text));
        EXPECT_EQ(p.texte(), f.zeilen) << f.text;
        const qsizetype n = f.zeilen.size();
        ASSERT_EQ(p.vorgänge().size(), n);
        EXPECT_EQ(p.vorgänge()[0].x1, 40.0);
        EXPECT_EQ(p.vorgänge()[1].x1, 0.0) << "a further line starts at the left edge";
        EXPECT_EQ(p.vorgänge()[1].y1, 10 + p.texthöhe(QString()));
        // With n = 2 the position ends at 10 plus two line heights, even when the last line is
        // empty.
        EXPECT_DOUBLE_EQ(p.y(), 10 + n * p.texthöhe(QString())) << f.text;
    }
    // Without line end, the last line stays open.
    z.setzePosition(5, 5);
    z.druckeOhneZeilenende(QStringLiteral("ab\rcd"));
    EXPECT_EQ(z.x(), w(QStringLiteral("cd")));
    EXPECT_EQ(z.y(), 5 + h());
    // The break inside the text closes the first line although the call itself asks for no line
    // end; only the last piece stays open.
    EXPECT_TRUE(z.vorgänge()[0].zeilenende);
    EXPECT_FALSE(z.vorgänge()[1].zeilenende);

    // Height counts the lines, here three, while width is that of the widest line, so the short
    // "i" adds nothing.
    EXPECT_EQ(z.texthöhe(QStringLiteral("a\r\nb\r\nc")), 3 * h());
    EXPECT_EQ(z.textbreite(QStringLiteral("WWW\r\ni")), w(QStringLiteral("WWW")));
    EXPECT_EQ(z.textbreite(QString()), 0.0);
}

TEST(Aufzeichnung, TwipsSindDieAnfänglicheMaßeinheit)
{
    AufzeichnungsZiel z(QSizeF(200, 287));
    EXPECT_EQ(z.maßeinheit(), Maßeinheit::Twip);
    // The page is given in millimetres. An inch has 25.4 of them and 1440 twips, hence 200 / 25.4
    // * 1440.
    EXPECT_DOUBLE_EQ(z.skalenbreite(), 200 / 25.4 * 1440);
    z.setzePosition(1440, 2880);
    z.linie(1440, 2880, 2880, 2880);
    ASSERT_EQ(z.vorgänge().size(), 1);
    // Records are in millimetres whatever unit is set: 1440 twips become 25.4 and 2880 become
    // 50.8.
    EXPECT_DOUBLE_EQ(z.vorgänge()[0].x1, 25.4);
    EXPECT_DOUBLE_EQ(z.vorgänge()[0].y1, 50.8);
    EXPECT_DOUBLE_EQ(z.vorgänge()[0].x2, 50.8);
    const double twips = z.textbreite(QStringLiteral("Hallo"));
    z.setzeMaßeinheit(Maßeinheit::Millimeter);
    EXPECT_DOUBLE_EQ(z.textbreite(QStringLiteral("Hallo")), twips / 1440 * 25.4);
    EXPECT_DOUBLE_EQ(z.skalenbreite(), 200.0);
    EXPECT_DOUBLE_EQ(z.skalenhöhe(), 287.0);
    // Drawing the line moved x to its end at 2880 twips. Changing the unit converts the reading
    // and leaves the place alone.
    EXPECT_DOUBLE_EQ(z.x(), 50.8) << "the position stays where it is on the page";
}

TEST_F(Papier, LinienUndRechteckeMitFarbeBreiteUndFüllung)
{
    z.setzeVordergrundfarbe(255);
    z.setzeLinienbreite(15);
    z.rechteck(20, 10, 180, 24);
    EXPECT_EQ(z.x(), 180.0) << "a box leaves the position at its second corner";
    EXPECT_EQ(z.y(), 24.0);
    // The colour passed here applies to this line only; the foreground colour stays 255, as the
    // last filled box shows.
    z.linie(20, 30, 190, 30, schwarz);
    z.setzeLinienbreite(1);
    z.setzeFüllstil(Füllstil::Voll);
    z.setzeFüllfarbe(weiß);
    z.setzeLinienstil(Linienstil::Gestrichelt);
    // The first corner lies to the right of the second. The record keeps that order, so a reader
    // of the records must not assume x1 <= x2.
    z.rechteck(30, 40, 20, 35);
    z.gefülltesRechteck(0, 50, 10, 55, 0xC0C0C0);
    z.gefülltesRechteck(0, 60, 10, 65);

    ASSERT_EQ(z.vorgänge().size(), 5) << z.protokoll().toStdString();
    // The whole record is compared, and fields not set here keep their defaults, so a box drawn
    // before any fill setting has to match those as well.
    Vorgang banner;
    banner.art = Vorgangsart::Rechteck;
    banner.x1 = 20, banner.y1 = 10, banner.x2 = 180, banner.y2 = 24;
    banner.farbe = 255;
    banner.linienbreite = 15;
    EXPECT_EQ(z.vorgänge()[0], banner);

    const Vorgang& linie = z.vorgänge()[1];
    EXPECT_EQ(linie.art, Vorgangsart::Linie);
    EXPECT_EQ(linie.farbe, schwarz);
    EXPECT_EQ(linie.linienbreite, 15);
    EXPECT_EQ(linie.x2, 190.0);

    const Vorgang& gefüllt = z.vorgänge()[2];
    EXPECT_EQ(gefüllt.füllstil, Füllstil::Voll);
    EXPECT_EQ(gefüllt.füllfarbe, weiß);
    EXPECT_EQ(gefüllt.linienstil, Linienstil::Gestrichelt);
    EXPECT_EQ(gefüllt.x1, 30.0) << "corners as given";
    EXPECT_EQ(gefüllt.x2, 20.0);

    EXPECT_EQ(z.vorgänge()[3].art, Vorgangsart::GefülltesRechteck);
    EXPECT_EQ(z.vorgänge()[3].farbe, 0xC0C0C0);
    EXPECT_EQ(z.vorgänge()[4].farbe, 255) << "without a colour of its own: the text colour";
}

// Supplies a folder for the tests that load a picture from a real file.
class Bilder : public testumgebung::MitOrdner {};

TEST_F(Bilder, BildWirdInDasRechteckGestrecktUndLässtDiePositionStehen)
{
    QImage bild(4, 2, QImage::Format_RGB32);
    bild.fill(Qt::red);
    const QString datei = pfad(QStringLiteral("logo.png"));
    ASSERT_TRUE(bild.save(datei));

    AufzeichnungsZiel z;
    z.setzeMaßeinheit(Maßeinheit::Millimeter);
    z.setzePosition(5, 6);
    // The last two arguments are width and height, not a second corner: 10 + 30 gives x2 = 40 and
    // 20 + 40 gives y2 = 60. The picture is 4 by 2 pixels, so its proportions are not kept.
    EXPECT_TRUE(z.bild(datei, 10, 20, 30, 40));
    EXPECT_EQ(z.x(), 5.0);
    EXPECT_EQ(z.y(), 6.0);
    // stored paths join folder and file with a backslash
    QString mitRückstrich = datei;
    mitRückstrich.replace(QLatin1Char('/'), QLatin1Char('\\'));
    EXPECT_TRUE(z.bild(mitRückstrich, 0, 0, 1, 1));
    // A file that is not there gives false and leaves no record, which is why four calls make
    // three records.
    EXPECT_FALSE(z.bild(pfad(QStringLiteral("fehlt.png")), 0, 0, 10, 10));
    // A picture passed from memory has no path, so the text of its record is empty.
    z.bild(bild, 1, 2, 3, 4);

    ASSERT_EQ(z.vorgänge().size(), 3) << z.protokoll().toStdString();
    const Vorgang& v = z.vorgänge()[0];
    EXPECT_EQ(v.art, Vorgangsart::Bild);
    EXPECT_EQ(v.text, datei);
    EXPECT_EQ(v.x1, 10.0);
    EXPECT_EQ(v.y1, 20.0);
    EXPECT_EQ(v.x2, 40.0);
    EXPECT_EQ(v.y2, 60.0);
    // The file is found, yet the record keeps the path as it was passed, with backslashes.
    EXPECT_EQ(z.vorgänge()[1].text, mitRückstrich);
    EXPECT_EQ(z.vorgänge()[2].text, QString());
}

TEST_F(Papier, SeitenUndDokumente)
{
    z.setzeKopien(2);
    z.setzePosition(20, 100);
    z.drucke(QStringLiteral("eins"));
    EXPECT_EQ(z.seite(), 1);
    z.neueSeite();
    EXPECT_EQ(z.seite(), 2);
    EXPECT_EQ(z.x(), 0.0) << "a new page starts at the top left corner";
    EXPECT_EQ(z.y(), 0.0);
    z.drucke(QStringLiteral("zwei"));
    // Ending the document starts the next one at page 1, so "drei" belongs to document 2.
    z.dokumentBeenden();
    EXPECT_EQ(z.seite(), 1);
    z.drucke(QStringLiteral("drei"));
    z.dokumentAbbrechen();
    // Clearing is recorded like any other operation and does not empty the list. It carries
    // document 3, because the abort before it closed document 2.
    z.löschen();

    const QList<Vorgang>& v = z.vorgänge();
    ASSERT_EQ(v.size(), 7) << z.protokoll().toStdString();
    EXPECT_EQ(v[1].art, Vorgangsart::NeueSeite);
    // The record of a page change bears the number of the page it opens, not of the one it ends.
    EXPECT_EQ(v[1].seite, 2);
    EXPECT_EQ(v[2].seite, 2);
    EXPECT_EQ(v[2].y1, 0.0);
    EXPECT_EQ(v[3].art, Vorgangsart::Dokumentende);
    EXPECT_EQ(v[3].kopien, 2);
    EXPECT_EQ(v[3].dokument, 1);
    EXPECT_EQ(v[4].text, QStringLiteral("drei"));
    EXPECT_EQ(v[4].dokument, 2);
    EXPECT_EQ(v[4].seite, 1);
    EXPECT_EQ(v[5].art, Vorgangsart::Dokumentabbruch);
    EXPECT_EQ(v[6].art, Vorgangsart::Löschen);
    EXPECT_EQ(v[6].dokument, 3);
}

TEST(Aufzeichnung, QuerformatTauschtBreiteUndHöhe)
{
    AufzeichnungsZiel z(QSizeF(200, 287));
    z.setzeMaßeinheit(Maßeinheit::Millimeter);
    z.setzeAusrichtung(Ausrichtung::Querformat);
    EXPECT_EQ(z.skalenbreite(), 287.0);
    EXPECT_EQ(z.skalenhöhe(), 200.0);
    // Setting portrait again restores the original sizes; the orientation is a state, not a swap
    // applied on each call.
    z.setzeAusrichtung(Ausrichtung::Hochformat);
    EXPECT_EQ(z.skalenbreite(), 200.0);
}

// Values the target cannot take leave the setting as it was.
TEST_F(Papier, UngültigeWerteLassenDieEinstellungStehen)
{
    z.setzeSchrift({"Times New Roman", 12, true, true, true});
    EXPECT_FALSE(z.setzeSchriftname(QString()));
    EXPECT_FALSE(z.setzeSchriftgröße(0));
    EXPECT_FALSE(z.setzeSchriftgröße(-3));
    // An empty name rejects the font as a whole, so the size 10 that came with it is not taken
    // either.
    EXPECT_FALSE(z.setzeSchrift({"", 10}));
    EXPECT_EQ(z.schrift(), (Schrift{"Times New Roman", 12, true, true, true}));
    EXPECT_FALSE(z.setzeLinienbreite(0));
    EXPECT_EQ(z.linienbreite(), 1);
    EXPECT_FALSE(z.setzeKopien(0));
    EXPECT_EQ(z.kopien(), 1);
    EXPECT_TRUE(z.setzeSchriftname(QStringLiteral("Courier New")));
    EXPECT_TRUE(z.setzeSchriftgröße(8.5));
    // Name and size were changed one at a time, and the three style flags set at the start are
    // still there.
    EXPECT_EQ(z.schrift(), (Schrift{"Courier New", 8.5, true, true, true}));
}

TEST(Farbe, FarbnummerRotPlus256GrünPlus65536Blau)
{
    // Red is the lowest byte: 65280 is 255 * 256 and thus pure green, 16711680 is 255 * 65536 and
    // pure blue.
    EXPECT_EQ(farbe(255), QColor(255, 0, 0));
    EXPECT_EQ(farbe(65280), QColor(0, 255, 0));
    EXPECT_EQ(farbe(16711680), QColor(0, 0, 255));
    EXPECT_EQ(farbe(weiß), QColor(Qt::white));
    EXPECT_EQ(farbnummer(QColor(1, 2, 3)), 1 + 256 * 2 + 65536 * 3);
    EXPECT_EQ(farbnummer(farbe(0xC0C0C0)), 0xC0C0C0);
}

TEST_F(Papier, ProtokollBeschreibtJedenVorgang)
{
    z.setzePosition(20, 60);
    z.setzeFett(true);
    z.drucke(QStringLiteral("Rechnung"));
    z.neueSeite();
    const QString protokoll = z.protokoll();
    // The expected start stops before the second corner, since that depends on the measures of the
    // font.
    EXPECT_TRUE(protokoll.startsWith(QStringLiteral("Dok 1 Seite 1 Text (20.000; 60.000)-(")))
        << protokoll.toStdString();
    // Bold changed only the weight: name and size still come from the fixture, and the colour is
    // the initial 0.
    EXPECT_TRUE(protokoll.contains(QStringLiteral("\"Rechnung\" Arial 10.000 fett Farbe 0 mit Zeilenende\n")))
        << protokoll.toStdString();
    EXPECT_TRUE(protokoll.endsWith(QStringLiteral("Dok 1 Seite 2 NeueSeite\n"))) << protokoll.toStdString();
}
