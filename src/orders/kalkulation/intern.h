#pragma once
// What the parts of the calculation window share.
#include "platform/db/datenbank.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/uebergehen.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QComboBox;

namespace orders::kalkulation {

// A number as the window writes a value into a box or label: the program's
// locale, no thousands separator, up to 15 significant digits (12.5, 7).
QString zahlAlsText(double zahl);

// A number read from an amount box; what cannot be computed with counts as 0.
double betrag(const QString& text);

// The write right of the calculation, with its message; a right that cannot
// be read is shown and refuses.
bool schreibrecht();

// A step of the entry's choices: a failing read is passed over, so that what
// it would have filled stays as it was, and the caller goes on with its next step.
template <class Schritt>
void schritt(Schritt&& s)
{
    platform::dialogs::übergehen(s);
}

// The keys of a time box: digits, Backspace and Enter pass, a comma becomes
// a colon; every other key is dropped (the colon itself too).
void zeittaste(int& taste);

// A count, a number of days or percent as typed: the whole text as a number
// (a comma or a point as the decimal separator); no value for a text that is
// no number as a whole.
std::optional<double> zahlAusText(const QString& text);

// Selects the first entry of the list whose hidden id is `id` (its choice
// handler runs); false when there is none, and the selection stays.
using platform::controls::eintragWählen;

// The moment of a date box and a time box of the entry frame: the date's day
// (day 0 for a time alone) at the time's time (midnight for a date alone).
QDateTime eintragszeit(const QString& datum, const QString& zeit);

// The undeleted positions that `bedingung` (SQL on Auftragsdetaills, with
// its values) selects and another workstation holds: a write over several
// positions leaves them out and names them afterwards with
// ausgelasseneMelden.
struct Ausgelassen {
    QList<qint64> ids;
    QStringList namen;  // the article, and in brackets the workstation holding it
};
Ausgelassen fremdGesperrtePositionen(const QString& bedingung, const QList<platform::db::Wert>& werte);
// The message naming the positions left out ("geändert" or "gelöscht");
// nothing when none was left out.
void ausgelasseneMelden(const Ausgelassen& ausgelassen, const QString& was);

} // namespace orders::kalkulation
