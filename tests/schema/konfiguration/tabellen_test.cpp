// Every table of the configuration, address, link, rights, layout, print and
// scratch creators: fields in order with type, size and AutoNumber, and the
// seed rows with every value. A second run of every creator changes nothing.
#include "umgebung.h"

#include "platform/settings/einstellungen.h"
#include "schema/abfragen.h"
#include "schema/adressen_tabellen.h"
#include "schema/berechtigungen_tabelle.h"
#include "schema/drucklayout_tabellen.h"
#include "schema/druckvorgaben_tabellen.h"
#include "schema/fibu.h"
#include "schema/hilfstabellen.h"
#include "schema/konfiguration_tabellen.h"
#include "schema/links_tabelle.h"
#include "schema/preislistendruck_tabellen.h"
#include "core/zustand.h"

#include <QDate>
#include <gtest/gtest.h>

namespace konfiguration_test {
namespace {

// Expected shape of one field. größe stays 0 and autoWert false unless a helper sets them, and
// prüfe compares größe for Text fields alone, so the 0 of a Long or Boolean makes no claim about
// the stored size.
struct Feld {
    QString name;
    Feldtyp typ;
    int größe = 0;
    bool autoWert = false;
};
// The helpers take UTF-8 literals and convert them with fromUtf8, because many field names hold
// umlauts, such as "Straße" or "Künstler".
Feld T(const char* n, int g) { return {QString::fromUtf8(n), Feldtyp::Text, g}; }
Feld L(const char* n) { return {QString::fromUtf8(n), Feldtyp::Long}; }
// An AutoNumber is a Long with autoWert set. The 0 for the size has to be spelled out because
// autoWert is the fourth member of the aggregate: A("LinkID") gives {"LinkID", Long, 0, true}.
Feld A(const char* n) { return {QString::fromUtf8(n), Feldtyp::Long, 0, true}; }
Feld I(const char* n) { return {QString::fromUtf8(n), Feldtyp::Integer}; }
Feld B(const char* n) { return {QString::fromUtf8(n), Feldtyp::Boolean}; }
Feld D(const char* n) { return {QString::fromUtf8(n), Feldtyp::Double}; }
Feld S(const char* n) { return {QString::fromUtf8(n), Feldtyp::Single}; }
Feld C(const char* n) { return {QString::fromUtf8(n), Feldtyp::Currency}; }
Feld DT(const char* n) { return {QString::fromUtf8(n), Feldtyp::DatumZeit}; }

using Werte = QMap<QString, Wert>;

// Expected table. The order of felder is part of the expectation, since prüfe compares field by
// field by position, while a row in zeilen is keyed by field name and may list its values in any
// order.
struct Tabelle {
    QString name;
    QList<Feld> felder;
    QList<Werte> zeilen;  // fields not named: Boolean false, everything else Null
};

// Boolean constants as Wert. falsch is also the value prüfe expects for a Boolean field that a row
// does not name.
const Wert wahr(true);
const Wert falsch(false);

// The address fields 1 to 29 that Adressen and Abteilungen share.
QList<Feld> anschrift()
{
    // The position of each entry counts. Both callers append their own fields behind these 29, so
    // AdressenID becomes field 30 in both tables; inserting an entry here moves the fields after
    // it in both.
    return {T("Firma", 50), T("Vorname", 50), T("Name", 50), T("Straße", 50), T("Hausnr", 20),
            T("PLZ", 10), T("Ort", 50), T("Land", 50), T("Telefon 1", 40), T("Telefon 2", 40),
            T("Telefon 3", 40), T("Telefax", 40), T("Bank", 50), T("Kto", 20), T("BLZ", 15),
            T("Briefanrede", 50), T("Text", 200), T("Suchname", 15), T("Zahlung", 50), B("Kunde"),
            B("Lieferant"), B("Personal"), B("Künstler"), T("KundenNr", 20), T("LieferantenNr", 20),
            D("Kundenrabatt"), D("Lieferantenrabatt"), T("BTX", 40), T("Compuserve", 40)};
}

// Builds one seed address. Kundenrabatt, Lieferantenrabatt and Sachbearbeiter are not set here, so
// prüfe expects Null for the two Double fields and false for the Boolean.
Werte adresse(long id, const char* suchname, bool rollen, bool niederlassung)
{
    Werte w{{"AdressenID", Wert(id)}, {"Suchname", suchname}};
    // These text fields are seeded with a single space, not left Null. gleich treats Null as equal
    // to nothing but Null and compares texts exactly, so a creator that skipped one of these
    // fields would fail the test.
    for (const char* leer : {"Firma", "Vorname", "Name", "Straße", "Hausnr", "PLZ", "Ort", "Land",
                             "Telefon 1", "Telefon 2", "Telefon 3", "Telefax", "Bank", "Kto", "BLZ",
                             "Briefanrede", "Text", "Zahlung", "KundenNr", "LieferantenNr", "BTX",
                             "Compuserve", "IBAN", "BIC"})
        w[QString::fromUtf8(leer)] = " ";
    // The four roles share one flag: address 1 has all of them true, address 2 all of them false.
    for (const char* rolle : {"Kunde", "Lieferant", "Personal", "Künstler"})
        w[QString::fromUtf8(rolle)] = Wert(rollen);
    w["gesperrt"] = "0";
    w["Forcolor"] = 0;
    w["Backcolor"] = 16777215;
    w["Niederlassung"] = Wert(niederlassung);
    return w;
}

// Expected tables of the main database after the first run. The order of the tables affects just
// the order of the checks, but the rows of each table must stand in rowid order, because prüfe
// pairs them by index.
QList<Tabelle> hauptTabellen()
{
    const Wert januar2000(QDate(2000, 1, 1));
    QList<Tabelle> t;

    // The numbers of the AutoNumber field are part of the expectation, including the start at 0
    // and the gap between 2 and 5. The highest one is 7, which is why the second test expects 8
    // for the next row.
    t << Tabelle{"Einstellungen",
                 {A("EinstellID"), I("Einstellung"), T("Text", 15), T("Text2", 25), T("Passwort", 128)},
                 {{{"EinstellID", 0}, {"Einstellung", -1}, {"Text", "1"}, {"Text2", " "}, {"Passwort", " "}},
                  {{"EinstellID", 1}, {"Einstellung", 1}, {"Text", "BNr"}, {"Text2", " "}, {"Passwort", " "}},
                  {{"EinstellID", 2}, {"Einstellung", 0}, {"Text", "1"}, {"Text2", " "}, {"Passwort", " "}},
                  {{"EinstellID", 5}, {"Einstellung", 0}, {"Text", "Berechtigungen"}, {"Text2", " "}, {"Passwort", " "}},
                  {{"EinstellID", 6}, {"Einstellung", 0}, {"Text", "Autobuchung"}, {"Text2", " "}, {"Passwort", " "}},
                  {{"EinstellID", 7}, {"Einstellung", 0}, {"Text", "Lagerfläche"}, {"Text2", "0"}, {"Passwort", " "}}}};

    // One tax key row. Prozent is a Text field, so the percentage is passed as a string and
    // compared as text: "7" would not equal "7.0". The date is captured by reference, which is
    // fine as the lambda is used within this function alone.
    auto schlüssel = [&](int nr, const char* name, bool vomSoll, int konto, const char* prozent) {
        return Werte{{"SchlüsselNr", nr}, {"Name", name}, {"gültigab", januar2000}, {"SchlüsselaltID", 0},
                     {"vomSoll", Wert(vomSoll)}, {"KontoID", konto}, {"Prozent", prozent}};
    };
    // The order differs between the two groups: 0, 7, 19 for keys 1 to 3, but 0, 19, 7 for keys 4
    // to 6. In these rows vomSoll false goes with KontoID 1570 and true with 1571.
    t << Tabelle{"Steuerschlüssel",
                 {A("SchlüsselNr"), T("Name", 30), DT("gültigab"), L("SchlüsselaltID"), B("vomSoll"),
                  I("KontoID"), T("Prozent", 10)},
                 {schlüssel(1, "Umsatzsteuer 0%", false, 1570, "0"),
                  schlüssel(2, "Umsatzsteuer 7%", false, 1570, "7"),
                  schlüssel(3, "Umsatzsteuer 19%", false, 1570, "19"),
                  schlüssel(4, "Vorsteuer 0%", true, 1571, "0"),
                  schlüssel(5, "Vorsteuer 19%", true, 1571, "19"),
                  schlüssel(6, "Vorsteuer 7%", true, 1571, "7")}};

    // The three flags tell which dimensions the unit uses: "m" sets Länge, "m²" adds Breite and
    // "m³" adds Höhe, while "Stck." and "kg" set none. gelöscht is an Integer in this table, hence
    // the 0 in place of a Boolean.
    auto einheit = [](int id, const char* text, bool l, bool b, bool h) {
        return Werte{{"MasseinheitID", id}, {"Masseinheit", text}, {"Länge", Wert(l)}, {"Breite", Wert(b)},
                     {"Höhe", Wert(h)}, {"gelöscht", 0}, {"gesperrt", "0"}};
    };
    t << Tabelle{"Masseinheiten",
                 {A("MasseinheitID"), T("Masseinheit", 10), B("Länge"), B("Breite"), B("Höhe"), I("gelöscht"),
                  T("gesperrt", 12)},
                 {einheit(1, "Stck.", false, false, false), einheit(2, "kg", false, false, false),
                  einheit(3, "m", true, false, false), einheit(4, "m²", true, true, false),
                  einheit(5, "m³", true, true, true)}};

    t << Tabelle{"Mietstaffeln",
                 {A("ID"), L("Miettage"), S("Berechnen"), T("gesperrt", 12), B("Gelöscht")},
                 {{{"ID", 1}, {"Miettage", 1}, {"Berechnen", 1}, {"gesperrt", "0"}, {"Gelöscht", falsch}}}};

    // An empty row list is itself a check: prüfe then demands a table with no rows, so a creator
    // that seeds something here fails.
    t << Tabelle{"Überschneidung", {D("Bedarf"), DT("Datum"), L("ArtikelID"), I("HerkunftID")}, {}};
    t << Tabelle{"erfArtikel", {L("ArtikelID"), I("HerkunftID")}, {}};
    t << Tabelle{"Tagesbedarf", {D("Bedarf"), DT("Datum"), L("ArtikelID")}, {}};
    // The AutoNumber is the second field here, not the first as in many of the other tables, and
    // the comparison by position depends on that.
    t << Tabelle{"Kategorien", {T("Kategorie", 30), A("ID"), B("gelöscht"), B("gesperrt")}, {}};

    // The eight fields appended here take positions 30 to 37 behind the shared ones. AdressenID is
    // the AutoNumber of this table.
    QList<Feld> adressen = anschrift();
    adressen << A("AdressenID") << T("gesperrt", 12) << L("Forcolor") << L("Backcolor") << T("IBAN", 50)
             << T("BIC", 50) << B("Niederlassung") << B("Sachbearbeiter");
    // Both values of Suchname begin with a space, and the comparison does not trim. Address 2 is
    // the one with Niederlassung set; its number is the one the first test expects under the
    // setting Standort.
    t << Tabelle{"Adressen", adressen,
                 {adresse(1, " Kein Adressat", true, false), adresse(2, " Unser Betrieb", false, true)}};

    // Here AdressenID is a plain Long that takes part without counting, and AbteilungID is the
    // AutoNumber. With the four fields appended the table has 33.
    QList<Feld> abteilungen = anschrift();
    abteilungen << L("AdressenID") << T("gesperrt", 12) << A("AbteilungID") << B("Niederlassung");
    t << Tabelle{"Abteilungen", abteilungen, {}};

    // This list is written out instead of built on anschrift(), because it starts with Anrede and
    // leaves out the bank, number and discount fields, so the positions do not line up.
    t << Tabelle{"Mitarbeiter",
                 {T("Anrede", 50), T("Vorname", 50), T("Name", 50), T("Straße", 50), T("Hausnr", 20),
                  T("PLZ", 10), T("Ort", 50), T("Land", 50), T("Telefon 1", 40), T("Telefon 2", 40),
                  T("Telefon 3", 40), T("Telefax", 40), T("Text", 200), T("Suchname", 15), B("bekannt"),
                  T("BTX", 40), T("Compuserve", 40), A("ID"), T("gesperrt", 12), L("zuAdrID")},
                 {}};
    // This table has no AutoNumber; AdrNr is a plain Long.
    t << Tabelle{"Personaldaten",
                 {DT("Geburtsdatum"), T("Geburtsort", 50), T("Geburtsland", 50), T("Staatsangehörigkeit", 50),
                  T("Religion", 50), T("Familienstand", 50), T("Kinder", 10), T("Steuerklasse", 10),
                  T("Identnummer", 50), T("Krankenversicherung", 50), L("AdrNr"), T("SozVersNr", 50)},
                 {}};
    t << Tabelle{"Eigenschaften", {A("ID"), T("Text", 50), B("gelöscht"), T("gesperrt", 12)}, {}};
    t << Tabelle{"AdressenEigenschaften",
                 {A("ID"), L("EigenschaftenID"), L("AdressenID"), B("gelöscht"), T("gesperrt", 12)}, {}};

    t << Tabelle{"Links",
                 {A("LinkID"), T("Name", 30), T("Pfad", 60), T("Tasten", 100), I("HerkunftID"), L("BezugID"),
                  B("gelöscht"), T("gesperrt", 12)},
                 {}};

    // One Long for the address, then one Integer per area, which makes 30 fields. The loop appends
    // in list order, so a new area has to be entered at the position the creator gives it.
    QList<Feld> rechte{L("AdressenID")};
    for (const char* bereich :
         {"Adressen", "Verleihaufträge", "Verkaufsaufträge", "AngeboteEinkauf", "BestandserfassungVerleih",
          "Containerbearbeiten", "Druckeentwerfen", "Fahrzeuge", "Kalender", "KalkulationVerleih",
          "KalkulationVerkauf", "Ladelistebearbeiten", "Warenausgangsbuchungen", "Wareneingangsbuchungen",
          "Materialwartung", "Personalübersicht", "Venues", "Urlaubstermine", "Woistwas",
          "BestandanzugemietetenGeräten", "AusdruckRechnung", "AusdruckAngebot", "AusdruckAuftragsbestätigung",
          "AusdruckLadeliste", "AusdruckInfoTitelseite", "AusdruckLieferschein", "AusdruckRückgabeschein",
          "AusdruckVertragDryHire", "WareneinkaufVerkauf"})
        rechte << I(bereich);
    t << Tabelle{"Berechtigungen", rechte, {}};

    t << Tabelle{"Druckelemente",
                 {A("ElementID"), L("EntwurfID"), I("Typ"), T("Elementname", 100), B("gelöscht"), S("top"),
                  S("left"), S("height"), S("width"), T("Text", 255), T("Font", 50), B("Fontbold"),
                  B("Fontkursiv"), B("Fontunderlined"), I("Fontsize"), T("Forecolor", 50), B("Seite1"),
                  L("Sprache")},
                 {}};
    // ElementID is a plain Long here, whereas in Druckelemente it is the AutoNumber.
    t << Tabelle{"Druckunterelemente",
                 {L("ElementID"), L("EntwurfID"), T("Elementname", 100), T("Font", 50), B("Fontbold"),
                  B("Fontkursiv"), B("Fontunderlined"), I("Fontsize"), T("Forecolor", 50), I("TypID"),
                  T("Backcolor", 50)},
                 {}};
    t << Tabelle{"Textbausteine",
                 {A("TextID"), T("Textbaustein", 150), I("HerkunftID"), B("gelöscht"), T("gesperrt", 12),
                  I("TypID")},
                 {}};
    t << Tabelle{"Anlagen",
                 {A("ID"), T("Titel", 50), T("Pfad", 50), L("DruckID"), B("gelöscht"), T("gesperrt", 12),
                  B("optional")},
                 {}};
    // The single seed row refers to DruckID 2 and is marked as Standard. Standard and gelöscht are
    // Boolean fields, while gesperrt is text and therefore expected as "0".
    t << Tabelle{"Druckentwürfe",
                 {A("EntwurfID"), L("DruckID"), T("Entwurfname", 50), B("gelöscht"), T("gesperrt", 12),
                  B("Standard"), L("PersonalID")},
                 {{{"EntwurfID", 1}, {"DruckID", 2}, {"Entwurfname", "Standardlieferschein"}, {"gelöscht", falsch},
                   {"gesperrt", "0"}, {"Standard", wahr}, {"PersonalID", 0}}}};

    // One printed column. The measures go into Single fields, which cannot hold 1.81 exactly;
    // gleich rounds both sides to float before comparing, so the double literal still matches.
    auto spalte = [](int druNr, const char* name, double left, double width, double höhe, int ausrichtung) {
        return Werte{{"left", left}, {"width", width}, {"Name", name}, {"DruNr", druNr},
                     {"Zeilenhöhe", höhe}, {"Ausrichtung", ausrichtung}, {"gesperrt", "0"}, {"FeldID", 0}};
    };
    // Within each DruNr a column starts where the one before it ends. For DruNr 4 that is 10 + 7 =
    // 17, 17 + 33 = 50, then steps of 10 up to 80 + 10 = 90, and the other three numbers also run
    // from 10 to 90. Changing one width means moving the left values that follow.
    t << Tabelle{"Tabellendruck",
                 {S("left"), S("width"), T("Name", 100), I("DruNr"), S("Zeilenhöhe"), I("Ausrichtung"),
                  T("gesperrt", 12), I("FeldID")},
                 {spalte(4, "Anzahl", 10, 7, 1.81, 2), spalte(4, "Artikel", 17, 33, 1.81, 0),
                  spalte(4, "Gewicht", 50, 10, 1.81, 1), spalte(4, "Volumen", 60, 10, 1.81, 2),
                  spalte(4, "gepackt", 70, 10, 1.81, 2), spalte(4, "zurück", 80, 10, 1.81, 2),
                  spalte(5, "Anzahl", 10, 7, 1.81, 2), spalte(5, "Artikel", 17, 43, 1.81, 0),
                  spalte(5, "Abholung", 60, 10, 1.81, 2), spalte(5, "Rückgabe", 70, 10, 1.81, 2),
                  spalte(5, "Einsatztage", 80, 10, 1.81, 2), spalte(8, "Anzahl", 10, 10, 4, 2),
                  spalte(8, "Artikel", 20, 30, 4, 0), spalte(8, "Serien-Nr.", 50, 10, 4, 0),
                  spalte(8, "Datum", 60, 10, 4, 2), spalte(8, "Betrag/Stck.", 70, 10, 4, 1),
                  spalte(8, "Betrag ges.", 80, 10, 4, 1), spalte(9, "Auftrag-Nr.", 10, 20, 4, 2),
                  spalte(9, "Kunde", 30, 20, 4, 0), spalte(9, "Ort", 50, 20, 4, 0),
                  spalte(9, "Aktion", 70, 10, 4, 0), spalte(9, "OK", 80, 10, 4, 2)}};

    Tabelle format{"Tabellenformat", {T("Font", 25), I("Fontsize"), I("DruNr"), T("gesperrt", 12)}, {}};
    // Nine rows that differ in DruNr alone, expected in ascending order from 1 to 9.
    for (int n = 1; n <= 9; ++n)
        format.zeilen << Werte{{"Font", "Arial"}, {"Fontsize", 8}, {"DruNr", n}, {"gesperrt", "0"}};
    t << format;

    Tabelle drucke{"Drucke", {I("DruckID"), I("DruckNr"), B("drucken")}, {}};
    // Six rows, as the loop includes both 0 and 5, each with DruckID 0 and drucken set.
    for (int n = 0; n <= 5; ++n) drucke.zeilen << Werte{{"DruckID", 0}, {"DruckNr", n}, {"drucken", wahr}};
    t << drucke;

    Tabelle graphics{"Graphics",
                     {T("Filename", 50), I("DruckNr"), S("Left"), S("Top"), S("Width"), S("Height"),
                      T("Filename2", 50), S("Left2"), S("Top2"), S("Width2"), S("Height2"), S("TableTop2"),
                      S("TableBottom2")},
                     {}};
    // Three rows, for the numbers 0, 1 and 3; there is none for 2. The doubled backslashes are C++
    // escapes, so the stored path has single ones.
    for (int n : {0, 1, 3})
        graphics.zeilen << Werte{{"Filename", "C:\\Programme\\Vorbix\\0.wmf"}, {"DruckNr", n}, {"Left", 1},
                                 {"Top", 1}, {"Width", 1}, {"Height", 1},
                                 {"Filename2", "C:\\Programme\\Vorbix\\0.wmf"}, {"Left2", 1}, {"Top2", 1},
                                 {"Width2", 1}, {"Height2", 1}, {"TableTop2", 20}, {"TableBottom2", 200}};
    t << graphics;

    t << Tabelle{"Preislistendruck", {L("ArtikelID"), I("HerkunftID"), B("drucken"), T("gesperrt", 12)}, {}};
    t << Tabelle{"Gruppendrucken", {L("ArtikelID"), B("drucken")}, {}};
    return t;
}

// The ledger fields of the yearly file and of the two per-workstation copies.
QList<Feld> ledger(bool autoId)
{
    // Sixteen fields, the first of which depends on the flag. ArtikelKonten and
    // ArtikelKontenPLATZ1 number their rows themselves; EntnahmePLATZ1 has a plain Long, so
    // whoever inserts a row there supplies the ID.
    return {autoId ? A("ID") : L("ID"), L("ChargenID"), L("ArtikelID"), D("Eingang"), C("Preis"),
            D("Länge"), D("Breite"), D("Höhe"), T("Buchungstext", 50), DT("LSDatum"), L("BNr"),
            L("LieferantID"), L("Gegen"), L("PersonalID"), DT("Datum"), L("ProjektID")};
}

// Expected tables of the yearly file, kept apart from hauptTabellen() because they are checked on
// another connection. Both files have a table Einstellungen, with different fields and rows.
QList<Tabelle> fibuTabellen()
{
    // Fills the four assignment fields with 0. Leaving them out of the map would make prüfe expect
    // Null, which does not equal 0.
    auto konto = [](int id, int steuer, const char* name, const char* automatik) {
        return Werte{{"ID", id}, {"SteuerID", steuer}, {"Kontobezeichnung", name}, {"Automatiktext", automatik},
                     {"BilanzID", 0}, {"GUV", 0}, {"EÜR", 0}, {"BWA", 0}};
    };
    // Of the thirteen accounts, 3400 is the one with a SteuerID other than 0. The accounts 3400 to
    // 3403 repeat their name as Automatiktext; the others hold a single space there.
    return {
        {"Einstellungen", {A("ID"), T("Text", 50), L("Wert")}, {{{"ID", 1}, {"Text", "nächste B.Nr."}, {"Wert", 1}}}},
        {"FibuJournal",
         {A("ID"), L("KontoSoll"), L("KontoHaben"), L("KontoSteuer"), DT("Datum"), T("Buchungssatz", 50),
          C("BetragSoll"), C("BetragHaben"), C("BetragSteuerSoll"), C("BetragSteuerHaben")},
         {}},
        {"FibuKonten",
         {L("ID"), L("SteuerID"), T("Kontobezeichnung", 50), T("Automatiktext", 50), L("BilanzID"), L("GUV"),
          L("EÜR"), L("BWA")},
         {konto(400, 0, "Betriebsausstattung", " "), konto(1000, 0, "Kasse", " "),
          konto(1200, 0, "Bankkonto", " "), konto(1570, 0, "Anrechenbare Vorsteuer 7%", " "),
          konto(1571, 0, "Anrechenbare Vorsteuer 19%", " "),
          konto(3400, 11, "Versandkosten Einkauf 19% VSt.", "Versandkosten Einkauf 19% VSt."),
          konto(3401, 0, "Versandkosten Einkauf 0% VSt.", "Versandkosten Einkauf 0% VSt."),
          konto(3402, 0, "Versandkosten Einkauf 7% VSt.", "Versandkosten Einkauf 7% VSt."),
          konto(3403, 0, "Versandkosten Einkauf 19% VSt.", "Versandkosten Einkauf 19% VSt."),
          konto(3970, 0, "Bestand Waren", " "), konto(4000, 0, "Materialverbrauch für Aufträge", " "),
          konto(4001, 0, "Materialverbrauch für Reparaturen an Anlagen", " "),
          konto(4002, 0, "Materialverbrauch für Wartungsarbeiten", " ")}},
        {"ArtikelKonten", ledger(true), {}},
        {"FibuKontoDaten",
         {A("ID"), L("Konto"), L("Gegenkonto"), DT("Datum"), C("Soll"), D("Haben"), T("Text", 50)},
         {}},
    };
}

// Compares one table of a connection with its expected definition and rows.
void prüfe(platform::db::Verbindung& v, const Tabelle& soll)
{
    // Adds the table name to each failure reported below, which is needed because one test runs
    // this function for dozens of tables.
    SCOPED_TRACE(soll.name.toStdString());
    // A failed ASSERT leaves just this function, not the test. The caller's loop goes on, so one
    // run reports the problems of several tables.
    ASSERT_TRUE(v.tabelleExistiert(soll.name));
    const auto ist = v.felder(soll.name);
    // Has to be fatal, since the loop below indexes both lists with the same i.
    ASSERT_EQ(ist.size(), soll.felder.size());
    for (qsizetype i = 0; i < ist.size(); ++i) {
        const Feld& f = soll.felder[i];
        SCOPED_TRACE("field " + std::to_string(i + 1) + " " + f.name.toStdString());
        EXPECT_EQ(ist[i].name, f.name);
        EXPECT_EQ(ist[i].typ, f.typ);
        // The expected size is meaningful for Text alone; for other types it is the default 0 of
        // Feld, and the size the connection reports is not looked at.
        if (f.typ == Feldtyp::Text) {
            EXPECT_EQ(ist[i].größe, f.größe);
        }
        EXPECT_EQ(ist[i].autoWert, f.autoWert);
    }
    const auto zeilen = tabellenZeilen(v, soll.name);
    // Fatal for the same reason as the field count: the loop reads soll.zeilen[r] for each row
    // found.
    ASSERT_EQ(zeilen.size(), soll.zeilen.size());
    for (qsizetype r = 0; r < zeilen.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r + 1) + " " + zeigen(zeilen[r]).toStdString());
        ASSERT_EQ(zeilen[r].size(), soll.felder.size());
        for (qsizetype i = 0; i < soll.felder.size(); ++i) {
            const Feld& f = soll.felder[i];
            // Chooses the expected value: the named one if the row has the field, otherwise false
            // for a Boolean and Null for the rest. For address 1 that gives true for Kunde, false
            // for Sachbearbeiter and Null for Kundenrabatt. The lookup is exact, so the keys of a
            // row must match the field names including case and umlauts.
            const Wert erwartet = soll.zeilen[r].contains(f.name) ? soll.zeilen[r][f.name]
                                  : f.typ == Feldtyp::Boolean     ? falsch
                                                                  : Wert();
            // Compares with gleich instead of ==, so that Single values match their double
            // literals. EXPECT keeps the loop going and lists all differing fields of the row.
            EXPECT_TRUE(gleich(zeilen[r][i], erwartet))
                << f.name.toStdString() << ": " << zeigen(zeilen[r][i]).toStdString() << " expected "
                << zeigen(erwartet).toStdString();
        }
    }
}

