#pragma once
// What the tests of the print settings and the column editor share: a new
// database, the print area's windows registered, plain stand-ins for the
// order window and the main menu (the windows these two lead back to), the
// rights of one staff member, and user actions on menus, buttons and fields.
#include "print/dialoge/druckvorsch.h"

#include "core/zustand.h"
#include "fensterumgebung/fensterdatenbank.h"
#include "platform/controls/fenster.h"
#include "support/datenbank.h"
#include "support/oberflaeche.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace druckeinstelltest {

namespace ctl = platform::controls;
using platform::db::Wert;

class MitDruckfenstern : public testumgebung::MitOrdner {
protected:
    testumgebung::Dialogskript dialoge;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(testumgebung::fensterdatenbankAnlegen(ordner, dialoge));
        print::entwurfsfensterRegistrieren();
        for (const char* name : {"Auftragserfassung", "Schaltzentrale"}) {
            const QString n = QString::fromUtf8(name);
            ctl::registrieren(n, [n] { return new ctl::Fenster(n); });
        }
    }
    void TearDown() override { testumgebung::fensterdatenbankAufräumen(); }

    static platform::db::Verbindung& db() { return core::zustand().Datenbank; }
    static long long einfügen(const char* tabelle, const QMap<QString, Wert>& werte)
    {
        return testumgebung::einfügen(db(), QString::fromUtf8(tabelle), werte);
    }
    static QStringList zeilen(const QString& abfrage)
    {
        QStringList z = testumgebung::zeilen(db(), {abfrage});
        for (QString& s : z) s = s.mid(abfrage.size() + 1);
        return z;
    }
    // The rights check on, staff member 7 logged in with these areas at these levels.
    static void rechte(const QMap<QString, Wert>& bereiche)
    {
        auto& z = core::zustand();
        z.BerechtigungenPrüfen = true;
        z.AktuellerBenutzer = 7;
        QMap<QString, Wert> zeile = bereiche;
        zeile.insert(QStringLiteral("AdressenID"), 7);
        testumgebung::einfügen(db(), QStringLiteral("Berechtigungen"), zeile);
    }

    static void warten()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }
    static void anzeigen(QWidget* w)
    {
        w->show();
        QApplication::setActiveWindow(w);
        warten();
    }
    // Opens the menu of the bar and clicks its entry; false when either is disabled.
    static bool menü(QMenuBar* leiste, QMenu* menü, QAction* eintrag)
    {
        return testumgebung::menüeintragKlicken(leiste, menü, eintrag);
    }
    static void klick(QWidget* w)
    {
        // Option buttons and check boxes take a click on their box and caption
        // only, which start at their left edge.
        const bool knopf = qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, knopf ? QPoint(6, w->height() / 2) : w->rect().center());
        warten();
    }
    static void tippen(QWidget* ziel, const QString& text)
    {
        ziel->setFocus();
        QTest::keyClicks(ziel, text);
        warten();
    }
    static void taste(QWidget* ziel, Qt::Key k)
    {
        ziel->setFocus();
        QTest::keyClick(ziel, k);
        warten();
    }
    static bool sichtbar(const char* name)
    {
        const QString n = QString::fromUtf8(name);
        return ctl::istGeladen(n) && ctl::fenster(n)->isVisible();
    }
};

} // namespace druckeinstelltest
