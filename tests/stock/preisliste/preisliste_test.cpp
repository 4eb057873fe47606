// The flat price list window: the live items in the grid, a new item with
// its checks, an item changed and removed, a removed row taken over once by
// two workstations, a save that fails, and the window's position.
#include "../fenster/umgebung.h"
#include "../systeme/gitterklick.h"

#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "platform/settings/einstellungen.h"
#include "stock/preise/preisliste.h"
#include "support/arbeitsplatz.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace bestandtest {

namespace ctl = platform::controls;

// Drives the window through real clicks and keys and compares the grid with the table Preisliste.
// p is valid only while the window is loaded; anzeigen() has to fetch it again after the window
// was closed.
class PreislisteFenster : public MitBestandsfenster {
protected:
    stock::Preisliste* p = nullptr;
    const QString kTitel = QStringLiteral("Unvollständige oder fehlerhafte Eingabe");

    void anzeigen()
    {
        p = static_cast<stock::Preisliste*>(ctl::fenster(QStringLiteral("Preisliste")));
        // A failed ASSERT leaves only this helper and not the calling test. The window is made
        // active afterwards because key input and focus checks depend on it.
        ASSERT_NE(p, nullptr);
        p->show();
        QApplication::setActiveWindow(p);
        warten();
    }
    // Opens the menu and picks the entry as a user would. True means that the click was sent, not
    // that its action succeeded. Nothing of the window is touched after the last click, since the
    // entry may close the window.
    bool menüKlick(QMenu* menü, QAction* eintrag)
    {
        if (!menü->menuAction()->isEnabled()) return false;
        QTest::mouseClick(p->Menüleiste, Qt::LeftButton, {}, p->Menüleiste->actionGeometry(menü->menuAction()).center());
        warten();
        if (!menü->isVisible() || !eintrag->isEnabled()) {
            // An open popup would catch the next mouse click, so it is closed before giving up.
            menü->hide();
            return false;
        }
        QTest::mouseClick(menü, Qt::LeftButton, {}, menü->actionGeometry(eintrag).center());
        warten();
        return true;
    }
    // Enters a new item and saves it with Return in the cost field. The description stays
    // untouched. The outcome is not checked here, so a test can also use it for a save that is
    // meant to fail.
    void neu(const QString& name, const QString& text, const QString& preis, const QString& kosten = QString())
    {
        ASSERT_TRUE(menüKlick(p->Preis, p->PreisNeu));
        ASSERT_FALSE(p->Frame1->isHidden());
        tippen(p->Text1, name);
        tippen(p->Text2, text);
        tippen(p->Text4, preis);
        tippen(p->Text5, kosten);
        eingabe(p->Text5);
    }
    QStringList zeilen()
    {
        QStringList z;
        // Row 0 holds the headings. Column 3 carries the PreisID, so a comparison also proves
        // which database row stands behind a line, as in "Nebel|12.50|0.00|" followed by the id.
        for (int r = 1; r < p->Grid1->zeilen(); ++r)
            z << p->Grid1->text(r, 0) + QLatin1Char('|') + p->Grid1->text(r, 1) + QLatin1Char('|') + p->Grid1->text(r, 2) +
                     QLatin1Char('|') + p->Grid1->text(r, 3);
        return z;
    }
    long posten(const QString& name)
    {
        // anzahl() serves here to read one whole number, the id. The query also finds removed
        // rows, so a name must be unique among all rows of the table.
        return anzahl(QStringLiteral("SELECT PreisID FROM Preisliste WHERE Name = ?"), {name});
    }
    QString nr(long id) { return QString::number(id); }
};

