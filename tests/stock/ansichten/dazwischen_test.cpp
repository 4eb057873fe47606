// The languages of the further article data while another workstation
// changes them: between the entry and its store the other workstation
// deletes the language being renamed or removed, or gives a new language the
// name being typed. Asked again under the write lock; refused, nothing is
// written and the window says why once the transaction went back.
#include "stock/fenster/umgebung.h"

#include "platform/controls/listeneintrag.h"
#include "stock/bestand/zolldaten.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace bestandtest {

namespace {

namespace ctl = platform::controls;

enum class Weg { Neu, Umbenennen, Entfernen };

// One interference: what the user does in the window, what the other workstation does meanwhile,
// and the message, table content and frame state expected afterwards.
struct Fall {
    std::string name;
    Weg weg;
    // Several statements are separated by a semicolon, so none of them may contain one inside a
    // text value.
    const char* schritt;  // every ? is Englisch's id
    QString meldung;
    QStringList danach;   // "Sprache|gelöscht" of every language, by id
    bool rahmenOffen;
};

class SprachenDazwischen : public MitBestandsfenster, public ::testing::WithParamInterface<Fall> {
protected:
    // Null until the test has opened the customs data window; zmenü relies on it being set.
    stock::Zolldaten* z = nullptr;

    // Chooses an entry of this window's own menu bar with real clicks: first the title, then the
    // entry. Gives false if the menu did not open or the entry is off, and closes the menu then,
    // since an open popup would catch the clicks that follow.
    bool zmenü(QMenu* m, QAction* eintrag)
    {
        QMenuBar* leiste = z->Menüleiste;
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(m->menuAction()).center());
        warten();
        if (!m->isVisible() || !eintrag->isEnabled()) {
            m->hide();
            return false;
        }
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(eintrag).center());
        warten();
        return true;
    }
    // Deleted languages are listed too, as the flag is part of the text: a deleted Englisch reads
    // "Englisch|-1", a live one "Englisch|0".
    QStringList sprachen()
    {
        QStringList r;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Sprache, gelöscht FROM Fremdsprachen ORDER BY ID"));
        for (; !rs.eof(); rs.nächsterDatensatz()) r << rs.feld(0).alsText() + QLatin1Char('|') + rs.feld(1).alsText();
        return r;
    }
};

