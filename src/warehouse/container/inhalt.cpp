// The contents of the current container and the count editor over a cell of
// its grid.
#include "warehouse/container/container_fenster.h"
#include "warehouse/container_gemeinsam.h"
#include "warehouse/container/intern.h"
#include "warehouse/intern.h"

#include "core/sperren.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "data/bestand.h"
#include "data/container.h"
#include "data/geloeschte_zeilen.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/zahlwert.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/sound/warnton.h"

#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace warehouse {

using namespace containerfenster;

// The frame "Container und Inhalt": the choice of a container, its contents
// and the unpacking scan field.
void Containerbearbeiten::inhaltAufbauen(QWidget* fl)
{
    Frame2 = ctl::rahmen(fl, QStringLiteral("Frame2"), QStringLiteral("Container und Inhalt"), 5430, 120, 8505, 13500);
    ctl::beschriftung(Frame2, QStringLiteral("Auswahl Containertyp"), 120, 360, 3000);
    Combo3 = combo(Frame2, QStringLiteral("Combo3"), 120, 600, 3000);
    ctl::beschriftung(Frame2, QStringLiteral("Auswahl Containernummer"), 3240, 360, 2200);
    Combo4 = combo(Frame2, QStringLiteral("Combo4"), 3240, 600, 1500);
    ctl::beschriftung(Frame2, QStringLiteral("Auswahl mit Barcode"), 5760, 360, 2500);
    Text11 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text11"), 5760, 600, 2500, 315);
    ctl::beschriftung(Frame2, QStringLiteral("Artikel"), 120, 1050, 3000);
    Label15_0 = ctl::neu<QLabel>(Frame2, QStringLiteral("Label15_0"), 120, 1290, 4200, 285);
    ctl::beschriftung(Frame2, QStringLiteral("Barcode"), 4440, 1050, 2000);
    Label15_1 = ctl::neu<QLabel>(Frame2, QStringLiteral("Label15_1"), 4440, 1290, 2000, 285);
    ctl::beschriftung(Frame2, QStringLiteral("Inhalt des Containers"), 120, 1700, 4000);
    Grid1 = ctl::neu<ctl::Gitter>(Frame2, QStringLiteral("Grid1"), 120, 1950, 8265, 10300);
    ctl::beschriftung(Frame2, QStringLiteral("Eingabe Barcode"), 120, 12500, 3000);
    Text2 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text2"), 120, 12900, 3000, 315);
    // The count editor has no real position yet. Grid1_Click moves it over the chosen cell,
    // reckoning from the grid's geometry, which fits because the grid and the editor are both
    // children of Frame2.
    Text8 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text8"), 0, 0, 800, 285);
    Text8->hide();
}

