// Designed invoices, quotations and dry-hire contracts on the recording
// target: the priced table area by area with its sums and VAT rows, the
// invoice number and open amount given once, previews and test prints that
// change nothing, page breaks, the closing elements and the print options.
#include "print/entwurf/entwurf.h"

#include "print/dialoge/druckoptionen.h"
#include "print/dialoge/druckvorsch.h"
#include "print/entwurf/standard.h"

#include "core/aktueller_auftrag.h"
#include "core/geld.h"
#include "core/zustand.h"
#include "data/rechnung.h"
#include "fensterumgebung/fensterdatenbank.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "platform/print/druckerziel.h"
#include "platform/settings/einstellungen.h"
#include "support/datenbank.h"
#include "support/druck.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>

// Readable failure messages for lists of texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace pp = platform::print;
using platform::db::Wert;
using pp::Vorgangsart;

namespace {

class Rechnung : public testumgebung::MitOrdner {
protected:
    testumgebung::Dialogskript dialoge;
    pp::AufzeichnungsZiel papier;
    std::optional<pp::DruckerErsatz> ersatz;
    print::Entwurfskontext kontext;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(testumgebung::fensterdatenbankAnlegen(ordner, dialoge));
        print::entwurfsfensterRegistrieren();
        ersatz.emplace(papier);
        auto& z = core::zustand();
        z.Mehrwertsteuersatz = 19;
        z.ErmäßigterSteuersatz = 7;
        z.Währungszeichen = QStringLiteral("€");
        einfügen("Adressen", {{"AdressenID", 40}, {"Suchname", "Berg"}, {"Firma", "Bühnen GmbH"}, {"Vorname", "Anna"},
                              {"Name", "Berg"}, {"Straße", "Hauptstr."}, {"Hausnr", "5"}, {"PLZ", "10115"},
                              {"Ort", "Berlin"}, {"Briefanrede", "Sehr geehrte Frau Berg,"}, {"Zahlung", "sofort"}});
        einfügen("Verleihaufträge", {{"AuftragNr", 500}, {"AdressenID", 40}, {"Titel", "Sommerfest"},
                                     {"Datum", QDateTime(QDate(2024, 6, 1), QTime(8, 0))},
                                     {"bisDatum", QDateTime(QDate(2024, 6, 2), QTime(18, 0))}});
        einfügen("Bereiche", {{"BereichID", 101}, {"Bereich", "Bühne"}});
        einfügen("Bereiche", {{"BereichID", 102}, {"Bereich", "Licht"}});
        einfügen("Artikelgruppen", {{"ArtikelgruppenID", 3}, {"Artikelgruppe", "Podeste"}});
        einfügen("ArtikelBezeichnungen", {{"ArtikelBezeichnungID", 10}, {"ArtikelgruppenID", 3}});
        einfügen("ArtikelgruppenEinkauf", {{"ArtikelgruppenID", 4}, {"Artikelgruppe", "Verbrauch"}});
        einfügen("Artikel", {{"ArtikelID", 60}, {"ArtikelgruppenID", 4}});
        kontext.AuftragNr = 500;
        kontext.AdressenID = 40;
        kontext.empfänger = {print::Anschriftquelle::Tabelle::Adressen, 40};
        kontext.VTitel = QStringLiteral("Sommerfest");
        kontext.vonDatum = QDate(2024, 6, 1);
        kontext.bisDatum = QDate(2024, 6, 2);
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
    struct Pos {
        int bereich;
        int herkunft;
        int artikel;
        const char* text;
        int anzahl;
        double preis;
        double tage;
        int steuer;
        double rabatt = 0;
        double prozent = 0;
        const char* pos = nullptr;
        bool gelöscht = false;
    };
    static void position(const Pos& p, int auftrag = 500)
    {
        einfügen("Auftragsdetaills",
                 {{"AuftragID", auftrag}, {"BereichID", p.bereich}, {"HerkunftID", p.herkunft}, {"ArtikelID", p.artikel},
                  {"Rechnungstext", p.text}, {"Anzahl", p.anzahl}, {"Preis", p.preis}, {"Tage", p.tage},
                  {"Steuer", p.steuer}, {"Rabatt", p.rabatt}, {"Rabatt%", p.prozent},
                  {"Pos", p.pos ? Wert(p.pos) : Wert()}, {"gelöscht", p.gelöscht},
                  {"Datum", QDateTime(QDate(2024, 6, 1), QTime(8, 0))}, {"bisDatum", QDateTime(QDate(2024, 6, 2), QTime(18, 0))}});
    }
    // Two named areas and one without a row, VAT codes 2, 1 and 0, a missing
    // article and a missing offer, project material, a deleted position.
    static void zweiBereiche()
    {
        position({101, 1, 10, "Podest 2x1", 2, 50, 1.5, 2, 5, 10, "1"});
        position({101, 22, 60, "Klebeband", 1, 0, 1, 1});
        position({101, 7, 999, "Fremdmiete", 1, 15, 1, 2});
        position({101, 6, 0, "Aufbau pauschal", 1, 20, 1, 0});
        position({102, 5, 0, "Techniker", 1, 30, 2, 2});
        position({102, 29, 0, "Projektmaterial", 3, 10, 1, 1});
        position({102, 0, 0, "Anfahrt", 2, 5, 1, 1});
        position({102, 4, 0, "Transport ohne Preis", 1, 0, 1, 2});
        position({99, 1, 777, "Ohne Artikel", 1, 10, 1, 2});
        position({101, 1, 10, "Gelöscht", 1, 1000, 1, 2, 0, 0, nullptr, true});
    }

    // What one print of the design put on the paper (the print itself checked).
    QList<pp::Vorgang> neuGedruckt(std::int32_t entwurf, std::int32_t druckNr)
    {
        const qsizetype vorher = papier.vorgänge().size();
        EXPECT_EQ(drucken(entwurf, druckNr), print::Druckergebnis::gedruckt);
        return papier.vorgänge().mid(vorher);
    }
    // The first text on that paper that reads `text`, nullptr for none.
    static const pp::Vorgang* ersterText(const QList<pp::Vorgang>& vorgänge, const QString& text)
    {
        for (const auto& v : vorgänge)
            if (v.art == Vorgangsart::Text && v.text == text) return &v;
        return nullptr;
    }

