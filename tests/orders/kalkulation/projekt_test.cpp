// Project positions: the two entries of "P&rojekt" open the entry frame
// with the order's period and an empty hit list; a project chosen from the
// hits gets the sale value and cost of its material in this year's yearly
// ledger, or the charge and cost of its hours in whole hundredths.
#include "umgebung.h"

#include "core/zustand.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "schema/fibu.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kalkulationstest {

namespace ctl = platform::controls;
using platform::db::Verbindung;

// Lays down projects, hours and yearly ledger rows, opens the entry frame by its menu and checks
// what choosing a project writes into it. Material is summed from a separate file for each year,
// reached through the shared connection FibuDatenbank; hours come from the order database. The
// rows must exist before the project is chosen, since the sums are made at that moment. Several
// tests choose one project after another on purpose, to show which boxes a project without usable
// rows leaves as they were.
class Projekt : public MitKalkulation {
protected:
    // `leer` gets no rows in any test, and `leer + 100` serves as the number of a project that was
    // not created. `lang` has a name too long for the designation.
    long projekt = 0, leer = 0, lang = 0;
    long holz = 0, farbe = 0;

    void SetUp() override
    {
        MitKalkulation::SetUp();
        db().ausführen(QStringLiteral("UPDATE Adressen SET Kundenrabatt = 5 WHERE AdressenID = 1"));
        projekt = projektAnlegen(QStringLiteral("Messestand"));
        leer = projektAnlegen(QStringLiteral("Leer"));
        lang = projektAnlegen(QStringLiteral("Umbau der großen Halle im Nord"));
        holz = verkaufsartikel(QStringLiteral("Holz"), 10.0);
        // A null sale price, not 0: the material sum has to cope with an article that has none.
        farbe = verkaufsartikel(QStringLiteral("Farbe"), Wert());
        bereich(QStringLiteral("Werkstatt"), n);
        bereich(QStringLiteral("Aufbau"), n);
    }
    void TearDown() override
    {
        // The connection sits in the shared state and the window leaves it open, so it is dropped
        // before the base class clears up and cannot carry over into the next test.
        core::zustand().FibuDatenbank = Verbindung();
        MitKalkulation::TearDown();
    }

