#pragma once
// The date entry control: shows "dd.MM.yyyy" and can also hold no date (it
// then shows nothing). A date set by code fires datumGeaendert once; setting
// the date it already holds fires nothing.
#include <QDate>
#include <QDateEdit>

class QLineEdit;

namespace platform::controls {

class Datumsfeld : public QDateEdit {
    Q_OBJECT
public:
    explicit Datumsfeld(QWidget* parent = nullptr);

    // The date shown; an invalid QDate when the field is empty.
    QDate datum() const;
    // An invalid QDate empties the field.
    void setzeDatum(const QDate& datum);
    bool istLeer() const;

signals:
    // The new date (invalid when the field became empty).
    void datumGeaendert(const QDate& datum);

protected:
    // Delete on an empty selection empties the field; a digit typed into an
    // empty field starts from today.
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    static QDate leer();
    void kalenderBeobachten();

    QWidget* kalender_ = nullptr;  // the window of the calendar that drops down, once it has
};

// Gives a text box that holds a date as text ("20.06.2026") the typing of
// the date field: a click marks the part under the pointer (day, month or
// year) and typed digits replace it; a day or month of two digits, or a
// typed "." or ",", moves on to mark the next part. Text that is no such
// date is typed as usual.
void datumsteileEinrichten(QLineEdit* feld);

} // namespace platform::controls
