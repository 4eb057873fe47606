// Every way back at goods out takes back only what is still out: the
// correction, the take-back panel's item and barcode box and "&Alle zurück
// an Lager" start from one order with a sale, a case the material was packed
// into and a return at goods in, and leave the return, the sale and the case's
// contents as the case worked out by hand says. Also a sold item leaves its
// case, a case taken back whole keeps the sale, and the checks of a sale, a
// correction, a container issue, the packing target and the surplus panel
// hold against a second workstation.
#include "umgebung.h"

#include "../../support/arbeitsplatz.h"
#include "../../support/faelle.h"

#include "data/bestand.h"
#include "data/charge.h"
#include "platform/controls/gitter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <optional>

namespace ausgangstest {
namespace {

class Wege : public MitWarenausgang {
public:
    // What the cases of a table do, as a user does it.
    warehouse::Warenausgang* fenster() const { return w; }
    void zeileKlicken(platform::controls::Gitter* g, const QString& name) { klicke(g, name); }
    void knopf(QPushButton* k) { auftragstest::klicken(k); }
    void listeDoppelt(QListWidget* l, int zeile) { doppelklick(l, zeile); }
    void schreiben(const QString& sql, const QList<Wert>& werte) { db().ausführen(sql, werte); }

    std::optional<testumgebung::ZweiterArbeitsplatz> platz2;
    long kabel = 0;
    long kabelteil = 0;  // a cable at home, barcode " 5001"
    long koffer = 0;
    long kiste = 0;      // the case's own item, barcode " 7001"
    long c = 0;          // "Case" Nr. 1
    long nebel = 0;
    long verkauft = 0;   // the fog machine sold to order n