    long projektAnlegen(const QString& name)
    {
        return static_cast<long>(einfügen(QStringLiteral("Projekte"), {{QStringLiteral("Projektname"), name},
                                                                      {QStringLiteral("gelöscht"), false},
                                                                      {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    long verkaufsartikel(const QString& name, const Wert& vk)
    {
        return static_cast<long>(einfügen(QStringLiteral("Artikel"), {{QStringLiteral("Artikel"), name},
                                                                     {QStringLiteral("VK"), vk},
                                                                     {QStringLiteral("gelöscht"), 0}}));
    }
    // Ledger rows of a year's file: (article, quantity, batch price, project).
    void ledger(int jahr, std::initializer_list<std::tuple<long, double, Wert, long>> zeilen)
    {
        // Opens the year's file into the shared connection instead of returning one, hence the
        // reference fetched afterwards. Withdrawals are entered as negative quantities and returns
        // as positive ones.
        schema::FibuDatenbankÖffnen(QString::number(jahr));
        Verbindung& fibu = core::zustand().FibuDatenbank;
        ASSERT_TRUE(fibu.istOffen());
        for (const auto& [artikel, eingang, preis, p] : zeilen)
            fibu.ausführen(QStringLiteral("INSERT INTO ArtikelKonten (ArtikelID, Eingang, Preis, ProjektID, ChargenID) "
                                          "VALUES (?, ?, ?, ?, 1)"),
                           {Wert(artikel), Wert(eingang), preis, Wert(p)});
        // Closes the file again, so that the window has to open the right year by itself.
        core::zustand().FibuDatenbank = Verbindung();
    }
    // The times are passed as Wert so that they can be null, as in a record that was never ended.
    long stunden(long p, const Wert& von, const Wert& bis, double preis, double kosten, bool gelöscht = false)
    {
        return static_cast<long>(einfügen(QStringLiteral("Stunden"), {{QStringLiteral("ProjektNr"), Wert(p)},
                                                                     {QStringLiteral("von"), von},
                                                                     {QStringLiteral("bis"), bis},
                                                                     {QStringLiteral("Preis"), preis},
                                                                     {QStringLiteral("Kosten"), kosten},
                                                                     {QStringLiteral("gelöscht"), gelöscht}}));
    }
    // Chooses "&Hinzufügen" > "P&rojekt" > the entry by its key letter, as the user does with the keyboard.
    void projektmenü(Qt::Key buchstabe)
    {
        // Each level is confirmed as the active popup before the next key is sent; otherwise a
        // letter could land in the wrong menu or in the window.
        QTest::keyClick(k, Qt::Key_H, Qt::AltModifier);
        warten();
        ASSERT_EQ(QApplication::activePopupWidget(), k->Hinzufügen);
        QTest::keyClick(k->Hinzufügen, Qt::Key_R);
        warten();
        ASSERT_EQ(QApplication::activePopupWidget(), k->HinzufügenProjekt);
        QTest::keyClick(k->HinzufügenProjekt, buchstabe);
        warten();
        ASSERT_TRUE(k->Frame1->isVisible());
    }
    QStringList einträge(QComboBox* c)
    {
        QStringList t;
        for (int i = 0; i < c->count(); ++i) t << ctl::kurztextAus(c->itemText(i));
        return t;
    }
    // Price, cost, invoice text and designation of the frame.
    QString felder()
    {
        // One text for all four boxes, such as "22,50|15,53|Materialverbrauch|Projekt:
        // Messestand", so a single comparison also shows values left over from an earlier choice.
        return QStringList{k->Text6->text(), k->Text7->text(), k->Text8->toPlainText(), k->Text27->text()}.join(QLatin1Char('|'));
    }
};

TEST_F(Projekt, MaterialÖffnetMitZeitraumUndLeererTrefferliste)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    // Hits of an article search made before.
    k->Ergebnislste->zeileHinzufügen(QStringLiteral("%1\tStrahler").arg(projekt));
    k->Label68[0]->setText(QStringLiteral("12"));
    ASSERT_NO_FATAL_FAILURE(projektmenü(Qt::Key_M));
    EXPECT_EQ(k->Frame1->title(), QStringLiteral("Hinzufügen Materialkosten aus Projekt"));
    EXPECT_EQ(k->Frame25->title(), QStringLiteral("Projekt suchen"));
    EXPECT_EQ(k->Herkunft->text(), QStringLiteral("29"));
    // The row added above is gone; the one row left is there without any hit.
    EXPECT_EQ(k->Ergebnislste->zeilen(), 1);
    EXPECT_EQ(k->Label68[0]->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), k->Text37);
    const QStringList zeitraum{k->Text1->text(), k->Text3->text(), k->Text2->text(), k->Text4->text(),
                               k->Text41->text(), k->Text39->text(), k->Text40->text(), k->Text38->text()};
    // The frame has two sets of period boxes, and both must show the period of the order.
    EXPECT_EQ(zeitraum, (QStringList{"01.06.2022", "08:00", "03.06.2022", "18:00", "01.06.2022", "08:00", "03.06.2022", "18:00"}));
    EXPECT_EQ(k->Text5->text(), QStringLiteral("1"));
    EXPECT_EQ(k->Text28->text(), QStringLiteral("1"));
    // The customer's discount, set to 5 in SetUp().
    EXPECT_EQ(k->Text9->text(), QStringLiteral("5"));
    EXPECT_FALSE(k->Text27->isVisible());
    EXPECT_FALSE(k->Label10->isVisible());
    EXPECT_EQ(einträge(k->Combo4), (QStringList{"Aufbau", "Werkstatt"}));
    // Both booking buttons stay off until a project with rows has been chosen.
    EXPECT_FALSE(k->Command7->isEnabled());
    EXPECT_FALSE(k->Command1->isEnabled());
    EXPECT_FALSE(k->Hinzufügen->menuAction()->isEnabled());
    EXPECT_FALSE(core::zustand().Änderungsmodus);
    QTest::keyClick(k->Text37, Qt::Key_Escape);
    warten();
    EXPECT_FALSE(k->Frame1->isVisible());
}

TEST_F(Projekt, MaterialAusDerJahresdateiDiesesJahres)
{
    // Taken from the clock because the window works with the file of the current year; a fixed
    // year would stop matching.
    const int jahr = QDate::currentDate().year();
    // Last year's withdrawal for the project does not count.
    ledger(jahr - 1, {{holz, -100.0, Wert(1.0), projekt}});
    // Three withdrawals, one return without a price, another project's row.
    ledger(jahr, {{holz, -3.0, Wert(4.0), projekt},
                  {farbe, -2.0, Wert(1.5), projekt},
                  {holz, 1.0, Wert(), projekt},
                  {holz, -0.25, Wert(2.1234), projekt},
                  {holz, -50.0, Wert(1.0), leer + 100}});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    // Noted before the choice and compared after it, so any helper table left in the order
    // database would show.
    const QStringList tabellen = db().tabellen();
    ASSERT_NO_FATAL_FAILURE(projektmenü(Qt::Key_M));

    // Sale value 10 x (-3 + 1 - 0,25), the paint without a sale price adding
    // nothing; cost 4 x -3 + 1,5 x -2 + 2,1234 x -0,25 = -15,53085 at four decimals.
    // Found by typing its name (the only hit is taken at once), then once more by the hook.
    QTest::keyClicks(k->Text37, QStringLiteral("Messe"));
    warten();
    EXPECT_EQ(felder(), QStringLiteral("22,50|15,53|Materialverbrauch|Projekt: Messestand"));
    // Choosing the same project again must replace the amounts; adding them up would give 45,00
    // and 31,06.
    k->Projektwahl(static_cast<std::int32_t>(projekt));
    warten();
    EXPECT_EQ(felder(), QStringLiteral("22,50|15,53|Materialverbrauch|Projekt: Messestand"));
    EXPECT_TRUE(k->Text27->isVisible());
    EXPECT_EQ(k->Label10->text(), QStringLiteral("Bezeichnung"));
    EXPECT_TRUE(k->Label10->isVisible());
    EXPECT_TRUE(k->Command1->isEnabled());
    EXPECT_TRUE(k->Command7->isEnabled());
    EXPECT_EQ(k->standardknopf(), k->Command7);
    // No copy of the ledger is left anywhere; the yearly file stays open.
    EXPECT_EQ(db().tabellen(), tabellen);
    EXPECT_TRUE(core::zustand().FibuDatenbank.istOffen());
    EXPECT_TRUE(core::zustand().FibuDatenbank.datei().endsWith(QStringLiteral("fib%1.mdb").arg(jahr)));

    // A project without rows: the message, price 0, the rest as it was.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Keine Materialien zu diesem Projekt erfasst!"));
    k->Projektwahl(static_cast<std::int32_t>(leer));
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    // Only the price and the designation change. The cost of 15,53 is still that of Messestand,
    // and the buttons stay on from that earlier choice.
    EXPECT_EQ(felder(), QStringLiteral("0|15,53|Materialverbrauch|Projekt: Leer"));
    EXPECT_TRUE(k->Command7->isEnabled());
}

TEST_F(Projekt, MaterialOhneZeilenLässtDieKnöpfeAusUndKürztDenNamen)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(projektmenü(Qt::Key_M));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Keine Materialien zu diesem Projekt erfasst!"));
    k->Projektwahl(static_cast<std::int32_t>(lang));
    // The year's file did not exist: it is created with its tables.
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("fib%1.mdb").arg(QDate::currentDate().year()))));
    // The whole designation has 30 characters: "Projekt: " takes 9, which leaves 21 for the name.
    // The cost is empty because no project was chosen before.
    EXPECT_EQ(felder(), QStringLiteral("0||Materialverbrauch|Projekt: Umbau der großen Hall"));
    // With no successful choice before it, a project without rows does not turn the buttons on,
    // unlike in the test above.
    EXPECT_FALSE(k->Command7->isEnabled());
    EXPECT_FALSE(k->Command1->isEnabled());
    EXPECT_FALSE(k->Text27->isVisible());
}

