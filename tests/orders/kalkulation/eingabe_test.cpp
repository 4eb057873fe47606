// The entry frame: its openings by shortcut, the reset, the lock of menus
// and grid, cancel and OK; billed days by the rental scale; the discount; the
// VAT choice across activations.
#include "umgebung.h"

#include "support/oberflaeche.h"

#include "core/zustand.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/settings/einstellungen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kalkulationstest {

class Eingabe : public MitKalkulation {
protected:
    void SetUp() override
    {
        MitKalkulation::SetUp();
        einfügen(QStringLiteral("Artikelgruppen"), {{QStringLiteral("Artikelgruppe"), QStringLiteral("Ton")}, {QStringLiteral("gelöscht"), 0}});
        einfügen(QStringLiteral("Artikelgruppen"), {{QStringLiteral("Artikelgruppe"), QStringLiteral("Alt")}, {QStringLiteral("gelöscht"), -1}});
        einfügen(QStringLiteral("Artikelgruppen"), {{QStringLiteral("Artikelgruppe"), QStringLiteral("Bühne")}, {QStringLiteral("gelöscht"), 0}});
        db().ausführen(QStringLiteral("UPDATE Adressen SET Kundenrabatt = 12.5 WHERE AdressenID = 1"));
        db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET AdressenID = 1 WHERE AuftragNr = ?"), {n});
        for (auto [tage, faktor, weg] : {std::tuple{3, 0.8, false}, {7, 0.6, false}, {5, 0.1, true}})
            einfügen(QStringLiteral("Mietstaffeln"), {{QStringLiteral("Miettage"), tage}, {QStringLiteral("Berechnen"), faktor},
                                                      {QStringLiteral("Gelöscht"), weg}, {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    }
    void kürzel(Qt::Key taste) { QTest::keyClick(k, taste, Qt::ControlModifier); warten(); }
    QStringList einträge(QComboBox* c)
    {
        QStringList t;
        for (int i = 0; i < c->count(); ++i) t << platform::controls::kurztextAus(c->itemText(i));
        return t;
    }
    void datumTippen(QWidget* feld, const QString& text)
    {
        feld->setFocus();
        warten();
        tippen(feld, text);
    }
};

TEST_F(Eingabe, ArtikelÖffnetZurückgesetztUndSperrtDasFenster)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    kürzel(Qt::Key_A);
    ASSERT_TRUE(k->Frame1->isVisible());
    EXPECT_EQ(k->Frame1->title(), QStringLiteral("Hinzufügen Artikel"));
    EXPECT_EQ(k->Herkunft->text(), QStringLiteral("1"));
    EXPECT_EQ(einträge(k->Combo1), (QStringList{"Bühne", "Ton"}));
    EXPECT_EQ(k->Label10->text(), QStringLiteral("Auswahl Artikelgruppe"));
    EXPECT_TRUE(k->Label10->isVisible());
    EXPECT_FALSE(k->Combo2->isVisible());
    EXPECT_EQ(k->Frame25->title(), QStringLiteral("Artikel suchen"));
    EXPECT_EQ(QApplication::focusWidget(), k->Text37);
    EXPECT_EQ(k->Text9->text(), QStringLiteral("12,5"));
    EXPECT_EQ(k->Text1->text(), QStringLiteral("01.06.2022"));
    EXPECT_EQ(k->Text41->text(), QStringLiteral("01.06.2022"));
    EXPECT_EQ(k->Text2->text(), QStringLiteral("03.06.2022"));
    EXPECT_EQ(k->Text3->text(), QStringLiteral("08:00"));
    EXPECT_EQ(k->Text38->text(), QStringLiteral("18:00"));
    EXPECT_EQ(k->Text28->text(), QStringLiteral("2,40"));  // 3 days at 0.8
    for (QPushButton* b : {k->Command1, k->Command7, k->Command2}) EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(core::zustand().Änderungsmodus);
    for (QMenu* m : {k->Datei, k->Bearbeiten, k->Hinzufügen, k->Ansicht}) EXPECT_FALSE(m->menuAction()->isEnabled());
    EXPECT_FALSE(k->Grid1->isEnabled());

    // No other entry opens while this one is open.
    kürzel(Qt::Key_M);
    EXPECT_EQ(k->Frame1->title(), QStringLiteral("Hinzufügen Artikel"));

    // A count typed enables the booking buttons; Esc cancels and empties it.
    tippen(k->Text5, QStringLiteral("2.a,5"));
    EXPECT_EQ(k->Text5->text(), QStringLiteral("2,5"));
    EXPECT_TRUE(k->Command7->isEnabled());
    QTest::keyClick(k->Text5, Qt::Key_Escape);
    warten();
    EXPECT_FALSE(k->Frame1->isVisible());
    EXPECT_EQ(k->Text5->text(), QString());
    for (QMenu* m : {k->Datei, k->Bearbeiten, k->Hinzufügen, k->Ansicht}) EXPECT_TRUE(m->menuAction()->isEnabled());
    EXPECT_TRUE(k->Grid1->isEnabled());
}

TEST_F(Eingabe, JedeÖffnungSetztIhrenZustand)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    // A sale hides the period and the billed days ...
    kürzel(Qt::Key_V);
    EXPECT_EQ(k->Frame1->title(), QStringLiteral("Hinzufügen Verkauf"));
    EXPECT_EQ(einträge(k->Combo1), (QStringList{"Aus Verleihbestand", "Aus Verkaufsware"}));
    EXPECT_EQ(k->Combo1->currentIndex(), -1);
    EXPECT_FALSE(k->Frame4->isVisible());
    EXPECT_FALSE(k->Text28->isVisible());
    EXPECT_EQ(k->Label27->text(), QStringLiteral("Bestandsinformationen"));
    EXPECT_EQ(QApplication::focusWidget(), k->Combo1);
    QTest::mouseClick(k->Command3, Qt::LeftButton);
    warten();

    // ... the next opening shows them again; a manual line counts calendar days.
    kürzel(Qt::Key_M);
    EXPECT_EQ(k->Frame1->title(), QStringLiteral("Hinzufügen Manuelle Eingabe"));
    EXPECT_TRUE(k->Frame4->isVisible());
    EXPECT_TRUE(k->Text28->isVisible());
    EXPECT_EQ(k->Label27->text(), QStringLiteral("Beschreibung"));
    EXPECT_EQ(k->Text28->text(), QStringLiteral("3"));
    EXPECT_EQ(k->Text5->text(), QStringLiteral("1"));
    EXPECT_TRUE(k->Text27->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), k->Text27);
    EXPECT_FALSE(k->Command7->isEnabled());
    tippen(k->Text27, QStringLiteral("Aufbau"));
    EXPECT_TRUE(k->Command7->isEnabled());
    // OK books the line and closes the frame.
    k->Text8->setPlainText(QStringLiteral("Aufbau"));
    QTest::mouseClick(k->Command7, Qt::LeftButton);
    warten();
    EXPECT_FALSE(k->Frame1->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Auftragsdetaills")).alsGanzzahl(), 1);

    // Staff: count and its label hidden, the properties first.
    kürzel(Qt::Key_P);
    EXPECT_EQ(k->Frame1->title(), QStringLiteral("Hinzufügen Personal"));
    EXPECT_FALSE(k->Text5->isVisible());
    EXPECT_FALSE(k->Label13->isVisible());
    EXPECT_EQ(k->Label10->text(), QStringLiteral("Auswahl Eigenschaft"));
    EXPECT_EQ(k->Label11->text(), QStringLiteral("Auswahl Personal"));
    EXPECT_EQ(QApplication::focusWidget(), k->Combo1);
    QTest::keyClick(k->Combo1, Qt::Key_Escape);
    warten();

    // The next article entry shows the count again, empty after the cancel.
    kürzel(Qt::Key_S);
    EXPECT_EQ(k->Frame1->title(), QStringLiteral("Hinzufügen System"));
    EXPECT_EQ(k->Label11->text(), QStringLiteral("Auswahl System"));
    EXPECT_TRUE(k->Text5->isVisible());
    EXPECT_TRUE(k->Label13->isVisible());
    EXPECT_EQ(k->Text5->text(), QString());
    EXPECT_EQ(k->Text28->text(), QStringLiteral("2,40"));
}

TEST_F(Eingabe, BerechneteTageNachMietstaffel)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    const struct {
        Qt::Key öffnen;
        const char* von;
        const char* bis;
        const char* tage;
    } fälle[] = {
        {Qt::Key_A, "01.06.2022", "01.06.2022", "1,00"}, {Qt::Key_A, "01.06.2022", "02.06.2022", "2,00"},
        {Qt::Key_A, "01.06.2022", "06.06.2022", "4,80"}, {Qt::Key_A, "01.06.2022", "07.06.2022", "4,20"},
        {Qt::Key_K, "01.06.2022", "10.06.2022", "6,00"}, {Qt::Key_A, "02.06.2022", "01.06.2022", ""},
        {Qt::Key_M, "01.06.2022", "01.06.2022", "1"},    {Qt::Key_P, "01.06.2022", "10.06.2022", "10"},
        {Qt::Key_M, "02.06.2022", "01.06.2022", "0"},    {Qt::Key_M, "03.06.2022", "01.06.2022", "-1"},
        {Qt::Key_M, "01.06.2022", "01.06.", "0"},
    };
    for (const auto& fall : fälle) {
        kürzel(fall.öffnen);
        datumTippen(k->Text2, QString::fromLatin1(fall.bis));
        datumTippen(k->Text1, QString::fromLatin1(fall.von));
        EXPECT_EQ(k->Text28->text(), QString::fromLatin1(fall.tage)) << fall.von << " " << fall.bis << " " << k->Herkunft->text().toStdString();
        QTest::keyClick(k->Text1, Qt::Key_Escape);
        warten();
    }
    // The time and the dispatch fields change nothing; typing in the from
    // date while the to date is no date leaves the days as they were.
    kürzel(Qt::Key_A);
    datumTippen(k->Text4, QStringLiteral("2,30"));
    EXPECT_EQ(k->Text4->text(), QStringLiteral("2:30"));
    datumTippen(k->Text40, QStringLiteral("20.06.2022"));
    EXPECT_EQ(k->Text28->text(), QStringLiteral("2,40"));
    k->Text2->setText(QStringLiteral("3.6."));
    const QString vorher = k->Text28->text();
    datumTippen(k->Text1, QStringLiteral("02.06.2022"));
    EXPECT_EQ(k->Text28->text(), vorher);
}

