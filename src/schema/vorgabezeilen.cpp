/*
 * Writes prepared rows into a table field by field, pairing names and values by position.
 */
#include "schema/vorgabezeilen.h"

namespace schema {

using platform::db::RecordsetArt;

void vorgabezeilenAnfügen(platform::db::Verbindung& verbindung, const QString& tabelle,
                          const QStringList& felder,
                          const QList<QList<platform::db::Wert>>& zeilen)
{
    auto rs = verbindung.öffneRecordset(tabelle, {}, RecordsetArt::Dynaset);
    for (const auto& zeile : zeilen) {
        rs.neu();
        // The shorter list ends the loop: missing values leave the last fields unset, and surplus
        // values are ignored.
        for (qsizetype i = 0; i < felder.size() && i < zeile.size(); ++i)
            rs.setze(felder[i], zeile[i]);
        rs.aktualisieren();
    }
    rs.schließen();
}

} // namespace schema
