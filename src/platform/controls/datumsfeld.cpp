#include "platform/controls/datumsfeld.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace platform::controls {

// The field's lowest date stands for "no date" and is shown as a blank.
QDate Datumsfeld::leer()
{
    return QDate(1899, 12, 29);
}

Datumsfeld::Datumsfeld(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    setMinimumDate(leer());
    setSpecialValueText(QStringLiteral(" "));
    setDate(leer());
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        emit datumGeaendert(d == leer() ? QDate() : d);
    });
    // A click marks the whole part under the pointer (day, month or year), so
    // that typed digits replace it, as users of date fields expect.
    lineEdit()->installEventFilter(this);
}

bool Datumsfeld::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == lineEdit() && e->type() == QEvent::MouseButtonRelease && !istLeer()) {
        const bool ergebnis = QDateEdit::eventFilter(objekt, e);
        if (!lineEdit()->hasSelectedText()) setSelectedSection(currentSection());
        return ergebnis;
    }
    return QDateEdit::eventFilter(objekt, e);
}

QDate Datumsfeld::datum() const
{
    return istLeer() ? QDate() : date();
}

void Datumsfeld::setzeDatum(const QDate& datum)
{
    setDate(datum.isValid() && datum > leer() ? datum : leer());
}

bool Datumsfeld::istLeer() const
{
    return date() == leer();
}

void Datumsfeld::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Delete && lineEdit()->selectedText() == lineEdit()->text()) {
        setzeDatum(QDate());
        return;
    }
    if (istLeer() && !e->text().isEmpty() && e->text().at(0).isDigit()) {
        setzeDatum(QDate::currentDate());
        selectAll();
    }
    QDateEdit::keyPressEvent(e);
}

} // namespace platform::controls
