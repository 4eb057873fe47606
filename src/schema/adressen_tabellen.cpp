/*
 * Defines the tables of the address book and hands each definition to tabelleNeu. Adressen and
 * Abteilungen start from one common field list and append their own fields; the other tables spell
 * out their fields in full. Only Adressen also gets starting rows and a workstation setting, and
 * both depend on tabelleNeu having reported success. The tables refer to one another through plain
 * Long fields that hold autonumber values.
 */
#include "schema/adressen_tabellen.h"

#include "platform/settings/einstellungen.h"
#include "schema/erzeugen.h"
#include "schema/vorgabezeilen.h"

namespace schema {

using platform::db::FeldDef;
using platform::db::Feldtyp;
using platform::db::TabellenDef;
using platform::db::Wert;

namespace {

// Field names go through fromUtf8 because some contain umlauts or ß, such as "Straße" and
// "Künstler".
FeldDef t(const char* name, int größe) { return FeldDef::text(QString::fromUtf8(name), größe); }
FeldDef f(const char* name, Feldtyp typ) { return FeldDef::von(QString::fromUtf8(name), typ); }

// The address fields that Adressen and Abteilungen share, Firma to Compuserve.
QList<FeldDef> anschriftFelder()
{
    // Returned by value, so each caller can append to its own copy. A field added here lands in
    // both tables; a new text field that the starting rows of Adressen should fill must also be
    // named in AdressenTabelleAnlegen.
    return {t("Firma", 50), t("Vorname", 50), t("Name", 50), t("Straße", 50), t("Hausnr", 20),
            t("PLZ", 10), t("Ort", 50), t("Land", 50), t("Telefon 1", 40), t("Telefon 2", 40),
            t("Telefon 3", 40), t("Telefax", 40), t("Bank", 50), t("Kto", 20), t("BLZ", 15),
            t("Briefanrede", 50), t("Text", 200), t("Suchname", 15), t("Zahlung", 50),
            f("Kunde", Feldtyp::Boolean), f("Lieferant", Feldtyp::Boolean),
            f("Personal", Feldtyp::Boolean), f("Künstler", Feldtyp::Boolean), t("KundenNr", 20),
            t("LieferantenNr", 20), f("Kundenrabatt", Feldtyp::Double),
            f("Lieferantenrabatt", Feldtyp::Double), t("BTX", 40), t("Compuserve", 40)};
}

} // namespace

void AdressenTabelleAnlegen()
{
    TabellenDef def{QStringLiteral("Adressen"), anschriftFelder(), {QStringLiteral("AdressenID"), QStringLiteral("Suchname")}};
    def.felder << FeldDef::autoNummer(QStringLiteral("AdressenID")) << t("gesperrt", 12)
               << f("Forcolor", Feldtyp::Long) << f("Backcolor", Feldtyp::Long) << t("IBAN", 50)
               << t("BIC", 50) << f("Niederlassung", Feldtyp::Boolean)
               << f("Sachbearbeiter", Feldtyp::Boolean);
    // On false neither the starting rows nor the setting are written, so a later call does not add
    // the two addresses again or reset the workstation's branch.
    if (!tabelleNeu(def)) return;

    // 1 stands for "no address" and carries every role flag; its leading blank
    // sorts it first. 2 is the own company and its first branch.
    QStringList felder{QStringLiteral("Suchname")};
    // These 24 names must match the count of blanks that zeile appends, because values are paired
    // with names by position only.
    for (const char* leer : {"Firma", "Vorname", "Name", "Straße", "Hausnr", "PLZ", "Ort", "Land",
                             "Telefon 1", "Telefon 2", "Telefon 3", "Telefax", "Bank", "Kto",
                             "BLZ", "Briefanrede", "Text", "Zahlung", "KundenNr", "LieferantenNr",
                             "BTX", "Compuserve", "IBAN", "BIC"})
        felder << QString::fromUtf8(leer);
    felder << QStringLiteral("Kunde") << QStringLiteral("Lieferant") << QStringLiteral("Personal")
           << QStringLiteral("Künstler") << QStringLiteral("gesperrt") << QStringLiteral("Forcolor")
           << QStringLiteral("Backcolor") << QStringLiteral("Niederlassung");
    // Builds the values in the order of felder: 1 search name, 24 blanks, 4 role flags, the lock
    // text and 2 colours, 32 in all for 33 names. The missing last one is Niederlassung, which the
    // caller appends where it is wanted. Both search names are 14 characters long with their
    // leading blank and so fit the 15 of Suchname.
    auto zeile = [](const char* suchname, bool rollen) {
        QList<Wert> z{Wert(suchname)};
        for (int i = 0; i < 24; ++i) z << Wert(" ");
        z << Wert(rollen) << Wert(rollen) << Wert(rollen) << Wert(rollen) << Wert("0") << Wert(0)
          << Wert(16777215);
        return z;
    };
    // The branch flag is set on the own company only (the last field named).
    vorgabezeilenAnfügen(db(), def.name, felder,
                         {zeile(" Kein Adressat", true), zeile(" Unser Betrieb", false) << Wert(true)});

    // The "2" is not read back from the database: it relies on the autonumber of the new table
    // counting from 1 and on " Unser Betrieb" being the second row passed above. Changing the
    // order of the rows would point the setting at the wrong address.
    platform::settings::speichern(QStringLiteral("User"), QStringLiteral("Standort"), QStringLiteral("2"));
}

void AbteilungenTabelleAnlegen()
{
    TabellenDef def{QStringLiteral("Abteilungen"), anschriftFelder(),
                    {QStringLiteral("AbteilungID"), QStringLiteral("AdressenID")}};
    // AdressenID is an ordinary number here, since the autonumber is AbteilungID; several
    // departments can therefore carry the same address id.
    def.felder << f("AdressenID", Feldtyp::Long) << t("gesperrt", 12)
               << FeldDef::autoNummer(QStringLiteral("AbteilungID"))
               << f("Niederlassung", Feldtyp::Boolean);
    tabelleNeu(def);
}

void MitarbeiterTabelleAnlegen()
{
    // The list is written out rather than taken from anschriftFelder, as it has Anrede but no
    // company, bank or role fields. A width changed there, say for "Telefon 1", has to be changed
    // here as well.
    tabelleNeu(TabellenDef{
        QStringLiteral("Mitarbeiter"),
        {t("Anrede", 50), t("Vorname", 50), t("Name", 50), t("Straße", 50), t("Hausnr", 20),
         t("PLZ", 10), t("Ort", 50), t("Land", 50), t("Telefon 1", 40), t("Telefon 2", 40),
         t("Telefon 3", 40), t("Telefax", 40), t("Text", 200), t("Suchname", 15),
         f("bekannt", Feldtyp::Boolean), t("BTX", 40), t("Compuserve", 40),
         FeldDef::autoNummer(QStringLiteral("ID")), t("gesperrt", 12), f("zuAdrID", Feldtyp::Long)},
        {QStringLiteral("ID"), QStringLiteral("zuAdrID")}});
}

void PersonaldatenTabelleAnlegen()
{
    // There is no autonumber, so whoever adds a row must supply AdrNr. Kinder and Steuerklasse are
    // text and sort by character, "10" before "2".
    tabelleNeu(TabellenDef{
        QStringLiteral("Personaldaten"),
        {f("Geburtsdatum", Feldtyp::DatumZeit), t("Geburtsort", 50), t("Geburtsland", 50),
         t("Staatsangehörigkeit", 50), t("Religion", 50), t("Familienstand", 50), t("Kinder", 10),
         t("Steuerklasse", 10), t("Identnummer", 50), t("Krankenversicherung", 50),
         f("AdrNr", Feldtyp::Long), t("SozVersNr", 50)},
        {QStringLiteral("AdrNr")}});
}

void EigenschaftenTabelleAnlegen()
{
    tabelleNeu(TabellenDef{QStringLiteral("Eigenschaften"),
                           {FeldDef::autoNummer(QStringLiteral("ID")), t("Text", 50),
                            f("gelöscht", Feldtyp::Boolean), t("gesperrt", 12)},
                           {QStringLiteral("ID")}});
}

void AdressenEigenschaftenTabelleAnlegen()
{
    // Each row pairs one address with one entry of Eigenschaften, so an address can have several
    // properties and a property several addresses. The row has its own gelöscht flag, separate
    // from the one on the property itself.
    tabelleNeu(TabellenDef{QStringLiteral("AdressenEigenschaften"),
                           {FeldDef::autoNummer(QStringLiteral("ID")),
                            f("EigenschaftenID", Feldtyp::Long), f("AdressenID", Feldtyp::Long),
                            f("gelöscht", Feldtyp::Boolean), t("gesperrt", 12)},
                           {QStringLiteral("ID"), QStringLiteral("EigenschaftenID"),
                            QStringLiteral("AdressenID")}});
}

} // namespace schema
