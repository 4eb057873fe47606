// Packing into the current container: the stock browser of a group (own,
// kit and sub-hired lines), the name search, packing by count and by scan.
#include "umgebung.h"

#include "platform/controls/gitter.h"
#include "platform/sound/warnton.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace containertest {
namespace {

using platform::sound::warntonZähler;
using platform::sound::warntonZählerZurücksetzen;

// Two containers with their own items and an empty group to fill. The window is not opened in
// SetUp, so a test can first add stock, or check what happens without a target.
class Packen : public MitContainerfenster {
protected:
    long ziel = 0;
    long anderer = 0;
    long bühne = 0;

    void SetUp() override
    {
        MitContainerfenster::SetUp();
        typ(QStringLiteral("Kiste"));
        ziel = container(QStringLiteral("Kiste"), 1, teil[0]);
        anderer = container(QStringLiteral("Kiste"), 2, teil[1]);
        bühne = artikelgruppe(QStringLiteral("Bühne"));
    }
    // Chooses the target by the barcode of its own item. Tests that check the window without a
    // target call fensterÖffnen themselves and scan "501" later.
    void öffnenMitZiel()
    {
        ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
        eingabe(w->Text11, QStringLiteral("501"));
        ASSERT_EQ(w->aktuellerContainer(), ziel);
    }
    void zeileKlicken(int zeile) { zelleKlicken(w->MSFlexGrid1, zeile, 1); }
    // Clears the field first, because typed keys are added to what a refused count may have left
    // there.
    void zählen(const QString& anzahl)
    {
        w->Text5->clear();
        tippen(w->Text5, anzahl);
        QTest::keyClick(w->Text5, Qt::Key_Return);
        warten();
    }
    void escape(QWidget* in) { taste(in, Qt::Key_Escape); }
    // Live contents rows as "ContainerID:ArtikelID:InventarNr:Anzahl:LieferantID".
    QStringList lebende()
    {
        // Reads all containers, not just the target, so pieces booked into the wrong one show up.
        // Ordered by id, new rows come last unless a deleted row is used again.
        QStringList z;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ContainerID, ArtikelID, InventarNr, Anzahl, LieferantID FROM Containerinhalt "
                                                     "WHERE gelöscht = false ORDER BY ContainerInhaltID"));
        for (; !rs.eof(); rs.nächsterDatensatz())
            z << QStringLiteral("%1:%2:%3:%4:%5")
                     .arg(rs.feld(0).alsGanzzahl())
                     .arg(rs.feld(1).alsGanzzahl())
                     .arg(rs.feld(2).alsGanzzahl())
                     .arg(rs.feld(3).alsGanzzahl())
                     .arg(rs.feld(4).alsGanzzahl());
        return z;
    }
    // The grids show a number with a blank in the place of the sign. This always puts the blank in
    // front, so it suits ids and other values that are not negative.
    static QString n(long long v) { return QStringLiteral(" ") + QString::number(v); }
};

