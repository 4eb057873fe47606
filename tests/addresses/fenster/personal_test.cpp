// Staff data, the login password behind the administrator password, and the
// staff badge in the label table.
#include "umgebung.h"

#include "core/kennwort.h"
#include "platform/controls/aenderung.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace adresstest {

// Every test here starts with one stored staff member whose id is in lena. The tests bring her up
// with zeigen(lena), work the window's controls and then read the tables, so a value that merely
// looks right in a field is not taken as saved.
class AdressenfensterPersonal : public MitAdressfenster {
protected:
    long lena = 0;
    void SetUp() override
    {
        // The base has to run first: adresse() inserts into the database it prepares.
        MitAdressfenster::SetUp();
        lena = adresse(QStringLiteral("Lena"), {{QStringLiteral("Personal"), true}});
    }
    // Read from the table at each call, so that a value kept from an earlier call can be compared
    // with the present one. The column may hold a hash, a plain text or the single blank that
    // deleting leaves.
    Wert passwort() { return wert(QStringLiteral("SELECT Passwort FROM Adressen WHERE AdressenID = ?"), {lena}); }
    // The password frame opened with the administrator password.
    void rahmenÖffnen()
    {
        // The answer is queued before the trigger because the prompt is asked while trigger()
        // runs. The test must have set "admin-123" as administrator password beforehand.
        dialoge->eingabeBeantworten(QStringLiteral("admin-123"), QStringLiteral("Bitte das Administratorpasswort eingeben"));
        f->Passwort->trigger();
        // A failed ASSERT leaves this helper alone; the calling test is marked as failed but goes
        // on.
        ASSERT_TRUE(f->Frame14->isVisible());
    }
    void neuesPasswort(const QString& alt, const QString& neu)
    {
        // setText() puts both texts in at once, without key events. A message that the click
        // raises has to be queued before this helper is called.
        f->Text19->setText(alt);
        f->Text20->setText(neu);
        f->Command25->click();
    }
};

TEST_F(AdressenfensterPersonal, PersonalZeigtUndVerbirgtDiePersonaldaten)
{
    // AdrNr ties the row to the address. Religion comes up in element 4 of the field array below.
    einfügen(QStringLiteral("Personaldaten"), {{QStringLiteral("AdrNr"), Wert(lena)}, {QStringLiteral("Religion"), QStringLiteral("rk")}});
    öffnen();
    zeigen(lena);
    EXPECT_EQ(f->Frame12->title(), QStringLiteral("Personaldaten"));
    EXPECT_EQ(f->Personaldaten[4]->text(), QStringLiteral("rk"));
    // Lena is stored as staff, so this click takes the tick away. The eleven fields and labels and
    // the title go, while the frame itself stays visible.
    f->Personal->click();
    for (int i = 0; i < 11; ++i) {
        EXPECT_FALSE(f->Personaldaten[i]->isVisible());
        EXPECT_FALSE(f->Personallabel[i]->isVisible());
    }
    EXPECT_TRUE(f->Frame12->title().isEmpty());
    EXPECT_TRUE(f->Frame12->isVisible());
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Daten geändert!\nÄnderungen speichern?"));
    f->Speichern->trigger();
    // An unticked box is stored as 0; a ticked one reads back as -1, as the next test shows.
    EXPECT_EQ(wert(QStringLiteral("SELECT Personal FROM Adressen WHERE AdressenID = ?"), {lena}).alsGanzzahl(), 0);
    // Taking the tick away hides the staff data but does not delete its row.
    EXPECT_EQ(wert(QStringLiteral("SELECT Religion FROM Personaldaten WHERE AdrNr = ?"), {lena}).alsText(),
              QStringLiteral("rk"));
}

