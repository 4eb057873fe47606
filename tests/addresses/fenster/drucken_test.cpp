// The address printouts on the recording target, and one as a PDF file.
#include "umgebung.h"

#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "platform/print/druckerziel.h"
#include "support/druck.h"

#include <QAction>
#include <QMenu>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>

#include <cmath>
#include <optional>

namespace adresstest {

using namespace platform::print;
using platform::dialogs::Druckerwahl;

namespace {

// The recording target works in twips unless a printout sets millimetres;
// it records millimetres. An A4 page without margins:
constexpr double kMmJeTwip = 25.4 / 1440;
constexpr double kW = 210 / kMmJeTwip;  // page width in twips
constexpr double kH = 297 / kMmJeTwip;
// A tenth of the page width, about 1190.55 twips or 21 mm. It serves as the margin at the top and
// bottom too, although it comes from the width.
constexpr double kM = kW / 10;          // the margin
constexpr double kD = kW - 2 * kM;

// The expected values are computed in twips and converted last. One twip is about 0.018 mm, so the
// tolerance of 1e-6 used below catches a rounding that is off by a single twip.
double mm(double twips) { return twips * kMmJeTwip; }

// Strips the empty entries from its own copy of the list. A single blank is not empty and stays.
QStringList ohneLeere(QStringList texte)
{
    texte.removeAll(QString());
    return texte;
}

// Formats in the default locale, so the expected text follows the machine's decimal sign:
// zahl(300, 2) is "300,00" in a German locale and "300.00" in an English one. Grouping is off, so
// 1234.5 would give "1234,50" rather than "1.234,50".
QString zahl(double wert, int stellen)
{
    QLocale ort;
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    return ort.toString(wert, 'f', stellen);
}

} // namespace

// Sends the window's printouts to a recording target, so a test can check texts, fonts and
// positions without a printer. A test that needs another target installs a further DruckerErsatz
// in a narrower scope over this one.
class AdressenfensterDrucken : public MitAdressfenster {
protected:
    AufzeichnungsZiel papier;
    // Optional because the replacement does not begin with the fixture's construction: SetUp puts
    // it in place after the base class has set up, and TearDown ends it before the base class and
    // papier go.
    std::optional<DruckerErsatz> ersatz;
    void SetUp() override
    {
        MitAdressfenster::SetUp();
        ersatz.emplace(papier);
    }
    void TearDown() override
    {
        ersatz.reset();
        MitAdressfenster::TearDown();
    }
    // The text operations with position, page and font. papier.texte() gives just the strings, in
    // the same order, so an index counted off in one fits the other.
    QList<Vorgang> texte() const { return papier.vorgänge(Vorgangsart::Text); }
};

TEST_F(AdressenfensterDrucken, Telefonliste)
{
    adresse(QStringLiteral("Zander"), {{QStringLiteral("Name"), QStringLiteral("Zander")}, {QStringLiteral("Vorname"), QStringLiteral("Zoe")},
                                       {QStringLiteral("Telefon 1"), QStringLiteral("0228 1")}, {QStringLiteral("Telefon 3"), QStringLiteral("0171 2")}});
    adresse(QStringLiteral("Adam"));  // no surname: first, with blanks
    adresse(QStringLiteral("Berg"), {{QStringLiteral("Name"), QStringLiteral("Berg")}});
    öffnen();
    dialoge->druckerBeantworten(std::nullopt);  // whichever button closes it, the list prints
    f->Adressenliste->trigger();

    const QString b = QStringLiteral(" ");
    // Each row gives four texts, a missing value a blank. The title is index 0, the headings 1 to
    // 4, then Adam from 5, "Unser Betrieb" from 9, Berg from 13 and Zander from 17; the column
    // check below relies on that last index.
    EXPECT_EQ(papier.texte(), (QStringList{QStringLiteral("Telefonliste"), QStringLiteral("Name"), QStringLiteral("Vorname"),
                                           QStringLiteral("Telefon"), QStringLiteral("Handy"), b, b, b, b,  // Adam
                                           b, b, b, b,  // " Unser Betrieb": its stored blanks
                                           QStringLiteral("Berg"), b, b, b, QStringLiteral("Zander"), QStringLiteral("Zoe"),
                                           QStringLiteral("0228 1"), QStringLiteral("0171 2")}));

    // The banner: a box of line width 10 with the title centred in Arial 25 bold.
    const QList<Vorgang> boxen = papier.vorgänge(Vorgangsart::Rechteck);
    ASSERT_EQ(boxen.size(), 1);
    EXPECT_NEAR(boxen[0].x1, mm(kM), 1e-6);
    EXPECT_NEAR(boxen[0].y1, mm(kM / 2), 1e-6);
    EXPECT_NEAR(boxen[0].x2, mm(kW - kM), 1e-6);
    // The lower edge is rounded to whole twips while the upper one is not: 16837.8 / 20 + 595.28 =
    // 1437.17, rounded down to 1437 twips or 25.35 mm.
    EXPECT_NEAR(boxen[0].y2, mm(std::floor(kH / 20 + kM / 2)), 1e-6);
    EXPECT_EQ(boxen[0].linienbreite, 10);
    const Vorgang* titel = papier.text(QStringLiteral("Telefonliste"));
    EXPECT_EQ(titel->schrift.name, QStringLiteral("Arial"));
    EXPECT_EQ(titel->schrift.größe, 25);
    EXPECT_TRUE(titel->schrift.fett);
    EXPECT_NEAR((titel->x1 + titel->x2) / 2, 105, 1e-6);

    // Columns at the margin and 22/84, a further 27/84 and 20/84 of the width between the margins.
    const double spalten[4] = {kM, kM + std::floor(kD * 22 / 84), kM + std::floor(kD * 22 / 84) + std::floor(kD * 27 / 84),
                               kM + std::floor(kD * 22 / 84) + std::floor(kD * 27 / 84) + std::floor(kD * 20 / 84)};
    // Each column width is rounded down before it is added, so the last column starts 2494 + 3061
    // + 2267 = 7822 twips right of the margin. Rounding the sum of 69/84 once would give 7823 and
    // miss the tolerance.
    const QList<Vorgang> t = texte();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(t[1 + i].x1, mm(spalten[i]), 1e-6) << i;       // heading
        EXPECT_NEAR(t[17 + i].x1, mm(spalten[i]), 1e-6) << i;      // Zander
    }
    const Vorgang* kopf = papier.text(QStringLiteral("Name"));
    EXPECT_TRUE(kopf->schrift.fett);
    EXPECT_EQ(kopf->schrift.größe, 9);
    const Vorgang* zander = papier.text(QStringLiteral("Zander"));
    EXPECT_FALSE(zander->schrift.fett);
    EXPECT_EQ(zander->schrift.größe, 6);
    // Rows follow each other by Int(W / 60), each under a rule from margin to margin.
    const double schritt = std::floor(kW / 60);
    // The two rows with blanks, Berg and Zander follow the heading, so Zander lies four steps
    // down: 4 * 198 = 792 twips, about 13.97 mm.
    EXPECT_NEAR(zander->y1 - kopf->y1, mm(4 * schritt), 1e-6);
    const QList<Vorgang> linien = papier.vorgänge(Vorgangsart::Linie);
    // One rule for the heading and one for each of the four addresses.
    ASSERT_EQ(linien.size(), 5);
    EXPECT_NEAR(linien.back().y1, zander->y1, 1e-6);
    EXPECT_NEAR(linien.back().x1, mm(kM), 1e-6);
    EXPECT_NEAR(linien.back().x2, mm(kW - kM), 1e-6);
    EXPECT_EQ(linien.back().linienbreite, 2);
    EXPECT_EQ(papier.vorgänge().back().art, Vorgangsart::Dokumentende);
}

