/*
 * Gives each test a fresh folder, reset program state and a main connection, and turns whole
 * databases into text lines that can be compared. The connection lives in the global state, so the
 * upgrade code and the helpers here work on the same one. SetUp opens no database: a test first
 * calls leereDatenbank or neueDatenbank, then queries. Comparisons take one abbild before and one
 * after a run, and unterschied words the failure.
 */
#include "umgebung.h"

#include "platform/controls/fenster.h"
#include "platform/settings/einstellungen.h"
#include "schema/schema.h"
#include "core/zustand.h"
#include "support/skript.h"

#include <algorithm>

namespace upgrade_test {

// Returns a reference, so assigning to db() replaces the main connection itself.
Verbindung& db() { return core::zustand().Datenbank; }

void UpgradeUmgebung::SetUp()
{
    ASSERT_TRUE(ordner.isValid());
    // The reset comes first, as it would otherwise wipe the values set below.
    core::zustandZurücksetzen();
    platform::settings::setzeOrdner(ordner.path());
    auto& z = core::zustand();
    z.Datenpfad = ordner.path();
    z.Arbeitsplatzname = QStringLiteral("Platz 1");
    z.StandortID = 2;
    z.Datenbankversion = 1;
}

void UpgradeUmgebung::TearDown()
{
    // Windows go while the state and its connection are still there.
    platform::controls::alleFensterVerwerfen();
    core::zustandZurücksetzen();
}

void UpgradeUmgebung::leereDatenbank() { db() = Verbindung::anlegen(pfad(QStringLiteral("Daten.mdb"))); }

void UpgradeUmgebung::neueDatenbank(const QString& datenordner)
{
    testumgebung::Dialogskript dialoge;
    // The answer must be queued before DatenbankAnlegen asks for the path.
    dialoge->eingabeBeantworten(datenordner.isEmpty() ? ordner.path() : datenordner,
                                QStringLiteral("Geben Sie den Pfad zu der Datenbank an!"));
    schema::DatenbankAnlegen();
    // A failed ASSERT leaves only this method; a caller that must stop too wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(db().istOffen());
}

namespace {

// The mark in front keeps the stored type visible: an integer 5 becomes #5, a floating-point 5 ~5
// and a text 5 stands in quotes, so a changed type shows as a difference.
QString wertText(const Wert& w)
{
    const auto& v = w.variante();
    switch (v.index()) {
    case 0: return QStringLiteral("Null");
    case 1: return QStringLiteral("#") + QString::number(std::get<1>(v));
    // 17 significant digits tell any two different doubles apart.
    case 2: return QStringLiteral("~") + QString::number(std::get<2>(v), 'g', 17);
    case 3: return QLatin1Char('"') + std::get<3>(v) + QLatin1Char('"');
    default: return QStringLiteral("bin:") + QString::fromLatin1(std::get<4>(v).toHex());
    }
}

} // namespace

QString typtext(const FeldDef& f)
{
    // Asked before the type, which would otherwise hide the automatic numbering.
    if (f.autoWert) return QStringLiteral("AutoNumber");
    switch (f.typ) {
    case T::Boolean: return QStringLiteral("Boolean");
    case T::Integer: return QStringLiteral("Integer");
    case T::Long: return QStringLiteral("Long");
    case T::Currency: return QStringLiteral("Currency");
    case T::Single: return QStringLiteral("Single");
    case T::Double: return QStringLiteral("Double");
    case T::DatumZeit: return QStringLiteral("Date/Time");
    case T::Text: return QStringLiteral("Text(%1)").arg(f.größe);
    case T::Memo: return QStringLiteral("Memo");
    }
    return {};
}

QStringList abbild(Verbindung& v)
{
    QStringList zeilen;
    QStringList tabellen = v.tabellen();
    std::sort(tabellen.begin(), tabellen.end());
    for (const QString& t : tabellen) {
        QStringList kopf;
        for (const FeldDef& f : v.felder(t)) kopf << f.name + QLatin1Char(' ') + typtext(f);
        zeilen << QStringLiteral("Tabelle ") + t + QStringLiteral(": ") + kopf.join(QStringLiteral(", "));
        // No ORDER BY: a changed row order counts as a difference too.
        auto rs = v.öffneRecordset(QStringLiteral("SELECT * FROM [%1]").arg(t));
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            QStringList werte;
            for (int i = 0; i < rs.feldAnzahl(); ++i) werte << wertText(rs.feld(i));
            zeilen << QStringLiteral("  ") + werte.join(QStringLiteral(" | "));
        }
    }
    QStringList abfragen = v.abfragen();
    std::sort(abfragen.begin(), abfragen.end());
    for (const QString& a : abfragen) zeilen << QStringLiteral("Abfrage ") + a + QStringLiteral(": ") + v.abfrageSql(a);
    return zeilen;
}

std::string unterschied(const QStringList& vorher, const QStringList& nachher)
{
    std::string text;
    int gezeigt = 0;
    const int n = std::max(vorher.size(), nachher.size());
    // Lines are paired by index, so one inserted line makes the following ones differ as well; the
    // limit of ten keeps the message short.
    for (int i = 0; i < n && gezeigt < 10; ++i) {
        const QString a = i < vorher.size() ? vorher[i] : QStringLiteral("(keine Zeile)");
        const QString b = i < nachher.size() ? nachher[i] : QStringLiteral("(keine Zeile)");
        if (a == b) continue;
        // Cut to 300 characters, so two lines that differ only later look alike here.
        text += "Zeile " + std::to_string(i) + "\n  vorher:  " + a.left(300).toStdString() + "\n  nachher: "
                + b.left(300).toStdString() + "\n";
        ++gezeigt;
    }
    return text;
}

QStringList spalten(const QString& tabelle)
{
    if (!db().tabelleExistiert(tabelle)) return {};
    QStringList namen;
    for (const FeldDef& f : db().felder(tabelle)) namen << f.name;
    return namen;
}

QStringList tabellennamen()
{
    QStringList namen;
    for (const QString& t : db().tabellen()) namen << t.toLower();
    std::sort(namen.begin(), namen.end());
    return namen;
}

Wert wert(const QString& sql, const QList<Wert>& parameter) { return db().einzelwert(sql, parameter); }

} // namespace upgrade_test