TEST_F(Eingabe, FeldfilterUndTagesknöpfe)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    kürzel(Qt::Key_A);
    datumTippen(k->Text41, QStringLiteral("31,12x2022"));
    EXPECT_EQ(k->Text41->text(), QStringLiteral("31.122022"));
    k->Text41->setText(QStringLiteral("31.12.2022"));
    QTest::mouseClick(k->Command18, Qt::LeftButton);
    EXPECT_EQ(k->Text41->text(), QStringLiteral("01.01.2023"));
    QTest::mouseClick(k->Command20, Qt::LeftButton);
    QTest::mouseClick(k->Command20, Qt::LeftButton);
    EXPECT_EQ(k->Text41->text(), QStringLiteral("30.12.2022"));
    k->Text40->clear();
    QTest::mouseClick(k->Command19, Qt::LeftButton);
    EXPECT_EQ(k->Text40->text(), QString());
    datumTippen(k->Text3, QStringLiteral("9.a,15"));
    EXPECT_EQ(k->Text3->text(), QStringLiteral("9:15"));
    k->Text3->clear();
    datumTippen(k->Text3, QStringLiteral("08:00"));
    EXPECT_EQ(k->Text3->text(), QStringLiteral("08:00"));
}

TEST_F(Eingabe, EinKlickMarkiertDenTeilDesDatumsDenDieZiffernErsetzen)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    kürzel(Qt::Key_A);
    ASSERT_EQ(k->Text2->text(), QStringLiteral("03.06.2022"));
    // A click on the day marks it; the typed date replaces the shown one part by part.
    // A click on the middle of the character `stelle` (behind the box's frame
    // and margin), the box left first.
    auto klickAuf = [&](QLineEdit* feld, int stelle) {
        k->Text1->setFocus();
        warten();
        const QFontMetrics maß(feld->font());
        const int x = 4 + maß.horizontalAdvance(feld->text().left(stelle)) + maß.horizontalAdvance(feld->text().at(stelle)) / 2;
        QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(x, feld->height() / 2));
        warten();
    };
    klickAuf(k->Text2, 1);
    EXPECT_EQ(k->Text2->selectedText(), QStringLiteral("03"));
    testumgebung::tippenImFenster(k, QStringLiteral("15.06.2022"));
    warten();
    EXPECT_EQ(k->Text2->text(), QStringLiteral("15.06.2022"));
    EXPECT_EQ(k->Text28->text(), QStringLiteral("9,00"));  // 15 days at 0.6
    // A click on the month and two digits change the month alone.
    klickAuf(k->Text2, 4);
    EXPECT_EQ(k->Text2->selectedText(), QStringLiteral("06"));
    testumgebung::tippenImFenster(k, QStringLiteral("07"));
    warten();
    EXPECT_EQ(k->Text2->text(), QStringLiteral("15.07.2022"));
    EXPECT_EQ(k->Text2->selectedText(), QStringLiteral("2022"));
}

