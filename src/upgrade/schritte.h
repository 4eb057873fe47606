#pragma once
// Runs one step of the upgrade or the repair: a failing statement is skipped
// and the run goes on with the next step.
#include "platform/db/datenbank.h"

namespace upgrade {

template <class Schritt>
void überspringend(Schritt&& schritt)
{
    try {
        schritt();
    } catch (const platform::db::DbFehler&) {
        // skipped: the run goes on with its next step
    }
}

} // namespace upgrade
