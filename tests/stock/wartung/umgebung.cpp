/*
 * Creates maintenance data and drives the maintenance window the way a user would, then reads back
 * what it shows. A test inserts rules, work steps, articles and items first, then calls öffnen(),
 * which sets the shared pointer f; the helpers that click, scan or read the window through f
 * depend on that call. Input goes through real key and mouse events, each followed by warten() so
 * that the window has reacted before the next check. Helpers with ASSERTs end only themselves on
 * failure, so callers wrap them in ASSERT_NO_FATAL_FAILURE.
 */
#include "umgebung.h"

#include "core/zustand.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/tageszahl.h"
#include "platform/sound/warnton.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

namespace wartungstest {

// The base class comes first, and a failure there ends the set-up. The tone counter is reached
// through free functions and is no member of the fixture, so it is zeroed for each test.
void MitMaterialwartung::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(MitBestandsbereich::SetUp());
    platform::sound::warntonZählerZurücksetzen();
}

// Gives the base class this window's menu bar. It reads f, so it may be called only after
// öffnen().
QMenuBar* MitMaterialwartung::menüleiste() const { return f->Menüleiste; }

// Returns the new id, which mitRegel() and schritt() take. The interval stored here belongs to the
// rule; an article has its own in Wartungsintervall.
long MitMaterialwartung::regel(const QString& name, int intervall, bool gelöscht)
{
    return static_cast<long>(einfügen(QStringLiteral("Wartungsvorschriften"), {{QStringLiteral("Bezeichnung"), name},
                                                                               {QStringLiteral("Intervall"), intervall},
                                                                               {QStringLiteral("gelöscht"), gelöscht}}));
}

