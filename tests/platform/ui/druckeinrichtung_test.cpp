// The printer set-up form of the printer dialog, answered as a user does, and
// what it gives the printer: the file, paper and orientation, not the copies.
#include "platform/dialogs/dialoge.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "hilfen.h"
#include "support/skript.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform::dialogs;

namespace {

// Opens the printer dialog in its set-up form by calling druckerWählen with Druckform::einrichten
// and answers it with real clicks, then checks the Druckerwahl that comes back. One case follows
// the whole path for an existing file, from the form through the question to the form again, all
// within a single call. The last case replaces the form by a scripted answer and follows the
// choice through druckerEinrichten into a recording printer. Handlers are registered before the
// call, because it blocks until the last dialog has closed.
TEST(UiQtDialoge, DruckeinrichtungGibtDateiPapierUndAusrichtungOderNichtsBeiAbbrechen)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Preisliste.pdf"));
    Druckerwahl start;
    // The form does not ask for copies, so this number must come back unchanged in the result.
    start.kopien = 3;
    start.papier = QStringLiteral("A5");
    QString titel, papierAmAnfang;
    bool hochAmAnfang = false;
    uitest::modalBeantworten([&](QWidget* dialog) {
        titel = dialog->windowTitle();
        auto* papier = dialog->findChild<QComboBox*>(QStringLiteral("papier"));
        // Read before the handler changes anything, to show that the form started from the paper
        // in start.
        papierAmAnfang = papier->currentText();
        hochAmAnfang = dialog->findChild<QRadioButton*>(QStringLiteral("hochformat"))->isChecked();
        auto* drucker = dialog->findChild<QComboBox*>(QStringLiteral("drucker"));
        drucker->setCurrentIndex(drucker->count() - 1);  // into a PDF file
        dialog->findChild<QLineEdit*>(QStringLiteral("datei"))->setText(datei);
        papier->setCurrentText(QStringLiteral("Letter"));
        // Clicks near the left edge, where the round mark is. The default is the widget's centre,
        // which can miss the clickable part when the button is wider than its label.
        QTest::mouseClick(dialog->findChild<QRadioButton*>(QStringLiteral("querformat")), Qt::LeftButton, {},
                          QPoint(6, 6));
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    // No printer name, the 3 copies carried over, the PDF file, the new paper, and true for
    // landscape.
    EXPECT_EQ(druckerWählen(start, Druckform::einrichten),
              (Druckerwahl{QString(), 3, datei, QStringLiteral("Letter"), true}));
    EXPECT_EQ(titel, QStringLiteral("Druckeinrichtung"));
    EXPECT_EQ(papierAmAnfang, QStringLiteral("A5"));
    EXPECT_TRUE(hochAmAnfang);

    uitest::modalBeantworten([&](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    // Cancel returns nothing at all, not the choice that was passed in.
    EXPECT_FALSE(druckerWählen(start, Druckform::einrichten).has_value());
}

// The real set-up form into a file that exists: the question as a message box
// with "Ja" and "Nein"; "Nein" opens the form again on that file, and Cancel
// there chooses nothing. OK without a file name says so and keeps the form
// open.
TEST(UiQtDialoge, DruckeinrichtungFragtVorDemErsetzenEinerDatei)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Rechnung.pdf"));
    {
        // The block closes the file, so its content is on disk before the form asks about it.
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    QString frage, dateiBeimZweiten, ohneNamen, ohneNamenTitel;
    QStringList knöpfe;
    bool ohneNamenOffen = false;
    uitest::modalBeantworten([&](QWidget* dialog) {
        auto* drucker = dialog->findChild<QComboBox*>(QStringLiteral("drucker"));
        drucker->setCurrentIndex(drucker->count() - 1);  // into a PDF file
        auto* feld = dialog->findChild<QLineEdit*>(QStringLiteral("datei"));
        // Makes the first OK meet an empty name, whatever the form proposed.
        feld->clear();
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        // The message box comes up over the form while OK is handled.
        QTimer meldung;
        // Polls, because the click on OK is still being handled while the message box is open. A
        // tick that finds the form itself as the active modal widget gets null from the cast and
        // waits for the next one.
        QObject::connect(&meldung, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            // Stopped before the click, so that no further tick tries to answer the same box
            // again.
            meldung.stop();
            ohneNamen = box->text();
            ohneNamenTitel = box->windowTitle();
            QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
        });
        // Has to run before the click below, which does not return until the message box has been
        // closed.
        meldung.start(10);
        QTest::mouseClick(ok, Qt::LeftButton);
        // Also covers the case that no box came up: a timer still running could otherwise answer
        // the later question about replacing the file.
        meldung.stop();
        ohneNamenOffen = dialog->isVisible();
        feld->setText(datei);
        QTest::mouseClick(ok, Qt::LeftButton);
        // Registering after the click is early enough here: the question appears once the form has
        // closed and this handler has returned.
        uitest::modalBeantworten([&](QWidget* box) {
            // The label is found by the object name that QMessageBox gives to its text.
            frage = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
            QPushButton* nein = nullptr;
            for (QPushButton* k : box->findChildren<QPushButton*>()) {
                knöpfe << k->text();
                if (k->text() == QStringLiteral("Nein")) nein = k;
            }
            ASSERT_NE(nein, nullptr);
            QTest::mouseClick(nein, Qt::LeftButton);
            // "Nein" leads back to the form, so another handler is needed; without one the outer
            // call would wait forever.
            uitest::modalBeantworten([&](QWidget* wieder) {
                dateiBeimZweiten = wieder->findChild<QLineEdit*>(QStringLiteral("datei"))->text();
                QTest::mouseClick(wieder->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                                  Qt::LeftButton);
            });
        });
    });
    // This single call runs through the form, the message about the name, the question and the
    // second form. The final Cancel decides the result.
    EXPECT_FALSE(druckerWählen(Druckerwahl{}, Druckform::einrichten).has_value());
    EXPECT_TRUE(ohneNamenOffen);
    EXPECT_EQ(ohneNamen, QStringLiteral("Geben Sie den Namen der PDF-Datei an!"));
    EXPECT_EQ(ohneNamenTitel, QStringLiteral("Druckeinrichtung"));
    EXPECT_EQ(frage, QStringLiteral("Die Datei „") + datei + QStringLiteral("“ gibt es schon.\nSoll sie ersetzt werden?"));
    knöpfe.sort();
    EXPECT_EQ(knöpfe, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    EXPECT_EQ(dateiBeimZweiten, datei);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The old content is still there: choosing a file and declining to replace it neither empties
    // nor rewrites it.
    EXPECT_EQ(f.readAll(), QByteArray("alt"));
}

TEST(UiSkriptierteDialoge, DruckeinrichtungSetztPapierUndAusrichtungDesDruckers)
{
    using namespace platform::print;
    testumgebung::Dialogskript dialoge;
    AufzeichnungsZiel papier;
    // Makes papier the current printer while ersatz exists; druckerEinrichten takes no printer and
    // acts on the current one.
    DruckerErsatz ersatz(papier);
    // Differs from the 5 in the prepared answer, so the check on the copies shows which number
    // won.
    papier.setzeKopien(2);
    dialoge->druckerBeantworten(Druckerwahl{QStringLiteral("Büro"), 5, QString(), QStringLiteral("A5"), true});
    ASSERT_TRUE(druckerEinrichten(Druckform::einrichten));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Druckeinrichtung"));
    EXPECT_EQ(papier.kopien(), 2);  // the set-up form has no copies
    EXPECT_EQ(papier.druckername(), QStringLiteral("Büro"));
    // Switches the scale to millimetres so that the size can be compared with the sheet: A5 is 148
    // by 210, and landscape makes 210 the width.
    papier.setzeMaßeinheit(Maßeinheit::Millimeter);
    EXPECT_NEAR(papier.skalenbreite(), 210, 1e-6);  // A5 landscape
    EXPECT_NEAR(papier.skalenhöhe(), 148, 1e-6);
    // Printing a line and ending the document produces a job, whose recorded paper and orientation
    // are checked apart from the printer's current settings.
    papier.drucke(QStringLiteral("x"));
    papier.dokumentBeenden();
    EXPECT_EQ(papier.vorgänge().back().papier, QStringLiteral("A5"));
    EXPECT_EQ(papier.vorgänge().back().ausrichtung, Ausrichtung::Querformat);

    // Cancel leaves the printer as it was.
    dialoge->druckerBeantworten(std::nullopt);
    EXPECT_FALSE(druckerEinrichten(Druckform::einrichten));
    EXPECT_EQ(papier.papier(), QStringLiteral("A5"));
    EXPECT_EQ(papier.ausrichtung(), Ausrichtung::Querformat);
}

} // namespace
