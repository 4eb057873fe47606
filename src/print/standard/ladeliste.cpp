// The loading lists of an order and of a master order: first everything a
// run needs is read (columns, font, demand, vehicles), then the lists are
// drawn day by day.
#include "print/standard/ladeliste.h"

#include "print/standard/listendruck.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/artikel.h"
#include "data/preispositionen.h"
#include "data/zahlwert.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/print/drucker.h"
#include "schema/abfragen.h"

#include <QApplication>
#include <QList>
#include <QScopeGuard>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

namespace print {

namespace pp = platform::print;
namespace dlg = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;

namespace {

constexpr double kZeile = 4.5;          // height of a table row, mm
constexpr int kHöchstspalten = 10;
constexpr double kGruppengrenze = 245;  // below it a group heading goes to the next page
constexpr double kZeilengrenze = 255;   // below it a row does
constexpr double kTabelleOben = 80;
constexpr double kFolgeseiteOben = 20;

platform::db::Verbindung& db() { return core::zustand().Datenbank; }

struct Spalte {
    QString name;
    double x = 0;
    double breite = 0;
    int ausrichtung = 0;
};

struct Listenschrift {
    QString name;
    double größe = 0;
};

struct Bedarfszeile {
    double bedarf = 0;
    QString bezeichnung;
    QDate tag;
    Wert gewicht;
    Wert volumen;
    QString gruppe;   // the heading: the article group, or the area's name
    QString kopf;     // what tells one heading from the next
    Wert bereichID;   // the list by areas: the area of the rows' position
    Wert bereich;     // and its name (Null: no area)
};

// A list that cannot print; the text says why.
struct Ablehnung {
    QString text;
};

// Everything one run prints, read before the first stroke.
struct Lauf {
    bool gesamt = false;
    QString titelErste;
    QString titelWeitere;
    QStringList kopf;
    QStringList fahrzeuge;
    QList<Spalte> spalten;
    std::optional<Listenschrift> schrift;  // none: the printer's current font
    QList<Bedarfszeile> zeilen;            // sorted by group and designation
    QDate von;
    int tage = 0;
    double rand = 0;
};

// One part of the demand: the kind of the demand row and, for a sub-hire
// offer (kind 7), the kind of the article offered; the article's table, key
// and designation, and the table of its group.
struct Bedarfsteil {
    int herkunft;
    int angebot;
    const char* tabelle;
    const char* schlüssel;
    const char* bezeichnung;
    const char* gruppen;
};

constexpr Bedarfsteil kKomb{2, 0, "KombiArtikel", "KombiArtikelID", "KombiArtikelBezeichnung", "Artikelgruppen"};
constexpr Bedarfsteil kKombAngebot{7, 2, "KombiArtikel", "KombiArtikelID", "KombiArtikelBezeichnung", "Artikelgruppen"};
constexpr Bedarfsteil kMietAngebot{7, 1, "ArtikelBezeichnungen", "ArtikelBezeichnungID", "ArtikelBezeichnung",
                                   "Artikelgruppen"};
constexpr Bedarfsteil kMiet{1, 0, "ArtikelBezeichnungen", "ArtikelBezeichnungID", "ArtikelBezeichnung",
                            "Artikelgruppen"};
constexpr Bedarfsteil kMietVerkauf{24, 0, "ArtikelBezeichnungen", "ArtikelBezeichnungID", "ArtikelBezeichnung",
                                   "Artikelgruppen"};
constexpr Bedarfsteil kVerkauf{22, 0, "Artikel", "ArtikelID", "Artikel", "ArtikelgruppenEinkauf"};

// Where the demand rows come from: a saved query, or a statement of its own
// under a name (`name`), with the columns past the query's that it adds.
struct Bedarfsquelle {
    QString von;
    QString name;
    QString zusatz;
};

QString teilSql(const Bedarfsquelle& quelle, const Bedarfsteil& t)
{
    const QString& q = quelle.name;
    const QString a = QString::fromUtf8(t.tabelle);
    const QString g = QString::fromUtf8(t.gruppen);
    const QString schlüssel = a + QLatin1Char('.') + QString::fromUtf8(t.schlüssel);
    QString von = t.angebot ? QStringLiteral("((%1 INNER JOIN ZugAngebote ON %2.ArtikelID = ZugAngebote.AngebotID) "
                                             "INNER JOIN %3 ON ZugAngebote.ArtikelbezeichnungID = %4)")
                                  .arg(quelle.von, q, a, schlüssel)
                            : QStringLiteral("(%1 INNER JOIN %3 ON %2.ArtikelID = %4)").arg(quelle.von, q, a, schlüssel);
    von += QStringLiteral(" INNER JOIN %1 ON %2.ArtikelgruppenID = %1.ArtikelgruppenID").arg(g, a);
    QString sql = QStringLiteral("SELECT %1.Bedarf AS Bedarf, %2.%3 AS Artikelbezeichnung, %1.vonDatum AS vonDatum, "
                                 "%2.Gewicht AS Gewicht, %4.Artikelgruppe AS Artikelgruppe, %1.HerkunftID AS HerkunftID, "
                                 "%2.Volumen AS Volumen%7 FROM %5 WHERE %1.HerkunftID = %6")
                      .arg(q, a, QString::fromUtf8(t.bezeichnung), g, von)
                      .arg(t.herkunft)
                      .arg(quelle.zusatz);
    if (t.angebot) sql += QStringLiteral(" AND ZugAngebote.HerkunftID = %1").arg(t.angebot);
    return sql;
}

QString bedarfSql(const Bedarfsquelle& quelle, const QList<Bedarfsteil>& teile)
{
    QStringList sql;
    for (const Bedarfsteil& t : teile) sql << teilSql(quelle, t);
    return sql.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY Artikelgruppe, Artikelbezeichnung;");
}

QString bedarfSql(const QString& abfrage, const QList<Bedarfsteil>& teile)
{
    return bedarfSql(Bedarfsquelle{abfrage, abfrage, QString()}, teile);
}

// The demand of one order per area of the positions, article and period: the
// order's dispatch rows (a cancelled one too, as in the saved query) summed
// by the area of their position; a row whose position or area is gone counts
// as without an area. It takes the order number once per part.
const Bedarfsquelle kBereichsbedarf{
    QStringLiteral("(SELECT Sum(L.Anzahl) AS Bedarf, L.HerkunftID AS HerkunftID, L.ArtikelID AS ArtikelID, "
                   "L.vonDatum AS vonDatum, L.bisDatum AS bisDatum, D.BereichID AS BereichID, B.Bereich AS Bereich "
                   "FROM (Ladeliste AS L LEFT JOIN Auftragsdetaills AS D ON D.DetaillID = L.DetaillID) "
                   "LEFT JOIN Bereiche AS B ON B.BereichID = D.BereichID WHERE L.AuftragID = ? "
                   "GROUP BY D.BereichID, B.Bereich, L.HerkunftID, L.ArtikelID, L.vonDatum, L.bisDatum) AS Q"),
    QStringLiteral("Q"), QStringLiteral(", Q.BereichID AS BereichID, Q.Bereich AS Bereich")};

// The demand query of the shown order or master order, set for it right
// before it is read; a database that lacks it gets it first.
void bedarfsabfrageSetzen(bool gesamt)
{
    if (gesamt) {
        if (!db().abfrageExistiert(QStringLiteral("Gesamtbedarfsabfrage"))) schema::GesamtbedarfsabfrageAnlegen();
        schema::AuftragsbedarfsabfrageGesamtauftragSetzen();
    } else {
        if (!db().abfrageExistiert(QStringLiteral("Auftragsbedarfsabfrage"))) schema::AuftragsBedarfsAbfrageAnlegen();
        schema::AuftragsbedarfsabfrageSetzen();
    }
}

// The rows of a demand statement; by areas the heading is the area's name
// ("" for rows without an area).
QList<Bedarfszeile> bedarfszeilen(platform::db::Recordset rs, bool bereiche)
{
    QList<Bedarfszeile> zeilen;
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        if (rs.feld(1).istNull() || rs.feld(4).istNull())
            throw Ablehnung{QStringLiteral("Ein Artikel der Ladeliste hat keine Bezeichnung oder keine Artikelgruppe.")};
        Bedarfszeile z;
        z.bedarf = rs.feld(0).alsDouble();
        z.bezeichnung = rs.feld(1).alsText();
        if (rs.feld(5).alsInt() == 7) z.bezeichnung += QStringLiteral(" (angemietet)");
        z.tag = rs.feld(2).alsDatum();
        z.gewicht = rs.feld(3);
        z.volumen = rs.feld(6);
        z.gruppe = rs.feld(4).alsText();
        z.kopf = z.gruppe;
        if (bereiche) {
            // Rows without an area share one heading.
            z.bereichID = rs.feld(7);
            z.bereich = rs.feld(8);
            z.gruppe = z.bereich.istNull() ? QString() : z.bereich.alsText();
            z.kopf = z.bereich.istNull() ? QString() : z.bereichID.alsText() + QLatin1Char('|') + z.gruppe;
        }
        zeilen.append(z);
    }
    return zeilen;
}

const QList<Bedarfsteil> kAuftragsteile{kKomb, kKombAngebot, kMietAngebot, kMiet, kMietVerkauf, kVerkauf};

QList<Bedarfszeile> bedarfLesen(bool gesamt)
{
    bedarfsabfrageSetzen(gesamt);
    const QString sql = gesamt ? bedarfSql(QStringLiteral("Gesamtbedarfsabfrage"), {kKomb, kKombAngebot, kMietAngebot, kMiet})
                               : bedarfSql(QStringLiteral("Auftragsbedarfsabfrage"), kAuftragsteile);
    return bedarfszeilen(db().öffneRecordset(sql), false);
}

// The order's demand by areas: the areas in the order the designed documents
// take them (by name, those without an area last), within an area as the
// plain list orders its rows.
QList<Bedarfszeile> bereichsbedarfLesen(std::int32_t auftragNr)
{
    const QList<Wert> nummern(kAuftragsteile.size(), Wert(auftragNr));
    QList<Bedarfszeile> zeilen =
        bedarfszeilen(db().öffneRecordset(bedarfSql(kBereichsbedarf, kAuftragsteile), nummern), true);
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const Bedarfszeile& a, const Bedarfszeile& b) {
        return data::bereichVorher(a.bereich, a.bereichID, b.bereich, b.bereichID);
    });
    return zeilen;
}