// Fixture for both tests. GoogleTest builds a new object for each test, so each starts from a new
// database that holds the foreign tables but none of the tables under test.
class Tabellen : public NeueDatenbank {
protected:
    void SetUp() override
    {
        // The base has to run first: it creates the database that fremdeTabellenAnlegen() writes
        // to through db().
        NeueDatenbank::SetUp();
        fremdeTabellenAnlegen();
    }

    // Every creator of these tables and queries, in the order of a new
    // database, then those that only the upgrade calls.
    static void alleAnlegen()
    {
        using namespace schema;
        AdressenTabelleAnlegen();
        LinksTabelleAnlegen();
        BestandsabfragenAnlegen();
        ÜberschneidungTabelleAnlegen();
        GraphicsTabelleAnlegen();
        erfArtikelTabelleAnlegen();
        MomentbedarfsabfrageAnlegen();
        TagesbedarfTabelleAnlegen();
        AbteilungenTabelleAnlegen();
        PreislistendruckTabelleAnlegen();
        TabellendruckTabelleAnlegen();
        TabellenformatTabelleAnlegen();
        DruckeTabelleAnlegen();
        EinstellungenTabelleAnlegen();
        AuftragsBedarfsAbfrageAnlegen();
        GesamtbedarfsabfrageAnlegen();
        EigenschaftenTabelleAnlegen();
        AdressenEigenschaftenTabelleAnlegen();
        KategorienTabelleAnlegen();
        DruckunterelementeTabelleAnlegen();
        TextbausteineTabelleAnlegen();
        MasseinheitenTabelleAnlegen();
        MitarbeiterTabelleAnlegen();
        AnlagenTabelleAnlegen();
        BerechtigungenTabelleAnlegen();
        SteuerschlüsselTabelleAnlegen();
        PersonaldatenTabelleAnlegen();
        DruckelementeTabelleAnlegen();
        DruckentwürfeTabelleAnlegen();
        MietstaffelnTabelleAnlegen();
        WoistwasAbfrageAnlegen();
        // The tables of this call and the next are expected under names ending in PLATZ1, the
        // Arbeitsplatzname that the base SetUp() puts into the shared state.
        EntnahmeArbeitsplatzAnlegen();
        ArtikelKontenArbeitsplatzAnlegen();
    }
};

