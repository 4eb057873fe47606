// The areas of an order: listed for the order or for all, created in a
// deleted row, renamed, refused for another order and without a choice,
// deleted unless a position uses them.
#include "umgebung.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "platform/controls/listeneintrag.h"
#include "support/datenbank.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace kalkulationstest {

namespace ctl = platform::controls;

// The fixture sets up two orders and an area in each state the tests need: one of the
// calculation's order n, one of another order and one marked deleted. Tests change areas through
// the frame's buttons and then compare the lists in Combo4 with the table itself.
class Bereiche : public MitKalkulation {
protected:
    long andererAuftrag = 0, bühne = 0, fremd = 0, alt = 0;
    void SetUp() override
    {
        // The base comes first, as the lines below already use the database and the order n.
        MitKalkulation::SetUp();
        andererAuftrag = auftrag({{QStringLiteral("Datum"), tag(2022, 7, 1)}, {QStringLiteral("bisDatum"), tag(2022, 7, 2)}});
        // The order of creation matters: after the existing "Sonstiges" these three take the
        // numbers 2 to 4, and a later test expects the next new area under 5.
        bühne = bereich(QStringLiteral("Bühne"), n);
        fremd = bereich(QStringLiteral("Fremd"), andererAuftrag);
        alt = bereich(QStringLiteral("Alt"), andererAuftrag);
        // Deleting marks the row and leaves it in the table. Such a row is the one a new area
        // takes over.
        db().ausführen(QStringLiteral("UPDATE Bereiche SET gelöscht = True WHERE BereichID = ?"), {alt});
    }
    // Opens the calculation and then, with Ctrl+M, the entry frame with the area lists. The
    // assertion ends just this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
    // themselves.
    void öffnenMitEintrag()
    {
        ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
        QTest::keyClick(k, Qt::Key_M, Qt::ControlModifier);
        warten();
    }
    // The item texts go through textAus, so the expectations can name the areas alone.
    QStringList einträge(QComboBox* c)
    {
        QStringList t;
        for (int i = 0; i < c->count(); ++i) t << ctl::textAus(c->itemText(i));
        return t;
    }
    // Looks the area up by its name, since its place in the list changes with the switch for all
    // areas. A name that isn't listed fails here and leaves the choice as it was.
    void wählen(const QString& name)
    {
        const int i = einträge(k->Combo4).indexOf(name);
        ASSERT_GE(i, 0) << name.toStdString();
        k->Combo4->setCurrentIndex(i);
    }
    void klick(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); warten(); }
    // The whole table as one text. The fixed order by number makes two snapshots comparable, so
    // "nothing changed" can be checked in one line.
    QString zeilen() { return testumgebung::zeilen(db(), {QStringLiteral("SELECT * FROM Bereiche ORDER BY BereichID")}).join("\n"); }
};

TEST_F(Bereiche, ListenZeigenDieBereicheDesAuftragsOderAlle)
{
    ASSERT_NO_FATAL_FAILURE(öffnenMitEintrag());
    EXPECT_EQ(einträge(k->Combo4), QStringList{"Bühne"});
    EXPECT_EQ(einträge(k->Combo5), QStringList{"Bühne"});
    // No area is preselected, even if there is just one.
    EXPECT_EQ(k->Combo4->currentIndex(), -1);
    // The click aims at the box at the left edge. The middle of the widget may lie beyond its
    // text, where a click doesn't switch it.
    QTest::mouseClick(k->Check2, Qt::LeftButton, Qt::NoModifier, QPoint(6, k->Check2->height() / 2));
    // "Alt" is missing although all areas are shown, because deleted ones are never listed.
    // "Sonstiges" appears in this view and not among the order's own.
    EXPECT_EQ(einträge(k->Combo4), (QStringList{"Sonstiges", "Bühne", "Fremd"}));
    EXPECT_EQ(einträge(k->Combo5), (QStringList{"Sonstiges", "Bühne", "Fremd"}));
    // The transport frame's switch follows into the entry frame's.
    k->Check3->setChecked(false);
    // setChecked doesn't emit clicked, so the handler is called by hand to do what a user's click
    // would.
    k->Check3_Click();
    EXPECT_FALSE(k->Check2->isChecked());
    EXPECT_EQ(einträge(k->Combo4), QStringList{"Bühne"});
}

