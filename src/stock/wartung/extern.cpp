// Maintenance done outside the house: the panel Frame12 of the maintenance
// window and what it writes.
#include "stock/wartung/extern.h"

#include "core/geld.h"
#include "data/artikel.h"
#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "stock/wartung/intern.h"
#include "stock/wartung/materialwartung.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stock {

using platform::db::DbFehler;
using platform::db::Wert;

// At a rate of 19 percent a typed "119" gives 119 / 1.19 = 100.00; an empty box gives 0. The rate
// is read from the application state on each call, so the panel's net label and the value that is
// stored follow the rate as it stands at that moment.
double externeNettokosten(const QString& brutto)
{
    const double satz = core::zustand().Mehrwertsteuersatz;
    return core::anzeigeRunden(data::GetZahlwert(brutto) / (1 + satz / 100));
}

Laufzeile externeWartungSpeichern(std::int32_t inventarNr, std::int32_t artikelID, const QDate& datum,
                                  const data::GewählteAdresse& wer, double kosten, platform::db::Verbindung& db)
{
    // The values pair with the field names passed to `feldwerte` below by position alone: a field
    // added or moved here must be added or moved there too, or the values land in the wrong
    // columns.
    const QList<Wert> werte{Wert(inventarNr), Wert(datum), Wert(true), Wert(static_cast<std::int64_t>(wer.id)),
                            Wert(kosten), Wert(true), Wert(false)};
    // Declared outside the try block so that `personFehlt`, set just before a throw, still reaches
    // the caller after the catch.
    Laufzeile zeile;
    try {
        // The checks and the write share this transaction, so neither the item nor the address can
        // change between being checked and being recorded. A throw before `bestätigen` leaves the
        // block without a commit and nothing is stored.
        platform::db::Transaktion t(db);
        // The item the panel names, still in the stock and of its article: a
        // written-off item, or its number given to a new item, takes no run.
        const data::GehalteneZeile gerät{QStringLiteral("Einzelteile"), QStringLiteral("InventarNr"), inventarNr,
                                         {{QStringLiteral("ArtikelbezeichnungID"), Wert(artikelID)}},
                                         QStringLiteral("Das Gerät ist nicht mehr vorhanden.")};
        // A refusal is thrown like a database failure, so both take the one way out below: message
        // shown, id 0 returned.
        if (!data::zeileVorhanden(db, gerät))
            throw DbFehler(3021, gerät.fehlt);
        // Who did it, as the list showed the address.
        if (!data::adresseWieGewählt(db, wer, false)) {
            zeile.personFehlt = true;
            throw DbFehler(3021, QStringLiteral("Die Adresse ist nicht mehr vorhanden."));
        }
        zeile.id = static_cast<std::int32_t>(data::gelöschteZeileOderNeue(
            db, {QStringLiteral("Wartungen"), QStringLiteral("ID")},
            data::feldwerte({QStringLiteral("InventarNr"), QStringLiteral("Datum"), QStringLiteral("OK"),
                             QStringLiteral("PersonalID"), QStringLiteral("Kosten"), QStringLiteral("extern"),
                             QStringLiteral("gelöscht")},
                            werte)));
        t.bestätigen();
    } catch (const DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        // The id may already be set when the commit itself fails; without the reset the caller
        // would take the run for recorded and close the panel.
        zeile.id = 0;
    }
    return zeile;
}

bool wartungLöschen(std::int32_t wartungsID, std::int32_t inventarNr, const data::Feldwerte& gelesen,
                    platform::db::Verbindung& db)
{
    // These two conditions hold for any call: the row must belong to this item and be an outside
    // run. The fields in `gelesen` narrow it further, and with the default empty list these two
    // are the only ones compared.
    data::Feldwerte besitzer{{QStringLiteral("InventarNr"), Wert(inventarNr)}, {QStringLiteral("extern"), Wert(true)}};
    for (const auto& feld : gelesen)
        if (!feld.second.istNull())
            besitzer.append(feld);
    try {
        platform::db::Transaktion t(db);
        // A row that no longer meets `besitzer` ends in the catch with the message given here, so
        // the caller gets false and the panel stays open.
        data::zeileLöschen(db, {QStringLiteral("Wartungen"), QStringLiteral("ID"), wartungsID, besitzer,
                                QStringLiteral("Die Wartungsinformation ist nicht mehr vorhanden.")});
        t.bestätigen();
        return true;
    } catch (const DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        return false;
    }
}


