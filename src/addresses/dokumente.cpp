/*
 * Builds the entry window for one document and stores its contents as a row of the table
 * Dokumente. The constructor creates the visible fields and the hidden parameter widgets, and
 * Form_Load scales and centres the finished window. A click on OK runs the checks in
 * Command1_Click and then speichern, which reads fields and parameters at that moment. The window
 * closes only when speichern returns true, so a failed save leaves the entries on screen.
 */
#include "addresses/dokumente.h"

#include "data/geloeschte_zeilen.h"
#include "data/lesen.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "core/zustand.h"

#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace addresses {

namespace ctl = platform::controls;
namespace dlg = platform::dialogs;
using platform::db::DbFehler;
using platform::db::FeldDef;
using platform::db::Feldtyp;
using platform::db::Recordset;
using platform::db::Wert;

namespace {

using data::lesen::db;

// Both sizes are in twips, before scaling. They are the panel Shape1 plus a margin of 180 on each
// side: 6240 + 2 * 180 = 6600 and 3900 + 2 * 180 = 4260. A change to the panel has to be carried
// over here.
constexpr double kBreite = 6600;
constexpr double kHöhe = 4260;

// Widths of the text columns (and of the boxes that fill them).
constexpr int kBezeichnung = 100;
constexpr int kPfad = 255;
constexpr int kAblage = 50;

// A label that is empty or holds no whole number yields 0, because QString::toLong returns 0 when
// it can't convert.
long zahlAus(const QLabel* label) { return label->text().trimmed().toLong(); }

// How the document register shows a failed save.
const dlg::Fehlerform fehlerform{.einleitung = QStringLiteral("Dokument kann nicht gespeichert werden!"),
                                 .nummernvorsatz = QStringLiteral("Fehlernr. "),
                                 .symbol = dlg::Symbol::kritisch};

} // namespace

void DokumenteTabelleAnlegen()
{
    // The text columns take their widths from the constants that also limit the input boxes, so a
    // text that fits its box fits its column.
    db().tabelleAnlegen({QStringLiteral("Dokumente"),
                         {FeldDef::autoNummer(QStringLiteral("ID")), FeldDef::von(QStringLiteral("AuftragNr"), Feldtyp::Long),
                          FeldDef::von(QStringLiteral("HerkunftID"), Feldtyp::Integer),
                          FeldDef::text(QStringLiteral("Bezeichnung"), kBezeichnung),
                          FeldDef::von(QStringLiteral("Datum"), Feldtyp::DatumZeit),
                          FeldDef::text(QStringLiteral("Pfad"), kPfad), FeldDef::text(QStringLiteral("abgelegt"), kAblage),
                          FeldDef::von(QStringLiteral("gelöscht"), Feldtyp::Boolean),
                          FeldDef::text(QStringLiteral("gesperrt"), 12)},
                         {QStringLiteral("ID"), QStringLiteral("AuftragNr")}});
}

