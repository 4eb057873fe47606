// The standard quotation, confirmation and invoice on the recording target:
// the sections of the positions table with their totals and one VAT line per
// rate, the invoice number given once, the open amount of the first issue,
// copies as jobs of their own, follow pages with carried subtotals, the
// letterhead pictures; and one invoice with PNG and SVG letterheads as PDF.
#include "print/standard/standarddokumente.h"

#include "print/entwurf/preise.h"

#include "core/aktueller_auftrag.h"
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
#include <QPainter>
#include <QProcess>
#include <optional>

// Googletest finds PrintTo by argument-dependent lookup, so the overload has to stand in the
// namespace QString belongs to. The two Qt macros open that namespace when Qt was built with one
// and expand to nothing otherwise. With it, a failed comparison shows the readable text of both
// strings.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace pp = platform::print;
using platform::db::Wert;
using pp::Vorgangsart;
using Knopf = platform::dialogs::Knopf;

namespace {

// Each test gets one order, number 500 for address 40, in a fresh database. Printing goes to
// papier, which the tests then read back as a list of drawing operations, and dialogs are answered
// from the script in dialoge. Positions in millimetres refer to an A4 page, 210 by 297.
class Standarddruck : public testumgebung::MitOrdner {
protected:
    testumgebung::Dialogskript dialoge;
    pp::AufzeichnungsZiel papier;
    // Optional because it starts after the database exists and because the PDF test swaps the
    // target. It is declared after papier, so it is also destroyed before it.
    std::optional<pp::DruckerErsatz> ersatz;
    print::Standardauftrag auftrag;