// A click is first resolved to one stock column of the article; then that stock's content rows are
// read and decide what opens. Numbered own items alone lead to the withdrawal frame, anything else
// to the count editor, and a mixture to the editor with the frame after it. The cell, stock,
// article and count stored here are what anzahlÄndern and zählerVerlassen work from later.
void Containerbearbeiten::Grid1_Click(int zeile, int spalte)
{
    // The group row "Artikel" (grey in its first cell) stands for no article in any of its cells.
    if (zeile < 2 || zeile >= Grid1->zeilen() || Grid1->hintergrund(zeile, 0) == kGrau) return;
    // Column 3 is the own stock. With more than four columns the last one is a total and those
    // between are deliveries. With six columns, a click on column 5 is the total and falls back by
    // way of 0 to column 3, while a click on column 4 reading 2 stays there.
    const int letzte = Grid1->spalten() - 1;
    const bool gesamt = Grid1->spalten() > 4 && spalte == letzte;
    if (gesamt || Grid1->text(zeile, spalte).trimmed().toInt() == 0) spalte = 0;
    if (spalte < 2) spalte = 3;
    menutod();
    Text8->hide();
    // Row 1 carries the ZugemBestand id of each delivery column; own stock in column 3 has none
    // and counts as 0.
    auto bestandDer = [this](int s) { return s == 3 ? 0 : static_cast<std::int32_t>(Grid1->text(1, s).trimmed().toLong()); };
    zeile_ = zeile;
    spalte_ = spalte;
    bestand_ = bestandDer(spalte);
    menge_ = Grid1->text(zeile, spalte).trimmed().toInt();
    herkunftID_ = static_cast<std::int16_t>(Grid1->text(zeile, 2).toInt());
    artikelID_ = static_cast<std::int32_t>(Grid1->text(zeile, 1).toLong());
    Grid1->setzeZeile(zeile);
    data::ZeileMarkieren(*Grid1);
    if (menge_ == 0) {
        // An article without own stock is taken from its first filled delivery column, leaving out
        // the total, which is no stock of its own. With six columns, column 3 empty and column 4
        // reading 5, this gives spalte_ 4, menge_ 5 and the delivery id from row 1.
        const int bis = Grid1->spalten() > 4 ? letzte : Grid1->spalten();
        for (int s = 3; s < bis; ++s)
            if (Grid1->text(zeile, s).trimmed().toInt() != 0) {
                spalte_ = s;
                menge_ = Grid1->text(zeile, s).trimmed().toInt();
                bestand_ = bestandDer(s);
                break;
            }
    }
    // The stock browser shows the same article and stock, so that packing and
    // the guard act on it; without such a line it keeps its current row.
    if (gruppeWählen(herkunftID_ == 2 ? data::GetKombiArtikelgruppenID(artikelID_) : data::GetArtikelgruppenID(artikelID_), false) &&
        lagerzeileWählen(artikelID_, herkunftID_, bestand_) >= 2)
        data::ZeileMarkieren(*MSFlexGrid1);
    List1->clear();
    bool einzeln = false, mitMenge = false;
    int menge = 0;
    try {
        QString sql = QStringLiteral("SELECT InventarNr, LieferantID, Sum(Anzahl) FROM Containerinhalt WHERE ContainerID = ? AND HerkunftID = ? "
                                     "AND ArtikelID = ? AND gelöscht = false");
        QList<Wert> p{Wert(aktuellerContainer()), Wert(static_cast<int>(herkunftID_)), Wert(artikelID_)};
        if (spalte_ != 3) {
            // A delivery column: the delivery's rows, not an own item of that number.
            sql += QStringLiteral(" AND InventarNr = ? AND LieferantID > 0");
            p.append(Wert(bestand_));
        } else {
            sql += QStringLiteral(" AND Nz(LieferantID, 0) = 0");
        }
        // Grouping gives one result per numbered item and sums loose stock that lies in several
        // rows.
        sql += QStringLiteral(" GROUP BY InventarNr, HerkunftID, LieferantID ORDER BY InventarNr");
        auto rs = db().öffneRecordset(sql, p);
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const long long nr = rs.feld(0).alsGanzzahl();
            // A number without a supplier is an own item and goes into the list. Number 0 is loose
            // stock, and beside a supplier the number is the delivery's id, so both of these go
            // into the count.
            if (nr > 0 && rs.feld(1).alsGanzzahl() == 0) {
                auto* e = new QListWidgetItem(data::GetZusatzcode(static_cast<std::int32_t>(nr)), List1);
                e->setData(Qt::UserRole, nr);
                einzeln = true;
            } else {
                // The bulk or delivery count: what the count editor changes.
                menge += static_cast<int>(rs.feld(2).alsGanzzahl());
                mitMenge = true;
            }
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        // The window was locked above, and neither editor nor frame has opened that would unlock
        // it on closing.
        menuwach();
        return;
    }
    // The editor has to start from the loose count, because anzahlÄndern compares menge_ with the
    // stored sum of just those rows. If a cell read 5 for 3 loose pieces and 2 numbered items,
    // menge_ becomes 3.
    if (mitMenge) menge_ = menge;
    // Each kind in turn: numbered items only, the withdrawal frame; a count
    // besides them, the count editor first and the frame after it.
    entnahmeDanach_ = einzeln && mitMenge;
    if (einzeln && !mitMenge) {
        entnahmeZeigen();
        return;
    }
    const auto g = ctl::twipsGeometrie(Grid1).value_or(QRectF());
    // The left edge is the grid's own plus the widths of the columns before the cell, 15 more for
    // each. The vertical position takes one row height for the whole grid: at a height of 300, row
    // 3 lies 900 + 270 = 1170 below the grid's top.
    double links = g.left();
    for (int s = 0; s < spalte_; ++s) links += Grid1->spaltenbreite(s) + 15;
    const double h = Grid1->zeilenhöhe(qMin(3, Grid1->zeilen() - 1));
    ctl::platzieren(Text8, links, g.top() + h * zeile_ + 0.9 * h, Grid1->spaltenbreite(spalte_) - 10, h);
    Text8->setText(QString::number(menge_));
    Text8->setEnabled(true);
    Text8->show();
    Text8->raise();
    Text8->setFocus();
    data::TextMarkieren(Text8);
}

