// The windows that work on one order (goods out, goods in, staging, the
// loading-list editor), opened from the order window for order n while the
// user goes back to the order window through the main menu strip and opens
// order m there. Opened again for m, the window comes up for m and books on
// m; left open and only activated again, it stays with n and books on n.
#include "warehouse/lagerumgebung.h"

#include "../../support/faelle.h"
#include "addresses/adressenerfassung.h"
#include "data/bestand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "warehouse/ausgang/warenausgang.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>

namespace ausgangstest {
namespace {

namespace ctl = platform::controls;
using lagertest::tag;
using lagertest::Wert;
using Gitter = platform::controls::Gitter;

// Orders n (01.06.2022 to 03.06.2022) and m (10.06.2022 to 12.06.2022), each
// with a position on the stage ("Bühne") that needs the bulk rental article
// "Kabel" (n 4, m 3; 10 items, 10 pieces in "Halle A") and one "Scheinwerfer"
// (item " 1001"). Staff member "Lager" is logged in.
class Auftragswechsel : public lagertest::MitLager {
public:
    using MitLager::ausgabe;
    using MitLager::tippen;
    using MitLager::taste;
    using MitLager::zahl;
    using MitLager::zelleKlicken;
    using MitLager::warten;

    long n = 0, m = 0;
    long pn = 0, pm = 0;  // the positions
    long kabel = 0, scheinwerfer = 0;

    void SetUp() override
    {
        MitLager::SetUp();
        warehouse::registrieren();
        anmelden(QStringLiteral("Lager"));
        n = auftrag({{QStringLiteral("Datum"), tag(2022, 6, 1, 8)}, {QStringLiteral("bisDatum"), tag(2022, 6, 3, 18)}});
        m = auftrag({{QStringLiteral("Datum"), tag(2022, 6, 10, 8)}, {QStringLiteral("bisDatum"), tag(2022, 6, 12, 18)}});
        const long bühne = static_cast<long>(einfügen(QStringLiteral("Bereiche"), {{QStringLiteral("Bereich"), QStringLiteral("Bühne")},
                                                                                    {QStringLiteral("gelöscht"), false}}));
        const long licht = artikelgruppe(QStringLiteral("Licht"));
        kabel = mietartikel(QStringLiteral("Kabel"), licht);
        for (int i = 0; i < 10; ++i) gerät(kabel);
        artikellager(lagerort(QStringLiteral("Halle A")), kabel, 1, 10);
        scheinwerfer = mietartikel(QStringLiteral("Scheinwerfer"), licht);
        gerät(scheinwerfer, QStringLiteral(" 1001"));
        pn = position(n, bühne, tag(2022, 6, 1, 8), tag(2022, 6, 3, 18));
        pm = position(m, bühne, tag(2022, 6, 10, 8), tag(2022, 6, 12, 18));
        ladeliste(n, pn, kabel, 1, 4, tag(2022, 6, 1, 8), tag(2022, 6, 3, 18));
        ladeliste(n, pn, scheinwerfer, 1, 1, tag(2022, 6, 1, 8), tag(2022, 6, 3, 18));
        ladeliste(m, pm, kabel, 1, 3, tag(2022, 6, 10, 8), tag(2022, 6, 12, 18));
        ladeliste(m, pm, scheinwerfer, 1, 1, tag(2022, 6, 10, 8), tag(2022, 6, 12, 18));
        ASSERT_TRUE(data::BestandstabelleAufbauen());
    }

