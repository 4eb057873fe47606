/*
 * Fills three account lists from the address table and this year's accounting file, and carries a
 * clicked account number into the debit or the credit field together with its balance. Which of
 * the two fields receives it is shared state: the focus handlers, reached through the event
 * filter, write a "Tag" property on the text fields, and the list click reads it. Form_Load lays
 * out the grid columns that the fill methods write into, and Form_Activate runs those methods
 * again and empties the entry fields. The button runs its checks in a fixed order and stops at the
 * first one that fails.
 */
#include "purchasing/buchhaltung/buchhaltung.h"
#include "purchasing/intern.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/fibu.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/uebergehen.h"
#include "schema/fibu.h"

#include <QAction>
#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace purchasing {

using namespace intern;

using dialogs::Knöpfe;
using dialogs::Knopf;
using dialogs::Symbol;

namespace {

// Added to an AdressenID to form the account number, so address 123 is 10123 as a customer and
// 70123 as a supplier. The two ranges stay apart as long as a customer's AdressenID is below
// 60000, because 10000 + 60000 is already the supplier base.
constexpr std::int32_t kDebitoren = 10000;
constexpr std::int32_t kKreditoren = 70000;

// This year's accounting file as FibuDatenbank, for the look-ups that read it.
void jahresdateiÖffnen() { schema::FibuDatenbankÖffnen(diesesJahr()); }

// An account field's number: its text as a whole number; no number is 0.
std::int32_t kontonummer(const QLineEdit* feld, bool* ganz = nullptr)
{
    // toInt refuses an empty text, letters and numbers too large for an int, and the result is
    // then 0. A caller that must tell a typed 0 from such a text passes `ganz`.
    bool ok = false;
    const std::int32_t n = feld->text().trimmed().toInt(&ok);
    if (ganz) *ganz = ok;
    return ok ? n : 0;
}

// Gives the three lists the same two columns, so that listeGeklickt can read the number from
// column 0 of whichever list was clicked. They differ in nothing but the width of the name column.
void listeEinrichten(ctl::Gitter* g, double kontobreite)
{
    g->listenEinrichten(2);
    g->setzeText(0, 0, QStringLiteral("Nr"));
    g->setzeText(0, 1, QStringLiteral("Konto"));
    g->setzeSpaltenbreite(0, 800);
    g->setzeSpaltenbreite(1, kontobreite);
    g->setzeFesteAusrichtung(0, 4);
    g->setzeSpaltenausrichtung(0, 4);
    g->setzeFesteAusrichtung(1, 1);
    g->setzeSpaltenausrichtung(1, 1);
}

} // namespace

