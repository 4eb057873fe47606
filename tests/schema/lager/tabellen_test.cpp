// The tables of article data, stations, containers and storage, stocktaking,
// purchasing, projects and maintenance: every field with its position, type
// and size, the seed rows of a new database, and that running the creators
// again changes nothing.
#include "lager_test_hilfe.h"

#include "schema/artikeldaten_tabellen.h"
#include "schema/einkauf_tabellen.h"
#include "schema/inventur_tabellen.h"
#include "schema/lager_tabellen.h"
#include "schema/projekt_tabellen.h"
#include "schema/stationen_tabellen.h"
#include "schema/wartung_tabellen.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using namespace lagertest;
using platform::db::DbFehler;
using platform::db::FeldDef;
using platform::db::Feldtyp;
using platform::db::Wert;

// One expected field. The size counts for Text only, since beschreibe() prints it for no other
// type. The AutoNumber mark also tells the second-run test which first fields to leave to the
// database.
struct Feld {
    QString name;
    Feldtyp typ;
    int größe = 0;
    bool auto_ = false;
};

// These short makers let an expected table be read as a column list. An AutoNumber is a Long with
// the mark set, so A("ID") is described as "ID Long AutoNumber".
Feld A(const char* n) { return {n, Feldtyp::Long, 0, true}; }
Feld L(const char* n) { return {n, Feldtyp::Long}; }
Feld I(const char* n) { return {n, Feldtyp::Integer}; }
Feld B(const char* n) { return {n, Feldtyp::Boolean}; }
Feld C(const char* n) { return {n, Feldtyp::Currency}; }
Feld S(const char* n) { return {n, Feldtyp::Single}; }
Feld D(const char* n) { return {n, Feldtyp::Double}; }
Feld Z(const char* n) { return {n, Feldtyp::DatumZeit}; }
// The one maker that takes a size: T("Titel", 50) is described as "Titel Text(50)", so a field
// made with another length fails the comparison.
Feld T(const char* n, int größe) { return {n, Feldtyp::Text, größe}; }

// There is no default branch: a type without a case falls through to the "?" at the end. No
// expected field has such a type, and none is a Memo either, so a field of that kind in a created
// table shows up as a difference.
QString typname(Feldtyp t)
{
    switch (t) {
    case Feldtyp::Boolean: return "Boolean";
    case Feldtyp::Integer: return "Integer";
    case Feldtyp::Long: return "Long";
    case Feldtyp::Currency: return "Currency";
    case Feldtyp::Single: return "Single";
    case Feldtyp::Double: return "Double";
    case Feldtyp::DatumZeit: return "Date/Time";
    case Feldtyp::Text: return "Text";
    case Feldtyp::Memo: return "Memo";
    }
    return "?";
}

// Expected and found fields both pass through here, so a difference in name, type, text size or
// AutoNumber shows as one unequal string, for example "gesperrt Text(12)" against "gesperrt
// Text(10)".
QString beschreibe(const QString& name, Feldtyp typ, int größe, bool autoWert)
{
    QString s = name + " " + typname(typ);
    if (typ == Feldtyp::Text) s += "(" + QString::number(größe) + ")";
    if (autoWert) s += " AutoNumber";
    return s;
}

// One expected table. The fields are compared position by position, so their order here is part of
// the expectation. An empty list of seed rows asserts that the new table has no rows. A table that
// begins with an AutoNumber needs a second field, because the second-run test writes its user row
// there.
struct Tabelle {
    QString name;
    QList<Feld> felder;
    QList<QList<Wert>> saat;  // the rows of a new database, in stored order
};

// Null is compared as "null" and differs from 0: the seed row Materialeingang has Null in
// WartungsvorschriftID, where the other two stations have 0.
const Wert N = Wert::null();

