// The staff deployment chart: opened from the calculation, the frames and
// bars of a week drawn and packed, the title texts, the navigation, the menus,
// and the staff panel's colours with and without the write right.
#include "calendar/personaluebersicht.h"
#include "calendar/stundenerfassung.h"
#include "orders/kalkulation/umgebung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "support/arbeitsplatz.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

namespace ctl = platform::controls;
using auftragstest::tag;
using platform::db::Wert;
using platform::dialogs::Knopf;

constexpr long kBlau = 4194304, kGrau = 12632256, kGelb = 12648447;

// The week of 06.06.2022 (a Monday) to 12.06.2022 with its orders 7001 to
// 7005 and their staff positions 901 to 906; orders before, after and
// cancelled that the chart leaves out.
class Personalfenster : public kalkulationstest::MitKalkulation {
protected:
    calendar::Personalübersicht* w = nullptr;
    QMap<QString, QChar> zeichen;   // cell text -> its letter in the pictures below

    void SetUp() override
    {
        MitKalkulation::SetUp();
        calendar::registrieren();
    }

    long person(const QString& name, const Wert& hinten = {}, const Wert& vorne = {})
    {
        return static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), name},
                                                                       {QStringLiteral("Personal"), true},
                                                                       {QStringLiteral("Backcolor"), hinten},
                                                                       {QStringLiteral("Forcolor"), vorne},
                                                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }

    void order(long nr, const Wert& von, const Wert& bis, QMap<QString, Wert> mehr = {})
    {
        mehr.insert(QStringLiteral("AuftragNr"), Wert(nr));
        mehr.insert(QStringLiteral("Datum"), von);
        mehr.insert(QStringLiteral("bisDatum"), bis);
        auftrag(mehr);
        zeichen.insert(QString::number(nr), QChar(u'a' + static_cast<char16_t>(nr - 7001)));
    }

    void staff(long id, long nr, long adresse, const Wert& von, const Wert& bis, bool gelöscht = false)
    {
        position({{QStringLiteral("DetaillID"), Wert(id)},
                  {QStringLiteral("AuftragID"), Wert(nr)},
                  {QStringLiteral("ArtikelID"), Wert(adresse)},
                  {QStringLiteral("HerkunftID"), 5},
                  {QStringLiteral("Datum"), von},
                  {QStringLiteral("bisDatum"), bis},
                  {QStringLiteral("gelöscht"), gelöscht}});
        zeichen.insert(QString::number(id), QChar(u'1' + static_cast<char16_t>(id - 901)));
    }

    void woche()
    {
        const long saal = static_cast<long>(einfügen(QStringLiteral("Säle"), {{QStringLiteral("Saalname"), QStringLiteral("Stadthalle")},
                                                                             {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        const long kunde = person(QStringLiteral("Kunde Alpha"));
        db().ausführen(QStringLiteral("UPDATE Adressen SET Personal = 0 WHERE AdressenID = ?"), {Wert(kunde)});
        const long albers = person(QStringLiteral("Albers"));
        const long berg = person(QStringLiteral("Berg"), 0);
        const long clausen = person(QStringLiteral("Clausen"), 33023, 8388608);
        const long dahl = person(QStringLiteral("Dahl"));
        const long fuchs = person(QStringLiteral("Fuchs"));
        const long gerd = person(QStringLiteral("Gerd"));
        for (const QString& n : {QStringLiteral("Albers"), QStringLiteral("Berg"), QStringLiteral("Clausen"), QStringLiteral("Dahl"),
                                 QStringLiteral("Fuchs"), QStringLiteral("Gerd")})
            zeichen.insert(n, n[0]);
        // Days 0 and 1; its third bar lies on day 2, outside the frame.
        order(7001, tag(2022, 6, 6, 8), tag(2022, 6, 7, 18),
              {{QStringLiteral("Titel"), QStringLiteral("Messe")}, {QStringLiteral("AdressenID"), Wert(kunde)}, {QStringLiteral("SaalNr"), Wert(saal)}});
        staff(901, 7001, albers, tag(2022, 6, 6, 8), tag(2022, 6, 6, 18));
        staff(902, 7001, berg, tag(2022, 6, 7, 8), tag(2022, 6, 7, 18));
        staff(903, 7001, clausen, tag(2022, 6, 8, 8), tag(2022, 6, 8, 18));
        staff(910, 7001, clausen, Wert(), tag(2022, 6, 7, 18));   // without its first day: passed over
        // Days 3 and 4, no staff, no customer, venue or title.
        order(7002, tag(2022, 6, 9, 8), tag(2022, 6, 10, 18),
              {{QStringLiteral("AdressenID"), Wert()}, {QStringLiteral("SaalNr"), Wert()}});
        // Days 2 to 5 with three positions, one of them in the week.
        order(7003, tag(2022, 6, 8, 8), tag(2022, 6, 11, 18));
        staff(904, 7003, dahl, tag(2022, 6, 8, 8), tag(2022, 6, 8, 18));
        staff(907, 7003, dahl, tag(2022, 5, 2, 8), tag(2022, 5, 3, 18));
        staff(908, 7003, fuchs, tag(2022, 6, 20, 8), tag(2022, 6, 21, 18));
        staff(909, 7003, fuchs, tag(2022, 6, 8, 8), tag(2022, 6, 8, 18), true);
        // Days 5 and 6, two positions overlapping on the second one's first day.
        order(7004, tag(2022, 6, 11, 9), tag(2022, 6, 12, 18));
        staff(905, 7004, fuchs, tag(2022, 6, 11, 8), tag(2022, 6, 12, 18));
        staff(906, 7004, gerd, tag(2022, 6, 12, 8), tag(2022, 6, 12, 18));
        // Begins on the seventh day at 10:00 and runs past it.
        order(7005, tag(2022, 6, 12, 10), tag(2022, 6, 13, 12));
        // Cancelled, and the day after the week from 00:00.
        order(7006, tag(2022, 6, 6, 8), tag(2022, 6, 6, 18), {{QStringLiteral("abgesagt"), true}});
        order(7007, tag(2022, 6, 13, 0), tag(2022, 6, 14, 18));
    }

    // From the calculation's menu on the order given, as the office opens it.
    void öffnen(long auftragNr = 7001)
    {
        ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen(auftragNr));
        k->AnsichtPersonal->trigger();
        warten();
        w = static_cast<calendar::Personalübersicht*>(ctl::fenster(QStringLiteral("Personalübersicht")));
        ASSERT_TRUE(w && w->istGeladen() && w->isVisible());
        QApplication::setActiveWindow(w);
        warten();
    }

    // One row of the chart as a picture: '.' an empty cell, a-e the orders
    // 7001 to 7005, 1-6 the positions 901 to 906, A-G the staff names, T a title.
    QString bild(int z) const
    {
        QString s;
        for (int c = 0; c < 21; ++c) {
            const QString t = w->Grid1->text(z, c);
            s += t.isEmpty() ? QChar(u'.') : zeichen.value(t, QChar(u'T'));
        }
        return s;
    }

    void klicken(QAbstractButton* knopf)
    {
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(6, knopf->height() / 2));
        warten();
    }

    void personalrecht(int stufe)
    {
        rechte(3);
        db().ausführen(QStringLiteral("UPDATE Berechtigungen SET [Personalübersicht] = ?, KalkulationVerleih = 3"), {Wert(stufe)});
    }

    QStringList liste() const
    {
        QStringList t;
        for (int z = 1; z < w->Grid2->zeilen(); ++z)
            t << QStringLiteral("%1 %2/%3").arg(w->Grid2->text(z, 0)).arg(w->Grid2->hintergrund(z, 0)).arg(w->Grid2->vordergrund(z, 0));
        return t;
    }

    int zeileVon(const QString& name) const
    {
        for (int z = 1; z < w->Grid2->zeilen(); ++z)
            if (w->Grid2->text(z, 0) == name) return z;
        return -1;
    }
};

TEST_F(Personalfenster, DieWocheMitIhrenRahmenUndBalken)
{
    woche();
    ASSERT_NO_FATAL_FAILURE(öffnen());
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(w->Startdatum, QDate(2022, 6, 6));
    EXPECT_EQ(w->Grid1->text(0, 1), QStringLiteral("06.06.2022\rMontag"));
    EXPECT_EQ(w->Grid1->text(0, 19), QStringLiteral("12.06.2022\rSonntag"));
    EXPECT_EQ(w->Grid1->text(0, 0), QString());
    // 1024 pixels of 15 twips: the design widths times 0.8.
    EXPECT_EQ(w->Grid1->spaltenbreite(0), 24);
    EXPECT_EQ(w->Grid1->spaltenbreite(1), 1600);
    EXPECT_EQ(w->Grid1->zeilenhöhe(1), 1);

    const QStringList erwartet = {
        "aaaaaa...bbbbbb...eee",   // 2: 7001, 7002 and 7005 side by side
        "a.aa.a...b.bb.b...e.e", "aTaaaa...bTbbbb...eTe",
        "a.aa.a...bbbbbb...eee",   // 5: 7002 and 7005 end after one band
        "a.aa.a...............", "a.aa.a...............",
        ".A1.B2.C3............",   // 8: three bars share a name row, Clausen beyond the frame
        "aaaaaa...............",
        "......cccccccccccc...",   // 10: 7003 needs 13 free rows in column 8
        "......c.cc.cc.cc.c...", "......cTcccccccccc...", "......c.cc.cc.cc.c...", "......c.cc.cc.cc.c...",
        "......c.cc.cc.cc.c...", ".......D4............", "......cccccccccccc...",
        "...............dddddd",   // 18: 7004 below 7003's rows in column 17
        "...............d.dd.d", "...............dTdddd", "...............d.dd.d", "...............d.dd.d",
        "...............d.dd.d", "................F5..5", "...............d.dd.d", "...............d.dd.d",
        "...............d.dd.d", "...................G6", "...............dddddd"};
    ASSERT_EQ(w->Grid1->zeilen(), 2 + erwartet.size());
    for (int i = 0; i < erwartet.size(); ++i) EXPECT_EQ(bild(i + 2), erwartet[i]) << "Zeile " << i + 2;
    EXPECT_EQ(w->Grid1->text(4, 1), QStringLiteral("Auftrag-Nr. 7001"));
    EXPECT_EQ(w->Grid1->text(8, 1), QStringLiteral("Albers"));

    // Colours: the frame's sides, the title row, the bars Null, 0 and set.
    const std::tuple<int, int, long, long> farben[] = {
        {2, 0, kBlau, 0}, {3, 0, kBlau, 0},  {3, 2, 0, 0},      {3, 5, kBlau, 0},  {4, 0, kBlau, 0},   {4, 1, kGrau, 0},
        {4, 2, kGrau, kGrau}, {4, 5, kBlau, kGrau}, {8, 0, kBlau, 0}, {8, 1, kGelb, 0}, {8, 2, kGelb, 0}, {8, 4, 0, 0},
        {8, 5, kBlau, 0}, {8, 6, 0, 0},      {8, 7, 33023, 8388608}, {8, 8, 33023, 0}, {9, 3, kBlau, 0},
        {24, 18, kGelb, 0}, {24, 20, kBlau, 0}};
    for (const auto& [z, s, hinten, vorne] : farben) {
        EXPECT_EQ(w->Grid1->hintergrund(z, s), hinten) << z << "," << s;
        EXPECT_EQ(w->Grid1->vordergrund(z, s), vorne) << z << "," << s;
    }
    // Thin rows 30 twips, title and name rows of the normal height.
    for (int z : {2, 3, 5, 6, 7, 9}) EXPECT_EQ(w->Grid1->zeilenhöhe(z), 30) << z;
    EXPECT_GT(w->Grid1->zeilenhöhe(4), 30);
    EXPECT_EQ(w->Grid1->zeilenhöhe(8), w->Grid1->zeilenhöhe(4));

    // A click on a day's wide column moves only the current cell.
    zelleKlicken(w->Grid1, 12, 10);
    EXPECT_EQ(w->Grid1->zeile(), 12);
    EXPECT_EQ(w->Grid1->spalte(), 11);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Personalfenster, TitelNachAnzeigeUndJedeAktivierungBeginntMitDerAuftragsnummer)
{
    woche();
    ASSERT_NO_FATAL_FAILURE(öffnen());
    // Another workstation renames the order: the next rebuild shows it.
    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET Titel = 'Gala' WHERE AuftragNr = 7001"));
    const std::tuple<int, QString, QString> fälle[] = {
        {1, QStringLiteral("Kunde Alpha"), QString()}, {2, QStringLiteral("Stadthalle"), QString()},
        {3, QStringLiteral("Gala"), QString()}, {0, QStringLiteral("Auftrag-Nr. 7001"), QStringLiteral("Auftrag-Nr. 7002")}};
    for (const auto& [option, a, b] : fälle) {
        klicken(w->Option1[option]);
        EXPECT_TRUE(w->Option1[option]->isChecked());
        EXPECT_EQ(w->Grid1->text(4, 1), a) << option;
        EXPECT_EQ(w->Grid1->text(4, 10), b) << option;
    }
    klicken(w->Option1[3]);
    wiederAktivieren();   // the calculation in front, then this window again
    QApplication::setActiveWindow(w);
    warten();
    EXPECT_TRUE(w->Option1[0]->isChecked());
    EXPECT_EQ(w->Grid1->text(4, 1), QStringLiteral("Auftrag-Nr. 7001"));
    EXPECT_EQ(w->Startdatum, QDate(2022, 6, 6));
}

TEST_F(Personalfenster, NavigationVom31Januar)
{
    order(7001, tag(2024, 1, 31, 8), tag(2024, 2, 1, 18));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    const std::pair<QPushButton*, QString> schritte[] = {
        {w->Command8, QStringLiteral("29.02.2024\rDonnerstag")}, {w->Command11, QStringLiteral("28.02.2023\rDienstag")},
        {w->Command5, QStringLiteral("01.03.2023\rMittwoch")},   {w->Command7, QStringLiteral("08.03.2023\rMittwoch")},
        {w->Command6, QStringLiteral("01.03.2023\rMittwoch")},   {w->Command4, QStringLiteral("28.02.2023\rDienstag")},
        {w->Command10, QStringLiteral("28.02.2024\rMittwoch")},  {w->Command9, QStringLiteral("28.01.2024\rSonntag")}};
    for (const auto& [knopf, kopf] : schritte) {
        klicken(knopf);
        EXPECT_EQ(w->Grid1->text(0, 1), kopf) << knopf->text().toStdString();
    }
    EXPECT_EQ(w->Startdatum, QDate(2024, 1, 28));
    // Seven days from 28.01.2024: the order of 31.01. starts at day 3.
    EXPECT_EQ(w->Grid1->text(2, 9), QStringLiteral("7001"));
    EXPECT_EQ(w->Grid1->text(2, 8), QString());
}

TEST_F(Personalfenster, OhneLeserechtZeigtSichNichts)
{
    personalrecht(0);
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    k->AnsichtPersonal->trigger();
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Personalübersicht")));
    for (QWidget* fenster : QApplication::topLevelWidgets())
        EXPECT_FALSE(fenster->objectName() == QStringLiteral("Personalübersicht") && fenster->isVisible());
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
}

TEST_F(Personalfenster, KalkulationNachVorneUndZurückZumAuftrag)
{
    ASSERT_NO_FATAL_FAILURE(öffnen(n));
    EXPECT_EQ(w->Startdatum, QDate(2022, 6, 1));
    QTest::keyClick(w, Qt::Key_F8);
    warten();
    EXPECT_EQ(QApplication::activeWindow(), k);
    EXPECT_TRUE(w->isVisible());
    QApplication::setActiveWindow(w);
    warten();
    QTest::keyClick(w, Qt::Key_F9);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Personalübersicht")));
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Personalfenster, SchließenFührtZumHauptmenü)
{
    ASSERT_NO_FATAL_FAILURE(öffnen(n));
    QTest::keyClick(w, Qt::Key_F4);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Personalübersicht")));
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Schaltzentrale"))->isVisible());
}

TEST_F(Personalfenster, FarbenNurMitSchreibrechtUndNachEigenschaft)
{
    woche();
    personalrecht(1);
    const long techniker = static_cast<long>(einfügen(QStringLiteral("Eigenschaften"), {{QStringLiteral("Text"), QStringLiteral("Techniker")},
                                                                                      {QStringLiteral("gelöscht"), false}}));
    einfügen(QStringLiteral("Eigenschaften"), {{QStringLiteral("Text"), QStringLiteral("Alt")}, {QStringLiteral("gelöscht"), true}});
    const long albers = wert(QStringLiteral("SELECT AdressenID FROM Adressen WHERE Suchname = 'Albers'")).alsGanzzahl();
    const long fuchs = wert(QStringLiteral("SELECT AdressenID FROM Adressen WHERE Suchname = 'Fuchs'")).alsGanzzahl();
    for (const auto& [adresse, gelöscht] : {std::pair{albers, false}, std::pair{fuchs, true}})
        einfügen(QStringLiteral("AdressenEigenschaften"), {{QStringLiteral("EigenschaftenID"), Wert(techniker)},
                                                          {QStringLiteral("AdressenID"), Wert(adresse)},
                                                          {QStringLiteral("gelöscht"), gelöscht}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    w->PersonalFarben->trigger();
    warten();
    ASSERT_TRUE(w->Frame1->isVisible());
    EXPECT_FALSE(w->Grid1->isEnabled());
    EXPECT_FALSE(w->Datei->menuAction()->isEnabled());
    // The creators' " Kein Adressat" is staff with a white of its own, but
    // no person: it is not listed.
    const QStringList alle = {"Clausen 33023/8388608", "Berg 0/0", "Albers 0/0", "Angemeldet 0/0", "Dahl 0/0", "Fuchs 0/0", "Gerd 0/0"};
    EXPECT_EQ(liste(), alle);
    ASSERT_EQ(w->Combo1->count(), 1);

    // Read right only: the rights message, nothing stored, no colour dialog.
    EXPECT_FALSE(w->Command2->isEnabled());
    zelleKlicken(w->Grid2, zeileVon(QStringLiteral("Albers")), 0);
    ASSERT_TRUE(w->Command2->isEnabled());
    for (QPushButton* knopf : {w->Command2, w->Command3}) {
        dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
        klicken(knopf);
    }
    EXPECT_EQ(dialoge->angezeigt().size(), 2u);
    EXPECT_TRUE(wert(QStringLiteral("SELECT Backcolor FROM Adressen WHERE AdressenID = ?"), {Wert(albers)}).istNull());

    // Write right: white is stored as 0, list and chart drawn anew.
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET [Personalübersicht] = 3"));
    dialoge->farbeBeantworten(16777215);
    klicken(w->Command2);
    EXPECT_EQ(dialoge->angezeigt().back().vorschlag, QStringLiteral("0"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Backcolor FROM Adressen WHERE AdressenID = ?"), {Wert(albers)}).alsGanzzahl(), 0);
    EXPECT_EQ(w->Grid1->hintergrund(8, 1), 0);
    EXPECT_EQ(liste(), (QStringList{"Clausen 33023/8388608", "Albers 0/0", "Berg 0/0", "Angemeldet 0/0", "Dahl 0/0", "Fuchs 0/0", "Gerd 0/0"}));
    EXPECT_FALSE(w->Command2->isEnabled());

    // A text colour: stored as chosen, the list only; the dialog starts on white.
    zelleKlicken(w->Grid2, zeileVon(QStringLiteral("Berg")), 0);
    dialoge->farbeBeantworten(255);
    klicken(w->Command3);
    EXPECT_EQ(dialoge->angezeigt().back().vorschlag, QStringLiteral("16777215"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Forcolor FROM Adressen WHERE Suchname = 'Berg'")).alsGanzzahl(), 255);
    EXPECT_EQ(w->Grid2->vordergrund(zeileVon(QStringLiteral("Berg")), 0), 255);
    EXPECT_EQ(w->Grid1->vordergrund(8, 4), 0);
    // A cancelled dialog changes nothing.
    zelleKlicken(w->Grid2, zeileVon(QStringLiteral("Dahl")), 0);
    dialoge->farbeBeantworten(std::nullopt);
    klicken(w->Command2);
    EXPECT_TRUE(wert(QStringLiteral("SELECT Backcolor FROM Adressen WHERE Suchname = 'Dahl'")).istNull());

    // By property: the deleted assignment does not count; "&Alle" lists all again.
    w->Combo1->setCurrentIndex(0);
    warten();
    EXPECT_EQ(liste(), QStringList{"Albers 0/0"});
    klicken(w->Command1);
    EXPECT_EQ(w->Combo1->currentIndex(), -1);
    EXPECT_EQ(liste().size(), alle.size());

    klicken(w->Command12);
    EXPECT_FALSE(w->Frame1->isVisible());
    EXPECT_TRUE(w->Grid1->isEnabled());
    EXPECT_TRUE(w->Datei->menuAction()->isEnabled());
    EXPECT_TRUE(dialoge->unerwartete().empty());
}

// The colour chosen while another workstation removes the staff member or
// takes the staff role from the address: nothing coloured, said, the list
// drawn anew.
TEST_F(Personalfenster, FarbeEinesInzwischenEntferntenMitarbeiters)
{
    struct Fall {
        const char* name;
        const char* schritt;
        const char* mitarbeiter;
    };
    const Fall fälle[] = {{"entfernt", "DELETE FROM Adressen WHERE AdressenID = ?", "Dahl"},
                          {"nicht mehr Personal", "UPDATE Adressen SET Personal = false WHERE AdressenID = ?", "Gerd"}};
    woche();
    personalrecht(3);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    w->PersonalFarben->trigger();
    warten();
    int vorher = static_cast<int>(liste().size());
    ASSERT_EQ(vorher, 7);  // the seven staff members, the placeholder not among them
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        const QString name = QString::fromUtf8(fall.mitarbeiter);
        const long adresse = wert(QStringLiteral("SELECT AdressenID FROM Adressen WHERE Suchname = ?"), {Wert(name)}).alsGanzzahl();
        zelleKlicken(w->Grid2, zeileVon(name), 0);
        testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        testumgebung::Dazwischen dazwischen(platz2, [&] { core::zustand().Datenbank.ausführen(QString::fromUtf8(fall.schritt), {Wert(adresse)}); });
        dialoge->farbeBeantworten(255);
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Mitarbeiter ist nicht mehr vorhanden."));
        klicken(w->Command2);
        EXPECT_TRUE(dazwischen.ausgelöst());
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_TRUE(wert(QStringLiteral("SELECT Backcolor FROM Adressen WHERE AdressenID = ?"), {Wert(adresse)}).istNull());
        EXPECT_EQ(liste().size(), --vorher);
        EXPECT_FALSE(liste().join(QLatin1Char(',')).contains(name));
    }
}

// Back from the main menu the staff list is drawn anew and no row is
// chosen: no colour goes to the row chosen before.
TEST_F(Personalfenster, NachDemUmwegIstKeinMitarbeiterGewählt)
{
    woche();
    personalrecht(3);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    w->PersonalFarben->trigger();
    warten();
    const QString bergVorher = wert(QStringLiteral("SELECT Backcolor FROM Adressen WHERE Suchname = 'Berg'")).alsText();
    zelleKlicken(w->Grid2, zeileVon(QStringLiteral("Berg")), 0);
    ASSERT_TRUE(w->Command2->isEnabled());
    auto* menü = ctl::fenster(QStringLiteral("Schaltzentrale"));
    ctl::zeigen(menü);
    QApplication::setActiveWindow(menü);
    warten();
    QApplication::setActiveWindow(w);
    warten();
    EXPECT_FALSE(w->Command2->isEnabled());
    EXPECT_FALSE(w->Command3->isEnabled());
    zelleKlicken(w->Grid2, zeileVon(QStringLiteral("Dahl")), 0);
    dialoge->farbeBeantworten(255);
    klicken(w->Command2);
    EXPECT_EQ(wert(QStringLiteral("SELECT Backcolor FROM Adressen WHERE Suchname = 'Dahl'")).alsGanzzahl(), 255);
    EXPECT_EQ(wert(QStringLiteral("SELECT Backcolor FROM Adressen WHERE Suchname = 'Berg'")).alsText(), bergVorher);
    EXPECT_NE(bergVorher, QStringLiteral("255"));
}

} // namespace
