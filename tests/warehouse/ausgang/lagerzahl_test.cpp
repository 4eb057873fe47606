// The stock figures of goods out: no order takes more than the warehouse
// holds, "Alles ausgeben" leaves items sold out of the rental stock to their
// panel, a sold item taken back belongs to its rental article again, a
// correction keeps what came back at goods in, and the checks and the held
// vehicle hold against a second workstation.
#include "warehouse/listenklick.h"
#include "umgebung.h"

#include "../../support/arbeitsplatz.h"

#include "core/zustand.h"
#include "data/charge.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "support/roh.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

namespace ausgangstest {
namespace {

namespace ctl = platform::controls;

class Lagerzahl : public MitZweitemPlatz {
protected:
    // Out at customers on every order: issued less returned.
    long long außerHaus(long artikelID)
    {
        return zahl(QStringLiteral("SELECT Sum(Anzahl) - Sum(Anzahlzurück) FROM Kommissionen WHERE ArtikelID = ?"), {Wert(artikelID)});
    }
    // A supplier's address.
    long lieferant(const QString& suchname)
    {
        return static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), suchname},
                                                                      {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    long long bestand(long artikelID)
    {
        return zahl(QStringLiteral("SELECT Anzahl FROM Bestand WHERE ArtikelID = ? AND HerkunftID = 1"), {Wert(artikelID)});
    }
    void anzahl(const QString& text)
    {
        w->Text2->selectAll();
        tippen(w->Text2, text);
        taste(w->Text2, Qt::Key_Return);
    }
    void wählen(int option)
    {
        auto* o = w->findChild<QRadioButton*>(QStringLiteral("Option1_%1").arg(option));
        ASSERT_TRUE(o->isVisible());
        o->setChecked(true);
        auftragstest::klicken(w->Command18);
    }
    static QString lagertext(int bestand, int unterwegs, int verfügbar)
    {
        return QStringLiteral("Der Lagerbestand reicht nicht aus!\rBestand insgesamt: %1\rdavon unterwegs: %2\rin Containern gepackt: 0\r"
                              "verfügbar: %3")
            .arg(bestand)
            .arg(unterwegs)
            .arg(verfügbar);
    }
};

// 4 cables in stock, 1 out on order m, order n needs 5: 3 may go, and once
// they are out nothing more does, however the issue is asked for.
TEST_F(Lagerzahl, KeinAuftragNimmtMehrAlsDerBestand)
{
    const long kabel = mietartikel(QStringLiteral("Kabel"), 4);
    bedarf(kabel, 1, 5);
    ausgabe(m, kabel, 1);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_EQ(bestand(kabel), 4);

    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("Kabel")));
    anzahl(QStringLiteral("5"));
    ASSERT_TRUE(w->Frame9->isVisible());
    EXPECT_EQ(w->FehlNr->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Label26->text(), lagertext(4, 1, 3));
    ASSERT_NO_FATAL_FAILURE(wählen(5));  // only the available stock
    EXPECT_EQ(außerHaus(kabel), 4);
    EXPECT_EQ(w->Grid1->text(zeileVon(w->Grid1, QStringLiteral("Kabel")), 0), QStringLiteral(" 2"));

    // The demand line's rest: nothing is left in the warehouse.
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("Kabel")));
    anzahl(QStringLiteral("2"));
    ASSERT_TRUE(w->Frame9->isVisible());
    EXPECT_EQ(w->Label26->text(), lagertext(4, 4, 0));
    taste(w->Command18, Qt::Key_Escape);
    EXPECT_EQ(außerHaus(kabel), 4);

    // "Alles ausgeben" takes the same figure.
    auftragstest::klicken(w->Command27);
    ASSERT_TRUE(w->Frame9->isVisible());
    EXPECT_EQ(w->Label26->text(), lagertext(4, 4, 0));
    taste(w->Command18, Qt::Key_Escape);
    EXPECT_EQ(außerHaus(kabel), 4);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Kommissionen WHERE ArtikelID = ? AND AuftragID = ?"), {Wert(kabel), Wert(n)}), 3);

    // A correction opened and cancelled leaves no correction mode behind.
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Kabel")));
    EXPECT_TRUE(w->Korrekturmodus);
    taste(w->Text2, Qt::Key_Escape);
    EXPECT_FALSE(w->Frame1->isVisible());
    EXPECT_FALSE(w->Korrekturmodus);
}

