// The manual booking window: opened by its name, the three account lists and
// their sorting, picking the debit and the credit account with balances and
// the automatic text, Enter in an account field, and the checks of "&Buchen",
// which stores nothing.
#include "purchasing/buchhaltung/buchhaltung.h"
#include "purchasing/einkauf.h"

#include "core/zustand.h"
#include "fensterumgebung/mitfenster.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "schema/fibu.h"
#include "shell/schaltzentrale.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

namespace ctl = platform::controls;
using platform::db::Verbindung;
using platform::db::Wert;
using platform::dialogs::Knopf;
using platform::dialogs::Symbol;

const QString kWächter = QStringLiteral("Der Eingabewächter");

// Fixture for the booking window. SetUp creates four addresses with different roles, öffnen()
// loads and activates the window, and the helpers click and type like a user. The account number
// of an address is a base plus its ID: 10000 for customers, 70000 for suppliers.
class Buchhaltungsfenster : public testumgebung::MitFensterdatenbank {
protected:
    // Set by öffnen(). menüleiste() reads through it, so the menu must not be asked for before
    // that.
    purchasing::Buchhaltung* w = nullptr;
    long zander = 0, albers = 0, meier = 0, ohneRolle = 0;
    // A default-constructed QLocale is the default locale of that moment. The member is
    // initialised before SetUp runs, so it holds the locale that TearDown has to restore.
    QLocale vorher;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MitFensterdatenbank::SetUp());
        // The balances shown after Enter are expected with a decimal comma, so the result must not
        // depend on the machine's locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        core::zustand().Währungszeichen = QStringLiteral("€");
        // Windows are requested by name, so both modules have to be registered before öffnen() or
        // the F4 check can find theirs.
        shell::registrieren();
        purchasing::registrieren();
        auto adresse = [&](const char* name, bool kunde, bool lieferant) {
            return static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QString::fromUtf8(name)},
                                                                          {QStringLiteral("Kunde"), kunde},
                                                                          {QStringLiteral("Lieferant"), lieferant}}));
        };
        // Zander is stored before Albers, so order by number and order by name differ and the
        // sorting test can tell them apart.
        zander = adresse("Zander", true, false);
        albers = adresse("Albers", true, false);
        meier = adresse("Meier", false, true);
        ohneRolle = adresse("Nolte", false, false);
    }
    void TearDown() override
    {
        QLocale::setDefault(vorher);
        MitFensterdatenbank::TearDown();
    }
    QMenuBar* menüleiste() const override { return w->Menüleiste; }

    void öffnen()
    {
        w = static_cast<purchasing::Buchhaltung*>(ctl::fenster(QStringLiteral("Buchhaltung")));
        ASSERT_NE(w, nullptr);
        ctl::zeigen(w);
        // The focus checks need an active window. Activation also empties the entry fields, so a
        // test has to fill them after this call.
        QApplication::setActiveWindow(w);
        warten();
    }
    // Postings in this year's file.
    void posting(long konto, double soll, double haben)
    {
        // The postings go into the file of the current year, which is why the year is computed and
        // not written down.
        Verbindung f = schema::fibuVerbindung(QString::number(QDate::currentDate().year()), true);
        f.ausführen(QStringLiteral("INSERT INTO FibuKontoDaten (ID, Konto, Soll, Haben) VALUES (1, ?, ?, ?)"),
                    {Wert(konto), soll, haben});
    }
    static QStringList liste(const ctl::Gitter* g, int bis = 1000)
    {
        QStringList l;
        // Starts at row 2: row 0 holds the headings and row 1 is one twip high. bis limits the
        // number of accounts, so 6 reads rows 2 to 7.
        for (int r = 2; r < g->zeilen() && r < 2 + bis; ++r) l << g->text(r, 0) + QLatin1Char('|') + g->text(r, 1);
        return l;
    }
    void klicken(ctl::Gitter* g, int zeile, int spalte)
    {
        const QModelIndex i = g->model()->index(zeile, spalte);
        // Scrolled first, because visualRect is in viewport coordinates and a row further down
        // would otherwise lie outside the area that can be clicked.
        g->scrollTo(i);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
        warten();
    }
    void klicken(QWidget* feld)
    {
        QTest::mouseClick(feld, Qt::LeftButton, {}, feld->rect().center());
        warten();
    }
    void ersetzen(QLineEdit* feld, const QString& text)
    {
        klicken(feld);
        // Select all and Backspace empty the field before typing, so an empty text really leaves
        // it empty; one of the cases below relies on that.
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, text);
    }
    // The number as the lists show it, with a leading blank: base 10000 and ID 1 give " 10001".
    QString nr(long basis, long id) const { return core::zahltext(double(basis + id)); }
};

