#include "umgebung.h"

#include "fensterumgebung/fensterdatenbank.h"
#include "support/datenbank.h"

#include "addresses/weitere_fenster.h"
#include "core/zustand.h"
#include "data/bestand.h"
#include "orders/auftragserfassung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/tageszahl.h"
#include "shell/schaltzentrale.h"
#include "stock/bestandserfassung.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace inventurtest {

namespace ctl = platform::controls;

void MitInventur::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(testumgebung::fensterdatenbankAnlegen(ordner, dialoge));
    data::BestandstabelleAufbauen();
    ASSERT_TRUE(dialoge.prüfen());
    dialoge->leeren();
    zweite_ = Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")));
    for (auto [name, id] : {std::pair{"Meier", &meier}, std::pair{"Huber", &huber}})
        *id = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QString::fromUtf8(name)},
                                                                      {QStringLiteral("Personal"), true},
                                                                      {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    shell::registrieren();
    orders::registrieren();
    addresses::weitereFensterRegistrieren();
    stock::registrieren();
}

void MitInventur::TearDown()
{
    ctl::alleFensterVerwerfen();
    zweite_.schließen();
    testumgebung::fensterdatenbankAufräumen();
}

Verbindung& MitInventur::db() { return core::zustand().Datenbank; }

long long MitInventur::einfügen(const QString& tabelle, const QMap<QString, Wert>& werte)
{
    return testumgebung::einfügen(db(), tabelle, werte);
}

long MitInventur::anzahl(const QString& sql, const QList<Wert>& parameter)
{
    return static_cast<long>(db().einzelwert(sql, parameter).alsGanzzahl());
}