// The demand and the stock are checked again under the write lock. 3 spots,
// one out on order m; while the take-over question for it is open, another
// workstation issues two: to this order (its demand is met) or to order m
// (nothing is left in stock). The booking is refused after the rollback,
// and nothing of it is written.
struct Nebenher {
    const char* name;
    bool anDiesenAuftrag;
    const char* grund;
};
void PrintTo(const Nebenher& f, std::ostream* os) { *os << f.name; }

class LagerzahlNebenher : public Lagerzahl, public ::testing::WithParamInterface<Nebenher> {};

TEST_P(LagerzahlNebenher, WasEinAndererPlatzWaehrendDerFrageAusgibtZaehlt)
{
    const Nebenher& fall = GetParam();
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), Wert(m)}, {QStringLiteral("ArtikelID"), Wert(artikel)},
                                             {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("InventarNr"), Wert(teil[0])},
                                             {QStringLiteral("Anzahl"), 1}, {QStringLiteral("Anzahlzurück"), 0},
                                             {QStringLiteral("Datum"), tag(2022, 5, 20, 9)}, {QStringLiteral("LieferantID"), 0},
                                             {QStringLiteral("zurück"), 0}, {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_EQ(bestand(artikel), 3);
    bool einmal = false;
    dialoge->beimAnzeigen = [&](const platform::dialogs::Anzeige&) {
        if (einmal) return;
        einmal = true;
        platz2->als([&] { ausgabe(fall.anDiesenAuftrag ? n : m, artikel, 2); });
    };
    const QString kunde = wert(QStringLiteral("SELECT Suchname FROM Adressen WHERE AdressenID = 1")).alsText();
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Dieser Artikel ist gebucht für den Auftrag mit der Nummer:  %1\rvom: 01.06.2022 "
                                                          "bis zum: 05.06.2022\rKunde: %2\rArtikel von diesem Auftrag übernehmen?")
                                               .arg(m)
                                               .arg(kunde));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ein anderer Arbeitsplatz hat inzwischen Material dieses Artikels ausgegeben.\r")
                                               + QString::fromUtf8(fall.grund));
    scannen(QStringLiteral("1001"));
    dialoge->beimAnzeigen = nullptr;
    EXPECT_EQ(dialoge->angezeigt().size(), 2u);
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Kommissionen WHERE InventarNr = ?"), {Wert(teil[0])}), m);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ?"), {Wert(n)}), fall.anDiesenAuftrag ? 1 : 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Materialfluss")), 0);
    EXPECT_EQ(außerHaus(artikel), 3);
    EXPECT_TRUE(w->Text1->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Lagerzahl, LagerzahlNebenher,
                         ::testing::Values(Nebenher{"Bedarf", true, "Der Auftrag benötigt nur noch:  0"},
                                           Nebenher{"Bestand", false, "Verfügbar sind nur noch:  0"}),
                         [](const ::testing::TestParamInfo<Nebenher>& info) { return std::string(info.param.name); });

// "Alles ausgeben" issues what it can by count and leaves the sale of
// numbered rental items to the inventory-number panel.
TEST_F(Lagerzahl, AllesAusgebenVerkauftKeineMietgeraeteNachAnzahl)
{
    const long nebel = mietartikel(QStringLiteral("Nebelmaschine"), 3);
    bedarf(nebel, 24, 2);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Diese Geräte werden aus dem Mietbestand verkauft: wählen Sie ihre "
                                                          "Inventarnummern in der Zeile des Bedarfs aus:\rNebelmaschine"));
    auftragstest::klicken(w->Command27);
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE HerkunftID = 24")), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE ArtikelbezeichnungID = ?"), {Wert(nebel)}), 3);
    EXPECT_EQ(bestand(nebel), 3);
    EXPECT_EQ(außerHaus(artikel), 2);  // the fixture's "Scheinwerfer" went out
    EXPECT_EQ(zeilen(w->Grid1).value(1), QStringLiteral(" 2|Nebelmaschine (Verkauf)| %1| 24| %1| 24|0").arg(nebel));
}

