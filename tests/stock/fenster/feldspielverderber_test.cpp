// The field spoilers of the stock area's edit panels: while a panel is open
// on a record, another workstation changes a field this user does not type
// (the save keeps it), the very field this user types (the save refuses and
// the panel shows the stored value), or deletes the record (refused,
// nothing written).
#include "umgebung.h"
#include "../systeme/gitterklick.h"

#include "data/zahlwert.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "stock/bestand/loeschinfo.h"
#include "stock/bestand/zolldaten.h"
#include "stock/materialfluss/materialfluss.h"
#include "stock/preise/preisliste.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"
#include "support/oberflaeche.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QListWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <string>
#include <tuple>

namespace bestandtest {

namespace {

using testumgebung::Satzfall;

// A number as the harness compares it: the text of the stored value.
QString zahltext(const QString& feld) { return platform::db::Wert(data::GetZahlwert(feld)).alsText(); }

} // namespace

// Builds, for one edit panel after another, the test record and a Satzfall that tells the shared
// harness how to work with it. A case method inserts its rows at once, but opening, typing, saving
// and reading back are stored as lambdas that run later. They use the fixture's window and its
// pointers, so a case is usable just as long as its fixture, and öffnen has to run before the
// other steps. The text pairs name the field typed here, the same field typed elsewhere and a
// field the user leaves alone. The case methods are public because the parameter table below takes
// their addresses from outside the class.
class Bearbeitungen : public MitBestandsfenster {
protected:
    // Replaces the text of a box as a user does: all marked, then typed.
    void ersetzen(QLineEdit* feld, const QString& text)
    {
        feld->setFocus();
        // With everything selected, the first key replaces the old text. Without it "110" would be
        // added to "100".
        feld->selectAll();
        // Real key events, because QLineEdit reports typing through textEdited, which setText()
        // does not emit.
        QTest::keyClicks(feld, text);
        warten();
    }

public:
    // The kit article "Truss" changed in the kit panel: the user corrects its length.
    Satzfall kombiartikel()
    {
        // The kit belongs to a group, and the panel is reached by choosing first the group and
        // then the kit, so both keys are needed later.
        const long g = gruppe(QStringLiteral("Traversen"));
        const long ka = static_cast<long>(einfügen(QStringLiteral("KombiArtikel"),
                                                   {{QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("Truss")},
                                                    {QStringLiteral("ArtikelgruppenID"), g},
                                                    {QStringLiteral("KombinationsPreis"), 12.5},
                                                    {QStringLiteral("Länge"), 2.0},
                                                    {QStringLiteral("gelöscht"), false},
                                                    {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        // The harness finds the record with tabelle, zeile and id: the id is what fills the
        // question mark in zeile.
        Satzfall b;
        b.tabelle = QStringLiteral("KombiArtikel");
        b.zeile = QStringLiteral("KombiArtikelID = ?");
        b.id = ka;
        // The lambda runs after this method has returned, so g and ka are captured as copies;
        // references to them would dangle by then.
        b.öffnen = [=, this] {
            öffnen();
            // A failed ASSERT leaves the lambda alone and not the test, and it compiles only
            // because the lambda returns nothing.
            ASSERT_TRUE(wählen(f->Combo14, g));
            ASSERT_TRUE(wählen(f->comb, ka));
            ASSERT_TRUE(menü(f->Kombiartikel, f->KombiArtikelÄndern));
        };
        // Typed with a decimal comma; the expected value below is "2.5", the form the database
        // value takes as text.
        b.tippen = [this] { ersetzen(f->Text34, QStringLiteral("2,5")); };
        b.speichern = [this] { klick(f->Command17); };
        // Sends the box through zahltext(), so that "2,5" on the screen and "2.5" from the table
        // become comparable.
        b.gezeigt = [this] { return zahltext(f->Text34->text()); };
        b.getippt = {QStringLiteral("Länge"), QStringLiteral("2.5")};
        b.dortGetippt = {QStringLiteral("Länge"), QStringLiteral("3")};
        // The user does not touch this price; after the save it has to be 15, as set elsewhere,
        // and not the 12.5 the panel once read.
        b.anderesFeld = {QStringLiteral("KombinationsPreis"), QStringLiteral("15")};
        // The value before the change, written as the number comes out as text: 2.0 becomes "2".
        b.zuvor = QStringLiteral("2");
        b.meldungGeändert = QStringLiteral("Der Kombiartikel wurde inzwischen an einem anderen Arbeitsplatz geändert!");
        b.meldungFehlt = QStringLiteral("Der Kombinationsartikel ist nicht mehr vorhanden.\nFehlerNr:  3021");
        return b;
    }

    // The system "Buehne" changed in the system panel: the user changes its rent.
    Satzfall system()
    {
        // A system needs no group: it is chosen directly in Combo5, so its own key is enough to
        // open the panel.
        const long s = static_cast<long>(einfügen(QStringLiteral("Systeme"), {{QStringLiteral("SystemName"), QStringLiteral("Buehne")},
                                                                              {QStringLiteral("Systempreis"), 100.0},
                                                                              {QStringLiteral("Kosten"), 4.0},
                                                                              {QStringLiteral("gelöscht"), false},
                                                                              {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        Satzfall b;
        b.tabelle = QStringLiteral("Systeme");
        b.zeile = QStringLiteral("SystemID = ?");
        b.id = s;
        b.öffnen = [=, this] {
            öffnen();
            ASSERT_TRUE(wählen(f->Combo5, s));
            ASSERT_TRUE(menü(f->System, f->SystemÄndern));
        };
        b.tippen = [this] { ersetzen(f->Text41, QStringLiteral("110")); };
        b.speichern = [this] { klick(f->Command20); };
        b.gezeigt = [this] { return zahltext(f->Text41->text()); };
        b.getippt = {QStringLiteral("Systempreis"), QStringLiteral("110")};
        // The three prices differ: 100 before, 110 typed here, 120 typed elsewhere. Whichever the
        // panel or the table holds afterwards tells who wrote last.
        b.dortGetippt = {QStringLiteral("Systempreis"), QStringLiteral("120")};
        b.anderesFeld = {QStringLiteral("Kosten"), QStringLiteral("5")};
        b.zuvor = QStringLiteral("100");
        b.meldungGeändert = QStringLiteral("Das System wurde inzwischen an einem anderen Arbeitsplatz geändert!");
        b.meldungFehlt = QStringLiteral("Das System ist nicht mehr vorhanden.\nFehlerNr:  3021");
        return b;
    }

    // The item "Podest" of the flat price list: the user changes its price.
    Satzfall preisliste()
    {
        // The entry starts with gesperrt "0", so it is free for this workstation to open.
        const long id = static_cast<long>(einfügen(QStringLiteral("Preisliste"), {{QStringLiteral("Name"), QStringLiteral("Podest")},
                                                                                 {QStringLiteral("Rechnungstext"), QStringLiteral("Podest 2 x 1 m")},
                                                                                 {QStringLiteral("Beschreibung"), QStringLiteral(" ")},
                                                                                 {QStringLiteral("Preis"), 40.0},
                                                                                 {QStringLiteral("Kosten"), 15.0},
                                                                                 {QStringLiteral("gelöscht"), false},
                                                                                 {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        Satzfall b;
        b.tabelle = QStringLiteral("Preisliste");
        b.zeile = QStringLiteral("PreisID = ?");
        b.id = id;
        // Captures nothing but the fixture. The window pointer is still null while the case is
        // being built and is filled in here, so the later lambdas have to read it through the
        // member.
        b.öffnen = [this] {
            preisliste_ = static_cast<stock::Preisliste*>(platform::controls::fenster(QStringLiteral("Preisliste")));
            ASSERT_NE(preisliste_, nullptr);
            preisliste_->show();
            // The price list is a window of its own; it has to be the active one before the keys
            // typed later reach its boxes.
            QApplication::setActiveWindow(preisliste_);
            warten();
            // The click opens the entry for editing and counts on "Podest" standing in row 1.
            zelleKlicken(preisliste_->Grid1, 1, 0);
            // isHidden() looks at the frame's own state, while isVisible() would also depend on
            // its parents.
            ASSERT_FALSE(preisliste_->Frame1->isHidden());
        };
        b.tippen = [this] { ersetzen(preisliste_->Text4, QStringLiteral("42")); };
        b.speichern = [this] { klick(preisliste_->Command1); };
        b.gezeigt = [this] { return zahltext(preisliste_->Text4->text()); };
        b.getippt = {QStringLiteral("Preis"), QStringLiteral("42")};
        b.dortGetippt = {QStringLiteral("Preis"), QStringLiteral("45")};
        b.anderesFeld = {QStringLiteral("Kosten"), QStringLiteral("16")};
        b.zuvor = QStringLiteral("40");
        // The harness compares whole message texts, so each case spells out its own wording,
        // including the closing punctuation.
        b.meldungGeändert =
            QStringLiteral("Der Eintrag der Preisliste wurde inzwischen an einem anderen Arbeitsplatz geändert!");
        b.meldungFehlt = QStringLiteral("Der Eintrag der Preisliste ist nicht mehr vorhanden.\nFehlerNr:  3021");
        return b;
    }

    // The master data of spot SN-1: the user corrects its serial number.
    Satzfall einzelteil()
    {
        const long g = gruppe(QStringLiteral("Licht"));
        const long a = artikel(g, QStringLiteral("Spot"), {{QStringLiteral("Prozent"), 10.0}, {QStringLiteral("Preis"), 5.0}});
        // This class has a case method of the same name, which hides the inherited helper. Without
        // the qualification the call would find the method without parameters and not compile.
        const long nr = MitBestandsbereich::einzelteil(
            a, {{QStringLiteral("SerienNr"), QStringLiteral("SN-1")}, {QStringLiteral("Anschaffungspreis"), 100.0}});
        Satzfall b;
        b.tabelle = QStringLiteral("Einzelteile");
        b.zeile = QStringLiteral("InventarNr = ?");
        b.id = nr;
        b.öffnen = [=, this] {
            öffnen();
            artikelZeigen(g, a);
            ASSERT_TRUE(klickEintrag(f->List3, QString::number(nr)));
            ASSERT_TRUE(menü(f->Bestand, f->BestandÄnderungen));
        };
        // Includes the step to the second panel, because the save button belongs to the rent. A
        // foreign change made after the typing therefore meets the user with Frame5 open.
        b.tippen = [this] {
            ersetzen(f->Text10, QStringLiteral("SN-2"));
            klick(f->Command10);  // "Weiter" to the rent
        };
        b.speichern = [this] { klick(f->Command12); };
        // A serial number is text and is compared as it stands, without the number conversion.
        b.gezeigt = [this] { return f->Text10->text(); };
        b.getippt = {QStringLiteral("SerienNr"), QStringLiteral("SN-2")};
        b.dortGetippt = {QStringLiteral("SerienNr"), QStringLiteral("SN-9")};
        // Written as "0" because False comes out of the database as that text. The item becomes
        // unusable elsewhere and must stay so after the save.
        b.anderesFeld = {QStringLiteral("Einsetzbar"), QStringLiteral("0")};
        b.zuvor = QStringLiteral("SN-1");
        b.meldungGeändert = QStringLiteral("Das Gerät wurde inzwischen an einem anderen Arbeitsplatz geändert!");
        b.meldungFehlt = QStringLiteral("Das Gerät ist nicht mehr vorhanden.\nFehlerNr:  3021");
        return b;
    }

    // The window of further article data on "Zoom" with its customs data and
    // its English texts, the entry begun.
    Satzfall weitereDaten()
    {
        // Common part of the two cases that follow. It leaves tabelle, the typing and the messages
        // open, because customs data and translations share the window but lie in different
        // tables.
        const long g = gruppe(QStringLiteral("Licht"));
        const long a = artikel(g, QStringLiteral("Zoom"));
        // The key of English is kept for the translation row below; the article gets no French
        // text.
        const long en = static_cast<long>(einfügen(QStringLiteral("Fremdsprachen"),
                                                   {{QStringLiteral("Sprache"), QStringLiteral("Englisch")},
                                                    {QStringLiteral("gelöscht"), false}}));
        // A second language, chosen once the first is gone.
        einfügen(QStringLiteral("Fremdsprachen"), {{QStringLiteral("Sprache"), QStringLiteral("Französisch")},
                                                    {QStringLiteral("gelöscht"), false}});
        einfügen(QStringLiteral("WeitereArtikeldaten"), {{QStringLiteral("ArtikelID"), a},
                                                         {QStringLiteral("Ursprungsland"), QStringLiteral("Deutschland")},
                                                         {QStringLiteral("HF"), QStringLiteral("8470")},
                                                         {QStringLiteral("NCM"), QStringLiteral(" ")},
                                                         {QStringLiteral("EAN"), QStringLiteral("111")},
                                                         {QStringLiteral("BruttoGewicht"), QStringLiteral("2 kg")}});
        einfügen(QStringLiteral("ArtikelFremdsprachen"), {{QStringLiteral("ArtikelID"), a},
                                                          {QStringLiteral("SprachID"), en},
                                                          {QStringLiteral("HerkunftID"), 1},
                                                          {QStringLiteral("ArtikelBezeichnung"), QStringLiteral("Zoom")},
                                                          {QStringLiteral("Rechnungstext"), QStringLiteral("Spot")},
                                                          {QStringLiteral("Beschreibung"), QStringLiteral(" ")}});
        Satzfall b;
        // Fits both tables: each has a column ArtikelID and gets one row for this article here.
        b.zeile = QStringLiteral("ArtikelID = ?");
        b.id = a;
        b.öffnen = [=, this] {
            öffnen();
            artikelZeigen(g, a);
            ASSERT_TRUE(menü(f->Artikel, f->MNUWeitereArtikeldaten));
            zoll_ = dynamic_cast<stock::Zolldaten*>(platform::controls::fenster(QStringLiteral("Zolldaten")));
            ASSERT_NE(zoll_, nullptr);
            QApplication::setActiveWindow(zoll_);
            warten();
            QMenuBar* leiste = zoll_->Menüleiste;
            // This window has a menu bar of its own, so the entry is clicked by hand: first the
            // title in the bar, then the action in the opened menu, with time for the events in
            // between.
            QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(zoll_->Daten->menuAction()).center());
            warten();
            QTest::mouseClick(zoll_->Daten, Qt::LeftButton, {}, zoll_->Daten->actionGeometry(zoll_->DatenEingeben).center());
            warten();
            // The box is enabled once the entry has begun; typing before that would have no
            // effect.
            ASSERT_TRUE(zoll_->Text1[1]->isEnabled());
        };
        // One button saves the whole window; which table is written depends on the boxes that were
        // changed.
        b.speichern = [this] { klick(zoll_->Command3); };
        return b;
    }

    // ... and the user corrects the customs tariff.
    Satzfall zolldaten()
    {
        Satzfall b = weitereDaten();
        b.tabelle = QStringLiteral("WeitereArtikeldaten");
        // The answer is queued together with the typing because the question comes up inside the
        // later click on the save button, which is too late to prepare it.
        b.tippen = [this] {
            ersetzen(zoll_->Text1[1], QStringLiteral("8471"));
            // "OK" asks first.
            dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderungen speichern?"));
        };
        b.gezeigt = [this] { return zoll_->Text1[1]->text(); };
        b.getippt = {QStringLiteral("HF"), QStringLiteral("8471")};
        b.dortGetippt = {QStringLiteral("HF"), QStringLiteral("8472")};
        // The EAN starts as "111" and is set elsewhere; the save of the tariff must leave the new
        // one in place.
        b.anderesFeld = {QStringLiteral("EAN"), QStringLiteral("4006381333931")};
        b.zuvor = QStringLiteral("8470");
        // The article itself is deleted there.
        b.löschen = QStringLiteral("UPDATE ArtikelBezeichnungen SET gelöscht = True WHERE ArtikelbezeichnungID = ?");
        b.meldungGeändert = QStringLiteral("Die Zolldaten wurden inzwischen an einem anderen Arbeitsplatz geändert!");
        b.meldungFehlt = QStringLiteral("Der Artikel ist nicht mehr vorhanden.\nFehlerNr:  3021");
        return b;
    }

    // ... and the user corrects the English name.
    Satzfall übersetzung()
    {
        // Same window and same article as the customs case, but box 5 and the table of the
        // translations.
        Satzfall b = weitereDaten();
        b.tabelle = QStringLiteral("ArtikelFremdsprachen");
        b.tippen = [this] {
            ersetzen(zoll_->Text1[5], QStringLiteral("Zoom spot"));
            dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderungen speichern?"));
        };
        b.gezeigt = [this] { return zoll_->Text1[5]->text(); };
        b.getippt = {QStringLiteral("ArtikelBezeichnung"), QStringLiteral("Zoom spot")};
        b.dortGetippt = {QStringLiteral("ArtikelBezeichnung"), QStringLiteral("Zoom light")};
        // The invoice text lies in the same row as the name, so this shows that the save writes
        // single fields and not the whole row.
        b.anderesFeld = {QStringLiteral("Rechnungstext"), QStringLiteral("Spot light")};
        b.zuvor = QStringLiteral("Zoom");
        // The language is removed there (its texts stay until it is removed here).
        b.löschen = QStringLiteral("UPDATE Fremdsprachen SET gelöscht = True WHERE ID IN "
                                   "(SELECT SprachID FROM ArtikelFremdsprachen WHERE ArtikelID = ?)");
        b.meldungGeändert = QStringLiteral("Die Übersetzung wurde inzwischen an einem anderen Arbeitsplatz geändert!");
        b.meldungFehlt = QStringLiteral("Die Sprache ist nicht mehr vorhanden.\nFehlerNr:  3021");
        return b;
    }

    // A supplier's offer for the system "Zelt": the user changes its price.
    Satzfall angebot()
    {
        // The offer needs a supplier from the addresses and a system it is made for; both rows
        // have to exist before the offer can point at them.
        const long lieferant = static_cast<long>(einfügen(QStringLiteral("Adressen"),
                                                          {{QStringLiteral("Suchname"), QStringLiteral("Verleih A")},
                                                           {QStringLiteral("Lieferant"), true},
                                                           {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        const long s = static_cast<long>(einfügen(QStringLiteral("Systeme"), {{QStringLiteral("SystemName"), QStringLiteral("Zelt")},
                                                                              {QStringLiteral("gelöscht"), false},
                                                                              {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        // The column ArtikelbezeichnungID takes the key of the system here. HerkunftID 3 goes with
        // it, where the article rows in this class have 1.
        const long o = static_cast<long>(einfügen(QStringLiteral("ZugAngebote"), {{QStringLiteral("ArtikelbezeichnungID"), s},
                                                                                  {QStringLiteral("HerkunftID"), 3},
                                                                                  {QStringLiteral("AdressenID"), lieferant},
                                                                                  {QStringLiteral("Preis"), 20.0},
                                                                                  {QStringLiteral("Anmerkung"), QStringLiteral(" ")},
                                                                                  {QStringLiteral("AngebotDatum"), QDate(2026, 3, 1)},
                                                                                  {QStringLiteral("gelöscht"), false},
                                                                                  {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        Satzfall b;
        b.tabelle = QStringLiteral("ZugAngebote");
        b.zeile = QStringLiteral("AngebotID = ?");
        b.id = o;
        b.öffnen = [=, this] {
            öffnen();
            ASSERT_TRUE(wählen(f->Combo5, s));
            // Choosing the system fills the grid; the click on the offer's row opens Frame17 with
            // its price.
            zelleKlicken(f->Grid1[2], 2, 1);
            ASSERT_TRUE(f->Frame17->isVisible());
        };
        b.tippen = [this] { ersetzen(f->Text32, QStringLiteral("25")); };
        b.speichern = [this] { klick(f->Command36); };
        b.gezeigt = [this] { return zahltext(f->Text32->text()); };
        b.getippt = {QStringLiteral("Preis"), QStringLiteral("25")};
        b.dortGetippt = {QStringLiteral("Preis"), QStringLiteral("22")};
        // The note on the offer is changed elsewhere while the price is typed here, so the saved
        // row must hold both.
        b.anderesFeld = {QStringLiteral("Anmerkung"), QStringLiteral("nur mit Fahrer")};
        b.zuvor = QStringLiteral("20");
        b.meldungGeändert = QStringLiteral("Das Angebot wurde inzwischen an einem anderen Arbeitsplatz geändert!");
        b.meldungFehlt = QStringLiteral("Das Angebot ist nicht mehr vorhanden.\nFehlerNr:  3021");
        return b;
    }

    // The maintenance tab of the cost frame of "Spot": the user changes the wear per day.
    Satzfall wartungskosten()
    {
        const long g = gruppe(QStringLiteral("Licht"));
        const long a = artikel(g, QStringLiteral("Spot"), {{QStringLiteral("Preis"), 30.0}});
        // The article gets one item, since the cost frame works on articles that exist in the
        // stock.
        MitBestandsbereich::einzelteil(a);
        // 20 days of use last year.
        const int vorjahr = QDate::currentDate().year() - 1;
        einfügen(QStringLiteral("Ladeliste"), {{QStringLiteral("ArtikelID"), a},
                                               {QStringLiteral("HerkunftID"), 1},
                                               {QStringLiteral("Anzahl"), 1},
                                               {QStringLiteral("vonDatum"), QDate(vorjahr, 4, 1)},
                                               {QStringLiteral("bisDatum"), QDate(vorjahr, 4, 20)},
                                               {QStringLiteral("abgesagt"), false}});
        // The row under test: the user changes the wear of 1.5, and the regular maintenance of 120
        // is the field changed elsewhere.
        einfügen(QStringLiteral("Artikelwartungskosten"), {{QStringLiteral("ArtikelID"), a},
                                                           {QStringLiteral("HerkunftID"), 1},
                                                           {QStringLiteral("RegelWartung"), 120.0},
                                                           {QStringLiteral("Verschleiß"), 1.5},
                                                           {QStringLiteral("Reparaturen"), 60.0},
                                                           {QStringLiteral("Sonstiges"), 20.0}});
        Satzfall b;
        b.tabelle = QStringLiteral("Artikelwartungskosten");
        b.zeile = QStringLiteral("ArtikelID = ?");
        b.id = a;
        b.öffnen = [=, this] {
            öffnen();
            artikelZeigen(g, a);
            // Two clicks are needed: the first opens the cost frame, the second turns to the
            // maintenance tab, whose boxes and save button are used below.
            klick(f->Command21[3]);
            ASSERT_FALSE(f->Frame9->isHidden());
            klick(f->Command34[2]);
        };
        b.tippen = [this] { ersetzen(f->Text47[13], QStringLiteral("2")); };
        b.speichern = [this] { klick(f->Command35[2]); };
        b.gezeigt = [this] { return zahltext(f->Text47[13]->text()); };
        b.getippt = {QStringLiteral("Verschleiß"), QStringLiteral("2")};
        // The user types 2 over 1.5 and the other workstation stores 2.5, so the three values
        // cannot be confused even after a conversion.
        b.dortGetippt = {QStringLiteral("Verschleiß"), QStringLiteral("2.5")};
        b.anderesFeld = {QStringLiteral("RegelWartung"), QStringLiteral("150")};
        b.zuvor = QStringLiteral("1.5");
        // The article itself is deleted there.
        b.löschen = QStringLiteral("UPDATE ArtikelBezeichnungen SET gelöscht = True WHERE ArtikelbezeichnungID = ?");
        b.meldungGeändert = QStringLiteral("Die Wartungskosten wurden inzwischen an einem anderen Arbeitsplatz geändert!");
        // This panel reports without the line of the error number, unlike most of the others, so
        // the text ends with the sentence.
        b.meldungFehlt = QStringLiteral("Der Artikel ist nicht mehr vorhanden.");
        return b;
    }

    // The rental article "Spot" changed in the article panel: the user enters its maker.
    Satzfall mietartikel()
    {
        const long g = gruppe(QStringLiteral("Licht"));
        const long a = artikel(g, QStringLiteral("Spot"), {{QStringLiteral("Preis"), 30.0}});
        Satzfall b;
        b.tabelle = QStringLiteral("ArtikelBezeichnungen");
        b.zeile = QStringLiteral("ArtikelbezeichnungID = ?");
        b.id = a;
        // Opens the article panel through the menu; Frame2[0] has to be visible before the maker
        // can be typed.
        b.öffnen = [=, this] {
            öffnen();
            artikelZeigen(g, a);
            ASSERT_TRUE(menü(f->Artikel, f->ArtikelÄndern));
            ASSERT_TRUE(f->Frame2[0]->isVisible());
        };
        b.tippen = [this] { ersetzen(f->Text3, QStringLiteral("Lux")); };
        b.speichern = [this] { klick(f->Command3); };
        b.gezeigt = [this] { return f->Text3->text(); };
        b.getippt = {QStringLiteral("Hersteller"), QStringLiteral("Lux")};
        b.dortGetippt = {QStringLiteral("Hersteller"), QStringLiteral("Mond")};
        // The price is part of the same panel and starts at 30. The save must not write this shown
        // value back over the 35 stored elsewhere.
        b.anderesFeld = {QStringLiteral("Preis"), QStringLiteral("35")};
        b.zuvor = QString();
        b.meldungGeändert = QStringLiteral("Der Artikel wurde inzwischen an einem anderen Arbeitsplatz geändert!");
        b.meldungFehlt = QStringLiteral("Der Artikel ist nicht mehr vorhanden.\nFehlerNr:  3021");
        return b;
    }

    // The cost frame of "Spot" (20 days of use last year), opened.
    Satzfall kostenrahmen(long& a)
    {
        // Common part of the two cost cases. It gives back a half-filled case: record, opening and
        // untouched field are set, and the callers add the typed field and the messages.
        const long g = gruppe(QStringLiteral("Licht"));
        // Depreciation 5 and stack height 2 are the starting values that the two callers name as
        // the state before the change.
        a = artikel(g, QStringLiteral("Spot"),
                    {{QStringLiteral("Preis"), 30.0}, {QStringLiteral("Abschreibung"), 5}, {QStringLiteral("Stapelhöhe"), 2}});
        MitBestandsbereich::einzelteil(a);
        const int vorjahr = QDate::currentDate().year() - 1;
        einfügen(QStringLiteral("Ladeliste"), {{QStringLiteral("ArtikelID"), a},
                                               {QStringLiteral("HerkunftID"), 1},
                                               {QStringLiteral("Anzahl"), 1},
                                               {QStringLiteral("vonDatum"), QDate(vorjahr, 4, 1)},
                                               {QStringLiteral("bisDatum"), QDate(vorjahr, 4, 20)},
                                               {QStringLiteral("abgesagt"), false}});
        Satzfall b;
        b.tabelle = QStringLiteral("ArtikelBezeichnungen");
        b.zeile = QStringLiteral("ArtikelbezeichnungID = ?");
        b.id = a;
        // a is a reference parameter, but capturing by copy stores the number it refers to. The
        // lambda therefore stays valid after the caller's local variable is gone; a capture by
        // reference would not.
        b.öffnen = [=, this] {
            öffnen();
            artikelZeigen(g, a);
            klick(f->Command21[3]);
            ASSERT_FALSE(f->Frame9->isHidden());
        };
        // Both callers leave the price alone, so they share it as the field changed elsewhere.
        b.anderesFeld = {QStringLiteral("Preis"), QStringLiteral("35")};
        return b;
    }

    // ... and the user changes the depreciation period and takes the costs over with OK.
    Satzfall kostenOk()
    {
        long a = 0;
        Satzfall b = kostenrahmen(a);
        // The depreciation period is typed in box 2 of the cost frame itself, so no tab has to be
        // turned first.
        b.tippen = [this] { ersetzen(f->Text47[2], QStringLiteral("4")); };
        b.speichern = [this] { klick(f->Command22); };
        b.gezeigt = [this] { return f->Text47[2]->text(); };
        b.getippt = {QStringLiteral("Abschreibung"), QStringLiteral("4")};
        // Before 5, here 4, elsewhere 6: the refused save must leave 6 in the table and show it in
        // the box.
        b.dortGetippt = {QStringLiteral("Abschreibung"), QStringLiteral("6")};
        b.zuvor = QStringLiteral("5");
        b.meldungGeändert = QStringLiteral("Die Kosten wurden inzwischen an einem anderen Arbeitsplatz geändert!");
        b.meldungFehlt = QStringLiteral("Der Artikel ist nicht mehr vorhanden.\nFehlerNr:  3021");
        return b;
    }

    // ... and on the storage tab the user changes the stack height and takes it over.
    Satzfall stapelhöhe()
    {
        long a = 0;
        Satzfall b = kostenrahmen(a);
        // Extends the opening step of the common part by the turn to the storage tab. The old
        // function is copied into the capture before b.öffnen is replaced; calling b.öffnen from
        // inside would lead back into this lambda. Within it, öffnen() means the captured step and
        // not the fixture's method.
        b.öffnen = [this, öffnen = b.öffnen] {
            öffnen();
            klick(f->Command34[1]);
        };
        b.tippen = [this] { ersetzen(f->Text47[10], QStringLiteral("3")); };
        // The storage tab has a save button of its own, so this case does not pass through the OK
        // of the cost frame.
        b.speichern = [this] { klick(f->Command35[1]); };
        b.gezeigt = [this] { return f->Text47[10]->text(); };
        b.getippt = {QStringLiteral("Stapelhöhe"), QStringLiteral("3")};
        b.dortGetippt = {QStringLiteral("Stapelhöhe"), QStringLiteral("4")};
        b.zuvor = QStringLiteral("2");
        b.meldungGeändert = QStringLiteral("Die Stapelhöhe wurde inzwischen an einem anderen Arbeitsplatz geändert.");
        b.meldungFehlt = QStringLiteral("Der Artikel ist nicht mehr vorhanden.");
        return b;
    }

    // The note of the written-off spot SN-3, shown with the item: the user changes it.
    Satzfall löschinfo()
    {
        const long g = gruppe(QStringLiteral("Licht"));
        const long a = artikel(g, QStringLiteral("Spot"));
        // Created as written off, because the note window comes up just for such items. The
        // qualified name again reaches the helper that this class hides.
        const long nr = MitBestandsbereich::einzelteil(a, {{QStringLiteral("gelöscht"), true},
                                                           {QStringLiteral("SerienNr"), QStringLiteral("SN-3")},
                                                           {QStringLiteral("Löschinfo"), QStringLiteral("Sturz")},
                                                           {QStringLiteral("Löschdatum"), QDate(2024, 1, 2)}});
        Satzfall b;
        b.tabelle = QStringLiteral("Einzelteile");
        b.zeile = QStringLiteral("InventarNr = ?");
        b.id = nr;
        b.öffnen = [=, this] {
            öffnen();
            artikelZeigen(g, a);
            ASSERT_TRUE(klickEintrag(f->List3, QString::number(nr)));
            // The window appears through the click on the item, not by a call from the test, so
            // the pointer is fetched afterwards.
            info_ = dynamic_cast<stock::Löschinfo*>(platform::controls::fenster(QStringLiteral("Löschinfo")));
            ASSERT_NE(info_, nullptr);
            // Unlocks the note. It belongs to the opening step, so that a change made elsewhere
            // falls after the editing has begun.
            klick(info_->Command1);
        };
        b.tippen = [this] { ersetzen(info_->Text1, QStringLiteral("Bruch")); };
        b.speichern = [this] { klick(info_->Command24); };
        b.gezeigt = [this] { return info_->Text1->text(); };
        b.getippt = {QStringLiteral("Löschinfo"), QStringLiteral("Bruch")};
        b.dortGetippt = {QStringLiteral("Löschinfo"), QStringLiteral("Verloren")};
        // Serial number and note lie in the same row of Einzelteile; saving the note must not
        // bring "SN-3" back.
        b.anderesFeld = {QStringLiteral("SerienNr"), QStringLiteral("SN-4")};
        b.zuvor = QStringLiteral("Sturz");
        // Reactivated there: no longer a written-off item.
        b.löschen = QStringLiteral("UPDATE Einzelteile SET gelöscht = False WHERE InventarNr = ?");
        b.meldungGeändert = QStringLiteral("Die Löschinfo wurde inzwischen an einem anderen Arbeitsplatz geändert.");
        b.meldungFehlt = QStringLiteral("Das Gerät ist nicht mehr vorhanden.\nFehlerNr:  3021");
        return b;
    }

    // The accessory line "4 Kabel" of the article "Spot", opened from its grid: the user changes the count.
    Satzfall zubehör()
    {
        // Three articles are needed: the one that has the accessory, the cable it names and the
        // floodlight that a second workstation can put in the cable's place.
        const long g = gruppe(QStringLiteral("Licht"));
        const long spot = artikel(g, QStringLiteral("Spot"));
        const long kabel = artikel(g, QStringLiteral("Kabel"));
        const long fluter = artikel(g, QStringLiteral("Fluter"));
        // The line points both ways: zuArtikelID is the article that has the accessory, ArtikelID
        // is the accessory itself.
        const long zeile = static_cast<long>(einfügen(QStringLiteral("Zubehör"),
                                                      {{QStringLiteral("zuArtikelID"), spot},
                                                       {QStringLiteral("ZuHerkunftID"), 1},
                                                       {QStringLiteral("ArtikelID"), kabel},
                                                       {QStringLiteral("HerkunftID"), 1},
                                                       {QStringLiteral("Anzahl"), 4},
                                                       {QStringLiteral("gelöscht"), false}}));
        Satzfall b;
        b.tabelle = QStringLiteral("Zubehör");
        b.zeile = QStringLiteral("ZubehörID = ?");
        b.id = zeile;
        b.öffnen = [=, this] {
            öffnen();
            artikelZeigen(g, spot);
            // Makes sure the grid has the expected three rows before the click on row 2; with
            // another layout the click would open a different line or none.
            ASSERT_EQ(f->Zubehör[0]->zeilen(), 3);
            zelleKlicken(f->Zubehör[0], 2, 1);
            ASSERT_TRUE(f->Frame11->isVisible());
        };
        b.tippen = [this] { ersetzen(f->Text23, QStringLiteral("5")); };
        b.speichern = [this] { klick(f->Command26); };
        // The frame has closed: the grid shows the line as stored.
        b.gezeigt = [this] { return f->Zubehör[0]->text(2, 0).trimmed(); };
        b.getippt = {QStringLiteral("Anzahl"), QStringLiteral("5")};
        b.dortGetippt = {QStringLiteral("Anzahl"), QStringLiteral("6")};
        // The number goes in as text, as with the other values. The test of the exchanged
        // accessory turns it back into a number for its own statement.
        b.anderesFeld = {QStringLiteral("ArtikelID"), QString::number(fluter)};
        b.zuvor = QStringLiteral("4");
        b.meldungGeändert = QStringLiteral("Die Anzahl wurde inzwischen an einem anderen Arbeitsplatz geändert. "
                                           "Es wurde nichts gespeichert; die Anzeige wurde neu gelesen.");
        b.meldungFehlt = QStringLiteral("Die Zubehörzeile ist nicht mehr vorhanden.\nFehlerNr:  3021");
        return b;
    }

    // The station "Reinigung" of the material flow: the user renames it.
    Satzfall station()
    {
        const long id = static_cast<long>(einfügen(QStringLiteral("Stationen"), {{QStringLiteral("Bezeichnung"), QStringLiteral("Reinigung")},
                                                                                {QStringLiteral("Beschreibung"), QStringLiteral(" ")},
                                                                                {QStringLiteral("Reihenfolge"), 4},
                                                                                {QStringLiteral("optional"), false},
                                                                                {QStringLiteral("gelöscht"), false},
                                                                                {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        Satzfall b;
        b.tabelle = QStringLiteral("Stationen");
        b.zeile = QStringLiteral("ID = ?");
        b.id = id;
        b.öffnen = [=, this] {
            // The material flow is a window of its own and does not need the stock window, so this
            // opening step does without the fixture's öffnen().
            fluss_ = dynamic_cast<stock::Materialfluss*>(platform::controls::fenster(QStringLiteral("Materialfluss")));
            ASSERT_NE(fluss_, nullptr);
            fluss_->show();
            QApplication::setActiveWindow(fluss_);
            warten();
            QListWidget* liste = fluss_->List4;
            for (int i = 0; i < liste->count(); ++i)
                if (platform::controls::textAus(liste->item(i)->text()) == QStringLiteral("Reinigung")) {
                    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(i)).center());
                    warten();
                }
            // The name alone does not prove the right row, so the selected entry is compared by
            // its key before the menu is used.
            ASSERT_EQ(platform::controls::idAus(liste->currentItem()->text()), id);
            ASSERT_TRUE(testumgebung::menüeintragKlicken(fluss_->Menüleiste, fluss_->mnuStation, fluss_->StationÄndern));
            ASSERT_FALSE(fluss_->Frame2->isHidden());
        };
        b.tippen = [this] { ersetzen(fluss_->Text1, QStringLiteral("Pflege")); };
        b.speichern = [this] { klick(fluss_->Command31); };
        b.gezeigt = [this] { return fluss_->Text1->text(); };
        b.getippt = {QStringLiteral("Bezeichnung"), QStringLiteral("Pflege")};
        b.dortGetippt = {QStringLiteral("Bezeichnung"), QStringLiteral("Waesche")};
        // The description starts as a blank and is changed elsewhere while the station is renamed
        // here; both have to be in the row after the save.
        b.anderesFeld = {QStringLiteral("Beschreibung"), QStringLiteral("nass")};
        b.zuvor = QStringLiteral("Reinigung");
        b.meldungGeändert = QStringLiteral("Die Station wurde inzwischen an einem anderen Arbeitsplatz geändert!");
        b.meldungFehlt = QStringLiteral("Die Station ist nicht mehr vorhanden.");
        return b;
    }

private:
    // These four pointers are null until the öffnen step of the matching case fills them, so
    // tippen, speichern and gezeigt may run just after it. The fixture does not delete the
    // windows.
    stock::Preisliste* preisliste_ = nullptr;
    stock::Zolldaten* zoll_ = nullptr;
    stock::Materialfluss* fluss_ = nullptr;
    stock::Löschinfo* info_ = nullptr;
};

// One edit panel of the table: how its case is built.
struct Bearbeitungspanel {
    const char* name;
    Satzfall (Bearbeitungen::*fall)();
};
// GoogleTest finds this function through the namespace of the type and prints the name in its
// messages; without it, it would print the raw bytes of the struct.
void PrintTo(const Bearbeitungspanel& p, std::ostream* os) { *os << p.name; }

// A parameter is a pair of panel and kind of interference, so the single test below covers the
// whole table.
class Feldspielverderber
    : public Bearbeitungen,
      public ::testing::WithParamInterface<std::tuple<Bearbeitungspanel, testumgebung::Verderberfall>> {};

TEST_P(Feldspielverderber, WährendDasPanelOffenIst)
{
    const auto& [panel, verderber] = GetParam();
    // Calls the case method on this fixture, which inserts the rows. That comes before the second
    // workstation is started, so it finds the record in place.
    const Satzfall fall = (this->*panel.fall)();
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // The sequence itself, from opening to the comparison of the results, lies in the harness; the
    // case supplies the steps and the art picks the interference.
    testumgebung::feldspielverderber(fall, verderber.art, dialoge, platz2);
}

// Combine pairs each of the 13 panels with each interference, so a new panel needs a case method
// and one line here. The names are spelled without umlauts, because they become part of the test
// names.
INSTANTIATE_TEST_SUITE_P(
    Bestand, Feldspielverderber,
    ::testing::Combine(::testing::Values(Bearbeitungspanel{"Kombiartikel", &Bearbeitungen::kombiartikel},
                                         Bearbeitungspanel{"System", &Bearbeitungen::system},
                                         Bearbeitungspanel{"Preisliste", &Bearbeitungen::preisliste},
                                         Bearbeitungspanel{"Einzelteil", &Bearbeitungen::einzelteil},
                                         Bearbeitungspanel{"Zolldaten", &Bearbeitungen::zolldaten},
                                         Bearbeitungspanel{"Uebersetzung", &Bearbeitungen::übersetzung},
                                         Bearbeitungspanel{"Zumietangebot", &Bearbeitungen::angebot},
                                         Bearbeitungspanel{"Wartungskosten", &Bearbeitungen::wartungskosten},
                                         Bearbeitungspanel{"Station", &Bearbeitungen::station},
                                         Bearbeitungspanel{"Mietartikel", &Bearbeitungen::mietartikel},
                                         Bearbeitungspanel{"Kosten", &Bearbeitungen::kostenOk},
                                         Bearbeitungspanel{"Stapelhoehe", &Bearbeitungen::stapelhöhe},
                                         Bearbeitungspanel{"Loeschinfo", &Bearbeitungen::löschinfo}),
                       testumgebung::alleSpielverderber()),
    [](const auto& info) {
        // The parameter is a tuple, so the name is put together from both halves. Each pair needs
        // a name of its own, since GoogleTest does not accept duplicates within a suite.
        return testumgebung::fallname(std::string(std::get<0>(info.param).name) + " " + std::get<1>(info.param).name);
    });

// An accessory line says "so many of this accessory": its count and its
// accessory are one statement, so neither is written beside the other
// changed elsewhere; there is no field of it the user could leave untouched.
class Zubehörzeile : public Bearbeitungen, public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

// Uses the same harness, but calls zubehör() directly, because the panel is fixed and the
// interference is the only parameter.
TEST_P(Zubehörzeile, WährendDasPanelOffenIst)
{
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::feldspielverderber(zubehör(), GetParam().art, dialoge, platz2);
}

// Lists two kinds by hand instead of taking alleSpielverderber(): a change of the other field must
// be refused for this line and not kept, which the next test checks.
INSTANTIATE_TEST_SUITE_P(Bestand, Zubehörzeile,
                         ::testing::Values(testumgebung::Verderberfall{"getipptes Feld dort geaendert",
                                                                       testumgebung::Spielverderber::gleichesFeld},
                                           testumgebung::Verderberfall{"dort geloescht", testumgebung::Spielverderber::gelöscht}),
                         testumgebung::NachName{});

// One count typed over the 4. It is kept as text because it goes through the keyboard like a
// user's entry.
struct Tauschfall {
    const char* name;
    const char* anzahl;  // what the user types over the 4
};
// Serves the same purpose as the function for the panels: readable parameters in GoogleTest's
// messages.
void PrintTo(const Tauschfall& f, std::ostream* os) { *os << f.name; }

// Inherits the accessory case and its helpers, so the test can use the steps one by one instead of
// handing them to the harness.
class ZubehörGetauscht : public Bearbeitungen, public ::testing::WithParamInterface<Tauschfall> {};

// The line "4 Kabel" is open; PLATZ2 makes it "4 Fluter"; the user's new
// count (or 0, which removes the line) meant cables: refused, the line
// stays as PLATZ2 stored it.
TEST_P(ZubehörGetauscht, DieAnzahlGiltNurFürDasGezeigteZubehör)
{
    const Satzfall fall = zubehör();
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // The steps are called singly here. The order is fixed: the line must be open and the count
    // typed before the exchange is armed.
    fall.öffnen();
    ersetzen(f->Text23, QString::fromUtf8(GetParam().anzahl));
    testumgebung::Dazwischen dort(platz2, [&] {
        // Swaps the accessory and leaves the count at 4. A save that compared the count alone
        // would see no difference and store the user's number for the wrong article.
        core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Zubehör SET ArtikelID = ? WHERE ZubehörID = ?"),
                                            {Wert(fall.anderesFeld.wert.toLongLong()), Wert(fall.id)});
    });
    // The same message as for a changed count: for the user, count and accessory are one statement
    // that is no longer the one shown.
    dialoge->meldungBeantworten(Knopf::ok, fall.meldungGeändert);
    fall.speichern();
    EXPECT_TRUE(dort.ausgelöst());
    EXPECT_TRUE(dialoge.prüfen());
    // Reads a column of the line as text, so that three columns can be joined into one comparison.
    auto spalte = [&](const char* name) {
        return wert(QStringLiteral("SELECT [%1] FROM Zubehör WHERE ZubehörID = ?").arg(QString::fromUtf8(name)), {Wert(fall.id)})
            .alsText();
    };
    // With a floodlight numbered 12 the expected text is "12|4|0": new accessory, old count, not
    // deleted. One joined string shows the whole row when the test fails.
    EXPECT_EQ(spalte("ArtikelID") + QLatin1Char('|') + spalte("Anzahl") + QLatin1Char('|') + spalte("gelöscht"),
              fall.anderesFeld.wert + QStringLiteral("|4|0"));
}

// The 5 would change the count and the 0 would remove the line. Both take the same check, and the
// second shows through the final 0 that the line was not marked as deleted.
INSTANTIATE_TEST_SUITE_P(Bestand, ZubehörGetauscht,
                         ::testing::Values(Tauschfall{"neue Anzahl", "5"}, Tauschfall{"Anzahl null", "0"}),
                         testumgebung::NachName{});

} // namespace bestandtest
