/*
 * Computes the stock of one sale article from two databases: the unit comes from the main
 * database, the sum from ArtikelKonten in the yearly one. The unit decides which product of
 * columns is summed.
 */
#include "schema/verkaufsbestand.h"

#include "schema/erzeugen.h"
#include "schema/fibu.h"
#include "shell/zustand.h"

#include <QDate>

namespace schema {

using platform::db::DbFehler;
namespace fn = platform::db::fehlernummer;

namespace {

// Closes the yearly connection when the look-up ends, also on a failure.
struct FibuSchließen {
    // The connection is shared through shell::zustand(), so it is closed after the look-up for
    // other users of it too.
    ~FibuSchließen() { shell::zustand().FibuDatenbank.schließen(); }
};

} // namespace

double GetVerkaufsArtikelbestand(std::int32_t artikelID)
{
    // Declared before the opening, so that its destructor also runs when the opening throws.
    FibuSchließen schließen;
    FibuDatenbankÖffnen(QString::number(QDate::currentDate().year()));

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
    // A row with Eingang 4 and Länge 2.5 adds 10 here, but 4 in units 1, 2 and 6.
    case 3: menge = QStringLiteral("Eingang * Länge"); break;
    case 4: menge = QStringLiteral("Eingang * Länge * Breite"); break;
    case 5: menge = QStringLiteral("Eingang * Länge * Breite * Höhe"); break;
    default:
        throw DbFehler(fn::Unbekannt, QStringLiteral("Unbekannte Mengeneinheit %1")
                                          .arg(einheit.alsGanzzahl()));
    }
    return shell::zustand()
        .FibuDatenbank
        .einzelwert("SELECT Sum(" + menge + ") FROM ArtikelKonten WHERE ArtikelID = ?",
                    {artikelID})
        .alsDouble();
}

} // namespace schema
