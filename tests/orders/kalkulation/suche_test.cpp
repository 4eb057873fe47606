// The search of the entry frame: typed texts taken literally, letter case
// and umlauts, one hit chosen at once, hits clicked with their stock
// figures, the kinds without a search, projects.
#include "bestand.h"

#include "support/oberflaeche.h"

#include "platform/controls/gitter.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace kalkulationstest {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

class Suche : public MitBestand {
protected:
    void abbrechen()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        warten();
        ASSERT_FALSE(k->Frame1->isVisible());
    }
    // The text put into the field and one key released in it.
    void suchen(const QString& text, Qt::Key taste = Qt::Key_End)
    {
        k->Text37->setFocus();
        warten();
        k->Text37->setText(text);
        QTest::keyClick(k->Text37, taste);
        warten();
    }
    QStringList treffer() const
    {
        QStringList t;
        for (int z = 1; z < k->Ergebnislste->zeilen(); ++z) t << k->Ergebnislste->text(z, 1);
        return t;
    }
    QString gewählt(const QComboBox* c) const
    {
        return c->currentIndex() < 0 ? QString() : einträge(c).at(c->currentIndex());
    }
};

TEST_F(Suche, EingetippteZeichenZählenWörtlich)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    kürzel(Qt::Key_A);
    const struct {
        const char* tippen;
        const char* artikel;
        const char* gruppe;
    } fälle[] = {
        {"*", "Nebel*maschine", "Licht"},
        {"%", "Über-Kabel 100%", "Ton"},
        {"'", "D'Artagnan Spot", "Ton"},
        {"über", "Über-Kabel 100%", "Ton"},
    };
    for (const auto& fall : fälle) {
        k->Text37->clear();
        tippen(k->Text37, s(fall.tippen));
        // One hit each time: chosen at once, group and article in the lists.
        EXPECT_EQ(treffer(), QStringList{s(fall.artikel)}) << fall.tippen;
        EXPECT_EQ(gewählt(k->Combo1), s(fall.gruppe)) << fall.tippen;
        EXPECT_EQ(gewählt(k->Combo2), s(fall.artikel)) << fall.tippen;
    }
    // The other wildcards of the engine stand for themselves too.
    for (const char* text : {"?", "#", "[", "_", "Kabel 1[0]0"}) {
        dialoge->meldungBeantworten(Knopf::ok, s("Nichts gefunden!"));
        suchen(s(text));
        EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter) << text;
        EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::ausruf);
        EXPECT_EQ(treffer(), QStringList{s("Über-Kabel 100%")}) << text;  // the hits stay
    }
}

// "L" finds several articles and "LE" one, which is chosen at once; the "D"
// typed next still goes into the search.
TEST_F(Suche, EinTrefferBeimTippenBehältJedenBuchstaben)
{
    artikel(s("LED-Leiste"), gLicht, {{s("Preis"), 12.0}});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    kürzel(Qt::Key_A);
    ASSERT_EQ(QApplication::focusWidget(), k->Text37);
    testumgebung::tippenImFenster(k, s("LED"));
    warten();
    EXPECT_EQ(k->Text37->text(), s("LED"));
    EXPECT_EQ(QApplication::focusWidget(), k->Text37);
    EXPECT_FALSE(k->Text37->hasSelectedText());
    EXPECT_EQ(treffer(), QStringList{s("LED-Leiste")});
    EXPECT_EQ(gewählt(k->Combo1), s("Licht"));
    EXPECT_EQ(gewählt(k->Combo2), s("LED-Leiste"));
    EXPECT_TRUE(dialoge->angezeigt().empty()) << testumgebung::beschreibung(dialoge->angezeigt().front());
    // Backspace and another letter search again, in the field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    warten();
    testumgebung::tippenImFenster(k, s("D"));
    warten();
    EXPECT_EQ(k->Text37->text(), s("LED"));
    EXPECT_EQ(gewählt(k->Combo2), s("LED-Leiste"));
}

