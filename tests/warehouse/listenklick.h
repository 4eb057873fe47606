#pragma once
// Clicks on a list entry as the user makes them: on the entry's own place in
// the list, after scrolling it into view.
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace lagertest {

// A double click at a point of the list as the system delivers it: press,
// release, double click, release.
inline void doppelklickSenden(QListWidget* liste, const QPoint& punkt)
{
    const QPoint global = liste->viewport()->mapToGlobal(punkt);
    for (QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                             QEvent::MouseButtonRelease}) {
        QMouseEvent e(art, punkt, global, Qt::LeftButton, art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(liste->viewport(), &e);
    }
}

// The entry is found by the start of its text.
inline void eintragKlicken(QListWidget* liste, const QString& text, bool doppelt = false)
{
    const QList<QListWidgetItem*> treffer = liste->findItems(text, Qt::MatchStartsWith);
    ASSERT_EQ(treffer.size(), 1) << text.toStdString();
    liste->scrollToItem(treffer[0]);
    QApplication::processEvents();
    const QPoint punkt = liste->visualItemRect(treffer[0]).center();
    if (doppelt)
        doppelklickSenden(liste, punkt);
    else
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, punkt);
    QApplication::processEvents();
}

// The texts of a list's entries, in order.
inline QStringList einträge(const QListWidget* liste)
{
    QStringList t;
    for (int i = 0; i < liste->count(); ++i) t << liste->item(i)->text();
    return t;
}

} // namespace lagertest