    void SetUp() override
    {
        MitWarenausgang::SetUp();
        platz2.emplace(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        kabel = mietartikel(QStringLiteral("Kabel"), 0);
        kabelteil = gerät(kabel, QStringLiteral(" 5001"));
        for (int i = 0; i < 5; ++i) gerät(kabel);
        koffer = mietartikel(QStringLiteral("Koffer"), 0);
        kiste = gerät(koffer, QStringLiteral(" 7001"));
        c = static_cast<long>(einfügen(QStringLiteral("Container"), {{QStringLiteral("Name"), QStringLiteral("Case")},
                                                                   {QStringLiteral("lfdNr"), 1},
                                                                   {QStringLiteral("ArtikelID"), Wert(koffer)},
                                                                   {QStringLiteral("HerkunftID"), 1},
                                                                   {QStringLiteral("InventarNr"), Wert(kiste)},
                                                                   {QStringLiteral("LieferantID"), 0},
                                                                   {QStringLiteral("AuftragID"), 0},
                                                                   {QStringLiteral("gelöscht"), false},
                                                                   {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        nebel = mietartikel(QStringLiteral("Nebelmaschine"), 0);
        verkauft = gerät(nebel);
        gerät(nebel);
    }
    void TearDown() override
    {
        platz2.reset();
        MitWarenausgang::TearDown();
    }
    void inhalt(long container, long artikelID, long inventarNr, int anzahl)
    {
        einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), Wert(container)},
                                                    {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                                    {QStringLiteral("HerkunftID"), 1},
                                                    {QStringLiteral("InventarNr"), Wert(inventarNr)},
                                                    {QStringLiteral("LieferantID"), 0},
                                                    {QStringLiteral("Anzahl"), anzahl},
                                                    {QStringLiteral("gelöscht"), false},
                                                    {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    }
    // An issue row and its movement, as a booking of order n leaves them.
    void ausgegeben(long artikelID, int herkunft, long inventarNr, int anzahl, long container)
    {
        einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), Wert(n)},
                                                 {QStringLiteral("ContainerID"), Wert(container)},
                                                 {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                                 {QStringLiteral("HerkunftID"), herkunft},
                                                 {QStringLiteral("InventarNr"), Wert(inventarNr)},
                                                 {QStringLiteral("Anzahl"), anzahl},
                                                 {QStringLiteral("Datum"), tag(2022, 5, 31, 9)},
                                                 {QStringLiteral("LieferantID"), 0},
                                                 {QStringLiteral("Anzahlzurück"), 0},
                                                 {QStringLiteral("Personal"), 0},
                                                 {QStringLiteral("zurück"), 0},
                                                 {QStringLiteral("gesperrt"), QStringLiteral("0")}});
        if (herkunft == 24) return;  // a sale writes no movement
        einfügen(QStringLiteral("Materialfluss"), {{QStringLiteral("AuftragID"), Wert(n)},
                                                  {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                                  {QStringLiteral("HerkunftID"), herkunft},
                                                  {QStringLiteral("LieferantID"), 0},
                                                  {QStringLiteral("InventarNr"), Wert(inventarNr)},
                                                  {QStringLiteral("Anzahl"), anzahl},
                                                  {QStringLiteral("Datum"), tag(2022, 5, 31, 9)},
                                                  {QStringLiteral("Warenausgang"), true}});
    }
    // Goods in counted `anzahl` of the loose cables back, as its count writes it.
    void zurückgekommen(int anzahl)
    {
        db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = ?, Personal = ? WHERE ArtikelID = ? AND ContainerID = 0"),
                       {Wert(anzahl), Wert(person), Wert(kabel)});
        einfügen(QStringLiteral("Materialfluss"), {{QStringLiteral("AuftragID"), Wert(n)},
                                                  {QStringLiteral("ArtikelID"), Wert(kabel)},
                                                  {QStringLiteral("HerkunftID"), 1},
                                                  {QStringLiteral("LieferantID"), 0},
                                                  {QStringLiteral("InventarNr"), 0},
                                                  {QStringLiteral("Anzahl"), anzahl},
                                                  {QStringLiteral("Datum"), tag(2022, 6, 3, 17)},
                                                  {QStringLiteral("PersonalID"), Wert(person)},
                                                  {QStringLiteral("Warenausgang"), false}});
    }
    // The starting state: order n needs 4 cables, 2 went out packed into the
    // case (at home), 2 loose, of which goods in took 1 back; spotlight 1001
    // went out by its number; one fog machine was sold to the order.
    void anfang()
    {
        bedarf(kabel, 1, 4);
        bedarf(nebel, 24, 1);
        ausgegeben(kabel, 1, 0, 2, c);
        inhalt(c, kabel, 0, 2);
        ausgegeben(kabel, 1, 0, 2, 0);
        zurückgekommen(1);
        ausgegeben(artikel, 1, teil[0], 1, 0);
        ausgegeben(nebel, 24, verkauft, 1, 0);
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET ArtikelbezeichnungID = 0 WHERE InventarNr = ?"), {Wert(verkauft)});
    }
    // The order's cable rows as "container|issued|back" (the case as "C"), in that order.
    QStringList kabelzeilen()
    {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ContainerID, Anzahl, Anzahlzurück, Personal FROM Kommissionen WHERE AuftragID = ? "
                                                     "AND ArtikelID = ? ORDER BY ContainerID, Anzahlzurück"),
                                      {Wert(n), Wert(kabel)});
        QStringList z;
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const long long behälter = rs.feld(0).alsGanzzahl();
            QString zeile = (behälter == c ? QStringLiteral("C") : QString::number(behälter)) + QLatin1Char('|') +
                            QString::number(rs.feld(1).alsGanzzahl()) + QLatin1Char('|') + QString::number(rs.feld(2).alsGanzzahl());
            // The row goods in booked names who booked it.
            if (rs.feld(2).alsGanzzahl() > 0 && rs.feld(3).alsGanzzahl() != person) zeile += QStringLiteral("|fremd");
            z << zeile;
        }
        return z;
    }
    long long bewegt(long artikelID, bool ausgang)
    {
        return zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Materialfluss WHERE AuftragID = ? AND ArtikelID = ? AND Warenausgang = ?"),
                    {Wert(n), Wert(artikelID), Wert(ausgang)});
    }
    long long imKoffer(long artikelID)
    {
        return zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Containerinhalt WHERE ContainerID = ? AND ArtikelID = ? AND gelöscht = false"),
                    {Wert(c), Wert(artikelID)});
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
    void barcodeEingeben(const QString& code)
    {
        w->Text5->clear();
        tippen(w->Text5, code);
        taste(w->Text5, Qt::Key_Return);
    }
    // The sale stays as it was: the machine's one row is the sale to order n,
    // it belongs to no article and the stock counts only the other machine.
    void verkaufUnverändert()
    {
        EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE InventarNr = ? AND HerkunftID = 24 AND AuftragID = ? "
                                      "AND Anzahlzurück = 0"),
                       {Wert(verkauft), Wert(n)}),
                  1);
        EXPECT_EQ(zahl(QStringLiteral("SELECT ArtikelbezeichnungID FROM Einzelteile WHERE InventarNr = ?"), {Wert(verkauft)}), 0);
        EXPECT_EQ(bestand(nebel), 1);
    }
};

struct Weg {
    const char* name;
    std::function<void(Wege&)> zurücknehmen;
    QStringList kabel;       // the cable rows afterwards
    long long kabelAus;      // the cables' issue movements
    long long imKoffer;      // cables in the case
    long long scheinwerfer;  // the spotlight's rows of the order
};

class Rueckwege : public Wege, public ::testing::WithParamInterface<Weg> {};

