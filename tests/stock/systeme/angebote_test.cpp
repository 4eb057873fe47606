// Supplier offers of a system in the offer frame: changed under its lock
// while another row is clicked, held by another workstation, entered into a
// removed row without a channel, refused without a date, and removal refused
// while dispatch rows name the offer.
#include "../fenster/umgebung.h"
#include "gitterklick.h"

#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace bestandtest {

namespace ctl = platform::controls;

// Fixture for tests that go from a stored row through the window and back to the row. A test
// stores offers with angebot(), opens the window, chooses the system in Combo5, clicks a row of
// Grid1[2] to fill Frame17 and presses Command36, Command37 or Command38. It then reads the row
// with spalte(), so that a correct display alone does not pass. Answers to message boxes are
// queued before the click that raises them.
class Angebote : public MitBestandsfenster {
protected:
    // Ids of the two supplier addresses and of the system, 0 until SetUp() has stored the rows.
    // They serve both as bound SQL values and as the ids by which wählen() picks list entries.
    long a = 0, b = 0, s = 0;
    void SetUp() override
    {
        MitBestandsfenster::SetUp();
        // Stores an unlocked address marked as supplier and returns its id. The names given below
        // are compared literally later, in the grid cell "Verleih A" and in the supplier list, so
        // renaming one means changing those expectations too.
        auto lieferant = [&](const QString& name) {
            return static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), name},
                                                                           {QStringLiteral("Lieferant"), true},
                                                                           {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        };
        a = lieferant(QStringLiteral("Verleih A"));
        b = lieferant(QStringLiteral("Verleih B"));
        s = static_cast<long>(einfügen(QStringLiteral("Systeme"), {{QStringLiteral("SystemName"), QStringLiteral("Zelt")},
                                                                   {QStringLiteral("gelöscht"), false},
                                                                   {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    // Stores an offer of the system s and returns its id. The map starts as a copy of weitere, and
    // the inserts that follow replace an entry of the same name, so weitere can add columns but
    // not override the ones set here. The exception is gelöscht, which is filled in with false
    // just when the caller left it out.
    long angebot(long lieferant, double preis, const QMap<QString, Wert>& weitere = {})
    {
        QMap<QString, Wert> w = weitere;
        w.insert(QStringLiteral("ArtikelbezeichnungID"), s);
        w.insert(QStringLiteral("HerkunftID"), 3);
        w.insert(QStringLiteral("AdressenID"), lieferant);
        w.insert(QStringLiteral("Preis"), preis);
        w.insert(QStringLiteral("AngebotDatum"), QDate(2026, 3, 1));
        if (!w.contains(QStringLiteral("gelöscht"))) w.insert(QStringLiteral("gelöscht"), false);
        w.insert(QStringLiteral("gesperrt"), QStringLiteral("0"));
        return static_cast<long>(einfügen(QStringLiteral("ZugAngebote"), w));
    }
    // Reads one column of the stored offer, past the window. A column name cannot be a bound
    // parameter, so it is put into the SQL text in brackets, while the id is bound.
    Wert spalte(const QString& name, long id)
    {
        return wert(QStringLiteral("SELECT [%1] FROM ZugAngebote WHERE AngebotID = ?").arg(name), {id});
    }
};

TEST_F(Angebote, ÄndernUnterSperreWährendEineAndereZeileGeklicktWird)
{
    const long o1 = angebot(a, 20.0, {{QStringLiteral("AngebotTyp"), 2}});
    const long o2 = angebot(b, 30.0);
    öffnen();
    ASSERT_TRUE(wählen(f->Combo5, s));
    ctl::Gitter* g = f->Grid1[2];
    // The grid has two leading rows before its data, so two offers make 4 rows and the first offer
    // is in row 2. The other row counts in these tests follow the same sum.
    ASSERT_EQ(g->zeilen(), 4);
    EXPECT_EQ(g->text(2, 0) + QLatin1Char('|') + g->text(2, 1) + QLatin1Char('|') + g->text(2, 2),
              QStringLiteral("Verleih A|20.00| ") + QString::number(o1));
    zelleKlicken(g, 2, 1);
    ASSERT_TRUE(f->Frame17->isVisible());
    EXPECT_EQ(f->Frame17->title(), QStringLiteral("Ändern eines Angebots"));
    // The channel buttons count from 0 and the stored AngebotTyp from 1: type 2 checks Option1[1],
    // and Option1[4], clicked further down, is stored as 5.
    EXPECT_TRUE(f->Option1[1]->isChecked());
    EXPECT_EQ(f->Text32->text(), QStringLiteral("20.00"));
    EXPECT_TRUE(f->Text32->hasFocus());
    EXPECT_EQ(f->StatusBar1->text(2), QStringLiteral("Keine Links zu Angebot"));
    // The column gesperrt holds the name of the workstation that has the record open and '0' when
    // nobody has. Opening the frame must therefore leave PLATZ1 in the row.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), o1).alsText(), QStringLiteral("PLATZ1"));
    // Another row clicked meanwhile: the frame keeps its offer.
    zelleKlicken(g, 3, 0);
    // Had the click moved the frame to the second offer, that row would now carry PLATZ1 and "OK"
    // would change its price. The check for 30.0 after the save covers the second half of this.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), o2).alsText(), QStringLiteral("0"));
    f->Text32->clear();
    tippen(f->Text32, QStringLiteral("12,5"));
    klick(f->Option1[4]);
    EXPECT_FALSE(f->Option1[1]->isChecked());
    klick(f->Command36);
    EXPECT_FALSE(f->Frame17->isVisible());
    // The price typed with a comma as "12,5" is stored as the number 12.5 and listed with a point
    // and two decimals as "12.50".
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Preis"), o1).alsDouble(), 12.5);
    EXPECT_EQ(spalte(QStringLiteral("AngebotTyp"), o1).alsGanzzahl(), 5);
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Preis"), o2).alsDouble(), 30.0);
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), o1).alsText(), QStringLiteral("0"));
    EXPECT_EQ(g->text(2, 1), QStringLiteral("12.50"));

    // Held by the other workstation: the lock message, nothing opens.
    alsZweiter([&] {
        return db().ausführen(QStringLiteral("UPDATE ZugAngebote SET gesperrt = 'PLATZ2' WHERE AngebotID = ?"), {o2});
    });
    // The answer has to be queued before the click, since the message comes up while the click is
    // still being handled. sperrtext() builds the expected text from the name of the workstation
    // holding the lock.
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ2")));
    zelleKlicken(g, 3, 0);
    EXPECT_FALSE(f->Frame17->isVisible());
    // Cancelling an offer of its own never frees the other's lock.
    zelleKlicken(g, 2, 0);
    klick(f->Command38);
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), o2).alsText(), QStringLiteral("PLATZ2"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), o1).alsText(), QStringLiteral("0"));
}

