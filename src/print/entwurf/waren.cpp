// The goods of an order on its delivery note (what was issued and is on no
// delivery note yet), its return note (what came back) and its later-delivery
// agreement (what is still out), from the issued material of the order. Own
// and sub-hired material are listed alike: the issued row holds the article
// (rental article or kit) for both, with the supplier in LieferantID.
#include "print/entwurf/koerper.h"
#include "print/entwurf/waren.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "data/lesen.h"

#include <QMap>
#include <optional>
#include <tuple>

namespace print {

namespace {
std::optional<QMap<long long, long long>>& vorgegebeneRückgabe()
{
    static std::optional<QMap<long long, long long>> mengen;
    return mengen;
}
} // namespace

void rückgabemengenVorgeben(std::optional<QMap<long long, long long>> mengen) { vorgegebeneRückgabe() = std::move(mengen); }

} // namespace print

namespace print::lauf {

using platform::db::DbFehler;
using platform::db::Wert;

namespace {

constexpr std::int32_t lieferschein = 1;
constexpr std::int32_t rückgabeschein = 2;
constexpr std::int32_t nachlieferung = 3;

struct Warenzeile {
    double menge = 0;
    std::int32_t artikelID = 0;
    std::int32_t inventarNr = 0;
    std::int16_t herkunft = 0;
};

// One part of the selection: the issued rows of one kind of material with
// their designation and group. `menge` is the quantity summed, `mitInventar`
// keeps numbered items apart.
QString teil(const QString& menge, bool mitInventar, const QString& bedingung, int herkunft, const QString& artikel,
             const QString& artikelID, const QString& bezeichnung, const QString& gruppen)
{
    return QStringLiteral("SELECT Sum(%1) AS fertig, k.ArtikelID AS ArtikelID, %2 AS InventarNr, k.HerkunftID AS "
                          "HerkunftID, a.%3 AS Bezeichnung, g.Artikelgruppe AS Artikelgruppe, Nz(k.LieferantID, 0) AS "
                          "LieferantID FROM (Kommissionen AS k INNER JOIN %4 AS a ON k.ArtikelID = a.%5) LEFT JOIN %6 "
                          "AS g ON a.ArtikelgruppenID = g.ArtikelgruppenID WHERE k.AuftragID = ? AND k.HerkunftID = %7"
                          "%8 GROUP BY k.ArtikelID, k.HerkunftID, a.%3, g.Artikelgruppe, Nz(k.LieferantID, 0)%9")
        .arg(menge, mitInventar ? QStringLiteral("k.InventarNr") : QStringLiteral("0"), bezeichnung, artikel,
             artikelID, gruppen)
        .arg(herkunft)
        .arg(bedingung, mitInventar ? QStringLiteral(", k.InventarNr") : QString());
}

QString auswahl(std::int32_t entwurf)
{
    const QString kits = QStringLiteral("KombiArtikel");
    const QString artikel = QStringLiteral("ArtikelBezeichnungen");
    const auto parts = [&](const QString& menge, bool inventar, const QString& bedingung, bool verkauf) {
        QString sql = teil(menge, inventar, bedingung, 2, kits, QStringLiteral("KombiArtikelID"),
                           QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("Artikelgruppen"))
                      + QStringLiteral(" UNION ALL ")
                      + teil(menge, inventar, bedingung, 1, artikel, QStringLiteral("ArtikelBezeichnungID"),
                             QStringLiteral("ArtikelBezeichnung"), QStringLiteral("Artikelgruppen"));
        if (verkauf)
            sql += QStringLiteral(" UNION ALL ")
                   + teil(menge, inventar, bedingung + QStringLiteral(" AND Nz(k.LieferantID, 0) = 0"), 22,
                          QStringLiteral("Artikel"), QStringLiteral("ArtikelID"), QStringLiteral("Artikel"),
                          QStringLiteral("ArtikelgruppenEinkauf"));
        return sql;
    };
    switch (entwurf) {
    case lieferschein:
        return parts(QStringLiteral("k.Anzahl"), true, QStringLiteral(" AND k.zurück = 0"), true)
               + QStringLiteral(" ORDER BY Artikelgruppe, Bezeichnung, InventarNr");
    case rückgabeschein:
        return parts(QStringLiteral("k.Anzahlzurück"), false, QStringLiteral(" AND k.Anzahlzurück > 0"), true)
               + QStringLiteral(" ORDER BY Artikelgruppe, Bezeichnung");
    // What is still out: own and sub-hired material; sold goods do not come
    // back.
    case nachlieferung:
        return parts(QStringLiteral("k.Anzahl - Nz(k.Anzahlzurück, 0)"), false, QString(), false)
               + QStringLiteral(" ORDER BY Artikelgruppe, Bezeichnung");
    default: return {};
    }
}

// The return note from the quantities its window is confirming: the rows
// named, each with its designation and group, summed per article, kind and
// supplier as the note's own selection sums them, in its order.
QList<Warenzeile> rückgabeAusMengen(std::int32_t auftragNr, const QMap<long long, long long>& mengen)
{
    const auto teilAus = [](int herkunft, const QString& artikel, const QString& artikelID, const QString& bezeichnung, const QString& gruppen,
                            const QString& bedingung) {
        return QStringLiteral("SELECT k.rowid AS Zeile, k.ArtikelID AS ArtikelID, k.HerkunftID AS HerkunftID, Nz(k.LieferantID, 0) AS LieferantID, "
                              "a.%1 AS Bezeichnung, g.Artikelgruppe AS Artikelgruppe FROM (Kommissionen AS k INNER JOIN %2 AS a "
                              "ON k.ArtikelID = a.%3) LEFT JOIN %4 AS g ON a.ArtikelgruppenID = g.ArtikelgruppenID "
                              "WHERE k.AuftragID = ? AND k.HerkunftID = %5 AND k.Anzahlzurück > 0%6")
            .arg(bezeichnung, artikel, artikelID, gruppen)
            .arg(herkunft)
            .arg(bedingung);
    };
    const QString sql =
        teilAus(2, QStringLiteral("KombiArtikel"), QStringLiteral("KombiArtikelID"), QStringLiteral("KombiArtikelBezeichnung"),
                QStringLiteral("Artikelgruppen"), QString()) +
        QStringLiteral(" UNION ALL ") +
        teilAus(1, QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("ArtikelBezeichnungID"), QStringLiteral("ArtikelBezeichnung"),
                QStringLiteral("Artikelgruppen"), QString()) +
        QStringLiteral(" UNION ALL ") +
        teilAus(22, QStringLiteral("Artikel"), QStringLiteral("ArtikelID"), QStringLiteral("Artikel"), QStringLiteral("ArtikelgruppenEinkauf"),
                QStringLiteral(" AND Nz(k.LieferantID, 0) = 0")) +
        QStringLiteral(" ORDER BY Artikelgruppe, Bezeichnung, ArtikelID, HerkunftID, LieferantID");
    QList<Warenzeile> zeilen;
    QList<std::tuple<long long, long long, long long, QString, QString>> schlüssel;
    auto rs = core::zustand().Datenbank.öffneRecordset(sql, {Wert(auftragNr), Wert(auftragNr), Wert(auftragNr)});
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        const auto menge = mengen.find(rs.feld(0).alsGanzzahl());
        if (menge == mengen.end()) continue;  // came back after the note was read: the next note lists it
        const std::tuple<long long, long long, long long, QString, QString> s{rs.feld(1).alsGanzzahl(), rs.feld(2).alsGanzzahl(),
                                                                            rs.feld(3).alsGanzzahl(), rs.feld(4).alsText(), rs.feld(5).alsText()};
        const qsizetype i = schlüssel.indexOf(s);
        if (i >= 0) {
            zeilen[i].menge += static_cast<double>(*menge);
            continue;
        }
        schlüssel << s;
        Warenzeile z;
        z.menge = static_cast<double>(*menge);
        z.artikelID = rs.feld(1).alsInt();
        z.herkunft = static_cast<std::int16_t>(rs.feld(2).alsInt());
        zeilen << z;
    }
    return zeilen;
}

QList<Warenzeile> zeilenLesen(std::int32_t entwurf, std::int32_t auftragNr, int teile)
{
    if (entwurf == rückgabeschein && auftragNr > 0 && vorgegebeneRückgabe())
        return rückgabeAusMengen(auftragNr, *vorgegebeneRückgabe());
    const QString sql = auswahl(entwurf);
    QList<Warenzeile> zeilen;
    if (sql.isEmpty() || auftragNr <= 0)
        return zeilen;
    QList<Wert> parameter;
    for (int i = 0; i < teile; ++i)
        parameter << auftragNr;
    auto rs = core::zustand().Datenbank.öffneRecordset(sql, parameter);
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        Warenzeile z;
        z.menge = data::lesen::zahl(rs.feld(0));
        z.artikelID = rs.feld(1).alsInt();
        z.inventarNr = rs.feld(2).istNull() ? 0 : rs.feld(2).alsInt();
        z.herkunft = static_cast<std::int16_t>(rs.feld(3).alsInt());
        zeilen << z;
    }
    return zeilen;
}

