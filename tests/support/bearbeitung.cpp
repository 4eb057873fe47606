/*
 * Sends a line edit the cut, paste, undo and redo commands as simulated input and works out the
 * expected text on its own. A test calls bearbeiten to act on the box and compares its text with
 * what nachBearbeitung gives for the same arguments. Both rest on the selection reaching from ab
 * to the end of the text.
 */
#include "support/bearbeitung.h"

#include "support/oberflaeche.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace testumgebung {

namespace {

void warten()
{
    // Handling one event can post further ones, so the queue is emptied three times.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void taste(QLineEdit* feld, Qt::Key code, Qt::KeyboardModifiers zusatz)
{
    QTest::keyClick(feld, code, zusatz);
    warten();
}

void markierenAb(QLineEdit* feld, int ab)
{
    // With ab at the text's length nothing is selected, and a cut would then change nothing.
    feld->setSelection(ab, feld->text().size() - ab);
}

} // namespace

::testing::internal::ParamGenerator<Bearbeitungsfall> alleBearbeitungen()
{
    return ::testing::Values(Bearbeitungsfall{"StrgX", Bearbeitung::strgX},
                             Bearbeitungsfall{"UmschaltEntf", Bearbeitung::umschaltEntf},
                             Bearbeitungsfall{"MenueAusschneiden", Bearbeitung::menüAusschneiden},
                             Bearbeitungsfall{"UmschaltEinfg", Bearbeitung::umschaltEinfg},
                             Bearbeitungsfall{"StrgZ", Bearbeitung::strgZ},
                             Bearbeitungsfall{"StrgY", Bearbeitung::strgY});
}

std::string bearbeitungsname(const ::testing::TestParamInfo<Bearbeitungsfall>& info) { return info.param.name; }

void bearbeiten(QLineEdit* feld, Bearbeitung art, int ab, const QString& neu)
{
    feld->setFocus();
    warten();
    // A failed ASSERT leaves only this function; the caller goes on unless it checks for the
    // failure itself.
    ASSERT_EQ(QApplication::focusWidget(), feld);
    markierenAb(feld, ab);
    switch (art) {
    case Bearbeitung::strgX: taste(feld, Qt::Key_X, Qt::ControlModifier); break;
    case Bearbeitung::umschaltEntf: taste(feld, Qt::Key_Delete, Qt::ShiftModifier); break;
    case Bearbeitung::menüAusschneiden:
        ASSERT_TRUE(kontextmenüwahl(feld, "Cu&t"));
        warten();
        break;
    case Bearbeitung::umschaltEinfg:
        QGuiApplication::clipboard()->setText(neu);
        taste(feld, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Bearbeitung::strgZ:
    case Bearbeitung::strgY:
        QTest::keyClicks(feld, neu);
        warten();
        ASSERT_EQ(feld->text().mid(ab), neu);
        // Selecting again makes the cut a step of its own, so one undo brings back neu and not the
        // text before it.
        markierenAb(feld, ab);
        taste(feld, Qt::Key_X, Qt::ControlModifier);
        ASSERT_EQ(feld->text().size(), ab);
        taste(feld, Qt::Key_Z, Qt::ControlModifier);
        if (art == Bearbeitung::strgY) taste(feld, Qt::Key_Y, Qt::ControlModifier);
        break;
    }
}

QString nachBearbeitung(Bearbeitung art, const QString& alt, int ab, const QString& neu)
{
    // With alt "Hallo", ab 2 and neu "xy", strgZ gives "Haxy" and strgY gives "Ha".
    const bool mitNeu = art == Bearbeitung::umschaltEinfg || art == Bearbeitung::strgZ;
    return alt.left(ab) + (mitNeu ? neu : QString());
}

void entfernenDrücken(QLineEdit* feld, int stelle)
{
    // Setting the caret also drops any selection, so Delete meets a single position.
    feld->setCursorPosition(stelle);
    QKeyEvent drücken(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)));
    QApplication::sendEvent(feld, &drücken);
    QKeyEvent loslassen(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)));
    QApplication::sendEvent(feld, &loslassen);
    warten();
}

} // namespace testumgebung
