// The choice lists of the entry frame: what a choice in Combo1, Combo2 or
// Combo3 fills in, by the kind of the position entered (price-list entry,
// rental article, kit, system, staff, sale from the rental stock or of sale
// goods).
#include "orders/kalkulation/kalkulation.h"

#include "orders/intern.h"
#include "orders/kalkulation/intern.h"
#include "core/geld.h"
#include "core/zustand.h"
#include "data/bedarf.h"
#include "data/listen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/dialoge.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace orders {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

using kalkulation::schritt;

namespace {

// The hidden id of the chosen entry of a list.
std::int32_t gewählteId(const QComboBox* liste)
{
    return static_cast<std::int32_t>(ctl::idAus(liste->currentText()));
}

// A null leaves the field as it stands. Where an earlier text has to go, as with the description
// of a kit or system, the caller writes an empty string itself instead of using this helper. The
// overload for labels below follows the same rule.
void textSetzen(QPlainTextEdit* feld, const Wert& w)
{
    if (!w.istNull()) ctl::setzeText(feld, w.alsGetrimmterText());
}

void textSetzen(QLabel* feld, const Wert& w)
{
    if (!w.istNull()) feld->setText(w.alsGetrimmterText());
}

} // namespace

// The handlers hang on currentIndexChanged, so they run for choices made in code as well as for
// those of the user. positionEinrichten relies on this when it sets Combo1 for a sale, and blocks
// the signals while it fills that list.
void Kalkulation::auswahlVerbinden()
{
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] { Combo3_Click(); });
    connect(Grid2, &platform::controls::Gitter::cellClicked, this, [this] { Grid2_Click(); });
    sucheVerbinden();
}

