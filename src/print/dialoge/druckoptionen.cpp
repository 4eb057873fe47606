/*
 * Asks for salutation, payment note and message before a print goes on, and keeps reusable text
 * blocks for them in the table Textbausteine. DruckoptionenAbfragen resets the window, unlocks the
 * sections the page calls for, waits in a local event loop and reads the controls before it
 * unloads the window. "OK" does not close the window: it ticks the hidden Check6, whose signal
 * ends that loop. The document number lives as text in Label1, so it has to be set before a list
 * is filled or a block saved. The three sections share their code for saving, changing and
 * deleting blocks and differ by the kind number passed in.
 */
#include "print/dialoge/druckoptionen.h"

#include "core/sperren.h"
#include "core/zustand.h"
#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/rechnung.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/linie.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/settings/einstellungen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace print {

namespace ctl = platform::controls;
using platform::db::DbFehler;

namespace {

// Counted in characters. Saving and changing a block cut to it silently; the message box is held
// to it while the user types.
constexpr int bausteinlänge = 150;
// Positions and sizes are in twips, 1440 to the inch. Left edge 240 plus 6015 ends at 6255, which
// leaves 360 free in the 6615 wide window.
constexpr double breite = 6015;
constexpr double rand = 240;

QLabel* überschrift(QWidget* eltern, const QString& text, double top)
{
    QLabel* l = ctl::beschriftung(eltern, text, rand, top, breite);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(14.25);
    f.setBold(true);
    l->setFont(f);
    // Placed a second time to give the label a height that fits the larger font: 360 twips are 18
    // points, enough for 14.25.
    ctl::platzieren(l, rand, top, breite, 360);
    return l;
}

QLineEdit* textfeld(QWidget* eltern, const QString& name, double top)
{
    auto* t = ctl::neu<QLineEdit>(eltern, name, rand, top, breite, 315);
    t->setStyleSheet(QStringLiteral("background-color: #FFFFC0;"));
    return t;
}

QComboBox* bausteinliste(QWidget* eltern, const QString& name, double top)
{
    // Each entry carries its TextID hidden in its text, so currentText() is not fit for display or
    // storage as it stands: ctl::textAus takes out the wording and ctl::idAus the id.
    auto* c = ctl::neu<QComboBox>(eltern, name, rand, top, breite, 315);
    ctl::fürVersteckteIdsEinrichten(c);
    return c;
}

void trennlinie(QWidget* eltern, const QString& name, double top)
{
    auto* l = ctl::benannt<ctl::Linie>(name, eltern);
    // From 0 to the full window width, past the margins the other controls keep.
    l->setzeEndpunkte(0, top, 6615, top);
    l->setzeStärke(3);
}

// Whether the text of a print option is one the workstation keeps.
bool grafikEingestellt()
{
    // Only the exact text "True" switches the graphic on; another spelling such as "true" or "1"
    // counts as off.
    return platform::settings::lesen(QStringLiteral("User"), QStringLiteral("Graphikdrucken")) == QStringLiteral("True");
}

// The documents that belong to an order: only their message goes with it.
bool istAuftragsdokument(std::int32_t druckNr)
{
    // Decides whether "Text mit Auftrag speichern" can be pressed: 3 enables it, 2 leaves it
    // disabled.
    return druckNr == 0 || druckNr == 1 || druckNr == 3 || druckNr == 17;
}

} // namespace

bool textbausteinSpeichern(const QString& text, std::int32_t druckNr, std::int16_t typID)
{
    // Trimmed before it is cut, so blanks in front do not use up the limit: 5 blanks and 148
    // characters are stored as the full 148. A text of blanks alone becomes empty and is refused
    // below.
    const QString baustein = text.trimmed().left(bausteinlänge);
    if (baustein.isEmpty())
        return false;
    auto& db = core::zustand().Datenbank;
    try {
        // Finding the row and filling it belong together: a failure before bestätigen() leaves by
        // the catch, and the transaction goes back.
        platform::db::Transaktion t(db);
        (void)data::gelöschteZeileOderNeue(db, {QStringLiteral("Textbausteine"), QStringLiteral("TextID")},
                                           [&](platform::db::Recordset& rs) {
                                               rs.setze(QStringLiteral("Textbaustein"), baustein);
                                               rs.setze(QStringLiteral("HerkunftID"), druckNr);
                                               // The row may be one taken over from a deleted
                                               // block. With its mark left on, bausteineFüllen
                                               // would not list the new block.
                                               rs.setze(QStringLiteral("gelöscht"), false);
                                               rs.setze(QStringLiteral("gesperrt"), QStringLiteral("0"));
                                               rs.setze(QStringLiteral("TypID"), typID);
                                           });
        t.bestätigen();
        return true;
    } catch (const DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        return false;
    }
}