    void SetUp() override
    {
        // A fatal failure inside a helper only returns from that helper. The macro ends SetUp too,
        // so the inserts below do not run against a database that was not created.
        ASSERT_NO_FATAL_FAILURE(testumgebung::fensterdatenbankAnlegen(ordner, dialoge));
        ersatz.emplace(papier);
        auto& z = core::zustand();
        // Every expected VAT figure below rests on these two rates: a row with steuer 2 is taxed
        // at 19 %, with steuer 1 at 7 %, with steuer 0 not at all.
        z.Mehrwertsteuersatz = 19;
        z.ErmäßigterSteuersatz = 7;
        z.Währungszeichen = QStringLiteral("€");
        // KundenNr and Zahlung come back on the paper: the invoice test looks for "K-7" in the
        // head and for the payment terms after the end amount.
        einfügen("Adressen", {{"AdressenID", 40}, {"Suchname", "Berg"}, {"Firma", "Bühnen GmbH"}, {"Vorname", "Anna"},
                              {"Name", "Berg"}, {"Straße", "Hauptstr."}, {"Hausnr", "5"}, {"PLZ", "10115"},
                              {"Ort", "Berlin"}, {"KundenNr", "K-7"}, {"Briefanrede", "Sehr geehrte Frau Berg,"},
                              {"Zahlung", "zahlbar in 14 Tagen"}});
        einfügen("Verleihaufträge", {{"AuftragNr", 500}, {"AdressenID", 40}, {"Titel", "Sommerfest"},
                                     {"Datum", QDateTime(QDate(2024, 6, 1), QTime(8, 0))},
                                     {"bisDatum", QDateTime(QDate(2024, 6, 3), QTime(18, 0))}});
        // The IDs run against the alphabet: Podeste has 3 and Kabel 4, yet Kabel is expected
        // first. Sorting by ID instead of by name would therefore show up in the invoice test.
        einfügen("Artikelgruppen", {{"ArtikelgruppenID", 3}, {"Artikelgruppe", "Podeste"}});
        einfügen("Artikelgruppen", {{"ArtikelgruppenID", 4}, {"Artikelgruppe", "Kabel"}});
        // Articles 10 and 11 lead a position to its group. A position with another article number,
        // such as 999 in gemischt(), has no group.
        einfügen("ArtikelBezeichnungen", {{"ArtikelBezeichnungID", 10}, {"ArtikelgruppenID", 3}});
        einfügen("ArtikelBezeichnungen", {{"ArtikelBezeichnungID", 11}, {"ArtikelgruppenID", 4}});
        // Setting -1 turns invoice numbering on; OhneNummerierung writes 0 to turn it off. The
        // counter is a text with a leading blank, and that blank shows in the printed number "RE-
        // 41", so it must be kept in expected values.
        db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = -1, [Text] = ' 41', Text2 = 'RE-' "
                                      "WHERE EinstellID = 0"));
        auftrag.AuftragNr = 500;
        auftrag.AdressenID = 40;
        auftrag.VTitel = QStringLiteral("Sommerfest");
    }
    void TearDown() override
    {
        // The replacement ends before the database is taken down. Resetting an empty optional does
        // nothing, so a test that has already reset it, as the PDF test does, needs no special
        // case.
        ersatz.reset();
        testumgebung::fensterdatenbankAufräumen();
    }

    static platform::db::Verbindung& db() { return core::zustand().Datenbank; }
    static long long einfügen(const char* tabelle, const QMap<QString, Wert>& werte)
    {
        // Table names such as "Verleihaufträge" hold umlauts as UTF-8 bytes, hence fromUtf8 rather
        // than a Latin-1 conversion.
        return testumgebung::einfügen(db(), QString::fromUtf8(tabelle), werte);
    }
    // An aggregate filled by position, so the order of the fields matters to every call, and the
    // trailing defaults allow the short form. herkunft picks the section: 1 is printed first, then
    // 5, then 0, 6 and 29, and 22 last. rabatt is an amount per unit and prozent the printed
    // percentage, so a discount needs both: 1.5 off 15 goes with 10.
    struct Pos {
        int herkunft;
        int artikel;
        const char* text;
        int anzahl;
        double tage;
        double preis;
        int steuer = 2;
        double rabatt = 0;
        double prozent = 0;
        bool gelöscht = false;
    };
    static void position(const Pos& p)
    {
        // Order, dates and times are the same for every position. Tests that differ in dates would
        // need another field in Pos.
        einfügen("Auftragsdetaills",
                 {{"AuftragID", 500}, {"HerkunftID", p.herkunft}, {"ArtikelID", p.artikel}, {"Rechnungstext", p.text},
                  {"Anzahl", p.anzahl}, {"Preis", p.preis}, {"Tage", p.tage}, {"Steuer", p.steuer},
                  {"Rabatt", p.rabatt}, {"Rabatt%", p.prozent}, {"gelöscht", p.gelöscht},
                  {"Datum", QDateTime(QDate(2024, 6, 1), QTime(8, 0))},
                  {"bisDatum", QDateTime(QDate(2024, 6, 3), QTime(18, 0))}});
    }
    // Every section once, with the rows the table leaves out.
    static void gemischt()
    {
        // The rows go in unsorted, so a table that kept the order of insertion would not match.
        // The printed ones come to 81 + 10 + 10 + 10 + 60 + 12 + 50 + 20 = 253 net. The deleted
        // row costs 1000, so counting it by mistake would change every total.
        position({1, 10, "Podest 2x1", 2, 3, 15, 2, 1.5, 10});
        position({1, 11, "Kabel 10m", 4, 1, 2.5});
        position({1, 10, "Podest ohne Preis", 1, 1, 0});
        position({1, 999, "Ohne Artikel", 1, 1, 10});
        position({29, 0, "Projektmaterial", 1, 1, 10});
        position({1, 10, "Gelöscht", 1, 1, 1000, 2, 0, 0, true});
        position({5, 0, "Techniker", 1, 2, 30});
        position({22, 0, "Klebeband", 3, 1, 4, 1});
        position({6, 0, "Aufbau", 1, 1, 50, 0});
        position({0, 0, "Anfahrt", 1, 1, 20});
    }
    void drucken(int druckNr, const QString& zusatz = {}, int kopien = 1)
    {
        // The print call opens its printer dialog itself and returns when it is done, so the
        // answers have to be queued before it. A default Druckerwahl stands for OK.
        for (int i = 0; i < kopien; ++i)
            dialoge->druckerBeantworten(platform::dialogs::Druckerwahl{});
        print::StandarddokumentDrucken(druckNr, zusatz, auftrag);
    }
    Wert auftragsfeld(const char* feld)
    {
        // A column name cannot be bound as a parameter, so it is put into the statement text. Pass
        // literals here, not data.
        return db().einzelwert(QStringLiteral("SELECT %1 FROM Verleihaufträge WHERE AuftragNr = 500").arg(QString::fromUtf8(feld)));
    }
    // The letterheads of a document: page 1 at (10, 5) 190 x 30, the follow
    // pages at (10, 5) of the given size, their text from 30 mm on.
    static void briefbögen(int druckNr, const QString& erste, const QString& folge, double breite2, double höhe2)
    {
        // The placeholders are bound by position: both file names, then width and height of the
        // follow picture, then DruckNr. The fixed left edge of 10 makes a breite2 of 190 end at
        // 200 mm, and 201 end at 211, past the page edge.
        db().ausführen(QStringLiteral("UPDATE Graphics SET Filename = ?, [Left] = 10, [Top] = 5, Width = 190, Height = 30, "
                                      "Filename2 = ?, Left2 = 10, Top2 = 5, Width2 = ?, Height2 = ?, TableTop2 = 30 "
                                      "WHERE DruckNr = ?"),
                       {erste, folge, breite2, höhe2, druckNr});
    }
    // n staff positions of 10.00 each.
    static void techniker(int n)
    {
        // The number is padded to two digits, so "Techniker 09" sorts before "Techniker 10" by
        // text as well. The buffer behind qPrintable lives until the end of the full statement and
        // Pos keeps just the pointer, so the call to position() must stay in this same statement.
        for (int i = 0; i < n; ++i)
            position({5, 0, qPrintable(QStringLiteral("Techniker %1").arg(i, 2, 10, QLatin1Char('0'))), 1, 1, 10});
    }
    Wert zähler() { return db().einzelwert(QStringLiteral("SELECT [Text] FROM Einstellungen WHERE EinstellID = 0")); }
    // The texts of the rows from the column head's rule to the end amount.
    QStringList tabellentexte() const
    {
        // Matches are on whole list entries, so "Betrag" does not hit "Endbetrag". The start skips
        // "Betrag" itself and the four texts after it; the end takes in "Endbetrag" and the amount
        // following it. The last "Endbetrag" counts, so after several prints the range would span
        // all of them.
        const QStringList t = papier.texte();
        const int von = t.indexOf(QStringLiteral("Betrag")) + 5;
        const int bis = t.lastIndexOf(QStringLiteral("Endbetrag")) + 2;
        return t.mid(von, bis - von);
    }
    // EXPECT_TRUE lets the test go on, and ASSERT_TRUE cannot be used in a function that returns a
    // value. A missing text therefore yields the empty operation, and the caller's own check is
    // then made against its default values.
    const pp::Vorgang& text(const QString& t) const
    {
        const pp::Vorgang* v = papier.text(t);
        EXPECT_TRUE(v) << t.toStdString();
        static pp::Vorgang leer;
        return v ? *v : leer;
    }
};

