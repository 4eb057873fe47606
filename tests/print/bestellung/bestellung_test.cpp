// The sub-hire purchase order on the recording target: the supplier's
// lines in kind order with their cells at the column set's places, the head
// lines, the message, the page changes of a long table with the head
// repeated and the page footer, the copies, the letterhead; and one
// purchase order as PDF.
#include "print/standard/bestellung.h"

#include "core/zustand.h"
#include "fensterumgebung/fensterdatenbank.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "platform/print/druckerziel.h"
#include "support/datenbank.h"
#include "support/druck.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QDate>
#include <QFile>
#include <QImage>
#include <cmath>
#include <optional>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace pp = platform::print;
using platform::db::Wert;
using pp::Vorgangsart;
using Knopf = platform::dialogs::Knopf;
using platform::dialogs::Druckerwahl;

namespace {

constexpr int kNord = 60;
constexpr int kSüd = 61;

class Bestelldruck : public testumgebung::MitOrdner {
protected:
    testumgebung::Dialogskript dialoge;
    pp::AufzeichnungsZiel papier;
    std::optional<pp::DruckerErsatz> ersatz;
    print::Bestellauftrag auftrag;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(testumgebung::fensterdatenbankAnlegen(ordner, dialoge));
        ersatz.emplace(papier);
        einfügen("Adressen", {{"AdressenID", kNord}, {"Suchname", "Nord"}, {"Firma", "Verleih Nord GmbH"},
                              {"Vorname", "Jan"}, {"Name", "Ohm"}, {"Straße", "Hafenweg"}, {"Hausnr", "3"},
                              {"PLZ", "20457"}, {"Ort", "Hamburg"}});
        einfügen("Adressen", {{"AdressenID", kSüd}, {"Suchname", "Süd"}, {"Firma", "Südton"}});
        einfügen("Verleihaufträge", {{"AuftragNr", 500}, {"AdressenID", kSüd}});
        einfügen("ArtikelBezeichnungen", {{"ArtikelBezeichnungID", 10}, {"ArtikelBezeichnung", "Podest 2x1"}});
        einfügen("KombiArtikel", {{"KombiArtikelID", 20}, {"KombiArtikelBezeichnung", "Traversenset"}});
        einfügen("Systeme", {{"SystemID", 30}, {"SystemName", "Line-Array"}});
        auftrag.AuftragNr = 500;
        auftrag.Lieferant = kNord;
    }
    void TearDown() override
    {
        ersatz.reset();
        testumgebung::fensterdatenbankAufräumen();
    }

    static platform::db::Verbindung& db() { return core::zustand().Datenbank; }
    static long long einfügen(const char* tabelle, const QMap<QString, Wert>& werte)
    {
        return testumgebung::einfügen(db(), QString::fromUtf8(tabelle), werte);
    }
    // An offer of the supplier for an item of the kind (1 rental article, 2 kit, 3 system).
    static long long angebot(int lieferant, int herkunft, int artikel, bool gelöscht = false)
    {
        return einfügen("ZugAngebote", {{"AdressenID", lieferant}, {"HerkunftID", herkunft},
                                        {"ArtikelbezeichnungID", artikel}, {"gelöscht", gelöscht}});
    }
    // A dispatch row of order 500 for the offer, with its order position of `tage` billed days.
    static void zeile(long long angebotID, int anzahl, double tage, int von = 3, int bis = 5, int herkunft = 7,
                      bool abgesagt = false, long auftragNr = 500)
    {
        const long long pos = einfügen("Auftragsdetaills", {{"AuftragID", Wert(auftragNr)}, {"HerkunftID", herkunft},
                                                            {"Anzahl", anzahl}, {"Tage", tage}, {"gelöscht", false}});
        einfügen("Ladeliste", {{"DetaillID", pos}, {"AuftragID", Wert(auftragNr)}, {"HerkunftID", herkunft},
                               {"Anzahl", anzahl}, {"ArtikelID", angebotID},
                               {"vonDatum", QDateTime(QDate(2024, 6, von), QTime(8, 0))},
                               {"bisDatum", QDateTime(QDate(2024, 6, bis), QTime(18, 0))}, {"abgesagt", abgesagt}});
    }
    void drucken(const QString& zusatz = {}, int kopien = 1)
    {
        for (int i = 0; i < kopien; ++i) dialoge->druckerBeantworten(Druckerwahl{});
        print::Bestellblock(print::kBestellung, zusatz, auftrag);
    }
    const pp::Vorgang& text(const QString& t) const
    {
        const pp::Vorgang* v = papier.text(t);
        EXPECT_TRUE(v) << t.toStdString();
        static pp::Vorgang leer;
        return v ? *v : leer;
    }
    static double zeilenhöhe(const pp::Vorgang& v) { return v.y2 - v.y1; }
    // The texts of the table, from its head on, up to the message.
    QStringList tabellentexte(int dokument = 1) const
    {
        QStringList t;
        bool drin = false;
        for (const auto& v : papier.vorgänge(Vorgangsart::Text)) {
            if (v.dokument != dokument) continue;
            if (v.schrift.größe == 9 && v.schrift.fett) drin = true;  // the table head
            if (drin && v.schrift.größe == 9) t << v.text;
        }
        return t;
    }
    static void briefbild(const QString& datei, double breite, double höhe)
    {
        einfügen("Graphics", {{"DruckNr", 5}, {"Filename", datei}, {"Left", 10}, {"Top", 5}, {"Width", breite},
                              {"Height", höhe}});
    }
};

