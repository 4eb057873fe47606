#pragma once
// The program's application object. Every event of the program goes through
// it, so an exception that leaves an event handler ends here, in one place:
// the transactions left open are taken back, the exception's text is shown,
// and the program goes on with its next event.
#include <QApplication>

namespace platform::controls {

class Anwendung : public QApplication {
public:
    Anwendung(int& argc, char** argv);

    bool notify(QObject* empfänger, QEvent* ereignis) override;
};

} // namespace platform::controls
