// The designed and the standard invoice of the order shown in the order
// window agree with the calculation window to the cent and store that end
// amount as the open amount; the designed print ticks "berechnet" in the
// window.
#include "umgebung.h"
#include "support/faelle.h"

#include "print/dialoge/druckoptionen.h"
#include "print/dialoge/druckvorsch.h"
#include "print/entwurf/entwurf.h"
#include "print/standard/standarddokumente.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "platform/controls/gitter.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "support/skript.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace kalkulationstest {
namespace {

namespace pp = platform::print;
namespace ctl = platform::controls;

class KalkulationUndRechnung : public MitKalkulation {
protected:
    // The designed invoice (design 11) on paper; the print options are
    // confirmed with "OK".
    static void entwurfDrucken()
    {
        print::entwurfsfensterRegistrieren();
        QTimer optionen;
        QObject::connect(&optionen, &QTimer::timeout, [&] {
            auto* d = dynamic_cast<print::Druckoptionen*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            optionen.stop();
            QTest::mouseClick(d->Command13, Qt::LeftButton);
        });
        optionen.start(5);
        // As the order window prints it: its copies, then the tick.
        ASSERT_EQ(print::EntwurfKopienDrucken(11, 0, 1), print::Druckergebnis::gedruckt);
    }
    // The standard invoice of order n on paper: every text drawn.
    QStringList standardrechnungTexte()
    {
        pp::AufzeichnungsZiel papier;
        pp::DruckerErsatz ersatz(papier);
        dialoge->druckerBeantworten(platform::dialogs::Druckerwahl{});
        print::Standardauftrag a;
        a.AuftragNr = static_cast<std::int32_t>(n);
        a.AdressenID = 1;
        print::StandarddokumentDrucken(print::kStandardRechnung, {}, a);
        return papier.texte();
    }
    // The texts drawn on the height of the first text t.
    static QStringList zeileVon(const pp::AufzeichnungsZiel& papier, const QString& t)
    {
        QStringList zeile;
        const pp::Vorgang* v = papier.text(t);
        if (!v)
            return zeile;
        for (const auto& w : papier.vorgänge(pp::Vorgangsart::Text))
            if (w.dokument == v->dokument && w.seite == v->seite && w.y1 == v->y1)
                zeile << w.text;
        return zeile;
    }
};

TEST_F(KalkulationUndRechnung, EndbetragAufDenCent)
{
    auto s = [](const char* t) { return QString::fromUtf8(t); };
    const long bühne = bereich(s("Bühne"), n);
    const long licht = bereich(s("Licht"), n);
    auto pos = [&](long b, int herkunft, const char* text, int anzahl, double tage, double preis, int steuer) {
        position({{s("BereichID"), Wert(b)}, {s("HerkunftID"), herkunft}, {s("ArtikelID"), 9999},
                  {s("Artikel"), s(text)}, {s("Rechnungstext"), s(text)}, {s("Anzahl"), anzahl}, {s("Tage"), tage},
                  {s("Preis"), preis}, {s("Kosten"), 0.0}, {s("Steuer"), steuer}});
    };
    // Sub-cent amounts on every tax code, a missing article, project labour
    // and a position in an area without a row.
    pos(bühne, 1, "Verschollen", 3, 1, 3.3333, 2);
    pos(bühne, 6, "Handzeile", 1, 1.5, 0.33, 1);
    pos(bühne, 30, "Projekt: Arbeit", 2, 1, 45.555, 0);
    pos(licht, 5, "Techniker", 1, 2.4, 31.17, 2);
    pos(999, 0, "Irgendwas", 7, 1, 1.4286, 1);
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    // Rows 10.00 (9.9999) and 74.81 (74.808) at 19 %: 84.81, VAT 16.11;
    // 0.50 (0.495) and 10.00 (10.0002) at 7 %: 10.50, VAT 0.735 -> 0.74;
    // 91.11 at 0 %. Net 186.42, VAT 16.85.
    const QString endbetrag = k->Label32->text();
    EXPECT_EQ(endbetrag, QStringLiteral("203,27"));

    pp::AufzeichnungsZiel papier;
    pp::DruckerErsatz ersatz(papier);
    ASSERT_NO_FATAL_FAILURE(entwurfDrucken());
    ASSERT_TRUE(papier.text(QStringLiteral("Endbetrag")));
    const QStringList endzeile = zeileVon(papier, QStringLiteral("Endbetrag"));
    EXPECT_TRUE(endzeile.contains(endbetrag)) << endzeile.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(f->berech->isChecked());
    EXPECT_EQ(spalte(QStringLiteral("offen"), n), QStringLiteral("203.27"));
}

// One order's money on every path: the calculation window, the standard
// invoice, the designed invoice and the open amount each stores (the
// designed one fills an open amount that is empty). The figures are worked
// out by hand: each row's exact amount to the cent, each tax code's net the
// sum of its rows, its VAT that net at its rate to the cent.
struct Geldposition {
    int herkunft;
    int artikel;
    const char* text;
    int anzahl;
    double preis;
    int steuer;
    double rabatt = 0;
};
struct Geldfall {
    const char* name;
    QList<Geldposition> positionen;
    QStringList summen;  // the standard invoice from "Summe" to the end amount
};
void PrintTo(const Geldfall& f, std::ostream* os) { *os << f.name; }

class EinBetragAufJedemWeg : public KalkulationUndRechnung, public ::testing::WithParamInterface<Geldfall> {};

TEST_P(EinBetragAufJedemWeg, RechnungenUndOffenerBetrag)
{
    const Geldfall& fall = GetParam();
    for (const Geldposition& p : fall.positionen)
        position({{QStringLiteral("HerkunftID"), p.herkunft}, {QStringLiteral("ArtikelID"), p.artikel},
                  {QStringLiteral("Artikel"), QString::fromUtf8(p.text)}, {QStringLiteral("Rechnungstext"), QString::fromUtf8(p.text)},
                  {QStringLiteral("Anzahl"), p.anzahl}, {QStringLiteral("Tage"), 1.0}, {QStringLiteral("Preis"), p.preis},
                  {QStringLiteral("Rabatt"), p.rabatt}, {QStringLiteral("Kosten"), 0.0}, {QStringLiteral("Steuer"), p.steuer}});
    const QString endbetrag = fall.summen.last();
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    EXPECT_EQ(k->Label30->text(), fall.summen[1]);
    EXPECT_EQ(k->Label32->text(), endbetrag);
    const double offen = QString(endbetrag).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    const auto gespeichert = [&] {
        return wert(QStringLiteral("SELECT offen FROM Verleihaufträge WHERE AuftragNr = ?"), {Wert(n)}).alsDouble();
    };

    {
        const QStringList t = standardrechnungTexte();
        const int von = t.lastIndexOf(QStringLiteral("Summe"));
        ASSERT_GE(von, 0);
        EXPECT_EQ(t.mid(von, fall.summen.size()), fall.summen);
        EXPECT_DOUBLE_EQ(gespeichert(), offen);
    }

    // The invoice has its number now; the designed one fills the emptied open amount.
    ASSERT_FALSE(wert(QStringLiteral("SELECT RechNr FROM Verleihaufträge WHERE AuftragNr = ?"), {Wert(n)}).istNull());
    ASSERT_EQ(db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET offen = Null WHERE AuftragNr = ?"), {Wert(n)}), 1);
    pp::AufzeichnungsZiel papier;
    pp::DruckerErsatz ersatz(papier);
    ASSERT_NO_FATAL_FAILURE(entwurfDrucken());
    const QStringList endzeile = zeileVon(papier, QStringLiteral("Endbetrag"));
    EXPECT_TRUE(endzeile.contains(endbetrag)) << endzeile.join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(gespeichert(), offen);
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, EinBetragAufJedemWeg,
    ::testing::Values(
        // 3 x 3.3333 is 9.9999: the row 10.00, not 3 x 3.33.
        Geldfall{"PreisUnterDemCent",
                 {{5, 0, "Techniker", 3, 3.3333, 2}},
                 {"Summe", "10,00", "zzgl.  19% Mehrwertsteuer", "1,90", "Endbetrag", "11,90"}},
        // A negative discount adds: 2 x (10.00 + 1.20) = 22.40; 19 % 4.256.
        Geldfall{"NegativerRabatt",
                 {{5, 0, "Techniker", 2, 10, 2, -1.2}},
                 {"Summe", "22,40", "zzgl.  19% Mehrwertsteuer", "4,26", "Endbetrag", "26,66"}},
        // A missing article 20.00, project material 50.00 and a credit of a
        // rental article -15.00 at 19 % (55.00, VAT 10.45); project labour
        // 2 x 45.555 = 91.11 at 0 %.
        Geldfall{"OhneArtikelProjektUndGutschrift",
                 {{1, 9999, "Verschollen", 1, 20, 2},
                  {29, 0, "Projektmaterial", 1, 50, 2},
                  {30, 0, "Projekt: Arbeit", 2, 45.555, 0},
                  {1, 9999, "Gutschrift", 1, -15, 2}},
                 {"Summe", "146,11", "zzgl.  19% Mehrwertsteuer auf 55,00", "10,45", "Endbetrag", "156,56"}},
        // Rows 239.04 + 193.28 + 8.70 at 19 % (441.02, VAT 83.79), 12.45 +
        // 8.05 at 7 % (20.50, VAT 1.435 -> 1.44), 100.93 at 0 %: 562.45 +
        // 85.23. Their four-decimal sources would give 562.48 and 83.80.
        Geldfall{"DreiSteuersätze",
                 {{6, 0, "Bühne", 1, 239.0449, 2},
                  {6, 0, "Licht", 1, 193.2849, 2},
                  {6, 0, "Kabel", 1, 8.7049, 2},
                  {6, 0, "Catering", 1, 12.4549, 1},
                  {6, 0, "Getränke", 1, 8.0549, 1},
                  {6, 0, "Gebühr", 1, 100.9349, 0}},
                 {"Summe", "562,45", "zzgl.  19% Mehrwertsteuer auf 441,02", "83,79",
                  "zzgl.  7% Mehrwertsteuer auf 20,50", "1,44", "Endbetrag", "647,68"}}),
    testumgebung::NachName());

// The open invoices of the order window: the order's row clicked, then the
// button (Command14 "bezahlt", Command33 a partial payment).
class Nachdruck : public KalkulationUndRechnung {
protected:
    static QString s(const char* t) { return QString::fromUtf8(t); }
    void SetUp() override
    {
        KalkulationUndRechnung::SetUp();
        bühne = position({{s("HerkunftID"), 6}, {s("ArtikelID"), 0}, {s("Artikel"), s("Bühne")}, {s("Rechnungstext"), s("Bühne")},
                          {s("Anzahl"), 1}, {s("Tage"), 1.0}, {s("Preis"), 100.0}, {s("Kosten"), 0.0}});
        ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
        k->hide();
    }
    QString gespeichert(const char* feld)
    {
        const Wert w = wert(s("SELECT [%1] FROM Verleihaufträge WHERE AuftragNr = ?").arg(s(feld)), {Wert(n)});
        return w.istNull() ? s("-") : core::betragText(w.alsDouble());
    }
    // The standard invoice on paper: its end amount.
    QString rechnungDrucken()
    {
        const QStringList t = standardrechnungTexte();
        const int bei = t.lastIndexOf(s("Endbetrag"));
        return bei < 0 || bei + 1 >= t.size() ? QString() : t[bei + 1];
    }
    // The open invoices listed: order number and open amount of each row.
    QStringList offeneListe()
    {
        QApplication::setActiveWindow(f);
        warten();
        f->AnsichtOffene->trigger();
        warten();
        QStringList zeilen;
        for (int z = 2; z + 1 < f->offeneRechnungen->zeilen(); ++z)
            zeilen << f->offeneRechnungen->text(z, 3) + s("|") + f->offeneRechnungen->text(z, 5);
        return zeilen;
    }
    void zahlen(QPushButton* knopf)
    {
        ASSERT_EQ(offeneListe(), QStringList{QString::number(n) + s("|") + gespeichert("offen")});
        ctl::Gitter* liste = f->offeneRechnungen;
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(liste->columnViewportPosition(1) + 5, liste->rowViewportPosition(2) + 2));
        warten();
        auftragstest::klicken(knopf);
        warten();
        ASSERT_TRUE(dialoge.prüfen());
        QTest::mouseClick(f->Command13, Qt::LeftButton);
        warten();
    }
    long bühne = 0;
};

// 119,00 paid in full and marked "bezahlt"; a forgotten 50,00 line makes the
// invoice 178,50: 59,50 are owed, and the order is listed again.
TEST_F(Nachdruck, BezahltUndErhöhtÖffnetDenRest)
{
    EXPECT_EQ(rechnungDrucken(), s("119,00"));
    ASSERT_NO_FATAL_FAILURE(zahlen(f->Command14));
    EXPECT_EQ(gespeichert("bezahlt"), s("-1,00"));
    EXPECT_EQ(gespeichert("gezahlt"), s("119,00"));
    EXPECT_EQ(offeneListe(), QStringList());

    andererArbeitsplatz(s("INSERT INTO Auftragsdetaills (AuftragID, HerkunftID, ArtikelID, Artikel, Rechnungstext, Anzahl, Tage, "
                          "Preis, Kosten, Steuer, gelöscht, zuID, BereichID, Datum, bisDatum) "
                          "VALUES (?, 6, 0, 'Nebel', 'Nebel', 1, 1, 50, 0, 2, False, 0, 1, ?, ?)"),
                        {Wert(n), tag(2022, 6, 1, 8), tag(2022, 6, 3, 18)});
    EXPECT_EQ(rechnungDrucken(), s("178,50"));
    EXPECT_EQ(gespeichert("offen"), s("59,50"));
    EXPECT_EQ(gespeichert("bezahlt"), s("0,00"));
    EXPECT_EQ(gespeichert("gezahlt"), s("119,00"));
    EXPECT_EQ(offeneListe(), QStringList{QString::number(n) + s("|59,50")});
}

// 50,00 paid on 119,00; the stage is corrected to 30,00 net, 35,70: nothing
// is owed, and marking the order paid keeps the 50,00 that came in.
TEST_F(Nachdruck, UnterDasGezahlteGesenktIstNichtsOffen)
{
    EXPECT_EQ(rechnungDrucken(), s("119,00"));
    dialoge->eingabeBeantworten(s("50"), s("Geben Sie den Betrag der Teilzahlung ein!"));
    dialoge->meldungBeantworten(Knopf::ja);
    ASSERT_NO_FATAL_FAILURE(zahlen(f->Command33));
    EXPECT_EQ(gespeichert("offen"), s("69,00"));

    andererArbeitsplatz(s("UPDATE Auftragsdetaills SET Preis = 30 WHERE DetaillID = ?"), {Wert(bühne)});
    EXPECT_EQ(rechnungDrucken(), s("35,70"));
    EXPECT_EQ(gespeichert("offen"), s("0,00"));
    EXPECT_EQ(gespeichert("gezahlt"), s("50,00"));
    ASSERT_NO_FATAL_FAILURE(zahlen(f->Command14));
    EXPECT_EQ(gespeichert("bezahlt"), s("-1,00"));
    EXPECT_EQ(gespeichert("gezahlt"), s("50,00"));
}

// A payment recorded on any way the program offers, then the invoice of
// 119,00 printed again: unchanged, or after a forgotten 50,00 line (150,00
// net, 178,50). A reprint changes the open amount only by the change of the
// end amount: what was paid stays paid.
struct Zahlfall {
    const char* name;
    bool teilzahlung;   // 50,00 paid in the open invoices first
    enum Markierung { keine, liste, kästchen } markierung;
    bool geändert;      // the 50,00 line added before the reprint
    const char* offen;  // after the reprint
    const char* bezahlt;
    const char* gelistet;  // the open amount listed; "" when not listed
    const char* gezahlt;
};
void PrintTo(const Zahlfall& f, std::ostream* os) { *os << f.name; }

class Zahlweg : public Nachdruck, public ::testing::WithParamInterface<Zahlfall> {
protected:
    void nebelHinzufügen()
    {
        andererArbeitsplatz(s("INSERT INTO Auftragsdetaills (AuftragID, HerkunftID, ArtikelID, Artikel, Rechnungstext, Anzahl, Tage, "
                              "Preis, Kosten, Steuer, gelöscht, zuID, BereichID, Datum, bisDatum) "
                              "VALUES (?, 6, 0, 'Nebel', 'Nebel', 1, 1, 50, 0, 2, False, 0, 1, ?, ?)"),
                            {Wert(n), tag(2022, 6, 1, 8), tag(2022, 6, 3, 18)});
    }
    // The order window's box "bezahlt" in "Auftragsstatus", clicked.
    void kästchenAnkreuzen()
    {
        QApplication::setActiveWindow(f);
        warten();
        ASSERT_FALSE(f->Check7->isChecked());
        auftragstest::klicken(f->Check7);
        warten();
        ASSERT_TRUE(f->Check7->isChecked());
        ASSERT_TRUE(dialoge.prüfen());
    }
};

TEST_P(Zahlweg, EinNachdruckÄndertDasOffeneNurUmDieÄnderungDesEndbetrags)
{
    const Zahlfall& fall = GetParam();
    EXPECT_EQ(rechnungDrucken(), s("119,00"));
    if (fall.teilzahlung) {
        dialoge->eingabeBeantworten(s("50"), s("Geben Sie den Betrag der Teilzahlung ein!"));
        dialoge->meldungBeantworten(Knopf::ja);
        ASSERT_NO_FATAL_FAILURE(zahlen(f->Command33));
        ASSERT_EQ(gespeichert("offen"), s("69,00"));
    }
    if (fall.markierung == Zahlfall::liste) {
        ASSERT_NO_FATAL_FAILURE(zahlen(f->Command14));
    }
    if (fall.markierung == Zahlfall::kästchen) {
        ASSERT_NO_FATAL_FAILURE(kästchenAnkreuzen());
    }
    if (fall.geändert) nebelHinzufügen();

    EXPECT_EQ(rechnungDrucken(), s(fall.geändert ? "178,50" : "119,00"));
    EXPECT_EQ(gespeichert("offen"), s(fall.offen));
    EXPECT_EQ(gespeichert("bezahlt"), s(fall.bezahlt));
    EXPECT_EQ(gespeichert("gezahlt"), s(fall.gezahlt));
    const QString gelistet = s(fall.gelistet);
    EXPECT_EQ(offeneListe(), gelistet.isEmpty() ? QStringList() : QStringList{QString::number(n) + s("|") + gelistet});
    EXPECT_TRUE(dialoge.prüfen());
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, Zahlweg,
    ::testing::Values(
        Zahlfall{"ListeUnverändert", false, Zahlfall::liste, false, "0,00", "-1,00", "", "119,00"},
        Zahlfall{"ListeGeändert", false, Zahlfall::liste, true, "59,50", "0,00", "59,50", "119,00"},
        // The box writes only the mark: the open amount stays as the invoice left it.
        Zahlfall{"KästchenUnverändert", false, Zahlfall::kästchen, false, "119,00", "-1,00", "", "-"},
        Zahlfall{"KästchenGeändert", false, Zahlfall::kästchen, true, "59,50", "0,00", "59,50", "119,00"},
        Zahlfall{"TeilzahlungUnverändert", true, Zahlfall::keine, false, "69,00", "0,00", "69,00", "50,00"},
        Zahlfall{"TeilzahlungGeändert", true, Zahlfall::keine, true, "128,50", "0,00", "128,50", "50,00"},
        Zahlfall{"TeilzahlungUndKästchenUnverändert", true, Zahlfall::kästchen, false, "69,00", "-1,00", "", "50,00"},
        Zahlfall{"TeilzahlungUndKästchenGeändert", true, Zahlfall::kästchen, true, "59,50", "0,00", "59,50", "119,00"}),
    testumgebung::NachName());

// Paid when the goods were fetched, ticked in the order window before any
// invoice was printed: the invoice printed afterwards is paid.
TEST_F(Zahlweg, VorDerErstenRechnungBezahltBleibtBezahlt)
{
    ASSERT_NO_FATAL_FAILURE(kästchenAnkreuzen());
    EXPECT_EQ(rechnungDrucken(), s("119,00"));
    EXPECT_EQ(gespeichert("offen"), s("119,00"));
    EXPECT_EQ(gespeichert("bezahlt"), s("-1,00"));
    EXPECT_EQ(offeneListe(), QStringList());
    // Printed again after a forgotten line, it asks for the 59,50 more.
    nebelHinzufügen();
    EXPECT_EQ(rechnungDrucken(), s("178,50"));
    EXPECT_EQ(gespeichert("offen"), s("59,50"));
    EXPECT_EQ(gespeichert("bezahlt"), s("0,00"));
    EXPECT_EQ(offeneListe(), QStringList{QString::number(n) + s("|59,50")});
}

// Another workstation ticks "bezahlt" while this one prints the unchanged
// invoice again, right before the print stores its open amount: the order
// stays paid.
TEST_F(Zahlweg, AmAnderenPlatzBezahltBleibtBeimNachdruckBezahlt)
{
    EXPECT_EQ(rechnungDrucken(), s("119,00"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(s("Daten.mdb")), s("PLATZ2"));
    {
        // The reprint's one write: the open amount.
        testumgebung::Dazwischen dazwischen(platz2, [&] {
            core::zustand().Datenbank.ausführen(s("UPDATE Verleihaufträge SET bezahlt = True WHERE AuftragNr = ?"), {Wert(n)});
        }, 1);
        EXPECT_EQ(rechnungDrucken(), s("119,00"));
        EXPECT_TRUE(dazwischen.ausgelöst()) << dazwischen.gezählt();
    }
    EXPECT_EQ(gespeichert("offen"), s("119,00"));
    EXPECT_EQ(gespeichert("bezahlt"), s("-1,00"));
    EXPECT_EQ(offeneListe(), QStringList());
}

// An invoice printed again after the order changed: the customer's paper,
// the calculation and the open amount agree, and a partial payment made on
// the first invoice still counts. 100,00 at 19 %: 119,00; 50,00 paid leaves
// 69,00; a forgotten 50,00 line makes 150,00 net, 28,50 VAT, 178,50, of which
// 128,50 are open.
TEST_F(KalkulationUndRechnung, NachdruckNachÄnderungFolgtDemEndbetrag)
{
    auto s = [](const char* t) { return QString::fromUtf8(t); };
    position({{s("HerkunftID"), 6}, {s("ArtikelID"), 0}, {s("Artikel"), s("Bühne")}, {s("Rechnungstext"), s("Bühne")},
              {s("Anzahl"), 1}, {s("Tage"), 1.0}, {s("Preis"), 100.0}, {s("Kosten"), 0.0}});
    const auto gespeichert = [&](const char* feld) {
        const Wert w = wert(s("SELECT [%1] FROM Verleihaufträge WHERE AuftragNr = ?").arg(s(feld)), {Wert(n)});
        return w.istNull() ? s("-") : core::betragText(w.alsDouble());
    };
    const auto standardrechnung = [&] {
        const QStringList t = standardrechnungTexte();
        const int von = t.lastIndexOf(s("Summe"));
        return von < 0 ? QStringList() : t.mid(von, 6);
    };
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    EXPECT_EQ(k->Label32->text(), s("119,00"));
    EXPECT_EQ(standardrechnung(),
              QStringList({s("Summe"), s("100,00"), s("zzgl.  19% Mehrwertsteuer"), s("19,00"), s("Endbetrag"), s("119,00")}));
    EXPECT_EQ(gespeichert("offen"), s("119,00"));

    // 50,00 paid through the open invoices of the order window.
    k->hide();
    QApplication::setActiveWindow(f);
    warten();
    f->AnsichtOffene->trigger();
    warten();
    ctl::Gitter* liste = f->offeneRechnungen;
    ASSERT_EQ(liste->zeilen(), 4);
    ASSERT_EQ(liste->text(2, 3), QString::number(n));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(liste->columnViewportPosition(1) + 5, liste->rowViewportPosition(2) + 2));
    warten();
    dialoge->eingabeBeantworten(s("50"), s("Geben Sie den Betrag der Teilzahlung ein!"));
    const QString w = core::zustand().Währungszeichen;
    dialoge->meldungBeantworten(Knopf::ja, s("Bisher offener Betrag: ") + w + s("119,00\nGezahlter Betrag: ") + w +
                                               s("50,00\nRestbetrag: ") + w + s("69,00\nTeilzahlung erfassen?"));
    auftragstest::klicken(f->Command33);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(gespeichert("offen"), s("69,00"));
    EXPECT_EQ(gespeichert("gezahlt"), s("50,00"));
    QTest::mouseClick(f->Command13, Qt::LeftButton);
    warten();

    // The forgotten line, added at another workstation.
    andererArbeitsplatz(s("INSERT INTO Auftragsdetaills (AuftragID, HerkunftID, ArtikelID, Artikel, Rechnungstext, Anzahl, Tage, "
                          "Preis, Kosten, Steuer, gelöscht, zuID, BereichID, Datum, bisDatum) "
                          "VALUES (?, 6, 0, 'Nebel', 'Nebel', 1, 1, 50, 0, 2, False, 0, 1, ?, ?)"),
                        {Wert(n), tag(2022, 6, 1, 8), tag(2022, 6, 3, 18)});
    k->show();
    QApplication::setActiveWindow(k);
    warten();
    EXPECT_EQ(k->Label32->text(), s("178,50"));
    EXPECT_EQ(standardrechnung(),
              QStringList({s("Summe"), s("150,00"), s("zzgl.  19% Mehrwertsteuer"), s("28,50"), s("Endbetrag"), s("178,50")}));
    EXPECT_EQ(gespeichert("offen"), s("128,50"));
    EXPECT_EQ(gespeichert("gezahlt"), s("50,00"));

    // The designed invoice printed again stores the same.
    pp::AufzeichnungsZiel papier;
    pp::DruckerErsatz ersatz(papier);
    ASSERT_NO_FATAL_FAILURE(entwurfDrucken());
    EXPECT_TRUE(zeileVon(papier, s("Endbetrag")).contains(s("178,50")));
    EXPECT_EQ(gespeichert("offen"), s("128,50"));
}

} // namespace
} // namespace kalkulationstest