    // One print; the print options, when they are shown, are handled by
    // `bedienen` and confirmed with "OK".
    print::Druckergebnis drucken(std::int32_t entwurf = 11, std::int32_t druckNr = 0, bool vorschau = false,
                                 pp::Zeichenziel* ziel = nullptr, print::Druckzweck zweck = print::Druckzweck::Ausdruck,
                                 const std::function<void(print::Druckoptionen&)>& bedienen = {})
    {
        QTimer optionen;
        QObject::connect(&optionen, &QTimer::timeout, [&] {
            auto* d = dynamic_cast<print::Druckoptionen*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            optionen.stop();
            if (bedienen)
                bedienen(*d);
            QTest::mouseClick(d->Command13, Qt::LeftButton);
        });
        optionen.start(5);
        bool erste = true;
        return print::EntwurfDrucken(entwurf, erste, druckNr, ziel ? *ziel : pp::drucker(), vorschau, kontext, zweck);
    }

    // The copies of a document as the order window prints them; the print
    // options of every copy are confirmed with "OK".
    print::Druckergebnis kopienDrucken(std::int32_t entwurf, std::int32_t druckNr, int kopien,
                                       const std::function<void(print::Druckoptionen&)>& bedienen = {})
    {
        QTimer optionen;
        QObject::connect(&optionen, &QTimer::timeout, [&] {
            auto* d = dynamic_cast<print::Druckoptionen*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            if (bedienen)
                bedienen(*d);
            QTest::mouseClick(d->Command13, Qt::LeftButton);
        });
        optionen.start(5);
        return print::EntwurfKopienDrucken(entwurf, druckNr, kopien, kontext);
    }

    // The texts drawn at the height y on a page, in drawing order.
    static QStringList zeile(const pp::AufzeichnungsZiel& ziel, double y, int seite = 1, int dokument = 1)
    {
        QStringList t;
        for (const auto& v : ziel.vorgänge(Vorgangsart::Text))
            if (v.dokument == dokument && v.seite == seite && std::abs(v.y1 - y) < 1e-6)
                t << v.text;
        return t;
    }
    QStringList zeile(double y, int seite = 1, int dokument = 1) const { return zeile(papier, y, seite, dokument); }

