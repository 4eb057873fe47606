#pragma once
// List and combo entries with a hidden record id: the display text, 320
// blanks and the id in number text (" 17", "-2"). The blanks push the id out
// of sight; the id is read back from the entry's last 39 characters.
#include <QString>

class QComboBox;
class QListWidget;

namespace platform::controls {

QString eintrag(const QString& text, long id);
// The number in the entry's last 39 characters, blanks ignored (0 when there is none).
long idAus(const QString& eintrag);
// The entry without its last 39 characters, trimmed.
QString textAus(const QString& eintrag);
// The entry's first 39 characters, trimmed: how most windows read the text
// back (a longer display text comes back cut).
QString kurztextAus(const QString& eintrag);

// The hidden id of the chosen entry: of a combo box's current entry, of a
// list's current item; 0 when none is chosen. `markierteId` takes a list's
// current item only while it is also selected.
long gewählteId(const QComboBox* liste);
long gewählteId(const QListWidget* liste);
long markierteId(const QListWidget* liste);
// Makes the entry with this hidden id the combo box's current one; false,
// and the box unchanged, when no entry has it.
bool eintragWählen(QComboBox* liste, long id);

// Makes a list show such entries without a horizontal scroll bar for the
// blanks: the view, and a closed combo box, draw only the display text (also
// of entries padded with 40 blanks) and the drop-down list of a combo box is
// no wider than that text needs.
void fürVersteckteIdsEinrichten(QListWidget* liste);
void fürVersteckteIdsEinrichten(QComboBox* liste);

} // namespace platform::controls
