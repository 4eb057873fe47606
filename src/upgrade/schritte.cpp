/*
 * Carries out the steps of an upgrade run one after the other, each guarded on its own, so that a
 * failure ends that step and not the run. The steps ask the Lauf object which tables and columns
 * exist; it reads them on demand and keeps them until it is told to forget. The order in a
 * changing step matters: it first takes the stored name and the columns it needs, then forgets the
 * table, then changes the database. Adding an AutoNumber and widening a text field both go through
 * the rebuild by way of an intermediate table.
 */
#include "upgrade/schritte.h"

#include "platform/db/dialekt.h"

namespace upgrade {

using platform::db::DbFehler;
using platform::db::FeldDef;
using platform::db::Feldtyp;
using platform::db::Transaktion;
using platform::db::dialekt::bezeichner;

// ---------------------------------------------------------------- Lauf

QString Lauf::gespeicherterName(const QString& tabelle)
{
    // A list that cannot be read is kept as an empty one, so every table counts as missing until
    // vergessen is called.
    if (!tabellen_) {
        try {
            tabellen_ = db_.tabellen();
        } catch (const DbFehler&) {
            tabellen_ = QStringList();
        }
    }
    for (const QString& t : *tabellen_)
        if (t.compare(tabelle, Qt::CaseInsensitive) == 0) return t;
    return {};
}

const QList<FeldDef>* Lauf::felder(const QString& tabelle)
{
    // Lower case makes two spellings of a table one entry; vergessen removes by the same key.
    const QString schlüssel = tabelle.toLower();
    auto it = felder_.find(schlüssel);
    if (it == felder_.end()) {
        std::optional<QList<FeldDef>> gelesen;
        const QString name = gespeicherterName(tabelle);
        if (!name.isEmpty()) {
            try {
                gelesen = db_.felder(name);
            } catch (const DbFehler&) {
                // An unreadable table counts as missing: the upgrade skips what fails.
            }
        }
        // A missing table is remembered too, as an empty optional, so it is not looked up again
        // before vergessen.
        it = felder_.insert(schlüssel, gelesen);
    }
    // The pointer leads into felder_ and holds only until that hash changes; callers copy what
    // they need before they forget the table.
    return it->has_value() ? &**it : nullptr;
}

std::optional<FeldDef> Lauf::feld(const QString& tabelle, const QString& name)
{
    const QList<FeldDef>* alle = felder(tabelle);
    if (!alle) return std::nullopt;
    for (const FeldDef& f : *alle)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0) return f;
    return std::nullopt;
}

// Drops the whole list of tables with the one column list, since the change may have made or
// removed a table.
void Lauf::vergessen(const QString& tabelle)
{
    felder_.remove(tabelle.toLower());
    tabellen_.reset();
}

// ---------------------------------------------------------------- rebuild

void tabelleUmbauen(Lauf& lauf, const QString& tabelle, const QList<FeldDef>& neueFelder, const QStringList& index)
{
    auto& db = lauf.db();
    const QString name = lauf.gespeicherterName(tabelle);
    const QList<FeldDef>* bisher = lauf.felder(tabelle);
    if (name.isEmpty() || !bisher) return;

    // Collected before vergessen below, which takes away the list that bisher points to.
    QStringList alteSpalten;
    for (const FeldDef& f : *bisher) alteSpalten << bezeichner(f.name);
    QStringList neueSpalten;
    for (const FeldDef& f : neueFelder) neueSpalten << bezeichner(f.name);
    // Index names take the spelling of the new fields; a name that matches none is left out.
    QStringList indexFelder;
    for (const QString& i : index)
        for (const FeldDef& f : neueFelder)
            if (f.name.compare(i, Qt::CaseInsensitive) == 0) indexFelder << f.name;

    const QString zwischen = name + QStringLiteral("_Umbau");
    lauf.vergessen(tabelle);

    Transaktion t(db);
    if (db.tabelleExistiert(zwischen)) db.tabelleLöschen(zwischen);
    db.tabelleAnlegen({zwischen, neueFelder, {}});
    // Only the old columns are named, so a new AutoNumber is given out here. With old columns A, B
    // and new ones A, B, C this copy names A, B and numbers C; the second copy names all three and
    // carries those numbers over.
    db.ausführen(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                     .arg(bezeichner(zwischen), alteSpalten.join(QStringLiteral(", ")), bezeichner(name)));
    db.tabelleLöschen(name);
    db.tabelleAnlegen({name, neueFelder, indexFelder});
    db.ausführen(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                     .arg(bezeichner(name), neueSpalten.join(QStringLiteral(", ")), bezeichner(zwischen)));
    db.tabelleLöschen(zwischen);
    t.bestätigen();
}

// ---------------------------------------------------------------- the four kinds

