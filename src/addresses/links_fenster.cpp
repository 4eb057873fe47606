/*
 * Shows the links stored for a record and lets the user open, change, delete or create them.
 * HerkunftID and BezugID together identify the record; the opener functions at the end hand them
 * over as texts of hidden labels, and the change signal of one label starts the loading. The
 * shared flag Änderungsmodus tells whether LinksErstellen edits an existing link or makes a new
 * one. An edit runs through a data::Satzbearbeitung from the moment Label4 receives the link's id
 * until the window closes or is given another task. A new link is written in a transaction, into a
 * deleted row or a new one.
 */
#include "addresses/links_fenster.h"

#include "addresses/listenanzeige.h"
#include "data/geloeschte_zeilen.h"
#include "data/links.h"
#include "data/lesen.h"
#include "data/satzbearbeitung.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "core/zustand.h"

#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <algorithm>

namespace addresses {

namespace ctl = platform::controls;
namespace dlg = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Recordset;
using platform::db::Wert;

namespace {

using data::lesen::db;

// The title of the messages about input and editing in LinksErstellen.
const QString wächter = QStringLiteral("Der Eingabewächter");
// These two names are passed to the Fenster constructors and to ctl::fenster() in the openers, so
// both sides have to use the same constant.
const QString anzeigenName = QStringLiteral("LinksAnzeigen");
const QString erstellenName = QStringLiteral("LinksErstellen");

// Blanks between a link's name and its id in the list.
constexpr int kTrenner = 160;

// Design sizes in twips.
constexpr double kAnzeigenBreite = 5460;
constexpr double kAnzeigenHöhe = 4320;
constexpr double kErstellenBreite = 7860;
constexpr double kErstellenHöhe = 4020;

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, double l, double t, double b,
                   double h)
{
    auto* k = ctl::neu<QPushButton>(eltern, name, l, t, b, h);
    k->setText(text);
    k->setAutoDefault(false);
    return k;
}

QLabel* beschriftung(QWidget* eltern, const QString& name, const QString& text, double l, double t, double b,
                     double h)
{
    auto* l_ = ctl::neu<QLabel>(eltern, name, l, t, b, h);
    l_->setText(text);
    return l_;
}

// The limit counts characters and holds for typed text as well as for setText().
QLineEdit* textfeld(QWidget* eltern, const QString& name, int länge, double l, double t, double b, double h)
{
    auto* f = ctl::neu<QLineEdit>(eltern, name, l, t, b, h);
    f->setMaxLength(länge);
    return f;
}

// A hidden label that carries a parameter.
QLabel* parameter(QWidget* eltern, const QString& name)
{
    auto* l = ctl::benannt<QLabel>(name, eltern);
    l->hide();
    return l;
}

// The number a parameter label holds (0 for none).
long zahlAus(const QLabel* label) { return label->text().trimmed().toLong(); }

// Sizes a small window at its design size on the screen, centred, then
// moves it to its stored position.
void dialogPlatzieren(ctl::Fenster* f, double breite, double höhe, const QString& positionsname)
{
    const auto faktoren = ctl::dialogFaktoren();
    ctl::skalieren(f, faktoren);
    const auto b = ctl::bildschirm();
    const double w = breite * faktoren.horizontal;
    const double h = höhe * faktoren.vertikal;
    ctl::setzeFenstergeometrie(f, (b.breiteTwips() - w) / 2, (b.höheTwips() - h) / 2, w, h);
    f->setFixedSize(f->size());
    // Has to follow the centring, which would otherwise overwrite the stored position.
    ctl::positionLaden(f, positionsname);
}

void menüZeigen()
{
    if (auto* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) {
        menü->show();
        menü->raise();
        menü->activateWindow();
    }
}

// Reads the shared mode, so the openers set Änderungsmodus before they call this.
QString erstellenTitel()
{
    return core::zustand().Änderungsmodus ? QStringLiteral("Ändern eines Links") : QStringLiteral("Erzeugen eines Links");
}

// Expects a window that exists; the openers test for null beforehand.
void nachVorn(QWidget* w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

// The keys of the key panel: caption, the code appended to the keys text,
// and the key's name in the tooltip.
struct Sondertaste {
    const char* text;
    // Appended to Text2 exactly as written here.
    const char* code;
    const char* name;
};
// The position in this table is also the number of the button and the argument of
// Sonderzeichen_Click, so reordering moves the buttons but keeps caption and code together. The
// size has to match the number of entries: with too few, the rest would hold null pointers and
// still get buttons.
const std::array<Sondertaste, 39> sondertasten{{
    {"Alt", "%", "Alt"},
    {"Strg", "^", "Strg"},
    {"Umschalt", "+", "Umschalt"},
    {"zurück", "{BS}", "Rück"},
    {"Pause", "{Break}", "Pause"},
    {"Feststelltaste", "{Capslock}", "Feststell"},
    {"Entf", "{DEL}", "Entf"},
    {"Ende", "{END}", "Ende"},
    {"Esc", "{ESC}", "Esc"},
    {"Hilfe", "{HELP}", "Hilfe"},
    {"Pos1", "{HOME}", "Pos1"},
    {"Einfg", "{INS}", "Einfg"},
    {"Eingabe", "{ENTER}", "Eingabe"},
    {"Oben", "{UP}", "Nach-Oben"},
    {"Unten", "{DOWN}", "Nach-Unten"},
    {"Links", "{LEFT}", "Nach-Links"},
    {"Rechts", "{RIGHT}", "Nach-Rechts"},
    {"Bild-Auf", "{PGUP}", "Bild-Auf"},
    {"Bild-Ab", "{PGDN}", "Bild-Ab"},
    {"Num-Feststell", "{NUMLOCK}", "Num-Feststell"},
    {"Scrollock", "{SCROLLLOCK}", "Scroll-Feststell"},
    {"Druck", "{PRTSC}", "Druck"},
    {"F14", "{F14}", "F14"},
    {"F15", "{F15}", "F15"},
    {"F16", "{F16}", "F16"},
    {"Tab", "{TAB}", "TAB"},
    {"F1", "{F1}", "F1"},
    {"F2", "{F2}", "F2"},
    {"F3", "{F3}", "F3"},
    {"F4", "{F4}", "F4"},
    {"F5", "{F5}", "F5"},
    {"F6", "{F6}", "F6"},
    {"F7", "{F7}", "F7"},
    {"F8", "{F8}", "F8"},
    {"F9", "{F9}", "F9"},
    {"F10", "{F10}", "F10"},
    {"F11", "{F11}", "F11"},
    {"F12", "{F12}", "F12"},
    {"F13", "{F13}", "F13"},
}};

// The width of the Pfad column; a longer path cannot be stored whole.
int pfadlänge()
{
    try {
        // A width of 0 says nothing about the column and is passed over like a missing one; both
        // end at the fallback of 60 below.
        for (const auto& f : db().felder(QStringLiteral("Links")))
            if (f.name.compare(QStringLiteral("Pfad"), Qt::CaseInsensitive) == 0 && f.größe > 0) return f.größe;
    } catch (const DbFehler&) {
        // The usual width; the save that follows meets the same failure and reports it.
    }
    return 60;
}

// How the link windows show a failure.
const dlg::Fehlerform fehlerform{.nummernvorsatz = QStringLiteral("Fehlernr. "), .symbol = dlg::Symbol::kritisch};

} // namespace

// ------------------------------------------------------------ LinksAnzeigen

LinksAnzeigen::LinksAnzeigen() : Fenster(anzeigenName)
{
    setWindowTitle(QStringLiteral("Links anzeigen"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    Frame1 = ctl::neu<QGroupBox>(this, QStringLiteral("Frame1"), 120, 120, 5220, 4080);
    Frame1->setTitle(QStringLiteral("Links Anzeigen"));

    List1 = ctl::neu<QListWidget>(Frame1, QStringLiteral("List1"), 120, 300, 3375, 3615);
    // Receives the same number of blanks that Bezug_Change puts between the name and the id.
    versteckteWerteEinrichten(List1, kTrenner);

    Command2 = knopf(Frame1, QStringLiteral("Command2"), QStringLiteral("&Anzeigen"), 3615, 300, 1455, 495);
    Command3 = knopf(Frame1, QStringLiteral("Command3"), QStringLiteral("&Ändern"), 3615, 900, 1455, 495);
    Command4 = knopf(Frame1, QStringLiteral("Command4"), QStringLiteral("&Löschen"), 3615, 1500, 1455, 495);
    Command1 = knopf(Frame1, QStringLiteral("Command1"), QStringLiteral("Abbrechen"), 3615, 3420, 1455, 495);
    setzeStandardknopf(Command2);
    setzeAbbruchknopf(Command1);

    Herkunft = parameter(this, QStringLiteral("Herkunft"));
    // Unlike Herkunft, this label reports its changes, and each change loads the list. Herkunft
    // therefore has to hold its value before Bezug is set.
    Bezug = ctl::benannt<ctl::Beschriftung>(QStringLiteral("Bezug"), this);
    Bezug->hide();

    connect(Bezug, &ctl::Beschriftung::textGeaendert, this, [this] { Bezug_Change(); });
    // A click on an entry already selected emits only itemClicked, a choice by keyboard only
    // itemSelectionChanged; the handler serves both.
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    knöpfeFreigeben(false);
}

void LinksAnzeigen::Form_Load() { dialogPlatzieren(this, kAnzeigenBreite, kAnzeigenHöhe, QStringLiteral("Linksanzeigen")); }

void LinksAnzeigen::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    (void)abbrechen;
    // Only a close by the user brings Schaltzentrale to the front; entladen() after "Abbrechen" or
    // a started edit is not meant to take this path.
    if (art == ctl::Entladeart::Benutzer) menüZeigen();
}

// The position name has to equal the one in Form_Load, or the stored position is not found again.
void LinksAnzeigen::Form_Unload() { ctl::positionSpeichern(this, QStringLiteral("Linksanzeigen")); }

// Switches the three buttons that need a chosen link; "Abbrechen" remains usable at all times.
void LinksAnzeigen::knöpfeFreigeben(bool an)
{
    Command2->setEnabled(an);
    Command3->setEnabled(an);
    Command4->setEnabled(an);
}

std::int32_t LinksAnzeigen::gewählterLink() const
{
    const auto gewählt = List1->selectedItems();
    // 0 stands for "no link chosen"; the button handlers return on it without doing anything.
    if (gewählt.isEmpty()) return 0;
    // The id is read from the entry's own text, where it follows the name and the blanks.
    return static_cast<std::int32_t>(ctl::idAus(gewählt.first()->text()));
}

void LinksAnzeigen::Bezug_Change()
{
    // Cleared before the query, so that after a failure no links of the previous record remain on
    // show.
    List1->clear();
    try {
        // Deleting a link leaves its row in the table with gelöscht set, which is why the query
        // has to leave such rows out.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Name, LinkID FROM Links WHERE HerkunftID = ? AND "
                                                     "BezugID = ? AND gelöscht = False ORDER BY Name"),
                                      {Wert(zahlAus(Herkunft)), Wert(zahlAus(Bezug))});
        for (; !rs.eof(); rs.nächsterDatensatz())
            List1->addItem(rs.feld(0).alsText() + QString(kTrenner, QLatin1Char(' ')) +
                           core::zahltext(static_cast<double>(rs.feld(1).alsGanzzahl())));
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f, fehlerform);
    }
    // The new list has no selection, so there is nothing yet for the buttons to act on.
    knöpfeFreigeben(false);
}

