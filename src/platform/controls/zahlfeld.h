#pragma once
// Number boxes and boxes of a limited length: what a typed character does in
// them, so that a key the box cannot take is answered with a word instead of
// vanishing unseen.
#include <QChar>
#include <QString>

class QLineEdit;

namespace platform::controls {

// The decimal sign a number box takes.
enum class Dezimal {
    keine,          // whole numbers: digits only
    komma,          // the comma; a typed point is put in as the comma
    punktUndKomma,  // the comma and the point as typed (the reading takes either)
};

// What a typed character does in a number box.
enum class Zahlzeichen {
    ja,      // a digit or a decimal sign the box takes, in as typed
    komma,   // the point, to be put in as the comma
    steuer,  // a control character (Backspace, Enter): the box's own rule
    nein,    // anything else: refused, with a word
};

// `vorzeichen`: the box also takes a minus.
Zahlzeichen zahlzeichen(QChar zeichen, Dezimal dezimal, bool vorzeichen = false);

// The word for a character a number box refuses, in a box titled "Der
// Eingabewächter": `feld` names the box ("Der Rabatt", "Die Bühnenbreite").
void keineZahlMelden(const QString& feld, Dezimal dezimal);

// Makes the box a number box for every key typed into it: a refused
// character is told (keineZahlMelden with `name`) and not put in; the point
// becomes the comma where `dezimal` says so; control characters pass. The
// filter lives and goes with the box.
void zahlfeldEinrichten(QLineEdit* feld, const QString& name, Dezimal dezimal, bool vorzeichen = false);

// A printable character, typed without a marked text, that the box would drop
// since it holds as many characters as it takes.
bool feldVoll(const QLineEdit* feld, const QString& text);
// The word for it: "Dieses Feld nimmt höchstens n Zeichen auf." with the
// box's `länge`, in a box titled "Der Eingabewächter".
void feldVollMelden(int länge);
// Makes a box of limited length tell every character it would drop (feldVoll)
// with feldVollMelden; the key goes no further. The filter lives and goes
// with the box.
void längeMeldenEinrichten(QLineEdit* feld);

} // namespace platform::controls
