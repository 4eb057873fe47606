// The hand-over of an address to the current order, mail and home page, the
// export window and the link windows.
#include "umgebung.h"

#include "addresses/weitere_fenster.h"
#include "orders/auftrag/auftragserfassung.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "core/zustand.h"
#include "support/roh.h"
#include "support/skript.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace adresstest {

namespace ctl = platform::controls;

namespace {

const QString kGeändert = QStringLiteral("Daten geändert!\nÄnderungen speichern?");
// The break in this text is a carriage return, unlike the \n in the text above, and the blank
// before the question mark belongs to it.
const QString kKeinKunde = QStringLiteral("Der Adressat ist nicht als Kunde gekennzeichnet!\rSoll die Option gesetzt werden ?");

} // namespace

// One order belongs to address 1 and one other address, huber, is a customer. A hand-over shows as
// the order's AdressenID changing from 1 to huber, so a 1 at the end of a test means that nothing
// was written.
class AdressenfensterÜbergabe : public MitAdressfenster {
protected:
    long auftrag = 0;
    long huber = 0;
    void SetUp() override
    {
        MitAdressfenster::SetUp();
        // The order starts unlocked ("0"). Tests about locks overwrite gesperrt before the window
        // is opened.
        auftrag = static_cast<long>(einfügen(QStringLiteral("Verleihaufträge"),
                                             {{QStringLiteral("AdressenID"), 1}, {QStringLiteral("gesperrt"), QStringLiteral("0")},
                                              {QStringLiteral("Datum"), Wert(QDate(2030, 1, 1))},
                                              {QStringLiteral("bisDatum"), Wert(QDate(2030, 1, 2))}}));
        huber = adresse(QStringLiteral("Huber"), {{QStringLiteral("Kunde"), true}, {QStringLiteral("KundenNr"), QStringLiteral("K1")}});
    }
    // Opened from the order window for its current order.
    void ausDemAuftragÖffnen(long adresse)
    {
        // The order window needs its current order first, since that is the one the button writes
        // to. zeigen() comes last because the first opening loads address 1.
        orders::auftragsfenster()->auftragÖffnen(auftrag);
        öffnen();
        f->anAuftrag->show();
        zeigen(adresse);
    }
    long kundeDesAuftrags()
    {
        return static_cast<long>(
            wert(QStringLiteral("SELECT AdressenID FROM Verleihaufträge WHERE AuftragNr = ?"), {auftrag}).alsGanzzahl());
    }
    // "0" means free; otherwise the column holds the name of the workstation that has the order.
    QString sperreDesAuftrags()
    {
        return wert(QStringLiteral("SELECT gesperrt FROM Verleihaufträge WHERE AuftragNr = ?"), {auftrag}).alsText();
    }
    // Asked by name and not through f, so the question can still be put once the window has closed
    // itself.
    bool offen() { return ctl::istGeladen(QStringLiteral("Adressenerfassung")); }
};

TEST_F(AdressenfensterÜbergabe, KundeWirdInDenAktuellenAuftragGeschrieben)
{
    ausDemAuftragÖffnen(huber);
    ASSERT_TRUE(f->anAuftrag->isVisible());
    EXPECT_EQ(f->anAuftrag->text(), QStringLiteral("In aktuellen Auftrag übernehmen"));
    f->anAuftrag->click();
    // The events of the closing are worked off before the window is asked for.
    warten();
    EXPECT_EQ(kundeDesAuftrags(), huber);
    EXPECT_EQ(sperreDesAuftrags(), QStringLiteral("0"));  // the lock taken for the write is released
    EXPECT_FALSE(offen());
    EXPECT_TRUE(orders::auftragsfenster()->isVisible());
}

TEST_F(AdressenfensterÜbergabe, DieEigeneSperreDesAuftragsBleibt)
{
    // PLATZ1 is this workstation. A lock that was there before the hand-over does not stop the
    // write, and it is left in place afterwards, whereas a lock taken just for the write goes back
    // to "0".
    db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = 'PLATZ1' WHERE AuftragNr = ?"), {auftrag});
    ausDemAuftragÖffnen(huber);
    f->anAuftrag->click();
    warten();
    EXPECT_EQ(kundeDesAuftrags(), huber);
    EXPECT_EQ(sperreDesAuftrags(), QStringLiteral("PLATZ1"));
}