QList<Spalte> spaltenLesen(bool gesamt, double seitenbreite)
{
    QList<Spalte> spalten;
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT Name, [left], width, Ausrichtung FROM Tabellendruck WHERE DruNr = ? ORDER BY [left]"),
        {kLadelisteDruckNr});
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        if (spalten.size() == kHöchstspalten) {
            if (gesamt) break;  // the master order's list prints its first ten
            throw Ablehnung{QStringLiteral("Für die Ladeliste sind mehr als zehn Spalten eingestellt.")};
        }
        Spalte s;
        s.name = rs.feld(0).istNull() ? QString() : rs.feld(0).alsText();
        s.x = rs.feld(1).alsDouble() * seitenbreite / 100;
        s.breite = rs.feld(2).alsDouble() * seitenbreite / 100;
        s.ausrichtung = rs.feld(3).alsInt();
        spalten.append(s);
    }
    if (spalten.isEmpty()) throw Ablehnung{QStringLiteral("Für die Ladeliste sind keine Spalten eingestellt.")};
    return spalten;
}

std::optional<Listenschrift> schriftLesen(bool gesamt)
{
    auto rs = db().öffneRecordset(QStringLiteral("SELECT Font, Fontsize FROM Tabellenformat WHERE DruNr = ?"),
                                  {kLadelisteDruckNr});
    if (rs.eof()) {
        if (gesamt) return std::nullopt;
        throw Ablehnung{QStringLiteral("Für die Ladeliste ist keine Schrift eingestellt.")};
    }
    return Listenschrift{rs.feld(0).istNull() ? QString() : rs.feld(0).alsText(), rs.feld(1).alsDouble()};
}

