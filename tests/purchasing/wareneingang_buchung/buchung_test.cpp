// Booking the receipt basket: the worked example of ten pieces and three
// 50 m pieces with 9.50 costs, cash and invoice, the refusals before and
// after the safety question, a cancelled question, a failure that leaves
// both files as they were, a previous year's invoice, and a second
// workstation booking between.
#include "purchasing/wareneingang/umgebung.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/charge.h"
#include "data/fibu.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/skript.h"
#include "schema/fibu.h"
#include "support/arbeitsplatz.h"
#include "support/roh.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

namespace {

using platform::db::Transaktion;
using platform::db::Verbindung;
using platform::db::Wert;
using platform::dialogs::Knopf;

const QString kFrage = QStringLiteral("Sind Sie sicher dass alle Eingaben richtig und vollständig sind?\rSpätere Änderungen sind nicht möglich!");
const QString kVE = QStringLiteral("Stückzahl in Verpackungseinheit?");
const QString kAb = QStringLiteral("Ab welcher Stückzahl ist der Preis gültig?");

class Buchung : public eingangstest::MitWareneingang {
protected:
    const QDate liefer{2026, 3, 2};
    const QDate rechnung{2026, 3, 5};

    // A line with its dimensions and dates as the panel writes them.
    long linie(long artikel, int anzahl, double preis, double länge, int zahlung, bool anVerleih = false,
               const QDate& rechnungsdatum = QDate(2026, 3, 5))
    {
        const long id = zeile(artikel, anzahl, preis, 19, artikel ? holzmann : spedition, zahlung,
                              core::währung(anzahl * preis * länge * 1.19), anVerleih, -1,
                              artikel ? QStringLiteral("Einkauf") : QStringLiteral("Fracht"));
        db().ausführen(QStringLiteral("UPDATE Wareneingangskorb SET Länge = ?, LieferDatum = ?, RechnungsDatum = ? WHERE ID = ?"),
                       {Wert(länge), Wert(liefer), Wert(rechnungsdatum), Wert(id)});
        return id;
    }

    void beispiel(int zahlung)
    {
        linie(schraube, 10, 2.00, 1, zahlung);
        linie(kabel, 3, 0.50, 50, zahlung);
        linie(0, 1, 9.50, 1, 0);
    }

    void buchen()
    {
        ASSERT_NO_FATAL_FAILURE(öffnen());
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        warten();
    }

    QStringList fibu(const QString& jahr, const QStringList& abfragen)
    {
        if (!QFileInfo::exists(schema::fibuDatei(jahr))) return {QStringLiteral("(keine Datei)")};
        testumgebung::Rohzugriff roh(schema::fibuDatei(jahr));
        QStringList z;
        for (const QString& a : abfragen)
            for (const auto& zeile : roh.zeilen(a)) {
                QStringList t;
                for (const Wert& w : zeile) t << w.alsText();
                z << t.join(QLatin1Char('|'));
            }
        return z;
    }

    QStringList ledger(const QString& jahr = QStringLiteral("2026"))
    {
        return fibu(jahr, {QStringLiteral("SELECT ChargenID, ArtikelID, Eingang, Preis, Länge, Datum, LSDatum, BNr, LieferantID, Gegen, "
                                          "PersonalID, Buchungstext FROM ArtikelKonten ORDER BY ID")});
    }
    QStringList buchhaltung(const QString& jahr = QStringLiteral("2026"))
    {
        return fibu(jahr, {QStringLiteral("SELECT ID, KontoSoll, KontoHaben, KontoSteuer, Datum, Buchungssatz, BetragSoll, BetragHaben, "
                                          "BetragSteuerSoll, BetragSteuerHaben FROM FibuJournal"),
                           QStringLiteral("SELECT ID, Konto, Gegenkonto, Datum, Soll, Haben, Text FROM FibuKontoDaten ORDER BY rowid"),
                           QStringLiteral("SELECT 'Nr', Wert FROM Einstellungen WHERE ID = 1")});
    }
    QString tag(const QDate& d) { return Wert(d).alsText(); }
    long korb() { return wert(QStringLiteral("SELECT Count(*) FROM Wareneingangskorb WHERE AdressenID = ?"), {Wert(peters)}).alsGanzzahl(); }

