#include "data/rechnung.h"

#include "data/lesen.h"
#include "platform/dialogs/dialoge.h"
#include "core/geld.h"
#include "core/zustand.h"

#include <cmath>
#include <optional>

namespace data {

using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Verbindung;
using platform::db::Wert;
namespace fn = platform::db::fehlernummer;

namespace {

using lesen::db;

using lesen::währung;

// The whole number a counter text begins with, leading blanks ignored; 0
// when it begins with no digit.
qint64 zählerwert(const QString& text)
{
    qint64 n = 0;
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    while (i < text.size() && text[i].isDigit() && n < 100000000000000LL) {
        n = n * 10 + text[i].digitValue();
        ++i;
    }
    return n;
}

// The payment figures of an order as stored, whichever way they were
// written: gezahlt grows by every payment booked in the open invoices (a
// partial one, or the rest when marked paid there), and offen is what the
// last invoice printed left open. An order marked paid (the panel, or the
// order window's box, which writes only the mark) has also paid what was
// open when it was marked; with no open amount stored it was marked paid
// before an invoice was printed, and the invoice printed then is paid.
struct Zahlstand {
    bool gefunden = false;
    bool bezahlt = false;
    Wert offen;
    double gezahlt = 0;

    // Marked paid before any invoice was printed.
    bool ganzBezahlt() const { return bezahlt && offen.istNull(); }
    double bezahlterBetrag() const
    {
        return core::währung(gezahlt + (bezahlt && !offen.istNull() ? core::währung(offen.alsDouble()) : 0.0));
    }
};

Zahlstand zahlstandLesen(Verbindung& v, std::int32_t auftrag)
{
    Zahlstand z;
    auto rs = v.öffneRecordset(QStringLiteral("SELECT bezahlt, offen, gezahlt FROM Verleihaufträge WHERE AuftragNr = ?"), {auftrag});
    if (rs.eof()) return z;
    z.gefunden = true;
    z.bezahlt = !rs.feld(0).istNull() && rs.feld(0).alsBool();
    z.offen = rs.feld(1);
    z.gezahlt = rs.feld(2).istNull() ? 0 : core::währung(rs.feld(2).alsDouble());
    return z;
}

// Inside an open transaction: the order's open amount becomes the invoice's
// end amount less what has been paid on it, so a reprint changes the open
// amount only by the change of the end amount. An invoice printed again
// unchanged leaves the order as it is; a paid order whose invoice now asks
// for more is open again with the rest, what it had paid booked into
// gezahlt; an invoice lowered below what was paid owes nothing, and gezahlt
// keeps the credit (a credit note on which nothing was paid stays negative).
void offenSchreiben(Verbindung& v, std::int32_t auftrag, double endbetrag)
{
    const Zahlstand z = zahlstandLesen(v, auftrag);
    if (!z.gefunden) return;
    const double ende = core::währung(endbetrag);
    const double bezahlt = z.bezahlterBetrag();
    double offen = core::währung(ende - bezahlt);
    if (z.bezahlt && !z.ganzBezahlt()) {
        // Still paid in full: the mark and the stored amounts stay.
        if (offen <= 0) return;
        v.ausführen(QStringLiteral("UPDATE Verleihaufträge SET offen = ?, gezahlt = ?, bezahlt = False WHERE AuftragNr = ?"),
                    {offen, bezahlt, auftrag});
        return;
    }
    if (offen < 0 && bezahlt > 0) offen = 0;
    v.ausführen(QStringLiteral("UPDATE Verleihaufträge SET offen = ? WHERE AuftragNr = ?"), {offen, auftrag});
}

// Vorname, a blank and Name of the first row; Null when one of them is Null.
Wert vollerName(const platform::db::Recordset& rs)
{
    const Wert vorname = rs.feld(QStringLiteral("Vorname"));
    const Wert name = rs.feld(QStringLiteral("Name"));
    if (vorname.istNull() || name.istNull()) return Wert();
    return Wert(vorname.alsText() + QLatin1Char(' ') + name.alsText());
}

} // namespace

QString GetAuftragstitel(std::int32_t auftragNr)
{
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT Titel FROM Verleihaufträge WHERE AuftragNr = ?"), {auftragNr});
    const Wert titel = rs.feld(0);
    return titel.istNull() ? QStringLiteral(" ") : titel.alsText();
}

QString GetAuftragsSaalname(std::int32_t auftragNr)
{
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT SaalNr FROM Verleihaufträge WHERE AuftragNr = ?"), {auftragNr});
    const Wert saal = rs.feld(0);
    if (saal.istNull()) return QStringLiteral(" ");
    return lesen::text(GetSaalname(saal.alsInt()));
}

QString GetAuftragsSaalname2(std::int32_t auftragNr)
{
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT Säle.Saalname FROM Säle INNER JOIN Verleihaufträge "
                       "ON Säle.SaalNr = Verleihaufträge.SaalNr WHERE Verleihaufträge.AuftragNr = ?"),
        {auftragNr});
    return lesen::text(rs.feld(0));
}

