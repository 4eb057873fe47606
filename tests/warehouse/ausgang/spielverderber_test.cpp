// Goods out against a second workstation that writes between the user's
// choice and the booking: the system issue, the container choice that covers
// a shortage, the guard's options after a correction, and the vehicle panel.
// Each case expects the window's own refusal with nothing written, or the
// change applied as a change; the figures are those the case works out.
#include "warehouse/listenklick.h"
#include "umgebung.h"

#include "../../support/arbeitsplatz.h"
#include "../../support/faelle.h"

#include "core/zustand.h"
#include "platform/controls/gitter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <optional>

namespace ausgangstest {
namespace {

constexpr long kPosition = 500;

const QString kAnderer = QStringLiteral("Ein anderer Arbeitsplatz hat inzwischen Material dieses Artikels ausgegeben.\r");

class Nebenher : public MitZweitemPlatz {
public:
    using MitZweitemPlatz::n;
    using MitZweitemPlatz::platz2;
    using MitZweitemPlatz::m;
    using MitZweitemPlatz::ausgabe;

    static platform::db::Verbindung& zweite() { return core::zustand().Datenbank; }

    long long ausgegeben(long auftragNr, long artikelID)
    {
        return zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ?"),
                    {Wert(auftragNr), Wert(artikelID)});
    }
    void anzahl(const QString& text)
    {
        w->Text2->selectAll();
        tippen(w->Text2, text);
        taste(w->Text2, Qt::Key_Return);
    }
    QRadioButton* option(int i) { return w->findChild<QRadioButton*>(QStringLiteral("Option1_%1").arg(i)); }
    void wählen(int i)
    {
        ASSERT_TRUE(option(i)->isVisible());
        option(i)->setChecked(true);
        auftragstest::klicken(w->Command18);
    }
};

// --- the system issue --------------------------------------------------------------------

// The system position of order n: 1 stand (1 in stock), 2 dimmers (6 in
// stock); order n also needs 2 dimmers loose. Vehicle "LKW 1" is chosen.
class SystemNebenher : public Nebenher {
public:
    long stativ = 0, dimmer = 0, lkw = 0;

    void SetUp() override
    {
        Nebenher::SetUp();
        einfügen(QStringLiteral("Auftragsdetaills"), {{QStringLiteral("DetaillID"), Wert(kPosition)},
                                                     {QStringLiteral("AuftragID"), Wert(n)},
                                                     {QStringLiteral("HerkunftID"), 3},
                                                     {QStringLiteral("ArtikelID"), 1},
                                                     {QStringLiteral("Anzahl"), 1},
                                                     {QStringLiteral("Artikel"), QStringLiteral("Lichtsystem")},
                                                     {QStringLiteral("gelöscht"), false},
                                                     {QStringLiteral("gesperrt"), QStringLiteral("0")}});
        stativ = mietartikel(QStringLiteral("Stativ"), 1);
        dimmer = mietartikel(QStringLiteral("Dimmer"), 6);
        ladeliste(n, kPosition, stativ, 1, 1, tag(2022, 6, 1, 8), tag(2022, 6, 3, 18));
        ladeliste(n, kPosition, dimmer, 1, 2, tag(2022, 6, 1, 8), tag(2022, 6, 3, 18));
        bedarf(dimmer, 1, 2);
        lkw = static_cast<long>(einfügen(QStringLiteral("AuftragsFahrzeuge"), {{QStringLiteral("AuftragID"), Wert(n)},
                                                                             {QStringLiteral("Bezeichnung"), QStringLiteral("LKW 1")},
                                                                             {QStringLiteral("gelöscht"), false}}));
    }
};

struct Systemfall {
    const char* name;
    std::function<void(SystemNebenher&)> schritt;
    QString meldung;            // the refusal shown, empty: none
    long long stative, dimmer;  // issued to order n afterwards
    int systeme;                // entries of the system list afterwards
};

class SystemausgabeNebenher : public SystemNebenher, public ::testing::WithParamInterface<Systemfall> {};

TEST_P(SystemausgabeNebenher, JedeZeileWirdUnterDerSperreGeprueft)
{
    const Systemfall& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    eintragKlicken(w->List7, QStringLiteral("LKW 1"));
    ASSERT_EQ(w->List9->count(), 1);
    eintragKlicken(w->List9, QStringLiteral("Lichtsystem"));
    ASSERT_TRUE(w->Command5->isEnabled());
    testumgebung::Dazwischen dazwischen(*platz2, [&] { f.schritt(*this); });
    if (!f.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, f.meldung);
    auftragstest::klicken(w->Command5);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dialoge->angezeigt().size(), f.meldung.isEmpty() ? 0u : 1u);
    if (!f.meldung.isEmpty()) EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(ausgegeben(n, stativ), f.stative);
    EXPECT_EQ(ausgegeben(n, dimmer), f.dimmer);
    EXPECT_EQ(w->List9->count(), f.systeme);
    // Order m's rows are as the other workstation left them.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND FahrzeugID <> 0"), {Wert(m)}), 0);
    EXPECT_TRUE(w->Text1->isEnabled());
}