TEST_P(Rueckwege, NurWasNochDraussenIstKommtZurueck)
{
    const Weg& weg = GetParam();
    anfang();
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_EQ(kabelzeilen(), (QStringList{QStringLiteral("0|2|1"), QStringLiteral("C|2|0")}));
    weg.zurücknehmen(*this);
    EXPECT_TRUE(dialoge->angezeigt().empty()) << dialoge->angezeigt().front().text.toStdString();
    EXPECT_EQ(kabelzeilen(), weg.kabel);
    EXPECT_EQ(bewegt(kabel, true), weg.kabelAus);
    // What came back at goods in stays booked: its row above and its movement.
    EXPECT_EQ(bewegt(kabel, false), 1);
    EXPECT_EQ(imKoffer(kabel), weg.imKoffer);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ?"), {Wert(n), Wert(artikel)}),
              weg.scheinwerfer);
    verkaufUnverändert();
    EXPECT_TRUE(w->Text1->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Ruecknahme, Rueckwege,
    ::testing::Values(
        // 4 issued, 1 back, corrected to 3: of the 3 still out 1 goes; the
        // places keep what they held in the order issued, so the case keeps
        // its 2 and the loose row is what came back.
        Weg{"Korrektur",
            [](Wege& t) {
                ASSERT_NO_FATAL_FAILURE(t.zeileKlicken(t.fenster()->Grid3, QStringLiteral("Kabel")));
                ASSERT_TRUE(t.fenster()->Frame1->isVisible());
                ASSERT_EQ(t.fenster()->Text2->text(), QStringLiteral("4"));
                t.anzahl(QStringLiteral("3"));
            },
            {QStringLiteral("0|1|1"), QStringLiteral("C|2|0")}, 3, 2, 1},
        // A cable at home scanned in the panel of the spotlight line: one unit
        // from the first row still out, the case's, which unpacks it.
        Weg{"Barcodefeld",
            [](Wege& t) {
                ASSERT_NO_FATAL_FAILURE(t.zeileKlicken(t.fenster()->Grid3, QStringLiteral("Scheinwerfer")));
                ASSERT_TRUE(t.fenster()->Frame3->isVisible());
                t.barcodeEingeben(QStringLiteral("5001"));
                EXPECT_TRUE(t.fenster()->Frame3->isVisible());
                t.knopf(t.fenster()->Command10);
            },
            {QStringLiteral("0|2|1"), QStringLiteral("C|1|0")}, 3, 1, 1},
        // Everything still out: the case's 2 and the loose one; the row goods
        // in booked keeps the one that came back.
        Weg{"AlleZurueck",
            [](Wege& t) {
                ASSERT_NO_FATAL_FAILURE(t.zeileKlicken(t.fenster()->Grid3, QStringLiteral("Kabel")));
                t.knopf(t.fenster()->Command7);
            },
            {QStringLiteral("0|1|1")}, 1, 0, 1},
        // The spotlight by a double click in the list: its row and movement
        // go, the cables stay as they are.
        Weg{"Geraet",
            [](Wege& t) {
                ASSERT_NO_FATAL_FAILURE(t.zeileKlicken(t.fenster()->Grid3, QStringLiteral("Scheinwerfer")));
                ASSERT_EQ(t.fenster()->List1->count(), 1);
                t.listeDoppelt(t.fenster()->List1, 0);
                EXPECT_FALSE(t.fenster()->Frame3->isVisible());
            },
            {QStringLiteral("0|2|1"), QStringLiteral("C|2|0")}, 4, 2, 0}),
    testumgebung::NachName());

// The same ways back while goods in, on another workstation, books all of
// the order's rental material back right before the take-back writes: what
// came back stays booked, whichever way is taken.
struct WegNebenher {
    const char* name;
    std::function<void(Wege&)> zurücknehmen;
    QString meldung;  // the refusal shown after the rollback, if any
};

class RueckwegeNebenher : public Wege, public ::testing::WithParamInterface<WegNebenher> {};

TEST_P(RueckwegeNebenher, WasInzwischenZurueckkamBleibtGebucht)
{
    const WegNebenher& weg = GetParam();
    anfang();
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    testumgebung::Dazwischen dazwischen(*platz2, [&] {
        db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = Anzahl, Personal = ? WHERE AuftragID = ? AND HerkunftID = 1"),
                       {Wert(person), Wert(n)});
    });
    if (!weg.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, weg.meldung);
    weg.zurücknehmen(*this);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dialoge->angezeigt().size(), weg.meldung.isEmpty() ? 0u : 1u);
    EXPECT_EQ(kabelzeilen(), (QStringList{QStringLiteral("0|2|2"), QStringLiteral("C|2|2")}));
    EXPECT_EQ(bewegt(kabel, true), 4);
    EXPECT_EQ(imKoffer(kabel), 2);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? AND Anzahlzurück = 1"),
                   {Wert(n), Wert(artikel)}),
              1);
    verkaufUnverändert();
}

INSTANTIATE_TEST_SUITE_P(
    Ruecknahme, RueckwegeNebenher,
    ::testing::Values(
        WegNebenher{"Korrektur",
                    [](Wege& t) {
                        ASSERT_NO_FATAL_FAILURE(t.zeileKlicken(t.fenster()->Grid3, QStringLiteral("Kabel")));
                        t.anzahl(QStringLiteral("3"));
                    },
                    QStringLiteral("Davon sind bereits 4 zurückgegeben: weniger kann nicht ausgegeben sein!")},
        WegNebenher{"Barcodefeld",
                    [](Wege& t) {
                        ASSERT_NO_FATAL_FAILURE(t.zeileKlicken(t.fenster()->Grid3, QStringLiteral("Scheinwerfer")));
                        t.barcodeEingeben(QStringLiteral("5001"));
                        t.knopf(t.fenster()->Command10);
                    },
                    QStringLiteral("Artikel nicht enthalten")},
        WegNebenher{"AlleZurueck",
                    [](Wege& t) {
                        ASSERT_NO_FATAL_FAILURE(t.zeileKlicken(t.fenster()->Grid3, QStringLiteral("Kabel")));
                        t.knopf(t.fenster()->Command7);
                    },
                    QString()},
        WegNebenher{"Geraet",
                    [](Wege& t) {
                        ASSERT_NO_FATAL_FAILURE(t.zeileKlicken(t.fenster()->Grid3, QStringLiteral("Scheinwerfer")));
                        t.listeDoppelt(t.fenster()->List1, 0);
                    },
                    QString()}),
    testumgebung::NachName());