const QStringList kKopf{"Anzahl", "Artikel", "Abholung", "Rückgabe", "Einsatztage"};

// Rental articles, then kits, then systems, whatever order the rows were
// booked in; a deleted offer and a cancelled row still count; other
// suppliers, own stock and other orders do not.
TEST_F(Bestelldruck, ZeilenNachArtUndSpalten)
{
    const long long system = angebot(kNord, 3, 30);
    const long long kombi = angebot(kNord, 2, 20);
    const long long podest = angebot(kNord, 1, 10, true);
    const long long fremd = angebot(kSüd, 1, 10);
    zeile(system, 1, 3);
    zeile(kombi, 2, 2.5, 4, 5);
    zeile(podest, 4, 1, 3, 3, 7, true);
    zeile(fremd, 9, 9);
    zeile(podest, 6, 2);
    zeile(podest, 5, 5, 3, 5, 1);
    zeile(podest, 7, 7, 3, 5, 7, false, 501);
    drucken(QStringLiteral("Bitte liefern Sie bis 8 Uhr."));

    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    QStringList erwartet = kKopf;
    erwartet << QStringList{" 4", "Podest 2x1", "03.06.2024", "03.06.2024", "1"}
             << QStringList{" 6", "Podest 2x1", "03.06.2024", "05.06.2024", "2"}
             << QStringList{" 2", "Traversenset", "04.06.2024", "05.06.2024", "2.5"}
             << QStringList{" 1", "Line-Array", "03.06.2024", "05.06.2024", "3"}
             << QStringLiteral("Bitte liefern Sie bis 8 Uhr.");
    EXPECT_EQ(tabellentexte(), erwartet);

    // The supplier's block, then the head lines two lines apart.
    const QStringList t = papier.texte();
    EXPECT_EQ(t.mid(0, 4), (QStringList{"Verleih Nord GmbH", "Jan Ohm", "Hafenweg 3", "20457 Hamburg"}));
    EXPECT_DOUBLE_EQ(text("Verleih Nord GmbH").y1, 60);
    const pp::Vorgang& titel = text("Bestellung");
    EXPECT_DOUBLE_EQ(titel.x1, 20);
    EXPECT_DOUBLE_EQ(titel.y1, 100);
    EXPECT_EQ(titel.schrift.größe, 15);
    EXPECT_TRUE(titel.schrift.fett);
    const pp::Vorgang& betrifft = text("Betrifft: Unser Auftrag:500");
    EXPECT_NEAR(betrifft.y1, 100 + 2 * zeilenhöhe(titel), 1e-9);
    EXPECT_EQ(betrifft.schrift.größe, 9);
    EXPECT_FALSE(betrifft.schrift.fett);
    EXPECT_NEAR(text(heute).x2, 190, 1e-9);
    EXPECT_DOUBLE_EQ(text(heute).y1, betrifft.y1);
    const pp::Vorgang& anrede = text("Hiermit bestelle ich bei Ihnen zur Miete:");
    EXPECT_NEAR(anrede.y1, betrifft.y1 + 2 * zeilenhöhe(betrifft), 1e-9);
    const double kopf = anrede.y1 + 2 * zeilenhöhe(anrede);

    // Columns at left and width in percent of 210 mm: framed cells of 4.5 mm,
    // the texts 0.5 mm below their tops, aligned as the column says.
    const pp::Vorgang& anzahl = text("Anzahl");
    EXPECT_TRUE(anzahl.schrift.fett);
    EXPECT_NEAR(anzahl.y1, kopf + 0.5, 1e-9);
    EXPECT_NEAR((anzahl.x1 + anzahl.x2) / 2, 21 + 14.7 / 2, 1e-9);
    EXPECT_NEAR(text("Artikel").x1, 35.7 + 1, 1e-9);
    const pp::Vorgang& system_ = text("Line-Array");
    EXPECT_FALSE(system_.schrift.fett);
    EXPECT_NEAR(system_.y1, kopf + 4 * 4.5 + 0.5, 1e-9);
    EXPECT_NEAR((text("2.5").x1 + text("2.5").x2) / 2, 168 + 21 / 2.0, 1e-9);
    const auto boxen = papier.vorgänge(Vorgangsart::Rechteck);
    ASSERT_EQ(boxen.size(), 5 * 5);
    EXPECT_NEAR(boxen[0].x1, 21, 1e-9);
    EXPECT_NEAR(boxen[0].y1, kopf, 1e-9);
    EXPECT_NEAR(boxen[0].x2, 35.7, 1e-9);
    EXPECT_NEAR(boxen[0].y2, kopf + 4.5, 1e-9);
    EXPECT_NEAR(boxen[24].x2, 189, 1e-9);
    EXPECT_NEAR(boxen[24].y2, kopf + 5 * 4.5, 1e-9);

    // The message at x 20, 10 mm below the top of the last line.
    const pp::Vorgang& nachricht = text("Bitte liefern Sie bis 8 Uhr.");
    EXPECT_DOUBLE_EQ(nachricht.x1, 20);
    EXPECT_NEAR(nachricht.y1, kopf + 4 * 4.5 + 10, 1e-9);
    // One page without a footer, one job; no picture for document 5.
    EXPECT_TRUE(papier.vorgänge(Vorgangsart::NeueSeite).isEmpty());
    EXPECT_FALSE(papier.text(QStringLiteral("Seite:  1")));
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 1);
    EXPECT_TRUE(papier.vorgänge(Vorgangsart::Bild).isEmpty());
}