struct Warenlauf {
    Tabelle& t;
    std::int32_t entwurf;
    double gesamtgewicht = 0;
    double gesamtmenge = 0;  // the pieces of the listed rows, the figure of the total row's count

    QString zelltext(int feldID, const Warenzeile& z, const QString& artikel)
    {
        std::int32_t id = z.artikelID;
        std::int16_t herkunft = z.herkunft;
        try {
            switch (feldID) {
            case 0: return core::zahltext(z.menge);
            case 1: return artikel;
            case 2: return data::GetArtikelNr(id, herkunft);
            // Only the delivery note lists single items.
            case 3: return entwurf == lieferschein ? data::GetZusatzcode(z.inventarNr) : QString();
            case 4: {
                if (herkunft != 1)
                    return QStringLiteral(" ");
                const std::optional<double> wert = verlustwert(t.l, id);
                return wert ? core::betragText(*wert) : QString();
            }
            case 5: return core::betragText(data::GetArtikelLänge(id, herkunft), 3);
            case 6: return core::betragText(data::GetArtikelBreite(id, herkunft), 3);
            case 7: return core::betragText(data::GetArtikelHöhe(id, herkunft), 3);
            case 8: {
                const double gewicht = data::GetArtikelGewicht(id, herkunft);
                gesamtgewicht += z.menge * gewicht;
                return core::betragText(gewicht, 3);
            }
            default: return {};
            }
        } catch (const DbFehler&) {
            return {};  // passed over: a value that cannot be read leaves its cell empty
        }
    }