// 2 cables went out loose, then 2 packed into the case; corrected to 3, each
// part is booked again where it was, in the order issued: the 2 loose ones
// stay loose and the case keeps 1.
TEST_F(Wege, EineKorrekturBuchtJedenTeilDortWoErWar)
{
    bedarf(kabel, 1, 4);
    ausgegeben(kabel, 1, 0, 2, 0);
    ausgegeben(kabel, 1, 0, 2, c);
    inhalt(c, kabel, 0, 2);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Kabel")));
    anzahl(QStringLiteral("3"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(kabelzeilen(), (QStringList{QStringLiteral("0|2|0"), QStringLiteral("C|1|0")}));
    EXPECT_EQ(imKoffer(kabel), 1);
    EXPECT_EQ(bewegt(kabel, true), 3);
}

// A fog machine kept in the case is sold: it leaves the case and its row
// names none, so the other machine can be rented, and issuing the case later
// does not send the sold machine out as a rental item.
TEST_F(Wege, EinVerkauftesGeraetVerlaesstSeinenContainer)
{
    inhalt(c, nebel, verkauft, 1);
    bedarf(nebel, 24, 1);
    bedarf(nebel, 1, 1);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    w->ZielContainerID = static_cast<std::int32_t>(c);
    const int r = zeileVon(w->Grid1, QStringLiteral("Nebelmaschine (Verkauf)"));
    ASSERT_GE(r, 2);
    zelleKlicken(w->Grid1, r, 1);
    ASSERT_TRUE(w->Frame16->isVisible());
    eintragKlicken(w->Inventarnummerntabelle, QStringLiteral("%1").arg(verkauft, 6, 10, QLatin1Char('0')));
    auftragstest::klicken(w->Command26);
    EXPECT_EQ(zahl(QStringLiteral("SELECT ContainerID FROM Kommissionen WHERE InventarNr = ? AND HerkunftID = 24"), {Wert(verkauft)}), 0);
    EXPECT_EQ(imKoffer(nebel), 0);
    EXPECT_EQ(bestand(nebel), 1);
    // The machine on the shelf goes out as rented, without the guard.
    w->ZielContainerID = 0;
    scannen(QString::number(verkauft + 1));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE InventarNr = ? AND HerkunftID = 1 AND AuftragID = ?"),
                   {Wert(verkauft + 1), Wert(n)}),
              1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE InventarNr = ? AND HerkunftID = 24"), {Wert(verkauft)}), 1);
}

// The case went out whole with 2 cables, 1 of which came back at goods in; a
// fog machine was sold while the case was the packing target. Taking the case
// back whole undoes what is still out of it and leaves the sale and the return.
TEST_F(Wege, EinGanzerContainerZurueckBehaeltVerkaufUndRueckgabe)
{
    bedarf(kabel, 1, 2);
    bedarf(koffer, 1, 1);
    bedarf(nebel, 24, 1);
    inhalt(c, kabel, 0, 2);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    scannen(QStringLiteral("7001"));
    ASSERT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(c)}), n);
    w->ZielContainerID = static_cast<std::int32_t>(c);
    const int r = zeileVon(w->Grid1, QStringLiteral("Nebelmaschine (Verkauf)"));
    ASSERT_GE(r, 2);
    zelleKlicken(w->Grid1, r, 1);
    eintragKlicken(w->Inventarnummerntabelle, QStringLiteral("%1").arg(verkauft, 6, 10, QLatin1Char('0')));
    auftragstest::klicken(w->Command26);
    w->ZielContainerID = 0;
    ASSERT_EQ(bestand(nebel), 1);
    // Goods in counts 1 cable of the case back.
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 1, Personal = ? WHERE ArtikelID = ?"), {Wert(person), Wert(kabel)});

    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Koffer")));
    ASSERT_TRUE(w->Frame3->isVisible());
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Container mit gesamten Inhalt zurück?"));
    doppelklick(w->List1, 0);
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(kabelzeilen(), (QStringList{QStringLiteral("C|1|1")}));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE InventarNr = ?"), {Wert(kiste)}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(c)}), 0);
    // The case keeps its contents.
    EXPECT_EQ(imKoffer(kabel), 2);
    verkaufUnverändert();
}

// The sale line needs 1; while workstation A has a machine chosen, B sells
// the other one for the same line. A's OK is refused under the lock.
TEST_F(Wege, EinVerkaufPrueftDenBedarfUnterDerSchreibsperre)
{
    bedarf(nebel, 24, 1);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    const int r = zeileVon(w->Grid1, QStringLiteral("Nebelmaschine (Verkauf)"));
    ASSERT_GE(r, 2);
    zelleKlicken(w->Grid1, r, 1);
    eintragKlicken(w->Inventarnummerntabelle, QStringLiteral("%1").arg(verkauft, 6, 10, QLatin1Char('0')));
    testumgebung::Dazwischen dazwischen(*platz2, [&] {
        db().ausführen(QStringLiteral("INSERT INTO Kommissionen (AuftragID, ContainerID, ArtikelID, HerkunftID, InventarNr, Anzahl, Datum, "
                                      "LieferantID, Anzahlzurück, Personal, [zurück], gesperrt) VALUES (?, 0, ?, 24, ?, 1, ?, 0, 0, 0, 0, '0')"),
                       {Wert(n), Wert(nebel), Wert(verkauft + 1), tag(2022, 5, 31, 9)});
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET ArtikelbezeichnungID = 0 WHERE InventarNr = ?"), {Wert(verkauft + 1)});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ein anderer Arbeitsplatz hat inzwischen Geräte dieses Artikels verkauft.\r"
                                                          "Der Auftrag benötigt nur noch:  0"));
    auftragstest::klicken(w->Command26);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE HerkunftID = 24")), 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT ArtikelbezeichnungID FROM Einzelteile WHERE InventarNr = ?"), {Wert(verkauft)}), nebel);
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
}