TEST_F(PreislisteFenster, NeuerPostenMitSeinenPruefungen)
{
    anzeigen();
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Preisliste bearbeiten"));
    // The window has no close button, so leaving it goes through its menu.
    EXPECT_FALSE(p->windowFlags() & Qt::WindowCloseButtonHint);
    // The table is empty: one row, the headings.
    EXPECT_EQ(p->Grid1->zeilen(), 1);
    EXPECT_EQ(p->Grid1->text(0, 0), QStringLiteral("Artikel"));
    EXPECT_EQ(p->Grid1->text(0, 1), QStringLiteral("Preis"));
    EXPECT_EQ(p->Grid1->text(0, 2), QStringLiteral("Kosten"));

    ASSERT_TRUE(menüKlick(p->Preis, p->PreisNeu));
    EXPECT_EQ(p->Frame1->title(), QStringLiteral("Hinzufügen zu Preisliste"));
    // While a new item is entered there is nothing to remove, and neither the grid nor the Datei
    // menu can take the user away from the open frame.
    EXPECT_FALSE(p->Command2->isEnabled());
    EXPECT_FALSE(p->Grid1->isEnabled());
    EXPECT_FALSE(p->Datei->menuAction()->isEnabled());
    // Price and cost take digits and the comma only.
    tippen(p->Text4, QStringLiteral("1-2.a,5"));
    EXPECT_EQ(p->Text4->text(), QStringLiteral("12,5"));
    QTest::keyClick(p->Text4, Qt::Key_Backspace);
    // Backspace is held back by the same field, so the text does not change.
    EXPECT_EQ(p->Text4->text(), QStringLiteral("12,5"));

    const struct {
        const char* name;
        const char* text;
        const char* preis;
        // Each case spoils one field. A price of 0,005 is above zero but less than a cent and
        // counts as no price, just like an empty field.
        const char* meldung;
    } fälle[] = {{"", "Nebelmaschine", "12,5", "Kein Artikel!"},
                 {"Nebel", "", "12,5", "Kein Rechnungstext!"},
                 {"Nebel", "Nebelmaschine", "0,005", "Kein Preis!"},
                 {"Nebel", "Nebelmaschine", "", "Kein Preis!"}};
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.meldung);
        // setText replaces what the case before left behind, whereas tippen() would add to it. All
        // three fields are set each time, so the cases do not depend on each other.
        p->Text1->setText(QString::fromUtf8(fall.name));
        p->Text2->setText(QString::fromUtf8(fall.text));
        p->Text4->setText(QString::fromUtf8(fall.preis));
        // The answer must be waiting before the click, because the message appears during the
        // save.
        dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(fall.meldung));
        klick(p->Command1);
        EXPECT_EQ(dialoge->angezeigt().back().titel, kTitel);
        EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::ausruf);
        // A refused save leaves the frame open and the table empty. That is why the next case, and
        // the valid save after the loop, can go on without choosing PreisNeu again.
        EXPECT_FALSE(p->Frame1->isHidden());
        EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Preisliste")), 0);
    }

    p->Text1->setText(QStringLiteral("Nebel"));
    p->Text2->setText(QStringLiteral("  Nebelmaschine "));
    p->Text4->setText(QStringLiteral("12,5"));
    eingabe(p->Text3);  // Return saves
    EXPECT_TRUE(p->Frame1->isHidden());
    const long id = posten(QStringLiteral("Nebel"));
    // The price is typed with a comma and shown with a point and two decimals.
    EXPECT_EQ(zeilen(), QStringList{QStringLiteral("Nebel|12.50|0.00|") + nr(id)});
    // The blanks around the invoice text are cut off before it is stored.
    EXPECT_EQ(wert(QStringLiteral("SELECT Rechnungstext FROM Preisliste WHERE PreisID = ?"), {id}).alsText(),
              QStringLiteral("Nebelmaschine"));
    // An empty description is stored as a single blank. The field shows that blank when the item
    // is opened again, and typed text then lands behind it.
    EXPECT_EQ(wert(QStringLiteral("SELECT Beschreibung FROM Preisliste WHERE PreisID = ?"), {id}).alsText(),
              QStringLiteral(" "));
    EXPECT_DOUBLE_EQ(wert(QStringLiteral("SELECT Preis FROM Preisliste WHERE PreisID = ?"), {id}).alsDouble(), 12.5);
    // The cost field was left empty, which is stored as 0 and raises no message.
    EXPECT_DOUBLE_EQ(wert(QStringLiteral("SELECT Kosten FROM Preisliste WHERE PreisID = ?"), {id}).alsDouble(), 0.0);
    EXPECT_TRUE(p->Grid1->isEnabled());
    EXPECT_TRUE(p->Datei->menuAction()->isEnabled());

    // Tab leads from the price to the cost field, Return from there saves.
    ASSERT_TRUE(menüKlick(p->Preis, p->PreisNeu));
    tippen(p->Text1, QStringLiteral("Aufbau"));
    tippen(p->Text2, QStringLiteral("Aufbaupauschale"));
    tippen(p->Text4, QStringLiteral("150,5"));
    QTest::keyClick(p->Text4, Qt::Key_Tab);
    warten();
    // The keys below go straight to Text5, so this check is what proves that Tab leads there.
    ASSERT_EQ(QApplication::focusWidget(), p->Text5);
    QTest::keyClicks(p->Text5, QStringLiteral("80"));
    QTest::keyClick(p->Text5, Qt::Key_Return);
    warten();
    EXPECT_TRUE(p->Frame1->isHidden());
    const long aufbau = posten(QStringLiteral("Aufbau"));
    EXPECT_DOUBLE_EQ(wert(QStringLiteral("SELECT Preis FROM Preisliste WHERE PreisID = ?"), {aufbau}).alsDouble(), 150.5);
    EXPECT_DOUBLE_EQ(wert(QStringLiteral("SELECT Kosten FROM Preisliste WHERE PreisID = ?"), {aufbau}).alsDouble(), 80.0);
}

