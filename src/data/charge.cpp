#include "data/charge.h"

#include "data/lesen.h"
#include "schema/fibu.h"
#include "core/zustand.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace data {

using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Verbindung;
using platform::db::Wert;
namespace fn = platform::db::fehlernummer;

namespace {

using lesen::db;

using lesen::währung;

// What is left of a quantity that counts as nothing (sums of fractions).
constexpr double kRest = 1e-9;

QString jahrestext(int jahr) { return QString::number(jahr).rightJustified(4, QLatin1Char('0')); }
QString diesesJahr() { return jahrestext(QDate::currentDate().year()); }

// Closes the yearly connection when a procedure ends, also on a failure.
struct FibuSchließen {
    ~FibuSchließen() { core::zustand().FibuDatenbank.schließen(); }
};

Verbindung& fibu() { return core::zustand().FibuDatenbank; }

// Stored texts are never empty: an empty one is kept as one blank.
QString gespeicherterText(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

// One field of the article's row: a DbFehler 3021 when the article has no row.
Wert artikelfeld(const char* feld, std::int32_t artikelID)
{
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT ") + QString::fromUtf8(feld) + QStringLiteral(" FROM Artikel WHERE ArtikelID = ?"),
        {artikelID});
    return rs.feld(0);
}

double zahlOderNull(const Wert& w) { return w.istNull() ? 0.0 : w.alsDouble(); }

// A correction worked out from a stock that another workstation has changed
// since is refused under the booking's lock: its difference no longer leads
// to the figure counted.
void bestandPrüfen(Verbindung& f, std::int32_t artikelID, double vorher);

// How a booking of its own writes the shortage figure with the stock it
// changes, before its transaction commits.
enum class Fehlbestandsweg {
    keiner,     // no main database open: there is no figure to write
    angehängt,  // the main database attached to the booking's connection: in its transaction
    // This workstation's main connection is inside a transaction of its own
    // (the caller's booking), which keeps the booking from attaching the main
    // file for writing: the figure goes through that connection, in the
    // caller's transaction, from the stock the booking's connection sees.
    hauptTransaktion,
};

Fehlbestandsweg fehlbestandsweg()
{
    const Verbindung& haupt = core::zustand().Datenbank;
    if (!haupt.istOffen()) return Fehlbestandsweg::keiner;
    return haupt.inTransaktion() ? Fehlbestandsweg::hauptTransaktion : Fehlbestandsweg::angehängt;
}

// The shortage figure from the stock `bestand` gives and what `v` sees of
// minimum stock, open supplier orders and future sales, written through `v`.
void fehlbestandAus(Verbindung& v, std::int32_t artikelID, const std::function<double()>& bestand);

// The figure of a booking of its own on `f` (this year's file), on the way
// `weg` says.
void fehlbestandMitschreiben(Fehlbestandsweg weg, Verbindung& f, std::int32_t artikelID)
{
    switch (weg) {
    case Fehlbestandsweg::keiner: return;
    case Fehlbestandsweg::angehängt: FehlbestandSchreiben(f, artikelID); return;
    case Fehlbestandsweg::hauptTransaktion:
        fehlbestandAus(core::zustand().Datenbank, artikelID, [&] { return GetVerkaufsArtikelbestand(f, artikelID); });
        return;
    }
}

} // namespace

// --- the stock ledger ---------------------------------------------------------

void ChargeEinbuchen(const QDateTime& datum, std::int32_t artikelID, double eingang, double preis, double länge,
                     double breite, double höhe, const QString& buchungstext, const QDateTime& lsDatum,
                     std::int32_t bNr, const QDateTime& jahrDatum, std::int32_t lieferantID,
                     std::int32_t personalID, std::optional<double> bestandVorher)
{
    FibuSchließen schließen;
    const int jahr = jahrDatum.date().year();
    schema::FibuDatenbankÖffnen(jahrestext(jahr));
    auto& f = fibu();
    // A batch of this year changes the stock the shortage counts: the figure
    // is written with the batch.
    const Fehlbestandsweg weg = jahr == QDate::currentDate().year() ? fehlbestandsweg() : Fehlbestandsweg::keiner;
    if (weg == Fehlbestandsweg::angehängt) f.anhängen(core::zustand().Datenbank.datei(), QStringLiteral("haupt"));
    // The write lock is taken first, so that no other workstation reads the
    // same highest batch number before this row is in.
    Transaktion t(f);
    if (bestandVorher && jahr == QDate::currentDate().year()) bestandPrüfen(f, artikelID, *bestandVorher);
    ChargeEinbuchen(f, jahr,
                    Chargenzugang{datum, artikelID, eingang, preis, länge, breite, höhe, buchungstext, lsDatum, bNr,
                                  lieferantID, Wert(), personalID});
    fehlbestandMitschreiben(weg, f, artikelID);
    t.bestätigen();
}

