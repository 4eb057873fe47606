// The carry-over of a year's stock ledger into the next year's file: one row
// per article, batch and dimensions, holding what last year's rows sum to.
#include "schema/fibu.h"

#include <QDate>
#include <QHash>
#include <vector>

namespace schema {

using platform::db::Verbindung;
using platform::db::Wert;

namespace {

// The key of a group: article, batch and the three dimensions, each of them
// Null or a number (Null a value of its own).
QString schlüsselTeil(const Wert& w)
{
    if (w.istNull()) return QStringLiteral("-");
    return QString::number(w.alsDouble(), 'g', 17);
}

QString gruppenschlüssel(const Wert& artikel, const Wert& charge, const Wert& länge, const Wert& breite,
                         const Wert& höhe)
{
    return schlüsselTeil(artikel) + QLatin1Char('|') + schlüsselTeil(charge) + QLatin1Char('|') + schlüsselTeil(länge)
           + QLatin1Char('|') + schlüsselTeil(breite) + QLatin1Char('|') + schlüsselTeil(höhe);
}

struct Gruppe {
    Wert artikel, charge, länge, breite, höhe;
    double summe = 0;
    Wert preis, lieferant;  // of the group's earliest row that has one
};

struct Vortragszeile {
    qint64 id = 0;
    Wert eingang, preis, lieferant, datum;
};

bool gleich(const Wert& a, const Wert& b)
{
    if (a.istNull() || b.istNull()) return a.istNull() && b.istNull();
    return a.alsDouble() == b.alsDouble();
}

} // namespace

QString vortragstext() { return QStringLiteral("Saldo aus Vorjahr"); }

void vortragSchreiben(Verbindung& alt, Verbindung& neu, int jahr)
{
    std::vector<Gruppe> gruppen;
    QHash<QString, std::size_t> gruppeNach;
    {
        auto rs = alt.öffneRecordset(QStringLiteral("SELECT ArtikelID, ChargenID, Länge, Breite, Höhe, Eingang, Preis, "
                                                    "LieferantID FROM ArtikelKonten ORDER BY ID"));
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const Wert artikel = rs.feld(0), charge = rs.feld(1), länge = rs.feld(2), breite = rs.feld(3),
                       höhe = rs.feld(4);
            const QString schlüssel = gruppenschlüssel(artikel, charge, länge, breite, höhe);
            auto it = gruppeNach.constFind(schlüssel);
            if (it == gruppeNach.constEnd()) {
                it = gruppeNach.insert(schlüssel, gruppen.size());
                gruppen.push_back({artikel, charge, länge, breite, höhe, 0, Wert(), Wert()});
            }
            Gruppe& g = gruppen[*it];
            g.summe += rs.feld(5).alsDouble();
            if (g.preis.istNull()) g.preis = rs.feld(6);
            if (g.lieferant.istNull()) g.lieferant = rs.feld(7);
        }
    }
    if (gruppen.empty()) return;  // nothing to carry

    // The carry-over rows of earlier runs, by their group.
    QHash<QString, Vortragszeile> vorhanden;
    std::vector<qint64> doppelt;  // a group's further rows
    {
        auto rs = neu.öffneRecordset(
            QStringLiteral("SELECT ID, ArtikelID, ChargenID, Länge, Breite, Höhe, Eingang, Preis, LieferantID, Datum "
                           "FROM ArtikelKonten WHERE BNr = 0 AND Gegen = ? AND Buchungstext = ? ORDER BY ID"),
            {VortragGegenkonto, vortragstext()});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const QString schlüssel = gruppenschlüssel(rs.feld(1), rs.feld(2), rs.feld(3), rs.feld(4), rs.feld(5));
            if (vorhanden.contains(schlüssel)) {
                doppelt.push_back(rs.feld(0).alsGanzzahl());
                continue;
            }
            vorhanden.insert(schlüssel, {rs.feld(0).alsGanzzahl(), rs.feld(6), rs.feld(7), rs.feld(8), rs.feld(9)});
        }
    }

    const Wert neujahr(QDate(jahr, 1, 1));
    for (const Gruppe& g : gruppen) {
        const QString schlüssel = gruppenschlüssel(g.artikel, g.charge, g.länge, g.breite, g.höhe);
        const Wert preis = g.preis.istNull() ? Wert() : Wert::währung(g.preis.alsDouble());
        const Wert eingang(g.summe);
        auto it = vorhanden.constFind(schlüssel);
        if (it == vorhanden.constEnd()) {
            neu.ausführen(QStringLiteral("INSERT INTO ArtikelKonten (ChargenID, ArtikelID, Eingang, Preis, Länge, "
                                         "Breite, Höhe, Buchungstext, BNr, LieferantID, Gegen, Datum) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?)"),
                          {g.charge, g.artikel, eingang, preis, g.länge, g.breite, g.höhe, vortragstext(),
                           g.lieferant, VortragGegenkonto, neujahr});
            continue;
        }
        if (gleich(it->eingang, eingang) && gleich(it->preis, preis) && gleich(it->lieferant, g.lieferant)
            && gleich(it->datum, neujahr))
            continue;  // unchanged since the last run
        neu.ausführen(QStringLiteral("UPDATE ArtikelKonten SET Eingang = ?, Preis = ?, LieferantID = ?, Datum = ? "
                                     "WHERE ID = ?"),
                      {eingang, preis, g.lieferant, neujahr, static_cast<long long>(it->id)});
    }
    // A group carried more than once (by runs that appended instead of
    // overwriting) keeps its first row only.
    for (const qint64 id : doppelt)
        neu.ausführen(QStringLiteral("DELETE FROM ArtikelKonten WHERE ID = ?"), {static_cast<long long>(id)});
}

} // namespace schema
