/*
 * Creates two tables of print flags and fills each one right after its creation from the rows its
 * source table holds at that moment. ArtikelBezeichnungen and Artikelgruppen therefore have to
 * exist before the call. A table that is already there keeps its flags and gets no rows for
 * articles or groups added since.
 */
#include "schema/preislistendruck_tabellen.h"

#include "schema/erzeugen.h"

namespace schema {

using platform::db::FeldDef;
using platform::db::Feldtyp;
using platform::db::TabellenDef;

void PreislistendruckTabelleAnlegen()
{
    // Each table on its own, so that a database holding only one of them gets
    // the other one as well.
    if (tabelleNeu(TabellenDef{QStringLiteral("Preislistendruck"),
                               {FeldDef::von(QStringLiteral("ArtikelID"), Feldtyp::Long),
                                FeldDef::von(QStringLiteral("HerkunftID"), Feldtyp::Integer),
                                FeldDef::von(QStringLiteral("drucken"), Feldtyp::Boolean),
                                FeldDef::text(QStringLiteral("gesperrt"), 12)},
                               {QStringLiteral("ArtikelID")}})) {
        db().ausführen(QStringLiteral("INSERT INTO Preislistendruck (ArtikelID) "
                                      "SELECT ArtikelBezeichnungID FROM ArtikelBezeichnungen"));
        // No WHERE is needed, as the new table holds just the rows inserted above.
        db().ausführen(QStringLiteral("UPDATE Preislistendruck SET drucken = True, HerkunftID = 1, "
                                      "gesperrt = '0'"));
    }
    if (tabelleNeu(TabellenDef{QStringLiteral("Gruppendrucken"),
                               {FeldDef::von(QStringLiteral("ArtikelID"), Feldtyp::Long),
                                FeldDef::von(QStringLiteral("drucken"), Feldtyp::Boolean)},
                               {QStringLiteral("ArtikelID")}})) {
        // ArtikelID takes the number of an article group in this table, so it must not be joined
        // to ArtikelBezeichnungen.
        db().ausführen(QStringLiteral("INSERT INTO Gruppendrucken (ArtikelID) "
                                      "SELECT ArtikelgruppenID FROM Artikelgruppen"));
        db().ausführen(QStringLiteral("UPDATE Gruppendrucken SET drucken = True"));
    }
}

} // namespace schema
