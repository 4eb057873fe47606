// A sale booked in the calculation changes the future sales of its article,
// and its shortage figure follows in the booking's own transaction: written
// with the position, or, when the figure or the commit fails, neither of
// them. A position changed to another sale article gives the first its
// figure back. Another workstation that changes the stock or books a sale of
// the article right before the write leaves the figure that both give.
//
// The case: order m lies in the future. "Gaffa" has 7 in stock and a minimum
// of 6, "Klebeband" 2 and a minimum of 3; no supplier order is open. The
// shortage is the minimum plus the future sales less the stock, 0 when that
// is below 0. Both figures stand at 9, which no booking here gives, so that
// a figure written when nothing was booked shows.
#include "buchung.h"

#include "core/zustand.h"
#include "data/charge.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/oberflaeche.h"
#include "support/roh.h"
#include "support/speicherstoerung.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace kalkulationstest {
namespace {

using testumgebung::Speicherstörung;

QString s(const char* t) { return QString::fromUtf8(t); }

// More writes and syncs than the booking needs (ZählenDerSchreibvorgänge makes sure of that).
constexpr int kHöchstens = 90;

class VerkaufsFehlbestand : public MitBuchung {
protected:
    // Before the fixture opens any file, so that every file goes through the VFS.
    VerkaufsFehlbestand() { Speicherstörung::anmelden(); }

    long m = 0;
    long klebeband = 0;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MitBuchung::SetUp());
        const QDate in30 = QDate::currentDate().addDays(30);
        m = auftrag({{s("Datum"), Wert(QDateTime(in30, QTime(8, 0)))},
                     {s("bisDatum"), Wert(QDateTime(in30.addDays(2), QTime(18, 0)))},
                     {s("Titel"), s("Messe")}});
        klebeband = static_cast<long>(einfügen(s("Artikel"), {{s("Artikel"), s("Klebeband")}, {s("ArtikelgruppenID"), Wert(gVerkauf)},
                                                              {s("VK"), 3.0}, {s("letzterEinkauf"), 1.0}, {s("gelöscht"), false}}));
        db().ausführen(s("UPDATE Artikel SET MengeneinheitsID = 1 WHERE ArtikelID IN (?, ?)"), {Wert(gaffa), Wert(klebeband)});
        const QDateTime jetzt = QDateTime::currentDateTime();
        data::ChargeEinbuchen(jetzt, gaffa, 7, 4.0, 0, 0, 0, s("Zugang"), jetzt, 0, jetzt, 0, 0);
        data::ChargeEinbuchen(jetzt, klebeband, 2, 1.0, 0, 0, 0, s("Zugang"), jetzt, 0, jetzt, 0, 0);
        db().ausführen(s("UPDATE Artikel SET Mindestbestand = 6, Fehlbestand = 9 WHERE ArtikelID = ?"), {Wert(gaffa)});
        db().ausführen(s("UPDATE Artikel SET Mindestbestand = 3, Fehlbestand = 9 WHERE ArtikelID = ?"), {Wert(klebeband)});
        ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen(m));
    }

    // The sale of `anzahl` of the article entered as a user does.
    void verkaufEintragen(const QString& artikel, const QString& anzahl)
    {
        kürzel(Qt::Key_V);
        wählen(k->Combo1, 1);
        wählen(k->Combo2, s("Verbrauch"));
        wählen(k->Combo3, artikel);
        k->Text5->selectAll();
        tippen(k->Text5, anzahl);
    }
    // 4 Gaffa booked for order m.
    void buchen()
    {
        ASSERT_NO_FATAL_FAILURE(verkaufEintragen(s("Gaffa"), s("4")));
        ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    }

    // The sales stored for order m and both figures.
    QString stand()
    {
        QStringList z;
        auto rs = db().öffneRecordset(s("SELECT ArtikelID, Anzahl FROM Auftragsdetaills WHERE AuftragID = ? AND HerkunftID = 22 "
                                        "AND gelöscht = False ORDER BY DetaillID"),
                                      {Wert(m)});
        for (; !rs.eof(); rs.nächsterDatensatz())
            z << (rs.feld(0).alsGanzzahl() == gaffa ? s("Gaffa ") : s("Klebeband ")) + QString::number(rs.feld(1).alsGanzzahl());
        for (const long a : {gaffa, klebeband})
            z << QString::number(wert(s("SELECT Fehlbestand FROM Artikel WHERE ArtikelID = ?"), {Wert(a)}).alsDouble());
        return z.join(QLatin1Char('|'));
    }
    std::size_t gezeigt() { return dialoge->angezeigt().size(); }
};

