// The salted hash of staff and administrator passwords, and the stored
// administrator password.
#include "umgebung.h"

#include "core/kennwort.h"
#include "core/zustand.h"

#include <QByteArray>
#include <QStringList>

using platform::db::Wert;
using core::Adminprüfung;

namespace {

TEST(Kennwort, HashMitSalzPrüftGenauDasKennwort)
{
    const QString hash = core::kennwortHash(QStringLiteral("Geheim1"));
    const QStringList teile = hash.split(QLatin1Char('$'));
    ASSERT_EQ(teile.size(), 4);
    EXPECT_EQ(teile[0], QStringLiteral("pbkdf2"));
    EXPECT_GE(teile[1].toInt(), 100000);
    EXPECT_EQ(QByteArray::fromBase64(teile[2].toLatin1()).size(), 16);
    EXPECT_EQ(QByteArray::fromBase64(teile[3].toLatin1()).size(), 32);
    EXPECT_LE(hash.size(), 128);  // the width of the password columns
    EXPECT_FALSE(hash.contains(QStringLiteral("Geheim1")));
    EXPECT_TRUE(core::istKennwortHash(hash));

    QString neu = QStringLiteral("unverändert");
    EXPECT_TRUE(core::kennwortPrüfen(QStringLiteral("Geheim1"), hash, &neu));
    EXPECT_EQ(neu, QStringLiteral("unverändert"));  // a hash is not replaced
    EXPECT_FALSE(core::kennwortPrüfen(QStringLiteral("geheim1"), hash));
    EXPECT_FALSE(core::kennwortPrüfen(QStringLiteral("Geheim"), hash));

    // Every hash has a salt of its own.
    const QString zweiter = core::kennwortHash(QStringLiteral("Geheim1"));
    EXPECT_NE(zweiter.split(QLatin1Char('$'))[2], teile[2]);
}

TEST(Kennwort, LeeresKlartextUndFremdesGespeichert)
{
    // Nothing set: no typed text matches, the empty one neither.
    for (const QString& leer : {QString(), QStringLiteral(" "), QStringLiteral("   ")}) {
        EXPECT_FALSE(core::kennwortPrüfen(QString(), leer));
        EXPECT_FALSE(core::kennwortPrüfen(QStringLiteral(" "), leer));
    }

    // Clear text from an older database: exactly, then its hash.
    QString neu;
    EXPECT_FALSE(core::kennwortPrüfen(QStringLiteral("ALT123"), QStringLiteral("alt123"), &neu));
    EXPECT_TRUE(neu.isEmpty());
    EXPECT_TRUE(core::kennwortPrüfen(QStringLiteral("alt123"), QStringLiteral("alt123"), &neu));
    EXPECT_TRUE(core::istKennwortHash(neu));
    EXPECT_TRUE(core::kennwortPrüfen(QStringLiteral("alt123"), neu));
    EXPECT_FALSE(core::istKennwortHash(QStringLiteral("alt123")));

    // A clear-text value that looks like the hash form is still clear text;
    // a long value that is no hash of ours matches nothing.
    EXPECT_TRUE(core::kennwortPrüfen(QStringLiteral("pbkdf2$1$a$b"), QStringLiteral("pbkdf2$1$a$b")));
    const QString kaputt = QStringLiteral("pbkdf2$120000$AAAA$kurz-und-kein-base64-schluessel");
    EXPECT_FALSE(core::istKennwortHash(kaputt));
    EXPECT_FALSE(core::kennwortPrüfen(kaputt, kaputt));
}

class Administratorpasswort : public zugang_test::Zugang {
protected:
    void SetUp() override
    {
        Zugang::SetUp();
    }
    void passwortzeile(const Wert& passwort)
    {
        db().ausführen(QStringLiteral("INSERT INTO Einstellungen (Einstellung, [Text], Text2, Passwort) "
                                      "VALUES (0, 'Passwort', ' ', ?)"),
                       {passwort});
    }
    int passwortzeilen() { return wert(QStringLiteral("SELECT Count(*) FROM Einstellungen WHERE Text = 'Passwort'")).alsInt(); }
    QString gespeichert() { return wert(QStringLiteral("SELECT Passwort FROM Einstellungen WHERE Text = 'Passwort'")).alsText(); }
};

TEST_F(Administratorpasswort, EinmalGesetztDannVerlangt)
{
    EXPECT_FALSE(core::administratorPasswortGesetzt());
    EXPECT_EQ(core::administratorPasswortPrüfen(QStringLiteral("irgendwas")), Adminprüfung::keinPasswort);

    ASSERT_TRUE(core::administratorPasswortSetzen(QStringLiteral("Chef!1")));
    EXPECT_EQ(passwortzeilen(), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT EinstellID FROM Einstellungen WHERE Text = 'Passwort'")).alsInt(), 8);  // after the seed rows 0 to 7
    EXPECT_EQ(wert(QStringLiteral("SELECT Einstellung FROM Einstellungen WHERE Text = 'Passwort'")).alsInt(), 0);
    EXPECT_EQ(wert(QStringLiteral("SELECT Text2 FROM Einstellungen WHERE Text = 'Passwort'")).alsText(), QStringLiteral(" "));
    EXPECT_TRUE(core::istKennwortHash(gespeichert()));

    EXPECT_TRUE(core::administratorPasswortGesetzt());
    EXPECT_EQ(core::administratorPasswortPrüfen(QStringLiteral("Chef!1")), Adminprüfung::akzeptiert);
    EXPECT_EQ(core::administratorPasswortPrüfen(QStringLiteral("chef!1")), Adminprüfung::abgelehnt);
    EXPECT_EQ(core::administratorPasswortPrüfen(QString()), Adminprüfung::abgelehnt);

    // Once set, it is never set again.
    const QString vorher = gespeichert();
    EXPECT_FALSE(core::administratorPasswortSetzen(QStringLiteral("Anderes1")));
    EXPECT_EQ(passwortzeilen(), 1);
    EXPECT_EQ(gespeichert(), vorher);
}

TEST_F(Administratorpasswort, LeereZeileSperrtNiemandenAus)
{
    // An older database holds the row with an empty password: it counts as
    // none set, and setting one fills that row.
    passwortzeile(QStringLiteral(" "));
    EXPECT_EQ(core::administratorPasswortPrüfen(QString()), Adminprüfung::keinPasswort);
    EXPECT_EQ(core::administratorPasswortPrüfen(QStringLiteral(" ")), Adminprüfung::keinPasswort);
    ASSERT_TRUE(core::administratorPasswortSetzen(QStringLiteral("Chef!1")));
    EXPECT_EQ(passwortzeilen(), 1);
    EXPECT_EQ(core::administratorPasswortPrüfen(QStringLiteral("Chef!1")), Adminprüfung::akzeptiert);
}

TEST_F(Administratorpasswort, KlartextWirdBeimErstenPrüfenErsetzt)
{
    passwortzeile(QStringLiteral("Chef!1"));
    EXPECT_EQ(core::administratorPasswortPrüfen(QStringLiteral("CHEF!1")), Adminprüfung::abgelehnt);
    EXPECT_EQ(gespeichert(), QStringLiteral("Chef!1"));
    EXPECT_EQ(core::administratorPasswortPrüfen(QStringLiteral("Chef!1")), Adminprüfung::akzeptiert);
    EXPECT_TRUE(core::istKennwortHash(gespeichert()));
    EXPECT_EQ(core::administratorPasswortPrüfen(QStringLiteral("Chef!1")), Adminprüfung::akzeptiert);
}

TEST_F(Administratorpasswort, ZweiZeilenDieErsteMitPasswortGilt)
{
    // Two workstations appended a row each: all read the lower EinstellID.
    passwortzeile(QStringLiteral("Erstes1"));
    passwortzeile(QStringLiteral("Zweites2"));
    EXPECT_EQ(core::administratorPasswortPrüfen(QStringLiteral("Zweites2")), Adminprüfung::abgelehnt);
    EXPECT_EQ(core::administratorPasswortPrüfen(QStringLiteral("Erstes1")), Adminprüfung::akzeptiert);
}

} // namespace