// Needs what Grid1_Click left behind: List1 filled, zeile_ on the article's row and the window
// locked. It is entered straight from there, or by zählerVerlassen once the count has been dealt
// with.
void Containerbearbeiten::entnahmeZeigen()
{
    // Centred at the size it was scaled to with the window.
    data::RahmenZentrieren(Frame6, this);
    Label37->setText(bezeichnungAus(Grid1->text(zeile_, 0)));
    Label36->setText(QString::number(List1->count()));
    Command14->setEnabled(true);
    Command9->setEnabled(true);
    setzeStandardknopf(Command9);
    setzeAbbruchknopf(Command1);
    Frame6->show();
    Frame6->raise();
    Text9->clear();
    Text9->setFocus();
}

// Escape comes here with false, an answered save question with true, which reads the contents
// again.
void Containerbearbeiten::zählerVerlassen(bool neuZeigen)
{
    Text8->hide();
    if (entnahmeDanach_) {
        // Cleared before the frame opens, so that it follows once for each click on such a cell.
        entnahmeDanach_ = false;
        // The contents as they are now; the window stays locked for the frame.
        if (neuZeigen) data::ContainerinhaltAnzeigen(*Grid1, aktuellerContainer());
        // The article's row is chosen again after the refill, since entnahmeZeigen takes its
        // caption from zeile_.
        Grid1->setzeZeile(zeile_);
        data::ZeileMarkieren(*Grid1);
        entnahmeZeigen();
        return;
    }
    menuwach();
    if (neuZeigen) {
        Combo4_Click();
        return;
    }
    Text1->clear();
    Text1->setFocus();
}

