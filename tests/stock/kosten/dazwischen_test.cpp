// The cost frame's tabs taken over, or its OK, while another workstation
// deletes the article, or deletes it and a new article takes its row: no cost
// line and no figure is written, and the window says the article is gone; or
// while it stores another storage area, period or cost: only what the frame
// read is overwritten.
#include "../fenster/umgebung.h"

#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace bestandtest {

namespace {

struct Fall {
    std::string name;
    int reiter;           // 0 depreciation, 1 storage
    const char* schritt;  // statements separated by ';'; every ? is the article's id
    QString danach;       // "ArtikelBezeichnung|gelöscht|Stapelhöhe" of the row afterwards
    QString meldung = QStringLiteral("Der Artikel ist nicht mehr vorhanden.");
    QString stapelhöhe = {};  // the storage tab's stack height afterwards, when given
};

class KostenDazwischen : public MitBestandsfenster, public ::testing::WithParamInterface<Fall> {};

TEST_P(KostenDazwischen, KeineKostenFürEinenAnderenArtikel)
{
    const Fall& fall = GetParam();
    const long g = gruppe(QStringLiteral("Licht"));
    const long a = artikel(g, QStringLiteral("Spot"), {{QStringLiteral("Preis"), 30.0}, {QStringLiteral("Stapelhöhe"), 1}});
    // One item bought for 1000, written off over 3 years, 20 days of use last year.
    einzelteil(a, {{QStringLiteral("Anschaffungspreis"), 1000.0}});
    db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET Abschreibung = 3 WHERE ArtikelBezeichnungID = ?"), {a});
    const int vorjahr = QDate::currentDate().year() - 1;
    einfügen(QStringLiteral("Ladeliste"), {{QStringLiteral("ArtikelID"), a},
                                           {QStringLiteral("HerkunftID"), 1},
                                           {QStringLiteral("Anzahl"), 1},
                                           {QStringLiteral("vonDatum"), QDate(vorjahr, 4, 1)},
                                           {QStringLiteral("bisDatum"), QDate(vorjahr, 4, 20)},
                                           {QStringLiteral("abgesagt"), false}});
    öffnen();
    artikelZeigen(g, a);
    klick(f->Command21[3]);
    ASSERT_FALSE(f->Frame9->isHidden());
    if (fall.reiter > 0) klick(f->Command34[fall.reiter]);

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        for (const QString& sql : QString::fromUtf8(fall.schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(a)));
    });
    dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    klick(f->Command35[fall.reiter]);
    warten();
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Artikelkosten WHERE ArtikelID = ?"), {a}), 0);
    EXPECT_EQ(wert(QStringLiteral("SELECT ArtikelBezeichnung & '|' & gelöscht & '|' & [Stapelhöhe] FROM "
                                  "ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"),
                   {a})
                  .alsText(),
              fall.danach);
    if (!fall.stapelhöhe.isEmpty()) {
        EXPECT_EQ(f->Text47[10]->text(), fall.stapelhöhe);
    }
    EXPECT_TRUE(dialoge.prüfen());
}

INSTANTIATE_TEST_SUITE_P(
    Spielverderber, KostenDazwischen,
    ::testing::Values(
        Fall{"Abschreibung Artikel geloescht", 0,
             "UPDATE ArtikelBezeichnungen SET gelöscht = True WHERE ArtikelbezeichnungID = ?", QStringLiteral("Spot|-1|1")},
        Fall{"Abschreibung Zeile von neuem Artikel uebernommen", 0,
             "UPDATE ArtikelBezeichnungen SET gelöscht = True WHERE ArtikelbezeichnungID = ?;"
             "UPDATE ArtikelBezeichnungen SET gelöscht = False, ArtikelBezeichnung = 'Fluter', [Stapelhöhe] = 7 "
             "WHERE ArtikelbezeichnungID = ?",
             QStringLiteral("Fluter|0|7")},
        Fall{"Lagerhaltung Zeile von neuem Artikel uebernommen", 1,
             "UPDATE ArtikelBezeichnungen SET gelöscht = True WHERE ArtikelbezeichnungID = ?;"
             "UPDATE ArtikelBezeichnungen SET gelöscht = False, ArtikelBezeichnung = 'Fluter', [Stapelhöhe] = 7 "
             "WHERE ArtikelbezeichnungID = ?",
             QStringLiteral("Fluter|0|7")},
        Fall{"Lagerhaltung Stapelhoehe inzwischen geaendert", 1,
             "UPDATE ArtikelBezeichnungen SET [Stapelhöhe] = 3 WHERE ArtikelbezeichnungID = ?", QStringLiteral("Spot|0|3"),
             QStringLiteral("Die Stapelhöhe wurde inzwischen an einem anderen Arbeitsplatz geändert."), QStringLiteral("3")}),
    testumgebung::NachName{});