TEST_F(Standarddruck, NummerierteRechnungMitAllenAbschnitten)
{
    gemischt();
    drucken(print::kStandardRechnung, QStringLiteral("Vielen Dank für Ihren Auftrag."));

    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(auftragsfeld("RechNr"), Wert(41));
    EXPECT_EQ(auftragsfeld("Rechzusatz"), Wert("RE-"));
    EXPECT_EQ(auftragsfeld("RechDat").alsDatum(), QDate::currentDate());
    EXPECT_TRUE(auftragsfeld("berechnet").alsBool());
    EXPECT_EQ(zähler(), Wert(" 42"));
    // 253.00 net + 36.29 (19 % of 191.00) + 0.84 (7 % of 12.00) = 290.13. The 50.00 for "Aufbau"
    // is untaxed and so in neither base.
    EXPECT_DOUBLE_EQ(auftragsfeld("offen").alsDouble(), 290.13);

    // Head of page 1 at its places.
    EXPECT_DOUBLE_EQ(text("Ihre Kunden-Nr:").y1, 110);
    EXPECT_DOUBLE_EQ(text("K-7").x1, 20);
    EXPECT_NEAR(text(heute).x2, 195, 1e-9);
    const pp::Vorgang& kopf = text("Rechnung-Nr: RE- 41");
    EXPECT_DOUBLE_EQ(kopf.y1, 120);
    EXPECT_EQ(kopf.schrift.größe, 15);
    EXPECT_TRUE(kopf.schrift.fett);
    // Label and value share their left edge.
    EXPECT_DOUBLE_EQ(text("Auftrag-Nr:").x1, text("500").x1);

    // Rental material by group (Kabel before Podeste, the row without an
    // article last), then staff, price-list, manual and project lines by
    // kind, sale; the row without price and the deleted row are absent. Two
    // rates: each VAT line names its net.
    const QStringList erwartet{
        "4.0", "Kabel 10m", "01.06.", "03.06.", "1.00", "2.50", "10.00",
        "2.0", "Podest 2x1", "01.06.", "03.06.", "3.00", "15.00", "10.0", "9.00", "81.00",
        "1.0", "Ohne Artikel", "01.06.", "03.06.", "1.00", "10.00", "10.00",
        "1.0", "Techniker", "01.06.", "03.06.", "2.00", "30.00", "60.00",
        "1.0", "Anfahrt", "01.06.", "03.06.", "1.00", "20.00", "20.00",
        "1.0", "Aufbau", "01.06.", "03.06.", "1.00", "50.00", "50.00",
        "1.0", "Projektmaterial", "01.06.", "03.06.", "1.00", "10.00", "10.00",
        "3.0", "Klebeband", "01.06.", "1.00", "4.00", "12.00",
        "Summe", "253.00",
        "zzgl.  19% Mehrwertsteuer auf 191.00", "36.29",
        "zzgl.  7% Mehrwertsteuer auf 12.00", "0.84",
        "Endbetrag", "290.13"};
    // Columns without a value leave no text at all, so rows differ in length: a discounted row has
    // two more entries, and the sale row has one date instead of two. The discount is printed for
    // the whole line: 2 x 3 x 1.50 = 9.00.
    EXPECT_EQ(tabellentexte(), erwartet);
    // Numbers are aligned by their right edge, so x2 is checked and not x1.
    EXPECT_NEAR(text("81.00").x2, 195, 1e-9);
    EXPECT_NEAR(text("10.0").x2, 155, 1e-9);
    EXPECT_NEAR(text("9.00").x2, 167, 1e-9);

    // Payment terms ending 15 mm before the edge, then the message at x 20.
    const QStringList t = papier.texte();
    const int ende = t.lastIndexOf(QStringLiteral("290.13"));
    EXPECT_EQ(t.mid(ende + 1), (QStringList{"zahlbar in 14 Tagen", "Vielen Dank für Ihren Auftrag."}));
    EXPECT_NEAR(text("zahlbar in 14 Tagen").x2, 195, 1e-9);
    EXPECT_DOUBLE_EQ(text("Vielen Dank für Ihren Auftrag.").x1, 20);
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 1);
    // No picture for the seeded Windows path, no message.
    EXPECT_TRUE(papier.vorgänge(Vorgangsart::Bild).isEmpty());
}