TEST_F(PreislisteFenster, AendernEntfernenUndDerEntfernteEintragWirdEinmalWiederverwendet)
{
    anzeigen();
    neu(QStringLiteral("Nebel"), QStringLiteral("Nebelmaschine"), QStringLiteral("12,5"));
    neu(QStringLiteral("Podest"), QStringLiteral("Podest 2 x 1 m"), QStringLiteral("40"), QStringLiteral("15"));
    const long nebel = posten(QStringLiteral("Nebel")), podest = posten(QStringLiteral("Podest"));
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("Nebel|12.50|0.00|") + nr(nebel),
                                     QStringLiteral("Podest|40.00|15.00|") + nr(podest)}));

    // Opened by a click: the fields show the item; a changed price is stored under its id.
    zelleKlicken(p->Grid1, 1, 0);
    EXPECT_EQ(p->Frame1->title(), QStringLiteral("Ändern Preisliste"));
    EXPECT_EQ(p->Text1->text(), QStringLiteral("Nebel"));
    EXPECT_EQ(p->Text3->text(), QStringLiteral(" "));
    // The field is filled in the grid's form, with a point, although typing a point is not
    // possible.
    EXPECT_EQ(p->Text4->text(), QStringLiteral("12.50"));
    EXPECT_TRUE(p->Command2->isEnabled());
    // In contrast to a new item, the grid stays usable, so another item can be opened directly.
    EXPECT_TRUE(p->Grid1->isEnabled());
    p->Text4->setText(QStringLiteral("14"));
    klick(p->Command1);
    EXPECT_EQ(zeilen()[0], QStringLiteral("Nebel|14.00|0.00|") + nr(nebel));

    // Removed: gone from the grid, kept as a row.
    zelleKlicken(p->Grid1, 1, 0);
    klick(p->Command2);
    EXPECT_EQ(zeilen(), QStringList{QStringLiteral("Podest|40.00|15.00|") + nr(podest)});
    // Removing only sets the flag. The row and its id remain and can be given to a later item.
    EXPECT_TRUE(wert(QStringLiteral("SELECT gelöscht FROM Preisliste WHERE PreisID = ?"), {nebel}).alsBool());

    // The other workstation takes the removed row over, this one appends.
    alsZweiter([&] { neu(QStringLiteral("Konfetti"), QStringLiteral("Konfettikanone"), QStringLiteral("25")); });
    neu(QStringLiteral("Laser"), QStringLiteral("Lasershow"), QStringLiteral("300"));
    // Konfetti gets the id Nebel had. After that no removed row is left, so Laser has to be
    // appended with an id above Podest's. Three rows in total show that the old one was used once:
    // Konfetti, Podest and Laser.
    EXPECT_EQ(posten(QStringLiteral("Konfetti")), nebel);
    EXPECT_GT(posten(QStringLiteral("Laser")), podest);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Preisliste")), 3);
    EXPECT_EQ(zeilen().size(), 3);
}

