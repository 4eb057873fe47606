// The yearly accounting file: voucher numbers, account look-ups, postings
// under one number, the earlier form of the postings, and the carry-over of
// last year's stock ledger.
#include "umgebung.h"

#include "data/charge.h"
#include "data/fibu.h"
#include "schema/fibu.h"
#include "core/zustand.h"
#include "support/datenbank.h"
#include "support/skript.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <functional>

using namespace vorgangstest;
namespace fn = platform::db::fehlernummer;
using platform::db::DbFehler;
using platform::db::FeldDef;
using platform::db::Feldtyp;
using platform::db::Transaktion;

namespace {

const int dieses = QDate::currentDate().year();
QString jahrtext(int jahr) { return QString::number(jahr); }

class DatenFibu : public MitDatenbank {
protected:
    QString datei(int jahr) { return core::datenpfadDatei(QStringLiteral("fib%1.mdb").arg(jahr)); }
    Verbindung jahresdatei(int jahr) { return schema::fibuVerbindung(jahrtext(jahr), true); }
    std::int32_t artikel(int einheit)
    {
        return static_cast<std::int32_t>(einfügen(QStringLiteral("Artikel"),
                                                  {{QStringLiteral("Artikel"), QStringLiteral("Molton")},
                                                   {QStringLiteral("MengeneinheitsID"), einheit},
                                                   {QStringLiteral("gelöscht"), 0}}));
    }
    // A ledger row as its writer leaves it; fields not named stay empty.
    void zeile(int jahr, const QMap<QString, Wert>& werte)
    {
        Verbindung v = jahresdatei(jahr);
        testumgebung::einfügen(v, QStringLiteral("ArtikelKonten"), werte);
    }
    // The article's rows of the year's ledger, each as "batch amount price
    // supplier length width height text BNr Gegen day" ("-" empty); with
    // `mitId` the row's ID in front.
    QStringList ledger(int jahr, std::int32_t artikel, bool mitId = false)
    {
        Verbindung v = Verbindung::öffnen(datei(jahr));
        QStringList l;
        auto rs = v.öffneRecordset(QStringLiteral("SELECT ID, ChargenID, Eingang, Preis, LieferantID, Länge, "
                                                  "Breite, Höhe, Buchungstext, BNr, Gegen, Datum FROM ArtikelKonten "
                                                  "WHERE ArtikelID = ? ORDER BY ID"),
                                   {artikel});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            QStringList f;
            for (int i = mitId ? 0 : 1; i < 11; ++i)
                f << (rs.feld(i).istNull() ? QStringLiteral("-") : rs.feld(i).alsText());
            f << (rs.feld(11).istNull() ? QStringLiteral("-") : rs.feld(11).alsDatum().toString(QStringLiteral("d.M.")));
            l << f.join(QLatin1Char(' '));
        }
        return l;
    }
    void einbuchen(int jahr, std::int32_t id, double menge, double preis, int lieferant, double länge = 0)
    {
        const QDateTime datum(QDate(jahr, 6, 1), QTime(9, 0));
        data::ChargeEinbuchen(datum, id, menge, preis, länge, 0, 0, QStringLiteral("Einkauf"), datum, 1, datum,
                              lieferant, 7);
    }
    void ausbuchen(std::int32_t id, double menge, double länge = 0)
    {
        data::ChargenAusbuchen(menge, länge, 0, 0, id, QStringLiteral(" 4711"), 0);
    }
    bool vortragen(int jahr, std::optional<DbFehler>* fehler = nullptr)
    {
        return data::SaldovortragBuchen(jahrtext(jahr), fehler);
    }
};

