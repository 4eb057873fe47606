// Maintenance rules and work steps: rules with their ordered steps, given to
// the article chosen in the tree; work steps with their limits, locks and
// deletion; the key filters and the rights.
#include "umgebung.h"

#include "core/sperren.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"
#include "support/roh.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

namespace wartungstest {
namespace {

using bestandtest::sperrtext;

QString k(char art, long id) { return QLatin1Char(art) + QString::number(id); }

class Vorschriften : public MitMaterialwartung {
protected:
    long licht = 0;
    long scheinwerfer = 0;
    long dimmer = 0;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MitMaterialwartung::SetUp());
        licht = gruppe(QStringLiteral("Licht"));
        scheinwerfer = artikel(licht, QStringLiteral("Scheinwerfer"));
        dimmer = artikel(licht, QStringLiteral("Dimmer"));
    }

    // The rule's live steps: work-step name and position, by position.
    QStringList ablauf(long regel)
    {
        QStringList s;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Wartungsarbeiten.Arbeitsschritt, Wartungsablauf.Reihenfolge "
                                                     "FROM Wartungsablauf INNER JOIN Wartungsarbeiten "
                                                     "ON Wartungsablauf.ArbeitsschrittID = Wartungsarbeiten.ID "
                                                     "WHERE VorschriftID = ? AND Wartungsablauf.gelöscht = False "
                                                     "ORDER BY Reihenfolge"),
                                      {regel});
        for (; !rs.eof(); rs.nächsterDatensatz())
            s << rs.feld(0).alsText() + QLatin1Char(' ') + QString::number(rs.feld(1).alsGanzzahl());
        return s;
    }
    QString artikelRegel(long a)
    {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT WartungsID, Wartungsintervall FROM ArtikelBezeichnungen WHERE ArtikelBezeichnungID = ?"), {a});
        return QString::number(rs.feld(0).alsGanzzahl()) + QLatin1Char('/') + QString::number(rs.feld(1).alsGanzzahl());
    }
    void umstellen(const QString& schritt, const QString& position)
    {
        const int zeile = texte(f->List1).indexOf(schritt);
        ASSERT_GE(zeile, 0) << schritt.toStdString();
        ASSERT_TRUE(eintragKlicken(f->List1, platform::controls::idAus(f->List1->item(zeile)->text())));
        klick(f->Command27);
        ASSERT_TRUE(f->Frame11->isVisible());
        EXPECT_FALSE(f->Command3->isEnabled());
        EXPECT_FALSE(f->Command4->isEnabled());
        EXPECT_FALSE(f->Command29->isEnabled());
        tippen(f->Text7, position);
        eingabe(f->Text7);
    }
};

