// Goods in and what goods out sold: sold material does not come back by
// count or with its case, and leaves "Zurückzubuchendes Material" with the
// last of what is out; "Alles zurück" keeps an earlier return's person and
// confirmation; the return note shows the quantities it confirms; a
// sub-hired position is freed under whichever of the supplier's offers it
// stands.
#include "umgebung.h"

#include "../../support/arbeitsplatz.h"

#include "platform/controls/gitter.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "support/faelle.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <optional>
#include <tuple>

namespace eingangstest {
namespace {

namespace pp = platform::print;
using platform::dialogs::Druckerwahl;

class Verkauft : public MitWareneingang {
protected:
    std::optional<testumgebung::ZweiterArbeitsplatz> platz2;
    long gaffa = 0;
    long kiste = 0;
    long fall = 0;       // the case's item, barcode " 3001"
    long container = 0;  // "Kiste" Nr. 5

    void SetUp() override
    {
        MitWareneingang::SetUp();
        platz2.emplace(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        const long eg = static_cast<long>(einfügen(QStringLiteral("ArtikelgruppenEinkauf"), {{QStringLiteral("Artikelgruppe"), QStringLiteral("Verbrauch")},
                                                                                          {QStringLiteral("gelöscht"), false}}));
        gaffa = static_cast<long>(einfügen(QStringLiteral("Artikel"), {{QStringLiteral("Artikel"), QStringLiteral("Gaffa")},
                                                                      {QStringLiteral("MengeneinheitsID"), 1},
                                                                      {QStringLiteral("ArtikelgruppenID"), Wert(eg)},
                                                                      {QStringLiteral("gelöscht"), false}}));
        einfügen(QStringLiteral("Containertypen"), {{QStringLiteral("Name"), QStringLiteral("Kiste")}, {QStringLiteral("gelöscht"), false}});
        kiste = mietartikel(QStringLiteral("Transportkiste"), true);
        fall = gerät(kiste, QStringLiteral(" 3001"));
        container = static_cast<long>(einfügen(QStringLiteral("Container"), {{QStringLiteral("InventarNr"), Wert(fall)},
                                                                            {QStringLiteral("Name"), QStringLiteral("Kiste")},
                                                                            {QStringLiteral("lfdNr"), 5},
                                                                            {QStringLiteral("gelöscht"), false}}));
    }
    void TearDown() override
    {
        platz2.reset();
        MitWareneingang::TearDown();
    }
    // The names of the article rows Grid3 lists.
    QStringList draußen()
    {
        QStringList z;
        for (int r = 2; r < w->Grid3->zeilen(); ++r)
            if (!w->Grid3->text(r, 2).trimmed().isEmpty()) z << w->Grid3->text(r, 0) + QLatin1Char('|') + w->Grid3->text(r, 1);
        return z;
    }
    void zeileKlicken(const QString& name)
    {
        for (int r = 2; r < w->Grid3->zeilen(); ++r)
            if (w->Grid3->text(r, 1) == name) {
                zelleKlicken(w->Grid3, r, 1);
                return;
            }
        ADD_FAILURE() << "keine Zeile " << name.toStdString();
    }
};

// The case went out with 4 cables, 3 rolls of "Gaffa" sold and a spotlight
// sold out of the rental stock. It comes back "ohne Inhaltskontrolle komplett
// eingelagert": the cables and the case are back, the sold rows stay as
// sold, and the case is at home again. With nothing else out, the sold lines
// leave the material to take back.
TEST_F(Verkauft, DerContainerBringtVerkauftesNichtZurueck)
{
    const long long zKabel = ausgeben(kabel, 1, 4, 0, 0, container);
    const long long zGaffa = ausgeben(gaffa, 22, 3, 0, 0, container);
    const long long zVerkauft = ausgeben(scheinwerfer, 24, 1, teil[1], 0, container);
    const long long zFall = ausgeben(kiste, 1, 1, fall, 0, container);
    db().ausführen(QStringLiteral("UPDATE Container SET AuftragID = ? WHERE ContainerID = ?"), {Wert(n), Wert(container)});
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    EXPECT_EQ(draußen(), (QStringList{QStringLiteral(" 4|Kabel"), QStringLiteral(" 1|Scheinwerfer"), QStringLiteral(" 1|Transportkiste"),
                                      QStringLiteral(" 3|Gaffa")}));
    // A click on a sold line opens nothing and says why.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieses Material wurde verkauft und wird hier nicht zurückgebucht!\r"
                                                          "Unverbrauchtes nimmt die Materialausgabe zurück."));
    zeileKlicken(QStringLiteral("Gaffa"));
    EXPECT_FALSE(w->Frame1->isVisible());
    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());

