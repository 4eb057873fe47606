/*
 * Builds the log-in window and settles who the current user is. Form_Load fills the staff list,
 * typing a password enables OK, and Command1_Click checks it against the stored one. The outcome
 * is kept in AktuellerBenutzer of core::zustand(): the chosen person's number after a successful
 * check, 0 after Log Out. The last function registers this window and three others by name.
 */
#include "shell/ausweisen.h"

#include "data/listen.h"
#include "data/personal.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "core/kennwort.h"
#include "shell/passwort_fenster.h"
#include "shell/rechteeditor.h"
#include "shell/werbinich.h"
#include "core/zustand.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace shell {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;

namespace {

const QString kPersonal =
    QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Personal = true ORDER BY Suchname");

QFont schrift(const QString& name, double größe, bool fett = false)
{
    QFont f(name);
    f.setPointSizeF(größe);
    f.setBold(fett);
    return f;
}

// Gives a control the common font on creation. Frame1 is made with ctl::neu directly because it
// has a font of its own.
template <class T>
T* neu(QWidget* eltern, const QString& name, double l, double t, double b, double h)
{
    auto* w = ctl::neu<T>(eltern, name, l, t, b, h);
    w->setFont(schrift(QStringLiteral("Arial"), 8.25));
    return w;
}

} // namespace

