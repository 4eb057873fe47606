// The order window: its events on controls (Wächter), loading and
// activation, the clock, the menu locks, leaving, the load of the current
// order, the customer and venue fields, and the registration.
#include "orders/auftrag/auftragserfassung.h"

#include "orders/auftrag/intern.h"
#include "orders/uebersicht/auftragsuebersicht.h"
#include "orders/kalkulation/kalkulation.h"
#include "orders/verlust/verlustbetraege.h"
#include "orders/zubehoer/buchen.h"
#include "core/aktueller_auftrag.h"
#include "core/rechte.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/links.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/satzbearbeitung.h"
#include "data/verfuegbarkeit.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/settings/einstellungen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVariant>

namespace orders {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

// The window's handlers of single controls. They see a key after the
// window's key preview, and every mouse press before the control.
class Auftragserfassung::Wächter : public QObject {
public:
    explicit Wächter(Auftragserfassung* f) : QObject(f), f_(f) {}
    bool abgelehnt = false;  // the key preview swallowed the last key

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        auto* w = static_cast<QWidget*>(objekt);
        switch (e->type()) {
        case QEvent::KeyRelease: {
            // Every released key marks and locks the order, once per key; not
            // the release of the key that closed the window (F4 saves and
            // hides it at its press, and the desktop may still hand the
            // release to the control that had the focus).
            if (!f_->isVisible()) return false;
            QWidget* fokus = QApplication::focusWidget();
            if (fokus ? w != fokus : w != f_) return false;
            if (static_cast<QKeyEvent*>(e)->isAutoRepeat()) return false;
            if (abgelehnt) {
                abgelehnt = false;
                return false;
            }
            f_->Auftrsafe();
            return false;
        }
        case QEvent::KeyPress: return taste(w, static_cast<QKeyEvent*>(e));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            if (istGeschützt(w) && !f_->änderungErlaubt()) return true;
            return false;
        case QEvent::FocusOut: {
            const auto grund = static_cast<QFocusEvent*>(e)->reason();
            if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason || f_->laden_) return false;
            if (w == f_->vonDatum) QTimer::singleShot(0, f_, [f = f_] { f->vonDatum_LostFocus(); });
            if (w == f_->bisDatum) QTimer::singleShot(0, f_, [f = f_] { f->bisDatum_LostFocus(); });
            if (w == f_->vonUhrzeit) f_->vonUhrzeit_LostFocus();
            if (w == f_->bisUhrzeit) f_->bisUhrzeit_LostFocus();
            return false;
        }
        default: return false;
        }
    }

private:
    // Controls whose every change by the user needs the write right and the
    // order's lock: the dates, the language, the flags and the type.
    bool istGeschützt(QWidget* w) const
    {
        for (QWidget* g : f_->geschützteSteuerelemente())
            if (w == g || g->isAncestorOf(w)) return true;
        return false;
    }

    bool taste(QWidget* w, QKeyEvent* e)
    {
        const int k = e->key();
        if (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter)
            ;  // moving on changes nothing
        else if (istGeschützt(w) && !(e->modifiers() & Qt::AltModifier) && !f_->änderungErlaubt())
            return true;
        const QString text = e->text();
        if (w == f_->vonUhrzeit || w == f_->bisUhrzeit) {
            // Digits, the colon, Backspace and Enter; a comma becomes a colon; nothing else.
            if (text.isEmpty()) return false;
            const QChar z = text.at(0);
            if ((z >= QLatin1Char('0') && z <= QLatin1Char('9')) || z == QLatin1Char(':') || z == QLatin1Char('\b') ||
                z == QLatin1Char('\r'))
                return false;
            if (z == QLatin1Char(',')) {
                static_cast<QLineEdit*>(w)->insert(QStringLiteral(":"));
                return true;
            }
            // Anything else is refused with a word, not dropped unseen.
            if (z.isPrint())
                dialogs::meldung(QStringLiteral("Eine Uhrzeit besteht aus Ziffern und einem Doppelpunkt, etwa 08:00!"),
                                 dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, QStringLiteral("Der Eingabewächter"));
            return true;
        }
        if (w == f_->VTitel && (k == Qt::Key_Return || k == Qt::Key_Enter)) return true;
        return false;
    }

    Auftragserfassung* f_;
};

