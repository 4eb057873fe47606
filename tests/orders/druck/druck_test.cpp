// Printing from the order window: the print panel with its text blocks and
// their locks, the standard invoice from the menu to the paper, the
// workstation ban, the designed-document commands with their rights and
// copies, and the event title page.
#include "orders/fenster/umgebung.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/fenster.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "platform/settings/einstellungen.h"
#include "support/arbeitsplatz.h"
#include "print/dialoge/druckeinstell.h"
#include "print/dialoge/druckvorsch.h"
#include "print/entwurf/entwurf.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

namespace auftragstest {
namespace {

namespace ctl = platform::controls;
namespace pp = platform::print;
using platform::dialogs::Druckerwahl;
using pp::Vorgangsart;

// Drives the order window by keys, clicks and menu actions and compares what reaches the recorded
// paper, the database and the widgets. Before each test the fixture stores one order with a single
// priced item, an invoice number and two text blocks, and diverts printing into papier. A test
// then opens the window on that order, queues the dialog answers and triggers the command, because
// the dialogs come up while the command is still running. Changes by other workstations are made
// directly in the database, either between two user steps or in the middle of one.
class Druck : public MitAuftragsfenster {
protected:
    pp::AufzeichnungsZiel papier;
    // Declared after papier because it is built on it: members are destroyed in reverse order, so
    // the replacement goes before its recording target even if TearDown was not reached.
    std::optional<pp::DruckerErsatz> ersatz;
    long nr = 0;