std::int32_t ChargeEinbuchen(Verbindung& f, int jahr, const Chargenzugang& z)
{
    if (!f.inTransaktion())
        throw DbFehler(fn::KeineTransaktion,
                       QStringLiteral("Eine Charge wird nur innerhalb der Transaktion ihrer Buchung eingebucht."));
    GetMengeneinheitsID(z.artikelID);  // an article without a row fails before anything is written

    const QString höchste = QStringLiteral("SELECT Max(ChargenID) FROM ArtikelKonten WHERE ArtikelID = ?");
    std::int64_t charge = f.einzelwert(höchste, {z.artikelID}).alsGanzzahl();
    // The neighbouring years: their carried batches keep their numbers.
    for (const int nachbar : {jahr - 1, jahr + 1}) {
        Verbindung v;
        try {
            v = Verbindung::öffnen(schema::fibuDatei(jahrestext(nachbar)), false, true);
        } catch (const DbFehler& fehler) {
            if (fehler.nummer() == fn::DateiNichtGefunden) continue;  // no such year: nothing to keep clear of
            throw;
        }
        if (!v.tabelleExistiert(QStringLiteral("ArtikelKonten"))) continue;
        charge = std::max(charge, v.einzelwert(höchste, {z.artikelID}).alsGanzzahl());
    }
    ++charge;
    f.ausführen(QStringLiteral("INSERT INTO ArtikelKonten (ChargenID, Datum, ArtikelID, Eingang, Preis, Länge, "
                               "Breite, Höhe, Buchungstext, LSDatum, BNr, LieferantID, Gegen, PersonalID) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {static_cast<long long>(charge), z.datum, z.artikelID, z.eingang, z.preis, z.länge,
                 z.breite, z.höhe, gespeicherterText(z.buchungstext), z.lsDatum, z.bNr, z.lieferantID, z.gegen,
                 z.personalID});
    return static_cast<std::int32_t>(charge);
}

