#pragma once
// What the stocktaking window's two files share: the grey of the group rows,
// the numbers of its grids, the figures of the overview and the message of a
// stocktaking gone.
#include "core/zustand.h"

#include <QHash>
#include <QString>
#include <cstdint>

namespace stock::inventurintern {

constexpr long kGrau = 0xC0C0C0;  // the group rows

// A stocktaking that another workstation deleted meanwhile.
inline const QString kInventurWeg =
    QStringLiteral("Diese Inventur wurde inzwischen an einem anderen Arbeitsplatz gelöscht.");

inline QString zahl(long long n) { return core::zahltext(static_cast<double>(n)); }

// The figures of an article's overview row.
struct Übersichtszahlen {
    long long teile = 0;      // its items not written off, of every branch
    long long unterwegs = 0;  // out of the own stock (issued less returned)
    long long gezählt = 0;    // its rows counted in the stocktaking, written-off ones too
};
// Per article id, of every article or, with `artikel` > 0, of that one only.
// An article missing from the result has none of the three.
QHash<std::int32_t, Übersichtszahlen> übersichtszahlen(std::int32_t inventur, std::int32_t artikel = 0);

// A number cell read back: blanks ignored.
inline long long zellzahl(const QString& zelle) { return zelle.trimmed().toLongLong(); }

} // namespace stock::inventurintern