// The offer's price is corrected while another workstation stores its
// channel and a note: "OK" stores the price alone.
TEST_F(Angebote, ÄndernSchreibtNurDenGetipptenPreis)
{
    // Type 2 and the note " " differ from the 3 and the text stored by the other workstation
    // below. If "OK" wrote the whole frame back, the old values would show up again in the row.
    const long o = angebot(a, 20.0, {{QStringLiteral("AngebotTyp"), 2}, {QStringLiteral("Anmerkung"), QStringLiteral(" ")}});
    öffnen();
    ASSERT_TRUE(wählen(f->Combo5, s));
    zelleKlicken(f->Grid1[2], 2, 1);
    ASSERT_TRUE(f->Frame17->isVisible());
    f->Text32->clear();
    tippen(f->Text32, QStringLiteral("12,5"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // The callback is set up before the click and runs during it, so its update comes after the
    // frame was filled and is unknown to it. ausgelöst() confirms afterwards that it really ran.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        db().ausführen(QStringLiteral("UPDATE ZugAngebote SET AngebotTyp = 3, Anmerkung = 'nur mit Fahrer' WHERE AngebotID = ?"),
                       {o});
    });
    klick(f->Command36);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->Frame17->isVisible());
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Preis"), o).alsDouble(), 12.5);
    EXPECT_EQ(spalte(QStringLiteral("AngebotTyp"), o).alsGanzzahl(), 3);
    EXPECT_EQ(spalte(QStringLiteral("Anmerkung"), o).alsText(), QStringLiteral("nur mit Fahrer"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), o).alsText(), QStringLiteral("0"));
}

