// Correcting the accessory list before it is booked: quantity, rent or
// amount of a row in the in-place box, an accessory replaced or added in the
// editing frame. Nothing here writes to the database; after each change the
// values for one piece are computed again from the list.
#include "orders/zubehoer/buchen.h"

#include "core/geld.h"
#include "data/artikel.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "orders/intern.h"
#include "orders/kalkulation/kalkulation.h"
#include "orders/kalkulation/intern.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/dialoge.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace orders {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::Wert;
using namespace intern;

namespace {

// Kept as a double because it is compared with cut or rounded doubles before they are converted to
// a whole number; checking after the conversion would be too late for very large input.
constexpr double kGrößte = 32767;  // quantities are 16-bit whole numbers in the order tables
const QString kZuGroß = QStringLiteral("Die Anzahl liegt außerhalb des zulässigen Bereichs!");

void warnen(const QString& text) { dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter); }

double zahl(const QString& text) { return data::GetZahlwert(text); }
// Quantities lose their fraction here just as in the bookings, so 2.9 counts as 2 in the sums as
// well as in what is stored.
double ganzzahl(const QString& text) { return std::trunc(data::GetZahlwert(text)); }

} // namespace

// Locks the window while a cell or the frame is being edited, so that no booking starts with
// half-changed values and no second row is picked. Each way out of editing has to reach menuwach,
// or the window stays locked.
void ZubehörBuchen::menutod()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Zubehörtabelle, Check1[0], Check1[1], Check1[2]})
        w->setEnabled(false);
    // The menu's action is its entry in the menu bar, and is switched along with the menu itself.
    Hinzufügen->menuAction()->setEnabled(false);
    Hinzufügen->setEnabled(false);
}

void ZubehörBuchen::menuwach()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Zubehörtabelle, Check1[0], Check1[1], Check1[2]})
        w->setEnabled(true);
    Hinzufügen->menuAction()->setEnabled(true);
    Hinzufügen->setEnabled(true);
}

// Recomputes everything derived from columns 0 and 2, so it has to run after each change to the
// list. With an owner's count of 4, a row of 8 pieces at 2.50 shows the amount 20.00 and adds
// 20.00 / 4 = 5.00 to the rent per piece.
void ZubehörBuchen::summenNeu()
{
    const double anzahl = zahl(Label11->text());
    double summe = 0;
    for (int z = 2; z < Zubehörtabelle->zeilen(); ++z) {
        const double menge = ganzzahl(Zubehörtabelle->text(z, 0));
        const double preis = zahl(Zubehörtabelle->text(z, 2));
        Zubehörtabelle->setzeText(z, 3, core::betragText(menge * preis));
        // With an owner's count of 0 there is no rent per piece. The sum then stays 0 instead of
        // being divided by zero, while the row amounts are still refreshed.
        if (anzahl != 0) summe += menge * preis / anzahl;
    }
    Label8->setText(core::betragText(summe));
    Label9->setText(core::betragText(zahl(Label7->text()) + summe));
}

// --- a click on the list ---------------------------------------------------------------

void ZubehörBuchen::Zubehörtabelle_Click(int zeile, int spalte)
{
    Ändernflag->setText(QStringLiteral("True"));
    menutod();
    // The headings and the empty row below them hold no accessory.
    if (zeile < 2) {
        menuwach();
        return;
    }
    // The cell is remembered because Text1_KeyPress and Command3_Click run later and get no row of
    // their own.
    gemerkteZeile_ = zeile;
    gemerkteSpalte_ = spalte;
    if (spalte == 1) {
        // Only the designation opens the frame; other columns are edited in place. The group list
        // is filled explicitly because the radio button below reports nothing if it is already on.
        Combo1aktuell();
        data::RahmenZentrieren(Frame2, this);
        const auto id = static_cast<std::int32_t>(zahl(Zubehörtabelle->text(zeile, 4)));
        const int art = static_cast<int>(zahl(Zubehörtabelle->text(zeile, 5)));
        // The stock has to be chosen before group and article, since Option1_Click refills the
        // groups and clears both article lists. Likewise the group comes before the article:
        // selecting it runs Combo1_Click, which loads the articles to choose from.
        Option1[0]->setChecked(true);
        if (art == 1) {
            kalkulation::eintragWählen(Combo1, data::GetArtikelgruppenID(id));
            kalkulation::eintragWählen(comb, id);
        } else if (art == 2) {
            kalkulation::eintragWählen(Combo1, data::GetKombiArtikelgruppenID(id));
            kalkulation::eintragWählen(Combo10, id);
        }
        Text2->setText(Zubehörtabelle->text(zeile, 0));
        return;
    }
    // The box covers the cell where the list shows it now.
    const QModelIndex zelle = Zubehörtabelle->model()->index(zeile, spalte);
    Zubehörtabelle->scrollTo(zelle);
    const QRect r = Zubehörtabelle->visualRect(zelle);
    // visualRect counts from the list's viewport, the box from its own parent, so the corner is
    // mapped between them. Scrolling comes first, or the rectangle would be that of the old
    // position.
    Text1->setGeometry(QRect(Zubehörtabelle->viewport()->mapTo(Text1->parentWidget(), r.topLeft()), r.size()));
    Text1->setText(Zubehörtabelle->text(zeile, spalte));
    Text1->show();
    Text1->raise();
    Text1->setFocus();
}