TEST_F(Packen, BestandslisteEinerGruppe)
{
    const long schein = mietartikel(QStringLiteral("Scheinwerfer"), bühne);
    // Five items count. The next three do not: one is not usable, one is deleted and one belongs
    // to a kit. Less the 2 issued on order 40, the line shows 3.
    for (int i = 0; i < 5; ++i) gerät(schein);
    gerät(schein, QString(), {{QStringLiteral("Einsetzbar"), false}});
    gerät(schein, QString(), {{QStringLiteral("gelöscht"), true}});
    gerät(schein, QString(), {{QStringLiteral("KombiID"), 7}});
    const long dimmer = mietartikel(QStringLiteral("Dimmer"), bühne);
    gerät(dimmer);
    ausgabe(40, schein, 1, 2, 0, 0, 0, person);
    // More issued than there are: 1 - 3 is listed as -2 and not cut off at 0.
    ausgabe(40, dimmer, 1, 3, 0, 0, 0, person);
    const long set = kombiartikel(QStringLiteral("Lichtset"), bühne, 2, 1);
    const long nebel = mietartikel(QStringLiteral("Nebelmaschine Hazer 2000 mit DMX"), bühne);
    const long süd = lieferant(QStringLiteral("Verleih Süd"));
    const long groß = lieferant(QStringLiteral("Großverleih Süd"));
    const long z1 = lieferung(süd, schein, 1, 4);
    const long z2 = lieferung(groß, nebel, 1, 2);
    lieferung(süd, schein, 1, 9, 77);  // out on an order
    const long z3 = lieferung(süd, set, 2, 1);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    wählen(w->Combo1, QStringLiteral("Bühne"));
    const QString s = n(schein);
    // Columns are free count, designation, ArtikelID, kind (1 article, 2 kit), delivery and
    // supplier; own lines have 0 in the last two. Within a section the lines go by name, not by
    // id: "Dimmer" was created after "Scheinwerfer" but stands before it. The 9 pieces out on
    // order 77 have no line.
    EXPECT_EQ(zeilen(w->MSFlexGrid1),
              (QStringList{QStringLiteral("|eigene Artikel||||"), QStringLiteral("-2|Dimmer|%1|1|0|0").arg(n(dimmer)),
                           QStringLiteral(" 3|Scheinwerfer|%1|1|0|0").arg(s), QStringLiteral("|eigene Kombinations-Artikel||||"),
                           QStringLiteral(" 2|Lichtset|%1|2|0|0").arg(n(set)), QStringLiteral("|zugemietete Artikel||||"),
                           QStringLiteral(" 2|Nebelmaschine Hazer 2000 mit DMX (von Großverleih Süd)|%1|1|%2|%3").arg(n(nebel), n(z2), n(groß)),
                           QStringLiteral(" 4|Scheinwerfer (von Verleih Süd)|%1|1|%2|%3").arg(s, n(z1), n(süd)),
                           QStringLiteral("|zugemietete Kombinationsartikel||||"),
                           QStringLiteral(" 1|Lichtset (von Verleih Süd)|%1|2|%2|%3").arg(n(set), n(z3), n(süd))}));
    // Section rows are grey in columns 0 to 4; a designation over 50 characters doubles its row.
    for (int s2 = 0; s2 < 6; ++s2) EXPECT_EQ(w->MSFlexGrid1->hintergrund(2, s2) == lagertest::kGrau, s2 < 5) << s2;
    // Row 8 is the "Nebelmaschine" with its supplier, 54 characters long; row 9 is a short one for
    // comparison.
    EXPECT_DOUBLE_EQ(w->MSFlexGrid1->zeilenhöhe(8), 2 * w->MSFlexGrid1->zeilenhöhe(9));
    // A click on a section row does nothing; a kit line is refused.
    eingabe(w->Text11, QStringLiteral("501"));
    // Row 5 is the heading of the own kits, row 6 the "Lichtset" below it.
    zeileKlicken(5);
    EXPECT_FALSE(w->Frame10->isVisible());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kombinationsartikel müssen mit Barcode erfasst werden!"));
    zeileKlicken(6);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(w->Frame10->isVisible());
}