TEST_F(Vorschriften, EineRegelEntstehtBekommtSchritteWirdUmgestelltVergebenUndGeloescht)
{
    // A deleted rule with a deleted step of its own: its row is taken again.
    const long alt = regel(QStringLiteral("Alt"), 7, true);
    const long altArbeit = arbeit(QStringLiteral("Altschritt"));
    schritt(alt, altArbeit, 1, true);
    long a[4];
    const char* namen[4] = {"A Sicht", "B Strom", "C Schutzleiter", "D Funktion"};
    for (int i = 0; i < 4; ++i) a[i] = arbeit(QString::fromUtf8(namen[i]));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(knotenKlicken(k('A', scheinwerfer)));

    ASSERT_TRUE(menü(f->Regeln, f->ReglenVorschriften));
    ASSERT_TRUE(f->Frame1->isVisible());
    EXPECT_FALSE(f->Baum->isEnabled());
    EXPECT_FALSE(f->Regeln->menuAction()->isEnabled());
    EXPECT_EQ(f->Combo1->currentIndex(), -1);
    EXPECT_EQ(f->Combo1->count(), 0);
    EXPECT_EQ(f->Combo2->count(), 5);
    for (QPushButton* b : {f->Command2, f->Command4, f->Command5, f->Command6, f->Command8, f->Command27})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();

    klick(f->Command1);
    ASSERT_TRUE(f->Frame3->isVisible());
    EXPECT_EQ(f->Frame3->title(), QStringLiteral("Erstellen einer neuen Wartungsvorschrift"));
    // OK needs a name that is not blank and an interval of 1 to 32767 days.
    const struct {
        const char* name;
        const char* intervall;
        bool ok;
    } eingaben[] = {{"   ", "30", false}, {"Jahrescheck", "", false}, {"Jahrescheck", "0", false},
                    {"Jahrescheck", "40000", false}, {"Jahrescheck", "32767", true}};
    for (const auto& e : eingaben) {
        ersetzen(f->Text2, QString::fromUtf8(e.name));
        ersetzen(f->Text4, QString::fromUtf8(e.intervall));
        EXPECT_EQ(f->Command7->isEnabled(), e.ok) << e.name << " " << e.intervall;
    }
    ersetzen(f->Text2, QStringLiteral("Jahrescheck nach Vorschrift"));
    ersetzen(f->Text4, QString());
    EXPECT_FALSE(f->Command7->isEnabled());
    tippen(f->Text4, QStringLiteral("3x0"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("30"));
    EXPECT_TRUE(f->Command7->isEnabled());
    eingabe(f->Text4);
    EXPECT_FALSE(f->Frame3->isVisible());
    ASSERT_TRUE(f->Frame1->isVisible());
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Wartungsvorschriften")), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT Bezeichnung & '/' & Intervall & '/' & gelöscht FROM Wartungsvorschriften WHERE ID = ?"),
                   {alt})
                  .alsText(),
              QStringLiteral("Jahrescheck nach Vorschrift/30/0"));
    EXPECT_EQ(platform::controls::idAus(f->Combo1->currentText()), alt);
    EXPECT_EQ(f->Label20->text(), QStringLiteral("30"));
    EXPECT_EQ(f->List1->count(), 0);

    // Three steps at 1 to 3, the next at 4; a double is refused.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(wählen(f->Combo2, a[i]));
        klick(f->Command4);
    }
    EXPECT_EQ(ablauf(alt), (QStringList{"A Sicht 1", "B Strom 2", "C Schutzleiter 3", "D Funktion 4"}));
    EXPECT_EQ(texte(f->List1), (QStringList{"A Sicht", "B Strom", "C Schutzleiter", "D Funktion"}));
    ASSERT_TRUE(wählen(f->Combo2, a[0]));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Arbeitsschritt doppelt!"));
    klick(f->Command4);
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(ablauf(alt).size(), 4);

    // Reordered both ways, beside refusals of the same and a too great position.
    ASSERT_NO_FATAL_FAILURE(umstellen(QStringLiteral("D Funktion"), QStringLiteral("2")));
    EXPECT_EQ(texte(f->List1), (QStringList{"A Sicht", "D Funktion", "B Strom", "C Schutzleiter"}));
    EXPECT_FALSE(f->Frame11->isVisible());
    EXPECT_TRUE(f->Command3->isEnabled());
    ASSERT_NO_FATAL_FAILURE(umstellen(QStringLiteral("D Funktion"), QStringLiteral("4")));
    EXPECT_EQ(texte(f->List1), (QStringList{"A Sicht", "B Strom", "C Schutzleiter", "D Funktion"}));
    ASSERT_NO_FATAL_FAILURE(umstellen(QStringLiteral("A Sicht"), QStringLiteral("3")));
    EXPECT_EQ(texte(f->List1), (QStringList{"B Strom", "C Schutzleiter", "A Sicht", "D Funktion"}));
    EXPECT_EQ(ablauf(alt), (QStringList{"B Strom 1", "C Schutzleiter 2", "A Sicht 3", "D Funktion 4"}));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Keine Änderung!"));
    ASSERT_NO_FATAL_FAILURE(umstellen(QStringLiteral("A Sicht"), QStringLiteral("3")));
    EXPECT_TRUE(f->Frame11->isVisible());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Grösste mögliche Position =  4"));
    ersetzen(f->Text7, QStringLiteral("5"));
    eingabe(f->Text7);
    EXPECT_TRUE(f->Text7->text().isEmpty());
    EXPECT_TRUE(f->Frame11->isVisible());
    // Letters and Backspace are not taken; 0 moves nothing.
    tippen(f->Text7, QStringLiteral("0a"));
    QTest::keyClick(f->Text7, Qt::Key_Backspace);
    EXPECT_EQ(f->Text7->text(), QStringLiteral("0"));
    eingabe(f->Text7);
    EXPECT_TRUE(f->Frame11->isVisible());
    EXPECT_EQ(ablauf(alt), (QStringList{"B Strom 1", "C Schutzleiter 2", "A Sicht 3", "D Funktion 4"}));
    escape(f->Text7);
    EXPECT_FALSE(f->Frame11->isVisible());
    EXPECT_EQ(dialoge->angezeigt().size(), 3u);

    // A step removed: the later ones close up.
    ASSERT_TRUE(eintragKlicken(f->List1, platform::controls::idAus(f->List1->item(1)->text())));
    klick(f->Command5);
    EXPECT_EQ(ablauf(alt), (QStringList{"B Strom 1", "A Sicht 2", "D Funktion 3"}));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Wartungsarbeiten WHERE gelöscht = False")), 5);

    // Given to the article of the tree: the information shows rule and steps.
    klick(f->Command8);
    EXPECT_EQ(artikelRegel(scheinwerfer), QString::number(alt) + QStringLiteral("/30"));
    EXPECT_EQ(information().mid(2, 2), (QStringList{"Jahrescheck nach Vorschrift", "30 Tage"}));
    EXPECT_EQ(zeilen(f->Grid2).size(), 3);
    EXPECT_EQ(f->Grid2->text(2, 0), QStringLiteral("B Strom"));

    // A later interval leaves the article's copy.
    klick(f->Command2);
    EXPECT_EQ(f->Frame3->title(), QStringLiteral("Ändern einer Wartungsvorschrift"));
    EXPECT_EQ(f->Text2->text(), QStringLiteral("Jahrescheck nach Vorschrift"));
    ersetzen(f->Text4, QStringLiteral("60"));
    klick(f->Command7);
    EXPECT_EQ(wert(QStringLiteral("SELECT Intervall FROM Wartungsvorschriften WHERE ID = ?"), {alt}).alsGanzzahl(), 60);
    EXPECT_EQ(artikelRegel(scheinwerfer), QString::number(alt) + QStringLiteral("/30"));
    EXPECT_EQ(f->Label20->text(), QStringLiteral("60"));

    // Another workstation gives the rule to a second article; deleting the
    // rule frees both.
    alsZweiter([&] {
        return db().ausführen(
            QStringLiteral("UPDATE ArtikelBezeichnungen SET WartungsID = ?, Wartungsintervall = 60 WHERE ArtikelBezeichnungID = ?"),
            {alt, dimmer});
    });
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wirklich löschen"));
    klick(f->Command6);
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::frage);
    EXPECT_EQ(artikelRegel(scheinwerfer), QStringLiteral("0/0"));
    EXPECT_EQ(artikelRegel(dimmer), QStringLiteral("0/0"));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Wartungsablauf WHERE gelöscht = False")), 0);
    EXPECT_EQ(f->Combo1->count(), 0);
    EXPECT_TRUE(f->Label20->text().isEmpty());
    EXPECT_EQ(f->List1->count(), 0);
    EXPECT_FALSE(f->Command6->isEnabled());

    escape(f->Combo2);
    EXPECT_FALSE(f->Frame1->isVisible());
    EXPECT_TRUE(f->Baum->isEnabled());
    EXPECT_TRUE(f->Text1->hasFocus());
}

