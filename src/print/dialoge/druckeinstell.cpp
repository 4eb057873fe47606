/*
 * Lets the user pick one of five order documents and then edit that document's letterhead row in
 * Graphics or the print ticks of its copies in Drucke. The choice sets druckNr_ and wakes the
 * menus, and both panels read and store by that number; number 4 leaves for the column editor
 * instead. The letterhead panel keeps what it read and showed, so that its store can tell which
 * fields the user changed and whether the row changed underneath. The copies panel works on one
 * row at a time, the one in kopie_. Both stores ask for the right first and then write inside a
 * transaction.
 */
#include "print/dialoge/druckeinstell.h"

#include "print/dialoge/tabelle_editieren.h"

#include "core/rechte.h"
#include "core/zustand.h"
#include "data/satzbearbeitung.h"
#include "data/zahlwert.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/ablehnung.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "schema/schema.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace print {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
namespace fn = platform::db::fehlernummer;
using platform::db::DbFehler;
using platform::db::Recordset;
using platform::db::RecordsetArt;
using platform::db::Transaktion;
using platform::db::Wert;

namespace {

// Width and height of the window in twips before scaling. Form_Load multiplies them by the dialog
// factors, so the positions in the constructor are laid out against these unscaled numbers.
constexpr double kBreite = 9600;
constexpr double kHöhe = 6600;
// Serves both as the window's own name and as the key its position is loaded and saved under, so
// the two uses have to stay the same text.
const QString kName = QStringLiteral("Druckeinstell");
using platform::dialogs::kWächter;
const QString kHöheFehlt = QString::fromUtf8("Geben Sie bitte die Höhe der Graphik an !");
const QString kBreiteFehlt = QString::fromUtf8("Geben Sie bitte die Breite der Graphik an !");

// Fetched from the shared state at each use and not kept, so a connection replaced there is picked
// up by the next call.
platform::db::Verbindung& db() { return core::zustand().Datenbank; }

void zeigen(const QString& name)
{
    // A name that yields no window is passed over silently.
    if (ctl::Fenster* f = ctl::fenster(name)) ctl::zeigen(f);
}

// A number field with its caption to the left.
QLineEdit* zahlfeld(QWidget* eltern, const QString& name, const QString& text, double top)
{
    // The caption sits 30 twips lower than its field so that the two texts line up; with a width
    // of 2400 from 120 it ends at 2520, just short of the field at 2600.
    ctl::beschriftung(eltern, text, 120, top + 30, 2400);
    return ctl::neu<QLineEdit>(eltern, name, 2600, top, 1200, 315);
}

// A stored number as the field shows it; Null shows as empty.
QString zahlAnzeige(const Wert& w)
{
    // Seven significant digits with a decimal point in any locale: 210.0 shows as "210", 12.5 as
    // "12.5" and 12.3456789 as "12.34568". The shown text can therefore be shorter than the stored
    // value.
    return w.istNull() ? QString() : QString::number(w.alsDouble(), 'g', 7);
}

// The letterhead row of a document: the first one, as the print runs read it.
Recordset briefbogenzeilen(int druckNr, RecordsetArt art)
{
    // Without the ORDER BY the engine could hand out the rows of one DruckNr in any order, and
    // "the first one" would not be a fixed row.
    return db().öffneRecordset(QStringLiteral("SELECT * FROM Graphics WHERE DruckNr = ? ORDER BY rowid"), {druckNr},
                               art);
}

const QString kBriefbogenGeändert = QStringLiteral("Der Briefbogen wurde inzwischen an einem anderen Arbeitsplatz geändert!");

// The fields of the letterhead panel with their columns, the two file names first.
struct Briefbogenfeld {
    const char* spalte;
    QWidget* feld;
};

// The order here is a contract: briefbogenWerte_ and briefbogenGezeigt_ are filled by the same
// index, and the first kDateifelder entries must be the labels. The widgets are taken from the
// window as they are, so this is for use after the constructor has created them.
QList<Briefbogenfeld> briefbogenfelder(const Druckeinstell& d)
{
    return {{"Filename", d.Label6},   {"Filename2", d.Label37}, {"Left", d.Text4},     {"Top", d.Text3},
            {"Width", d.Text6_0},     {"Height", d.Text5},      {"Left2", d.Text31},   {"Top2", d.Text30},
            {"Width2", d.Text6_1},    {"Height2", d.Text32},    {"TableTop2", d.Text33}, {"TableBottom2", d.Text34}};
}
// Indexes 0 and 1 are QLabels with file names. From index 2 on the store casts to QLineEdit
// without a check, so a new file column has to go before the numbers and raise this count.
constexpr int kDateifelder = 2;

// Lets the callers treat labels and edit fields alike. A widget of another kind would read as
// empty text.
QString feldtext(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    return QString();
}

void setzeFeldtext(QWidget* w, const QString& text)
{
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
}

} // namespace