TEST_F(Packen, NamenssucheMitUmlautUndStern)
{
    const long podest = mietartikel(QStringLiteral("Bühnenpodest"), bühne);
    gerät(podest);
    gerät(podest);
    lagerbestand(podest, 1, 2);
    const long stern = mietartikel(QStringLiteral("Stern*Licht"), bühne);
    gerät(stern);
    gerät(mietartikel(QStringLiteral("Sternlicht"), bühne));
    const long alt = mietartikel(QStringLiteral("Podest alt"), bühne);
    gerät(alt, QString(), {{QStringLiteral("Einsetzbar"), false}});
    const long set = kombiartikel(QStringLiteral("Podestset"), bühne, 2, 1);
    ASSERT_NO_FATAL_FAILURE(öffnenMitZiel());
    auto gefunden = [this] {
        QStringList z;
        // Starts at row 1 so that the headings are compared too. The columns are name, ArtikelID,
        // kind, group and count.
        for (int r = 1; r < w->Grid3->zeilen(); ++r) {
            QStringList zellen;
            for (int s = 0; s < 5; ++s) zellen << w->Grid3->text(r, s);
            z << zellen.join(QLatin1Char('|'));
        }
        return z;
    };
    const QString g = n(bühne);
    // Typed in small letters although the name begins with a capital, so the search must ignore
    // case with an umlaut in the text.
    tippen(w->Text10, QStringLiteral("bühnen"));
    warten();
    ASSERT_TRUE(w->Frame8->isVisible());
    EXPECT_EQ(gefunden(), (QStringList{QStringLiteral("Artikel||||Bestand"), QStringLiteral("Bühnenpodest|%1|1|%2| 2").arg(n(podest), g)}));
    EXPECT_EQ(w->Grid3->hintergrund(1, 0), 0xFF0000);
    EXPECT_EQ(w->Grid3->vordergrund(1, 4), 0xFFFFFF);
    w->Text10->clear();
    // The star has to be taken literally. As a wildcard it would also find "Sternlicht", where an
    // l follows the n.
    tippen(w->Text10, QStringLiteral("n*L"));
    warten();
    EXPECT_EQ(gefunden(), (QStringList{QStringLiteral("Artikel||||Bestand"), QStringLiteral("Stern*Licht|%1|1|%2| 1").arg(n(stern), g)}));
    // The search does not look at the usable flag; kits count their deleted ones too.
    w->Text10->clear();
    tippen(w->Text10, QStringLiteral("podest"));
    warten();
    EXPECT_EQ(gefunden(), (QStringList{QStringLiteral("Artikel||||Bestand"), QStringLiteral("Bühnenpodest|%1|1|%2| 2").arg(n(podest), g),
                                       QStringLiteral("Podest alt|%1|1|%2| 1").arg(n(alt), g), QStringLiteral("Kombinationsartikel||||Bestand"),
                                       QStringLiteral("Podestset|%1|2|%2| 3").arg(n(set), g)}));
    // "Podest alt" has no stock line: nothing happens.
    zelleKlicken(w->Grid3, 3, 0);
    EXPECT_FALSE(w->Frame10->isVisible());
    EXPECT_TRUE(w->Frame8->isVisible());
    // Row 2 is "Bühnenpodest", below the heading in row 1. A hit with a stock line replaces the
    // search by the way over the group: the group is selected, the count frame opens with the
    // focus in its field, and the search is closed and emptied.
    zelleKlicken(w->Grid3, 2, 0);
    EXPECT_EQ(platform::controls::kurztextAus(w->Combo1->currentText()), QStringLiteral("Bühne"));
    ASSERT_TRUE(w->Frame10->isVisible());
    EXPECT_EQ(w->Frame10->title(), QStringLiteral("Bühnenpodest"));
    EXPECT_FALSE(w->Frame8->isVisible());
    EXPECT_EQ(w->Text10->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), w->Text5);
    zählen(QStringLiteral("2"));
    EXPECT_EQ(lebende(), QStringList{QStringLiteral("%1:%2:0:2:0").arg(ziel).arg(podest)});
}

TEST_F(Packen, NachAnzahl)
{
    // The barcode "0" makes "Kabel" an article that is packed by count; the line in row 3 asks for
    // a scan instead.
    gerät(kabel, QStringLiteral("0"));
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    wählen(w->Combo1, QStringLiteral("Cases"));
    ASSERT_EQ(w->MSFlexGrid1->text(4, 1), QStringLiteral("Kabel"));
    // Without a target the target comes first, also for a line that must be scanned.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Zuerst Ziel-Container wählen!"));
    zeileKlicken(3);
    eingabe(w->Text11, QStringLiteral("501"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Artikel muss mit Barcode erfasst werden"));
    zeileKlicken(3);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);

    const QString k = QString::number(kabel), c = QString::number(ziel);
    struct Fall {
        const char* getippt;
        const char* meldung;  // nullptr: none
        QStringList danach;
        bool wächter;
    };
    // The cases build on each other in one contents row: 0 + 3 = 3, 3 + 2 = 5, three refusals that
    // leave 5, then 5 + 15 = 20. Changing or moving a case changes the expected rows after it.
    const std::vector<Fall> fälle{
        {"3", nullptr, {c + ":" + k + ":0:3:0"}, false},
        {"2", nullptr, {c + ":" + k + ":0:5:0"}, false},
        {"0", "Anzahl = 0!", {c + ":" + k + ":0:5:0"}, false},
        {"40000", "Die Anzahl liegt außerhalb des zulässigen Bereichs!", {c + ":" + k + ":0:5:0"}, false},
        {"1x6", nullptr, {c + ":" + k + ":0:5:0"}, true},   // letters do not reach the field: 16 of 15 free
        {"15", nullptr, {c + ":" + k + ":0:20:0"}, false},   // all that is free
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.getippt);
        // A refused count can leave the frame open. Only a closed one is opened again by clicking
        // the line of "Kabel".
        if (!w->Frame10->isVisible()) zeileKlicken(4);
        ASSERT_TRUE(w->Frame10->isVisible());
        EXPECT_EQ(w->Frame10->title(), QStringLiteral("Kabel"));
        EXPECT_EQ(w->Text1->text(), QStringLiteral("0"));
        EXPECT_FALSE(w->Combo1->isEnabled());
        // The count of warning sounds is shared, so it is reset for each case to count that case
        // alone.
        warntonZählerZurücksetzen();
        if (f.meldung) dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(f.meldung));
        zählen(QString::fromUtf8(f.getippt));
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_EQ(lebende(), f.danach);
        EXPECT_EQ(w->Frame9->isVisible(), f.wächter);
        EXPECT_EQ(warntonZähler(), f.wächter ? 1 : 0);
        if (f.wächter) {
            EXPECT_EQ(w->Text5->text(), QString());
            // 20 in stock less 0 out and 5 packed leave 15, one fewer than the 16 wanted.
            EXPECT_EQ(w->Label21->text(), QStringLiteral("Sie können nicht mehr einpacken als vorhanden!\nIhr Buchungswunsch:  16 Stück\n"
                                                         "Bestand:  20 Stück\nUnterwegs:  0 Stück\nIn Containern gepackt:  5 Stück\n"
                                                         "Am Lager verfügbar:  15 Stück"));
            escape(w->Command13);
            EXPECT_FALSE(w->Frame9->isVisible());
            // The count frame stays open until it is left.
            ASSERT_TRUE(w->Frame10->isVisible());
            escape(w->Text5);
            EXPECT_FALSE(w->Frame10->isVisible());
        }
    }
    EXPECT_FALSE(w->Frame10->isVisible());
    EXPECT_TRUE(w->Combo1->isEnabled());
    EXPECT_EQ(w->Grid1->text(3, 3), QStringLiteral(" 20"));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Personal FROM Containerinhalt WHERE ContainerID = ?"), {Wert(ziel)}), person);
    // Without a filter on deleted rows: all successful counts went into a single row, and none was
    // left behind on the way.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt")), 1);
}

