// The rental article of the article panel: the article list of the group,
// loading an article with its count and items, display and entry mode, a
// new article, a copy, a change under the article's lock, and the save.
#include "stock/bestand/bestandserfassung.h"

#include "data/geloeschte_zeilen.h"
#include "data/links.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/dialogs/dialoge.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "stock/bestand/intern.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
using namespace intern;

namespace {

void leeren(QWidget* w) { feldSetzen(w, QString()); }

// The columns of the article that its save writes from the window.
const QStringList& artikelspalten()
{
    // The order is a contract: artikelGezeigt() fills its map by these positions and
    // Command3_Click() pairs its value list with them by index. Position 0 is the group, 1 to 13
    // are the text boxes, 14 is the barcode tick and 15 the article number. A column added or
    // moved here has to move in both of those places too, or values land in the wrong column.
    static const QStringList spalten{QStringLiteral("ArtikelgruppenID"), QStringLiteral("ArtikelBezeichnung"),
                                     QStringLiteral("Hersteller"),       QStringLiteral("Typ"),
                                     QStringLiteral("Gewicht"),          QStringLiteral("Prozent"),
                                     QStringLiteral("Rechnungstext"),    QStringLiteral("Beschreibung"),
                                     QStringLiteral("Preis"),            QStringLiteral("Länge"),
                                     QStringLiteral("Breite"),           QStringLiteral("Höhe"),
                                     QStringLiteral("Volumen"),          QStringLiteral("Kosten"),
                                     QStringLiteral("Barcodeerf"),       QStringLiteral("ArtikelNr")};
    return spalten;
}

const QString kArtikelFehlt = QStringLiteral("Der Artikel ist nicht mehr vorhanden.");

} // namespace

