#pragma once
// Search texts typed by users, as Like patterns.
#include <QString>

namespace data {

// The Like pattern that finds the texts containing `text`: the engine's
// wildcards typed in it (* ? # [) stand for themselves, as do % and _.
QString enthältMuster(const QString& text);

} // namespace data
