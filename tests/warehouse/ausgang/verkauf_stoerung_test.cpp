// Sale material at goods out under a fault of the storage: a write or sync
// that fails at any point of the issue of 2, of its correction to 1 or of
// "Alle zurück an Lager", or a stop of the program in the middle of the
// issue, leaves the yearly file and the main file both as they were (or both
// wholly booked), the failure is shown once, and the next booking stores. The
// ledger's withdrawal, the issue rows and the article's shortage figure
// always agree. Another workstation that books the article at any write of
// the issue leaves the figure that both bookings together give.
#include "umgebung.h"

#include "../../support/arbeitsplatz.h"
#include "core/zustand.h"
#include "data/charge.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "support/speicherstoerung.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace ausgangstest {
namespace {

namespace ctl = platform::controls;
using testumgebung::Speicherstörung;

// More writes and syncs than the issue or its correction needs (the test
// ZählenDerSchreibvorgänge makes sure of that).
constexpr int kHöchstens = 130;

class VerkaufUnterStörung : public MitWarenausgang {
protected:
    // Before the fixture opens any file, so that every file goes through the VFS.
    VerkaufUnterStörung() { Speicherstörung::anmelden(); }

    long gaffa = 0;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MitWarenausgang::SetUp());
        gaffa = gaffa5();
        bedarf(gaffa, 22, 2);
        // Minimum stock 6, no supplier order and no sale to come: the shortage
        // is 6 less the stock. The figure stands at 9, which no booking here
        // gives, so that a figure written when nothing was booked shows.
        db().ausführen(QStringLiteral("UPDATE Artikel SET Mindestbestand = 6 WHERE ArtikelID = ?"), {Wert(gaffa)});
        alterFehlbestand();
        ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
        // The failure boxes are counted by the tests themselves.
        dialoge.ohneEndprüfung();
    }

    void alterFehlbestand()
    {
        db().ausführen(QStringLiteral("UPDATE Artikel SET Fehlbestand = 9 WHERE ArtikelID = ?"), {Wert(gaffa)});
    }

    QString jahresdatei() const { return core::datenpfadDatei(QStringLiteral("fib%1.mdb").arg(QDate::currentDate().year())); }

    void anzahl(const QString& text)
    {
        w->Text2->selectAll();
        tippen(w->Text2, text);
        taste(w->Text2, Qt::Key_Return);
    }
    void ausgeben()
    {
        ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("Gaffa (Verkauf)")));
        anzahl(QStringLiteral("2"));
    }
    void korrigieren()
    {
        ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Gaffa")));
        ASSERT_EQ(w->Text2->text(), QStringLiteral("2"));
        anzahl(QStringLiteral("1"));
    }
    // "Alle zurück an Lager" in the correction panel of the issued line.
    void alleZurück()
    {
        ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Gaffa")));
        ASSERT_TRUE(w->Command7->isEnabled());
        QTest::mouseClick(w->Command7, Qt::LeftButton);
    }
    std::size_t gezeigt() { return dialoge->angezeigt().size(); }

    // Both files as they stand: the ledger's withdrawal for order n and the
    // sale stock, the issue rows, movements and dispatch mark.
    QStringList stand()
    {
        QStringList z;
        {
            auto jahr = platform::db::Verbindung::öffnen(jahresdatei());
            z << QStringLiteral("Entnahme|%1|%2")
                     .arg(jahr.einzelwert(QStringLiteral("SELECT Count(*) FROM Artikelkonten WHERE ArtikelID = ? AND Buchungstext = ?"),
                                          {Wert(gaffa), QString::number(n)})
                              .alsText(),
                          jahr.einzelwert(QStringLiteral("SELECT Total(Eingang) FROM Artikelkonten WHERE ArtikelID = ? AND Buchungstext = ?"),
                                          {Wert(gaffa), QString::number(n)})
                              .alsText());
            z << QStringLiteral("Bestand|%1").arg(data::GetVerkaufsArtikelbestand(jahr, gaffa));
        }
        z << QStringLiteral("Kommissionen|%1|%2")
                 .arg(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE ArtikelID = ?"), {Wert(gaffa)}))
                 .arg(zahl(QStringLiteral("SELECT Total(Anzahl) FROM Kommissionen WHERE ArtikelID = ? AND AuftragID = ?"),
                           {Wert(gaffa), Wert(n)}));
        z << QStringLiteral("Materialfluss|%1").arg(zahl(QStringLiteral("SELECT Total(Anzahl) FROM Materialfluss WHERE ArtikelID = ?"), {Wert(gaffa)}));
        z << QStringLiteral("Ausgegeben|%1").arg(zahl(QStringLiteral("SELECT Ausgegeben FROM Ladeliste WHERE ArtikelID = ? AND HerkunftID = 22"),
                                                      {Wert(gaffa)}));
        z << QStringLiteral("Fehlbestand|%1").arg(zahl(QStringLiteral("SELECT Fehlbestand FROM Artikel WHERE ArtikelID = ?"), {Wert(gaffa)}));
        return z;
    }
    // Worked out from the case: 5 bought, 2 (or 1) withdrawn for order n,
    // and the shortage 6 less the stock left: 1 + what was withdrawn.
    QStringList ausgegeben(int stück) const { return mitFehlbestand(stück, 1 + stück); }
    // The same before a booking: the shortage as it stood (9).
    QStringList unberührt(int stück) const { return mitFehlbestand(stück, 9); }
    QStringList mitFehlbestand(int stück, int fehlbestand) const
    {
        return {QStringLiteral("Entnahme|%1|%2").arg(stück ? 1 : 0).arg(-stück), QStringLiteral("Bestand|%1").arg(5 - stück),
                QStringLiteral("Kommissionen|%1|%2").arg(stück ? 1 : 0).arg(stück), QStringLiteral("Materialfluss|%1").arg(stück),
                QStringLiteral("Ausgegeben|%1").arg(stück ? -1 : 0), QStringLiteral("Fehlbestand|%1").arg(fehlbestand)};
    }
    void keineSperreÜbrig()
    {
        EXPECT_FALSE(db().inTransaktion());
        auto zweite = platform::db::Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")));
        zweite.setzeWartezeit(100);
        EXPECT_NO_THROW({ platform::db::Transaktion t(zweite); t.bestätigen(); });
    }
    // The booking `schritt` under a fault at the Nth write or sync, starting
    // from `vorher`; `nachher` is the state once it stored.
    void unterStörung(int nr, const std::function<void()>& schritt, const QStringList& vorher, const QStringList& nachher)
    {
        const std::size_t schon = gezeigt();
        bool ausgelöst = false;
        QString wo;
        {
            Speicherstörung störung(nr);
            schritt();
            ausgelöst = störung.ausgelöst();
            wo = störung.datei();
        }
        SCOPED_TRACE(wo.toStdString());
        const QStringList s = stand();
        if (!ausgelöst || gezeigt() == schon) {
            // No fault, or one after the booking was safe.
            EXPECT_EQ(gezeigt(), schon);
            EXPECT_EQ(s, nachher);
            keineSperreÜbrig();
            return;
        }
        ASSERT_EQ(gezeigt(), schon + 1);
        const QString m = dialoge->angezeigt().back().text;
        EXPECT_TRUE(m.contains(QStringLiteral("disk I/O error")) || m.startsWith(QStringLiteral("FehlerNr"))) << m.toStdString();
        keineSperreÜbrig();
        if (s == nachher) return;  // wholly booked before the fault came
        EXPECT_EQ(s, vorher);
        // The next booking stores.
        schritt();
        EXPECT_EQ(gezeigt(), schon + 1);
        EXPECT_EQ(stand(), nachher);
    }
};

