// The option grid and the choice of an option: offer, kit and own rows
// clicked, a new choice after an offer, the invoice text in the order's
// language, and candidate lists of two connections at the same time.
#include "bestand.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "data/kandidaten.h"
#include "platform/controls/gitter.h"
#include "support/roh.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kalkulationstest {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

class Optionen : public MitBestand {
protected:
    void SetUp() override
    {
        MitBestand::SetUp();
        db().ausführen(s("UPDATE Adressen SET Kundenrabatt = 10 WHERE AdressenID = 1"));
    }
    // The article entry on Scheinwerfer: kits in rows 2 and 3, the article in
    // row 4, its offers in rows 5 and 6.
    void scheinwerferWählen()
    {
        kürzel(Qt::Key_A);
        wählen(k->Combo1, s("Licht"));
        wählen(k->Combo2, s("Scheinwerfer"));
        ASSERT_EQ(k->Grid2->zeilen(), 7);
    }
};

TEST_F(Optionen, AngebotZeileUndNeueWahlDanach)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(scheinwerferWählen());
    const QStringList vorher = optionen();
    optionKlicken(5);
    EXPECT_EQ(k->Herkunft->text(), s("7"));
    EXPECT_EQ(k->Text6->text(), s("12,50"));
    EXPECT_EQ(k->Text7->text(), s("4,00"));
    EXPECT_EQ(k->Label26->text(), s("nur mit Fahrer"));
    EXPECT_EQ(k->Frame1->title(), s("Hinzufügen Artikel"));
    EXPECT_EQ(text8(), s("Scheinwerfer 1 kW"));
    EXPECT_EQ(k->Text13->text(), s("1,25"));
    EXPECT_TRUE(k->Command1->isEnabled());
    EXPECT_TRUE(k->Command7->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), k->Text5);
    // Lists and options stay; the booking reads the offer of the current row.
    EXPECT_EQ(k->Combo2->currentIndex(), 2);
    EXPECT_EQ(optionen(), vorher);
    EXPECT_EQ(k->Grid2->zeile(), 5);

    // A new choice in the article list is an article again, with its own id.
    wählen(k->Combo2, s("Nebel*maschine"));
    EXPECT_EQ(k->Herkunft->text(), s("1"));
    EXPECT_EQ(optionen(), (QStringList{s("Lichtkoffer|30,00|8,00|2|") + QString::number(kKoffer)}));
    EXPECT_FALSE(k->Command7->isEnabled());
}

TEST_F(Optionen, EigeneZeileNachAngebotStelltDenArtikelWiederHer)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(scheinwerferWählen());
    optionKlicken(6);
    EXPECT_EQ(k->Text7->text(), s("5,00"));
    // The other supplier's offer keeps the description shown, it has none.
    EXPECT_EQ(k->Label26->text(), QString());
    optionKlicken(4);
    EXPECT_EQ(k->Herkunft->text(), s("1"));
    EXPECT_EQ(k->Text6->text(), s("12,50"));
    EXPECT_EQ(k->Text7->text(), s("3,00"));
    EXPECT_EQ(text8(), s("Scheinwerfer 1 kW"));
    EXPECT_EQ(k->Label26->text(), s("Stufenlinse 1000 W"));
    EXPECT_EQ(k->Frame1->title(), s("Hinzufügen Artikel"));
    // The groups now include the deleted one; group and article are chosen again.
    EXPECT_EQ(einträge(k->Combo1), (QStringList{"Alt", "Licht", "Ton"}));
    EXPECT_EQ(einträge(k->Combo1).at(k->Combo1->currentIndex()), s("Licht"));
    EXPECT_EQ(einträge(k->Combo2).at(k->Combo2->currentIndex()), s("Scheinwerfer"));
    EXPECT_EQ(k->Grid2->zeilen(), 7);
    EXPECT_EQ(zahlen(), (QStringList{"7", "2", "1", "4"}));
    EXPECT_TRUE(k->Command1->isEnabled());
    EXPECT_TRUE(k->Command7->isEnabled());
}

TEST_F(Optionen, KitZeileWechseltZurKombination)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(scheinwerferWählen());
    optionKlicken(2);
    EXPECT_EQ(k->Herkunft->text(), s("2"));
    EXPECT_EQ(k->Frame1->title(), s("Hinzufügen Kombination"));
    EXPECT_FALSE(k->Combo1->isVisible());
    EXPECT_FALSE(k->Label10->isVisible());
    EXPECT_FALSE(k->Combo3->isVisible());
    EXPECT_EQ(k->Label11->text(), s("Auswahl Kombination"));
    EXPECT_EQ(einträge(k->Combo2), (QStringList{"Bühnenset", "Lichtkoffer"}));
    EXPECT_EQ(k->Combo2->currentIndex(), 1);
    EXPECT_EQ(optionen(), (QStringList{s("Lichtkoffer|30,00|8,00|2|") + QString::number(kKoffer),
                                       s("Lichtkoffer von Verleih Nord|30,00|20,00|7|") + QString::number(oKoffer)}));
    EXPECT_EQ(k->Text6->text(), s("30,00"));
    EXPECT_EQ(k->Text7->text(), s("8,00"));
    EXPECT_EQ(text8(), s("Lichtkoffer komplett"));
    EXPECT_EQ(k->Label26->text(), s("4 Scheinwerfer im Koffer"));
    EXPECT_TRUE(k->Command7->isEnabled());

    // The kit's offer, then a new kit chosen: a kit again, never an offer number.
    optionKlicken(3);
    EXPECT_EQ(k->Herkunft->text(), s("7"));
    EXPECT_EQ(k->Frame1->title(), s("Hinzufügen Kombination"));
    EXPECT_EQ(k->Text7->text(), s("20,00"));
    wählen(k->Combo2, s("Bühnenset"));
    EXPECT_EQ(k->Herkunft->text(), s("2"));
    EXPECT_EQ(optionen(), (QStringList{s("Bühnenset|55,00||2|") + QString::number(kSet)}));

    // A click on the placeholder row takes nothing.
    k->Text6->setText(s("100"));
    k->Grid2->setzeZeile(1);
    k->Grid2_Click();
    EXPECT_EQ(k->Herkunft->text(), s("2"));
    EXPECT_EQ(k->Text13->text(), s("10,00"));
    EXPECT_TRUE(k->Command1->isEnabled());
}

