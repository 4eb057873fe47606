#include "stock/wartung/wartungsprotokoll.h"

#include "core/geld.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "data/lesen.h"
#include "data/nachschlagen.h"
#include "data/wartung.h"
#include "platform/db/tageszahl.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/print/drucker.h"
#include "platform/controls/sanduhr.h"
#include "print/entwurf/grundlagen.h"
#include "print/entwurf/standard.h"

#include <QApplication>
#include <algorithm>

namespace stock {

namespace pp = platform::print;
using platform::db::DbFehler;
using platform::db::Wert;

namespace {

using data::lesen::db;

// Element types of the protocol.
enum Typ : int {
    Überschrift = 3,
    Artikelbezeichnung = 13,
    Hersteller = 14,
    Seriennummer = 15,
    Inventarnummer = 16,
    Wartungsintervall = 17,
    Prüfvorschrift = 18,
    ÜberschriftArbeitsschritte = 19,
    Arbeitsschritte = 20,
    Prüfergebnis = 21,
    ErgebnisÜberschrift = 22,
};

bool istZeile(int typ) { return typ >= Artikelbezeichnung && typ <= Prüfvorschrift; }

// The rule a run worked through and its interval: those its documented
// steps name (the last row's, the rule of the steps it ran last), else, for
// a run without any (or rows that name none, written before the rows kept
// them), the article's as they are now.
QString laufvorschrift(std::int32_t wartungsID, const Prüfling& teil)
{
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT TOP 1 Vorschrift FROM Wartungsdokumentation WHERE WartungsID = ? ORDER BY ID DESC"),
        {Wert(wartungsID)});
    const QString genannt = rs.eof() ? QString() : rs.feld(0).alsText().trimmed();
    if (!genannt.isEmpty())
        return genannt;
    return data::GetWartungsvorschrift(data::GetWartungsID(teil.artikelID));
}

std::int32_t laufintervall(std::int32_t wartungsID, const Prüfling& teil)
{
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT TOP 1 Wartungsintervall FROM Wartungsdokumentation WHERE WartungsID = ? ORDER BY ID DESC"),
        {Wert(wartungsID)});
    if (!rs.eof() && !rs.feld(0).istNull())
        return rs.feld(0).alsInt();
    return data::GetWartungsintervall(teil.artikelID);
}

// The value of an item line.
QString zeilenwert(int typ, std::int32_t wartungsID, const Prüfling& teil)
{
    std::int32_t artikel = teil.artikelID;
    std::int16_t herkunft = 1;
    switch (typ) {
    case Artikelbezeichnung: return data::GetArtikelbezeichnung(artikel, herkunft);
    case Hersteller: return data::GetHersteller(teil.artikelID);
    case Seriennummer: return data::GetSerienNr(teil.inventarNr);
    case Inventarnummer: return QString::number(teil.inventarNr);
    case Wartungsintervall: return QString::number(laufintervall(wartungsID, teil)) + QStringLiteral(" Tage");
    case Prüfvorschrift: return laufvorschrift(wartungsID, teil);
    default: return {};
    }
}

// A measured value or a limit as the table shows it: "0.00", a blank, the unit.
QString mitEinheit(double wert, const QString& einheit) { return core::betragText(wert) + QLatin1Char(' ') + einheit.trimmed(); }

struct Schritt {
    QString arbeitsschritt, werkzeug, bericht, einheitMax, einheitMin;
    QDateTime datum;
    double max = 0, min = 0;            // documented values
    double grenzeMax = 0, grenzeMin = 0;  // the step's limits
    std::int32_t personalID = 0;
    bool nichtBestanden = false;  // a measurement outside the limits, documented before the repair
};

QList<Schritt> schritteLesen(std::int32_t wartungsID)
{
    QList<Schritt> schritte;
    auto rs = db().öffneRecordset(
        // The step as the run tested it, kept in its row: a step changed
        // since, or whose row a new step took, does not rewrite the protocol.
        QStringLiteral("SELECT d.Arbeitsschritt, d.Werkzeug, d.Datum, d.[max] AS dmax, d.Einheitmax, d.[min] AS dmin, "
                       "d.Einheitmin, d.Grenzemax, d.Grenzemin, d.Bericht, d.PersonalID, d.nichtBestanden "
                       "FROM Wartungsdokumentation AS d WHERE d.WartungsID = ? ORDER BY d.ID"),
        {Wert(wartungsID)});
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        Schritt s;
        s.arbeitsschritt = rs.feld(0).alsText();
        s.werkzeug = rs.feld(1).alsText();
        s.datum = rs.feld(2).alsDatumZeit();
        s.max = rs.feld(3).alsDouble();
        s.einheitMax = rs.feld(4).alsText();
        s.min = rs.feld(5).alsDouble();
        s.einheitMin = rs.feld(6).alsText();
        s.grenzeMax = rs.feld(7).alsDouble();
        s.grenzeMin = rs.feld(8).alsDouble();
        s.bericht = rs.feld(9).alsText();
        s.personalID = static_cast<std::int32_t>(rs.feld(10).alsGanzzahl());
        s.nichtBestanden = !rs.feld(11).istNull() && rs.feld(11).alsBool();
        schritte << s;
    }
    return schritte;
}

