// The sub-hire purchase order: its column set, its lines, and one printed
// copy per job with the page changes of a long table.
#include "print/standard/bestellung.h"

#include "print/standard/listendruck.h"
#include "print/standard/standarddokumente.h"
#include "print/standard/intern.h"

#include "platform/dialogs/fehlermeldung.h"
#include "platform/print/drucker.h"

#include <QApplication>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <array>
#include <cmath>
#include <optional>

namespace print {

namespace pp = platform::print;
namespace dlg = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;
using standard::db;
using standard::neueZeile;

namespace {

constexpr double kZeilenhöhe = 4.5;
// The table has room for this many columns; further column rows are not printed.
constexpr int kHöchstspalten = 6;

struct Spalte {
    QString name;
    double x = 0;
    double breite = 0;
    int ausrichtung = 0;
};

// The five values of a line; a sixth column prints an empty cell.
using Bestellzeile = std::array<QString, 5>;

// The hourglass from the start of the print until the first printer dialog
// has closed, and at every end of the print.
class Sanduhr {
public:
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { lösen(); }
    void lösen()
    {
        if (an_) QApplication::restoreOverrideCursor();
        an_ = false;
    }

private:
    bool an_ = true;
};

double zahl(const Wert& w) { return w.istNull() ? 0.0 : w.alsDouble(); }
QString text(const Wert& w) { return w.istNull() ? QString() : w.alsText(); }
QString datum(const Wert& w) { return w.istNull() ? QString() : w.alsDatum().toString(QStringLiteral("dd.MM.yyyy")); }

// A number in its shortest form with the decimal separator of the locale.
QString kurzzahl(double d)
{
    return QString::number(d, 'g', 15).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QList<Spalte> spaltenLesen(double w0)
{
    QList<Spalte> spalten;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Name, [left], width, Ausrichtung FROM Tabellendruck "
                                                     "WHERE DruNr = ? ORDER BY [left]"),
                                      {kBestellung});
        for (; !rs.eof() && spalten.size() < kHöchstspalten; rs.nächsterDatensatz()) {
            Spalte s;
            s.name = text(rs.feld(0));
            s.x = zahl(rs.feld(1)) * w0 / 100;
            s.breite = zahl(rs.feld(2)) * w0 / 100;
            s.ausrichtung = rs.feld(3).istNull() ? 0 : int(rs.feld(3).alsGanzzahl());
            spalten << s;
        }
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f);
    }
    return spalten;
}

// The billed days of the dispatch row's order position; a missing position
// is told and leaves the cell empty.
QString einsatztage(const Wert& detaillID)
{
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Tage FROM Auftragsdetaills WHERE DetaillID = ?"),
                                      {detaillID});
        const Wert tage = rs.feld(0);
        return tage.istNull() ? QString() : kurzzahl(tage.alsDouble());
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f);
        return QString();
    }
}

QList<Bestellzeile> zeilenLesen(std::int32_t auftragNr, std::int32_t lieferant)
{
    // The offer's kind decides the table of its designation; rental
    // articles, kit articles and systems are read one after the other.
    struct Teil {
        int herkunft;
        const char* tabelle;
        const char* schlüssel;
        const char* bezeichnung;
    };
    static const Teil teile[] = {{1, "ArtikelBezeichnungen", "ArtikelBezeichnungID", "ArtikelBezeichnung"},
                                 {2, "KombiArtikel", "KombiArtikelID", "KombiArtikelBezeichnung"},
                                 {3, "Systeme", "SystemID", "SystemName"}};
    QList<Bestellzeile> zeilen;
    QList<Wert> positionen;
    try {
        for (const Teil& t : teile) {
            const QString sql =
                QStringLiteral("SELECT Ladeliste.Anzahl, %1.%3, Ladeliste.vonDatum, Ladeliste.bisDatum, Ladeliste.DetaillID "
                               "FROM (Ladeliste INNER JOIN ZugAngebote ON Ladeliste.ArtikelID = ZugAngebote.AngebotID) "
                               "INNER JOIN %1 ON ZugAngebote.ArtikelbezeichnungID = %1.%2 "
                               "WHERE Ladeliste.AuftragID = ? AND Ladeliste.HerkunftID = 7 "
                               "AND ZugAngebote.AdressenID = ? AND ZugAngebote.HerkunftID = ?")
                    .arg(QString::fromUtf8(t.tabelle), QString::fromUtf8(t.schlüssel), QString::fromUtf8(t.bezeichnung));
            auto rs = db().öffneRecordset(sql, {auftragNr, lieferant, t.herkunft});
            for (; !rs.eof(); rs.nächsterDatensatz()) {
                const Wert anzahl = rs.feld(0);
                zeilen << Bestellzeile{anzahl.istNull() ? QString() : QStringLiteral(" ") + QString::number(anzahl.alsGanzzahl()),
                                       text(rs.feld(1)), datum(rs.feld(2)), datum(rs.feld(3)), QString()};
                positionen << rs.feld(4);
            }
        }
    } catch (const DbFehler& f) {
        // Told once; the copies print without lines.
        dlg::fehlerMelden(f);
        return {};
    }
    for (int i = 0; i < zeilen.size(); ++i) zeilen[i][4] = einsatztage(positionen[i]);
    return zeilen;
}

void schrift(pp::Zeichenziel& z, double größe, bool fett)
{
    z.setzeSchriftname(QStringLiteral("Arial"));
    z.setzeSchriftgröße(größe);
    z.setzeFett(fett);
}

// One copy on the printer, page by page.
class Kopie {
public:
    Kopie(pp::Zeichenziel& z, const QList<Spalte>& spalten) : z_(z), spalten_(spalten)
    {
        schrift(z_, 8, false);
        fußOben_ = std::floor(z_.skalenhöhe() - 8 * z_.texthöhe(fußtext()));
    }