// A sold item taken back in the issued grid belongs to its rental article
// again and counts in its stock; the sale line is open once more.
TEST_F(Lagerzahl, EinZurueckgenommenesVerkauftesGeraetIstWiederMietbestand)
{
    const long nebel = mietartikel(QStringLiteral("Nebelmaschine"), 0);
    const long g1 = gerät(nebel);
    const long g2 = gerät(nebel);
    bedarf(nebel, 24, 1);
    // g1 was issued to order m once and came back: its one issue row stays the item's.
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), Wert(m)}, {QStringLiteral("ArtikelID"), Wert(nebel)},
                                             {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("InventarNr"), Wert(g1)},
                                             {QStringLiteral("Anzahl"), 1}, {QStringLiteral("Anzahlzurück"), 1},
                                             {QStringLiteral("Datum"), tag(2022, 5, 20, 9)}, {QStringLiteral("LieferantID"), 0},
                                             {QStringLiteral("zurück"), 0}, {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    EXPECT_EQ(bestand(nebel), 2);
    const QString nummer = QStringLiteral("%1").arg(g1, 6, 10, QLatin1Char('0'));

    int r = zeileVon(w->Grid1, QStringLiteral("Nebelmaschine (Verkauf)"));
    ASSERT_GE(r, 2);
    zelleKlicken(w->Grid1, r, 1);
    warten();
    ASSERT_TRUE(w->Frame16->isVisible());
    eintragKlicken(w->Inventarnummerntabelle, nummer);
    auftragstest::klicken(w->Command26);
    warten();
    // Sold: still one row of the item, now the sale to order n.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE InventarNr = ?"), {Wert(g1)}), 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Kommissionen WHERE InventarNr = ?"), {Wert(g1)}), n);
    EXPECT_EQ(zahl(QStringLiteral("SELECT HerkunftID FROM Kommissionen WHERE InventarNr = ?"), {Wert(g1)}), 24);
    EXPECT_EQ(zahl(QStringLiteral("SELECT ArtikelbezeichnungID FROM Einzelteile WHERE InventarNr = ?"), {Wert(g1)}), 0);
    EXPECT_EQ(bestand(nebel), 1);
    EXPECT_EQ(zeileVon(w->Grid1, QStringLiteral("Nebelmaschine (Verkauf)")), -1);

    // Taken back in the issued grid.
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Nebelmaschine")));
    ASSERT_TRUE(w->Frame3->isVisible());
    eintragKlicken(w->List1, QString::number(g1), true);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE InventarNr = ?"), {Wert(g1)}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT ArtikelbezeichnungID FROM Einzelteile WHERE InventarNr = ?"), {Wert(g1)}), nebel);
    EXPECT_EQ(zahl(QStringLiteral("SELECT ArtikelbezeichnungID FROM Einzelteile WHERE InventarNr = ?"), {Wert(g2)}), nebel);
    EXPECT_EQ(bestand(nebel), 2);
    r = zeileVon(w->Grid1, QStringLiteral("Nebelmaschine (Verkauf)"));
    ASSERT_GE(r, 2);
    EXPECT_EQ(w->Grid1->text(r, 0), QStringLiteral(" 1"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

// 4 issued, 2 back at goods in; the line is corrected to 3 because one never
// left: 1 is out, the return stays booked. Below what came back is refused.
TEST_F(Lagerzahl, EineKorrekturBehaeltWasZurueckkam)
{
    const long kabel = mietartikel(QStringLiteral("Kabel"), 5);
    bedarf(kabel, 1, 4);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("Kabel")));
    anzahl(QStringLiteral("4"));
    ASSERT_EQ(außerHaus(kabel), 4);
    // Goods in takes 2 back (as its booking writes it).
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 2, Personal = ? WHERE ArtikelID = ?"), {Wert(person), Wert(kabel)});
    db().ausführen(QStringLiteral("INSERT INTO Materialfluss (AuftragID, Datum, ArtikelID, HerkunftID, LieferantID, Anzahl, InventarNr, "
                                  "PersonalID, Warenausgang) VALUES (?, ?, ?, 1, 0, 2, 0, ?, false)"),
                   {Wert(n), Wert(QDateTime::currentDateTime()), Wert(kabel), Wert(person)});
    ASSERT_EQ(außerHaus(kabel), 2);

    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Kabel")));
    ASSERT_EQ(w->Text2->text(), QStringLiteral("4"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Davon sind bereits 2 zurückgegeben: weniger kann nicht ausgegeben sein!"));
    anzahl(QStringLiteral("1"));
    EXPECT_EQ(außerHaus(kabel), 2);
    EXPECT_FALSE(w->Korrekturmodus);

    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Kabel")));
    anzahl(QStringLiteral("3"));
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(außerHaus(kabel), 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Kommissionen WHERE ArtikelID = ?"), {Wert(kabel)}), 3);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahlzurück) FROM Kommissionen WHERE ArtikelID = ?"), {Wert(kabel)}), 2);
    // The movements: 3 issued, 2 back.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Materialfluss WHERE ArtikelID = ? AND Warenausgang = true"), {Wert(kabel)}), 3);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Materialfluss WHERE ArtikelID = ? AND Warenausgang = false"), {Wert(kabel)}), 2);
    EXPECT_EQ(w->Grid1->text(zeileVon(w->Grid1, QStringLiteral("Kabel")), 0), QStringLiteral(" 1"));
}

