#include "umgebung.h"

#include "fensterumgebung/fensterdatenbank.h"

#include "support/datenbank.h"

#include "orders/auftragserfassung.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/settings/einstellungen.h"
#include "schema/schema.h"
#include "shell/schaltzentrale.h"
#include "core/zustand.h"
#include "upgrade/upgrade.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

namespace adresstest {

namespace ctl = platform::controls;

void MitAdressfenster::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(testumgebung::fensterdatenbankAnlegen(ordner, dialoge));
    ASSERT_TRUE(dialoge.prüfen());
    dialoge->leeren();

    shell::registrieren();
    orders::registrieren();
    addresses::registrieren();
}

void MitAdressfenster::TearDown()
{
    testumgebung::fensterdatenbankAufräumen();
}

Verbindung& MitAdressfenster::db() { return core::zustand().Datenbank; }

long long MitAdressfenster::einfügen(const QString& tabelle, const QMap<QString, Wert>& werte)
{
    return testumgebung::einfügen(db(), tabelle, werte);
}

Wert MitAdressfenster::wert(const QString& sql, const QList<Wert>& parameter) { return db().einzelwert(sql, parameter); }

long MitAdressfenster::adresse(const QString& suchname, const QMap<QString, Wert>& weitere)
{
    QMap<QString, Wert> werte = weitere;
    werte.insert(QStringLiteral("Suchname"), suchname);
    if (!werte.contains(QStringLiteral("gesperrt"))) werte.insert(QStringLiteral("gesperrt"), QStringLiteral("0"));
    return static_cast<long>(einfügen(QStringLiteral("Adressen"), werte));
}

void MitAdressfenster::warten()
{
    QApplication::processEvents();
    QApplication::processEvents();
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

void MitAdressfenster::taste(QWidget* ziel, int code, const QString& text)
{
    if (QApplication::focusWidget() != ziel) {
        ziel->setFocus();
        warten();
    }
    ASSERT_EQ(QApplication::focusWidget(), ziel) << ziel->objectName().toStdString();
    QKeyEvent druck(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(ziel, &druck);
    QKeyEvent los(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(ziel, &los);
}

void MitAdressfenster::tippen(QWidget* ziel, const QString& text)
{
    for (QChar z : text) taste(ziel, z.toUpper().unicode(), QString(z));
}

void MitAdressfenster::wählen(QListWidget* liste, int zeile) { liste->setCurrentRow(zeile); }

void MitAdressfenster::doppelklick(QListWidget* liste, int zeile)
{
    liste->setCurrentRow(zeile);
    const QPoint p = liste->visualItemRect(liste->item(zeile)).center();
    const QPoint global = liste->viewport()->mapToGlobal(p);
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

void MitAdressfenster::menüwahl(std::initializer_list<QMenu*> weg, QAction* eintrag)
{
    QWidget* ebene = f->Menüleiste;
    auto klicken = [&](QAction* aktion) {
        auto* leiste = qobject_cast<QMenuBar*>(ebene);
        const QRect ort = leiste ? leiste->actionGeometry(aktion) : static_cast<QMenu*>(ebene)->actionGeometry(aktion);
        ASSERT_TRUE(ebene->isVisible() && ort.isValid()) << aktion->text().toStdString();
        QTest::mouseClick(ebene, Qt::LeftButton, Qt::NoModifier, ort.center());
        warten();
    };
    for (QMenu* menü : weg) {
        klicken(menü->menuAction());
        // A submenu opens after a short delay.
        ASSERT_TRUE(QTest::qWaitFor([menü] { return menü->isVisible(); }, 2000)) << menü->title().toStdString();
        ebene = menü;
    }
    klicken(eintrag);
}

QStringList MitAdressfenster::texte(const QListWidget* liste)
{
    QStringList t;
    for (int i = 0; i < liste->count(); ++i) t << ctl::textAus(liste->item(i)->text());
    return t;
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
