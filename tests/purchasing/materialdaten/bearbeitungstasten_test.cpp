// Cut, paste, undo and redo in the purchasing window's article panel and
// offer panel change the record as typing does: "OK" stores the field as
// the panel shows it.
#include "umgebung.h"

#include "platform/controls/gitter.h"
#include "support/bearbeitung.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace einkauftest {
namespace {

using testumgebung::Bearbeitungsfall;
using testumgebung::bearbeiten;
using testumgebung::nachBearbeitung;

// Each test body runs once per Bearbeitungsfall. The test edits a field of a stored record,
// confirms with the panel's button, then compares both the field and the column with one computed
// text.
class EinkaufBearbeitungstaste : public MitMaterialdaten, public ::testing::WithParamInterface<Bearbeitungsfall> {
protected:
    long g = 0;
    void SetUp() override
    {
        // A fatal failure in the base set-up returns here, so no group is created on a
        // half-prepared environment.
        ASSERT_NO_FATAL_FAILURE(MitMaterialdaten::SetUp());
        g = gruppe(QStringLiteral("Kabel"));
    }
};

TEST_P(EinkaufBearbeitungstaste, DerArtikelnameWirdGespeichertWieGezeigt)
{
    const auto art = GetParam().art;
    const long band = artikel(g, QStringLiteral("Band breit"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, band));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, f->ArtikelÄndern));
    ASSERT_TRUE(f->Frame4->isVisible());
    ASSERT_EQ(f->Text2[0]->text(), QStringLiteral("Band breit"));
    // Position 4 is the gap behind "Band". The same case, position and text go to nachBearbeitung
    // below, so the two calls must be changed together or the expected text no longer describes
    // the edit.
    ASSERT_NO_FATAL_FAILURE(bearbeiten(f->Text2[0], art, 4, QStringLiteral(" schmal")));
    const QString erwartet = nachBearbeitung(art, QStringLiteral("Band breit"), 4, QStringLiteral(" schmal"));
    EXPECT_EQ(f->Text2[0]->text(), erwartet);
    ASSERT_NO_FATAL_FAILURE(klick(f->Command3));
    EXPECT_FALSE(f->Frame4->isVisible());
    EXPECT_TRUE(dialoge.prüfen());
    // The column is read by the article's id and not through the window, so a field that merely
    // looks right cannot pass.
    EXPECT_EQ(wert(QStringLiteral("SELECT Artikel FROM Artikel WHERE ArtikelID = ?"), {Wert(band)}).alsText(), erwartet);
}

TEST_P(EinkaufBearbeitungstaste, DieQuelleDesAngebotsWirdGespeichertWieGezeigt)
{
    const auto art = GetParam().art;
    const long a = artikel(g, QStringLiteral("Ware"));
    const long angebotId = angebot(a, lieferant(QStringLiteral("Huber")), 5, 0.9, {{QStringLiteral("Quelle"), QStringLiteral("Messe Köln")}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    // The article has a single offer, shown in row 2 under the headings. The click on it opens
    // Frame6, and the title checked below tells changing an existing offer from any other use of
    // that frame.
    const QRect ort = f->Grid1->visualRect(f->Grid1->model()->index(2, 0));
    QTest::mouseClick(f->Grid1->viewport(), Qt::LeftButton, Qt::NoModifier, ort.center());
    warten();
    ASSERT_TRUE(f->Frame6->isVisible());
    ASSERT_EQ(f->Frame6->title(), QStringLiteral("Ändern eines Preisangebotes"));
    ASSERT_EQ(f->Text3[4]->text(), QStringLiteral("Messe Köln"));
    ASSERT_NO_FATAL_FAILURE(bearbeiten(f->Text3[4], art, 5, QStringLiteral(" Essen")));
    const QString erwartet = nachBearbeitung(art, QStringLiteral("Messe Köln"), 5, QStringLiteral(" Essen"));
    EXPECT_EQ(f->Text3[4]->text(), erwartet);
    ASSERT_NO_FATAL_FAILURE(klick(f->Command7));
    EXPECT_FALSE(f->Frame6->isVisible());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QStringLiteral("SELECT Quelle FROM AngeboteEinkauf WHERE AngebotID = ?"), {Wert(angebotId)}).alsText(), erwartet);
}

INSTANTIATE_TEST_SUITE_P(Fälle, EinkaufBearbeitungstaste, testumgebung::alleBearbeitungen(), testumgebung::bearbeitungsname);

} // namespace
} // namespace einkauftest