// Follows one entry through its refusals in the order in which they come: supplier, price, date. A
// refused "OK" leaves the frame open with its input, so each step adds just the value that was
// missing.
TEST_F(Angebote, NeuOhneKanalInGelöschtemDatensatzUndOhneDatum)
{
    // This row is marked as deleted and is expected to be reused for the new offer, which is why
    // the checks at the end read the id alt. Its supplier, price and type differ from the values
    // entered, so leftovers would be noticed.
    const long alt = angebot(b, 7.0, {{QStringLiteral("AngebotTyp"), 5}, {QStringLiteral("gelöscht"), true},
                                      {QStringLiteral("HerkunftID"), 1}});
    öffnen();
    ASSERT_TRUE(wählen(f->Combo5, s));
    klick(f->Command39[2]);
    ASSERT_TRUE(f->Frame17->isVisible());
    EXPECT_EQ(f->Frame17->title(), QStringLiteral("Hinzufügen eines neuen Angebots"));
    EXPECT_FALSE(f->Command37->isEnabled());
    EXPECT_EQ(f->Angebotsdatum->datum(), QDate::currentDate());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Lieferant !"));
    klick(f->Command36);
    ASSERT_TRUE(wählen(f->Combo11, a));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Preis !"));
    // A price of zero counts as no price, whereas the -5 typed next is accepted and stored. The
    // rule is thus "not zero" and not "greater than zero".
    tippen(f->Text32, QStringLiteral("0,00"));
    klick(f->Command36);
    f->Text32->clear();
    tippen(f->Text32, QStringLiteral("-5"));
    // A default-constructed QDate is invalid and stands for an emptied date field. Supplier and
    // price are valid by now, so the date is the one thing left to refuse.
    f->Angebotsdatum->setzeDatum(QDate());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das ist kein Datum"));
    klick(f->Command36);
    EXPECT_TRUE(f->Frame17->isVisible());
    f->Angebotsdatum->setzeDatum(QDate(2026, 4, 2));
    klick(f->Command36);
    EXPECT_FALSE(f->Frame17->isVisible());
    // No channel button was clicked, so the type must become NULL. The reused row held 5, which
    // would survive if the save skipped the column instead of clearing it.
    EXPECT_TRUE(spalte(QStringLiteral("AngebotTyp"), alt).istNull());
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Preis"), alt).alsDouble(), -5.0);
    EXPECT_EQ(spalte(QStringLiteral("HerkunftID"), alt).alsGanzzahl(), 3);
    EXPECT_EQ(spalte(QStringLiteral("ArtikelbezeichnungID"), alt).alsGanzzahl(), s);
    EXPECT_EQ(spalte(QStringLiteral("AdressenID"), alt).alsGanzzahl(), a);
    EXPECT_EQ(spalte(QStringLiteral("Anmerkung"), alt).alsText(), QStringLiteral(" "));
    EXPECT_EQ(spalte(QStringLiteral("AngebotDatum"), alt).alsDatum(), QDate(2026, 4, 2));
    // Two leading rows plus one offer: the entry took over the deleted row and is listed once.
    EXPECT_EQ(f->Grid1[2]->zeilen(), 3);
}