// Nothing booked: the figures as they stood.
const QString kVorher = s("9|9");
// 4 Gaffa to come: 6 + 4 - 7 = 3.
const QString kGebucht = s("Gaffa 4|3|9");

TEST_F(VerkaufsFehlbestand, DieBuchungÄndertDenFehlbestandUmIhreMenge)
{
    ASSERT_EQ(stand(), kVorher);
    ASSERT_NO_FATAL_FAILURE(buchen());
    EXPECT_EQ(k->FehlerLabel->text(), s("0"));
    EXPECT_EQ(stand(), kGebucht);

    // Changed to 4 Klebeband: Gaffa has no sale to come (6 - 7, so 0), and
    // Klebeband 3 + 4 - 2 = 5.
    const long p = static_cast<long>(wert(s("SELECT Max(DetaillID) FROM Auftragsdetaills WHERE AuftragID = ?"), {Wert(m)}).alsGanzzahl());
    ASSERT_NO_FATAL_FAILURE(positionKlicken(p, 14));
    ASSERT_TRUE(k->Frame1->isVisible());
    wählen(k->Combo3, s("Klebeband"));
    k->Text5->selectAll();
    tippen(k->Text5, s("4"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command1));
    EXPECT_EQ(k->FehlerLabel->text(), s("0"));
    EXPECT_EQ(stand(), s("Klebeband 4|0|5"));
    EXPECT_TRUE(dialoge->angezeigt().empty()) << testumgebung::beschreibung(dialoge->angezeigt().front());
}

// The figure's write refused: the position is not stored either, the
// failure is shown and the entry stays as typed.
TEST_F(VerkaufsFehlbestand, EinAbgelehnterFehlbestandNimmtDieBuchungMit)
{
    {
        testumgebung::Rohzugriff roh(pfad(s("Daten.mdb")));
        roh.ausführen(s("CREATE TRIGGER nein BEFORE UPDATE OF Fehlbestand ON Artikel BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END;"));
    }
    dialoge->meldungBeantworten(Knopf::ok);
    ASSERT_NO_FATAL_FAILURE(buchen());
    ASSERT_EQ(gezeigt(), 1u);
    EXPECT_TRUE(dialoge->angezeigt()[0].text.contains(s("abgelehnt"))) << dialoge->angezeigt()[0].text.toStdString();
    EXPECT_EQ(k->FehlerLabel->text(), s("1"));
    EXPECT_TRUE(k->Frame1->isVisible());
    EXPECT_EQ(stand(), kVorher);
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste WHERE AuftragID = ?"), {Wert(m)}), 0);

    {
        testumgebung::Rohzugriff roh(pfad(s("Daten.mdb")));
        roh.ausführen(s("DROP TRIGGER nein;"));
    }
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    EXPECT_EQ(stand(), kGebucht);
}

TEST_F(VerkaufsFehlbestand, ZählenDerSchreibvorgänge)
{
    int gezählt = 0;
    {
        Speicherstörung zählen(0);
        ASSERT_NO_FATAL_FAILURE(buchen());
        gezählt = zählen.gezählt();
    }
    EXPECT_EQ(stand(), kGebucht);
    EXPECT_EQ(gezeigt(), 0u);
    EXPECT_GT(gezählt, 2);
    EXPECT_LT(gezählt, kHöchstens);
}

// A write or sync that fails at any point of the booking: the position and
// the figure are both stored, or neither; a failure is shown once and the
// next click stores both.
class StörungBeimBuchen : public VerkaufsFehlbestand, public ::testing::WithParamInterface<int> {};

TEST_P(StörungBeimBuchen, SchreibenOderSichern)
{
    dialoge.ohneEndprüfung();
    bool ausgelöst = false;
    {
        Speicherstörung störung(GetParam());
        ASSERT_NO_FATAL_FAILURE(buchen());
        ausgelöst = störung.ausgelöst();
    }
    const QString danach = stand();
    if (!ausgelöst || gezeigt() == 0) {
        EXPECT_EQ(gezeigt(), 0u);
        EXPECT_EQ(danach, kGebucht);
        return;
    }
    ASSERT_EQ(gezeigt(), 1u);
    EXPECT_FALSE(core::zustand().Datenbank.inTransaktion());
    if (danach == kGebucht) return;  // stored before the fault came
    EXPECT_EQ(danach, kVorher);
    ASSERT_TRUE(k->Frame1->isVisible());
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    EXPECT_EQ(gezeigt(), 1u);
    EXPECT_EQ(stand(), kGebucht);
}

