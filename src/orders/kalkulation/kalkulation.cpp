// The calculation window as a whole: load, activation, closing, the menus
// and their ways to the neighbouring windows, the lock of menus and grid
// while a frame is open, the display options and the clock.
#include "orders/kalkulation/kalkulation.h"

#include "orders/intern.h"
#include "orders/kalkulation/intern.h"
#include "core/rechte.h"
#include "platform/dialogs/fehlermeldung.h"
#include "core/aktueller_auftrag.h"
#include "core/geld.h"
#include "core/zustand.h"
#include "data/satzbearbeitung.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cmath>

namespace orders {

namespace ctl = platform::controls;
using platform::db::DbFehler;
using namespace intern;

// --- text boxes with the window's key handlers ------------------------------------

void Eingabefeld::keyPressEvent(QKeyEvent* e)
{
    const QString text = e->text();
    if (!tastendruck || text.isEmpty() || text.at(0).unicode() == 127) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const int alt = text.at(0).unicode();
    int neu = alt;
    tastendruck(neu);
    if (neu == 0) {
        e->accept();
        return;
    }
    if (neu == alt) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const QChar zeichen(neu);
    const int code = neu == 8 ? int(Qt::Key_Backspace) : neu == 13 ? int(Qt::Key_Return) : int(zeichen.toUpper().unicode());
    QKeyEvent anders(QEvent::KeyPress, code, e->modifiers(), QString(zeichen));
    QLineEdit::keyPressEvent(&anders);
}

void Eingabefeld::keyReleaseEvent(QKeyEvent* e)
{
    QLineEdit::keyReleaseEvent(e);
    if (tasteLos) tasteLos();
}

void Eingabefeld::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (markierenBeiFokus) selectAll();
}

void Eingabefeld::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // Another window or a message box taking over is no leaving of the box.
    if (fokusVerloren && e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        fokusVerloren();
}

// --- shared helpers ---------------------------------------------------------------

QString kalkulation::zahlAlsText(double zahl)
{
    QLocale ort;
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    return ort.toString(zahl, 'g', 15);
}

double kalkulation::betrag(const QString& text)
{
    const double z = data::GetZahlwert(text);
    return std::isfinite(z) ? z : 0.0;
}

bool kalkulation::schreibrecht()
{
    try {
        return core::istBerechtigt(QStringLiteral("KalkulationVerleih"), 3, true) != 0;
    } catch (const DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        return false;
    }
}

// --- the window -------------------------------------------------------------------

Kalkulation::Kalkulation() : Fenster(QStringLiteral("Kalkulation"))
{
    aufbauen();
    verbinden();
}

Kalkulation::~Kalkulation() = default;

std::int32_t Kalkulation::auftragNr() const { return AuftragNr->text().trimmed().toInt(); }

const core::AktuellerAuftrag& Kalkulation::eigenerAuftrag() const
{
    // Goods out fills the header for its own order (made current first) and
    // books before this window is activated: the header's order is then the
    // current one.
    const std::int32_t gezeigt = auftragNr();
    if (gezeigt != eigenerAuftrag_.AuftragNr && core::aktuellerAuftrag().AuftragNr == gezeigt)
        eigenerAuftrag_ = core::aktuellerAuftrag();
    return eigenerAuftrag_;
}

