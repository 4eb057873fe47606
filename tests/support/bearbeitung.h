#pragma once
// The editing commands that change a text box other than by typed
// characters, pressed as the user presses them: the cut by Ctrl+X, by
// Shift+Delete and by the box's context menu, the paste by Shift+Insert,
// the undo by Ctrl+Z and the redo by Ctrl+Y. A window that marks its
// record changed at a key must see each of them as a change.
#include <QString>
#include <gtest/gtest.h>
#include <string>

class QLineEdit;

namespace testumgebung {

enum class Bearbeitung { strgX, umschaltEntf, menüAusschneiden, umschaltEinfg, strgZ, strgY };

struct Bearbeitungsfall {
    const char* name;
    Bearbeitung art;
};

// The six commands as the cases of a parameterised test.
::testing::internal::ParamGenerator<Bearbeitungsfall> alleBearbeitungen();
std::string bearbeitungsname(const ::testing::TestParamInfo<Bearbeitungsfall>& info);

// Changes the text of `feld` from position `ab` on by the command, the box
// taking the focus first:
// - the three cuts take the text from `ab` to the end away;
// - Shift+Insert pastes `neu` over it (the clipboard is given `neu`);
// - Ctrl+Z: `neu` (plain ASCII) is typed over it, the text from `ab` cut once more and
//   the cut undone, so that `neu` stands there again;
// - Ctrl+Y: the same, then the undone cut redone, so that the text ends at `ab`.
// Fails the test where the context menu does not offer its cut.
void bearbeiten(QLineEdit* feld, Bearbeitung art, int ab, const QString& neu);

// What the box shows afterwards, when it held `alt`: worked out from the
// case as above, not read from the box.
QString nachBearbeitung(Bearbeitung art, const QString& alt, int ab, const QString& neu);

// Presses and releases Delete in `feld` with the caret at `stelle`, as the
// keyboard sends the key: its text is the character 127.
void entfernenDrücken(QLineEdit* feld, int stelle);

} // namespace testumgebung
