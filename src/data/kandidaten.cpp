/*
 * Rebuilds and reads the candidates of one article in the connection's temporary table erfArtikel.
 * Writing empties the table, then runs inserts chosen by the article's kind, each guarded so that
 * its failure does not stop the next. Writer and reader share only this table, so both need the
 * same connection.
 */
#include "data/kandidaten.h"

#include "platform/dialogs/uebergehen.h"

namespace data {

using platform::db::Verbindung;
using platform::db::Wert;
using platform::dialogs::übergehen;

void KandidatenlisteAnlegen(Verbindung& db)
{
    using platform::db::FeldDef;
    using T = platform::db::Feldtyp;
    db.temporäreTabelleAnlegen({QStringLiteral("erfArtikel"),
                                {FeldDef::von(QStringLiteral("ArtikelID"), T::Long),
                                 FeldDef::von(QStringLiteral("HerkunftID"), T::Integer)},
                                {}});
}

void KandidatenSchreiben(Verbindung& db, std::int32_t id, std::int16_t herkunftID)
{
    KandidatenlisteAnlegen(db);
    // The table outlives a call, so the rows of the previous choice must go first. This step is
    // unguarded: its failure reaches the caller before any insert runs.
    db.ausführen(QStringLiteral("DELETE FROM erfArtikel"));
    // Each source of candidates on its own: one that fails is passed over, its
    // candidates are left out and the next source runs.
    if (herkunftID == 1) {
        // DISTINCT, because several items or kits can lead to the same kit article.
        übergehen([&] {
            db.ausführen(QStringLiteral("INSERT INTO erfArtikel (ArtikelID, HerkunftID) "
                                        "SELECT DISTINCT KombiArtikelID, 2 FROM Kombinationen WHERE KombiID IN "
                                        "(SELECT KombiID FROM Einzelteile WHERE ArtikelbezeichnungID = ?) "
                                        "ORDER BY KombiArtikelID"),
                         {Wert(id)});
        });
        übergehen([&] {
            const Wert eigene = db.einzelwert(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE ArtikelbezeichnungID = ? "
                                                             "AND (KombiID = 0 OR KombiID Is Null)"),
                                              {Wert(id)});
            // One row however many loose items there are: of three items with two in kits the
            // count is 1, and (id, 1) is written.
            if (eigene.alsGanzzahl() > 0)
                db.ausführen(QStringLiteral("INSERT INTO erfArtikel (ArtikelID, HerkunftID) VALUES (?, 1)"), {Wert(id)});
        });
    } else {
        übergehen([&] {
            db.ausführen(QStringLiteral("INSERT INTO erfArtikel (ArtikelID, HerkunftID) VALUES (?, ?)"),
                         {Wert(id), Wert(int(herkunftID))});
        });
    }
    // The kind is matched as well, since the id alone does not tell a rental article from a kit
    // article or system.
    übergehen([&] {
        db.ausführen(QStringLiteral("INSERT INTO erfArtikel (ArtikelID, HerkunftID) "
                                    "SELECT DISTINCT AngebotID, 7 FROM ZugAngebote WHERE ArtikelbezeichnungID = ? "
                                    "AND HerkunftID = ? AND gelöscht = False ORDER BY AngebotID"),
                     {Wert(id), Wert(int(herkunftID))});
    });
}

QList<Kandidat> KandidatenLesen(Verbindung& db)
{
    // A list never written on this connection thus reads as empty instead of failing on a missing
    // table.
    KandidatenlisteAnlegen(db);
    QList<Kandidat> liste;
    for (auto rs = db.öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID FROM erfArtikel")); !rs.eof();
         rs.nächsterDatensatz())
        liste.append({static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()), static_cast<std::int16_t>(rs.feld(1).alsInt())});
    return liste;
}

} // namespace data