// The standard and the designed invoice print the same figures, worked out
// by hand: rows 81.00 (2 x 3 x (15.00 - 1.50)) and 60.10 (2 x 30.05) at 19 %,
// 141.10, VAT 26.809 -> 26.81; 13.05 (3 x 4.35) at 7 %, VAT 0.9135 -> 0.91;
// 50.00 at 0 %. Net 204.15, end amount 231.87, stored as the open amount.
TEST_F(Standarddruck, EndbetragMitFestenZahlen)
{
    position({1, 10, "Podest 2x1", 2, 3, 15, 2, 1.5, 10});
    position({5, 0, "Techniker", 1, 2, 30.05});
    position({22, 0, "Klebeband", 3, 1, 4.35, 1});
    position({6, 0, "Aufbau", 1, 1, 50, 0});
    drucken(print::kStandardRechnung);
    EXPECT_DOUBLE_EQ(auftragsfeld("offen").alsDouble(), 231.87);
    const QStringList t = papier.texte();
    // The list runs to the very end of the print, so it also shows that nothing follows the
    // payment terms when no message is given. The net sum includes the untaxed 50.00, which gets
    // no VAT line: 141.10 + 13.05 + 50.00 = 204.15.
    EXPECT_EQ(t.mid(t.indexOf(QStringLiteral("Summe"))),
              (QStringList{"Summe", "204.15", "zzgl.  19% Mehrwertsteuer auf 141.10", "26.81",
                           "zzgl.  7% Mehrwertsteuer auf 13.05", "0.91", "Endbetrag", "231.87", "zahlbar in 14 Tagen"}));

    // Reads the same order again through the other calculation and compares it with the same
    // hand-worked figures, so the two ways cannot drift apart unnoticed.
    const auto tabelle = print::lauf::preistabelleLesen(500, 0);
    const auto s = print::lauf::summenblock(tabelle);
    EXPECT_DOUBLE_EQ(s.vollNetto, 141.10);
    EXPECT_DOUBLE_EQ(s.vollSteuer, 26.81);
    EXPECT_DOUBLE_EQ(s.ermäßigtNetto, 13.05);
    EXPECT_DOUBLE_EQ(s.ermäßigtSteuer, 0.91);
    EXPECT_DOUBLE_EQ(s.nullNetto, 50);
    EXPECT_DOUBLE_EQ(s.endbetrag, 231.87);
    EXPECT_DOUBLE_EQ(tabelle.endbetrag, 231.87);
}

