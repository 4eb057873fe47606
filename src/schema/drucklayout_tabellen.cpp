/*
 * Creates the tables in which designed documents are stored. Each function passes one table
 * description to tabelleNeu, and DruckentwürfeTabelleAnlegen also adds a default design when its
 * table is new. EntwurfID links the tables: it is the auto number of a design and appears as a
 * plain Long in the elements and their parts. DruckID in the designs and attachments names the
 * kind of document they belong to.
 */
#include "schema/drucklayout_tabellen.h"

#include "schema/erzeugen.h"
#include "schema/vorgabezeilen.h"

namespace schema {

using platform::db::FeldDef;
using platform::db::Feldtyp;
using platform::db::TabellenDef;

namespace {

// Column names such as "gelöscht" contain umlauts, so the literal is decoded explicitly as UTF-8.
// größe is the maximum text length.
FeldDef t(const char* name, int größe) { return FeldDef::text(QString::fromUtf8(name), größe); }
// The counterpart for columns without a length, with the same UTF-8 decoding of the name.
FeldDef f(const char* name, Feldtyp typ) { return FeldDef::von(QString::fromUtf8(name), typ); }

} // namespace

void DruckelementeTabelleAnlegen()
{
    // Positions and sizes in mm; Fontsize is a plain Integer.
    tabelleNeu(TabellenDef{
        QStringLiteral("Druckelemente"),
        {FeldDef::autoNummer(QStringLiteral("ElementID")), f("EntwurfID", Feldtyp::Long),
         f("Typ", Feldtyp::Integer), t("Elementname", 100), f("gelöscht", Feldtyp::Boolean),
         f("top", Feldtyp::Single), f("left", Feldtyp::Single), f("height", Feldtyp::Single),
         f("width", Feldtyp::Single), t("Text", 255), t("Font", 50), f("Fontbold", Feldtyp::Boolean),
         f("Fontkursiv", Feldtyp::Boolean), f("Fontunderlined", Feldtyp::Boolean),
         f("Fontsize", Feldtyp::Integer), t("Forecolor", 50), f("Seite1", Feldtyp::Boolean),
         f("Sprache", Feldtyp::Long)},
        {QStringLiteral("ElementID"), QStringLiteral("EntwurfID")}});
}

// ElementID is a plain Long here, not an auto number as in Druckelemente, so whoever adds a row
// must supply it. The table has no key of its own; a part is found by its element or its design.
void DruckunterelementeTabelleAnlegen()
{
    tabelleNeu(TabellenDef{
        QStringLiteral("Druckunterelemente"),
        {f("ElementID", Feldtyp::Long), f("EntwurfID", Feldtyp::Long), t("Elementname", 100),
         t("Font", 50), f("Fontbold", Feldtyp::Boolean), f("Fontkursiv", Feldtyp::Boolean),
         f("Fontunderlined", Feldtyp::Boolean), f("Fontsize", Feldtyp::Integer), t("Forecolor", 50),
         f("TypID", Feldtyp::Integer), t("Backcolor", 50)},
        {QStringLiteral("ElementID"), QStringLiteral("EntwurfID")}});
}

void TextbausteineTabelleAnlegen()
{
    tabelleNeu(TabellenDef{QStringLiteral("Textbausteine"),
                           {FeldDef::autoNummer(QStringLiteral("TextID")), t("Textbaustein", 150),
                            f("HerkunftID", Feldtyp::Integer), f("gelöscht", Feldtyp::Boolean),
                            t("gesperrt", 12), f("TypID", Feldtyp::Integer)},
                           {QStringLiteral("TextID")}});
}

// Pfad takes up to 50 characters, which limits how deep in the folders an attachment can lie.
void AnlagenTabelleAnlegen()
{
    tabelleNeu(TabellenDef{QStringLiteral("Anlagen"),
                           {FeldDef::autoNummer(QStringLiteral("ID")), t("Titel", 50), t("Pfad", 50),
                            f("DruckID", Feldtyp::Long), f("gelöscht", Feldtyp::Boolean),
                            t("gesperrt", 12), f("optional", Feldtyp::Boolean)},
                           {QStringLiteral("ID")}});
}

// The description is kept in a variable because its name is needed a second time for the seed row;
// both steps thus address the same table. The seed values match the listed columns by position: 2
// goes to DruckID, the text to Entwurfname, and the last 0 to PersonalID. EntwurfID is not listed,
// since the auto number fills it.
void DruckentwürfeTabelleAnlegen()
{
    const TabellenDef def{QStringLiteral("Druckentwürfe"),
                          {FeldDef::autoNummer(QStringLiteral("EntwurfID")), f("DruckID", Feldtyp::Long),
                           t("Entwurfname", 50), f("gelöscht", Feldtyp::Boolean), t("gesperrt", 12),
                           f("Standard", Feldtyp::Boolean), f("PersonalID", Feldtyp::Long)},
                          {QStringLiteral("EntwurfID")}};
    // An existing table is left alone, so designs made by users stay as they are and the default
    // design is not added twice.
    if (!tabelleNeu(def)) return;
    // The lock column of the row is written free ("0").
    vorgabezeilenAnfügen(db(), def.name,
                         {QStringLiteral("DruckID"), QStringLiteral("Entwurfname"),
                          QStringLiteral("gelöscht"), QStringLiteral("gesperrt"),
                          QStringLiteral("Standard"), QStringLiteral("PersonalID")},
                         {{2, "Standardlieferschein", false, "0", true, 0}});
}

} // namespace schema