QStringList fahrzeugeLesen(std::int32_t auftragNr)
{
    QList<std::int32_t> ids;
    for (auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID FROM Auftragsdetaills WHERE AuftragID = ? "
                                                      "AND HerkunftID = 4 AND gelöscht = False ORDER BY DetaillID"),
                                       {auftragNr});
         !rs.eof(); rs.nächsterDatensatz())
        ids.append(static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()));
    QStringList namen;
    for (std::int32_t id : ids) {
        std::int16_t art = 4;
        namen.append(data::GetArtikelbezeichnung(id, art));
    }
    return namen;
}

// The number of days as shown, rounded to a whole number; none when it is no number.
std::optional<int> tageLesen(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool zahl = false;
    const double tage = t.toDouble(&zahl);
    if (!zahl || !std::isfinite(tage) || std::fabs(tage) > 32767) return std::nullopt;
    return static_cast<int>(std::nearbyint(tage));
}

// Draws the lists of a run on the printer.
class Zeichner {
public:
    Zeichner(const Lauf& lauf, pp::Zeichenziel& p) : l_(lauf), p_(p) { zellen_.fill(QStringLiteral(" ")); }

    void drucken()
    {
        bool erste = true;
        for (int d = 0; d < l_.tage; ++d) {
            const QDate tag = l_.von.addDays(d);
            QList<const Bedarfszeile*> zeilen;
            for (const Bedarfszeile& z : l_.zeilen)
                if (z.tag == tag) zeilen.append(&z);
            if (zeilen.isEmpty()) continue;
            liste(tag, zeilen, erste);
            erste = false;
        }
        ListenfußDrucken();
    }

private:
    // The list font's size (and name); without a font row the printer keeps its own.
    void listenschrift(bool mitName)
    {
        if (!l_.schrift) return;
        if (mitName) p_.setzeSchriftname(l_.schrift->name);
        p_.setzeSchriftgröße(l_.schrift->größe);
    }