TEST_F(AdressenfensterDrucken, TelefonlisteWiederholtDenKopfAufJederSeite)
{
    // N00 to N89: the padding to two digits makes the order by name equal to the order by number.
    // About 73 rows of 198 twips fit between the margins of a page, so these addresses need a
    // second page but no third.
    for (int i = 0; i < 90; ++i) adresse(QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')), {{QStringLiteral("Name"), QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0'))}});
    öffnen();
    dialoge->druckerBeantworten(std::nullopt);
    f->Adressenliste->trigger();
    QList<Vorgang> köpfe;
    for (const Vorgang& v : texte())
        if (v.text == QStringLiteral("Name")) köpfe << v;
    ASSERT_EQ(köpfe.size(), 2);
    EXPECT_EQ(köpfe[1].seite, 2);
    EXPECT_NEAR(köpfe[1].y1, mm(kM), 1e-6);
    EXPECT_EQ(papier.texte().count(QStringLiteral("Telefonliste")), 1);
    // The last row of page 1 stays above the bottom margin; page 2 goes on right below its heading.
    double letzteZeile = 0;
    // A copy: the list of texts is a temporary of the loop.
    std::optional<Vorgang> ersteZeile;
    for (const Vorgang& v : texte()) {
        // Keeps the first column alone: texts to the right of the margin drop out, and with them
        // the centred title, then the heading by its wording. What remains is one text per row.
        if (v.x1 > mm(kM) + 1e-6 || v.text == QStringLiteral("Name")) continue;
        if (v.seite == 1) letzteZeile = std::max(letzteZeile, v.y1);
        if (v.seite == 2 && !ersteZeile) ersteZeile = v;
    }
    const double schritt = std::floor(kW / 60);
    EXPECT_LE(letzteZeile + mm(schritt), mm(kH - kM));
    ASSERT_TRUE(ersteZeile.has_value());
    EXPECT_NEAR(ersteZeile->y1, mm(kM + schritt), 1e-6);
}

