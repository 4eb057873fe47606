/*
 * Builds the data for the stocktaking window's tests and drives the window through user actions.
 * SetUp adds the staff members to the base fixture's database; the makers then insert articles,
 * items, issues and finally a stocktaking, whose snapshot copies the items present at that moment.
 * After that, öffnen finds the window and stores it in f, which the action helpers and menüleiste
 * dereference, so it has to run before them. Identifying a person and loading a stocktaking follow
 * as clicks and list choices. zeilen turns a grid into strings that a test can compare in one
 * step.
 */
#include "umgebung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/db/tageszahl.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace inventurtest {

namespace ctl = platform::controls;

void MitInventur::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(MitBestandsbereich::SetUp());
    // Pairs a name with the address of the field that receives its id, so one insert serves both
    // people. Meier is inserted first, so the database order differs from the order of the list.
    for (auto [name, id] : {std::pair{"Meier", &meier}, std::pair{"Huber", &huber}})
        *id = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QString::fromUtf8(name)},
                                                                      {QStringLiteral("Personal"), true},
                                                                      {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
}

QMenuBar* MitInventur::menüleiste() const { return f->Menüleiste; }

long MitInventur::artikel(long g, const QString& name, bool barcode)
{
    // The qualified name is needed: this override-like helper hides the base's artikel, and an
    // unqualified call would look here first. With barcode false the article is counted by
    // quantity.
    return MitBestandsbereich::artikel(g, name, {{QStringLiteral("Barcodeerf"), barcode}});
}

long MitInventur::einzelteil(long a, bool gelöscht, const QMap<QString, Wert>& weitere)
{
    // Starts from the caller's values and then overwrites: insert replaces an existing key, so
    // gelöscht, Einsetzbar and Niederlassung in `weitere` have no effect. The date below is
    // guarded by contains and can be set by the caller.
    QMap<QString, Wert> werte = weitere;
    werte.insert(QStringLiteral("gelöscht"), gelöscht);
    werte.insert(QStringLiteral("Einsetzbar"), true);
    werte.insert(QStringLiteral("Niederlassung"), 2);
    if (!werte.contains(QStringLiteral("aktualisiert")))
        werte.insert(QStringLiteral("aktualisiert"), platform::db::tageszahl(QDate::currentDate().addDays(-30)));
    return MitBestandsbereich::einzelteil(a, werte);
}

void MitInventur::ausgegeben(long a, int anzahl, int zurück)
{
    // InventarNr 0 means the pieces went out by count, with no particular item named.
    // ausgegeben(kabel, 4, 1) leaves 4 - 1 = 3 pieces out. Repeated calls add rows to the same
    // order 900.
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), 900},
                                              {QStringLiteral("ArtikelID"), a},
                                              {QStringLiteral("HerkunftID"), 1},
                                              {QStringLiteral("LieferantID"), 0},
                                              {QStringLiteral("InventarNr"), 0},
                                              {QStringLiteral("Anzahl"), anzahl},
                                              {QStringLiteral("Anzahlzurück"), zurück}});
}

long MitInventur::inventurSchreiben(const QString& name, double aktualisiert)
{
    // The head row comes first because its new id keys the snapshot rows below.
    const long id = static_cast<long>(einfügen(QStringLiteral("Inventuren"), {{QStringLiteral("Bezeichnung"), name},
                                                                             {QStringLiteral("Beschreibung"), QStringLiteral(" ")},
                                                                             {QStringLiteral("bearbeitbar"), true},
                                                                             {QStringLiteral("Aktualisiert"), aktualisiert}}));
    // Copies every item, written-off ones included, with its present gelöscht flag and as
    // uncounted (0 and person 0). Items inserted later are not in the snapshot, so a test makes
    // its items before calling this.
    db().ausführen(QStringLiteral("INSERT INTO Inventur (InventurID, InventarNr, ArtikelbezeichnungID, gelöscht, gezählt, PersonalID) "
                                  "SELECT ?, InventarNr, ArtikelbezeichnungID, gelöscht, 0, 0 FROM Einzelteile"),
                   {id});
    return id;
}

void MitInventur::öffnen()
{
    ctl::Fenster* w = ctl::fenster(QStringLiteral("Inventur"));
    // The cast yields null for a missing window or one of another type. The assertion then leaves
    // this helper, not the calling test.
    f = dynamic_cast<stock::Inventur*>(w);
    ASSERT_NE(f, nullptr);
    ctl::zeigen(f);
    QApplication::setActiveWindow(f);
    warten();
}

void MitInventur::identifizieren(long person)
{
    ASSERT_TRUE(wählen(f->Combo4, person));
    klick(f->Command4);
    // The frame closing is the proof that the person was accepted.
    ASSERT_FALSE(f->Frame3->isVisible());
}

void MitInventur::anlegen(const QString& name, const QString& beschreibung)
{
    ASSERT_TRUE(menü(f->MNuInventur, f->InventurNeu));
    ASSERT_TRUE(f->Frame2->isVisible());
    tippen(f->Text1_0, name);
    if (!beschreibung.isEmpty()) tippen(f->Text1_1, beschreibung);
    klick(f->Command1);
}

// Also used to read the grids anew after a test has changed the database behind the window's back.
void MitInventur::laden(long inventur) { ASSERT_TRUE(wählen(f->Combo1, inventur)); }

void MitInventur::zellklick(ctl::Gitter* g, int zeile, int spalte)
{
    const QModelIndex m = g->model()->index(zeile, spalte);
    // Scrolling comes before visualRect, whose result depends on the scroll position; the centre
    // of a row out of view would lie outside the viewport and the click would miss.
    g->scrollTo(m);
    warten();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(m).center());
    warten();
}

QStringList MitInventur::zeilen(const ctl::Gitter* g)
{
    QStringList aus;
    // Skips the two rows above the data, so entry 0 of the result is grid row 2.
    for (int z = 2; z < g->zeilen(); ++z) {
        QStringList zellen;
        for (int s = 0; s < g->spalten(); ++s) zellen.append(g->text(z, s));
        // A group row is told by its grey background in column 1, since its cells alone look much
        // like an article's.
        aus.append((g->hintergrund(z, 1) == 0xC0C0C0 ? QStringLiteral("G:") : QString()) + zellen.join(u'|'));
    }
    return aus;
}

} // namespace inventurtest
