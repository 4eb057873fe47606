// Cut, undo and redo in the order's customer and venue fields change the
// address or the venue as typing does: marked, saved with the order; the
// placeholder venue refuses them as a typed key.
#include "orders/fenster/umgebung.h"
#include "support/oberflaeche.h"

#include <QApplication>
#include <QLineEdit>

namespace auftragstest {
namespace {

struct Schnittfall {
    const char* name;
    const char* feld;     // "-Mitte" of "Bonn-Mitte" is cut there
    Qt::Key taste;
    Qt::KeyboardModifiers zusatz;
    int bereich;          // the change mark of the customer (1) or the venue (2)
    const char* abfrage;  // the column afterwards, of the customer and the venue
};

class AuftragBearbeitungstaste : public MitAuftragsfenster, public ::testing::WithParamInterface<Schnittfall> {
protected:
    long kunde = 0, halle = 0;
    void SetUp() override
    {
        MitAuftragsfenster::SetUp();
        kunde = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Huber")},
                                                                         {QStringLiteral("Ort"), QStringLiteral("Bonn-Mitte")},
                                                                         {QStringLiteral("Kunde"), true},
                                                                         {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        halle = static_cast<long>(einfügen(QStringLiteral("Säle"), {{QStringLiteral("Saalname"), QStringLiteral("Halle")},
                                                                     {QStringLiteral("SaalOrt"), QStringLiteral("Bonn-Mitte")},
                                                                     {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    void schneiden(QLineEdit* feld, int anfang, int länge)
    {
        feld->setFocus();
        warten();
        ASSERT_EQ(QApplication::focusWidget(), feld);
        feld->setSelection(anfang, länge);
        QTest::keyClick(feld, GetParam().taste, GetParam().zusatz);
        warten();
    }
};

TEST_P(AuftragBearbeitungstaste, AusschneidenIstEineÄnderungUndWirdGespeichert)
{
    const auto& fall = GetParam();
    auftrag({{QStringLiteral("Datum"), tag(1980, 3, 1, 8)}, {QStringLiteral("bisDatum"), tag(1980, 3, 2, 18)},
             {QStringLiteral("AdressenID"), Wert(kunde)}, {QStringLiteral("SaalNr"), Wert(halle)}});
    öffnen();
    auto* feld = f->findChild<QLineEdit*>(QString::fromUtf8(fall.feld));
    ASSERT_NE(feld, nullptr);
    ASSERT_EQ(feld->text(), QStringLiteral("Bonn-Mitte"));
    ASSERT_FALSE(f->Geändert[fall.bereich]);
    ASSERT_NO_FATAL_FAILURE(schneiden(feld, 4, 6));
    EXPECT_EQ(feld->text(), QStringLiteral("Bonn"));
    EXPECT_TRUE(f->Geändert[fall.bereich]);
    EXPECT_TRUE(f->Speichern());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QString::fromUtf8(fall.abfrage), {kunde, halle}).alsText(), QStringLiteral("Bonn"));
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, AuftragBearbeitungstaste,
    ::testing::Values(
        Schnittfall{"KundeStrgX", "AdressenOrt", Qt::Key_X, Qt::ControlModifier, 1,
                    "SELECT Ort FROM Adressen WHERE AdressenID = ? AND ? > 0"},
        Schnittfall{"KundeUmschaltEntf", "AdressenOrt", Qt::Key_Delete, Qt::ShiftModifier, 1,
                    "SELECT Ort FROM Adressen WHERE AdressenID = ? AND ? > 0"},
        Schnittfall{"SaalStrgX", "Ort", Qt::Key_X, Qt::ControlModifier, 2,
                    "SELECT SaalOrt FROM Säle WHERE ? > 0 AND SaalNr = ?"}),
    [](const auto& info) { return std::string(info.param.name); });

class AuftragPlatzhalterTaste : public MitAuftragsfenster {};

// An order at the placeholder venue: a cut in its name asks for a new venue,
// and "Nein" leaves the name whole.
TEST_F(AuftragPlatzhalterTaste, DerPlatzhaltersaalNimmtKeinAusschneiden)
{
    auftrag({{QStringLiteral("Datum"), tag(1980, 3, 1, 8)}, {QStringLiteral("bisDatum"), tag(1980, 3, 2, 18)}});
    öffnen();
    ASSERT_EQ(f->Saalname->text(), QStringLiteral(" Kein Veranstaltungsort gewählt !"));
    f->Saalname->setFocus();
    warten();
    f->Saalname->selectAll();
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Dieser Datensatz darf nicht geändert werden!\n"
                                                            "Wollen Sie einen neuen Saal erfassen ?"));
    QTest::keyClick(f->Saalname, Qt::Key_X, Qt::ControlModifier);
    warten();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(f->Saalname->text(), QStringLiteral(" Kein Veranstaltungsort gewählt !"));
    EXPECT_FALSE(f->Geändert[2]);
}

} // namespace
} // namespace auftragstest

namespace auftragstest {
namespace {

// A cut, an undo or a delete in the order's title, by its key or by the
// entry of the field's context menu, marks the order as typing does, and
// the save writes the title as it stands on screen.
struct Titelfall {
    const char* name;
    Qt::Key taste;              // the key; Qt::Key_unknown: the menu entry
    Qt::KeyboardModifiers zusatz;
    const char* eintrag;        // the context menu's entry, as the toolkit names it
    const char* danach;         // the title on screen and stored
};

class AuftragTitelBearbeiten : public MitAuftragsfenster, public ::testing::WithParamInterface<Titelfall> {};

TEST_P(AuftragTitelBearbeiten, DieÄnderungMarkiertDenAuftragUndWirdGespeichert)
{
    const auto& fall = GetParam();
    const long n = auftrag({{QStringLiteral("Datum"), tag(1980, 3, 1, 8)}, {QStringLiteral("bisDatum"), tag(1980, 3, 2, 18)},
                            {QStringLiteral("Titel"), QStringLiteral("Rock am Ring")}});
    öffnen();
    ASSERT_EQ(f->VTitel->text(), QStringLiteral("Rock am Ring"));
    ASSERT_FALSE(f->Geändert[0]);
    f->VTitel->setFocus();
    warten();
    ASSERT_EQ(QApplication::focusWidget(), f->VTitel);
    f->VTitel->setSelection(4, 8);  // " am Ring"
    const bool rückgängig = QByteArray(fall.name).startsWith("Rueck");
    if (rückgängig) {
        // typed first and saved: the undo then takes back what is stored
        QTest::keyClick(f->VTitel, Qt::Key_X, Qt::ControlModifier);
        warten();
        ASSERT_EQ(f->VTitel->text(), QStringLiteral("Rock"));
        ASSERT_TRUE(f->Speichern());
        ASSERT_FALSE(f->Geändert[0]);
    }
    if (fall.taste != Qt::Key_unknown) {
        QTest::keyClick(f->VTitel, fall.taste, fall.zusatz);
    } else {
        ASSERT_TRUE(testumgebung::kontextmenüwahl(f->VTitel, fall.eintrag));
    }
    warten();
    EXPECT_EQ(f->VTitel->text(), QString::fromUtf8(fall.danach));
    EXPECT_TRUE(f->Geändert[0]);
    EXPECT_TRUE(f->Speichern());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QStringLiteral("SELECT Titel FROM Verleihaufträge WHERE AuftragNr = ?"), {n}).alsText(), QString::fromUtf8(fall.danach));
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, AuftragTitelBearbeiten,
    ::testing::Values(Titelfall{"StrgX", Qt::Key_X, Qt::ControlModifier, "", "Rock"},
                      Titelfall{"UmschaltEntf", Qt::Key_Delete, Qt::ShiftModifier, "", "Rock"},
                      Titelfall{"RueckStrgZ", Qt::Key_Z, Qt::ControlModifier, "", "Rock am Ring"},
                      Titelfall{"MenueAusschneiden", Qt::Key_unknown, {}, "Cu&t", "Rock"},
                      Titelfall{"MenueLoeschen", Qt::Key_unknown, {}, "Delete", "Rock"},
                      Titelfall{"RueckMenue", Qt::Key_unknown, {}, "&Undo", "Rock am Ring"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace auftragstest