TEST_F(AdressenfensterDrucken, OhneSuchnameKeinDruck)
{
    öffnen();
    // Emptied after opening, so the window shows an address but no search name. No printer choice
    // is queued, since the refusal is expected before a printer is asked for.
    f->Suchname->setText(QString());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Suchname"));
    f->Adressenliste->trigger();
    EXPECT_TRUE(papier.vorgänge().isEmpty());
}

// Seven deployments are stored and two may appear. Each of the other five breaks a single
// condition: start too early, order cancelled, row deleted, other person, other HerkunftID.
TEST_F(AdressenfensterDrucken, TerminlisteDerKommendenEinsätze)
{
    const long lena = adresse(QStringLiteral("Lena"), {{QStringLiteral("Personal"), true}});
    const long andere = adresse(QStringLiteral("Andere"), {{QStringLiteral("Personal"), true}});
    einfügen(QStringLiteral("Säle"), {{QStringLiteral("SaalNr"), 5}, {QStringLiteral("Saalname"), QStringLiteral("Stadthalle")}});
    const long auftrag = static_cast<long>(einfügen(QStringLiteral("Verleihaufträge"),
                                                    {{QStringLiteral("SaalNr"), 5}, {QStringLiteral("Titel"), QStringLiteral("Rockkonzert")},
                                                     {QStringLiteral("abgesagt"), false}}));
    const long abgesagt = static_cast<long>(einfügen(QStringLiteral("Verleihaufträge"),
                                                     {{QStringLiteral("SaalNr"), 5}, {QStringLiteral("abgesagt"), true}}));
    // Taken once, so the stored times and the expected texts come from the same instant.
    const QDateTime jetzt = QDateTime::currentDateTime();
    auto einsatz = [&](long zu, long person, int art, const QDateTime& von, const QDateTime& bis, double kosten, double tage,
                       bool gelöscht) {
        // ArtikelID carries the address ID of the person; HerkunftID 5 marks such a row, and with
        // another number the same ID means something else.
        einfügen(QStringLiteral("Auftragsdetaills"),
                 {{QStringLiteral("AuftragID"), Wert(zu)}, {QStringLiteral("ArtikelID"), Wert(person)}, {QStringLiteral("HerkunftID"), art},
                  {QStringLiteral("Datum"), Wert(von)}, {QStringLiteral("bisDatum"), Wert(bis)}, {QStringLiteral("Kosten"), kosten},
                  {QStringLiteral("Tage"), tage}, {QStringLiteral("gelöscht"), gelöscht}});
    };
    // Far in the future, so these rows stay upcoming and their expected texts can be fixed.
    const QDateTime später(QDate(2099, 6, 1), QTime(20, 0));
    const QDateTime bis(QDate(2099, 6, 3), QTime(2, 30));
    einsatz(auftrag, lena, 5, später, bis, 120, 2.5, false);
    einsatz(auftrag, lena, 5, jetzt.addSecs(-12 * 3600), jetzt.addSecs(3600), 100, 1, false);  // began under a day ago
    einsatz(auftrag, lena, 5, jetzt.addDays(-2), jetzt.addDays(1), 90, 3, false);  // began earlier: not listed
    einsatz(abgesagt, lena, 5, später, bis, 80, 1, false);
    einsatz(auftrag, lena, 5, später, bis, 70, 1, true);
    einsatz(auftrag, andere, 5, später, bis, 60, 1, false);
    einsatz(auftrag, lena, 1, später, bis, 50, 1, false);  // an article with the same id
    öffnen();
    zeigen(lena);
    dialoge->druckerBeantworten(std::nullopt);
    f->AdresseTermineListeDrucken->trigger();

    const QString seit = jetzt.addSecs(-12 * 3600).toString(QStringLiteral("dd.MM.yyyy"));
    // The rows come sorted by start, so the deployment stored second is printed first. Each gives
    // its dates, place and wages, then its times and title. The total is the daily wage times the
    // days: 120 * 2.5 = 300. Empty texts are dropped before comparing.
    EXPECT_EQ(ohneLeere(papier.texte()),
              (QStringList{QStringLiteral("Terminliste für Lena"), QStringLiteral("Seite:  1"), QStringLiteral("vom"),
                           QStringLiteral("bis zum"), QStringLiteral("Ort"), QStringLiteral("Lohn/Tag"), QStringLiteral("bez. Tage"),
                           QStringLiteral("Lohn ges."), QStringLiteral("Veranstaltung/Titel"),
                           seit, jetzt.addSecs(3600).toString(QStringLiteral("dd.MM.yyyy")), QStringLiteral("Stadthalle"),
                           zahl(100, 2), zahl(1, 1), zahl(100, 2),
                           jetzt.addSecs(-12 * 3600).toString(QStringLiteral("hh:mm")), jetzt.addSecs(3600).toString(QStringLiteral("hh:mm")),
                           QStringLiteral("Rockkonzert"),
                           QStringLiteral("01.06.2099"), QStringLiteral("03.06.2099"), QStringLiteral("Stadthalle"),
                           zahl(120, 2), zahl(2.5, 1), zahl(300, 2), QStringLiteral("20:00"), QStringLiteral("02:30"),
                           QStringLiteral("Rockkonzert")}));

    // The seven columns: from the margin by 11, 11, 18, 20, 11 and 11 eighty-fourths.
    const double a = std::floor(kD * 11 / 84);
    // The texts are recorded in another order than they lie on the paper: "Lohn/Tag" is printed
    // right after "Ort" but stands two columns, of 18 and 20 eighty-fourths, further right.
    const Vorgang* ort = papier.text(QStringLiteral("Ort"));
    EXPECT_NEAR(ort->x1, mm(kM + 2 * a), 1e-6);
    EXPECT_TRUE(ort->schrift.fett);
    EXPECT_EQ(ort->schrift.größe, 10);
    EXPECT_NEAR(papier.text(QStringLiteral("Lohn/Tag"))->x1, mm(kM + 2 * a + std::floor(kD * 18 / 84) + std::floor(kD * 20 / 84)),
                1e-6);
    EXPECT_NEAR(papier.text(QStringLiteral("Lohn ges."))->x1,
                mm(kM + 4 * a + std::floor(kD * 18 / 84) + std::floor(kD * 20 / 84)), 1e-6);
    EXPECT_NEAR(papier.text(QStringLiteral("Seite:  1"))->x1, mm(kM), 1e-6);
    // One empty line of the heading font between the title and the page number.
    const Vorgang* titelzeile = papier.text(QStringLiteral("Terminliste für Lena"));
    const Vorgang* seitenzeile = papier.text(QStringLiteral("Seite:  1"));
    EXPECT_NEAR(seitenzeile->y1, titelzeile->y2 + (seitenzeile->y2 - seitenzeile->y1), 1e-6);
    const Vorgang* lohn = papier.text(zahl(300, 2));
    EXPECT_FALSE(lohn->schrift.fett);
    // The banner of the list title, line width 15.
    const QList<Vorgang> boxen = papier.vorgänge(Vorgangsart::Rechteck);
    ASSERT_EQ(boxen.size(), 1);
    EXPECT_EQ(boxen[0].linienbreite, 15);
    EXPECT_NEAR(boxen[0].y2, mm(std::floor(kM / 2 + kH / 20)), 1e-6);
}