TEST_F(Vorschriften, ArbeitsschritteMitGrenzenSperrenUndLoeschen)
{
    const long weg = arbeit(QStringLiteral("Weg"));
    db().ausführen(QStringLiteral("UPDATE Wartungsarbeiten SET gelöscht = True WHERE ID = ?"), {weg});
    const long x = arbeit(QStringLiteral("Erdung"));
    const long y = arbeit(QStringLiteral("Funktion"));
    const long z = arbeit(QStringLiteral("Sicht"));
    const long fremd = arbeit(QStringLiteral("Kabel"), QStringLiteral("Zange"));
    db().ausführen(QStringLiteral("UPDATE Wartungsarbeiten SET gesperrt = 'PLATZ2' WHERE ID = ?"), {fremd});
    const long r1 = regel(QStringLiteral("Eins"), 30);
    const long r2 = regel(QStringLiteral("Zwei"), 30);
    schritt(r1, x, 1);
    schritt(r1, y, 2);
    schritt(r2, z, 1);
    schritt(r2, x, 2);
    schritt(r2, y, 3);
    ASSERT_NO_FATAL_FAILURE(öffnen());

    ASSERT_TRUE(menü(f->Regeln, f->ArbeitsschritteAnzeigen));
    ASSERT_TRUE(f->Frame7->isVisible());
    EXPECT_FALSE(f->Frame2->isVisible());
    EXPECT_EQ(texte(f->List3), (QStringList{"Erdung", "Funktion", "Kabel", "Sicht"}));
    EXPECT_FALSE(f->Command18->isEnabled());

    // A new step with only a name takes the deleted row.
    klick(f->Command14);
    ASSERT_TRUE(f->Frame5->isVisible());
    EXPECT_FALSE(f->Frame7->isVisible());
    EXPECT_EQ(f->Frame5->title(), QStringLiteral("Erstellen eines neuen Arbeitsschritts"));
    // Nothing behind the step entry takes clicks while it is open.
    EXPECT_FALSE(f->Regeln->menuAction()->isEnabled());
    EXPECT_FALSE(f->Baum->isEnabled());
    tippen(f->Text3[0], QStringLiteral("Messen"));
    klick(f->Command13);
    EXPECT_EQ(wert(QStringLiteral("SELECT Arbeitsschritt & '|' & Werkzeug & '|' & max & '|' & min & '|' & Arbeitsanweisung & '|' & "
                                  "Einheitmax & '|' & Einheitmin & '|' & gelöscht & '|' & gesperrt FROM Wartungsarbeiten WHERE ID = ?"),
                   {weg})
                  .alsText(),
              QStringLiteral("Messen|Kein Werkzeug|0|0| | | |0|0"));
    ASSERT_TRUE(f->Frame7->isVisible());
    EXPECT_EQ(texte(f->List3), (QStringList{"Erdung", "Funktion", "Kabel", "Messen", "Sicht"}));

    // A limit above 0 without its unit is refused; letters and Backspace do
    // not reach the limit box.
    klick(f->Command14);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Eingabe einer Bezeichnung ist erforderlich!"));
    klick(f->Command13);
    EXPECT_TRUE(f->Text3[0]->hasFocus());
    tippen(f->Text3[0], QStringLiteral("Spannung"));
    tippen(f->Text3[2], QStringLiteral("0a,5"));
    QTest::keyClick(f->Text3[2], Qt::Key_Backspace);
    EXPECT_EQ(f->Text3[2]->text(), QStringLiteral("0,5"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Eingabe Masseinheit ist erforderlich"));
    klick(f->Command13);
    EXPECT_TRUE(f->Frame5->isVisible());
    EXPECT_TRUE(f->Text3[5]->hasFocus());
    EXPECT_EQ(f->Text3[1]->text(), QStringLiteral("Kein Werkzeug"));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Wartungsarbeiten")), 5);
    tippen(f->Text3[5], QStringLiteral("V"));
    klick(f->Command13);
    EXPECT_EQ(wert(QStringLiteral("SELECT max & '|' & Einheitmax & '|' & Einheitmin FROM Wartungsarbeiten WHERE Arbeitsschritt = ?"),
                   {QStringLiteral("Spannung")})
                  .alsText(),
              QStringLiteral("0.5|V| "));
    EXPECT_EQ(dialoge->angezeigt().size(), 2u);

    // Held by the other workstation: its message, nothing opens.
    ASSERT_TRUE(eintragKlicken(f->List3, fremd));
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ2")));
    klick(f->Command18);
    EXPECT_FALSE(f->Frame5->isVisible());
    EXPECT_TRUE(f->Label16->text().isEmpty());
    // A free one opens on a double click under this workstation's lock, which
    // the other workstation meets; Abbrechen frees it.
    QListWidgetItem* erdung = f->List3->findItems(QStringLiteral("Erdung"), Qt::MatchStartsWith).value(0);
    ASSERT_NE(erdung, nullptr);
    // A double click comes after the click of its first press, as with a mouse.
    QTest::mouseClick(f->List3->viewport(), Qt::LeftButton, {}, f->List3->visualItemRect(erdung).center());
    QTest::mouseDClick(f->List3->viewport(), Qt::LeftButton, {}, f->List3->visualItemRect(erdung).center());
    warten();
    ASSERT_TRUE(f->Frame5->isVisible());
    EXPECT_EQ(f->Frame5->title(), QStringLiteral("Ändern eines Arbeitsschritts"));
    EXPECT_EQ(f->Label16->text(), QString::number(x));
    EXPECT_EQ(f->Text3[0]->text(), QStringLiteral("Erdung"));
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Wartungsarbeiten WHERE ID = ?"), {x}).alsText(), QStringLiteral("PLATZ1"));
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ1")));
    EXPECT_EQ(alsZweiter([&] { return core::GetSperrinhaber(QStringLiteral("Wartungsarbeiten"), QStringLiteral("ID"), x); }),
              QStringLiteral("PLATZ1"));
    escape(f->Text3[0]);
    EXPECT_FALSE(f->Frame5->isVisible());
    EXPECT_TRUE(f->Frame7->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Wartungsarbeiten WHERE ID = ?"), {x}).alsText(), QStringLiteral("0"));
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Wartungsarbeiten WHERE ID = ?"), {fremd}).alsText(), QStringLiteral("PLATZ2"));

    // Deleted from both rules: the steps after it close up.
    ASSERT_TRUE(eintragKlicken(f->List3, x));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wirklich löschen?"));
    klick(f->Command19);
    EXPECT_EQ(ablauf(r1), (QStringList{"Funktion 1"}));
    EXPECT_EQ(ablauf(r2), (QStringList{"Sicht 1", "Funktion 2"}));
    EXPECT_EQ(texte(f->List3), (QStringList{"Funktion", "Kabel", "Messen", "Sicht", "Spannung"}));

    // Leaving the list shows the item information again.
    klick(f->Command20);
    EXPECT_FALSE(f->Frame7->isVisible());
    EXPECT_TRUE(f->Frame2->isVisible());
    EXPECT_TRUE(f->Regeln->menuAction()->isEnabled());
}

// The text that the mouse resting on the control brings up.
QString tipp(QWidget* w)
{
    const QPoint mitte = w->rect().center();
    QHelpEvent e(QEvent::ToolTip, mitte, w->mapToGlobal(mitte));
    QApplication::sendEvent(w, &e);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

// A new step filled in as a user does: each Tab goes to the box that stands
// next on the screen (a limit, then its unit), and Return saves the step.
TEST_F(Vorschriften, EinSchrittWirdMitTabUndReturnErfasst)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_TRUE(menü(f->Regeln, f->ArbeitsschritteAnzeigen));
    klick(f->Command14);
    ASSERT_TRUE(f->Frame5->isVisible());
    const struct {
        QLineEdit* box;
        const char* text;
    } folge[] = {{f->Text3[0], "Drucktest Hydraulik"}, {f->Text3[1], "Manometer"}, {f->Text3[2], "5,0"},
                 {f->Text3[5], "bar"},                 {f->Text3[3], "0"},         {f->Text3[6], "bar"},
                 {f->Text3[4], "Druck messen, Ventil schliessen, maximal 5 bar"}};
    for (const auto& [box, text] : folge) {
        ASSERT_EQ(QApplication::focusWidget(), box) << text << " erwartet in " << box->objectName().toStdString();
        QTest::keyClicks(box, QString::fromUtf8(text));
        warten();
        QTest::keyClick(box, Qt::Key_Tab);
        warten();
    }
    // After the instruction the buttons, then back with Shift+Tab.
    EXPECT_EQ(QApplication::focusWidget(), f->Command13);
    QTest::keyClick(f->Command13, Qt::Key_Tab);
    warten();
    EXPECT_EQ(QApplication::focusWidget(), f->Command12);
    QTest::keyClick(f->Command12, Qt::Key_Tab, Qt::ShiftModifier);
    warten();
    QTest::keyClick(f->Command13, Qt::Key_Tab, Qt::ShiftModifier);
    warten();
    ASSERT_EQ(QApplication::focusWidget(), f->Text3[4]);
    // Return in a box saves as OK does.
    QTest::keyClick(f->Text3[4], Qt::Key_Return);
    warten();
    EXPECT_FALSE(f->Frame5->isVisible());
    EXPECT_TRUE(f->Frame7->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT Arbeitsschritt & '|' & Werkzeug & '|' & max & '|' & min & '|' & Arbeitsanweisung & '|' & "
                                  "Einheitmax & '|' & Einheitmin & '|' & gelöscht & '|' & gesperrt FROM Wartungsarbeiten"))
                  .alsText(),
              QStringLiteral("Drucktest Hydraulik|Manometer|5|0|Druck messen, Ventil schliessen, maximal 5 bar|bar|bar|0|0"));
    EXPECT_EQ(texte(f->List3), QStringList{QStringLiteral("Drucktest Hydraulik")});
    EXPECT_TRUE(dialoge->angezeigt().empty());

    // Changing it: Ctrl+A marks a limit as the desktop sends it (the control
    // character with the modifier), the value typed next replaces it, and
    // Return saves the change as well.
    ASSERT_TRUE(eintragKlicken(f->List3, anzahl(QStringLiteral("SELECT ID FROM Wartungsarbeiten"))));
    klick(f->Command18);
    ASSERT_TRUE(f->Frame5->isVisible());
    ersetzen(f->Text3[1], QStringLiteral("Manometer 0-10 bar"));
    QTest::mouseClick(f->Text3[2], Qt::LeftButton);
    warten();
    ASSERT_EQ(f->Text3[2]->text(), QStringLiteral("5"));
    QKeyEvent drücken(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
    QApplication::sendEvent(f->Text3[2], &drücken);
    QKeyEvent loslassen(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
    QApplication::sendEvent(f->Text3[2], &loslassen);
    warten();
    EXPECT_EQ(f->Text3[2]->selectedText(), QStringLiteral("5"));
    QTest::keyClicks(f->Text3[2], QStringLiteral("6"));
    warten();
    EXPECT_EQ(f->Text3[2]->text(), QStringLiteral("6"));
    QTest::keyClick(f->Text3[2], Qt::Key_Return);
    warten();
    EXPECT_FALSE(f->Frame5->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT Werkzeug & '|' & max & '|' & gesperrt FROM Wartungsarbeiten")).alsText(),
              QStringLiteral("Manometer 0-10 bar|6|0"));
}

TEST_F(Vorschriften, DasGesperrteVergebenSagtWoraufEsWartet)
{
    const long jahr = regel(QStringLiteral("Jahrescheck"), 365);
    const QString ohneBeides =
        QStringLiteral("Erst eine Vorschrift wählen; den Artikel vor dem Öffnen der Vorschriften im Baum wählen");
    const QString ohneArtikel = QStringLiteral("Den Artikel vor dem Öffnen der Vorschriften im Baum wählen");
    const QString ohneRegel = QStringLiteral("Erst eine Vorschrift wählen");
    ASSERT_NO_FATAL_FAILURE(öffnen());

    // No article in the tree: the panel says where to choose it.
    ASSERT_TRUE(menü(f->Regeln, f->ReglenVorschriften));
    ASSERT_FALSE(f->Command8->isEnabled());
    EXPECT_EQ(tipp(f->Command8), ohneBeides);
    ASSERT_TRUE(wählen(f->Combo1, jahr));
    ASSERT_FALSE(f->Command8->isEnabled());
    EXPECT_EQ(tipp(f->Command8), ohneArtikel);
    klick(f->Command3);

    // The article chosen first: only the rule is missing, then nothing.
    ASSERT_NO_FATAL_FAILURE(knotenKlicken(k('A', scheinwerfer)));
    ASSERT_TRUE(menü(f->Regeln, f->ReglenVorschriften));
    ASSERT_FALSE(f->Command8->isEnabled());
    EXPECT_EQ(tipp(f->Command8), ohneRegel);
    ASSERT_TRUE(wählen(f->Combo1, jahr));
    ASSERT_TRUE(f->Command8->isEnabled());
    EXPECT_EQ(tipp(f->Command8), QString());
    klick(f->Command8);
    EXPECT_EQ(artikelRegel(scheinwerfer), QString::number(jahr) + QStringLiteral("/365"));
}

TEST_F(Vorschriften, EineGelöschteZeileNimmtNurEineStation)
{
    const long alt = regel(QStringLiteral("Alt"), 7, true);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_TRUE(menü(f->Regeln, f->ReglenVorschriften));
    klick(f->Command1);
    tippen(f->Text2, QStringLiteral("Neu"));
    tippen(f->Text4, QStringLiteral("14"));
    // Meanwhile the other workstation takes the deleted row for its rule.
    alsZweiter([&] {
        return db().ausführen(QStringLiteral("UPDATE Wartungsvorschriften SET Bezeichnung = 'Andere', gelöscht = False, "
                                             "Intervall = 30 WHERE ID = ?"),
                              {alt});
    });
    klick(f->Command7);
    EXPECT_EQ(wert(QStringLiteral("SELECT Bezeichnung & '/' & Intervall FROM Wartungsvorschriften WHERE ID = ?"), {alt}).alsText(),
              QStringLiteral("Andere/30"));
    const long neu = platform::controls::idAus(f->Combo1->currentText());
    EXPECT_GT(neu, alt);
    EXPECT_EQ(wert(QStringLiteral("SELECT Bezeichnung & '/' & Intervall FROM Wartungsvorschriften WHERE ID = ?"), {neu}).alsText(),
              QStringLiteral("Neu/14"));
    EXPECT_EQ(f->Combo1->count(), 2);
}

TEST_F(Vorschriften, EinFehlschlagendesSchreibenWirdGezeigtUndDerRahmenBleibt)
{
    const long r = regel(QStringLiteral("Prüfung"), 30);
    const long a1 = arbeit(QStringLiteral("Sicht"));
    const long a2 = arbeit(QStringLiteral("Strom"));
    schritt(r, a1, 1);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_TRUE(menü(f->Regeln, f->ReglenVorschriften));
    ASSERT_TRUE(wählen(f->Combo1, r));
    ASSERT_TRUE(wählen(f->Combo2, a2));
    {
        testumgebung::Rohzugriff roh(pfad(QStringLiteral("Daten.mdb")));
        roh.ausführen(QStringLiteral("CREATE TRIGGER nein BEFORE INSERT ON Wartungsablauf BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END;"));
    }
    dialoge->meldungBeantworten(Knopf::ok);
    klick(f->Command4);
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_TRUE(dialoge->angezeigt()[0].text.contains(QStringLiteral("abgelehnt"))) << dialoge->angezeigt()[0].text.toStdString();
    EXPECT_TRUE(f->Frame1->isVisible());
    EXPECT_EQ(texte(f->List1), (QStringList{"Sicht"}));
    EXPECT_EQ(ablauf(r), (QStringList{"Sicht 1"}));
    EXPECT_EQ(platform::controls::idAus(f->Combo2->currentText()), a2);
}

TEST_F(Vorschriften, OhneSchreibrechtOeffnetUndAendertNichts)
{
    const long r = regel(QStringLiteral("Prüfung"), 30);
    db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET WartungsID = ?, Wartungsintervall = 30 WHERE ArtikelBezeichnungID = ?"),
                   {r, scheinwerfer});
    rechte(1);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(knotenKlicken(k('A', scheinwerfer)));
    const QString nein = QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang");
    for (QAction* eintrag : {f->ReglenVorschriften, f->ArbeitsschritteAnzeigen}) {
        dialoge->meldungBeantworten(Knopf::ok, nein);
        ASSERT_TRUE(menü(f->Regeln, eintrag));
        EXPECT_FALSE(f->Frame1->isVisible());
        EXPECT_FALSE(f->Frame7->isVisible());
        EXPECT_TRUE(f->Frame2->isVisible());
        EXPECT_TRUE(f->Baum->isEnabled());
    }
    dialoge->meldungBeantworten(Knopf::ok, nein);
    klick(f->Command10);
    EXPECT_EQ(artikelRegel(scheinwerfer), QString::number(r) + QStringLiteral("/30"));
    EXPECT_EQ(dialoge->angezeigt().size(), 3u);

    // With the right the question comes first, then the article is free.
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET Materialwartung = 3"));
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Artikel wirklich von Wartungsvorschrift befreien?"));
    klick(f->Command10);
    EXPECT_EQ(artikelRegel(scheinwerfer), QString::number(r) + QStringLiteral("/30"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Artikel wirklich von Wartungsvorschrift befreien?"));
    klick(f->Command10);
    EXPECT_EQ(artikelRegel(scheinwerfer), QStringLiteral("0/0"));
    EXPECT_EQ(information().mid(2, 4), (QStringList{"", "", "", ""}));
}

// Workstation 1 holds a step of rule r1 in its list; workstation 2 removes it
// and gives the freed row to rule r2. Neither the removal nor the reordering
// of the stale entry touches r2's step; a double added meanwhile is refused
// after the write.
TEST_F(Vorschriften, EinVeralteterSchrittTrifftNichtDieRegelDieSeineZeileNahm)
{
    const long r1 = regel(QStringLiteral("R1"), 30);
    const long r2 = regel(QStringLiteral("R2"), 30);
    const long sicht = arbeit(QStringLiteral("Sicht"));
    const long strom = arbeit(QStringLiteral("Strom"));
    const long stecker = arbeit(QStringLiteral("Stecker"));
    const long s1 = schritt(r1, sicht, 1);
    schritt(r1, stecker, 2);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_TRUE(menü(f->Regeln, f->ReglenVorschriften));
    ASSERT_TRUE(wählen(f->Combo1, r1));
    ASSERT_EQ(texte(f->List1), (QStringList{"Sicht", "Stecker"}));
    const auto wegUndGenommen = [&] {
        alsZweiter([&] {
            db().ausführen(QStringLiteral("UPDATE Wartungsablauf SET gelöscht = True WHERE ID = ?"), {s1});
            db().ausführen(QStringLiteral("UPDATE Wartungsablauf SET Reihenfolge = 1 WHERE VorschriftID = ? AND gelöscht = False"),
                           {r1});
            return db().ausführen(QStringLiteral("UPDATE Wartungsablauf SET VorschriftID = ?, ArbeitsschrittID = ?, "
                                                 "Reihenfolge = 1, gelöscht = False WHERE ID = ?"),
                                  {r2, strom, s1});
        });
    };
    const QString weg = QStringLiteral("Der Arbeitsschritt gehört nicht mehr zur Wartungsvorschrift.\n 3021");

    // Removing the stale entry.
    ASSERT_TRUE(eintragKlicken(f->List1, s1));
    wegUndGenommen();
    dialoge->meldungBeantworten(Knopf::ok, weg);
    klick(f->Command5);
    EXPECT_EQ(ablauf(r2), QStringList{"Strom 1"});
    EXPECT_EQ(ablauf(r1), QStringList{"Stecker 1"});
    // The list was read again.
    EXPECT_EQ(texte(f->List1), QStringList{"Stecker"});

    // Reordering a stale entry.
    db().ausführen(QStringLiteral("UPDATE Wartungsablauf SET VorschriftID = ?, ArbeitsschrittID = ?, Reihenfolge = 1 "
                                  "WHERE ID = ?"),
                   {r1, sicht, s1});
    db().ausführen(QStringLiteral("UPDATE Wartungsablauf SET Reihenfolge = 2 WHERE VorschriftID = ? AND ID <> ?"), {r1, s1});
    ASSERT_TRUE(wählen(f->Combo1, r2));
    ASSERT_TRUE(wählen(f->Combo1, r1));
    ASSERT_EQ(texte(f->List1), (QStringList{"Sicht", "Stecker"}));
    ASSERT_TRUE(eintragKlicken(f->List1, s1));
    klick(f->Command27);
    ASSERT_TRUE(f->Frame11->isVisible());
    wegUndGenommen();
    tippen(f->Text7, QStringLiteral("2"));
    dialoge->meldungBeantworten(Knopf::ok, weg);
    eingabe(f->Text7);
    EXPECT_EQ(ablauf(r2), QStringList{"Strom 1"});
    EXPECT_EQ(ablauf(r1), QStringList{"Stecker 1"});
    EXPECT_FALSE(f->Frame11->isVisible());

    // A double that the other workstation adds between the look and the write.
    ASSERT_TRUE(wählen(f->Combo2, sicht));
    alsZweiter([&] { return static_cast<int>(schritt(r1, sicht, 2)); });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Arbeitsschritt doppelt!"));
    klick(f->Command4);
    EXPECT_EQ(ablauf(r1), (QStringList{"Stecker 1", "Sicht 2"}));
}

// A step moved from the position it has when the move is stored: the list
// shows A, B, C, D; right before the write another workstation removes A
// (B, C, D move up to 1, 2, 3). B to position 3 gives C, D, B, not a gap
// and two steps at one position as a move from B's row in the list would.
TEST_F(Vorschriften, UmstellenVonDerGespeichertenPosition)
{
    const long r = regel(QStringLiteral("R"), 30);
    const long a = schritt(r, arbeit(QStringLiteral("A")), 1);
    schritt(r, arbeit(QStringLiteral("B")), 2);
    schritt(r, arbeit(QStringLiteral("C")), 3);
    schritt(r, arbeit(QStringLiteral("D")), 4);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_TRUE(menü(f->Regeln, f->ReglenVorschriften));
    ASSERT_TRUE(wählen(f->Combo1, r));
    ASSERT_EQ(texte(f->List1), (QStringList{"A", "B", "C", "D"}));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        db().ausführen(QStringLiteral("UPDATE Wartungsablauf SET gelöscht = True WHERE ID = ?"), {a});
        db().ausführen(QStringLiteral("UPDATE Wartungsablauf SET Reihenfolge = Reihenfolge - 1 WHERE VorschriftID = ? "
                                      "AND gelöscht = False"),
                       {r});
    });
    ASSERT_NO_FATAL_FAILURE(umstellen(QStringLiteral("B"), QStringLiteral("3")));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(ablauf(r), (QStringList{"C 1", "D 2", "B 3"}));
    EXPECT_EQ(texte(f->List1), (QStringList{"C", "D", "B"}));
}

// The rule shown in the list is deleted by another workstation and its row
// taken by that workstation's next rule: changing, deleting or giving the
// stale entry leaves the new rule and the article as they are.
TEST_F(Vorschriften, EineVeralteteRegelTrifftNichtDieNeueRegelInIhrerZeile)
{
    const QString weg = QStringLiteral("Die Wartungsvorschrift gibt es nicht mehr.\n 3021");
    const long r = regel(QStringLiteral("Jahrescheck"), 30);
    const auto genommen = [&] {
        alsZweiter([&] {
            return db().ausführen(QStringLiteral("UPDATE Wartungsvorschriften SET Bezeichnung = 'Monatscheck', Intervall = 7, "
                                                 "gelöscht = False WHERE ID = ?"),
                                  {r});
        });
    };
    const auto zurück = [&] {
        db().ausführen(QStringLiteral("UPDATE Wartungsvorschriften SET Bezeichnung = 'Jahrescheck', Intervall = 30 WHERE ID = ?"),
                       {r});
    };
    const auto neueRegel = [&] {
        return wert(QStringLiteral("SELECT Bezeichnung & '/' & Intervall & '/' & gelöscht FROM Wartungsvorschriften WHERE ID = ?"),
                    {r})
            .alsText();
    };
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(knotenKlicken(k('A', scheinwerfer)));
    ASSERT_TRUE(menü(f->Regeln, f->ReglenVorschriften));

    // Changed. A rule is known by its id alone, so to the entry its row taken by a new rule is the
    // rule changed elsewhere: the interval typed is refused over the one read, and the entry shows
    // what is stored there now.
    ASSERT_TRUE(wählen(f->Combo1, r));
    klick(f->Command2);
    ASSERT_TRUE(f->Frame3->isVisible());
    ersetzen(f->Text4, QStringLiteral("60"));
    genommen();
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Wartungsvorschrift wurde inzwischen an einem anderen Arbeitsplatz geändert!"));
    klick(f->Command7);
    EXPECT_EQ(neueRegel(), QStringLiteral("Monatscheck/7/0"));
    ASSERT_TRUE(f->Frame3->isVisible());
    EXPECT_EQ(f->Text2->text(), QStringLiteral("Monatscheck"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("7"));
    klick(f->Command9);
    EXPECT_TRUE(f->Frame1->isVisible());

    // Given to the article.
    zurück();
    klick(f->Command3);
    ASSERT_TRUE(menü(f->Regeln, f->ReglenVorschriften));
    ASSERT_TRUE(wählen(f->Combo1, r));
    genommen();
    dialoge->meldungBeantworten(Knopf::ok, weg);
    klick(f->Command8);
    EXPECT_EQ(artikelRegel(scheinwerfer), QStringLiteral("0/0"));

    // Deleted.
    zurück();
    klick(f->Command3);
    ASSERT_TRUE(menü(f->Regeln, f->ReglenVorschriften));
    ASSERT_TRUE(wählen(f->Combo1, r));
    genommen();
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wirklich löschen"));
    dialoge->meldungBeantworten(Knopf::ok, weg);
    klick(f->Command6);
    EXPECT_EQ(neueRegel(), QStringLiteral("Monatscheck/7/0"));
    EXPECT_EQ(texte(f->List1), QStringList{});
}

// A step is given to the rule shown: right before the write, another
// workstation deletes the rule or the work step chosen and gives its row to
// a new one. Nothing is appended to the new rule, and the step is not the
// new work step.
TEST_F(Vorschriften, EinSchrittNurZurGezeigtenRegelUndArbeit)
{
    const struct Fall {
        const char* name;
        const char* sql;  // the reused row's id bound
        bool regelZeile;
        QString meldung;
    } fälle[] = {
        {"Regel", "UPDATE Wartungsvorschriften SET Bezeichnung = 'Monatscheck' WHERE ID = ?", true,
         QStringLiteral("Die Wartungsvorschrift gibt es nicht mehr.\n 3021")},
        {"Arbeit", "UPDATE Wartungsarbeiten SET Arbeitsschritt = 'Lüfter' WHERE ID = ?", false,
         QStringLiteral("Den Arbeitsschritt gibt es nicht mehr.\n 3021")},
    };
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_TRUE(menü(f->Regeln, f->ReglenVorschriften));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        const long r = regel(QStringLiteral("Jahrescheck %1").arg(QString::fromUtf8(fall.name)), 30);
        const long a = arbeit(QStringLiteral("Sicht %1").arg(QString::fromUtf8(fall.name)));
        klick(f->Command3);
        ASSERT_TRUE(menü(f->Regeln, f->ReglenVorschriften));
        ASSERT_TRUE(wählen(f->Combo1, r));
        ASSERT_TRUE(wählen(f->Combo2, a));
        testumgebung::Dazwischen dazwischen(platz2, [&] {
            db().ausführen(QString::fromUtf8(fall.sql), {fall.regelZeile ? r : a});
        });
        dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
        klick(f->Command4);
        EXPECT_TRUE(dialoge.prüfen());
        EXPECT_TRUE(dazwischen.ausgelöst());
        EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Wartungsablauf WHERE VorschriftID = ? OR ArbeitsschrittID = ?"), {r, a}),
                  0);
    }
}

// "Jahrescheck" (30 days) shown with its interval; right before the write
// that gives it to the article, another workstation changes the interval to
// 60 days. The article does not get the 30 days shown: the message and the
// stored interval shown; given again, it gets the 60 days.
TEST_F(Vorschriften, DasVergebeneIntervallIstDasGezeigte)
{
    const long r = regel(QStringLiteral("Jahrescheck"), 30);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(knotenKlicken(k('A', scheinwerfer)));
    ASSERT_TRUE(menü(f->Regeln, f->ReglenVorschriften));
    ASSERT_TRUE(wählen(f->Combo1, r));
    ASSERT_EQ(f->Label20->text(), QStringLiteral("30"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    {
        testumgebung::Dazwischen dazwischen(platz2, [&] {
            db().ausführen(QStringLiteral("UPDATE Wartungsvorschriften SET Intervall = 60 WHERE ID = ?"), {r});
        });
        dialoge->meldungBeantworten(
            Knopf::ok, QStringLiteral("Die Wartungsvorschrift wurde inzwischen an einem anderen Arbeitsplatz geändert!\n 3021"));
        klick(f->Command8);
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    EXPECT_EQ(artikelRegel(scheinwerfer), QStringLiteral("0/0"));
    EXPECT_EQ(f->Label20->text(), QStringLiteral("60"));
    klick(f->Command8);
    EXPECT_EQ(artikelRegel(scheinwerfer), QString::number(r) + QStringLiteral("/60"));
}

// "Wartungsvorschrift entfernen" on an article that another workstation
// deletes right before the write: the message, and the deleted article keeps
// its rule.
TEST_F(Vorschriften, EntfernenNurVomLebendenArtikel)
{
    const long r = regel(QStringLiteral("Jahrescheck"), 30);
    const long nebel = mitRegel(licht, QStringLiteral("Nebel"), r, 30);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(knotenKlicken(k('A', nebel)));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET gelöscht = True WHERE ArtikelBezeichnungID = ?"), {nebel});
    });
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Artikel wirklich von Wartungsvorschrift befreien?"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Den Artikel gibt es nicht mehr.\n 3021"));
    klick(f->Command10);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(artikelRegel(nebel), QString::number(r) + QStringLiteral("/30"));
}