// A correction of material issued into a container books it back into that
// container, and the container holds the corrected count.
TEST_F(Lagerzahl, EineKorrekturBleibtImContainer)
{
    const long kabel = mietartikel(QStringLiteral("Kabel"), 5);
    bedarf(kabel, 1, 4);
    const long koffer = mietartikel(QStringLiteral("Koffer"), 0);
    const long kiste = gerät(koffer, QStringLiteral(" 7001"));
    const long c = static_cast<long>(einfügen(QStringLiteral("Container"), {{QStringLiteral("Name"), QStringLiteral("Case")},
                                                                          {QStringLiteral("lfdNr"), 1},
                                                                          {QStringLiteral("ArtikelID"), Wert(koffer)},
                                                                          {QStringLiteral("HerkunftID"), 1},
                                                                          {QStringLiteral("InventarNr"), Wert(kiste)},
                                                                          {QStringLiteral("LieferantID"), 0},
                                                                          {QStringLiteral("AuftragID"), 0},
                                                                          {QStringLiteral("gelöscht"), false}}));
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    w->ZielContainerID = static_cast<std::int32_t>(c);
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("Kabel")));
    anzahl(QStringLiteral("4"));
    ASSERT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Containerinhalt WHERE ContainerID = ? AND gelöscht = false"), {Wert(c)}), 4);
    // The target changes; the correction stays with the container the material went out in.
    w->ZielContainerID = 0;
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Kabel")));
    anzahl(QStringLiteral("3"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Kommissionen WHERE ArtikelID = ? AND ContainerID = ?"), {Wert(kabel), Wert(c)}), 3);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE ArtikelID = ? AND ContainerID = 0"), {Wert(kabel)}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Containerinhalt WHERE ContainerID = ? AND gelöscht = false"), {Wert(c)}), 3);
    EXPECT_EQ(außerHaus(kabel), 3);
}

// The take-over closes the open movement of the order the item is taken
// from, not an older one of another order.
TEST_F(Lagerzahl, DieUebernahmeSchliesstDieBewegungDesAbgebendenAuftrags)
{
    const long p = auftrag({{QStringLiteral("Datum"), tag(2022, 4, 1, 8)}, {QStringLiteral("bisDatum"), tag(2022, 4, 2, 18)}});
    auto bewegung = [&](long auftragNr, const Wert& datum) {
        einfügen(QStringLiteral("Materialfluss"), {{QStringLiteral("AuftragID"), Wert(auftragNr)}, {QStringLiteral("InventarNr"), Wert(teil[0])},
                                                  {QStringLiteral("ArtikelID"), Wert(artikel)}, {QStringLiteral("HerkunftID"), 1},
                                                  {QStringLiteral("LieferantID"), 0}, {QStringLiteral("Anzahl"), 1},
                                                  {QStringLiteral("Datum"), datum}, {QStringLiteral("Warenausgang"), true}});
    };
    bewegung(p, tag(2022, 4, 1, 9));  // an old movement left open
    bewegung(m, tag(2022, 5, 20, 9));
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), Wert(m)}, {QStringLiteral("ArtikelID"), Wert(artikel)},
                                             {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("InventarNr"), Wert(teil[0])},
                                             {QStringLiteral("Anzahl"), 1}, {QStringLiteral("Anzahlzurück"), 0},
                                             {QStringLiteral("Datum"), tag(2022, 5, 20, 9)}, {QStringLiteral("LieferantID"), 0},
                                             {QStringLiteral("zurück"), 0}, {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    const QString kunde = wert(QStringLiteral("SELECT Suchname FROM Adressen WHERE AdressenID = 1")).alsText();
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Dieser Artikel ist gebucht für den Auftrag mit der Nummer:  %1\rvom: 01.06.2022 "
                                                          "bis zum: 05.06.2022\rKunde: %2\rArtikel von diesem Auftrag übernehmen?")
                                               .arg(m)
                                               .arg(kunde));
    scannen(QStringLiteral("1001"));
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Kommissionen WHERE InventarNr = ?"), {Wert(teil[0])}), n);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Warenausgang FROM Materialfluss WHERE AuftragID = ?"), {Wert(m)}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Warenausgang FROM Materialfluss WHERE AuftragID = ?"), {Wert(p)}), -1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Warenausgang FROM Materialfluss WHERE AuftragID = ?"), {Wert(n)}), -1);
}