TEST_F(DatenFibu, BelegnummernJeJahr)
{
    // A year without a file: it is created with the counter at 1.
    EXPECT_FALSE(QFile::exists(datei(dieses)));
    EXPECT_EQ(data::GetBelegnummer(jahrtext(dieses)), 1);
    EXPECT_TRUE(core::zustand().FibuDatenbank.istOffen());
    data::BelegnummerErhöhen(jahrtext(dieses));
    EXPECT_FALSE(core::zustand().FibuDatenbank.istOffen());
    EXPECT_EQ(data::GetBelegnummer(jahrtext(dieses)), 2);
    EXPECT_EQ(data::GetBelegnummer(jahrtext(dieses - 1)), 1);  // each year its own counter

    // A year that is not four digits opens and creates nothing.
    testumgebung::Dialogskript dialoge;
    EXPECT_EQ(fehlernummerVon([&] { data::GetBelegnummer(QStringLiteral(" 2026")); }), fn::Unbekannt);
    for (const char* jahr : {"26", "20x6", "20266", "../fib2026", "", "-001"}) {
        SCOPED_TRACE(jahr);
        EXPECT_EQ(fehlernummerVon([&] { data::GetBelegnummer(QString::fromUtf8(jahr)); }), fn::Unbekannt);
        EXPECT_EQ(fehlernummerVon([&] { data::BelegnummerErhöhen(QString::fromUtf8(jahr)); }), fn::Unbekannt);
        std::optional<DbFehler> fehler;
        EXPECT_FALSE(data::SaldovortragBuchen(QString::fromUtf8(jahr), &fehler));
        ASSERT_TRUE(fehler);
        EXPECT_EQ(fehler->nummer(), fn::Unbekannt);
    }
    EXPECT_EQ(QDir(ordner.path()).entryList({QStringLiteral("fib*.mdb")}).size(), 2);
}

TEST_F(DatenFibu, BelegnummerInDerTransaktionDerBuchung)
{
    Verbindung a = jahresdatei(dieses);
    Verbindung b = jahresdatei(dieses);
    b.setzeWartezeit(100);

    // Outside a transaction no number is taken.
    EXPECT_EQ(fehlernummerVon([&] { data::BelegnummerNehmen(a); }), fn::KeineTransaktion);

    // Workstation A books under number 1; B cannot begin until A is done and then gets 2.
    {
        Transaktion ta(a);
        EXPECT_EQ(data::BelegnummerNehmen(a), 1);
        EXPECT_EQ(fehlernummerVon([&] { Transaktion tb(b); }), fn::DatensatzGesperrt);
        // The two postings of the booking share its number.
        for (int konto : {3970, 70040})
            a.ausführen(QStringLiteral("INSERT INTO FibuKontoDaten (ID, Konto, Soll, Haben, [Text]) VALUES (1, ?, 0, 0, 'Wareneinkauf')"),
                        {konto});
        ta.bestätigen();
    }
    {
        Transaktion tb(b);
        EXPECT_EQ(data::BelegnummerNehmen(b), 2);
        tb.bestätigen();
    }
    // A booking taken back gives its number back.
    {
        Transaktion ta(a);
        EXPECT_EQ(data::BelegnummerNehmen(a), 3);
    }
    EXPECT_EQ(data::GetBelegnummer(jahrtext(dieses)), 3);
    core::zustand().FibuDatenbank.schließen();

    // A posting without a number is numbered above the highest.
    a.ausführen(QStringLiteral("INSERT INTO FibuKontoDaten (Konto) VALUES (1000)"));
    EXPECT_EQ(a.einzelwert(QStringLiteral("SELECT ID & ':' & Konto FROM FibuKontoDaten ORDER BY ID DESC, Konto")).alsText(),
              QStringLiteral("2:1000"));
    EXPECT_EQ(a.einzelwert(QStringLiteral("SELECT Count(*) FROM FibuKontoDaten WHERE ID = 1")).alsInt(), 2);

    // No counter row: number 1, nothing advanced.
    a.ausführen(QStringLiteral("DELETE FROM Einstellungen"));
    Transaktion ta(a);
    EXPECT_EQ(data::BelegnummerNehmen(a), 1);
    EXPECT_EQ(data::BelegnummerNehmen(a), 1);
}