void kopfzeile(pp::Zeichenziel& ziel, double x, double y)
{
    ziel.setzeFett(true);
    ziel.setzePosition(x, y);
    const struct {
        double versatz;
        const char* text;
    } spalten[] = {{0, "Arbeitsschritt"}, {40, "Datum"}, {55, "Werkzeug"}, {100, "Messwert"}, {120, "Grenzwert"}};
    for (const auto& s : spalten) {
        ziel.setzeX(x + s.versatz);
        ziel.druckeOhneZeilenende(QString::fromUtf8(s.text));
    }
    ziel.setzeX(x + 145);
    ziel.drucke(QStringLiteral("Ergebnis"));
    ziel.drucke();
    ziel.setzeFett(false);
}

// What the run found, for the protocol's result: passed only when the run
// was finished (OK) and the last documented row of each of its steps passed.
struct Laufergebnis {
    bool abgeschlossen = false;
    bool fehlmessung = false;             // a step whose last row failed
    bool nichtEinsetzbar = false;         // the item as the run left it
    bool abgeschrieben = false;
    bool bestanden() const { return abgeschlossen && !fehlmessung; }
};

Laufergebnis laufergebnisLesen(std::int32_t wartungsID, std::int32_t inventarNr)
{
    Laufergebnis e;
    const Wert ok = db().einzelwert(QStringLiteral("SELECT OK FROM Wartungen WHERE ID = ?"), {Wert(wartungsID)});
    e.abgeschlossen = !ok.istNull() && ok.alsBool();
    e.fehlmessung = db().einzelwert(QStringLiteral("SELECT Count(*) FROM Wartungsdokumentation AS d WHERE d.WartungsID = ? "
                                                   "AND d.nichtBestanden = True AND d.ID = (SELECT Max(l.ID) FROM "
                                                   "Wartungsdokumentation AS l WHERE l.WartungsID = d.WartungsID "
                                                   "AND l.ArbeitsschrittID = d.ArbeitsschrittID)"),
                                    {Wert(wartungsID)})
                        .alsGanzzahl() > 0;
    auto rs = db().öffneRecordset(QStringLiteral("SELECT Einsetzbar, gelöscht FROM Einzelteile WHERE InventarNr = ?"),
                                  {Wert(inventarNr)});
    if (!rs.eof()) {
        e.nichtEinsetzbar = !rs.feld(0).istNull() && !rs.feld(0).alsBool();
        e.abgeschrieben = !rs.feld(1).istNull() && rs.feld(1).alsBool();
    }
    return e;
}

// The result lines of a run that did not pass: what it found and how it ended.
QStringList ergebniszeilen(const Laufergebnis& e)
{
    QStringList z;
    if (e.fehlmessung)
        z << (e.abgeschlossen ? QStringLiteral("Wartung durchgeführt") : QStringLiteral("Wartung nicht abgeschlossen")) +
                 QStringLiteral(" / Prüfung nicht bestanden");
    else
        z << QStringLiteral("Wartung nicht abgeschlossen / Prüfung nicht beendet");
    if (!e.abgeschlossen && e.abgeschrieben)
        z << QStringLiteral("Das Gerät wurde abgeschrieben.");
    else if (!e.abgeschlossen && e.nichtEinsetzbar)
        z << QStringLiteral("Das Gerät ist nicht einsetzbar.");
    return z;
}

} // namespace

void ProtokollEinrichten(platform::db::Verbindung& verbindung)
{
    try {
        const Wert zeilen = verbindung.einzelwert(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = ?"),
                                                  {Wert(kProtokollEntwurf)});
        if (zeilen.alsGanzzahl() > 0)
            return;
    } catch (const DbFehler&) {
        // Passed over: without its table the protocol draws nothing.
        return;
    }
    // It looks at the live rows again under its own write lock, so that two
    // workstations that find the design empty write one layout.
    (void)print::StandarddruckAnlegen(kProtokollEntwurf, verbindung);
}

