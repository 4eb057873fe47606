// The property grid of the designer: which editor a row of a kind opens over
// its value cell, how an entry or a choice is stored in the element row, the
// font and colour of an element, the picture of the background, and
// "&Löschen". Every value is stored at once; the kind's panel then shows the
// stored row again and the preview draws it.
#include "print/entwerfen/entwurfsfenster.h"
#include "print/entwerfen/intern.h"

#include "core/zustand.h"
#include "data/geloeschte_zeilen.h"
#include "data/hilfen.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/dialogs/uebergehen.h"
#include "platform/dialogs/dialoge.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <cmath>
#include <filesystem>
#include <system_error>

namespace print {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;

namespace {

using platform::dialogs::kWächter;

// What a row of the grid opens, and where its value goes.
enum class Editor { keiner, Eingabe, Liste, Sprachen, Schrift, Bild, Schriftmeldung };
// Several targets share one column of the element row: width, Ausrichtung and Gitternetz all end
// in [width], Text and Inhaltsangaben both in [Text]. Zeilenhöhe goes into the column rows of
// Tabellendruck instead, and Sprache is written by Combo4_Click with a statement of its own.
enum class Ziel { keins, Text, top, left, width, height, Ausrichtung, Gitternetz, Inhaltsangaben, Zeilenhöhe, Sprache };

// The default values mean a row that opens nothing, so zeilenart can answer an unknown row or kind
// with {}.
struct Zeilenart {
    Editor editor = Editor::keiner;
    Ziel ziel = Ziel::keins;
};

bool in(int typ, int von, int bis) { return typ >= von && typ <= bis; }

// The kinds with a text row, with an alignment row and with a width row.
bool mitText(int typ) { return typ == 1 || in(typ, 3, 12) || typ == 23 || in(typ, 25, 28) || in(typ, 201, 204); }
// A subset of the kinds in mitText, with no kind in common with mitBreite; kind 1 is in neither,
// so its fifth row opens nothing.
bool mitAusrichtung(int typ)
{
    return in(typ, 3, 12) || typ == 23 || typ == 25 || typ == 27 || typ == 202 || typ == 203;
}
bool mitBreite(int typ) { return typ == 26 || typ == 28 || typ == 201 || typ == 204; }

// Maps a grid row to its editor and target by row number alone, with row 0 as the heading. The
// numbers must follow the order in which the panels add their rows: BearbeitenTabelle_Click adds
// font, top, left, height, grid lines, row height, contents and language, which are rows 1 to 8 of
// kind 200 here. For example, row 5 is the alignment for kind 3, the width for kind 201 and the
// grid lines for kind 200.
Zeilenart zeilenart(int typ, int zeile, int druckNr)
{
    if (typ == 0) {
        // The background has no font row, so its numbers start one row earlier than those of the
        // text kinds, and the name of its picture is kept in the text field.
        switch (zeile) {
        case 1: return {Editor::Bild, Ziel::Text};
        case 2: return {Editor::Eingabe, Ziel::top};
        case 3: return {Editor::Eingabe, Ziel::left};
        case 4: return {Editor::Eingabe, Ziel::width};
        case 5: return {Editor::Eingabe, Ziel::height};
        default: return {};
        }
    }
    if (typ == 200) {
        switch (zeile) {
        case 1:
            // These documents format their table's parts one by one.
            if (druckNr == 1 || druckNr == 11 || druckNr == 21 || druckNr == 22)
                return {Editor::Schriftmeldung, Ziel::keins};
            return {Editor::Schrift, Ziel::keins};
        case 2: return {Editor::Eingabe, Ziel::top};
        case 3: return {Editor::Eingabe, Ziel::left};
        case 4: return {Editor::Eingabe, Ziel::height};
        case 5: return {Editor::Liste, Ziel::Gitternetz};
        case 6: return {Editor::Eingabe, Ziel::Zeilenhöhe};
        case 7: return {Editor::Liste, Ziel::Inhaltsangaben};
        case 8: return {Editor::Sprachen, Ziel::Sprache};
        default: return {};
        }
    }
    if (!mitText(typ))
        return {};
    switch (zeile) {
    case 1: return {Editor::Schrift, Ziel::keins};
    case 2: return {Editor::Eingabe, Ziel::Text};
    case 3: return {Editor::Eingabe, Ziel::top};
    case 4: return {Editor::Eingabe, Ziel::left};
    case 5:
        if (mitAusrichtung(typ))
            return {Editor::Liste, Ziel::Ausrichtung};
        if (mitBreite(typ))
            return {Editor::Eingabe, Ziel::width};
        return {};
    default: return {};
    }
}

// The field of the element row a number goes into.
QString feld(Ziel ziel)
{
    // The result is put into the SQL text as a column name. Zeilenhöhe, Sprache and keins give an
    // empty string, which would make a broken statement; Eingabe_KeyPress branches off for the row
    // height and Combo2_Click admits just its three list targets before they ask here.
    switch (ziel) {
    // In brackets: a bare top would read as the TOP of a selection.
    case Ziel::top: return QStringLiteral("[top]");
    case Ziel::left: return QStringLiteral("[left]");
    case Ziel::width:
    case Ziel::Ausrichtung:
    case Ziel::Gitternetz: return QStringLiteral("[width]");
    case Ziel::height: return QStringLiteral("[height]");
    case Ziel::Text:
    case Ziel::Inhaltsangaben: return QStringLiteral("[Text]");
    default: return QString();
    }
}

using entwerfen::db;

// The picture files the documents draw, as the file dialog offers them.
const QString kBildfilter = QStringLiteral(
    "Windows Bitmapdateien (*.bmp);;Portable Network Graphics (*.png);;Compuserve Bitmap (*.gif);;"
    "Symboldateien (*.ico);;JPEG Bitmap (*.jpg *.jpeg);;Scalable Vector Graphics (*.svg)");
// In lower case, because istBild lowers the suffix before it compares. A new format has to be
// added both here and in the filter above.
const QStringList kBildendungen = {QStringLiteral("bmp"), QStringLiteral("png"), QStringLiteral("gif"),
                                   QStringLiteral("ico"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                   QStringLiteral("svg")};

// Whether the documents can draw this file as a background.
bool istBild(const QFileInfo& datei)
{
    // The suffix alone is not enough: QImageReader also looks into the file, so a text file
    // renamed to .png is refused, while FOTO.JPG passes. The file is opened last, after the
    // cheaper tests have held.
    return datei.isFile() && kBildendungen.contains(datei.suffix().toLower())
           && QImageReader(datei.absoluteFilePath()).canRead();
}

} // namespace

// Hides the three editors that lie over the property grid. Eingabe2 over the column grid and
// Eingabe3 under the panel are not touched, so callers that want them gone hide them themselves.
void DruckeEntwerfen::editorenVerbergen()
{
    for (QWidget* w : {static_cast<QWidget*>(Eingabe), static_cast<QWidget*>(Combo2), static_cast<QWidget*>(Combo4)})
        w->hide();
}

void DruckeEntwerfen::Eigentabelle_Click()
{
    // Done before the row is checked, so that a click on the heading also closes an editor still
    // open over another row.
    editorenVerbergen();
    const int zeile = Eigentabelle->zeile();
    if (zeile < 1 || zeile >= Eigentabelle->zeilen())
        return;
    // The kind of the shown element is read back from Label11, where the panel put it; the
    // handlers that store a value ask zeilenart again in the same way, so the row must stay
    // selected while its editor is open.
    switch (zeilenart(Label11->text().toInt(), zeile, druckNr()).editor) {
    case Editor::Eingabe: Eingabefeldanzeigen(); break;
    case Editor::Liste: Combo2Anzeigen(); break;
    case Editor::Sprachen: Combo4Anzeigen(); break;
    // Both rows share one method, which tells them apart by the kind: 0 chooses a picture, any
    // other kind a font.
    case Editor::Schrift:
    case Editor::Bild: CommonDialogAbfragen(); break;
    case Editor::Schriftmeldung:
        dialogs::meldung(QStringLiteral("Schriftart detailiert formatierbar"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
        break;
    case Editor::keiner: break;
    }
}

// Lays an editor over the value cell of the selected row, whichever column was clicked. The cell's
// rectangle is relative to the grid's viewport and is mapped to Hintergrund, so the editor has to
// be a child of Hintergrund for the position to fit.
void DruckeEntwerfen::überZelleLegen(QWidget* editor)
{
    const int zeile = Eigentabelle->zeile();
    Eigentabelle->setzeSpalte(1);
    const QRect zelle = Eigentabelle->visualRect(Eigentabelle->model()->index(zeile, 1));
    // A row lower than the editor's minimum height does not squeeze it: with a cell of 17 pixels
    // and a minimum of 22 the editor gets 22 and covers a little of the next row.
    editor->setGeometry(QRect(Eigentabelle->viewport()->mapTo(Hintergrund, zelle.topLeft()),
                              QSize(Eigentabelle->columnWidth(1), std::max(zelle.height(), editor->minimumHeight()))));
    editor->raise();
    editor->show();
    // Focus comes after show, since a hidden widget cannot take it. The editor needs it because
    // leaving the field is what hides it again.
    editor->setFocus();
}

void DruckeEntwerfen::Eingabefeldanzeigen()
{
    // The box starts with the text the grid shows, not with a fresh read of the stored value.
    Eingabe->setText(Eigentabelle->text(Eigentabelle->zeile(), 1));
    überZelleLegen(Eingabe);
    data::TextMarkieren(Eingabe);
}

void DruckeEntwerfen::Combo2Anzeigen()
{
    // Clearing and filling the list changes its current entry; with the signals blocked until the
    // end of the method, this is not taken for a choice of the user.
    const QSignalBlocker still(Combo2);
    Combo2->clear();
    // The order of the entries is part of what is stored. Alignment is saved as the index, so
    // links, rechts and zentriert must stay 0, 1 and 2, as the column grid's ausrichtung reads
    // them; for most designs the grid lines are saved as index plus one.
    if (Label11->text().toInt() == 200)
        Combo2->addItems({QStringLiteral("Ja"), QStringLiteral("Nein")});
    else
        Combo2->addItems({QStringLiteral("links"), QStringLiteral("rechts"), QStringLiteral("zentriert")});
    // Nothing is preselected, not even the present value; Combo2_Click treats the index -1 as no
    // choice.
    Combo2->setCurrentIndex(-1);
    überZelleLegen(Combo2);
}

void DruckeEntwerfen::Combo4Anzeigen()
{
    const QSignalBlocker still(Combo4);
    Combo4->clear();
    // The designer's language list has 120 blanks before the id.
    const auto eintrag = [](const QString& name, long id) {
        // The blanks push the id out of sight at the end of the entry, and Combo4_Click takes it
        // from there with ctl::idAus. "Deutsch" thus becomes the word, 120 blanks and "0".
        return name + QString(120, QLatin1Char(' ')) + QString::number(id);
    };
    // German has no row of its own in this query's result: its id 0 is fixed here, and
    // BearbeitenTabelle_Click reads a Null language as 0 too. It stands first, before the sorted
    // foreign languages.
    Combo4->addItem(eintrag(QStringLiteral("Deutsch"), 0));
    // Passed over: without the foreign languages German is still offered.
    dialogs::übergehen([&] {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Sprache, ID FROM Fremdsprachen WHERE gelöscht = False ORDER BY Sprache"));
        for (; !rs.eof(); rs.nächsterDatensatz())
            Combo4->addItem(eintrag(rs.feld(0).istNull() ? QString() : rs.feld(0).alsText(), rs.feld(1).alsInt()));
    });
    Combo4->setCurrentIndex(-1);
    überZelleLegen(Combo4);
}

void DruckeEntwerfen::Eingabe_GotFocus() { data::TextMarkieren(Eingabe); }

// Leaving the box discards the entry; the value is stored by Enter alone, in Eingabe_KeyPress.
void DruckeEntwerfen::Eingabe_LostFocus() { Eingabe->hide(); }
void DruckeEntwerfen::Combo2_LostFocus() { Combo2->hide(); }
void DruckeEntwerfen::Combo4_LostFocus() { Combo4->hide(); }

void DruckeEntwerfen::Combo2_KeyPress(int& taste)
{
    // Escape closes the list without storing. The key is set to 0 so that it is not handled any
    // further.
    if (taste == 27) {
        taste = 0;
        Combo2->hide();
    }
}

void DruckeEntwerfen::Combo4_KeyPress(int& taste)
{
    if (taste == 27) {
        taste = 0;
        Combo4->hide();
    }
}

// Called after a value has been written. If elementWiederZeigen reports that it did not show the
// element, the preview and the element list are still brought up to date here.
void DruckeEntwerfen::nachÄnderung(int typ)
{
    if (!elementWiederZeigen(typ)) {
        vorschauZeichnen();
        ElementeListBox();
    }
}

// Describes the shown row by its id together with design, kind and page, so that a statement built
// from it matches nothing when the id on the panel no longer fits the design and page chosen. The
// callers take zero matching rows as a sign that the element is gone, and the last entry is the
// message for that case.
data::GehalteneZeile DruckeEntwerfen::gezeigtesElement() const
{
    return {QStringLiteral("Druckelemente"),
            QStringLiteral("ElementID"),
            Label8->text().toLongLong(),
            {{QStringLiteral("EntwurfID"), entwurfID()},
             {QStringLiteral("Typ"), Label11->text().toInt()},
             {QStringLiteral("Seite1"), ersteSeite()}},
            QStringLiteral("Dieses Element wurde inzwischen an einem anderen Arbeitsplatz gelöscht.")};
}

// The common way out when a write or a check found no row. It closes the panel and its side frames
// before preview and list are drawn again, so no editor is left that could write to the missing
// element.
void DruckeEntwerfen::elementWeg()
{
    editorenVerbergen();
    dialogs::meldung(QStringLiteral("Dieses Element wurde inzwischen an einem anderen Arbeitsplatz gelöscht."),
                     dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    Hintergrund->hide();
    Frame3->hide();
    Frame4->hide();
    Eingabe3->hide();
    vorschauZeichnen();
    ElementeListBox();
}

void DruckeEntwerfen::Eingabe_KeyPress(int& taste)
{
    if (taste == 27) {
        taste = 0;
        Eingabe->hide();
        return;
    }
    if (taste != 13)
        return;
    taste = 0;
    const int typ = Label11->text().toInt();
    const int zeile = Eigentabelle->zeile();
    // The target is worked out again from the selected row instead of being remembered from the
    // click. If that row does not take the box, the entry is dropped without being stored.
    const Zeilenart art = zeilenart(typ, zeile, druckNr());
    if (art.editor != Editor::Eingabe) {
        Eingabe->hide();
        return;
    }
    QString text = Eingabe->text();
    // An emptied box counts as one blank, so a text row stores " " and not an empty string.
    if (text.isEmpty())
        text = QStringLiteral(" ");
    // Checked before anything is written: 255 characters pass, 256 are refused. The limit concerns
    // the text row alone; the other targets are turned into numbers.
    if (art.ziel == Ziel::Text && text.size() > 255) {
        dialogs::meldung(QStringLiteral("Der Text darf höchstens 255 Zeichen lang sein."), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
        Eingabe->setFocus();
        return;
    }
    const data::GehalteneZeile element = gezeigtesElement();
    long long geschrieben = 0;
    try {
        if (art.ziel == Ziel::Zeilenhöhe) {
            // The row height belongs to every column of the document's table.
            platform::db::Transaktion t(db());
            // The element is counted here instead of using the number of rows the update changes:
            // a table without columns would change 0 rows and look like a deleted element. With a
            // count of 0 the column rows stay untouched.
            geschrieben = db().einzelwert(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE ")
                                              + data::identität(element),
                                          data::identitätswerte(element))
                              .alsGanzzahl();
            if (geschrieben > 0)
                (void)db().ausführen(QStringLiteral("UPDATE Tabellendruck SET Zeilenhöhe = ? WHERE DruNr = ?"),
                                     {data::GetZahlwert(text), druckNr()});
            t.bestätigen();
        } else {
            // A text is stored as typed, everything else goes through GetZahlwert first.
            const Wert wert = art.ziel == Ziel::Text ? Wert(text) : Wert(data::GetZahlwert(text));
            // Column name and condition are put into the statement, the typed value is bound as a
            // parameter. The parameters are matched by position, so the new value must come before
            // those of the condition.
            geschrieben = db().ausführen(QStringLiteral("UPDATE Druckelemente SET %1 = ? WHERE %2")
                                             .arg(feld(art.ziel), data::identität(element)),
                                         QList<Wert>{wert} + data::identitätswerte(element));
        }
    } catch (const DbFehler& f) {
        // The box keeps what was typed.
        dialogs::fehlerMelden(f);
        Eingabe->setFocus();
        return;
    }
    Eingabe->hide();
    // No error, but no row either: the element was deleted at another workstation while the box
    // was open.
    if (geschrieben == 0) {
        elementWeg();
        return;
    }
    nachÄnderung(typ);
}

void DruckeEntwerfen::Combo2_Click()
{
    const int typ = Label11->text().toInt();
    const int zeile = Eigentabelle->zeile();
    const int gewählt = Combo2->currentIndex();
    const QString wort = Combo2->currentText();
    Combo2->hide();
    const Ziel ziel = zeilenart(typ, zeile, druckNr()).ziel;
    // Without a choice, or on a row that does not use this list, nothing is written and just the
    // element list is refreshed.
    if (gewählt < 0 || (ziel != Ziel::Ausrichtung && ziel != Ziel::Gitternetz && ziel != Ziel::Inhaltsangaben)) {
        ElementeListBox();
        return;
    }
    // What is stored depends on the target: the alignment is the index in the list ("rechts" is
    // 1), the contents setting is the word itself, and the grid lines are a number that depends on
    // the design.
    Wert wert;
    if (ziel == Ziel::Ausrichtung)
        wert = Wert(gewählt);
    else if (ziel == Ziel::Inhaltsangaben)
        wert = Wert(wort);
    else {
        // The quotation, invoice and order confirmation read 0 as no grid
        // lines; the other layouts 2.
        const int entwurf = entwurfID();
        // "Ja" is 1 in every design. "Nein" is 0 in design 4, but index 1 plus 1, so 2, in design
        // 8; the panel shows anything other than 1 as "Nein".
        if (entwurf == 4 || entwurf == 11 || entwurf == 12)
            wert = Wert(wort == QStringLiteral("Nein") ? 0 : 1);
        else
            wert = Wert(gewählt + 1);
    }
    long long geschrieben = 0;
    try {
        const data::GehalteneZeile element = gezeigtesElement();
        geschrieben = db().ausführen(
            QStringLiteral("UPDATE Druckelemente SET %1 = ? WHERE %2").arg(feld(ziel), data::identität(element)),
            QList<Wert>{wert} + data::identitätswerte(element));
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        ElementeListBox();
        return;
    }
    if (geschrieben == 0) {
        elementWeg();
        return;
    }
    nachÄnderung(typ);
}

void DruckeEntwerfen::Combo4_Click()
{
    const long sprache = ctl::idAus(Combo4->currentText());
    long long geschrieben = 0;
    try {
        // Addressed by design, page and kind 200 rather than by the id on the panel, so it reaches
        // whichever undeleted table element the page has now. A result of 0 means that the page
        // has none any more.
        geschrieben = db().ausführen(QStringLiteral("UPDATE Druckelemente SET Sprache = ? WHERE EntwurfID = ? AND "
                                                    "Typ = 200 AND Seite1 = ? AND gelöscht = False"),
                                     {sprache, entwurfID(), ersteSeite()});
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        Combo4->hide();
        return;
    }
    Combo4->hide();
    if (geschrieben == 0) {
        elementWeg();
        return;
    }
    nachÄnderung(200);
}

// Shared by the font and the picture dialog. Both call it before they have written or copied
// anything, so the element is unchanged.
void DruckeEntwerfen::dialogAbgebrochen()
{
    dialogs::meldung(QStringLiteral("Die Auswahl wurde abgebrochen."), dialogs::Knöpfe::ok, dialogs::Symbol::keins,
                     QString());
    menuwach();
}

// Lets the user choose a font, starting from the stored one, and writes it to the element row. It
// returns true only when a row was written; a cancelled dialog, a failed write or a deleted
// element has been reported here already, and the caller then has nothing to show again.
bool DruckeEntwerfen::Schriftartspeichern()
{
    const data::GehalteneZeile element = gezeigtesElement();
    auto rs = db().öffneRecordset(QStringLiteral("SELECT [Font], Fontbold, Fontkursiv, Fontunderlined, Fontsize, "
                                                 "Forecolor FROM Druckelemente WHERE ")
                                      + data::identität(element),
                                  data::identitätswerte(element));
    // Reading the row first also finds a deleted element before the dialog opens.
    if (rs.eof()) {
        rs.schließen();
        elementWeg();
        return false;
    }
    const auto text = [](const Wert& w) { return w.istNull() ? QString() : w.alsText(); };
    dialogs::Schrift start;
    start.name = text(rs.feld(0)).trimmed();
    start.fett = rs.feld(1).alsBool();
    start.kursiv = rs.feld(2).alsBool();
    start.unterstrichen = rs.feld(3).alsBool();
    start.größe = rs.feld(4).istNull() ? 0 : rs.feld(4).alsDouble();
    // The colour is kept as text in the element row: it is turned into a number for the dialog and
    // back into text when it is stored.
    start.farbe = long(data::GetZahlwert(text(rs.feld(5))));
    // Closed before the dialog, which may stay open for as long as the user likes.
    rs.schließen();

    // The colour dialog of the table's parts starts on the colour shown here.
    dialogfarbe_ = start.farbe;
    const std::optional<dialogs::Schrift> gewählt = dialogs::schriftWählen(start);
    if (!gewählt) {
        dialogAbgebrochen();
        return false;
    }
    // Set a second time, now to the chosen colour; after a cancelled dialog the stored colour
    // stays as the starting point.
    dialogfarbe_ = gewählt->farbe;
    // Whole points, halves to the even one (10.5 is 10).
    const int größe = int(std::nearbyint(gewählt->größe));
    long long geschrieben = 0;
    try {
        // An empty name keeps the font the element has.
        const bool mitName = !gewählt->name.trimmed().isEmpty();
        // The values must follow the order of the placeholders in the statement below: the font
        // name if there is one, then bold, italic, underlined, size and colour, and the
        // condition's values last. Without a name both the value and "[Font] = ?, " are left out;
        // dropping just one would shift all the others.
        QList<Wert> werte;
        if (mitName)
            werte << gewählt->name;
        werte << gewählt->fett << gewählt->kursiv << gewählt->unterstrichen << größe << QString::number(gewählt->farbe)
              << data::identitätswerte(element);
        geschrieben = db().ausführen(QStringLiteral("UPDATE Druckelemente SET %1Fontbold = ?, Fontkursiv = ?, "
                                                    "Fontunderlined = ?, Fontsize = ?, Forecolor = ? WHERE %2")
                                         .arg(mitName ? QStringLiteral("[Font] = ?, ") : QString(),
                                              data::identität(element)),
                                     werte);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
    // The row was there before the dialog, but may have been deleted while it was open.
    if (geschrieben == 0) {
        elementWeg();
        return false;
    }
    return true;
}

void DruckeEntwerfen::CommonDialogAbfragen()
{
    const int typ = Label11->text().toInt();
    if (typ != 0) {
        if (Schriftartspeichern())
            nachÄnderung(typ);
        return;
    }

    const std::optional<QString> gewählt =
        dialogs::dateiÖffnen(QStringLiteral("Hintergrundbild"), kBildfilter, core::zustand().Datenpfad);
    if (!gewählt) {
        dialogAbgebrochen();
        return;
    }
    const QFileInfo quelle(*gewählt);
    // Only pictures the documents draw come into the data folder: never the
    // database or a text file under the name of a picture.
    if (!istBild(quelle)) {
        dialogs::meldung(QStringLiteral("Die Datei \"%1\" ist kein Bild, das die Dokumente drucken können.")
                             .arg(quelle.fileName()),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        return;
    }
    // The element keeps the bare file name, not the path of the source; the picture goes under
    // that name into the data folder.
    const QString name = quelle.fileName();
    const QString ziel = core::datenpfadDatei(name);
    // A picture of that name in the data folder is replaced, and every layout
    // that names it shows the new one; the one chosen there is kept as it is.
    if (QFileInfo(ziel).canonicalFilePath() != quelle.canonicalFilePath()) {
        // Reached when the source is not already the file in the data folder. The canonical paths
        // are compared, so another spelling of the same path or a link does not lead to a file
        // being copied onto itself; a target that does not exist yet has an empty canonical path
        // and is therefore copied. The error code keeps a failed copy from throwing.
        std::error_code fehler;
        std::filesystem::copy_file(std::filesystem::path(QFile::encodeName(quelle.absoluteFilePath()).toStdString()),
                                   std::filesystem::path(QFile::encodeName(ziel).toStdString()),
                                   std::filesystem::copy_options::overwrite_existing, fehler);
        // The copy comes before the database: if it fails, the element still names its former
        // picture.
        if (fehler) {
            dialogs::meldung(QStringLiteral("Das Bild konnte nicht in den Datenordner kopiert werden:\n%1\n%2")
                                 .arg(ziel, QString::fromLocal8Bit(fehler.message().c_str())),
                             dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
            return;
        }
    }
    long long geschrieben = 0;
    try {
        geschrieben = db().ausführen(QStringLiteral("UPDATE Druckelemente SET [Text] = ?, [Font] = ' ' WHERE "
                                                    "ElementID = ? AND EntwurfID = ? AND Typ = 0 AND Seite1 = ? AND "
                                                    "gelöscht = False"),
                                     {name, Label8->text().toLong(), entwurfID(), ersteSeite()});
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (geschrieben == 0) {
        elementWeg();
        return;
    }
    BearbeitenHintergrund_Click();
}

// Deletes by design, kind and page, not by the id on the panel, so all elements of that kind on
// the page go at once. The element rows are only marked as deleted, whereas a table's parts and
// columns are really removed.
void DruckeEntwerfen::Command1_Click()
{
    editorenVerbergen();
    const int typ = Label11->text().toInt();
    const std::int32_t entwurf = entwurfID();
    const bool seite1 = ersteSeite();
    try {
        platform::db::Transaktion t(db());
        // The ids have to be collected before the update, because afterwards the rows no longer
        // match gelöscht = False and the parts that belong to them could not be found.
        QList<long long> ids;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ElementID FROM Druckelemente WHERE EntwurfID = ? AND "
                                                     "Typ = ? AND Seite1 = ? AND gelöscht = False"),
                                      {entwurf, typ, seite1});
        for (; !rs.eof(); rs.nächsterDatensatz())
            ids << rs.feld(0).alsGanzzahl();
        rs.schließen();
        (void)db().ausführen(QStringLiteral("UPDATE Druckelemente SET gelöscht = True WHERE EntwurfID = ? AND "
                                            "Typ = ? AND Seite1 = ? AND gelöscht = False"),
                             {entwurf, typ, seite1});
        if (typ == 200) {
            // The table's own parts go with it; the document's columns and
            // the design's other parts only when the other page has no table
            // left that draws them.
            for (long long id : ids)
                (void)db().ausführen(QStringLiteral("DELETE FROM Druckunterelemente WHERE ElementID = ?"), {id});
            // Counted after the marking, so the table just deleted is not included. With a table
            // on both pages, deleting the first leaves 1 and the columns stay; deleting the second
            // leaves 0 and they go too. BearbeitenTabelle_Click writes a default set again when it
            // finds no columns.
            const long long übrig =
                db().einzelwert(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = ? AND Typ = 200 "
                                               "AND gelöscht = False"),
                                {entwurf})
                    .alsGanzzahl();
            if (übrig == 0) {
                (void)db().ausführen(QStringLiteral("DELETE FROM Tabellendruck WHERE DruNr = ?"), {druckNr()});
                (void)db().ausführen(QStringLiteral("DELETE FROM Druckunterelemente WHERE EntwurfID = ?"), {entwurf});
            }
        }
        // Marking, parts and columns are confirmed together, so that no table is left without its
        // columns by a failure halfway.
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // Reached after a successful deletion only; on an error the panel stays open with the element
    // still shown.
    vorschauZeichnen();
    ElementeListBox();
    Hintergrund->hide();
    Frame3->hide();
    Frame4->hide();
    Eingabe3->hide();
}

} // namespace print
