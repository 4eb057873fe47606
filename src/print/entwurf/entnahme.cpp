// The withdrawal voucher: the bookings of one project that the withdrawal
// window copied into this workstation's table, by article name, with their
// quantities in the article's unit, and the sum of their amounts.
#include "print/entwurf/koerper.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/charge.h"
#include "data/lesen.h"
#include "platform/db/dialekt.h"
#include "schema/hilfstabellen.h"
#include "platform/dialogs/fehlermeldung.h"

namespace print::lauf {

using platform::db::DbFehler;
using platform::db::Wert;

namespace {

struct Entnahmezeile {
    std::int32_t artikelID = 0;
    Wert charge;
    double eingang = 0, preis = 0, länge = 0, breite = 0, höhe = 0;
    QString artikel;
};

QList<Entnahmezeile> zeilenLesen()
{
    QList<Entnahmezeile> zeilen;
    const QString tabelle = platform::db::dialekt::bezeichner(schema::entnahmeTabellenname());
    try {
        auto rs = core::zustand().Datenbank.öffneRecordset(
            QStringLiteral("SELECT e.ArtikelID, e.ChargenID, e.Eingang, e.Preis, e.Länge, e.Breite, e.Höhe, "
                           "a.Artikel FROM ") + tabelle
            + QStringLiteral(" AS e INNER JOIN Artikel AS a ON e.ArtikelID = a.ArtikelID ORDER BY a.Artikel"));
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            using data::lesen::zahl;
            zeilen << Entnahmezeile{rs.feld(0).alsInt(), rs.feld(1),       zahl(rs.feld(2)),
                                    zahl(rs.feld(3)),    zahl(rs.feld(4)), zahl(rs.feld(5)),
                                    zahl(rs.feld(6)),    data::lesen::text(rs.feld(7))};
        }
    } catch (const DbFehler& f) {
        // Without the workstation's table (nothing was copied) the voucher
        // has no rows: the heading and the sum 0.00. Any other failure to
        // read them is told.
        if (f.nummer() != platform::db::fehlernummer::TabelleFehlt)
            platform::dialogs::fehlerMelden(f);
        return {};
    }
    return zeilen;
}

// The dimensions the unit counts by: m its length, m² also its width, m³
// also its height (a dimension of 0 is not used).
bool längeZählt(std::int32_t e) { return e >= 3 && e <= 5; }
bool breiteZählt(std::int32_t e) { return e == 4 || e == 5; }
bool höheZählt(std::int32_t e) { return e == 5; }

double menge(const Entnahmezeile& z, std::int32_t e)
{
    double m = core::währung(-z.eingang);
    if (längeZählt(e) && z.länge > 0)
        m = core::währung(m * z.länge);
    if (breiteZählt(e) && z.breite > 0)
        m = core::währung(m * z.breite);
    if (höheZählt(e) && z.höhe > 0)
        m = core::währung(m * z.höhe);
    return m;
}

QString zelltext(int feldID, const Entnahmezeile& z, std::int32_t e, double m, double betrag)
{
    const auto maß = [](bool zählt, double wert) { return zählt && wert > 0 ? core::betragText(wert) : QString(); };
    switch (feldID) {
    case 0: return core::betragText(-z.eingang);
    case 1: return z.charge.istNull() ? QString() : QString::number(z.charge.alsGanzzahl());
    case 2: return z.artikel;
    case 3: return maß(längeZählt(e), z.länge);
    case 4: return maß(breiteZählt(e), z.breite);
    case 5: return maß(höheZählt(e), z.höhe);
    case 6: return core::betragText(z.preis, 4);
    case 7: return core::betragText(m, 3);
    case 8: return core::betragText(betrag);
    default: return {};
    }
}

} // namespace

void entnahmeDrucken(Tabelle& t)
{
    Lauf& l = t.l;
    t.kopfzeile(3);
    const QList<Entnahmezeile> zeilen = zeilenLesen();
    if (!zeilen.isEmpty())
        l.teilschrift(t.element.ElementID, 1);
    double summe = 0;
    for (const Entnahmezeile& z : zeilen) {
        std::int32_t e = 0;
        try {
            e = data::GetMengeneinheitsID(z.artikelID);
        } catch (const DbFehler&) {
            // Passed over: counted by the piece.
        }
        const double m = menge(z, e);
        const double betrag = core::währung(z.preis * m);
        // A row is as high as its article name wraps in its column, so that
        // the next row and the sum start below it.
        const double höhe = t.zeilenhöheFür(z.artikel.trimmed(), 4);
        if (!t.platz(höhe))
            return;
        QStringList texte;
        for (const Spalte& s : t.spalten)
            texte << zelltext(s.FeldID, z, e, m, betrag).trimmed();
        t.zeile(4, höhe, texte);
        summe = core::währung(summe + betrag);
    }

    // The sum row, on a follow page when the last row filled the page.
    if (!t.platz(t.zeilenhöhe))
        return;
    double x = t.element.left;
    Spalte ganz;
    ganz.width = t.tabellenbreite() * 100 / l.seitenbreite;
    ganz.Ausrichtung = ausrichtung::links;
    t.zelle(x, ganz, t.zeilenhöhe, QStringLiteral("Summe"), 2);
    x = t.element.left;
    for (const Spalte& s : t.spalten) {
        if (s.FeldID == 8) {
            double zx = x;
            t.zelle(zx, s, t.zeilenhöhe, core::betragText(summe), 2);
        }
        x += t.breite(s);
    }
}

} // namespace print::lauf
