// Keys through the application to the windows: each key press reaches a
// window once, whatever its handlers open; default and cancel buttons answer
// Return and Escape in a plain window.
#include "platform/controls/fenster.h"
#include "support/oberflaeche.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace platform::controls;

namespace {

void warten()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

// An application-wide filter of someone else: it counts the key presses it sees.
class Fremdfilter : public QObject {
public:
    int tasten = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) ++tasten;
        return false;
    }
};

// A window that previews keys and remembers what it saw. Its "x" opens another
// previewing window and installs another application-wide filter, as a key
// letter of the menu strip may do.
class Vorschau : public Fenster {
public:
    explicit Vorschau(const QString& name) : Fenster(name)
    {
        feld = new QLineEdit(this);
        setzeTastenvorschau(true);
        resize(200, 100);
    }
    QLineEdit* feld;
    QString gesehen;
    std::unique_ptr<Vorschau> geöffnet;
    std::unique_ptr<Fremdfilter> filter;

protected:
    void Form_KeyPress(int& taste) override
    {
        gesehen += QChar(taste);
        if (taste != 'x') return;
        geöffnet = std::make_unique<Vorschau>(QStringLiteral("Geöffnet"));
        geöffnet->show();
        geöffnet->activateWindow();
        filter = std::make_unique<Fremdfilter>();
        qApp->installEventFilter(filter.get());
    }
};

void aktivieren(Fenster* f, QWidget* fokus)
{
    f->activateWindow();
    warten();
    fokus->setFocus();
    warten();
    ASSERT_EQ(QApplication::focusWidget(), fokus);
}

TEST(UiTastenverteilung, EineTasteErreichtIhrFensterEinmal)
{
    Fremdfilter vorher;
    qApp->installEventFilter(&vorher);
    Vorschau a(QStringLiteral("A"));
    a.show();
    aktivieren(&a, a.feld);

    QTest::keyClick(a.windowHandle(), 'x');
    warten();
    EXPECT_EQ(a.gesehen, QStringLiteral("x"));
    EXPECT_EQ(a.feld->text(), QStringLiteral("x"));
    ASSERT_TRUE(a.geöffnet);
    // The window the key opened did not see it.
    EXPECT_TRUE(a.geöffnet->gesehen.isEmpty());
    EXPECT_TRUE(a.geöffnet->feld->text().isEmpty());

    // With the new window and filter in place, every key still arrives once.
    aktivieren(&a, a.feld);
    const int fremd = a.filter->tasten;
    QTest::keyClicks(a.feld, QStringLiteral("yz"));
    EXPECT_EQ(a.gesehen, QStringLiteral("xyz"));
    EXPECT_EQ(a.feld->text(), QStringLiteral("xyz"));
    EXPECT_TRUE(a.geöffnet->gesehen.isEmpty());
    EXPECT_GE(a.filter->tasten, fremd + 2);  // other filters see the keys too

    // The opened window previews its own keys.
    aktivieren(a.geöffnet.get(), a.geöffnet->feld);
    QTest::keyClick(a.geöffnet->windowHandle(), 'q');
    EXPECT_EQ(a.geöffnet->gesehen, QStringLiteral("q"));
    EXPECT_EQ(a.geöffnet->feld->text(), QStringLiteral("q"));
    EXPECT_EQ(a.gesehen, QStringLiteral("xyz"));
    qApp->removeEventFilter(&vorher);
}

// A plain window with a field, a list and three buttons.
// A window that lets only digits and points into its fields, as the date
// fields of the vacation window do.
class Ziffernfenster : public Fenster {
public:
    Ziffernfenster() : Fenster(QStringLiteral("Ziffern"))
    {
        feld = new QLineEdit(this);
        setzeTastenvorschau(true);
        resize(200, 100);
    }
    QLineEdit* feld;

protected:
    void Form_KeyPress(int& taste) override
    {
        if ((taste >= '0' && taste <= '9') || taste == '.' || taste == 8 || taste == 13) return;
        taste = 0;
    }
};

