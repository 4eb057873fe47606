// What the venue fields take while the user types, the lift box, the
// protection of the placeholder venue 1, and new and deleted venues.
#include "venues/saeleerfassung.h"

#include "venues/intern.h"
#include "data/links.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/zahlfeld.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "core/rechte.h"
#include "core/sperren.h"
#include "core/zustand.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTimer>

namespace venues {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::DbFehler;
using namespace intern;

namespace {

constexpr int kRücktaste = 8;
constexpr int kEntfernen = 127;
constexpr int kEscape = 27;
constexpr int kWeglänge = 255;  // the directions column

} // namespace

// The handlers of single fields: they see a key after the window's key
// preview (Form_KeyPress) and before the field, and the double clicks of the
// Internet and e-mail fields.
class Säleerfassung::Feldwächter : public QObject {
public:
    explicit Feldwächter(Säleerfassung* f) : QObject(f), f_(f) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        auto* w = static_cast<QWidget*>(objekt);
        if (e->type() == QEvent::MouseButtonDblClick) {
            if (w == f_->Text3) f_->Text3_DblClick();
            if (w == f_->Text4) f_->Text4_DblClick();
            return false;
        }
        if (e->type() != QEvent::KeyPress) return false;
        const auto* druck = static_cast<QKeyEvent*>(e);
        const QString text = druck->text();
        if (text.isEmpty()) {
            // A Delete key that types no character changes the field all the
            // same: it takes the way of a typed key.
            if (druck->key() != Qt::Key_Delete || !f_->istDatenfeld(w)) return false;
            int taste = kEntfernen;
            f_->Form_KeyPress(taste);
            return taste == 0 || !f_->feldtaste(w, taste);
        }
        const int taste = text.at(0).unicode();
        // Cut, undo and redo: the window's key preview has seen them as
        // the commands they are; the field carries them out.
        const bool befehl = druck->matches(QKeySequence::Cut) || druck->matches(QKeySequence::Undo) || druck->matches(QKeySequence::Redo);
        if (w == f_->Liste) {
            if (taste == '\r') {
                f_->Liste_DblClick();
                return true;
            }
            // A typed character becomes the search word; the list still jumps to it.
            if (taste >= ' ' && taste != kEntfernen) f_->Text1->setText(text.left(1));
            return false;
        }
        return !f_->feldtaste(w, taste, befehl);
    }

private:
    Säleerfassung* f_;
};

void Säleerfassung::Form_KeyPress(int& taste)
{
    QWidget* fokus = QApplication::focusWidget();
    if (taste == kEscape || !istDatenfeld(fokus)) return;
    if (saalNr() == 1) {
        // The placeholder venue takes no key; the user may enter a new venue instead.
        taste = 0;
        if (dialogs::meldung(QStringLiteral("Dieser Datensatz darf nicht geändert werden!\n"
                                            "WollenSie einen neuen Veranstaltungsort erfassen?"),
                             Knöpfe::jaNein, Symbol::frage, kWächter)
            == Knopf::ja)
            Neu_Click();
    }
    fokus = QApplication::focusWidget();
    if (!istDatenfeld(fokus)) return;
    // Return changes no one-line box: it marks the venue, but the edit (and
    // its lock, which would keep the others out) begins with a key that types.
    const bool ändert = taste != '\r' || fokus == Wegbeschreibung;
    if (taste != 0 && ändert && !bearbeitungBeginnen()) {
        taste = 0;
        return;
    }
    // Also a key that is refused afterwards marks the venue changed.
    DatenGeändert = true;
}

bool Säleerfassung::bearbeitungLäuft() const
{
    return bearbeitung_ && bearbeitung_->läuft() && bearbeitung_->art().zeile.id == saalNr();
}