// A second print must leave alone what the first one stored. The part payment would be lost if the
// open amount were set back to 290.13.
TEST_F(Standarddruck, NachdruckBehaeltTeilzahlungUndNummer)
{
    gemischt();
    drucken(print::kStandardRechnung);
    const Wert datum = auftragsfeld("RechDat");
    // With the prefix changed between the prints, the second heading tells where it comes from: it
    // still reads "RE- 41", the values stored with the order, not the current setting.
    db().ausführen(QStringLiteral("UPDATE Einstellungen SET Text2 = 'NEU-' WHERE EinstellID = 0"));
    // 190,13 of 290,13 paid.
    db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET offen = 100, gezahlt = 190.13 WHERE AuftragNr = 500"));
    drucken(print::kStandardRechnung);
    EXPECT_DOUBLE_EQ(auftragsfeld("offen").alsDouble(), 100);
    EXPECT_EQ(auftragsfeld("RechDat"), datum);
    EXPECT_EQ(zähler(), Wert(" 42"));
    // The recorder keeps both prints, so each contributes one heading.
    EXPECT_EQ(papier.texte().count(QStringLiteral("Rechnung-Nr: RE- 41")), 2);
}

TEST_F(Standarddruck, OhneNummerierung)
{
    db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = 0 WHERE EinstellID = 0"));
    gemischt();
    drucken(print::kStandardRechnung);
    // Without a number the heading is the bare word. The open amount is still stored, as it does
    // not depend on numbering.
    EXPECT_TRUE(papier.text(QStringLiteral("Rechnung")));
    EXPECT_TRUE(auftragsfeld("RechNr").istNull());
    EXPECT_EQ(zähler(), Wert(" 41"));
    EXPECT_DOUBLE_EQ(auftragsfeld("offen").alsDouble(), 290.13);
}

// Quotation and confirmation: their heading, no number, no open amount.
TEST_F(Standarddruck, AngebotUndBestaetigungOhneNummer)
{
    gemischt();
    // Both prints land in the same recorder, and the checks after the loop cover the two together:
    // neither may touch the order's number, its open amount or the counter.
    for (const auto& [nr, titel] : {std::pair{1, "Angebot"}, std::pair{3, "Auftragsbestätigung"}}) {
        drucken(nr);
        EXPECT_TRUE(papier.text(QString::fromUtf8(titel))) << titel;
    }
    EXPECT_TRUE(auftragsfeld("RechNr").istNull());
    EXPECT_TRUE(auftragsfeld("offen").istNull());
    EXPECT_EQ(zähler(), Wert(" 41"));
}

