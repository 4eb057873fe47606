// The designed invoice of the order shown in the order window agrees with
// the calculation window to the cent, and its print ticks "berechnet" in the
// window.
#include "umgebung.h"

#include "print/druckoptionen.h"
#include "print/druckvorsch.h"
#include "print/entwurf.h"

#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace kalkulationstest {
namespace {

namespace pp = platform::print;

class KalkulationUndRechnung : public MitKalkulation {};

TEST_F(KalkulationUndRechnung, EndbetragAufDenCent)
{
    auto s = [](const char* t) { return QString::fromUtf8(t); };
    const long bühne = bereich(s("Bühne"), n);
    const long licht = bereich(s("Licht"), n);
    auto pos = [&](long b, int herkunft, const char* text, int anzahl, double tage, double preis, int steuer) {
        position({{s("BereichID"), Wert(b)}, {s("HerkunftID"), herkunft}, {s("ArtikelID"), 9999},
                  {s("Artikel"), s(text)}, {s("Rechnungstext"), s(text)}, {s("Anzahl"), anzahl}, {s("Tage"), tage},
                  {s("Preis"), preis}, {s("Kosten"), 0.0}, {s("Steuer"), steuer}});
    };
    // Sub-cent amounts on every tax code, a missing article, project labour
    // and a position in an area without a row.
    pos(bühne, 1, "Verschollen", 3, 1, 3.3333, 2);
    pos(bühne, 6, "Handzeile", 1, 1.5, 0.33, 1);
    pos(bühne, 30, "Projekt: Arbeit", 2, 1, 45.555, 0);
    pos(licht, 5, "Techniker", 1, 2.4, 31.17, 2);
    pos(999, 0, "Irgendwas", 7, 1, 1.4286, 1);
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    const QString endbetrag = k->Label32->text();
    EXPECT_EQ(endbetrag, QStringLiteral("203,25"));

    pp::AufzeichnungsZiel papier;
    pp::DruckerErsatz ersatz(papier);
    print::entwurfsfensterRegistrieren();
    QTimer optionen;
    QObject::connect(&optionen, &QTimer::timeout, [&] {
        auto* d = dynamic_cast<print::Druckoptionen*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        optionen.stop();
        QTest::mouseClick(d->Command13, Qt::LeftButton);
    });
    optionen.start(5);
    bool erste = true;
    ASSERT_EQ(print::EntwurfDrucken(11, erste, 0, pp::drucker(), false), print::Druckergebnis::gedruckt);
    ASSERT_TRUE(papier.text(QStringLiteral("Endbetrag")));
    QStringList endzeile;
    for (const auto& v : papier.vorgänge(pp::Vorgangsart::Text))
        if (v.y1 == papier.text(QStringLiteral("Endbetrag"))->y1)
            endzeile << v.text;
    EXPECT_TRUE(endzeile.contains(endbetrag)) << endzeile.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(f->berech->isChecked());
    EXPECT_EQ(spalte(QStringLiteral("offen"), n), QStringLiteral("203.25"));
}

} // namespace
} // namespace kalkulationstest