TEST_F(Eingabe, RabattAusPreisUndProzent)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    const struct {
        const char* preis;
        const char* prozent;
        const char* betrag;
        const char* ergibt;
    } fälle[] = {{"100", "10", "10,00", "90,00"}, {"19.99", "15", "3,00", "16,99"}, {"12,5", "10", "1,25", "11,25"},
                 {"", "10", "0,00", "0,00"},     {"abc", "10", "0,00", "0,00"}};
    kürzel(Qt::Key_A);
    for (const auto& fall : fälle) {
        k->Text6->clear();
        k->Text9->clear();
        tippen(k->Text9, QString::fromLatin1(fall.prozent));
        if (*fall.preis) tippen(k->Text6, QString::fromLatin1(fall.preis));
        else QTest::keyClick(k->Text6, Qt::Key_Delete);
        EXPECT_EQ(k->Text13->text(), QString::fromLatin1(fall.betrag)) << fall.preis;
        EXPECT_EQ(k->Label36->text(), QString::fromLatin1(fall.ergibt)) << fall.preis;
    }
    // An amount typed over stands as it is; the percent stays.
    k->Text6->setText(QStringLiteral("100"));
    k->Text13->clear();
    tippen(k->Text13, QStringLiteral("5"));
    EXPECT_EQ(k->Label36->text(), QStringLiteral("95,00"));
    EXPECT_EQ(k->Text9->text(), QStringLiteral("10"));
    // The customer's discount, also in the transport frame.
    k->Text9->clear();
    k->Rabattholen();
    EXPECT_EQ(k->Text9->text(), QStringLiteral("12,5"));
    EXPECT_EQ(k->Text16->text(), QStringLiteral("12,5"));
}