// A correction to 3 of 4 cables out; goods in books 2 back on another
// workstation right before the correction writes. The order ends with the 3
// typed issued in all, 2 of them back.
TEST_F(Wege, EineKorrekturLiestUnterDerSperreWasZurueckkam)
{
    bedarf(kabel, 1, 4);
    ausgegeben(kabel, 1, 0, 4, 0);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Kabel")));
    testumgebung::Dazwischen dazwischen(*platz2, [&] { zurückgekommen(2); });
    anzahl(QStringLiteral("3"));
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Kommissionen WHERE ArtikelID = ?"), {Wert(kabel)}), 3);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahlzurück) FROM Kommissionen WHERE ArtikelID = ?"), {Wert(kabel)}), 2);
    EXPECT_EQ(bewegt(kabel, true), 3);
    EXPECT_EQ(bewegt(kabel, false), 2);
}

// A spotlight scanned out while another workstation writes it off, or writes
// it off and gives its row to a new item of another article: not issued.
struct Ausgabefall {
    const char* name;
    const char* sql;
};

class AusgabeNebenher : public Wege, public ::testing::WithParamInterface<Ausgabefall> {};

TEST_P(AusgabeNebenher, DasGeraetWirdNichtAusgegeben)
{
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    testumgebung::Dazwischen dazwischen(*platz2, [&] {
        db().ausführen(QString::fromUtf8(GetParam().sql), {Wert(kabel), Wert(teil[0])});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Gerät ist nicht mehr vorhanden."));
    scannen(QStringLiteral("1001"));
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen")), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Materialfluss")), 0);
    EXPECT_EQ(wert(QStringLiteral("SELECT Lagerort FROM Einzelteile WHERE InventarNr = ?"), {Wert(teil[0])}).alsText(), QStringLiteral("A-Regal 3"));
}

INSTANTIATE_TEST_SUITE_P(
    Ausgabe, AusgabeNebenher,
    ::testing::Values(Ausgabefall{"Abgeschrieben", "UPDATE Einzelteile SET gelöscht = true WHERE ArtikelbezeichnungID <> ? AND InventarNr = ?"},
                      Ausgabefall{"AbgeschriebenUndWiederbelegt", "UPDATE Einzelteile SET ArtikelbezeichnungID = ? WHERE InventarNr = ?"}),
    testumgebung::NachName());

// The spoilers of the whole container's issue, each played by a second
// workstation right before the issue writes.
struct Containerfall {
    const char* name;
    std::function<void(Wege&)> schritt;
    QString meldung;
};

class ContainerausgabeNebenher : public Wege, public ::testing::WithParamInterface<Containerfall> {};

TEST_P(ContainerausgabeNebenher, DerContainerWirdNichtAusgegeben)
{
    const Containerfall& fall = GetParam();
    bedarf(kabel, 1, 2);
    bedarf(koffer, 1, 1);
    inhalt(c, kabel, 0, 2);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    testumgebung::Dazwischen dazwischen(*platz2, [&] { fall.schritt(*this); });
    dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    scannen(QStringLiteral("7001"));
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND ContainerID = ?"), {Wert(n), Wert(c)}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(c)}), 0);
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Container, ContainerausgabeNebenher,
    ::testing::Values(
        Containerfall{"InhaltGeaendert",
                      [](Wege& t) {
                          t.schreiben(QStringLiteral("UPDATE Containerinhalt SET Anzahl = 3 WHERE ContainerID = ?"), {Wert(t.c)});
                      },
                      QStringLiteral("Der Inhalt dieses Containers wurde inzwischen geändert!\rDie Aktion wird nicht durchgeführt!")},
        Containerfall{"BedarfAusgegeben", [](Wege& t) { t.ausgegeben(t.kabel, 1, 0, 1, 0); },
                      QStringLiteral("Ein anderer Arbeitsplatz hat inzwischen Material dieses Artikels ausgegeben.\r"
                                     "Der Auftrag benötigt nur noch:  1")}),
    testumgebung::NachName());

// --- what the user saw: the packing target, the count shown, the case shown ---------------

// The case went out whole on order n and was chosen as the packing target by
// its barcode; order n needs 2 cables. Right before the 2 cables are booked
// into it, another workstation moves the case: nothing goes out, and the
// case is no longer the target.
class Packziel : public Wege {
public:
    using Wege::n;
    long zweiteKiste = 0;  // another case's own item, barcode " 7002"
    void SetUp() override
    {
        Wege::SetUp();
        einfügen(QStringLiteral("Containertypen"), {{QStringLiteral("Name"), QStringLiteral("Case")}, {QStringLiteral("gelöscht"), false}});
        zweiteKiste = gerät(koffer, QStringLiteral(" 7002"));
        bedarf(kabel, 1, 2);
        bedarf(koffer, 1, 1);
    }
};

