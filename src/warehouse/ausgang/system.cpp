// The system issue: every dispatch row of one system position of the order,
// first all of them checked, then each booked by the issue booking.
#include "warehouse/ausgang/warenausgang.h"
#include "warehouse/ausgang/intern.h"

#include "core/aktueller_auftrag.h"
#include "data/artikel.h"
#include "data/bestand.h"
#include "data/charge.h"
#include "data/container.h"
#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "data/zumiete.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QGroupBox>
#include <QMap>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace warehouse {

namespace {

const QString kCR = QStringLiteral("\r");

// A dispatch row of the system as goods out sees it: a sub-hire offer stands
// for the offered article or kit from the offer's supplier.
struct Systemzeile {
    std::int16_t anzahl = 0;
    std::int32_t artikel = 0;
    std::int16_t herkunft = 0;
    std::int32_t lieferant = 0;
};

// The refusal of the check pass: its message and title, and whether the
// warning sound goes with it.
struct Ablehnung {
    QString text;
    QString titel;
    bool ton = true;
};

} // namespace

const QString kSystemFehlt = QStringLiteral("Die Position ist nicht mehr vorhanden!\nSie wurde inzwischen gelöscht.");

data::GehalteneZeile systemposition(std::int32_t position, std::int32_t auftrag)
{
    return {QStringLiteral("Auftragsdetaills"), QStringLiteral("DetaillID"), position, {{QStringLiteral("AuftragID"), Wert(auftrag)}},
            kSystemFehlt};
}

void systemlisteFüllen(QListWidget* liste, std::int32_t auftrag)
{
    liste->clear();
    data::ListeFüllen(liste,
                      QStringLiteral("SELECT Artikel, DetaillID FROM Auftragsdetaills WHERE AuftragID = ? AND gelöscht = false "
                                     "AND HerkunftID = 3 ORDER BY Artikel"),
                      {Wert(auftrag)}, QStringLiteral("Artikel"), QStringLiteral("DetaillID"));
}

void Warenausgang::List9_Click()
{
    const QListWidgetItem* e = List9->currentItem();
    if (e && e->isSelected()) Command5->setEnabled(true);
}

