#pragma once
// The date entry control: shows "dd.MM.yyyy" and can also hold no date (it
// then shows nothing). A date set by code fires datumGeaendert once; setting
// the date it already holds fires nothing.
//
// Typing: a click marks the part under the pointer (day, month or year) and
// typed digits replace it; a full day or month (two digits, or one that no
// second digit can follow) moves on to the next part, and so does a typed
// "." or ",". A date typed with both separators is a whole date, wherever
// the typing began (the whole text marked, the day, the month or the year).
// What is typed is taken when the typing ends (Tab, Return, leaving the
// field, a click, an arrow key); parts not typed keep the date shown before.
// What is no date is refused with "Das ist kein Datum !" and the field keeps
// the date it held. Tab leaves the field.
#include <QDate>
#include <QDateEdit>

class QLineEdit;

namespace platform::controls {

class Datumsfeld : public QDateEdit {
    Q_OBJECT
public:
    explicit Datumsfeld(QWidget* parent = nullptr);

    // The date shown; an invalid QDate when the field is empty. While a date
    // is being typed, the typed date once it is one.
    QDate datum() const;
    // An invalid QDate empties the field.
    void setzeDatum(const QDate& datum);
    bool istLeer() const;
    // Takes what is being typed, or refuses it with a message and shows the
    // date held before; false when refused.
    bool eingabeÜbernehmen();

signals:
    // The new date (invalid when the field became empty).
    void datumGeaendert(const QDate& datum);

protected:
    // Delete on an empty selection empties the field; a digit typed into an
    // empty field starts from today.
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    static QDate leer();
    void kalenderBeobachten();
    // The date typed so far, an invalid QDate while it is none.
    QDate getipptesDatum() const;
    void getipptesZeigen();
    void tippenBeenden();

    QWidget* kalender_ = nullptr;  // the window of the calendar that drops down, once it has
    bool tippt_ = false;   // a date is being typed
    int anfang_ = 0;       // the part the typing began in (0 day, 1 month, 2 year)
    QString roh_;          // the characters typed
    QDate vorher_;         // the date held when the typing began (invalid: none)
    QDate basis_;          // the date whose parts stand where nothing is typed
    QDate gemeldet_;       // the date last reported by datumGeaendert
};

// Gives a text box that holds a date as text ("20.06.2026") the typing of
// the date field: a click marks the part under the pointer (day, month or
// year) and typed digits replace it; a day or month of two digits, or a
// typed "." or ",", moves on to mark the next part. Text that is no such
// date is typed as usual.
void datumsteileEinrichten(QLineEdit* feld);

} // namespace platform::controls
