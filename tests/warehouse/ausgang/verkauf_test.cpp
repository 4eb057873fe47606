// Sale material from the yearly stock ledger, and material the order lacks
// handed to the calculation window.
#include "umgebung.h"

#include "core/zustand.h"
#include "data/charge.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ausgangstest {
namespace {

namespace ctl = platform::controls;
using platform::db::Verbindung;

// Books material out for order n with WarenAusgangBuchen or a scan and follows what happens when
// the booking stops with a question. The stop leaves its number in FehlNr and offers its answers
// in Option1; wählen picks one and confirms it with Command18. Depending on the choice, the rest
// of the path shows in the database and grid or in the Kalkulation window. Demand has to be
// entered before ausgangÖffnen, because the tests expect it in the grid as soon as the window is
// open.
class Verkauf : public MitWarenausgang {
protected:
    // The group row goes in first because the article row refers to its ID. No stock is booked
    // here, so an article fresh from this method has 0 pieces available.
    long verkaufsartikel()
    {
        const long eg = static_cast<long>(einfügen(QStringLiteral("ArtikelgruppenEinkauf"), {{QStringLiteral("Artikelgruppe"), QStringLiteral("Verbrauch")},
                                                                                          {QStringLiteral("gelöscht"), false}}));
        return static_cast<long>(einfügen(QStringLiteral("Artikel"), {{QStringLiteral("Artikel"), QStringLiteral("Gaffa")},
                                                                      {QStringLiteral("MengeneinheitsID"), 1},
                                                                      {QStringLiteral("ArtikelgruppenID"), Wert(eg)},
                                                                      {QStringLiteral("gelöscht"), false}}));
    }
    void wählen(int option)
    {
        w->Option1[option]->setChecked(true);
        auftragstest::klicken(w->Command18);
    }
};

TEST_F(Verkauf, VerkaufsmaterialWirdAusDenChargenAusgebucht)
{
    const long gaffa = verkaufsartikel();
    const QDateTime jetzt = QDateTime::currentDateTime();
    // The fractional receipt makes the rounding visible: of 2.5 only whole pieces are offered, so
    // 2 and not 3.
    data::ChargeEinbuchen(jetzt, gaffa, 2.5, 3.0, 0, 0, 0, QStringLiteral("Zugang"), jetzt, 0, jetzt, 0, 0);
    bedarf(gaffa, 22, 3);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    EXPECT_EQ(w->Grid1->text(4, 1), QStringLiteral("Verbrauch"));
    // Column 0 holds the open count with a leading blank and column 1 the name; joined, both are
    // checked at once.
    EXPECT_EQ(w->Grid1->text(5, 0) + w->Grid1->text(5, 1), QStringLiteral(" 3Gaffa (Verkauf)"));

    // 2.5 in stock: 2 may leave.
    std::int16_t drei = 3;
    // Asking for 3 issues nothing yet, not even the 2 that are there; the issue waits for the
    // choice made below.
    EXPECT_EQ(w->WarenAusgangBuchen(0, gaffa, 22, drei, n, 0, 0), warehouse::Buchungsergebnis::wächter);
    EXPECT_EQ(w->FehlNr->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Option1[5]->text(), QStringLiteral("Nur den verfügbaren Bestand von 2 Stück ausgeben"));
    wählen(5);
    EXPECT_FALSE(w->Frame9->isVisible());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Anzahl FROM Kommissionen WHERE ArtikelID = ? AND HerkunftID = 22"), {Wert(gaffa)}), 2);
    // The ledger is one file per calendar year, so the name is built from today's year, the same
    // date the receipt above was booked with.
    Verbindung jahr = Verbindung::öffnen(core::datenpfadDatei(QStringLiteral("fib%1.mdb").arg(QDate::currentDate().year())));
    // An issue is a negative receipt whose Buchungstext is the order number. Filtering on that
    // text leaves out the "Zugang" row; otherwise the sum would be 2.5 - 2 = 0.5.
    EXPECT_DOUBLE_EQ(jahr.einzelwert(QStringLiteral("SELECT Sum(Eingang) FROM Artikelkonten WHERE ArtikelID = ? AND Buchungstext = ?"),
                                     {Wert(gaffa), QString::number(n)})
                         .alsDouble(),
                     -2.0);
    // 3 needed less 2 issued leaves 1 open.
    EXPECT_EQ(w->Grid1->text(5, 0), QStringLiteral(" 1"));
}

TEST_F(Verkauf, OhneJahresbestandGibtEsNichts)
{
    const long gaffa = verkaufsartikel();
    bedarf(gaffa, 22, 1);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    std::int16_t eins = 1;
    // Without a receipt even a single piece is stopped, and the offer names 0 as the available
    // count.
    EXPECT_EQ(w->WarenAusgangBuchen(0, gaffa, 22, eins, n, 0, 0), warehouse::Buchungsergebnis::wächter);
    EXPECT_EQ(w->Option1[5]->text(), QStringLiteral("Nur den verfügbaren Bestand von 0 Stück ausgeben"));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen")), 0);
}

TEST_F(Verkauf, NichtBenoetigtesGehtAnDieKalkulation)
{
    // The article gets a device but no demand, so scanning 2001 finds something the order does not
    // ask for, which is stop number 5.
    const long nebel = mietartikel(QStringLiteral("Nebelmaschine"), 0);
    gerät(nebel, QStringLiteral(" 2001"));
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    scannen(QStringLiteral("2001"));
    ASSERT_EQ(w->FehlNr->text(), QStringLiteral("5"));
    wählen(4);
    warten();
    // The window must be unloaded, not just hidden behind the next one.
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Warenausgang")));
    ctl::Fenster* k = ctl::fenster(QStringLiteral("Kalkulation"));
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(k->findChild<QLineEdit*>(QStringLiteral("Text5"))->text(), QStringLiteral("1"));
    EXPECT_EQ(k->findChild<QLabel*>(QStringLiteral("Herkunft"))->text(), QStringLiteral("1"));
    // The combo entries carry the ID in their text; idAus takes it out, so the check does not
    // depend on the displayed name.
    EXPECT_EQ(ctl::idAus(k->findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText()), gruppe);
    EXPECT_EQ(ctl::idAus(k->findChild<QComboBox*>(QStringLiteral("Combo2"))->currentText()), nebel);
    EXPECT_TRUE(k->findChild<QWidget*>(QStringLiteral("Frame1"))->isVisible());
    EXPECT_EQ(k->findChild<QLabel*>(QStringLiteral("AuftragNr"))->text(), QString::number(n));
}

TEST_F(Verkauf, DieZusaetzlicheAnzahlGehtAnDieKalkulation)
{
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    std::int16_t fünf = 5;
    w->WarenAusgangBuchen(0, artikel, 1, fünf, n, 0, 0);
    ASSERT_EQ(w->FehlNr->text(), QStringLiteral("3"));
    // The meaning of an option depends on FehlNr: after 0, option 5 issues what is in stock; after
    // 3 it hands over the surplus.
    wählen(5);
    warten();
    ctl::Fenster* k = ctl::fenster(QStringLiteral("Kalkulation"));
    ASSERT_NE(k, nullptr);
    // Only the surplus is passed on: 5 asked less the 2 the order still needs gives 3.
    EXPECT_EQ(k->findChild<QLineEdit*>(QStringLiteral("Text5"))->text(), QStringLiteral("3"));
    EXPECT_EQ(ctl::idAus(k->findChild<QComboBox*>(QStringLiteral("Combo2"))->currentText()), artikel);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Warenausgang")));
}

} // namespace
} // namespace ausgangstest