// ---- the panel Frame12 of the maintenance window ------------------------------------


namespace {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;

using platform::dialogs::kWächter;

using intern::beschriftung;
using intern::nummer;

} // namespace

// Builds the panel's controls inside Frame12, placed in twips, and connects them last. Frame12 and
// the menu action Wartungextern must exist before the call. Label45 has to be created before Text8
// is connected, because each change of Text8 writes the net into it.
void Materialwartung::externAufbauen()
{
    QWidget* r = Frame12;
    beschriftung(r, QStringLiteral("Label40"), QStringLiteral("Artikel"), 240, 360, 2040);
    Label41 = beschriftung(r, QStringLiteral("Label41"), QString(), 2400, 360, 4560);
    beschriftung(r, QStringLiteral("Label42"), QStringLiteral("Inventar-Nr."), 240, 720, 2040);
    Label43 = beschriftung(r, QStringLiteral("Label43"), QString(), 2400, 720, 4560);
    beschriftung(r, QStringLiteral("Label38"), QStringLiteral("Datum"), 240, 1110, 2040);
    Datumin1 = ctl::neu<ctl::Datumsfeld>(r, QStringLiteral("Datumin1"), 2400, 1080, 1560, 315);
    beschriftung(r, QStringLiteral("Label39"), QStringLiteral("externe Wartung / Prüfung wurde durchgeführt durch"),
                 240, 1560, 6720);
    Combo4 = ctl::neu<QComboBox>(r, QStringLiteral("Combo4"), 240, 1860, 6720, 315);
    ctl::fürVersteckteIdsEinrichten(Combo4);
    beschriftung(r, QStringLiteral("Label44"), QStringLiteral("Kosten (inkl.)"), 240, 2430, 2040);
    Text8 = ctl::neu<QLineEdit>(r, QStringLiteral("Text8"), 2400, 2400, 1560, 315);
    beschriftung(r, QStringLiteral("Label46"), QStringLiteral("Kosten (netto)"), 240, 2850, 2040);
    Label45 = beschriftung(r, QStringLiteral("Label45"), QString(), 2400, 2850, 1560);
    Command30 = ctl::knopf(r, QStringLiteral("Command30"), QStringLiteral("OK"), 240, 3960, 2040);
    Command31 = ctl::knopf(r, QStringLiteral("Command31"), QStringLiteral("Löschen"), 2580, 3960, 2040);
    Command32 = ctl::knopf(r, QStringLiteral("Command32"), QStringLiteral("Abbrechen"), 4920, 3960, 2040);

    using M = Materialwartung;
    connect(Wartungextern, &QAction::triggered, this, &M::Wartungextern_Click);
    connect(Text8, &QLineEdit::textChanged, this, &M::Text8_Change);
    connect(Command30, &QPushButton::clicked, this, &M::Command30_Click);
    connect(Command31, &QPushButton::clicked, this, &M::Command31_Click);
    connect(Command32, &QPushButton::clicked, this, &M::Command32_Click);
}

// The labels hold the chosen item and article as text. An empty or non-numeric Label7 reads as 0,
// which `externÖffnen` turns away without a message.
void Materialwartung::Wartungextern_Click() { (void)externÖffnen(nummer(Label7->text()), nummer(Label18->text())); }

