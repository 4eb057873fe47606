// The open invoices of the order window: the list with its total, the row
// selection, partial payments and the marking as paid (also after another
// workstation changed the open amount), the rights, and the way to the order.
#include "orders/fenster/umgebung.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "platform/controls/gitter.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace auftragstest {

namespace ctl = platform::controls;

// Checks the list of open invoices: which orders it holds, how the total adds up, and what a
// partial payment or the marking as paid leaves in the stored row. SetUp creates two orders that
// belong in the list and three that do not; the tests open it with listeÖffnen, pick a row by
// order number and press a button. Answers to the amount prompt and the questions are queued on
// dialoge beforehand, in the order they will be asked, because one click runs through all of them.
// A booked or refused payment fills the list again, so rows are then looked up and selected anew.
class OffeneRechnungen : public MitAuftragsfenster {
protected:
    // huber and adler are address keys, a and b order numbers. a is Huber's order with 100.00 open
    // and b Adler's with 250.50; together they make the total of 350.50.
    long huber = 0, adler = 0, a = 0, b = 0;

    void SetUp() override
    {
        MitAuftragsfenster::SetUp();
        // The questions about a payment put this sign before each amount, and the expected texts
        // in this file are written with it.
        core::zustand().Währungszeichen = QStringLiteral("€");
        huber = adresse(QStringLiteral("Huber"));
        adler = adresse(QStringLiteral("Adler"));
        a = rechnung(huber, Wert(100.0), {{QStringLiteral("RechNr"), 501}, {QStringLiteral("RechDat"), tag(2024, 3, 1)},
                                          {QStringLiteral("Titel"), QStringLiteral("Gala")}});
        // Without an invoice date it comes first.
        b = rechnung(adler, Wert(250.5), {{QStringLiteral("Titel"), QStringLiteral(" ")}});
        // Already paid, so it must not be listed.
        rechnung(huber, Wert(0.0), {{QStringLiteral("bezahlt"), true}});
        // Not invoiced yet. If it slipped into the list, the total would read 380.50.
        rechnung(huber, Wert(30.0), {{QStringLiteral("berechnet"), false}});
        rechnung(999, Wert(70.0), {});  // its customer's address is missing
    }

    long adresse(const QString& suchname)
    {
        return static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), suchname},
                                                                      {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    // Customer, open amount and event dates are set in any case; invoiced and unpaid are defaults
    // that the caller's map can override. An empty Wert for offen creates an order without a
    // stored open amount.
    long rechnung(long kunde, const Wert& offen, QMap<QString, Wert> werte)
    {
        werte.insert(QStringLiteral("AdressenID"), Wert(kunde));
        werte.insert(QStringLiteral("offen"), offen);
        if (!werte.contains(QStringLiteral("berechnet"))) werte.insert(QStringLiteral("berechnet"), true);
        if (!werte.contains(QStringLiteral("bezahlt"))) werte.insert(QStringLiteral("bezahlt"), false);
        // The event's dates, the same for each order here. The list's date column shows RechDat
        // instead, as 01.03.2024 for order a.
        werte.insert(QStringLiteral("Datum"), tag(2024, 2, 1));
        werte.insert(QStringLiteral("bisDatum"), tag(2024, 2, 2));
        return auftrag(werte);
    }
    ctl::Gitter* g() const { return f->offeneRechnungen; }
    // Opens the order window first and then triggers the menu action directly, without going
    // through the menu itself.
    void listeÖffnen()
    {
        öffnen();
        f->AnsichtOffene->trigger();
        warten();
    }
    // Reads a whole row across all columns, the one with the customer's key under an empty heading
    // included, so a comparison also catches a shifted column.
    QStringList zeile(int z) const
    {
        QStringList texte;
        for (int s = 0; s < g()->spalten(); ++s) texte << g()->text(z, s);
        return texte;
    }
    // Rows 0 and 1 are headings, so the search starts at 2. It compares the order number in column
    // 3, which is empty in the total row, and gives -1 if the order is not listed.
    int zeileVon(long auftragNr) const
    {
        for (int z = 2; z < g()->zeilen(); ++z)
            if (g()->text(z, 3) == QString::number(auftragNr)) return z;
        return -1;
    }
    // Both positions are viewport coordinates, and the small offsets move the click from the
    // cell's edge to its inside. The row must exist; callers pass a fixed row or the result of
    // zeileVon.
    void zeileKlicken(int z)
    {
        QTest::mouseClick(g()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(g()->columnViewportPosition(1) + 5, g()->rowViewportPosition(z) + 2));
        warten();
    }
    // Not the opposite of knöpfeGesperrt: if just some of the three buttons are enabled, both
    // functions return false and either expectation fails.
    bool knöpfeFrei() const { return f->Command14->isEnabled() && f->Command32->isEnabled() && f->Command33->isEnabled(); }
    bool knöpfeGesperrt() const { return !f->Command14->isEnabled() && !f->Command32->isEnabled() && !f->Command33->isEnabled(); }
    double offen(long n) { return wert(QStringLiteral("SELECT offen FROM Verleihaufträge WHERE AuftragNr = ?"), {n}).alsDouble(); }
    // Comes back as text: "-1" for paid and "0" for unpaid.
    QString bezahlt(long n) { return spalte(QStringLiteral("bezahlt"), n); }
    // Selects the order's row and presses the button for a partial payment. The answers must be
    // queued before the call, and the order must be in the list at that moment. Selecting each
    // time is needed because a refill clears the selection.
    void teilzahlung(long n)
    {
        zeileKlicken(zeileVon(n));
        klicken(f->Command33);
        warten();
    }
    // Two levels decide here: kalkulation whether the list opens at all, aufträge whether a
    // payment may be booked from it.
    void rechteSetzen(int kalkulation, int aufträge)
    {
        const long person = adresse(QStringLiteral("Angemeldet"));
        einfügen(QStringLiteral("Berechtigungen"), {{QStringLiteral("AdressenID"), Wert(person)},
                                                     {QStringLiteral("KalkulationVerleih"), kalkulation},
                                                     {QStringLiteral("Verleihaufträge"), aufträge}});
        core::zustand().AktuellerBenutzer = static_cast<std::int32_t>(person);
        core::zustand().BerechtigungenPrüfen = true;
    }
};

