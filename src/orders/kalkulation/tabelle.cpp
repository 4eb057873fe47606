// The positions grid of the calculation window and the order's totals: one
// pass over the undeleted positions of the order, area by area, each area in
// five blocks by kind, with its subtotal; then net, VAT by tax code, end
// amount, cost, profit, weight and volume.
//
// The positions and their money come from the shared reader of an order's
// priced positions (data/preispositionen.h), as the documents take them. A
// position whose article, kit, offer, article group or area row is missing
// is still listed and counted: its text is its own, its group counts as
// after every named group, and an area without a row follows the named areas
// under a heading of its own.
#include "orders/kalkulation/kalkulation.h"

#include "orders/intern.h"
#include "orders/kalkulation/intern.h"
#include "core/geld.h"
#include "core/zustand.h"
#include "data/bedarf.h"
#include "data/hilfen.h"
#include "data/preispositionen.h"
#include "data/zahlwert.h"
#include "platform/controls/gitter.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <vector>

namespace orders {

namespace ctl = platform::controls;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

constexpr long kKopfgrau = 192 + 256L * 192 + 65536L * 192;
constexpr long kSummengrau = 224 + 256L * 224 + 65536L * 224;
const QString kUnbekannterBereich = QStringLiteral("unbekannter Bereich");

QString geld(const Wert& w) { return w.istNull() ? QString() : core::betragText(w.alsDouble()); }
QString datum(const Wert& w, const char* form)
{
    return w.istNull() ? QString() : w.alsDatumZeit().toString(QString::fromLatin1(form));
}
double zahl0(const Wert& w) { return w.istNull() ? 0.0 : w.alsDouble(); }

} // namespace

// --- dispatch period ----------------------------------------------------------------

namespace {

std::optional<std::pair<QDateTime, QDateTime>> dispatch(std::int32_t detaillID)
{
    auto rs = db().öffneRecordset(QStringLiteral("SELECT vonDatum, bisDatum FROM Ladeliste WHERE DetaillID = ?"), {detaillID});
    if (rs.eof() || rs.feld(0).istNull() || rs.feld(1).istNull()) return std::nullopt;
    return std::pair{rs.feld(0).alsDatumZeit(), rs.feld(1).alsDatumZeit()};
}

} // namespace

std::optional<QDateTime> Kalkulation::GetDispvonDatum(std::int32_t detaillID)
{
    const auto z = dispatch(detaillID);
    return z ? std::optional(z->first) : std::nullopt;
}

std::optional<QDateTime> Kalkulation::GetDispbisDatum(std::int32_t detaillID)
{
    const auto z = dispatch(detaillID);
    return z ? std::optional(z->second) : std::nullopt;
}

std::optional<QString> Kalkulation::GetDispTime(std::int32_t detaillID)
{
    const auto z = dispatch(detaillID);
    if (!z) return std::nullopt;
    return z->first.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\t') + z->second.toString(QStringLiteral("dd.MM.yyyy"));
}

// --- the grid ---------------------------------------------------------------------

