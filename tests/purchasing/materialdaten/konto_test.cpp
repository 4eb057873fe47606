// The stock account of the purchasing window: the ledger rows with their
// running balance, the stock correction, the article ledger printed and the
// carry-over from the menu.
#include "umgebung.h"
#include "support/faelle.h"

#include "core/zustand.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "print/dialoge/druckvorsch.h"
#include "schema/fibu.h"
#include "support/datenbank.h"
#include "support/druck.h"
#include "support/testumgebung.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>

namespace {

using namespace einkauftest;
namespace ctl = platform::controls;
namespace pp = platform::print;
using platform::dialogs::Druckerwahl;

// The helpers look at a booking from two sides: konto() reads the grid as the window displays it,
// while ledger() reads the stored rows through a connection of its own. The tests book their
// starting rows first and open the window afterwards.
class Bestandskonto : public MitMaterialdaten {
protected:
    // Set anew for each test in SetUp. kontoÖffnen selects the article under this group, so an
    // article meant for it has to be created in the same group.
    long gruppeID = 0;

    void SetUp() override
    {
        MitMaterialdaten::SetUp();
        gruppeID = gruppe(QStringLiteral("Verbrauch"));
    }

    // Callers wrap this in ASSERT_NO_FATAL_FAILURE because a failed ASSERT leaves the helper it
    // stands in, not the test; without the wrapper the test would go on with a panel that is not
    // open.
    void kontoÖffnen(long artikelID)
    {
        ASSERT_NO_FATAL_FAILURE(öffnen());
        ASSERT_NO_FATAL_FAILURE(artikelZeigen(gruppeID, artikelID));
        ASSERT_NO_FATAL_FAILURE(menüwahl({f->Artikel}, f->ArtikelBestand));
        ASSERT_TRUE(f->Frame13->isVisible());
    }
    // Ten cells per row: date, batch, count, three for the dimensions, amount, running balance,
    // supplier, text. Later tests pick the balance out as part 7.
    QStringList konto() const
    {
        QStringList z;
        // The headings stand in row 0, and an account without ledger rows still has two grid rows,
        // so starting at 2 gives an empty list for it.
        for (int r = 2; r < f->Kontotabelle->zeilen(); ++r) {
            QStringList zellen;
            for (int s = 0; s < 10; ++s) zellen << f->Kontotabelle->text(r, s);
            z << zellen.join(QLatin1Char('|'));
        }
        return z;
    }
    // The article's rows of a year: count, dimension, text, batch, supplier, staff.
    QStringList ledger(long artikelID, int j = jahr())
    {
        // The joined parts continue with BNr at 6 and the ISO date at 7. Numbers come out with a
        // decimal point here, whereas the grid shows a comma.
        QStringList z;
        const QString datei = core::datenpfadDatei(QStringLiteral("fib%1.mdb").arg(j));
        // A year without a file gives an empty list, the same as a file without rows for the
        // article. A test that must tell the two apart has to look for the file itself.
        if (!QFile::exists(datei)) return z;
        auto v = platform::db::Verbindung::öffnen(datei);
        // The order by ID matters to the callers: they compare with the earlier rows plus the new
        // ones, cut the earlier ones off with mid(), or take last() as the row just booked.
        auto rs = v.öffneRecordset(QStringLiteral("SELECT Eingang, Länge, Buchungstext, ChargenID, LieferantID, PersonalID, BNr, Datum "
                                                  "FROM ArtikelKonten WHERE ArtikelID = ? ORDER BY ID"),
                                   {Wert(artikelID)});
        for (; !rs.eof(); rs.nächsterDatensatz())
            z << QStringList{rs.feld(0).alsText(), rs.feld(1).alsText(), rs.feld(2).alsText(), rs.feld(3).alsText(),
                             rs.feld(4).alsText(), rs.feld(5).alsText(), rs.feld(6).alsText(),
                             rs.feld(7).alsDatumZeit().date().toString(Qt::ISODate)}
                     .join(QLatin1Char('|'));
        return z;
    }
    // Needs the account panel to be open, since the button belongs to it; kontoÖffnen therefore
    // comes first.
    void korrekturÖffnen()
    {
        klick(f->Command27);
        ASSERT_TRUE(f->Frame16->isVisible());
    }
    // The panel opens with values already filled in, for instance the recorded stock, so the field
    // is emptied before typing. Otherwise the new digits would join the old ones.
    void eingeben(QLineEdit* feld, const QString& text)
    {
        feld->setFocus();
        warten();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Delete);
        tippen(feld, text);
    }
    // An empty text is a valid argument: the old entry is deleted and nothing typed, which is how
    // the case with the missing booking text is produced.
    void buchungstext(const QString& text)
    {
        f->Combo5->setFocus();
        f->Combo5->lineEdit()->selectAll();
        QTest::keyClick(f->Combo5->lineEdit(), Qt::Key_Delete);
        for (QChar z : text) {
            // Beyond ASCII a key event carries the character as its text.
            QKeyEvent druck(QEvent::KeyPress, z.unicode() < 128 ? QKeySequence(QString(z))[0].key() : Qt::Key_unknown,
                            Qt::NoModifier, QString(z));
            // sendEvent delivers at once and does not take ownership, so the event may live on the
            // stack for a single pass of the loop.
            QApplication::sendEvent(f->Combo5->lineEdit(), &druck);
        }
        warten();
    }
};

