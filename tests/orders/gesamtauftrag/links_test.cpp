// Links of the order: created and listed through the link windows for the
// order and for the window as a whole, and opened from the three lists of
// the area "Links" with the rights of each list; a program link asks first.
#include "gesamtauftrag.h"

#include "addresses/links_fenster.h"
#include "addresses/weitere_fenster.h"
#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/statusleiste.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace auftragstest {

namespace {

using platform::shell::Aufruf;

// Each test starts from one order n of the customer kunde in the venue saal. A row of Links finds
// its owner through the pair HerkunftID and BezugID: 15 with the order number for a link of that
// order, 15 with 0 for one of the window as a whole, 11 with the customer's id and 12 with the
// venue's. New links are checked in the table and in the link windows, opened ones through the
// calls that the recorder shell has collected.
class Auftragslinks : public MitGesamtauftrag {
protected:
    testumgebung::Shellaufzeichnung shell;
    long kunde = 0;
    long saal = 0;
    long n = 0;

    void SetUp() override
    {
        MitGesamtauftrag::SetUp();
        addresses::weitereFensterRegistrieren();
        kunde = adresse(QStringLiteral("Kunz"));
        saal = static_cast<long>(einfügen(QStringLiteral("Säle"), {{QStringLiteral("Saalname"), QStringLiteral("Aula")},
                                                                   {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        // The customer and the venue are inserted first because the order row holds their ids.
        // Through them the links of both appear in the order window beside the order's own.
        n = auftrag({{QStringLiteral("AdressenID"), Wert(kunde)}, {QStringLiteral("SaalNr"), Wert(saal)},
                     {QStringLiteral("Datum"), tag(2031, 3, 10)}, {QStringLiteral("bisDatum"), tag(2031, 3, 12)}});
    }
    // Writes an undeleted link straight into the table, past the entry window. The tests ignore
    // the returned id and tell links apart by name.
    long link(int herkunft, long bezug, const QString& name, const QString& pfad)
    {
        return static_cast<long>(einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), name},
                                                                   {QStringLiteral("Pfad"), pfad},
                                                                   {QStringLiteral("Tasten"), QStringLiteral(" ")},
                                                                   {QStringLiteral("HerkunftID"), Wert(herkunft)},
                                                                   {QStringLiteral("BezugID"), Wert(bezug)},
                                                                   {QStringLiteral("gelöscht"), false}}));
    }
    // Gives null for a window that is not loaded, so a test can also prove that one was closed or
    // never opened. The cast is unchecked: W must be the class that belongs to the name.
    template <class W>
    W* linkfenster(const char* name)
    {
        const QString n = QString::fromLatin1(name);
        return ctl::istGeladen(n) ? static_cast<W*>(ctl::fenster(n)) : nullptr;
    }
    // The list window's shown names.
    QStringList angezeigt(addresses::LinksAnzeigen* l)
    {
        QStringList namen;
        // The name is taken from the first 30 characters of a line, without the blanks around it;
        // a test name longer than that would come back cut.
        for (int i = 0; i < l->List1->count(); ++i) namen << l->List1->item(i)->text().left(30).trimmed();
        return namen;
    }
};

} // namespace

