/*
 * Prepares a fresh database, registered windows and a logged-in user for each test, and turns user
 * actions into Qt mouse and key events. The helpers share the global state from core::zustand():
 * inserts and queries go through its connection, and tauschen() exchanges that connection and the
 * workstation name for those of the second workstation. A test stores its master data first, then
 * opens the window with öffnen() and acts on it. The actions end by processing events, so that
 * their effects can be checked at once.
 */
#include "umgebung.h"

#include "fensterumgebung/fensterdatenbank.h"

#include "support/datenbank.h"

#include "addresses/weitere_fenster.h"
#include "data/bestand.h"
#include "orders/auftrag/auftragserfassung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/settings/einstellungen.h"
#include "schema/schema.h"
#include "shell/schaltzentrale.h"
#include "core/zustand.h"
#include "upgrade/upgrade.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace bestandtest {

namespace ctl = platform::controls;

QString sperrtext(const QString& inhaber)
{
    return QStringLiteral("Dieser Datenbereich wird gerade von ") + inhaber +
           QStringLiteral(" bearbeitet!\nSie können zur Zeit keine Änderungen vornehmen !");
}

// The second connection is opened only after the database and its Bestand table exist, since it
// uses the same file. ASSERT_NO_FATAL_FAILURE is needed because a fatal failure inside the called
// function would end only that function and not this one.
void MitBestandsbereich::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(testumgebung::fensterdatenbankAnlegen(ordner, dialoge));
    data::BestandstabelleAufbauen();
    ASSERT_TRUE(dialoge.prüfen());
    dialoge->leeren();
    zweite_ = Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")));

    shell::registrieren();
    orders::registrieren();
    addresses::weitereFensterRegistrieren();
    stock::registrieren();
}

// The windows go first, while the database they work on is still there, and the second connection
// is closed before the environment is cleared away.
void MitBestandsbereich::TearDown()
{
    ctl::alleFensterVerwerfen();
    zweite_.schließen();
    testumgebung::fensterdatenbankAufräumen();
}

// Fetched anew from the global state, so inside alsZweiter() the same call works on the connection
// of PLATZ2.
Verbindung& MitBestandsbereich::db() { return core::zustand().Datenbank; }

long long MitBestandsbereich::einfügen(const QString& tabelle, const QMap<QString, Wert>& werte)
{
    return testumgebung::einfügen(db(), tabelle, werte);
}

Wert MitBestandsbereich::wert(const QString& sql, const QList<Wert>& parameter) { return db().einzelwert(sql, parameter); }

long MitBestandsbereich::anzahl(const QString& sql, const QList<Wert>& parameter)
{
    return static_cast<long>(wert(sql, parameter).alsGanzzahl());
}

long MitBestandsbereich::gruppe(const QString& name)
{
    return static_cast<long>(einfügen(QStringLiteral("Artikelgruppen"), {{QStringLiteral("Artikelgruppe"), name},
                                                                          {QStringLiteral("gelöscht"), 0},
                                                                          {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
}

// Name and group are inserted last and replace equal keys in weitere, while the other two are only
// defaults. With gesperrt = "PLATZ1" in weitere the lock stays as given and gelöscht still becomes
// 0.
long MitBestandsbereich::artikel(long gruppe, const QString& name, const QMap<QString, Wert>& weitere)
{
    QMap<QString, Wert> werte = weitere;
    werte.insert(QStringLiteral("ArtikelBezeichnung"), name);
    werte.insert(QStringLiteral("ArtikelgruppenID"), gruppe);
    if (!werte.contains(QStringLiteral("gelöscht"))) werte.insert(QStringLiteral("gelöscht"), 0);
    if (!werte.contains(QStringLiteral("gesperrt"))) werte.insert(QStringLiteral("gesperrt"), QStringLiteral("0"));
    return static_cast<long>(einfügen(QStringLiteral("ArtikelBezeichnungen"), werte));
}

long MitBestandsbereich::einzelteil(long artikel, const QMap<QString, Wert>& weitere)
{
    QMap<QString, Wert> werte = weitere;
    werte.insert(QStringLiteral("ArtikelbezeichnungID"), artikel);
    for (const char* s : {"Einsetzbar"})
        if (!werte.contains(QString::fromUtf8(s))) werte.insert(QString::fromUtf8(s), true);
    if (!werte.contains(QStringLiteral("gelöscht"))) werte.insert(QStringLiteral("gelöscht"), false);
    if (!werte.contains(QStringLiteral("KombiID"))) werte.insert(QStringLiteral("KombiID"), 0);
    if (!werte.contains(QStringLiteral("Niederlassung"))) werte.insert(QStringLiteral("Niederlassung"), 2);
    const long nr = static_cast<long>(einfügen(QStringLiteral("Einzelteile"), werte));
    // The default code contains the inventory number, which is known only after the insert, so it
    // is added by a second statement. Number 7 gets " 7", with a leading blank.
    if (!werte.contains(QStringLiteral("Zusatzcode")))
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET Zusatzcode = ? WHERE InventarNr = ?"),
                       {QStringLiteral(" ") + QString::number(nr), nr});
    return nr;
}

void MitBestandsfenster::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(MitBestandsbereich::SetUp());
    benutzer = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Meier")},
                                                                       {QStringLiteral("Personal"), true},
                                                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    // The address row just inserted becomes the current user; rechte() later ties its rights to
    // the same id.
    core::zustand().AktuellerBenutzer = static_cast<std::int32_t>(benutzer);
}

QMenuBar* MitBestandsfenster::menüleiste() const { return f->Menüleiste; }

long MitBestandsfenster::bestand(long artikel)
{
    return anzahl(QStringLiteral("SELECT Anzahl FROM Bestand WHERE ArtikelID = ? AND HerkunftID = 1"), {artikel});
}

// The second pass picks up events that handlers of the first one have posted. It does not wait for
// timers that are due later.
void MitBestandsbereich::warten()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

void MitBestandsfenster::öffnen()
{
    f = stock::bestandsfenster();
    ASSERT_NE(f, nullptr);
    f->show();
    // Shortcuts and focus depend on the active window, so showing it is not enough.
    QApplication::setActiveWindow(f);
    warten();
}

// True means that the entry was clicked, not that its action succeeded. On the failures after
// opening, the menu is hidden again so that no open popup catches the next click.
bool MitBestandsbereich::menü(QMenu* menü, QAction* eintrag, QMenu* unter)
{
    QMenuBar* leiste = menüleiste();
    if (!menü->menuAction()->isEnabled() || !menü->isEnabled()) return false;
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(menü->menuAction()).center());
    warten();
    if (!menü->isVisible()) return false;
    QMenu* ziel = menü;
    if (unter) {
        if (!unter->menuAction()->isEnabled()) {
            menü->hide();
            return false;
        }
        // The submenu opens from its entry as with the keyboard.
        menü->setActiveAction(unter->menuAction());
        QTest::keyClick(menü, Qt::Key_Right);
        warten();
        ziel = unter;
    }
    if (!eintrag->isEnabled() || !ziel->isVisible()) {
        menü->hide();
        return false;
    }
    QTest::mouseClick(ziel, Qt::LeftButton, {}, ziel->actionGeometry(eintrag).center());
    warten();
    return true;
}

bool MitBestandsbereich::offen(QMenu* menü, QAction* eintrag)
{
    QMenuBar* leiste = menüleiste();
    if (!menü->menuAction()->isEnabled()) return false;
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(menü->menuAction()).center());
    warten();
    // Read while the menu is still open, so that a state set on opening counts. The menu is then
    // hidden without triggering the entry.
    const bool an = menü->isVisible() && eintrag->isEnabled();
    menü->hide();
    warten();
    return an;
}