TEST_F(Bestandskonto, ZeilenMitSaldoLieferantUndProjekt)
{
    // The last argument is the unit, here 3 for metres: the amount column is the count times the
    // length, 5 pieces of 10 m giving 50,000.
    const long kabel = artikel(gruppeID, QStringLiteral("Kabel"), 3);
    const long händler = lieferant(QStringLiteral("Kabel Nord"));
    const int j = jahr();
    // Batch 1: a receipt of 5 pieces of 10 m, 2 out for an order, 1 to project 17, half a piece back.
    buchung(kabel, QDate(j, 1, 10), 5, {{"ChargenID", 1}, {"Länge", 10}, {"LieferantID", Wert(händler)}, {"Buchungstext", "Lieferung"}, {"BNr", 3}});
    // No supplier is given on this row, yet the account is expected to name Kabel Nord, the
    // supplier on the receipt of the same batch.
    buchung(kabel, QDate(j, 2, 1), -2, {{"ChargenID", 1}, {"Länge", 10}, {"Buchungstext", "Auftrag 29612"}});
    buchung(kabel, QDate(j, 3, 1), -1, {{"ChargenID", 1}, {"Länge", 10}, {"Buchungstext", "ProjektNr."}, {"ProjektID", 17}});
    // The sign decides the wording for a project: the withdrawal above reads "ProjektNr. 17", this
    // positive row "Rest aus Projekt-Nr.  17", with two blanks before the number.
    buchung(kabel, QDate(j, 3, 5), 0.5, {{"ChargenID", 1}, {"Länge", 10}, {"Buchungstext", "Rest"}, {"ProjektID", 17}});
    // Batch 2: a correction (supplier 0, no such address); dated before batch 1's rows, it still follows them.
    buchung(kabel, QDate(j, 1, 2), 3, {{"ChargenID", 2}, {"Länge", 2.5}, {"LieferantID", 0}, {"Buchungstext", "Bestandskorrektur"}});
    ASSERT_NO_FATAL_FAILURE(kontoÖffnen(kabel));
    const QString d = QString::number(j);
    // The balance runs on across the batches: 50 - 20 = 30, - 10 = 20, + 5 = 25, and batch 2 adds
    // 3 x 2.5 = 7.5 for 32,500.
    EXPECT_EQ(konto(), (QStringList{
                           "10.01." + d + "|1|5|10,000|||50,000|50,000|Kabel Nord|Lieferung",
                           "01.02." + d + "|1|-2|10,000|||-20,000|30,000|Kabel Nord|Auftrag 29612",
                           "01.03." + d + "|1|-1|10,000|||-10,000|20,000|Kabel Nord|ProjektNr. 17",
                           "05.03." + d + "|1|0,5|10,000|||5,000|25,000|Kabel Nord|Rest aus Projekt-Nr.  17",
                           "02.01." + d + "|2|3|2,500|||7,500|32,500|unbekannt|Bestandskorrektur",
                       }));
    EXPECT_EQ(f->Kontotabelle->text(0, 7), QStringLiteral("Saldo"));
    // The article menu is locked as long as the account is open; closing it has to release the
    // menu again, as checked at the end.
    EXPECT_FALSE(f->Artikel->menuAction()->isEnabled());
    // Escape is the account's Abbrechen.
    QTest::keyClick(f->Kontotabelle, Qt::Key_Escape);
    warten();
    EXPECT_FALSE(f->Frame13->isVisible());
    EXPECT_TRUE(f->Artikel->menuAction()->isEnabled());
}

TEST_F(Bestandskonto, OhneZeilenNurDieKopfzeile)
{
    const long band = artikel(gruppeID, QStringLiteral("Gaffa"), 1);
    ASSERT_NO_FATAL_FAILURE(kontoÖffnen(band));
    // Two grid rows are there even without a booking, which is the number konto() skips.
    EXPECT_EQ(f->Kontotabelle->zeilen(), 2);
}

