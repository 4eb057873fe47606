#include "schema/fibu.h"

#include "platform/dialogs/dialoge.h"
#include "schema/vorgabezeilen.h"
#include "core/zustand.h"

#include <algorithm>

namespace schema {

using platform::db::DbFehler;
using platform::db::FeldDef;
using platform::db::Feldtyp;
using platform::db::TabellenDef;
using platform::db::Transaktion;
using platform::db::Verbindung;
namespace fn = platform::db::fehlernummer;

namespace {

Verbindung& fibu() { return core::zustand().FibuDatenbank; }

// Creates the table in the yearly file; false when it exists already.
bool fibuTabelleNeu(Verbindung& v, const TabellenDef& def)
{
    try {
        v.tabelleAnlegen(def);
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

namespace {

void einstellungenAnlegen(Verbindung& v)
{
    const TabellenDef def{QStringLiteral("Einstellungen"),
                          {FeldDef::autoNummer(QStringLiteral("ID")),
                           FeldDef::text(QStringLiteral("Text"), 50), lang("Wert")},
                          {}};
    if (!fibuTabelleNeu(v, def)) return;
    // The voucher counter: found by ID 1, Wert is the next booking's number.
    vorgabezeilenAnfügen(v, def.name, {QStringLiteral("Text"), QStringLiteral("Wert")},
                         {{"nächste B.Nr.", 1}});
}

void journalAnlegen(Verbindung& v)
{
    fibuTabelleNeu(v, TabellenDef{QStringLiteral("FibuJournal"),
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

void kontenAnlegen(Verbindung& v)
{
    const TabellenDef def{QStringLiteral("FibuKonten"),
                          {lang("ID"), lang("SteuerID"),
                           FeldDef::text(QStringLiteral("Kontobezeichnung"), 50),
                           FeldDef::text(QStringLiteral("Automatiktext"), 50), lang("BilanzID"),
                           lang("GUV"), lang("EÜR"), lang("BWA")},
                          {QStringLiteral("ID")}};
    if (!fibuTabelleNeu(v, def)) return;
    vorgabezeilenAnfügen(
        v, def.name,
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

void artikelKontenAnlegen(Verbindung& v)
{
    fibuTabelleNeu(v, TabellenDef{QStringLiteral("ArtikelKonten"), artikelKontenFelder(true),
                               {QStringLiteral("ID"), QStringLiteral("ArtikelID")}});
}

TabellenDef kontoDatenDef(const QString& name, FeldDef id)
{
    return TabellenDef{name,
                       {id, lang("Konto"), lang("Gegenkonto"), typ("Datum", Feldtyp::DatumZeit),
                        typ("Soll", Feldtyp::Currency), typ("Haben", Feldtyp::Double),
                        FeldDef::text(QStringLiteral("Text"), 50)},
                       {QStringLiteral("Konto")}};
}

void kontoDatenAnlegen(Verbindung& v)
{
    // The postings of one booking share its voucher number.
    fibuTabelleNeu(v, kontoDatenDef(QStringLiteral("FibuKontoDaten"), FeldDef::zähler(QStringLiteral("ID"))));
}

bool kontoDatenAlteForm(Verbindung& v)
{
    if (!v.tabelleExistiert(QStringLiteral("FibuKontoDaten"))) return false;
    const auto felder = v.felder(QStringLiteral("FibuKontoDaten"));
    return !felder.isEmpty() && felder[0].autoWert && !felder[0].wiederholbar;
}

// The five tables in their order, each on its own: one that fails does not
// stop the ones after it.
void tabellenAnlegen(Verbindung& v)
{
    for (auto anlegen : {einstellungenAnlegen, journalAnlegen, kontenAnlegen, artikelKontenAnlegen,
                         kontoDatenAnlegen}) {
        try {
            anlegen(v);
        } catch (const DbFehler&) {
            // passed over (see above)
        }
    }
}

// Brings a file of the earlier form to the present one when it is opened.
void umstellenBeimÖffnen(Verbindung& v)
{
    try {
        fibuKontoDatenUmstellen(v);
    } catch (const DbFehler&) {
        // Passed over: the file stays as it was (another workstation may hold
        // it), its readers work as before, and the next opening tries again.
    }
}

} // namespace

void FibuEinstellungenAnlegen() { einstellungenAnlegen(fibu()); }
void FibuJournalAnlegen() { journalAnlegen(fibu()); }
void FibuKontenAnlegen() { kontenAnlegen(fibu()); }
void FibuArtikelKontenAnlegen() { artikelKontenAnlegen(fibu()); }
void FibuKontoDatenAnlegen() { kontoDatenAnlegen(fibu()); }

void fibuKontoDatenUmstellen(Verbindung& v)
{
    if (!kontoDatenAlteForm(v)) return;
    Transaktion t(v);
    if (!kontoDatenAlteForm(v)) return;  // another workstation was first
    const QString spalten = QStringLiteral("ID, Konto, Gegenkonto, Datum, Soll, Haben, [Text]");
    const QString zwischen = QStringLiteral("FibuKontoDatenUmstellung");
    if (v.tabelleExistiert(zwischen)) v.tabelleLöschen(zwischen);
    v.tabelleAnlegen(kontoDatenDef(zwischen, lang("ID")));
    v.ausführen(QStringLiteral("INSERT INTO ") + zwischen + QStringLiteral(" (") + spalten
                + QStringLiteral(") SELECT ") + spalten + QStringLiteral(" FROM FibuKontoDaten"));
    v.tabelleLöschen(QStringLiteral("FibuKontoDaten"));
    kontoDatenAnlegen(v);
    v.ausführen(QStringLiteral("INSERT INTO FibuKontoDaten (") + spalten + QStringLiteral(") SELECT ") + spalten
                + QStringLiteral(" FROM ") + zwischen + QStringLiteral(" ORDER BY ID"));
    v.tabelleLöschen(zwischen);
    t.bestätigen();
}

bool fibuJahrGültig(const QString& jahr)
{
    return jahr.size() == 4
           && std::all_of(jahr.begin(), jahr.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString fibuDatei(const QString& jahr)
{
    if (!fibuJahrGültig(jahr))
        throw DbFehler(fn::Unbekannt, QStringLiteral("„%1“ ist keine vierstellige Jahreszahl.").arg(jahr));
    return core::datenpfadDatei(QStringLiteral("fib") + jahr + QStringLiteral(".mdb"));
}

Verbindung fibuVerbindung(const QString& jahr, bool anlegen)
{
    const QString datei = fibuDatei(jahr);
    try {
        Verbindung v = Verbindung::öffnen(datei);
        umstellenBeimÖffnen(v);
        return v;
    } catch (const DbFehler& f) {
        if (!anlegen || f.nummer() != fn::DateiNichtGefunden) throw;
    }
    Verbindung v;
    try {
        v = Verbindung::anlegen(datei);
    } catch (const DbFehler& f) {
        // Another workstation created it since it was found missing: that one is used.
        if (f.nummer() != fn::DatenbankExistiert) throw;
        v = Verbindung::öffnen(datei);
        umstellenBeimÖffnen(v);
        return v;
    }
    tabellenAnlegen(v);
    return v;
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
            umstellenBeimÖffnen(z.FibuDatenbank);
        } catch (const DbFehler&) {
            // No yearly file is open then; whoever reads it next fails with that.
        }
        return;
    }
    tabellenAnlegen(z.FibuDatenbank);
}

void FibuDatenbankÖffnen(const QString& jahr)
{
    auto& z = core::zustand();
    try {
        z.FibuDatenbank = Verbindung::öffnen(fibuDatei(jahr));
        umstellenBeimÖffnen(z.FibuDatenbank);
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