namespace {

double ausbuchen(double& menge, double länge, double breite, double höhe, std::int32_t artikelID,
                 const QString& buchungstext, std::int32_t personalID, const Projektentnahme* projekt,
                 Verbindung* außen = nullptr, bool jeCharge = false, std::optional<double> bestandVorher = std::nullopt)
{
    // A connection of its own, unless the caller's transaction takes it in;
    // the file of the year is created here only for a project.
    if (außen && !außen->inTransaktion())
        throw DbFehler(fn::KeineTransaktion,
                       QStringLiteral("Eine Entnahme wird nur innerhalb der Transaktion ihrer Buchung ausgebucht."));
    std::optional<Verbindung> eigene;
    if (!außen)
        eigene.emplace(projekt ? schema::fibuVerbindung(diesesJahr(), true) : Verbindung::öffnen(schema::fibuDatei(diesesJahr())));
    Verbindung& f = außen ? *außen : *eigene;
    const std::int32_t einheit = GetMengeneinheitsID(artikelID);

    QString bedingung;
    QList<Wert> parameter{artikelID};
    if (einheit >= 3 && einheit <= 5) {
        bedingung += QStringLiteral(" AND Länge = ?");
        parameter << länge;
    }
    if (einheit >= 4 && einheit <= 5) {
        bedingung += QStringLiteral(" AND Breite = ?");
        parameter << breite;
    }
    if (einheit == 5) {
        bedingung += QStringLiteral(" AND Höhe = ?");
        parameter << höhe;
    }
    const std::int64_t ersetzt = projekt ? projekt->ersetzteZeile : 0;
    if (ersetzt != 0) {
        bedingung += QStringLiteral(" AND ID <> ?");
        parameter << static_cast<long long>(ersetzt);
    }

    const bool projektPrüfen = projekt && !projekt->projektname.isEmpty();
    // A booking of its own writes the shortage figure with the stock it
    // changes (inside a caller's transaction on the yearly file the caller
    // writes it): the main database is attached for it where it can be, and
    // for the project's check.
    const Fehlbestandsweg weg = außen ? Fehlbestandsweg::keiner : fehlbestandsweg();
    if (weg == Fehlbestandsweg::angehängt || projektPrüfen) f.anhängen(core::zustand().Datenbank.datei(), QStringLiteral("haupt"));

    // Reading the group stocks and booking them out is one step for all workstations.
    std::optional<Transaktion> t;
    if (!außen) t.emplace(f);
    if (bestandVorher) bestandPrüfen(f, artikelID, *bestandVorher);
    if (projektPrüfen
        && f.einzelwert(QStringLiteral("SELECT Count(*) FROM Projekte WHERE ID = ? AND gelöscht = False AND Projektname = ?"),
                        {projekt->projektID, projekt->projektname})
                   .alsGanzzahl() != 1)
        throw DbFehler(fn::KeinAktuellerDatensatz, QStringLiteral("Das Projekt ist nicht mehr vorhanden."));
    // The row a change replaces must still be the project's: another
    // workstation may have changed or removed it meanwhile.
    std::int32_t ersetzterArtikel = 0;
    if (ersetzt != 0) {
        ersetzterArtikel = static_cast<std::int32_t>(
            f.einzelwert(QStringLiteral("SELECT ArtikelID FROM ArtikelKonten WHERE ID = ? AND ProjektID = ?"),
                         {static_cast<long long>(ersetzt), projekt->projektID})
                .alsGanzzahl());
        if (ersetzterArtikel == 0)
            throw DbFehler(fn::KeinAktuellerDatensatz, QStringLiteral("Die Entnahme ist nicht mehr vorhanden."));
    }
    struct Gruppe {
        qint64 charge;
        Wert preis, länge, breite, höhe;
        double bestand;
    };
    std::vector<Gruppe> gruppen;
    if (jeCharge) {
        // A correction: each batch's stock as a whole, whatever prices its rows carry.
        auto rs = f.öffneRecordset(QStringLiteral("SELECT ChargenID, Sum(Eingang) AS Bestand FROM ArtikelKonten WHERE ArtikelID = ?")
                                       + bedingung + QStringLiteral(" GROUP BY ChargenID ORDER BY ChargenID"),
                                   parameter);
        for (; !rs.eof(); rs.nächsterDatensatz())
            gruppen.push_back({rs.feld(0).alsGanzzahl(), Wert(), Wert(), Wert(), Wert(), zahlOderNull(rs.feld(1))});
    } else {
        auto rs = f.öffneRecordset(QStringLiteral("SELECT ChargenID, Preis, Länge, Breite, Höhe, Sum(Eingang) AS Bestand "
                                                  "FROM ArtikelKonten WHERE ArtikelID = ?")
                                       + bedingung
                                       // In a batch the groups below 0 first (rows without a
                                       // price that took from it): evened out before the
                                       // batch's stock is taken, the batch never goes below 0.
                                       + QStringLiteral(" GROUP BY ChargenID, Preis, Länge, Breite, Höhe "
                                                        "ORDER BY ChargenID, IIf(Sum(Eingang) < 0, 0, 1), Min(ID)"),
                                   parameter);
        for (; !rs.eof(); rs.nächsterDatensatz())
            gruppen.push_back({rs.feld(0).alsGanzzahl(), rs.feld(1), rs.feld(2), rs.feld(3), rs.feld(4),
                               zahlOderNull(rs.feld(5))});
    }
    if (gruppen.empty()) throw DbFehler(fn::KeinAktuellerDatensatz, QStringLiteral("Kein aktueller Datensatz."));
    // The replaced row's article gets its stock back: its shortage too, when it is another one.
    if (ersetzt != 0
        && f.ausführen(QStringLiteral("DELETE FROM ArtikelKonten WHERE ID = ?"), {static_cast<long long>(ersetzt)}) != 1)
        throw DbFehler(fn::KeinAktuellerDatensatz, QStringLiteral("Die Entnahme ist nicht mehr vorhanden."));

    const QDateTime jetzt = QDateTime::currentDateTime();
    double rest = menge;
    for (const Gruppe& g : gruppen) {
        if (rest <= kRest) break;
        // A correction takes only what a batch holds: no row for an empty batch.
        if (jeCharge && g.bestand <= kRest) continue;
        double genommen;
        if (g.bestand >= rest) {
            genommen = rest;
            rest = 0;
        } else {
            // An empty group gives a row of 0, a negative one a row that evens it out.
            genommen = g.bestand;
            rest -= g.bestand;
        }
        if (projekt) {
            f.ausführen(QStringLiteral("INSERT INTO ArtikelKonten (ChargenID, ArtikelID, Eingang, Preis, Länge, Breite, "
                                       "Höhe, Buchungstext, LSDatum, BNr, Gegen, PersonalID, Datum, ProjektID) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?)"),
                        {static_cast<long long>(g.charge), artikelID, -genommen, g.preis, g.länge, g.breite, g.höhe,
                         gespeicherterText(buchungstext), jetzt, personalID, jetzt, projekt->projektID});
            continue;
        }
        // Price and supplier of the batch are those of its receipt, its first row.
        Wert preis = 0.0, lieferant = 0;
        {
            auto erste = f.öffneRecordset(QStringLiteral("SELECT Preis, LieferantID FROM ArtikelKonten "
                                                         "WHERE ChargenID = ? AND ArtikelID = ? ORDER BY ID"),
                                          {static_cast<long long>(g.charge), artikelID});
            if (!erste.eof()) {
                preis = erste.feld(0);
                lieferant = erste.feld(1);
            }
        }
        f.ausführen(QStringLiteral("INSERT INTO ArtikelKonten (ChargenID, ArtikelID, Eingang, Datum, Länge, Breite, "
                                   "Höhe, Buchungstext, Preis, LieferantID, PersonalID) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {static_cast<long long>(g.charge), artikelID, -genommen, jetzt, länge, breite, höhe,
                     gespeicherterText(buchungstext), preis, lieferant, personalID});
    }
    if (rest > kRest)
        throw DbFehler(fn::KeinAktuellerDatensatz, QStringLiteral("Der Bestand der Chargen reicht nicht aus."));
    fehlbestandMitschreiben(weg, f, artikelID);
    if (ersetzterArtikel != 0 && ersetzterArtikel != artikelID) fehlbestandMitschreiben(weg, f, ersetzterArtikel);
    if (t) t->bestätigen();
    menge = 0;
    return 0;
}

} // namespace