// A correction of a kg article recorded at 2.5 kg.
struct Korrektur {
    // Typed into the field as it stands, so a decimal comma and a decimal point both occur among
    // the cases.
    const char* bestand;
    const char* text;
    // A default QDate is invalid and stands for a date field without a date.
    QDate datum;
    const char* meldung;   // empty: booked
    QStringList neueZeilen;  // rows added to the ledger of the year of `datum`
};
// GoogleTest demands a different name for each case. The stock "4" occurs several times, so the
// booking text is added, or for a refused case the first line of its message.
std::string korrekturname(const Korrektur& k)
{
    const std::string meldung(k.meldung);
    return testumgebung::fallname(std::string(k.bestand) + " " +
                                  (meldung.empty() ? std::string(k.text) : meldung.substr(0, meldung.find('\n'))));
}
// GoogleTest finds this by the argument's type and prints the case with it; without it a failure
// would show the bytes of the struct.
void PrintTo(const Korrektur& k, std::ostream* os) { *os << korrekturname(k); }

class Bestandskorrektur : public Bestandskonto, public ::testing::WithParamInterface<Korrektur> {};

TEST_P(Bestandskorrektur, Kilogramm)
{
    const Korrektur& k = GetParam();
    // Unit 2 is kilograms. The last purchase price of 4.2 is what the price field of the
    // correction is expected to offer.
    const long farbe = artikel(gruppeID, QStringLiteral("Farbe"), 2, {{"letzterEinkauf", 4.2}});
    const int j = jahr();
    buchung(farbe, QDate(j, 1, 1), 2.5, {{"ChargenID", 1}, {"LieferantID", 0}, {"Buchungstext", "Saldo aus Vorjahr"}, {"BNr", 0}});
    // Taken before the window opens, so that the comparison at the end shows exactly what the
    // correction added.
    const QStringList vorher = ledger(farbe);
    ASSERT_NO_FATAL_FAILURE(kontoÖffnen(farbe));
    ASSERT_NO_FATAL_FAILURE(korrekturÖffnen());
    EXPECT_EQ(f->Text10[4]->text(), QStringLiteral("2,5"));
    EXPECT_EQ(f->Text10[0]->text(), QStringLiteral("4,2"));
    // A kilogram article has no length to ask for; the metre article further down is the opposite
    // case.
    EXPECT_FALSE(f->Text10[1]->isVisible());
    EXPECT_EQ(f->Combo5->count(), 3);
    eingeben(f->Text10[4], QString::fromUtf8(k.bestand));
    buchungstext(QString::fromUtf8(k.text));
    f->Datumin1->setzeDatum(k.datum);
    // The answer has to be prepared before the click, because the message appears while the click
    // is being handled.
    if (*k.meldung) dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(k.meldung));
    klick(f->Command33);
    ASSERT_TRUE(dialoge.prüfen());
    if (*k.meldung) {
        EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    }
    // A refused correction leaves the panel open with its entries, so the user can change them; a
    // booked one closes it.
    EXPECT_EQ(f->Frame16->isVisible(), *k.meldung != 0);
    // The invalid date also takes the other branch: its year() is 0, no file exists for that year,
    // ledger() returns an empty list, and that equals the expected empty neueZeilen.
    if (k.datum.year() == j) {
        EXPECT_EQ(ledger(farbe), vorher + k.neueZeilen);
    } else {
        // Into that year's file, not this year's account.
        EXPECT_EQ(ledger(farbe), vorher);
        EXPECT_EQ(ledger(farbe, k.datum.year()), k.neueZeilen);
        // The one row is this year's opening stock of 2.5; a row booked into last year must not
        // show up beside it.
        EXPECT_EQ(konto().size(), 1);
    }
}

const QDate heute = QDate::currentDate();
const QString heuteIso = QDate::currentDate().toString(Qt::ISODate);
// Has to name the same day as the date of the "Anfangsbestand" case below, which is built
// separately.
const QString vorjahrIso = QDate(QDate::currentDate().year() - 1, 6, 30).toString(Qt::ISODate);

// The row booked is the typed stock minus the recorded 2.5: "4" gives 1.5, "4.5" gives 2. More
// stock opens batch 2 with BNr 0, less goes out of batch 1 and leaves BNr empty. The two long
// texts mark the limit: 50 characters are booked, the same text with the exclamation mark has 51
// and is refused.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Bestandskorrektur,
    ::testing::Values(
        // The counted stock as recorded: nothing to book.
        Korrektur{"2,5", "Bestandskorrektur", heute, "Der eingegebene Bestand entspricht dem erfassten Bestand\nEs ist keine Buchung erforderlich.", {}},
        // 0.5 kg more: a new batch of 0.5 at the last price.
        Korrektur{"3", "Bestandskorrektur", heute, "", {"0.5|0|Bestandskorrektur|2|0|0|0|" + heuteIso}},
        Korrektur{"4", "Bestandskorrektur", heute, "", {"1.5|0|Bestandskorrektur|2|0|0|0|" + heuteIso}},
        // Down to 0: all 2.5 kg out of batch 1.
        Korrektur{"0", "Bestandskorrektur", heute, "", {"-2.5|0|Bestandskorrektur|1|0|0||" + heuteIso}},
        Korrektur{"-1", "Bestandskorrektur", heute, "Anzahl kann nicht kleiner als 1 sein!", {}},
        Korrektur{"4,0", "", heute, "Kein Buchungstext!", {}},
        Korrektur{"4", "Korrektur nach der Zählung im Lager Halle 3 Süd 26!", heute, "Buchungstext zu lang!\nMaximal 50 Zeichen.", {}},
        Korrektur{"4", "Korrektur nach der Zählung im Lager Halle 3 Süd 26", heute, "", {"1.5|0|Korrektur nach der Zählung im Lager Halle 3 Süd 26|2|0|0|0|" + heuteIso}},
        Korrektur{"4", "Bestandskorrektur", QDate(), "Das ist kein Datum!", {}},
        // Last year: numbered above this year's batch 1.
        Korrektur{"4.5", "Anfangsbestand", QDate(QDate::currentDate().year() - 1, 6, 30), "", {"2|0|Anfangsbestand|2|0|0|0|" + vorjahrIso}},
        Korrektur{"40000", "Bestandskorrektur", heute, "Die Anzahl muss zwischen -32768 und 32767 liegen!", {}}),
    [](const auto& i) { return korrekturname(i.param); });

