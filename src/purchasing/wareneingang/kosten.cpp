// Procurement costs of the receipt: the cost panel Frame10 with its amounts,
// payment and payee, and the reusable cost texts (text blocks of kind 26).
#include "purchasing/wareneingang/wareneingang.h"
#include "purchasing/wareneingang/intern.h"
#include "purchasing/wareneingang/steuer.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace purchasing {

using namespace intern;

namespace {


// An event filter that runs a handler on each key release of the field it is installed on. It is a
// child of the object given as parent, so Qt deletes it together with that object.
class Tastenlos : public QObject {
public:
    Tastenlos(QObject* eltern, std::function<void()> handler) : QObject(eltern), handler_(std::move(handler)) {}

protected:
    // The release is only observed: the base class returns false, so the field still gets the
    // event. Every key counts, also Tab or an arrow key that leaves the text as it was, so the
    // handler must bear being run again on the same input.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::KeyRelease) handler_();
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    std::function<void()> handler_;
};

} // namespace

// Builds the cost panel once and wires its controls; filling them is left to the two ways of
// opening it, HinzufügenBeschaffungskosten_Click and kostenzeileÖffnen. Frame1 must already exist,
// because the panel is placed in the same parent, and so must the menu action and Command5, which
// are connected here.
void WareneingangEinkauf::kostenAufbauen()
{
    QWidget* fl = Frame1->parentWidget();
    Frame10 = ctl::rahmen(fl, QStringLiteral("Frame10"), QStringLiteral("Beschaffungskosten"), 0, 0, 9270, 3975);
    ctl::beschriftung(Frame10, QStringLiteral("Textbaustein auswählen"), 120, 300, 4200);
    Combo4 = auswahl(Frame10, QStringLiteral("Combo4"), 120, 560, 4400);
    ctl::beschriftung(Frame10, QStringLiteral("oder Text eingeben"), 120, 980, 4200);
    Text8 = ctl::neu<QLineEdit>(Frame10, QStringLiteral("Text8"), 120, 1240, 4400, 300);
    // The limit holds for text set by code as well: a longer text block or stored line text is cut
    // to 40 characters when it is put into the field.
    Text8->setMaxLength(40);
    ctl::beschriftung(Frame10, QStringLiteral("Betrag (netto)"), 4700, 300, 1400);
    Text9 = ctl::neu<QLineEdit>(Frame10, QStringLiteral("Text9"), 4700, 560, 1400, 300);
    ctl::beschriftung(Frame10, QStringLiteral("Steuer%"), 6200, 300, 1000);
    Combo6 = auswahl(Frame10, QStringLiteral("Combo6"), 6200, 560, 1000);
    ctl::beschriftung(Frame10, QStringLiteral("Betrag (inkl.)"), 7300, 300, 1400);
    Text10 = ctl::neu<QLineEdit>(Frame10, QStringLiteral("Text10"), 7300, 560, 1400, 300);
    ctl::beschriftung(Frame10, QStringLiteral("Zahlungsmodus"), 4700, 980, 1800);
    Combo8 = ctl::neu<QComboBox>(Frame10, QStringLiteral("Combo8"), 4700, 1240, 1900, 315);
    ctl::beschriftung(Frame10, QStringLiteral("Zahlungsempfänger"), 6700, 980, 2000);
    Combo9 = auswahl(Frame10, QStringLiteral("Combo9"), 6700, 1240, 2400);
    ctl::beschriftung(Frame10, QStringLiteral("Datum"), 4700, 1700, 1800);
    Kostendatum = ctl::neu<ctl::Datumsfeld>(Frame10, QStringLiteral("Kostendatum"), 4700, 1960, 1700, 315);
    Command18 = ctl::knopf(Frame10, QStringLiteral("Command18"), QStringLiteral("Textbaustein &speichern"), 120, 1700, 2900, 380);
    Command19 = ctl::knopf(Frame10, QStringLiteral("Command19"), QStringLiteral("Ä&nderungen speichern"), 120, 2150, 2900, 380);
    Command20 = ctl::knopf(Frame10, QStringLiteral("Command20"), QStringLiteral("Textbaustein löschen"), 120, 2600, 2900, 380);
    Command16 = ctl::knopf(Frame10, QStringLiteral("Command16"), QStringLiteral("OK"), 4700, 3350, 1400, 420);
    Command17 = ctl::knopf(Frame10, QStringLiteral("Command17"), QStringLiteral("Abbrechen"), 6200, 3350, 1400, 420);
    Command2 = ctl::knopf(Frame10, QStringLiteral("Command2"), QStringLiteral("&Entfernen"), 7700, 3350, 1400, 420);
    // Whether the panel is visible is also a state that others read: Command1_Click refuses to
    // book the receipt while Frame10 is open.
    Frame10->hide();
    rahmenEinrichten(Frame10, ctl::Rahmenart::frei);

    connect(HinzufügenBeschaffungskosten, &QAction::triggered, this, [this] { HinzufügenBeschaffungskosten_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command16, &QPushButton::clicked, this, [this] { Command16_Click(); });
    connect(Command17, &QPushButton::clicked, this, [this] { Command17_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command18, &QPushButton::clicked, this, [this] { Command18_Click(); });
    connect(Command19, &QPushButton::clicked, this, [this] { Command19_Click(); });
    connect(Command20, &QPushButton::clicked, this, [this] { Command20_Click(); });
    connect(Combo4, &QComboBox::activated, this, [this] { Combo4_Click(); });
    // Net and gross each recalculate the other, so they listen to the keyboard and not to
    // textChanged: setText from one handler would otherwise trigger the other one, and a rounded
    // value would be written back into the field being typed in.
    ereignisfilterEinbauen(Text9, new Tastenlos(this, [this] { Text9_KeyUp(); }));
    ereignisfilterEinbauen(Text10, new Tastenlos(this, [this] { Text10_KeyUp(); }));
}

// Reloads the live text blocks of kind 26. Called when the panel opens for a new line and after a
// block or a cost line has been saved.
void WareneingangEinkauf::Combo4aktuell()
{
    data::ListeFüllen(Combo4,
                      QStringLiteral("SELECT Textbaustein, TextID FROM Textbausteine WHERE gelöscht = false AND HerkunftID = 26 "
                                     "ORDER BY Textbaustein"),
                      QStringLiteral("Textbaustein"), QStringLiteral("TextID"));
    // No block is chosen after a reload. Command19_Click and Command20_Click return at once in
    // that state, so neither can hit a block the user has not picked.
    Combo4->setCurrentIndex(-1);
}

// Opens the panel empty for a new cost line, with the full tax rate, today's date and, where there
// is one, the payee already proposed.
void WareneingangEinkauf::HinzufügenBeschaffungskosten_Click()
{
    data::ListeFüllen(Combo6, QStringLiteral("SELECT Prozent, SchlüsselNr FROM Steuerschlüssel WHERE vomSoll = true ORDER BY Prozent"),
                      QStringLiteral("Prozent"), QStringLiteral("SchlüsselNr"));
    // The list has to be filled first: the rate is chosen among its entries.
    steuerWählen(Combo6, core::zustand().Mehrwertsteuersatz);
    lieferantenFüllen(Combo9);
    Combo9->setCurrentIndex(-1);
    // Label27 carries an address ID as text; while it is empty, no payee is proposed.
    if (!Label27->text().isEmpty()) idWählen(Combo9, Label27->text().toLong());
    EingabeZeilenID = 0;
    // Zero stands for "no stored line": Command16_Click then inserts instead of updating, and
    // Command2_Click does nothing. Closing the panel does not reset the ID, so without this line a
    // new cost could overwrite the line edited last.
    kostenZeilenID_ = 0;
    Combo4aktuell();
    Combo5aktuell();
    for (QLineEdit* t : {Text8, Text9, Text10}) t->clear();
    Kostendatum->setzeDatum(QDate::currentDate());
    data::RahmenZentrieren(Frame10, this);
    panelMitarbeiter_ = PersonalID;
    // The rest of the window stays open, but not "Buchen": booked now, the receipt would lack the
    // cost typed here and the next one would share it out.
    Command1->setEnabled(false);
    setzeAbbruchknopf(Command17);
    // Overwriting a block becomes possible once one is picked (Combo4_Click), and there is no
    // stored line yet that could be removed.
    Command19->setEnabled(false);
    Command2->setEnabled(false);
    Command16->setEnabled(true);
    Combo4->setFocus();
}

void WareneingangEinkauf::Command5_Click() { HinzufügenBeschaffungskosten_Click(); }

// Opens the panel on a cost line already in the basket. The column passed in decides where the
// cursor goes: 2 to the net amount, 3 to the gross amount, any other to the text blocks.
void WareneingangEinkauf::kostenzeileÖffnen(const Korbzeile& z, int spalte)
{
    // From here on Command16_Click updates this line and Command2_Click deletes it.
    kostenZeilenID_ = z.id;
    data::RahmenZentrieren(Frame10, this);
    panelMitarbeiter_ = PersonalID;
    Combo4->setCurrentIndex(-1);
    Text8->setText(z.text.trimmed());
    Text9->setText(core::betragText(z.preis, 2));
    data::ListeFüllen(Combo6, QStringLiteral("SELECT Prozent, SchlüsselNr FROM Steuerschlüssel WHERE vomSoll = true ORDER BY Prozent"),
                      QStringLiteral("Prozent"), QStringLiteral("SchlüsselNr"));
    steuerWählen(Combo6, z.steuer);
    // The gross is worked out anew from net and rate, not read from the stored line: 100 at 19 %
    // shows 119.
    Text10->setText(core::betragText(z.preis + z.preis * z.steuer / 100, 2));
    Command16->setEnabled(true);
    Command2->setEnabled(true);
    setzeAbbruchknopf(Command17);
    // The list index is itself the stored payment mode, and 1 means on invoice. Any other stored
    // value, such as the -1 written when nothing was chosen, shows as no choice.
    Combo8->setCurrentIndex(z.zahlung == 0 || z.zahlung == 1 ? z.zahlung : -1);
    lieferantenFüllen(Combo9);
    Combo9->setCurrentIndex(-1);
    idWählen(Combo9, z.lieferantID);
    Kostendatum->setzeDatum(z.lieferDatum.date());
    (spalte == 2 ? static_cast<QWidget*>(Text9) : spalte == 3 ? static_cast<QWidget*>(Text10) : Combo4)->setFocus();
}

// Net to gross: 200 at 19 % gives 200 + 19 * 200 / 100 = 238. The result keeps up to 15
// significant digits and is not rounded to cents, so 0.99 at 19 % shows 1.1781.
void WareneingangEinkauf::Text9_KeyUp()
{
    const double r = core::währung(satzVon(Combo6));
    const double n = data::GetZahlwert(Text9->text());
    Text10->setText(QLocale().toString(n + r * n / 100, 'g', 15));
}

// Gross to net, by dividing by 1 + rate / 100: 119 at 19 % gives 100. The net is rounded to two
// places while the typed gross stays as it is, so 100 gives 84.03, and the two stored amounts can
// differ from the exact rate by a fraction of a cent.
void WareneingangEinkauf::Text10_KeyUp()
{
    const double r = core::währung(satzVon(Combo6));
    const double g = data::GetZahlwert(Text10->text());
    Text9->setText(core::betragText(g / (r / 100 + 1), 2));
}

// Copies the text of the chosen block into Text8, where it can be changed for this one line
// without touching the block. The signal behind it comes from a choice by the user, not from
// setCurrentIndex, so resetting the list does not overwrite Text8.
void WareneingangEinkauf::Combo4_Click()
{
    if (Combo4->currentIndex() < 0) return;
    Text8->setText(ctl::kurztextAus(Combo4->currentText()));
    Command19->setEnabled(true);
}

// The common way out for cancelling, saving and removing. The fields keep their contents, since
// both ways of opening the panel fill them again.
void WareneingangEinkauf::kostenpanelSchließen()
{
    Frame10->hide();
    menuwach();
}

void WareneingangEinkauf::Command17_Click() { kostenpanelSchließen(); }

// Checks the input, then inserts or updates the cost line in one transaction. Only a stored line
// closes the panel; after any refusal or database error it stays open with what was typed.
void WareneingangEinkauf::Command16_Click()
{
    // Asked before anything else, because the line is written under the current PersonalID: after
    // a change of staff member it would land in another basket than the one the panel was opened
    // on.
    if (mitarbeiterGewechselt(true)) return;
    if (Text8->text().isEmpty()) {
        warnen(QStringLiteral("Text fehlt!"));
        Text8->setFocus();
        return;
    }
    const double netto = data::GetZahlwert(Text9->text());
    // Refuses negative amounts and fractions below one cent as well as zero.
    if (netto < 0.01) {
        warnen(QStringLiteral("Betrag = 0"));
        Text9->setFocus();
        return;
    }
    // Without automatic booking a missing payment mode is accepted and stored as -1.
    if (core::zustand().AutomatischeBuchung && Combo8->currentIndex() < 0) {
        warnen(QStringLiteral("Kein Zahlungsmodus angegeben!"));
        Combo8->setFocus();
        return;
    }
    // A line on invoice is credited to its payee's account, also without automatic booking.
    if ((core::zustand().AutomatischeBuchung || Combo8->currentIndex() == 1) && Combo9->currentIndex() < 0) {
        warnen(QStringLiteral("Kein Zahlungsempfänger angegeben!"));
        Combo9->setFocus();
        return;
    }
    // Nothing is stored for nobody: the staff identification has not answered yet.
    if (PersonalID < 1) return;
    // The entry is kept exactly as the list shows it, because the check inside the transaction
    // compares the payee with it, not just the ID. No choice is stored as 0, which Command1_Click
    // refuses for a cost line on invoice.
    const QString empfängerEintrag = Combo9->currentIndex() < 0 ? QString() : Combo9->currentText();
    const long empfänger = empfängerEintrag.isEmpty() ? 0 : ctl::idAus(empfängerEintrag);
    const QDate datum = Kostendatum->datum();
    // The order is that of the placeholders in both statements below: price, rate, payee, text,
    // delivery date, invoice date, payment, staff member, gross. The one date of the panel fills
    // both date columns. The update appends its two conditions at the end.
    const QList<Wert> werte{Wert(netto), Wert(satzVon(Combo6)), Wert(empfänger), Wert(Text8->text()), Wert(datum),
                            Wert(datum), Wert(Combo8->currentIndex()), Wert(PersonalID),
                            Wert(data::GetZahlwert(Text10->text()))};
    // A refusal found under the lock is told after the transaction has gone back.
    enum class Weg { nichts, zeile, empfänger } weg = Weg::nichts;
    try {
        // The payee is checked in the same transaction that writes the line, so that check and
        // write belong together.
        Transaktion t(db());
        if (empfänger != 0 && !lieferantWieGezeigt(db(), empfänger, empfängerEintrag)) {
            // The payee chosen in the list, as the list showed him.
            weg = Weg::empfänger;
        } else if (kostenZeilenID_ != 0) {
            // The line the panel was opened for, and only while it is still this staff member's cost line:
            // the basket grid stays clickable behind the panel.
            const int n = db().ausführen(
                QStringLiteral("UPDATE Wareneingangskorb SET ArtikelID = 0, AngebotID = 0, Anzahl = 1, Länge = 1, Breite = 1, "
                               "Höhe = 1, Preis = ?, [Steuer%] = ?, LieferantID = ?, BestellID = 0, [Text] = ?, LieferDatum = ?, "
                               "RechnungsDatum = ?, Zahlung = ?, AdressenID = ?, Betrag = ? "
                               "WHERE ID = ? AND AdressenID = ? AND ArtikelID < 1"),
                QList<Wert>(werte) << Wert(kostenZeilenID_) << Wert(PersonalID));
            // No row matched: the line has been removed, or it is no longer a cost line of this
            // staff member.
            if (n != 1) weg = Weg::zeile;
        } else {
            // ArtikelID 0 is what marks a cost line; the ArtikelID < 1 conditions of the update
            // and the delete rely on it.
            db().ausführen(QStringLiteral("INSERT INTO Wareneingangskorb (ArtikelID, AngebotID, Anzahl, Länge, Breite, Höhe, Preis, "
                                          "[Steuer%], LieferantID, BestellID, anVerleih, [Text], LieferDatum, RechnungsDatum, "
                                          "Zahlung, AdressenID, Betrag) VALUES (0, 0, 1, 1, 1, 1, ?, ?, ?, 0, False, ?, ?, ?, ?, ?, ?)"),
                           werte);
        }
        // With a refusal noted, the transaction ends here unconfirmed and is rolled back, before
        // the message box below can keep it open.
        if (weg == Weg::nichts) t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (weg == Weg::zeile) {
        warnen(QStringLiteral("Diese Zeile ist nicht mehr im Wareneingangskorb."));
        EingangskorbAktuell();
        return;
    }
    if (weg == Weg::empfänger) {
        // The panel stays open on the payees as they stand now.
        warnen(QStringLiteral("Der Zahlungsempfänger ist nicht mehr vorhanden."));
        lieferantenFüllen(Combo9);
        Combo9->setCurrentIndex(-1);
        Combo9->setFocus();
        return;
    }
    Combo4aktuell();
    // Command1_Click compares the stored basket with the one last shown and books nothing if they
    // differ, so the display has to follow each change made here.
    EingangskorbAktuell();
    kostenpanelSchließen();
}

// Deletes the cost line the panel was opened for. If it is already gone, that is said, but the
// basket is still reloaded and the panel closed, as there is nothing left to edit.
void WareneingangEinkauf::Command2_Click()
{
    if (kostenZeilenID_ == 0) return;
    if (mitarbeiterGewechselt(true)) return;
    try {
        if (db().ausführen(QStringLiteral("DELETE FROM Wareneingangskorb WHERE ID = ? AND AdressenID = ? AND ArtikelID < 1"),
                           {Wert(kostenZeilenID_), Wert(PersonalID)}) != 1)
            warnen(QStringLiteral("Diese Zeile ist nicht mehr im Wareneingangskorb."));
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    EingangskorbAktuell();
    kostenpanelSchließen();
}

// Stores the typed text as a further block, even when one is chosen in the list; changing the
// chosen one is the task of Command19_Click.
void WareneingangEinkauf::Command18_Click()
{
    if (Text8->text().isEmpty()) {
        dialogs::meldung(QStringLiteral("Eingabe fehlt!"), dialogs::Knöpfe::ok, dialogs::Symbol::keins, kWächter);
        Text8->setFocus();
        return;
    }
    try {
        // Taking over a deleted row or adding a new one is one unit. Since a row taken over is
        // still marked as deleted, the mark is among the values written. A TextID can therefore
        // come to stand for another text later on.
        Transaktion t(db());
        (void)data::gelöschteZeileOderNeue(db(), {QStringLiteral("Textbausteine"), QStringLiteral("TextID")},
                                           {{QStringLiteral("Textbaustein"), Wert(Text8->text())},
                                            {QStringLiteral("HerkunftID"), Wert(26)},
                                            {QStringLiteral("gelöscht"), Wert(false)},
                                            {QStringLiteral("gesperrt"), Wert("0")}});
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    Combo4aktuell();
}

namespace {

// The text block the drop-down shows, by its id, kind, text and that it is live.
const QString kGewählterBaustein =
    QStringLiteral("TextID = ? AND HerkunftID = 26 AND gelöscht = False AND Trim(Textbaustein) = ?");
const QString kBausteinWeg = QStringLiteral("Der Textbaustein ist nicht mehr vorhanden.");

} // namespace

// Replaces the chosen block's text with that of Text8. The list entry supplies the ID and the old
// text for the condition, so the update takes effect only if the row still reads as the list shows
// it.
void WareneingangEinkauf::Command19_Click()
{
    if (Combo4->currentIndex() < 0) return;
    if (Text8->text().isEmpty()) {
        dialogs::meldung(QStringLiteral("Kein Text!"), dialogs::Knöpfe::ok, dialogs::Symbol::keins, kWächter);
        Text8->setFocus();
        return;
    }
    // The block chosen, while it is still this panel's live block of that text: a row deleted
    // meanwhile and taken by another block (of any window) is not overwritten.
    bool weg = false;
    // Exactly one row must change; none means the block was deleted, reworded or replaced since
    // the list was loaded.
    try {
        weg = db().ausführen(QStringLiteral("UPDATE Textbausteine SET Textbaustein = ? WHERE ") + kGewählterBaustein,
                             {Wert(Text8->text().trimmed()), Wert(ctl::idAus(Combo4->currentText())),
                              Wert(ctl::textAus(Combo4->currentText()).trimmed())})
              != 1;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (weg) warnen(kBausteinWeg);
    // Reloaded in both cases: after a success the list shows the new wording, after a miss the
    // outdated entry disappears.
    Combo4aktuell();
}

// Only marks the chosen block as deleted; the row stays and can be taken over by a later new
// block. Cost lines already in the basket are not affected, since they hold their own copy of the
// text.
void WareneingangEinkauf::Command20_Click()
{
    if (Combo4->currentIndex() < 0) return;
    if (dialogs::meldung(QStringLiteral("Textbaustein wirklich löschen?"), dialogs::Knöpfe::jaNein, dialogs::Symbol::frage,
                         QStringLiteral("Sicherheitsabfrage")) != dialogs::Knopf::ja)
        return;
    bool weg = false;
    try {
        weg = db().ausführen(QStringLiteral("UPDATE Textbausteine SET gelöscht = True WHERE ") + kGewählterBaustein,
                             {Wert(ctl::idAus(Combo4->currentText())), Wert(ctl::textAus(Combo4->currentText()).trimmed())})
              != 1;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (weg) {
        warnen(kBausteinWeg);
        Combo4aktuell();
    }
}

} // namespace purchasing
