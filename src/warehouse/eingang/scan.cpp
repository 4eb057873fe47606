// Goods in by barcode: the one scan procedure, the error panel for an item
// out on another order, and the packing of a returned piece into the
// container chosen in "Einlagern in Container".
#include "warehouse/eingang/wareneingang.h"
#include "warehouse/eingang/intern.h"

#include "core/aktueller_auftrag.h"
#include "data/abschreibung.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "data/listen.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

namespace warehouse {

using namespace eingang;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::RecordsetArt;

namespace {

const QString kCR = QStringLiteral("\r");

void zeigen(const Ablehnung& a)
{
    dialogs::meldung(a.text, Knöpfe::ok, a.titel.isEmpty() ? Symbol::keins : Symbol::ausruf, a.titel);
}

} // namespace

void Wareneingang::Text1_KeyPress(int& taste)
{
    if (taste != 13) return;
    scannen(Text1->text());
}

std::int32_t Wareneingang::gewählterContainer() const
{
    const QListWidgetItem* e = List4->currentItem();
    return e && e->isSelected() ? static_cast<std::int32_t>(ctl::idAus(e->text())) : 0;
}

void Wareneingang::scannen(const QString& barcode)
{
    if (barcode.isEmpty()) return;
    const std::int32_t auftrag = auftragVon(*this);

    // The label is in use, whatever the scan finds later: the barcode of the
    // item the scan names, as stored, letters or digits.
    const std::int32_t gefunden = data::GetInventarNrausBarcode(barcode);
    if (gefunden != 0) {
        try {
            data::BarcodevergebenSetzen(data::GetZusatzcode(gefunden));
        } catch (const DbFehler&) {
            // Passed over: the mark only says that a label exists; the scan goes on.
        }
    }

    std::int32_t artikel = 0;
    std::int32_t inventarNr = 0;
    std::int16_t herkunft = 1;
    bool pflicht = false;
    try {
        artikel = data::GetArtikelIDausBarcode(barcode);
        inventarNr = gefunden;
        if (inventarNr == 0) {
            AchtungSound();
            dialogs::meldung(QStringLiteral("Barcode kann keinem Artikel zugeordnet werden"), Knöpfe::ok, Symbol::ausruf,
                             QStringLiteral("Der Eingabwächter"));
            barcodeboxBereit();
            return;
        }
        if (data::GetKombiIDausInventarNr2(inventarNr) > 0) {
            herkunft = 2;
            artikel = data::GetArtikelOderKombiArtikelID(inventarNr);
        }
        pflicht = data::istBarcodeErforderlich(artikel, herkunft);

        if (pflicht) {
            // The item is out on the order of its first row not yet back.
            const Wert aufWeg = db().einzelwert(
                QStringLiteral("SELECT TOP 1 AuftragID FROM Kommissionen WHERE InventarNr = ? AND LieferantID = 0 "
                               "AND geladen = 0 AND Anzahl > Nz(Anzahlzurück, 0)"),
                {Wert(inventarNr)});
            if (aufWeg.istNull()) {
                AchtungSound();
                dialogs::meldung(QStringLiteral("Der Artikel wurde für keinen Auftrag ausgegeben") + kCR +
                                 QStringLiteral("Sollte sich also am Lager befinden"));
                barcodeboxBereit();
                return;
            }
            if (aufWeg.alsGanzzahl() != auftrag) {
                Label14->setText(QString::number(aufWeg.alsGanzzahl()));
                Fehler(2);
                return;
            }
        }
        if (data::istContainer(inventarNr)) {
            const std::int32_t container = data::GetContainerIDausInventarNr(inventarNr);
            AchtungSound();
            menutod();
            Containerannahme(container);
            return;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        barcodeboxBereit();
        return;
    }

    // The booking: the issue row, the movement and the packing together.
    const std::int32_t rückliefer = [this] {
        const QListWidgetItem* e = List3->currentItem();
        return e && e->isSelected() ? static_cast<std::int32_t>(ctl::idAus(e->text())) : 0;
    }();
    // The container chosen to pack into, held by its type and number as the
    // lists show them: another workstation may delete it, give its row to a
    // new container or issue it meanwhile.
    const std::int32_t container = gewählterContainer();
    const QString containertyp = List5->currentItem() ? ctl::kurztextAus(List5->currentItem()->text()) : QString();
    const long long containernummer = List4->currentItem() ? ctl::kurztextAus(List4->currentItem()->text()).toLongLong() : 0;
    bool containerWeg = false;
    const QDateTime jetzt = QDateTime::currentDateTime();
    try {
        platform::db::Transaktion t(db());
        std::pair<long long, long long> gruppe;  // the booked row's supplier and container
        if (pflicht) {
            // The item's row of this order that is still out takes it; rows
            // of it that came back before keep their return.
            // Sub-hired stock in a container is issued under its stock row's
            // id, which can equal an item's number: only own rows are items.
            auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Kommissionen WHERE AuftragID = ? AND InventarNr = ? "
                                                         "AND LieferantID = 0 AND geladen = 0 AND Anzahl > Nz(Anzahlzurück, 0)"),
                                          {Wert(auftrag), Wert(inventarNr)}, RecordsetArt::Dynaset);
            if (rs.eof())  // taken back meanwhile at another workstation
                throw Ablehnung{QStringLiteral("Der Artikel wurde für keinen Auftrag ausgegeben") + kCR +
                                    QStringLiteral("Sollte sich also am Lager befinden"),
                                QString()};
            gruppe = {rs[QStringLiteral("LieferantID")].alsGanzzahl(), rs[QStringLiteral("ContainerID")].alsGanzzahl()};
            rs.bearbeiten();
            rs.setze(QStringLiteral("Anzahlzurück"), Wert(1));
            rs.setze(QStringLiteral("geladen"), Wert(jetzt));
            rs.setze(QStringLiteral("Personal"), Wert(BearbeiterID));
            rs.setze(QStringLiteral("RücklieferID"), Wert(rückliefer));
            rs.aktualisieren();
        } else {
            auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? "
                                                         "AND HerkunftID = ? AND LieferantID = 0 AND Anzahl > Nz(Anzahlzurück, 0)"),
                                          {Wert(auftrag), Wert(artikel), Wert(herkunft)}, RecordsetArt::Dynaset);
            if (rs.eof())
                throw Ablehnung{QStringLiteral("Artikel wurde nicht ausgegeben!") + kCR + QStringLiteral("Buchung wurde nicht vorgenommen!"),
                                kWächter, false};
            const long long zurück = rs[QStringLiteral("Anzahlzurück")].alsGanzzahl();
            gruppe = {0, rs[QStringLiteral("ContainerID")].alsGanzzahl()};
            rs.bearbeiten();
            rs.setze(QStringLiteral("Anzahlzurück"), Wert(zurück + 1));
            rs.setze(QStringLiteral("geladen"), Wert(jetzt.date()));
            rs.setze(QStringLiteral("Personal"), Wert(BearbeiterID));
            rs.setze(QStringLiteral("RücklieferID"), Wert(rückliefer));
            rs.aktualisieren();
        }
        bewegungAnhängen(auftrag, jetzt, artikel, herkunft, 0, 1, inventarNr, BearbeiterID);
        // Written with the return, so that the rebuild after it has nothing to write.
        ausgegebenNachziehen(auftrag, artikel, herkunft, static_cast<std::int32_t>(gruppe.first),
                             static_cast<std::int32_t>(gruppe.second));
        containerDaheim(auftrag, static_cast<std::int32_t>(gruppe.second));

        if (container > 0) {
            auto c = db().öffneRecordset(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ? AND gelöscht = false AND Name = ? "
                                                        "AND lfdNr = ?"),
                                         {Wert(container), Wert(containertyp), Wert(containernummer)});
            containerWeg = c.eof() || (c.feld(0).alsGanzzahl() != 0 && c.feld(0).alsGanzzahl() != auftrag);
            if (c.eof()) throw Ablehnung{QStringLiteral("Dieser Container ist nicht mehr vorhanden!"), kWächter};
            if (containerWeg) throw Ablehnung{QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!"), kWächter};
            c.schließen();
            einpacken(container, artikel, herkunft, pflicht ? inventarNr : 0, jetzt);
        }
        t.bestätigen();
    } catch (const Ablehnung& a) {
        if (a.ton) AchtungSound();
        zeigen(a);
        // The list of containers as they are now; nothing is chosen.
        if (containerWeg) List5_Click();
        barcodeboxBereit();
        return;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        barcodeboxBereit();
        return;
    }
    Grid1Aktuell();
    barcodeboxBereit();
}

