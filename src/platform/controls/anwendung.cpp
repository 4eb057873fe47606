#include "platform/controls/anwendung.h"

#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"

#include <exception>

namespace platform::controls {

namespace {

// An exception escaped an event handler: whatever it left half done in the
// database is taken back before the message waits for the user (another
// workstation would wait for the write lock meanwhile).
void entkommen(const QString& text)
{
    db::alleTransaktionenZurücknehmen();
    dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::kritisch);
}

} // namespace

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {}

bool Anwendung::notify(QObject* empfänger, QEvent* ereignis)
{
    try {
        return QApplication::notify(empfänger, ereignis);
    } catch (const db::DbFehler& f) {
        entkommen(f.text() + QStringLiteral("\n") + QString::number(f.nummer()));
    } catch (const std::exception& e) {
        entkommen(QString::fromUtf8(e.what()));
    } catch (...) {
        entkommen(QStringLiteral("Unbekannter Fehler"));
    }
    return false;
}

} // namespace platform::controls
