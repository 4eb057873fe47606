// The article table's editors in the designer: a column's heading, width,
// alignment and (goods documents) article text changed in place in the
// column grid; the parts of the table in Frame4 with their fonts and back
// colours; the text before the component lines. Every change is stored at
// once by the row's key and shown by the table panel again.
#include "print/entwerfen/entwurfsfenster.h"
#include "print/entwerfen/intern.h"

#include "print/entwurf/standard.h"
#include "print/intern.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/geloeschte_zeilen.h"
#include "data/hilfen.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/dialogs/uebergehen.h"
#include "platform/dialogs/dialoge.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>
#include <initializer_list>

namespace print {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;

namespace {

using platform::dialogs::kWächter;
const QString kNichtSinnvoll = QStringLiteral("Änderung in diesem Feld nicht sinnvoll!");

using entwerfen::db;

// Linear search, meant for the short literal lists of document numbers and design ids below. An
// empty list gives false.
bool eineVon(int n, std::initializer_list<int> liste)
{
    for (int e : liste)
        if (e == n)
            return true;
    return false;
}

// The documents whose alignment list reads "Links", "Rechts", "Zentriert".
bool großeAusrichtung(int druckNr) { return eineVon(druckNr, {0, 1, 3, 17, 18, 19, 21, 22, 25}); }

// What a cell of the column grid opens, by document number and grid column.
enum class Spalteneditor { keiner, Textfeld, Meldung, Ausrichtung, Artikeltext };

// The document number decides first: one in none of the three groups opens nothing in any cell.
// Then the grid column decides, and the row counts only in column 1. With document 12, row 3 of
// column 1 gives Artikeltext and row 4 gives Meldung; with document 15 both give Meldung; with
// document 2 every cell gives keiner.
Spalteneditor spalteneditor(int druckNr, int zeile, int spalte)
{
    const bool waren = druckNr >= 11 && druckNr <= 14;
    if (!großeAusrichtung(druckNr) && !waren && !eineVon(druckNr, {15, 16, 23}))
        return Spalteneditor::keiner;
    // Grid columns as the editors below use them: 0 heading, 1 printed data, 2 width, 3 alignment.
    // Column 4 holds the row's ID, which the writers read, and falls to default here, so a click
    // on it opens nothing.
    switch (spalte) {
    case 0:
    case 2: return Spalteneditor::Textfeld;
    case 1:
        // Only the article column of a goods document prints a text of a
        // kind to choose; every other column keeps the data it prints.
        return waren && zeile == 3 ? Spalteneditor::Artikeltext : Spalteneditor::Meldung;
    case 3: return Spalteneditor::Ausrichtung;
    default: return Spalteneditor::keiner;
    }
}

// Whether a typed text starts with a number (blanks before it, a sign, a
// comma or a point as the decimal sign).
bool beginntMitZahl(const QString& text)
{
    // Only the start is tested, so "12,5", " -3", ".5" and also "12 mm" pass, while "", "-", ","
    // and "mm 12" do not. The expression is static and so is built once.
    static const QRegularExpression zahl(QStringLiteral("^\\s*[+-]?(\\d|[.,]\\d)"));
    return zahl.match(text).hasMatch();
}

} // namespace

// To be run once per window: a second run would connect every signal again, and each click would
// then run its handler twice.
void DruckeEntwerfen::tabelleEinrichten()
{
    connect(Spaltentabelle, &ctl::Gitter::cellClicked, this, [this] { Spaltentabelle_Click(); });
    connect(Combo3, &QComboBox::activated, this, [this] { Combo3_Click(); });
    // The order ties Backcolor[0] to [4] to Command4 to Command8. The index is not the part
    // number: Backcolor[2] runs Command6_Click, which edits part 1, and Backcolor[3] runs
    // Command7_Click, which edits part 2.
    void (DruckeEntwerfen::*knöpfe[])() = {&DruckeEntwerfen::Command4_Click, &DruckeEntwerfen::Command5_Click,
                                          &DruckeEntwerfen::Command6_Click, &DruckeEntwerfen::Command7_Click,
                                          &DruckeEntwerfen::Command8_Click};
    for (int i = 0; i < 5; ++i)
        connect(Backcolor[i], &QPushButton::clicked, this, knöpfe[i]);
    for (QLabel* l : {Label13, Label15, Label16, Label17, Label18})
        l->setToolTip(QStringLiteral("Klicken zu Bearbeiten der Schriftart"));
    Text2->setToolTip(QStringLiteral("Eingabe übernehmen durch Eingabetaste; Abbrechen durch ESC"));
    // A QLabel has no clicked signal, so the labels are watched for mouse releases; the three
    // editors are watched for keys, and Eingabe2 and Combo3 also for losing the focus. A widget
    // missing from this list never reaches its branch in tabellenereignis.
    for (QWidget* w : {static_cast<QWidget*>(Label13), static_cast<QWidget*>(Label14), static_cast<QWidget*>(Label15),
                       static_cast<QWidget*>(Label16), static_cast<QWidget*>(Label17), static_cast<QWidget*>(Label18),
                       static_cast<QWidget*>(Eingabe2), static_cast<QWidget*>(Combo3), static_cast<QWidget*>(Text2)})
        w->installEventFilter(this);
}

// Turns filtered events into calls of the click, key and focus handlers. True means the event is
// used up and the widget does not get it; false lets the widget handle it as usual.
bool DruckeEntwerfen::tabellenereignis(QObject* objekt, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        void (DruckeEntwerfen::*klick)() = nullptr;
        if (objekt == Label13) klick = &DruckeEntwerfen::Label13_Click;
        else if (objekt == Label14) klick = &DruckeEntwerfen::Label14_Click;
        else if (objekt == Label15) klick = &DruckeEntwerfen::Label15_Click;
        else if (objekt == Label16) klick = &DruckeEntwerfen::Label16_Click;
        else if (objekt == Label17) klick = &DruckeEntwerfen::Label17_Click;
        else if (objekt == Label18) klick = &DruckeEntwerfen::Label18_Click;
        // The three editors are watched too, but a click in them finds no handler here and must go
        // on to the widget, or the cursor could not be placed with the mouse.
        if (klick) {
            (this->*klick)();
            return true;
        }
        return false;
    }
    const bool editor = objekt == Eingabe2 || objekt == Combo3;
    if (e->type() == QEvent::KeyPress && (editor || objekt == Text2)) {
        // Arrow keys, function keys and the like carry no text and go straight to the widget; the
        // handlers only see keys that produce a character.
        const QString zeichen = static_cast<QKeyEvent*>(e)->text();
        if (zeichen.isEmpty())
            return false;
        // The handlers take the character code by reference and set it to 0 to swallow the key.
        // Return in Eingabe2 arrives as 13, comes back as 0 and is used up; an "a" arrives as 97,
        // comes back unchanged and is typed into the box.
        int taste = zeichen.at(0).unicode();
        if (objekt == Eingabe2)
            Eingabe2_KeyPress(taste);
        else if (objekt == Combo3)
            Combo3_KeyPress(taste);
        else
            Text2_KeyPress(taste);
        return taste == 0;
    }
    // A message box or the list's own drop-down takes the focus for a
    // moment: the editor stays. Text2 stays open when the focus goes.
    if (editor && e->type() == QEvent::FocusOut) {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
            if (objekt == Eingabe2)
                Eingabe2_LostFocus();
            else
                Combo3_LostFocus();
        }
    }
    // Also reached after a lost focus: the widget must still get its own FocusOut event to finish
    // its side of the change.
    return false;
}

