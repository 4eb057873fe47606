// The upgrade run: the version-1 block (its first group, the default formats
// of the fixed lists, its second group) while the schema version is 1, then
// the steps of every start. The lists below are the order of the run.
#include "upgrade/schritte.h"
#include "upgrade/upgrade.h"

#include "data/lagerinhalt.h"
#include "data/preispositionen.h"
#include "core/geld.h"
#include "schema/abfragen.h"
#include "schema/auftragstabellen.h"
#include "schema/ladelistentabellen.h"
#include "schema/schema.h"
#include "core/zustand.h"

#include <algorithm>

namespace upgrade {

namespace {

using platform::db::FeldDef;
using platform::db::Transaktion;
using platform::db::Wert;
using T = platform::db::Feldtyp;

QString u(const char* s) { return QString::fromUtf8(s); }

Schritt feld(const char* tabelle, const char* name, T typ) { return Feldschritt{u(tabelle), FeldDef::von(u(name), typ), Bestehend::lassen, {}}; }
Schritt text(const char* tabelle, const char* name, int größe)
{
    return Feldschritt{u(tabelle), FeldDef::text(u(name), größe), Bestehend::lassen, {}};
}
Schritt autoNummer(const char* tabelle, const char* name, QStringList index)
{
    return Feldschritt{u(tabelle), FeldDef::autoNummer(u(name)), Bestehend::lassen, std::move(index)};
}
Schritt erzeuger(void (*e)(), const char* tabelle = nullptr)
{
    return Erzeugerschritt{e, tabelle ? QStringList{u(tabelle)} : QStringList{}};
}
Schritt füllen(const char* tabelle, const char* name, Wert wert) { return Füllschritt{u(tabelle), u(name), std::move(wert), {}, {}}; }
// A fill whose value is an SQL expression of the row.
Schritt füllenMit(const char* tabelle, const char* name, const char* ausdruck, const char* bedingung = "")
{
    return Füllschritt{u(tabelle), u(name), {}, u(ausdruck), u(bedingung)};
}
// A correction: the value is written into the rows that meet the condition.
Schritt korrigieren(const char* tabelle, const char* name, Wert wert, const char* bedingung)
{
    return Füllschritt{u(tabelle), u(name), std::move(wert), {}, u(bedingung)};
}
Schritt ablauf(void (*a)(Lauf&)) { return Ablaufschritt{a}; }

// The tables whose lock column the first group adds and fills.
const char* const sperrTabellen[] = {
    "Ablaufplanung", "Adressen", "ArtikelBezeichnungen", "Artikelgruppen", "Auftragsdetaills", "Einzelteile",
    "Fahrzeuge", "KombiArtikel", "Kombinationen", "Ladeliste", "Links", "Preisliste", "Preislistendruck",
    "RegelTermine", "Säle", "Systeme", "SystemZusammenstellung", "Tabellendruck", "Tabellenformat", "Termine",
    "Urlaub", "Verleihaufträge",
};

std::vector<Schritt> ersteGruppe()
{
    std::vector<Schritt> s;
    for (const char* t : sperrTabellen) s.push_back(text(t, "gesperrt", 12));
    s.insert(s.end(), {
        feld("Verleihaufträge", "Gesamtauftrag", T::Long),
        feld("Verleihaufträge", "Gesamtpreis", T::Currency),
        text("Verleihaufträge", "Mitteilung", 250),
        text("ZugAngebote", "gesperrt", 12),
        feld("ArtikelBezeichnungen", "Volumen", T::Double),
        feld("KombiArtikel", "Volumen", T::Double),
        feld("Fahrzeuge", "Zuladung", T::Double),
        feld("Fahrzeuge", "Volumen", T::Double),
        text("Einzelteile", "Zusatzcode", 15),
        feld("Verleihaufträge", "berechnet", T::Boolean),
        feld("Verleihaufträge", "geschützt", T::Boolean),
        feld("Verleihaufträge", "RechNr", T::Long),
        feld("Verleihaufträge", "RechDat", T::DatumZeit),
        feld("Verleihaufträge", "PersonalID", T::Long),
        text("Graphics", "Filename2", 50),
        feld("Graphics", "Left2", T::Single),
        feld("Graphics", "Top2", T::Single),
        feld("Graphics", "Width2", T::Single),
        feld("Graphics", "Height2", T::Single),
        feld("Graphics", "Tabletop2", T::Single),
        feld("Graphics", "TableBottom2", T::Single),
        feld("Containerinhalt", "LieferantID", T::Long),
        feld("Kommissionen", "LieferantID", T::Long),
        erzeuger(schema::GesamtaufträgeTabelleAnlegen, "Gesamtaufträge"),
        erzeuger(schema::MitteilungenTabelleAnlegen, "Mitteilungen"),
    });
    for (const char* t : sperrTabellen) s.push_back(füllen(t, "gesperrt", "0"));
    s.insert(s.end(), {
        füllen("Verleihaufträge", "Gesamtauftrag", 0),
        füllen("ZugAngebote", "gesperrt", "0"),
        füllen("ArtikelBezeichnungen", "Volumen", 0),
        füllen("KombiArtikel", "Volumen", 0),
        // The follow-page picture of the fixed order printout and the article
        // table on follow pages, in mm.
        füllen("Graphics", "Filename2", "C:\\Programme\\Vorbix\\0.WMF"),
        füllen("Graphics", "Left2", 1),
        füllen("Graphics", "Top2", 1),
        füllen("Graphics", "Width2", 1),
        füllen("Graphics", "Height2", 1),
        füllen("Graphics", "TableTop2", 20),
        füllen("Graphics", "TableBottom2", 200),
        Entfernschritt{u("Auftragsbedarf")},
        erzeuger(schema::ZubehörTabelleAnlegen, "Zubehör"),
    });
    return s;
}

std::vector<Schritt> zweiteGruppe()
{
    return {
        erzeuger(schema::KommissionenTabelleAnlegen, "Kommissionen"),
        erzeuger(schema::ContainerTabelleAnlegen, "Container"),
        erzeuger(schema::ContainerinhaltTabelleAnlegen, "Containerinhalt"),
        erzeuger(schema::ContainertypenTabelleAnlegen, "Containertypen"),
        erzeuger(schema::ZugemBestandTabelleAnlegen, "ZugemBestand"),
        erzeuger(schema::MaterialflussTabelleAnlegen, "Materialfluss"),
        erzeuger(schema::EinstellungenTabelleAnlegen, "Einstellungen"),
        erzeuger(schema::AbteilungenTabelleAnlegen, "Abteilungen"),
        füllen("Einzelteile", "KombiID", 0),
        autoNummer("SystemZusammenstellung", "ID", {u("ID"), u("SystemID"), u("ArtikelID")}),
        feld("SystemZusammenstellung", "gelöscht", T::Boolean),
        feld("SystemZusammenstellung", "zuID", T::Long),
        füllen("SystemZusammenstellung", "zuID", 0),
        füllen("SystemZusammenstellung", "gelöscht", false),
        feld("Auftragsdetaills", "zuID", T::Long),
        füllen("Auftragsdetaills", "zuID", 0),
        feld("Ladeliste", "zuID", T::Long),
        füllen("Ladeliste", "zuID", 0),
        erzeuger(schema::DruckentwürfeTabelleAnlegen, "Druckentwürfe"),
        erzeuger(schema::WartungsablaufTabelleAnlegen, "Wartungsablauf"),
        erzeuger(schema::DruckelementeTabelleAnlegen, "Druckelemente"),
        feld("Container", "LieferantID", T::Long),
        feld("Adressen", "Sachbearbeiter", T::Boolean),
        feld("Abteilungen", "Sachbearbeiter", T::Boolean),
        feld("Abteilungen", "Kategorie", T::Long),
        erzeuger(schema::EigenschaftenTabelleAnlegen, "Eigenschaften"),
        erzeuger(schema::AdressenEigenschaftenTabelleAnlegen, "AdressenEigenschaften"),
        erzeuger(schema::KategorienTabelleAnlegen, "Kategorien"),
        feld("ArtikelBezeichnungen", "Wartungsintervall", T::Integer),
        feld("Einzelteile", "letzteWartung", T::DatumZeit),
        feld("Säle", "Saalhöhe", T::Double),
        feld("Kommissionen", "FahrzeugID", T::Long),
        erzeuger(schema::AuftragsFahrzeugeTabelleAnlegen, "AuftragsFahrzeuge"),
        feld("Verleihaufträge", "Auftragstyp", T::Integer),
        feld("Druckelemente", "Seite1", T::Boolean),
        text("Verleihaufträge", "Rechzusatz", 25),
        feld("Tabellendruck", "FeldID", T::Integer),
        autoNummer("Tabellendruck", "ID", {u("DruNr")}),
        feld("ArtikelBezeichnungen", "WartungsID", T::Long),
        erzeuger(schema::WartungsvorschriftenTabelleAnlegen, "Wartungsvorschriften"),
        feld("Wartungsvorschriften", "Intervall", T::Integer),
        erzeuger(schema::WartungsarbeitenTabelleAnlegen, "Wartungsarbeiten"),
        erzeuger(schema::BereicheTabelleAnlegen, "Bereiche"),
        feld("Auftragsdetaills", "BereichID", T::Long),
        // Area 1 is "Sonstiges", the first row of a new Bereiche.
        füllen("Auftragsdetaills", "BereichID", 1),
        erzeuger(schema::DruckunterelementeTabelleAnlegen, "Druckunterelemente"),
        erzeuger(schema::TextbausteineTabelleAnlegen, "Textbausteine"),
        feld("Textbausteine", "TypID", T::Integer),
        text("Wartungsarbeiten", "gesperrt", 12),
        erzeuger(schema::WartungsdokumentationTabelleAnlegen, "Wartungsdokumentation"),
        erzeuger(schema::WartungenTabelleAnlegen, "Wartungen"),
        feld("Wartungen", "Kosten", T::Currency),
        feld("Wartungsablauf", "Reihenfolge", T::Integer),
        feld("Wartungen", "extern", T::Boolean),
        feld("Wartungen", "gelöscht", T::Boolean),
        feld("Verleihaufträge", "abgesagt", T::Boolean),
        feld("Ladeliste", "abgesagt", T::Boolean),
        erzeuger(schema::AngeboteEinkaufTabelleAnlegen, "AngeboteEinkauf"),
        erzeuger(schema::ArtikelgruppenEinkaufTabelleAnlegen, "ArtikelgruppenEinkauf"),
        erzeuger(schema::ArtikelTabelleAnlegen, "Artikel"),
        erzeuger(schema::MasseinheitenTabelleAnlegen, "Masseinheiten"),
        text("AngeboteEinkauf", "LieferantenArtikelbezeichnung", 75),
        erzeuger(schema::EinkaufskorbTabelleAnlegen, "Einkaufskorb"),
        erzeuger(schema::BestellungenTabelleAnlegen, "Bestellungen"),
        erzeuger(schema::WareneingangskorbTabelleAnlegen, "Wareneingangskorb"),
        erzeuger(schema::ArtikelzuordnungTabelleAnlegen, "Artikelzuordnung"),
    };
}

// Bestand1 is made anew for this workstation's branch at every start; an
// existing Bestand2 stays as the start-up has just set it.
// Older databases hold three faults of the factory layouts: the invoice's
// number right-aligned to end at 10 mm (off the page's left edge), a second
// tax-rate column of the quotation at the place of the first, and tax-rate
// columns 7 % wide (the table ran past the page's right edge). Rows still as
// the factory wrote them are put where the layout means them; a row the users
// changed stays as they left it. The tax-rate columns are put right once, while
// the quotation's pair still shows the factory's rows: afterwards a width the
// users chose in the designer is theirs, 7 % too.
void werkslayoutBerichtigen(Lauf& lauf)
{
    const QString nummer = QStringLiteral(
        "UPDATE Druckelemente SET [left] = 192, [top] = ? WHERE EntwurfID = 11 AND Typ = 27 AND gelöscht = False "
        "AND Seite1 = ? AND [left] = 10 AND [top] = 110 AND Nz([height], 0) = 0 AND [width] = 1 AND [Text] = 'Rechnung-Nr:'");
    überspringend([&] { lauf.db().ausführen(nummer, {Wert(110), Wert(true)}); });
    überspringend([&] { lauf.db().ausführen(nummer, {Wert(50), Wert(false)}); });
    überspringend([&] {
        const QString paar = QStringLiteral("DruNr = 1 AND [left] = 12 AND [Name] = 'Steuer' AND Nz(FeldID, 0) = 10");
        if (lauf.db().einzelwert(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE ") + paar).alsInt() < 2) return;
        // The factory appended the 5 % column of the pair last: it stays.
        lauf.db().ausführen(QStringLiteral("DELETE FROM Tabellendruck WHERE ") + paar +
                            QStringLiteral(" AND ID <> (SELECT Max(ID) FROM Tabellendruck WHERE ") + paar + QStringLiteral(")"));
        lauf.db().ausführen(QStringLiteral("UPDATE Tabellendruck SET [width] = 5 WHERE DruNr IN (0, 1, 17) AND FeldID = 10 "
                                           "AND [width] = 7 AND [Name] = 'Steuer'"));
    });
}

void bestandsabfrage(Lauf&)
{
    const int standort = schema::bestandsstandort();
    überspringend([] { core::zustand().Datenbank.abfrageLöschen(QStringLiteral("Bestand1")); });
    schema::BestandsabfragenAnlegen(standort);
}

// The sum paid on an invoice, which older databases did not record: their
// payments lowered the open amount. Filled once, in the run that adds the
// column (after the steps that complete the positions the end amount reads),
// so a later change of an order is never taken for a payment: an order with
// an open amount has paid its end amount less the open amount. An order
// marked paid has paid that open amount as well (data::GezahlterBetrag), so
// one marked paid where the open amount stayed is paid in full, and so is
// one whose open amount was set to 0; an order without an open amount has
// recorded nothing.
void gezahltNachtragen(Lauf& lauf)
{
    if (!lauf.angefügt(QStringLiteral("Verleihaufträge"), QStringLiteral("gezahlt"))) return;
    auto& db = lauf.db();
    struct Rechnung {
        std::int32_t auftrag;
        double offen;
    };
    std::vector<Rechnung> rechnungen;
    for (auto rs = db.öffneRecordset(QStringLiteral("SELECT AuftragNr, offen FROM Verleihaufträge WHERE offen Is Not Null"));
         !rs.eof(); rs.nächsterDatensatz())
        rechnungen.push_back({static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()), rs.feld(1).alsDouble()});
    for (const Rechnung& r : rechnungen)
        überspringend([&] {
            const double end = core::währung(data::rechnungsendbetrag(r.auftrag));
            const double gezahlt = std::max(0.0, core::währung(end - core::währung(r.offen)));
            db.ausführen(QStringLiteral("UPDATE Verleihaufträge SET gezahlt = ? WHERE AuftragNr = ?"), {gezahlt, r.auftrag});
        });
}

// The default barcode of an item: its inventory number with one blank in front.
constexpr const char* standardBarcode = "' ' & [InventarNr]";

std::vector<Schritt> jederStart()
{
    return {
        feld("Verleihaufträge", "bezahlt", T::Boolean),
        feld("Verleihaufträge", "offen", T::Currency),
        feld("Artikel", "VK", T::Currency),
        text("Auftragsdetaills", "Pos", 12),
        feld("Adressen", "Forcolor", T::Long),
        feld("Adressen", "Backcolor", T::Long),
        füllen("Adressen", "Backcolor", 0),
        erzeuger(schema::MitarbeiterTabelleAnlegen, "Mitarbeiter"),
        feld("Artikel", "Gewicht", T::Single),
        feld("Artikel", "Volumen", T::Single),
        füllen("Artikel", "Gewicht", 0),
        füllen("Artikel", "Volumen", 0),
        erzeuger(schema::AnlagenTabelleAnlegen, "Anlagen"),
        erzeuger(schema::AuftragsdetaillsVerkaufTabelleAnlegen, "AuftragsdetaillsVerkauf"),
        erzeuger(schema::BerechtigungenTabelleAnlegen, "Berechtigungen"),
        // Holds the salted hash of the staff password; a narrower field of an
        // older database is widened with its values.
        Feldschritt{u("Adressen"), FeldDef::text(u("Passwort"), kennwortFeldbreite), Bestehend::verbreitern,
                    {u("AdressenID")}},
        feld("Berechtigungen", "PreislisteDrucken", T::Integer),
        // The right to edit the stocktaking valuation's layout.
        feld("Berechtigungen", "InventurDruckEditieren", T::Integer),
        erzeuger(schema::ProjekteTabelleAnlegen, "Projekte"),
        erzeuger(schema::ProjektkorbTabelleAnlegen, "Projektkorb"),
        // The calendar's done marks of the day's tasks.
        erzeuger(schema::AufgabenTabelleAnlegen, "Aufgaben"),
        // Failed measurements of a maintenance run; the rows of older runs all passed.
        feld("Wartungsdokumentation", "nichtBestanden", T::Boolean),
        füllen("Wartungsdokumentation", "nichtBestanden", 0),
        // The tool and limits a documented step was tested against; older
        // rows take them from their step's row as it stands at the upgrade.
        text("Wartungsdokumentation", "Werkzeug", 50),
        feld("Wartungsdokumentation", "Grenzemax", T::Single),
        feld("Wartungsdokumentation", "Grenzemin", T::Single),
        füllenMit("Wartungsdokumentation", "Werkzeug",
                  "Nz((SELECT a.Werkzeug FROM Wartungsarbeiten AS a WHERE a.ID = Wartungsdokumentation.ArbeitsschrittID), ' ')"),
        füllenMit("Wartungsdokumentation", "Grenzemax",
                  "Nz((SELECT a.[max] FROM Wartungsarbeiten AS a WHERE a.ID = Wartungsdokumentation.ArbeitsschrittID), 0)"),
        füllenMit("Wartungsdokumentation", "Grenzemin",
                  "Nz((SELECT a.[min] FROM Wartungsarbeiten AS a WHERE a.ID = Wartungsdokumentation.ArbeitsschrittID), 0)"),
        // The interval a run was done under; older rows leave it empty, and
        // their protocol names the article's interval as it is.
        feld("Wartungsdokumentation", "Wartungsintervall", T::Integer),
        text("Adressen", "IBAN", 50),
        text("Adressen", "BIC", 50),
        text("Abteilungen", "IBAN", 50),
        text("Abteilungen", "BIC", 50),
        text("Mitarbeiter", "IBAN", 50),
        text("Mitarbeiter", "BIC", 50),
        erzeuger(schema::SteuerschlüsselTabelleAnlegen, "Steuerschlüssel"),
        feld("ArtikelBezeichnungen", "Länge", T::Single),
        feld("ArtikelBezeichnungen", "Breite", T::Single),
        feld("ArtikelBezeichnungen", "Höhe", T::Single),
        text("ArtikelBezeichnungen", "Lagerort", 75),
        feld("KombiArtikel", "Länge", T::Single),
        feld("KombiArtikel", "Kosten", T::Double),
        feld("KombiArtikel", "Breite", T::Single),
        feld("KombiArtikel", "Höhe", T::Single),
        text("Einzelteile", "Lagerort", 75),
        text("Kombinationen", "Lagerort", 75),
        feld("ArtikelBezeichnungen", "Kosten", T::Double),
        feld("ArtikelBezeichnungen", "Barcodeerf", T::Boolean),
        feld("ArtikelBezeichnungen", "Stapelhöhe", T::Integer),
        feld("ArtikelBezeichnungen", "Abschreibung", T::Integer),
        feld("KombiArtikel", "Barcodeerf", T::Boolean),
        erzeuger(schema::ArtikelkostenTabelleAnlegen, "Artikelkosten"),
        erzeuger(schema::RegelkostenTabelleAnlegen, "Regelkosten"),
        erzeuger(schema::ArtikelwartungskostenTabelleAnlegen, "Artikelwartungskosten"),
        text("Säle", "Internet", 50),
        text("Säle", "EMail", 50),
        feld("Fahrzeuge", "Länge", T::Single),
        feld("Fahrzeuge", "Breite", T::Single),
        feld("Fahrzeuge", "Höhe", T::Single),
        feld("Einzelteile", "gelöscht", T::Boolean),
        erzeuger(schema::InventurenTabelleAnlegen, "Inventuren"),
        erzeuger(schema::InventurTabelleAnlegen, "Inventur"),
        ablauf(bestandsabfrage),
        feld("Einzelteile", "aktualisiert", T::DatumZeit),
        füllenMit("Einzelteile", "aktualisiert", "Now()"),
        erzeuger(schema::StationenTabelleAnlegen, "Stationen"),
        feld("Adressen", "Niederlassung", T::Boolean),
        erzeuger(schema::ArtikelgruppenStationenTabelleAnlegen, "ArtikelgruppenStationen"),
        füllenMit("Einzelteile", "Zusatzcode", standardBarcode),
        feld("Einzelteile", "letzteÄnderungPerson", T::Long),
        feld("ArtikelBezeichnungen", "aktualisiert", T::DatumZeit),
        feld("ArtikelBezeichnungen", "letzteÄnderungPerson", T::Long),
        feld("KombiArtikel", "aktualisiert", T::DatumZeit),
        feld("KombiArtikel", "letzteÄnderungPerson", T::Long),
        feld("Kombinationen", "aktualisiert", T::DatumZeit),
        feld("Kombinationen", "letzteÄnderungPerson", T::Long),
        feld("Kommissionen", "Station", T::Long),
        feld("Kommissionen", "Vorstation", T::Long),
        feld("Abteilungen", "Niederlassung", T::Boolean),
        feld("Einzelteile", "Niederlassung", T::Long),
        feld("Einzelteile", "AuftragID", T::Long),
        feld("Einzelteile", "StationID", T::Long),
        füllen("Einzelteile", "AuftragID", 0),
        füllen("Einzelteile", "StationID", 0),
        feld("Verleihaufträge", "Ansprech", T::Long),
        füllen("Verleihaufträge", "Ansprech", 0),
        korrigieren("Adressen", "Kundenrabatt", 0, "[Kundenrabatt] < 0"),
        erzeuger(schema::MietstaffelnTabelleAnlegen, "Mietstaffeln"),
        erzeuger(schema::WoistwasAbfrageAnlegen),
        // Only the date of an issue is kept (for day numbers before 1900 the
        // date part lies towards zero).
        füllenMit("Kommissionen", "geladen", "IIf([geladen] < 0, -Int(-[geladen]), Int([geladen]))",
                  "[geladen] <> Int([geladen])"),
        feld("Materialfluss", "MitarbeiterID", T::Long),
        feld("Ladeliste", "Ausgegeben", T::Boolean),
        feld("Container", "letzteÄnderer", T::Long),
        feld("Container", "letzteÄnderungDatum", T::DatumZeit),
        erzeuger(schema::WeitereArtikeldatenTabelleAnlegen, "WeitereArtikeldaten"),
        erzeuger(schema::FremdsprachenTabelleAnlegen, "Fremdsprachen"),
        erzeuger(schema::ArtikelFremdsprachenTabelleAnlegen, "ArtikelFremdsprachen"),
        erzeuger(schema::PersonaldatenTabelleAnlegen, "Personaldaten"),
        // The label table's code column was numeric in older databases; its
        // values go, the next label export refills the table.
        Feldschritt{u("Barcodes"), FeldDef::text(u("InventarNr"), 15), Bestehend::ersetzen, {}},
        füllenMit("Einzelteile", "Zusatzcode", standardBarcode, "[Zusatzcode] = '0'"),
        text("Personaldaten", "SozVersNr", 50),
        feld("Artikel", "Fehlbestand", T::Double),
        feld("Druckelemente", "Sprache", T::Long),
        feld("Verleihaufträge", "SprachID", T::Long),
        füllen("Verleihaufträge", "SprachID", 0),
        // The sum paid on an invoice; older databases recorded none.
        feld("Verleihaufträge", "gezahlt", T::Currency),
        text("Einzelteile", "Löschinfo", 80),
        feld("Einzelteile", "Löschdatum", T::DatumZeit),
        erzeuger(schema::ArtikelverlustpreiseTabelleAnlegen, "Artikelverlustpreise"),
        feld("ArtikelBezeichnungen", "letzterEinkauf", T::Currency),
        feld("Wareneingangskorb", "AdressenID", T::Long),
        feld("Wareneingangskorb", "Steuer%", T::Single),
        text("Wareneingangskorb", "Text", 40),
        feld("Wareneingangskorb", "LieferDatum", T::DatumZeit),
        feld("Wareneingangskorb", "RechnungsDatum", T::DatumZeit),
        feld("Wareneingangskorb", "Zahlung", T::Long),
        feld("Einzelteile", "abgeschrieben", T::Currency),
        füllen("Einzelteile", "abgeschrieben", 0),
        // The first column of the insurance list.
        korrigieren("Tabellendruck", "Name", "InventarNr", "[DruNr] = 8 AND [left] = 10"),
        feld("Auftragsdetaills", "Steuer", T::Single),
        // Tax code 2: the standard rate.
        füllen("Auftragsdetaills", "Steuer", 2),
        ablauf(SteuerspalteAnlegen),
        ablauf(werkslayoutBerichtigen),
        erzeuger(schema::AuftragsBedarfsAbfrageAnlegen),
        text("ArtikelBezeichnungen", "ArtikelNr", 20),
        text("Artikel", "ArtikelNr", 20),
        text("KombiArtikel", "ArtikelNr", 20),
        erzeuger(schema::EinzelteileTabelleAnlegen, "Einzelteile"),
        feld("Containertypen", "IstSerienContainer", T::Boolean),
        füllen("Containertypen", "IstSerienContainer", false),
        feld("Projektkorb", "ChargenID", T::Long),
        feld("Wareneingangskorb", "Betrag", T::Currency),
        feld("Einzelteile", "Barcodevergeben", T::Boolean),
        erzeuger(schema::StundenTabelleAnlegen, "Stunden"),
        feld("Barcodes", "Barcodevergeben", T::Boolean),
        feld("Projekte", "AuftragID", T::Long),
        erzeuger(schema::LagerorteTabelleAnlegen, "Lagerorte"),
        erzeuger(data::ArtkelLagerAnlegen, "ArtkelLager"),
        // Items and kits without a place are at the place -1, "unbekannt".
        korrigieren("Einzelteile", "Lagerort", "-1", "isnull([Lagerort]) OR Trim([Lagerort]) = ''"),
        korrigieren("Kombinationen", "Lagerort", "-1", "isnull([Lagerort]) OR Trim([Lagerort]) = ''"),
        feld("Lagerorte", "NiederlassungID", T::Long),
        text("Lagerorte", "Barcode", 15),
        erzeuger(schema::BereitgestelltesTabelleAnlegen, "Bereitgestelltes"),
        feld("ArtkelLager", "Länge", T::Double),
        feld("ArtkelLager", "Breite", T::Double),
        feld("ArtkelLager", "Höhe", T::Double),
        feld("Bereitgestelltes", "InventarNr", T::Long),
        feld("Bereitgestelltes", "ausContainerID", T::Long),
        ablauf(gezahltNachtragen),
    };
}

} // namespace

namespace {

// Indexes that older databases lack; an existing one is left as it is.
void IndizesAnlegen(Lauf& lauf)
{
    überspringend([&] { lauf.db().indexAnlegen(QStringLiteral("Ladeliste"), schema::ladelisteZeitraumIndex); });
    überspringend([&] { lauf.db().indexAnlegen(QStringLiteral("Ladeliste"), schema::ladelisteBeginnIndex); });
    überspringend([&] { lauf.db().indexAnlegen(QStringLiteral("Ladeliste"), schema::ladelisteEndeIndex); });
    überspringend([&] { lauf.db().indexAnlegen(QStringLiteral("Kommissionen"), schema::kommissionenMengenIndex); });
    überspringend([&] { lauf.db().indexAnlegen(QStringLiteral("Verleihaufträge"), schema::auftragslisteKundenIndex); });
    überspringend([&] { lauf.db().indexAnlegen(QStringLiteral("Adressen"), QStringLiteral("Suchname")); });
    überspringend([&] {
        lauf.db().indexAnlegen(QStringLiteral("Kommissionen"), QString::fromUtf8(schema::kommissionenOffenFeld),
                               QString::fromUtf8(schema::kommissionenOffen));
    });
}

} // namespace

void DatenbankAktualisieren()
{
    auto& z = core::zustand();
    static const std::vector<Schritt> erste = ersteGruppe();
    static const std::vector<Schritt> zweite = zweiteGruppe();
    static const std::vector<Schritt> jedesMal = jederStart();

    // One workstation at a time: a second one that starts meanwhile waits for
    // this run and then finds the database complete. When the write lock
    // cannot be had, the steps run on their own.
    std::optional<Transaktion> t;
    überspringend([&] { t.emplace(z.Datenbank); });

    Lauf lauf(z.Datenbank);
    if (z.Datenbankversion == 1) {
        ausführen(lauf, erste);
        ausführen(lauf, Ablaufschritt{ListenformateAnlegen});
        ausführen(lauf, zweite);
    }
    ausführen(lauf, jedesMal);
    ausführen(lauf, Ablaufschritt{IndizesAnlegen});

    if (t) überspringend([&] { t->bestätigen(); });
}

} // namespace upgrade
