#include "umgebung.h"

#include "fensterumgebung/fensterdatenbank.h"
#include "support/datenbank.h"

#include "addresses/weitere_fenster.h"
#include "orders/auftragserfassung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "shell/schaltzentrale.h"
#include "core/zustand.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

namespace saaltest {

namespace ctl = platform::controls;

void MitSaalfenster::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(testumgebung::fensterdatenbankAnlegen(ordner, dialoge));
    ASSERT_TRUE(dialoge.prüfen());
    dialoge->leeren();
    shell::registrieren();
    orders::registrieren();
    addresses::weitereFensterRegistrieren();
    venues::registrieren();
}

void MitSaalfenster::TearDown() { testumgebung::fensterdatenbankAufräumen(); }

Verbindung& MitSaalfenster::db() { return core::zustand().Datenbank; }

long long MitSaalfenster::einfügen(const QString& tabelle, const QMap<QString, Wert>& werte)
{
    return testumgebung::einfügen(db(), tabelle, werte);
}

Wert MitSaalfenster::wert(const QString& sql, const QList<Wert>& parameter) { return db().einzelwert(sql, parameter); }

long MitSaalfenster::saal(const QString& name, const QMap<QString, Wert>& weitere)
{
    QMap<QString, Wert> werte = weitere;
    werte.insert(QStringLiteral("Saalname"), name);
    return static_cast<long>(einfügen(QStringLiteral("Säle"), werte));
}

Wert MitSaalfenster::spalte(const QString& name, long saalNr)
{
    return wert(QStringLiteral("SELECT [%1] FROM Säle WHERE SaalNr = ?").arg(name), {saalNr});
}

void MitSaalfenster::warten()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

void MitSaalfenster::öffnen()
{
    f = venues::säleerfassung();
    ASSERT_NE(f, nullptr);
    f->show();
    QApplication::setActiveWindow(f);
    warten();
}

void MitSaalfenster::zeigen(long saalNr)
{
    f->SaalNr->setText(QString::number(saalNr));
    warten();
}

void MitSaalfenster::taste(QWidget* ziel, int code, const QString& text)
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

void MitSaalfenster::tippen(QWidget* ziel, const QString& text)
{
    for (QChar z : text) {
        int code = z.toUpper().unicode();
        if (z == QLatin1Char(',')) code = Qt::Key_Comma;
        if (z == QLatin1Char('.')) code = Qt::Key_Period;
        if (z == QLatin1Char(' ')) code = Qt::Key_Space;
        taste(ziel, code, QString(z));
    }
}

void MitSaalfenster::ersetzen(QLineEdit* feld, const QString& text)
{
    feld->setFocus();
    warten();
    feld->selectAll();
    if (text.isEmpty())
        taste(feld, Qt::Key_Delete, QStringLiteral("\x7f"));
    else
        tippen(feld, text);
}

void MitSaalfenster::doppelklick(QListWidget* liste, int zeile)
{
    liste->setCurrentRow(zeile);
    const QPoint p = liste->visualItemRect(liste->item(zeile)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    warten();
}

void MitSaalfenster::doppelklick(QWidget* feld)
{
    QTest::mouseDClick(feld, Qt::LeftButton, Qt::NoModifier, QPoint(5, feld->height() / 2));
    warten();
}

void MitSaalfenster::menüwahl(std::initializer_list<QMenu*> weg, QAction* eintrag)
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
        ASSERT_TRUE(QTest::qWaitFor([menü] { return menü->isVisible(); }, 2000)) << menü->title().toStdString();
        ebene = menü;
    }
    klicken(eintrag);
}

QStringList MitSaalfenster::texte(const QListWidget* liste)
{
    QStringList t;
    for (int i = 0; i < liste->count(); ++i) t << ctl::textAus(liste->item(i)->text());
    return t;
}

void MitSaalfenster::rechte(int venues, int aufträge)
{
    auto& z = core::zustand();
    const long person = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Angemeldet")},
                                                                              {QStringLiteral("Personal"), true},
                                                                              {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    einfügen(QStringLiteral("Berechtigungen"), {{QStringLiteral("AdressenID"), Wert(person)},
                                                 {QStringLiteral("Venues"), Wert(venues)},
                                                 {QStringLiteral("Verleihaufträge"), Wert(aufträge)}});
    z.AktuellerBenutzer = static_cast<std::int32_t>(person);
    z.BerechtigungenPrüfen = true;
}

} // namespace saaltest