// Callers run this only after tabelleSchreiben has returned true; when the row was missing,
// tabelleSchreiben has already run it itself.
void DruckeEntwerfen::tabelleNachÄnderung() { BearbeitenTabelle_Click(); }

namespace {
// kSpalteFehlt goes with updates of Tabellendruck, kElementFehlt with updates of
// Druckunterelemente; tabelleSchreiben shows the one it is handed when the update hits no row.
const QString kSpalteFehlt = QStringLiteral("Diese Spalte wurde inzwischen an einem anderen Arbeitsplatz gelöscht.");
const QString kElementFehlt = QStringLiteral("Dieses Element wurde inzwischen an einem anderen Arbeitsplatz gelöscht.");
} // namespace

// The one way the editors in this part of the window write. True means the change is committed;
// after false the user has been told or the panel dealt with, and the caller just stops. `mehrere`
// allows an update to hit more than one row; without it exactly one row must change, so a
// statement that hits two is not committed and counts as a missing row.
bool DruckeEntwerfen::tabelleSchreiben(const QString& sql, const QList<Wert>& werte, const QString& fehlt, bool mehrere)
{
    // The outcome is carried out of the try block so that the transaction has ended before a
    // message box waits for the user; otherwise the write lock would be held until someone clicked
    // OK.
    enum class Ausgang { geschrieben, elementFehlt, zeileFehlt } ausgang = Ausgang::geschrieben;
    try {
        platform::db::Transaktion t(db());
        // Checked inside the transaction, so the element cannot vanish between this look and the
        // update.
        if (!data::zeileVorhanden(db(), gezeigtesElement())) {
            ausgang = Ausgang::elementFehlt;
        } else {
            const int geändert = db().ausführen(sql, werte);
            // Leaving the block without bestätigen takes the update back, so a wrong row count
            // leaves the table as it was.
            if (mehrere ? geändert < 1 : geändert != 1)
                ausgang = Ausgang::zeileFehlt;
            else
                t.bestätigen();
        }
    } catch (const DbFehler& f) {
        // A database error leaves the editors as they are; Text2_KeyPress relies on this to put
        // the focus back into its box.
        dialogs::fehlerMelden(f);
        return false;
    }
    switch (ausgang) {
    case Ausgang::geschrieben: return true;
    case Ausgang::elementFehlt: elementWeg(); return false;
    case Ausgang::zeileFehlt: break;
    }
    // The editors belong to a row that is gone, so they are closed before the message, and the
    // panel is then built again from what is stored.
    editorenVerbergen();
    Eingabe2->hide();
    Combo3->hide();
    Text2->hide();
    dialogs::meldung(fehlt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    tabelleNachÄnderung();
    return false;
}

// The parts step of the table panel: the first group of designs has five
// parts, designs 6 and 7 two (heading and body); a new element gets them
// with Arial 9 and no fill. The factory parts of designs 9, 22 and 23 are
// shown as they are.
void DruckeEntwerfen::tabellenteileZeigen()
{
    // A design with neither five nor two parts returns before anything in the frame is touched.
    const std::int32_t entwurf = entwurfID();
    const bool fünf = entwerfen::mitFünfTeilen(entwurf);
    const bool zwei = entwurf == 6 || entwurf == 7;
    if (!fünf && !zwei)
        return;
    const std::int32_t element = Label8->text().toInt();
    QList<QWidget*> alle;
    for (QLabel* l : Label12)
        alle << l;
    alle << Label13 << Label14 << Label15 << Label16 << Label17 << Label18;
    for (QPushButton* k : Backcolor)
        alle << k;
    // Sets every widget of the frame, so nothing stays visible from a design shown before. For
    // designs 6 and 7 this hides them all, and the few they use are shown again below.
    for (QWidget* w : alle)
        w->setVisible(fünf);
    if (zwei) {
        for (QWidget* w : {static_cast<QWidget*>(Label15), static_cast<QWidget*>(Label16),
                           static_cast<QWidget*>(Backcolor[1]), static_cast<QWidget*>(Backcolor[2])})
            w->show();
    }
    Frame4->show();
    // Passed over: a part that cannot be read or written keeps its label as
    // it is.
    dialogs::übergehen([&] {
        const auto lesen = [&] {
            return db().öffneRecordset(QStringLiteral("SELECT TypID, [Font], Elementname FROM Druckunterelemente "
                                                      "WHERE EntwurfID = ? AND ElementID = ?"),
                                       {entwurf, element});
        };
        auto rs = lesen();
        if (rs.eof()) {
            // Closed before the write transaction starts, so the empty result is not left open
            // while the rows are created.
            rs.schließen();
            for (QLabel* l : {Label13, Label15, Label16, Label17, Label18})
                l->setText(QStringLiteral("Arial"));
            Label14->setText(QStringLiteral("Bestehend aus:"));
            // Looked at again under the write lock, so that two workstations
            // give the element one set of parts.
            const auto anlegen = [&] {
                // Types 0 to 4 for a design with five parts, 0 and 1 for one with two. Each row
                // gets the text, though only that of type 0 is read back, into Label14.
                for (std::int16_t typ = 0; typ < (fünf ? 5 : 2); ++typ)
                    UnterelementSchreiben(db(), element, entwurf, QStringLiteral("Bestehend aus:"), false, false, 9,
                                          QStringLiteral("0"), typ, QStringLiteral("0"));
            };
            // True means this call wrote the rows, and the labels already show the same defaults.
            // The return leaves only the lambda, not the method.
            if (entwerfen::unterSperreAnlegen(db(),
                                              QStringLiteral("SELECT Count(*) FROM Druckunterelemente WHERE "
                                                             "EntwurfID = ? AND ElementID = ?"),
                                              {entwurf, element}, anlegen))
                return;
            // Written meanwhile at another workstation: shown as stored.
            rs = lesen();
        }
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const QString schrift = rs.feld(1).istNull() ? QString() : rs.feld(1).alsText();
            // A row without a type becomes -1 and falls to default, so it changes no label.
            switch (rs.feld(0).istNull() ? -1 : rs.feld(0).alsInt()) {
            // The type has a different label in each group: type 0 is Label13 with the text in
            // Label14 for five parts, but Label15 for two, while with five parts Label15 belongs
            // to type 3. Label15_Click and Command5_Click choose the part by the same rule, so all
            // three must change together.
            case 0:
                if (fünf) {
                    Label13->setText(schrift);
                    Label14->setText(rs.feld(2).istNull() ? QString() : rs.feld(2).alsText());
                } else {
                    Label15->setText(schrift);
                    Label12[4]->show();
                }
                break;
            case 1:
                Label16->setText(schrift);
                Label12[2]->setText(fünf ? QStringLiteral("Bereiche") : QStringLiteral("Tabelle"));
                Label12[2]->show();
                break;
            case 2:
                if (fünf)
                    Label18->setText(schrift);
                break;
            case 3:
                if (fünf)
                    Label15->setText(schrift);
                break;
            case 4:
                if (fünf)
                    Label17->setText(schrift);
                break;
            default: break;
            }
        }
    });
}

