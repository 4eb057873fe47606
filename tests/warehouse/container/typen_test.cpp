// The container window itself (its staff member, its locking) and the
// container types: created trimmed, refused twice in any case, renamed under
// the type's record lock together with their containers.
#include "umgebung.h"

#include "platform/controls/statusleiste.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace containertest {
namespace {

using auftragstest::kFremd;
using auftragstest::klicken;
using auftragstest::kRecht;

// Fixture for the container types. Its readers turn a table or a combo box into a string list, so
// that one comparison checks content, number of rows and order together.
class Typen : public MitContainerfenster {
protected:
    // Gives one string per type as Name|deleted|lock: "Kiste|0|PLATZ1" is a live type locked by
    // PLATZ1, and a lock of 0 means free. Deleted rows are listed too, and the order is by
    // ContainerTypID, so a reused row shows up at its old place.
    QStringList typen()
    {
        QStringList z;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Name, gelöscht, gesperrt FROM Containertypen ORDER BY ContainerTypID"));
        for (; !rs.eof(); rs.nächsterDatensatz())
            z << QStringLiteral("%1|%2|%3").arg(rs.feld(0).alsText()).arg(rs.feld(1).alsBool() ? 1 : 0).arg(rs.feld(2).alsText());
        return z;
    }
    QStringList einträge(const QComboBox* c)
    {
        QStringList z;
        for (int i = 0; i < c->count(); ++i) z << platform::controls::kurztextAus(c->itemText(i));
        return z;
    }
    // Goes through the menu, so it needs an open window and an enabled entry for new types. An
    // expected refusal must be registered with dialoge before the call, because the message
    // appears while Command8 is being clicked.
    void typAnlegen(const QString& name)
    {
        menü(w->ContainertypNeu);
        ASSERT_TRUE(w->Frame5->isVisible());
        tippen(w->Text4, name);
        klicken(w->Command8);
        warten();
    }
};

TEST_F(Typen, DerAngemeldeteArbeitetOhneAuswahl)
{
    // fensterÖffnen() checks with ASSERT, which leaves only that function; the wrapper ends the
    // test as well, before w is used as a null pointer.
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Container packen (Bearbeitung durch:  Lager Paul)"));
    EXPECT_FALSE(w->Frame3->isVisible());
    EXPECT_EQ(w->Bearbeiter, person);
    EXPECT_TRUE(w->ContainerMenü->menuAction()->isEnabled());
}

TEST_F(Typen, OhneAnmeldungWirdJedesMalGefragt)
{
    // Added after SetUp() logged in "Lager Paul", yet expected ahead of that name further down, so
    // the list has to be sorted by name and not by row.
    const long zweite = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Anna Lager")},
                                                                               {QStringLiteral("Personal"), true},
                                                                               {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    // Both are set before the window opens, because the staff list must already be showing when
    // fensterÖffnen() returns. Without a user there is also no one whose row in Berechtigungen
    // could be read, so the check is off too.
    core::zustand().AktuellerBenutzer = 0;
    core::zustand().BerechtigungenPrüfen = false;
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_TRUE(w->Frame3->isVisible());
    EXPECT_FALSE(w->ContainerMenü->menuAction()->isEnabled());
    EXPECT_FALSE(w->Combo3->isEnabled());
    // The staff list: every staff address by short name (the order fixture's own staff included).
    QStringList namen;
    for (int i = 0; i < w->List2->count(); ++i) namen << platform::controls::textAus(w->List2->item(i)->text());
    ASSERT_TRUE(namen.contains(QStringLiteral("Anna Lager")));
    // The placeholder address is nobody who packs.
    EXPECT_FALSE(namen.contains(QStringLiteral(" Kein Adressat")));
    EXPECT_EQ(namen.value(0), QStringLiteral("Anna Lager"));
    EXPECT_LT(namen.indexOf(QStringLiteral("Anna Lager")), namen.indexOf(QStringLiteral("Lager Paul")));
    w->List2->setCurrentRow(int(namen.indexOf(QStringLiteral("Anna Lager"))));
    klicken(w->Command2);
    warten();
    EXPECT_EQ(w->Bearbeiter, zweite);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Container packen (Bearbeitung durch:  Anna Lager)"));
    EXPECT_FALSE(w->Frame3->isVisible());
    EXPECT_TRUE(w->ContainerMenü->menuAction()->isEnabled());

    // Back from another window, the window asks again and names only the new choice.
    auto* anderes = new platform::controls::Fenster(QStringLiteral("Anderes"));
    anderes->show();
    QApplication::setActiveWindow(anderes);
    warten();
    QApplication::setActiveWindow(w);
    warten();
    ASSERT_TRUE(w->Frame3->isVisible());
    for (int i = 0; i < w->List2->count(); ++i)
        if (platform::controls::textAus(w->List2->item(i)->text()) == QStringLiteral("Lager Paul")) w->List2->setCurrentRow(i);
    klicken(w->Command2);
    warten();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Container packen (Bearbeitung durch:  Lager Paul)"));
    // Made with new and given no parent here, so the test deletes it.
    delete anderes;
}

TEST_F(Typen, OkOhneWahlSchließtDasFenster)
{
    core::zustand().AktuellerBenutzer = 0;
    core::zustand().BerechtigungenPrüfen = false;
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    // Row -1 clears the current row in Qt, so OK finds no one chosen.
    w->List2->setCurrentRow(-1);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Mitarbeiter gewählt!"));
    klicken(w->Command2);
    warten();
    EXPECT_FALSE(platform::controls::istGeladen(QStringLiteral("Containerbearbeiten")));
}

TEST_F(Typen, NeueTypenGetrimmtUndEinmalig)
{
    // Inserted first and so given the lower ContainerTypID. "Kiste" comes second in the table but
    // first in the sorted Combo3, which is why the two lists below differ in order.
    typ(QStringLiteral("Rack"));
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    menü(w->ContainertypNeu);
    ASSERT_TRUE(w->Frame5->isVisible());
    EXPECT_EQ(w->Label9->text(), QStringLiteral("Erstellen eines neuen Containertyps"));
    tippen(w->Text4, QStringLiteral("  Kiste  "));
    klicken(w->Command8);
    warten();
    EXPECT_FALSE(w->Frame5->isVisible());
    // The frame closed, the label above the search names the search again.
    EXPECT_EQ(w->Label9->text(), QStringLiteral("Artikel suchen"));
    EXPECT_EQ(einträge(w->Combo3), (QStringList{QStringLiteral("Kiste"), QStringLiteral("Rack")}));
    EXPECT_EQ(platform::controls::kurztextAus(w->Combo3->currentText()), QStringLiteral("Kiste"));
    EXPECT_TRUE(w->ContainertypUmbenennen->isEnabled());

    // Another case is the same name; blanks only are no name.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Name ist schon vergeben!"));
    typAnlegen(QStringLiteral("KISTE"));
    EXPECT_TRUE(w->Frame5->isVisible());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Name eingegeben!"));
    // The refusal left the frame open, so the next try replaces the text in place instead of going
    // through the menu again.
    w->Text4->setText(QStringLiteral("   "));
    klicken(w->Command8);
    warten();
    EXPECT_TRUE(w->Frame5->isVisible());
    klicken(w->Command10);
    warten();
    EXPECT_FALSE(w->Frame5->isVisible());
    EXPECT_EQ(w->Label9->text(), QStringLiteral("Artikel suchen"));
    EXPECT_TRUE(w->Containertyp->menuAction()->isEnabled());
    // Neither refused name left a row: the table still has the two types, with trimmed names and
    // free locks.
    EXPECT_EQ(typen(), (QStringList{QStringLiteral("Rack|0|0"), QStringLiteral("Kiste|0|0")}));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().at(0).titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt().at(0).symbol, platform::dialogs::Symbol::ausruf);

    // A deleted type's row is used again.
    wählen(w->Combo3, QStringLiteral("Rack"));
    menü(w->ContainertypLöschen);
    typAnlegen(QStringLiteral("Koffer"));
    // "Koffer" stands where "Rack" stood, with the deleted flag back at 0. A new row would give
    // three entries, with "Koffer" last.
    EXPECT_EQ(typen(), (QStringList{QStringLiteral("Koffer|0|0"), QStringLiteral("Kiste|0|0")}));
}

TEST_F(Typen, UmbenennenNimmtDieContainerMitUndGibtDieSperreFrei)
{
    const long kisteTyp = typ(QStringLiteral("Kiste"));
    container(QStringLiteral("Kiste"), 1, teil[0]);
    // Already deleted, but it has to be renamed as well: the count further down has no filter on
    // gelöscht and expects 2.
    container(QStringLiteral("Kiste"), 2, teil[1], 0, true);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    wählen(w->Combo3, QStringLiteral("Kiste"));
    menü(w->ContainertypUmbenennen);
    ASSERT_TRUE(w->Frame5->isVisible());
    EXPECT_EQ(w->Label9->text(), QStringLiteral("Containertyp umbenennen"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("Kiste"));
    // The lock is written when the rename frame opens, not on OK, and holds the name of this
    // workstation, PLATZ1.
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Containertypen WHERE ContainerTypID = ?"), {Wert(kisteTyp)}).alsText(),
              QStringLiteral("PLATZ1"));
    EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Containertyp in Bearbeitung"));
    w->Text4->setText(QStringLiteral("Rack"));
    klicken(w->Command8);
    warten();
    EXPECT_EQ(typen(), QStringList{QStringLiteral("Rack|0|0")});
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Container WHERE Name = 'Rack'")), 2);
    EXPECT_EQ(platform::controls::kurztextAus(w->Combo3->currentText()), QStringLiteral("Rack"));
    EXPECT_EQ(w->Label9->text(), QStringLiteral("Artikel suchen"));
    // Of the two containers one is deleted, so Combo4 has a single entry.
    EXPECT_EQ(w->Combo4->count(), 1);

    // Cancelled, the rename frees the type again.
    menü(w->ContainertypUmbenennen);
    klicken(w->Command10);
    warten();
    EXPECT_EQ(typen(), QStringList{QStringLiteral("Rack|0|0")});
}

TEST_F(Typen, UmbenennenGehaltenVonAnderemPlatz)
{
    typ(QStringLiteral("Kiste"));
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    wählen(w->Combo3, QStringLiteral("Kiste"));
    // Locked after the type was chosen, so the window can learn of it only from the database when
    // the rename starts. No WHERE is needed, as "Kiste" is the only type.
    andererArbeitsplatz(QStringLiteral("UPDATE Containertypen SET gesperrt = 'PLATZ2'"));
    dialoge->meldungBeantworten(Knopf::ok, kFremd);
    menü(w->ContainertypUmbenennen);
    EXPECT_FALSE(w->Frame5->isVisible());
    EXPECT_TRUE(w->Containertyp->menuAction()->isEnabled());
    // The refused rename must leave the other workstation's lock in place; clearing it would let
    // two places edit one type.
    EXPECT_EQ(typen(), QStringList{QStringLiteral("Kiste|0|PLATZ2")});
}

TEST_F(Typen, OhneRechtKeinTypUndKeinContainer)
{
    typ(QStringLiteral("Kiste"));
    // Level 1 still opens the window but allows no change; level 0 would not even open it, as the
    // goods out test shows.
    recht(1);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    wählen(w->Combo3, QStringLiteral("Kiste"));
    // The entries stay enabled without the right, which menü() insists on; the refusal comes as a
    // message, so each pass registers its own answer.
    for (QAction* a : {w->ContainertypNeu, w->ContainertypUmbenennen, w->ContainertypLöschen, w->ContainerNeu}) {
        dialoge->meldungBeantworten(Knopf::ok, kRecht);
        menü(a);
    }
    EXPECT_FALSE(w->Frame5->isVisible());
    EXPECT_FALSE(w->Frame4->isVisible());
    EXPECT_EQ(typen(), QStringList{QStringLiteral("Kiste|0|0")});
}

} // namespace
} // namespace containertest

