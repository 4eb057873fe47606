// A registered document changed while another workstation deletes it, or
// deletes it and gives its row to another order's new document: the change
// is refused with the window's message and the row stays as the other
// workstation left it.
#include "addresses/dokumente.h"
#include "addresses/weitere_fenster.h"

#include "platform/controls/datumsfeld.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/settings/einstellungen.h"
#include "core/zustand.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

namespace ctl = platform::controls;
using addresses::Dokumentenerfassung;
using platform::db::Wert;
using platform::dialogs::Knopf;

struct Fall {
    std::string name;
    const char* schritt;  // statements separated by ';'
    QString danach;       // "AuftragNr|Bezeichnung|gelöscht" of row 1 afterwards
};

class DokumentDazwischen : public testumgebung::MitOrdner, public ::testing::WithParamInterface<Fall> {
protected:
    testumgebung::Dialogskript dialoge;

    void SetUp() override
    {
        platform::settings::setzeOrdner(pfad(QStringLiteral("einstellungen")));
        ctl::setzeBildschirm(ctl::Bildschirm{1024, 768, 96, 96});
        core::zustand().Datenbank = platform::db::Verbindung::anlegen(pfad(QStringLiteral("Daten.mdb")));
        addresses::weitereFensterRegistrieren();
        addresses::DokumenteTabelleAnlegen();
    }
    void TearDown() override
    {
        ctl::alleFensterVerwerfen();
        core::zustandZurücksetzen();
        ctl::setzeBildschirm(std::nullopt);
        platform::settings::setzeOrdner(QString());
    }
    static platform::db::Verbindung& db() { return core::zustand().Datenbank; }
    static void warten()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }
};

TEST_P(DokumentDazwischen, ÄnderungAbgewiesen)
{
    const Fall& fall = GetParam();
    db().ausführen(QStringLiteral("INSERT INTO Dokumente (AuftragNr, HerkunftID, Bezeichnung, Pfad, abgelegt, gelöscht, "
                                  "gesperrt) VALUES (7, 15, 'Angebot', ' ', 'A-1', False, '0')"));
    // As the order window opens its document 1 for a change; the user
    // types the new texts.
    auto* f = static_cast<Dokumentenerfassung*>(ctl::fenster(QStringLiteral("Dokumentenerfassung")));
    f->show();
    f->Bezug->setText(QStringLiteral("7"));
    f->Herkunft->setText(QStringLiteral("15"));
    f->ID->setText(QStringLiteral("1"));
    f->Ändernflag->setChecked(true);
    warten();
    QTest::keyClicks(f->Text1[0], QStringLiteral("Angebot 2"));
    QTest::keyClicks(f->Text1[2], QStringLiteral("A-2"));

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        for (const QString& sql : QString::fromUtf8(fall.schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            core::zustand().Datenbank.ausführen(sql);
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dokument kann nicht gespeichert werden!\n"
                                                          "Das Dokument wurde nicht gefunden!"));
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    warten();
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Dokumentenerfassung")));
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT AuftragNr & '|' & Bezeichnung & '|' & gelöscht FROM Dokumente "
                                             "WHERE ID = 1"))
                  .alsText(),
              fall.danach);
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT Count(*) FROM Dokumente")).alsGanzzahl(), 1);
    EXPECT_TRUE(dialoge.prüfen());
}

INSTANTIATE_TEST_SUITE_P(
    Spielverderber, DokumentDazwischen,
    ::testing::Values(
        Fall{"Geloescht", "UPDATE Dokumente SET gelöscht = True WHERE ID = 1", QStringLiteral("7|Angebot|-1")},
        Fall{"Geloescht und von anderem Auftrag uebernommen",
             "UPDATE Dokumente SET gelöscht = True WHERE ID = 1;"
             "UPDATE Dokumente SET gelöscht = False, AuftragNr = 8, Bezeichnung = 'Vertrag' WHERE ID = 1",
             QStringLiteral("8|Vertrag|0")}),
    testumgebung::NachName{});

} // namespace