// What a new database holds, as the table descriptions give it.
const QList<Tabelle>& erwartet()
{
    // Built once at the first call and kept, so the references handed out stay valid for the whole
    // run. The order of the tables is free because the tests look them up by name. Within a seed
    // row the values follow the field order, yes/no fields hold -1 or 0, and gesperrt is the text
    // "0", not a number. Spaces count as well: the description of Vorbereitung ends in one, and
    // that of Materialeingang is a single space.
    static const QList<Tabelle> t = {
        {"Artikelkosten",
         {A("ID"), L("ArtikelID"), I("HerkunftID"), T("Titel", 50), C("Betrag"), S("Lagerfläche")},
         {}},
        {"Artikelwartungskosten",
         {L("ArtikelID"), I("HerkunftID"), C("RegelWartung"), C("Verschleiß"), C("Reparaturen"),
          C("Sonstiges"), C("Sonstiges1"), T("Sonsttext1", 30), C("Sonstiges2"),
          T("Sonsttext2", 30), C("Sonstiges3"), T("Sonsttext3", 30), C("Sonstiges4"),
          T("Sonsttext4", 30)},
         {}},
        {"Artikelverlustpreise",
         {L("ArtikelBezeichnungID"), L("AuftragID"), D("ErsatzPreis"), I("gelöscht"),
          T("gesperrt", 12), Z("aktualisiert"), L("letzteÄnderungPerson")},
         {}},
        {"Fremdsprachen",
         {A("ID"), T("Sprache", 50), B("gelöscht"), Z("LetzteÄnderungDate"),
          L("LetzteÄnderungPersonalID")},
         {}},
        {"ArtikelFremdsprachen",
         {L("ArtikelID"), I("HerkunftID"), L("SprachID"), T("ArtikelBezeichnung", 50),
          T("Rechnungstext", 150), T("Beschreibung", 200)},
         {}},
        {"WeitereArtikeldaten",
         {L("ArtikelID"), T("Ursprungsland", 50), T("HF", 50), T("NCM", 50), T("EAN", 30),
          T("BruttoGewicht", 30)},
         {}},
        {"Preisliste",
         {A("PreisID"), T("Name", 30), C("Preis"), T("Rechnungstext", 150),
          T("Beschreibung", 250), C("Kosten"), B("gelöscht"), T("gesperrt", 12)},
         {}},
        {"Stationen",
         {A("ID"), T("Bezeichnung", 50), T("Beschreibung", 250), I("Reihenfolge"), B("optional"),
          B("nichteinsetzbarautomatisch"), B("immer"), B("Fahrzeuganzeigen"),
          B("Zielcontaineranzeigen"), B("Abholeranzeigen"), B("Containerprüfen"),
          B("Kombinationenprüfen"), B("Artikellöschen"), B("nichteinsetzbaranzeigen"),
          L("WartungsvorschriftID"), B("gelöscht"), T("gesperrt", 12)},
         {
             {1, "Materialausgabe", "Gibt das Material aus dem Lager aus.", 2, 0, 0, 0, -1, -1,
              -1, -1, 0, 0, 0, 0, 0, "0"},
             {2, "Materialeingang", " ", 3, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, N, 0, "0"},
             {3, "Vorbereitung", "Material bereitstellen ", 1, -1, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0,
              0, "0"},
         }},
        {"ArtikelgruppenStationen",
         {A("ID"), L("ArtikelgruppenID"), L("AdressenID"), L("StationID"), B("gelöscht"),
          T("gesperrt", 12)},
         {}},
        {"Containertypen", {A("ContainerTypID"), T("Name", 30), B("gelöscht"), T("gesperrt", 12)}, {}},
        {"Container",
         {A("ContainerID"), L("InventarNr"), L("ArtikelID"), I("HerkunftID"), T("Name", 30),
          L("AuftragID"), B("gelöscht"), T("gesperrt", 12), I("lfdNr"), L("LieferantID")},
         {}},
        {"Containerinhalt",
         {A("ContainerInhaltID"), L("ContainerID"), Z("letzteKontrolle"), L("ArtikelID"),
          I("HerkunftID"), L("InventarNr"), B("gelöscht"), T("gesperrt", 12), I("Anzahl"),
          L("Personal"), L("LieferantID")},
         {}},
        {"Lagerorte",
         {A("ID"), T("Bezeichnung", 50), L("NiederlassungID"), T("Barcode", 15), B("gelöscht"),
          T("gesperrt", 12), L("GeäandertPerson"), Z("GeändertDatum")},
         {}},
        {"ArtkelLager",
         {A("ID"), L("LagerID"), L("ArtikelID"), I("Kapazität"), I("HerkunftID"), I("Inhalt"),
          B("gelöscht"), L("GeäandertPerson"), Z("GeändertDatum"), D("Länge"), D("Breite"),
          D("Höhe")},
         {}},
        {"Bereitgestelltes",
         {A("ID"), I("Anzahl"), L("AuftragNr"), L("DetaillID"), L("ArtikelID"), L("HerkunftID"),
          L("ContainerID"), L("ausLagerID"), T("Barcode", 15), L("PersonalID"), Z("Datum"),
          L("Niederlassung"), B("gelöscht"), L("InventarNr"), L("ausContainerID")},
         {}},
        {"Inventuren",
         {A("ID"), T("Bezeichnung", 50), T("Beschreibung", 200), B("bearbeitbar"),
          Z("Aktualisiert")},
         {}},
        {"Inventur",
         {A("ID"), L("InventurID"), L("InventarNr"), L("ArtikelbezeichnungID"), B("gelöscht"),
          Z("gezählt"), L("PersonalID")},
         {}},
        {"Artikel",
         {A("ArtikelID"), L("ArtikelgruppenID"), T("Artikel", 50), I("MengeneinheitsID"),
          C("letzterEinkauf"), D("Länge"), D("Breite"), D("Höhe"), I("gelöscht"),
          T("gesperrt", 12), D("Mindestbestand"), C("VK"), S("Gewicht"), S("Volumen"),
          D("Fehlbestand")},
         {}},
        {"ArtikelgruppenEinkauf",
         {A("ArtikelgruppenID"), T("Artikelgruppe", 50), I("gelöscht"), T("gesperrt", 12)},
         {}},
        {"AngeboteEinkauf",
         {A("AngebotID"), L("ArtikelID"), L("LieferantID"), I("ab"), C("Preis"),
          T("Bestellnummer", 50), B("gelöscht"), T("gesperrt", 12), Z("aktualisiert"),
          T("Quelle", 100), D("VE"), T("LieferantenArtikelbezeichnung", 75)},
         {}},
        {"Einkaufskorb",
         {A("ID"), D("Anzahl"), L("AngebotID"), B("gelöscht"), T("gesperrt", 12)},
         {}},
        {"Bestellungen",
         {A("BestellID"), L("AngebotID"), L("ArtikelID"), Z("Bestelldatum"), L("LieferantID"),
          D("Bestellmenge"), D("Liefermenge"), Z("storniert"), T("StornierungsGrund", 40)},
         {}},
        {"Wareneingangskorb",
         {A("ID"), L("ArtikelID"), L("AngebotID"), I("Anzahl"), D("Länge"), D("Breite"),
          D("Höhe"), C("Preis"), S("Steuer%"), L("LieferantID"), L("BestellID"), B("anVerleih"),
          T("Text", 40), Z("LieferDatum"), Z("RechnungsDatum"), L("Zahlung"), L("AdressenID"),
          C("Betrag")},
         {}},
        {"Artikelzuordnung", {L("ArtikelHandelID"), L("ArtikelID")}, {}},
        {"Projekte",
         {A("ID"), T("Projektname", 30), B("gelöscht"), T("gesperrt", 12), B("gebucht"),
          L("AuftragID")},
         {}},
        {"Projektkorb",
         {A("ID"), L("ProjektID"), L("ArtikelID"), I("Anzahl"), D("Länge"), D("Breite"),
          D("Höhe"), B("gelöscht"), T("gesperrt", 12), B("gebucht"), L("ChargenID")},
         {}},
        {"Regelkosten",
         {A("ID"), T("Text", 50), I("Intervall"), Z("Fälligkeit"), C("Betrag"), I("BereichsID")},
         {}},
        {"Wartungsvorschriften",
         {A("ID"), T("Bezeichnung", 75), B("gelöscht"), I("Intervall")},
         {}},
        {"Wartungsablauf",
         {A("ID"), L("VorschriftID"), L("ArbeitsschrittID"), B("gelöscht"), I("Reihenfolge")},
         {}},
        {"Wartungsarbeiten",
         {A("ID"), T("Arbeitsschritt", 50), T("Werkzeug", 50), S("max"), S("min"),
          T("Arbeitsanweisung", 250), T("Einheitmax", 10), T("Einheitmin", 10), B("gelöscht"),
          T("gesperrt", 12)},
         {}},
        {"Wartungsdokumentation",
         {A("ID"), T("ArtikelBezeichnung", 50), L("InventarNr"), L("VorschriftID"),
          T("Vorschrift", 75), L("ArbeitsschrittID"), T("Arbeitsschritt", 50), S("max"),
          T("Einheitmax", 10), S("min"), T("Einheitmin", 10), L("PersonalID"), Z("Datum"),
          L("WartungsID"), T("Bericht", 255), B("nichtBestanden"), T("Werkzeug", 50), S("Grenzemax"),
          S("Grenzemin"), I("Wartungsintervall")},
         {}},
        {"Wartungen",
         {A("ID"), L("InventarNr"), Z("Datum"), B("OK"), L("PersonalID"), C("Kosten"),
          B("extern"), B("gelöscht")},
         {}},
    };
    return t;
}

