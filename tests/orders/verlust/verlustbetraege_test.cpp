// The loss values window beside the order window: the list of every rental
// article with the listed order's amounts, an amount typed into the edit box
// and stored with Enter, the transfers from another order, the standard order
// and the purchase prices, and the ways of leaving.
#include "orders/fenster/umgebung.h"

#include "orders/verlust/verlustbetraege.h"
#include "orders/verlust/daten.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include "core/zustand.h"
#include "data/nachschlagen.h"
#include "data/personal.h"
#include "data/rechnung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "shell/ausweisen.h"
#include "shell/werbinich.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace auftragstest {

namespace ctl = platform::controls;
using orders::Verlustbeträge;
using platform::dialogs::Symbol;

namespace {

// Expected when the stored amount no longer matches the one listed; two tests below wait for it.
const QString kBetragGeändert = QStringLiteral("Der Betrag wurde inzwischen an einem anderen Arbeitsplatz geändert!");

// Every test starts with two orders, a logged-in staff member and four articles, one of them
// marked deleted. SetUp stores no loss amounts: a test adds them with betrag before verlustÖffnen
// if the first filling of the list is to show them.
class Verlustfenster : public MitAuftragsfenster {
protected:
    long n = 0;      // the order the order window opens
    long m = 0;      // another order
    long meier = 0;  // the staff member logged in
    // Keys of the four articles; alt is the one marked deleted.
    long kabel = 0, mikrofon = 0, boxe = 0, alt = 0;
    Verlustbeträge* v = nullptr;

    void SetUp() override
    {
        MitAuftragsfenster::SetUp();
        // Gets no customer here, and the source order list is later expected to show customer 1
        // for it.
        n = auftrag({{QStringLiteral("Datum"), tag(1980, 7, 14, 9)}, {QStringLiteral("Titel"), QStringLiteral("Messe")}});
        // Meier has two parts: customer of order m, and the person whose key must appear in stored
        // amounts.
        meier = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Meier")},
                                                                       {QStringLiteral("Personal"), true},
                                                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        m = auftrag({{QStringLiteral("Datum"), tag(1981, 3, 2, 9)},
                     {QStringLiteral("Titel"), QStringLiteral("Gala")},
                     {QStringLiteral("AdressenID"), Wert(meier)}});
        // With a user set, the window opens without asking who is there; the test of the cancelled
        // identification puts this back to 0.
        core::zustand().AktuellerBenutzer = static_cast<std::int32_t>(meier);
        // Inserted in another order than the alphabet's, so the expected Boxe, Kabel, Mikrofon
        // cannot come from the order of insertion.
        mikrofon = artikel(QStringLiteral("Mikrofon"), 80);
        kabel = artikel(QStringLiteral("Kabel"), 12);
        boxe = artikel(QStringLiteral("Boxe"), 250.5);
        alt = artikel(QStringLiteral("Altgerät"), 40, true);
    }