// Ctrl+A marks the whole text, whatever the window lets through of typed
// characters; what is typed then replaces it.
TEST(UiTastenverteilung, StrgAMarkiertAuchWoNurZiffernDurchgehen)
{
    Ziffernfenster f;
    f.show();
    aktivieren(&f, f.feld);
    f.feld->setText(QStringLiteral("04.01.2027"));
    f.feld->setCursorPosition(3);
    QTest::keyClick(f.feld, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(f.feld->selectedText(), QStringLiteral("04.01.2027"));
    QTest::keyClicks(f.feld, QStringLiteral("31.02.2027x"));
    EXPECT_EQ(f.feld->text(), QStringLiteral("31.02.2027"));
}

class Knopffenster : public Fenster {
public:
    Knopffenster() : Fenster(QStringLiteral("Knöpfe"))
    {
        feld = new QLineEdit(this);
        liste = new QListWidget(this);
        liste->addItems({QStringLiteral("eins"), QStringLiteral("zwei")});
        liste->move(0, 30);
        for (auto* k : {&ok, &abbrechen, &andere}) {
            *k = new QPushButton(QStringLiteral("Knopf"), this);
            connect(*k, &QPushButton::clicked, this, [this, k] { gedrückt << *k; });
        }
        connect(feld, &QLineEdit::returnPressed, this, [this] { ++feldEnter; });
        resize(300, 200);
    }
    QLineEdit* feld;
    QListWidget* liste;
    QPushButton* ok = nullptr;
    QPushButton* abbrechen = nullptr;
    QPushButton* andere = nullptr;
    QList<QPushButton*> gedrückt;
    int feldEnter = 0;
    QList<int> vorschau;

protected:
    void Form_KeyPress(int& taste) override { vorschau << taste; }
};

class UiStandardknopf : public ::testing::Test {
protected:
    Knopffenster f;

    void SetUp() override
    {
        f.setzeStandardknopf(f.ok);
        f.setzeAbbruchknopf(f.abbrechen);
        f.show();
        aktivieren(&f, f.feld);
    }
    void taste(QWidget* fokus, Qt::Key k, Qt::KeyboardModifiers zusatz = Qt::NoModifier)
    {
        fokus->setFocus();
        warten();
        f.gedrückt.clear();
        QTest::keyClick(f.windowHandle(), k, zusatz);
        warten();
    }
};

TEST_F(UiStandardknopf, ReturnUndEscapeDrückenIhreKnöpfe)
{
    EXPECT_TRUE(f.ok->isDefault());
    struct Fall {
        QWidget* fokus;
        Qt::Key taste;
        Qt::KeyboardModifiers zusatz;
        QPushButton* erwartet;
    };
    const Fall fälle[] = {
        {f.feld, Qt::Key_Return, Qt::NoModifier, f.ok},
        {f.feld, Qt::Key_Enter, Qt::KeypadModifier, f.ok},
        {f.feld, Qt::Key_Escape, Qt::NoModifier, f.abbrechen},
        {f.liste, Qt::Key_Return, Qt::NoModifier, f.ok},
        {f.andere, Qt::Key_Escape, Qt::NoModifier, f.abbrechen},
        // Return on a button presses that one.
        {f.andere, Qt::Key_Return, Qt::NoModifier, f.andere},
        {f.abbrechen, Qt::Key_Return, Qt::NoModifier, f.abbrechen},
        {f.feld, Qt::Key_Return, Qt::ShiftModifier, nullptr},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.fokus->metaObject()->className() + std::to_string(fall.taste));
        taste(fall.fokus, fall.taste, fall.zusatz);
        // Qt compares two empty lists of pointers by a memcmp of null data.
        if (fall.erwartet) EXPECT_EQ(f.gedrückt, QList<QPushButton*>{fall.erwartet});
        else EXPECT_TRUE(f.gedrückt.isEmpty());
    }
    // The field never got the keys the buttons took.
    EXPECT_EQ(f.feldEnter, 1);  // only Shift+Return
}

TEST_F(UiStandardknopf, VerborgenerOderGesperrterKnopfLässtDieTasteDurch)
{
    f.setzeTastenvorschau(true);
    f.ok->setEnabled(false);
    f.abbrechen->hide();
    taste(f.feld, Qt::Key_Return);
    taste(f.feld, Qt::Key_Escape);
    EXPECT_TRUE(f.gedrückt.isEmpty());
    EXPECT_EQ(f.feldEnter, 1);
    EXPECT_EQ(f.vorschau, (QList<int>{13, 27}));

    // Ready again: the preview does not see the keys the buttons take.
    f.ok->setEnabled(true);
    f.abbrechen->show();
    taste(f.feld, Qt::Key_Return);
    EXPECT_EQ(f.gedrückt, QList<QPushButton*>{f.ok});
    taste(f.feld, Qt::Key_Escape);
    EXPECT_EQ(f.gedrückt, QList<QPushButton*>{f.abbrechen});
    EXPECT_EQ(f.vorschau, (QList<int>{13, 27}));
}

