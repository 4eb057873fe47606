// The sub-hired stock window: its controls, the staff frame, the stock and
// article lists, the booking frame with its checks, and the writing of a
// receipt or a return with its movement row.
#include "warehouse/zugemietet/zugemietet.h"
#include "warehouse/intern.h"

#include "data/artikel.h"
#include "data/barcode.h"
#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "data/hilfen.h"
#include "data/nachschlagen.h"
#include "data/personal.h"
#include "data/zumiete.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace warehouse {

namespace {

using platform::dialogs::kWächter;
// The bracket stays open on purpose of the later append: Command1_Click adds the staff member's
// name and the closing bracket.
const QString kTitel = QStringLiteral("Bestand an zugemieteten Geräten (Bearbeitung durch: ");

void warnen(const QString& text) { dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter); }

// A refusal found inside the booking's transaction.
struct Ablehnung {
    // Shown to the user as it stands. Throwing it leaves Schreiben before the transaction is
    // confirmed, and buchen catches it apart from database errors, so an expected refusal appears
    // as a plain warning.
    QString text;
};

// Also serves as a mark: buchen compares the caught text with this constant to decide whether the
// supplier list must be refilled. A refusal for a missing supplier must therefore use exactly this
// text.
const QString kLieferantWeg = QStringLiteral("Der Lieferant ist nicht mehr vorhanden.");

// The entries carry their id inside the item text, so the search takes each text apart. The result
// -1 means that the id is not offered, which Grid2_Click treats as a reason to refuse.
int eintragMitId(const QComboBox* liste, long id)
{
    for (int i = 0; i < liste->count(); ++i)
        if (ctl::idAus(liste->itemText(i)) == id) return i;
    return -1;
}

// The container window packs sub-hired stock under its stock row's id and the
// supplier. A row that a container holds stays here until it is unpacked:
// returned, it would be taken by the next receipt while the case still names it.
std::int32_t gepacktIn(long long id, long lieferant)
{
    // Both values are needed: InventarNr holds a stock row id here, and the supplier sets such an
    // entry apart from another one with the same number. Contents marked as deleted count as
    // unpacked.
    const Wert c = db().einzelwert(QStringLiteral("SELECT TOP 1 ContainerID FROM Containerinhalt WHERE InventarNr = ? "
                                                  "AND LieferantID = ? AND gelöscht = false"),
                                   {Wert(id), Wert(static_cast<long long>(lieferant))});
    // No row gives Null, which becomes 0, so callers can test the result directly as a condition.
    return c.istNull() ? 0 : static_cast<std::int32_t>(c.alsGanzzahl());
}

QString gepacktText(std::int32_t container)
{
    return QStringLiteral("Dieses Material ist in ") + data::GetContainername(container).trimmed()
           + QStringLiteral(" gepackt und kann erst nach dem Auspacken an den Lieferanten zurückgegeben werden!");
}

// The window's look: a black surface, dark grey frames with yellow captions
// and white labels; frames, labels and buttons in Comic Sans MS bold, the
// lists and the quantity box in Arial bold.
QFont fett(const QString& familie)
{
    QFont f(familie);
    // The size follows the application's font; only family and weight are set here.
    f.setPointSizeF(QApplication::font().pointSizeF());
    f.setBold(true);
    return f;
}

void schwarz(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::black);
    w->setPalette(p);
    // Without this a child widget would not paint the palette's background itself.
    w->setAutoFillBackground(true);
}

void rahmenFärben(QGroupBox* r)
{
    QPalette p = r->palette();
    p.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
    p.setColor(QPalette::WindowText, Qt::yellow);
    r->setPalette(p);
    r->setAutoFillBackground(true);
    // The selector names this one frame, so the rule does not reach the controls inside it or
    // another frame.
    r->setStyleSheet(QStringLiteral("QGroupBox#%1::title { color: #ffff00; }").arg(r->objectName()));
    r->setFont(fett(QStringLiteral("Comic Sans MS")));
    // Finds the labels that exist at this moment, so the call has to come after the frame has been
    // filled.
    for (QLabel* l : r->findChildren<QLabel*>()) {
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(lp);
        l->setFont(fett(QStringLiteral("Comic Sans MS")));
    }
    for (QPushButton* k : r->findChildren<QPushButton*>()) k->setFont(fett(QStringLiteral("Comic Sans MS")));
}

} // namespace

zugemieteterBestand::zugemieteterBestand() : Fenster(QStringLiteral("zugemieteterBestand"))
{
    aufbauen();
}

