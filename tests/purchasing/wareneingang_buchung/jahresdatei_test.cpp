// The first receipt of a year makes the year's file: a fault at any write or
// sync of the booking, or a stop of the program (kill -9) in the middle of
// it, leaves both files as they were (or the year's file whole and empty),
// the failure is shown, and the next booking stores. A damaged year's file
// is reported once and left as it is.
#include "purchasing/wareneingang/umgebung.h"

#include "core/zustand.h"
#include "platform/dialogs/skript.h"
#include "schema/fibu.h"
#include "support/datenbank.h"
#include "support/roh.h"
#include "support/speicherstoerung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::db::Wert;
using platform::dialogs::Knopf;
using testumgebung::Speicherstörung;

const QString kFrage = QStringLiteral("Sind Sie sicher dass alle Eingaben richtig und vollständig sind?\rSpätere Änderungen sind nicht möglich!");
const QString kVE = QStringLiteral("Stückzahl in Verpackungseinheit?");
const QString kAb = QStringLiteral("Ab welcher Stückzahl ist der Preis gültig?");
const QString kNummer = QStringLiteral("Der Vorgang erhält die Nr. 1.");

// More writes and syncs than the first receipt of a year needs (the test
// ZählenDerSchreibvorgänge makes sure of that).
constexpr int kHöchstens = 130;

