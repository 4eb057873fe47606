/*
 * Prepares a rental article that needs cables and plays the user in the accessory window. SetUp()
 * enters the data, spotBuchen() books the article in the calculation window and stores the window
 * this opens in b, and zeilen(), zelle() and eintippen() read or operate b. So the calculation
 * window has to be open before spotBuchen(), and spotBuchen() has to succeed before those three
 * are called.
 */
#include "umgebung.h"

#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"

#include <QApplication>

namespace zubehoertest {

namespace ctl = platform::controls;

void MitZubehör::SetUp()
{
    MitBuchung::SetUp();
    kabel = artikel(QStringLiteral("Kabel"), gTon, {{QStringLiteral("Preis"), 1.5}, {QStringLiteral("Rechnungstext"), QStringLiteral("Kabel 5 m")}});
    zubehör(aSpot, 1, kabel, 1, 2);
}

void MitZubehör::zubehör(long besitzer, int besitzerArt, long artikel, int art, int anzahl)
{
    einfügen(QStringLiteral("Zubehör"), {{QStringLiteral("zuArtikelID"), Wert(besitzer)}, {QStringLiteral("ZuHerkunftID"), besitzerArt},
                                         {QStringLiteral("ArtikelID"), Wert(artikel)}, {QStringLiteral("HerkunftID"), art},
                                         {QStringLiteral("Anzahl"), anzahl}, {QStringLiteral("gelöscht"), false}});
}

void MitZubehör::spotBuchen(const QString& anzahl)
{
    ASSERT_NO_FATAL_FAILURE(artikelEintragen(QStringLiteral("Licht"), QStringLiteral("Scheinwerfer"), anzahl));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("ZubehörBuchen")));
    // dynamic_cast gives null for a window of another type, which the next line catches.
    b = dynamic_cast<orders::ZubehörBuchen*>(ctl::fenster(QStringLiteral("ZubehörBuchen")));
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible());
}

QStringList MitZubehör::zeilen() const
{
    QStringList z;
    for (int r = 2; r < b->Zubehörtabelle->zeilen(); ++r) {
        QStringList zellen;
        for (int s = 0; s < 6; ++s) zellen << b->Zubehörtabelle->text(r, s);
        z << zellen.join(QLatin1Char('|'));
    }
    return z;
}

void MitZubehör::zelle(int zeile, int spalte)
{
    ctl::Gitter* g = b->Zubehörtabelle;
    const QModelIndex i = g->model()->index(zeile, spalte);
    // A row scrolled out of view has no point in the viewport to click.
    g->scrollTo(i);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    warten();
}

void MitZubehör::eintippen(const QString& text, Qt::Key taste)
{
    ASSERT_TRUE(b->Text1->isVisible());
    b->Text1->selectAll();
    if (!text.isEmpty()) QTest::keyClicks(b->Text1, text);
    QTest::keyClick(b->Text1, taste);
    warten();
}

void MitZubehör::setzen(QCheckBox* kästchen, bool an)
{
    // Clicked only if the state differs, as a click toggles; the point lies on the box at the left
    // edge.
    if (kästchen->isChecked() != an) QTest::mouseClick(kästchen, Qt::LeftButton, {}, QPoint(6, kästchen->height() / 2));
    warten();
    ASSERT_EQ(kästchen->isChecked(), an);
}

} // namespace zubehoertest