TEST_F(Bestandskonto, MeterWerdenZuStueckenDerAbmessungen)
{
    // 10 pieces of 6 m: 60 m recorded.
    const long kabel = artikel(gruppeID, QStringLiteral("Kabel"), 3, {{"Länge", 6}});
    // The length on the ledger row, not just the one on the article, is what a withdrawal later
    // has to match.
    buchung(kabel, QDate(jahr(), 1, 5), 10, {{"ChargenID", 1}, {"Länge", 6}, {"LieferantID", 0}, {"Buchungstext", "Zugang"}});
    ASSERT_NO_FATAL_FAILURE(kontoÖffnen(kabel));
    ASSERT_NO_FATAL_FAILURE(korrekturÖffnen());
    EXPECT_TRUE(f->Text10[1]->isVisible());
    EXPECT_FALSE(f->Text10[2]->isVisible());
    EXPECT_EQ(f->Text10[1]->text(), QStringLiteral("6"));

    // 5 m pieces are not in stock: nothing is booked, the panel stays.
    eingeben(f->Text10[1], QStringLiteral("5"));
    // 50 m is below the recorded 60 m and so asks for a withdrawal, which needs a batch with
    // pieces of the typed length of 5 m.
    eingeben(f->Text10[4], QStringLiteral("50"));
    buchungstext(QStringLiteral("Bestandskorrektur"));
    dialoge->meldungBeantworten(Knopf::ok);
    klick(f->Command33);
    ASSERT_TRUE(dialoge.prüfen());
    // The answer was prepared without a text, so the message is checked here, by its beginning.
    EXPECT_TRUE(dialoge->angezeigt().back().text.startsWith(QStringLiteral("Kein aktueller Datensatz.")));
    EXPECT_EQ(ledger(kabel).size(), 1);
    EXPECT_TRUE(f->Frame16->isVisible());

    // 48 m: 12 m less, two pieces of 6 m out.
    eingeben(f->Text10[1], QStringLiteral("6"));
    // The booking text is not typed again: the panel stayed open after the refusal and still holds
    // it.
    eingeben(f->Text10[4], QStringLiteral("48"));
    klick(f->Command33);
    EXPECT_FALSE(f->Frame16->isVisible());
    // (48 - 60) / 6 = -2, booked as pieces with their length of 6 and not as metres.
    EXPECT_EQ(ledger(kabel).last(), "-2|6|Bestandskorrektur|1|0|0||" + QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(konto().last().section(QLatin1Char('|'), 7, 7), QStringLiteral("48,000"));
}

// A correction per unit reaches the counted stock: fractions of a measured piece are kept, and
// stock goes out batch after batch, one row per batch, whatever prices the batch's rows carry.
struct Einheitskorrektur {
    // Becomes part of the test's name, so it has to be unique and made of ASCII letters, digits or
    // underscores.
    const char* name;
    int einheit;
    // A 0 stands for a dimension the unit does not use.
    double länge, breite, höhe;       // the article's piece
    struct Zeile {
        int charge;
        double eingang;
        // Differs within a batch on purpose: rows with price 2 and price 0 still count as one
        // batch when stock goes out.
        double preis;
    };
    std::vector<Zeile> zeilen;        // the ledger before
    const char* gezählt;
    QStringList neueZeilen;           // Eingang|Länge|Text|ChargenID|LieferantID|PersonalID|BNr
    // In the grid's notation, with a comma and three decimals, and in the article's unit instead
    // of pieces.
    const char* bestand;              // the account's balance afterwards
};
void PrintTo(const Einheitskorrektur& k, std::ostream* os) { *os << k.name; }

class KorrekturJeEinheit : public Bestandskonto, public ::testing::WithParamInterface<Einheitskorrektur> {};

// The pieces to book are the counted minus the recorded stock, divided by the size of one piece.
// Metres: (57 - 60) / 6 = -0.5. Square metres: one piece is 2 x 0.5 = 1, so 3.5 - 4 = -0.5. Cubic
// metres: one piece is 2, so (7 - 6) / 2 = 0.5. Unit 1 counts pieces directly.
const Einheitskorrektur kEinheitskorrekturen[] = {
    // Batch 1: 5 received at 2.00 and 2 taken without a price; batch 2: 3. From 6 to 0: 3 and 3.
    {"StueckJeCharge", 1, 0, 0, 0, {{1, 5, 2}, {1, -2, 0}, {2, 3, 2}}, "0",
     {"-3|0|Bestandskorrektur|1|0|0|", "-3|0|Bestandskorrektur|2|0|0|"}, "0,000"},
    // From 6 to 4: out of the oldest batch only.
    {"StueckAusDerAeltestenCharge", 1, 0, 0, 0, {{1, 5, 2}, {1, -2, 0}, {2, 3, 2}}, "4",
     {"-2|0|Bestandskorrektur|1|0|0|"}, "4,000"},
    // 10 pieces of 6 m, 60 m, counted 57 m: half a piece out.
    {"MeterHalbesStueck", 3, 6, 0, 0, {{1, 10, 1}}, "57", {"-0.5|6|Bestandskorrektur|1|0|0|"}, "57,000"},
    // 4 pieces of 2 m x 0.5 m, 4 m², counted 3.5 m².
    {"Quadratmeter", 4, 2, 0.5, 0, {{1, 4, 1}}, "3,5", {"-0.5|2|Bestandskorrektur|1|0|0|"}, "3,500"},
    // 3 pieces of 1 x 1 x 2 m, 6 m³, counted 7 m³: half a piece more, a new batch.
    {"KubikmeterMehr", 5, 1, 1, 2, {{1, 3, 1}}, "7", {"0.5|1|Bestandskorrektur|2|0|0|0"}, "7,000"},
};

TEST_P(KorrekturJeEinheit, ErreichtDenGezähltenBestand)
{
    const Einheitskorrektur& k = GetParam();
    const long a = artikel(gruppeID, QStringLiteral("Ware"), k.einheit,
                           {{"Länge", k.länge}, {"Breite", k.breite}, {"Höhe", k.höhe}, {"letzterEinkauf", 1.0}});
    for (const auto& z : k.zeilen)
        buchung(a, QDate(jahr(), 1, 5), z.eingang,
                {{"ChargenID", z.charge}, {"Länge", k.länge}, {"Breite", k.breite}, {"Höhe", k.höhe}, {"Preis", z.preis},
                 {"LieferantID", 0}, {"Buchungstext", "Zugang"}});
    const QStringList vorher = ledger(a);
    ASSERT_NO_FATAL_FAILURE(kontoÖffnen(a));
    ASSERT_NO_FATAL_FAILURE(korrekturÖffnen());
    eingeben(f->Text10[4], QString::fromUtf8(k.gezählt));
    buchungstext(QStringLiteral("Bestandskorrektur"));
    klick(f->Command33);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->Frame16->isVisible());
    // Cuts off the rows that were there before. Their number is enough, since new rows follow them
    // in the order of ID.
    QStringList neu = ledger(a).mid(vorher.size());
    // Keeps parts 0 to 6 and drops the date at part 7, so the expected rows in the table need no
    // day.
    for (QString& z : neu) z = z.section(QLatin1Char('|'), 0, 6);
    EXPECT_EQ(neu, k.neueZeilen);
    // The balance on the last row covers all batches, so it must equal the counted stock however
    // many rows the correction took.
    EXPECT_EQ(konto().last().section(QLatin1Char('|'), 7, 7), QString::fromUtf8(k.bestand));
}

