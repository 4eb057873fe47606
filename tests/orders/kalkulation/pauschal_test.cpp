// The flat total price (typed net or gross, under the order's lock, stored,
// removed when a position has another rate) and the renumbering of the
// positions by a click on the heading of the first column.
#include "umgebung.h"

#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kalkulationstest {

// Types into the flat price boxes and presses the save button, then checks the window and the
// order's row in the table separately, because a shown price need not be a stored one. Typing
// takes the order's lock, saving runs the tax rate check, writes the price and gives the lock
// back, so the tests follow that order. Expected messages are queued on `dialoge` before the
// action that raises them. The last test leaves prices aside and clicks the grid heading to number
// positions across areas.
class Pauschalpreis : public MitKalkulation {
protected:
    // Read straight from the order's row: "0" stands for a free order, otherwise the text is the
    // name of the workstation holding it.
    QString gesperrt() { return spalte(QStringLiteral("gesperrt"), n); }
    // Bypasses the window, so a test can tell a price that was stored from one that only stands in
    // the box. 0 means no flat price.
    double gesamtpreis() { return wert(QStringLiteral("SELECT Gesamtpreis FROM Verleihaufträge WHERE AuftragNr = ?"), {n}).alsDouble(); }
    void speichern()
    {
        QTest::mouseClick(k->Command8, Qt::LeftButton);
        warten();
    }
};

// The box typed into keeps its text as typed, while the other two amounts are computed at 19 % and
// shown with two decimals. Typed gross 100 gives 100 / 1,19 = 84,03 net and 100 - 84,03 = 15,97
// VAT. At net 0.05 the VAT of 0,0095 is shown as 0,01 and the gross of 0,0595 as 0,06. The point
// is accepted as a decimal sign, and text that is no number counts as 0.
TEST_F(Pauschalpreis, NettoUndBruttoRechnenZumStandardsatz)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    const struct {
        bool brutto;
        const char* getippt;
        const char* netto;
        const char* mwst;
        const char* endbetrag;
    } fälle[] = {{false, "100", "100", "19,00", "119,00"},   {true, "119", "100,00", "19,00", "119"},
                 {true, "100", "84,03", "15,97", "100"},      {false, "84,03", "84,03", "15,97", "100,00"},
                 {false, "0.05", "0.05", "0,01", "0,06"},     {false, "abc", "abc", "0,00", "0,00"}};
    for (const auto& fall : fälle) {
        // Only the typed box is emptied here. The opposite box still holds the amount of the case
        // before, so the calculation has to overwrite it.
        orders::Eingabefeld* feld = fall.brutto ? k->Text30 : k->Text29;
        feld->clear();
        tippen(feld, QString::fromLatin1(fall.getippt));
        // Leaving the box makes the amounts agree with its final text.
        k->Grid1->setFocus();
        warten();
        EXPECT_EQ(k->Text29->text(), QString::fromLatin1(fall.netto)) << fall.getippt;
        EXPECT_EQ(k->Label55->text(), QString::fromLatin1(fall.mwst)) << fall.getippt;
        EXPECT_EQ(k->Text30->text(), QString::fromLatin1(fall.endbetrag)) << fall.getippt;
    }
    // Nothing in the loop saves, so the typed amounts alone must have set this mark.
    EXPECT_EQ(k->StatusBar1->text(3), QStringLiteral("Auftrag nicht gespeichert!"));
    // Even "abc" passes without a message; it is simply computed as 0.
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

