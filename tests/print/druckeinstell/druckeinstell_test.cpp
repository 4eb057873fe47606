// The print settings window: the document choice, the letterhead row stored
// and refused, a missing letterhead table, the copies ticked and unticked and
// a quotation printed with them, and the ways out of the window.
#include "umgebung.h"

#include "print/dialoge/druckeinstell.h"
#include "print/standard/standarddokumente.h"
#include "print/dialoge/tabelle_editieren.h"

#include "platform/controls/twips.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "platform/settings/einstellungen.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"
#include "support/oberflaeche.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace druckeinstelltest {
namespace {

using Knopf = platform::dialogs::Knopf;
namespace pp = platform::print;

const char* const kGraphics =
    "SELECT DruckNr, Filename, [Left], [Top], Width, Height, Filename2, Left2, Top2, Width2, Height2, TableTop2, "
    "TableBottom2 FROM Graphics ORDER BY DruckNr";

class Druckeinstellung : public MitDruckfenstern {
protected:
    print::Druckeinstell* d = nullptr;

    void öffnen()
    {
        d = dynamic_cast<print::Druckeinstell*>(ctl::fenster(QStringLiteral("Druckeinstell")));
        ASSERT_NE(d, nullptr);
        anzeigen(d);
    }
    // Opens the window and chooses the document by its option.
    void wählen(QRadioButton* (print::Druckeinstell::*option))
    {
        ASSERT_NO_FATAL_FAILURE(öffnen());
        klick(d->*option);
        taste(d->*option, Qt::Key_Return);  // the default button "OK"
    }
    void briefbogenÖffnen() { ASSERT_TRUE(menü(d->Menüleiste, d->Hinzufügen, d->HinzufügenBitmap)); }
    void kopienÖffnen() { ASSERT_TRUE(menü(d->Menüleiste, d->Kopien, d->KopienEditieren)); }
    void kopieKlicken(int index)
    {
        QListWidgetItem* e = d->List1->item(index);
        QTest::mouseClick(d->List1->viewport(), Qt::LeftButton, {}, d->List1->visualItemRect(e).center());
        warten();
    }
    // A complete letterhead in the panel: picture chosen through the dialog, sizes typed.
    void ausfüllen(const QString& datei)
    {
        dialoge->dateiÖffnenBeantworten(datei);
        klick(d->Command9);
        tippen(d->Text5, QStringLiteral("30"));
        tippen(d->Text6_0, QStringLiteral("40"));
        tippen(d->Text32, QStringLiteral("20"));
        tippen(d->Text6_1, QStringLiteral("50"));
    }
};

TEST_F(Druckeinstellung, DokumentwahlSetztTitelUndMenues)
{
    struct Fall {
        QRadioButton* print::Druckeinstell::*option;
        int druckNr;
        const char* titel;
    };
    const Fall fälle[] = {{&print::Druckeinstell::Option1_0, 0, "Editieren: Rechnung"},
                          {&print::Druckeinstell::Option1_3, 3, "Editieren: Auftragsbestätigung"},
                          {&print::Druckeinstell::Option1_5, 5, "Editieren: Bestellung Zugemietetes"}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.titel);
        ASSERT_NO_FATAL_FAILURE(öffnen());
        EXPECT_EQ(d->windowTitle(), QString());
        EXPECT_TRUE(d->Frame1->isVisible());
        EXPECT_EQ(testumgebung::abgeschnitteneBeschriftungen(d->Frame1), "");
        EXPECT_FALSE(d->Frame4->isVisible());
        EXPECT_FALSE(d->Frame2->isVisible());
        EXPECT_FALSE(d->Command1->isEnabled());
        for (QMenu* m : {d->Datei, d->Hinzufügen, d->Kopien}) EXPECT_FALSE(m->menuAction()->isEnabled());
        // Return does nothing while no document is chosen.
        taste(d->Option1_1, Qt::Key_Return);
        EXPECT_TRUE(d->Frame1->isVisible());
        klick(d->*f.option);
        EXPECT_TRUE(d->Command1->isEnabled());
        klick(d->Command1);
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(f.titel));
        EXPECT_EQ(d->gewählterDruck(), f.druckNr);
        EXPECT_FALSE(d->Frame1->isVisible());
        for (QMenu* m : {d->Datei, d->Hinzufügen, d->Kopien}) EXPECT_TRUE(m->menuAction()->isEnabled());
        // Activating the window again adds no copies to the list.
        ctl::zeigen(ctl::fenster(QStringLiteral("Schaltzentrale")));
        warten();
        anzeigen(d);
        ASSERT_EQ(d->List1->count(), 7);
        EXPECT_EQ(d->List1->item(0)->text(), QStringLiteral("Kopie 1"));
        EXPECT_EQ(d->List1->item(6)->text(), QStringLiteral("Kopie 7"));
        d->entladen();
        warten();
    }
}