TEST_F(Standarddruck, KopienJeEinAuftrag)
{
    gemischt();
    struct Fall {
        const char* name;
        int kopien;          // Drucke rows with drucken true
        int antworten;       // printer dialogs answered OK before a cancel (-1: none cancelled)
        int dokumente;
    };
    // The columns are name, rows to print, OK answers before the cancel, and finished documents.
    // In the last case the first dialog is accepted and the second cancelled, so one document
    // comes out and the third copy is never asked for.
    const Fall fälle[] = {{"drei", 3, -1, 3}, {"keine", 0, -1, 0}, {"Abbruch im zweiten", 3, 1, 1}};
    // The order window shows the order: its box is ticked only when every
    // copy reached the printer.
    int angekreuzt = 0;
    core::Auftragsaktionen aktionen;
    // The callback holds a reference to the local counter, which is why the actions are cleared
    // again at the end of the test.
    aktionen.berechnetAnkreuzen = [&] { ++angekreuzt; };
    core::setzeAuftragsaktionen(aktionen);
    // The window's current order has to be the printed one for its box to be concerned.
    core::aktuellerAuftrag().AuftragNr = 500;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        angekreuzt = 0;
        // A recorder of its own for every case keeps document counts and numbers starting afresh.
        // hier is declared after blatt and so ends before it.
        pp::AufzeichnungsZiel blatt;
        pp::DruckerErsatz hier(blatt);
        // Seeded rows for this document would add copies, so the table is emptied for it first.
        // The order of the cases matters little here, as each one starts from this delete.
        db().ausführen(QStringLiteral("DELETE FROM Drucke WHERE DruckNr = 0"));
        for (int i = 0; i < f.kopien; ++i)
            einfügen("Drucke", {{"DruckID", i}, {"DruckNr", 0}, {"drucken", true}});
        // With no copies defined a message appears instead of a printer dialog, so the loop below
        // queues no answer.
        if (f.kopien == 0)
            dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Es sind keine Kopien definiert!\nLesen Sie im Handuch "
                                                                  "das Kapitel:\nDas Fenster Drucke Editieren"));
        const int ok = f.antworten < 0 ? f.kopien : f.antworten;
        for (int i = 0; i < ok; ++i) dialoge->druckerBeantworten(platform::dialogs::Druckerwahl{});
        if (f.antworten >= 0) dialoge->druckerBeantworten(std::nullopt);
        print::StandarddokumentDrucken(0, {}, auftrag);
        const auto enden = blatt.vorgänge(Vorgangsart::Dokumentende);
        EXPECT_EQ(enden.size(), f.dokumente);
        // Three copies are three documents with a copy count of 1 each, not one document that the
        // printer repeats.
        for (const auto& e : enden) EXPECT_EQ(e.kopien, 1);
        // Every copy the same.
        QStringList erste;
        // Documents are numbered from 1. The first one is the pattern for the others; with none or
        // one printed, the loop below does not run.
        for (const auto& v : blatt.vorgänge(Vorgangsart::Text))
            if (v.dokument == 1) erste << v.text;
        for (int d = 2; d <= f.dokumente; ++d) {
            QStringList diese;
            for (const auto& v : blatt.vorgänge(Vorgangsart::Text))
                if (v.dokument == d) diese << v.text;
            EXPECT_EQ(diese, erste);
        }
        // The number was taken once, before the copies were counted.
        EXPECT_EQ(auftragsfeld("RechNr"), Wert(41));
        EXPECT_EQ(zähler(), Wert(" 42"));
        // One tick for the whole run, not one per copy, and none when a copy was cancelled or
        // there was nothing to print.
        EXPECT_EQ(angekreuzt, f.antworten < 0 && f.kopien > 0 ? 1 : 0);
    }
    core::setzeAuftragsaktionen({});
    core::aktuellerAuftrag() = {};
}

// A printer that refuses the second document: the first copy is on paper,
// the third is not printed, and the order window's box stays as it was.
class ZweitesScheitert : public pp::AufzeichnungsZiel {
public:
    int enden = 0;

protected:
    // The base class is still called so that the end of the document is recorded, but its result
    // is dropped. The counter rises before the comparison, so the call for document 1 returns true
    // and the call for document 2 false.
    bool dokumentEnde() override
    {
        (void)AufzeichnungsZiel::dokumentEnde();
        return ++enden != 2;
    }
};

TEST_F(Standarddruck, ZweiteKopieErreichtDenDruckerNicht)
{
    gemischt();
    int angekreuzt = 0;
    core::Auftragsaktionen aktionen;
    aktionen.berechnetAnkreuzen = [&] { ++angekreuzt; };
    core::setzeAuftragsaktionen(aktionen);
    core::aktuellerAuftrag().AuftragNr = 500;
    ZweitesScheitert blatt;
    pp::DruckerErsatz hier(blatt);
    db().ausführen(QStringLiteral("DELETE FROM Drucke WHERE DruckNr = 0"));
    for (int i = 0; i < 3; ++i)
        einfügen("Drucke", {{"DruckID", i}, {"DruckNr", 0}, {"drucken", true}});
    // Two answers for three copies: the run is expected to stop after the refused document, before
    // a third dialog.
    for (int i = 0; i < 2; ++i)
        dialoge->druckerBeantworten(platform::dialogs::Druckerwahl{});
    print::StandarddokumentDrucken(0, {}, auftrag);
    // The refused document counts as ended too, so 2 means that the third was not begun.
    EXPECT_EQ(blatt.enden, 2);
    EXPECT_EQ(angekreuzt, 0);
    core::setzeAuftragsaktionen({});
    core::aktuellerAuftrag() = {};
}