bool Säleerfassung::bearbeitungBeginnen()
{
    const long nr = saalNr();
    if (nr == 0 || bearbeitungLäuft()) return true;
    sperreFreigeben();
    try {
        if (core::GetSperrinhaber(QStringLiteral("Säle"), QStringLiteral("SaalNr"), nr) != QStringLiteral("0")) return false;
        // No such venue: nothing to hold, which the save will tell.
        if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM Säle WHERE SaalNr = ?"), {nr}).alsGanzzahl() == 0) return true;
    } catch (const DbFehler&) {
        // Passed over as every failure while typing: nothing changes without the lock.
        return false;
    }
    QStringList spalten;
    for (const Feldspalte& f : felder()) spalten << QString::fromUtf8(f.spalte);
    spalten << QStringLiteral("Aufzug");
    bearbeitung_.emplace(data::Satzbearbeitung::Art{
        {QStringLiteral("Säle"), QStringLiteral("SaalNr"), nr, {}, QStringLiteral("Der Veranstaltungsort ist nicht vorhanden."), false},
        spalten, QStringLiteral("Der Saal wurde inzwischen an einem anderen Arbeitsplatz geändert!"), true, kWächter,
        dialogs::Fehlerform{.einleitung = QStringLiteral("Die Änderungen wurden nicht gespeichert:"),
                            .symbol = Symbol::kritisch,
                            .titel = kWächter}});
    if (!bearbeitung_->beginnen()) {
        // Taken by another workstation between test and take (its message
        // told), or gone meanwhile.
        bearbeitung_.reset();
        return false;
    }
    // The edit starts from the stored venue (a box that shows its stored
    // text already keeps its caret and what was marked in it), unless it
    // shows what the user typed and has not stored yet. The mark alone does
    // not tell: it stays over a declined save while another venue is shown.
    if (wieGezeigt()) felderZeigen([this](const QString& spalte) { return bearbeitung_->gelesen(spalte); });
    return true;
}

bool Säleerfassung::wieGezeigt() const
{
    if (gelesenNr_ != saalNr() || Aufzug->isChecked() != aufzugGezeigt_) return false;
    for (const Feldspalte& f : felder())
        if (!gezeigt_.contains(f.feld) || gezeigt_.value(f.feld) != feldtext(f.feld)) return false;
    return true;
}

void Säleerfassung::sperreFreigeben()
{
    // Only this workstation's own lock, taken by the edit.
    bearbeitung_.reset();
}

bool Säleerfassung::feldtaste(QWidget* feld, int taste, bool befehl)
{
    // A character a full box would drop is told, not lost unseen.
    auto passt = [&] {
        auto* zeile = qobject_cast<QLineEdit*>(feld);
        if (!zeile || !ctl::feldVoll(zeile, QString(QChar(taste)))) return true;
        ctl::feldVollMelden(zeile->maxLength());
        return false;
    };
    if (feld == Text3 || feld == Text4) return befehl || passt();  // no rule of their own
    try {
        if (core::istBerechtigt(kBereich, 1, true) == 0) return false;
    } catch (const DbFehler&) {
        return false;  // passed over as every failure while typing: the key is dropped
    }
    // Delete, cut, undo and redo change the text as the field does them,
    // also where a filter is.
    if (taste == kEntfernen || befehl) return true;
    // The number boxes and the word for a character they refuse.
    const QHash<QWidget*, QString> mitKomma{
        {Bühnenbreite, QStringLiteral("Die Bühnenbreite")}, {Bühnenhöhe, QStringLiteral("Die Bühnenhöhe")},
        {Bühnentiefe, QStringLiteral("Die Bühnentiefe")},   {LichteHöhe, QStringLiteral("Die lichte Höhe")},
        {SaalBreite, QStringLiteral("Die Saalbreite")},     {Saaltiefe, QStringLiteral("Die Saaltiefe")},
        {Zuschauer, QStringLiteral("Die Zahl der Zuschauer")}, {Entfernung, QStringLiteral("Der Weg zur Bühne")},
        {km, QStringLiteral("Die Anfahrt")},                {Kabel[0], QStringLiteral("Die Kabellänge")},
        {Kabel[1], QStringLiteral("Die Kabellänge")},       {Kabel[2], QStringLiteral("Die Kabellänge")}};
    const QHash<QWidget*, QString> nurZiffern{{Stufen, QStringLiteral("Die Zahl der Stufen")},
                                              {AnzStrom[0], QStringLiteral("Die Zahl der Anschlüsse")},
                                              {AnzStrom[1], QStringLiteral("Die Zahl der Anschlüsse")},
                                              {AnzStrom[2], QStringLiteral("Die Zahl der Anschlüsse")}};
    if (mitKomma.contains(feld) || nurZiffern.contains(feld)) {
        const ctl::Dezimal dezimal = mitKomma.contains(feld) ? ctl::Dezimal::komma : ctl::Dezimal::keine;
        switch (ctl::zahlzeichen(QChar(taste), dezimal)) {
        case ctl::Zahlzeichen::ja: return true;
        case ctl::Zahlzeichen::steuer: return false;  // Backspace and Enter do nothing here
        case ctl::Zahlzeichen::komma:
            // The point is the decimal sign: it goes in as the comma the reading takes.
            static_cast<QLineEdit*>(feld)->insert(QStringLiteral(","));
            return false;
        case ctl::Zahlzeichen::nein:
            ctl::keineZahlMelden(mitKomma.value(feld, nurZiffern.value(feld)), dezimal);
            return false;
        }
        return false;
    }
    if (feld == Wegbeschreibung && taste != kRücktaste) {
        // At most the column's characters; a marked text is replaced by the key.
        const QTextCursor c = Wegbeschreibung->textCursor();
        const int länge = Wegbeschreibung->toPlainText().size() - (c.selectionEnd() - c.selectionStart());
        if (länge < kWeglänge) return true;
        if (QChar(taste).isPrint()) ctl::feldVollMelden(kWeglänge);
        return false;
    }
    return passt();
}