double ChargenAusbuchen(double& menge, double länge, double breite, double höhe, std::int32_t artikelID,
                        const QString& buchungstext, std::int32_t personalID)
{
    return ausbuchen(menge, länge, breite, höhe, artikelID, buchungstext, personalID, nullptr);
}

double ChargenAusbuchen(Verbindung& fibu, double& menge, double länge, double breite, double höhe, std::int32_t artikelID,
                        const QString& buchungstext, std::int32_t personalID)
{
    return ausbuchen(menge, länge, breite, höhe, artikelID, buchungstext, personalID, nullptr, &fibu);
}

double ChargenAusbuchen(double& menge, double länge, double breite, double höhe, std::int32_t artikelID,
                        const QString& buchungstext, std::int32_t personalID, const Projektentnahme& projekt)
{
    return ausbuchen(menge, länge, breite, höhe, artikelID, buchungstext, personalID, &projekt);
}

namespace {

QString mengenausdruck(std::int32_t artikelID)
{
    switch (const std::int32_t einheit = GetMengeneinheitsID(artikelID)) {
    case 1:
    case 2:
    case 6: return QStringLiteral("Eingang");
    case 3: return QStringLiteral("Eingang * Länge");
    case 4: return QStringLiteral("Eingang * Länge * Breite");
    case 5: return QStringLiteral("Eingang * Länge * Breite * Höhe");
    default: throw DbFehler(fn::Unbekannt, QStringLiteral("Unbekannte Mengeneinheit %1").arg(einheit));
    }
}

} // namespace

double ChargenKorrigieren(double& menge, double länge, double breite, double höhe, std::int32_t artikelID,
                          const QString& buchungstext, std::int32_t personalID, std::optional<double> bestandVorher)
{
    return ausbuchen(menge, länge, breite, höhe, artikelID, buchungstext, personalID, nullptr, nullptr, true, bestandVorher);
}

double einheitenfaktor(std::int32_t einheit, double länge, double breite, double höhe)
{
    switch (einheit) {
    case 3: return länge;
    case 4: return länge * breite;
    case 5: return länge * breite * höhe;
    default: return 1;
    }
}

