// Master orders of the order window: naming one, putting the order into it,
// renaming it (also only in letter case), detaching the order, deleting the
// master order with its orders freed; each refused without the write right
// and where another workstation holds a row it would change.
#include "gesamtauftrag.h"

#include "core/aktueller_auftrag.h"
#include "platform/controls/statusleiste.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace auftragstest {

namespace {

using platform::dialogs::Knöpfe;
using platform::dialogs::Symbol;

// Drives the real window through its menus, frames and list and then checks the tables, the title
// and the answered dialogs. A test first writes its rows, then calls öffnen(), and only after that
// uses f.
class Gesamtauftrag : public MitGesamtauftrag {
protected:
    // The rest is appended exactly as given, so it has to bring its own leading blank. This is the
    // title an order gets when it is opened; right after a rename or a deletion the window words
    // its title differently, and those tests spell the text out instead of calling this.
    QString titel(long n, const QString& rest = QString())
    {
        return QStringLiteral("Auftragserfassung AuftragNr. ") + QString::number(n) + rest;
    }
    // A new name as the user gives it: typed into the frame, then Enter.
    void neuerName(const QString& name)
    {
        // Nothing here checks that the frame opened or that the name was accepted, so the same
        // steps serve accepted and refused names and the caller looks at Frame7 afterwards. An
        // expected message must already have its answer queued, because it appears during the
        // Enter key.
        f->GesamtauftragNeu->trigger();
        warten();
        tippen(f->Text6, name);
        taste(f->Text6, Qt::Key_Return);
    }
    // The entries "&Drucke" of the menu "&Gesamtauftrag" when the menu opens.
    bool druckeFrei()
    {
        // popup() returns at once, where exec() would block the test. The state is read while the
        // menu is still open, and hiding it afterwards keeps an open popup from taking the input
        // of the next step.
        f->Gesamtauftrag->popup(f->mapToGlobal(QPoint(10, 10)));
        warten();
        const bool frei = f->GesamtAuftragDrucke->menuAction()->isEnabled();
        f->Gesamtauftrag->hide();
        warten();
        return frei;
    }
};

// Handed to meldungBeantworten() as the expected message, so the wording and the line break have
// to match what the window shows.
const QString kVergeben = QStringLiteral("Dieser Name wird bereits verwendet!\nDenken sie sich einen anderen Namen aus!");
const QString kLöschfrage = QStringLiteral("Diese Funktion löscht den aktuellen Gesamtauftrag.\n"
                                           "Die einzelnen Aufträge bleiben erhalten\nWirklich löschen?");

} // namespace

