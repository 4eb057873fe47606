#pragma once
// A write that another workstation can refuse: its checks run again under the
// write lock (the row held gone, deleted or taken over meanwhile, a figure
// moved), and a refusal is told only after the transaction went back, so that
// no box waits for the user while the file's write lock is held.
//
// A refusal is a DbFehler 3021 carrying the window's message: thrown by the
// writes of a held row (data::zeileÄndern, db::eineZeileGeändert) or by the
// write's own check (ablehnen). Thrown out of the write, it takes the
// transaction the write opened back with it; the window tells the message
// afterwards, in its own way.
#include "platform/db/datenbank.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QString>
#include <optional>

namespace platform::dialogs {

// Refuses the write with the window's message.
[[noreturn]] inline void ablehnen(const QString& meldung)
{
    throw db::DbFehler(db::fehlernummer::KeinAktuellerDatensatz, meldung);
}

// How a write that can be refused ended.
struct Schreibausgang {
    bool geschrieben = false;
    // Refused: the message, to be told now that the transaction is back.
    std::optional<QString> ablehnung;
    // Neither written nor refused: another failure of the engine, shown already.
    bool fehlgeschlagen() const { return !geschrieben && !ablehnung; }
};

// Runs the write (which opens and commits its transaction itself). A refusal
// comes back with its message; any other failure of the engine is shown with
// fehlerMelden and the form.
template <class Schreiben>
[[nodiscard]] Schreibausgang ablehnbarSchreiben(Schreiben&& schreiben, const Fehlerform& form = {})
{
    try {
        schreiben();
        return {true, std::nullopt};
    } catch (const db::DbFehler& f) {
        if (f.nummer() != db::fehlernummer::KeinAktuellerDatensatz) {
            fehlerMelden(f, form);
            return {};
        }
        return {false, f.text()};
    }
}

} // namespace platform::dialogs
