// The rental price list on the printer: the chosen rental articles and kit
// articles by article group, and the chosen systems as a second document.
#include "stock/bestand/bestandserfassung.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "platform/dialogs/dialoge.h"
#include "platform/print/drucker.h"
#include "print/standard/listendruck.h"
#include "stock/bestand/intern.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>

#include <algorithm>
#include <cmath>
#include <vector>

namespace stock {

namespace pr = platform::print;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

// Where a page is full, and where the next one begins (millimetres).
constexpr double kSeitenende = 255;
constexpr double kSeitenanfang = 20;
// A wrapped column holds at most this many rows; the rest of a longer text
// is left out.
constexpr int kSpaltenzeilen = 6;

const QString kUntertitel = QStringLiteral("Tagesmietpreise zzgl. Mehrwertsteuer");

// Shown in place of a print when the ticked sections have no rows in Preislistendruck.
const QString kNichtsAusgewählt = QStringLiteral(
    "Für die Preisliste ist noch nichts ausgewählt.\n"
    "Wählen Sie unter „Preisliste → Erstellen“ die Artikel und Systeme aus, die sie enthalten soll.");

// Whether the chosen sections have selection rows. The selection window
// "Preisliste → Erstellen" adds them; until it has been opened an article or
// system has none, and the list would print pages without a price. A table
// that cannot be read counts as holding none.
bool auswahlVorhanden(bool artikel, bool systeme)
{
    // The two flags go in as 1 or 0, so a section that is not ticked drops out of the count: with
    // articles only, the values (1, 0) count the rows of HerkunftID 1 and 2 and ignore those of 3.
    // The column drucken is not asked here, so rows that exist but are all switched off still let
    // the print go on.
    try {
        return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Preislistendruck "
                                              "WHERE (HerkunftID IN (1, 2) AND ? <> 0) OR (HerkunftID = 3 AND ? <> 0)"),
                               {artikel ? 1 : 0, systeme ? 1 : 0})
                   .alsGanzzahl() > 0;
    } catch (const DbFehler&) {
        return false;
    }
}

// The text wrapped into a column from the current row downwards.
void spalteDrucken(double x, double breite, const QString& text)
{
    auto& p = pr::drucker();
    // A text that wraps into eight rows loses the seventh and eighth.
    const QStringList zeilen = print::textUmbrechen(text, breite).mid(0, kSpaltenzeilen);
    for (const QString& zeile : zeilen) {
        // drucke ends the row, so the column's left edge is set again before each one. The
        // position is left below the last row printed, which Preiszeile and Kombizeile rely on to
        // place the next entry.
        p.setzeX(x);
        p.drucke(zeile.trimmed());
    }
}

// The callers choose what stands for Null: one blank for names and makers, an empty text for the
// description of an article.
QString textOder(const Wert& w, const QString& fehlt) { return w.istNull() ? fehlt : w.alsText(); }

// One printed row of the article section, copied out of the recordset so that the number of rows
// is known before printing begins.
struct Preiseintrag {
    QString gruppe, hersteller, typ, beschreibung;
    double preis = 0;
};

struct Systemeintrag {
    QString name, beschreibung;
    double preis = 0;
};

// Both sections read through one snapshot each; one that cannot be read
// counts as empty, so that its document still ends.
std::vector<Preiseintrag> artikeleinträge()
{
    // Declared outside the try, so that rows read before a failure are still returned.
    std::vector<Preiseintrag> einträge;
    try {
        // HerkunftID decides which table ArtikelID points into: 2 is KombiArtikel, 1 is
        // ArtikelBezeichnungen, so each half of the union joins its own table. A deletion mark
        // that is Null counts as not deleted, for the article as for its group. The group must
        // stay the first sort column, because preislisteArtikel prints a group heading at each
        // change of name and would repeat headings otherwise.
        auto rs = db().öffneRecordset(QStringLiteral(
            "SELECT Artikelgruppen.Artikelgruppe, KombiArtikel.KombiArtikelBezeichnung AS Hersteller, "
            "KombiArtikel.KombiArtikelBezeichnung AS Typ, KombiArtikel.KombinationsPreis AS Preis, "
            "KombiArtikel.KombiArtikelBeschreibung AS Beschreibung, Preislistendruck.HerkunftID "
            "FROM (Preislistendruck INNER JOIN KombiArtikel ON Preislistendruck.ArtikelID = KombiArtikel.KombiArtikelID) "
            "INNER JOIN Artikelgruppen ON KombiArtikel.ArtikelgruppenID = Artikelgruppen.ArtikelgruppenID "
            "WHERE Preislistendruck.drucken = True AND Preislistendruck.HerkunftID = 2 "
            "AND (KombiArtikel.gelöscht = False OR KombiArtikel.gelöscht Is Null) "
            "AND (Artikelgruppen.gelöscht = False OR Artikelgruppen.gelöscht Is Null) "
            "UNION ALL "
            "SELECT Artikelgruppen.Artikelgruppe, ArtikelBezeichnungen.Hersteller, ArtikelBezeichnungen.Typ, "
            "ArtikelBezeichnungen.Preis, ArtikelBezeichnungen.Beschreibung, Preislistendruck.HerkunftID "
            "FROM (Preislistendruck INNER JOIN ArtikelBezeichnungen "
            "ON Preislistendruck.ArtikelID = ArtikelBezeichnungen.ArtikelBezeichnungID) "
            "INNER JOIN Artikelgruppen ON ArtikelBezeichnungen.ArtikelgruppenID = Artikelgruppen.ArtikelgruppenID "
            "WHERE Preislistendruck.drucken = True AND Preislistendruck.HerkunftID = 1 "
            "AND (ArtikelBezeichnungen.gelöscht = False OR ArtikelBezeichnungen.gelöscht Is Null) "
            "AND (Artikelgruppen.gelöscht = False OR Artikelgruppen.gelöscht Is Null) "
            "ORDER BY 1, 2, 3"));
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            Preiseintrag e;
            e.gruppe = rs.feld(0).alsText();
            // A kit article's name is its type; its maker only sorts it.
            e.hersteller = rs.feld(5).alsInt() == 2 ? QStringLiteral(" ") : textOder(rs.feld(1), QStringLiteral(" "));
            e.typ = textOder(rs.feld(2), QStringLiteral(" "));
            // A missing price becomes 0 and the article is still listed with that amount.
            e.preis = rs.feld(3).istNull() ? 0 : rs.feld(3).alsDouble();
            e.beschreibung = textOder(rs.feld(4), QString());
            einträge.push_back(e);
        }
    } catch (const DbFehler&) {
        // Passed over, as every failure of the print: what was read prints.
    }
    return einträge;
}

