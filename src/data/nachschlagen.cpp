/*
 * Answers single questions about addresses, areas, projects and storage places, one query per
 * call, and prints one postal block. Plain text look-ups run through textOder, which separates
 * three outcomes: the stored text, the caller's fallback for a missing row, and a failure for
 * Null. Functions that want another answer for Null or a missing row open the recordset with
 * lesenMit and test the field themselves. No result is kept here between calls.
 */
#include "data/nachschlagen.h"

#include "data/lesen.h"
#include "core/zustand.h"
#include "platform/dialogs/dialoge.h"
#include "platform/print/drucker.h"

namespace data {

using platform::db::DbFehler;
using platform::db::Recordset;
using platform::db::Wert;

namespace {

using lesen::db;

// The values fill the question marks in list order, so a list such as {elementID, typID} has to
// follow the order in the SQL text.
Recordset lesenMit(const QString& sql, const QList<Wert>& parameter)
{
    return db().öffneRecordset(sql, parameter);
}

// The text of the first row; `ohneZeile` when there is none; Null fails.
QString textOder(const QString& sql, const QList<Wert>& parameter, const QString& ohneZeile)
{
    auto rs = lesenMit(sql, parameter);
    // Tested before the field is read, because a read without a row is a failure and would hide
    // the fallback.
    if (rs.eof()) return ohneZeile;
    return lesen::text(rs.feld(0));
}

// The stored text of the address's field; " " when it is Null; no row fails.
QString adressfeldOderBlank(const char* feld, std::int32_t adressenID)
{
    // A column name cannot be bound as a parameter, so it is joined into the SQL. It has to be a
    // fixed name from the code, as both callers pass.
    auto rs = lesenMit(QStringLiteral("SELECT ") + QString::fromUtf8(feld)
                           + QStringLiteral(" FROM Adressen WHERE AdressenID = ?"),
                       {adressenID});
    const Wert w = rs.feld(0);
    return w.istNull() ? QStringLiteral(" ") : w.alsText();
}

// A field followed by a blank, or nothing for a Null field.
QString mitBlank(const Wert& w) { return w.istNull() ? QString() : w.alsText() + QLatin1Char(' '); }

} // namespace

// The fallback covers only a missing row: an address whose Suchname is Null fails instead of
// giving "unbekannt".
QString GetSuchname(std::int32_t adressenID)
{
    return textOder(QStringLiteral("SELECT Suchname FROM Adressen WHERE AdressenID = ?"), {adressenID},
                    QStringLiteral("unbekannt"));
}

QString GetMitarbeiterSuchname(std::int32_t mitarbeiterID)
{
    return textOder(QStringLiteral("SELECT Suchname FROM Mitarbeiter WHERE ID = ?"), {mitarbeiterID},
                    QStringLiteral("unbekannt"));
}

double GetKundenrabatt(std::int32_t adressenID)
{
    auto rs = lesenMit(QStringLiteral("SELECT Kundenrabatt FROM Adressen WHERE AdressenID = ?"), {adressenID});
    // Read without a test for a row, so an unknown address fails and is not mistaken for one with
    // no discount.
    const Wert w = rs.feld(0);
    return w.istNull() ? 0.0 : w.alsDouble();
}

bool istAnsprechpartnerVorhanden(std::int32_t adressenID)
{
    return !lesenMit(QStringLiteral("SELECT AbteilungID FROM Abteilungen WHERE AdressenID = ?"), {adressenID}).eof();
}

QString GetBriefanrede(std::int32_t adressenID)
{
    // The try covers the query and the conversion, so a Null salutation, which textOder reports as
    // a DbFehler, also ends as "". Other exception types still pass through.
    try {
        return textOder(QStringLiteral("SELECT Briefanrede FROM Adressen WHERE AdressenID = ?"), {adressenID},
                        QString())
            .trimmed();
    } catch (const DbFehler&) {
        // The salutation never fails: a document without one prints none.
        return QString();
    }
}

// Only Null becomes " " here; a stored empty text comes back empty.
QString GetZahlungsvermerk(std::int32_t adressenID) { return adressfeldOderBlank("Zahlung", adressenID); }
QString GetLieferantenNr(std::int32_t adressenID) { return adressfeldOderBlank("LieferantenNr", adressenID); }

QString GetPositionsBereichsname(std::int32_t detaillID)
{
    // The inner join gives no row when the position has no area or its area is gone, so both end
    // in the " " fallback.
    return textOder(QStringLiteral("SELECT Bereiche.Bereich FROM Bereiche INNER JOIN Auftragsdetaills "
                                   "ON Bereiche.BereichID = Auftragsdetaills.BereichID "
                                   "WHERE Auftragsdetaills.DetaillID = ?"),
                    {detaillID}, QStringLiteral(" "));
}

QString GetBereichsname(std::int32_t bereichID)
{
    return textOder(QStringLiteral("SELECT Bereich FROM Bereiche WHERE BereichID = ?"), {bereichID}, QString());
}

QString GetProjektname(std::int32_t projektID)
{
    return textOder(QStringLiteral("SELECT Projektname FROM Projekte WHERE ID = ?"), {projektID},
                    QStringLiteral(" "));
}

QString GetKomponentenüberschrift(std::int32_t entwurfID)
{
    // No fallback here: a missing row and a Null Elementname both reach the caller as a DbFehler.
    auto rs = lesenMit(QStringLiteral("SELECT Elementname FROM Druckunterelemente WHERE EntwurfID = ? AND TypID = 0"),
                       {entwurfID});
    return lesen::text(rs.feld(0));
}

QString GetUnterelementHintergrundfarbe(std::int32_t elementID, std::int16_t typID)
{
    return textOder(QStringLiteral("SELECT Backcolor FROM Druckunterelemente WHERE ElementID = ? AND TypID = ?"),
                    {elementID, typID}, QString());
}

QString GetLagerortname(std::int32_t lagerortID, std::int32_t)
{
    // The fixed ids are answered before the database is asked, so a row stored under 0, -1 or -2
    // would not be read.
    switch (lagerortID) {
    case 0: return QStringLiteral("Rücknahmelager");
    case -1: return QStringLiteral("unbekannt");
    case -2: return QStringLiteral("Bereitgestellt");
    default: break;
    }
    // Place ids are the same for every branch, and the place lists show the
    // places of all branches: the id alone finds the name.
    auto rs = lesenMit(QStringLiteral("SELECT Bezeichnung FROM Lagerorte WHERE ID = ?"), {lagerortID});
    if (!rs.eof()) return lesen::text(rs.feld(0));
    namespace dlg = platform::dialogs;
    dlg::meldung(QStringLiteral("Lagerort wurde nicht erkannt!"), dlg::Knöpfe::ok, dlg::Symbol::kritisch,
                 QStringLiteral("Der Eingabewächter"));
    // This comes back as ordinary text, so a caller that must notice an unknown place has to
    // compare with "-10".
    return QStringLiteral("-10");
}

void AnsprechpartnerAnschriftDrucken(std::int32_t abteilungID)
{
    namespace pr = platform::print;
    auto rs = lesenMit(QStringLiteral("SELECT Firma, Vorname, Name, Straße, Hausnr, PLZ, Ort, Land FROM Abteilungen "
                                      "WHERE AbteilungID = ?"),
                       {abteilungID});
    auto& drucker = pr::drucker();
    // The current font is changed and set back, so whatever else it carries beyond name, size and
    // bold stays as it was.
    pr::Schrift schrift = drucker.schrift();
    schrift.name = QStringLiteral("Arial");
    schrift.größe = 10;
    schrift.fett = false;
    drucker.setzeSchrift(schrift);
    // Set before the positions, so that 60 and the 20 in zeile are taken as millimetres.
    drucker.setzeMaßeinheit(pr::Maßeinheit::Millimeter);
    drucker.setzeY(60);

    // Only X is set again for each line; moving down is left to drucke.
    auto zeile = [&](const QString& text) {
        drucker.setzeX(20);
        drucker.drucke(text);
    };
    auto feld = [&](const char* name) { return rs.feld(QString::fromUtf8(name)); };
    zeile(feld("Firma").alsText());
    zeile(mitBlank(feld("Vorname")) + feld("Name").alsText());
    zeile(mitBlank(feld("Straße")) + feld("Hausnr").alsText());
    // With PLZ "12345" and Ort "Berlin" this prints "12345 Berlin"; with a Null PLZ it prints
    // "Berlin" without a leading blank.
    zeile(mitBlank(feld("PLZ")) + feld("Ort").alsText());
    const Wert land = feld("Land");
    if (!land.istNull()) zeile(land.alsText());
}

} // namespace data
