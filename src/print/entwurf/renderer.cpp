// The run of a designed document: scale, order, the design's elements (its
// built-in layout when it has none), the print options, the invoice number,
// the element pass with the article table, the closing elements and the end
// of a print.
#include "print/entwurf/entwurf.h"
#include "print/standard/standarddokumente.h"

#include "print/dialoge/druckoptionen.h"
#include "print/dialoge/druckvorsch.h"
#include "print/entwurf/dateien.h"
#include "print/entwurf/koerper.h"
#include "print/entwurf/lauf.h"
#include "print/entwurf/preise.h"
#include "print/entwurf/seiten.h"
#include "print/entwurf/standard.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "data/rechnung.h"
#include "platform/controls/fenster.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/print/drucker.h"
#include "platform/settings/einstellungen.h"
#include "upgrade/upgrade.h"

namespace print {

namespace pp = platform::print;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace print::lauf;

namespace lauf {

Lauf::Lauf(std::int32_t entwurf, bool& erste, std::int32_t nr, pp::Zeichenziel& z, bool v, const Entwurfskontext& k,
           Druckzweck zw)
    : entwurfID(entwurf), ersteSeite(erste), druckNr(nr), ziel(z), vorschau(v), kontext(k), zweck(zw)
{
}

Lauf::~Lauf() = default;

const Teil& Lauf::teil(std::int32_t elementID, std::int16_t typID)
{
    if (!gelesen_[elementID]) {
        gelesen_[elementID] = true;
        try {
            auto rs = core::zustand().Datenbank.öffneRecordset(
                QStringLiteral("SELECT * FROM Druckunterelemente WHERE ElementID = ?"), {elementID});
            for (; !rs.eof(); rs.nächsterDatensatz()) {
                const Wert typ = rs.feld(QStringLiteral("TypID"));
                if (typ.istNull())
                    continue;
                Teil& t = teile_[{elementID, static_cast<std::int16_t>(typ.alsInt())}];
                if (t.vorhanden)
                    continue;  // the first row of a part holds
                t.vorhanden = true;
                t.schrift = schriftwerteLesen(rs, ziel);
                t.füllung = farbwert(rs.feld(QStringLiteral("Backcolor")).alsText());
            }
        } catch (const DbFehler&) {
            // Passed over: parts that cannot be read keep the font and give no fill.
        }
    }
    return teile_[{elementID, typID}];
}

void Lauf::teilschrift(std::int32_t elementID, std::int16_t typID)
{
    SchriftSetzen(ziel, schriftmaßstab, teil(elementID, typID).schrift);
}

bool Lauf::folgeseite()
{
    if (vorschau) {
        beendet = true;
        return false;
    }
    ersteSeite = false;
    std::optional<QList<Seitenelement>> folge;
    if (FolgeseiteBeginnen(entwurfID, druckNr, ziel, maßstab, schriftmaßstab, grafik, kontext))
        folge = intern::elementeLesen(entwurfID, false);
    if (!folge) {
        beendet = abgebrochen = true;
        return false;
    }
    elemente = *folge;
    return true;
}

bool istPreisdokument(std::int32_t druckNr)
{
    return druckNr == 0 || druckNr == 1 || druckNr == 3 || druckNr == 17;
}

Tabellenkörper tabellenkörper(std::int32_t druckNr)
{
    if (istPreisdokument(druckNr))
        return &preistabelleDrucken;
    switch (druckNr) {
    case 15:
    case 16: return &bestellungDrucken;
    case 18: return &artikelkontenDrucken;
    case 19: return &entnahmeDrucken;
    case 22: return &verlustwerteDrucken;
    case 23: return &inventurDrucken;
    // Every other document lists goods of the order by its design (delivery,
    // return and later-delivery notes; other designs: the heading row).
    default: return &warenDrucken;
    }
}

} // namespace lauf

namespace {

constexpr std::int32_t stundennachweis = 25;
constexpr std::int32_t rechnung = 0;
constexpr std::int32_t angebot = 1;

bool mitDruckoptionen(std::int32_t druckNr)
{
    return (druckNr >= 0 && druckNr <= 5) || druckNr == 15 || druckNr == 17;
}

// The order's lump-sum price and language.
void auftragLesen(Lauf& l)
{
    if (l.kontext.AuftragNr <= 0)
        return;
    try {
        auto rs = core::zustand().Datenbank.öffneRecordset(
            QStringLiteral("SELECT Gesamtpreis, SprachID FROM Verleihaufträge WHERE AuftragNr = ?"),
            {l.kontext.AuftragNr});
        if (rs.eof())
            return;
        l.gesamtpreis = rs.feld(0).istNull() ? 0.0 : rs.feld(0).alsDouble();
        l.sprachID = rs.feld(1).istNull() ? 0 : rs.feld(1).alsInt();
    } catch (const DbFehler&) {
        // Passed over: no lump-sum price, German texts.
    }
}

bool hatElemente(std::int32_t entwurfID)
{
    try {
        return core::zustand()
                   .Datenbank
                   .einzelwert(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = ? AND "
                                              "gelöscht = False"),
                               {entwurfID})
                   .alsGanzzahl()
               > 0;
    } catch (const DbFehler&) {
        return true;  // unknown: no built-in layout over a design that cannot be read
    }
}

void optionenAbfragen(Lauf& l)
{
    QMap<int, QString> arten;
    for (const Seitenelement& e : l.elemente)
        if (!arten.contains(e.Typ))
            arten.insert(e.Typ, e.Text);
    const Optionswahl wahl = DruckoptionenAbfragen(l.druckNr, arten, l.kontext);
    l.grafik = wahl.grafik;
    l.mitteilung = wahl.mitteilung;
    l.anrede = wahl.anrede;
    l.zahlungsvermerk = wahl.zahlungsvermerk;
    l.mitteilungstext = wahl.mitteilungstext;
}

// The invoice number (with the open amount when the order gets its first
// number), before anything is drawn, so that the paper shows the number
// stored. False when the number could not be given: shown, nothing printed.
bool rechnungsnummer(const Lauf& l)
{
    bool neu = false;
    try {
        neu = data::RechnungsnummerVergeben(l.kontext.AuftragNr, l.preise->endbetrag);
    } catch (const DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        return false;
    }
    if (!neu)
        return true;
    try {
        // After a new number the connection is opened anew (with the
        // start-up's repair test); no recordset of this run is open here.
        upgrade::RechnungsnummerErhöhen();
    } catch (const DbFehler& f) {
        // The number is stored; the old connection stays in use.
        platform::dialogs::fehlerMelden(f);
    }
    return true;
}

// The end of a print on paper; false when the document did not reach the
// printer.
bool druckBeenden(Lauf& l)
{
    const bool gedruckt = l.ziel.dokumentBeenden();
    AnlagenDrucken(l.druckNr);
    if (auto* vorschau = platform::controls::fenster(QStringLiteral("Druckvorsch")))
        vorschau->raise();
    return gedruckt;
}

// The end of a drawing that stopped at a page break: a preview at its first
// one; a print whose follow page could not be read (told) is thrown away
// rather than handed to the printer without the rest of its rows.
Druckergebnis abgebrochen(Lauf& l)
{
    if (!l.abgebrochen)
        return Druckergebnis::vorschauEnde;
    if (!l.vorschau)
        l.ziel.dokumentAbbrechen();
    return Druckergebnis::nichtGedruckt;
}

} // namespace

