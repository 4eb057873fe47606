/*
 * Lays out a small dialog with two masked entries and stores the password typed there once both
 * entries agree. The constructor builds the controls from twips coordinates and ties the button to
 * Command1_Click, which checks the input, hands it to core and unloads the window. Rejected input
 * empties both entries through eingabenLeeren, while a database error leaves them filled for
 * another try.
 */
#include "shell/passwort_fenster.h"

#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "core/kennwort.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace shell {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;

namespace {

// Counted in QChar units as QString::size does: "abcd" gives 4 and is refused, "abcde" passes.
// Label3 spells the limit out as text, so both change together.
constexpr int kMindestlänge = 5;

QFont arial(double größe)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(größe);
    f.setBold(true);
    return f;
}

QLabel* beschriftung(QWidget* fenster, const QString& name, const QString& text, double l, double t, double b,
                     double h)
{
    auto* label = ctl::neu<QLabel>(fenster, name, l, t, b, h);
    label->setText(text);
    return label;
}

// The length limit works while typing, which is why Command1_Click tests only the lower bound.
QLineEdit* eingabe(QWidget* fenster, const QString& name, double l, double o, double b, double h)
{
    auto* t = ctl::neu<QLineEdit>(fenster, name, l, o, b, h);
    t->setEchoMode(QLineEdit::Password);
    t->setMaxLength(core::maxKennwortlänge);
    t->setStyleSheet(QStringLiteral("background-color: #ffffc0;"));
    return t;
}

} // namespace

Passwort::Passwort() : Fenster(QStringLiteral("Passwort"))
{
    // Not scaled: the design size as it stands.
    setWindowTitle(QStringLiteral("Passwortschutz"));
    setFont(arial(8.25));
    resize(ctl::twipsZuPixelX(6705), ctl::twipsZuPixelY(3045));

    Label1 = beschriftung(this, QStringLiteral("Label1"),
                          QStringLiteral("Es wurde noch kein Administratorpasswort hinterlegt!"), 195, 210, 6150, 285);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(arial(9.75));

    Label2 = beschriftung(this, QStringLiteral("Label2"), QStringLiteral("Passwort eingeben"), 255, 1335, 1770, 255);
    Text1 = eingabe(this, QStringLiteral("Text1"), 2625, 1290, 1665, 345);
    Label3 = beschriftung(this, QStringLiteral("Label3"), QStringLiteral("mindestens 5 Zeichen maximal 15 Zeichen"), 4470,
                          1305, 2040, 420);
    Label3->setWordWrap(true);

    Label4 = beschriftung(this, QStringLiteral("Label4"), QStringLiteral("Passwort wiederholen"), 255, 1875, 2085, 255);
    Text2 = eingabe(this, QStringLiteral("Text2"), 2625, 1830, 1680, 345);

    Command1 = ctl::neu<QPushButton>(this, QStringLiteral("Command1"), 1950, 2370, 2820, 495);
    Command1->setText(QStringLiteral("OK"));
    setzeStandardknopf(Command1);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Passwort::eingabenLeeren()
{
    Text1->clear();
    Text2->clear();
}

// The comparison runs before the length test, so "abc" against "abd" is reported as a failed
// repetition, not as too short. Two empty entries are equal and fall through to the length test,
// which refuses them.
void Passwort::Command1_Click()
{
    auto abweisen = [this](const QString& meldung) {
        dialogs::meldung(meldung);
        eingabenLeeren();
        Text1->setFocus();
    };
    if (Text1->text() != Text2->text()) {
        abweisen(QStringLiteral("Fehler bei der Passwortwiederholung"));
        return;
    }
    if (Text1->text().size() < kMindestlänge) {
        abweisen(QStringLiteral("Passwort zu kurz"));
        return;
    }
    try {
        core::administratorPasswortSetzen(Text1->text());
    } catch (const DbFehler& f) {
        // Not stored: the window stays open with what was typed.
        dialogs::fehlerMelden(f);
        return;
    }
    // Reached only when storing threw nothing; each refusal above returns with the window still
    // open.
    entladen();
}

} // namespace shell
