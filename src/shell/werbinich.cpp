/*
 * Builds and runs the modal window in which a staff member is picked, and hands the chosen ID back
 * to the caller. The hidden label PersonalID links the two halves: the click handlers write the
 * answer into it, and its change signal ends the event loop in personalErfragen. Negative text
 * means still waiting, zero cancelled, a positive number the person. The handlers leave the window
 * open; personalErfragen unloads it once the loop has ended.
 */
#include "shell/werbinich.h"

#include "data/listen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"

#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>

namespace shell {

namespace ctl = platform::controls;

namespace {

// The coordinates in the constructor use this unscaled space too: Combo1 and Command8 both end at
// 4050, 510 short of the right edge.
constexpr double kBreite = 4560;  // design size in twips
constexpr double kHöhe = 1680;

QFont schrift(const QString& name)
{
    QFont f(name);
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

} // namespace

WerBinIch::WerBinIch() : Fenster(QStringLiteral("WerBinIch"))
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The asking handler waits for the answer: nothing else of the program
    // takes input meanwhile, so no selection changes under it.
    setWindowModality(Qt::ApplicationModal);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
    setPalette(p);
    setAutoFillBackground(true);

    Label1 = ctl::neu<QLabel>(this, QStringLiteral("Label1"), 480, 225, 3405, 315);
    Label1->setText(QStringLiteral("Identifizieren Sie sich!"));
    Label1->setFont(schrift(QStringLiteral("Comic Sans MS")));
    Label1->setStyleSheet(QStringLiteral("color: #ffff00; background: transparent;"));

    Combo1 = ctl::neu<QComboBox>(this, QStringLiteral("Combo1"), 480, 600, 3570, 315);
    Combo1->setFont(schrift(QStringLiteral("Arial")));
    ctl::fürVersteckteIdsEinrichten(Combo1);

    Command6 = ctl::neu<QPushButton>(this, QStringLiteral("Command6"), 480, 1100, 1725, 360);
    Command6->setText(QStringLiteral("OK"));
    Command6->setFont(schrift(QStringLiteral("Comic Sans MS")));
    Command6->setStyleSheet(QStringLiteral("background-color: #c0c0c0;"));
    // Command6_Click does not check for a selection, so OK stays disabled until Combo1_Click has
    // run.
    Command6->setEnabled(false);
    Command6->setAutoDefault(false);

    Command8 = ctl::neu<QPushButton>(this, QStringLiteral("Command8"), 2325, 1100, 1725, 360);
    Command8->setText(QStringLiteral("Abbrechen"));
    Command8->setFont(schrift(QStringLiteral("Comic Sans MS")));
    Command8->setStyleSheet(QStringLiteral("background-color: #c0c0c0;"));
    Command8->setAutoDefault(false);

    PersonalID = ctl::neu<ctl::Beschriftung>(this, QStringLiteral("PersonalID"), 75, 75, 1215, 255);
    PersonalID->hide();

    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    setzeAbbruchknopf(Command8);
}

void WerBinIch::Form_Load()
{
    // Centred on the screen by the design size; then controls and window
    // scaled, the position kept.
    const auto b = ctl::bildschirm();
    const auto f = ctl::dialogFaktoren();
    ctl::skalieren(this, f);
    // With a screen 28800 twips wide and a factor of 1.25, the left edge is (28800 - 4560) / 2 =
    // 12120 and the width 5700: the window grows to the right and downwards.
    ctl::setzeFenstergeometrie(this, (b.breiteTwips() - kBreite) / 2, (b.höheTwips() - kHöhe) / 2,
                               kBreite * f.horizontal, kHöhe * f.vertikal);
    // IDs above 1 only, so no entry can collide with the answers 0 and -1.
    data::ListeFüllen(Combo1, QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Personal = true AND AdressenID > 1 "
                                             "ORDER BY Suchname"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    // Nothing chosen; from now on a choice enables OK.
    Combo1->setCurrentIndex(-1);
    // Connected only after filling and clearing the list; earlier, an index change from the
    // filling could enable OK with nothing chosen.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) Combo1_Click();
    });
    Combo1->setFocus();
}

void WerBinIch::Combo1_Click()
{
    Command6->setEnabled(true);
    setzeStandardknopf(Command6);
}

void WerBinIch::Command6_Click()
{
    // Passing through -1 makes the ID a change of text even if the label already held it. The
    // waiting handler ignores the -1.
    PersonalID->setText(QStringLiteral("-1"));
    // The ID is taken out of the text of the chosen entry.
    PersonalID->setText(QString::number(ctl::idAus(Combo1->currentText())));
}

void WerBinIch::Command8_Click()
{
    // This only tells the waiting loop to quit; the rest of this method still runs before
    // personalErfragen continues.
    PersonalID->setText(QStringLiteral("0"));
    if (ctl::istGeladen(QStringLiteral("Verlustbeträge")))
        if (auto* verlust = ctl::fenster(QStringLiteral("Verlustbeträge"))) verlust->entladen();
}

long personalErfragen()
{
    // The QPointer turns null if the window is destroyed during the wait, which the check before
    // unloading relies on.
    QPointer<WerBinIch> fenster = dynamic_cast<WerBinIch*>(ctl::fenster(QStringLiteral("WerBinIch")));
    if (!fenster) return 0;
    // Shown in front and active, so that the staff list has the focus and
    // takes the keys at once.
    ctl::zeigen(fenster);
    // Clears an earlier answer before the handler is connected.
    fenster->PersonalID->setText(QStringLiteral("-1"));
    fenster->Combo1->setFocus();

    long antwort = 0;
    QEventLoop warten;
    const auto gelesen = QObject::connect(fenster->PersonalID, &ctl::Beschriftung::textGeaendert, &warten,
                                          [&](const QString& text) {
                                              // Text that is no number converts to 0 and so counts
                                              // as cancelled.
                                              const long zahl = text.trimmed().toLong();
                                              if (zahl < 0) return;
                                              antwort = zahl;
                                              warten.quit();
                                          });
    // Gone without an answer (the program ends): cancelled.
    QObject::connect(fenster, &QObject::destroyed, &warten, &QEventLoop::quit);
    warten.exec();
    // From here on the answer is fixed: text set while unloading no longer reaches it.
    QObject::disconnect(gelesen);

    if (fenster) fenster->entladen();
    return antwort;
}

} // namespace shell