// Queued with each typed amount, so an answer is tied to the prompt with this text.
const QString kBetrag = QStringLiteral("Geben Sie den Betrag der Teilzahlung ein!");

// Puts the question together from finished texts and works out nothing itself. A test therefore
// states the rest on its own, for instance 60.00 for 40.00 on 100.00, and the window's arithmetic
// is checked against it.
QString teil(const QString& offen, const QString& gezahlt, const QString& rest)
{
    return QStringLiteral("Bisher offener Betrag: €%1\nGezahlter Betrag: €%2\nRestbetrag: €%3\nTeilzahlung erfassen?")
        .arg(offen, gezahlt, rest);
}

TEST_F(OffeneRechnungen, ListeMitSummeUndAuswahl)
{
    listeÖffnen();
    ASSERT_TRUE(f->Frame4->isVisible());
    // The menu and Command1 are locked while the list is open and must be free again after it is
    // closed with Command13.
    EXPECT_FALSE(f->Datei->menuAction()->isEnabled());
    EXPECT_FALSE(f->Command1->isEnabled());
    // Two heading rows, the two open orders and the total. The paid order, the one not invoiced
    // and the one without an address add no row.
    ASSERT_EQ(g()->zeilen(), 5);
    EXPECT_EQ(zeile(0), (QStringList{QStringLiteral("Datum"), QStringLiteral(" Kunde"), QString(), QStringLiteral("Auftragnr"),
                                     QStringLiteral(" Veranstaltungstitel"), QStringLiteral("Betrag"), QStringLiteral("Rechn.-Nr")}));
    // Without an invoice date and number the first cell holds a single space and the last an empty
    // text; the comparison tells these apart.
    EXPECT_EQ(zeile(2), (QStringList{QStringLiteral(" "), QStringLiteral("Adler"), QString::number(adler), QString::number(b),
                                     QStringLiteral(" "), QStringLiteral("250.50"), QString()}));
    EXPECT_EQ(zeile(3), (QStringList{QStringLiteral("01.03.2024"), QStringLiteral("Huber"), QString::number(huber), QString::number(a),
                                     QStringLiteral("Gala"), QStringLiteral("100.00"), QStringLiteral("501")}));
    // 100.00 and 250.50. The amounts of the three orders left out would show up here as well.
    EXPECT_EQ(zeile(4), (QStringList{QStringLiteral("Summe:"), QString(), QString(), QString(), QString(), QStringLiteral("350.50"),
                                     QString()}));
    EXPECT_TRUE(knöpfeGesperrt());

    // Headings and the total row select nothing.
    for (int z : {0, 4}) {
        zeileKlicken(z);
        EXPECT_TRUE(knöpfeGesperrt()) << z;
    }
    zeileKlicken(3);
    EXPECT_TRUE(knöpfeFrei());
    // The selected row gets a text colour of its own, and the other row keeps 0.
    EXPECT_EQ(g()->vordergrund(3, 1), 0x0000FF);
    EXPECT_EQ(g()->vordergrund(2, 1), 0);

    klicken(f->Command13);
    EXPECT_FALSE(f->Frame4->isVisible());
    EXPECT_TRUE(f->Datei->menuAction()->isEnabled());
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(OffeneRechnungen, OhneOffeneRechnungNurDieKöpfe)
{
    db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET bezahlt = True"));
    listeÖffnen();
    // Only the headings: an empty list has no total row either.
    EXPECT_EQ(g()->zeilen(), 2);
    EXPECT_TRUE(knöpfeGesperrt());
}

// Two payments in a row on the same order. The first leaves a rest and keeps the order listed; the
// second meets the open amount exactly, gets a different question and takes the order out of the
// list.
TEST_F(OffeneRechnungen, VierzigDannSechzigAufHundert)
{
    listeÖffnen();
    dialoge->eingabeBeantworten(QStringLiteral("40"), kBetrag);
    dialoge->meldungBeantworten(Knopf::ja, teil(QStringLiteral("100.00"), QStringLiteral("40.00"), QStringLiteral("60.00")));
    teilzahlung(a);
    ASSERT_TRUE(dialoge.prüfen());
    // Fatal because the lines below index both entries: first the prompt for the amount, then the
    // question.
    ASSERT_EQ(dialoge->angezeigt().size(), 2u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(dialoge->angezeigt()[0].vorschlag, QString());
    EXPECT_EQ(dialoge->angezeigt()[1].titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt()[1].symbol, platform::dialogs::Symbol::frage);
    EXPECT_EQ(dialoge->angezeigt()[1].knöpfe, platform::dialogs::Knöpfe::jaNein);
    EXPECT_EQ(offen(a), 60.0);
    EXPECT_EQ(bezahlt(a), QStringLiteral("0"));
    ASSERT_GE(zeileVon(a), 2);
    EXPECT_EQ(g()->text(zeileVon(a), 5), QStringLiteral("60.00"));
    // 60.00 left on a and 250.50 on b. The total sits in row 4 as before, since no order has
    // dropped out.
    EXPECT_EQ(g()->text(4, 5), QStringLiteral("310.50"));
    EXPECT_TRUE(knöpfeGesperrt());  // the refill cleared the selection

    dialoge->eingabeBeantworten(QStringLiteral("60"), kBetrag);
    // 60 equals what is open by now, so the window asks about marking the order as paid instead of
    // naming a rest.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Der Zahlungsbetrag entspricht dem offenen Betrag\n"
                                                          "Auftrag als bezahlt markieren?"));
    teilzahlung(a);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(offen(a), 0.0);
    EXPECT_EQ(bezahlt(a), QStringLiteral("-1"));
    EXPECT_EQ(zeileVon(a), -1);
    // Two headings, order b and the total.
    EXPECT_EQ(g()->zeilen(), 4);
}

