// Dates typed into the date field: a whole date typed is the date typed,
// wherever the typing began; a part typed replaces that part; what is no date
// is refused with a message and the field keeps its date.
#include "platform/controls/datumsfeld.h"
#include "support/faelle.h"
#include "support/skript.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using platform::controls::Datumsfeld;
using platform::dialogs::Knopf;

namespace {

// Where the typing begins in "28.12.2026": a click on the day, the month or
// the year, or a click and Ctrl+A (the whole date marked).
enum class Beginn { tag, monat, jahr, alles };

struct Fall {
    const char* name;
    Beginn beginn;
    const char* tippen;
    QDate danach;          // the date after Tab
    bool abgelehnt = false;  // refused with "Das ist kein Datum !"
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class DatumTippen : public ::testing::TestWithParam<Fall> {};

// A window with the date field and a text box after it.
struct Fenster {
    QWidget fenster;
    Datumsfeld* feld = nullptr;
    QLineEdit* danach = nullptr;
    QList<QDate> änderungen;

    Fenster()
    {
        auto* layout = new QVBoxLayout(&fenster);
        feld = new Datumsfeld(&fenster);
        danach = new QLineEdit(&fenster);
        layout->addWidget(feld);
        layout->addWidget(danach);
        fenster.resize(240, 90);
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        feld->setzeDatum(QDate(2026, 12, 28));
        QObject::connect(feld, &Datumsfeld::datumGeaendert, [this](const QDate& d) { änderungen << d; });
    }

    // A click a little inside the character `zeichen` of the text shown.
    void klickAuf(int zeichen)
    {
        auto* zeile = feld->findChild<QLineEdit*>();
        const int x = 4 + zeile->fontMetrics().horizontalAdvance(feld->text().left(zeichen));
        QTest::mouseClick(zeile, Qt::LeftButton, {}, QPoint(x, zeile->height() / 2));
        QApplication::processEvents();
    }

    void beginnen(Beginn b)
    {
        feld->setFocus();
        QApplication::processEvents();
        switch (b) {
        case Beginn::tag: klickAuf(1); break;
        case Beginn::monat: klickAuf(4); break;
        case Beginn::jahr: klickAuf(8); break;
        case Beginn::alles:
            klickAuf(4);
            QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
            break;
        }
    }
};

TEST_P(DatumTippen, TabNimmtDasGetippteDatumOderLehntEsAb)
{
    const Fall& f = GetParam();
    testumgebung::Dialogskript dialoge;
    if (f.abgelehnt) dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das ist kein Datum !"));
    Fenster w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.fenster));
    w.beginnen(f.beginn);
    if (f.beginn == Beginn::alles) {
        auto* zeile = w.feld->findChild<QLineEdit*>();
        ASSERT_EQ(zeile->selectedText(), QStringLiteral("28.12.2026"));
    }
    QTest::keyClicks(w.feld, QString::fromLatin1(f.tippen));
    QTest::keyClick(w.feld, Qt::Key_Tab);
    QApplication::processEvents();