TEST_F(Packen, ZugemieteteLieferungIstDaheim)
{
    const long süd = lieferant(QStringLiteral("Verleih Süd"));
    const long schein = mietartikel(QStringLiteral("Scheinwerfer"), bühne);
    const long z1 = lieferung(süd, schein, 1, 4);
    // Another delivery of the supplier is out: it is not this one.
    ausgabe(77, schein, 1, 3, 0, süd, 0, person);
    // A deleted row is reused, keeping its id.
    const long alt = inhalt(0, kabel, 9, 0, 0, true);
    ASSERT_NO_FATAL_FAILURE(öffnenMitZiel());
    wählen(w->Combo1, QStringLiteral("Bühne"));
    ASSERT_EQ(w->MSFlexGrid1->text(3, 1), QStringLiteral("Scheinwerfer (von Verleih Süd)"));
    zeileKlicken(3);
    zählen(QStringLiteral("4"));
    EXPECT_FALSE(w->Frame9->isVisible());
    // For a sub-hired line the InventarNr column holds the id of the delivery, and LieferantID
    // tells it from an own item with the same number.
    EXPECT_EQ(lebende(), QStringList{QStringLiteral("%1:%2:%3:4:%4").arg(ziel).arg(schein).arg(z1).arg(süd)});
    EXPECT_EQ(zahl(QStringLiteral("SELECT ContainerInhaltID FROM Containerinhalt WHERE gelöscht = false")), alt);
    zeileKlicken(3);
    warntonZählerZurücksetzen();
    zählen(QStringLiteral("1"));
    ASSERT_TRUE(w->Frame9->isVisible());
    EXPECT_TRUE(w->Label21->text().endsWith(QStringLiteral("Bestand:  4 Stück\nUnterwegs:  0 Stück\nIn Containern gepackt:  4 Stück\n"
                                                           "Am Lager verfügbar:  0 Stück")));
    // All 4 pieces are packed, so nothing is free and the choice to pack only what is free is
    // hidden.
    EXPECT_FALSE(w->Option1[0]->isVisible());
}