std::vector<Systemeintrag> systemeinträge()
{
    std::vector<Systemeintrag> einträge;
    try {
        // Rows of HerkunftID 3 hold a system's id in ArtikelID. Systems have no group here, so the
        // name alone gives the order.
        auto rs = db().öffneRecordset(QStringLiteral(
            "SELECT Systeme.SystemName, Systeme.Systembeschreibung, Systeme.Systempreis "
            "FROM Preislistendruck INNER JOIN Systeme ON Preislistendruck.ArtikelID = Systeme.SystemID "
            "WHERE Preislistendruck.drucken = True AND Preislistendruck.HerkunftID = 3 "
            "AND (Systeme.gelöscht = False OR Systeme.gelöscht Is Null) "
            "ORDER BY Systeme.SystemName"));
        for (; !rs.eof(); rs.nächsterDatensatz())
            einträge.push_back({textOder(rs.feld(0), QStringLiteral(" ")), textOder(rs.feld(1), QStringLiteral(" ")),
                                rs.feld(2).istNull() ? 0 : rs.feld(2).alsDouble()});
    } catch (const DbFehler&) {
        // Passed over, as every failure of the print.
    }
    return einträge;
}

// The sections' page break, before an entry: the footer, a new page, and the
// column heading row at the top of it.
template <class Kopf>
void seitenwechselWennVoll(Kopf&& kopfzeile)
{
    auto& p = pr::drucker();
    // Only the start of an entry is tested. An entry that begins at 254 is printed on this page
    // with all its wrapped rows, and the break comes before the next one.
    if (p.y() <= kSeitenende) return;
    // The footer belongs to the page just filled, so it must go out before the new page begins.
    print::ListenfußDrucken();
    p.neueSeite();
    p.setzeY(kSeitenanfang);
    // The bold heading font stays set afterwards; both callers switch back to the plain one before
    // they print the entry.
    listenschrift(8, true);
    kopfzeile();
}

} // namespace

// The one-row columns are printed first, all at the same y and without ending the row; the
// description comes last because its wrapped rows decide where the next entry starts. With a page
// 210 wide Seitenrand is 21: maker at 21, type at 61, description from 101 to 171, and the price
// set to end at 189.
void Bestandserfassung::Preiszeile(const QString& hersteller, const QString& typ, const QString& beschreibung,
                                   const QString& preis)
{
    auto& p = pr::drucker();
    const double breite = core::zustand().Seitenbreite;
    const double y = p.y();
    p.setzePosition(Seitenrand, y);
    p.druckeOhneZeilenende(hersteller);
    p.setzePosition(Seitenrand + 40, y);
    p.druckeOhneZeilenende(typ);
    p.setzePosition(breite - Seitenrand - print::textbreite(preis), y);
    p.druckeOhneZeilenende(preis);
    p.setzePosition(Seitenrand + 80, y);
    spalteDrucken(Seitenrand + 80, 70, beschreibung);
    // Printed without text, this ends the row below the description and so keeps the entries
    // apart.
    p.drucke();
}

