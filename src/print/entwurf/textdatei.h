#pragma once
// The document text files in the data folder (terms and signature texts of
// the designed documents): one line each, written as single-byte Windows text
// (code page 1252) with a CR LF line end, as the designer and older files
// hold them; read back whether a file is in that code page or in UTF-8.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace print {

// The file of that name in the data folder.
QString dokumenttextPfad(const QString& dateiname);

// The text in code page 1252; no value when the code page is not available
// or a character of the text has no place in it.
std::optional<QByteArray> windows1252(const QString& text);

// Writes the text as the file's one line, unless the file holds something
// already (a text the users edited stays). False when nothing was written:
// the file holds text, or it or the code page could not be written.
[[nodiscard]] bool dokumenttextAnlegen(const QString& pfad, const QString& text);

// Replaces the file with the text as its one line. False when nothing was
// written; the file stays as it was and `fehler` (when given) says why: a
// character the code page lacks, or the file system's reason.
[[nodiscard]] bool dokumenttextSchreiben(const QString& pfad, const QString& text, QString* fehler = nullptr);

// The first line of the file without its line end; empty when the file is
// missing or cannot be read. UTF-8 with a byte-order mark, or text that is
// valid UTF-8, is read as UTF-8; anything else as code page 1252.
QString dokumenttextErsteZeile(const QString& pfad);

// The text file of a design's signature block (Typ 201 the customer's, 204
// the company's own). Designer and documents use it alike: the signature
// panel shows it and writes the default wording into it, its text box stores
// into it, and the documents print it under the block.
struct Unterschriftstext {
    QString datei;     // its name in the data folder; empty: the design has none
    QString vorgabe;   // the wording a new block writes when the file is missing or empty
    bool gedruckt = false;  // whether a document prints it
};
Unterschriftstext unterschriftstext(std::int32_t entwurfID, int typ);

} // namespace print
