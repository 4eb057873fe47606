// The withdrawal window's stock overview opens the year's file as every
// window does: a damaged file is reported once, with the number and the
// engine's text, and left as it is.
#include "purchasing/einkauf.h"
#include "purchasing/entnahme/entnahme.h"

#include "calendar/stundenerfassung.h"
#include "core/zustand.h"
#include "data/charge.h"
#include "fensterumgebung/mitfenster.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "print/dialoge/druckvorsch.h"
#include "schema/fibu.h"
#include "shell/schaltzentrale.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

namespace ctl = platform::controls;
using platform::db::Wert;
using platform::dialogs::Knopf;

// Drives the withdrawal window through real key presses and clicks on top of a test database.
// SetUp seeds one employee, one article and one project, books a batch and leaves the window ready
// with Frame2 showing. Each test then prepares the year files it needs before calling
// gaffaWählen(), because choosing the article is what makes the window read the stock. The
// expectations compare the grid with the rows that stand in the year's file.
class Bestandsübersicht : public testumgebung::MitFensterdatenbank {
protected:
    purchasing::Entnahme* w = nullptr;
    long gaffa = 0;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MitFensterdatenbank::SetUp());
        shell::registrieren();
        purchasing::registrieren();
        calendar::registrieren();
        print::entwurfsfensterRegistrieren();
        // The employee's id becomes the current user below, so this row has to exist before the
        // window is opened.
        const long berger = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Berger")},
                                                                                  {QStringLiteral("Personal"), true}}));
        core::zustand().AktuellerBenutzer = static_cast<std::int32_t>(berger);
        const long gruppe = static_cast<long>(einfügen(QStringLiteral("ArtikelgruppenEinkauf"),
                                                       {{QStringLiteral("Artikelgruppe"), QStringLiteral("Verbrauch")},
                                                        {QStringLiteral("gelöscht"), false}}));
        // The id is kept in the fixture because the tests write their own ledger rows for this
        // article.
        gaffa = static_cast<long>(einfügen(QStringLiteral("Artikel"), {{QStringLiteral("Artikel"), QStringLiteral("Gaffa")},
                                                                       {QStringLiteral("ArtikelgruppenID"), Wert(static_cast<qint64>(gruppe))},
                                                                       {QStringLiteral("MengeneinheitsID"), 1},
                                                                       {QStringLiteral("letzterEinkauf"), 2.0},
                                                                       {QStringLiteral("gelöscht"), false}}));
        einfügen(QStringLiteral("Projekte"), {{QStringLiteral("Projektname"), QStringLiteral("Messe")}, {QStringLiteral("gelöscht"), false},
                                              {QStringLiteral("gesperrt"), QStringLiteral("0")}, {QStringLiteral("gebucht"), false}});
        const QDateTime t = QDateTime::currentDateTime();
        // The 3 booked here is the stock that the plain case reads back as "3.00". The booking
        // uses the current time, so it falls into the current year, whose file the other tests
        // damage or replace.
        data::ChargeEinbuchen(t, static_cast<std::int32_t>(gaffa), 3, 1.5, 0, 0, 0, QStringLiteral("Einkauf"), t, 1, t, 40, 0);

        auto* strip = ctl::fenster(QStringLiteral("Schaltzentrale"));
        ASSERT_NE(strip, nullptr);
        ctl::zeigen(strip);
        warten();
        // The window is opened by the key T on the strip, and the loaded check below comes before
        // the cast, which would otherwise work on a window that was never opened.
        taste(strip, Qt::Key_T, QStringLiteral("t"));
        warten();
        ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Entnahme")));
        w = static_cast<purchasing::Entnahme*>(ctl::fenster(QStringLiteral("Entnahme")));
        QApplication::setActiveWindow(w);
        warten();
        // The single entry shows that the list is filled. The click goes to the centre of its
        // rectangle on the viewport, since that is where a list widget receives its mouse events.
        ASSERT_EQ(w->List1->count(), 1);
        QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, w->List1->visualItemRect(w->List1->item(0)).center());
        warten();
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        warten();
        // The stock fields lie in Frame2, so a test that went on without it would type into hidden
        // controls.
        ASSERT_TRUE(w->Frame2->isVisible());
    }
    QMenuBar* menüleiste() const override { return w->Menüleiste; }

    // Chooses Gaffa through the search list, as the user does.
    void gaffaWählen()
    {
        // "aff" is found inside "Gaffa", so the search also matches in the middle of a name. The
        // ASSERTs here only leave this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        w->Text6->setFocus();
        QTest::keyClicks(w->Text6, QStringLiteral("aff"));
        warten();
        ASSERT_EQ(w->List2->count(), 1);
        QTest::mouseClick(w->List2->viewport(), Qt::LeftButton, {}, w->List2->visualItemRect(w->List2->item(0)).center());
        warten();
    }
};