TEST_F(Eingabe, SteuersatzBleibtBeiOffenerEingabe)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_EQ(einträge(k->Combo8), (QStringList{"0", "7", "19"}));
    EXPECT_EQ(k->Combo8->currentIndex(), 2);
    kürzel(Qt::Key_A);
    k->Combo8->setCurrentIndex(1);
    k->Combo6->setCurrentIndex(0);
    // Coming back from another window while the entry is open keeps the rates.
    wiederAktivieren();
    EXPECT_EQ(k->Combo8->currentIndex(), 1);
    EXPECT_EQ(k->Combo6->currentIndex(), 0);
    EXPECT_TRUE(k->Frame1->isVisible());
    EXPECT_FALSE(k->Grid1->isEnabled());
    // The next entry keeps the rate chosen; an activation without an open entry resets it.
    QTest::keyClick(k->Text37, Qt::Key_Escape);
    kürzel(Qt::Key_K);
    EXPECT_EQ(k->Combo8->currentIndex(), 1);
    QTest::keyClick(k->Text37, Qt::Key_Escape);
    wiederAktivieren();
    EXPECT_EQ(k->Combo8->currentIndex(), 2);
    EXPECT_EQ(k->Combo6->currentIndex(), 2);
    EXPECT_EQ(k->Combo8->count(), 3);
    EXPECT_EQ(k->Combo6->count(), 3);
}

TEST_F(Eingabe, MenüsFührenZuDenAnderenFenstern)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    k->move(100, 50);
    // F9 shows the order window and unloads the calculation; the position is stored.
    QTest::keyClick(k, Qt::Key_F9);
    warten();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(platform::controls::istGeladen(QStringLiteral("Kalkulation")));
    EXPECT_FALSE(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("KalkulationTop")).isEmpty());
    EXPECT_FALSE(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("KalkulationLeft")).isEmpty());

    // The close box hides the order window and shows the main menu.
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    f->show();
    k->close();
    warten();
    EXPECT_FALSE(f->isVisible());
    auto* menü = platform::controls::fenster(QStringLiteral("Schaltzentrale"));
    ASSERT_NE(menü, nullptr);
    EXPECT_TRUE(menü->isVisible());
    EXPECT_FALSE(platform::controls::istGeladen(QStringLiteral("Kalkulation")));

    // A window that is not built yet is not opened: the calculation stays.
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    k->BearbeitenFahrzeuge->trigger();
    k->DateiWarenausgang->trigger();
    EXPECT_TRUE(k->isVisible());
}

} // namespace kalkulationstest
