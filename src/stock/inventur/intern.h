#pragma once
// What the stocktaking window's two files share: the grey of the group rows,
// the numbers of its grids and the message of a stocktaking gone.
#include "core/zustand.h"

#include <QString>

namespace stock::inventurintern {

constexpr long kGrau = 0xC0C0C0;  // the group rows

// A stocktaking that another workstation deleted meanwhile.
inline const QString kInventurWeg =
    QStringLiteral("Diese Inventur wurde inzwischen an einem anderen Arbeitsplatz gelöscht.");

inline QString zahl(long long n) { return core::zahltext(static_cast<double>(n)); }

// A number cell read back: blanks ignored.
inline long long zellzahl(const QString& zelle) { return zelle.trimmed().toLongLong(); }

} // namespace stock::inventurintern
