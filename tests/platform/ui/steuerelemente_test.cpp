// List entries with hidden ids, the date field, change handlers and the status bar.
#include "platform/controls/aenderung.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QTest>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <array>
#include <gtest/gtest.h>

using namespace platform::controls;

namespace {

TEST(UiListeneintrag, TextLeerzeichenUndId)
{
    const QString e = eintrag(QStringLiteral("Meier"), 17);
    // An entry is the text, 320 blanks and the number, whose first place is kept for the sign: "
    // 17", but "-2". The id is later read back from the end of the string.
    EXPECT_EQ(e, QStringLiteral("Meier") + QString(320, QLatin1Char(' ')) + QStringLiteral(" 17"));
    EXPECT_EQ(idAus(e), 17);
    EXPECT_EQ(textAus(e), QStringLiteral("Meier"));
    EXPECT_EQ(kurztextAus(e), QStringLiteral("Meier"));

    struct Fall {
        const char* text;
        long id;
        const char* ende;
    };
    // The cases cover a leading blank, which textAus drops, a negative id, zero, and the largest
    // signed 32-bit number.
    const Fall fälle[] = {{" Kein Adressat", 1, " 1"}, {"Bereitgestellt", -2, "-2"}, {"Rücknahmelager", 0, " 0"},
                          {"Halle", 2147483647L, " 2147483647"}};
    for (const Fall& f : fälle) {
        const QString x = eintrag(QString::fromUtf8(f.text), f.id);
        EXPECT_TRUE(x.endsWith(QString(320, QLatin1Char(' ')) + QString::fromUtf8(f.ende))) << f.text;
        EXPECT_EQ(idAus(x), f.id) << f.text;
        EXPECT_EQ(textAus(x), QString::fromUtf8(f.text).trimmed()) << f.text;
    }

    // A display text longer than 39 characters: whole without the id, cut by the short form.
    const QString lang = QStringLiteral("Lautsprecherbox Aktiv 15 Zoll mit Stativ und Hülle");
    const QString l = eintrag(lang, 4711);
    EXPECT_EQ(textAus(l), lang);
    // The cut falls inside a word here, after "Lautsprecherbox Aktiv 15 Zoll mit Stati". The
    // trimming matters where the 39th character is a blank.
    EXPECT_EQ(kurztextAus(l), lang.left(39).trimmed());
    EXPECT_EQ(idAus(l), 4711);

    // An entry without hidden id.
    EXPECT_EQ(idAus(QStringLiteral("Meier")), 0);
    // Text without an id and an empty text both give 0, the same as the real id 0 of
    // "Rücknahmelager" above; the result alone can't tell them apart.
    EXPECT_EQ(idAus(QString()), 0);
}

TEST(UiListeneintrag, ListenZeigenKeineLeerzeichenUndKeinenQuerbalken)
{
    QListWidget liste;
    // Without this setup the view would measure the 320 blanks as well, and the width hint would
    // be far above the 200 px checked below.
    fürVersteckteIdsEinrichten(&liste);
    liste.resize(200, 150);
    for (long id = 1; id <= 3; ++id)
        liste.addItem(eintrag(QStringLiteral("Adresse %1").arg(id), id));
    liste.show();
    // The layout and the scroll bars are settled only once the pending events have run.
    QApplication::processEvents();
    EXPECT_FALSE(liste.horizontalScrollBar()->isVisible());
    EXPECT_LT(liste.sizeHintForColumn(0), 200);
    // Only the display is shortened. The item's text still carries the blanks and the id, which is
    // where the id is read from.
    EXPECT_EQ(idAus(liste.item(1)->text()), 2);

    QComboBox combo;
    fürVersteckteIdsEinrichten(&combo);
    combo.resize(150, 24);
    combo.addItem(eintrag(QStringLiteral("Niederlassung Nord"), 2));
    combo.addItem(eintrag(QStringLiteral("Süd"), 5));
    combo.show();
    QApplication::processEvents();
    EXPECT_LT(combo.sizeHint().width(), 400);
    combo.showPopup();
    QApplication::processEvents();
    // The drop-down list is a window of its own, so its width is checked apart from that of the
    // closed box.
    EXPECT_LT(combo.view()->window()->width(), 400);
    EXPECT_FALSE(combo.view()->horizontalScrollBar()->isVisible());
    combo.hidePopup();
    combo.setCurrentIndex(1);
    EXPECT_EQ(idAus(combo.currentText()), 5);
}

// The closed box draws only the display text, also of the order window's
// language entries ("Deutsch", 40 blanks, "0"): it looks exactly like a box
// holding the bare text. The drop-down list opens under its box.
TEST(UiListeneintrag, GeschlosseneBoxUndListeZeigenKeineId)
{
    QWidget fenster;
    fenster.resize(500, 200);
    auto* mitId = new QComboBox(&fenster);
    fürVersteckteIdsEinrichten(mitId);
    mitId->setGeometry(120, 20, 300, 24);
    auto* ohneId = new QComboBox(&fenster);
    // Both boxes need the same size, because the test compares their pictures pixel by pixel.
    ohneId->setGeometry(120, 60, 300, 24);
    // Only 40 blanks here, and the first entry's "0" has no place for a sign. Display and id must
    // therefore not depend on the exact 320 blanks that eintrag writes.
    const QString blanks(40, QLatin1Char(' '));
    mitId->addItem(QStringLiteral("Deutsch") + blanks + QStringLiteral("0"));
    mitId->addItem(QStringLiteral("Englisch") + blanks + QStringLiteral(" 3"));
    mitId->addItem(eintrag(QStringLiteral("Französisch"), 4));
    fenster.show();
    QApplication::processEvents();
    for (int i = 0; i < mitId->count(); ++i) {
        // The order must match that of the entries added above, since the index picks the expected
        // text.
        const QString text = QString::fromUtf8(std::array{"Deutsch", "Englisch", "Französisch"}[i]);
        mitId->setCurrentIndex(i);
        // The plain box holds just the current text each time, so nothing but the hidden part
        // could make the pictures differ.
        ohneId->clear();
        ohneId->addItem(text);
        EXPECT_EQ(mitId->grab().toImage(), ohneId->grab().toImage()) << text.toStdString();
        // The cast is unchecked: it relies on the setup having installed a delegate derived from
        // QStyledItemDelegate.
        const auto* delegat = static_cast<const QStyledItemDelegate*>(mitId->itemDelegate());
        EXPECT_EQ(delegat->displayText(mitId->itemText(i), QLocale()), text);
    }
    EXPECT_EQ(idAus(mitId->itemText(1)), 3);

    // Qt places the list for the full width of the blanks, far to the left;
    // narrowed it opens at the box's left edge.
    fenster.move(100, 100);
    QApplication::processEvents();
    mitId->showPopup();
    QApplication::processEvents();
    const QWidget* liste = mitId->view()->window();
    EXPECT_EQ(liste->x(), mitId->mapToGlobal(QPoint(0, 0)).x());
    EXPECT_LT(liste->width(), 400);
    mitId->hidePopup();
}

TEST(UiDatumsfeld, LeerGesetztUndAenderungen)
{
    Datumsfeld feld;
    QList<QDate> meldungen;
    // Collects each reported date; the sizes checked below therefore count the signals sent so
    // far.
    QObject::connect(&feld, &Datumsfeld::datumGeaendert, [&](const QDate& d) { meldungen << d; });
    EXPECT_TRUE(feld.istLeer());
    EXPECT_FALSE(feld.datum().isValid());
    // Trimmed before comparing, so an empty field may show blanks.
    EXPECT_EQ(feld.text().trimmed(), QString());

    feld.setzeDatum(QDate(2024, 3, 15));
    EXPECT_EQ(feld.datum(), QDate(2024, 3, 15));
    EXPECT_EQ(feld.text(), QStringLiteral("15.03.2024"));
    EXPECT_FALSE(feld.istLeer());
    // The same date again must not be reported, which leaves the count at one.
    feld.setzeDatum(QDate(2024, 3, 15));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QDate(2024, 3, 15));

