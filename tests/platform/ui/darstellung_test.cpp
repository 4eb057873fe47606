// How windows look: frames from the control factory hide what lies under
// them, and the windows' font has the widths they were designed for.
#include "platform/controls/twips.h"
#include "support/oberflaeche.h"

#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

using namespace platform::controls;

namespace {

TEST(UiRahmen, RahmenAusDerFabrikVerdeckenWasUnterIhnenLiegt)
{
    QWidget fenster;
    fenster.resize(400, 300);
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QStringLiteral("Wählen Sie eine Kategorie !"), &fenster);
        l->setGeometry(10, 10 + i * 90, 300, 30);
    }
    auto* gruppe = neu<QGroupBox>(&fenster, QStringLiteral("Frame1"), 0, 0, 3000, 600);
    auto* rahmen = neu<QFrame>(&fenster, QStringLiteral("Frame2"), 0, 1350, 3000, 600);
    auto* durchsichtig = new QGroupBox(&fenster);  // made by hand: as Qt makes it
    durchsichtig->setGeometry(0, 180, 200, 40);
    auto* beschriftung = neu<QLabel>(&fenster, QStringLiteral("Label1"), 0, 4000, 3000, 255);
    fenster.show();
    QApplication::processEvents();

    for (QWidget* r : {static_cast<QWidget*>(gruppe), static_cast<QWidget*>(rahmen)}) {
        SCOPED_TRACE(r->objectName().toStdString());
        EXPECT_TRUE(r->autoFillBackground());
        const auto d = testumgebung::durchsicht(&fenster, r);
        EXPECT_EQ(d.verdeckt, 1);
        EXPECT_GT(d.unterRahmen, 20);
        EXPECT_EQ(d.punkte, 0);
    }
    // The measure sees text through a frame that is not filled.
    EXPECT_GT(testumgebung::durchsicht(&fenster, durchsichtig).punkte, 20);
    // Labels stay transparent.
    EXPECT_FALSE(beschriftung->autoFillBackground());
}

TEST(UiSchrift, LiberationSansFürDieFensterUndDieEntwurfsnamen)
{
    const QFont schrift = QApplication::font();
    EXPECT_EQ(schrift.family(), QStringLiteral("Liberation Sans"));
    EXPECT_DOUBLE_EQ(schrift.pointSizeF(), 8.25);
    EXPECT_EQ(QFontInfo(schrift).family(), QStringLiteral("Liberation Sans"));
    const struct {
        const char* name;
        const char* schnitt;
    } fälle[] = {{"Arial", "Liberation Sans"},
                 {"MS Sans Serif", "Liberation Sans"},
                 {"Helvetica", "Liberation Sans"},
                 {"Times New Roman", "Liberation Serif"},
                 {"Courier New", "Liberation Mono"}};
    for (const auto& f : fälle)
        EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(f.name))).family(), QString::fromUtf8(f.schnitt)) << f.name;
    // A new control takes the font.
    QLabel l;
    EXPECT_EQ(QFontInfo(l.font()).family(), QStringLiteral("Liberation Sans"));
}

} // namespace
