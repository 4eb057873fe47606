/*
 * Marks records as being edited by one workstation through the column gesperrt: '0', blank or Null
 * is free, otherwise it holds the name of the workstation that has the record. Table and column
 * names go into the SQL text and so pass tabellenname and spaltenname first, while values are
 * bound as parameters. The functions that take and release locks swallow a DbFehler, whereas
 * GetSperrinhaber and the constructor of Sperrwächter let it through. Sperrwächter ties a lock to
 * a scope, and AlleEigenenSperrenFreigeben sweeps up what this workstation still holds.
 */
#include "core/sperren.h"

#include "platform/db/datenbank.h"
#include "platform/db/dialekt.h"
#include "platform/dialogs/dialoge.h"
#include "core/zustand.h"

#include <QStringList>

namespace core {

using platform::db::DbFehler;
using platform::db::Wert;
namespace dialogs = platform::dialogs;
namespace fn = platform::db::fehlernummer;

namespace {

// The tables with a lock column gesperrt.
const QStringList& sperrtabellen()
{
    // A table missing here cannot be locked: tabellenname throws for it and
    // AlleEigenenSperrenFreigeben passes it by. A new table with a column gesperrt has to be
    // entered.
    static const QStringList liste{
        QStringLiteral("Ablaufplanung"), QStringLiteral("Abteilungen"), QStringLiteral("Adressen"),
        QStringLiteral("AdressenEigenschaften"), QStringLiteral("AngeboteEinkauf"), QStringLiteral("Anlagen"),
        QStringLiteral("Artikel"), QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("Artikelgruppen"),
        QStringLiteral("ArtikelgruppenEinkauf"), QStringLiteral("ArtikelgruppenStationen"),
        QStringLiteral("Artikelverlustpreise"), QStringLiteral("Auftragsdetaills"),
        QStringLiteral("AuftragsdetaillsVerkauf"), QStringLiteral("Container"), QStringLiteral("Containerinhalt"),
        QStringLiteral("Containertypen"), QStringLiteral("Druckentwürfe"), QStringLiteral("Eigenschaften"),
        QStringLiteral("Einkaufskorb"), QStringLiteral("Einzelteile"), QStringLiteral("Fahrzeuge"),
        QStringLiteral("Gesamtaufträge"), QStringLiteral("KombiArtikel"), QStringLiteral("Kombinationen"),
        QStringLiteral("Kommissionen"), QStringLiteral("Ladeliste"), QStringLiteral("Lagerorte"),
        QStringLiteral("Links"), QStringLiteral("Masseinheiten"), QStringLiteral("Mietstaffeln"),
        QStringLiteral("Mitarbeiter"), QStringLiteral("Mitteilungen"), QStringLiteral("Preisliste"),
        QStringLiteral("Preislistendruck"), QStringLiteral("Projekte"), QStringLiteral("Projektkorb"),
        QStringLiteral("RegelTermine"), QStringLiteral("Stationen"), QStringLiteral("SystemZusammenstellung"),
        QStringLiteral("Systeme"), QStringLiteral("Säle"), QStringLiteral("Tabellendruck"),
        QStringLiteral("Tabellenformat"), QStringLiteral("Termine"), QStringLiteral("Textbausteine"),
        QStringLiteral("Urlaub"), QStringLiteral("Verleihaufträge"), QStringLiteral("Wartungsarbeiten"),
        QStringLiteral("ZugAngebote")};
    return liste;
}

QString gleicherName(const QStringList& namen, const QString& gesucht)
{
    for (const QString& n : namen)
        if (n.compare(gesucht, Qt::CaseInsensitive) == 0) return n;
    return QString();
}

// The table as a quoted name, checked against the tables with a lock column.
QString tabellenname(const QString& tabelle)
{
    // The list's spelling goes into the SQL: "artikel" becomes Artikel, and a text that is no
    // listed table stops here before a statement is built.
    const QString name = gleicherName(sperrtabellen(), tabelle);
    if (name.isEmpty())
        throw DbFehler(fn::ElementFehlt, QStringLiteral("Die Tabelle '%1' hat keine Sperrspalte.").arg(tabelle));
    return platform::db::dialekt::bezeichner(name);
}

// The key column as a quoted name, checked against the table's own columns.
QString spaltenname(const QString& tabelle, const QString& spalte)
{
    // Expects a table that tabellenname has already passed, which is why the callers run that
    // first.
    QStringList spalten;
    for (const auto& f : zustand().Datenbank.felder(tabelle)) spalten << f.name;
    const QString name = gleicherName(spalten, spalte);
    if (name.isEmpty())
        throw DbFehler(fn::ElementFehlt,
                       QStringLiteral("Die Tabelle '%1' hat keine Spalte '%2'.").arg(tabelle, spalte));
    return platform::db::dialekt::bezeichner(name);
}

// Free: "0", empty, or held by this workstation.
const QString kFreiOderEigen = QStringLiteral(
    "(gesperrt Is Null OR Trim(gesperrt) = '' OR gesperrt = '0' OR gesperrt = ?)");

} // namespace

// The text contains one '?', and the caller has to bind this workstation's name at that place in
// the parameter order.
const QString& freiOderEigen() { return kFreiOderEigen; }

// Gives "0" for a free record, for one this workstation holds itself and for a key without a row;
// only another holder is reported, with a message to the user.
QString GetSperrinhaber(const QString& tabelle, const QString& schlüsselspalte, const Wert& schlüssel)
{
    const QString t = tabellenname(tabelle);
    const QString k = spaltenname(tabelle, schlüsselspalte);
    auto rs = zustand().Datenbank.öffneRecordset(
        QStringLiteral("SELECT gesperrt FROM %1 WHERE %2 = ? AND NOT %3").arg(t, k, kFreiOderEigen),
        {schlüssel, zustand().Arbeitsplatzname});
    if (rs.eof()) return QStringLiteral("0");
    const QString inhaber = rs.feld(0).alsText();
    rs.schließen();
    dialogs::meldung(QStringLiteral("Dieser Datenbereich wird gerade von ") + inhaber +
                         QStringLiteral(" bearbeitet!\nSie können zur Zeit keine Änderungen vornehmen !"),
                     dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, QStringLiteral("Der Eingabewächter"));
    return inhaber;
}

bool DatensatzSperren(const QString& tabelle, const QString& schlüsselspalte, const Wert& schlüssel)
{
    try {
        const QString t = tabellenname(tabelle);
        const QString k = spaltenname(tabelle, schlüsselspalte);
        const QString& name = zustand().Arbeitsplatzname;
        // Test and taking are one statement, so two workstations cannot both find the record free:
        // once PC1 is in, gesperrt is 'PC1' and the UPDATE of PC2 changes 0 rows, giving false. A
        // lock this workstation already holds matches again and gives true. False does not tell
        // another holder from a missing key or a database error.
        return zustand().Datenbank.ausführen(
                   QStringLiteral("UPDATE %1 SET gesperrt = ? WHERE %2 = ? AND %3").arg(t, k, kFreiOderEigen),
                   {name, schlüssel, name})
               > 0;
    } catch (const DbFehler&) {
        return false;  // passed over: nothing is taken
    }
}

// Frees the record whoever holds it; EigenenDatensatzFreigeben is the one that looks at the
// holder.
void DatensatzFreigeben(const QString& tabelle, const QString& schlüsselspalte, const Wert& schlüssel)
{
    try {
        const QString t = tabellenname(tabelle);
        const QString k = spaltenname(tabelle, schlüsselspalte);
        zustand().Datenbank.ausführen(QStringLiteral("UPDATE %1 SET gesperrt = '0' WHERE %2 = ?").arg(t, k),
                                      {schlüssel});
    } catch (const DbFehler&) {
        // passed over: nothing is freed
    }
}

void EigenenDatensatzFreigeben(const QString& tabelle, const QString& schlüsselspalte, const Wert& schlüssel)
{
    try {
        const QString t = tabellenname(tabelle);
        const QString k = spaltenname(tabelle, schlüsselspalte);
        zustand().Datenbank.ausführen(QStringLiteral("UPDATE %1 SET gesperrt = '0' WHERE %2 = ? AND gesperrt = ?").arg(t, k),
                                      {schlüssel, zustand().Arbeitsplatzname});
    } catch (const DbFehler&) {
        // passed over: nothing is freed, the lock stays until the program frees its own at the end
    }
}

// Goes by the workstation's name alone, so it also frees locks that a living Sperrwächter on this
// workstation still counts on.
void EigeneSperrenFreigeben(const QString& tabelle)
{
    try {
        zustand().Datenbank.ausführen(
            QStringLiteral("UPDATE %1 SET gesperrt = '0' WHERE gesperrt = ?").arg(tabellenname(tabelle)),
            {zustand().Arbeitsplatzname});
    } catch (const DbFehler&) {
        // passed over: nothing is freed
    }
}

void AlleEigenenSperrenFreigeben()
{
    auto& db = zustand().Datenbank;
    if (!db.istOffen()) return;
    // Only the few held rows are looked at: an index of the rows whose lock
    // is taken keeps this a look-up on the large tables of a long-used database.
    static const QString gehalten = QStringLiteral("gesperrt <> '0'");
    try {
        // Table and column are looked up first, because one failing UPDATE below would end the
        // whole transaction and free nothing.
        const QStringList vorhanden = db.tabellen();
        QStringList mitSperrspalte;
        for (const QString& tabelle : sperrtabellen()) {
            if (gleicherName(vorhanden, tabelle).isEmpty()) continue;
            for (const auto& f : db.felder(tabelle))
                if (f.name.compare(QStringLiteral("gesperrt"), Qt::CaseInsensitive) == 0) mitSperrspalte << tabelle;
        }
        for (const QString& tabelle : mitSperrspalte) {
            // Each index has its own try and is made before the transaction, so a failure costs
            // speed on that table but no release.
            try {
                db.indexAnlegen(tabelle, QStringLiteral("gesperrt"), gehalten);
            } catch (const DbFehler&) {
                // passed over: without the index the rows are found by reading the table
            }
        }
        platform::db::Transaktion t(db);
        // The condition of the index is repeated here because a partial index serves only a query
        // whose WHERE implies it; gesperrt = ? alone does not.
        for (const QString& tabelle : mitSperrspalte)
            db.ausführen(QStringLiteral("UPDATE %1 SET gesperrt = '0' WHERE gesperrt = ? AND %2")
                             .arg(tabellenname(tabelle), gehalten),
                         {zustand().Arbeitsplatzname});
        t.bestätigen();
    } catch (const DbFehler&) {
        // passed over: nothing is freed, the locks stay until the next start
    }
}

Sperrwächter::Sperrwächter(const QString& tabelle, const QString& schlüsselspalte, const Wert& schlüssel)
    : tabelle_(tabelle), schlüsselspalte_(schlüsselspalte), schlüssel_(schlüssel)
{
    // Wrong names throw out of the constructor here; DatensatzSperren would only turn them into
    // false.
    const QString t = tabellenname(tabelle);
    const QString k = spaltenname(tabelle, schlüsselspalte);
    vorher_ = zustand()
                  .Datenbank
                  .einzelwert(QStringLiteral("SELECT Count(*) FROM %1 WHERE %2 = ? AND gesperrt = ?").arg(t, k),
                              {schlüssel, zustand().Arbeitsplatzname})
                  .alsGanzzahl()
              > 0;
    // DatensatzSperren also succeeds on a lock this workstation already has, so the count must
    // come first. With two nested guards on one record the inner one finds 1 row, takes nothing
    // and leaves the release to the outer.
    if (!vorher_) genommen_ = DatensatzSperren(tabelle, schlüsselspalte, schlüssel);
}

// EigenenDatensatzFreigeben catches DbFehler itself; an exception leaving a destructor would end
// the program.
Sperrwächter::~Sperrwächter()
{
    // Only while it is still this workstation's: a lock taken over meanwhile
    // belongs to the workstation that holds it now.
    if (genommen_) EigenenDatensatzFreigeben(tabelle_, schlüsselspalte_, schlüssel_);
}

} // namespace core
