// The surplus panel of a container: opened from the guard, bulk taken out by
// count, items by barcode and from the list, a sub-hired line booked into the
// order as its supplier's offer, and the refresh when the window comes back.
#include "umgebung.h"

#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/sound/warnton.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace ausgangstest {
namespace {

namespace ctl = platform::controls;

class Ueberzahl : public MitWarenausgang {
protected:
    long kabel = 0, koffer = 0, kofferteil = 0, nebel = 0, nebelteil[2] = {}, nord = 0, angebot = 0, container = 0;

    void SetUp() override
    {
        MitWarenausgang::SetUp();
        kabel = mietartikel(QStringLiteral("Kabel"), 5);
        bedarf(kabel, 1, 1);
        koffer = mietartikel(QStringLiteral("Koffer"), 0);
        kofferteil = gerät(koffer, QStringLiteral("FC-0001B"));
        nebel = mietartikel(QStringLiteral("Nebelmaschine"), 0);
        nebelteil[0] = gerät(nebel);
        nebelteil[1] = gerät(nebel);
        nord = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Verleih Nord")},
                                                                      {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        angebot = static_cast<long>(einfügen(QStringLiteral("ZugAngebote"), {{QStringLiteral("ArtikelbezeichnungID"), Wert(artikel)},
                                                                           {QStringLiteral("HerkunftID"), 1},
                                                                           {QStringLiteral("AdressenID"), Wert(nord)},
                                                                           {QStringLiteral("Preis"), 4.0},
                                                                           {QStringLiteral("gelöscht"), false}}));
        const long zb = static_cast<long>(einfügen(QStringLiteral("ZugemBestand"), {{QStringLiteral("AuftragID"), 0},
                                                                                  {QStringLiteral("LieferantID"), Wert(nord)},
                                                                                  {QStringLiteral("ArtikelID"), Wert(artikel)},
                                                                                  {QStringLiteral("HerkunftID"), 1},
                                                                                  {QStringLiteral("Anzahl"), 3},
                                                                                  {QStringLiteral("gelöscht"), false}}));
        container = static_cast<long>(einfügen(QStringLiteral("Container"), {{QStringLiteral("Name"), QStringLiteral("Case")},
                                                                            {QStringLiteral("lfdNr"), 3},
                                                                            {QStringLiteral("ArtikelID"), Wert(koffer)},
                                                                            {QStringLiteral("HerkunftID"), 1},
                                                                            {QStringLiteral("InventarNr"), Wert(kofferteil)},
                                                                            {QStringLiteral("AuftragID"), 0},
                                                                            {QStringLiteral("gelöscht"), false},
                                                                            {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        // An item the order needs, bulk cable in two rows, two fog machines
        // the order does not need, and 3 sub-hired spots (their stock row).
        inhalt(artikel, 1, teil[0], 1);
        inhalt(kabel, 1, 0, 2);
        inhalt(kabel, 1, 0, 3);
        inhalt(nebel, 1, nebelteil[0], 1);
        inhalt(nebel, 1, nebelteil[1], 1);
        inhalt(angebot, 7, zb, 3, nord);
    }
    void inhalt(long artikelID, int herkunft, long inventarNr, int anzahl, long lieferant = 0)
    {
        einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), Wert(container)},
                                                    {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                                    {QStringLiteral("HerkunftID"), herkunft},
                                                    {QStringLiteral("InventarNr"), Wert(inventarNr)},
                                                    {QStringLiteral("LieferantID"), Wert(lieferant)},
                                                    {QStringLiteral("Anzahl"), anzahl},
                                                    {QStringLiteral("gelöscht"), false}});
    }
    QString zeile(const QString& text, long artikelID, long lieferant, int menge, int bedarf)
    {
        return QStringLiteral("%1| %2| 1|%3| %4| %5| %6")
            .arg(text)
            .arg(artikelID)
            .arg(lieferant ? QStringLiteral(" %1").arg(lieferant) : QStringLiteral(" 0"))
            .arg(menge)
            .arg(bedarf)
            .arg(menge - bedarf);
    }
    // Opens the panel as the user does: the packed item scanned, the guard's
    // option that shows the container.
    void panelÖffnen()
    {
        scannen(QStringLiteral("1001"));
        ASSERT_TRUE(w->Frame9->isVisible());
        ASSERT_EQ(w->FehlNr->text(), QStringLiteral("2"));
        EXPECT_EQ(w->Option1[4]->text(), QStringLiteral("Zeige Containerinhalt"));
        w->Option1[4]->setChecked(true);
        auftragstest::klicken(w->Command18);
        ASSERT_TRUE(w->Frame2->isVisible());
    }
    int zeileVon(const QString& text)
    {
        for (int r = 2; r < w->Grid4->zeilen(); ++r)
            if (w->Grid4->text(r, 0) == text) return r;
        return -1;
    }
};

TEST_F(Ueberzahl, UeberzaehligesWirdEntnommenUndZugemietetesHinzugebucht)
{
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_NO_FATAL_FAILURE(panelÖffnen());
    EXPECT_FALSE(w->Frame9->isVisible());
    EXPECT_EQ(w->Label55->text(), QStringLiteral("Überzahl von Case  3 bearbeiten"));
    EXPECT_EQ(w->Label34->text(), QStringLiteral("Koffer"));
    // The case's own item by its barcode, not by its inventory number.
    EXPECT_EQ(w->Label36->text(), QStringLiteral("FC-0001B"));
    EXPECT_EQ(w->ZielContainerID, container);
    EXPECT_EQ(w->AktuellerContainerID, container);
    EXPECT_TRUE(w->Option2[0]->isChecked());
    // The case itself (not needed), the cable beyond the 1 needed, the fog
    // machines; the spot is needed twice from own stock and never from
    // Verleih Nord, so all 3 sub-hired ones are over.
    const QString koffertext = QStringLiteral("Koffer| %1| 1|0|1| 0| 1").arg(koffer);
    EXPECT_EQ(zeilen(w->Grid4), (QStringList{koffertext, zeile(QStringLiteral("Kabel"), kabel, 0, 5, 1),
                                             zeile(QStringLiteral("Nebelmaschine"), nebel, 0, 2, 0),
                                             zeile(QStringLiteral("Scheinwerfer von Verleih Nord"), artikel, nord, 3, 0)}));

    // Cable by count: 3 of the 5, over both rows.
    zelleKlicken(w->Grid4, zeileVon(QStringLiteral("Kabel")), 0);
    ASSERT_TRUE(w->Frame1->isVisible());
    EXPECT_EQ(w->Label53->text(), QStringLiteral("Aus Container auspacken"));
    EXPECT_EQ(w->Label8->text(), QStringLiteral("Überzahl"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("4"));
    EXPECT_FALSE(w->Command7->isEnabled());
    w->Text2->selectAll();
    tippen(w->Text2, QStringLiteral("3"));
    taste(w->Text2, Qt::Key_Return);
    EXPECT_FALSE(w->Frame1->isVisible());
    EXPECT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(w->Grid4->text(zeileVon(QStringLiteral("Kabel")), 4), QStringLiteral(" 2"));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE ArtikelID = ? AND gelöscht = false AND Anzahl = 2"), {Wert(kabel)}), 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE ArtikelID = ? AND gelöscht = true"), {Wert(kabel)}), 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen")), 0);  // nothing is issued

    // A fog machine by its barcode: out of the case and out of this order's
    // rows; another order's movement stays. Its issue to this order left a
    // row and a movement.
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), Wert(n)}, {QStringLiteral("ArtikelID"), Wert(nebel)},
                                             {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("InventarNr"), Wert(nebelteil[0])},
                                             {QStringLiteral("Anzahl"), 1}, {QStringLiteral("Anzahlzurück"), 0},
                                             {QStringLiteral("ContainerID"), 0}, {QStringLiteral("LieferantID"), 0},
                                             {QStringLiteral("Datum"), tag(2022, 5, 31, 9)}, {QStringLiteral("zurück"), 0},
                                             {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    for (long auftragNr : {n, 99L})
        einfügen(QStringLiteral("Materialfluss"), {{QStringLiteral("AuftragID"), Wert(auftragNr)},
                                                  {QStringLiteral("ArtikelID"), Wert(nebel)},
                                                  {QStringLiteral("HerkunftID"), 1},
                                                  {QStringLiteral("LieferantID"), 0},
                                                  {QStringLiteral("InventarNr"), Wert(nebelteil[0])},
                                                  {QStringLiteral("Anzahl"), 1},
                                                  {QStringLiteral("Warenausgang"), true}});
    tippen(w->Text3, QString::number(nebelteil[0]));
    taste(w->Text3, Qt::Key_Return);
    EXPECT_EQ(w->Text3->text(), QString());
    EXPECT_EQ(zeilen(w->Grid4)[2], zeile(QStringLiteral("Nebelmaschine"), nebel, 0, 1, 0));
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Materialfluss WHERE InventarNr = ?"), {Wert(nebelteil[0])}), 99);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE InventarNr = ?"), {Wert(nebelteil[0])}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT gelöscht FROM Containerinhalt WHERE InventarNr = ?"), {Wert(nebelteil[0])}), -1);