INSTANTIATE_TEST_SUITE_P(Fälle, KorrekturJeEinheit, ::testing::ValuesIn(kEinheitskorrekturen),
                         [](const auto& i) { return std::string(i.param.name); });

// The panel belongs to the article whose account was opened. Booking for the article currently
// selected in the window would put the count on the wrong one.
TEST_F(Bestandskonto, OkBuchtFuerDenArtikelDesGeoeffnetenKontos)
{
    const long farbe = artikel(gruppeID, QStringLiteral("Farbe"), 2);
    const long lack = artikel(gruppeID, QStringLiteral("Lack"), 2);
    ASSERT_NO_FATAL_FAILURE(kontoÖffnen(farbe));
    ASSERT_NO_FATAL_FAILURE(korrekturÖffnen());
    eingeben(f->Text10[4], QStringLiteral("3"));
    buchungstext(QStringLiteral("Anfangsbestand"));
    // The article choice stays usable under the panel: another article is
    // shown while the panel stays open on Farbe.
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo7, lack));
    // Confirms that the selection really moved to Lack; otherwise the rest would pass without
    // testing anything.
    ASSERT_EQ(f->artikelID(), lack);
    klick(f->Command33);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->Frame16->isVisible());
    // Farbe had nothing: 3 kg as its first batch, no supplier, staff or order.
    const QDate heute = QDate::currentDate();
    EXPECT_EQ(ledger(farbe), QStringList{"3|0|Anfangsbestand|1|0|0|0|" + heute.toString(Qt::ISODate)});
    // The selected article must stay untouched.
    EXPECT_TRUE(ledger(lack).isEmpty());
    // The account shown afterwards is still Farbe's.
    EXPECT_EQ(konto(), QStringList{heute.toString(QStringLiteral("dd.MM.yyyy")) + "|1|3||||3,000|3,000|unbekannt|Anfangsbestand"});
}