Ausweisen::Ausweisen() : Fenster(QStringLiteral("Ausweisen"))
{
    setWindowTitle(QStringLiteral("Passwortabfrage"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);

    Frame1 = ctl::neu<QGroupBox>(this, QStringLiteral("Frame1"), 0, 0, 7575, 4455);
    Frame1->setTitle(QStringLiteral("Logg In"));
    Frame1->setFont(schrift(QStringLiteral("Comic Sans MS"), 12, true));
    Frame1->setStyleSheet(QStringLiteral("QGroupBox { background-color: #808080; }"
                                         "QGroupBox::title { color: #ffff00; }"));

    Label1 = neu<QLabel>(Frame1, QStringLiteral("Label1"), 1320, 800, 4815, 300);
    Label1->setText(QStringLiteral("Auswahl Mitarbeiter"));
    Label1->setStyleSheet(QStringLiteral("color: white;"));

    Combo1 = neu<QComboBox>(Frame1, QStringLiteral("Combo1"), 1320, 1080, 4815, 315);
    // Prepares the list for entries that carry an AdressenID in their text; Command1_Click gets it
    // back with idAus.
    ctl::fürVersteckteIdsEinrichten(Combo1);

    Label2 = neu<QLabel>(Frame1, QStringLiteral("Label2"), 1320, 1950, 4815, 300);
    Label2->setText(QStringLiteral("Passwort eingeben"));
    Label2->setStyleSheet(QStringLiteral("color: white;"));

    Text1 = neu<QLineEdit>(Frame1, QStringLiteral("Text1"), 1320, 2280, 4815, 330);
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setMaxLength(core::maxKennwortlänge);
    Text1->setStyleSheet(QStringLiteral("background-color: #ffffc0;"));

    Command1 = neu<QPushButton>(Frame1, QStringLiteral("Command1"), 2040, 3120, 3375, 495);
    Command1->setText(QStringLiteral("OK"));
    Command1->setEnabled(false);
    // In a Qt dialog an auto-default button can take the Enter key. With this off on both buttons,
    // the default is the one named by setzeStandardknopf.
    Command1->setAutoDefault(false);

    Command2 = neu<QPushButton>(Frame1, QStringLiteral("Command2"), 2040, 3720, 3375, 495);
    Command2->setText(QStringLiteral("Log Out"));
    Command2->setAutoDefault(false);

    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void Ausweisen::Form_Load()
{
    ctl::skalieren(this, ctl::alsArbeitsfenster(this));
    data::ListeFüllen(Combo1, kPersonal, QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    // Without a selection the index is -1, which Text1_Change rejects just like 0, so a name has
    // to be picked first.
    Combo1->setCurrentIndex(-1);
    // Centred after the scaling above, since the position depends on the final sizes.
    data::RahmenZentrieren(Frame1, this);
    Text1->clear();
}

void Ausweisen::Text1_Change()
{
    // Only a change of the password text enables OK, and never for the first
    // entry of the list (the placeholder address).
    if (!Text1->text().isEmpty() && Combo1->currentIndex() > 0) {
        // No handler disables OK again, so it stays enabled when the text is emptied or another
        // name is picked. Command1_Click therefore checks what the fields hold at the click.
        Command1->setEnabled(true);
        setzeStandardknopf(Command1);
    }
}

void Ausweisen::Command1_Click()
{
    auto& z = core::zustand();
    // Read once before the loop, so that all attempts and the final log-in concern the same
    // person.
    const long id = ctl::idAus(Combo1->currentText());
    // A clear-text password is replaced by its hash only while the row still
    // holds the text it was checked against: a password set meanwhile at
    // another workstation is never written over. Then the check runs again
    // on what is stored now.
    for (int versuch = 1;; ++versuch) {
        Wert gespeichert;
        try {
            auto rs = z.Datenbank.öffneRecordset(
                QStringLiteral("SELECT Passwort FROM Adressen WHERE AdressenID = ? AND Personal = True"),
                {static_cast<long long>(id)});
            if (rs.eof()) {
                // deleted meanwhile at another workstation, or no longer staff: no login
                entladen();
                return;
            }
            gespeichert = rs.feld(0);
        } catch (const DbFehler& f) {
            // If the password cannot be read, nobody is logged in and the window stays open.
            dialogs::fehlerMelden(f);
            return;
        }

        // Declared inside the loop, so a hash from an earlier attempt is never carried into the
        // next one.
        QString neuerHash;
        if (!core::kennwortPrüfen(Text1->text(), gespeichert.alsText(), &neuerHash)) {
            dialogs::meldung(QStringLiteral("Passwort falsch!"));
            return;
        }
        if (!neuerHash.isEmpty()) {
            // The password was still stored in clear text: from now on its hash.
            try {
                // The number of changed rows shows whether the stored text was still the one
                // checked; 0 means that the row no longer matches and has to be read again.
                if (z.Datenbank.ausführen(
                        QStringLiteral("UPDATE Adressen SET Passwort = ? WHERE AdressenID = ? AND Personal = True "
                                       "AND Passwort = ?"),
                        {neuerHash, static_cast<long long>(id), gespeichert}) == 0) {
                    // Attempts 1 and 2 go round again and the third gives up, so one click checks
                    // at most three times.
                    if (versuch < 3) continue;
                    return;  // the row keeps changing under the check: no login
                }
            } catch (const DbFehler& f) {
                // A failed write is reported but does not prevent the log-in: the password has
                // already been checked, and the stored text can be replaced at a later log-in.
                dialogs::fehlerMelden(f);
            }
        }
        break;
    }
    // Reached only through the break, after a successful check. The paths that return earlier
    // leave the previous user in place.
    z.AktuellerBenutzer = static_cast<std::int32_t>(id);
    entladen();
}

void Ausweisen::Command2_Click()
{
    core::zustand().AktuellerBenutzer = 0;
    entladen();
}

void anmeldefensterRegistrieren()
{
    // Each name is paired with a function that makes a new window on every call, so two windows of
    // one name share no controls.
    ctl::registrieren(QStringLiteral("Ausweisen"), [] { return new Ausweisen; });
    ctl::registrieren(QStringLiteral("WerBinIch"), [] { return new WerBinIch; });
    ctl::registrieren(QStringLiteral("Berechtigungen"), [] { return new Berechtigungen; });
    ctl::registrieren(QStringLiteral("Passwort"), [] { return new Passwort; });
    // Hands the data layer a function for asking who is at work, so it need not include the
    // windows itself.
    data::setzePersonalfrage(personalErfragen);
}

} // namespace shell