// The interference is armed before the user's action and the answers are queued before the step
// that raises the dialogs, because a modal message would otherwise hold up the test.
TEST_P(SprachenDazwischen, UnterDerSperreNochEinmalGeprüft)
{
    const Fall& fall = GetParam();
    const long licht = gruppe(QStringLiteral("Licht"));
    const long zoom = artikel(licht, QStringLiteral("Zoom"));
    const long englisch = static_cast<long>(einfügen(
        QStringLiteral("Fremdsprachen"), {{QStringLiteral("Sprache"), QStringLiteral("Englisch")}, {QStringLiteral("gelöscht"), false}}));
    // Ties Englisch to an article. The cases that delete the language remove this row as well, as
    // their second statement.
    einfügen(QStringLiteral("ArtikelFremdsprachen"), {{QStringLiteral("SprachID"), Wert(englisch)},
                                                      {QStringLiteral("ArtikelID"), Wert(zoom)},
                                                      {QStringLiteral("HerkunftID"), 1}});
    // Inserted after Englisch, so it has the higher id and comes second in the expected lists. It
    // also serves as the other language to switch to below.
    const long französisch = static_cast<long>(einfügen(
        QStringLiteral("Fremdsprachen"), {{QStringLiteral("Sprache"), QStringLiteral("Französisch")}, {QStringLiteral("gelöscht"), false}}));
    öffnen();
    artikelZeigen(licht, zoom);
    ASSERT_TRUE(menü(f->Artikel, f->MNUWeitereArtikeldaten));
    z = dynamic_cast<stock::Zolldaten*>(ctl::fenster(QStringLiteral("Zolldaten")));
    ASSERT_NE(z, nullptr);
    QApplication::setActiveWindow(z);
    warten();
    // The window opens on the first language with its menu entries off:
    // another one chosen, then Englisch.
    ASSERT_TRUE(wählen(z->Combo1, französisch));
    ASSERT_TRUE(wählen(z->Combo1, englisch));
    ASSERT_EQ(ctl::kurztextAus(z->Combo1->currentText()), QStringLiteral("Englisch"));

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // The step runs inside the action under test, not here. Each statement gets as many copies of
    // Englisch's id as it has question marks: the UPDATE and the DELETE one each, the INSERT an
    // empty list.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        for (const QString& sql : QString::fromUtf8(fall.schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(englisch)));
    });
    if (fall.weg == Weg::Entfernen) {
        // Removing asks first, so two answers are queued in the order of the dialogs: Yes to the
        // question, then OK to the refusal.
        dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Mit dem Löschen einer Fremdsprache werden auch alle "
                                                             "Übersetzungen\n dieser Sprache gelöscht!\nWirklich löschen?"));
        dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
        ASSERT_TRUE(zmenü(z->Sprache, z->Spracheentfernen));
    } else {
        ASSERT_TRUE(zmenü(z->Sprache, fall.weg == Weg::Neu ? z->SpracheNeu : z->SpracheÄndern));
        ASSERT_TRUE(z->Frame4->isVisible());
        // When renaming, the box may already hold the old name; with all of it selected, the typed
        // name replaces it instead of being added to it.
        z->Text2->selectAll();
        tippen(z->Text2, QStringLiteral("Spanisch"));
        dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
        eingabe(z->Text2);
    }
    warten();
    // Shows that the other workstation really came in between; a refusal for another reason would
    // not test the second check.
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    // In the cases with a taken name the one Spanisch is the other workstation's row. A second
    // one, or a renamed Englisch, would mean that the refused entry had been written.
    EXPECT_EQ(sprachen(), fall.danach);
    EXPECT_EQ(z->Frame4->isVisible(), fall.rahmenOffen);
    EXPECT_TRUE(dialoge.prüfen());
}

// The outcomes fall into two groups. If the language is gone, the name frame is closed at the end,
// as there is nothing left to edit. If the name is taken, the frame stays open, so that the user
// can type another one.
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, SprachenDazwischen,
    ::testing::Values(
        Fall{"Umbenannte Sprache geloescht", Weg::Umbenennen,
             "UPDATE Fremdsprachen SET gelöscht = True WHERE ID = ?;DELETE FROM ArtikelFremdsprachen WHERE SprachID = ?",
             QStringLiteral("Die Sprache ist nicht mehr vorhanden."), {QStringLiteral("Englisch|-1"), QStringLiteral("Französisch|0")}, false},
        Fall{"Name beim Umbenennen vergeben", Weg::Umbenennen,
             "INSERT INTO Fremdsprachen (Sprache, gelöscht) VALUES ('Spanisch', False)",
             QStringLiteral("Diese Sprache existiert schon!"),
             {QStringLiteral("Englisch|0"), QStringLiteral("Französisch|0"), QStringLiteral("Spanisch|0")}, true},
        Fall{"Name einer neuen Sprache vergeben", Weg::Neu,
             "INSERT INTO Fremdsprachen (Sprache, gelöscht) VALUES ('Spanisch', False)",
             QStringLiteral("Diese Sprache existiert schon!"),
             {QStringLiteral("Englisch|0"), QStringLiteral("Französisch|0"), QStringLiteral("Spanisch|0")}, true},
        Fall{"Entfernte Sprache geloescht", Weg::Entfernen,
             "UPDATE Fremdsprachen SET gelöscht = True WHERE ID = ?;DELETE FROM ArtikelFremdsprachen WHERE SprachID = ?",
             QStringLiteral("Die Sprache ist nicht mehr vorhanden."), {QStringLiteral("Englisch|-1"), QStringLiteral("Französisch|0")}, false}),
    testumgebung::NachName{});

} // namespace

} // namespace bestandtest
