// The entry frame of a position: the openings of the add menu, the reset,
// cancel and OK; the billing and dispatch period with the billed days from
// the rental scale; price, discount and count.
#include "orders/kalkulation/kalkulation.h"

#include "orders/intern.h"
#include "orders/kalkulation/intern.h"
#include "core/aktueller_auftrag.h"
#include "core/geld.h"
#include "core/zustand.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/zahlwert.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

namespace orders {

using platform::db::DbFehler;
using namespace intern;
using kalkulation::betrag;

namespace {

bool ziffer(int taste) { return taste >= '0' && taste <= '9'; }

// Date boxes: digits and "." ("," becomes "."); time boxes: digits and ":"
// ("," becomes ":"); both take Backspace and Enter.
void datumstaste(int& taste)
{
    // The comma is replaced before the filter runs, so it then passes as a dot: typing "1,3"
    // enters "1.3". Codes 8 and 13 are Backspace and Enter.
    if (taste == ',') taste = '.';
    if (!ziffer(taste) && taste != '.' && taste != 8 && taste != 13) taste = 0;
}

} // namespace

// Lives outside the unnamed namespace because the time box of the global change, Text32, uses the
// same filter.
void kalkulation::zeittaste(int& taste)
{
    if (taste == ',') {
        taste = ':';
        return;
    }
    if (!ziffer(taste) && taste != ':' && taste != 8 && taste != 13) taste = 0;
}

// Joins the controls of the entry frame to their handlers. Text1 and Text2 hold the period the
// billed days are reckoned from; Text41 and Text40 hold the second period, which the day buttons
// move and which has no effect on the billed days here.
void Kalkulation::eingabeVerbinden()
{
    for (Eingabefeld* f : {Text1, Text2, Text41, Text40}) {
        f->tastendruck = datumstaste;
        f->markierenBeiFokus = true;
        platform::controls::datumsteileEinrichten(f);
    }
    for (Eingabefeld* f : {Text3, Text4, Text39, Text38}) {
        f->tastendruck = kalkulation::zeittaste;
        f->markierenBeiFokus = true;
    }
    // Qt sends textChanged for setText as well as for typing, so filling the frame in Frame1Clear
    // also runs these two handlers.
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { Text2_Change(); });
    connect(Command18, &QPushButton::clicked, this, [this] { Tagesknopf_Click(Text41, 1); });
    connect(Command20, &QPushButton::clicked, this, [this] { Tagesknopf_Click(Text41, -1); });
    connect(Command19, &QPushButton::clicked, this, [this] { Tagesknopf_Click(Text40, 1); });
    connect(Command21, &QPushButton::clicked, this, [this] { Tagesknopf_Click(Text40, -1); });

