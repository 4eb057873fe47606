/*
 * Prepares a database for each window test and plays the user's part with synthetic input. Keys
 * are sent straight to a control once it has the focus, and menu entries are clicked at their
 * place on the screen. After a click or a change of focus, warten lets Qt handle the queued events
 * before the next step relies on the result.
 */
#include "mitfenster.h"

#include "support/datenbank.h"

#include "core/zustand.h"
#include "platform/controls/listeneintrag.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace testumgebung {

using platform::db::Verbindung;
using platform::db::Wert;

void MitFensterdatenbank::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(fensterdatenbankAnlegen(ordner, dialoge));
    // The dialogs of the creation are checked before they are cleared; after that a test counts
    // only its own.
    ASSERT_TRUE(dialoge.prüfen());
    dialoge->leeren();
}

void MitFensterdatenbank::TearDown() { fensterdatenbankAufräumen(); }

Verbindung& MitFensterdatenbank::db() { return core::zustand().Datenbank; }

long long MitFensterdatenbank::einfügen(const QString& tabelle, const QMap<QString, Wert>& werte)
{
    return testumgebung::einfügen(db(), tabelle, werte);
}

Wert MitFensterdatenbank::wert(const QString& sql, const QList<Wert>& parameter) { return db().einzelwert(sql, parameter); }

void MitFensterdatenbank::warten()
{
    QApplication::processEvents();
    // The second round handles events that were queued while the first one ran.
    QApplication::processEvents();
}

void MitFensterdatenbank::taste(QWidget* ziel, int code, const QString& text)
{
    if (QApplication::focusWidget() != ziel) {
        ziel->setFocus();
        warten();
    }
    // Without this check a control that refuses the focus, such as a disabled one, would still be
    // sent the key.
    ASSERT_EQ(QApplication::focusWidget(), ziel) << ziel->objectName().toStdString();
    QKeyEvent druck(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(ziel, &druck);
    QKeyEvent los(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(ziel, &los);
}

void MitFensterdatenbank::menüwahl(std::initializer_list<QMenu*> weg, QAction* eintrag)
{
    QWidget* ebene = menüleiste();
    auto klicken = [&](QAction* aktion) {
        auto* leiste = qobject_cast<QMenuBar*>(ebene);
        // The first click lands on the menu bar and the later ones on an open menu; each has its
        // own actionGeometry.
        const QRect ort = leiste ? leiste->actionGeometry(aktion) : static_cast<QMenu*>(ebene)->actionGeometry(aktion);
        ASSERT_TRUE(ebene->isVisible() && ort.isValid()) << aktion->text().toStdString();
        QTest::mouseClick(ebene, Qt::LeftButton, Qt::NoModifier, ort.center());
        warten();
    };
    for (QMenu* menü : weg) {
        klicken(menü->menuAction());
        // A submenu opens after a short delay.
        ASSERT_TRUE(QTest::qWaitFor([menü] { return menü->isVisible(); }, 2000)) << menü->title().toStdString();
        // The next click must go to the menu just opened.
        ebene = menü;
    }
    klicken(eintrag);
}

QStringList MitFensterdatenbank::texte(const QListWidget* liste)
{
    QStringList t;
    for (int i = 0; i < liste->count(); ++i) t << platform::controls::textAus(liste->item(i)->text());
    return t;
}

} // namespace testumgebung