void Wareneingang::einpacken(std::int32_t container, std::int32_t artikel, std::int16_t herkunft, std::int32_t teil,
                             const QDateTime& jetzt)
{
    // An item keeps a content row of its own and lies in one container only:
    // packed into this one, it leaves any other that still lists it, as the
    // container window keeps it; scanned into this one again, its row stays.
    // Returned bulk material raises the container's one row of the article.
    // A deleted row is taken before a new one.
    if (teil > 0)
        db().ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = true, letzteKontrolle = ?, Personal = ? "
                                      "WHERE InventarNr = ? AND LieferantID = 0 AND gelöscht = false AND ContainerID <> ?"),
                       {Wert(jetzt), Wert(BearbeiterID), Wert(teil), Wert(container)});
    const QString gelöscht = QStringLiteral("SELECT * FROM Containerinhalt WHERE gelöscht = true");
    auto ci = db().öffneRecordset(QStringLiteral("SELECT * FROM Containerinhalt WHERE ContainerID = ? AND ArtikelID = ? AND HerkunftID = ? "
                                                 "AND LieferantID = 0 AND InventarNr = ? AND gelöscht = false"),
                                  {Wert(container), Wert(artikel), Wert(herkunft), Wert(teil)}, RecordsetArt::Dynaset);
    long long anzahl = 1;
    if (!ci.eof()) {
        if (teil == 0) anzahl += ci[QStringLiteral("Anzahl")].alsGanzzahl();
        ci.bearbeiten();
    } else {
        ci = db().öffneRecordset(gelöscht, {}, RecordsetArt::Dynaset);
        if (ci.eof())
            ci.neu();
        else
            ci.bearbeiten();
    }
    ci.setze(QStringLiteral("ContainerID"), Wert(container));
    ci.setze(QStringLiteral("letzteKontrolle"), Wert(jetzt));
    ci.setze(QStringLiteral("ArtikelID"), Wert(artikel));
    ci.setze(QStringLiteral("HerkunftID"), Wert(herkunft));
    ci.setze(QStringLiteral("InventarNr"), Wert(teil));
    ci.setze(QStringLiteral("gelöscht"), Wert(false));
    ci.setze(QStringLiteral("gesperrt"), Wert(QStringLiteral("0")));
    ci.setze(QStringLiteral("Anzahl"), Wert(anzahl));
    ci.setze(QStringLiteral("Personal"), Wert(BearbeiterID));
    ci.setze(QStringLiteral("LieferantID"), Wert(0));
    ci.aktualisieren();
}

