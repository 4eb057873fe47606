// The settings window itself: size and scaling, one frame at a time, the two
// unfinished categories, closing and the way to the rights editor.
#include "umgebung.h"

#include "support/oberflaeche.h"

#include <QTest>

namespace einstellungentest {
namespace {

using EinstellungenFenster = MitFenster;

// Checks the window from outside: geometry in twips and pixels, which frame is open, what the
// position settings hold and which windows are loaded after a way out. The tests find their
// widgets by object name and start from a fresh öffnen(); categories 0 to 7 open the frames in
// this list, in the same order, while 8 and 9 only show a message. Visibility is compared over the
// whole list, so a frame left open by mistake is noticed as well.
const QStringList kRahmen{QStringLiteral("RahmenBetriebsanschrift"), QStringLiteral("RahmenMehrwertsteuer"),
                          QStringLiteral("RahmenSicherheitskopie"),  QStringLiteral("RahmenMietstaffeln"),
                          QStringLiteral("RahmenRechnungsoptionen"), QStringLiteral("RahmenSachbearbeiter"),
                          QStringLiteral("RahmenWährung"),           QStringLiteral("RahmenWarenausgangskontrolle")};

TEST_F(EinstellungenFenster, OeffnetAufVierFuenftelnMitVerstecktenRahmenUndSkaliertenKnoepfen)
{
    öffnen();
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Einstellungen"));
    // 1920 x 1080 pixels at 96 dpi: 28800 x 16200 twips; the window is 23040
    // twips wide and 15750 high at the top left corner.
    EXPECT_EQ(fenster->pos(), QPoint(0, 0));
    // At 96 dpi a pixel is 1440 / 96 = 15 twips, so 23040 / 15 = 1536 and 15750 / 15 = 1050. The
    // width is four fifths of the screen's 28800 twips.
    EXPECT_EQ(fenster->size(), QSize(1536, 1050));
    for (const QString& r : kRahmen) EXPECT_FALSE(rahmen(r)->isVisible()) << r.toStdString();
    EXPECT_TRUE(c<QLabel>(QStringLiteral("Hinweis"))->isVisible());
    EXPECT_EQ(c<QLabel>(QStringLiteral("Hinweis"))->text(), QStringLiteral("Wählen Sie eine Kategorie !"));

    const QStringList beschriftungen{QStringLiteral("&Betriebsanschrift"), QStringLiteral("&Steuern"),
                                     QStringLiteral("Sicherheits&kopie"),  QStringLiteral("Rabatt-Staffeln"),
                                     QStringLiteral("Rechnungsoptionen"),  QStringLiteral("Sachbearbeiter"),
                                     QStringLiteral("Währung"),            QStringLiteral("Materialprüfung"),
                                     QStringLiteral("Buchhaltung"),        QStringLiteral("Materialfluss")};
    // Ten buttons stand against eight frames. The last two are enabled all the same, because a
    // click on them has to bring up their message.
    for (int i = 0; i < 10; ++i) {
        QPushButton* k = knopf(QStringLiteral("Kategorie_%1").arg(i));
        EXPECT_EQ(k->text(), beschriftungen[i]);
        EXPECT_TRUE(k->isEnabled());
    }
    EXPECT_EQ(knopf(QStringLiteral("Kategorie_1"))->toolTip(),
              QStringLiteral("Hier geben Sie den aktuellen Mehrwertsteuersatz ein!"));
    EXPECT_EQ(knopf(QStringLiteral("Kategorie_4"))->toolTip(), QStringLiteral("Eingabe der Rechnungsoptionen"));

    // Designed at 120, 7320, 2280 x 495 twips; horizontal factor 1.5,
    // vertical 15750 / 15360.
    QPushButton* schliessen = knopf(QStringLiteral("Schliessen"));
    EXPECT_EQ(schliessen->text(), QStringLiteral("Sch&liessen"));
    const double v = 15750.0 / 15360.0;
    const QRectF tw = *ctl::twipsGeometrie(schliessen);
    EXPECT_DOUBLE_EQ(tw.x(), 180);
    EXPECT_DOUBLE_EQ(tw.y(), 7320 * v);
    EXPECT_DOUBLE_EQ(tw.width(), 3420);
    EXPECT_DOUBLE_EQ(tw.height(), 495 * v);
    // The twips above in whole pixels: 180 / 15 = 12 and 3420 / 15 = 228; 7320 * v is about
    // 7505.9, or 500.4 pixels, and 495 * v is about 507.6, or 33.8 pixels, hence 500 and 34.
    EXPECT_EQ(schliessen->geometry(), QRect(12, 500, 228, 34));
    EXPECT_TRUE(schliessen->font().bold());
}

TEST_F(EinstellungenFenster, JedeKategorieZeigtNurIhrenRahmenZentriert)
{
    öffnen();
    // Category 0 comes again at the end, so a frame that was hidden by another one is also opened
    // a second time, and the last frame has to give way to an earlier one.
    const std::vector<std::pair<int, QString>> fälle{
        {0, QStringLiteral("RahmenBetriebsanschrift")}, {1, QStringLiteral("RahmenMehrwertsteuer")},
        {2, QStringLiteral("RahmenSicherheitskopie")},  {3, QStringLiteral("RahmenMietstaffeln")},
        {4, QStringLiteral("RahmenRechnungsoptionen")}, {5, QStringLiteral("RahmenSachbearbeiter")},
        {6, QStringLiteral("RahmenWährung")},           {7, QStringLiteral("RahmenWarenausgangskontrolle")},
        {0, QStringLiteral("RahmenBetriebsanschrift")}};
    const QRectF f = ctl::fenstergeometrie(fenster);
    for (const auto& [k, name] : fälle) {
        kategorie(k);
        for (const QString& r : kRahmen) EXPECT_EQ(rahmen(r)->isVisible(), r == name) << k << " " << r.toStdString();
        // One third of the free height above the frame, two thirds below.
        const QRectF g = *ctl::twipsGeometrie(rahmen(name));
        EXPECT_DOUBLE_EQ(g.x(), (f.width() - g.width()) / 2) << name.toStdString();
        EXPECT_DOUBLE_EQ(g.y(), (f.height() - g.height()) / 3) << name.toStdString();
        // Frames stay clear of the column of category buttons.
        EXPECT_GT(rahmen(name)->x(), knopf(QStringLiteral("Schliessen"))->geometry().right());
    }
    EXPECT_TRUE(c<QLabel>(QStringLiteral("Hinweis"))->isVisible());
}

TEST_F(EinstellungenFenster, BuchhaltungUndMaterialflussMeldenUnfertigeArbeitUndLassenDenRahmenOffen)
{
    öffnen();
    kategorie(1);
    testumgebung::Dialogskript d;
    const QString text = QStringLiteral("Hier wird noch gearbeitet!\rNoch nicht zur Nutzung freigegeben");
    // One answer for each of the two clicks below. The count after them must be two, so a category
    // that stays silent or speaks twice fails the test.
    d->meldungBeantworten(Knopf::ok, text);
    d->meldungBeantworten(Knopf::ok, text);
    kategorie(8);
    kategorie(9);
    ASSERT_EQ(d->angezeigt().size(), 2u);
    for (const auto& a : d->angezeigt()) {
        EXPECT_EQ(a.titel, QStringLiteral("Vorbix"));
        EXPECT_EQ(a.symbol, Symbol::ausruf);
        EXPECT_EQ(a.knöpfe, Knöpfe::ok);
    }
    // The tax frame opened first is still there: a category without a frame does not hide the one
    // in use.
    EXPECT_TRUE(rahmen(QStringLiteral("RahmenMehrwertsteuer"))->isVisible());
}

TEST_F(EinstellungenFenster, SchliessboxZeigtDasHauptmenueUndSpeichertDiePosition)
{
    öffnen();
    fenster->move(40, 20);
    fenster->close();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Einstellungen")));
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Schaltzentrale")));
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Schaltzentrale"))->isVisible());
    // Positions are stored as text in twips, not pixels: 20 * 15 = 300 from the top and 40 * 15 =
    // 600 from the left.
    EXPECT_EQ(settings::lesen(QStringLiteral("Positionen"), QStringLiteral("EinstellungenTop")), QStringLiteral("300"));
    EXPECT_EQ(settings::lesen(QStringLiteral("Positionen"), QStringLiteral("EinstellungenLeft")), QStringLiteral("600"));
}

TEST_F(EinstellungenFenster, SchliessenKnopfSchliesstOhneHauptmenue)
{
    öffnen();
    // Unlike the close box in the test before, this button does not bring up the main menu. The
    // position is stored on this way too, as "0" because the window was not moved.
    knopf(QStringLiteral("Schliessen"))->click();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Einstellungen")));
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Schaltzentrale")));
    EXPECT_EQ(settings::lesen(QStringLiteral("Positionen"), QStringLiteral("EinstellungenTop")), QStringLiteral("0"));
}

TEST_F(EinstellungenFenster, ZuteilenSchliesstDasFensterUndOeffnetDenRechteeditor)
{
    öffnen();
    auto* aktion = fenster->findChild<QAction*>(QStringLiteral("mnuZuteilen"));
    ASSERT_NE(aktion, nullptr);
    EXPECT_EQ(aktion->text(), QStringLiteral("&zuteilen"));
    aktion->trigger();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Einstellungen")));
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Berechtigungen")));
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Berechtigungen"))->isVisible());
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Schaltzentrale")));
}

TEST_F(EinstellungenFenster, EnterUndEscapeDrueckenDieKnoepfeDesOffenenRahmens)
{
    // A known rate in the settings lets the checks tell the outcomes apart: 19 means nothing was
    // stored, 16 means the typed rate was.
    settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt"), QStringLiteral("19"));
    settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt2"), QStringLiteral("7"));
    öffnen();
    // Escape in the tax frame closes it without storing.
    kategorie(1);
    feld(QStringLiteral("Text9"))->setText(QStringLiteral("16"));
    escape(feld(QStringLiteral("Text9")));
    EXPECT_FALSE(rahmen(QStringLiteral("RahmenMehrwertsteuer"))->isVisible());
    EXPECT_EQ(settings::lesen(QStringLiteral("Steuer"), QStringLiteral("USt")), QStringLiteral("19"));
    // Enter stores it.
    kategorie(1);
    feld(QStringLiteral("Text9"))->setText(QStringLiteral("16"));
    // Enter is pressed in Text14 although Text9 was changed, so the key has to work from a field
    // other than the edited one.
    enter(feld(QStringLiteral("Text14")));
    EXPECT_FALSE(rahmen(QStringLiteral("RahmenMehrwertsteuer"))->isVisible());
    EXPECT_EQ(settings::lesen(QStringLiteral("Steuer"), QStringLiteral("USt")), QStringLiteral("16"));
    // The goods-out frame binds neither key: the hidden tax frame's buttons
    // are not pressed either.
    kategorie(7);
    // Option 1 is chosen so that a store would show: Enter taken as Ok would leave 1 in row 2,
    // which must still hold 0 at the end. Escape taken as Abbrechen would hide the frame.
    c<QRadioButton>(QStringLiteral("Option3_1"))->setChecked(true);
    enter(c<QRadioButton>(QStringLiteral("Option3_1")));
    escape(c<QRadioButton>(QStringLiteral("Option3_1")));
    EXPECT_TRUE(rahmen(QStringLiteral("RahmenWarenausgangskontrolle"))->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT Einstellung FROM Einstellungen WHERE EinstellID = 2")).alsInt(), 0);
}

TEST_F(EinstellungenFenster, RahmenVerdeckenDenHinweis)
{
    öffnen();
    QLabel* hinweis = c<QLabel>(QStringLiteral("Hinweis"));
    // Counts the frames for which durchsicht reports something under the frame. Without the lower
    // bound at the end, the zero points could hold merely because no frame touched the hint.
    int überHinweis = 0;
    for (int i = 0; i < 8; ++i) {
        QTest::mouseClick(knopf(QStringLiteral("Kategorie_%1").arg(i)), Qt::LeftButton);
        QApplication::processEvents();
        QGroupBox* offen = nullptr;
        // Takes the visible frame, the last one if there were several; that only one is open is
        // checked in the test of the categories.
        for (const QString& r : kRahmen)
            if (rahmen(r)->isVisible()) offen = rahmen(r);
        ASSERT_NE(offen, nullptr) << i;
        SCOPED_TRACE(offen->objectName().toStdString());
        // isVisible() stays true for a widget that a sibling covers, so it cannot tell whether the
        // hint shines through. That is what durchsicht is asked for.
        EXPECT_TRUE(hinweis->isVisible());
        const auto d = testumgebung::durchsicht(fenster, offen);
        if (d.unterRahmen > 0) ++überHinweis;
        EXPECT_EQ(d.punkte, 0);
    }
    EXPECT_GE(überHinweis, 5);  // most frames lie over the hint
}

TEST_F(EinstellungenFenster, BeschriftungenPassen)
{
    for (const ctl::Bildschirm& b : {ctl::Bildschirm{1920, 1080, 96, 96}, ctl::Bildschirm{1280, 1024, 96, 96},
                                     ctl::Bildschirm{1024, 768, 96, 96}}) {
        SCOPED_TRACE(b.breitePixel);
        // The screen has to be set before the window opens, as size and scaling are taken from it.
        // The windows are discarded at the end of the round, so that the next size starts with a
        // new window and not with one laid out for the old screen.
        ctl::setzeBildschirm(b);
        öffnen();
        EXPECT_EQ(testumgebung::abgeschnitteneBeschriftungen(fenster), "");
        ctl::alleFensterVerwerfen();
    }
}

} // namespace
} // namespace einstellungentest
