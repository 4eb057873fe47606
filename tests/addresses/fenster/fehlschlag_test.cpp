// Writes of the address window that the database refuses: each is shown with
// the engine's text and number, nothing of it is stored, no success message
// follows, and what the user typed stays in the window.
#include "umgebung.h"

#include "support/datenbank.h"

#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "core/kennwort.h"
#include "core/zustand.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace adresstest {

namespace ctl = platform::controls;

namespace {

// What the engine says when the database file cannot be written.
const QString kSchreibgeschützt =
    QStringLiteral("Aktualisieren nicht möglich: Die Datenbank oder das Objekt ist schreibgeschützt.\n 3027");

} // namespace

// Its tests compare stand() from before and after a refused write. SetUp spreads the rows they
// need over three addresses: lena is staff with a password, firma has the employee, a contact
// person and a property, alt has a contact person and the linked file.
class AdressenfensterFehlschlag : public MitAdressfenster {
protected:
    // The IDs of the rows created in SetUp. licht is assigned to firma, frei to no address, and
    // the two behave differently when deleted.
    long lena = 0, firma = 0, alt = 0, kurz = 0, einkauf = 0, licht = 0, frei = 0;
    QString datei;

    void SetUp() override
    {
        MitAdressfenster::SetUp();
        // The password cases have to enter this one before the window lets them in.
        ASSERT_TRUE(core::administratorPasswortSetzen(QStringLiteral("admin-123")));
        // Lena starts with a password, stored as a hash, so there is one to replace and one to
        // delete.
        lena = adresse(QStringLiteral("Lena"), {{QStringLiteral("Personal"), true},
                                               {QStringLiteral("Passwort"), core::kennwortHash(QStringLiteral("alt-1"))}});
        firma = adresse(QStringLiteral("Firma"), {{QStringLiteral("Kunde"), true}});
        alt = adresse(QStringLiteral("Alt"));
        kurz = static_cast<long>(einfügen(QStringLiteral("Mitarbeiter"),
                                          {{QStringLiteral("zuAdrID"), Wert(firma)}, {QStringLiteral("Suchname"), QStringLiteral("Kurz")},
                                           {QStringLiteral("Name"), QStringLiteral("Kurz")}, {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        einkauf = static_cast<long>(einfügen(QStringLiteral("Abteilungen"), {{QStringLiteral("AdressenID"), Wert(firma)},
                                                                             {QStringLiteral("Suchname"), QStringLiteral("Einkauf")}}));
        // Gives alt a contact person, which the trigger of the second test needs in order to fire
        // when the address is deleted.
        einfügen(QStringLiteral("Abteilungen"), {{QStringLiteral("AdressenID"), Wert(alt)}, {QStringLiteral("Suchname"), QStringLiteral("Lager")}});
        licht = static_cast<long>(einfügen(QStringLiteral("Eigenschaften"), {{QStringLiteral("Text"), QStringLiteral("Licht")},
                                                                             {QStringLiteral("gelöscht"), false}}));
        frei = static_cast<long>(einfügen(QStringLiteral("Eigenschaften"), {{QStringLiteral("Text"), QStringLiteral("Ton")},
                                                                            {QStringLiteral("gelöscht"), false}}));
        einfügen(QStringLiteral("AdressenEigenschaften"), {{QStringLiteral("AdressenID"), Wert(firma)},
                                                           {QStringLiteral("EigenschaftenID"), Wert(licht)},
                                                           {QStringLiteral("gelöscht"), false}});
        // A known row in Barcodes, so a write by the "Dienstausweis" case, whether it adds or
        // replaces rows, shows in stand().
        einfügen(QStringLiteral("Barcodes"), {{QStringLiteral("InventarNr"), QStringLiteral("x9")},
                                              {QStringLiteral("Artikelbezeichnung"), QStringLiteral("vorher")}});
        datei = pfad(QStringLiteral("Vertrag.pdf"));
        // An empty file is enough. This f hides the window of the same name and closes the file
        // when SetUp ends.
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), QStringLiteral("Vertrag")}, {QStringLiteral("Pfad"), datei},
                                           {QStringLiteral("HerkunftID"), 11}, {QStringLiteral("BezugID"), Wert(alt)},
                                           {QStringLiteral("gelöscht"), false}});
    }