double GetVerkaufsArtikelbestand(std::int32_t artikelID)
{
    FibuSchließen schließen;
    schema::FibuDatenbankÖffnen(diesesJahr());
    return GetVerkaufsArtikelbestand(fibu(), artikelID);
}

double GetVerkaufsArtikelbestand(Verbindung& f, std::int32_t artikelID)
{
    const QString menge = mengenausdruck(artikelID);
    return f.einzelwert(QStringLiteral("SELECT Sum(") + menge + QStringLiteral(") FROM ArtikelKonten WHERE ArtikelID = ?"), {artikelID})
        .alsDouble();
}

namespace {

void bestandPrüfen(Verbindung& f, std::int32_t artikelID, double vorher)
{
    if (std::fabs(GetVerkaufsArtikelbestand(f, artikelID) - vorher) > kRest)
        throw DbFehler(fn::KeinAktuellerDatensatz, kBestandGeändert);
}

} // namespace

double GetChargenpreis(std::int32_t chargenID, std::int32_t artikelID)
{
    FibuSchließen schließen;
    schema::FibuDatenbankÖffnen(diesesJahr());
    auto rs = fibu().öffneRecordset(
        QStringLiteral("SELECT Preis FROM ArtikelKonten WHERE ChargenID = ? AND ArtikelID = ? ORDER BY ID"),
        {chargenID, artikelID});
    if (rs.eof()) return 0;
    return währung(lesen::zahl(rs.feld(0)));
}

// --- shortage -----------------------------------------------------------------

void FehlbestandAktualisieren(std::int32_t artikelID)
{
    Verbindung& haupt = core::zustand().Datenbank;
    if (!haupt.istOffen()) return;
    try {
        // Read and written under the main database's write lock, which every booking of stock
        // holds while it writes its own figure: another workstation's booking comes wholly before
        // or after, and no figure is stored from a stock read just before that booking went in.
        Transaktion t(haupt);
        FehlbestandSchreiben(haupt, artikelID);
        t.bestätigen();
    } catch (const DbFehler&) {
        // Skipped: the figure is worked out again after the next booking or stock correction.
    }
}

namespace {

double künftigeVerkaufsmenge(Verbindung& v, std::int32_t artikelID)
{
    return v.einzelwert(QStringLiteral("SELECT Sum(Anzahl) FROM Auftragsdetaills WHERE ArtikelID = ? AND HerkunftID = 22 "
                                       "AND gelöscht = False AND Datum > ?"),
                        {artikelID, QDateTime::currentDateTime()})
        .alsDouble();
}

double offeneBestellmenge(Verbindung& v, std::int32_t artikelID)
{
    auto rs = v.öffneRecordset(QStringLiteral("SELECT Sum(Bestellmenge), Sum(Liefermenge) FROM Bestellungen "
                                              "WHERE ArtikelID = ? AND (isnull(storniert) OR storniert < 1)"),
                               {artikelID});
    return zahlOderNull(rs.feld(0)) - zahlOderNull(rs.feld(1));
}

void fehlbestandAus(Verbindung& v, std::int32_t artikelID, const std::function<double()>& bestand)
{
    double differenz = 0;
    try {
        const double mindestbestand =
            zahlOderNull(v.einzelwert(QStringLiteral("SELECT Mindestbestand FROM Artikel WHERE ArtikelID = ?"), {artikelID}));
        differenz = bestand() + offeneBestellmenge(v, artikelID) - mindestbestand - künftigeVerkaufsmenge(v, artikelID);
    } catch (const DbFehler&) {
        // A figure from a part of its sum would be wrong: the stored one stays, and the change
        // goes on; the figure is worked out again with the article's next change.
        return;
    }
    v.ausführen(QStringLiteral("UPDATE Artikel SET Fehlbestand = ? WHERE ArtikelID = ?"),
                {differenz >= 0 ? 0.0 : -differenz, artikelID});
}

} // namespace

void FehlbestandSchreiben(Verbindung& v, std::int32_t artikelID)
{
    fehlbestandAus(v, artikelID, [&] {
        if (v.tabelleExistiert(QStringLiteral("ArtikelKonten"))) return GetVerkaufsArtikelbestand(v, artikelID);
        Verbindung jahr = schema::fibuVerbindung(diesesJahr(), true);
        return GetVerkaufsArtikelbestand(jahr, artikelID);
    });
}

