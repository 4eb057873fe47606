#pragma once
// Controls that the windows build alike, each through the control factory:
// a command button, a frame with its caption, a menu entry and a submenu,
// and the surface of a window below its menu bar.
#include <QKeySequence>
#include <QString>

class QAction;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;

namespace platform::controls {

// A command button with its caption, placed in twips. Return presses it only
// as the window's default button or while it has the focus.
QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, double left, double top, double breite,
                   double höhe = 420);
// A frame with its caption, placed in twips.
QGroupBox* rahmen(QWidget* eltern, const QString& name, const QString& titel, double left, double top, double breite,
                  double höhe);
// An entry at the end of the menu, with its shortcut key when one is given.
QAction* menüeintrag(QMenu* menü, const QString& name, const QString& text, const QKeySequence& taste = {});
// A menu at the end of the menu bar.
QMenu* hauptmenü(QMenuBar* leiste, const QString& name, const QString& text);
// A submenu at the end of the menu.
QMenu* untermenü(QMenu* menü, const QString& name, const QString& text);

// The surface "Fläche" of a window with a menu bar: the window's layout holds
// the bar on top and the surface over all the rest, without margins or
// spacing; a status bar added to fenster->layout() afterwards lies below it.
QWidget* fläche(QWidget* fenster, QMenuBar* leiste);

} // namespace platform::controls
