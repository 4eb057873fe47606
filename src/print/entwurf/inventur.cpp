// The valuation of a stocktaking: one line per counted item, with purchase
// price, written-off amount, book value and who counted it when, and the sum
// of the book values of the lines: the items and the sum that the
// stocktaking window's evaluation shows, whether or not their articles are
// counted by barcode.
//
// Columns by FeldID: 0 count, 1 article, 2 inventory number, 3 purchase
// price, 4 written off, 5 book value, 6 counted by and on; the sum row shows
// "Summe" under 1 and the sum under 5.
#include "print/entwurf/koerper.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/lesen.h"
#include "data/nachschlagen.h"
#include "platform/dialogs/fehlermeldung.h"

namespace print::lauf {

using platform::db::DbFehler;
using platform::db::Wert;

namespace {

struct Inventurzeile {
    Wert personalID, gezählt, inventarNr;
    QString artikel;
    double anschaffung = 0, abgeschrieben = 0;
    std::int32_t artikelID = 0;
};

// A Currency value read for the valuation: an empty one (the item entry
// leaves `abgeschrieben` so until the next start fills it) counts 0.
double betrag(const Wert& w) { return w.istNull() ? 0.0 : data::lesen::zahl(w); }

// The counted items of the stocktaking, every article's, as the window's
// evaluation lists them. One group per item (the inventory number is one of
// the keys), so that each line stands for one item. Rows that cannot be read
// are told of, and the table then has none.
QList<Inventurzeile> zeilenLesen(std::int32_t inventurID)
{
    QList<Inventurzeile> zeilen;
    try {
        auto rs = core::zustand().Datenbank.öffneRecordset(
            QStringLiteral(
                "SELECT i.PersonalID, b.ArtikelBezeichnung, e.abgeschrieben, i.gezählt, e.Anschaffungspreis, "
                "e.ArtikelbezeichnungID, e.Barcodevergeben, i.InventarNr FROM (Inventur AS i INNER JOIN Einzelteile "
                "AS e ON i.InventarNr = e.InventarNr) INNER JOIN ArtikelBezeichnungen AS b ON "
                "e.ArtikelbezeichnungID = b.ArtikelBezeichnungID WHERE i.InventurID = ? AND i.gelöscht = False "
                "AND i.gezählt > 0 GROUP BY i.PersonalID, b.ArtikelBezeichnung, e.abgeschrieben, i.gezählt, "
                "e.Anschaffungspreis, e.ArtikelbezeichnungID, e.Barcodevergeben, i.InventarNr "
                "ORDER BY b.ArtikelBezeichnung, i.InventarNr"),
            {inventurID});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            Inventurzeile z;
            z.personalID = rs.feld(0);
            z.artikel = rs.feld(1).istNull() ? QString() : data::lesen::text(rs.feld(1));
            z.abgeschrieben = betrag(rs.feld(2));
            z.gezählt = rs.feld(3);
            z.anschaffung = betrag(rs.feld(4));
            z.artikelID = rs.feld(5).istNull() ? 0 : rs.feld(5).alsInt();
            z.inventarNr = rs.feld(7);
            zeilen << z;
        }
    } catch (const DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        return {};
    }
    return zeilen;
}

QString gezähltVon(const Inventurzeile& z)
{
    QString wer;
    try {
        wer = data::GetSuchname(z.personalID.istNull() ? 0 : z.personalID.alsInt());
    } catch (const DbFehler&) {
        // Passed over: the date alone.
    }
    return wer + QStringLiteral(" ") + z.gezählt.alsDatum().toString(QStringLiteral("dd.MM.yy"));
}

QString zelltext(int feldID, const Inventurzeile& z, double buchwert)
{
    switch (feldID) {
    case 0: return QStringLiteral("1");
    case 1: return z.artikel;
    case 2: return z.inventarNr.istNull() ? QString() : QString::number(z.inventarNr.alsGanzzahl());
    case 3: return core::betragText(z.anschaffung);
    case 4: return core::betragText(z.abgeschrieben);
    case 5: return core::betragText(buchwert);
    case 6: return gezähltVon(z);
    default: return {};
    }
}

} // namespace

void inventurDrucken(Tabelle& t)
{
    Lauf& l = t.l;
    t.kopfzeile(3);
    // Each line moves down before it is drawn.
    t.y -= t.zeilenhöhe;
    double summe = 0;
    const QList<Inventurzeile> zeilen =
        l.kontext.InventurID > 0 ? zeilenLesen(l.kontext.InventurID) : QList<Inventurzeile>{};
    for (const Inventurzeile& z : zeilen) {
        if (!t.platz(0))
            return;
        t.y += t.zeilenhöhe;
        const double buchwert = core::währung(z.anschaffung - z.abgeschrieben);
        QStringList texte;
        for (const Spalte& s : t.spalten)
            texte << zelltext(s.FeldID, z, buchwert).trimmed();
        const double y = t.y;
        t.zeile(4, t.zeilenhöhe, texte);
        t.y = y;
        summe = core::währung(summe + buchwert);
    }
    t.y += t.zeilenhöhe;
    QStringList texte;
    for (const Spalte& s : t.spalten)
        texte << (s.FeldID == 1 ? QStringLiteral("Summe") : s.FeldID == 5 ? core::betragText(summe) : QString());
    const double y = t.y;
    t.zeile(2, t.zeilenhöhe, texte);
    t.y = y;
}

} // namespace print::lauf
