#pragma once
// The date entry control: shows "dd.MM.yyyy" and can also hold no date (it
// then shows nothing). A date set by code fires datumGeaendert once; setting
// the date it already holds fires nothing.
#include <QDate>
#include <QDateEdit>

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
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    static QDate leer();
};

} // namespace platform::controls