    void tabellenkopf()
    {
        schrift(z_, 9, true);
        for (const Spalte& s : spalten_) ListenzelleDrucken(s.x, s.breite, kZeilenhöhe, true, s.name, s.ausrichtung);
        z_.setzeFett(false);
    }

    void zeile(const Bestellzeile& werte)
    {
        double y = z_.y() + kZeilenhöhe;
        if (y + kZeilenhöhe > fußOben_) {
            seitenwechsel();
            tabellenkopf();
            y = z_.y() + kZeilenhöhe;
        }
        z_.setzeY(y);
        for (int k = 0; k < spalten_.size(); ++k) {
            const Spalte& s = spalten_[k];
            ListenzelleDrucken(s.x, s.breite, kZeilenhöhe, true, k < int(werte.size()) ? werte[k] : QString(),
                               s.ausrichtung);
        }
    }

    // The message 10 mm below the top of the last line, on the next page
    // when it does not fit under the table.
    void mitteilung(const QString& zusatztext)
    {
        const double breite = z_.skalenbreite() - 40;
        QStringList zeilen;
        try {
            zeilen = textUmbrechen(zusatztext, breite);
        } catch (const Umbruchfehler&) {
            return;  // a message that needs more lines than a page holds is left out
        }
        double y = z_.y() + 10;
        if (y + zeilen.size() * z_.texthöhe(QStringLiteral(" ")) > fußOben_) {
            seitenwechsel();
            y = z_.y();
        }
        z_.setzePosition(20, y);
        ListentextUmbrechen(20, breite, zusatztext);
    }

    // The footer of the last page; false when the copy did not reach the printer.
    bool beenden()
    {
        seitenfuß();
        return z_.dokumentBeenden();
    }

private:
    QString fußtext() const { return QStringLiteral("Seite:  ") + QString::number(seite_); }

    void seitenfuß()
    {
        if (seite_ <= 1) return;
        schrift(z_, 8, false);
        const QString t = fußtext();
        z_.setzePosition(std::floor(z_.skalenbreite() - 15 - z_.textbreite(t)), std::floor(z_.skalenhöhe() - 8 * z_.texthöhe(t)));
        z_.drucke(t);
    }

    void seitenwechsel()
    {
        const QString name = z_.schrift().name;
        const double größe = z_.schrift().größe;
        const bool fett = z_.schrift().fett;
        seitenfuß();
        z_.neueSeite();
        ++seite_;
        z_.setzeSchriftname(name);
        z_.setzeSchriftgröße(größe);
        z_.setzeFett(fett);
    }

    pp::Zeichenziel& z_;
    const QList<Spalte>& spalten_;
    int seite_ = 1;
    double fußOben_ = 0;
};

void kopfzeilenDrucken(pp::Zeichenziel& z, std::int32_t auftragNr, double w0)
{
    schrift(z, 15, true);
    z.setzePosition(20, 100);
    z.drucke(QStringLiteral("Bestellung"));
    neueZeile(z);

    schrift(z, 9, false);
    z.setzeX(20);
    z.druckeOhneZeilenende(QStringLiteral("Betrifft: Unser Auftrag:") + QString::number(auftragNr));
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    z.setzeX(w0 - 20 - z.textbreite(heute));
    z.drucke(heute);
    neueZeile(z);

    z.setzeX(20);
    z.drucke(QStringLiteral("Hiermit bestelle ich bei Ihnen zur Miete:"));
    neueZeile(z);
}

} // namespace

QString bestelllieferantenSql()
{
    return QStringLiteral("SELECT DISTINCT Adressen.Suchname, Adressen.AdressenID "
                          "FROM (Ladeliste INNER JOIN ZugAngebote ON Ladeliste.ArtikelID = ZugAngebote.AngebotID) "
                          "INNER JOIN Adressen ON ZugAngebote.AdressenID = Adressen.AdressenID "
                          "WHERE Ladeliste.HerkunftID = 7 AND Ladeliste.AuftragID = ?");
}

void Bestellblock(int druckNr, const QString& zusatztext, const Bestellauftrag& a)
{
    Sanduhr sanduhr;
    pp::Zeichenziel& z = pp::drucker();
    const int kopien = AnzahlDrucke(druckNr);
    if (kopien == 0) return;

    z.setzeMaßeinheit(pp::Maßeinheit::Millimeter);
    const double w0 = z.skalenbreite();
    const QList<Spalte> spalten = spaltenLesen(w0);
    const std::optional<standard::Briefbild> bild = a.grafik ? standard::briefbildLesen(druckNr, false) : std::nullopt;
    const QList<Bestellzeile> zeilen = zeilenLesen(a.AuftragNr, a.Lieferant);

    for (int i = 1; i <= kopien; ++i) {
        if (!pp::druckerEinrichten(dlg::Druckform::einrichten, QStringLiteral("Bestellung"))) return;
        sanduhr.lösen();
        z.setzeKopien(1);
        z.setzeMaßeinheit(pp::Maßeinheit::Millimeter);
        z.setzeLinienbreite(1);
        if (!standard::briefbildErsteSeite(z, bild)) {
            z.dokumentAbbrechen();
            return;
        }
        try {
            AdresseDrucken(a.Lieferant);
        } catch (const DbFehler& f) {
            dlg::fehlerMelden(f);
        }
        kopfzeilenDrucken(z, a.AuftragNr, w0);
        Kopie kopie(z, spalten);
        kopie.tabellenkopf();
        for (const Bestellzeile& zeile : zeilen) kopie.zeile(zeile);
        if (!zusatztext.isEmpty()) kopie.mitteilung(zusatztext);
        (void)kopie.beenden();
    }
}

} // namespace print