TEST_F(Packen, ScanPrüfungen)
{
    lagerbestand(kiste, 1, 4);   // two of them are the containers and one is out: one free
    const long imAnderen = gerät(kiste, QStringLiteral(" 503"));
    inhalt(anderer, kiste, 1, imAnderen);
    // Out on order 12: goods out wrote its issue row.
    ausgabe(12, kiste, 1, 1, gerät(kiste, QStringLiteral(" 504")), 0, 0, person);
    const long drin = gerät(kiste, QStringLiteral(" 505"));
    inhalt(ziel, kiste, 1, drin);
    gerät(kiste, QStringLiteral(" 400638133393"));
    const long dimmer = mietartikel(QStringLiteral("Dimmer"), bühne);   // nothing in stock
    gerät(dimmer, QStringLiteral(" 506"));
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    // Without a target every key shows the message.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Geben Sie zuerst den Container an in den gepackt werden soll!"));
    // Queued twice because two keys are typed. The message does not swallow the key: both digits
    // stand in the field afterwards.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Geben Sie zuerst den Container an in den gepackt werden soll!"));
    tippen(w->Text1, QStringLiteral("12"));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("12"));
    eingabe(w->Text11, QStringLiteral("501"));

    // The two rows packed above. No scan of the table may change them, whether it ends in a
    // message or in the guard.
    const QStringList vorher = lebende();
    // feld is what stays in Text1 after the scan; töne counts the warning sounds. Where meldung is
    // null the guard opens instead, and fehlerart says for which reason.
    struct Fall {
        const char* scan;
        const char* meldung;
        int töne;
        int fehlerart;   // -1: no guard
        const char* feld;
    };
    // The three guard cases differ in their reason: "503" lies in the other container (1), "502"
    // is itself a container (0) and "506" has no stock (2). Note that "504" is refused with a
    // message but without the warning sound.
    const std::vector<Fall> fälle{
        {"9999", "Barcode kann keinem Artikel zugeordnet werden", 1, -1, ""},
        {"4006381333939", "Barcode kann keinem Artikel zugeordnet werden", 1, -1, ""},   // not shortened to the 12-digit barcode
        {"505", "Dieser Artikel ist bereits in dem Container gepackt!\nSie versuchen das Gerät doppelt zu zählen!", 1, -1, ""},
        {"504", "Dieser Artikel ist zur Zeit für einen Auftrag unterwegs!", 0, -1, ""},
        {"503", nullptr, 0, 1, "503"},
        {"501", "Dieses Gerät ist der aktuelle Container!", 1, -1, ""},
        {"502", nullptr, 0, 0, ""},
        {"506", nullptr, 0, 2, "506"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.scan);
        warntonZählerZurücksetzen();
        if (f.meldung) dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(f.meldung));
        eingabe(w->Text1, QString::fromUtf8(f.scan));
        ASSERT_TRUE(dialoge.prüfen());
        if (f.meldung) {
            EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
            EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::ausruf);
        }
        EXPECT_EQ(warntonZähler(), f.töne);
        EXPECT_EQ(w->Frame9->isVisible(), f.fehlerart >= 0);
        EXPECT_EQ(w->Text1->text(), QString::fromUtf8(f.feld));
        EXPECT_EQ(lebende(), vorher);
        // The rest concerns the open guard. Cases with a message have finished here.
        if (f.fehlerart < 0) continue;
        EXPECT_EQ(w->Fehlerart, f.fehlerart);
        // Command12 stays locked while no choice has been made, and the container cannot be
        // changed while the guard is open.
        EXPECT_FALSE(w->Command12->isEnabled());
        EXPECT_FALSE(w->Combo3->isEnabled());
        if (f.fehlerart == 2) {
            EXPECT_EQ(w->Label21->text().section(QLatin1Char('\n'), 1, 1), QStringLiteral("Ihr Buchungswunsch:  1 Stück"));
            // The scan has also moved the stock browser to the group of the item and to its line.
            EXPECT_EQ(w->MSFlexGrid1->text(w->MSFlexGrid1->zeile(), 1), QStringLiteral("Dimmer"));
            // Nothing is free: packing only what is free is not offered.
            EXPECT_FALSE(w->Option1[0]->isVisible());
            EXPECT_TRUE(w->Option1[1]->isVisible());
        }
        // Leaving the guard empties the field and frees the container choice, so the next case
        // starts from the same state.
        escape(w->Command13);
        EXPECT_FALSE(w->Frame9->isVisible());
        EXPECT_EQ(w->Text1->text(), QString());
        EXPECT_TRUE(w->Combo3->isEnabled());
    }
    // The 13-digit label is looked up as scanned; the item goes in as one piece.
    warntonZählerZurücksetzen();
    eingabe(w->Text1, QStringLiteral("4006381333931"));
    EXPECT_EQ(warntonZähler(), 0);
    EXPECT_EQ(lebende(), vorher + QStringList{QStringLiteral("%1:%2:%3:1:0").arg(ziel).arg(kiste).arg(teil[2])});
    EXPECT_EQ(w->Text1->text(), QString());
    // Two contents rows, one for " 505" and one for the item just scanned, are shown as one line
    // of the article with the count 2.
    EXPECT_EQ(w->Grid1->text(3, 3), QStringLiteral(" 2"));
    // The group follows the scanned item: back to "Cases" after "506" had led to "Bühne".
    EXPECT_EQ(platform::controls::kurztextAus(w->Combo1->currentText()), QStringLiteral("Cases"));
}