TEST_F(Gesamtauftrag, AnlegenHinzufügenUmbenennenUndLösen)
{
    // 0 in the order's column Gesamtauftrag means that it belongs to no master order; detaching
    // and deleting write the same value back.
    const long n = auftragIn(0);
    öffnen();
    EXPECT_EQ(f->windowTitle(), titel(n));
    EXPECT_FALSE(f->Auftraglösen->isEnabled());
    EXPECT_FALSE(f->GesamtauftragÄndern->isEnabled());
    EXPECT_FALSE(druckeFrei());

    f->GesamtauftragNeu->trigger();
    warten();
    ASSERT_TRUE(f->Frame7->isVisible());
    EXPECT_EQ(f->Frame7->title(), QStringLiteral("Name des Gesamtauftrags"));
    // The same frame serves for naming and renaming. Command17 deletes the master order, and while
    // a new one is being named there is none to delete yet.
    EXPECT_FALSE(f->Command17->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f->Text6);
    // While the frame is open, the order menu and the button for joining a master order are
    // blocked; closing the frame has to free them again, as is checked for the menu after Enter.
    EXPECT_FALSE(f->Auftrag->menuAction()->isEnabled());
    EXPECT_FALSE(f->Command20->isEnabled());
    // The outer blanks are deliberate: the name is stored and put into the title with them, while
    // the list entry reads without them.
    tippen(f->Text6, QStringLiteral(" Tournee 2031 "));
    // Typing the name is typing in the order: it is locked and marked.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), n), QStringLiteral("PLATZ1"));
    taste(f->Text6, Qt::Key_Return);
    EXPECT_FALSE(f->Frame7->isVisible());
    EXPECT_TRUE(f->Auftrag->menuAction()->isEnabled());
    // No WHERE is needed, since the table started empty and holds just the row created by the
    // Enter above.
    const long id = static_cast<long>(wert(QStringLiteral("SELECT GesamtID FROM Gesamtaufträge")).alsGanzzahl());
    EXPECT_EQ(gesamt(QStringLiteral("Gesamtauftrag"), id), QStringLiteral(" Tournee 2031 "));
    EXPECT_EQ(gesamt(QStringLiteral("gelöscht"), id), QStringLiteral("0"));
    EXPECT_EQ(gesamt(QStringLiteral("gesperrt"), id), QStringLiteral("0"));
    // The order stays outside the new master order.
    EXPECT_EQ(spalte(QStringLiteral("Gesamtauftrag"), n), QStringLiteral("0"));
    EXPECT_EQ(f->windowTitle(), titel(n));

    klicken(f->Command20);
    ASSERT_TRUE(f->Frame8->isVisible());
    EXPECT_EQ(einträge(f->List4), QStringList{QStringLiteral("Tournee 2031")});
    doppelklick(f->List4, 0);
    EXPECT_FALSE(f->Frame8->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("Gesamtauftrag"), n), QString::number(id));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), n), QStringLiteral("0"));  // closing released the order
    EXPECT_EQ(f->GesamtNr->text(), QString::number(id));
    EXPECT_EQ(core::aktuellerAuftrag().Gesamtauftrag, id);
    // The two blanks after the colon are one from the title's own text and one from the stored
    // name " Tournee 2031 "; the name's last blank ends the title.
    EXPECT_EQ(f->windowTitle(), titel(n, QStringLiteral(" Gesamtauftrag:  Tournee 2031 ")));
    EXPECT_TRUE(f->Auftraglösen->isEnabled());
    EXPECT_TRUE(f->GesamtauftragÄndern->isEnabled());
    EXPECT_TRUE(druckeFrei());
    // The loading list of the master order begins with the printer set-up (cancelled here).
    dialoge->druckerBeantworten(std::nullopt);
    f->GesamtAuftragDruckeLadeliste->trigger();
    warten();
    ASSERT_TRUE(dialoge.prüfen());

    // Only the letter case changes: the master order does not meet its own name.
    f->GesamtauftragÄndern->trigger();
    warten();
    ASSERT_TRUE(f->Frame7->isVisible());
    EXPECT_EQ(f->Frame7->title(), QStringLiteral("Umbenennen eines Gesamtauftrags"));
    EXPECT_TRUE(f->Command17->isEnabled());
    EXPECT_EQ(f->Text6->text(), QStringLiteral(" Tournee 2031 "));
    EXPECT_EQ(gesamt(QStringLiteral("gesperrt"), id), QStringLiteral("PLATZ1"));
    // The frame opens with the present name filled in, so the text is selected for the typing to
    // replace it.
    f->Text6->selectAll();
    tippen(f->Text6, QStringLiteral("TOURNEE 2031"));
    taste(f->Text6, Qt::Key_Return);
    EXPECT_FALSE(f->Frame7->isVisible());
    EXPECT_EQ(gesamt(QStringLiteral("Gesamtauftrag"), id), QStringLiteral("TOURNEE 2031"));
    EXPECT_EQ(gesamt(QStringLiteral("gesperrt"), id), QStringLiteral("0"));
    // Directly after a rename the title has a small n in "Auftragnr." and no colon after
    // "Gesamtauftrag". Opening the order again below brings back the form that titel() builds.
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Auftragserfassung Auftragnr. %1 Gesamtauftrag TOURNEE 2031").arg(n));
    // Saved under the unchanged name as well.
    f->GesamtauftragÄndern->trigger();
    warten();
    EXPECT_EQ(f->Text6->text(), QStringLiteral("TOURNEE 2031"));
    taste(f->Text6, Qt::Key_Return);
    EXPECT_FALSE(f->Frame7->isVisible());
    EXPECT_EQ(gesamt(QStringLiteral("gesperrt"), id), QStringLiteral("0"));
    f->auftragÖffnen(n);
    EXPECT_EQ(f->windowTitle(), titel(n, QStringLiteral(" Gesamtauftrag: TOURNEE 2031")));

    // Detaching changes the order alone: its column goes back to 0, while the master order's row
    // stays undeleted, as the last check shows.
    f->Auftraglösen->trigger();
    warten();
    EXPECT_EQ(spalte(QStringLiteral("Gesamtauftrag"), n), QStringLiteral("0"));
    EXPECT_EQ(f->windowTitle(), titel(n));
    EXPECT_EQ(f->GesamtNr->text(), QStringLiteral("0"));
    EXPECT_EQ(core::aktuellerAuftrag().Gesamtauftrag, 0);
    EXPECT_FALSE(f->Auftraglösen->isEnabled());
    EXPECT_FALSE(f->GesamtauftragÄndern->isEnabled());
    EXPECT_FALSE(druckeFrei());
    EXPECT_EQ(gesamt(QStringLiteral("gelöscht"), id), QStringLiteral("0"));
}

