#pragma once
// What the purchasing windows share: the main connection, emptying a list
// grid, this year's number, and the list and drop-down that the windows build
// in twips. What only the files of one window use stands in the intern.h of
// its folder.
#include "data/lesen.h"
#include "data/personal.h"
#include "platform/db/datenbank.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"

#include <QComboBox>
#include <QDate>
#include <QListWidget>
#include <QString>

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

// Removes every row below the grid's two header rows.
inline void leeren(platform::controls::Gitter* g)
{
    while (g->zeilen() > 2) g->zeileEntfernen(g->zeilen() - 1);
}

// Whether the supplier chosen in a list is still the one the list showed: its
// address still there, still marked as a supplier, under the search name the
// entry shows. Read under the caller's write lock.
inline bool lieferantWieGezeigt(platform::db::Verbindung& v, long id, const QString& eintrag)
{
    return data::lieferantWieGewählt(v, {id, platform::controls::textAus(eintrag)});
}

// This year, as the yearly accounting file is named.
inline QString diesesJahr() { return QString::number(QDate::currentDate().year()); }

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
