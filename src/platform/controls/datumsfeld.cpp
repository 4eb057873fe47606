#include "platform/controls/datumsfeld.h"

#include "platform/dialogs/dialoge.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPoint>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTimer>

namespace platform::controls {

namespace {

bool trenner(QChar z) { return z == QLatin1Char('.') || z == QLatin1Char(','); }

// What has been typed into a date: the digits of day, month and year, and
// the part the next digit goes to.
struct Tippstand {
    QString teil[3];
    int aktuell = 0;
    bool überzählig = false;  // a separator after the year
};

// The characters typed since the typing began in part `anfang`. A full day
// or month moves on to the next part, so does a separator (one that follows
// such a move is the one the user types there anyway); two separators make
// it a whole date, whose first digits are the day wherever it began.
Tippstand zerlegen(const QString& roh, int anfang)
{
    if (roh.count(QLatin1Char('.')) + roh.count(QLatin1Char(',')) >= 2)
        anfang = 0;
    Tippstand s;
    int t = anfang;
    bool vorgerückt = false;
    for (const QChar z : roh) {
        if (trenner(z)) {
            if (vorgerückt) {
                vorgerückt = false;
            } else if (t < 2) {
                ++t;
            } else {
                s.überzählig = true;
            }
            continue;
        }
        vorgerückt = false;
        s.teil[t] += z;
        // A day from 4 and a month from 2 on take no second digit.
        const bool voll = t < 2 && (s.teil[t].size() == 2
                                    || (s.teil[t].size() == 1 && z > QLatin1Char(t == 0 ? '3' : '1')));
        if (voll) {
            ++t;
            vorgerückt = true;
        }
    }
    s.aktuell = t;
    return s;
}

// The year of typed digits: four digits as they stand, two within 1930 to
// 2029; anything else is none (0).
int jahrAus(const QString& ziffern)
{
    if (ziffern.size() == 4) return ziffern.toInt();
    if (ziffern.size() == 2) {
        const int j = ziffern.toInt();
        return j < 30 ? 2000 + j : 1900 + j;
    }
    return 0;
}

} // namespace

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
    // Once per new date: Return reports the date again, which is no change.
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (d == gemeldet_) return;
        gemeldet_ = d;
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
    tippenBeenden();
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
    if (objekt == lineEdit() && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
        && tippt_) {
        if (!eingabeÜbernehmen()) return true;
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
    if (tippt_) {
        const QDate d = getipptesDatum();
        if (d.isValid()) return d;
    }
    return istLeer() ? QDate() : date();
}

void Datumsfeld::setzeDatum(const QDate& datum)
{
    tippt_ = false;
    setDate(datum.isValid() && datum > leer() ? datum : leer());
}

bool Datumsfeld::istLeer() const
{
    return date() == leer();
}

QDate Datumsfeld::getipptesDatum() const
{
    const Tippstand s = zerlegen(roh_, anfang_);
    if (s.überzählig) return QDate();
    const int tag = s.teil[0].isEmpty() ? basis_.day() : s.teil[0].toInt();
    const int monat = s.teil[1].isEmpty() ? basis_.month() : s.teil[1].toInt();
    const int jahr = s.teil[2].isEmpty() ? basis_.year() : jahrAus(s.teil[2]);
    const QDate d(jahr, monat, tag);
    return d.isValid() && d > leer() ? d : QDate();
}

// Shows the typed parts where they stand, the others from the date shown
// before; the part the next digit goes to is marked while nothing is typed
// into it.
void Datumsfeld::getipptesZeigen()
{
    const Tippstand s = zerlegen(roh_, anfang_);
    const QString vorlage[3] = {basis_.toString(QStringLiteral("dd")), basis_.toString(QStringLiteral("MM")),
                                basis_.toString(QStringLiteral("yyyy"))};
    QString text;
    int anfang[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) text += QLatin1Char('.');
        anfang[i] = static_cast<int>(text.size());
        text += s.teil[i].isEmpty() ? vorlage[i] : s.teil[i];
    }
    QLineEdit* zeile = lineEdit();
    // Shown as it is typed: the field does not read it back before the typing ends.
    const QSignalBlocker still(zeile);
    zeile->setText(text);
    const int t = s.aktuell;
    if (s.teil[t].isEmpty())
        zeile->setSelection(anfang[t], static_cast<int>(vorlage[t].size()));
    else
        zeile->setCursorPosition(anfang[t] + static_cast<int>(s.teil[t].size()));
}

bool Datumsfeld::eingabeÜbernehmen()
{
    if (!tippt_) return true;
    tippt_ = false;
    if (roh_.isEmpty()) {
        setDate(date());  // the text of the date held again
        return true;
    }
    const QDate d = getipptesDatum();
    if (d.isValid()) {
        setDate(d);
        return true;
    }
    setDate(vorher_.isValid() ? vorher_ : leer());
    dialogs::meldung(QStringLiteral("Das ist kein Datum !"), dialogs::Knöpfe::ok,
                     dialogs::Symbol::ausruf, dialogs::kWächter);
    // Back to the field, once the focus change that ended the typing is done.
    QTimer::singleShot(0, this, [this] {
        setFocus();
        setSelectedSection(QDateTimeEdit::DaySection);
    });
    return false;
}

void Datumsfeld::tippenBeenden()
{
    if (tippt_) (void)eingabeÜbernehmen();  // a refusal is shown
}