QString druckbereich(int druckNr)
{
    // Number 5 has no case of its own and takes the default, as does a number the option buttons
    // do not offer, such as 2.
    switch (druckNr) {
    case 0: return QStringLiteral("AusdruckRechnung");
    case 1: return QStringLiteral("AusdruckAngebot");
    case 3: return QString::fromUtf8("AusdruckAuftragsbestätigung");
    case 4: return QStringLiteral("AusdruckLadeliste");
    default: return QStringLiteral("Druckeentwerfen");
    }
}

// Only an answer of exactly 1 counts as permission; whatever else istBerechtigt returns is a
// refusal.
bool druckvorgabenÄndern(int druckNr) { return core::istBerechtigt(druckbereich(druckNr), 3, true) == 1; }

Druckeinstell::Druckeinstell() : Fenster(kName)
{
    setWindowTitle(QString());

    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiAuftragserfassung = ctl::menüeintrag(Datei, QStringLiteral("DateiAuftragserfassung"),
                                              QStringLiteral("zur Auftragserfa&ssung"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"),
                                           QStringLiteral("&Zur Schaltzentrale"), QKeySequence(Qt::Key_F4));
    Hinzufügen = ctl::hauptmenü(Menüleiste, QString::fromUtf8("Hinzufügen"), QString::fromUtf8("&Hinzufügen"));
    HinzufügenBitmap = ctl::menüeintrag(Hinzufügen, QString::fromUtf8("HinzufügenBitmap"), QStringLiteral("&Graphik"));
    Kopien = ctl::hauptmenü(Menüleiste, QStringLiteral("Kopien"), QStringLiteral("&Kopien"));
    KopienEditieren = ctl::menüeintrag(Kopien, QStringLiteral("KopienEditieren"), QStringLiteral("&Editieren"));

    // The layout manages just the menu bar and this surface. Everything on the surface is placed
    // by fixed twip positions, which is why the three panels can lie over one another and are
    // switched by hiding and showing.
    auto* fläche = ctl::benannt<QWidget>(QString::fromUtf8("Fläche"), this);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setSpacing(0);
    anordnung->setMenuBar(Menüleiste);
    anordnung->addWidget(fläche);

    // The document choice.
    Frame1 = ctl::rahmen(fläche, QStringLiteral("Frame1"), QString(), 2400, 600, 4800, 3600);
    Label1 = ctl::beschriftung(Frame1, QStringLiteral("Welchen Ausdruck wollen Sie editieren ?"), 240, 240, 4300);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Each entry carries the address of the member to fill and the document number. That number
    // becomes the end of the button's object name, and Command1_Click reads it back from there, so
    // the name is data and not just a label.
    const struct {
        QRadioButton** knopf;
        int index;
        const char* text;
    } optionen[] = {{&Option1_0, 0, "Rechnung"},
                    {&Option1_1, 1, "Angebot"},
                    {&Option1_3, 3, "Auftragsbestätigung"},
                    {&Option1_4, 4, "Ladeliste"},
                    {&Option1_5, 5, "Bestellung Zugemietetes"}};
    // The rows start at 660 and step by 420, so the fifth button stands at 2340 and ends at 2640,
    // above the OK button at 2880. A sixth row would start at 2760 and run into it.
    double top = 660;
    for (const auto& o : optionen) {
        *o.knopf = ctl::neu<QRadioButton>(Frame1, QStringLiteral("Option1_%1").arg(o.index), 480, top, 3900, 300);
        (*o.knopf)->setText(QString::fromUtf8(o.text));
        // The lambda outlives the loop and the local table, so it takes a copy of the number and
        // not a reference to the entry.
        const int index = o.index;
        connect(*o.knopf, &QRadioButton::clicked, this, [this, index] { Option1_Click(index); });
        top += 420;
    }
    Command1 = ctl::knopf(Frame1, QStringLiteral("Command1"), QStringLiteral("OK"), 1800, 2880, 1200, 420);
    // Stays off until Option1_Click, so OK cannot be pressed with no document chosen.
    Command1->setEnabled(false);

    // The letterhead panel.
    Frame4 = ctl::rahmen(fläche, QStringLiteral("Frame4"), QString(), 120, 120, 9360, 6000);
    // Builds one half of the letterhead panel. The frame, file label and search button go into
    // members through the reference parameters; the position and size boxes are needed only as
    // parents for the number fields and are returned as a pair.
    const auto seite = [&](QGroupBox*& rahmen, const QString& name, const QString& titel, double left, QLabel*& datei,
                           const QString& dateiName, QPushButton*& suchen, const QString& suchenName, int nummer) {
        rahmen = ctl::rahmen(Frame4, name, titel, left, 300, 4500, 3660);
        ctl::beschriftung(rahmen, QStringLiteral("Dateiname:"), 120, 330, 1100);
        datei = ctl::neu<QLabel>(rahmen, dateiName, 1260, 300, 3120, 315);
        datei->setFrameShape(QFrame::Panel);
        datei->setFrameShadow(QFrame::Sunken);
        suchen = ctl::knopf(rahmen, suchenName, QStringLiteral("&Suchen"), 1260, 720, 1200, 375);
        auto* lage = ctl::rahmen(rahmen, QStringLiteral("Position%1").arg(nummer),
                                 QStringLiteral("Position auf dem Blatt"), 120, 1200, 4260, 1140);
        auto* größe = ctl::rahmen(rahmen, QString::fromUtf8("Größe%1").arg(nummer), QString::fromUtf8("Grösse"), 120,
                                  2400, 4260, 1140);
        return std::pair{lage, größe};
    };
    auto [lage1, größe1] = seite(Frame5, QStringLiteral("Frame5"), QStringLiteral("Seite 1"), 120, Label6,
                                 QStringLiteral("Label6"), Command9, QStringLiteral("Command9"), 1);
    Text3 = zahlfeld(lage1, QStringLiteral("Text3"), QStringLiteral("Abstand von oben (mm)"), 300);
    Text4 = zahlfeld(lage1, QStringLiteral("Text4"), QStringLiteral("Abstand von links (mm)"), 700);
    Text5 = zahlfeld(größe1, QStringLiteral("Text5"), QString::fromUtf8("Höhe (mm)"), 300);
    Text6_0 = zahlfeld(größe1, QStringLiteral("Text6_0"), QStringLiteral("Breite (mm)"), 700);
    auto [lage2, größe2] = seite(Frame3, QStringLiteral("Frame3"), QStringLiteral("folgende Seiten"), 4740, Label37,
                                 QStringLiteral("Label37"), Command10, QStringLiteral("Command10"), 2);
    Text30 = zahlfeld(lage2, QStringLiteral("Text30"), QStringLiteral("Abstand von oben (mm)"), 300);
    Text31 = zahlfeld(lage2, QStringLiteral("Text31"), QStringLiteral("Abstand von links (mm)"), 700);
    Text32 = zahlfeld(größe2, QStringLiteral("Text32"), QString::fromUtf8("Höhe (mm)"), 300);
    Text6_1 = zahlfeld(größe2, QStringLiteral("Text6_1"), QStringLiteral("Breite (mm)"), 700);
    Frame15 = ctl::rahmen(Frame4, QStringLiteral("Frame15"), QStringLiteral("Rechnungsdruck"), 4740, 4080, 4500, 1140);
    Text33 = zahlfeld(Frame15, QStringLiteral("Text33"), QStringLiteral("Abstand von oben (mm)"), 300);
    Text34 = zahlfeld(Frame15, QStringLiteral("Text34"), QString::fromUtf8("Höhe (mm)"), 700);
    Command7 = ctl::knopf(Frame4, QStringLiteral("Command7"), QStringLiteral("OK"), 360, 4440, 1800, 420);
    Command8 = ctl::knopf(Frame4, QStringLiteral("Command8"), QStringLiteral("Abbrechen"), 2400, 4440, 1800, 420);
    Frame4->hide();
    // The digit filter works only for fields listed here. A number field added to the panel needs
    // its place in this list as well as in briefbogenfelder.
    for (QLineEdit* f : {Text3, Text4, Text5, Text6_0, Text30, Text31, Text32, Text6_1, Text33, Text34})
        f->installEventFilter(this);

    // The copies panel.
    Frame2 = ctl::rahmen(fläche, QStringLiteral("Frame2"), QString(), 2400, 600, 4800, 4200);
    Label2 = ctl::beschriftung(Frame2, QStringLiteral("Auswahl Kopie"), 240, 300, 2000);
    Label2->setObjectName(QStringLiteral("Label2"));
    List1 = ctl::neu<QListWidget>(Frame2, QStringLiteral("List1"), 240, 600, 2000, 2400);
    Check1 = ctl::neu<QCheckBox>(Frame2, QStringLiteral("Check1"), 2520, 600, 2100, 300);
    Check1->setText(QStringLiteral("Kopie drucken"));
    Command5 = ctl::knopf(Frame2, QStringLiteral("Command5"), QStringLiteral("Speichern"), 2520, 1200, 1800, 420);
    Command2 = ctl::knopf(Frame2, QStringLiteral("Command2"), QStringLiteral("OK"), 240, 3300, 1800, 420);
    Command3 = ctl::knopf(Frame2, QStringLiteral("Command3"), QStringLiteral("Abbrechen"), 2520, 3300, 1800, 420);
    Command2->setEnabled(false);
    Frame2->hide();

    connect(Command1, &QPushButton::clicked, this, &Druckeinstell::Command1_Click);
    connect(HinzufügenBitmap, &QAction::triggered, this, &Druckeinstell::HinzufügenBitmap_Click);
    connect(Command9, &QPushButton::clicked, this, &Druckeinstell::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &Druckeinstell::Command10_Click);
    connect(Command7, &QPushButton::clicked, this, &Druckeinstell::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &Druckeinstell::Command8_Click);
    connect(KopienEditieren, &QAction::triggered, this, &Druckeinstell::KopienEditieren_Click);
    connect(List1, &QListWidget::itemClicked, this, &Druckeinstell::List1_Click);
    // clicked is sent for the user's own clicks and not for setChecked, so showing a stored tick
    // in List1_Click does not lock the list as Check1_Click would.
    connect(Check1, &QCheckBox::clicked, this, &Druckeinstell::Check1_Click);
    connect(Command5, &QPushButton::clicked, this, &Druckeinstell::Command5_Click);
    connect(Command2, &QPushButton::clicked, this, &Druckeinstell::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Druckeinstell::Command3_Click);
    connect(DateiAuftragserfassung, &QAction::triggered, this, &Druckeinstell::DateiAuftragserfassung_Click);
    connect(DateiSchaltzentrale, &QAction::triggered, this, &Druckeinstell::DateiSchaltzentrale_Click);
}

void Druckeinstell::Form_Load()
{
    const auto f = ctl::dialogFaktoren();
    // Scaling comes before the geometry, and both use the same factors, so the contents fit the
    // window size worked out below.
    ctl::skalieren(this, f);
    const auto b = ctl::bildschirm();
    const double w = kBreite * f.horizontal;
    const double h = kHöhe * f.vertikal;
    // Half of the space left over on each axis centres the window: on a screen 19200 twips wide,
    // with a factor of 1, the left edge is (19200 - 9600) / 2 = 4800. The stored position is
    // loaded afterwards and so has the last word.
    ctl::setzeFenstergeometrie(this, (b.breiteTwips() - w) / 2, (b.höheTwips() - h) / 2, w, h);
    ctl::positionLaden(this, kName);
    // The menus act on druckNr_, which means nothing before a document is chosen; Command1_Click
    // wakes them.
    menutod();
}

void Druckeinstell::Form_Activate()
{
    // Activation happens each time the window comes back to the front; without the flag the second
    // one would leave fourteen entries in the list.
    if (listeGefüllt_) return;
    listeGefüllt_ = true;
    // The entries count from 1 but the list rows from 0, and it is the row that is stored: "Kopie
    // 1" is DruckID 0 and "Kopie 7" is DruckID 6.
    for (int n = 1; n <= 7; ++n) List1->addItem(QStringLiteral("Kopie %1").arg(n));
}

// Form_Unload is not told why the window closes, so the reason is kept here for it.
void Druckeinstell::Form_QueryUnload(bool&, ctl::Entladeart art) { durchBenutzer_ = art == ctl::Entladeart::Benutzer; }

void Druckeinstell::Form_Unload()
{
    ctl::positionSpeichern(this, kName);
    // Only the close box leads on, to the main menu; the order window stays hidden.
    if (durchBenutzer_) zeigen(QStringLiteral("Schaltzentrale"));
}

bool Druckeinstell::eventFilter(QObject* objekt, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(objekt)) {
        const auto* taste = static_cast<QKeyEvent*>(e);
        const QString t = taste->text();
        // Tab, Enter and Escape move on or reach the buttons; shortcuts (pasting
        // among them) are no typed characters.
        const bool weiter = taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab ||
                            taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter ||
                            taste->key() == Qt::Key_Escape || taste->key() == Qt::Key_Delete ||
                            (taste->modifiers() & Qt::ControlModifier);
        // Returning true swallows the key before the field sees it. Arrow keys and the like carry
        // no text and pass, "5" passes, and a comma or a minus sign is held back.
        if (!weiter && !t.isEmpty() && !(t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('9'))) return true;
    }
    return Fenster::eventFilter(objekt, e);
}

