// A case that came home is at home: order n's case went out whole, was the
// packing target of 2 sold rolls of Gaffa (their issue rows name the case for
// good) and came home complete at goods in. The packing panel no longer takes
// it, the container issue offers it again, and taking it back whole no longer
// undoes the sale. A case shown at home in the surplus panel and since gone
// out whole on this order refuses no issue.
#include "umgebung.h"

#include "../../support/arbeitsplatz.h"
#include "../../support/faelle.h"

#include "data/charge.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace ausgangstest {
namespace {

const QString kNichtAusgegeben = QStringLiteral("Dieser Container ist nicht für diesen Auftrag ausgegeben!");

class Daheim : public MitZweitemPlatz {
protected:
    long kabel = 0;
    long koffer = 0;
    long c = 0;  // "Case" Nr. 1, its own item barcode " 7001"
    long gaffa = 0;

    void SetUp() override
    {
        MitZweitemPlatz::SetUp();
        kabel = mietartikel(QStringLiteral("Kabel"), 6);
        koffer = mietartikel(QStringLiteral("Koffer"), 0);
        const long kiste = gerät(koffer, QStringLiteral(" 7001"));
        einfügen(QStringLiteral("Containertypen"), {{QStringLiteral("Name"), QStringLiteral("Case")}, {QStringLiteral("gelöscht"), false}});
        c = static_cast<long>(einfügen(QStringLiteral("Container"), {{QStringLiteral("Name"), QStringLiteral("Case")},
                                                                   {QStringLiteral("lfdNr"), 1},
                                                                   {QStringLiteral("ArtikelID"), Wert(koffer)},
                                                                   {QStringLiteral("HerkunftID"), 1},
                                                                   {QStringLiteral("InventarNr"), Wert(kiste)},
                                                                   {QStringLiteral("LieferantID"), 0},
                                                                   {QStringLiteral("AuftragID"), 0},
                                                                   {QStringLiteral("gelöscht"), false},
                                                                   {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        gaffa = gaffa5();
        bedarf(koffer, 1, 1);
        bedarf(kabel, 1, 2);
        bedarf(gaffa, 22, 2);
    }
    void anzahl(const QString& text)
    {
        w->Text2->selectAll();
        tippen(w->Text2, text);
        taste(w->Text2, Qt::Key_Return);
    }
    void packzielScannen(const QString& code)
    {
        w->Text7->clear();
        tippen(w->Text7, code);
        taste(w->Text7, Qt::Key_Return);
    }
    // Goods in's "Container vollständig" on order n, as it writes it: the
    // rows that are not sold are back, and the case is at home.
    void heimgekommen()
    {
        db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = Anzahl WHERE AuftragID = ? AND ContainerID = ? "
                                      "AND HerkunftID <> 22 AND HerkunftID <> 24"),
                       {Wert(n), Wert(c)});
        db().ausführen(QStringLiteral("UPDATE Container SET AuftragID = 0 WHERE ContainerID = ? AND AuftragID = ?"), {Wert(c), Wert(n)});
    }
    // The case goes out whole on order n and is chosen as the packing target
    // by its barcode; 2 Gaffa are issued with it (the ledger keeps 3).
    void verkauftMitDemCase()
    {
        ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
        scannen(QStringLiteral("7001"));
        ASSERT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(c)}), n);
        packzielScannen(QStringLiteral("7001"));
        ASSERT_EQ(w->ZielContainerID, c);
        ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("Gaffa (Verkauf)")));
        anzahl(QStringLiteral("2"));
        ASSERT_TRUE(dialoge->angezeigt().empty());
        ASSERT_DOUBLE_EQ(data::GetVerkaufsArtikelbestand(gaffa), 3.0);
        ASSERT_EQ(gaffaAusgegeben(), 2);
    }
    long long gaffaAusgegeben()
    {
        return zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? AND HerkunftID = 22 "
                                   "AND Anzahl > Nz(Anzahlzurück, 0)"),
                    {Wert(n), Wert(gaffa)});
    }
    long long imCase()
    {
        return zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Containerinhalt WHERE ContainerID = ? AND gelöscht = false"), {Wert(c)});
    }
    static QStringList nummern(const QListWidget* l)
    {
        QStringList z;
        for (int i = 0; i < l->count(); ++i) z << platform::controls::kurztextAus(l->item(i)->text());
        return z;
    }
};