TEST_F(Buchhaltungsfenster, ListenNachNameUndNummer)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Buchen"));
    // Four fifths of the screen's 15360 twips, its 11520 twips less 450, at the top left.
    const QRectF lage = ctl::fenstergeometrie(w);
    EXPECT_EQ(lage.topLeft(), QPointF(0, 0));
    EXPECT_NEAR(lage.width(), 12288, 15);  // to the pixel of 15 twips
    EXPECT_DOUBLE_EQ(lage.height(), 11070);
    EXPECT_EQ(w->Label2->text(), QStringLiteral(" 1"));
    for (ctl::Gitter* g : {w->Grid1, w->Grid2, w->Grid3}) {
        EXPECT_EQ(g->text(0, 0), QStringLiteral("Nr"));
        EXPECT_EQ(g->text(0, 1), QStringLiteral("Konto"));
        EXPECT_DOUBLE_EQ(g->zeilenhöhe(1), 1);
        // 800 twips scaled to the 15360 twips wide screen: 640.
        EXPECT_DOUBLE_EQ(g->spaltenbreite(0), 640);
    }
    EXPECT_DOUBLE_EQ(w->Grid1->spaltenbreite(1), 2480);
    EXPECT_DOUBLE_EQ(w->Grid3->spaltenbreite(1), 3840);

    // The new database's address 1 is customer and supplier.
    const QString keiner = QStringLiteral("| Kein Adressat");
    // Sorted by name at first; " Kein Adressat" leads because it begins with a blank. Meier
    // appears only among the suppliers, and Nolte, who has neither role, in neither list.
    EXPECT_EQ(liste(w->Grid1), (QStringList{" 10001" + keiner, nr(10000, albers) + "|Albers", nr(10000, zander) + "|Zander"}));
    EXPECT_EQ(liste(w->Grid2), (QStringList{" 70001" + keiner, nr(70000, meier) + "|Meier"}));
    // The 13 ledger accounts plus the heading row and the row of one twip.
    EXPECT_EQ(w->Grid3->zeilen(), 15);
    EXPECT_EQ(liste(w->Grid3, 6), (QStringList{" 1571|Anrechenbare Vorsteuer 19%", " 1570|Anrechenbare Vorsteuer 7%",
                                              " 1200|Bankkonto", " 3970|Bestand Waren", " 400|Betriebsausstattung",
                                              " 1000|Kasse"}));

    // A heading click sorts that list; the booking text stays.
    w->Text2->setText(QStringLiteral("Miete"));
    klicken(w->Grid1, 0, 0);
    EXPECT_EQ(liste(w->Grid1), (QStringList{" 10001" + keiner, nr(10000, zander) + "|Zander", nr(10000, albers) + "|Albers"}));
    klicken(w->Grid3, 0, 0);
    // The numbers are compared as numbers: as text, 1000 would come before 400.
    EXPECT_EQ(liste(w->Grid3, 3), (QStringList{" 400|Betriebsausstattung", " 1000|Kasse", " 1200|Bankkonto"}));
    klicken(w->Grid1, 0, 1);
    EXPECT_EQ(liste(w->Grid1).value(1), nr(10000, albers) + "|Albers");
    EXPECT_EQ(w->Text2->text(), QStringLiteral("Miete"));
    // A click on a heading must not count as picking an account, so both account fields are still
    // empty.
    EXPECT_TRUE(w->Text3->text().isEmpty());
    EXPECT_TRUE(w->Text1->text().isEmpty());

    // F4 closes it and shows the main menu.
    QTest::keyClick(w, Qt::Key_F4);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Buchhaltung")));
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Schaltzentrale"))->isVisible());
}