void Druckeinstell::menüsFreigeben(bool frei)
{
    for (QMenu* m : {Datei, Hinzufügen, Kopien}) {
        m->menuAction()->setEnabled(frei);
        // Their shortcut keys go with them.
        for (QAction* a : m->actions()) a->setEnabled(frei);
    }
}

void Druckeinstell::menutod() { menüsFreigeben(false); }
void Druckeinstell::menuwach() { menüsFreigeben(true); }

// Null as long as nothing is chosen, so callers have to check the result.
QRadioButton* Druckeinstell::gesetzteOption() const
{
    for (QRadioButton* o : {Option1_0, Option1_1, Option1_3, Option1_4, Option1_5})
        if (o->isChecked()) return o;
    return nullptr;
}

QString Druckeinstell::gewählteBeschriftung() const
{
    const QRadioButton* o = gesetzteOption();
    return o ? o->text() : QString();
}

// The number is not needed here: the choice is read from the buttons again when OK is pressed, so
// changing it several times before that leaves nothing behind.
void Druckeinstell::Option1_Click(int)
{
    Command1->setEnabled(true);
    setzeStandardknopf(Command1);
}

void Druckeinstell::Command1_Click()
{
    const QRadioButton* o = gesetzteOption();
    if (!o) return;
    // Cuts the prefix off the object name: "Option1_3" leaves "3", which becomes document number
    // 3.
    druckNr_ = o->objectName().mid(QStringLiteral("Option1_").size()).toInt();
    Frame1->hide();
    setzeStandardknopf(nullptr);
    menuwach();
    setWindowTitle(QStringLiteral("Editieren: ") + o->text());
    if (druckNr_ != 4) return;
    // Set before the editor window is fetched, so the number is in place however early the editor
    // reads it.
    TabelleEditierenDruNr = 4;
    ctl::Fenster* editor = ctl::fenster(QStringLiteral("TabelleEditieren"));
    if (editor) ctl::zeigen(editor);
    entladen();
}