void Datumsfeld::focusOutEvent(QFocusEvent* e)
{
    tippenBeenden();
    QDateEdit::focusOutEvent(e);
}

// Tab leaves the field, as in every other field; the arrow keys move between
// its parts.
bool Datumsfeld::focusNextPrevChild(bool next)
{
    tippenBeenden();
    return QAbstractSpinBox::focusNextPrevChild(next);
}

void Datumsfeld::wheelEvent(QWheelEvent* e)
{
    tippenBeenden();
    QDateEdit::wheelEvent(e);
}

void Datumsfeld::keyPressEvent(QKeyEvent* e)
{
    const QString text = e->text();
    const bool zeichen = text.size() == 1 && (text.at(0).isDigit() || trenner(text.at(0)))
                         && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (zeichen && !isReadOnly()) {
        if (!tippt_) {
            QLineEdit* zeile = lineEdit();
            const bool alles = istLeer() || (zeile->hasSelectedText() && zeile->selectedText() == zeile->text());
            vorher_ = datum();
            tippt_ = true;
            roh_.clear();
            basis_ = vorher_.isValid() ? vorher_ : QDate::currentDate();
            switch (alles ? QDateTimeEdit::DaySection : currentSection()) {
            case QDateTimeEdit::MonthSection: anfang_ = 1; break;
            case QDateTimeEdit::YearSection: anfang_ = 2; break;
            default: anfang_ = 0; break;
            }
        }
        roh_ += text.at(0);
        getipptesZeigen();
        return;
    }
    if (tippt_) {
        switch (e->key()) {
        case Qt::Key_Backspace:
            roh_.chop(1);
            if (roh_.isEmpty()) {
                tippt_ = false;
                setDate(date());
                setSelectedSection(anfang_ == 1 ? QDateTimeEdit::MonthSection
                                   : anfang_ == 2 ? QDateTimeEdit::YearSection
                                                  : QDateTimeEdit::DaySection);
            } else {
                getipptesZeigen();
            }
            return;
        case Qt::Key_Escape:
            // The typing is dropped; the key goes on (it may close a dialog).
            tippt_ = false;
            setDate(date());
            break;
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
            return;
        default:
            if (!eingabeÜbernehmen()) return;
            break;
        }
    }
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        focusNextPrevChild(e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    if (e->key() == Qt::Key_Delete && lineEdit()->selectedText() == lineEdit()->text()) {
        setzeDatum(QDate());
        return;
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
            anfang_ = -1;
            return false;
        }
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* taste = static_cast<QKeyEvent*>(e);
        const QString text = taste->text();
        if (anfang_ < 0)
            return false;
        if (feld_->text() != gezeigt_ || stand() != stand_) {
            anfang_ = -1;  // the text or the mark was changed otherwise
            return false;
        }
        if (taste->key() == Qt::Key_Backspace && !roh_.isEmpty()) {
            roh_.chop(1);
            zeigen();
            return true;
        }
        if (text.size() != 1 || !(text.at(0).isDigit() || trenner(text.at(0))))
            return false;
        roh_ += text.at(0);
        zeigen();
        return true;
    }

private:
    struct Vorlage {
        int anfang = 0;
        QString text;
    };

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
        anfang_ = teil >= 0 && teil < t.size() ? teil : -1;
        roh_.clear();
        if (anfang_ < 0)
            return;
        for (int i = 0; i < 3; ++i)
            vorlage_[i] = {t.at(i).anfang, feld_->text().mid(t.at(i).anfang, t.at(i).länge)};
        gezeigt_ = feld_->text();
        feld_->setSelection(t.at(anfang_).anfang, t.at(anfang_).länge);
        stand_ = stand();
    }
    // Where the cursor and the mark are: the typing goes on only from where it left them.
    QPoint stand() const
    {
        return feld_->hasSelectedText() ? QPoint(feld_->selectionStart(), static_cast<int>(feld_->selectedText().size()))
                                        : QPoint(feld_->cursorPosition(), 0);
    }
    // The typed parts where they stand, the others as they were; the part
    // the next digit goes to is marked while nothing is typed into it.
    void zeigen()
    {
        const Tippstand s = zerlegen(roh_, anfang_);
        QString text;
        int anfang[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            if (i > 0) text += QLatin1Char('.');
            anfang[i] = static_cast<int>(text.size());
            text += s.teil[i].isEmpty() ? vorlage_[i].text : s.teil[i];
        }
        if (s.überzählig) text += QLatin1Char('.');  // shown, so that the field's check refuses it
        gezeigt_ = text;
        feld_->setText(text);
        const int t = s.aktuell;
        if (s.teil[t].isEmpty() && !s.überzählig)
            feld_->setSelection(anfang[t], static_cast<int>(vorlage_[t].text.size()));
        else
            feld_->setCursorPosition(static_cast<int>(s.überzählig ? text.size() : anfang[t] + s.teil[t].size()));
        stand_ = stand();
    }

    QLineEdit* feld_;
    int anfang_ = -1;     // the part the typing began in (-1: none)
    QString roh_;         // the characters typed since
    Vorlage vorlage_[3];  // day, month and year as they were marked
    QString gezeigt_;     // the text the typing shows
    QPoint stand_;        // the cursor or mark the typing left
};

} // namespace

void datumsteileEinrichten(QLineEdit* feld)
{
    feld->installEventFilter(new Datumsteile(feld));
}

} // namespace platform::controls