void LinksAnzeigen::List1_Click()
{
    // The signal also comes when the selection disappears; the buttons are then left as they are.
    if (!List1->selectedItems().isEmpty()) knöpfeFreigeben(true);
}

void LinksAnzeigen::List1_DblClick() { Command2_Click(); }

void LinksAnzeigen::Command1_Click() { entladen(); }

void LinksAnzeigen::Command2_Click()
{
    const auto id = gewählterLink();
    if (id == 0) return;
    data::LinkÖffnen(id);  // closes this window when done
}

void LinksAnzeigen::Command3_Click()
{
    const auto id = gewählterLink();
    if (id == 0) return;
    // The list closes only once the edit has begun. If the link is gone or held elsewhere, it
    // stays open for another choice.
    if (LinkÄndernZeigen(id, static_cast<std::int16_t>(zahlAus(Herkunft)), static_cast<std::int32_t>(zahlAus(Bezug))))
        entladen();
}

void LinksAnzeigen::Command4_Click()
{
    const auto id = gewählterLink();
    if (id == 0) return;
    data::LinkLöschen(id);  // the entry stays listed until the window is opened again
}

// ----------------------------------------------------------- LinksErstellen

LinksErstellen::LinksErstellen() : Fenster(erstellenName)
{
    setWindowTitle(QStringLiteral("Erzeugen eines Links"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    Frame3 = ctl::neu<QGroupBox>(this, QStringLiteral("Frame3"), 120, 120, 7620, 2820);
    Frame3->setTitle(QStringLiteral("Definition eines Links"));
    Label1 = beschriftung(Frame3, QStringLiteral("Label1"), QStringLiteral("Name"), 240, 420, 1455, 255);
    Text3 = textfeld(Frame3, QStringLiteral("Text3"), 30, 1800, 360, 3000, 315);
    Label2 = beschriftung(Frame3, QStringLiteral("Label2"), QStringLiteral("Dateipfad"), 240, 960, 1455, 255);
    Text1 = textfeld(Frame3, QStringLiteral("Text1"), 100, 1800, 900, 4260, 315);
    Command1 = knopf(Frame3, QStringLiteral("Command1"), QStringLiteral("Suchen"), 6180, 870, 1275, 375);
    Label3 = beschriftung(Frame3, QStringLiteral("Label3"),
                          QStringLiteral("Tastaturcode der dem geöffneten Programm übergeben wird"), 240, 1500,
                          7200, 255);
    Text2 = textfeld(Frame3, QStringLiteral("Text2"), 100, 1800, 1860, 4260, 315);
    Command46 = knopf(Frame3, QStringLiteral("Command46"), QStringLiteral("Sonderzeichen"), 6180, 1830, 1275, 375);

    Command2 = knopf(this, QStringLiteral("Command2"), QStringLiteral("&Speichern"), 1920, 3180, 1575, 495);
    Command3 = knopf(this, QStringLiteral("Command3"), QStringLiteral("Abbrechen"), 3720, 3180, 1575, 495);

    Herkunft = parameter(this, QStringLiteral("Herkunft"));
    // A plain label here: setting it starts nothing, it is only read when an edit begins or a link
    // is saved.
    Bezug = parameter(this, QStringLiteral("Bezug"));
    // The link to change: set by an opener in change mode, it begins the edit.
    Label4 = ctl::benannt<ctl::Beschriftung>(QStringLiteral("Label4"), this);
    Label4->hide();
    connect(Label4, &ctl::Beschriftung::textGeaendert, this, [this] { Label4_Change(); });

    Frame1 = ctl::neu<QGroupBox>(this, QStringLiteral("Frame1"), 120, 120, 7620, 3720);
    Frame1->setTitle(QStringLiteral("Geben Sie den Pfad zu der Anwendung an"));
    // Frame1 and Frame2 lie over the input fields and the two buttons below them. Without a filled
    // background those would show through.
    Frame1->setAutoFillBackground(true);
    Drive1 = ctl::neu<QComboBox>(Frame1, QStringLiteral("Drive1"), 240, 360, 3000, 315);
    Dir1 = ctl::neu<QListWidget>(Frame1, QStringLiteral("Dir1"), 240, 780, 3000, 2820);
    File1 = ctl::neu<QListWidget>(Frame1, QStringLiteral("File1"), 3480, 360, 3900, 2700);
    Command4 = knopf(Frame1, QStringLiteral("Command4"), QStringLiteral("Ok"), 3480, 3180, 1575, 375);
    Command5 = knopf(Frame1, QStringLiteral("Command5"), QStringLiteral("Abbrechen"), 5805, 3180, 1575, 375);

    Frame2 = ctl::neu<QGroupBox>(this, QStringLiteral("Frame2"), 120, 120, 7620, 3720);
    Frame2->setTitle(QStringLiteral("Sondertasten"));
    Frame2->setAutoFillBackground(true);
    // Eight buttons to a row, 930 twips apart, with rows 630 twips apart. The last one, i = 38,
    // lands in column 38 % 8 = 6 of row 38 / 8 = 4, at 5700 and 2880.
    for (int i = 0; i < int(sondertasten.size()); ++i) {
        const auto& t = sondertasten[i];
        auto* k = knopf(Frame2, QStringLiteral("Sonderzeichen_%1").arg(i), QString::fromUtf8(t.text),
                        120 + (i % 8) * 930, 360 + (i / 8) * 630, 885, 495);
        k->setToolTip(QStringLiteral("Fügt eine ") + QString::fromUtf8(t.name) + QStringLiteral("-Taste an"));
        connect(k, &QPushButton::clicked, this, [this, i] { Sonderzeichen_Click(i); });
        Sonderzeichen[i] = k;
    }
    // Takes the cell right after the last key, column 7 of row 4; a further key in the table would
    // cover it.
    Command45 = knopf(Frame2, QStringLiteral("Command45"), QStringLiteral("Abbrechen"), 120 + 7 * 930, 360 + 4 * 630,
                      885, 495);

    // Text1 is watched for files dropped on it, Text2 for typed characters.
    Text1->installEventFilter(this);
    Text2->installEventFilter(this);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command45, &QPushButton::clicked, this, [this] { Command45_Click(); });
    connect(Command46, &QPushButton::clicked, this, [this] { Command46_Click(); });
    connect(Drive1, &QComboBox::currentIndexChanged, this, [this] { Drive1_Change(); });
    connect(Dir1, &QListWidget::itemDoubleClicked, this, [this] { Dir1_DblClick(); });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { File1_DblClick(); });
}