// ---- letterhead ---------------------------------------------------------------

void Druckeinstell::HinzufügenBitmap_Click()
{
    Frame4->setTitle(QStringLiteral("Hinzufügen von Graphiken"));
    Frame4->show();
    Frame4->raise();
    // Both panels can be open together. An open copies panel is raised again so that the
    // letterhead panel does not cover it.
    if (Frame2->isVisible()) Frame2->raise();
    setzeStandardknopf(Command7);
    setzeAbbruchknopf(Command8);
    // Each opening reads the row afresh, so entries left over from a cancelled edit are replaced
    // by the stored ones.
    briefbogenLesen();
}

void Druckeinstell::briefbogenLesen()
{
    const QList<Briefbogenfeld> felder = briefbogenfelder(*this);
    // Everything known about the row is dropped before the read. If the read fails, the state
    // stays at "not read", and a later store compares nothing and writes all the fields.
    briefbogenGelesen_ = false;
    briefbogenVorhanden_ = false;
    briefbogenWerte_.clear();
    briefbogenGezeigt_.clear();
    std::optional<Recordset> rs;
    try {
        // The row with its place in the table, which a store writes by.
        rs = db().öffneRecordset(QStringLiteral("SELECT rowid AS Briefbogenzeile, * FROM Graphics WHERE DruckNr = ? "
                                                "ORDER BY rowid"),
                                 {druckNr_});
    } catch (const DbFehler& f) {
        // A missing table is made (the panel then opens empty, and a store
        // writes the whole row into the one the table was made with); any
        // other failure of the read leaves the fields as they were.
        if (f.nummer() != fn::TabelleFehlt) return;
        try {
            schema::GraphicsTabelleAnlegen();
        } catch (const DbFehler& g) {
            dialogs::fehlerMelden(g);
        }
        // Runs whether or not making the table succeeded. briefbogenGelesen_ is still false here,
        // which is what sends the next store down the whole-row path.
        for (const Briefbogenfeld& f : felder) setzeFeldtext(f.feld, QString());
        return;
    }
    briefbogenGelesen_ = true;
    briefbogenVorhanden_ = !rs->eof();
    // 0 is just a filler when there is no row; the store uses the number only if
    // briefbogenVorhanden_ is set.
    briefbogenZeile_ = briefbogenVorhanden_ ? rs->feld(QStringLiteral("Briefbogenzeile")).alsGanzzahl() : 0;
    for (int i = 0; i < felder.size(); ++i) {
        const Wert w = briefbogenVorhanden_ ? rs->feld(QString::fromUtf8(felder[i].spalte)) : Wert();
        // Appended for every field, even with no row, so that the index of a value stays the index
        // of its field.
        briefbogenWerte_ << w;
        const QString text = i < kDateifelder ? (w.istNull() ? QString() : w.alsText().trimmed()) : zahlAnzeige(w);
        setzeFeldtext(felder[i].feld, text);
        // The text is kept beside the value because the display rounds. A stored 12.3456789 shown
        // as "12.34568" would look changed if compared as a number, and merely pressing OK would
        // overwrite it.
        briefbogenGezeigt_ << text;
    }
}

