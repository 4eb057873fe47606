/*
 * Attempts each creation outright on the main connection and turns just the "already exists" error
 * number into false.
 */
#include "schema/erzeugen.h"

#include "core/zustand.h"

namespace schema {

using platform::db::DbFehler;
namespace fn = platform::db::fehlernummer;

// Fetched anew per call, so callers needn't keep the reference.
platform::db::Verbindung& db() { return core::zustand().Datenbank; }

bool tabelleNeu(const platform::db::TabellenDef& def)
{
    try {
        db().tabelleAnlegen(def);
        return true;
    } catch (const DbFehler& f) {
        if (f.nummer() == fn::TabelleExistiert) return false;
        throw;
    }
}

bool abfrageNeu(const QString& name, const QString& sql)
{
    try {
        db().abfrageAnlegen(name, sql);
        return true;
    } catch (const DbFehler& f) {
        // Tests a different number than tabelleNeu does; other errors reach the caller.
        if (f.nummer() == fn::ObjektExistiert) return false;
        throw;
    }
}

} // namespace schema
