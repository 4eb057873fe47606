// A new purchase article from the receipt window: the purchasing window's
// article panel opens in new mode in the group last opened in the tree. The
// receipt window stays locked while the panel is open and is unlocked when
// the panel closes (stored or cancelled) or the purchasing window goes.
#include "purchasing/wareneingang/wareneingang.h"

#include "core/rechte.h"
#include "data/listen.h"
#include "platform/controls/listeneintrag.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace purchasing {

namespace ctl = platform::controls;

void WareneingangEinkauf::ArtikelNeu_Click()
{
    if (!core::istBerechtigt(QStringLiteral("AngeboteEinkauf"), 3, true)) return;
    ctl::Fenster* material = ctl::fenster(QStringLiteral("Materialdaten"));
    if (!material) return;
    ctl::zeigen(material);
    material->setProperty("Editiermodus", false);
    auto* panel = material->findChild<QGroupBox*>(QStringLiteral("Frame4"));
    auto* einheiten = material->findChild<QComboBox*>(QStringLiteral("Combo3"));
    auto* gruppen = material->findChild<QComboBox*>(QStringLiteral("Combo1"));
    if (!panel || !einheiten || !gruppen) return;
    menutod();
    panel->setTitle(QStringLiteral("Neuer Artikel"));
    for (int i = 0; i <= 8; ++i)
        if (auto* t = material->findChild<QLineEdit*>(QStringLiteral("Text2_%1").arg(i))) t->clear();
    for (int i = 1; i <= 3; ++i) {
        if (auto* t = material->findChild<QLineEdit*>(QStringLiteral("Text2_%1").arg(i))) t->hide();
        if (auto* l = material->findChild<QLabel*>(QStringLiteral("Label5_%1").arg(11 + i))) l->hide();
    }
    data::ListeFüllen(einheiten, QStringLiteral("SELECT Masseinheit, MasseinheitID FROM Masseinheiten WHERE gelöscht = false"),
                      QStringLiteral("Masseinheit"), QStringLiteral("MasseinheitID"));
    data::ListeFüllen(gruppen,
                      QStringLiteral("SELECT Artikelgruppe, ArtikelgruppenID FROM ArtikelgruppenEinkauf WHERE gelöscht = false "
                                     "ORDER BY Artikelgruppe"),
                      QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
    einheiten->setCurrentIndex(-1);
    if (einheiten->count() > 0) einheiten->setCurrentIndex(0);
    if (auto* t = material->findChild<QLineEdit*>(QStringLiteral("Text2_5"))) t->setText(QStringLiteral("1"));
    gruppen->setCurrentIndex(-1);
    if (AktuelleArtikelgruppe > 0) {
        for (int i = 0; i < gruppen->count(); ++i) {
            if (ctl::idAus(gruppen->itemText(i)) == AktuelleArtikelgruppe) {
                gruppen->setCurrentIndex(i);
                break;
            }
        }
    }
    data::RahmenZentrieren(panel, material);
    artikelpanelBeobachten(material, panel);
}

void WareneingangEinkauf::artikelpanelBeobachten(QWidget* materialdaten, QWidget* panel)
{
    if (artikelpanel_) artikelpanel_->removeEventFilter(this);
    artikelpanel_ = panel;
    panel->installEventFilter(this);
    // Leaving the purchasing window closes its panel with it.
    connect(materialdaten, &QObject::destroyed, this, [this] {
        if (!artikelpanel_) return;
        artikelpanel_ = nullptr;
        menuwach();
    });
}

} // namespace purchasing