class Artikelkonten : public Bestandskonto {
protected:
    // Declared before ersatz, which refers to it: members are destroyed in reverse order, so the
    // recording outlives its user.
    pp::AufzeichnungsZiel papier;
    // Optional so that it can begin in SetUp and end early: printing is recorded while it exists,
    // and the PDF test drops it to print for real.
    std::optional<pp::DruckerErsatz> ersatz;
    void SetUp() override
    {
        Bestandskonto::SetUp();
        print::entwurfsfensterRegistrieren();
        ersatz.emplace(papier);
        const long farbe = artikel(gruppeID, QStringLiteral("Farbe"), 2);
        buchung(farbe, QDate(jahr(), 1, 1), 2.5, {{"ChargenID", 1}, {"Buchungstext", "Saldo aus Vorjahr"}});
        ASSERT_NO_FATAL_FAILURE(öffnen());
    }
    void TearDown() override
    {
        // Ends the replacement before the base is taken down. After the PDF test it is already
        // empty, and reset() then does nothing.
        ersatz.reset();
        Bestandskonto::TearDown();
    }
    // The printer choice or the expected message has to be prepared before the call, since the
    // last click runs the printing through to its end.
    void drucken(const QString& jahrText)
    {
        ASSERT_NO_FATAL_FAILURE(menüwahl({f->Datei, f->DateiDrucken, f->DateiDruckenKontoauszüge}, f->KontoauszügeDrucken));
        ASSERT_TRUE(f->Frame17->isVisible());
        // The year field must be empty on each opening, also after a cancelled attempt; tippen
        // adds to what is there and does not clear it.
        EXPECT_TRUE(f->Text11->text().isEmpty());
        tippen(f->Text11, jahrText);
        klick(f->Command35);
    }
    // Documents are numbered from 1. The text has to match one printed text as a whole, not a part
    // of it.
    bool gedruckt(int dokument, const QString& text) const
    {
        for (const auto& v : papier.vorgänge(pp::Vorgangsart::Text))
            if (v.dokument == dokument && v.text == text) return true;
        return false;
    }
};

TEST_F(Artikelkonten, DreiKopienDreiAuftraege)
{
    Druckerwahl wahl;
    wahl.kopien = 3;
    dialoge->druckerBeantworten(wahl);
    ASSERT_NO_FATAL_FAILURE(drucken(QString::number(jahr())));
    ASSERT_TRUE(dialoge.prüfen());
    // Each copy is a document of its own, so three copies show up as three document ends, and each
    // must carry the article.
    ASSERT_EQ(papier.vorgänge(pp::Vorgangsart::Dokumentende).size(), 3) << papier.protokoll().toStdString();
    for (int d : {1, 2, 3}) EXPECT_TRUE(gedruckt(d, QStringLiteral("Farbe"))) << d;
    EXPECT_FALSE(f->Frame17->isVisible());
    EXPECT_TRUE(f->Datei->menuAction()->isEnabled());
}

TEST_F(Artikelkonten, JahrOhneVierZiffernUndAbbrechen)
{
    // The year goes into the name of the file to read, so anything but four digits is refused: too
    // short, with path characters, or with a blank inside.
    for (const char* jahrText : {"24", "../24", "20 26"}) {
        SCOPED_TRACE(jahrText);
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Bitte das Jahr mit vier Ziffern angeben!"));
        ASSERT_NO_FATAL_FAILURE(drucken(QString::fromUtf8(jahrText)));
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_TRUE(f->Frame17->isVisible());
        // Closes the panel so that the next pass can open it from the menu again.
        klick(f->Command36);
        EXPECT_FALSE(f->Frame17->isVisible());
    }
    EXPECT_TRUE(papier.vorgänge(pp::Vorgangsart::Dokumentende).isEmpty());
    // A cancelled printer dialog prints nothing.
    dialoge->druckerBeantworten(std::nullopt);
    // The year is valid this time, so the printer dialog is reached and the empty answer cancels
    // there.
    ASSERT_NO_FATAL_FAILURE(drucken(QString::number(jahr())));
    EXPECT_TRUE(papier.vorgänge(pp::Vorgangsart::Dokumentende).isEmpty());
    EXPECT_TRUE(f->Datei->menuAction()->isEnabled());
}

