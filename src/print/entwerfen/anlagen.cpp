// The attachments of a document kind in the designer: files (terms and
// conditions, data sheets, plans) that every real print of the kind prints
// after itself, always or after a question. They belong to the document
// number, not to the design. A row names its file by the path chosen; since
// every workstation hands it to its print service, only an existing file of a
// kind the print service prints is taken, and never a program.
#include "print/entwerfen/entwurfsfenster.h"
#include "print/entwerfen/intern.h"

#include "print/entwurf/dateien.h"

#include "core/zustand.h"
#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/dialogs/uebergehen.h"
#include "platform/shell/shell.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace print {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;

namespace {

using platform::dialogs::kWächter;

using entwerfen::db;

void hinweis(const QString& text) { dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter); }

// Why a chosen file cannot be an attachment; empty when it can.
QString ablehnung(const QString& pfad)
{
    const QString gezeigt = QDir::toNativeSeparators(pfad);
    if (platform::shell::istProgramm(pfad))
        return QStringLiteral("Die Datei %1 ist ein Programm. Ein Programm kann keine Anlage sein.").arg(gezeigt);
    const QFileInfo info(platform::shell::lokalerPfad(pfad));
    if (!info.exists() || !info.isFile())
        return QStringLiteral("Die Datei %1 ist nicht vorhanden.").arg(gezeigt);
    if (!anlagenendungen().contains(info.suffix().toLower()))
        return QStringLiteral("Dateien der Art \"%1\" können nicht als Anlage gedruckt werden.\nMöglich sind: %2.")
            .arg(info.suffix(), anlagenendungen().join(QStringLiteral(", ")));
    return {};
}

// The entry the user picked; the list's current entry alone, which it takes
// with the focus, is no pick.
QListWidgetItem* gewählterEintrag(const QListWidget* liste)
{
    QListWidgetItem* e = liste->currentItem();
    return e && e->isSelected() ? e : nullptr;
}

} // namespace

void DruckeEntwerfen::anlagenEinrichten()
{
    ctl::beschriftung(Frame6, QStringLiteral("Diese Anlagen werden gedruckt"), 120, 240, 7140);
    Command10 = ctl::knopf(Frame6, QStringLiteral("Command10"), QStringLiteral("Anlage &hinzufügen"), 120, 2400,
                           2280, 360);
    ctl::platzieren(Command11, 2520, 2400, 2280, 360);
    ctl::platzieren(Command12, 4920, 2400, 2280, 360);
    Command15->hide();
    // Under the add panel while that is open.
    Command9 = ctl::knopf(Frame6, QStringLiteral("Command9"), QStringLiteral("Abbrechen"), 4920, 4800, 2280, 360);
    Option3 << ctl::neu<QRadioButton>(Frame7, QStringLiteral("Option3_0"), 1080, 1140, 2400, 285)
            << ctl::neu<QRadioButton>(Frame7, QStringLiteral("Option3_1"), 3600, 1140, 2400, 285);
    Option3[0]->setText(QStringLiteral("immer drucken"));
    Option3[0]->setToolTip(QStringLiteral("Die Anlage wird ohne Nachfrage immer gedruckt"));
    Option3[1]->setText(QStringLiteral("optional drucken"));
    Option3[1]->setToolTip(QStringLiteral("Der Druck der Anlage ist optional"));
    Command14 = ctl::knopf(Frame7, QStringLiteral("Command14"), QStringLiteral("Abbrechen"), 2760, 1680, 1500, 420);

    connect(AnlagenBearbeiten, &QAction::triggered, this, &DruckeEntwerfen::AnlagenBearbeiten_Click);
    connect(Command9, &QPushButton::clicked, this, &DruckeEntwerfen::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &DruckeEntwerfen::Command10_Click);
    connect(Command11, &QPushButton::clicked, this, &DruckeEntwerfen::Command11_Click);
    connect(Command12, &QPushButton::clicked, this, &DruckeEntwerfen::Command12_Click);
    connect(Command13, &QPushButton::clicked, this, &DruckeEntwerfen::Command13_Click);
    connect(Command14, &QPushButton::clicked, this, &DruckeEntwerfen::Command14_Click);
}

void DruckeEntwerfen::anlagenListen()
{
    List2->clear();
    data::ListeFüllen(List2,
                      QStringLiteral("SELECT Titel, ID FROM Anlagen WHERE gelöscht = False AND DruckID = ? "
                                     "ORDER BY Titel, ID"),
                      {druckNr()}, QStringLiteral("Titel"), QStringLiteral("ID"));
    List2->setCurrentRow(-1);
}

void DruckeEntwerfen::AnlagenBearbeiten_Click()
{
    menutod();
    const QRectF ort = ctl::twipsGeometrie(Frame6).value_or(QRectF(0, 420, 7380, 5280));
    ctl::platzieren(Frame6, 0, ort.top(), ort.width(), ort.height());
    Frame7->hide();
    anlagenListen();
    setzeAbbruchknopf(Command9);
    Command11->setEnabled(false);
    Command12->setEnabled(false);
    Option3[0]->setChecked(true);
    editorenVerbergen();
    Hintergrund->hide();
    Frame3->hide();
    Frame4->hide();
    // The terms box belongs to the property panel.
    Eingabe3->hide();
    Frame6->show();
    Frame6->raise();
}

void DruckeEntwerfen::Command9_Click()
{
    Frame7->hide();
    Frame6->hide();
    setzeAbbruchknopf(nullptr);
    setzeStandardknopf(nullptr);
    menuwach();
}