// OK of the cost frame while another workstation deletes the article, gives
// its row to a new article, or stores another depreciation period or cost:
// the article's period and cost are written only while the article shown
// still holds the figures the frame read (or already the ones written).
struct Okfall {
    std::string name;
    const char* schritt;  // statements separated by ';'; every ? is the article's id
    QString danach;       // "ArtikelBezeichnung|gelöscht|Abschreibung" of the row afterwards
    double kosten;        // its Kosten afterwards
    QString meldung;      // the refusal; empty: written
    bool offen;           // the frame still open afterwards
    QString jahre = {};   // then the period and the cost it shows
    QString gezeigt = {};
};

// "Spot" (rent 30, cost 10, written off over 3 years, one item bought for
// 1000) with its cost frame open, 20 days of use asked.
class Kostenrahmen : public MitBestandsfenster {
protected:
    void kostenrahmenÖffnen(long& a)
    {
        const long g = gruppe(QStringLiteral("Licht"));
        a = artikel(g, QStringLiteral("Spot"), {{QStringLiteral("Preis"), 30.0}, {QStringLiteral("Kosten"), 10.0},
                                                {QStringLiteral("Abschreibung"), 3}});
        einzelteil(a, {{QStringLiteral("Anschaffungspreis"), 1000.0}});
        öffnen();
        dialoge->eingabeBeantworten(QStringLiteral("20"));
        artikelZeigen(g, a);
        klick(f->Command21[3]);
        ASSERT_FALSE(f->Frame9->isHidden());
    }
};

class KostenOkDazwischen : public Kostenrahmen, public ::testing::WithParamInterface<Okfall> {};

TEST_P(KostenOkDazwischen, NurWasDerRahmenGelesenHat)
{
    const Okfall& fall = GetParam();
    long a = 0;
    ASSERT_NO_FATAL_FAILURE(kostenrahmenÖffnen(a));
    ASSERT_EQ(f->Text47[2]->text(), QStringLiteral("3"));
    // A period of 4 years and a cost of 20.00 typed over.
    f->Text47[2]->selectAll();
    tippen(f->Text47[2], QStringLiteral("4"));
    f->Text46->selectAll();
    tippen(f->Text46, QStringLiteral("20"));

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        for (const QString& sql : QString::fromUtf8(fall.schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(a)));
    });
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    klick(f->Command22);
    warten();
    EXPECT_TRUE(dazwischen.ausgelöst());
    if (!fall.meldung.isEmpty()) {
        EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    }
    EXPECT_EQ(wert(QStringLiteral("SELECT ArtikelBezeichnung & '|' & gelöscht & '|' & Abschreibung FROM "
                                  "ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"),
                   {a})
                  .alsText(),
              fall.danach);
    EXPECT_DOUBLE_EQ(wert(QStringLiteral("SELECT Kosten FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"), {a})
                         .alsDouble(),
                     fall.kosten);
    EXPECT_EQ(f->Frame9->isHidden(), !fall.offen);
    if (fall.offen) {
        EXPECT_EQ(f->Text47[2]->text(), fall.jahre);
        EXPECT_EQ(f->Text46->text(), fall.gezeigt);
    }
    EXPECT_TRUE(dialoge.prüfen());
}

const QString kKostenGeändert = QStringLiteral("Die Kosten wurden inzwischen an einem anderen Arbeitsplatz geändert!");
const QString kArtikelFehlt = QStringLiteral("Der Artikel ist nicht mehr vorhanden.\nFehlerNr:  3021");