TEST_F(VerkaufUnterStörung, ZählenDerSchreibvorgänge)
{
    ASSERT_EQ(stand(), unberührt(0));
    int ausgabe = 0, korrektur = 0, rücknahme = 0;
    {
        Speicherstörung zählen(0);
        ASSERT_NO_FATAL_FAILURE(ausgeben());
        ausgabe = zählen.gezählt();
    }
    EXPECT_EQ(stand(), ausgegeben(2));
    {
        Speicherstörung zählen(0);
        ASSERT_NO_FATAL_FAILURE(korrigieren());
        korrektur = zählen.gezählt();
    }
    EXPECT_EQ(stand(), ausgegeben(1));
    {
        Speicherstörung zählen(0);
        ASSERT_NO_FATAL_FAILURE(alleZurück());
        rücknahme = zählen.gezählt();
    }
    EXPECT_EQ(stand(), ausgegeben(0));
    EXPECT_EQ(gezeigt(), 0u);
    EXPECT_GT(rücknahme, 2);
    EXPECT_LT(rücknahme, kHöchstens);
    EXPECT_GT(ausgabe, 2);
    EXPECT_LT(ausgabe, kHöchstens);
    EXPECT_GT(korrektur, 2);
    EXPECT_LT(korrektur, kHöchstens);
}

class StörungBeimAusgeben : public VerkaufUnterStörung, public ::testing::WithParamInterface<int> {};

TEST_P(StörungBeimAusgeben, SchreibenOderSichern)
{
    unterStörung(GetParam(), [&] { ausgeben(); }, unberührt(0), ausgegeben(2));
}

INSTANTIATE_TEST_SUITE_P(VerkaufUnterStörung, StörungBeimAusgeben, ::testing::Range(1, kHöchstens + 1),
                         [](const auto& info) { return "Nr" + std::to_string(info.param); });

class StörungBeimKorrigieren : public VerkaufUnterStörung, public ::testing::WithParamInterface<int> {};