// Follows the lock through a whole cycle: refused while PLATZ2 holds it, taken as PLATZ1 by the
// first accepted key, and back to "0" after saving.
TEST_F(Pauschalpreis, UnterFremderSperreAbgelehntSonstGespeichertUndFreigegeben)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = 'PLATZ2' WHERE AuftragNr = ?"), {n});
    // Two answers for the two keys of "50": each key asks for the lock anew and is refused on its
    // own.
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kFremd);
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kFremd);
    tippen(k->Text29, QStringLiteral("50"));
    EXPECT_EQ(k->Text29->text(), QString());
    EXPECT_EQ(k->StatusBar1->text(3), QString());
    EXPECT_EQ(gesperrt(), QStringLiteral("PLATZ2"));

    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = '0' WHERE AuftragNr = ?"), {n});
    tippen(k->Text29, QStringLiteral("100"));
    EXPECT_EQ(gesperrt(), QStringLiteral("PLATZ1"));
    // 11,90 is 10 x 1,19: the gross belongs to the text before the last 0 was typed. Saving below
    // brings it up to 100 x 1,19 = 119,00.
    EXPECT_EQ(k->Text30->text(), QStringLiteral("11,90"));  // one key behind while typing
    EXPECT_EQ(k->StatusBar1->text(3), QStringLiteral("Auftrag nicht gespeichert!"));
    speichern();
    EXPECT_EQ(k->Text30->text(), QStringLiteral("119,00"));
    EXPECT_DOUBLE_EQ(gesamtpreis(), 100);
    EXPECT_EQ(gesperrt(), QStringLiteral("0"));
    EXPECT_EQ(k->StatusBar1->text(3), QString());

    // A new activation shows the stored price.
    k->Text29->clear();
    // The net box was emptied just before, so the 100,00 below can only come from the stored
    // price. Loaded prices get two decimals, unlike the typed "100".
    wiederAktivieren();
    EXPECT_EQ(k->Text29->text(), QStringLiteral("100,00"));
    EXPECT_EQ(k->Label55->text(), QStringLiteral("19,00"));
    EXPECT_EQ(k->Text30->text(), QStringLiteral("119,00"));

    // An empty net box stores 0: no flat price.
    k->Text29->clear();
    // The box is already empty, so the backspace changes no text. It is there for the key press,
    // since typing is what takes the lock that saving needs.
    tippen(k->Text29, QStringLiteral("\b"));
    speichern();
    EXPECT_EQ(k->Text29->text(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(gesamtpreis(), 0);
}

// Having taken the lock while typing is not enough: saving looks at the lock in the table again.
// On refusal the stored price and the other workstation's lock stay untouched, and the typed text
// and the unsaved mark remain.
TEST_F(Pauschalpreis, OhneEigeneSperreNichtGespeichertUndGemeldet)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    tippen(k->Text29, QStringLiteral("80"));
    // Another workstation took the order meanwhile.
    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = 'PLATZ2' WHERE AuftragNr = ?"), {n});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Gesamtpreis wurde nicht gespeichert!\n"
                                                          "Der Auftrag ist nicht für diesen Arbeitsplatz gesperrt."));
    speichern();
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_DOUBLE_EQ(gesamtpreis(), 0);
    EXPECT_EQ(gesperrt(), QStringLiteral("PLATZ2"));
    EXPECT_EQ(k->StatusBar1->text(3), QStringLiteral("Auftrag nicht gespeichert!"));
    EXPECT_EQ(k->Text29->text(), QStringLiteral("80"));
}

