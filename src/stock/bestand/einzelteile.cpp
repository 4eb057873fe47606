// One item of the article: its data, the write-off note beside the window,
// the change of its master data, its links, the device search by barcode and
// the reactivation of a written-off item.
#include "stock/bestand/bestandserfassung.h"

#include "data/abschreibung.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "stock/bestand/loeschinfo.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "core/zustand.h"
#include "stock/bestand/intern.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
using namespace intern;

namespace {

const QString kLöschinfo = QStringLiteral("Löschinfo");



QString datumText(const Wert& w) { return w.istNull() ? QString() : w.alsDatum().toString(QStringLiteral("dd.MM.yyyy")); }

} // namespace

void Bestandserfassung::List3_Click()
{
    const long nr = inventarNr();
    if (nr <= 0) return;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Einzelteile WHERE InventarNr = ?"), {nr});
        if (!rs.eof()) {
            Label19[1]->setText(datumText(rs.feld(QStringLiteral("Anschaffungsdatum"))));
            const Wert preis = rs.feld(QStringLiteral("Anschaffungspreis"));
            Label19[2]->setText(preis.istNull() ? QString() : formatZahl(preis.alsDouble(), 2));
            Label19[3]->setText(rs.feld(QStringLiteral("SerienNr")).alsText());
            Label19[4]->setText(datumText(rs.feld(QStringLiteral("letzteWartung"))));
            Label19[5]->setText(rs.feld(QStringLiteral("Zusatzcode")).alsText());
            Label16->setText(data::GetKombinationsbezeichnung(
                static_cast<std::int32_t>(rs.feld(QStringLiteral("KombiID")).alsGanzzahl())));
            Check1->setChecked(rs.feld(QStringLiteral("Einsetzbar")).alsBool());
            if (rs.feld(QStringLiteral("gelöscht")).alsBool()) {
                Check7->setChecked(true);
                Reaktivieren->setEnabled(true);
                Command23[2]->setEnabled(false);
                nurArtikelpanel(true);
                if (auto* info = dynamic_cast<Löschinfo*>(ctl::fenster(kLöschinfo))) {
                    info->vorbereiten(static_cast<std::int32_t>(nr));
                    info->gespeichertZeigen();
                    info->Command24->setDefault(true);
                    info->show();
                    info->raise();
                }
            } else {
                löschinfoSchließen();
                Check7->setChecked(false);
                Reaktivieren->setEnabled(false);
                Command23[2]->setEnabled(true);
                nurArtikelpanel(false);
            }
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }
    BestandÄnderungen->setEnabled(true);
    BestandLinks->menuAction()->setEnabled(true);
    Command23[4]->setEnabled(List1->currentRow() >= 0 && List3->currentRow() >= 0);
    Command39[4]->setEnabled(Combo5->currentIndex() >= 0);
}

void Bestandserfassung::Bestand_Click() { BestandZugang->setEnabled(Combo2->currentIndex() >= 0); }

