#include "schema/verkaufsbestand.h"

#include "schema/erzeugen.h"
#include "shell/zustand.h"

#include <QDate>
#include <QFileInfo>

namespace schema {

using platform::db::DbFehler;
using platform::db::Verbindung;
namespace fn = platform::db::fehlernummer;

namespace {

// Closes the yearly connection when the look-up ends, also on a failure.
struct FibuSchließen {
    ~FibuSchließen() { shell::zustand().FibuDatenbank.schließen(); }
};

} // namespace

double GetVerkaufsArtikelbestand(std::int32_t artikelID)
{
    auto& z = shell::zustand();
    FibuSchließen schließen;
    const QString datei = shell::datenpfadDatei(
        QStringLiteral("fib%1.mdb").arg(QDate::currentDate().year(), 4, 10, QLatin1Char('0')));
    // A year without its file has no bookings. The file with all its tables
    // is made by the yearly accounting, not by a stock look-up.
    const bool mitDatei = QFileInfo::exists(datei);
    if (mitDatei) z.FibuDatenbank = Verbindung::öffnen(datei);

    auto rs = db().öffneRecordset("SELECT MengeneinheitsID FROM Artikel WHERE ArtikelID = ?",
                                  {artikelID});
    const auto einheit = rs.feld("MengeneinheitsID");
    if (einheit.istNull())
        throw DbFehler(fn::Unbekannt, QStringLiteral("Ungültige Verwendung von Null"));

    QString menge;
    switch (einheit.alsGanzzahl()) {
    case 1:
    case 2:
    case 6: menge = QStringLiteral("Eingang"); break;
    case 3: menge = QStringLiteral("Eingang * Länge"); break;
    case 4: menge = QStringLiteral("Eingang * Länge * Breite"); break;
    case 5: menge = QStringLiteral("Eingang * Länge * Breite * Höhe"); break;
    default:
        throw DbFehler(fn::Unbekannt, QStringLiteral("Unbekannte Mengeneinheit %1")
                                          .arg(einheit.alsGanzzahl()));
    }
    if (!mitDatei) return 0;
    return z.FibuDatenbank
        .einzelwert("SELECT Sum(" + menge + ") FROM ArtikelKonten WHERE ArtikelID = ?",
                    {artikelID})
        .alsDouble();
}

} // namespace schema