Druckoptionen::Druckoptionen() : Fenster(QStringLiteral("Druckoptionen"))
{
    using D = Druckoptionen;
    setWindowTitle(QStringLiteral("Druckoptionen"));
    // CustomizeWindowHint with the title hint alone gives a title bar without a close button, in
    // keeping with Form_QueryUnload, which refuses closing by the user.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSizeF(8.25);
    setFont(schrift);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    // A disabled caption ("Graphik drucken" for a design without a graphic)
    // stays readable on the grey.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    setPalette(p);
    ctl::setzeFenstergeometrie(this, 0, 0, 6615, 9255);
    // Has to follow the geometry call, because it freezes whatever size the window has at this
    // moment.
    setFixedSize(size());

    // Label1 and Check6 hold state rather than show it: druckNr() reads the number back from the
    // one, and the waiting print listens to the other.
    Label1 = ctl::benannt<QLabel>(QStringLiteral("Label1"), this);
    Label1->hide();
    Check6 = ctl::benannt<QCheckBox>(QStringLiteral("Check6"), this);
    Check6->hide();

    const QString speichern = QStringLiteral("als Textbaustein speichern");
    const QString ändern = QStringLiteral("Änderungen speichern");
    const QString löschen = QStringLiteral("Textbaustein löschen");
    const QString auswählen = QStringLiteral("Textbaustein auswählen");
    const QString tipp = QStringLiteral("Erfassung eines neuen Textbausteins");
    // Sets the members through the references k1 to k3. The buttons run from 240 to 2505, 2550 to
    // 4380 and 4425 to 6255, so there are gaps of 45 and the last one ends flush with the text
    // boxes.
    const auto knöpfe = [&](double top, const char* n1, const char* n2, const char* n3, QPushButton*& k1,
                            QPushButton*& k2, QPushButton*& k3) {
        // Three buttons across the width, close together, each as wide as
        // its caption needs with room to spare: the longest caption first.
        k1 = ctl::knopf(this, QString::fromUtf8(n1), speichern, rand, top, 2265);
        k2 = ctl::knopf(this, QString::fromUtf8(n2), ändern, rand + 2310, top, 1830);
        k3 = ctl::knopf(this, QString::fromUtf8(n3), löschen, rand + 4185, top, 1830);
        k1->setToolTip(tipp);
    };

    überschrift(this, QStringLiteral("Festlegen des Anredetextes"), 60);
    ctl::beschriftung(this, QStringLiteral("Vorgabe"), rand, 420, breite);
    Text2 = textfeld(this, QStringLiteral("Text2"), 660);
    ctl::beschriftung(this, auswählen, rand, 1020, breite);
    Combo4 = bausteinliste(this, QStringLiteral("Combo4"), 1260);
    // Names and members are given in the order save, change, delete, which is not the order of
    // their numbers: 37, 36, 38. A swapped pair would put the wrong caption on a handler.
    knöpfe(1650, "Command37", "Command36", "Command38", Command37, Command36, Command38);
    trennlinie(this, QStringLiteral("Line1"), 2130);

    überschrift(this, QStringLiteral("Festlegen des Zahlungsvermerks"), 2190);
    ctl::beschriftung(this, QStringLiteral("Vorgabe aus Adressenerfassung"), rand, 2550, breite);
    Text3 = textfeld(this, QStringLiteral("Text3"), 2790);
    ctl::beschriftung(this, auswählen, rand, 3150, breite);
    Combo3 = bausteinliste(this, QStringLiteral("Combo3"), 3390);
    knöpfe(3780, "Command14", "Command32", "Command39", Command14, Command32, Command39);
    trennlinie(this, QStringLiteral("Line2"), 4260);

    überschrift(this, QStringLiteral("Festlegen der zusätzlichen Mitteilung"), 4320);
    ctl::beschriftung(this, QStringLiteral("mit Auftrag gespeicherter Text"), rand, 4680, breite);
    Text1 = ctl::neu<QPlainTextEdit>(this, QStringLiteral("Text1"), rand, 4920, breite, 735);
    Text1->setStyleSheet(QStringLiteral("background-color: #FFFFC0;"));
    ctl::beschriftung(this, auswählen, rand, 5715, breite);
    Combo1 = bausteinliste(this, QStringLiteral("Combo1"), 5955);
    knöpfe(6345, "Command1", "Command2", "Command3", Command1, Command2, Command3);
    Command4 = ctl::knopf(this, QStringLiteral("Command4"), QStringLiteral("Text mit Auftrag speichern"), rand, 6825,
                          breite);
    trennlinie(this, QStringLiteral("Line3"), 7305);

    überschrift(this, QStringLiteral("Druckoptionen"), 7365);
    Check1_0 = ctl::neu<QCheckBox>(this, QStringLiteral("Check1_0"), rand, 7725, 2500, 300);
    Check1_0->setText(QStringLiteral("Graphik drucken"));
    // Puts the box to the right of its caption.
    Check1_0->setLayoutDirection(Qt::RightToLeft);
    Check1_1 = ctl::neu<QCheckBox>(this, QStringLiteral("Check1_1"), rand + 3000, 7725, 2500, 300);
    Check1_1->setText(QStringLiteral("Mitteilung drucken"));
    Check1_1->setLayoutDirection(Qt::RightToLeft);
    Command13 = ctl::knopf(this, QStringLiteral("Command13"), QStringLiteral("OK"), rand, 8085, breite);
    setzeStandardknopf(Command13);

    // The signal also comes with index -1 when a list loses its selection, for instance when it is
    // emptied; that must not count as a choice. Choosing the entry that is already current raises
    // no signal.
    const auto wahl = [this](QComboBox* c, void (D::*f)()) {
        connect(c, &QComboBox::currentIndexChanged, this, [this, f](int i) {
            if (i >= 0)
                (this->*f)();
        });
    };
    wahl(Combo4, &D::Combo4_Click);
    wahl(Combo3, &D::Combo3_Click);
    wahl(Combo1, &D::Combo1_Click);
    connect(Command37, &QPushButton::clicked, this, &D::Command37_Click);
    connect(Command14, &QPushButton::clicked, this, &D::Command14_Click);
    connect(Command1, &QPushButton::clicked, this, &D::Command1_Click);
    connect(Command36, &QPushButton::clicked, this, &D::Command36_Click);
    connect(Command32, &QPushButton::clicked, this, &D::Command32_Click);
    connect(Command2, &QPushButton::clicked, this, &D::Command2_Click);
    connect(Command38, &QPushButton::clicked, this, &D::Command38_Click);
    connect(Command39, &QPushButton::clicked, this, &D::Command39_Click);
    connect(Command3, &QPushButton::clicked, this, &D::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &D::Command4_Click);
    // Connected to clicked and not to toggled, so that setChecked in DruckoptionenAbfragen does
    // not write the setting back. Check1_1 has no handler: its state counts for the current print
    // only.
    connect(Check1_0, &QCheckBox::clicked, this, &D::Check1_0_Click);
    connect(Command13, &QPushButton::clicked, this, &D::Command13_Click);
    connect(Text1, &QPlainTextEdit::textChanged, this, &D::mitteilungBegrenzen);
}