TEST_F(Tabellen, JedeTabelleHatIhreFelderUndVorgabezeilen)
{
    // Opens the yearly file before the creators run. Its tables are checked below, although
    // alleAnlegen() has no call for them.
    schema::FibuDatenbankÖffnen(QStringLiteral("2024"));
    // Fatal, because the checks of fibuTabellen() work on this connection.
    ASSERT_TRUE(core::zustand().FibuDatenbank.istOffen());
    alleAnlegen();

    for (const auto& t : hauptTabellen()) prüfe(db(), t);
    // These two stand outside hauptTabellen() because their names depend on the workstation. They
    // differ in the ID field alone: plain Long in the first, AutoNumber in the second.
    prüfe(db(), {"EntnahmePLATZ1", ledger(false), {}});
    prüfe(db(), {"ArtikelKontenPLATZ1", ledger(true), {}});
    for (const auto& t : fibuTabellen()) prüfe(core::zustand().FibuDatenbank, t);

    // The own company is this workstation's branch from the next start on.
    EXPECT_EQ(platform::settings::lesen(QStringLiteral("User"), QStringLiteral("Standort")), QStringLiteral("2"));
    // SetUp() already starts with 2, so the creators must leave the state at that value.
    EXPECT_EQ(core::zustand().StandortID, 2);

    // Checks here that the queries exist; their SQL texts are compared in the second test through
    // abbild().
    for (const char* abfrage : {"AuftragsBedarfsAbfrage", "Gesamtbedarfsabfrage", "Momentbedarfsabfrage",
                                "Bestand1", "Bestand2", "WoistwasAbfrage"})
        EXPECT_TRUE(db().abfrageExistiert(QString::fromUtf8(abfrage))) << abfrage;
}

