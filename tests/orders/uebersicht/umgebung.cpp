/*
 * Drives the monthly overview with the key presses and mouse clicks a user would make, and turns
 * the chart into strings a test can compare. SetUp empties the order table, a test then adds its
 * own orders, and übersichtÖffnen loads the window and sets ü. The helpers for the month, the
 * cells and the chart use ü without a check, so übersichtÖffnen has to run before them.
 */
#include "umgebung.h"

#include "platform/controls/fenster.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace uebersichtstest {

namespace ctl = platform::controls;

void MitÜbersicht::SetUp()
{
    // The base set-up goes first, because the statements below already need its database.
    MitAuftragsfenster::SetUp();
    // The placeholder order of a new database would take part in every month.
    db().ausführen(QStringLiteral("DELETE FROM Verleihaufträge"));
    db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = 0 WHERE EinstellID = 1"));
}

long MitÜbersicht::kunde(const QString& suchname)
{
    return static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), suchname},
                                                                 {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
}

long MitÜbersicht::auftragVon(const Wert& von, const Wert& bis, const QMap<QString, Wert>& werte)
{
    // Works on a copy: von and bis replace entries of the same name in werte, while an Auftragstyp
    // given by the caller wins over the default 1.
    QMap<QString, Wert> w = werte;
    w.insert(QStringLiteral("Datum"), von);
    w.insert(QStringLiteral("bisDatum"), bis);
    if (!w.contains(QStringLiteral("Auftragstyp"))) w.insert(QStringLiteral("Auftragstyp"), 1);
    return auftrag(w);
}

void MitÜbersicht::übersichtÖffnen()
{
    öffnen();
    QTest::keyClick(f->VTitel, Qt::Key_F7);
    warten();
    // A fatal assertion leaves only this helper, before the cast, so ü is still null for the
    // caller if the window did not load.
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Auftragsübersicht")));
    ü = static_cast<orders::Auftragsübersicht*>(ctl::fenster(QStringLiteral("Auftragsübersicht")));
    ASSERT_TRUE(ü->isVisible());
    QApplication::setActiveWindow(ü);
    warten();
}

void MitÜbersicht::eintippen(QLineEdit* feld, const QString& text)
{
    feld->setFocus();
    warten();
    // Ctrl+A selects the old content, so that the typed text replaces it instead of being added to
    // it.
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    tippen(feld, text);
}

void MitÜbersicht::klicken(QWidget* knopf)
{
    QTest::mouseClick(knopf, Qt::LeftButton, Qt::NoModifier, knopf->rect().center());
    warten();
}

void MitÜbersicht::zeigen(int monat, int jahr)
{
    eintippen(ü->Jahreseingabe, QString::number(jahr));
    QMenuBar* leiste = ü->Menüleiste;
    QTest::mouseClick(leiste, Qt::LeftButton, Qt::NoModifier, leiste->actionGeometry(ü->Monat->menuAction()).center());
    warten();
    ASSERT_TRUE(ü->Monat->isVisible());
    // Months count from 1 and the entries from 0: March (3) takes entry 2.
    QAction* eintrag = ü->Monatseintrag[monat - 1];
    QTest::mouseClick(ü->Monat, Qt::LeftButton, Qt::NoModifier, ü->Monat->actionGeometry(eintrag).center());
    warten();
    ASSERT_FALSE(ü->Monat->isVisible());
    ASSERT_EQ(ü->Monatseingabe->text(), orders::monatsname(monat));
}

void MitÜbersicht::zelleKlicken(int zeile, int spalte, bool doppelt)
{
    ctl::Gitter* g = ü->Grid;
    // Scrolling comes before the position is taken, because visualRect is relative to the viewport
    // and changes with the scroll position.
    g->scrollTo(g->model()->index(zeile, spalte));
    warten();
    const QPoint mitte = g->visualRect(g->model()->index(zeile, spalte)).center();
    if (doppelt) {
        // A double click comes after the click of its first press, as with a mouse.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, mitte);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, mitte);
    } else {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, mitte);
    }
    warten();
}

QStringList MitÜbersicht::balken() const
{
    QStringList zeilen;
    const ctl::Gitter* g = ü->Grid;
    for (int z = orders::Auftragsübersicht::kErsteBalkenzeile; z < g->zeilen(); ++z) {
        QStringList läufe;
        int s = 0;
        while (s < g->spalten()) {
            const QString t = g->text(z, s);
            if (t.isEmpty()) {
                ++s;
                continue;
            }
            // Neighbouring cells with the same text form one bar: "Messe" in columns 2 to 4 gives
            // "Messe[3-5]". Two bars of equal text that touch would read as one.
            int e = s;
            while (e + 1 < g->spalten() && g->text(z, e + 1) == t) ++e;
            läufe << QStringLiteral("%1[%2-%3]").arg(t).arg(s + 1).arg(e + 1);
            s = e + 1;
        }
        zeilen << läufe.join(QLatin1Char(' '));
    }
    return zeilen;
}

QString MitÜbersicht::tage() const
{
    QStringList t;
    for (int s = 0; s < ü->Grid->spalten(); ++s) t << ü->Grid->text(0, s);
    // Empty headers at the end of the row would leave trailing blanks; trimming drops them.
    return t.join(QLatin1Char(' ')).trimmed();
}

} // namespace uebersichtstest
