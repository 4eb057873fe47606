// The stock window: opening and scaling, the menu lock, the clock, the
// hand-over of the article to the side windows, the small field handlers and
// the ways out of the window.
#include "stock/bestand/bestandserfassung.h"
#include "stock/inventur/inventur.h"

#include "core/geld.h"
#include "data/listen.h"
#include "data/personal.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "core/rechte.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "stock/bestand/artikeluebersicht.h"
#include "stock/bestand/asuchen.h"
#include "stock/bestand/bestandsanalyse.h"
#include "stock/bestand/intern.h"
#include "stock/lagerorte/lager.h"
#include "stock/materialfluss/materialfluss.h"
#include "stock/wartung/materialwartung.h"
#include "stock/preise/preisliste.h"
#include "stock/preise/preise.h"
#include "stock/materialfluss/stationen.h"
#include "stock/bestand/zolldaten.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using namespace intern;

namespace intern {

// Trims the input and puts exactly one blank in front: "4711 " becomes " 4711", while input of
// blanks alone gives an empty string and no lone blank. Whatever is compared with such a value has
// to pass through here too, or the leading blank makes them differ.
QString gespeicherterBarcode(const QString& getippt)
{
    const QString code = getippt.trimmed();
    return code.isEmpty() ? QString() : QStringLiteral(" ") + code;
}

} // namespace intern

namespace {

const QString kSchaltzentrale = QStringLiteral("Schaltzentrale");

using platform::controls::zeigen;

// The tables whose locks the menu ways out release, in this order.
const QStringList& sperrtabellen()
{
    static const QStringList t{QStringLiteral("SystemZusammenstellung"), QStringLiteral("Systeme"),
                               QStringLiteral("Kombinationen"), QStringLiteral("KombiArtikel"),
                               QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("Einzelteile"),
                               QStringLiteral("ZugAngebote")};
    return t;
}

} // namespace

// The controls must exist before they are wired, since verbinden works on the pointers that
// aufbauen sets. Handlers connected there therefore do not run while the window is being built.
Bestandserfassung::Bestandserfassung() : Fenster(QStringLiteral("Bestandserfassung"))
{
    aufbauen();
    verbinden();
}

// Typed as QWidget because the list mixes line edits with the multi-line Text7 and Text8. The
// pointers are only lent; the window keeps the controls.
QList<QWidget*> Bestandserfassung::artikelfelder() const
{
    return {Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text16, Text17, Text18, Text19, Text20, Text42, Text48};
}