INSTANTIATE_TEST_SUITE_P(
    Spielverderber, KostenOkDazwischen,
    ::testing::Values(
        Okfall{"Artikel geloescht", "UPDATE ArtikelBezeichnungen SET gelöscht = True WHERE ArtikelbezeichnungID = ?",
               QStringLiteral("Spot|-1|3"), 10.0, kArtikelFehlt, false},
        Okfall{"Zeile von neuem Artikel uebernommen",
               "UPDATE ArtikelBezeichnungen SET gelöscht = True WHERE ArtikelbezeichnungID = ?;"
               "UPDATE ArtikelBezeichnungen SET gelöscht = False, ArtikelBezeichnung = 'Fluter', Kosten = 50, "
               "Abschreibung = 7 WHERE ArtikelbezeichnungID = ?",
               QStringLiteral("Fluter|0|7"), 50.0, kArtikelFehlt, false},
        Okfall{"Kosten inzwischen geaendert", "UPDATE ArtikelBezeichnungen SET Kosten = 12.5 WHERE ArtikelbezeichnungID = ?",
               QStringLiteral("Spot|0|3"), 12.5, kKostenGeändert, true, QStringLiteral("3"), QStringLiteral("12.50")},
        Okfall{"Abschreibung inzwischen geaendert",
               "UPDATE ArtikelBezeichnungen SET Abschreibung = 6 WHERE ArtikelbezeichnungID = ?", QStringLiteral("Spot|0|6"),
               10.0, kKostenGeändert, true, QStringLiteral("6"), QStringLiteral("10.00")},
        Okfall{"Auf die getippten Werte geaendert",
               "UPDATE ArtikelBezeichnungen SET Kosten = 20, Abschreibung = 4 WHERE ArtikelbezeichnungID = ?",
               QStringLiteral("Spot|0|4"), 20.0, QString(), false}),
    testumgebung::NachName{});

// The cost frame's OK refused over a period another workstation stored: the
// frame shows the stored period and cost; what the user then types (a cost
// with a decimal comma) is stored by the next OK, which closes the frame.
TEST_F(Kostenrahmen, KostenNachDerAblehnungGespeichertWieGetippt)
{
    long a = 0;
    ASSERT_NO_FATAL_FAILURE(kostenrahmenÖffnen(a));
    f->Text47[2]->selectAll();
    tippen(f->Text47[2], QStringLiteral("4"));
    {
        testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        testumgebung::Dazwischen dazwischen(platz2, [&] {
            core::zustand().Datenbank.ausführen(
                QStringLiteral("UPDATE ArtikelBezeichnungen SET Abschreibung = 6 WHERE ArtikelbezeichnungID = ?"), {a});
        });
        dialoge->meldungBeantworten(Knopf::ok, kKostenGeändert);
        klick(f->Command22);
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    ASSERT_FALSE(f->Frame9->isHidden());
    EXPECT_EQ(f->Text47[2]->text(), QStringLiteral("6"));
    EXPECT_EQ(f->Text46->text(), QStringLiteral("10.00"));
    f->Text47[2]->selectAll();
    tippen(f->Text47[2], QStringLiteral("5"));
    f->Text46->selectAll();
    tippen(f->Text46, QStringLiteral("12,75"));
    klick(f->Command22);
    EXPECT_TRUE(f->Frame9->isHidden());
    EXPECT_EQ(wert(QStringLiteral("SELECT Abschreibung & '|' & Kosten FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"),
                   {a})
                  .alsText(),
              QStringLiteral("5|12.75"));
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"), {a}).alsText(),
              QStringLiteral("0"));
    EXPECT_TRUE(dialoge.prüfen());
}

// The storage tab taken over while another workstation stores another storage
// area (the company's, in the settings): a tab that changed the stack height
// only keeps that area; one that changed the area too stores nothing, says
// so and shows the stored figures.
struct Flächenfall {
    std::string name;
    const char* fläche;     // typed into the storage area box; empty: left as shown
    int gespeichert;        // the area stored afterwards
    const char* meldung;    // the message; empty: none
};

