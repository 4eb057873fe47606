/*
 * Judges PDF files by their raw bytes and asks Qt for the machine's printers.
 */
#include "druck.h"

#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace testumgebung {

bool istPdf(const QString& datei)
{
    QFile f(datei);
    // A file shorter than five bytes also gives false.
    return f.open(QIODevice::ReadOnly) && f.read(5) == QByteArray("%PDF-");
}

int pdfSeiten(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString inhalt = QString::fromLatin1(f.readAll());
    // The lookahead keeps "/Type /Pages", the page tree's node, out of the count.
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(inhalt.count(seite));
}

bool druckerEingerichtet()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

} // namespace testumgebung
