// Cut, paste, undo and redo in a work step opened for a change change it as
// typing does: "OK" stores the tool as the box shows it.
#include "umgebung.h"

#include "support/bearbeitung.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace wartungstest {
namespace {

// Each Bearbeitungsfall runs as a test of its own on the MitMaterialwartung fixture; the body
// reads only its art.
class ArbeitsschrittBearbeitungstaste : public MitMaterialwartung,
                                        public ::testing::WithParamInterface<testumgebung::Bearbeitungsfall> {};

TEST_P(ArbeitsschrittBearbeitungstaste, OkSpeichertDasWerkzeugWieGezeigt)
{
    const auto art = GetParam().art;
    // The returned key is kept so that the final query reads back this very row.
    const long erdung = arbeit(QStringLiteral("Erdung"), QStringLiteral("Prüfgerät Nord"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_TRUE(menü(f->Regeln, f->ArbeitsschritteAnzeigen));
    ASSERT_TRUE(f->Frame7->isVisible());
    // A prefix match tolerates further text after the name in the list entry; with no match,
    // value(0) yields a null pointer, which the next check stops on.
    QListWidgetItem* eintrag = f->List3->findItems(QStringLiteral("Erdung"), Qt::MatchStartsWith).value(0);
    ASSERT_NE(eintrag, nullptr);
    // visualItemRect gives viewport coordinates, so the clicks go to the viewport and not to the
    // list itself.
    const QPoint mitte = f->List3->visualItemRect(eintrag).center();
    QTest::mouseClick(f->List3->viewport(), Qt::LeftButton, {}, mitte);
    QTest::mouseDClick(f->List3->viewport(), Qt::LeftButton, {}, mitte);
    warten();
    ASSERT_TRUE(f->Frame5->isVisible());
    ASSERT_EQ(f->Frame5->title(), QStringLiteral("Ändern eines Arbeitsschritts"));
    ASSERT_EQ(f->Text3[1]->text(), QStringLiteral("Prüfgerät Nord"));
    // "Prüfgerät" is nine characters long, so 9 marks the boundary before " Nord". The macro ends
    // the test if a fatal check fails inside the helper, which by itself would only leave the
    // helper.
    ASSERT_NO_FATAL_FAILURE(testumgebung::bearbeiten(f->Text3[1], art, 9, QStringLiteral(" Ost")));
    // Same arguments as the edit, so box and table are both measured against one expected text.
    const QString erwartet = testumgebung::nachBearbeitung(art, QStringLiteral("Prüfgerät Nord"), 9, QStringLiteral(" Ost"));
    EXPECT_EQ(f->Text3[1]->text(), erwartet);
    klick(f->Command13);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->Frame5->isVisible());
    // Joining both columns checks them in one comparison: the tool text, then "|0" for gesperrt.
    EXPECT_EQ(wert(QStringLiteral("SELECT Werkzeug & '|' & gesperrt FROM Wartungsarbeiten WHERE ID = ?"), {erdung}).alsText(),
              erwartet + QStringLiteral("|0"));
}

INSTANTIATE_TEST_SUITE_P(Fälle, ArbeitsschrittBearbeitungstaste, testumgebung::alleBearbeitungen(), testumgebung::bearbeitungsname);

} // namespace
} // namespace wartungstest
