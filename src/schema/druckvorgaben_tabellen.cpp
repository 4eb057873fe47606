/*
 * Creates the tables with the print settings of the fixed lists and documents and fills them with
 * default rows. Each function follows the same path: describe the table, stop if tabelleNeu
 * reports that it exists, build the rows in memory, and pass them with a list of column names to
 * vorgabezeilenAnfügen. Values and names are matched by position, so the two lists have to be
 * changed together. DruNr selects the list in the column sets and fonts; DruckNr selects the
 * document in the copies and pictures.
 */
#include "schema/druckvorgaben_tabellen.h"

#include "schema/erzeugen.h"
#include "schema/vorgabezeilen.h"

namespace schema {

using platform::db::FeldDef;
using platform::db::Feldtyp;
using platform::db::TabellenDef;
using platform::db::Wert;

namespace {

// Decodes the name as UTF-8, which a name like "gelöscht" or "Zeilenhöhe" needs.
FeldDef t(const char* name, int größe) { return FeldDef::text(QString::fromUtf8(name), größe); }
FeldDef f(const char* name, Feldtyp typ) { return FeldDef::von(QString::fromUtf8(name), typ); }

} // namespace

void TabellendruckTabelleAnlegen()
{
    const TabellenDef def{QStringLiteral("Tabellendruck"),
                          {f("left", Feldtyp::Single), f("width", Feldtyp::Single), t("Name", 100),
                           f("DruNr", Feldtyp::Integer), f("Zeilenhöhe", Feldtyp::Single),
                           f("Ausrichtung", Feldtyp::Integer), t("gesperrt", 12),
                           f("FeldID", Feldtyp::Integer)},
                          {QStringLiteral("DruNr")}};
    // The default rows go only into a new table, so layouts changed later are not mixed with a
    // second set of defaults.
    if (!tabelleNeu(def)) return;
    // left and width in percent of the printable width; every set covers 10 %
    // to 90 %. Ausrichtung 0 left, 1 right, 2 centred.
    const QList<QList<Wert>> zeilen{
        {4, "Anzahl", 10, 7, 1.81, 2},          {4, "Artikel", 17, 33, 1.81, 0},
        {4, "Gewicht", 50, 10, 1.81, 1},        {4, "Volumen", 60, 10, 1.81, 2},
        {4, "gepackt", 70, 10, 1.81, 2},        {4, "zurück", 80, 10, 1.81, 2},
        {5, "Anzahl", 10, 7, 1.81, 2},          {5, "Artikel", 17, 43, 1.81, 0},
        {5, "Abholung", 60, 10, 1.81, 2},       {5, "Rückgabe", 70, 10, 1.81, 2},
        {5, "Einsatztage", 80, 10, 1.81, 2},    {8, "Anzahl", 10, 10, 4, 2},
        {8, "Artikel", 20, 30, 4, 0},           {8, "Serien-Nr.", 50, 10, 4, 0},
        {8, "Datum", 60, 10, 4, 2},             {8, "Betrag/Stck.", 70, 10, 4, 1},
        {8, "Betrag ges.", 80, 10, 4, 1},       {9, "Auftrag-Nr.", 10, 20, 4, 2},
        {9, "Kunde", 30, 20, 4, 0},             {9, "Ort", 50, 20, 4, 0},
        {9, "Aktion", 70, 10, 4, 0},            {9, "OK", 80, 10, 4, 2}};
    QList<QList<Wert>> mitSperre;
    // The loop takes each row by value, so the constant list stays unchanged while the copy grows.
    // Six values become eight: "0" for gesperrt and 0 for FeldID, in the order of the last two
    // column names below.
    for (auto z : zeilen) mitSperre << (z << Wert("0") << Wert(0));
    // The columns are named in the order of the row values, which differs from the order in the
    // table definition. In each set a column starts where the one before ends: in set 4, Anzahl
    // starts at 10 and is 7 wide, so Artikel starts at 17; with width 33 it ends at 50, where
    // Gewicht begins. Changing one width means moving the columns after it.
    vorgabezeilenAnfügen(db(), def.name,
                         {QStringLiteral("DruNr"), QStringLiteral("Name"), QStringLiteral("left"),
                          QStringLiteral("width"), QStringLiteral("Zeilenhöhe"),
                          QStringLiteral("Ausrichtung"), QStringLiteral("gesperrt"),
                          QStringLiteral("FeldID")},
                         mitSperre);
}

void TabellenformatTabelleAnlegen()
{
    const TabellenDef def{QStringLiteral("Tabellenformat"),
                          {t("Font", 25), f("Fontsize", Feldtyp::Integer), f("DruNr", Feldtyp::Integer),
                           t("gesperrt", 12)},
                          {}};
    if (!tabelleNeu(def)) return;
    QList<QList<Wert>> zeilen;
    // Gives one row per list; for druNr 4 it is "Arial", 8, 4, "0". The range includes the lists
    // 4, 5, 8 and 9 that have column sets in Tabellendruck.
    for (int druNr = 1; druNr <= 9; ++druNr) zeilen << QList<Wert>{"Arial", 8, druNr, "0"};
    vorgabezeilenAnfügen(db(), def.name,
                         {QStringLiteral("Font"), QStringLiteral("Fontsize"), QStringLiteral("DruNr"),
                          QStringLiteral("gesperrt")},
                         zeilen);
}

void DruckeTabelleAnlegen()
{
    const TabellenDef def{QStringLiteral("Drucke"),
                          {f("DruckID", Feldtyp::Integer), f("DruckNr", Feldtyp::Integer),
                           f("drucken", Feldtyp::Boolean)},
                          {}};
    if (!tabelleNeu(def)) return;
    QList<QList<Wert>> zeilen;
    // Six rows that differ only in DruckNr, 0 to 5, all with DruckID 0 and printing switched on.
    for (int druckNr = 0; druckNr <= 5; ++druckNr) zeilen << QList<Wert>{0, druckNr, true};
    vorgabezeilenAnfügen(db(), def.name,
                         {QStringLiteral("DruckID"), QStringLiteral("DruckNr"), QStringLiteral("drucken")},
                         zeilen);
}

// One row holds two pictures for a document: the columns without a suffix describe the first,
// those ending in 2 the second. TableTop2 and TableBottom2 have no counterpart without the suffix.
void GraphicsTabelleAnlegen()
{
    const TabellenDef def{QStringLiteral("Graphics"),
                          {t("Filename", 50), f("DruckNr", Feldtyp::Integer), f("Left", Feldtyp::Single),
                           f("Top", Feldtyp::Single), f("Width", Feldtyp::Single),
                           f("Height", Feldtyp::Single), t("Filename2", 50), f("Left2", Feldtyp::Single),
                           f("Top2", Feldtyp::Single), f("Width2", Feldtyp::Single),
                           f("Height2", Feldtyp::Single), f("TableTop2", Feldtyp::Single),
                           f("TableBottom2", Feldtyp::Single)},
                          {}};
    if (!tabelleNeu(def)) return;
    // The default picture of the first and the follow pages, stored as this
    // fixed text.
    const Wert bild("C:\\Programme\\Vorbix\\0.wmf");
    QList<QList<Wert>> zeilen;
    // Each row has 13 values for the 13 columns named below. For document 3 that is the picture,
    // 3, four times 1 for its place and size, the picture again, four times 1, then 20 and 200 as
    // the table limits.
    for (int druckNr : {0, 1, 3})
        zeilen << QList<Wert>{bild, druckNr, 1, 1, 1, 1, bild, 1, 1, 1, 1, 20, 200};
    vorgabezeilenAnfügen(db(), def.name,
                         {QStringLiteral("Filename"), QStringLiteral("DruckNr"), QStringLiteral("Left"),
                          QStringLiteral("Top"), QStringLiteral("Width"), QStringLiteral("Height"),
                          QStringLiteral("Filename2"), QStringLiteral("Left2"), QStringLiteral("Top2"),
                          QStringLiteral("Width2"), QStringLiteral("Height2"),
                          QStringLiteral("TableTop2"), QStringLiteral("TableBottom2")},
                         zeilen);
}

} // namespace schema
