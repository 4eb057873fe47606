// New containers (the new-container frame: a type, an article, its items as
// containers with running numbers) and deleting a container.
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

#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <optional>

namespace warehouse {

using namespace containerfenster;

// The new-container frame.
void Containerbearbeiten::anlegenAufbauen(QWidget* fl)
{
    Frame4 = ctl::rahmen(fl, QStringLiteral("Frame4"), QString(), 0, 0, 6000, 7600);
    ctl::beschriftung(Frame4, QStringLiteral("Auswahl Containertyp"), 120, 120, 3000);
    Combo5 = combo(Frame4, QStringLiteral("Combo5"), 120, 360, 4000);
    Command7 = ctl::knopf(Frame4, QStringLiteral("Command7"), QStringLiteral("&Neu"), 4300, 300, 1500);
    ctl::beschriftung(Frame4, QStringLiteral("Auswahl Artikelgruppe"), 120, 800, 3000);
    Combo6 = combo(Frame4, QStringLiteral("Combo6"), 120, 1040, 5700);
    ctl::beschriftung(Frame4, QStringLiteral("Auswahl Artikel"), 120, 1480, 3000);
    Combo7 = combo(Frame4, QStringLiteral("Combo7"), 120, 1720, 5700);
    ctl::beschriftung(Frame4, QStringLiteral("Auswahl Barcode"), 120, 2160, 3000);
    List3 = ctl::neu<QListWidget>(Frame4, QStringLiteral("List3"), 120, 2400, 3000, 3000);
    ctl::beschriftung(Frame4, QStringLiteral("Eingabe Barcode"), 3300, 2160, 2500);
    Text3 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text3"), 3300, 2400, 2500, 315);
    ctl::beschriftung(Frame4, QStringLiteral("Der Container erhält die Nr. "), 3300, 3000, 2500);
    Label20 = ctl::neu<QLabel>(Frame4, QStringLiteral("Label20"), 3300, 3300, 2500, 285);
    Command4 = ctl::knopf(Frame4, QStringLiteral("Command4"), QStringLiteral("Ok"), 120, 6900, 1800);
    Command5 = ctl::knopf(Frame4, QStringLiteral("Command5"), QStringLiteral("Alle als Container"), 2040, 6900, 1900);
    Command6 = ctl::knopf(Frame4, QStringLiteral("Command6"), QStringLiteral("Abbrechen"), 4060, 6900, 1800);
    Command4->setToolTip(QStringLiteral("Erstellt einen neuen Container"));
    Command5->setToolTip(QStringLiteral("Erstellt einen neuen Container"));
    Command6->setToolTip(QStringLiteral("Bricht die Eingabe ab"));
    Command7->setToolTip(QStringLiteral("Öffnet die Eingabe eines neuen Containertyps"));
    Frame4->hide();
}

// Opens the frame in a blank state: types and article groups are read afresh, and whatever depends
// on a choice is emptied. menutod() has its counterpart in Command6_Click, which calls menuwach()
// when the frame closes.
void Containerbearbeiten::ContainerNeu_Click()
{
    if (!schreibrecht()) return;
    menutod();
    // Centred at the size it was scaled to with the window.
    data::RahmenZentrieren(Frame4, this);
    data::ListeFüllen(Combo5, QStringLiteral("SELECT Name, ContainerTypID FROM Containertypen WHERE gelöscht = false ORDER BY Name"),
                      QStringLiteral("Name"), QStringLiteral("ContainerTypID"));
    // No type is preselected. Combo5_Click, Command4_Click and Command5_Click read a negative
    // index as "no type chosen", so the user has to pick one before anything can be saved.
    Combo5->setCurrentIndex(-1);
    data::ListeFüllen(Combo6, QStringLiteral("SELECT Artikelgruppe, ArtikelgruppenID FROM Artikelgruppen WHERE gelöscht = false ORDER BY Artikelgruppe"),
                      QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
    Combo6->setCurrentIndex(-1);
    Combo7->clear();
    List3->clear();
    // Both buttons wait for a choice: List3_Click enables Command4 once an item is picked,
    // Combo7_Click enables Command5 once an article is picked.
    Command4->setEnabled(false);
    Command5->setEnabled(false);
    // There is no default button while no item is picked; List3_Click makes Command4 the default
    // later.
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(Command6);
    Text3->clear();
    Label20->clear();
    Frame4->show();
    Frame4->raise();
    Combo5->setFocus();
}

// Shows the number the next container of this type would get. It is a preview only and reserves
// nothing: Command4_Click asks for the number again when it saves.
void Containerbearbeiten::Combo5_Click()
{
    if (Combo5->currentIndex() < 0) return;
    try {
        Label20->setText(zahl(GetNächsteContainerNummer(ctl::kurztextAus(Combo5->currentText()))));
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

// Fills Combo7 with the articles of the group, followed by its combination articles. Both kinds
// share one list, and the sign of the stored id tells them apart: article 12 is stored as 12,
// combination article 12 as -12. The items listed for the previous article are dropped at once.
void Containerbearbeiten::Combo6_Click()
{
    const std::int32_t gruppe = comboId(Combo6);
    Combo7->clear();
    List3->clear();
    Command5->setEnabled(false);
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelBezeichnung, ArtikelBezeichnungID FROM ArtikelBezeichnungen "
                                                     "WHERE ArtikelgruppenID = ? AND gelöscht = false ORDER BY ArtikelBezeichnungID"),
                                      {Wert(gruppe)});
        for (; !rs.eof(); rs.nächsterDatensatz())
            Combo7->addItem(ctl::eintrag(rs.feld(0).alsText(), rs.feld(1).alsGanzzahl()));
        auto k = db().öffneRecordset(QStringLiteral("SELECT KombiArtikelBezeichnung, KombiArtikelID FROM KombiArtikel "
                                                    "WHERE ArtikelgruppenID = ? AND gelöscht = false ORDER BY KombiArtikelID"),
                                     {Wert(gruppe)});
        // Negated because the two tables number their rows independently; with plain ids an
        // article and a combination article could carry the same value in this list.
        for (; !k.eof(); k.nächsterDatensatz()) Combo7->addItem(ctl::eintrag(k.feld(0).alsText(), -k.feld(1).alsGanzzahl()));
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    // Qt makes the first entry current when items are added to an empty combo box. Without this
    // reset the first article would look chosen although Combo7_Click has not run for it.
    Combo7->setCurrentIndex(-1);
}

// Lists the additional codes of the article's items that are not deleted. Items with the code '0'
// are left out, so they cannot be picked here one by one, while Command5_Click still covers them.
void Containerbearbeiten::Combo7_Click()
{
    if (Combo7->currentIndex() < 0) return;
    List3->clear();
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Zusatzcode FROM Einzelteile WHERE ArtikelBezeichnungID = ? AND gelöscht = false "
                                                     "AND Zusatzcode <> '0' ORDER BY Zusatzcode"),
                                      {Wert(comboId(Combo7))});
        for (; !rs.eof(); rs.nächsterDatensatz()) List3->addItem(rs.feld(0).alsText());
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    // Command5_Click reads the items from the database and not from List3, so it is offered even
    // when the list stays empty.
    Command5->setEnabled(true);
}

