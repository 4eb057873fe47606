/*
 * Builds a large company database from a fixed random seed, keeps it in a cache folder and hands
 * out copies for measuring. The entry point derives the cache's name from version, year and
 * schema, generates the database when that folder is missing, and copies it to the caller.
 * Generation plans articles, items, kits and systems in memory, lets the orders use up the planned
 * items, and writes the items last, because their rows show the last order they went out on. One
 * random state feeds all steps, so their order decides the data. The open databases are passed on
 * through core::zustand, which is reset at the end.
 */
#include "firmendatenbank.h"

#include "data/bestand.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/skript.h"
#include "schema/abfragen.h"
#include "schema/fibu.h"
#include "schema/schema.h"
#include "core/zustand.h"
#include "upgrade/upgrade.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>
#include <vector>

#ifndef VORBIX_BENCH_DATEN
// Used when the build defines no folder; the path is relative, so the cache then depends on the
// directory the program is started in.
#define VORBIX_BENCH_DATEN "bench-daten"
#endif

namespace bench {

namespace {

using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Verbindung;
using platform::db::Wert;
namespace fn = platform::db::fehlernummer;

// --- sizes -------------------------------------------------------------------

constexpr int adressenGesamt = 2000;     // with the two seed rows
// The address ids are divided into ranges: branches 3 and 4, staff 5 to 44, suppliers 45 to 124,
// customers 125 to 2000. adressen tells the kinds apart by these limits alone, so a changed count
// moves the ranges after it.
constexpr int ersteNiederlassung = 3;    // 3 and 4; 2 " Unser Betrieb" is the first branch
constexpr int erstesPersonal = 5;
constexpr int personalAnzahl = 40;
constexpr int ersterLieferant = erstesPersonal + personalAnzahl;
constexpr int lieferantenAnzahl = 80;
constexpr int ersterKunde = ersterLieferant + lieferantenAnzahl;
constexpr int gruppenAnzahl = 300;
constexpr int artikelAnzahl = 5000;
constexpr int teileAnzahl = 50000;
constexpr int kombiArtikelAnzahl = 500;
// These are the ids 481 to 500. systemePlanen and positionenPlanen draw kit articles up to 480
// only, messpositionenPlanen starts at 481.
constexpr int reservierteKombis = 20;    // the last 20 kit articles: only the measured order books them
constexpr int systemAnzahl = 200;
constexpr int verkaufsgruppenAnzahl = 50;
constexpr int verkaufsartikelAnzahl = 5000;
constexpr int auftragAnzahl = 30000;
// Must be reachable with 1 to höchstePositionen positions in every other order, or the adjusting
// loop in positionszahlen would not end. Here the other orders average nearly 17.
constexpr int positionenGesamt = 500000;
constexpr int messpositionen = 100;
// Must stay below messpositionen: messauftrag recognises the measured order by its number of
// positions and nothing else.
constexpr int höchstePositionen = 60;    // every order but the measured one
constexpr int eigeneNiederlassung = 2;
constexpr int messartikelTeile = 2000;   // the article measured in the stock window

// --- deterministic random numbers (splitmix64) ----------------------------------

class Zufall {
public:
    // The same seed gives the same sequence wherever the program is built. The distributions of
    // the standard library would not, since each implementation is free to draw in its own way.
    explicit Zufall(std::uint64_t saat) : s_(saat) {}
    std::uint64_t roh()
    {
        // The state moves on by a fixed odd step and only the returned copy is mixed. The
        // arithmetic is unsigned, so overflow wraps round as intended.
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from von to bis, both included.
    int zahl(int von, int bis) { return von + static_cast<int>(roh() % static_cast<std::uint64_t>(bis - von + 1)); }
    // The upper 53 bits fill the precision of a double exactly. The result lies from 0 up to but
    // not including 1, which ziehen and mietposition rely on to stay within their ranges.
    double anteil() { return static_cast<double>(roh() >> 11) * 0x1.0p-53; }
    // Uses up one random number whatever the outcome; a probability of 0 never hits and one of 1
    // always does.
    bool ja(double wahrscheinlichkeit) { return anteil() < wahrscheinlichkeit; }
    // The list must not be empty, as zahl would then divide by zero. An entry that stands in the
    // list several times is drawn that much more often.
    template <class T>
    const T& eins(const std::vector<T>& v) { return v[static_cast<std::size_t>(zahl(0, static_cast<int>(v.size()) - 1))]; }
    // The Box-Muller transform: two even fractions become one normally distributed value with mean
    // 0 and deviation 1.
    double normal()
    {
        // A fraction of 0 would send the logarithm to minus infinity; the lower limit keeps the
        // result within about 7.4 either way.
        const double a = std::max(anteil(), 1e-12);
        const double b = anteil();
        return std::sqrt(-2.0 * std::log(a)) * std::cos(6.283185307179586 * b);
    }

private:
    std::uint64_t s_;
};

// Draws indexes with the weights given.
class Gewichtung {
public:
    // Stores running totals, not the weights: 2, 1 and 1 become 2, 3 and 4. Weights have to be
    // positive for the search in ziehen to work.
    void hinzu(double gewicht) { summen_.push_back((summen_.empty() ? 0.0 : summen_.back()) + gewicht); }
    // Finds the first total above a random point. With the totals 2, 3, 4 a point of 2.5 gives
    // index 1. The point stays below the last total, so the index is valid; at least one weight
    // must have been added.
    int ziehen(Zufall& z) const
    {
        const double x = z.anteil() * summen_.back();
        return static_cast<int>(std::upper_bound(summen_.begin(), summen_.end(), x) - summen_.begin());
    }

private:
    std::vector<double> summen_;
};

// One bound INSERT into the named columns of a real table.
class Einfügen {
public:
    // The statement text is built once and reused for every row. The column names stand in
    // brackets because some contain blanks or signs, such as "Telefon 1" and "Rabatt%".
    Einfügen(Verbindung& db, const char* tabelle, std::initializer_list<const char*> felder) : db_(db)
    {
        QStringList namen, marken;
        for (const char* f : felder) {
            namen << QStringLiteral("[%1]").arg(QString::fromUtf8(f));
            marken << QStringLiteral("?");
        }
        // The three texts are filled in by one call. In a chain of single calls, a percent sign
        // inside a column name could be taken for a place marker.
        sql_ = QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                   .arg(QString::fromUtf8(tabelle), namen.join(QStringLiteral(", ")), marken.join(QStringLiteral(", ")));
    }
    // The values must come in the order of the names given to the constructor, one for each;
    // nothing here compares the counts.
    void operator()(const QList<Wert>& werte) { db_.ausführen(sql_, werte); }

private:
    Verbindung& db_;
    QString sql_;
};

QString u(const char* s) { return QString::fromUtf8(s); }
// Wraps round at the end of the list, so an id can serve as index: 25 in a list of 20 gives the
// entry with index 5.
QString aus(const std::vector<const char*>& liste, int i) { return u(liste[static_cast<std::size_t>(i) % liste.size()]); }

const std::vector<const char*> kategorien = {
    "Scheinwerfer", "Moving Head", "LED-Par", "Profilscheinwerfer", "Stufenlinse", "Fluter", "Verfolger",
    "Dimmer", "Lichtpult", "Nebelmaschine", "Hazer", "Lautsprecher", "Subwoofer", "Monitor", "Endstufe",
    "Mischpult", "Funkmikrofon", "Mikrofon", "DI-Box", "Kabel 230V", "Kabel 400V", "DMX-Kabel", "Audiokabel",
    "Traverse", "Stativ", "Bühnenpodest", "Projektor", "Leinwand", "LED-Wand", "Kettenzug"};
const std::vector<const char*> gruppenzusätze = {"Standard", "Premium", "Outdoor", "Kompakt", "Groß",
                                                 "Klein", "Zubehör", "Touring", "Installation", "Sonderbau"};
const std::vector<const char*> hersteller = {"Lumatec", "Brightwave", "Sonora", "Audiolux", "Klangwerk",
                                             "Stagetek", "Helion", "Vario", "Nordlicht", "Pulsar",
                                             "Trionic", "Akustika", "Megavolt", "Rigform", "Optikon",
                                             "Spektra", "Tonkraft", "Baltic", "Zenit", "Fokus"};
// Several callers draw from the lists with fixed upper limits: 19 for orte and vornamen, 29 for
// nachnamen, 14 for kundenarten and anlässe. An entry added at the end is not drawn until the
// limit is raised with it.
const std::vector<const char*> orte = {"Köln", "Düsseldorf", "Bonn", "Essen", "Dortmund", "Münster", "Aachen",
                                       "Krefeld", "Wuppertal", "Bochum", "Hamburg", "München", "Berlin",
                                       "Leipzig", "Frankfurt", "Stuttgart", "Nürnberg", "Hannover", "Bremen",
                                       "Dresden"};
const std::vector<const char*> nachnamen = {"Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer",
                                            "Wagner", "Becker", "Schulz", "Hoffmann", "Schäfer", "Koch",
                                            "Bauer", "Richter", "Klein", "Wolf", "Schröder", "Neumann",
                                            "Schwarz", "Zimmermann", "Braun", "Krüger", "Hofmann", "Hartmann",
                                            "Lange", "Schmitt", "Werner", "Krause", "Meier", "Lehmann"};
const std::vector<const char*> vornamen = {"Anna", "Jonas", "Lea", "Lukas", "Mia", "Paul", "Emma",
                                           "Felix", "Sophie", "Max", "Laura", "Tim", "Julia", "Jan",
                                           "Sarah", "Niklas", "Lena", "David", "Hannah", "Tobias"};
const std::vector<const char*> kundenarten = {"Eventagentur", "Stadthalle", "Theater", "Kulturverein",
                                              "Messebau", "Festival", "Konzertbüro", "Hotel", "Kongresshaus",
                                              "Sportverein", "Autohaus", "Schützenverein", "Gemeinde",
                                              "Musikschule", "Brauerei"};
const std::vector<const char*> anlässe = {"Sommerfest", "Firmenjubiläum", "Stadtfest", "Konzert", "Messe", "Gala",
                                          "Hochzeit", "Weihnachtsfeier", "Kongress", "Premiere", "Open Air",
                                          "Produktvorstellung", "Betriebsfeier", "Schützenfest", "Karneval"};
const std::vector<const char*> verkaufswaren = {"Gaffa-Tape", "Kabelbinder", "Batterie AA", "Batterie 9V",
                                                "Farbfilter", "Leuchtmittel", "Sicherung", "Nebelfluid",
                                                "Hazerfluid", "Molton", "Teppich", "Klebeband",
                                                "Schrumpfschlauch", "Stecker", "Kupplung", "Schraube",
                                                "Spanngurt", "Folie", "Tanzteppich", "Reiniger"};
const std::vector<const char*> systemarten = {"Beschallung", "Licht", "Bühne", "Konferenz", "Video", "DJ",
                                              "Band", "Gala"};

// Day number of a day and a time.
double zeitpunkt(const QDate& tag, int stunde, int minute = 0)
{
    // The time becomes the fraction of the day: 18:30 is 1110 / 1440, about 0.771.
    return platform::db::tageszahl(tag) + (stunde * 60 + minute) / 1440.0;
}

// Rounds to cents, half a cent away from zero: 12.3456 becomes 12.35.
double runden(double betrag) { return std::round(betrag * 100.0) / 100.0; }

// --- what is generated ----------------------------------------------------------

struct Mietartikel {
    int gruppe = 0;
    QString name;
    double preis = 0;
    bool barcode = false;
    int rang = 0;               // 0 = the most booked article
    // The number of items planned in all branches, including unusable and deleted ones; what can
    // be booked is in frei.
    int teile = 0;
    std::vector<int> frei;      // usable items of the own branch in no kit (InventarNr)
    // Counts upwards without being set back; ausgeben takes it modulo the size of frei, so the
    // items go out in turn instead of the first ones again and again.
    std::size_t nächstesTeil = 0;
};

struct Teil {
    int artikel = 0;
    int niederlassung = eigeneNiederlassung;
    bool einsetzbar = true;
    bool gelöscht = false;
    // KombiID of the kit the item belongs to, 0 for none. Set by kitsPlanen, written with the item
    // by teileSchreiben.
    int kombi = 0;
    // Once set, ausgeben passes the item over, so the order it was lost on remains its last.
    bool verloren = false;
    // The item's last issue (goods out keeps one issue row per item).
    int auftrag = 0;
    // This and the fields after it mean something only when auftrag is not 0, the value of an item
    // that was never out.
    double ausgabe = 0;
    double rückgabe = 0;        // 0: still out
    int personal = 0;
};

struct Kombiartikel {
    QString name;
    double preis = 0;
    int kits = 0;               // usable kits of the own branch
};

struct Systemzeile {
    // Kind of the line: 1 a rental article, 2 a kit, 22 a sale article. artikel is an id within
    // the table of that kind, so only the pair of both is unique.
    int art = 1;
    int artikel = 0;
    int anzahl = 1;
};

struct System {
    QString name;
    double preis = 0;
    std::vector<Systemzeile> zeilen;
};

struct Verkaufsartikel {
    QString name;
    // The unit decides which measures are set: from 3 on the length, from 4 the width too, at 5
    // all three. The others stay 0.
    int einheit = 1;
    double länge = 0, breite = 0, höhe = 0;
    double vk = 0;
    double einkauf = 0;
};

struct Position {
    // The kinds of Systemzeile and three more: 3 a system, 5 a member of staff with the AdressenID
    // as artikel, 6 a service without an article.
    int art = 1;
    int artikel = 0;
    int anzahl = 1;
    double preis = 0;
    double kosten = 0;
    QString text;
    bool gelöscht = false;
    bool späterLos = false;     // its material leaves a day after the rest
};

class Generator {
public:
    // The public steps build on each other: aufträge needs the lists planned by stammdaten and
    // records the issues in teile_, which teileSchreiben then writes. The connection is only
    // referred to and must outlive the generator.
    explicit Generator(Verbindung& db) : db_(db) {}