void ZubehörBuchen::Text1_KeyPress(int& taste)
{
    const int z = gemerkteZeile_;
    const int s = gemerkteSpalte_;
    // Without a remembered accessory row there is nothing to write to; this also covers the
    // starting value -1 and a row that has since been removed.
    if (z < 2 || z >= Zubehörtabelle->zeilen()) return;
    Zubehörtabelle->setCurrentCell(z, s);
    // Escape drops the typed text: the cell was never touched, so hiding the box is enough.
    if (taste == 27) {
        taste = 0;
        Text1->hide();
        menuwach();
        return;
    }
    if (taste == 13) {
        taste = 0;
        const double wert = zahl(Text1->text());
        if (wert < 0) {
            warnen(QStringLiteral("Anzahl kleiner 0!"));
            Text1->clear();
            menuwach();
            return;
        }
        // A system line stores no price, so a changed rent or amount would be lost at booking.
        // Quantities may be changed for both openers.
        if ((s == 2 || s == 3) && !ausKalkulation()) {
            warnen(QStringLiteral("Änderung des Preises ist auf dieser Ebene sinnlos!"));
            menuwach();
            return;
        }
        if (s == 0) {
            if (std::trunc(wert) > kGrößte) {
                warnen(kZuGroß);
                menuwach();
                return;
            }
            Zubehörtabelle->setzeText(z, 0, QString::number(static_cast<long long>(std::trunc(wert))));
        } else if (s == 2) {
            Zubehörtabelle->setzeText(z, 2, core::betragText(wert));
        } else if (s == 3) {
            // Without pieces the amount gives no rent: the rent stays.
            const double menge = ganzzahl(Zubehörtabelle->text(z, 0));
            Zubehörtabelle->setzeText(z, 3, core::betragText(wert));
            // An amount is turned into a rent: 30.00 for 4 pieces gives 7.50. summenNeu then
            // writes the amount again as quantity times rent, so the rent is the value that lasts;
            // with no pieces the amount goes back to 0.
            if (menge != 0) Zubehörtabelle->setzeText(z, 2, core::betragText(core::anzeigeRunden(wert) / menge));
        }
        Text1->hide();
    }
    summenNeu();
    menuwach();
}

// --- the editing frame ---------------------------------------------------------------