TEST_F(AdressenfensterDrucken, OhneTermineKeinDruck)
{
    const long lena = adresse(QStringLiteral("Lena"), {{QStringLiteral("Personal"), true}});
    öffnen();
    zeigen(lena);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Keine Termine für \nLena"));
    f->AdresseTermineListeDrucken->trigger();
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Fehlerwächter"));
    EXPECT_TRUE(papier.vorgänge().isEmpty());
}

TEST_F(AdressenfensterDrucken, Anschrift)
{
    const long huber = adresse(QStringLiteral("Huber"),
                               {{QStringLiteral("Firma"), QStringLiteral("Huber GmbH")}, {QStringLiteral("Vorname"), QStringLiteral("Karl")},
                                {QStringLiteral("Name"), QStringLiteral("Huber")}, {QStringLiteral("Straße"), QStringLiteral("Hauptstr.")},
                                {QStringLiteral("Hausnr"), QStringLiteral("3")}, {QStringLiteral("PLZ"), QStringLiteral("53111")},
                                {QStringLiteral("Ort"), QStringLiteral("Bonn")}});
    öffnen();
    zeigen(huber);
    dialoge->druckerBeantworten(std::nullopt);
    f->DateiDruckeAdressieren->trigger();
    // Each line joins its parts with one blank: first name and surname, street and number,
    // postcode and town. The country is empty here and leaves no line.
    EXPECT_EQ(papier.texte(), (QStringList{QStringLiteral("Huber GmbH"), QStringLiteral("Karl Huber"), QStringLiteral("Hauptstr. 3"),
                                           QStringLiteral("53111 Bonn")}));
    const QList<Vorgang> t = texte();
    EXPECT_EQ(t[0].x1, 20.0);
    EXPECT_EQ(t[0].y1, 60.0);
    EXPECT_EQ(t[3].x1, 20.0);
    EXPECT_EQ(t[0].schrift.name, QStringLiteral("Arial"));
    EXPECT_EQ(t[0].schrift.größe, 10);
    EXPECT_FALSE(t[0].schrift.fett);
    EXPECT_DOUBLE_EQ(t[1].y1 - t[0].y1, t[0].y2 - t[0].y1);

    // Changed in the database behind the open window. The window is not reloaded, so the country
    // can reach the paper only if printing reads the address again.
    db().ausführen(QStringLiteral("UPDATE Adressen SET Land = 'Österreich' WHERE AdressenID = ?"), {huber});
    dialoge->druckerBeantworten(Druckerwahl{QStringLiteral("Büro"), 2, QString()});
    f->DateiDruckeAdressieren->trigger();
    EXPECT_EQ(papier.texte().last(), QStringLiteral("Österreich"));
    EXPECT_EQ(papier.vorgänge().back().kopien, 2);
    EXPECT_EQ(papier.vorgänge().back().drucker, QStringLiteral("Büro"));
}