QList<QWidget*> Auftragserfassung::geschützteSteuerelemente() const
{
    return {vonDatum, bisDatum, Combo3, Angeb, res, Kontroll1, berech, Check5, Check6, Check7, Option1[0], Option1[1]};
}

void Auftragserfassung::tasteAbgelehnt() { wächter_->abgelehnt = true; }

bool Auftragserfassung::änderungErlaubt()
{
    if (!schreibrecht()) return false;
    return !fremdGesperrt(QStringLiteral("Verleihaufträge"), QStringLiteral("AuftragNr"), auftragNr());
}

Auftragserfassung::Auftragserfassung() : Fenster(QStringLiteral("Auftragserfassung"))
{
    setzeTastenvorschau(true);
    aufbauen();
    verbinden();
    wächter_ = new Wächter(this);
    ereignisfilterEinbauen(this, wächter_);
    for (QWidget* w : findChildren<QWidget*>()) ereignisfilterEinbauen(w, wächter_);
    eingabetasteBehalten(Auftragstext);
}

Auftragserfassung::~Auftragserfassung() { core::aktuellerAuftrag() = core::AktuellerAuftrag{}; }

void Auftragserfassung::verbinden()
{
    using A = Auftragserfassung;
    connect(AuftragNr, &ctl::Beschriftung::textGeaendert, this, &A::AuftragNr_Change);
    connect(Timer1, &QTimer::timeout, this, &A::Timer1_Timer);

    connect(DateiSchließen, &QAction::triggered, this, &A::DateiSchließen_Click);
    connect(Systemschließen, &QAction::triggered, this, &A::DateiSchließen_Click);
    connect(AuftragNeu, &QAction::triggered, this, &A::AuftragNeu_Click);
    connect(Auftraglöschen, &QAction::triggered, this, &A::Auftraglöschen_Click);
    connect(AuftragSachbearbeiter, &QAction::triggered, this, &A::AuftragSachbearbeiter_Click);
    connect(Ansicht, &QMenu::aboutToShow, this, &A::Ansicht_Click);
    connect(Kal, &QAction::triggered, this, &A::Kal_Click);
    connect(AuftragKomm, &QAction::triggered, this, &A::AuftragKomm_Click);
    connect(AuftragLaden, &QAction::triggered, this, &A::AuftragLaden_Click);
    connect(AuftragBereitstellen, &QAction::triggered, this, &A::AuftragBereitstellen_Click);
    connect(AnsichtLadeliste, &QAction::triggered, this, &A::AnsichtLadeliste_Click);
    connect(Kalend, &QAction::triggered, this, &A::Kalend_Click);
    connect(AnsichtVerlustbeträge, &QAction::triggered, this, &A::AnsichtVerlustbeträge_Click);
    connect(AnsichtÜbersicht, &QAction::triggered, this, &A::AnsichtÜbersicht_Click);

    connect(vonDatum, &ctl::Datumsfeld::datumGeaendert, this, &A::vonDatum_Change);
    connect(bisDatum, &ctl::Datumsfeld::datumGeaendert, this, &A::bisDatum_Change);
    for (QLineEdit* zeit : {vonUhrzeit, bisUhrzeit})
        connect(zeit, &QLineEdit::textChanged, this, [this] {
            Geändert[0] = true;
            aktuellenAuftragFüllen();
        });
    connect(VTitel, &QLineEdit::textChanged, this, &A::aktuellenAuftragFüllen);

    for (QCheckBox* c : {Angeb, res, Kontroll1, berech, Check5}) connect(c, &QCheckBox::toggled, this, &A::Speicherflag_Click);
    connect(Check6, &QCheckBox::toggled, this, &A::Check6_Click);
    connect(Check7, &QCheckBox::toggled, this, &A::Check7_Click);
    for (int i = 0; i < 2; ++i)
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool an) {
            if (an) Option1_Click(i);
        });
    connect(Combo3, &QComboBox::currentIndexChanged, this, &A::Combo3_Click);
    connect(Command30, &QPushButton::clicked, this, &A::Command30_Click);
    connect(Command31, &QPushButton::clicked, this, &A::Command31_Click);
    zuordnungenVerbinden();
    zahlungenVerbinden();
    listenVerbinden();
    gesamtauftragVerbinden();
    zeitplanVerbinden();
    linksVerbinden();
    druckfeldVerbinden();
    ladelisteVerbinden();
}