TEST_F(Bestandsübersicht, ZeigtDenBestandDesJahres)
{
    ASSERT_NO_FATAL_FAILURE(gaffaWählen());
    // Two rows stand in the grid without any stock, so 3 rows mean exactly one stock line, at
    // index 2.
    ASSERT_EQ(w->Grid2->zeilen(), 3);
    EXPECT_EQ(w->Grid2->text(2, 0), QStringLiteral("3.00"));
    // Showing the stock must not leave the application-wide ledger connection open.
    EXPECT_FALSE(core::zustand().FibuDatenbank.istOffen());
}

TEST_F(Bestandsübersicht, EineBeschädigteJahresdateiWirdEinmalGemeldet)
{
    const QString datei = schema::fibuDatei(QString::number(QDate::currentDate().year()));
    {
        // The inner scope closes the file, so all 4096 bytes are on disk before the window tries
        // to open it.
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }
    // The answer is queued first because the message appears while gaffaWählen() is still running.
    dialoge->meldungBeantworten(Knopf::ok);
    ASSERT_NO_FATAL_FAILURE(gaffaWählen());
    // Exactly one dialog: a second attempt to open the file during the same choice must not report
    // again.
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    const auto& m = dialoge->angezeigt().front();
    EXPECT_EQ(m.text, QStringLiteral("FehlerNr  3343\rDie Datei '%1' ist keine Datenbank oder hat ein unbekanntes Format.")
                          .arg(QDir::toNativeSeparators(QFileInfo(datei).absoluteFilePath())));
    EXPECT_EQ(m.titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(m.symbol, platform::dialogs::Symbol::keins);
    EXPECT_EQ(m.knöpfe, platform::dialogs::Knöpfe::ok);
    EXPECT_EQ(w->Grid2->zeilen(), 2);  // no stock line
    // Reading the bytes back shows that the file was neither repaired nor replaced by a new one.
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(4096, 'x'));
}

// The first look at the stock in a new year, before the year has a file: the file is made with last
// year's stock carried into it (5 in, 2 out: 3), and a withdrawal takes from it.
TEST_F(Bestandsübersicht, ImNeuenJahrMitDemBestandDesVorjahrs)
{
    const int jahr = QDate::currentDate().year();
    // The remove must succeed, which also proves that SetUp's booking had made this year's file.
    // Its 3 pieces go with it, so the 3 expected below can only come from last year.
    ASSERT_TRUE(QFile::remove(schema::fibuDatei(QString::number(jahr))));
    {
        // The connection ends with the scope, before the window reads last year's file. The two
        // rows add up to 5 - 2 = 3.
        platform::db::Verbindung alt = schema::fibuVerbindung(QString::number(jahr - 1), true);
        for (double eingang : {5.0, -2.0})
            alt.ausführen(QStringLiteral("INSERT INTO ArtikelKonten (ChargenID, ArtikelID, Eingang, Preis, Datum) VALUES (1, ?, ?, 1.5, ?)"),
                          {Wert(static_cast<qint64>(gaffa)), Wert(eingang), Wert(QDate(jahr - 1, 6, 1))});
    }
    ASSERT_NO_FATAL_FAILURE(gaffaWählen());
    ASSERT_EQ(w->Grid2->zeilen(), 3);
    EXPECT_EQ(w->Grid2->text(2, 0), QStringLiteral("3.00"));

    // Withdrawing 2 of the 3 carried pieces must leave 1.00 in the grid without choosing the
    // article again.
    w->Text1->setFocus();
    QTest::keyClicks(w->Text1, QStringLiteral("2"));
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(w->Grid2->text(2, 0), QStringLiteral("1.00"));
    platform::db::Verbindung neu = schema::fibuVerbindung(QString::number(jahr), false);
    QStringList zeilen;
    for (auto rs = neu.öffneRecordset(QStringLiteral("SELECT ChargenID, Eingang, Buchungstext FROM ArtikelKonten ORDER BY ID"));
         !rs.eof(); rs.nächsterDatensatz())
        zeilen << QStringLiteral("%1|%2|%3").arg(rs.feld(0).alsText(), rs.feld(1).alsText(), rs.feld(2).alsText());
    // The carry-over is a single row with the net 3 and not a copy of the 5 and the -2. The
    // withdrawal follows as a negative Eingang on the same batch 1.
    EXPECT_EQ(zeilen, (QStringList{"1|3|Saldo aus Vorjahr", "1|-2|ProjektNr."}));
}