    // Emptying the field is a change and is reported once, as an invalid date; emptying it again
    // is not.
    feld.setzeDatum(QDate());
    feld.setzeDatum(QDate());
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_FALSE(meldungen[1].isValid());
    EXPECT_TRUE(feld.istLeer());

    // Delete with the whole text selected empties the field.
    feld.setzeDatum(QDate(1999, 12, 31));
    feld.selectAll();
    QKeyEvent entf(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // Sent straight to the field, so the test needs neither a shown window nor the keyboard focus.
    QApplication::sendEvent(&feld, &entf);
    EXPECT_TRUE(feld.istLeer());
    // Two reports from before, one for setting 1999 and one for the deletion.
    EXPECT_EQ(meldungen.size(), 4);
}

TEST(UiDatumsfeld, KlickMarkiertDenTeilDenDieZiffernErsetzen)
{
    const struct {
        int zeichen;        // the character of "15.03.2024" clicked on
        const char* tippen;
        QDate danach;
    } fälle[] = {
        {1, "07", QDate(2024, 3, 7)},
        {4, "11", QDate(2024, 11, 15)},
        {8, "2031", QDate(2031, 3, 15)},
    };
    for (const auto& f : fälle) {
        // A new field for each case, so no marked part or half-typed number carries over.
        Datumsfeld feld;
        feld.resize(140, 24);
        feld.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&feld));
        feld.setzeDatum(QDate(2024, 3, 15));
        // The click goes to the inner line edit, which covers the text; the digits are then sent
        // to the date field itself.
        auto* zeile = feld.findChild<QLineEdit*>();
        ASSERT_NE(zeile, nullptr);
        // A little inside the clicked character (the text starts after the frame's margin).
        const int x = 4 + zeile->fontMetrics().horizontalAdvance(feld.text().left(f.zeichen));
        QTest::mouseClick(zeile, Qt::LeftButton, {}, QPoint(x, zeile->height() / 2));
        QTest::keyClicks(&feld, QString::fromLatin1(f.tippen));
        EXPECT_EQ(feld.datum(), f.danach) << f.zeichen;
    }
}