void Druckeinstell::dateiWählen(QLabel* ziel)
{
    // PNG and SVG stand where the metafile formats stood, which Qt cannot read here.
    static const QString filter = QString::fromUtf8(
        "Windows Bitmapdateien (*.bmp);;PNG Bitmap (*.png);;Compuserve Bitmap (*.gif);;"
        "Symboldateien (*.ico);;JPEG Bitmap (*.jpg);;SVG Vektorgrafik (*.svg)");
    // The old name goes before the dialog opens, so ending the dialog without a file leaves the
    // label empty. For the first page the store then refuses; for the following pages it means no
    // picture.
    ziel->clear();
    ziel->setText(dialogs::dateiÖffnen(QString(), filter).value_or(QString()));
}

void Druckeinstell::Command9_Click() { dateiWählen(Label6); }
void Druckeinstell::Command10_Click() { dateiWählen(Label37); }

void Druckeinstell::Command7_Click()
{
    // The right is asked for before any field is checked or filled with a zero, so a refused
    // user's panel stays as it was.
    if (!druckvorgabenÄndern(druckNr_)) return;
    if (Label6->text().isEmpty()) {
        dialogs::meldung(QStringLiteral("Keine Graphik-Datei"));
        return;
    }
    // A missing distance has a sensible value, 0, while a missing height or width has none and is
    // asked for. Putting the zero into the field itself lets the store read it like typed input.
    const auto nullWennLeer = [](QLineEdit* f) {
        if (f->text().isEmpty()) f->setText(QStringLiteral("0"));
    };
    const auto fehlt = [](QLineEdit* f, const QString& text) {
        if (!f->text().isEmpty()) return false;
        dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::keins, kWächter);
        f->setFocus();
        return true;
    };
    nullWennLeer(Text3);
    nullWennLeer(Text4);
    // The || stops at the first gap, so the user gets one message at a time with the focus in the
    // field it speaks of.
    if (fehlt(Text5, kHöheFehlt) || fehlt(Text6_0, kBreiteFehlt)) return;
    nullWennLeer(Text30);
    nullWennLeer(Text31);
    if (fehlt(Text32, kHöheFehlt) || fehlt(Text6_1, kBreiteFehlt)) return;
    nullWennLeer(Text33);
    nullWennLeer(Text34);
    if (!briefbogenSpeichern()) return;
    // Reached only after a successful store; it unloads this window, so nothing may follow it
    // here.
    DateiAuftragserfassung_Click();
}