struct Packzielfall {
    const char* name;
    std::function<void(Packziel&)> schritt;
    QString meldung;        // the refusal, empty: packed
};

class PackzielNebenher : public Packziel, public ::testing::WithParamInterface<Packzielfall> {};

TEST_P(PackzielNebenher, NurInDenContainerWieErGewaehltWurde)
{
    const Packzielfall& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    scannen(QStringLiteral("7001"));
    ASSERT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(c)}), n);
    tippen(w->Text7, QStringLiteral("7001"));
    taste(w->Text7, Qt::Key_Return);
    ASSERT_EQ(w->ZielContainerID, c);
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("Kabel")));
    testumgebung::Dazwischen dazwischen(*platz2, [&] { f.schritt(*this); });
    if (!f.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, f.meldung);
    anzahl(QStringLiteral("2"));
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dialoge->angezeigt().size(), f.meldung.isEmpty() ? 0u : 1u);
    const long long gepackt = f.meldung.isEmpty() ? 2 : 0;
    EXPECT_EQ(zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ?"), {Wert(n), Wert(kabel)}),
              gepackt);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Containerinhalt WHERE ContainerID = ? AND gelöscht = false"), {Wert(c)}),
              gepackt);
    EXPECT_EQ(w->ZielContainerID, f.meldung.isEmpty() ? c : 0);
    EXPECT_TRUE(w->Text1->isEnabled());
}

const QString kNichtAusgegeben = QStringLiteral("Dieser Container ist nicht für diesen Auftrag ausgegeben!");
const QString kNichtVorhanden = QStringLiteral("Dieser Container ist nicht mehr vorhanden!");

