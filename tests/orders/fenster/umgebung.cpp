/*
 * Builds a fresh database for each test and drives the order window by the events a user would
 * cause. SetUp prepares the database, the dialog script and the window registrations; öffnen()
 * then loads the window into f, which the other window helpers use, so it has to come first.
 * Helpers that act on the window end in warten(), so that queued events are handled before a test
 * looks at the result. Rows are written and read through the program's own connection, except in
 * andererArbeitsplatz(), which opens a second one.
 */
#include "umgebung.h"

#include "fensterumgebung/fensterdatenbank.h"

#include "support/datenbank.h"

#include "core/zustand.h"
#include "data/bestand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/settings/einstellungen.h"
#include "schema/schema.h"
#include "shell/schaltzentrale.h"
#include "upgrade/upgrade.h"

#include <QApplication>
#include <QLineEdit>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>

namespace auftragstest {

namespace ctl = platform::controls;

void MitAuftragsfenster::SetUp()
{
    // A fatal failure inside the called function ends only that function; the macro passes it on
    // and stops SetUp here as well.
    ASSERT_NO_FATAL_FAILURE(testumgebung::fensterdatenbankAnlegen(ordner, dialoge));
    ctl::alleFensterVerwerfen();  // the creators loaded the order window for their queries
    ASSERT_TRUE(data::BestandstabelleAufbauen());
    // Checks the script for the creation phase and then empties it, so that the counts of
    // angezeigt() in the tests start at zero.
    ASSERT_TRUE(dialoge.prüfen());
    dialoge->leeren();
    shell::registrieren();
    orders::registrieren();
}

void MitAuftragsfenster::TearDown()
{
    testumgebung::fensterdatenbankAufräumen();
}

Verbindung& MitAuftragsfenster::db() { return core::zustand().Datenbank; }

long long MitAuftragsfenster::einfügen(const QString& tabelle, const QMap<QString, Wert>& werte)
{
    return testumgebung::einfügen(db(), tabelle, werte);
}

Wert MitAuftragsfenster::wert(const QString& sql, const QList<Wert>& parameter) { return db().einzelwert(sql, parameter); }

long MitAuftragsfenster::auftrag(const QMap<QString, Wert>& werte)
{
    // The defaults go into a copy and fill only keys that are missing. A key given with a null
    // value counts as present and stays null, which tests use to store an order without a
    // language.
    QMap<QString, Wert> w = werte;
    for (const char* s : {"AdressenID", "SaalNr"})
        if (!w.contains(QString::fromLatin1(s))) w.insert(QString::fromLatin1(s), 1);
    if (!w.contains(QStringLiteral("gesperrt"))) w.insert(QStringLiteral("gesperrt"), QStringLiteral("0"));
    return static_cast<long>(einfügen(QStringLiteral("Verleihaufträge"), w));
}

void MitAuftragsfenster::andererArbeitsplatz(const QString& sql, const QList<Wert>& werte)
{
    // The connection is local, so it is gone when the function returns, before the window does its
    // next step.
    Verbindung zweite = Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")));
    zweite.ausführen(sql, werte);
}

void MitAuftragsfenster::warten()
{
    // The second pass handles what the handlers of the first one have queued, such as a follow-up
    // to a focus change.
    QApplication::processEvents();
    QApplication::processEvents();
}

void MitAuftragsfenster::öffnen()
{
    f = orders::auftragsfenster();
    // The assertion leaves only this function, not the caller. A caller that goes on to use f has
    // to test it, as ausAuftragÖffnen() does.
    ASSERT_NE(f, nullptr);
    f->show();
    // Keyboard focus belongs to the active window; without this, focusWidget() would not report
    // the fields of f.
    QApplication::setActiveWindow(f);
    warten();
}

QWidget* MitAuftragsfenster::ausAuftragÖffnen(long auftragNr, Qt::Key taste, const QString& name)
{
    öffnen();
    if (!f) return nullptr;
    f->auftragÖffnen(auftragNr);
    warten();
    QTest::keyClick(f->VTitel, taste);
    warten();
    QWidget* w = platform::controls::fenster(name);
    if (!w || !w->isVisible()) return nullptr;
    QApplication::setActiveWindow(w);
    warten();
    return w;
}

void MitAuftragsfenster::taste(QWidget* ziel, int code, const QString& text, Qt::KeyboardModifiers mod)
{
    // Focus is set only when it is elsewhere. A caller can thus place the cursor or mark text
    // first, and no extra focus events run before the key.
    if (QApplication::focusWidget() != ziel) {
        ziel->setFocus();
        warten();
    }
    QTest::keyClick(ziel, static_cast<Qt::Key>(code), mod);
    (void)text;
    warten();
}

void MitAuftragsfenster::tippen(QWidget* ziel, const QString& text)
{
    // Text already marked by the caller stays marked and is replaced by the first character;
    // otherwise typing goes on at the cursor.
    if (QApplication::focusWidget() != ziel) {
        ziel->setFocus();
        warten();
    }
    for (QChar z : text) {
        if (z.unicode() < 128) {
            QTest::keyClick(ziel, z.toLatin1());
            continue;
        }
        // Beyond ASCII a key event carries the character as its text.
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(z));
        QApplication::sendEvent(ziel, &druck);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(z));
        QApplication::sendEvent(ziel, &los);
    }
    warten();
}

