// The stocktaking window's valuation: the grid of the counted items at their
// purchase price less what is written off, the same items in a text file,
// the designed print and its layout.
#include "stock/inventur/inventur.h"

#include "print/dialoge/druckvorsch.h"
#include "core/geld.h"
#include "core/rechte.h"
#include "core/zustand.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "platform/db/tageszahl.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/print/drucker.h"
#include "print/entwurf/entwurf.h"
#include "stock/intern.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
namespace pp = platform::print;
using intern::db;
using platform::db::DbFehler;
using platform::db::Wert;

namespace {

constexpr int kEntwurf = 23;   // the design of the valuation
constexpr int kDruckNr = 23;   // its document number

// The joins of the valuation: counted snapshot rows of one stocktaking with
// item, article and group; rows marked written off in the stocktaking are
// left out, as the print leaves them out.
const QString kGezählte = QStringLiteral(
    "FROM ((Inventur INNER JOIN Einzelteile ON Inventur.InventarNr = Einzelteile.InventarNr) "
    "INNER JOIN ArtikelBezeichnungen ON Einzelteile.ArtikelbezeichnungID = ArtikelBezeichnungen.ArtikelBezeichnungID) "
    "INNER JOIN Artikelgruppen ON ArtikelBezeichnungen.ArtikelgruppenID = Artikelgruppen.ArtikelgruppenID "
    "WHERE Inventur.InventurID = ? AND Inventur.gezählt > 0 AND Inventur.gelöscht = False ");

// A Null price or write-off counts as 0, so an item without a price still takes part in the sums
// instead of breaking them.
double betrag(const Wert& w) { return w.istNull() ? 0.0 : w.alsDouble(); }

} // namespace