void Kalkulation::verbinden()
{
    connect(AuftragNr, &ctl::Beschriftung::textGeaendert, this, [this] { AuftragNr_Change(); });
    for (int i = 0; i < 2; ++i)
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool an) {
            if (an) Option1_Click(i);
        });
    connect(Check4, &QCheckBox::clicked, this, [this] { Check4_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(Grid1, &platform::controls::Gitter::cellClicked, this, [this](int z, int s) { Grid1_Click(z, s); });

    connect(DateiSchließen, &QAction::triggered, this, [this] { DateiSchließen_Click(); });
    connect(DateiZurSchaltzentrale, &QAction::triggered, this, [this] { DateiZurSchaltzentrale_Click(); });
    connect(DateiWarenausgang, &QAction::triggered, this, [this] { DateiWarenausgang_Click(); });
    connect(BearbeitenBestand, &QAction::triggered, this, [this] { BearbeitenBestand_Click(); });
    connect(BearbeitenPreisliste, &QAction::triggered, this, [this] { BearbeitenPreisliste_Click(); });
    connect(BearbeitenUrlaubstermine, &QAction::triggered, this, [this] { BearbeitenUrlaubstermine_Click(); });
    connect(BearbeitenFahrzeuge, &QAction::triggered, this, [this] { BearbeitenFahrzeuge_Click(); });
    connect(AnsichtLadeliste, &QAction::triggered, this, [this] { AnsichtLadeliste_Click(); });
    connect(AnsichtPersonal, &QAction::triggered, this, [this] { AnsichtPersonal_Click(); });

    // Every add entry starts from the state the opening of the menu sets,
    // also when it is chosen by its shortcut.
    connect(Hinzufügen, &QMenu::aboutToShow, this, [this] { Hinzufügen_Click(); });
    const std::pair<QAction*, void (Kalkulation::*)()> öffnungen[] = {
        {HinzufügenBestandArtikel, &Kalkulation::HinzufügenBestandArtikel_Click},
        {HinzufügenBestandKombination, &Kalkulation::HinzufügenBestandKombination_Click},
        {HinzufügenBestandSystem, &Kalkulation::HinzufügenBestandSystem_Click},
        {HinzufügenManuell, &Kalkulation::HinzufügenManuell_Click},
        {HinzufügenPersonal, &Kalkulation::HinzufügenPersonal_Click},
        {HinzufügenPreisliste, &Kalkulation::HinzufügenPreisliste_Click},
        {HinzufügenVerkauf, &Kalkulation::HinzufügenVerkauf_Click},
        {HinzufügenProjektMaterial, &Kalkulation::HinzufügenProjektMaterial_Click},
        {HinzufügenProjektPersonal, &Kalkulation::HinzufügenProjektPersonal_Click},
        {HinzufügenTransportkosten, &Kalkulation::HinzufügenTransportkosten_Click},
    };
    for (auto [aktion, öffnen] : öffnungen)
        connect(aktion, &QAction::triggered, this, [this, öffnen] {
            // A menu that is locked does not open; its shortcuts do nothing either.
            if (!Hinzufügen->isEnabled()) return;
            Hinzufügen_Click();
            (this->*öffnen)();
        });
    eingabeVerbinden();
    bereicheVerbinden();
    pauschalVerbinden();
    auswahlVerbinden();
    projektVerbinden();
    transportVerbinden();
}

// --- load and activation ----------------------------------------------------------

void Kalkulation::Form_Load()
{
    const ctl::Faktoren f = ctl::alsArbeitsfenster(this);
    gitterEinrichten();
    ctl::skalieren(this, f);
    Timer1_Timer();
    Timer1->start();
}

void Kalkulation::Form_Activate()
{
    const bool gitterAn = Grid1->isEnabled();
    eigenerAuftrag_ = core::aktuellerAuftrag();
    const core::AktuellerAuftrag& a = eigenerAuftrag_;
    // The same order again: its label fires no change, yet another workstation
    // may have changed its positions meanwhile; the grid is read anew below.
    const bool selberAuftrag = AuftragNr->text() == QString::number(a.AuftragNr) && Option1[0]->isChecked();
    AuftragNr->setText(QString::number(a.AuftragNr));
    Kunde->setText(a.Suchname);
    Ort->setText(a.Saalname);
    vonDatum->setText(a.von.isValid() ? a.von.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    bisDatum->setText(a.bis.isValid() ? a.bis.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    Tage->setText(QString::number(a.Tage, 'g', 15));
    Titel->setText(a.Titel);
    StatusBar1->setzeText(2, a.Bestand);

    for (QLabel* l : Label68) l->clear();
    Text29->clear();
    Text30->clear();
    Label55->clear();
    try {
        const auto preis = data::lesen::ersterWert(
            QStringLiteral("SELECT Gesamtpreis FROM Verleihaufträge WHERE AuftragNr = ?"), {auftragNr()});
        if (preis && !preis->istNull() && preis->alsDouble() > 0) {
            Text29->setText(core::betragText(preis->alsDouble()));
            nettoZuBrutto();
        }
    } catch (const DbFehler&) {
        // Passed over: the flat-price fields stay empty.
    }
    Grid1->setEnabled(gitterAn);

    Combo4aktuell();
    Option1[0]->setChecked(true);
    if (selberAuftrag) Tabelle();

    for (QComboBox* steuer : {Combo8, Combo6}) {
        const bool neu = steuer->count() == 0;
        if (neu)
            steuer->addItems({QStringLiteral("0"), QString::number(core::zustand().ErmäßigterSteuersatz),
                              QString::number(core::zustand().Mehrwertsteuersatz)});
        // The rate chosen for an entry that is still open stays as it is; a
        // list filled just now (an entry prepared by another window before the
        // first activation) stands on the standard rate.
        if (neu || !eingabeOffen()) steuer->setCurrentIndex(2);
    }
}

bool Kalkulation::eingabeOffen() const
{
    return !Frame1->isHidden() || !Frame6->isHidden() || !Frame13->isHidden();
}

void Kalkulation::Timer1_Timer()
{
    StatusBar1->setzeText(4, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
}

void Kalkulation::AuftragNr_Change() { Tabelle(); }

void Kalkulation::Option1_Click(int) { Tabelle(); }

void Kalkulation::Check4_Click() { Tabelle(); }

void Kalkulation::Grid1_Click(int zeile, int spalte)
{
    // A click on the heading of the first column numbers the positions; a
    // click on a position opens it in the booking half.
    if (zeile == 0 && spalte == 0) PositionenAusfüllen();
    // A position row has no background colour and its key in column 9.
    if (zeile < 2 || Grid1->hintergrund(zeile, 0) != 0) return;
    const auto detaillID = static_cast<std::int32_t>(data::GetZahlwert(Grid1->text(zeile, 9)));
    try {
        const auto herkunft = data::lesen::ersterWert(
            QStringLiteral("SELECT HerkunftID FROM Auftragsdetaills WHERE DetaillID = ?"), {detaillID});
        if (!herkunft || herkunft->alsGanzzahl() != 4) return;
    } catch (const DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        return;
    }
    GemerkteTopRow = Grid1->obersteZeile();
    AktuelleDetaillID = Grid1->text(zeile, 9);
    TransportÄndern(detaillID);
}

// --- menu lock --------------------------------------------------------------------

void Kalkulation::menutod()
{
    for (QMenu* m : {Datei, Bearbeiten, Hinzufügen, Ansicht}) {
        m->menuAction()->setEnabled(false);
        m->setEnabled(false);
    }
    // The grid gives its focus up for nowhere, not to the next box of the
    // window (see rahmenSchließen).
    if (QWidget* fokus = QApplication::focusWidget(); fokus && (fokus == Grid1 || Grid1->isAncestorOf(fokus)))
        fokus->clearFocus();
    Grid1->setEnabled(false);
}

void Kalkulation::menuwach()
{
    for (QMenu* m : {Datei, Bearbeiten, Hinzufügen, Ansicht}) {
        m->menuAction()->setEnabled(true);
        m->setEnabled(true);
    }
    Grid1->setEnabled(true);
}

void Kalkulation::rahmenSchließen(QWidget* rahmen)
{
    // The focus goes back to the positions grid before the frame closes:
    // passed on to the next box of the window, it would land in the flat
    // price's net box, and leaving that box fills the flat price with 0,00.
    if (rahmen->isAncestorOf(QApplication::focusWidget()) && Grid1->isEnabled()) Grid1->setFocus(Qt::OtherFocusReason);
    rahmen->hide();
}

// --- leaving ----------------------------------------------------------------------

void Kalkulation::wechseln(const QString& name, const std::function<void(ctl::Fenster*)>& danach)
{
    ctl::Fenster* ziel = ctl::fenster(name);
    // Closed again while loading (a right refused): the calculation stays.
    if (!ziel || !ziel->istGeladen()) return;
    ctl::zeigen(ziel);
    if (danach) danach(ziel);
    entladen();
}

void Kalkulation::DateiSchließen_Click() { wechseln(QStringLiteral("Auftragserfassung")); }

void Kalkulation::DateiZurSchaltzentrale_Click() { wechseln(QStringLiteral("Schaltzentrale")); }

void Kalkulation::DateiWarenausgang_Click()
{
    wechseln(QStringLiteral("Warenausgang"), [](ctl::Fenster* f) {
        if (auto* scan = f->findChild<QLineEdit*>(QStringLiteral("Text1"))) {
            scan->setEnabled(true);
            scan->setFocus();
        }
    });
}

void Kalkulation::BearbeitenBestand_Click() { wechseln(QStringLiteral("Bestandserfassung")); }

void Kalkulation::BearbeitenPreisliste_Click() { wechseln(QStringLiteral("Preisliste")); }

void Kalkulation::BearbeitenUrlaubstermine_Click() { wechseln(QStringLiteral("Urlaub")); }

void Kalkulation::BearbeitenFahrzeuge_Click()
{
    wechseln(QStringLiteral("Fahrzeuge"), [](ctl::Fenster* f) {
        if (auto* zurück = f->findChild<QAction*>(QStringLiteral("zurKalkulation"))) zurück->setVisible(true);
    });
}

void Kalkulation::AnsichtLadeliste_Click()
{
    if (ctl::Fenster* f = ctl::fenster(QStringLiteral("LadelisteBearbeiten"))) ctl::zeigen(f);
}

void Kalkulation::AnsichtPersonal_Click()
{
    // Closed again while loading (a right refused): nothing shows.
    ctl::Fenster* f = ctl::fenster(QStringLiteral("Personalübersicht"));
    if (f && f->istGeladen()) ctl::zeigen(f);
}

void Kalkulation::Form_QueryUnload(bool&, ctl::Entladeart art)
{
    if (art != ctl::Entladeart::Benutzer) return;
    // The close box: the order window goes out of sight, the main menu comes back.
    if (ctl::istGeladen(QStringLiteral("Auftragserfassung")))
        if (ctl::Fenster* auftrag = ctl::fenster(QStringLiteral("Auftragserfassung"))) auftrag->hide();
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
}

void Kalkulation::Form_Unload()
{
    Timer1->stop();
    positionFreigeben();
    transportBeenden();
    ctl::positionSpeichern(this, QStringLiteral("Kalkulation"));
}

void kalkulationRegistrieren()
{
    ctl::registrieren(QStringLiteral("Kalkulation"), [] { return new Kalkulation; });
}

} // namespace orders