TEST_F(Druckeinstellung, LadelisteOeffnetDenSpalteneditor)
{
    print::TabelleEditierenDruNr = 0;
    wählen(&print::Druckeinstell::Option1_4);
    warten();
    EXPECT_EQ(print::TabelleEditierenDruNr, 4);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Druckeinstell")));
    ASSERT_TRUE(sichtbar("TabelleEditieren"));
    EXPECT_EQ(ctl::fenster(QStringLiteral("TabelleEditieren"))->windowTitle(), QStringLiteral("TabelleEditieren / Ladeliste"));
}

// A new letterhead for the purchase order: the picture through the dialog,
// only digits typed, empty positions stored as 0, the row appended, and the
// window leads back to the order window.
TEST_F(Druckeinstellung, BriefbogenWirdAngefuegt)
{
    rechte({{QStringLiteral("Druckeentwerfen"), 3}});
    wählen(&print::Druckeinstell::Option1_5);
    briefbogenÖffnen();
    EXPECT_TRUE(d->Frame4->isVisible());
    EXPECT_EQ(d->Frame4->title(), QStringLiteral("Hinzufügen von Graphiken"));
    EXPECT_EQ(testumgebung::abgeschnitteneBeschriftungen(d->Frame4), "");
    for (QLineEdit* f : {d->Text3, d->Text4, d->Text5, d->Text6_0, d->Text30, d->Text31, d->Text32, d->Text6_1,
                         d->Text33, d->Text34})
        EXPECT_EQ(f->text(), QString());
    EXPECT_EQ(d->Label6->text(), QString());

    const QString datei = pfad(QStringLiteral("kopf.png"));
    ausfüllen(datei);
    const auto& gezeigt = dialoge->angezeigt().back();
    ASSERT_EQ(gezeigt.art, platform::dialogs::Art::dateiÖffnen);
    EXPECT_EQ(gezeigt.filter, QStringLiteral("Windows Bitmapdateien (*.bmp);;PNG Bitmap (*.png);;Compuserve Bitmap "
                                                 "(*.gif);;Symboldateien (*.ico);;JPEG Bitmap (*.jpg);;SVG Vektorgrafik "
                                                 "(*.svg)"));
    EXPECT_EQ(d->Label6->text(), datei);
    // Backspace, the decimal comma, a point and letters never reach a number field.
    tippen(d->Text33, QStringLiteral("1,5a.2"));
    taste(d->Text33, Qt::Key_Backspace);
    EXPECT_EQ(d->Text33->text(), QStringLiteral("152"));

    taste(d->Text5, Qt::Key_Return);  // the default button "OK"
    EXPECT_EQ(zeilen(QString::fromUtf8(kGraphics)),
              (QStringList{"0|C:\\Programme\\Vorbix\\0.wmf|1|1|1|1|C:\\Programme\\Vorbix\\0.wmf|1|1|1|1|20|200",
                           "1|C:\\Programme\\Vorbix\\0.wmf|1|1|1|1|C:\\Programme\\Vorbix\\0.wmf|1|1|1|1|20|200",
                           "3|C:\\Programme\\Vorbix\\0.wmf|1|1|1|1|C:\\Programme\\Vorbix\\0.wmf|1|1|1|1|20|200",
                           "5|" + datei + "|0|0|40|30||0|0|50|20|152|0"}));
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Druckeinstell")));
    EXPECT_TRUE(sichtbar("Auftragserfassung"));
}