void LinksErstellen::Form_Load()
{
    dialogPlatzieren(this, kErstellenBreite, kErstellenHöhe, QStringLiteral("Linkserstellen"));
    Frame1->hide();
    Frame2->hide();
    // Where the file picker starts the first time; afterwards ordnerSetzen keeps the folder
    // visited last.
    ordner_ = QDir::homePath();
}

// The window can be reused for the other mode, so the title is derived anew at each activation.
void LinksErstellen::Form_Activate() { setWindowTitle(erstellenTitel()); }

void LinksErstellen::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    (void)abbrechen;
    if (art == ctl::Entladeart::Benutzer) menüZeigen();
}

void LinksErstellen::Form_Unload()
{
    // Ends the edit on every way of closing, after saving as well as on cancel, so that the link
    // does not stay held for this workstation.
    bearbeitungBeenden();
    ctl::positionSpeichern(this, QStringLiteral("Linkserstellen"));
}

// Defined here because deleting through the smart pointer bearbeitung_ needs the complete type
// data::Satzbearbeitung.
LinksErstellen::~LinksErstellen() = default;

void LinksErstellen::Label4_Change()
{
    if (!core::zustand().Änderungsmodus) return;
    const long id = zahlAus(Label4);
    // An empty label reads as 0 and ends here. This lets the openers clear the text first, so that
    // setting the same id again counts as a change.
    if (id <= 0) return;
    // The record the opener named (set before the link's id): the link is
    // changed only while it is that record's live link (one deleted, or its
    // row given to another record's link, begins nothing and says so).
    bearbeitungBeenden();
    const data::Feldwerte besitzer{{QStringLiteral("HerkunftID"), Wert(zahlAus(Herkunft))},
                                   {QStringLiteral("BezugID"), Wert(zahlAus(Bezug))}};
    // The link is this workstation's until the window closes, and the window
    // shows it as stored now. An edit that cannot begin stays: the save then
    // writes nothing and says so.
    bearbeitung_ = std::make_unique<data::Satzbearbeitung>(data::Satzbearbeitung::Art{
        .zeile = {QStringLiteral("Links"), QStringLiteral("LinkID"), id, besitzer,
                  QStringLiteral("Link kann nicht gespeichert werden!\nDer Link wurde nicht gefunden!")},
        .felder = {QStringLiteral("Name"), QStringLiteral("Pfad"), QStringLiteral("Tasten")},
        .geändert = QStringLiteral("Der Link wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        .titel = wächter});
    if (!bearbeitung_->beginnen()) return;  // told: held elsewhere, or gone
    linkZeigen();
}

// A set pointer is not enough: after a failed beginnen() the object is kept, though no edit is
// running. LinkÄndernZeigen relies on this difference.
bool LinksErstellen::bearbeitungLäuft() const { return bearbeitung_ && bearbeitung_->läuft(); }

// Needs bearbeitung_ to be set. It replaces whatever was typed, both at the start of an edit and
// after a conflict with another workstation.
void LinksErstellen::linkZeigen()
{
    Text3->setText(bearbeitung_->gelesen(QStringLiteral("Name")).alsText());
    Text1->setText(bearbeitung_->gelesen(QStringLiteral("Pfad")).alsText());
    Text2->setText(bearbeitung_->gelesen(QStringLiteral("Tasten")).alsText());
}

// May be called at any time, also with no edit or twice in a row. beenden() has to come before the
// object is destroyed.
void LinksErstellen::bearbeitungBeenden()
{
    if (bearbeitung_) bearbeitung_->beenden();
    bearbeitung_.reset();
}

bool LinksErstellen::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == Text2 && e->type() == QEvent::KeyPress) {
        const QString zeichen = static_cast<QKeyEvent*>(e)->text();
        // The filter's result is the reverse of the check: permission gives false and lets the key
        // through to the field, refusal gives true and swallows it. Keys without a printable
        // character, such as Backspace or the arrows, are not checked, so existing text can still
        // be corrected.
        if (!zeichen.isEmpty() && zeichen.at(0).isPrint()) return !Text2_KeyPress();
        return false;
    }
    if (objekt == Text1) {
        switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast fits both cases.
            auto* d = static_cast<QDragMoveEvent*>(e);
            if (d->mimeData()->hasUrls()) {
                // Reports a copy to the source of the drag, so that a file manager does not take
                // the drop for a move and remove the file.
                d->setDropAction(Qt::CopyAction);
                d->accept();
            } else {
                d->ignore();
            }
            // True in either case, which keeps the line edit's own handling of dropped text out.
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            if (!d->mimeData()->hasUrls()) {
                d->ignore();
                return true;
            }
            // Each address replaces the one before: dropping a.txt and b.txt together leaves the
            // path of b.txt. Local files appear as native paths, other addresses as their URL
            // text.
            for (const QUrl& url : d->mimeData()->urls())
                Text1->setText(url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString());
            d->setDropAction(Qt::CopyAction);
            d->accept();
            return true;
        }
        default: break;
        }
    }
    return Fenster::eventFilter(objekt, e);
}

