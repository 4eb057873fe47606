// Surplus material added to the order through the calculation window, with
// the order's lump sum handed over; the goods-out window stays open.
#include "umgebung.h"

#include "../../support/faelle.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace ausgangstest {
namespace {

namespace ctl = platform::controls;

// Amounts as a German workstation shows them.
class Hinzubuchen : public MitWarenausgang {
protected:
    // The default locale is one per process and outlives the fixture, so the value found at the
    // start is kept here for TearDown.
    QLocale vorher_;
    void SetUp() override
    {
        // A default-constructed QLocale copies the current default, so this has to run before
        // setDefault replaces it.
        vorher_ = QLocale();
        // Set ahead of the base SetUp, so that whatever the base class builds already runs under
        // the German locale. The checks below rely on it for the decimal comma ("123,45").
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        MitWarenausgang::SetUp();
    }
    void TearDown() override
    {
        // The base class is torn down under the locale it was set up with; only then is the old
        // default put back for the tests that follow.
        MitWarenausgang::TearDown();
        QLocale::setDefault(vorher_);
    }
};

// Runs each combination of origin (1 or 2) and lump sum (positive, none above zero, NULL) through
// ArtikelHinzuBuchen on the same two open windows and reads the result off the calculation
// window's controls.
TEST_F(Hinzubuchen, UeberzaehligesGehtMitDerPauschaleAnDieKalkulation)
{
    // The expected amounts hang on this rate: 19 % of the 7,00 preset below is 1,33, which gives
    // 8,33.
    core::zustand().Mehrwertsteuersatz = 19;
    // The article for origin 2. It shares its group with the spotlight of origin 1, so one
    // expected group id serves for Combo1 in both.
    const long koffer = static_cast<long>(einfügen(QStringLiteral("KombiArtikel"), {{QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("Lichtkoffer")},
                                                                                   {QStringLiteral("ArtikelgruppenID"), Wert(gruppe)},
                                                                                   {QStringLiteral("gelöscht"), false}}));
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    // Looked up once and used for all cases, so whatever one case leaves in the window is still
    // there when the next begins.
    ctl::Fenster* k = ctl::fenster(QStringLiteral("Kalkulation"));
    ASSERT_NE(k, nullptr);
    // Reads a control by name whether it is a label or a line edit. The name must belong to one of
    // the two, as the second lookup is used unchecked.
    const auto text = [&](const char* name) {
        if (auto* l = k->findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
        return k->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    };
    const auto knopf = [&](const char* name) { return k->findChild<QPushButton*>(QString::fromLatin1(name)); };

    // The lump sum shown with two decimals; the VAT of the shown amount to
    // the cent; their sum. "-" stands for an order without lump sum: what
    // the calculation window showed stays.
    const struct {
        int herkunft;
        const char* preis;
        const char* netto;
        const char* mwst;
        const char* brutto;
        // Whether Label12 and Combo3 are still shown after the call. A lump sum of 0 or -20 hides
        // them and empties the three amounts; a positive one or NULL leaves them visible.
        bool drittesSichtbar;
    } fälle[] = {
        {1, "123.45", "123,45", "23,46", "146,91", true}, // 23.4555
        {1, "0", "", "", "", false},
        {1, "-", "7,00", "1,33", "8,33", true},
        {2, "10.005", "10,01", "1,90", "11,91", true},    // 10.01 * 0.19 = 1.9019
        {2, "-20", "", "", "", false},
        {2, "-", "7,00", "1,33", "8,33", true},
    };
    for (const auto& fall : fälle) {
        const QString preis = QString::fromLatin1(fall.preis);
        db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET Gesamtpreis = ? WHERE AuftragNr = ?"),
                       {preis == QStringLiteral("-") ? Wert() : Wert(preis.toDouble()), Wert(n)});
        // What the calculation window showed before.
        ctl::zeigen(k);
        // 7,00, 1,33 and 8,33 match no amount expected from a stored lump sum, so a value left
        // standing can be told from one written by the call.
        k->findChild<QLineEdit*>(QStringLiteral("Text29"))->setText(QStringLiteral("7,00"));
        k->findChild<QLabel*>(QStringLiteral("Label55"))->setText(QStringLiteral("1,33"));
        k->findChild<QLineEdit*>(QStringLiteral("Text30"))->setText(QStringLiteral("8,33"));
        // Shown again for each case, since an earlier one with 0 or -20 has hidden both controls.
        // Without this the NULL cases would start with them hidden and fail.
        k->findChild<QWidget*>(QStringLiteral("Label12"))->show();
        k->findChild<QWidget*>(QStringLiteral("Combo3"))->show();

        std::int32_t id = static_cast<std::int32_t>(fall.herkunft == 1 ? artikel : koffer);
        std::int16_t herkunft = static_cast<std::int16_t>(fall.herkunft);
        std::int32_t lieferant = 0;
        // The count differs by origin, so the check of Text5 follows the number passed in and not
        // a fixed one.
        std::int16_t anzahl = fall.herkunft == 1 ? 3 : 2;
        w->ArtikelHinzuBuchen(id, herkunft, lieferant, anzahl);
        warten();

        // Names the failing case in the message, as all of them share the same expectations.
        const QString wo = QStringLiteral("Art %1, Preis %2").arg(fall.herkunft).arg(preis);
        EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Warenausgang"))) << qPrintable(wo);
        EXPECT_TRUE(w->isVisible()) << qPrintable(wo);
        EXPECT_TRUE(k->isVisible()) << qPrintable(wo);
        auto* rahmen = k->findChild<QGroupBox*>(QStringLiteral("Frame1"));
        EXPECT_TRUE(rahmen->isVisible()) << qPrintable(wo);
        EXPECT_EQ(rahmen->title(), QStringLiteral("Hinzufügen Artikel")) << qPrintable(wo);
        EXPECT_EQ(text("AuftragNr"), QString::number(n)) << qPrintable(wo);
        EXPECT_EQ(text("Titel"), QStringLiteral("Sommerfest")) << qPrintable(wo);
        EXPECT_EQ(text("Text1"), QStringLiteral("01.06.2022")) << qPrintable(wo);
        EXPECT_EQ(text("Text2"), QStringLiteral("03.06.2022")) << qPrintable(wo);
        EXPECT_EQ(text("Herkunft"), QString::number(fall.herkunft)) << qPrintable(wo);
        EXPECT_EQ(text("Label10"), QStringLiteral("Auswahl Artikelgruppe")) << qPrintable(wo);
        EXPECT_EQ(text("Label11"), QStringLiteral("Auswahl Artikel")) << qPrintable(wo);
        auto* combo1 = k->findChild<QComboBox*>(QStringLiteral("Combo1"));
        auto* combo2 = k->findChild<QComboBox*>(QStringLiteral("Combo2"));
        // The entry carries its id within its text, so the id and the visible name are checked
        // separately.
        EXPECT_EQ(ctl::idAus(combo1->currentText()), gruppe) << qPrintable(wo);
        EXPECT_TRUE(combo1->currentText().startsWith(QStringLiteral("Licht"))) << qPrintable(wo);
        EXPECT_EQ(ctl::idAus(combo2->currentText()), id) << qPrintable(wo);
        EXPECT_TRUE(combo2->currentText().startsWith(fall.herkunft == 1 ? QStringLiteral("Scheinwerfer") : QStringLiteral("Lichtkoffer")))
            << qPrintable(wo);
        EXPECT_EQ(text("Text5"), fall.herkunft == 1 ? QStringLiteral("3") : QStringLiteral("2")) << qPrintable(wo);
        EXPECT_EQ(text("Text29"), QString::fromLatin1(fall.netto)) << qPrintable(wo);
        EXPECT_EQ(text("Label55"), QString::fromLatin1(fall.mwst)) << qPrintable(wo);
        EXPECT_EQ(text("Text30"), QString::fromLatin1(fall.brutto)) << qPrintable(wo);
        // isHidden tells only whether the control itself was hidden; isVisible would also depend
        // on its parents being shown.
        EXPECT_EQ(!k->findChild<QWidget*>(QStringLiteral("Label12"))->isHidden(), fall.drittesSichtbar) << qPrintable(wo);
        EXPECT_EQ(!k->findChild<QWidget*>(QStringLiteral("Combo3"))->isHidden(), fall.drittesSichtbar) << qPrintable(wo);
        EXPECT_TRUE(knopf("Command1")->isEnabled()) << qPrintable(wo);
        EXPECT_TRUE(knopf("Command7")->isEnabled()) << qPrintable(wo);
        EXPECT_FALSE(knopf("Command2")->isEnabled()) << qPrintable(wo);
    }
    // Nothing was booked here.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Ladeliste")), 1);
}

// The third spotlight, which order n does not need, scanned; the guard's
// option "Diesen Artikel zusätzlich buchen" chosen.
class Zusaetzlich : public Hinzubuchen {
protected:
    // Needs the goods-out window open and spotlights 1001 and 1002 already issued, so that this
    // scan is surplus. Its ASSERTs leave only this function, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void zusätzlichBuchen()
    {
        scannen(QStringLiteral("4006381333931"));
        ASSERT_TRUE(w->Frame9->isVisible());
        ASSERT_EQ(w->FehlNr->text(), QStringLiteral("5"));
        // The text is checked before the choice because the same button offers other actions for
        // other refusals, such as showing a container's contents.
        ASSERT_EQ(w->Option1[4]->text(), QStringLiteral("Diesen Artikel zusätzlich buchen"));
        w->Option1[4]->setChecked(true);
        auftragstest::klicken(w->Command18);
        warten();
    }
    // The order number shown in the calculation window, or an empty string if that window is
    // missing or hidden; callers use the empty result as "was not opened".
    QString kalkulationsauftrag()
    {
        ctl::Fenster* k = ctl::fenster(QStringLiteral("Kalkulation"));
        if (!k || !k->isVisible()) return QString();
        return k->findChild<QLabel*>(QStringLiteral("AuftragNr")) ? k->findChild<QLabel*>(QStringLiteral("AuftragNr"))->text()
                                                                 : k->findChild<QLineEdit*>(QStringLiteral("AuftragNr"))->text();
    }
};

// The goods-out window of order n stays open while the order window moves
// on to order m: the window still issues to n and adds to n.
TEST_F(Zusaetzlich, DasFensterBleibtBeiSeinemAuftrag)
{
    const long m = auftrag({{QStringLiteral("Datum"), tag(2022, 7, 1, 8)}, {QStringLiteral("bisDatum"), tag(2022, 7, 2, 18)}});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    f->show();
    QApplication::setActiveWindow(f);
    warten();
    f->auftragÖffnen(m);
    warten();
    // The goods-out window becomes active again only after the order window has moved to m, so a
    // switch of order on activation would show in the checks below.
    QApplication::setActiveWindow(w);
    warten();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Materialausgabe Auftrag-Nr. %1").arg(n));
    scannen(QStringLiteral("1001"));
    scannen(QStringLiteral("1002"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ?"), {Wert(n)}), 2);
    // Catches an issue booked to m, which the count for n alone would not name.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID <> ?"), {Wert(n)}), 0);
    ASSERT_NO_FATAL_FAILURE(zusätzlichBuchen());
    EXPECT_EQ(kalkulationsauftrag(), QString::number(n));
}

// Order n was invoiced: the extra material is asked for first; "Nein" opens
// nothing, "Ja" opens the calculation with the position.
struct Berechnetfall {
    const char* name;
    Knopf antwort;
    // Whether the calculation window is expected to be open on order n after the answer.
    bool kalkulation;
};

class ZusaetzlichBerechnet : public Zusaetzlich, public ::testing::WithParamInterface<Berechnetfall> {};

TEST_P(ZusaetzlichBerechnet, ErstNachDerFrage)
{
    db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET berechnet = true, RechNr = 1 WHERE AuftragNr = ?"), {Wert(n)});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    scannen(QStringLiteral("1001"));
    scannen(QStringLiteral("1002"));
    // The answer is lined up before the click, because the question appears while zusätzlichBuchen
    // is still running.
    dialoge->meldungBeantworten(GetParam().antwort,
                                QStringLiteral("Der Auftrag wurde bereits berechnet!\nSoll das Material trotzdem hinzugebucht werden?"));
    ASSERT_NO_FATAL_FAILURE(zusätzlichBuchen());
    // The one message is the question itself: issuing the two spotlights the order needs raises
    // none, although it is invoiced.
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(kalkulationsauftrag(), GetParam().kalkulation ? QString::number(n) : QString());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Ladeliste")), 1);
}

INSTANTIATE_TEST_SUITE_P(Hinzubuchen, ZusaetzlichBerechnet,
                         ::testing::Values(Berechnetfall{"Nein", Knopf::nein, false}, Berechnetfall{"Ja", Knopf::ja, true}),
                         testumgebung::NachName());

} // namespace
} // namespace ausgangstest
