// Employees of a partner address and their links.
#include "umgebung.h"

#include "addresses/weitere_fenster.h"
#include "data/listen.h"
#include "platform/controls/fenster.h"
#include "core/zustand.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace adresstest {

namespace ctl = platform::controls;

namespace {

const QString kSpeichern = QStringLiteral("Eingaben speichern?");

} // namespace

class AdressenfensterMitarbeiter : public MitAdressfenster {
protected:
    long firma = 0;
    void SetUp() override
    {
        MitAdressfenster::SetUp();
        firma = adresse(QStringLiteral("Firma"), {{QStringLiteral("Kunde"), true}});
    }
    long mitarbeiter(const QString& name)
    {
        return static_cast<long>(einfügen(QStringLiteral("Mitarbeiter"), {{QStringLiteral("zuAdrID"), Wert(firma)},
                                                                          {QStringLiteral("Suchname"), name},
                                                                          {QStringLiteral("Name"), QStringLiteral(" ")},
                                                                          {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    QString spalte(const QString& name, long id)
    {
        return wert(QStringLiteral("SELECT [%1] FROM Mitarbeiter WHERE ID = ?").arg(name), {id}).alsText();
    }
};

TEST_F(AdressenfensterMitarbeiter, NeuerMitarbeiter)
{
    öffnen();
    EXPECT_FALSE(f->Command15->isEnabled());  // address 1 gets no employees
    zeigen(firma);
    f->Command15->click();
    EXPECT_TRUE(f->Frame11->isVisible());
    EXPECT_FALSE(f->Command20->isEnabled());
    EXPECT_FALSE(f->Datei->menuAction()->isEnabled());
    tippen(f->Text17, QStringLiteral("Kurz"));
    EXPECT_TRUE(f->Command20->isEnabled());
    f->Text5->setText(QStringLiteral("Otto"));
    f->Telefon1[1]->setText(QStringLiteral("0171 1"));
    f->Check7->setChecked(true);

    dialoge->meldungBeantworten(Knopf::abbrechen, kSpeichern);
    f->Command20->click();
    EXPECT_TRUE(f->Frame11->isVisible());
    dialoge->meldungBeantworten(Knopf::ja, kSpeichern);
    f->Command20->click();
    EXPECT_FALSE(f->Frame11->isVisible());
    EXPECT_TRUE(f->Datei->menuAction()->isEnabled());
    const long id = static_cast<long>(wert(QStringLiteral("SELECT Max(ID) FROM Mitarbeiter")).alsGanzzahl());
    EXPECT_EQ(spalte(QStringLiteral("Suchname"), id), QStringLiteral("Kurz"));
    EXPECT_EQ(spalte(QStringLiteral("Vorname"), id), QStringLiteral("Otto"));
    EXPECT_EQ(spalte(QStringLiteral("Telefon 1"), id), QStringLiteral("0171 1"));
    EXPECT_EQ(spalte(QStringLiteral("Name"), id), QStringLiteral(" "));  // an empty field is a blank
    EXPECT_EQ(spalte(QStringLiteral("bekannt"), id), QStringLiteral("-1"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), id), QStringLiteral("0"));
    EXPECT_EQ(spalte(QStringLiteral("zuAdrID"), id), QString::number(firma));
    EXPECT_EQ(texte(f->List6[0]), QStringList{QStringLiteral("Kurz")});
    // The address itself is neither locked nor marked.
    EXPECT_FALSE(f->DatenGeändert);

    // No closes without storing; an empty search name is refused.
    f->Command15->click();
    dialoge->meldungBeantworten(Knopf::ja, kSpeichern);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Eingabe eines Suchnamen ist erforderlich!"));
    f->Command20_Click();
    EXPECT_TRUE(f->Frame11->isVisible());
    f->Text17->setText(QStringLiteral("  "));  // blanks are a search name
    dialoge->meldungBeantworten(Knopf::nein, kSpeichern);
    f->Command20->click();
    EXPECT_FALSE(f->Frame11->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Mitarbeiter")).alsGanzzahl(), 1);
}

TEST_F(AdressenfensterMitarbeiter, EditorVonEinemAnderenFensterGeöffnet)
{
    // The goods-out window shows the window, sets the order's customer and
    // opens the editor itself, without a button of this window.
    öffnen();
    zeigen(firma);
    data::RahmenZentrieren(f->Frame11, f);
    f->Text17->setText(QStringLiteral("Abholer"));
    dialoge->meldungBeantworten(Knopf::ja, kSpeichern);
    f->Command20->click();
    EXPECT_EQ(wert(QStringLiteral("SELECT zuAdrID FROM Mitarbeiter WHERE Suchname = 'Abholer'")).alsGanzzahl(), firma);
    EXPECT_FALSE(f->Frame11->isVisible());
}

TEST_F(AdressenfensterMitarbeiter, ÄndernUndLöschen)
{
    const long kurz = mitarbeiter(QStringLiteral("Kurz"));
    einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), QStringLiteral("Ausweis")}, {QStringLiteral("Pfad"), QStringLiteral("/a")},
                                       {QStringLiteral("HerkunftID"), 25}, {QStringLiteral("BezugID"), Wert(kurz)},
                                       {QStringLiteral("gelöscht"), false}});
    öffnen();
    zeigen(firma);
    EXPECT_FALSE(f->Command16->isEnabled());
    wählen(f->List6[0], 0);
    EXPECT_TRUE(f->Command16->isEnabled());
    EXPECT_TRUE(f->Command14->isEnabled());
    f->Command16->click();
    EXPECT_TRUE(f->Frame11->isVisible());
    EXPECT_EQ(f->Text17->text(), QStringLiteral("Kurz"));
    EXPECT_EQ(f->Text6->text(), QStringLiteral(" "));
    EXPECT_TRUE(f->Datei->menuAction()->isEnabled());  // "Ändern" leaves the window usable
    f->Text6->setText(QStringLiteral("Kurzweil"));
    dialoge->meldungBeantworten(Knopf::ja, kSpeichern);
    f->Command20->click();
    EXPECT_EQ(spalte(QStringLiteral("Name"), kurz), QStringLiteral("Kurzweil"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Mitarbeiter")).alsGanzzahl(), 1);

    wählen(f->List6[0], 0);
    const QString frage = QStringLiteral("Wollen Sie den Mitarbeiter wirklich löschen?");
    dialoge->meldungBeantworten(Knopf::nein, frage);
    f->Command14->click();
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Mitarbeiter")).alsGanzzahl(), 1);
    dialoge->meldungBeantworten(Knopf::ja, frage);
    f->Command14->click();
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Mitarbeiter")).alsGanzzahl(), 0);
    EXPECT_EQ(f->List6[0]->count(), 0);
    // Its links stay where nothing lists them any more.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Links WHERE HerkunftID = 25 AND BezugID = ?"), {kurz}).alsGanzzahl(),
              1);
}

TEST_F(AdressenfensterMitarbeiter, LinksDesGewähltenMitarbeiters)
{
    addresses::weitereFensterRegistrieren();
    const long kurz = mitarbeiter(QStringLiteral("Kurz"));
    const long lang = mitarbeiter(QStringLiteral("Lang"));
    auto link = [&](const char* name, long bezug, bool gelöscht) {
        einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), QString::fromUtf8(name)}, {QStringLiteral("Pfad"), QStringLiteral("/a")},
                                           {QStringLiteral("HerkunftID"), 25}, {QStringLiteral("BezugID"), Wert(bezug)},
                                           {QStringLiteral("gelöscht"), gelöscht}});
    };
    link("Vertrag", kurz, false);
    link("Alt", kurz, true);
    link("Foto", lang, false);
    öffnen();
    zeigen(firma);
    EXPECT_FALSE(f->Command18->isEnabled());
    wählen(f->List6[0], 0);
    EXPECT_EQ(texte(f->List6[2]), QStringList{QStringLiteral("Vertrag")});
    EXPECT_TRUE(f->Command18->isEnabled());
    EXPECT_FALSE(f->Command17->isEnabled());
    EXPECT_FALSE(f->Command19->isEnabled());
    wählen(f->List6[2], 0);
    EXPECT_TRUE(f->Command17->isEnabled());
    EXPECT_TRUE(f->Command19->isEnabled());

    // A new link of the employee: the editor with the kind and the employee's id.
    f->Command18->click();
    warten();
    ctl::Fenster* editor = ctl::fenster(QStringLiteral("LinksErstellen"));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(core::zustand().Änderungsmodus);
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("Herkunft"))->text(), QStringLiteral("25"));
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("Bezug"))->text(), QString::number(kurz));

    // Another employee chosen: its links.
    wählen(f->List6[0], 1);
    EXPECT_EQ(texte(f->List6[2]), QStringList{QStringLiteral("Foto")});
    // After another address is loaded, the list still shows them.
    zeigen(1);
    EXPECT_EQ(texte(f->List6[2]), QStringList{QStringLiteral("Foto")});
    EXPECT_FALSE(f->Command18->isEnabled());
}

} // namespace adresstest
