// Ordering from the purchasing window: the quantity and the price
// comparison of the shown article's suppliers, the company's one purchase
// basket, the supplier orders with the printed purchase order, and the
// running orders with their cancellation (Frame9_1, Frame10).
#include "purchasing/materialdaten/materialdaten.h"
#include "purchasing/materialdaten/intern.h"
#include "purchasing/zahlen.h"

#include "print/dialoge/druckvorsch.h"
#include "core/geld.h"
#include "core/rechte.h"
#include "core/zustand.h"
#include "data/geloeschte_zeilen.h"
#include "data/charge.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/dialogs/uebergehen.h"
#include "platform/print/drucker.h"
#include "print/entwurf/entwurf.h"
#include "print/entwurf/standard.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace purchasing {

using namespace intern;

namespace pp = platform::print;

namespace {

// The numbers of the two printed documents, 15 for the order and 16 for the cancellation. They
// travel with the design IDs 6 and 7 as separate arguments, so each pair must stay matched at the
// calls.
constexpr int kBestellung = 15, kStorno = 16;

// Turns a database error during the check into a shown message and a refusal, so callers just test
// the result and return.
bool recht(const QString& bereich)
{
    try {
        return core::istBerechtigt(bereich, 3, true) != 0;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
}

// Units of the article's unit in one piece, from its stored dimensions.
double faktorAusArtikel(std::int32_t artikelID)
{
    const std::int32_t einheit = data::GetMengeneinheitsID(artikelID);
    // Units 3 to 5 are measured in m, m² and m³ and depend on the piece's size; other units count
    // pieces, hence 1. With a factor of 2.5, 4 pieces make 10 units. A DbFehler is not caught here
    // and reaches the caller.
    if (einheit < 3 || einheit > 5) return 1;
    return data::einheitenfaktor(einheit, data::GetVerkaufsArtikelLänge(artikelID), data::GetVerkaufsArtikelBreite(artikelID),
                                 data::GetVerkaufsArtikelHöhe(artikelID));
}

QString artikelname(std::int32_t artikelID)
{
    // Caught here and not by the caller, so that one unreadable article leaves a blank name
    // instead of ending the caller's loop over its rows.
    try {
        return data::GetVerkaufsArtikelname(artikelID);
    } catch (const DbFehler&) {
        return QString();  // a deleted article shows no name
    }
}

// Each copy its own print job of the design for the supplier; false when the
// printer dialog was cancelled or a copy did not reach the printer.
bool drucken(int entwurf, int druckNr, std::int32_t lieferant)
{
    if (!pp::druckerEinrichten(dialogs::Druckform::drucken, QStringLiteral("Vorlagendokument %1").arg(druckNr)))
        return false;
    // The loop prints the copies itself, so the printer is set to one: 3 chosen copies become 3
    // jobs of one copy, where a count left at 3 would give 9.
    const int kopien = pp::drucker().kopien();
    pp::drucker().setzeKopien(1);
    print::Entwurfskontext kontext = print::kontextAusAuftrag();
    kontext.LieferantID = lieferant;
    kontext.empfänger = {print::Anschriftquelle::Tabelle::Adressen, lieferant};
    for (int i = 0; i < kopien; ++i) {
        // Declared inside the loop so that each copy begins as a first page, whatever the call
        // leaves in the variable.
        bool ersteSeite = true;
        // The first copy that fails ends the loop. Copies already printed stay printed, yet the
        // result is false, and the callers then write no order and no cancellation.
        if (print::EntwurfDrucken(entwurf, ersteSeite, druckNr, pp::drucker(), false, kontext) !=
            print::Druckergebnis::gedruckt)
            return false;
    }
    return true;
}

// Reads the three states kept in the one column storniert: null or a negative value is an open
// order, 0 a marked one, and 1 or more a cancelled one, because cancelling stores the day's date,
// whose number is far above 1.
QString zustandstext(const Wert& storniert)
{
    if (storniert.istNull()) return QString();
    const double v = storniert.alsDouble();
    if (v >= 1) return QStringLiteral("storniert");
    if (v == 0) return QStringLiteral("markiert");
    return QString();
}

} // namespace

// --- layout -----------------------------------------------------------------------------

void Materialdaten::bestellungAufbauen(QWidget* fläche)
{
    using ctl::neu;
    ctl::beschriftung(Frame7, QStringLiteral("Anzahl"), 1920, 330, 700);
    ctl::platzieren(Text4, 2640, 300, 900, 315);
    ctl::beschriftung(Frame7, QStringLiteral("Stück"), 3600, 330, 600);
    Label15 = neu<QLabel>(Frame7, QStringLiteral("Label15"), 4320, 330, 1000, 255);
    Label5[34] = neu<QLabel>(Frame7, QStringLiteral("Label5_34"), 5400, 330, 800, 255);
    ctl::beschriftung(Frame7, QStringLiteral("Preisvergleich (Betrag für Bestellmenge)"), 120, 690, 4000);
    Grid3 = neu<ctl::Gitter>(Frame7, QStringLiteral("Grid3"), 120, 930, 4200, 1350);
    Command11 = ctl::knopf(Frame7, QStringLiteral("Command11"), QStringLiteral("In Einkaufskorb"), 4440, 930, 2400);
    Command11->setEnabled(false);
    ctl::beschriftung(Frame7, QStringLiteral("Einkaufskorb"), 120, 2400, 4000);
    Grid2 = neu<ctl::Gitter>(Frame7, QStringLiteral("Grid2"), 120, 2640, 6735, 1900);
    Command12 = ctl::knopf(Frame7, QStringLiteral("Command12"), QStringLiteral("Löschen"), 120, 4680, 1800);
    Command12->setEnabled(false);
    Command9 = ctl::knopf(Frame7, QStringLiteral("Command9"), QStringLiteral("Bestellung drucken"), 4440, 4680, 2400);

    Frame8 = ctl::rahmen(fläche, QStringLiteral("Frame8"), QStringLiteral("Frame8"), 0, 0, 4695, 2775);
    Label16 = neu<QLabel>(Frame8, QStringLiteral("Label16"), 120, 240, 4455, 600);
    Label16->setWordWrap(true);
    Label16->setText(QStringLiteral("Der Einkaufskorb enthält Einträge von mehreren Lieferanten. Wählen Sie einen Lieferanten!"));
    List2 = neu<QListWidget>(Frame8, QStringLiteral("List2"), 120, 900, 4455, 1200);
    // The entries carry the supplier's ID in their text out of sight, and ctl::idAus reads it back
    // from there. List4 needs no such setup, as its entries are the dates themselves.
    ctl::fürVersteckteIdsEinrichten(List2);
    Command10 = ctl::knopf(Frame8, QStringLiteral("Command10"), QStringLiteral("OK"), 240, 2220, 1900);
    Command13 = ctl::knopf(Frame8, QStringLiteral("Command13"), QStringLiteral("Abbrechen"), 2520, 2220, 1900);
    Frame8->hide();

    Frame9_1 = ctl::rahmen(fläche, QStringLiteral("Frame9_1"), QStringLiteral("Laufende Bestellungen"), 0, 0, 10425, 7245);
    ctl::beschriftung(Frame9_1, QStringLiteral("Auswahll Lieferant"), 120, 300, 2400);
    List3 = neu<QListWidget>(Frame9_1, QStringLiteral("List3"), 120, 540, 2400, 2700);
    ctl::fürVersteckteIdsEinrichten(List3);
    ctl::beschriftung(Frame9_1, QStringLiteral("Bestelldatum"), 120, 3360, 2400);
    List4 = neu<QListWidget>(Frame9_1, QStringLiteral("List4"), 120, 3600, 2400, 2000);
    Option1 = neu<QRadioButton>(Frame9_1, QStringLiteral("Option1"), 120, 5700, 3600, 255);
    Option1->setText(QStringLiteral("nur aktuelle Bestellungen anzeigen"));
    Option2 = neu<QRadioButton>(Frame9_1, QStringLiteral("Option2"), 120, 6000, 3600, 255);
    Option2->setText(QStringLiteral("alle Bestellungen anzeigen"));
    ctl::beschriftung(Frame9_1, QStringLiteral("Bestellte Artikel"), 2640, 300, 4000);
    Grid4 = neu<ctl::Gitter>(Frame9_1, QStringLiteral("Grid4"), 2640, 540, 7665, 5100);
    Command14 = ctl::knopf(Frame9_1, QStringLiteral("Command14"), QStringLiteral("&Markieren"), 3840, 5760, 2000, 375);
    Command19 = ctl::knopf(Frame9_1, QStringLiteral("Command19"), QStringLiteral("Markierung &entfernen"), 3840, 6240, 2000, 375);
    Command17 = ctl::knopf(Frame9_1, QStringLiteral("Command17"), QStringLiteral("&Alle markieren"), 6000, 5760, 2100, 375);
    Command18 = ctl::knopf(Frame9_1, QStringLiteral("Command18"), QStringLiteral("A&lle Markierungen entfernen"), 6000,
                           6240, 2100, 375);
    Command16 = ctl::knopf(Frame9_1, QStringLiteral("Command16"), QStringLiteral("Markierte &stornieren"), 8220, 5760, 2000, 375);
    Command15 = ctl::knopf(Frame9_1, QStringLiteral("Command15"), QStringLiteral("Abbrechen"), 8220, 6240, 2000, 375);

    // A child of Frame9_1, so it moves and disappears with it, and created after the other
    // controls there, so it is stacked above them.
    Frame10 = ctl::rahmen(Frame9_1, QStringLiteral("Frame10"), QStringLiteral("Stornierungsoptionen"), 0, 0, 5130, 2580);
    Check1 = neu<QCheckBox>(Frame10, QStringLiteral("Check1"), 120, 300, 4800, 255);
    Check1->setText(QStringLiteral("in Datenbank als storniert vermerken"));
    Check2 = neu<QCheckBox>(Frame10, QStringLiteral("Check2"), 120, 600, 4800, 255);
    Check2->setText(QStringLiteral("Storno drucken"));
    ctl::beschriftung(Frame10, QStringLiteral("Anmerkung"), 120, 960, 1200);
    Text5 = neu<QLineEdit>(Frame10, QStringLiteral("Text5"), 1380, 930, 3600, 315);
    Command20 = ctl::knopf(Frame10, QStringLiteral("Command20"), QStringLiteral("OK"), 480, 1920, 1900);
    Command21 = ctl::knopf(Frame10, QStringLiteral("Command21"), QStringLiteral("Abbrechen"), 2700, 1920, 1900);
    Frame10->hide();
    Frame9_1->hide();
}

void Materialdaten::bestellgitterEinrichten()
{
    // Hidden: the basket row's id and its offer, by which a row is removed only while it is still
    // the row shown (a retired row is taken over by the next offer put into the basket).
    Grid2->listenEinrichten(7);
    // The headings follow the column order EinkaufskorbAktuell fills: column 5 holds the basket
    // row's ID and column 6 the offer's. The widths of 1 keep these two practically out of sight
    // while their text stays readable for Command12_Click.
    const char* k2[] = {"Anzahl", "Artikel", "Lieferant", "Preis", "Betrag", "", ""};
    const double b2[] = {750, 2500, 1500, 700, 740, 1, 1};
    for (int i = 0; i < 7; ++i) {
        Grid2->setzeText(0, i, QString::fromUtf8(k2[i]));
        Grid2->setzeSpaltenbreite(i, b2[i]);
    }
    Grid2->setzeSpaltenausrichtung(1, 1);
    Grid2->setzeSpaltenausrichtung(2, 1);
    Grid2->setzeFesteAusrichtung(3, 7);
    Grid2->setzeFesteAusrichtung(4, 7);
    Grid3->listenEinrichten(5);
    // Columns 2 to 4 hold the IDs of supplier, offer and article. Command11_Click reads them from
    // the selected row, so the basket gets what the comparison was made for.
    const char* k3[] = {"Lieferant", "Betrag", "", "", ""};
    const double b3[] = {3000, 800, 1, 1, 1};
    for (int i = 0; i < 5; ++i) {
        Grid3->setzeText(0, i, QString::fromUtf8(k3[i]));
        Grid3->setzeSpaltenbreite(i, b3[i]);
    }
    Grid3->setzeFesteAusrichtung(1, 7);
}

void Materialdaten::bestellungVerbinden()
{
    using M = Materialdaten;
    // bestellfilter can judge key presses before Text4 acts on them because the window is
    // installed as the box's event filter.
    Text4->installEventFilter(this);
    connect(Text4, &QLineEdit::textChanged, this, &M::Text4_Change);
    connect(Grid3, &ctl::Gitter::cellClicked, this, [this](int, int) { Grid3_Click(); });
    connect(Command11, &QPushButton::clicked, this, &M::Command11_Click);
    connect(Grid2, &ctl::Gitter::cellClicked, this, [this](int, int) { Grid2_Click(); });
    connect(Command12, &QPushButton::clicked, this, &M::Command12_Click);
    connect(Command9, &QPushButton::clicked, this, &M::Command9_Click);
    connect(DruckeBestellungDrucken, &QAction::triggered, this, &M::DruckeBestellungDrucken_Click);
    connect(DruckeBestellungEntwerfen, &QAction::triggered, this, &M::DruckeBestellungEntwerfen_Click);
    connect(List2, &QListWidget::itemClicked, this, &M::List2_Click);
    connect(Command10, &QPushButton::clicked, this, &M::Command10_Click);
    connect(Command13, &QPushButton::clicked, this, &M::Command13_Click);

    connect(BestellungÜbersicht, &QAction::triggered, this, &M::BestellungÜbersicht_Click);
    // currentRowChanged reports -1 when the list is cleared, and the test leaves that out. A row
    // set from code does count, which lets setCurrentRow(0) load the dates.
    connect(List3, &QListWidget::currentRowChanged, this, [this](int z) {
        if (z >= 0) List3_Click();
    });
    // clicked, unlike toggled, is not emitted by setChecked, so code that sets Option1 has to call
    // List4aktuell itself.
    connect(Option1, &QRadioButton::clicked, this, &M::List4aktuell);
    connect(Option2, &QRadioButton::clicked, this, &M::List4aktuell);
    connect(List4, &QListWidget::currentRowChanged, this, [this](int z) {
        if (z >= 0) List4_Click();
    });
    connect(Grid4, &ctl::Gitter::cellClicked, this, [this](int, int) { Grid4_Click(); });
    connect(Command14, &QPushButton::clicked, this, &M::Command14_Click);
    connect(Command19, &QPushButton::clicked, this, &M::Command19_Click);
    connect(Command17, &QPushButton::clicked, this, &M::Command17_Click);
    connect(Command18, &QPushButton::clicked, this, &M::Command18_Click);
    connect(Command16, &QPushButton::clicked, this, &M::Command16_Click);
    connect(Command20, &QPushButton::clicked, this, &M::Command20_Click);
    connect(Command21, &QPushButton::clicked, this, &M::Command21_Click);
    connect(Command15, &QPushButton::clicked, this, &M::Command15_Click);
    connect(DruckeStornoEntwerfen, &QAction::triggered, this, &M::DruckeStornoEntwerfen_Click);
}

bool Materialdaten::bestellfilter(QObject* objekt, QEvent* e)
{
    if (objekt != Text4 || e->type() != QEvent::KeyPress) return false;
    const auto* taste = static_cast<QKeyEvent*>(e);
    // Backspace is recognised by its key code, since its text is a control character or empty and
    // would fail the digit test.
    const bool rücktaste = taste->key() == Qt::Key_Backspace;
    if (taste->text().isEmpty() && !rücktaste) return false;  // no character: cursor keys and the like
    // Every typed key asks for the right; only digits and Backspace pass.
    if (!recht(QStringLiteral("Adressen"))) return true;
    const QString t = taste->text();
    // Compares with 0 to 9 directly, where isDigit would also accept digits of other scripts. Sign
    // and comma are held back, so typing yields whole counts.
    const bool ziffer = t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9');
    return !(ziffer || rücktaste);
}

// --- price comparison and basket -------------------------------------------------------------

void Materialdaten::Text4_Change()
{
    // Recomputes what depends on the quantity: its value in the article's unit and, for each
    // supplier, the amount at the tier it reaches. A quantity of 0 ends here with an emptied
    // Label15.
    const double q = data::GetZahlwert(Text4->text());
    if (q == 0) {
        Label15->clear();
        return;
    }
    const double faktor = mengenfaktor();
    // Units 3 to 5 show the converted amount, so 6 pieces at a factor of 0.5 read as 3; in other
    // units the typed text is shown as it is.
    Label15->setText(AktuelleEinheit >= 3 && AktuelleEinheit <= 5 ? zahlSchlicht(q * faktor) : Text4->text());
    leeren(Grid3);
    static const char* wörter[] = {"Stück", "Stück", "Stück", "m", "m²", "m³"};
    try {
        // Fetches the tiers the quantity reaches, lowest first, so a supplier's later tier
        // replaces the earlier one. With tiers from 1 at 2.00 and from 10 at 1.80, a quantity of
        // 12 at factor 1 first gives 24.00 and ends at 21.60.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT AngebotID, LieferantID, Preis FROM AngeboteEinkauf "
                                                     "WHERE ArtikelID = ? AND gelöscht = False AND ab <= ? ORDER BY ab"),
                                      {artikelID(), q});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const std::int32_t lieferant = rs.feld(1).istNull() ? 0 : rs.feld(1).alsInt();
            // A missing price counts as 0. Rounding comes after the multiplication, so the error
            // of a rounded unit price is not multiplied by the quantity.
            const double betrag = core::währung(q * (rs.feld(2).istNull() ? 0.0 : rs.feld(2).alsDouble()) * faktor);
            Label5[34]->setText(QString::fromUtf8(wörter[AktuelleEinheit >= 1 && AktuelleEinheit <= 5 ? AktuelleEinheit : 1]));
            int zeile = -1;
            // Looks for the supplier by the ID in column 2, not by name, so two suppliers with the
            // same short name keep separate rows. Data rows begin at 2 in these grids.
            for (int i = 2; i < Grid3->zeilen(); ++i)
                if (Grid3->text(i, 2) == QString::number(lieferant)) zeile = i;
            if (zeile >= 0) {
                // Amount and offer ID change together; with the old ID left in column 3, the
                // basket would get the offer of the lower tier.
                Grid3->setzeText(zeile, 1, core::betragText(betrag));
                Grid3->setzeText(zeile, 3, rs.feld(0).alsText());
            } else {
                Grid3->zeileHinzufügen(data::GetSuchname(lieferant) + QLatin1Char('\t') + core::betragText(betrag) +
                                       QLatin1Char('\t') + QString::number(lieferant) + QLatin1Char('\t') +
                                       rs.feld(0).alsText() + QLatin1Char('\t') + QString::number(artikelID()));
            }
        }
    } catch (const DbFehler&) {
        // passed over: the comparison shows the suppliers read so far
    }
    // The rows were rebuilt, so an earlier selection no longer stands for anything; a new click in
    // Grid3 has to enable the button.
    Command11->setEnabled(false);
}