// Writes the letterhead row in one step: into the row the panel read only
// the fields changed since, each while it still holds the value read then;
// or a new row. A row that moved or went meanwhile is refused and shown as
// it is stored now. A failure is shown, nothing is kept of it, and the panel
// stays open.
bool Druckeinstell::briefbogenSpeichern()
{
    const QList<Briefbogenfeld> felder = briefbogenfelder(*this);
    // Pasted text is not filtered: a field that holds no number is refused as
    // the engine refuses it for a number column.
    for (int i = kDateifelder; i < felder.size(); ++i) {
        auto* feld = static_cast<QLineEdit*>(felder[i].feld);
        bool zahl = false;
        QString t = feld->text().trimmed();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        t.toDouble(&zahl);
        if (!zahl) {
            dialogs::fehlerMelden(DbFehler(13, QString::fromUtf8("Typen unverträglich")),
                                  {QStringLiteral("Fehler")});
            feld->setFocus();
            return false;
        }
    }
    const auto wert = [&](int i) -> Wert {
        const QString text = feldtext(felder[i].feld);
        if (i >= kDateifelder) return data::GetZahlwert(text);
        // An empty follow-page file is no picture: stored as none.
        return i == 1 && text.isEmpty() ? Wert() : Wert(text);
    };
    // Without a read row every field counts as changed. The size check keeps the index inside the
    // list of shown texts.
    const auto geändert = [&](int i) {
        return !briefbogenGelesen_ || i >= briefbogenGezeigt_.size() || feldtext(felder[i].feld) != briefbogenGezeigt_[i];
    };
    // Runs at most twice: the only way round again is the missing table on the first attempt, and
    // every other path returns.
    for (int versuch = 0;; ++versuch) {
        try {
            // Declared inside the try, so t is already destroyed when a catch block runs. The
            // messages, the new read and the making of the table below all happen outside this
            // transaction.
            Transaktion t(db());
            if (briefbogenGelesen_ && briefbogenVorhanden_) {
                // Each entry pairs the new value with the one read earlier. If the user changes
                // only the height from 40 to 50, the list holds just Height with 50 and 40, and
                // another user's change to Width is left alone.
                QList<data::Feldänderung> änderungen;
                for (int i = 0; i < felder.size(); ++i)
                    if (geändert(i))
                        änderungen << data::Feldänderung{QString::fromUtf8(felder[i].spalte), wert(i),
                                                         briefbogenWerte_.value(i)};
                const data::GehalteneZeile zeile{QStringLiteral("Graphics"), QStringLiteral("rowid"), briefbogenZeile_,
                                                 {{QStringLiteral("DruckNr"), druckNr_}}, kBriefbogenGeändert, false};
                // The code relies on ablehnen leaving by an exception: bestätigen follows without
                // an else, so a refusal that returned would be confirmed as a success.
                if (data::felderSchreiben(db(), zeile, änderungen, false) != data::Schreibausgang::geschrieben)
                    dialogs::ablehnen(kBriefbogenGeändert);
                t.bestätigen();
                return true;
            }
            // No row read: a new one, or (the table made anew, or not read)
            // the whole row into the first one.
            Recordset rs = briefbogenzeilen(druckNr_, RecordsetArt::Dynaset);
            const bool vorhanden = !rs.eof();
            // The panel read that there was no row, yet one is there now, so somebody else added
            // it in the meantime. Writing on would overwrite their entries.
            if (briefbogenGelesen_ && vorhanden) dialogs::ablehnen(kBriefbogenGeändert);
            if (vorhanden) {
                rs.bearbeiten();
            } else {
                rs.neu();
                // Needed only for a new row; an existing one was found by this number.
                rs.setze(QStringLiteral("DruckNr"), druckNr_);
            }
            for (int i = 0; i < felder.size(); ++i) rs.setze(QString::fromUtf8(felder[i].spalte), wert(i));
            rs.aktualisieren();
            t.bestätigen();
            return true;
        } catch (const DbFehler& f) {
            if (f.nummer() == fn::KeinAktuellerDatensatz) {
                // Gone back with nothing written; the panel shows the row as it is now.
                dialogs::meldung(f.text(), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
                // The user's unsaved entries give way to the stored row, and the values kept for
                // comparison are renewed with it, so a second OK compares with the current state.
                briefbogenLesen();
                return false;
            }
            // The attempt count keeps a table that is still missing after being made from looping
            // for ever; the second time the error is shown.
            if (f.nummer() == fn::TabelleFehlt && versuch == 0) {
                try {
                    schema::GraphicsTabelleAnlegen();
                    // A table made anew holds nothing of another workstation:
                    // the whole row goes into the one it was made with.
                    briefbogenGelesen_ = false;
                    continue;
                } catch (const DbFehler& g) {
                    dialogs::fehlerMelden(g, {QStringLiteral("Fehler")});
                    return false;
                }
            }
            dialogs::fehlerMelden(f, {QStringLiteral("Fehler")});
            return false;
        }
    }
}

void Druckeinstell::Command8_Click()
{
    Frame4->hide();
    setzeStandardknopf(nullptr);
    // Escape goes back to the copies panel if that is still open; otherwise no button keeps it.
    setzeAbbruchknopf(Frame2->isVisible() ? Command3 : nullptr);
}

// ---- copies -------------------------------------------------------------------

void Druckeinstell::KopienEditieren_Click()
{
    Frame2->setTitle(QStringLiteral("Festlegen der Kopien für: ") + gewählteBeschriftung());
    Frame2->show();
    Frame2->raise();
    // OK waits for a copy to be picked, since until then kopie_ may still hold the row of an
    // earlier visit.
    Command2->setEnabled(false);
    setzeAbbruchknopf(Command3);
    Check1->setChecked(false);
    // A tick changed before the last cancel may have left the list locked.
    List1->setEnabled(true);
}

void Druckeinstell::List1_Click()
{
    // The row is tested first because currentItem() is null when there is no current row. A click
    // that deselects the entry chooses nothing.
    if (List1->currentRow() < 0 || !List1->currentItem()->isSelected()) return;
    kopie_ = List1->currentRow();
    bool drucken = false;
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT drucken FROM Drucke WHERE DruckID = ? AND DruckNr = ? ORDER BY rowid"),
            {kopie_, druckNr_});
        // The order matters: no row and a Null both have to be ruled out before the value is read,
        // and both count as "do not print".
        drucken = !rs.eof() && !rs.feld(0).istNull() && rs.feld(0).alsBool();
    } catch (const DbFehler&) {
        // Without a readable copy row the tick stays cleared.
    }
    Check1->setChecked(drucken);
    Command2->setEnabled(true);
    setzeStandardknopf(Command2);
}