// "Löschen" of the work step "Lüfter" in the step list, which rule "Eins"
// holds; right before the write another workstation deletes it, maybe giving
// its row to the new step "Reinigen" of that rule. Nothing is deleted: the
// message, and the list shows the steps as stored.
TEST_F(Vorschriften, EinArbeitsschrittWirdNurAlsGezeigterGelöscht)
{
    const struct Fall {
        const char* name;
        const char* sql;  // the step's id bound
        bool neuerSchritt;
        QStringList liste;
    } fälle[] = {
        {"gelöscht", "UPDATE Wartungsarbeiten SET gelöscht = True WHERE ID = ?", false, {"Sicht"}},
        {"gelöscht, Zeile an einen neuen Schritt", "UPDATE Wartungsarbeiten SET Arbeitsschritt = 'Reinigen' WHERE ID = ?", true,
         {"Reinigen", "Sicht"}},
    };
    ASSERT_NO_FATAL_FAILURE(öffnen());
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        db().ausführen(QStringLiteral("DELETE FROM Wartungsarbeiten"));
        db().ausführen(QStringLiteral("DELETE FROM Wartungsablauf"));
        const long lüfter = arbeit(QStringLiteral("Lüfter"));
        arbeit(QStringLiteral("Sicht"));
        const long eins = regel(QStringLiteral("Eins %1").arg(QString::fromUtf8(fall.name)), 30);
        schritt(eins, lüfter, 1);
        ASSERT_TRUE(menü(f->Regeln, f->ArbeitsschritteAnzeigen));
        ASSERT_TRUE(eintragKlicken(f->List3, lüfter));
        testumgebung::Dazwischen dazwischen(platz2, [&] { db().ausführen(QString::fromUtf8(fall.sql), {lüfter}); });
        dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wirklich löschen?"));
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Den Arbeitsschritt gibt es nicht mehr.\n 3021"));
        klick(f->Command19);
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_TRUE(dazwischen.ausgelöst());
        if (fall.neuerSchritt) {
            EXPECT_EQ(anzahl(QStringLiteral("SELECT gelöscht FROM Wartungsarbeiten WHERE ID = ?"), {lüfter}), 0);
            EXPECT_EQ(ablauf(eins), QStringList{QStringLiteral("Reinigen 1")});
        }
        EXPECT_TRUE(f->Frame7->isVisible());
        EXPECT_EQ(texte(f->List3), fall.liste);
        klick(f->Command20);
    }
}