std::optional<bool> istExterneWartung(std::int32_t wartungsID)
{
    const Wert w = db().einzelwert(QStringLiteral("SELECT [extern] FROM Wartungen WHERE ID = ?"), {Wert(wartungsID)});
    if (w.istNull())
        return std::nullopt;
    return w.alsBool();
}

QDateTime GetWartungsdatum(std::int32_t wartungsID)
{
    const Wert w = db().einzelwert(QStringLiteral("SELECT Datum FROM Wartungen WHERE ID = ?"), {Wert(wartungsID)});
    return w.istNull() ? platform::db::datumZeitAus(0) : w.alsDatumZeit();
}

void ProtokollZeileDrucken(pp::Zeichenziel& ziel, double x, double y, const QString& label, const QString& wert)
{
    ziel.setzePosition(x, y);
    ziel.druckeOhneZeilenende(label);
    ziel.setzePosition(x + 50, y);
    ziel.drucke(wert);
}

std::int32_t WartungsArbeitsschritteAusgeben(pp::Zeichenziel& ziel, double x, double y, std::int32_t wartungsID)
{
    QList<Schritt> schritte;
    try {
        schritte = schritteLesen(wartungsID);
    } catch (const DbFehler& f) {
        // Told, never a protocol without its steps and without a word; it
        // goes on without its table.
        platform::dialogs::fehlerMelden(f);
        return 0;
    }
    if (schritte.isEmpty())
        return 0;
    // Only the printer turns pages; the preview shows one.
    const bool blättern = &ziel == &pp::drucker();
    kopfzeile(ziel, x, y);
    bool ersteAufSeite = true;
    std::int32_t personalID = 0;
    for (const Schritt& s : schritte) {
        const double zeile = ziel.texthöhe(QString());
        if (blättern && !ersteAufSeite) {
            const int zeilen = std::max({s.bericht.trimmed().isEmpty() ? 3 : 5,
                                         int(print::GetZeilenanzahl(s.arbeitsschritt, 40, ziel)),
                                         int(print::GetZeilenanzahl(s.werkzeug, 45, ziel))});
            if (ziel.y() + zeilen * zeile > ziel.skalenhöhe()) {
                ziel.neueSeite();
                kopfzeile(ziel, x, y);
            }
        }
        ersteAufSeite = false;
        const double oben = ziel.y();
        (void)print::TextUmbrechen(ziel, x, 40, s.arbeitsschritt);
        ziel.setzePosition(x + 40, oben);
        ziel.druckeOhneZeilenende(s.datum.toString(QStringLiteral("dd.MM.yy")));
        ziel.setzeY(oben);
        (void)print::TextUmbrechen(ziel, x + 55, 45, s.werkzeug);
        ziel.setzePosition(x + 100, oben);
        if (s.max > 0)
            ziel.druckeOhneZeilenende(mitEinheit(s.max, s.einheitMax));
        else if (s.min > 0)
            ziel.druckeOhneZeilenende(mitEinheit(s.min, s.einheitMin));
        ziel.setzeX(x + 120);
        // A step with both limits names both, the lower one on the row's
        // second line: the value was tested against each.
        const bool beide = s.max > 0 && s.min > 0 && s.grenzeMax > 0 && s.grenzeMin > 0;
        if (s.max > 0)
            ziel.druckeOhneZeilenende(QStringLiteral("< ") + mitEinheit(s.grenzeMax, s.einheitMax));
        else if (s.min > 0)
            ziel.druckeOhneZeilenende(QStringLiteral(">") + mitEinheit(s.grenzeMin, s.einheitMin));
        ziel.setzeX(x + 145);
        ziel.drucke(s.nichtBestanden ? QStringLiteral("nicht OK") : QStringLiteral("OK"));
        if (beide) {
            ziel.setzeX(x + 120);
            ziel.druckeOhneZeilenende(QStringLiteral(">") + mitEinheit(s.grenzeMin, s.einheitMin));
        }
        if (!s.bericht.trimmed().isEmpty()) {
            ziel.drucke();
            ziel.setzeX(x);
            ziel.drucke(s.bericht);
        }
        ziel.drucke();
        ziel.drucke();
        personalID = s.personalID;
    }
    return personalID;
}

