#pragma once
// A mouse click on a grid cell, as a user clicks it.
#include "platform/controls/gitter.h"

#include <QApplication>
#include <QTest>

namespace bestandtest {

inline void zelleKlicken(platform::controls::Gitter* g, int zeile, int spalte)
{
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(zeile, spalte)).center());
    QApplication::processEvents();
    QApplication::processEvents();
}

} // namespace bestandtest
