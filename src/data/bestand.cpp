#include "data/bestand.h"

#include "platform/dialogs/dialoge.h"
#include "shell/zustand.h"

#include <optional>

namespace data {

using platform::db::DbFehler;
using platform::db::FeldDef;
using platform::db::Feldtyp;
namespace fn = platform::db::fehlernummer;

namespace {

// Runs one step of the rebuild; a missing table or a query without its
// parameters passes silently, any other failure is shown and the next step runs.
template <class Schritt>
void schritt(Schritt&& s)
{
    try {
        s();
    } catch (const DbFehler& f) {
        if (f.nummer() == fn::ElementFehlt || f.nummer() == fn::ZuWenigeParameter) return;
        platform::dialogs::meldung(shell::zahltext(f.nummer()) + QStringLiteral("\nBestandstabelle"));
    }
}

} // namespace

void BestandstabelleAufbauen()
{
    auto& db = shell::zustand().Datenbank;
    std::optional<platform::db::Transaktion> t;
    schritt([&] { t.emplace(db); });

    schritt([&] { db.tabelleLöschen(QStringLiteral("Bestand")); });
    schritt([&] {
        db.tabelleAnlegen({QStringLiteral("Bestand"),
                           {FeldDef::von(QStringLiteral("ArtikelID"), Feldtyp::Long),
                            FeldDef::von(QStringLiteral("HerkunftID"), Feldtyp::Integer),
                            FeldDef::von(QStringLiteral("Anzahl"), Feldtyp::Integer)},
                           {QStringLiteral("ArtikelID")}});
    });
    schritt([&] {
        db.ausführen(QStringLiteral("INSERT INTO Bestand (ArtikelID, Anzahl) SELECT ArtikelID, Anzahl FROM Bestand1"));
    });
    schritt([&] { db.ausführen(QStringLiteral("UPDATE Bestand SET HerkunftID = 1 WHERE isnull(HerkunftID)")); });
    schritt([&] {
        db.ausführen(QStringLiteral("INSERT INTO Bestand (ArtikelID, Anzahl) SELECT ArtikelID, Anzahl FROM Bestand2"));
    });
    schritt([&] { db.ausführen(QStringLiteral("UPDATE Bestand SET HerkunftID = 2 WHERE isnull(HerkunftID)")); });

    if (t) schritt([&] { t->bestätigen(); });
}

} // namespace data
