#pragma once
// The working-hours window's test fixture: the order window's database with
// two staff members and two projects, the window opened as the user opens
// it, its filters chosen and its table read.
#include "calendar/stundenerfassung.h"
#include "orders/fenster/umgebung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "shell/schaltzentrale.h"
#include "support/arbeitsplatz.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QLocale>
#include <QStringList>

#include <memory>

namespace stundentest {

namespace ctl = platform::controls;
using auftragstest::tag;
using platform::db::Wert;

class Stundenliste : public auftragstest::MitAuftragsfenster {
protected:
    calendar::Stundenerfassung* w = nullptr;
    long berger = 0, albers = 0, aufbau = 0, lager = 0;

    void SetUp() override
    {
        MitAuftragsfenster::SetUp();
        // The German number format of the program's users.
        vorher_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        calendar::registrieren();
        berger = person(QStringLiteral("Berger"));
        albers = person(QStringLiteral("Albers"));
        aufbau = projekt(QStringLiteral("Aufbau"));
        lager = projekt(QStringLiteral("Lager"));
        core::zustand().AktuellerBenutzer = static_cast<std::int32_t>(berger);
    }

    void TearDown() override
    {
        QLocale::setDefault(vorher_);
        MitAuftragsfenster::TearDown();
    }

    long person(const QString& name)
    {
        return static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), name},
                                                                       {QStringLiteral("Personal"), true},
                                                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    long projekt(const QString& name)
    {
        return static_cast<long>(einfügen(QStringLiteral("Projekte"), {{QStringLiteral("Projektname"), name},
                                                                       {QStringLiteral("gelöscht"), false},
                                                                       {QStringLiteral("gesperrt"), QStringLiteral("0")},
                                                                       {QStringLiteral("gebucht"), false}}));
    }
    long periode(long wer, long was, const Wert& von, const Wert& bis, double kosten = 0, double preis = 0)
    {
        return static_cast<long>(einfügen(QStringLiteral("Stunden"), {{QStringLiteral("ProjektNr"), Wert(was)},
                                                                      {QStringLiteral("von"), von},
                                                                      {QStringLiteral("bis"), bis},
                                                                      {QStringLiteral("PersonalID"), Wert(wer)},
                                                                      {QStringLiteral("gelöscht"), false},
                                                                      {QStringLiteral("Kosten"), kosten},
                                                                      {QStringLiteral("Preis"), preis},
                                                                      {QStringLiteral("ÄnderungDatum"), tag(2026, 1, 2, 9, 15)},
                                                                      {QStringLiteral("ÄnderungPerson"), Wert(albers)},
                                                                      {QStringLiteral("Text"), QStringLiteral("Halle")}}));
    }

    void fensterÖffnen()
    {
        w = static_cast<calendar::Stundenerfassung*>(ctl::fenster(QStringLiteral("Stundenerfassung")));
        ASSERT_NE(w, nullptr);
        ctl::zeigen(w);
        warten();
        QApplication::setActiveWindow(w);
        warten();
    }

    // Chooses the entry with this name in a filter list, as the user does.
    void wählen(QComboBox* liste, const QString& name)
    {
        int ziel = -1;
        for (int i = 0; i < liste->count(); ++i)
            if (ctl::kurztextAus(liste->itemText(i)) == name) ziel = i;
        ASSERT_GE(ziel, 0) << name.toStdString();
        liste->setFocus();
        if (liste->currentIndex() < 0) QTest::keyClick(liste, Qt::Key_Down);
        while (liste->currentIndex() < ziel) QTest::keyClick(liste, Qt::Key_Down);
        while (liste->currentIndex() > ziel) QTest::keyClick(liste, Qt::Key_Up);
        warten();
    }

    // "&Stunden" › "&Neu" by its key, and the person and project chosen in the frame.
    void neuePeriode(const QString& wer, const QString& was)
    {
        QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
        warten();
        ASSERT_NO_FATAL_FAILURE(wählen(w->Combo3, wer));
        ASSERT_NO_FATAL_FAILURE(wählen(w->Combo2, was));
    }

    // The rows from row 2 on, without the hidden id: each row joined by "|".
    QStringList zeilen() const
    {
        QStringList z;
        for (int r = 2; r < w->Grid1->zeilen(); ++r) {
            QStringList zellen;
            for (int s = 1; s < 10; ++s) zellen << w->Grid1->text(r, s);
            z << zellen.join(QLatin1Char('|'));
        }
        return z;
    }

    // The field's text replaced by typing, as the user selects it and types over it.
    void neuTippen(QLineEdit* feld, const QString& text)
    {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Delete);
        tippen(feld, text);
        warten();
    }

    void klick(QWidget* knopf)
    {
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(6, knopf->height() / 2));
        warten();
    }

    // A badge at the main menu: its letter, the id and Return, as the scanner types them.
    void scannen(long id)
    {
        auto* menü = static_cast<shell::Schaltzentrale*>(ctl::fenster(QStringLiteral("Schaltzentrale")));
        ctl::zeigen(menü);
        QApplication::setActiveWindow(menü);
        warten();
        menü->Text1->setFocus();
        for (QChar c : QStringLiteral("x%1\r").arg(id)) {
            QKeyEvent taste(QEvent::KeyPress, c == QLatin1Char('\r') ? int(Qt::Key_Return) : c.toUpper().unicode(), Qt::NoModifier,
                            QString(c));
            QApplication::sendEvent(QApplication::focusWidget(), &taste);
        }
        warten();
        w = static_cast<calendar::Stundenerfassung*>(ctl::fenster(QStringLiteral("Stundenerfassung")));
    }

private:
    QLocale vorher_;
};

// The same with a second workstation on the database file.
class StundenlisteZuZweit : public Stundenliste {
protected:
    std::unique_ptr<testumgebung::ZweiterArbeitsplatz> platz2;

    void SetUp() override
    {
        Stundenliste::SetUp();
        platz2 = std::make_unique<testumgebung::ZweiterArbeitsplatz>(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    }
    void TearDown() override
    {
        platz2.reset();
        Stundenliste::TearDown();
    }

    // The main menu and back, as the user clicks the menu strip beside the window.
    void umwegÜberDasMenü()
    {
        auto* menü = ctl::fenster(QStringLiteral("Schaltzentrale"));
        ctl::zeigen(menü);
        QApplication::setActiveWindow(menü);
        warten();
        QApplication::setActiveWindow(w);
        warten();
    }
};

} // namespace stundentest