    void antworten(std::initializer_list<const char*> a)
    {
        bool ve = true;
        for (const char* t : a) {
            dialoge->eingabeBeantworten(t ? std::optional<QString>(QString::fromUtf8(t)) : std::nullopt, ve ? kVE : kAb);
            ve = !ve;
        }
    }
};

TEST_F(Buchung, DasBeispielAufRechnung)
{
    beispiel(1);
    const long fremd = static_cast<long>(einfügen(QStringLiteral("AngeboteEinkauf"), {{QStringLiteral("ArtikelID"), Wert(dübel)},
                                                                                      {QStringLiteral("LieferantID"), Wert(spedition)},
                                                                                      {QStringLiteral("ab"), 1},
                                                                                      {QStringLiteral("Preis"), 9.0},
                                                                                      {QStringLiteral("gelöscht"), true}}));
    const long stufe = wert(QStringLiteral("SELECT AngebotID FROM AngeboteEinkauf WHERE ArtikelID = ?"), {Wert(schraube)}).alsGanzzahl();
    // A tier above the count and a deleted one of the article are no offer for it.
    einfügen(QStringLiteral("AngeboteEinkauf"), {{QStringLiteral("ArtikelID"), Wert(schraube)}, {QStringLiteral("LieferantID"), Wert(holzmann)},
                                                 {QStringLiteral("ab"), 100}, {QStringLiteral("Preis"), 0.2}, {QStringLiteral("gelöscht"), false}});
    einfügen(QStringLiteral("AngeboteEinkauf"), {{QStringLiteral("ArtikelID"), Wert(schraube)}, {QStringLiteral("LieferantID"), Wert(holzmann)},
                                                 {QStringLiteral("ab"), 5}, {QStringLiteral("Preis"), 0.3}, {QStringLiteral("gelöscht"), true}});
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    antworten({"10", "5", "1,5", "2,5"});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Vorgang erhält die Nr. 1."));
    ASSERT_NO_FATAL_FAILURE(buchen());

    const long G = 70000 + holzmann;
    const QString tage = QStringLiteral("%1|%2").arg(tag(liefer), tag(rechnung));
    EXPECT_EQ(ledger(), (QStringList{QStringLiteral("1|%1|10|2.2|1|%2|1|%3|%4|%5|Einkauf").arg(schraube).arg(tage).arg(holzmann).arg(G).arg(peters),
                                     QStringLiteral("1|%1|3|0.55|50|%2|1|%3|%4|%5|Einkauf").arg(kabel).arg(tage).arg(holzmann).arg(G).arg(peters)}));
    // Two invoices: the goods 95.00 at 19 % on Holzmann's, tax 18.05, 113.05; the freight 9.50 paid in
    // cash to the carrier, tax 1.805, 1.81, 11.31. T is the sum of both taxes, 19.86.
    EXPECT_EQ(buchhaltung(), (QStringList{QStringLiteral("1|3970|%1|1575|%2|Einkauf|104.5|0|19.86|0").arg(G).arg(tag(liefer)),
                                          QStringLiteral("1|3970||%1|104.5|0|Wareneinkauf").arg(tag(liefer)),
                                          QStringLiteral("1|1000|3970|%1|0|11.31|Wareneinkauf").arg(tag(liefer)),
                                          QStringLiteral("1|%1|3970|%2|0|113.05|Wareneinkauf").arg(G).arg(tag(liefer)),
                                          QStringLiteral("Nr|2")}));
    EXPECT_EQ(wert(QStringLiteral("SELECT letzterEinkauf FROM Artikel WHERE ArtikelID = ?"), {Wert(schraube)}).alsDouble(), 2.2);
    EXPECT_EQ(wert(QStringLiteral("SELECT letzterEinkauf FROM Artikel WHERE ArtikelID = ?"), {Wert(kabel)}).alsDouble(), 0.55);
    const QString heute = tag(QDate::currentDate());
    EXPECT_EQ(wert(QStringLiteral("SELECT ab & '|' & Preis & '|' & VE & '|' & Quelle & '|' & aktualisiert FROM AngeboteEinkauf WHERE AngebotID = ?"),
                   {Wert(stufe)}).alsText(),
              QStringLiteral("5|2|10|Einkauf|%1").arg(heute));
    // Kabel had no tier: the unreferenced deleted one of another article is taken over.
    EXPECT_EQ(wert(QStringLiteral("SELECT ArtikelID & '|' & LieferantID & '|' & ab & '|' & Preis & '|' & VE & '|' & gelöscht FROM AngeboteEinkauf "
                                  "WHERE AngebotID = ?"), {Wert(fremd)}).alsText(),
              QStringLiteral("%1|%2|2|0.5|1.5|0").arg(kabel).arg(holzmann));
    EXPECT_EQ(korb(), 0);
    EXPECT_EQ(gitter(w->Grid2, 1), QStringList());
    ASSERT_EQ(dialoge->angezeigt().size(), 6u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Sicherheitsabfrage"));
    EXPECT_EQ(dialoge->angezeigt()[1].titel, QStringLiteral("Schraube"));
    EXPECT_EQ(dialoge->angezeigt()[3].titel, QStringLiteral("Kabel"));
}

TEST_F(Buchung, BarOhneAutobuchungMeldetNurDieBuchung)
{
    core::zustand().AutomatischeBuchung = false;
    linie(schraube, 4, 25, 1, 0, true);
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    antworten({"1", "1"});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Wareneingang ist gebucht."));
    ASSERT_NO_FATAL_FAILURE(buchen());
    ASSERT_TRUE(dialoge.prüfen());
    // Rental stock 400, cash 1000; 19 % of 100.00.
    EXPECT_EQ(buchhaltung(), (QStringList{QStringLiteral("1|400|1000|1575|%1|Einkauf|100|0|19|0").arg(tag(liefer)),
                                          QStringLiteral("1|400||%1|100|0|Wareneinkauf").arg(tag(liefer)),
                                          QStringLiteral("1|1000|400|%1|0|119|Wareneinkauf").arg(tag(liefer)), QStringLiteral("Nr|2")}));
    EXPECT_EQ(korb(), 0);
    // No voucher number: the last box says that the receipt is booked, over the emptied basket.
    ASSERT_EQ(dialoge->angezeigt().size(), 4u);
    const auto& gebucht = dialoge->angezeigt().back();
    EXPECT_EQ(gebucht.titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(gebucht.symbol, platform::dialogs::Symbol::information);
    EXPECT_EQ(gebucht.knöpfe, platform::dialogs::Knöpfe::ok);
    EXPECT_EQ(gitter(w->Grid2, 1), QStringList());
}

// The packing-unit question proposes the packing unit of the tier that the
// booking changes, else of the tier the line came from; the tier question
// proposes nothing.
struct Packfall {
    const char* name;
    int ab;                // Holzmann's tier of Schraube: from this count on
    const char* ve;        // its packing unit, nullptr: none stored
    bool zeileNenntSie;    // the line was taken from that tier
    const char* vorschlag;
    const char* antwort;
    const char* gespeichert;  // the tier's ab|VE afterwards
};
void PrintTo(const Packfall& f, std::ostream* os) { *os << f.name; }

const Packfall kPackfälle[] = {
    {"DieStufeDerLieferung", 1, "2.5", false, "2,5", "2,5", "4|2.5"},
    {"DieStufeDerZeileUeberDerMenge", 50, "12", true, "12", "12", "50|12"},
    {"EineStufeOhneVerpackungseinheit", 1, nullptr, false, "", "6", "4|6"},
    {"KeineStufeFuerDieseMenge", 50, "12", false, "", "3", "50|12"},
};

class Verpackungseinheit : public Buchung, public ::testing::WithParamInterface<Packfall> {
protected:
    QLocale vorher;
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Buchung::SetUp());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override
    {
        QLocale::setDefault(vorher);
        Buchung::TearDown();
    }
};

TEST_P(Verpackungseinheit, VorgeschlagenIstDieDerStufe)
{
    const Packfall& f = GetParam();
    const long stufe = wert(QStringLiteral("SELECT AngebotID FROM AngeboteEinkauf WHERE ArtikelID = ?"), {Wert(schraube)}).alsGanzzahl();
    db().ausführen(QStringLiteral("UPDATE AngeboteEinkauf SET ab = ?, VE = ? WHERE AngebotID = ?"),
                   {Wert(f.ab), f.ve ? Wert(QString::fromUtf8(f.ve).toDouble()) : Wert(), Wert(stufe)});
    const long id = linie(schraube, 10, 2.00, 1, 1);
    if (f.zeileNenntSie) db().ausführen(QStringLiteral("UPDATE Wareneingangskorb SET AngebotID = ? WHERE ID = ?"), {Wert(stufe), Wert(id)});
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    antworten({f.antwort, "4"});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Vorgang erhält die Nr. 1."));
    ASSERT_NO_FATAL_FAILURE(buchen());
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(dialoge->angezeigt().size(), 4u);
    EXPECT_EQ(dialoge->angezeigt()[1].text, kVE);
    EXPECT_EQ(dialoge->angezeigt()[1].titel, QStringLiteral("Schraube"));
    EXPECT_EQ(dialoge->angezeigt()[1].vorschlag, QString::fromUtf8(f.vorschlag));
    EXPECT_EQ(dialoge->angezeigt()[2].text, kAb);
    EXPECT_EQ(dialoge->angezeigt()[2].vorschlag, QString());
    EXPECT_EQ(wert(QStringLiteral("SELECT ab & '|' & VE FROM AngeboteEinkauf WHERE AngebotID = ?"), {Wert(stufe)}).alsText(),
              QString::fromUtf8(f.gespeichert));
}

INSTANTIATE_TEST_SUITE_P(Fälle, Verpackungseinheit, ::testing::ValuesIn(kPackfälle), [](const auto& i) { return std::string(i.param.name); });

// Money cases: every row to the cent; each payee's lines at one rate are one invoice with its own tax
// to the cent, each tax row the sum of those taxes, each payment on its own account. The basket, the
// preview, the journal, every posting and every batch with the same figures, and they balance.
struct Geldfall {
    const char* name;
    struct Zeile {
        bool kosten;      // a freight line paid to the carrier, else goods from Holzmann
        int anzahl;
        double preis;
        double steuer;
        int zahlung;
        bool dübel = false;   // the goods are Dübel, else Schraube
    };
    std::vector<Zeile> zeilen;
    QStringList korb;       // Grid2: Anzahl|Artikel|Einkauf|Betrag
    QStringList vorschau;   // "H|" and "S|" stand for the two suppliers' accounts
    const char* journal;    // BetragSoll|BetragSteuerSoll
    QStringList buchungen;  // Konto|Gegenkonto|Soll|Haben of FibuKontoDaten
    QStringList chargen;    // Eingang|Preis of each batch, the unit cost price the basket shows
};
void PrintTo(const Geldfall& f, std::ostream* os) { *os << f.name; }

const Geldfall kGeldfälle[] = {
    // One payee. 10 x 0.3333 = 3.333, the row 3.33, per piece 0.333; 19 % of it 0.6327, 0.63; the invoice 3.96.
    // The batch is worth what the stock account gets: 10 x 0.333 = 3.33.
    {"ZehnMalEinDrittel",
     {{false, 10, 0.3333, 19, 1}},
     {"10|Schraube|0.3330|3.3300", "|Summe netto||3.33"},
     {"3970|Bestand Waren|3.33|", "1571|Anrechenbare Vorsteuer 19%|0.63|", "H|Holzmann||3.96"},
     "3.33|0.63",
     {"3970||3.33|0", "H|3970|0|3.96"},
     {"10|0.333"}},
    // One payee, one invoice of three rows of 15 x 0.0333 = 0.4995, each 0.50: the base 1.50, its tax 0.285, 0.29.
    {"DreiZeilenZuJe50Cent",
     {{false, 15, 0.0333, 19, 1}, {false, 15, 0.0333, 19, 1}, {false, 15, 0.0333, 19, 1}},
     {"15|Schraube|0.0333|0.5000", "15|Schraube|0.0333|0.5000", "15|Schraube|0.0333|0.5000", "|Summe netto||1.50"},
     {"3970|Bestand Waren|1.50|", "1571|Anrechenbare Vorsteuer 19%|0.29|", "H|Holzmann||1.79"},
     "1.5|0.29",
     {"3970||1.5|0", "H|3970|0|1.79"},
     {"15|0.0333", "15|0.0333", "15|0.0333"}},
    // Two payees at one rate, cash and invoice: goods 100.00 on invoice from Holzmann (tax 19.00), the
    // freight 10.00 paid in cash to the carrier (tax 1.90). c = 0.1: per piece 27.50.
    {"FrachtBarAnDenSpediteur",
     {{false, 4, 25.00, 19, 1}, {true, 1, 10.00, 19, 0}},
     {"1|Fracht|10.0000|", "4|Schraube|27.5000|110.0000", "|Summe netto||110.00"},
     {"3970|Bestand Waren|110.00|", "1571|Anrechenbare Vorsteuer 19%|20.90|", "1000|Kasse||11.90", "H|Holzmann||119.00"},
     "110|20.9",
     {"3970||110|0", "1000|3970|0|11.9", "H|3970|0|119"},
     {"4|27.5"}},
    // Two payees at one rate, both on invoice: goods 15 x 0.0333 (0.50) from Holzmann and 0.50 freight on
    // the carrier's own invoice. Each invoice's tax is 0.095, 0.10: each pays 0.60, the tax row is 0.20.
    // c = 1: the goods with the freight are 1.00, per piece 0.0667.
    {"ZweiRechnungenTeilenDieSteuer",
     {{false, 15, 0.0333, 19, 1}, {true, 1, 0.50, 19, 1}},
     {"1|Fracht|0.5000|", "15|Schraube|0.0667|1.0000", "|Summe netto||1.00"},
     {"3970|Bestand Waren|1.00|", "1571|Anrechenbare Vorsteuer 19%|0.20|", "H|Holzmann||0.60", "S|Spedition||0.60"},
     "1|0.2",
     {"3970||1|0", "H|3970|0|0.6", "S|3970|0|0.6"},
     {"15|0.0667"}},
    // Two rates and two payees: Schraube 10 x 10.03 = 100.30 at 19 % and Dübel 7 x 1.55 = 10.85 at 7 % on
    // Holzmann's invoice, the freight 10.30 at 19 % paid in cash. Holzmann: 100.30 + 19.06 (19.057) and
    // 10.85 + 0.76 (0.7595), 130.97 in all; the carrier 10.30 + 1.96 (1.957) = 12.26. 1571: 19.06 + 1.96.
    // c = 10.30 / 111.15: Schraube 100.30 + 9.2946 = 109.5946, per piece 10.9595; Dübel 10.85 + 1.0054 =
    // 11.8554, per piece 1.6936.
    {"ZweiSaetzeUndFrachtBar",
     {{false, 10, 10.03, 19, 1}, {false, 7, 1.55, 7, 1, true}, {true, 1, 10.30, 19, 0}},
     {"1|Fracht|10.3000|", "10|Schraube|10.9595|109.5946", "7|Dübel|1.6936|11.8554", "|Summe netto||121.45"},
     {"3970|Bestand Waren|121.45|", "1570|Anrechenbare Vorsteuer 7%|0.76|", "1571|Anrechenbare Vorsteuer 19%|21.02|",
      "1000|Kasse||12.26", "H|Holzmann||11.61", "H|Holzmann||119.36"},
     "121.45|21.78",
     {"3970||121.45|0", "1000|3970|0|12.26", "H|3970|0|11.61", "H|3970|0|119.36"},
     {"10|10.9595", "7|1.6936"}},
    // Two rates on one cash payee: 3 x 0.35 = 1.05 at 19 % (0.1995, 0.20) and 5 x 0.21 = 1.05 at 7 %
    // (0.0735, 0.07), both paid in cash to Holzmann: Kasse 1.25 + 1.12 = 2.37.
    {"ZweiSaetzeBar",
     {{false, 3, 0.35, 19, 0}, {false, 5, 0.21, 7, 0, true}},
     {"3|Schraube|0.3500|1.0500", "5|Dübel|0.2100|1.0500", "|Summe netto||2.10"},
     {"3970|Bestand Waren|2.10|", "1570|Anrechenbare Vorsteuer 7%|0.07|", "1571|Anrechenbare Vorsteuer 19%|0.20|",
      "1000|Kasse||2.37"},
     "2.1|0.27",
     {"3970||2.1|0", "1000|3970|0|2.37"},
     {"3|0.35", "5|0.21"}},
};

class Geldbuchung : public Buchung, public ::testing::WithParamInterface<Geldfall> {};

TEST_P(Geldbuchung, VorschauJournalUndBuchungen)
{
    const Geldfall& f = GetParam();
    for (const auto& z : f.zeilen) {
        const long id = zeile(z.kosten ? 0 : z.dübel ? dübel : schraube, z.anzahl, z.preis, z.steuer, z.kosten ? spedition : holzmann, z.zahlung,
                              core::anzeigeRunden(core::anzeigeRunden(z.anzahl * z.preis) * (1 + z.steuer / 100)), false, -1,
                              z.kosten ? QStringLiteral("Fracht") : QStringLiteral("Einkauf"));
        db().ausführen(QStringLiteral("UPDATE Wareneingangskorb SET LieferDatum = ?, RechnungsDatum = ? WHERE ID = ?"),
                       {Wert(liefer), Wert(rechnung), Wert(id)});
    }
    auto konten = [&](QString t) {
        return t.replace(QStringLiteral("H|"), QString::number(70000 + holzmann) + "|")
            .replace(QStringLiteral("S|"), QString::number(70000 + spedition) + "|");
    };
    QStringList vorschau;
    for (const QString& z : f.vorschau) vorschau << konten(z);
    QStringList buchungen;
    for (const QString& z : f.buchungen) buchungen << konten(z);

    ASSERT_NO_FATAL_FAILURE(öffnen());
    EXPECT_EQ(gitter(w->Grid2, 4), f.korb);
    EXPECT_EQ(gitter(w->Grid3, 4), vorschau);
    int artikelzeilen = 0;
    for (const auto& z : f.zeilen) artikelzeilen += z.kosten ? 0 : 1;
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    for (int i = 0; i < artikelzeilen; ++i) antworten({"1", "1"});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Vorgang erhält die Nr. 1."));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    warten();
    EXPECT_EQ(korb(), 0);
    EXPECT_EQ(fibu(QStringLiteral("2026"), {QStringLiteral("SELECT BetragSoll, BetragSteuerSoll FROM FibuJournal")}),
              QStringList{QString::fromUtf8(f.journal)});
    EXPECT_EQ(fibu(QStringLiteral("2026"), {QStringLiteral("SELECT Konto, Gegenkonto, Soll, Haben FROM FibuKontoDaten ORDER BY rowid")}),
              buchungen);
    // The postings balance: the debit and the tax are what the credits pay.
    EXPECT_EQ(fibu(QStringLiteral("2026"), {QStringLiteral("SELECT Round((SELECT Sum(Haben) FROM FibuKontoDaten) - "
                                                           "(SELECT BetragSoll + BetragSteuerSoll FROM FibuJournal), 4)")}),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(fibu(QStringLiteral("2026"), {QStringLiteral("SELECT Eingang, Preis FROM ArtikelKonten ORDER BY ID")}), f.chargen);
}

INSTANTIATE_TEST_SUITE_P(Fälle, Geldbuchung, ::testing::ValuesIn(kGeldfälle), [](const auto& i) { return std::string(i.param.name); });

TEST_F(Buchung, DerFehlbestandFolgtDemEingang)
{
    // Minimum 25 and nothing in stock: 25 short before; 10 received leave 15.
    db().ausführen(QStringLiteral("UPDATE Artikel SET Mindestbestand = 25, Fehlbestand = 25 WHERE ArtikelID = ?"), {Wert(schraube)});
    const QDate heute = QDate::currentDate();
    linie(schraube, 10, 2.00, 1, 1, false, heute);
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    antworten({"1", "1"});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Vorgang erhält die Nr. 1."));
    ASSERT_NO_FATAL_FAILURE(buchen());
    EXPECT_EQ(wert(QStringLiteral("SELECT Fehlbestand FROM Artikel WHERE ArtikelID = ?"), {Wert(schraube)}).alsDouble(), 15);
}

TEST_F(Buchung, OhneIdentifiziertenMitarbeiterWirdNichtsGebucht)
{
    beispiel(1);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    w->PersonalID = 0;
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    warten();
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(korb(), 3);
    EXPECT_EQ(ledger(), QStringList{QStringLiteral("(keine Datei)")});
}

struct Abweisung {
    const char* name;
    bool kosten;          // only cost lines
    bool gemischt;        // a rental and a sale stock line
    bool ohneZahlung;
    const char* text;
    const char* titel;
    bool frage;           // the safety question comes first
};
void PrintTo(const Abweisung& a, std::ostream* os) { *os << a.name; }

class Abgewiesen : public Buchung, public ::testing::WithParamInterface<Abweisung> {};

const Abweisung kAbweisungen[] = {
    {"NurKosten", true, false, false, "Der Wareneingangskorb ist leer!", "DerEingabewächter", true},
    {"GemischtesZiel", false, true, false,
     "Die Artikel im Wareneingangskorb haben verschiedene Buchungsziele oder Zahlungsmodi und können nicht zusammen gebucht werden!",
     "Der Eingabewächter", false},
    {"OhneZahlungsmodus", false, false, true, "Kein Zahlungsmodus festgelegt!", "Der Eingabewächter", false},
};

TEST_P(Abgewiesen, NichtsGeschrieben)
{
    const Abweisung& a = GetParam();
    linie(0, 1, 9.5, 1, 0);
    if (!a.kosten) {
        linie(schraube, 2, 1, 1, a.ohneZahlung ? -1 : 1);
        linie(dübel, 2, 1, 1, a.ohneZahlung ? -1 : 1, a.gemischt);
    }
    const long vorher = korb();
    if (a.frage) dialoge->meldungBeantworten(Knopf::ja, kFrage);
    dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(a.text));
    ASSERT_NO_FATAL_FAILURE(buchen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, QString::fromUtf8(a.titel));
    EXPECT_EQ(korb(), vorher);
    EXPECT_EQ(ledger(), QStringList{QStringLiteral("(keine Datei)")});
}

INSTANTIATE_TEST_SUITE_P(Fälle, Abgewiesen, ::testing::ValuesIn(kAbweisungen), [](const auto& i) { return std::string(i.param.name); });

// A line at a rate that is none of the settings' (stored before the rates were set anew) would enter the
// stock without its money: "Buchen" refuses the basket, naming the line, before the safety question.
struct Fremdsatz {
    const char* name;
    bool kosten;          // the freight line carries the rate, else Dübel
    double steuer;
    const char* zeile;    // the line as the message names it
    const char* satz;
};
void PrintTo(const Fremdsatz& f, std::ostream* os) { *os << f.name; }

class UnbekannterSatz : public Buchung, public ::testing::WithParamInterface<Fremdsatz> {};

const Fremdsatz kFremdsätze[] = {
    {"EineArtikelzeile", false, 16, "Dübel", "16"},
    {"EineBarbezahlteKostenzeile", true, 5, "Fracht", "5"},
};

TEST_P(UnbekannterSatz, WirdNichtGebucht)
{
    const Fremdsatz& f = GetParam();
    linie(schraube, 10, 2.00, 1, 1);
    const long id = f.kosten ? linie(0, 1, 9.50, 1, 0) : linie(dübel, 2, 1.00, 1, 1);
    db().ausführen(QStringLiteral("UPDATE Wareneingangskorb SET [Steuer%] = ? WHERE ID = ?"), {Wert(f.steuer), Wert(id)});
    const QString text = QStringLiteral("Die Zeile „%1“ hat den Steuersatz %2 %, der keiner der eingestellten Steuersätze ist "
                                        "(0 %, 7 % und 19 %).\rBitte ändern Sie die Zeile, bevor Sie buchen.")
                             .arg(QString::fromUtf8(f.zeile), QString::fromUtf8(f.satz));
    dialoge->meldungBeantworten(Knopf::ok, text);
    ASSERT_NO_FATAL_FAILURE(buchen());
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Der Eingabewächter"));
    EXPECT_EQ(dialoge->angezeigt()[0].symbol, platform::dialogs::Symbol::ausruf);
    EXPECT_EQ(korb(), 2);
    EXPECT_EQ(ledger(), QStringList{QStringLiteral("(keine Datei)")});
    EXPECT_TRUE(wert(QStringLiteral("SELECT letzterEinkauf FROM Artikel WHERE ArtikelID = ?"), {Wert(schraube)}).istNull());
}

INSTANTIATE_TEST_SUITE_P(Fälle, UnbekannterSatz, ::testing::ValuesIn(kFremdsätze), [](const auto& i) { return std::string(i.param.name); });

// A question cancelled, left empty or answered with no number ends the
// booking before anything is written, and says that nothing was booked.
TEST_F(Buchung, EineAbgebrocheneOderFalscheAntwortSchreibtNichts)
{
    beispiel(1);
    for (auto fall : {std::initializer_list<const char*>{"10", "5", "1", nullptr}, std::initializer_list<const char*>{"10", "x"},
                      std::initializer_list<const char*>{"10", "40000"}, std::initializer_list<const char*>{"10", ""},
                      std::initializer_list<const char*>{""}}) {
        dialoge->meldungBeantworten(Knopf::ja, kFrage);
        antworten(fall);
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Wareneingang ist nicht gebucht."));
        if (!w) ASSERT_NO_FATAL_FAILURE(buchen());
        else QTest::mouseClick(w->Command1, Qt::LeftButton);
        warten();
        EXPECT_TRUE(dialoge.prüfen());
        EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter"));
        EXPECT_EQ(korb(), 3);
        EXPECT_EQ(ledger(), QStringList{QStringLiteral("(keine Datei)")});
    }
    EXPECT_EQ(wert(QStringLiteral("SELECT letzterEinkauf FROM Artikel WHERE ArtikelID = ?"), {Wert(schraube)}).istNull(), true);
}

TEST_F(Buchung, EinFehlerAmEndeLässtBeideDateienUndDenKorb)
{
    beispiel(1);
    {
        // The year's file exists with its counter, so that "unchanged" can be seen.
        Verbindung f = schema::fibuVerbindung(QStringLiteral("2026"), true);
    }
    testumgebung::Rohzugriff roh(db().datei());
    roh.ausführen(QStringLiteral("CREATE TRIGGER klemmt BEFORE DELETE ON Wareneingangskorb BEGIN SELECT RAISE(ABORT, 'Korb klemmt'); END"));
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    antworten({"10", "5", "1", "2"});
    dialoge->meldungBeantworten(Knopf::ok);
    ASSERT_NO_FATAL_FAILURE(buchen());
    ASSERT_EQ(dialoge->angezeigt().size(), 6u);
    EXPECT_TRUE(dialoge->angezeigt().back().text.contains(QStringLiteral("Korb klemmt")));
    EXPECT_EQ(ledger(), QStringList());
    EXPECT_EQ(buchhaltung(), QStringList{QStringLiteral("Nr|1")});
    EXPECT_EQ(korb(), 3);
    EXPECT_TRUE(wert(QStringLiteral("SELECT letzterEinkauf FROM Artikel WHERE ArtikelID = ?"), {Wert(schraube)}).istNull());
    EXPECT_EQ(wert(QStringLiteral("SELECT Preis FROM AngeboteEinkauf WHERE ArtikelID = ?"), {Wert(schraube)}).alsDouble(), 0.25);
    EXPECT_EQ(gitter(w->Grid2, 1).size(), 4);
}

// The staff member's other workstation changes the basket while the booking asks its questions: the
// Schraube line lowered from 10 to 4 or its price set to 1.80, the Kabel line removed, or a cost line
// added. The basket is not booked as it was asked about: nothing is written, the basket shows the
// lines as they stand.
struct Korbstörung {
    const char* name;
    const char* sql;   // on the line of `ziel`, or an insert
    bool kabel;        // the Kabel line, else Schraube's
    long zeilen;       // lines in the basket afterwards
};
void PrintTo(const Korbstörung& s, std::ostream* os) { *os << s.name; }

const Korbstörung kKorbstörungen[] = {
    {"AnzahlGesenkt", "UPDATE Wareneingangskorb SET Anzahl = 4 WHERE ID = ?", false, 3},
    {"PreisGeaendert", "UPDATE Wareneingangskorb SET Preis = 1.8 WHERE ID = ?", false, 3},
    {"ZeileEntfernt", "DELETE FROM Wareneingangskorb WHERE ID = ?", true, 2},
    {"KostenzeileHinzu",
     "INSERT INTO Wareneingangskorb (ArtikelID, Anzahl, Preis, [Steuer%], AdressenID, Zahlung, [Text]) "
     "SELECT 0, 1, 2, 19, AdressenID, 1, 'Verpackung' FROM Wareneingangskorb WHERE ID = ?",
     false, 4},
};

class Korbänderung : public Buchung, public ::testing::WithParamInterface<Korbstörung> {};

TEST_P(Korbänderung, BuchtNichtsAltes)
{
    const Korbstörung& s = GetParam();
    const long schraubenzeile = linie(schraube, 10, 2.00, 1, 1);
    const long kabelzeile = linie(kabel, 3, 0.50, 50, 1);
    linie(0, 1, 9.50, 1, 0);
    {
        Verbindung f = schema::fibuVerbindung(QStringLiteral("2026"), true);
    }
    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        core::zustand().Datenbank.ausführen(QString::fromUtf8(s.sql), {Wert(s.kabel ? kabelzeile : schraubenzeile)});
    });
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    antworten({"10", "5", "1", "2"});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Wareneingangskorb wurde inzwischen geändert. Es wurde nichts gebucht;\r"
                                                         "bitte den Korb prüfen und erneut buchen."));
    ASSERT_NO_FATAL_FAILURE(buchen());
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter"));
    EXPECT_EQ(ledger(), QStringList());
    EXPECT_EQ(buchhaltung(), QStringList{QStringLiteral("Nr|1")});
    EXPECT_EQ(korb(), s.zeilen);
    EXPECT_TRUE(wert(QStringLiteral("SELECT letzterEinkauf FROM Artikel WHERE ArtikelID = ?"), {Wert(schraube)}).istNull());
    EXPECT_EQ(gitter(w->Grid2, 1).size(), s.zeilen + 1);
}