    // The count takes digits and the decimal comma only.
    Text5->tastendruck = [](int& taste) {
        if (!ziffer(taste) && taste != ',') taste = 0;
    };
    Text5->tasteLos = [this] { Text5_KeyUp(); };
    // Price and percentage both lead to a full recalculation. Text13, the discount amount, has its
    // own handler, because Rabattberechnung would overwrite the amount being typed.
    Text6->tasteLos = [this] { Rabattberechnung(); };
    Text9->tasteLos = [this] { Rabattberechnung(); };
    Text13->tasteLos = [this] { Text13_KeyUp(); };
    Text27->tastendruck = [this](int&) { Text27_KeyPress(); };

    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

// --- openings ---------------------------------------------------------------------

void Kalkulation::Hinzufügen_Click()
{
    // Brings back what HinzufügenVerkauf_Click changes: that opening hides Label33 and Text28 and
    // gives Label27 another text.
    Label33->show();
    Text28->show();
    Label27->setText(QStringLiteral("Beschreibung"));
    Grid4->hide();
}

// Common start of the openings below. Frame1Clear hides the selection controls, so an opening must
// call this first and show what it needs afterwards.
void Kalkulation::eingabeÖffnen(const QString& herkunft, const QString& titel)
{
    // Has to be set before Frame1Clear, which reckons the billed days by the kind found in
    // Herkunft. Set later, the days would follow the kind of the previous entry.
    Herkunft->setText(herkunft);
    menutod();
    // Text27_KeyPress and Rabattholen do nothing in change mode, so a new entry has to leave it
    // here.
    core::zustand().Änderungsmodus = false;
    angebotID_ = projektID_ = 0;
    Frame1Clear();
    Frame1->setTitle(titel);
}

void Kalkulation::HinzufügenBestandArtikel_Click()
{
    eingabeÖffnen(QStringLiteral("1"), QStringLiteral("Hinzufügen Artikel"));
    data::ListeFüllen(Combo1,
                      QStringLiteral("SELECT Artikelgruppe, ArtikelgruppenID FROM Artikelgruppen WHERE gelöscht = False "
                                     "ORDER BY Artikelgruppe"),
                      QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
    Label10->setText(QStringLiteral("Auswahl Artikelgruppe"));
    Label10->show();
    Text5->show();
    // Also empties Text37 and puts the focus there, ready for a search.
    linkeAuswahlClear();
    Frame25->setTitle(QStringLiteral("Artikel suchen"));
    Text37->setFocus();
}

void Kalkulation::HinzufügenBestandKombination_Click()
{
    eingabeÖffnen(QStringLiteral("2"), QStringLiteral("Hinzufügen Kombination"));
    data::ListeFüllen(Combo2,
                      QStringLiteral("SELECT KombiArtikelBezeichnung, KombiArtikelID FROM KombiArtikel WHERE gelöscht = False "
                                     "ORDER BY KombiArtikelBezeichnung"),
                      QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("KombiArtikelID"));
    Label11->setText(QStringLiteral("Auswahl Kombination"));
    Label11->show();
    Text5->show();
    linkeAuswahlClear();
    Frame25->setTitle(QStringLiteral("Kombination suchen"));
    Text37->setFocus();
}

void Kalkulation::HinzufügenBestandSystem_Click()
{
    eingabeÖffnen(QStringLiteral("3"), QStringLiteral("Hinzufügen System"));
    data::ListeFüllen(Combo2,
                      QStringLiteral("SELECT SystemName, SystemID FROM Systeme WHERE gelöscht = False ORDER BY SystemName"),
                      QStringLiteral("SystemName"), QStringLiteral("SystemID"));
    Label11->setText(QStringLiteral("Auswahl System"));
    Label11->show();
    Text5->show();
    linkeAuswahlClear();
    Frame25->setTitle(QStringLiteral("System suchen"));
    Text37->setFocus();
}

void Kalkulation::HinzufügenManuell_Click()
{
    eingabeÖffnen(QStringLiteral("6"), QStringLiteral("Hinzufügen Manuelle Eingabe"));
    Label10->setText(QStringLiteral("Eingabe Bezeichnung"));
    Label10->show();
    Text27->show();
    Text27->raise();
    Label13->show();
    // Set by code, so Text5_KeyUp does not run; the OK buttons wait for a key in Text27 or Text5.
    Text5->setText(QStringLiteral("1"));
    Text5->show();
    Text27->setFocus();
}

// Fills two lists, the person in Combo2 and the quality in Combo1. Kind 5 lies above 3, so the
// billed days are the plain calendar days without the rental scale.
void Kalkulation::HinzufügenPersonal_Click()
{
    eingabeÖffnen(QStringLiteral("5"), QStringLiteral("Hinzufügen Personal"));
    data::ListeFüllen(Combo2,
                      QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Personal = True AND AdressenID > 1 "
                                     "ORDER BY Suchname"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    Label11->setText(QStringLiteral("Auswahl Personal"));
    Label11->show();
    data::ListeFüllen(Combo1, QStringLiteral("SELECT Text, ID FROM Eigenschaften WHERE gelöscht = False ORDER BY Text"),
                      QStringLiteral("Text"), QStringLiteral("ID"));
    Combo1->raise();
    Label10->setText(QStringLiteral("Auswahl Eigenschaft"));
    Label10->show();
    // The count is fixed at 1 and hidden with its label, so the user does not enter one for a
    // person.
    Text5->setText(QStringLiteral("1"));
    Text5->hide();
    Label13->hide();
    Combo1->setFocus();
}

void Kalkulation::HinzufügenPreisliste_Click()
{
    eingabeÖffnen(QStringLiteral("0"), QStringLiteral("Hinzufügen aus Preisliste"));
    data::ListeFüllen(Combo1, QStringLiteral("SELECT Name, PreisID FROM Preisliste WHERE gelöscht = False ORDER BY Name"),
                      QStringLiteral("Name"), QStringLiteral("PreisID"));
    Combo1->raise();
    Label10->setText(QStringLiteral("Auswahl Artikel"));
    Label10->show();
    Text5->show();
    Combo1->setFocus();
}

void Kalkulation::HinzufügenVerkauf_Click()
{
    eingabeÖffnen(QStringLiteral("22"), QStringLiteral("Hinzufügen Verkauf"));
    // Frame1Clear shows Frame4 again, so it must be hidden after eingabeÖffnen and not before.
    Frame4->hide();
    // An empty QComboBox selects its first item as soon as one is added. With signals blocked,
    // neither that nor the reset to -1 looks like a choice by the user, and the list starts with
    // nothing selected.
    const bool vorher = Combo1->blockSignals(true);
    Combo1->clear();
    Combo1->addItems({QStringLiteral("Aus Verleihbestand"), QStringLiteral("Aus Verkaufsware")});
    Combo1->setCurrentIndex(-1);
    Combo1->blockSignals(vorher);
    Combo1->show();
    Combo1->raise();
    Label10->setText(QStringLiteral("Bereich"));
    Label10->show();
    Label27->setText(QStringLiteral("Bestandsinformationen"));
    Text28->hide();
    Label33->hide();
    Text5->show();
    Combo1->setFocus();
}

// --- reset, cancel, OK ------------------------------------------------------------

void Kalkulation::Frame1Clear()
{
    textwahl_.reset();
    const core::AktuellerAuftrag& a = eigenerAuftrag();
    // The text stays "0" if the query fails, so the frame opens even without a discount to
    // propose.
    QString rabatt = QStringLiteral("0");
    try {
        rabatt = kalkulation::zahlAlsText(data::GetKundenrabatt(a.AdressenID));
    } catch (const DbFehler&) {
        // No customer row: the discount proposed is 0.
    }
    data::RahmenZentrieren(Frame1, this);

    // These calls run Text1_Change and Text2_Change one after the other, so for a moment the new
    // start can be paired with the end of the previous entry. The recalculation after the last
    // date gives the figure that counts.
    Text1->setText(vonDatum->text());
    Text41->setText(vonDatum->text());
    Text2->setText(bisDatum->text());
    Text40->setText(bisDatum->text());
    Text3->setText(a.vonUhrzeit);
    Text39->setText(a.vonUhrzeit);
    Text4->setText(a.bisUhrzeit);
    Text38->setText(a.bisUhrzeit);
    // The billed days follow the kind of this entry also when the period is
    // the one the frame held already (setting the same text changes nothing).
    berechneteTageNeu();

    for (QLabel* l : {Label10, Label11, Label12}) l->hide();
    Label26->clear();
    Label36->clear();
    Grid2->hide();
    for (QComboBox* c : {Combo1, Combo2, Combo3}) c->hide();
    Text6->clear();
    Text7->clear();
    Text8->clear();
    Label13->show();
    Text5->hide();
    Text9->setText(rabatt);
    Text13->clear();
    // Nothing can be confirmed yet. Text27_KeyPress and Text5_KeyUp enable Command1 and Command7
    // again.
    for (QPushButton* k : {Command1, Command7, Command2}) k->setEnabled(false);
    setzeAbbruchknopf(Command3);
    Text27->clear();
    Text27->setMaxLength(30);  // a project's hours may have widened it
    Text27->hide();
    Text34->clear();
    Frame4->show();
}

// Rows are removed from the end until one is left, so row 0 of the result grid stays.
void Kalkulation::linkeAuswahlClear()
{
    for (QLabel* l : Label68) l->clear();
    while (Ergebnislste->zeilen() > 1) Ergebnislste->zeileEntfernen(Ergebnislste->zeilen() - 1);
    Text37->clear();
    Text37->setFocus();
}

// Serves as cancel and also as the last step of a successful Command7_Click, so whatever has to
// happen when the frame closes belongs here.
void Kalkulation::Command3_Click()
{
    menuwach();
    rahmenSchließen(Frame1);
    Text5->clear();
    positionFreigeben();
}

// Stores through Command1_Click and then closes. The outcome is read from FehlerLabel: with "1"
// the frame stays open and the input can be corrected.
void Kalkulation::Command7_Click()
{
    Command1_Click();
    if (FehlerLabel->text() == QStringLiteral("1")) return;
    Command3_Click();
}

// The key itself is neither looked at nor altered; its arrival is enough to enable the buttons. In
// change mode their state is left alone.
void Kalkulation::Text27_KeyPress()
{
    if (core::zustand().Änderungsmodus) return;
    Command1->setEnabled(true);
    Command7->setEnabled(true);
}

// --- period and billed days -------------------------------------------------------

std::optional<double> Kalkulation::getberechneteTage(long miettage)
{
    // Stays without a value when no step applies, which the caller shows as an empty box and not
    // as 0.
    std::optional<double> ergebnis;
    try {
        // The ascending order decides the result: a later matching step replaces an earlier one,
        // so the highest step reached wins. With steps 1 (factor 1) and 7 (factor 0.5), 10 days
        // first give 10 and then 5, and 5 is returned; 6 days reach the first step alone and give
        // 6.
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Miettage, Berechnen FROM Mietstaffeln WHERE gelöscht = False ORDER BY Miettage"));
        for (; !rs.eof(); rs.nächsterDatensatz())
            if (miettage >= rs.feld(0).alsGanzzahl())
                ergebnis = double(float(rs.feld(1).alsDouble())) * double(miettage);
    } catch (const DbFehler&) {
        return std::nullopt;  // a scale that cannot be read has no step
    }
    return ergebnis;
}

void Kalkulation::berechneteTageNeu()
{
    const auto von = data::lesen::datumAusText(Text1->text());
    const auto bis = data::lesen::datumAusText(Text2->text());
    // Both end days count: 01.03. to 03.03. is a difference of 2 and gives 3 days, and equal dates
    // give 1. If either text is no date, the count is 0.
    const long tage = von && bis ? long(von->daysTo(*bis)) + 1 : 0;
    // Kinds above 3 get the calendar days as they are; kinds 0 to 3 go through the rental scale.
    if (data::GetZahlwert(Herkunft->text()) > 3) {
        Text28->setText(QString::number(tage));
        return;
    }
    const auto berechnet = getberechneteTage(tage);
    Text28->setText(berechnet ? core::betragText(*berechnet) : QString());
}

void Kalkulation::Text1_Change()
{
    // While the end is unreadable, a new start leaves the billed days as they stand.
    if (data::lesen::datumAusText(Text2->text())) berechneteTageNeu();
}

// Has no such guard: an end date still being typed counts as 0 days until it can be read.
void Kalkulation::Text2_Change() { berechneteTageNeu(); }

// Works on the date, not on its text, so month ends are crossed correctly: 31.01.2024 plus 1
// becomes 01.02.2024. A text that is no date stays untouched.
void Kalkulation::Tagesknopf_Click(Eingabefeld* feld, int tage)
{
    const auto datum = data::lesen::datumAusText(feld->text());
    if (!datum) return;
    feld->setText(datum->addDays(tage).toString(QStringLiteral("dd.MM.yyyy")));
}

// --- price and discount -----------------------------------------------------------

void Kalkulation::Rabattberechnung()
{
    const double preis = betrag(Text6->text());
    const double prozent = betrag(Text9->text());
    Text13->setText(core::betragText(preis * prozent / 100));
    // The amount is read back from Text13, so the net price agrees with the discount as displayed.
    // Price 200 at 15 percent puts 30 in Text13 and 170 here.
    Label36->setText(core::betragText(preis - betrag(Text13->text())));
}

// Takes a discount amount typed by hand and leaves the percentage in Text9 as it is. Price 200
// with 25 typed gives 175. A later key in the price, percentage or count box recalculates the
// amount from the percentage and replaces the typed one.
void Kalkulation::Text13_KeyUp() { Label36->setText(core::betragText(betrag(Text6->text()) - betrag(Text13->text()))); }

void Kalkulation::Text5_KeyUp()
{
    // The count does not enter this calculation; the call brings amount and net price up to date
    // before the entry can be confirmed.
    Rabattberechnung();
    Command1->setEnabled(true);
    Command7->setEnabled(true);
    // A count typed is confirmed with Return as with "OK", whichever way the
    // article was chosen.
    setzeStandardknopf(Command7);
}

void Kalkulation::Rabattholen()
{
    // In change mode the discount already in the frame must not be replaced by the customer's
    // general one.
    if (core::zustand().Änderungsmodus) return;
    QString rabatt = QStringLiteral("0");
    try {
        rabatt = kalkulation::zahlAlsText(data::GetKundenrabatt(eigenerAuftrag().AdressenID));
    } catch (const DbFehler&) {
        // No customer row: no discount.
    }
    Text9->setText(rabatt);
    Text16->setText(rabatt);
}

} // namespace orders