// Meant to run once per window: Qt does not merge equal connections, so a second call would make
// each handler run twice per signal. The kit, system, calculator and list parts wire their own
// controls through the calls at the end.
void Bestandserfassung::verbinden()
{
    using B = Bestandserfassung;
    connect(Timer1, &QTimer::timeout, this, &B::Timer1_Timer);

    // Frame and ways out.
    connect(DateiSchließen, &QAction::triggered, this, &B::DateiSchließen_Click);
    connect(DateiKalkulation, &QAction::triggered, this, &B::DateiKalkulation_Click);
    connect(AnsichtTabellenansicht, &QAction::triggered, this, &B::AnsichtTabellenansicht_Click);
    connect(MnuBestandsanalyse, &QAction::triggered, this, &B::MnuBestandsanalyse_Click);
    connect(AnsichtLagerverwaltung, &QAction::triggered, this, &B::AnsichtLagerverwaltung_Click);
    connect(MNUWeitereArtikeldaten, &QAction::triggered, this, &B::MNUWeitereArtikeldaten_Click);
    // The signal clicked comes from the user only, not from setChecked in code, so presetting an
    // option does not refill the accessory list. The lambda supplies the index of the button.
    connect(Option2[0], &QRadioButton::clicked, this, [this] { Option2_Click(0); });
    connect(Option2[1], &QRadioButton::clicked, this, [this] { Option2_Click(1); });
    // Unlike textEdited, textChanged also fires when code fills a box. The handlers below
    // therefore run while a record is being shown, not just while someone types.
    connect(Text1, &QLineEdit::textChanged, this, &B::Text1_Change);
    connect(Text13, &QLineEdit::textChanged, this, &B::Text13_Change);
    connect(Text14, &QLineEdit::textChanged, this, &B::Text14_Change);
    connect(Text20, &QLineEdit::textChanged, this, &B::Text20_Change);
    connect(Text30, &QLineEdit::textChanged, this, &B::Text30_Change);
    connect(Text23, &QLineEdit::textChanged, this, &B::Text23_Change);
    // Only boxes listed here reach eventFilter; a new record box has to be added to get its text
    // selected on entering.
    for (QWidget* w : QList<QWidget*>{Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text16, Text17, Text18, Text19,
                                      Text20, Text23, Text24, Text30, Text31, Text34, Text35, Text36, Text37, Text42,
                                      Text43, Text21})
        w->installEventFilter(this);
    // Multi-line texts keep to their column's size.
    längeBegrenzen(Text7, 150);
    längeBegrenzen(Text8, 200);
    // Return in a text of several lines begins a new line.
    for (QPlainTextEdit* t : {Text7, Text8, Text35, Text37, Text26, Text40}) eingabetasteBehalten(t);

    // Article groups.
    connect(Artikelgruppe, &QMenu::aboutToShow, this, &B::Artikelgruppe_Click);
    // Fires also when code clears or refills the box, then possibly with index -1. That is why the
    // helpers that read Combo1 and Combo2 check the index first.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &B::Combo1_Click);
    connect(ArtikelgruppeNeu, &QAction::triggered, this, &B::ArtikelgruppeNeu_Click);
    connect(ArtikelgruppeUmbenennen, &QAction::triggered, this, &B::ArtikelgruppeUmbenennen_Click);
    connect(ArtikelgruppeLöschen, &QAction::triggered, this, &B::ArtikelgruppeLöschen_Click);
    connect(Command1, &QPushButton::clicked, this, &B::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &B::Command2_Click);

    // The rental article.
    connect(Combo2, &QComboBox::currentIndexChanged, this, &B::Combo2_Click);
    // Runs each time just before the menu opens, early enough to set the state of its entries.
    connect(Artikel, &QMenu::aboutToShow, this, &B::Artikel_Click);
    connect(ArtikelNeu, &QAction::triggered, this, &B::ArtikelNeu_Click);
    connect(Artikelkopieren, &QAction::triggered, this, &B::Artikelkopieren_Click);
    connect(ArtikelÄndern, &QAction::triggered, this, &B::ArtikelÄndern_Click);
    connect(Command3, &QPushButton::clicked, this, &B::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &B::Command4_Click);
    connect(ArtikelLöschen, &QAction::triggered, this, &B::ArtikelLöschen_Click);
    connect(ArtikelLinksAnzeigen, &QAction::triggered, this, &B::ArtikelLinksAnzeigen_Click);
    connect(ArtikelLinksNeu, &QAction::triggered, this, &B::ArtikelLinksNeu_Click);
    connect(ArtikelSuchen, &QAction::triggered, this, &B::ArtikelSuchen_Click);
    connect(ArtikelBarcodeTabelle, &QAction::triggered, this, &B::ArtikelBarcodeTabelle_Click);

    // The item wizard.
    connect(BestandZugang, &QAction::triggered, this, &B::BestandZugang_Click);
    connect(Command6, &QPushButton::clicked, this, &B::Command6_Click);
    connect(Command5, &QPushButton::clicked, this, &B::Command5_Click);
    connect(Command7, &QPushButton::clicked, this, &B::Command7_Click);
    connect(Command9, &QPushButton::clicked, this, &B::Command9_Click);
    connect(Command8, &QPushButton::clicked, this, &B::Command8_Click);
    connect(Command10, &QPushButton::clicked, this, &B::Command10_Click);
    connect(Command13, &QPushButton::clicked, this, &B::Command13_Click);
    connect(Command14, &QPushButton::clicked, this, &B::Command14_Click);
    connect(Command11, &QPushButton::clicked, this, &B::Command11_Click);
    connect(Command12, &QPushButton::clicked, this, &B::Command12_Click);

    // Items.
    connect(List3, &QListWidget::currentRowChanged, this, &B::List3_Click);
    connect(Bestand, &QMenu::aboutToShow, this, &B::Bestand_Click);
    connect(BestandÄnderungen, &QAction::triggered, this, &B::BestandÄnderungen_Click);
    connect(BestandLinksAnzeigen, &QAction::triggered, this, &B::BestandLinksAnzeigen_Click);
    connect(BestandLinksNeu, &QAction::triggered, this, &B::BestandLinksNeu_Click);
    connect(BestandGerätSuchen, &QAction::triggered, this, &B::BestandGerätSuchen_Click);
    connect(BestandInventur, &QAction::triggered, this, &B::BestandInventur_Click);
    connect(Reaktivieren, &QAction::triggered, this, &B::Reaktivieren_Click);
    connect(Command29, &QPushButton::clicked, this, &B::Command29_Click);

    kombiVerbinden();
    systemVerbinden();
    rechnerKostenVerbinden();
    listenVerbinden();
}

