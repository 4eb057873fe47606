// The printout of the monthly overview: on the recording target the title,
// the print time, the day header, one filled box per bar with its number in
// its first column, the rules, a second page for the bands that do not fit;
// once as a PDF file, rendered to a picture and looked at.
#include "umgebung.h"

#include "support/druck.h"

#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "platform/print/druckerziel.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace uebersichtstest {

namespace pr = platform::print;
using platform::dialogs::Druckerwahl;
using pr::Vorgang;
using pr::Vorgangsart;

namespace {

// A4 in landscape, as the set-up dialog gives it back.
Druckerwahl querA4(const QString& pdf = QString()) { return Druckerwahl{QString(), 1, pdf, QStringLiteral("A4"), true}; }

// An inch is 25.4 mm or 1440 twips, so one twip is about 0.0176 mm. The checks below use half a
// twip, about 0.009 mm, as the gap between the top of a band and its text.
constexpr double kMmJeTwip = 25.4 / 1440;

} // namespace

// Fixture that sends what the overview prints to a recording target, so that a test can read back
// text, boxes and rules with page, position and colour. Positions are in millimetres from the top
// left corner of the page.
class Druck : public MitÜbersicht {
protected:
    // Has to stand before ersatz_, which is built on it: members are destroyed in reverse order,
    // so the replacement goes before its target.
    pr::AufzeichnungsZiel papier;
    // Page 297 x 210 mm: margin and day columns of February 2024.
    const double R = 297 * 0.05;
    // 297 less two margins of 14.85 leaves 267.3 mm, and a twenty-ninth of that is about 9.217 mm.
    // The value fits months of 29 days only, and R must be declared first because this initialiser
    // reads it.
    const double C = (297 - 2 * R) / 29;

    void SetUp() override
    {
        MitÜbersicht::SetUp();
        // Order numbers from 1001 on, apart from the day numbers of the header.
        auftrag({{QStringLiteral("AuftragNr"), 1000}});
        // The order numbered 1000 only lifts the numbering. Deleting without a condition leaves no
        // order behind, so a chart holds just what its test adds.
        db().ausführen(QStringLiteral("DELETE FROM Verleihaufträge"));
        // Comes last, once the base fixture is up; from here on printing reaches papier.
        ersatz_ = std::make_unique<pr::DruckerErsatz>(papier);
    }
    void TearDown() override
    {
        // Undone in reverse order of SetUp: the replacement is withdrawn before the base fixture
        // is taken down.
        ersatz_.reset();
        MitÜbersicht::TearDown();
    }
    // The operations of one kind on one page, pages counted from 1. The order of recording is
    // kept, and the page test relies on it when it takes the first and the last entry as top and
    // bottom band.
    QList<Vorgang> auf(Vorgangsart art, int seite) const
    {
        QList<Vorgang> v;
        for (const Vorgang& o : papier.vorgänge(art))
            if (o.seite == seite) v << o;
        return v;
    }
    // Returns each text operation that matches exactly, where papier.text() gives a single one or
    // null. Tests use it to prove that a text was printed once, or once per page.
    QList<Vorgang> texte(const QString& text) const
    {
        QList<Vorgang> v;
        for (const Vorgang& o : papier.vorgänge(Vorgangsart::Text))
            if (o.text == text) v << o;
        return v;
    }

private:
    std::unique_ptr<pr::DruckerErsatz> ersatz_;
};

// std::nullopt is the answer of a cancelled set-up dialog. Nothing may reach the target then, and
// its orientation must stay upright.
TEST_F(Druck, AbbrechenDrucktNichts)
{
    ASSERT_NO_FATAL_FAILURE(übersichtÖffnen());
    // The answer is laid ready before the click, because the click itself brings up the dialog.
    dialoge->druckerBeantworten(std::nullopt);
    klicken(ü->Command11);
    EXPECT_TRUE(papier.vorgänge().empty()) << papier.protokoll().toStdString();
    EXPECT_EQ(papier.ausrichtung(), pr::Ausrichtung::Hochformat);
}

