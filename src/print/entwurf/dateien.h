#pragma once
// Files that designed documents take from outside the database: background
// pictures (from the data folder only) and the attachments printed after a
// document.
#include "platform/print/zeichenziel.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace print {

// The picture file that a background element names (its Text, a name in the
// data folder, "\" or "/" between folders): its full path when it lies inside
// the data folder, exists and is a picture; no value otherwise.
std::optional<QString> hintergrundbildDatei(const QString& text);

// Loads the background picture into the preview window's picture holder and
// paints it stretched into the rectangle. False when nothing was drawn.
bool hintergrundbildZeichnen(platform::print::Zeichenziel& ziel, const QString& text, double x, double y,
                             double breite, double höhe);

// The kinds of file that the print service prints as they are (PDF,
// PostScript, plain text, common pictures): their endings, in lower case.
// Only these are attached to a document and printed after it.
const QStringList& anlagenendungen();

// Prints the attachments of a document number after the document itself (the
// Anlagen rows of that DruckID that are not deleted): an optional one only
// after "<Titel> drucken?" was answered Yes. Each goes to the print service
// only when it is an existing regular file of a kind the print service prints
// (PDF, PostScript, plain text, common pictures); one that is not, or that the
// print service refuses, is reported and the next one follows.
void AnlagenDrucken(std::int32_t druckNr);

} // namespace print