    void zeile()
    {
        for (qsizetype k = 0; k < l_.spalten.size(); ++k) {
            const Spalte& s = l_.spalten[k];
            ListenzelleDrucken(s.x, s.breite, kZeile, true, zellen_[static_cast<std::size_t>(k)], s.ausrichtung);
        }
    }

    void summenzeile(const QString& was)
    {
        zellen_[0] = QString();
        zellen_[1] = was;
        zellen_[2] = core::betragText(gewicht_, 3);
        zellen_[3] = core::betragText(volumen_, 3);
        zeile();
    }

    void umbruch()
    {
        listenschrift(false);
        p_.setzeFett(true);
        summenzeile(QStringLiteral("Zwischensumme"));
        ListenfußDrucken();
        p_.setzeLinienbreite(1);
        listenschrift(false);
        p_.setzeFett(false);
        p_.neueSeite();
        p_.setzeY(kFolgeseiteOben);
        summenzeile(QString::fromUtf8("Übertrag"));
        p_.setzeY(p_.y() + kZeile);
    }

    static QString mengenzelle(const Wert& wert, double bedarf)
    {
        return wert.istNull() ? QString() : core::betragText(wert.alsDouble() * bedarf, 3);
    }

    void liste(const QDate& tag, const QList<const Bedarfszeile*>& zeilen, bool erste)
    {
        // Sums and group begin anew with each day's list.
        gewicht_ = 0;
        volumen_ = 0;
        gruppe_.reset();
        if (!erste) p_.neueSeite();
        ListentitelDrucken(erste ? l_.titelErste : l_.titelWeitere, l_.rand);
        p_.setzeLinienbreite(1);
        p_.setzeSchriftgröße(12);
        p_.drucke();
        if (l_.schrift) p_.setzeSchriftname(l_.schrift->name);
        p_.setzeFett(true);
        p_.setzeSchriftgröße(12);
        QStringList kopf = l_.kopf;
        kopf << QStringLiteral("Datum: ") + tag.toString(QStringLiteral("dd.MM.yyyy"));
        for (const QString& text : kopf) {
            p_.setzeX(l_.rand);
            p_.drucke(text);
        }
        if (!l_.fahrzeuge.isEmpty()) {
            p_.setzeX(l_.rand);
            p_.druckeOhneZeilenende(QStringLiteral("Fahrzeug:  "));
            const double x = l_.rand + p_.textbreite(QStringLiteral("Fahrzeug: "));
            for (const QString& name : l_.fahrzeuge) {
                p_.setzeX(x);
                p_.drucke(name);
            }
        }

        p_.setzeY(kTabelleOben);
        listenschrift(true);
        p_.setzeFett(l_.gesamt);
        for (qsizetype k = 0; k < l_.spalten.size(); ++k) zellen_[static_cast<std::size_t>(k)] = l_.spalten[k].name;
        zeile();
        zellen_.fill(QStringLiteral(" "));
        p_.setzeY(p_.y() + kZeile);

        for (const Bedarfszeile* z : zeilen) {
            if (z->kopf != gruppe_) {
                if (p_.y() > kGruppengrenze) umbruch();
                p_.setzePosition(l_.rand, p_.y() + 1);
                if (l_.gesamt) {
                    p_.setzeSchriftgröße(12);
                    p_.setzeFett(true);
                }
                p_.drucke(z->gruppe);
                gruppe_ = z->kopf;
            }
            if (p_.y() > kZeilengrenze) umbruch();
            zellen_[0] = core::zahltext(z->bedarf);
            zellen_[1] = z->bezeichnung;
            zellen_[2] = mengenzelle(z->gewicht, z->bedarf);
            zellen_[3] = mengenzelle(z->volumen, z->bedarf);
            // The sums add what the cells show, read from copies: the reader
            // writes a comma it meets back as a point.
            gewicht_ += data::GetZahlwert(std::as_const(zellen_[2]));
            volumen_ += data::GetZahlwert(std::as_const(zellen_[3]));
            listenschrift(false);
            p_.setzeFett(false);
            zeile();
            p_.setzeY(p_.y() + kZeile);
        }
        p_.setzeFett(true);
        summenzeile(QStringLiteral("Summe"));
    }