// --- small helpers -------------------------------------------------------------

long Auftragserfassung::auftragNr() const { return AuftragNr->text().trimmed().toLong(); }
long Auftragserfassung::adressenNr() const { return AdressenID->text().trimmed().toLong(); }
long Auftragserfassung::saalNr() const { return SaalNr->text().trimmed().toLong(); }

int Auftragserfassung::bereich(const QWidget* w) const
{
    for (; w && w != this; w = w->parentWidget()) {
        bool zahl = false;
        const int tag = w->property("Tag").toString().toInt(&zahl);
        if (zahl) return tag;
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)) return 0;
    }
    return 0;
}

bool Auftragserfassung::zeitraumGültig() const { return vonDatum->datum().isValid() && bisDatum->datum().isValid(); }

bool Auftragserfassung::schreibrecht()
{
    try {
        return core::istBerechtigt(kAuftrag, 3, true) != 0;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
}

bool Auftragserfassung::fremdGesperrt(const QString& tabelle, const QString& spalte, long id)
{
    if (id <= 0) return false;
    try {
        return core::GetSperrinhaber(tabelle, spalte, id) != QStringLiteral("0");
    } catch (const DbFehler& f) {
        // A lock that cannot be read counts as held: nothing is changed.
        dialogs::fehlerMelden(f);
        return true;
    }
}

// --- loading and activation ------------------------------------------------------

void Auftragserfassung::Form_Load()
{
    const ctl::Faktoren f = ctl::alsArbeitsfenster(this);
    ctl::skalieren(this, f, {vonDatum, bisDatum});
    // Column widths stay in twips whatever the screen.
    gitterEinrichten();
    kalenderFüllen();  // the calendar list is the first list shown
    Timer1_Timer();
    Timer1->start();

    // The current order is the first one by start date.
    long erster = 0;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT AuftragNr FROM Verleihaufträge ORDER BY Datum"));
        if (!rs.eof()) erster = static_cast<long>(rs.feld(0).alsGanzzahl());
    } catch (const DbFehler&) {
        // Skipped, as the start-up skips a failing step: no current order.
    }
    auftragÖffnen(erster);
}

void Auftragserfassung::Form_Activate()
{
    for (ctl::Gitter* g : {Gitter1, Gitter2, Gitter3})
        if (g->isVisible()) {
            if (g->isEnabled()) g->setFocus();
            break;
        }
    // The change marks stay: an edit made before the window lost the
    // activation is still written by the next save.
    if (platform::settings::lesen(QStringLiteral("User"), QStringLiteral("Rechnung")) == QStringLiteral("True"))
        berech->setEnabled(false);
}

void Auftragserfassung::Timer1_Timer()
{
    StatusBar1->setzeText(5, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
}

// --- menu locks and leaving --------------------------------------------------------

QList<QWidget*> Auftragserfassung::gesperrteSteuerelemente() const
{
    return {Kundenauswahl, SaalAuswahl, Command1, Command2, Command3, Command9, Command20, Command28,
            Command29[0], Command29[1], Command29[2], Grid1, Gitter1, Gitter2, Gitter3, Angeb, res, berech, Kontroll1};
}

void Auftragserfassung::menutod()
{
    for (QMenu* m : {Datei, Bearbeiten, Auftrag, Gesamtauftrag, Ansicht}) m->menuAction()->setEnabled(false);
    for (QWidget* w : gesperrteSteuerelemente()) w->setEnabled(false);
}

void Auftragserfassung::menuwach()
{
    for (QMenu* m : {Datei, Bearbeiten, Auftrag, Gesamtauftrag, Ansicht}) m->menuAction()->setEnabled(true);
    for (QWidget* w : gesperrteSteuerelemente()) w->setEnabled(true);
}

bool Auftragserfassung::vorverlassen()
{
    // The focused control loses the focus first, so its leave handling runs.
    for (ctl::Gitter* g : {Gitter1, Gitter2, Gitter3})
        if (g->isVisible()) {
            if (g->isEnabled()) {
                QWidget* vorher = QApplication::focusWidget();
                g->setFocus();
                if (vorher == vonDatum || vonDatum->isAncestorOf(vorher)) vonDatum_LostFocus();
                if (vorher == bisDatum || bisDatum->isAncestorOf(vorher)) bisDatum_LostFocus();
            }
            break;
        }
    // A refused save keeps the changes and their marks for the next save, and
    // this workstation's locks with them: a new order that was never saved
    // has no dates yet, and a repair elsewhere removes an undated order that
    // nobody holds.
    if (!Speichern()) return false;
    Auftrfrei();
    return true;
}

void Auftragserfassung::DateiSchließen_Click()
{
    // The window stays loaded: a refused save leaves the input in it.
    (void)vorverlassen();
    if (auto* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) {
        menü->show();
        menü->raise();
        menü->activateWindow();
    }
    hide();
}

void Auftragserfassung::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    if (art != ctl::Entladeart::Benutzer) return;
    // The system close command leaves the window as "&Schließen" does; it stays loaded.
    abbrechen = true;
    DateiSchließen_Click();
}

