// The loading lists from the order window's menus to the paper: the order's
// list over its days with every kind of demand, the page change within a day,
// the refusals, a changed column set; the master order's list; one list as PDF.
#include "orders/fenster/umgebung.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "platform/print/druckerziel.h"
#include "platform/settings/einstellungen.h"
#include "support/druck.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QLocale>
#include <QMenuBar>
#include <QScopeGuard>
#include <optional>

namespace auftragstest {
namespace {

namespace pp = platform::print;
using platform::dialogs::Druckerwahl;
using pp::Vorgang;
using pp::Vorgangsart;

const QString kNicht = QStringLiteral("\nDie Ladeliste wird nicht gedruckt.");

class Ladelisten : public MitAuftragsfenster {
protected:
    pp::AufzeichnungsZiel papier;
    std::optional<pp::DruckerErsatz> ersatz;
    long nr = 0;
    long kunde = 0;
    long saal = 0;

    void SetUp() override
    {
        MitAuftragsfenster::SetUp();
        ersatz.emplace(papier);
        kunde = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{"Suchname", "Berg"}, {"gesperrt", "0"}}));
        saal = static_cast<long>(einfügen(QStringLiteral("Säle"), {{"Saalname", "Stadthalle"}, {"gesperrt", "0"}}));
        nr = auftrag({{"Titel", "Gala"}, {"SaalNr", Wert(saal)}, {"AdressenID", Wert(kunde)},
                      {"Datum", tag(2024, 3, 5, 9)}, {"bisDatum", tag(2024, 3, 7, 18)}});
        stammdaten();
    }
    void TearDown() override
    {
        ersatz.reset();
        MitAuftragsfenster::TearDown();
    }

    // Groups, articles, kits, sale articles, offers and vehicles of the lists.
    void stammdaten()
    {
        for (auto [id, name] : {std::pair{10, "Kabel"}, {11, "Licht"}, {12, "Podeste"}, {13, "Zubehör"}})
            einfügen(QStringLiteral("Artikelgruppen"), {{"ArtikelgruppenID", id}, {"Artikelgruppe", QString::fromUtf8(name)}});
        for (auto [id, name] : {std::pair{20, "Licht"}, {21, "Verbrauch"}})
            einfügen(QStringLiteral("ArtikelgruppenEinkauf"), {{"ArtikelgruppenID", id}, {"Artikelgruppe", QString::fromUtf8(name)}});
        miete(100, "Scheinwerfer", 11, 12.5, 0.04);
        miete(101, "Kabel 10m", 10, 1.25, 0.002);
        miete(102, "Podest 2x1", 12, 30, 0.5);
        einfügen(QStringLiteral("KombiArtikel"), {{"KombiArtikelID", 200}, {"KombiArtikelBezeichnung", "Traverse 3m"},
                                                 {"ArtikelgruppenID", 11}, {"Gewicht", 20}, {"Volumen", 0.3}});
        einfügen(QStringLiteral("Artikel"), {{"ArtikelID", 300}, {"Artikel", "Gaffa"}, {"ArtikelgruppenID", 21},
                                            {"Gewicht", 0.3}, {"Volumen", 0.001}});
        einfügen(QStringLiteral("Artikel"), {{"ArtikelID", 301}, {"Artikel", "Leuchtmittel"}, {"ArtikelgruppenID", 20},
                                            {"Gewicht", 0.1}, {"Volumen", 0.0005}});
        einfügen(QStringLiteral("Systeme"), {{"SystemID", 500}, {"SystemName", "Beschallung"}});
        // Offers of a kit, of a rental article (deleted, still counted) and of a system.
        for (auto [id, artikel, art, weg] : {std::tuple{400, 200, 2, false}, {401, 102, 1, true}, {402, 500, 3, false}})
            einfügen(QStringLiteral("ZugAngebote"), {{"AngebotID", id}, {"ArtikelbezeichnungID", artikel}, {"AdressenID", 1},
                                                    {"HerkunftID", art}, {"gelöscht", weg}});
        for (auto [id, kennzeichen] : {std::pair{7, "K-VB 100"}, {8, "K-VB 200"}, {9, "K-VB 300"}})
            einfügen(QStringLiteral("Fahrzeuge"), {{"FahrzeugID", id}, {"Kennzeichen", kennzeichen}});
    }
    void miete(int id, const char* name, int gruppe, double gewicht, double volumen)
    {
        einfügen(QStringLiteral("ArtikelBezeichnungen"), {{"ArtikelBezeichnungID", id}, {"ArtikelBezeichnung", QString::fromUtf8(name)},
                                                         {"ArtikelgruppenID", gruppe}, {"Gewicht", gewicht}, {"Volumen", volumen}});
    }
    // A dispatch row of the order from 8:00 of the day to the order's end.
    void versand(long auftragNr, int herkunft, int artikel, int anzahl, int tagImMärz, bool abgesagt = false,
                 int bisTag = 7)
    {
        einfügen(QStringLiteral("Ladeliste"), {{"DetaillID", 1}, {"AuftragID", Wert(auftragNr)}, {"HerkunftID", herkunft},
                                               {"ArtikelID", artikel}, {"Anzahl", anzahl},
                                               {"vonDatum", tag(2024, 3, tagImMärz, 8)}, {"bisDatum", tag(2024, 3, bisTag, 18)},
                                               {"abgesagt", abgesagt}, {"Ausgegeben", false}});
    }
    void fahrzeug(long auftragNr, int id, bool gelöscht = false)
    {
        einfügen(QStringLiteral("Auftragsdetaills"), {{"AuftragID", Wert(auftragNr)}, {"HerkunftID", 4}, {"ArtikelID", id},
                                                     {"Anzahl", 1}, {"gelöscht", gelöscht}});
    }
    void öffnenMit(long auftragNr)
    {
        öffnen();
        ASSERT_TRUE(core::auftragÖffnen(static_cast<std::int32_t>(auftragNr)));
        warten();
    }
    QAction* aktion(const char* name) { return f->findChild<QAction*>(QString::fromUtf8(name)); }
    // The menu entry, chosen with the printer set-up dialog answered.
    void ladelisteDrucken(const char* eintrag = "Ladeliste")
    {
        dialoge->druckerBeantworten(Druckerwahl{});
        aktion(eintrag)->trigger();
        warten();
    }
    QStringList texte(int seite) const
    {
        QStringList t;
        for (const Vorgang& v : papier.vorgänge(Vorgangsart::Text))
            if (v.seite == seite) t << v.text;
        return t;
    }
    QString protokoll() const { return papier.protokoll(); }
    // The text operations of a page, in order.
    QList<Vorgang> textvorgänge(int seite) const
    {
        QList<Vorgang> t;
        for (const Vorgang& v : papier.vorgänge(Vorgangsart::Text))
            if (v.seite == seite) t << v;
        return t;
    }
    // The first text operation of the page with this text.
    Vorgang text(int seite, const QString& zeile) const
    {
        for (const Vorgang& v : textvorgänge(seite))
            if (v.text == zeile) return v;
        ADD_FAILURE() << "no text " << zeile.toStdString() << " on page " << seite;
        return {};
    }
    // The boxes of the table row whose top is at y.
    QList<QPair<double, double>> kästen(int seite, double y) const
    {
        QList<QPair<double, double>> k;
        for (const Vorgang& v : papier.vorgänge(Vorgangsart::Rechteck))
            if (v.seite == seite && qFuzzyCompare(v.y1, y)) {
                EXPECT_NEAR(v.y2, y + 4.5, 1e-9);
                k << qMakePair(v.x1, v.x2);
            }
        return k;
    }
    // Width and line height of a text in a font, as the printer measures them.
    static QPair<double, double> maß(const QString& text, const QString& schrift, double größe, bool fett)
    {
        pp::AufzeichnungsZiel messen;
        messen.setzeMaßeinheit(pp::Maßeinheit::Millimeter);
        messen.setzeSchriftname(schrift);
        messen.setzeSchriftgröße(größe);
        messen.setzeFett(fett);
        return qMakePair(messen.textbreite(text), messen.texthöhe(text));
    }
    // A menu path as the user types it: Alt and the first letter on the
    // window, then the letters of the open menus.
    void menü(std::initializer_list<Qt::Key> tasten)
    {
        bool erste = true;
        for (Qt::Key t : tasten) {
            QWidget* ziel = erste ? static_cast<QWidget*>(f) : QApplication::activePopupWidget();
            ASSERT_NE(ziel, nullptr) << "no menu open before key " << t;
            QTest::keyClick(ziel, t, erste ? Qt::AltModifier : Qt::NoModifier);
            warten();
            erste = false;
        }
    }
    // The same with the menu of the menu bar opened by a click (Alt+G also
    // names the window's button "&Gesamtauftrag").
    void menüKlick(QMenu* oben, std::initializer_list<Qt::Key> tasten)
    {
        QTest::mouseClick(f->Menüleiste, Qt::LeftButton, {}, f->Menüleiste->actionGeometry(oben->menuAction()).center());
        warten();
        for (Qt::Key t : tasten) {
            QWidget* ziel = QApplication::activePopupWidget();
            ASSERT_NE(ziel, nullptr) << "no menu open before key " << t;
            QTest::keyClick(ziel, t);
            warten();
        }
    }
    // Demand of the order on its first and third day (every kind listed and
    // some that are not), none on the second, some outside the period; the
    // third day's 42 rows turn a page.
    void dreiTage()
    {
        versand(nr, 1, 100, 4, 5);
        versand(nr, 1, 100, 2, 5, true);  // cancelled, still counted
        versand(nr, 2, 200, 1, 5);
        versand(nr, 7, 400, 2, 5);
        versand(nr, 7, 401, 1, 5);        // offer deleted, still counted
        versand(nr, 22, 301, 10, 5);
        versand(nr, 24, 101, 1, 5);
        versand(nr, 22, 300, 3, 5);
        versand(nr, 3, 500, 1, 5);        // a system: not listed
        versand(nr, 7, 402, 1, 5);        // an offer of a system: not listed
        versand(nr, 1, 101, 9, 4);        // before the period
        versand(nr, 1, 101, 9, 8);        // after it
        versand(nr, 22, 300, 2, 7);
        for (int i = 1; i <= 40; ++i) {
            miete(1000 + i, qPrintable(QString::fromUtf8("Zubehör %1").arg(i, 2, 10, QLatin1Char('0'))), 13, 1, 0.01);
            versand(nr, 1, 1000 + i, 1, 7);
        }
        fahrzeug(nr, 7);
        fahrzeug(nr, 9, true);  // deleted
        fahrzeug(nr, 8);
    }
};