INSTANTIATE_TEST_SUITE_P(VerkaufsFehlbestand, StörungBeimBuchen, ::testing::Range(1, kHöchstens + 1),
                         [](const auto& info) { return "Nr" + std::to_string(info.param); });

// Another workstation right before the booking's write.
struct Zwischenfall {
    const char* name;
    std::function<void(long gaffa, long auftrag)> schritt;
    QString erwartet;
};
void PrintTo(const Zwischenfall& f, std::ostream* os) { *os << f.name; }

class AndererPlatz : public VerkaufsFehlbestand, public ::testing::WithParamInterface<Zwischenfall> {};

TEST_P(AndererPlatz, DerFehlbestandFolgtBeidenBuchungen)
{
    const Zwischenfall& fall = GetParam();
    const long anderer = auftrag({{s("Datum"), wert(s("SELECT Datum FROM Verleihaufträge WHERE AuftragNr = ?"), {Wert(m)})},
                                  {s("bisDatum"), wert(s("SELECT bisDatum FROM Verleihaufträge WHERE AuftragNr = ?"), {Wert(m)})}});
    testumgebung::ZweiterArbeitsplatz platz2(pfad(s("Daten.mdb")), s("PLATZ2"));
    ASSERT_NO_FATAL_FAILURE(verkaufEintragen(s("Gaffa"), s("4")));
    {
        testumgebung::Dazwischen dazwischen(platz2, [&] { fall.schritt(gaffa, anderer); });
        ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    EXPECT_EQ(gezeigt(), 0u);
    EXPECT_EQ(stand(), fall.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, AndererPlatz,
    ::testing::Values(
        // 2 withdrawn for a project: 6 + 4 - 5 = 5.
        Zwischenfall{"Entnahme",
                     [](long gaffa, long) {
                         double menge = 2;
                         data::ChargenAusbuchen(menge, 0, 0, 0, gaffa, s("Lager Nord"), 0);
                     },
                     s("Gaffa 4|5|9")},
        // 10 received: 6 + 4 - 17 is below 0.
        Zwischenfall{"Eingang",
                     [](long gaffa, long) {
                         const QDateTime jetzt = QDateTime::currentDateTime();
                         data::ChargeEinbuchen(jetzt, gaffa, 10, 4.0, 0, 0, 0, s("Zugang"), jetzt, 0, jetzt, 0, 0);
                     },
                     s("Gaffa 4|0|9")},
        // 3 sold to another order of the same days: 6 + 3 + 4 - 7 = 6.
        Zwischenfall{"AndererVerkauf",
                     [](long gaffa, long anderer) {
                         auto& v = core::zustand().Datenbank;
                         v.ausführen(s("INSERT INTO Auftragsdetaills (AuftragID, HerkunftID, ArtikelID, Artikel, Anzahl, Datum, bisDatum, "
                                       "gelöscht, zuID) SELECT AuftragNr, 22, ?, 'Gaffa', 3, Datum, bisDatum, False, 0 "
                                       "FROM Verleihaufträge WHERE AuftragNr = ?"),
                                     {Wert(gaffa), Wert(anderer)});
                     },
                     s("Gaffa 4|6|9")}),
    testumgebung::NachName());


// The order paths that change future sales store the figures with their own
// change: deleting the sale in the calculation, deleting the order, moving it
// to a start before now (a sale counts only while it lies ahead) and copying
// it to a later start. Order m sells 4 Gaffa and 1 Klebeband, booked as a
// user does: Gaffa 6 + 4 - 7 = 3, Klebeband 3 + 1 - 2 = 2; without any sale
// to come Gaffa has 6 - 7 (so 0) and Klebeband 3 - 2 = 1. A figure whose
// write is refused takes the change back with it, the failure is shown once,
// and the same step done again stores both.
enum class Weg { VerkaufLöschen, AuftragLöschen, Verschieben, Duplizieren };

struct Auftragsweg {
    const char* name;
    Weg weg;
    QString erwartet;
};
void PrintTo(const Auftragsweg& w, std::ostream* os) { *os << w.name; }

class Auftragswege : public VerkaufsFehlbestand, public ::testing::WithParamInterface<Auftragsweg> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(VerkaufsFehlbestand::SetUp());
        ASSERT_NO_FATAL_FAILURE(verkaufEintragen(s("Gaffa"), s("4")));
        ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
        ASSERT_NO_FATAL_FAILURE(verkaufEintragen(s("Klebeband"), s("1")));
        ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
        ASSERT_EQ(k->FehlerLabel->text(), s("0"));
        ASSERT_EQ(gezeigt(), 0u);
    }

    // Order m and those made after it, with their start and their sales, ahead
    // of now or not, and both figures.
    QString wege()
    {
        const QDateTime jetzt = QDateTime::currentDateTime();
        const auto wann = [&](const Wert& w) { return w.alsDatumZeit() > jetzt ? s("künftig") : s("vorbei"); };
        const auto name = [&](long a) { return a == m ? s("m") : s("neu"); };
        QStringList z;
        for (auto rs = db().öffneRecordset(s("SELECT AuftragNr, Datum FROM Verleihaufträge WHERE AuftragNr >= ? ORDER BY AuftragNr"), {Wert(m)});
             !rs.eof(); rs.nächsterDatensatz())
            z << name(static_cast<long>(rs.feld(0).alsGanzzahl())) + s(" ") + wann(rs.feld(1));
        for (auto rs = db().öffneRecordset(s("SELECT AuftragID, ArtikelID, Anzahl, Datum FROM Auftragsdetaills WHERE HerkunftID = 22 "
                                             "AND gelöscht = False ORDER BY AuftragID, DetaillID"));
             !rs.eof(); rs.nächsterDatensatz())
            z << name(static_cast<long>(rs.feld(0).alsGanzzahl())) + (rs.feld(1).alsGanzzahl() == gaffa ? s(": Gaffa ") : s(": Klebeband ")) +
                     QString::number(rs.feld(2).alsGanzzahl()) + s(" ") + wann(rs.feld(3));
        for (const long a : {gaffa, klebeband})
            z << QString::number(wert(s("SELECT Fehlbestand FROM Artikel WHERE ArtikelID = ?"), {Wert(a)}).alsDouble());
        return z.join(QLatin1Char('|'));
    }

    void insAuftragsfenster()
    {
        if (k && k->isVisible()) {
            k->close();  // the window goes with its close
            warten();
            k = nullptr;
        }
        f->show();
        QApplication::setActiveWindow(f);
        warten();
    }
    // The frame "Terminverschiebung" with a new start `tage` days from today at 08:00.
    void neuerStart(int tage, bool kopie)
    {
        insAuftragsfenster();
        if (!f->Frame5->isVisible())
            ASSERT_TRUE(testumgebung::menüeintragKlicken(f->Menüleiste, f->Auftrag, f->AuftragTerminverlegung));
        warten();
        ASSERT_TRUE(f->Frame5->isVisible());
        if (f->Check1->isChecked() != kopie) auftragstest::klicken(f->Check1);
        ASSERT_EQ(f->Check1->isChecked(), kopie);
        f->Text4->clear();
        tippen(f->Text4, QDate::currentDate().addDays(tage).toString(s("dd.MM.yyyy")));
        f->Text5->clear();
        tippen(f->Text5, s("8:00"));
        taste(f->Text5, Qt::Key_Return);
        warten();
    }
    // The answer to the path's question, when it asks one: the number of questions.
    std::size_t fragen(Weg weg)
    {
        if (weg != Weg::AuftragLöschen) return 0;
        dialoge->meldungBeantworten(Knopf::ja, s("Auftrag wirklich löschen?"));
        return 1;
    }
    // The path's step as a user takes it (the answer to its question given).
    void gehen(Weg weg)
    {
        switch (weg) {
        case Weg::VerkaufLöschen: {
            const long p = static_cast<long>(wert(s("SELECT DetaillID FROM Auftragsdetaills WHERE AuftragID = ? AND ArtikelID = ? "
                                                    "AND HerkunftID = 22 AND gelöscht = False"),
                                                  {Wert(m), Wert(gaffa)})
                                                 .alsGanzzahl());
            if (!k->Frame1->isVisible()) ASSERT_NO_FATAL_FAILURE(positionKlicken(p, 14));
            ASSERT_TRUE(k->Frame1->isVisible());
            ASSERT_NO_FATAL_FAILURE(klick(k->Command2));
            return;
        }
        case Weg::AuftragLöschen:
            insAuftragsfenster();
            ASSERT_TRUE(testumgebung::menüeintragKlicken(f->Menüleiste, f->Auftrag, f->Auftraglöschen));
            warten();
            return;
        case Weg::Verschieben: ASSERT_NO_FATAL_FAILURE(neuerStart(-10, false)); return;
        case Weg::Duplizieren: ASSERT_NO_FATAL_FAILURE(neuerStart(60, true)); return;
        }
    }
};