// Copies the picked code into Text3, because Command4_Click takes the item from that field and
// never looks at the list selection.
void Containerbearbeiten::List3_Click()
{
    if (!List3->currentItem()) return;
    Command4->setEnabled(true);
    setzeStandardknopf(Command4);
    Text3->setText(List3->currentItem()->text());
}

// Selects group and article as if chosen by hand. The order is fixed: Combo6_Click fills Combo7,
// so the article can be looked up only after it, and Combo7_Click then fills List3. Returns false
// when one of the two is not in its list; the group may already have been switched by then.
bool Containerbearbeiten::artikelWählen(std::int32_t gruppe, std::int32_t artikel)
{
    if (!ctl::eintragWählen(Combo6, gruppe)) return false;
    Combo6_Click();
    if (!ctl::eintragWählen(Combo7, artikel)) return false;
    Combo7_Click();
    return true;
}

// A scan, ended by Enter, goes the whole way: it finds the item, selects its group and article,
// picks its code in List3 and runs Command4_Click. The container type has to be chosen beforehand,
// since Command4_Click refuses without one.
void Containerbearbeiten::Text3_KeyPress(int& taste)
{
    if (taste != 13) return;
    // Cleared before the returns below, so the caller gets the same 0 whatever comes of the scan.
    taste = 0;
    const std::int32_t nr = gerätAusScan(Text3->text());
    // 0 means that no item was recognised; the field is emptied for the next scan.
    if (nr == 0) {
        Text3->clear();
        return;
    }
    const std::int32_t artikel = data::GetArtikelOderKombiArtikelID(nr);
    if (artikel == 0) return;
    if (!artikelWählen(data::GetArtikelgruppenID(artikel), artikel)) return;
    // Read after artikelWählen, which has refilled List3 with the codes of this article. An item
    // whose code is not listed, such as one with '0', falls through the loop to the message at the
    // end.
    const QString code = data::GetZusatzcode(nr);
    for (int i = 0; i < List3->count(); ++i)
        if (List3->item(i)->text() == code) {
            // The steps build on each other: the row must be current for List3_Click, and
            // List3_Click writes the code into Text3, from which Command4_Click reads it.
            List3->setCurrentRow(i);
            List3_Click();
            Command4_Click();
            return;
        }
    dialogs::meldung(QStringLiteral("Artikel konnte nicht erkannt werden!"), Knöpfe::ok, Symbol::ausruf, kWächter);
}