// At a rate of 100 each hundredth of an hour costs 1,00, so the price shows the hours directly.
// 8:20 h is 8,333 and counts as 8,33. Hundredths are cut off, not rounded: 35 seconds are 0,0097 h
// and give 0,00, while 36 seconds are exactly 0,01 h and give 1,00. A shift across midnight counts
// its full 8 hours.
TEST_F(Projekt, StundenInGanzenHundertstelnAusGanzenSekunden)
{
    const struct {
        Wert von, bis;
        const char* preis;
    } fälle[] = {
        {tag(2022, 5, 2, 8), tag(2022, 5, 2, 16), "800,00"},
        {tag(2022, 5, 2, 8), tag(2022, 5, 2, 16, 20), "833,00"},
        {tag(2022, 5, 2, 22), tag(2022, 5, 3, 6), "800,00"},
        {tag(2022, 5, 2, 8), Wert(QDateTime(QDate(2022, 5, 2), QTime(8, 0, 35))), "0,00"},
        {tag(2022, 5, 2, 8), Wert(QDateTime(QDate(2022, 5, 2), QTime(8, 0, 36))), "1,00"},
    };
    // One record without times serves all cases; the loop fills in the period and chooses the
    // project again, which must read the hours afresh.
    const long id = stunden(projekt, Wert(), Wert(), 100, 0);
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(projektmenü(Qt::Key_P));
    EXPECT_EQ(k->Frame1->title(), QStringLiteral("Hinzufügen Personalkosten aus Projekt"));
    EXPECT_EQ(k->Herkunft->text(), QStringLiteral("30"));
    for (const auto& fall : fälle) {
        db().ausführen(QStringLiteral("UPDATE Stunden SET von = ?, bis = ? WHERE ID = ?"), {fall.von, fall.bis, Wert(id)});
        k->Projektwahl(static_cast<std::int32_t>(projekt));
        EXPECT_EQ(k->Text6->text(), QString::fromUtf8(fall.preis)) << fall.preis;
    }
}