// A vehicle the panel or the list holds, deleted by another workstation and
// its row taken by order 99's new vehicle: nothing of order 99's is touched.
TEST_F(Lagerzahl, EinVeraltetesFahrzeugWirdNichtGeschrieben)
{
    const long sprinter = static_cast<long>(einfügen(QStringLiteral("AuftragsFahrzeuge"), {{QStringLiteral("AuftragID"), Wert(n)},
                                                                                         {QStringLiteral("Bezeichnung"), QStringLiteral("Sprinter")},
                                                                                         {QStringLiteral("gelöscht"), false}}));
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_EQ(w->List7->count(), 1);
    auto wiederverwenden = [&] {
        platz2->als([&] {
            auto& db2 = core::zustand().Datenbank;
            db2.ausführen(QStringLiteral("UPDATE AuftragsFahrzeuge SET gelöscht = true WHERE FahrzeugID = ?"), {Wert(sprinter)});
            db2.ausführen(QStringLiteral("UPDATE AuftragsFahrzeuge SET AuftragID = 99, Bezeichnung = 'Laster', gelöscht = false "
                                         "WHERE FahrzeugID = ?"),
                          {Wert(sprinter)});
        });
    };
    auto unverändert = [&] {
        EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM AuftragsFahrzeuge WHERE FahrzeugID = ?"), {Wert(sprinter)}), 99);
        EXPECT_EQ(wert(QStringLiteral("SELECT Bezeichnung FROM AuftragsFahrzeuge WHERE FahrzeugID = ?"), {Wert(sprinter)}).alsText(),
                  QStringLiteral("Laster"));
        EXPECT_EQ(zahl(QStringLiteral("SELECT gelöscht FROM AuftragsFahrzeuge WHERE FahrzeugID = ?"), {Wert(sprinter)}), 0);
    };
    const QString fehlt = QStringLiteral("Das Fahrzeug ist nicht mehr vorhanden.");

    // Renamed.
    eintragKlicken(w->List7, QStringLiteral("Sprinter"), true);
    ASSERT_TRUE(w->Frame8->isVisible());
    wiederverwenden();
    w->Text4->clear();
    tippen(w->Text4, QStringLiteral("Sprinter 2"));
    dialoge->meldungBeantworten(Knopf::ok, fehlt);
    taste(w->Text4, Qt::Key_Return);
    unverändert();
    EXPECT_FALSE(w->Frame8->isVisible());
    EXPECT_EQ(w->List7->count(), 0);

    // Deleted.
    db().ausführen(QStringLiteral("UPDATE AuftragsFahrzeuge SET AuftragID = ?, Bezeichnung = 'Sprinter' WHERE FahrzeugID = ?"),
                   {Wert(n), Wert(sprinter)});
    w->List7Aktuell();
    eintragKlicken(w->List7, QStringLiteral("Sprinter"), true);
    ASSERT_TRUE(w->Frame8->isVisible());
    wiederverwenden();
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Fahrzeug wirklich löschen?"));
    dialoge->meldungBeantworten(Knopf::ok, fehlt);
    auftragstest::klicken(w->Command21);
    unverändert();
    EXPECT_EQ(w->List7->count(), 0);

    // Chosen in the list for a scan: nothing is booked onto order 99's vehicle.
    db().ausführen(QStringLiteral("UPDATE AuftragsFahrzeuge SET AuftragID = ?, Bezeichnung = 'Sprinter' WHERE FahrzeugID = ?"),
                   {Wert(n), Wert(sprinter)});
    w->List7Aktuell();
    eintragKlicken(w->List7, QStringLiteral("Sprinter"));
    wiederverwenden();
    dialoge->meldungBeantworten(Knopf::ok, fehlt);
    scannen(QStringLiteral("1001"));
    unverändert();
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen")), 0);
    EXPECT_EQ(w->List7->count(), 0);
    EXPECT_EQ(dialoge->angezeigt().size(), 4u);
}

