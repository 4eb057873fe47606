// The frame "Nach Mietdauer gestaffelte Preise": the rental scale, its grid
// and the entry box that adds, changes and removes a tier.
#include "shell/einstellungen/einstellungen_fenster.h"
#include "shell/einstellungen/intern.h"

#include "data/geloeschte_zeilen.h"
#include "data/satzbearbeitung.h"
#include "data/zahlwert.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cmath>

namespace shell {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
using namespace einstellungsfenster;
using platform::db::DbFehler;
using platform::db::Wert;
using platform::dialogs::kWächter;

namespace {

// The rent tier chosen in the grid, written only while it is still live.
data::GehalteneZeile staffel(long id)
{
    // The owner values stay empty here, so the row is identified by its ID alone;
    // gehalteneStaffel() adds the values to compare before a removal.
    return {QStringLiteral("Mietstaffeln"), QStringLiteral("ID"), id, {},
            QStringLiteral("Die Mietstaffel ist nicht mehr vorhanden.")};
}

// Used for both ways of changing a tier: Grid1_Click() hands it to the edit, gehalteneStaffel() to
// the removal.
const QString kStaffelGeändert = QStringLiteral("Die Mietstaffel wurde inzwischen an einem anderen Arbeitsplatz geändert!");

// A duration given to another live tier already, found in the change's own
// transaction: the change goes back and is told afterwards.
struct DauerDoppelt {};

// Two decimals with a point, as amounts and factors are shown.
QString zweiStellen(double wert)
{
    return QString::number(wert, 'f', 2);
}

} // namespace

// Builds the list part and, inside the same frame, the entry box Frame8. Which of the two can be
// used is decided later by staffelmodusSetzen(), not here.
void Einstellungen::mietstaffelnAufbauen()
{
    // Frame "Nach Mietdauer gestaffelte Preise" with its entry box.
    RahmenMietstaffeln =
        rahmen(this, "RahmenMietstaffeln", QStringLiteral("Nach Mietdauer gestaffelte Preise"), 10080, 6600);
    Grid1 = ctl::neu<ctl::Gitter>(RahmenMietstaffeln, QStringLiteral("Grid1"), 240, 360, 9600, 3240);
    Grid1->setToolTip(QStringLiteral("Zum Ändern das Tabellenfeld klicken"));
    connect(Grid1, &platform::controls::Gitter::cellClicked, this, &Einstellungen::Grid1_Click);
    Command27 = knopf(RahmenMietstaffeln, "Command27", QStringLiteral("Neu"), 240, 3720, 1500, 435,
                      QStringLiteral("Erstellen einer neuen Rabattstaffel"));
    Command12 = knopf(RahmenMietstaffeln, "Command12", QStringLiteral("Abbrechen"), 1860, 3720, 1500, 435,
                      QStringLiteral("Schliesst das Eingabefeld"));
    connect(Command27, &QPushButton::clicked, this, &Einstellungen::Command27_Click);
    // Hiding the frame is enough: this button is enabled only in list mode, when no tier is held
    // for a change.
    connect(Command12, &QPushButton::clicked, this, [this] { RahmenMietstaffeln->hide(); });

    Frame8 = ctl::neu<QGroupBox>(RahmenMietstaffeln, QStringLiteral("Frame8"), 240, 4320, 9600, 1980);
    Frame8->setTitle(QStringLiteral("Neue Staffel"));
    Frame8->hide();
    beschriftung(Frame8, QStringLiteral("Mietdauer in Tagen"), 240, 390, 2400, 285);
    Text12 = feld(Frame8, "Text12", 2760, 360, 1200);
    beschriftung(Frame8, QStringLiteral("berechnete Tage / Tag"), 240, 870, 2400, 285);
    Text13 = feld(Frame8, "Text13", 2760, 840, 1200);
    beschriftung(Frame8, QStringLiteral("entspricht Rabatt (%)"), 240, 1350, 2400, 285);
    // An entry field in spite of its name: a discount typed here is turned into the factor by
    // Label23_KeyUp().
    Label23 = feld(Frame8, "Label23", 2760, 1320, 1200);
    Command28 = knopf(Frame8, "Command28", QStringLiteral("Entfernen"), 4560, 300, 1800, 435,
                      QStringLiteral("Entfernen der markierten Rabattstaffel"));
    Command29 = knopf(Frame8, "Command29", QStringLiteral("OK"), 4560, 810, 1800, 435,
                      QStringLiteral("Speichert die Eingab und schliesst das Eingabefeld"));
    Command11 = knopf(Frame8, "Command11", QStringLiteral("Abbrechen"), 4560, 1320, 1800, 435,
                      QStringLiteral("Bricht die Eingabe ab"));
    connect(Command28, &QPushButton::clicked, this, &Einstellungen::Command28_Click);
    connect(Command29, &QPushButton::clicked, this, &Einstellungen::Command29_Click);
    connect(Command11, &QPushButton::clicked, this, &Einstellungen::Command11_Click);
    // One filter serves the three fields and picks the handler by the sender. The handlers fill
    // the other field with setText(), which raises no key release, so the factor and the discount
    // do not keep recalculating each other.
    auto* losgelassen = new Ereignisfilter(this, QEvent::KeyRelease, [this](QObject* o) {
        if (o == Text12) Text12_KeyUp();
        else if (o == Text13) Text13_KeyUp();
        else if (o == Label23) Label23_KeyUp();
    });
    // The cast holds because this filter is installed on line edits only, in the loop below.
    auto* markieren = new Ereignisfilter(this, QEvent::FocusIn,
                                         [](QObject* o) { textMarkieren(static_cast<QLineEdit*>(o)); });
    for (QLineEdit* f : {Text12, Text13, Label23}) {
        ereignisfilterEinbauen(f, losgelassen);
        f->installEventFilter(markieren);
    }
}

// Sets up columns and headings before Grid1Aktuell() adds the rows, which must supply their texts
// in this column order.
void Einstellungen::Staffeln_Click()
{
    Rahmenweg();
    // Column widths in twips as they stand, whatever the screen.
    Grid1->setzeSpalten(5);
    Grid1->setzeFesteZeilen(1);
    Grid1->setzeFesteSpalten(0);
    // Column 0 carries the tier's ID and is one twip wide, so it is practically invisible.
    // Grid1_Click() reads the ID back from it, so the column must stay first.
    const std::array<double, 5> breiten{1, 2000, 1500, 2000, 1800};
    const std::array<QString, 5> köpfe{QString(), QStringLiteral("ab Mietdauer in Tagen"),
                                       QStringLiteral("Tagesfaktor"), QStringLiteral("entspricht Rabatt (%)"),
                                       QStringLiteral("berechnete Tage")};
    for (int s = 0; s < 5; ++s) {
        Grid1->setzeSpaltenbreite(s, breiten[s]);
        Grid1->setzeText(0, s, köpfe[s]);
        if (s > 0) {
            Grid1->setzeFesteAusrichtung(s, 4);
            Grid1->setzeSpaltenausrichtung(s, 4);
        }
    }
    Grid1Aktuell();
    // With an entry open, Command11 is passed as the cancel button, the same choice
    // staffelmodusSetzen() makes.
    rahmenZeigen(RahmenMietstaffeln, nullptr, staffelmodus_ == Staffelmodus::liste ? nullptr : Command11);
}

// Rebuilds the list from the table. Cutting the grid to two rows drops the old tiers and leaves
// the headings and an empty row 1, flattened to a height of 1. The tiers therefore start at row 2,
// which the row limit in Grid1_Click() depends on.
void Einstellungen::Grid1Aktuell()
{
    Grid1->setzeZeilen(2);
    Grid1->setzeZeilenhöhe(1, 1);
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT * FROM Mietstaffeln WHERE gelöscht = false ORDER By Miettage"));
        // The tabs separate the five columns. A tier of 7 days with factor 0.8 gives 7, "0.80", a
        // discount of "20.00" and "5.60" charged days (0.8 * 7).
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const long long tage = rs.feld(QStringLiteral("Miettage")).alsGanzzahl();
            const double faktor = rs.feld(QStringLiteral("Berechnen")).alsDouble();
            // The one-day tier shows the fixed values 0 and 1 for discount and charged days,
            // whatever its factor.
            const bool eintägig = tage == 1;
            Grid1->zeileHinzufügen(rs.feld(QStringLiteral("ID")).alsText() + QLatin1Char('\t') +
                                   QString::number(tage) + QLatin1Char('\t') + zweiStellen(faktor) +
                                   QLatin1Char('\t') +
                                   (eintägig ? QStringLiteral("0") : zweiStellen((1 - faktor) * 100)) +
                                   QLatin1Char('\t') +
                                   (eintägig ? QStringLiteral("1") : zweiStellen(faktor * double(tage))));
        }
    } catch (const DbFehler&) {
        // Passed over: the scale editor reports only its own refusals; the
        // grid shows the rows read so far, and every change finds its row by ID.
    }
}

