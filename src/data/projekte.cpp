/*
 * Creates a project by reviving a deleted row where the stock ledger allows it, and by inserting a
 * new one otherwise. The ledger file is read first; the choice of row and the write then share one
 * transaction on the caller's connection.
 */
#include "data/projekte.h"

#include "schema/fibu.h"
#include "data/geloeschte_zeilen.h"
#include "core/zustand.h"

#include <QDate>
#include <QFileInfo>
#include <QSet>
#include <optional>

namespace data {

using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Verbindung;
using platform::db::Wert;

namespace {

// The projects that this year's stock ledger books on. No file of the year:
// none. A file that cannot be read names every project, so nothing is taken
// over on a guess.
std::optional<QSet<std::int64_t>> gebuchteProjekte()
{
    const QString datei = schema::fibuDatei(QString::number(QDate::currentDate().year()));
    QSet<std::int64_t> ids;
    // An empty set leaves every deleted row open for reuse, while nullopt below rules reuse out.
    if (!QFileInfo::exists(datei)) return ids;
    try {
        Verbindung f = Verbindung::öffnen(datei);
        auto rs = f.öffneRecordset(
            QStringLiteral("SELECT DISTINCT ProjektID FROM ArtikelKonten WHERE ProjektID IS NOT NULL"));
        for (; !rs.eof(); rs.nächsterDatensatz()) ids.insert(rs.feld(0).alsGanzzahl());
    } catch (const DbFehler&) {
        return std::nullopt;
    }
    return ids;
}

} // namespace

std::int32_t ProjektAnlegen(Verbindung& v, const QString& name)
{
    const Feldwerte werte{{QStringLiteral("Projektname"), Wert(name)},
                          {QStringLiteral("gelöscht"), Wert(false)},
                          {QStringLiteral("gesperrt"), Wert(QStringLiteral("0"))},
                          {QStringLiteral("gebucht"), Wert(false)}};
    const auto gebucht = gebuchteProjekte();

    Transaktion t(v);
    std::int64_t id = 0;
    if (gebucht) {
        auto rs = v.öffneRecordset(QStringLiteral("SELECT ID FROM Projekte WHERE gelöscht = true ORDER BY ID"));
        for (; !rs.eof() && id == 0; rs.nächsterDatensatz()) {
            const std::int64_t kandidat = rs.feld(0).alsGanzzahl();
            // With deleted rows 4, 7 and 9 and bookings on 4, row 4 is skipped and 7 is tried; if
            // it cannot be taken, 9 follows. An id still 0 after the loop leads to the insert.
            if (!gebucht->contains(kandidat) && gelöschteZeileNehmen(v, QStringLiteral("Projekte"), QStringLiteral("ID"), kandidat, werte))
                id = kandidat;
        }
    }
    if (id == 0) {
        // The values are bound by position, so this column list must keep the order of werte.
        v.ausführen(QStringLiteral("INSERT INTO Projekte (Projektname, gelöscht, gesperrt, gebucht) VALUES (?, ?, ?, ?)"),
                    werteAus(werte));
        id = v.letzteId();
    }
    t.bestätigen();
    return static_cast<std::int32_t>(id);
}

} // namespace data