void Bestandserfassung::BestandÄnderungen_Click()
{
    if (inventarNr() <= 0) return;
    NeuEinsetzbar.assign(2, false);
    NeuAnschaffungspreis.assign(2, 0.0);
    NeuAnschaffungsdatum.assign(2, QDate());
    NeuSerienNr.assign(2, QString());
    NeuZusatzcode.assign(2, QString());
    NeuLagerort.assign(2, QString());
    NeuErfasst.assign(2, false);
    if (!schreibrecht()) return;
    if (!bearbeiterBestimmen()) return;
    // The item is the one chosen once the staff question is answered: the
    // fields and the save (which writes to the chosen item) name the same one.
    const long nr = inventarNr();
    if (nr <= 0) return;

    // The item as the list shows it, of the article the window shows: its
    // lock is taken and its fields are read anew; the fields start from the
    // stored row (the cost with all its decimals).
    const long artikel = artikelID();
    Wert miete;
    teilBearbeitung_.emplace(data::Satzbearbeitung::Art{
        {QStringLiteral("Einzelteile"), QStringLiteral("InventarNr"), nr,
         {{QStringLiteral("ArtikelbezeichnungID"), Wert(static_cast<std::int32_t>(artikel))}},
         QStringLiteral("Das Gerät ist nicht mehr vorhanden.")},
        {QStringLiteral("SerienNr"), QStringLiteral("Anschaffungsdatum"), QStringLiteral("Anschaffungspreis"),
         QStringLiteral("Einsetzbar"), QStringLiteral("Zusatzcode"), QStringLiteral("Niederlassung")},
        QStringLiteral("Das Gerät wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        true,
        kWächter,
        kFehlerform});
    if (!teilBearbeitung_->beginnen()) {
        teilBearbeitung_.reset();
        return;
    }
    try {
        miete = artikelpreis(artikel);
    } catch (const DbFehler& f) {
        teilBearbeitung_.reset();
        fehlerZeigen(f);
        return;
    }
    menutod();
    Bearbeitungsmodus = true;
    // The entry holds the item and its article until it closes.
    zugangTeil_ = nr;
    zugangArtikel_ = artikel;
    zugangPreisGelesen_ = miete;
    zugangGruppe_ = gruppenID();
    Frame4->setTitle(QStringLiteral("Ändern der Stammdaten"));
    Command7->hide();
    Command9->hide();
    Command10->show();
    Label39->clear();
    teilGelesenZeigen();
    rahmenÖffnen(Frame4, Command10, Command8);
}

void Bestandserfassung::teilGelesenZeigen()
{
    const data::Satzbearbeitung& b = *teilBearbeitung_;
    const Wert serie = b.gelesen(QStringLiteral("SerienNr"));
    const Wert datum = b.gelesen(QStringLiteral("Anschaffungsdatum"));
    const Wert preis = b.gelesen(QStringLiteral("Anschaffungspreis"));
    Text10->setText(serie.alsText().trimmed().isEmpty() ? QString() : serie.alsText());
    if (!datum.istNull()) Text11->setzeDatum(datum.alsDatum());
    Text12->setText(preis.istNull() ? QString() : zahlSchlicht(preis.alsDouble()));
    Check2->setChecked(b.gelesen(QStringLiteral("Einsetzbar")).alsBool());
    Text21->setText(b.gelesen(QStringLiteral("Zusatzcode")).alsText().trimmed());
    Datenübergabe();
    teilGezeigt_.clear();
    for (const auto& [feld, wert] : teilwerte()) teilGezeigt_.insert(feld, wert);
}

void Bestandserfassung::BestandLinksAnzeigen_Click()
{
    linkfensterZeigen(QStringLiteral("LinksAnzeigen"), QStringLiteral("14"), inventarNr());
}

void Bestandserfassung::BestandLinksNeu_Click()
{
    if (!schreibrecht()) return;
    if (!bearbeiterBestimmen()) return;
    core::zustand().Änderungsmodus = false;
    Bearbeitungsmodus = false;
    linkfensterZeigen(QStringLiteral("LinksErstellen"), QStringLiteral("14"), inventarNr());
}

void Bestandserfassung::BestandGerätSuchen_Click()
{
    menutod();
    Bearbeitungsmodus = false;
    Frame1->setTitle(QStringLiteral("Eingabe Barcode"));
    Frame1->setProperty("Tag", QStringLiteral("Gerät suchen"));
    rahmenÖffnen(Frame1, Command1, Command2);
    Text1->clear();
    Text1->setFocus();
}

void Bestandserfassung::gerätSuchen()
{
    QString scan = Text1->text();
    long nr = 0;
    long gruppe = 0;
    long artikel = 0;
    try {
        // The item is looked up under the write lock that marks it: the
        // item that carries the scanned barcode now, not one that carried it
        // before another workstation relabelled it or gave its row to
        // another item.
        {
            Transaktion t(db());
            nr = data::GetInventarNrausBarcode(scan);
            // A scanned EAN-13 carries a check digit after its 12 digits: it is
            // dropped only when no item carries the whole scan.
            static const QRegularExpression dreizehn(QStringLiteral("^\\d{13}$"));
            if (nr == 0 && dreizehn.match(scan).hasMatch()) {
                scan = scan.left(12);
                Text1->setText(scan);
                nr = data::GetInventarNrausBarcode(scan);
            }
            if (nr > 0)
                db().ausführen(QStringLiteral("UPDATE Einzelteile SET Barcodevergeben = True WHERE InventarNr = ?"), {nr});
            t.bestätigen();
        }
        artikel = data::GetArtikelIDausInventarNr(static_cast<std::int32_t>(nr));
        gruppe = data::GetArtikelgruppenID(static_cast<std::int32_t>(artikel));
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }
    menuwach();
    if (!eintragWählen(Combo1, gruppe)) return;
    if (!eintragWählen(Combo2, artikel)) return;
    const auto treffer = List3->findItems(QString::number(nr), Qt::MatchExactly);
    if (treffer.isEmpty()) return;
    List3->setCurrentItem(treffer.first());
    rahmenSchließen(Frame1);
}

void Bestandserfassung::Reaktivieren_Click()
{
    const long nr = inventarNr();
    if (nr <= 0) return;
    // A change of the stock like any other: the write right first.
    if (!schreibrecht()) return;
    if (dialogs::meldung(QStringLiteral("Wollen Sie den gelöschten Artikel mit der InventarNr ") + QString::number(nr) +
                             QStringLiteral(" reaktivieren?"),
                         dialogs::Knöpfe::jaNein, dialogs::Symbol::frage) != dialogs::Knopf::ja)
        return;
    // A failure has been shown; nothing changed then.
    if (!data::EinzelteilReaktivieren(static_cast<std::int32_t>(nr), static_cast<std::int32_t>(artikelID()))) return;
    Check7->setChecked(false);
    Label19[0]->setText(QString::number(Label19[0]->text().trimmed().toLong() + 1));
    Command23[2]->setEnabled(true);
    Reaktivieren->setEnabled(false);
    nurArtikelpanel(false);
    löschinfoSchließen();
}

} // namespace stock