// A database without the letterhead table: the panel creates it and opens
// empty; storing updates the first row the creator wrote for the document.
TEST_F(Druckeinstellung, FehlendeTabelleWirdAngelegt)
{
    db().tabelleLöschen(QStringLiteral("Graphics"));
    wählen(&print::Druckeinstell::Option1_1);
    briefbogenÖffnen();
    ASSERT_TRUE(db().tabelleExistiert(QStringLiteral("Graphics")));
    EXPECT_EQ(d->Label6->text(), QString());
    EXPECT_EQ(d->Text33->text(), QString());
    ausfüllen(QStringLiteral("/bilder/a.png"));
    tippen(d->Text3, QStringLiteral("12"));
    klick(d->Command7);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT DruckNr, Filename, [Top], Height, TableTop2 FROM Graphics ORDER BY DruckNr")),
              (QStringList{"0|C:\\Programme\\Vorbix\\0.wmf|1|1|20", "1|/bilder/a.png|12|30|0",
                           "3|C:\\Programme\\Vorbix\\0.wmf|1|1|20"}));
}

// A refused store writes nothing and keeps the panel open.
TEST_F(Druckeinstellung, BriefbogenAbgelehnt)
{
    struct Fall {
        const char* name;
        bool recht;
        const char* datei;
        QLineEdit* print::Druckeinstell::*leer;  // a field emptied before the store
        const char* meldung;
        const char* titel;
        QLineEdit* print::Druckeinstell::*fokus;
    };
    const QString lang = QStringLiteral("/home/verleih/Briefboegen/Angebote/Kopfzeile-2024.png");
    ASSERT_GT(lang.size(), 50);
    const Fall fälle[] = {
        {"ohne Datei", true, "", nullptr, "Keine Graphik-Datei", "Vorbix", nullptr},
        {"ohne Hoehe", true, "/a.png", &print::Druckeinstell::Text5, "Geben Sie bitte die Höhe der Graphik an !",
         "Der Eingabewächter", &print::Druckeinstell::Text5},
        {"ohne Breite der Folgeseiten", true, "/a.png", &print::Druckeinstell::Text6_1,
         "Geben Sie bitte die Breite der Graphik an !", "Der Eingabewächter", &print::Druckeinstell::Text6_1},
        {"langer Pfad", true, nullptr, nullptr,
         "Fehler\nDas Feld 'Filename' ist zu klein für die Daten, die Sie hinzufügen wollten.\n 3163", "Vorbix",
         nullptr},
        {"ohne Recht", false, "/a.png", nullptr, "Ihnen fehlt die Berechtigung für diesen Vorgang", "Vorbix", nullptr},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        db().ausführen(QStringLiteral("DELETE FROM Berechtigungen"));
        rechte({{QStringLiteral("AusdruckAngebot"), f.recht ? 3 : 1}});
        const QStringList vorher = zeilen(QString::fromUtf8(kGraphics));
        wählen(&print::Druckeinstell::Option1_1);
        briefbogenÖffnen();
        ausfüllen(f.datei ? QString::fromUtf8(f.datei) : lang);
        if (f.leer) (d->*f.leer)->clear();
        dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(f.meldung));
        klick(d->Command7);
        EXPECT_EQ(dialoge->angezeigt().back().titel, QString::fromUtf8(f.titel));
        EXPECT_EQ(zeilen(QString::fromUtf8(kGraphics)), vorher);
        EXPECT_TRUE(d->Frame4->isVisible());
        if (f.fokus) {
            EXPECT_EQ(QApplication::focusWidget(), d->*f.fokus);
        }
        EXPECT_FALSE(sichtbar("Auftragserfassung"));
        d->entladen();
        warten();
    }
}

// Another workstation changes the quotation's letterhead while the panel is
// open: a field this user did not change keeps its value, and a field both
// changed is refused and shown as stored.
struct Briefbogenfall {
    const char* name;
    const char* vorher;  // the stored row before the panel opens, or none
    QLineEdit* print::Druckeinstell::*feld;
    const char* getippt;
    const char* schritt;  // the other workstation, right before the store
    bool abgelehnt;
    const char* zeile;    // the stored row afterwards
    const char* gezeigt;  // the field afterwards, when refused
};

class BriefbogenDazwischen : public Druckeinstellung, public ::testing::WithParamInterface<Briefbogenfall> {};