// The part each font label and colour button edits, by design; a label that
// is hidden or switched off does nothing, as a disabled button does.
void DruckeEntwerfen::Label13_Click()
{
    // A variable because UnterelementeFormatieren takes the part by non-const reference, which a
    // literal 0 cannot bind to; the other click handlers do the same.
    std::int16_t teil = 0;
    if (Label13->isVisible() && Label13->isEnabled())
        UnterelementeFormatieren(teil);
}

void DruckeEntwerfen::Label15_Click()
{
    const std::int32_t entwurf = entwurfID();
    // Design 6 edits part 0 here, design 9 part 3; design 5 edits nothing, as the next condition
    // stops it.
    std::int16_t teil = entwurf == 6 || entwurf == 7 ? 0 : 3;
    if (entwurf != 5 && Label15->isVisible() && Label15->isEnabled())
        UnterelementeFormatieren(teil);
}

void DruckeEntwerfen::Label16_Click()
{
    std::int16_t teil = 1;
    if (eineVon(entwurfID(), {1, 4, 6, 7, 8, 9, 11, 12}) && Label16->isVisible() && Label16->isEnabled())
        UnterelementeFormatieren(teil);
}

void DruckeEntwerfen::Label17_Click()
{
    std::int16_t teil = 4;
    if (Label17->isVisible() && Label17->isEnabled())
        UnterelementeFormatieren(teil);
}

