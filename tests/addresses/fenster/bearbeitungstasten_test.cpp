// Cut, undo and redo change an address field as typing does: the first one
// takes the record lock and marks the address changed, the save writes what
// the screen shows; the placeholder address refuses them as a typed key.
#include "umgebung.h"

#include "platform/controls/aenderung.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace adresstest {
namespace {

const QString kGeändert = QStringLiteral("Daten geändert!\nÄnderungen speichern?");
const QString kPlatzhalter =
    QStringLiteral("Dieser Datensatz darf nicht geändert werden !\nWollen Sie eine neue Adresse erfassen ?");

struct Adresstaste {
    const char* name;
    Qt::Key taste;
    Qt::KeyboardModifiers zusatz;
};

class AdressBearbeitungstaste : public MitAdressfenster, public ::testing::WithParamInterface<Adresstaste> {
protected:
    void drücken(QLineEdit* feld)
    {
        feld->setFocus();
        warten();
        ASSERT_EQ(QApplication::focusWidget(), feld);
        feld->selectAll();
        QTest::keyClick(feld, GetParam().taste, GetParam().zusatz);
        warten();
    }
};

// "Bonn" cut from Huber's town: locked, marked, stored as the empty text " ".
TEST_P(AdressBearbeitungstaste, AusschneidenIstEineÄnderung)
{
    const long huber = adresse(QStringLiteral("Huber"), {{QStringLiteral("Ort"), QStringLiteral("Bonn")}});
    öffnen();
    zeigen(huber);
    ASSERT_FALSE(f->DatenGeändert);
    ASSERT_NO_FATAL_FAILURE(drücken(f->Ort));
    EXPECT_EQ(f->Ort->text(), QString());
    EXPECT_TRUE(f->DatenGeändert);
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Adressen WHERE AdressenID = ?"), {huber}).alsText(),
              QStringLiteral("PLATZ1"));
    dialoge->meldungBeantworten(Knopf::ja, kGeändert);
    f->Speichern->trigger();
    warten();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QStringLiteral("SELECT Ort FROM Adressen WHERE AdressenID = ?"), {huber}).alsText(), QStringLiteral(" "));
}

// Address 1 asks whether to enter a new address; "Nein" leaves it as it is.
TEST_P(AdressBearbeitungstaste, DerPlatzhalterNimmtKeinAusschneiden)
{
    öffnen();
    ASSERT_EQ(f->AdrNr->text(), QStringLiteral("1"));
    ASSERT_EQ(f->Ort->text(), QStringLiteral(" "));
    dialoge->meldungBeantworten(Knopf::nein, kPlatzhalter);
    ASSERT_NO_FATAL_FAILURE(drücken(f->Ort));
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(f->Ort->text(), QStringLiteral(" "));
    EXPECT_EQ(f->AdrNr->text(), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Fälle, AdressBearbeitungstaste,
                         ::testing::Values(Adresstaste{"StrgX", Qt::Key_X, Qt::ControlModifier},
                                           Adresstaste{"UmschaltEntf", Qt::Key_Delete, Qt::ShiftModifier}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace adresstest