// Creates the controls and connects them; the data comes later, in Form_Load and Form_Activate.
// The positions are fixed design values, which Form_Load passes through ctl::skalieren.
Buchhaltung::Buchhaltung() : Fenster(QStringLiteral("Buchhaltung"))
{
    setWindowTitle(QStringLiteral("Buchen"));

    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("&Schaltzentrale"),
                                           QKeySequence(Qt::Key_F4));
    Ansicht = ctl::hauptmenü(Menüleiste, QStringLiteral("Ansicht"), QStringLiteral("&Ansicht"));
    AnsichtSachkonten = ctl::menüeintrag(Ansicht, QStringLiteral("AnsichtSachkonten"), QStringLiteral("&Sachkonten"));
    AnsichtLieferantenkonten =
        ctl::menüeintrag(Ansicht, QStringLiteral("AnsichtLieferantenkonten"), QStringLiteral("&Lieferantenkonten"));
    AnsichtKunden = ctl::menüeintrag(Ansicht, QStringLiteral("AnsichtKunden"), QStringLiteral("&Kunden"));

    QWidget* fl = ctl::fläche(this, Menüleiste);
    Frame2 = ctl::rahmen(fl, QStringLiteral("Frame2"), QStringLiteral("Debitoren (Kunden)"), 120, 120, 4200, 7200);
    Grid1 = ctl::neu<ctl::Gitter>(Frame2, QStringLiteral("Grid1"), 120, 300, 4080, 6780);
    Frame3 = ctl::rahmen(fl, QStringLiteral("Frame3"), QStringLiteral("Sachkonten"), 4440, 120, 6000, 7200);
    Grid3 = ctl::neu<ctl::Gitter>(Frame3, QStringLiteral("Grid3"), 120, 300, 5880, 6780);
    Frame4 = ctl::rahmen(fl, QStringLiteral("Frame4"), QStringLiteral("Kreditoren (Lieferanten)"), 10560, 120, 4200,
                         7200);
    Grid2 = ctl::neu<ctl::Gitter>(Frame4, QStringLiteral("Grid2"), 120, 300, 4080, 6780);

    Frame1 = ctl::rahmen(fl, QStringLiteral("Frame1"), QStringLiteral("Buchen"), 120, 7440, 8400, 6600);
    const double spalte = 240, feld = 2160, breite = 1800, zeile = 540;
    // Top edge of entry row `nr`, counted from 0: row 5 lies at 360 + 5 * 540 = 3060. The labels
    // sit 40 lower than the fields so that their text lines up with the input.
    auto oben = [&](int nr) { return 360.0 + nr * zeile; };
    // These captions have no member of their own and can be found only by their object name.
    auto beschriftung = [&](const char* name, const char* text, int nr) {
        ctl::beschriftung(Frame1, QString::fromUtf8(text), spalte, oben(nr) + 40, 1860)
            ->setObjectName(QString::fromUtf8(name));
    };
    beschriftung("Label1", "Beleg-Nr.", 0);
    Label2 = ctl::neu<QLabel>(Frame1, QStringLiteral("Label2"), feld, oben(0) + 40, breite, 285);
    beschriftung("Label3", "Datum", 1);
    Datumin1 = ctl::neu<ctl::Datumsfeld>(Frame1, QStringLiteral("Datumin1"), feld, oben(1), breite, 315);
    beschriftung("Label4", "Konto im Soll", 2);
    Text3 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text3"), feld, oben(2), breite, 315);
    ctl::beschriftung(Frame1, QStringLiteral("Saldo"), 4080, oben(2) + 40, 720)->setObjectName(QStringLiteral("Label8"));
    Label9 = ctl::neu<QLabel>(Frame1, QStringLiteral("Label9"), 4800, oben(2) + 40, 3360, 285);
    beschriftung("Label5", "Konto im Haben", 3);
    Text1 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text1"), feld, oben(3), breite, 315);
    ctl::beschriftung(Frame1, QStringLiteral("Saldo"), 4080, oben(3) + 40, 720)->setObjectName(QStringLiteral("Label10"));
    Label11 = ctl::neu<QLabel>(Frame1, QStringLiteral("Label11"), 4800, oben(3) + 40, 3360, 285);
    beschriftung("Label6", "Buchungstext", 4);
    Text2 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text2"), feld, oben(4), 6000, 315);
    beschriftung("Label7", "Betrag inclusiv", 5);
    Text4 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text4"), feld, oben(5), breite, 315);
    beschriftung("Label12", "Steuer-ID", 6);
    Text5 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text5"), feld, oben(6), breite, 315);
    beschriftung("Label13", "Steuer-Betrag", 7);
    Text6 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text6"), feld, oben(7), breite, 315);
    beschriftung("Label14", "Steuer-Konto", 8);
    Text7 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text7"), feld, oben(8), breite, 315);
    Command1 = ctl::knopf(Frame1, QStringLiteral("Command1"), QStringLiteral("&Buchen"), feld, oben(9) + 120, breite);

    // The order of entry: date, debit, credit, text, amount.
    setTabOrder(Datumin1, Text3);
    // A call links just two neighbours, so the second widget of one call has to be the first of
    // the next. A new field in between needs both calls around it changed.
    setTabOrder(Text3, Text1);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text4);
    setTabOrder(Text4, Text5);
    setTabOrder(Text5, Text6);
    setTabOrder(Text6, Text7);
    setTabOrder(Text7, Command1);
    // QLineEdit has no signal for gaining the focus, so a filter has to watch for it. The casts
    // give the list one common element type.
    for (QWidget* w : {static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Datumin1)})
        w->installEventFilter(this);

    using B = Buchhaltung;
    connect(DateiSchaltzentrale, &QAction::triggered, this, [this] { DateiSchaltzentrale_Click(); });
    connect(Grid1, &ctl::Gitter::cellClicked, this, &B::Grid1_Click);
    connect(Grid2, &ctl::Gitter::cellClicked, this, &B::Grid2_Click);
    connect(Grid3, &ctl::Gitter::cellClicked, this, &B::Grid3_Click);
    connect(Command1, &QPushButton::clicked, this, &B::Command1_Click);
}

