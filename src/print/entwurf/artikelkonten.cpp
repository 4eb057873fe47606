// The article ledger: every booking of one year's stock ledger, article by
// article (a name row before, a sums row after each article), and the grand
// total. The year's file is only read: through a connection of its own,
// when it exists, so that printing a ledger never creates a yearly file and
// leaves the program's yearly connection as it was.
#include "print/entwurf/koerper.h"

#include "schema/fibu.h"
#include "core/geld.h"
#include "core/zustand.h"
#include "data/charge.h"
#include "data/lesen.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>

namespace print::lauf {

using platform::db::DbFehler;
using platform::db::Verbindung;
using platform::db::Wert;

namespace {

// A year of four digits; anything else names no yearly file.
bool istJahr(const QString& jahr)
{
    static const QRegularExpression vierZiffern(QStringLiteral("^[0-9]{4}$"));
    return vierZiffern.match(jahr).hasMatch();
}

QString text(const Wert& w) { return w.istNull() ? QString() : w.alsText(); }

struct Buchung {
    Wert ChargenID, Eingang, Preis, Länge, Breite, Höhe, Buchungstext, ArtikelID, Datum, BNr, Gegen, ProjektID;
};

Buchung buchungLesen(const platform::db::Recordset& rs)
{
    return {rs.feld(0), rs.feld(1), rs.feld(2), rs.feld(3), rs.feld(4),  rs.feld(5),
            rs.feld(6), rs.feld(7), rs.feld(8), rs.feld(9), rs.feld(10), rs.feld(11)};
}

struct Kontenlauf {
    Tabelle& t;
    std::map<std::int32_t, std::int32_t> einheiten;  // unit per article, read once
    double artikelmenge = 0, artikelbetrag = 0, gesamt = 0;

    Lauf& l() { return t.l; }

    std::int32_t einheit(std::int32_t artikelID)
    {
        auto it = einheiten.find(artikelID);
        if (it != einheiten.end())
            return it->second;
        std::int32_t e = 0;
        try {
            e = data::GetMengeneinheitsID(artikelID);
        } catch (const DbFehler&) {
            // Passed over: an unknown article shows no dimensions.
        }
        return einheiten[artikelID] = e;
    }

    // One cell at x in the font of part `schrift` with the fill of part
    // `füllung`.
    void zelle(double x, double breite, const QString& inhalt, int ausrichtung, std::int16_t schrift,
               std::int16_t füllung)
    {
        Lauf& r = l();
        r.teilschrift(t.element.ElementID, schrift);
        double zx = x * r.maßstab;
        TabellenzelleDrucken(zx, t.y * r.maßstab, breite * r.maßstab, t.zeilenhöhe * r.maßstab, t.rahmen, inhalt,
                             ausrichtung, r.ziel, r.teil(t.element.ElementID, füllung).füllung);
    }

    // A row of part 2: the label across the table, then the given fields'
    // cells in their columns.
    void summenzeile(const QString& beschriftung, const std::map<int, QString>& felder)
    {
        zelle(t.element.left, t.tabellenbreite(), beschriftung, ausrichtung::links, 2, 2);
        double x = t.element.left;
        for (const Spalte& s : t.spalten) {
            const auto f = felder.find(s.FeldID);
            if (f != felder.end())
                zelle(x, t.breite(s), f->second, s.Ausrichtung, 2, 2);
            x += t.breite(s);
        }
    }

    void artikelsummen()
    {
        summenzeile(QStringLiteral("Artikelsummen"),
                    {{7, core::betragText(artikelmenge, 3)}, {8, core::betragText(artikelbetrag)}});
    }

    void namenszeile(std::int32_t artikelID)
    {
        QString name;
        try {
            name = data::GetVerkaufsArtikelname(artikelID);
        } catch (const DbFehler&) {
            // A deleted or missing article: its name row stays empty.
        }
        zelle(t.element.left, t.tabellenbreite(), name, ausrichtung::links, 2, 1);
    }