// A table row's texts with the two empty cells of the columns "gepackt" and "zurück".
QStringList zeile(const QString& anzahl, const QString& artikel, const QString& gewicht, const QString& volumen)
{
    return {anzahl, artikel, gewicht, volumen, QStringLiteral(" "), QStringLiteral(" ")};
}

// Three days, demand on the first and the third: one list each, titled,
// with header, vehicles, headings, groups, cells and the day's own sum; the
// third day's list turns a page with "Zwischensumme", footer and "Übertrag".
TEST_F(Ladelisten, DreiTageMitSeitenwechselUndSummeJeTag)
{
    dreiTage();
    ASSERT_NO_FATAL_FAILURE(öffnenMit(nr));
    dialoge->druckerBeantworten(Druckerwahl{});
    ASSERT_NO_FATAL_FAILURE(menü({Qt::Key_U, Qt::Key_D, Qt::Key_S, Qt::Key_L}));
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Druckeinrichtung"));

    const QString n = QString::number(nr);
    QStringList seite1{QString::fromUtf8("Ladeliste für Auftrag  ") + n, "", "",
                       "Veranstaltung: Gala", "Veranstaltungsort: Stadthalle", "Kunde: Berg", "Datum: 05.03.2024",
                       "Fahrzeug:  ", "K-VB 100", "K-VB 200"};
    seite1 << zeile("Anzahl", "Artikel", "Gewicht", "Volumen").mid(0, 4)
           << QStringList{"gepackt", QString::fromUtf8("zurück"), "Kabel"} << zeile(" 1", "Kabel 10m", "1.250", "0.002")
           << "Licht" << zeile(" 10", "Leuchtmittel", "1.000", "0.005") << zeile(" 6", "Scheinwerfer", "75.000", "0.240")
           << zeile(" 1", "Traverse 3m", "20.000", "0.300") << zeile(" 2", "Traverse 3m (angemietet)", "40.000", "0.600")
           << "Podeste" << zeile(" 1", "Podest 2x1 (angemietet)", "30.000", "0.500")
           << "Verbrauch" << zeile(" 3", "Gaffa", "0.900", "0.003") << zeile("", "Summe", "168.150", "1.650");
    EXPECT_EQ(texte(1), seite1);

    // Banner, header and vehicles.
    const auto banner = papier.vorgänge(Vorgangsart::Rechteck).first();
    EXPECT_EQ(std::tuple(banner.x1, banner.y1, banner.x2, banner.y2, banner.linienbreite), std::tuple(21.0, 10.5, 189.0, 25.0, 15));
    const double h12 = maß("X", "Arial", 12, true).second;
    const Vorgang kunde = text(1, "Kunde: Berg");
    EXPECT_EQ(kunde.x1, 21);
    EXPECT_TRUE(kunde.schrift.fett);
    EXPECT_EQ(kunde.schrift.größe, 12);
    const Vorgang lkw = text(1, "K-VB 200");
    EXPECT_NEAR(lkw.x1, 21 + maß("Fahrzeug: ", "Arial", 12, true).first, 1e-9);
    EXPECT_NEAR(lkw.y1, text(1, "Fahrzeug:  ").y1 + h12, 1e-9);

    // The headings at 80 mm in the default columns, Arial 8 not bold, each aligned as set.
    const QList<QPair<double, double>> spalten{{21, 35.7}, {35.7, 105}, {105, 126}, {126, 147}, {147, 168}, {168, 189}};
    EXPECT_EQ(kästen(1, 80), spalten);
    const Vorgang anzahl = text(1, "Anzahl");
    EXPECT_NEAR((anzahl.x1 + anzahl.x2) / 2, (21 + 35.7) / 2, 1e-9);  // centred
    EXPECT_EQ(anzahl.y1, 80.5);
    EXPECT_EQ(std::tuple(anzahl.schrift.name, anzahl.schrift.größe, anzahl.schrift.fett), std::tuple(QString("Arial"), 8.0, false));
    EXPECT_NEAR(text(1, "Gewicht").x2, 125, 1e-9);  // right
    EXPECT_EQ(text(1, "Artikel").x1, 36.7);         // left
    // The first group one millimetre below the headings, its first row under it.
    const double h8 = maß("X", "Arial", 8, false).second;
    EXPECT_EQ(std::pair(text(1, "Kabel").x1, text(1, "Kabel").y1), std::pair(21.0, 85.5));
    EXPECT_EQ(kästen(1, 85.5 + h8), spalten);
    const Vorgang summe = text(1, "Summe");
    EXPECT_TRUE(summe.schrift.fett);
    EXPECT_TRUE(text(1, "168.150").schrift.fett);
    EXPECT_FALSE(text(1, "75.000").schrift.fett);

    // The third day: its own title and date; its first group, the last of the
    // day before, gets its heading again; 36 rows fit, the 37th turns the page.
    const QStringList t2 = texte(2);
    EXPECT_EQ(t2.first(), QString::fromUtf8("Zuladung für Auftrag  ") + n);
    EXPECT_TRUE(t2.contains("Datum: 07.03.2024"));
    EXPECT_EQ(t2.mid(t2.indexOf(QString::fromUtf8("zurück")) + 1, 8),
              (QStringList{"Verbrauch"} + zeile(" 2", "Gaffa", "0.600", "0.002") + QStringList{QString::fromUtf8("Zubehör")}));
    const double erste = 84.5 + 1 + h8 + 4.5 + 1 + h8;  // top of the first "Zubehör" row
    const double umbruch = erste + 36 * 4.5;
    ASSERT_LE(umbruch - 4.5, 255);
    ASSERT_GT(umbruch, 255);
    EXPECT_NEAR(text(2, QString::fromUtf8("Zubehör 36")).y1, umbruch - 4.5 + 0.5, 1e-9);
    EXPECT_EQ(t2.mid(t2.indexOf(QString::fromUtf8("Zubehör 36")) + 5),
              (zeile("", "Zwischensumme", "36.600", "0.362") + QStringList{" /   /  /  / ", "Seite  2"}));
    const Vorgang zwischen = text(2, "Zwischensumme");
    EXPECT_NEAR(zwischen.y1, umbruch + 0.5, 1e-9);
    EXPECT_TRUE(zwischen.schrift.fett);
    EXPECT_EQ(text(2, "Seite  2").y1, 290);
    EXPECT_FALSE(texte(1).contains("Seite  1"));  // the next day's list began: no footer

    QStringList seite3 = zeile("", QString::fromUtf8("Übertrag"), "36.600", "0.362");
    for (int i = 37; i <= 40; ++i)
        seite3 << zeile(" 1", QString::fromUtf8("Zubehör %1").arg(i), "1.000", "0.010");
    seite3 << zeile("", "Summe", "40.600", "0.402") << QStringList{" /   /  /  / ", "Seite  3"};
    EXPECT_EQ(texte(3), seite3);
    const Vorgang übertrag = text(3, QString::fromUtf8("Übertrag"));
    EXPECT_EQ(übertrag.y1, 20.5);
    EXPECT_FALSE(übertrag.schrift.fett);
    EXPECT_EQ(kästen(3, 24.5).size(), 6);
    EXPECT_EQ(papier.vorgänge(Vorgangsart::NeueSeite).size(), 2);
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 1);
    EXPECT_EQ(papier.vorgänge().last().art, Vorgangsart::Dokumentende);
    EXPECT_TRUE(papier.vorgänge(Vorgangsart::Dokumentabbruch).isEmpty());
}