void DruckeEntwerfen::Label18_Click()
{
    std::int16_t teil = 2;
    if (Label18->isVisible() && Label18->isEnabled())
        UnterelementeFormatieren(teil);
}

void DruckeEntwerfen::Command4_Click()
{
    std::int16_t teil = 0;
    getbackcolor(teil);
}

void DruckeEntwerfen::Command5_Click()
{
    const std::int32_t entwurf = entwurfID();
    std::int16_t teil = entwurf == 6 || entwurf == 7 ? 0 : 3;
    if (entwurf != 5)
        getbackcolor(teil);
}

// The delivery note's area rows take a font but no back colour.
void DruckeEntwerfen::Command6_Click()
{
    // The list is that of Label16_Click without design 1.
    std::int16_t teil = 1;
    if (eineVon(entwurfID(), {4, 6, 7, 8, 9, 11, 12}))
        getbackcolor(teil);
}

void DruckeEntwerfen::Command7_Click()
{
    std::int16_t teil = 2;
    getbackcolor(teil);
}

void DruckeEntwerfen::Command8_Click()
{
    std::int16_t teil = 4;
    getbackcolor(teil);
}

// Reads the part's stored font, opens the font dialog on it and writes the choice back to the same
// row, found by element, design and type. If no row was found, nothing is written and the panel is
// only shown again.
void DruckeEntwerfen::UnterelementeFormatieren(std::int16_t& teil)
{
    const long element = Label8->text().toLong();
    dialogs::Schrift start;
    start.farbe = dialogfarbe_;
    bool vorhanden = false;
    // Passed over: without its row the dialog opens on what it showed last.
    dialogs::übergehen([&] {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT [Font], Fontbold, Fontkursiv, Fontunderlined, Fontsize, "
                                                     "Forecolor FROM Druckunterelemente WHERE ElementID = ? AND "
                                                     "EntwurfID = ? AND TypID = ?"),
                                      {element, entwurfID(), teil});
        if (rs.eof())
            return;
        vorhanden = true;
        start.name = rs.feld(0).istNull() ? QString() : rs.feld(0).alsText().trimmed();
        start.fett = rs.feld(1).alsBool();
        start.kursiv = rs.feld(2).alsBool();
        start.unterstrichen = rs.feld(3).alsBool();
        start.größe = rs.feld(4).istNull() ? 0 : rs.feld(4).alsDouble();
        // The colour is stored as text, so it is parsed here and turned back with QString::number
        // when written.
        start.farbe = long(data::GetZahlwert(rs.feld(5).istNull() ? QString() : rs.feld(5).alsText()));
    });
    // Set before the dialog opens, so even after a cancel the next colour dialog in getbackcolor
    // starts from this part's font colour.
    dialogfarbe_ = start.farbe;
    const std::optional<dialogs::Schrift> gewählt = dialogs::schriftWählen(start);
    if (!gewählt) {
        dialogAbgebrochen();
        return;
    }
    dialogfarbe_ = gewählt->farbe;
    if (vorhanden) {
        // An empty name keeps the part's font; the points are whole.
        const bool mitName = !gewählt->name.trimmed().isEmpty();
        // The values must follow the order of the placeholders. The optional name comes first
        // because %1 stands first in the SET list: nine values with a name, eight without.
        QList<Wert> werte;
        if (mitName)
            werte << gewählt->name;
        // In the default rounding mode halves go to the even neighbour: 8.5 points are stored as
        // 8, 9.5 as 10.
        werte << gewählt->fett << gewählt->kursiv << gewählt->unterstrichen << int(std::nearbyint(gewählt->größe))
              << QString::number(gewählt->farbe) << element << entwurfID() << teil;
        if (!tabelleSchreiben(QStringLiteral("UPDATE Druckunterelemente SET %1Fontbold = ?, Fontkursiv = ?, "
                                             "Fontunderlined = ?, Fontsize = ?, Forecolor = ? WHERE ElementID = ? "
                                             "AND EntwurfID = ? AND TypID = ?")
                                  .arg(mitName ? QStringLiteral("[Font] = ?, ") : QString()),
                              werte, kElementFehlt))
            return;
    }
    tabelleNachÄnderung();
}