// A table longer than a page: the lines go on under the head printed again
// at the top of the next pages, and every page from the second on has its
// footer; no cell reaches into the footer.
TEST_F(Bestelldruck, LangeTabelleBlaettertUm)
{
    const long long podest = angebot(kNord, 1, 10);
    for (int i = 1; i <= 100; ++i) zeile(podest, i, 1);
    drucken();

    const auto neue = papier.vorgänge(Vorgangsart::NeueSeite);
    ASSERT_EQ(neue.size(), 2);
    QList<int> köpfe;
    QStringList füße;
    QList<int> anzahlen;
    for (const auto& v : papier.vorgänge(Vorgangsart::Text)) {
        if (v.text == QStringLiteral("Anzahl")) {
            köpfe << v.seite;
            if (v.seite > 1) {
                EXPECT_DOUBLE_EQ(v.y1, 0.5);
            }
        }
        if (v.text.startsWith(QStringLiteral("Seite:"))) {
            füße << v.text;
            EXPECT_EQ(v.schrift.größe, 8);
            EXPECT_LE(v.x2, 195);
            EXPECT_GT(v.x2, 194);
            EXPECT_DOUBLE_EQ(v.y1, std::floor(297 - 8 * (v.y2 - v.y1)));
        }
        if (v.text.startsWith(QLatin1Char(' '))) anzahlen << v.text.trimmed().toInt();
    }
    EXPECT_EQ(köpfe, (QList<int>{1, 2, 3}));
    EXPECT_EQ(füße, (QStringList{"Seite:  2", "Seite:  3"}));
    QList<int> alle;
    for (int i = 1; i <= 100; ++i) alle << i;
    EXPECT_EQ(anzahlen, alle);
    const pp::Vorgang& fuß = text("Seite:  2");
    for (const auto& b : papier.vorgänge(Vorgangsart::Rechteck)) EXPECT_LE(b.y2, fuß.y1);
    // The first line of page 2 right under its head.
    for (const auto& v : papier.vorgänge(Vorgangsart::Text))
        if (v.seite == 2 && v.text.startsWith(QLatin1Char(' '))) {
            EXPECT_DOUBLE_EQ(v.y1, 5);
            break;
        }
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 1);
}