    static QStringList auftragsstand()
    {
        return testumgebung::zeilen(
            db(), {QStringLiteral("SELECT berechnet, RechNr, Rechzusatz, offen FROM Verleihaufträge WHERE AuftragNr = 500"),
                   QStringLiteral("SELECT [Text], Text2 FROM Einstellungen WHERE EinstellID = 0")});
    }
};

TEST_F(Rechnung, ZweiBereicheMitSteuersaetzenSummenUndNummer)
{
    zweiBereiche();
    EXPECT_EQ(drucken(), print::Druckergebnis::gedruckt);

    // The design got its built-in layout; the paper shows the stored number.
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = 11")).alsInt(), 17);
    EXPECT_EQ(auftragsstand(), (QStringList{
                                   "SELECT berechnet, RechNr, Rechzusatz, offen FROM Verleihaufträge WHERE AuftragNr = 500|-1|1| |324.6",
                                   "SELECT [Text], Text2 FROM Einstellungen WHERE EinstellID = 0| 2| ",
                               }));
    const pp::Vorgang* nummer = papier.text(QStringLiteral("Rechnung-Nr:  1"));
    ASSERT_TRUE(nummer);
    // Right-aligned at 192 mm under date, order number, clerk and title, in
    // Arial 12, just above the table.
    EXPECT_EQ(nummer->schrift, (pp::Schrift{QStringLiteral("Arial"), 12, false}));
    EXPECT_NEAR(nummer->x2, 192, 1e-9);
    EXPECT_NEAR(nummer->x1, 192 - pp::Schriftmaß(pp::Schrift{QStringLiteral("Arial"), 12, false})
                                      .breite(QStringLiteral("Rechnung-Nr:  1")), 1e-9);
    EXPECT_DOUBLE_EQ(nummer->y1, 110);
    for (const char* rechts : {"Auftragnr 500", "Ihre Produktion: Sommerfest"}) {
        const pp::Vorgang* v = papier.text(QString::fromUtf8(rechts));
        ASSERT_TRUE(v) << rechts;
        EXPECT_NEAR(v->x2, 192, 1e-9) << rechts;
    }
    // Every line and cell of the invoice lies inside the 210 mm of the page;
    // the tax column, the last one, ends at 20 mm + 89.72 % of the width.
    double rechtsDerTabelle = 0;
    for (const pp::Vorgang& v : papier.vorgänge()) {
        if (v.art != Vorgangsart::Text && v.art != Vorgangsart::Rechteck && v.art != Vorgangsart::GefülltesRechteck)
            continue;
        EXPECT_GE(std::min(v.x1, v.x2), 0) << v.beschreibung().toStdString();
        EXPECT_LE(std::max(v.x1, v.x2), 210) << v.beschreibung().toStdString();
        if (v.art == Vorgangsart::Rechteck)
            rechtsDerTabelle = std::max({rechtsDerTabelle, v.x1, v.x2});
    }
    EXPECT_NEAR(rechtsDerTabelle, 20 + (84.720448 + 5) * 210 / 100, 0.01);
    const pp::Vorgang* steuer = papier.text(QStringLiteral("Steuer"));
    ASSERT_TRUE(steuer);
    EXPECT_NEAR(steuer->x2, rechtsDerTabelle - 1, 1e-6);  // right-aligned in its cell

    // Heading row at the table top, then area by area.
    EXPECT_EQ(zeile(115), (QStringList{"Pos.", "Anz.", "Artikel", "vom", "bis", "Tage", "Preis", "(%)", "Rabatt", "Betrag", "Steuer"}));
    EXPECT_EQ(zeile(119.5), (QStringList{"Bühne"}));
    EXPECT_EQ(zeile(124), (QStringList{"1", " 2", "Podest 2x1", "01.06.", "02.06.", "1.50", "50.00", "10.00", "15.00", "135.00", " 19 %"}));
    EXPECT_EQ(zeile(128.5), (QStringList{" ", " 1", "Klebeband", "01.06.", "", "1.00", "0.00", "0.00", "0.00", "0.00", " 7 %"}));
    EXPECT_EQ(zeile(133), (QStringList{" ", " 1", "Fremdmiete", "01.06.", "02.06.", "1.00", "15.00", "0.00", "0.00", "15.00", " 19 %"}));
    EXPECT_EQ(zeile(137.5), (QStringList{" ", " 1", "Aufbau pauschal", "01.06.", "02.06.", "1.0", "20.00", "0.00", "0.00", "20.00", "0 %"}));
    EXPECT_EQ(zeile(142), (QStringList{"", "", "Zwischensumme", "", "", "", "", "", "", "170.00", ""}));
    EXPECT_EQ(zeile(146.5), (QStringList{"Licht"}));
    EXPECT_EQ(zeile(151), (QStringList{" ", " 1", "Techniker", "01.06.", "02.06.", "2.00", "30.00", "0.00", "0.00", "60.00", " 19 %"}));
    EXPECT_EQ(zeile(155.5), (QStringList{" ", " 2", "Anfahrt", "01.06.", "02.06.", "1.0", "5.00", "0.00", "0.00", "10.00", " 7 %"}));
    EXPECT_EQ(zeile(160), (QStringList{" ", " 3", "Projektmaterial", "01.06.", "02.06.", "1.0", "10.00", "0.00", "0.00", "30.00", " 7 %"}));
    EXPECT_EQ(zeile(164.5), (QStringList{"", "", "Zwischensumme", "", "", "", "", "", "", "100.00", ""}));
    // The area without a row: last, with an empty slot for its heading.
    EXPECT_EQ(zeile(169), QStringList());
    EXPECT_EQ(zeile(173.5), (QStringList{" ", " 1", "Ohne Artikel", "01.06.", "02.06.", "1.00", "10.00", "0.00", "0.00", "10.00", " 19 %"}));
    EXPECT_EQ(zeile(178), (QStringList{"", "", "Zwischensumme", "", "", "", "", "", "", "10.00", ""}));
    // An empty row, one row per VAT code, the end amount: nets and VATs add up.
    EXPECT_EQ(zeile(182.5), QStringList());
    EXPECT_EQ(zeile(187), (QStringList{" ", "", "19 % MWSt. auf €220.00", "", "", "", "", "", "", "41.80", ""}));
    EXPECT_EQ(zeile(191.5), (QStringList{" ", "", "7 % MWSt. auf 40.00", "", "", "", "", "", "", "2.80", ""}));
    EXPECT_EQ(zeile(196), (QStringList{" ", "", "0 % MWSt. auf 20.00", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(zeile(200.5), (QStringList{"", "", "Endbetrag", "", "", "", "", "", "", "324.60", ""}));
    EXPECT_EQ(papier.texte().count(QStringLiteral("Gelöscht")), 0);
    EXPECT_EQ(papier.texte().count(QStringLiteral("Transport ohne Preis")), 0);

    // The address block and the message element (no options were asked: the
    // design has no text element of the dialog but the message).
    const pp::Vorgang* firma = papier.text(QStringLiteral("Bühnen GmbH"));
    ASSERT_TRUE(firma);
    EXPECT_DOUBLE_EQ(firma->x1, 20);
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 1);
    EXPECT_EQ(papier.vorgänge(Vorgangsart::NeueSeite).size(), 0);
}

TEST_F(Rechnung, KopieUndNachdruckNachTeilzahlungBehaltenNummerUndOffenenBetrag)
{
    zweiBereiche();
    drucken();
    const QStringList nachErstem = auftragsstand();
    drucken();  // the second copy
    EXPECT_EQ(auftragsstand(), nachErstem);
    EXPECT_EQ(papier.text(QStringLiteral("Rechnung-Nr:  1"))->dokument, 1);
    EXPECT_EQ(zeile(110, 1, 2), (QStringList{"Rechnung-Nr:  1"}));

    // A part payment, then a reprint: number and open amount stay.
    // 224,60 of 324,60 paid.
    ASSERT_EQ(db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET offen = 100, gezahlt = 224.6 WHERE AuftragNr = 500")), 1);
    const QStringList nachZahlung = auftragsstand();
    drucken();
    EXPECT_EQ(auftragsstand(), nachZahlung);
    EXPECT_EQ(zeile(110, 1, 3), (QStringList{"Rechnung-Nr:  1"}));
    EXPECT_EQ(zeile(200.5, 1, 3).value(9), QStringLiteral("324.60"));
}

// A design without any element and without a built-in layout: on paper the
// user is told which design is missing and nothing is printed; its preview
// stays empty without a word. With one element of its own it prints.
TEST_F(Rechnung, EinFehlenderEntwurfWirdGenannt)
{
    dialoge->meldungBeantworten(platform::dialogs::Knopf::ok, QStringLiteral("Der Druckentwurf 21 ist nicht vorhanden.\n"
                                                                             "Es wird nichts gedruckt."));
    EXPECT_EQ(drucken(21, 21), print::Druckergebnis::abgelehnt);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::ausruf);
    EXPECT_TRUE(papier.vorgänge().isEmpty());
    const auto gezeigt = dialoge->angezeigt().size();

    pp::AufzeichnungsZiel vorschau(QSizeF(105, 148.5));
    EXPECT_EQ(drucken(21, 21, true, &vorschau), print::Druckergebnis::gedruckt);
    EXPECT_EQ(dialoge->angezeigt().size(), gezeigt);
    EXPECT_TRUE(vorschau.vorgänge(Vorgangsart::Text).isEmpty());

    (void)print::ElementSchreiben(db(), 21, 3, QStringLiteral("Überschrift"), 20, 20, 0, 0, QStringLiteral("Zollpapier"),
                                  true, false, false, 12, QStringLiteral("0"), true);
    EXPECT_EQ(drucken(21, 21), print::Druckergebnis::gedruckt);
    EXPECT_EQ(papier.texte(), QStringList{QStringLiteral("Zollpapier")});
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 1u);
    EXPECT_TRUE(dialoge.prüfen());
}

// Positions that cannot be read: the engine's failure is told, and the
// invoice takes no number and goes to no paper with an end amount of 0.00;
// a quotation is told alike and shows its heading row alone.
TEST_F(Rechnung, PositionenDieNichtGelesenWerdenKoennen)
{
    zweiBereiche();
    const QStringList vorher = auftragsstand();
    db().ausführen(QStringLiteral("ALTER TABLE Auftragsdetaills DROP COLUMN Rechnungstext"));
    const QString text = QStringLiteral("Zu wenige Parameter. Erwartet: 1. (Unbekannter Name: d.Rechnungstext)\n 3061");
    const std::size_t gezeigt = dialoge->angezeigt().size();
    dialoge->meldungBeantworten(platform::dialogs::Knopf::ok, text);
    EXPECT_EQ(drucken(), print::Druckergebnis::abgelehnt);
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(dialoge->angezeigt().size(), gezeigt + 1);
    EXPECT_EQ(dialoge->angezeigt().back().text, text);
    EXPECT_EQ(auftragsstand(), vorher);
    EXPECT_TRUE(papier.vorgänge().isEmpty());

    dialoge->meldungBeantworten(platform::dialogs::Knopf::ok, text);
    EXPECT_EQ(drucken(4, 1), print::Druckergebnis::gedruckt);
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(dialoge->angezeigt().size(), gezeigt + 2);
    EXPECT_EQ(dialoge->angezeigt().back().text, text);
    EXPECT_EQ(papier.texte().count(QStringLiteral("Podest 2x1")), 0);
    EXPECT_EQ(papier.texte().count(QStringLiteral("Endbetrag")), 0);
    EXPECT_EQ(auftragsstand(), vorher);
}

TEST_F(Rechnung, VorschauUndProbedruckAendernNichts)
{
    zweiBereiche();
    einfügen("Anlagen", {{"Titel", "AGB"}, {"Pfad", pfad(QStringLiteral("agb.pdf"))}, {"DruckID", 0}, {"optional", true}});
    const QStringList vorher = auftragsstand();

    // The preview is half the page: everything at half its place and size.
    pp::AufzeichnungsZiel vorschau(QSizeF(105, 148.5));
    EXPECT_EQ(drucken(11, 0, true, &vorschau), print::Druckergebnis::gedruckt);
    EXPECT_EQ(auftragsstand(), vorher);
    // The number the order would get; the message element's own text.
    const pp::Vorgang* nummer = vorschau.text(QStringLiteral("Rechnung-Nr: 1"));
    ASSERT_TRUE(nummer);
    EXPECT_DOUBLE_EQ(nummer->y1, 55);
    EXPECT_DOUBLE_EQ(nummer->schrift.größe, 6);
    EXPECT_EQ(zeile(vorschau, 100.25).value(9), QStringLiteral("324.60"));
    EXPECT_TRUE(vorschau.text(QStringLiteral("hier erscheint die zusätzliche Mitteilung:")));
    EXPECT_EQ(vorschau.vorgänge(Vorgangsart::Dokumentende).size(), 0);
    EXPECT_EQ(vorschau.vorgänge(Vorgangsart::Löschen).size(), 1);

    // The designer's test print: on paper, no number, nothing ticked; the
    // attachments follow as after any print.
    int angekreuzt = 0;
    core::Auftragsaktionen aktionen;
    aktionen.berechnetAnkreuzen = [&] { ++angekreuzt; };
    core::setzeAuftragsaktionen(aktionen);
    core::aktuellerAuftrag().AuftragNr = 500;
    dialoge->meldungBeantworten(platform::dialogs::Knopf::nein, QStringLiteral("AGB drucken?"));
    EXPECT_EQ(drucken(11, 0, false, nullptr, print::Druckzweck::Probedruck), print::Druckergebnis::gedruckt);
    EXPECT_EQ(auftragsstand(), vorher);
    EXPECT_EQ(angekreuzt, 0);
    EXPECT_TRUE(papier.text(QStringLiteral("Rechnung-Nr: 1")));
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 1);

    // The real print of the copies ticks the order window's box once, when
    // the last copy has reached the printer.
    for (int i = 0; i < 2; ++i)
        dialoge->meldungBeantworten(platform::dialogs::Knopf::nein, QStringLiteral("AGB drucken?"));
    EXPECT_EQ(kopienDrucken(11, 0, 2), print::Druckergebnis::gedruckt);
    EXPECT_EQ(angekreuzt, 1);
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 3);
    core::setzeAuftragsaktionen({});
    core::aktuellerAuftrag() = {};
}