    void stammdaten();
    void aufträge();
    void teileSchreiben();
    void messartikelSchreiben();
    void ledger(Verbindung& fibu, int jahr);

private:
    void adressen();
    void artikelPlanen();
    void kitsPlanen();
    void systemePlanen();
    void verkaufsartikelPlanen();
    std::vector<int> positionszahlen(int messindex);
    std::vector<Position> positionenPlanen(int anzahl);
    std::vector<Position> messpositionenPlanen();
    Position mietposition(int index, int höchstens);
    void ausgeben(int auftrag, int art, int artikel, int anzahl, double von, double bis, bool zurück,
                  std::map<std::pair<int, int>, int>& gezählt);
    int zufallsPersonal() { return z_.zahl(erstesPersonal, erstesPersonal + personalAnzahl - 1); }

    Verbindung& db_;
    // One state for everything: a single draw added or removed anywhere changes all data drawn
    // after it.
    Zufall z_{20260601};
    std::vector<Mietartikel> artikel_;      // index = ArtikelBezeichnungID - 1
    std::vector<int> nachRang_;             // rank -> article index
    Gewichtung beliebtheit_;                // by article index
    Gewichtung beliebteste_;                // the 1,000 most booked, by rank
    std::vector<Teil> teile_;               // index = InventarNr - 1
    std::vector<Kombiartikel> kombis_;      // index = KombiArtikelID - 1
    std::vector<System> systeme_;           // index = SystemID - 1
    std::vector<Verkaufsartikel> verkauf_;  // index = ArtikelID - 1
    Gewichtung verkaufsbeliebtheit_;
    Gewichtung kundenbeliebtheit_;          // index + ersterKunde = AdressenID
    // The staff ids 5 to 14, collected by adressen. aufträge draws from the list, which therefore
    // must not be empty.
    std::vector<int> sachbearbeiter_;
    std::vector<double> kundenrabatt_;      // by AdressenID
};

void Generator::stammdaten()
{
    // The order counts. Kits take items that artikelPlanen has made, and only after them is it
    // known what is free for single booking; systems need that free stock and the usable kits.
    adressen();
    artikelPlanen();
    kitsPlanen();
    systemePlanen();
    verkaufsartikelPlanen();

    // Begins only here because adressen and kitsPlanen have opened and committed transactions of
    // their own.
    Transaktion t(db_);
    Einfügen gruppe(db_, "Artikelgruppen", {"ArtikelgruppenID", "Artikelgruppe", "gelöscht", "gesperrt"});
    // The 30 categories and 10 additions give each of the 300 groups a name of its own: group 1 is
    // "Scheinwerfer Standard", group 31 "Scheinwerfer Premium".
    for (int g = 1; g <= gruppenAnzahl; ++g)
        gruppe({g, aus(kategorien, (g - 1) % 30) + QLatin1Char(' ') + aus(gruppenzusätze, (g - 1) / 30), 0, "0"});

    Einfügen artikel(db_, "ArtikelBezeichnungen",
                     {"ArtikelBezeichnungID", "ArtikelBezeichnung", "ArtikelgruppenID", "Hersteller", "Typ", "Gewicht",
                      "Beschreibung", "Prozent", "Rechnungstext", "Preis", "gelöscht", "gesperrt", "Wartungsintervall",
                      "WartungsID", "Länge", "Breite", "Höhe", "Kosten", "Barcodeerf", "Abschreibung", "Stapelhöhe",
                      "Volumen", "aktualisiert", "letzteÄnderungPerson", "letzterEinkauf", "ArtikelNr"});
    for (std::size_t i = 0; i < artikel_.size(); ++i) {
        const Mietartikel& a = artikel_[i];
        const int id = static_cast<int>(i) + 1;
        // Columns that no later step depends on are derived from the id instead of drawn. They can
        // be changed without shifting the random sequence and with it the orders.
        artikel({id, a.name, a.gruppe, aus(hersteller, id), QStringLiteral("Typ %1").arg(id), 2.0 + id % 40,
                 QStringLiteral("Mietgerät ") + a.name, 2.5, a.name, a.preis, 0, "0", a.barcode ? 180 : 0, 0,
                 0.5, 0.4, 0.3 + (id % 5) * 0.1, runden(a.preis / 10), a.barcode, 5, 4, 0.06 + (id % 7) * 0.02,
                 zeitpunkt(stichtag().addDays(-(id % 900)), 10), erstesPersonal + id % personalAnzahl,
                 runden(a.preis * 20), QStringLiteral("A%1").arg(10000 + id)});
    }

    Einfügen kombi(db_, "KombiArtikel",
                   {"KombiArtikelID", "KombiArtikelBezeichnung", "Gewicht", "KombiArtikelBeschreibung",
                    "KombiRechnungstext", "KombinationsPreis", "gelöscht", "ArtikelgruppenID", "gesperrt", "Länge",
                    "Breite", "Höhe", "Kosten", "Barcodeerf", "aktualisiert", "letzteÄnderungPerson", "Volumen",
                    "ArtikelNr"});
    for (std::size_t i = 0; i < kombis_.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        kombi({id, kombis_[i].name, 25.0 + id % 60, QStringLiteral("Zusammenstellung ") + kombis_[i].name,
               kombis_[i].name, kombis_[i].preis, false, 1 + id % gruppenAnzahl, "0", 1.2, 0.8, 0.8,
               runden(kombis_[i].preis / 10), id % 3 != 0, zeitpunkt(stichtag().addDays(-(id % 700)), 11),
               erstesPersonal, 0.8, QStringLiteral("K%1").arg(1000 + id)});
    }

    Einfügen system(db_, "Systeme", {"SystemID", "SystemName", "Systembeschreibung", "Systempreis", "Rechnungstext",
                                      "gelöscht", "Gewicht", "Kosten", "gesperrt"});
    Einfügen systemzeile(db_, "SystemZusammenstellung",
                         {"SystemID", "Anzahl", "ArtikelID", "HerkunftID", "gesperrt", "ZuID", "gelöscht"});
    for (std::size_t i = 0; i < systeme_.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        const System& s = systeme_[i];
        system({id, s.name, QStringLiteral("Komplettsystem ") + s.name, s.preis, s.name, false,
                80.0 + id % 300, runden(s.preis / 8), "0"});
        // Each line becomes a row of its own; its kind goes into HerkunftID, so that ArtikelID can
        // be read in the right table.
        for (const Systemzeile& zeile : s.zeilen)
            systemzeile({id, zeile.anzahl, zeile.artikel, zeile.art, "0", 0, false});
    }

    Einfügen vgruppe(db_, "ArtikelgruppenEinkauf", {"ArtikelgruppenID", "Artikelgruppe", "gelöscht", "gesperrt"});
    // The names of the goods repeat after 20 groups; the number keeps them apart, as in
    // "Gaffa-Tape Gruppe 1" and "Gaffa-Tape Gruppe 21".
    for (int g = 1; g <= verkaufsgruppenAnzahl; ++g)
        vgruppe({g, aus(verkaufswaren, g - 1) + QStringLiteral(" Gruppe %1").arg(g), 0, "0"});
    Einfügen verkauf(db_, "Artikel", {"ArtikelID", "ArtikelgruppenID", "Artikel", "MengeneinheitsID", "letzterEinkauf",
                                       "Länge", "Breite", "Höhe", "gelöscht", "gesperrt", "Mindestbestand", "VK",
                                       "Gewicht", "Volumen", "Fehlbestand", "ArtikelNr"});
    for (std::size_t i = 0; i < verkauf_.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        const Verkaufsartikel& v = verkauf_[i];
        // The minimum stock cycles through 0, 10, 20 and 30; article 7 gets 7 % 4 * 10 = 30.
        verkauf({id, 1 + id % verkaufsgruppenAnzahl, v.name, v.einheit, v.einkauf, v.länge, v.breite, v.höhe, 0,
                 "0", static_cast<double>(id % 4 * 10), v.vk, 0.2, 0.001, 0.0, QStringLiteral("V%1").arg(id)});
    }
    t.bestätigen();
}

void Generator::adressen()
{
    Transaktion t(db_);
    Einfügen adresse(db_, "Adressen",
                     {"AdressenID", "Firma", "Vorname", "Name", "Straße", "Hausnr", "PLZ", "Ort", "Land", "Telefon 1",
                      "Telefax", "Briefanrede", "Text", "Suchname", "Zahlung", "Kunde", "Lieferant", "Personal",
                      "Künstler", "KundenNr", "LieferantenNr", "Kundenrabatt", "Lieferantenrabatt", "Compuserve",
                      "gesperrt", "Forcolor", "Backcolor", "Niederlassung", "Sachbearbeiter"});
    // One entry more than there are addresses, so that the AdressenID itself is the index. The ids
    // below ersteNiederlassung keep 0.
    kundenrabatt_.assign(adressenGesamt + 1, 0.0);
    // Four of the eight entries are 0, so about half of the customers get no discount.
    const double rabatte[] = {0, 0, 0, 0, 2, 3, 5, 10};
    for (int id = ersteNiederlassung; id <= adressenGesamt; ++id) {
        const bool niederlassung = id < erstesPersonal;
        const bool personal = id >= erstesPersonal && id < ersterLieferant;
        const bool lieferant = id >= ersterLieferant && id < ersterKunde;
        const bool kunde = id >= ersterKunde;
        const QString ort = aus(orte, z_.zahl(0, 19));
        const QString nachname = aus(nachnamen, z_.zahl(0, 29));
        const QString vorname = aus(vornamen, z_.zahl(0, 19));
        QString firma, suchname;
        if (niederlassung) {
            firma = QStringLiteral("Vorbix Veranstaltungstechnik");
            const QString sitz = id == ersteNiederlassung ? QStringLiteral("Hamburg") : QStringLiteral("München");
            suchname = QStringLiteral(" NL ") + sitz;
        } else if (personal) {
            firma = QStringLiteral("Herr/Frau");
            suchname = (vorname + QLatin1Char(' ') + nachname).left(15);
        } else if (lieferant) {
            firma = aus(hersteller, id) + QStringLiteral(" Vertrieb GmbH");
            suchname = (aus(hersteller, id) + QStringLiteral(" %1").arg(id)).left(15);
        } else {
            const QString art = aus(kundenarten, z_.zahl(0, 14));
            firma = art + QLatin1Char(' ') + ort;
            // The name is cut before the number is added, so the unique id stays whole:
            // "Eventagentur" with id 130 becomes "Eventagent 130".
            suchname = (z_.ja(0.5) ? nachname : art).left(10) + QStringLiteral(" %1").arg(id);
        }
        const double rabatt = kunde ? rabatte[z_.zahl(0, 7)] : 0.0;
        kundenrabatt_[static_cast<std::size_t>(id)] = rabatt;
        // Only the first ten of the staff are clerks; orders are given to them alone.
        const bool sb = personal && id < erstesPersonal + 10;
        if (sb) sachbearbeiter_.push_back(id);
        // The postcode has five digits for any id: the remainder is at most 89998, so the sum ends
        // at 99998. Address 125 gets 10000 + 4625 = 14625.
        adresse({id, firma, vorname, nachname, QStringLiteral("Hauptstraße"), QString::number(1 + id % 120),
                 QStringLiteral("%1").arg(10000 + (id * 37) % 89999, 5, 10, QLatin1Char('0')), ort,
                 QStringLiteral("Deutschland"), QStringLiteral("0221 %1").arg(100000 + id), QStringLiteral(" "),
                 QStringLiteral("Sehr geehrte Damen und Herren,"), QStringLiteral(" "), suchname,
                 lieferant ? QStringLiteral("30 Tage netto") : QStringLiteral("14 Tage netto"), kunde, lieferant,
                 personal, kunde && id % 25 == 0, kunde ? QStringLiteral("K%1").arg(id) : QStringLiteral(" "),
                 lieferant ? QStringLiteral("L%1").arg(id) : QStringLiteral(" "), rabatt, lieferant ? 3.0 : 0.0,
                 QStringLiteral("info%1@beispiel.de").arg(id), "0", 0, personal ? 0xFFFFFF - id * 4000 : 16777215,
                 niederlassung, sb});
    }
    // Added from ersterKunde on, so index 0 stands for that id and aufträge adds it back. The
    // weights fall with the id: the first customer is drawn about 115 times as often as the last,
    // as with a few regulars and many occasional customers.
    for (int k = ersterKunde; k <= adressenGesamt; ++k)
        kundenbeliebtheit_.hinzu(1.0 / std::pow(k - ersterKunde + 5, 0.8));
    t.bestätigen();
}

void Generator::artikelPlanen()
{
    artikel_.resize(artikelAnzahl);
    nachRang_.resize(artikelAnzahl);
    for (int i = 0; i < artikelAnzahl; ++i) nachRang_[static_cast<std::size_t>(i)] = i;
    // A Fisher-Yates shuffle: each place is swapped with a random one at or before it. How much an
    // article is booked thus has nothing to do with its id.
    for (int i = artikelAnzahl - 1; i > 0; --i)
        std::swap(nachRang_[static_cast<std::size_t>(i)], nachRang_[static_cast<std::size_t>(z_.zahl(0, i))]);
    std::vector<double> gewicht(artikelAnzahl);
    double summe = 0;
    for (int r = 0; r < artikelAnzahl; ++r) {
        Mietartikel& a = artikel_[static_cast<std::size_t>(nachRang_[static_cast<std::size_t>(r)])];
        // The way back from article to rank; nachRang_ leads from rank to article, and both must
        // describe the same order.
        a.rang = r;
        // Weights fall with the rank: rank 0 gets about 0.126, rank 990 about 0.002, a 63rd of it.
        // The 10 added keeps the first few ranks from taking nearly all bookings.
        gewicht[static_cast<std::size_t>(r)] = 1.0 / std::pow(r + 10, 0.9);
        summe += gewicht[static_cast<std::size_t>(r)];
        // Filled by rank, so ziehen gives a rank here, which has to go through nachRang_ to become
        // an article.
        if (r < 1000) beliebteste_.hinzu(gewicht[static_cast<std::size_t>(r)]);
    }
    for (std::size_t i = 0; i < artikel_.size(); ++i) {
        Mietartikel& a = artikel_[i];
        a.gruppe = z_.zahl(1, gruppenAnzahl);
        const int id = static_cast<int>(i) + 1;
        a.name = aus(kategorien, a.gruppe - 1) + QLatin1Char(' ') + aus(hersteller, z_.zahl(0, 19)) +
                 QStringLiteral(" %1-%2").arg(QChar(u'A' + id % 26)).arg(id);
        // Ranks below 500 cost 2 to 182, the others up to 60 more. The second number is drawn only
        // for those.
        a.preis = 2.0 + z_.zahl(0, 180) + (a.rang < 500 ? 0 : z_.zahl(0, 60));
        a.barcode = z_.ja(0.5);
        // Filled by article, in the order of artikel_, so ziehen gives an article index straight
        // away.
        beliebtheit_.hinzu(gewicht[static_cast<std::size_t>(a.rang)]);
        // Two items each, the rest by how much the article is booked.
        a.teile = 2 + static_cast<int>((teileAnzahl - 2 * artikelAnzahl) * gewicht[static_cast<std::size_t>(a.rang)] / summe);
    }
    // The shares were rounded down, so some items are missing. They go one by one to the 100 most
    // booked articles in turn until there are exactly teileAnzahl, the number that
    // messartikelSchreiben continues from.
    int gesamt = 0;
    for (const Mietartikel& a : artikel_) gesamt += a.teile;
    for (int r = 0; gesamt < teileAnzahl; r = (r + 1) % 100, ++gesamt)
        ++artikel_[static_cast<std::size_t>(nachRang_[static_cast<std::size_t>(r)])].teile;

    // Built article by article, which gives every article an unbroken run of inventory numbers.
    // The index plus 1 is the InventarNr, so the list must not be sorted or shortened afterwards.
    teile_.reserve(teileAnzahl);
    for (std::size_t i = 0; i < artikel_.size(); ++i)
        for (int k = 0; k < artikel_[i].teile; ++k) {
            Teil t;
            t.artikel = static_cast<int>(i) + 1;
            const double n = z_.anteil();
            // Of the items 80 % belong to the own branch, 12 % to branch 3 and 8 % to branch 4; a
            // fraction of 0.85 gives branch 3.
            t.niederlassung = n < 0.8 ? eigeneNiederlassung : n < 0.92 ? ersteNiederlassung : ersteNiederlassung + 1;
            t.einsetzbar = z_.ja(0.97);
            t.gelöscht = z_.ja(0.02);
            teile_.push_back(t);
        }
}

void Generator::kitsPlanen()
{
    // Kits are made of items of the less booked articles, of the kit's branch.
    std::map<std::pair<int, int>, std::vector<int>> bausteine;  // (article, branch) -> free items
    // Only items from rank 3000 on go into kits, which leaves the stock of the well-booked
    // articles alone. Deleted items are left out, unusable ones are not.
    for (std::size_t i = 0; i < teile_.size(); ++i) {
        const Teil& t = teile_[i];
        if (artikel_[static_cast<std::size_t>(t.artikel - 1)].rang >= 3000 && !t.gelöscht)
            bausteine[{t.artikel, t.niederlassung}].push_back(static_cast<int>(i) + 1);
    }
    std::vector<int> bausteinArtikel;
    for (int r = 3000; r < artikelAnzahl; ++r) bausteinArtikel.push_back(nachRang_[static_cast<std::size_t>(r)] + 1);

    Transaktion t(db_);
    Einfügen kombination(db_, "Kombinationen",
                         {"KombiID", "KombiArtikelID", "Einsetzbar", "KombiNr", "gelöscht", "gesperrt", "Lagerort",
                          "aktualisiert", "letzteÄnderungPerson", "AuftragNr", "Niederlassung", "StationID",
                          "SchrittID"});
    kombis_.resize(kombiArtikelAnzahl);
    int kombiID = 0;
    for (int k = 1; k <= kombiArtikelAnzahl; ++k) {
        Kombiartikel& ka = kombis_[static_cast<std::size_t>(k - 1)];
        ka.name = (QStringLiteral("Set ") + aus(kategorien, k % 30)).left(22) + QStringLiteral(" %1").arg(k);
        ka.preis = 40.0 + z_.zahl(0, 300);
        const int anzahl = z_.zahl(1, 3);
        for (int nr = 1; nr <= anzahl; ++nr) {
            ++kombiID;
            const int niederlassung = z_.ja(0.85) ? eigeneNiederlassung : ersteNiederlassung;
            const bool einsetzbar = z_.ja(0.95);
            // Counts the kits that orders can use. A kit article left with 0 is passed over when
            // positions and system lines are drawn.
            if (einsetzbar && niederlassung == eigeneNiederlassung) ++ka.kits;
            // The kit is written now, its contents only noted in teile_; they reach the database
            // with the items.
            kombination({kombiID, k, einsetzbar, nr, false, "0", "-1", Wert(), 0, 0, niederlassung, 0, 0});
            const int stücke = z_.zahl(2, 6);
            for (int s = 0; s < stücke; ++s) {
                // The access creates an empty list when the article has no item in this branch.
                // Then the piece is left out, so a kit may hold fewer pieces than drawn.
                auto& frei = bausteine[{z_.eins(bausteinArtikel), niederlassung}];
                if (frei.empty()) continue;
                // Taking the item off the list keeps it from being put into a second kit.
                teile_[static_cast<std::size_t>(frei.back() - 1)].kombi = kombiID;
                frei.pop_back();
            }
        }
    }
    t.bestätigen();

    // Has to wait until the kits are filled: an item in a kit must not be booked singly as well.
    // Usable, not deleted and of the own branch are the other conditions.
    for (std::size_t i = 0; i < teile_.size(); ++i) {
        const Teil& teil = teile_[i];
        if (teil.niederlassung == eigeneNiederlassung && teil.einsetzbar && !teil.gelöscht && teil.kombi == 0)
            artikel_[static_cast<std::size_t>(teil.artikel - 1)].frei.push_back(static_cast<int>(i) + 1);
    }
}

void Generator::systemePlanen()
{
    systeme_.resize(systemAnzahl);
    for (int s = 1; s <= systemAnzahl; ++s) {
        System& sys = systeme_[static_cast<std::size_t>(s - 1)];
        // Takes a single letter out of the text by its length of 1. System 1 is called "System
        // Licht M 1", since 1 % 4 points to the M.
        sys.name = QStringLiteral("System ") + aus(systemarten, s) + QLatin1Char(' ') +
                   QString::fromLatin1(&"SMLX"[s % 4], 1) + QStringLiteral(" %1").arg(s);
        sys.preis = 150.0 + z_.zahl(0, 1500);
        // Holds the pairs of kind and article already used. A repeated one is dropped, so a system
        // may have fewer lines than drawn, but the first always gets in and none is empty.
        std::set<std::pair<int, int>> schon;
        const int zeilen = z_.zahl(2, 8);
        for (int l = 0; l < zeilen; ++l) {
            Systemzeile zeile;
            const double wahl = z_.anteil();
            if (wahl < 0.85) {
                zeile.art = 1;
                const Mietartikel& a = artikel_[static_cast<std::size_t>(nachRang_[static_cast<std::size_t>(beliebteste_.ziehen(z_))])];
                // The distance from the start of the list gives the index back, and 1 more the id.
                // This works only because a is a reference into artikel_ and not a copy.
                zeile.artikel = static_cast<int>(&a - artikel_.data()) + 1;
                // At most a sixth of the free stock, within 1 to 4: 20 free items allow 3, and 5
                // items still allow 1.
                zeile.anzahl = z_.zahl(1, std::clamp(static_cast<int>(a.frei.size()) / 6, 1, 4));
            } else if (wahl < 0.95) {
                zeile.art = 2;
                zeile.artikel = z_.zahl(1, kombiArtikelAnzahl - reservierteKombis);
                // Draws again until the kit article has a usable kit in the own branch, so that no
                // system asks for something that branch does not have.
                while (kombis_[static_cast<std::size_t>(zeile.artikel - 1)].kits == 0)
                    zeile.artikel = z_.zahl(1, kombiArtikelAnzahl - reservierteKombis);
            } else {
                zeile.art = 22;
                zeile.artikel = z_.zahl(1, verkaufsartikelAnzahl);
                zeile.anzahl = z_.zahl(1, 10);
            }
            if (schon.insert({zeile.art, zeile.artikel}).second) sys.zeilen.push_back(zeile);
        }
    }
}

void Generator::verkaufsartikelPlanen()
{
    verkauf_.resize(verkaufsartikelAnzahl);
    for (int v = 1; v <= verkaufsartikelAnzahl; ++v) {
        Verkaufsartikel& a = verkauf_[static_cast<std::size_t>(v - 1)];
        a.name = aus(verkaufswaren, v) + QStringLiteral(" Sorte %1").arg(v);
        const double e = z_.anteil();
        // The units 1 to 5 get 70, 10, 15, 3 and 2 % of the articles.
        a.einheit = e < 0.7 ? 1 : e < 0.8 ? 2 : e < 0.95 ? 3 : e < 0.98 ? 4 : 5;
        // eins returns a reference into the temporary list. The assignment copies the value before
        // the list ends with the statement.
        if (a.einheit >= 3) a.länge = z_.eins(std::vector<double>{1, 2, 3, 5, 10});
        if (a.einheit >= 4) a.breite = z_.eins(std::vector<double>{0.5, 1, 2});
        if (a.einheit >= 5) a.höhe = z_.eins(std::vector<double>{0.1, 0.2, 0.5});
        a.einkauf = runden(0.5 + z_.zahl(0, 4000) / 100.0);
        // The selling price lies 60 % above the purchase price: 10.00 becomes 16.00.
        a.vk = runden(a.einkauf * 1.6);
        verkaufsbeliebtheit_.hinzu(1.0 / std::pow(v + 5, 0.8));
    }
}

// The number of positions of every order: 500,000 in all, the measured order
// with 100, every other one from 1 to 60.
std::vector<int> Generator::positionszahlen(int messindex)
{
    std::vector<int> anzahl(auftragAnzahl);
    long summe = 0;
    for (int& n : anzahl) {
        // A log-normal spread: many small orders and a few large ones. A normal value of 0 gives
        // 12 positions, one of 1 gives 25; the ends are cut to 1 and höchstePositionen.
        n = std::clamp(static_cast<int>(std::lround(std::exp(2.45 + 0.75 * z_.normal()))), 1, höchstePositionen);
        summe += n;
    }
    // Takes the measured order out of the sum, so that the other orders alone are brought to
    // 499,900.
    summe -= anzahl[static_cast<std::size_t>(messindex)];
    anzahl[static_cast<std::size_t>(messindex)] = messpositionen;
    const long ziel = positionenGesamt - messpositionen;
    // Adds or removes single positions at random orders until the total fits. Orders already at a
    // limit are left as they are and the next one is drawn.
    while (summe != ziel) {
        const int k = z_.zahl(0, auftragAnzahl - 1);
        if (k == messindex) continue;
        int& n = anzahl[static_cast<std::size_t>(k)];
        if (summe < ziel && n < höchstePositionen) ++n, ++summe;
        else if (summe > ziel && n > 1) --n, --summe;
    }
    return anzahl;
}

// A rental article position of the article with this index; at most
// `höchstens` pieces and at most a sixth of the own branch's stock.
Position Generator::mietposition(int index, int höchstens)
{
    const Mietartikel& a = artikel_[static_cast<std::size_t>(index)];
    Position p;
    p.art = 1;
    p.artikel = index + 1;
    // A sixth of the free items, but at least 1 and at most höchstens, so that several orders at
    // the same time find stock.
    const int obergrenze = std::clamp(static_cast<int>(a.frei.size()) / 6, 1, höchstens);
    // The product of two fractions favours small numbers. With a limit of 16, 0.5 * 0.5 * 16 adds
    // 4 to make 5 pieces; as the product stays below 1, the limit is not exceeded.
    p.anzahl = 1 + static_cast<int>(z_.anteil() * z_.anteil() * obergrenze);
    p.preis = a.preis;
    p.text = a.name;
    return p;
}

std::vector<Position> Generator::positionenPlanen(int anzahl)
{
    std::vector<Position> pos;
    std::set<std::pair<int, int>> schon;
    for (int i = 0; i < anzahl; ++i) {
        Position p;
        // The kind is chosen once, outside the attempts. Were it drawn again after a repeated
        // article, the shares of the kinds would shift.
        const double wahl = z_.anteil();
        // An article of the kinds 1 to 3 that the order already has is drawn again. After the
        // sixth attempt the repeated one is kept, which ends the loop in any case.
        for (int versuch = 0; versuch < 6; ++versuch) {
            // What the own branch does not have is hired in elsewhere, not booked here.
            if (wahl < 0.72) {
                int index = beliebtheit_.ziehen(z_);
                while (artikel_[static_cast<std::size_t>(index)].frei.empty()) index = beliebtheit_.ziehen(z_);
                p = mietposition(index, 16);
            } else if (wahl < 0.78) {
                p.art = 2;
                p.artikel = z_.zahl(1, kombiArtikelAnzahl - reservierteKombis);
                while (kombis_[static_cast<std::size_t>(p.artikel - 1)].kits == 0)
                    p.artikel = z_.zahl(1, kombiArtikelAnzahl - reservierteKombis);
                p.anzahl = z_.ja(0.2) ? 2 : 1;
                p.preis = kombis_[static_cast<std::size_t>(p.artikel - 1)].preis;
                p.text = kombis_[static_cast<std::size_t>(p.artikel - 1)].name;
            } else if (wahl < 0.82) {
                p.art = 3;
                p.artikel = z_.zahl(1, systemAnzahl);
                p.anzahl = z_.ja(0.25) ? 2 : 1;
                p.preis = systeme_[static_cast<std::size_t>(p.artikel - 1)].preis;
                p.text = systeme_[static_cast<std::size_t>(p.artikel - 1)].name;
            } else if (wahl < 0.90) {
                p.art = 22;
                p.artikel = verkaufsbeliebtheit_.ziehen(z_) + 1;
                p.anzahl = z_.zahl(1, 30);
                p.preis = verkauf_[static_cast<std::size_t>(p.artikel - 1)].vk;
                p.text = verkauf_[static_cast<std::size_t>(p.artikel - 1)].name;
            } else if (wahl < 0.95) {
                p.art = 5;
                p.artikel = zufallsPersonal();
                p.anzahl = 1;
                p.preis = 280;
                p.text = QStringLiteral("Techniker");
            } else {
                p.art = 6;
                p.artikel = 0;
                p.anzahl = 1;
                p.preis = 95.0 + z_.zahl(0, 400);
                p.text = z_.ja(0.5) ? QStringLiteral("Transport") : QStringLiteral("Auf- und Abbau");
            }
            // The same article twice in one order happens, but seldom.
            if (p.art >= 5 || schon.insert({p.art, p.artikel}).second) break;
        }
        p.kosten = runden(p.preis / 10);
        // A deleted position still becomes a row, but it adds nothing to the total and sends no
        // material out.
        p.gelöscht = z_.ja(0.01);
        p.späterLos = z_.ja(0.08);
        pos.push_back(p);
    }
    return pos;
}

// The measured order, a large festival that the stock holds: 80 rental
// articles among the 200 most booked, 8 kits of kit articles nobody else
// books, 4 systems made of well-stocked articles only, 5 sale articles and 3
// staff positions.
std::vector<Position> Generator::messpositionenPlanen()
{
    std::vector<Position> pos;
    // Shuffles the 200 first ranks and takes 80 from the front. That gives 80 different articles
    // without having to look for repeated ones.
    std::vector<int> ränge(200);
    for (int r = 0; r < 200; ++r) ränge[static_cast<std::size_t>(r)] = r;
    for (int r = 199; r > 0; --r) std::swap(ränge[static_cast<std::size_t>(r)], ränge[static_cast<std::size_t>(z_.zahl(0, r))]);
    for (int i = 0; i < 80; ++i) pos.push_back(mietposition(nachRang_[static_cast<std::size_t>(ränge[static_cast<std::size_t>(i)])], 4));

    // Kit articles without a usable kit are skipped; the size limit ends the search after eight
    // hits, at 88 positions.
    for (int k = kombiArtikelAnzahl - reservierteKombis + 1; k <= kombiArtikelAnzahl && pos.size() < 88; ++k) {
        const Kombiartikel& ka = kombis_[static_cast<std::size_t>(k - 1)];
        if (ka.kits < 1) continue;
        Position p;
        p.art = 2;
        p.artikel = k;
        p.preis = ka.preis;
        p.text = ka.name;
        pos.push_back(p);
    }

    // Accepts a system made only of sale articles and rental articles of the ranks below 300. One
    // with a kit is refused, since other orders may book those kits too.
    auto gutBestückt = [&](const System& s) {
        return std::all_of(s.zeilen.begin(), s.zeilen.end(), [&](const Systemzeile& z) {
            return z.art == 22 || (z.art == 1 && artikel_[static_cast<std::size_t>(z.artikel - 1)].rang < 300);
        });
    };
    for (std::size_t i = 0; i < systeme_.size() && pos.size() < 92; ++i)
        if (gutBestückt(systeme_[i])) {
            Position p;
            p.art = 3;
            p.artikel = static_cast<int>(i) + 1;
            p.preis = systeme_[i].preis;
            p.text = systeme_[i].name;
            pos.push_back(p);
        }

    // Goes by the size reached and not by a fixed number of rounds, so missing kits or systems are
    // made up with sale articles. The ids are 37, 74, 111 and so on and do not repeat.
    for (int v = 1; pos.size() < 97; ++v) {
        Position p;
        p.art = 22;
        p.artikel = v * 37;
        p.anzahl = z_.zahl(1, 30);
        p.preis = verkauf_[static_cast<std::size_t>(p.artikel - 1)].vk;
        p.text = verkauf_[static_cast<std::size_t>(p.artikel - 1)].name;
        pos.push_back(p);
    }
    while (pos.size() < messpositionen) {
        Position p;
        p.art = 5;
        // The growing size gives each position another person: sizes 97, 98 and 99 lead to the ids
        // 22, 23 and 24.
        p.artikel = erstesPersonal + static_cast<int>(pos.size()) % personalAnzahl;
        p.preis = 280;
        p.text = QStringLiteral("Techniker");
        pos.push_back(p);
    }
    // gelöscht keeps its default of false here, so all 100 positions count when messauftrag looks
    // for the order.
    for (Position& p : pos) p.kosten = runden(p.preis / 10);
    return pos;
}

// Goods out of one dispatch row: a numbered article by its items (the item's
// issue row is the one of its last order), everything else counted per order,
// article and kind.
void Generator::ausgeben(int auftrag, int art, int artikel, int anzahl, double von, double bis, bool zurück,
                         std::map<std::pair<int, int>, int>& gezählt)
{
    // Articles with barcodes are followed item by item, from the free ones only. When those run
    // out, fewer pieces than ordered are issued.
    if (art == 1 && artikel_[static_cast<std::size_t>(artikel - 1)].barcode) {
        Mietartikel& a = artikel_[static_cast<std::size_t>(artikel - 1)];
        for (int k = 0; k < anzahl && !a.frei.empty(); ++k) {
            // The next item that is not lost; a lost item leaves the round.
            Teil* teil = nullptr;
            // Looks at each free item at most once, so the search ends even when all are lost.
            // With 3 free items and a counter of 4, the item with index 1 comes next.
            for (std::size_t n = 0; n < a.frei.size() && !teil; ++n) {
                Teil& t = teile_[static_cast<std::size_t>(a.frei[a.nächstesTeil++ % a.frei.size()] - 1)];
                if (!t.verloren) teil = &t;
            }
            if (!teil) break;
            // Overwrites what an earlier order left here. The last order is right only because
            // aufträge goes through the orders by date.
            teil->auftrag = auftrag;
            teil->ausgabe = von;
            teil->personal = zufallsPersonal();
            teil->rückgabe = zurück ? bis : 0;
            // Only an item due back can be found missing, in 2 of 1000 cases. It keeps its return
            // time, so readers have to check verloren as well.
            teil->verloren = zurück && z_.ja(0.002);
        }
        return;
    }
    // Adds up over the whole order: an article booked singly and again as part of a system ends up
    // in one row.
    gezählt[{art, artikel}] += anzahl;
}

void Generator::aufträge()
{
    // The orders start 3590 days before the key date and cover 3650 days, so that they reach about
    // 60 days beyond it.
    const QDate erster = stichtag().addDays(-3650 + 60);
    const int spanne = 3650;
    // The day of each order, counted from erster: an even spread plus 0 to 3 days. Order index
    // 15,000 falls on day 1825 to 1828.
    std::vector<int> tage(auftragAnzahl);
    for (int k = 0; k < auftragAnzahl; ++k)
        tage[static_cast<std::size_t>(k)] = static_cast<int>(static_cast<long>(k) * spanne / auftragAnzahl) + z_.zahl(0, 3);
    // The random days added can put neighbours out of order. Order numbers, the search for
    // messindex and the last issue of each item all rely on rising dates.
    std::sort(tage.begin(), tage.end());
    const double stichzeit = platform::db::tageszahl(stichtag());
    // Becomes the first order at least 14 days after the key date. The search needs no end test,
    // since the last order lies at least 59 days after it.
    int messindex = 0;
    while (erster.addDays(tage[static_cast<std::size_t>(messindex)]) < stichtag().addDays(14)) ++messindex;
    const std::vector<int> zahlen = positionszahlen(messindex);

    Einfügen auftrag(db_, "Verleihaufträge",
                     {"AuftragNr", "Datum", "SaalNr", "AdressenID", "Text", "Angebot", "Reservierung", "Auftrag",
                      "bisDatum", "Titel", "Gesamtauftrag", "gesperrt", "Gesamtpreis", "Mitteilung", "berechnet",
                      "RechNr", "RechDat", "PersonalID", "geschützt", "Auftragstyp", "Rechzusatz", "abgesagt",
                      "bezahlt", "offen", "Ansprech", "SprachID"});
    Einfügen position(db_, "Auftragsdetaills",
                      {"DetaillID", "AuftragID", "ArtikelID", "HerkunftID", "Anzahl", "Datum", "bisDatum", "Preis",
                       "Kosten", "Rabatt%", "Rabatt", "Rechnungstext", "Artikel", "gelöscht", "Tage", "gesperrt",
                       "Pos", "zuID", "BereichID", "Steuer"});
    Einfügen ladeliste(db_, "Ladeliste", {"DetaillID", "AuftragID", "HerkunftID", "Anzahl", "ArtikelID", "vonDatum",
                                           "bisDatum", "gesperrt", "zuID", "abgesagt", "Ausgegeben"});
    Einfügen kommission(db_, "Kommissionen",
                        {"AuftragID", "ContainerID", "Anzahl", "ArtikelID", "HerkunftID", "InventarNr", "Datum",
                         "Personal1", "geladen", "Personal", "zurück", "LieferantID", "FahrzeugID", "Anzahlzurück",
                         "AbholerID", "RücklieferID", "Rückgabebestätigt", "Station", "Vorstation"});

    Transaktion t(db_);
    int detaillID = 0;
    // Raised before it is used, so the first invoice gets 1001.
    int rechNr = 1000;
    for (int k = 0; k < auftragAnzahl; ++k) {
        const bool messung = k == messindex;
        const int nr = k + 2;  // order 1 is the placeholder of a new database
        const QDate tag = erster.addDays(tage[static_cast<std::size_t>(k)]);
        // The repeated entries are weights: 7 of the 21 are one day, 5 are two days, and the long
        // durations stand there once each. The measured order takes four days.
        const int dauer = messung ? 4 : z_.eins(std::vector<int>{1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 5, 6, 7, 10, 14});
        const double von = zeitpunkt(tag, 8 + z_.zahl(0, 12) / 2, z_.ja(0.5) ? 30 : 0);
        // The first day counts as well, so a one-day event ends on the day it starts.
        const double bis = zeitpunkt(tag.addDays(dauer - 1), 18 + z_.zahl(0, 5), z_.ja(0.5) ? 59 : 0);
        // The material leaves before the event and comes back after it.
        const double ladenVon = z_.ja(0.4) ? zeitpunkt(tag.addDays(-1), 14) : von - 2.0 / 24;
        const double ladenBis = z_.ja(0.5) ? zeitpunkt(tag.addDays(dauer), 10) : bis + 1.0 / 24;
        const int kunde = messung ? ersterKunde : ersterKunde + kundenbeliebtheit_.ziehen(z_);
        const double rabatt = kundenrabatt_[static_cast<std::size_t>(kunde)];
        const bool abgesagt = !messung && z_.ja(0.05);
        // Each state needs the one before it: cancelled orders send nothing out, and only what
        // went out can be back. The measured order lies after the key date, so its material is
        // still in the store.
        const bool ausgegeben = !abgesagt && ladenVon < stichzeit;
        const bool zurück = ausgegeben && ladenBis < stichzeit;

        const std::vector<Position> positionen =
            messung ? messpositionenPlanen() : positionenPlanen(zahlen[static_cast<std::size_t>(k)]);
        double summe = 0;
        std::map<std::pair<int, int>, int> gezählt;
        for (std::size_t i = 0; i < positionen.size(); ++i) {
            const Position& p = positionen[i];
            ++detaillID;
            const double tageBerechnet = p.art == 22 ? 1.0 : dauer;
            // The discount is rounded per piece before multiplying. At 50.00 with 10 % it is 5.00,
            // and two pieces over three days add 45 * 2 * 3 = 270 to the total.
            const double nachlass = runden(p.preis * rabatt / 100);
            if (!p.gelöscht) summe += (p.preis - nachlass) * p.anzahl * tageBerechnet;
            // Pos is the place in the order; a deleted position gets a blank but still uses up its
            // number, so the visible numbers can have gaps.
            position({detaillID, nr, p.artikel, p.art, p.anzahl, von, bis, p.preis, p.kosten, rabatt, nachlass, p.text,
                      p.text.left(50), p.gelöscht, tageBerechnet, "0",
                      p.gelöscht ? QStringLiteral(" ") : QString::number(i + 1), 0, 1, 2});
            // Only the kinds 1 to 3 go into the dispatch list. A sale article gets there only as a
            // line of a system.
            if (p.gelöscht || p.art >= 4) continue;
            // Leaving a day later is possible only when the event lasts longer than a day;
            // otherwise the material would set out too late for it.
            const double lv = p.späterLos && dauer > 1 ? ladenVon + 1 : ladenVon;
            std::vector<Systemzeile> zeilen;
            // A system is not dispatched as such but split into its lines, multiplied by the
            // number ordered: two systems with three pieces each give a line of six.
            if (p.art == 3)
                for (const Systemzeile& s : systeme_[static_cast<std::size_t>(p.artikel - 1)].zeilen)
                    zeilen.push_back({s.art, s.artikel, s.anzahl * p.anzahl});
            else
                zeilen.push_back({p.art, p.artikel, p.anzahl});
            for (const Systemzeile& zeile : zeilen) {
                // All lines of a system carry the DetaillID of its position. Ausgegeben is true
                // only as long as the material is out, not after its return.
                ladeliste({detaillID, nr, zeile.art, zeile.anzahl, zeile.artikel, lv, ladenBis, "0", 0, abgesagt,
                           ausgegeben && !zurück});
                if (ausgegeben) ausgeben(nr, zeile.art, zeile.artikel, zeile.anzahl, lv, ladenBis, zurück, gezählt);
            }
        }
        // Written after the last position, when the amounts are complete. These rows carry
        // InventarNr 0; items followed singly get theirs in teileSchreiben.
        for (const auto& [schlüssel, anzahl] : gezählt) {
            const auto [art, artikel] = schlüssel;
            // Sale material does not come back; now and then a piece is lost.
            const int zurückAnzahl = !zurück || art == 22 ? 0 : anzahl > 1 && z_.ja(0.01) ? anzahl - 1 : anzahl;
            kommission({nr, 0, anzahl, artikel, art, 0, ladenVon, zufallsPersonal(),
                        zurück ? std::floor(ladenBis) : 0.0, zurück ? zufallsPersonal() : 0, zurück ? ladenBis : ladenVon,
                        0, 0, zurückAnzahl, 0, 0, zurückAnzahl, 0, 0});
        }

        const bool vergangen = bis < stichzeit;
        const bool berechnet = zurück && z_.ja(0.97);
        // More than 60 days after the event 99.5 % of the invoices are paid, before that 70 %.
        // Without an invoice nothing can be paid.
        const bool bezahlt = berechnet && (bis < stichzeit - 60 ? z_.ja(0.995) : z_.ja(0.7));
        const QString titel = (aus(anlässe, z_.zahl(0, 14)) + QLatin1Char(' ') + aus(orte, z_.zahl(0, 19)) +
                               QStringLiteral(" %1").arg(tag.year()));
        // Comes after the positions because the open amount needs their sum: 100.00 unpaid becomes
        // 119.00 with tax. The invoice number is raised only for invoiced orders, so the numbers
        // have no gaps.
        auftrag({nr, von, 1, kunde, QStringLiteral(" "), vergangen || z_.ja(0.5), z_.ja(0.3),
                 messung || vergangen || z_.ja(0.7), bis, titel.left(50), 0, "0", 0.0, QStringLiteral(" "), berechnet,
                 berechnet ? Wert(++rechNr) : Wert(), berechnet ? Wert(bis + z_.zahl(1, 5)) : Wert(),
                 z_.eins(sachbearbeiter_), false, z_.ja(0.2) ? 1 : 0, QStringLiteral(" "), abgesagt, bezahlt,
                 berechnet && !bezahlt ? runden(summe * 1.19) : 0.0, 0, 0});
    }
    // Stores the number following the last invoice given out, so it has to come after the loop.
    db_.ausführen(QStringLiteral("UPDATE Einstellungen SET [Text] = ? WHERE EinstellID = 0"), {core::zahltext(rechNr + 1)});
    t.bestätigen();
}

// The items, with their storage place or the order they are out on, and the
// issue row of every item that has been out.
void Generator::teileSchreiben()
{
    Transaktion t(db_);
    Einfügen teil(db_, "Einzelteile",
                  {"InventarNr", "Einsetzbar", "Anschaffungspreis", "Anschaffungsdatum", "ArtikelbezeichnungID",
                   "SerienNr", "KombiID", "gesperrt", "Zusatzcode", "letzteWartung", "Lagerort", "gelöscht",
                   "aktualisiert", "Niederlassung", "AuftragNr", "StationID", "letzteÄnderungPerson", "Löschinfo",
                   "Löschdatum", "abgeschrieben", "Barcodevergeben", "AuftragID"});
    Einfügen kommission(db_, "Kommissionen",
                        {"AuftragID", "ContainerID", "Anzahl", "ArtikelID", "HerkunftID", "InventarNr", "Datum",
                         "Personal1", "geladen", "Personal", "zurück", "LieferantID", "FahrzeugID", "Anzahlzurück",
                         "AbholerID", "RücklieferID", "Rückgabebestätigt", "Station", "Vorstation"});
    for (std::size_t i = 0; i < teile_.size(); ++i) {
        const Teil& x = teile_[i];
        // Item 17 ends in 7 and gets " 40" with the number filled up to eleven digits,
        // 4000000000017; item 18 simply gets " 18".
        const int nr = static_cast<int>(i) + 1;
        const Mietartikel& a = artikel_[static_cast<std::size_t>(x.artikel - 1)];
        // A tenth of the items carry the maker's 13-digit code, the others their inventory number.
        const QString code = nr % 10 == 7 ? QStringLiteral(" 40%1").arg(nr, 11, 10, QLatin1Char('0')) : QStringLiteral(" %1").arg(nr);
        // A lost item has a return time but still counts as out, so its storage place names the
        // order it was lost on.
        const bool draußen = x.auftrag != 0 && (x.rückgabe == 0 || x.verloren);
        const QString lagerort = draußen ? QStringLiteral("Auftrag %1").arg(x.auftrag)
                                         : (nr % 3 == 0 ? QStringLiteral("0") : QStringLiteral("-1"));
        const QDate kauf = stichtag().addDays(-z_.zahl(30, 4300));
        // The serial number is calculated as int: 50,000 * 7919 is about 396 million and fits, but
        // above some 271,000 items it would overflow.
        teil({nr, x.einsetzbar, runden(a.preis * 18), platform::db::tageszahl(kauf), x.artikel,
              a.barcode ? QStringLiteral("SN%1").arg(nr * 7919) : QStringLiteral(" "), x.kombi, "0", code,
              a.barcode ? Wert(platform::db::tageszahl(stichtag().addDays(-z_.zahl(0, 170)))) : Wert(), lagerort,
              x.gelöscht, platform::db::tageszahl(kauf), x.niederlassung, 0, 0, 0,
              x.gelöscht ? QStringLiteral("Defekt, ausgesondert") : QStringLiteral(" "),
              x.gelöscht ? Wert(platform::db::tageszahl(kauf.addDays(400))) : Wert(), 0.0, true, 0});
        // Items that were never issued have no issue row. Neither do those of articles without
        // barcode, which were counted per order.
        if (x.auftrag == 0) continue;
        // For a lost item the return is left out: it has 0 pieces back, and the return column
        // repeats the time of issue.
        const bool zurück = x.rückgabe != 0 && !x.verloren;
        kommission({x.auftrag, 0, 1, x.artikel, 1, nr, x.ausgabe, x.personal, zurück ? std::floor(x.rückgabe) : 0.0,
                    zurück ? x.personal : 0, zurück ? x.rückgabe : x.ausgabe, 0, 0, zurück ? 1 : 0, 0, 0,
                    zurück ? 1 : 0, 0, 0});
    }
    t.bestätigen();
}

// The article with 2,000 items after all others: in the first group, every
// item of the own branch with its inventory number as barcode, every 50th
// written off.
void Generator::messartikelSchreiben()
{
    Transaktion t(db_);
    // The id follows the planned articles, and the items follow number 50,000, so nothing
    // collides. The article is not in artikel_, so no order can have booked it.
    const int id = messartikel();
    Einfügen artikel(db_, "ArtikelBezeichnungen",
                     {"ArtikelBezeichnungID", "ArtikelBezeichnung", "ArtikelgruppenID", "Hersteller", "Typ", "Gewicht",
                      "Prozent", "Preis", "gelöscht", "gesperrt", "Länge", "Breite", "Höhe", "Kosten", "Barcodeerf",
                      "Volumen", "aktualisiert", "letzteÄnderungPerson", "ArtikelNr"});
    artikel({id, QStringLiteral("Bühnenpodest 2x1 Messung"), 1, aus(hersteller, id), QStringLiteral("Typ %1").arg(id), 48.0,
             2.5, 14.0, 0, "0", 2.0, 1.0, 0.2, 1.2, true, 0.4, zeitpunkt(stichtag(), 10), erstesPersonal,
             QStringLiteral("A%1").arg(10000 + id)});
    Einfügen teil(db_, "Einzelteile",
                  {"InventarNr", "Einsetzbar", "Anschaffungspreis", "Anschaffungsdatum", "ArtikelbezeichnungID",
                   "SerienNr", "KombiID", "gesperrt", "Zusatzcode", "Lagerort", "gelöscht", "Niederlassung", "Löschinfo",
                   "Barcodevergeben"});
    for (int i = 1; i <= messartikelTeile; ++i) {
        const int nr = teileAnzahl + i;
        // Marks 40 of the 2,000 items, the numbers 50, 100 and so on, as deleted; 1,960 remain.
        const bool weg = i % 50 == 0;
        teil({nr, true, 250.0, platform::db::tageszahl(stichtag().addDays(-(i % 700))), id,
              QStringLiteral("PD%1").arg(nr), 0, "0", QStringLiteral(" %1").arg(nr), QStringLiteral("-1"), weg,
              eigeneNiederlassung, weg ? QStringLiteral("Bruch") : QStringLiteral(" "), true});
    }
    t.bestätigen();
}

// The year's stock ledger of the sale articles: batches received in the
// course of the year, and goods out taking from them oldest batch first.
void Generator::ledger(Verbindung& fibu, int jahr)
{
    Transaktion t(fibu);
    Einfügen buchung(fibu, "ArtikelKonten",
                     {"ChargenID", "ArtikelID", "Eingang", "Preis", "Länge", "Breite", "Höhe", "Buchungstext",
                      "LSDatum", "BNr", "LieferantID", "PersonalID", "Datum"});
    const QDate anfang(jahr, 1, 2);
    int beleg = 0;
    for (std::size_t i = 0; i < verkauf_.size(); ++i) {
        const Verkaufsartikel& v = verkauf_[i];
        const int id = static_cast<int>(i) + 1;
        const int chargen = z_.zahl(1, 4);
        // This list and the two after it run in parallel: the index is the ChargenID minus 1.
        std::vector<double> bestand;
        std::vector<double> preis;
        std::vector<int> lieferant;
        for (int c = 1; c <= chargen; ++c) {
            const double menge = z_.zahl(10, 200);
            const double p = runden(v.einkauf * (0.9 + z_.anteil() * 0.2));
            const int von = z_.zahl(ersterLieferant, ersterKunde - 1);
            // Batches lie 80 days apart with up to 30 days of chance, so they stay in order of
            // age: the fourth arrives on day 240 to 270 of the count.
            const QDate tag = anfang.addDays((c - 1) * 80 + z_.zahl(0, 30));
            buchung({c, id, menge, p, v.länge, v.breite, v.höhe, QStringLiteral("Einkauf"),
                     platform::db::tageszahl(tag), ++beleg, von, zufallsPersonal(), zeitpunkt(tag, 9)});
            bestand.push_back(menge);
            preis.push_back(p);
            lieferant.push_back(von);
        }
        const int entnahmen = z_.zahl(0, 6);
        // Kept across the withdrawals, so each one goes on with the batch that the last one had
        // begun.
        std::size_t charge = 0;
        for (int e = 0; e < entnahmen; ++e) {
            double rest = z_.zahl(1, 40);
            const QDate tag = anfang.addDays(20 + e * 45 + z_.zahl(0, 20));
            const QString text = core::zahltext(z_.zahl(25000, 30001));
            // Taking 25 from batches of 10 and 50 gives two rows, -10 and -15. When all batches
            // are used up, the rest is not booked, so the stock does not become negative.
            while (rest > 0 && charge < bestand.size()) {
                const double menge = std::min(rest, bestand[charge]);
                // Goods out are booked as negative amounts at the price and with the supplier of
                // their batch. The amounts are whole numbers, so the doubles stay exact and an
                // empty batch reaches exactly 0.
                buchung({static_cast<int>(charge) + 1, id, -menge, preis[charge], v.länge, v.breite, v.höhe, text,
                         Wert(), Wert(), lieferant[charge], zufallsPersonal(), zeitpunkt(tag, 15)});
                bestand[charge] -= menge;
                rest -= menge;
                if (bestand[charge] <= 0) ++charge;
            }
        }
    }
    t.bestätigen();
}

// Scripted dialogs while it lives: nothing waits for an answer, and what is
// shown is kept.
class Dialoge {
public:
    // skript_ is declared before vorher_, so it is fully built when its address is handed over
    // here.
    Dialoge() : vorher_(platform::dialogs::setzeUmsetzung(&skript_)) {}
    // Puts back what was set before, so objects may be nested as long as the inner one ends first.
    ~Dialoge() { platform::dialogs::setzeUmsetzung(vorher_); }
    // A copy would put the old setting back a second time, and the registered address would still
    // be that of the first object's script.
    Dialoge(const Dialoge&) = delete;
    Dialoge& operator=(const Dialoge&) = delete;
    platform::dialogs::Skript& skript() { return skript_; }

private:
    platform::dialogs::Skript skript_;
    platform::dialogs::Umsetzung* vorher_;
};

// A new database as the first start makes it in the folder: created by the
// creators, the branch's stock query, upgraded. Left open as the main connection.
void neueDatenbank(const QString& ordner)
{
    // The creators take folder, branch and workstation from this shared state, so it is filled
    // before they are called.
    auto& z = core::zustand();
    z.Datenpfad = ordner;
    z.StandortID = eigeneNiederlassung;
    z.Arbeitsplatzname = QStringLiteral("Generator");
    z.Datenbankversion = 1;
    Dialoge dialoge;
    // Answers the one question that is expected, the path to the database. The script's list of
    // unexpected dialogs is checked afterwards.
    dialoge.skript().eingabeBeantworten(ordner, QStringLiteral("Geben Sie den Pfad zu der Datenbank an!"));
    schema::DatenbankAnlegen();
    // A dialog nobody expected counts as a failure even when the database is open.
    if (!z.Datenbank.istOffen() || !dialoge.skript().unerwartete().empty())
        throw DbFehler(fn::Unbekannt, QStringLiteral("Die Datenbank konnte nicht angelegt werden."));
    z.Datenbank.abfrageSetzen(QStringLiteral("Bestand2"), schema::bestand2Sql(eigeneNiederlassung));
    upgrade::DatenbankAktualisieren();
}

// The tables, fields, indexes and saved queries that the creators and the
// upgrade make now, as a short hash: a cached database made by other
// creators is not used.
QString schemaKennung()
{
    // Makes a complete empty database in a folder that disappears on return. This happens at every
    // call, also when the cache is already there.
    QTemporaryDir ordner;
    neueDatenbank(ordner.path());
    QCryptographicHash hash(QCryptographicHash::Sha1);
    sqlite3* roh = nullptr;
    sqlite3_open_v2(core::zustand().Datenbank.datei().toUtf8().constData(), &roh, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    // Sorted by type and name, so that the hash does not depend on the order in which the creators
    // made things.
    sqlite3_prepare_v2(roh, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name", -1, &st,
                       nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW)
        for (int i = 0; i < 4; ++i) {
            // The sql column is NULL for indexes that SQLite makes itself; such a value is hashed
            // as empty text.
            const unsigned char* text = sqlite3_column_text(st, i);
            hash.addData(QByteArray(text ? reinterpret_cast<const char*>(text) : "", sqlite3_column_bytes(st, i)));
            // The separator keeps values apart that would read the same when joined: "ab" and "c"
            // against "a" and "bc".
            hash.addData(QByteArray(1, '\n'));
        }
    sqlite3_finalize(st);
    sqlite3_close(roh);
    // Comes before the temporary folder goes, since the shared state still refers to the database
    // in it, and leaves a fresh state for the generation that may follow.
    core::zustandZurücksetzen();
    return QString::fromLatin1(hash.result().toHex().left(10));
}

QString fibuName() { return QStringLiteral("fib%1.mdb").arg(QDate::currentDate().year()); }

} // namespace

void firmendatenbankErzeugen(const QString& ordner)
{
    auto& z = core::zustand();
    // Uses scripted dialogs of its own, which are gone again when it returns; the ones below start
    // with an empty list.
    neueDatenbank(ordner);

    // No dialog is expected from here on; any that is shown ends the generation.
    Dialoge dialoge;
    Generator g(z.Datenbank);
    // The sequence is fixed by what each step leaves behind in the generator; the measured article
    // comes last, behind all other ids.
    g.stammdaten();
    g.aufträge();
    g.teileSchreiben();
    g.messartikelSchreiben();

    // As after the next start: upgraded, stock counted.
    upgrade::DatenbankAktualisieren();
    data::BestandstabelleAufbauen();

    const int jahr = QDate::currentDate().year();
    // Also creates the file that kopieren expects under fibuName, so the cache is complete only
    // with it.
    schema::FibuDatenbankÖffnen(QString::number(jahr));
    if (z.FibuDatenbank.istOffen()) g.ledger(z.FibuDatenbank, jahr);

    // Both results are saved before the reset clears the state they come from. The reset in turn
    // precedes the two throws, so neither leaves the databases in the shared state.
    const bool fibuOffen = z.FibuDatenbank.istOffen();
    const auto unerwartet = dialoge.skript().unerwartete();
    core::zustandZurücksetzen();
    if (!fibuOffen) throw DbFehler(fn::Unbekannt, QStringLiteral("Die Jahresdatenbank konnte nicht geöffnet werden."));
    if (!unerwartet.empty())
        throw DbFehler(fn::Unbekannt, QStringLiteral("Unerwarteter Dialog: ") + unerwartet.front().text);
}

namespace {

// Daten.mdb and the yearly file copied from the cache into the folder, writable.
void kopieren(const QString& cache, const QString& ordner)
{
    for (const QString& datei : {QStringLiteral("Daten.mdb"), fibuName()}) {
        const QString ziel = ordner + QLatin1Char('/') + datei;
        // QFile::copy does not overwrite, so an older copy has to go first; when there is none,
        // the failed removal does not matter.
        QFile::remove(ziel);
        if (!QFile::copy(cache + QLatin1Char('/') + datei, ziel))
            throw DbFehler(fn::Unbekannt, QStringLiteral("%1 kann nicht kopiert werden.").arg(datei));
        // The copy takes over the permissions of the cached file, which might be write-protected.
        QFile(ziel).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// A copy of its own to try the program on, with the settings of a workstation
// that uses it (branch 2, the usual tax rates), so that the program starts on
// it without the first-start prompts. Made once per cached database; what the
// user changes there stays until the database is made anew.
void startkopieAnlegen(const QString& cache)
{
    const QString start = startordner();
    // The database file alone decides. If it is there, the user's copy and settings are left
    // untouched; if not, what remains of the folder is cleared and built anew.
    if (QFileInfo::exists(start + QStringLiteral("/Daten.mdb"))) return;
    QDir(start).removeRecursively();
    QDir().mkpath(start);
    kopieren(cache, start);
    QSettings ini(start + QStringLiteral("/einstellungen/Vorbix/Vorbix.conf"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Pfade/Daten"), start);
    ini.setValue(QStringLiteral("Pfade/User"), QStringLiteral("Firma"));
    ini.setValue(QStringLiteral("Steuer/USt"), QStringLiteral(" 19"));
    ini.setValue(QStringLiteral("Steuer/USt2"), QStringLiteral(" 7"));
    ini.setValue(QStringLiteral("User/Standort"), QStringLiteral("2"));
    ini.sync();
}

} // namespace

QString startordner()
{
    // The name starts with "firma-" like the cache folders, which is why the clearing in
    // firmendatenbankBereitstellen removes it together with them.
    return QDir(QStringLiteral(VORBIX_BENCH_DATEN)).filePath(QStringLiteral("firma-start"));
}

void firmendatenbankBereitstellen(const QString& ordner)
{
    // One folder per version, year and schema; made in a folder of its own and
    // renamed when complete, so that an interrupted run leaves no half
    // database. Databases of other versions, and the copy to try the program
    // on, are removed then.
    const QDir wurzel(QStringLiteral(VORBIX_BENCH_DATEN));
    // A changed schema gives a new name by itself. A change to the generated data alone does not:
    // firmendatenbankVersion has to be raised, or the old cache stays in use.
    const QString name = QStringLiteral("firma-v%1-%2-%3")
                             .arg(firmendatenbankVersion)
                             .arg(QDate::currentDate().year())
                             .arg(schemaKennung());
    const QString cache = wurzel.filePath(name);
    if (!QFileInfo::exists(cache + QStringLiteral("/Daten.mdb"))) {
        // The pattern also matches a ".neu" folder left by an interrupted run, so generation
        // starts in an empty one.
        for (const QString& alt : wurzel.entryList({QStringLiteral("firma-*")}, QDir::Dirs))
            QDir(wurzel.filePath(alt)).removeRecursively();
        // Lies beside its final place and so normally on the same file system, where a rename
        // moves the whole folder in one step.
        const QString neu = cache + QStringLiteral(".neu");
        QDir().mkpath(neu);
        std::printf("Firmendatenbank wird erzeugt (%s) ...\n", qPrintable(QDir(cache).absolutePath()));
        // The text may still be buffered; writing it out now shows it before the long generation
        // and not after it.
        std::fflush(stdout);
        QElapsedTimer uhr;
        uhr.start();
        firmendatenbankErzeugen(neu);
        if (!QDir().rename(neu, cache))
            throw DbFehler(fn::Unbekannt, QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(cache));
        std::printf("Firmendatenbank erzeugt in %.1f s\n", uhr.elapsed() / 1000.0);
        std::fflush(stdout);
    }
    startkopieAnlegen(cache);
    // The caller gets a copy of its own each time, so what a measurement changes does not get into
    // the cache.
    kopieren(cache, ordner);
}

std::int32_t messartikel() { return artikelAnzahl + 1; }

// Needs no stored id: the other orders have at most 60 positions, so a count of exactly
// messpositionen undeleted ones fits the measured order alone. That holds only while nobody
// deletes or adds positions there.
std::int32_t messauftrag(Verbindung& db)
{
    return static_cast<std::int32_t>(
        db.einzelwert(QStringLiteral("SELECT AuftragID FROM Auftragsdetaills WHERE gelöscht = False "
                                     "GROUP BY AuftragID HAVING Count(*) = ?"),
                      {messpositionen})
            .alsGanzzahl());
}

} // namespace bench