// Takes the window's state as one text per column, keyed by column name. ArtikelÄndern_Click()
// keeps one such picture when the change begins and Command3_Click() takes a second one at the
// save; the difference between the two decides which columns are written.
QHash<QString, QString> Bestandserfassung::artikelGezeigt() const
{
    // Listed in column order, not in box number order: box i belongs to column i + 1. Text17, for
    // example, stands at index 11 and so gives column 12, "Volumen", after the three measures.
    const QList<QWidget*> felder{Text2, Text3,  Text4,  Text5,  Text6,  Text7,  Text8, Text16,
                                 Text18, Text19, Text20, Text17, Text42};
    QHash<QString, QString> gezeigt;
    gezeigt.insert(artikelspalten()[0], QString::number(gruppenID()));
    for (int i = 0; i < felder.size(); ++i) gezeigt.insert(artikelspalten()[i + 1], feldtext(felder[i]));
    // The tick is kept as text, so that it can be compared in the same way as the boxes.
    gezeigt.insert(artikelspalten()[14], Check4->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    gezeigt.insert(artikelspalten()[15], Text48->text());
    return gezeigt;
}

// Offers only the articles of the chosen group that are not marked as deleted, sorted by name. The
// id travels within the entry: Command3_Click() reads it back from the entry's text to find the
// article it has saved.
void Bestandserfassung::Combo2aktuell()
{
    data::ListeFüllen(Combo2,
                      QStringLiteral("SELECT * FROM ArtikelBezeichnungen WHERE ArtikelgruppenID = %1 "
                                     "AND gelöscht = false ORDER BY ArtikelBezeichnung")
                          .arg(gruppenID()),
                      QStringLiteral("ArtikelBezeichnung"), kArtikelID);
}

// Fills the boxes from whatever source the caller passes in: Combo2_Click() hands over the row
// just read, ArtikelÄndern_Click() the values its change has read. Both therefore show a value in
// the same form, which the later comparison of texts relies on.
void Bestandserfassung::artikelfelderZeigen(const std::function<Wert(const QString&)>& gespeichert)
{
    // A negative number of places means plain text, otherwise the value is formatted as a number
    // with that many decimals. A null empties the box instead of showing a zero, so an unknown
    // weight stays distinct from a weight of 0.
    auto zeigen = [&](QWidget* feld, const char* spalte, int stellen) {
        const Wert w = gespeichert(QString::fromUtf8(spalte));
        if (w.istNull())
            leeren(feld);
        else
            feldSetzen(feld, stellen < 0 ? w.alsText() : formatZahl(w.alsDouble(), stellen));
    };
    zeigen(Text2, "ArtikelBezeichnung", -1);
    zeigen(Text3, "Hersteller", -1);
    zeigen(Text4, "Typ", -1);
    zeigen(Text5, "Gewicht", 3);
    zeigen(Text17, "Volumen", 4);
    zeigen(Text6, "Prozent", 1);
    zeigen(Text16, "Preis", 2);
    zeigen(Text7, "Rechnungstext", -1);
    zeigen(Text8, "Beschreibung", -1);
    zeigen(Text18, "Länge", 3);
    zeigen(Text19, "Breite", 3);
    // A new height text recomputes the volume from the boxes.
    zeigen(Text20, "Höhe", 3);
    const Wert nr = gespeichert(QStringLiteral("ArtikelNr"));
    // A missing number is shown as one blank, not as an empty box. Command3_Click() turns only an
    // empty box into "0", so the blank passes through there unchanged.
    Text48->setText(nr.istNull() ? QStringLiteral(" ") : nr.alsText());
    zeigen(Text42, "Kosten", 2);
    Check4->setChecked(gespeichert(QStringLiteral("Barcodeerf")).alsBool());
}

// Loads everything that depends on the chosen article, in stages. Each database read here has its
// own error handling: a failed one shows its message, and the later stages still run. Without a
// chosen article nothing is touched, so the previous display remains.
void Bestandserfassung::Combo2_Click()
{
    if (Combo2->currentIndex() < 0) return;
    const long id = artikelID();
    Label11[3]->setText(QString::number(id));

    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"),
                                      {id});
        if (!rs.eof()) {
            artikelfelderZeigen([&](const QString& spalte) { return rs.feld(spalte); });

            QString linktext;
            // Caught separately, because the link text is only an addition: if the lookup fails,
            // linktext stays empty and the date and person of the last change are still shown.
            try {
                const bool link = data::istLinkVorhanden(13, static_cast<std::int32_t>(id));
                ArtikelLinksAnzeigen->setEnabled(link);
                linktext = link ? QStringLiteral("Link zu Artikel vorhanden") : QStringLiteral("Keine Links zu Artikel");
            } catch (const DbFehler& f) {
                fehlerZeigen(f);
            }
            StatusBar1->setzeText(1, linktext);
            const Wert am = rs.feld(QStringLiteral("aktualisiert"));
            const Wert von = rs.feld(QStringLiteral("letzteÄnderungPerson"));
            // Written only when both the time and the person are stored. This text replaces the
            // one set just before in the same field of the status bar, which is why the link text
            // is appended to it again.
            if (!am.istNull() && !von.istNull()) {
                StatusBar1->setzeText(1, QStringLiteral("Aktualisiert: ") +
                                             am.alsDatum().toString(QStringLiteral("dd.MM.yyyy")) +
                                             QStringLiteral(" von: ") +
                                             data::GetSuchname(static_cast<std::int32_t>(von.alsGanzzahl())) +
                                             QStringLiteral(" - ") + linktext);
            }
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }

    try {
        Label19[0]->setText(
            db().einzelwert(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE ArtikelbezeichnungID = ? "
                                           "AND gelöscht = False"),
                            {id})
                .alsText()
                .trimmed());
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }

    // Emptied before the query, so that a failure leaves an empty list and not the item numbers of
    // the article shown before.
    List3->clear();
    BestandsanzeigeAktuell();
    try {
        QStringList nummern;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT InventarNr FROM Einzelteile WHERE ArtikelbezeichnungID = ? "
                                                     "ORDER BY InventarNr"),
                                      {id});
        // The numbers are collected first and added in one go; an error halfway through the rows
        // therefore adds none of them.
        for (; !rs.eof(); rs.nächsterDatensatz()) nummern << rs.feld(0).alsText().trimmed();
        List3->addItems(nummern);
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }

    ZubehörAktuell(static_cast<long>(id), 1);
    Grid1Aktuell(static_cast<long>(id), 1);
    for (QWidget* w : QList<QWidget*>{Command21[3], Command23[0], Command39[0], Zubehör[0], Grid1[0]})
        w->setEnabled(true);
    ArtikelBarcodeTabelle->setEnabled(true);
    MNUWeitereArtikeldaten->setEnabled(true);
    Artikelkopieren->setEnabled(true);
    Command23[2]->setEnabled(false);
    Command23[3]->setEnabled(false);
    Command23[4]->setEnabled(false);
    if (comb->currentIndex() >= 0) Command23[1]->setEnabled(true);
    // Follows the selection in Combo5 in both directions, while the button before it is only
    // switched on here and otherwise keeps its state.
    Command39[4]->setEnabled(Combo5->currentIndex() >= 0);

    ArtikelAnWeitereDaten();
}