TEST_F(Optionen, LangerAngebotsnameVerdoppeltDieZeilenhöhe)
{
    const long lang = artikel(s("Hochleistungsscheinwerfer mit Farbwechsler 2000 W"), gTon, {{s("Preis"), 80.0}});
    teil(lang, true, false);
    const long angebotLang = angebot(lang, 1, lNord, 30.0);
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    kürzel(Qt::Key_A);
    wählen(k->Combo1, s("Ton"));
    wählen(k->Combo2, s("Hochleistungsscheinwerfer mit Farbwechsler 2000 W").left(39));
    ASSERT_EQ(optionen(), (QStringList{s("Hochleistungsscheinwerfer mit Farbwechsler 2000 W|80,00||1|") + QString::number(lang),
                                       s("Hochleistungsscheinwerfer mit Farbwechsler 2000 W von Verleih Nord|80,00|30,00|7|") +
                                           QString::number(angebotLang)}));
    EXPECT_DOUBLE_EQ(k->Grid2->zeilenhöhe(3), 2 * k->Grid2->zeilenhöhe(2));
}

TEST_F(Optionen, RechnungstextInDerSpracheDesAuftrags)
{
    const long englisch = static_cast<long>(einfügen(s("Fremdsprachen"), {{s("Sprache"), s("Englisch")}, {s("gelöscht"), false}}));
    einfügen(s("ArtikelFremdsprachen"), {{s("ArtikelID"), Wert(aSpot)}, {s("HerkunftID"), 1}, {s("SprachID"), Wert(englisch)},
                                          {s("Rechnungstext"), s("Spotlight 1 kW")}});
    db().ausführen(s("UPDATE Verleihaufträge SET SprachID = ? WHERE AuftragNr = ?"), {englisch, n});
    teil(aDartagnan, true, false);
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    EXPECT_EQ(core::aktuellerAuftrag().SprachID, englisch);
    ASSERT_NO_FATAL_FAILURE(scheinwerferWählen());
    EXPECT_EQ(text8(), s("Spotlight 1 kW"));
    // An article without a text in that language empties the invoice text.
    wählen(k->Combo1, s("Ton"));
    wählen(k->Combo2, s("D'Artagnan Spot"));
    EXPECT_EQ(text8(), QString());

    // Back to German in the order window: the article's own text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    f->Combo3->setCurrentIndex(0);
    warten();
    EXPECT_EQ(core::aktuellerAuftrag().SprachID, 0);
    wiederAktivieren();
    ASSERT_NO_FATAL_FAILURE(scheinwerferWählen());
    EXPECT_EQ(text8(), s("Scheinwerfer 1 kW"));
}

// The order window moves on to a German order while the calculation stays
// on its English one: the text is in the language of the calculation's order.
TEST_F(Optionen, RechnungstextInDerSpracheDesAuftragsDerKalkulation)
{
    const long englisch = static_cast<long>(einfügen(s("Fremdsprachen"), {{s("Sprache"), s("Englisch")}, {s("gelöscht"), false}}));
    einfügen(s("ArtikelFremdsprachen"), {{s("ArtikelID"), Wert(aSpot)}, {s("HerkunftID"), 1}, {s("SprachID"), Wert(englisch)},
                                          {s("Rechnungstext"), s("Spotlight 1 kW")}});
    db().ausführen(s("UPDATE Verleihaufträge SET SprachID = ? WHERE AuftragNr = ?"), {englisch, n});
    const long deutsch = auftrag({{s("Datum"), tag(2022, 7, 1, 8)}, {s("bisDatum"), tag(2022, 7, 2, 18)}, {s("SprachID"), 0}});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    f->auftragÖffnen(deutsch);
    warten();
    ASSERT_EQ(core::aktuellerAuftrag().SprachID, 0);
    ASSERT_NO_FATAL_FAILURE(scheinwerferWählen());
    EXPECT_EQ(text8(), s("Spotlight 1 kW"));
}

TEST_F(Optionen, ZweiVerbindungenMischenIhreKandidatenNicht)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(scheinwerferWählen());
    const QStringList eigene = optionen();
    // Another workstation builds its list between this one's rebuild and reading.
    auto zweite = platform::db::Verbindung::öffnen(pfad(s("Daten.mdb")));
    data::KandidatenSchreiben(zweite, kKoffer, 2);
    data::KandidatenSchreiben(db(), aSpot, 1);
    EXPECT_EQ(data::KandidatenLesen(zweite), (QList<data::Kandidat>{{int(kKoffer), 2}, {int(oKoffer), 7}}));
    k->Tabelle2();
    EXPECT_EQ(optionen(), eigene);
    k->Tabelle2();
    EXPECT_EQ(optionen(), eigene);  // twice gives the same rows, not twice as many
    EXPECT_EQ(data::KandidatenLesen(db()).size(), 5);
    // Nothing reaches the table of the file.
    testumgebung::Rohzugriff roh(pfad(s("Daten.mdb")));
    EXPECT_EQ(roh.zeilen(s("SELECT count(*) FROM erfArtikel")).at(0).at(0).alsGanzzahl(), 0);
}

} // namespace kalkulationstest