// Follows one link from its entry to the list, so the steps build on each other: the row stored in
// the first half is what the reload and Ctrl+L show in the second.
TEST_F(Auftragslinks, NeuerLinkDesAuftragsUndSeineListe)
{
    öffnen();
    // The table has no link yet. Status text and menu action are checked again after the reload,
    // when both must have changed.
    EXPECT_EQ(f->StatusBar1->text(3), QStringLiteral("keine Links vorhanden"));
    EXPECT_FALSE(f->LinkAnzeigen->isEnabled());
    EXPECT_EQ(f->List6[2]->toolTip(), QStringLiteral("Aufruf durch Doppelklick"));
    // An entry dialog left the edit mode on; the title typed is saved first.
    core::zustand().Änderungsmodus = true;
    tippen(f->VTitel, QStringLiteral("Gala"));
    f->LinkNeu->trigger();
    warten();
    EXPECT_EQ(spalte(QStringLiteral("Titel"), n), QStringLiteral("Gala"));
    auto* neu = linkfenster<addresses::LinksErstellen>("LinksErstellen");
    ASSERT_NE(neu, nullptr);
    EXPECT_TRUE(neu->isVisible());
    EXPECT_TRUE(f->isVisible());
    // Set by hand before the trigger, the mode must be off again once the link window is open.
    EXPECT_FALSE(core::zustand().Änderungsmodus);
    // Origin and reference are handed over in these two fields and end up in the stored row, as
    // the query after the saving shows.
    EXPECT_EQ(neu->Herkunft->text(), QStringLiteral("15"));
    EXPECT_EQ(neu->Bezug->text(), QString::number(n));
    neu->Text3->setText(QStringLiteral("Bühnenplan"));
    neu->Text1->setText(pfad(QStringLiteral("plan.pdf")));
    klicken(neu->Command2);
    EXPECT_EQ(linkfenster<addresses::LinksErstellen>("LinksErstellen"), nullptr);
    // Joining the columns with '|' lets one comparison cover name, origin and reference. The query
    // has no condition, so it relies on this link being the only row.
    EXPECT_EQ(wert(QStringLiteral("SELECT Name & '|' & HerkunftID & '|' & BezugID FROM Links")).alsText(),
              QStringLiteral("Bühnenplan|15|%1").arg(n));
    // Listed when the order is loaded again.
    EXPECT_EQ(f->List6[2]->count(), 0);
    f->auftragÖffnen(n);
    EXPECT_EQ(einträge(f->List6[2]), QStringList{QStringLiteral("Bühnenplan")});
    EXPECT_EQ(f->StatusBar1->text(3), QStringLiteral("Links vorhanden"));
    EXPECT_TRUE(f->LinkAnzeigen->isEnabled());

    // Qt runs a window's shortcut only while that window is active, and the link window had been
    // opened in between.
    QApplication::setActiveWindow(f);
    warten();
    QTest::keyClick(f->VTitel, Qt::Key_L, Qt::ControlModifier);
    warten();
    auto* liste = linkfenster<addresses::LinksAnzeigen>("LinksAnzeigen");
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->Herkunft->text(), QStringLiteral("15"));
    EXPECT_EQ(liste->Bezug->text(), QString::number(n));
    EXPECT_EQ(angezeigt(liste), QStringList{QStringLiteral("Bühnenplan")});
    klicken(liste->Command1);
}

// Both links have the origin 15 and differ only in the reference, 0 or n, so a list that looked at
// the origin alone would show two names.
TEST_F(Auftragslinks, LinksDesFenstersGehörenKeinemAuftrag)
{
    link(15, 0, QStringLiteral("Preisliste"), pfad(QStringLiteral("preise.pdf")));
    link(15, n, QStringLiteral("Bühnenplan"), pfad(QStringLiteral("plan.pdf")));
    öffnen();
    // Ctrl+A selects the text of a text box; from the lists it is the menu's.
    QTest::keyClick(f->Gitter1, Qt::Key_A, Qt::ControlModifier);
    warten();
    auto* liste = linkfenster<addresses::LinksAnzeigen>("LinksAnzeigen");
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->Bezug->text(), QStringLiteral("0"));
    EXPECT_EQ(angezeigt(liste), QStringList{QStringLiteral("Preisliste")});
    klicken(liste->Command1);

    core::zustand().Änderungsmodus = true;
    f->DateiLinksNeu->trigger();
    warten();
    auto* neu = linkfenster<addresses::LinksErstellen>("LinksErstellen");
    ASSERT_NE(neu, nullptr);
    EXPECT_FALSE(core::zustand().Änderungsmodus);
    EXPECT_EQ(neu->Herkunft->text(), QStringLiteral("15"));
    // The reference is 0 although the order n is open in the window.
    EXPECT_EQ(neu->Bezug->text(), QStringLiteral("0"));
    klicken(neu->Command3);
}

TEST_F(Auftragslinks, NeuOhneSchreibrechtÖffnetNichts)
{
    rechte(1);
    öffnen();
    for (QAction* a : {f->LinkNeu, f->DateiLinksNeu}) {
        SCOPED_TRACE(a->objectName().toStdString());
        // The answer is queued before the trigger because the message comes up while the action
        // runs.
        dialoge->meldungBeantworten(Knopf::ok, kRecht);
        a->trigger();
        warten();
        EXPECT_TRUE(dialoge.prüfen());
        EXPECT_EQ(linkfenster<addresses::LinksErstellen>("LinksErstellen"), nullptr);
    }
    // The "Neu" buttons beside the lists belong to the print buttons'
    // handler, which refuses them without the write right.
    for (int i = 0; i < 3; ++i) {
        dialoge->meldungBeantworten(Knopf::ok, kRecht);
        klicken(f->Command10[i]);
    }
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(linkfenster<addresses::LinksErstellen>("LinksErstellen"), nullptr);
}

