#pragma once
// The start of every window test: a new main database in the test's folder,
// as a first start creates it, for workstation PLATZ1 of branch 2 on a
// 1024 x 768 screen (or the one given), with the settings store in the same folder.
#include "platform/controls/twips.h"
#include "support/skript.h"

#include <QTemporaryDir>

namespace testumgebung {

// Creates and upgrades the database; the dialogs it shows are answered and
// checked. Call it with ASSERT_NO_FATAL_FAILURE.
void fensterdatenbankAnlegen(const QTemporaryDir& ordner, Dialogskript& dialoge,
                             const platform::controls::Bildschirm& bildschirm = {1024, 768, 96, 96});
// Destroys the windows, resets the application state and gives back the
// real screen and settings store.
void fensterdatenbankAufräumen();

} // namespace testumgebung
