/*
 * Lets the user move fields between two lists and writes the chosen columns of a table to a
 * tab-separated text file. The text of the hidden label Bezug steers all that differs by kind: the
 * fields offered, the table read and the window shown after closing. Each list entry carries its
 * database column behind a run of blanks, so the rows of List2, from top to bottom, define the
 * columns of the file. Command1_Click asks for the target and calls exportSchreiben;
 * Command2_Click then closes the window, just as it does on cancel.
 */
#include "addresses/export.h"

#include "addresses/listenanzeige.h"
#include "data/lesen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "core/zustand.h"

#include <QAction>
#include <QDateTime>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSaveFile>

namespace addresses {

namespace ctl = platform::controls;
namespace dlg = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Feldtyp;
using platform::db::Wert;

namespace {

using data::lesen::db;

// Blanks between a field's display name and its column in the two lists.
constexpr int kTrenner = 80;
// How many characters spalteAus cuts from the right end of an entry. It must stay below kTrenner
// so that the cut never reaches the display name, and no column name may be longer than this.
constexpr int kSpaltenlänge = 39;

// Design size in twips; Form_Load multiplies it by the dialog factors.
constexpr double kBreite = 7260;
constexpr double kHöhe = 5700;

// Pairs the caption shown to the user with the column it stands for. Both are UTF-8 and have to be
// read with fromUtf8, since names such as "Straße" are not ASCII.
struct Feld {
    const char* anzeige;
    const char* spalte;
};

// The fields of addresses in the order in which the list offers them.
const Feld adressfelder[] = {
    {"Suchname", "Suchname"},     {"Anrede", "Firma"},
    {"Vorname", "Vorname"},       {"Name", "Name"},
    {"Straße", "Straße"},         {"Hausnr", "Hausnr"},
    {"PLZ", "PLZ"},               {"Ort", "Ort"},
    {"Land", "Land"},             {"Telefon 1", "Telefon 1"},
    {"Telefon 2", "Telefon 2"},   {"Handy", "Telefon 3"},
    {"Telefax", "Telefax"},       {"Internet", "BTX"},
    {"E-Mail", "Compuserve"},     {"Zahlung", "Zahlung"},
    {"Briefanrede", "Briefanrede"}, {"Bank", "Bank"},
    {"Kto", "Kto"},               {"BLZ", "BLZ"},
    {"Kunde", "Kunde"},           {"Kundenrabatt", "Kundenrabatt"},
    {"Kundennr", "KundenNr"},     {"Lieferant", "Lieferant"},
    {"Lieferantenrabatt", "Lieferantenrabatt"}, {"Lieferantennr", "LieferantenNr"},
    {"Personal", "Personal"},     {"Künstler", "Künstler"},
    {"Text", "Text"},
};

// The fields of Termine, offered for kind "8"; caption and column differ for both dates.
const Feld terminfelder[] = {
    {"von", "vonDatum"},
    {"bis", "bisDatum"},
    {"Text", "Text"},
};

QString eintrag(const Feld& f)
{
    return QString::fromUtf8(f.anzeige) + QString(kTrenner, QLatin1Char(' ')) + QString::fromUtf8(f.spalte);
}

// For "Handy", 80 blanks and "Telefon 3", the last 39 characters are 30 blanks and the 9 of
// "Telefon 3"; trimming leaves the column name alone.
QString spalteAus(const QString& eintrag) { return eintrag.right(kSpaltenlänge).trimmed(); }

void fensterZeigen(const QString& name)
{
    // When there is no window for the name, nothing happens.
    if (auto* f = ctl::fenster(name)) {
        f->show();
        f->raise();
        f->activateWindow();
    }
}

// One value as the file holds it, without the blank before it: a text as
// stored (tabs and line breaks inside it become blanks, so that the value
// stays one field of one row), yes/no as "True"/"False", a date as
// "yyyy-mm-dd" with " hh:mm:ss" when it has a time, and a number in number
// text (a blank before a number that is not negative, a point as decimal sign).
QString wertText(const Wert& w, Feldtyp typ)
{
    switch (typ) {
    case Feldtyp::Text:
    case Feldtyp::Memo: {
        QString t = w.alsText();
        // Replaces character by character, so the length stays the same: a line break of "\r\n"
        // becomes two blanks.
        for (QChar& c : t)
            if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
        return t;
    }
    case Feldtyp::Boolean: return w.alsBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Feldtyp::DatumZeit: {
        const QDateTime zeit = w.alsDatumZeit();
        // Midnight counts as "no time": 3 May 2024 at 00:00:00 is written as "2024-05-03", at
        // 08:30 as "2024-05-03 08:30:00".
        if (zeit.time() == QTime(0, 0)) return zeit.date().toString(QStringLiteral("yyyy-MM-dd"));
        return zeit.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    default: return core::zahltext(w.alsDouble());
    }
}

} // namespace

Exp::Exp() : Fenster(QStringLiteral("Exp"))
{
    setWindowTitle(QStringLiteral("Datenexport"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    Menü = ctl::benannt<QMenuBar>(QStringLiteral("Menü"), this);
    Datei = ctl::benannt<QMenu>(QStringLiteral("Datei"), QStringLiteral("&Datei"), Menü);
    Menü->addMenu(Datei);
    DateiSchaltzentrale =
        ctl::benannt<QAction>(QStringLiteral("DateiSchaltzentrale"), QStringLiteral("zur Schaltzentrale"), Datei);
    Datei->addAction(DateiSchaltzentrale);
    DateiSchaltzentrale->setShortcut(QKeySequence(Qt::Key_F4));
    addAction(DateiSchaltzentrale);  // F4 works while the menu is closed
    DateiAdressenerfassung = ctl::benannt<QAction>(QStringLiteral("DateiAdressenerfassung"),
                                                   QStringLiteral("&Zur Adressenerfassung"), Datei);
    Datei->addAction(DateiAdressenerfassung);
    // Stays disabled until Datei_Click checks the kind, each time the menu is about to open.
    DateiAdressenerfassung->setEnabled(false);

    Label1 = ctl::neu<QLabel>(this, QStringLiteral("Label1"), 240, 480, 6780, 315);
    Label1->setText(QStringLiteral("Welche Datenfelder möchten Sie exportieren ?"));
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = ctl::neu<QLabel>(this, QStringLiteral("Label2"), 240, 960, 2760, 255);
    Label2->setText(QStringLiteral("nicht exportieren"));
    Label3 = ctl::neu<QLabel>(this, QStringLiteral("Label3"), 4260, 960, 2760, 255);
    Label3->setText(QStringLiteral("exportieren"));

    List1 = ctl::neu<QListWidget>(this, QStringLiteral("List1"), 240, 1260, 2760, 3360);
    List2 = ctl::neu<QListWidget>(this, QStringLiteral("List2"), 4260, 1260, 2760, 3360);
    for (auto* liste : {List1, List2}) {
        versteckteWerteEinrichten(liste, kTrenner);
        // The filter reports when a list gains the focus; see eventFilter.
        liste->installEventFilter(this);
    }

    auto knopf = [this](const char* name, const QString& text, double l, double t, double b, double h) {
        auto* k = ctl::neu<QPushButton>(this, QString::fromUtf8(name), l, t, b, h);
        k->setText(text);
        k->setAutoDefault(false);
        return k;
    };
    Command4 = knopf("Command4", QStringLiteral("&Hinzufügen"), 3120, 2100, 1020, 375);
    Command3 = knopf("Command3", QStringLiteral("&Entfernen"), 3120, 2700, 1020, 375);
    Command1 = knopf("Command1", QStringLiteral("OK"), 1800, 4860, 1575, 495);
    Command2 = knopf("Command2", QStringLiteral("Abbrechen"), 3885, 4860, 1575, 495);
    setzeStandardknopf(Command1);
    Command4->setEnabled(false);
    Command3->setEnabled(false);

    // Never visible: the opener passes the kind through its text, and the change signal fills the
    // lists.
    Bezug = ctl::benannt<ctl::Beschriftung>(QStringLiteral("Bezug"), this);
    Bezug->hide();

    connect(Bezug, &ctl::Beschriftung::textGeaendert, this, [this] { Bezug_Change(); });
    // Both signals are needed. Selecting by keyboard emits no itemClicked, and clicking an entry
    // that is selected already emits no itemSelectionChanged, although the focus change may just
    // have disabled the button.
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(List2, &QListWidget::itemSelectionChanged, this, [this] { List2_Click(); });
    connect(List2, &QListWidget::itemDoubleClicked, this, [this] { List2_DblClick(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Datei, &QMenu::aboutToShow, this, [this] { Datei_Click(); });
    connect(DateiSchaltzentrale, &QAction::triggered, this, [this] { DateiSchaltzentrale_Click(); });
    connect(DateiAdressenerfassung, &QAction::triggered, this, [this] { DateiAdressenerfassung_Click(); });
}

void Exp::Form_Load()
{
    const auto f = ctl::dialogFaktoren();
    ctl::skalieren(this, f);
    const auto b = ctl::bildschirm();
    // Centres the scaled window: with a factor of 1 on a screen 28800 twips wide, the left edge is
    // at (28800 - 7260) / 2 = 10770.
    const double w = kBreite * f.horizontal;
    const double h = kHöhe * f.vertikal;
    ctl::setzeFenstergeometrie(this, (b.breiteTwips() - w) / 2, (b.höheTwips() - h) / 2, w, h);
    setFixedSize(size());
    Menü->setGeometry(0, 0, width(), Menü->sizeHint().height());
    // Comes last, so that a stored position takes precedence over the centred one.
    ctl::positionLaden(this, QStringLiteral("Exp"));
}

// Runs at every activation, but listenFüllen does its work only once, so coming back to the window
// keeps the choice made.
void Exp::Form_Activate() { listenFüllen(); }

void Exp::Bezug_Change() { listenFüllen(); }

void Exp::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    (void)abbrechen;
    // Only a close by the user leads to Schaltzentrale here; the handlers that call entladen()
    // choose the next window themselves.
    if (art == ctl::Entladeart::Benutzer) fensterZeigen(QStringLiteral("Schaltzentrale"));
}

void Exp::Form_Unload() { ctl::positionSpeichern(this, QStringLiteral("Exp")); }

bool Exp::eventFilter(QObject* objekt, QEvent* e)
{
    // Entering a list disables both buttons until an entry is clicked or selected in it. The event
    // itself is passed on.
    if ((objekt == List1 || objekt == List2) && e->type() == QEvent::FocusIn) {
        Command4->setEnabled(false);
        Command3->setEnabled(false);
    }
    return Fenster::eventFilter(objekt, e);
}

void Exp::listenFüllen()
{
    // Whichever comes first, activation or the change of Bezug, fills the lists once the kind is
    // known. gefüllt_ is not reset afterwards, so a later change of Bezug leaves the lists as they
    // are.
    if (gefüllt_ || Bezug->text().isEmpty()) return;
    gefüllt_ = true;
    List1->clear();
    List2->clear();
    const QString art = Bezug->text().trimmed();
    if (art == QLatin1String("11"))
        for (const Feld& f : adressfelder) List1->addItem(eintrag(f));
    else if (art == QLatin1String("8"))
        for (const Feld& f : terminfelder) List1->addItem(eintrag(f));
}

QStringList Exp::exportspalten() const
{
    QStringList spalten;
    for (int i = 0; i < List2->count(); ++i) spalten << spalteAus(List2->item(i)->text());
    return spalten;
}

void Exp::verschieben(QListWidget* von, QListWidget* nach, QListWidgetItem* eintrag)
{
    {
        // Without the blockers, changing the selection below would run the click handlers in the
        // middle of the move.
        const QSignalBlocker sperreVon(von);
        const QSignalBlocker sperreNach(nach);
        // takeItem() hands the entry over without deleting it, and addItem() makes the other list
        // its owner. The pointer stays valid throughout.
        nach->addItem(von->takeItem(von->row(eintrag)));
        von->clearSelection();
        // Clears the current entry too, since the double-click handlers go by currentItem() and
        // not by the selection.
        von->setCurrentRow(-1);
        nach->clearSelection();
        nach->setCurrentRow(-1);
    }
    Command4->setEnabled(false);
    Command3->setEnabled(false);
}

void Exp::List1_Click()
{
    // The signal also arrives when a selection is cleared, hence the check. This handler only
    // enables; disabling is left to eventFilter and verschieben.
    if (!List1->selectedItems().isEmpty()) Command4->setEnabled(true);
}

void Exp::List2_Click()
{
    if (!List2->selectedItems().isEmpty()) Command3->setEnabled(true);
}

void Exp::List1_DblClick()
{
    if (auto* e = List1->currentItem()) verschieben(List1, List2, e);
}

void Exp::List2_DblClick()
{
    if (auto* e = List2->currentItem()) verschieben(List2, List1, e);
}

void Exp::Command4_Click()
{
    const auto gewählt = List1->selectedItems();
    if (!gewählt.isEmpty()) verschieben(List1, List2, gewählt.first());
}

void Exp::Command3_Click()
{
    const auto gewählt = List2->selectedItems();
    if (!gewählt.isEmpty()) verschieben(List2, List1, gewählt.first());
}

void Exp::Command1_Click()
{
    const auto antwort = dlg::dateiSpeichern(QStringLiteral("Speichern unter"), QStringLiteral("Textdateien (*.txt)"));
    if (antwort && !antwort->isEmpty()) {
        QString datei = *antwort;
        // "liste" becomes "liste.txt", while "Liste.TXT" stays as it is.
        if (!datei.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) datei += QStringLiteral(".txt");
        if (!exportSchreiben(datei)) return;  // the window stays open for another target
    }
    // Reached after a successful export and also when no file was chosen; both close the window.
    Command2_Click();
}

bool Exp::exportSchreiben(const QString& datei)
{
    const QString art = Bezug->text().trimmed();
    const QStringList spalten = exportspalten();

    // The whole file is put together first: a failing read writes no half file.
    QByteArray inhalt("\xEF\xBB\xBF");
    try {
        QString tabelle;
        platform::db::Recordset rs;
        // Any other kind leaves tabelle empty and skips the reading below, so that inhalt holds
        // just the byte-order mark.
        if (art == QLatin1String("11")) {
            tabelle = QStringLiteral("Adressen");
            rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Adressen ORDER BY AdressenID"));
        } else if (art == QLatin1String("8")) {
            tabelle = QStringLiteral("Termine");
            // The current moment is bound to the placeholder, so an appointment that has already
            // begun is left out.
            rs = db().öffneRecordset(
                QStringLiteral("SELECT * FROM Termine WHERE gelöscht = False AND vonDatum >= ? ORDER BY TerminID"),
                {Wert(QDateTime::currentDateTime())});
        }
        if (!tabelle.isEmpty()) {
            QHash<QString, Feldtyp> typen;
            // Keyed in lower case because the spelling in the field tables need not match the
            // database: "KundenNr" is looked up as "kundennr". A column not found here is treated
            // as text.
            for (const auto& f : db().felder(tabelle)) typen.insert(f.name.toLower(), f.typ);
            for (; !rs.eof(); rs.nächsterDatensatz()) {
                QString zeile;
                for (const QString& spalte : spalten) {
                    const Wert w = rs.feld(spalte);
                    // Blank and tab are written for null as well, so the columns stay aligned:
                    // "Meier" followed by a null gives " Meier\t \t\r".
                    zeile += QLatin1Char(' ');
                    if (!w.istNull()) zeile += wertText(w, typen.value(spalte.toLower(), Feldtyp::Text));
                    zeile += QLatin1Char('\t');
                }
                zeile += QLatin1Char('\r');
                inhalt += zeile.toUtf8();
            }
        }
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f, {.einleitung = QStringLiteral("Der Export ist fehlgeschlagen, es wurde keine Datei geschrieben."),
                              .nummernvorsatz = QStringLiteral("Fehlernr. "),
                              .symbol = dlg::Symbol::kritisch});
        return false;
    }

    QSaveFile datei_(datei);
    // The steps run in this order and stop at the first failure; a short write counts as one.
    // QSaveFile replaces the target only in commit(), so an existing file survives a failed
    // export. Without the Text flag the "\r" at the row ends is written unchanged.
    if (!datei_.open(QIODevice::WriteOnly) || datei_.write(inhalt) != inhalt.size() || !datei_.commit()) {
        datei_.cancelWriting();
        dlg::meldung(QStringLiteral("Die Datei \"") + datei +
                         QStringLiteral("\" kann nicht geschrieben werden!\nWählen Sie bitte einen anderen Speicherort."),
                     dlg::Knöpfe::ok, dlg::Symbol::ausruf);
        return false;
    }
    return true;
}

void Exp::Command2_Click()
{
    // Read before entladen(), because Bezug belongs to the window being closed.
    const QString art = Bezug->text().trimmed();
    if (art == QLatin1String("8")) {
        fensterZeigen(QStringLiteral("Kalender"));
        entladen();
    } else {
        entladen();
        if (art == QLatin1String("11")) fensterZeigen(QStringLiteral("Adressenerfassung"));
    }
}

void Exp::Datei_Click() { DateiAdressenerfassung->setEnabled(Bezug->text().trimmed() == QLatin1String("11")); }

void Exp::DateiSchaltzentrale_Click()
{
    // fensterZeigen is a free function and uses nothing of this window, so it can follow
    // entladen().
    entladen();
    fensterZeigen(QStringLiteral("Schaltzentrale"));
}

void Exp::DateiAdressenerfassung_Click()
{
    entladen();
    fensterZeigen(QStringLiteral("Adressenerfassung"));
}

} // namespace addresses
