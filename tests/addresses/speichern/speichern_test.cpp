// The save of the address window: every field written and read back, the
// values a column cannot take, a row gone meanwhile, a failing write; the
// field handlers and one row of the phone list.
#include "../fenster/umgebung.h"

#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/statusleiste.h"
#include "core/zustand.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cmath>

namespace adresstest {

namespace {

// The scripts in this file queue their answer under this text, both for the save action and for
// closing the window with unsaved changes.
const QString kGeändert = QStringLiteral("Daten geändert!\nÄnderungen speichern?");

// One row of the field table. The box is held as a pointer to member, so the table can be built
// before a window exists; a test reaches the box with f->*w.feld.
struct Feldwert {
    // Column name in UTF-8, since names such as "Straße" are not ASCII; the tests convert it with
    // QString::fromUtf8.
    const char* spalte;
    QLineEdit* addresses::Adressenerfassung::*feld;
    QString getippt;
    QString gespeichert;
};

} // namespace

// Gives each test a fresh address whose town "Bonn", discount 3.0 and number "K1" serve as the old
// values, so a test can tell a field that was not written from one that was.
class AdressenSpeichern : public MitAdressfenster {
protected:
    // AdressenID of that address, 0 until SetUp has inserted it.
    long huber = 0;
    void SetUp() override
    {
        // The base set-up has to come first, because the record is inserted with a helper of the
        // base class.
        MitAdressfenster::SetUp();
        huber = adresse(QStringLiteral("Huber"), {{QStringLiteral("Ort"), QStringLiteral("Bonn")},
                                                  {QStringLiteral("Kundenrabatt"), 3.0},
                                                  {QStringLiteral("KundenNr"), QStringLiteral("K1")}});
    }
    // Reads one value straight from the table, past the window. Table and column names cannot be
    // bound as parameters, so they are put into the text, in brackets because some contain a blank
    // ("Telefon 1"); only the key is bound. The parameter `wert` hides the base method of that
    // name, hence the qualified call.
    QString spalte(const QString& tabelle, const QString& name, const QString& id, long wert)
    {
        return MitAdressfenster::wert(QStringLiteral("SELECT [%1] FROM [%2] WHERE [%3] = ?").arg(name, tabelle, id), {wert})
            .alsText();
    }
    // The result is compared as QString, where a null and an empty string are equal, so an
    // expected QString() does not tell NULL from empty text.
    QString adressspalte(const QString& name) { return spalte(QStringLiteral("Adressen"), name, QStringLiteral("AdressenID"), huber); }
    // Starts an edit of the record shown as a user does: one typed character.
    void bearbeiten() { tippen(f->Ort, QStringLiteral("x")); }
    // The save answered Yes; `danach` the message that the save then shows.
    void speichernMitJa(const QString& danach = QString())
    {
        // The answers are queued before the trigger, because the save shows its dialogs while
        // trigger() is still running. Their order is that of the dialogs: the question first, then
        // the message that follows from the save.
        dialoge->meldungBeantworten(Knopf::ja, kGeändert);
        if (!danach.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, danach);
        f->Speichern->trigger();
    }
};

using A = addresses::Adressenerfassung;

// Field, typed text, stored text: everything trimmed or a blank except the
// search name, the customer number trimmed.
const Feldwert kFelder[] = {
    {"Suchname", &A::Suchname, QStringLiteral("  Hu ber "), QStringLiteral("  Hu ber ")},
    {"Firma", &A::Anrede, QStringLiteral(" Bühne GmbH "), QStringLiteral("Bühne GmbH")},
    {"Vorname", &A::Vorname, QStringLiteral("  "), QStringLiteral(" ")},
    {"Name", &A::Nam, QStringLiteral("Huber"), QStringLiteral("Huber")},
    {"Straße", &A::Straße, QString(), QStringLiteral(" ")},
    {"Hausnr", &A::Hausnr, QStringLiteral(" 12a"), QStringLiteral("12a")},
    {"PLZ", &A::PLZ, QStringLiteral("53111 "), QStringLiteral("53111")},
    {"Ort", &A::Ort, QStringLiteral("Köln"), QStringLiteral("Köln")},
    {"Land", &A::Land, QStringLiteral("D"), QStringLiteral("D")},
    {"Telefon 2", &A::Telefon2, QStringLiteral("0228 2"), QStringLiteral("0228 2")},
    {"Telefon 3", &A::Telefon3, QStringLiteral("0171 3"), QStringLiteral("0171 3")},
    {"Telefax", &A::Telefax, QStringLiteral("0228 4"), QStringLiteral("0228 4")},
    {"BTX", &A::BTX, QStringLiteral("www.buehne.de"), QStringLiteral("www.buehne.de")},
    {"Compuserve", &A::Compuserve, QStringLiteral("a@b.de"), QStringLiteral("a@b.de")},
    {"Zahlung", &A::Zahlungsziel, QStringLiteral("14 Tage"), QStringLiteral("14 Tage")},
    {"Briefanrede", &A::Briefanrede, QStringLiteral("Lieber Hans"), QStringLiteral("Lieber Hans")},
    {"Bank", &A::Bank, QStringLiteral("Sparkasse"), QStringLiteral("Sparkasse")},
    {"Kto", &A::Kto, QStringLiteral("4711"), QStringLiteral("4711")},
    {"BLZ", &A::BLZ, QStringLiteral("37050198"), QStringLiteral("37050198")},
    {"LieferantenNr", &A::LieferantenNr, QStringLiteral(" L9 "), QStringLiteral("L9")},
    {"Text", &A::Text, QStringLiteral("Nur nachmittags"), QStringLiteral("Nur nachmittags")},
    {"KundenNr", &A::KundenNr, QStringLiteral(" K 7 "), QStringLiteral("K 7")},
    {"IBAN", &A::IBAN, QStringLiteral("DE89 3705"), QStringLiteral("DE89 3705")},
    {"BIC", &A::BIC, QStringLiteral("COLSDE33"), QStringLiteral("COLSDE33")},
};

// Writes all boxes in one save, compares the columns, then loads the record again and compares the
// boxes, so that an error in either direction shows.
TEST_F(AdressenSpeichern, JedesFeldWirdGespeichertUndWiederGelesen)
{
    öffnen();
    zeigen(huber);
    bearbeiten();
    // This comes after bearbeiten(), whose typed key starts the edit; the "x" it left in the town
    // is replaced here by "Köln".
    for (const Feldwert& w : kFelder) (f->*w.feld)->setText(w.getippt);
    // Telefon1 is an array of boxes, so its element does not fit the plain member pointers of the
    // table and is set and checked by hand.
    f->Telefon1[0]->setText(QStringLiteral(" 0228 1 "));
    // The fixture stored 3.0, so the 0 expected below can only come from this empty box having
    // been written.
    f->Kundenrabatt->setText(QString());
    // Typed with a decimal comma: "2,5" has to arrive in the column as the number 2.5.
    f->Lieferantenrabatt->setText(QStringLiteral("2,5"));
    f->Kunde->setChecked(true);
    f->Lieferant->setChecked(false);
    // Check1, Check2 and Check8 are verified through the columns Künstler, Sachbearbeiter and
    // Niederlassung; two are ticked and one is not, so both values occur.
    f->Check1->setChecked(true);
    f->Check2->setChecked(true);
    f->Check8->setChecked(false);
    speichernMitJa();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->DatenGeändert);