// Builds the controls, colours them and connects them last. Frame1 asks for the staff member,
// Grid2 lists the stock, and Frame2 serves both receipt and return, with istRückgabe telling the
// two apart.
void zugemieteterBestand::aufbauen()
{
    setWindowTitle(kTitel);
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("&Schaltzentarle"),
                                           QKeySequence(Qt::Key_F4));
    Buchen = ctl::hauptmenü(Menüleiste, QStringLiteral("Buchen"), QStringLiteral("&Buchen"));
    BuchenWareneingang = ctl::menüeintrag(Buchen, QStringLiteral("BuchenWareneingang"), QStringLiteral("&Wareneingang"),
                                          QKeySequence(Qt::CTRL | Qt::Key_B));
    QWidget* fl = ctl::fläche(this, Menüleiste);
    Grid2 = ctl::neu<ctl::Gitter>(fl, QStringLiteral("Grid2"), 240, 240, 10600, 13800);

    Frame1 = ctl::rahmen(fl, QStringLiteral("Frame1"), QString(), 5000, 4000, 4800, 1900);
    ctl::neu<QLabel>(Frame1, QStringLiteral("Label1"), 240, 300, 4320, 255)->setText(QStringLiteral("Auswahl Mitarbeiter"));
    Combo2 = ctl::neu<QComboBox>(Frame1, QStringLiteral("Combo2"), 240, 600, 4320, 315);
    ctl::fürVersteckteIdsEinrichten(Combo2);
    Command1 = ctl::knopf(Frame1, QStringLiteral("Command1"), QStringLiteral("OK"), 240, 1200, 1800, 420);
    Command2 = ctl::knopf(Frame1, QStringLiteral("Command2"), QStringLiteral("Abbrechen"), 2760, 1200, 1800, 420);

    Frame2 = ctl::rahmen(fl, QStringLiteral("Frame2"), QString(), 11100, 240, 4200, 9600);
    ctl::neu<QLabel>(Frame2, QStringLiteral("Label2"), 240, 300, 3700, 255)->setText(QStringLiteral("Auswahl Lieferant"));
    Combo3 = ctl::neu<QComboBox>(Frame2, QStringLiteral("Combo3"), 240, 580, 3700, 315);
    ctl::fürVersteckteIdsEinrichten(Combo3);
    ctl::neu<QLabel>(Frame2, QStringLiteral("Label3"), 240, 1000, 3700, 255)->setText(QStringLiteral("Auswahl Artikelgruppe"));
    Combo1 = ctl::neu<QComboBox>(Frame2, QStringLiteral("Combo1"), 240, 1280, 3700, 315);
    ctl::fürVersteckteIdsEinrichten(Combo1);
    ctl::neu<QLabel>(Frame2, QStringLiteral("Label4"), 240, 1700, 3700, 255)->setText(QStringLiteral("Auswahl Artikel"));
    Grid1 = ctl::neu<ctl::Gitter>(Frame2, QStringLiteral("Grid1"), 240, 1980, 3700, 5000);
    ctl::neu<QLabel>(Frame2, QStringLiteral("Label5"), 240, 7150, 1200, 255)->setText(QStringLiteral("Anzahl"));
    Text1 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text1"), 1500, 7100, 1200, 315);
    Text1->setStyleSheet(QStringLiteral("background-color: rgb(255,255,192);"));
    ctl::neu<QLabel>(Frame2, QStringLiteral("Label7"), 240, 7600, 1200, 255)->setText(QStringLiteral("Datum"));
    Text2 = ctl::neu<ctl::Datumsfeld>(Frame2, QStringLiteral("Text2"), 1500, 7550, 1500, 315);
    Command3 = ctl::knopf(Frame2, QStringLiteral("Command3"), QStringLiteral("OK"), 240, 8400, 1150, 420);
    Command5 = ctl::knopf(Frame2, QStringLiteral("Command5"), QStringLiteral("Übernehmen"), 1500, 8400, 1150, 420);
    Command4 = ctl::knopf(Frame2, QStringLiteral("Command4"), QStringLiteral("Abbrechen"), 2760, 8400, 1150, 420);
    // A hidden carrier rather than a caption: Grid2_Click puts the id of the chosen stock row here
    // and Schreiben reads it for a return. A receipt empties it.
    Label6 = ctl::neu<QLabel>(Frame2, QStringLiteral("Label6"), 240, 9000, 800, 255);
    Label6->hide();
    Frame1->hide();
    Frame2->hide();
    rahmenEinrichten(Frame1);
    // The stock list stays usable beside the booking frame: a click on a line re-targets it.
    rahmenEinrichten(Frame2, ctl::Rahmenart::frei);
    // Sends the key presses of the quantity box through eventFilter, which lets digits pass.
    Text1->installEventFilter(this);
    schwarz(this);
    schwarz(fl);
    rahmenFärben(Frame1);
    rahmenFärben(Frame2);
    // Runs after the frames were coloured: a frame's font passes down to its children, so lists
    // and quantity box need their own one set.
    for (QWidget* w : {static_cast<QWidget*>(Grid1), static_cast<QWidget*>(Grid2), static_cast<QWidget*>(Combo1),
                       static_cast<QWidget*>(Combo2), static_cast<QWidget*>(Combo3), static_cast<QWidget*>(Text1)})
        w->setFont(fett(QStringLiteral("Arial")));

    connect(DateiSchaltzentrale, &QAction::triggered, this, [this] { DateiSchaltzentrale_Click(); });
    connect(BuchenWareneingang, &QAction::triggered, this, [this] { BuchenWareneingang_Click(); });
    // activated fires on a choice by the user only, so filling the list or clearing its choice
    // does not enable the OK button.
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Grid2, &ctl::Gitter::cellClicked, this, [this](int z, int s) { Grid2_Click(z, s); });
    // Unlike the staff list this signal also fires when code changes the index. Grid2_Click
    // setting the group thereby refills Grid1, and filling the list itself has to block the
    // signal.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Grid1, &ctl::Gitter::cellClicked, this, [this](int z, int s) { Grid1_Click(z, s); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