// Empties the labels of a single item. The loop begins at 1 because Label19[0] holds the article's
// item count, which Combo2_Click() has set just before calling this.
void Bestandserfassung::BestandsanzeigeAktuell()
{
    Label16->clear();
    for (int i = 1; i <= 5; ++i) Label19[i]->clear();
    Check1->setChecked(false);
    BestandÄnderungen->setEnabled(false);
    BestandLinks->menuAction()->setEnabled(false);
}

// Locks the boxes for display. Whether they are emptied as well depends on Bearbeitungsmodus:
// during a change the contents stay, otherwise they go. Callers must therefore set or reset the
// flag in the right order around this call.
void Bestandserfassung::ArtikelAnzeigeDarstellung()
{
    for (QWidget* w : artikelfelder()) {
        w->setStyleSheet(kWeiß);
        w->setEnabled(false);
        if (!Bearbeitungsmodus) leeren(w);
    }
    Check4->setEnabled(false);
    if (!Bearbeitungsmodus) Label19[0]->clear();
}

void Bestandserfassung::ArtikelEingabeDarstellung()
{
    for (QWidget* w : artikelfelder()) {
        w->setStyleSheet(kHellgelb);
        w->setEnabled(true);
    }
    Check4->setEnabled(true);
}

// Empties the article boxes whatever Bearbeitungsmodus says, unlike ArtikelAnzeigeDarstellung(),
// and leaves their colour and enabled state as they are.
void Bestandserfassung::ArtikelClear()
{
    for (QWidget* w : artikelfelder()) leeren(w);
    Label16->clear();
    Label19[0]->clear();
    leerenBisZweiZeilen(Zubehör[0]);
    leerenBisZweiZeilen(Grid1[0]);
    Command23[0]->setEnabled(false);
    Command39[0]->setEnabled(false);
    ArtikelLöschen->setEnabled(false);
    ArtikelÄndern->setEnabled(false);
}

// Sets the menu entries by the current selection: those that act on an existing article need one
// in Combo2, while a new article needs only a group in Combo1.
void Bestandserfassung::Artikel_Click()
{
    const bool artikel = Combo2->currentIndex() >= 0;
    ArtikelLöschen->setEnabled(artikel);
    ArtikelÄndern->setEnabled(artikel);
    ArtikelLinks->menuAction()->setEnabled(artikel);
    MNUWeitereArtikeldaten->setEnabled(artikel);
    const bool gruppe = Combo1->currentIndex() >= 0;
    ArtikelNeu->setEnabled(gruppe);
    // A disabled entry says what it waits for.
    ArtikelNeu->setToolTip(gruppe ? QString() : QStringLiteral("Erst eine Artikelgruppe wählen"));
}

void Bestandserfassung::ArtikelNeu_Click() { artikeleingabeÖffnen(true); }

void Bestandserfassung::Artikelkopieren_Click() { artikeleingabeÖffnen(false); }

// Opens the entry for an article that has no row yet. Nothing is stored and no id exists until
// Command3_Click() saves, so cancelling leaves no trace in the article table.
void Bestandserfassung::artikeleingabeÖffnen(bool leer)
{
    if (!schreibrecht()) return;
    menutod();
    if (!bearbeiterBestimmen()) return;
    // Sends the later save into the branch that creates a row. It also has to come before
    // ArtikelAnzeigeDarstellung(), which empties the boxes only while this flag is false.
    Bearbeitungsmodus = false;
    knöpfeSetzen(Command3, Command4);
    // A copy keeps the values of the article shown; a new article starts
    // without them, the barcode tick too.
    if (leer) {
        ArtikelAnzeigeDarstellung();
        Check4->setChecked(false);
    }
    ArtikelEingabeDarstellung();
    Frame2[0]->show();
    Frame2[0]->raise();
    Text2->setFocus();
}

