// Every print from the order window prints the stored order: while the save
// refuses, neither the print panel nor the designed documents start and the
// typed changes stay with their marks; the panel's message has a mark of its
// own, so that its OK leaves the order's changes for the next save.
#include "orders/fenster/umgebung.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "platform/controls/datumsfeld.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "support/oberflaeche.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <optional>

namespace auftragstest {
namespace {

namespace pp = platform::print;
using platform::dialogs::Druckerwahl;

const QString kEndeVorStart = QStringLiteral("Enddatum vor Startdatum!");

class GespeichertZuerst : public MitAuftragsfenster {
protected:
    pp::AufzeichnungsZiel papier;
    std::optional<pp::DruckerErsatz> ersatz;
    long nr = 0;

    void SetUp() override
    {
        MitAuftragsfenster::SetUp();
        ersatz.emplace(papier);
        core::zustand().Mehrwertsteuersatz = 19;
        nr = auftrag({{QStringLiteral("Titel"), QStringLiteral("Gala")}, {QStringLiteral("Datum"), tag(2024, 3, 5, 9)},
                      {QStringLiteral("bisDatum"), tag(2024, 3, 6, 18)}});
        einfügen(QStringLiteral("Auftragsdetaills"),
                 {{QStringLiteral("AuftragID"), Wert(nr)}, {QStringLiteral("HerkunftID"), 5},
                  {QStringLiteral("Rechnungstext"), QStringLiteral("Techniker")}, {QStringLiteral("Anzahl"), 1},
                  {QStringLiteral("Tage"), 2}, {QStringLiteral("Preis"), 50}, {QStringLiteral("Steuer"), 2},
                  {QStringLiteral("gelöscht"), false}});
        db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = -1, [Text] = ' 7', Text2 = 'R' WHERE EinstellID = 0"));
        öffnen();
        ASSERT_TRUE(core::auftragÖffnen(static_cast<std::int32_t>(nr)));
        warten();
    }
    void TearDown() override
    {
        ersatz.reset();
        MitAuftragsfenster::TearDown();
    }