// The right is checked at both ends, which is why two answers are queued: one for the key, one for
// the save button. The refused key leaves no text and takes no lock.
TEST_F(Pauschalpreis, OhneSchreibrechtKeineTasteUndKeinSpeichern)
{
    rechte(3);
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET KalkulationVerleih = 1"));
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    tippen(k->Text29, QStringLiteral("5"));
    speichern();
    EXPECT_EQ(k->Text29->text(), QString());
    EXPECT_EQ(gesperrt(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(gesamtpreis(), 0);
}

// istPauschalPreiszulässig() is more than a question: when it finds a position at another rate it
// also sets the stored price to 0 and empties the three boxes, provided the order's lock can be
// had.
TEST_F(Pauschalpreis, EntferntBeiAnderemSteuersatzAberNichtUnterFremderSperre)
{
    // Steuer 2 counts as the standard rate here; 0 and 1 count as other rates. The second position
    // would forbid the price if it were not deleted.
    const long ermäßigt = position({{QStringLiteral("HerkunftID"), 6}, {QStringLiteral("Steuer"), 2}});
    position({{QStringLiteral("HerkunftID"), 6}, {QStringLiteral("Steuer"), 0}, {QStringLiteral("gelöscht"), true}});
    db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET Gesamtpreis = 250 WHERE AuftragNr = ?"), {n});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    // Only the standard rate, a deleted position aside: allowed, nothing changes.
    EXPECT_TRUE(k->istPauschalPreiszulässig(n));
    EXPECT_DOUBLE_EQ(gesamtpreis(), 250);

    // Only the rate of the existing position changes, so nothing else can explain the refusals
    // that follow.
    db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET Steuer = 1 WHERE DetaillID = ?"), {ermäßigt});
    const QString meldung = QStringLiteral("Sobald eine Postion mit einem anderen Steuersatz als 19%\n"
                                           "enthalten ist, macht der Pauschalpreis keinen Sinn!");
    // Another workstation holds the order: the price stays, the holder is named.
    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = 'PLATZ2' WHERE AuftragNr = ?"), {n});
    // The order of the two answers matters: first the tax rate message, then the one about the
    // lock that prevents the removal.
    dialoge->meldungBeantworten(Knopf::ok, meldung);
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kFremd);
    EXPECT_FALSE(k->istPauschalPreiszulässig(n));
    EXPECT_DOUBLE_EQ(gesamtpreis(), 250);
    EXPECT_EQ(k->Text29->text(), QStringLiteral("250,00"));

    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = '0' WHERE AuftragNr = ?"), {n});
    dialoge->meldungBeantworten(Knopf::ok, meldung);
    EXPECT_FALSE(k->istPauschalPreiszulässig(n));
    EXPECT_DOUBLE_EQ(gesamtpreis(), 0);
    EXPECT_EQ(k->Text29->text(), QString());
    EXPECT_EQ(k->Text30->text(), QString());
    EXPECT_EQ(k->Label55->text(), QString());
    // Two messages from the call under the foreign lock and one from the call that removed the
    // price.
    ASSERT_EQ(dialoge->angezeigt().size(), 3u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt()[0].symbol, platform::dialogs::Symbol::keins);

    // No flat price: false without a message.
    EXPECT_FALSE(k->istPauschalPreiszulässig(n));
    EXPECT_EQ(dialoge->angezeigt().size(), 3u);
}

// "&Speichern" runs the check that follows a booking: beside a position at
// another rate than the standard one the typed price is refused with the
// check's message and not kept; beside standard-rate positions it is stored.
TEST_F(Pauschalpreis, GespeichertNurWennAllePositionenZumStandardsatz)
{
    const long pos = position({{QStringLiteral("HerkunftID"), 6}, {QStringLiteral("Steuer"), 1}});
    const QString meldung = QStringLiteral("Sobald eine Postion mit einem anderen Steuersatz als 19%\n"
                                           "enthalten ist, macht der Pauschalpreis keinen Sinn!");
    struct Fall {
        int steuer;
        bool erlaubt;
    };
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    // The allowed rate comes last, so both refused cases run with no price stored before them.
    for (const Fall& fall : {Fall{1, false}, Fall{0, false}, Fall{2, true}}) {
        SCOPED_TRACE(fall.steuer);
        db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET Steuer = ? WHERE DetaillID = ?"), {fall.steuer, pos});
        k->Text29->clear();
        tippen(k->Text29, QStringLiteral("1200"));
        // The lock is taken while typing even beside a position at another rate; the rate only
        // matters when saving.
        EXPECT_EQ(gesperrt(), QStringLiteral("PLATZ1"));
        if (!fall.erlaubt) dialoge->meldungBeantworten(Knopf::ok, meldung);
        speichern();
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_DOUBLE_EQ(gesamtpreis(), fall.erlaubt ? 1200 : 0);
        // The lock is given back and the unsaved mark cleared in both outcomes. A price refused
        // for its rate is dropped, so nothing remains to be saved.
        EXPECT_EQ(gesperrt(), QStringLiteral("0"));
        EXPECT_EQ(k->StatusBar1->text(3), QString());
        // An accepted whole amount stays as typed. For 1200 the VAT is 228,00 and the gross
        // 1428,00.
        EXPECT_EQ(k->Text29->text(), fall.erlaubt ? QStringLiteral("1200") : QString());
        EXPECT_EQ(k->Text30->text(), fall.erlaubt ? QStringLiteral("1428,00") : QString());
        EXPECT_EQ(k->Label55->text(), fall.erlaubt ? QStringLiteral("228,00") : QString());
        if (!fall.erlaubt) {
            EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
            EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::keins);
        }
        // Empties the list of shown dialogs, so back() in a later case cannot find a message of an
        // earlier one.
        dialoge->leeren();
    }
}

