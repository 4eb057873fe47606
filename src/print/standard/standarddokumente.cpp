// The print run of the standard documents: the copies, the first page's
// head, the invoice number and the open amount. The positions table and the
// follow-page head are in tabelle.cpp.
#include "print/standard/standarddokumente.h"

#include "print/standard/listendruck.h"
#include "print/standard/intern.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "data/nachschlagen.h"
#include "data/rechnung.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/print/drucker.h"
#include "platform/settings/einstellungen.h"
#include "upgrade/upgrade.h"

#include <QApplication>
#include <QDateTime>
#include <QRegularExpression>

namespace print {

namespace pp = platform::print;
namespace dlg = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;

namespace standard {

// Looks the connection up in the shared state at each call, so no caller here holds on to one that
// has since been replaced.
platform::db::Verbindung& db() { return core::zustand().Datenbank; }

void eingabewächter(const QString& text)
{
    dlg::meldung(text, dlg::Knöpfe::ok, dlg::Symbol::ausruf, QStringLiteral("Der Eingabewächter"));
}

// Goes back to x 0 and down by the height of one line in the current font. The step therefore
// depends on the font set before the call, and callers set x again before they print.
void neueZeile(pp::Zeichenziel& z)
{
    z.setzePosition(0, z.y() + z.texthöhe(QStringLiteral(" ")));
}

// Takes a snapshot of the numbering switch and the order's invoice fields. A missing row leaves
// the defaults; a database failure is shown and whatever was filled by then is returned. It must
// be read again after a number has been assigned.
Nummernstand nummernstandLesen(std::int32_t auftragNr)
{
    Nummernstand n;
    try {
        auto e = db().öffneRecordset(QStringLiteral("SELECT Einstellung FROM Einstellungen WHERE EinstellID = 0"));
        // Only -1 switches numbering on; null and any other number, 1 included, leave it off.
        if (!e.eof())
            n.nummerierung = !e.feld(0).istNull() && e.feld(0).alsGanzzahl() == -1;
        auto a = db().öffneRecordset(
            QStringLiteral("SELECT RechNr, RechDat, Rechzusatz, berechnet, offen FROM Verleihaufträge WHERE AuftragNr = ?"),
            {auftragNr});
        if (!a.eof()) {
            // Number and date stay raw values so that null remains visible: a null number makes
            // the run assign one, a null date prints today's.
            n.rechNr = a.feld(0);
            n.rechDat = a.feld(1);
            n.präfix = a.feld(2).istNull() ? QString() : a.feld(2).alsText();
            n.berechnet = !a.feld(3).istNull() && a.feld(3).alsBool();
            n.offenLeer = a.feld(4).istNull();
        }
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f);
    }
    return n;
}

// Yields nothing when the row is missing or the query fails. A failure is shown for the first page
// only; on a follow page it passes silently.
std::optional<Briefbild> briefbildLesen(int druckNr, bool folgeseite)
{
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Filename, [Left], [Top], Width, Height, Filename2, Left2, Top2, Width2, Height2, "
                           "TableTop2 FROM Graphics WHERE DruckNr = ?"),
            {druckNr});
        if (rs.eof())
            return std::nullopt;
        // Offset between the two column groups: 0 to 4 describe the first page's picture, 5 to 9
        // the follow page's. The left edge, o + 1, is thus column 1 or column 6. Reordering the
        // SELECT breaks this.
        const int o = folgeseite ? 5 : 0;
        auto zahl = [&](int i) { return rs.feld(i).istNull() ? 0.0 : rs.feld(i).alsDouble(); };
        Briefbild b;
        b.datei = rs.feld(o).istNull() ? QString() : rs.feld(o).alsText();
        b.links = zahl(o + 1);
        b.oben = zahl(o + 2);
        b.breite = zahl(o + 3);
        b.höhe = zahl(o + 4);
        // Column 10 lies outside both groups and is read for either page. Null stays distinct from
        // a stored 0.
        b.textOben = rs.feld(10).istNull() ? std::optional<double>() : rs.feld(10).alsDouble();
        return b;
    } catch (const DbFehler& f) {
        if (!folgeseite)
            dlg::fehlerMelden(f);
        return std::nullopt;
    }
}

