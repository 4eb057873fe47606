// The login window driven as a user would: choose, type, press.
#include "umgebung.h"

#include "platform/controls/fenster.h"
#include "platform/controls/twips.h"
#include "core/kennwort.h"
#include "core/zustand.h"
#include "support/arbeitsplatz.h"
#include "support/skript.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using platform::dialogs::Knopf;
using platform::db::Wert;
namespace ctl = platform::controls;

namespace {

// Fixture that fills the address table, opens the login window through ctl::fenster and works its
// controls as a user would. Tests call öffnen first, since wählen and anmelden use the control
// pointers it sets, and then compare the window, core::zustand().AktuellerBenutzer and the stored
// row.
class Ausweisen : public zugang_test::Zugang {
protected:
    long meier = 0, ohne = 0, schulz = 0;
    // Null until öffnen runs. These four pointers belong to the window opened last, so a test that
    // logs in twice must call öffnen again before the second login.
    ctl::Fenster* fenster = nullptr;
    QComboBox* liste = nullptr;
    QLineEdit* passwort = nullptr;
    QPushButton* ok = nullptr;

    // Each row stands for one case: Meier with a hash, Schulz with clear text, Ohne with a single
    // blank as password, and Kunde, whose false flag must keep him out of the list. His id is not
    // kept because no test needs it.
    void SetUp() override
    {
        Zugang::SetUp();
        meier = mitarbeiter(QStringLiteral("Meier"), core::kennwortHash(QStringLiteral("Geheim1")));
        schulz = mitarbeiter(QStringLiteral("Schulz"), QStringLiteral("alt123"));  // clear text, older database
        ohne = mitarbeiter(QStringLiteral("Ohne"), QStringLiteral(" "));
        mitarbeiter(QStringLiteral("Kunde"), QStringLiteral("x"), false);
    }

