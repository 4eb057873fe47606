/*
 * Runs the real settings window against a throwaway environment and drives it with synthetic
 * input. SetUp fills the global state in core::zustand() and registers window factories by name,
 * but creates no window. A test calls öffnen() first, which sets fenster; c() and the shorthands
 * built on it search below that pointer. The input helpers hand their events to the widgets with
 * sendEvent, so a handler has already run when the helper returns. TearDown undoes the global
 * settings, so the next test starts from a clean state.
 */
#pragma once
// The settings window on a database of its own: the tables its frames read
// and write, a settings store of the test's own, a fixed 1920 x 1080 screen,
// and stand-ins for the main menu and the rights editor.
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/settings/einstellungen.h"
#include "schema/schema.h"
#include "shell/einstellungen/einstellungen_fenster.h"
#include "core/zustand.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace einstellungentest {

namespace ctl = platform::controls;
namespace settings = platform::settings;
using platform::db::Wert;
using platform::dialogs::Knopf;
using platform::dialogs::Knöpfe;
using platform::dialogs::Symbol;

inline const QString kWächter = QStringLiteral("Der Eingabewächter");

class MitFenster : public testumgebung::MitOrdner {
protected:
    // Kept apart from the folder that holds Daten.mdb. The directory is deleted with the fixture
    // object, after TearDown has pointed the settings store elsewhere.
    QTemporaryDir einstellungsordner;
    // Null until öffnen() has run, and no longer usable once TearDown has discarded the windows.
    ctl::Fenster* fenster = nullptr;

    void SetUp() override
    {
        settings::setzeOrdner(einstellungsordner.path());
        // At 96 dots per inch a pixel is 1440 / 96 = 15 twips, so layouts see 28800 x 16200 twips
        // whatever monitor is attached.
        ctl::setzeBildschirm(ctl::Bildschirm{1920, 1080, 96, 96});
        auto& z = core::zustand();
        // The schema functions below take no connection argument, so the global one has to be in
        // place before they are called.
        z.Datenbank = platform::db::Verbindung::anlegen(pfad(QStringLiteral("Daten.mdb")));
        z.Datenpfad = ordner.path();
        z.Arbeitsplatzname = QStringLiteral("Kasse");
        schema::AdressenTabelleAnlegen();
        schema::ArtikelgruppenTabelleAnlegen();
        schema::StationenTabelleAnlegen();
        schema::ArtikelgruppenStationenTabelleAnlegen();
        schema::EinzelteileTabelleAnlegen();
        schema::VerleihaufträgeTabelleAnlegen();
        schema::EinstellungenTabelleAnlegen();
        schema::SteuerschlüsselTabelleAnlegen();
        schema::MietstaffelnTabelleAnlegen();
        shell::einstellungenRegistrieren();
        ctl::registrieren(QStringLiteral("Schaltzentrale"), [] { return new ctl::Fenster(QStringLiteral("Schaltzentrale")); });
        ctl::registrieren(QStringLiteral("Berechtigungen"), [] { return new ctl::Fenster(QStringLiteral("Berechtigungen")); });
    }

    void TearDown() override
    {
        // Windows go first, while the database and settings they may still use exist.
        ctl::alleFensterVerwerfen();
        core::zustandZurücksetzen();
        ctl::setzeBildschirm(std::nullopt);
        settings::setzeOrdner(QString());
    }

    platform::db::Verbindung& db() { return core::zustand().Datenbank; }
    Wert wert(const QString& sql, const QList<Wert>& parameter = {}) { return db().einzelwert(sql, parameter); }

    // Opens the window as the main menu does, active like a window the user works in.
    void öffnen()
    {
        fenster = ctl::fenster(QStringLiteral("Einstellungen"));
        ASSERT_NE(fenster, nullptr);
        fenster->show();
        // Keyboard focus belongs to the active window, so without this taste() would fail its
        // focus check.
        QApplication::setActiveWindow(fenster);
        QApplication::processEvents();
    }

    // A child of another type counts as missing, just like a wrong name. The check is not fatal,
    // so a null pointer goes back to the caller.
    template <class T>
    T* c(const QString& name)
    {
        T* w = fenster->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QPushButton* knopf(const QString& name) { return c<QPushButton>(name); }
    QLineEdit* feld(const QString& name) { return c<QLineEdit>(name); }
    QGroupBox* rahmen(const QString& name) { return c<QGroupBox>(name); }
    void kategorie(int i) { knopf(QStringLiteral("Kategorie_%1").arg(i))->click(); }

    // Types a text into a field and releases the last key.
    void tippen(QLineEdit* f, const QString& text)
    {
        // setText() produces no key events, so the release below is what triggers handlers that
        // wait for a key. Its code is Key_0 whatever was typed; only its text follows the input,
        // "5" for "12,5".
        f->setText(text);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_0, Qt::NoModifier, text.right(1));
        QApplication::sendEvent(f, &los);
    }

    // A key pressed in the control that has the focus.
    void taste(QWidget* ziel, int code, const QString& text)
    {
        ziel->setFocus();
        QApplication::processEvents();
        // If the focus went elsewhere, for instance because the control is disabled, the key is
        // not sent.
        ASSERT_EQ(QApplication::focusWidget(), ziel);
        QKeyEvent druck(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(ziel, &druck);
    }
    void enter(QWidget* ziel) { taste(ziel, Qt::Key_Return, QStringLiteral("\r")); }
    void escape(QWidget* ziel) { taste(ziel, Qt::Key_Escape, QString(QChar(27))); }

    // A click on a grid cell as the mouse makes it.
    void klicken(ctl::Gitter* g, int zeile, int spalte)
    {
        // visualRect() answers in viewport coordinates, which is why both events go to the
        // viewport and not to the grid itself.
        const QPoint p = g->visualRect(g->model()->index(zeile, spalte)).center();
        const QPoint global = g->viewport()->mapToGlobal(p);
        QMouseEvent druck(QEvent::MouseButtonPress, p, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &druck);
        // The last button argument lists what is still held down, hence none on release.
        QMouseEvent los(QEvent::MouseButtonRelease, p, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &los);
    }
};

} // namespace einstellungentest