TEST_F(Angebote, EntfernenVerweigertSolangeVerladezeilenEsNennen)
{
    const long o = angebot(a, 20.0);
    // A row of Ladeliste names the offer by ArtikelID together with HerkunftID 7. This pair is
    // what blocks the removal, until the table is emptied further down.
    einfügen(QStringLiteral("Ladeliste"), {{QStringLiteral("ArtikelID"), o}, {QStringLiteral("HerkunftID"), 7},
                                           {QStringLiteral("Anzahl"), 1}});
    öffnen();
    ASSERT_TRUE(wählen(f->Combo5, s));
    zelleKlicken(f->Grid1[2], 2, 0);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Löschen dieses Angebots ist nicht zulässig\nsolange "
                                                          "Angebote für die Durchführung von Verantstaltungen \n"
                                                          "eingeplant sind !"));
    // The refusal comes instead of the confirmation question, and the frame stays open. The later
    // attempts can therefore press Command37 again without another click in the grid.
    klick(f->Command37);
    EXPECT_TRUE(f->Frame17->isVisible());
    db().ausführen(QStringLiteral("DELETE FROM Ladeliste"));
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Angebot wirklich löschen ?"));
    klick(f->Command37);
    EXPECT_EQ(spalte(QStringLiteral("gelöscht"), o).alsGanzzahl(), 0);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Angebot wirklich löschen ?"));
    klick(f->Command37);
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Sicherheitsabfrage"));
    EXPECT_FALSE(f->Frame17->isVisible());
    // Removal marks the row and keeps it. In an Access database True reads as -1 when taken as a
    // number, and False as 0.
    EXPECT_EQ(spalte(QStringLiteral("gelöscht"), o).alsGanzzahl(), -1);
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), o).alsText(), QStringLiteral("0"));
    EXPECT_EQ(f->Grid1[2]->zeilen(), 2);
}

