// Frames of the settings window whose reads fail: the failure is shown and
// nothing is stored on a guess.
#include "umgebung.h"

#include <QTest>

namespace einstellungentest {
namespace {

// Drives the window by mouse and keys while a table it depends on is dropped under it. In both
// tests the drop comes right before the step that needs the table, so what went before has worked
// and the scripted message answers the one failure. What the frame shows afterwards, and the
// counter row where it still exists, tells whether the step was broken off.
class EinstellungenFehlschlag : public MitFenster {
protected:
    QString zähler()
    {
        return wert(QStringLiteral("SELECT [Text] FROM Einstellungen WHERE EinstellID = 0")).alsText();
    }
};

TEST_F(EinstellungenFehlschlag, UnlesbareVergebeneNummernVerweigernDenNeuenZaehler)
{
    db().ausführen(QStringLiteral("UPDATE Einstellungen SET [Text] = ' 41' WHERE EinstellID = 0"));
    öffnen();
    QTest::mouseClick(knopf(QStringLiteral("Kategorie_4")), Qt::LeftButton);
    QLineEdit* nummer = feld(QStringLiteral("Text8"));
    nummer->setFocus();
    nummer->selectAll();
    QTest::keyClicks(nummer, QStringLiteral("30"));
    // If the keys had missed the field, the unchanged counter further down would prove nothing.
    ASSERT_EQ(nummer->text(), QStringLiteral("30"));
    // The orders cannot be read any more: the numbers given so far are unknown.
    db().tabelleLöschen(QStringLiteral("Verleihaufträge"));
    {
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::ok,
                              QStringLiteral("Die Tabelle oder Abfrage 'Verleihaufträge' wurde nicht gefunden.\n 3078"));
        QTest::mouseClick(knopf(QStringLiteral("Command13")), Qt::LeftButton);
        ASSERT_EQ(d->angezeigt().size(), 1u);
        EXPECT_EQ(d->angezeigt()[0].titel, QStringLiteral("Vorbix"));
    }
    // Had the failed read passed for "no numbers given", the typed 30 would stand here as " 30".
    EXPECT_EQ(zähler(), QStringLiteral(" 41"));
    EXPECT_EQ(nummer->text(), QStringLiteral("30"));
    EXPECT_TRUE(rahmen(QStringLiteral("RahmenRechnungsoptionen"))->isVisible());
}

TEST_F(EinstellungenFehlschlag, UnlesbarerZaehlerOeffnetDenRahmenNicht)
{
    öffnen();
    db().tabelleLöschen(QStringLiteral("Einstellungen"));
    {
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::ok,
                              QStringLiteral("Die Tabelle oder Abfrage 'Einstellungen' wurde nicht gefunden.\n 3078"));
        QTest::mouseClick(knopf(QStringLiteral("Kategorie_4")), Qt::LeftButton);
    }
    EXPECT_FALSE(rahmen(QStringLiteral("RahmenRechnungsoptionen"))->isVisible());
}

} // namespace
} // namespace einstellungentest