void Materialdaten::Grid3_Click()
{
    if (Grid3->zeile() < 2) return;
    data::ZeileMarkieren(*Grid3);
    Command11->setEnabled(true);
}

void Materialdaten::Command11_Click()
{
    if (!recht(QStringLiteral("AngeboteEinkauf"))) return;
    const int zeile = Grid3->zeile();
    if (zeile < 2 || zeile >= Grid3->zeilen()) return;
    const std::int32_t angebot = Grid3->text(zeile, 3).toInt();
    const std::int32_t lieferant = Grid3->text(zeile, 2).toInt();
    const std::int32_t artikel = Grid3->text(zeile, 4).toInt();
    const double q = data::GetZahlwert(Text4->text());
    bool weg = false;
    try {
        Transaktion t(db());
        // The offer the comparison showed, while it is still that supplier's live tier of the
        // article for this count: another workstation may have deleted it and a new offer taken its row.
        weg = db().einzelwert(QStringLiteral("SELECT Count(*) FROM AngeboteEinkauf WHERE AngebotID = ? AND ArtikelID = ? "
                                             "AND LieferantID = ? AND gelöscht = False AND ab <= ?"),
                              {angebot, artikel, lieferant, q})
                  .alsGanzzahl()
              != 1;
        // Because the ID of a retired row comes back with other content, an ID alone does not
        // identify a basket entry; Command12_Click and Command10_Click therefore compare the offer
        // and the count too.
        if (!weg) {
            // A retired basket row is taken over; nothing else names basket rows.
            (void)data::gelöschteZeileOderNeue(db(), {QStringLiteral("Einkaufskorb"), QStringLiteral("ID")},
                                               {{QStringLiteral("Anzahl"), Wert(q)},
                                                {QStringLiteral("AngebotID"), Wert(angebot)},
                                                {QStringLiteral("gelöscht"), Wert(false)},
                                                {QStringLiteral("gesperrt"), Wert(QStringLiteral("0"))}});
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (weg) {
        dialogs::meldung(QStringLiteral("Das Angebot ist nicht mehr vorhanden."), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                         kWächter);
        // Runs the comparison again for the same quantity, so the vanished offer leaves Grid3 and
        // what is still on offer takes its place.
        Text4_Change();
        return;
    }
    EinkaufskorbAktuell();
}

// Reads the whole basket from the database again after each change made here, which also brings in
// rows added at other workstations.
void Materialdaten::EinkaufskorbAktuell()
{
    leeren(Grid2);
    try {
        auto rs = db().öffneRecordset(QStringLiteral(
            "SELECT Einkaufskorb.Anzahl, AngeboteEinkauf.ArtikelID, AngeboteEinkauf.LieferantID, Einkaufskorb.AngebotID, "
            "AngeboteEinkauf.Preis, Einkaufskorb.ID FROM Einkaufskorb INNER JOIN AngeboteEinkauf "
            "ON Einkaufskorb.AngebotID = AngeboteEinkauf.AngebotID WHERE Einkaufskorb.gelöscht = False "
            "ORDER BY Einkaufskorb.ID"));
        QList<QStringList> zeilen;
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            auto zahl = [&](int i) { return rs.feld(i).istNull() ? 0.0 : rs.feld(i).alsDouble(); };
            const auto artikel = static_cast<std::int32_t>(zahl(1));
            // Count times price times units per piece, rounded last: 4 pieces at 1.25 with a
            // factor of 2.5 give 12.50. The price itself is shown with four decimals, so fractions
            // of a cent stay visible.
            const double betrag = core::währung(zahl(0) * zahl(4) * faktorAusArtikel(artikel));
            // The order here is not that of the SELECT: field 5, the row's ID, goes to column 5,
            // and field 3, the offer's ID, to column 6.
            zeilen << QStringList{zahlSchlicht(zahl(0)), artikelname(artikel),
                                  data::GetSuchname(static_cast<std::int32_t>(zahl(2))), core::betragText(zahl(4), 4),
                                  core::betragText(betrag), rs.feld(5).alsText(), rs.feld(3).alsText()};
        }
        Grid2->zeilenFüllen(2, zeilen);
    } catch (const DbFehler&) {
        // passed over: the basket shows the rows read so far
    }
    Command12->setEnabled(false);
}

void Materialdaten::Grid2_Click()
{
    if (Grid2->zeile() < 2) return;
    data::ZeileMarkieren(*Grid2);
    Command12->setEnabled(true);
}

void Materialdaten::Command12_Click()
{
    if (!recht(QStringLiteral("AngeboteEinkauf"))) return;
    // The count takes part in the update's condition and is parsed back from the grid text, so
    // zahlSchlicht must write a number that GetZahlwert reads as the same value; otherwise the row
    // would count as gone.
    const int zeile = Grid2->zeile();
    if (zeile < 2 || zeile >= Grid2->zeilen()) return;
    try {
        // A row ordered or removed elsewhere meanwhile, or taken over since by another offer or
        // count, is left as it is.
        if (db().ausführen(QStringLiteral("UPDATE Einkaufskorb SET gelöscht = True WHERE ID = ? AND gelöscht = False "
                                          "AND AngebotID = ? AND Anzahl = ?"),
                           {Grid2->text(zeile, 5).toInt(), Grid2->text(zeile, 6).toInt(), data::GetZahlwert(Grid2->text(zeile, 0))})
            != 1)
            dialogs::meldung(QStringLiteral("Die Zeile ist nicht mehr im Einkaufskorb."), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                             kWächter);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    EinkaufskorbAktuell();
}

// --- ordering ------------------------------------------------------------------------------

void Materialdaten::Command9_Click()
{
    if (!recht(QStringLiteral("AngeboteEinkauf"))) return;
    DruckeBestellungDrucken_Click();
}

void Materialdaten::DruckeBestellungDrucken_Click()
{
    if (!recht(QStringLiteral("AngeboteEinkauf"))) return;
    data::ListeFüllen(List2,
                      QStringLiteral("SELECT DISTINCT Adressen.Suchname, AngeboteEinkauf.LieferantID FROM (Einkaufskorb "
                                     "INNER JOIN AngeboteEinkauf ON Einkaufskorb.AngebotID = AngeboteEinkauf.AngebotID) "
                                     "INNER JOIN Adressen ON AngeboteEinkauf.LieferantID = Adressen.AdressenID "
                                     "WHERE Einkaufskorb.gelöscht = False ORDER BY Adressen.Suchname"),
                      QStringLiteral("Suchname"), QStringLiteral("LieferantID"));
    if (List2->count() == 0) {
        dialogs::meldung(QStringLiteral("Der Einkaufskorb ist leer!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        return;
    }
    // One supplier needs no question: the row is selected in code because Command10_Click takes
    // the supplier from List2.
    if (List2->count() == 1) {
        List2->setCurrentRow(0);
        Command10_Click();
        return;
    }
    List2->setCurrentRow(-1);
    const QRectF f = ctl::fenstergeometrie(this);
    const QRectF r = *ctl::twipsGeometrie(Frame8);
    // Half of the space left over goes to each side: a window 15360 twips wide puts the 4695 wide
    // panel at (15360 - 4695) / 2 = 5332.5.
    ctl::platzieren(Frame8, (f.width() - r.width()) / 2, (f.height() - r.height()) / 2, r.width(), r.height());
    Frame8->show();
    Frame8->raise();
    Command10->setEnabled(false);
    setzeAbbruchknopf(Command13);
}

void Materialdaten::List2_Click()
{
    if (!List2->currentItem()) return;
    Command10->setEnabled(true);
    setzeStandardknopf(Command10);
}

// Turns the chosen supplier's basket rows into orders in three steps: read them, print them, then
// compare with the basket again and write. A failed print or a difference found afterwards leaves
// the basket as it is.
void Materialdaten::Command10_Click()
{
    const QListWidgetItem* e = List2->currentItem();
    if (!e) return;
    const auto lieferant = static_cast<std::int32_t>(ctl::idAus(e->text()));
    struct Zeile {
        Wert id, anzahl, artikel, angebot;
        // Joins the four values into one text for comparing, for example 17|5|230|41 for row 17
        // with 5 pieces of article 230 from offer 41. A changed count gives another key although
        // the ID is the same.
        QString schlüssel() const
        {
            return QStringList{id.alsText(), anzahl.alsText(), artikel.alsText(), angebot.alsText()}.join(QLatin1Char('|'));
        }
    };
    // Used before the print and again in the transaction. The sort by ID makes both lists
    // comparable place by place.
    auto korbLesen = [&] {
        QList<Zeile> zeilen;
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Einkaufskorb.ID, Einkaufskorb.Anzahl, AngeboteEinkauf.ArtikelID, Einkaufskorb.AngebotID "
                           "FROM Einkaufskorb INNER JOIN AngeboteEinkauf ON Einkaufskorb.AngebotID = AngeboteEinkauf.AngebotID "
                           "WHERE Einkaufskorb.gelöscht = False AND AngeboteEinkauf.LieferantID = ? ORDER BY Einkaufskorb.ID"),
            {lieferant});
        for (; !rs.eof(); rs.nächsterDatensatz()) zeilen << Zeile{rs.feld(0), rs.feld(1), rs.feld(2), rs.feld(3)};
        return zeilen;
    };
    auto schlüssel = [](const QList<Zeile>& zeilen) {
        QStringList s;
        for (const Zeile& z : zeilen) s << z.schlüssel();
        return s;
    };
    // The rows the order is printed with; exactly these become orders.
    QList<Zeile> gedruckt;
    try {
        // The factory layout is made first, so that the design is looked at as it will print.
        (void)print::StandarddruckAnlegen(6, db());
        gedruckt = korbLesen();
        // Design 6 needs a table element and at least one of the columns 1 to 6; with either
        // missing, the sheet would name no article, and this is found before the printer dialog
        // opens.
        const bool mitTabelle =
            db().einzelwert(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = 6 AND Typ = 200 AND gelöscht = False"))
                .alsGanzzahl() > 0;
        const bool mitSpalten =
            db().einzelwert(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr = ? AND FeldID >= 1 AND FeldID <= 6"),
                            {kBestellung})
                .alsGanzzahl() > 0;
        if (!gedruckt.isEmpty() && (!mitTabelle || !mitSpalten)) {
            dialogs::meldung(QStringLiteral("Die Bestellung listet keine Artikel: ihr Entwurf hat keine Artikeltabelle mit Spalten.\r"
                                            "Es wird nichts bestellt."),
                             dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
            return;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // A cancelled printer dialog ends it silently; an order that did not
    // reach the printer is not placed (the renderer has said why).
    if (!drucken(6, kBestellung, lieferant)) return;
    // The print ran outside a transaction, so none stays open while the printer dialog waits. That
    // leaves time for changes to the basket, which the comparison below catches.
    bool geändert = false;
    try {
        // Each basket row becomes one order row: the row is retired by a
        // conditional update, and only the workstation whose update took it
        // writes the order, also when two order the same supplier at once.
        Transaktion t(db());
        // A row added, changed or ordered elsewhere since the print: the sheet
        // is not what would be ordered, and nothing is.
        geändert = schlüssel(korbLesen()) != schlüssel(gedruckt);
        if (!geändert) {
            // Taken once, so the rows share one order date even if midnight passes in the loop,
            // and appear together under one entry in List4.
            const QDate heute = QDate::currentDate();
            for (const Zeile& z : gedruckt) {
                if (db().ausführen(QStringLiteral("UPDATE Einkaufskorb SET gelöscht = True WHERE ID = ? AND gelöscht = False"),
                                   {z.id}) == 0)
                    continue;
                // The supplier is stored in the order itself and need not be looked up through the
                // offer later. Liefermenge starts at 0, so the order counts as current as long as
                // Bestellmenge is greater.
                db().ausführen(QStringLiteral("INSERT INTO Bestellungen (AngebotID, ArtikelID, Bestelldatum, LieferantID, "
                                              "Bestellmenge, Liefermenge) VALUES (?, ?, ?, ?, ?, 0)"),
                               {z.angebot, z.artikel, heute, lieferant, z.anzahl});
            }
            // The open orders count for the shortage: written with them.
            for (const Zeile& z : gedruckt) data::FehlbestandSchreiben(db(), static_cast<std::int32_t>(z.artikel.alsGanzzahl()));
            // Until here the retired basket rows, the orders and the shortage figures are
            // provisional; a DbFehler on the way leaves none of them.
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (geändert)
        dialogs::meldung(QStringLiteral("Der Einkaufskorb wurde inzwischen geändert. Es wurde nichts bestellt;\r"
                                        "bitte die Bestellung neu drucken."),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    // Closes the supplier panel by way of its cancel handler. With one supplier the panel was not
    // opened, and hiding it again has no effect.
    Command13_Click();
    EinkaufskorbAktuell();
}

void Materialdaten::Command13_Click()
{
    Frame8->hide();
    // The buttons are reset just where they belong to this panel, since the method also runs when
    // the panel was not open and another button may be registered.
    if (abbruchknopf() == Command13) setzeAbbruchknopf(nullptr);
    if (standardknopf() == Command10) setzeStandardknopf(nullptr);
}

// Shared by both design entries. entladen comes last, so no member is used after it, and a missing
// designer returns before it and leaves the window open.
void Materialdaten::entwerfen(int druckNr, int entwurfID)
{
    if (!recht(QStringLiteral("AngeboteEinkauf"))) return;
    // Nothing happens while the program has no designer.
    ctl::Fenster* designer = ctl::fenster(QStringLiteral("DruckeEntwerfen"));
    if (!designer) return;
    print::entwurfsfensterZeigen(designer, QStringLiteral("Warenausgang"), druckNr, entwurfID, QString());
    entladen();
}

void Materialdaten::DruckeBestellungEntwerfen_Click() { entwerfen(kBestellung, 6); }

void Materialdaten::DruckeStornoEntwerfen_Click() { entwerfen(kStorno, 7); }

// --- running orders ---------------------------------------------------------------------------

void Materialdaten::BestellungÜbersicht_Click()
{
    if (!recht(QStringLiteral("Adressen"))) return;
    // menutod needs menuwach as its counterpart on the way out: in the empty case below and in
    // Command15_Click when the panel closes.
    menutod();
    QList<std::int32_t> lieferanten;
    try {
        // Null, -1 and 0 count as running, a stored date does not; a supplier whose orders are all
        // cancelled is missing from the list.
        for (auto rs = db().öffneRecordset(QStringLiteral("SELECT DISTINCT LieferantID FROM Bestellungen "
                                                          "WHERE isnull(storniert) OR storniert < 1"));
             !rs.eof(); rs.nächsterDatensatz())
            if (!rs.feld(0).istNull()) lieferanten << rs.feld(0).alsInt();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    List3->clear();
    if (lieferanten.isEmpty()) {
        dialogs::meldung(QStringLiteral("Keine laufenden Bestellungen"));
        menuwach();
        return;
    }
    List3->hide();
    for (std::int32_t id : lieferanten) List3->addItem(ctl::eintrag(data::GetSuchname(id), id));
    List3->show();
    data::RahmenZentrieren(Frame9_1, this);
    // Selecting the first supplier fires List3_Click, which fills the dates and through them
    // Grid4.
    List3->setCurrentRow(0);
    Command14->setEnabled(false);
    Command19->setEnabled(false);
    setzeAbbruchknopf(Command15);
    List3->setFocus();
    Option1->setChecked(true);
    // The selection above may have filled the lists under the option left from last time; this
    // call fills them again under Option1.
    List4aktuell();
}

void Materialdaten::List3_Click() { List4aktuell(); }

void Materialdaten::List4aktuell()
{
    const QListWidgetItem* e = List3->currentItem();
    if (!e) return;
    QList<QDate> tage;
    try {
        // With Option1 a date needs an order with something outstanding: 10 ordered and 4
        // delivered keeps it, 10 and 10 drops it. This filters the dates; Grid4Aktuell then shows
        // the chosen day's orders without that condition.
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT DISTINCT Bestelldatum FROM Bestellungen WHERE LieferantID = ? "
                           "AND (isnull(storniert) OR storniert < 1)") +
                (Option1->isChecked() ? QStringLiteral(" AND Bestellmenge > Liefermenge") : QString()) +
                QStringLiteral(" ORDER BY Bestelldatum"),
            {static_cast<std::int32_t>(ctl::idAus(e->text()))});
        for (; !rs.eof(); rs.nächsterDatensatz())
            if (!rs.feld(0).istNull()) tage << rs.feld(0).alsDatum();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    List4->clear();
    // Grid4Aktuell parses this text back into a date, so both places must use the same format.
    for (const QDate& d : tage) List4->addItem(d.toString(QStringLiteral("dd.MM.yyyy")));
    if (List4->count() > 0) List4->setCurrentRow(0);
    Command14->setEnabled(false);
}

void Materialdaten::List4_Click() { Grid4Aktuell(); }

void Materialdaten::Grid4Aktuell()
{
    const QListWidgetItem* tag = List4->currentItem();
    const QListWidgetItem* lieferant = List3->currentItem();
    if (!tag || !lieferant) return;
    const QDate datum = QDate::fromString(tag->text(), QStringLiteral("dd.MM.yyyy"));
    Grid4->hide();
    leeren(Grid4);
    try {
        // The half-open range from the day to the next day also finds orders stored with a time,
        // where an equality test would miss them.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Bestellmenge, Liefermenge, ArtikelID, BestellID, storniert "
                                                     "FROM Bestellungen WHERE LieferantID = ? AND Bestelldatum >= ? "
                                                     "AND Bestelldatum < ? ORDER BY BestellID"),
                                      {static_cast<std::int32_t>(ctl::idAus(lieferant->text())), datum, datum.addDays(1)});
        QList<QStringList> zeilen;
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            auto zahl = [&](int i) { return rs.feld(i).istNull() ? 0.0 : rs.feld(i).alsDouble(); };
            const auto artikel = static_cast<std::int32_t>(zahl(2));
            const double faktor = faktorAusArtikel(artikel);
            // Quantities are converted to the article's unit. Column 4 holds the state text and
            // column 5 the order ID; the click handlers for marking and unmarking depend on these
            // two positions.
            zeilen << QStringList{core::betragText(zahl(0) * faktor), core::betragText(zahl(1) * faktor),
                                  data::GetMasseinheit(data::GetMengeneinheitsID(artikel)), artikelname(artikel),
                                  zustandstext(rs.feld(4)), rs.feld(3).alsText()};
        }
        Grid4->zeilenFüllen(2, zeilen);
    } catch (const DbFehler&) {
        // passed over: the grid shows the rows read so far
    }
    Command14->setEnabled(false);
    Grid4->show();
}

void Materialdaten::Grid4_Click()
{
    const int zeile = Grid4->zeile();
    if (zeile < 2) return;
    data::ZeileMarkieren(*Grid4);
    const QString zustand = Grid4->text(zeile, 4);
    // Marking is offered for an open order, unmarking for a marked one, and neither for a
    // cancelled one.
    if (zustand.isEmpty()) {
        Command14->setEnabled(true);
        Command19->setEnabled(false);
    } else if (zustand == QStringLiteral("markiert")) {
        Command19->setEnabled(true);
        Command14->setEnabled(false);
    } else if (zustand == QStringLiteral("storniert")) {
        Command14->setEnabled(false);
        Command19->setEnabled(false);
    }
}

// Callers pass 0 to mark and -1 to unmark. Whether a row was changed is not reported, so its
// present state is learned by reading Grid4 again.
void Materialdaten::bestellstatusSetzen(std::int32_t bestellID, int wert)
{
    try {
        // A row cancelled meanwhile at another workstation keeps its date.
        db().ausführen(QStringLiteral("UPDATE Bestellungen SET storniert = ? WHERE BestellID = ? "
                                      "AND (isnull(storniert) OR storniert < 1)"),
                       {wert, bestellID});
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

namespace {
void unwiderruflich()
{
    dialogs::meldung(QStringLiteral("Stornierung kann nicht rückgängig gemacht werden!"), dialogs::Knöpfe::ok,
                     dialogs::Symbol::keins, kWächter);
}
} // namespace

void Materialdaten::Command14_Click()
{
    const int zeile = Grid4->zeile();
    if (zeile < 2) return;
    const QString zustand = Grid4->text(zeile, 4);
    if (zustand == QStringLiteral("storniert")) {
        unwiderruflich();
        return;
    }
    if (zustand.isEmpty()) bestellstatusSetzen(Grid4->text(zeile, 5).toInt(), 0);
    Grid4Aktuell();
}

void Materialdaten::Command19_Click()
{
    const int zeile = Grid4->zeile();
    if (zeile < 2) return;
    const QString zustand = Grid4->text(zeile, 4);
    if (zustand == QStringLiteral("storniert")) {
        unwiderruflich();
        return;
    }
    // -1 takes the mark away without going back to null: for zustandstext and the queries on
    // running orders both mean open.
    bestellstatusSetzen(Grid4->text(zeile, 5).toInt(), -1);
    Command19->setEnabled(false);
    if (zustand == QStringLiteral("markiert")) Grid4Aktuell();
}

void Materialdaten::Command17_Click()
{
    QList<std::pair<std::int32_t, QString>> zeilen;
    // ID and state are copied first because Grid4Aktuell rebuilds the grid inside the loop. The
    // message for cancelled orders comes once per such row: 10 rows with 2 cancelled give 2
    // messages and 8 marks.
    for (int i = 2; i < Grid4->zeilen(); ++i) zeilen << std::pair{Grid4->text(i, 5).toInt(), Grid4->text(i, 4)};
    for (const auto& [id, zustand] : zeilen) {
        if (zustand == QStringLiteral("storniert")) {
            unwiderruflich();
            continue;
        }
        bestellstatusSetzen(id, 0);
        Grid4Aktuell();
    }
}

void Materialdaten::Command18_Click()
{
    QList<std::pair<std::int32_t, QString>> zeilen;
    for (int i = 2; i < Grid4->zeilen(); ++i) zeilen << std::pair{Grid4->text(i, 5).toInt(), Grid4->text(i, 4)};
    for (const auto& [id, zustand] : zeilen) {
        if (zustand == QStringLiteral("storniert"))
            unwiderruflich();
        else
            bestellstatusSetzen(id, -1);
    }
    Grid4Aktuell();
}

void Materialdaten::Command16_Click()
{
    data::RahmenZentrieren(Frame10, Frame9_1);
    Check1->setChecked(true);
    Check2->setChecked(true);
    Text5->clear();
    Text5->setFocus();
    // The default and cancel buttons move to Frame10 while it lies over Frame9_1; Command21_Click
    // gives the cancel role back to Command15.
    setzeStandardknopf(Command20);
    setzeAbbruchknopf(Command21);
}

// Prints the notice, stores the cancellation, or does both, as Check2 and Check1 say. Like the
// order, it reads the rows, prints, and compares again before writing.
void Materialdaten::Command20_Click()
{
    const QListWidgetItem* e = List3->currentItem();
    if (!e) return;
    const auto lieferant = static_cast<std::int32_t>(ctl::idAus(e->text()));
    // The rows the notice lists: this supplier's marked rows of every date,
    // by the order's own supplier (a tier edited since may name another).
    using Markiert = QList<std::pair<qint64, std::int32_t>>;   // the order row and its article
    // The test for 0 picks marked orders alone; null, -1 and stored dates do not match it.
    const auto markierteLesen = [&] {
        Markiert m;
        for (auto rs = db().öffneRecordset(QStringLiteral("SELECT Bestellungen.BestellID, Bestellungen.ArtikelID FROM Bestellungen INNER JOIN "
                                                          "AngeboteEinkauf ON Bestellungen.AngebotID = AngeboteEinkauf.AngebotID "
                                                          "WHERE Bestellungen.storniert = 0 AND Bestellungen.LieferantID = ? "
                                                          "ORDER BY Bestellungen.BestellID"),
                                           {lieferant});
             !rs.eof(); rs.nächsterDatensatz())
            m << std::pair{rs.feld(0).alsGanzzahl(), static_cast<std::int32_t>(rs.feld(1).alsGanzzahl())};
        return m;
    };
    Markiert markiert;
    try {
        markiert = markierteLesen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (Check2->isChecked() && !drucken(7, kStorno, lieferant)) return;
    // With just the print chosen the orders stay marked, so the same notice can be printed again.
    if (!Check1->isChecked()) return;
    bool geändert = false;
    try {
        // Exactly the rows of the notice are dated, all or none: a row marked or unmarked
        // elsewhere since they were read leaves every order as it is.
        Transaktion t(db());
        // Pairs of order and article are compared in the sequence of BestellID, so an added,
        // missing or changed row counts as a difference.
        geändert = markierteLesen() != markiert;
        if (!geändert) {
            QList<std::int32_t> artikel;
            for (const auto& [id, a] : markiert) {
                // The date makes the value greater than 1, which zustandstext reads as storniert
                // and the running-order queries leave out.
                db().ausführen(QStringLiteral("UPDATE Bestellungen SET storniert = ? WHERE BestellID = ? AND storniert = 0"),
                               {QDate::currentDate(), Wert(id)});
                // Each article is noted once: three cancelled orders of two articles lead to two
                // shortage updates, not three.
                if (!artikel.contains(a)) artikel << a;
            }
            // What is no longer ordered counts for the shortage again: written with the cancellation.
            for (const std::int32_t a : artikel) data::FehlbestandSchreiben(db(), a);
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (geändert) {
        dialogs::meldung(QStringLiteral("Die Stornierungen wurden inzwischen geändert. Es wurde nichts storniert;\r"
                                        "bitte die Stornierung neu drucken."),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        Grid4Aktuell();
    }
}

void Materialdaten::Command21_Click()
{
    Frame10->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(Command15);
}

void Materialdaten::Command15_Click()
{
    // Hidden by itself as well: a child hidden just through its parent would come back when
    // Frame9_1 is next opened.
    Frame10->hide();
    Frame9_1->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
}

} // namespace purchasing