    scannen(QStringLiteral("3001"));
    ASSERT_TRUE(w->Frame2->isVisible());
    // What the case should hold: the cables and the case, nothing sold.
    QStringList sollte;
    for (const QString& z : zeilen(w->Grid2)) sollte << z.section(QLatin1Char('|'), 0, 1);
    EXPECT_EQ(sollte, (QStringList{QStringLiteral(" 4|Kabel"), QStringLiteral(" 1|Transportkiste")}));
    klicken(w->Option2[1]);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Sind Sie sicher dass der Container vollständig ist?"));
    klicken(w->Command4);
    EXPECT_EQ(kommission(zKabel), QStringLiteral("4|4|%1|0|%2").arg(person).arg(container));
    EXPECT_EQ(kommission(zFall), QStringLiteral("1|1|%1|0|%2").arg(person).arg(container));
    EXPECT_EQ(kommission(zGaffa), QStringLiteral("3|0|0|0|%1").arg(container));
    EXPECT_EQ(kommission(zVerkauft), QStringLiteral("1|0|0|0|%1").arg(container));
    EXPECT_EQ(bewegungen(), (QStringList{QStringLiteral("%1|1|0|4|0").arg(kabel), QStringLiteral("%1|1|0|1|%2").arg(kiste).arg(fall)}));
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(container)}), 0);
    EXPECT_TRUE(draußen().isEmpty());
}

// A case packed by an older version: out on order n with 4 cables and 3
// rolls of "Gaffa" sold with it, the rolls listed in its contents too. Back
// "komplett eingelagert" or with "Alles zurück", it lists the 4 cables and
// no Gaffa: its next issue sells none.
struct Heimweg {
    const char* name;
    bool allesZurück;
};

class VerkauftesImAltenContainer : public Verkauft, public ::testing::WithParamInterface<Heimweg> {};

TEST_P(VerkauftesImAltenContainer, KommtOhneIhnZurueck)
{
    ausgeben(kabel, 1, 4, 0, 0, container);
    ausgeben(gaffa, 22, 3, 0, 0, container);
    ausgeben(kiste, 1, 1, fall, 0, container);
    db().ausführen(QStringLiteral("UPDATE Container SET AuftragID = ? WHERE ContainerID = ?"), {Wert(n), Wert(container)});
    for (const auto& [artikel, herkunft, anzahl] : {std::tuple{kabel, 1, 4}, std::tuple{gaffa, 22, 3}})
        einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), Wert(container)}, {QStringLiteral("ArtikelID"), Wert(artikel)},
                                                    {QStringLiteral("HerkunftID"), herkunft}, {QStringLiteral("InventarNr"), 0},
                                                    {QStringLiteral("LieferantID"), 0}, {QStringLiteral("Anzahl"), anzahl},
                                                    {QStringLiteral("gelöscht"), false}, {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    if (GetParam().allesZurück) {
        klicken(w->Command11);
    } else {
        scannen(QStringLiteral("3001"));
        ASSERT_TRUE(w->Frame2->isVisible());
        klicken(w->Option2[1]);
        dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Sind Sie sicher dass der Container vollständig ist?"));
        klicken(w->Command4);
    }
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(container)}), 0);
    const QString im = QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Containerinhalt WHERE ContainerID = ? AND ArtikelID = ? AND gelöscht = false");
    EXPECT_EQ(zahl(im, {Wert(container), Wert(kabel)}), 4);
    EXPECT_EQ(zahl(im, {Wert(container), Wert(gaffa)}), 0);
    // The sale stays as it was.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) - Sum(Anzahlzurück) FROM Kommissionen WHERE ArtikelID = ?"), {Wert(gaffa)}), 3);
}