TEST_P(BriefbogenDazwischen, SchreibtNurWasDieserBenutzerGeaendertHat)
{
    const Briefbogenfall& f = GetParam();
    rechte({{QStringLiteral("AusdruckAngebot"), 3}});
    if (f.vorher) db().ausführen(QString::fromUtf8(f.vorher));
    wählen(&print::Druckeinstell::Option1_1);
    briefbogenÖffnen();
    QLineEdit* feld = d->*f.feld;
    feld->selectAll();
    tippen(feld, QString::fromUtf8(f.getippt));
    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] { core::zustand().Datenbank.ausführen(QString::fromUtf8(f.schritt)); });
    if (f.abgelehnt)
        dialoge->meldungBeantworten(Knopf::ok,
                                    QStringLiteral("Der Briefbogen wurde inzwischen an einem anderen Arbeitsplatz geändert!"));
    klick(d->Command7);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(zeilen(QString::fromUtf8(kGraphics).replace(QStringLiteral(" ORDER BY"), QStringLiteral(" WHERE DruckNr = 1 ORDER BY"))),
              QStringList{QString::fromUtf8(f.zeile)});
    if (f.abgelehnt) {
        EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter"));
        EXPECT_TRUE(d->Frame4->isVisible());
        EXPECT_EQ(feld->text(), QString::fromUtf8(f.gezeigt));
        EXPECT_FALSE(sichtbar("Auftragserfassung"));
    } else {
        EXPECT_TRUE(sichtbar("Auftragserfassung"));
    }
}

#define KOPF "C:\\Programme\\Vorbix\\0.wmf"
const Briefbogenfall kBriefbogenfälle[] = {
    {"anderes Feld geaendert", nullptr, &print::Druckeinstell::Text33, "35",
     "UPDATE Graphics SET [Top] = 7 WHERE DruckNr = 1", false, "1|" KOPF "|1|7|1|1|" KOPF "|1|1|1|1|35|200", nullptr},
    {"andere Datei gewaehlt", nullptr, &print::Druckeinstell::Text33, "35",
     "UPDATE Graphics SET Filename = '/b.png' WHERE DruckNr = 1", false, "1|/b.png|1|1|1|1|" KOPF "|1|1|1|1|35|200",
     nullptr},
    {"gleiches Feld geaendert", nullptr, &print::Druckeinstell::Text33, "35",
     "UPDATE Graphics SET TableTop2 = 25 WHERE DruckNr = 1", true, "1|" KOPF "|1|1|1|1|" KOPF "|1|1|1|1|25|200", "25"},
    {"leeres Feld gesetzt", "UPDATE Graphics SET Height2 = Null WHERE DruckNr = 1", &print::Druckeinstell::Text32, "20",
     "UPDATE Graphics SET Height2 = 9 WHERE DruckNr = 1", true, "1|" KOPF "|1|1|1|1|" KOPF "|1|1|1|9|20|200", "9"},
};
#undef KOPF

INSTANTIATE_TEST_SUITE_P(Spoiler, BriefbogenDazwischen, ::testing::ValuesIn(kBriefbogenfälle), testumgebung::NachName{});

// The panel holds the row it read by its place in the table and its
// document. Another workstation empties the table and fills it anew, or
// gives the row's place to another document, between the read and the
// store: nothing is written into another document's row; refused, the panel
// shows the quotation's row as stored now, and the next store writes into it.
struct BriefbogenPlatzfall {
    const char* name;
    std::vector<const char*> schritte;  // the other workstation, right before the store
    const char* danach;                 // all rows afterwards (ORDER BY DruckNr), one per line
    const char* gezeigt;                // Text33 after the refusal
};

class BriefbogenPlatz : public Druckeinstellung, public ::testing::WithParamInterface<BriefbogenPlatzfall> {};