void Bestandserfassung::ArtikelÄndern_Click()
{
    if (artikelID() <= 0) return;
    if (!schreibrecht()) return;
    if (!bearbeiterBestimmen()) return;
    // The article chosen once the staff question is answered.
    const long id = artikelID();
    if (id <= 0) return;
    // The article held by its name as stored: deleted meanwhile and its row
    // taken by another article, that one is not changed.
    Wert name;
    try {
        // An early answer only: "0" means that nobody holds the article. Another workstation can
        // still take it before the change begins, so the result of beginnen() below is what
        // counts.
        if (core::GetSperrinhaber(kArtikelTabelle, kArtikelID, id) != QStringLiteral("0")) {
            StatusBar1->setzeText(4, QStringLiteral("Artikel gesperrt"));
            return;
        }
        name = db().einzelwert(QStringLiteral("SELECT ArtikelBezeichnung FROM ArtikelBezeichnungen "
                                              "WHERE ArtikelbezeichnungID = ? AND gelöscht = False"),
                               {static_cast<std::int32_t>(id)});
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    StatusBar1->setzeText(4, QString());
    // The change begins with the article's lock and the article as stored now.
    artikelBearbeitung_.emplace(data::Satzbearbeitung::Art{
        {kArtikelTabelle, kArtikelID, id, {{QStringLiteral("ArtikelBezeichnung"), name}}, kArtikelFehlt},
        artikelspalten(),
        QStringLiteral("Der Artikel wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        true,
        kWächter,
        kFehlerform});
    // Without the lock the object is dropped at once; Command3_Click() accepts a change only while
    // this object exists and is running.
    if (!artikelBearbeitung_->beginnen()) {
        artikelBearbeitung_.reset();
        StatusBar1->setzeText(4, QStringLiteral("Artikel gesperrt"));
        return;
    }
    // Reloads the whole panel, including count, items and accessories. The boxes are then filled
    // once more from the values the change itself has read, because the save compares against
    // those and the row may have been altered between the two reads.
    Combo2_Click();
    const data::Satzbearbeitung& b = *artikelBearbeitung_;
    artikelfelderZeigen([&](const QString& spalte) { return b.gelesen(spalte); });
    // Taken after the boxes are filled, so it holds the formatted texts. A stored weight with more
    // than three decimals is thus no change merely because the box shows it shortened.
    artikelGezeigt_ = artikelGezeigt();
    menutod();
    // The article may move to another group.
    Combo1->setEnabled(true);
    ArtikelEingabeDarstellung();
    Command3->setEnabled(true);
    knöpfeSetzen(Command3, Command4);
    Frame2[0]->show();
    Frame2[0]->raise();
    // Set last, when the lock, the values read and the picture of the boxes are all in place.
    Bearbeitungsmodus = true;
}

// Saves the entry. After the checks, Bearbeitungsmodus decides between changing the held article
// and creating a row; both paths leave the id in the same variable and share the ending, which
// reloads the lists and selects that article.
void Bestandserfassung::Command3_Click()
{
    if (Combo1->currentIndex() < 0) {
        dialogs::meldung(QStringLiteral("Keine Artikelgruppe gewählt!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                         kWächter);
        return;
    }
    if (Text2->text().isEmpty()) {
        dialogs::meldung(QStringLiteral("Keine Kurzbezeichnung eingegeben!"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
        Text2->setFocus();
        return;
    }
    // Comes before the picture of the boxes is taken below, so that the filled-in "0" is part of
    // the comparison as well.
    if (Text48->text().isEmpty()) Text48->setText(QStringLiteral("0"));

    auto zahl = [](const QLineEdit* f) { return Wert(data::GetZahlwert(f->text())); };
    // The typed values for the database, in exactly the order of artikelspalten(). The texts in
    // jetzt serve only to detect a change; these values are what gets written.
    const QList<Wert> werte{Wert(static_cast<std::int32_t>(gruppenID())),
                            Wert(Text2->text()),
                            Wert(leerAlsBlank(Text3->text())),
                            Wert(leerAlsBlank(Text4->text())),
                            zahl(Text5),
                            zahl(Text6),
                            Wert(leerAlsBlank(feldtext(Text7))),
                            Wert(leerAlsBlank(feldtext(Text8))),
                            zahl(Text16),
                            zahl(Text18),
                            zahl(Text19),
                            zahl(Text20),
                            zahl(Text17),
                            zahl(Text42),
                            Wert(Check4->isChecked()),
                            Wert(Text48->text())};
    const QHash<QString, QString> jetzt = artikelGezeigt();
    QList<Feldeingabe> eingaben;
    for (int i = 0; i < artikelspalten().size(); ++i)
        eingaben.append({artikelspalten()[i], jetzt.value(artikelspalten()[i]), werte[i]});
    const data::Feldwerte änderung{{QStringLiteral("aktualisiert"), Wert(QDateTime::currentDateTime())},
                                   {QStringLiteral("letzteÄnderungPerson"), Wert(static_cast<std::int32_t>(Bearbeiter))}};

    long id = 0;
    if (Bearbeitungsmodus) {
        if (!artikelBearbeitung_ || !artikelBearbeitung_->läuft()) return;  // never a change without its article
        // The id comes from the row held since the change began, not from the selection in Combo2.
        id = static_cast<long>(artikelBearbeitung_->art().zeile.id);
        // Only the columns whose box shows something else than when the
        // change began, each compared with the value read: what another
        // workstation stored since in another column stays.
        using E = data::Satzbearbeitung::Ergebnis;
        const data::Feldwerte geändert = geänderteFelder(eingaben, artikelGezeigt_);
        const auto dazu = [&] {
            // The time and the person of the change, for the article under
            // the name it holds now.
            const data::Satzbearbeitung& b = *artikelBearbeitung_;
            // A copy, so that a changed owner condition applies to this one update and the running
            // change keeps its own.
            data::GehalteneZeile zeile = b.art().zeile;
            const QString spalte = QStringLiteral("ArtikelBezeichnung");
            const Wert name(Text2->text());
            // The row is recognised by its name. If "Leiter" is renamed to "Leiter lang" in this
            // save, a condition on the old name would no longer find the row when time and person
            // are written, so the new name takes its place.
            if (artikelGezeigt_.value(spalte) != Text2->text() && b.geändert(spalte, name)) zeile.besitzer = {{spalte, name}};
            data::zeileÄndern(db(), zeile, änderung);
        };
        switch (artikelBearbeitung_->speichern(geändert, dazu)) {
        case E::gespeichert:
            break;
        case E::geändert:
            // Told: the change ends and the window shows the article as stored.
            Command4_Click();
            // Command4_Click() leaves the typed texts in the boxes, since it runs in change mode;
            // only this reload replaces them with the stored values.
            Combo2_Click();
            return;
        case E::gesperrt:
        case E::fehlt:
            // Told: the change ends, and the lists show what is there now.
            Command4_Click();
            Combo1_Click();
            return;
        case E::fehler:
            // Nothing stored: the entry stays open with what was typed.
            return;
        }
    } else {
        data::Feldwerte alle = alleFelder(eingaben);
        // A row taken over from a deleted article is still marked as such, so the mark is cleared
        // together with writing all the columns of the window.
        alle << data::Feldwerte{{QStringLiteral("gelöscht"), Wert(false)}} << änderung;
        try {
            // Finding or adding the row and filling it belong together: a failure in between must
            // not leave a row that has a name but no further data.
            Transaktion t(db());
            // A deleted article is taken over with its id: the first in the table.
            id = static_cast<long>(data::gelöschteZeileOderNeue(
                db(), {kArtikelTabelle, kArtikelID}, {},
                {{QStringLiteral("ArtikelBezeichnung"), Text2->text()},
                 {QStringLiteral("gelöscht"), 0},
                 {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
            data::zeileÄndern(db(), {kArtikelTabelle, kArtikelID, id, {}, kArtikelFehlt, false}, alle);
            t.bestätigen();
        } catch (const DbFehler& f) {
            // Nothing stored: the entry stays open with what was typed.
            fehlerZeigen(f);
            return;
        }
    }

    Frame2[0]->hide();
    menuwach();
    Combo1_Click();
    for (int i = 0; i < Combo2->count(); ++i) {
        // Searched by id, because the position in the freshly sorted list can differ and names
        // need not be unique. The group saved is the one selected in Combo1, so an article moved
        // to another group is looked for in its new one.
        if (ctl::idAus(Combo2->itemText(i)) == id) {
            Combo2->setCurrentIndex(i);
            break;
        }
    }
    Command4_Click();
    // Must come last: after a new article Command4_Click() has just emptied the boxes, and this
    // fills them from the stored row.
    Combo2_Click();
}

// Ends the entry, both as the cancel button and as the last step of a save. It may run without a
// change being open.
void Bestandserfassung::Command4_Click()
{
    // The change ends: its lock is freed.
    artikelBearbeitung_.reset();
    // Runs while Bearbeitungsmodus still has its old value: an abandoned change keeps its texts in
    // view, an abandoned new article is cleared away. Resetting the flag earlier would empty the
    // boxes in both cases.
    ArtikelAnzeigeDarstellung();
    Frame2[0]->hide();
    knöpfeSetzen(nullptr, nullptr);
    const long id = artikelID();
    if (id > 0) {
        try {
            // The condition on the workstation's name limits this to its own lock; one held by
            // another workstation on the same article stays.
            db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET gesperrt = '0' "
                                          "WHERE ArtikelbezeichnungID = ? AND gesperrt = ?"),
                           {id, core::zustand().Arbeitsplatzname});
        } catch (const DbFehler&) {
            // passed over: leaving the window releases every lock of this workstation
        }
    }
    menuwach();
    Bearbeitungsmodus = false;
}

} // namespace stock