// The one place that switches between list and entry. Grid, Neu and the list's Abbrechen are off
// while the entry box is open, so no second tier can be picked while one is being changed.
void Einstellungen::staffelmodusSetzen(Staffelmodus modus)
{
    staffelmodus_ = modus;
    const bool liste = modus == Staffelmodus::liste;
    Grid1->setEnabled(liste);
    Command27->setEnabled(liste);
    Command12->setEnabled(liste);
    // Outside list mode the window's cancel button is the entry box's Abbrechen; back in the list
    // it is cleared again.
    setzeAbbruchknopf(liste ? nullptr : Command11);
    if (liste) {
        // The tier changed is given free.
        staffelBearbeitung_.reset();
        Frame8->hide();
        return;
    }
    const bool neu = modus == Staffelmodus::neu;
    Frame8->setTitle(neu ? QStringLiteral("Neue Staffel") : QStringLiteral("Staffel ändern"));
    // A new tier has nothing to remove, and its OK waits until staffelOkFreigeben() finds usable
    // values. An existing tier starts with valid ones, so both buttons are on at once.
    Command28->setEnabled(!neu);
    Command29->setEnabled(!neu);
    Frame8->show();
}

// Opens the clicked tier for changing. The ID comes from the hidden column 0, the values from the
// edit itself and not from the grid, which may be out of date. The clicked column chooses the
// field that gets the focus: 2 the factor, 3 the discount, any other the duration.
void Einstellungen::Grid1_Click(int zeile, int spalte)
{
    // Rows 0 and 1 are the headings and the empty row; the first data row (the
    // shortest duration) can be neither changed nor removed here.
    if (staffelmodus_ != Staffelmodus::liste || zeile < 3) return;
    staffelID_ = Grid1->text(zeile, 0).toLong();
    // The change begins with the tier's lock and the tier as stored now.
    staffelBearbeitung_.emplace(data::Satzbearbeitung::Art{
        staffel(staffelID_), {QStringLiteral("Miettage"), QStringLiteral("Berechnen")}, kStaffelGeändert});
    // Without a successful start there is nothing to hold: the edit is dropped, the mode stays in
    // the list, and the grid is read again to show the current tiers.
    if (!staffelBearbeitung_->beginnen()) {
        staffelBearbeitung_.reset();
        Grid1Aktuell();
        return;
    }
    staffelZeigen();
    staffelmodusSetzen(Staffelmodus::ändern);
    (spalte == 2 ? Text13 : spalte == 3 ? Label23 : Text12)->setFocus();
}