void ZubehörBuchen::Combo1aktuell()
{
    data::ListeFüllen(Combo1, QStringLiteral("SELECT Artikelgruppe, ArtikelgruppenID FROM Artikelgruppen WHERE gelöscht = False "
                                             "ORDER BY Artikelgruppe"),
                      QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
}

// False makes Command3_Click append a row without removing one, even if a row is still remembered
// from an earlier click.
void ZubehörBuchen::HinzufügenArtikel_Click()
{
    menutod();
    Ändernflag->setText(QStringLiteral("False"));
    Combo1aktuell();
    data::RahmenZentrieren(Frame2, this);
    Option1[0]->setChecked(true);
    Combo1->setFocus();
}

// Rental and sale articles have separate group tables with the same column names, so the one list
// serves both and just the source changes.
void ZubehörBuchen::Option1_Click(int index)
{
    data::ListeFüllen(Combo1,
                      index == 0 ? QStringLiteral("SELECT Artikelgruppe, ArtikelgruppenID FROM Artikelgruppen WHERE "
                                                  "gelöscht = False ORDER BY Artikelgruppe")
                                 : QStringLiteral("SELECT Artikelgruppe, ArtikelgruppenID FROM ArtikelgruppenEinkauf WHERE "
                                                  "gelöscht = False ORDER BY Artikelgruppe"),
                      QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
    // The article lists belong to the other stock's groups: a choice left in
    // them would be taken with the wrong kind.
    comb->clear();
    Combo10->clear();
    // Until an article is picked, the kind points to comb. comb_Click or Combo10_Click then sets
    // the kind that fits the pick.
    AuswahlHerkunftID = 22;
}

// One group fills two lists for rental stock, single articles and kits. Sale stock has no kits
// here, so the kit list is emptied and locked.
void ZubehörBuchen::Combo1_Click()
{
    if (Combo1->currentIndex() < 0) return;
    const Wert gruppe(static_cast<std::int32_t>(ctl::idAus(Combo1->currentText())));
    if (Option1[0]->isChecked()) {
        data::ListeFüllen(comb, QStringLiteral("SELECT Artikelbezeichnung, ArtikelbezeichnungID FROM Artikelbezeichnungen "
                                               "WHERE gelöscht = False AND ArtikelgruppenID = ? ORDER BY Artikelbezeichnung"),
                          {gruppe}, QStringLiteral("Artikelbezeichnung"), QStringLiteral("ArtikelbezeichnungID"));
        data::ListeFüllen(Combo10, QStringLiteral("SELECT KombiArtikelbezeichnung, KombiArtikelID FROM KombiArtikel "
                                                  "WHERE gelöscht = False AND ArtikelgruppenID = ? "
                                                  "ORDER BY KombiArtikelbezeichnung"),
                          {gruppe}, QStringLiteral("KombiArtikelbezeichnung"), QStringLiteral("KombiArtikelID"));
        Combo10->setEnabled(true);
    } else {
        data::ListeFüllen(comb, QStringLiteral("SELECT Artikel, ArtikelID FROM Artikel WHERE gelöscht = False "
                                               "AND ArtikelgruppenID = ? ORDER BY Artikel"),
                          {gruppe}, QStringLiteral("Artikel"), QStringLiteral("ArtikelID"));
        Combo10->clear();
        Combo10->setEnabled(false);
    }
}

void ZubehörBuchen::comb_Click()
{
    if (comb->currentIndex() < 0) return;
    // The same list holds rental or sale articles depending on the radio button, and the id alone
    // does not tell them apart. Rental gives 1, sale 22.
    AuswahlHerkunftID = Option1[0]->isChecked() ? 1 : 22;
}

void ZubehörBuchen::Combo10_Click()
{
    if (Combo10->currentIndex() < 0) return;
    AuswahlHerkunftID = 2;
}

void ZubehörBuchen::Command3_Click()
{
    if (comb->currentIndex() < 0 && Combo10->currentIndex() < 0) return;
    // Both lists may show a choice, so the one used last decides: an article picked first and a
    // kit after it give kind 2, and the kit is taken. The list meant may be empty again by now,
    // hence the second check.
    QComboBox* liste = AuswahlHerkunftID == 2 ? Combo10 : comb;
    if (liste->currentIndex() < 0) return;
    // The frame rounds where the in-place box cuts: 2.7 becomes 3 here and 2 there. The limit is
    // checked on the rounded value, before the old row is removed, so a refused quantity leaves
    // the list unchanged.
    const double menge = std::nearbyint(zahl(Text2->text()));
    if (std::abs(menge) > kGrößte) {
        warnen(kZuGroß);
        return;
    }
    const auto id = static_cast<std::int32_t>(ctl::idAus(liste->currentText()));
    const QString bezeichnung = ctl::kurztextAus(liste->currentText());
    // Opened from a row: that row is replaced, the new one goes to the end.
    if (Ändernflag->text() == QStringLiteral("True") && gemerkteZeile_ >= 2 && gemerkteZeile_ < Zubehörtabelle->zeilen())
        Zubehörtabelle->zeileEntfernen(gemerkteZeile_);
    zeileAnhängen(static_cast<long long>(menge), bezeichnung, id, AuswahlHerkunftID);
    // Taking over ends like cancelling, with the frame hidden and the controls unlocked. The sums
    // follow because both the removed and the new row change them.
    Command4_Click();
    summenNeu();
}

void ZubehörBuchen::Command4_Click()
{
    Frame2->hide();
    menuwach();
}

} // namespace orders