const QString kGebuchtBeide = s("m künftig|m: Gaffa 4 künftig|m: Klebeband 1 künftig|3|2");

TEST_P(Auftragswege, DerFehlbestandGehtMitDerÄnderungOderNichts)
{
    const Auftragsweg& w = GetParam();
    ASSERT_EQ(wege(), kGebuchtBeide);
    {
        testumgebung::Rohzugriff roh(pfad(s("Daten.mdb")));
        roh.ausführen(s("CREATE TRIGGER nein BEFORE UPDATE OF Fehlbestand ON Artikel BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END;"));
    }
    const std::size_t frage = fragen(w.weg);
    dialoge->meldungBeantworten(Knopf::ok);
    ASSERT_NO_FATAL_FAILURE(gehen(w.weg));
    ASSERT_EQ(gezeigt(), frage + 1);
    EXPECT_TRUE(dialoge->angezeigt().back().text.contains(s("abgelehnt"))) << dialoge->angezeigt().back().text.toStdString();
    EXPECT_FALSE(core::zustand().Datenbank.inTransaktion());
    EXPECT_EQ(wege(), kGebuchtBeide);

    {
        testumgebung::Rohzugriff roh(pfad(s("Daten.mdb")));
        roh.ausführen(s("DROP TRIGGER nein;"));
    }
    dialoge->leeren();
    (void)fragen(w.weg);
    ASSERT_NO_FATAL_FAILURE(gehen(w.weg));
    EXPECT_EQ(gezeigt(), frage);
    EXPECT_EQ(wege(), w.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, Auftragswege,
    ::testing::Values(
        // Klebeband's figure stays as it was.
        Auftragsweg{"VerkaufLoeschen", Weg::VerkaufLöschen, s("m künftig|m: Klebeband 1 künftig|0|2")},
        Auftragsweg{"AuftragLoeschen", Weg::AuftragLöschen, s("0|1")},
        // Both sales lie before now: none to come.
        Auftragsweg{"Verschieben", Weg::Verschieben, s("m vorbei|m: Gaffa 4 vorbei|m: Klebeband 1 vorbei|0|1")},
        // Twice the sales to come: Gaffa 6 + 8 - 7 = 7, Klebeband 3 + 2 - 2 = 3.
        Auftragsweg{"Duplizieren", Weg::Duplizieren,
                    s("m künftig|neu künftig|m: Gaffa 4 künftig|m: Klebeband 1 künftig|neu: Gaffa 4 künftig|"
                      "neu: Klebeband 1 künftig|7|3")}),
    testumgebung::NachName());

// Another workstation sells 3 Gaffa in an order of the same days right
// before the deletion of order m takes the write lock: the figure is the one
// that sale alone gives, 6 + 3 - 7 = 2.
TEST_F(Auftragswege, DieLöschungRechnetMitDemVerkaufDesAnderenPlatzes)
{
    const long anderer = auftrag({{s("Datum"), wert(s("SELECT Datum FROM Verleihaufträge WHERE AuftragNr = ?"), {Wert(m)})},
                                  {s("bisDatum"), wert(s("SELECT bisDatum FROM Verleihaufträge WHERE AuftragNr = ?"), {Wert(m)})}});
    testumgebung::ZweiterArbeitsplatz platz2(pfad(s("Daten.mdb")), s("PLATZ2"));
    insAuftragsfenster();
    {
        testumgebung::Dazwischen dazwischen(platz2, [&] {
            core::zustand().Datenbank.ausführen(
                s("INSERT INTO Auftragsdetaills (AuftragID, HerkunftID, ArtikelID, Artikel, Anzahl, Datum, bisDatum, gelöscht, zuID) "
                  "SELECT AuftragNr, 22, ?, 'Gaffa', 3, Datum, bisDatum, False, 0 FROM Verleihaufträge WHERE AuftragNr = ?"),
                {Wert(gaffa), Wert(anderer)});
        });
        (void)fragen(Weg::AuftragLöschen);
        ASSERT_NO_FATAL_FAILURE(gehen(Weg::AuftragLöschen));
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    EXPECT_EQ(gezeigt(), 1u);
    EXPECT_EQ(wege(), s("neu künftig|neu: Gaffa 3 künftig|2|1"));
}

} // namespace
} // namespace kalkulationstest