    QString zelltext(int feldID, const Buchung& b, std::int32_t einheit, double anzahl, double menge, double betrag)
    {
        const bool gemessen = einheit >= 3 && einheit <= 5;
        const auto maß = [&](const Wert& w) {
            return gemessen ? core::betragText(w.istNull() ? 0.0 : data::lesen::zahl(w)) : QString();
        };
        switch (feldID) {
        case 0: return b.Datum.istNull() ? QString() : b.Datum.alsDatum().toString(QStringLiteral("dd.MM.yy"));
        case 1:
            return b.ChargenID.istNull() ? QString()
                                         : QStringLiteral("%1").arg(b.ChargenID.alsGanzzahl(), 4, 10, QLatin1Char('0'));
        case 2: return core::zahltextOhneNull(anzahl);
        case 3: return maß(b.Länge);
        case 4: return maß(b.Breite);
        case 5: return maß(b.Höhe);
        case 6: return core::betragText(b.Preis.istNull() ? 0.0 : data::lesen::zahl(b.Preis), 4);
        case 7: return core::betragText(menge, 3);
        case 8: return core::betragText(betrag);
        case 9:
            return text(b.Buchungstext)
                   + (b.ProjektID.istNull() ? QString() : core::zahltextOhneNull(b.ProjektID.alsDouble()));
        case 10: return text(b.BNr);
        case 11: return text(b.Gegen);
        default: return {};
        }
    }

    // The booking row at y; false when the drawing ends (a preview at its
    // first page break).
    bool buchung(const Buchung& b, std::int32_t artikelID)
    {
        const std::int32_t e = einheit(artikelID);
        const double anzahl = core::währung(data::lesen::zahl(b.Eingang));
        // A booking without measures or price (a withdrawal, an article
        // counted by piece) has them empty: they count 0.
        const auto maßzahl = [](const Wert& w) { return w.istNull() ? 0.0 : data::lesen::zahl(w); };
        const double länge = maßzahl(b.Länge), breite = maßzahl(b.Breite), höhe = maßzahl(b.Höhe);
        double menge = anzahl;
        if (e == 3)
            menge = anzahl * länge;
        else if (e == 4)
            menge = anzahl * länge * breite;
        else if (e == 5)
            menge = anzahl * länge * breite * höhe;
        menge = core::währung(menge);
        const double betrag = core::währung(maßzahl(b.Preis) * menge);
        QStringList texte;
        for (const Spalte& s : t.spalten)
            texte << zelltext(s.FeldID, b, e, anzahl, menge, betrag).trimmed();
        const double y = t.y;
        t.zeile(4, t.zeilenhöhe, texte);
        t.y = y;
        artikelmenge = core::währung(artikelmenge + menge);
        artikelbetrag = core::währung(artikelbetrag + betrag);
        gesamt = core::währung(gesamt + betrag);
        // Two rows stay free under a booking (the next booking, or the last
        // article's sums); the sums and the names never open a page.
        if (!t.platz(2 * t.zeilenhöhe))
            return false;
        t.y += t.zeilenhöhe;
        return true;
    }
};

} // namespace

void artikelkontenDrucken(Tabelle& t)
{
    Lauf& l = t.l;
    t.kopfzeile(3);
    // The preview shows the current year; a print the year chosen for it.
    const QString jahr = l.vorschau ? QString::number(QDate::currentDate().year()) : l.kontext.Jahr.trimmed();
    if (!istJahr(jahr))
        return;
    const QString datei = schema::fibuDatei(jahr);
    if (!QFileInfo(datei).isFile())
        return;  // a year without a file has no bookings
    Verbindung fibu;
    platform::db::Recordset rs;
    try {
        fibu = Verbindung::öffnen(datei, false, true);
        rs = fibu.öffneRecordset(QStringLiteral(
            "SELECT ChargenID, Eingang, Preis, Länge, Breite, Höhe, Buchungstext, ArtikelID, Datum, BNr, Gegen, "
            "ProjektID FROM ArtikelKonten ORDER BY ArtikelID, ChargenID, Datum"));
    } catch (const DbFehler& f) {
        // A file that cannot be read: told, no bookings, never another year's.
        platform::dialogs::fehlerMelden(f);
        return;
    }
    if (rs.eof())
        return;

    Kontenlauf k{t, {}};
    std::int32_t aktuell = 0;
    try {
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const Buchung b = buchungLesen(rs);
            const std::int32_t artikelID = b.ArtikelID.istNull() ? 0 : b.ArtikelID.alsInt();
            if (artikelID != aktuell) {
                // The first article has an empty row where the sums of the
                // one before would stand.
                if (aktuell != 0)
                    k.artikelsummen();
                k.artikelmenge = k.artikelbetrag = 0;
                t.y += 2 * t.zeilenhöhe;
                k.namenszeile(artikelID);
                aktuell = artikelID;
                t.y += t.zeilenhöhe;
            }
            if (!k.buchung(b, artikelID))
                return;
        }
    } catch (const DbFehler& f) {
        // The ledger ends with the bookings read so far, and says so.
        platform::dialogs::fehlerMelden(f);
    }
    k.artikelsummen();
    t.y += t.zeilenhöhe;
    k.summenzeile(QStringLiteral("Gesamtsumme"), {{8, core::betragText(k.gesamt)}});
}

} // namespace print::lauf