// With numbering on, prefix "R" and number 12 give "Rechnung-Nr: R 12"; without a number the text
// stops after the prefix. Every document number other than invoice and offer gets the confirmation
// title.
QString dokumenttitel(int druckNr, const Nummernstand& n, bool folgeseite)
{
    switch (druckNr) {
    case kStandardRechnung:
        if (!n.nummerierung)
            return QStringLiteral("Rechnung");
        if (n.rechNr.istNull())
            return QStringLiteral("Rechnung-Nr: ") + n.präfix + (folgeseite ? QString() : QStringLiteral(" "));
        // The first page puts one blank before the digits, the follow pages
        // the number text's own leading blank: the same text either way.
        return QStringLiteral("Rechnung-Nr: ") + n.präfix + QStringLiteral(" ")
               + QString::number(n.rechNr.alsGanzzahl());
    case kStandardAngebot: return QStringLiteral("Angebot");
    default: return QString::fromUtf8("Auftragsbestätigung");
    }
}

} // namespace standard

using namespace standard;

namespace {

// The hourglass from the start of the run to every end of it.
struct Sanduhr {
    // Qt stacks override cursors, so each set needs exactly one restore. The destructor provides
    // it on early returns and exceptions too.
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
};

// Salutation and payment text remain raw values, because null means the line is left out of the
// document.
struct Kunde {
    QString kundenNr;
    Wert briefanrede;
    Wert zahlung;
};

// An unknown address or a failing query does not stop the run; the fields simply keep their
// initial state.
Kunde kundeLesen(std::int32_t adressenID)
{
    Kunde k;
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT KundenNr, Briefanrede, Zahlung FROM Adressen WHERE AdressenID = ?"), {adressenID});
        if (!rs.eof()) {
            k.kundenNr = rs.feld(0).istNull() ? QString() : rs.feld(0).alsText();
            k.briefanrede = rs.feld(1);
            k.zahlung = rs.feld(2);
        }
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f);
    }
    return k;
}

// The invoice number, before the copies are counted; a failure is shown and
// the run goes on without it.
void nummerVergeben(const Standardauftrag& a)
{
    bool neu = false;
    try {
        neu = data::RechnungsnummerVergeben(a.AuftragNr, std::nullopt);
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f);
        return;
    }
    // The upgrade step runs only when the call above returned true. Its failure does not keep the
    // callback below from running; only a failed assignment does.
    if (neu) {
        try {
            upgrade::RechnungsnummerErhöhen();
        } catch (const DbFehler& f) {
            dlg::fehlerMelden(f);  // the number is stored; the old connection stays
        }
    }
    if (a.nummerVergeben)
        a.nummerVergeben();
}

} // namespace

// The page-1 letterhead; false when it does not fit (told, the run ends).
bool standard::briefbildErsteSeite(pp::Zeichenziel& z, const std::optional<Briefbild>& bild)
{
    // No picture counts as success, so the run goes on without a letterhead. The checks below
    // compare in the printer's scale, which the caller must have set to millimetres: on a width of
    // 210, left 20 plus width 195 makes 215 and is refused, while exactly 210 fits.
    if (!bild || keinBild(bild->datei))
        return true;
    if (z.skalenbreite() < bild->links + bild->breite) {
        eingabewächter(QStringLiteral("Die eingefügte Graphik ist zu breit eingestellt!"));
        return false;
    }
    if (z.skalenhöhe() < bild->oben + bild->höhe) {
        eingabewächter(QStringLiteral("Die eingefügte Graphik ist zu hoch eingestellt!\nDrucker auf Querformat eingestellt?"));
        return false;
    }
    // A picture that cannot be loaded is only reported; the document is still printed.
    if (!z.bild(bild->datei, bild->links, bild->oben, bild->breite, bild->höhe))
        dlg::meldung(QStringLiteral("Die Graphik \"%1\" kann nicht geladen werden.\n 481").arg(bild->datei));
    return true;
}

