// Taking material back by barcode: items with and without barcode duty, an
// unknown barcode, an item already back, an item out on another order with
// the switch to that order; the window's own right and the staff question.
#include "umgebung.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"
#include "platform/sound/warnton.h"

#include <QApplication>
#include <QComboBox>
#include <cmath>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace eingangstest {
namespace {

namespace ctl = platform::controls;

class Scannen : public MitWareneingang {};

// A barcode of letters, stored behind the blank that the item wizard writes,
// is taken back by the scan of its letters, and its label is marked; the
// digits of a default barcode with leading zeros still find it.
TEST_F(Scannen, EinBuchstabenbarcodeKommtZurueck)
{
    const long ls = gerät(scheinwerfer, QStringLiteral(" LS003"));
    const long long r = ausgeben(scheinwerfer, 1, 1, ls);
    const long long r1 = ausgeben(scheinwerfer, 1, 1, teil[0]);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    w->List3->setCurrentRow(0);
    scannen(QStringLiteral("LS003"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(kommission(r), QStringLiteral("1|1|%1|%2|0").arg(person).arg(berg));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Barcodevergeben FROM Einzelteile WHERE InventarNr = ?"), {Wert(ls)}), -1);
    EXPECT_EQ(w->Text1->text(), QString());
    scannen(QStringLiteral("01001"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(kommission(r1), QStringLiteral("1|1|%1|%2|0").arg(person).arg(berg));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Barcodevergeben FROM Einzelteile WHERE InventarNr = ?"), {Wert(teil[0])}), -1);
    EXPECT_EQ(bewegungen(), (QStringList{QStringLiteral("%1|1|0|1|%2").arg(scheinwerfer).arg(ls),
                                         QStringLiteral("%1|1|0|1|%2").arg(scheinwerfer).arg(teil[0])}));
}

TEST_F(Scannen, GeraeteMitUndOhneBarcodepflichtKommenZurueck)
{
    const long long r1 = ausgeben(scheinwerfer, 1, 1, teil[0]);
    ausgeben(scheinwerfer, 1, 1, teil[1]);
    const long long rk = ausgeben(kabel, 1, 5);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Materialrücknahme Auftrag %1").arg(n));
    const QString s = QStringLiteral(" %1| 1| 0| 0").arg(scheinwerfer);
    const QString k = QStringLiteral(" %1| 1| 0| 0").arg(kabel);
    ASSERT_EQ(zeilen(w->Grid3), (QStringList{" |Licht||||", " 5|Kabel|" + k, " 2|Scheinwerfer|" + s}));
    EXPECT_EQ(w->Grid3->hintergrund(2, 4), kGrau);
    EXPECT_TRUE(zeilen(w->Grid1).isEmpty());
    ASSERT_EQ(w->List3->count(), 1);
    w->List3->setCurrentRow(0);

    // An item with barcode duty: its row, the time, who booked and who brought it.
    scannen(QStringLiteral("1001"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(kommission(r1), QStringLiteral("1|1|%1|%2|0").arg(person).arg(berg));
    const double geladen = wert(QStringLiteral("SELECT geladen FROM Kommissionen WHERE rowid = ?"), {Wert(r1)}).alsDouble();
    EXPECT_GT(geladen, std::floor(geladen));  // date and time
    EXPECT_EQ(zahl(QStringLiteral("SELECT Barcodevergeben FROM Einzelteile WHERE InventarNr = ?"), {Wert(teil[0])}), -1);
    EXPECT_EQ(bewegungen(), QStringList{QStringLiteral("%1|1|0|1|%2").arg(scheinwerfer).arg(teil[0])});
    EXPECT_EQ(zeilen(w->Grid3), (QStringList{" |Licht||||", " 5|Kabel|" + k, " 1|Scheinwerfer|" + s}));
    EXPECT_EQ(zeilen(w->Grid1), (QStringList{" |Licht|||||", " 1|Scheinwerfer|" + s + "| "}));
    EXPECT_EQ(w->Text1->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), w->Text1);

    // An item without barcode duty: the article's first open row, the day only.
    scannen(QStringLiteral("2001"));
    EXPECT_EQ(kommission(rk), QStringLiteral("5|1|%1|%2|0").arg(person).arg(berg));
    const double tagZurück = wert(QStringLiteral("SELECT geladen FROM Kommissionen WHERE rowid = ?"), {Wert(rk)}).alsDouble();
    EXPECT_EQ(tagZurück, std::floor(geladen));
    EXPECT_EQ(bewegungen().last(), QStringLiteral("%1|1|0|1|%2").arg(kabel).arg(kabelteil));
    EXPECT_EQ(platform::sound::warntonZähler(), 0);

    // The same item again: nothing of it is out any more.
    const QString lager = QStringLiteral("Der Artikel wurde für keinen Auftrag ausgegeben\rSollte sich also am Lager befinden");
    dialoge->meldungBeantworten(Knopf::ok, lager);
    scannen(QStringLiteral("1001"));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(platform::sound::warntonZähler(), 1);

    // A barcode that no item carries.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Barcode ist unbekannt"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Barcode kann keinem Artikel zugeordnet werden"));
    scannen(QStringLiteral("4711"));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabwächter"));
    EXPECT_EQ(w->Text1->text(), QString());
    EXPECT_EQ(bewegungen().size(), 2);
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(Scannen, EinGeraetAufEinemAnderenAuftragWechseltDorthin)
{
    const long m = auftrag({{QStringLiteral("Datum"), tag(2022, 6, 10, 8)}, {QStringLiteral("bisDatum"), tag(2022, 6, 12, 18)}});
    const long long alt = ausgeben(scheinwerfer, 1, 1, teil[2]);  // back from order n long ago
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 1, geladen = 44700 WHERE rowid = ?"), {Wert(alt)});
    const long long neu = ausgeben(scheinwerfer, 1, 1, teil[2], 0, 0, m);
    ausgeben(kabel, 1, 2, 0, 0, 0, m);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());

    scannen(QStringLiteral("1003"));
    ASSERT_TRUE(w->Frame9->isVisible());
    EXPECT_EQ(w->Frame9->title(), QStringLiteral("Der Eingabewächter hat einen Fehler entdeckt !!!"));
    EXPECT_EQ(w->Fehlernummer->text(), QStringLiteral("2"));
    EXPECT_EQ(w->Label26->text(), QStringLiteral("Dieser Artikel ist für den Auftrag: \n%1\nunterwegs").arg(m));
    EXPECT_TRUE(w->Option1[3]->isChecked());
    EXPECT_EQ(w->Option1[3]->text(), QStringLiteral("Vorgang abbrechen"));
    EXPECT_FALSE(w->Option1[4]->isVisible());  // "Artikel zurückbuchen" is not offered
    EXPECT_EQ(w->Option1[5]->text(), QStringLiteral("Zu AuftragNr %1 wechseln").arg(m));
    EXPECT_FALSE(w->Text1->isEnabled());
    EXPECT_EQ(platform::sound::warntonZähler(), 1);

    // "Vorgang abbrechen" books nothing; the switch makes m current.
    klicken(w->Command18);
    EXPECT_FALSE(w->Frame9->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());
    EXPECT_EQ(kommission(neu), QStringLiteral("1|0|0|0|0"));
    scannen(QStringLiteral("1003"));
    klicken(w->Option1[5]);
    klicken(w->Command18);
    warten();
    EXPECT_EQ(core::aktuellerAuftrag().AuftragNr, m);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Materialrücknahme Auftrag %1").arg(m));
    EXPECT_EQ(zeilen(w->Grid3).size(), 3);
    EXPECT_EQ(kommission(neu), QStringLiteral("1|0|0|0|0"));
    EXPECT_TRUE(dialoge.prüfen());

    // Scanned again it comes back on m; the old row of n keeps its return.
    scannen(QStringLiteral("1003"));
    EXPECT_EQ(kommission(neu), QStringLiteral("1|1|%1|0|0").arg(person));
    EXPECT_EQ(wert(QStringLiteral("SELECT geladen FROM Kommissionen WHERE rowid = ?"), {Wert(alt)}).alsDouble(), 44700);
    EXPECT_EQ(bewegungen(m), QStringList{QStringLiteral("%1|1|0|1|%2").arg(scheinwerfer).arg(teil[2])});
}

TEST_F(Scannen, DasFensterVerlangtSeinRecht)
{
    auto& z = core::zustand();
    einfügen(QStringLiteral("Berechtigungen"), {{QStringLiteral("AdressenID"), Wert(person)},
                                                 {QStringLiteral("Verleihaufträge"), 3},
                                                 {QStringLiteral("Wareneingangsbuchungen"), 0}});
    z.BerechtigungenPrüfen = true;
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    EXPECT_EQ(ctl::fenster(QStringLiteral("Wareneingang")), nullptr);
    EXPECT_TRUE(dialoge.prüfen());
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET Wareneingangsbuchungen = 1 WHERE AdressenID = ?"), {Wert(person)});
    EXPECT_NE(ctl::fenster(QStringLiteral("Wareneingang")), nullptr);
}

TEST_F(Scannen, OhneAnmeldungFragtDasFensterNachDemMitarbeiter)
{
    core::zustand().AktuellerBenutzer = 0;
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    ASSERT_TRUE(w->Frame5->isVisible());
    EXPECT_FALSE(w->Text1->isEnabled());
    EXPECT_FALSE(w->Command8->isEnabled());
    const int lager = w->Combo2->findText(QStringLiteral("Lager"), Qt::MatchStartsWith);
    ASSERT_GE(lager, 0);
    w->Combo2->setCurrentIndex(lager);
    emit w->Combo2->activated(lager);
    ASSERT_TRUE(w->Command8->isEnabled());
    klicken(w->Command8);
    EXPECT_FALSE(w->Frame5->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());
    EXPECT_EQ(w->BearbeiterID, person);
    EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Bearbeitung durch: Lager"));
}

} // namespace
} // namespace eingangstest