// The maximum comes before the minimum, in the limits and in the units: 12.5, 0, "V" stores a
// maximum of 12.5 V and no minimum. The "0" in gesperrt makes the step unlocked.
long MitMaterialwartung::arbeit(const QString& name, const QString& werkzeug, double max, double min,
                                const QString& einheitMax, const QString& einheitMin)
{
    return static_cast<long>(einfügen(QStringLiteral("Wartungsarbeiten"), {{QStringLiteral("Arbeitsschritt"), name},
                                                                           {QStringLiteral("Werkzeug"), werkzeug},
                                                                           {QStringLiteral("max"), max},
                                                                           {QStringLiteral("min"), min},
                                                                           {QStringLiteral("Arbeitsanweisung"), QStringLiteral(" ")},
                                                                           {QStringLiteral("Einheitmax"), einheitMax},
                                                                           {QStringLiteral("Einheitmin"), einheitMin},
                                                                           {QStringLiteral("gelöscht"), false},
                                                                           {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
}

// The flag deletes the step within this rule only; the work step itself stays live and can be used
// by other rules.
long MitMaterialwartung::schritt(long r, long a, int position, bool gelöscht)
{
    return static_cast<long>(einfügen(QStringLiteral("Wartungsablauf"), {{QStringLiteral("VorschriftID"), r},
                                                                         {QStringLiteral("ArbeitsschrittID"), a},
                                                                         {QStringLiteral("Reihenfolge"), position},
                                                                         {QStringLiteral("gelöscht"), gelöscht}}));
}

// The interval is a Wert and not an int, so that a test can also store an empty one with Wert().
long MitMaterialwartung::mitRegel(long g, const QString& name, long r, const Wert& intervall)
{
    return artikel(g, name, {{QStringLiteral("WartungsID"), r}, {QStringLiteral("Wartungsintervall"), intervall}});
}

// Converts a moment to the day number in which letzteWartung is stored. Tests that write the
// column with their own SQL need it too.
Wert MitMaterialwartung::tag(const QDateTime& moment) { return platform::db::tageszahl(moment); }

// A valid moment replaces a letzteWartung given in the further values. An invalid one leaves the
// column out altogether, which is how an item that was never maintained is made.
long MitMaterialwartung::gerät(long a, const QDateTime& letzte, const QMap<QString, Wert>& weitere)
{
    QMap<QString, Wert> werte = weitere;
    if (letzte.isValid()) werte.insert(QStringLiteral("letzteWartung"), tag(letzte));
    return einzelteil(a, werte);
}

void MitMaterialwartung::öffnen()
{
    // The cast is not checked at run time; it relies on this name belonging to that class.
    f = static_cast<stock::Materialwartung*>(platform::controls::fenster(QStringLiteral("Materialwartung")));
    ASSERT_NE(f, nullptr);
    f->show();
    QApplication::setActiveWindow(f);
    warten();
}

// Activating a window that is already active changes nothing, so the menu has to become active in
// between. The first warten() lets the window handle losing the focus before it gets it back; f
// stays the same object.
void MitMaterialwartung::wiederAktivieren()
{
    platform::controls::Fenster* menü = platform::controls::fenster(QStringLiteral("Schaltzentrale"));
    ASSERT_NE(menü, nullptr);
    menü->show();
    QApplication::setActiveWindow(menü);
    warten();
    QApplication::setActiveWindow(f);
    warten();
}

// Direct children only, in the order shown. The node is used without a check, so it must exist.
QStringList MitMaterialwartung::kinder(const QTreeWidgetItem* k) const
{
    QStringList s;
    for (int i = 0; i < k->childCount(); ++i) s << stock::Materialwartung::schlüssel(k->child(i));
    return s;
}

QStringList MitMaterialwartung::gruppen() const
{
    QStringList s;
    for (int i = 0; i < f->Baum->topLevelItemCount(); ++i) s << stock::Materialwartung::schlüssel(f->Baum->topLevelItem(i));
    return s;
}

// The rectangle is read only after scrolling and warten(), since scrolling moves the row. It is in
// viewport coordinates, so the click goes to the viewport. A node below a closed parent has no
// valid rectangle and fails here.
void MitMaterialwartung::knotenKlicken(const QString& s)
{
    QTreeWidgetItem* k = f->knoten(s);
    ASSERT_NE(k, nullptr) << s.toStdString();
    f->Baum->scrollToItem(k);
    warten();
    const QRect r = f->Baum->visualItemRect(k);
    ASSERT_TRUE(r.isValid()) << s.toStdString();
    QTest::mouseClick(f->Baum->viewport(), Qt::LeftButton, {}, r.center());
    warten();
}

// The key acts on the current node, so that is set first. The node should be closed: Right on an
// open one does not open it again.
void MitMaterialwartung::aufklappen(const QString& s)
{
    QTreeWidgetItem* k = f->knoten(s);
    ASSERT_NE(k, nullptr) << s.toStdString();
    f->Baum->setFocus();
    f->Baum->setCurrentItem(k);
    QTest::keyClick(f->Baum, Qt::Key_Right);
    warten();
}

// An empty code types nothing and sends Return alone.
void MitMaterialwartung::scannen(const QString& code)
{
    tippen(f->Text1, code);
    eingabe(f->Text1);
}

// Both rows carry the same person: the id of the new address becomes the current user and the key
// of the right. Checking is switched on last, when the right is already stored.
void MitMaterialwartung::rechte(int stufe)
{
    const long benutzer = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Meier")},
                                                                              {QStringLiteral("Personal"), true},
                                                                              {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    core::zustand().AktuellerBenutzer = static_cast<std::int32_t>(benutzer);
    einfügen(QStringLiteral("Berechtigungen"), {{QStringLiteral("AdressenID"), Wert(benutzer)},
                                                 {QStringLiteral("Materialwartung"), Wert(stufe)}});
    core::zustand().BerechtigungenPrüfen = true;
}

// The id is part of the entry's text and is taken out by idAus(). True means that the click also
// made the entry current, so false can come from a click without effect as well.
bool MitMaterialwartung::eintragKlicken(QListWidget* liste, long id)
{
    for (int i = 0; i < liste->count(); ++i) {
        QListWidgetItem* e = liste->item(i);
        if (platform::controls::idAus(e->text()) != id) continue;
        liste->scrollToItem(e);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(e).center());
        warten();
        return liste->currentItem() == e;
    }
    return false;
}

QStringList MitMaterialwartung::texte(const QListWidget* liste)
{
    QStringList s;
    for (int i = 0; i < liste->count(); ++i) s << platform::controls::textAus(liste->item(i)->text());
    return s;
}

void MitMaterialwartung::ersetzen(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    warten();
    // Typing an empty text would leave the selected content in place, so it is removed with
    // Delete.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
    warten();
}

QStringList MitMaterialwartung::information() const
{
    QStringList s;
    // Rows 0 to 5 are article, barcode, rule, interval, last maintenance and next maintenance.
    for (int z = 0; z < 6; ++z) s << f->Grid1->text(z, 1);
    return s;
}

QList<QStringList> MitMaterialwartung::zeilen(const platform::controls::Gitter* g)
{
    QList<QStringList> z;
    // Entry 0 of the result is grid row 2, so a click on grid row 4 belongs to entry 2. A grid
    // with no more than two rows gives an empty list.
    for (int r = 2; r < g->zeilen(); ++r) {
        QStringList zeile;
        for (int c = 0; c < g->spalten(); ++c) zeile << g->text(r, c);
        z << zeile;
    }
    return z;
}

} // namespace wartungstest