// Fills the entry box from the values the edit has read, so staffelBearbeitung_ must be set.
// Besides the opening, Command29_Click() uses it after a conflict, which replaces what the user
// typed.
void Einstellungen::staffelZeigen()
{
    const long long tage = staffelBearbeitung_->gelesen(QStringLiteral("Miettage")).alsGanzzahl();
    const double faktor = staffelBearbeitung_->gelesen(QStringLiteral("Berechnen")).alsDouble();
    Text12->setText(QString::number(tage));
    Text13->setText(zweiStellen(faktor));
    Label23->setText(tage == 1 ? QStringLiteral("0") : zweiStellen((1 - faktor) * 100));
}

void Einstellungen::Command27_Click()
{
    // A new tier has no ID and no edit: list mode has already reset staffelBearbeitung_, and
    // Command29_Click() relies on that in its duplicate check.
    staffelID_ = 0;
    Text12->clear();
    Text13->clear();
    Label23->clear();
    staffelmodusSetzen(Staffelmodus::neu);
    Text12->setFocus();
}

// Besides being the button's handler, this is the common way out after saving, after removing and
// when the tier has gone.
void Einstellungen::Command11_Click()
{
    staffelmodusSetzen(Staffelmodus::liste);
}

// Called by the three key handlers once they have calculated a value. It also makes OK the default
// button.
void Einstellungen::staffelOkFreigeben()
{
    Command29->setEnabled(true);
    setzeStandardknopf(Command29);
}

