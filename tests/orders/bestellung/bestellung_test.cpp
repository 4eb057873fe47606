// The sub-hire purchase order from the order window's menu: no sub-hire
// material, one supplier (the print panel at once), two suppliers (the
// supplier panel with OK, double click and Abbrechen), each driven by keys
// and clicks, and the purchase order printed for the supplier chosen.
#include "orders/fenster/umgebung.h"

#include "core/aktueller_auftrag.h"
#include "platform/controls/listeneintrag.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "support/oberflaeche.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <optional>

namespace auftragstest {
namespace {

namespace pp = platform::print;
using platform::dialogs::Druckerwahl;

// Counts how often a widget was shown.
class Anzeigezähler : public QObject {
public:
    int anzahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show) ++anzahl;
        return false;
    }
};

const QString kKeinMaterial = QStringLiteral("Für diesen Auftrag ist kein zugemietetes Material vorgesehen !");

class Zumietbestellung : public MitAuftragsfenster {
protected:
    pp::AufzeichnungsZiel papier;
    std::optional<pp::DruckerErsatz> ersatz;
    Anzeigezähler lieferantenfeld;
    long nr = 0;

    void SetUp() override
    {
        MitAuftragsfenster::SetUp();
        ersatz.emplace(papier);
        nr = auftrag({{QStringLiteral("Datum"), tag(2024, 6, 3, 8)}, {QStringLiteral("bisDatum"), tag(2024, 6, 5, 18)}});
        einfügen(QStringLiteral("ArtikelBezeichnungen"),
                 {{QStringLiteral("ArtikelBezeichnungID"), 10}, {QStringLiteral("ArtikelBezeichnung"), QStringLiteral("Podest 2x1")}});
        einfügen(QStringLiteral("Systeme"), {{QStringLiteral("SystemID"), 30}, {QStringLiteral("SystemName"), QStringLiteral("Line-Array")}});
    }
    void TearDown() override
    {
        ersatz.reset();
        MitAuftragsfenster::TearDown();
    }
    long lieferant(const QString& suchname)
    {
        return static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), suchname},
                                                                        {QStringLiteral("Firma"), suchname + QStringLiteral(" GmbH")},
                                                                        {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    // A sub-hired item of the supplier on the order: offer and dispatch row.
    void zugemietet(long von, int herkunft, int artikel, int anzahl)
    {
        const long long angebot = einfügen(QStringLiteral("ZugAngebote"),
                                           {{QStringLiteral("AdressenID"), Wert(von)}, {QStringLiteral("HerkunftID"), herkunft},
                                            {QStringLiteral("ArtikelbezeichnungID"), artikel}, {QStringLiteral("gelöscht"), false}});
        const long long pos = einfügen(QStringLiteral("Auftragsdetaills"),
                                       {{QStringLiteral("AuftragID"), Wert(nr)}, {QStringLiteral("HerkunftID"), 7},
                                        {QStringLiteral("Anzahl"), anzahl}, {QStringLiteral("Tage"), 3}, {QStringLiteral("gelöscht"), false}});
        einfügen(QStringLiteral("Ladeliste"), {{QStringLiteral("DetaillID"), pos}, {QStringLiteral("AuftragID"), Wert(nr)},
                                               {QStringLiteral("HerkunftID"), 7}, {QStringLiteral("Anzahl"), anzahl},
                                               {QStringLiteral("ArtikelID"), angebot},
                                               {QStringLiteral("vonDatum"), tag(2024, 6, 3, 8)},
                                               {QStringLiteral("bisDatum"), tag(2024, 6, 5, 18)}});
    }
    void öffnenMitAuftrag()
    {
        öffnen();
        ASSERT_TRUE(core::auftragÖffnen(static_cast<std::int32_t>(nr)));
        warten();
        f->Frame10->installEventFilter(&lieferantenfeld);
    }
    // "A&uftrag" / "&Drucke" / "&Standard" / "&zugemietetes" / "&Bestellung" by keyboard.
    void bestellungWählen()
    {
        QTest::keyClick(f, Qt::Key_U, Qt::AltModifier);
        warten();
        for (Qt::Key k : {Qt::Key_D, Qt::Key_S, Qt::Key_Z, Qt::Key_B}) {
            QWidget* menü = QApplication::activePopupWidget();
            ASSERT_NE(menü, nullptr) << "kein Menü offen vor Taste " << k;
            QTest::keyClick(menü, k);
            warten();
        }
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    QRect eintragsfläche(int zeile) { return f->List5->visualItemRect(f->List5->item(zeile)); }
    // The lines of the purchase order printed (quantity and designation).
    QStringList gedruckteZeilen() const
    {
        QStringList t;
        for (const auto& v : papier.vorgänge(pp::Vorgangsart::Text))
            if (v.schrift.größe == 9 && !v.schrift.fett && v.text.startsWith(QLatin1Char(' '))) t << v.text;
        return t;
    }
};

TEST_F(Zumietbestellung, OhneZugemietetesMaterial)
{
    ASSERT_NO_FATAL_FAILURE(öffnenMitAuftrag());
    dialoge->meldungBeantworten(Knopf::ok, kKeinMaterial);
    ASSERT_NO_FATAL_FAILURE(bestellungWählen());
    EXPECT_FALSE(f->Frame9->isVisible());
    EXPECT_EQ(lieferantenfeld.anzahl, 0);
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    // No title of its own: the program's name.
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Vorbix"));
    EXPECT_TRUE(papier.vorgänge().isEmpty());
}

// One supplier: the print panel opens at once, for document 5; its OK
// prints the purchase order of that supplier, without salutation.
TEST_F(Zumietbestellung, EinLieferantOhneAuswahl)
{
    const long nord = lieferant(QStringLiteral("Nord"));
    zugemietet(nord, 3, 30, 1);
    zugemietet(nord, 1, 10, 4);
    ASSERT_NO_FATAL_FAILURE(öffnenMitAuftrag());
    ASSERT_NO_FATAL_FAILURE(bestellungWählen());
    EXPECT_EQ(lieferantenfeld.anzahl, 0);
    ASSERT_TRUE(f->Frame9->isVisible());
    EXPECT_EQ(f->Label23->text(), QStringLiteral("5"));
    EXPECT_TRUE(f->Check2->isChecked());
    klicken(f->Check4);
    ASSERT_TRUE(f->Check4->isChecked());
    dialoge->druckerBeantworten(Druckerwahl{});
    taste(f->Text7, Qt::Key_Return);

    EXPECT_FALSE(f->Frame9->isVisible());
    EXPECT_EQ(papier.vorgänge(pp::Vorgangsart::Dokumentende).size(), 1);
    const QStringList t = papier.texte();
    EXPECT_EQ(t.first(), QStringLiteral("Nord GmbH"));
    EXPECT_TRUE(t.contains(QStringLiteral("Betrifft: Unser Auftrag:") + QString::number(nr)));
    EXPECT_EQ(gedruckteZeilen(), (QStringList{" 4", " 1"}));
    EXPECT_EQ(t[t.indexOf(QStringLiteral(" 4")) + 1], QStringLiteral("Podest 2x1"));
    EXPECT_TRUE(f->Angeb->isEnabled());
}

// Two suppliers: the panel lists both, the first one chosen and the list
// holding the focus; Abbrechen closes it without printing; a double click
// on a supplier goes on at once, and the purchase order is that supplier's.
TEST_F(Zumietbestellung, ZweiLieferantenImAuswahlfeld)
{
    const long nord = lieferant(QStringLiteral("Nord"));
    const long süd = lieferant(QString::fromUtf8("Süd"));
    zugemietet(nord, 1, 10, 4);
    zugemietet(süd, 3, 30, 2);
    zugemietet(nord, 1, 10, 6);
    ASSERT_NO_FATAL_FAILURE(öffnenMitAuftrag());
    ASSERT_NO_FATAL_FAILURE(bestellungWählen());
    ASSERT_TRUE(f->Frame10->isVisible());
    EXPECT_FALSE(f->Frame9->isVisible());
    EXPECT_EQ(f->Label27->text(), QString::fromUtf8("Für diesen Auftrag ist Material von mehreren Lieferanten eingeplant. "
                                                    "Wählen Sie den Lieferanten, für den die Bestellung gedruckt werden soll !"));
    EXPECT_EQ(testumgebung::abgeschnitteneBeschriftungen(f->Frame10), std::string());
    ASSERT_EQ(f->List5->count(), 2);
    QStringList namen;
    for (int i = 0; i < 2; ++i) namen << platform::controls::textAus(f->List5->item(i)->text());
    namen.sort();
    EXPECT_EQ(namen, (QStringList{"Nord", QString::fromUtf8("Süd")}));
    ASSERT_EQ(f->List5->selectedItems().size(), 1);
    EXPECT_EQ(f->List5->selectedItems().first(), f->List5->item(0));
    EXPECT_EQ(QApplication::focusWidget(), f->List5);
    // The window stays usable meanwhile.
    EXPECT_TRUE(f->Angeb->isEnabled());

    const int südZeile = platform::controls::textAus(f->List5->item(0)->text()) == QString::fromUtf8("Süd") ? 0 : 1;
    QTest::mouseClick(f->List5->viewport(), Qt::LeftButton, {}, eintragsfläche(1 - südZeile).center());
    warten();
    ASSERT_EQ(f->List5->selectedItems().size(), 1);
    klicken(f->Command27);
    EXPECT_FALSE(f->Frame10->isVisible());
    EXPECT_FALSE(f->Frame9->isVisible());
    EXPECT_TRUE(papier.vorgänge().isEmpty());

    // Chosen afresh: the list is filled again with its first entry chosen.
    ASSERT_NO_FATAL_FAILURE(bestellungWählen());
    ASSERT_TRUE(f->Frame10->isVisible());
    ASSERT_EQ(f->List5->selectedItems().size(), 1);
    EXPECT_EQ(f->List5->selectedItems().first(), f->List5->item(0));
    // A double click comes after the click of its first press, as with a mouse.
    QTest::mouseClick(f->List5->viewport(), Qt::LeftButton, {}, eintragsfläche(südZeile).center());
    QTest::mouseDClick(f->List5->viewport(), Qt::LeftButton, {}, eintragsfläche(südZeile).center());
    warten();
    EXPECT_FALSE(f->Frame10->isVisible());
    ASSERT_TRUE(f->Frame9->isVisible());
    EXPECT_EQ(f->Label23->text(), QStringLiteral("5"));
    tippen(f->Text7, QStringLiteral("Bitte bis 8 Uhr."));
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Soll der Text mit dem Auftrag gespeichert werden ?"));
    dialoge->druckerBeantworten(Druckerwahl{});
    klicken(f->Command23);

    EXPECT_EQ(lieferantenfeld.anzahl, 2);
    const QStringList t = papier.texte();
    EXPECT_EQ(t.first(), QString::fromUtf8("Süd GmbH"));
    EXPECT_EQ(gedruckteZeilen(), QStringList{" 2"});
    EXPECT_EQ(t[t.indexOf(QStringLiteral(" 2")) + 1], QStringLiteral("Line-Array"));
    EXPECT_EQ(t.last(), QStringLiteral("Bitte bis 8 Uhr."));
    EXPECT_EQ(papier.vorgänge(pp::Vorgangsart::Dokumentende).size(), 1);
}

// By keys alone: the panel opens on the first supplier, Down moves to the
// second and Return goes on with it, as its double click does; Return never
// presses the window's default button there.
TEST_F(Zumietbestellung, LieferantMitPfeilUndEingabetaste)
{
    const long nord = lieferant(QStringLiteral("Nord"));
    const long süd = lieferant(QString::fromUtf8("Süd"));
    zugemietet(nord, 1, 10, 4);
    zugemietet(süd, 3, 30, 2);
    ASSERT_NO_FATAL_FAILURE(öffnenMitAuftrag());
    ASSERT_NO_FATAL_FAILURE(bestellungWählen());
    ASSERT_TRUE(f->Frame10->isVisible());
    ASSERT_EQ(f->List5->count(), 2);
    ASSERT_EQ(QApplication::focusWidget(), f->List5);
    const QString zweiter = platform::controls::textAus(f->List5->item(1)->text());
    QTest::keyClick(f->List5, Qt::Key_Down);
    warten();
    ASSERT_EQ(f->List5->selectedItems().size(), 1);
    EXPECT_EQ(f->List5->selectedItems().first(), f->List5->item(1));
    QTest::keyClick(f->List5, Qt::Key_Return);
    warten();
    EXPECT_FALSE(f->Frame10->isVisible());
    ASSERT_TRUE(f->Frame9->isVisible());
    EXPECT_EQ(f->Label23->text(), QStringLiteral("5"));
    dialoge->druckerBeantworten(Druckerwahl{});
    taste(f->Text7, Qt::Key_Return);
    const QStringList t = papier.texte();
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(t.first(), zweiter + QStringLiteral(" GmbH"));
    EXPECT_EQ(papier.vorgänge(pp::Vorgangsart::Dokumentende).size(), 1);
}

} // namespace
} // namespace auftragstest