// Runs from aufbauen once Frame1 and the menu actions exist: the frame takes Frame1's parent as
// its surface, and the actions are connected further down.
void Inventur::auswertungAufbauen()
{
    QWidget* fl = Frame1->parentWidget();
    Auswertung = ctl::rahmen(fl, QStringLiteral("Auswertung"), QStringLiteral("Auswertung"), 0, 0, 13200, 9000);
    Auswertungstabelle = ctl::neu<ctl::Gitter>(Auswertung, QStringLiteral("Auswertungstabelle"), 120, 360, 12960, 7800);
    Command7 = ctl::knopf(Auswertung, QStringLiteral("Command7"), QStringLiteral("Abbrechen"), 11280, 8400, 1800);
    Auswertung->hide();
    rahmenEinrichten(Auswertung);

    connect(MnuAuswertungAnzeigen, &QAction::triggered, this, [this] { MnuAuswertungAnzeigen_Click(); });
    connect(AuswertungDrucken, &QAction::triggered, this, [this] { AuswertungDrucken_Click(); });
    connect(MNUDruckeditieren, &QAction::triggered, this, [this] { MNUDruckeditieren_Click(); });
    connect(MNuAuswertungExportieren, &QAction::triggered, this, [this] { MNuAuswertungExportieren_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
}

void Inventur::MnuAuswertungAnzeigen_Click()
{
    // Menus and inputs stay locked from here until Command7_Click closes the frame and wakes them
    // again.
    menutod();
    ctl::Gitter* g = Auswertungstabelle;
    g->hide();
    g->setzeSpalten(7);
    g->setzeFesteZeilen(1);
    g->setzeFesteSpalten(0);
    // Row 1 has to exist before its height is set on the next line. It stays empty at height 1,
    // and the data start at row 2.
    if (g->zeilen() < 2) g->setzeZeilen(2);
    g->setzeZeilenhöhe(1, 1);
    g->setzeZeile(0);
    g->setzeSpalte(0);
    // Widths in twips as they stand, not scaled to the screen.
    const struct {
        const char* titel;
        double breite;
        int ausrichtung;
    } spalten[7] = {{"Anzahl", 800, 4},      {"Artikel", 5000, 1},       {"Angeschafft", 2000, 4}, {"Preis", 1000, 4},
                    {"Betrag", 1000, 7},     {"Abgeschrieben", 1500, 7}, {"Buchwert", 1000, 7}};
    for (int s = 0; s < 7; ++s) {
        g->setzeText(0, s, QString::fromUtf8(spalten[s].titel));
        g->setzeSpaltenbreite(s, spalten[s].breite);
        g->setzeSpaltenausrichtung(s, spalten[s].ausrichtung);
        g->setzeFesteAusrichtung(s, spalten[s].ausrichtung);
    }
    // Cuts the grid back to the heading and the empty row, so that nothing of an earlier display
    // stays below.
    g->setzeZeilen(2);
    // Declared outside the try block because the sum row is written after a failure too, with
    // whatever was added up until then.
    double summe = 0;
    try {
        QList<QStringList> zeilen;
        for (auto rs = db().öffneRecordset(
                 QStringLiteral("SELECT Count(Inventur.InventarNr), ArtikelBezeichnungen.ArtikelBezeichnung, Einzelteile.Anschaffungspreis, "
                                "Einzelteile.Anschaffungsdatum, Artikelgruppen.Artikelgruppe, Sum(Nz(Einzelteile.abgeschrieben, 0)) ") +
                     kGezählte +
                     QStringLiteral("GROUP BY ArtikelBezeichnungen.ArtikelBezeichnung, Einzelteile.Anschaffungspreis, "
                                    "Einzelteile.Anschaffungsdatum, Artikelgruppen.Artikelgruppe "
                                    "ORDER BY Artikelgruppen.Artikelgruppe, ArtikelBezeichnungen.ArtikelBezeichnung, "
                                    "Einzelteile.Anschaffungsdatum, Einzelteile.Anschaffungspreis"),
                 {Wert(inventur_)});
             !rs.eof(); rs.nächsterDatensatz()) {
            const long long anzahl = rs.feld(0).alsGanzzahl();
            const double preis = betrag(rs.feld(2));
            // Price belongs to the grouping, so the items of a row share one price, while their
            // write-offs are summed. Three items at 12.50 with 10.00 written off in all give an
            // amount of 37.50 and a book value of 27.50.
            const double summeBetrag = core::währung(static_cast<double>(anzahl) * preis);
            const double abgeschrieben = core::währung(betrag(rs.feld(5)));
            const double buchwert = core::währung(summeBetrag - abgeschrieben);
            summe = core::währung(summe + buchwert);
            zeilen.append({core::zahltext(static_cast<double>(anzahl)), rs.feld(1).alsText(),
                           rs.feld(3).istNull() ? QString() : rs.feld(3).alsDatum().toString(QStringLiteral("dd.MM.yyyy")),
                           core::betragText(preis), core::betragText(summeBetrag), core::betragText(abgeschrieben),
                           core::betragText(buchwert)});
        }
        zeilen.append({QString(), QStringLiteral("Zur Zeit der Zählung sind wegen Vermietung unterwegs:"), QString(), QString(),
                       QString(), QString(), QString()});
        // The rows are collected first and filled in together from row 2. When reading fails, this
        // call is never reached and the grid shows no item rows.
        g->zeilenFüllen(2, zeilen);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    g->setzeZeile(0);
    data::ZeileMarkieren(*g);
    // The tabs are column steps: the leading one skips column 0, so "Summe" stands under
    // "Artikel", and the five after it carry the total to column 6, the book value.
    g->zeileHinzufügen(QStringLiteral("\tSumme\t\t\t\t\t") + core::betragText(summe));
    // Stands after the catch, so that the grid hidden at the start comes back when the query
    // failed as well.
    g->show();
    data::RahmenZentrieren(Auswertung, this);
    setzeAbbruchknopf(Command7);
}

// Takes back both effects of MnuAuswertungAnzeigen_Click, the shown frame and the lock on menus
// and inputs.
void Inventur::Command7_Click()
{
    Auswertung->hide();
    menuwach();
}

// Writes one line per item, not the grouped rows of the grid. The rows come from the same joins
// and conditions, so both cover the same items.
void Inventur::MNuAuswertungExportieren_Click()
{
    const std::optional<QString> gewählt = dialogs::dateiSpeichern(QString(), QStringLiteral("*.txt"));
    if (!gewählt || gewählt->isEmpty()) return;
    QString pfad = *gewählt;
    // Case is ignored: "liste.TXT" stays as it is, "liste" becomes "liste.txt".
    if (!pfad.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) pfad += QStringLiteral(".txt");
    const QString tab = QStringLiteral("\t");
    QString text = QStringLiteral("Artikel\tInventarNr\tEinkauf\tAbgeschrieben\tBuchwert\r\n");
    try {
        double summe = 0;
        int zeilen = 0;
        for (auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelBezeichnungen.ArtikelBezeichnung, Inventur.InventarNr, "
                                                          "Einzelteile.Anschaffungspreis, Einzelteile.abgeschrieben ") +
                                               kGezählte +
                                               QStringLiteral("ORDER BY ArtikelBezeichnungen.ArtikelBezeichnung, "
                                                              "Einzelteile.Anschaffungsdatum, Inventur.InventarNr"),
                                           {Wert(inventur_)});
             !rs.eof(); rs.nächsterDatensatz()) {
            // Here each row is a single item, so no count is multiplied in: a price of 100.00 with
            // 30.00 written off leaves 70.00.
            const double preis = betrag(rs.feld(2));
            const double abgeschrieben = betrag(rs.feld(3));
            const double buchwert = core::währung(preis - abgeschrieben);
            summe = core::währung(summe + buchwert);
            text += rs.feld(0).alsText() + tab + core::zahltext(static_cast<double>(rs.feld(1).alsGanzzahl())) + tab +
                    core::betragText(preis) + tab + core::betragText(abgeschrieben) + tab + core::betragText(buchwert) +
                    QStringLiteral("\r\n");
            ++zeilen;
        }
        // Four tabs put the total in the fifth column, under "Buchwert". A stocktaking without
        // counted items gives a file with the heading line alone.
        if (zeilen > 0) text += QStringLiteral("Summe:\t\t\t\t") + core::betragText(summe) + QStringLiteral("\r\n");
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        // Leaves before the file is opened, so a failed query does not touch a file that already
        // has this name.
        return;
    }
    QFile datei(pfad);
    // The UTF-8 byte order mark comes first, so that programs reading the file can recognise the
    // encoding and show umlauts correctly.
    QByteArray inhalt("\xEF\xBB\xBF");
    inhalt += text.toUtf8();
    // The three steps run in order and stop at the first failure. The flush is part of the test
    // because QFile buffers its writes: a full disk may show only when the buffer goes out.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) || datei.write(inhalt) != inhalt.size() || !datei.flush()) {
        dialogs::meldung(QStringLiteral("Die Auswertung konnte nicht exportiert werden.\n") + datei.errorString(), dialogs::Knöpfe::ok,
                         dialogs::Symbol::kritisch);
        return;
    }
    datei.close();
}