class ErsteBuchungDesJahres : public eingangstest::MitWareneingang {
protected:
    // Before the fixture opens any file, so that every file goes through the VFS.
    ErsteBuchungDesJahres() { Speicherstörung::anmelden(); }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MitWareneingang::SetUp());
        // 10 screws at 2.00 and 19 %, on invoice, invoiced in 2024: the
        // first receipt of that year, whose file does not exist yet.
        const long id = zeile(schraube, 10, 2.00, 19, holzmann, 1, 23.80);
        db().ausführen(QStringLiteral("UPDATE Wareneingangskorb SET LieferDatum = ?, RechnungsDatum = ? WHERE ID = ?"),
                       {Wert(QDate(2024, 3, 2)), Wert(QDate(2024, 3, 5)), Wert(id)});
        ASSERT_FALSE(QFileInfo::exists(datei()));
        haupt = hauptdatei();
    }

    QStringList haupt;  // the main file's rows that the booking changes, before it

    QString datei() const { return schema::fibuDatei(QStringLiteral("2024")); }

    void skript()
    {
        dialoge->meldungBeantworten(Knopf::ja, kFrage);
        dialoge->eingabeBeantworten(QStringLiteral("10"), kVE);
        dialoge->eingabeBeantworten(QStringLiteral("1"), kAb);
        dialoge->meldungBeantworten(Knopf::ok);  // the number, or the failure
    }

    void buchen()
    {
        if (!w) ASSERT_NO_FATAL_FAILURE(öffnen());
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        warten();
    }

    // The last message the booking showed.
    QString letzteMeldung()
    {
        return dialoge.skript().angezeigt().empty() ? QString() : dialoge.skript().angezeigt().back().text;
    }

    QStringList hauptdatei()
    {
        return testumgebung::zeilen(
            db(), {QStringLiteral("SELECT ID, ArtikelID, Anzahl, LieferantID FROM Wareneingangskorb ORDER BY ID"),
                   QStringLiteral("SELECT ArtikelID, letzterEinkauf FROM Artikel ORDER BY ArtikelID"),
                   QStringLiteral("SELECT AngebotID, ArtikelID, LieferantID, ab, Preis, VE, Quelle, gelöscht FROM AngeboteEinkauf "
                                  "ORDER BY AngebotID")});
    }

    // The year's file as it stands: "(keine Datei)", or its tables and rows.
    QStringList jahresdatei()
    {
        if (!QFileInfo::exists(datei())) return {QStringLiteral("(keine Datei)")};
        testumgebung::Rohzugriff roh(datei());
        QStringList z;
        for (const char* sql :
             {"SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master WHERE type = 'table' AND name IN "
              "('Einstellungen', 'FibuJournal', 'FibuKonten', 'ArtikelKonten', 'FibuKontoDaten') ORDER BY name)",
              "SELECT 'Konten', count(*) FROM FibuKonten", "SELECT * FROM Einstellungen",
              "SELECT ChargenID, ArtikelID, Eingang, Preis, BNr, LieferantID, Gegen FROM ArtikelKonten",
              "SELECT ID, KontoSoll, KontoHaben, BetragSoll, BetragSteuerSoll FROM FibuJournal",
              "SELECT ID, Konto, Gegenkonto, Soll, Haben FROM FibuKontoDaten ORDER BY rowid"})
            for (const auto& zeile : roh.zeilen(QString::fromUtf8(sql))) {
                QStringList t;
                for (const Wert& w : zeile) t << w.alsText();
                z << t.join(QLatin1Char('|'));
            }
        return z;
    }

    // The files of the year beside the year's file and its presence file:
    // what a creation left behind.
    QStringList übrige() const
    {
        QStringList l = QFileInfo(datei()).absoluteDir().entryList({QStringLiteral("fib2024*")}, QDir::Files, QDir::Name);
        l.removeAll(QStringLiteral("fib2024.mdb"));
        l.removeAll(QStringLiteral("fib2024.mdb.sperre"));
        // A stop while the engine commits over both files can leave its
        // super-journal ("-mj…") that no journal names any more: the engine's
        // own, harmless, and no part of the year's file.
        l.erase(std::remove_if(l.begin(), l.end(), [](const QString& n) { return n.startsWith(QStringLiteral("fib2024.mdb-mj")); }),
                l.end());
        return l;
    }

    static QStringList leer()
    {
        return {QStringLiteral("ArtikelKonten Einstellungen FibuJournal FibuKonten FibuKontoDaten"), QStringLiteral("Konten|13"),
                QStringLiteral("1|nächste B.Nr.|1")};
    }
    QStringList gebucht() const
    {
        // Goods 20.00, tax 19 % of it 3.80, 23.80 to the supplier.
        const QString G = QString::number(70000 + holzmann);
        return {QStringLiteral("ArtikelKonten Einstellungen FibuJournal FibuKonten FibuKontoDaten"), QStringLiteral("Konten|13"),
                QStringLiteral("1|nächste B.Nr.|2"),
                QStringLiteral("1|%1|10|2|1|%2|%3").arg(schraube).arg(holzmann).arg(G),
                QStringLiteral("1|3970|%1|20|3.8").arg(G),
                QStringLiteral("1|3970||20|0"),
                QStringLiteral("1|%1|3970|0|23.8").arg(G)};
    }
    void istGebucht()
    {
        EXPECT_EQ(jahresdatei(), gebucht());
        EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Wareneingangskorb")).alsGanzzahl(), 0);
        EXPECT_EQ(wert(QStringLiteral("SELECT letzterEinkauf FROM Artikel WHERE ArtikelID = ?"), {Wert(schraube)}).alsDouble(), 2.0);
        EXPECT_EQ(wert(QStringLiteral("SELECT ab & '|' & Preis & '|' & VE & '|' & Quelle FROM AngeboteEinkauf WHERE ArtikelID = ?"),
                       {Wert(schraube)}).alsText(),
                  QStringLiteral("1|2|10|Einkauf"));
        EXPECT_EQ(übrige(), QStringList());
    }
    // As before the booking: no year's file, or a whole one with nothing in
    // it; the main file unchanged.
    void wieVorher()
    {
        const QStringList j = jahresdatei();
        if (j != QStringList{QStringLiteral("(keine Datei)")}) EXPECT_EQ(j, leer());
        EXPECT_EQ(hauptdatei(), haupt);
    }
};

TEST_F(ErsteBuchungDesJahres, ZählenDerSchreibvorgänge)
{
    skript();
    int gezählt = 0;
    {
        Speicherstörung zählen(0);
        ASSERT_NO_FATAL_FAILURE(buchen());
        gezählt = zählen.gezählt();
    }
    EXPECT_EQ(letzteMeldung(), kNummer);
    istGebucht();
    EXPECT_GT(gezählt, 10);
    EXPECT_LT(gezählt, kHöchstens);
}

