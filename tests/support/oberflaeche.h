#pragma once
// What a user sees of a window: whether a caption fits its control, and
// whether a frame shown over other controls hides them.
#include <QString>
#include <QStringList>
#include <string>

class QAction;
class QMenu;
class QMenuBar;
class QTableView;
class QWidget;

namespace testumgebung {

// How many pixels the caption of a label, button, check box or option button
// is wider than the room its control gives it (0 or less: it fits), measured
// with the control's own font; for a label that breaks its text into lines,
// how much higher the lines are than the label.
int textÜberstand(const QWidget* steuerelement);

// The controls inside `wurzel` whose caption does not fit, one a line as
// "name: caption (pixels)" (without a name the caption alone); empty when
// every caption fits.
std::string abgeschnitteneBeschriftungen(const QWidget* wurzel);

struct Durchsicht {
    int verdeckt = 0;   // labels of the window that lie partly under the frame
    int unterRahmen = 0;  // pixels of their text under the frame (each label drawn alone)
    int punkte = 0;     // pixels of their text that show through the frame
};

// Colours the text of every visible label of the window that lies partly
// under the visible frame `rahmen` (and is not inside it) in a signal colour,
// counts the pixels of that colour each label draws under the frame, grabs
// the window's image and counts those that show inside the frame. The labels
// get their colours back afterwards.
Durchsicht durchsicht(QWidget* fenster, QWidget* rahmen);

// Types the text on the keyboard of the window's screen: each character
// goes to the control that has the focus, as the user's keys do.
void tippenImFenster(QWidget* fenster, const QString& text);

// Opens the menu of the bar with a click and clicks its entry, as the user
// does; false (and the menu closed again) when the menu or the entry is
// unavailable.
bool menüeintragKlicken(QMenuBar* leiste, QMenu* menü, QAction* eintrag);

// The program's windows that the user sees, by name, sorted.
QStringList sichtbareFenster();

// Opens the context menu of a text field as a right click does and picks the
// entry the toolkit names `eintrag` (its untranslated text, such as "Cu&t");
// false when the menu did not offer it.
bool kontextmenüwahl(QWidget* feld, const char* eintrag);

// Clicks a point of the grid's row that the window shows, from the column
// `abSpalte` on (not one under a frame shown over the grid), as the user
// does; false when no point of the row shows.
bool sichtbarKlicken(QWidget* fenster, QTableView* gitter, int zeile, int abSpalte = 0);

} // namespace testumgebung