TEST_F(AdressenfensterÜbergabe, EinAmAnderenArbeitsplatzBearbeiteterAuftragBleibt)
{
    // A lock held by another workstation stops the hand-over: the message names the holder, the
    // customer stays 1 and the address window stays open.
    db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = 'PLATZ2' WHERE AuftragNr = ?"), {auftrag});
    ausDemAuftragÖffnen(huber);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Datenbereich wird gerade von PLATZ2 bearbeitet!\n"
                                                         "Sie können zur Zeit keine Änderungen vornehmen !"));
    f->anAuftrag->click();
    warten();
    EXPECT_EQ(kundeDesAuftrags(), 1);
    EXPECT_TRUE(offen());
}

TEST_F(AdressenfensterÜbergabe, EinFehlschlagenderSchreibvorgangGibtDieSperreDesAuftragsFrei)
{
    // The trigger fires on updates of AdressenID alone, so taking and freeing the lock in gesperrt
    // still work and the failure hits exactly the write of the customer. The word 'gesperrt' is
    // the error text that comes back in the message, not the column.
    testumgebung::Rohzugriff(db().datei())
        .ausführen(QStringLiteral("CREATE TRIGGER kundeGesperrt BEFORE UPDATE OF AdressenID ON \"Verleihaufträge\" "
                                  "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    ausDemAuftragÖffnen(huber);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Datenbankfehler: gesperrt\n 3000"));
    f->anAuftrag->click();
    warten();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(kundeDesAuftrags(), 1);
    // The lock has to go on the failing path too, or the order would stay blocked for the other
    // workstations.
    EXPECT_EQ(sperreDesAuftrags(), QStringLiteral("0"));
    EXPECT_TRUE(offen());
}

TEST_F(AdressenfensterÜbergabe, OhneRechtAmAuftragWirdNichtsÜbergeben)
{
    // Level 3 for addresses and 1 for orders: the address can be shown, but the order may not be
    // changed. The rights are set before the window opens.
    rechte(3, 1);
    ausDemAuftragÖffnen(huber);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang"));
    f->anAuftrag->click();
    warten();
    EXPECT_EQ(kundeDesAuftrags(), 1);
    EXPECT_TRUE(offen());
}

TEST_F(AdressenfensterÜbergabe, NichtAlsKundeGekennzeichnet)
{
    // SetUp stored huber as a customer, so the mark is taken away directly in the table.
    db().ausführen(QStringLiteral("UPDATE Adressen SET Kunde = False WHERE AdressenID = ?"), {huber});
    ausDemAuftragÖffnen(huber);
    dialoge->meldungBeantworten(Knopf::nein, kKeinKunde);
    f->anAuftrag->click();
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Achtung"));
    // No leaves the box as it was, and the click ends there without a hand-over.
    EXPECT_FALSE(f->Kunde->isChecked());
    EXPECT_TRUE(offen());
    EXPECT_EQ(kundeDesAuftrags(), 1);

    // Yes ticks the box; the save offers to store it; declined, the address goes over as stored.
    dialoge->meldungBeantworten(Knopf::ja, kKeinKunde);
    // Answers are queued in the order of the questions: first the customer mark, then the offer to
    // save.
    dialoge->meldungBeantworten(Knopf::nein, kGeändert);
    f->anAuftrag->click();
    warten();
    EXPECT_EQ(kundeDesAuftrags(), huber);
    // The order has the new customer although the tick was not stored, and the address's own lock
    // is free again.
    EXPECT_EQ(wert(QStringLiteral("SELECT Kunde FROM Adressen WHERE AdressenID = ?"), {huber}).alsGanzzahl(), 0);
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Adressen WHERE AdressenID = ?"), {huber}).alsText(),
              QStringLiteral("0"));
}

TEST_F(AdressenfensterÜbergabe, LeereKundennummerWirdDieAdressenId)
{
    db().ausführen(QStringLiteral("UPDATE Adressen SET Kunde = False, KundenNr = ' ' WHERE AdressenID = ?"), {huber});
    ausDemAuftragÖffnen(huber);
    dialoge->meldungBeantworten(Knopf::ja, kKeinKunde);
    dialoge->meldungBeantworten(Knopf::ja, kGeändert);
    f->anAuftrag->click();
    warten();
    // The blank number is filled with the address id when the mark is set, so an address with id 7
    // would get "7". Here the save was accepted, hence both the number and the -1 of the tick are
    // in the table.
    EXPECT_EQ(wert(QStringLiteral("SELECT KundenNr FROM Adressen WHERE AdressenID = ?"), {huber}).alsText(),
              QString::number(huber));
    EXPECT_EQ(wert(QStringLiteral("SELECT Kunde FROM Adressen WHERE AdressenID = ?"), {huber}).alsGanzzahl(), -1);
    EXPECT_EQ(kundeDesAuftrags(), huber);
}