void zugemieteterBestand::Form_Load()
{
    // Menus and stock list stay locked until a staff member is confirmed, because each booking
    // writes that person's id.
    menutod();
    try {
        Combo1_Aktuell();
    } catch (const DbFehler&) {
        // Passed over: the opening goes on without groups.
    }
    // A separate try, so that missing groups do not keep the staff and supplier lists from being
    // filled.
    try {
        data::ListeFüllen(Combo2, QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Personal = true AND AdressenID > 1 ORDER BY Suchname"),
                          QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
        lieferantenFüllen();
    } catch (const DbFehler&) {
        // Passed over, as every step of the opening.
    }
    // No entry may be preselected: an index below 0 is how the later checks recognise that nothing
    // was chosen.
    Combo2->setCurrentIndex(-1);
    Combo3->setCurrentIndex(-1);
    const ctl::Faktoren faktoren = ctl::alsArbeitsfenster(this);
    ctl::skalieren(this, faktoren, {Text2});
    // Column widths after the scaling, in design twips scaled like the window.
    Grid2->setzeSpalten(9);
    // Row 0 holds the headings and row 1 is a spacer one unit high, so stock lines begin at row 2.
    Grid2->setzeZeilen(2);
    Grid2->setzeFesteZeilen(1);
    Grid2->setzeFesteSpalten(0);
    Grid2->setzeZeilenhöhe(0, 800);
    // The headings break into the lines of their high row.
    Grid2->setWordWrap(true);
    Grid2->setzeZeilenhöhe(1, 1);
    // Columns 2, 3, 7 and 8 have no heading and a width of 1. They carry article id, kind, stock
    // row id and supplier id for Grid2_Click, so their positions must agree with Grid2_Aktuell.
    const struct {
        const char* kopf;
        double breite;
        int ausrichtung;
    } spalten[9] = {{"Anzahl", 800, 4}, {"Artikel", 3000, 0}, {"", 1, 0}, {"", 1, 0}, {"Lieferant", 3000, 0},
                    {"Eingang (Datum)", 1000, 4}, {"unterwegs für Auftrag-Nr.", 1000, 4}, {"", 1, 4}, {"", 1, 9}};
    for (int s = 0; s < 9; ++s) {
        Grid2->setzeText(0, s, QString::fromUtf8(spalten[s].kopf));
        // Only real widths are scaled: with a factor of 0.8 the 3000 of the article column becomes
        // 2400, while a carrier column stays at 1.
        Grid2->setzeSpaltenbreite(s, spalten[s].breite > 1 ? spalten[s].breite * faktoren.horizontal : 1);
        Grid2->setzeSpaltenausrichtung(s, spalten[s].ausrichtung);
        Grid2->setzeFesteAusrichtung(s, 4);
    }
    // Column 0 shows the name; columns 1 and 2 carry id and kind at a width of 1. Row 0 is a
    // spacer here, so entries begin at row 1 and buchen refuses a current row below that.
    Grid1->setzeSpalten(3);
    Grid1->setzeZeilen(1);
    Grid1->setzeFesteZeilen(0);
    Grid1->setzeFesteSpalten(0);
    Grid1->setzeZeilenhöhe(0, 1);
    Grid1->setzeSpaltenbreite(0, 3660 * faktoren.horizontal);
    Grid1->setzeSpaltenbreite(1, 1);
    Grid1->setzeSpaltenbreite(2, 1);
    Grid1->setzeSpaltenausrichtung(0, 0);
    try {
        Grid2_Aktuell();
    } catch (const DbFehler&) {
        // Passed over: the list stays empty.
    }
    data::RahmenZentrieren(Frame1, this);
    // Combo2_Click enables it once an entry is chosen.
    Command1->setEnabled(false);
    setzeAbbruchknopf(Command2);
    Combo2->setFocus();
}

void zugemieteterBestand::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    (void)abbrechen;
    // Only a closing by the user shows the main menu from here, and only after the closing event
    // has ended; the menu entry shows it itself.
    if (art == ctl::Entladeart::Benutzer) {
        if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) QTimer::singleShot(0, menü, [menü] { ctl::zeigen(menü); });
    }
}