    long position(long auftragNr, long bereich, const Wert& von, const Wert& bis)
    {
        return static_cast<long>(einfügen(QStringLiteral("Auftragsdetaills"), {{QStringLiteral("AuftragID"), Wert(auftragNr)},
                                                                              {QStringLiteral("HerkunftID"), 6},
                                                                              {QStringLiteral("Anzahl"), 1},
                                                                              {QStringLiteral("Artikel"), QStringLiteral("Licht")},
                                                                              {QStringLiteral("Datum"), von},
                                                                              {QStringLiteral("bisDatum"), bis},
                                                                              {QStringLiteral("Kosten"), 0},
                                                                              {QStringLiteral("BereichID"), Wert(bereich)},
                                                                              {QStringLiteral("gelöscht"), false},
                                                                              {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }

    // What a user does in the window under test.
    template <class T>
    static T* teil(QWidget* fenster, const char* name)
    {
        T* t = fenster->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    // A click into column `klick` of the first data row of the grid whose
    // column `spalte` reads `text` (and column `spalte2` `text2`, where given).
    void zeileKlicken(QWidget* fenster, const char* gitter, int klick, int spalte, const QString& text, int spalte2 = -1,
                      const QString& text2 = QString())
    {
        auto* g = teil<Gitter>(fenster, gitter);
        if (!g) return;
        for (int r = 2; r < g->zeilen(); ++r) {
            if (g->text(r, spalte).trimmed() != text) continue;
            if (spalte2 >= 0 && g->text(r, spalte2).trimmed() != text2) continue;
            zelleKlicken(g, r, klick);
            return;
        }
        ADD_FAILURE() << gitter << ": keine Zeile " << text.toStdString();
    }
    void eingeben(QWidget* fenster, const char* feld, const QString& text)
    {
        auto* box = teil<QLineEdit>(fenster, feld);
        if (!box) return;
        box->selectAll();
        tippen(box, text);
        taste(box, Qt::Key_Return);
    }
    void wählenIn(QWidget* fenster, const char* box, const QString& text) { wählen(teil<QComboBox>(fenster, box), text); }
    void knopf(QWidget* fenster, const char* name) { auftragstest::klicken(teil<QPushButton>(fenster, name)); }

    // The main menu strip's entry "Aufträge" (key letter u), then order m in the order window.
    void überDieMenüleisteZu(long auftragNr)
    {
        ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"));
        ASSERT_NE(menü, nullptr);
        ctl::zeigen(menü);
        warten();
        QTest::keyClick(menü->windowHandle(), 'u');
        warten();
        ASSERT_TRUE(f->isVisible());
        f->auftragÖffnen(auftragNr);
        warten();
        ASSERT_EQ(f->AuftragNr->text().trimmed(), QString::number(auftragNr));
    }
};

// The shown texts of a list's entries, without their hidden ids.
QStringList namen(const QListWidget* liste)
{
    QStringList t;
    for (int i = 0; i < liste->count(); ++i) t << ctl::kurztextAus(liste->item(i)->text()).trimmed();
    return t;
}

// While goods out of n stays open, another workstation gives n another
// customer and a later end: the receivers, a new receiver and the
// maintenance check follow the order as it stands.
TEST_F(Auftragswechsel, DerAusgangNimmtKundeUndEndeWieDerAuftragJetztSteht)
{
    addresses::registrieren();
    const long müller = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Müller GmbH")},
                                                                              {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    einfügen(QStringLiteral("Mitarbeiter"), {{QStringLiteral("Suchname"), QStringLiteral("Frau Berg")}, {QStringLiteral("zuAdrID"), 1}});
    einfügen(QStringLiteral("Mitarbeiter"), {{QStringLiteral("Suchname"), QStringLiteral("Herr Kühn")}, {QStringLiteral("zuAdrID"), Wert(müller)}});
    // Maintained on 15.05.2022 every 30 days: due from 14.06.2022, after n's end of 03.06.
    db().ausführen(QStringLiteral("UPDATE Artikelbezeichnungen SET WartungsID = 1, Wartungsintervall = 30 WHERE ArtikelbezeichnungID = ?"),
                   {Wert(scheinwerfer)});
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET letzteWartung = ? WHERE ArtikelbezeichnungID = ?"), {tag(2022, 5, 15), Wert(scheinwerfer)});
    db().ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE EinstellID = 2"));
    einfügen(QStringLiteral("Einstellungen"), {{QStringLiteral("EinstellID"), 2}, {QStringLiteral("Einstellung"), 2}});
    auto* w = static_cast<warehouse::Warenausgang*>(ausAuftragÖffnen(n, Qt::Key_F3, QStringLiteral("Warenausgang")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(namen(w->List8), QStringList{QStringLiteral("Frau Berg")});

    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET AdressenID = ?, bisDatum = ? WHERE AuftragNr = ?"),
                        {Wert(müller), tag(2022, 6, 20, 18), Wert(n)});
    ctl::zeigen(ctl::fenster(QStringLiteral("Schaltzentrale")));
    warten();
    ctl::zeigen(w);
    QApplication::setActiveWindow(w);
    warten();
    EXPECT_EQ(namen(w->List8), QStringList{QStringLiteral("Herr Kühn")});
    tippen(w->Text1, QStringLiteral("1001"));
    taste(w->Text1, Qt::Key_Return);
    EXPECT_TRUE(w->Frame9->isVisible());
    EXPECT_EQ(w->FehlNr->text(), QStringLiteral("6"));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen")), 0);
    taste(w->Command18, Qt::Key_Escape);

    auftragstest::klicken(w->Command24);
    warten();
    ctl::Fenster* adressen = ctl::fenster(QStringLiteral("Adressenerfassung"));
    ASSERT_NE(adressen, nullptr);
    EXPECT_EQ(teil<QLabel>(adressen, "AdrNr")->text(), QString::number(müller));
}

struct Fensterfall {
    const char* name;
    QString fenster;
    Qt::Key taste;
    Qt::KeyboardModifiers umschalt;
    QString titel;  // for the order %1
    // The issue rows the case needs.
    std::function<void(Auftragswechsel&)> vorbereiten;
    // The user's steps before the booking's last one (a frame opened) and that one.
    std::function<void(Auftragswechsel&, QWidget*)> anfangen;
    std::function<void(Auftragswechsel&, QWidget*)> abschließen;
    // What the booking wrote for the order, and what the order holds without it.
    std::function<long long(Auftragswechsel&, long)> stand;
    std::function<long long(Auftragswechsel&, long)> ohne;
    long long gebucht = 0;
};

void PrintTo(const Fensterfall& f, std::ostream* os) { *os << f.name; }

long long keins(Auftragswechsel&, long) { return 0; }

// Goods out: the spotlight " 1001" scanned, which both orders need.
const Fensterfall kAusgang{
    "Warenausgang", QStringLiteral("Warenausgang"), Qt::Key_F3, Qt::NoModifier, QStringLiteral("Materialausgabe Auftrag-Nr. %1"),
    [](Auftragswechsel&) {},
    [](Auftragswechsel&, QWidget*) {},
    [](Auftragswechsel& t, QWidget* w) {
        auto* scan = Auftragswechsel::teil<QLineEdit>(w, "Text1");
        t.tippen(scan, QStringLiteral("1001"));
        t.taste(scan, Qt::Key_Return);
    },
    [](Auftragswechsel& t, long a) {
        return t.zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ?"), {Wert(a), Wert(t.scheinwerfer)});
    },
    keins, 1};

// Goods in: 4 cables are out on n and 3 on m; the count frame of the cables
// opened, 2 counted back.
const Fensterfall kEingang{
    "Wareneingang", QStringLiteral("Wareneingang"), Qt::Key_F2, Qt::NoModifier, QStringLiteral("Materialrücknahme Auftrag %1"),
    [](Auftragswechsel& t) {
        t.ausgabe(t.n, t.kabel, 1, 4, 0, 0, 0, 0);
        t.ausgabe(t.m, t.kabel, 1, 3, 0, 0, 0, 0);
    },
    [](Auftragswechsel& t, QWidget* w) {
        t.zeileKlicken(w, "Grid3", 1, 1, QStringLiteral("Kabel"));
        EXPECT_TRUE(Auftragswechsel::teil<QGroupBox>(w, "Frame1")->isVisible());
    },
    [](Auftragswechsel& t, QWidget* w) { t.eingeben(w, "Text2", QStringLiteral("2")); },
    [](Auftragswechsel& t, long a) {
        return t.zahl(QStringLiteral("SELECT Nz(Sum(Anzahlzurück), 0) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ?"),
                      {Wert(a), Wert(t.kabel)});
    },
    keins, 2};

// Staging: the count frame of the cables' line "Halle A" opened, 2 staged.
const Fensterfall kBereitstellen{
    "Bereitstellen", QStringLiteral("Bereitstellen"), Qt::Key_F3, Qt::ControlModifier, QStringLiteral("Bereitstellen für Auftrag: %1"),
    [](Auftragswechsel&) {},
    [](Auftragswechsel& t, QWidget* w) {
        t.zeileKlicken(w, "Grid1", 3, 4, QStringLiteral("Kabel"), 5, QStringLiteral("Halle A"));
        EXPECT_TRUE(Auftragswechsel::teil<QGroupBox>(w, "Frame8")->isVisible());
    },
    [](Auftragswechsel& t, QWidget* w) { t.eingeben(w, "Text2", QStringLiteral("2")); },
    [](Auftragswechsel& t, long a) {
        return t.zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Bereitgestelltes WHERE AuftragNr = ? AND gelöscht = false"), {Wert(a)});
    },
    keins, 2};

// The loading-list editor: the group "Licht", the cables, the order's own
// position; its quantity changed to 7.
const Fensterfall kLadeliste{
    "Ladeliste", QStringLiteral("LadelisteBearbeiten"), Qt::Key_F8, Qt::NoModifier, QStringLiteral("Ladeliste für AuftragNr %1"),
    [](Auftragswechsel&) {},
    [](Auftragswechsel&, QWidget*) {},
    [](Auftragswechsel& t, QWidget* e) {
        t.wählenIn(e, "Combo1", QStringLiteral("Licht"));
        t.zeileKlicken(e, "Grid1", 1, 1, QStringLiteral("Kabel"));
        ASSERT_TRUE(Auftragswechsel::teil<QGroupBox>(e, "Frame2")->isVisible());
        auto* eigene = Auftragswechsel::teil<Gitter>(e, "Grid4");
        ASSERT_EQ(eigene->zeilen(), 3);
        t.zelleKlicken(eigene, 2, 1);
        ASSERT_TRUE(Auftragswechsel::teil<QGroupBox>(e, "Frame5")->isVisible());
        auto* anzahl = Auftragswechsel::teil<QLineEdit>(e, "Text1");
        anzahl->selectAll();
        t.tippen(anzahl, QStringLiteral("7"));
        t.knopf(e, "Command3");
    },
    [](Auftragswechsel& t, long a) {
        return t.zahl(QStringLiteral("SELECT Anzahl FROM Ladeliste WHERE AuftragID = ? AND ArtikelID = ?"), {Wert(a), Wert(t.kabel)});
    },
    [](Auftragswechsel& t, long a) { return a == t.n ? 4LL : 3LL; }, 7};

const auto kFälle = ::testing::Values(kAusgang, kEingang, kBereitstellen, kLadeliste);

class AuftragswechselFall : public Auftragswechsel, public ::testing::WithParamInterface<Fensterfall> {
public:
    // The window of the case opened from the order window for the order shown there.
    QWidget* öffnenMit(const Fensterfall& fall)
    {
        QTest::keyClick(f->VTitel, fall.taste, fall.umschalt);
        warten();
        ctl::Fenster* w = ctl::fenster(fall.fenster);
        if (!w || !w->isVisible()) return nullptr;
        QApplication::setActiveWindow(w);
        warten();
        return w;
    }
};

// Opened again from the order window for order m: the window is m's.
class WiederGeoeffnet : public AuftragswechselFall {};

TEST_P(WiederGeoeffnet, ZeigtUndBuchtDenNeuenAuftrag)
{
    const Fensterfall& fall = GetParam();
    fall.vorbereiten(*this);
    öffnen();
    f->auftragÖffnen(n);
    warten();
    QWidget* w = öffnenMit(fall);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->windowTitle(), fall.titel.arg(n));
    ASSERT_NO_FATAL_FAILURE(überDieMenüleisteZu(m));
    w = öffnenMit(fall);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), fall.titel.arg(m));
    ASSERT_NO_FATAL_FAILURE(fall.anfangen(*this, w));
    ASSERT_NO_FATAL_FAILURE(fall.abschließen(*this, w));
    EXPECT_EQ(fall.stand(*this, m), fall.gebucht);
    EXPECT_EQ(fall.stand(*this, n), fall.ohne(*this, n));
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

INSTANTIATE_TEST_SUITE_P(Fenster, WiederGeoeffnet, kFälle, testumgebung::NachName());

// Left open while the order window moves on to m, and activated again: the
// window stays n's, also with a frame opened before.
class BleibtOffen : public AuftragswechselFall {};

TEST_P(BleibtOffen, ZeigtUndBuchtSeinenAuftrag)
{
    const Fensterfall& fall = GetParam();
    fall.vorbereiten(*this);
    öffnen();
    f->auftragÖffnen(n);
    warten();
    QWidget* w = öffnenMit(fall);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->windowTitle(), fall.titel.arg(n));
    ASSERT_NO_FATAL_FAILURE(fall.anfangen(*this, w));
    ASSERT_NO_FATAL_FAILURE(überDieMenüleisteZu(m));
    ASSERT_TRUE(ctl::istGeladen(fall.fenster));
    ctl::zeigen(w);
    QApplication::setActiveWindow(w);
    warten();
    EXPECT_EQ(w->windowTitle(), fall.titel.arg(n));
    ASSERT_NO_FATAL_FAILURE(fall.abschließen(*this, w));
    EXPECT_EQ(fall.stand(*this, n), fall.gebucht);
    EXPECT_EQ(fall.stand(*this, m), fall.ohne(*this, m));
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

INSTANTIATE_TEST_SUITE_P(Fenster, BleibtOffen, kFälle, testumgebung::NachName());

} // namespace
} // namespace ausgangstest