namespace {

// The size counts for text alone: Text 30 and Text 50 differ, two number fields of unlike size do
// not.
bool gleicherTyp(const FeldDef& a, const FeldDef& b)
{
    if (a.typ != b.typ || a.autoWert != b.autoWert) return false;
    return a.typ != Feldtyp::Text || a.größe == b.größe;
}

void feldschritt(Lauf& lauf, const Feldschritt& s)
{
    const QList<FeldDef>* felder = lauf.felder(s.tabelle);
    if (!felder) return;  // a field step changes no other table
    const std::optional<FeldDef> vorhanden = lauf.feld(s.tabelle, s.feld.name);
    auto& db = lauf.db();

    if (!vorhanden) {
        if (s.feld.autoWert) {
            // An AutoNumber also numbers the rows that are there: the table is
            // made anew with the field as its last column.
            QList<FeldDef> neu = *felder;
            neu << s.feld;
            tabelleUmbauen(lauf, s.tabelle, neu, s.index);
        } else {
            const QString name = lauf.gespeicherterName(s.tabelle);
            lauf.vergessen(s.tabelle);
            db.feldAnfügen(name, s.feld);
        }
        // Reached only when the change above did not throw, so a failed step leaves no mark for
        // angefügt.
        lauf.anfügen(s.tabelle, s.feld.name);
        return;
    }

    switch (s.bestehend) {
    case Bestehend::lassen:
        return;
    case Bestehend::verbreitern: {
        // Nothing is narrowed: a stored width of 50 with 128 asked is rebuilt, 128 with 50 asked
        // stays, and so does a field that is not text.
        if (vorhanden->typ != Feldtyp::Text || vorhanden->größe >= s.feld.größe) return;
        QList<FeldDef> neu = *felder;
        for (FeldDef& f : neu)
            if (f.name.compare(s.feld.name, Qt::CaseInsensitive) == 0) f.größe = s.feld.größe;
        tabelleUmbauen(lauf, s.tabelle, neu, s.index);
        return;
    }
    case Bestehend::ersetzen: {
        // Replacing loses the values of the field, so one that already fits must end the step
        // here, or every run would empty it again.
        if (gleicherTyp(*vorhanden, s.feld)) return;
        const QString name = lauf.gespeicherterName(s.tabelle);
        lauf.vergessen(s.tabelle);
        Transaktion t(db);
        db.feldLöschen(name, vorhanden->name);
        db.feldAnfügen(name, s.feld);
        t.bestätigen();
        return;
    }
    }
}

void erzeugerschritt(Lauf& lauf, const Erzeugerschritt& s)
{
    // The creator ends at once when its table exists; otherwise the table is
    // new to this run.
    for (const QString& t : s.tabellen) lauf.vergessen(t);
    s.erzeuger();
}

// Whether a row of the table meets the fill's condition. The rows that do are
// kept in an index of their own (made by the first run that asks), so that on
// a database that is complete the question is one look-up into an empty index.
bool zuFüllen(Lauf& lauf, const QString& tabelle, const QString& feld, const QString& bedingung)
{
    auto& db = lauf.db();
    // The index is only an aid: when it cannot be made, the question below is asked without it.
    überspringend([&] { db.indexAnlegen(tabelle, feld, bedingung); });
    try {
        auto rs = db.öffneRecordset(QStringLiteral("SELECT TOP 1 %1 FROM %2 WHERE %3")
                                        .arg(bezeichner(feld), bezeichner(tabelle), bedingung));
        return !rs.eof();
    } catch (const DbFehler&) {
        return true;  // the question failed: the fill runs as it always did
    }
}

void füllschritt(Lauf& lauf, const Füllschritt& s)
{
    // A fill whose table or field is missing does nothing.
    const std::optional<FeldDef> spalte = lauf.feld(s.tabelle, s.feld);
    if (!spalte) return;
    const QString tabelle = lauf.gespeicherterName(s.tabelle);
    const QString feld = bezeichner(s.feld);
    const QString bedingung = s.bedingung.isEmpty() ? QStringLiteral("isnull(%1)").arg(feld) : s.bedingung;
    if (!zuFüllen(lauf, tabelle, spalte->name, bedingung)) return;
    // All four parts go in by one arg call, so a percent sign with a digit inside the expression
    // or condition is not taken for a placeholder.
    const QString sql = QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4")
                            .arg(bezeichner(tabelle), feld,
                                 s.ausdruck.isEmpty() ? QStringLiteral("?") : s.ausdruck, bedingung);
    if (s.ausdruck.isEmpty())
        lauf.db().ausführen(sql, {s.wert});
    else
        lauf.db().ausführen(sql);
}

void entfernschritt(Lauf& lauf, const Entfernschritt& s)
{
    const QString name = lauf.gespeicherterName(s.tabelle);
    if (name.isEmpty()) return;
    lauf.vergessen(s.tabelle);
    lauf.db().tabelleLöschen(name);
}

} // namespace

void ausführen(Lauf& lauf, const Schritt& schritt)
{
    überspringend([&] {
        std::visit(
            [&](const auto& s) {
                using S = std::decay_t<decltype(s)>;
                // The last branch takes the one kind left, Ablaufschritt; a new kind in the
                // variant needs a branch of its own before it.
                if constexpr (std::is_same_v<S, Feldschritt>)
                    feldschritt(lauf, s);
                else if constexpr (std::is_same_v<S, Erzeugerschritt>)
                    erzeugerschritt(lauf, s);
                else if constexpr (std::is_same_v<S, Füllschritt>)
                    füllschritt(lauf, s);
                else if constexpr (std::is_same_v<S, Entfernschritt>)
                    entfernschritt(lauf, s);
                else
                    s.ablauf(lauf);
            },
            schritt);
    });
}

void ausführen(Lauf& lauf, const std::vector<Schritt>& schritte)
{
    for (const Schritt& s : schritte) ausführen(lauf, s);
}

} // namespace upgrade