// --- what the handlers share ------------------------------------------------------

long Bestandserfassung::artikelID() const
{
    // The id is not kept separately but parsed out of the text of the chosen entry, so the layout
    // of the entries must suit idAus. 0 stands for no selection.
    return Combo2->currentIndex() < 0 ? 0 : ctl::idAus(Combo2->currentText());
}

long Bestandserfassung::gruppenID() const
{
    return Combo1->currentIndex() < 0 ? 0 : ctl::idAus(Combo1->currentText());
}

QString Bestandserfassung::artikelname() const
{
    // The short form of the name; artikelnameGanz reads the same entry through textAus instead.
    // Both return an empty string when nothing is chosen.
    return Combo2->currentIndex() < 0 ? QString() : ctl::kurztextAus(Combo2->currentText());
}

QString Bestandserfassung::artikelnameGanz() const
{
    return Combo2->currentIndex() < 0 ? QString() : ctl::textAus(Combo2->currentText());
}

QString Bestandserfassung::gruppennameGanz() const
{
    return Combo1->currentIndex() < 0 ? QString() : ctl::textAus(Combo1->currentText());
}

QString Bestandserfassung::gruppenname() const
{
    return Combo1->currentIndex() < 0 ? QString() : ctl::kurztextAus(Combo1->currentText());
}

long Bestandserfassung::inventarNr() const
{
    const QListWidgetItem* e = List3->currentItem();
    // The row must hold the number and nothing else: " 1207 " gives 1207, but "1207 x" fails to
    // convert and gives 0, the same result as no selection.
    return e && List3->currentRow() >= 0 ? e->text().trimmed().toLong() : 0;
}

bool Bestandserfassung::eingabeOffen() const
{
    // isHidden reports whether the frame itself was hidden. isVisible would also be false whenever
    // the whole window is not on screen, and an open entry would then be missed.
    for (const QGroupBox* r : {Frame1, Frame2[0], Frame2[1], Frame2[2], Frame3, Frame4, Frame5, Frame6, Frame7,
                               Frame9, Frame11, Frame14, Frame17})
        if (!r->isHidden()) return true;
    return false;
}

bool Bestandserfassung::schreibrecht() const
{
    try {
        return core::istBerechtigt(QStringLiteral("BestandserfassungVerleih"), 3, true) != 0;
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return false;  // an unreadable rights row allows nothing
    }
}

// Settles who is doing the work. A signed-in user takes precedence over whatever stood in
// Bearbeiter; without one, a person found earlier is kept, and only then GetPersonalID is called.
// With no signed-in user and Bearbeiter at 12, the result stays 12 without a further lookup.
bool Bestandserfassung::bearbeiterBestimmen()
{
    const auto benutzer = core::zustand().AktuellerBenutzer;
    if (benutzer > 0)
        Bearbeiter = benutzer;
    else if (Bearbeiter < 1)
        Bearbeiter = data::GetPersonalID();
    if (Bearbeiter > 0) return true;
    Bearbeiter = 0;
    // Nobody was determined, so the action ends here. The menus are released on the spot, and a
    // caller that had locked them with menutod can simply return.
    menuwach();
    return false;
}

