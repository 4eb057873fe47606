/*
 * Gives the folder of the running test program, as Qt knows it.
 */
#include "testumgebung.h"
#include <QCoreApplication>

namespace testumgebung {

QString programmOrdner() { return QCoreApplication::applicationDirPath(); }

} // namespace testumgebung