// The flat price is money: stored to the cent as the documents print it
// (halves away from zero), and shown so; a price below nothing is refused
// with a message and nothing is stored.
TEST_F(Pauschalpreis, AufDenCentUndNichtNegativ)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    // Exactly half a cent: rounding away from zero gives 250,00, whereas cutting off would give
    // 249,99.
    tippen(k->Text29, QStringLiteral("249,995"));
    speichern();
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_DOUBLE_EQ(gesamtpreis(), 250);
    // 250,00 net, 47,50 VAT at 19 %, 297,50 gross.
    EXPECT_EQ(k->Text29->text(), QStringLiteral("250,00"));
    EXPECT_EQ(k->Label55->text(), QStringLiteral("47,50"));
    EXPECT_EQ(k->Text30->text(), QStringLiteral("297,50"));
    EXPECT_EQ(gesperrt(), QStringLiteral("0"));

    k->Text29->clear();
    tippen(k->Text29, QStringLiteral("-50"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Gesamtpreis wurde nicht gespeichert!\n"
                                                          "Der Pauschalpreis darf nicht negativ sein."));
    speichern();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    // The 250 saved above survives the refusal. Unlike after a refusal for the tax rate, the typed
    // text and the unsaved mark stay.
    EXPECT_DOUBLE_EQ(gesamtpreis(), 250);
    EXPECT_EQ(k->Text29->text(), QStringLiteral("-50"));
    EXPECT_EQ(k->StatusBar1->text(3), QStringLiteral("Auftrag nicht gespeichert!"));
}

class Nummerierung : public MitKalkulation {};

// The numbers run on across areas: Alpha 1 and Zeta 2 in the first area, then Mitte 3 in the
// second instead of starting again at 1.
TEST_F(Nummerierung, KlickAufPosNummeriertAllePositionenInRechnungstextfolge)
{
    // Zweiter is created before Erster, but the list shows Erster first, so numbering by creation
    // order would give other results.
    const long zwei = bereich(QStringLiteral("Zweiter"), n);
    const long erster = bereich(QStringLiteral("Erster"), n);
    // Each position starts with Pos 99, so any 1, 2 or 3 found later was written by the click.
    // Short name and invoice text sort in opposite ways for A and B, which makes the order used
    // visible.
    auto pos = [&](long b, const char* kurz, const char* rechnung, double preis) {
        return position({{QStringLiteral("HerkunftID"), 6}, {QStringLiteral("BereichID"), Wert(b)},
                         {QStringLiteral("Artikel"), QString::fromUtf8(kurz)}, {QStringLiteral("Rechnungstext"), QString::fromUtf8(rechnung)},
                         {QStringLiteral("Anzahl"), 1}, {QStringLiteral("Tage"), 1.0}, {QStringLiteral("Preis"), preis},
                         {QStringLiteral("Kosten"), 0.0}, {QStringLiteral("Pos"), QStringLiteral("99")}});
    };
    const long a = pos(erster, "A", "Zeta", 10);
    const long b = pos(erster, "B", "Alpha", 10);
    // The last area has no subtotal (nothing to sum): its position is numbered too.
    const long c = pos(zwei, "C", "Mitte", 0);
    // Deleted and outside the list: it must keep its 7 and use up no number.
    const long weg = position({{QStringLiteral("HerkunftID"), 6}, {QStringLiteral("BereichID"), Wert(zwei)},
                               {QStringLiteral("Pos"), QStringLiteral("7")}, {QStringLiteral("gelöscht"), true}});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_EQ(spalte2(), (QStringList{"Erster", "A", "B", "Zwischensumme", "Zweiter", "C"}));

    auto* g = k->Grid1;
    // Item views receive mouse events on their viewport, and visualRect() gives viewport
    // coordinates, so the click has to go there rather than to the grid itself.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->visualRect(g->model()->index(0, 0)).center());
    warten();
    // The click also switches the list to invoice texts, so the order on screen matches the
    // numbers given.
    EXPECT_TRUE(k->Option1[1]->isChecked());
    EXPECT_EQ(spalte2(), (QStringList{"Erster", "Alpha", "Zeta", "Zwischensumme", "Zweiter", "Mitte"}));
    auto nummer = [&](long id) { return wert(QStringLiteral("SELECT Pos FROM Auftragsdetaills WHERE DetaillID = ?"), {id}).alsText(); };
    EXPECT_EQ(nummer(b), QStringLiteral("1"));
    EXPECT_EQ(nummer(a), QStringLiteral("2"));
    EXPECT_EQ(nummer(c), QStringLiteral("3"));
    EXPECT_EQ(nummer(weg), QStringLiteral("7"));
    // Alpha is in row 3 and Mitte in row 7. Between them lie Zeta, the subtotal and the heading of
    // the second area; the last two take no number.
    EXPECT_EQ(g->text(3, 0), QStringLiteral("1"));
    EXPECT_EQ(g->text(7, 0), QStringLiteral("3"));
}

} // namespace kalkulationstest
