// The frame "Sicherheitskopie": the safety copy and the compaction at start,
// and the folder list it chooses the copies' folder in.
#include "shell/einstellungen/einstellungen_fenster.h"
#include "shell/einstellungen/intern.h"

#include "platform/pfad.h"
#include "platform/controls/twips.h"
#include "platform/settings/einstellungen.h"
#include "core/zustand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace shell {

namespace ctl = platform::controls;
namespace settings = platform::settings;
using namespace einstellungsfenster;

// The list doubles as folder browser and folder value: its rows are for navigating, and pfad_
// holds the folder that Command6_Click stores.
Verzeichnisliste::Verzeichnisliste(QWidget* parent) : QListWidget(parent)
{
    // A row's text is only an indented name, so the full path travels in its UserRole data. It is
    // copied out as a string first, because setzePfad clears the list and thereby deletes the
    // activated row.
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* eintrag) { setzePfad(eintrag->data(Qt::UserRole).toString()); });
}

void Verzeichnisliste::setzePfad(const QString& pfad)
{
    // An absolute path without ".." or doubled separators lets the climb to the root below run
    // folder by folder.
    const QString sauber = QDir::cleanPath(QDir(platform::pfad::normal(pfad)).absolutePath());
    // Native separators make pfad_ comparable with the entries of Drive1, which are built the same
    // way.
    pfad_ = QDir::toNativeSeparators(sauber);
    clear();

    // The folders from the root down to the current one ...
    QStringList kette;
    // Climbs by cdUp and prepends, so C:/Daten/Kopie yields C:/, C:/Daten, C:/Daten/Kopie. The
    // climb also ends where a parent does not exist.
    for (QDir d(sauber);; ) {
        kette.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    int tiefe = 0;
    QListWidgetItem* aktuell = nullptr;
    for (const QString& ordner : kette) {
        // dirName is empty for a root, so the root shows its path instead.
        const QString name = QDir(ordner).isRoot() ? QDir::toNativeSeparators(ordner) : QDir(ordner).dirName();
        auto* e = new QListWidgetItem(QString(tiefe * 2, QLatin1Char(' ')) + name, this);
        e->setData(Qt::UserRole, QDir::toNativeSeparators(ordner));
        aktuell = e;
        ++tiefe;
    }
    // ... then its subfolders.
    const QStringList unter = QDir(sauber).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // tiefe now stands one step below the current folder: six blanks under C:\Daten\Kopie.
    for (const QString& name : unter) {
        auto* e = new QListWidgetItem(QString(tiefe * 2, QLatin1Char(' ')) + name, this);
        e->setData(Qt::UserRole, QDir::toNativeSeparators(QDir(sauber).filePath(name)));
    }
    // Making a row current does not activate it, so setzePfad is not entered again.
    if (aktuell) setCurrentItem(aktuell);
}

void Einstellungen::sicherheitskopieAufbauen()
{
    // Frame "Sicherheitskopie".
    RahmenSicherheitskopie = rahmen(this, "RahmenSicherheitskopie", QStringLiteral("Sicherheitskopie"), 7800, 6360);
    Check1 = ctl::neu<QCheckBox>(RahmenSicherheitskopie, QStringLiteral("Check1"), 240, 360, 7320, 315);
    Check1->setText(QStringLiteral("Bei jedem Programmstart Sicherheitskopie erstellen"));
    Check5 = ctl::neu<QCheckBox>(RahmenSicherheitskopie, QStringLiteral("Check5"), 240, 780, 7320, 315);
    Check5->setText(QStringLiteral("Bei jedem Programmstart Datenbank warten"));
    beschriftung(RahmenSicherheitskopie, QStringLiteral("Laufwerk"), 240, 1350, 1800, 285);
    Drive1 = ctl::neu<QComboBox>(RahmenSicherheitskopie, QStringLiteral("Drive1"), 2160, 1320, 5400, 315);
    // Filled before the connect below: the first entry changes the current index, and
    // Drive1_Change would then reach for Dir1, which is not built yet.
    for (const QFileInfo& laufwerk : QDir::drives())
        Drive1->addItem(QDir::toNativeSeparators(laufwerk.absolutePath()));
    connect(Drive1, &QComboBox::currentIndexChanged, this, &Einstellungen::Drive1_Change);
    beschriftung(RahmenSicherheitskopie, QStringLiteral("Verzeichnis"), 240, 1830, 1800, 285);
    Dir1 = ctl::neu<Verzeichnisliste>(RahmenSicherheitskopie, QStringLiteral("Dir1"), 2160, 1800, 5400, 3600);
    Command6 = knopf(RahmenSicherheitskopie, "Command6", QStringLiteral("OK"), 2160, 5640, 1800, 495, kSpeichert);
    Command5 = knopf(RahmenSicherheitskopie, "Command5", QStringLiteral("Abbrechen"), 4200, 5640, 1800, 495, kSchliesst);
    connect(Command6, &QPushButton::clicked, this, &Einstellungen::Command6_Click);
    connect(Command5, &QPushButton::clicked, this, &Einstellungen::Rahmenweg);
}

void Einstellungen::Sicherheitskopie_Click()
{
    Rahmenweg();
    Check1->setChecked(settings::lesen(QStringLiteral("Pfade"), QStringLiteral("Safety")) == QStringLiteral("true"));
    // An empty folder means the data folder, as the start-up takes it.
    QString ordner = settings::lesen(QStringLiteral("Pfade"), QStringLiteral("Sicherheitskopie"));
    // Fallbacks in order: the stored folder, the data folder, the user's home folder.
    if (ordner.isEmpty()) ordner = core::zustand().Datenpfad;
    if (ordner.isEmpty()) ordner = QDir::homePath();
    Dir1->setzePfad(ordner);
    {
        // Without the blocker, choosing the matching drive would run Drive1_Change and replace the
        // stored folder by the drive's root.
        const QSignalBlocker still(Drive1);
        for (int i = 0; i < Drive1->count(); ++i) {
            if (Dir1->pfad().startsWith(Drive1->itemText(i), Qt::CaseInsensitive)) Drive1->setCurrentIndex(i);
        }
    }
    Check5->setChecked(settings::lesen(QStringLiteral("Pfade"), QStringLiteral("Datenwartung")) ==
                       QStringLiteral("true"));
    rahmenZeigen(RahmenSicherheitskopie, Command6, Command5);
}

void Einstellungen::Drive1_Change(int index)
{
    // An index of -1 means that no drive is chosen.
    if (index < 0) return;
    // A drive that cannot be read leaves the folder list as it is.
    const QString laufwerk = Drive1->itemText(index);
    if (QDir(laufwerk).isReadable()) Dir1->setzePfad(laufwerk);
}

void Einstellungen::Command6_Click()
{
    // Stores the folder last opened in the list; a subfolder merely highlighted but not activated
    // does not count.
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Sicherheitskopie"), Dir1->pfad());
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Safety"),
                        Check1->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Datenwartung"),
                        Check5->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
    Rahmenweg();
}

} // namespace shell