// Starts from dialogfarbe_, the colour last used in either dialog, and not from the part's stored
// back colour. A cancel leaves dialogfarbe_ unchanged.
void DruckeEntwerfen::getbackcolor(std::int16_t& teil)
{
    const std::optional<long> farbe = dialogs::farbeWählen(dialogfarbe_);
    if (!farbe) {
        dialogAbgebrochen();
        return;
    }
    dialogfarbe_ = *farbe;
    if (!tabelleSchreiben(QStringLiteral("UPDATE Druckunterelemente SET Backcolor = ? WHERE ElementID = ? AND "
                                         "EntwurfID = ? AND TypID = ?"),
                          {QString::number(*farbe), Label8->text().toLong(), entwurfID(), teil}, kElementFehlt))
        return;
    tabelleNachÄnderung();
}

void DruckeEntwerfen::Label14_Click()
{
    if (!Label14->isVisible() || !Text2->isEnabled())
        return;
    Text2->setText(Label14->text());
    Text2->raise();
    Text2->show();
    Text2->setFocus();
    data::TextMarkieren(Text2);
}

// Escape drops the input, Return checks and stores it, and every other key is left to the box by
// returning with `taste` unchanged.
void DruckeEntwerfen::Text2_KeyPress(int& taste)
{
    if (taste == 27) {
        taste = 0;
        // The focus is moved before hiding; otherwise Qt would hand it to whichever widget comes
        // next in the tab order.
        Backcolor[1]->setFocus();
        Text2->hide();
        return;
    }
    if (taste != 13)
        return;
    taste = 0;
    // Blanks are trimmed only for the test: "   " is refused, but " aus:" is stored with its
    // leading blank. Exactly 100 characters are accepted, 101 are not.
    const QString text = Text2->text();
    // The box keeps what was typed.
    if (text.trimmed().isEmpty() || text.size() > 100) {
        dialogs::meldung(text.trimmed().isEmpty()
                             ? QStringLiteral("Bitte geben Sie den Text vor den Inhaltsangaben ein.")
                             : QStringLiteral("Der Text vor den Inhaltsangaben darf höchstens 100 Zeichen lang sein."),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        Text2->setFocus();
        return;
    }
    // The component lines of both pages' tables of the design.
    if (!tabelleSchreiben(QStringLiteral("UPDATE Druckunterelemente SET Elementname = ? WHERE EntwurfID = ? AND "
                                         "TypID = 0"),
                          {text, entwurfID()}, kElementFehlt, true)) {
        // Still visible only after a database error or a vanished element that left it open; when
        // no row was hit, tabelleSchreiben has already hidden the box.
        if (Text2->isVisible())
            Text2->setFocus();
        return;
    }
    Label14->setText(text);
    Text2->hide();
    tabelleNachÄnderung();
}

void DruckeEntwerfen::Spaltentabelle_Click()
{
    Eingabe2->hide();
    const int zeile = Spaltentabelle->zeile();
    const int spalte = Spaltentabelle->spalte();
    // Grid rows 0 and 1 hold no editable column; the first one is row 2.
    if (zeile < 2 || zeile >= Spaltentabelle->zeilen())
        return;
    const int nr = druckNr();
    switch (spalteneditor(nr, zeile, spalte)) {
    case Spalteneditor::keiner: return;
    case Spalteneditor::Textfeld: Eingabe2anzeigen(); return;
    case Spalteneditor::Meldung:
        dialogs::meldung(kNichtSinnvoll, dialogs::Knöpfe::ok, dialogs::Symbol::keins, QString());
        return;
    case Spalteneditor::Ausrichtung:
    case Spalteneditor::Artikeltext: break;
    }
    {
        // Clearing and filling a combo box changes its current index and sends signals; they are
        // held back until the list is complete.
        const QSignalBlocker still(Combo3);
        Combo3->clear();
        // The order of the entries is part of the stored data: Combo3_Click writes the index
        // itself as the alignment code and the index plus 1 as FeldID. Reordering a list would
        // change what a choice stores.
        if (spalte == 1)
            Combo3->addItems({QStringLiteral("Artikelkurzbezeichnung"), QStringLiteral("Artikelbeschreibung"),
                              QStringLiteral("Rechnungstext")});
        else if (großeAusrichtung(nr))
            Combo3->addItems({QStringLiteral("Links"), QStringLiteral("Rechts"), QStringLiteral("Zentriert")});
        else
            Combo3->addItems({QStringLiteral("links"), QStringLiteral("rechts"), QStringLiteral("zentriert")});
        // addItems selects the first entry of an empty list; -1 undoes this, so the box opens with
        // nothing chosen.
        Combo3->setCurrentIndex(-1);
    }
    double oben = 0, links = 0;
    for (int r = 0; r <= zeile; ++r)
        oben += Spaltentabelle->zeilenhöhe(r);
    for (int c = 0; c < spalte; ++c)
        links += Spaltentabelle->spaltenbreite(c);
    const QRectF g = ctl::twipsGeometrie(Spaltentabelle).value_or(QRectF());
    // Combo3 keeps its own height, or 330 when its geometry is not known, and takes the width of
    // the clicked column.
    const QRectF alt = ctl::twipsGeometrie(Combo3).value_or(QRectF(0, 0, 0, 330));
    ctl::platzieren(Combo3, g.left() + links + 50, oben - 10, Spaltentabelle->spaltenbreite(spalte), alt.height());
    Combo3->raise();
    Combo3->show();
    Combo3->setFocus();
}

// Leaving the box throws away what was typed; only Return stores it.
void DruckeEntwerfen::Eingabe2_LostFocus() { Eingabe2->hide(); }
void DruckeEntwerfen::Combo3_LostFocus() { Combo3->hide(); }

// Only Escape is handled; a choice from the list arrives through the activated signal in
// Combo3_Click.
void DruckeEntwerfen::Combo3_KeyPress(int& taste)
{
    if (taste == 27) {
        taste = 0;
        Combo3->hide();
    }
}

// Return runs in two stages: the input is checked and the statement prepared while the box is
// still open, then the box is hidden and the statement written. A refused input therefore stays in
// the box for correction.
void DruckeEntwerfen::Eingabe2_KeyPress(int& taste)
{
    if (taste == 27) {
        taste = 0;
        Eingabe2->hide();
        return;
    }
    if (taste != 13)
        return;
    taste = 0;
    const int zeile = Spaltentabelle->zeile();
    const int spalte = Spaltentabelle->spalte();
    // Column 4 of the grid carries the ID of the row in Tabellendruck; the grid row number is
    // never used as a key.
    const long id = Spaltentabelle->text(zeile, 4).trimmed().toLong();
    const QString text = Eingabe2->text();
    // The message box takes the focus because another window becomes active, a reason
    // tabellenereignis ignores, so the box with its text is still there when the focus returns.
    const auto ablehnen = [this](const QString& meldung) {
        dialogs::meldung(meldung, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        Eingabe2->setFocus();
    };
    // The column of the shown document's table, by its id: one deleted
    // meanwhile at another workstation, or taken by another document's
    // table, is not written.
    QString sql;
    QList<Wert> werte;
    try {
        if (spalte == 0) {
            if (text.trimmed().isEmpty() || text.size() > 100) {
                ablehnen(text.trimmed().isEmpty()
                             ? QStringLiteral("Bitte geben Sie eine Überschrift ein.")
                             : QStringLiteral("Die Überschrift darf höchstens 100 Zeichen lang sein."));
                return;
            }
            sql = QStringLiteral("UPDATE Tabellendruck SET Name = ? WHERE ID = ? AND DruNr = ?");
            werte = {text, id, druckNr()};
        } else if (spalte == 2) {
            // Read as every number of the designer: a comma or a point is
            // the decimal sign, whatever the workstation's settings.
            if (!beginntMitZahl(text)) {
                ablehnen(QStringLiteral("Die Spaltenbreite muss eine Zahl in Millimetern sein."));
                return;
            }
            const double mm = data::GetZahlwert(text);
            // Stays 0 when the page width cannot be read, since that failure is passed over; the
            // test below then refuses the input instead of dividing by 0.
            double w = 0;
            dialogs::übergehen([&] { w = intern::seitenbreiteMm(); });
            if (!(w > 0)) {
                ablehnen(QStringLiteral("Ohne Drucker ist die Seitenbreite nicht bekannt: die Spaltenbreite kann "
                                        "nicht gespeichert werden."));
                return;
            }
            // A column is at most as wide as the printable page.
            if (mm < 0 || mm > w) {
                ablehnen(QStringLiteral("Die Spaltenbreite muss zwischen 0 und %1 mm liegen.")
                             .arg(core::betragText(w, 1)));
                return;
            }
            sql = QStringLiteral("UPDATE Tabellendruck SET width = ? WHERE ID = ? AND DruNr = ?");
            // Stored as a percentage of the page width, not in millimetres: 47.5 mm on a page 190
            // mm wide gives 25. The range check above keeps the value between 0 and 100.
            werte = {mm * 100 / w, id, druckNr()};
        } else {
            // Only columns 0 and 2 open this box; with any other current column it is closed and
            // nothing is written.
            Eingabe2->hide();
            return;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        Eingabe2->setFocus();
        return;
    }
    Eingabe2->hide();
    if (!tabelleSchreiben(sql, werte, kSpalteFehlt))
        return;
    tabelleNachÄnderung();
}

void DruckeEntwerfen::Combo3_Click()
{
    // Index 0 in column 1 stores FeldID 1, the short description; index 2 in column 3 stores
    // Ausrichtung 2, centred.
    const int gewählt = Combo3->currentIndex();
    const int zeile = Spaltentabelle->zeile();
    const int spalte = Spaltentabelle->spalte();
    Combo3->hide();
    if (gewählt < 0 || zeile < 2 || (spalte != 1 && spalte != 3))
        return;
    const long id = Spaltentabelle->text(zeile, 4).trimmed().toLong();
    // A placeholder can stand for a value but not for a column name, so the name is put into the
    // text, from two fixed strings.
    if (!tabelleSchreiben(QStringLiteral("UPDATE Tabellendruck SET %1 = ? WHERE ID = ? AND DruNr = ?")
                              .arg(spalte == 1 ? QStringLiteral("FeldID") : QStringLiteral("Ausrichtung")),
                          {spalte == 1 ? gewählt + 1 : gewählt, id, druckNr()}, kSpalteFehlt))
        return;
    tabelleNachÄnderung();
}

} // namespace print