// True when a character may be entered in Text2; otherwise the user has been told why not.
bool LinksErstellen::Text2_KeyPress()
{
    // Keys are meant for a program only.
    if (Text1->text().endsWith(QStringLiteral(".exe"))) return true;
    dlg::meldung(QStringLiteral("Die Eingabe von Tastaturzeichen ist nur erlaubt, \nwenn in dem Feld \"Dateipfad \"\n"
                                "verwiesen wird !"),
                 dlg::Knöpfe::ok, dlg::Symbol::ausruf, wächter);
    return false;
}

void LinksErstellen::Command1_Click()
{
    // Drives: the roots of this system ("/" here).
    {
        // Adding the first drive selects it and would run Drive1_Change, which sets ordner_ to
        // that drive's root. The folder visited last would be lost before it is shown.
        const QSignalBlocker sperre(Drive1);
        Drive1->clear();
        for (const QFileInfo& laufwerk : QDir::drives()) Drive1->addItem(QDir::toNativeSeparators(laufwerk.absolutePath()));
        const QString wurzel = QDir::toNativeSeparators(QDir(ordner_).rootPath());
        // findText() gives -1 for a root that is not listed; max() turns this into 0, the first
        // drive.
        Drive1->setCurrentIndex(std::max(0, Drive1->findText(wurzel)));
    }
    // Fills the lists explicitly, because the blocked combo box did not trigger it.
    ordnerSetzen(ordner_);
    Frame1->show();
    Frame1->raise();
}

