// A double click on a list row that opens a frame: its second click belongs
// to the row, not to the text box that the frame puts under the pointer; a
// double click made inside a frame open for a while marks its word as usual.
#include "platform/controls/fenster.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform::controls;

namespace {

class Zeilenfenster : public Fenster {
public:
    Zeilenfenster() : Fenster(QStringLiteral("Zeilen"))
    {
        resize(400, 300);
        zeile = new QPushButton(QStringLiteral("Winterurlaub"), this);
        zeile->setGeometry(10, 10, 200, 30);
        rahmen = new QGroupBox(this);
        rahmen->setGeometry(0, 0, 400, 300);
        feld = new QLineEdit(QStringLiteral("Winterurlaub im Harz"), rahmen);
        feld->setGeometry(10, 10, 300, 30);
        rahmen->hide();
        rahmenEinrichten(rahmen);
        // The row opens the frame at its press, as a grid's row does.
        connect(zeile, &QPushButton::pressed, rahmen, &QWidget::show);
    }
    QPushButton* zeile;
    QGroupBox* rahmen;
    QLineEdit* feld;
};

void senden(QWidget* ziel, QEvent::Type art, ulong zeit)
{
    const QPoint p(120, 15);
    QMouseEvent e(art, p, ziel->mapToGlobal(p), Qt::LeftButton, art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    e.setTimestamp(zeit);
    QApplication::sendEvent(ziel, &e);
}

TEST(UiDoppelklick, DerZweiteKlickGehörtZurZeileDieDenRahmenÖffnete)
{
    Zeilenfenster f;
    f.show();
    f.activateWindow();
    QApplication::processEvents();
    const int abstand = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const ulong t = 1000000;
    senden(f.zeile, QEvent::MouseButtonPress, t);
    senden(f.zeile, QEvent::MouseButtonRelease, t + 20);
    QApplication::processEvents();
    ASSERT_TRUE(f.rahmen->isVisible());
    // The second click of the pair lands in the frame's text box.
    senden(f.feld, QEvent::MouseButtonPress, t + 100);
    senden(f.feld, QEvent::MouseButtonDblClick, t + 100);
    senden(f.feld, QEvent::MouseButtonRelease, t + 120);
    EXPECT_EQ(f.feld->selectedText(), QString());
    EXPECT_EQ(f.feld->text(), QStringLiteral("Winterurlaub im Harz"));

    // Later, a double click of the user's own in the box marks the word.
    const ulong später = t + 120 + ulong(abstand) + 50;
    senden(f.feld, QEvent::MouseButtonPress, später);
    senden(f.feld, QEvent::MouseButtonRelease, später + 20);
    senden(f.feld, QEvent::MouseButtonPress, später + 100);
    senden(f.feld, QEvent::MouseButtonDblClick, später + 100);
    senden(f.feld, QEvent::MouseButtonRelease, später + 120);
    EXPECT_FALSE(f.feld->selectedText().trimmed().isEmpty());
}

} // namespace