    // A typed title, then an end date before the start: the save refuses from now on.
    void änderungDieNichtGespeichertWird()
    {
        tippen(f->VTitel, QStringLiteral("!"));
        f->bisDatum->setFocus();
        warten();
        f->bisDatum->setzeDatum(QDate(2024, 3, 4));
        dialoge->meldungBeantworten(Knopf::ok, kEndeVorStart);
        QTest::mouseClick(f->VTitel, Qt::LeftButton);
        warten();
        ASSERT_TRUE(dialoge.prüfen());
        dialoge->leeren();
    }
    // Auftrag > Drucke > Standard > Rechnung, clicked as the user does.
    void standardrechnungKlicken()
    {
        ASSERT_TRUE(testumgebung::menüeintragKlicken(f->Menüleiste, f->Auftrag, f->Dr->menuAction()));
        // A submenu opens a moment after the click on its entry.
        auto klickIn = [this](QMenu* über, QAction* eintrag) {
            for (int i = 0; i < 100 && !über->isVisible(); ++i) QTest::qWait(10);
            ASSERT_TRUE(über->isVisible());
            QTest::mouseClick(über, Qt::LeftButton, {}, über->actionGeometry(eintrag).center());
            warten();
        };
        ASSERT_NO_FATAL_FAILURE(klickIn(f->Dr, f->DruckeStandard->menuAction()));
        ASSERT_NO_FATAL_FAILURE(
            klickIn(f->DruckeStandard, f->findChild<QAction*>(QStringLiteral("AuftragDruckeRechnung"))));
        for (QMenu* m : {f->DruckeStandard, f->Dr, f->Auftrag}) m->hide();
        warten();
    }
    void unverändertGespeichert()
    {
        EXPECT_TRUE(f->Geändert[0]);
        EXPECT_EQ(f->VTitel->text(), QStringLiteral("Gala!"));
        EXPECT_EQ(spalte(QStringLiteral("Titel"), nr), QStringLiteral("Gala"));
        EXPECT_TRUE(spalte(QStringLiteral("RechNr"), nr).isEmpty());
        EXPECT_TRUE(papier.vorgänge().isEmpty());
    }
};

TEST_F(GespeichertZuerst, StandardrechnungNachAbgewiesenemSpeichern)
{
    ASSERT_NO_FATAL_FAILURE(änderungDieNichtGespeichertWird());
    dialoge->meldungBeantworten(Knopf::ok, kEndeVorStart);
    ASSERT_NO_FATAL_FAILURE(standardrechnungKlicken());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_FALSE(f->Frame9->isVisible());
    EXPECT_TRUE(f->Auftrag->menuAction()->isEnabled());  // the menus were not locked for the panel
    unverändertGespeichert();
}

TEST_F(GespeichertZuerst, EntworfeneDruckeNachAbgewiesenemSpeichern)
{
    ASSERT_NO_FATAL_FAILURE(änderungDieNichtGespeichertWird());
    // Designed invoice, quotation and contract from their buttons: the refusal, no printer dialog.
    // Each click also leaves the end date, which the refused save focuses: that save refuses as well.
    for (int knopf : {5, 3, 4}) {
        SCOPED_TRACE(knopf);
        dialoge->meldungBeantworten(Knopf::ok, kEndeVorStart);
        dialoge->meldungBeantworten(Knopf::ok, kEndeVorStart);
        klicken(f->Command10[knopf]);
        warten();
        EXPECT_TRUE(dialoge.prüfen());
        dialoge->leeren();
    }
    EXPECT_FALSE(f->Angeb->isChecked());
    unverändertGespeichert();
}

// The order's title typed while the panel is open, and the message typed:
// OK asks about the message only, prints, and the title is still stored by
// the next save.
TEST_F(GespeichertZuerst, MitteilungUndAuftragHabenEigeneMarken)
{
    tippen(f->VTitel, QStringLiteral("!"));
    ASSERT_NO_FATAL_FAILURE(standardrechnungKlicken());
    ASSERT_TRUE(f->Frame9->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("Titel"), nr), QStringLiteral("Gala!"));  // saved before the panel opened
    EXPECT_FALSE(f->Geändert[0]);
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), nr), QStringLiteral("0"));

    tippen(f->Text7, QStringLiteral("Danke"));
    EXPECT_FALSE(f->Geändert[0]);
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), nr), QStringLiteral("PLATZ1"));
    QTest::mouseClick(f->VTitel, Qt::LeftButton);
    warten();
    f->VTitel->end(false);
    tippen(f->VTitel, QStringLiteral("?"));
    EXPECT_TRUE(f->Geändert[0]);

    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Soll der Text mit dem Auftrag gespeichert werden ?"));
    dialoge->druckerBeantworten(Druckerwahl{});
    klicken(f->Command23);
    warten();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->Frame9->isVisible());
    EXPECT_TRUE(spalte(QStringLiteral("Mitteilung"), nr).isEmpty());
    EXPECT_EQ(spalte(QStringLiteral("RechNr"), nr), QStringLiteral("7"));
    EXPECT_TRUE(papier.texte().contains(QStringLiteral("Danke")));
    EXPECT_TRUE(f->Geändert[0]);
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), nr), QStringLiteral("PLATZ1"));  // held for the waiting change

    QTest::keyClick(f->VTitel, Qt::Key_F4);
    warten();
    EXPECT_EQ(spalte(QStringLiteral("Titel"), nr), QStringLiteral("Gala!?"));
    EXPECT_EQ(spalte(QStringLiteral("berechnet"), nr), QStringLiteral("-1"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), nr), QStringLiteral("0"));
}

// Cancel after typing the message only: nothing of the order waits, so the
// order's lock that the typing took is freed.
TEST_F(GespeichertZuerst, AbbrechenNachMitteilungGibtDenAuftragFrei)
{
    ASSERT_NO_FATAL_FAILURE(standardrechnungKlicken());
    ASSERT_TRUE(f->Frame9->isVisible());
    tippen(f->Text7, QStringLiteral("Danke"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), nr), QStringLiteral("PLATZ1"));
    klicken(f->Command24);
    warten();
    EXPECT_FALSE(f->Frame9->isVisible());
    EXPECT_FALSE(f->Geändert[0]);
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), nr), QStringLiteral("0"));
    EXPECT_TRUE(papier.vorgänge().isEmpty());
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

} // namespace
} // namespace auftragstest