// Text that is not a number gives 0, which is itself a document number in use, so Label1 has to be
// filled before anything asks for it.
std::int32_t Druckoptionen::druckNr() const { return Label1->text().trimmed().toInt(); }

// Kinds other than 12 and 202 end at the message list, so a further kind needs a case of its own
// here.
QComboBox* Druckoptionen::liste(std::int16_t typID) const
{
    switch (typID) {
    case bausteinart::anrede: return Combo4;
    case bausteinart::zahlungsvermerk: return Combo3;
    default: return Combo1;
    }
}

void Druckoptionen::bausteineFüllen(std::int16_t typID)
{
    // Both values put into the statement are integers, so nothing needs quoting. Document 3 and
    // kind 12 give "HerkunftID = 3 AND TypID = 12", and blocks marked as deleted stay out.
    data::ListeFüllen(liste(typID),
                      QStringLiteral("SELECT Textbaustein, TextID FROM Textbausteine WHERE gelöscht = False AND "
                                     "HerkunftID = ")
                          + QString::number(druckNr()) + QStringLiteral(" AND TypID = ") + QString::number(typID)
                          + QStringLiteral(" ORDER BY Textbaustein"),
                      QStringLiteral("Textbaustein"), QStringLiteral("TextID"));
}

// Runs after each change of the message box. The excess is cut at the end, wherever the new text
// went in: 40 characters pasted in front of 130 make 170, and the last 20 of the old text go.
// Should the replacement raise the signal again, the size check ends the second pass.
void Druckoptionen::mitteilungBegrenzen()
{
    const QString text = Text1->toPlainText();
    if (text.size() <= bausteinlänge)
        return;
    ctl::setzeText(Text1, text.left(bausteinlänge));
    // Lets typing go on behind the text instead of at its start.
    Text1->moveCursor(QTextCursor::End);
}