    // The main connection to the same file, read only or writable again.
    void nurLesen(bool ja)
    {
        // Swaps the shared connection in core::zustand() under the open window; ja makes the new
        // one read only. The path is taken first, from the connection about to be replaced. A case
        // can thus prepare with write access and lose it just before the write.
        auto& z = core::zustand();
        const QString d = z.Datenbank.datei();
        z.Datenbank = Verbindung::öffnen(d, false, ja);
    }
    // Every row the window's writers below touch, as text.
    QStringList stand()
    {
        // Sorted by key, so equal content gives equal lists, and an added, removed or changed row
        // makes them differ. Reading works on the read-only connection as well.
        return testumgebung::zeilen(db(), {
            QStringLiteral("SELECT AdressenID, Suchname, Passwort FROM Adressen ORDER BY AdressenID"),
            QStringLiteral("SELECT ID, Suchname, Name, Vorname FROM Mitarbeiter ORDER BY ID"),
            QStringLiteral("SELECT AbteilungID, Suchname FROM Abteilungen ORDER BY AbteilungID"),
            QStringLiteral("SELECT ID, Text, gelöscht FROM Eigenschaften ORDER BY ID"),
            QStringLiteral("SELECT ID, gelöscht FROM AdressenEigenschaften ORDER BY ID"),
            QStringLiteral("SELECT InventarNr, Artikelbezeichnung FROM Barcodes ORDER BY InventarNr"),
            QStringLiteral("SELECT LinkID, gelöscht FROM Links ORDER BY LinkID"),
        });
    }
    void klicken(QPushButton* knopf)
    {
        // A mouse click on a hidden or disabled button would do nothing, and the case would seem
        // to have written nothing. A failing ASSERT leaves this helper, not the test.
        ASSERT_TRUE(knopf->isVisible() && knopf->isEnabled()) << knopf->objectName().toStdString();
        QTest::mouseClick(knopf, Qt::LeftButton);
        warten();
    }
    // Types into an empty field.
    void eintippen(QLineEdit* feld, const QString& text)
    {
        // Goes through key events, as QLineEdit emits textEdited for these and not for setText().
        // The check at the end notices a text shortened by the field's maximum length.
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, text);
        ASSERT_EQ(feld->text(), text) << feld->objectName().toStdString();
    }
    void eigenschaftWählen(const QString& text)
    {
        // Runs through to the end, so the last match wins. If the text is missing, the choice
        // stays as it was and the check below fails.
        for (int i = 0; i < f->Combo1->count(); ++i)
            if (ctl::textAus(f->Combo1->itemText(i)) == text) f->Combo1->setCurrentIndex(i);
        ASSERT_EQ(ctl::textAus(f->Combo1->currentText()), text);
    }
};