// A creator together with its name as text. The name serves as the key in the map of failures, as
// the trace in messages and as the criterion for the creators that pass over failures. The
// function takes no arguments, because a creator finds its database through the global state.
struct Erzeuger {
    const char* name;
    void (*anlegen)();
};

// The creators in the order in which a new database and the upgrade call them.
const QList<Erzeuger>& erzeuger()
{
    // StationenTabelleAnlegen has to come before ArtikelgruppenStationenTabelleAnlegen: making the
    // link table starts the seeding, which also writes the three built-in rows into Stationen. A
    // creator added here needs its table in erwartet() too, since the first test compares the
    // number of tables in the file with that list.
    static const QList<Erzeuger> e = {
        {"FremdsprachenTabelleAnlegen", schema::FremdsprachenTabelleAnlegen},
        {"PreislisteTabelleAnlegen", schema::PreislisteTabelleAnlegen},
        {"ContainerTabelleAnlegen", schema::ContainerTabelleAnlegen},
        {"ContainerinhaltTabelleAnlegen", schema::ContainerinhaltTabelleAnlegen},
        {"ContainertypenTabelleAnlegen", schema::ContainertypenTabelleAnlegen},
        {"WartungsvorschriftenTabelleAnlegen", schema::WartungsvorschriftenTabelleAnlegen},
        {"WartungsarbeitenTabelleAnlegen", schema::WartungsarbeitenTabelleAnlegen},
        {"WartungsablaufTabelleAnlegen", schema::WartungsablaufTabelleAnlegen},
        {"WartungsdokumentationTabelleAnlegen", schema::WartungsdokumentationTabelleAnlegen},
        {"WartungenTabelleAnlegen", schema::WartungenTabelleAnlegen},
        {"AngeboteEinkaufTabelleAnlegen", schema::AngeboteEinkaufTabelleAnlegen},
        {"ArtikelgruppenEinkaufTabelleAnlegen", schema::ArtikelgruppenEinkaufTabelleAnlegen},
        {"ArtikelTabelleAnlegen", schema::ArtikelTabelleAnlegen},
        {"EinkaufskorbTabelleAnlegen", schema::EinkaufskorbTabelleAnlegen},
        {"BestellungenTabelleAnlegen", schema::BestellungenTabelleAnlegen},
        {"WareneingangskorbTabelleAnlegen", schema::WareneingangskorbTabelleAnlegen},
        {"ArtikelzuordnungTabelleAnlegen", schema::ArtikelzuordnungTabelleAnlegen},
        {"ProjekteTabelleAnlegen", schema::ProjekteTabelleAnlegen},
        {"ProjektkorbTabelleAnlegen", schema::ProjektkorbTabelleAnlegen},
        {"ArtikelkostenTabelleAnlegen", schema::ArtikelkostenTabelleAnlegen},
        {"ArtikelwartungskostenTabelleAnlegen", schema::ArtikelwartungskostenTabelleAnlegen},
        {"InventurenTabelleAnlegen", schema::InventurenTabelleAnlegen},
        {"InventurTabelleAnlegen", schema::InventurTabelleAnlegen},
        {"StationenTabelleAnlegen", schema::StationenTabelleAnlegen},
        {"ArtikelgruppenStationenTabelleAnlegen", schema::ArtikelgruppenStationenTabelleAnlegen},
        {"WeitereArtikeldatenTabelleAnlegen", schema::WeitereArtikeldatenTabelleAnlegen},
        {"ArtikelFremdsprachenTabelleAnlegen", schema::ArtikelFremdsprachenTabelleAnlegen},
        {"ArtikelverlustpreiseTabelleAnlegen", schema::ArtikelverlustpreiseTabelleAnlegen},
        {"LagerorteTabelleAnlegen", schema::LagerorteTabelleAnlegen},
        {"ArtkelLagerTabelleAnlegen", schema::ArtkelLagerTabelleAnlegen},
        {"BereitgestelltesTabelleAnlegen", schema::BereitgestelltesTabelleAnlegen},
        {"RegelkostenTabelleAnlegen", schema::RegelkostenTabelleAnlegen},
    };
    return e;
}