// An article with one item and a stack height of 1, the company's storage area
// 30 and its yearly cost 900; the storage tab of its cost frame open.
class Lagerhaltung : public MitBestandsfenster {
protected:
    long a = 0;
    void reiterÖffnen()
    {
        const long g = gruppe(QStringLiteral("Licht"));
        a = artikel(g, QStringLiteral("Spot"), {{QStringLiteral("Stapelhöhe"), 1}});
        einzelteil(a);
        db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = 30, Text2 = '900' WHERE Text = 'Lagerfläche'"));
        öffnen();
        dialoge->eingabeBeantworten(QStringLiteral("12"));
        artikelZeigen(g, a);
        klick(f->Command21[3]);
        klick(f->Command34[1]);
    }
    void überschreiben(int i, const QString& text)
    {
        f->Text47[i]->selectAll();
        tippen(f->Text47[i], text);
    }
};

class LagerflächeDazwischen : public Lagerhaltung, public ::testing::WithParamInterface<Flächenfall> {};

TEST_P(LagerflächeDazwischen, NurWasDerReiterÄndert)
{
    const Flächenfall& fall = GetParam();
    ASSERT_NO_FATAL_FAILURE(reiterÖffnen());
    ASSERT_EQ(f->Text47[7]->text(), QStringLiteral("30"));
    überschreiben(10, QStringLiteral("2"));
    if (*fall.fläche) überschreiben(7, QString::fromUtf8(fall.fläche));

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        core::zustand().Datenbank.ausführen(
            QStringLiteral("UPDATE Einstellungen SET Einstellung = 40 WHERE Text = 'Lagerfläche'"));
    });
    if (*fall.meldung) dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(fall.meldung));
    klick(f->Command35[1]);
    warten();
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(wert(QStringLiteral("SELECT Einstellung FROM Einstellungen WHERE Text = 'Lagerfläche'")).alsGanzzahl(),
              fall.gespeichert);
    EXPECT_EQ(wert(QStringLiteral("SELECT Text2 FROM Einstellungen WHERE Text = 'Lagerfläche'")).alsText(), QStringLiteral("900"));
    const bool abgelehnt = *fall.meldung;
    EXPECT_EQ(wert(QStringLiteral("SELECT [Stapelhöhe] FROM ArtikelBezeichnungen WHERE ArtikelBezeichnungID = ?"), {a})
                  .alsGanzzahl(),
              abgelehnt ? 1 : 2);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Artikelkosten WHERE ArtikelID = ?"), {a}), abgelehnt ? 0 : 1);
    if (abgelehnt) {
        EXPECT_EQ(f->Text47[7]->text(), QStringLiteral("40"));
    }
    EXPECT_TRUE(dialoge.prüfen());
}

INSTANTIATE_TEST_SUITE_P(
    Spielverderber, LagerflächeDazwischen,
    ::testing::Values(Flächenfall{"Nur die Stapelhoehe geaendert", "", 40, ""},
                      Flächenfall{"Lagerflaeche auch hier geaendert", "50", 40,
                                  "Die Lagerfläche wurde inzwischen an einem anderen Arbeitsplatz geändert!"}),
    testumgebung::NachName{});

// Taken over twice, the storage tab compares the second time with what it
// wrote the first time: nothing has moved.
TEST_F(Lagerhaltung, ZweimalÜbernommen)
{
    ASSERT_NO_FATAL_FAILURE(reiterÖffnen());
    überschreiben(10, QStringLiteral("2"));
    überschreiben(7, QStringLiteral("50"));
    klick(f->Command35[1]);
    überschreiben(10, QStringLiteral("3"));
    überschreiben(7, QStringLiteral("60"));
    klick(f->Command35[1]);
    warten();
    EXPECT_EQ(wert(QStringLiteral("SELECT [Stapelhöhe] FROM ArtikelBezeichnungen WHERE ArtikelBezeichnungID = ?"), {a})
                  .alsGanzzahl(),
              3);
    EXPECT_EQ(wert(QStringLiteral("SELECT Einstellung FROM Einstellungen WHERE Text = 'Lagerfläche'")).alsGanzzahl(), 60);
    EXPECT_TRUE(dialoge.prüfen());
}

} // namespace

} // namespace bestandtest