// The same changes made after the window showed the basket and before "Buchen" is clicked: the
// click asks nothing about lines the user did not see and books nothing; the grid shows the
// basket as it stands.
TEST_P(Korbänderung, SeitDerAnzeigeBuchtNichts)
{
    const Korbstörung& s = GetParam();
    const long schraubenzeile = linie(schraube, 10, 2.00, 1, 1);
    const long kabelzeile = linie(kabel, 3, 0.50, 50, 1);
    linie(0, 1, 9.50, 1, 0);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(gitter(w->Grid2, 1).size(), 4);
    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    platz2.als([&] { core::zustand().Datenbank.ausführen(QString::fromUtf8(s.sql), {Wert(s.kabel ? kabelzeile : schraubenzeile)}); });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Wareneingangskorb wurde inzwischen geändert. Es wurde nichts gebucht;\r"
                                                         "bitte den Korb prüfen und erneut buchen."));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter"));
    EXPECT_EQ(ledger(), QStringList{QStringLiteral("(keine Datei)")});
    EXPECT_EQ(korb(), s.zeilen);
    EXPECT_TRUE(wert(QStringLiteral("SELECT letzterEinkauf FROM Artikel WHERE ArtikelID = ?"), {Wert(schraube)}).istNull());
    EXPECT_EQ(gitter(w->Grid2, 1).size(), s.zeilen + 1);
}

