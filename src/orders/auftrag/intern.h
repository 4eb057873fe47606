#pragma once
// What the parts of the order window share: the customer and venue fields,
// the steps of a display or of the load, a record's row as the fields show
// it, the weekday names and the key filter of date and time fields.
#include "orders/intern.h"

#include "platform/dialogs/uebergehen.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

class QLineEdit;

namespace orders::intern {

// A text box of the customer or venue and the column it shows.
struct Feldspalte {
    const char* spalte;
    QLineEdit* feld;
    const char* name;  // how the user knows the field
};

// A stored value as the window compares it: its text, or invalid for Null.
inline QVariant vergleichswert(const platform::db::Wert& w) { return w.istNull() ? QVariant() : QVariant(w.alsText()); }
inline bool gleicherWert(const QVariant& a, const QVariant& b)
{
    return a.isValid() == b.isValid() && a.toString() == b.toString();
}

// A direct write of the order row (the assignments take the values), with
// what goes with it (dazu) in the same transaction: only while the row is
// there and no other workstation holds it, tested under the file's write
// lock; a refusal goes back with nothing written and is told afterwards, as
// is a failure. False when nothing was written.
[[nodiscard]] bool auftragDirektSchreiben(const QString& zuweisungen, QList<platform::db::Wert> werte, long auftrag,
                                          const std::function<void()>& dazu = {});

// A step of a display or of the load: a failing one shows its text and
// number ("FehlerNr: "), and the caller goes on with its next step.
template <class Schritt>
void ladeschritt(Schritt&& s)
{
    platform::dialogs::übergehenMitMeldung(s, {.nummernvorsatz = QStringLiteral("FehlerNr: ")});
}

// The row of one record as the window's fields show it, read by its id:
// with the read right of its area (tested without a message) every field,
// without it only those shown to everybody (the name). A Null, or every
// field of a row deleted meanwhile, shows as the text given for it.
class Zeilenanzeige {
public:
    Zeilenanzeige(const QString& tabelle, const QString& schlüssel, long id, const QString& bereich);
    bool lesen() const { return lesen_; }
    QString text(const QString& spalte, const QString& fürNull) const;
    // The column as stored (vergleichswert); invalid for a row that is not there.
    QVariant wert(const QString& spalte) const;
    // The field's text with the read right, else empty.
    QString geschützt(const QString& spalte, const QString& fürNull) const;

private:
    platform::db::Recordset rs_;
    bool da_ = false;
    bool lesen_ = false;
};

// The full weekday name in German, whatever the machine's language.
inline QString wochentag(const QDate& d) { return QLocale(QLocale::German, QLocale::Germany).dayName(d.dayOfWeek()); }

// The keys of a date or time field: digits and the separator pass, a comma
// becomes the separator, the control keys pass; every other character is
// discarded.
class Trennzeichentasten : public QObject {
public:
    Trennzeichentasten(QChar trenner, QObject* eltern) : QObject(eltern), trenner_(trenner) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    QChar trenner_;
};

// Keeps the caret and what was marked in the box typed into while the
// window shows a record read anew, so that the key goes where the user put
// it, when the box's text stayed.
class Schreibmarke {
public:
    Schreibmarke() : feld_(qobject_cast<QLineEdit*>(QApplication::focusWidget()))
    {
        if (!feld_) return;
        vorher_ = feld_->text();
        position_ = feld_->cursorPosition();
        anfang_ = feld_->selectionStart();
        länge_ = feld_->selectionLength();
    }
    ~Schreibmarke()
    {
        if (!feld_ || feld_->text() != vorher_) return;
        feld_->setCursorPosition(position_);
        if (anfang_ >= 0) feld_->setSelection(anfang_, länge_);
    }
    Schreibmarke(const Schreibmarke&) = delete;
    Schreibmarke& operator=(const Schreibmarke&) = delete;

private:
    QPointer<QLineEdit> feld_;
    QString vorher_;
    int position_ = 0;
    int anfang_ = -1;
    int länge_ = 0;
};

} // namespace orders::intern