Wert GetSaalname(std::int32_t saalNr)
{
    auto rs = db().öffneRecordset(QStringLiteral("SELECT Saalname FROM Säle WHERE SaalNr = ?"),
                                              {saalNr});
    return rs.feld(0);
}

QString GetMitteilung(std::int32_t auftragNr)
{
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT Mitteilung FROM Verleihaufträge WHERE AuftragNr = ?"), {auftragNr});
    return rs.feld(0).alsText();
}

QString GetKundenSuchname(std::int32_t auftragNr)
{
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT Adressen.Suchname FROM Adressen INNER JOIN Verleihaufträge "
                       "ON Adressen.AdressenID = Verleihaufträge.AdressenID WHERE Verleihaufträge.AuftragNr = ?"),
        {auftragNr});
    if (rs.eof()) return QStringLiteral(" ");
    return lesen::text(rs.feld(0));
}

Wert GetPackername(std::int32_t auftragNr)
{
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT Adressen.Vorname, Adressen.Name FROM Adressen INNER JOIN Kommissionen "
                       "ON Adressen.AdressenID = Kommissionen.Personal1 WHERE Kommissionen.AuftragID = ?"),
        {auftragNr});
    if (rs.eof()) return Wert(QStringLiteral("nicht definiert"));
    return vollerName(rs);
}

QString GetSachbearbeitername(std::int32_t auftragNr)
{
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT Adressen.Vorname, Adressen.Name FROM Adressen INNER JOIN Verleihaufträge "
                       "ON Adressen.AdressenID = Verleihaufträge.PersonalID WHERE Verleihaufträge.AuftragNr = ?"),
        {auftragNr});
    if (rs.eof()) return QStringLiteral("nicht definiert");
    return lesen::text(vollerName(rs));
}

QString GetRechnungsnummer() { return GetRechnungsnummer(static_cast<std::int32_t>(lesen::aktuelleAuftragNr())); }

QString GetRechnungsnummer(std::int32_t auftragNr)
{
    auto& v = db();
    auto rs = v.öffneRecordset(
        QStringLiteral("SELECT RechNr, Rechzusatz FROM Verleihaufträge WHERE AuftragNr = ?"), {auftragNr});
    const Wert nummer = rs.feld(QStringLiteral("RechNr"));
    if (!nummer.istNull())
        return rs.feld(QStringLiteral("Rechzusatz")).alsText() + core::zahltext(double(nummer.alsGanzzahl()));

    auto zähler = v.öffneRecordset(QStringLiteral("SELECT [Text], Text2 FROM Einstellungen WHERE EinstellID = 0"));
    return zähler.feld(QStringLiteral("Text2")).alsText() + zähler.feld(QStringLiteral("Text")).alsText();
}

QDateTime GetRechnungsdatum() { return GetRechnungsdatum(static_cast<std::int32_t>(lesen::aktuelleAuftragNr())); }

QDateTime GetRechnungsdatum(std::int32_t auftragNr)
{
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT RechDat FROM Verleihaufträge WHERE AuftragNr = ?"), {auftragNr});
    const Wert datum = rs.feld(0);
    return datum.istNull() ? QDateTime::currentDateTime() : datum.alsDatumZeit();
}

bool istAuftragBerechnet() { return istAuftragBerechnet(static_cast<std::int32_t>(lesen::aktuelleAuftragNr())); }

bool istAuftragBerechnet(std::int32_t auftragNr)
{
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT berechnet FROM Verleihaufträge WHERE AuftragNr = ?"), {auftragNr});
    return lesen::jaNein(rs.feld(0));
}

