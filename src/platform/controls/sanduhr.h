#pragma once
// The hourglass while a long read or printout runs: shown for the life of
// the guard, and taken away on every way out of its scope.
#include <QApplication>

namespace platform::controls {

class Sanduhr {
public:
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

} // namespace platform::controls