INSTANTIATE_TEST_SUITE_P(Fälle, Korbänderung, ::testing::ValuesIn(kKorbstörungen), [](const auto& i) { return std::string(i.param.name); });

// Without automatic booking a cost line on invoice stored without a payee would credit its money to
// no account: "Buchen" refuses the basket, naming the line, before the safety question.
TEST_F(Buchung, EineKostenzeileAufRechnungOhneEmpfängerWirdNichtGebucht)
{
    core::zustand().AutomatischeBuchung = false;
    linie(schraube, 4, 5, 1, 1);
    zeile(0, 1, 5, 19, 0, 1, 5.95, false, -1, QStringLiteral("Fracht"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Zeile „Fracht“ ist auf Rechnung, hat aber keinen Zahlungsempfänger.\r"
                                                         "Bitte ändern Sie die Zeile, bevor Sie buchen."));
    ASSERT_NO_FATAL_FAILURE(buchen());
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Der Eingabewächter"));
    EXPECT_EQ(korb(), 2);
    EXPECT_EQ(ledger(), QStringList{QStringLiteral("(keine Datei)")});
}

// Without automatic booking a cost line may name its payee and no payment mode: it is paid as the
// goods are, on its payee's invoice. 10 Schraube at 2.00 from Holzmann on invoice, freight 10.00 at
// 19 % typed in the cost panel for Spedition: Holzmann's invoice is 20.00 + 3.80 = 23.80, Spedition's
// 10.00 + 1.90 = 11.90; the stock takes 30.00, the input tax 5.70.
TEST_F(Buchung, EinKostenempfängerOhneZahlungsmodusBekommtSeineKosten)
{
    core::zustand().AutomatischeBuchung = false;
    linie(schraube, 10, 2.00, 1, 1);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    warten();
    ASSERT_TRUE(w->Frame10->isVisible());
    QTest::keyClicks(w->Text8, QStringLiteral("Fracht"));
    QTest::keyClicks(w->Text9, QStringLiteral("10"));
    for (int i = 0; i < w->Combo9->count(); ++i)
        if (platform::controls::textAus(w->Combo9->itemText(i)) == QStringLiteral("Spedition")) w->Combo9->setCurrentIndex(i);
    ASSERT_EQ(platform::controls::idAus(w->Combo9->currentText()), spedition);
    ASSERT_EQ(w->Combo8->currentIndex(), -1);
    QTest::mouseClick(w->Command16, Qt::LeftButton);
    warten();
    ASSERT_EQ(korb(), 2);
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    antworten({"10", "1"});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Wareneingang ist gebucht."));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    const long H = 70000 + holzmann, S = 70000 + spedition;
    EXPECT_EQ(buchhaltung(), (QStringList{QStringLiteral("1|3970|%1|1575|%2|Einkauf|30|0|5.7|0").arg(H).arg(tag(liefer)),
                                          QStringLiteral("1|3970||%1|30|0|Wareneinkauf").arg(tag(liefer)),
                                          QStringLiteral("1|%1|3970|%2|0|23.8|Wareneinkauf").arg(H).arg(tag(liefer)),
                                          QStringLiteral("1|%1|3970|%2|0|11.9|Wareneinkauf").arg(S).arg(tag(liefer)),
                                          QStringLiteral("Nr|2")}));
    EXPECT_EQ(korb(), 0);
}