TEST_F(AdressenfensterFehlschlag, JederAbgelehnteSchreibvorgangWirdGemeldetUndBehältDieEingabe)
{
    // The functions capture by reference and run after the case has opened its window, so f is
    // read at that moment and not while the table is built.
    const struct {
        const char* was;
        long adresse;
        // Opens what the write needs and types as the user does.
        std::function<void()> vorbereiten;
        // The questions before the write, answered Yes.
        QStringList fragen;
        std::function<void()> auslösen;
        // What the window must still show afterwards.
        std::function<void()> eingabeGeblieben;
    } fälle[] = {
        {"Dienstausweis", lena, [] {}, {}, [&] { f->AdresseBarcode->trigger(); },
         [&] { EXPECT_EQ(f->Suchname->text(), QStringLiteral("Lena")); }},
        {"Passwort setzen", lena,
         [&] {
             dialoge->eingabeBeantworten(QStringLiteral("admin-123"), QStringLiteral("Bitte das Administratorpasswort eingeben"));
             f->Passwort->trigger();
             // The old password as SetUp stored it, so that the attempt gets as far as the write.
             eintippen(f->Text19, QStringLiteral("alt-1"));
             eintippen(f->Text20, QStringLiteral("neu-2"));
         },
         {}, [&] { klicken(f->Command25); },
         [&] {
             EXPECT_TRUE(f->Frame14->isVisible());
             EXPECT_EQ(f->Text20->text(), QStringLiteral("neu-2"));
         }},
        {"Passwort löschen", lena,
         [&] {
             dialoge->eingabeBeantworten(QStringLiteral("admin-123"), QStringLiteral("Bitte das Administratorpasswort eingeben"));
             f->Passwort->trigger();
         },
         {}, [&] { klicken(f->Command22); }, [&] { EXPECT_TRUE(f->Frame14->isVisible()); }},
        {"Mitarbeiter neu", firma,
         [&] {
             klicken(f->Command15);
             eintippen(f->Text17, QStringLiteral("Neuling"));
             eintippen(f->Text5, QStringLiteral("Otto"));
         },
         {QStringLiteral("Eingaben speichern?")}, [&] { klicken(f->Command20); },
         [&] {
             EXPECT_TRUE(f->Frame11->isVisible());
             EXPECT_EQ(f->Text17->text(), QStringLiteral("Neuling"));
             EXPECT_EQ(f->Text5->text(), QStringLiteral("Otto"));
         }},
        {"Mitarbeiter ändern", firma,
         [&] {
             wählen(f->List6[0], 0);
             klicken(f->Command16);
             eintippen(f->Text6, QStringLiteral("Kurzweil"));
         },
         {QStringLiteral("Eingaben speichern?")}, [&] { klicken(f->Command20); },
         [&] {
             EXPECT_TRUE(f->Frame11->isVisible());
             EXPECT_EQ(f->Text6->text(), QStringLiteral("Kurzweil"));
         }},
        {"Mitarbeiter löschen", firma, [&] { wählen(f->List6[0], 0); },
         {QStringLiteral("Wollen Sie den Mitarbeiter wirklich löschen?")}, [&] { klicken(f->Command14); },
         [&] {
             // The entry may not vanish from the list before the database has agreed.
             EXPECT_EQ(texte(f->List6[0]), QStringList{QStringLiteral("Kurz")});
             EXPECT_TRUE(f->Command16->isEnabled());
         }},
        {"Ansprechpartner neu", firma,
         [&] {
             // Contact persons and properties share Frame4 with Text2, Command6 and Command7.
             // Which button opened it decides what is written: Command23 and Command24 for contact
             // persons, Command1 and Command3 for properties.
             klicken(f->Command23);
             eintippen(f->Text2, QStringLiteral("Verkauf"));
         },
         {}, [&] { klicken(f->Command6); },
         [&] {
             EXPECT_TRUE(f->Frame4->isVisible());
             EXPECT_EQ(f->Text2->text(), QStringLiteral("Verkauf"));
         }},
        {"Ansprechpartner umbenennen", firma,
         [&] {
             wählen(f->List2, 0);
             klicken(f->Command24);
             eintippen(f->Text2, QStringLiteral("Beschaffung"));
         },
         {}, [&] { klicken(f->Command6); },
         [&] {
             EXPECT_TRUE(f->Frame4->isVisible());
             EXPECT_EQ(f->Text2->text(), QStringLiteral("Beschaffung"));
         }},
        {"Ansprechpartner löschen", firma,
         [&] {
             wählen(f->List2, 0);
             klicken(f->Command24);
         },
         {QStringLiteral("Soll der Ansprechpartner wirklich gelöscht werden?")}, [&] { klicken(f->Command7); },
         [&] {
             EXPECT_TRUE(f->Frame4->isVisible());
             EXPECT_EQ(texte(f->List2), QStringList{QStringLiteral("Einkauf")});
         }},
        {"Eigenschaft neu", firma,
         [&] {
             klicken(f->Command1);
             eintippen(f->Text2, QStringLiteral("Rigging"));
         },
         {}, [&] { klicken(f->Command6); },
         [&] {
             EXPECT_TRUE(f->Frame4->isVisible());
             EXPECT_EQ(f->Text2->text(), QStringLiteral("Rigging"));
         }},
        {"Eigenschaft umbenennen", firma,
         [&] {
             eigenschaftWählen(QStringLiteral("Licht"));
             klicken(f->Command3);
             eintippen(f->Text2, QStringLiteral("Beleuchtung"));
         },
         {}, [&] { klicken(f->Command6); },
         [&] {
             EXPECT_TRUE(f->Frame4->isVisible());
             EXPECT_EQ(f->Text2->text(), QStringLiteral("Beleuchtung"));
         }},
        {"Eigenschaft löschen", firma,
         [&] {
             // "Ton" rather than "Licht": a property in use is refused with a message of its own,
             // and the write would not be reached.
             eigenschaftWählen(QStringLiteral("Ton"));
             klicken(f->Command3);
         },
         {}, [&] { klicken(f->Command7); }, [&] { EXPECT_TRUE(f->Frame4->isVisible()); }},
        {"Eigenschaft wegnehmen", firma, [&] { wählen(f->List1, 0); }, {}, [&] { klicken(f->Command4); },
         [&] { EXPECT_EQ(texte(f->List1), QStringList{QStringLiteral("Licht")}); }},
        {"Neue Adresse", firma, [] {}, {}, [&] { f->Neu->trigger(); },
         [&] { EXPECT_EQ(f->AdrNr->text(), QString::number(firma)); }},
        {"Adresse löschen", alt, [] {},
         {QStringLiteral("Datensatz wirklich löschen ?"),
          QStringLiteral("Zu diesem Datensatz sind Links eingerichtet !\n"
                         "Sollen die Linkinformationen innerhalb der Datenbank gelöscht werden?"),
          QStringLiteral("Soll die verknüpfte Datei:\n\"") + datei + QStringLiteral("\"\nebenfalls gelöscht werden ?")},
         [&] { f->löschen->trigger(); },
         [&] {
             // Yes was answered three times, the last to deleting the file; still the address must
             // remain on show.
             EXPECT_EQ(f->AdrNr->text(), QString::number(alt));
             EXPECT_EQ(f->Suchname->text(), QStringLiteral("Alt"));
         }},
    };

    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.was);
        // The case before ended read only. The window is opened and prepared on a connection that
        // accepts writes, so that the write under test is the first to be refused.
        nurLesen(false);
        // Discards the last case's window together with its unfinished input.
        ctl::alleFensterVerwerfen();
        öffnen();
        zeigen(fall.adresse);
        fall.vorbereiten();
        // Settles the dialogs of the preparation and then clears their record, so what is shown
        // from here on belongs to the write alone.
        ASSERT_TRUE(dialoge.prüfen());
        dialoge->leeren();

        // Taken after the preparation and before the switch, so a difference can come only from
        // the write under test.
        const QStringList vorher = stand();
        nurLesen(true);
        // Answers are queued in the order in which the dialogs appear: first the questions, then
        // the engine's message. A success message would come without an answer and show up in
        // prüfen().
        for (const QString& frage : fall.fragen) dialoge->meldungBeantworten(Knopf::ja, frage);
        dialoge->meldungBeantworten(Knopf::ok, kSchreibgeschützt);
        fall.auslösen();
        warten();
        // Exactly the failure, no success message after it.
        EXPECT_TRUE(dialoge.prüfen());
        ASSERT_FALSE(dialoge->angezeigt().empty());
        EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Vorbix"));
        dialoge->leeren();
        EXPECT_EQ(stand(), vorher);
        fall.eingabeGeblieben();
    }
    // Covers the delete case, where the user agreed to lose the file but the rows were refused.
    EXPECT_TRUE(QFile::exists(datei));
}