void zugemieteterBestand::Form_Unload() { ctl::positionSpeichern(this, QStringLiteral("zugemieteterBestand")); }

void zugemieteterBestand::DateiSchaltzentrale_Click()
{
    entladen();
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
}

// Locks the stock list along with the menus. A receipt calls this and so keeps Grid2 out of reach
// while its frame is open. A return does not, which lets a click on another stock line re-target
// the frame.
void zugemieteterBestand::menutod()
{
    Datei->menuAction()->setEnabled(false);
    Buchen->menuAction()->setEnabled(false);
    DateiSchaltzentrale->setEnabled(false);
    BuchenWareneingang->setEnabled(false);
    Grid2->setEnabled(false);
}

void zugemieteterBestand::menuwach()
{
    Datei->menuAction()->setEnabled(true);
    Buchen->menuAction()->setEnabled(true);
    DateiSchaltzentrale->setEnabled(true);
    BuchenWareneingang->setEnabled(true);
    Grid2->setEnabled(true);
}

// --- staff ---------------------------------------------------------------------------------------

void zugemieteterBestand::Combo2_Click()
{
    if (Combo2->currentIndex() < 0) return;
    Command1->setEnabled(true);
    setzeStandardknopf(Command1);
}

void zugemieteterBestand::Command1_Click()
{
    // Without a choice there would be no id to read out of the text.
    if (Combo2->currentIndex() < 0) return;
    BearbeiterID = static_cast<std::int32_t>(ctl::idAus(Combo2->currentText()));
    Frame1->hide();
    // Appends to the title set at the start, so it must run once only; the frame with this button
    // was hidden just before.
    setWindowTitle(windowTitle() + data::GetSuchname(BearbeiterID) + QStringLiteral(")"));
    menuwach();
}

void zugemieteterBestand::Command2_Click() { DateiSchaltzentrale_Click(); }

// --- lists ---------------------------------------------------------------------------------------

void zugemieteterBestand::Combo1_Aktuell()
{
    // The fill and the reset of the index would otherwise fire currentIndexChanged and read the
    // article list for groups passing through.
    const QSignalBlocker sperre(Combo1);
    data::ListeFüllen(Combo1, QStringLiteral("SELECT Artikelgruppe, ArtikelgruppenID FROM Artikelgruppen WHERE gelöscht = false "
                                             "ORDER BY Artikelgruppe"),
                      QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
    Combo1->setCurrentIndex(-1);
}

// Reads the stock in two passes, articles and then kits, each under a grey section line. buchen
// calls it after an attempt, so the list also shows what other workstations changed.
void zugemieteterBestand::Grid2_Aktuell()
{
    Grid2->setUpdatesEnabled(false);
    QList<QStringList> texte;
    QList<int> abschnitte;
    for (int herkunft : {1, 2}) {
        // ID is part of the grouping, so each group is exactly one stock row and the sum is that
        // row's own quantity. A return depends on this: it must address a single row by the id in
        // column 7.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Sum(Anzahl) AS Menge, AuftragID, PersonalID, LieferantID, ArtikelID, Datum, ID "
                                                     "FROM ZugemBestand WHERE gelöscht = false AND HerkunftID = ? "
                                                     "GROUP BY PersonalID, AuftragID, LieferantID, ArtikelID, Datum, ID "
                                                     "ORDER BY PersonalID, AuftragID, LieferantID, ArtikelID, Datum, ID"),
                                      {Wert(herkunft)});
        if (rs.eof()) continue;
        // The index of the section line about to be appended; the grid row is 2 more.
        abschnitte.append(texte.size());
        texte.append({QString(), herkunft == 1 ? QStringLiteral("Artikel ") : QStringLiteral("Kombinationsartikel ")});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            auto artikel = static_cast<std::int32_t>(rs.feld(4).alsGanzzahl());
            auto art = static_cast<std::int16_t>(herkunft);
            const auto auftrag = rs.feld(1).alsGanzzahl();
            const auto lieferant = static_cast<std::int32_t>(rs.feld(3).alsGanzzahl());
            const QString name = data::GetArtikelbezeichnung(artikel, art);
            // An order number of 0 or less is written as Lager, and Grid2_Click compares with that
            // word to decide whether the row may be returned. Changing the wording here means
            // changing it there.
            texte.append({zahl(rs.feld(0).alsGanzzahl()), name, zahl(rs.feld(4).alsGanzzahl()), QString::number(herkunft),
                          data::GetSuchname(lieferant), rs.feld(5).alsDatum().toString(QStringLiteral("dd.MM.yyyy")),
                          auftrag > 0 ? zahl(auftrag) : QStringLiteral("Lager"), zahl(rs.feld(6).alsGanzzahl()), zahl(lieferant)});
        }
    }
    Grid2->zeilenFüllen(2, texte);
    // Grey marks a section line, and Grid2_Click ignores a click on a cell of that colour.
    for (int z : abschnitte)
        for (int s = 0; s <= 6; ++s) Grid2->setzeHintergrund(2 + z, s, kGrau);
    Grid2->setUpdatesEnabled(true);
}