    // The other one from the list: its line goes, and the list with it.
    zelleKlicken(w->Grid4, zeileVon(QStringLiteral("Nebelmaschine")), 0);
    ASSERT_TRUE(w->Frame3->isVisible());
    EXPECT_EQ(w->Label56->text(), QStringLiteral("Entnahme aus Container"));
    EXPECT_EQ(w->Label39->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->Label38->isVisible());
    ASSERT_EQ(w->List1->count(), 1);
    EXPECT_EQ(w->List1->item(0)->text(), QString::number(nebelteil[1]));
    doppelklick(w->List1, 0);
    EXPECT_FALSE(w->Frame3->isVisible());
    EXPECT_EQ(zeileVon(QStringLiteral("Nebelmaschine")), -1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT gelöscht FROM Containerinhalt WHERE InventarNr = ?"), {Wert(nebelteil[1])}), -1);

    // The sub-hired line booked into the order: the calculation opens with
    // the supplier's offer chosen; this window stays open.
    w->Option2[1]->setChecked(true);
    zelleKlicken(w->Grid4, zeileVon(QStringLiteral("Scheinwerfer von Verleih Nord")), 0);
    warten();
    ctl::Fenster* k = ctl::fenster(QStringLiteral("Kalkulation"));
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->isVisible());
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Warenausgang")));
    EXPECT_EQ(k->findChild<QLabel*>(QStringLiteral("Herkunft"))->text(), QStringLiteral("7"));
    EXPECT_EQ(k->findChild<QLineEdit*>(QStringLiteral("Text5"))->text(), QStringLiteral("3"));
    auto* optionen = k->findChild<ctl::Gitter*>(QStringLiteral("Grid2"));
    const int gewählt = optionen->zeile();
    ASSERT_GE(gewählt, 2);
    EXPECT_EQ(optionen->text(gewählt, 0), QStringLiteral("Scheinwerfer von Verleih Nord"));
    EXPECT_EQ(optionen->text(gewählt, 4), QString::number(angebot));

