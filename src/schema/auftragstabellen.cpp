/*
 * Describes the order tables as column lists with index lists and hands each description to
 * tabelleNeu. For Verleihaufträge and Bereiche a seed row follows, written through a recordset on
 * db(), but only when tabelleNeu reports that the table is new. The functions do not call each
 * other and share nothing but the database connection. Rows of different tables point to each
 * other by plain Long numbers such as AuftragID or SaalNr; no relation is declared in these
 * definitions, so the code that writes the rows has to keep the numbers matching.
 */
#include "schema/auftragstabellen.h"

#include "schema/erzeugen.h"

#include <QDateTime>

namespace schema {

using platform::db::FeldDef;
using platform::db::RecordsetArt;
using platform::db::TabellenDef;
using T = platform::db::Feldtyp;

// One row is a whole order at any stage: Angebot, Reservierung, Auftrag, abgesagt, berechnet and
// bezahlt are separate Boolean columns, so the definition itself does not stop contradictory
// combinations.
void VerleihaufträgeTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Verleihaufträge";
    def.felder = {
        FeldDef::autoNummer("AuftragNr"),
        FeldDef::von("Datum", T::DatumZeit),
        FeldDef::von("SaalNr", T::Long),
        FeldDef::von("AdressenID", T::Long),
        FeldDef::text("Text", 200),
        FeldDef::von("Angebot", T::Boolean),
        FeldDef::von("Reservierung", T::Boolean),
        FeldDef::von("Auftrag", T::Boolean),
        FeldDef::von("bisDatum", T::DatumZeit),
        FeldDef::text("Titel", 50),
        FeldDef::von("Gesamtauftrag", T::Long),
        FeldDef::text("gesperrt", 12),
        FeldDef::von("Gesamtpreis", T::Currency),
        FeldDef::text("Mitteilung", 250),
        FeldDef::von("berechnet", T::Boolean),
        FeldDef::von("RechNr", T::Long),
        FeldDef::von("RechDat", T::DatumZeit),
        FeldDef::von("PersonalID", T::Long),
        FeldDef::von("geschützt", T::Boolean),
        FeldDef::von("Auftragstyp", T::Integer),
        FeldDef::text("Rechzusatz", 25),
        FeldDef::von("abgesagt", T::Boolean),
        FeldDef::von("bezahlt", T::Boolean),
        FeldDef::von("offen", T::Currency),
        FeldDef::von("Ansprech", T::Long),
        FeldDef::von("SprachID", T::Long),
        // What the payments booked on the invoice came to (an order marked paid has also paid its open
        // amount): a reprint stores its end amount less what was paid as open.
        FeldDef::von("gezahlt", T::Currency),
    };
    // The first four entries each index one column. The last one is a single string that names
    // five columns and so gives one combined index in exactly that order. Renaming or dropping one
    // of these columns here means changing auftragslisteKundenIndex in the header as well.
    def.indexFelder = {"AuftragNr", "AdressenID", "SaalNr", "Gesamtauftrag", auftragslisteKundenIndex};
    // Leaving here for an existing table keeps the seed row unique; without the check, a repeated
    // call would append another placeholder order with the next free number.
    if (!tabelleNeu(def)) return;

    // The placeholder order: it becomes order 1 of the new table.
    const QDate tag(1999, 1, 1);
    auto rs = db().öffneRecordset("Verleihaufträge", {}, RecordsetArt::Dynaset);
    // AuftragNr is not set, because the auto number supplies it. The number 1 therefore depends on
    // this being the first row ever added to the table.
    rs.neu();
    rs.setze("Datum", QDateTime(tag, QTime(0, 0)));
    // The end is the last minute of the same day, not midnight, so the placeholder runs from 00:00
    // to 23:59 and covers one day instead of having no length.
    rs.setze("bisDatum", QDateTime(tag, QTime(23, 59)));
    rs.setze("SaalNr", 1);
    rs.setze("AdressenID", 1);
    // The lock column is text, so the free state is the string "0" and not an empty field or a
    // number.
    rs.setze("gesperrt", "0");
    rs.aktualisieren();
    rs.schließen();
}