// Makes one item a container. The tests run first, then the question about the barcode option,
// then one transaction that repeats the tests, draws the number and writes the row. After a
// refusal the frame stays open for another item; after success it closes and the new container is
// selected.
void Containerbearbeiten::Command4_Click()
{
    const std::int32_t nr = data::GetInventarNrausBarcode(Text3->text());
    const std::int32_t typID = comboId(Combo5);
    if (Combo5->currentIndex() < 0) {
        dialogs::meldung(QStringLiteral("Erst Containertyp auswählen!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        return;
    }
    if (nr == 0) {
        dialogs::meldung(QStringLiteral("Artikel konnte nicht erkannt werden!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        return;
    }
    const QString typ = ctl::kurztextAus(Combo5->currentText());
    const std::int32_t artikel = comboId(Combo7);
    // Declared out here because the id is still needed after the transaction, for the selection at
    // the end.
    std::int32_t neu = 0;
    // The tests that refuse the item; run before the question and again
    // under the write lock, where another workstation can no longer make it
    // a container or issue it.
    auto prüfen = [&]() -> std::optional<QString> {
        if (data::istContainer(nr)) return QStringLiteral("Dieses Gerät ist bereits als Container definiert!");
        // Only an item that is out now is refused; one back from its order may become a container.
        if (const std::int32_t auftrag = auftragDesGeräts(nr))
            return QStringLiteral("Dieses Gerät ist für den Auftrag ") + zahl(auftrag) + QStringLiteral(" zugebucht!\n");
        // The barcode field stays editable: its item must be one of the article chosen.
        if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE InventarNr = ? AND ArtikelBezeichnungID = ?"),
                            {Wert(nr), Wert(artikel)})
                .alsGanzzahl() == 0)
            return QStringLiteral("Dieses Gerät gehört nicht zum gewählten Artikel!");
        // No value means the item is accepted; otherwise the value is the text of the message to
        // show.
        return std::nullopt;
    };
    // The common answer to a refusal by either run of the tests: show the reason, empty the field
    // and put the cursor there for the next scan.
    auto abweisen = [this](const QString& text) {
        dialogs::meldung(text, Knöpfe::ok, Symbol::ausruf, kWächter);
        Text3->clear();
        Text3->setFocus();
    };
    try {
        // This first run spares the user a question about an item that would be refused anyway.
        if (const auto grund = prüfen()) return abweisen(*grund);
        // Only decided here. The option is written inside the transaction, so the article stays
        // unchanged if the user cancels or the item is refused after all.
        const bool setzen = !data::istBarcodeErforderlich(artikel, 1);
        if (setzen && dialogs::meldung(QStringLiteral("Container müssen per Barcode erkennbar sein!\nDiese Option automatisch setzen?"),
                                       Knöpfe::okAbbrechen, Symbol::ausruf, QStringLiteral("Mitteilung")) != Knopf::ok)
            return;
        try {
            // Opened only after the question is answered, so no lock is held while a dialog waits
            // for the user.
            platform::db::Transaktion t(db());
            // Thrown and not answered on the spot: leaving the block ends the transaction first,
            // and only then does the handler open the message.
            if (const auto grund = prüfen()) throw Abgelehnt{*grund};
            if (setzen)
                db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET Barcodeerf = true WHERE ArtikelBezeichnungID = ?"), {Wert(artikel)});
            // Read anew inside the transaction instead of being taken from Label20. If the label
            // showed 8 and another workstation has saved its own 8 meanwhile, the value read here
            // is the one that counts.
            const std::int16_t lfd = GetNächsteContainerNummer(typ);
            // The row may be a deleted one taken again, so order, lock, supplier and deletion mark
            // are set explicitly; otherwise values of its former use could remain. Command5_Click
            // writes the same columns in its own SQL, so a column added here is needed there too.
            const data::Feldwerte werte{{QStringLiteral("InventarNr"), Wert(nr)},
                                        {QStringLiteral("ArtikelID"), Wert(artikel)},
                                        {QStringLiteral("HerkunftID"), Wert(1)},
                                        {QStringLiteral("Name"), Wert(typ)},
                                        {QStringLiteral("lfdNr"), Wert(static_cast<int>(lfd))},
                                        {QStringLiteral("AuftragID"), Wert(0)},
                                        {QStringLiteral("gesperrt"), Wert(QStringLiteral("0"))},
                                        {QStringLiteral("LieferantID"), Wert(0)},
                                        {QStringLiteral("gelöscht"), Wert(false)}};
            neu = static_cast<std::int32_t>(
                data::gelöschteZeileOderNeue(db(),
                                             data::GelöschteZeilen{QStringLiteral("Container"), QStringLiteral("ContainerID"), QString(), kNiemandNenntIhn},
                                             werte));
            t.bestätigen();
        } catch (const Abgelehnt& a) {
            return abweisen(a.text);
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // Closes the frame the same way as cancelling does, then selects the type and, after it, the
    // new container.
    Command6_Click();
    typWählen(typID);
    containerWählen(neu);
}

// Turns the article's items that are not deleted into containers of the chosen type, all in one
// transaction, so an error on one item leaves the others unchanged too. For each item it either
// skips, rewrites an existing container row or inserts a new one.
void Containerbearbeiten::Command5_Click()
{
    if (Combo5->currentIndex() < 0) {
        dialogs::meldung(QStringLiteral("Erst Containertyp auswählen!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        return;
    }
    const QString typ = ctl::kurztextAus(Combo5->currentText());
    const std::int32_t artikel = comboId(Combo7);
    if (dialogs::meldung(QStringLiteral("Wollen Sie wirklich alle \n") + ctl::kurztextAus(Combo7->currentText()) +
                             QStringLiteral("\nals Container des Typs\n") + typ + QStringLiteral("\ndefinieren?"),
                         Knöpfe::jaNein, Symbol::frage, QStringLiteral("Sicherheitsabfrage")) != Knopf::ja)
        return;
    try {
        platform::db::Transaktion t(db());
        // Written-off items stay what they are.
        auto teile = db().öffneRecordset(QStringLiteral("SELECT InventarNr FROM Einzelteile WHERE ArtikelBezeichnungID = ? AND gelöscht = false "
                                                        "ORDER BY InventarNr"),
                                         {Wert(artikel)});
        for (; !teile.eof(); teile.nächsterDatensatz()) {
            const Wert nr = teile.feld(0);
            // A deleted row is taken again only when nothing names it any
            // more: revived, it would take back the live entries of a
            // staging done, and count as staged.
            auto c = db().öffneRecordset(QStringLiteral("SELECT ContainerID, Name, gelöscht FROM Container WHERE InventarNr = ? "
                                                        "AND (gelöscht = false OR (") +
                                             kNiemandNenntIhn + QStringLiteral(")) ORDER BY ContainerID"),
                                         {nr});
            // The item's live container is rewritten, else its first row: a
            // deleted row revived beside a live one would give the item two.
            std::int32_t zeile = 0, lebendeZeile = 0;
            bool überspringen = false;
            for (; !c.eof(); c.nächsterDatensatz()) {
                const bool lebend = !c[QStringLiteral("gelöscht")].alsBool();
                const auto id = static_cast<std::int32_t>(c[QStringLiteral("ContainerID")].alsGanzzahl());
                // Already a container of this type: it keeps its number, so a second run does not
                // renumber it. The comparison ignores case and outer blanks, so "Box " and "box"
                // count as the same type.
                if (lebend && c[QStringLiteral("Name")].alsText().trimmed().compare(typ, Qt::CaseInsensitive) == 0) überspringen = true;
                // A container out on an order keeps its type and its order.
                if (lebend && !data::istContainerFrei(id)) überspringen = true;
                if (zeile == 0) zeile = id;
                if (lebend && lebendeZeile == 0) lebendeZeile = id;
            }
            // Example: row 3 is deleted and named by nothing, row 7 is live, free and of another
            // type. The loop leaves zeile at 3 and lebendeZeile at 7, and this line makes 7 the
            // row to rewrite.
            if (lebendeZeile != 0) zeile = lebendeZeile;
            // Passes over this item only, and before a number is drawn for it; the remaining items
            // are still handled.
            if (überspringen) continue;
            // Asked again for each item, because the previous pass may just have stored a
            // container of this type.
            const std::int16_t lfd = GetNächsteContainerNummer(typ);
            // The order matches the placeholders of both statements below. The UPDATE needs one
            // value more, the ContainerID, which is appended to a copy.
            const QList<Wert> werte{nr, Wert(artikel), Wert(typ), Wert(static_cast<int>(lfd)), Wert(Bearbeiter), Wert(QDateTime::currentDateTime())};
            // 0 means the query found neither a live row nor a deleted one that may be taken
            // again, so a new row is inserted.
            if (zeile != 0) {
                QList<Wert> p = werte;
                p.append(Wert(zeile));
                db().ausführen(QStringLiteral("UPDATE Container SET InventarNr = ?, ArtikelID = ?, HerkunftID = 1, Name = ?, lfdNr = ?, "
                                              "letzteÄnderer = ?, letzteÄnderungDatum = ?, AuftragID = 0, gelöscht = false, gesperrt = '0', "
                                              "LieferantID = 0 WHERE ContainerID = ?"),
                               p);
            } else {
                db().ausführen(QStringLiteral("INSERT INTO Container (InventarNr, ArtikelID, HerkunftID, Name, lfdNr, letzteÄnderer, "
                                              "letzteÄnderungDatum, AuftragID, gelöscht, gesperrt, LieferantID) "
                                              "VALUES (?, ?, 1, ?, ?, ?, ?, 0, false, '0', 0)"),
                               werte);
            }
        }
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

// Takes back what ContainerNeu_Click set up: frame, default button, cancel button and menu.
// Command4_Click uses it as well to close after saving.
void Containerbearbeiten::Command6_Click()
{
    Frame4->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
}

// Hides the frame without the clean-up of Command6_Click; menu and button settings are left as
// they are when ContainertypNeu_Click takes over.
void Containerbearbeiten::Command7_Click()
{
    if (!schreibrecht()) return;
    Frame4->hide();
    ContainertypNeu_Click();
}

// Deletes the container and releases its contents. A container that is out on an order or staged
// for one is refused, both before the questions and again inside the transaction. The refusals are
// thrown as Abgelehnt, so one handler shows them all.
void Containerbearbeiten::ContainerLöschen_Click()
{
    if (!schreibrecht()) return;
    const std::int32_t c = aktuellerContainer();
    if (c == 0) return;
    // Fetched before the questions open, so that the first test and the deletion refer to the same
    // row.
    const data::GehalteneZeile container = gehaltenerContainer();
    const QString unterwegs = QStringLiteral("Der Container ist auf einem Auftrag unterwegs und kann nicht gelöscht werden!");
    const QString bereitgestellt = QStringLiteral("Der Container ist für einen Auftrag bereitgestellt und kann nicht gelöscht werden!");
    // Staged for an order it has not gone out on since. The entries of a
    // staging that is done keep naming the id, which is then not taken again
    // by a new case while they are live.
    auto istBereitgestellt = [c] { return bereitstellungOffen(c); };
    try {
        try {
            // Asked first, because the tests after it mean nothing for a container that no longer
            // exists.
            if (!data::zeileVorhanden(db(), container)) throw Abgelehnt{kContainerFehlt};
            if (!data::istContainerFrei(c)) throw Abgelehnt{unterwegs};
            if (istBereitgestellt()) throw Abgelehnt{bereitgestellt};
            // The count only decides whether to warn. The UPDATE further down marks whatever is
            // live in the container at that moment, including items packed while the questions
            // were open.
            const Wert inhalt =
                db().einzelwert(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE ContainerID = ? AND gelöscht = false"), {Wert(c)});
            if (inhalt.alsGanzzahl() > 0 &&
                dialogs::meldung(QStringLiteral("Dieser Container ist nicht leer !\nWenn Sie fortfahren werden diese Artikel freigegeben!"),
                                 Knöpfe::okAbbrechen, Symbol::keins, kWächter) != Knopf::ok)
                return;
            if (dialogs::meldung(QStringLiteral("Container wirklich löschen ?"), Knöpfe::okAbbrechen, Symbol::keins, kWächter) != Knopf::ok) return;
            // Begins after both questions; cancelling either of them returns with nothing to undo.
            platform::db::Transaktion t(db());
            // Another workstation may have issued or staged the container while the questions were open.
            if (!data::istContainerFrei(c)) throw Abgelehnt{unterwegs};
            if (istBereitgestellt()) throw Abgelehnt{bereitgestellt};
            // Container row and contents change in the same transaction, so no live contents are
            // left behind under a deleted container.
            data::zeileLöschen(db(), container);
            db().ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = true WHERE ContainerID = ? AND gelöscht = false"), {Wert(c)});
            t.bestätigen();
        } catch (const Abgelehnt& a) {
            dialogs::meldung(a.text, Knöpfe::ok, Symbol::ausruf, kWächter);
            // Gone meanwhile: the lists show what is there now.
            if (a.text == kContainerFehlt) Combo3_Click();
            return;
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        // The row is gone, so the selection on screen is out of date and is loaded again. After
        // other errors the display stays as it is.
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) Combo3_Click();
        return;
    }
    Combo3_Click();
}

} // namespace warehouse