TEST_F(Suche, TrefferMitBestandszahlen)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    kürzel(Qt::Key_A);
    // Enter and a text of blanks never search.
    suchen(s("zzz"), Qt::Key_Return);
    suchen(s("   "));
    EXPECT_TRUE(treffer().isEmpty());
    // Deleted articles are not found, whatever their group.
    suchen(s("SP"));
    EXPECT_EQ(treffer(), (QStringList{"D'Artagnan Spot", "Spot im Altbestand"}));
    EXPECT_EQ(k->Combo2->isVisible(), false);
    // A click on the empty first row does nothing.
    k->Ergebnislste->setzeZeile(0);
    k->Ergebnislste_Click();
    EXPECT_EQ(zahlen(), (QStringList{"", "", "", ""}));
    // A hit whose group is deleted has nothing to choose; its figures show.
    trefferKlicken(2);
    EXPECT_EQ(gewählt(k->Combo1), QString());
    EXPECT_EQ(zahlen(), (QStringList{"0", "0", "0", "0"}));

    suchen(s("werfer"));
    EXPECT_EQ(gewählt(k->Combo1), s("Licht"));
    EXPECT_EQ(gewählt(k->Combo2), s("Scheinwerfer"));
    EXPECT_EQ(zahlen(), (QStringList{"7", "2", "1", "4"}));
    EXPECT_EQ(k->Grid2->zeilen(), 7);

    // A shorter period: only this order's 2 are booked then.
    k->Text2->setText(s("01.06.2022"));
    suchen(s("werfer"));
    EXPECT_EQ(zahlen(), (QStringList{"7", "4", "1", "2"}));
}

TEST_F(Suche, KitMitBestandszahlenUndSystem)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    kürzel(Qt::Key_K);
    EXPECT_EQ(k->Frame25->title(), s("Kombination suchen"));
    tippen(k->Text37, s("koffer"));
    EXPECT_EQ(gewählt(k->Combo2), s("Lichtkoffer"));
    // 2 usable kits in stock, 2 unusable shown but not subtracted again, 1 booked.
    EXPECT_EQ(zahlen(), (QStringList{"2", "1", "2", "1"}));
    EXPECT_EQ(k->Grid2->zeilen(), 4);
    abbrechen();

    kürzel(Qt::Key_S);
    EXPECT_EQ(zahlen(), (QStringList{"", "", "", ""}));
    testumgebung::tippenImFenster(k, s("kle"));
    warten();
    EXPECT_EQ(gewählt(k->Combo2), s("Beschallung klein"));
    // While the user types the focus stays in the search; a click on the hit
    // goes on to the count.
    EXPECT_EQ(k->Text37->text(), s("kle"));
    EXPECT_EQ(QApplication::focusWidget(), k->Text37);
    trefferKlicken(1);
    EXPECT_EQ(QApplication::focusWidget(), k->Text5);
    EXPECT_TRUE(k->Command7->isEnabled());
    EXPECT_EQ(zahlen(), (QStringList{"", "", "", ""}));
}

TEST_F(Suche, ArtenOhneSucheUndProjekte)
{
    const auto projekt = [this](const char* name, bool gelöscht) {
        return static_cast<long>(einfügen(s("Projekte"), {{s("Projektname"), s(name)}, {s("gelöscht"), gelöscht}}));
    };
    const long messe = projekt("Messe 100% Über", false);
    projekt("Messe alt", true);
    const long hausmesse = projekt("Hausmesse", false);
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());

    kürzel(Qt::Key_P);
    dialoge->meldungBeantworten(Knopf::ok, s("Diese Suchfunktion steht für Transportkosten nicht zur Verfügung"));
    suchen(s("a"));
    EXPECT_EQ(dialoge->angezeigt().back().titel, s("Der Eingabwächter"));
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::keins);
    abbrechen();
    // A price-list entry has no search.
    kürzel(Qt::Key_L);
    suchen(s("a"));
    EXPECT_TRUE(treffer().isEmpty());
    abbrechen();

    // Projects: the chosen one goes to the project computation.
    QList<std::int32_t> gewählte;
    k->Projektwahl = [&](std::int32_t p) { gewählte << p; };
    kürzel(Qt::Key_A);
    k->Herkunft->setText(s("29"));
    suchen(s("MESSE"));
    EXPECT_EQ(treffer(), (QStringList{"Hausmesse", "Messe 100% Über"}));
    EXPECT_TRUE(gewählte.isEmpty());
    trefferKlicken(2);
    suchen(s("100%"));
    EXPECT_EQ(gewählte, (QList<std::int32_t>{std::int32_t(messe), std::int32_t(messe)}));
    k->Herkunft->setText(s("30"));
    suchen(s("haus"));
    EXPECT_EQ(gewählte.back(), hausmesse);
}

} // namespace kalkulationstest
