// The positions grid of the calculation window and the order's totals: one
// pass over the undeleted positions of the order, area by area, each area in
// five blocks by kind, with its subtotal; then net, VAT by tax code, end
// amount, cost, profit, weight and volume.
//
// A position whose article, kit, offer, article group or area row is missing
// is still listed and counted: its text is its own, its group counts as
// after every named group, and an area without a row follows the named areas
// under a heading of its own.
#include "orders/kalkulation.h"

#include "orders/intern.h"
#include "orders/kalkulation_intern.h"
#include "core/geld.h"
#include "core/zustand.h"
#include "data/bedarf.h"
#include "data/hilfen.h"
#include "data/zahlwert.h"
#include "platform/controls/gitter.h"
#include "platform/db/dialekt.h"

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

// The block of a position by its kind (and, for a sub-hire offer, the kind
// of the offered item); 0 for kinds the grid does not list.
int block(int herkunft, const Wert& angebotsart)
{
    if (herkunft == 1 || herkunft == 2) return 1;
    if (herkunft == 7) return !angebotsart.istNull() && angebotsart.alsInt() == 3 ? 2 : 1;
    if (herkunft >= 3 && herkunft <= 5) return 3;
    if (herkunft == 0 || herkunft == 6 || herkunft == 29 || herkunft == 30) return 4;
    if (herkunft >= 22 && herkunft <= 24) return 5;
    return 0;
}

struct Position {
    Wert bereichID;
    Wert bereich;        // Null: the area has no row
    int block = 0;
    int herkunft = 0;
    Wert gruppe;         // article group of block 1
    Wert text;           // short name or invoice text, by the display option
    double datum = 0;
    // the row's fields
    Wert detaillID, pos, anzahl, artikel, rechnungstext, preis, prozent, rabatt, kosten, von, bis, tage, steuer;
};

// Texts in the engine's order; Null first, as the engine sorts it.
int textVergleich(const Wert& a, const Wert& b)
{
    if (a.istNull() || b.istNull()) return int(!a.istNull()) - int(!b.istNull());
    return platform::db::dialekt::vergleiche(a.alsText(), b.alsText());
}

