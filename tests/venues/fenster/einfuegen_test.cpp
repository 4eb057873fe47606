// Pasted text takes the way of typing: the placeholder venue's question, the
// changed mark, the right and every field's rule hold for Shift+Insert and
// Ctrl+V alike, and a refused character ends the paste.
#include "umgebung.h"

#include "core/zustand.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace saaltest {
namespace {

class Saaleinfügen : public MitSaalfenster {
protected:
    // Pastes the clipboard's text into the field with Shift+Insert, or with Ctrl+V.
    void einfügen(QWidget* feld, const QString& text, bool strgV = false)
    {
        QGuiApplication::clipboard()->setText(text);
        if (QApplication::focusWidget() != feld) {
            feld->setFocus();
            warten();
        }
        ASSERT_EQ(QApplication::focusWidget(), feld);
        if (strgV)
            QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(feld, Qt::Key_Insert, Qt::ShiftModifier);
        warten();
    }
};

TEST_F(Saaleinfügen, DerPlatzhalterNimmtAuchEingefügtesNicht)
{
    öffnen();
    ASSERT_EQ(f->SaalNr->text(), QStringLiteral("1"));
    for (bool strgV : {false, true}) {
        f->DatenGeändert = false;
        // One question for the whole paste; No leaves venue 1 untouched, but marked.
        dialoge->meldungBeantworten(Knopf::nein, kGeschützt);
        einfügen(f->Ort, QStringLiteral("abc"), strgV);
        EXPECT_TRUE(dialoge.prüfen());
        EXPECT_EQ(f->Ort->text(), QString());
        EXPECT_EQ(f->SaalNr->text(), QStringLiteral("1"));
        EXPECT_TRUE(f->DatenGeändert);
    }
}

TEST_F(Saaleinfügen, JedesFeldNimmtNurSeineZeichen)
{
    const long nr = saal(QStringLiteral("Halle"));
    öffnen();
    zeigen(nr);
    ASSERT_FALSE(f->DatenGeändert);
    // Digits and the comma: the paste ends at the letter, which is told.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Bühnenbreite ist eine Zahl: nur Ziffern und ein Komma!"));
    einfügen(f->Bühnenbreite, QStringLiteral("12a5"));
    EXPECT_EQ(f->Bühnenbreite->text(), QStringLiteral("12"));
    EXPECT_TRUE(f->DatenGeändert);
    // Digits only, by Ctrl+V.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Zahl der Stufen ist eine Zahl: nur Ziffern!"));
    einfügen(f->Stufen, QStringLiteral("3,5"), true);
    EXPECT_EQ(f->Stufen->text(), QStringLiteral("3"));
    // The field's length.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieses Feld nimmt höchstens 10 Zeichen auf."));
    einfügen(f->HausNr, QStringLiteral("12345678901"));
    EXPECT_EQ(f->HausNr->text(), QStringLiteral("1234567890"));
    // A text box takes the first line; the directions take the lines up to their length.
    einfügen(f->Ort, QStringLiteral("Bonn\nBeuel"));
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Bonn"));
    f->Wegbeschreibung->setFocus();
    f->Wegbeschreibung->setPlainText(QString(250, QLatin1Char('w')));
    f->Wegbeschreibung->moveCursor(QTextCursor::End);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieses Feld nimmt höchstens 255 Zeichen auf."));
    einfügen(f->Wegbeschreibung, QStringLiteral("ab\r\ncdef"));
    EXPECT_EQ(f->Wegbeschreibung->toPlainText(), QString(250, QLatin1Char('w')) + QStringLiteral("ab\ncd"));
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(Saaleinfügen, OhneRechtWirdNichtsEingefügt)
{
    const long nr = saal(QStringLiteral("Halle"));
    core::zustand().BerechtigungenPrüfen = true;
    öffnen();
    zeigen(nr);
    // Nobody logged in: one message, nothing pasted.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Loggen Sie sich ein!"));
    einfügen(f->Ort, QStringLiteral("Köln"));
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(f->Ort->text(), QString());
    // Read only: pasted as typed.
    rechte(1);
    einfügen(f->Ort, QStringLiteral("Köln"), true);
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Köln"));
    EXPECT_TRUE(dialoge.prüfen());
}

} // namespace
} // namespace saaltest