TEST_F(AdressenfensterFehlschlag, LöschenEinerAdresseIstEineTransaktionUndDieDateiGehtErstDanach)
{
    // The contact persons' rows refuse the delete, after the address row is gone.
    db().ausführen(QStringLiteral("CREATE TRIGGER nein BEFORE DELETE ON Abteilungen "
                                  "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END"));
    const QStringList fragen{QStringLiteral("Datensatz wirklich löschen ?"),
                             QStringLiteral("Zu diesem Datensatz sind Links eingerichtet !\n"
                                            "Sollen die Linkinformationen innerhalb der Datenbank gelöscht werden?"),
                             QStringLiteral("Soll die verknüpfte Datei:\n\"") + datei +
                                 QStringLiteral("\"\nebenfalls gelöscht werden ?")};
    öffnen();
    zeigen(alt);
    // Unlike in the first test the connection stays writable; one statement within the delete
    // fails, so what came before it has to be rolled back.
    const QStringList vorher = stand();
    for (const QString& frage : fragen) dialoge->meldungBeantworten(Knopf::ja, frage);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Datenbankfehler: abgelehnt\n 3000"));
    f->löschen->trigger();
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(stand(), vorher);
    // A deleted file cannot be rolled back, so it may go only after the rows are committed.
    EXPECT_TRUE(QFile::exists(datei));
    EXPECT_EQ(f->AdrNr->text(), QString::number(alt));

    // With the trigger gone the same answers lead through to the end, so the failed attempt left
    // no open transaction in the way.
    db().ausführen(QStringLiteral("DROP TRIGGER nein"));
    for (const QString& frage : fragen) dialoge->meldungBeantworten(Knopf::ja, frage);
    f->löschen->trigger();
    warten();
    // Address and contact person are removed for good, while the link row stays and is marked
    // deleted.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Adressen WHERE AdressenID = ?"), {alt}).alsGanzzahl(), 0);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Abteilungen WHERE AdressenID = ?"), {alt}).alsGanzzahl(), 0);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Links WHERE gelöscht = True AND BezugID = ?"), {alt}).alsGanzzahl(), 1);
    EXPECT_FALSE(QFile::exists(datei));
    // The deleted address cannot stay on show; the window moves to address 1.
    EXPECT_EQ(f->AdrNr->text(), QStringLiteral("1"));
}

} // namespace adresstest
