#pragma once
// Entry, list and grid helpers of the windows.
#include <cstdint>
#include <QString>

class QComboBox;
class QListWidget;
class QWidget;

namespace platform::controls {
class Gitter;
}
namespace platform::print {
class Zeichenziel;
}

namespace data {

// A typed time: a text without ":" gets ":00" (14 becomes 14:00). A text that
// reads as a time (or a date with a time) comes back as it is ("9:5" stays);
// otherwise "Das ist keine Uhrzeit!" is shown and the result is "".
QString GetUhrzeit(const QString& text);

// As ListeFüllen, for a display field that holds a number: the entry begins
// with the number without blanks ("12"). Failures are not trapped; the list
// then stays hidden with the entries added so far.
void ListeFüllen2(QListWidget* liste, const QString& sql, const QString& anzeigefeld, const QString& idfeld);
void ListeFüllen2(QComboBox* liste, const QString& sql, const QString& anzeigefeld, const QString& idfeld);

// Selects the whole text of a text box, so that typing replaces it; any other
// control is left alone.
void TextMarkieren(QWidget* steuerelement);

// Marks the grid's current row: the data rows (from row 2) black, the current
// row red. The current row stays, the current column becomes the last one.
void ZeileMarkieren(platform::controls::Gitter& gitter);
// The current row red (or blue); the current column becomes the last one.
void ZeileRotFärben(platform::controls::Gitter& gitter);
void ZeileBlauFärben(platform::controls::Gitter& gitter);

// The number of lines (at least 1) the text needs when broken at blanks into
// a column of this width, measured in the surface's current font and scale.
// A word is never split: a word wider than the column takes a line of its own.
std::int16_t GetZeilenanzahl2(float breite, const QString& text, const platform::print::Zeichenziel& fläche);

// Opens the mail program with a new mail to the address. The address is the
// recipient only: characters that would add header fields ("?cc=...") are
// sent encoded. A refused request shows "Error".
void MailprogrammÖffnen(const QString& adresse, QWidget* fenster);

// Opens a home page: only http and https addresses (a missing scheme becomes
// "http://"). Anything else opens nothing. False when nothing was opened.
bool webadresseÖffnen(const QString& adresse);

} // namespace data
