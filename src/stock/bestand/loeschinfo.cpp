#include "stock/bestand/loeschinfo.h"

#include "core/rechte.h"
#include "core/zustand.h"
#include "data/abschreibung.h"
#include "data/lesen.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "stock/bestand/intern.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stock {

using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
namespace ctl = platform::controls;
namespace dlg = platform::dialogs;
namespace lesen = data::lesen;

namespace {

using lesen::db;

constexpr double kBreite = 5685;  // design size of the note window in twips
constexpr double kHöhe = 2730;

const QString stockfenster = QStringLiteral("Bestandserfassung");

// The width of the stock window's article panel in twips; 0 without the window.
double artikelrahmenBreite()
{
    if (!ctl::istGeladen(stockfenster)) return 0;
    auto* fenster = ctl::fenster(stockfenster);
    auto* rahmen = fenster ? fenster->findChild<QWidget*>(QStringLiteral("Frame21")) : nullptr;
    if (!rahmen) return 0;
    if (auto g = ctl::twipsGeometrie(rahmen)) return g->width();
    return ctl::pixelZuTwipsX(rahmen->width());
}

void stockfensterBreiteSetzen(double breite)
{
    if (!ctl::istGeladen(stockfenster)) return;
    if (auto* fenster = ctl::fenster(stockfenster)) {
        const QRectF g = ctl::fenstergeometrie(fenster);
        ctl::setzeFenstergeometrie(fenster, g.left(), g.top(), breite, g.height());
    }
}

const QString hellgelb = QStringLiteral("background-color: rgb(255, 255, 192);");

QString datumstext(const Wert& w) { return w.istNull() ? QString() : w.alsDatum().toString(QStringLiteral("dd.MM.yyyy")); }

const QString kGerätFehlt = QStringLiteral("Das Gerät ist nicht mehr vorhanden.");

// Shows the note window for the item just written off; the stock window
// narrows to its article panel and the note window stands beside it.
void löschinfoZeigen(std::int32_t inventarNr)
{
    if (auto* info = dynamic_cast<Löschinfo*>(ctl::fenster(QStringLiteral("Löschinfo")))) {
        info->vorbereiten(inventarNr);
        info->show();
        info->raise();
        info->activateWindow();
        info->Text1->setFocus();
    }
    if (ctl::istGeladen(stockfenster)) stockfensterBreiteSetzen(artikelrahmenBreite() + 50);
}

} // namespace