TEST_F(Gesamtauftrag, NamenprüfungOhneGroßUndKleinschreibungUndGelöschteZeileWiederverwendet)
{
    gesamtauftrag(QStringLiteral("Tournee"));
    gesamtauftrag(QStringLiteral("Ölfest"));
    // The only row already marked as deleted; its id is kept to prove later that the name went
    // back into this very row.
    const long festival = gesamtauftrag(QStringLiteral("Festival"), true);
    auftragIn(0);
    öffnen();
    struct Fall {
        const char* name;
        const char* meldung;  // nullptr: stored
    };
    // The refused names differ from stored ones in letter case, in outer blanks or in the case of
    // an umlaut, so "ölFEST" meets "Ölfest". A name of blanks alone counts as empty. "Festival"
    // matches only the deleted row and is therefore accepted.
    const Fall fälle[] = {
        {"tournee", "vergeben"}, {"  TOURNEE ", "vergeben"}, {"ölFEST", "vergeben"},
        {"", "Kein Name eingegeben!"}, {"   ", "Kein Name eingegeben!"}, {"Festival", nullptr},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        // Turns the table's entry into the expected text: nullptr gives an empty string and so no
        // message, "vergeben" stands for kVergeben, and anything else is the message itself.
        const QString meldung = !fall.meldung ? QString()
                                : QString::fromUtf8(fall.meldung) == QStringLiteral("vergeben") ? kVergeben
                                                                                                : QString::fromUtf8(fall.meldung);
        // Queued before the name is entered, because the message comes up inside neuerName().
        if (!meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, meldung);
        neuerName(QString::fromUtf8(fall.name));
        ASSERT_TRUE(dialoge.prüfen());
        if (meldung.isEmpty()) {
            EXPECT_FALSE(f->Frame7->isVisible());
            // An accepted name shows no message, so the checks below would have nothing of this
            // case to look at.
            continue;
        }
        const auto& box = dialoge->angezeigt().back();
        EXPECT_EQ(box.titel, kWächter);
        EXPECT_EQ(box.symbol, Symbol::ausruf);
        EXPECT_TRUE(f->Frame7->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), f->Text6);
        // Closes the frame that the refusal left open, so that the next case can start again from
        // the menu.
        taste(f->Text6, Qt::Key_Escape);
        EXPECT_FALSE(f->Frame7->isVisible());
    }
    // The deleted master order's row took the name, keeping its id.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Gesamtaufträge")).alsGanzzahl(), 3);
    EXPECT_EQ(gesamt(QStringLiteral("gelöscht"), festival), QStringLiteral("0"));
    EXPECT_EQ(gesamt(QStringLiteral("Gesamtauftrag"), festival), QStringLiteral("Festival"));
}

TEST_F(Gesamtauftrag, UmbenennenAufEinenAnderenVergebenenNamenAbgelehnt)
{
    const long tour = gesamtauftrag(QStringLiteral("Tournee"));
    gesamtauftrag(QStringLiteral("Ölfest"));
    const long n = auftragIn(tour);
    öffnen();
    f->GesamtauftragÄndern->trigger();
    warten();
    f->Text6->selectAll();
    dialoge->meldungBeantworten(Knopf::ok, kVergeben);
    tippen(f->Text6, QStringLiteral("ÖLFEST"));
    taste(f->Text6, Qt::Key_Return);
    EXPECT_TRUE(f->Frame7->isVisible());
    EXPECT_EQ(gesamt(QStringLiteral("Gesamtauftrag"), tour), QStringLiteral("Tournee"));
    // A refused name leaves the frame open, and the master order stays locked for this workstation
    // until the frame is closed.
    EXPECT_EQ(gesamt(QStringLiteral("gesperrt"), tour), QStringLiteral("PLATZ1"));
    klicken(f->Command16);
    EXPECT_FALSE(f->Frame7->isVisible());
    // Cancelling gives the master order's lock back.
    EXPECT_EQ(gesamt(QStringLiteral("gesperrt"), tour), QStringLiteral("0"));
    EXPECT_EQ(f->windowTitle(), titel(n, QStringLiteral(" Gesamtauftrag: Tournee")));
}

