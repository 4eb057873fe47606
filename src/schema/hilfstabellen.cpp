/*
 * Builds table definitions as name, field list and index list and hands each to tabelleNeu, which
 * does the creating. The two workstation tables take their fields from artikelKontenFelder and
 * catch DbFehler, so a failure ends there. The other creators have no try block, so a DbFehler
 * passes to their caller.
 */
#include "schema/hilfstabellen.h"

#include "schema/erzeugen.h"
#include "schema/fibu.h"
#include "core/zustand.h"

namespace schema {

using platform::db::DbFehler;
using platform::db::FeldDef;
using platform::db::Feldtyp;
using platform::db::TabellenDef;

// The name is put together anew at each call from the current Arbeitsplatzname: "PC1" gives
// "EntnahmePC1". Two stations with the same name therefore share one table, and code that uses the
// table should call this function instead of keeping a copy of the name.
QString entnahmeTabellenname()
{
    return QStringLiteral("Entnahme") + core::zustand().Arbeitsplatzname;
}

QString artikelKontenTabellenname()
{
    return QStringLiteral("ArtikelKonten") + core::zustand().Arbeitsplatzname;
}

void EntnahmeArbeitsplatzAnlegen()
{
    // The withdrawal window copies ledger rows into it by position, so the
    // fields are those of the yearly ledger in the same order.
    try {
        tabelleNeu(TabellenDef{entnahmeTabellenname(), artikelKontenFelder(false), {}});
    } catch (const DbFehler&) {
        // Ends without a message: the withdrawal window then meets the missing table itself.
    }
}

void ArtikelKontenArbeitsplatzAnlegen()
{
    // Tested before the field list is built, so with a closed yearly database the main database is
    // not touched at all.
    if (!core::zustand().FibuDatenbank.istOffen()) return;
    try {
        tabelleNeu(TabellenDef{artikelKontenTabellenname(), artikelKontenFelder(true), {}});
    } catch (const DbFehler&) {
        // Passed over, as every failing statement here: an existing table stays unchanged.
    }
}

void ÜberschneidungTabelleAnlegen()
{
    tabelleNeu(TabellenDef{QStringLiteral("Überschneidung"),
                           {FeldDef::von(QStringLiteral("Bedarf"), Feldtyp::Double),
                            FeldDef::von(QStringLiteral("Datum"), Feldtyp::DatumZeit),
                            FeldDef::von(QStringLiteral("ArtikelID"), Feldtyp::Long),
                            FeldDef::von(QStringLiteral("HerkunftID"), Feldtyp::Integer)},
                           {}});
}

void erfArtikelTabelleAnlegen()
{
    tabelleNeu(TabellenDef{QStringLiteral("erfArtikel"),
                           {FeldDef::von(QStringLiteral("ArtikelID"), Feldtyp::Long),
                            FeldDef::von(QStringLiteral("HerkunftID"), Feldtyp::Integer)},
                           {}});
}

void TagesbedarfTabelleAnlegen()
{
    // The first three fields of Überschneidung in the same order, without HerkunftID.
    tabelleNeu(TabellenDef{QStringLiteral("Tagesbedarf"),
                           {FeldDef::von(QStringLiteral("Bedarf"), Feldtyp::Double),
                            FeldDef::von(QStringLiteral("Datum"), Feldtyp::DatumZeit),
                            FeldDef::von(QStringLiteral("ArtikelID"), Feldtyp::Long)},
                           {}});
}

void KategorienTabelleAnlegen()
{
    // ID is the second column here, so a reader that goes by position finds Kategorie first.
    tabelleNeu(TabellenDef{QStringLiteral("Kategorien"),
                           {FeldDef::text(QStringLiteral("Kategorie"), 30),
                            FeldDef::autoNummer(QStringLiteral("ID")),
                            FeldDef::von(QStringLiteral("gelöscht"), Feldtyp::Boolean),
                            FeldDef::von(QStringLiteral("gesperrt"), Feldtyp::Boolean)},
                           {QStringLiteral("ID")}});
}

} // namespace schema