TEST_F(DatenFibu, PostingsDerFrüherenFormWerdenUmgestellt)
{
    // A file whose postings were keyed by their ID, with two postings in it.
    {
        Verbindung alt = Verbindung::anlegen(datei(dieses));
        alt.tabelleAnlegen({QStringLiteral("FibuKontoDaten"),
                            {FeldDef::autoNummer(QStringLiteral("ID")), FeldDef::von(QStringLiteral("Konto"), Feldtyp::Long),
                             FeldDef::von(QStringLiteral("Gegenkonto"), Feldtyp::Long),
                             FeldDef::von(QStringLiteral("Datum"), Feldtyp::DatumZeit),
                             FeldDef::von(QStringLiteral("Soll"), Feldtyp::Currency),
                             FeldDef::von(QStringLiteral("Haben"), Feldtyp::Double), FeldDef::text(QStringLiteral("Text"), 50)},
                            {}});
        alt.ausführen(QStringLiteral("INSERT INTO FibuKontoDaten (ID, Konto, Gegenkonto, Soll, Haben, [Text]) "
                                     "VALUES (4, 3970, 70040, 12.5, 0, 'Wareneinkauf')"));
        alt.ausführen(QStringLiteral("INSERT INTO FibuKontoDaten (ID, Konto, Gegenkonto, Soll, Haben, [Text]) "
                                     "VALUES (5, 70040, 3970, 0, 12.5, 'Wareneinkauf')"));
        EXPECT_EQ(fehlernummerVon([&] {
                      alt.ausführen(QStringLiteral("INSERT INTO FibuKontoDaten (ID, Konto) VALUES (5, 1000)"));
                  }),
                  fn::DoppelterSchlüssel);
    }
    schema::FibuDatenbankÖffnen(jahrtext(dieses));
    auto& f = core::zustand().FibuDatenbank;
    ASSERT_TRUE(f.istOffen());
    const auto felder = f.felder(QStringLiteral("FibuKontoDaten"));
    ASSERT_EQ(felder.size(), 7);
    EXPECT_TRUE(felder[0].autoWert);
    EXPECT_TRUE(felder[0].wiederholbar);
    EXPECT_FALSE(f.tabelleExistiert(QStringLiteral("FibuKontoDatenUmstellung")));
    f.ausführen(QStringLiteral("INSERT INTO FibuKontoDaten (ID, Konto, Soll, Haben) VALUES (5, 1000, 0, 1)"));
    f.ausführen(QStringLiteral("INSERT INTO FibuKontoDaten (Konto, Soll, Haben) VALUES (1200, 0, 0)"));
    QStringList zeilen;
    for (auto rs = f.öffneRecordset(QStringLiteral("SELECT ID, Konto, Gegenkonto, Soll, Haben, [Text] FROM FibuKontoDaten "
                                                  "ORDER BY ID, Konto"));
         !rs.eof(); rs.nächsterDatensatz())
        zeilen << QStringLiteral("%1 %2 %3 %4 %5 %6")
                      .arg(rs.feld(0).alsText(), rs.feld(1).alsText(), rs.feld(2).alsText(), rs.feld(3).alsText(),
                           rs.feld(4).alsText(), rs.feld(5).alsText());
    EXPECT_EQ(zeilen, (QStringList{"4 3970 70040 12.5 0 Wareneinkauf", "5 1000  0 1 ", "5 70040 3970 0 12.5 Wareneinkauf",
                                   "6 1200  0 0 "}));
    // The balances read the converted rows: 3970 12.50 Soll, 70040 12.50 Haben.
    EXPECT_DOUBLE_EQ(data::GetKontosaldo(3970), 12.5);
    EXPECT_DOUBLE_EQ(data::GetKontosaldo(70040), -12.5);
}