namespace containertest {
namespace {

TEST_F(Typen, SchließenGibtDieSperreDesUmbenennensFrei)
{
    typ(QStringLiteral("Kiste"));
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    wählen(w->Combo3, QStringLiteral("Kiste"));
    menü(w->ContainertypUmbenennen);
    EXPECT_EQ(typen(), QStringList{QStringLiteral("Kiste|0|PLATZ1")});
    // Closing is not blocked by the open rename frame, and it has to give up the lock, or the type
    // would stay locked with no window left to free it.
    ASSERT_TRUE(w->entladen());
    EXPECT_EQ(typen(), QStringList{QStringLiteral("Kiste|0|0")});
}

TEST_F(Typen, AusDerMaterialausgabe)
{
    // SetUp() grants only the container right, so the check is off while goods out is opened and
    // on again before its container entry is used.
    core::zustand().BerechtigungenPrüfen = false;
    auto* ausgang = static_cast<warehouse::Warenausgang*>(platform::controls::fenster(QStringLiteral("Warenausgang")));
    ASSERT_NE(ausgang, nullptr);
    platform::controls::zeigen(ausgang);
    warten();
    // Without the right to read containers the window is not made and goods out stays.
    core::zustand().BerechtigungenPrüfen = true;
    recht(0);
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    ausgang->DateiContainer->trigger();
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(platform::controls::istGeladen(QStringLiteral("Containerbearbeiten")));
    EXPECT_TRUE(platform::controls::istGeladen(QStringLiteral("Warenausgang")));
    recht(1);
    ausgang->DateiContainer->trigger();
    warten();
    EXPECT_TRUE(platform::controls::istGeladen(QStringLiteral("Containerbearbeiten")));
    EXPECT_FALSE(platform::controls::istGeladen(QStringLiteral("Warenausgang")));
}

// A type must match by ContainerTypID and by the name that was chosen. By the id alone, the rename
// would turn the other workstation's "Koffer" into "Truhe", and the delete would remove a type the
// user never picked.
TEST_F(Typen, EinInzwischenWiederVerwendeterTypWirdWederUmbenanntNochGeloescht)
{
    const long kisteTyp = typ(QStringLiteral("Kiste"));
    container(QStringLiteral("Kiste"), 1, teil[0]);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    wählen(w->Combo3, QStringLiteral("Kiste"));
    menü(w->ContainertypUmbenennen);
    ASSERT_TRUE(w->Frame5->isVisible());
    // Another workstation deletes "Kiste", and its row becomes the type "Koffer".
    andererArbeitsplatz(QStringLiteral("UPDATE Containertypen SET Name = 'Koffer' WHERE ContainerTypID = ?"), {Wert(kisteTyp)});
    w->Text4->setText(QStringLiteral("Truhe"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Containertyp ist nicht mehr vorhanden."));
    klicken(w->Command8);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(w->Frame5->isVisible());
    // The failed rename changes no name but still frees the lock taken when the frame opened.
    EXPECT_EQ(typen(), QStringList{QStringLiteral("Koffer|0|0")});
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Container WHERE Name = 'Kiste'")), 1);
    EXPECT_EQ(einträge(w->Combo3), QStringList{QStringLiteral("Koffer")});

    // Chosen as "Koffer", the row is "Kiste" again elsewhere before "Löschen".
    wählen(w->Combo3, QStringLiteral("Koffer"));
    andererArbeitsplatz(QStringLiteral("UPDATE Containertypen SET Name = 'Kiste' WHERE ContainerTypID = ?"), {Wert(kisteTyp)});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Containertyp ist nicht mehr vorhanden."));
    menü(w->ContainertypLöschen);
    ASSERT_TRUE(dialoge.prüfen());
    // The deleted flag is still 0, so the type renamed elsewhere survives.
    EXPECT_EQ(typen(), QStringList{QStringLiteral("Kiste|0|0")});
}

} // namespace
} // namespace containertest