void Säleerfassung::Aufzug_Click()
{
    const bool gewählt = Aufzug->isChecked();
    const QSignalBlocker sperre(Aufzug);
    if (saalNr() == 1) {
        dialogs::meldung(QStringLiteral("Dieser Datensatz darf nicht geändert werden!"));
        Aufzug->setChecked(!gewählt);
    } else {
        // The edit begins on the venue as shown; the venue read anew shows
        // the lift as stored, and the click then sets what the user chose.
        Aufzug->setChecked(!gewählt);
        if (!bearbeitungBeginnen()) return;
        Aufzug->setChecked(gewählt);
    }
    DatenGeändert = true;
}

// --- new venue ------------------------------------------------------------------

void Säleerfassung::Neu_Click()
{
    if (!schreibrecht()) return;
    if (Saalname->text().isEmpty()) {
        dialogs::meldung(QStringLiteral("Die Eingabe eines Saalnamens ist erforderlich!"));
        Saalname->setFocus();
        return;
    }
    // What was typed into the venue shown is offered for saving first.
    if (!Speichern_Click()) return;
    long neu = 0;
    try {
        db().ausführen(QStringLiteral("INSERT INTO Säle (Saalname, Aufzug) VALUES (?, False)"),
                       {QStringLiteral(" Saalname")});
        neu = static_cast<long>(db().letzteId());
    } catch (const DbFehler& f) {
        // No new venue: the window stays on the one shown.
        dialogs::fehlerMelden(f);
        return;
    }
    SaalNr->setText(QString::number(neu));
    Saalname->setFocus();
}

// --- deleting a venue ------------------------------------------------------------

namespace {

// True when an order names the venue, whatever its state; a count that
// cannot be read counts as one.
bool vonAuftragVerwendet(long nr)
{
    try {
        return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Verleihaufträge WHERE SaalNr = ?"), {nr})
                   .alsGanzzahl() > 0;
    } catch (const DbFehler&) {
        return true;
    }
}

void verwendetMelden()
{
    dialogs::meldung(QStringLiteral("Dieser Datensatz darf nicht gelöscht werden !\n"
                                    "Es wird von der Auftragserfassung darauf verwiesen."));
}

} // namespace