TEST_P(BriefbogenPlatz, SchreibtNurInDieZeileDesDokuments)
{
    const BriefbogenPlatzfall& f = GetParam();
    rechte({{QStringLiteral("AusdruckAngebot"), 3}});
    ASSERT_EQ(db().einzelwert(QStringLiteral("SELECT rowid FROM Graphics WHERE DruckNr = 1")).alsInt(), 2);
    wählen(&print::Druckeinstell::Option1_1);
    briefbogenÖffnen();
    d->Text33->selectAll();
    tippen(d->Text33, QStringLiteral("35"));
    {
        testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
        testumgebung::Dazwischen dazwischen(platz2, [&] {
            for (const char* sql : f.schritte) core::zustand().Datenbank.ausführen(QString::fromUtf8(sql));
        });
        dialoge->meldungBeantworten(Knopf::ok,
                                    QStringLiteral("Der Briefbogen wurde inzwischen an einem anderen Arbeitsplatz geändert!"));
        klick(d->Command7);
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(zeilen(QString::fromUtf8(kGraphics)).join(QLatin1Char('\n')), QString::fromUtf8(f.danach));
    EXPECT_TRUE(d->Frame4->isVisible());
    EXPECT_EQ(d->Text33->text(), QString::fromUtf8(f.gezeigt));
    EXPECT_FALSE(sichtbar("Auftragserfassung"));
}

#define KOPF "C:\\Programme\\Vorbix\\0.wmf"
#define VORGABE "|" KOPF "|1|1|1|1|" KOPF "|1|1|1|1|"
const BriefbogenPlatzfall kBriefbogenplätze[] = {
    // The quotation's row third now, the invoice's in its place; the field
    // typed still holds the value read.
    {"Tabelle neu gefuellt",
     {"DELETE FROM Graphics",
      "INSERT INTO Graphics (DruckNr, Filename, [Left], [Top], Width, Height, Filename2, Left2, Top2, Width2, Height2, "
      "TableTop2, TableBottom2) VALUES (3, '" KOPF "', 1, 1, 1, 1, '" KOPF "', 1, 1, 1, 1, 20, 200)",
      "INSERT INTO Graphics (DruckNr, Filename, [Left], [Top], Width, Height, Filename2, Left2, Top2, Width2, Height2, "
      "TableTop2, TableBottom2) VALUES (0, '" KOPF "', 1, 1, 1, 1, '" KOPF "', 1, 1, 1, 1, 20, 200)",
      "INSERT INTO Graphics (DruckNr, Filename, [Left], [Top], Width, Height, Filename2, Left2, Top2, Width2, Height2, "
      "TableTop2, TableBottom2) VALUES (1, '/neu.png', 1, 1, 1, 1, '" KOPF "', 1, 1, 1, 1, 20, 200)"},
     "0" VORGABE "20|200\n1|/neu.png|1|1|1|1|" KOPF "|1|1|1|1|20|200\n3" VORGABE "20|200",
     "20"},
    // The quotation's row removed, its place given to the purchase order.
    {"Platz an anderes Dokument",
     {"DELETE FROM Graphics WHERE DruckNr IN (1, 3)",
      "INSERT INTO Graphics (DruckNr, Filename, [Left], [Top], Width, Height, Filename2, Left2, Top2, Width2, Height2, "
      "TableTop2, TableBottom2) VALUES (5, '/b.png', 2, 2, 2, 2, '/b.png', 2, 2, 2, 2, 30, 200)"},
     "0" VORGABE "20|200\n5|/b.png|2|2|2|2|/b.png|2|2|2|2|30|200",
     ""},
};
#undef VORGABE
#undef KOPF

INSTANTIATE_TEST_SUITE_P(Spoiler, BriefbogenPlatz, ::testing::ValuesIn(kBriefbogenplätze), testumgebung::NachName{});

// After the table was filled anew, the store refused shows the quotation's
// row in its new place; what is typed then is stored there, and only there.
TEST_F(Druckeinstellung, NachDemNeuFuellenSchreibtDasNaechsteSpeichernInDieNeueZeile)
{
    rechte({{QStringLiteral("AusdruckAngebot"), 3}});
    wählen(&print::Druckeinstell::Option1_1);
    briefbogenÖffnen();
    d->Text33->selectAll();
    tippen(d->Text33, QStringLiteral("35"));
    {
        testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
        testumgebung::Dazwischen dazwischen(platz2, [&] {
            auto& v = core::zustand().Datenbank;
            v.ausführen(QStringLiteral("CREATE TABLE GraphicsAlt AS SELECT * FROM Graphics"));
            v.ausführen(QStringLiteral("DELETE FROM Graphics"));
            for (int nr : {0, 3, 1})
                v.ausführen(QStringLiteral("INSERT INTO Graphics SELECT * FROM GraphicsAlt WHERE DruckNr = ?"), {nr});
            v.ausführen(QStringLiteral("DROP TABLE GraphicsAlt"));
        });
        dialoge->meldungBeantworten(Knopf::ok,
                                    QStringLiteral("Der Briefbogen wurde inzwischen an einem anderen Arbeitsplatz geändert!"));
        klick(d->Command7);
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    EXPECT_EQ(d->Text33->text(), QStringLiteral("20"));
    d->Text33->selectAll();
    tippen(d->Text33, QStringLiteral("36"));
    klick(d->Command7);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(sichtbar("Auftragserfassung"));
    // The quotation's row third now, after the invoice and the order confirmation.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT rowid, DruckNr, TableTop2 FROM Graphics ORDER BY rowid")),
              (QStringList{QStringLiteral("1|0|20"), QStringLiteral("2|3|20"), QStringLiteral("3|1|36")}));
}

// The field spoilers of the letterhead panel: the user types the table top
// of the follow pages of the quotation.
class BriefbogenFelder : public Druckeinstellung, public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

TEST_P(BriefbogenFelder, NurDasGetippteFeldUndNurUeberDemGelesenen)
{
    rechte({{QStringLiteral("AusdruckAngebot"), 3}});
    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    const QString geändert = QStringLiteral("Der Briefbogen wurde inzwischen an einem anderen Arbeitsplatz geändert!");
    const testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("Graphics"),
        .zeile = QStringLiteral("DruckNr = ?"),
        .id = 1,
        .öffnen =
            [&] {
                wählen(&print::Druckeinstell::Option1_1);
                briefbogenÖffnen();
            },
        .tippen =
            [&] {
                d->Text33->selectAll();
                tippen(d->Text33, QStringLiteral("35"));
            },
        .speichern = [&] { klick(d->Command7); },
        .gezeigt = [&] { return d->Text33->text(); },
        .getippt = {QStringLiteral("TableTop2"), QStringLiteral("35")},
        .dortGetippt = {QStringLiteral("TableTop2"), QStringLiteral("25")},
        .anderesFeld = {QStringLiteral("Top"), QStringLiteral("7")},
        .zuvor = QString(),  // the row is removed, and not made anew
        .löschen = QStringLiteral("DELETE FROM Graphics WHERE DruckNr = ?"),
        .meldungGeändert = geändert,
        .meldungFehlt = geändert,
        .lesen =
            [&](const QString& spalte) {
                return db().einzelwert(QStringLiteral("SELECT [%1] FROM Graphics WHERE DruckNr = 1").arg(spalte)).alsText().trimmed();
            },
    };
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, platz2);
}