// A new address starts without staff data: ticked "Personal", its boxes are
// empty, not those of the staff member shown before, and the save stores
// none of them for it.
TEST_F(AdressenfensterPersonal, NeueAdresseErbtKeinePersonaldaten)
{
    einfügen(QStringLiteral("Personaldaten"), {{QStringLiteral("AdrNr"), Wert(lena)},
                                               {QStringLiteral("Geburtsdatum"), Wert(QDate(1990, 5, 12))},
                                               {QStringLiteral("Geburtsort"), QStringLiteral("Köln")}});
    öffnen();
    zeigen(lena);
    // These two are ASSERTs because empty boxes later on prove something only if her data had been
    // in them first.
    ASSERT_EQ(f->Personaldaten[0]->text(), QStringLiteral("12.05.1990"));
    ASSERT_EQ(f->Personaldaten[1]->text(), QStringLiteral("Köln"));
    f->Neu->trigger();
    warten();
    // The window gives the new record's number at once. A number above lena shows that it is
    // another row and not the one displayed before.
    const long neu = f->AdrNr->text().toLong();
    ASSERT_GT(neu, lena);
    tippen(f->Suchname, QStringLiteral("Weiß"));
    // On a new address the box starts unticked, so the same click that hides the fields for Lena
    // shows them here.
    f->Personal->click();
    ASSERT_TRUE(f->Personaldaten[0]->isVisible());
    // A box holding just blanks counts as empty; the index is printed so that a failure names its
    // field.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(f->Personaldaten[i]->text().trimmed(), QString()) << i;

    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Daten geändert!\nÄnderungen speichern?"));
    f->Speichern->trigger();
    EXPECT_EQ(wert(QStringLiteral("SELECT Personal FROM Adressen WHERE AdressenID = ?"), {neu}).alsGanzzahl(), -1);
    EXPECT_TRUE(wert(QStringLiteral("SELECT Geburtsdatum FROM Personaldaten WHERE AdrNr = ?"), {neu}).istNull());
    EXPECT_EQ(wert(QStringLiteral("SELECT Geburtsort FROM Personaldaten WHERE AdrNr = ?"), {neu}).alsText().trimmed(),
              QString());
    // The staff member shown before keeps hers.
    EXPECT_EQ(wert(QStringLiteral("SELECT Geburtsdatum FROM Personaldaten WHERE AdrNr = ?"), {lena}).alsDatum(),
              QDate(1990, 5, 12));
}

TEST_F(AdressenfensterPersonal, OhneAdministratorpasswortÖffnetSichNichts)
{
    öffnen();
    zeigen(lena);
    // This test sets no administrator password, so the trigger is answered by this message instead
    // of the prompt.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Sie müssen zuerst ein Administratorpasswort erstellen!"));
    f->Passwort->trigger();
    EXPECT_FALSE(f->Frame14->isVisible());
    // The "Datei" menu is off while the password frame is open, so an enabled menu confirms that
    // the window did not get into that state.
    EXPECT_TRUE(f->Datei->menuAction()->isEnabled());
}

TEST_F(AdressenfensterPersonal, FalschesOderAbgebrochenesAdministratorpasswort)
{
    ASSERT_TRUE(core::administratorPasswortSetzen(QStringLiteral("admin-123")));
    öffnen();
    zeigen(lena);
    // The first answer is a wrong text, the second an empty optional, which stands for a cancelled
    // prompt. Both are expected to end in the same message.
    for (const std::optional<QString>& antwort : {std::optional<QString>(QStringLiteral("falsch")), std::optional<QString>()}) {
        dialoge->eingabeBeantworten(antwort, QStringLiteral("Bitte das Administratorpasswort eingeben"));
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Passwort nicht akzeptiert"));
        f->Passwort->trigger();
        EXPECT_FALSE(f->Frame14->isVisible());
        EXPECT_TRUE(f->Datei->menuAction()->isEnabled());
    }
    // The front entry is the first dialog of the first round, that is the prompt itself and not
    // the refusal after it.
    const auto& prompt = dialoge->angezeigt().front();
    EXPECT_TRUE(prompt.passwort);
    EXPECT_EQ(prompt.titel, QStringLiteral("Vorbix"));
}

