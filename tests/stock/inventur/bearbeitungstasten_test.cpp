// Cut, paste, undo and redo in the name of a new stocktaking change it as
// typing does: "OK" stores the name as the box shows it.
#include "umgebung.h"

#include "support/bearbeitung.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace inventurtest {
namespace {

class InventurBearbeitungstaste : public MitInventur, public ::testing::WithParamInterface<testumgebung::Bearbeitungsfall> {};

TEST_P(InventurBearbeitungstaste, OkSpeichertDenNamenWieGezeigt)
{
    const auto art = GetParam().art;
    öffnen();
    ASSERT_TRUE(menü(f->MNuInventur, f->InventurNeu));
    ASSERT_TRUE(f->Frame2->isVisible());
    tippen(f->Text1_0, QStringLiteral("Herbst 2027"));
    ASSERT_TRUE(f->Command1->isEnabled());
    ASSERT_NO_FATAL_FAILURE(testumgebung::bearbeiten(f->Text1_0, art, 6, QStringLiteral(" 2028")));
    const QString erwartet = testumgebung::nachBearbeitung(art, QStringLiteral("Herbst 2027"), 6, QStringLiteral(" 2028"));
    EXPECT_EQ(f->Text1_0->text(), erwartet);
    EXPECT_TRUE(f->Command1->isEnabled());
    klick(f->Command1);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->Frame2->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT Bezeichnung FROM Inventuren")).alsText(), erwartet);
}

INSTANTIATE_TEST_SUITE_P(Fälle, InventurBearbeitungstaste, testumgebung::alleBearbeitungen(), testumgebung::bearbeitungsname);

} // namespace
} // namespace inventurtest
