#pragma once
// What the parts of the purchasing windows share: the main connection, the
// input guard's warning, emptying a list grid, the hidden id of a list's or a
// drop-down's chosen entry, this year's number, and the label, list and
// drop-down that the windows build in twips.
#include "data/lesen.h"
#include "platform/db/datenbank.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <cstdint>

namespace purchasing::intern {

// The names every part of the purchasing windows writes with (the parts take
// them with `using namespace intern`).
namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;

using data::lesen::db;
using platform::dialogs::kWächter;

// A warning with an exclamation mark, under the input guard's title unless
// the handler names another.
inline void warnen(const QString& text, const QString& titel = kWächter)
{
    platform::dialogs::meldung(text, platform::dialogs::Knöpfe::ok, platform::dialogs::Symbol::ausruf, titel);
}

// Removes every row below the grid's two header rows.
inline void leeren(platform::controls::Gitter* g)
{
    while (g->zeilen() > 2) g->zeileEntfernen(g->zeilen() - 1);
}

// The hidden id of the list's chosen entry; 0 when none is chosen.
inline std::int32_t gewählteId(const QListWidget* liste)
{
    return static_cast<std::int32_t>(platform::controls::gewählteId(liste));
}

// The hidden id of the drop-down's chosen entry; 0 when none is chosen.
inline std::int32_t comboId(const QComboBox* c) { return static_cast<std::int32_t>(platform::controls::gewählteId(c)); }

// This year, as the yearly accounting file is named.
inline QString diesesJahr() { return QString::number(QDate::currentDate().year()); }

// A label of one line with its text.
inline QLabel* etikett(QWidget* eltern, const QString& name, const QString& text, double l, double o, double b)
{
    auto* e = platform::controls::neu<QLabel>(eltern, name, l, o, b, 255);
    e->setText(text);
    return e;
}

// A list and a drop-down whose entries carry hidden ids.
inline QListWidget* liste(QWidget* eltern, const QString& name, double l, double o, double b, double h)
{
    auto* li = platform::controls::neu<QListWidget>(eltern, name, l, o, b, h);
    platform::controls::fürVersteckteIdsEinrichten(li);
    return li;
}

inline QComboBox* auswahl(QWidget* eltern, const QString& name, double l, double o, double b)
{
    auto* c = platform::controls::neu<QComboBox>(eltern, name, l, o, b, 315);
    platform::controls::fürVersteckteIdsEinrichten(c);
    return c;
}

} // namespace purchasing::intern
