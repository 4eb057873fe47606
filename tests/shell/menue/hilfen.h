#pragma once
// Shared pieces of the menu strip and date prompt tests: windows that stand in
// for the working windows of other areas, counting how often each one was
// loaded and closed, and a database with the rights and settings tables.
#include "platform/controls/fenster.h"
#include "platform/db/datenbank.h"
#include "core/zustand.h"

#include <QApplication>
#include <QHash>
#include <QString>

namespace menuetest {

struct Zähler {
    int geladen = 0;
    int entladen = 0;
};

inline QHash<QString, Zähler>& zähler()
{
    static QHash<QString, Zähler> z;
    return z;
}

// A window of another area under that area's window name.
class Probefenster : public platform::controls::Fenster {
public:
    explicit Probefenster(const QString& name) : Fenster(name) { resize(300, 200); }

protected:
    void Form_Load() override { ++zähler()[name()].geladen; }
    void Form_Unload() override { ++zähler()[name()].entladen; }
};

inline void registrierenAls(const QString& name)
{
    platform::controls::registrieren(name, [name] { return new Probefenster(name); });
}

inline void warten()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

inline bool sichtbar(const QString& name)
{
    return platform::controls::istGeladen(name) && platform::controls::fenster(name)->isVisible();
}

// The rights table with the areas the menu asks for, and the settings table.
inline void tabellenAnlegen()
{
    using platform::db::FeldDef;
    using platform::db::Feldtyp;
    auto& db = core::zustand().Datenbank;
    platform::db::TabellenDef rechte{QStringLiteral("Berechtigungen"),
                                     {FeldDef::von(QStringLiteral("AdressenID"), Feldtyp::Long)}, {}};
    for (const char* bereich :
         {"Adressen", "Verleihaufträge", "AngeboteEinkauf", "BestandserfassungVerleih", "Containerbearbeiten",
          "Fahrzeuge", "Kalender", "Materialwartung", "Venues", "Woistwas", "BestandanzugemietetenGeräten",
          "WareneinkaufVerkauf"})
        rechte.felder << FeldDef::von(QString::fromUtf8(bereich), Feldtyp::Integer);
    db.tabelleAnlegen(rechte);
    db.tabelleAnlegen({QStringLiteral("Einstellungen"),
                       {FeldDef::autoNummer(QStringLiteral("EinstellID")),
                        FeldDef::von(QStringLiteral("Einstellung"), Feldtyp::Integer),
                        FeldDef::text(QStringLiteral("Text"), 15), FeldDef::text(QStringLiteral("Text2"), 25),
                        FeldDef::text(QStringLiteral("Passwort"), 128)},
                       {}});
}

} // namespace menuetest