void Bestandserfassung::knöpfeSetzen(QPushButton* standard, QPushButton* abbruch)
{
    setzeStandardknopf(standard);
    setzeAbbruchknopf(abbruch);
}

// Pass buttons that are direct children of the frame: rahmenSchließen takes back only those when
// the frame closes.
void Bestandserfassung::rahmenÖffnen(QGroupBox* rahmen, QPushButton* standard, QPushButton* abbruch)
{
    data::RahmenZentrieren(rahmen, this);
    knöpfeSetzen(standard, abbruch);
}

void Bestandserfassung::rahmenSchließen(QGroupBox* rahmen)
{
    rahmen->hide();
    // The roles are cleared only if the button sits in this frame. If another frame has set its
    // own buttons meanwhile, Return and Escape keep working there.
    if (standardknopf() && standardknopf()->parentWidget() == rahmen) setzeStandardknopf(nullptr);
    if (abbruchknopf() && abbruchknopf()->parentWidget() == rahmen) setzeAbbruchknopf(nullptr);
}

bool Bestandserfassung::eventFilter(QObject* objekt, QEvent* e)
{
    // Coming back from the box's own context menu is no entering: the text
    // marked for the menu's cut stays marked.
    if (e->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        // Entering a record box selects its text, so that what is typed or
        // scanned replaces it (the wizard's barcode proposed for a piece);
        // the short name, maker, type, weight and rent percent are trimmed
        // first.
        if (auto* feld = qobject_cast<QLineEdit*>(objekt)) {
            if (feld == Text2 || feld == Text3 || feld == Text4 || feld == Text5 || feld == Text6)
                feld->setText(feld->text().trimmed());
            // The selection waits until the current event is done, because a mouse click that
            // brings the focus would place the cursor afterwards and undo it. With the box as
            // context object the call lapses if the box is destroyed first.
            QTimer::singleShot(0, feld, [feld] { feld->selectAll(); });
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(objekt)) {
            QTimer::singleShot(0, text, [text] { text->selectAll(); });
        }
    }
    // Nothing is swallowed here; the base class decides, so the box still gets its focus event.
    return Fenster::eventFilter(objekt, e);
}

// --- opening ---------------------------------------------------------------------

void Bestandserfassung::Form_Load()
{
    // The inline frames open over the window like dialogs: nothing behind
    // them takes keys or clicks while one is open.
    for (QWidget* r : QList<QWidget*>{Frame1, Frame3, Frame4, Frame5, Frame6, Frame7, Frame9, Frame11, Frame14, Frame17})
        rahmenEinrichten(r);
    // The grids are set up before skalieren runs, so that they are scaled together with the rest
    // of the window.
    gitterEinrichten();
    const ctl::Faktoren f = ctl::alsArbeitsfenster(this);
    ctl::skalieren(this, f);

    // The group list comes first and the clearing after it: a change of index in Combo1 runs
    // Combo1_Click, and whatever that brings into the article and item lists is emptied by the
    // following lines.
    Combo1aktuell();
    Combo2->clear();
    ArtikelClear();
    List3->clear();
    ArtikelAnzeigeDarstellung();
    // The kit and system panels start empty and in display mode.
    for (QWidget* w : QList<QWidget*>{Text24, Text35, Text37, Text36, Text43, Text34, Text31, Text30, Text28, Text29,
                                      Text22, Text26, Text39, Text38, Text41, Text44, Text40}) {
        w->setEnabled(false);
        w->setStyleSheet(kWeiß);
    }
    Check6->setEnabled(false);
    kombiLaden();
    Timer1->start();
    // The timer first fires after a full interval; this direct call puts the time into the status
    // bar at once.
    Timer1_Timer();
}

// Runs on activation even if nothing has changed, so Combo5_Click has to bear being repeated for
// the same selection.
void Bestandserfassung::Form_Activate()
{
    // A system changed in another window (the accessory booking) is shown again.
    if (Combo5->currentIndex() >= 0) Combo5_Click();
}