// The chosen block replaces the salutation. Change and delete are unlocked only here, since both
// need a chosen block to act on.
void Druckoptionen::Combo4_Click()
{
    Text2->setText(ctl::textAus(Combo4->currentText()));
    Command36->setEnabled(true);
    Command38->setEnabled(true);
}

void Druckoptionen::Combo3_Click()
{
    Text3->setText(ctl::textAus(Combo3->currentText()));
    Command32->setEnabled(true);
    Command39->setEnabled(true);
}

void Druckoptionen::Combo1_Click()
{
    // Unlike the other two lists, this one appends: several blocks can be strung together into one
    // message. No blank or line break is put between them.
    ctl::setzeText(Text1, Text1->toPlainText() + ctl::textAus(Combo1->currentText()));
    Command2->setEnabled(true);
    Command3->setEnabled(true);
}

// The list is read again only after a block was written; it then also shows blocks that other
// workstations added meanwhile.
void Druckoptionen::neuerBaustein(std::int16_t typID, const QString& text)
{
    if (textbausteinSpeichern(text, druckNr(), typID))
        bausteineFüllen(typID);
}

void Druckoptionen::bausteinÄndern(std::int16_t typID, const QString& text)
{
    QComboBox* c = liste(typID);
    const QString baustein = text.trimmed().left(bausteinlänge);
    // The change and delete buttons are not locked again after a refill, so they can be pressed
    // while the list has no selection. An empty text does not blank the block either: deleting has
    // its own button.
    if (c->currentIndex() < 0 || baustein.isEmpty())
        return;
    try {
        // Only the wording is changed; document number and kind of the block stay.
        data::zeileÄndern(core::zustand().Datenbank, gewählterBaustein(typID),
                          {{QStringLiteral("Textbaustein"), baustein}});
    } catch (const DbFehler& f) {
        bausteinFehler(f, typID);
        return;
    }
    bausteineFüllen(typID);
}

// The text block a list shows, held by its id: deleted meanwhile at another
// workstation, its row may be taken by any new text block.
data::GehalteneZeile Druckoptionen::gewählterBaustein(std::int16_t typID) const
{
    // The id alone does not settle which block is meant, because textbausteinSpeichern can give a
    // deleted row and its TextID to a new block. Document number and kind therefore go along: a
    // row now used for kind 202 is not the one chosen under kind 12.
    return {QStringLiteral("Textbausteine"),
            QStringLiteral("TextID"),
            ctl::idAus(liste(typID)->currentText()),
            {{QStringLiteral("HerkunftID"), druckNr()}, {QStringLiteral("TypID"), typID}},
            QStringLiteral("Der Textbaustein ist nicht mehr vorhanden.")};
}