const QString kPositionFehlt = QStringLiteral("Die Position ist nicht mehr vorhanden!\nSie wurde inzwischen gelöscht.");

INSTANTIATE_TEST_SUITE_P(
    Ausgang, SystemausgabeNebenher,
    ::testing::Values(
        Systemfall{"OhneStoerung", [](SystemNebenher&) {}, QString(), 1, 2, 1},
        // The position was deleted with its dispatch rows: the loose dimmers'
        // demand stays, but nothing of the system goes out.
        Systemfall{"PositionGeloescht",
                   [](SystemNebenher& t) {
                       t.zweite().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET gelöscht = true WHERE DetaillID = ?"), {Wert(kPosition)});
                       t.zweite().ausführen(QStringLiteral("DELETE FROM Ladeliste WHERE DetaillID = ? AND AuftragID = ?"),
                                            {Wert(kPosition), Wert(t.n)});
                   },
                   kPositionFehlt, 0, 0, 0},
        // Deleted, and its row taken by a position of order m with the same rows.
        Systemfall{"GeloeschtUndNeuVergeben",
                   [](SystemNebenher& t) {
                       t.zweite().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET AuftragID = ? WHERE DetaillID = ?"),
                                            {Wert(t.m), Wert(kPosition)});
                       t.zweite().ausführen(QStringLiteral("UPDATE Ladeliste SET AuftragID = ? WHERE DetaillID = ?"), {Wert(t.m), Wert(kPosition)});
                   },
                   kPositionFehlt, 0, 0, 0},
        // The only stand went out with order m: that row is refused, the dimmers go.
        Systemfall{"StativMitEinemAnderenAuftragUnterwegs", [](SystemNebenher& t) { t.ausgabe(t.m, t.stativ, 1); },
                   kAnderer + QStringLiteral("Verfügbar sind nur noch:  0"), 0, 2, 1},
        // Another workstation issued 3 of the order's 4 dimmers: the stand
        // goes, the system's 2 do not go beyond the demand.
        Systemfall{"DimmerInzwischenAusgegeben", [](SystemNebenher& t) { t.ausgabe(t.n, t.dimmer, 3); },
                   kAnderer + QStringLiteral("Der Auftrag benötigt nur noch:  1"), 1, 3, 1},
        // The chosen vehicle was deleted and its row taken for order m: nothing
        // goes out, in that vehicle or in none.
        Systemfall{"FahrzeugGeloeschtUndNeuVergeben",
                   [](SystemNebenher& t) {
                       t.zweite().ausführen(QStringLiteral("UPDATE AuftragsFahrzeuge SET AuftragID = ?, Bezeichnung = 'Sprinter' WHERE FahrzeugID = ?"),
                                            {Wert(t.m), Wert(t.lkw)});
                   },
                   QStringLiteral("Das Fahrzeug ist nicht mehr vorhanden."), 0, 0, 1}),
    testumgebung::NachName());

// --- the container choice ----------------------------------------------------------------

// 4 cables; 1 is out with order m in "Case" Nr. 2, 2 lie packed in "Case"
// Nr. 1 at home: 1 is free on the shelf. Order n needs 3.
class Containerwahl : public Nebenher {
public:
    long kabel = 0, koffer = 0, daheim = 0, unterwegs = 0;

