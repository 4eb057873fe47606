/*
 * Creates the configuration tables and fills them with the rows a new database starts with. Each
 * creator works in two steps: tabelleNeu makes the table, and only if it returns true does
 * vorgabezeilenAnfügen add the rows. In the seed lists each row gives its values in the order of
 * the column names before it. Einstellungen sets its ids itself, while the other tables leave them
 * to the AutoNumber, so there the order of the rows decides the ids.
 */
#include "schema/konfiguration_tabellen.h"

#include "schema/erzeugen.h"
#include "schema/vorgabezeilen.h"

#include <QDate>

namespace schema {

using platform::db::FeldDef;
using platform::db::Feldtyp;
using platform::db::TabellenDef;
using platform::db::Wert;

void EinstellungenTabelleAnlegen()
{
    // Passwort holds the administrator password as a salted hash, hence wider
    // than the 15 characters of a typed password.
    const TabellenDef def{QStringLiteral("Einstellungen"),
                          {FeldDef::autoNummer(QStringLiteral("EinstellID")),
                           FeldDef::von(QStringLiteral("Einstellung"), Feldtyp::Integer),
                           FeldDef::text(QStringLiteral("Text"), 15),
                           FeldDef::text(QStringLiteral("Text2"), 25),
                           FeldDef::text(QStringLiteral("Passwort"), 128)},
                          {QStringLiteral("EinstellID")}};
    // Without this return, a call that created no table would still add the rows below. The ids
    // are written out because they have gaps: left to the AutoNumber, the six rows would not get
    // 0, 1, 2, 5, 6 and 7. Unused texts hold one blank, not an empty string, so a test for
    // emptiness must trim first. Text takes 15 characters, and "Berechtigungen" already uses 14.
    if (!tabelleNeu(def)) return;
    // Readers find the rows by these ids: 0 invoice numbering, 1 clerk on a new
    // order, 2 maintenance check at goods out, 5 rights switch, 6 automatic
    // booking, 7 storage area and its yearly cost.
    vorgabezeilenAnfügen(db(), def.name,
                         {QStringLiteral("EinstellID"), QStringLiteral("Einstellung"),
                          QStringLiteral("Text"), QStringLiteral("Text2"), QStringLiteral("Passwort")},
                         {{0, -1, "1", " ", " "},
                          {1, 1, "BNr", " ", " "},
                          {2, 0, "1", " ", " "},
                          {5, 0, "Berechtigungen", " ", " "},
                          {6, 0, "Autobuchung", " ", " "},
                          {7, 0, "Lagerfläche", "0", " "}});
}

void SteuerschlüsselTabelleAnlegen()
{
    // Prozent is a text, so "19" has to be converted before it is used in a calculation.
    const TabellenDef def{QStringLiteral("Steuerschlüssel"),
                          {FeldDef::autoNummer(QStringLiteral("SchlüsselNr")),
                           FeldDef::text(QStringLiteral("Name"), 30),
                           FeldDef::von(QStringLiteral("gültigab"), Feldtyp::DatumZeit),
                           FeldDef::von(QStringLiteral("SchlüsselaltID"), Feldtyp::Long),
                           FeldDef::von(QStringLiteral("vomSoll"), Feldtyp::Boolean),
                           FeldDef::von(QStringLiteral("KontoID"), Feldtyp::Integer),
                           FeldDef::text(QStringLiteral("Prozent"), 10)},
                          {QStringLiteral("SchlüsselNr")}};
    if (!tabelleNeu(def)) return;
    // Six keys only: a seventh input-tax key named "Vorsteuer 0%" with the rate
    // 7 would offer the receipt window a second 7 % input tax.
    const Wert ab(QDate(2000, 1, 1));
    // SchlüsselNr is not in the column list, so the keys are numbered in row order. The rates run
    // 0, 7, 19 for the output tax but 0, 19, 7 for the input tax: "Umsatzsteuer 19%" becomes 3,
    // "Vorsteuer 19%" 5 and "Vorsteuer 7%" 6. Sorting the rows would give stored key numbers
    // another meaning, so add new keys at the end.
    vorgabezeilenAnfügen(db(), def.name,
                         {QStringLiteral("Name"), QStringLiteral("gültigab"),
                          QStringLiteral("SchlüsselaltID"), QStringLiteral("vomSoll"),
                          QStringLiteral("KontoID"), QStringLiteral("Prozent")},
                         {{"Umsatzsteuer 0%", ab, 0, false, 1570, "0"},
                          {"Umsatzsteuer 7%", ab, 0, false, 1570, "7"},
                          {"Umsatzsteuer 19%", ab, 0, false, 1570, "19"},
                          {"Vorsteuer 0%", ab, 0, true, 1571, "0"},
                          {"Vorsteuer 19%", ab, 0, true, 1571, "19"},
                          {"Vorsteuer 7%", ab, 0, true, 1571, "7"}});
}

void MasseinheitenTabelleAnlegen()
{
    // The three flags tell which measures a unit needs: "m" sets Länge, "m²" adds Breite and "m³"
    // adds Höhe, while "Stck." and "kg" set none.
    const TabellenDef def{QStringLiteral("Masseinheiten"),
                          {FeldDef::autoNummer(QStringLiteral("MasseinheitID")),
                           FeldDef::text(QStringLiteral("Masseinheit"), 10),
                           FeldDef::von(QStringLiteral("Länge"), Feldtyp::Boolean),
                           FeldDef::von(QStringLiteral("Breite"), Feldtyp::Boolean),
                           FeldDef::von(QStringLiteral("Höhe"), Feldtyp::Boolean),
                           FeldDef::von(QStringLiteral("gelöscht"), Feldtyp::Integer),
                           FeldDef::text(QStringLiteral("gesperrt"), 12)},
                          {QStringLiteral("MasseinheitID")}};
    // The ids come from the row order below, "Stck." being 1 and "m³" 5. A unit put in between
    // would move the later ones away from the ids their readers expect.
    if (!tabelleNeu(def)) return;
    // The stock of a sale article reads the ids 3, 4 and 5 as length, area and volume.
    vorgabezeilenAnfügen(db(), def.name,
                         {QStringLiteral("Masseinheit"), QStringLiteral("Länge"),
                          QStringLiteral("Breite"), QStringLiteral("Höhe"),
                          QStringLiteral("gelöscht"), QStringLiteral("gesperrt")},
                         {{"Stck.", false, false, false, 0, "0"},
                          {"kg", false, false, false, 0, "0"},
                          {"m", true, false, false, 0, "0"},
                          {"m²", true, true, false, 0, "0"},
                          {"m³", true, true, true, 0, "0"}});
}

void MietstaffelnTabelleAnlegen()
{
    const TabellenDef def{QStringLiteral("Mietstaffeln"),
                          {FeldDef::autoNummer(QStringLiteral("ID")),
                           FeldDef::von(QStringLiteral("Miettage"), Feldtyp::Long),
                           FeldDef::von(QStringLiteral("Berechnen"), Feldtyp::Single),
                           FeldDef::text(QStringLiteral("gesperrt"), 12),
                           FeldDef::von(QStringLiteral("Gelöscht"), Feldtyp::Boolean)},
                          {QStringLiteral("ID")}};
    if (!tabelleNeu(def)) return;
    // ID is left to the AutoNumber, and Gelöscht gets no value here. The factor 1.0 is held
    // exactly by a Single, so this default row brings no rounding into the price.
    vorgabezeilenAnfügen(db(), def.name,
                         {QStringLiteral("Miettage"), QStringLiteral("Berechnen"),
                          QStringLiteral("gesperrt")},
                         {{1, 1.0, "0"}});
}

} // namespace schema
