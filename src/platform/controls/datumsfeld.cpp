#include "platform/controls/datumsfeld.h"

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