// Here both the name and the description can wrap, so both start at the same y and the longer one
// decides where the entry ends. With a page 210 wide the name runs from 21 to 61, the description
// from 66 to 171, and the price ends at 189.
void Bestandserfassung::Kombizeile(const QString& name, const QString& beschreibung, const QString& preis)
{
    auto& p = pr::drucker();
    const double breite = core::zustand().Seitenbreite;
    const double y = p.y();
    spalteDrucken(Seitenrand, 40, name);
    // Must be taken before y is set back to the top of the entry for the price and the
    // description.
    const double untenName = p.y();
    p.setzePosition(breite - Seitenrand - print::textbreite(preis), y);
    p.druckeOhneZeilenende(preis);
    p.setzeY(y);
    spalteDrucken(Seitenrand + 45, 105, beschreibung);
    // If the name took three rows and the description one, untenName is the larger value and the
    // next entry starts below the name.
    p.setzePosition(0, std::max(untenName, p.y()));
    p.drucke();
}

void Bestandserfassung::Command15_Click()
{
    rahmenSchließen(Frame7);
    if ((Check3->isChecked() || Check5->isChecked()) && !auswahlVorhanden(Check3->isChecked(), Check5->isChecked())) {
        platform::dialogs::meldung(kNichtsAusgewählt, platform::dialogs::Knöpfe::ok, platform::dialogs::Symbol::information);
        menuwach();
        return;
    }
    // The early ways out wake the menu themselves; a completed print goes through Command16_Click
    // instead.
    if (!pr::druckerEinrichten(platform::dialogs::Druckform::einrichten, QStringLiteral("Preisliste"))) {
        menuwach();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto& p = pr::drucker();
    // The unit has to be set before the page size is read, since the margin, the columns and the
    // page limits all count in millimetres.
    p.setzeMaßeinheit(pr::Maßeinheit::Millimeter);
    core::zustand().Seitenhöhe = static_cast<float>(p.skalenhöhe());
    core::zustand().Seitenbreite = static_cast<float>(p.skalenbreite());
    // A tenth of the page width, rounded down to whole millimetres: 210 gives 21, and 216 gives 21
    // too.
    Seitenrand = std::floor(core::zustand().Seitenbreite / 10);
    if (Check3->isChecked()) {
        preislisteArtikel();
        // Ends the article document here, so that the systems start one of their own;
        // preislisteSysteme ends its document itself.
        p.dokumentBeenden();
    }
    if (Check5->isChecked()) preislisteSysteme();
    Command16_Click();
    QApplication::restoreOverrideCursor();
    fortschrittVerbergen();
}

void Bestandserfassung::preislisteArtikel()
{
    auto& p = pr::drucker();
    fortschrittZeigen();
    const std::vector<Preiseintrag> einträge = artikeleinträge();
    // The number of steps is known only after reading, so the progress begins here and not when it
    // is shown.
    fortschrittBeginnen(int(einträge.size()));
    auto kopfzeile = [this] {
        Preiszeile(QStringLiteral("Hersteller"), QStringLiteral("Typ"), QStringLiteral("Beschreibung"),
                   QStringLiteral("Preis"));
    };
    // Without entries neither title nor column heading is printed, only the footer below.
    if (!einträge.empty()) {
        print::ListentitelDrucken(QStringLiteral("Preisliste für einzelne Artikel"), Seitenrand);
        print::ListenüberschriftDrucken(kUntertitel, Seitenrand);
        listenschrift(8, true);
        kopfzeile();
        // Starts empty, so the first named group always differs and gets its heading. After a page
        // break inside a group only the column heading is repeated, not the group's name.
        QString gruppe;
        for (const Preiseintrag& e : einträge) {
            fortschrittSchritt();
            // Tested before the group heading, so that a heading moves to the new page together
            // with its first entry.
            seitenwechselWennVoll(kopfzeile);
            if (e.gruppe != gruppe) {
                gruppe = e.gruppe;
                listenschrift(11, true);
                p.setzeX(Seitenrand);
                p.drucke(gruppe);
            }
            listenschrift(8, false);
            Preiszeile(e.hersteller, e.typ, e.beschreibung, core::betragText(e.preis));
        }
    }
    print::ListenfußDrucken();
}

void Bestandserfassung::preislisteSysteme()
{
    auto& p = pr::drucker();
    // Printed before the systems are read, so this document carries its title and footer even when
    // no system is found.
    print::ListentitelDrucken(QStringLiteral("Preisliste für komplette Systeme"), Seitenrand);
    print::ListenüberschriftDrucken(kUntertitel, Seitenrand);
    fortschrittZeigen();
    const std::vector<Systemeintrag> einträge = systemeinträge();
    auto kopfzeile = [this] {
        Kombizeile(QStringLiteral("Bezeichnung"), QStringLiteral("Beschreibung"), QStringLiteral("Preis"));
    };
    fortschrittBeginnen(int(einträge.size()));
    if (!einträge.empty()) {
        listenschrift(8, true);
        kopfzeile();
        for (const Systemeintrag& e : einträge) {
            seitenwechselWennVoll(kopfzeile);
            fortschrittSchritt();
            listenschrift(8, false);
            Kombizeile(e.name, e.beschreibung, core::betragText(e.preis));
        }
    }
    print::ListenfußDrucken();
    p.dokumentBeenden();
}

} // namespace stock
