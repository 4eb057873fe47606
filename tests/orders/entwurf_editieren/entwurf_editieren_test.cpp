// The invoice layout opened from the order window's "Editieren": the order
// window put away, the designer beside its preview for the invoice with the
// built-in first page listed, and the way back to the order.
#include "orders/fenster/umgebung.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "print/dialoge/druckvorsch.h"
#include "print/entwerfen/entwurfsfenster.h"
#include "support/oberflaeche.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

namespace auftragstest {
namespace {

namespace ctl = platform::controls;
namespace pp = platform::print;

class EntwurfEditieren : public MitAuftragsfenster {
protected:
    pp::AufzeichnungsZiel seite{QSizeF(105, 148.5)};
    std::optional<print::VorschauErsatz> ersatz;

    void SetUp() override
    {
        MitAuftragsfenster::SetUp();
        print::entwurfsfensterRegistrieren();
        ersatz.emplace(seite);
    }
    void TearDown() override
    {
        ersatz.reset();
        MitAuftragsfenster::TearDown();
    }
};

TEST_F(EntwurfEditieren, RechnungAusDemAuftragsfenster)
{
    const long nr = auftrag({{QStringLiteral("Titel"), QStringLiteral("Gala")}});
    rechte(3);
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET [AusdruckRechnung] = 3"));
    öffnen();
    ASSERT_TRUE(core::auftragÖffnen(static_cast<std::int32_t>(nr)));
    warten();
    f->findChild<QAction*>(QStringLiteral("NeueRechnungEditieren"))->trigger();
    warten();

    auto* d = dynamic_cast<print::DruckeEntwerfen*>(ctl::fenster(QStringLiteral("DruckeEntwerfen")));
    ASSERT_TRUE(d);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Druckvorsch"))->isVisible());
    EXPECT_EQ(d->Label2->text(), QStringLiteral("0"));
    EXPECT_EQ(d->Label4->text(), QStringLiteral("11"));
    EXPECT_EQ(d->Label7->text(), QStringLiteral("0"));
    EXPECT_EQ(d->StatusBar1->text(1), QStringLiteral("Rechnung"));
    EXPECT_TRUE(d->Option1->isChecked());
    // Beside the preview, which stands at the right edge: 15360 twips wide.
    const QRectF v = ctl::fenstergeometrie(ctl::fenster(QStringLiteral("Druckvorsch")));
    const QRectF g = ctl::fenstergeometrie(d);
    EXPECT_NEAR(g.left(), 0, 15);
    EXPECT_NEAR(g.right(), v.left(), 30);
    EXPECT_NEAR(g.height(), v.height(), 15);
    // The built-in first page of the invoice, drawn and listed.
    QStringList namen;
    for (int i = 0; i < d->List1->count(); ++i)
        namen << ctl::textAus(d->List1->item(i)->text());
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Artikeltabelle"), QStringLiteral("Auftragnr"),
                                  QStringLiteral("Datum"), QStringLiteral("Kundenadresse"),
                                  QStringLiteral("Mitteilung"), QStringLiteral("Rechnung-Nr."),
                                  QStringLiteral("Sachbearbeiter"), QStringLiteral("SeiteSeitennnummerierung"),
                                  QStringLiteral("Veranstaltungstitel")}));
    EXPECT_TRUE(seite.text(QStringLiteral("hier erscheint die zusätzliche Mitteilung:")));
    EXPECT_EQ(seite.vorgänge(pp::Vorgangsart::Dokumentende).size(), 0);

    // Back to the order: the designer and its preview closed.
    ASSERT_TRUE(testumgebung::menüeintragKlicken(d->Menüleiste, d->Datei, d->DateiAuftragserfassung));
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("DruckeEntwerfen")));
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Druckvorsch")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->AuftragNr->text(), QString::number(nr));
}

} // namespace
} // namespace auftragstest