// "Jahrescheck" given to the article while another workstation, right before
// the write, deletes the rule or renames it "Halbjahrescheck". The article
// gets nothing: the message, and the rule list shows the rules as stored,
// none chosen.
TEST_F(Vorschriften, EineInzwischenGelöschteOderUmbenannteRegelWirdNeuGelistet)
{
    const struct Fall {
        const char* name;
        const char* sql;  // the rule's id bound
        QStringList liste;
    } fälle[] = {
        {"gelöscht", "UPDATE Wartungsvorschriften SET gelöscht = True WHERE ID = ?", {"Monatscheck"}},
        {"umbenannt", "UPDATE Wartungsvorschriften SET Bezeichnung = 'Halbjahrescheck' WHERE ID = ?",
         {"Halbjahrescheck", "Monatscheck"}},
    };
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(knotenKlicken(k('A', scheinwerfer)));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        db().ausführen(QStringLiteral("DELETE FROM Wartungsvorschriften"));
        const long r = regel(QStringLiteral("Jahrescheck"), 30);
        regel(QStringLiteral("Monatscheck"), 30);
        ASSERT_TRUE(menü(f->Regeln, f->ReglenVorschriften));
        ASSERT_TRUE(wählen(f->Combo1, r));
        {
            testumgebung::Dazwischen dazwischen(platz2, [&] { db().ausführen(QString::fromUtf8(fall.sql), {r}); });
            dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Wartungsvorschrift gibt es nicht mehr.\n 3021"));
            klick(f->Command8);
            ASSERT_TRUE(dialoge.prüfen());
            EXPECT_TRUE(dazwischen.ausgelöst());
        }
        EXPECT_EQ(artikelRegel(scheinwerfer), QStringLiteral("0/0"));
        QStringList liste;
        for (int i = 0; i < f->Combo1->count(); ++i) liste << platform::controls::textAus(f->Combo1->itemText(i));
        EXPECT_EQ(liste, fall.liste);
        EXPECT_EQ(f->Combo1->currentIndex(), -1);
        EXPECT_TRUE(f->Label20->text().isEmpty());
        EXPECT_EQ(f->List1->count(), 0);
        EXPECT_FALSE(f->Command8->isEnabled());
        klick(f->Command3);
    }
}