void LinksErstellen::Drive1_Change()
{
    // The index is -1 while the box is empty, and then there is no drive to show.
    if (Drive1->currentIndex() >= 0) ordnerSetzen(Drive1->currentText());
}

void LinksErstellen::ordnerSetzen(const QString& ordner)
{
    QDir d(ordner);
    // A folder that no longer exists changes nothing: ordner_ and both lists keep the last valid
    // state.
    if (!d.exists()) return;
    ordner_ = QDir::toNativeSeparators(d.absolutePath());
    Dir1->clear();
    // Added by hand so that it stands first and is absent at a root; the listing below therefore
    // leaves out both dot entries.
    if (!d.isRoot()) Dir1->addItem(QStringLiteral(".."));
    Dir1->addItems(d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    File1->clear();
    File1->addItems(d.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void LinksErstellen::Dir1_DblClick()
{
    auto* gewählt = Dir1->currentItem();
    if (!gewählt) return;
    // For ".." in "/home/a" this gives "/home/a/..", which absolutePath() in ordnerSetzen reduces
    // to "/home". The path is a string of its own, so it outlives the entry that ordnerSetzen
    // deletes when it clears Dir1.
    ordnerSetzen(QDir(ordner_).absoluteFilePath(gewählt->text()));
}

void LinksErstellen::File1_DblClick() { Command4_Click(); }

void LinksErstellen::Command4_Click()
{
    auto* datei = File1->currentItem();
    // Without a chosen file the picker stays open and the path unchanged.
    if (!datei) return;
    Text1->setText(QDir::toNativeSeparators(QDir(ordner_).absoluteFilePath(datei->text())));
    Frame1->hide();
}

void LinksErstellen::Command5_Click() { Frame1->hide(); }

void LinksErstellen::Command46_Click()
{
    Frame2->show();
    Frame2->raise();
}

void LinksErstellen::Command45_Click() { Frame2->hide(); }

void LinksErstellen::Sonderzeichen_Click(int index)
{
    Frame2->hide();
    // Adds the code at the end of the text, wherever the cursor stands: "Strg" and then "F4" give
    // "^{F4}". The panel closes after each key and is opened again for the next.
    Text2->setText(Text2->text() + QString::fromUtf8(sondertasten[index].code));
    Text2->setFocus();
}

void LinksErstellen::Command2_Click()
{
    QString meldung = QStringLiteral("Link kann nicht gespeichert werden!\nEingabe unvollständig!");
    bool unvollständig = false;
    // Both fields are checked before anything is shown, so one message names everything that is
    // missing.
    if (Text3->text().isEmpty()) {
        meldung += QStringLiteral("\nJedes Link braucht einen Namen!");
        unvollständig = true;
    }
    if (Text1->text().isEmpty()) {
        meldung += QStringLiteral("\nJedes Link braucht einen Pfad!");
        unvollständig = true;
    }
    if (unvollständig) {
        dlg::meldung(meldung);
        return;
    }
    // A path cut to the column's width would name another file.
    const int länge = pfadlänge();
    // Text1 accepts 100 characters, which may be more than the column holds: with a width of 60, a
    // path of 61 characters is refused here.
    if (Text1->text().size() > länge) {
        dlg::meldung(QStringLiteral("Link kann nicht gespeichert werden!\nDer Pfad ist länger als ") +
                         QString::number(länge) + QStringLiteral(" Zeichen!"),
                     dlg::Knöpfe::ok, dlg::Symbol::ausruf, wächter);
        Text1->setFocus();
        return;
    }
    // Empty keys are stored as a single blank. Setting it in the field itself makes the comparison
    // further down see the same text that is stored.
    if (Text2->text().isEmpty()) Text2->setText(QStringLiteral(" "));

    if (bearbeitung_ && !core::zustand().Änderungsmodus) bearbeitungBeenden();  // opened for a new link since
    if (bearbeitung_) {
        // The link the window was opened for: only what was changed here is
        // written, each field compared with the value read.
        auto wieGezeigt = [this](const QString& feld, const QLineEdit* text) {
            const Wert& gelesen = bearbeitung_->gelesen(feld);
            // If just the name was edited, Pfad and Tasten are handed over as the values read and
            // count as unchanged.
            return text->text() == gelesen.alsText() ? gelesen : Wert(text->text());
        };
        using E = data::Satzbearbeitung::Ergebnis;
        switch (bearbeitung_->speichern({{QStringLiteral("Name"), wieGezeigt(QStringLiteral("Name"), Text3)},
                                         {QStringLiteral("Pfad"), wieGezeigt(QStringLiteral("Pfad"), Text1)},
                                         {QStringLiteral("Tasten"), wieGezeigt(QStringLiteral("Tasten"), Text2)}})) {
        case E::gespeichert: break;
        case E::geändert: return linkZeigen();  // told; the window shows the link as stored
        case E::fehlt:
        case E::gesperrt:
        case E::fehler: return;  // told; the window stays open with what was typed
        }
        // Form_Unload then ends the edit and releases the link.
        entladen();
        return;
    }
    try {
        // One transaction: two workstations saving new links at once never
        // take the same deleted row.
        platform::db::Transaktion t(db());
        (void)data::gelöschteZeileOderNeue(db(), {QStringLiteral("Links"), QStringLiteral("LinkID")}, [&](Recordset& rs) {
            // The row may come from a deleted link and still hold its values, so every column that
            // describes a link has to be set here, the owner's two ids included.
            rs.setze(QStringLiteral("Name"), Text3->text());
            rs.setze(QStringLiteral("Pfad"), Text1->text());
            rs.setze(QStringLiteral("Tasten"), Text2->text());
            rs.setze(QStringLiteral("HerkunftID"), Wert(zahlAus(Herkunft)));
            rs.setze(QStringLiteral("BezugID"), Wert(zahlAus(Bezug)));
            // Turns a reused row into a live link again; without it the link would not appear in
            // the list.
            rs.setze(QStringLiteral("gelöscht"), false);
        });
        // The transaction takes effect only here. If an exception is thrown earlier, t is
        // destroyed unconfirmed.
        t.bestätigen();
    } catch (const DbFehler& f) {
        // Nothing stored: the window stays open with what was typed.
        dlg::fehlerMelden(f, fehlerform);
        return;
    }
    entladen();
}

void LinksErstellen::Command3_Click() { entladen(); }

// ------------------------------------------------------------------ openers

void LinksAnzeigenZeigen(std::int16_t herkunftID, std::int32_t bezugID)
{
    auto* f = dynamic_cast<LinksAnzeigen*>(ctl::fenster(anzeigenName));
    if (!f) return;
    nachVorn(f);
    // Has to precede Bezug, whose change runs the query with both values: for 3 and 17, the list
    // is loaded with HerkunftID = 3 and BezugID = 17.
    f->Herkunft->setText(QString::number(herkunftID));
    // Setting Bezug reloads the list; the same record again reloads it as well.
    const QString bezug = QString::number(bezugID);
    if (f->Bezug->text() == bezug)
        f->Bezug_Change();
    else
        f->Bezug->setText(bezug);
}

void LinkErstellenZeigen(std::int16_t herkunftID, std::int32_t bezugID)
{
    // Set before the window is fetched and shown, because its title and Label4_Change depend on
    // the mode.
    core::zustand().Änderungsmodus = false;
    auto* f = dynamic_cast<LinksErstellen*>(ctl::fenster(erstellenName));
    if (!f) return;
    // A link it was open for is free again.
    f->bearbeitungBeenden();
    // Forgets the previous id. The mode is already off, so this change does not begin an edit.
    f->Label4->setText(QString());
    nachVorn(f);
    f->setWindowTitle(erstellenTitel());  // also when the window was open and active already
    f->Herkunft->setText(QString::number(herkunftID));
    f->Bezug->setText(QString::number(bezugID));
}

bool LinkÄndernZeigen(std::int32_t linkID, std::int16_t herkunftID, std::int32_t bezugID)
{
    try {
        // Only asks whether the row exists, and a missing one gives false without a message.
        // Whether the link is live and belongs to the record is checked when the edit begins.
        if (db().einzelwert(QStringLiteral("SELECT LinkID FROM Links WHERE LinkID = ?"), {linkID}).istNull()) return false;
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f, fehlerform);
        return false;
    }
    // Has to be asked before ctl::fenster(), which may load the window; afterwards the answer
    // would no longer tell whether the user already had it open.
    const bool warOffen = ctl::istGeladen(erstellenName);
    // Label4_Change does nothing outside change mode, so this has to come before the id is set.
    core::zustand().Änderungsmodus = true;
    auto* f = dynamic_cast<LinksErstellen*>(ctl::fenster(erstellenName));
    if (!f) return false;
    // The record the list showed, then the link's id, set anew so that the
    // edit begins also for the link shown already.
    f->Herkunft->setText(QString::number(herkunftID));
    f->Bezug->setText(QString::number(bezugID));
    f->Label4->setText(QString());
    f->Label4->setText(QString::number(linkID));
    // Label4_Change has already run within setText(), so the outcome of the attempt is known here.
    if (!f->bearbeitungLäuft()) {
        // Told: held elsewhere, or gone. A window opened for it goes again.
        if (!warOffen) f->entladen();
        return false;
    }
    // The window is brought forward only once the edit has begun and the fields show the stored
    // link.
    nachVorn(f);
    f->setWindowTitle(erstellenTitel());
    return true;
}

} // namespace addresses
