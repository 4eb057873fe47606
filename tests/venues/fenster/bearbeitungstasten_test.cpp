// Cut, undo and redo change a field as typing does: the venue is marked
// changed, the save writes what the screen shows, and the placeholder venue
// refuses them as it refuses a typed key.
#include "umgebung.h"

#include "../../support/faelle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace saaltest {
namespace {

struct Bearbeitungsfall {
    const char* name;
    Qt::Key taste;
    Qt::KeyboardModifiers zusatz;
    const char* vorher;      // typed over "Köln" and saved first; nullptr: nothing
    bool rückgängigVorher;   // then undone with Ctrl+Z and saved again
    bool allesMarkiert;      // the whole town marked before the key
    const char* angezeigt;   // the town on screen after the key
    const char* gespeichert; // SaalOrt after the save
};

class SaalBearbeitungstaste : public MitSaalfenster, public ::testing::WithParamInterface<Bearbeitungsfall> {
protected:
    void speichern()
    {
        dialoge->meldungBeantworten(Knopf::ja, kFrage);
        menüwahl({f->Veranstaltungsort}, f->Speichern);
        ASSERT_TRUE(dialoge.prüfen());
    }
    void drücken(QLineEdit* feld, Qt::Key taste, Qt::KeyboardModifiers zusatz)
    {
        feld->setFocus();
        warten();
        ASSERT_EQ(QApplication::focusWidget(), feld);
        QTest::keyClick(feld, taste, zusatz);
        warten();
    }
};

TEST_P(SaalBearbeitungstaste, DieÄnderungIstMarkiertUndWirdGespeichert)
{
    const auto& fall = GetParam();
    const long nr = saal(QStringLiteral("Stadthalle"), {{QStringLiteral("SaalOrt"), QStringLiteral("Köln")},
                                                        {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    öffnen();
    zeigen(nr);
    ASSERT_EQ(f->Ort->text(), QStringLiteral("Köln"));
    if (fall.vorher) {
        ersetzen(f->Ort, QString::fromUtf8(fall.vorher));
        ASSERT_NO_FATAL_FAILURE(speichern());
        if (fall.rückgängigVorher) {
            ASSERT_NO_FATAL_FAILURE(drücken(f->Ort, Qt::Key_Z, Qt::ControlModifier));
            ASSERT_NO_FATAL_FAILURE(speichern());
        }
    }
    ASSERT_FALSE(f->DatenGeändert);
    f->Ort->setFocus();
    if (fall.allesMarkiert) f->Ort->selectAll();
    ASSERT_NO_FATAL_FAILURE(drücken(f->Ort, fall.taste, fall.zusatz));
    EXPECT_EQ(f->Ort->text(), QString::fromUtf8(fall.angezeigt));
    EXPECT_TRUE(f->DatenGeändert);
    ASSERT_NO_FATAL_FAILURE(speichern());
    EXPECT_EQ(spalte(QStringLiteral("SaalOrt"), nr).alsText(), QString::fromUtf8(fall.gespeichert));
}

// A cut town is stored as the empty text " "; "BONN" typed over "Köln" and
// undone is "Köln" again, and redone "BONN".
INSTANTIATE_TEST_SUITE_P(
    Fälle, SaalBearbeitungstaste,
    ::testing::Values(
        Bearbeitungsfall{"AusschneidenStrgX", Qt::Key_X, Qt::ControlModifier, nullptr, false, true, "", " "},
        Bearbeitungsfall{"AusschneidenUmschaltEntf", Qt::Key_Delete, Qt::ShiftModifier, nullptr, false, true, "", " "},
        Bearbeitungsfall{"Rückgängig", Qt::Key_Z, Qt::ControlModifier, "BONN", false, false, "Köln", "Köln"},
        Bearbeitungsfall{"Wiederholen", Qt::Key_Y, Qt::ControlModifier, "BONN", true, false, "BONN", "BONN"}),
    [](const auto& info) {
        std::string n = info.param.name;
        return n == "Rückgängig" ? std::string("Rueckgaengig") : n;
    });

// The same in the number fields: the stage width "12,5" cut is stored as 0;
// "300" typed over 250 spectators and undone is 250 again, and redone 300.
// No number rule refuses the key, also as a keyboard sends it (Ctrl+X with
// the control character 24 as its text).
struct Zahlfeldfall {
    const char* name;
    QLineEdit* venues::Säleerfassung::*feld;
    const char* spalte;
    Qt::Key taste;
    const char* vorher;     // typed over the stored value and saved first; nullptr: nothing
    bool rückgängigVorher;  // then undone with Ctrl+Z and saved again
    bool allesMarkiert;
    const char* angezeigt;
    double gespeichert;
    bool steuerzeichen = false;  // the key's text is its control character
};

class SaalZahlfeld : public MitSaalfenster, public ::testing::WithParamInterface<Zahlfeldfall> {
protected:
    void speichern()
    {
        dialoge->meldungBeantworten(Knopf::ja, kFrage);
        menüwahl({f->Veranstaltungsort}, f->Speichern);
        ASSERT_TRUE(dialoge.prüfen());
    }
    void drücken(QLineEdit* feld, Qt::Key taste, bool steuerzeichen = false)
    {
        feld->setFocus();
        warten();
        ASSERT_EQ(QApplication::focusWidget(), feld);
        if (steuerzeichen) {
            const QString text(QChar(taste - Qt::Key_A + 1));
            QKeyEvent druck(QEvent::KeyPress, taste, Qt::ControlModifier, text);
            QApplication::sendEvent(feld, &druck);
            QKeyEvent los(QEvent::KeyRelease, taste, Qt::ControlModifier, text);
            QApplication::sendEvent(feld, &los);
        } else {
            QTest::keyClick(feld, taste, Qt::ControlModifier);
        }
        warten();
    }
};

TEST_P(SaalZahlfeld, DieÄnderungIstMarkiertUndWirdGespeichert)
{
    const auto& fall = GetParam();
    const long nr = saal(QStringLiteral("Stadthalle"), {{QStringLiteral("Bühnenbreite"), 12.5},
                                                        {QStringLiteral("Audience"), 250.0},
                                                        {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    öffnen();
    zeigen(nr);
    QLineEdit* feld = f->*fall.feld;
    if (fall.vorher) {
        ersetzen(feld, QString::fromUtf8(fall.vorher));
        ASSERT_NO_FATAL_FAILURE(speichern());
        if (fall.rückgängigVorher) {
            ASSERT_NO_FATAL_FAILURE(drücken(feld, Qt::Key_Z));
            ASSERT_NO_FATAL_FAILURE(speichern());
        }
    }
    ASSERT_FALSE(f->DatenGeändert);
    feld->setFocus();
    if (fall.allesMarkiert) feld->selectAll();
    ASSERT_NO_FATAL_FAILURE(drücken(feld, fall.taste, fall.steuerzeichen));
    EXPECT_EQ(feld->text(), QString::fromUtf8(fall.angezeigt));
    EXPECT_TRUE(f->DatenGeändert);
    ASSERT_NO_FATAL_FAILURE(speichern());
    EXPECT_DOUBLE_EQ(spalte(QString::fromUtf8(fall.spalte), nr).alsDouble(), fall.gespeichert);
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, SaalZahlfeld,
    ::testing::Values(Zahlfeldfall{"Ausschneiden", &venues::Säleerfassung::Bühnenbreite, "Bühnenbreite", Qt::Key_X, nullptr, false, true, "", 0.0},
                      Zahlfeldfall{"Rueckgaengig", &venues::Säleerfassung::Zuschauer, "Audience", Qt::Key_Z, "300", false, false, "250", 250.0},
                      Zahlfeldfall{"Wiederholen", &venues::Säleerfassung::Zuschauer, "Audience", Qt::Key_Y, "300", true, false, "300", 300.0},
                      Zahlfeldfall{"AusschneidenSteuerzeichen", &venues::Säleerfassung::Bühnenbreite, "Bühnenbreite", Qt::Key_X, nullptr, false, true,
                                   "", 0.0, true}),
    testumgebung::NachName());

class SaalPlatzhalterTaste : public MitSaalfenster, public ::testing::WithParamInterface<Bearbeitungsfall> {};

// Venue 1 takes no cut: the question comes, and "Nein" leaves its name on screen.
TEST_P(SaalPlatzhalterTaste, NimmtKeinAusschneiden)
{
    const auto& fall = GetParam();
    öffnen();
    ASSERT_EQ(f->SaalNr->text(), QStringLiteral("1"));
    f->Saalname->setFocus();
    warten();
    f->Saalname->selectAll();
    dialoge->meldungBeantworten(Knopf::nein, kGeschützt);
    QTest::keyClick(f->Saalname, fall.taste, fall.zusatz);
    warten();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(f->Saalname->text(), QStringLiteral(" Kein Veranstaltungsort gewählt !"));
    EXPECT_EQ(f->SaalNr->text(), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, SaalPlatzhalterTaste,
    ::testing::Values(Bearbeitungsfall{"StrgX", Qt::Key_X, Qt::ControlModifier, nullptr, false, true, "", ""},
                      Bearbeitungsfall{"UmschaltEntf", Qt::Key_Delete, Qt::ShiftModifier, nullptr, false, true, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace saaltest