// Workstation 1 shows rule R with the steps Sicht, Druck and Isolation and
// clicks Druck. Workstation 2 removes Druck from R and adds Reinigen to R,
// which takes Druck's freed row. Removing or moving the entry Druck then
// touches nothing: the message, the rule as workstation 2 left it, the list
// read again.
struct Schrittweg {
    const char* name;
    bool umstellen;  // "Reihenfolge ändern" to position 1, else "Schritt aus Vorschrift entfernen"
};
void PrintTo(const Schrittweg& fall, std::ostream* os) { *os << fall.name; }

class RegelschrittNeuVergeben : public Vorschriften, public ::testing::WithParamInterface<Schrittweg> {};

TEST_P(RegelschrittNeuVergeben, TrifftNichtDenNeuenSchrittInDerZeileDesGezeigten)
{
    const long r = regel(QStringLiteral("R"), 30);
    schritt(r, arbeit(QStringLiteral("Sicht")), 1);
    const long druck = schritt(r, arbeit(QStringLiteral("Druck")), 2);
    schritt(r, arbeit(QStringLiteral("Isolation")), 3);
    const long reinigen = arbeit(QStringLiteral("Reinigen"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_TRUE(menü(f->Regeln, f->ReglenVorschriften));
    ASSERT_TRUE(wählen(f->Combo1, r));
    ASSERT_EQ(texte(f->List1), (QStringList{"Sicht", "Druck", "Isolation"}));
    ASSERT_TRUE(eintragKlicken(f->List1, druck));
    if (GetParam().umstellen) {
        klick(f->Command27);
        ASSERT_TRUE(f->Frame11->isVisible());
        tippen(f->Text7, QStringLiteral("1"));
    }
    alsZweiter([&] {
        db().ausführen(QStringLiteral("UPDATE Wartungsablauf SET gelöscht = True WHERE ID = ?"), {druck});
        db().ausführen(QStringLiteral("UPDATE Wartungsablauf SET Reihenfolge = 2 WHERE VorschriftID = ? AND Reihenfolge = 3"), {r});
        return db().ausführen(QStringLiteral("UPDATE Wartungsablauf SET ArbeitsschrittID = ?, Reihenfolge = 3, gelöscht = False "
                                             "WHERE ID = ?"),
                              {reinigen, druck});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Arbeitsschritt gehört nicht mehr zur Wartungsvorschrift.\n 3021"));
    if (GetParam().umstellen)
        eingabe(f->Text7);
    else
        klick(f->Command5);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(ablauf(r), (QStringList{"Sicht 1", "Isolation 2", "Reinigen 3"}));
    EXPECT_EQ(texte(f->List1), (QStringList{"Sicht", "Isolation", "Reinigen"}));
    EXPECT_FALSE(f->Frame11->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Vorschriften, RegelschrittNeuVergeben,
                         ::testing::Values(Schrittweg{"Entfernen", false}, Schrittweg{"Umstellen", true}),
                         testumgebung::NachName());

// The rule "Jahrescheck" (30 days) opened with "Vorschrift Ändern"; the user types the name
// "Jahreskontrolle" and presses OK while another workstation stores the rule: its interval of 60
// days stays, a name stored there refuses the save and is shown, a rule deleted there is not
// written.
class RegelFelder : public Vorschriften, public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

TEST_P(RegelFelder, NurDerGetippteNameUndNurÜberDemGelesenen)
{
    const long r = regel(QStringLiteral("Jahrescheck"), 30);
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    const testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("Wartungsvorschriften"),
        .zeile = QStringLiteral("ID = ?"),
        .id = r,
        .öffnen =
            [&] {
                ASSERT_NO_FATAL_FAILURE(öffnen());
                ASSERT_NO_FATAL_FAILURE(knotenKlicken(k('A', scheinwerfer)));
                ASSERT_TRUE(menü(f->Regeln, f->ReglenVorschriften));
                ASSERT_TRUE(wählen(f->Combo1, r));
                klick(f->Command2);
                ASSERT_TRUE(f->Frame3->isVisible());
                ASSERT_EQ(f->Text4->text(), QStringLiteral("30"));
            },
        .tippen = [&] { ersetzen(f->Text2, QStringLiteral("Jahreskontrolle")); },
        .speichern = [&] { klick(f->Command7); },
        .gezeigt = [&] { return f->Text2->text(); },
        .getippt = {QStringLiteral("Bezeichnung"), QStringLiteral("Jahreskontrolle")},
        .dortGetippt = {QStringLiteral("Bezeichnung"), QStringLiteral("Jahreswartung")},
        .anderesFeld = {QStringLiteral("Intervall"), QStringLiteral("60")},
        .zuvor = QStringLiteral("Jahrescheck"),
        .meldungGeändert = QStringLiteral("Die Wartungsvorschrift wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        .meldungFehlt = QStringLiteral("Die Wartungsvorschrift gibt es nicht mehr.\n 3021"),
        .lesen =
            [&](const QString& spalte) {
                return wert(QStringLiteral("SELECT [%1] FROM Wartungsvorschriften WHERE ID = ?").arg(spalte), {Wert(r)})
                    .alsText()
                    .trimmed();
            }};
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, platz2);
}

INSTANTIATE_TEST_SUITE_P(Spielverderber, RegelFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

// The work step "Erdung" (tool "Kein Werkzeug", no instruction) opened with "Ändern" of the step
// list; the user types the tool "Zange" and presses OK while another workstation stores the step:
// its instruction stays, a tool stored there refuses the save and is shown, a step deleted there
// is not written.
class ArbeitsschrittFelder : public Vorschriften, public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

TEST_P(ArbeitsschrittFelder, NurDasGetippteUndNurÜberDemGelesenen)
{
    const long x = arbeit(QStringLiteral("Erdung"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    const testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("Wartungsarbeiten"),
        .zeile = QStringLiteral("ID = ?"),
        .id = x,
        .öffnen =
            [&] {
                ASSERT_NO_FATAL_FAILURE(öffnen());
                ASSERT_TRUE(menü(f->Regeln, f->ArbeitsschritteAnzeigen));
                ASSERT_TRUE(eintragKlicken(f->List3, x));
                klick(f->Command18);
                ASSERT_TRUE(f->Frame5->isVisible());
                ASSERT_EQ(f->Text3[1]->text(), QStringLiteral("Kein Werkzeug"));
            },
        .tippen = [&] { ersetzen(f->Text3[1], QStringLiteral("Zange")); },
        .speichern = [&] { klick(f->Command13); },
        .gezeigt = [&] { return f->Text3[1]->text(); },
        .getippt = {QStringLiteral("Werkzeug"), QStringLiteral("Zange")},
        .dortGetippt = {QStringLiteral("Werkzeug"), QStringLiteral("Prüfgerät")},
        .anderesFeld = {QStringLiteral("Arbeitsanweisung"), QStringLiteral("Erst spannungsfrei schalten")},
        .zuvor = QStringLiteral("Kein Werkzeug"),
        .meldungGeändert = QStringLiteral("Der Arbeitsschritt wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        .meldungFehlt = QStringLiteral("Den Arbeitsschritt gibt es nicht mehr.\n 3021"),
        .lesen =
            [&](const QString& spalte) {
                return wert(QStringLiteral("SELECT [%1] FROM Wartungsarbeiten WHERE ID = ?").arg(spalte), {Wert(x)}).alsText().trimmed();
            }};
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, platz2);
}

INSTANTIATE_TEST_SUITE_P(Spielverderber, ArbeitsschrittFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

} // namespace
} // namespace wartungstest