TEST_F(Packen, ScanNurMitRecht)
{
    lagerbestand(kiste, 1, 3);
    ASSERT_NO_FATAL_FAILURE(öffnenMitZiel());
    // Set after the window is open, so the right must be looked up at the scan. Stock is no
    // obstacle: of 3 pieces two are the containers and one is free.
    recht(1);
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    eingabe(w->Text1, QStringLiteral("4006381333931"));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(lebende(), QStringList());
}

// A barcode of letters, stored behind the blank that the item wizard
// writes, is packed by the scan of its letters and its label is marked; an
// unknown one is told, with the warning sound, and packs nothing.
TEST_F(Packen, EinBuchstabenbarcodeWirdGepackt)
{
    lagerbestand(kiste, 1, 4);   // two of them are the containers
    const long ls = gerät(kiste, QStringLiteral(" LS003"));
    ASSERT_NO_FATAL_FAILURE(öffnenMitZiel());
    const QStringList vorher = lebende();
    warntonZählerZurücksetzen();
    eingabe(w->Text1, QStringLiteral("LS003"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    // The row holds the item's InventarNr and not its letters, just as after the scan of a barcode
    // of digits.
    EXPECT_EQ(lebende(), vorher + QStringList{QStringLiteral("%1:%2:%3:1:0").arg(ziel).arg(kiste).arg(ls)});
    // -1 is how the database returns a yes/no field that is True.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Barcodevergeben FROM Einzelteile WHERE InventarNr = ?"), {Wert(ls)}), -1);
    EXPECT_EQ(w->Text1->text(), QString());

    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Barcode kann keinem Artikel zugeordnet werden"));
    eingabe(w->Text1, QStringLiteral("LS004"));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(warntonZähler(), 1);
    EXPECT_EQ(w->Text1->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), w->Text1);
    // Exactly one row more than at the start, the one of "LS003".
    EXPECT_EQ(lebende().size(), vorher.size() + 1);
}

TEST_F(Packen, NurEinEigenerOffenerAusgabeeintragHaeltDasGeraetZurueck)
{
    lagerbestand(kiste, 1, 4);   // two of them are the containers
    // A sub-hired delivery issued under a stock id that is also the number
    // of item " 504", and an issue of " 505" that came back.
    const long gleicheNummer = gerät(kiste, QStringLiteral(" 504"));
    // The supplier makes the difference: with it set, the number in this row means a delivery, so
    // the own item of the same number is not out.
    ausgabe(12, kabel, 1, 3, gleicheNummer, lieferant(QStringLiteral("Verleih Nord")), 0, person);
    const long zurück = gerät(kiste, QStringLiteral(" 505"));
    const long long zeile = ausgabe(13, kiste, 1, 1, zurück, 0, 0, person);
    // Of 1 issued 1 is back, so nothing of the issue is open any more although its row still
    // exists.
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 1 WHERE rowid = ?"), {Wert(zeile)});
    ASSERT_NO_FATAL_FAILURE(öffnenMitZiel());
    const QStringList vorher = lebende();
    // With 4 in stock and two of them the containers, 2 are free, just enough for both scans. A
    // shortage would open the guard and hide what is tested here.
    eingabe(w->Text1, QStringLiteral("504"));
    eingabe(w->Text1, QStringLiteral("505"));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(lebende(), vorher + (QStringList{QStringLiteral("%1:%2:%3:1:0").arg(ziel).arg(kiste).arg(gleicheNummer),
                                               QStringLiteral("%1:%2:%3:1:0").arg(ziel).arg(kiste).arg(zurück)}));
}

} // namespace
} // namespace containertest