// A printer that refuses one document of a run: the document is drawn, but
// it does not reach the printer.
class ScheiterndesZiel : public pp::AufzeichnungsZiel {
public:
    int scheitertBei = 0;  // the number of the document that fails
    int enden = 0;

protected:
    bool dokumentEnde() override
    {
        (void)AufzeichnungsZiel::dokumentEnde();
        return ++enden != scheitertBei;
    }
};

// The order window's box says that the invoice or quotation is on paper: a
// copy that did not reach the printer leaves it as it was, and the copies
// after it are not printed.
TEST_F(Rechnung, AngekreuztNurWennJedeKopieDenDruckerErreicht)
{
    zweiBereiche();
    struct Fall {
        const char* name;
        int entwurf, druckNr, kopien, scheitertBei;
        int versucht;  // documents drawn
        int angekreuzt;
    } fälle[] = {
        {"Rechnung, zweite von drei scheitert", 11, 0, 3, 2, 2, 0},
        {"Rechnung, erste von zwei scheitert", 11, 0, 2, 1, 1, 0},
        {"Rechnung, beide gedruckt", 11, 0, 2, 0, 2, 1},
        {"Angebot, zweite von zwei scheitert", 4, 1, 2, 2, 2, 0},
        {"Angebot gedruckt", 4, 1, 1, 0, 1, 1},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        int angekreuzt = 0;
        core::Auftragsaktionen aktionen;
        aktionen.berechnetAnkreuzen = [&] { ++angekreuzt; };
        aktionen.angebotAnkreuzen = [&] { ++angekreuzt; };
        core::setzeAuftragsaktionen(aktionen);
        core::aktuellerAuftrag().AuftragNr = 500;
        ScheiterndesZiel ziel;
        ziel.scheitertBei = f.scheitertBei;
        pp::DruckerErsatz drucker(ziel);
        EXPECT_EQ(kopienDrucken(f.entwurf, f.druckNr, f.kopien),
                  f.scheitertBei > 0 ? print::Druckergebnis::nichtGedruckt : print::Druckergebnis::gedruckt);
        EXPECT_EQ(ziel.enden, f.versucht);
        EXPECT_EQ(angekreuzt, f.angekreuzt);
    }
    core::setzeAuftragsaktionen({});
    core::aktuellerAuftrag() = {};
}