TEST_F(Bereiche, NeuerBereichNimmtDenGelöschtenPlatzUndHatAmEndeDasZeichenlimit)
{
    ASSERT_NO_FATAL_FAILURE(öffnenMitEintrag());
    klick(k->Command14);
    ASSERT_TRUE(k->Frame13->isVisible());
    EXPECT_FALSE(k->Frame1->isVisible());
    // Storing needs a name first, and deleting needs an existing area, which a new one is not yet.
    EXPECT_FALSE(k->Command12->isEnabled());
    EXPECT_FALSE(k->Command15->isEnabled());
    // Blanks only are no name; Enter stores a name once it is there.
    tippen(k->Text33, QStringLiteral("   "));
    EXPECT_FALSE(k->Command12->isEnabled());
    tippen(k->Text33, QStringLiteral("Foyer "));
    ASSERT_TRUE(k->Command12->isEnabled());
    QTest::keyClick(k->Text33, Qt::Key_Return);
    warten();
    EXPECT_FALSE(k->Frame13->isVisible());
    EXPECT_TRUE(k->Frame1->isVisible());
    // The text typed in two goes is stored with its blanks, in the row of the deleted area. The
    // list below still gives plain "Foyer".
    EXPECT_EQ(wert(QStringLiteral("SELECT Bereich FROM Bereiche WHERE BereichID = ?"), {alt}).alsText(), QStringLiteral("   Foyer "));
    // The reused row came from the other order, so its order number has to be overwritten along
    // with the name.
    EXPECT_EQ(wert(QStringLiteral("SELECT AuftragID FROM Bereiche WHERE BereichID = ?"), {alt}).alsGanzzahl(), n);
    EXPECT_EQ(einträge(k->Combo4), (QStringList{"Bühne", "Foyer"}));
    EXPECT_EQ(k->Combo4->currentIndex(), -1);

    // Without a deleted row the counter gives a new one; the name box takes 50 characters.
    klick(k->Command14);
    tippen(k->Text33, QString(60, QLatin1Char('x')));
    EXPECT_EQ(k->Text33->text().size(), 50);
    klick(k->Command12);
    // Five rows: "Sonstiges", "Bühne", "Fremd", the reused one and the new one. Had the first area
    // not taken the deleted row, there would be six.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Bereiche")).alsGanzzahl(), 5);
    EXPECT_EQ(wert(QStringLiteral("SELECT Bereich FROM Bereiche WHERE BereichID = 5")).alsText(), QString(50, QLatin1Char('x')));
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(Bereiche, UmbenennenNurFürEinenGewähltenBereichDiesesAuftrags)
{
    ASSERT_NO_FATAL_FAILURE(öffnenMitEintrag());
    const QString vorher = zeilen();
    // Nothing chosen.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Wählen Sie zuerst einen Bereich aus!"));
    klick(k->Command11);
    EXPECT_FALSE(k->Frame13->isVisible());
    // An area of another order, reached through "Alle Bereiche anzeigen", and the default area.
    QTest::mouseClick(k->Check2, Qt::LeftButton, Qt::NoModifier, QPoint(6, k->Check2->height() / 2));
    // Both are listed in the view of all areas and can be chosen, so the refusal has to come from
    // the button and not from the list.
    for (const char* name : {"Fremd", "Sonstiges"}) {
        wählen(QString::fromUtf8(name));
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Bereich gehört nicht zu diesem Auftrag!\n"
                                                              "Ändern und löschen lassen sich nur die Bereiche dieses Auftrags."));
        klick(k->Command11);
        EXPECT_FALSE(k->Frame13->isVisible()) << name;
    }
    // One message for the missing choice and one for each of the two names. It is an ASSERT
    // because the next line reads the second entry.
    ASSERT_EQ(dialoge->angezeigt().size(), 3u);
    EXPECT_EQ(dialoge->angezeigt()[1].titel, kWächter);
    EXPECT_EQ(zeilen(), vorher);

    // The area of this order: prefilled, renamed, the lists refilled.
    wählen(QStringLiteral("Bühne"));
    klick(k->Command11);
    ASSERT_TRUE(k->Frame13->isVisible());
    EXPECT_EQ(k->Text33->text(), QStringLiteral("Bühne"));
    EXPECT_TRUE(k->Command15->isEnabled());
    // Without the selection the new name would be typed behind the old one and give
    // "BühneHauptbühne".
    k->Text33->selectAll();
    tippen(k->Text33, QStringLiteral("Hauptbühne"));
    klick(k->Command12);
    EXPECT_EQ(wert(QStringLiteral("SELECT Bereich FROM Bereiche WHERE BereichID = ?"), {bühne}).alsText(), QStringLiteral("Hauptbühne"));
    // The neighbouring area keeps its name, which proves that the update was limited to the chosen
    // row.
    EXPECT_EQ(wert(QStringLiteral("SELECT Bereich FROM Bereiche WHERE BereichID = ?"), {fremd}).alsText(), QStringLiteral("Fremd"));
    EXPECT_TRUE(k->Frame1->isVisible());
}