// "Podest" (40,00) is opened to add a description; a colleague raises its
// price to 45,00 meanwhile. "OK" stores the description alone: the price
// stays 45,00. The opened item is locked until the frame closes or another
// item is opened.
TEST_F(PreislisteFenster, EinInzwischenGeaenderterPreisBleibtUndDerEintragIstGesperrt)
{
    anzeigen();
    neu(QStringLiteral("Nebel"), QStringLiteral("Nebelmaschine"), QStringLiteral("12,5"));
    neu(QStringLiteral("Podest"), QStringLiteral("Podest 2 x 1 m"), QStringLiteral("40"), QStringLiteral("15"));
    const long nebel = posten(QStringLiteral("Nebel")), podest = posten(QStringLiteral("Podest"));
    // Reads who holds the item: the name of the workstation, or "0" when it is free.
    const auto sperre = [&](long id) {
        return wert(QStringLiteral("SELECT gesperrt FROM Preisliste WHERE PreisID = ?"), {id}).alsText();
    };
    zelleKlicken(p->Grid1, 1, 0);
    EXPECT_EQ(sperre(nebel), QStringLiteral("PLATZ1"));
    zelleKlicken(p->Grid1, 2, 0);
    // Opening the second item releases the first, so one window holds one lock at a time.
    EXPECT_EQ(sperre(nebel), QStringLiteral("0"));
    EXPECT_EQ(sperre(podest), QStringLiteral("PLATZ1"));
    ASSERT_EQ(p->Text1->text(), QStringLiteral("Podest"));
    tippen(p->Text3, QStringLiteral("mit Gelaender"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // Lets the colleague's update run while the click on Command1 is being handled, after the
    // frame was filled with the old price of 40.00.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        db().ausführen(QStringLiteral("UPDATE Preisliste SET Preis = 45 WHERE PreisID = ?"), {podest});
    });
    klick(p->Command1);
    // Without this check the test could not tell a kept price from an update that did not take
    // place.
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(p->Frame1->isHidden());
    EXPECT_EQ(zeilen()[1], QStringLiteral("Podest|45.00|15.00|") + nr(podest));
    EXPECT_EQ(wert(QStringLiteral("SELECT Beschreibung FROM Preisliste WHERE PreisID = ?"), {podest}).alsText(),
              QStringLiteral(" mit Gelaender"));  // typed behind the blank it had
    EXPECT_EQ(sperre(podest), QStringLiteral("0"));

    // Held by another workstation: the item is not opened.
    db().ausführen(QStringLiteral("UPDATE Preisliste SET gesperrt = 'PLATZ2' WHERE PreisID = ?"), {nebel});
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ2")));
    zelleKlicken(p->Grid1, 1, 0);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(p->Frame1->isHidden());
    // A refused opening must leave the other workstation's lock as it is.
    EXPECT_EQ(sperre(nebel), QStringLiteral("PLATZ2"));
}

TEST_F(PreislisteFenster, EinFehlgeschlagenesSpeichernWirdGezeigtUndDieEingabeBleibt)
{
    // A removed row stands ready for reuse, so both workstations have their eye on the same row.
    const long alt = static_cast<long>(einfügen(QStringLiteral("Preisliste"), {{QStringLiteral("Name"), QStringLiteral("Alt")},
                                                                             {QStringLiteral("Preis"), 1.0},
                                                                             {QStringLiteral("gelöscht"), true}}));
    anzeigen();
    // The other transaction is committed further down in this same function, so waiting longer
    // could not free the lock. The short wait lets the save give up soon.
    db().setzeWartezeit(200);
    // The other workstation is writing: it holds the file's write lock.
    Verbindung zweite = Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")));
    dialoge->andererArbeitsplatz(zweite);
    zweite.beginnen();
    // The claim on the removed row is written but not yet committed.
    zweite.ausführen(QStringLiteral("UPDATE Preisliste SET Name = 'Fremd', gelöscht = False WHERE PreisID = ?"), {alt});
    dialoge->meldungBeantworten(Knopf::ok);
    neu(QStringLiteral("Nebel"), QStringLiteral("Nebelmaschine"), QStringLiteral("12,5"));
    // Checked with ASSERT because the next line reads the first message. Only the end of its text
    // is compared.
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_TRUE(dialoge->angezeigt()[0].text.endsWith(QStringLiteral("FehlerNr:  3260")))
        << dialoge->angezeigt()[0].text.toStdString();
    // The frame stays open with the typed values, so the user can save again without entering them
    // once more.
    EXPECT_FALSE(p->Frame1->isHidden());
    EXPECT_EQ(p->Text1->text(), QStringLiteral("Nebel"));
    EXPECT_EQ(p->Text4->text(), QStringLiteral("12,5"));

    // Once the other one has stored its claim, this save appends a row.
    zweite.bestätigen();
    klick(p->Command1);
    EXPECT_TRUE(p->Frame1->isHidden());
    EXPECT_EQ(wert(QStringLiteral("SELECT Name FROM Preisliste WHERE PreisID = ?"), {alt}).alsText(), QStringLiteral("Fremd"));
    // The row is no longer marked as removed after the commit. Saving has to look for a free row
    // again; holding on to the earlier find would overwrite "Fremd".
    EXPECT_GT(posten(QStringLiteral("Nebel")), alt);
    zweite.schließen();
}