INSTANTIATE_TEST_SUITE_P(
    Ausgabe, PackzielNebenher,
    ::testing::Values(
        Packzielfall{"OhneStoerung", [](Packziel&) {}, QString()},
        // Goods in booked the case back whole.
        Packzielfall{"ZurueckGebucht",
                     [](Packziel& t) {
                         t.schreiben(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = Anzahl WHERE ContainerID = ?"), {Wert(t.c)});
                         t.schreiben(QStringLiteral("UPDATE Container SET AuftragID = 0 WHERE ContainerID = ?"), {Wert(t.c)});
                     },
                     kNichtAusgegeben},
        // Booked back and out again with another order.
        Packzielfall{"MitEinemAnderenAuftragUnterwegs",
                     [](Packziel& t) {
                         t.schreiben(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = Anzahl WHERE ContainerID = ?"), {Wert(t.c)});
                         t.schreiben(QStringLiteral("UPDATE Container SET AuftragID = ? WHERE ContainerID = ?"), {Wert(t.n + 1000), Wert(t.c)});
                     },
                     kNichtAusgegeben},
        Packzielfall{"Geloescht",
                     [](Packziel& t) { t.schreiben(QStringLiteral("UPDATE Container SET gelöscht = true WHERE ContainerID = ?"), {Wert(t.c)}); },
                     kNichtVorhanden},
        // Deleted, and its row given to another case, which is out on order n too.
        Packzielfall{"GeloeschtUndNeuVergeben",
                     [](Packziel& t) {
                         t.schreiben(QStringLiteral("UPDATE Container SET InventarNr = ?, lfdNr = 2 WHERE ContainerID = ?"),
                                     {Wert(t.zweiteKiste), Wert(t.c)});
                     },
                     kNichtVorhanden}),
    testumgebung::NachName());

// The surplus panel of the case at home (5 cables, order n needs 1). While
// its count panel "Aus Container auspacken" is open, another workstation
// issues the case whole to another order: the count takes nothing out.
// Also its barcode box unpacks only from the case it shows, never from a
// case out with another order.
class UeberzahlPanel : public Wege {
public:
    long c2 = 0;  // "Case" Nr. 2, out with another order, holds cable " 5001"
    void SetUp() override
    {
        Wege::SetUp();
        bedarf(kabel, 1, 1);
        bedarf(koffer, 1, 1);
        inhalt(c, kabel, 0, 5);
        const long kiste2 = gerät(koffer, QStringLiteral(" 7002"));
        c2 = static_cast<long>(einfügen(QStringLiteral("Container"), {{QStringLiteral("Name"), QStringLiteral("Case")},
                                                                    {QStringLiteral("lfdNr"), 2},
                                                                    {QStringLiteral("ArtikelID"), Wert(koffer)},
                                                                    {QStringLiteral("HerkunftID"), 1},
                                                                    {QStringLiteral("InventarNr"), Wert(kiste2)},
                                                                    {QStringLiteral("LieferantID"), 0},
                                                                    {QStringLiteral("AuftragID"), Wert(n + 1000)},
                                                                    {QStringLiteral("gelöscht"), false},
                                                                    {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        inhalt(c2, kabel, kabelteil, 1);
    }
    // The case scanned, its guard's option "Containerinhalt anzeigen".
    void panelÖffnen()
    {
        scannen(QStringLiteral("7001"));
        ASSERT_TRUE(w->Frame9->isVisible());
        w->Option1[4]->setChecked(true);
        auftragstest::klicken(w->Command18);
        ASSERT_TRUE(w->Frame2->isVisible());
        ASSERT_EQ(w->AktuellerContainerID, c);
    }
    long long inC(long container)
    {
        return zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Containerinhalt WHERE ContainerID = ? AND gelöscht = false"), {Wert(container)});
    }
};

TEST_F(UeberzahlPanel, DieAnzahlPrueftDenContainerUnterDerSperre)
{
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_NO_FATAL_FAILURE(panelÖffnen());
    int r = -1;
    for (int i = 2; i < w->Grid4->zeilen(); ++i)
        if (w->Grid4->text(i, 0) == QStringLiteral("Kabel")) r = i;
    ASSERT_GE(r, 2);
    zelleKlicken(w->Grid4, r, 0);
    ASSERT_TRUE(w->Frame1->isVisible());
    testumgebung::Dazwischen dazwischen(*platz2, [&] {
        schreiben(QStringLiteral("UPDATE Container SET AuftragID = ? WHERE ContainerID = ?"), {Wert(n + 1000), Wert(c)});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!"));
    anzahl(QStringLiteral("3"));
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(inC(c), 5);
}

TEST_F(UeberzahlPanel, DasBarcodefeldPacktNurAusDemGezeigtenContainerAus)
{
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_NO_FATAL_FAILURE(panelÖffnen());
    const auto vorher = dialoge->angezeigt().size();
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Artikel nicht enthalten"));
    tippen(w->Text3, QStringLiteral("5001"));
    taste(w->Text3, Qt::Key_Return);
    EXPECT_EQ(dialoge->angezeigt().size(), vorher + 1);
    EXPECT_EQ(inC(c2), 1);
    EXPECT_EQ(inC(c), 5);
}

// The scanned cable lies in case Nr. 2, which is out with another order; the
// guard's option "Containerinhalt anzeigen" shows that case. An item issued
// after the panel is closed is not packed into a case at another customer:
// it goes out loose, without a word.
TEST_F(UeberzahlPanel, EinContainerBeiEinemAnderenAuftragWirdNichtBepackt)
{
    gerät(kabel);  // one cable free on the shelf: the scan meets the case, not the stock
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    scannen(QStringLiteral("5001"));
    ASSERT_TRUE(w->Frame9->isVisible());
    w->Option1[4]->setChecked(true);
    auftragstest::klicken(w->Command18);
    ASSERT_TRUE(w->Frame2->isVisible());
    ASSERT_EQ(w->ZielContainerID, c2);
    auftragstest::klicken(w->Command4);
    scannen(QStringLiteral("1001"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? AND ContainerID = 0"),
                   {Wert(n), Wert(artikel)}),
              1);
    EXPECT_EQ(inC(c2), 1);
    EXPECT_EQ(w->ZielContainerID, 0);
}

// The correction shows 4 cables issued of the 6 order n needs; the user
// corrects to 3 to take one back. Right before the write another
// workstation issues 2 more on the same order: the correction takes back
// the one the user meant, and "&Alle zurück an Lager" takes back nothing it
// did not show.
struct Korrekturfall {
    const char* name;
    std::function<void(Wege&)> korrigieren;
    QString meldung;
    long long ausgegeben;  // the order's cables afterwards
};

class KorrekturNebenher : public Wege, public ::testing::WithParamInterface<Korrekturfall> {};

TEST_P(KorrekturNebenher, DerAndereAusgabeBleibt)
{
    const Korrekturfall& f = GetParam();
    bedarf(kabel, 1, 6);
    ausgegeben(kabel, 1, 0, 4, 0);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Kabel")));
    ASSERT_EQ(w->Text2->text(), QStringLiteral("4"));
    testumgebung::Dazwischen dazwischen(*platz2, [&] { ausgegeben(kabel, 1, 0, 2, 0); });
    if (!f.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, f.meldung);
    f.korrigieren(*this);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dialoge->angezeigt().size(), f.meldung.isEmpty() ? 0u : 1u);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ?"), {Wert(n), Wert(kabel)}),
              f.ausgegeben);
    EXPECT_EQ(bewegt(kabel, true), f.ausgegeben);
    EXPECT_TRUE(w->Text1->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Korrektur, KorrekturNebenher,
    ::testing::Values(
        // 4 seen, 3 typed: one back of the 6 out.
        Korrekturfall{"Anzahl", [](Wege& t) { t.anzahl(QStringLiteral("3")); }, QString(), 5},
        Korrekturfall{"AlleZurueck", [](Wege& t) { t.knopf(t.fenster()->Command7); },
                      QStringLiteral("Ein anderer Arbeitsplatz hat die Ausgabe dieses Artikels inzwischen geändert.\r"
                                     "Ausgegeben sind jetzt:  6"),
                      6}),
    testumgebung::NachName());

// Order n needs the case and 2 rolls of the sale article Gaffa (5 in the
// ledger). The case goes out whole and is the packing target; 2 Gaffa are
// issued with it: they are sold, so the case's contents do not list them.
// Taken back whole, the case gives the sale back to the ledger; issued again
// it carries no Gaffa, and ledger and issue add up to the 5 there are.
TEST_F(Packziel, VerkaufsmaterialLiegtNieImContainer)
{
    const long gaffa = gaffa5();
    bedarf(gaffa, 22, 2);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    scannen(QStringLiteral("7001"));
    tippen(w->Text7, QStringLiteral("7001"));
    taste(w->Text7, Qt::Key_Return);
    ASSERT_EQ(w->ZielContainerID, c);
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("Gaffa (Verkauf)")));
    anzahl(QStringLiteral("2"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelbestand(gaffa), 3.0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? AND HerkunftID = 22 "
                                  "AND ContainerID = ?"),
                   {Wert(n), Wert(gaffa), Wert(c)}),
              2);
    const QString imCase = QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE ContainerID = ? AND gelöscht = false");
    EXPECT_EQ(zahl(imCase, {Wert(c)}), 0);

    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Koffer")));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Container mit gesamten Inhalt zurück?"));
    doppelklick(w->List1, 0);
    ASSERT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(c)}), 0);
    EXPECT_EQ(zahl(imCase, {Wert(c)}), 0);
    EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelbestand(gaffa), 5.0);

    scannen(QStringLiteral("7001"));
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(c)}), n);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Kommissionen WHERE ArtikelID = ? AND HerkunftID = 22"), {Wert(gaffa)}), 0);
    EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelbestand(gaffa), 5.0);
}

