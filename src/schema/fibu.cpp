#include "schema/fibu.h"

#include "platform/dialogs/dialoge.h"
#include "schema/vorgabezeilen.h"
#include "core/zustand.h"

namespace schema {

using platform::db::DbFehler;
using platform::db::FeldDef;
using platform::db::Feldtyp;
using platform::db::TabellenDef;
using platform::db::Verbindung;
namespace fn = platform::db::fehlernummer;

namespace {

Verbindung& fibu() { return core::zustand().FibuDatenbank; }

QString fibuDatei(const QString& jahr)
{
    return core::datenpfadDatei(QStringLiteral("fib") + jahr + QStringLiteral(".mdb"));
}

// Creates the table in the yearly file; false when it exists already.
bool fibuTabelleNeu(const TabellenDef& def)
{
    try {
        fibu().tabelleAnlegen(def);
        return true;
    } catch (const DbFehler& f) {
        if (f.nummer() == fn::TabelleExistiert) return false;
        throw;
    }
}

FeldDef lang(const char* name) { return FeldDef::von(QString::fromUtf8(name), Feldtyp::Long); }
FeldDef typ(const char* name, Feldtyp t) { return FeldDef::von(QString::fromUtf8(name), t); }

} // namespace

QList<FeldDef> artikelKontenFelder(bool idAlsAutoNummer)
{
    return {idAlsAutoNummer ? FeldDef::autoNummer(QStringLiteral("ID")) : lang("ID"),
            lang("ChargenID"),
            lang("ArtikelID"),
            typ("Eingang", Feldtyp::Double),
            typ("Preis", Feldtyp::Currency),
            typ("Länge", Feldtyp::Double),
            typ("Breite", Feldtyp::Double),
            typ("Höhe", Feldtyp::Double),
            FeldDef::text(QStringLiteral("Buchungstext"), 50),
            typ("LSDatum", Feldtyp::DatumZeit),
            lang("BNr"),
            lang("LieferantID"),
            lang("Gegen"),
            lang("PersonalID"),
            typ("Datum", Feldtyp::DatumZeit),
            lang("ProjektID")};
}

void FibuEinstellungenAnlegen()
{
    const TabellenDef def{QStringLiteral("Einstellungen"),
                          {FeldDef::autoNummer(QStringLiteral("ID")),
                           FeldDef::text(QStringLiteral("Text"), 50), lang("Wert")},
                          {}};
    if (!fibuTabelleNeu(def)) return;
    // The voucher counter: found by ID 1, Wert is the next booking's number.
    vorgabezeilenAnfügen(fibu(), def.name, {QStringLiteral("Text"), QStringLiteral("Wert")},
                         {{"nächste B.Nr.", 1}});
}

void FibuJournalAnlegen()
{
    fibuTabelleNeu(TabellenDef{QStringLiteral("FibuJournal"),
                               {FeldDef::autoNummer(QStringLiteral("ID")), lang("KontoSoll"),
                                lang("KontoHaben"), lang("KontoSteuer"),
                                typ("Datum", Feldtyp::DatumZeit),
                                FeldDef::text(QStringLiteral("Buchungssatz"), 50),
                                typ("BetragSoll", Feldtyp::Currency),
                                typ("BetragHaben", Feldtyp::Currency),
                                typ("BetragSteuerSoll", Feldtyp::Currency),
                                typ("BetragSteuerHaben", Feldtyp::Currency)},
                               {}});
}

void FibuKontenAnlegen()
{
    const TabellenDef def{QStringLiteral("FibuKonten"),
                          {lang("ID"), lang("SteuerID"),
                           FeldDef::text(QStringLiteral("Kontobezeichnung"), 50),
                           FeldDef::text(QStringLiteral("Automatiktext"), 50), lang("BilanzID"),
                           lang("GUV"), lang("EÜR"), lang("BWA")},
                          {QStringLiteral("ID")}};
    if (!fibuTabelleNeu(def)) return;
    vorgabezeilenAnfügen(
        fibu(), def.name,
        {QStringLiteral("ID"), QStringLiteral("SteuerID"), QStringLiteral("Kontobezeichnung"),
         QStringLiteral("Automatiktext"), QStringLiteral("BilanzID"), QStringLiteral("GUV"),
         QStringLiteral("EÜR"), QStringLiteral("BWA")},
        {{400, 0, "Betriebsausstattung", " ", 0, 0, 0, 0},
         {1000, 0, "Kasse", " ", 0, 0, 0, 0},
         {1200, 0, "Bankkonto", " ", 0, 0, 0, 0},
         {1570, 0, "Anrechenbare Vorsteuer 7%", " ", 0, 0, 0, 0},
         {1571, 0, "Anrechenbare Vorsteuer 19%", " ", 0, 0, 0, 0},
         {3400, 11, "Versandkosten Einkauf 19% VSt.", "Versandkosten Einkauf 19% VSt.", 0, 0, 0, 0},
         {3401, 0, "Versandkosten Einkauf 0% VSt.", "Versandkosten Einkauf 0% VSt.", 0, 0, 0, 0},
         {3402, 0, "Versandkosten Einkauf 7% VSt.", "Versandkosten Einkauf 7% VSt.", 0, 0, 0, 0},
         {3403, 0, "Versandkosten Einkauf 19% VSt.", "Versandkosten Einkauf 19% VSt.", 0, 0, 0, 0},
         {3970, 0, "Bestand Waren", " ", 0, 0, 0, 0},
         {4000, 0, "Materialverbrauch für Aufträge", " ", 0, 0, 0, 0},
         {4001, 0, "Materialverbrauch für Reparaturen an Anlagen", " ", 0, 0, 0, 0},
         {4002, 0, "Materialverbrauch für Wartungsarbeiten", " ", 0, 0, 0, 0}});
}

void FibuArtikelKontenAnlegen()
{
    fibuTabelleNeu(TabellenDef{QStringLiteral("ArtikelKonten"), artikelKontenFelder(true),
                               {QStringLiteral("ID"), QStringLiteral("ArtikelID")}});
}

void FibuKontoDatenAnlegen()
{
    fibuTabelleNeu(TabellenDef{QStringLiteral("FibuKontoDaten"),
                               {FeldDef::autoNummer(QStringLiteral("ID")), lang("Konto"),
                                lang("Gegenkonto"), typ("Datum", Feldtyp::DatumZeit),
                                typ("Soll", Feldtyp::Currency), typ("Haben", Feldtyp::Double),
                                FeldDef::text(QStringLiteral("Text"), 50)},
                               {QStringLiteral("Konto")}});
}

void FibuDatenbankAnlegen(const QString& jahr)
{
    auto& z = core::zustand();
    try {
        z.FibuDatenbank = Verbindung::anlegen(fibuDatei(jahr));
    } catch (const DbFehler& f) {
        z.FibuDatenbank = Verbindung();
        // Another workstation created the year's file since it was found
        // missing: work with that one.
        if (f.nummer() != fn::DatenbankExistiert) return;
        try {
            z.FibuDatenbank = Verbindung::öffnen(fibuDatei(jahr));
        } catch (const DbFehler&) {
            // No yearly file is open then; whoever reads it next fails with that.
        }
        return;
    }
    // Each table on its own: one that fails does not stop the ones after it.
    for (auto anlegen : {FibuEinstellungenAnlegen, FibuJournalAnlegen, FibuKontenAnlegen,
                         FibuArtikelKontenAnlegen, FibuKontoDatenAnlegen}) {
        try {
            anlegen();
        } catch (const DbFehler&) {
            // passed over (see above)
        }
    }
}

void FibuDatenbankÖffnen(const QString& jahr)
{
    auto& z = core::zustand();
    try {
        z.FibuDatenbank = Verbindung::öffnen(fibuDatei(jahr));
        return;
    } catch (const DbFehler& f) {
        z.FibuDatenbank = Verbindung();
        if (f.nummer() == fn::DateiNichtGefunden) {
            FibuDatenbankAnlegen(jahr);
            return;
        }
        // "FehlerNr", the number as number text, a carriage return, the text.
        platform::dialogs::meldung(QStringLiteral("FehlerNr ") + core::zahltext(f.nummer())
                                   + QLatin1Char('\r') + f.text());
    }
}

} // namespace schema