TEST_F(Bestelldruck, KopienJeEinAuftrag)
{
    zeile(angebot(kNord, 2, 20), 2, 2);
    struct Fall {
        const char* name;
        int kopien;     // Drucke rows of document 5 with drucken true
        int antworten;  // printer dialogs answered OK before a cancel (-1: none cancelled)
        int dokumente;
    };
    const Fall fälle[] = {{"zwei", 2, -1, 2}, {"keine", 0, -1, 0}, {"Abbruch im zweiten", 2, 1, 1}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        pp::AufzeichnungsZiel blatt;
        pp::DruckerErsatz hier(blatt);
        db().ausführen(QStringLiteral("DELETE FROM Drucke WHERE DruckNr = 5"));
        for (int i = 0; i < f.kopien; ++i) einfügen("Drucke", {{"DruckID", i}, {"DruckNr", 5}, {"drucken", true}});
        einfügen("Drucke", {{"DruckID", 6}, {"DruckNr", 5}, {"drucken", false}});
        if (f.kopien == 0)
            dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Es sind keine Kopien definiert!\nLesen Sie im Handuch "
                                                                  "das Kapitel:\nDas Fenster Drucke Editieren"));
        const int ok = f.antworten < 0 ? f.kopien : f.antworten;
        for (int i = 0; i < ok; ++i) dialoge->druckerBeantworten(Druckerwahl{});
        if (f.antworten >= 0) dialoge->druckerBeantworten(std::nullopt);
        print::Bestellblock(print::kBestellung, {}, auftrag);
        const auto enden = blatt.vorgänge(Vorgangsart::Dokumentende);
        EXPECT_EQ(enden.size(), f.dokumente);
        for (const auto& e : enden) EXPECT_EQ(e.kopien, 1);
        for (int d = 1; d <= f.dokumente; ++d) {
            QStringList diese;
            for (const auto& v : blatt.vorgänge(Vorgangsart::Text))
                if (v.dokument == d) diese << v.text;
            EXPECT_TRUE(diese.contains(QStringLiteral("Traversenset"))) << d;
            EXPECT_EQ(diese.size(), blatt.vorgänge(Vorgangsart::Text).size() / f.dokumente);
        }
    }
}

// Columns take the values by their place in ascending left, whatever their
// heading: a column set of seven prints six, the sixth with empty cells.
TEST_F(Bestelldruck, SpaltenNachPositionHoechstensSechs)
{
    for (const auto& [name, links] : {std::pair{"Nr", 2}, std::pair{"Notiz", 90}})
        einfügen("Tabellendruck", {{"DruNr", 5}, {"Name", name}, {"left", links}, {"width", 8}, {"Ausrichtung", 0},
                                   {"Zeilenhöhe", 1.81}, {"FeldID", 0}, {"gesperrt", "0"}});
    zeile(angebot(kNord, 1, 10), 4, 2);
    drucken();
    EXPECT_EQ(tabellentexte(), (QStringList{"Nr", "Anzahl", "Artikel", "Abholung", "Rückgabe", "Einsatztage", " 4",
                                            "Podest 2x1", "03.06.2024", "05.06.2024", "2", ""}));
    EXPECT_NEAR(text(" 4").x1, 2 * 2.1 + 1, 1e-9);
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Rechteck).size(), 2 * 6);
}

QString bildAnlegen(const QString& ordner)
{
    QImage bild(200, 40, QImage::Format_RGB32);
    bild.fill(QColor(30, 90, 160));
    const QString datei = ordner + QStringLiteral("/kopf.png");
    bild.save(datei);
    return datei;
}

