/*
 * Drives the address window as a user would and keeps it in f, which öffnen() sets and zeigen()
 * and menüleiste() rely on. SetUp() prepares the database and registers the windows, so rows can
 * be added with adresse() before a window exists. Input is sent as events or set on the controls,
 * and opening, showing and double clicking then work off pending events before they return.
 * rechte() acts on the shared program state instead, and therefore belongs before the action it is
 * meant to limit.
 */
#include "umgebung.h"

#include "orders/auftrag/auftragserfassung.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/twips.h"
#include "platform/settings/einstellungen.h"
#include "schema/schema.h"
#include "shell/schaltzentrale.h"
#include "core/zustand.h"
#include "upgrade/upgrade.h"

#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

namespace adresstest {

void MitAdressfenster::SetUp()
{
    // A fatal failure in the base would return from the base alone; this stops here too, before
    // windows are registered without a database.
    ASSERT_NO_FATAL_FAILURE(MitFensterdatenbank::SetUp());
    shell::registrieren();
    orders::registrieren();
    addresses::registrieren();
}

QMenuBar* MitAdressfenster::menüleiste() const { return f->Menüleiste; }

long MitAdressfenster::adresse(const QString& suchname, const QMap<QString, Wert>& weitere)
{
    QMap<QString, Wert> werte = weitere;
    // The name passed as parameter replaces a Suchname in weitere; gesperrt is filled in when the
    // caller gives none.
    werte.insert(QStringLiteral("Suchname"), suchname);
    if (!werte.contains(QStringLiteral("gesperrt"))) werte.insert(QStringLiteral("gesperrt"), QStringLiteral("0"));
    return static_cast<long>(einfügen(QStringLiteral("Adressen"), werte));
}

void MitAdressfenster::öffnen()
{
    f = addresses::adressenfenster();
    ASSERT_NE(f, nullptr);
    f->show();
    QApplication::setActiveWindow(f);
    warten();
}

void MitAdressfenster::zeigen(long adressenID)
{
    f->AdrNr->setText(QString::number(adressenID));
    warten();
}

void MitAdressfenster::tippen(QWidget* ziel, const QString& text)
{
    // Qt's key codes for letters are those of the capitals: "x" is sent as Key_X with the text
    // "x".
    for (QChar z : text) taste(ziel, z.toUpper().unicode(), QString(z));
}

void MitAdressfenster::wählen(QListWidget* liste, int zeile) { liste->setCurrentRow(zeile); }

void MitAdressfenster::doppelklick(QListWidget* liste, int zeile)
{
    liste->setCurrentRow(zeile);
    const QPoint p = liste->visualItemRect(liste->item(zeile)).center();
    const QPoint global = liste->viewport()->mapToGlobal(p);
    // Press, release, double click, release is the order in which Qt delivers a real double click,
    // and item views take their mouse events at the viewport.
    QMouseEvent druck(QEvent::MouseButtonPress, p, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(liste->viewport(), &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, p, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(liste->viewport(), &los);
    QMouseEvent doppel(QEvent::MouseButtonDblClick, p, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(liste->viewport(), &doppel);
    QMouseEvent los2(QEvent::MouseButtonRelease, p, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(liste->viewport(), &los2);
    warten();
}

void MitAdressfenster::rechte(int adressen, int aufträge)
{
    auto& z = core::zustand();
    const long person = adresse(QStringLiteral("Angemeldet"), {{QStringLiteral("Personal"), true}});
    einfügen(QStringLiteral("Berechtigungen"), {{QStringLiteral("AdressenID"), Wert(person)},
                                                 {QStringLiteral("Adressen"), Wert(adressen)},
                                                 {QStringLiteral("Verleihaufträge"), Wert(aufträge)}});
    z.AktuellerBenutzer = static_cast<std::int32_t>(person);
    z.BerechtigungenPrüfen = true;
}

} // namespace adresstest
