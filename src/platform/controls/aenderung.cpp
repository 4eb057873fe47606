/*
 * Labels and edit fields compare the new text with the current one first, so change signals follow
 * real differences only; a plain QLabel is simply written.
 */
#include "platform/controls/aenderung.h"

#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform::controls {

void Beschriftung::setText(const QString& text)
{
    if (text == QLabel::text())
        return;
    QLabel::setText(text);
    // Emitted after the update, so a slot reading text() gets the new value.
    emit textGeaendert(text);
}

void setzeText(QPlainTextEdit* feld, const QString& text)
{
    if (feld->toPlainText() != text)
        feld->setPlainText(text);
}

void setzeText(QTextEdit* feld, const QString& text)
{
    if (feld->toPlainText() != text)
        feld->setPlainText(text);
}

void beschriftungSetzen(QWidget* fenster, const QString& name, const QString& text)
{
    // QLabel::setText is not virtual: through a QLabel pointer textGeaendert would not fire, so
    // the derived type is tried first. An unknown name changes nothing.
    if (auto* b = fenster->findChild<Beschriftung*>(name))
        b->setText(text);
    else if (auto* l = fenster->findChild<QLabel*>(name))
        l->setText(text);
}

} // namespace platform::controls