// --- the load of the current order --------------------------------------------------

void Auftragserfassung::auftragÖffnen(long n)
{
    const QString text = QString::number(n);
    if (AuftragNr->text() == text)
        AuftragNr_Change();
    else
        AuftragNr->setText(text);
}

bool Auftragserfassung::anderenAuftragÖffnen(long n)
{
    if (!Speichern()) return false;
    auftragÖffnen(n);
    return true;
}

namespace {

void ankreuzen(QCheckBox* c, const Wert& w) { c->setChecked(w.alsBool()); }

} // namespace

void Auftragserfassung::kopfZeigen(const platform::db::Recordset& rs)
{
    auto feld = [&](const char* name) { return rs.feld(QString::fromUtf8(name)); };
    // A field that shows the stored text already keeps its caret.
    const QString titel = feld("Titel").alsGetrimmterText().isEmpty() ? QString() : feld("Titel").alsText();
    if (VTitel->text() != titel) VTitel->setText(titel);
    const QString text = feld("Text").alsText().isEmpty() ? QStringLiteral(" ") : feld("Text").alsText();
    // The box gives CR-LF back as one break: a text it shows already keeps its caret.
    if (Auftragstext->toPlainText() != QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
        ctl::setzeText(Auftragstext, text);
    // An order without a period shows empty date and time fields.
    auto zeitraum = [](const Wert& w, ctl::Datumsfeld* datum, QLineEdit* zeit) {
        if (w.istNull()) {
            datum->setzeDatum(QDate());
            zeit->clear();
            return;
        }
        const QDateTime dt = w.alsDatumZeit();
        datum->setzeDatum(dt.date());
        const QString uhr = dt.time().toString(QStringLiteral("hh:mm"));
        if (zeit->text() != uhr) zeit->setText(uhr);
    };
    zeitraum(feld("Datum"), vonDatum, vonUhrzeit);
    zeitraum(feld("bisDatum"), bisDatum, bisUhrzeit);
    SaalNr->setText(feld("SaalNr").istNull() ? QStringLiteral("1") : feld("SaalNr").alsText());
    AdressenID->setText(feld("AdressenID").istNull() ? QStringLiteral("1") : feld("AdressenID").alsText());
    AbteilungID->setText(feld("Ansprech").istNull() ? QStringLiteral("0") : feld("Ansprech").alsText());
    ankreuzen(Angeb, feld("Angebot"));
    ankreuzen(res, feld("Reservierung"));
    ankreuzen(Kontroll1, feld("Auftrag"));
    ankreuzen(berech, feld("berechnet"));
    angebotGelesen_ = Angeb->isChecked();
    berechnetGelesen_ = berech->isChecked();
    if (feld("berechnet").alsBool() && !feld("RechNr").istNull() && !feld("RechDat").istNull())
        Label35->setText(QStringLiteral("Rechn.Nr.:") + core::zahltext(feld("RechNr").alsDouble()) +
                         QStringLiteral(" vom ") + feld("RechDat").alsDatum().toString(QStringLiteral("dd.MM.yyyy")));
    else
        Label35->clear();
    ankreuzen(Check5, feld("geschützt"));
    ankreuzen(Check6, feld("abgesagt"));
    ankreuzen(Check7, feld("bezahlt"));
    for (QRadioButton* o : Option1) o->setAutoExclusive(false);
    Option1[0]->setChecked(!feld("Auftragstyp").istNull() && feld("Auftragstyp").alsGanzzahl() == 0);
    Option1[1]->setChecked(!feld("Auftragstyp").istNull() && feld("Auftragstyp").alsGanzzahl() == 1);
    for (QRadioButton* o : Option1) o->setAutoExclusive(true);
    sprachIdGelesen_ = !feld("SprachID").istNull();
    sprachID_ = static_cast<long>(feld("SprachID").alsGanzzahl());

    // The header columns the save writes, as read: it writes only those whose
    // field shows something else by then, and only while the row holds them.
    // The texts are kept as their boxes show them too (a box may give back a
    // line break otherwise than it was stored).
    kopfGelesen_ = {};
    kopfGelesen_.id = static_cast<long>(feld("AuftragNr").alsGanzzahl());
    for (const char* spalte : {"Datum", "bisDatum", "SaalNr", "AdressenID", "Text", "Titel", "Angebot", "Reservierung",
                               "Auftrag", "berechnet", "geschützt", "abgesagt", "SprachID"})
        kopfGelesen_.werte.insert(QString::fromUtf8(spalte), vergleichswert(feld(spalte)));
    kopfGelesen_.gezeigt.insert(QStringLiteral("Text"), Auftragstext->toPlainText());
    kopfGelesen_.gezeigt.insert(QStringLiteral("Titel"), VTitel->text());
}

void Auftragserfassung::AuftragNr_Change()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const struct Zeiger {
        ~Zeiger() { QApplication::restoreOverrideCursor(); }
    } zeiger;
    const long n = auftragNr();
    kopfGelesen_ = {};
    if (n == 0) {
        Ablaufzeigen();
        aktuellenAuftragFüllen();
        return;
    }

    platform::db::Recordset rs;
    try {
        rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Verleihaufträge WHERE AuftragNr = ?"), {n});
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f, {.nummernvorsatz = QStringLiteral("FehlerNr: ")});
        return;
    }
    if (rs.eof()) {
        dialogs::meldung(QStringLiteral("Kein Auftrag erfasst!"));
        return;
    }
    const QScopedValueRollback<bool> lädt(laden_, true);
    auto feld = [&](const char* name) { return rs.feld(QString::fromUtf8(name)); };
    kopfZeigen(rs);
    const QString sperre = feld("gesperrt").alsText();
    StatusBar1->setzeText(1, sperre.isEmpty() || sperre == QStringLiteral("0") ||
                                     sperre == core::zustand().Arbeitsplatzname
                                 ? QString()
                                 : QStringLiteral("gesperrt"));
    setWindowTitle(QStringLiteral("Auftragserfassung AuftragNr.") + core::zahltext(n));
    const long gesamt = feld("Gesamtauftrag").istNull() ? 0 : static_cast<long>(feld("Gesamtauftrag").alsGanzzahl());
    if (gesamt > 0) {
        gesamtanzeige(gesamt);
    } else {
        Auftraglösen->setEnabled(false);
        GesamtauftragÄndern->setEnabled(false);
    }
    GesamtNr->setText(feld("Gesamtauftrag").istNull() ? QStringLiteral("0") : feld("Gesamtauftrag").alsText());
    ladeschritt([&] { sprachlisteFüllen(sprachIdGelesen_ ? sprachID_ : -1); });
    if (!feld("PersonalID").istNull())
        ladeschritt([&] {
            StatusBar1->setzeText(1, QStringLiteral("Sachbearbeiter: ") +
                                         data::GetSuchname(static_cast<std::int32_t>(feld("PersonalID").alsGanzzahl())).trimmed());
        });
    rs.schließen();
    Ablaufzeigen();
    // The fields show the stored order and its customer and venue now.
    Geändert[0] = Geändert[1] = Geändert[2] = false;

    data::ListeFüllen(List6[2],
                      QStringLiteral("SELECT Name, LinkID FROM Links WHERE gelöscht = False AND HerkunftID = 15 "
                                     "AND BezugID = ? ORDER BY Name"),
                      {n}, QStringLiteral("Name"), QStringLiteral("LinkID"));
    ladeschritt([&] {
        const bool links = data::istLinkVorhanden(15, static_cast<std::int32_t>(n));
        LinkAnzeigen->setEnabled(links);
        StatusBar1->setzeText(3, links ? QStringLiteral("Links vorhanden") : QStringLiteral("keine Links vorhanden"));
    });
    aktuellenAuftragFüllen();
    // The check compares with the stock table, which the start-up builds
    // after the database is created; until then there is nothing to check.
    bool bestand = false;
    ladeschritt([&] { bestand = db().tabelleExistiert(QStringLiteral("Bestand")); });
    if (bestand) data::VerfügbarkeitPrüfen();
}