TEST_P(StörungBeimKorrigieren, SchreibenOderSichern)
{
    ASSERT_NO_FATAL_FAILURE(ausgeben());
    ASSERT_EQ(stand(), ausgegeben(2));
    alterFehlbestand();
    unterStörung(GetParam(), [&] { korrigieren(); }, unberührt(2), ausgegeben(1));
}

INSTANTIATE_TEST_SUITE_P(VerkaufUnterStörung, StörungBeimKorrigieren, ::testing::Range(1, kHöchstens + 1),
                         [](const auto& info) { return "Nr" + std::to_string(info.param); });

class StörungBeimZurücknehmen : public VerkaufUnterStörung, public ::testing::WithParamInterface<int> {};

TEST_P(StörungBeimZurücknehmen, SchreibenOderSichern)
{
    ASSERT_NO_FATAL_FAILURE(ausgeben());
    ASSERT_EQ(stand(), ausgegeben(2));
    alterFehlbestand();
    unterStörung(GetParam(), [&] { alleZurück(); }, unberührt(2), ausgegeben(0));
}

INSTANTIATE_TEST_SUITE_P(VerkaufUnterStörung, StörungBeimZurücknehmen, ::testing::Range(1, kHöchstens + 1),
                         [](const auto& info) { return "Nr" + std::to_string(info.param); });

// Another workstation withdraws 1 of the article for a project (its booking
// writes the figure with it) right before the Nth write of the issue; beyond
// the writes it books afterwards. Whichever write it meets, the
// issue of 2 goes through, and the figure is that of the stock both leave:
// 6 less (5 - 1 - 2) = 4.
class AndererPlatzBeimAusgeben : public VerkaufUnterStörung, public ::testing::WithParamInterface<int> {};

TEST_P(AndererPlatzBeimAusgeben, DerFehlbestandFolgtBeidenBuchungen)
{
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    const auto entnehmen = [&] {
        double menge = 1;
        data::ChargenAusbuchen(menge, 0, 0, 0, gaffa, QStringLiteral("Lager Nord"), 0);
    };
    bool ausgelöst = false;
    {
        testumgebung::Dazwischen dazwischen(platz2, entnehmen, GetParam());
        ASSERT_NO_FATAL_FAILURE(ausgeben());
        ausgelöst = dazwischen.ausgelöst();
    }
    if (GetParam() == 1) EXPECT_TRUE(ausgelöst);
    if (!ausgelöst) platz2.als(entnehmen);
    EXPECT_EQ(gezeigt(), 0u);
    EXPECT_EQ(stand(), (QStringList{QStringLiteral("Entnahme|1|-2"), QStringLiteral("Bestand|2"), QStringLiteral("Kommissionen|1|2"),
                                    QStringLiteral("Materialfluss|2"), QStringLiteral("Ausgegeben|-1"), QStringLiteral("Fehlbestand|4")}));
}

INSTANTIATE_TEST_SUITE_P(VerkaufUnterStörung, AndererPlatzBeimAusgeben, ::testing::Range(1, 7),
                         [](const auto& info) { return "Nr" + std::to_string(info.param); });

// The program is killed (-9) at the Nth write or sync of the issue: a child
// process of the test, forked with the window open, books and ends itself
// there. Both files stay as before, and the next issue stores 2, not 4.
class AbbruchBeimAusgeben : public VerkaufUnterStörung, public ::testing::WithParamInterface<int> {};

TEST_P(AbbruchBeimAusgeben, SchreibenOderSichern)
{
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // The painter's helper threads are not in the child: it paints nothing.
        for (QWidget* f : QApplication::topLevelWidgets()) f->setUpdatesEnabled(false);
        Speicherstörung abbruch(GetParam(), Speicherstörung::Art::Abbruch);
        ausgeben();
        ::_exit(0);
    }
    int status = 0;
    // Waits at most 60 s for the child, then ends it: a hang is a failure, not a stuck suite.
    for (int i = 0; i < 600 && ::waitpid(kind, &status, WNOHANG) == 0; ++i) ::usleep(100000);
    if (::waitpid(kind, &status, WNOHANG) == 0) {
        ::kill(kind, SIGTERM);
        ::waitpid(kind, &status, 0);
        FAIL() << "das Kind hängt";
    }
    ASSERT_TRUE(WIFSIGNALED(status)) << "ohne Abbruch beendet: " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    const QStringList s = stand();
    if (s == ausgegeben(2)) return;  // the commit was through
    EXPECT_EQ(s, unberührt(0));
    ASSERT_NO_FATAL_FAILURE(ausgeben());
    EXPECT_EQ(gezeigt(), 0u);
    EXPECT_EQ(stand(), ausgegeben(2));
}

INSTANTIATE_TEST_SUITE_P(VerkaufUnterStörung, AbbruchBeimAusgeben, ::testing::Values(1, 10, 25, 40, 55, 70, 80, 86),
                         [](const auto& info) { return "Nr" + std::to_string(info.param); });

} // namespace
} // namespace ausgangstest