void DruckeEntwerfen::Command10_Click()
{
    core::zustand().Änderungsmodus = false;
    const QString filter = QStringLiteral("Anlagen (*.%1)").arg(anlagenendungen().join(QStringLiteral(" *.")));
    const std::optional<QString> gewählt = dialogs::dateiÖffnen(QStringLiteral("Anlage hinzufügen"), filter);
    if (!gewählt)
        return;
    if (const QString grund = ablehnung(gewählt->trimmed()); !grund.isEmpty()) {
        hinweis(grund);
        return;
    }
    Label22->setText(*gewählt);
    Text3->clear();
    Command13->setEnabled(false);
    setzeStandardknopf(nullptr);
    Frame7->show();
    Frame7->raise();
    Text3->setFocus();
    setzeAbbruchknopf(Command14);
}

void DruckeEntwerfen::Command14_Click()
{
    Frame7->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(Command9);
}

void DruckeEntwerfen::Command13_Click()
{
    const QString titel = Text3->text().trimmed();
    const QString pfad = Label22->text().trimmed();
    if (titel.isEmpty()) {
        hinweis(QStringLiteral("Kein Titel!"));
        Text3->setFocus();
        return;
    }
    if (pfad.isEmpty()) {
        hinweis(QStringLiteral("Kein Pfad!"));
        return;
    }
    if (pfad.size() > 49) {
        dialogs::meldung(QStringLiteral("Pfad zu lang!"));
        return;
    }
    // The title column holds 50 characters.
    if (titel.size() > 50) {
        hinweis(QStringLiteral("Der Titel darf höchstens 50 Zeichen lang sein."));
        Text3->setFocus();
        return;
    }
    // The file may have gone or changed since it was chosen.
    if (const QString grund = ablehnung(pfad); !grund.isEmpty()) {
        hinweis(grund);
        return;
    }
    try {
        // The first deleted row of any document, else a new one. The write
        // lock of the transaction keeps another workstation from taking the
        // same row.
        platform::db::Transaktion t(db());
        (void)data::gelöschteZeileOderNeue(db(), {QStringLiteral("Anlagen"), QStringLiteral("ID")},
                                           {{QStringLiteral("Titel"), titel},
                                            {QStringLiteral("Pfad"), pfad},
                                            {QStringLiteral("DruckID"), druckNr()},
                                            {QStringLiteral("gelöscht"), false},
                                            {QStringLiteral("gesperrt"), QStringLiteral("0")},
                                            {QStringLiteral("optional"), Option3[1]->isChecked()}});
        t.bestätigen();
    } catch (const DbFehler& f) {
        // The add panel keeps what was chosen and typed.
        dialogs::fehlerMelden(f);
        return;
    }
    anlagenListen();
    Command14_Click();
}

// The attachment a list entry names: its row as long as it is still this
// document kind's attachment of that title. A deleted row may be taken over
// by the next attachment of any document.
data::GehalteneZeile DruckeEntwerfen::gewählteAnlage(const QListWidgetItem* eintrag) const
{
    return {QStringLiteral("Anlagen"),
            QStringLiteral("ID"),
            ctl::idAus(eintrag->text()),
            {{QStringLiteral("DruckID"), druckNr()}, {QStringLiteral("Titel"), ctl::textAus(eintrag->text())}},
            QStringLiteral("Die Anlage ist nicht mehr vorhanden.")};
}

void DruckeEntwerfen::anlageWeg()
{
    hinweis(QStringLiteral("Die Anlage ist nicht mehr vorhanden."));
    anlagenListen();
    Command11->setEnabled(false);
    Command12->setEnabled(false);
}

void DruckeEntwerfen::Command11_Click()
{
    QListWidgetItem* gewählt = gewählterEintrag(List2);
    if (!gewählt)
        return;
    const data::GehalteneZeile anlage = gewählteAnlage(gewählt);
    try {
        // Nothing to ask about an attachment that is gone.
        if (!data::zeileVorhanden(db(), anlage)) {
            anlageWeg();
            return;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (dialogs::meldung(QStringLiteral("Wollen Sie die Anlage wirklich löschen?"), dialogs::Knöpfe::jaNein,
                         dialogs::Symbol::frage, kWächter)
        != dialogs::Knopf::ja)
        return;
    try {
        // The file itself stays where it is. Gone while the question was
        // open: nothing is written.
        data::zeileLöschen(db(), anlage);
    } catch (const DbFehler& f) {
        if (f.nummer() == 3021)
            anlageWeg();
        else
            dialogs::fehlerMelden(f);
        return;
    }
    anlagenListen();
}

void DruckeEntwerfen::Command12_Click()
{
    QListWidgetItem* gewählt = gewählterEintrag(List2);
    if (!gewählt)
        return;
    const data::GehalteneZeile anlage = gewählteAnlage(gewählt);
    Wert pfad;
    try {
        pfad = db().einzelwert(QStringLiteral("SELECT Pfad FROM Anlagen WHERE ") + data::identität(anlage),
                               data::identitätswerte(anlage));
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // Never the file of another document's attachment that took the row.
    if (pfad.istNull()) {
        anlageWeg();
        return;
    }
    const QString datei = pfad.alsGetrimmterText();
    // An attachment is a document: a program named by a stored row never
    // starts from here.
    if (platform::shell::istProgramm(datei)) {
        hinweis(QStringLiteral("Die Anlage %1 ist ein Programm und wird nicht gestartet.")
                    .arg(QDir::toNativeSeparators(datei)));
        return;
    }
    // What the desktop makes of the file is its own business.
    (void)platform::shell::öffnen(datei);
}

} // namespace print