Dokumentenerfassung::Dokumentenerfassung() : Fenster(QStringLiteral("Dokumentenerfassung"))
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette p = palette();
    // The dark red shows only as a frame of 180 twips, since the panel covers the rest of the
    // window.
    p.setColor(QPalette::Window, QColor(128, 0, 0));
    setPalette(p);

    Shape1 = ctl::neu<QFrame>(this, QStringLiteral("Shape1"), 180, 180, 6240, 3900);
    // The rule is tied to the object name Shape1. QLabel derives from QFrame, so a rule for QFrame
    // alone would also colour the labels inside the panel.
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { background-color: #ffffe0; border-radius: 12px; }"));

    Label1 = ctl::neu<QLabel>(Shape1, QStringLiteral("Label1"), 240, 180, 5760, 375);
    Label1->setText(QStringLiteral("Neues Dokument erfassen"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont überschrift = Label1->font();
    überschrift.setPointSizeF(12);
    überschrift.setBold(true);
    Label1->setFont(überschrift);

    const char* beschriftungen[] = {"Bezeichnung", "Pfad", "Ablage-Nr.", "Datum"};
    const int längen[] = {kBezeichnung, kPfad, kAblage};
    // The rows are 540 twips apart: the box of row 2 sits at 780 + 2 * 540 = 1860. The fourth
    // round makes only the label "Datum" and leaves the loop, because längen and Text1 have three
    // entries; the date field follows after the loop.
    for (int i = 0; i < 4; ++i) {
        Label2[i] = ctl::neu<QLabel>(Shape1, QStringLiteral("Label2_%1").arg(i), 240, 840 + i * 540, 1380, 255);
        Label2[i]->setText(QString::fromUtf8(beschriftungen[i]));
        if (i == 3) break;
        Text1[i] = ctl::neu<QLineEdit>(Shape1, QStringLiteral("Text1_%1").arg(i), 1680, 780 + i * 540, 4320, 315);
        Text1[i]->setMaxLength(längen[i]);
        // Without the filter the double click would go straight to the box and never reach
        // eventFilter.
        Text1[i]->installEventFilter(this);
    }
    Text1[1]->setToolTip(QStringLiteral("Doppelklick öffnet Dateiauswahl"));
    DTPicker1 = ctl::neu<ctl::Datumsfeld>(Shape1, QStringLiteral("DTPicker1"), 1680, 780 + 3 * 540, 1575, 315);
    DTPicker1->setzeDatum(QDate::currentDate());

    auto knopf = [this](const char* name, const QString& text, double l) {
        auto* k = ctl::neu<QPushButton>(Shape1, QString::fromUtf8(name), l, 3180, 1575, 495);
        k->setText(text);
        k->setAutoDefault(false);
        return k;
    };
    Command1 = knopf("Command1", QStringLiteral("OK"), 540);
    Command3 = knopf("Command3", QStringLiteral("&Löschen"), 2340);
    Command2 = knopf("Command2", QStringLiteral("Abbrechen"), 4140);
    setzeAbbruchknopf(Command2);

    // These widgets only carry values and are never shown. speichern reads them at the time of
    // saving, so they have to be filled before OK is clicked.
    Bezug = ctl::benannt<QLabel>(QStringLiteral("Bezug"), this);
    Herkunft = ctl::benannt<QLabel>(QStringLiteral("Herkunft"), this);
    ID = ctl::benannt<QLabel>(QStringLiteral("ID"), this);
    Ändernflag = ctl::benannt<QCheckBox>(QStringLiteral("Ändernflag"), QStringLiteral("Ändernflag"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{Bezug, Herkunft, ID, Ändernflag}) w->hide();

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void Dokumentenerfassung::Form_Load()
{
    const auto f = ctl::dialogFaktoren();
    ctl::skalieren(this, f, {DTPicker1});
    const auto b = ctl::bildschirm();
    const double w = kBreite * f.horizontal;
    const double h = kHöhe * f.vertikal;
    // Centring uses the scaled size. With a factor of 1 and a screen 28800 twips wide, the left
    // edge is (28800 - 6600) / 2 = 11100.
    ctl::setzeFenstergeometrie(this, (b.breiteTwips() - w) / 2, (b.höheTwips() - h) / 2, w, h);
}

bool Dokumentenerfassung::eventFilter(QObject* objekt, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonDblClick)
        for (int i = 0; i < 3; ++i)
            if (objekt == Text1[i]) {
                Text1_DblClick(i);
                // Returning true ends the event here, so the box does not also select the word
                // under the mouse.
                return true;
            }
    return Fenster::eventFilter(objekt, e);
}

void Dokumentenerfassung::Text1_DblClick(int index)
{
    (void)index;
    // Cancelling the dialog leaves the path as it was.
    const auto datei = dlg::dateiÖffnen(QStringLiteral("Öffnen"), QStringLiteral("Alle Dateien (*)"));
    if (datei && !datei->isEmpty()) Text1[1]->setText(*datei);
}

void Dokumentenerfassung::Command1_Click()
{
    if (Text1[0]->text().isEmpty()) {
        dlg::meldung(QStringLiteral("Keine Bezeichnung eingegeben!"));
        Text1[0]->setFocus();
        return;
    }
    // One of the two places is enough; the message comes only when both boxes are empty.
    if (Text1[1]->text().isEmpty() && Text1[2]->text().isEmpty()) {
        dlg::meldung(QStringLiteral("Ohne die Angabe wo das Dokument abgelegt wurde ist die Erfassung sinnlos!\n"
                                    "Geben Sie entweder einen Pafd oder eine Ablage-Nr. ein!"));
        Text1[1]->setFocus();
        return;
    }
    // An empty place is stored as a single blank, never as an empty text: with a path but no
    // filing number, "abgelegt" receives " ". This has to follow the check above, which would
    // otherwise find both boxes filled.
    for (int i : {1, 2})
        if (Text1[i]->text().isEmpty()) Text1[i]->setText(QStringLiteral(" "));
    if (speichern()) entladen();
}

// Runs at most two rounds. The second is needed only when the first found the table missing and
// created it; in the second round every database error ends the save.
bool Dokumentenerfassung::speichern()
{
    const bool ändern = Ändernflag->isChecked();
    for (int versuch = 0;; ++versuch) {
        bool fehlt = false;
        try {
            // One transaction: two workstations never take the same deleted row.
            platform::db::Transaktion t(db());
            // Both the new and the changed document are written through this function. It sets
            // every column except ID, so a reused deleted row keeps nothing of its former
            // document, and resetting "gelöscht" makes it live again.
            const auto füllen = [&](Recordset& rs) {
                rs.setze(QStringLiteral("AuftragNr"), Wert(zahlAus(Bezug)));
                rs.setze(QStringLiteral("HerkunftID"), Wert(zahlAus(Herkunft)));
                rs.setze(QStringLiteral("Bezeichnung"), Text1[0]->text());
                // An empty date field is stored as null.
                rs.setze(QStringLiteral("Datum"), DTPicker1->istLeer() ? Wert() : Wert(DTPicker1->datum()));
                rs.setze(QStringLiteral("Pfad"), Text1[1]->text());
                rs.setze(QStringLiteral("abgelegt"), Text1[2]->text());
                rs.setze(QStringLiteral("gelöscht"), false);
                rs.setze(QStringLiteral("gesperrt"), QStringLiteral("0"));
            };
            const data::GelöschteZeilen dokumente{QStringLiteral("Dokumente"), QStringLiteral("ID")};
            if (ändern) {
                // A changed document that is gone: told once the transaction
                // is taken back. Gone is also a document deleted meanwhile
                // at another workstation, and its row taken by another
                // order's or address's new document.
                const data::GehalteneZeile gehalten{dokumente.tabelle, dokumente.schlüssel, zahlAus(ID),
                                                    {{QStringLiteral("AuftragNr"), Wert(zahlAus(Bezug))},
                                                     {QStringLiteral("HerkunftID"), Wert(zahlAus(Herkunft))}}};
                // The row is filled only after it was found with the expected order and kind; a
                // false result from either call counts as missing.
                fehlt = !data::zeileVorhanden(db(), gehalten)
                        || !data::zeileFüllen(db(), dokumente.tabelle, dokumente.schlüssel, zahlAus(ID), füllen);
            } else
                (void)data::gelöschteZeileOderNeue(db(), dokumente, füllen);
            if (!fehlt) {
                // Only this call keeps the changes. When fehlt is true it is skipped, and the
                // transaction ends with the try block, before the message below waits for the
                // user.
                t.bestätigen();
                return true;
            }
        } catch (const DbFehler& f) {
            // A missing table in the first round is the one error that goes on to the creation
            // below.
            if (f.nummer() != platform::db::fehlernummer::TabelleFehlt || versuch > 0) {
                dlg::fehlerMelden(f, fehlerform);
                return false;
            }
        }
        if (fehlt) {
            dlg::meldung(QStringLiteral("Dokument kann nicht gespeichert werden!\n"
                                        "Das Dokument wurde nicht gefunden!"),
                         dlg::Knöpfe::ok, dlg::Symbol::ausruf, QStringLiteral("Der Eingabewächter"));
            return false;
        }
        // The database has no register yet.
        try {
            // Reached only after the first round met a missing table, since every other outcome
            // has returned by now. The transaction has already ended, so the table is created
            // outside it and the loop then saves again.
            DokumenteTabelleAnlegen();
        } catch (const DbFehler& f) {
            dlg::fehlerMelden(f, fehlerform);
            return false;
        }
    }
}

void Dokumentenerfassung::Command2_Click() { entladen(); }

} // namespace addresses