    void SetUp() override
    {
        // The base fixture comes first, as the inserts below need its database. The hall must
        // exist before the order, which stores its number, and the order before its item, which
        // stores nr.
        MitAuftragsfenster::SetUp();
        ersatz.emplace(papier);
        core::zustand().Mehrwertsteuersatz = 19;
        const long saal = static_cast<long>(einfügen(QStringLiteral("Säle"), {{QStringLiteral("Saalname"), QStringLiteral("Stadthalle")},
                                                                            {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        nr = auftrag({{QStringLiteral("Titel"), QStringLiteral("Gala")}, {QStringLiteral("SaalNr"), Wert(saal)},
                      {QStringLiteral("Datum"), tag(2024, 3, 5, 9)}, {QStringLiteral("bisDatum"), tag(2024, 3, 6, 18)}});
        // One technician for 2 days at 50 gives 1 * 2 * 50 = 100 net; with the rate of 19 set
        // above, the invoice tests expect 100 + 19 = 119.
        einfügen(QStringLiteral("Auftragsdetaills"),
                 {{QStringLiteral("AuftragID"), Wert(nr)}, {QStringLiteral("HerkunftID"), 5},
                  {QStringLiteral("Rechnungstext"), QStringLiteral("Techniker")}, {QStringLiteral("Anzahl"), 1},
                  {QStringLiteral("Tage"), 2}, {QStringLiteral("Preis"), 50}, {QStringLiteral("Steuer"), 2},
                  {QStringLiteral("gelöscht"), false}});
        // Seeds the invoice number: the ' 7' with its leading blank comes back as RechNr 7, and
        // with the 'R' of Text2 the paper shows "R 7".
        db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = -1, [Text] = ' 7', Text2 = 'R' WHERE EinstellID = 0"));
        for (const char* t : {"Zahlbar sofort.", "Wir danken Ihnen."})
            einfügen(QStringLiteral("Mitteilungen"), {{QStringLiteral("Text"), QString::fromUtf8(t)}, {QStringLiteral("gelöscht"), 0},
                                                      {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    }
    void TearDown() override
    {
        // The printer replacement ends before the base fixture takes down the window and the
        // database, the reverse of the order in SetUp.
        ersatz.reset();
        MitAuftragsfenster::TearDown();
    }
    // The window on the order of this test.
    void öffnenMitAuftrag()
    {
        öffnen();
        // A failed ASSERT only leaves this helper, not the test that called it. Callers therefore
        // wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on without an order in the
        // window.
        ASSERT_TRUE(core::auftragÖffnen(static_cast<std::int32_t>(nr)));
        warten();
    }
    // Looks up the action by its exact object name. An unknown name gives null, and callers
    // trigger the result directly, so a renamed action has to be renamed here as well.
    QAction* aktion(const char* name) { return f->findChild<QAction*>(QString::fromUtf8(name)); }
    // Chooses a block in the list as the user does, by keyboard.
    void bausteinWählen(const QString& text)
    {
        f->Combo1->setFocus();
        warten();
        // Only Down is pressed, so the block must be the current entry or lie below it. The count
        // limits the key presses when no entry matches, and the assertion after the loop then
        // reports the miss.
        for (int i = 0; i < f->Combo1->count() && !f->Combo1->currentText().startsWith(text); ++i)
            QTest::keyClick(f->Combo1, Qt::Key_Down);
        warten();
        ASSERT_TRUE(f->Combo1->currentText().startsWith(text));
    }
    // Finds the row by its complete current text, so fetch the ID before a step that changes the
    // text; afterwards the old wording no longer leads to the row.
    long bausteinID(const QString& text)
    {
        return static_cast<long>(wert(QStringLiteral("SELECT MitteilungID FROM Mitteilungen WHERE [Text] = ?"), {text}).alsGanzzahl());
    }
    void rechteMit(const QMap<QString, int>& stufen, int aufträge)
    {
        rechte(aufträge);
        // An UPDATE changes only rows that exist, so this has to follow rechte(). The column name
        // goes in through arg() because SQL parameters can stand for values but not for
        // identifiers.
        for (auto it = stufen.begin(); it != stufen.end(); ++it)
            db().ausführen(QStringLiteral("UPDATE Berechtigungen SET [%1] = ?").arg(it.key()), {it.value()});
    }
};

// From the menu entry to the paper: the stored message, a block chosen and
// typed on, OK by Enter, the question, the printed invoice, the box ticked
// and the number shown.
TEST_F(Druck, RechnungVomMenueBisZumPapier)
{
    db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET Mitteilung = 'Alt' WHERE AuftragNr = ?"), {nr});
    ASSERT_NO_FATAL_FAILURE(öffnenMitAuftrag());
    aktion("AuftragDruckeRechnung")->trigger();
    warten();
    ASSERT_TRUE(f->Frame9->isVisible());
    EXPECT_EQ(f->Text7->text(), QStringLiteral("Alt"));
    EXPECT_TRUE(f->Check2->isChecked());
    EXPECT_EQ(f->Label23->text(), QStringLiteral("0"));
    // Passes as soon as one of the two is disabled; it does not demand both. Angeb is checked
    // again at the end, when the closed panel must have enabled it.
    EXPECT_FALSE(f->Combo3->isEnabled() && f->Angeb->isEnabled());
    ASSERT_EQ(f->Combo1->count(), 2);
    // This block was inserted second yet stands first, so the list does not follow the order of
    // insertion. "Zahlbar sofort." is therefore reached by moving down.
    EXPECT_TRUE(f->Combo1->itemText(0).startsWith(QStringLiteral("Wir danken Ihnen.")));

    ASSERT_NO_FATAL_FAILURE(bausteinWählen(QStringLiteral("Zahlbar sofort.")));
    EXPECT_EQ(f->Text7->text(), QStringLiteral("Zahlbar sofort."));
    tippen(f->Text7, QStringLiteral(" Danke"));
    // Typing takes two locks under this workstation's name: one on the order, whose message may
    // change, and one on the chosen block. Both are checked before OK, since printing releases the
    // block's lock again.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), nr), QStringLiteral("PLATZ1"));
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Mitteilungen WHERE MitteilungID = ?"),
                   {bausteinID(QStringLiteral("Zahlbar sofort."))}).alsText(), QStringLiteral("PLATZ1"));

    // Answers are queued in the order the dialogs appear: first the question about storing the
    // text, then the printer choice. A default Druckerwahl accepts the dialog, while std::nullopt
    // elsewhere cancels it.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Soll der Text mit dem Auftrag gespeichert werden ?"));
    dialoge->druckerBeantworten(Druckerwahl{});
    taste(f->Text7, Qt::Key_Return);
    warten();

    EXPECT_FALSE(f->Frame9->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("Mitteilung"), nr), QStringLiteral("Zahlbar sofort. Danke"));
    EXPECT_EQ(spalte(QStringLiteral("RechNr"), nr), QStringLiteral("7"));
    // Printing the invoice also books it: the gross sum of 119 becomes the open amount, next to
    // the number and the berechnet flag.
    EXPECT_EQ(wert(QStringLiteral("SELECT offen FROM Verleihaufträge WHERE AuftragNr = ?"), {nr}).alsDouble(), 119);
    EXPECT_TRUE(f->berech->isChecked());
    EXPECT_TRUE(f->Label35->text().startsWith(QStringLiteral("Rechn.Nr.: 7 vom ")));
    EXPECT_TRUE(wert(QStringLiteral("SELECT berechnet FROM Verleihaufträge WHERE AuftragNr = ?"), {nr}).alsBool());
    // Only this workstation's locks are gone.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Mitteilungen WHERE gesperrt <> '0'")).alsGanzzahl(), 0);
    EXPECT_TRUE(f->Angeb->isEnabled());
    const QStringList t = papier.texte();
    EXPECT_TRUE(t.contains(QStringLiteral("Rechnung-Nr: R 7")));
    EXPECT_EQ(t.last(), QStringLiteral("Zahlbar sofort. Danke"));
    // The amount is the text recorded right after its label. If the label were missing, indexOf
    // would give -1 and the first text on the paper would be compared, which fails the check
    // instead of reading outside the list.
    EXPECT_EQ(t[t.indexOf(QStringLiteral("Endbetrag")) + 1], QStringLiteral("119.00"));
}

// The picture and salutation choices stay per workstation; Abbrechen prints nothing.
TEST_F(Druck, GraphikUndAnredeBleibenAmArbeitsplatz)
{
    ASSERT_NO_FATAL_FAILURE(öffnenMitAuftrag());
    aktion("AuftragDruckeAngebot")->trigger();
    warten();
    EXPECT_FALSE(f->Check3->isChecked());
    klicken(f->Check3);
    // The click alone writes the setting, without OK. That is why the choice outlives the
    // cancelled quotation panel and is ticked when the confirmation panel opens.
    EXPECT_EQ(platform::settings::lesen(QStringLiteral("User"), QStringLiteral("Graphikdrucken")), QStringLiteral("True"));
    klicken(f->Command24);
    EXPECT_FALSE(f->Frame9->isVisible());
    aktion("AuftragDruckeBestätigung")->trigger();
    warten();
    EXPECT_TRUE(f->Check3->isChecked());
    EXPECT_FALSE(f->Check4->isChecked());
    // The label depends on the document chosen from the menu: "3" for the confirmation here, "0"
    // for the invoice in the test above.
    EXPECT_EQ(f->Label23->text(), QStringLiteral("3"));
    taste(f->Text7, Qt::Key_Escape);
    EXPECT_FALSE(f->Frame9->isVisible());
    EXPECT_TRUE(papier.vorgänge().isEmpty());
}

// A block held by another workstation: typing, storing and deleting refused,
// its lock kept; an empty text is never stored.
TEST_F(Druck, FremdGesperrterTextbaustein)
{
    const long fremd = bausteinID(QStringLiteral("Wir danken Ihnen."));
    andererArbeitsplatz(QStringLiteral("UPDATE Mitteilungen SET gesperrt = 'PLATZ2' WHERE MitteilungID = ?"), {fremd});
    ASSERT_NO_FATAL_FAILURE(öffnenMitAuftrag());
    aktion("AuftragDruckeAngebot")->trigger();
    warten();
    ASSERT_NO_FATAL_FAILURE(bausteinWählen(QStringLiteral("Wir danken Ihnen.")));
    // Two refusals are queued for the two characters typed below, as each key press tries for the
    // lock anew and is turned down.
    dialoge->meldungBeantworten(Knopf::ok, kFremd);
    dialoge->meldungBeantworten(Knopf::ok, kFremd);
    tippen(f->Text7, QStringLiteral("xy"));
    EXPECT_EQ(f->Text7->text(), QStringLiteral("Wir danken Ihnen."));

    // setText() bypasses the key handling that refused the typing, so the panel now holds a
    // changed text. Only this way do the store and delete buttons have to refuse by themselves.
    f->Text7->setText(QStringLiteral("Überschrieben"));
    dialoge->meldungBeantworten(Knopf::ok, kFremd);
    klicken(f->Command21);
    dialoge->meldungBeantworten(Knopf::ok, kFremd);
    klicken(f->Command22);
    EXPECT_EQ(wert(QStringLiteral("SELECT [Text] FROM Mitteilungen WHERE MitteilungID = ?"), {fremd}).alsText(),
              QStringLiteral("Wir danken Ihnen."));
    EXPECT_EQ(wert(QStringLiteral("SELECT gelöscht FROM Mitteilungen WHERE MitteilungID = ?"), {fremd}).alsGanzzahl(), 0);

    f->Text7->clear();
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Text zum Speichern eingegeben!"));
    klicken(f->Command18);
    klicken(f->Command24);
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Mitteilungen WHERE MitteilungID = ?"), {fremd}).alsText(),
              QStringLiteral("PLATZ2"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Mitteilungen")).alsGanzzahl(), 2);
}

// A new block reuses the first deleted row; a changed block is in use again.
TEST_F(Druck, TextbausteinNeuAendernLoeschen)
{
    ASSERT_NO_FATAL_FAILURE(öffnenMitAuftrag());
    aktion("AuftragDruckeAngebot")->trigger();
    warten();
    ASSERT_NO_FATAL_FAILURE(bausteinWählen(QStringLiteral("Zahlbar sofort.")));
    const long id = bausteinID(QStringLiteral("Zahlbar sofort."));
    klicken(f->Command22);
    // Deleting sets a flag, -1 being True in Access, and keeps the row. The next new block can
    // thus take over the same ID, and the table still counts 2 rows afterwards instead of 3.
    EXPECT_EQ(wert(QStringLiteral("SELECT gelöscht FROM Mitteilungen WHERE MitteilungID = ?"), {id}).alsGanzzahl(), -1);
    f->Text7->setText(QStringLiteral("Neuer Baustein"));
    klicken(f->Command18);
    EXPECT_EQ(wert(QStringLiteral("SELECT [Text] FROM Mitteilungen WHERE MitteilungID = ?"), {id}).alsText(),
              QStringLiteral("Neuer Baustein"));
    EXPECT_EQ(wert(QStringLiteral("SELECT gelöscht FROM Mitteilungen WHERE MitteilungID = ?"), {id}).alsGanzzahl(), 0);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Mitteilungen")).alsGanzzahl(), 2);
    klicken(f->Command24);
}

// A block deleted at another workstation, and its row taken by a new block
// there: storing over it and deleting it leave the new block as it is.
TEST_F(Druck, EinInzwischenWiederbenutzterTextbausteinBleibtUnberuehrt)
{
    const long id = bausteinID(QStringLiteral("Zahlbar sofort."));
    const QString fehlt = QStringLiteral("Der Textbaustein ist nicht mehr vorhanden.");
    ASSERT_NO_FATAL_FAILURE(öffnenMitAuftrag());
    aktion("AuftragDruckeAngebot")->trigger();
    warten();
    ASSERT_NO_FATAL_FAILURE(bausteinWählen(QStringLiteral("Zahlbar sofort.")));
    // The deletion comes after the block was chosen here, so this window still offers it. Done
    // earlier, the block would not be in the list at all.
    andererArbeitsplatz(QStringLiteral("UPDATE Mitteilungen SET gelöscht = True WHERE MitteilungID = ?"), {id});
    f->Text7->setText(QStringLiteral("Zahlbar in 14 Tagen."));
    dialoge->meldungBeantworten(Knopf::ok, fehlt);
    klicken(f->Command21);
    // Text and flag are read as one value, so a single comparison shows that the refused store
    // neither replaced the wording nor brought the block back.
    EXPECT_EQ(wert(QStringLiteral("SELECT [Text] & '|' & gelöscht FROM Mitteilungen WHERE MitteilungID = ?"), {id}).alsText(),
              QStringLiteral("Zahlbar sofort.|-1"));
    // The refusal also refreshes the list: of the two blocks only the one not deleted is left.
    EXPECT_EQ(f->Combo1->count(), 1);

    ASSERT_NO_FATAL_FAILURE(bausteinWählen(QStringLiteral("Wir danken Ihnen.")));
    const long danke = bausteinID(QStringLiteral("Wir danken Ihnen."));
    andererArbeitsplatz(QStringLiteral("UPDATE Mitteilungen SET gelöscht = True WHERE MitteilungID = ?"), {danke});
    // The row is in use again under the same ID, so its deleted flag looks just as it did when the
    // block was chosen. Only the changed text shows that it is another block.
    andererArbeitsplatz(QStringLiteral("UPDATE Mitteilungen SET gelöscht = False, [Text] = 'Skonto 2 %' WHERE MitteilungID = ?"),
                        {danke});
    dialoge->meldungBeantworten(Knopf::ok, fehlt);
    klicken(f->Command22);
    EXPECT_EQ(wert(QStringLiteral("SELECT gelöscht FROM Mitteilungen WHERE MitteilungID = ?"), {danke}).alsGanzzahl(), 0);
    klicken(f->Command24);
}

// The message goes into the order only with the write right and the order's lock free.
TEST_F(Druck, MitteilungMitAuftragSpeichern)
{
    struct Fall {
        const char* name;
        int aufträge;      // level of orders; 0: rights not checked
        bool fremd;        // another workstation holds the order
        bool dazwischen;   // it takes the order between the click and the write
        QString meldung;   // the refusal, empty: stored
    };
    const Fall fälle[] = {{"erlaubt", 0, false, false, {}},
                          {"nur Leserecht", 1, false, false, kRecht},
                          {"fremd gesperrt", 0, true, false, kFremd},
                          {"gesperrt zwischendurch", 0, false, true, kFremd}};
    ASSERT_NO_FATAL_FAILURE(öffnenMitAuftrag());
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        // Each case starts from an empty message and a free order; otherwise the text stored by
        // the first case or a lock left by PLATZ2 would decide the next one.
        db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET Mitteilung = Null, gesperrt = '0' WHERE AuftragNr = ?"), {nr});
        // The quotation right of 1 lets the panel open, so that a refusal comes from the level of
        // orders, at the moment of storing. Level 0 skips this call and leaves the rights
        // unchecked.
        if (fall.aufträge) rechteMit({{QStringLiteral("AusdruckAngebot"), 1}}, fall.aufträge);
        if (fall.fremd) andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = 'PLATZ2' WHERE AuftragNr = ?"), {nr});
        aktion("AuftragDruckeAngebot")->trigger();
        warten();
        f->Text7->setText(QStringLiteral("Bitte pünktlich"));
        if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
        // Lives only around the click: it is set up after the panel is open and removed before the
        // message is read back, so the lock falls between the click and the write.
        std::optional<testumgebung::Dazwischen> spoiler;
        if (fall.dazwischen)
            spoiler.emplace(platz2, [&] {
                db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = 'PLATZ2' WHERE AuftragNr = ?"), {nr});
            });
        klicken(f->Command25);
        if (spoiler) EXPECT_TRUE(spoiler->ausgelöst());
        spoiler.reset();
        EXPECT_EQ(spalte(QStringLiteral("Mitteilung"), nr), fall.meldung.isEmpty() ? QStringLiteral("Bitte pünktlich") : QString());
        klicken(f->Command24);
        // Turned off again so that the following cases, which have level 0, really run without
        // rights checks.
        core::zustand().BerechtigungenPrüfen = false;
        EXPECT_TRUE(dialoge.prüfen());
        dialoge->leeren();
    }
}

// With the setting User/Rechnung at "True", the standard invoice, the designed invoice from the
// menu and the one from the button are each refused with the same message, hence three queued
// answers. No invoice number is used up either.
TEST_F(Druck, RechnungAmArbeitsplatzVerboten)
{
    platform::settings::speichern(QStringLiteral("User"), QStringLiteral("Rechnung"), QStringLiteral("True"));
    ASSERT_NO_FATAL_FAILURE(öffnenMitAuftrag());
    const QString verboten = QStringLiteral("An diesem Arbeitsplatz ist diese Funktion nicht zulässig!");
    for (int i = 0; i < 3; ++i) dialoge->meldungBeantworten(Knopf::ok, verboten);
    aktion("AuftragDruckeRechnung")->trigger();
    warten();
    EXPECT_FALSE(f->Frame9->isVisible());
    aktion("NeueRechnungDrucken")->trigger();
    klicken(f->Command10[5]);
    EXPECT_TRUE(papier.vorgänge().isEmpty());
    EXPECT_TRUE(spalte(QStringLiteral("RechNr"), nr).isEmpty());
}

// Rights of the designed commands, by menu and by panel button.
TEST_F(Druck, RechteDerEntwurfsbefehle)
{
    struct Fall {
        const char* name;
        std::function<void(orders::Auftragserfassung*)> auslösen;
        QMap<QString, int> stufen;
        int aufträge;
        bool dialog;  // the printer dialog comes (else the rights message)
    };
    auto menü = [](const char* a) {
        // The name is captured by value because the returned function runs long after menü() has
        // returned; the pointer itself refers to a string literal and stays valid.
        return [a](orders::Auftragserfassung* f) { f->findChild<QAction*>(QString::fromUtf8(a))->trigger(); };
    };
    auto knopf = [](int i) { return [i](orders::Auftragserfassung* f) { klicken(f->Command10[i]); }; };
    // The first three rows differ only in the way in and the level of orders: with an invoice
    // right of 1 the menu prints at level 1, while the button needs more, and level 3 is enough.
    // The editing commands are refused with a print right of 1.
    const Fall fälle[] = {
        {"Rechnung vom Menü mit Stufe 1", menü("NeueRechnungDrucken"), {{"AusdruckRechnung", 1}}, 1, true},
        {"Rechnung vom Knopf ohne Auftragsrecht", knopf(5), {{"AusdruckRechnung", 1}}, 1, false},
        {"Rechnung vom Knopf mit Auftragsrecht", knopf(5), {{"AusdruckRechnung", 1}}, 3, true},
        {"Angebot ohne Recht", menü("NeueDruckeAngebotDrucken"), {{"AusdruckAngebot", 0}}, 3, false},
        {"Vertrag mit Recht", knopf(4), {{"AusdruckVertragDryHire", 1}}, 3, true},
        {"Rechnungsentwurf mit Stufe 1", menü("NeueRechnungEditieren"), {{"AusdruckRechnung", 1}}, 3, false},
        {"Verlustbeträge ohne Recht", menü("VerlustbeträgeDrucken"), {{"AusdruckAngebot", 0}}, 0, true},
        {"Verlustbetragsentwurf", menü("VerlustbeträgeEditieren"), {{"AusdruckAngebot", 1}}, 3, false},
    };
    ASSERT_NO_FATAL_FAILURE(öffnenMitAuftrag());
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        db().ausführen(QStringLiteral("DELETE FROM Berechtigungen"));
        rechteMit(fall.stufen, fall.aufträge);
        // The loss values ask for the number of copies before the printer dialog. The case is
        // recognised by the start of its name, so renaming it in the table means changing this
        // line too.
        if (QString::fromUtf8(fall.name).startsWith(QStringLiteral("Verlustbeträge ohne")))
            dialoge->eingabeBeantworten(QStringLiteral("2"), QStringLiteral("Anzahl Kopien?"));
        if (fall.dialog)
            dialoge->druckerBeantworten(std::nullopt);
        else
            dialoge->meldungBeantworten(Knopf::ok, kRecht);
        fall.auslösen(f);
        warten();
        EXPECT_TRUE(dialoge.prüfen());
        EXPECT_TRUE(f->Command10[3]->isEnabled());
        dialoge->leeren();
    }
    EXPECT_TRUE(papier.vorgänge().isEmpty());
}

// Three copies in the printer dialog: three renderer jobs; the quotation ticks "Angebot".
TEST_F(Druck, EntworfenesAngebotDreiKopien)
{
    ASSERT_NO_FATAL_FAILURE(öffnenMitAuftrag());
    ASSERT_FALSE(f->Angeb->isChecked());
    Druckerwahl wahl;
    wahl.kopien = 3;
    dialoge->druckerBeantworten(wahl);
    klicken(f->Command10[3]);
    warten();
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 3);
    EXPECT_TRUE(f->Angeb->isChecked());
    EXPECT_TRUE(wert(QStringLiteral("SELECT Angebot FROM Verleihaufträge WHERE AuftragNr = ?"), {nr}).alsBool());
    // Cancel in the loss values' copies prompt: the set-up dialog, no print.
    dialoge->eingabeBeantworten(std::nullopt, QStringLiteral("Anzahl Kopien?"));
    dialoge->druckerBeantworten(Druckerwahl{});
    klicken(f->Command10[6]);
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 3);
    // An answer that is no number of copies: told, no set-up, no print.
    dialoge->eingabeBeantworten(QStringLiteral("abc"), QStringLiteral("Anzahl Kopien?"));
    dialoge->meldungBeantworten(platform::dialogs::Knopf::ok, print::kopienFehler());
    klicken(f->Command10[6]);
    EXPECT_TRUE(dialoge.prüfen());
    // The last dialog shown is the message, so no set-up dialog followed it. That is the
    // difference from the cancelled prompt above, which does lead to the set-up.
    EXPECT_EQ(dialoge->angezeigt().back().art, platform::dialogs::Art::meldung);
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 3);
}

TEST_F(Druck, Titelseite)
{
    ASSERT_NO_FATAL_FAILURE(öffnenMitAuftrag());
    ASSERT_EQ(f->Saalname->text(), QStringLiteral("Stadthalle"));
    Druckerwahl wahl;
    wahl.kopien = 2;
    dialoge->druckerBeantworten(wahl);
    aktion("Giginfo")->trigger();
    warten();
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 2);
    const QStringList erwartet{"Veranstaltungsinfo", "Auftragnummer: " + QString::number(nr), "05.03.2024", "Stadthalle"};
    // Two copies are two complete documents, so the four lines are recorded twice in a row. The
    // date is the order's start without its hour.
    EXPECT_EQ(papier.texte(), erwartet + erwartet);
    const auto zeilen = papier.vorgänge(Vorgangsart::Text);
    // The height of the title line sets the spacing of the whole page. With h = 10 the lines would
    // start at 8, 28, 38 and 48: one line stays free below the title, and the rest follow without
    // a gap.
    const double h = zeilen[0].y2 - zeilen[0].y1;
    EXPECT_DOUBLE_EQ(zeilen[0].y1, 8);
    EXPECT_NEAR(zeilen[1].y1, 8 + 2 * h, 1e-9);
    EXPECT_NEAR(zeilen[3].y1, 8 + 4 * h, 1e-9);
    // The middle of each line is compared, not its left edge, so the check holds for texts of
    // different width.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR((zeilen[i].x1 + zeilen[i].x2) / 2, 105, 1e-9);
    EXPECT_TRUE(zeilen[0].schrift.fett);
    EXPECT_EQ(zeilen[0].schrift.größe, 25);
}

// "&Editieren" leaves the order for the print settings; their way back shows
// the order window again with its order.
TEST_F(Druck, DruckeinstellungenUndZurueck)
{
    print::entwurfsfensterRegistrieren();
    ASSERT_NO_FATAL_FAILURE(öffnenMitAuftrag());
    aktion("Einstell")->trigger();
    warten();
    auto* einstell = dynamic_cast<print::Druckeinstell*>(ctl::fenster(QStringLiteral("Druckeinstell")));
    ASSERT_NE(einstell, nullptr);
    EXPECT_TRUE(einstell->isVisible());
    EXPECT_FALSE(f->isVisible());
    // Qt accepts a click on a radio button only on its circle or label. The point near the left
    // edge hits the circle, whereas the centre of a wide button could miss both.
    QTest::mouseClick(einstell->Option1_0, Qt::LeftButton, {}, QPoint(6, einstell->Option1_0->height() / 2));
    QTest::mouseClick(einstell->Command1, Qt::LeftButton);
    ASSERT_EQ(einstell->windowTitle(), QStringLiteral("Editieren: Rechnung"));
    einstell->DateiAuftragserfassung->trigger();
    warten();
    // Asked by name, since einstell may no longer point to a living window once the way back has
    // closed it.
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Druckeinstell")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->AuftragNr->text(), QString::number(nr));
}

} // namespace
} // namespace auftragstest