// This year's file was made last December by a receipt invoiced this year: it holds that receipt's
// 4 Gaffa (batch 2), no carry-over yet, and the mark of a file made ahead of its year. Its first
// opening in its year carries last year's stock as it ended (5 in, 2 out: 3 of batch 1), once: a
// late change of last year is left to the carry-over of the purchasing window, as for any file.
TEST_F(Bestandsübersicht, EineVorabAngelegteJahresdateiNimmtBeimErstenÖffnenDenBestandDesVorjahrs)
{
    const int jahr = QDate::currentDate().year();
    ASSERT_TRUE(QFile::remove(schema::fibuDatei(QString::number(jahr))));
    {
        // The file was removed just above, so this call has to make it anew. The scope closes it
        // again before the window opens it.
        platform::db::Verbindung neu = schema::fibuVerbindung(QString::number(jahr), true);
        // The date lies in last December although the row stands in this year's file, as a receipt
        // booked ahead would leave it.
        neu.ausführen(QStringLiteral("INSERT INTO ArtikelKonten (ChargenID, ArtikelID, Eingang, Preis, Buchungstext, BNr, Datum) "
                                     "VALUES (2, ?, 4, 2, 'Einkauf', 1, ?)"),
                      {Wert(static_cast<qint64>(gaffa)), Wert(QDate(jahr - 1, 12, 29))});
        // This row is the mark that the carry-over is still due; without it the file would look
        // like one already in use.
        neu.ausführen(QStringLiteral("INSERT INTO Einstellungen ([Text], Wert) VALUES (?, 0)"), {schema::vortragAusstehendText()});
    }
    // This connection stays open for the whole test, because the late change further down is
    // written through it.
    platform::db::Verbindung alt = schema::fibuVerbindung(QString::number(jahr - 1), true);
    for (double eingang : {5.0, -2.0})
        alt.ausführen(QStringLiteral("INSERT INTO ArtikelKonten (ChargenID, ArtikelID, Eingang, Preis, Datum) VALUES (1, ?, ?, 1.5, ?)"),
                      {Wert(static_cast<qint64>(gaffa)), Wert(eingang), Wert(QDate(jahr - 1, 6, 1))});
    // Every call opens the file afresh and by its path, so it reads what is stored at that moment.
    // Ordering by ID shows the rows in the order they were written.
    auto ledger = [&] {
        platform::db::Verbindung neu = platform::db::Verbindung::öffnen(schema::fibuDatei(QString::number(jahr)));
        QStringList zeilen;
        for (auto rs = neu.öffneRecordset(QStringLiteral("SELECT ChargenID, Eingang, Buchungstext FROM ArtikelKonten ORDER BY ID"));
             !rs.eof(); rs.nächsterDatensatz())
            zeilen << QStringLiteral("%1|%2|%3").arg(rs.feld(0).alsText(), rs.feld(1).alsText(), rs.feld(2).alsText());
        return zeilen;
    };
    ASSERT_NO_FATAL_FAILURE(gaffaWählen());
    ASSERT_EQ(w->Grid2->zeilen(), 3);
    // 4 from the early receipt plus 3 carried over make 7. The carry-over row comes second because
    // it was added to a file that already held the receipt.
    EXPECT_EQ(w->Grid2->text(2, 0), QStringLiteral("7.00"));
    EXPECT_EQ(ledger(), (QStringList{"2|4|Einkauf", "1|3|Saldo aus Vorjahr"}));

    // This brings last year down to 2. A repeated carry-over would give 4 + 2 = 6, or a further
    // row in the ledger, so 7 and the unchanged rows show that it ran only once.
    alt.ausführen(QStringLiteral("INSERT INTO ArtikelKonten (ChargenID, ArtikelID, Eingang, Preis, Datum) VALUES (1, ?, -1, 1.5, ?)"),
                  {Wert(static_cast<qint64>(gaffa)), Wert(QDate(jahr - 1, 12, 30))});
    EXPECT_EQ(data::GetVerkaufsArtikelbestand(static_cast<std::int32_t>(gaffa)), 7);
    EXPECT_EQ(ledger(), (QStringList{"2|4|Einkauf", "1|3|Saldo aus Vorjahr"}));
}

} // namespace