// Turns raw Qt events into the GotFocus and KeyPress handlers. Events not swallowed here go on to
// the base class, and the result stays false for them unless the base decides otherwise, so that
// the fields still get their cursor and their typing.
bool Buchhaltung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FocusIn) {
        if (objekt == Text3) Text3_GotFocus();
        if (objekt == Text1) Text1_GotFocus();
    } else if (ereignis->type() == QEvent::KeyPress) {
        const auto* k = static_cast<const QKeyEvent*>(ereignis);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Return and the keypad's Enter both arrive as 13. The handlers take the value by
            // reference: one that sets it to 0 swallows the key, and one that leaves it alone lets
            // the key pass on to the control.
            int taste = 13;
            if (objekt == Text3) Text3_KeyPress(taste);
            if (objekt == Text1) Text1_KeyPress(taste);
            if (objekt == Datumin1) Datumin1_Keypress(taste);
            if (taste == 0) return true;
        }
    }
    return Fenster::eventFilter(objekt, ereignis);
}

// --- load, activation, closing -----------------------------------------------------------

void Buchhaltung::Form_Load()
{
    listeEinrichten(Grid1, 3100);
    listeEinrichten(Grid3, 4800);
    listeEinrichten(Grid2, 3100);
    // Read once at loading and not on activation, so the number shown stays the same while the
    // window is open. A failure is caught here, and the scaling below still runs.
    dialogs::übergehenMitMeldung([&] { Label2->setText(core::zahltext(data::GetBelegnummer(diesesJahr()))); });
    ctl::skalieren(this, ctl::alsArbeitsfenster(this));
}

void Buchhaltung::Form_Activate()
{
    // Each step passed over when it fails: the others still fill the window.
    dialogs::übergehen([&] { ctl::alsArbeitsfenster(this); });
    // Activation refills the lists, so addresses changed in another window appear on return. Code
    // 2 also puts them back in name order, whatever heading was clicked before.
    dialogs::übergehen([&] { Grid1Aktuell(2); });
    dialogs::übergehen([&] { Grid2aktuell(2); });
    dialogs::übergehen([&] { Grid3aktuell(2); });
    for (QLineEdit* f : {Text1, Text2, Text3, Text4}) f->clear();
    Label9->clear();
    Label11->clear();
}

void Buchhaltung::DateiSchaltzentrale_Click()
{
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
    entladen();
}

// --- the account lists ------------------------------------------------------------------

void Buchhaltung::adressenFüllen(ctl::Gitter* liste, const char* rolle, std::int32_t basis, std::int16_t sortierung)
{
    // Cuts the list back to the heading and the spare row before the query runs, so a query that
    // fails leaves an empty list and not the old one.
    liste->setzeZeilen(2);
    // A column name cannot be a bound parameter, so `rolle` goes into the SQL text itself. It must
    // therefore remain a literal from the code, as with the two callers below.
    auto rs = db().öffneRecordset(QStringLiteral("SELECT AdressenID, Suchname FROM Adressen WHERE ")
                                  + QString::fromUtf8(rolle) + QStringLiteral(" = True ORDER BY ")
                                  + (sortierung == 2 ? QStringLiteral("Suchname") : QStringLiteral("AdressenID")));
    QList<QStringList> zeilen;
    for (; !rs.eof(); rs.nächsterDatensatz())
        zeilen << QStringList{core::zahltext(basis + rs.feld(0).alsDouble()), rs.feld(1).alsText()};
    liste->zeilenFüllen(2, zeilen);
}

void Buchhaltung::Grid1Aktuell(std::int16_t sortierung) { adressenFüllen(Grid1, "Kunde", kDebitoren, sortierung); }

void Buchhaltung::Grid2aktuell(std::int16_t sortierung) { adressenFüllen(Grid2, "Lieferant", kKreditoren, sortierung); }