bool vorher(const Position& a, const Position& b)
{
    // Areas by name, those without a row last; areas of the same name by id.
    if (a.bereich.istNull() != b.bereich.istNull()) return b.bereich.istNull();
    if (int v = textVergleich(a.bereich, b.bereich)) return v < 0;
    const long long ia = a.bereichID.istNull() ? -1 : a.bereichID.alsGanzzahl();
    const long long ib = b.bereichID.istNull() ? -1 : b.bereichID.alsGanzzahl();
    if (ia != ib) return ia < ib;
    if (a.block != b.block) return a.block < b.block;
    if (a.block == 1) {
        if (a.gruppe.istNull() != b.gruppe.istNull()) return b.gruppe.istNull();
        if (int v = textVergleich(a.gruppe, b.gruppe)) return v < 0;
    }
    if ((a.block == 3 || a.block == 4) && a.herkunft != b.herkunft) return a.herkunft < b.herkunft;
    if (int v = textVergleich(a.text, b.text)) return v < 0;
    return a.datum < b.datum;
}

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

    std::vector<Position> liste;
    try {
        auto rs = db().öffneRecordset(QStringLiteral(
            "SELECT d.DetaillID, d.HerkunftID, d.Pos, d.Anzahl, d.Artikel, d.Rechnungstext, d.Preis, d.[Rabatt%], "
            "d.Rabatt, d.Kosten, d.Datum, d.bisDatum, d.Tage, d.Steuer, d.BereichID, b.Bereich, z.HerkunftID, "
            "g.Artikelgruppe "
            "FROM ((((((Auftragsdetaills AS d LEFT JOIN Bereiche AS b ON b.BereichID = d.BereichID) "
            "LEFT JOIN ArtikelBezeichnungen AS a1 ON (a1.ArtikelBezeichnungID = d.ArtikelID AND d.HerkunftID = 1)) "
            "LEFT JOIN KombiArtikel AS k1 ON (k1.KombiArtikelID = d.ArtikelID AND d.HerkunftID = 2)) "
            "LEFT JOIN ZugAngebote AS z ON (z.AngebotID = d.ArtikelID AND d.HerkunftID = 7)) "
            "LEFT JOIN ArtikelBezeichnungen AS a2 ON (a2.ArtikelBezeichnungID = z.ArtikelbezeichnungID AND z.HerkunftID = 1)) "
            "LEFT JOIN KombiArtikel AS k2 ON (k2.KombiArtikelID = z.ArtikelbezeichnungID AND z.HerkunftID = 2)) "
            "LEFT JOIN Artikelgruppen AS g ON g.ArtikelgruppenID = "
            "Nz(a1.ArtikelgruppenID, Nz(k1.ArtikelgruppenID, Nz(a2.ArtikelgruppenID, k2.ArtikelgruppenID))) "
            "WHERE d.AuftragID = ? AND d.gelöscht = False"),
            {auftragNr()});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            Position p;
            p.detaillID = rs.feld(0);
            p.herkunft = rs.feld(1).istNull() ? -1 : rs.feld(1).alsInt();
            p.pos = rs.feld(2);
            p.anzahl = rs.feld(3);
            p.artikel = rs.feld(4);
            p.rechnungstext = rs.feld(5);
            p.preis = rs.feld(6);
            p.prozent = rs.feld(7);
            p.rabatt = rs.feld(8);
            p.kosten = rs.feld(9);
            p.von = rs.feld(10);
            p.bis = rs.feld(11);
            p.tage = rs.feld(12);
            p.steuer = rs.feld(13);
            p.bereichID = rs.feld(14);
            p.bereich = rs.feld(15);
            p.block = block(p.herkunft, rs.feld(16));
            p.gruppe = rs.feld(17);
            p.text = textart == 0 ? p.artikel : textart == 1 ? p.rechnungstext : Wert();
            p.datum = zahl0(p.von);
            liste.push_back(std::move(p));
        }
    } catch (const DbFehler&) {
        // Passed over: an order that cannot be read lists nothing.
        liste.clear();
    }
    std::stable_sort(liste.begin(), liste.end(), vorher);

    double netto = 0, kosten = 0, bereichNetto = 0, bereichKosten = 0;
    core::Steuersummen steuern;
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

    const Position* vorige = nullptr;
    for (const Position& p : liste) {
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

        const std::int32_t id = static_cast<std::int32_t>(p.detaillID.alsGanzzahl());
        QString text = p.text.istNull() ? QString() : p.text.alsText();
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
        const double betrag = preis * q - rabatt * q;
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
            p.prozent.istNull() ? QString() : core::zahltext(p.prozent.alsDouble()),
            p.preis.istNull() ? QString() : core::betragText(preis - rabatt),
            geld(p.kosten),
            datum(p.von, "dd.MM.yy"),
            p.block == 5 ? QStringLiteral(" ") : datum(p.bis, "dd.MM.yy"),
            core::zahltext(double(id)),
            geld(p.tage),
            p.preis.istNull() ? QString() : core::betragText(betrag),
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

        if (!p.preis.istNull()) {
            netto = core::währung(netto + betrag);
            bereichNetto = core::währung(bereichNetto + betrag);
            steuern.hinzufügen(p.steuer.istNull() ? 2 : p.steuer.alsDouble(), betrag);
        }
        if (!p.kosten.istNull()) {
            kosten = core::währung(kosten + zahl0(p.kosten) * q);
            bereichKosten = core::währung(bereichKosten + zahl0(p.kosten) * q);
        }
    }
    if (vorige) zwischensumme();
    if (GemerkteTopRow > 0) Grid1->setzeObersteZeile(GemerkteTopRow);

    // Totals: the VAT of each tax code at its rate; the end amount is the sum
    // of the two figures shown.
    Label30->setText(core::betragText(netto));
    Label31->setText(core::betragText(steuern.mehrwertsteuer(ermäßigt, voll)));
    Label32->setText(core::betragText(data::GetZahlwert(Label30->text()) + data::GetZahlwert(Label31->text())));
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