// Order n needs the case and Gaffa; the ledger holds 5. Gaffa lies in the
// case's contents at home (staged into it). Scanned at goods out, the case
// goes out whole and sells its Gaffa to order n: withdrawn from the ledger,
// and out of the case's contents. Where the ledger does not cover it, also
// when another workstation withdrew Gaffa right before the write, the case
// stays at home and nothing is booked.
struct Verkaufsinhaltfall {
    const char* name;
    int imCase;                               // Gaffa in the case, as much as the order needs
    std::function<void(Packziel&)> schritt;   // the other workstation, right before the write
    QString meldung;                          // the refusal; empty: issued
    double lager;                             // the ledger afterwards
};

class VerkaufsinhaltImContainer : public Packziel, public ::testing::WithParamInterface<Verkaufsinhaltfall> {
public:
    long gaffa = 0;
};

TEST_P(VerkaufsinhaltImContainer, GehtNurMitEntnahmeHinaus)
{
    const Verkaufsinhaltfall& f = GetParam();
    gaffa = gaffa5();
    bedarf(gaffa, 22, f.imCase);
    einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), Wert(c)},
                                                {QStringLiteral("ArtikelID"), Wert(gaffa)},
                                                {QStringLiteral("HerkunftID"), 22},
                                                {QStringLiteral("InventarNr"), 0},
                                                {QStringLiteral("LieferantID"), 0},
                                                {QStringLiteral("Anzahl"), f.imCase},
                                                {QStringLiteral("gelöscht"), false},
                                                {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    testumgebung::Dazwischen dazwischen(*platz2, [&] {
        if (f.schritt) f.schritt(*this);
    });
    if (!f.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, f.meldung);
    scannen(QStringLiteral("7001"));
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dialoge->angezeigt().size(), f.meldung.isEmpty() ? 0u : 1u);
    const bool aus = f.meldung.isEmpty();
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(c)}), aus ? n : 0);
    EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelbestand(gaffa), f.lager);
    // Issued to the order with the case, or nothing.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? AND HerkunftID = 22 "
                                  "AND ContainerID = ?"),
                   {Wert(n), Wert(gaffa), Wert(c)}),
              aus ? f.imCase : 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Materialfluss WHERE AuftragID = ? AND ArtikelID = ? AND HerkunftID = 22 "
                                  "AND Warenausgang = true"),
                   {Wert(n), Wert(gaffa)}),
              aus ? f.imCase : 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ?"), {Wert(n), Wert(koffer)}),
              aus ? 1 : 0);
    // Sold, it no longer lies in the case; refused, the case keeps it.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Containerinhalt WHERE ContainerID = ? AND HerkunftID = 22 AND gelöscht = false"),
                   {Wert(c)}),
              aus ? 0 : f.imCase);
    EXPECT_EQ(zeileVon(w->Grid1, QStringLiteral("Gaffa (Verkauf)")) >= 2, !aus);
    EXPECT_TRUE(w->Text1->isEnabled());
}

const QString kGaffaReichtNicht = QStringLiteral("Der Lagerbestand reicht nicht aus!\rGaffa\rDer Container wird nicht ausgegeben!");

INSTANTIATE_TEST_SUITE_P(
    Ausgabe, VerkaufsinhaltImContainer,
    ::testing::Values(
        // 2 of 5 sold with the case: 3 stay in the ledger.
        Verkaufsinhaltfall{"Verkauft", 2, nullptr, QString(), 3.0},
        // 6 in the case, 5 in the ledger.
        Verkaufsinhaltfall{"LagerReichtNicht", 6, nullptr, kGaffaReichtNicht, 5.0},
        // Another workstation withdraws 4 of the 5 meanwhile: 1 left for 2.
        Verkaufsinhaltfall{"InzwischenEntnommen", 2,
                           [](Packziel& t) {
                               double menge = 4;
                               data::ChargenAusbuchen(menge, 0, 0, 0, static_cast<std::int32_t>(
                                                                         static_cast<VerkaufsinhaltImContainer&>(t).gaffa),
                                                      QStringLiteral("Projekt"), 0);
                           },
                           kGaffaReichtNicht, 1.0}),
    testumgebung::NachName());

} // namespace
} // namespace ausgangstest