// Escape and Enter are handled here and set to 0; other keys pass unchanged. A negative count or a
// missing right leaves the editor open with what was typed.
void Containerbearbeiten::Text8_KeyPress(int& taste)
{
    if (taste == 27) {
        taste = 0;
        zählerVerlassen(false);
        return;
    }
    if (taste != 13) return;
    taste = 0;
    QString text = Text8->text();
    const int neu = static_cast<int>(data::GetZahlwert(text));
    if (neu < 0) {
        dialogs::meldung(QStringLiteral("Anzahl < 0!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        platform::sound::warnton();
        return;
    }
    if (!schreibrecht()) return;
    if (dialogs::meldung(QStringLiteral("Änderung speichern?"), Knöpfe::jaNein, Symbol::frage, kWächter) == Knopf::ja) anzahlÄndern(neu);
    // Yes and No both end here, so the grid shows the stored contents again whichever was chosen.
    zählerVerlassen(true);
}

void Containerbearbeiten::anzahlÄndern(int neueAnzahl)
{
    // Only the difference touches the stock at home. From 5 to 8 asks for 3 free pieces; from 5 to
    // 3 gives -2, which passes even when nothing is free.
    const int wunsch = neueAnzahl - menge_;
    if (wunsch == 0) return;
    const std::int32_t c = aktuellerContainer();
    bool zuWenig = false;
    QString ziel;
    try {
        try {
            platform::db::Transaktion t(db());
            ziel = zielPrüfen();
            // Throwing leaves the scope of the transaction before the handler runs, so the message
            // appears with the write lock already gone. A filled ziel tells the handler which of
            // the two refusals it was.
            if (!ziel.isEmpty()) throw Abgelehnt{ziel};
            std::int32_t lieferant = 0;
            if (bestand_ != 0) {
                const Wert l = db().einzelwert(QStringLiteral("SELECT LieferantID FROM ZugemBestand WHERE ID = ?"), {Wert(bestand_)});
                lieferant = l.istNull() ? 0 : static_cast<std::int32_t>(l.alsGanzzahl());
            }
            const QString bedingung = QStringLiteral("ContainerID = ? AND gelöscht = false AND HerkunftID = ? AND ArtikelID = ? AND Nz(LieferantID, 0) = ? "
                                                     "AND InventarNr = ?");
            // The values stand in the order of the question marks in the condition. The same pair
            // serves the comparison, the search for the first row and the unpacking, so a further
            // condition must add its value at the end. For own stock InventarNr is 0, which keeps
            // numbered items out.
            const QList<Wert> p{Wert(c), Wert(static_cast<int>(herkunftID_)), Wert(artikelID_), Wert(lieferant), Wert(bestand_)};
            // The count typed replaces the one shown: when another workstation
            // changed it meanwhile, nothing is written.
            if (db().einzelwert(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Containerinhalt WHERE ") + bedingung, p).alsGanzzahl() != menge_)
                throw Abgelehnt{QStringLiteral("Die Anzahl im Container wurde inzwischen an einem anderen Arbeitsplatz geändert!")};
            // The free quantity is read again here, where no other workstation can pack meanwhile.
            const data::Lagerzahlen zahlen = data::lagerzahlen(artikelID_, herkunftID_, lieferant, bestand_);
            const int gesamt = zahlen.bestand;
            const int unterwegs = zahlen.unterwegs;
            const int inContainern = zahlen.inContainern;
            if (gesamt - (unterwegs + inContainern) < wunsch) {
                // Nothing is written; the guard offers what can be done, for this article and stock.
                Buchungswunsch = wunsch;
                Gesamtbestand = gesamt;
                Unterwegs = unterwegs;
                InContainern = inContainern;
                // Example: 10 in stock, 6 out and 2 in containers leave 2 free, so a wish of 3
                // ends here with the transaction uncommitted.
                AmLagerVerfügbar = gesamt - (unterwegs + inContainern);
                packzeile_ = Packzeile{artikelID_, herkunftID_, bestand_, lieferant};
                packNr_ = bestand_;
                zuWenig = true;
            } else {
                if (neueAnzahl == 0) {
                    unpackRows(bedingung, p, Bearbeiter);
                } else {
                    // The count goes onto one row; older data may hold the same stock in several rows.
                    QList<Wert> q = p;
                    // Example: rows 11 and 15 hold 4 and 2, and 7 is typed. Row 11 is set to 7 and
                    // row 15 is unpacked, so the sum is 7 and not 9.
                    const Wert erste = db().einzelwert(QStringLiteral("SELECT Min(ContainerInhaltID) FROM Containerinhalt WHERE ") + bedingung, q);
                    if (erste.istNull()) return;
                    db().ausführen(QStringLiteral("UPDATE Containerinhalt SET letzteKontrolle = ?, Personal = ?, Anzahl = ? WHERE ContainerInhaltID = ?"),
                                   {Wert(QDateTime::currentDateTime()), Wert(Bearbeiter), Wert(neueAnzahl), erste});
                    q.append(erste);
                    unpackRows(bedingung + QStringLiteral(" AND ContainerInhaltID <> ?"), q, Bearbeiter);
                }
                t.bestätigen();
            }
        } catch (const Abgelehnt& a) {
            if (!ziel.isEmpty()) return zielAbgelehnt(ziel);
            platform::sound::warnton();
            dialogs::meldung(a.text, Knöpfe::ok, Symbol::ausruf, kWächter);
            return;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // The guard opens after the transaction has ended, so no write lock is held while the user
    // decides.
    if (zuWenig) {
        Text5->clear();
        platform::sound::warnton();
        wächterÖffnen(2);
    }
}

} // namespace warehouse