void Warenausgang::Command5_Click()
{
    menutod();
    const std::int32_t auftrag = auftrag_.AuftragNr;
    const std::int32_t position = gewählteId(List9);
    if (position == 0) {  // no system chosen
        menuwach();
        return;
    }

    // The entry names the position by its id: another workstation may have
    // deleted it since the list was filled, and another order's position may
    // have taken its row. Only the order's own live position is issued.
    const data::GehalteneZeile gehalten = systemposition(position, auftrag);
    QList<Systemzeile> zeilen;
    std::optional<Ablehnung> ablehnung;
    try {
        if (!data::zeileVorhanden(db(), gehalten)) {
            dialogs::meldung(kSystemFehlt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, korrektur::kWächter);
            systemlisteFüllen(List9, auftrag);
            Command5->setEnabled(false);
            menuwach();
            return;
        }
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Anzahl, ArtikelID, HerkunftID FROM Ladeliste WHERE DetaillID = ? AND AuftragID = ?"),
                                      {Wert(position), Wert(auftrag)});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            Systemzeile z;
            z.anzahl = static_cast<std::int16_t>(rs[QStringLiteral("Anzahl")].alsGanzzahl());
            z.artikel = static_cast<std::int32_t>(rs[QStringLiteral("ArtikelID")].alsGanzzahl());
            z.herkunft = static_cast<std::int16_t>(rs[QStringLiteral("HerkunftID")].alsGanzzahl());
            zeilen.append(z);
        }
        rs.schließen();

        // The check pass: the first row that fails refuses the whole system.
        // Rows of one article add up: together they are checked against its
        // demand and its stock.
        QMap<std::tuple<std::int32_t, std::int16_t, std::int32_t>, long long> zusammen;
        for (Systemzeile& z : zeilen) {
            if (z.herkunft == 7) {
                const Bedarfsartikel b = bedarfsartikel(z.artikel, z.herkunft);
                z.artikel = b.artikel;
                z.herkunft = b.herkunft;
                z.lieferant = b.lieferant;
            }
            std::int32_t id = z.artikel;
            std::int16_t art = z.herkunft;
            const QString bezeichnung = data::GetArtikelbezeichnung(id, art);

            if (data::istBarcodeErforderlich(z.artikel, z.herkunft)) {
                ablehnung = Ablehnung{QStringLiteral("Das System enthält Artikel die nur mit BArcode ausgegeben werden dürfen!") + kCR +
                                          QStringLiteral("Die Operation wird abgebrochen"),
                                      korrektur::kWächter, false};
                break;
            }
            const std::optional<long long> offen = rasterbedarf(*Grid1, z.artikel, z.herkunft, z.lieferant);
            if (!offen) {
                Text1->clear();
                ablehnung = Ablehnung{QStringLiteral("Dieses System enthält nicht benötigte Artikel!"), korrektur::kWächter};
                break;
            }
            GebuchterBedarf = static_cast<std::int16_t>(std::clamp(*offen, -32768LL, 32767LL));
            const long long menge = zusammen[{z.artikel, z.herkunft, z.lieferant}] += z.anzahl;
            if (menge > GebuchterBedarf) {
                EingegebeneAnzahl = static_cast<std::int16_t>(std::min(menge, 32767LL));
                ablehnung = Ablehnung{QStringLiteral("Das System enthält von dem Artikel") + kCR + bezeichnung + kCR +
                                          QStringLiteral("mehr als erforderlich.") + kCR + QStringLiteral("Die Aktion wird nicht durchgeführt!"),
                                      QStringLiteral("Der Eingabwächter")};
                break;
            }
            std::optional<std::int16_t> verfügbar;
            if (z.herkunft <= 22) verfügbar = lagerzahlen(z.artikel, z.herkunft, z.lieferant).verfügbar;
            // Items sold out of the rental stock have no stock figure of
            // their own; the issue booking makes no stock check for them either.
            if (verfügbar && menge > *verfügbar) {
                ablehnung = Ablehnung{QStringLiteral("Der Lagerbestand reicht nicht aus!") + kCR + bezeichnung, korrektur::kWächter};
                break;
            }
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        menuwach();
        return;
    }
    if (ablehnung) {
        if (ablehnung->ton) AchtungSound();
        dialogs::meldung(ablehnung->text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, ablehnung->titel);
        menuwach();
        return;
    }

    // The booking pass: each row its own issue with the booking's own checks;
    // a row it refuses stays unbooked and the next one follows. A guard
    // raised on the way keeps the article and figures of its own check.
    // Each row's booking checks again under the write lock that the position
    // is still there; once it is gone, no further row is booked. Nor once the
    // chosen vehicle is gone (the refusal refills the list): the rest would
    // go out in no vehicle.
    std::optional<Wächterfall> gezeigt;
    bool weg = false;
    const std::int32_t fahrzeug = gewählteId(List7);
    {
        systemposition_ = position;
        const auto ende = qScopeGuard([this] { systemposition_ = 0; });
        for (const Systemzeile& z : zeilen) {
            std::int16_t menge = z.anzahl;
            const Buchungsergebnis e = WarenAusgangBuchen(0, z.artikel, z.herkunft, menge, auftrag, 0, z.lieferant);
            if (e == Buchungsergebnis::wächter) gezeigt = wächterfall_;
            if (e == Buchungsergebnis::abgelehnt) {
                try {
                    weg = !data::zeileVorhanden(db(), gehalten);
                } catch (const DbFehler& f) {
                    dialogs::fehlerMelden(f);
                    weg = true;
                }
                if (weg || gewählteId(List7) != fahrzeug) break;  // the refusal said so
            }
        }
    }
    if (weg) {
        systemlisteFüllen(List9, auftrag);
        Command5->setEnabled(false);
    }
    Grid1Aktuell();
    if (gezeigt && Frame9->isVisible()) {
        wächterfall_ = *gezeigt;
        menutod();  // the guard panel keeps the window locked until it is answered
        return;
    }
    menuwach();
}

} // namespace warehouse