// Locks the list while a changed tick is unsaved, so the tick cannot be carried over to another
// copy. Saving with Command5 or reopening the panel unlocks it.
void Druckeinstell::Check1_Click() { List1->setEnabled(false); }

bool Druckeinstell::KopieSchreiben()
{
    if (!druckvorgabenÄndern(druckNr_)) return false;
    try {
        Transaktion t(db());
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT * FROM Drucke WHERE DruckNr = ? AND DruckID = ? ORDER BY rowid"), {druckNr_, kopie_},
            RecordsetArt::Dynaset);
        // Updates the copy's row if there is one and adds it otherwise, so repeated saving does
        // not pile up rows.
        if (rs.eof())
            rs.neu();
        else
            rs.bearbeiten();
        // Written in both cases. On an existing row the two keys only repeat the values it was
        // found by; a new row needs them to be found again.
        rs.setze(QStringLiteral("DruckID"), kopie_);
        rs.setze(QStringLiteral("DruckNr"), druckNr_);
        rs.setze(QStringLiteral("drucken"), Check1->isChecked());
        rs.aktualisieren();
        t.bestätigen();
        return true;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
}

void Druckeinstell::Command5_Click()
{
    // After a failed store the list stays locked, so the tick on screen still belongs to the copy
    // in kopie_.
    if (KopieSchreiben()) List1->setEnabled(true);
}

void Druckeinstell::Command2_Click()
{
    // Closes by way of the cancel button's code, which only tidies up the panel; on failure the
    // panel stays open with the tick as set.
    if (KopieSchreiben()) Command3_Click();
}

void Druckeinstell::Command3_Click()
{
    Frame2->hide();
    // The default button is taken away only if it belongs to this panel. If the letterhead panel
    // was opened later and made Command7 the default, that stays.
    if (standardknopf() == Command2) setzeStandardknopf(Frame4->isVisible() ? Command7 : nullptr);
    setzeAbbruchknopf(Frame4->isVisible() ? Command8 : nullptr);
    menuwach();
}

// ---- leaving ------------------------------------------------------------------

void Druckeinstell::DateiAuftragserfassung_Click()
{
    zeigen(QStringLiteral("Auftragserfassung"));
    // entladen() comes last on every path that uses it, so no member is touched once the window
    // has been unloaded.
    entladen();
}

void Druckeinstell::DateiSchaltzentrale_Click()
{
    // The target is shown here by name because Form_Unload brings up the main menu only when the
    // user closed the window.
    zeigen(QStringLiteral("Schaltzentrale"));
    entladen();
}

} // namespace print