namespace {

void kopfDrucken(pp::Zeichenziel& z, int druckNr, const Standardauftrag& a, const Kunde& k, const Nummernstand& n)
{
    const double w = z.skalenbreite();
    z.setzeSchriftname(QStringLiteral("Arial"));
    z.setzeSchriftgröße(6);
    z.setzeFett(false);
    // Measured once in the 6 point font and reused for the value, so the order number starts
    // exactly under its label. With a width of 210 and a label 12 wide, x is 99. The date and its
    // label are instead each aligned to end 15 before the right edge.
    const double xA = (w - z.textbreite(QStringLiteral("Auftrag-Nr:"))) / 2;
    z.setzePosition(20, 110);
    z.druckeOhneZeilenende(QStringLiteral("Ihre Kunden-Nr:"));
    z.setzeX(xA);
    z.druckeOhneZeilenende(QStringLiteral("Auftrag-Nr:"));
    z.setzeX(w - z.textbreite(QStringLiteral("Datum")) - 15);
    z.drucke(QStringLiteral("Datum"));

    z.setzeSchriftgröße(9);
    // Applies to every document kind: a stored invoice date takes precedence over today.
    const QDate tag = n.rechDat.istNull() ? QDate::currentDate() : n.rechDat.alsDatum();
    const QString datum = tag.toString(QStringLiteral("dd.MM.yyyy"));
    z.setzeX(20);
    z.druckeOhneZeilenende(k.kundenNr);
    z.setzeX(xA);
    z.druckeOhneZeilenende(QString::number(a.AuftragNr));
    z.setzeX(w - z.textbreite(datum) - 15);
    z.drucke(datum);

    z.setzeSchriftgröße(15);
    z.setzeFett(true);
    z.setzePosition(20, 120);
    z.drucke(dokumenttitel(druckNr, n, false));
}

} // namespace

// True for a blank name and for a path with a drive letter: "C:\logo.png" and "c:/logo.png" match,
// "logo.png" and "C:logo.png" do not.
bool keinBild(const QString& datei)
{
    static const QRegularExpression laufwerk(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    return datei.trimmed().isEmpty() || laufwerk.match(datei.trimmed()).hasMatch();
}

// Locks only on the exact text "True". The user is told here, so a caller needs no message of its
// own.
bool rechnungAmArbeitsplatzGesperrt()
{
    if (platform::settings::lesen(QStringLiteral("User"), QStringLiteral("Rechnung")) != QStringLiteral("True"))
        return false;
    dlg::meldung(QStringLiteral("An diesem Arbeitsplatz ist diese Funktion nicht zulässig!"), dlg::Knöpfe::ok,
                 dlg::Symbol::keins, QStringLiteral("Der Eingabewächter"));
    return true;
}

// A failing query also ends at 0, so its error is followed by the message about missing copies.
// With 0 the print loop does not run.
int AnzahlDrucke(int druckNr)
{
    int n = 0;
    try {
        n = int(db().einzelwert(QStringLiteral("SELECT Count(*) FROM Drucke WHERE DruckNr = ? AND drucken = True"),
                                {druckNr})
                    .alsGanzzahl());
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f);
    }
    if (n == 0)
        dlg::meldung(QStringLiteral("Es sind keine Kopien definiert!\nLesen Sie im Handuch das Kapitel:\n"
                                    "Das Fenster Drucke Editieren"),
                     dlg::Knöpfe::ok, dlg::Symbol::ausruf, QStringLiteral("Fehlerwächter"));
    return n;
}