TEST_F(Buchhaltungsfenster, KontenWählenMitSaldoUndAutomatiktext)
{
    // A balance is debit less credit. Account 3970 gets 100.5 - 0.25 = 100.25, the supplier 0 -
    // 100.25 = -100.25.
    posting(3970, 100.5, 0);
    posting(3970, 0, 0.25);
    posting(70000 + meier, 0, 100.25);
    ASSERT_NO_FATAL_FAILURE(öffnen());

    // Before either account field had the focus a pick goes to the credit field.
    klicken(w->Grid3, 5, 0);  // Bestand Waren
    EXPECT_EQ(w->Text1->text(), QStringLiteral(" 3970"));
    EXPECT_EQ(w->Label11->text(), QStringLiteral(" 100.25"));
    // This account brings no automatic text, so the booking text is a single blank. The focus
    // still moves on to it, as the credit account is the last one to pick.
    EXPECT_EQ(w->Text2->text(), QStringLiteral(" "));
    EXPECT_EQ(QApplication::focusWidget(), w->Text2);

    // The debit field had the focus last: the supplier goes there, the focus on to credit.
    klicken(w->Text3);
    // The Tag of the two account fields remembers which of them had the focus last. A click into a
    // list takes the focus away, so the focus itself could no longer say where the picked account
    // belongs.
    EXPECT_EQ(w->Text3->property("Tag").toString(), QStringLiteral("1"));
    EXPECT_EQ(w->Text1->property("Tag").toString(), QStringLiteral("0"));
    // Row 3 is Meier, since row 2 belongs to address 1.
    klicken(w->Grid2, 3, 1);
    EXPECT_EQ(w->Text3->text(), nr(70000, meier));
    EXPECT_EQ(w->Label9->text(), QStringLiteral("-100.25"));
    EXPECT_EQ(QApplication::focusWidget(), w->Text1);
    // Then a ledger account fills the credit field with its automatic text.
    klicken(w->Grid3, 0, 0);
    klicken(w->Grid3, 7, 1);  // 3400
    EXPECT_EQ(w->Text1->text(), QStringLiteral(" 3400"));
    EXPECT_EQ(w->Label11->text(), QStringLiteral(" 0"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("Versandkosten Einkauf 19% VSt."));
    EXPECT_EQ(QApplication::focusWidget(), w->Text2);
    EXPECT_EQ(w->Text3->text(), nr(70000, meier));

    // Enter shows the balance with the currency sign; no whole number, no balance.
    const struct {
        QLineEdit* feld;
        QLabel* saldo;
        const char* text;
        const char* angezeigt;
    } fälle[] = {{w->Text3, w->Label9, "3970", "€ 100,25"},
                 {w->Text1, w->Label11, "1000", "€ 0,00"},
                 {w->Text3, w->Label9, "12x", ""},
                 {w->Text1, w->Label11, "", ""},
                 {w->Text1, w->Label11, "70000", "€ 0,00"}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.text);
        // A marker text, so that a label emptied by Enter can be told from one that was not
        // touched.
        f.saldo->setText(QStringLiteral("alt"));
        ersetzen(f.feld, QString::fromUtf8(f.text));
        QTest::keyClick(f.feld, Qt::Key_Return);
        EXPECT_EQ(f.saldo->text(), QString::fromUtf8(f.angezeigt));
    }
    ersetzen(w->Text3, QString::number(70000 + meier));
    QTest::keyClick(w->Text3, Qt::Key_Return);
    EXPECT_EQ(w->Label9->text(), QStringLiteral("€ -100,25"));

    // Enter in the date moves on to the debit field.
    klicken(w->Datumin1);
    // The key goes to whatever widget the click gave the focus to, which need not be the date
    // field itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    warten();
    EXPECT_EQ(QApplication::focusWidget(), w->Text3);

    // A new activation empties the account, text and amount fields.
    w->Text4->setText(QStringLiteral("12"));
    w->Text5->setText(QStringLiteral("1"));
    // Another window has to become active in between; activating a window that is already active
    // would not bring a new activation.
    ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"));
    ctl::zeigen(menü);
    QApplication::setActiveWindow(menü);
    warten();
    QApplication::setActiveWindow(w);
    warten();
    for (QLineEdit* f : {w->Text1, w->Text2, w->Text3, w->Text4}) EXPECT_TRUE(f->text().isEmpty()) << f->objectName().toStdString();
    EXPECT_TRUE(w->Label9->text().isEmpty());
    EXPECT_TRUE(w->Label11->text().isEmpty());
    // The fifth field and the number in Label2 are not part of the reset.
    EXPECT_EQ(w->Text5->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral(" 1"));
}