void zugemieteterBestand::Grid1_aktuell()
{
    Grid1->setUpdatesEnabled(false);
    // Without a chosen group the queries run with 0. This happens when a receipt is started before
    // a group was picked.
    const long gruppe = Combo1->currentIndex() < 0 ? 0 : ctl::idAus(Combo1->currentText());
    QList<QStringList> texte;
    QList<int> abschnitte;
    // The last member is the kind written beside each entry. Schreiben later stores it as
    // HerkunftID, so it must match the table that the statement reads.
    const struct {
        const char* sql;
        const char* kopf;
        const char* art;
    } teile[] = {{"SELECT Artikelbezeichnung, ArtikelBezeichnungID FROM ArtikelBezeichnungen WHERE gelöscht = false "
                  "AND ArtikelgruppenID = ? ORDER BY Artikelbezeichnung",
                  "Artikel", "1"},
                 {"SELECT KombiArtikelBezeichnung, KombiArtikelID FROM KombiArtikel WHERE gelöscht = false "
                  "AND ArtikelgruppenID = ? ORDER BY KombiArtikelBezeichnung",
                  "Kombinationsartikel", "2"}};
    try {
        for (const auto& t : teile) {
            auto rs = db().öffneRecordset(QString::fromUtf8(t.sql), {Wert(gruppe)});
            if (rs.eof()) continue;
            abschnitte.append(texte.size());
            // The section line has a single cell and so no kind, by which buchen recognises that
            // it is not an article.
            texte.append({QString::fromUtf8(t.kopf)});
            for (; !rs.eof(); rs.nächsterDatensatz())
                texte.append({rs.feld(0).alsText(), zahl(rs.feld(1).alsGanzzahl()), QString::fromUtf8(t.art)});
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    Grid1->zeilenFüllen(1, texte);
    for (int z : abschnitte) Grid1->setzeHintergrund(1 + z, 0, kGrau);
    // Row 0 is the spacer and row 1 the section line, so row 2 is the first article and becomes
    // the proposed choice.
    if (Grid1->zeilen() > 2) Grid1->setzeZeile(2);
    Grid1->setUpdatesEnabled(true);
}

void zugemieteterBestand::Combo1_Click()
{
    // An index of -1 only means that the choice was cleared; the shown articles then stay.
    if (Combo1->currentIndex() >= 0) Grid1_aktuell();
}

void zugemieteterBestand::Grid1_Click(int zeile, int spalte)
{
    // A click on a grey section line moves on to the entry below it, unless the line is the last
    // one.
    if (zeile >= 0 && Grid1->hintergrund(zeile, 0) == kGrau && zeile + 1 < Grid1->zeilen()) Grid1->setzeZeile(zeile + 1);
    (void)spalte;
    // A quantity typed for one article is not carried over to the next.
    Text1->clear();
    Text1->setFocus();
}

// --- starting a booking ----------------------------------------------------------------------------

void zugemieteterBestand::BuchenWareneingang_Click()
{
    istRückgabe = false;
    Frame2->setTitle(QStringLiteral("Wareneingang zugemieteter Geräte buchen"));
    data::RahmenZentrieren(Frame2, this);
    // A preceding return has locked these controls, so a receipt has to open them again.
    for (QWidget* w : {static_cast<QWidget*>(Combo3), static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Grid1),
                       static_cast<QWidget*>(Command5)})
        w->setEnabled(true);
    // The supplier of the last booking stays chosen for several receipts in a row; the cursor then
    // goes straight to the group.
    if (Combo3->currentIndex() < 0)
        Combo3->setFocus();
    else
        Combo1->setFocus();
    Text2->setzeDatum(QDate::currentDate());
    Text1->clear();
    Label6->clear();
    // Called directly, because an unchanged group sends no signal that would refill the list.
    Grid1_aktuell();
    menutod();
}

// Prepares the return of one stock row. The conditions on the row are tested first, then the frame
// is set to its supplier, group and article, and only when the article was found does istRückgabe
// become true. Nothing is written here; that waits for buchen.
void zugemieteterBestand::Grid2_Click(int zeile, int spalte)
{
    if (zeile < 2 || Grid2->zeileBis() != zeile || Grid2->hintergrund(zeile, spalte) == kGrau) return;
    // Out at a customer: it comes back through goods in first.
    const QString auftrag = Grid2->text(zeile, 6).trimmed();
    if (auftrag != QStringLiteral("Lager")) {
        warnen(QStringLiteral("Dieses Material ist unterwegs für Auftrag ") + auftrag
               + QStringLiteral(" und kann erst nach der Rücknahme an den Lieferanten zurückgegeben werden!"));
        return;
    }
    const long lieferant = Grid2->text(zeile, 8).trimmed().toLong();
    const long artikel = Grid2->text(zeile, 2).trimmed().toLong();
    const QString art = Grid2->text(zeile, 3).trimmed();
    try {
        // Tested here so that the user learns it before typing. Schreiben asks again inside the
        // transaction, because the case may be packed in between.
        if (const std::int32_t c = gepacktIn(Grid2->text(zeile, 7).trimmed().toLongLong(), lieferant)) {
            warnen(gepacktText(c));
            return;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // The frame must show the line's supplier, group and article.
    const int lieferantEintrag = eintragMitId(Combo3, lieferant);
    long gruppe = -1;
    try {
        // The stock line does not carry the article group, so it is read from the table that fits
        // the kind.
        auto rs = db().öffneRecordset(art == QStringLiteral("2")
                                          ? QStringLiteral("SELECT ArtikelgruppenID FROM KombiArtikel WHERE KombiArtikelID = ?")
                                          : QStringLiteral("SELECT ArtikelgruppenID FROM ArtikelBezeichnungen WHERE ArtikelBezeichnungID = ?"),
                                      {Wert(artikel)});
        if (!rs.eof()) gruppe = static_cast<long>(rs.feld(0).alsGanzzahl());
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // Combo1 offers only groups not marked as deleted; an article whose group was deleted ends up
    // with -1 and is refused below.
    const int gruppeEintrag = gruppe < 0 ? -1 : eintragMitId(Combo1, gruppe);
    if (lieferantEintrag < 0 || gruppeEintrag < 0) {
        warnen(QStringLiteral("Lieferant, Artikelgruppe oder Artikel dieser Zeile gibt es nicht mehr. Die Rückgabe kann hier nicht "
                              "gebucht werden!"));
        return;
    }
    Grid2->setzeZeile(zeile);
    data::ZeileMarkieren(*Grid2);
    Combo3->setCurrentIndex(lieferantEintrag);
    Combo1->setCurrentIndex(gruppeEintrag);
    // Setting the index refills the list only when it changes. For the group that was already
    // chosen this call does it.
    Grid1_aktuell();
    int gefunden = -1;
    for (int r = 2; r < Grid1->zeilen(); ++r) {
        Grid1->setzeVordergrund(r, 0, 0);
        // Kind and id must both match, since an article and a kit can have the same number in
        // their separate tables. The first match is kept, while the loop goes on to reset the text
        // colour of the remaining rows.
        if (gefunden < 0 && Grid1->text(r, 2) == art && Grid1->text(r, 1).trimmed().toLong() == artikel) gefunden = r;
    }
    // The article list leaves out deleted articles, so a stock row can be found while its article
    // is not. The mode has not been switched yet at this point.
    if (gefunden < 0) {
        warnen(QStringLiteral("Lieferant, Artikelgruppe oder Artikel dieser Zeile gibt es nicht mehr. Die Rückgabe kann hier nicht "
                              "gebucht werden!"));
        return;
    }
    istRückgabe = true;
    Frame2->setTitle(QStringLiteral("Warenrückgabe zugemieteter Geräte buchen"));
    Grid1->setzeZeile(gefunden);
    // 255 is pure red, as red sits in the low byte; it shows the article that is being returned.
    Grid1->setzeVordergrund(gefunden, 0, 255);
    Grid1->setzeObersteZeile(gefunden);
    // Supplier, group and article are fixed by the stock row, so they are locked here and below;
    // quantity and date stay open. Übernehmen is locked as well: a return is booked with OK, which
    // closes the frame.
    Combo3->setEnabled(false);
    Combo1->setEnabled(false);
    // Proposes the whole quantity of the row; a smaller number books a partial return.
    Text1->setText(Grid2->text(zeile, 0).trimmed());
    Text2->setzeDatum(QDate::currentDate());
    // The id by which Schreiben finds the row again.
    Label6->setText(Grid2->text(zeile, 7));
    Frame2->show();
    Frame2->raise();
    Grid1->setEnabled(false);
    Command5->setEnabled(false);
    Text1->setFocus();
}

// --- booking ---------------------------------------------------------------------------------------

void zugemieteterBestand::Command5_Click() { (void)buchen(); }

// Closes the frame whatever buchen returned, whereas Übernehmen leaves it open for the next
// article.
void zugemieteterBestand::Command3_Click()
{
    (void)buchen();
    rahmenSchließen();
}

void zugemieteterBestand::lieferantenFüllen()
{
    data::ListeFüllen(Combo3, QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Lieferant = true AND AdressenID > 1 ORDER BY Suchname"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    // The former choice is dropped on a refill, so a supplier that has vanished cannot stay
    // selected and has to be chosen anew.
    Combo3->setCurrentIndex(-1);
}

void zugemieteterBestand::Command4_Click() { rahmenSchließen(); }

void zugemieteterBestand::rahmenSchließen()
{
    Frame2->hide();
    menuwach();
}

// Checks the frame from top to bottom, asks for confirmation, lets Schreiben do the writing and
// then reads the stock list again. Returns true only if Schreiben came back without an exception.
bool zugemieteterBestand::buchen()
{
    auto ablehnen = [this](const QString& text, QWidget* fokus) {
        warnen(text);
        fokus->setFocus();
        menuwach();
        return false;
    };
    if (Combo3->currentIndex() < 0) return ablehnen(QStringLiteral("Lieferant auswählen!"), Combo3);
    if (Combo1->currentIndex() < 0) return ablehnen(QStringLiteral("Artikelgruppe wählen!"), Combo1);
    const int zeile = Grid1->zeile();
    // The kind cell is 1 or 2 for an entry and empty for a section line, so this test also refuses
    // a grey line as the current row.
    const QString art = Grid1->text(zeile, 2).trimmed();
    if (zeile < 1 || (art != QStringLiteral("1") && art != QStringLiteral("2")))
        return ablehnen(QStringLiteral("Artikel auswählen!"), Grid1);
    // The number at the start of the box (it takes digits only).
    const QString ziffern = Text1->text().trimmed().section(QRegularExpression(QStringLiteral("[^0-9]")), 0, 0);
    // The cut to 12 digits keeps the number in range. A text of twenty nines would otherwise
    // overflow, convert to 0 and be reported as a zero quantity; cut, it is refused as too high.
    const long long menge = ziffern.left(12).toLongLong();
    if (menge == 0) return ablehnen(QStringLiteral("Anzahl = 0"), Text1);
    // 32767 is the largest value of a signed 16-bit number; 32768 is already refused.
    if (menge > 32767) return ablehnen(QStringLiteral("Die Anzahl darf höchstens 32767 sein!"), Text1);
    if (Text2->istLeer()) return ablehnen(QStringLiteral("Datum fehlt!"), Text2);

    const QString name = Grid1->text(zeile, 0).trimmed();
    const QString lieferantEintrag = Combo3->currentText();
    const QString frage = (istRückgabe ? QStringLiteral("Warenausgang") : QStringLiteral("Wareneingang")) + QStringLiteral("\r")
                          + QStringLiteral("Lieferant: ") + ctl::textAus(lieferantEintrag) + QStringLiteral("\r")
                          + (art == QStringLiteral("1") ? QStringLiteral("Artikel: ") : QStringLiteral("Kombianationsartikel: ")) + name
                          + QStringLiteral("\r") + QStringLiteral("Anzahl: ") + Text1->text();
    // Anything but OK ends here, before a transaction is opened.
    if (dialogs::meldung(frage, dialogs::Knöpfe::okAbbrechen, dialogs::Symbol::keins, QStringLiteral("Wirklich buchen?"))
        != dialogs::Knopf::ok)
        return false;
    bool geschrieben = false;
    try {
        Schreiben(lieferantEintrag, static_cast<std::int32_t>(Grid1->text(zeile, 1).trimmed().toLong()), static_cast<std::int16_t>(art.toInt()),
                  static_cast<int>(menge), Text2->datum());
        geschrieben = true;
    } catch (const Ablehnung& a) {
        warnen(a.text);
        // The supplier gone meanwhile: the list shows the suppliers there are now.
        if (a.text == kLieferantWeg) {
            try {
                lieferantenFüllen();
            } catch (const DbFehler& f) {
                dialogs::fehlerMelden(f);
            }
        }
    } catch (const DbFehler& f) {
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz)
            warnen(f.text());  // the row is gone: nothing was written
        else
            dialogs::fehlerMelden(f);
    }
    // Read again after a refusal too, since that often means the stock differs from what the list
    // showed. It has its own try, so a failed refresh does not change the result of the booking.
    try {
        Grid2_Aktuell();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    menuwach();
    return geschrieben;
}

// Changes the stock and adds the movement row in one transaction. Each refusal is thrown before
// the confirmation at the end, so neither part stands without the other. Precondition: buchen has
// checked the quantity to lie between 1 and 32767.
void zugemieteterBestand::Schreiben(const QString& lieferantEintrag, std::int32_t artikel, std::int16_t herkunft, int menge, const QDate& datum)
{
    const auto lieferant = static_cast<std::int32_t>(ctl::idAus(lieferantEintrag));
    platform::db::Transaktion t(db());
    std::int32_t auftrag = 0;
    if (istRückgabe) {
        // The row as it is now, and still the delivery the line showed:
        // another workstation may have issued or returned it since the list
        // was filled, and a receipt there may have taken it over.
        const data::GehalteneZeile zeile{QStringLiteral("ZugemBestand"), QStringLiteral("ID"), Label6->text().trimmed().toLongLong(),
                                         {{QStringLiteral("LieferantID"), Wert(lieferant)},
                                          {QStringLiteral("ArtikelID"), Wert(artikel)},
                                          {QStringLiteral("HerkunftID"), Wert(static_cast<int>(herkunft))}},
                                         QStringLiteral("Diese Zeile gibt es nicht mehr!")};
        // The conditions come from the held row, id with supplier, article and kind. An id reused
        // for another delivery therefore finds nothing and is refused.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Anzahl, AuftragID FROM ZugemBestand WHERE ") + data::identität(zeile),
                                      data::identitätswerte(zeile));
        if (rs.eof()) throw Ablehnung{zeile.fehlt};
        const long long anzahl = rs.feld(0).alsGanzzahl();
        auftrag = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
        rs.schließen();
        // Repeats the test of Grid2_Click on the current row: the material may have been issued
        // for an order since the list was read.
        if (auftrag > 0)
            throw Ablehnung{QStringLiteral("Dieses Material ist unterwegs für Auftrag ") + QString::number(auftrag)
                            + QStringLiteral(" und kann erst nach der Rücknahme an den Lieferanten zurückgegeben werden!")};
        if (const std::int32_t c = gepacktIn(zeile.id, lieferant)) throw Ablehnung{gepacktText(c)};
        if (menge > anzahl) throw Ablehnung{QStringLiteral("Anzahl zu hoch!")};
        // The larger quantity was refused above, so the rest cannot fall below 0. Of 10 pieces,
        // returning 4 leaves 6 in the row; returning 10 deletes it, so no row with quantity 0
        // remains.
        if (menge == anzahl)
            data::zeileLöschen(db(), zeile);
        else
            data::zeileÄndern(db(), zeile, {{QStringLiteral("Anzahl"), Wert(anzahl - menge)}});
    } else {
        // Received from the supplier the list showed: another workstation
        // may have deleted the address or taken its supplier mark meanwhile.
        if (!data::lieferantWieGewählt(db(), data::gewählteAdresse(lieferantEintrag))) throw Ablehnung{kLieferantWeg};
        // The first deleted row is reused; the transaction holds the write
        // lock from its start, so no other workstation takes the same row.
        (void)data::gelöschteZeileOderNeue(db(), {QStringLiteral("ZugemBestand"), QStringLiteral("ID")},
                                           data::feldwerte({QStringLiteral("AuftragID"), QStringLiteral("PersonalID"),
                                                            QStringLiteral("LieferantID"), QStringLiteral("ArtikelID"),
                                                            QStringLiteral("HerkunftID"), QStringLiteral("Anzahl"),
                                                            QStringLiteral("Datum"), QStringLiteral("gelöscht")},
                                                           {Wert(0), Wert(BearbeiterID), Wert(lieferant), Wert(artikel),
                                                            Wert(static_cast<int>(herkunft)), Wert(menge), Wert(datum), Wert(false)}));
    }
    // The movement is booked on the supplier's offer for the article, not on the article itself,
    // which is why the id is translated first.
    const std::int32_t angebot = data::GetZugAngebotID(artikel, herkunft, lieferant);
    // Kind 7 belongs to the offer id in ArtikelID. The sign tells the direction: a receipt of 5 is
    // written as 5, a return of 4 as -4, with Warenausgang false in both cases.
    db().ausführen(QStringLiteral("INSERT INTO Materialfluss (AuftragID, Datum, ArtikelID, HerkunftID, LieferantID, Anzahl, InventarNr, "
                                  "PersonalID, Warenausgang) VALUES (?, ?, ?, 7, ?, ?, 0, ?, false)"),
                   {Wert(auftrag), Wert(datum), Wert(angebot), Wert(lieferant), Wert(istRückgabe ? -menge : menge), Wert(BearbeiterID)});
    // Must stay the last step: whatever throws above leaves the function without confirming either
    // the stock change or the movement.
    t.bestätigen();
}

bool zugemieteterBestand::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == Text1 && ereignis->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        const QString t = k->text();
        const bool erlaubt = k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Return
                             || k->key() == Qt::Key_Enter || (t.size() == 1 && t[0] >= u'0' && t[0] <= u'9');
        // Swallows the key by reporting it as handled. Keys without text, such as the arrows,
        // pass. Text pasted with the mouse is no key press and does not come through here, so
        // buchen still picks out the digits itself.
        if (!t.isEmpty() && !erlaubt) return true;
    }
    // Everything not swallowed goes on to the base class, which may filter events of its own.
    return Fenster::eventFilter(objekt, ereignis);
}

void zugemietetRegistrieren()
{
    // Stores a factory under the name used to find the window; each call of it builds a new one.
    ctl::registrieren(QStringLiteral("zugemieteterBestand"), []() -> ctl::Fenster* { return new zugemieteterBestand; });
}

} // namespace warehouse