TEST_F(PreislisteFenster, DasMenueFuehrtZurSchaltzentraleUndDiePositionBleibt)
{
    anzeigen();
    p->move(150, 90);
    // Measured before the menu click, since the window is unloaded by it and p must not be used
    // until anzeigen() has set it again.
    const QRectF vorher = ctl::fenstergeometrie(p);
    ASSERT_TRUE(menüKlick(p->Datei, p->DateiZurSchaltzentrale));
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Preisliste")));
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Schaltzentrale"))->isVisible());
    // The position is stored as a rounded whole number, so the reopened window is compared below
    // with a tolerance.
    EXPECT_EQ(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("PreislisteLeft")),
              QString::number(qRound(vorher.left())));
    anzeigen();
    EXPECT_NEAR(ctl::fenstergeometrie(p).left(), vorher.left(), 15);
    EXPECT_NEAR(ctl::fenstergeometrie(p).top(), vorher.top(), 15);
}

// The entry open in the frame is removed by another workstation and its row
// taken by that workstation's next entry: neither the change nor the removal
// reaches the new entry.
TEST_F(PreislisteFenster, EinVeralteterEintragTrifftNichtDenNeuenEintragInSeinerZeile)
{
    anzeigen();
    neu(QStringLiteral("Nebel"), QStringLiteral("Nebelmaschine"), QStringLiteral("12,5"));
    neu(QStringLiteral("Laser"), QStringLiteral("Lasershow"), QStringLiteral("300"));
    const long nebel = posten(QStringLiteral("Nebel"));
    // Puts name, price and deleted flag into one text, so a single comparison shows a changed
    // price as well as a removal.
    const auto eintrag = [&] {
        return wert(QStringLiteral("SELECT Name & '/' & Preis & '/' & gelöscht FROM Preisliste WHERE PreisID = ?"), {nebel}).alsText();
    };
    // The first pass tries a change, the second a removal, both against the same row.
    for (const bool entfernen : {false, true}) {
        SCOPED_TRACE(entfernen ? "entfernt" : "geändert");
        // The pass before left Konfetti in the row, so Nebel is restored first. The update goes
        // past the window, which is why Tabelle() must reload the grid.
        db().ausführen(QStringLiteral("UPDATE Preisliste SET Name = 'Nebel', Preis = 12.5, gelöscht = False WHERE PreisID = ?"),
                       {nebel});
        p->Tabelle();
        // Nebel was entered first but stands in row 2, because the grid lists Laser before it.
        zelleKlicken(p->Grid1, 2, 0);
        ASSERT_EQ(p->Text1->text(), QStringLiteral("Nebel"));
        alsZweiter([&] {
            // One update stands for the removal and the reuse together. The id stays the same and
            // the row is not marked as removed, so neither of these can tell the window that its
            // entry is gone.
            return db().ausführen(QStringLiteral("UPDATE Preisliste SET Name = 'Konfetti', Preis = 25 WHERE PreisID = ?"), {nebel});
        });
        dialoge->meldungBeantworten(Knopf::ok);
        if (entfernen) {
            klick(p->Command2);
        } else {
            p->Text4->setText(QStringLiteral("14"));
            klick(p->Command1);
        }
        // back() on an empty list is undefined, so the test stops here if no message came.
        ASSERT_FALSE(dialoge->angezeigt().empty());
        EXPECT_TRUE(dialoge->angezeigt().back().text.contains(QStringLiteral("Der Eintrag der Preisliste ist nicht mehr vorhanden.")))
            << dialoge->angezeigt().back().text.toStdString();
        // A change that got through would show 14 as the price, a removal would alter the 0 at the
        // end.
        EXPECT_EQ(eintrag(), QStringLiteral("Konfetti/25/0"));
        // The next pass needs a closed frame, whether or not the refusal has closed it already.
        if (!p->Frame1->isHidden()) klick(p->Command3);
    }
}

} // namespace bestandtest