long MitInventur::gruppe(const QString& name)
{
    return static_cast<long>(einfügen(QStringLiteral("Artikelgruppen"), {{QStringLiteral("Artikelgruppe"), name},
                                                                          {QStringLiteral("gelöscht"), false},
                                                                          {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
}

long MitInventur::artikel(long g, const QString& name, bool barcode)
{
    return static_cast<long>(einfügen(QStringLiteral("ArtikelBezeichnungen"), {{QStringLiteral("ArtikelBezeichnung"), name},
                                                                                {QStringLiteral("ArtikelgruppenID"), g},
                                                                                {QStringLiteral("Barcodeerf"), barcode},
                                                                                {QStringLiteral("gelöscht"), false},
                                                                                {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
}

long MitInventur::einzelteil(long a, bool gelöscht, const QMap<QString, Wert>& weitere)
{
    QMap<QString, Wert> werte = weitere;
    werte.insert(QStringLiteral("ArtikelbezeichnungID"), a);
    werte.insert(QStringLiteral("gelöscht"), gelöscht);
    werte.insert(QStringLiteral("Einsetzbar"), true);
    if (!werte.contains(QStringLiteral("KombiID"))) werte.insert(QStringLiteral("KombiID"), 0);
    werte.insert(QStringLiteral("Niederlassung"), 2);
    if (!werte.contains(QStringLiteral("aktualisiert")))
        werte.insert(QStringLiteral("aktualisiert"), platform::db::tageszahl(QDate::currentDate().addDays(-30)));
    const long nr = static_cast<long>(einfügen(QStringLiteral("Einzelteile"), werte));
    if (!werte.contains(QStringLiteral("Zusatzcode")))
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET Zusatzcode = ? WHERE InventarNr = ?"), {QStringLiteral(" %1").arg(nr), nr});
    return nr;
}

void MitInventur::ausgegeben(long a, int anzahl, int zurück)
{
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
    const long id = static_cast<long>(einfügen(QStringLiteral("Inventuren"), {{QStringLiteral("Bezeichnung"), name},
                                                                             {QStringLiteral("Beschreibung"), QStringLiteral(" ")},
                                                                             {QStringLiteral("bearbeitbar"), true},
                                                                             {QStringLiteral("Aktualisiert"), aktualisiert}}));
    db().ausführen(QStringLiteral("INSERT INTO Inventur (InventurID, InventarNr, ArtikelbezeichnungID, gelöscht, gezählt, PersonalID) "
                                  "SELECT ?, InventarNr, ArtikelbezeichnungID, gelöscht, 0, 0 FROM Einzelteile"),
                   {id});
    return id;
}

void MitInventur::warten()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

void MitInventur::öffnen()
{
    ctl::Fenster* w = ctl::fenster(QStringLiteral("Inventur"));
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

void MitInventur::laden(long inventur) { ASSERT_TRUE(wählen(f->Combo1, inventur)); }

bool MitInventur::menü(QMenu* menü, QAction* eintrag, QMenu* unter)
{
    QMenuBar* leiste = f->Menüleiste;
    if (!menü->menuAction()->isEnabled()) return false;
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(menü->menuAction()).center());
    warten();
    if (!menü->isVisible()) return false;
    QMenu* ziel = menü;
    if (unter) {
        menü->setActiveAction(unter->menuAction());
        QTest::keyClick(menü, Qt::Key_Right);
        warten();
        ziel = unter;
    }
    if (!eintrag->isEnabled() || !ziel->isVisible()) {
        menü->hide();
        return false;
    }
    QTest::mouseClick(ziel, Qt::LeftButton, {}, ziel->actionGeometry(eintrag).center());
    warten();
    return true;
}

bool MitInventur::offen(QMenu* menü, QAction* eintrag)
{
    QMenuBar* leiste = f->Menüleiste;
    if (!menü->menuAction()->isEnabled()) return false;
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(menü->menuAction()).center());
    warten();
    const bool an = menü->isVisible() && eintrag->isEnabled();
    menü->hide();
    warten();
    return an;
}

void MitInventur::klick(QAbstractButton* knopf)
{
    QTest::mouseClick(knopf, Qt::LeftButton);
    warten();
}

void MitInventur::tippen(QWidget* ziel, const QString& text)
{
    ziel->setFocus();
    warten();
    QTest::keyClicks(ziel, text);
    warten();
}

void MitInventur::eingabe(QWidget* ziel)
{
    ziel->setFocus();
    warten();
    QTest::keyClick(ziel, Qt::Key_Return);
    warten();
}

void MitInventur::escape(QWidget* ziel)
{
    ziel->setFocus();
    warten();
    QTest::keyClick(ziel, Qt::Key_Escape);
    warten();
}

bool MitInventur::wählen(QComboBox* combo, long id)
{
    int index = -1;
    for (int i = 0; i < combo->count(); ++i)
        if (ctl::idAus(combo->itemText(i)) == id) index = i;
    if (index < 0 || !combo->isEnabled()) return false;
    combo->showPopup();
    warten();
    QAbstractItemView* ansicht = combo->view();
    const QModelIndex m = ansicht->model()->index(index, 0);
    ansicht->scrollTo(m);
    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, ansicht->visualRect(m).center());
    warten();
    return combo->currentIndex() == index;
}

void MitInventur::zellklick(ctl::Gitter* g, int zeile, int spalte)
{
    const QModelIndex m = g->model()->index(zeile, spalte);
    g->scrollTo(m);
    warten();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(m).center());
    warten();
}

QStringList MitInventur::zeilen(const ctl::Gitter* g)
{
    QStringList aus;
    for (int z = 2; z < g->zeilen(); ++z) {
        QStringList zellen;
        for (int s = 0; s < g->spalten(); ++s) zellen.append(g->text(z, s));
        aus.append((g->hintergrund(z, 1) == 0xC0C0C0 ? QStringLiteral("G:") : QString()) + zellen.join(u'|'));
    }
    return aus;
}

void MitInventur::tauschen()
{
    auto& z = core::zustand();
    std::swap(z.Datenbank, zweite_);
    std::swap(z.Arbeitsplatzname, zweiterName_);
}

} // namespace inventurtest