// The scanned label's mark is written with the booking: while another
// workstation holds the write lock the scan waits for it once, not twice,
// and a refused booking marks nothing.
TEST_F(Lagerzahl, DieMarkeDesEtikettsGehtMitDerBuchung)
{
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    auto marke = [&](long nr) { return zahl(QStringLiteral("SELECT Barcodevergeben FROM Einzelteile WHERE InventarNr = ?"), {Wert(nr)}); };
    auto zweite = platform::db::Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")));
    dialoge->andererArbeitsplatz(zweite);
    db().setzeWartezeit(1000);
    {
        platform::db::Transaktion gesperrt(zweite);
        dialoge->meldungBeantworten(
            Knopf::ok, QStringLiteral("Die Daten sind zurzeit von einem anderen Arbeitsplatz gesperrt. Bitte versuchen Sie es später noch einmal.\n 3260"));
        QElapsedTimer uhr;
        uhr.start();
        scannen(QStringLiteral("1001"));
        // One wait of 1000 ms; the mark waiting on its own would make two.
        EXPECT_GE(uhr.elapsed(), 1000);
        EXPECT_LT(uhr.elapsed(), 1900);
        EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    }
    EXPECT_EQ(marke(teil[0]), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen")), 0);
    w->Text1->clear();
    scannen(QStringLiteral("1001"));
    EXPECT_EQ(marke(teil[0]), -1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Kommissionen WHERE InventarNr = ?"), {Wert(teil[0])}), n);
    EXPECT_EQ(marke(teil[1]), 0);
}

// Sale material is booked in one transaction over the yearly file and the
// main file: a fault after the ledger's withdrawal (the issued mark) leaves
// both files as they were, the failure is shown, and the next issue stores.
TEST_F(Lagerzahl, VerkaufsmaterialInEinerTransaktionUeberBeideDateien)
{
    const long gaffa = gaffa5();
    const QDateTime jetzt = QDateTime::currentDateTime();
    bedarf(gaffa, 22, 2);
    // Minimum stock 4 and no sale to come: the shortage is 4 less the stock.
    db().ausführen(QStringLiteral("UPDATE Artikel SET Mindestbestand = 4, Fehlbestand = 9 WHERE ArtikelID = ?"), {Wert(gaffa)});
    db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET Datum = ? WHERE ArtikelID = ?"),
                   {Wert(jetzt.addDays(-1)), Wert(gaffa)});
    const auto fehlbestand = [&] {
        return zahl(QStringLiteral("SELECT Fehlbestand FROM Artikel WHERE ArtikelID = ?"), {Wert(gaffa)});
    };
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    auto jahr = platform::db::Verbindung::öffnen(core::datenpfadDatei(QStringLiteral("fib%1.mdb").arg(QDate::currentDate().year())));
    auto buchungen = [&] {
        return jahr.einzelwert(QStringLiteral("SELECT Count(*) FROM Artikelkonten WHERE ArtikelID = ? AND Buchungstext = ?"),
                               {Wert(gaffa), QString::number(n)})
            .alsGanzzahl();
    };
    {
        testumgebung::Rohzugriff roh(pfad(QStringLiteral("Daten.mdb")));
        roh.ausführen(QStringLiteral("CREATE TRIGGER nein BEFORE UPDATE ON Ladeliste BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END;"));
    }
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("Gaffa (Verkauf)")));
    dialoge->meldungBeantworten(Knopf::ok);
    anzahl(QStringLiteral("2"));
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_TRUE(dialoge->angezeigt()[0].text.contains(QStringLiteral("abgelehnt")));
    EXPECT_EQ(buchungen(), 0);
    EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelbestand(gaffa), 5.0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE ArtikelID = ?"), {Wert(gaffa)}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Materialfluss WHERE ArtikelID = ?"), {Wert(gaffa)}), 0);
    EXPECT_TRUE(w->Text1->isEnabled());

    {
        testumgebung::Rohzugriff roh(pfad(QStringLiteral("Daten.mdb")));
        roh.ausführen(QStringLiteral("DROP TRIGGER nein;"));
    }
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("Gaffa (Verkauf)")));
    anzahl(QStringLiteral("2"));
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(buchungen(), 1);
    EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelbestand(gaffa), 3.0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Kommissionen WHERE ArtikelID = ? AND AuftragID = ?"), {Wert(gaffa), Wert(n)}), 2);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Ausgegeben FROM Ladeliste WHERE ArtikelID = ? AND HerkunftID = 22"), {Wert(gaffa)}), -1);
    EXPECT_EQ(fehlbestand(), 1);

    // The correction to 1: undoing the withdrawal and withdrawing anew are
    // the same one transaction; a fault at its end leaves both files as they were.
    auto entnommen = [&] {
        return jahr.einzelwert(QStringLiteral("SELECT Sum(Eingang) FROM Artikelkonten WHERE ArtikelID = ? AND Buchungstext = ?"),
                               {Wert(gaffa), QString::number(n)})
            .alsDouble();
    };
    {
        testumgebung::Rohzugriff roh(pfad(QStringLiteral("Daten.mdb")));
        roh.ausführen(QStringLiteral("CREATE TRIGGER nein BEFORE UPDATE ON Ladeliste BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END;"));
    }
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Gaffa")));
    ASSERT_EQ(w->Text2->text(), QStringLiteral("2"));
    dialoge->meldungBeantworten(Knopf::ok);
    anzahl(QStringLiteral("1"));
    ASSERT_EQ(dialoge->angezeigt().size(), 2u);
    EXPECT_TRUE(dialoge->angezeigt()[1].text.contains(QStringLiteral("abgelehnt")));
    EXPECT_DOUBLE_EQ(entnommen(), -2.0);
    EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelbestand(gaffa), 3.0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Kommissionen WHERE ArtikelID = ?"), {Wert(gaffa)}), 2);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Materialfluss WHERE ArtikelID = ?"), {Wert(gaffa)}), 2);
    {
        testumgebung::Rohzugriff roh(pfad(QStringLiteral("Daten.mdb")));
        roh.ausführen(QStringLiteral("DROP TRIGGER nein;"));
    }
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Gaffa")));
    anzahl(QStringLiteral("1"));
    EXPECT_EQ(dialoge->angezeigt().size(), 2u);
    EXPECT_DOUBLE_EQ(entnommen(), -1.0);
    EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelbestand(gaffa), 4.0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Kommissionen WHERE ArtikelID = ?"), {Wert(gaffa)}), 1);
    EXPECT_EQ(fehlbestand(), 0);
}