void ProtokollDrucken(pp::Zeichenziel& ziel, std::int32_t wartungsID, const Prüfling& teil)
{
    const platform::controls::Sanduhr sanduhr;
    ProtokollEinrichten();
    ziel.setzeMaßeinheit(pp::Maßeinheit::Millimeter);
    pp::drucker().setzeMaßeinheit(pp::Maßeinheit::Millimeter);
    const double f = ziel.skalenhöhe() / pp::drucker().skalenhöhe();

    std::optional<platform::db::Recordset> rs;
    try {
        rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Druckelemente WHERE EntwurfID = ? AND gelöscht = False "
                                                "ORDER BY ElementID"),
                                 {Wert(kProtokollEntwurf)});
    } catch (const DbFehler& f) {
        // Without its layout the protocol draws nothing: told.
        platform::dialogs::fehlerMelden(f);
        return;
    }
    std::int32_t personalID = 0;
    for (; !rs->eof(); rs->nächsterDatensatz()) {
        // Each element that fails is passed over; the next one is drawn.
        try {
            const int typ = rs->feld(QStringLiteral("Typ")).alsInt();
            const QString elementtext = rs->feld(QStringLiteral("Text")).alsText();
            const double y = rs->feld(QStringLiteral("top")).alsDouble() * f;
            ziel.setzeY(y);
            print::SchriftSetzen(ziel, 1.0f, print::schriftwerteLesen(*rs, ziel));
            QString text;
            if (istZeile(typ))
                text = zeilenwert(typ, wartungsID, teil);
            else if (typ != Arbeitsschritte)
                text = elementtext;
            double x = rs->feld(QStringLiteral("left")).alsDouble() * f;
            // Codes other than right (1) and centred (2) leave the text at its left edge.
            const int code = rs->feld(QStringLiteral("width")).alsInt();
            if (code == print::ausrichtung::rechts)
                x -= ziel.textbreite(text);
            else if (code == print::ausrichtung::zentriert)
                x -= ziel.textbreite(text) / 2;

            switch (typ) {
            case Überschrift:
            case ÜberschriftArbeitsschritte:
            case ErgebnisÜberschrift:
                ziel.setzePosition(x, y);
                ziel.drucke(text);
                break;
            case Arbeitsschritte:
                personalID = WartungsArbeitsschritteAusgeben(ziel, x, y, wartungsID);
                break;
            case Prüfergebnis: {
                // The design's pass line and the signature block certify a
                // run: only a finished one whose every step passed. Any
                // other run says what it found, and nobody signs it.
                const Laufergebnis ergebnis = laufergebnisLesen(wartungsID, teil.inventarNr);
                if (!ergebnis.bestanden()) {
                    ziel.setzePosition(x, y);
                    for (const QString& zeile : ergebniszeilen(ergebnis)) {
                        ziel.setzeX(x);
                        ziel.drucke(zeile);
                    }
                    break;
                }
                // The town as the other documents name it, without its postcode.
                const QString ort = print::firmenort();
                ziel.setzePosition(x, y);
                ziel.drucke(text);
                ziel.setzePosition(x, y + 10);
                ziel.drucke(QStringLiteral("Wartung und Prüfung durchgeführt durch: ") + data::GetSuchname(personalID));
                // Without the company's town there is no place to name:
                // the line is left out rather than begin with ", den".
                if (!ort.trimmed().isEmpty()) {
                    ziel.setzeX(x);
                    ziel.drucke(ort + QStringLiteral(", den ") +
                                GetWartungsdatum(wartungsID).toString(QStringLiteral("dd.MM.yyyy")));
                }
                ziel.setzePosition(x, y + 30);
                ziel.drucke(QString(81, QLatin1Char('.')));
                ziel.setzeX(x);
                ziel.drucke(QStringLiteral("Unterschrift"));
                break;
            }
            default:
                if (istZeile(typ))
                    ProtokollZeileDrucken(ziel, x, y, elementtext, text);
                break;
            }
        } catch (const DbFehler&) {
        }
    }
}

bool ProtokollAusdrucken(std::int32_t wartungsID, const Prüfling& teil)
{
    ProtokollEinrichten();
    if (!pp::druckerEinrichten(platform::dialogs::Druckform::drucken, QStringLiteral("Prüfprotokoll")))
        return false;
    const int kopien = pp::drucker().kopien();
    pp::drucker().setzeKopien(1);
    for (int i = 0; i < kopien; ++i) {
        ProtokollDrucken(pp::drucker(), wartungsID, teil);
        if (!pp::drucker().dokumentBeenden())
            break;
    }
    return true;
}

} // namespace stock