void Druckoptionen::bausteinFehler(const DbFehler& f, std::int16_t typID)
{
    // 3021 is the case of a block that is gone. It gets a notice instead of the error display, and
    // the refill takes the stale entry off the list; after other failures the list stays as it is.
    if (f.nummer() != 3021) {
        platform::dialogs::fehlerMelden(f);
        return;
    }
    platform::dialogs::meldung(f.text(), platform::dialogs::Knöpfe::ok, platform::dialogs::Symbol::ausruf,
                               QStringLiteral("Der Eingabewächter"));
    bausteineFüllen(typID);
}

// The text box keeps its wording, so a block deleted by mistake can be saved again from there as a
// new one.
void Druckoptionen::bausteinLöschen(std::int16_t typID)
{
    QComboBox* c = liste(typID);
    if (c->currentIndex() < 0)
        return;
    try {
        data::zeileLöschen(core::zustand().Datenbank, gewählterBaustein(typID));
    } catch (const DbFehler& f) {
        bausteinFehler(f, typID);
        return;
    }
    bausteineFüllen(typID);
}

// The kind and the text box have to come from the same section; mixed up, a block would be stored
// under another section's list.
void Druckoptionen::Command37_Click() { neuerBaustein(bausteinart::anrede, Text2->text()); }
void Druckoptionen::Command14_Click() { neuerBaustein(bausteinart::zahlungsvermerk, Text3->text()); }
void Druckoptionen::Command1_Click() { neuerBaustein(bausteinart::mitteilung, Text1->toPlainText()); }
void Druckoptionen::Command36_Click() { bausteinÄndern(bausteinart::anrede, Text2->text()); }
void Druckoptionen::Command32_Click() { bausteinÄndern(bausteinart::zahlungsvermerk, Text3->text()); }
void Druckoptionen::Command2_Click() { bausteinÄndern(bausteinart::mitteilung, Text1->toPlainText()); }
void Druckoptionen::Command38_Click() { bausteinLöschen(bausteinart::anrede); }
void Druckoptionen::Command39_Click() { bausteinLöschen(bausteinart::zahlungsvermerk); }
void Druckoptionen::Command3_Click() { bausteinLöschen(bausteinart::mitteilung); }