struct Ablehnungsfall {
    const char* name;
    const char* sql;      // what makes the list unprintable (empty: the days are no number)
    const char* meldung;  // the reason; empty: the engine's failure
};
void PrintTo(const Ablehnungsfall& f, std::ostream* os) { *os << f.name; }

class LadelistenAblehnung : public Ladelisten, public ::testing::WithParamInterface<Ablehnungsfall> {};

// A list that cannot print says why, after the printer set-up, and nothing
// of it reaches the printer.
TEST_P(LadelistenAblehnung, SagtWarumUndDrucktNichts)
{
    const Ablehnungsfall& fall = GetParam();
    versand(nr, 1, 100, 4, 5);
    versand(nr, 22, 300, 1, 5);
    if (*fall.sql) db().ausführen(QString::fromUtf8(fall.sql));
    ASSERT_NO_FATAL_FAILURE(öffnenMit(nr));
    if (!*fall.sql) f->Tage->clear();
    dialoge->druckerBeantworten(Druckerwahl{});
    if (*fall.meldung)
        dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(fall.meldung) + kNicht);
    else
        dialoge->meldungBeantworten(Knopf::ok);
    ASSERT_NO_FATAL_FAILURE(menü({Qt::Key_U, Qt::Key_D, Qt::Key_S, Qt::Key_L}));
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(dialoge->angezeigt().size(), 2u);
    const auto& m = dialoge->angezeigt()[1];
    EXPECT_EQ(m.titel, QString::fromUtf8("Fehlerwächter"));
    EXPECT_EQ(m.symbol, platform::dialogs::Symbol::ausruf);
    if (!*fall.meldung) {
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("Die Ladeliste wird nicht gedruckt.\n"))) << m.text.toStdString();
        EXPECT_TRUE(m.text.endsWith(QStringLiteral("\n 3078"))) << m.text.toStdString();
    }
    EXPECT_TRUE(papier.vorgänge().isEmpty()) << protokoll().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LadelistenAblehnung,
    ::testing::Values(
        Ablehnungsfall{"ElfSpalten",
                       "INSERT INTO Tabellendruck (DruNr, Name, [left], width, Ausrichtung, Zeilenhöhe, FeldID, gesperrt) "
                       "SELECT 4, Name, [left] + 1, width, Ausrichtung, Zeilenhöhe, FeldID, '0' FROM Tabellendruck "
                       "WHERE DruNr = 4 AND [left] < 80",
                       "Für die Ladeliste sind mehr als zehn Spalten eingestellt."},
        Ablehnungsfall{"KeineSpalte", "DELETE FROM Tabellendruck WHERE DruNr = 4",
                       "Für die Ladeliste sind keine Spalten eingestellt."},
        Ablehnungsfall{"KeineSchrift", "DELETE FROM Tabellenformat WHERE DruNr = 4",
                       "Für die Ladeliste ist keine Schrift eingestellt."},
        Ablehnungsfall{"OhneBezeichnung",
                       "UPDATE ArtikelBezeichnungen SET ArtikelBezeichnung = Null WHERE ArtikelBezeichnungID = 100",
                       "Ein Artikel der Ladeliste hat keine Bezeichnung oder keine Artikelgruppe."},
        Ablehnungsfall{"AbfrageScheitert", "DROP TABLE ArtikelgruppenEinkauf", ""},
        Ablehnungsfall{"TageOhneZahl", "", "Die Anzahl der Tage des Auftrags ist keine Zahl."}),
    [](const ::testing::TestParamInfo<Ablehnungsfall>& info) { return std::string(info.param.name); });

