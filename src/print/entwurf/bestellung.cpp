// The purchase order and its cancellation: what is ordered from one
// supplier (the basket) or cancelled with him (orders marked with 0), one row
// per basket or order row with its offer; measured articles (m, m², m³) are
// described by their pieces and counted and priced in their unit.
#include "print/entwurf/koerper.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/charge.h"
#include "data/hilfen.h"
#include "data/lesen.h"
#include "platform/dialogs/fehlermeldung.h"

namespace print::lauf {

using platform::db::DbFehler;
using platform::db::Wert;

namespace {

constexpr std::int32_t stornierung = 16;

struct Bestellzeile {
    double anzahl = 0;
    std::int32_t artikelID = 0;
    double preis = 0;
    QString bestellnummer;
    QString bezeichnung;
};

QList<Bestellzeile> zeilenLesen(const Lauf& l)
{
    // Basket rows still in the basket, or orders marked for cancellation
    // (storniert 0: never marked is Null, unmarked -1, cancelled a later day).
    QString sql = l.druckNr == stornierung
                      ? QStringLiteral("SELECT b.Bestellmenge, a.ArtikelID, a.Preis, a.Bestellnummer, "
                                       "a.LieferantenArtikelbezeichnung FROM Bestellungen AS b INNER JOIN "
                                       "AngeboteEinkauf AS a ON b.AngebotID = a.AngebotID WHERE b.storniert = 0")
                      : QStringLiteral("SELECT k.Anzahl, a.ArtikelID, a.Preis, a.Bestellnummer, "
                                       "a.LieferantenArtikelbezeichnung FROM Einkaufskorb AS k INNER JOIN "
                                       "AngeboteEinkauf AS a ON k.AngebotID = a.AngebotID WHERE k.gelöscht = False");
    QList<Wert> parameter;
    // The purchase order's supplier is the offer's; a cancellation's the
    // order's own, as the running orders list them.
    if (!l.vorschau) {
        sql += l.druckNr == stornierung ? QStringLiteral(" AND b.LieferantID = ?") : QStringLiteral(" AND a.LieferantID = ?");
        parameter << l.kontext.LieferantID;
    }
    sql += l.druckNr == stornierung ? QStringLiteral(" ORDER BY b.BestellID") : QStringLiteral(" ORDER BY k.ID");
    QList<Bestellzeile> zeilen;
    try {
        for (auto rs = core::zustand().Datenbank.öffneRecordset(sql, parameter); !rs.eof(); rs.nächsterDatensatz()) {
            Bestellzeile z;
            z.anzahl = data::lesen::zahl(rs.feld(0));
            z.artikelID = rs.feld(1).istNull() ? 0 : rs.feld(1).alsInt();
            z.preis = data::lesen::zahl(rs.feld(2));
            z.bestellnummer = rs.feld(3).istNull() ? QString() : rs.feld(3).alsText();
            z.bezeichnung = rs.feld(4).istNull() ? QString() : rs.feld(4).alsText();
            zeilen << z;
        }
    } catch (const DbFehler& f) {
        // Rows that cannot be read are told of; the table then has its
        // heading alone, never a short order without a word.
        platform::dialogs::fehlerMelden(f);
        return {};
    }
    return zeilen;
}

// The article's unit and dimensions; unit 0 when the article cannot be read.
struct Artikelmaße {
    std::int32_t einheit = 0;
    double länge = 0, breite = 0, höhe = 0;
};

Artikelmaße maßeLesen(std::int32_t artikelID)
{
    Artikelmaße m;
    try {
        m.einheit = data::GetMengeneinheitsID(artikelID);
        if (m.einheit >= 3 && m.einheit <= 5) {
            m.länge = data::GetVerkaufsArtikelLänge(artikelID);
            m.breite = data::GetVerkaufsArtikelBreite(artikelID);
            m.höhe = data::GetVerkaufsArtikelHöhe(artikelID);
        }
    } catch (const DbFehler&) {
        return {};  // no unit: the quantity and amount cells stay empty
    }
    return m;
}

// The designation of the offer, or the article's name when it has none; for
// a measured unit followed by the pieces ("( 4 Stück von 2.5 m)").
QString artikeltext(const Bestellzeile& z, const Artikelmaße& m)
{
    QString text = z.bezeichnung;
    if (text.trimmed().isEmpty()) {
        try {
            text = data::GetVerkaufsArtikelname(z.artikelID);
        } catch (const DbFehler&) {
            text.clear();  // a deleted or missing article has no name
        }
    }
    const auto zahl = [](double w) { return core::zahltextOhneNull(w); };
    const QString stück = QStringLiteral(" (") + zahl(z.anzahl) + QStringLiteral(" Stück von") + zahl(m.länge);
    switch (m.einheit) {
    case 3: return text + stück + QStringLiteral(" m)");
    case 4: return text + stück + QStringLiteral(" x") + zahl(m.breite) + QStringLiteral(" m)");
    case 5:
        return text + stück + QStringLiteral(" x") + zahl(m.breite) + QStringLiteral(" x") + zahl(m.höhe)
               + QStringLiteral(" m)");
    default: return text;
    }
}

// The quantity in the article's unit; no value for an unknown unit.
std::optional<double> menge(double anzahl, const Artikelmaße& m)
{
    switch (m.einheit) {
    case 1:
    case 2: return anzahl;
    case 3: return anzahl * m.länge;
    case 4: return anzahl * m.länge * m.breite;
    case 5: return anzahl * m.länge * m.breite * m.höhe;
    default: return std::nullopt;
    }
}

QString zelltext(int feldID, const Bestellzeile& z, const Artikelmaße& m, const QString& artikel)
{
    const std::optional<double> q = menge(z.anzahl, m);
    switch (feldID) {
    case 1: return q ? core::zahltextOhneNull(*q) : QString();
    case 2:
        try {
            return m.einheit > 0 ? data::GetMasseinheit(m.einheit) : QString();
        } catch (const DbFehler&) {
            return {};
        }
    case 3: return artikel;
    case 4: return z.bestellnummer;
    case 5: return core::betragText(z.preis);
    case 6: return q ? core::betragText(*q * z.preis) : QString();
    default: return {};
    }
}

} // namespace

void bestellungDrucken(Tabelle& t)
{
    Lauf& l = t.l;
    t.kopfzeile(0);
    // A print without a chosen supplier lists nothing.
    if (!l.vorschau && l.kontext.LieferantID <= 0)
        return;
    const Spalte* textspalte = t.spalte(3);
    for (const Bestellzeile& z : zeilenLesen(l)) {
        const Artikelmaße m = maßeLesen(z.artikelID);
        const QString artikel = artikeltext(z, m);
        double höhe = t.zeilenhöhe;
        if (textspalte) {
            l.teilschrift(t.element.ElementID, 1);
            const int n = data::GetZeilenanzahl2(float(t.breite(*textspalte) * l.maßstab), artikel, l.ziel);
            höhe += (n - 1) * l.ziel.texthöhe(QStringLiteral("A")) / l.maßstab;
        }
        // One row height is kept free for the row, however tall it is drawn.
        if (!t.platz(t.zeilenhöhe))
            return;
        QStringList texte;
        for (const Spalte& s : t.spalten)
            texte << zelltext(s.FeldID, z, m, artikel);
        t.zeile(1, höhe, texte);
    }
}

} // namespace print::lauf
