/*
 * Finds or inserts the ZugAngebote row for an article, kind and supplier, and reads single fields
 * of a row by its id. GetZugAngebotID runs ZugAngebotIDFinden inside a transaction and inserts
 * only when that finds nothing. The field getters differ in how they fail: those on oderNull let a
 * DbFehler through, those on ohneFehler turn it into 0.
 */
#include "data/zumiete.h"

#include "data/lesen.h"
#include "core/zustand.h"

#include <QDateTime>

namespace data {

using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;

namespace {

using lesen::db;

// One field of the offer; Null, with *gefunden false, when there is no row.
Wert angebotsfeld(const char* feld, std::int32_t angebotID, bool* gefunden)
{
    // A column name cannot be bound as a parameter, so feld is pasted into the SQL text; pass
    // fixed names only.
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT ") + QString::fromUtf8(feld) + QStringLiteral(" FROM ZugAngebote WHERE AngebotID = ?"),
        {angebotID});
    *gefunden = !rs.eof();
    return *gefunden ? rs.feld(0) : Wert();
}

std::int32_t oderNull(const char* feld, std::int32_t angebotID)
{
    bool gefunden = false;
    const Wert w = angebotsfeld(feld, angebotID, &gefunden);
    return gefunden ? static_cast<std::int32_t>(lesen::zahl(w)) : 0;
}

std::int32_t ohneFehler(const char* feld, std::int32_t angebotID)
{
    try {
        bool gefunden = false;
        const Wert w = angebotsfeld(feld, angebotID, &gefunden);
        // alsGanzzahl reads Null as 0, so a missing row needs no test here; lesen::zahl in
        // oderNull raises a DbFehler instead.
        return static_cast<std::int32_t>(w.alsGanzzahl());
    } catch (const DbFehler&) {
        // These two look-ups skip every failure: no value read gives 0.
        return 0;
    }
}

} // namespace

std::int32_t GetZugAngebotID(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID)
{
    auto& v = db();
    // Opened before the look-up: with the look-up outside, another workstation could insert the
    // same offer between the two steps.
    Transaktion t(v);
    if (const auto vorhanden = ZugAngebotIDFinden(artikelID, herkunftID, lieferantID)) {
        t.bestätigen();
        return *vorhanden;
    }
    v.ausführen(QStringLiteral("INSERT INTO ZugAngebote (ArtikelbezeichnungID, AdressenID, AngebotTyp, Preis, "
                                "Anmerkung, AngebotDatum, gelöscht, HerkunftID, gesperrt) "
                                "VALUES (?, ?, 1, 0, 'automatisch erstellter Datensatz', ?, False, ?, '0')"),
                 {artikelID, lieferantID, QDateTime::currentDateTime(), herkunftID});
    // Read straight after the insert, before another insert on this connection can replace the
    // value.
    const auto id = static_cast<std::int32_t>(v.letzteId());
    t.bestätigen();
    return id;
}

std::optional<std::int32_t> ZugAngebotIDFinden(std::int32_t artikelID, std::int16_t herkunftID,
                                               std::int32_t lieferantID)
{
    // No condition on gelöscht: a deleted offer is found too and keeps GetZugAngebotID from
    // inserting a second one.
    const Wert vorhanden = db().einzelwert(
        QStringLiteral("SELECT AngebotID FROM ZugAngebote WHERE ArtikelbezeichnungID = ? AND HerkunftID = ? "
                       "AND AdressenID = ?"),
        {artikelID, herkunftID, lieferantID});
    if (vorhanden.istNull()) return std::nullopt;
    return static_cast<std::int32_t>(vorhanden.alsGanzzahl());
}

std::int32_t GetZugAngebotArtikelID(std::int32_t angebotID) { return oderNull("ArtikelbezeichnungID", angebotID); }

std::int16_t GetZugAngebotHerkunftID(std::int32_t angebotID)
{
    return static_cast<std::int16_t>(oderNull("HerkunftID", angebotID));
}

std::int32_t GetZugAngebotAdressenID(std::int32_t angebotID)
{
    auto rs = db().öffneRecordset(QStringLiteral("SELECT AdressenID FROM ZugAngebote WHERE AngebotID = ?"),
                                              {angebotID});
    // There is no eof test, so a missing row reaches the caller as an error and not as supplier 0.
    return static_cast<std::int32_t>(lesen::zahl(rs.feld(0)));
}

std::int32_t GetZugAngebotArtikelID2(std::int32_t angebotID) { return ohneFehler("ArtikelbezeichnungID", angebotID); }
std::int32_t GetZugAngebotHerkunftID2(std::int32_t angebotID) { return ohneFehler("HerkunftID", angebotID); }

} // namespace data