TEST_F(DatenFibu, AutomatiktextUndKontosaldo)
{
    schema::FibuDatenbankÖffnen(jahrtext(dieses));
    auto& f = core::zustand().FibuDatenbank;
    EXPECT_EQ(data::GetAutomatiktext(1000), QStringLiteral(" "));
    EXPECT_EQ(data::GetAutomatiktext(4711), QStringLiteral(" "));
    EXPECT_EQ(data::GetAutomatiktext(3400), QStringLiteral("Versandkosten Einkauf 19% VSt."));
    EXPECT_DOUBLE_EQ(data::GetKontosaldo(3970), 0);

    // 100.25 + 20.10 Soll less 40.1 Haben (a Double): 80.25 as Currency.
    const struct {
        int konto;
        double soll, haben;
    } postings[] = {{3970, 100.25, 0}, {3970, 20.10, 0}, {3970, 0, 40.1}, {70040, 0, 120.35}, {1000, 10.5, 0.25}};
    for (const auto& p : postings)
        f.ausführen(QStringLiteral("INSERT INTO FibuKontoDaten (ID, Konto, Soll, Haben) VALUES (1, ?, ?, ?)"),
                    {p.konto, p.soll, p.haben});
    EXPECT_DOUBLE_EQ(data::GetKontosaldo(3970), 80.25);
    EXPECT_DOUBLE_EQ(data::GetKontosaldo(70040), -120.35);
    EXPECT_DOUBLE_EQ(data::GetKontosaldo(1000), 10.25);
}

const QString saldo = QStringLiteral("Saldo aus Vorjahr 0 9000 1.1.");