// Opens the panel for a new entry and gives true; false, with the menus left unlocked, when no
// item is chosen or the write right is missing. Both tests come before `menutod`, since only
// closing the panel through `Command32_Click` releases that lock again.
bool Materialwartung::externÖffnen(std::int32_t teil, std::int32_t artikel)
{
    if (teil <= 0)
        return false;
    istÄnderung = false;
    if (!intern::rechtZumÄndern())
        return false;
    // The panel records for this item, whatever the window shows meanwhile.
    aufgabeTeil_ = teil;
    aufgabeArtikel_ = artikel;
    menutod();
    // 0 marks a new entry: `Command30_Click` records only while it is 0, and `Command31_Click`
    // deletes only when it is not.
    externerLauf_ = 0;
    adressenFüllen();
    Datumin1->setzeDatum(QDate::currentDate());
    data::RahmenZentrieren(Frame12, this);
    // Variables of their own for the look-up, so that `artikel` itself is not handed over.
    std::int32_t bezeichnet = artikel;
    std::int16_t herkunft = 1;
    try {
        Label41->setText(data::GetArtikelbezeichnung(bezeichnet, herkunft));
    } catch (const DbFehler&) {
        // Passed over: the panel names the item by its number alone.
        Label41->clear();
    }
    Label43->setText(QString::number(teil));
    Text8->clear();
    // Called directly because clearing a box that is already empty sends no change signal; the net
    // label would otherwise keep what it showed before.
    Text8_Change();
    setzeStandardknopf(Command30);
    // A new entry has no recorded run yet that could be deleted.
    Command31->setEnabled(false);
    setzeAbbruchknopf(Command32);
    return true;
}

void Materialwartung::Text8_Change() { Label45->setText(core::betragText(externeNettokosten(Text8->text()))); }

// Checks the entries in turn, stopping at the first one that fails with the focus on its control,
// then records the run. The panel closes only after the row is stored.
void Materialwartung::Command30_Click()
{
    // A recorded run cannot be changed in place: "OK" on it leaves it as it
    // is and records nothing new.
    if (externerLauf_ != 0) {
        Command32_Click();
        return;
    }
    if (Combo4->currentIndex() < 0) {
        dialogs::meldung(QStringLiteral("Wer hat die Prüfung durchgeführt?"), dialogs::Knöpfe::ok, dialogs::Symbol::frage,
                         kWächter);
        Combo4->setFocus();
        return;
    }
    if (Datumin1->istLeer() || !Datumin1->datum().isValid()) {
        dialogs::meldung(QStringLiteral("Datumsangabe fehlerhaft!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        Datumin1->setFocus();
        return;
    }
    // An empty cost counts as 0. Writing it into the box also updates the net label, so the user
    // sees what is recorded if the write is refused and the panel stays.
    if (Text8->text().isEmpty())
        Text8->setText(QStringLiteral("0"));
    // Item and article come from the task fields set on opening, not from the window's labels. The
    // net is worked out anew from the typed gross instead of being read back from the label's
    // text.
    const Laufzeile zeile = externeWartungSpeichern(aufgabeTeil_, aufgabeArtikel_, Datumin1->datum(),
                                                    data::gewählteAdresse(Combo4->currentText()),
                                                    externeNettokosten(Text8->text()));
    if (zeile.id == 0) {
        // The panel keeps what was typed; an address no longer listed is picked anew.
        if (zeile.personFehlt) {
            adressenFüllen();
            Combo4->setFocus();
        }
        return;
    }
    Command32_Click();
}

void Materialwartung::adressenFüllen()
{
    Combo4->clear();
    data::ListeFüllen(Combo4, QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE AdressenID > 1 ORDER BY Suchname"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    // No address is preselected, which is what the test for an index below 0 in `Command30_Click`
    // relies on: the user has to name who did the work.
    Combo4->setCurrentIndex(-1);
}

void Materialwartung::Command31_Click()
{
    if (dialogs::meldung(QStringLiteral("Wollen Sie die Wartungsinformation wirklich löschen?"), dialogs::Knöpfe::jaNein,
                         dialogs::Symbol::frage, kWächter) != dialogs::Knopf::ja)
        return;
    // The run the panel was opened with, not what the protocol list shows.
    if (externerLauf_ == 0)
        return;
    // The fields read on opening go along, so a row that another record has taken over since is
    // not deleted by its id alone. After a refusal the panel stays open.
    if (!wartungLöschen(externerLauf_, aufgabeTeil_, externerLaufGelesen_))
        return;
    Command32_Click();
}

// The common way out: cancelling, a stored entry and a deletion all end here. The run's id and its
// read fields are cleared together, so that the fields of one run are never compared with the row
// of another, and `menuwach` lifts the lock set on opening.
void Materialwartung::Command32_Click()
{
    Frame12->hide();
    externerLauf_ = 0;
    externerLaufGelesen_.clear();
    menuwach();
}

} // namespace stock