TEST_F(AdressenfensterDrucken, BildDesFensters)
{
    öffnen();
    dialoge->druckerBeantworten(std::nullopt);
    f->Drucken->trigger();
    const QList<Vorgang> bilder = papier.vorgänge(Vorgangsart::Bild);
    ASSERT_EQ(bilder.size(), 1);
    EXPECT_NEAR(bilder[0].x1, 0, 1e-6);
    // The image takes the full page width from the left edge, without a margin; the height follows
    // from the window's own proportions. A window of 800 by 600, for example, gives 210 by 157.5
    // mm.
    EXPECT_NEAR(bilder[0].x2 - bilder[0].x1, 210, 1e-6);
    EXPECT_NEAR((bilder[0].y2 - bilder[0].y1) / 210, double(f->height()) / f->width(), 1e-6);
    EXPECT_EQ(papier.vorgänge().back().art, Vorgangsart::Dokumentende);
}

TEST_F(AdressenfensterDrucken, TelefonlisteAlsPdf)
{
    adresse(QStringLiteral("Zander"), {{QStringLiteral("Name"), QStringLiteral("Zander")}});
    const QString datei = pfad(QStringLiteral("telefonliste.pdf"));
    {
        DruckerZiel pdf(DruckerZiel::Pdf{datei});
        // Replaces the fixture's recording target until the block ends. Declared after pdf, so it
        // goes first and does not outlive the target it was given.
        DruckerErsatz aufPdf(pdf);
        öffnen();
        dialoge->druckerBeantworten(std::nullopt);
        f->Adressenliste->trigger();
        EXPECT_EQ(pdf.pdfDateien(), QStringList{datei});
    }
    ASSERT_TRUE(QFileInfo::exists(datei));
    // This f hides the fixture's f, the address window, for the rest of the test.
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    EXPECT_GT(f.size(), 1000);
}