void Buchhaltung::Grid3aktuell(std::int16_t sortierung)
{
    Grid3->setzeZeilen(2);
    jahresdateiÖffnen();
    // FibuDatenbank is one connection shared by the whole program, and the withdrawal window
    // closes it after its voucher work. The file is therefore opened again right before this read.
    auto rs = core::zustand().FibuDatenbank.öffneRecordset(
        QStringLiteral("SELECT ID, Kontobezeichnung FROM FibuKonten ORDER BY ")
        + (sortierung == 2 ? QStringLiteral("Kontobezeichnung") : QStringLiteral("ID")));
    QList<QStringList> zeilen;
    for (; !rs.eof(); rs.nächsterDatensatz()) zeilen << QStringList{core::zahltext(rs.feld(0).alsDouble()), rs.feld(1).alsText()};
    Grid3->zeilenFüllen(2, zeilen);
}

// The three handlers differ in the list and in the fill method they hand over; the latter lets a
// heading click refill the same list in another order.
void Buchhaltung::Grid1_Click(int zeile, int spalte) { listeGeklickt(Grid1, zeile, spalte, &Buchhaltung::Grid1Aktuell); }
void Buchhaltung::Grid2_Click(int zeile, int spalte) { listeGeklickt(Grid2, zeile, spalte, &Buchhaltung::Grid2aktuell); }
void Buchhaltung::Grid3_Click(int zeile, int spalte) { listeGeklickt(Grid3, zeile, spalte, &Buchhaltung::Grid3aktuell); }

void Buchhaltung::listeGeklickt(ctl::Gitter* liste, int zeile, int spalte, void (Buchhaltung::*füllen)(std::int16_t))
{
    if (zeile == 0) {
        // The heading: "Nr" sorts by number, "Konto" by name.
        const std::int16_t sortierung = spalte == 1 ? 2 : 1;
        dialogs::übergehenMitMeldung([&] { (this->*füllen)(sortierung); });
        return;
    }
    if (zeile < 2) return;  // the spare row under the heading
    const QString nummer = liste->text(zeile, 0);
    if (nummer.trimmed().isEmpty()) return;
    // Clicking a list takes the focus out of the text field, but the mark stays, since only the
    // two GotFocus handlers change it. If neither field has had the focus yet, the property is
    // empty and the credit field is used. The answer is kept in `soll` because setFocus further
    // down can move the mark.
    const bool soll = Text3->property("Tag").toString() == QLatin1String("1");
    QLineEdit* konto = soll ? Text3 : Text1;
    QLabel* saldo = soll ? Label9 : Label11;
    // With the mark on Text3, a click on 10045 writes 10045 there and its balance to Label9, then
    // the focus goes to Text1. That moves the mark, so the next click fills the credit field, and
    // the focus ends on the booking text.
    konto->setText(nummer);
    const std::int32_t n = kontonummer(konto);
    dialogs::übergehenMitMeldung([&] {
        jahresdateiÖffnen();
        saldo->setText(core::zahltext(data::GetKontosaldo(n)));
    });
    (soll ? static_cast<QWidget*>(Text1) : static_cast<QWidget*>(Text2))->setFocus();
    // Guarded apart from the balance, so a failing balance does not keep the text away. A pick
    // replaces what stands in Text2: after debit and credit were picked in turn, the text belongs
    // to the credit account.
    dialogs::übergehenMitMeldung([&] { Text2->setText(data::GetAutomatiktext(n)); });
}

// --- the account fields -----------------------------------------------------------------

void Buchhaltung::AlleTagsAus()
{
    // Takes the mark off the fields so that no more than one can carry "1".
    for (QLineEdit* f : {Text1, Text2, Text3, Text4}) f->setProperty("Tag", QStringLiteral("0"));
}

void Buchhaltung::Text3_GotFocus()
{
    // Has to come before the mark is set; the other way round it would wipe the new mark.
    AlleTagsAus();
    Text3->setProperty("Tag", QStringLiteral("1"));
}

void Buchhaltung::Text1_GotFocus()
{
    AlleTagsAus();
    Text1->setProperty("Tag", QStringLiteral("1"));
}

