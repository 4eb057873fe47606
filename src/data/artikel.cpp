/*
 * Looks up single values of an article by its id and kind (HerkunftID), which decides the table
 * read. Many getters go through artikelfeld, where a list of columns per kind also settles which
 * kinds are served, while quelle supplies table and key. Some first swap a sub-hire offer (kind 7)
 * for the offered article, which then stays in the caller's variables. A missing record gives a
 * blank, 0, a message or an error, depending on the getter.
 */
#include "data/artikel.h"

#include "data/lesen.h"
#include "platform/dialogs/dialoge.h"
#include "core/zustand.h"

namespace data {

using platform::db::Wert;

namespace {

// The table of an item kind and its key column.
struct Quelle {
    QString tabelle;
    QString schlüssel;
};

// Kinds 1 and 24 share one table. Kind 7, the sub-hire offer, has no entry and must be resolved to
// its article before a table is chosen.
std::optional<Quelle> quelle(std::int16_t herkunft)
{
    switch (herkunft) {
    case 1:
    case 24: return Quelle{QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("ArtikelBezeichnungID")};
    case 2: return Quelle{QStringLiteral("KombiArtikel"), QStringLiteral("KombiArtikelID")};
    case 3: return Quelle{QStringLiteral("Systeme"), QStringLiteral("SystemID")};
    case 4: return Quelle{QStringLiteral("Fahrzeuge"), QStringLiteral("FahrzeugID")};
    case 22: return Quelle{QStringLiteral("Artikel"), QStringLiteral("ArtikelID")};
    default: return std::nullopt;
    }
}

// One column of the row with this key; no value when there is no row.
std::optional<Wert> feld(const QString& tabelle, const QString& schlüssel, const QString& spalte, std::int32_t id)
{
    // Only the id is bound; table and column names cannot be bound as values and are joined into
    // the text, so the callers here pass fixed names.
    return lesen::ersterWert(QStringLiteral("SELECT [") + spalte + QStringLiteral("] FROM [") + tabelle +
                                 QStringLiteral("] WHERE [") + schlüssel + QStringLiteral("] = ?"),
                             {Wert(id)});
}

// A column of the article of a served kind (`spalten` gives the column per kind).
std::optional<Wert> artikelfeld(std::int32_t id, std::int16_t herkunft, std::initializer_list<std::pair<std::int16_t, const char*>> spalten)
{
    // The list states the served kinds: a kind missing from it reaches artFehler even when quelle
    // knows its table. A listed kind must be known to quelle, whose result is used unchecked.
    for (const auto& [art, spalte] : spalten) {
        if (art != herkunft) continue;
        const auto q = quelle(herkunft);
        return feld(q->tabelle, q->schlüssel, QString::fromUtf8(spalte), id);
    }
    lesen::artFehler(herkunft);
}

// Turns a sub-hire offer (kind 7) into the offered article: the caller's id
// and kind then hold the offer's article and kind. False for an unknown
// offer, whose id and kind stay as they were.
bool angebotAuflösen(std::int32_t& id, std::int16_t& herkunft)
{
    // Other kinds pass unchanged. For kind 7 with id 500, an offer row holding HerkunftID 1 and
    // ArtikelbezeichnungID 12 turns the pair into id 12, kind 1. The kind found is not resolved
    // again.
    if (herkunft != 7) return true;
    auto rs = core::zustand().Datenbank.öffneRecordset(
        QStringLiteral("SELECT HerkunftID, ArtikelbezeichnungID FROM ZugAngebote WHERE AngebotID = ?"), {Wert(id)});
    if (rs.eof()) return false;
    herkunft = static_cast<std::int16_t>(lesen::ganzzahl(rs.feld(0)));
    id = lesen::ganzzahl(rs.feld(1));
    return true;
}

// An unknown offer and a missing article both give 0, so the caller cannot tell them from a stored
// 0. Systems (3) and vehicles (4) are not listed and go to artFehler.
double abmessung(std::int32_t& id, std::int16_t& herkunft, const char* spalte)
{
    if (!angebotAuflösen(id, herkunft)) return 0;
    const auto w = artikelfeld(id, herkunft, {{1, spalte}, {24, spalte}, {2, spalte}, {22, spalte}});
    return w ? w->alsDouble() : 0;
}

// Keeps three cases apart: no row gives one blank, a stored Null gives no value, anything else
// gives the text, which may be empty.
std::optional<QString> textOderNull(const std::optional<Wert>& w)
{
    if (!w) return QStringLiteral(" ");
    if (w->istNull()) return std::nullopt;
    return w->alsText();
}

// A missing article is reported to the user and then answered with 0.
std::int32_t gruppenID(const QString& tabelle, const QString& schlüssel, std::int32_t id)
{
    const auto w = feld(tabelle, schlüssel, QStringLiteral("ArtikelgruppenID"), id);
    if (!w) {
        platform::dialogs::meldung(QStringLiteral("Unerwarteter Fehler bei Datenzugriff"));
        return 0;
    }
    return lesen::ganzzahl(*w);
}

} // namespace

QString GetArtikelbezeichnung(std::int32_t& id, std::int16_t& herkunft)
{
    if (!angebotAuflösen(id, herkunft)) return QStringLiteral(" ");
    const auto w = artikelfeld(id, herkunft,
                               {{1, "ArtikelBezeichnung"},
                                {24, "ArtikelBezeichnung"},
                                {2, "KombiArtikelBezeichnung"},
                                {3, "SystemName"},
                                {4, "Kennzeichen"},
                                {22, "Artikel"}});
    return w ? lesen::text(*w) : QStringLiteral(" ");
}

// Works on copies and does not resolve offers, so kind 7 ends in artFehler, as do 4, 22 and 24.
std::optional<QString> GetBeschreibung(std::int32_t id, std::int16_t herkunft)
{
    return textOderNull(artikelfeld(id, herkunft,
                                    {{1, "Beschreibung"}, {2, "KombiArtikelBeschreibung"}, {3, "Systembeschreibung"}}));
}

QString GetRechnungstext(std::int32_t& id, std::int16_t& herkunft)
{
    if (!angebotAuflösen(id, herkunft)) return QStringLiteral(" ");
    // Tested after the offer is resolved, so an offer of a system gives the empty text too.
    // GetRechnungstext2 does read the text of a system.
    if (herkunft == 3) return QString();
    const auto w = artikelfeld(id, herkunft, {{1, "Rechnungstext"}, {2, "KombiRechnungstext"}});
    return w ? lesen::text(*w) : QStringLiteral(" ");
}

std::optional<QString> GetRechnungstext2(std::int32_t id, std::int16_t herkunft)
{
    return textOderNull(
        artikelfeld(id, herkunft, {{1, "Rechnungstext"}, {2, "KombiRechnungstext"}, {3, "Rechnungstext"}}));
}

// With a language id the translation is looked up under the id and kind as passed, so an offer is
// not resolved; without a translation the result is empty, not the article's own text. With
// language 0 only text kind 1 can change the caller's id and kind.
QString GetFremdsprachentext(std::int32_t& id, std::int16_t& herkunft, std::int32_t sprachID, std::int16_t textart)
{
    if (sprachID != 0) {
        static const char* const spalten[] = {"ArtikelBezeichnung", "Beschreibung", "Rechnungstext"};
        if (textart < 1 || textart > 3) lesen::artFehler(textart);
        const auto w = lesen::ersterWert(QStringLiteral("SELECT [") + QString::fromUtf8(spalten[textart - 1]) +
                                             QStringLiteral("] FROM ArtikelFremdsprachen WHERE ArtikelID = ? "
                                                            "AND HerkunftID = ? AND SprachID = ?"),
                                         {Wert(id), Wert(herkunft), Wert(sprachID)});
        return w ? lesen::text(*w) : QString();
    }
    switch (textart) {
    case 1: return GetArtikelbezeichnung(id, herkunft);
    case 2: {
        const auto t = GetBeschreibung(id, herkunft);
        // Only a stored Null arrives here without a value; a missing article already came back as
        // one blank.
        if (!t) lesen::nullFehler();
        return *t;
    }
    case 3: {
        const auto t = GetRechnungstext2(id, herkunft);
        if (!t) lesen::nullFehler();
        return *t;
    }
    default: return QString();
    }
}

QString GetSprache(std::int32_t sprachID)
{
    const auto w = feld(QStringLiteral("Fremdsprachen"), QStringLiteral("ID"), QStringLiteral("Sprache"), sprachID);
    return w ? lesen::text(*w) : QStringLiteral("Deutsch");
}

double GetArtikelBreite(std::int32_t& id, std::int16_t& herkunft) { return abmessung(id, herkunft, "Breite"); }
double GetArtikelHöhe(std::int32_t& id, std::int16_t& herkunft) { return abmessung(id, herkunft, "Höhe"); }
double GetArtikelLänge(std::int32_t& id, std::int16_t& herkunft) { return abmessung(id, herkunft, "Länge"); }
double GetArtikelGewicht(std::int32_t& id, std::int16_t& herkunft) { return abmessung(id, herkunft, "Gewicht"); }
double GetArtikelVolumen(std::int32_t& id, std::int16_t& herkunft) { return abmessung(id, herkunft, "Volumen"); }

QString GetArtikelNr(std::int32_t id, std::int16_t herkunft)
{
    if (herkunft != 1) return QStringLiteral("n/a");
    const auto w = artikelfeld(id, herkunft, {{1, "ArtikelNr"}});
    if (!w) lesen::keinDatensatz();
    return lesen::text(*w);
}

// The caller's id is also an output: it goes in as the article or offer id and comes out as the
// group id. With article 12 in group 5, id is 5 afterwards, so a second call with the same
// variable would look up article 5. The kind is not changed.
std::optional<QString> GetArtikelgruppe(std::int32_t& id, std::int16_t herkunft)
{
    if (herkunft == 7) {
        // An offer of anything but a rental article finds no row and ends in keinDatensatz, like
        // an unknown offer.
        const auto w = lesen::ersterWert(
            QStringLiteral("SELECT ArtikelbezeichnungID FROM ZugAngebote WHERE AngebotID = ? AND HerkunftID = 1"),
            {Wert(id)});
        if (!w) lesen::keinDatensatz();
        id = lesen::ganzzahl(*w);
    }
    const auto gruppe = herkunft == 2 ? feld(QStringLiteral("KombiArtikel"), QStringLiteral("KombiArtikelID"),
                                             QStringLiteral("ArtikelgruppenID"), id)
                                      : feld(QStringLiteral("ArtikelBezeichnungen"),
                                             QStringLiteral("ArtikelBezeichnungID"),
                                             QStringLiteral("ArtikelgruppenID"), id);
    if (!gruppe) lesen::keinDatensatz();
    id = lesen::ganzzahl(*gruppe);
    const auto name = feld(QStringLiteral("Artikelgruppen"), QStringLiteral("ArtikelgruppenID"),
                           QStringLiteral("Artikelgruppe"), id);
    if (!name) lesen::keinDatensatz();
    if (name->istNull()) return std::nullopt;
    return name->alsText();
}

std::int32_t GetArtikelgruppenID(std::int32_t artikelID)
{
    return gruppenID(QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("ArtikelBezeichnungID"), artikelID);
}

std::int32_t GetKombiArtikelgruppenID(std::int32_t kombiArtikelID)
{
    return gruppenID(QStringLiteral("KombiArtikel"), QStringLiteral("KombiArtikelID"), kombiArtikelID);
}

std::int32_t GetVerkaufsArtikelgruppenID(std::int32_t artikelID)
{
    return gruppenID(QStringLiteral("Artikel"), QStringLiteral("ArtikelID"), artikelID);
}

std::int32_t GetVerkaufsArtikelgruppenID2(std::int32_t artikelID) { return GetVerkaufsArtikelgruppenID(artikelID); }

double GetStandardpreis(std::int32_t id, std::int16_t herkunft)
{
    const auto w = artikelfeld(id, herkunft, {{1, "Preis"}, {2, "KombinationsPreis"}, {22, "VK"}});
    // No price stored (a sale article without VK) gives 0, as an unknown record does.
    return w && !w->istNull() ? w->alsDouble() : 0;
}

QString GetHersteller(std::int32_t artikelID)
{
    const auto w = feld(QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("ArtikelBezeichnungID"),
                        QStringLiteral("Hersteller"), artikelID);
    if (!w) lesen::keinDatensatz();
    return w->istNull() ? QStringLiteral(" ") : w->alsText();
}

double GetHöchsterAnschaffungspreis(std::int32_t artikelID)
{
    // Max over no rows still returns one row, holding Null, so an article without items reaches
    // lesen::zahl as Null. Items written off are included, since gelöscht is not tested.
    return lesen::zahl(core::zustand().Datenbank.einzelwert(
        QStringLiteral("SELECT Max(Anschaffungspreis) FROM Einzelteile WHERE ArtikelbezeichnungID = ?"),
        {Wert(artikelID)}));
}

bool istBarcodeErforderlich(std::int32_t id, std::int16_t herkunft)
{
    // Answered before the lookup, because 22 is not in the list below and would end in artFehler.
    if (herkunft == 22) return false;
    const auto w = artikelfeld(id, herkunft, {{1, "Barcodeerf"}, {2, "Barcodeerf"}});
    if (!w) {
        platform::dialogs::meldung(QStringLiteral("Barcode nicht erkannt!"));
        return false;
    }
    return lesen::jaNein(*w);
}

QString GetKombinationsbezeichnung(std::int32_t kombiID)
{
    auto rs = core::zustand().Datenbank.öffneRecordset(
        QStringLiteral("SELECT KombiArtikel.KombiArtikelBezeichnung, Kombinationen.KombiNr "
                       "FROM Kombinationen INNER JOIN KombiArtikel "
                       "ON Kombinationen.KombiArtikelID = KombiArtikel.KombiArtikelID "
                       "WHERE Kombinationen.KombiID = ?"),
        {Wert(kombiID)});
    if (rs.eof()) return QString();
    // zahltext puts a blank before a number that is not negative, which separates it from "Nr":
    // KombiNr 7 gives the ending " Nr 7".
    return lesen::text(rs.feld(0)) + QStringLiteral(" Nr") + core::zahltext(lesen::ganzzahl(rs.feld(1)));
}

} // namespace data