TEST_F(DatenFibu, SaldovortragJeArtikelChargeUndMaß)
{
    const int neu = dieses + 1;  // carried from this year's ledger, where goods out books
    jahresdatei(neu);
    const struct {
        const char* was;
        int einheit;
        std::function<void(std::int32_t)> buchen;  // last year's bookings of the article
        QStringList vortrag;                       // its carry-over rows
    } fälle[] = {
        {"ein Zugang", 1, [&](std::int32_t a) { einbuchen(dieses, a, 10, 2.5, 40); },
         {"1 10 2.5 40 0 0 0 " + saldo}},
        {"Warenausgang, auch ohne Preis und Lieferant", 1,
         [&](std::int32_t a) {
             einbuchen(dieses, a, 10, 2.5, 40);
             ausbuchen(a, 4);
             zeile(dieses, {{"ChargenID", 1}, {"ArtikelID", a}, {"Eingang", -1.0}, {"Länge", 0.0}, {"Breite", 0.0},
                            {"Höhe", 0.0}, {"Buchungstext", "4712"}});
             // Two rows of one group that earlier runs appended: one stays, overwritten.
             for (int i = 0; i < 2; ++i)
                 zeile(neu, {{"ChargenID", 1}, {"ArtikelID", a}, {"Eingang", -5.0}, {"Länge", 0.0}, {"Breite", 0.0},
                             {"Höhe", 0.0}, {"Buchungstext", "Saldo aus Vorjahr"}, {"BNr", 0}, {"Gegen", 9000}});
         },
         {"1 5 2.5 40 0 0 0 " + saldo}},
        {"Entnahme zu einem Projekt", 1,
         [&](std::int32_t a) {
             einbuchen(dieses, a, 8, 1.75, 41);
             zeile(dieses, {{"ChargenID", 1}, {"ArtikelID", a}, {"Eingang", -3.0}, {"Preis", 1.75}, {"Länge", 0.0},
                            {"Breite", 0.0}, {"Höhe", 0.0}, {"Buchungstext", "ProjektNr."}, {"BNr", 0}, {"Gegen", 0},
                            {"ProjektID", 5}, {"PersonalID", 7}});
         },
         {"1 5 1.75 41 0 0 0 " + saldo}},
        {"ein Rest anderer Länge", 3,
         [&](std::int32_t a) {
             einbuchen(dieses, a, 5, 3, 42, 6);
             ausbuchen(a, 2, 6);
             zeile(dieses, {{"ChargenID", 1}, {"ArtikelID", a}, {"Eingang", 1.0}, {"Preis", 3.0}, {"Länge", 2.5},
                            {"Breite", 0.0}, {"Höhe", 0.0}, {"Buchungstext", "Rest"}, {"ProjektID", 5}});
         },
         {"1 3 3 42 6 0 0 " + saldo, "1 1 3 - 2.5 0 0 " + saldo}},
        {"Summe 0", 1,
         [&](std::int32_t a) {
             einbuchen(dieses, a, 3, 1, 40);
             ausbuchen(a, 3);
         },
         {"1 0 1 40 0 0 0 " + saldo}},
        {"Summe unter 0", 1,
         [&](std::int32_t a) {
             zeile(dieses, {{"ChargenID", 1}, {"ArtikelID", a}, {"Eingang", -2.0}, {"Länge", 0.0}, {"Breite", 0.0},
                            {"Höhe", 0.0}, {"Buchungstext", "Korrektur"}});
         },
         {"1 -2 - - 0 0 0 " + saldo}},
        {"leere Maße sind ein Schlüssel für sich", 1,
         [&](std::int32_t a) {
             zeile(dieses, {{"ChargenID", 1}, {"ArtikelID", a}, {"Eingang", 4.0}, {"Preis", 2.0}, {"LieferantID", 40}});
             zeile(dieses, {{"ChargenID", 1}, {"ArtikelID", a}, {"Eingang", -1.0}, {"Länge", 0.0}, {"Breite", 0.0},
                            {"Höhe", 0.0}});
             zeile(dieses, {{"ChargenID", 1}, {"ArtikelID", a}, {"Eingang", -1.5}});
         },
         {"1 2.5 2 40 - - - " + saldo, "1 -1 - - 0 0 0 " + saldo}},
        {"zwei Chargen zu zwei Preisen", 1,
         [&](std::int32_t a) {
             einbuchen(dieses, a, 2, 1, 40);
             einbuchen(dieses, a, 3, 1.5, 43);
         },
         {"1 2 1 40 0 0 0 " + saldo, "2 3 1.5 43 0 0 0 " + saldo}},
    };
    std::vector<std::int32_t> ids;
    for (const auto& f : fälle) {
        ids.push_back(artikel(f.einheit));
        f.buchen(ids.back());
    }
    // A receipt of the new year before the first carry-over: above the batches carried.
    const auto zweiChargen = ids.back();
    einbuchen(neu, zweiChargen, 1, 1, 44);
    // A withdrawal of the new year, voucher 0: never touched.
    zeile(neu, {{"ChargenID", 1}, {"ArtikelID", ids[0]}, {"Eingang", -1.0}, {"Preis", 2.5}, {"Länge", 0.0},
                {"Breite", 0.0}, {"Höhe", 0.0}, {"Buchungstext", "ProjektNr."}, {"BNr", 0}, {"Gegen", 0}});

    ASSERT_TRUE(vortragen(neu));
    auto nurVortrag = [&](std::int32_t a) {
        QStringList l;
        for (const QString& z : ledger(neu, a))
            if (z.endsWith(saldo)) l << z;
        return l;
    };
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(fälle[i].was);
        EXPECT_EQ(nurVortrag(ids[i]), fälle[i].vortrag);
    }
    EXPECT_EQ(ledger(neu, zweiChargen).value(0), QStringLiteral("3 1 1 44 0 0 0 Einkauf 1 - 1.6."));
    EXPECT_EQ(ledger(neu, ids[0]).value(0), QStringLiteral("1 -1 2.5 - 0 0 0 ProjektNr. 0 0 -"));

    // A second run leaves every row as it was, ids included.
    QList<QStringList> vorher;
    for (auto a : ids) vorher << ledger(neu, a, true);
    ASSERT_TRUE(vortragen(neu));
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ledger(neu, ids[i], true), vorher[i]) << fälle[i].was;

    // A late booking of last year reaches the carried row on the next run.
    ausbuchen(ids[0], 4);
    ASSERT_TRUE(vortragen(neu));
    EXPECT_EQ(nurVortrag(ids[0]), QStringList{"1 6 2.5 40 0 0 0 " + saldo});
    EXPECT_EQ(ledger(neu, ids[0]).size(), 2);
    EXPECT_FALSE(core::zustand().FibuDatenbank.istOffen());

    // A receipt of last year now numbers above the new year's batch 3.
    einbuchen(dieses, zweiChargen, 1, 1, 40);
    EXPECT_EQ(ledger(dieses, zweiChargen).last().section(QLatin1Char(' '), 0, 0), QStringLiteral("4"));
}