// The click that closes the open calendar of a date field on the window's
// menu bar also opens the menu clicked, once.
TEST(UiDatumsfeld, KlickAufDieMenüleisteBeiOffenemKalenderÖffnetDasMenü)
{
    QWidget fenster;
    fenster.resize(400, 300);
    auto* layout = new QVBoxLayout(&fenster);
    auto* leiste = new QMenuBar(&fenster);
    QMenu* datei = leiste->addMenu(QStringLiteral("&Datei"));
    datei->addAction(QStringLiteral("&Schließen"));
    layout->setMenuBar(leiste);
    auto* feld = new Datumsfeld(&fenster);
    layout->addWidget(feld);
    layout->addStretch();
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    feld->setzeDatum(QDate(2024, 3, 15));
    // The window must be active before the field can take the keyboard focus.
    QApplication::setActiveWindow(&fenster);
    feld->setFocus();
    QApplication::processEvents();

    // The second round shows that calendar and menu open again after the first, with nothing left
    // over from it.
    for (int mal = 0; mal < 2; ++mal) {
        // The arrow at the right end opens the calendar.
        QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(feld->width() - 6, feld->height() / 2));
        QApplication::processEvents();
        QWidget* kalender = QApplication::activePopupWidget();
        ASSERT_NE(kalender, nullptr) << mal;
        // An open popup receives mouse clicks even outside its own area. The menu's position on
        // the bar is therefore turned into screen coordinates and then into those of the calendar,
        // which gets the click.
        const QPoint punkt = leiste->mapToGlobal(leiste->actionGeometry(datei->menuAction()).center());
        QTest::mouseClick(kalender, Qt::LeftButton, {}, kalender->mapFromGlobal(punkt));
        QApplication::processEvents();
        // A second pass handles events that were only posted during the first.
        QApplication::processEvents();
        EXPECT_FALSE(kalender->isVisible()) << mal;
        EXPECT_TRUE(datei->isVisible()) << mal;
        EXPECT_EQ(QApplication::activePopupWidget(), datei) << mal;
        // The menu is a popup as well and would catch the next round's click on the arrow, so it
        // is closed first.
        datei->hide();
        QApplication::processEvents();
        feld->setFocus();
        QApplication::processEvents();
    }
    // The click outside the calendar must not have chosen another day.
    EXPECT_EQ(feld->datum(), QDate(2024, 3, 15));
}