    const Lauf& l_;
    pp::Zeichenziel& p_;
    std::array<QString, kHöchstspalten> zellen_;
    double gewicht_ = 0;
    double volumen_ = 0;
    std::optional<QString> gruppe_;
};

const QString kNichtGedruckt = QStringLiteral("Die Ladeliste wird nicht gedruckt.");

void ablehnen(const QString& grund)
{
    dlg::meldung(grund + QLatin1Char('\n') + kNichtGedruckt, dlg::Knöpfe::ok, dlg::Symbol::ausruf,
                 QStringLiteral("Fehlerwächter"));
}

void ablehnen(const DbFehler& fehler)
{
    dlg::fehlerMelden(fehler, {.einleitung = kNichtGedruckt, .symbol = dlg::Symbol::ausruf,
                               .titel = QStringLiteral("Fehlerwächter")});
}

// The run: printer set-up, reading, drawing. A failure while reading is
// told and nothing is printed; one while drawing throws the document away.
void laufen(const Ladelistenauftrag& a, bool gesamt, bool bereiche = false)
{
    if (!pp::druckerEinrichten(dlg::Druckform::einrichten, QStringLiteral("Ladeliste"))) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto zeiger = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    pp::Zeichenziel& p = pp::drucker();

    Lauf l;
    l.gesamt = gesamt;
    l.von = a.von;
    try {
        const std::optional<int> tage = tageLesen(a.Tage);
        if (!tage && !gesamt) throw Ablehnung{QStringLiteral("Die Anzahl der Tage des Auftrags ist keine Zahl.")};
        l.tage = tage.value_or(0);
        QString name;
        if (gesamt) {
            try {
                const Wert n = db().einzelwert(
                    QString::fromUtf8("SELECT Gesamtauftrag FROM Gesamtaufträge WHERE GesamtID = ?"), {a.GesamtNr});
                if (!n.istNull()) name = n.alsText();
            } catch (const DbFehler&) {
                // Passed over: the title then names no master order.
            }
            l.titelErste = QString::fromUtf8("Ladeliste für ") + name;
            l.titelWeitere = QString::fromUtf8("Zuladung für ") + name;
        } else {
            l.titelErste = QString::fromUtf8("Ladeliste für Auftrag ") + core::zahltext(a.AuftragNr);
            l.titelWeitere = QString::fromUtf8("Zuladung für Auftrag ") + core::zahltext(a.AuftragNr);
            l.kopf << QStringLiteral("Veranstaltung: ") + a.VTitel;
        }
        l.kopf << QStringLiteral("Veranstaltungsort: ") + a.Saalname << QStringLiteral("Kunde: ") + a.Suchname;
        p.setzeMaßeinheit(pp::Maßeinheit::Millimeter);
        l.rand = p.skalenbreite() / 10;
        l.spalten = spaltenLesen(gesamt, p.skalenbreite());
        l.schrift = schriftLesen(gesamt);
        l.zeilen = bereiche ? bereichsbedarfLesen(a.AuftragNr) : bedarfLesen(gesamt);
        l.fahrzeuge = fahrzeugeLesen(a.AuftragNr);
    } catch (const Ablehnung& grund) {
        ablehnen(grund.text);
        return;
    } catch (const DbFehler& f) {
        ablehnen(f);
        return;
    }

    try {
        Zeichner(l, p).drucken();
    } catch (const std::exception& f) {
        p.dokumentAbbrechen();
        if (const auto* fehler = dynamic_cast<const DbFehler*>(&f))
            ablehnen(*fehler);
        else
            ablehnen(QString::fromUtf8(f.what()));
        return;
    }
    (void)p.dokumentBeenden();
}

} // namespace

void LadelisteDrucken(const Ladelistenauftrag& auftrag) { laufen(auftrag, false); }

void BereichsladelisteDrucken(const Ladelistenauftrag& auftrag) { laufen(auftrag, false, true); }

void GesamtLadelisteDrucken(const Ladelistenauftrag& auftrag)
{
    if (auftrag.GesamtNr == 0) return;
    laufen(auftrag, true);
}

} // namespace print