// Everything of one connection: tables with their fields and rows, queries
// with their texts.
std::string abbild(platform::db::Verbindung& v)
{
    // Builds plain text, one line per table, row and query, so that a mismatch in EXPECT_EQ shows
    // as a readable difference between lines.
    QStringList a;
    auto tabellen = v.tabellen();
    // Sorting makes the image independent of the order in which the connection lists its tables.
    // The rows are not sorted, so a changed row order does count as a difference.
    tabellen.sort(Qt::CaseInsensitive);
    for (const auto& t : tabellen) {
        QStringList felder;
        for (const auto& f : v.felder(t))
            felder << f.name + QLatin1Char(':') + QString::number(int(f.typ)) + QLatin1Char(':')
                           + QString::number(f.größe) + (f.autoWert ? QStringLiteral(":auto") : QString());
        a << t + QStringLiteral(" ") + felder.join(QLatin1Char(','));
        for (const auto& z : tabellenZeilen(v, t)) a << QStringLiteral("  ") + zeigen(z);
    }
    auto abfragen = v.abfragen();
    abfragen.sort(Qt::CaseInsensitive);
    // Includes the SQL text, so a query that is recreated with a different text is noticed and not
    // just one that is missing.
    for (const auto& q : abfragen) a << q + QStringLiteral(" = ") + v.abfrageSql(q);
    return a.join(QLatin1Char('\n')).toStdString();
}