INSTANTIATE_TEST_SUITE_P(Verkauft, VerkauftesImAltenContainer,
                         ::testing::Values(Heimweg{"KomplettEingelagert", false}, Heimweg{"AllesZurueck", true}), testumgebung::NachName());

// The content check of the case lists what came in it and can come back:
// the cables and the case, not the sold rolls nor the sold spotlight.
TEST_F(Verkauft, DieInhaltskontrolleNenntNichtsVerkauftes)
{
    ausgeben(kabel, 1, 4, 0, 0, container);
    ausgeben(gaffa, 22, 3, 0, 0, container);
    ausgeben(scheinwerfer, 24, 1, teil[1], 0, container);
    ausgeben(kiste, 1, 1, fall, 0, container);
    db().ausführen(QStringLiteral("UPDATE Container SET AuftragID = ? WHERE ContainerID = ?"), {Wert(n), Wert(container)});
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    scannen(QStringLiteral("3001"));
    ASSERT_TRUE(w->Frame2->isVisible());
    QStringList gelistet;
    for (int r = 2; r < w->Grid2->zeilen(); ++r) gelistet << w->Grid2->text(r, 0) + QLatin1Char('|') + w->Grid2->text(r, 1);
    EXPECT_EQ(gelistet, (QStringList{QStringLiteral(" 4|Kabel"), QStringLiteral(" 1|Transportkiste")}));
}

// 6 of 10 cables came back with Frau Berg and a return note confirmed them;
// "Alles zurück" takes the other 4 on a row of their own.
TEST_F(Verkauft, AllesZurueckLaesstDieFruehereRueckgabeStehen)
{
    const long long zKabel = ausgeben(kabel, 1, 10);
    ausgeben(gaffa, 22, 2);
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 6, RücklieferID = ?, Rückgabebestätigt = 6, Personal = ? WHERE rowid = ?"),
                   {Wert(berg), Wert(person), Wert(zKabel)});
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    klicken(w->Command11);
    EXPECT_EQ(kommission(zKabel), QStringLiteral("6|6|%1|%2|0").arg(person).arg(berg));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Rückgabebestätigt FROM Kommissionen WHERE rowid = ?"), {Wert(zKabel)}), 6);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE ArtikelID = ? AND Anzahl = 4 AND Anzahlzurück = 4 AND RücklieferID = 0 "
                                  "AND Rückgabebestätigt = 0 AND Personal = ?"),
                   {Wert(kabel), Wert(person)}),
              1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahlzurück) FROM Kommissionen WHERE ArtikelID = ?"), {Wert(kabel)}), 10);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Kommissionen WHERE ArtikelID = ?"), {Wert(kabel)}), 10);
    // A second press finds nothing out.
    klicken(w->Command11);
    EXPECT_EQ(bewegungen().size(), 1);
    EXPECT_EQ(bewegungen(), QStringList{QStringLiteral("%1|1|0|4|0").arg(kabel)});
    // The sold rolls stay sold, and nothing is left to take back.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahlzurück) FROM Kommissionen WHERE ArtikelID = ?"), {Wert(gaffa)}), 0);
    EXPECT_TRUE(draußen().isEmpty());
}

// Another workstation counts the other 4 cables back while the note is being
// drawn: the paper lists the 6 it confirms.
class Zwischendurch : public pp::AufzeichnungsZiel {
public:
    std::function<void()> schritt;

protected:
    void textZeichnen(QPointF obenLinks, const QString& zeile, bool zeilenende) override
    {
        if (schritt) {
            auto s = std::move(schritt);
            schritt = nullptr;
            s();
        }
        AufzeichnungsZiel::textZeichnen(obenLinks, zeile, zeilenende);
    }
};

