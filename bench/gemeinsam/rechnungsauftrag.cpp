/*
 * Adds one large order to the company database for measuring invoices: 5 areas with 160 positions
 * each, 800 in all. The ids the positions refer to are first read from the master tables, then the
 * order, its areas and their positions are inserted in one transaction. Each level needs the id
 * the database gave the level above, so the inserts are nested in that order.
 */
#include "rechnungsauftrag.h"

#include "firmendatenbank.h"
#include "platform/db/datenbank.h"

#include <QDateTime>

#include <vector>

namespace bench {

namespace {

using platform::db::Verbindung;

std::vector<long long> ids(Verbindung& db, const QString& sql)
{
    std::vector<long long> liste;
    for (auto rs = db.öffneRecordset(sql); !rs.eof(); rs.nächsterDatensatz())
        liste.push_back(rs.feld(0).alsGanzzahl());
    // Keeps the list from being empty, since the callers take an index modulo its size and would
    // otherwise divide by zero.
    if (liste.empty())
        liste.push_back(1);
    return liste;
}

} // namespace

// 160 positions in each of the five areas.
std::int32_t rechnungsauftragAnlegen(Verbindung& db)
{
    // With the reference day 1 June 2026 the order runs from 21 June, 08:00, to 24 June, 18:00.
    const QDateTime von(stichtag().addDays(20), QTime(8, 0));
    const QDateTime bis(stichtag().addDays(23), QTime(18, 0));
    const auto artikel = ids(db, QStringLiteral("SELECT TOP 100 ArtikelBezeichnungID FROM ArtikelBezeichnungen ORDER BY ArtikelBezeichnungID"));
    const auto kits = ids(db, QStringLiteral("SELECT TOP 20 KombiArtikelID FROM KombiArtikel ORDER BY KombiArtikelID"));
    const auto systeme = ids(db, QStringLiteral("SELECT TOP 10 SystemID FROM Systeme ORDER BY SystemID"));
    const auto verkauf = ids(db, QStringLiteral("SELECT TOP 20 ArtikelID FROM Artikel ORDER BY ArtikelID"));
    const auto angebote = ids(db, QStringLiteral("SELECT TOP 20 AngebotID FROM ZugAngebote ORDER BY AngebotID"));
    // The kinds in turn: rental article, kit, system, transport, staff,
    // manual line, price-list entry, sub-hire, sale, sale from stock, project
    // material and labour.
    const int arten[] = {1, 1, 1, 2, 3, 4, 5, 6, 0, 7, 22, 24, 29, 30, 1, 2};
    platform::db::Transaktion t(db);
    db.ausführen(QStringLiteral("INSERT INTO Verleihaufträge (AdressenID, SaalNr, Datum, bisDatum, Titel, gesperrt) "
                                "VALUES (?, 1, ?, ?, 'Messung Rechnung', '0')"),
                 {5, von, bis});
    // Read straight after the insert, before the inserts into Bereiche and Auftragsdetaills
    // produce newer ids.
    const auto nr = static_cast<std::int32_t>(db.letzteId());
    for (int b = 0; b < 5; ++b) {
        db.ausführen(QStringLiteral("INSERT INTO Bereiche (Bereich, AuftragID, gelöscht) VALUES (?, ?, False)"),
                     {QStringLiteral("Bereich %1").arg(b + 1), nr});
        const auto bereich = static_cast<long long>(db.letzteId());
        for (int i = 0; i < 160; ++i) {
            // 160 is ten rounds of the 16 entries, so every area gets the same mix, with 40 rental
            // articles (four entries are 1).
            const int art = arten[i % 16];
            // Articles count on across the areas, so the second starts at index 160 % 100 = 60
            // when 100 were read; the other lists start again in each area. Kinds without a list
            // get id 1.
            const long long id = art == 1 || art == 24 ? artikel[(b * 160 + i) % artikel.size()]
                                 : art == 2            ? kits[i % kits.size()]
                                 : art == 3            ? systeme[i % systeme.size()]
                                 : art == 7            ? angebote[i % angebote.size()]
                                 : art == 22           ? verkauf[i % verkauf.size()]
                                                       : 1;
            // The discount amount must agree with the fixed 10 percent: position 30 costs 40 and
            // has a discount of 4. Quantity cycles through 1 to 4 and Steuer through 0 to 2.
            db.ausführen(QStringLiteral("INSERT INTO Auftragsdetaills (AuftragID, ArtikelID, HerkunftID, Anzahl, Datum, "
                                        "bisDatum, Preis, Kosten, [Rabatt%], Rabatt, Rechnungstext, Artikel, gelöscht, "
                                        "Tage, Pos, zuID, BereichID, Steuer) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 10, ?, ?, "
                                        "?, False, 2.5, ' ', 0, ?, ?)"),
                         {nr, id, art, 1 + i % 4, von, bis, 10.0 + i, (10.0 + i) / 10,
                          QStringLiteral("Rechnungstext %1-%2").arg(b).arg(i), QStringLiteral("Position %1").arg(i),
                          bereich, i % 3});
        }
    }
    // Reached only when every insert succeeded, so the order is committed complete.
    t.bestätigen();
    return nr;
}

} // namespace bench