TEST_F(Rechnung, ArbeitsplatzOhneRechnungLehntAb)
{
    zweiBereiche();
    platform::settings::speichern(QStringLiteral("User"), QStringLiteral("Rechnung"), QStringLiteral("True"));
    const QStringList vorher = auftragsstand();
    dialoge->meldungBeantworten(platform::dialogs::Knopf::ok,
                                QStringLiteral("An diesem Arbeitsplatz ist diese Funktion nicht zulässig!"));
    EXPECT_EQ(drucken(), print::Druckergebnis::abgelehnt);
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter"));
    EXPECT_TRUE(papier.vorgänge().isEmpty());
    EXPECT_EQ(auftragsstand(), vorher);
    // The preview and the quotation are not invoices.
    pp::AufzeichnungsZiel vorschau(QSizeF(105, 148.5));
    EXPECT_EQ(drucken(11, 0, true, &vorschau), print::Druckergebnis::gedruckt);
    EXPECT_EQ(drucken(4, 1), print::Druckergebnis::gedruckt);
}

TEST_F(Rechnung, PauschalpreisZeigtKeineEinzelpreise)
{
    zweiBereiche();
    ASSERT_EQ(db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET Gesamtpreis = 500 WHERE AuftragNr = 500")), 1);
    drucken();
    EXPECT_EQ(zeile(124), (QStringList{"1", " 2", "Podest 2x1", "01.06.", "02.06.", "1.50", " ", " ", " ", " ", " 19 %"}));
    EXPECT_EQ(papier.texte().count(QStringLiteral("Zwischensumme")), 0);
    // No subtotals: Licht follows at once; the totals of the lump sum.
    EXPECT_EQ(zeile(142), (QStringList{"Licht"}));
    EXPECT_EQ(zeile(160), QStringList());
    EXPECT_EQ(zeile(173.5), (QStringList{" ", "", "19 % MWSt. auf pauschal €500.00", "", "", "", "", "", "", "95.00", ""}));
    EXPECT_EQ(zeile(178), QStringList());
    EXPECT_EQ(zeile(182.5), QStringList());
    EXPECT_EQ(zeile(187), (QStringList{"", "", "Endbetrag", "", "", "", "", "", "", "595.00", ""}));
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT offen FROM Verleihaufträge WHERE AuftragNr = 500")).alsDouble(), 595);
}

// A negative lump sum (a credit) prints its VAT row as the standard invoice
// does: 19 % of -100.00 is -19.00, the end amount -119.00.
TEST_F(Rechnung, NegativerPauschalpreisDrucktSeineSteuerzeile)
{
    zweiBereiche();
    ASSERT_EQ(db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET Gesamtpreis = -100 WHERE AuftragNr = 500")), 1);
    drucken();
    EXPECT_EQ(zeile(173.5), (QStringList{" ", "", "19 % MWSt. auf €-100.00", "", "", "", "", "", "", "-19.00", ""}));
    EXPECT_EQ(zeile(178), QStringList());
    EXPECT_EQ(zeile(182.5), QStringList());
    EXPECT_EQ(zeile(187), (QStringList{"", "", "Endbetrag", "", "", "", "", "", "", "-119.00", ""}));
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT offen FROM Verleihaufträge WHERE AuftragNr = 500")).alsDouble(), -119);
}

// Without columns there is no table (and no page break from it); a column
// of an unknown field shows an empty cell.
TEST_F(Rechnung, OhneSpaltenKeineTabelleUnbekanntesFeldLeer)
{
    zweiBereiche();
    // The confirmation's layout brings its columns; without them, no table.
    EXPECT_EQ(drucken(12, 3), print::Druckergebnis::gedruckt);
    EXPECT_EQ(papier.texte().count(QStringLiteral("Podest 2x1")), 1);
    ASSERT_EQ(db().ausführen(QStringLiteral("DELETE FROM Tabellendruck WHERE DruNr = 3")), 12);
    EXPECT_EQ(drucken(12, 3), print::Druckergebnis::gedruckt);
    EXPECT_EQ(papier.texte().count(QStringLiteral("Podest 2x1")), 1);
    EXPECT_EQ(papier.vorgänge(Vorgangsart::NeueSeite).size(), 0);
    EXPECT_TRUE(papier.text(QStringLiteral("Auftragsestätigung")));

    einfügen("Tabellendruck", {{"DruNr", 3}, {"left", 1}, {"width", 40}, {"Name", "Text"}, {"Zeilenhöhe", 5},
                               {"Ausrichtung", 0}, {"FeldID", 2}});
    einfügen("Tabellendruck", {{"DruNr", 3}, {"left", 2}, {"width", 20}, {"Name", "Neu"}, {"Zeilenhöhe", 5},
                               {"Ausrichtung", 0}, {"FeldID", 42}});
    drucken(12, 3);
    EXPECT_EQ(zeile(125, 1, 3), (QStringList{"Podest 2x1", ""}));
}

TEST_F(Rechnung, TabelleUeberDreiSeitenVorschauEndetAnDerErstenGrenze)
{
    for (int i = 0; i < 80; ++i)
        position({101, 6, 0, qPrintable(QStringLiteral("Zeile %1").arg(i, 2, 10, QLatin1Char('0'))), 1, 1, 1, 2});
    drucken();
    // 32 rows on the first page (124 to 263.5), 41 on the second below its
    // heading at 80, the last 7 and the totals on the third.
    EXPECT_EQ(papier.vorgänge(Vorgangsart::NeueSeite).size(), 2);
    EXPECT_EQ(zeile(263.5), (QStringList{" ", " 1", "Zeile 31", "01.06.", "02.06.", "1.0", "1.00", "0.00", "0.00", "1.00", " 19 %"}));
    EXPECT_EQ(zeile(80, 2), (QStringList{"Pos.", "Anz.", "Artikel", "vom", "bis", "Tage", "Preis", "(%)", "Rabatt", "Betrag", "Steuer"}));
    EXPECT_EQ(zeile(84.5, 2).mid(2, 1), (QStringList{"Zeile 32"}));
    EXPECT_EQ(zeile(264.5, 2).mid(2, 1), (QStringList{"Zeile 72"}));
    EXPECT_EQ(zeile(84.5, 3).mid(2, 1), (QStringList{"Zeile 73"}));
    EXPECT_EQ(zeile(111.5, 3).mid(2, 1), (QStringList{"Zeile 79"}));
    EXPECT_EQ(zeile(116, 3).mid(2), (QStringList{"Zwischensumme", "", "", "", "", "", "", "80.00", ""}));
    EXPECT_EQ(zeile(138.5, 3).mid(2), (QStringList{"Endbetrag", "", "", "", "", "", "", "95.20", ""}));
    // Every page carries its number, the follow pages their left edge of 21.
    EXPECT_TRUE(papier.text(QStringLiteral("Seite - 3")));
    EXPECT_NEAR(papier.text(QStringLiteral("Zeile 32"))->x1, 21 + (3.950034 + 5.049952) * 2.1 + 1, 1e-4);

    pp::AufzeichnungsZiel vorschau(QSizeF(210, 297));
    EXPECT_EQ(drucken(11, 0, true, &vorschau), print::Druckergebnis::vorschauEnde);
    EXPECT_TRUE(vorschau.text(QStringLiteral("Zeile 31")));
    EXPECT_FALSE(vorschau.text(QStringLiteral("Zeile 32")));
    EXPECT_FALSE(vorschau.text(QStringLiteral("hier erscheint die zusätzliche Mitteilung:")));
    EXPECT_EQ(vorschau.vorgänge(Vorgangsart::NeueSeite).size(), 0);
}

// The options of a quotation: the typed salutation and payment note print,
// the message does not when "Mitteilung drucken" is unticked; the order
// window shown with the order gets its quotation box ticked.
TEST_F(Rechnung, AngebotMitDruckoptionen)
{
    position({101, 6, 0, "Aufbau", 1, 20, 1, 2});
    bool erste = true;
    pp::AufzeichnungsZiel leer;
    print::EntwurfDrucken(4, erste, 1, leer, true, kontext);  // writes the built-in layout
    print::ElementSchreiben(db(), 4, 12, QStringLiteral("Anrede"), 140, 20, 0, 0, QStringLiteral("Vorschautext"),
                            false, false, false, 10, QStringLiteral("0"), true);
    print::ElementSchreiben(db(), 4, 202, QStringLiteral("Zahlung"), 5, 20, 0, 0, QString(), false, false, false, 10,
                            QStringLiteral("0"), true);
    int angekreuzt = 0;
    core::Auftragsaktionen aktionen;
    aktionen.angebotAnkreuzen = [&] { ++angekreuzt; };
    core::setzeAuftragsaktionen(aktionen);
    core::aktuellerAuftrag().AuftragNr = 500;

    QStringList gezeigt;
    EXPECT_EQ(kopienDrucken(4, 1, 1,
                      [&](print::Druckoptionen& d) {
                          gezeigt << d.Text2->text() << d.Text3->text();
                          d.Text2->clear();
                          QTest::keyClicks(d.Text2, QStringLiteral("Guten Tag"));
                          d.Text3->clear();
                          QTest::keyClicks(d.Text3, QStringLiteral("Zahlbar in 10 Tagen"));
                          QTest::mouseClick(d.Check1_1, Qt::LeftButton);
                      }),
              print::Druckergebnis::gedruckt);
    EXPECT_EQ(gezeigt, (QStringList{"Vorschautext", "sofort"}));
    EXPECT_EQ(zeile(140), (QStringList{"Sehr geehrte Frau Berg,"}));
    const pp::Vorgang* anrede = papier.text(QStringLiteral("Guten Tag"));
    ASSERT_TRUE(anrede);
    EXPECT_DOUBLE_EQ(anrede->x1, 20);
    EXPECT_DOUBLE_EQ(anrede->y1, papier.text(QStringLiteral("Sehr geehrte Frau Berg,"))->y2);
    const pp::Vorgang* zahlung = papier.text(QStringLiteral("Zahlbar in 10 Tagen"));
    ASSERT_TRUE(zahlung);
    EXPECT_FALSE(papier.text(QStringLiteral("hier erscheint die zusätzliche Mitteilung:")));
    EXPECT_EQ(angekreuzt, 1);
    // A quotation takes no invoice number.
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT [Text] FROM Einstellungen WHERE EinstellID = 0")).alsText(),
              QStringLiteral("1"));
    core::setzeAuftragsaktionen({});
    core::aktuellerAuftrag() = {};
}

// Six-digit sums stay inside the "Betrag" cell of the built-in layouts: the
// row, the sum and the end amount begin right of the discount column's cell.
// 188991,74 at 19 %: VAT 35908,43 (35908,4306), end amount 224900,17.
TEST_F(Rechnung, SechsstelligeSummenInIhrerZelle)
{
    position({101, 6, 0, "Großbühne", 1, 188991.74, 1, 2});
    for (const auto& [entwurf, druckNr] : {std::pair{11, 0}, std::pair{4, 1}}) {
        SCOPED_TRACE(druckNr);
        const qsizetype vorher = papier.vorgänge().size();
        ASSERT_EQ(drucken(entwurf, druckNr), print::Druckergebnis::gedruckt);
        const QList<pp::Vorgang> texte = papier.vorgänge().mid(vorher);
        const pp::Vorgang *rabatt = nullptr, *betrag = nullptr;
        for (const auto& v : texte) {
            if (v.art != Vorgangsart::Text) continue;
            if (!rabatt && v.text == QStringLiteral("Rabatt")) rabatt = &v;
            if (!betrag && v.text == QStringLiteral("Betrag")) betrag = &v;
        }
        ASSERT_TRUE(rabatt && betrag);
        // Headings are right-aligned 1 mm inside their cells.
        const double zelleLinks = rabatt->x2 + 1;
        const double zelleRechts = betrag->x2 + 1;
        for (const char* summe : {"188991.74", "35908.43", "224900.17"}) {
            int gefunden = 0;
            for (const auto& v : texte) {
                if (v.art != Vorgangsart::Text || v.text != QString::fromLatin1(summe)) continue;
                // The figures of the "Betrag" column end 1 mm inside its right border, as its heading does.
                if (std::abs(v.x2 - betrag->x2) > 0.01) continue;
                ++gefunden;
                EXPECT_GE(v.x1, zelleLinks) << summe;
                EXPECT_LE(v.x2, zelleRechts) << summe;
            }
            EXPECT_GE(gefunden, 1) << summe;
        }
    }
}

// Unit prices of five and six digits stand in the "Preis" cell of the
// built-in layouts: right-aligned as its heading, clear of the days figure
// ("1.0") of their row by at least the millimetre a cell keeps to its border.
TEST_F(Rechnung, FünfUndSechsstelligePreiseInIhrerZelle)
{
    position({101, 6, 0, "Bühnenpaket", 1, 12500, 1, 2});
    position({101, 6, 0, "Großbühne", 1, 188991.74, 1, 2});
    for (const auto& [entwurf, druckNr] : {std::pair{11, 0}, std::pair{4, 1}}) {
        SCOPED_TRACE(druckNr);
        const QList<pp::Vorgang> texte = neuGedruckt(entwurf, druckNr);
        const pp::Vorgang* kopf = ersterText(texte, QStringLiteral("Preis"));
        ASSERT_TRUE(kopf);
        for (const char* preis : {"12500.00", "188991.74"}) {
            const pp::Vorgang* p = ersterText(texte, QString::fromLatin1(preis));
            ASSERT_TRUE(p) << preis;
            EXPECT_NEAR(p->x2, kopf->x2, 0.01) << preis;
            const pp::Vorgang* tage = nullptr;
            for (const auto& v : texte)
                if (v.art == Vorgangsart::Text && v.text == QStringLiteral("1.0") && std::abs(v.y1 - p->y1) < 0.01) tage = &v;
            ASSERT_TRUE(tage) << preis;
            EXPECT_GE(p->x1 - tage->x2, 1.0) << preis << ": " << p->x1 << " nach " << tage->x2;
        }
    }
}

// On a new database the order confirmation's built-in layout, the quotation's
// twin, brings the quotation's columns for document 3: its table prints the
// positions.
TEST_F(Rechnung, AuftragsbestaetigungDrucktIhrePositionen)
{
    position({101, 6, 0, "Aufbau", 1, 20, 1, 2});
    position({102, 5, 0, "Techniker", 2, 30, 1.5, 2});
    const auto spalten = [] {
        return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr = 3")).alsInt();
    };
    ASSERT_EQ(spalten(), 0);
    EXPECT_EQ(drucken(12, 3), print::Druckergebnis::gedruckt);
    EXPECT_EQ(spalten(), 12);
    EXPECT_TRUE(papier.text(QStringLiteral("Auftragsestätigung")));
    // "Ersatzpreis" and "Steuer" have no width: no heading of theirs.
    EXPECT_EQ(zeile(115), (QStringList{"Pos.", "Anz.", "Artikel", "vom", "bis", "Tage", "Preis", "(%)", "Rabatt", "Betrag"}));
    EXPECT_EQ(zeile(119.5), (QStringList{"Bühne"}));
    EXPECT_EQ(zeile(124).mid(0, 10), (QStringList{" ", " 1", "Aufbau", "01.06.", "02.06.", "1.0", "20.00", "0.00", "0.00", "20.00"}));
    EXPECT_EQ(zeile(133), (QStringList{"Licht"}));
    EXPECT_EQ(zeile(137.5).mid(0, 10), (QStringList{" ", " 2", "Techniker", "01.06.", "02.06.", "1.50", "30.00", "0.00", "0.00", "90.00"}));
}

// A dry-hire contract whose table ends below the signature: the signature
// goes to a follow page at its place there, with the contract's terms; the
// stored design keeps its heights.
TEST_F(Rechnung, UnterschriftAufFolgeseite)
{
    for (int i = 0; i < 25; ++i)
        position({101, 6, 0, qPrintable(QStringLiteral("Zeile %1").arg(i, 2, 10, QLatin1Char('0'))), 1, 1, 1, 2});
    QFile datei(QDir(ordner.path()).filePath(QStringLiteral("DryhireVertrag.txt")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("Ware vollst\xE4ndig erhalten.\r\n");
    datei.close();
    const auto höhen = [] {
        return testumgebung::zeilen(db(), {QStringLiteral("SELECT ElementID, height FROM Druckelemente ORDER BY ElementID")});
    };
    // The company's town takes the built-in placeholder's place, without its postcode.
    platform::settings::speichern(QStringLiteral("User"), QStringLiteral("Ort"), QStringLiteral("12345 Musterstadt"));
    bool erste = true;
    pp::AufzeichnungsZiel leer;
    print::EntwurfDrucken(8, erste, 17, leer, true, kontext);  // the built-in layout
    const QStringList vorher = höhen();
    drucken(8, 17);
    // 25 rows from 124, the subtotal and the totals: the end amount at 259
    // stands below the signature's place.
    EXPECT_EQ(zeile(259).mid(2, 1), (QStringList{"Endbetrag"}));
    EXPECT_EQ(papier.vorgänge(Vorgangsart::NeueSeite).size(), 1);
    const pp::Vorgang* text = papier.text(QStringLiteral("Ware vollständig erhalten."));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->seite, 2);
    // The first page's block, at its place, on the follow page.
    EXPECT_DOUBLE_EQ(text->y1, 250);
    EXPECT_DOUBLE_EQ(text->x1, 20);
    // The invoice's date at the top of the first page reads the same.
    const QString ortsZeile = QStringLiteral("Musterstadt, den ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    std::optional<pp::Vorgang> ort;
    for (const pp::Vorgang& v : papier.vorgänge(Vorgangsart::Text))
        if (v.text == ortsZeile && v.seite == 2) ort = v;
    ASSERT_TRUE(ort);
    EXPECT_DOUBLE_EQ(ort->y1, text->y2 + 2 * (text->y2 - text->y1));
    EXPECT_EQ(höhen(), vorher);
}

// A three-page invoice as a PDF file (the file a user sends by mail).
TEST_F(Rechnung, DreiseitigeRechnungAlsPdf)
{
    for (int i = 0; i < 80; ++i)
        position({101, i % 2 ? 6 : 5, 0, qPrintable(QStringLiteral("Position %1 mit einem Text").arg(i)), 1 + i % 3,
                  12.5, 1, i % 3});
    const QString datei = pfad(QStringLiteral("Rechnung.pdf"));
    pp::DruckerZiel pdf(pp::DruckerZiel::Pdf{datei});
    ersatz.reset();
    ersatz.emplace(pdf);
    EXPECT_EQ(drucken(), print::Druckergebnis::gedruckt);
    EXPECT_TRUE(testumgebung::istPdf(datei));
    EXPECT_EQ(testumgebung::pdfSeiten(datei), 3);
    ersatz.reset();
    if (const QByteArray behalten = qgetenv("VORBIX_TEST_PDF"); !behalten.isEmpty())
        QFile::copy(datei, QString::fromLocal8Bit(behalten));
}

// --- two workstations printing invoices at the same moment ----------------------

constexpr int kJePlatz = 12;

bool warteAufDatei(const QString& datei, QProcess* p = nullptr)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!QFile::exists(datei)) {
        if ((p && p->state() == QProcess::NotRunning) || uhr.elapsed() > 30000)
            return false;
        QThread::msleep(5);
    }
    return true;
}

void dateiAnlegen(const QString& pfad)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Prints the invoices of the orders von to bis on the printer; each paper
// shows the number its order holds afterwards.
void rechnungenDrucken(int von, int bis)
{
    for (int nr = von; nr <= bis; ++nr) {
        pp::AufzeichnungsZiel papier;
        pp::DruckerErsatz ersatz(papier);
        print::Entwurfskontext k;
        k.AuftragNr = nr;
        bool erste = true;
        ASSERT_EQ(print::EntwurfDrucken(11, erste, 0, pp::drucker(), false, k), print::Druckergebnis::gedruckt);
        const QString nummer = data::GetRechnungsnummer(nr);
        EXPECT_TRUE(papier.text(QStringLiteral("Rechnung-Nr:") + nummer)) << nr << " " << nummer.toStdString();
    }
}

// The second workstation; skipped when the test program runs normally.
TEST(RechnungZweitplatz, Helfer)
{
    const QString ordner = qEnvironmentVariable("VORBIX_ENTWURF_ORDNER");
    if (ordner.isEmpty())
        GTEST_SKIP() << "läuft nur als zweiter Prozess";
    platform::settings::setzeOrdner(QDir(ordner).filePath(QStringLiteral("einstellungen2")));
    auto& z = core::zustand();
    z.Datenpfad = ordner;
    z.Arbeitsplatzname = QStringLiteral("PLATZ2");
    z.Mehrwertsteuersatz = 19;
    z.Datenbank = platform::db::Verbindung::öffnen(QDir(ordner).filePath(QStringLiteral("Daten.mdb")));
    dateiAnlegen(QDir(ordner).filePath(QStringLiteral("bereit")));
    ASSERT_TRUE(warteAufDatei(QDir(ordner).filePath(QStringLiteral("los"))));
    rechnungenDrucken(qEnvironmentVariable("VORBIX_ENTWURF_VON").toInt(), qEnvironmentVariable("VORBIX_ENTWURF_BIS").toInt());
    core::zustandZurücksetzen();
}

TEST_F(Rechnung, ZweiArbeitsplaetzeDruckenRechnungenMitVerschiedenenNummern)
{
    for (int i = 0; i < 2 * kJePlatz; ++i) {
        einfügen("Verleihaufträge", {{"AuftragNr", 600 + i}, {"AdressenID", 40},
                                     {"Datum", QDateTime(QDate(2024, 6, 1), QTime(8, 0))},
                                     {"bisDatum", QDateTime(QDate(2024, 6, 2), QTime(18, 0))}});
        position({101, 6, 0, "Aufbau", 1, 10.0 + i, 1, 2}, 600 + i);
    }
    // The layout without its message element: no options to confirm.
    pp::AufzeichnungsZiel leer;
    drucken(11, 0, true, &leer);
    ASSERT_GT(db().ausführen(QStringLiteral("UPDATE Druckelemente SET gelöscht = True WHERE EntwurfID = 11 AND Typ = 203")), 0);

    QProcess zweiter;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORBIX_ENTWURF_ORDNER"), ordner.path());
    env.insert(QStringLiteral("VORBIX_ENTWURF_VON"), QString::number(600 + kJePlatz));
    env.insert(QStringLiteral("VORBIX_ENTWURF_BIS"), QString::number(600 + 2 * kJePlatz - 1));
    zweiter.setProcessEnvironment(env);
    zweiter.setProgram(QCoreApplication::applicationFilePath());
    zweiter.setArguments({QStringLiteral("--gtest_filter=RechnungZweitplatz.Helfer")});
    zweiter.setProcessChannelMode(QProcess::MergedChannels);
    zweiter.start();
    ASSERT_TRUE(warteAufDatei(pfad(QStringLiteral("bereit")), &zweiter)) << zweiter.readAll().toStdString();
    dateiAnlegen(pfad(QStringLiteral("los")));
    rechnungenDrucken(600, 600 + kJePlatz - 1);
    ASSERT_TRUE(zweiter.waitForFinished(120000));
    const QString ausgabe = QString::fromUtf8(zweiter.readAll());
    ASSERT_EQ(zweiter.exitCode(), 0) << ausgabe.toStdString();
    ASSERT_TRUE(ausgabe.contains(QStringLiteral("[  PASSED  ] 1 test"))) << ausgabe.toStdString();

    // Every order its own number, each with its open amount (net + 19 %).
    QSet<int> nummern;
    auto rs = db().öffneRecordset(QStringLiteral("SELECT AuftragNr, RechNr, offen FROM Verleihaufträge WHERE AuftragNr >= 600"));
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        ASSERT_FALSE(rs.feld(1).istNull());
        nummern.insert(rs.feld(1).alsInt());
        EXPECT_DOUBLE_EQ(rs.feld(2).alsDouble(), core::anzeigeRunden((10.0 + rs.feld(0).alsInt() - 600) * 1.19));
    }
    EXPECT_EQ(nummern.size(), 2 * kJePlatz);
    for (int n = 1; n <= 2 * kJePlatz; ++n)
        EXPECT_TRUE(nummern.contains(n)) << n;
}

} // namespace
