// Surplus booked into the order from the container's panel is priced like
// any position of the calculation: the standard rate and the customer's
// discount; an order invoiced already asks first.
#include "umgebung.h"

#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace ausgangstest {
namespace {

namespace ctl = platform::controls;

// Books a transport case as surplus into an order and checks the price the calculation window
// proposes and stores. SetUp fixes the locale, tax rates, customer discount and a packed case;
// kofferHinzubuchen() then goes from scanning the packed spot to clicking the case's line, and
// position() reads back what reached the order. Clicking the line merely prepares the entry in the
// calculation; the row is written when that window's own button is pressed. The locale is global
// to the process, so it is saved before the base is set up and put back after it is torn down.
class UeberzahlPreis : public MitWarenausgang {
protected:
    QLocale vorher_;
    long koffer = 0, kofferteil = 0, container = 0;

    void SetUp() override
    {
        // A default-constructed QLocale is a copy of the current default, which is what TearDown
        // needs to restore.
        vorher_ = QLocale();
        // Set before the base builds anything, since the expected texts such as "8,00" need the
        // German decimal comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        MitWarenausgang::SetUp();
        // Both rates are pinned so that the expected tax of 19 % does not depend on what the base
        // sets.
        core::zustand().Mehrwertsteuersatz = 19;
        core::zustand().ErmäßigterSteuersatz = 7;
        db().ausführen(QStringLiteral("UPDATE Adressen SET Kundenrabatt = 3.5 WHERE AdressenID = 1"));
        // The case "Flightcase" at 8,00 a day, which the order does not book,
        // holds a spot the order needs.
        koffer = mietartikel(QStringLiteral("Flightcase"), 0,
                             {{QStringLiteral("Preis"), 8.0}, {QStringLiteral("Rechnungstext"), QStringLiteral("Flightcase")}});
        // The article was created with no pieces; this adds the one item that stands for the case
        // itself, and the container below refers to it by number.
        kofferteil = gerät(koffer);
        container = static_cast<long>(einfügen(QStringLiteral("Container"), {{QStringLiteral("Name"), QStringLiteral("Case")},
                                                                            {QStringLiteral("lfdNr"), 3},
                                                                            {QStringLiteral("ArtikelID"), Wert(koffer)},
                                                                            {QStringLiteral("HerkunftID"), 1},
                                                                            {QStringLiteral("InventarNr"), Wert(kofferteil)},
                                                                            {QStringLiteral("AuftragID"), 0},
                                                                            {QStringLiteral("gelöscht"), false},
                                                                            {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        // The case holds one spot by its inventory number, so scanning that spot leads to the
        // container.
        einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), Wert(container)},
                                                    {QStringLiteral("ArtikelID"), Wert(artikel)},
                                                    {QStringLiteral("HerkunftID"), 1},
                                                    {QStringLiteral("InventarNr"), Wert(teil[0])},
                                                    {QStringLiteral("LieferantID"), 0},
                                                    {QStringLiteral("Anzahl"), 1},
                                                    {QStringLiteral("gelöscht"), false}});
    }
    void TearDown() override
    {
        // The base goes first, so that its teardown still runs under the locale its setup had.
        MitWarenausgang::TearDown();
        QLocale::setDefault(vorher_);
    }
    // The packed spot scanned, the guard's option that shows the container,
    // "Überzähliges Material hinzubuchen" and a click on the case's line.
    void kofferHinzubuchen()
    {
        scannen(QStringLiteral("1001"));
        ASSERT_TRUE(w->Frame9->isVisible());
        w->Option1[4]->setChecked(true);
        auftragstest::klicken(w->Command18);
        ASSERT_TRUE(w->Frame2->isVisible());
        // Rows are searched from 2 on, and -1 remains if the case is not listed; the assertion
        // below then stops before a click on a row that does not exist.
        int z = -1;
        for (int r = 2; r < w->Grid4->zeilen(); ++r)
            if (w->Grid4->text(r, 0) == QStringLiteral("Flightcase")) z = r;
        ASSERT_GE(z, 2);
        // The option has to be chosen before the click on the line, because the click acts on the
        // choice made here.
        w->Option2[1]->setChecked(true);
        zelleKlicken(w->Grid4, z, 0);
        warten();
    }
    // Gives the order's row for the case as one string, or "-" if there is none, so a test can
    // compare all values at once or prove that nothing was booked.
    QString position()
    {
        // The brackets are needed because of the percent sign in the column name.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Anzahl, Preis, [Rabatt%], Rabatt, Steuer, Tage FROM Auftragsdetaills "
                                                     "WHERE AuftragID = ? AND ArtikelID = ? AND gelöscht = False"),
                                      {Wert(n), Wert(koffer)});
        if (rs.eof()) return QStringLiteral("-");
        QStringList t;
        // QString::number ignores the default locale, so the values come with a decimal point
        // (3.5) although the window shows 3,5.
        for (int i = 0; i < rs.feldAnzahl(); ++i) t << QString::number(rs.feld(i).alsDouble(), 'g', 10);
        return t.join(QLatin1Char('|'));
    }
};