// Three orders are enough for the whole layout: a and c share the first band, b overlaps a and
// needs the second, and c runs past the end of the month. Positions are checked from the title
// downwards, later ones derived from earlier ones.
TEST_F(Druck, KopfBalkenUndLinienImQuerformat)
{
    const long a = auftragVon(tag(2024, 2, 5), tag(2024, 2, 7), {{QStringLiteral("Auftrag"), true}});
    const long b = auftragVon(tag(2024, 2, 6), tag(2024, 2, 6, 12), {{QStringLiteral("Angebot"), true}});
    const long c = auftragVon(tag(2024, 2, 28), tag(2024, 3, 2), {{QStringLiteral("abgesagt"), true}});
    ASSERT_NO_FATAL_FAILURE(übersichtÖffnen());
    ASSERT_NO_FATAL_FAILURE(zeigen(2, 2024));
    // Day 28 is free again after the bar of a, so c fits into the same row, cut off at day 29. Day
    // 6 is taken by a, which pushes b down one row.
    ASSERT_EQ(balken(), (QStringList{QStringLiteral("%1[5-7] %2[28-29]").arg(a).arg(c), QStringLiteral("%1[6-6]").arg(b)}));
    dialoge->druckerBeantworten(querA4());
    klicken(ü->Command11);

    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    // Landscape holds for the print job only: the end of the document still records it, while the
    // target itself is back to portrait.
    EXPECT_EQ(papier.ausrichtung(), pr::Ausrichtung::Hochformat);  // as before
    const QList<Vorgang> ende = papier.vorgänge(Vorgangsart::Dokumentende);
    ASSERT_EQ(ende.size(), 1);
    EXPECT_EQ(ende[0].ausrichtung, pr::Ausrichtung::Querformat);
    EXPECT_TRUE(papier.vorgänge(Vorgangsart::NeueSeite).isEmpty());

    const Vorgang* titel = papier.text(QStringLiteral("Monatsübersicht Februar / 2024"));
    ASSERT_NE(titel, nullptr);
    EXPECT_NEAR(titel->x1, R, 0.01);
    EXPECT_NEAR(titel->y1, R, 0.01);
    EXPECT_EQ(titel->schrift, (pr::Schrift{QStringLiteral("Arial"), 14, true}));
    const QList<Vorgang> alle = papier.vorgänge(Vorgangsart::Text);
    ASSERT_GE(alle.size(), 2);
    // The print time differs from run to run, so it is found by its place as the second text and
    // judged by its beginning and its length of 29 characters.
    const Vorgang& zeit = alle[1];
    EXPECT_TRUE(zeit.text.startsWith(QStringLiteral("gedruckt am: "))) << zeit.text.toStdString();
    EXPECT_EQ(zeit.text.size(), QStringLiteral("gedruckt am: dd.mm.yyyy hh:mm").size());
    EXPECT_NEAR(zeit.x2, 297 - R, 0.01);
    EXPECT_NEAR(zeit.y1, R, 0.01);
    EXPECT_EQ(zeit.schrift, (pr::Schrift{QStringLiteral("Arial"), 8, false}));

    // The header: day numbers and weekdays centred in their columns, one line height H apart.
    const Vorgang* eins = papier.text(QStringLiteral("1"));
    // 1 February 2024 is a Thursday, so the first "Do" belongs to column 1.
    const Vorgang* donnerstag = papier.text(QStringLiteral("Do"));
    ASSERT_NE(eins, nullptr);
    ASSERT_NE(donnerstag, nullptr);
    // The line height is taken from the recording instead of being fixed here. The bands, boxes
    // and rules below are all measured in it.
    const double H = donnerstag->y1 - eins->y1;
    EXPECT_NEAR(H, 1.25 * (eins->y2 - eins->y1), 0.01);
    EXPECT_EQ(eins->schrift, (pr::Schrift{QStringLiteral("Arial"), 8, true}));
    for (int d = 1; d <= 29; ++d) {
        const Vorgang* t = papier.text(QString::number(d));
        ASSERT_NE(t, nullptr) << d;
        // Column d reaches from R + (d - 1) * C to R + d * C. For day 29 the middle is 14.85 +
        // 28.5 * 9.217, about 277.5 mm.
        EXPECT_NEAR((t->x1 + t->x2) / 2, R + (d - 0.5) * C, 0.01) << d;
        EXPECT_NEAR(t->y1, eins->y1, 0.01) << d;
    }
    EXPECT_EQ(papier.text(QStringLiteral("30")), nullptr);
    EXPECT_NEAR((donnerstag->x1 + donnerstag->x2) / 2, R + 0.5 * C, 0.01);
    const Vorgang* dienstag = papier.text(QStringLiteral("Di"));  // 6 February
    ASSERT_NE(dienstag, nullptr);
    EXPECT_NEAR((dienstag->x1 + dienstag->x2) / 2, R + 5.5 * C, 0.01);

    // Two horizontal rules over the whole width, 30 vertical ones from the header down.
    QList<Vorgang> waagrecht, senkrecht;
    // A rule with equal y at both ends counts as horizontal, any other as vertical; both lists
    // keep the order of drawing, so index k below is the k-th rule from the left.
    for (const Vorgang& l : papier.vorgänge(Vorgangsart::Linie)) {
        EXPECT_EQ(l.farbe, pr::schwarz);
        EXPECT_EQ(l.linienbreite, 1);
        (l.y1 == l.y2 ? waagrecht : senkrecht) << l;
    }
    ASSERT_EQ(waagrecht.size(), 2);
    for (const Vorgang& l : waagrecht) {
        EXPECT_NEAR(l.x1, R, 0.01);
        EXPECT_NEAR(l.x2, 297 - R, 0.01);
    }
    EXPECT_LT(waagrecht[0].y1, eins->y1);
    EXPECT_GT(waagrecht[1].y1, donnerstag->y1);
    // 29 columns have 30 edges, the right one of the last day included.
    ASSERT_EQ(senkrecht.size(), 30);
    // Top of the first band, worked back from the number of a, which sits half a twip below it.
    // The numbers of b and c are then checked against this value.
    const double ersteBand = papier.text(QString::number(a))->y1 - 0.5 * kMmJeTwip;
    for (int k = 0; k <= 29; ++k) {
        EXPECT_NEAR(senkrecht[k].x1, R + k * C, 0.01) << k;
        EXPECT_NEAR(senkrecht[k].y1, eins->y1 - 0.5 * kMmJeTwip, 0.01) << k;
        // Two bands are in use, so the rules end two line heights below the top of the first.
        EXPECT_NEAR(senkrecht[k].y2, ersteBand + 2 * H, 0.01) << k;
    }

    // Bars: a box over the first day, then growing boxes from the second day
    // over the rest, each in the colour of the bar; the number once, in the first day's column.
    struct Kasten {
        // Column edges counted from 0: day 5 lies between 4 and 5, days 6 and 7 together between 5
        // and 7.
        double von, bis;  // in columns from R
        int band;
        long farbe;
    };
    // In the order of drawing: three boxes for the three days of a, two for c, a single one for b,
    // which lasts one day.
    const Kasten erwartet[] = {
        {4, 5, 0, rgb(255, 0, 0)},  {5, 6, 0, rgb(255, 0, 0)},  {5, 7, 0, rgb(255, 0, 0)},
        {27, 28, 0, rgb(0, 0, 128)}, {28, 29, 0, rgb(0, 0, 128)}, {5, 6, 1, rgb(255, 255, 0)},
    };
    const QList<Vorgang> kästen = papier.vorgänge(Vorgangsart::GefülltesRechteck);
    ASSERT_EQ(kästen.size(), int(std::size(erwartet)));
    for (int i = 0; i < kästen.size(); ++i) {
        const Kasten& k = erwartet[i];
        const double y = ersteBand + k.band * H;
        EXPECT_NEAR(kästen[i].x1, R + k.von * C, 0.01) << i;
        EXPECT_NEAR(kästen[i].x2, R + k.bis * C, 0.01) << i;
        // A box begins a sixth of a line above its band and ends five sixths below, so it is
        // exactly H high and touches the boxes of the neighbouring bands.
        EXPECT_NEAR(kästen[i].y1, y - H / 6, 0.01) << i;
        EXPECT_NEAR(kästen[i].y2, y + 5 * H / 6, 0.01) << i;
        EXPECT_EQ(kästen[i].farbe, k.farbe) << i;
    }
    for (const auto& [n, spalte, band] : {std::tuple{a, 5, 0}, {c, 28, 0}, {b, 6, 1}}) {
        const QList<Vorgang> nummer = texte(QString::number(n));
        ASSERT_EQ(nummer.size(), 1) << n;
        EXPECT_NEAR((nummer[0].x1 + nummer[0].x2) / 2, R + (spalte - 0.5) * C, 0.01) << n;
        EXPECT_NEAR(nummer[0].y1, ersteBand + band * H + 0.5 * kMmJeTwip, 0.01) << n;
        EXPECT_EQ(nummer[0].farbe, pr::schwarz) << n;
        EXPECT_EQ(nummer[0].schrift, (pr::Schrift{QStringLiteral("Arial"), 8, false})) << n;
    }
    // The boxes of a bar come after its number, so that they cover what reaches beyond its column.
    const QList<Vorgang>& v = papier.vorgänge();
    // Index of the first match in the complete recording, or -1. The lists by kind cannot tell
    // whether a text came before a box; only the complete one keeps that order.
    auto stelle = [&](auto passt) {
        for (int i = 0; i < v.size(); ++i)
            if (passt(v[i])) return i;
        return -1;
    };
    const int nummerA = stelle([&](const Vorgang& o) { return o.art == Vorgangsart::Text && o.text == QString::number(a); });
    const int zweiterKasten = stelle([&](const Vorgang& o) { return o == kästen[1]; });
    EXPECT_LT(nummerA, zweiterKasten);
}