TEST_F(Verkauft, DerRueckgabescheinZeigtWasErBestaetigt)
{
    const long long zKabel = ausgeben(kabel, 1, 10);
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 6 WHERE rowid = ?"), {Wert(zKabel)});
    Zwischendurch papier;
    pp::DruckerErsatz ersatz(papier);
    papier.schritt = [&] {
        platz2->als([&] { db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 10 WHERE rowid = ?"), {Wert(zKabel)}); });
    };
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    dialoge->druckerBeantworten(Druckerwahl{});
    klicken(w->Command13);
    ASSERT_FALSE(papier.schritt);
    QStringList zeilen;
    QMap<double, QStringList> tabelle;
    for (const pp::Vorgang& v : papier.vorgänge(pp::Vorgangsart::Text))
        if (v.y1 > 116 && v.y1 < 200) tabelle[v.y1] << v.text;
    for (const QStringList& t : tabelle) zeilen << t.join(QLatin1Char('|'));
    ASSERT_FALSE(zeilen.isEmpty());
    EXPECT_EQ(zeilen.first(), QStringLiteral(" 6|Kabel"));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Rückgabebestätigt FROM Kommissionen WHERE rowid = ?"), {Wert(zKabel)}), 6);
}

// The supplier has two offers for the cable; the order's position stands
// under the second one, live or deleted. Counting all 3 back frees it.
struct Angebotsfall {
    const char* name;
    bool gelöscht;
};

class ZweitesAngebot : public Verkauft, public ::testing::WithParamInterface<Angebotsfall> {};

TEST_P(ZweitesAngebot, ZugemietetesGanzZurueckGibtDiePositionFrei)
{
    const long lieferant = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Verleih Süd")},
                                                                                 {QStringLiteral("Lieferant"), true},
                                                                                 {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    einfügen(QStringLiteral("ZugAngebote"), {{QStringLiteral("ArtikelbezeichnungID"), Wert(kabel)}, {QStringLiteral("HerkunftID"), 1},
                                             {QStringLiteral("AdressenID"), Wert(lieferant)}, {QStringLiteral("gelöscht"), false}});
    const long zweites = static_cast<long>(einfügen(QStringLiteral("ZugAngebote"), {{QStringLiteral("ArtikelbezeichnungID"), Wert(kabel)},
                                                                                  {QStringLiteral("HerkunftID"), 1},
                                                                                  {QStringLiteral("AdressenID"), Wert(lieferant)},
                                                                                  {QStringLiteral("gelöscht"), GetParam().gelöscht}}));
    ladeliste(n, 1, zweites, 7, 3, tag(2022, 6, 1, 8), tag(2022, 6, 3, 18));
    db().ausführen(QStringLiteral("UPDATE Ladeliste SET Ausgegeben = true"));
    einfügen(QStringLiteral("ZugemBestand"), {{QStringLiteral("AuftragID"), Wert(n)}, {QStringLiteral("LieferantID"), Wert(lieferant)},
                                              {QStringLiteral("ArtikelID"), Wert(kabel)}, {QStringLiteral("HerkunftID"), 1},
                                              {QStringLiteral("Anzahl"), 3}, {QStringLiteral("PersonalID"), Wert(person)},
                                              {QStringLiteral("gelöscht"), false}});
    ausgeben(kabel, 1, 3, 0, lieferant);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    zeileKlicken(QStringLiteral("Kabel von Verleih Süd"));
    ASSERT_TRUE(w->Frame1->isVisible());
    taste(w->Text2, Qt::Key_Return);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Ausgegeben FROM Ladeliste WHERE ArtikelID = ? AND HerkunftID = 7"), {Wert(zweites)}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM ZugemBestand")), 0);
}

INSTANTIATE_TEST_SUITE_P(Verkauft, ZweitesAngebot,
                         ::testing::Values(Angebotsfall{"lebendig", false}, Angebotsfall{"geloescht", true}), testumgebung::NachName());

} // namespace
} // namespace eingangstest
