// Keys through the application to the windows: each key press reaches a
// window once, whatever its handlers open; default and cancel buttons answer
// Return and Escape in a plain window.
#include "platform/controls/fenster.h"

#include <QApplication>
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
        EXPECT_EQ(f.gedrückt, fall.erwartet ? QList<QPushButton*>{fall.erwartet} : QList<QPushButton*>{});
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