// A run of the payment dialogue as a list of steps, with the state expected in the row afterwards.
// The second text of a step tells its kind: if it is empty, the first value answers the amount
// prompt, where nullopt stands for cancel; otherwise it is the text of a message.
struct Zahlungsfall {
    std::vector<std::pair<std::optional<QString>, QString>> schritte;  // a prompt's answer, or a question's text (answered Yes)
    // Open amount stored at the end; 100.0 means that nothing was booked.
    double offen;
    // As text, the way bezahlt() returns it.
    const char* bezahlt;
};
// The answer typed first names the case.
std::string zahlungsname(const Zahlungsfall& f)
{
    return testumgebung::fallname(QStringLiteral("Betrag ") + f.schritte.front().first.value_or(QString()));
}
void PrintTo(const Zahlungsfall& f, std::ostream* os) { *os << zahlungsname(f); }

class Teilzahlung : public OffeneRechnungen, public ::testing::WithParamInterface<Zahlungsfall> {};

TEST_P(Teilzahlung, AufHundert)
{
    const Zahlungsfall fall = GetParam();
    listeÖffnen();
    // All steps are queued before the click, since the prompts and messages follow one another
    // inside that single click.
    for (const auto& [antwort, frage] : fall.schritte) {
        if (frage.isEmpty())
            dialoge->eingabeBeantworten(antwort, kBetrag);
        else
            dialoge->meldungBeantworten(frage == QStringLiteral("Eingabe unzulässig!") ? Knopf::ok : Knopf::ja, frage);
    }
    teilzahlung(a);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(offen(a), fall.offen);
    EXPECT_EQ(bezahlt(a), QString::fromLatin1(fall.bezahlt));
}