void Bestandserfassung::Timer1_Timer()
{
    StatusBar1->setzeText(5, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
}

// --- the menu lock -----------------------------------------------------------------

QList<QMenu*> Bestandserfassung::gesperrteMenüs() const
{
    // menutod and menuwach both walk this list, so a menu entered here is locked and released in
    // step.
    return {Datei, Artikelgruppe, Artikel, Bestand, System, Kombiartikel, Kombi};
}

// menuwach enables everything in this list. A control that may be used only with a certain
// selection also needs a line at the end of menuwach that takes the enabling back.
QList<QWidget*> Bestandserfassung::gesperrteSteuerelemente() const
{
    return {Combo1,     Combo2,     Combo5,   Combo14,  comb,         List1,        List3,        Zubehör[0],
            Zubehör[1], Zubehör[2], Grid1[0], Grid1[1], Gitter1,      Command23[0], Command23[1], Command21[0],
            Command21[1], Command21[2]};
}

// The lock is a plain state, not a counter: locking twice does no harm, and a single menuwach ends
// it.
void Bestandserfassung::menutod()
{
    for (QMenu* m : gesperrteMenüs()) {
        m->menuAction()->setEnabled(false);
        m->setEnabled(false);
    }
    for (QWidget* w : gesperrteSteuerelemente()) w->setEnabled(false);
}

void Bestandserfassung::menuwach()
{
    for (QMenu* m : gesperrteMenüs()) {
        m->menuAction()->setEnabled(true);
        m->setEnabled(true);
    }
    // First everything is enabled, then the controls lacking their selection are disabled again.
    // The other way round this loop would undo those conditions. With comb at index -1, for
    // instance, Command21[0] and Command21[2] end up disabled.
    for (QWidget* w : gesperrteSteuerelemente()) w->setEnabled(true);
    // The calculators and the kit contents need their kit article, system or kit.
    Command21[0]->setEnabled(comb->currentIndex() >= 0);
    Command21[2]->setEnabled(comb->currentIndex() >= 0);
    Command21[1]->setEnabled(Combo5->currentIndex() >= 0);
    Gitter1->setEnabled(List1->currentRow() >= 0);
}

// --- hand-over to the side windows ---------------------------------------------------

void Bestandserfassung::ArtikelAnWeitereDaten()
{
    // The id is taken from the label of the shown article, not from the entry in Combo2.
    const QString id = Label11[3]->text();
    // Zolldaten follows the article once it exists (created hidden).
    if (ctl::Fenster* zoll = ctl::fenster(QStringLiteral("Zolldaten"))) beschriftungSetzen(zoll, QStringLiteral("Label3"), id);
    // Asking for a window by name can create it, as with Zolldaten above. The check keeps a mere
    // change of article from bringing the storage-place window into being.
    if (ctl::istGeladen(QStringLiteral("Lager"))) {
        ctl::Fenster* lager = ctl::fenster(QStringLiteral("Lager"));
        if (lager && lager->isVisible()) {
            // Label4 tells what kind of id follows: 1 for an article, 2 from
            // ArtikelAnWeitereDaten2 for the entry of comb. It is written before the id, so that
            // whoever reads Label3 already finds the matching kind.
            beschriftungSetzen(lager, QStringLiteral("Label4"), QStringLiteral("1"));
            beschriftungSetzen(lager, QStringLiteral("Label3"), id);
        }
    }
}

// The counterpart of ArtikelAnWeitereDaten for the entry chosen in comb. It serves only a
// storage-place window that is loaded and visible, and sends an empty id when nothing is chosen,
// which replaces the previous one.
void Bestandserfassung::ArtikelAnWeitereDaten2()
{
    if (!ctl::istGeladen(QStringLiteral("Lager"))) return;
    ctl::Fenster* lager = ctl::fenster(QStringLiteral("Lager"));
    if (!lager || !lager->isVisible()) return;
    beschriftungSetzen(lager, QStringLiteral("Label4"), QStringLiteral("2"));
    beschriftungSetzen(lager, QStringLiteral("Label3"),
                       comb->currentIndex() < 0 ? QString() : QString::number(ctl::idAus(comb->currentText())));
}

void Bestandserfassung::AnsichtTabellenansicht_Click()
{
    if (ctl::Fenster* f = ctl::fenster(QStringLiteral("Artikelübersicht"))) zeigen(f);
}

void Bestandserfassung::MnuBestandsanalyse_Click()
{
    ctl::Fenster* f = ctl::fenster(QStringLiteral("Bestandsanalyse"));
    if (!f) return;
    zeigen(f);
    const bool gewählt = Combo2->currentIndex() >= 0;
    const QString eintrag = Combo2->currentText();
    // An entry holds the name in its first 39 characters and the id in its last 39, both padded
    // with blanks. A name padded to 39 places and followed by 4711 set in another 39 thus yields
    // "4711" here and the name below. Without a selection both labels are emptied, so that no
    // earlier article stays on display.
    beschriftungSetzen(f, QStringLiteral("Label1_0"), gewählt ? eintrag.right(39).trimmed() : QString());
    beschriftungSetzen(f, QStringLiteral("Label1_1"), gewählt ? eintrag.left(39).trimmed() : QString());
}

void Bestandserfassung::AnsichtLagerverwaltung_Click()
{
    // The stock window becomes lower, so that the storage-place window fits below it.
    const ctl::Bildschirm b = ctl::bildschirm();
    const QRectF g = ctl::fenstergeometrie(this);
    // Position and width stay; only the height changes. A screen height of 16200 twips gives 0.44
    // * 15750 = 6930.
    ctl::setzeFenstergeometrie(this, g.left(), g.top(), g.width(), 0.44 * (b.höheTwips() - 450));
    ctl::Fenster* lager = ctl::fenster(QStringLiteral("Lager"));
    if (!lager) return;
    // Has to come before the hand-over below, because ArtikelAnWeitereDaten passes over a
    // storage-place window that is not visible.
    zeigen(lager);
    lager->setProperty("Tag", QStringLiteral("1"));
    beschriftungSetzen(lager, QStringLiteral("Label2"), Text2->text());
    if (Combo2->currentIndex() >= 0) ArtikelAnWeitereDaten();
}

void Bestandserfassung::Command29_Click() { AnsichtLagerverwaltung_Click(); }

void Bestandserfassung::MNUWeitereArtikeldaten_Click()
{
    ctl::Fenster* zoll = ctl::fenster(QStringLiteral("Zolldaten"));
    if (!zoll) return;
    zeigen(zoll);
    beschriftungSetzen(zoll, QStringLiteral("Label2"), Text2->text());
    nurArtikelpanel(true);
    // Besides Zolldaten this also updates a storage-place window that happens to be open.
    ArtikelAnWeitereDaten();
}

void Bestandserfassung::nurArtikelpanel(bool schmal)
{
    const QRectF g = ctl::fenstergeometrie(this);
    // Narrow means the width of Frame21 plus 50; otherwise four fifths of the screen, so 28800
    // twips give 23040. Left edge, top and height are kept in both cases.
    const double breite = schmal ? ctl::twipsGeometrie(Frame21)->width() + 50 : ctl::bildschirm().breiteTwips() * 4 / 5;
    ctl::setzeFenstergeometrie(this, g.left(), g.top(), breite, g.height());
}

// --- small field handlers --------------------------------------------------------------

void Bestandserfassung::Option2_Click(int)
{
    // The accessory frame refills its group list for the chosen stock.
    Combo4aktuell();
    // The candidate belonged to the list just replaced, so it is dropped; -1 means none. The table
    // is then shortened from its end down to two rows: with six rows, rows 5, 4, 3 and 2 go in
    // that order.
    zubehörKandidat_ = -1;
    while (AuswahlTabelle->zeilen() > 2) AuswahlTabelle->zeileEntfernen(AuswahlTabelle->zeilen() - 1);
}

void Bestandserfassung::Text1_Change()
{
    if (!Text1->text().isEmpty()) Command1->setEnabled(true);
}

// Text13 and Text14 both write to Text15, so it shows whichever of the two changed last.
void Bestandserfassung::Text13_Change() { Text15->setText(Text13->text()); }

void Bestandserfassung::Text14_Change() { Text15->setText(Text14->text()); }

void Bestandserfassung::Text20_Change()
{
    // The product of the three boxes, for example 1.2 * 0.8 * 0.5 = 0.48. Text20 is the trigger,
    // so code that fills the boxes should set Text18 and Text19 before it.
    const double v = data::GetZahlwert(Text18->text()) * data::GetZahlwert(Text19->text()) *
                     data::GetZahlwert(Text20->text());
    Text17->setText(formatZahl(v, 4));
}

void Bestandserfassung::Text30_Change()
{
    // While either partner box is empty, Text29 keeps its content instead of dropping to zero.
    // With 2, 3 and 1.5 in the boxes the result is 9.
    if (Text34->text().isEmpty() || Text31->text().isEmpty()) return;
    const double v = data::GetZahlwert(Text31->text()) * data::GetZahlwert(Text30->text()) *
                     data::GetZahlwert(Text34->text());
    Text29->setText(formatZahl(v, 3));
}

void Bestandserfassung::Text23_Change()
{
    // Needs both a quantity above zero and a chosen accessory. Command26 then also becomes the
    // default button, so that Return books it, while the present cancel button is passed back
    // unchanged.
    if (data::GetZahlwert(Text23->text()) > 0 && zubehörKandidatGewählt()) {
        Command26->setEnabled(true);
        knöpfeSetzen(Command26, abbruchknopf());
    }
}

// --- ways out ---------------------------------------------------------------------------

bool Bestandserfassung::verlassenErlaubt()
{
    // A question already answered with yes is not put again. DateiSchließen_Click, for one, asks
    // before it unloads, and Form_QueryUnload checks once more for the same exit.
    if (verlassenBestätigt_ || !eingabeOffen()) return true;
    const auto antwort = dialogs::meldung(
        QStringLiteral("Die begonnene Eingabe wird nicht gespeichert!\nWollen Sie das Fenster trotzdem verlassen?"),
        dialogs::Knöpfe::jaNein, dialogs::Symbol::ausruf, kAchtung);
    if (antwort != dialogs::Knopf::ja) return false;
    verlassenBestätigt_ = true;
    return true;
}

void Bestandserfassung::eigeneSperrenFreigeben()
{
    // Reached more than once on some ways out, first from the menu handler and then from
    // Form_Unload, so releasing has to work when no lock is left.
    for (const QString& t : sperrtabellen()) core::EigeneSperrenFreigeben(t);
    // A rename left open holds its group.
    core::EigeneSperrenFreigeben(QStringLiteral("Artikelgruppen"));
}

void Bestandserfassung::löschinfoSchließen()
{
    // Checked first, so that the note window is not created merely to be closed.
    if (ctl::istGeladen(QStringLiteral("Löschinfo")))
        if (ctl::Fenster* info = ctl::fenster(QStringLiteral("Löschinfo"))) info->entladen();
}

void Bestandserfassung::DateiSchließen_Click()
{
    // Leaves before anything is released: after a no, the open edit still has its locks.
    if (!verlassenErlaubt()) return;
    eigeneSperrenFreigeben();
    löschinfoSchließen();
    entladen();
    // Uses nothing of this object any more, so it does not matter what entladen has done to the
    // window.
    if (ctl::Fenster* menü = ctl::fenster(kSchaltzentrale)) zeigen(menü);
}

void Bestandserfassung::DateiKalkulation_Click()
{
    try {
        // The right is checked before the question about unsaved input, so a user without it is
        // not asked to give up an entry for nothing.
        if (core::istBerechtigt(QStringLiteral("KalkulationVerleih"), 3, true) == 0) return;
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    if (!verlassenErlaubt()) return;
    eigeneSperrenFreigeben();
    // The order window is merely hidden, not unloaded, and only if it is loaded already.
    if (ctl::istGeladen(QStringLiteral("Auftragserfassung")))
        if (ctl::Fenster* auftrag = ctl::fenster(QStringLiteral("Auftragserfassung"))) auftrag->hide();
    if (ctl::Fenster* kalkulation = ctl::fenster(QStringLiteral("Kalkulation"))) zeigen(kalkulation);
    löschinfoSchließen();
    entladen();
}

void Bestandserfassung::BestandInventur_Click()
{
    if (!verlassenErlaubt()) return;
    if (ctl::Fenster* inventur = ctl::fenster(QStringLiteral("Inventur"))) zeigen(inventur);
    // The locks are not released in this handler; Form_Unload does it while the window unloads.
    entladen();
}

void Bestandserfassung::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    if (!verlassenErlaubt()) {
        // Tells the caller to keep the window open; the locks and the side windows have not been
        // touched at this point.
        abbrechen = true;
        verlassenBestätigt_ = false;
        return;
    }
    // Only the close box goes on from here. The menu handlers choose the next window themselves:
    // the main menu, the calculation or the stocktaking.
    if (art != ctl::Entladeart::Benutzer) return;
    // The close box: the main menu comes back; the note and storage-place
    // windows go with the stock window.
    if (ctl::Fenster* menü = ctl::fenster(kSchaltzentrale)) zeigen(menü);
    löschinfoSchließen();
    if (ctl::istGeladen(QStringLiteral("Lager")))
        if (ctl::Fenster* lager = ctl::fenster(QStringLiteral("Lager"))) lager->entladen();
}

void Bestandserfassung::Form_Unload()
{
    // Whatever way the window goes, no lock of this workstation outlives it,
    // and no edit stays open.
    kombiBearbeitung_.reset();
    systemBearbeitung_.reset();
    teilBearbeitung_.reset();
    angebotBearbeitung_.reset();
    eigeneSperrenFreigeben();
    löschinfoSchließen();
    if (ctl::istGeladen(QStringLiteral("Zolldaten")))
        if (ctl::Fenster* zoll = ctl::fenster(QStringLiteral("Zolldaten"))) zoll->entladen();
    // Otherwise the clock would go on ticking for an unloaded window; Form_Load starts it again.
    Timer1->stop();
    // The consent holds for one exit only. If the same window object is loaded again, the next
    // unsaved entry is asked about anew.
    verlassenBestätigt_ = false;
}

// --- registration -------------------------------------------------------------------

Bestandserfassung* bestandsfenster()
{
    // Gives nullptr when no window is found under the name or when it has another type, so callers
    // must check the result.
    return dynamic_cast<Bestandserfassung*>(ctl::fenster(QStringLiteral("Bestandserfassung")));
}

// Has to run before one of these windows is first asked for. The names are the exact keys used
// with ctl::fenster and ctl::istGeladen, umlauts included, and a differing spelling would not be
// found. The lambdas only say how to build a window; nothing is constructed at this point.
void registrieren()
{
    löschinfoRegistrieren();
    ctl::registrieren(QStringLiteral("Bestandserfassung"), [] { return new Bestandserfassung; });
    ctl::registrieren(QStringLiteral("Stationen"), [] { return new Stationen; });
    ctl::registrieren(QStringLiteral("Asuchen"), [] { return new Asuchen; });
    ctl::registrieren(QStringLiteral("Artikelübersicht"), [] { return new Artikelübersicht; });
    ctl::registrieren(QStringLiteral("Zolldaten"), [] { return new Zolldaten; });
    ctl::registrieren(QStringLiteral("Materialfluss"), [] { return new Materialfluss; });
    ctl::registrieren(QStringLiteral("Bestandsanalyse"), [] { return new Bestandsanalyse; });
    ctl::registrieren(QStringLiteral("Preisliste"), [] { return new Preisliste; });
    ctl::registrieren(QStringLiteral("Preise"), [] { return new Preise; });
    ctl::registrieren(QStringLiteral("Lager"), [] { return new Lager; });
    inventurRegistrieren();
    materialwartungRegistrieren();
}

} // namespace stock