QString fehlenderEntwurf(std::int32_t entwurfID)
{
    return QStringLiteral("Der Druckentwurf %1 ist nicht vorhanden.\nEs wird nichts gedruckt.").arg(entwurfID);
}

Druckergebnis EntwurfDrucken(std::int32_t entwurfID, bool& ersteSeite, std::int32_t druckNr, pp::Zeichenziel& ziel,
                             bool vorschau, const Entwurfskontext& kontext, Druckzweck zweck)
{
    if (druckNr == stundennachweis) {
        return ArbeitsstundennachweisDrucken(entwurfID, ersteSeite, druckNr, ziel, vorschau, kontext)
                   ? Druckergebnis::gedruckt
                   : Druckergebnis::nichtGedruckt;
    }
    Lauf l(entwurfID, ersteSeite, druckNr, ziel, vorschau, kontext, zweck);
    if (druckNr == rechnung && l.ausdruck() && rechnungAmArbeitsplatzGesperrt())
        return Druckergebnis::abgelehnt;

    if (vorschau)
        ziel.löschen();
    const intern::Maßstab m = intern::maßstabEinrichten(ziel);
    l.seitenbreite = m.seitenbreite;
    l.maßstab = m.maßstab;
    l.schriftmaßstab = m.schriftmaßstab;
    auftragLesen(l);

    // A layout that cannot be read has been told: no page of it, neither on
    // paper nor in the preview.
    auto elemente = intern::elementeLesen(entwurfID, ersteSeite);
    if (!elemente)
        return Druckergebnis::abgelehnt;
    l.elemente = *elemente;
    if (l.elemente.isEmpty() && !hatElemente(entwurfID)) {
        if (StandarddruckAnlegen(entwurfID)) {
            elemente = intern::elementeLesen(entwurfID, ersteSeite);
            if (!elemente)
                return Druckergebnis::abgelehnt;
            l.elemente = *elemente;
        }
        // A design without any element and without a built-in layout would
        // go to paper as an empty page: the user is told which one it is.
        // The designer's preview of such a design stays empty without a word.
        else if (!vorschau && !hatElemente(entwurfID)) {
            platform::dialogs::meldung(fehlenderEntwurf(entwurfID), platform::dialogs::Knöpfe::ok,
                                       platform::dialogs::Symbol::ausruf);
            return Druckergebnis::abgelehnt;
        }
    }

    if (!l.elemente.isEmpty() && !vorschau && mitDruckoptionen(druckNr))
        optionenAbfragen(l);
    // Rows, sums and end amount first: an invoice takes its number and open
    // amount from them before its first line is drawn.
    if (istPreisdokument(druckNr))
        l.preise = std::make_unique<Preistabelle>(preistabelleLesen(kontext.AuftragNr, l.gesamtpreis));
    // An invoice whose positions could not be read (the user has been told)
    // takes no number and goes to no paper.
    if (druckNr == rechnung && l.ausdruck() && l.preise && !l.preise->gelesen)
        return Druckergebnis::abgelehnt;
    if (druckNr == rechnung && l.ausdruck() && kontext.AuftragNr > 0 && !rechnungsnummer(l))
        return Druckergebnis::abgelehnt;
    if (!l.elemente.isEmpty()) {
        elementeDrucken(l);
        if (l.beendet)
            return abgebrochen(l);
    }
    abschlussDrucken(l);
    if (l.beendet)
        return abgebrochen(l);
    if (!vorschau && !druckBeenden(l))
        return Druckergebnis::nichtGedruckt;
    return Druckergebnis::gedruckt;
}