void Buchhaltung::saldoZeigen(QLineEdit* feld, QLabel* saldo)
{
    // kontonummer returns 0 for "abc" as well as for a typed 0. The flag separates them: the first
    // empties the label, the second is looked up like any other number.
    bool ganz = false;
    const std::int32_t n = kontonummer(feld, &ganz);
    // A field without a whole number names no account: no balance.
    if (!ganz) {
        saldo->clear();
        return;
    }
    dialogs::übergehenMitMeldung([&] {
        jahresdateiÖffnen();
        saldo->setText(core::zustand().Währungszeichen + QLatin1Char(' ') + core::betragText(data::GetKontosaldo(n)));
    });
}

void Buchhaltung::Text3_KeyPress(int& taste)
{
    // The balance of a typed number is looked up on Enter and not on every keystroke, which spares
    // a database read per digit.
    if (taste == 13) saldoZeigen(Text3, Label9);
}

void Buchhaltung::Text1_KeyPress(int& taste)
{
    if (taste == 13) saldoZeigen(Text1, Label11);
}

void Buchhaltung::Datumin1_Keypress(int& taste)
{
    if (taste == 13) Text3->setFocus();
}

// --- "&Buchen" ------------------------------------------------------------------------------

bool Buchhaltung::kontoPrüfen(std::int32_t konto, bool& sachkontoFehlt)
{
    // Reset first, so that it is false for an existing account and for a missing address, whatever
    // an earlier call left in it.
    sachkontoFehlt = false;
    const bool sachkonto = konto < kDebitoren;
    bool da = false;
    if (sachkonto) {
        jahresdateiÖffnen();
        da = !core::zustand()
                  .FibuDatenbank.einzelwert(QStringLiteral("SELECT ID FROM FibuKonten WHERE ID = ?"), {konto})
                  .istNull();
    } else {
        // Undoes the sum made in adressenFüllen: 10123 and 70123 both give address 123.
        const std::int32_t adresse = konto - (konto < kKreditoren ? kDebitoren : kKreditoren);
        da = !db().einzelwert(QStringLiteral("SELECT AdressenID FROM Adressen WHERE AdressenID = ?"), {adresse})
                  .istNull();
    }
    if (da) return true;
    const Knopf antwort = dialogs::meldung(
        sachkonto ? QStringLiteral("Konto existiert nicht!\nNeues Konto hinzufügen?")
                  : QStringLiteral("Adresse existiert nicht!\nNeue Adresse hinzufügen?"),
        Knöpfe::jaNein, Symbol::frage, kWächter);
    // Neither answer adds an account or an address: manual bookings are not released.
    dialogs::meldung(QStringLiteral("Eingabe konnte nicht gespeichert werden"), Knöpfe::ok, Symbol::ausruf,
                     QStringLiteral("Hinweis"));
    // True only for a missing ledger account whose question was answered No. Command1_Click reads
    // it after the credit check to choose the field that gets the focus.
    sachkontoFehlt = sachkonto && antwort == Knopf::nein;
    return false;
}

void Buchhaltung::Command1_Click()
{
    if (!Datumin1->datum().isValid()) {
        dialogs::meldung(QStringLiteral("Datumseingabe fehlerhaft!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        Datumin1->setFocus();
        return;
    }
    bool sachkontoFehlt = false;
    // 0 stands for an empty field, for text that is no number and for a typed 0 alike, so one
    // comparison covers the three.
    const std::int32_t soll = kontonummer(Text3);
    if (soll == 0) {
        dialogs::meldung(QStringLiteral("Kontonummer fehlt!"));
        Text3->setFocus();
        return;
    }
    // kontoPrüfen has already shown its question and notice, so nothing more than the focus is
    // left to set here.
    if (!kontoPrüfen(soll, sachkontoFehlt)) {
        Text3->setFocus();
        return;
    }
    const std::int32_t haben = kontonummer(Text1);
    if (haben == 0) {
        dialogs::meldung(QStringLiteral("Kontonummer fehlt!"));
        Text3->setFocus();
        return;
    }
    if (!kontoPrüfen(haben, sachkontoFehlt)) {
        (sachkontoFehlt ? Text1 : Text3)->setFocus();
        return;
    }
    // Both accounts exist. Manual bookings are not released: nothing is
    // stored and the voucher counter stays.
}

} // namespace purchasing