TEST_F(Buchhaltungsfenster, BuchenPrüftUndSpeichertNichts)
{
    // Counted before the window opens and compared at the end, because several cases answer Yes to
    // adding an address or an account.
    const int adressen = wert(QStringLiteral("SELECT Count(*) FROM Adressen")).alsInt();
    ASSERT_NO_FATAL_FAILURE(öffnen());
    const QString konto = QStringLiteral("Konto existiert nicht!\nNeues Konto hinzufügen?");
    const QString adresse = QStringLiteral("Adresse existiert nicht!\nNeue Adresse hinzufügen?");
    const QString hinweis = QStringLiteral("Eingabe konnte nicht gespeichert werden");
    // Built only after öffnen(), as the cases hold pointers to the window's fields. If frage is
    // set, the case expects the question and then a notice; otherwise it expects just meldung, and
    // antwort is not used.
    const struct {
        const char* was;
        bool datum;
        QString soll, haben;
        QString frage;          // the question about a missing account, if any
        Knopf antwort;
        QString meldung;        // the one message otherwise
        QWidget* fokus;
    } fälle[] = {
        {"ohne Datum", false, "3970", "1000", "", Knopf::ok, "Datumseingabe fehlerhaft!", w->Datumin1},
        {"Soll leer", true, "", "1000", "", Knopf::ok, "Kontonummer fehlt!", w->Text3},
        {"Soll keine Zahl", true, "abc", "1000", "", Knopf::ok, "Kontonummer fehlt!", w->Text3},
        {"Sachkonto fehlt im Soll, Ja", true, "4711", "1000", konto, Knopf::ja, "", w->Text3},
        {"Sachkonto fehlt im Soll, Nein", true, "4711", "1000", konto, Knopf::nein, "", w->Text3},
        {"Kunde fehlt im Soll", true, QString::number(10000 + 999), "1000", adresse, Knopf::nein, "", w->Text3},
        {"Haben leer", true, "3970", "", "", Knopf::ok, "Kontonummer fehlt!", w->Text3},
        {"Sachkonto fehlt im Haben, Nein", true, "3970", "4711", konto, Knopf::nein, "", w->Text1},
        {"Sachkonto fehlt im Haben, Ja", true, "3970", "4711", konto, Knopf::ja, "", w->Text3},
        {"Lieferant fehlt im Haben", true, "3970", QString::number(70000 + 999), adresse, Knopf::nein, "", w->Text3},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.was);
        // Clears the record of earlier rounds, so the counts of shown messages below belong to
        // this case alone.
        dialoge->leeren();
        // A null QDate stands for the missing date.
        w->Datumin1->setzeDatum(f.datum ? QDate(2026, 3, 2) : QDate());
        w->Text3->setText(f.soll);
        w->Text1->setText(f.haben);
        if (!f.frage.isEmpty()) {
            dialoge->meldungBeantworten(f.antwort, f.frage);
            // The notice that the entry could not be saved follows the question whichever way it
            // was answered.
            dialoge->meldungBeantworten(Knopf::ok, hinweis);
        } else {
            dialoge->meldungBeantworten(Knopf::ok, f.meldung);
        }
        klicken(w->Command1);
        ASSERT_TRUE(dialoge.prüfen());
        const auto& gezeigt = dialoge->angezeigt();
        if (!f.frage.isEmpty()) {
            ASSERT_EQ(gezeigt.size(), 2u);
            EXPECT_EQ(gezeigt[0].titel, kWächter);
            EXPECT_EQ(gezeigt[0].symbol, Symbol::frage);
            EXPECT_EQ(gezeigt[0].knöpfe, platform::dialogs::Knöpfe::jaNein);
            EXPECT_EQ(gezeigt[1].titel, QStringLiteral("Hinweis"));
            EXPECT_EQ(gezeigt[1].symbol, Symbol::ausruf);
        } else {
            ASSERT_EQ(gezeigt.size(), 1u);
            // A missing date and a missing account number are reported differently: the first with
            // the title in kWächter and an exclamation symbol, the second with another title and
            // no symbol.
            EXPECT_EQ(gezeigt[0].titel, f.datum ? QStringLiteral("Vorbix") : kWächter);
            EXPECT_EQ(gezeigt[0].symbol, f.datum ? Symbol::keins : Symbol::ausruf);
        }
        EXPECT_EQ(QApplication::focusWidget(), f.fokus);
    }

    // Both accounts there, whatever the address's roles: no message, nothing stored.
    dialoge->leeren();
    // The ledger account 3970, the supplier Meier under a customer number and Nolte, who has no
    // role. The credit side uses the customer Zander under a supplier number. None of them raises
    // a message, so an existing address is enough.
    for (const QString& soll : {QStringLiteral("3970"), QString::number(10000 + meier), QString::number(70000 + ohneRolle)}) {
        w->Text3->setText(soll);
        w->Text1->setText(QString::number(70000 + zander));
        w->Text2->setText(QStringLiteral("Einkauf"));
        w->Text4->setText(QStringLiteral("119"));
        klicken(w->Command1);
        EXPECT_TRUE(dialoge->angezeigt().empty()) << soll.toStdString();
        // The entry stays in the fields after the click; only a new activation would empty them.
        EXPECT_EQ(w->Text3->text(), soll);
        EXPECT_EQ(w->Text4->text(), QStringLiteral("119"));
    }
    Verbindung f = schema::fibuVerbindung(QString::number(QDate::currentDate().year()), false);
    EXPECT_EQ(f.einzelwert(QStringLiteral("SELECT Count(*) FROM FibuKontoDaten")).alsInt(), 0);
    EXPECT_EQ(f.einzelwert(QStringLiteral("SELECT Count(*) FROM FibuJournal")).alsInt(), 0);
    // Still the 13 accounts from the start, so answering Yes to a new account added none. The same
    // holds for the address count below.
    EXPECT_EQ(f.einzelwert(QStringLiteral("SELECT Count(*) FROM FibuKonten")).alsInt(), 13);
    EXPECT_EQ(f.einzelwert(QStringLiteral("SELECT Wert FROM Einstellungen WHERE ID = 1")).alsInt(), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Adressen")).alsInt(), adressen);
    EXPECT_EQ(w->Label2->text(), QStringLiteral(" 1"));
}

} // namespace