TEST_F(Projekt, StundenSummiertUndEinSatzOhneEndeHältAn)
{
    stunden(projekt, tag(2022, 5, 2, 8), tag(2022, 5, 2, 16, 20), 45, 30);   // 8,33 h
    stunden(projekt, tag(2022, 5, 3, 8), tag(2022, 5, 3, 16), 45, 30);       // 8 h
    stunden(projekt, tag(2022, 5, 4, 8), tag(2022, 5, 4, 18), 45, 30, true); // deleted
    stunden(leer + 100, tag(2022, 5, 4, 8), tag(2022, 5, 4, 18), 45, 30);
    stunden(lang, tag(2022, 5, 4, 8), tag(2022, 5, 4, 18), 45, 30);
    // The complete record before this one is worth 450,00, so a sum that merely skipped the open
    // record would be noticed.
    stunden(lang, tag(2022, 5, 5, 8), Wert(), 45, 30);                       // never clocked out
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(projektmenü(Qt::Key_P));

    k->Projektwahl(static_cast<std::int32_t>(projekt));
    // 8,33 h + 8 h = 16,33 h, times 45 is 734,85 and times 30 is 489,90. The deleted record and
    // the one of the other project would each add 10 h.
    EXPECT_EQ(felder(), QStringLiteral("734,85|489,90|Arbeitskosten|Projekt: Messestand Stunden"));
    EXPECT_TRUE(k->Text27->isVisible());
    EXPECT_TRUE(k->Command7->isEnabled());
    EXPECT_EQ(k->standardknopf(), k->Command7);

    // A record without its end stops the computation: price and cost stay.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Stundenerfassung enthält unvollständige Datensätze!\r"
                                                          "Die Aktion kann nicht durchgeführt werden"));
    k->Projektwahl(static_cast<std::int32_t>(lang));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter!"));
    // The designation already names the new project although the amounts are still those of
    // Messestand. The name is cut to the same 21 characters and " Stunden" is added after that,
    // which makes 38 in all.
    EXPECT_EQ(felder(), QStringLiteral("734,85|489,90|Arbeitskosten|Projekt: Umbau der großen Hall Stunden"));

    // Without hours: the message, price 0, the position still ready.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Keine Arbeitstunden zu diesem Projekt erfasst!"));
    k->Projektwahl(static_cast<std::int32_t>(leer));
    // The price becomes 0, but the cost still comes from the first project chosen.
    EXPECT_EQ(felder(), QStringLiteral("0|489,90|Arbeitskosten|Projekt: Leer Stunden"));
    EXPECT_TRUE(k->Command7->isEnabled());

    // A manual line opened afterwards takes 30 characters again.
    QTest::mouseClick(k->Command3, Qt::LeftButton);
    QTest::keyClick(k, Qt::Key_M, Qt::ControlModifier);
    warten();
    // The designation for hours may be longer than 30 characters, so the limit of this shared box
    // has to be back in force: of 40 typed characters 30 remain.
    tippen(k->Text27, QString(40, QLatin1Char('x')));
    EXPECT_EQ(k->Text27->text().size(), 30);
}

} // namespace kalkulationstest