    // Back in this window the panel shows the container again.
    w->ZielContainerID = 0;
    QApplication::setActiveWindow(w);
    warten();
    EXPECT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(w->ZielContainerID, container);
    EXPECT_EQ(platform::sound::warntonZähler(), 1);  // the guard's only
}

TEST_F(Ueberzahl, DerWaechterDerContainerausgabeZeigtDenGewaehltenContainer)
{
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    // A container chosen in the container issue panel, the scan box empty:
    // the guards 1 and 4 that its issue raises show that container.
    for (std::int16_t wächter : {1, 4}) {
        SCOPED_TRACE(wächter);
        w->List3->clear();
        w->List3->addItem(QStringLiteral("Case Nr. 3") + QString(320, QLatin1Char(' ')) + QString::number(container));
        w->List3->setCurrentRow(0);
        w->AktuellerContainerID = 0;
        w->Text1->clear();
        w->Fehler(wächter);
        EXPECT_EQ(w->Option1[4]->text(), QStringLiteral("Containerinhalt anzeigen"));
        w->Option1[4]->setChecked(true);
        auftragstest::klicken(w->Command18);
        EXPECT_FALSE(w->Frame9->isVisible());
        ASSERT_TRUE(w->Frame2->isVisible());
        EXPECT_EQ(w->AktuellerContainerID, container);
        EXPECT_EQ(w->Label55->text(), QStringLiteral("Überzahl von Case  3 bearbeiten"));
        EXPECT_FALSE(w->Text1->isEnabled());
        auftragstest::klicken(w->Command4);
        EXPECT_FALSE(w->Frame2->isVisible());
        EXPECT_TRUE(w->Text1->isEnabled());
    }

    // The sub-hired spots over the demand (the order needs none from Verleih
    // Nord), packed as their stock row; 1 of the 3 taken out by count, then
    // the other 2.
    w->Fehler(1);
    w->Option1[4]->setChecked(true);
    auftragstest::klicken(w->Command18);
    const QString zugemietet = QStringLiteral("Scheinwerfer von Verleih Nord");
    zelleKlicken(w->Grid4, zeileVon(zugemietet), 0);
    ASSERT_TRUE(w->Frame1->isVisible());
    EXPECT_EQ(w->Text2->text(), QStringLiteral("3"));
    EXPECT_EQ(w->Label43->text(), QString::number(nord));
    w->Text2->selectAll();
    tippen(w->Text2, QStringLiteral("1"));
    taste(w->Text2, Qt::Key_Return);
    ASSERT_GE(zeileVon(zugemietet), 2);
    EXPECT_EQ(zeilen(w->Grid4)[zeileVon(zugemietet) - 2], zeile(zugemietet, artikel, nord, 2, 0));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Anzahl FROM Containerinhalt WHERE HerkunftID = 7 AND gelöscht = false")), 2);
    zelleKlicken(w->Grid4, zeileVon(zugemietet), 0);
    ASSERT_TRUE(w->Frame1->isVisible());
    EXPECT_EQ(w->Text2->text(), QStringLiteral("2"));
    taste(w->Text2, Qt::Key_Return);
    EXPECT_EQ(zeileVon(zugemietet), -1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE HerkunftID = 7 AND gelöscht = false")), 0);
}

} // namespace
} // namespace ausgangstest