TEST_F(Bereiche, LöschenNurOhnePositionen)
{
    // The area is used by positions of two orders, and the message is expected to name this one.
    position({{QStringLiteral("HerkunftID"), 6}, {QStringLiteral("BereichID"), Wert(bühne)}, {QStringLiteral("Preis"), 1.0}});
    position({{QStringLiteral("HerkunftID"), 6}, {QStringLiteral("BereichID"), Wert(bühne)}, {QStringLiteral("AuftragID"), Wert(andererAuftrag)}});
    ASSERT_NO_FATAL_FAILURE(öffnenMitEintrag());
    wählen(QStringLiteral("Bühne"));
    klick(k->Command11);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Löschen des Bereichs ist nicht zulässig!\n"
                                                          "Wird verwendet für Auftrag-Nummer  %1").arg(n));
    klick(k->Command15);
    EXPECT_TRUE(k->Frame13->isVisible());
    EXPECT_FALSE(wert(QStringLiteral("SELECT gelöscht FROM Bereiche WHERE BereichID = ?"), {bühne}).alsBool());

    // Positions deleted: the area goes.
    db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET gelöscht = True"));
    klick(k->Command15);
    EXPECT_FALSE(k->Frame13->isVisible());
    EXPECT_TRUE(k->Frame1->isVisible());
    EXPECT_TRUE(wert(QStringLiteral("SELECT gelöscht FROM Bereiche WHERE BereichID = ?"), {bühne}).alsBool());
    EXPECT_EQ(k->Combo4->count(), 0);

    // Abbrechen changes nothing.
    klick(k->Command14);
    tippen(k->Text33, QStringLiteral("Neu"));
    klick(k->Command13);
    EXPECT_TRUE(k->Frame1->isVisible());
    // "Fremd" and "Sonstiges" remain, as "Bühne" and "Alt" are marked deleted. A stored "Neu"
    // would make it three.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Bereiche WHERE gelöscht = False")).alsGanzzahl(), 2);
}

// The order window moved on to another order while the calculation shows
// this one: the areas listed, created, renamed and deleted are those of the
// calculation's order.
TEST_F(Bereiche, DieBereicheSindDieDesAuftragsDerKalkulation)
{
    ASSERT_NO_FATAL_FAILURE(öffnenMitEintrag());
    f->auftragÖffnen(andererAuftrag);
    warten();
    // The rest of the test means something only if the current order really is the other one by
    // now, hence the ASSERT.
    ASSERT_EQ(core::aktuellerAuftrag().AuftragNr, andererAuftrag);

    wählen(QStringLiteral("Bühne"));
    klick(k->Command11);
    ASSERT_TRUE(k->Frame13->isVisible());
    k->Text33->selectAll();
    tippen(k->Text33, QStringLiteral("Hauptbühne"));
    klick(k->Command12);
    EXPECT_EQ(wert(QStringLiteral("SELECT Bereich FROM Bereiche WHERE BereichID = ?"), {bühne}).alsText(), QStringLiteral("Hauptbühne"));
    EXPECT_EQ(einträge(k->Combo4), QStringList{"Hauptbühne"});

    // A new area takes the deleted row for this order.
    klick(k->Command14);
    tippen(k->Text33, QStringLiteral("Foyer"));
    klick(k->Command12);
    // Name and order are read together. The row belonged to the other order, which is also the
    // current one now, so a wrong source for the number would show as that order's number.
    EXPECT_EQ(wert(QStringLiteral("SELECT Bereich & '|' & AuftragID FROM Bereiche WHERE BereichID = ?"), {alt}).alsText(),
              QStringLiteral("Foyer|%1").arg(n));
    EXPECT_EQ(einträge(k->Combo4), (QStringList{"Hauptbühne", "Foyer"}));

    wählen(QStringLiteral("Foyer"));
    klick(k->Command11);
    klick(k->Command15);
    EXPECT_TRUE(wert(QStringLiteral("SELECT gelöscht FROM Bereiche WHERE BereichID = ?"), {alt}).alsBool());
    EXPECT_EQ(einträge(k->Combo4), QStringList{"Hauptbühne"});
    // GoogleTest evaluates the text behind << just when the check fails, so front() isn't called
    // on an empty list.
    EXPECT_TRUE(dialoge->angezeigt().empty()) << testumgebung::beschreibung(dialoge->angezeigt().front());
}

TEST_F(Bereiche, OhneSchreibrechtÖffnetDerNamensrahmenNicht)
{
    rechte(3);
    // This level still lets the calculation and the entry frame open, as the next line requires,
    // so the refusal below comes from creating the area alone.
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET KalkulationVerleih = 1"));
    ASSERT_NO_FATAL_FAILURE(öffnenMitEintrag());
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    klick(k->Command14);
    EXPECT_FALSE(k->Frame13->isVisible());
    EXPECT_TRUE(k->Frame1->isVisible());
}

} // namespace kalkulationstest
