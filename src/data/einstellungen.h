#pragma once

namespace data {

// True when the Einstellungen row "Autobuchung" exists and holds -1.
bool istAutobuchung();

} // namespace data
