// Material that the order lacks goes to the calculation window as a prepared
// position; the user books it there.
#include "warehouse/ausgang/warenausgang.h"

#include "core/aktueller_auftrag.h"
#include "core/geld.h"
#include "core/zustand.h"
#include "data/artikel.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "data/zumiete.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace warehouse {

namespace ctl = platform::controls;

namespace {

void setzen(QWidget* fenster, const QString& name, const QString& text)
{
    if (auto* l = fenster->findChild<QLabel*>(name)) {
        l->setText(text);
    } else if (auto* e = fenster->findChild<QLineEdit*>(name)) {
        e->setText(text);
    }
}

void verbergen(QWidget* fenster, const QString& name)
{
    if (auto* w = fenster->findChild<QWidget*>(name)) w->hide();
}

using platform::controls::eintragWählen;

// The order header of the calculation window, from the current order.
void kopfSetzen(QWidget* k)
{
    const auto& a = core::aktuellerAuftrag();
    const QString von = a.von.isValid() ? a.von.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    const QString bis = a.bis.isValid() ? a.bis.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    setzen(k, QStringLiteral("AuftragNr"), QString::number(a.AuftragNr));
    setzen(k, QStringLiteral("Titel"), a.Titel);
    setzen(k, QStringLiteral("Kunde"), a.Suchname);
    setzen(k, QStringLiteral("Ort"), a.Saalname);
    for (const char* n : {"Text1", "Text41", "vonDatum"}) setzen(k, QString::fromLatin1(n), von);
    for (const char* n : {"bisDatum", "Text40", "Text2"}) setzen(k, QString::fromLatin1(n), bis);
    setzen(k, QStringLiteral("Tage"), QString::number(a.Tage));
    for (const char* n : {"Text39", "Text3"}) setzen(k, QString::fromLatin1(n), a.vonUhrzeit);
    for (const char* n : {"Text38", "Text4"}) setzen(k, QString::fromLatin1(n), a.bisUhrzeit);
}

void aktivieren(QWidget* fenster, const QString& name, bool an)
{
    if (auto* w = fenster->findChild<QWidget*>(name)) w->setEnabled(an);
}

// The calculation's entry frame, centred, titled for the article added.
void rahmenZeigen(QWidget* k)
{
    auto* rahmen = k->findChild<QGroupBox*>(QStringLiteral("Frame1"));
    if (!rahmen) return;
    rahmen->setTitle(QStringLiteral("Hinzufügen Artikel"));
    data::RahmenZentrieren(rahmen, rahmen->parentWidget());
}

// The order's lump sum: a price above 0 with its VAT and the sum, each as
// the calculation shows them; 0 or less leaves no lump sum to choose; an
// order without one keeps what the calculation window shows.
void pauschaleSetzen(QWidget* k)
{
    const platform::db::Wert preis =
        core::zustand().Datenbank.einzelwert(QStringLiteral("SELECT Gesamtpreis FROM Verleihaufträge WHERE AuftragNr = ?"),
                                             {platform::db::Wert(static_cast<long long>(core::aktuellerAuftrag().AuftragNr))});
    if (preis.istNull()) return;
    if (preis.alsDouble() > 0) {
        const QString netto = core::betragText(preis.alsDouble());
        const QString steuer = core::betragText(data::GetZahlwert(netto) * core::zustand().Mehrwertsteuersatz / 100);
        setzen(k, QStringLiteral("Text29"), netto);
        setzen(k, QStringLiteral("Label55"), steuer);
        setzen(k, QStringLiteral("Text30"), core::betragText(data::GetZahlwert(netto) + data::GetZahlwert(steuer)));
    } else {
        for (const char* n : {"Text29", "Text30", "Label55"}) setzen(k, QString::fromLatin1(n), QString());
        verbergen(k, QStringLiteral("Label12"));
        verbergen(k, QStringLiteral("Combo3"));
    }
}

const QString kGruppen = QStringLiteral("SELECT Artikelgruppe, ArtikelgruppenID FROM Artikelgruppen WHERE gelöscht = false ORDER BY Artikelgruppe");

// The group and the rental article or kit of the entry; for any other kind
// nothing is chosen. The calculation lists a group's articles itself; kits
// are all listed here.
void artikelWählen(QWidget* k, std::int16_t herkunft, std::int32_t artikel)
{
    auto* combo1 = k->findChild<QComboBox*>(QStringLiteral("Combo1"));
    auto* combo2 = k->findChild<QComboBox*>(QStringLiteral("Combo2"));
    if (!combo1 || !combo2 || (herkunft != 1 && herkunft != 2)) return;
    data::ListeFüllen(combo1, kGruppen, QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
    eintragWählen(combo1, herkunft == 1 ? data::GetArtikelgruppenID(artikel) : data::GetKombiArtikelgruppenID(artikel));
    combo1->raise();
    if (herkunft == 2)
        data::ListeFüllen(combo2,
                          QStringLiteral("SELECT KombiArtikelBezeichnung, KombiArtikelID FROM KombiArtikel "
                                         "WHERE gelöscht = false ORDER BY KombiArtikelbezeichnung"),
                          QStringLiteral("KombiArtikelbezeichnung"), QStringLiteral("KombiArtikelID"));
    eintragWählen(combo2, artikel);
}

// The option row of the offer in the calculation's option grid, clicked;
// without one (a deleted offer) the article stays chosen.
void angebotWählen(QWidget* k, std::int32_t angebot)
{
    auto* optionen = k->findChild<ctl::Gitter*>(QStringLiteral("Grid2"));
    if (!optionen) return;
    for (int z = 2; z < optionen->zeilen(); ++z) {
        if (optionen->text(z, 3).trimmed() == QStringLiteral("7") && data::GetZahlwert(optionen->text(z, 4)) == angebot) {
            optionen->setzeZeile(z);
            emit optionen->cellClicked(z, 0);
            return;
        }
    }
}

} // namespace

bool Warenausgang::trotzRechnungHinzubuchen()
{
    // An invoice printed already would no longer match the order: asked first.
    bool berechnet = false;
    try {
        const platform::db::Wert b =
            core::zustand().Datenbank.einzelwert(QStringLiteral("SELECT berechnet FROM Verleihaufträge WHERE AuftragNr = ?"),
                                                 {platform::db::Wert(static_cast<long long>(auftrag_.AuftragNr))});
        berechnet = !b.istNull() && b.alsBool();
    } catch (const platform::db::DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        return false;
    }
    return !berechnet ||
           platform::dialogs::meldung(QStringLiteral("Der Auftrag wurde bereits berechnet!\n"
                                                     "Soll das Material trotzdem hinzugebucht werden?"),
                                      platform::dialogs::Knöpfe::jaNein, platform::dialogs::Symbol::frage,
                                      platform::dialogs::kWächter) == platform::dialogs::Knopf::ja;
}

bool Warenausgang::eigenenAuftragZeigen()
{
    // The calculation and the printed documents work on the order window's
    // current order: that is this window's order again, or nothing opens
    // (the order window said why).
    return core::aktuellerAuftrag().AuftragNr == auftrag_.AuftragNr || core::auftragÖffnen(auftrag_.AuftragNr);
}

void Warenausgang::hinzubuchen(std::int16_t anzahl)
{
    if (!ctl::fenster(QStringLiteral("Kalkulation"))) return;
    if (!trotzRechnungHinzubuchen() || !eigenenAuftragZeigen()) return;
    ctl::Fenster* k = ctl::fenster(QStringLiteral("Kalkulation"));
    const std::int32_t artikel = Label7->text().trimmed().toInt();
    const std::int16_t herkunft = static_cast<std::int16_t>(Label10->text().trimmed().toInt());
    ctl::zeigen(k);
    rahmenZeigen(k);
    kopfSetzen(k);
    setzen(k, QStringLiteral("Text5"), QString::number(anzahl));
    for (const char* n : {"Text6", "Text7", "Text8", "Text9", "Text13"}) setzen(k, QString::fromLatin1(n), QString());
    verbergen(k, QStringLiteral("Label12"));
    verbergen(k, QStringLiteral("Combo3"));
    setzen(k, QStringLiteral("Herkunft"), QString::number(herkunft));
    if (auto* l = k->findChild<QLabel*>(QStringLiteral("Label10"))) {
        l->setText(QStringLiteral("Auswahl Artikelgruppe"));
        l->show();
    }
    artikelWählen(k, herkunft, artikel);
    // A sub-hired line goes over as its supplier's offer, as the surplus panel's does.
    const std::int32_t lieferant = Label43->text().trimmed().toInt();
    if (lieferant > 0) {
        try {
            angebotWählen(k, data::GetZugAngebotID(artikel, herkunft, lieferant));
        } catch (const platform::db::DbFehler& f) {
            platform::dialogs::fehlerMelden(f);
        }
    }
    entladen();
}

void Warenausgang::ArtikelHinzuBuchen(std::int32_t& ArtikelID, std::int16_t& HerkunftID, std::int32_t& LieferantID, std::int16_t& Anzahl)
{
    ctl::Fenster* k = ctl::fenster(QStringLiteral("Kalkulation"));
    if (!k || !eigenenAuftragZeigen()) return;
    try {
        ctl::zeigen(k);
        kopfSetzen(k);
        pauschaleSetzen(k);
        setzen(k, QStringLiteral("Label10"), QStringLiteral("Auswahl Artikelgruppe"));
        setzen(k, QStringLiteral("Label11"), QStringLiteral("Auswahl Artikel"));
        rahmenZeigen(k);
        setzen(k, QStringLiteral("Herkunft"), QString::number(HerkunftID));
        artikelWählen(k, HerkunftID, ArtikelID);
        // Sub-hired material goes over as its supplier's offer, chosen among
        // the article's options.
        if (LieferantID > 0) angebotWählen(k, data::GetZugAngebotID(ArtikelID, HerkunftID, LieferantID));
        setzen(k, QStringLiteral("Text5"), QString::number(Anzahl));
        aktivieren(k, QStringLiteral("Command1"), true);
        aktivieren(k, QStringLiteral("Command7"), true);
        aktivieren(k, QStringLiteral("Command2"), false);
    } catch (const platform::db::DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
    }
}

} // namespace warehouse