Löschinfo::Löschinfo() : Fenster(QStringLiteral("Löschinfo"))
{
    setWindowTitle(QStringLiteral("Löschinfo"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Frame1 = ctl::neu<QGroupBox>(this, QStringLiteral("Frame1"), 120, 60, 5325, 2220);
    Frame1->setTitle(QStringLiteral("Zusätzliche Information zum Löschvorgang"));

    Label1 = ctl::neu<QLabel>(Frame1, QStringLiteral("Label1"), 120, 360, 1095, 255);
    Label1->setText(QStringLiteral("Kommentar"));
    Text1 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text1"), 1215, 300, 3975, 315);
    Text1->setMaxLength(80);

    Label2 = ctl::neu<QLabel>(Frame1, QStringLiteral("Label2"), 120, 840, 1095, 255);
    Label2->setText(QStringLiteral("Datum"));
    Text2 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text2"), 1215, 780, 1335, 315);

    Command24 = ctl::neu<QPushButton>(Frame1, QStringLiteral("Command24"), 120, 1500, 1575, 495);
    Command24->setText(QStringLiteral("OK"));
    Command1 = ctl::neu<QPushButton>(Frame1, QStringLiteral("Command1"), 1875, 1500, 1575, 495);
    Command1->setText(QStringLiteral("&Ändern"));
    Command27 = ctl::neu<QPushButton>(Frame1, QStringLiteral("Command27"), 3630, 1500, 1575, 495);
    Command27->setText(QStringLiteral("Abbrechen"));
    for (auto* knopf : {Command24, Command1, Command27}) knopf->setAutoDefault(false);

    connect(Command24, &QPushButton::clicked, this, [this] { Command24_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command27, &QPushButton::clicked, this, [this] { Command27_Click(); });
}

void Löschinfo::Form_Load()
{
    const auto b = ctl::bildschirm();
    const auto f = ctl::dialogFaktoren();
    ctl::skalieren(this, f);
    const double höhe = kHöhe * f.vertikal;
    ctl::setzeFenstergeometrie(this, artikelrahmenBreite() + 50, (b.höheTwips() - höhe) / 2,
                               kBreite * f.horizontal, höhe);
}

void Löschinfo::vorbereiten(std::int32_t inventarNr)
{
    inventarNr_ = inventarNr;
    bearbeitung_.reset();
    try {
        const Wert artikel = db().einzelwert(
            QStringLiteral("SELECT ArtikelbezeichnungID FROM Einzelteile WHERE InventarNr = ?"), {inventarNr});
        // The written-off item of its article, with its note and date as
        // stored: none when it is no longer that (OK says so).
        if (!artikel.istNull())
            intern::eingabeLesen(bearbeitung_,
                                 {QStringLiteral("Einzelteile"), QStringLiteral("InventarNr"), inventarNr,
                                  {{QStringLiteral("gelöscht"), Wert(true)}, {QStringLiteral("ArtikelbezeichnungID"), artikel}},
                                  kGerätFehlt, false},
                                 {QStringLiteral("Löschinfo"), QStringLiteral("Löschdatum")},
                                 QStringLiteral("Die Löschinfo wurde inzwischen an einem anderen Arbeitsplatz geändert."));
    } catch (const DbFehler& f) {
        intern::fehlerZeigen(f);
    }
    Text1->clear();
    Text1->setEnabled(true);
    Text1->setStyleSheet(hellgelb);
    Text2->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    Text2->setStyleSheet(hellgelb);
    Command1->setEnabled(false);
    setzeStandardknopf(Command24);
    setzeAbbruchknopf(Command27);
}

void Löschinfo::Command1_Click()
{
    // The change begins with the note and date as stored now (another
    // workstation may have stored others since the window showed them); a
    // date typed meanwhile stays. No longer the written-off item: told, and
    // the window closes.
    if (bearbeitung_) {
        const QString info = bearbeitung_->gelesen(QStringLiteral("Löschinfo")).alsText();
        const QString datum = datumstext(bearbeitung_->gelesen(QStringLiteral("Löschdatum")));
        if (!bearbeitung_->beginnen()) {
            bearbeitung_.reset();
            Command27_Click();
            return;
        }
        if (Text1->text() == info) Text1->setText(bearbeitung_->gelesen(QStringLiteral("Löschinfo")).alsText());
        if (Text2->text() == datum) Text2->setText(datumstext(bearbeitung_->gelesen(QStringLiteral("Löschdatum"))));
    }
    Text1->setEnabled(true);
    Text2->setEnabled(true);
    Text1->setStyleSheet(hellgelb);
    Text2->setStyleSheet(hellgelb);
    Text1->setFocus();
}

void Löschinfo::Command24_Click()
{
    // Storing the note changes the stock: the write right first.
    try {
        if (core::istBerechtigt(QStringLiteral("BestandserfassungVerleih"), 3, true) == 0) return;
    } catch (const DbFehler& f) {
        intern::fehlerZeigen(f);
        return;
    }
    const QString notiz = Text1->text().isEmpty() ? QStringLiteral(" ") : Text1->text();
    const auto datum = lesen::datumAusText(Text2->text());
    if (!datum) {
        dlg::meldung(QStringLiteral("Datumseingabe ungültig!"), dlg::Knöpfe::ok, dlg::Symbol::ausruf,
                     QStringLiteral("Der Eingabewächter"));
        Text2->setFocus();
        return;
    }
    // The item as the window holds it: still written off, of its article;
    // only what differs from the note and date read is stored, each while
    // it still holds the value read.
    if (!bearbeitung_) {
        dlg::meldung(kGerätFehlt, dlg::Knöpfe::ok, dlg::Symbol::ausruf);
        Command27_Click();
        return;
    }
    using E = data::Satzbearbeitung::Ergebnis;
    switch (bearbeitung_->speichern({{QStringLiteral("Löschinfo"), Wert(notiz)}, {QStringLiteral("Löschdatum"), Wert(*datum)}})) {
    case E::gespeichert:
        break;
    case E::geändert:
        // Told: the window shows the stored note, as for a written-off item.
        gespeichertZeigen();
        return;
    case E::fehlt:
    case E::gesperrt:
        Command27_Click();
        return;
    case E::fehler:
        // Nothing stored: the window stays open with its content.
        return;
    }
    Command27_Click();
}

void Löschinfo::gespeichertZeigen()
{
    const auto gelesen = [&](const QString& feld) { return bearbeitung_ ? bearbeitung_->gelesen(feld) : Wert(); };
    Text1->setText(gelesen(QStringLiteral("Löschinfo")).alsText());
    Text2->setText(datumstext(gelesen(QStringLiteral("Löschdatum"))));
    Text1->setEnabled(false);
    Text1->setStyleSheet(intern::kWeiß);
    Command1->setEnabled(true);
}

void Löschinfo::Command27_Click() { entladen(); }

void Löschinfo::Form_Unload()
{
    bearbeitung_.reset();
    stockfensterBreiteSetzen(ctl::bildschirm().breiteTwips() * 4 / 5);
}

void intern::löschinfoRegistrieren()
{
    ctl::registrieren(QStringLiteral("Löschinfo"), [] { return new Löschinfo; });
    data::setzeLöschinfoAnzeige(löschinfoZeigen);
}

} // namespace stock
