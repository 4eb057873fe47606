#pragma once
// The stock window's printed lists on the recording target (A4 without
// margins), the printer set-up answered with A4 upright unless a test says
// otherwise.
#include "../fenster/umgebung.h"

#include "core/geld.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <optional>

namespace bestandtest {

using platform::dialogs::Druckerwahl;
using platform::print::AufzeichnungsZiel;
using platform::print::Schrift;
using platform::print::Schriftmaß;
using platform::print::Vorgang;
using platform::print::Vorgangsart;

class MitListen : public MitBestandsfenster {
protected:
    AufzeichnungsZiel papier;
    std::optional<platform::print::DruckerErsatz> ersatz;
    void SetUp() override
    {
        MitBestandsfenster::SetUp();
        ersatz.emplace(papier);
    }
    void TearDown() override
    {
        ersatz.reset();
        MitBestandsfenster::TearDown();
    }
    static Druckerwahl a4(bool quer = false) { return Druckerwahl{QString(), 1, QString(), QStringLiteral("A4"), quer}; }
    // The texts of one document.
    QList<Vorgang> texte(int dokument) const
    {
        QList<Vorgang> t;
        for (const Vorgang& v : papier.vorgänge(Vorgangsart::Text))
            if (v.dokument == dokument) t.append(v);
        return t;
    }
    // The first text of the document with this text; fails the test when there is none.
    Vorgang text(const QString& zeile, int dokument = 1) const
    {
        for (const Vorgang& v : texte(dokument))
            if (v.text == zeile) return v;
        ADD_FAILURE() << "kein Text \"" << zeile.toStdString() << "\" in Dokument " << dokument << "\n"
                      << papier.protokoll().toStdString();
        return {};
    }
    static double zeile(const Schrift& s) { return Schriftmaß(s).zeilenhöhe(); }
    static double breite(const Schrift& s, const QString& t) { return Schriftmaß(s).breite(t); }
    static QString betrag(double b) { return core::betragText(b); }

    // "&Datei", "&Drucke" and an entry of it, or of its submenu "&Preisliste",
    // chosen with the mouse and the keyboard as a user does; false when it
    // cannot be chosen.
    bool druckmenü(QAction* eintrag, bool preisliste = false)
    {
        QMenuBar* leiste = f->Menüleiste;
        if (!f->Datei->menuAction()->isEnabled()) return false;
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(f->Datei->menuAction()).center());
        warten();
        QList<QMenu*> stufen{f->Datei, f->DateiDrucke};
        if (preisliste) stufen.append(f->DateiDruckePreiliste);
        for (int i = 1; i < stufen.size(); ++i) {
            stufen[i - 1]->setActiveAction(stufen[i]->menuAction());
            QTest::keyClick(stufen[i - 1], Qt::Key_Right);
            warten();
        }
        QMenu* ziel = stufen.last();
        const bool an = ziel->isVisible() && eintrag->isEnabled();
        if (an) QTest::mouseClick(ziel, Qt::LeftButton, {}, ziel->actionGeometry(eintrag).center());
        else f->Datei->hide();
        warten();
        return an;
    }
};

inline const Schrift kArial8{QStringLiteral("Arial"), 8, false};
inline const Schrift kArial8Fett{QStringLiteral("Arial"), 8, true};

} // namespace bestandtest
