/*
 * Reads, compares and writes single records so that two workstations cannot silently overwrite
 * each other's changes. An edit runs from beginnen, which takes the lock and keeps the fields as
 * read, through any number of calls of speichern, to beenden, which gives the lock back. speichern
 * picks the changed fields and hands them to felderSchreiben, which compares them with the row
 * inside the transaction before updating it. The values read are the shared state: a successful
 * save or a refusal replaces them, so the next save compares against the newer record.
 */
#include "data/satzbearbeitung.h"

#include "core/sperren.h"
#include "core/zustand.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <algorithm>
#include <cmath>

namespace data {

using platform::db::DbFehler;
using platform::db::Feldtyp;
using platform::db::Verbindung;
using platform::db::Wert;
namespace dialogs = platform::dialogs;

namespace {

Verbindung& db() { return core::zustand().Datenbank; }

// A lock column counts as free when it is empty, blank or holds "0"; other text is taken as the
// holder's name.
bool frei(const QString& sperre)
{
    const QString s = sperre.trimmed();
    return s.isEmpty() || s == QStringLiteral("0");
}

// The Boolean columns of a table: an older file may hold 1 for true where
// the program writes -1.
QHash<QString, bool> wahrheitsspalten(Verbindung& v, const QString& tabelle)
{
    QHash<QString, bool> b;
    for (const auto& f : v.felder(tabelle)) b.insert(f.name.toLower(), f.typ == Feldtyp::Boolean);
    return b;
}

// Boolean columns compare by truth, so a stored 1 and a bound -1 are equal; a Null on either side
// falls through to the general comparison.
bool gleich(const Wert& a, const Wert& b, bool wahrheit)
{
    if (wahrheit && !a.istNull() && !b.istNull()) return a.alsBool() == b.alsBool();
    return gleicherFeldwert(a, b);
}

QString spaltenliste(const QStringList& felder)
{
    QStringList namen;
    for (const QString& f : felder) namen << QStringLiteral("[%1]").arg(f);
    return namen.join(QStringLiteral(", "));
}

// The row's columns (a list as spaltenliste gives it), found by its identity.
platform::db::Recordset zeileLesen(Verbindung& v, const GehalteneZeile& z, const QString& spalten)
{
    return v.öffneRecordset(QStringLiteral("SELECT %1 FROM [%2] WHERE %3").arg(spalten, z.tabelle, identität(z)),
                            identitätswerte(z));
}

} // namespace

bool gleicherFeldwert(const Wert& a, const Wert& b)
{
    if (a.istNull() || b.istNull()) return a.istNull() == b.istNull();
    // Rounding to whole ten-thousandths hides floating-point noise: 12.34561 and 12.34559 both
    // become 123456 and count as equal.
    if (a.istZahl() && b.istZahl()) return std::llround(a.alsDouble() * 10000) == std::llround(b.alsDouble() * 10000);
    return a.alsText().trimmed() == b.alsText().trimmed();
}

// Checks come first and the single UPDATE last, so a refusal leaves the row untouched. An empty
// field list returns at once, without looking at the row or its lock and without filling `stand`.
Schreibausgang felderSchreiben(Verbindung& v, const GehalteneZeile& z, const QList<Feldänderung>& felder,
                               bool mitSperre, QHash<QString, Wert>* stand)
{
    if (felder.isEmpty()) return Schreibausgang::geschrieben;
    QStringList namen;
    for (const Feldänderung& f : felder) namen << f.feld;
    const QString sperrspalte = mitSperre ? QStringLiteral("gesperrt, ") : QString();
    auto rs = zeileLesen(v, z, sperrspalte + spaltenliste(namen));
    if (rs.eof()) platform::db::eineZeileGeändert(0, z.fehlt);
    // With the lock column selected in front, the fields start at column 1 instead of 0.
    const int erste = mitSperre ? 1 : 0;
    QHash<QString, Wert> jetzt;
    for (int i = 0; i < felder.size(); ++i) jetzt.insert(felder[i].feld, rs.feld(i + erste));
    const QString sperre = mitSperre ? rs.feld(0).alsText() : QString();
    rs.schließen();
    if (mitSperre && !frei(sperre) && sperre.trimmed() != core::zustand().Arbeitsplatzname) {
        if (stand) *stand = jetzt;
        return Schreibausgang::gesperrt;
    }
    const auto wahrheit = wahrheitsspalten(v, z.tabelle);
    QStringList zuweisungen;
    QList<Wert> werte;
    for (const Feldänderung& f : felder) {
        const bool w = wahrheit.value(f.feld.toLower());
        const Wert& gespeichert = jetzt.value(f.feld);
        // This test must precede the conflict test: with 10 read and 12 wanted, a stored 12 is
        // passed over, while a stored 11 goes on to be refused below.
        if (gleich(gespeichert, f.neu, w)) continue;
        if (f.gelesen && !gleich(gespeichert, *f.gelesen, w)) {
            if (stand) *stand = jetzt;
            return Schreibausgang::geändert;
        }
        // Each assignment has to contain exactly one placeholder, since one value is bound for it.
        zuweisungen << (f.zuweisung.isEmpty() ? QStringLiteral("[%1] = ?").arg(f.feld) : f.zuweisung);
        werte << f.neu;
    }
    if (!zuweisungen.isEmpty()) {
        QString wo = identität(z);
        // The values are bound by position: first those of SET, then the identity, then the
        // workstation's name for the lock condition. Changing the order of the clauses means
        // changing this order too.
        werte << identitätswerte(z);
        if (mitSperre) {
            wo += QStringLiteral(" AND ") + core::freiOderEigen();
            werte << Wert(core::zustand().Arbeitsplatzname);
        }
        const int geändert = v.ausführen(
            QStringLiteral("UPDATE [%1] SET %2 WHERE %3").arg(z.tabelle, zuweisungen.join(QStringLiteral(", ")), wo), werte);
        platform::db::eineZeileGeändert(geändert, z.fehlt);
    }
    if (stand) {
        // What the row holds now: an assignment of its own may store
        // something else than the value bound, so those are read back.
        *stand = jetzt;
        QStringList eigene;
        for (const Feldänderung& f : felder) {
            if (f.zuweisung.isEmpty())
                stand->insert(f.feld, f.neu);
            else
                eigene << f.feld;
        }
        // Without an UPDATE, the values read at the start still stand for these fields, so no
        // second read is needed.
        if (!eigene.isEmpty() && !zuweisungen.isEmpty()) {
            auto nach = zeileLesen(v, z, spaltenliste(eigene));
            for (int i = 0; !nach.eof() && i < eigene.size(); ++i) stand->insert(eigene[i], nach.feld(i));
        }
    }
    return Schreibausgang::geschrieben;
}

// Nz keeps a stored value and takes the bound one only for Null. Each column gets its own UPDATE
// and the row count is not looked at, so a row that is gone or held elsewhere is passed over
// without an error.
void leereFelderFüllen(Verbindung& v, const GehalteneZeile& z, const Feldwerte& felder, bool mitSperre)
{
    QString wo = identität(z);
    if (mitSperre) wo += QStringLiteral(" AND ") + core::freiOderEigen();
    for (const auto& [feld, wert] : felder) {
        QList<Wert> werte{wert};
        werte << identitätswerte(z);
        if (mitSperre) werte << Wert(core::zustand().Arbeitsplatzname);
        v.ausführen(QStringLiteral("UPDATE [%1] SET [%2] = Nz([%2], ?) WHERE %3").arg(z.tabelle, feld, wo), werte);
    }
}

// --- the edit of a panel ----------------------------------------------------------

Satzbearbeitung::Satzbearbeitung(Art art) : art_(std::move(art)) {}

Satzbearbeitung::~Satzbearbeitung() { beenden(); }

void Satzbearbeitung::fehlerMelden(const DbFehler& f) const
{
    dialogs::fehlerMelden(f, art_.fehlerform.value_or(dialogs::Fehlerform{.titel = art_.titel}));
}

bool Satzbearbeitung::beginnen()
{
    // Ends an edit still running on this object, so its lock is released before a new one is
    // taken.
    beenden();
    const GehalteneZeile& z = art_.zeile;
    const Wert schlüssel(static_cast<long long>(z.id));
    try {
        if (art_.mitSperre) {
            // If this workstation held the lock already, sperreGenommen_ stays false and beenden
            // leaves that lock to whoever took it.
            const Wert vorher = db().einzelwert(
                QStringLiteral("SELECT gesperrt FROM [%1] WHERE %2").arg(z.tabelle, identität(z)), identitätswerte(z));
            const bool eigen = !vorher.istNull() && vorher.alsText().trimmed() == core::zustand().Arbeitsplatzname;
            if (!eigen) {
                if (!core::DatensatzSperren(z.tabelle, z.schlüssel, schlüssel)) {
                    // Another workstation's (its name is told), or gone.
                    if (core::GetSperrinhaber(z.tabelle, z.schlüssel, schlüssel) == QStringLiteral("0"))
                        platform::db::eineZeileGeändert(0, z.fehlt);
                    return false;
                }
                // Set before the fields are read, so that a failure there still releases the lock.
                sperreGenommen_ = true;
            }
        }
        auto rs = zeileLesen(db(), z, spaltenliste(art_.felder));
        if (rs.eof()) {
            // The id was given to another record, or the record deleted.
            beenden();
            platform::db::eineZeileGeändert(0, z.fehlt);
        }
        gelesen_.clear();
        for (int i = 0; i < art_.felder.size(); ++i) gelesen_.insert(art_.felder[i], rs.feld(i));
        wahrheit_ = wahrheitsspalten(db(), z.tabelle);
    } catch (const DbFehler& f) {
        // The lock goes back before the message appears, so others need not wait until it is
        // closed. A second call is harmless because the first cleared the flag.
        beenden();
        fehlerMelden(f);
        return false;
    }
    läuft_ = true;
    return true;
}

// Returns a reference into the stored values; copy it if it is needed beyond the next save or
// beginnen.
const Wert& Satzbearbeitung::gelesen(const QString& feld) const
{
    static const Wert leer;
    const auto it = gelesen_.constFind(feld);
    return it == gelesen_.cend() ? leer : *it;
}

bool Satzbearbeitung::geändert(const QString& feld, const Wert& neu) const
{
    return !gleich(gelesen(feld), neu, wahrheit_.value(feld.toLower()));
}

Satzbearbeitung::Ergebnis Satzbearbeitung::speichern(const Feldwerte& neu, const std::function<void()>& dazu,
                                                      const QList<QStringList>& zusammen)
{
    const GehalteneZeile& z = art_.zeile;
    if (!läuft_) {
        fehlerMelden(DbFehler(platform::db::fehlernummer::KeinAktuellerDatensatz, z.fehlt));
        return Ergebnis::fehlt;
    }
    QList<Feldänderung> felder;
    // Each field gets the value read, so dereferencing f.gelesen further down always finds one.
    for (const auto& [feld, wert] : neu) felder << Feldänderung{feld, wert, gelesen(feld)};
    QHash<QString, Wert> stand;
    Schreibausgang ausgang = Schreibausgang::geschrieben;
    try {
        // Leaving this block without bestätigen takes everything back, and it happens before any
        // message below is shown.
        platform::db::Transaktion t(db());
        // Only the fields this user changed: the others are not even
        // compared, so another workstation's change to them stays.
        QList<Feldänderung> geänderte;
        QStringList namen;
        for (const Feldänderung& f : felder)
            if (!gleich(*f.gelesen, f.neu, wahrheit_.value(f.feld.toLower()))) {
                geänderte << f;
                namen << f.feld;
            }
        // The fields that go with a changed one are compared with it; one
        // that holds what was read is passed over by the write.
        for (const QStringList& gruppe : zusammen) {
            // With a group of rate, price and amount, a changed price brings in the other two,
            // provided the caller passed them in `neu`. Groups are walked once in order, so a
            // field added by one group can trigger a later group but not an earlier one.
            if (std::none_of(gruppe.cbegin(), gruppe.cend(), [&](const QString& g) { return namen.contains(g); })) continue;
            for (const Feldänderung& f : felder)
                if (gruppe.contains(f.feld) && !namen.contains(f.feld)) {
                    geänderte << f;
                    namen << f.feld;
                }
        }
        ausgang = felderSchreiben(db(), z, geänderte, art_.mitSperre, &stand);
        // This also holds when no field changed, so `dazu` runs and is committed even then.
        if (ausgang == Schreibausgang::geschrieben) {
            if (dazu) dazu();
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        // A missing record ends the edit; after other engine errors it goes on, and the user can
        // save again.
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) {
            beenden();
            fehlerMelden(f);
            return Ergebnis::fehlt;
        }
        fehlerMelden(f);
        return Ergebnis::fehler;
    }
    switch (ausgang) {
    case Schreibausgang::geschrieben:
        // The stored values become the new basis; otherwise a second save would take this user's
        // own first save for a foreign change.
        for (auto it = stand.cbegin(); it != stand.cend(); ++it) gelesen_.insert(it.key(), it.value());
        return Ergebnis::gespeichert;
    case Schreibausgang::gesperrt:
        try {
            (void)core::GetSperrinhaber(z.tabelle, z.schlüssel, Wert(static_cast<long long>(z.id)));
        } catch (const DbFehler& f) {
            fehlerMelden(f);
        }
        return Ergebnis::gesperrt;
    case Schreibausgang::geändert:
        break;
    }
    // The panel shows the record as stored now: read again whole, since
    // another workstation may have changed more than the field compared.
    try {
        auto rs = zeileLesen(db(), z, spaltenliste(art_.felder));
        // If the row has vanished meanwhile, the earlier values stay; the next save then reports
        // it as gone.
        for (int i = 0; !rs.eof() && i < art_.felder.size(); ++i) gelesen_.insert(art_.felder[i], rs.feld(i));
    } catch (const DbFehler&) {
        // Passed over: the fields compared were read under the write lock.
        for (auto it = stand.cbegin(); it != stand.cend(); ++it) gelesen_.insert(it.key(), it.value());
    }
    // The edit keeps running with its lock, so the panel can show the new values and save against
    // them.
    dialogs::meldung(art_.geändert, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, art_.titel);
    return Ergebnis::geändert;
}

void Satzbearbeitung::beenden()
{
    if (sperreGenommen_) {
        core::EigenenDatensatzFreigeben(art_.zeile.tabelle, art_.zeile.schlüssel, Wert(static_cast<long long>(art_.zeile.id)));
        sperreGenommen_ = false;
    }
    läuft_ = false;
}

} // namespace data