TEST(UiAenderungen, EinmalBeiNeuemWertNieBeiGleichem)
{
    int label = 0, text = 0, zeile = 0, combo = 0, check = 0;
    Beschriftung auftragNr;
    QObject::connect(&auftragNr, &Beschriftung::textGeaendert, [&] { ++label; });
    QPlainTextEdit mitteilung;
    QObject::connect(&mitteilung, &QPlainTextEdit::textChanged, [&] { ++text; });
    QLineEdit feld;
    QObject::connect(&feld, &QLineEdit::textChanged, [&] { ++zeile; });
    QComboBox auswahl;
    // Filled before connecting: the first entry moves the current index from -1 to 0, which would
    // already count as a change.
    auswahl.addItems({QStringLiteral("a"), QStringLiteral("b")});
    QObject::connect(&auswahl, &QComboBox::currentIndexChanged, [&] { ++combo; });
    QCheckBox box;
    QObject::connect(&box, &QCheckBox::toggled, [&] { ++check; });

    // The second round sets the same values again, so any count above one means a report without a
    // change.
    for (int i = 0; i < 2; ++i) {
        auftragNr.setText(QStringLiteral(" 4711"));
        // QPlainTextEdit reports textChanged even when setPlainText sets the same text. The helper
        // must avoid that, or the count would be 2.
        setzeText(&mitteilung, QStringLiteral("Anlieferung über Rampe"));
        feld.setText(QStringLiteral("x"));
        auswahl.setCurrentIndex(1);
        box.setChecked(true);
    }
    EXPECT_EQ(label, 1);
    // The leading blank is part of the value and is kept.
    EXPECT_EQ(auftragNr.text(), QStringLiteral(" 4711"));
    EXPECT_EQ(text, 1);
    EXPECT_EQ(zeile, 1);
    EXPECT_EQ(combo, 1);
    EXPECT_EQ(check, 1);
}

TEST(UiStatusleiste, TexteInNummeriertenPanels)
{
    Statusleiste leiste;
    // Without a number the bar gets five panels, counted from 1.
    EXPECT_EQ(leiste.panels(), 5);
    leiste.setzeText(2, QStringLiteral("Bestand: OK"));
    leiste.setzeText(5, QStringLiteral("15.03.2024 10:30"));
    // 0 and 6 lie just outside 1 to 5. Writing there is ignored, and reading gives an empty text,
    // not an error.
    leiste.setzeText(0, QStringLiteral("nirgends"));
    leiste.setzeText(6, QStringLiteral("nirgends"));
    EXPECT_EQ(leiste.text(2), QStringLiteral("Bestand: OK"));
    EXPECT_EQ(leiste.text(5), QStringLiteral("15.03.2024 10:30"));
    EXPECT_EQ(leiste.text(1), QString());
    EXPECT_EQ(leiste.text(6), QString());
    leiste.setzeBreite(1, 1440);
    // The set width is also the panel's minimum, so the panel is not wider than asked for. Panels
    // are found by "Panel" and their number.
    EXPECT_EQ(leiste.findChild<QLabel*>(QStringLiteral("Panel1"))->width(),
              leiste.findChild<QLabel*>(QStringLiteral("Panel1"))->minimumWidth());
}

TEST(UiStatusleiste, BreitePanelsMachenDasFensterNichtBreiter)
{
    QWidget fenster;
    auto* anordnung = new QVBoxLayout(&fenster);
    auto* leiste = new Statusleiste(5, &fenster);
    anordnung->addWidget(leiste);
    // At 96 dpi 4905 twips are 327 px, so the five panels together want 1635 px in a window of
    // 300.
    for (int i = 1; i <= 5; ++i) leiste->setzeBreite(i, 4905);  // together far wider than the window
    fenster.resize(300, 200);
    fenster.show();
    QApplication::processEvents();
    EXPECT_EQ(fenster.width(), 300);
    // A layout normally holds its window to the minimum its contents ask for. The bar must not
    // pass on the sum of its panels, or the window could not stay at 300 px.
    EXPECT_LE(fenster.minimumSizeHint().width(), 300);
}

} // namespace