void Säleerfassung::löschen_Click()
{
    if (!schreibrecht()) return;
    if (!Speichern_Click()) return;
    const long nr = saalNr();
    if (nr == 1) {
        dialogs::meldung(QStringLiteral("Dieser Veranstaltungsort darf nicht gelöscht werden!"), Knöpfe::ok,
                         Symbol::ausruf, QStringLiteral("Achtung"));
        return;
    }
    if (vonAuftragVerwendet(nr)) {
        verwendetMelden();
        return;
    }
    if (dialogs::meldung(QStringLiteral("Datensatz wirklich löschen ?"), Knöpfe::jaNein, Symbol::ausruf,
                         QStringLiteral("Achtung"), Knopf::nein)
        == Knopf::ja) {
        // The questions about the links first; the row and the marks go in
        // one transaction, which tests the orders once more (another
        // workstation may have chosen the venue meanwhile); the linked files
        // only once it has committed.
        const data::Linklöschung links = data::LinksLöschenFragen(static_cast<std::int32_t>(nr), kHerkunft);
        bool verwendet = false;
        int gelöscht = 0;
        try {
            platform::db::Transaktion t(db());
            verwendet = db().einzelwert(QStringLiteral("SELECT Count(*) FROM Verleihaufträge WHERE SaalNr = ?"), {nr})
                            .alsGanzzahl() > 0;
            // Not while another workstation edits the venue.
            if (!verwendet)
                gelöscht = db().ausführen(QStringLiteral("DELETE FROM Säle WHERE SaalNr = ? AND ") + core::freiOderEigen(),
                                          {nr, core::zustand().Arbeitsplatzname});
            if (gelöscht > 0) {
                data::LinksLöschenMarkieren(links);
                t.bestätigen();
            }
        } catch (const DbFehler& f) {
            // Nothing is deleted, no file either: the venue stays shown.
            dialogs::fehlerMelden(f);
            return;
        }
        if (verwendet) {
            verwendetMelden();
            return;
        }
        if (gelöscht == 0) {
            // Held by another workstation (its message tells who): the venue
            // stays shown; a venue deleted meanwhile is gone all the same.
            try {
                if (core::GetSperrinhaber(QStringLiteral("Säle"), QStringLiteral("SaalNr"), nr) != QStringLiteral("0")) return;
            } catch (const DbFehler& f) {
                dialogs::fehlerMelden(f);
                return;
            }
        } else {
            data::LinkdateienLöschen(links);
        }
    }
    // The table's first row, the placeholder venue.
    QString erste = QStringLiteral("1");
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT TOP 1 SaalNr FROM Säle ORDER BY SaalNr"));
        if (!rs.eof()) erste = rs.feld(0).alsText();
    } catch (const DbFehler&) {
        // passed over: the placeholder venue is shown
    }
    SaalNr->setText(erste);
}

// --- connections ------------------------------------------------------------------

void Säleerfassung::verbinden()
{
    using S = Säleerfassung;
    connect(SaalNr, &platform::controls::Beschriftung::textGeaendert, this, &S::SaalNr_Change);
    connect(Timer1, &QTimer::timeout, this, &S::Timer1_Timer);
    connect(Aufzug, &QCheckBox::clicked, this, &S::Aufzug_Click);
    connect(Neu, &QAction::triggered, this, &S::Neu_Click);
    connect(löschen, &QAction::triggered, this, &S::löschen_Click);
    connect(Speichern, &QAction::triggered, this, [this] { (void)Speichern_Click(); });
    connect(DateiSchaltzentrale, &QAction::triggered, this, &S::DateiSchaltzentrale_Click);
    connect(DateiAuftragserfassung, &QAction::triggered, this, &S::DateiAuftragserfassung_Click);
    connect(DateiSaalinfo, &QAction::triggered, this, &S::DateiSaalinfo_Click);
    connect(DateiDruckereinrichtung, &QAction::triggered, this, &S::DateiDruckereinrichtung_Click);
    connect(Links, &QMenu::aboutToShow, this, &S::Links_Click);
    connect(LinksNeu, &QAction::triggered, this, &S::LinksNeu_Click);
    connect(LinksAnzeigen, &QAction::triggered, this, &S::LinksAnzeigen_Click);

    connect(Liste, &QListWidget::itemDoubleClicked, this, &S::Liste_DblClick);
    eingabetasteBehalten(Liste);  // Return opens the chosen venue
    connect(Suchen, &QPushButton::clicked, this, &S::Suchen_Click);
    connect(Weitersuchen, &QPushButton::clicked, this, &S::Weitersuchen_Click);
    connect(List6[0], &QListWidget::itemClicked, this, &S::List6_Click);
    connect(List6[0], &QListWidget::itemDoubleClicked, this, &S::List6_DblClick);
    connect(LinkÄndern, &QPushButton::clicked, this, &S::LinkÄndern_Click);
    connect(LinkNeu, &QPushButton::clicked, this, &S::LinkNeu_Click);
    connect(LinkLöschen, &QPushButton::clicked, this, &S::LinkLöschen_Click);
    connect(anAuftrag, &QPushButton::clicked, this, &S::anAuftrag_Click);

    auto* wächter = new Feldwächter(this);
    for (const Feldspalte& f : felder()) {
        ereignisfilterEinbauen(f.feld, wächter);
        // The fields change only by keys, so that every change passes their rules.
        f.feld->setAcceptDrops(false);
        f.feld->setContextMenuPolicy(Qt::NoContextMenu);
    }
    ereignisfilterEinbauen(Liste, wächter);
}

} // namespace venues