// Without the right the printer set-up is not even shown; a cancel there ends
// the run before anything is drawn, without a message.
TEST_F(Ladelisten, OhneRechtUndNachAbbruchNichts)
{
    versand(nr, 1, 100, 4, 5);
    rechte(3);
    ASSERT_NO_FATAL_FAILURE(öffnenMit(nr));
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    ASSERT_NO_FATAL_FAILURE(menü({Qt::Key_U, Qt::Key_D, Qt::Key_S, Qt::Key_L}));
    ASSERT_TRUE(dialoge.prüfen());

    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET AusdruckLadeliste = 1"));
    dialoge->leeren();
    dialoge->druckerBeantworten(std::nullopt);
    ASSERT_NO_FATAL_FAILURE(menü({Qt::Key_U, Qt::Key_D, Qt::Key_S, Qt::Key_L}));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_TRUE(papier.vorgänge().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The column set as the column editor stores it, read at print time: the
// columns in ascending left whatever their order in the table, the values by
// position (a third column shows the weight, the volume has none), the
// headings, widths, alignments and the font of Tabellenformat.
TEST_F(Ladelisten, GeaenderterSpaltensatz)
{
    versand(nr, 1, 100, 4, 5);
    versand(nr, 22, 300, 3, 5);
    ASSERT_NO_FATAL_FAILURE(öffnenMit(nr));
    db().ausführen(QStringLiteral("DELETE FROM Tabellendruck WHERE DruNr = 4"));
    for (auto [name, links, breite, ausrichtung] : {std::tuple{"kg", 60, 15, 1}, {"Menge", 10, 10, 2}, {"Bezeichnung", 20, 40, 0}})
        einfügen(QStringLiteral("Tabellendruck"), {{"DruNr", 4}, {"Name", name}, {"left", links}, {"width", breite},
                                                  {"Ausrichtung", ausrichtung}, {"Zeilenhöhe", 1.81}, {"FeldID", 0}, {"gesperrt", "0"}});
    db().ausführen(QStringLiteral("UPDATE Tabellenformat SET Font = 'Times New Roman', Fontsize = 10 WHERE DruNr = 4"));
    ladelisteDrucken();

    const QStringList t = texte(1);
    EXPECT_EQ(t.mid(t.indexOf("Datum: 05.03.2024") + 1),
              (QStringList{"Menge", "Bezeichnung", "kg", "Licht", " 4", "Scheinwerfer", "50.000", "Verbrauch", " 3", "Gaffa",
                           "0.900", "", "Summe", "50.900", " /   /  /  / ", "Seite  1"}));
    const QList<QPair<double, double>> spalten{{21, 42}, {42, 126}, {126, 157.5}};
    EXPECT_EQ(kästen(1, 80), spalten);
    const Vorgang menge = text(1, "Menge");
    EXPECT_NEAR((menge.x1 + menge.x2) / 2, 31.5, 1e-9);
    EXPECT_EQ(std::tuple(menge.schrift.name, menge.schrift.größe, menge.schrift.fett),
              std::tuple(QString("Times New Roman"), 10.0, false));
    EXPECT_EQ(text(1, "Scheinwerfer").x1, 43);
    EXPECT_NEAR(text(1, "50.000").x2, 156.5, 1e-9);
    EXPECT_EQ(text(1, "Kunde: Berg").schrift.name, QString("Times New Roman"));
    // The group heading one millimetre under the headings, in the list font.
    const double h10 = maß("X", "Times New Roman", 10, false).second;
    EXPECT_EQ(text(1, "Licht").y1, 85.5);
    EXPECT_EQ(kästen(1, 85.5 + h10), spalten);
}


// The master order of two orders, printed for the shown one's two days: the
// same article with the same times in both orders one line, with another end
// a line of its own; no sale, no other order, nothing outside the days; the
// shown order's vehicles; headings and groups bold, groups in 12 points. A
// database without the master order's demand query gets it.
TEST_F(Ladelisten, GesamtauftragZweierAuftraege)
{
    const long gesamt = static_cast<long>(einfügen(QString::fromUtf8("Gesamtaufträge"), {{"Gesamtauftrag", QString::fromUtf8("Sommerfest Köln")}}));
    const long a = auftrag({{"Titel", "Bühne"}, {"SaalNr", Wert(saal)}, {"AdressenID", Wert(kunde)}, {"Gesamtauftrag", Wert(gesamt)},
                            {"Datum", tag(2024, 3, 5, 9)}, {"bisDatum", tag(2024, 3, 6, 18)}});
    const long b = auftrag({{"Titel", "Foyer"}, {"Gesamtauftrag", Wert(gesamt)}, {"Datum", tag(2024, 3, 4, 9)},
                            {"bisDatum", tag(2024, 3, 10, 18)}});
    versand(a, 1, 100, 2, 5, false, 6);
    versand(b, 1, 100, 3, 5, true, 6);   // the same times: one line of 5
    versand(b, 1, 100, 1, 5, false, 7);  // another end: a line of its own
    versand(a, 22, 300, 3, 5, false, 6); // sale: not listed
    versand(b, 24, 101, 1, 5);
    versand(b, 2, 200, 1, 6);
    versand(b, 7, 400, 1, 6);
    versand(b, 7, 401, 1, 6);
    versand(nr, 1, 100, 50, 5);          // an order of no master order
    versand(b, 1, 101, 9, 8);            // after the shown order's days
    fahrzeug(a, 7);
    fahrzeug(b, 8);
    db().abfrageLöschen(QStringLiteral("Gesamtbedarfsabfrage"));
    ASSERT_NO_FATAL_FAILURE(öffnenMit(a));
    ASSERT_EQ(f->GesamtNr->text(), QString::number(gesamt));
    dialoge->druckerBeantworten(Druckerwahl{});
    ASSERT_NO_FATAL_FAILURE(menüKlick(f->Gesamtauftrag, {Qt::Key_D, Qt::Key_L}));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(db().abfrageExistiert(QStringLiteral("Gesamtbedarfsabfrage")));

    const QStringList t1 = texte(1);
    EXPECT_EQ(t1.mid(0, 9), (QStringList{QString::fromUtf8("Ladeliste für Sommerfest Köln"), "", "",
                                         "Veranstaltungsort: Stadthalle", "Kunde: Berg", "Datum: 05.03.2024",
                                         "Fahrzeug:  ", "K-VB 100", "Anzahl"}));
    const qsizetype licht = t1.indexOf("Licht");
    ASSERT_EQ(licht, 14);
    const QStringList fünf = zeile(" 5", "Scheinwerfer", "62.500", "0.200");
    const QStringList eins = zeile(" 1", "Scheinwerfer", "12.500", "0.040");
    const QStringList zeilen = t1.mid(licht + 1, 12);
    EXPECT_TRUE(zeilen == fünf + eins || zeilen == eins + fünf) << zeilen.join('|').toStdString();
    EXPECT_EQ(t1.mid(licht + 13), zeile("", "Summe", "75.000", "0.240"));
    const Vorgang kopf = text(1, "Anzahl");
    EXPECT_EQ(std::tuple(kopf.schrift.größe, kopf.schrift.fett), std::tuple(8.0, true));
    const Vorgang gruppe = text(1, "Licht");
    EXPECT_EQ(std::tuple(gruppe.x1, gruppe.y1, gruppe.schrift.größe, gruppe.schrift.fett), std::tuple(21.0, 85.5, 12.0, true));
    const double h12 = maß("X", "Arial", 12, true).second;
    EXPECT_EQ(kästen(1, 85.5 + h12).size(), 6);
    EXPECT_EQ(std::tuple(text(1, "Scheinwerfer").schrift.größe, text(1, "Scheinwerfer").schrift.fett), std::tuple(8.0, false));

    const QStringList t2 = texte(2);
    EXPECT_EQ(t2.first(), QString::fromUtf8("Zuladung für Sommerfest Köln"));
    EXPECT_TRUE(t2.contains("Datum: 06.03.2024"));
    EXPECT_EQ(t2.mid(t2.indexOf(QString::fromUtf8("zurück")) + 1),
              (QStringList{"Licht"} + zeile(" 1", "Traverse 3m", "20.000", "0.300")
               + zeile(" 1", "Traverse 3m (angemietet)", "20.000", "0.300") + QStringList{"Podeste"}
               + zeile(" 1", "Podest 2x1 (angemietet)", "30.000", "0.500") + zeile("", "Summe", "70.000", "1.100")
               + QStringList{" /   /  /  / ", "Seite  2"}));
    EXPECT_EQ(papier.vorgänge(Vorgangsart::NeueSeite).size(), 1);
}

// An order of no master order: "&Drucke" stays disabled, and the entry does
// nothing, not even the rights check.
TEST_F(Ladelisten, OhneGesamtauftragNichts)
{
    versand(nr, 1, 100, 4, 5);
    rechte(3);
    ASSERT_NO_FATAL_FAILURE(öffnenMit(nr));
    ASSERT_EQ(f->GesamtNr->text(), QStringLiteral("0"));
    ASSERT_NO_FATAL_FAILURE(menüKlick(f->Gesamtauftrag, {}));
    EXPECT_FALSE(f->GesamtAuftragDrucke->menuAction()->isEnabled());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    warten();
    f->GesamtAuftragDruckeLadeliste->trigger();
    warten();
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_TRUE(papier.vorgänge().isEmpty());
}

// The three days' list as a PDF file of three pages (VORBIX_TEST_PDF keeps a copy to look at).
TEST_F(Ladelisten, AlsPdf)
{
    dreiTage();
    platform::settings::speichern(QStringLiteral("User"), QStringLiteral("Anrede"), QStringLiteral("Bühnenverleih Berg"));
    const QString datei = pfad(QStringLiteral("Ladeliste.pdf"));
    pp::DruckerZiel pdf(pp::DruckerZiel::Pdf{datei});
    ersatz.reset();
    ersatz.emplace(pdf);
    ASSERT_NO_FATAL_FAILURE(öffnenMit(nr));
    Druckerwahl wahl;
    wahl.pdfDatei = datei;
    dialoge->druckerBeantworten(wahl);
    aktion("Ladeliste")->trigger();
    warten();
    ersatz.reset();
    EXPECT_TRUE(testumgebung::istPdf(datei));
    EXPECT_EQ(testumgebung::pdfSeiten(datei), 3);
    if (const QByteArray behalten = qgetenv("VORBIX_TEST_PDF"); !behalten.isEmpty())
        QFile::copy(datei, QString::fromLocal8Bit(behalten));
}


// With the comma as decimal separator the cells and the sums show it, and
// the sums still add what the cells show.
TEST_F(Ladelisten, DezimalkommaInZeilenUndSumme)
{
    versand(nr, 1, 100, 1, 5);
    versand(nr, 1, 101, 2, 5);
    ASSERT_NO_FATAL_FAILURE(öffnenMit(nr));
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto zurück = qScopeGuard([&] { QLocale::setDefault(vorher); });
    ladelisteDrucken();
    const QStringList t = texte(1);
    EXPECT_EQ(t.mid(t.indexOf("Kabel")),
              (QStringList{"Kabel"} + zeile(" 2", "Kabel 10m", "2,500", "0,004") + QStringList{"Licht"}
               + zeile(" 1", "Scheinwerfer", "12,500", "0,040") + zeile("", "Summe", "15,000", "0,044")
               + QStringList{" /   /  /  / ", "Seite  1"}));
}


// Ten columns print, bound by position, the ones past the fourth as empty
// framed cells; after a page change
// within a day the rows keep the list size in the footer's font, Arial, until
// the next day's list sets the list font again.
TEST_F(Ladelisten, ZehnSpaltenUndSchriftNachSeitenwechsel)
{
    dreiTage();
    db().ausführen(QStringLiteral("INSERT INTO Tabellendruck (DruNr, Name, [left], width, Ausrichtung, Zeilenhöhe, FeldID, gesperrt) "
                                  "SELECT 4, 'x', [left] + 1, 1, 0, Zeilenhöhe, FeldID, '0' FROM Tabellendruck "
                                  "WHERE DruNr = 4 AND [left] < 70"));
    db().ausführen(QStringLiteral("UPDATE Tabellenformat SET Font = 'Times New Roman' WHERE DruNr = 4"));
    ASSERT_NO_FATAL_FAILURE(öffnenMit(nr));
    ladelisteDrucken();
    EXPECT_EQ(kästen(1, 80).size(), 10);
    const QStringList t3 = texte(3);
    ASSERT_GE(t3.size(), 10);
    // By position: the narrow columns at 11 % and 18 % take the designation and the weight.
    EXPECT_EQ(t3.mid(0, 10), (QStringList{"", QString::fromUtf8("Übertrag"), "36.600", "0.362", " ", " ", " ", " ", " ", " "}));
    for (const char* zeile : {"Zubehör 01", "Zubehör 36"})
        EXPECT_EQ(text(2, QString::fromUtf8(zeile)).schrift.name, QStringLiteral("Times New Roman")) << zeile;
    for (const char* zeile : {"Übertrag", "Zubehör 37", "Summe"}) {
        const Vorgang v = text(3, QString::fromUtf8(zeile));
        EXPECT_EQ(std::pair(v.schrift.name, v.schrift.größe), std::pair(QStringLiteral("Arial"), 8.0)) << zeile;
    }
}

} // namespace
} // namespace auftragstest
