#include "shell/datumseingabe.h"

#include "platform/controls/aenderung.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/twips.h"

#include <QLabel>
#include <QPushButton>

namespace shell {

namespace ctl = platform::controls;

namespace {

const QString kAuftragsfenster = QStringLiteral("Auftragserfassung");
const QString kTagesformat = QStringLiteral("dd.MM.yyyy");
const QString kTagesanzeige = QStringLiteral("Label28");

QLabel* tagesanzeige()
{
    auto* auftrag = ctl::fenster(kAuftragsfenster);
    return auftrag ? auftrag->findChild<QLabel*>(kTagesanzeige) : nullptr;
}

// The day the label shows, with four or two digits of the year (two digits
// name the year of that century nearest to this year).
QDate angezeigterTag(const QString& text)
{
    const QString t = text.trimmed();
    QDate tag = QDate::fromString(t, kTagesformat);
    if (tag.isValid()) return tag;
    tag = QDate::fromString(t, QStringLiteral("dd.MM.yy"));
    if (!tag.isValid()) return tag;
    const int jahr = QDate::currentDate().year();
    while (tag.year() < jahr - 50) tag = tag.addYears(100);
    return tag;
}

QFont arial(double größe)
{
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSizeF(größe);
    schrift.setBold(true);
    return schrift;
}

} // namespace

Datumseingabe::Datumseingabe() : Fenster(QStringLiteral("Datumseingabe"))
{
    // A fixed small window without close box, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Datumseingabe"));
    setFont(arial(8.25));

    Label1 = ctl::neu<QLabel>(this, QStringLiteral("Label1"), 45, 240, 3795, 315);
    Label1->setText(QStringLiteral("Geben Sie das gewünschte Datum ein!"));
    Label1->setFont(arial(9.75));

    Datum = ctl::neu<ctl::Datumsfeld>(this, QStringLiteral("Datum"), 1410, 585, 975, 255);

    Command1 = ctl::neu<QPushButton>(this, QStringLiteral("Command1"), 360, 975, 1380, 360);
    Command1->setText(QStringLiteral("OK"));
    connect(Command1, &QPushButton::clicked, this, &Datumseingabe::Command1_Click);

    Command2 = ctl::neu<QPushButton>(this, QStringLiteral("Command2"), 2160, 975, 1305, 330);
    Command2->setText(QStringLiteral("Abbrechen"));
    connect(Command2, &QPushButton::clicked, this, &Datumseingabe::Command2_Click);
    setzeAbbruchknopf(Command2);
}

void Datumseingabe::Form_Load()
{
    ctl::setzeFenstergeometrie(this, 5055, 4710, 3930, 1545);
    setFixedSize(size());
    // The prompt starts on the day the order window shows.
    QDate tag;
    if (QLabel* anzeige = tagesanzeige()) tag = angezeigterTag(anzeige->text());
    Datum->setzeDatum(tag.isValid() ? tag : QDate::currentDate());
}

void Datumseingabe::Command1_Click()
{
    // The order window rebuilds its day view when the label changes.
    if (!Datum->istLeer())
        if (auto* auftrag = ctl::fenster(kAuftragsfenster))
            ctl::beschriftungSetzen(auftrag, kTagesanzeige, Datum->datum().toString(kTagesformat));
    Command2_Click();
}

void Datumseingabe::Command2_Click()
{
    entladen();
    if (auto* auftrag = ctl::fenster(kAuftragsfenster)) {
        auftrag->show();
        auftrag->raise();
        auftrag->activateWindow();
    }
}

void DatumseingabeÖffnen()
{
    if (auto* f = ctl::fenster(QStringLiteral("Datumseingabe"))) {
        f->show();
        f->raise();
        f->activateWindow();
    }
}

} // namespace shell