TEST_F(UeberzahlPreis, WieJedePositionMitSteuerUndRabatt)
{
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_NO_FATAL_FAILURE(kofferHinzubuchen());
    // An order not yet invoiced is not asked about, in contrast to the next test.
    EXPECT_TRUE(dialoge->angezeigt().empty());
    ctl::Fenster* k = ctl::fenster(QStringLiteral("Kalkulation"));
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->isVisible());
    QApplication::setActiveWindow(k);
    warten();
    auto* steuer = k->findChild<QComboBox*>(QStringLiteral("Combo8"));
    // The box shows the percentage, while the stored row further down holds 2 in Steuer for the
    // same rate.
    EXPECT_EQ(steuer->currentText(), QStringLiteral("19"));
    EXPECT_EQ(k->findChild<QLineEdit*>(QStringLiteral("Text6"))->text(), QStringLiteral("8,00"));
    EXPECT_EQ(k->findChild<QLineEdit*>(QStringLiteral("Text9"))->text(), QStringLiteral("3,5"));
    // 3,5 % of 8,00.
    EXPECT_EQ(k->findChild<QLineEdit*>(QStringLiteral("Text13"))->text(), QStringLiteral("0,28"));
    // This click writes the position; until then the values exist only in the window's fields.
    QTest::mouseClick(k->findChild<QPushButton*>(QStringLiteral("Command7")), Qt::LeftButton);
    warten();
    EXPECT_TRUE(dialoge->angezeigt().empty());
    // 1 case for the order's three days at 8,00 less 0,28, at the standard rate.
    EXPECT_EQ(position(), QStringLiteral("1|8|3.5|0.28|2|3"));
    // (8,00 - 0,28) x 3 = 23,16; 19 % VAT 4,40; 27,56.
    EXPECT_EQ(k->findChild<QLabel*>(QStringLiteral("Label30"))->text(), QStringLiteral("23,16"));
    EXPECT_EQ(k->findChild<QLabel*>(QStringLiteral("Label32"))->text(), QStringLiteral("27,56"));
}

TEST_F(UeberzahlPreis, EinBerechneterAuftragFragtZuerst)
{
    // Marked as invoiced before the window opens, so the order is already in this state when it is
    // loaded.
    db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET berechnet = True, RechNr = 1 WHERE AuftragNr = ?"), {Wert(n)});
    const QString frage = QStringLiteral("Der Auftrag wurde bereits berechnet!\nSoll das Material trotzdem hinzugebucht werden?");
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ctl::Fenster* k = ctl::fenster(QStringLiteral("Kalkulation"));
    ASSERT_NE(k, nullptr);
    // Whether the calculation is already visible is not assumed; the "Nein" branch only has to
    // leave it as it was.
    const bool vorherSichtbar = k->isVisible();

    // "Nein": the calculation is not prepared, nothing is booked.
    dialoge->meldungBeantworten(Knopf::nein, frage);
    ASSERT_NO_FATAL_FAILURE(kofferHinzubuchen());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt().back().knöpfe, platform::dialogs::Knöpfe::jaNein);
    EXPECT_EQ(k->isVisible(), vorherSichtbar);
    // The panel stays open after "Nein", so the second attempt needs neither a new scan nor the
    // option set again.
    EXPECT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(position(), QStringLiteral("-"));

    // "Ja": the entry is prepared as without the question.
    dialoge->meldungBeantworten(Knopf::ja, frage);
    int z = -1;
    for (int r = 2; r < w->Grid4->zeilen(); ++r)
        if (w->Grid4->text(r, 0) == QStringLiteral("Flightcase")) z = r;
    ASSERT_GE(z, 2);
    // Just the click on the line is repeated; calling kofferHinzubuchen() would scan the spot once
    // more.
    zelleKlicken(w->Grid4, z, 0);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(k->isVisible());
    // The quantity of one case is filled in, which shows that the entry was prepared; the booking
    // itself is covered by the test before.
    EXPECT_EQ(k->findChild<QLineEdit*>(QStringLiteral("Text5"))->text(), QStringLiteral("1"));
}

} // namespace
} // namespace ausgangstest