// Declared after the test body, which therefore spells the text out itself. The two must stay the
// same, or these steps would be answered with Yes instead of OK.
const QString kUnzulässig = QStringLiteral("Eingabe unzulässig!");

// 150 on 100.00 settles the order, and the 50.00 beyond it are dropped. 12,5 is read with a
// decimal comma: 100.00 less 12.50 leaves 87.50. The last two cases book nothing, one ended by an
// empty entry and the other by cancel, each after a wrong entry that brought the prompt back.
INSTANTIATE_TEST_SUITE_P(
    Fälle, Teilzahlung,
    ::testing::Values(
        // More than open: the rest is named, and recorded nowhere.
        Zahlungsfall{{{QStringLiteral("150"), QString()},
                      {std::nullopt, QStringLiteral("Der Zahlungsbetrag übersteigt den offenen Betrag!\n"
                                                    "Gezahlter Betrag: €150.00\nOffener Betrag: €100.00\nRestbetrag: €50.00\n"
                                                    "Wenn Sie den Ja-Button Klicken dann wird der Auftrag als bezahlt markiert.\n"
                                                    "Der Restbetrag bleibt unberücksichtigt.\n")}},
                     0.0, "-1"},
        Zahlungsfall{{{QStringLiteral("12,5"), QString()},
                      {std::nullopt, teil(QStringLiteral("100.00"), QStringLiteral("12.50"), QStringLiteral("87.50"))}},
                     87.5, "0"},
        // Below one cent, or no number: asked again; empty or cancel ends it.
        Zahlungsfall{{{QStringLiteral("0"), QString()}, {std::nullopt, kUnzulässig}, {QStringLiteral("0,004"), QString()},
                      {std::nullopt, kUnzulässig}, {QString(), QString()}},
                     100.0, "0"},
        Zahlungsfall{{{QStringLiteral("abc"), QString()}, {std::nullopt, kUnzulässig}, {std::nullopt, QString()}}, 100.0, "0"}),
    [](const auto& i) { return zahlungsname(i.param); });

TEST_F(OffeneRechnungen, NeinÄndertNichts)
{
    listeÖffnen();
    dialoge->eingabeBeantworten(QStringLiteral("40"), kBetrag);
    dialoge->meldungBeantworten(Knopf::nein);
    teilzahlung(a);
    EXPECT_EQ(offen(a), 100.0);
    // Nothing was written and the list was not filled again, so the row stays selected and another
    // try needs no new click on it.
    EXPECT_TRUE(knöpfeFrei());
}