void Auftragserfassung::sprachenLaden()
{
    Combo3->clear();
    const QString blanks(40, QLatin1Char(' '));
    Combo3->addItem(QStringLiteral("Deutsch") + blanks + QStringLiteral("0"));
    auto rs = db().öffneRecordset(QStringLiteral("SELECT ID, Sprache FROM Fremdsprachen WHERE gelöscht = False ORDER BY Sprache"));
    for (; !rs.eof(); rs.nächsterDatensatz())
        Combo3->addItem(rs.feld(1).alsText() + blanks + core::zahltext(rs.feld(0).alsDouble()));
}

void Auftragserfassung::sprachlisteFüllen(long sprachID)
{
    sprachenLaden();
    int gewählt = -1;
    for (int i = 0; i < Combo3->count(); ++i)
        if (sprachID >= 0 && ctl::idAus(Combo3->itemText(i)) == sprachID) {
            gewählt = i;
            break;
        }
    Combo3->setCurrentIndex(gewählt);
    // A listed language becomes the default of new orders; an unlisted one
    // leaves the default, and the order keeps its SprachID.
    if (gewählt >= 0) sprachvorgabeSetzen(sprachID);
}

void Auftragserfassung::sprachvorgabeSetzen(long sprachID)
{
    platform::db::Transaktion t(db());
    if (db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = ? WHERE Text = 'Sprache'"), {sprachID}) == 0)
        db().ausführen(QStringLiteral("INSERT INTO Einstellungen (Text, Einstellung) VALUES ('Sprache', ?)"), {sprachID});
    t.bestätigen();
}

// --- customer and venue fields -------------------------------------------------------

QList<Feldspalte> Auftragserfassung::kundenfelder() const
{
    return {{"Suchname", AdressenSuchname, "Suchname"}, {"Vorname", AdressenVorname, "Vorname"},
            {"Name", AdressenName, "Name"},             {"Straße", AdressenStraße, "Straße"},
            {"Hausnr", AdressenHausNr, "Hausnr"},       {"PLZ", AdressenPLZ, "PLZ"},
            {"Ort", AdressenOrt, "Ort"},                {"Telefon 1", AdressenTelefon, "Telefon"},
            {"Telefon 3", AdressenHandy, "Handy"},      {"Telefax", AdressenFax, "Fax"},
            {"Compuserve", Text8, "E-Mail"}};
}

QList<Feldspalte> Auftragserfassung::saalfelder() const
{
    return {{"Saalname", Saalname, "Saalname"}, {"Saalstraße", Straße, "Straße (Ort)"},
            {"SaalHausNr", HausNr, "Nr (Ort)"},  {"SaalPLZ", PLZ, "PLZ (Ort)"},
            {"SaalOrt", Ort, "Ort"},             {"Saal Stadtteil", Stadtteil, "Stadtteil"},
            {"SaalTelefon", Telefon, "Telefon (Ort)"}};
}

void Auftragserfassung::aktuellenAuftragFüllen()
{
    auto& a = core::aktuellerAuftrag();
    a.AuftragNr = static_cast<std::int32_t>(auftragNr());
    a.Gesamtauftrag = GesamtNr->text().trimmed().toInt();
    a.von = vonDatum->datum();
    a.bis = bisDatum->datum();
    a.vonUhrzeit = vonUhrzeit->text();
    a.bisUhrzeit = bisUhrzeit->text();
    a.AdressenID = static_cast<std::int32_t>(adressenNr());
    a.Ansprech = AbteilungID->text().trimmed().toInt();
    a.SaalNr = static_cast<std::int32_t>(saalNr());
    a.Suchname = AdressenSuchname->text();
    a.Saalname = Saalname->text();
    a.Titel = VTitel->text();
    a.Tage = Tage->text().trimmed().toDouble();
    a.Entfernung = Anfahrt->text().trimmed().toDouble();
    a.Bestand = StatusBar1->text(2);
    a.SprachID = Combo3->currentIndex() < 0 ? 0 : static_cast<std::int32_t>(ctl::idAus(Combo3->currentText()));
}

// --- registration -------------------------------------------------------------

Auftragserfassung* auftragsfenster()
{
    return dynamic_cast<Auftragserfassung*>(ctl::fenster(QStringLiteral("Auftragserfassung")));
}

long aktuelleAuftragNr()
{
    auto* f = auftragsfenster();
    return f ? f->AuftragNr->text().trimmed().toLong() : 0;
}

long aktuelleGesamtNr()
{
    auto* f = auftragsfenster();
    return f ? f->GesamtNr->text().trimmed().toLong() : 0;
}

void registrieren()
{
    ctl::registrieren(QStringLiteral("Auftragserfassung"), [] { return new Auftragserfassung; });
    kalkulationRegistrieren();
    übersichtRegistrieren();
    verlustbeträgeRegistrieren();
    zubehörRegistrieren();
    core::setzeAuftragsanzeige([] {
        if (ctl::istGeladen(QStringLiteral("Auftragserfassung"))) {
            auto* f = auftragsfenster();
            f->auftragÖffnen(f->AuftragNr->text().toLong());
        }
    });
    auto fenster = [] { return auftragsfenster(); };
    core::Auftragsaktionen a;
    a.öffnen = [fenster](std::int32_t n) { return fenster()->anderenAuftragÖffnen(n); };
    a.kundeSetzen = [fenster](std::int32_t id) { (void)fenster()->zuordnungSetzen(QStringLiteral("AdressenID"), id); };
    a.saalSetzen = [fenster](std::int32_t id) { return fenster()->zuordnungSetzen(QStringLiteral("SaalNr"), id); };
    a.ansprechSetzen = [fenster](std::int32_t id) { (void)fenster()->zuordnungSetzen(QStringLiteral("Ansprech"), id); };
    a.speichern = [fenster] { return fenster()->alleÄnderungenSpeichern(); };
    a.sperren = [fenster] { fenster()->Auftrsafe(); };
    a.freigeben = [fenster] { fenster()->Auftrfrei(); };
    a.verlassen = [fenster] { (void)fenster()->vorverlassen(); };
    a.menüsSperren = [fenster] { fenster()->menutod(); };
    a.menüsFreigeben = [fenster] { fenster()->menuwach(); };
    a.änderungenOffen = [fenster] { return fenster()->änderungenOffen(); };
    a.angebotAnkreuzen = [fenster] { fenster()->Angeb->setChecked(true); };
    a.berechnetAnkreuzen = [fenster] { fenster()->berech->setChecked(true); };
    core::setzeAuftragsaktionen(std::move(a));
    data::setzeAuftragsfenster({.zeitraumGültig = [] {
                                    auto* f = ctl::istGeladen(QStringLiteral("Auftragserfassung")) ? auftragsfenster() : nullptr;
                                    return !f || (f->vonDatum->datum().isValid() && f->bisDatum->datum().isValid());
                                },
                                .befundZeigen = [](const QString& befund) {
                                    if (!ctl::istGeladen(QStringLiteral("Auftragserfassung"))) return;
                                    auftragsfenster()->StatusBar1->setzeText(2, befund);
                                    core::aktuellerAuftrag().Bestand = befund;
                                }});
    platform::db::appwerte::setze(QStringLiteral("AktuelleAuftragNr"),
                                  [] { return platform::db::Wert(static_cast<long long>(aktuelleAuftragNr())); });
    platform::db::appwerte::setze(QStringLiteral("AktuelleGesamtNr"),
                                  [] { return platform::db::Wert(static_cast<long long>(aktuelleGesamtNr())); });
}

} // namespace orders