    long kiste(int nr, long auftragNr)
    {
        const long teil = gerät(koffer, QStringLiteral(" 700%1").arg(nr));
        return static_cast<long>(einfügen(QStringLiteral("Container"), {{QStringLiteral("Name"), QStringLiteral("Case")},
                                                                      {QStringLiteral("lfdNr"), nr},
                                                                      {QStringLiteral("ArtikelID"), Wert(koffer)},
                                                                      {QStringLiteral("HerkunftID"), 1},
                                                                      {QStringLiteral("InventarNr"), Wert(teil)},
                                                                      {QStringLiteral("LieferantID"), 0},
                                                                      {QStringLiteral("AuftragID"), Wert(auftragNr)},
                                                                      {QStringLiteral("gelöscht"), false},
                                                                      {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    void inhalt(long container, int anzahl)
    {
        einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), Wert(container)},
                                                    {QStringLiteral("ArtikelID"), Wert(kabel)},
                                                    {QStringLiteral("HerkunftID"), 1},
                                                    {QStringLiteral("InventarNr"), 0},
                                                    {QStringLiteral("LieferantID"), 0},
                                                    {QStringLiteral("Anzahl"), anzahl},
                                                    {QStringLiteral("gelöscht"), false},
                                                    {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    }
    long long imKoffer(long container)
    {
        return zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Containerinhalt WHERE ContainerID = ? AND gelöscht = false"), {Wert(container)});
    }
    void SetUp() override
    {
        Nebenher::SetUp();
        kabel = mietartikel(QStringLiteral("Kabel"), 4);
        koffer = mietartikel(QStringLiteral("Koffer"), 0);
        daheim = kiste(1, 0);
        unterwegs = kiste(2, m);
        inhalt(daheim, 2);
        inhalt(unterwegs, 1);
        ausgabe(m, kabel, 1, 0, unterwegs);
        bedarf(kabel, 1, 3);
    }
    // The guard for 3 cables, its container option, and the case at home chosen.
    void kisteWählen()
    {
        ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
        ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("Kabel")));
        anzahl(QStringLiteral("3"));
        ASSERT_TRUE(w->Frame9->isVisible());
        ASSERT_EQ(w->FehlNr->text(), QStringLiteral("0"));
        ASSERT_NO_FATAL_FAILURE(wählen(4));
        ASSERT_TRUE(w->Frame10->isVisible());
        // Only the case at home is offered: what the case out with order m
        // holds is not on the shelf.
        ASSERT_EQ(zeilen(w->Grid2), QStringList{QStringLiteral("Case Nr.  1| 2| %1||").arg(daheim)});
        zelleKlicken(w->Grid2, 2, 0);
        ASSERT_EQ(w->Text6->text(), QStringLiteral("2"));
        ASSERT_EQ(w->Label29->text(), QStringLiteral("1"));
    }
};

struct Wahlfall {
    const char* name;
    std::function<void(Containerwahl&)> schritt;
    QString meldung;
    long long ausgegeben;  // cables issued to order n afterwards
    long long imKoffer;    // cables left in the case at home
};

class ContainerwahlNebenher : public Containerwahl, public ::testing::WithParamInterface<Wahlfall> {};

TEST_P(ContainerwahlNebenher, DerGewaehlteContainerWirdUnterDerSperreGeprueft)
{
    const Wahlfall& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(kisteWählen());
    testumgebung::Dazwischen dazwischen(*platz2, [&] { f.schritt(*this); });
    if (!f.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, f.meldung);
    auftragstest::klicken(w->Command15);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dialoge->angezeigt().size(), f.meldung.isEmpty() ? 0u : 1u);
    EXPECT_EQ(ausgegeben(n, kabel), f.ausgegeben);
    EXPECT_EQ(imKoffer(daheim), f.imKoffer);
    EXPECT_EQ(imKoffer(unterwegs), 1);
    EXPECT_EQ(ausgegeben(m, kabel), 1);
    EXPECT_FALSE(w->Frame10->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Ausgang, ContainerwahlNebenher,
    ::testing::Values(
        Wahlfall{"OhneStoerung", [](Containerwahl&) {}, QString(), 3, 0},
        Wahlfall{"KisteMitEinemAnderenAuftragUnterwegs",
                 [](Containerwahl& t) {
                     t.zweite().ausführen(QStringLiteral("UPDATE Container SET AuftragID = ? WHERE ContainerID = ?"), {Wert(t.m), Wert(t.daheim)});
                 },
                 QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!"), 0, 2},
        Wahlfall{"KisteGeloescht",
                 [](Containerwahl& t) {
                     t.zweite().ausführen(QStringLiteral("UPDATE Container SET gelöscht = true WHERE ContainerID = ?"), {Wert(t.daheim)});
                 },
                 QStringLiteral("Dieser Container ist nicht mehr vorhanden!"), 0, 2},
        // One of the two was taken out of the case meanwhile: only what it
        // still holds comes out of it.
        Wahlfall{"InhaltVerringert",
                 [](Containerwahl& t) {
                     t.zweite().ausführen(QStringLiteral("UPDATE Containerinhalt SET Anzahl = 1 WHERE ContainerID = ?"), {Wert(t.daheim)});
                 },
                 QString(), 2, 0}),
    testumgebung::NachName());

// --- the guard of a correction -----------------------------------------------------------

// The correction of an issued line raises a guard whose figure is what may be
// out after the correction; its option finishes the correction with it.
struct Korrekturfall {
    const char* name;
    int lager;           // cables in stock
    int beiM;            // of them out with order m
    int bedarf;          // order n's demand
    int ausgegeben;      // issued to order n by the panel
    int zurück;          // of them back at goods in
    const char* getippt; // the corrected count
    const char* wächter; // the guard raised
    int option;
    QString angebot;     // the option's text
    long long danach;    // issued to order n afterwards (what is out: less zurück)
};

class KorrekturWächter : public Nebenher, public ::testing::WithParamInterface<Korrekturfall> {};

TEST_P(KorrekturWächter, DieOptionBeendetDieKorrektur)
{
    const Korrekturfall& f = GetParam();
    const long kabel = mietartikel(QStringLiteral("Kabel"), f.lager);
    bedarf(kabel, 1, f.bedarf);
    if (f.beiM > 0) ausgabe(m, kabel, f.beiM);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("Kabel")));
    anzahl(QString::number(f.ausgegeben));
    ASSERT_EQ(ausgegeben(n, kabel), f.ausgegeben);
    if (f.zurück > 0)
        db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = ?, Personal = ? WHERE ArtikelID = ? AND AuftragID = ?"),
                       {Wert(f.zurück), Wert(person), Wert(kabel), Wert(n)});

    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Kabel")));
    anzahl(QString::fromUtf8(f.getippt));
    ASSERT_TRUE(w->Frame9->isVisible());
    EXPECT_EQ(w->FehlNr->text(), QString::fromUtf8(f.wächter));
    EXPECT_EQ(option(f.option)->text(), f.angebot);
    ASSERT_NO_FATAL_FAILURE(wählen(f.option));

    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_FALSE(w->Frame9->isVisible());
    EXPECT_EQ(ausgegeben(n, kabel), f.danach);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Nz(Sum(Anzahlzurück), 0) FROM Kommissionen WHERE ArtikelID = ? AND AuftragID = ?"),
                   {Wert(kabel), Wert(n)}),
              f.zurück);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Materialfluss WHERE ArtikelID = ? AND AuftragID = ? AND Warenausgang = true"),
                   {Wert(kabel), Wert(n)}),
              f.danach);
    EXPECT_EQ(ausgegeben(m, kabel), f.beiM);
    EXPECT_TRUE(w->Text1->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Ausgang, KorrekturWächter,
    ::testing::Values(
        // 2 of 3 issued, corrected to 4: the demand allows 3 out.
        Korrekturfall{"UeberDemBedarf", 5, 0, 3, 2, 0, "4", "3", 4, QStringLiteral("Nur die gebuchte Anzahl von 3 Stück ausgeben"), 3},
        // 2 of 5 issued, 1 more with order m, corrected to 5: 4 - 1 = 3 may be out.
        Korrekturfall{"UeberDemBestand", 4, 1, 5, 2, 0, "5", "0", 5,
                      QStringLiteral("Nur den verfügbaren Bestand von 3 Stück ausgeben"), 3},
        // 3 of 5 issued, 1 back, corrected to 6: 5 - 1 = 4 may be out, 5 issued in all.
        Korrekturfall{"MitRueckgabe", 5, 0, 5, 3, 1, "6", "3", 4, QStringLiteral("Nur die gebuchte Anzahl von 4 Stück ausgeben"), 5}),
    testumgebung::NachName());

