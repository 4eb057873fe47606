#pragma once
// Change handlers as the program's windows expect them: a value set by code
// fires the control's change signal once, and setting the value it already
// holds fires nothing. QLineEdit (textChanged), QComboBox
// (currentIndexChanged, editTextChanged), QCheckBox and QRadioButton
// (toggled), QListWidget (currentRowChanged), QSpinBox and QDateEdit already
// behave so. Where Qt differs, use these:
#include <QLabel>

class QPlainTextEdit;
class QTextEdit;

namespace platform::controls {

// A label whose text change is an event: `setText` (this class's, not
// QLabel's) fires textGeaendert when the text differs.
class Beschriftung : public QLabel {
    Q_OBJECT
public:
    explicit Beschriftung(QWidget* parent = nullptr) : QLabel(parent) {}
    void setText(const QString& text);

signals:
    void textGeaendert(const QString& text);
};

// QPlainTextEdit and QTextEdit fire textChanged even for the same text:
// these set the text only when it differs.
void setzeText(QPlainTextEdit* feld, const QString& text);
void setzeText(QTextEdit* feld, const QString& text);

// Sets a label of another window by its name: one that fires on change
// (Beschriftung) fires as if that window's own code had set it; a plain
// QLabel just takes the text.
void beschriftungSetzen(QWidget* fenster, const QString& name, const QString& text);

} // namespace platform::controls