// A receipt invoiced last year goes into last year's file; this year's file, made with 5 Schraube
// carried over, counts the 10 received at once: 15 in stock, and with a minimum of 25, 10 short.
TEST_F(Buchung, EinEingangMitRechnungAusDemVorjahrZähltImBestandDiesesJahres)
{
    const int dieses = QDate::currentDate().year(), vorjahr = dieses - 1;
    {
        Verbindung alt = schema::fibuVerbindung(QString::number(vorjahr), true);
        Transaktion t(alt);
        data::Chargenzugang c;
        c.datum = QDateTime(QDate(vorjahr, 6, 1), QTime());
        c.lsDatum = c.datum;
        c.artikelID = static_cast<std::int32_t>(schraube);
        c.eingang = 5;
        c.preis = 1;
        data::ChargeEinbuchen(alt, vorjahr, c);
        t.bestätigen();
    }
    {
        Verbindung neu = schema::fibuVerbindung(QString::number(dieses), true);
    }
    ASSERT_EQ(data::GetVerkaufsArtikelbestand(static_cast<std::int32_t>(schraube)), 5);
    db().ausführen(QStringLiteral("UPDATE Artikel SET Mindestbestand = 25, Fehlbestand = 20 WHERE ArtikelID = ?"), {Wert(schraube)});
    const long id = linie(schraube, 10, 2.00, 1, 1, false, QDate(vorjahr, 12, 30));
    db().ausführen(QStringLiteral("UPDATE Wareneingangskorb SET LieferDatum = ? WHERE ID = ?"), {Wert(QDate(vorjahr, 12, 29)), Wert(id)});
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    antworten({"1", "1"});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Vorgang erhält die Nr. 1."));
    ASSERT_NO_FATAL_FAILURE(buchen());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(fibu(QString::number(vorjahr), {QStringLiteral("SELECT ChargenID, Eingang, BNr FROM ArtikelKonten ORDER BY ID")}),
              (QStringList{"1|5|", "2|10|1"}));
    EXPECT_EQ(data::GetVerkaufsArtikelbestand(static_cast<std::int32_t>(schraube)), 15);
    EXPECT_EQ(wert(QStringLiteral("SELECT Fehlbestand FROM Artikel WHERE ArtikelID = ?"), {Wert(schraube)}).alsDouble(), 10);
}