// "Die zusätzliche Anzahl hinzubuchen" on a sub-hired line: the calculation
// opens with the extra count and the supplier's offer chosen, not the own
// stock's article.
TEST_F(Lagerzahl, DieZusaetzlicheAnzahlEinerZugemietetenZeileBehaeltIhrenLieferanten)
{
    const long nord = lieferant(QStringLiteral("Verleih Nord"));
    const long angebot = static_cast<long>(einfügen(QStringLiteral("ZugAngebote"), {{QStringLiteral("ArtikelbezeichnungID"), Wert(artikel)},
                                                                                  {QStringLiteral("HerkunftID"), 1},
                                                                                  {QStringLiteral("AdressenID"), Wert(nord)},
                                                                                  {QStringLiteral("Preis"), 4.0},
                                                                                  {QStringLiteral("gelöscht"), false}}));
    bedarf(angebot, 7, 1);
    einfügen(QStringLiteral("ZugemBestand"), {{QStringLiteral("AuftragID"), 0},
                                             {QStringLiteral("LieferantID"), Wert(nord)},
                                             {QStringLiteral("ArtikelID"), Wert(artikel)},
                                             {QStringLiteral("HerkunftID"), 1},
                                             {QStringLiteral("Anzahl"), 3},
                                             {QStringLiteral("gelöscht"), false}});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("Scheinwerfer von Verleih Nord")));
    anzahl(QStringLiteral("3"));
    ASSERT_TRUE(w->Frame9->isVisible());
    EXPECT_EQ(w->FehlNr->text(), QStringLiteral("3"));
    ASSERT_NO_FATAL_FAILURE(wählen(5));
    warten();

    ctl::Fenster* k = ctl::fenster(QStringLiteral("Kalkulation"));
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(k->findChild<QLineEdit*>(QStringLiteral("Text5"))->text(), QStringLiteral("2"));
    auto* optionen = k->findChild<ctl::Gitter*>(QStringLiteral("Grid2"));
    ASSERT_NE(optionen, nullptr);
    const int gewählt = optionen->zeile();
    ASSERT_GE(gewählt, 2);
    EXPECT_EQ(optionen->text(gewählt, 0), QStringLiteral("Scheinwerfer von Verleih Nord"));
    EXPECT_EQ(optionen->text(gewählt, 4), QString::number(angebot));
    EXPECT_EQ(k->findChild<QLabel*>(QStringLiteral("Herkunft"))->text(), QStringLiteral("7"));
    // Nothing was booked here.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen")), 0);
}