void Einstellungen::Text12_KeyUp()
{
    if (staffelmodus_ == Staffelmodus::liste) return;
    if (data::GetZahlwert(Text12->text()) < 2) return;
    const double faktor = data::GetZahlwert(Text13->text());
    if (faktor == 0) return;
    Label23->setText(zweiStellen((1 - faktor) * 100));
    staffelOkFreigeben();
}

void Einstellungen::Text13_KeyUp()
{
    if (staffelmodus_ == Staffelmodus::liste) return;
    if (data::GetZahlwert(Text12->text()) < 2) return;
    const double faktor = data::GetZahlwert(Text13->text());
    if (faktor == 0) return;
    if (faktor > 1)
        dialogs::meldung(QStringLiteral("Geben Sie eine Zahl < 1 ein!"), Knöpfe::ok, Symbol::ausruf, kWächter);
    // The same discount as in Text12_KeyUp(), calculated in percent: 0.75 gives 100 - 75, shown as
    // "25.00".
    Label23->setText(zweiStellen(100 - faktor * 100));
    staffelOkFreigeben();
}

// The reverse direction: the discount sets the factor, so 15 gives 1 - 0.15, shown as "0.85". A
// discount of 0 leaves the factor alone. Command29_Click() reads the factor field and not this
// one, so the conversion is what gets a discount stored.
void Einstellungen::Label23_KeyUp()
{
    if (staffelmodus_ == Staffelmodus::liste) return;
    if (data::GetZahlwert(Text12->text()) < 2) return;
    const double rabatt = data::GetZahlwert(Label23->text());
    if (rabatt == 0) return;
    Text13->setText(zweiStellen(1 - rabatt / 100));
    staffelOkFreigeben();
}

// Checks the entry, then either changes the held tier or adds a new one. Every refusal puts the
// focus on the field concerned and leaves the box open. Only the successful path reaches the end,
// where the grid is read again and the box closed. A duration of 2.5 is refused because its floor
// is 2.
void Einstellungen::Command29_Click()
{
    const double tage = data::GetZahlwert(Text12->text());
    const double faktor = data::GetZahlwert(Text13->text());
    if (tage == 0) {
        dialogs::meldung(QStringLiteral("Keine Mietdauer eingegeben!"), Knöpfe::ok, Symbol::keins, kWächter);
        Text12->setFocus();
        return;
    }
    // The scale holds whole days from 1 on.
    if (tage < 1 || tage != std::floor(tage)) {
        dialogs::meldung(QStringLiteral("Die Mietdauer muss eine ganze Zahl ab 1 sein!"), Knöpfe::ok, Symbol::ausruf,
                         kWächter);
        Text12->setFocus();
        return;
    }
    if (faktor == 0) {
        dialogs::meldung(QStringLiteral("berechnete Tage nicht eingegeben!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        Text13->setFocus();
        return;
    }
    // Exact, since fractions have been turned away above. The same whole number goes into the
    // duplicate check and into the row.
    const long long tageGanz = static_cast<long long>(tage);
    // One live row per duration: the calculation could not tell two rows of
    // one duration apart. Counted under the write lock, so that two
    // workstations cannot both store it.
    const auto doppelt = [&] {
        // A tier being changed must not count itself, so its own ID is left out. For a new tier -1
        // stands in. Removed rows are not counted, so their durations can be used again.
        return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Mietstaffeln WHERE Miettage = ? AND Gelöscht = False "
                                              "AND ID <> ?"),
                               {tageGanz, staffelBearbeitung_ ? static_cast<long long>(staffelID_) : -1LL})
                   .alsGanzzahl() > 0;
    };
    try {
        if (staffelmodus_ == Staffelmodus::ändern) {
            if (!staffelBearbeitung_) return;
            // Only what was changed here is written, each field while it
            // still holds what the change began with.
            data::Satzbearbeitung& b = *staffelBearbeitung_;
            const data::Feldwerte neu{{QStringLiteral("Miettage"), tageGanz}, {QStringLiteral("Berechnen"), faktor}};
            // Compared with the value the edit began with. If only the factor changes, the
            // duplicate check is skipped.
            const bool dauerGeändert = b.geändert(QStringLiteral("Miettage"), tageGanz);
            // The check runs as a callback within the save. DauerDoppelt thrown there leaves
            // speichern() and the switch together and ends in the handler below, so none of the
            // results applies to it.
            switch (b.speichern(neu, [&] {
                if (dauerGeändert && doppelt()) throw DauerDoppelt{};
            })) {
            case data::Satzbearbeitung::Ergebnis::gespeichert:
                break;
            // The box stays open, so the user sees the other workstation's values and decides
            // again before the next OK.
            case data::Satzbearbeitung::Ergebnis::geändert:
                // The box shows the tier as stored now.
                staffelZeigen();
                Grid1Aktuell();
                return;
            // The tier is gone, so there is nothing left to change: the grid is refreshed and the
            // box closed, which also drops the edit.
            case data::Satzbearbeitung::Ergebnis::fehlt:
                Grid1Aktuell();
                Command11_Click();
                return;
            // The entry stays in the box untouched, so OK can be tried again.
            case data::Satzbearbeitung::Ergebnis::gesperrt:
            case data::Satzbearbeitung::Ergebnis::fehler:
                return;
            }
        } else {
            // The count and the write belong to one transaction. A throw leaves the block before
            // bestätigen(), so a duplicate is not stored.
            platform::db::Transaktion t(db());
            if (doppelt()) throw DauerDoppelt{};
            // A removed row is used again before a new one is appended.
            (void)data::gelöschteZeileOderNeue(db(), {QStringLiteral("Mietstaffeln"), QStringLiteral("ID")},
                                               {{QStringLiteral("Miettage"), tageGanz},
                                                {QStringLiteral("Berechnen"), faktor},
                                                {QStringLiteral("gesperrt"), QStringLiteral("0")},
                                                {QStringLiteral("Gelöscht"), false}});
            t.bestätigen();
        }
    } catch (const DauerDoppelt&) {
        dialogs::meldung(QStringLiteral("Eine Mietstaffel für ") + Text12->text() + QStringLiteral(" gibt es schon"),
                         Knöpfe::ok, Symbol::ausruf, kWächter);
        Text12->setFocus();
        return;
    } catch (const DbFehler& f) {
        staffelFehlerMelden(f);
        return;
    }
    Grid1Aktuell();
    Command11_Click();
}

