// The designer's panels on the screens of the users: with the article table
// chosen, the parts frame with its fonts and colours lies inside the window
// above the status bar, also on a laptop screen 768 pixels high; on a screen
// of 1080 pixels the panels keep their places.
#include "entwurfsfenster_umgebung.h"

#include "support/faelle.h"

#include <string>

namespace {

using namespace entwurfstest;

struct Fall {
    std::string name;
    ctl::Bildschirm bildschirm;
    // The element list's frame, the column frame and the parts frame in
    // pixels inside the window's client area; an empty one is not fixed.
    QRect liste;
    QRect spalten;
    QRect teile;
};

// 96 dpi: 15 twips a pixel. The list frame 120, 420, 7380 x 2520 twips; the
// column frame at 3060 + 3120 + 60 = 6240, 2400 high; the parts frame at
// 6240 + 2400 + 60 = 8700, 240 + 7 x 360 + 120 = 2880 high.
const Fall kFälle[] = {
    {"Bildschirm1920x1080", {1920, 1080, 96, 96}, QRect(8, 28, 492, 168), QRect(8, 416, 492, 160),
     QRect(8, 580, 492, 192)},
    {"Bildschirm1366x768", {1366, 768, 96, 96}, {}, {}, {}},
    {"Bildschirm1024x768", {1024, 768, 96, 96}, {}, {}, {}},
};

class Fensterhöhe : public Entwerfen, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Entwerfen::SetUp());
        ctl::setzeBildschirm(GetParam().bildschirm);
    }
    static QRect lage(const QWidget* w, const QWidget* in) { return QRect(w->mapTo(in, QPoint(0, 0)), w->size()); }
};

TEST_P(Fensterhöhe, DieTeileDerTabelleLiegenÜberDerStatusleiste)
{
    const Fall& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(öffnen(0, 11));
    ASSERT_TRUE(menü(d->hinzufügen(200)));
    warten();
    ASSERT_EQ(d->Label11->text(), QStringLiteral("200"));
    ASSERT_TRUE(d->Frame4->isVisible());
    ASSERT_TRUE(d->Frame3->isVisible());

    const QWidget* fläche = d->Frame4->parentWidget();
    const QRect status = lage(d->StatusBar1, d);
    const QRect teile = lage(d->Frame4, d);
    // The window lies on the screen: the parts frame inside it, above the
    // status bar.
    EXPECT_LE(d->frameGeometry().bottom(), f.bildschirm.höhePixel - 1);
    EXPECT_TRUE(d->rect().contains(teile)) << teile.y() << "+" << teile.height() << " in " << d->height();
    EXPECT_LE(teile.bottom(), status.top() - 1) << "Teile bis y = " << teile.bottom() << ", Leiste ab " << status.top();
    // Every control of the parts frame inside it.
    for (const QWidget* w : d->Frame4->findChildren<QWidget*>()) {
        if (w->isHidden()) continue;
        const QRect r = lage(w, d);
        EXPECT_TRUE(teile.contains(r)) << w->objectName().toStdString() << " " << r.y() << "+" << r.height();
        EXPECT_LE(r.bottom(), status.top() - 1) << w->objectName().toStdString();
    }
    // The frame keeps its lines: 240 + 5 x 360 twips for the font of the
    // sums, its button 30 twips higher and 345 high.
    EXPECT_EQ(d->Frame4->height(), 192);
    EXPECT_EQ(d->Label18->geometry(), QRect(147, 136, 200, 19));
    EXPECT_EQ(d->Backcolor[3]->geometry(), QRect(360, 134, 100, 23));
    // The column frame 4 pixels (60 twips) above it, the property frame 4
    // pixels above that.
    EXPECT_EQ(lage(d->Frame3, fläche).bottom() + 1 + 4, lage(d->Frame4, fläche).top());
    EXPECT_EQ(lage(d->Hintergrund, fläche).bottom() + 1 + 4, lage(d->Frame3, fläche).top());
    EXPECT_EQ(lage(d->Frame2, fläche).bottom() + 1 + 8, lage(d->Hintergrund, fläche).top());
    if (!f.teile.isEmpty()) {
        EXPECT_EQ(lage(d->Frame2, fläche), f.liste);
        EXPECT_EQ(lage(d->Frame3, fläche), f.spalten);
        EXPECT_EQ(lage(d->Frame4, fläche), f.teile);
    }
}

INSTANTIATE_TEST_SUITE_P(Bildschirme, Fensterhöhe, ::testing::ValuesIn(kFälle), testumgebung::NachName{});

} // namespace