// Back home, the case is no packing target of order n: its barcode is
// refused, the type lists no number, and the 2 cables issued next go out
// loose. The container issue offers it again.
TEST_F(Daheim, DerPackpanelNimmtDenHeimgekommenenContainerNicht)
{
    ASSERT_NO_FATAL_FAILURE(verkauftMitDemCase());
    heimgekommen();
    auftragstest::klicken(w->Command29);
    dialoge->meldungBeantworten(Knopf::ok, kNichtAusgegeben);
    packzielScannen(QStringLiteral("7001"));
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(w->ZielContainerID, 0);
    eintragKlicken(w->List5, 0);
    EXPECT_EQ(nummern(w->List4), QStringList());
    eintragKlicken(w->List2, 0);
    EXPECT_EQ(nummern(w->List3), QStringList{QStringLiteral("1")});

    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("Kabel")));
    anzahl(QStringLiteral("2"));
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(imCase(), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? AND ContainerID = 0"),
                   {Wert(n), Wert(kabel)}),
              2);
}

// "Container mit gesamten Inhalt zurück?" takes back only while the case is
// out on the order: home already, it is not asked; home while the question
// was open (goods in at another workstation), nothing is taken back. The 2
// Gaffa stay sold: the ledger keeps the 3 there are.
struct Rücknahmefall {
    const char* name;
    bool vorherDaheim;  // home before the click, else while the question is open
};

class DaheimZurueck : public Daheim, public ::testing::WithParamInterface<Rücknahmefall> {};

TEST_P(DaheimZurueck, NimmtDenVerkaufNichtZurueck)
{
    const Rücknahmefall& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(verkauftMitDemCase());
    if (f.vorherDaheim) heimgekommen();
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Koffer")));
    ASSERT_TRUE(w->Frame3->isVisible());
    testumgebung::Dazwischen dazwischen(*platz2, [&] {
        if (!f.vorherDaheim) heimgekommen();
    });
    if (!f.vorherDaheim) dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Container mit gesamten Inhalt zurück?"));
    dialoge->meldungBeantworten(Knopf::ok, kNichtAusgegeben);
    doppelklick(w->List1, 0);
    EXPECT_EQ(dazwischen.ausgelöst(), !f.vorherDaheim);
    ASSERT_EQ(dialoge->angezeigt().size(), f.vorherDaheim ? 1u : 2u);
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelbestand(gaffa), 3.0);
    EXPECT_EQ(gaffaAusgegeben(), 2);
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(c)}), 0);
    EXPECT_FALSE(w->Frame3->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Ruecknahme, DaheimZurueck,
                         ::testing::Values(Rücknahmefall{"SchonDaheim", true}, Rücknahmefall{"WaehrendDerFrage", false}),
                         testumgebung::NachName());

// The case at home holds 5 cables; order n needs 1 of them, the case and
// the 2 spotlights. The surplus panel (the guard's "Containerinhalt
// anzeigen") takes the 4 extra out by count and is closed; the case then goes
// out whole on order n. Spotlight 1001, scanned next, is issued: a case shown
// at home that has since gone out on this same order refuses nothing.
TEST_F(Daheim, NachDemUeberzahlpanelGehtDieNaechsteAusgabeHinaus)
{
    db().ausführen(QStringLiteral("DELETE FROM Ladeliste WHERE AuftragID = ? AND ((ArtikelID = ? AND HerkunftID = 1) OR (ArtikelID = ? AND HerkunftID = 22))"),
                   {Wert(n), Wert(kabel), Wert(gaffa)});
    bedarf(kabel, 1, 1);
    einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), Wert(c)},
                                                {QStringLiteral("ArtikelID"), Wert(kabel)},
                                                {QStringLiteral("HerkunftID"), 1},
                                                {QStringLiteral("InventarNr"), 0},
                                                {QStringLiteral("LieferantID"), 0},
                                                {QStringLiteral("Anzahl"), 5},
                                                {QStringLiteral("gelöscht"), false},
                                                {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    scannen(QStringLiteral("7001"));
    ASSERT_TRUE(w->Frame9->isVisible());
    w->Option1[4]->setChecked(true);
    auftragstest::klicken(w->Command18);
    ASSERT_TRUE(w->Frame2->isVisible());
    ASSERT_EQ(w->Grid4->text(2, 0), QStringLiteral("Kabel"));
    zelleKlicken(w->Grid4, 2, 0);
    ASSERT_TRUE(w->Frame1->isVisible());
    anzahl(QStringLiteral("4"));
    ASSERT_EQ(imCase(), 1);
    auftragstest::klicken(w->Command4);
    ASSERT_FALSE(w->Frame2->isVisible());

    scannen(QStringLiteral("7001"));
    ASSERT_TRUE(dialoge->angezeigt().empty());
    ASSERT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(c)}), n);
    scannen(QStringLiteral("1001"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND InventarNr = ?"), {Wert(n), Wert(teil[0])}), 1);
}

} // namespace
} // namespace ausgangstest
