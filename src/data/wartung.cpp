#include "data/wartung.h"

#include "data/barcode.h"
#include "data/lesen.h"
#include "core/zustand.h"

namespace data {

using platform::db::Wert;

namespace {

using lesen::db;

// The article's field, 0 when it is Null or the article has no row.
qint64 artikelwert(const char* feld, std::int32_t artikelID)
{
    const Wert w = db().einzelwert(
        QStringLiteral("SELECT ") + QString::fromUtf8(feld)
            + QStringLiteral(" FROM ArtikelBezeichnungen WHERE ArtikelBezeichnungID = ?"),
        {artikelID});
    return w.alsGanzzahl();
}

// The day number of the item's last maintenance; 0 when there is none.
double letzteWartungTag(std::int32_t inventarNr)
{
    const Wert w = db().einzelwert(
        QStringLiteral("SELECT letzteWartung FROM Einzelteile WHERE InventarNr = ?"), {inventarNr});
    const double tag = w.istNull() ? 0.0 : w.alsDouble();
    return tag > 0 ? tag : 0.0;
}

} // namespace

bool istWartungFällig(std::int32_t inventarNr, const QDateTime& datum)
{
    const std::int32_t artikel = GetArtikelIDausInventarNr(inventarNr);
    const int intervall = GetWartungsintervall(artikel);
    const double letzte = letzteWartungTag(inventarNr);
    // In day numbers, as the database keeps them: whole days added, the time of day kept.
    return platform::db::tageszahl(datum) >= letzte + intervall;
}

std::int32_t GetWartungsID(std::int32_t artikelID)
{
    return static_cast<std::int32_t>(artikelwert("WartungsID", artikelID));
}

std::int16_t GetWartungsintervall(std::int32_t artikelID)
{
    return static_cast<std::int16_t>(artikelwert("Wartungsintervall", artikelID));
}

QString GetWartungsvorschrift(std::int32_t wartungsID)
{
    auto rs = db().öffneRecordset(QStringLiteral("SELECT Bezeichnung FROM Wartungsvorschriften WHERE ID = ?"),
                                              {wartungsID});
    if (rs.eof()) return QString();
    return lesen::text(rs.feld(0));
}

QDateTime GetLetzteWartung(std::int32_t inventarNr)
{
    return platform::db::datumZeitAus(letzteWartungTag(inventarNr));
}

} // namespace data
