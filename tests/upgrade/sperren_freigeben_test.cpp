// This workstation's locks freed in one go, as the end and the start of the
// program do it: every table of an upgraded database with a lock column,
// only the rows this workstation holds, and an older database that lacks
// some of those tables.
#include "umgebung.h"

#include "core/sperren.h"
#include "upgrade/upgrade.h"

#include <QMap>

namespace upgrade_test {
namespace {

class SperrenFreigeben : public UpgradeUmgebung {
protected:
    // The tables that carry a text column gesperrt, with the column's size.
    static QStringList sperrtabellen()
    {
        QStringList l;
        for (const QString& t : db().tabellen())
            for (const auto& f : db().felder(t))
                if (f.name.compare(QStringLiteral("gesperrt"), Qt::CaseInsensitive) == 0 && f.typ == T::Text) l << t;
        l.sort();
        return l;
    }
    static long anzahl(const QString& tabelle, const QString& inhaber)
    {
        return static_cast<long>(
            wert(QStringLiteral("SELECT Count(*) FROM [%1] WHERE gesperrt = ?").arg(tabelle), {inhaber}).alsGanzzahl());
    }
};

TEST_F(SperrenFreigeben, JedeSperrtabelleNurDieEigenenZeilen)
{
    ASSERT_NO_FATAL_FAILURE(neueDatenbank());
    upgrade::DatenbankAktualisieren();
    const QStringList tabellen = sperrtabellen();
    ASSERT_EQ(tabellen.size(), 50);
    QMap<QString, long> freiVorher;  // seed rows
    for (const QString& t : tabellen) freiVorher[t] = anzahl(t, QStringLiteral("0"));
    for (const QString& t : tabellen)
        for (const char* inhaber : {"Platz 1", "Platz 1", "Platz 2", "0"})
            db().ausführen(QStringLiteral("INSERT INTO [%1] (gesperrt) VALUES (?)").arg(t), {QString::fromUtf8(inhaber)});
    // The categories' Boolean column is no lock.
    db().ausführen(QStringLiteral("INSERT INTO Kategorien (Kategorie, gesperrt) VALUES ('Licht', True)"));

    core::AlleEigenenSperrenFreigeben();

    for (const QString& t : tabellen) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(anzahl(t, QStringLiteral("Platz 1")), 0);
        EXPECT_EQ(anzahl(t, QStringLiteral("Platz 2")), 1);
        EXPECT_EQ(anzahl(t, QStringLiteral("0")), freiVorher[t] + 3);
    }
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Kategorien WHERE Kategorie = 'Licht'")).alsGanzzahl(), -1);
}

TEST_F(SperrenFreigeben, TabellenDieEinerAltenDatenbankFehlenWerdenÜbergangen)
{
    leereDatenbank();
    db().tabelleAnlegen({QStringLiteral("Adressen"), {FeldDef::autoNummer(QStringLiteral("AdressenID")), FeldDef::text(QStringLiteral("gesperrt"), 12)}, {}});
    db().tabelleAnlegen({QStringLiteral("Säle"), {FeldDef::autoNummer(QStringLiteral("SaalNr"))}, {}});  // before the lock column
    db().tabelleAnlegen({QStringLiteral("Verleihaufträge"), {FeldDef::autoNummer(QStringLiteral("AuftragNr")), FeldDef::text(QStringLiteral("gesperrt"), 12)}, {}});
    for (const QString& t : {QStringLiteral("Adressen"), QStringLiteral("Verleihaufträge")})
        for (const char* inhaber : {"Platz 1", "Platz 2"})
            db().ausführen(QStringLiteral("INSERT INTO [%1] (gesperrt) VALUES (?)").arg(t), {QString::fromUtf8(inhaber)});

    core::AlleEigenenSperrenFreigeben();

    for (const QString& t : {QStringLiteral("Adressen"), QStringLiteral("Verleihaufträge")}) {
        EXPECT_EQ(anzahl(t, QStringLiteral("Platz 1")), 0);
        EXPECT_EQ(anzahl(t, QStringLiteral("Platz 2")), 1);
    }
}

} // namespace
} // namespace upgrade_test