// A receipt invoiced on 2 January of next year and booked now goes into next year's file, which it
// makes. This year still runs: its stock of 5 Schraube may still go out, so next year's file does not
// take it now; it holds the 10 received, as batch 2 beside this year's batch 1, and waits for its year
// to carry the stock.
TEST_F(Buchung, EinEingangMitRechnungAusDemNächstenJahrTrägtDenBestandVonHeuteNichtVor)
{
    const int dieses = QDate::currentDate().year(), nächstes = dieses + 1;
    {
        Verbindung f = schema::fibuVerbindung(QString::number(dieses), true);
        Transaktion t(f);
        data::Chargenzugang c;
        c.datum = QDateTime(QDate(dieses, 6, 1), QTime());
        c.lsDatum = c.datum;
        c.artikelID = static_cast<std::int32_t>(schraube);
        c.eingang = 5;
        c.preis = 1;
        data::ChargeEinbuchen(f, dieses, c);
        t.bestätigen();
    }
    ASSERT_FALSE(QFileInfo::exists(schema::fibuDatei(QString::number(nächstes))));
    const long id = linie(schraube, 10, 2.00, 1, 1, false, QDate(nächstes, 1, 2));
    db().ausführen(QStringLiteral("UPDATE Wareneingangskorb SET LieferDatum = ? WHERE ID = ?"), {Wert(QDate::currentDate()), Wert(id)});
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    antworten({"1", "1"});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Vorgang erhält die Nr. 1."));
    ASSERT_NO_FATAL_FAILURE(buchen());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(fibu(QString::number(nächstes), {QStringLiteral("SELECT ChargenID, Eingang, BNr, Buchungstext FROM ArtikelKonten ORDER BY ID")}),
              QStringList{"2|10|1|Einkauf"});
    // Marked, so that its first opening next year carries this year's stock as it ends.
    EXPECT_EQ(fibu(QString::number(nächstes), {QStringLiteral("SELECT [Text] FROM Einstellungen WHERE ID > 1")}),
              QStringList{schema::vortragAusstehendText()});
    EXPECT_EQ(data::GetVerkaufsArtikelbestand(static_cast<std::int32_t>(schraube)), 5);
}

