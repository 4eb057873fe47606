// The scan box, the guard panel and its choices, and "Alles ausgeben".
#include "warehouse/ausgang/warenausgang.h"
#include "warehouse/ausgang/intern.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "data/abschreibung.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "data/listen.h"
#include "data/zumiete.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QScopeGuard>
#include <QPushButton>
#include <QRadioButton>
#include <tuple>

namespace warehouse {

namespace {

const QString kCR = QStringLiteral("\r");

} // namespace

// --- the scan ----------------------------------------------------------------------------

void Warenausgang::Text1_KeyPress(int& taste)
{
    if (taste != 13) return;
    Korrekturmodus = false;
    const QString scan = Text1->text();
    const auto vergessen = qScopeGuard([this] { scanMarke_.clear(); });
    const std::int32_t inventarNr = data::GetInventarNrausBarcode(scan.trimmed());
    if (inventarNr == 0) {
        AchtungSound();
        dialogs::meldung(QStringLiteral("Ungültiger Barcode"));
        Text1->clear();
        Text1->setFocus();
        return;
    }
    // The scanned label is marked by the booking it leads to, in its own
    // transaction: a mark of its own would wait for the write lock as long
    // as the booking does, and the scan would wait twice. It is the found
    // item's barcode as stored, letters or digits, however it was scanned.
    scanMarke_ = data::GetZusatzcode(inventarNr);
    const std::int32_t artikel = data::GetArtikelOderKombiArtikelID(inventarNr);
    const std::int16_t herkunft = data::GetKombiIDausInventarNr2(inventarNr) != 0 ? 2 : 1;
    Label10->setText(QString::number(herkunft));
    Label7->setText(QString::number(artikel));
    if (data::istContainer(inventarNr)) {
        // A container's own barcode issues the whole container; it
        // refreshes the grids itself.
        std::int32_t nr = inventarNr;
        ContainerBuchen(nr);
        return;
    }
    Label43->setText(QStringLiteral("0"));
    std::int16_t eins = 1;
    WarenAusgangBuchen(inventarNr, artikel, herkunft, eins, auftrag_.AuftragNr, ZielContainerID, 0);
    Grid1Aktuell();
}

// --- the guard panel ---------------------------------------------------------------------

void Warenausgang::Fehler(std::int16_t nummer)
{
    Option1[3]->setText(QStringLiteral("Vorgang abbrechen"));
    for (int i = 4; i <= 7; ++i) Option1[i]->hide();
    Option1[3]->setChecked(true);
    FehlNr->setText(QString::number(nummer));
    setzeStandardknopf(Command18);
    setzeAbbruchknopf(Command17);
    auto zeigen = [this](const QString& text, const QString& option4, const QString& option5 = QString()) {
        Label26->setText(text);
        Option1[4]->setText(option4);
        Option1[4]->show();
        if (!option5.isEmpty()) {
            Option1[5]->setText(option5);
            Option1[5]->show();
        }
    };
    switch (nummer) {
    case 0:
        zeigen(QStringLiteral("Der Lagerbestand reicht nicht aus!") + kCR + QStringLiteral("Bestand insgesamt:") + zahl(BestandInsgesamt) + kCR +
                   QStringLiteral("davon unterwegs:") + zahl(MengeUnterwegs) + kCR + QStringLiteral("in Containern gepackt:") +
                   zahl(MengeInContainern) + kCR + QStringLiteral("verfügbar:") + zahl(MengeVerfügbar),
               QStringLiteral("Zeige mir Container mit diesem Artikel"),
               QStringLiteral("Nur den verfügbaren Bestand von") + zahl(MengeVerfügbar) + QStringLiteral(" Stück ausgeben"));
        break;
    case 1:
        zeigen(QStringLiteral("Der Container enthält mehr als erforderlich"), QStringLiteral("Containerinhalt anzeigen"));
        break;
    case 2:
        zeigen(QStringLiteral("Dieses Gerät ist einem Container zugeordnet"), QStringLiteral("Zeige Containerinhalt"),
               QStringLiteral("Gerät aus Container entnehmen und ausgeben"));
        break;
    case 3:
        zeigen(QStringLiteral("Die Anzahl übersteigt den gebuchten Bedarf !") + kCR + QStringLiteral("gebuchter Bedarf:") +
                   zahl(GebuchterBedarf) + kCR + QStringLiteral("eingegebene Anzahl: ") + zahl(EingegebeneAnzahl) + kCR,
               QStringLiteral("Nur die gebuchte Anzahl von") + zahl(GebuchterBedarf) + QStringLiteral(" Stück ausgeben"),
               QStringLiteral("Die zusätzliche Anzahl hinzubuchen"));
        break;
    case 4:
        zeigen(QStringLiteral("Der Container enthält Artikel die nicht benötigt werden"), QStringLiteral("Containerinhalt anzeigen"));
        break;
    case 5:
        zeigen(QStringLiteral("Dieser Artikel wird nicht benötigt"), QStringLiteral("Diesen Artikel zusätzlich buchen"));
        break;
    case 6:
        zeigen(QStringLiteral("Prüf- und Wartungsintervall ist abgelaufen"), QStringLiteral("Wartung sofort durchführen"));
        break;
    default:
        zeigen(QStringLiteral("Prüf- und Wartungsintervall ist abgelaufen"), QStringLiteral("Wartung sofort durchführen"),
               QStringLiteral("Ignorieren"));
        break;
    }
    menutod();
    data::RahmenZentrieren(Frame9, Frame9->parentWidget());
}

void Warenausgang::Command17_Click()
{
    Frame9->hide();
    menuwach();
    Text1->clear();
    Text1->setFocus();
}

void Warenausgang::Command18_Click()
{
    int gewählt = 0;
    for (int i = 3; i <= 7; ++i) {
        if (Option1[i]->isVisible() && Option1[i]->isChecked()) {
            gewählt = i;
            break;
        }
    }
    const int wächter = FehlNr->text().toInt();
    // The options act on the article and the figures of the check that
    // raised this guard, whatever was booked since.
    const Wächterfall fall = wächterfall_;
    const std::int32_t auftrag = auftrag_.AuftragNr;
    auto artikelSetzen = [&] {
        Label7->setText(QString::number(fall.artikel));
        Label10->setText(QString::number(fall.herkunft));
        Label43->setText(QString::number(fall.lieferant));
    };
    // Closes the panel before a booking, so that a guard the booking raises
    // stays on show.
    auto buchen = [&](std::int16_t menge) {
        Command17_Click();
        if (menge > 0) WarenAusgangBuchen(0, fall.artikel, fall.herkunft, menge, auftrag, ZielContainerID, fall.lieferant);
        Grid1Aktuell();
    };
    // A guard of a correction: the figure it offers is what may be out
    // after the correction, so the correction is finished with it (and what
    // came back), instead of booking it as a new issue on top. An offer of 0
    // books nothing, as it does for an issue.
    auto korrigieren = [&](std::int16_t draußen) {
        Command17_Click();
        if (draußen > 0) korrekturBuchen(fall.artikel, fall.herkunft, fall.lieferant, static_cast<std::int16_t>(fall.zurück + draußen),
                                        fall.gesehen);
        Grid1Aktuell();
    };
    if (gewählt == 3) {
        Command17_Click();
        return;
    }
    switch (wächter) {
    case 0:
        if (gewählt == 5) {
            artikelSetzen();
            if (fall.korrektur)
                korrigieren(fall.verfügbar);
            else
                buchen(fall.verfügbar);
        }
        if (gewählt == 4) {
            // The containers that hold the article; the window stays locked
            // until that panel closes.
            artikelSetzen();
            ContainerwahlÖffnen();
        }
        break;
    case 1:
    case 4:
    case 2:
        if (gewählt == 4) {
            // The container of the scanned item (or the item that is one),
            // else the one chosen in the container issue panel.
            QString scan = Text1->text().trimmed();
            if (scan.isEmpty() && wächter == 2) scan = fall.scan.trimmed();  // guard 2 comes from a scan
            const std::int32_t inventarNr = scan.isEmpty() ? 0 : data::GetInventarNrausBarcode(scan);
            if (inventarNr > 0) {
                AktuellerContainerID = data::GetContainerIDausInventarNr(inventarNr);
            } else {
                const QListWidgetItem* e = List3->currentItem();
                AktuellerContainerID = e && e->isSelected() ? static_cast<std::int32_t>(ctl::idAus(e->text())) : 0;
            }
            Frame9->hide();
            ContainerTabelle(AktuellerContainerID);
        }
        if (wächter == 2 && gewählt == 5) {
            const std::int32_t inventarNr = data::GetInventarNrausBarcode(fall.scan.trimmed());
            Command17_Click();
            if (inventarNr > 0) {
                std::int16_t eins = 1;
                ausContainerNehmen_ = true;
                WarenAusgangBuchen(inventarNr, data::GetArtikelOderKombiArtikelID(inventarNr), data::GetEinzelteilHerkunftID(inventarNr),
                                   eins, auftrag, ZielContainerID, 0);
                ausContainerNehmen_ = false;
            }
            Grid1Aktuell();
        }
        break;
    case 3:
        if (gewählt == 4) {
            if (fall.korrektur)
                korrigieren(fall.bedarf);
            else
                buchen(fall.bedarf);
        }
        if (gewählt == 5) {
            artikelSetzen();
            hinzubuchen(static_cast<std::int16_t>(fall.eingegeben - fall.bedarf));
        }
        break;
    case 5:
        if (gewählt == 4) {
            artikelSetzen();
            hinzubuchen(1);
        }
        break;
    case 6:
        if (gewählt == 4) {
            // The maintenance window: without effect until it exists.
            if (ctl::Fenster* wartung = ctl::fenster(QStringLiteral("Materialwartung"))) {
                ctl::zeigen(wartung);
                entladen();
            }
        }
        break;
    default:
        break;
    }
}

// --- "Alles ausgeben" ---------------------------------------------------------------------

void Warenausgang::Command27_Click()
{
    const std::int32_t auftrag = auftrag_.AuftragNr;
    struct Bedarf {
        std::int32_t artikel;
        std::int16_t herkunft;
        long long menge;
    };
    QList<Bedarf> bedarf;
    QMap<std::tuple<long long, long long, long long>, long long> ausgegeben;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, Sum(Anzahl) AS Menge FROM Ladeliste WHERE AuftragID = ? "
                                                     "GROUP BY ArtikelID, HerkunftID"),
                                      {Wert(auftrag)});
        for (; !rs.eof(); rs.nächsterDatensatz())
            bedarf.append({static_cast<std::int32_t>(rs[QStringLiteral("ArtikelID")].alsGanzzahl()),
                           static_cast<std::int16_t>(rs[QStringLiteral("HerkunftID")].alsGanzzahl()),
                           rs[QStringLiteral("Menge")].alsGanzzahl()});
        auto km = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, LieferantID, Sum(Anzahl) AS Menge FROM Kommissionen "
                                                     "WHERE AuftragID = ? GROUP BY ArtikelID, HerkunftID, LieferantID"),
                                      {Wert(auftrag)});
        for (; !km.eof(); km.nächsterDatensatz())
            ausgegeben[{km[QStringLiteral("ArtikelID")].alsGanzzahl(), km[QStringLiteral("HerkunftID")].alsGanzzahl(),
                        km[QStringLiteral("LieferantID")].alsGanzzahl()}] = km[QStringLiteral("Menge")].alsGanzzahl();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }

    QStringList nurMitBarcode;
    QStringList verkaufszeilen;
    for (const Bedarf& b : bedarf) {
        const Bedarfsartikel ba = bedarfsartikel(b.artikel, b.herkunft);
        const std::int32_t artikel = ba.artikel;
        const std::int16_t herkunft = ba.herkunft;
        const std::int32_t lieferant = ba.lieferant;
        // Only what the demand grid lists is issued here (no systems,
        // transport or staff lines).
        if (herkunft != 1 && herkunft != 2 && herkunft != 22 && herkunft != 24) continue;
        auto fehlt = static_cast<std::int16_t>(b.menge - ausgegeben.value({artikel, herkunft, lieferant}));
        if (fehlt <= 0) continue;
        // Items sold out of the rental stock are chosen by their numbers in
        // the sale panel: their lines stay for it.
        if (herkunft == 24) {
            std::int32_t id = artikel;
            std::int16_t art = 1;
            verkaufszeilen << data::GetArtikelbezeichnung(id, art).trimmed();
            continue;
        }
        // Articles that leave only with their items' barcodes are scanned.
        if ((herkunft == 1 || herkunft == 2) && data::istBarcodeErforderlich(artikel, herkunft)) {
            std::int32_t id = artikel;
            std::int16_t art = herkunft;
            nurMitBarcode << data::GetArtikelbezeichnung(id, art).trimmed();
            continue;
        }
        Label7->setText(QString::number(artikel));
        Label10->setText(QString::number(herkunft));
        Label43->setText(QString::number(lieferant));
        const Buchungsergebnis e = WarenAusgangBuchen(0, artikel, herkunft, fehlt, auftrag, 0, lieferant);
        Grid1Aktuell();
        // The first guard ends the run: its options belong to this article.
        if (e == Buchungsergebnis::wächter) break;
    }
    if (!nurMitBarcode.isEmpty())
        dialogs::meldung(QStringLiteral("Diese Artikel werden nur mit dem Barcode ihrer Geräte ausgegeben:") + kCR + nurMitBarcode.join(kCR),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, korrektur::kWächter);
    if (!verkaufszeilen.isEmpty())
        dialogs::meldung(QStringLiteral("Diese Geräte werden aus dem Mietbestand verkauft: wählen Sie ihre Inventarnummern in der Zeile "
                                        "des Bedarfs aus:") +
                             kCR + verkaufszeilen.join(kCR),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, korrektur::kWächter);
}

} // namespace warehouse