// Sixty orders on the same two days overlap one another, so each needs a band of its own, more
// than one landscape page can hold.
TEST_F(Druck, WasNichtPasstKommtAufDieNächsteSeite)
{
    QList<long> aufträge;
    for (int i = 0; i < 60; ++i) aufträge << auftragVon(tag(2024, 2, 10), tag(2024, 2, 11));
    ASSERT_NO_FATAL_FAILURE(übersichtÖffnen());
    ASSERT_NO_FATAL_FAILURE(zeigen(2, 2024));
    // Two header rows, the spacer row and 60 bar rows.
    ASSERT_EQ(ü->Grid->zeilen(), 63);
    dialoge->druckerBeantworten(querA4());
    klicken(ü->Command11);

    // One page break and one document end: both pages belong to the same print job.
    ASSERT_EQ(papier.vorgänge(Vorgangsart::NeueSeite).size(), 1);
    ASSERT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 1);
    // Title and header on both pages, at the same places.
    const QList<Vorgang> titel = texte(QStringLiteral("Monatsübersicht Februar / 2024"));
    ASSERT_EQ(titel.size(), 2);
    EXPECT_EQ(titel[1].seite, 2);
    EXPECT_EQ(titel[0].y1, titel[1].y1);
    const QList<Vorgang> neunundzwanzig = texte(QStringLiteral("29"));
    ASSERT_EQ(neunundzwanzig.size(), 2);
    EXPECT_EQ(neunundzwanzig[0].y1, neunundzwanzig[1].y1);

    // Every order once, every band within the page above its bottom margin.
    QList<double> erste;
    for (int seite = 1; seite <= 2; ++seite) {
        const QList<Vorgang> kästen = auf(Vorgangsart::GefülltesRechteck, seite);
        ASSERT_FALSE(kästen.isEmpty()) << seite;
        erste << kästen[0].y1;
        // The lower limit is 210 - 14.85 = 195.15 mm.
        for (const Vorgang& k : kästen) EXPECT_LE(k.y2, 210 - R + 0.01) << seite;
        const QList<Vorgang> linien = auf(Vorgangsart::Linie, seite);
        EXPECT_EQ(linien.size(), 2 + 30) << seite;
        // The vertical rules end one band height below the last band's top.
        const Vorgang& letzter = kästen.last();
        // The box ends 5/6 of H below the top of its band and is H high, so a sixth of its height
        // more gives the band's lower edge.
        EXPECT_NEAR(linien.last().y2, letzter.y2 + (letzter.y2 - letzter.y1) / 6, 0.01) << seite;
    }
    EXPECT_EQ(erste[0], erste[1]);
    for (long n : aufträge) EXPECT_EQ(texte(QString::number(n)).size(), 1) << n;
    // A bar of two days is drawn as two boxes, one for the first day and one from the second day
    // on, which makes 120 for 60 orders.
    EXPECT_EQ(auf(Vorgangsart::GefülltesRechteck, 1).size() + auf(Vorgangsart::GefülltesRechteck, 2).size(), 2 * 60);
}

