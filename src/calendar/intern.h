#pragma once
// What the calendar area's windows share.
#include <QFont>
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

} // namespace calendar::intern