TEST_F(Buchung, RechnungAusDemVorjahrUndEinZweiterArbeitsplatz)
{
    linie(schraube, 2, 1, 1, 1, false, QDate(2025, 12, 30));
    linie(schraube, 3, 1, 1, 1, false, QDate(2026, 1, 2));
    // Another workstation books a batch of Schraube under the year's first number meanwhile.
    {
        Verbindung andere = schema::fibuVerbindung(QStringLiteral("2025"), true);
        Transaktion t(andere);
        data::Chargenzugang c;
        c.datum = QDateTime(QDate(2025, 12, 1), QTime());
        c.lsDatum = c.datum;
        c.artikelID = static_cast<std::int32_t>(schraube);
        c.eingang = 1;
        c.preis = 1;
        c.bNr = Wert(data::BelegnummerNehmen(andere));
        data::ChargeEinbuchen(andere, 2025, c);
        t.bestätigen();
    }
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    antworten({"1", "1", "1", "1"});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Vorgang erhält die Nr. 2."));
    ASSERT_NO_FATAL_FAILURE(buchen());
    const QStringList zeilen = fibu(QStringLiteral("2025"), {QStringLiteral("SELECT ChargenID, Eingang, BNr, LSDatum FROM ArtikelKonten ORDER BY ID")});
    EXPECT_EQ(zeilen, (QStringList{QStringLiteral("1|1|1|%1").arg(tag(QDate(2025, 12, 1))), QStringLiteral("2|2|2|%1").arg(tag(QDate(2025, 12, 30))),
                                   QStringLiteral("3|3|2|%1").arg(tag(QDate(2026, 1, 2)))}));
    EXPECT_EQ(buchhaltung(QStringLiteral("2025")).last(), QStringLiteral("Nr|3"));
    EXPECT_FALSE(QFileInfo::exists(schema::fibuDatei(QStringLiteral("2026"))));
}

} // namespace
