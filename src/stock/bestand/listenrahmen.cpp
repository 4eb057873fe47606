// The stock window's printed lists: the print choice frame of the price
// list, the entries of "&Drucke" and the progress frame the three lists share.
#include "stock/bestand/bestandserfassung.h"

#include "core/rechte.h"
#include "data/listen.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/twips.h"
#include "stock/bestand/intern.h"
#include "platform/print/drucker.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>

namespace stock {

namespace ctl = platform::controls;
using platform::db::DbFehler;
using namespace intern;

namespace {

// The right of the price list at the level, with its message.
bool preislistenrecht(short stufe)
{
    try {
        return core::istBerechtigt(QStringLiteral("PreislisteDrucken"), stufe, true) != 0;
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return false;  // an unreadable rights row allows nothing
    }
}

} // namespace

namespace intern {

void listenschrift(double größe, bool fett)
{
    auto& p = platform::print::drucker();
    p.setzeSchriftname(QStringLiteral("Arial"));
    p.setzeSchriftgröße(größe);
    p.setzeFett(fett);
}

std::vector<Listengruppe> listengruppen()
{
    std::vector<Listengruppe> gruppen;
    try {
        auto rs = db().öffneRecordset(QStringLiteral(
            "SELECT ArtikelgruppenID, Artikelgruppe FROM Artikelgruppen WHERE gelöscht = False ORDER BY Artikelgruppe"));
        for (; !rs.eof(); rs.nächsterDatensatz())
            gruppen.push_back({static_cast<long>(rs.feld(0).alsGanzzahl()), rs.feld(1).alsText()});
    } catch (const DbFehler&) {
        // Passed over, as every failure of the lists: they print what they read.
    }
    return gruppen;
}

} // namespace intern

void Bestandserfassung::listenrahmenAufbauen()
{
    Check3 = ctl::neu<QCheckBox>(Frame7, QStringLiteral("Check3"), 360, 420, 1800, 255);
    Check3->setText(QStringLiteral("Artikel"));
    Check5 = ctl::neu<QCheckBox>(Frame7, QStringLiteral("Check5"), 2520, 420, 1800, 255);
    Check5->setText(QStringLiteral("Systeme"));
    Command15 = ctl::knopf(Frame7, QStringLiteral("Command15"), QStringLiteral("OK"), 240, 960, 2040, 495);
    Command16 = ctl::knopf(Frame7, QStringLiteral("Command16"), QStringLiteral("Abbrechen"), 2490, 960, 2040, 495);
}

void Bestandserfassung::listenVerbinden()
{
    using B = Bestandserfassung;
    connect(PreislisteDrucken, &QAction::triggered, this, &B::PreislisteDrucken_Click);
    connect(PreislisteErstellen, &QAction::triggered, this, &B::PreislisteErstellen_Click);
    connect(Command15, &QPushButton::clicked, this, &B::Command15_Click);
    connect(Command16, &QPushButton::clicked, this, &B::Command16_Click);
    connect(DateiDruckeBestandsliste, &QAction::triggered, this, &B::DateiDruckeBestandsliste_Click);
    connect(DateiDruckeVersicherungsliste, &QAction::triggered, this, &B::DateiDruckeVersicherungsliste_Click);
}

void Bestandserfassung::PreislisteDrucken_Click()
{
    if (!preislistenrecht(1)) return;
    menutod();
    rahmenÖffnen(Frame7, Command15, Command16);
    Check3->setChecked(true);
    Check5->setChecked(true);
}

void Bestandserfassung::PreislisteErstellen_Click()
{
    if (!preislistenrecht(3)) return;
    if (ctl::Fenster* preise = ctl::fenster(QStringLiteral("Preise"))) ctl::zeigen(preise);
    entladen();
}

void Bestandserfassung::Command16_Click()
{
    rahmenSchließen(Frame7);
    menuwach();
}

void Bestandserfassung::fortschrittZeigen()
{
    data::RahmenZentrieren(Frame6, this);
    QApplication::processEvents();
}

void Bestandserfassung::fortschrittBeginnen(int maximum)
{
    ProgressBar1->setMinimum(0);
    // A bar without steps stays empty (a maximum of 0 would show it busy).
    ProgressBar1->setMaximum(maximum > 0 ? maximum : 1);
    ProgressBar1->setValue(0);
}

void Bestandserfassung::fortschrittSchritt()
{
    if (ProgressBar1->value() < ProgressBar1->maximum()) ProgressBar1->setValue(ProgressBar1->value() + 1);
}

void Bestandserfassung::fortschrittVerbergen() { Frame6->hide(); }

} // namespace stock
