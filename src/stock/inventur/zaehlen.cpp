// The stocktaking window's counting: items scanned by barcode, articles
// counted by quantity, the error panel with its options, the undo of a count.
#include "stock/inventur/inventur.h"
#include "stock/inventur/intern.h"

#include "core/zustand.h"
#include "data/abschreibung.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/zahlwert.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/db/tageszahl.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/sound/warnton.h"
#include "stock/bestand/bestandserfassung.h"
#include "stock/intern.h"

#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
using intern::db;
using intern::kWächter;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;

namespace {

using namespace inventurintern;
using intern::kAchtung;

// Shared by both checks in Rück_Click: the one before the question, when the row shown no longer
// matches the stored count, and the one after it, when the UPDATE finds no row to take back.
const QString kZählungGeändert =
    QStringLiteral("Die Zählung wurde inzwischen an einem anderen Arbeitsplatz geändert.");

// The stocktaking was gone under the write lock: the transaction goes back.
struct Weg {};

// Text2_KeyPress ends here from two places: when the count is already stored before booking, and
// when another station's count got in just ahead of its UPDATE. The caller refreshes the overview
// row first and clears the box afterwards.
void bereitsGezählt()
{
    platform::sound::warnton();
    dialogs::meldung(QStringLiteral("Dieser Artikel wurde bereits gezählt"), Knöpfe::ok, Symbol::ausruf, kWächter);
}

} // namespace