TEST_F(Gesamtauftrag, LöschenBefreitSeineAufträge)
{
    const long tour = gesamtauftrag(QStringLiteral("Tournee"));
    // The counterpart: its order c must keep its master order when the other one is deleted.
    const long andere = gesamtauftrag(QStringLiteral("Messe"));
    const long a = auftragIn(tour);
    const long b = auftragIn(tour);
    const long c = auftragIn(andere);
    öffnen();
    // With three orders in the table, the one to work on is opened explicitly.
    f->auftragÖffnen(a);
    f->GesamtauftragÄndern->trigger();
    warten();

    // First the answer no, which must leave both the frame and the row as they were; the same
    // button is then pressed again and answered with yes.
    dialoge->meldungBeantworten(Knopf::nein, kLöschfrage);
    klicken(f->Command17);
    ASSERT_TRUE(dialoge.prüfen());
    const auto& frage = dialoge->angezeigt().back();
    EXPECT_EQ(frage.titel, QStringLiteral("Sicherheitsabfrage"));
    EXPECT_EQ(frage.symbol, Symbol::ausruf);
    EXPECT_EQ(frage.knöpfe, Knöpfe::jaNein);
    EXPECT_TRUE(f->Frame7->isVisible());
    EXPECT_EQ(gesamt(QStringLiteral("gelöscht"), tour), QStringLiteral("0"));

    dialoge->meldungBeantworten(Knopf::ja, kLöschfrage);
    klicken(f->Command17);
    EXPECT_FALSE(f->Frame7->isVisible());
    // Deleting only marks the row, with -1 for true. The name stays in it, and the lock taken for
    // renaming is given back.
    EXPECT_EQ(gesamt(QStringLiteral("gelöscht"), tour), QStringLiteral("-1"));
    EXPECT_EQ(gesamt(QStringLiteral("Gesamtauftrag"), tour), QStringLiteral("Tournee"));
    EXPECT_EQ(gesamt(QStringLiteral("gesperrt"), tour), QStringLiteral("0"));
    // Both orders are freed, the open one and b, which was never opened in the window.
    EXPECT_EQ(spalte(QStringLiteral("Gesamtauftrag"), a), QStringLiteral("0"));
    EXPECT_EQ(spalte(QStringLiteral("Gesamtauftrag"), b), QStringLiteral("0"));
    EXPECT_EQ(spalte(QStringLiteral("Gesamtauftrag"), c), QString::number(andere));
    // After a deletion the title has no point behind "Auftragnr" and no part for a master order,
    // so titel() does not fit here.
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Auftragserfassung Auftragnr %1").arg(a));
    EXPECT_EQ(f->GesamtNr->text(), QStringLiteral("0"));
    EXPECT_FALSE(f->Auftraglösen->isEnabled());
    EXPECT_FALSE(f->GesamtauftragÄndern->isEnabled());
    EXPECT_TRUE(f->Gesamtauftrag->menuAction()->isEnabled());

    // The deleted master order is no longer offered.
    klicken(f->Command20);
    EXPECT_EQ(einträge(f->List4), QStringList{QStringLiteral("Messe")});
    klicken(f->Command19);
    EXPECT_FALSE(f->Frame8->isVisible());
}

TEST_F(Gesamtauftrag, EinAndernortsGehaltenerAuftragHältDasLöschenAuf)
{
    const long tour = gesamtauftrag(QStringLiteral("Tournee"));
    const long a = auftragIn(tour);
    // One order of the master order is held by another workstation, while the open order a is
    // free.
    const long b = auftragIn(tour, QStringLiteral("PLATZ2"));
    öffnen();
    f->auftragÖffnen(a);
    f->GesamtauftragÄndern->trigger();
    warten();
    // The answers are queued in the order the messages come: first the question, then the refusal
    // because of the held row.
    dialoge->meldungBeantworten(Knopf::ja, kLöschfrage);
    dialoge->meldungBeantworten(Knopf::ok, kFremd);
    klicken(f->Command17);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(gesamt(QStringLiteral("gelöscht"), tour), QStringLiteral("0"));
    // All or nothing: a could have been freed on its own, but it keeps its master order because b
    // cannot be changed.
    EXPECT_EQ(spalte(QStringLiteral("Gesamtauftrag"), a), QString::number(tour));
    EXPECT_EQ(spalte(QStringLiteral("Gesamtauftrag"), b), QString::number(tour));
    EXPECT_TRUE(f->Frame7->isVisible());
    taste(f->Text6, Qt::Key_Escape);
    EXPECT_EQ(gesamt(QStringLiteral("gesperrt"), tour), QStringLiteral("0"));
}

