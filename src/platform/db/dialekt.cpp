// The program's SQL dialect: cache of translations, cross-tabs, registration.
#include "platform/db/dialekt.h"

#include "platform/db/datenbank.h"
#include "platform/db/dialekt_intern.h"

#include <sqlite3.h>
#include <unordered_map>

namespace platform::db::dialekt {

namespace {

// Turns SQL texts of the dialect into cached translations, builds the final SELECT of a cross-tab
// and prepares a connection for both. übersetze hands out a cross-tab only as its split parts, and
// kreuztabelleAuflösen joins them into one SELECT, first running a query for the headings where
// none are fixed. The translated SQL calls registered functions and names the collation, so
// registriere has to run on a connection before such SQL does.
struct TextHash {
    size_t operator()(const QString& s) const noexcept { return qHash(s); }
};

using Cache = std::unordered_map<QString, Übersetzung, TextHash>;

// Translations kept per generation; a full generation becomes the previous
// one, so that a reference handed out stays valid while the next generation
// fills. The program has one thread; no locking.
constexpr size_t generationsgröße = 4000;

} // namespace

const Übersetzung& übersetze(const QString& sql)
{
    static Cache aktuell, vorher;
    if (auto it = aktuell.find(sql); it != aktuell.end()) return it->second;
    Cache::node_type knoten;
    // A hit in the older generation is moved, not copied: extracting the node and inserting it
    // again keeps the entry at its address, so references already handed out stay good. It has to
    // leave vorher before the clear below, which would destroy it.
    if (auto alt = vorher.find(sql); alt != vorher.end()) knoten = vorher.extract(alt);
    if (aktuell.size() >= generationsgröße) {
        vorher.clear();
        std::swap(aktuell, vorher);
    }
    if (knoten) return aktuell.insert(std::move(knoten)).position->second;
    // Runs only on a miss in both generations. If it throws, nothing is stored, and the same text
    // is read anew on the next call.
    Übersetzung ü = intern::übersetzeText(sql);
    return aktuell.emplace(sql, std::move(ü)).first->second;
}

QString bezeichner(const QString& name)
{
    QString s = name;
    // The name a]b becomes [a]]b], so the ] inside does not end the name early.
    s.replace(u']', QStringLiteral("]]"));
    return u'[' + s + u']';
}

QString kreuztabelleAuflösen(sqlite3* verbindung, const Kreuztabelle& k)
{
    auto fehler = [verbindung]() {
        const QString meldung = QString::fromUtf8(sqlite3_errmsg(verbindung));
        const int nummer = meldung.startsWith(QLatin1String("no such table")) ? fehlernummer::TabelleFehlt
                           : meldung.contains(QLatin1String("syntax error")) ? fehlernummer::Syntax
                                                                            : fehlernummer::Unbekannt;
        throw DbFehler(nummer, QStringLiteral("Die Kreuztabelle kann nicht gelesen werden: ") + meldung);
    };

    QStringList spalten;
    for (int i = 0; i < k.zeilenKöpfe.size(); ++i)
        spalten << k.zeilenKöpfe[i] + QStringLiteral(" AS ") + intern::sqlName(k.zeilenNamen.value(i));

    // The brackets keep an expression such as a OR b whole when a comparison is appended to it.
    const QString pivot = u'(' + k.pivotAusdruck + u')';
    // One column per heading: its name and the condition on the rows it takes.
    auto spalte = [&](const QString& name, const QString& bedingung) {
        // A cell without rows is Null, also for Count.
        QString wert = k.zellenAusdruck;
        // The aggregates themselves carry the condition, so one pass over the rows fills every
        // column. Working on a copy leaves the mark in k.zellenAusdruck for the next heading.
        wert.replace(intern::filterMarke, bedingung);
        spalten << QStringLiteral("CASE WHEN count(*) FILTER (WHERE ") + bedingung + QStringLiteral(") > 0 THEN ") + wert +
                       QStringLiteral(" END AS ") + intern::sqlName(name);
    };

    if (!k.festeKöpfe.isEmpty()) {
        // Fixed headings take the rows by the text of their heading, as numbers
        // are named in the columns taken from the data.
        for (const QString& name : k.festeKöpfe)
            spalte(name, QStringLiteral("d_cstr(") + pivot + QStringLiteral(") = ") + intern::sqlText(name) +
                             QStringLiteral(" COLLATE ") + QLatin1String(kollation));
    } else {
        // ORDER BY 1 sorts by the heading itself, and SQLite puts Null first, so a "<>" column
        // leads the others. A source without rows gives no headings, and the result then has the
        // row headings alone.
        const QByteArray köpfe =
            (QStringLiteral("SELECT DISTINCT ") + k.pivotAusdruck + u' ' + k.quelle + QStringLiteral(" ORDER BY 1")).toUtf8();
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(verbindung, köpfe.constData(), static_cast<int>(köpfe.size()), &st, nullptr) != SQLITE_OK)
            fehler();
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            switch (sqlite3_column_type(st, 0)) {
            case SQLITE_NULL:
                // Null needs IS NULL, since = is never true for it.
                spalte(QStringLiteral("<>"), pivot + QStringLiteral(" IS NULL"));
                break;
            case SQLITE_INTEGER: {
                const QString name = QString::number(sqlite3_column_int64(st, 0));
                // The digits serve as both column name and SQL literal: heading 3 gives the column
                // 3 with the condition (expr) = 3.
                spalte(name, pivot + QStringLiteral(" = ") + name);
                break;
            }
            case SQLITE_FLOAT: {
                const double d = sqlite3_column_double(st, 0);
                spalte(intern::zahlText(d), pivot + QStringLiteral(" = ") + intern::sqlZahl(d));
                break;
            }
            default: {
                const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                                       sqlite3_column_bytes(st, 0));
                // The condition compares with the collation, so spellings that it holds equal fall
                // into the same column.
                spalte(name, pivot + QStringLiteral(" = ") + intern::sqlText(name) + QStringLiteral(" COLLATE ") +
                                 QLatin1String(kollation));
                break;
            }
            }
        }
        // Finalized before the check, so that the statement is released on the error path too; the
        // message comes from the connection, not from the statement.
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) fehler();
    }

    return QStringLiteral("SELECT ") + spalten.join(QStringLiteral(", ")) + u' ' + k.quelle +
           QStringLiteral(" GROUP BY ") + k.gruppierung + QStringLiteral(" ORDER BY ") +
           (k.sortierung.isEmpty() ? k.gruppierung : k.sortierung);
}

void registriere(sqlite3* verbindung)
{
    intern::registriereFunktionen(verbindung);
    // Covers queries and data changes only; SQLite has a separate switch for CREATE statements,
    // which stays as it is.
    sqlite3_db_config(verbindung, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
}

} // namespace platform::db::dialekt