void MitBestandsbereich::klick(QAbstractButton* knopf)
{
    QTest::mouseClick(knopf, Qt::LeftButton);
    warten();
}

void MitBestandsbereich::tippen(QWidget* ziel, const QString& text)
{
    // Moving the focus can run handlers in the window, so these are finished before the first key
    // arrives.
    ziel->setFocus();
    warten();
    QTest::keyClicks(ziel, text);
    warten();
}

void MitBestandsbereich::eingabe(QWidget* ziel)
{
    ziel->setFocus();
    warten();
    QTest::keyClick(ziel, Qt::Key_Return);
    warten();
}

void MitBestandsbereich::escape(QWidget* ziel)
{
    ziel->setFocus();
    warten();
    QTest::keyClick(ziel, Qt::Key_Escape);
    warten();
}

bool MitBestandsbereich::wählen(QComboBox* combo, long id)
{
    int index = -1;
    // The loop runs to the end, so of several entries with the same id the last one is taken. With
    // the ids 4, 9 and 12, a search for 9 gives index 1.
    for (int i = 0; i < combo->count(); ++i)
        if (ctl::idAus(combo->itemText(i)) == id) index = i;
    if (index < 0 || !combo->isEnabled()) return false;
    combo->showPopup();
    warten();
    QAbstractItemView* ansicht = combo->view();
    const QModelIndex m = ansicht->model()->index(index, 0);
    // Without scrolling, the rectangle of a distant entry could lie outside the viewport and the
    // click would miss it.
    ansicht->scrollTo(m);
    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, ansicht->visualRect(m).center());
    warten();
    // Compared after the events have run, so a choice that a handler has undone counts as failed.
    return combo->currentIndex() == index;
}

bool MitBestandsfenster::klickEintrag(QListWidget* liste, const QString& text)
{
    const auto treffer = liste->findItems(text, Qt::MatchExactly);
    if (treffer.isEmpty()) return false;
    liste->scrollToItem(treffer.first());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(treffer.first()).center());
    warten();
    return liste->currentItem() == treffer.first();
}

void MitBestandsfenster::artikelZeigen(long g, long a)
{
    ASSERT_TRUE(wählen(f->Combo1, g));
    ASSERT_TRUE(wählen(f->Combo2, a));
}

// Each call inserts a new row, so a test that changes a level later updates the table instead. The
// check is switched on here because the levels have no bearing while it is off.
void MitBestandsfenster::rechte(int bestand, int kalkulation)
{
    einfügen(QStringLiteral("Berechtigungen"), {{QStringLiteral("AdressenID"), Wert(benutzer)},
                                                 {QStringLiteral("BestandserfassungVerleih"), Wert(bestand)},
                                                 {QStringLiteral("KalkulationVerleih"), Wert(kalkulation)}});
    core::zustand().BerechtigungenPrüfen = true;
}

// Connection and name change together, so that locks are taken under the name belonging to the
// connection. A second call restores the first state, which alsZweiter() relies on when it ends.
void MitBestandsbereich::tauschen()
{
    auto& z = core::zustand();
    std::swap(z.Datenbank, zweite_);
    std::swap(z.Arbeitsplatzname, zweiterName_);
}

} // namespace bestandtest