// Builds the row description for a removal in two steps, so that the message fits the case. If the
// tier is missing, the error is thrown here with the "nicht mehr vorhanden" text. If it exists,
// the values read at the start of the edit are added as a condition, and a mismatch is then
// reported as a change elsewhere. Needs staffelBearbeitung_ to be set.
data::GehalteneZeile Einstellungen::gehalteneStaffel()
{
    if (!data::zeileVorhanden(db(), staffel(staffelID_)))
        throw DbFehler(platform::db::fehlernummer::KeinAktuellerDatensatz, staffel(staffelID_).fehlt);
    data::GehalteneZeile z = staffel(staffelID_);
    z.besitzer = {{QStringLiteral("Miettage"), staffelBearbeitung_->gelesen(QStringLiteral("Miettage"))},
                  {QStringLiteral("Berechnen"), staffelBearbeitung_->gelesen(QStringLiteral("Berechnen"))}};
    z.fehlt = kStaffelGeändert;
    return z;
}

// A missing or changed tier makes the box obsolete, so the grid is reloaded and the box closed.
// After other errors the box stays open for another attempt.
void Einstellungen::staffelFehlerMelden(const DbFehler& f)
{
    dialogs::fehlerMelden(f);
    if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) {
        // The grid shows the tiers as they are now.
        Grid1Aktuell();
        Command11_Click();
    }
}

void Einstellungen::Command28_Click()
{
    if (dialogs::meldung(QStringLiteral("Staffelpreis wirklich entfernen?"), Knöpfe::jaNein, Symbol::frage,
                         QStringLiteral("Sicherheitsabfrage")) != Knopf::ja)
        return;
    // gehalteneStaffel() reads the compared values through this edit and would have nothing to
    // dereference without it.
    if (!staffelBearbeitung_) return;
    try {
        // Covers both the existence check in gehalteneStaffel() and the removal, so they form one
        // unit.
        platform::db::Transaktion t(db());
        // Only the tier the user saw: not one changed or that took its row meanwhile.
        data::zeileLöschen(db(), gehalteneStaffel());
        t.bestätigen();
    } catch (const DbFehler& f) {
        staffelFehlerMelden(f);
        return;
    }
    // Closing the box returns to list mode and thereby releases the removed tier's edit.
    Grid1Aktuell();
    Command11_Click();
}

} // namespace shell