// The number is settled before the loop, so all copies carry the same one, and it stays assigned
// when the printer dialog is cancelled or no copies are defined. Each copy is a document of its
// own, with its own dialog.
void StandarddokumentDrucken(int druckNr, const QString& zusatztext, const Standardauftrag& a)
{
    const Sanduhr sanduhr;
    pp::Zeichenziel& z = pp::drucker();
    const bool rechnung = druckNr == kStandardRechnung;

    Nummernstand n = nummernstandLesen(a.AuftragNr);
    if (rechnung && n.nummerierung && n.rechNr.istNull()) {
        nummerVergeben(a);
        // Without this second read the title would still be built from the empty number.
        n = nummernstandLesen(a.AuftragNr);
    }

    const int kopien = AnzahlDrucke(druckNr);
    // Decided once, before the first copy; an order number of 0 never counts as the shown order.
    const bool angezeigt = core::aktuellerAuftrag().AuftragNr == a.AuftragNr && a.AuftragNr > 0;
    for (int kopie = 1; kopie <= kopien; ++kopie) {
        const std::optional<Briefbild> bild = a.grafik ? briefbildLesen(druckNr, false) : std::nullopt;
        // Cancelling ends the whole run: copies already finished stay printed, and the order
        // window's box is not ticked.
        if (!pp::druckerEinrichten(dlg::Druckform::einrichten, QStringLiteral("Standarddokument %1").arg(druckNr)))
            return;
        z.setzeKopien(1);
        QCoreApplication::processEvents();
        // Has to come before the letterhead check and the head, whose positions are fixed
        // millimetre values.
        z.setzeMaßeinheit(pp::Maßeinheit::Millimeter);
        if (!briefbildErsteSeite(z, bild)) {
            z.dokumentAbbrechen();
            return;
        }
        const Kunde k = kundeLesen(a.AdressenID);
        // A failing address is shown and the document continues without it; the head below uses
        // absolute positions and does not shift.
        try {
            if (a.AbteilungID != 0)
                data::AnsprechpartnerAnschriftDrucken(a.AbteilungID);
            else
                AdresseDrucken(a.AdressenID);
        } catch (const DbFehler& f) {
            dlg::fehlerMelden(f);
        }
        kopfDrucken(z, druckNr, a, k, n);

        // The head leaves Arial 15 bold behind, which would also enlarge the steps of neueZeile.
        z.setzeSchriftgröße(10);
        z.setzeFett(false);
        if (!a.VTitel.isEmpty()) {
            neueZeile(z);
            z.setzeX(20);
            z.drucke(a.VTitel);
            neueZeile(z);
        }
        if (a.anrede && !k.briefanrede.istNull()) {
            z.setzeX(20);
            z.drucke(k.briefanrede.alsText());
        }
        neueZeile(z);
        neueZeile(z);

        Blocklauf block{z, druckNr, a.AuftragNr, a.VTitel, a.grafik};
        // The block returns the final amount, which is needed after printing to store the open
        // amount.
        const double endbetrag = Rechnungsblock(block);

        if (rechnung && !k.zahlung.istNull()) {
            neueZeile(z);
            const QString text = k.zahlung.alsText();
            z.setzeX(z.skalenbreite() - 15 - z.textbreite(text));
            z.drucke(text);
        }
        neueZeile(z);
        if (!zusatztext.isEmpty()) {
            try {
                // Leaves 20 on both sides: a width of 210 gives a column of 170.
                ListentextUmbrechen(20, z.skalenbreite() - 40, zusatztext);
            } catch (const Umbruchfehler&) {
                // A message that needs more lines than a page holds is left out.
            }
        }
        const bool gedruckt = z.dokumentBeenden();
        // The user has been told why; the copies after it would fail alike.
        if (!gedruckt)
            return;
        // The open amount follows the invoice printed, less what has been paid.
        if (rechnung) {
            // Runs after each finished copy, not once per run; a failure here is shown but does
            // not stop the remaining copies.
            try {
                data::OffenenBetragSpeichern(a.AuftragNr, endbetrag);
            } catch (const DbFehler& f) {
                dlg::fehlerMelden(f);
            }
        }
    }
    // The order window's box: only when every copy reached the printer.
    if (angezeigt && kopien > 0) {
        // An order confirmation ticks neither box.
        if (rechnung)
            core::auftragBerechnetAnkreuzen();
        else if (druckNr == kStandardAngebot)
            core::auftragAngebotAnkreuzen();
    }
}

} // namespace print