QList<std::int32_t> VerkaufsartikelDesAuftrags(Verbindung& v, std::int32_t auftrag, std::int32_t position)
{
    QString sql = QStringLiteral("SELECT DISTINCT ArtikelID FROM Auftragsdetaills WHERE AuftragID = ? AND HerkunftID = 22 "
                                 "AND gelöscht = False AND ArtikelID IS NOT NULL");
    QList<Wert> werte{Wert(auftrag)};
    if (position > 0) {
        sql += QStringLiteral(" AND (DetaillID = ? OR zuID = ?)");
        werte << Wert(position) << Wert(position);
    }
    QList<std::int32_t> artikel;
    for (auto rs = v.öffneRecordset(sql, werte); !rs.eof(); rs.nächsterDatensatz())
        artikel << static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
    return artikel;
}

double GetKünftigeVerkaufsmenge(std::int32_t artikelID)
{
    return db()
        .einzelwert(QStringLiteral("SELECT Sum(Anzahl) FROM Auftragsdetaills WHERE ArtikelID = ? AND HerkunftID = 22 "
                                   "AND gelöscht = False AND Datum > ?"),
                    {artikelID, QDateTime::currentDateTime()})
        .alsDouble();
}

double GetOffeneBestellmenge(std::int32_t artikelID)
{
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT Sum(Bestellmenge), Sum(Liefermenge) FROM Bestellungen "
                       "WHERE ArtikelID = ? AND (isnull(storniert) OR storniert < 1)"),
        {artikelID});
    return zahlOderNull(rs.feld(0)) - zahlOderNull(rs.feld(1));
}

// --- master data and prices ---------------------------------------------------

QString GetVerkaufsArtikelname(std::int32_t artikelID)
{
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT Artikel FROM Artikel WHERE ArtikelID = ? AND gelöscht = False"), {artikelID});
    return lesen::text(rs.feld(0));
}

double GetVerkaufsArtikelLänge(std::int32_t artikelID) { return zahlOderNull(artikelfeld("Länge", artikelID)); }
double GetVerkaufsArtikelBreite(std::int32_t artikelID) { return zahlOderNull(artikelfeld("Breite", artikelID)); }
double GetVerkaufsArtikelHöhe(std::int32_t artikelID) { return zahlOderNull(artikelfeld("Höhe", artikelID)); }

std::int32_t GetMengeneinheitsID(std::int32_t artikelID)
{
    if (artikelID == 0) return 1;
    return static_cast<std::int32_t>(lesen::zahl(artikelfeld("MengeneinheitsID", artikelID)));
}

QString GetMasseinheit(std::int32_t masseinheitID)
{
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT Masseinheit FROM Masseinheiten WHERE MasseinheitID = ?"), {masseinheitID});
    if (rs.eof()) return QString();
    return lesen::text(rs.feld(0));
}

QString GetVerkaufsArtikelVK(std::int32_t artikelID)
{
    const Wert vk = artikelfeld("VK", artikelID);
    if (vk.istNull()) return QStringLiteral("0");
    QLocale zahlform;
    zahlform.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = zahlform.toString(währung(vk.alsDouble()), 'f', 4);
    const QString komma = zahlform.decimalPoint();
    if (text.contains(komma)) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(komma)) text.chop(komma.size());
    }
    return text;
}

double GetLetzterEinkaufspreis(std::int32_t artikelID)
{
    return währung(zahlOderNull(artikelfeld("letzterEinkauf", artikelID)));
}

double GetEinkaufsAngebotspreis(std::int32_t angebotID)
{
    auto rs = db().öffneRecordset(QStringLiteral("SELECT Preis FROM AngeboteEinkauf WHERE AngebotID = ?"),
                                              {angebotID});
    return währung(lesen::zahl(rs.feld(0)));
}

double GetEinkaufsStaffelpreis(std::int32_t artikelID, double menge, std::int32_t lieferantID)
{
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT ab, Preis FROM AngeboteEinkauf WHERE ArtikelID = ? AND LieferantID = ? "
                       "AND (gelöscht = False OR isnull(gelöscht)) ORDER BY ab"),
        {artikelID, lieferantID});
    double preis = 0;
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        const Wert ab = rs.feld(0);
        if (!ab.istNull() && menge >= ab.alsDouble()) preis = währung(lesen::zahl(rs.feld(1)));
    }
    return preis;
}

} // namespace data