    // Returns void because the ASSERT macros leave the function with a plain return. The controls
    // are looked up by object name, so a renamed control fails here.
    void öffnen()
    {
        fenster = ctl::fenster(QStringLiteral("Ausweisen"));
        ASSERT_NE(fenster, nullptr);
        fenster->show();
        liste = fenster->findChild<QComboBox*>(QStringLiteral("Combo1"));
        passwort = fenster->findChild<QLineEdit*>(QStringLiteral("Text1"));
        ok = fenster->findChild<QPushButton*>(QStringLiteral("Command1"));
        ASSERT_TRUE(liste && passwort && ok);
    }
    void wählen(const QString& suchname)
    {
        // Matches the start only, because an entry carries blanks and an id after the name; an
        // exact search for "Meier" would find nothing and return -1.
        const int i = liste->findText(suchname, Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << suchname.toStdString();
        liste->setCurrentIndex(i);
    }
    // Chooses before typing, since only a text change after the choice enables OK. Clearing first
    // matters when the window is still open from a failed attempt: typing appends, so the old text
    // would otherwise stay in front.
    void anmelden(const QString& suchname, const QString& text)
    {
        wählen(suchname);
        passwort->clear();
        zugang_test::tippen(passwort, text);
        ASSERT_TRUE(ok->isEnabled());
        zugang_test::klicken(ok);
    }
    // Asks by window name instead of through fenster, so it doesn't depend on that pointer after a
    // login has unloaded the window.
    bool offen() const { return ctl::istGeladen(QStringLiteral("Ausweisen")); }
};

TEST_F(Ausweisen, ÖffnenListeRahmenUndKnopf)
{
    testumgebung::Dialogskript d;
    öffnen();
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Passwortabfrage"));
    // Staff only, by Suchname, each entry with its hidden id.
    ASSERT_EQ(liste->count(), 4);
    const QStringList namen{QStringLiteral(" Kein Adressat"), QStringLiteral("Meier"), QStringLiteral("Ohne"),
                            QStringLiteral("Schulz")};
    // SetUp inserts Schulz before Ohne, so this order shows sorting by name and not by insertion.
    // The entry with id 1 is not one of SetUp's rows.
    const QList<long> ids{1, meier, ohne, schulz};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(liste->itemText(i), namen[i] + QString(320, QLatin1Char(' ')) + QLatin1Char(' ') + QString::number(ids[i]));
    }
    EXPECT_EQ(liste->currentIndex(), -1);
    EXPECT_TRUE(passwort->text().isEmpty());
    EXPECT_EQ(passwort->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(ok->isEnabled());

    // A working window of 1920 x 1080 pixels at 96 dpi: 23040 x 15750 twips,
    // factors 1.5 and 15750 / 15360; the frame centred a third from the top.
    EXPECT_EQ(fenster->pos(), QPoint(0, 0));
    // At 96 dpi a pixel is 15 twips: 23040 / 15 = 1536 and 15750 / 15 = 1050.
    EXPECT_EQ(fenster->size(), QSize(1536, 1050));
    auto* rahmen = fenster->findChild<QGroupBox*>(QStringLiteral("Frame1"));
    ASSERT_NE(rahmen, nullptr);
    // Compared in twips because whole pixels would lose the fraction: the width 7575 * 1.5 =
    // 11362.5 twips is 757.5 pixels. The left edge is then (23040 - 11362.5) / 2 = 5838.75.
    const QRectF r = *ctl::twipsGeometrie(rahmen);
    const double v = 15750.0 / 15360;
    EXPECT_DOUBLE_EQ(r.width(), 7575 * 1.5);
    EXPECT_DOUBLE_EQ(r.height(), 4455 * v);
    EXPECT_NEAR(r.left(), (23040 - 7575 * 1.5) / 2, 1e-6);
    EXPECT_NEAR(r.top(), (15750 - 4455 * v) / 3, 1e-6);
    EXPECT_EQ(rahmen->title(), QStringLiteral("Logg In"));
    EXPECT_TRUE(rahmen->font().bold());
}

TEST_F(Ausweisen, NurEinTippenNachDerWahlGibtOkFrei)
{
    testumgebung::Dialogskript d;
    öffnen();
    // The first entry never enables OK.
    wählen(QStringLiteral(" Kein Adressat"));
    zugang_test::tippen(passwort, QStringLiteral("abc"));
    EXPECT_FALSE(ok->isEnabled());

    // Typed first, chosen afterwards: disabled until the text changes again.
    wählen(QStringLiteral("Meier"));
    EXPECT_FALSE(ok->isEnabled());
    // The field still holds "abc", so this makes it "abcd"; one more character after the choice is
    // enough.
    zugang_test::tippen(passwort, QStringLiteral("d"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(ok->isDefault());
}

TEST_F(Ausweisen, AnmeldenMitHashUndEnter)
{
    testumgebung::Dialogskript d;
    öffnen();
    wählen(QStringLiteral("Meier"));
    zugang_test::tippen(passwort, QStringLiteral("Geheim1"));
    // The key goes to the password field, not to the button, so this login works only if Enter
    // reaches OK from there.
    zugang_test::taste(passwort, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(core::zustand().AktuellerBenutzer, meier);
    EXPECT_FALSE(offen());
}

TEST_F(Ausweisen, FalschesOderFehlendesPasswort)
{
    // A user is already logged in, so a failed attempt that cleared or changed the id would show.
    // In the last case, Schulz himself, the id can't tell; there the message and the open window
    // do.
    core::zustand().AktuellerBenutzer = schulz;
    öffnen();
    // All cases run in one window: wrong case, a missing last character, a blank typed against a
    // stored blank, and wrong case against clear text.
    struct Fall {
        QString wer;
        QString text;
    };
    // Upper and lower case differ; a staff member without a password cannot log in.
    for (const Fall& f : {Fall{QStringLiteral("Meier"), QStringLiteral("geheim1")},
                          Fall{QStringLiteral("Meier"), QStringLiteral("Geheim")},
                          Fall{QStringLiteral("Ohne"), QStringLiteral(" ")},
                          Fall{QStringLiteral("Schulz"), QStringLiteral("ALT123")}}) {
        SCOPED_TRACE(f.wer.toStdString() + " " + f.text.toStdString());
        // A new script for each case, so the count of one below covers this attempt alone.
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::ok, QStringLiteral("Passwort falsch!"));
        anmelden(f.wer, f.text);
        ASSERT_EQ(d->angezeigt().size(), 1u);
        EXPECT_EQ(d->angezeigt()[0].titel, QStringLiteral("Vorbix"));
        // The window stays as it was, the logged-in staff member too.
        EXPECT_TRUE(offen());
        EXPECT_EQ(passwort->text(), f.text);
        EXPECT_TRUE(liste->currentText().startsWith(f.wer));
        EXPECT_EQ(core::zustand().AktuellerBenutzer, schulz);
    }
    // A rejected attempt must not turn the clear text into a hash.
    EXPECT_EQ(wert(QStringLiteral("SELECT Passwort FROM Adressen WHERE AdressenID = ?"), {schulz}).alsText(),
              QStringLiteral("alt123"));
}

TEST_F(Ausweisen, KlartextEinmalAngenommenUndAlsHashGespeichert)
{
    testumgebung::Dialogskript d;
    öffnen();
    anmelden(QStringLiteral("Schulz"), QStringLiteral("alt123"));
    EXPECT_EQ(core::zustand().AktuellerBenutzer, schulz);
    EXPECT_FALSE(offen());
    const QString gespeichert =
        wert(QStringLiteral("SELECT Passwort FROM Adressen WHERE AdressenID = ?"), {schulz}).alsText();
    EXPECT_TRUE(core::istKennwortHash(gespeichert));

    // The same password logs in again against the hash.
    core::zustand().AktuellerBenutzer = 0;
    öffnen();
    anmelden(QStringLiteral("Schulz"), QStringLiteral("alt123"));
    EXPECT_EQ(core::zustand().AktuellerBenutzer, schulz);
    // Hashes of the same password differ by their salt, so equal text shows that the second login
    // did not write the row again.
    EXPECT_EQ(wert(QStringLiteral("SELECT Passwort FROM Adressen WHERE AdressenID = ?"), {schulz}).alsText(), gespeichert);
}

TEST_F(Ausweisen, AbmeldenOhneWahlUndGelöschteAdresse)
{
    testumgebung::Dialogskript d;
    core::zustand().AktuellerBenutzer = meier;
    öffnen();
    zugang_test::klicken(fenster->findChild<QPushButton*>(QStringLiteral("Command2")));
    EXPECT_EQ(core::zustand().AktuellerBenutzer, 0);
    EXPECT_FALSE(offen());

    // Deleted at another workstation after it was chosen: no login, no message.
    core::zustand().AktuellerBenutzer = schulz;
    öffnen();
    wählen(QStringLiteral("Meier"));
    zugang_test::tippen(passwort, QStringLiteral("Geheim1"));
    // Runs after the choice and the typing, so the list still offers Meier and OK is enabled when
    // his row has gone.
    db().ausführen(QStringLiteral("DELETE FROM Adressen WHERE AdressenID = ?"), {meier});
    zugang_test::klicken(ok);
    EXPECT_FALSE(offen());
    EXPECT_EQ(core::zustand().AktuellerBenutzer, schulz);
}


// Another workstation changes Schulz's row while his clear-text password is
// replaced by its hash: the hash is written only over the text checked;
// otherwise the login checks again what is stored now.
struct AnmeldungNebenherFall {
    // Becomes the last part of the test name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    const char* sql;          // on Schulz's row; ? is his id
    // Needs its own flag because the new hash is computed at run time and bound as a second
    // parameter, while sql takes only the id.
    bool passwortNeu;         // the step sets the password "neu456" instead
    const char* meldung;      // shown afterwards (empty: none)
    bool offen;               // the window afterwards
};

class AnmeldungNebenher : public Ausweisen, public ::testing::WithParamInterface<AnmeldungNebenherFall> {};

TEST_P(AnmeldungNebenher, DerHashErsetztNurDasGepruefteKennwort)
{
    const AnmeldungNebenherFall& fall = GetParam();
    core::zustand().AktuellerBenutzer = meier;
    // Computed once and kept, as a second call would give another salt and the comparison at the
    // end would fail.
    const QString neu = core::kennwortHash(QStringLiteral("neu456"));
    testumgebung::ZweiterArbeitsplatz platz2(datei(), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        if (fall.passwortNeu)
            db().ausführen(QStringLiteral("UPDATE Adressen SET Passwort = ? WHERE AdressenID = ?"), {neu, schulz});
        else
            db().ausführen(QString::fromUtf8(fall.sql), {schulz});
    });
    {
        testumgebung::Dialogskript d;
        // An answer is prepared only where a message is expected; the other cases must finish
        // without one.
        if (*fall.meldung) d->meldungBeantworten(Knopf::ok, QString::fromUtf8(fall.meldung));
        öffnen();
        anmelden(QStringLiteral("Schulz"), QStringLiteral("alt123"));
        ASSERT_TRUE(d.prüfen());
    }
    // Shows that the step really ran, so the results below come from the changed row and not from
    // an ordinary login.
    EXPECT_TRUE(dazwischen.ausgelöst());
    // Nobody new logged in, and the other workstation's row as it left it.
    EXPECT_EQ(core::zustand().AktuellerBenutzer, meier);
    EXPECT_EQ(offen(), fall.offen);
    // After a DELETE there is no row to read, so only the other two cases compare the password.
    if (fall.passwortNeu)
        EXPECT_EQ(wert(QStringLiteral("SELECT Passwort FROM Adressen WHERE AdressenID = ?"), {schulz}).alsText(), neu);
    else if (!QString::fromUtf8(fall.sql).startsWith(QStringLiteral("DELETE")))
        EXPECT_EQ(wert(QStringLiteral("SELECT Passwort FROM Adressen WHERE AdressenID = ?"), {schulz}).alsText(),
                  QStringLiteral("alt123"));
}

// In the first case "alt123" matches the row as read, the step stores the hash of "neu456", and
// the second check rejects "alt123" with the message. In the other two the second check finds no
// staff member, so the window closes silently, even though KeinPersonalMehr leaves the matching
// password in place.
INSTANTIATE_TEST_SUITE_P(
    Zugang, AnmeldungNebenher,
    ::testing::Values(
        AnmeldungNebenherFall{"NeuesKennwort", "", true, "Passwort falsch!", true},
        AnmeldungNebenherFall{"Entfernt", "DELETE FROM Adressen WHERE AdressenID = ?", false, "", false},
        AnmeldungNebenherFall{"KeinPersonalMehr", "UPDATE Adressen SET Personal = False WHERE AdressenID = ?", false,
                              "", false}),
    [](const ::testing::TestParamInfo<AnmeldungNebenherFall>& i) { return std::string(i.param.name); });

} // namespace