// The offer open in the frame is deleted by another workstation and its row
// taken by an offer for another system: neither the change nor the removal
// of the open offer reaches it.
TEST_F(Angebote, EinVeraltetesAngebotTrifftNichtDasNeueInSeinerZeile)
{
    const long anderes = static_cast<long>(einfügen(QStringLiteral("Systeme"), {{QStringLiteral("SystemName"), QStringLiteral("Bühne")},
                                                                                {QStringLiteral("gelöscht"), false},
                                                                                {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    const long o = angebot(a, 20.0);
    // Joins system, price and deletion mark into one text read by a single query, for example
    // "7/35/0" for a system with id 7. One comparison then shows whether anything of the foreign
    // offer was touched.
    const auto neu = [&] {
        return wert(QStringLiteral("SELECT ArtikelbezeichnungID & '/' & Preis & '/' & gelöscht FROM ZugAngebote WHERE AngebotID = ?"),
                    {o})
            .alsText();
    };
    öffnen();
    ASSERT_TRUE(wählen(f->Combo5, s));
    ctl::Gitter* g = f->Grid1[2];
    for (const bool entfernen : {false, true}) {
        SCOPED_TRACE(entfernen ? "entfernt" : "geändert");
        // The previous pass left the row with the other system and a price of 35. It is put back
        // to the starting state here, past the window, so Grid1Aktuell() has to fill the grid
        // again before the row can be clicked.
        db().ausführen(QStringLiteral("UPDATE ZugAngebote SET ArtikelbezeichnungID = ?, Preis = 20, gesperrt = '0' WHERE AngebotID = ?"),
                       {s, o});
        f->Grid1Aktuell(s, 3);
        ASSERT_EQ(g->zeilen(), 3);
        zelleKlicken(g, 2, 1);
        ASSERT_TRUE(f->Frame17->isVisible());
        alsZweiter([&] {
            // The update leaves gesperrt alone, so the row still carries this workstation's lock.
            // A check of the lock by itself would let the write through; the changed system has to
            // be noticed.
            return db().ausführen(QStringLiteral("UPDATE ZugAngebote SET ArtikelbezeichnungID = ?, Preis = 35 WHERE AngebotID = ?"),
                                  {anderes, o});
        });
        if (entfernen) {
            // Removal needs two answers, one for the question and one for the refusal that follows
            // it. The change asks nothing and needs just the second.
            dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Angebot wirklich löschen ?"));
            dialoge->meldungBeantworten(Knopf::ok);
            klick(f->Command37);
        } else {
            dialoge->meldungBeantworten(Knopf::ok);
            f->Text32->clear();
            tippen(f->Text32, QStringLiteral("12,5"));
            klick(f->Command36);
        }
        ASSERT_FALSE(dialoge->angezeigt().empty());
        EXPECT_TRUE(dialoge->angezeigt().back().text.contains(QStringLiteral("Das Angebot ist nicht mehr vorhanden.")))
            << dialoge->angezeigt().back().text.toStdString();
        EXPECT_EQ(neu(), QStringLiteral("%1/35/0").arg(anderes));
        // Closes the frame if the refusal left it open, so that the next pass starts from the
        // grid.
        if (f->Frame17->isVisible()) klick(f->Command38);
    }
}

// The offer frame's suppliers are the supplier addresses without the
// placeholder address " Kein Adressat".
TEST_F(Angebote, DerPlatzhalterIstKeinLieferant)
{
    öffnen();
    ASSERT_TRUE(wählen(f->Combo5, s));
    klick(f->Command39[2]);
    ASSERT_TRUE(f->Frame17->isVisible());
    QStringList lieferanten;
    for (int i = 0; i < f->Combo11->count(); ++i) lieferanten << ctl::textAus(f->Combo11->itemText(i));
    // Compares the complete list in its order, so an additional entry fails as well as a missing
    // one. textAus() takes the name out of an entry.
    EXPECT_EQ(lieferanten, (QStringList{QStringLiteral("Verleih A"), QStringLiteral("Verleih B")}));
    klick(f->Command38);
}

// The open offer changed or removed while another workstation takes its
// lock, or plans it for an event between the question and the removal: the
// offer stays as it is, and the message says why.
struct Angebotsfall {
    std::string name;
    // Picks the path: true presses Command37 and answers the question first, false types a new
    // price and presses Command36.
    bool entfernen;
    const char* schritt;  // every ? is the offer's id
    QString meldung;      // contained in the last message
};

class AngebotDazwischen : public Angebote, public ::testing::WithParamInterface<Angebotsfall> {};

TEST_P(AngebotDazwischen, BleibtWieEsIst)
{
    const Angebotsfall& fall = GetParam();
    const long o = angebot(a, 20.0);
    öffnen();
    ASSERT_TRUE(wählen(f->Combo5, s));
    zelleKlicken(f->Grid1[2], 2, 1);
    ASSERT_TRUE(f->Frame17->isVisible());
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        const QString sql = QString::fromUtf8(fall.schritt);
        // Binds the offer's id once for each question mark, so a step may name it several times.
        // The marks are counted in the plain text, so one inside a quoted SQL string would be
        // counted too.
        core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(o)));
    });
    if (fall.entfernen) {
        dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Angebot wirklich löschen ?"));
        dialoge->meldungBeantworten(Knopf::ok);
        klick(f->Command37);
    } else {
        dialoge->meldungBeantworten(Knopf::ok);
        f->Text32->clear();
        tippen(f->Text32, QStringLiteral("12,5"));
        klick(f->Command36);
    }
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_FALSE(dialoge->angezeigt().empty());
    EXPECT_TRUE(dialoge->angezeigt().back().text.contains(fall.meldung)) << dialoge->angezeigt().back().text.toStdString();
    // "20/0" covers both paths at once: the price is neither 12.5 nor is the row marked as
    // deleted.
    EXPECT_EQ(wert(QStringLiteral("SELECT Preis & '/' & gelöscht FROM ZugAngebote WHERE AngebotID = ?"), {o}).alsText(),
              QStringLiteral("20/0"));
    EXPECT_TRUE(dialoge.prüfen());
}

