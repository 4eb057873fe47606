// The surplus panel's container is the packing target only while the panel
// shows it: after "Abbrechen", or when the panel closes itself, an issue by
// count goes out loose, or into the case the packing panel shows chosen.
#include "umgebung.h"

#include "../../support/faelle.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace ausgangstest {
namespace {

namespace ctl = platform::controls;

// "Case Profiler" Nr. 1 (own item "FC-9001X") is at home and holds 6
// "DMX-Kabel" packed by count; order n needs 5 of them (12 in stock) and 2
// "Koffer", the cases' own article. "Case Profiler" Nr. 2 (own item
// "FC-9002Y") holds the spotlight " 1002".
class UeberzahlPackziel : public MitWarenausgang {
protected:
    long dmx = 0, koffer = 0, c = 0, x = 0;

    void SetUp() override
    {
        MitWarenausgang::SetUp();
        einfügen(QStringLiteral("Containertypen"), {{QStringLiteral("Name"), QStringLiteral("Case Profiler")}, {QStringLiteral("gelöscht"), false}});
        dmx = mietartikel(QStringLiteral("DMX-Kabel"), 12);
        koffer = mietartikel(QStringLiteral("Koffer"), 0);
        c = kiste(1, gerät(koffer, QStringLiteral("FC-9001X")));
        x = kiste(2, gerät(koffer, QStringLiteral("FC-9002Y")));
        einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), Wert(c)},
                                                    {QStringLiteral("ArtikelID"), Wert(dmx)},
                                                    {QStringLiteral("HerkunftID"), 1},
                                                    {QStringLiteral("InventarNr"), 0},
                                                    {QStringLiteral("LieferantID"), 0},
                                                    {QStringLiteral("Anzahl"), 6},
                                                    {QStringLiteral("gelöscht"), false}});
        einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), Wert(x)},
                                                    {QStringLiteral("ArtikelID"), Wert(artikel)},
                                                    {QStringLiteral("HerkunftID"), 1},
                                                    {QStringLiteral("InventarNr"), Wert(teil[1])},
                                                    {QStringLiteral("LieferantID"), 0},
                                                    {QStringLiteral("Anzahl"), 1},
                                                    {QStringLiteral("gelöscht"), false}});
        bedarf(dmx, 1, 5);
        bedarf(koffer, 1, 2);
    }
    long kiste(int nr, long gerätNr)
    {
        return static_cast<long>(einfügen(QStringLiteral("Container"), {{QStringLiteral("Name"), QStringLiteral("Case Profiler")},
                                                                       {QStringLiteral("lfdNr"), nr},
                                                                       {QStringLiteral("ArtikelID"), Wert(koffer)},
                                                                       {QStringLiteral("HerkunftID"), 1},
                                                                       {QStringLiteral("InventarNr"), Wert(gerätNr)},
                                                                       {QStringLiteral("LieferantID"), 0},
                                                                       {QStringLiteral("AuftragID"), 0},
                                                                       {QStringLiteral("gelöscht"), false},
                                                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    long long inhalt(long container)
    {
        return zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Containerinhalt WHERE ContainerID = ? AND ArtikelID = ? AND gelöscht = false"),
                    {Wert(container), Wert(dmx)});
    }
};

class UeberzahlSchliessen;

struct Schliessfall {
    const char* name;
    // Case Nr. 2 went out whole on the order first and was chosen in the packing panel.
    bool vorherGewählt;
    // How the surplus panel goes.
    std::function<void(UeberzahlSchliessen&)> schließen;
    // Case Nr. 1 holds that many cables then.
    long long inC;
};

void PrintTo(const Schliessfall& f, std::ostream* os) { *os << f.name; }

class UeberzahlSchliessen : public UeberzahlPackziel, public ::testing::WithParamInterface<Schliessfall> {
public:
    warehouse::Warenausgang* fenster() const { return w; }
    void klicken(QPushButton* k) { auftragstest::klicken(k); }
    void anderswo(const QString& sql, const QList<Wert>& werte) { andererArbeitsplatz(sql, werte); }
    void wechseln()
    {
        // Another of the program's windows, then back to this one.
        ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"));
        ctl::zeigen(menü);
        warten();
        ctl::zeigen(w);
        QApplication::setActiveWindow(w);
        warten();
    }
    long kisteC() const { return c; }
    long dmxId() const { return dmx; }
};

TEST_P(UeberzahlSchliessen, DanachIstNurDasGewaehlteZielEinPackziel)
{
    const Schliessfall& fall = GetParam();
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    if (fall.vorherGewählt) {
        scannen(QStringLiteral("FC-9002Y"));
        ASSERT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(x)}), n);
        tippen(w->Text7, QStringLiteral("FC-9002Y"));
        taste(w->Text7, Qt::Key_Return);
        ASSERT_EQ(w->ZielContainerID, x);
    }
    // The case scanned: more cables than the order needs; the guard's
    // "Containerinhalt anzeigen" shows the surplus panel.
    scannen(QStringLiteral("FC-9001X"));
    ASSERT_TRUE(w->Frame9->isVisible());
    ASSERT_EQ(w->Option1[4]->text(), QStringLiteral("Containerinhalt anzeigen"));
    w->Option1[4]->setChecked(true);
    auftragstest::klicken(w->Command18);
    ASSERT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(zeilen(w->Grid4), QStringList{QStringLiteral("DMX-Kabel| %1| 1| 0| 6| 5| 1").arg(dmx)});
    EXPECT_EQ(w->ZielContainerID, c);

    ASSERT_NO_FATAL_FAILURE(fall.schließen(*this));
    EXPECT_FALSE(w->Frame2->isVisible());
    const long ziel = fall.vorherGewählt ? x : 0;
    EXPECT_EQ(w->ZielContainerID, ziel);

    // 5 cables by count from the demand grid.
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("DMX-Kabel")));
    ASSERT_TRUE(w->Frame1->isVisible());
    EXPECT_EQ(w->Text2->text(), QStringLiteral("5"));
    taste(w->Text2, Qt::Key_Return);
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? AND Anzahl = 5 AND ContainerID = ?"),
                   {Wert(n), Wert(dmx), Wert(ziel)}),
              1);
    EXPECT_EQ(inhalt(c), fall.inC);
    EXPECT_EQ(inhalt(x), fall.vorherGewählt ? 5 : 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(c)}), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ueberzahl, UeberzahlSchliessen,
    ::testing::Values(Schliessfall{"Abbrechen", false, [](UeberzahlSchliessen& s) { s.klicken(s.fenster()->Command4); },
                                   6},
                      // Another workstation took the extra cable out meanwhile:
                      // back in the window the panel has no line left and closes.
                      Schliessfall{"OhneUeberzahlBeimZurueckkommen", false,
                                   [](UeberzahlSchliessen& s) {
                                       s.anderswo(QStringLiteral("UPDATE Containerinhalt SET Anzahl = 5 WHERE ContainerID = ? AND ArtikelID = ?"),
                                                  {Wert(s.kisteC()), Wert(s.dmxId())});
                                       s.wechseln();
                                   },
                                   5},
                      Schliessfall{"GewaehltesZielBleibt", true,
                                   [](UeberzahlSchliessen& s) { s.klicken(s.fenster()->Command4); },
                                   6}),
    testumgebung::NachName());

} // namespace
} // namespace ausgangstest
