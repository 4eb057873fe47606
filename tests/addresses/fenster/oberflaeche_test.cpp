// What the user sees and types in the address window: captions that fit,
// frames that hide the fields under them, and the search hits that keep the
// focus while they are shown.
#include "umgebung.h"

#include "platform/controls/fenster.h"
#include "platform/controls/twips.h"
#include "support/oberflaeche.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace adresstest {

class AdressenfensterOberflaeche : public MitAdressfenster {
protected:
    // Three addresses in Bonn: a search in "Ort" shows them as hits.
    void dreiTreffer()
    {
        for (const char* name : {"Acker", "Huber", "Zander"})
            adresse(QString::fromUtf8(name), {{QStringLiteral("Ort"), QStringLiteral("Bonn")}});
    }
    QLabel* beschriftungVor(QLineEdit* feld)
    {
        for (QLabel* l : feld->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->geometry().right() < feld->x() && l->geometry().bottom() >= feld->y() && l->y() <= feld->y() + 10)
                return l;
        return nullptr;
    }
};

TEST_F(AdressenfensterOberflaeche, BeschriftungenPassenInIhreFelder)
{
    öffnen();
    f->Personal->setChecked(true);  // the staff data captions too
    warten();
    EXPECT_EQ(beschriftungVor(f->Anrede)->text(), QStringLiteral("Anrede / Firma"));
    EXPECT_EQ(beschriftungVor(f->LieferantenNr)->text(), QStringLiteral("Lieferantennr"));
    EXPECT_LE(testumgebung::textÜberstand(beschriftungVor(f->Anrede)), 0);
    EXPECT_LE(testumgebung::textÜberstand(beschriftungVor(f->LieferantenNr)), 0);
    EXPECT_EQ(testumgebung::abgeschnitteneBeschriftungen(f), "");
}

// The screens offices use: the window is laid out anew on each, and the
// captions fit on all of them (5:4 is the narrowest for the text).
TEST_F(AdressenfensterOberflaeche, BeschriftungenPassenAufJedemBildschirm)
{
    for (const auto& [breite, höhe] : {std::pair{1024, 768}, {1280, 1024}, {1600, 1200}, {1920, 1080}}) {
        SCOPED_TRACE(testing::Message() << breite << "x" << höhe);
        platform::controls::setzeBildschirm(platform::controls::Bildschirm{breite, höhe, 96, 96});
        öffnen();
        f->Personal->setChecked(true);
        warten();
        EXPECT_EQ(testumgebung::abgeschnitteneBeschriftungen(f), "");
        platform::controls::alleFensterVerwerfen();
    }
}

TEST_F(AdressenfensterOberflaeche, TrefferVerdeckenDieFelderUndHaltenDenFokus)
{
    dreiTreffer();
    öffnen();
    f->Option[8]->setChecked(true);
    tippen(f->Text1, QStringLiteral("Bonn"));
    QStringList vorher;
    const QList<QLineEdit*> felder = f->Frame5->findChildren<QLineEdit*>() << f->Suchname;
    for (QLineEdit* feld : felder) vorher << feld->text();
    f->Ort->setFocus();  // where the user was before
    QTest::mouseClick(f->Befehl1, Qt::LeftButton);
    warten();
    ASSERT_TRUE(f->Frame7->isVisible());

    // The frame hides the captions of the fields it lies over.
    const auto d = testumgebung::durchsicht(f, f->Frame7);
    EXPECT_GT(d.verdeckt, 0);
    EXPECT_GT(d.unterRahmen, 0);
    EXPECT_EQ(d.punkte, 0);

    // The focus is in the hit list, and a click on a field does not take it away.
    EXPECT_EQ(QApplication::focusWidget(), f->List3);
    EXPECT_EQ(f->List3->currentRow(), 0);
    QTest::mouseClick(f->Ort, Qt::LeftButton);
    warten();
    EXPECT_EQ(QApplication::focusWidget(), f->List3);

    // Typing never reaches the record behind the frame.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xq1"));
    warten();
    QStringList nachher;
    for (QLineEdit* feld : felder) nachher << feld->text();
    EXPECT_EQ(nachher, vorher);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("Bonn"));
    EXPECT_FALSE(f->DatenGeändert);
    EXPECT_TRUE(dialoge->angezeigt().empty());

    // The arrow keys move through the hits.
    f->List3->setCurrentRow(0);
    for (const auto& [taste, zeile] : {std::pair{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}}) {
        QTest::keyClick(f->windowHandle(), taste);
        EXPECT_EQ(f->List3->currentRow(), zeile);
    }
    // Escape leaves the frame; the fields take the focus again.
    QTest::keyClick(f->windowHandle(), Qt::Key_Escape);
    warten();
    EXPECT_FALSE(f->Frame7->isVisible());
    f->Ort->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), f->Ort);
}

TEST_F(AdressenfensterOberflaeche, NamensrahmenVerdecktDieFelder)
{
    const long huber = adresse(QStringLiteral("Huber"));
    öffnen();
    zeigen(huber);
    f->Command23->click();
    warten();
    ASSERT_TRUE(f->Frame4->isVisible());
    const auto d = testumgebung::durchsicht(f, f->Frame4);
    EXPECT_GT(d.verdeckt, 0);
    EXPECT_GT(d.unterRahmen, 0);
    EXPECT_EQ(d.punkte, 0);
}

} // namespace adresstest