TEST_F(Artikelkonten, JahrOhneDateiDrucktNurDieUeberschrift)
{
    const QString datei = core::datenpfadDatei(QStringLiteral("fib1999.mdb"));
    dialoge->druckerBeantworten(Druckerwahl{});
    ASSERT_NO_FATAL_FAILURE(drucken(QStringLiteral("1999")));
    // A year without a file is no error: one document still comes out, without any article on it.
    ASSERT_EQ(papier.vorgänge(pp::Vorgangsart::Dokumentende).size(), 1);
    EXPECT_FALSE(gedruckt(1, QStringLiteral("Farbe")));
    // Asking for an old year must not create a file for it.
    EXPECT_FALSE(QFile::exists(datei));
}

TEST_F(Artikelkonten, EinKontoauszugAlsPdf)
{
    // Without the recording the output goes to the PDF file named in the printer choice.
    ersatz.reset();
    Druckerwahl wahl;
    wahl.pdfDatei = pfad(QStringLiteral("konten.pdf"));
    dialoge->druckerBeantworten(wahl);
    ASSERT_NO_FATAL_FAILURE(drucken(QString::number(jahr())));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(testumgebung::istPdf(wahl.pdfDatei));
    // With the variable set, a copy of the PDF is kept for looking at. QFile::copy does not
    // overwrite, so an existing file of that name stays as it is.
    if (const QByteArray ablage = qgetenv("VORBIX_PDF_ABLAGE"); !ablage.isEmpty())
        QFile::copy(wahl.pdfDatei, QString::fromLocal8Bit(ablage));
}

TEST_F(Artikelkonten, EditierenZeigtDenEntwurf)
{
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Datei, f->DateiDrucken, f->DateiDruckenKontoauszüge}, f->KontoauszügeEditieren));
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("DruckeEntwerfen")));
    ctl::Fenster* entwerfen = ctl::fenster(QStringLiteral("DruckeEntwerfen"));
    EXPECT_TRUE(entwerfen->isVisible());
    EXPECT_TRUE(f->isVisible());
    // The tag tells the design window which printout it is working on.
    EXPECT_EQ(entwerfen->property("Tag").toString(), QStringLiteral("Artikelkonten"));
    for (auto [name, text] : {std::pair{"Label2", "18"}, std::pair{"Label4", "9"}, std::pair{"Label7", "0"}}) {
        auto* l = entwerfen->findChild<QLabel*>(QString::fromUtf8(name));
        // Stops here if a label is missing, before its pointer is used below.
        ASSERT_TRUE(l) << name;
        EXPECT_EQ(l->text(), QString::fromUtf8(text)) << name;
    }
}

TEST_F(Bestandskonto, SaldovortragAusDemMenue)
{
    const long farbe = artikel(gruppeID, QStringLiteral("Farbe"), 2);
    // This year's file is made in advance. Otherwise opening the window would make it and carry
    // the stock over by itself, and the menu entry would not be what is tested.
    schema::FibuDatenbankÖffnen(QString::number(jahr()));
    core::zustand().FibuDatenbank.schließen();
    ASSERT_NO_FATAL_FAILURE(öffnen());
    // Without last year's file: the failure is shown, nothing written.
    dialoge->meldungBeantworten(Knopf::ok);
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Datei}, f->DateiSaldovortrag));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(ledger(farbe).isEmpty());

    // With it: one carried row, and the same after a second run.
    auto& fibu = core::zustand().FibuDatenbank;
    // Opens last year's file in the program's shared connection, the one fibu refers to, and
    // creates the file the first attempt was missing.
    schema::FibuDatenbankÖffnen(QString::number(jahr() - 1));
    testumgebung::einfügen(fibu, QStringLiteral("ArtikelKonten"),
                           {{"ArtikelID", Wert(farbe)}, {"ChargenID", 1}, {"Eingang", 4}, {"Preis", 3}, {"Datum", QDate(jahr() - 1, 5, 1)}});
    testumgebung::einfügen(fibu, QStringLiteral("ArtikelKonten"),
                           {{"ArtikelID", Wert(farbe)}, {"ChargenID", 1}, {"Eingang", -1.5}, {"Datum", QDate(jahr() - 1, 7, 1)}});
    // Closed again so that the menu entry starts without last year's file still open in the shared
    // connection.
    fibu.schließen();
    // The failure above already counts as one message, so the number is noted and compared instead
    // of expecting none.
    const int angezeigt = int(dialoge->angezeigt().size());
    for (int lauf = 0; lauf < 2; ++lauf) {
        ASSERT_NO_FATAL_FAILURE(menüwahl({f->Datei}, f->DateiSaldovortrag));
        // 4 - 1.5 = 2.5 carried as one row of batch 1, dated 1 January, with BNr 0 and without
        // length, supplier or staff. A run that added instead of replacing would show two rows in
        // the second pass.
        EXPECT_EQ(ledger(farbe), QStringList{"2.5||Saldo aus Vorjahr|1|||0|" + QDate(jahr(), 1, 1).toString(Qt::ISODate)}) << lauf;
    }
    // No question, no message.
    EXPECT_EQ(int(dialoge->angezeigt().size()), angezeigt);
}

