/*
 * Creates one-line text files and reads them back. Creation encodes the whole text before a file
 * is opened, so a character outside the code page leaves nothing on disk; reading loads all bytes
 * and settles the encoding from their content. Failures come back as false or an empty string,
 * without a message.
 */
#include "print/entwurf_textdatei.h"

#include "core/zustand.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace print {

QString dokumenttextPfad(const QString& dateiname) { return core::datenpfadDatei(dateiname); }

std::optional<QByteArray> windows1252(const QString& text)
{
    // Qt names this code page only through ICU, so the encoder is made and
    // checked rather than looked up.
    QStringEncoder kodierer("windows-1252");
    if (!kodierer.isValid())
        return std::nullopt;
    QByteArray inhalt = kodierer.encode(text);
    if (kodierer.hasError())
        return std::nullopt;
    return inhalt;
}

bool dokumenttextAnlegen(const QString& pfad, const QString& text)
{
    if (QFile::exists(pfad))
        return false;
    const auto inhalt = windows1252(text + QStringLiteral("\r\n"));
    if (!inhalt)
        return false;
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile remembers a failed write and makes commit() return false; until the commit nothing
    // appears under the target name.
    datei.write(*inhalt);
    return datei.commit();
}

QString dokumenttextErsteZeile(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    QByteArray inhalt = datei.readAll();
    QString text;
    if (inhalt.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(inhalt.mid(3));
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        text = utf8.decode(inhalt);
        // A lone byte FC, "ü" in code page 1252, is malformed UTF-8 and so is decoded again here.
        if (utf8.hasError()) {
            QStringDecoder ansi("windows-1252");
            text = ansi.isValid() ? QString(ansi.decode(inhalt)) : QString::fromLatin1(inhalt);
        }
    }
    const qsizetype ende = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return ende < 0 ? text : text.left(ende);
}

} // namespace print