class StörungBeim : public ErsteBuchungDesJahres, public ::testing::WithParamInterface<int> {};

TEST_P(StörungBeim, SchreibenOderSichern)
{
    skript();
    bool ausgelöst = false;
    QString wo;
    {
        Speicherstörung störung(GetParam());
        ASSERT_NO_FATAL_FAILURE(buchen());
        ausgelöst = störung.ausgelöst();
        wo = störung.datei();
    }
    SCOPED_TRACE(wo.toStdString());
    ASSERT_EQ(dialoge.skript().angezeigt().size(), 4u);
    if (!ausgelöst) {
        // More writes than the booking has: it stored.
        EXPECT_EQ(letzteMeldung(), kNummer);
        istGebucht();
        return;
    }
    const QString m = letzteMeldung();
    if (m == kNummer) {
        // The fault came after the booking was safe (a sync after the commit).
        istGebucht();
        return;
    }
    // The failure is shown, once: from the opening of the year's file, or
    // from the booking.
    EXPECT_TRUE(m.startsWith(QStringLiteral("FehlerNr  3000\r")) || m.contains(QStringLiteral("disk I/O error")))
        << m.toStdString();
    wieVorher();
    EXPECT_EQ(übrige(), QStringList());
    EXPECT_FALSE(db().inTransaktion());

    // The next booking stores.
    skript();
    ASSERT_NO_FATAL_FAILURE(buchen());
    EXPECT_EQ(letzteMeldung(), kNummer);
    istGebucht();
}

INSTANTIATE_TEST_SUITE_P(ErsteBuchungDesJahres, StörungBeim, ::testing::Range(1, kHöchstens + 1),
                         [](const auto& info) { return "Nr" + std::to_string(info.param); });

// The program is killed (-9) at the Nth write or sync of the first
// receipt: a child process of the test, forked with the window open, books
// and ends itself there. The files stay as before, and the next receipt
// stores.
class AbbruchBeim : public ErsteBuchungDesJahres, public ::testing::WithParamInterface<int> {};

TEST_P(AbbruchBeim, SchreibenOderSichern)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NE(w, nullptr);
    warten();
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // The child: answers as the user does and is killed at the Nth.
        skript();
        Speicherstörung abbruch(GetParam(), Speicherstörung::Art::Abbruch);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        ::_exit(letzteMeldung() == kNummer ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status)) << "ohne Abbruch beendet: " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    wieVorher();
    // The next receipt stores, and clears what the stopped one left beside the file.
    skript();
    ASSERT_NO_FATAL_FAILURE(buchen());
    EXPECT_EQ(letzteMeldung(), kNummer);
    istGebucht();
}

// Kill points: at the start of the year's file, in the middle and at the
// end of making it, and at the booking's own writes and syncs.
INSTANTIATE_TEST_SUITE_P(ErsteBuchungDesJahres, AbbruchBeim, ::testing::Values(1, 4, 10, 18, 26, 40, 55, 70, 85, 95, 100, 104),
                         [](const auto& info) { return "Nr" + std::to_string(info.param); });

TEST_F(ErsteBuchungDesJahres, EineBeschädigteJahresdateiWirdEinmalGemeldetUndBleibtUnberührt)
{
    {
        QFile f(datei());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    skript();
    ASSERT_NO_FATAL_FAILURE(buchen());
    ASSERT_EQ(dialoge.skript().angezeigt().size(), 4u);
    const auto& m = dialoge.skript().angezeigt().back();
    EXPECT_EQ(m.text, QStringLiteral("FehlerNr  3343\rDie Datei '%1' ist keine Datenbank oder hat ein unbekanntes Format.")
                          .arg(QDir::toNativeSeparators(QFileInfo(datei()).absoluteFilePath())));
    EXPECT_EQ(m.titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(m.symbol, platform::dialogs::Symbol::keins);
    QFile f(datei());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(4096, 'x'));
    EXPECT_EQ(hauptdatei(), haupt);
    EXPECT_EQ(übrige(), QStringList());
}

} // namespace