// Fixture for whole runs of the creators. It adds the one foreign table they read, Artikelgruppen.
// As that table starts empty, the seeding makes the stations but no links, which is why
// ArtikelgruppenStationen is expected without rows.
class Tabellen : public NeueDatenbank {
protected:
    void SetUp() override
    {
        // The base class goes first, because tabelle() writes through the connection it opens.
        NeueDatenbank::SetUp();
        // The rental article groups, as a new database has them when these
        // creators run: present and empty.
        tabelle("Artikelgruppen", {FeldDef::autoNummer("ArtikelgruppenID"),
                                   FeldDef::text("Artikelgruppe", 50),
                                   FeldDef::von("gelöscht", Feldtyp::Integer)});
    }

    // Runs every creator as the caller does, going on after a failure; gives
    // the failures as creator name and error number.
    std::map<QString, int> alleAnlegen()
    {
        // An empty result means that no creator handed on a failure. It does not prove that each
        // table was made: the four purchasing creators that pass over a failing statement never
        // appear here, so a failure of theirs shows only when the tables themselves are read.
        std::map<QString, int> fehler;
        for (const auto& e : erzeuger()) {
            try {
                e.anlegen();
            } catch (const DbFehler& f) {
                // Only database failures are collected; any other exception leaves the loop and
                // fails the running test.
                fehler[e.name] = f.nummer();
            }
        }
        return fehler;
    }