std::int32_t GetVerlustpreisStandardauftrag()
{
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT Text2 FROM Einstellungen WHERE [Text] = 'StandardPreis'"));
    if (rs.eof()) {
        namespace dlg = platform::dialogs;
        dlg::meldung(QStringLiteral("Kein Standardauftrag für Verlustbeträge definiert"), dlg::Knöpfe::ok,
                     dlg::Symbol::ausruf, QStringLiteral("Der Eingabewächter"));
        return 0;
    }
    bool zahl = false;
    const double nummer = lesen::text(rs.feld(0)).trimmed().toDouble(&zahl);
    if (!zahl) throw DbFehler(13, QStringLiteral("Typen unverträglich"));
    return static_cast<std::int32_t>(std::nearbyint(nummer));
}

std::optional<double> Verlustpreis(std::int32_t artikelID, std::int32_t auftrag)
{
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT ErsatzPreis FROM Artikelverlustpreise WHERE ArtikelBezeichnungID = ? "
                       "AND AuftragID = ? AND Nz(gelöscht, 0) = 0"),
        {artikelID, auftrag});
    if (rs.eof()) return std::nullopt;
    return währung(lesen::zahl(rs.feld(0)));
}

double GetVerlustpreis(std::int32_t artikelID)
{
    if (auto preis = Verlustpreis(artikelID, static_cast<std::int32_t>(lesen::aktuelleAuftragNr()))) return *preis;
    if (auto preis = Verlustpreis(artikelID, GetVerlustpreisStandardauftrag())) return *preis;
    return -1;
}

void RechnungsnummerVergeben()
{
    (void)RechnungsnummerVergeben(static_cast<std::int32_t>(lesen::aktuelleAuftragNr()), std::nullopt);
}

bool RechnungsnummerVergeben(std::int32_t auftrag, std::optional<double> offen)
{
    auto& v = db();

    // The transaction takes the write lock first (BEGIN IMMEDIATE), so no other
    // workstation reads the counter between our read and our write. The
    // conditional update guards the same once more: it writes only while the
    // counter still holds the text read, and the step is repeated otherwise.
    for (int versuch = 1;; ++versuch) {
        Transaktion t(v);
        Wert vorhanden;
        {
            auto rs = v.öffneRecordset(QStringLiteral("SELECT RechNr FROM Verleihaufträge WHERE AuftragNr = ?"),
                                        {auftrag});
            vorhanden = rs.feld(0);
        }
        if (!vorhanden.istNull()) {
            // The order was numbered before: it keeps its number and date;
            // its open amount follows the invoice printed now.
            v.ausführen(QStringLiteral("UPDATE Verleihaufträge SET berechnet = True WHERE AuftragNr = ?"), {auftrag});
            if (offen) offenSchreiben(v, auftrag, *offen);
            t.bestätigen();
            return false;
        }

        QString alt;
        Wert präfix;
        {
            auto rs = v.öffneRecordset(QStringLiteral("SELECT [Text], Text2 FROM Einstellungen WHERE EinstellID = 0"));
            alt = lesen::text(rs.feld(QStringLiteral("Text")));
            präfix = rs.feld(QStringLiteral("Text2"));
        }
        const qint64 nummer = zählerwert(alt);
        const int weiter = v.ausführen(
            QStringLiteral("UPDATE Einstellungen SET [Text] = ? WHERE EinstellID = 0 AND [Text] = ?"),
            {core::zahltext(double(nummer + 1)), alt});
        if (weiter == 0) {
            if (versuch < 10) continue;
            throw DbFehler(fn::Unbekannt, QStringLiteral("Der Rechnungsnummernzähler konnte nicht weitergestellt werden."));
        }
        v.ausführen(QStringLiteral("UPDATE Verleihaufträge SET berechnet = True, RechNr = ?, RechDat = ?, "
                                    "Rechzusatz = ? WHERE AuftragNr = ?"),
                     {static_cast<long long>(nummer), QDateTime::currentDateTime(),
                      präfix.istNull() ? Wert(QString()) : präfix, auftrag});
        if (offen) offenSchreiben(v, auftrag, *offen);
        t.bestätigen();
        return true;
    }
}

double GezahlterBetrag(std::int32_t auftrag)
{
    return zahlstandLesen(db(), auftrag).bezahlterBetrag();
}

void OffenenBetragSpeichern(std::int32_t auftrag, double endbetrag)
{
    auto& v = db();
    Transaktion t(v);
    offenSchreiben(v, auftrag, endbetrag);
    t.bestätigen();
}

} // namespace data