    QString summentext(int feldID) const
    {
        switch (feldID) {
        // The count column adds up what the rows above it list.
        case 0: return core::zahltext(gesamtmenge);
        case 1: return QStringLiteral("Total");
        case 8: return core::betragText(gesamtgewicht, 3);
        default: return QStringLiteral(" ");
        }
    }

    // Each cell as high as its own column's rows, n times.
    void zeile(std::int16_t teil, int n, const QStringList& texte)
    {
        double x = t.element.left;
        for (qsizetype i = 0; i < t.spalten.size(); ++i)
            t.zelle(x, t.spalten[i], t.spalten[i].Zeilenhöhe * n, texte[i], teil);
    }
};

} // namespace

void warenDrucken(Tabelle& t)
{
    Lauf& l = t.l;
    t.kopfzeile(3);
    QList<Warenzeile> zeilen;
    try {
        zeilen = zeilenLesen(l.entwurfID, l.kontext.AuftragNr, l.entwurfID == nachlieferung ? 2 : 3);
    } catch (const DbFehler&) {
        return;  // passed over: the heading row alone
    }
    if (zeilen.isEmpty())
        return;
    l.teilschrift(t.element.ElementID, 4);
    Warenlauf w{t, l.entwurfID};
    // The article text is the kind of text the second column shows.
    const Spalte* zweite = t.spalten.size() > 1 ? &t.spalten[1] : nullptr;
    const auto textart = static_cast<std::int16_t>(zweite ? zweite->FeldID : 0);
    const bool mitText = textart >= 1 && textart <= 3;
    // The body rows of a list; false when the run ended at a page break.
    const auto zeilenDrucken = [&](const QList<Warenzeile>& liste, bool zählen) {
        for (const Warenzeile& z : liste) {
            if (!(z.menge > 0))
                continue;
            QString artikel;
            try {
                std::int32_t id = z.artikelID;
                std::int16_t herkunft = z.herkunft;
                artikel = mitText ? data::GetFremdsprachentext(id, herkunft, l.sprachID, textart) : QString();
            } catch (const DbFehler&) {
                // Passed over: the row without its text.
            }
            int n = 1;
            if (zweite) {
                l.teilschrift(t.element.ElementID, 4);
                n = std::max<int>(1, GetZeilenanzahl(artikel, t.breite(*zweite) * l.maßstab, l.ziel));
            }
            // One row height is kept free, however many lines the row takes.
            if (!t.platz(t.zeilenhöhe))
                return false;
            // The article column prints the article text of its kind; the
            // other columns the data their FeldID names.
            QStringList texte;
            for (qsizetype i = 0; i < t.spalten.size(); ++i)
                texte << w.zelltext(i == 1 && mitText ? 1 : t.spalten[i].FeldID, z, artikel);
            w.zeile(4, n, texte);
            if (zählen)
                w.gesamtmenge += z.menge;
            t.y += n * t.zeilenhöhe;
        }
        return true;
    };
    if (!zeilenDrucken(zeilen, true))
        return;
    QStringList summe;
    for (qsizetype i = 0; i < t.spalten.size(); ++i)
        summe << w.summentext(i == 1 && mitText ? 1 : t.spalten[i].FeldID);
    w.zeile(2, 1, summe);

    // The return note also names what is still out, below its total: the
    // customer signs for what came back and sees what is missing.
    if (l.entwurfID != rückgabeschein)
        return;
    QList<Warenzeile> fehlend;
    try {
        for (const Warenzeile& z : zeilenLesen(nachlieferung, l.kontext.AuftragNr, 2))
            if (z.menge > 0)
                fehlend << z;
    } catch (const DbFehler&) {
        return;  // passed over: the note without the missing material
    }
    if (fehlend.isEmpty())
        return;
    t.y += t.zeilenhöhe;
    if (!t.platz(t.zeilenhöhe))
        return;
    QStringList kopf;
    for (qsizetype i = 0; i < t.spalten.size(); ++i)
        kopf << ((i == 1 && mitText) || (!mitText && t.spalten[i].FeldID == 1) ? QStringLiteral("Noch nicht zurückgegeben:")
                                                                                : QStringLiteral(" "));
    w.zeile(2, 1, kopf);
    t.y += t.zeilenhöhe;
    (void)zeilenDrucken(fehlend, false);
}

} // namespace print::lauf