void MitAuftragsfenster::zelleKlicken(QTableView* g, int zeile, int spalte)
{
    g->scrollTo(g->model()->index(zeile, spalte));
    warten();
    // Taken after the scrolling, since that moves the cell. The rectangle is in viewport
    // coordinates, so the click goes to the viewport and not to the grid.
    const QRect r = g->visualRect(g->model()->index(zeile, spalte));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    warten();
}

// Creates a staff address, gives it a row of rights with this level for orders, makes it the
// current user and turns the checking on. Until then no test user is logged in by this fixture.
void MitAuftragsfenster::rechte(int aufträge)
{
    auto& z = core::zustand();
    const long person = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Angemeldet")},
                                                                              {QStringLiteral("Personal"), true},
                                                                              {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    einfügen(QStringLiteral("Berechtigungen"), {{QStringLiteral("AdressenID"), Wert(person)},
                                                 {QStringLiteral("Adressen"), Wert(3)},
                                                 {QStringLiteral("Verleihaufträge"), Wert(aufträge)}});
    z.AktuellerBenutzer = static_cast<std::int32_t>(person);
    z.BerechtigungenPrüfen = true;
}

QString MitAuftragsfenster::spalte(const QString& name, long auftragNr)
{
    // A column name cannot be bound as a parameter, so it is put into the text in brackets; the
    // order number is bound.
    return wert(QStringLiteral("SELECT [%1] FROM Verleihaufträge WHERE AuftragNr = ?").arg(name), {auftragNr}).alsText();
}

QStringList MitAuftragsfenster::auswahlEinträge() const
{
    QStringList texte;
    for (int i = 0; i < f->List2->count(); ++i) texte << ctl::textAus(f->List2->item(i)->text());
    return texte;
}

void MitAuftragsfenster::auswahlDoppelklick(const QString& text)
{
    // The position in auswahlEinträge() is also the row in List2, as that function keeps all items
    // in order. A text that is not found gives -1 and fails here before item() is asked for it.
    const int zeile = static_cast<int>(auswahlEinträge().indexOf(text));
    ASSERT_GE(zeile, 0) << text.toStdString();
    const QPoint p = f->List2->visualItemRect(f->List2->item(zeile)).center();
    const QPoint global = f->List2->viewport()->mapToGlobal(p);
    for (QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                             QEvent::MouseButtonRelease}) {
        // The buttons argument is the state after the event: none held after a release, the left
        // one held after a press or double click.
        QMouseEvent e(art, p, global, Qt::LeftButton, art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(f->List2->viewport(), &e);
    }
    warten();
}

} // namespace auftragstest