// A confirmation of three pages: each page's subtotal is the next page's
// carry-over, the follow pages carry their head.
TEST_F(Standarddruck, DreiseitigeBestaetigung)
{
    // Prices rise from 10.00 to 54.00, so the rows can be told apart by amount and a subtotal that
    // missed or doubled a row would differ.
    for (int i = 0; i < 45; ++i)
        position({5, 0, qPrintable(QStringLiteral("Techniker %1").arg(i, 2, 10, QLatin1Char('0'))), 1, 1, 10.0 + i});
    drucken(print::kStandardBestätigung);
    const QStringList t = papier.texte();
    QList<int> zwischen, über;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == QStringLiteral("Zwischensumme:")) zwischen << i;
        if (t[i] == QString::fromUtf8("Übertrag")) über << i;
    }
    // ASSERT, because the loop below indexes both lists.
    ASSERT_EQ(zwischen.size(), 2);
    ASSERT_EQ(über.size(), 2);
    // The entry after each label is its amount, so this compares the subtotal at the foot of a
    // page with the carry-over at the head of the next.
    for (int k = 0; k < 2; ++k) EXPECT_EQ(t[zwischen[k] + 1], t[über[k] + 1]);
    EXPECT_EQ(papier.vorgänge(Vorgangsart::NeueSeite).size(), 2);
    // Page 2: the order lines right-aligned 15 mm before the edge, from the top.
    QStringList kopf;
    // Font size 8 singles out the lines of the follow head on this page.
    for (const auto& v : papier.vorgänge(Vorgangsart::Text))
        if (v.seite == 2 && v.schrift.größe == 8) {
            kopf << v.text;
            EXPECT_LE(v.x2, 195);
            EXPECT_GT(v.x2, 194);
        }
    EXPECT_EQ(kopf, (QStringList{"Auftrag-Nr: 500", "Sommerfest", "Auftragsbestätigung", "Seite:  2"}));
    const pp::Vorgang& erste = text("Auftrag-Nr: 500");
    EXPECT_DOUBLE_EQ(erste.y1, 0);
    // The page change comes after the row that passes four fifths of the page.
    for (const auto& v : papier.vorgänge(Vorgangsart::Text))
        if (v.text == QStringLiteral("Zwischensumme:")) EXPECT_GT(v.y1, 297 * 0.8 - 10);
    // The sum of all rows: 45 * 10 + (0 + ... + 44).
    EXPECT_EQ(t[t.indexOf(QStringLiteral("Summe")) + 1], core::betragText(450 + 990));
}

TEST_F(Standarddruck, PauschalpreisOhneZwischensummen)
{
    // A lump sum on the order replaces the sum of the rows: 1000.00 + 19 % = 1190.00, though the
    // rows themselves would come to 1440.00.
    db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET Gesamtpreis = 1000 WHERE AuftragNr = 500"));
    for (int i = 0; i < 45; ++i)
        position({5, 0, qPrintable(QStringLiteral("Techniker %1").arg(i, 2, 10, QLatin1Char('0'))), 1, 1, 10.0 + i});
    drucken(print::kStandardBestätigung);
    const QStringList t = papier.texte();
    EXPECT_FALSE(t.contains(QStringLiteral("Zwischensumme:")));
    EXPECT_FALSE(t.contains(QString::fromUtf8("Übertrag")));
    // 10.00 is the price of the first row, so its absence shows that the rows are printed without
    // prices. They still take up their lines, hence the same two page changes.
    EXPECT_FALSE(t.contains(QStringLiteral("10.00")));
    EXPECT_EQ(papier.vorgänge(Vorgangsart::NeueSeite).size(), 2);
    // All rows have the full rate, so there is one VAT line and it does not name its net.
    EXPECT_EQ(tabellentexte().mid(tabellentexte().indexOf(QStringLiteral("Gesamtpreis (pauschal)"))),
              (QStringList{"Gesamtpreis (pauschal)", "1000.00", "zzgl.  19% Mehrwertsteuer", "190.00", "Endbetrag",
                           "1190.00"}));
}

QString bildAnlegen(const QString& ordner, const char* name, QColor farbe)
{
    QImage bild(200, 40, QImage::Format_RGB32);
    bild.fill(farbe);
    const QString datei = ordner + QLatin1Char('/') + QString::fromUtf8(name);
    // QImage picks the file format from the suffix of the name, so name must carry one.
    bild.save(datei);
    return datei;
}

QString svgAnlegen(const QString& ordner)
{
    const QString datei = ordner + QStringLiteral("/folge.svg");
    // The file is closed, and its buffer written out, when f goes out of scope on return. Callers
    // therefore get the path of a complete file.
    QFile f(datei);
    f.open(QIODevice::WriteOnly);
    f.write("<svg xmlns='http://www.w3.org/2000/svg' width='200' height='20' viewBox='0 0 200 20'>"
            "<rect x='0' y='0' width='200' height='20' fill='#2050c0'/>"
            "<text x='10' y='15' font-family='Liberation Sans' font-size='12' fill='white'>Folgeseite</text></svg>");
    return datei;
}