QString kopienFehler()
{
    return QStringLiteral("Geben Sie als Anzahl der Exemplare eine ganze Zahl von 0 bis 32767 ein!\n"
                          "Es wird nichts gedruckt.");
}

std::optional<int> kopienErfragen(const QString& frage, const QString& vorschlag)
{
    const auto antwort = platform::dialogs::eingabe(frage, QStringLiteral("Vorbix"), vorschlag);
    if (!antwort)
        return 0;
    const QString t = antwort->trimmed();
    bool zahl = !t.isEmpty() && t.size() <= 5;
    for (const QChar z : t)
        zahl = zahl && z >= QLatin1Char('0') && z <= QLatin1Char('9');
    if (zahl && t.toInt() <= 32767)
        return t.toInt();
    platform::dialogs::meldung(kopienFehler(), platform::dialogs::Knöpfe::ok, platform::dialogs::Symbol::ausruf);
    return std::nullopt;
}

Druckergebnis EntwurfKopienDrucken(std::int32_t entwurfID, std::int32_t druckNr, int kopien,
                                   const Entwurfskontext& kontext)
{
    Druckergebnis ergebnis = Druckergebnis::nichtGedruckt;
    for (int i = 0; i < kopien; ++i) {
        bool ersteSeite = true;
        ergebnis = EntwurfDrucken(entwurfID, ersteSeite, druckNr, pp::drucker(), false, kontext);
        // The user has been told why; the copies after it would fail alike.
        if (ergebnis != Druckergebnis::gedruckt)
            return ergebnis;
    }
    // The order window's box says that the order's invoice or quotation is
    // on paper: only when every copy reached the printer.
    const bool angezeigt = core::aktuellerAuftrag().AuftragNr == kontext.AuftragNr && kontext.AuftragNr > 0;
    if (kopien > 0 && angezeigt) {
        if (druckNr == rechnung)
            core::auftragBerechnetAnkreuzen();
        else if (druckNr == angebot)
            core::auftragAngebotAnkreuzen();
    }
    return ergebnis;
}

} // namespace print
