#include "schema/berechtigungen_tabelle.h"

#include "schema/erzeugen.h"

namespace schema {

using platform::db::FeldDef;
using platform::db::Feldtyp;
using platform::db::TabellenDef;

void BerechtigungenTabelleAnlegen()
{
    // The rights editor lists the areas in column order with the column name as
    // caption; a new area is a new column at the end.
    TabellenDef def{QStringLiteral("Berechtigungen"),
                    {FeldDef::von(QStringLiteral("AdressenID"), Feldtyp::Long)},
                    {QStringLiteral("AdressenID")}};
    for (const char* bereich :
         {"Adressen", "Verleihaufträge", "Verkaufsaufträge", "AngeboteEinkauf",
          "BestandserfassungVerleih", "Containerbearbeiten", "Druckeentwerfen", "Fahrzeuge",
          "Kalender", "KalkulationVerleih", "KalkulationVerkauf", "Ladelistebearbeiten",
          "Warenausgangsbuchungen", "Wareneingangsbuchungen", "Materialwartung",
          "Personalübersicht", "Venues", "Urlaubstermine", "Woistwas",
          "BestandanzugemietetenGeräten", "AusdruckRechnung", "AusdruckAngebot",
          "AusdruckAuftragsbestätigung", "AusdruckLadeliste", "AusdruckInfoTitelseite",
          "AusdruckLieferschein", "AusdruckRückgabeschein", "AusdruckVertragDryHire",
          "WareneinkaufVerkauf"})
        def.felder << FeldDef::von(QString::fromUtf8(bereich), Feldtyp::Integer);
    tabelleNeu(def);
}

} // namespace schema