// Herkunft decides what the first list means: a price-list entry, an article group, a staff
// property or one of the two sources of a sale. Apart from the price list, whose entry is the
// position itself, a choice here just fills Combo2, and Combo2_Click carries on from there.
void Kalkulation::Combo1_Click()
{
    // Clearing a list or setting its index to -1 raises the signal too. There is no entry to read
    // an id from then, so nothing is touched.
    if (Combo1->currentIndex() < 0) return;
    while (Grid2->zeilen() > 2) Grid2->zeileEntfernen(Grid2->zeilen() - 1);
    // Both buttons go off until the choice is complete. In this method the price-list branch alone
    // turns them on again; when a stored position is opened, Grid1_PositionKlick does so after the
    // lists are set.
    Command1->setEnabled(false);
    Command7->setEnabled(false);
    const QString art = Herkunft->text();
    const std::int32_t id = gewählteId(Combo1);

    if (art == QStringLiteral("0")) {
        // In change mode the chosen entry loads nothing, so the count, price, cost and texts read
        // from the stored position stay in their boxes.
        if (!core::zustand().Änderungsmodus) {
            Text5->setText(QStringLiteral("1"));
            schritt([&] {
                auto rs = db().öffneRecordset(
                    QStringLiteral("SELECT Preis, Kosten, Rechnungstext, Beschreibung FROM Preisliste WHERE PreisID = ?"), {id});
                if (rs.eof()) return;
                Text6->setText(core::betragText(rs.feld(0).alsDouble()));
                Text7->setText(core::betragText(rs.feld(1).alsDouble()));
                textSetzen(Text8, rs.feld(2));
                textSetzen(Label26, rs.feld(3));
                // Works on the price just written to Text6, so it has to follow the load. When the
                // entry is not found, the return above skips it.
                Rabattberechnung();
            });
            Command1->setEnabled(true);
            Command7->setEnabled(true);
            setzeStandardknopf(Command7);
        }
    } else if (art == QStringLiteral("1")) {
        // Deleted articles too: a stored position whose article was deleted
        // since is still found when it is opened.
        data::ListeFüllen(Combo2,
                          QStringLiteral("SELECT Artikelbezeichnung, ArtikelbezeichnungID FROM Artikelbezeichnungen "
                                         "WHERE ArtikelgruppenID = ? ORDER BY Artikelbezeichnung"),
                          {id}, QStringLiteral("Artikelbezeichnung"), QStringLiteral("ArtikelbezeichnungID"));
        Combo2->show();
        Label11->setText(QStringLiteral("Auswahl Artikel"));
        Label11->show();
        Rabattholen();
    } else if (art == QStringLiteral("5")) {
        // Here id is a property, and Combo2 receives the people who have it. This refill also
        // happens in change mode, which is why positionEinrichten fills its own staff list only
        // after it has dealt with Combo1.
        data::ListeFüllen(Combo2,
                          QStringLiteral("SELECT Adressen.Suchname AS Suchname, Adressen.AdressenID AS AdressenID "
                                         "FROM AdressenEigenschaften INNER JOIN Adressen "
                                         "ON AdressenEigenschaften.AdressenID = Adressen.AdressenID "
                                         "WHERE AdressenEigenschaften.EigenschaftenID = ? "
                                         "AND AdressenEigenschaften.gelöscht = False ORDER BY Adressen.Suchname"),
                          {id}, QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    } else if (art == QStringLiteral("22") || art == QStringLiteral("24")) {
        // The place in the list decides, not its text: index 0 is the rental stock, any other the
        // sale goods. The kind is written back to Herkunft because Combo2_Click and Combo3_Click
        // branch on it. A position opened as 22 is set to index 1 and so gets 22 again; if the
        // user then takes index 0, it becomes 24.
        const bool verleih = Combo1->currentIndex() == 0;
        Herkunft->setText(verleih ? QStringLiteral("24") : QStringLiteral("22"));
        // Just the table name differs between the two sources. It is joined into the text because
        // a placeholder can stand for a value but not for a table.
        data::ListeFüllen(Combo2,
                          QStringLiteral("SELECT Artikelgruppe, ArtikelgruppenID FROM ") +
                              (verleih ? QStringLiteral("Artikelgruppen") : QStringLiteral("ArtikelgruppenEinkauf")) +
                              QStringLiteral(" WHERE gelöscht = False ORDER BY Artikelgruppe"),
                          QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
        Label11->setText(QStringLiteral("Auswahl Artikelgruppe"));
        Label11->show();
    }
    setzeAbbruchknopf(Command3);
}

// Takes the second choice: for articles, kits and systems it builds the options, for staff it
// completes the entry, and for the two kinds of sale it fills Combo3. In change mode it does none
// of this, so the code that opens a stored position has to fill Combo3 and rebuild the options
// itself.
void Kalkulation::Combo2_Click()
{
    if (core::zustand().Änderungsmodus) {
        // A stored position keeps the values it was opened with; the check
        // only warns when its material has been issued already.
        schritt([&] {
            (void)data::istPositionBearbeitbar(static_cast<std::int16_t>(Herkunft->text().toInt()),
                                               AktuelleDetaillID.trimmed().toInt());
        });
        return;
    }
    if (Combo2->currentIndex() < 0) return;
    Command1->setEnabled(false);
    if (Herkunft->text() != QStringLiteral("5")) Command7->setEnabled(false);
    // After an offer was taken, a new choice here stands for what the list
    // holds: the articles, kits or systems the options were shown for.
    if (Herkunft->text() == QStringLiteral("7"))
        Herkunft->setText(QString::number(optionenArt_ > 0 ? optionenArt_ : 1));
    // Read only now, because the lines above may have replaced the 7. With optionenArt_ at 2 the
    // kit branch runs; with optionenArt_ at 0 the kind becomes 1 and the article branch runs.
    const QString art = Herkunft->text();
    const std::int32_t id = gewählteId(Combo2);

    if (art == QStringLiteral("1")) {
        Kandidatenaufbau(id, 1);
        // The article's price came with its options: its discount follows at
        // once, also when the count is filled in without a key (goods out).
        Rabattberechnung();
    } else if (art == QStringLiteral("2")) {
        // The candidates are written before Tabelle2 is called, the same order as in optionenNeu.
        // The discount comes last, once the price of the kit is in Text6.
        kandidatenSchreiben(id, 2);
        schritt([&] {
            auto rs = db().öffneRecordset(QStringLiteral("SELECT KombiArtikelBeschreibung, KombinationsPreis FROM KombiArtikel "
                                                         "WHERE KombiArtikelID = ?"),
                                          {id});
            if (rs.eof()) return;
            // A kit without a description empties the label, so that the text of the kit chosen
            // before does not remain beside the new one.
            Label26->setText(rs.feld(0).istNull() ? QString() : rs.feld(0).alsGetrimmterText());
            Text6->setText(rs.feld(1).istNull() ? QStringLiteral("0,00") : kalkulation::zahlAlsText(rs.feld(1).alsDouble()));
        });
        Tabelle2();
        Rabattberechnung();
    } else if (art == QStringLiteral("3")) {
        Command1->setEnabled(true);
        Command7->setEnabled(true);
        setzeStandardknopf(Command7);
        kandidatenSchreiben(id, 3);
        Tabelle2();
        Rabattberechnung();
        schritt([&] {
            auto rs = db().öffneRecordset(QStringLiteral("SELECT Systempreis, Kosten, Rechnungstext, Systembeschreibung "
                                                         "FROM Systeme WHERE SystemID = ?"),
                                          {id});
            if (rs.eof()) return;
            Text6->setText(rs.feld(0).istNull() ? QStringLiteral("0,00") : core::betragText(rs.feld(0).alsDouble()));
            Text7->setText(rs.feld(1).istNull() ? QStringLiteral("0.00") : core::betragText(rs.feld(1).alsDouble()));
            textSetzen(Text8, rs.feld(2));
            Label26->setText(rs.feld(3).istNull() ? QString() : rs.feld(3).alsGetrimmterText());
        });
        // Text6 may have changed since the call above, which still worked with the price of the
        // earlier choice. The discount is therefore worked out again from the price of the system.
        Rabattberechnung();
    } else if (art == QStringLiteral("5")) {
        schritt([&] {
            auto rs = db().öffneRecordset(
                QStringLiteral("SELECT [Telefon 1], [Telefon 2], [Telefon 3] FROM Adressen WHERE AdressenID = ?"), {id});
            if (rs.eof()) return;
            // The three numbers are shown together or not at all. The return leaves just the
            // lambda, so the invoice text and the buttons below are set in either case.
            if (rs.feld(0).istNull() || rs.feld(1).istNull() || rs.feld(2).istNull()) return;
            Label26->setText(QStringLiteral("Telefon 1: ") + rs.feld(0).alsGetrimmterText() + QChar(13) +
                             QStringLiteral("Telefon 2:") + rs.feld(1).alsGetrimmterText() + QChar(13) +
                             QStringLiteral("Mobil: ") + rs.feld(2).alsGetrimmterText());
        });
        ctl::setzeText(Text8, QStringLiteral("Technikerlohn"));
        Command1->setEnabled(true);
        Command7->setEnabled(true);
        setzeStandardknopf(Command7);
    } else if (art == QStringLiteral("22")) {
        // Deleted articles are left out for a new position. The list that positionEinrichten
        // builds for a stored sale of new goods holds them too, so that an old choice can still be
        // found.
        data::ListeFüllen(Combo3,
                          QStringLiteral("SELECT Artikel, ArtikelID FROM Artikel WHERE ArtikelgruppenID = ? "
                                         "AND gelöscht = False ORDER BY Artikel"),
                          {id}, QStringLiteral("Artikel"), QStringLiteral("ArtikelID"));
        Label12->setText(QStringLiteral("Auswahl Artikel"));
        Label12->show();
    } else if (art == QStringLiteral("24")) {
        data::ListeFüllen(Combo3,
                          QStringLiteral("SELECT Artikelbezeichnung, ArtikelbezeichnungID FROM Artikelbezeichnungen "
                                         "WHERE ArtikelgruppenID = ? AND gelöscht = False ORDER BY Artikelbezeichnung"),
                          {id}, QStringLiteral("Artikelbezeichnung"), QStringLiteral("ArtikelbezeichnungID"));
        Label12->setText(QStringLiteral("Auswahl Artikel"));
        Label12->show();
    }
}

void Kalkulation::Combo3_Click()
{
    while (Grid4->zeilen() > 1) Grid4->zeileEntfernen(Grid4->zeilen() - 1);
    // Checked after Grid4 is cut back to its first row, so the purchase lines of the previous
    // article disappear even when the list is merely emptied. Unlike Combo2_Click, this handler
    // also runs in full in change mode.
    if (Combo3->currentIndex() < 0) return;
    const QString art = Herkunft->text();
    const std::int32_t id = gewählteId(Combo3);

    if (art == QStringLiteral("22")) {
        schritt([&] {
            auto rs = db().öffneRecordset(QStringLiteral("SELECT VK, letzterEinkauf FROM Artikel WHERE ArtikelID = ?"), {id});
            if (rs.eof()) return;
            const Wert vk = rs.feld(0);
            const Wert ek = rs.feld(1);
            // Both prices are taken out first and the query is closed, so that it is not held open
            // while a message waits for the user. Price and cost are judged separately: if both
            // are null, two messages follow and both boxes end up empty.
            rs.schließen();
            if (vk.istNull()) {
                Text6->clear();
                dialogs::meldung(QStringLiteral("Verkaufspreis nicht bekannt!"), dialogs::Knöpfe::ok, dialogs::Symbol::keins,
                                 kWächter);
            } else {
                Text6->setText(core::betragText(vk.alsDouble()));
            }
            if (ek.istNull()) {
                Text7->clear();
                dialogs::meldung(QStringLiteral("Einkaufspreis nicht bekannt!"), dialogs::Knöpfe::ok, dialogs::Symbol::keins,
                                 kWächter);
            } else {
                Text7->setText(kalkulation::zahlAlsText(ek.alsDouble()));
            }
        });
    } else if (art == QStringLiteral("24")) {
        // One line per purchase date and price: how many items were bought
        // then at that price. A group without date or price shows that part empty.
        schritt([&] {
            auto rs = db().öffneRecordset(QStringLiteral("SELECT Anschaffungsdatum, Anschaffungspreis, Count(Anschaffungspreis) "
                                                         "FROM Einzelteile WHERE ArtikelbezeichnungID = ? "
                                                         "GROUP BY Anschaffungsdatum, Anschaffungspreis"),
                                          {id});
            for (; !rs.eof(); rs.nächsterDatensatz()) {
                const Wert datum = rs.feld(0);
                const Wert preis = rs.feld(1);
                Grid4->zeileHinzufügen();
                Grid4->setzeText(Grid4->zeilen() - 1, 0,
                                 QStringLiteral(" ") + QString::number(rs.feld(2).alsGanzzahl()) +
                                     QStringLiteral(" St. gekauft am ") +
                                     (datum.istNull() ? QString() : datum.alsDatum().toString(QStringLiteral("dd.MM.yyyy"))) +
                                     QStringLiteral(" für ") + core::zustand().Währungszeichen + QStringLiteral(" ") +
                                     (preis.istNull() ? QString() : core::betragText(preis.alsDouble())));
            }
        });
        // Row 0 is the one the loop at the top keeps, so more than one row means that at least one
        // purchase line was added.
        if (Grid4->zeilen() > 1) Grid4->show();
    }
    ctl::setzeText(Text8, QStringLiteral("Verkauf ") + ctl::kurztextAus(Combo3->currentText()));
    // Also reached when a price was unknown and its box was cleared, so the user can type the
    // figure and go on.
    Command1->setEnabled(true);
    Command7->setEnabled(true);
}

} // namespace orders