TEST_F(DatenFibu, SaldovortragOhneDatei)
{
    const auto a = artikel(1);
    einbuchen(dieses, a, 5, 1, 40);
    // Last year's file is missing: nothing is written, no file made.
    std::optional<DbFehler> fehler;
    EXPECT_FALSE(vortragen(dieses, &fehler));
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->nummer(), fn::DateiNichtGefunden);
    EXPECT_FALSE(QFile::exists(datei(dieses - 1)));
    EXPECT_EQ(ledger(dieses, a).size(), 1);
    // The new year's file is missing: it is made, with this year's 5 pieces
    // carried into it.
    fehler.reset();
    ASSERT_FALSE(QFile::exists(datei(dieses + 1)));
    EXPECT_TRUE(vortragen(dieses + 1, &fehler));
    EXPECT_FALSE(fehler);
    EXPECT_EQ(ledger(dieses + 1, a), (QStringList{QStringLiteral("1 5 1 40 0 0 0 Saldo aus Vorjahr 0 9000 1.1.")}));
    // An empty ledger last year: nothing to carry, a success.
    jahresdatei(dieses - 1);
    EXPECT_TRUE(vortragen(dieses, &fehler));
    EXPECT_EQ(ledger(dieses, a).size(), 1);
    // The year as the purchasing window passes it, with blanks around.
    EXPECT_TRUE(data::SaldovortragBuchen(QStringLiteral(" %1 ").arg(dieses)));
}

// A year's file made by any window starts with last year's stock: the withdrawal window's and most
// windows' FibuDatenbankÖffnen, goods out's and the project withdrawal's own connection, and a batch
// booked into it. Last year: batch 1 with 5 in and 2 out, batch 2 with 4 in, of one article.
TEST_F(DatenFibu, EineNeueJahresdateiBeginntMitDemBestandDesVorjahrs)
{
    const auto a = artikel(1);
    for (auto [charge, eingang] : {std::pair{1, 5.0}, std::pair{1, -2.0}, std::pair{2, 4.0}})
        zeile(dieses - 1, {{QStringLiteral("ArtikelID"), a}, {QStringLiteral("ChargenID"), charge}, {QStringLiteral("Eingang"), eingang},
                           {QStringLiteral("Preis"), 1.5}, {QStringLiteral("LieferantID"), 40}});
    const QStringList vortrag{QStringLiteral("1 3 1.5 40 - - - Saldo aus Vorjahr 0 9000 1.1."),
                              QStringLiteral("2 4 1.5 40 - - - Saldo aus Vorjahr 0 9000 1.1.")};
    const std::function<void()> öffner[] = {
        [&] {
            schema::FibuDatenbankÖffnen(jahrtext(dieses));
            ASSERT_TRUE(core::zustand().FibuDatenbank.istOffen());
            core::zustand().FibuDatenbank.schließen();
        },
        [&] { (void)schema::fibuVerbindung(jahrtext(dieses), true); },
        [&] { EXPECT_EQ(data::GetVerkaufsArtikelbestand(a), 7); },
    };
    for (std::size_t i = 0; i < std::size(öffner); ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(QFile::exists(datei(dieses)));
        öffner[i]();
        EXPECT_EQ(ledger(dieses, a), vortrag);
        ASSERT_TRUE(QFile::remove(datei(dieses)));
    }
    // A batch booked first into the new year comes after the carried ones, numbered above them.
    einbuchen(dieses, a, 1, 2, 40);
    const QStringList l = ledger(dieses, a);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l.mid(0, 2), vortrag);
    EXPECT_EQ(l[2].section(QLatin1Char(' '), 0, 1), QStringLiteral("3 1"));
}

} // namespace
