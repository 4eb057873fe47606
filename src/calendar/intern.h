#pragma once
// What the calendar area's windows share.
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/dialoge.h"

#include <QFont>
#include <QRegularExpression>
#include <QWidget>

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