TEST_F(UiStandardknopf, WechselnUndEntfernen)
{
    f.setzeStandardknopf(f.andere);
    EXPECT_FALSE(f.ok->isDefault());
    EXPECT_TRUE(f.andere->isDefault());
    taste(f.feld, Qt::Key_Return);
    EXPECT_EQ(f.gedrückt, QList<QPushButton*>{f.andere});

    f.setzeStandardknopf(nullptr);
    f.setzeAbbruchknopf(nullptr);
    EXPECT_FALSE(f.andere->isDefault());
    taste(f.feld, Qt::Key_Return);
    taste(f.feld, Qt::Key_Escape);
    EXPECT_TRUE(f.gedrückt.isEmpty());
    EXPECT_EQ(f.feldEnter, 1);
}

TEST_F(UiStandardknopf, EineListeBehältIhrReturn)
{
    int geöffnet = 0;
    QObject::connect(f.liste, &QListWidget::itemActivated, [&geöffnet] { ++geöffnet; });
    f.liste->setCurrentRow(1);
    f.eingabetasteBehalten(f.liste);
    taste(f.liste, Qt::Key_Return);
    EXPECT_TRUE(f.gedrückt.isEmpty());
    EXPECT_EQ(geöffnet, 1);
}

} // namespace

namespace {

// A window with a field and a button of its own and a frame that opens over
// them: a field, a list, OK and Abbrechen.
class Rahmenfenster : public Fenster {
public:
    Rahmenfenster() : Fenster(QStringLiteral("Rahmenfenster"))
    {
        feld = new QLineEdit(this);
        dahinter = new QPushButton(QStringLiteral("&Dahinter"), this);
        dahinter->move(0, 30);
        dahinter->setAutoDefault(false);
        rahmen = new QGroupBox(this);
        rahmen->setGeometry(0, 0, 250, 180);
        rahmenfeld = new QLineEdit(rahmen);
        rahmenfeld->move(10, 20);
        liste = new QListWidget(rahmen);
        liste->setGeometry(10, 50, 200, 60);
        liste->addItems({QStringLiteral("eins"), QStringLiteral("zwei")});
        ok = new QPushButton(QStringLiteral("OK"), rahmen);
        ok->move(10, 120);
        abbrechen = new QPushButton(QStringLiteral("Abbrechen"), rahmen);
        abbrechen->move(120, 120);
        for (auto* k : {dahinter, ok, abbrechen}) {
            k->setAutoDefault(false);
            connect(k, &QPushButton::clicked, this, [this, k] { gedrückt << k; });
        }
        connect(liste, &QListWidget::itemDoubleClicked, this,
                [this](QListWidgetItem* e) { gewählt << e->text(); });
        rahmen->hide();
        resize(300, 200);
    }
    // As the windows open a frame: shown, then its buttons set.
    void öffnen()
    {
        rahmen->show();
        rahmen->raise();
        setzeStandardknopf(ok);
        setzeAbbruchknopf(abbrechen);
        warten();
    }
    QLineEdit* feld;
    QPushButton* dahinter;
    QGroupBox* rahmen;
    QLineEdit* rahmenfeld;
    QListWidget* liste;
    QPushButton* ok;
    QPushButton* abbrechen;
    QList<QPushButton*> gedrückt;
    QStringList gewählt;
};

class UiOffenerRahmen : public ::testing::Test {
protected:
    Rahmenfenster f;