// The order's links are in List6[2], the customer's in [1] and the venue's in [0]. The last two
// hang on rights of their own, Adressen and Venues.
TEST_F(Auftragslinks, ÖffnenMitDenRechtenJederListe)
{
    const QString skript = pfad(QStringLiteral("aufbau.sh"));
    const QString plan = pfad(QStringLiteral("plan.pdf"));
    link(15, n, QStringLiteral("Aufbau"), skript);
    link(15, n, QStringLiteral("Bühnenplan"), plan);
    link(11, kunde, QStringLiteral("Vertrag"), pfad(QStringLiteral("vertrag.pdf")));
    link(12, saal, QStringLiteral("Hallenplan"), pfad(QStringLiteral("halle.pdf")));
    rechte(3);
    // Without a condition the statement takes both rights from every row of the table; the rights
    // on orders stay as rechte(3) set them.
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET Adressen = 0, Venues = 0"));
    öffnen();
    // A missing right does not hide the links: all three lists are filled, and the refusal comes
    // only with the double click.
    EXPECT_EQ(einträge(f->List6[2]), QStringList({QStringLiteral("Aufbau"), QStringLiteral("Bühnenplan")}));
    EXPECT_EQ(einträge(f->List6[1]), QStringList{QStringLiteral("Vertrag")});
    EXPECT_EQ(einträge(f->List6[0]), QStringList{QStringLiteral("Hallenplan")});
    // For a program the absolute path is expected, in the question as in the call. A document is
    // compared with the path as it was stored.
    const QString frage = QStringLiteral("Soll das Programm:\n\"") + QFileInfo(skript).absoluteFilePath() +
                          QStringLiteral("\"\ngestartet werden ?");
    // The answers to queue before the double click and the exact calls expected after it. An empty
    // list of calls means that nothing may have been opened or started.
    struct Fall {
        const char* was;
        int liste;
        int zeile;
        QList<std::pair<Knopf, QString>> dialoge;
        QList<std::pair<Aufruf::Art, QString>> aufrufe;
    };
    const QList<Fall> fälle{
        {"Programm, abgelehnt", 2, 0, {{Knopf::nein, frage}}, {}},
        {"Programm, bestätigt", 2, 0, {{Knopf::ja, frage}}, {{Aufruf::Art::programmStarten, QFileInfo(skript).absoluteFilePath()}}},
        {"Dokument", 2, 1, {}, {{Aufruf::Art::öffnen, plan}}},
        {"Kunde ohne Recht", 1, 0, {{Knopf::ok, kRecht}}, {}},
        {"Ort ohne Recht", 0, 0, {{Knopf::ok, kRecht}}, {}},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.was);
        // Emptied for each case; otherwise "Dokument" would also find the program start recorded
        // by the case before it.
        shell->leeren();
        for (const auto& [knopf, text] : fall.dialoge) dialoge->meldungBeantworten(knopf, text);
        doppelklick(f->List6[fall.liste], fall.zeile);
        EXPECT_TRUE(dialoge.prüfen());
        QList<std::pair<Aufruf::Art, QString>> aufrufe;
        for (const Aufruf& a : shell->aufrufe()) aufrufe << std::pair{a.art, a.ziel};
        EXPECT_EQ(aufrufe, fall.aufrufe);
    }
    // The first dialogue shown is the program question of the first case, as that case runs before
    // the others.
    const auto& programmfrage = dialoge->angezeigt().front();
    EXPECT_EQ(programmfrage.titel, kWächter);
    EXPECT_EQ(programmfrage.knöpfe, platform::dialogs::Knöpfe::jaNein);

    // With the read rights the customer's and the venue's links open.
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET Adressen = 1, Venues = 1"));
    // The rights were changed with the window still open, so the double clicks below must go by
    // the new rights without a reload.
    shell->leeren();
    doppelklick(f->List6[1], 0);
    doppelklick(f->List6[0], 0);
    // Must stop the test on a wrong count, since the next lines index both calls.
    ASSERT_EQ(shell->aufrufe().size(), 2u);
    EXPECT_EQ(shell->aufrufe()[0].ziel, pfad(QStringLiteral("vertrag.pdf")));
    EXPECT_EQ(shell->aufrufe()[1].ziel, pfad(QStringLiteral("halle.pdf")));
}

} // namespace auftragstest
