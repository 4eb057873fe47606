#pragma once
// What the calendar area's windows share.
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"

#include <QFont>
#include <QRegularExpression>
#include <QWidget>
#include <functional>

namespace calendar::intern {

// A window with a fixed border and without minimise and maximise buttons,
// in the windows' font, Arial 8.25 bold.
inline void festesFenster(QWidget* fenster)
{
    fenster->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSizeF(8.25);
    schrift.setBold(true);
    fenster->setFont(schrift);
}

// Whether a typed figure holds a number where GetZahlwert reads one: text
// that begins with none ("abc", "zz") would be read as 0 without a word.
inline bool istZahl(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("^\\s*[-+]?(\\d|[.,]\\d)"));
    return muster.match(text).hasMatch();
}

// Whether another workstation holds the record (GetSperrinhaber shows its
// message); a failing look-up is shown and counts as held.
bool fremdGesperrt(const QString& tabelle, const QString& schlüssel, const platform::db::Wert& id);

// What became of the record lock a panel takes when it opens for a record.
enum class Panelsperre {
    genommen,  // this workstation holds the record now
    fremd,     // another workstation holds it (its message shown), or the look-up failed (shown)
    fehlt,     // the record is gone: the caller says so
};

// Takes the lock of the record a panel opens for, so that no other
// workstation changes or deletes it while the panel is open. A record held
// by another workstation is not taken. Before the take, `freigeben` gives
// back the lock of the record the window held before. A take that fails is
// another workstation's since the test (its message) or a record gone.
Panelsperre panelSperren(const QString& tabelle, const QString& schlüssel, const platform::db::Wert& id,
                         const std::function<void()>& freigeben = {});

} // namespace calendar::intern

class QComboBox;
class QPushButton;
class QString;

namespace calendar::stunden {

// What the parts of the working-hours window share.
using platform::dialogs::kWächter;
extern const QString kProjekte;  // the live projects by name, with their ID

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, double l, double o, double b, double h);
// Chooses the first entry whose hidden id is the id; false when none has it.
using platform::controls::eintragWählen;
// The hidden id of the combo box's chosen entry; 0 when none is chosen.
using platform::controls::gewählteId;
using intern::istZahl;
// Fills the list by ListeFüllen; no entry is chosen afterwards.
void füllen(QComboBox* liste, const QString& sql, const QString& anzeige, const QString& id);

} // namespace calendar::stunden
