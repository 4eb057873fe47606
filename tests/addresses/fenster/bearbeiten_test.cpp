// Editing under the record lock, the write right, the save and the ways out
// of the window.
#include "umgebung.h"

#include "orders/auftrag/auftragserfassung.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/statusleiste.h"
#include "core/zustand.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace adresstest {

namespace ctl = platform::controls;

namespace {

const QString kGeändert = QStringLiteral("Daten geändert!\nÄnderungen speichern?");
// The text names the holder of the lock, so tests that expect it must lock the record as PLATZ2.
// The window under test works as PLATZ1.
const QString kFremd = QStringLiteral("Dieser Datenbereich wird gerade von PLATZ2 bearbeitet!\n"
                                      "Sie können zur Zeit keine Änderungen vornehmen !");

} // namespace

// Each test starts with the unlocked address Huber. Edits go through the window, and the results
// are read back from the table, so that the boxes, the change mark and the lock column can be
// compared. Typing through key events runs the locking, while setText() on a box only changes its
// content; tests therefore type one character first when they need the lock.
class AdressenfensterBearbeiten : public MitAdressfenster {
protected:
    long huber = 0;
    void SetUp() override
    {
        MitAdressfenster::SetUp();
        // Short known values make the outcome of typing easy to follow: an x typed at the end of
        // the town gives "Bonnx".
        huber = adresse(QStringLiteral("Huber"), {{QStringLiteral("Ort"), QStringLiteral("Bonn")},
                                                  {QStringLiteral("KundenNr"), QStringLiteral("K1")}});
    }
    // Returns who holds the record: the name of a workstation, or "0" when it is free. A newly
    // created address has NULL here until it is first locked.
    QString gesperrt(long id)
    {
        return wert(QStringLiteral("SELECT gesperrt FROM Adressen WHERE AdressenID = ?"), {id}).alsText();
    }
    QString spalte(const QString& name, long id)
    {
        return wert(QStringLiteral("SELECT [%1] FROM Adressen WHERE AdressenID = ?").arg(name), {id}).alsText();
    }
    // The database as another workstation changes it.
    void andererArbeitsplatz(const QString& sql, const QList<Wert>& werte)
    {
        // A connection of its own is opened for each call, so the change reaches the database past
        // the window, which learns of it only by reading again.
        Verbindung zweite = Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")));
        zweite.ausführen(sql, werte);
    }
};

TEST_F(AdressenfensterBearbeiten, ErstesZeichenLädtNeuUndSperrt)
{
    öffnen();
    zeigen(huber);
    // The window still shows "Bonn" at this point. The x must land behind the value read anew,
    // giving "Berlinx"; "Bonnx" would mean that the user edits stale data.
    andererArbeitsplatz(QStringLiteral("UPDATE Adressen SET Ort = 'Berlin' WHERE AdressenID = ?"), {huber});
    tippen(f->Ort, QStringLiteral("x"));
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Berlinx"));
    EXPECT_EQ(f->StatusBar1->text(2), QStringLiteral("Änderung nicht gespeichert!"));
    EXPECT_EQ(gesperrt(huber), QStringLiteral("PLATZ1"));
    EXPECT_TRUE(f->DatenGeändert);
    EXPECT_TRUE(f->AdresseGesperrt);
    // Holding the lock, the window types on without reloading.
    andererArbeitsplatz(QStringLiteral("UPDATE Adressen SET Ort = 'Hamburg' WHERE AdressenID = ?"), {huber});
    // "Hamburg" is in the table now, but a second reload would throw away the x already typed. The
    // reload therefore belongs to taking the lock and not to each key.
    tippen(f->Ort, QStringLiteral("y"));
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Berlinxy"));
}

