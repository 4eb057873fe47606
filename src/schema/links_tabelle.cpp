/*
 * Makes the Links table through tabelleNeu; the result goes unused because a new table gets no
 * rows here.
 */
#include "schema/links_tabelle.h"

#include "schema/erzeugen.h"

namespace schema {

using platform::db::FeldDef;
using platform::db::Feldtyp;

// BezugID is in the index list and HerkunftID is not. The same BezugID can occur under several
// kinds of record, so a look-up has to test both.
void LinksTabelleAnlegen()
{
    // A record's links are found by HerkunftID (the kind of record) and BezugID.
    tabelleNeu({QStringLiteral("Links"),
                {FeldDef::autoNummer(QStringLiteral("LinkID")), FeldDef::text(QStringLiteral("Name"), 30),
                 FeldDef::text(QStringLiteral("Pfad"), 60), FeldDef::text(QStringLiteral("Tasten"), 100),
                 FeldDef::von(QStringLiteral("HerkunftID"), Feldtyp::Integer),
                 FeldDef::von(QStringLiteral("BezugID"), Feldtyp::Long),
                 FeldDef::von(QStringLiteral("gelöscht"), Feldtyp::Boolean),
                 FeldDef::text(QStringLiteral("gesperrt"), 12)},
                {QStringLiteral("LinkID"), QStringLiteral("BezugID")}});
}

} // namespace schema
