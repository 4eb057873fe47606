#pragma once
// The document text files in the data folder (terms and signature texts of
// the designed documents): one line each, written as single-byte Windows text
// (code page 1252) with a CR LF line end, as the designer and older files
// hold them; read back whether a file is in that code page or in UTF-8.
#include <QByteArray>
#include <QString>
#include <optional>

namespace print {

// The file of that name in the data folder.
QString dokumenttextPfad(const QString& dateiname);

// The text in code page 1252; no value when the code page is not available
// or a character of the text has no place in it.
std::optional<QByteArray> windows1252(const QString& text);

// Writes the text as the file's one line, unless the file exists already (a
// text the users edited stays). False when nothing was written: the file
// exists, or it or the code page could not be written.
[[nodiscard]] bool dokumenttextAnlegen(const QString& pfad, const QString& text);

// The first line of the file without its line end; empty when the file is
// missing or cannot be read. UTF-8 with a byte-order mark, or text that is
// valid UTF-8, is read as UTF-8; anything else as code page 1252.
QString dokumenttextErsteZeile(const QString& pfad);

} // namespace print