TEST_F(Druck, AlsPdfAngesehen)
{
    auftragVon(tag(2024, 2, 5), tag(2024, 2, 9), {{QStringLiteral("Auftrag"), true}, {QStringLiteral("Auftragstyp"), 0}});
    auftragVon(tag(2024, 2, 7), tag(2024, 2, 14), {{QStringLiteral("berechnet"), true}});
    auftragVon(tag(2024, 2, 20), tag(2024, 2, 20, 12), {{QStringLiteral("Angebot"), true}});
    for (int i = 0; i < 45; ++i) auftragVon(tag(2024, 2, 22), tag(2024, 2, 23), {{QStringLiteral("Reservierung"), true}});
    const QString datei = pfad(QStringLiteral("monat.pdf"));
    pr::DruckerZiel pdf(pr::DruckerZiel::Pdf{datei});
    // Laid over the replacement of the fixture for this test only. Being a local declared after
    // pdf, it is gone before its target and before TearDown runs.
    pr::DruckerErsatz aufPdf(pdf);
    ASSERT_NO_FATAL_FAILURE(übersichtÖffnen());
    ASSERT_NO_FATAL_FAILURE(zeigen(2, 2024));
    dialoge->druckerBeantworten(querA4(datei));
    klicken(ü->Command11);
    ASSERT_TRUE(testumgebung::istPdf(datei));
    EXPECT_EQ(testumgebung::pdfSeiten(datei), 2);
    EXPECT_EQ(pdf.ausrichtung(), pr::Ausrichtung::Hochformat);

    const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // The checks of the file itself stand above, so they count even where the test ends here as
    // skipped.
    if (programm.isEmpty()) GTEST_SKIP() << "pdftoppm fehlt";
    const QString bild = pfad(QStringLiteral("seite"));
    // Only page 1 is rendered, at 40 dots per inch, which makes a landscape A4 page about 468 by
    // 331 pixels.
    ASSERT_EQ(QProcess::execute(programm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                           datei, bild}),
              0);
    // pdftoppm appends the page number to the given name, hence the pattern. Without a match
    // value(0) is an empty entry, the image is null and the next line stops the test.
    QImage seite(QDir(ordner.path()).entryInfoList({QStringLiteral("seite*.png")}).value(0).filePath());
    ASSERT_FALSE(seite.isNull());
    EXPECT_GT(seite.width(), seite.height());  // landscape
    // Only exact colours count; pixels blended at an edge or under a number drop out. The limits
    // below are therefore lower bounds, smallest for yellow, whose bar lasts a single day.
    int rot = 0, grün = 0, gelb = 0, magenta = 0;
    for (int y = 0; y < seite.height(); ++y)
        for (int x = 0; x < seite.width(); ++x) {
            const QColor p = seite.pixelColor(x, y);
            rot += p == QColor(255, 0, 0);
            grün += p == QColor(128, 255, 15);
            gelb += p == QColor(255, 255, 0);
            magenta += p == QColor(255, 0, 255);
        }
    EXPECT_GT(rot, 50);
    EXPECT_GT(grün, 50);
    EXPECT_GT(gelb, 10);
    EXPECT_GT(magenta, 500);
    // With this variable set to a folder, the PDF is kept there for looking at. QFile::copy does
    // not overwrite, so a file left from an earlier run stays as it is.
    const QString behalten = qEnvironmentVariable("VORBIX_BILD_ORDNER");
    if (!behalten.isEmpty()) QFile::copy(datei, QDir(behalten).filePath(QStringLiteral("monatsuebersicht.pdf")));
}

} // namespace uebersichtstest