#include "../../support/arbeitsplatz.h"
#include "core/zustand.h"
#include "support/faelle.h"

#include <functional>
#include <optional>

namespace ausgangstest {
namespace {

// Taking a fog machine out of the case shown, by the list or by the barcode
// box, while another workstation deletes the case or issues it to an order
// right before the write: refused, and the machine stays packed.
struct Entnahmefall {
    const char* name;
    bool liste;  // by the list, else by the barcode box
    std::function<void(long container)> schritt;
    QString meldung;
    bool bleibtGepackt = true;
    bool containerGelöscht = false;
    QString danach = {};  // what the refreshed panel says then
};

class UeberzahlNebenher : public Ueberzahl, public ::testing::WithParamInterface<Entnahmefall> {
protected:
    std::optional<testumgebung::ZweiterArbeitsplatz> platz2;
    void SetUp() override
    {
        Ueberzahl::SetUp();
        platz2.emplace(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    }
    void TearDown() override
    {
        platz2.reset();
        Ueberzahl::TearDown();
    }
};

TEST_P(UeberzahlNebenher, DieEntnahmeWirdNichtGeschrieben)
{
    const Entnahmefall& fall = GetParam();
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_NO_FATAL_FAILURE(panelÖffnen());
    testumgebung::Dazwischen dazwischen(*platz2, [&] { fall.schritt(container); });
    dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    if (!fall.danach.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.danach);
    if (fall.liste) {
        zelleKlicken(w->Grid4, zeileVon(QStringLiteral("Nebelmaschine")), 0);
        ASSERT_TRUE(w->Frame3->isVisible());
        doppelklick(w->List1, 0);
        EXPECT_FALSE(w->Frame3->isVisible());
    } else {
        tippen(w->Text3, QString::number(nebelteil[0]));
        taste(w->Text3, Qt::Key_Return);
    }
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dialoge->angezeigt().front().text, fall.meldung);
    EXPECT_EQ(dialoge->angezeigt().size(), fall.danach.isEmpty() ? 1u : 2u);
    // Nothing written: the machine's contents row is as the spoiler left it.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE InventarNr = ? AND gelöscht = false"), {Wert(nebelteil[0])}),
              fall.bleibtGepackt ? 1 : 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT gelöscht FROM Container WHERE ContainerID = ?"), {Wert(container)}), fall.containerGelöscht ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ueberzahl, UeberzahlNebenher,
    ::testing::Values(
        Entnahmefall{"ListeGeloescht", true,
                     [](long c) {
                         core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Container SET gelöscht = true WHERE ContainerID = ?"), {Wert(c)});
                     },
                     QStringLiteral("Dieser Container ist nicht mehr vorhanden!"), true, true},
        Entnahmefall{"ListeAusgegeben", true,
                     [](long c) { core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Container SET AuftragID = 99 WHERE ContainerID = ?"), {Wert(c)}); },
                     QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!")},
        Entnahmefall{"ListeGeloeschtUndWiederbelegt", true,
                     [](long c) {
                         // Deleted with its contents, and its row taken by a new case at home.
                         core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = true WHERE ContainerID = ?"), {Wert(c)});
                         core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Container SET Name = 'Rack', lfdNr = 1 WHERE ContainerID = ?"), {Wert(c)});
                     },
                     QStringLiteral("Artikel nicht enthalten"), false, false, QStringLiteral("Der Container ist leer!")},
        Entnahmefall{"BarcodeGeloescht", false,
                     [](long c) {
                         core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Container SET gelöscht = true WHERE ContainerID = ?"), {Wert(c)});
                     },
                     QStringLiteral("Dieser Container ist nicht mehr vorhanden!"), true, true},
        Entnahmefall{"BarcodeAusgegeben", false,
                     [](long c) { core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Container SET AuftragID = 99 WHERE ContainerID = ?"), {Wert(c)}); },
                     QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!")}),
    testumgebung::NachName());

} // namespace
} // namespace ausgangstest
