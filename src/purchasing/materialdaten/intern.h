#pragma once
// What the parts of the purchasing window share: the hidden id of a list's or
// a drop-down's chosen entry, and the label that the window builds in twips.
#include "purchasing/intern.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <cstdint>

namespace purchasing::intern {

// The hidden id of the list's chosen entry; 0 when none is chosen.
inline std::int32_t gewählteId(const QListWidget* liste)
{
    return static_cast<std::int32_t>(platform::controls::gewählteId(liste));
}

// The hidden id of the drop-down's chosen entry; 0 when none is chosen.
inline std::int32_t comboId(const QComboBox* c) { return static_cast<std::int32_t>(platform::controls::gewählteId(c)); }

// A label of one line with its text.
inline QLabel* etikett(QWidget* eltern, const QString& name, const QString& text, double l, double o, double b)
{
    auto* e = platform::controls::neu<QLabel>(eltern, name, l, o, b, 255);
    e->setText(text);
    return e;
}

} // namespace purchasing::intern