void Inventur::AuswertungDrucken_Click()
{
    menutod();
    // When the printer set-up returns false nothing is printed, but the lock set just before must
    // still be lifted.
    if (!pp::druckerEinrichten(dialogs::Druckform::drucken, QStringLiteral("Inventur"))) {
        menuwach();
        return;
    }
    const int kopien = pp::drucker().kopien();
    // The number of copies is taken out of the printer and handed to EntwurfKopienDrucken instead.
    // Left in the printer it would count twice: 3 copies would become 3 jobs of 3 copies, 9
    // prints.
    pp::drucker().setzeKopien(1);
    // The stocktaking counted here, also while the list shows no entry.
    print::Entwurfskontext kontext = print::kontextAusAuftrag();
    kontext.InventurID = inventur_;
    // Each copy is a print job of its own; the renderer tells of its own
    // failures, and the copies after a failed one are not tried.
    (void)print::EntwurfKopienDrucken(kEntwurf, kDruckNr, kopien, kontext);
    menuwach();
}

void Inventur::MNUDruckeditieren_Click()
{
    try {
        // Level 0 ends the call without opening the designer. The check stands inside the try
        // block because reading the right can fail with a DbFehler, which also ends the call.
        if (core::istBerechtigt(QStringLiteral("InventurDruckEditieren"), 3, true) == 0) return;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    ctl::Fenster* entwerfen = ctl::fenster(QStringLiteral("DruckeEntwerfen"));
    if (!entwerfen) return;
    // Asks for the order window only when it is loaded already, so that nothing is fetched merely
    // to be hidden.
    if (ctl::istGeladen(QStringLiteral("Auftragserfassung")))
        if (ctl::Fenster* auftrag = ctl::fenster(QStringLiteral("Auftragserfassung"))) auftrag->hide();
    print::entwurfsfensterZeigen(entwerfen, QStringLiteral("Inventur"), kDruckNr, kEntwurf, QStringLiteral("0"));
}

} // namespace stock