TEST_F(AdressenfensterDrucken, DerKopfDerTelefonlisteBeginntUnterDemBanner)
{
    // On A5 lying on its side the banner's box is lower than the title in Arial 25.
    const struct {
        const char* name;
        QSizeF seite;
        bool titelTieferAlsBox;
    } fälle[] = {{"A4 hoch", QSizeF(210, 297), false}, {"A5 quer", QSizeF(210, 148), true}};
    öffnen();
    for (const auto& fall : fälle) {
        // The box is about a twentieth of the page high. On A4 that is 14.8 mm, on A5 lying on its
        // side 7.4 mm, less than the 8.8 mm of a 25 point type.
        AufzeichnungsZiel blatt(fall.seite);
        DruckerErsatz aufBlatt(blatt);
        dialoge->druckerBeantworten(std::nullopt);
        menüwahl({f->Datei, f->DateiDrucke}, f->Adressenliste);
        const QList<Vorgang> boxen = blatt.vorgänge(Vorgangsart::Rechteck);
        const Vorgang* titel = blatt.text(QStringLiteral("Telefonliste"));
        const Vorgang* kopf = blatt.text(QStringLiteral("Name"));
        ASSERT_EQ(boxen.size(), 1) << fall.name;
        ASSERT_TRUE(titel && kopf) << fall.name;
        EXPECT_EQ(titel->y2 > boxen[0].y2, fall.titelTieferAlsBox) << fall.name;
        // One row step below whichever ends lower: the box, or the title as measured.
        const double schritt = mm(std::floor(fall.seite.width() / kMmJeTwip / 60));
        // Both pages are 210 mm wide, so the step is 198 twips or 3.49 mm in both cases. On A4 the
        // box ends lower than the title, at 25.35 mm, which puts the heading at 28.84 mm.
        EXPECT_NEAR(kopf->y1, std::max(boxen[0].y2, titel->y2) + schritt, 1e-6) << fall.name;
        // These two do not depend on the formula above: more than a millimetre must stay free
        // under both the box and the title.
        EXPECT_GT(kopf->y1, boxen[0].y2 + 1) << fall.name;
        EXPECT_GT(kopf->y1, titel->y2 + 1) << fall.name;
        // The heading's rule lies on the heading's row, clear of the box.
        const QList<Vorgang> linien = blatt.vorgänge(Vorgangsart::Linie);
        ASSERT_FALSE(linien.isEmpty()) << fall.name;
        EXPECT_NEAR(linien[0].y1, kopf->y1, 1e-6) << fall.name;
    }
}

