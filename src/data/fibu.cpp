#include "data/fibu.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "schema/fibu.h"

#include <QDate>

namespace data {

using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Verbindung;
using platform::db::Wert;
namespace fn = platform::db::fehlernummer;

namespace {

Verbindung& fibu() { return core::zustand().FibuDatenbank; }

// Closes the yearly connection when a procedure ends, also on a failure.
struct FibuSchließen {
    ~FibuSchließen() { core::zustand().FibuDatenbank.schließen(); }
};

// Refuses a year that is not four digits before any file is opened.
void jahrPrüfen(const QString& jahr) { schema::fibuDatei(jahr); }

void vortragen(const QString& jahr, const QString& vorjahr)
{
    // Without last year's file there is nothing to carry and nothing is made.
    // A new year's file that is missing is made: the year starts with the
    // stock the last one ended with, before anything else reads the year.
    Verbindung alt = schema::fibuVerbindung(vorjahr, false);
    Verbindung neu = schema::fibuVerbindung(jahr, true);

    // The write lock of the new year first: a run of another workstation
    // finishes before this one reads anything.
    Transaktion t(neu);

    schema::vortragSchreiben(alt, neu, jahr.toInt());
    t.bestätigen();
}

} // namespace

// --- the voucher counter --------------------------------------------------------

std::int32_t GetBelegnummer(const QString& jahr)
{
    jahrPrüfen(jahr);
    schema::FibuDatenbankÖffnen(jahr);
    const Wert wert = fibu().einzelwert(QStringLiteral("SELECT Wert FROM Einstellungen WHERE ID = 1"));
    return wert.istNull() ? 1 : static_cast<std::int32_t>(wert.alsGanzzahl());
}

void BelegnummerErhöhen(const QString& jahr)
{
    jahrPrüfen(jahr);
    FibuSchließen schließen;
    schema::FibuDatenbankÖffnen(jahr);
    fibu().ausführen(QStringLiteral("UPDATE Einstellungen SET Wert = Wert + 1 WHERE ID = 1"));
}

std::int32_t BelegnummerNehmen(Verbindung& f)
{
    if (!f.inTransaktion())
        throw DbFehler(fn::KeineTransaktion,
                       QStringLiteral("Eine Belegnummer wird nur innerhalb der Transaktion ihrer Buchung genommen."));
    const Wert wert = f.einzelwert(QStringLiteral("SELECT Wert FROM Einstellungen WHERE ID = 1"));
    if (wert.istNull()) return 1;
    f.ausführen(QStringLiteral("UPDATE Einstellungen SET Wert = Wert + 1 WHERE ID = 1"));
    return static_cast<std::int32_t>(wert.alsGanzzahl());
}

// --- accounts ---------------------------------------------------------------------

QString GetAutomatiktext(std::int32_t konto)
{
    auto rs = fibu().öffneRecordset(QStringLiteral("SELECT Automatiktext FROM FibuKonten WHERE ID = ?"), {konto});
    if (rs.eof() || rs.feld(0).istNull()) return QStringLiteral(" ");
    return rs.feld(0).alsText();
}

double GetKontosaldo(std::int32_t konto)
{
    auto rs = fibu().öffneRecordset(
        QStringLiteral("SELECT Sum(Soll), Sum(Haben) FROM FibuKontoDaten WHERE Konto = ?"), {konto});
    return core::währung(rs.feld(0).alsDouble() - rs.feld(1).alsDouble());
}

// --- the carry-over -------------------------------------------------------------------

bool SaldovortragBuchen(const QString& jahrText, std::optional<DbFehler>* fehler)
{
    try {
        const QString jahr = jahrText.trimmed();
        jahrPrüfen(jahr);
        vortragen(jahr, QString::number(jahr.toInt() - 1).rightJustified(4, QLatin1Char('0')));
        return true;
    } catch (const DbFehler& f) {
        if (fehler) *fehler = f;
        return false;
    }
}

} // namespace data