TEST_F(AdressenfensterBearbeiten, BackspaceIstEinZeichen)
{
    öffnen();
    zeigen(huber);
    // The key carries the text "\b", so it passes through the same path as a letter: reload, lock,
    // then the edit, which turns "Bonn" into "Bon".
    taste(f->Ort, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Bon"));
    EXPECT_EQ(gesperrt(huber), QStringLiteral("PLATZ1"));
}

TEST_F(AdressenfensterBearbeiten, ZweiterArbeitsplatzBekommtDieSperreNicht)
{
    öffnen();
    zeigen(huber);
    andererArbeitsplatz(QStringLiteral("UPDATE Adressen SET gesperrt = 'PLATZ2' WHERE AdressenID = ?"), {huber});
    // Two answers for the two characters typed: a refusal leaves no trace, so the second character
    // tries for the lock again and is refused again.
    dialoge->meldungBeantworten(Knopf::ok, kFremd);
    dialoge->meldungBeantworten(Knopf::ok, kFremd);
    tippen(f->Ort, QStringLiteral("xy"));
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Bonn"));
    EXPECT_FALSE(f->DatenGeändert);
    // The refused attempts must not overwrite the name of the other holder.
    EXPECT_EQ(gesperrt(huber), QStringLiteral("PLATZ2"));
    // A role box is refused the same way and keeps its state.
    dialoge->meldungBeantworten(Knopf::ok, kFremd);
    f->Lieferant->click();
    // A check box flips before its click is handled, so the refusal has to put the old state back.
    EXPECT_FALSE(f->Lieferant->isChecked());
    EXPECT_FALSE(f->DatenGeändert);

    // Released there, the next character takes the lock here.
    andererArbeitsplatz(QStringLiteral("UPDATE Adressen SET gesperrt = '0' WHERE AdressenID = ?"), {huber});
    // Each attempt looks at the stored lock afresh, so a release elsewhere takes effect without
    // showing the address again.
    tippen(f->Ort, QStringLiteral("z"));
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Bonnz"));
    EXPECT_EQ(gesperrt(huber), QStringLiteral("PLATZ1"));
}

TEST_F(AdressenfensterBearbeiten, PlatzhalterBietetEineNeueAdresseAn)
{
    const QString frage =
        QStringLiteral("Dieser Datensatz darf nicht geändert werden !\nWollen Sie eine neue Adresse erfassen ?");
    // Without a chosen address the window shows record 1, the placeholder, which must not be
    // edited.
    öffnen();
    dialoge->meldungBeantworten(Knopf::nein, frage);
    tippen(f->Ort, QStringLiteral("a"));
    EXPECT_EQ(f->Ort->text(), QStringLiteral(" "));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Achtung!"));
    // Declining drops the character and leaves the placeholder unlocked, so other workstations are
    // not held up by it.
    EXPECT_EQ(gesperrt(1), QStringLiteral("0"));

    dialoge->meldungBeantworten(Knopf::ja, frage);
    tippen(f->Ort, QStringLiteral("a"));
    // Accepting creates an address and shows it. The character typed is dropped here too: the town
    // stays blank and the focus moves to the search name, which has to be filled first.
    const long neu = f->AdrNr->text().toLong();
    EXPECT_GT(neu, huber);
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Kein Suchname"));
    EXPECT_EQ(f->Ort->text(), QStringLiteral(" "));
    EXPECT_EQ(QApplication::focusWidget(), f->Suchname);
    // Creating alone takes no lock; that waits for the first edit of the new record.
    EXPECT_TRUE(wert(QStringLiteral("SELECT gesperrt FROM Adressen WHERE AdressenID = ?"), {neu}).istNull());
    EXPECT_FALSE(f->DatenGeändert);
}

TEST_F(AdressenfensterBearbeiten, RabattfelderNehmenZiffernUndKomma)
{
    öffnen();
    zeigen(huber);
    // A letter is refused with a message, but its key took the lock first.
    const QString keineZahl = QStringLiteral("Der Rabatt ist eine Zahl: nur Ziffern und ein Komma!");
    dialoge->meldungBeantworten(Knopf::ok, keineZahl);
    tippen(f->Kundenrabatt, QStringLiteral("a"));
    EXPECT_EQ(f->Kundenrabatt->text(), QStringLiteral(" "));
    EXPECT_EQ(gesperrt(huber), QStringLiteral("PLATZ1"));
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::ausruf);
    // The field held a blank, which would otherwise stand before the digits typed next.
    f->Kundenrabatt->clear();
    dialoge->meldungBeantworten(Knopf::ok, keineZahl);
    dialoge->meldungBeantworten(Knopf::ok, keineZahl);
    // Of the six characters the minus and the x are refused, one message each, which leaves
    // "12,5".
    tippen(f->Kundenrabatt, QStringLiteral("12,5-x"));
    EXPECT_EQ(f->Kundenrabatt->text(), QStringLiteral("12,5"));
    // A point is the decimal comma, so that 12.5 % stays 12.5 %; Backspace removes.
    f->Lieferantenrabatt->clear();
    tippen(f->Lieferantenrabatt, QStringLiteral("7.25"));
    EXPECT_EQ(f->Lieferantenrabatt->text(), QStringLiteral("7,25"));
    taste(f->Lieferantenrabatt, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(f->Lieferantenrabatt->text(), QStringLiteral("7,2"));

    dialoge->meldungBeantworten(Knopf::ja, kGeändert);
    f->Speichern->trigger();
    // The comma text is turned into a number on saving: "12,5" is stored as 12.5, and "7,2" as
    // 7.2.
    EXPECT_DOUBLE_EQ(wert(QStringLiteral("SELECT Kundenrabatt FROM Adressen WHERE AdressenID = ?"), {huber}).alsDouble(),
                     12.5);
    EXPECT_DOUBLE_EQ(
        wert(QStringLiteral("SELECT Lieferantenrabatt FROM Adressen WHERE AdressenID = ?"), {huber}).alsDouble(), 7.2);
}

// One way of lacking the write right, with the message it brings. Both cases run through the same
// test, since what is blocked is the same and only the text differs.
struct Rechtefall {
    // Becomes part of the test name, where the test framework accepts only letters, digits and
    // underscores.
    const char* name;
    bool angemeldet;
    const char* meldung;
};

// Found by the test framework through the namespace of the type; a failure then prints the name of
// the case instead of its raw bytes.
void PrintTo(const Rechtefall& r, std::ostream* os) { *os << r.name; }

class AdressenfensterSchreibrecht : public AdressenfensterBearbeiten,
                                    public ::testing::WithParamInterface<Rechtefall> {};

TEST_P(AdressenfensterSchreibrecht, OhneSchreibrechtÄndertSichNichts)
{
    const Rechtefall fall = GetParam();
    // Level 1 does not allow writing; MitSchreibrechtWirdGetippt shows that level 3 does.
    rechte(1);
    // User 0 stands for nobody logged in. This must be set before the window is opened and used,
    // and it brings the login message in place of the missing right.
    if (!fall.angemeldet) core::zustand().AktuellerBenutzer = 0;
    öffnen();
    zeigen(huber);
    const QString text = QString::fromUtf8(fall.meldung);
    // One answer each for the letter, the arrow key and the click on the check box.
    for (int i = 0; i < 3; ++i) dialoge->meldungBeantworten(Knopf::ok, text);
    tippen(f->Ort, QStringLiteral("x"));
    taste(f->Ort, Qt::Key_Left, QString());  // also keys that type nothing
    f->Kunde->click();
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Bonn"));
    EXPECT_FALSE(f->Kunde->isChecked());
    EXPECT_FALSE(f->DatenGeändert);
    // The right is checked before the lock is taken, so a reader does not block the record for
    // others.
    EXPECT_EQ(gesperrt(huber), QStringLiteral("0"));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Vorbix"));
    // One answer for creating and one for deleting. The row count below shows that neither got as
    // far as the table.
    for (int i = 0; i < 2; ++i) dialoge->meldungBeantworten(Knopf::ok, text);
    f->Neu->trigger();
    f->löschen->trigger();
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Adressen")).alsGanzzahl(), 4);
}

INSTANTIATE_TEST_SUITE_P(Fälle, AdressenfensterSchreibrecht,
                         ::testing::Values(Rechtefall{"NurLesen", true, "Ihnen fehlt die Berechtigung für diesen Vorgang"},
                                           Rechtefall{"Abgemeldet", false, "Loggen Sie sich ein!"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdressenfensterBearbeiten, MitSchreibrechtWirdGetippt)
{
    rechte(3);
    öffnen();
    zeigen(huber);
    tippen(f->Ort, QStringLiteral("x"));
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Bonnx"));
}

TEST_F(AdressenfensterBearbeiten, RollenfeldMarkiertUndSperrt)
{
    öffnen();
    zeigen(huber);
    // The click itself takes the lock. The key typed next therefore finds it held and does not
    // reload, which would have reset the box to its stored state.
    f->Lieferant->click();
    EXPECT_TRUE(f->Lieferant->isChecked());
    EXPECT_TRUE(f->DatenGeändert);
    EXPECT_EQ(gesperrt(huber), QStringLiteral("PLATZ1"));
    // The typing that follows keeps the click.
    tippen(f->Ort, QStringLiteral("x"));
    EXPECT_TRUE(f->Lieferant->isChecked());
    dialoge->meldungBeantworten(Knopf::ja, kGeändert);
    f->Speichern->trigger();
    EXPECT_EQ(wert(QStringLiteral("SELECT Lieferant FROM Adressen WHERE AdressenID = ?"), {huber}).alsGanzzahl(), -1);
    EXPECT_EQ(spalte(QStringLiteral("Ort"), huber), QStringLiteral("Bonnx"));
}

TEST_F(AdressenfensterBearbeiten, SuchtextUndMitarbeitereditorSperrenNicht)
{
    öffnen();
    zeigen(huber);
    // Text1 and Text4 do not belong to the address record, so typing there passes the lock
    // handling by. No message is queued, so none may appear.
    tippen(f->Text1, QStringLiteral("Hu"));
    f->Command15->click();
    tippen(f->Text4, QStringLiteral("Frau"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("Frau"));
    EXPECT_EQ(gesperrt(huber), QStringLiteral("0"));
    EXPECT_FALSE(f->DatenGeändert);
}

TEST_F(AdressenfensterBearbeiten, SpeichernSchreibtDieFelderUndGibtFrei)
{
    // A second address locked by this same workstation shows that saving releases its locks in the
    // whole table and not just that of the record shown.
    const long andere = adresse(QStringLiteral("Andere"), {{QStringLiteral("gesperrt"), QStringLiteral("PLATZ1")}});
    öffnen();
    zeigen(huber);
    // Typed as a key to take the lock; the fields after it are set directly, which would not lock
    // on their own.
    tippen(f->Suchname, QStringLiteral("t"));
    // Saving trims the surrounding blanks. An emptied street is stored as one blank, and an
    // emptied customer number is replaced by the id of the address.
    f->Vorname->setText(QStringLiteral("  Hans  "));
    f->Straße->clear();
    f->KundenNr->clear();
    f->Personal->click();
    // The staff boxes appear only once the address is marked as staff, and typing into a hidden
    // box would prove nothing.
    ASSERT_TRUE(f->Personaldaten[0]->isVisible());
    tippen(f->Personaldaten[0], QStringLiteral("12.05.1980"));
    // The box still holds the blank that address 1 left in it; the points stay as typed.
    EXPECT_EQ(f->Personaldaten[0]->text(), QStringLiteral(" 12.05.1980"));
    f->Personaldaten[3]->setText(QStringLiteral("deutsch"));

    dialoge->meldungBeantworten(Knopf::ja, kGeändert);
    f->Speichern->trigger();
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(spalte(QStringLiteral("Suchname"), huber), QStringLiteral("Hubert"));
    EXPECT_EQ(spalte(QStringLiteral("Vorname"), huber), QStringLiteral("Hans"));
    EXPECT_EQ(spalte(QStringLiteral("Straße"), huber), QStringLiteral(" "));
    EXPECT_EQ(spalte(QStringLiteral("KundenNr"), huber), QString::number(huber));
    EXPECT_EQ(spalte(QStringLiteral("Personal"), huber), QStringLiteral("-1"));
    // The leading blank in the box does not disturb the reading of the date, which is taken as
    // day, month, year.
    EXPECT_EQ(wert(QStringLiteral("SELECT Geburtsdatum FROM Personaldaten WHERE AdrNr = ?"), {huber}).alsDatum(),
              QDate(1980, 5, 12));
    EXPECT_EQ(wert(QStringLiteral("SELECT Staatsangehörigkeit FROM Personaldaten WHERE AdrNr = ?"), {huber}).alsText(),
              QStringLiteral("deutsch"));
    // Every lock of this workstation is released, the list refreshed.
    EXPECT_EQ(gesperrt(huber), QStringLiteral("0"));
    EXPECT_EQ(gesperrt(andere), QStringLiteral("0"));
    EXPECT_EQ(f->StatusBar1->text(2), QString());
    EXPECT_FALSE(f->DatenGeändert);
    EXPECT_TRUE(texte(f->Liste).contains(QStringLiteral("Hubert")));
}

TEST_F(AdressenfensterBearbeiten, SpeichernAbgelehntOderVerweigert)
{
    öffnen();
    zeigen(huber);
    tippen(f->Ort, QStringLiteral("x"));
    // Declining counts as finishing the edit: the change is given up, and the lock and the mark go
    // with it.
    dialoge->meldungBeantworten(Knopf::nein, kGeändert);
    f->Speichern->trigger();
    EXPECT_EQ(spalte(QStringLiteral("Ort"), huber), QStringLiteral("Bonn"));
    EXPECT_EQ(gesperrt(huber), QStringLiteral("0"));
    EXPECT_FALSE(f->DatenGeändert);

    // Nothing changed: no question.
    f->Speichern->trigger();

    // A blank search name refuses; the changes and the lock stay.
    tippen(f->Suchname, QStringLiteral(" "));
    f->Suchname->setText(QStringLiteral("  "));
    dialoge->meldungBeantworten(Knopf::ja, kGeändert);
    // Two messages in a row: the question is asked first, and only after a yes is the search name
    // checked.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Suchname"));
    f->Speichern->trigger();
    // The window writes this text into the box itself. It is not blank, so the next save accepts
    // it as it stands.
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Kein Suchname!!"));
    EXPECT_TRUE(f->DatenGeändert);
    EXPECT_EQ(gesperrt(huber), QStringLiteral("PLATZ1"));
    EXPECT_EQ(spalte(QStringLiteral("Suchname"), huber), QStringLiteral("Huber"));

    // Saved again unchanged, the text passes as the search name.
    dialoge->meldungBeantworten(Knopf::ja, kGeändert);
    f->Speichern->trigger();
    EXPECT_EQ(spalte(QStringLiteral("Suchname"), huber), QStringLiteral("Kein Suchname!!"));
}

TEST_F(AdressenfensterBearbeiten, PlatzhalterWirdNieGespeichert)
{
    öffnen();
    // The mark is set by hand, since typing would be stopped at the placeholder. Even so the save
    // neither asks nor writes.
    f->DatenGeändert = true;
    f->Ort->setText(QStringLiteral("Irgendwo"));
    f->Speichern->trigger();
    EXPECT_EQ(spalte(QStringLiteral("Ort"), 1), QStringLiteral(" "));
}

TEST_F(AdressenfensterBearbeiten, SchließenOhneÄnderungFragtNichtsUndGibtAllesFrei)
{
    const long andere = adresse(QStringLiteral("Andere"), {{QStringLiteral("gesperrt"), QStringLiteral("PLATZ1")}});
    // Held by another workstation, this lock must outlive the closing; only the locks of PLATZ1
    // are set back to "0".
    const long fremde = adresse(QStringLiteral("Fremde"), {{QStringLiteral("gesperrt"), QStringLiteral("PLATZ2")}});
    öffnen();
    zeigen(huber);
    // Even with this shown, DateiSchaltzentrale leads to the Schaltzentrale and not to the orders
    // window.
    f->anAuftrag->show();
    f->DateiSchaltzentrale->trigger();
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Adressenerfassung")));
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Schaltzentrale"))->isVisible());
    EXPECT_EQ(gesperrt(andere), QStringLiteral("0"));
    EXPECT_EQ(gesperrt(fremde), QStringLiteral("PLATZ2"));
}

TEST_F(AdressenfensterBearbeiten, SchließenMitDoppelterKundennummerBleibtOffen)
{
    adresse(QStringLiteral("Zweite"), {{QStringLiteral("KundenNr"), QStringLiteral("K2")}});
    öffnen();
    zeigen(huber);
    // The key takes the lock; the number already in use by the second address is then set
    // directly.
    tippen(f->KundenNr, QStringLiteral("2"));  // "K12"
    f->KundenNr->setText(QStringLiteral("K2"));
    // Only this message is queued: the duplicate is found before the question about saving would
    // come, and it stops the closing.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kundennummer doppelt!\nDie Eingabe wird nicht gespeichert"));
    f->DateiSchaltzentrale->trigger();
    warten();
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Adressenerfassung")));
    // The duplicate is replaced by the id of the address, here as with an emptied number. The
    // window stays open under its lock so the user can see this.
    EXPECT_EQ(f->KundenNr->text(), QString::number(huber));
    EXPECT_EQ(gesperrt(huber), QStringLiteral("PLATZ1"));
}

TEST_F(AdressenfensterBearbeiten, SchließfeldFragtUndSchließtNachJederAntwort)
{
    öffnen();
    zeigen(huber);
    tippen(f->Ort, QStringLiteral("x"));
    // No discards the change and still closes; the second half of the test answers yes, which
    // saves and closes.
    dialoge->meldungBeantworten(Knopf::nein, kGeändert);
    f->close();
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Adressenerfassung")));
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Schaltzentrale"))->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("Ort"), huber), QStringLiteral("Bonn"));
    EXPECT_EQ(gesperrt(huber), QStringLiteral("0"));

    // The window was unloaded by the first close, so it has to be opened and filled again.
    öffnen();
    zeigen(huber);
    tippen(f->Ort, QStringLiteral("y"));
    dialoge->meldungBeantworten(Knopf::ja, kGeändert);
    f->close();
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Adressenerfassung")));
    EXPECT_EQ(spalte(QStringLiteral("Ort"), huber), QStringLiteral("Bonny"));
    EXPECT_EQ(gesperrt(huber), QStringLiteral("0"));
}

TEST_F(AdressenfensterBearbeiten, SchließfeldBehältÄnderungenEinerVerweigertenSpeicherung)
{
    öffnen();
    zeigen(huber);
    tippen(f->Ort, QStringLiteral("x"));
    f->Suchname->setText(QStringLiteral(" "));
    // After a yes the closing depends on the save. A refused save keeps the window open, as
    // closing would lose the x typed into the town.
    dialoge->meldungBeantworten(Knopf::ja, kGeändert);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Suchname"));
    f->close();
    warten();
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Adressenerfassung")));
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Bonnx"));
    EXPECT_EQ(gesperrt(huber), QStringLiteral("PLATZ1"));
}

TEST_F(AdressenfensterBearbeiten, ZurAuftragserfassung)
{
    öffnen();
    zeigen(huber);
    f->anAuftrag->show();
    // Set without a key event, the empty name marks no change, so no question comes. The check of
    // the name blocks this way out all the same.
    f->Suchname->setText(QStringLiteral(""));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Suchname"));
    f->Schließen->trigger();
    warten();
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Adressenerfassung")));

    f->Suchname->setText(QStringLiteral("Huber"));
    // With a valid name the same action leaves the window and brings up the orders window.
    f->Schließen->trigger();
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Adressenerfassung")));
    EXPECT_TRUE(orders::auftragsfenster()->isVisible());
}

TEST_F(AdressenfensterBearbeiten, MenüsSetzenIhreEinträgeBeimÖffnen)
{
    öffnen();
    zeigen(huber);
    // The handler that runs when the menu opens is called directly. It works out the entries from
    // the current state of the boxes, so it has to run again after each change.
    f->Datensatz_Click();
    EXPECT_FALSE(f->AdresseTermine->menuAction()->isEnabled());
    EXPECT_FALSE(f->AdresseMailen->isEnabled());
    // A stored blank counts as empty, otherwise the entry would be offered for an address without
    // a homepage.
    EXPECT_FALSE(f->AdresseHomepage->isEnabled());  // BTX holds its stored blank
    f->Compuserve->setText(QStringLiteral("huber@example.org"));
    // The appointments menu follows the staff box, and the mail entry the address in the
    // Compuserve box.
    f->Personal->setChecked(true);
    f->Datensatz_Click();
    EXPECT_TRUE(f->AdresseTermine->menuAction()->isEnabled());
    EXPECT_TRUE(f->AdresseMailen->isEnabled());

    // Copying depends on the focus at the moment the menu opens: a text field allows it, the list
    // does not.
    f->Ort->setFocus();
    warten();
    f->Bearbeiten_Click();
    EXPECT_TRUE(f->Kopieren->isEnabled());
    f->Liste->setFocus();
    warten();
    f->Bearbeiten_Click();
    EXPECT_FALSE(f->Kopieren->isEnabled());
}

TEST_F(AdressenfensterBearbeiten, EinFeldGibtSeinenGanzenTextZumZiehen)
{
    öffnen();
    f->Telefon1[1]->setText(QStringLiteral("0228 12345"));
    // Only "0228" is selected, yet the whole number is handed over.
    f->Telefon1[1]->setSelection(0, 4);
    // The caller owns the returned object, so it is held in a smart pointer.
    std::unique_ptr<QMimeData> daten(addresses::Adressenerfassung::ziehdaten(f->Telefon1[1]));
    EXPECT_EQ(daten->text(), QStringLiteral("0228 12345"));
    // Plain text is the only format offered, so a drop target has nothing else to pick.
    EXPECT_EQ(daten->formats(), QStringList{QStringLiteral("text/plain")});
}

} // namespace adresstest

namespace adresstest {

// A click into a filled field puts the caret where it hits, so that typing
// goes in there; Tab marks the whole text; the proposed search name is
// marked however the field is entered.
TEST_F(AdressenfensterBearbeiten, KlickSetztDieEinfügemarkeTabMarkiert)
{
    öffnen();
    zeigen(huber);
    // The focus starts in another field, so the click both enters the town field and sets the
    // caret.
    f->Vorname->setFocus();
    warten();
    // Into "Bonn" between "Bo" and "nn".
    const QFontMetrics maß(f->Ort->font());
    const QRect rahmen = f->Ort->contentsRect();
    // The click is aimed from the width of the text in the current font. Its exact hit depends on
    // font and margins, so the test asks only for a caret strictly inside the text, at 1 to 3 in
    // "Bonn".
    const QPoint stelle(rahmen.left() + 2 + maß.horizontalAdvance(QStringLiteral(" Bo")), rahmen.center().y());
    QTest::mouseClick(f->Ort, Qt::LeftButton, Qt::NoModifier, stelle);
    warten();
    ASSERT_EQ(QApplication::focusWidget(), f->Ort);
    EXPECT_FALSE(f->Ort->hasSelectedText());
    const int marke = f->Ort->cursorPosition();
    EXPECT_GT(marke, 0);
    EXPECT_LT(marke, f->Ort->text().size());
    tippen(f->Ort, QStringLiteral("x"));
    // Four letters and the x make five, so the typing inserted and replaced nothing.
    EXPECT_EQ(f->Ort->text().size(), 5);
    EXPECT_TRUE(f->Ort->text().contains(QStringLiteral("x")));
    EXPECT_TRUE(f->Ort->text().startsWith(QStringLiteral("B")));

    // Tab into the next field marks its text.
    f->PLZ->setText(QStringLiteral("53111"));
    f->Ort->setFocus();
    // The focus reason tells Tab apart from a click, and only Tab marks the whole text here.
    f->PLZ->setFocus(Qt::TabFocusReason);
    warten();
    EXPECT_EQ(f->PLZ->selectedText(), QStringLiteral("53111"));
}

TEST_F(AdressenfensterBearbeiten, VorschlagIstMarkiertWieAuchImmerBetreten)
{
    öffnen();
    // A new address comes with a proposed search name, already marked so that typing replaces it.
    f->Neu->trigger();
    warten();
    EXPECT_EQ(f->Suchname->selectedText(), QStringLiteral("Kein Suchname"));
    // Left and entered again by a click, the proposal is still marked.
    f->Ort->setFocus();
    warten();
    QTest::mouseClick(f->Suchname, Qt::LeftButton, Qt::NoModifier, f->Suchname->contentsRect().center());
    warten();
    ASSERT_EQ(QApplication::focusWidget(), f->Suchname);
    EXPECT_EQ(f->Suchname->selectedText(), QStringLiteral("Kein Suchname"));
    // The result is "Maier" and not a mixture with the proposal, because the marked text gives way
    // to the first letter.
    tippen(f->Suchname, QStringLiteral("Maier"));
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Maier"));
    // A typed name is no proposal: a click leaves it unmarked.
    f->Ort->setFocus();
    warten();
    // The same click as above now leaves the text unmarked, since the box no longer holds the
    // proposal. Otherwise the next key would wipe out a real name.
    QTest::mouseClick(f->Suchname, Qt::LeftButton, Qt::NoModifier, f->Suchname->contentsRect().center());
    warten();
    EXPECT_FALSE(f->Suchname->hasSelectedText());
}

TEST_F(AdressenfensterBearbeiten, AbgeschnittenerTextWirdGemeldet)
{
    öffnen();
    zeigen(huber);
    tippen(f->Ort, QStringLiteral("x"));  // the first character reloads and locks
    f->PLZ->clear();
    const QString voll = QStringLiteral("Dieses Feld nimmt höchstens 10 Zeichen auf.");
    dialoge->meldungBeantworten(Knopf::ok, voll);
    // Eleven digits for a field of ten: the first ten stay, and the last brings the message
    // instead of vanishing unnoticed.
    tippen(f->PLZ, QStringLiteral("12345678901"));
    EXPECT_EQ(f->PLZ->text(), QStringLiteral("1234567890"));
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    // Marked text is replaced: nothing is cut then.
    f->PLZ->selectAll();
    // The field is full, but its ten characters are marked. The new digit takes their place, so
    // the length check has to allow for the selection.
    tippen(f->PLZ, QStringLiteral("5"));
    EXPECT_EQ(f->PLZ->text(), QStringLiteral("5"));
}

TEST_F(AdressenfensterBearbeiten, PunktImRabattIstDasDezimalzeichen)
{
    öffnen();
    zeigen(huber);
    // The click takes the lock first, so the digits typed next meet no reload.
    f->Lieferant->click();
    f->Lieferantenrabatt->setFocus();
    warten();
    f->Lieferantenrabatt->selectAll();
    // Sent as single key events, so the point is turned into a comma while typing and not only
    // when saving.
    QTest::keyClicks(f->Lieferantenrabatt, QStringLiteral("12.5"));
    EXPECT_EQ(f->Lieferantenrabatt->text(), QStringLiteral("12,5"));
    dialoge->meldungBeantworten(Knopf::ja, kGeändert);
    f->Speichern->trigger();
    EXPECT_DOUBLE_EQ(
        wert(QStringLiteral("SELECT Lieferantenrabatt FROM Adressen WHERE AdressenID = ?"), {huber}).alsDouble(), 12.5);
}

// The save writes only the fields shown otherwise than the record was read
// when the change began, each only while the row still holds the value read.
class AdresseFelder : public AdressenfensterBearbeiten, public ::testing::WithParamInterface<testumgebung::Verderberfall> {
protected:
    // Built late because it needs the path of the database, which exists only after the setup of
    // the base class.
    std::optional<testumgebung::ZweiterArbeitsplatz> platz2;
    void SetUp() override
    {
        AdressenfensterBearbeiten::SetUp();
        platz2.emplace(db().datei(), QStringLiteral("PLATZ2"));
    }
    void TearDown() override
    {
        // The second workstation has to let go of the database before the base class clears up.
        platz2.reset();
        AdressenfensterBearbeiten::TearDown();
    }
};

TEST_P(AdresseFelder, NurDasGetippteFeldUndNurÜberDemGelesenenWert)
{
    // Describes the record for the shared scenario: how to open, type and save, which column is
    // typed here, which value the other workstation puts into that column, and which other column
    // it may change. The same column with another value is the conflict, while a change in the
    // other column has to survive the save.
    testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("Adressen"),
        .zeile = QStringLiteral("AdressenID = ?"),
        .id = huber,
        .öffnen =
            [&] {
                öffnen();
                zeigen(huber);
            },
        .tippen = [&] { tippen(f->Ort, QStringLiteral("x")); },  // the first key reads the address anew and locks it
        .speichern = [&] { f->Speichern->trigger(); },
        .gezeigt = [&] { return f->Ort->text(); },
        .getippt = {QStringLiteral("Ort"), QStringLiteral("Bonnx")},
        .dortGetippt = {QStringLiteral("Ort"), QStringLiteral("Berlin")},
        .anderesFeld = {QStringLiteral("Telefon 1"), QStringLiteral("0228 2")},
        .zuvor = QString(),  // addresses are removed for good
        .löschen = QStringLiteral("DELETE FROM Adressen WHERE AdressenID = ?"),
        .meldungGeändert = QStringLiteral("Die Adresse wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        .meldungFehlt = QStringLiteral("Der Datensatz ist nicht mehr vorhanden.\nDie Änderungen wurden nicht gespeichert."),
        .lesen = [&](const QString& s) { return spalte(s, huber).trimmed(); },
        .fragen = [&] { dialoge->meldungBeantworten(Knopf::ja, kGeändert); },
    };
    // The parameter decides what the second workstation does in the meantime; the steps and
    // expectations are then run from the description.
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, *platz2);
}

// The staff data of a staff member, saved with the address: only the box
// typed into, over the value read when the change began.
TEST_P(AdresseFelder, PersonaldatenNurDasGetippteFeldUndNurÜberDemGelesenenWert)
{
    db().ausführen(QStringLiteral("UPDATE Adressen SET Personal = True WHERE AdressenID = ?"), {Wert(huber)});
    // The row has to exist beforehand, so this covers changing staff data;
    // PersonaldatenInzwischenAngelegt covers a row that is still missing. Personaldaten[1] is the
    // birthplace, so the x typed there gives "Bonnx".
    einfügen(QStringLiteral("Personaldaten"), {{QStringLiteral("AdrNr"), Wert(huber)},
                                               {QStringLiteral("Geburtsort"), QStringLiteral("Bonn")},
                                               {QStringLiteral("Religion"), QStringLiteral("rk")}});
    // Differs from the address case in the table and in the value held before, but the deletion
    // still removes the address itself, since the staff data is saved along with it.
    testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("Personaldaten"),
        .zeile = QStringLiteral("AdrNr = ?"),
        .id = huber,
        .öffnen =
            [&] {
                öffnen();
                zeigen(huber);
            },
        .tippen = [&] { tippen(f->Personaldaten[1], QStringLiteral("x")); },
        .speichern = [&] { f->Speichern->trigger(); },
        .gezeigt = [&] { return f->Personaldaten[1]->text(); },
        .getippt = {QStringLiteral("Geburtsort"), QStringLiteral("Bonnx")},
        .dortGetippt = {QStringLiteral("Geburtsort"), QStringLiteral("Köln")},
        .anderesFeld = {QStringLiteral("Religion"), QStringLiteral("ev")},
        .zuvor = QStringLiteral("Bonn"),
        .löschen = QStringLiteral("DELETE FROM Adressen WHERE AdressenID = ?"),
        .meldungGeändert = QStringLiteral("Die Adresse wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        .meldungFehlt = QStringLiteral("Der Datensatz ist nicht mehr vorhanden.\nDie Änderungen wurden nicht gespeichert."),
        .lesen =
            [&](const QString& s) {
                // Reads from Personaldaten by AdrNr, not through spalte, which looks into
                // Adressen.
                return wert(QStringLiteral("SELECT [%1] FROM Personaldaten WHERE AdrNr = ?").arg(s), {Wert(huber)})
                    .alsText()
                    .trimmed();
            },
        .fragen = [&] { dialoge->meldungBeantworten(Knopf::ja, kGeändert); },
    };
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, *platz2);
}

// Runs both tests of the class, address and staff data, against the full set of disturbances.
INSTANTIATE_TEST_SUITE_P(Spoiler, AdresseFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

// A refused save keeps the other fields as typed, shows the moved one as
// stored and stays under the lock; the next save stores what is shown.
TEST_F(AdressenfensterBearbeiten, NachDerAblehnungGiltDerGespeicherteWert)
{
    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    öffnen();
    zeigen(huber);
    tippen(f->Ort, QStringLiteral("x"));
    // The box is selected first so that the name replaces what it holds instead of being added
    // behind it.
    f->Vorname->selectAll();
    tippen(f->Vorname, QStringLiteral("Hans"));
    dialoge->meldungBeantworten(Knopf::ja, kGeändert);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Adresse wurde inzwischen an einem anderen Arbeitsplatz geändert!"));
    {
        // The change is made while the save is under way, after the window has read and locked the
        // record. The lock column does not stop a statement that ignores it, so the save has to
        // compare values as well. The block ends the hook before the second save, which must run
        // undisturbed.
        testumgebung::Dazwischen d(platz2, [&] {
            core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Adressen SET Ort = 'Berlin' WHERE AdressenID = ?"),
                                                {Wert(huber)});
        });
        f->Speichern->trigger();
        // Without this the test could pass although the other change was never made.
        EXPECT_TRUE(d.ausgelöst());
    }
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    // The moved field gives up the typed "Bonnx" for the stored value, so the user sees what a
    // further save would keep.
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Berlin"));
    EXPECT_EQ(f->Vorname->text(), QStringLiteral("Hans"));
    EXPECT_TRUE(f->DatenGeändert);
    EXPECT_EQ(gesperrt(huber), QStringLiteral("PLATZ1"));
    // The first name had no conflict, yet it is not stored either: the refusal holds for the whole
    // save, not field by field.
    EXPECT_EQ(spalte(QStringLiteral("Vorname"), huber).trimmed(), QString());
    dialoge->meldungBeantworten(Knopf::ja, kGeändert);
    f->Speichern->trigger();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(spalte(QStringLiteral("Ort"), huber) + QLatin1Char('|') + spalte(QStringLiteral("Vorname"), huber),
              QStringLiteral("Berlin|Hans"));
    EXPECT_EQ(gesperrt(huber), QStringLiteral("0"));
}

} // namespace adresstest

namespace adresstest {

// A save that stores all but a field too long keeps the record changed and
// locked; a stored field typed back to what it held before is stored so.
TEST_F(AdressenfensterBearbeiten, NachTeilweisemSpeichernZählenDieGespeichertenWerte)
{
    const QString zuLang = QStringLiteral("Nicht gespeichert: Ort\nDiese Felder behalten ihren bisherigen Inhalt.");
    öffnen();
    zeigen(huber);
    // Turns the number into "K1x" and takes the lock. This is the field that the first save can
    // store.
    tippen(f->KundenNr, QStringLiteral("x"));
    // A box wider than its column (as on a database whose column is narrower).
    f->Ort->setMaxLength(80);
    // With 51 characters the town does not fit its column, so the save leaves out this field alone
    // and names it in the message.
    f->Ort->setText(QString(51, QLatin1Char('o')));
    dialoge->meldungBeantworten(Knopf::ja, kGeändert);
    dialoge->meldungBeantworten(Knopf::ok, zuLang);
    f->Speichern->trigger();
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(spalte(QStringLiteral("KundenNr"), huber), QStringLiteral("K1x"));
    // One field is still unsaved, so the record stays locked although another was stored.
    EXPECT_EQ(gesperrt(huber), QStringLiteral("PLATZ1"));
    // Back to "K1", the value read before the edit. Compared with that, the field would look
    // unchanged and "K1x" would stay in the table. The comparison must therefore use what the
    // first save stored: "K1x" against "K1" is a change and is written.
    taste(f->KundenNr, Qt::Key_Backspace, QStringLiteral("\b"));
    ASSERT_EQ(f->KundenNr->text(), QStringLiteral("K1"));
    f->Ort->selectAll();
    tippen(f->Ort, QStringLiteral("Köln"));
    dialoge->meldungBeantworten(Knopf::ja, kGeändert);
    f->Speichern->trigger();
    EXPECT_TRUE(dialoge.prüfen());
    // Both columns are joined so that one comparison shows the two values together if it fails.
    EXPECT_EQ(spalte(QStringLiteral("KundenNr"), huber) + QLatin1Char('|') + spalte(QStringLiteral("Ort"), huber),
              QStringLiteral("K1|Köln"));
    EXPECT_EQ(gesperrt(huber), QStringLiteral("0"));
}

} // namespace adresstest

namespace adresstest {

// A staff member without staff data: the user types her birthplace Bonn;
// before the save takes the write lock another workstation stores her staff
// data row. What it stored in a box not typed here stays; a birthplace it
// stored refuses the save and is shown, and the next save writes Bonn.
struct Neuzeilenfall {
    const char* name;
    const char* geburtsortDort;  // nullptr: that workstation stores none
    // True only where the birthplace stored there differs from the typed "Bonn". The same
    // birthplace on both sides is no conflict.
    bool abgelehnt;
};

// Adds the reading of staff data to the editing fixture; each case decides what the other
// workstation puts into the new row.
class PersonaldatenInzwischenAngelegt : public AdressenfensterBearbeiten,
                                        public ::testing::WithParamInterface<Neuzeilenfall> {
protected:
    QString personal(const QString& spalte)
    {
        return wert(QStringLiteral("SELECT [%1] FROM Personaldaten WHERE AdrNr = ?").arg(spalte), {Wert(huber)})
            .alsText()
            .trimmed();
    }
};

TEST_P(PersonaldatenInzwischenAngelegt, BehältWasDortGespeichertWurde)
{
    const QString kAbgelehnt = QStringLiteral("Die Adresse wurde inzwischen an einem anderen Arbeitsplatz geändert!");
    // Marked as staff but without a row in Personaldaten, so the window has only blanks to show
    // and no stored values to compare with.
    db().ausführen(QStringLiteral("UPDATE Adressen SET Personal = True WHERE AdressenID = ?"), {Wert(huber)});
    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    öffnen();
    zeigen(huber);
    ASSERT_EQ(f->Personaldaten[1]->text(), QStringLiteral(" "));
    // The box holds a blank; without selecting it first the text would become " Bonn".
    f->Personaldaten[1]->selectAll();
    tippen(f->Personaldaten[1], QStringLiteral("Bonn"));
    ASSERT_EQ(f->Personaldaten[1]->text(), QStringLiteral("Bonn"));
    dialoge->meldungBeantworten(Knopf::ja, kGeändert);
    // The second answer is queued only where the save is expected to be refused, as the other two
    // cases must show no such message.
    if (GetParam().abgelehnt) dialoge->meldungBeantworten(Knopf::ok, kAbgelehnt);
    {
        testumgebung::Dazwischen d(platz2, [&] {
            // Columns and values are built side by side and must keep the same order, as the
            // values are bound by position.
            QStringList spalten{QStringLiteral("AdrNr"), QStringLiteral("Religion"), QStringLiteral("Krankenversicherung")};
            QList<Wert> werte{Wert(huber), QStringLiteral("ev"), QStringLiteral("AOK")};
            if (GetParam().geburtsortDort) {
                spalten << QStringLiteral("Geburtsort");
                werte << QString::fromUtf8(GetParam().geburtsortDort);
            }
            // Three values are fixed, and the fourth placeholder is added only together with the
            // birthplace. The count of placeholders has to match the list of values.
            core::zustand().Datenbank.ausführen(QStringLiteral("INSERT INTO Personaldaten (%1) VALUES (?, ?, ?%2)")
                                                    .arg(spalten.join(QStringLiteral(", ")),
                                                         GetParam().geburtsortDort ? QStringLiteral(", ?") : QString()),
                                                werte);
        });
        f->Speichern->trigger();
        EXPECT_TRUE(d.ausgelöst());
    }
    ASSERT_TRUE(dialoge.prüfen());
    // The save must notice the row that has appeared and write into it; a second row for the same
    // address would give 2.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Personaldaten WHERE AdrNr = ?"), {Wert(huber)}).alsGanzzahl(), 1);
    EXPECT_EQ(personal(QStringLiteral("Religion")), QStringLiteral("ev"));
    EXPECT_EQ(personal(QStringLiteral("Krankenversicherung")), QStringLiteral("AOK"));
    if (GetParam().abgelehnt) {
        // The refused save leaves the other workstation's "Köln" in the table, and the box shows
        // it in place of the typed "Bonn".
        EXPECT_EQ(personal(QStringLiteral("Geburtsort")), QStringLiteral("Köln"));
        EXPECT_EQ(f->Personaldaten[1]->text(), QStringLiteral("Köln"));
        EXPECT_EQ(gesperrt(huber), QStringLiteral("PLATZ1"));
        EXPECT_TRUE(f->DatenGeändert);
        // Typed again over what is shown now, the next save stores it.
        f->Personaldaten[1]->selectAll();
        // "Köln" is now the value last read, so typing over it is a deliberate change and no
        // longer a conflict.
        tippen(f->Personaldaten[1], QStringLiteral("Bonn"));
        dialoge->meldungBeantworten(Knopf::ja, kGeändert);
        f->Speichern->trigger();
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_EQ(personal(QStringLiteral("Religion")), QStringLiteral("ev"));
        EXPECT_EQ(personal(QStringLiteral("Krankenversicherung")), QStringLiteral("AOK"));
    }
    // All three cases end here with the typed birthplace stored and the lock released, the refused
    // one after its second save.
    EXPECT_EQ(personal(QStringLiteral("Geburtsort")), QStringLiteral("Bonn"));
    EXPECT_EQ(gesperrt(huber), QStringLiteral("0"));
    // The boxes not typed into show what that workstation stored.
    EXPECT_EQ(f->Personaldaten[4]->text(), QStringLiteral("ev"));
}

// The three outcomes: nothing stored in the typed field, the same value stored, and a different
// one. Only the last must stop the save.
INSTANTIATE_TEST_SUITE_P(Zweitplatz, PersonaldatenInzwischenAngelegt,
                         ::testing::Values(Neuzeilenfall{"andere Felder", nullptr, false},
                                           Neuzeilenfall{"derselbe Geburtsort", "Bonn", false},
                                           Neuzeilenfall{"ein anderer Geburtsort", "Köln", true}),
                         testumgebung::NachName{});

} // namespace adresstest
