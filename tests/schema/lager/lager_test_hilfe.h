#pragma once
// Shared pieces of the tests of the article, station, storage, stocktaking,
// purchasing, project and maintenance tables: a fresh main database per test
// and readable forms of fields and rows.
#include "platform/db/datenbank.h"
#include "core/zustand.h"
#include "support/testumgebung.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lagertest {

// A new, empty main database in the test's folder, which is also the data
// folder; the workstation belongs to branch 2.
class NeueDatenbank : public testumgebung::MitOrdner {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::db::Verbindung& db() { return core::zustand().Datenbank; }

    // A table made directly, standing in for one that other creators own.
    void tabelle(const QString& name, const QList<platform::db::FeldDef>& felder);
    void einfügen(const QString& tabelle, const QStringList& spalten,
               const QList<platform::db::Wert>& werte);
};

// "i:5", "d:2.5", "t:'abc'", "null".
QString text(const platform::db::Wert& w);
// Every row of a table in stored order, each as its values in column order.
QStringList zeilen(platform::db::Verbindung& v, const QString& tabelle);
// One row given as values, in the form of zeilen().
QString zeile(const QList<platform::db::Wert>& werte);

} // namespace lagertest
