#include "platform/controls/datumsfeld.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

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

// The click that closes the open calendar on a menu bar opens that menu as
// well, so the user need not click twice. The calendar is watched from the
// moment it first drops down.
void Datumsfeld::kalenderBeobachten()
{
    QWidget* offen = QApplication::activePopupWidget();
    if (!offen || offen == kalender_ || offen->parentWidget() != this)
        return;
    kalender_ = offen;
    offen->installEventFilter(this);
}

void Datumsfeld::mousePressEvent(QMouseEvent* e)
{
    QDateEdit::mousePressEvent(e);
    kalenderBeobachten();
}

bool Datumsfeld::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == kalender_ && e->type() == QEvent::MouseButtonPress) {
        const auto* maus = static_cast<QMouseEvent*>(e);
        const QPoint global = maus->globalPosition().toPoint();
        QPointer<QMenuBar> leiste = maus->button() == Qt::LeftButton && !kalender_->rect().contains(maus->position().toPoint())
                                        ? qobject_cast<QMenuBar*>(QApplication::widgetAt(global))
                                        : nullptr;
        if (leiste) {
            // The press goes to the menu bar once: where the platform would
            // pass it on itself, it does not.
            QPointer<QWidget> kalender = kalender_;
            const bool vorher = kalender->testAttribute(Qt::WA_NoMouseReplay);
            kalender->setAttribute(Qt::WA_NoMouseReplay);
            QTimer::singleShot(0, leiste, [leiste, kalender, vorher, global] {
                if (kalender) kalender->setAttribute(Qt::WA_NoMouseReplay, vorher);
                if (!leiste || !leiste->isVisible() || QApplication::activePopupWidget()) return;
                QMouseEvent druck(QEvent::MouseButtonPress, leiste->mapFromGlobal(QPointF(global)), QPointF(global),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(leiste, &druck);
            });
        }
        return false;
    }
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
    kalenderBeobachten();
}

namespace {

// The day, month and year of a date text: the start and length of each part.
struct Teil {
    int anfang = 0;
    int länge = 0;
};

QList<Teil> teile(const QString& text)
{
    static const QRegularExpression datum(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{1,4})$"));
    const QRegularExpressionMatch m = datum.match(text);
    if (!m.hasMatch())
        return {};
    QList<Teil> t;
    for (int i = 1; i <= 3; ++i)
        t.append({static_cast<int>(m.capturedStart(i)), static_cast<int>(m.capturedLength(i))});
    return t;
}

class Datumsteile : public QObject {
public:
    explicit Datumsteile(QLineEdit* feld) : QObject(feld), feld_(feld) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (objekt != feld_ || feld_->isReadOnly())
            return false;
        if (e->type() == QEvent::MouseButtonRelease) {
            // A plain click, which may have marked the whole text, marks the part.
            const bool gezogen = feld_->hasSelectedText() && feld_->selectedText() != feld_->text();
            const auto* maus = static_cast<QMouseEvent*>(e);
            if (maus->button() == Qt::LeftButton && !gezogen)
                markieren(teilAn(feld_->cursorPositionAt(maus->position().toPoint())));
            return false;
        }
        if (e->type() == QEvent::FocusOut) {
            teil_ = -1;
            return false;
        }
        if (e->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<QKeyEvent*>(e)->text();
        if (text.size() != 1 || teil_ < 0)
            return false;
        const QChar z = text.at(0);
        const QList<Teil> t = teile(feld_->text());
        if (t.isEmpty()) {
            teil_ = -1;
            return false;
        }
        if (z == QLatin1Char('.') || z == QLatin1Char(',')) {
            // The separator the text has already: on to the next part, unless
            // a full part has just moved on there.
            if (!vorgerückt_ && teil_ < 2) markieren(teil_ + 1);
            vorgerückt_ = false;
            return true;
        }
        if (!z.isDigit())
            return false;
        vorgerückt_ = false;
        const Teil teil = t.at(teil_);
        if (feld_->selectionStart() == teil.anfang && feld_->selectedText().size() == teil.länge) {
            getippt_ = 0;  // the marked part is replaced
        } else if (feld_->hasSelectedText() || feld_->cursorPosition() != teil.anfang + teil.länge) {
            teil_ = -1;  // the user edits the text otherwise
            return false;
        }
        if (getippt_ > 0 && teil.länge >= (teil_ == 2 ? 4 : 2))
            return true;  // the part is full
        feld_->insert(text);
        ++getippt_;
        if (teil_ < 2 && getippt_ >= 2) {
            markieren(teil_ + 1);
            vorgerückt_ = true;
        }
        return true;
    }

private:
    int teilAn(int stelle) const
    {
        const QList<Teil> t = teile(feld_->text());
        for (int i = 0; i < t.size(); ++i)
            if (stelle <= t.at(i).anfang + t.at(i).länge)
                return i;
        return -1;
    }
    void markieren(int teil)
    {
        const QList<Teil> t = teile(feld_->text());
        teil_ = teil >= 0 && teil < t.size() ? teil : -1;
        getippt_ = 0;
        vorgerückt_ = false;
        if (teil_ >= 0)
            feld_->setSelection(t.at(teil_).anfang, t.at(teil_).länge);
    }

    QLineEdit* feld_;
    int teil_ = -1;     // the part being typed (-1: none)
    int getippt_ = 0;   // digits typed into it
    bool vorgerückt_ = false;  // a full part has just moved on to the next
};

} // namespace

void datumsteileEinrichten(QLineEdit* feld)
{
    feld->installEventFilter(new Datumsteile(feld));
}

} // namespace platform::controls