// A follow-page picture one millimetre too wide: the box at every page
// change, and those pages carry no head.
TEST_F(Standarddruck, FolgeseitenbildZuBreit)
{
    const QString png = bildAnlegen(pfad(QString()), "kopf.png", Qt::red);
    briefbögen(3, png, png, 201, 20);
    // 45 rows fill three pages, which gives two page changes and so the two message answers queued
    // below.
    techniker(45);
    auftrag.grafik = true;
    dialoge->druckerBeantworten(platform::dialogs::Druckerwahl{});
    for (int i = 0; i < 2; ++i)
        dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8("Die eingefügte Graphik für Seite 2 ist zu breit eingestellt!"));
    print::StandarddokumentDrucken(print::kStandardBestätigung, {}, auftrag);
    const auto bilder = papier.vorgänge(Vorgangsart::Bild);
    // Page 1 keeps its picture, since 10 + 190 = 200 mm still fits; neither follow page has one.
    ASSERT_EQ(bilder.size(), 1);
    EXPECT_EQ(bilder[0].seite, 1);
    EXPECT_DOUBLE_EQ(bilder[0].x2, 200);
    EXPECT_FALSE(papier.text(QStringLiteral("Auftrag-Nr: 500")));
    for (const auto& a : dialoge->angezeigt())
        if (a.art == platform::dialogs::Art::meldung) EXPECT_EQ(a.titel, QString::fromUtf8("Der Eingabewächter"));
}

// The two letterheads drawn where the rows say, the follow page's text below TableTop2.
TEST_F(Standarddruck, BriefbogenAufErsterUndFolgeseite)
{
    const QString png = bildAnlegen(pfad(QString()), "kopf.png", Qt::red);
    const QString svg = svgAnlegen(pfad(QString()));
    briefbögen(0, png, svg, 190, 15);
    // 30 rows are enough for a second page but not for a third, so exactly two pictures are
    // expected.
    techniker(30);
    auftrag.grafik = true;
    drucken(print::kStandardRechnung);
    const auto bilder = papier.vorgänge(Vorgangsart::Bild);
    ASSERT_EQ(bilder.size(), 2);
    EXPECT_EQ(bilder[0].text, png);
    EXPECT_EQ(bilder[1].text, svg);
    EXPECT_EQ(bilder[1].seite, 2);
    // Top edge 5 plus height 15.
    EXPECT_DOUBLE_EQ(bilder[1].y2, 20);
    // Without a follow picture this line starts at 0, as in DreiseitigeBestaetigung; here
    // TableTop2 moves it down to 30.
    EXPECT_DOUBLE_EQ(text("Auftrag-Nr: 500").y1, 30);
    EXPECT_TRUE(papier.text(QStringLiteral("Rechnung-Nr: RE- 41")));
}

// One invoice with both letterheads as PDF, turned into pictures to look at.
TEST_F(Standarddruck, RechnungMitBriefbogenAlsPdf)
{
    const QString png = bildAnlegen(pfad(QString()), "kopf.png", QColor(200, 30, 30));
    const QString svg = svgAnlegen(pfad(QString()));
    briefbögen(0, png, svg, 190, 15);
    gemischt();
    // Together with the eight printed rows of gemischt() this makes 38 rows, enough for the third
    // page expected below.
    techniker(30);
    auftrag.grafik = true;
    auftrag.anrede = true;
    const QString datei = pfad(QStringLiteral("Rechnung.pdf"));
    pp::DruckerZiel pdf(pp::DruckerZiel::Pdf{datei});
    ersatz.reset();
    ersatz.emplace(pdf);
    platform::dialogs::Druckerwahl wahl;
    // The dialog's answer names the same file as the target.
    wahl.pdfDatei = datei;
    dialoge->druckerBeantworten(wahl);
    print::StandarddokumentDrucken(print::kStandardRechnung, QStringLiteral("Bitte überweisen Sie den Betrag."), auftrag);
    // pdf is a local of this test and is gone before TearDown runs, so the replacement has to end
    // here.
    ersatz.reset();
    EXPECT_TRUE(testumgebung::istPdf(datei));
    EXPECT_EQ(testumgebung::pdfSeiten(datei), 3);
    if (const QString ziel = qEnvironmentVariable("VORBIX_STANDARD_PDF"); !ziel.isEmpty()) {
        // QFile::copy does not overwrite an existing file, so the result of an earlier run has to
        // go first.
        QFile::remove(ziel);
        QFile::copy(datei, ziel);
    }
}

} // namespace