TEST_F(AdressenfensterDrucken, TelefonlisteInDieImDruckerdialogGewählteDatei)
{
    for (int i = 0; i < 90; ++i) adresse(QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')), {{QStringLiteral("Name"), QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0'))}});
    DruckerZiel system;  // the system's printer, as the program starts with it
    DruckerErsatz aufSystem(system);
    const QString datei = pfad(QStringLiteral("Telefonliste.pdf"));
    öffnen();
    // No printer name, one copy and a file name: the choice of a PDF in the dialog.
    dialoge->druckerBeantworten(Druckerwahl{QString(), 1, datei});
    menüwahl({f->Datei, f->DateiDrucke}, f->Adressenliste);
    EXPECT_EQ(system.pdfDateien(), QStringList{datei});
    EXPECT_TRUE(testumgebung::istPdf(datei));
    EXPECT_EQ(testumgebung::pdfSeiten(datei), 2);

    // The choice holds for the printouts that follow: Cancel prints the address beside it.
    dialoge->druckerBeantworten(std::nullopt);
    menüwahl({f->Datei, f->DateiDrucke}, f->DateiDruckeAdressieren);
    // The number added to the name keeps the first file from being overwritten.
    const QString daneben = pfad(QStringLiteral("Telefonliste-2.pdf"));
    EXPECT_EQ(system.pdfDateien(), (QStringList{datei, daneben}));
    EXPECT_EQ(testumgebung::pdfSeiten(daneben), 1);
}

TEST_F(AdressenfensterDrucken, OhneDruckerMeldetJederAusdruckDasUndNichtsIstGedruckt)
{
    OHNE_DRUCKER_NÖTIG();
    DruckerZiel system;
    DruckerErsatz aufSystem(system);
    öffnen();
    const QString keiner = QStringLiteral("Es ist kein Drucker eingerichtet.");
    const struct {
        QAction* eintrag;
        QStringList meldungen;
    } fälle[] = {
        {f->Adressenliste, {keiner}},
        {f->DateiDruckeAdressieren, {keiner}},
        {f->Drucken, {keiner, QStringLiteral("Fehler beim Drucken!")}},  // the window image reports its failure too
    };
    for (const auto& fall : fälle) {
        dialoge->druckerBeantworten(std::nullopt);  // whichever button closes it
        for (const QString& m : fall.meldungen) dialoge->meldungBeantworten(Knopf::ok, m);
        menüwahl({f->Datei, f->DateiDrucke}, fall.eintrag);
        // Checked after each entry, so a missing or surplus message is charged to the entry that
        // caused it.
        EXPECT_TRUE(dialoge.prüfen()) << fall.eintrag->objectName().toStdString();
    }
    EXPECT_TRUE(system.pdfDateien().isEmpty());
}

} // namespace adresstest