// --- the vehicle panel -------------------------------------------------------------------

// Vehicle "Sprinter" of order n; a deleted vehicle "Alt" (of order 99) waits
// to be taken again. Another workstation writes right before "OK" or
// "&Löschen" writes.
class FahrzeugNebenher : public Nebenher {
public:
    long sprinter = 0, alt = 0;

    void SetUp() override
    {
        Nebenher::SetUp();
        sprinter = static_cast<long>(einfügen(QStringLiteral("AuftragsFahrzeuge"), {{QStringLiteral("AuftragID"), Wert(n)},
                                                                                  {QStringLiteral("Bezeichnung"), QStringLiteral("Sprinter")},
                                                                                  {QStringLiteral("gelöscht"), false}}));
        alt = static_cast<long>(einfügen(QStringLiteral("AuftragsFahrzeuge"), {{QStringLiteral("AuftragID"), 99},
                                                                             {QStringLiteral("Bezeichnung"), QStringLiteral("Alt")},
                                                                             {QStringLiteral("gelöscht"), true}}));
    }
    // "Bezeichnung|AuftragID|gelöscht" of every vehicle row, by id.
    QStringList fahrzeuge()
    {
        QStringList z;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Bezeichnung, AuftragID, gelöscht FROM AuftragsFahrzeuge ORDER BY FahrzeugID"));
        for (; !rs.eof(); rs.nächsterDatensatz())
            z << QStringLiteral("%1|%2|%3").arg(rs.feld(0).alsText()).arg(rs.feld(1).alsGanzzahl()).arg(rs.feld(2).alsGanzzahl());
        return z;
    }
};

