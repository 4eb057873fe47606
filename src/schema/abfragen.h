#pragma once
// The saved queries of the main database.
//
// The demand queries of one order and of one master order read the order
// window's current numbers through the SQL functions AktuelleAuftragNr() and
// AktuelleGesamtNr(), which the order window registers on every connection.
// Their text is therefore the same for every workstation, and two workstations
// reading the shared query at the same moment each get their own order's rows.
#include <QString>

namespace schema {

// Creates AuftragsBedarfsAbfrage (the demand of the order shown in the order
// window) when the number shown is greater than 0; otherwise nothing. Passes
// over failing statements.
void AuftragsBedarfsAbfrageAnlegen();
// Sets the text of Auftragsbedarfsabfrage right before it is read. A missing
// query is a failure (DbFehler 3265) for the caller.
void AuftragsbedarfsabfrageSetzen();
// Creates Gesamtbedarfsabfrage (the demand of all orders of the master order
// shown in the order window). Passes over failing statements.
void GesamtbedarfsabfrageAnlegen();
// Sets the text of Gesamtbedarfsabfrage right before it is read. A missing
// query is a failure (DbFehler 3265) for the caller.
void AuftragsbedarfsabfrageGesamtauftragSetzen();
// Creates Momentbedarfsabfrage, the cross-tab of the demand per article and
// moment over the scratch table Überschneidung.
void MomentbedarfsabfrageAnlegen();
// Creates Bestand1 and then Bestand2, the usable items and kits of the
// branch (bestandsstandort() unless given). Ends when Bestand1 exists already.
void BestandsabfragenAnlegen();
void BestandsabfragenAnlegen(int standortId);
// The branch whose stock the shared queries and the table Bestand count for
// this workstation: its own branch; for a workstation that has none yet, the
// branch the stored query Bestand1 counts, so that its start leaves the
// figures of the other workstations as they are (0 when no query names one).
int bestandsstandort();
// Creates WoistwasAbfrage, the own material that is out at customers.
void WoistwasAbfrageAnlegen();

// The texts of Bestand1 and Bestand2 for a branch; the upgrade and the
// start-up write them anew at every start, the stock rebuild for the branch
// the workstation runs for.
QString bestand1Sql(int standortId);
QString bestand2Sql(int standortId);

} // namespace schema