const QString kVerplant = QStringLiteral("Das Löschen dieses Angebots ist nicht zulässig\nsolange Angebote für die "
                                         "Durchführung von Verantstaltungen \neingeplant sind !");

// In the first two cases the lock changes hands, which is reported in the same way as a vanished
// offer. The third leaves the lock alone and adds the dispatch row after the question was answered
// with yes, so a check made just before the question would miss it.
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, AngebotDazwischen,
    ::testing::Values(
        Angebotsfall{"Aendern Sperre uebernommen", false,
                     "UPDATE ZugAngebote SET gesperrt = 'PLATZ2' WHERE AngebotID = ?",
                     QStringLiteral("Das Angebot ist nicht mehr vorhanden.")},
        Angebotsfall{"Entfernen Sperre uebernommen", true,
                     "UPDATE ZugAngebote SET gesperrt = 'PLATZ2' WHERE AngebotID = ?",
                     QStringLiteral("Das Angebot ist nicht mehr vorhanden.")},
        Angebotsfall{"Entfernen inzwischen eingeplant", true,
                     "INSERT INTO Ladeliste (ArtikelID, HerkunftID, Anzahl) VALUES (?, 7, 1)", kVerplant}),
    testumgebung::NachName{});

// A new offer for the system shown while another workstation deletes the
// system, or deletes it and gives its row to another system: no offer is
// stored for any system, the message says so and the list is read again.
class NeuesAngebotDazwischen : public Angebote, public ::testing::WithParamInterface<Angebotsfall> {};

TEST_P(NeuesAngebotDazwischen, NurFürDasGezeigteSystem)
{
    const Angebotsfall& fall = GetParam();
    öffnen();
    ASSERT_TRUE(wählen(f->Combo5, s));
    klick(f->Command39[2]);
    ASSERT_TRUE(f->Frame17->isVisible());
    // Supplier and price are filled in validly, so that the system is the one reason left for a
    // refusal.
    ASSERT_TRUE(wählen(f->Combo11, a));
    tippen(f->Text32, QStringLiteral("12,5"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        // A step may hold several statements separated by semicolons; they run one after the
        // other, each with its own number of bound ids. A semicolon inside a quoted value would
        // cut the statement in two.
        for (const QString& sql : QString::fromUtf8(fall.schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(s)));
    });
    dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    klick(f->Command36);
    EXPECT_TRUE(dazwischen.ausgelöst());
    // Counts over the whole table, since the test stores no offer itself. This also catches an
    // offer written for the system that took over the row.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ZugAngebote")), 0);
    EXPECT_FALSE(f->Frame17->isVisible());
    EXPECT_EQ(f->Combo5->currentIndex(), -1);
    EXPECT_TRUE(dialoge.prüfen());
}

// In the second case the row is valid again when the write comes and differs by its name, "Halle"
// instead of "Zelt". Looking at the deletion mark alone would book the offer for the wrong system.
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, NeuesAngebotDazwischen,
    ::testing::Values(
        Angebotsfall{"System geloescht", false, "UPDATE Systeme SET gelöscht = True WHERE SystemID = ?",
                     QStringLiteral("Das System ist nicht mehr vorhanden.")},
        Angebotsfall{"System geloescht und neu vergeben", false,
                     "UPDATE Systeme SET gelöscht = True WHERE SystemID = ?;"
                     "UPDATE Systeme SET gelöscht = False, SystemName = 'Halle' WHERE SystemID = ?",
                     QStringLiteral("Das System ist nicht mehr vorhanden.")}),
    testumgebung::NachName{});

} // namespace bestandtest