struct Fahrzeugfall {
    const char* name;
    enum { neu, umbenennen, löschen } was;
    std::function<void(FahrzeugNebenher&)> schritt;
    QString meldung;
    // The vehicle rows afterwards, by id: n stands for order n, %1 for order m.
    QStringList danach;
};

class FahrzeugpanelNebenher : public FahrzeugNebenher, public ::testing::WithParamInterface<Fahrzeugfall> {};

TEST_P(FahrzeugpanelNebenher, SchreibtNurDasGehalteneFahrzeug)
{
    const Fahrzeugfall& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    if (f.was == Fahrzeugfall::neu) {
        auftragstest::klicken(w->Command14);
    } else {
        eintragKlicken(w->List7, QStringLiteral("Sprinter"), true);
    }
    ASSERT_TRUE(w->Frame8->isVisible());
    testumgebung::Dazwischen dazwischen(*platz2, [&] { f.schritt(*this); });
    if (f.was == Fahrzeugfall::löschen) dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Fahrzeug wirklich löschen?"));
    if (!f.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, f.meldung);
    if (f.was == Fahrzeugfall::löschen) {
        auftragstest::klicken(w->Command21);
    } else {
        w->Text4->clear();
        tippen(w->Text4, QStringLiteral("LKW"));
        taste(w->Text4, Qt::Key_Return);
    }
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(w->Frame8->isVisible());
    QStringList erwartet;
    for (QString z : f.danach) erwartet << z.replace(QStringLiteral("|n|"), QStringLiteral("|%1|").arg(n)).replace(QStringLiteral("%1"), QString::number(m));
    EXPECT_EQ(fahrzeuge(), erwartet);
    EXPECT_TRUE(w->Text1->isEnabled());
}

const QString kFahrzeugFehlt = QStringLiteral("Das Fahrzeug ist nicht mehr vorhanden.");

INSTANTIATE_TEST_SUITE_P(
    Ausgang, FahrzeugpanelNebenher,
    ::testing::Values(
        Fahrzeugfall{"NeuOhneStoerung", Fahrzeugfall::neu, [](FahrzeugNebenher&) {}, QString(),
                     {QStringLiteral("Sprinter|n|0"), QStringLiteral("LKW|n|0")}},
        // The deleted row was taken by order m meanwhile: the new vehicle gets a row of its own.
        Fahrzeugfall{"NeuGeloeschteZeileInzwischenVergeben", Fahrzeugfall::neu,
                     [](FahrzeugNebenher& t) {
                         t.zweite().ausführen(QStringLiteral("UPDATE AuftragsFahrzeuge SET AuftragID = ?, Bezeichnung = 'Bus', gelöscht = false "
                                                             "WHERE FahrzeugID = ?"),
                                              {Wert(t.m), Wert(t.alt)});
                     },
                     QString(),
                     {QStringLiteral("Sprinter|n|0"), QStringLiteral("Bus|%1|0"), QStringLiteral("LKW|n|0")}},
        Fahrzeugfall{"UmbenennenGeloescht", Fahrzeugfall::umbenennen,
                     [](FahrzeugNebenher& t) {
                         t.zweite().ausführen(QStringLiteral("UPDATE AuftragsFahrzeuge SET gelöscht = true WHERE FahrzeugID = ?"), {Wert(t.sprinter)});
                     },
                     kFahrzeugFehlt, {QStringLiteral("Sprinter|n|-1"), QStringLiteral("Alt|99|-1")}},
        Fahrzeugfall{"LoeschenGeloeschtUndNeuVergeben", Fahrzeugfall::löschen,
                     [](FahrzeugNebenher& t) {
                         t.zweite().ausführen(QStringLiteral("UPDATE AuftragsFahrzeuge SET AuftragID = ?, Bezeichnung = 'Bus' WHERE FahrzeugID = ?"),
                                              {Wert(t.m), Wert(t.sprinter)});
                     },
                     kFahrzeugFehlt, {QStringLiteral("Bus|%1|0"), QStringLiteral("Alt|99|-1")}}),
    testumgebung::NachName());

} // namespace
} // namespace ausgangstest