    void SetUp() override
    {
        f.rahmenEinrichten(f.rahmen);
        f.show();
        aktivieren(&f, f.dahinter);
    }
    void taste(Qt::Key k, Qt::KeyboardModifiers zusatz = Qt::NoModifier)
    {
        QTest::keyClick(f.windowHandle(), k, zusatz);
        warten();
    }
};

TEST_F(UiOffenerRahmen, DerRahmenNimmtDenFokusUndSeineKnöpfeDieTasten)
{
    f.öffnen();
    EXPECT_EQ(f.offenerRahmen(), f.rahmen);
    EXPECT_EQ(QApplication::focusWidget(), f.rahmenfeld);
    testumgebung::tippenImFenster(&f, QStringLiteral("ab"));
    EXPECT_EQ(f.rahmenfeld->text(), QStringLiteral("ab"));
    EXPECT_TRUE(f.feld->text().isEmpty());
    taste(Qt::Key_Return);
    EXPECT_EQ(f.gedrückt, QList<QPushButton*>{f.ok});
    taste(Qt::Key_Escape);
    EXPECT_EQ(f.gedrückt, (QList<QPushButton*>{f.ok, f.abbrechen}));

    // Even where the program put the focus behind the frame, Return presses
    // the frame's OK and typing reaches nothing there.
    f.gedrückt.clear();
    f.dahinter->setFocus();
    warten();
    EXPECT_EQ(QApplication::focusWidget(), f.rahmenfeld);
    QTest::keyClick(f.dahinter, Qt::Key_Space);
    QTest::keyClicks(f.feld, QStringLiteral("xy"));
    QTest::mouseClick(f.dahinter, Qt::LeftButton);
    taste(Qt::Key_D, Qt::AltModifier);  // the access key of the button behind
    EXPECT_TRUE(f.gedrückt.isEmpty());
    EXPECT_TRUE(f.feld->text().isEmpty());
    f.setzeStandardknopf(f.dahinter);
    taste(Qt::Key_Return);
    EXPECT_TRUE(f.gedrückt.isEmpty());  // no default button in the frame: nothing

    // Closed: the focus is back where it was, and the window's own controls work again.
    f.rahmen->hide();
    warten();
    EXPECT_EQ(f.offenerRahmen(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), f.dahinter);
    QTest::mouseClick(f.dahinter, Qt::LeftButton);
    EXPECT_EQ(f.gedrückt, QList<QPushButton*>{f.dahinter});
}

TEST_F(UiOffenerRahmen, TabBleibtImRahmen)
{
    f.öffnen();
    // field, list, OK, Abbrechen, then the field again
    const QList<QWidget*> vorwärts{f.liste, f.ok, f.abbrechen, f.rahmenfeld};
    for (QWidget* w : vorwärts) {
        taste(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w) << w->metaObject()->className();
    }
    taste(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), f.abbrechen);
    // Return on a button of the frame presses that one.
    taste(Qt::Key_Return);
    EXPECT_EQ(f.gedrückt, QList<QPushButton*>{f.abbrechen});
}

TEST_F(UiOffenerRahmen, EinFreierRahmenLässtDasFensterBenutzbar)
{
    f.rahmenEinrichten(f.rahmen, Rahmenart::frei);
    f.öffnen();
    EXPECT_EQ(QApplication::focusWidget(), f.rahmenfeld);
    taste(Qt::Key_Return);
    EXPECT_EQ(f.gedrückt, QList<QPushButton*>{f.ok});
    QTest::mouseClick(f.dahinter, Qt::LeftButton);
    EXPECT_EQ(f.gedrückt, (QList<QPushButton*>{f.ok, f.dahinter}));
    f.feld->setFocus();
    QTest::keyClicks(f.feld, QStringLiteral("xy"));
    EXPECT_EQ(f.feld->text(), QStringLiteral("xy"));
}

TEST_F(UiOffenerRahmen, EineAuswahllisteNimmtReturn)
{
    f.auswahllisteEinrichten(f.liste);
    f.öffnen();
    EXPECT_EQ(f.liste->currentRow(), -1);
    taste(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f.liste);
    // Entered, the list has its first entry chosen; Return takes it.
    ASSERT_NE(f.liste->currentItem(), nullptr);
    EXPECT_TRUE(f.liste->currentItem()->isSelected());
    EXPECT_EQ(f.liste->currentRow(), 0);
    taste(Qt::Key_Down);
    taste(Qt::Key_Return);
    EXPECT_EQ(f.gewählt, QStringList{QStringLiteral("zwei")});
    EXPECT_TRUE(f.gedrückt.isEmpty());  // not the frame's OK

    // Nothing chosen: Return is the list's own and presses nothing.
    f.liste->clearSelection();
    taste(Qt::Key_Return);
    EXPECT_EQ(f.gewählt, QStringList{QStringLiteral("zwei")});
    EXPECT_TRUE(f.gedrückt.isEmpty());
}

} // namespace