// The payment rests on the amount the list shows. If the stored amount has changed since, the
// window books nothing, says so and fills the list again; a second try on the new amount then goes
// through.
TEST_F(OffeneRechnungen, ZahlungNachÄnderungAmAnderenArbeitsplatz)
{
    listeÖffnen();
    // Done after the list was filled: the grid still shows 100.00 while the row holds 80.
    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET offen = 80 WHERE AuftragNr = ?"), {a});
    const QString geändert = QStringLiteral("Der offene Betrag dieses Auftrags wurde inzwischen geändert!\n"
                                            "Die Zahlung wurde nicht erfasst. Die Liste zeigt jetzt den gespeicherten Stand.");
    dialoge->eingabeBeantworten(QStringLiteral("40"), kBetrag);
    // Still worked out from the listed 100.00. The difference comes up only after the Yes, and the
    // message queued next reports it.
    dialoge->meldungBeantworten(Knopf::ja, teil(QStringLiteral("100.00"), QStringLiteral("40.00"), QStringLiteral("60.00")));
    dialoge->meldungBeantworten(Knopf::ok, geändert);
    teilzahlung(a);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(offen(a), 80.0);
    EXPECT_EQ(g()->text(zeileVon(a), 5), QStringLiteral("80.00"));

    // On the amount now listed the payment goes through.
    dialoge->eingabeBeantworten(QStringLiteral("40"), kBetrag);
    // The question now starts from 80.00, and 40.00 paid leaves 40.00.
    dialoge->meldungBeantworten(Knopf::ja, teil(QStringLiteral("80.00"), QStringLiteral("40.00"), QStringLiteral("40.00")));
    teilzahlung(a);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(offen(a), 40.0);

    // Marked paid meanwhile: the marking here books nothing and the list drops it.
    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET bezahlt = True, offen = 0 WHERE AuftragNr = ?"), {b});
    zeileKlicken(zeileVon(b));
    dialoge->meldungBeantworten(Knopf::ok, geändert);
    // The marking asks no question first, so the message is the one dialogue expected here.
    klicken(f->Command14);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(zeileVon(b), -1);

    // The refused marking filled the list again, so a has to be selected once more. Marking it as
    // paid clears its remaining 40.00.
    zeileKlicken(zeileVon(a));
    klicken(f->Command14);
    EXPECT_EQ(bezahlt(a), QStringLiteral("-1"));
    EXPECT_EQ(offen(a), 0.0);
    // Both orders are paid, and just the headings are left.
    EXPECT_EQ(g()->zeilen(), 2);
}

TEST_F(OffeneRechnungen, RechteZumÖffnenUndZumZahlen)
{
    // No level for the calculation: the list must stay shut although the level for orders is 3.
    rechteSetzen(0, 3);
    öffnen();
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    f->AnsichtOffene->trigger();
    warten();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->Frame4->isVisible());
    EXPECT_TRUE(f->Datei->menuAction()->isEnabled());

    // Changed while the window is open and expected to count at the next action, so the rights
    // must not be remembered from the first attempt. Level 1 is enough to see the list but not to
    // book a payment.
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET KalkulationVerleih = 1, [Verleihaufträge] = 1"));
    f->AnsichtOffene->trigger();
    warten();
    ASSERT_TRUE(f->Frame4->isVisible());
    zeileKlicken(zeileVon(a));
    // The two buttons that write a payment. Each has to raise its own refusal, and the row must
    // stay as it was.
    for (QPushButton* k : {f->Command14, f->Command33}) {
        dialoge->meldungBeantworten(Knopf::ok, kRecht);
        klicken(k);
        warten();
    }
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(offen(a), 100.0);
    EXPECT_EQ(bezahlt(a), QStringLiteral("0"));
}

// Command32 leaves the list and shows the selected order. Unsaved text of the order shown until
// then has to be stored first, or the change of order would lose it.
TEST_F(OffeneRechnungen, AuftragAnzeigenSpeichertDenGezeigtenZuerst)
{
    const long gezeigt = auftrag({{QStringLiteral("Datum"), tag(2000, 1, 1)}, {QStringLiteral("bisDatum"), tag(2000, 1, 2)},
                                  {QStringLiteral("Titel"), QStringLiteral("Fest")}});
    öffnen();
    // Brings a particular order into the window, so the test knows which row the typed "!" belongs
    // to.
    ASSERT_TRUE(core::auftragÖffnen(static_cast<std::int32_t>(gezeigt)));
    tippen(f->VTitel, QStringLiteral("!"));
    f->AnsichtOffene->trigger();
    warten();
    zeileKlicken(zeileVon(a));
    klicken(f->Command32);
    // Stored in the order that was left. The lines below then check that the window has moved on
    // to a.
    EXPECT_EQ(spalte(QStringLiteral("Titel"), gezeigt), QStringLiteral("Fest!"));
    EXPECT_EQ(f->AuftragNr->text(), QString::number(a));
    EXPECT_EQ(f->VTitel->text(), QStringLiteral("Gala"));
    EXPECT_FALSE(f->Frame4->isVisible());
    EXPECT_TRUE(f->Datei->menuAction()->isEnabled());
}