TEST_F(AdressenfensterPersonal, PasswortSetzenÄndernLöschen)
{
    ASSERT_TRUE(core::administratorPasswortSetzen(QStringLiteral("admin-123")));
    öffnen();
    zeigen(lena);
    rahmenÖffnen();
    EXPECT_FALSE(f->Datei->menuAction()->isEnabled());
    EXPECT_EQ(f->Text19->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f->Text20->echoMode(), QLineEdit::Password);

    // Without a password the old one is not looked at.
    neuesPasswort(QStringLiteral("egal"), QStringLiteral("Sommer2024"));
    EXPECT_FALSE(f->Frame14->isVisible());
    EXPECT_TRUE(f->Datei->menuAction()->isEnabled());
    // Kept for the comparison after the refused attempts below.
    const QString hash = passwort().alsText();
    EXPECT_TRUE(core::istKennwortHash(hash));
    EXPECT_FALSE(hash.contains(QStringLiteral("Sommer2024")));
    EXPECT_TRUE(core::kennwortPrüfen(QStringLiteral("Sommer2024"), hash));
    // The hash is shown in no field of the window.
    for (QLineEdit* feld : f->findChildren<QLineEdit*>()) EXPECT_NE(feld->text(), hash) << feld->objectName().toStdString();

    // The frame is opened once for the next four attempts: a refusal leaves it open, and the
    // cursor goes to the field at fault, Text19 for the old password and Text20 for the new one.
    rahmenÖffnen();
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Altes Passwort nicht akzeptiert"));
    neuesPasswort(QStringLiteral("Winter"), QStringLiteral("x"));
    EXPECT_TRUE(f->Frame14->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f->Text19);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Passwort zu lang"));
    // Sixteen characters, one more than the longest accepted. The field has to let them in,
    // otherwise the length message could not come.
    neuesPasswort(QStringLiteral("Sommer2024"), QStringLiteral("1234567890123456"));
    EXPECT_EQ(QApplication::focusWidget(), f->Text20);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Engabe fehlt"));
    // Blanks alone count as no input, although blanks around other characters are part of the
    // password.
    neuesPasswort(QStringLiteral("Sommer2024"), QStringLiteral("   "));
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    // None of the three refusals may have touched the stored value.
    EXPECT_EQ(passwort().alsText(), hash);
    // Fifteen characters, blanks around them kept.
    neuesPasswort(QStringLiteral("Sommer2024"), QStringLiteral(" fünfzehn Zei. "));
    EXPECT_FALSE(f->Frame14->isVisible());
    EXPECT_TRUE(core::kennwortPrüfen(QStringLiteral(" fünfzehn Zei. "), passwort().alsText()));
    EXPECT_FALSE(core::kennwortPrüfen(QStringLiteral("fünfzehn Zei."), passwort().alsText()));

    // "Löschen" asks for nothing; afterwards no old password is needed.
    rahmenÖffnen();
    f->Command22->click();
    // Deleting stores one blank, and that value counts as "no password": the next change passes
    // with an empty old one.
    EXPECT_EQ(passwort().alsText(), QStringLiteral(" "));
    EXPECT_FALSE(f->Frame14->isVisible());
    rahmenÖffnen();
    neuesPasswort(QString(), QStringLiteral("neu"));
    EXPECT_TRUE(core::kennwortPrüfen(QStringLiteral("neu"), passwort().alsText()));
}

TEST_F(AdressenfensterPersonal, AltesPasswortInKlartextWirdAngenommen)
{
    ASSERT_TRUE(core::administratorPasswortSetzen(QStringLiteral("admin-123")));
    // The column is filled directly with readable text. The old password is then compared with
    // that text, and the change replaces it by a hash.
    db().ausführen(QStringLiteral("UPDATE Adressen SET Passwort = 'alt' WHERE AdressenID = ?"), {lena});
    öffnen();
    zeigen(lena);
    rahmenÖffnen();
    neuesPasswort(QStringLiteral("alt"), QStringLiteral("neu"));
    EXPECT_TRUE(core::istKennwortHash(passwort().alsText()));
    EXPECT_TRUE(core::kennwortPrüfen(QStringLiteral("neu"), passwort().alsText()));
}

TEST_F(AdressenfensterPersonal, AusweisInDieBarcodetabelle)
{
    // The fixed id makes the badge number predictable, and the blanks around the name show whether
    // it is trimmed.
    einfügen(QStringLiteral("Adressen"), {{QStringLiteral("AdressenID"), 27}, {QStringLiteral("Suchname"), QStringLiteral(" Tom  ")},
                                          {QStringLiteral("Personal"), true}, {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    einfügen(QStringLiteral("Barcodes"), {{QStringLiteral("InventarNr"), QStringLiteral(" 123")},
                                          {QStringLiteral("Artikelbezeichnung"), QStringLiteral("Scheinwerfer")}});
    öffnen();
    zeigen(27);
    // The second round shows that entering the same badge again does not add a second row.
    for (int i = 0; i < 2; ++i) {
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Barcode wurde in die Tabelle eingetragen."));
        f->AdresseBarcode->trigger();
    }
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Meldung"));
    auto rs = db().öffneRecordset(QStringLiteral("SELECT InventarNr, Artikelbezeichnung, Barcodevergeben FROM Barcodes"));
    ASSERT_FALSE(rs.eof());
    // The number is "x" followed by the address id, so 27 gives "x27".
    EXPECT_EQ(rs.feld(0).alsText(), QStringLiteral("x27"));
    EXPECT_EQ(rs.feld(1).alsText(), QStringLiteral("Tom"));
    EXPECT_FALSE(rs.feld(2).alsBool());
    // One row is left out of the earlier " 123" and the two entries.
    EXPECT_EQ(rs.anzahl(), 1);
}

} // namespace adresstest