// Builds the error panel (Frame9) and the quantity panel (Frame5) next to Frame1 and leaves both
// hidden. Frame1, Text2, Rück and Sollbestand must exist before the call, because their parent,
// filters and signals are used here.
void Inventur::zählenAufbauen()
{
    QWidget* fl = Frame1->parentWidget();
    Frame9 = ctl::rahmen(fl, QStringLiteral("Frame9"), QStringLiteral("Der Eingabewächter hat einen Fehler entdeckt!"), 0, 0, 6600, 3900);
    Label26 = ctl::neu<QLabel>(Frame9, QStringLiteral("Label26"), 240, 360, 6120, 285);
    Label23 = ctl::neu<QLabel>(Frame9, QStringLiteral("Label23"), 240, 720, 6120, 285);
    Label23->setText(QStringLiteral("Wählen Sie eine der angebotenen Optionen !"));
    // The options are numbered from 1 to 5, the same numbers Command18_Click evaluates. With a
    // step of 360, option 1 sits at 1080 and option 5 at 2520; being 315 high, it ends at 2835,
    // above the buttons at 3000.
    for (int i = 1; i <= 5; ++i) {
        Option1[i] = ctl::neu<QRadioButton>(Frame9, QStringLiteral("Option1_%1").arg(i), 360, 1080 + (i - 1) * 360, 6000, 315);
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    Command18 = ctl::knopf(Frame9, QStringLiteral("Command18"), QStringLiteral("OK"), 240, 3000, 1800);
    Command17 = ctl::knopf(Frame9, QStringLiteral("Command17"), QStringLiteral("Abbrechen"), 4560, 3000, 1800);
    // Never shown: the label is the panel's memory. Fehler writes the error number into it and
    // Command18_Click reads it back to know which case the chosen option belongs to.
    FehlNr = ctl::benannt<QLabel>(QStringLiteral("FehlNr"), Frame9);
    FehlNr->hide();
    Frame9->hide();

    Frame5 = ctl::rahmen(fl, QStringLiteral("Frame5"), QString(), 0, 0, 4200, 1800);
    ctl::beschriftung(Frame5, QStringLiteral("Anzahl eingeben"), 120, 360, 1800);
    Text4 = ctl::neu<QLineEdit>(Frame5, QStringLiteral("Text4"), 2040, 360, 2040, 315);
    Command5 = ctl::knopf(Frame5, QStringLiteral("Command5"), QStringLiteral("OK"), 120, 1080, 1800);
    Command6 = ctl::knopf(Frame5, QStringLiteral("Command6"), QStringLiteral("Abbrechen"), 2280, 1080, 1800);
    Frame5->hide();

    rahmenEinrichten(Frame9);
    rahmenEinrichten(Frame5);
    eingabetasteBehalten(Text2);
    // Qt hands the events of both boxes to this window before the boxes get them. No key signal of
    // Text2 or Text4 is connected here.
    Text2->installEventFilter(this);
    Text4->installEventFilter(this);

    connect(Command18, &QPushButton::clicked, this, [this] { Command18_Click(); });
    connect(Command17, &QPushButton::clicked, this, [this] { Command17_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Rück, &QPushButton::clicked, this, [this] { Rück_Click(); });
    connect(Sollbestand, &ctl::Gitter::cellDoubleClicked, this, [this](int z, int) { Sollbestand_DblClick(z); });
}

void Inventur::AchtungSound() { platform::sound::warnton(); }

// Gives the stored counting time as a number, and 0 for an item not yet counted. An item without a
// row in this stocktaking gives 0 as well, so a caller that must tell the two apart needs a query
// of its own, as Text2_KeyPress makes after its UPDATE.
double Inventur::isgezählt(std::int32_t inventarNr, std::int32_t inventurID)
{
    const Wert w = db().einzelwert(QStringLiteral("SELECT gezählt FROM Inventur WHERE InventurID = ? AND InventarNr = ?"),
                                   {Wert(inventurID), Wert(inventarNr)});
    return w.istNull() ? 0.0 : w.alsDouble();
}

// Fehler(0) asks this to decide whether reactivating is offered at all. Database errors are not
// caught here but go to the caller.
bool Inventur::entfernte(std::int32_t artikelID)
{
    return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE ArtikelbezeichnungID = ? AND gelöscht = True"),
                           {Wert(artikelID)})
               .alsGanzzahl() > 0;
}

// Changes the figures of an article's overview row by adding to the text shown, without reading
// the database; orteZeileLesen is the counterpart that reads them anew. A negative spalte2 means
// that just one column changes. False means the article has no row in the overview.
bool Inventur::orteZählen(std::int32_t artikelID, int spalte, long long um, int spalte2, long long um2, bool markieren)
{
    int z = -1;
    // The search starts at row 2 and passes over grey rows; the first match ends it.
    for (int r = 2; r < Orte->zeilen() && z < 0; ++r)
        if (Orte->hintergrund(r, 1) != kGrau && zellzahl(Orte->text(r, 0)) == artikelID) z = r;
    if (z < 0) return false;
    Orte->hide();
    Orte->setzeText(z, spalte, QString::number(zellzahl(Orte->text(z, spalte)) + um));
    if (spalte2 >= 0) Orte->setzeText(z, spalte2, QString::number(zellzahl(Orte->text(z, spalte2)) + um2));
    if (markieren) {
        Orte->setzeZeile(z);
        data::ZeileMarkieren(*Orte);
    }
    Orte->show();
    if (markieren) Orte->setzeObersteZeile(z);
    return true;
}

// Finds the row by the inventory number in column 2, or gives -1 when the list does not show the
// item. The result holds only until the list is built again, so it is looked up anew after each
// SollbestandAktuell.
int Inventur::teilzeile(std::int32_t inventarNr) const
{
    for (int r = 2; r < Sollbestand->zeilen(); ++r)
        if (Sollbestand->hintergrund(r, 1) != kGrau && zellzahl(Sollbestand->text(r, 2)) == inventarNr) return r;
    return -1;
}

// The list is rebuilt before the row is looked up, since a row number from before the rebuild
// could point to another item. An item not in the list leaves nothing marked.
void Inventur::nachZählung(std::int32_t inventarNr)
{
    SollbestandAktuell();
    Sollbestand->hide();
    const int z = teilzeile(inventarNr);
    if (z >= 0) {
        Sollbestand->setzeZeile(z);
        data::ZeileMarkieren(*Sollbestand);
    }
    Sollbestand->show();
}

// --- the scan ------------------------------------------------------------------------------

void Inventur::Text2_KeyPress(int& taste)
{
    if (taste != 13) return;
    // Setting the key to 0 through the reference marks the Enter as used up for the caller.
    taste = 0;
    const QString code = Text2->text();
    if (code.isEmpty()) return;
    const auto abweisen = [this] {
        Text2->clear();
        Text2->setFocus();
    };
    try {
        const std::int32_t nr = data::GetInventarNrausBarcode(code);
        if (nr == 0) {
            // No item carries the code: one message for the plain miss.
            dialogs::meldung(QStringLiteral("Barcode nicht erkannt!"));
            abweisen();
            return;
        }
        const std::int32_t artikel = data::GetArtikelIDausInventarNr(nr);
        const std::int32_t gruppe = data::GetArtikelgruppenID(artikel);
        // Articles that need no barcode are counted by quantity through Sollbestand_DblClick, so a
        // scan of one is turned away with that hint.
        if (!data::istBarcodeErforderlich(artikel, 1)) {
            dialogs::meldung(QStringLiteral("Für diesen Artikel ist die Zählung mit Barcode nicht erforderlich!\n"
                                            "Wählen Sie den Artikel durch einen Doppelklick auf die entsprechende Zeile "
                                            "in der Tabelle im Bereich 'Zählen' und geben anschließend die Anzahl ein!"),
                             Knöpfe::ok, Symbol::ausruf, kWächter);
            Text2->clear();
            return;
        }
        // The article filter goes before the group filter. With article 12 chosen in Combo3, an
        // item of article 15 is refused even if both share a group; the group in Combo2 is
        // compared only when no article is chosen, and with neither chosen every item passes.
        const bool außerhalb = Combo3->currentIndex() >= 0 ? ctl::idAus(Combo3->currentText()) != artikel
                                                            : Combo2->currentIndex() >= 0 && ctl::idAus(Combo2->currentText()) != gruppe;
        if (außerhalb) {
            dialogs::meldung(QStringLiteral("Der Artikel ist nicht im gefilterten Bereich enthalten"), Knöpfe::ok, Symbol::ausruf,
                             QStringLiteral("Der Einagbewächter"));
            abweisen();
            return;
        }
        // This check gives the early answer; the deciding one is the condition gezählt = 0 in the
        // UPDATE below, since another station can count between the two.
        if (isgezählt(nr, inventur_) != 0) {
            orteZeileLesen(artikel, false);
            bereitsGezählt();
            abweisen();
            return;
        }
        // The code is left in Text2 on purpose: Command18_Click reads it again from there to find
        // the item to reactivate.
        if (data::istEinzelteilGelöscht(nr)) {
            Fehler(1);
            return;
        }
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Kommissionen.AuftragID, Verleihaufträge.AdressenID, Verleihaufträge.Datum, Verleihaufträge.bisDatum "
                           "FROM Kommissionen INNER JOIN Verleihaufträge ON Kommissionen.AuftragID = Verleihaufträge.AuftragNr "
                           "WHERE Kommissionen.InventarNr = ? AND Nz(Kommissionen.LieferantID, 0) = 0 AND Kommissionen.Anzahl = 1 "
                           "AND Kommissionen.Anzahlzurück = 0"),
            {Wert(nr)});
        if (!rs.eof()) {
            // All values are taken out before the recordset is closed, so nothing is being read
            // while the question waits for its answer.
            const auto auftrag = static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
            const auto kunde = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
            const QString von = rs.feld(2).alsDatum().toString(QStringLiteral("dd.MM.yyyy"));
            const QString bis = rs.feld(3).alsDatum().toString(QStringLiteral("dd.MM.yyyy"));
            rs.schließen();
            AchtungSound();
            const QString frage = QStringLiteral("Dieser Artikel ist für den Auftrag mit der Nummer: \r") + zahl(auftrag) +
                                  QStringLiteral("\runterwegs. vom: ") + von + QStringLiteral(" bis zum: ") + bis +
                                  QStringLiteral("\rKunde: ") + data::GetSuchname(kunde) +
                                  QStringLiteral("\rArtikel von diesem Auftrag zurückbuchen?");
            if (dialogs::meldung(frage, Knöpfe::jaNein, Symbol::frage, QStringLiteral("Vorbix")) == Knopf::ja)
                (void)data::EinzelteilZurückbuchen(nr, person_, auftrag);  // a failure has been shown
            // Neither answer counts the item. The code stays in the box, so after booking back
            // another Enter runs all the checks again and can then count it.
            return;
        }
        rs.schließen();
        // Counted only while nobody else has: the condition holds under the
        // write of this one statement.
        const int geändert = db().ausführen(QStringLiteral("UPDATE Inventur SET gezählt = ?, PersonalID = ? "
                                                           "WHERE InventurID = ? AND InventarNr = ? AND gezählt = 0"),
                                            {Wert(QDateTime::currentDateTime()), Wert(person_), Wert(inventur_), Wert(nr)});
        // No row changed has two possible reasons: the item's row was counted in the meantime, or
        // the stocktaking has no row for it. The query tells them apart so that the user gets the
        // right message.
        if (geändert == 0) {
            const bool vorhanden = db().einzelwert(QStringLiteral("SELECT Count(*) FROM Inventur WHERE InventurID = ? AND InventarNr = ?"),
                                                   {Wert(inventur_), Wert(nr)})
                                       .alsGanzzahl() > 0;
            if (vorhanden) {
                // Counted at another station meanwhile: the overview shows it now.
                orteZeileLesen(artikel, false);
                bereitsGezählt();
            } else
                dialogs::meldung(QStringLiteral("Dieses Gerät gehört nicht zu dieser Inventur und wurde nicht gezählt!"), Knöpfe::ok,
                                 Symbol::ausruf, kWächter);
            abweisen();
            return;
        }
        // From here the count is stored. The overview row is read anew from the database and then
        // the item list is rebuilt, so both show it.
        orteZeileLesen(artikel, true);
        nachZählung(nr);
        if (data::GetKombiIDausInventarNr2(nr) != 0) {
            // Stored and shown counted; the panel tells of the kit, the code stays.
            Fehler(2);
            return;
        }
        Text2->clear();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

// --- the error panel -----------------------------------------------------------------------

void Inventur::Fehler(int nummer)
{
    menutod();
    AchtungSound();
    for (int i = 1; i <= 5; ++i) {
        // An exclusive radio button that is checked cannot be unchecked from code in Qt. Without
        // switching this off for a moment, the choice made for the previous error would still be
        // checked.
        Option1[i]->setAutoExclusive(false);
        Option1[i]->setChecked(false);
        Option1[i]->setAutoExclusive(true);
        Option1[i]->setText(QString());
        Option1[i]->hide();
    }
    setzeAbbruchknopf(Command17);
    // OK stays off until Option1_Click. The reset above does not trigger it, because setChecked
    // does not emit clicked.
    Command18->setEnabled(false);
    FehlNr->setText(QString::number(nummer));
    data::RahmenZentrieren(Frame9, this);
    const auto option = [this](int i, const QString& text) {
        Option1[i]->setText(text);
        Option1[i]->show();
    };
    switch (nummer) {
    case 0:
        Label26->setText(QStringLiteral("Ihre eingegebene Anzahl übersteigt den erfassten Bestand"));
        // zuBuchen_ was set by alsgezähltbuchenMassenartikel when it turned the count down: with
        // 10 typed and 7 left, the option offers 7.
        option(1, QStringLiteral("Nur die mögliche Anzahl von ") + zahl(zuBuchen_) + QStringLiteral(" St. als gezählt buchen"));
        option(2, QStringLiteral("Die Überzahl dem Bestand hinzufügen"));
        // A database error here costs only the third option; the panel still opens with the first
        // two.
        try {
            if (entfernte(mengenArtikel_)) option(3, QStringLiteral("Gelöschten Artikel reaktivieren"));
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
        }
        break;
    case 1:
        Label26->setText(QStringLiteral("Der Artikel ist gelöscht."));
        option(1, QStringLiteral("Den gelöschten Artikel reaktivieren."));
        option(2, QStringLiteral("Die Reaktivierung des Artikels deligieren"));
        break;
    case 2:
        Label26->setText(QStringLiteral("Das Gerät gehört zu einer Kombination"));
        option(1, QStringLiteral("Die Kmbination komplett als gezählt ansehen"));
        option(2, QStringLiteral("Die Geräte der Kombination einzeln zählen."));
        break;
    default:
        break;
    }
}

// The number of the option is not needed: Command18_Click looks for the checked button itself.
void Inventur::Option1_Click(int)
{
    Command18->setEnabled(true);
    setzeStandardknopf(Command18);
}

// Besides cancelling, this is the common way out for several branches of Command18_Click. Text2 is
// not cleared, so after a reactivation the item can be counted by pressing Enter again.
void Inventur::Command17_Click()
{
    menuwach();
    Frame9->hide();
    Text2->setFocus();
}

// Carries out the pair of error number and chosen option. Branches that return early after a
// failure already shown leave the panel open, so that another option or Abbrechen can still be
// chosen.
void Inventur::Command18_Click()
{
    int gewählt = 0;
    for (int i = 1; i <= 5 && gewählt == 0; ++i)
        if (Option1[i]->isChecked()) gewählt = i;
    const int nummer = FehlNr->text().toInt();
    try {
        if (nummer == 1 && gewählt == 1) {
            // The item is found again through the code still standing in Text2; the panel itself
            // keeps no inventory number.
            const std::int32_t nr = data::GetInventarNrausBarcode(Text2->text());
            const std::int32_t artikel = data::GetArtikelOderKombiArtikelID(nr);
            if (!data::EinzelteilReaktivieren(nr, artikel)) return;  // the failure has been shown
            // Brings the rows on screen up to date without rebuilding the list.
            nachReaktivierenAktualisieren(nr, artikel);
            AchtungSound();
            dialogs::meldung(QStringLiteral("Der Artikel mit der Inventarnr ") + zahl(nr) +
                             QStringLiteral(" wurde reaktiviert. \nDer Artikel kann nun gezählt werden."));
            Command17_Click();
        } else if (nummer == 1 && gewählt == 2) {
            dialogs::meldung(QStringLiteral("Diese Funktion wird demnächst programmiert."));
        } else if (nummer == 0 && gewählt == 1) {
            dialogs::meldung(QStringLiteral("Es werden jetzt nur ") + zahl(zuBuchen_) + QStringLiteral(" Stück als gezählt verbucht!"),
                             Knöpfe::ok, Symbol::ausruf, kAchtung);
            // Books the number offered, not the one typed. The rest is checked again inside, so
            // the offer may have become too high by now.
            const int gebucht = alsgezähltbuchenMassenartikel(mengenArtikel_, zuBuchen_);
            // Tested before the negative results, so that a stocktaking that is gone closes the
            // panel and does not open it with a new offer.
            if (gebucht == kInventurFehlt) {
                Command17_Click();
                return;
            }
            if (gebucht < 0) {
                // Fewer can be booked than just offered. If 7 were offered and another station
                // counted 2 of them, zuBuchen_ is now 5 and the panel opens again with that
                // number.
                Fehler(0);
                return;
            }
            Frame9->hide();
            menuwach();
        } else if (nummer == 0 && gewählt == 2) {
            dialogs::meldung(QStringLiteral("Achtung! Es werden jetzt noch keine Artikel als gezählt gebucht!"), Knöpfe::ok,
                             Symbol::ausruf, kAchtung);
            const std::int32_t gruppe = data::GetArtikelgruppenID(mengenArtikel_);
            if (Bestandserfassung* bestand = bestandsfenster()) {
                ctl::zeigen(bestand);
                hide();
                intern::eintragWählen(bestand->Combo1, gruppe);
                intern::eintragWählen(bestand->Combo2, mengenArtikel_);
            }
            menuwach();
        } else if (nummer == 0 && gewählt == 3) {
            // The question has Nein as its preset answer; anything but Ja ends without a change.
            AchtungSound();
            if (dialogs::meldung(QStringLiteral("Achtung!!\nDiese Option sollten Sie nur wählen, wenn Ihre Artikel nicht mit "
                                                "Barcodes ausgstattet sind.\n"),
                                 Knöpfe::jaNein, Symbol::ausruf, kAchtung, Knopf::nein) != Knopf::ja) {
                Command17_Click();
                return;
            }
            // The numbers are collected first and the recordset ends with the loop, so no query
            // over Einzelteile is open while the pieces are being changed.
            QList<std::int32_t> gelöschte;
            for (auto rs = db().öffneRecordset(QStringLiteral("SELECT InventarNr FROM Einzelteile WHERE ArtikelbezeichnungID = ? "
                                                              "AND gelöscht = True ORDER BY InventarNr"),
                                               {Wert(mengenArtikel_)});
                 !rs.eof(); rs.nächsterDatensatz())
                gelöschte.append(static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()));
            int reaktiviert = 0;
            for (const std::int32_t nr : gelöschte) {
                // The number typed is the upper limit: with 5 typed and 3 deleted pieces, 3 are
                // reactivated. The first failure ends the loop, and the message below then names
                // those done before it.
                if (reaktiviert >= eingegeben_) break;
                if (!data::EinzelteilReaktivieren(nr, mengenArtikel_)) break;  // the failure has been shown
                nachReaktivierenAktualisieren(nr, mengenArtikel_);
                ++reaktiviert;
            }
            AchtungSound();
            dialogs::meldung(QStringLiteral("Es wurden ") + zahl(reaktiviert) +
                                 QStringLiteral(" Artikel reaktiviert.\nDiese Artikel können nun gezählt werden."),
                             Knöpfe::ok, Symbol::ausruf, QStringLiteral("Hinweis"));
            Command17_Click();
        }
        // A kit member's options carry no action: the panel stays until Abbrechen.
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

// Adds one piece to the article's total in column 2 and to its rest in column 5. With 10 pieces, 2
// out and 3 counted, the row goes from 10 and 5 to 11 and 6. Rows not shown are passed over.
void Inventur::nachReaktivierenAktualisieren(std::int32_t inventarNr, std::int32_t artikelID)
{
    const int z = teilzeile(inventarNr);
    if (z >= 0) Sollbestand->setzeText(z, 6, QString());
    orteZählen(artikelID, 2, 1, 5, 1, false);
}

// --- undo ----------------------------------------------------------------------------------

void Inventur::Rück_Click()
{
    // Kept because SollbestandAktuell rebuilds the list; setting it again afterwards holds the
    // user's place.
    const int oben = Sollbestand->obersteZeile();
    const int zeile = Sollbestand->zeile();
    if (zeile < 3 || Sollbestand->hintergrund(zeile, 1) == kGrau) {
        Rück->setEnabled(false);
        return;
    }
    const auto nr = static_cast<std::int32_t>(zellzahl(Sollbestand->text(zeile, 2)));
    // The count as it stands when asked: taken back only while it is that
    // one, not one another station made after taking this one back.
    double gesehen = 0;
    // Built in the same form as columns 4 and 5 are joined below. A count of 5 March 2024 by Meier
    // gives "05.03.24 |Meier"; the blank after the date belongs to the comparison. An item not
    // counted leaves the text empty.
    QString gezeigt;
    const auto artikel = static_cast<std::int32_t>(zellzahl(Sollbestand->text(zeile, 0)));
    try {
        const Wert person = db().einzelwert(
            QStringLiteral("SELECT PersonalID FROM Inventur WHERE InventurID = ? AND InventarNr = ?"),
            {Wert(inventur_), Wert(nr)});
        gesehen = isgezählt(nr, inventur_);
        // The count the row shows, by its day and its counter: one another
        // station took back or counted anew since then is not undone.
        if (gesehen != 0)
            gezeigt = (gesehen > 0 ? platform::db::datumAus(gesehen).toString(QStringLiteral("dd.MM.yy ")) : QString()) +
                      QLatin1Char('|') + data::GetSuchname(static_cast<std::int32_t>(person.alsGanzzahl()));
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    const QString zeigt = Sollbestand->text(zeile, 4) + QLatin1Char('|') + Sollbestand->text(zeile, 5);
    // A row without a count joins to a lone "|", which is treated as empty so that it equals the
    // empty text of an uncounted item.
    if (gezeigt != (zeigt == QStringLiteral("|") ? QString() : zeigt)) {
        dialogs::meldung(kZählungGeändert, Knöpfe::ok, Symbol::ausruf, kWächter);
        SollbestandAktuell();
        Sollbestand->setzeObersteZeile(oben);
        orteZeileLesen(artikel, false);
        Text2->setFocus();
        return;
    }
    if (dialogs::meldung(QStringLiteral("Soll die Zählung von InventarNr ") + zahl(nr) + QStringLiteral(" rückgängig gemacht werden?"),
                         Knöpfe::okAbbrechen, Symbol::frage, QStringLiteral("Vorbix")) != Knopf::ok) {
        Text2->setFocus();
        return;
    }
    try {
        // The row shows only the day, but this compares the whole stored time. A new count made
        // after the question, even on the same day by the same person, therefore stays. The test
        // for <> 0 keeps an uncounted row from matching when gesehen is 0.
        const int geändert = db().ausführen(QStringLiteral("UPDATE Inventur SET gezählt = 0, PersonalID = 0 "
                                                           "WHERE InventurID = ? AND InventarNr = ? AND gezählt <> 0 AND gezählt = ?"),
                                            {Wert(inventur_), Wert(nr), Wert(gesehen)});
        // A count another station took back, or counted anew, since the
        // question: nothing is undone, and the user is told why. (A row that
        // was not counted when asked has nothing to undo.)
        if (geändert == 0 && gesehen != 0)
            dialogs::meldung(kZählungGeändert, Knöpfe::ok, Symbol::ausruf, kWächter);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    SollbestandAktuell();
    Sollbestand->setzeObersteZeile(oben);
    // Read again: another station may have taken the count back meanwhile.
    orteZeileLesen(artikel, false);
    Text2->setFocus();
}

// --- counting by quantity ------------------------------------------------------------------

void Inventur::mengeÖffnen(std::int32_t artikelID)
{
    mengenArtikel_ = artikelID;
    std::int32_t id = artikelID;
    std::int16_t herkunft = 1;
    Frame5->setTitle(data::GetArtikelbezeichnung(id, herkunft));
    data::RahmenZentrieren(Frame5, this);
    menutod();
    Text4->clear();
    Text4->setFocus();
    Command5->setEnabled(false);
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(Command6);
}

// Column 3 decides the way: with "Ja" the item's row is merely selected and nothing is counted;
// otherwise the quantity panel opens for the row's article.
void Inventur::Sollbestand_DblClick(int zeile)
{
    if (zeile < 2 || Sollbestand->text(zeile, 0).trimmed().isEmpty()) return;
    menutod();
    if (Sollbestand->text(zeile, 3) == QStringLiteral("Ja")) {
        InventarNrBuchen(static_cast<std::int32_t>(zellzahl(Sollbestand->text(zeile, 2))));
        menuwach();
        return;
    }
    mengenArtikel_ = static_cast<std::int32_t>(zellzahl(Sollbestand->text(zeile, 0)));
    Frame5->setTitle(Sollbestand->text(zeile, 1));
    // The preset 1 is marked, so typing replaces it, and since it is already a valid number OK is
    // available at once.
    Text4->setText(QStringLiteral("1"));
    data::RahmenZentrieren(Frame5, this);
    Text4->setFocus();
    data::TextMarkieren(Text4);
    Command5->setEnabled(true);
    setzeStandardknopf(Command5);
    setzeAbbruchknopf(Command6);
}

// Writes nothing to the database; it moves the list's current row to the item, if the list shows
// it.
void Inventur::InventarNrBuchen(std::int32_t inventarNr)
{
    const int z = teilzeile(inventarNr);
    if (z >= 0) Sollbestand->setzeZeile(z);
}

// Only switches OK on. The range is left to Command5_Click, which also turns away a box emptied
// again afterwards.
void Inventur::Text4_KeyUp()
{
    if (data::GetZahlwert(Text4->text()) > 0) {
        Command5->setEnabled(true);
        setzeStandardknopf(Command5);
    }
}

// Checks the typed number, then lets alsgezähltbuchenMassenartikel book it. A shortage leads to
// the error panel; the other outcomes end the entry.
void Inventur::Command5_Click()
{
    // With the usual rounding mode 2.5 becomes 2 and 3.5 becomes 4. 0.5 becomes 0 and is refused,
    // as is 32767.5, which becomes 32768.
    const double wert = std::nearbyint(data::GetZahlwert(Text4->text()));  // halves to even
    // Written as a negated range, so a value that is not a number is refused too.
    if (!(wert >= 1 && wert <= 32767)) {
        dialogs::meldung(QStringLiteral("Die Anzahl liegt außerhalb des zulässigen Bereichs!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        Text4->setFocus();
        data::TextMarkieren(Text4);
        return;
    }
    // Kept apart from zuBuchen_, which may be lowered while booking; reactivating deleted pieces
    // still needs the number typed.
    eingegeben_ = static_cast<int>(wert);
    Frame5->hide();
    try {
        // mengeÖffnen does not check this, so an article that needs barcodes is stopped here,
        // before anything is booked.
        if (data::istBarcodeErforderlich(mengenArtikel_, 1)) {
            dialogs::meldung(QStringLiteral("Dieser Artikel muss mit Erfassung des Barcodes gezählt werden!"), Knöpfe::ok, Symbol::ausruf,
                             kWächter);
            menuwach();
            return;
        }
        // The number typed is compared with the article's rest as it is
        // stored when the count is booked, not as the overview last showed
        // it: pieces booked back or issued since count as they are now.
        zuBuchen_ = eingegeben_;
        const int gebucht = alsgezähltbuchenMassenartikel(mengenArtikel_, zuBuchen_);
        if (gebucht == kInventurFehlt) {
            menuwach();
            return;
        }
        if (gebucht < 0) {
            // More than the rest, or fewer open now: the panel offers what can be booked.
            Fehler(0);
            // Leaves without menuwach, because Fehler has just called menutod for its panel; the
            // panel's own buttons end that state.
            return;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    menuwach();
}

void Inventur::Command6_Click()
{
    Frame5->hide();
    menuwach();
    Text2->setFocus();
}

// Marks the given number of the article's open rows as counted, all of them or none. Gives the
// number marked; -1 when fewer can be booked, with zuBuchen_ set to what is possible; or
// kInventurFehlt when the stocktaking is gone. A database error is shown here and gives 0.
int Inventur::alsgezähltbuchenMassenartikel(std::int32_t artikelID, int anzahl)
{
    // The rows open for counting are the article's snapshot rows not yet
    // counted and not written off, of pieces found in the house: an item with
    // an open issue row of its own is out at a customer and never marked; an
    // item whose place names an order that still holds pieces of the article
    // (issued by count) comes last, after every other one.
    static const QString kOffen = QStringLiteral(
        "FROM Inventur AS I INNER JOIN Einzelteile AS E ON E.InventarNr = I.InventarNr "
        "WHERE I.InventurID = ? AND I.ArtikelbezeichnungID = ? AND I.gezählt = 0 AND I.gelöscht = False "
        "AND NOT EXISTS (SELECT 1 FROM Kommissionen AS K WHERE K.InventarNr = I.InventarNr AND Nz(K.LieferantID, 0) = 0 "
        "AND K.HerkunftID = 1 AND K.Anzahl > Nz(K.Anzahlzurück, 0))");
    int markiert = 0;
    // -1 stands for not read. Both shortage checks at the end require offen >= 0, so neither a
    // failed read nor a count of 0 is taken for a shortage.
    long long offen = -1;
    long long rest = -1;
    bool weg = false;
    if (anzahl > 0) {
        try {
            // Counted and checked in one transaction: rows another station
            // counted since the entry opened are not there to mark any more,
            // and then nothing is marked and the panel offers what is left.
            // A stocktaking deleted meanwhile has no rows open
            // either, and nothing over is a surplus: it is told as gone.
            Transaktion t(db());
            weg = !inventurOffen();
            // The throw leaves the block and ends the transaction first; the message appears only
            // afterwards, so no write lock is held while it waits for the user.
            if (weg) throw Weg{};
            // More than the overview's rest (its items less those out and
            // those counted), read now under the write lock, is a surplus:
            // the panel offers the rest.
            const Übersichtszahlen z = übersichtszahlen(inventur_, artikelID).value(artikelID);
            // With 10 pieces, 2 out and 3 counted, the rest is 5. It is computed from the
            // overview's figures, while offen counts the single rows that may be marked, so the
            // two can differ and both must suffice.
            rest = z.teile - z.unterwegs - z.gezählt;
            offen = db().einzelwert(QStringLiteral("SELECT Count(*) ") + kOffen, {Wert(inventur_), Wert(artikelID)}).alsGanzzahl();
            if (anzahl <= rest && offen >= anzahl) {
                // The count is a whole number in 1 to 32767, written as digits.
                markiert = db().ausführen(
                    QStringLiteral("UPDATE Inventur SET gezählt = ?, PersonalID = ? WHERE ID IN (SELECT TOP %1 I.ID ").arg(anzahl) + kOffen +
                        QStringLiteral(" ORDER BY IIf(Nz((SELECT Sum(K.Anzahl - Nz(K.Anzahlzurück, 0)) FROM Kommissionen AS K "
                                       "WHERE K.InventarNr = 0 AND Nz(K.LieferantID, 0) = 0 AND K.HerkunftID = 1 AND K.ArtikelID = I.ArtikelbezeichnungID "
                                       "AND E.Lagerort = 'Auftrag ' & K.AuftragID), 0) > 0, 1, 0), I.ID)"),
                    {Wert(QDateTime::currentDateTime()), Wert(person_), Wert(inventur_), Wert(artikelID)});
                // Confirmed only when rows were marked. On a shortage the transaction ends
                // unconfirmed, and there is nothing in it to lose.
                t.bestätigen();
            }
        } catch (const Weg&) {
            // Rolled back, nothing written: told below.
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
            // Sets everything back, since the error may have come after some of the values were
            // read or the rows marked; the checks below then report neither a shortage nor a
            // success.
            offen = -1;
            rest = -1;
            markiert = 0;
        }
    }
    if (weg) {
        dialogs::meldung(kInventurWeg, Knöpfe::ok, Symbol::ausruf, kWächter);
        inventurEntfernt();
        return kInventurFehlt;
    }
    // Both views are read anew also after a shortage, so the user sees the figures on which the
    // new offer rests.
    orteZeileLesen(artikelID, true);
    SollbestandAktuell();
    if (offen >= 0 && anzahl > rest) {
        // The rest can be negative when more is out or counted than there are pieces; it is then
        // offered as 0. The upper limit is the same 32767 that Command5_Click allows.
        zuBuchen_ = static_cast<int>(std::clamp(rest, 0LL, 32767LL));
        return -1;
    }
    if (offen >= 0 && offen < anzahl) {
        // The rest would have sufficed, but too few rows are open: with 5 typed, a rest of 5 and 4
        // open rows, 4 are offered. The cast cannot overflow, as offen is below anzahl here.
        zuBuchen_ = static_cast<int>(offen);
        return -1;
    }
    return markiert;
}

// Replaces the article's overview figures with those now stored, so counts from other stations
// come in too. The row is looked up first; an article not shown costs no query.
void Inventur::orteZeileLesen(std::int32_t artikelID, bool markieren)
{
    int z = -1;
    for (int r = 2; r < Orte->zeilen() && z < 0; ++r)
        if (Orte->hintergrund(r, 1) != kGrau && zellzahl(Orte->text(r, 0)) == artikelID) z = r;
    if (z < 0) return;
    long long teile = 0, unterwegs = 0, gezählt = 0;
    try {
        // The figures as the overview builds them, for this one article.
        const Übersichtszahlen z = übersichtszahlen(inventur_, artikelID).value(artikelID);
        teile = z.teile;
        unterwegs = z.unterwegs;
        gezählt = z.gezählt;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        // The row keeps its old figures rather than showing the zeros the variables start with.
        return;
    }
    Orte->hide();
    Orte->setzeText(z, 2, zahl(teile));
    Orte->setzeText(z, 3, zahl(unterwegs));
    Orte->setzeText(z, 4, QString::number(gezählt));
    // The same rest that alsgezähltbuchenMassenartikel computes; the two formulas must stay alike,
    // or the panel would offer a number that differs from the one on screen.
    Orte->setzeText(z, 5, QString::number(teile - unterwegs - gezählt));
    if (markieren) {
        Orte->setzeZeile(z);
        data::ZeileMarkieren(*Orte);
    }
    Orte->show();
    if (markieren) Orte->setzeObersteZeile(z);
}

} // namespace stock