void Kalkulation::Tabelle()
{
    Grid1->hide();
    Grid1->setzeZeilen(2);
    const double voll = core::zustand().Mehrwertsteuersatz;
    const double ermäßigt = core::zustand().ErmäßigterSteuersatz;
    const int textart = Option1[0]->isChecked() ? 0 : Option1[1]->isChecked() ? 1 : -1;

    using data::Preissortierung;
    std::vector<data::Preisposition> liste;
    try {
        liste = data::preispositionenLesen(
            auftragNr(), {true, textart == 0   ? Preissortierung::Text::Artikel
                                : textart == 1 ? Preissortierung::Text::Rechnungstext
                                               : Preissortierung::Text::keiner});
    } catch (const DbFehler&) {
        // Passed over: an order that cannot be read lists nothing.
        liste.clear();
    }

    double kosten = 0, bereichNetto = 0, bereichKosten = 0;
    const core::Steuersummen steuern = data::steuersummen(liste);
    auto zeileFärben = [this](long farbe) {
        const int z = Grid1->zeilen() - 1;
        Grid1->setzeZeile(z);
        for (int s = 0; s < Grid1->spalten(); ++s) Grid1->setzeHintergrund(z, s, farbe);
        Grid1->setzeSpalte(Grid1->spalten() - 1);
    };
    auto zwischensumme = [&] {
        if (bereichNetto <= 0 && bereichKosten <= 0) return;
        Grid1->zeileHinzufügen(QStringLiteral("\t\tZwischensumme\t\t\t\t") + core::betragText(bereichKosten) +
                               QStringLiteral("\t\t\t\t\t") + core::betragText(bereichNetto));
        zeileFärben(kSummengrau);
    };
    const QFontMetrics schrift(font());

    const data::Preisposition* vorige = nullptr;
    for (const data::Preisposition& p : liste) {
        if (!vorige || vorige->bereichID.istNull() != p.bereichID.istNull()
            || (!p.bereichID.istNull() && vorige->bereichID.alsGanzzahl() != p.bereichID.alsGanzzahl())) {
            zwischensumme();
            const QString name = p.bereich.istNull() ? kUnbekannterBereich : p.bereich.alsText().trimmed();
            Grid1->zeileHinzufügen(QStringLiteral("\t\t") + name);
            zeileFärben(kKopfgrau);
            bereichNetto = bereichKosten = 0;
        }
        vorige = &p;
        if (p.block == 0) continue;

        const std::int32_t id = p.detaillID;
        const Wert& textfeld = textart == 0 ? p.artikel : textart == 1 ? p.rechnungstext : Wert();
        QString text = textfeld.istNull() ? QString() : textfeld.alsText();
        bool inhalt = false;
        if (p.block == 3 && p.herkunft == 3 && textart == 1 && Check4->isChecked()) {
            QString zeile;
            try {
                zeile = data::GetLadelistenInhalt(id);
            } catch (const DbFehler&) {
                // Passed over: the contents line stays empty.
            }
            const QString rechnung = p.rechnungstext.istNull() ? QString() : p.rechnungstext.alsText();
            text = rechnung + QChar(13) + zeile;
            inhalt = true;
        }
        const double q = zahl0(p.anzahl) * zahl0(p.tage);
        const double preis = zahl0(p.preis), rabatt = zahl0(p.rabatt);
        QString dispVon, dispBis;
        if (p.block == 1 || p.block == 2 || p.herkunft == 3) {
            try {
                if (const auto d = GetDispTime(id)) {
                    dispVon = d->section(QLatin1Char('\t'), 0, 0);
                    dispBis = d->section(QLatin1Char('\t'), 1, 1);
                }
            } catch (const DbFehler&) {
                // Passed over: the dispatch cells stay empty.
            }
        }
        QString steuer;
        if (!p.steuer.istNull()) {
            const double code = p.steuer.alsDouble();
            steuer = code == 0 ? QStringLiteral("0") : code == 1 ? core::zahltext(ermäßigt) : code == 2 ? core::zahltext(voll) : QString();
        }
        const QStringList zellen{
            p.pos.istNull() || p.pos.alsText().isEmpty() ? QStringLiteral(" ") : p.pos.alsText(),
            geld(p.anzahl),
            text,
            geld(p.preis),
            // The discount with the decimal comma, as it is typed ("5,5").
            p.prozent.istNull() ? QString() : core::zahltext(p.prozent.alsDouble()).replace(QLatin1Char('.'), QLatin1Char(',')),
            p.preis.istNull() ? QString() : core::betragText(preis - rabatt),
            geld(p.kosten),
            datum(p.datum, "dd.MM.yy"),
            p.block == 5 ? QStringLiteral(" ") : datum(p.bisDatum, "dd.MM.yy"),
            core::zahltext(double(id)),
            geld(p.tage),
            p.gezählt ? core::betragText(p.betrag) : QString(),
            dispVon,
            dispBis,
            steuer,
        };
        Grid1->zeileHinzufügen(zellen.join(QLatin1Char('\t')));
        const int z = Grid1->zeilen() - 1;
        if (p.block == 1 && p.herkunft == 7) {
            Grid1->setzeZeile(z);
            data::ZeileRotFärben(*Grid1);
        } else if (p.block == 4 && p.herkunft == 6) {
            Grid1->setzeZeile(z);
            data::ZeileBlauFärben(*Grid1);
        } else if (p.block == 3 && inhalt) {
            const QString gemessen = QString(text).remove(QChar(13));
            const float faktor = 1.0f + float(schrift.horizontalAdvance(gemessen)) / float(std::max(1, Grid1->columnWidth(2)));
            Grid1->setzeZeilenhöhe(z, std::nearbyint(Grid1->zeilenhöhe(z) * faktor));
        }

        if (p.gezählt) bereichNetto = core::währung(bereichNetto + p.betrag);
        if (!p.kosten.istNull()) {
            kosten = core::währung(kosten + zahl0(p.kosten) * q);
            bereichKosten = core::währung(bereichKosten + zahl0(p.kosten) * q);
        }
    }
    if (vorige) zwischensumme();
    if (GemerkteTopRow > 0) Grid1->setzeObersteZeile(GemerkteTopRow);

    // Totals: the sum of the codes' nets, the VAT of each code at its rate,
    // their sum.
    const double netto = steuern.netto();
    Label30->setText(core::betragText(netto));
    Label31->setText(core::betragText(steuern.mehrwertsteuer(ermäßigt, voll)));
    Label32->setText(core::betragText(steuern.endbetrag(ermäßigt, voll)));
    Label28->setText(core::betragText(kosten));
    Label29->setText(core::betragText(core::währung(netto - kosten)));
    // A figure that cannot be computed leaves its label empty, never the
    // figure of an order shown before.
    for (auto [label, wert] : {std::pair{Label78, &data::GetAuftragsgewicht}, std::pair{Label79, &data::GetAuftragsvolumen}}) {
        try {
            label->setText(kalkulation::zahlAlsText(wert(auftragNr())));
        } catch (const DbFehler&) {
            label->clear();
        }
    }
    Grid1->show();
}

} // namespace orders