// Runs all creators twice with altered data in between. The image is taken after the alterations,
// so a creator that empties a table, seeds it again or resets a value makes the two images differ.
TEST_F(Tabellen, ZweiterLaufAendertNichts)
{
    schema::FibuDatenbankÖffnen(QStringLiteral("2024"));
    alleAnlegen();

    // Rows that the windows add later, and changed seed values.
    einfügen(QStringLiteral("Einstellungen"), {{"Text", "Passwort"}, {"Passwort", "pbkdf2$x"}});
    einfügen(QStringLiteral("Adressen"), {{"Suchname", "Müller"}, {"Kunde", true}});
    einfügen(QStringLiteral("Mietstaffeln"), {{"Miettage", 7}, {"Berechnen", 0.5}, {"gesperrt", "0"}});
    einfügen(QStringLiteral("Berechtigungen"), {{"AdressenID", 3}, {"Adressen", 3}});
    einfügen(QStringLiteral("Links"), {{"Name", "Plan"}, {"Pfad", "plan.pdf"}, {"HerkunftID", 11}, {"BezugID", 3}});
    // The ID is given because this table does not number its rows; the insert into
    // ArtikelKontenPLATZ1 leaves it out, as the ID there is an AutoNumber.
    einfügen(QStringLiteral("EntnahmePLATZ1"), {{"ID", 17}, {"ArtikelID", 4}});
    einfügen(QStringLiteral("ArtikelKontenPLATZ1"), {{"ArtikelID", 4}});
    einfügen(QStringLiteral("Überschneidung"), {{"Bedarf", 2.0}, {"ArtikelID", 4}, {"HerkunftID", 1}});
    // Key 3 was seeded with "19". If the second run wrote the seed again, the 16 would be lost and
    // the comparison would fail; the same goes for the width below, changed from 33 to 40.
    db().ausführen(QStringLiteral("UPDATE Steuerschlüssel SET Prozent = '16' WHERE SchlüsselNr = 3"));
    db().ausführen(QStringLiteral("UPDATE Tabellendruck SET width = 40 WHERE DruNr = 4 AND Name = 'Artikel'"));
    // The new settings row gets a number above the seeded ones.
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT EinstellID FROM Einstellungen WHERE Text = 'Passwort'")).alsInt(), 8);

    // Must come after the inserts and updates and before the second run, since it is the reference
    // for both.
    const auto vorher = abbild(db());
    const auto fibuVorher = abbild(core::zustand().FibuDatenbank);
    // SetUp() set these to 1 and 0. With other values now, a creator that wrote the current
    // numbers into a row or a query text would produce a different image.
    aktuelleAuftragNr = 4;
    aktuelleGesamtNr = 5;
    // Differs from the 2 of the first run, as does the stored setting below, so a creator that set
    // the branch again would be seen in the setting.
    core::zustand().StandortID = 7;
    platform::settings::speichern(QStringLiteral("User"), QStringLiteral("Standort"), QStringLiteral("7"));
    alleAnlegen();
    EXPECT_EQ(abbild(db()), vorher);
    EXPECT_EQ(abbild(core::zustand().FibuDatenbank), fibuVorher);
    // The branch setting is written only together with the seed addresses.
    EXPECT_EQ(platform::settings::lesen(QStringLiteral("User"), QStringLiteral("Standort")), QStringLiteral("7"));

    // Opening the year's file again finds it complete.
    schema::FibuDatenbankÖffnen(QStringLiteral("2024"));
    // Uses the same reference as after the second run, so opening the year again may neither add
    // seed rows nor change fields.
    EXPECT_EQ(abbild(core::zustand().FibuDatenbank), fibuVorher);
}

} // namespace
} // namespace konfiguration_test