    // Reads the definitions back from the database and words them with beschreibe(), in the field
    // order the layer reports, ready to be compared with the expected list.
    QStringList felderVon(const QString& tabelle)
    {
        QStringList s;
        for (const FeldDef& f : db().felder(tabelle))
            s << beschreibe(f.name, f.typ, f.typ == Feldtyp::Text ? f.größe : 0, f.autoWert);
        return s;
    }

    // Definitions and rows of every table of the file.
    QStringList abbild()
    {
        // Each table adds a heading, its field descriptions and its rows to one flat list. A lost
        // table, a changed field and an added or altered row therefore all make two images
        // unequal.
        QStringList s;
        QStringList namen = db().tabellen();
        // Sorting by name makes the image independent of the order in which the layer lists the
        // tables.
        namen.sort(Qt::CaseInsensitive);
        for (const QString& t : namen) {
            s << "== " + t;
            s << felderVon(t);
            s << zeilen(db(), t);
        }
        return s;
    }
};

// Runs all creators on a database that holds just the empty Artikelgruppen, then checks every
// expected table for its fields and its seed rows. The closing count catches a table made in
// excess, which the loop over the expected names would not notice.
TEST_F(Tabellen, EinNeuerBestandHatJedeTabelleMitIhrenFeldernUndSaatzeilen)
{
    // Nothing fails; the storage contents stay empty (their one-time fill is
    // the upgrade's, data::ArtkelLagerAnlegen).
    const auto fehler = alleAnlegen();
    // The extra parentheses keep the comma in the map type from splitting the macro's arguments.
    EXPECT_EQ(fehler, (std::map<QString, int>{}));

    for (const Tabelle& t : erwartet()) {
        SCOPED_TRACE(t.name.toStdString());
        // A missing table ends the test here, as there would be nothing to read fields and rows
        // from.
        ASSERT_TRUE(db().tabelleExistiert(t.name));
        QStringList soll;
        for (const Feld& f : t.felder) soll << beschreibe(f.name, f.typ, f.größe, f.auto_);
        const QStringList ist = felderVon(t.name);
        EXPECT_EQ(ist, soll);
        // Names exactly as spelled, not only equal without regard to case.
        for (int i = 0; i < soll.size() && i < ist.size(); ++i)
            EXPECT_EQ(db().felder(t.name)[i].name, t.felder[i].name);

        // The expected rows take the same path through zeile() as the stored ones. For a table
        // without seeds the list stays empty, so any row found there is a failure.
        QStringList saat;
        for (const auto& z : t.saat) saat << zeile(z);
        EXPECT_EQ(zeilen(db(), t.name), saat);
    }
    // These creators make exactly these tables (and the stand-in groups).
    EXPECT_EQ(db().tabellen().size(), erwartet().size() + 1);
}