TEST_F(Gesamtauftrag, OhneSchreibrechtÄndertNichts)
{
    const long tour = gesamtauftrag(QStringLiteral("Tournee"));
    const long n = auftragIn(tour);
    rechte(1);
    öffnen();
    struct Fall {
        const char* was;
        std::function<void()> tun;
    };
    // Each entry starts one action from the closed state. All four must end in the same message,
    // with no frame opened and the order menu still usable.
    const Fall fälle[] = {
        {"Neu", [&] { f->GesamtauftragNeu->trigger(); }},
        {"Ändern", [&] { f->GesamtauftragÄndern->trigger(); }},
        {"hinzufügen", [&] { klicken(f->Command20); }},
        {"lösen", [&] { f->Auftraglösen->trigger(); }},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.was);
        dialoge->meldungBeantworten(Knopf::ok, kRecht);
        fall.tun();
        warten();
        EXPECT_TRUE(dialoge.prüfen());
        EXPECT_FALSE(f->Frame7->isVisible());
        EXPECT_FALSE(f->Frame8->isVisible());
        EXPECT_TRUE(f->Auftrag->menuAction()->isEnabled());
    }
    EXPECT_EQ(spalte(QStringLiteral("Gesamtauftrag"), n), QString::number(tour));
    EXPECT_EQ(gesamt(QStringLiteral("gesperrt"), tour), QStringLiteral("0"));
    // The refused actions must not leave a lock behind either, on the order or on the master
    // order.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), n), QStringLiteral("0"));

    // The right taken away while the rename frame is open: the deletion is refused.
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET Verleihaufträge = 3"));
    f->GesamtauftragÄndern->trigger();
    warten();
    ASSERT_TRUE(f->Frame7->isVisible());
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET Verleihaufträge = 1"));
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    klicken(f->Command17);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(gesamt(QStringLiteral("gelöscht"), tour), QStringLiteral("0"));
    EXPECT_EQ(spalte(QStringLiteral("Gesamtauftrag"), n), QString::number(tour));
}

TEST_F(Gesamtauftrag, AndernortsGehalteneZeilenWerdenNichtGeändert)
{
    const long tour = gesamtauftrag(QStringLiteral("Tournee"));
    const long n = auftragIn(tour, QStringLiteral("PLATZ2"));
    öffnen();
    EXPECT_EQ(f->StatusBar1->text(1), QStringLiteral("gesperrt"));

    dialoge->meldungBeantworten(Knopf::ok, kFremd);
    klicken(f->Command20);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->Frame8->isVisible());
    // The refused attempt also changes the status text, from "gesperrt" after opening to "Auftrag
    // gesperrt".
    EXPECT_EQ(f->StatusBar1->text(1), QStringLiteral("Auftrag gesperrt"));

    dialoge->meldungBeantworten(Knopf::ok, kFremd);
    f->Auftraglösen->trigger();
    warten();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(spalte(QStringLiteral("Gesamtauftrag"), n), QString::number(tour));
    EXPECT_EQ(f->GesamtNr->text(), QString::number(tour));

    // The master order held elsewhere is neither filled in nor locked.
    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = '0'"));
    andererArbeitsplatz(QStringLiteral("UPDATE Gesamtaufträge SET gesperrt = 'PLATZ2'"));
    dialoge->meldungBeantworten(Knopf::ok, kFremd);
    f->GesamtauftragÄndern->trigger();
    warten();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->Frame7->isVisible());
    EXPECT_TRUE(f->Auftrag->menuAction()->isEnabled());
    // The other workstation's lock must survive the refused attempt, neither overwritten with this
    // workstation's name nor reset to 0.
    EXPECT_EQ(gesamt(QStringLiteral("gesperrt"), tour), QStringLiteral("PLATZ2"));
}

} // namespace auftragstest
