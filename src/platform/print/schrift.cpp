#include "platform/print/schrift.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <utility>

namespace platform::print {

namespace {

// The device of all measurements. The font has a pixel size, so the
// resolution of this image plays no part; it only keeps the screen out.
const QImage& messgerät()
{
    static const QImage bild(1, 1, QImage::Format_ARGB32);
    return bild;
}

QFont messfont(const Schrift& s)
{
    QFont f(s.name);
    f.setPixelSize(Schriftmaß::em);
    f.setBold(s.fett);
    f.setItalic(s.kursiv);
    f.setUnderline(s.unterstrichen);
    f.setStrikeOut(s.durchgestrichen);
    f.setKerning(false);
    return f;
}

} // namespace

Schriftmaß::Schriftmaß(const Schrift& schrift)
    : schrift_(schrift),
      font_(messfont(schrift)),
      maß_(font_, &messgerät()),
      mmJePixel_(schrift.größe / 72.0 * 25.4 / em)
{
}

double Schriftmaß::breite(const QString& zeile) const
{
    return zeile.isEmpty() ? 0.0 : maß_.horizontalAdvance(zeile) * mmJePixel_;
}

double Schriftmaß::zeilenhöhe() const
{
    return maß_.lineSpacing() * mmJePixel_;
}

double Schriftmaß::oberlänge() const
{
    return maß_.ascent() * mmJePixel_;
}

QStringList schriftarten()
{
    QStringList namen = QFontDatabase::families();
    const std::pair<QString, QString> ersatz[] = {
        {QStringLiteral("Arial"), QStringLiteral("Liberation")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation")},
        {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")},
    };
    for (const auto& [name, gesetzt] : ersatz) {
        if (!namen.contains(name, Qt::CaseInsensitive) && QFontInfo(QFont(name)).family().startsWith(gesetzt))
            namen.append(name);
    }
    namen.sort(Qt::CaseInsensitive);
    return namen;
}

} // namespace platform::print
