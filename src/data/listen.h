#pragma once
// Filling lists with hidden record ids, and placing inline panels.
#include "platform/db/wert.h"

#include <QList>
#include <QString>

class QComboBox;
class QListWidget;
class QWidget;

namespace data {

// Replaces the entries of the list by one entry per row of the SQL text, in
// the query's order: the display field's value, 320 blanks and the id field's
// value in number text. The list is hidden while it fills and shown again
// afterwards. Failures are passed over: a query that cannot run leaves the
// list empty (or with the entries added so far); a row whose display value or
// id is Null gets no entry.
void ListeFüllen(QListWidget* liste, const QString& sql, const QString& anzeigefeld, const QString& idfeld);
void ListeFüllen(QComboBox* liste, const QString& sql, const QString& anzeigefeld, const QString& idfeld);
// The same for a query with bound values.
void ListeFüllen(QListWidget* liste, const QString& sql, const QList<platform::db::Wert>& parameter,
                 const QString& anzeigefeld, const QString& idfeld);
void ListeFüllen(QComboBox* liste, const QString& sql, const QList<platform::db::Wert>& parameter,
                 const QString& anzeigefeld, const QString& idfeld);

// Places the panel in its window: top (window height - panel height) / 3,
// left (window width - panel width) / 2, in twips of the window's outer size;
// then shows it in front of the other controls.
void RahmenZentrieren(QWidget* rahmen, QWidget* fenster);

} // namespace data