    EXPECT_EQ(w.feld->datum(), f.danach);
    EXPECT_EQ(w.feld->text(), f.danach.toString(QStringLiteral("dd.MM.yyyy")));
    if (f.abgelehnt) {
        ASSERT_EQ(dialoge->angezeigt().size(), 1u);
        EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Der Eingabewächter"));
        EXPECT_TRUE(w.änderungen.isEmpty());
        // Back in the date field to type it again.
        EXPECT_TRUE(w.feld->hasFocus());
    } else {
        EXPECT_TRUE(dialoge->angezeigt().empty());
        // The typed date is taken once; Tab went on to the next field.
        ASSERT_EQ(w.änderungen.size(), 1);
        EXPECT_EQ(w.änderungen.last(), f.danach);
        EXPECT_TRUE(w.danach->hasFocus());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Datumsfeld, DatumTippen,
    ::testing::Values(
        Fall{"GanzesDatumNachKlickAufDenTag", Beginn::tag, "12.01.2027", QDate(2027, 1, 12)},
        Fall{"GanzesDatumNachStrgA", Beginn::alles, "11.01.2027", QDate(2027, 1, 11)},
        Fall{"GanzesDatumNachKlickAufDenMonat", Beginn::monat, "11.01.2027", QDate(2027, 1, 11)},
        Fall{"GanzesDatumNachKlickAufDasJahr", Beginn::jahr, "11.01.2027", QDate(2027, 1, 11)},
        Fall{"GanzesDatumEinstellig", Beginn::alles, "5.1.2027", QDate(2027, 1, 5)},
        Fall{"GanzesDatumOhnePunkte", Beginn::tag, "12012027", QDate(2027, 1, 12)},
        Fall{"GanzesDatumMitKommas", Beginn::tag, "3,4,2027", QDate(2027, 4, 3)},
        Fall{"GanzesDatumZweistelligesJahr", Beginn::alles, "12.01.27", QDate(2027, 1, 12)},
        Fall{"NurDerTag", Beginn::tag, "07", QDate(2026, 12, 7)},
        Fall{"NurDerTagEinstellig", Beginn::tag, "9", QDate(2026, 12, 9)},
        Fall{"NurDerTagNachStrgA", Beginn::alles, "15", QDate(2026, 12, 15)},
        Fall{"NurDerMonat", Beginn::monat, "03", QDate(2026, 3, 28)},
        Fall{"MonatUndJahr", Beginn::monat, "3.2027", QDate(2027, 3, 28)},
        Fall{"NurDasJahr", Beginn::jahr, "2031", QDate(2031, 12, 28)},
        Fall{"TagUndMonat", Beginn::tag, "30.1", QDate(2026, 1, 30)},
        Fall{"KeinTagImFebruar", Beginn::alles, "31.02.2027", QDate(2026, 12, 28), true},
        Fall{"TagDenDerMonatNichtHat", Beginn::tag, "30.02", QDate(2026, 12, 28), true},
        Fall{"MonatDreizehn", Beginn::monat, "13", QDate(2026, 12, 28), true},
        Fall{"TagNull", Beginn::tag, "00", QDate(2026, 12, 28), true},
        Fall{"JahrDreistellig", Beginn::jahr, "202", QDate(2026, 12, 28), true},
        Fall{"JahrFuenfstellig", Beginn::alles, "12.01.20277", QDate(2026, 12, 28), true},
        Fall{"DritterPunkt", Beginn::alles, "12.01.2027.", QDate(2026, 12, 28), true}),
    testumgebung::NachName{});

// What is typed shows as it is typed, the part the next digit goes to marked.
TEST(UiDatumsfeld, GetipptesZeigtSichTeilFuerTeil)
{
    testumgebung::Dialogskript dialoge;
    Fenster w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.fenster));
    w.beginnen(Beginn::tag);
    auto* zeile = w.feld->findChild<QLineEdit*>();
    QTest::keyClicks(w.feld, QStringLiteral("1"));
    EXPECT_EQ(zeile->text(), QStringLiteral("1.12.2026"));
    QTest::keyClicks(w.feld, QStringLiteral("2"));
    EXPECT_EQ(zeile->text(), QStringLiteral("12.12.2026"));
    EXPECT_EQ(zeile->selectedText(), QStringLiteral("12"));
    EXPECT_EQ(zeile->selectionStart(), 3);
    QTest::keyClicks(w.feld, QStringLiteral(".01.20"));
    EXPECT_EQ(zeile->text(), QStringLiteral("12.01.20"));
    // Nothing is taken before the typing ends, so no half-typed date reaches the window.
    EXPECT_TRUE(w.änderungen.isEmpty());
    // Backspace takes back the last digit.
    QTest::keyClick(w.feld, Qt::Key_Backspace);
    QTest::keyClicks(w.feld, QStringLiteral("027"));
    EXPECT_EQ(zeile->text(), QStringLiteral("12.01.2027"));
    EXPECT_EQ(w.feld->datum(), QDate(2027, 1, 12));
    QTest::keyClick(w.feld, Qt::Key_Return);
    EXPECT_EQ(w.änderungen, QList<QDate>{QDate(2027, 1, 12)});
    EXPECT_EQ(w.feld->text(), QStringLiteral("12.01.2027"));
}