// A sub-hired row of another order that carries the same number as an own
// item: the own item at home is not reported out, and taking an own item
// over from order m leaves the sub-hired row where it is.
TEST_F(Lagerzahl, EineZugemieteteZeileGleicherNummerIstKeinEigenesGeraet)
{
    const long nord = lieferant(QStringLiteral("Verleih Nord"));
    const long p = auftrag({{QStringLiteral("Datum"), tag(2022, 5, 30, 8)}, {QStringLiteral("bisDatum"), tag(2022, 6, 4, 18)}});
    auto zeile = [&](long auftragNr, long nr, long lieferant) {
        return static_cast<long>(einfügen(QStringLiteral("Kommissionen"),
                                          {{QStringLiteral("AuftragID"), Wert(auftragNr)}, {QStringLiteral("ArtikelID"), Wert(artikel)},
                                           {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("InventarNr"), Wert(nr)},
                                           {QStringLiteral("ContainerID"), 0}, {QStringLiteral("Anzahl"), 1},
                                           {QStringLiteral("Anzahlzurück"), 0}, {QStringLiteral("Datum"), tag(2022, 5, 30, 9)},
                                           {QStringLiteral("LieferantID"), Wert(lieferant)}, {QStringLiteral("Personal"), 0},
                                           {QStringLiteral("zurück"), 0}, {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    };
    // Order p has Nord's pieces numbered as both own items; order m has the second own item out.
    const long fremd0 = zeile(p, teil[0], nord);
    const long fremd1 = zeile(p, teil[1], nord);
    const long eigen1 = zeile(m, teil[1], 0);
    auto fremdeUnverändert = [&] {
        for (long id : {fremd0, fremd1})
            EXPECT_EQ(wert(QStringLiteral("SELECT AuftragID & '|' & LieferantID & '|' & Anzahl & '|' & Anzahlzurück FROM Kommissionen "
                                          "WHERE rowid = ?"),
                           {Wert(id)})
                          .alsText(),
                      QStringLiteral("%1|%2|1|0").arg(p).arg(nord));
    };
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());

    // The own item at home: booked to order n without a question.
    scannen(QStringLiteral("1001"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_FALSE(w->Frame9->isVisible());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE InventarNr = ? AND LieferantID = 0 AND AuftragID = ?"),
                   {Wert(teil[0]), Wert(n)}),
              1);
    fremdeUnverändert();

    // The own item out on order m: the question names m, and only m's own row moves.
    const QString kunde = wert(QStringLiteral("SELECT Suchname FROM Adressen WHERE AdressenID = 1")).alsText();
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Dieser Artikel ist gebucht für den Auftrag mit der Nummer:  %1\rvom: 01.06.2022 "
                                                          "bis zum: 05.06.2022\rKunde: %2\rArtikel von diesem Auftrag übernehmen?")
                                               .arg(m)
                                               .arg(kunde));
    w->Text1->clear();
    scannen(QStringLiteral("1002"));
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Kommissionen WHERE rowid = ?"), {Wert(eigen1)}), n);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE InventarNr = ? AND LieferantID = 0"), {Wert(teil[1])}), 1);
    fremdeUnverändert();
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen")), 4);
}

} // namespace
} // namespace ausgangstest