// Creates everything, adds rows a user could have entered, takes an image of the file, runs the
// creators and the seeding again and expects the same image. The added rows matter: with the seeds
// alone, a creator that emptied and refilled its table would go unnoticed.
TEST_F(Tabellen, EinZweiterLaufÄndertNichtsAuchNichtAnZeilenDerBenutzer)
{
    alleAnlegen();
    // A user row in every table besides the seeds.
    for (const Tabelle& t : erwartet()) {
        // The first field that is not an AutoNumber, so that the database gives the id itself.
        // Stationen starts with an AutoNumber and gets its value in Bezeichnung; Artikelzuordnung
        // has none and gets it in ArtikelHandelID.
        const Feld& f = t.felder[t.felder[0].auto_ ? 1 : 0];
        // The fields picked this way are Text, Long, Integer or Double, so "x" or 7 fits each of
        // them. A new table whose first free field is of another type may need a value of its own
        // here.
        Wert w = f.typ == Feldtyp::Text ? Wert("x") : Wert(7);
        einfügen(t.name, {f.name}, {w});
    }
    // With stock present now, the fill still must not run again.
    tabelle("Bestand", {FeldDef::von("ArtikelID", Feldtyp::Long),
                        FeldDef::von("HerkunftID", Feldtyp::Integer),
                        FeldDef::von("Anzahl", Feldtyp::Integer)});
    einfügen("Bestand", {"ArtikelID", "HerkunftID", "Anzahl"}, {5, 1, 3});
    // A live group now exists, which the empty table of the first run lacked. Were the seeding to
    // run again, this group would gain three links and the images would differ.
    einfügen("Artikelgruppen", {"Artikelgruppe", "gelöscht"}, {"Licht", 0});

    // Taken after the user rows and before the second run, so that only the effect of the second
    // run is measured.
    const QStringList vorher = abbild();
    EXPECT_TRUE(alleAnlegen().empty());
    // Called directly as well, because the creator of the link table does not start the seeding
    // when it finds that table in place. Here the stations already present must hold it back.
    schema::StationenVorbelegen();
    EXPECT_EQ(abbild(), vorher);
    // The three built-in stations and the one user row.
    EXPECT_EQ(zeilen(db(), "Stationen").size(), 4);
}

} // namespace

namespace {

// Four purchasing creators pass over a failing statement; every other creator
// hands the failure to its caller.
TEST_F(Tabellen, NurVierEinkaufserzeugerÜbergehenEinenFehler)
{
    // These texts must match the names in erzeuger() exactly. A name that differs would send its
    // creator into the branch that expects an exception.
    const QStringList übergehen = {"ArtikelTabelleAnlegen", "ArtikelgruppenEinkaufTabelleAnlegen",
                                   "AngeboteEinkaufTabelleAnlegen",
                                   "ArtikelzuordnungTabelleAnlegen"};
    // The connection stays closed for the whole loop, so no creator can build on a table made by
    // an earlier one and each is judged by its own handling of the failure.
    core::zustand().Datenbank.schließen();  // every statement fails now
    for (const auto& e : erzeuger()) {
        SCOPED_TRACE(e.name);
        // The listed creators must let no exception of any type out, while the others must throw a
        // DbFehler. Both checks go on after a failure, so one run reports every creator that
        // behaves differently.
        if (übergehen.contains(e.name))
            EXPECT_NO_THROW(e.anlegen());
        else
            EXPECT_THROW(e.anlegen(), DbFehler);
    }
}

} // namespace