// A date typed into the empty field starts from today for the parts not typed.
TEST(UiDatumsfeld, LeeresFeldGetipptUndAbgelehnt)
{
    testumgebung::Dialogskript dialoge;
    Fenster w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.fenster));
    w.feld->setzeDatum(QDate());
    w.feld->setFocus();
    QTest::keyClicks(w.feld, QStringLiteral("24.12.2027"));
    QTest::keyClick(w.feld, Qt::Key_Tab);
    EXPECT_EQ(w.feld->datum(), QDate(2027, 12, 24));

    w.feld->setzeDatum(QDate());
    w.feld->setFocus();
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das ist kein Datum !"));
    QTest::keyClicks(w.feld, QStringLiteral("32"));
    QTest::keyClick(w.feld, Qt::Key_Tab);
    QApplication::processEvents();

    EXPECT_TRUE(w.feld->istLeer());
    EXPECT_EQ(w.feld->text().trimmed(), QString());
}

// A text box that holds a date as text types the same way; what it holds is
// checked by its window.
struct TextFall {
    const char* name;
    Beginn beginn;
    const char* tippen;
    const char* danach;
};

void PrintTo(const TextFall& f, std::ostream* os) { *os << f.name; }

class DatumAlsTextTippen : public ::testing::TestWithParam<TextFall> {};

TEST_P(DatumAlsTextTippen, DerGetippteTextStehtImFeld)
{
    const TextFall& f = GetParam();
    QWidget fenster;
    auto* layout = new QVBoxLayout(&fenster);
    auto* feld = new QLineEdit(&fenster);
    auto* danach = new QLineEdit(&fenster);
    layout->addWidget(feld);
    layout->addWidget(danach);
    platform::controls::datumsteileEinrichten(feld);
    feld->setText(QStringLiteral("28.12.2026"));
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QApplication::setActiveWindow(&fenster);
    feld->setFocus();
    const int zeichen = f.beginn == Beginn::tag ? 1 : f.beginn == Beginn::jahr ? 8 : 4;
    const int x = 4 + feld->fontMetrics().horizontalAdvance(feld->text().left(zeichen));
    QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(x, feld->height() / 2));
    if (f.beginn == Beginn::alles) QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld, QString::fromLatin1(f.tippen));
    QTest::keyClick(feld, Qt::Key_Tab);
    EXPECT_EQ(feld->text(), QString::fromUtf8(f.danach));
    EXPECT_TRUE(danach->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Textfeld, DatumAlsTextTippen,
    ::testing::Values(TextFall{"GanzesDatumNachKlickAufDenTag", Beginn::tag, "12.01.2027", "12.01.2027"},
                      TextFall{"GanzesDatumNachKlickAufDenMonat", Beginn::monat, "11.01.2027", "11.01.2027"},
                      TextFall{"GanzesDatumNachKlickAufDasJahr", Beginn::jahr, "11.01.2027", "11.01.2027"},
                      TextFall{"GanzesDatumNachStrgA", Beginn::alles, "11.01.2027", "11.01.2027"},
                      TextFall{"GanzesDatumEinstellig", Beginn::tag, "5.1.2027", "5.1.2027"},
                      TextFall{"NurDerTag", Beginn::tag, "07", "07.12.2026"},
                      TextFall{"MonatUndJahr", Beginn::monat, "3.2027", "28.3.2027"},
                      TextFall{"NurDasJahr", Beginn::jahr, "2031", "28.12.2031"},
                      // Too many digits stay in the text, so that the window's check refuses them.
                      TextFall{"JahrFuenfstellig", Beginn::tag, "12.01.20277", "12.01.20277"},
                      TextFall{"DritterPunkt", Beginn::tag, "12.01.2027.", "12.01.2027."}),
    testumgebung::NachName{});

} // namespace