    // Returns the key of the new article. One marked deleted is expected in the list only when the
    // listed order holds an amount for it.
    long artikel(const QString& name, double einkauf, bool gelöscht = false)
    {
        return static_cast<long>(einfügen(QStringLiteral("ArtikelBezeichnungen"),
                                          {{QStringLiteral("ArtikelBezeichnung"), name},
                                           {QStringLiteral("letzterEinkauf"), einkauf},
                                           {QStringLiteral("gelöscht"), gelöscht},
                                           {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    // Writes the row past the window, without a person or a date of change. The order number need
    // not belong to an existing order; one test uses 4711 for exactly that.
    void betrag(long artikelID, long auftragNr, double wert)
    {
        einfügen(QStringLiteral("Artikelverlustpreise"), {{QStringLiteral("ArtikelBezeichnungID"), Wert(artikelID)},
                                                         {QStringLiteral("AuftragID"), Wert(auftragNr)},
                                                         {QStringLiteral("ErsatzPreis"), wert},
                                                         {QStringLiteral("gelöscht"), false},
                                                         {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    }

    // The order window on order n and the loss values window from its menu.
    void verlustÖffnen()
    {
        öffnen();
        ASSERT_EQ(f->AuftragNr->text(), QString::number(n));
        f->AnsichtVerlustbeträge->trigger();
        warten();
        // The cast gives null for a window of another class, and the assertion then leaves before
        // v is used. It leaves only this helper, which is why the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        v = dynamic_cast<Verlustbeträge*>(ctl::fenster(QStringLiteral("Verlustbeträge")));
        ASSERT_NE(v, nullptr);
        QApplication::setActiveWindow(v);
        warten();
    }
    // The list's lines from row 2: designation, purchase price, amount.
    QStringList liste(ctl::Gitter* g) const
    {
        QStringList zeilen;
        for (int z = 2; z < g->zeilen(); ++z) {
            QStringList zellen;
            // Column 0 is left out because it holds the key, not something to compare as text. The
            // list of source orders is built the same way, so this helper reads both grids.
            for (int s = 1; s < g->spalten(); ++s) zellen << g->text(z, s);
            zeilen << zellen.join(QLatin1Char('|'));
        }
        return zeilen;
    }
    // Looks the row up by the key in column 0. The result holds only until the list is filled
    // again, since an article may then move; -1 means the article is not listed.
    int zeileVon(long artikelID) const
    {
        for (int z = 2; z < v->Tabelle->zeilen(); ++z)
            if (v->Tabelle->text(z, 0) == QString::number(artikelID)) return z;
        return -1;
    }
    // Counts rows marked as deleted too, so a row that was only marked still counts as one.
    long zeilen(long auftragNr)
    {
        return static_cast<long>(
            wert(QStringLiteral("SELECT Count(*) FROM Artikelverlustpreise WHERE AuftragID = ?"), {auftragNr}).alsGanzzahl());
    }
    // A column name cannot be bound as a parameter, so it is put into the text, in brackets and
    // read as UTF-8 because of names such as letzteÄnderungPerson. Where no row exists the result
    // is Null, which tests check with istNull.
    Wert gespeichert(long artikelID, long auftragNr, const char* spalte = "ErsatzPreis")
    {
        return wert(QStringLiteral("SELECT [%1] FROM Artikelverlustpreise WHERE ArtikelBezeichnungID = ? AND AuftragID = ?")
                        .arg(QString::fromUtf8(spalte)),
                    {artikelID, auftragNr});
    }
    // Types the text into the edit box of the article's line and presses Enter.
    void eingeben(long artikelID, const QString& text)
    {
        // The click on the amount column lays Text1 over the cell with the old amount selected, so
        // the typed text replaces it. Return stores the amount or brings up a message, so any
        // expected message must be answered in advance.
        zelleKlicken(v->Tabelle, zeileVon(artikelID), 3);
        ASSERT_TRUE(v->Text1->isVisible());
        tippen(v->Text1, text);
        taste(v->Text1, Qt::Key_Return);
    }
};

} // namespace

TEST_F(Verlustfenster, ÖffnenListetJedenArtikelUndSchließenHinterlässtKeineZeile)
{
    ASSERT_NO_FATAL_FAILURE(verlustÖffnen());
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Artikel und fällige Beträge bei Verlust"));
    // Altgerät is absent: it is marked deleted and order n has no amount for it. The other three
    // show 0.00 although no row is stored for them.
    EXPECT_EQ(liste(v->Tabelle), (QStringList{QStringLiteral("Boxe|250.50|0.00"), QStringLiteral("Kabel|12.00|0.00"),
                                              QStringLiteral("Mikrofon|80.00|0.00")}));
    EXPECT_EQ(v->Tabelle->text(0, 1), QStringLiteral("Artikel"));
    EXPECT_EQ(v->Tabelle->text(0, 2), QStringLiteral("Anschaffung"));
    EXPECT_EQ(v->Tabelle->text(0, 3), QStringLiteral("Verlustbetrag"));
    EXPECT_TRUE(v->Tabelle->isEnabled());
    EXPECT_FALSE(v->Frame2->isVisible());
    EXPECT_FALSE(v->Frame3->isVisible());
    EXPECT_EQ(v->Personal, meier);
    EXPECT_EQ(zeilen(n), 0);
    // Beside the order window (1024 px = 15360 twips; the order window had four fifths).
    const QRectF g = ctl::fenstergeometrie(v);
    EXPECT_NEAR(g.left(), 5300, 15);
    EXPECT_NEAR(g.top(), 0, 15);
    // In numbers: 15360 * 4 / 5 = 12288, less the 5300 of the order window leaves 6988 twips. The
    // tolerance of 15 is one pixel, 15360 / 1024.
    EXPECT_NEAR(g.width(), 15360 * 4 / 5 - 5300, 15);
    EXPECT_NEAR(ctl::fenstergeometrie(f).width(), 5300, 15);

    // F9 goes back to the order window at its full width.
    QTest::keyClick(v->Tabelle, Qt::Key_F9);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Verlustbeträge")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_NEAR(ctl::fenstergeometrie(f).width(), 15360 * 4 / 5, 15);
    // Counts over all orders: opening and leaving alone must not write a row anywhere.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Artikelverlustpreise")).alsGanzzahl(), 0);
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(Verlustfenster, AbgebrochenesIdentifizierenSchließtDasFensterWieder)
{
    // Without a current user the window has to ask who is there, and the registration below
    // supplies the window that asks.
    core::zustand().AktuellerBenutzer = 0;
    shell::anmeldefensterRegistrieren();
    öffnen();
    // The identification's "Abbrechen", as the user clicks it while it waits.
    QTimer::singleShot(0, [this] {
        // Runs from the event loop while the identification is open. A failed assertion here
        // leaves only the lambda, not the test.
        auto* frage = dynamic_cast<shell::WerBinIch*>(ctl::fenster(QStringLiteral("WerBinIch")));
        ASSERT_NE(frage, nullptr);
        klicken(frage->Command8);
    });
    // The call comes back only once the identification has been answered, so the click had to be
    // queued before it.
    f->AnsichtVerlustbeträge->trigger();
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Verlustbeträge")));
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("WerBinIch")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_NEAR(ctl::fenstergeometrie(f).width(), 15360 * 4 / 5, 15);
    EXPECT_EQ(zeilen(n), 0);
    // The question is not part of the fixture and would outlast this test, so it is emptied for
    // the tests that follow.
    data::setzePersonalfrage({});
}

// One typed text and its outcome. For a refused text betrag and angezeigt are not looked at,
// because the test returns before comparing them.
struct Eingabe {
    const char* getippt;
    bool gespeichert;
    double betrag;
    const char* angezeigt;
};
// GoogleTest finds this by its name and shows the typed text for a parameter instead of its raw
// bytes.
void PrintTo(const Eingabe& e, std::ostream* os) { *os << e.getippt; }

class Eingabefall : public Verlustfenster, public ::testing::WithParamInterface<Eingabe> {};

TEST_P(Eingabefall, EnterSpeichertInDenGelistetenAuftrag)
{
    const Eingabe e = GetParam();
    ASSERT_NO_FATAL_FAILURE(verlustÖffnen());
    // The answer is set up before the typing, because the message appears while Enter is still
    // being handled.
    if (!e.gespeichert)
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Negative Beträge sind unzulässig!"));
    ASSERT_NO_FATAL_FAILURE(eingeben(kabel, QString::fromUtf8(e.getippt)));
    if (!e.gespeichert) {
        ASSERT_EQ(dialoge->angezeigt().size(), 1u);
        EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
        EXPECT_EQ(dialoge->angezeigt()[0].symbol, Symbol::ausruf);
        // A refused amount leaves the box open and focused, so the user can correct it at once,
        // and no row is created.
        EXPECT_TRUE(v->Text1->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), v->Text1);
        EXPECT_EQ(zeilen(n), 0);
        return;
    }
    EXPECT_FALSE(v->Text1->isVisible());
    // The article had no row in this order, so the first amount creates one; the values below
    // check that it also carries the person, the lock mark and the date.
    EXPECT_EQ(zeilen(n), 1);
    EXPECT_DOUBLE_EQ(gespeichert(kabel, n).alsDouble(), e.betrag);
    EXPECT_EQ(gespeichert(kabel, n, "letzteÄnderungPerson").alsGanzzahl(), meier);
    EXPECT_EQ(gespeichert(kabel, n, "gesperrt").alsText(), QStringLiteral("0"));
    EXPECT_EQ(gespeichert(kabel, n, "aktualisiert").alsDatum(), QDate::currentDate());
    EXPECT_EQ(v->Tabelle->text(zeileVon(kabel), 3), QString::fromUtf8(e.angezeigt));
    // Storing one article must leave the others as they were listed.
    EXPECT_EQ(v->Tabelle->text(zeileVon(mikrofon), 3), QStringLiteral("0.00"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

// Comma and point both work as decimal sign: "12,5" is stored as 12.5 and listed as 12.50. Text
// that is no number counts as 0 and is stored; only the negative amount is refused.
INSTANTIATE_TEST_SUITE_P(Beträge, Eingabefall,
                         ::testing::Values(Eingabe{"12,5", true, 12.5, "12.50"}, Eingabe{"7.25", true, 7.25, "7.25"},
                                           Eingabe{"abc", true, 0, "0.00"}, Eingabe{"-1", false, 0, ""}));

TEST_F(Verlustfenster, DasEingabefeldDecktDieZelleUndDieStatuszeileNenntDenBearbeiter)
{
    // Enough articles to make the list scroll. The number is padded to two digits, Zange 00 to
    // Zange 59, so alphabetical and numerical order agree.
    for (int i = 0; i < 60; ++i) artikel(QStringLiteral("Zange %1").arg(i, 2, 10, QLatin1Char('0')), 3);
    ASSERT_NO_FATAL_FAILURE(verlustÖffnen());
    // Two rows above the articles, then the 3 undeleted ones of SetUp and the 60 new ones: 65
    // rows.
    ASSERT_EQ(v->Tabelle->zeilen(), 2 + 63);
    // 65 - 5 = 60, a row far enough down that it can be clicked only after scrolling.
    const int unten = v->Tabelle->zeilen() - 5;
    zelleKlicken(v->Tabelle, unten, 3);
    ASSERT_GT(v->Tabelle->obersteZeile(), 2);  // scrolled
    const QRect zelle = v->Tabelle->visualRect(v->Tabelle->model()->index(unten, 3));
    // The cell's rectangle is relative to the viewport and the box's geometry to Frame1, so the
    // corner is mapped before the two are compared. Without that, the grid's own offset would show
    // up as a difference.
    EXPECT_EQ(v->Text1->geometry(), QRect(v->Tabelle->viewport()->mapTo(v->Frame1, zelle.topLeft()), zelle.size()));
    EXPECT_EQ(v->Text1->text(), QStringLiteral("0.00"));
    EXPECT_EQ(v->Text1->selectedText(), QStringLiteral("0.00"));
    // No amount is stored for this article yet, so there is no editor to name.
    EXPECT_EQ(v->StatusBar1->text(1), QString());

    // Taken before storing, to show that refreshing the list does not scroll it away from the
    // user's place.
    const int oberste = v->Tabelle->obersteZeile();
    // The keys of the added articles were not kept, so the one in the clicked row is read from
    // column 0.
    const long artikelID = v->Tabelle->text(unten, 0).toLong();
    tippen(v->Text1, QStringLiteral("4"));
    taste(v->Text1, Qt::Key_Return);
    EXPECT_EQ(v->Tabelle->obersteZeile(), oberste);
    EXPECT_DOUBLE_EQ(gespeichert(artikelID, n).alsDouble(), 4);
    zelleKlicken(v->Tabelle, unten, 3);
    EXPECT_EQ(v->StatusBar1->text(1),
              QStringLiteral("Aktualisiert von Meier am ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));

    // Esc leaves the amount as it was.
    tippen(v->Text1, QStringLiteral("9"));
    taste(v->Text1, Qt::Key_Escape);
    EXPECT_FALSE(v->Text1->isVisible());
    EXPECT_DOUBLE_EQ(gespeichert(artikelID, n).alsDouble(), 4);
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(Verlustfenster, OhneZeileGiltDerStandardauftragUndZweiArbeitsplätzeHaltenEineZeile)
{
    betrag(mikrofon, m, 99);
    betrag(kabel, m, 5);
    // The standard order is a settings row: Text holds the name StandardPreis, Text2 the order
    // number as text.
    einfügen(QStringLiteral("Einstellungen"), {{QStringLiteral("Text"), QStringLiteral("StandardPreis")},
                                               {QStringLiteral("Text2"), QString::number(m)}});
    ASSERT_NO_FATAL_FAILURE(verlustÖffnen());
    // Another workstation stores the cable's amount after this list was
    // filled: the amount typed over the 0.00 shown is refused, and the list
    // shows the stored one; typed again, it replaces it in the one row.
    {
        // The second connection lives only in this block, so it is gone before the window writes.
        Verbindung zweite = Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")));
        ASSERT_TRUE(orders::verlust::betragSetzen(zweite, kabel, n, 3, std::nullopt, 77));
    }
    dialoge->meldungBeantworten(Knopf::ok, kBetragGeändert);
    ASSERT_NO_FATAL_FAILURE(eingeben(kabel, QStringLiteral("8")));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_DOUBLE_EQ(gespeichert(kabel, n).alsDouble(), 3);
    EXPECT_EQ(v->Tabelle->text(zeileVon(kabel), 3), QStringLiteral("3.00"));
    // Drops the refusal just checked, so the empty list at the end speaks for the second attempt
    // and what follows it.
    dialoge->leeren();
    ASSERT_NO_FATAL_FAILURE(eingeben(kabel, QStringLiteral("8")));
    EXPECT_EQ(zeilen(n), 1);
    EXPECT_DOUBLE_EQ(gespeichert(kabel, n).alsDouble(), 8);
    EXPECT_EQ(gespeichert(kabel, n, "letzteÄnderungPerson").alsGanzzahl(), meier);
    // The article without a row of this order takes the standard order's amount.
    EXPECT_DOUBLE_EQ(data::GetVerlustpreis(static_cast<std::int32_t>(kabel)), 8);
    // Kabel has its own row in order n, so its 8 wins over the 5 of the standard order m. Mikrofon
    // has none in n and falls back to the 99 of m.
    EXPECT_DOUBLE_EQ(data::GetVerlustpreis(static_cast<std::int32_t>(mikrofon)), 99);
    // Neither order has a row for Boxe; -1 tells this apart from a stored amount of 0.
    EXPECT_DOUBLE_EQ(data::GetVerlustpreis(static_cast<std::int32_t>(boxe)), -1);
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(Verlustfenster, EinFehlschlagenderSchreibvorgangWirdGezeigtUndDasGetippteBleibt)
{
    ASSERT_NO_FATAL_FAILURE(verlustÖffnen());
    // Keeps the blocked write from waiting long for a lock that is not released until Enter has
    // been handled.
    db().setzeWartezeit(50);
    Verbindung zweite = Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")));
    zweite.beginnen();  // holds the file's write lock
    dialoge->andererArbeitsplatz(zweite);
    zelleKlicken(v->Tabelle, zeileVon(kabel), 3);
    tippen(v->Text1, QStringLiteral("6"));
    dialoge->meldungBeantworten(Knopf::ok);
    taste(v->Text1, Qt::Key_Return);
    // Gives the lock back before the checks below read the table.
    zweite.zurücknehmen();
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    // Only the end of the message is compared. The blank belongs to it, so that a longer number
    // such as 13260 would not match.
    EXPECT_TRUE(dialoge->angezeigt()[0].text.endsWith(QStringLiteral(" 3260"))) << dialoge->angezeigt()[0].text.toStdString();
    EXPECT_TRUE(v->Text1->isVisible());
    // The box keeps the typed 6 instead of going back to 0.00, so the user need not type it again.
    EXPECT_EQ(v->Text1->text(), QStringLiteral("6"));
    EXPECT_EQ(zeilen(n), 0);
}

TEST_F(Verlustfenster, DasFensterSchreibtInDenGelistetenAuftragUndListetBeimAktivierenDenAktuellen)
{
    betrag(boxe, m, 30);
    ASSERT_NO_FATAL_FAILURE(verlustÖffnen());
    // Opens the box while order n is still listed; the order shown in the order window changes
    // only after that.
    zelleKlicken(v->Tabelle, zeileVon(kabel), 3);
    // Meanwhile the order window shows order m.
    f->auftragÖffnen(m);
    ASSERT_EQ(f->AuftragNr->text(), QString::number(m));
    tippen(v->Text1, QStringLiteral("2"));
    taste(v->Text1, Qt::Key_Return);
    // The amount belongs to the order whose list the user was looking at, not to the one the order
    // window shows by now. Order m must not get a row from it.
    EXPECT_DOUBLE_EQ(gespeichert(kabel, n).alsDouble(), 2);
    EXPECT_TRUE(gespeichert(kabel, m).istNull());
    EXPECT_EQ(v->gelisteterAuftrag(), n);

    // Going to the order window and back activates v anew, and only this makes it list order m.
    QApplication::setActiveWindow(f);
    warten();
    QApplication::setActiveWindow(v);
    warten();
    EXPECT_EQ(v->gelisteterAuftrag(), m);
    // 30.00 comes from order m, and Kabel is back at 0.00 because its 2 went to order n.
    EXPECT_EQ(liste(v->Tabelle), (QStringList{QStringLiteral("Boxe|250.50|30.00"), QStringLiteral("Kabel|12.00|0.00"),
                                              QStringLiteral("Mikrofon|80.00|0.00")}));
}

TEST_F(Verlustfenster, StandardauftragFestlegenUndDarausÜbernehmen)
{
    // More decimals than a stored amount keeps: after the transfer 99.1235 is expected in the
    // table and 99.12 in the list.
    betrag(mikrofon, m, 99.12346);
    betrag(alt, m, 15);
    betrag(kabel, 4711, 1);  // an order that no longer exists
    // Order m has no rows for Kabel and Boxe, so these two show whether the transfer leaves
    // amounts alone that its source lacks.
    betrag(kabel, n, 3);
    betrag(boxe, n, 44);
    ASSERT_NO_FATAL_FAILURE(verlustÖffnen());

    v->kopierenvonAuftrag->trigger();
    warten();
    ASSERT_TRUE(v->Frame3->isVisible());
    EXPECT_FALSE(v->Tabelle->isEnabled());
    EXPECT_FALSE(v->mnuDateiAuftragserfassung->isEnabled());
    // Order 4711 has an amount but no order behind it, so it is not offered. Order n itself is.
    EXPECT_EQ(liste(v->Quellaufträge),
              (QStringList{QStringLiteral("Messe|") + data::GetSuchname(1), QStringLiteral("Gala|Meier")}));
    EXPECT_EQ(v->Quellaufträge->text(2, 0), QString::number(n));
    EXPECT_EQ(v->Quellaufträge->text(3, 0), QString::number(m));
    // Command3 and Command5 need a chosen order and stay disabled until a line is clicked;
    // Command6 works from the standard order and needs none.
    EXPECT_FALSE(v->Command3->isEnabled());
    EXPECT_FALSE(v->Command5->isEnabled());
    EXPECT_TRUE(v->Command6->isEnabled());

    // No standard order yet.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Standardauftrag für Verlustbeträge definiert"));
    // Without a standard order nothing is transferred, and the frame stays open for another
    // choice.
    klicken(v->Command6);
    EXPECT_TRUE(v->Frame3->isVisible());

    zelleKlicken(v->Quellaufträge, 3, 1);
    EXPECT_TRUE(v->Command3->isEnabled());
    EXPECT_TRUE(v->Command5->isEnabled());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Auftrag %1 wurde als Standard definiert.").arg(m));
    // Makes the chosen order m the standard but transfers nothing yet, so the frame stays open.
    klicken(v->Command5);
    EXPECT_TRUE(v->Frame3->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT Text2 FROM Einstellungen WHERE [Text] = 'StandardPreis'")).alsText(),
              QString::number(m));
    // The same button now finds order m as the standard, transfers its amounts and closes the
    // frame.
    klicken(v->Command6);
    EXPECT_FALSE(v->Frame3->isVisible());
    EXPECT_TRUE(v->Tabelle->isEnabled());
    EXPECT_TRUE(v->mnuDateiAuftragserfassung->isEnabled());

    ASSERT_EQ(dialoge->angezeigt().size(), 2u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt()[1].titel, QStringLiteral("Meldung"));
    EXPECT_EQ(dialoge->angezeigt()[1].symbol, Symbol::ausruf);
    // Kabel and Boxe were there before; Mikrofon and Altgerät come from order m, the latter
    // although the article is marked deleted. The row of order 4711 is not counted.
    EXPECT_EQ(zeilen(n), 4);
    EXPECT_DOUBLE_EQ(gespeichert(mikrofon, n).alsDouble(), 99.1235);
    EXPECT_DOUBLE_EQ(gespeichert(alt, n).alsDouble(), 15);
    EXPECT_DOUBLE_EQ(gespeichert(kabel, n).alsDouble(), 3);
    EXPECT_DOUBLE_EQ(gespeichert(boxe, n).alsDouble(), 44);
    EXPECT_EQ(liste(v->Tabelle), (QStringList{QStringLiteral("Altgerät|40.00|15.00"), QStringLiteral("Boxe|250.50|44.00"),
                                              QStringLiteral("Kabel|12.00|3.00"), QStringLiteral("Mikrofon|80.00|99.12")}));
}

TEST_F(Verlustfenster, AusEinemAuftragMitEnterUndZurSchaltzentraleMitF4)
{
    betrag(mikrofon, m, 20);
    // A stored 0 and a missing row look alike in the list, yet only the stored one may overwrite:
    // Boxe has 0 in order m, Kabel has no row there.
    betrag(boxe, m, 0);
    betrag(boxe, n, 44);
    betrag(kabel, n, 3);
    ASSERT_NO_FATAL_FAILURE(verlustÖffnen());
    v->kopierenvonAuftrag->trigger();
    warten();
    ASSERT_EQ(v->Quellaufträge->text(3, 0), QString::number(m));
    zelleKlicken(v->Quellaufträge, 3, 0);
    // The click went to column 0 and the colour is read in column 1, so the whole line has to be
    // marked, not just the cell.
    EXPECT_EQ(v->Quellaufträge->vordergrund(3, 1), 255);
    taste(v->Quellaufträge, Qt::Key_Return);  // "OK" is the default button now
    EXPECT_FALSE(v->Frame3->isVisible());
    // A 0 of the source overwrites; the rows the source lacks keep their amounts.
    EXPECT_EQ(liste(v->Tabelle), (QStringList{QStringLiteral("Boxe|250.50|0.00"), QStringLiteral("Kabel|12.00|3.00"),
                                              QStringLiteral("Mikrofon|80.00|20.00")}));
    // Kabel and Boxe keep their rows, and Mikrofon gets a new one.
    EXPECT_EQ(zeilen(n), 3);

    QTest::keyClick(v->Tabelle, Qt::Key_F4);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Verlustbeträge")));
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Schaltzentrale")));
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Schaltzentrale"))->isVisible());
    EXPECT_FALSE(f->isVisible());
    // The order window is hidden by now, but its width must already be back at 12288 for the next
    // time it is shown.
    EXPECT_NEAR(ctl::fenstergeometrie(f).width(), 15360 * 4 / 5, 15);
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

// A typed percentage and whether it is taken; for one that is taken the test expects the amounts
// of 12.5 percent.
struct Prozent {
    const char* getippt;
    bool angenommen;
};
void PrintTo(const Prozent& p, std::ostream* os) { *os << p.getippt; }

class Einkaufsfall : public Verlustfenster, public ::testing::WithParamInterface<Prozent> {};

TEST_P(Einkaufsfall, BeträgeAusDenEinkaufspreisen)
{
    const Prozent p = GetParam();
    // This amount is to be overwritten, while the 9 of the deleted article below must survive.
    betrag(kabel, n, 3);
    betrag(alt, n, 9);
    // 12.5 % of 99.99 is 12.49875: stored as a Currency value, halves to even.
    db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET letzterEinkauf = 99.99 WHERE ArtikelBezeichnungID = ?"),
                   {Wert(boxe)});
    ASSERT_NO_FATAL_FAILURE(verlustÖffnen());
    v->mnuvonEinkauf->trigger();
    warten();
    ASSERT_TRUE(v->Frame2->isVisible());
    EXPECT_EQ(v->Text2->text(), QStringLiteral("100"));
    EXPECT_EQ(v->Text2->selectedText(), QStringLiteral("100"));
    EXPECT_FALSE(v->Tabelle->isEnabled());
    // An empty text cannot be typed, so for that case Delete removes the selected 100.
    if (*p.getippt) tippen(v->Text2, QString::fromUtf8(p.getippt));
    else taste(v->Text2, Qt::Key_Delete);
    // Either way exactly one message comes up: the question before overwriting, or the refusal of
    // a text that is no number.
    if (p.angenommen)
        dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Diese Funktion überschreibt die bisherigen Eingaben\nFortfahren?"));
    else
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Prozentsatz muss eine Zahl sein!"));
    taste(v->Text2, Qt::Key_Return);  // "OK" is the default button
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt()[0].symbol, Symbol::ausruf);
    if (!p.angenommen) {
        EXPECT_TRUE(v->Frame2->isVisible());
        EXPECT_EQ(v->Text2->text(), QString::fromUtf8(p.getippt));
        // Still just the two rows from the start, with the old amount in Kabel: a refused
        // percentage writes nothing.
        EXPECT_EQ(zeilen(n), 2);
        EXPECT_DOUBLE_EQ(gespeichert(kabel, n).alsDouble(), 3);
        EXPECT_TRUE(gespeichert(mikrofon, n).istNull());
        // Abbrechen by Esc closes the frame without a change.
        taste(v->Text2, Qt::Key_Escape);
        EXPECT_FALSE(v->Frame2->isVisible());
        EXPECT_TRUE(v->Tabelle->isEnabled());
        EXPECT_EQ(zeilen(n), 2);
        return;
    }
    EXPECT_FALSE(v->Frame2->isVisible());
    EXPECT_TRUE(v->Tabelle->isEnabled());
    // Kabel and Altgerät had rows already; Mikrofon and Boxe get new ones.
    EXPECT_EQ(zeilen(n), 4);
    EXPECT_DOUBLE_EQ(gespeichert(mikrofon, n).alsDouble(), 10);
    // 12.5 percent of 12 is 1.5, which replaces the 3 stored before.
    EXPECT_DOUBLE_EQ(gespeichert(kabel, n).alsDouble(), 1.5);
    // 12.49875 lies halfway between 12.4987 and 12.4988, and the even last digit wins. The list
    // then shows 12.50.
    EXPECT_DOUBLE_EQ(gespeichert(boxe, n).alsDouble(), 12.4988);
    EXPECT_DOUBLE_EQ(gespeichert(alt, n).alsDouble(), 9);  // a deleted article keeps its amount
    EXPECT_EQ(liste(v->Tabelle), (QStringList{QStringLiteral("Altgerät|40.00|9.00"), QStringLiteral("Boxe|99.99|12.50"),
                                              QStringLiteral("Kabel|12.00|1.50"), QStringLiteral("Mikrofon|80.00|10.00")}));
}

// Both decimal signs give the same amounts. Unlike the box for a single amount, which takes "abc"
// as 0, this one refuses it, and an empty text as well.
INSTANTIATE_TEST_SUITE_P(Prozentsätze, Einkaufsfall,
                         ::testing::Values(Prozent{"12,5", true}, Prozent{"12.5", true}, Prozent{"abc", false},
                                           Prozent{"", false}));


// The amount typed over the one shown (5.00) while PLATZ2, right before the
// write, stores another amount, the same one, or deletes the row.
struct Verlustspoiler {
    const char* name;
    const char* sql;   // PLATZ2's step, with the article and the order
    bool geschrieben;  // false: refused, the stored amount listed
    // The amount listed afterwards, whether the write went through or was refused.
    const char* angezeigt;
};
void PrintTo(const Verlustspoiler& f, std::ostream* os) { *os << f.name; }

class VerlustDazwischen : public Verlustfenster, public ::testing::WithParamInterface<Verlustspoiler> {};

TEST_P(VerlustDazwischen, NurÜberDemGezeigtenBetrag)
{
    const Verlustspoiler fall = GetParam();
    // Gives the list a 5.00 to show; this is the amount the write is later measured against.
    betrag(kabel, n, 5);
    ASSERT_NO_FATAL_FAILURE(verlustÖffnen());
    ASSERT_EQ(v->Tabelle->text(zeileVon(kabel), 3), QStringLiteral("5.00"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // The lambda refers to locals of this test and runs while Enter is being handled below. The
    // key of the article goes first and the order second, matching the two question marks in each
    // statement.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        core::zustand().Datenbank.ausführen(QString::fromUtf8(fall.sql), {Wert(kabel), Wert(n)});
    });
    if (!fall.geschrieben) dialoge->meldungBeantworten(Knopf::ok, kBetragGeändert);
    ASSERT_NO_FATAL_FAILURE(eingeben(kabel, QStringLiteral("8")));
    // Without this check a step that never ran could go unnoticed, and the case would prove
    // nothing about a change in between.
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    if (fall.geschrieben) {
        EXPECT_TRUE(dialoge->angezeigt().empty());
        EXPECT_DOUBLE_EQ(gespeichert(kabel, n).alsDouble(), 8);
    } else {
        // The row keeps what PLATZ2 left in it: 3 after the other amount, still 5 after the
        // deletion, which only sets a mark.
        EXPECT_NE(gespeichert(kabel, n).alsDouble(), 8);
    }
    EXPECT_EQ(v->Tabelle->text(zeileVon(kabel), 3), QString::fromUtf8(fall.angezeigt));
    // Holds for the deleted row too, since zeilen does not look at the mark; a second row for the
    // same article and order would show here.
    EXPECT_EQ(zeilen(n), 1);
}

// The list shows 5.00 and 8 is typed. A stored 3 is refused and listed, a stored 8 equals the
// typed amount and raises no message, and a deleted row is refused and listed as 0.00. The names
// contain blanks, which GoogleTest does not allow in test names, so they go through fallname.
INSTANTIATE_TEST_SUITE_P(
    Fälle, VerlustDazwischen,
    ::testing::Values(
        Verlustspoiler{"anderer Betrag",
                       "UPDATE Artikelverlustpreise SET ErsatzPreis = 3 WHERE ArtikelBezeichnungID = ? AND AuftragID = ?", false, "3.00"},
        Verlustspoiler{"derselbe Betrag",
                       "UPDATE Artikelverlustpreise SET ErsatzPreis = 8 WHERE ArtikelBezeichnungID = ? AND AuftragID = ?", true, "8.00"},
        Verlustspoiler{"Zeile geloescht",
                       "UPDATE Artikelverlustpreise SET gelöscht = True WHERE ArtikelBezeichnungID = ? AND AuftragID = ?", false, "0.00"}),
    [](const auto& i) { return testumgebung::fallname(i.param.name); });

} // namespace auftragstest
