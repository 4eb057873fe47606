/*
 * Sends made-up mouse and key events straight to a widget, and gives the Zugang tests a database
 * and application state of their own. SetUp sets the settings folder and a fixed screen, stores a
 * new connection in core::zustand() and then creates the tables through it, so the connection has
 * to be in place first. db(), mitarbeiter and wert work on that shared connection. TearDown resets
 * the global state, which would otherwise outlive the fixture and reach the next test.
 */
#include "umgebung.h"

#include "platform/controls/fenster.h"
#include "platform/controls/twips.h"
#include "platform/settings/einstellungen.h"
#include "schema/schema.h"
#include "shell/ausweisen.h"
#include "core/zustand.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace zugang_test {

using platform::db::FeldDef;

void klicken(QWidget* w)
{
    klicken(w, w->rect().center());
}

void klicken(QWidget* w, const QPoint& punkt)
{
    const QPointF p(punkt);
    const QPointF global(w->mapToGlobal(punkt));
    // The buttons argument is the state after the event: the press reports the left button as
    // held, the release reports none.
    QMouseEvent drücken(QEvent::MouseButtonPress, p, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent loslassen(QEvent::MouseButtonRelease, p, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drücken);
    QApplication::sendEvent(w, &loslassen);
}

void taste(QWidget* w, Qt::Key code, const QString& text)
{
    QKeyEvent drücken(QEvent::KeyPress, code, Qt::NoModifier, text);
    QKeyEvent loslassen(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(w, &drücken);
    QApplication::sendEvent(w, &loslassen);
}

void tippen(QWidget* w, const QString& text)
{
    // For Latin letters the Qt key code equals the code of the capital, so 'a' goes out as 0x41
    // (Key_A) while the text keeps the small letter.
    for (const QChar c : text) taste(w, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c));
}

bool aktivieren(QWidget* fenster)
{
    fenster->show();
    fenster->activateWindow();
    // Activation arrives through the event loop, so events are processed while waiting. After two
    // seconds the wait ends and the result is false.
    QElapsedTimer uhr;
    uhr.start();
    while (!fenster->isActiveWindow() && uhr.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return fenster->isActiveWindow();
}

void Zugang::SetUp()
{
    platform::settings::setzeOrdner(einstellungsordner.path());
    platform::controls::setzeBildschirm(platform::controls::Bildschirm{1920, 1080, 96, 96});
    auto& z = core::zustand();
    z.Datenbank = platform::db::Verbindung::anlegen(datei());
    z.Arbeitsplatzname = QStringLiteral("Kasse");

    // The tables as a new database has them, with the password column that
    // the upgrade adds to Adressen at the first start. The seed makes the
    // placeholder address 1 (staff, sorting first by its blank) and the own
    // company 2 (no staff).
    schema::AdressenTabelleAnlegen();
    db().feldAnfügen(QStringLiteral("Adressen"), FeldDef::text(QStringLiteral("Passwort"), 128));
    schema::EinstellungenTabelleAnlegen();
    schema::BerechtigungenTabelleAnlegen();

    shell::anmeldefensterRegistrieren();
}

void Zugang::TearDown()
{
    // The windows go first, while the state and its connection are still there for whatever they
    // do on closing.
    platform::controls::alleFensterVerwerfen();
    core::zustandZurücksetzen();
    platform::controls::setzeBildschirm(std::nullopt);
    platform::settings::setzeOrdner(QString());
}

platform::db::Verbindung& Zugang::db()
{
    return core::zustand().Datenbank;
}

long Zugang::mitarbeiter(const QString& suchname, const Wert& passwort, bool personal)
{
    db().ausführen(QStringLiteral("INSERT INTO Adressen (Suchname, Personal, gesperrt, Passwort) VALUES (?, ?, '0', ?)"),
                   {suchname, personal, passwort});
    return static_cast<long>(db().letzteId());
}

Wert Zugang::wert(const QString& sql, const QList<Wert>& parameter)
{
    return db().einzelwert(sql, parameter);
}

} // namespace zugang_test