INSTANTIATE_TEST_SUITE_P(Spoiler, BriefbogenFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

// Copies ticked and unticked through the list, then the quotation prints one
// job per ticked copy.
TEST_F(Druckeinstellung, KopienUndDerDruckDamit)
{
    rechte({{QStringLiteral("AusdruckAngebot"), 3}});
    wählen(&print::Druckeinstell::Option1_1);
    kopienÖffnen();
    EXPECT_TRUE(d->Frame2->isVisible());
    EXPECT_EQ(d->Frame2->title(), QStringLiteral("Festlegen der Kopien für: Angebot"));
    EXPECT_EQ(testumgebung::abgeschnitteneBeschriftungen(d->Frame2), "");
    EXPECT_FALSE(d->Command2->isEnabled());

    // "Kopie 1" is the seeded row, ticked; "Kopie 3" has no row.
    kopieKlicken(0);
    EXPECT_TRUE(d->Check1->isChecked());
    EXPECT_TRUE(d->Command2->isEnabled());
    kopieKlicken(2);
    EXPECT_FALSE(d->Check1->isChecked());
    EXPECT_EQ(d->gewählteKopie(), 2);
    klick(d->Check1);
    EXPECT_TRUE(d->Check1->isChecked());
    EXPECT_FALSE(d->List1->isEnabled());
    klick(d->Command5);
    EXPECT_TRUE(d->List1->isEnabled());

    kopieKlicken(4);
    klick(d->Check1);
    taste(d->Check1, Qt::Key_Return);  // "OK" is the default button now
    EXPECT_FALSE(d->Frame2->isVisible());

    // Reopened: the tick cleared, the chosen copy kept; "Kopie 1" unticked.
    kopienÖffnen();
    EXPECT_FALSE(d->Check1->isChecked());
    EXPECT_EQ(d->gewählteKopie(), 4);
    kopieKlicken(0);
    klick(d->Check1);
    EXPECT_FALSE(d->Check1->isChecked());
    klick(d->Command5);
    taste(d->List1, Qt::Key_Escape);
    EXPECT_FALSE(d->Frame2->isVisible());
    EXPECT_EQ(zeilen(QStringLiteral("SELECT DruckID, drucken FROM Drucke WHERE DruckNr = 1 ORDER BY DruckID")),
              (QStringList{"0|0", "2|-1", "4|-1"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Count(*) FROM Drucke")), QStringList{"8"});

    einfügen("Adressen", {{"AdressenID", 40}, {"Suchname", "Berg"}, {"Firma", "Bühnen GmbH"}});
    einfügen("Verleihaufträge", {{"AuftragNr", 500}, {"AdressenID", 40}});
    pp::AufzeichnungsZiel papier;
    pp::DruckerErsatz ersatz(papier);
    for (int i = 0; i < 2; ++i) dialoge->druckerBeantworten(platform::dialogs::Druckerwahl{});
    print::Standardauftrag auftrag;
    auftrag.AuftragNr = 500;
    auftrag.AdressenID = 40;
    print::StandarddokumentDrucken(print::kStandardAngebot, {}, auftrag);
    EXPECT_EQ(papier.vorgänge(pp::Vorgangsart::Dokumentende).size(), 2);
}

TEST_F(Druckeinstellung, KopieOhneRechtBleibtUngespeichert)
{
    rechte({{QStringLiteral("AusdruckRechnung"), 1}});
    wählen(&print::Druckeinstell::Option1_0);
    kopienÖffnen();
    kopieKlicken(1);
    klick(d->Check1);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang"));
    klick(d->Command2);
    EXPECT_TRUE(d->Frame2->isVisible());
    EXPECT_FALSE(d->List1->isEnabled());
    EXPECT_EQ(zeilen(QStringLiteral("SELECT DruckID, drucken FROM Drucke WHERE DruckNr = 0")), QStringList{"0|-1"});
}

// The close box leads to the main menu, the menu entries to their window;
// the position is kept for the next opening.
TEST_F(Druckeinstellung, WegeHinaus)
{
    wählen(&print::Druckeinstell::Option1_0);
    ctl::setzeFenstergeometrie(d, 1500, 900, ctl::fenstergeometrie(d).width(), ctl::fenstergeometrie(d).height());
    const QRectF lage = ctl::fenstergeometrie(d);
    d->close();
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Druckeinstell")));
    EXPECT_TRUE(sichtbar("Schaltzentrale"));
    EXPECT_FALSE(sichtbar("Auftragserfassung"));
    EXPECT_EQ(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("DruckeinstellTop")),
              QString::number(qRound(lage.y())));
    EXPECT_EQ(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("DruckeinstellLeft")),
              QString::number(qRound(lage.x())));

    ctl::fenster(QStringLiteral("Schaltzentrale"))->hide();
    wählen(&print::Druckeinstell::Option1_0);
    EXPECT_EQ(ctl::fenstergeometrie(d).topLeft(), lage.topLeft());
    ASSERT_TRUE(menü(d->Menüleiste, d->Datei, d->DateiAuftragserfassung));
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Druckeinstell")));
    EXPECT_TRUE(sichtbar("Auftragserfassung"));
    EXPECT_FALSE(sichtbar("Schaltzentrale"));

    wählen(&print::Druckeinstell::Option1_0);
    ASSERT_TRUE(menü(d->Menüleiste, d->Datei, d->DateiSchaltzentrale));
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Druckeinstell")));
    EXPECT_TRUE(sichtbar("Schaltzentrale"));
}

} // namespace
} // namespace druckeinstelltest