// The paid sum stays with the order: 40,00 and then 60,00 on 100,00 make 100,00
// paid, and the marking of the rest adds what was open.
TEST_F(OffeneRechnungen, GezahltesBleibtBeimAuftrag)
{
    // Gives -1 if no paid sum is stored, so that a missing value cannot pass for a payment of 0.
    const auto gezahlt = [&](long n) {
        const Wert w = wert(QStringLiteral("SELECT gezahlt FROM Verleihaufträge WHERE AuftragNr = ?"), {n});
        return w.istNull() ? -1.0 : w.alsDouble();
    };
    listeÖffnen();
    dialoge->eingabeBeantworten(QStringLiteral("40"), kBetrag);
    dialoge->meldungBeantworten(Knopf::ja, teil(QStringLiteral("100.00"), QStringLiteral("40.00"), QStringLiteral("60.00")));
    teilzahlung(a);
    EXPECT_EQ(gezahlt(a), 40.0);
    // The booked payment filled the list again and cleared the selection, so the row is clicked
    // once more before the marking.
    zeileKlicken(zeileVon(a));
    klicken(f->Command14);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(offen(a), 0.0);
    // The 40.00 paid first and the 60.00 still open at the marking.
    EXPECT_EQ(gezahlt(a), 100.0);
    EXPECT_EQ(bezahlt(a), QStringLiteral("-1"));
    // A payment beyond the open amount counts the open amount paid.
    dialoge->eingabeBeantworten(QStringLiteral("300"), kBetrag);
    // Queued without a text, as this test is about the stored sum and not the wording of the
    // question.
    dialoge->meldungBeantworten(Knopf::ja);
    teilzahlung(b);
    EXPECT_TRUE(dialoge.prüfen());
    // 300 was typed but 250.50 was open, so the remaining 49.50 are not counted as paid.
    EXPECT_EQ(gezahlt(b), 250.5);
}

// An invoiced order whose open amount was never stored: a partial payment
// goes on from the end amount of its invoice, its positions' 100,00 net at
// 19 % (119,00), less what was paid on it before (19,00).
TEST_F(OffeneRechnungen, TeilzahlungOhneGespeichertenOffenenBetrag)
{
    // The end amount of the invoice depends on the tax rate, so the rates are fixed here before
    // the list is opened. Another rate would change the 100.00 expected in the question.
    core::zustand().Mehrwertsteuersatz = 19;
    core::zustand().ErmäßigterSteuersatz = 7;
    // The empty Wert leaves the open amount without a value, which is not the same as an open
    // amount of 0.
    const long ohne = rechnung(huber, Wert(), {{QStringLiteral("RechNr"), 502}, {QStringLiteral("RechDat"), tag(2024, 3, 2)},
                                              {QStringLiteral("gezahlt"), Wert(19.0)}});
    // The order's single position: quantity 1, one day and a price of 100.0 give the net 100.00.
    einfügen(QStringLiteral("Auftragsdetaills"), {{QStringLiteral("AuftragID"), Wert(ohne)}, {QStringLiteral("HerkunftID"), 6},
                                                 {QStringLiteral("ArtikelID"), 0}, {QStringLiteral("Artikel"), QStringLiteral("Bühne")},
                                                 {QStringLiteral("Rechnungstext"), QStringLiteral("Bühne")}, {QStringLiteral("Anzahl"), 1},
                                                 {QStringLiteral("Tage"), 1.0}, {QStringLiteral("Preis"), 100.0},
                                                 {QStringLiteral("Steuer"), 2}, {QStringLiteral("gelöscht"), false},
                                                 {QStringLiteral("zuID"), 0}, {QStringLiteral("BereichID"), 1}});
    listeÖffnen();
    ASSERT_GE(zeileVon(ohne), 2);
    // The list shows an empty cell, not 0.00 and not a calculated amount. The amount due is worked
    // out when the payment is entered.
    EXPECT_EQ(g()->text(zeileVon(ohne), 5), QString());
    dialoge->eingabeBeantworten(QStringLiteral("30"), kBetrag);
    dialoge->meldungBeantworten(Knopf::ja, teil(QStringLiteral("100.00"), QStringLiteral("30.00"), QStringLiteral("70.00")));
    teilzahlung(ohne);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(offen(ohne), 70.0);
    EXPECT_EQ(bezahlt(ohne), QStringLiteral("0"));
    // The 19.00 paid before plus the 30.00 of this payment. The open amount, 70.00 from now on, is
    // stored for the first time.
    EXPECT_EQ(wert(QStringLiteral("SELECT gezahlt FROM Verleihaufträge WHERE AuftragNr = ?"), {ohne}).alsDouble(), 49.0);
    EXPECT_EQ(g()->text(zeileVon(ohne), 5), QStringLiteral("70.00"));
}