// Inside the try block the outcome is only noted in geschrieben, gesperrt and bewegt; messages
// follow after it, so that no transaction stays open while a message box waits for the user. If
// none of the three is set, the order's row was not found or not updated.
void Druckoptionen::Command4_Click()
{
    // Without the message read there is nothing the user changed: a box
    // that never showed the stored message does not write over it.
    if (AuftragNr <= 0 || !gespeicherteMitteilung)
        return;
    namespace dialogs = platform::dialogs;
    const QString tabelle = QString::fromUtf8("Verleihaufträge");
    const QString schlüssel = QStringLiteral("AuftragNr");
    auto& db = core::zustand().Datenbank;
    const QString text = Text1->toPlainText();
    bool geschrieben = false;
    bool gesperrt = false;
    std::optional<QString> bewegt;  // the message stored now, when another workstation changed it
    try {
        // Checked first, so that the message waits for no other workstation.
        if (core::GetSperrinhaber(tabelle, schlüssel, AuftragNr) != QStringLiteral("0"))
            return;
        platform::db::Transaktion t(db);
        // The order of this print, while no other workstation holds it and
        // its message is still the one this window read or stored: tested
        // again here, under the file's write lock.
        const QString stand = QString::fromUtf8("SELECT IIf(Mitteilung Is Null, '', Mitteilung), ") + core::freiOderEigen()
                              + QString::fromUtf8(" FROM Verleihaufträge WHERE AuftragNr = ?");
        // Parameters go by position: freiOderEigen() stands in the field list, before the WHERE,
        // so the workstation's name comes first. In the UPDATE below it stands last, and so does
        // the name.
        auto rs = db.öffneRecordset(stand, {core::zustand().Arbeitsplatzname, AuftragNr});
        if (!rs.eof()) {
            // The IIf turns a Null message into an empty text, so an order without a message
            // compares like one with an empty message.
            const QString jetzt = rs.feld(0).alsText();
            gesperrt = !rs.feld(1).alsBool();
            rs.schließen();
            if (!gesperrt && text == jetzt) {
                // The stored message is the text already (also when another
                // workstation stored the same text meanwhile): nothing to write.
                geschrieben = true;
            } else if (!gesperrt && jetzt != *gespeicherteMitteilung) {
                // Say the window read "A" and the box now holds "C". If "A" is still stored, "C"
                // is written; if "C" is stored already, that counts as done; if "B" is stored,
                // nothing is written and "B" is kept for the notice.
                bewegt = jetzt;
            } else if (!gesperrt) {
                const int geändert = db.ausführen(
                    QString::fromUtf8("UPDATE Verleihaufträge SET Mitteilung = ? WHERE AuftragNr = ? AND ") + core::freiOderEigen(),
                    {text, AuftragNr, core::zustand().Arbeitsplatzname});
                // Committed only when exactly this one row was hit. With no row changed, the
                // transaction goes back and the notice at the end follows.
                if (geändert == 1) {
                    t.bestätigen();
                    geschrieben = true;
                }
            }
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (geschrieben) {
        // The text just stored becomes the new basis for comparison. Without this, the next save
        // would take the window's own text for a change made elsewhere.
        gespeicherteMitteilung = text;
        return;
    }
    // Told once the transaction has gone back: nothing was written.
    if (bewegt) {
        dialogs::meldung(QString::fromUtf8("Die Mitteilung wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, dialogs::kWächter);
        // The window shows the message as it is stored now.
        gespeicherteMitteilung = bewegt;
        // The user's wording gives way to the stored one. As the basis for comparison moves along,
        // a new text entered now can be saved.
        ctl::setzeText(Text1, *bewegt);
        return;
    }
    if (gesperrt) {
        // The holder's name is not used here; the call is made for its own effect, as in the first
        // check, where a held order also ends the method without a message of its own.
        try {
            (void)core::GetSperrinhaber(tabelle, schlüssel, AuftragNr);
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
        }
        return;
    }
    dialogs::meldung(QStringLiteral("Der Auftrag ist nicht mehr vorhanden."), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                     dialogs::kWächter);
}

// Stored at the click and not at "OK", with the wording that grafikEingestellt() compares against.
void Druckoptionen::Check1_0_Click()
{
    platform::settings::speichern(QStringLiteral("User"), QStringLiteral("Graphikdrucken"),
                                  Check1_0->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

// Raises toggled(true), which ends the wait in DruckoptionenAbfragen. The window stays loaded so
// that its controls can still be read.
void Druckoptionen::Command13_Click() { Check6->setChecked(true); }

void Druckoptionen::Form_Activate()
{
    // Centred over the order window, or over the screen without one.
    QRectF über(0, 0, ctl::bildschirm().breiteTwips(), ctl::bildschirm().höheTwips());
    if (ctl::istGeladen(QStringLiteral("Auftragserfassung")))
        über = ctl::fenstergeometrie(ctl::fenster(QStringLiteral("Auftragserfassung")));
    const QRectF selbst = ctl::fenstergeometrie(this);
    // Half the difference of the sizes is added to the origin: over a window at x 1000 and 12000
    // wide, a width of 6615 gives 1000 + 5385 / 2 = 3692.5. If that window is narrower than this
    // one, the result lies left of its edge.
    ctl::setzeFenstergeometrie(this, über.x() + (über.width() - selbst.width()) / 2,
                               über.y() + (über.height() - selbst.height()) / 2, selbst.width(), selbst.height());
}

// Only closing by the user is refused; other kinds of unloading pass, which the entladen() call
// after the wait relies on.
void Druckoptionen::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    // "OK" is the only way on: the print waits for it.
    if (art == ctl::Entladeart::Benutzer)
        abbrechen = true;
}

Optionswahl DruckoptionenAbfragen(std::int32_t druckNr, const QMap<int, QString>& elemente, const Entwurfskontext& kontext)
{
    Optionswahl wahl;
    auto* d = dynamic_cast<Druckoptionen*>(ctl::fenster(QStringLiteral("Druckoptionen")));
    if (!d) {
        // Without the window the print goes on unasked: the setting decides on the graphic, the
        // message stays switched on, the texts are empty and gezeigt is false.
        wahl.grafik = grafikEingestellt();
        return wahl;
    }
    // Everything is locked first and each section then unlocks its own controls. The change and
    // delete buttons are left out there on purpose: they wait for a choice in their list.
    for (QWidget* w : QList<QWidget*>{d->Combo4, d->Combo3, d->Combo1, d->Command37, d->Command36, d->Command38,
                                      d->Command14, d->Command32, d->Command39, d->Command1, d->Command2,
                                      d->Command3, d->Text2, d->Text3, d->Text1})
        w->setEnabled(false);
    d->Command13->setEnabled(true);
    d->Command4->setEnabled(istAuftragsdokument(druckNr));
    d->AuftragNr = kontext.AuftragNr;
    d->Check1_0->setChecked(grafikEingestellt());
    d->Check1_1->setChecked(true);
    // Has to be unticked before the wait: toggled comes only on a change, so with a tick left over
    // "OK" would raise no signal.
    d->Check6->setChecked(false);
    d->Check1_0->setEnabled(elemente.contains(0));
    // Needed before the first bausteineFüllen, which takes the document number from this label.
    d->Label1->setText(QString::number(druckNr));
    d->gespeicherteMitteilung.reset();

    bool zeigen = false;
    if (elemente.contains(bausteinart::anrede)) {
        zeigen = true;
        d->bausteineFüllen(bausteinart::anrede);
        // Set after the list is filled, so that the default stands even if filling should select
        // an entry.
        d->Text2->setText(elemente.value(bausteinart::anrede));
        for (QWidget* w : QList<QWidget*>{d->Text2, d->Combo4, d->Command37})
            w->setEnabled(true);
    }
    if (elemente.contains(bausteinart::zahlungsvermerk)) {
        zeigen = true;
        d->bausteineFüllen(bausteinart::zahlungsvermerk);
        try {
            // The default comes from the address and not from the element's text in elemente,
            // unlike the salutation.
            d->Text3->setText(data::GetZahlungsvermerk(kontext.AdressenID));
        } catch (const DbFehler&) {
            // Passed over: the note stays empty when the address cannot be read.
        }
        for (QWidget* w : QList<QWidget*>{d->Text3, d->Combo3, d->Command14})
            w->setEnabled(true);
    }
    if (elemente.contains(bausteinart::mitteilung)) {
        zeigen = true;
        try {
            // If reading throws, the optional stays empty from the reset above, and Command4_Click
            // then writes nothing even though its button may be enabled.
            d->gespeicherteMitteilung = data::GetMitteilung(kontext.AuftragNr);
            ctl::setzeText(d->Text1, *d->gespeicherteMitteilung);
        } catch (const DbFehler&) {
            // Passed over: no order, no stored message.
        }
        d->bausteineFüllen(bausteinart::mitteilung);
        for (QWidget* w : QList<QWidget*>{d->Combo1, d->Command1, d->Text1})
            w->setEnabled(true);
    }
    if (zeigen) {
        QEventLoop warten;
        // Connected before the window is shown, so that an early "OK" is not missed. The loop
        // object is the context, so the connection ends with it.
        QObject::connect(d->Check6, &QCheckBox::toggled, &warten, [&warten](bool an) {
            if (an)
                warten.quit();
        });
        ctl::zeigen(d);
        // quit() has no effect on a loop that is not running yet. Had "OK" come while the window
        // was being shown, exec() would wait for a signal that is already past.
        if (!d->Check6->isChecked())
            warten.exec();
        wahl.gezeigt = true;
    }
    // Read on both paths, also when no section called for the window, and before entladen() gives
    // it up.
    wahl.mitteilungstext = d->Text1->toPlainText();
    wahl.anrede = d->Text2->text();
    wahl.zahlungsvermerk = d->Text3->text();
    wahl.grafik = d->Check1_0->isChecked();
    wahl.mitteilung = d->Check1_1->isChecked();
    d->entladen();
    return wahl;
}

} // namespace print
