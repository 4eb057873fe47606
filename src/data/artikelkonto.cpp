/*
 * Both look-ups run the same query for the newest receipt row, and each takes one value from its
 * result. The yearly ledger file is opened through the shared handle in core::zustand() for each
 * call and closed again when the query helper returns or throws.
 */
#include "data/artikelkonto.h"

#include "core/zustand.h"
#include "data/charge.h"
#include "schema/fibu.h"

#include <QDate>
#include <cmath>

namespace data {

namespace {

using platform::db::Recordset;

struct FibuSchließen {
    ~FibuSchließen() { core::zustand().FibuDatenbank.schließen(); }
};

double zahl(const platform::db::Wert& w) { return w.istNull() ? 0.0 : w.alsDouble(); }

// Reads the last receipt; gives false without one.
bool letzterEingang(std::int32_t artikelID, double& menge, QDateTime& datum)
{
    const std::int32_t einheit = GetMengeneinheitsID(artikelID);
    // Declared before the opening and before rs: the recordset is destroyed first and the database
    // closed after it, also when the opening or the query throws.
    FibuSchließen schließen;
    schema::FibuDatenbankÖffnen(QString::number(QDate::currentDate().year()).rightJustified(4, QLatin1Char('0')));
    Recordset rs = core::zustand().FibuDatenbank.öffneRecordset(
        QStringLiteral("SELECT TOP 1 Eingang, Länge, Breite, Höhe, Datum FROM ArtikelKonten "
                       "WHERE ArtikelID = ? AND Eingang > 0 AND Not isnull(Datum) ORDER BY Datum DESC, ID DESC"),
        {artikelID});
    // menge and datum keep the caller's values here, so the result must be tested first.
    if (rs.eof()) return false;
    // A Null dimension enters the factor as 0.
    const double faktor = einheitenfaktor(einheit, zahl(rs.feld(1)), zahl(rs.feld(2)), zahl(rs.feld(3)));
    menge = zahl(rs.feld(0)) * faktor;
    datum = rs.feld(4).alsDatumZeit();
    return true;
}

} // namespace

std::int32_t GetletzteMenge(std::int32_t artikelID)
{
    double menge = 0;
    QDateTime datum;
    if (!letzterEingang(artikelID, menge, datum)) return 0;
    // The default rounding mode takes halves to the even number.
    return static_cast<std::int32_t>(std::nearbyint(menge));
}

QDateTime GetletztesLieferdatum(std::int32_t artikelID)
{
    double menge = 0;
    QDateTime datum;
    if (!letzterEingang(artikelID, menge, datum)) return {};
    return datum;
}

} // namespace data