// The payment against another workstation that acts between the answer and
// the write: a payment recorded there, the order marked paid there, the
// invoice printed again there. The payment is refused with its message, the
// list shows the stored state, nothing of it is booked.
struct Zahlungsstörung {
    const char* name;
    // Takes the order number as its single parameter.
    const char* sql;  // PLATZ2's write on order a
    // For a disturbed case this is the amount the other workstation wrote, with none of the 40.00
    // taken off.
    double offenDanach;
    double gezahltDanach;  // -1: none
};
void PrintTo(const Zahlungsstörung& f, std::ostream* os) { *os << f.name; }

class ZahlungZwischendurch : public OffeneRechnungen, public ::testing::WithParamInterface<Zahlungsstörung> {};

// The other workstation acts inside the payment, not before it as in the test above. The list and
// the question are thus still right when the user answers, and the change can be noticed only at
// the write itself.
TEST_P(ZahlungZwischendurch, Teilzahlung)
{
    const Zahlungsstörung& fall = GetParam();
    // Works on the same database file under a workstation name of its own.
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    listeÖffnen();
    dialoge->eingabeBeantworten(QStringLiteral("40"), kBetrag);
    dialoge->meldungBeantworten(Knopf::ja, teil(QStringLiteral("100.00"), QStringLiteral("40.00"), QStringLiteral("60.00")));
    // A case without SQL passes through the same hook but expects no message, so it shows that the
    // hook by itself does not make the payment fail.
    const bool gestört = QString::fromUtf8(fall.sql) != QString();
    if (gestört)
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der offene Betrag dieses Auftrags wurde inzwischen geändert!\n"
                                                              "Die Zahlung wurde nicht erfasst. Die Liste zeigt jetzt den "
                                                              "gespeicherten Stand."));
    {
        // The function is handed over here and runs during teilzahlung below. It captures by
        // reference, and the block keeps the hook from outliving the payment it belongs to.
        testumgebung::Dazwischen dazwischen(platz2, [&] {
            if (gestört) core::zustand().Datenbank.ausführen(QString::fromUtf8(fall.sql), {Wert(a)});
        });
        teilzahlung(a);
        // Makes sure the hook was reached. Without this check a disturbed case could not be told
        // from one where the other write never ran.
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(offen(a), fall.offenDanach);
    // Hides the fixture's g() for the rest of this test: here the name is the stored paid sum, not
    // the grid.
    const Wert g = wert(QStringLiteral("SELECT gezahlt FROM Verleihaufträge WHERE AuftragNr = ?"), {a});
    // A missing sum becomes -1, the value the cases use for it, and so stays different from 0.
    EXPECT_EQ(g.istNull() ? -1.0 : g.alsDouble(), fall.gezahltDanach);
    if (gestört) EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
}

// Undisturbed, 40 on 100 leaves 60 open and 40 paid. In the other cases the expected numbers are
// those of the other workstation's write, for instance 80 and 20; where that write sets no paid
// sum, none may appear, hence the -1.
INSTANTIATE_TEST_SUITE_P(
    Fälle, ZahlungZwischendurch,
    ::testing::Values(Zahlungsstörung{"Ungestört", "", 60, 40},
                      Zahlungsstörung{"AndereZahlung", "UPDATE Verleihaufträge SET offen = 80, gezahlt = 20 WHERE AuftragNr = ?", 80, 20},
                      Zahlungsstörung{"BezahltMarkiert", "UPDATE Verleihaufträge SET bezahlt = True, offen = 0 WHERE AuftragNr = ?", 0, -1},
                      Zahlungsstörung{"NeuGedruckt", "UPDATE Verleihaufträge SET offen = 178.5 WHERE AuftragNr = ?", 178.5, -1}),
    testumgebung::NachName());

} // namespace auftragstest
