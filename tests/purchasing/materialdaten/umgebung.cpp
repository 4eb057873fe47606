/*
 * Builds the test base for the purchasing master data window: rows go straight into the main
 * database or the yearly file, and the window is then driven with simulated mouse and key events.
 * SetUp() prepares the databases, the window registrations and the logged-in staff member. A test
 * then inserts its rows and calls öffnen(), which fills the pointer f that the menu bar and
 * artikelZeigen() rely on. Several helpers contain fatal assertions, which end just the helper
 * itself, so a caller has to wrap them in ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include "umgebung.h"

#include "support/datenbank.h"

#include "addresses/weitere_fenster.h"
#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "purchasing/einkauf.h"
#include "schema/fibu.h"
#include "shell/schaltzentrale.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QTest>

namespace einkauftest {

namespace ctl = platform::controls;

QString sperrtext(const QString& inhaber)
{
    return QStringLiteral("Dieser Datenbereich wird gerade von ") + inhaber +
           QStringLiteral(" bearbeitet!\nSie können zur Zeit keine Änderungen vornehmen !");
}

void MitMaterialdaten::SetUp()
{
    // A fatal failure in the base class would otherwise return from there alone, and the lines
    // below would run on a half-built database.
    ASSERT_NO_FATAL_FAILURE(MitFensterdatenbank::SetUp());
    // The display as the users' German workstations show it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    zweiter = std::make_unique<testumgebung::ZweiterArbeitsplatz>(pfad(QStringLiteral("Daten.mdb")),
                                                                 QStringLiteral("PLATZ2"));
    // öffnen() asks for the window by its name, so the registrations come before any test body.
    shell::registrieren();
    addresses::weitereFensterRegistrieren();
    purchasing::registrieren();
    benutzer = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Meier")},
                                                                       {QStringLiteral("Personal"), true},
                                                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    // rechte() later writes its rights row for this same id, so both must name one person.
    core::zustand().AktuellerBenutzer = static_cast<std::int32_t>(benutzer);
}

void MitMaterialdaten::TearDown()
{
    // The windows go first, while the second workstation and the databases of the base class still
    // exist.
    ctl::alleFensterVerwerfen();
    zweiter.reset();
    MitFensterdatenbank::TearDown();
    // The default locale belongs to the whole process; left German, it would change number and
    // date texts in later tests.
    QLocale::setDefault(QLocale::c());
}

// Needs öffnen() first, since f is null until then.
QMenuBar* MitMaterialdaten::menüleiste() const { return f->Menüleiste; }

long MitMaterialdaten::gruppe(const QString& name, bool gelöscht)
{
    return static_cast<long>(einfügen(QStringLiteral("ArtikelgruppenEinkauf"),
                                      {{QStringLiteral("Artikelgruppe"), name},
                                       {QStringLiteral("gelöscht"), gelöscht ? -1 : 0},
                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
}

// The named parameters are inserted over the extra columns and win on the same key, while the two
// defaults give way: {"gelöscht": -1} yields a deleted article, but an "Artikel" entry is replaced
// by the name.
long MitMaterialdaten::artikel(long gruppe, const QString& name, int einheit, const QMap<QString, Wert>& weitere)
{
    QMap<QString, Wert> w = weitere;
    w.insert(QStringLiteral("Artikel"), name);
    w.insert(QStringLiteral("ArtikelgruppenID"), gruppe);
    w.insert(QStringLiteral("MengeneinheitsID"), einheit);
    if (!w.contains(QStringLiteral("gelöscht"))) w.insert(QStringLiteral("gelöscht"), 0);
    if (!w.contains(QStringLiteral("gesperrt"))) w.insert(QStringLiteral("gesperrt"), QStringLiteral("0"));
    return static_cast<long>(einfügen(QStringLiteral("Artikel"), w));
}

long MitMaterialdaten::lieferant(const QString& suchname)
{
    return static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), suchname},
                                                                   {QStringLiteral("Lieferant"), true},
                                                                   {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
}

// Merges like artikel(), with a packing unit of 1 as a further default that the extra columns may
// replace.
long MitMaterialdaten::angebot(long artikel, long lieferant, int ab, double preis, const QMap<QString, Wert>& weitere)
{
    QMap<QString, Wert> w = weitere;
    w.insert(QStringLiteral("ArtikelID"), artikel);
    w.insert(QStringLiteral("LieferantID"), lieferant);
    w.insert(QStringLiteral("ab"), ab);
    w.insert(QStringLiteral("Preis"), preis);
    if (!w.contains(QStringLiteral("gelöscht"))) w.insert(QStringLiteral("gelöscht"), false);
    if (!w.contains(QStringLiteral("gesperrt"))) w.insert(QStringLiteral("gesperrt"), QStringLiteral("0"));
    if (!w.contains(QStringLiteral("VE"))) w.insert(QStringLiteral("VE"), 1);
    return static_cast<long>(einfügen(QStringLiteral("AngeboteEinkauf"), w));
}

// The file is chosen by the current year, not by the date passed in, so a row dated last December
// still lands in this year's file.
void MitMaterialdaten::buchung(long artikel, const QDate& datum, double eingang, const QMap<QString, Wert>& weitere)
{
    QMap<QString, Wert> w = weitere;
    w.insert(QStringLiteral("ArtikelID"), artikel);
    w.insert(QStringLiteral("Datum"), datum);
    w.insert(QStringLiteral("Eingang"), eingang);
    if (!w.contains(QStringLiteral("ChargenID"))) w.insert(QStringLiteral("ChargenID"), 1);
    auto& fibu = core::zustand().FibuDatenbank;
    schema::FibuDatenbankÖffnen(QString::number(jahr()));
    testumgebung::einfügen(fibu, QStringLiteral("ArtikelKonten"), w);
    fibu.schließen();
}

Wert MitMaterialdaten::fibuwert(const QString& sql, const QList<Wert>& parameter)
{
    auto& fibu = core::zustand().FibuDatenbank;
    schema::FibuDatenbankÖffnen(QString::number(jahr()));
    const Wert w = fibu.einzelwert(sql, parameter);
    // The value is already held in w, so the shared connection can be closed before returning.
    fibu.schließen();
    return w;
}

void MitMaterialdaten::öffnen()
{
    f = dynamic_cast<purchasing::Materialdaten*>(ctl::fenster(QStringLiteral("Materialdaten")));
    ASSERT_NE(f, nullptr);
    ctl::zeigen(f);
    warten();
}

void MitMaterialdaten::wählen(QComboBox* combo, long id)
{
    int index = -1;
    // The id is read out of the entry's text. If two entries carried the same id, the later one
    // would be taken.
    for (int i = 0; i < combo->count(); ++i)
        if (ctl::idAus(combo->itemText(i)) == id) index = i;
    ASSERT_GE(index, 0) << combo->objectName().toStdString() << " " << id;
    // Opens the drop-down list and clicks the entry.
    ASSERT_TRUE(combo->isEnabled());
    combo->showPopup();
    warten();
    QAbstractItemView* sicht = combo->view();
    const QModelIndex mi = sicht->model()->index(index, 0);
    // An entry outside the visible part of the list has a rectangle outside the viewport, and the
    // click would miss it.
    sicht->scrollTo(mi);
    const QRect ort = sicht->visualRect(mi);
    QTest::mouseClick(sicht->viewport(), Qt::LeftButton, Qt::NoModifier, ort.center());
    warten();
    ASSERT_EQ(combo->currentIndex(), index);
}

void MitMaterialdaten::artikelZeigen(long gruppe, long artikel)
{
    // Combo7 has to offer the article by the time of the second call, otherwise wählen() stops at
    // index -1.
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo6, gruppe));
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo7, artikel));
}

void MitMaterialdaten::klick(QWidget* knopf)
{
    ASSERT_TRUE(knopf->isVisible() && knopf->isEnabled()) << knopf->objectName().toStdString();
    QTest::mouseClick(knopf, Qt::LeftButton);
    warten();
}

void MitMaterialdaten::tippen(QWidget* ziel, const QString& text)
{
    ziel->setFocus();
    warten();
    // Selecting the old content lets the first key replace it. An empty text sends no keys and
    // therefore leaves the content as it was.
    if (auto* l = qobject_cast<QLineEdit*>(ziel)) l->selectAll();
    QTest::keyClicks(ziel, text);
    warten();
}

void MitMaterialdaten::rechte(int angeboteEinkauf)
{
    einfügen(QStringLiteral("Berechtigungen"),
             {{QStringLiteral("AdressenID"), Wert(benutzer)}, {QStringLiteral("AngeboteEinkauf"), Wert(angeboteEinkauf)}});
    core::zustand().BerechtigungenPrüfen = true;
}

} // namespace einkauftest
