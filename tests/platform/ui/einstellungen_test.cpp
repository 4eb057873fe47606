// The settings store: missing keys, round trips with umlauts, the folder, and
// the window positions.
#include "platform/settings/einstellungen.h"
#include "support/testumgebung.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Each test writes into a folder of its own and puts the default back.
class UiEinstellungen : public testumgebung::MitOrdner {
protected:
    // The folder is a setting of the whole process, so it is redirected before each test body and
    // no test touches the user's own settings.
    void SetUp() override { settings::setzeOrdner(ordner.path()); }
    // An empty path selects the default again. Google Test runs this after a failed ASSERT too, so
    // the next test does not inherit a folder that is about to be removed.
    void TearDown() override { settings::setzeOrdner(QString()); }
};

// A missing entry reads as empty text, not as an error. After one value is stored, the same
// section with another key and the same key in another section must both stay empty, so a lookup
// needs both parts.
TEST_F(UiEinstellungen, FehlenderSchluesselGibtLeerenText)
{
    for (const char* abschnitt : {"Pfade", "User", "Steuer", "Positionen"}) {
        EXPECT_EQ(settings::lesen(QString::fromUtf8(abschnitt), QStringLiteral("Daten")), QString())
            << abschnitt;
    }
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Daten"), QStringLiteral("/srv/vorbix"));
    EXPECT_EQ(settings::lesen(QStringLiteral("Pfade"), QStringLiteral("User")), QString());
    EXPECT_EQ(settings::lesen(QStringLiteral("User"), QStringLiteral("Daten")), QString());
}

TEST_F(UiEinstellungen, WerteKommenUnveraendertZurueck)
{
    struct Fall {
        const char* abschnitt;
        const char* schlüssel;
        const char* wert;
    };
    // Each value has something a text file could damage: letters outside ASCII, a semicolon and an
    // equals sign, backslashes, a leading blank, and a word that could be taken for a truth value.
    const Fall fälle[] = {
        {"User", "Währung", "€"},
        {"User", "Straße", "Hauptstraße 12; Hof = links"},
        {"Positionen", "SäleerfassungTop", "1234"},
        {"Pfade", "Daten", "C:\\Daten\\Vorbix"},
        {"Steuer", "USt", " 19"},
        {"Pfade", "Safety", "true"},
    };
    // All values are written before the first is read back, so an entry that overwrote another
    // would be noticed.
    for (const Fall& f : fälle)
        settings::speichern(QString::fromUtf8(f.abschnitt), QString::fromUtf8(f.schlüssel),
                            QString::fromUtf8(f.wert));
    for (const Fall& f : fälle) {
        EXPECT_EQ(settings::lesen(QString::fromUtf8(f.abschnitt), QString::fromUtf8(f.schlüssel)),
                  QString::fromUtf8(f.wert))
            << f.abschnitt << "/" << f.schlüssel;
    }
    // The file itself holds them: a fresh reader of the same file sees them.
    QSettings datei(settings::dateipfad(), QSettings::IniFormat);
    // QSettings joins section and key with a slash, so this is the key "Währung" in the section
    // "User".
    EXPECT_EQ(datei.value(QStringLiteral("User/Währung")).toString(), QStringLiteral("€"));
    EXPECT_EQ(datei.value(QStringLiteral("User/Straße")).toString(),
              QStringLiteral("Hauptstraße 12; Hof = links"));
}

TEST_F(UiEinstellungen, SpeichernErsetztDenAltenWert)
{
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("User"), QStringLiteral("Lager"));
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("User"), QStringLiteral("Büro 2"));
    EXPECT_EQ(settings::lesen(QStringLiteral("Pfade"), QStringLiteral("User")), QStringLiteral("Büro 2"));
}

TEST_F(UiEinstellungen, DateiLiegtImGesetztenOrdner)
{
    settings::speichern(QStringLiteral("User"), QStringLiteral("Ort"), QStringLiteral("Köln"));
    EXPECT_EQ(settings::dateipfad(), QDir(ordner.path()).filePath(QStringLiteral("Vorbix/Vorbix.conf")));
    // No explicit flush comes before this, so speichern itself has to see to it that the file
    // exists when it returns.
    EXPECT_TRUE(QFileInfo::exists(settings::dateipfad()));

    // Another folder is another workstation: it does not see the value.
    QTemporaryDir anderer;
    // The change takes effect on the next read; nothing read from the earlier folder may linger.
    settings::setzeOrdner(anderer.path());
    EXPECT_EQ(settings::lesen(QStringLiteral("User"), QStringLiteral("Ort")), QString());
    settings::setzeOrdner(ordner.path());
    // Going back finds the value again, so switching folders leaves the first file as it was.
    EXPECT_EQ(settings::lesen(QStringLiteral("User"), QStringLiteral("Ort")), QStringLiteral("Köln"));
}

// A plain TEST without the fixture, whose SetUp would replace the very default being checked.
TEST(UiEinstellungenStandard, OrdnerIstXdgConfigHome)
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Needs the variable set in the environment of the test run; an empty one would leave nothing
    // to compare the default with.
    ASSERT_FALSE(xdg.isEmpty());
    EXPECT_EQ(settings::ordner(), xdg);
    EXPECT_EQ(settings::dateipfad(), QDir(xdg).filePath(QStringLiteral("Vorbix/Vorbix.conf")));
}

// A position is stored as two text entries in "Positionen", the window's name followed by Top and
// by Left. The arguments come in that order too: 1200 is the top, -45 the left edge, and the
// negative number must survive.
TEST_F(UiEinstellungen, FensterpositionenAlsDezimaltext)
{
    settings::positionSpeichern(QStringLiteral("Säleerfassung"), 1200, -45);
    EXPECT_EQ(settings::lesen(QStringLiteral("Positionen"), QStringLiteral("SäleerfassungTop")),
              QStringLiteral("1200"));
    EXPECT_EQ(settings::lesen(QStringLiteral("Positionen"), QStringLiteral("SäleerfassungLeft")),
              QStringLiteral("-45"));
    const settings::Position p = settings::positionLesen(QStringLiteral("Säleerfassung"));
    EXPECT_EQ(p.top, 1200);
    EXPECT_EQ(p.left, -45);

    // Missing or unreadable edges stay unknown, each on its own.
    settings::speichern(QStringLiteral("Positionen"), QStringLiteral("PreiseTop"), QStringLiteral("abc"));
    settings::speichern(QStringLiteral("Positionen"), QStringLiteral("PreiseLeft"), QStringLiteral("300"));
    const settings::Position q = settings::positionLesen(QStringLiteral("Preise"));
    EXPECT_FALSE(q.top.has_value());
    EXPECT_EQ(q.left, 300);
    // Nothing was ever stored for this name; both edges stay empty instead of turning into 0,
    // which would be a real position.
    const settings::Position r = settings::positionLesen(QStringLiteral("Urlaub"));
    EXPECT_FALSE(r.top.has_value());
    EXPECT_FALSE(r.left.has_value());
}

} // namespace