// --- the error panel -------------------------------------------------------------------------------

void Wareneingang::Fehler(std::int16_t nummer)
{
    Fehlernummer->setText(QString::number(nummer));
    menutod();
    Option1[3]->setText(QStringLiteral("Vorgang abbrechen"));
    for (int i = 4; i <= 7; ++i) Option1[i]->hide();
    Option1[3]->setChecked(true);
    setzeStandardknopf(Command18);
    setzeAbbruchknopf(Command17);
    AchtungSound();
    if (nummer == 2) {
        Label26->setText(QStringLiteral("Dieser Artikel ist für den Auftrag: \n") + Label14->text() + QStringLiteral("\nunterwegs"));
        // Booking the item back on its own order from here is not offered:
        // the switch to that order does it with the next scan.
        Option1[5]->setText(QStringLiteral("Zu AuftragNr ") + Label14->text() + QStringLiteral(" wechseln"));
        Option1[5]->show();
    }
    data::RahmenZentrieren(Frame9, this);
}

void Wareneingang::Command18_Click()
{
    if (Option1[5]->isVisible() && Option1[5]->isChecked()) {
        const std::int32_t anderer = Label14->text().toInt();
        if (core::auftragÖffnen(anderer)) {
            // The user took the window to that order: it works on it now.
            datensatzWechseln(anderer);
            Grid1Aktuell();
            setWindowTitle(QStringLiteral("Materialrücknahme Auftrag ") + QString::number(auftragVon(*this)));
            // The returning people are those of the new order's customer.
            mitarbeiterFüllen();
        }
    }
    Command17_Click();
}

void Wareneingang::Command17_Click()
{
    Frame9->hide();
    Text1->clear();
    menuwach();
    Text1->setFocus();
}

} // namespace warehouse