// The letterhead: drawn when it ends on the edge, refused one millimetre
// wider or higher (nothing printed), none for a Windows path or unticked.
TEST_F(Bestelldruck, Briefbogen)
{
    zeile(angebot(kNord, 1, 10), 1, 1);
    const QString png = bildAnlegen(pfad(QString()));
    struct Fall {
        const char* name;
        QString datei;
        double breite, höhe;
        bool grafik;
        const char* meldung;  // nullptr: the copy prints
        int bilder;
    };
    const Fall fälle[] = {
        {"passt genau", png, 200, 40, true, nullptr, 1},
        {"zu breit", png, 201, 40, true, "Die eingefügte Graphik ist zu breit eingestellt!", 0},
        {"zu hoch", png, 200, 293, true, "Die eingefügte Graphik ist zu hoch eingestellt!\nDrucker auf Querformat eingestellt?", 0},
        {"Windows-Pfad", QStringLiteral("C:\\Programme\\Vorbix\\0.wmf"), 500, 500, true, nullptr, 0},
        {"nicht angekreuzt", png, 500, 40, false, nullptr, 0},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        pp::AufzeichnungsZiel blatt;
        pp::DruckerErsatz hier(blatt);
        db().ausführen(QStringLiteral("DELETE FROM Graphics WHERE DruckNr = 5"));
        briefbild(f.datei, f.breite, f.höhe);
        auftrag.grafik = f.grafik;
        dialoge->druckerBeantworten(Druckerwahl{});
        if (f.meldung) dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(f.meldung));
        print::Bestellblock(print::kBestellung, {}, auftrag);
        const auto bilder = blatt.vorgänge(Vorgangsart::Bild);
        ASSERT_EQ(bilder.size(), f.bilder);
        if (f.bilder) {
            EXPECT_EQ(bilder[0].text, png);
            EXPECT_DOUBLE_EQ(bilder[0].x1, 10);
            EXPECT_DOUBLE_EQ(bilder[0].y2, 45);
        }
        EXPECT_EQ(blatt.vorgänge(Vorgangsart::Dokumentende).size(), f.meldung ? 0 : 1);
        EXPECT_EQ(blatt.text(QStringLiteral("Podest 2x1")) != nullptr, f.meldung == nullptr);
    }
}

// A dispatch row whose order position is gone: told, its days cell empty.
TEST_F(Bestelldruck, FehlendePositionLaesstTageLeer)
{
    einfügen("Ladeliste", {{"DetaillID", 999}, {"AuftragID", 500}, {"HerkunftID", 7}, {"Anzahl", 3},
                           {"ArtikelID", angebot(kNord, 3, 30)}});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein aktueller Datensatz.\n 3021"));
    drucken();
    QStringList erwartet = kKopf;
    erwartet << QStringList{" 3", "Line-Array", "", "", ""};
    EXPECT_EQ(tabellentexte(), erwartet);
}

// One purchase order over two pages with its letterhead as PDF, to look at.
TEST_F(Bestelldruck, BestellungAlsPdf)
{
    briefbild(bildAnlegen(pfad(QString())), 190, 30);
    auftrag.grafik = true;
    const long long podest = angebot(kNord, 1, 10);
    const long long kombi = angebot(kNord, 2, 20);
    const long long system = angebot(kNord, 3, 30);
    for (int i = 1; i <= 40; ++i) zeile(podest, i, 2);
    zeile(kombi, 2, 2.5);
    zeile(system, 1, 3);
    const QString datei = pfad(QStringLiteral("Bestellung.pdf"));
    pp::DruckerZiel pdf(pp::DruckerZiel::Pdf{datei});
    ersatz.reset();
    ersatz.emplace(pdf);
    Druckerwahl wahl;
    wahl.pdfDatei = datei;
    dialoge->druckerBeantworten(wahl);
    print::Bestellblock(print::kBestellung, QStringLiteral("Bitte liefern Sie alles bis 8 Uhr an die Bühne."), auftrag);
    ersatz.reset();
    EXPECT_TRUE(testumgebung::istPdf(datei));
    EXPECT_EQ(testumgebung::pdfSeiten(datei), 2);
    if (const QByteArray behalten = qgetenv("VORBIX_TEST_PDF"); !behalten.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(behalten));
        QFile::copy(datei, QString::fromLocal8Bit(behalten));
    }
}

} // namespace