    for (const Feldwert& w : kFelder) EXPECT_EQ(adressspalte(QString::fromUtf8(w.spalte)), w.gespeichert) << w.spalte;
    EXPECT_EQ(adressspalte(QStringLiteral("Telefon 1")), QStringLiteral("0228 1"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Kundenrabatt FROM Adressen WHERE AdressenID = ?"), {huber}).alsDouble(), 0.0);
    EXPECT_EQ(wert(QStringLiteral("SELECT Lieferantenrabatt FROM Adressen WHERE AdressenID = ?"), {huber}).alsDouble(), 2.5);
    // A ticked box reads back from its column as -1, not 1.
    const QString wahr = QStringLiteral("-1"), falsch = QStringLiteral("0");
    EXPECT_EQ(adressspalte(QStringLiteral("Kunde")), wahr);
    EXPECT_EQ(adressspalte(QStringLiteral("Lieferant")), falsch);
    EXPECT_EQ(adressspalte(QStringLiteral("Personal")), falsch);
    EXPECT_EQ(adressspalte(QStringLiteral("Künstler")), wahr);
    EXPECT_EQ(adressspalte(QStringLiteral("Sachbearbeiter")), wahr);
    EXPECT_EQ(adressspalte(QStringLiteral("Niederlassung")), falsch);
    // No personal data for an address that is not staff.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Personaldaten WHERE AdrNr = ?"), {huber}).alsGanzzahl(), 0);

    // Loaded again, the fields show what was stored.
    zeigen(1);
    // Another record number was asked for just before, so that coming back to this address is a
    // change of record and not a repeat of the one on screen.
    zeigen(huber);
    for (const Feldwert& w : kFelder) EXPECT_EQ((f->*w.feld)->text(), w.gespeichert) << w.spalte;
    EXPECT_TRUE(f->Check2->isChecked());
    EXPECT_FALSE(f->Check8->isChecked());
}

// Four saves that build on each other: a new row with an unreadable date, the corrected date, an
// emptied date, and Personal unticked. The order matters, as each step expects what the one before
// left in the table.
TEST_F(AdressenSpeichern, PersonaldatenNeuAngelegtUndGeändert)
{
    öffnen();
    zeigen(huber);
    bearbeiten();
    f->Personal->setChecked(true);
    // The position is the index in Personaldaten, in the same order as `erwartet` below: 0 is the
    // birth date, 7 the tax class, 10 the social security number. The loop's bound of 11 has to
    // match the length of this list.
    const QStringList getippt{QStringLiteral("kein Datum"), QStringLiteral(" Bonn "), QString(), QStringLiteral("deutsch"),
                              QStringLiteral("rk"), QStringLiteral("ledig"), QStringLiteral("2"), QStringLiteral("IV"),
                              QStringLiteral("12 345"), QStringLiteral("AOK"), QStringLiteral(" 65 170")};
    for (int i = 0; i < 11; ++i) f->Personaldaten[i]->setText(getippt[i]);
    speichernMitJa(QStringLiteral("Nicht gespeichert: Geburtsdatum\n"
                                                        "Diese Felder behalten ihren bisherigen Inhalt."));
    ASSERT_TRUE(dialoge.prüfen());
    // The rest is stored; the record stays changed and locked for the correction.
    EXPECT_TRUE(f->DatenGeändert);
    // The lock column holds the name of the workstation while the record is being edited and "0"
    // once it is free.
    EXPECT_EQ(adressspalte(QStringLiteral("gesperrt")), QStringLiteral("PLATZ1"));
    EXPECT_EQ(adressspalte(QStringLiteral("Personal")), QStringLiteral("-1"));

    // The row is found by AdrNr, which holds the AdressenID of the address.
    auto personal = [&](const char* s) {
        return spalte(QStringLiteral("Personaldaten"), QString::fromUtf8(s), QStringLiteral("AdrNr"), huber);
    };
    // Unlike the address fields, these texts are stored untrimmed: " Bonn " keeps both blanks. An
    // empty box becomes one blank, while the refused date leaves its column without a value.
    const struct {
        const char* spalte;
        QString gespeichert;
    } erwartet[] = {{"Geburtsdatum", QString()},        {"Geburtsort", QStringLiteral(" Bonn ")},
                    {"Geburtsland", QStringLiteral(" ")}, {"Staatsangehörigkeit", QStringLiteral("deutsch")},
                    {"Religion", QStringLiteral("rk")},   {"Familienstand", QStringLiteral("ledig")},
                    {"Kinder", QStringLiteral("2")},      {"Steuerklasse", QStringLiteral("IV")},
                    {"Identnummer", QStringLiteral("12 345")}, {"Krankenversicherung", QStringLiteral("AOK")},
                    {"SozVersNr", QStringLiteral(" 65 170")}};
    for (const auto& e : erwartet) EXPECT_EQ(personal(e.spalte), e.gespeichert) << e.spalte;
    EXPECT_EQ(f->Personaldaten[2]->text(), QStringLiteral(" "));  // the blank stored is shown

    // A date now: written into the existing row, which stays the only one.
    f->Personaldaten[0]->setText(QStringLiteral("1,2,1975"));
    f->Personaldaten[7]->setText(QStringLiteral("I"));
    // No new bearbeiten() is needed, since the incomplete save left the record changed and locked.
    speichernMitJa();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->DatenGeändert);
    EXPECT_EQ(adressspalte(QStringLiteral("gesperrt")), QStringLiteral("0"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Personaldaten WHERE AdrNr = ?"), {huber}).alsGanzzahl(), 1);
    // The typed "1,2,1975" is read as day, month, year with commas as separators, giving 1
    // February and not 2 January.
    EXPECT_EQ(wert(QStringLiteral("SELECT Geburtsdatum FROM Personaldaten WHERE AdrNr = ?"), {huber}).alsDatum(),
              QDate(1975, 2, 1));
    EXPECT_EQ(personal("Steuerklasse"), QStringLiteral("I"));

    // An empty birth date keeps the stored one; unticking Personal leaves the row alone.
    bearbeiten();
    // The last save was complete and released the record, so a new edit had to be started before
    // this change.
    f->Personaldaten[0]->clear();
    speichernMitJa();
    EXPECT_EQ(wert(QStringLiteral("SELECT Geburtsdatum FROM Personaldaten WHERE AdrNr = ?"), {huber}).alsDatum(),
              QDate(1975, 2, 1));
    bearbeiten();
    f->Personal->setChecked(false);
    // Changed in the same edit that unticks Personal; the old " Bonn " found afterwards shows that
    // the personal data were skipped and not just left the same.
    f->Personaldaten[1]->setText(QStringLiteral("Rom"));
    speichernMitJa();
    EXPECT_EQ(adressspalte(QStringLiteral("Personal")), QStringLiteral("0"));
    EXPECT_EQ(personal("Geburtsort"), QStringLiteral(" Bonn "));
}

// By the order used in the test above, index 7 is Steuerklasse, 6 is Kinder and 8 is Identnummer.
TEST_F(AdressenSpeichern, SteuerklasseNimmtNurZehnZeichen)
{
    öffnen();
    EXPECT_EQ(f->Personaldaten[7]->maxLength(), 10);
    EXPECT_EQ(f->Personaldaten[6]->maxLength(), 10);
    EXPECT_EQ(f->Personaldaten[8]->maxLength(), 50);
}

TEST_F(AdressenSpeichern, UnlesbarerRabattUndZuLangerTextWerdenGenanntUndNichtGeschrieben)
{
    öffnen();
    zeigen(huber);
    bearbeiten();
    tippen(f->Kundenrabatt, QStringLiteral("1,2,3"));
    // The box showed the stored 3 and the typing was appended to it, which gives "31,2,3", a text
    // with two commas that is no number.
    ASSERT_EQ(f->Kundenrabatt->text(), QStringLiteral("31,2,3"));
    // A box wider than its column (as on a database whose column is narrower).
    f->Ort->setMaxLength(80);
    // QLineEdit cuts a text to its maxLength, so the limit had to be raised before this call;
    // otherwise the 51 characters would never reach the save.
    f->Ort->setText(QString(51, QLatin1Char('o')));
    f->Vorname->setText(QStringLiteral("Hans"));
    // Both refused fields are named in a single message, and the valid first name is still
    // written: one bad value does not hold back the others.
    speichernMitJa(QStringLiteral("Nicht gespeichert: Ort, Rabatt (Kunde)\n"
                                                        "Diese Felder behalten ihren bisherigen Inhalt."));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(adressspalte(QStringLiteral("Vorname")), QStringLiteral("Hans"));
    EXPECT_EQ(adressspalte(QStringLiteral("Ort")), QStringLiteral("Bonn"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Kundenrabatt FROM Adressen WHERE AdressenID = ?"), {huber}).alsDouble(), 3.0);
    // The typed values stay on screen, the record changed and locked.
    EXPECT_EQ(f->Kundenrabatt->text(), QStringLiteral("31,2,3"));
    EXPECT_TRUE(f->DatenGeändert);
    EXPECT_EQ(f->StatusBar1->text(2), QStringLiteral("Änderung nicht gespeichert!"));

    // Leaving by the close box keeps the window while the save is not complete.
    dialoge->meldungBeantworten(Knopf::ja, kGeändert);
    // Closing runs the same save again with the same two bad values, so the question and the
    // message both appear a second time and each needs its answer.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Nicht gespeichert: Ort, Rabatt (Kunde)\n"
                                                        "Diese Felder behalten ihren bisherigen Inhalt."));
    f->close();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(f->isVisible());

    // Corrected, the save completes.
    f->Kundenrabatt->setText(QStringLiteral("1,25"));
    f->Ort->setText(QStringLiteral("Köln"));
    // The edit is still open from the refused save, so correcting the boxes is enough; only this
    // complete save clears the changed mark and the lock.
    speichernMitJa();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QStringLiteral("SELECT Kundenrabatt FROM Adressen WHERE AdressenID = ?"), {huber}).alsDouble(), 1.25);
    EXPECT_EQ(adressspalte(QStringLiteral("Ort")), QStringLiteral("Köln"));
    EXPECT_FALSE(f->DatenGeändert);
    EXPECT_EQ(adressspalte(QStringLiteral("gesperrt")), QStringLiteral("0"));
}

// With a contact person shown, the boxes belong to the row in Abteilungen, while the personal data
// and the check of the customer number still go by the address.
TEST_F(AdressenSpeichern, AnsprechpartnerWirdInSeineZeileGeschrieben)
{
    const long long person = einfügen(QStringLiteral("Abteilungen"),
                                      {{QStringLiteral("AdressenID"), Wert(huber)},
                                       {QStringLiteral("Suchname"), QStringLiteral("Technik")},
                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    // Owner of the number "M1", which the contact person is given below as "m1".
    adresse(QStringLiteral("Meier"), {{QStringLiteral("KundenNr"), QStringLiteral("M1")}});
    öffnen();
    zeigen(huber);
    f->AbteilungID->setText(QString::number(person));
    // The window has to have loaded the person before anything is typed; the check of the search
    // name after it makes sure that it did.
    warten();
    ASSERT_EQ(f->Suchname->text(), QStringLiteral("Technik"));
    bearbeiten();
    f->Vorname->setText(QStringLiteral(" Eva "));
    f->Check2->setChecked(true);  // the table has no column for it
    f->Personal->setChecked(true);
    f->Personaldaten[1]->setText(QStringLiteral("Bonn"));

    // The customer number is compared with the addresses.
    f->KundenNr->setText(QStringLiteral("m1"));
    // "m1" collides with the stored "M1", so the comparison ignores case. The save stops there.
    speichernMitJa(QStringLiteral("Kundennummer doppelt!\nDie Eingabe wird nicht gespeichert"));
    ASSERT_TRUE(dialoge.prüfen());
    // After the refusal the box shows the AdressenID of the address, and with that value the next
    // save goes through.
    EXPECT_EQ(f->KundenNr->text(), QString::number(huber));

    speichernMitJa();
    ASSERT_TRUE(dialoge.prüfen());
    auto abteilung = [&](const char* s) {
        return spalte(QStringLiteral("Abteilungen"), QString::fromUtf8(s), QStringLiteral("AbteilungID"), person);
    };
    EXPECT_EQ(abteilung("Vorname"), QStringLiteral("Eva"));
    // The person was inserted without a town, so the single "x" typed by bearbeiten() is the whole
    // value; in the address it would have been "Bonnx".
    EXPECT_EQ(abteilung("Ort"), QStringLiteral("x"));
    EXPECT_EQ(abteilung("Personal"), QStringLiteral("-1"));
    EXPECT_EQ(abteilung("AdressenID"), QString::number(huber));
    // The address itself keeps its values; the personal data belong to it.
    EXPECT_EQ(adressspalte(QStringLiteral("Ort")), QStringLiteral("Bonn"));
    EXPECT_EQ(adressspalte(QStringLiteral("Vorname")), QString());
    // Looked up with huber and not with the person's number, because the row is keyed by the
    // address.
    EXPECT_EQ(spalte(QStringLiteral("Personaldaten"), QStringLiteral("Geburtsort"), QStringLiteral("AdrNr"), huber),
              QStringLiteral("Bonn"));
    EXPECT_FALSE(f->DatenGeändert);
}

TEST_F(AdressenSpeichern, GelöschteZeileWirdGemeldetUndNichtsGeschrieben)
{
    const long long person = einfügen(QStringLiteral("Abteilungen"),
                                      {{QStringLiteral("AdressenID"), Wert(huber)},
                                       {QStringLiteral("Suchname"), QStringLiteral("Technik")},
                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    öffnen();
    zeigen(huber);
    f->AbteilungID->setText(QString::number(person));
    warten();
    bearbeiten();
    // Ticked so that a save carried through would create a row in Personaldaten; the count of 0
    // below shows that nothing was written beside the missing row either.
    f->Personal->setChecked(true);
    {
        // A connection of its own deletes the row behind the window's back, as another workstation
        // would. The block closes it before the save starts.
        Verbindung zweite = Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")));
        zweite.ausführen(QStringLiteral("DELETE FROM Abteilungen WHERE AbteilungID = ?"), {Wert(person)});
    }
    speichernMitJa(QStringLiteral("Der Datensatz ist nicht mehr vorhanden.\n"
                                                        "Die Änderungen wurden nicht gespeichert."));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Personaldaten")).alsGanzzahl(), 0);
    EXPECT_EQ(adressspalte(QStringLiteral("Personal")), QStringLiteral("0"));
    // With the row gone there is nothing left to correct, so the edit ends here; after a failed
    // write, as in the next test, it stays open.
    EXPECT_FALSE(f->DatenGeändert);
    EXPECT_EQ(adressspalte(QStringLiteral("gesperrt")), QStringLiteral("0"));
}

TEST_F(AdressenSpeichern, FehlschlagenderSchreibvorgangWirdGemeldetUndBehältDieÄnderungen)
{
    öffnen();
    zeigen(huber);
    bearbeiten();
    f->Vorname->setText(QStringLiteral("Hans"));
    // The database refuses every change of the row.
    db().ausführen(QStringLiteral("CREATE TRIGGER nein BEFORE UPDATE ON Adressen WHEN NEW.Vorname = 'Hans' "
                                  "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END"));
    // Only the question is answered in advance. The error text ends in the database's own wording,
    // so it is examined afterwards by its beginning and not passed to speichernMitJa().
    dialoge->meldungBeantworten(Knopf::ja, kGeändert);
    f->Speichern->trigger();
    // The question and the error message. This has to hold before back() is taken as the error.
    ASSERT_EQ(dialoge->angezeigt().size(), 2u);
    const auto& fehler = dialoge->angezeigt().back();
    // The error message came without a queued answer, so the script's final check is waived for
    // this test.
    dialoge.ohneEndprüfung();
    EXPECT_TRUE(fehler.text.startsWith(QStringLiteral("Die Änderungen wurden nicht gespeichert:\n"))) << fehler.text.toStdString();
    EXPECT_EQ(fehler.titel, kWächter);
    EXPECT_EQ(adressspalte(QStringLiteral("Vorname")), QString());
    // The window holds "Bonnx", but the aborted UPDATE takes back the whole statement, so the town
    // is unchanged as well as the first name.
    EXPECT_EQ(adressspalte(QStringLiteral("Ort")), QStringLiteral("Bonn"));
    EXPECT_TRUE(f->DatenGeändert);
    EXPECT_EQ(f->Vorname->text(), QStringLiteral("Hans"));
    // The lock could be written despite the trigger, whose condition is met only when the new
    // first name is 'Hans'. It stays, so the user can try the save again.
    EXPECT_EQ(adressspalte(QStringLiteral("gesperrt")), QStringLiteral("PLATZ1"));
}

} // namespace adresstest