// A correction while another workstation, between the click and the booking, withdraws from the same
// article: 2.5 kg recorded, 4 counted; 1 kg withdrawn meanwhile leaves 1.5, and the difference worked
// out from 2.5 would leave 3. Nothing is booked, the window says so and shows the account anew; typed
// again, the 4 counted give a batch of 2.5.
struct Zählstörung {
    const char* name;
    const char* gezählt;
    // Ends with the separator before the date; the day of the run is appended when it is compared.
    const char* neueZeile;   // the row the correction books afterwards
};
void PrintTo(const Zählstörung& s, std::ostream* os) { *os << s.name; }

class Zählung : public Bestandskonto, public ::testing::WithParamInterface<Zählstörung> {};

TEST_P(Zählung, BuchtNichtAufEinenAnderenBestand)
{
    const Zählstörung& s = GetParam();
    const long farbe = artikel(gruppeID, QStringLiteral("Farbe"), 2, {{"letzterEinkauf", 4.2}});
    const int j = jahr();
    buchung(farbe, QDate(j, 1, 1), 2.5, {{"ChargenID", 1}, {"LieferantID", 0}, {"Buchungstext", "Saldo aus Vorjahr"}, {"BNr", 0}});
    ASSERT_NO_FATAL_FAILURE(kontoÖffnen(farbe));
    ASSERT_NO_FATAL_FAILURE(korrekturÖffnen());
    ASSERT_EQ(f->Text10[4]->text(), QStringLiteral("2,5"));
    eingeben(f->Text10[4], QString::fromUtf8(s.gezählt));
    buchungstext(QStringLiteral("Bestandskorrektur"));
    // Set up before the click, since the withdrawal has to fall between the click and the booking.
    // It stays in place until the end of the test.
    testumgebung::Dazwischen dazwischen(*zweiter, [&] {
        // A connection of its own: the program's yearly connection is open for the booking.
        platform::db::Verbindung v = schema::fibuVerbindung(QString::number(j), false);
        testumgebung::einfügen(v, QStringLiteral("ArtikelKonten"),
                               {{QStringLiteral("ArtikelID"), Wert(farbe)}, {QStringLiteral("ChargenID"), 1},
                                {QStringLiteral("Eingang"), -1.0}, {QStringLiteral("Datum"), QDate(j, 2, 1)},
                                {QStringLiteral("Buchungstext"), QStringLiteral("Auftrag 7")}});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Bestand wurde inzwischen an einem anderen Arbeitsplatz geändert."));
    klick(f->Command33);
    // Proves that the withdrawal took place; the message alone would not show at what point.
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    // The opening stock and the other workstation's withdrawal, but no correction.
    EXPECT_EQ(ledger(farbe).size(), 2);
    EXPECT_FALSE(f->Frame16->isVisible());
    EXPECT_TRUE(f->Frame13->isVisible());

    ASSERT_NO_FATAL_FAILURE(korrekturÖffnen());
    // The reopened panel has to read the stock afresh, 2.5 - 1 = 1.5, instead of offering the
    // value it had before.
    EXPECT_EQ(f->Text10[4]->text(), QStringLiteral("1,5"));
    eingeben(f->Text10[4], QString::fromUtf8(s.gezählt));
    buchungstext(QStringLiteral("Bestandskorrektur"));
    klick(f->Command33);
    ASSERT_TRUE(dialoge.prüfen());
    const QStringList l = ledger(farbe);
    // Ends the test on a wrong number of rows, so that l[2] below does not reach past the list.
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[2], QString::fromUtf8(s.neueZeile) + QDate::currentDate().toString(Qt::ISODate));
}

// Both directions from the 1.5 left over: counted 4 gives 4 - 1.5 = 2.5 as new batch 2, counted 1
// gives 1 - 1.5 = -0.5 out of batch 1.
INSTANTIATE_TEST_SUITE_P(Fälle, Zählung,
                         ::testing::Values(Zählstörung{"MehrGezählt", "4", "2.5|0|Bestandskorrektur|2|0|0|0|"},
                                           Zählstörung{"WenigerGezählt", "1", "-0.5|0|Bestandskorrektur|1|0|0||"}),
                         testumgebung::NachName{});

} // namespace