TEST_F(AdressenfensterÜbergabe, SuchnameUndKundennummerHaltenAn)
{
    // This address owns "K2", which makes the same number on huber a duplicate further down.
    adresse(QStringLiteral("Zweite"), {{QStringLiteral("KundenNr"), QStringLiteral("K2")}});
    ausDemAuftragÖffnen(huber);
    f->Suchname->setText(QStringLiteral("   "));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Suchname"));
    f->anAuftrag->click();
    // The blank name is replaced by this text. It is not blank itself, so the next click gets past
    // the name check and reaches the customer number.
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Kein Suchname!!"));
    EXPECT_TRUE(offen());

    f->KundenNr->setText(QStringLiteral("K2"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kundennummer doppelt!\nDie Eingabe wird nicht gespeichert"));
    f->anAuftrag->click();
    // The refused number gives way to the address id. The click still ends without a hand-over,
    // which gives the user a chance to look at the new number.
    EXPECT_EQ(f->KundenNr->text(), QString::number(huber));
    EXPECT_EQ(kundeDesAuftrags(), 1);
    // A second click goes through.
    f->anAuftrag->click();
    warten();
    EXPECT_EQ(kundeDesAuftrags(), huber);
}

TEST_F(AdressenfensterÜbergabe, AuchBeiAnsprechpartnerDieHauptadresse)
{
    // The contact is a row of its own in Abteilungen, tied to huber by AdressenID.
    einfügen(QStringLiteral("Abteilungen"), {{QStringLiteral("AdressenID"), Wert(huber)}, {QStringLiteral("Suchname"), QStringLiteral("Einkauf")},
                                             {QStringLiteral("Kunde"), true}});
    ausDemAuftragÖffnen(huber);
    // The double click puts the contact in place of the main address; the name checked next
    // confirms it, since otherwise the test would prove nothing.
    doppelklick(f->List2, 0);
    ASSERT_EQ(f->Suchname->text(), QStringLiteral("Einkauf"));
    f->anAuftrag->click();
    warten();
    EXPECT_EQ(kundeDesAuftrags(), huber);
}

TEST_F(AdressenfensterÜbergabe, HomepageNurHttp)
{
    // While this object lives, openings are recorded, and the tests read them back through
    // aufrufe().
    testumgebung::Shellaufzeichnung shell;
    ausDemAuftragÖffnen(huber);
    struct Fall {
        QString eingabe;
        QString geöffnet;  // empty: nothing opened
    };
    const Fall fälle[] = {
        {QStringLiteral("www.example.org"), QStringLiteral("http://www.example.org")},
        {QStringLiteral(" https://example.org/a b "), QStringLiteral("https://example.org/a%20b")},
        {QStringLiteral("file:///etc/passwd"), QString()},
        {QStringLiteral("ftp://example.org"), QString()},
        {QStringLiteral(" "), QString()},
    };
    for (const Fall& fall : fälle) {
        // Emptied for each case, so that a size of 1 counts this case's opening and not an earlier
        // one.
        shell->leeren();
        f->BTX->setText(fall.eingabe);
        f->AdresseHomepage->trigger();
        if (fall.geöffnet.isEmpty()) {
            EXPECT_TRUE(shell->aufrufe().empty()) << fall.eingabe.toStdString();
        } else {
            // An ASSERT, because the next line reads element 0.
            ASSERT_EQ(shell->aufrufe().size(), 1u) << fall.eingabe.toStdString();
            EXPECT_EQ(shell->aufrufe()[0].ziel, fall.geöffnet);
        }
    }
    shell->leeren();
    f->BTX->setText(QStringLiteral(" "));
    // The double-click handlers are called directly. Blank fields must not open anything, not even
    // a bare "mailto:".
    f->BTX_DblClick();
    f->Compuserve->setText(QStringLiteral(" "));
    f->Compuserve_DblClick();
    EXPECT_TRUE(shell->aufrufe().empty());
    f->Compuserve->setText(QStringLiteral("huber@example.org"));
    f->Compuserve_DblClick();
    ASSERT_EQ(shell->aufrufe().size(), 1u);
    EXPECT_EQ(shell->aufrufe()[0].ziel, QStringLiteral("mailto:huber@example.org"));
}

TEST_F(AdressenfensterÜbergabe, LinkFensterBekommenArtUndBezug)
{
    // The base registers the address window but not the link windows; they have to be known before
    // a button asks for them.
    addresses::weitereFensterRegistrieren();
    // HerkunftID 11 stands for addresses and BezugID for the address id; together they tie the
    // link to huber.
    einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), QStringLiteral("Vertrag")}, {QStringLiteral("Pfad"), QStringLiteral("/v.pdf")},
                                       {QStringLiteral("Tasten"), QStringLiteral(" ")}, {QStringLiteral("HerkunftID"), 11},
                                       {QStringLiteral("BezugID"), Wert(huber)}, {QStringLiteral("gelöscht"), false}});
    öffnen();
    // Address 1: the menu entry is off, the button still opens the editor.
    f->Links_Click();
    EXPECT_FALSE(f->LinksNeu->isEnabled());
    f->Command12->click();
    warten();
    ctl::Fenster* editor = ctl::fenster(QStringLiteral("LinksErstellen"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("Herkunft"))->text(), QStringLiteral("11"));
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("Bezug"))->text(), QStringLiteral("1"));
    // The same editor is filled again: the menu entry passes 0 as the reference, where the button
    // passed the address shown.
    f->DateiLinksNeu->trigger();
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("Bezug"))->text(), QStringLiteral("0"));

    zeigen(huber);
    f->Links_Click();
    EXPECT_TRUE(f->LinksNeu->isEnabled());
    // Changing needs a chosen link, so the button is off until a row is selected.
    EXPECT_FALSE(f->Command11->isEnabled());
    wählen(f->List6[1], 0);
    EXPECT_TRUE(f->Command11->isEnabled());
    EXPECT_TRUE(f->Command13->isEnabled());
    f->Command11->click();
    warten();
    // The editor takes its title from this mode, which the opener has to set.
    EXPECT_TRUE(core::zustand().Änderungsmodus);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Ändern eines Links"));
    EXPECT_EQ(editor->findChild<QLineEdit*>(QStringLiteral("Text3"))->text(), QStringLiteral("Vertrag"));
    EXPECT_EQ(editor->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("/v.pdf"));
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("Bezug"))->text(), QString::number(huber));

    f->LinkAnzeigen->trigger();
    warten();
    ctl::Fenster* liste = ctl::fenster(QStringLiteral("LinksAnzeigen"));
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->isVisible());
    EXPECT_EQ(liste->findChild<QLabel*>(QStringLiteral("Herkunft"))->text(), QStringLiteral("11"));
    EXPECT_EQ(liste->findChild<QLabel*>(QStringLiteral("Bezug"))->text(), QString::number(huber));
    // A count of 1 shows that the list was loaded with the reference it was given, not just
    // labelled with it.
    EXPECT_EQ(liste->findChild<QListWidget*>(QStringLiteral("List1"))->count(), 1);
}

TEST_F(AdressenfensterÜbergabe, ExportBietetDasSpeichernAnUndGibtFrei)
{
    addresses::weitereFensterRegistrieren();
    öffnen();
    zeigen(huber);
    // Typing makes an unsaved change; without one there would be nothing to offer for saving.
    tippen(f->Ort, QStringLiteral("x"));
    dialoge->meldungBeantworten(Knopf::nein, kGeändert);
    f->DateiExportieren->trigger();
    warten();
    EXPECT_FALSE(offen());
    ctl::Fenster* exp = ctl::fenster(QStringLiteral("Exp"));
    ASSERT_NE(exp, nullptr);
    EXPECT_TRUE(exp->isVisible());
    // The export window receives 11, the number that the links use for addresses.
    EXPECT_EQ(exp->findChild<QLabel*>(QStringLiteral("Bezug"))->text(), QStringLiteral("11"));
    // The lock is released even though the change was declined.
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Adressen WHERE AdressenID = ?"), {huber}).alsText(),
              QStringLiteral("0"));
}

} // namespace adresstest