// Positions of an order, tied to it by AuftragID. Each position has its own Datum and bisDatum, so
// its period can differ from that of the order header.
void AuftragsdetaillsTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Auftragsdetaills";
    def.felder = {
        FeldDef::autoNummer("DetaillID"),
        FeldDef::von("AuftragID", T::Long),
        FeldDef::von("ArtikelID", T::Long),
        FeldDef::von("HerkunftID", T::Long),
        FeldDef::von("Anzahl", T::Integer),
        FeldDef::von("Datum", T::DatumZeit),
        FeldDef::von("bisDatum", T::DatumZeit),
        FeldDef::von("Preis", T::Currency),
        FeldDef::von("Kosten", T::Currency),
        FeldDef::von("Rabatt%", T::Double),
        FeldDef::von("Rabatt", T::Currency),
        FeldDef::text("Rechnungstext", 150),
        FeldDef::text("Artikel", 50),
        FeldDef::von("gelöscht", T::Boolean),
        FeldDef::von("Tage", T::Double),
        FeldDef::text("gesperrt", 12),
        FeldDef::text("Pos", 12),
    };
    def.indexFelder = {"DetaillID", "AuftragID", "ArtikelID"};
    // The result is ignored because no seed row depends on it; a new and an existing table are
    // treated alike.
    tabelleNeu(def);
}

// Has the columns of Auftragsdetaills, except that Länge, Breite and Höhe take the place of Datum
// and bisDatum. Only DetaillID is indexed here, not AuftragID or ArtikelID.
void AuftragsdetaillsVerkaufTabelleAnlegen()
{
    TabellenDef def;
    def.name = "AuftragsdetaillsVerkauf";
    def.felder = {
        FeldDef::autoNummer("DetaillID"),
        FeldDef::von("AuftragID", T::Long),
        FeldDef::von("ArtikelID", T::Long),
        FeldDef::von("HerkunftID", T::Long),
        FeldDef::von("Anzahl", T::Integer),
        FeldDef::von("Länge", T::Double),
        FeldDef::von("Breite", T::Double),
        FeldDef::von("Höhe", T::Double),
        FeldDef::von("Preis", T::Currency),
        FeldDef::von("Kosten", T::Currency),
        FeldDef::von("Rabatt%", T::Double),
        FeldDef::von("Rabatt", T::Currency),
        FeldDef::text("Rechnungstext", 150),
        FeldDef::text("Artikel", 50),
        FeldDef::von("gelöscht", T::Boolean),
        FeldDef::von("Tage", T::Double),
        FeldDef::text("gesperrt", 12),
        FeldDef::text("Pos", 12),
    };
    def.indexFelder = {"DetaillID"};
    tabelleNeu(def);
}

void BereicheTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Bereiche";
    def.felder = {
        FeldDef::autoNummer("BereichID"),
        FeldDef::text("Bereich", 50),
        FeldDef::von("AuftragID", T::Long),
        FeldDef::von("gelöscht", T::Boolean),
    };
    def.indexFelder = {"BereichID", "AuftragID"};
    if (!tabelleNeu(def)) return;

    // The default area of every position without a chosen one: area 1.
    auto rs = db().öffneRecordset("Bereiche", {}, RecordsetArt::Dynaset);
    rs.neu();
    rs.setze("Bereich", "Sonstiges");
    // Order numbers start at 1, so 0 ties this area to no single order.
    rs.setze("AuftragID", 0);
    rs.setze("gelöscht", false);
    rs.aktualisieren();
    rs.schließen();
}

// Gesamtauftrag is a text of up to 30 characters here, while the column of the same name in
// Verleihaufträge is a Long. The two share a name but cannot be compared with each other.
void GesamtaufträgeTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Gesamtaufträge";
    def.felder = {
        FeldDef::autoNummer("GesamtID"),
        FeldDef::text("Gesamtauftrag", 30),
        FeldDef::von("gelöscht", T::Boolean),
        FeldDef::text("gesperrt", 12),
    };
    def.indexFelder = {"GesamtID"};
    tabelleNeu(def);
}

// Since columns are also addressed by position, a new one belongs at the end; inserted earlier, it
// would shift the values behind it. gelöscht is an Integer here, not a Boolean as in the other
// order tables.
void MitteilungenTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Mitteilungen";
    def.felder = {
        FeldDef::autoNummer("MitteilungID"),
        FeldDef::text("Text", 250),
        FeldDef::von("gelöscht", T::Integer),
        FeldDef::text("gesperrt", 12),
    };
    def.indexFelder = {"MitteilungID"};
    tabelleNeu(def);
}

void AblaufplanungTabelleAnlegen()
{
    TabellenDef def;
    def.name = "Ablaufplanung";
    def.felder = {
        FeldDef::von("AuftragNr", T::Long),
        FeldDef::text("Text", 30),
        FeldDef::von("Zeit", T::DatumZeit),
        FeldDef::autoNummer("AblaufID"),
        FeldDef::von("gelöscht", T::Boolean),
        FeldDef::text("gesperrt", 12),
    };
    // AblaufID identifies a single entry, AuftragNr finds the entries of one order.
    def.indexFelder = {"AblaufID", "AuftragNr"};
    tabelleNeu(def);
}

} // namespace schema
