// The maintenance history in the maintenance window: outside maintenance
// recorded, the runs of an item listed, a run's protocol shown in the
// preview or printed, an outside run opened and deleted.
#include "../wartung/umgebung.h"

#include "core/zustand.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/tageszahl.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "platform/settings/einstellungen.h"
#include "print/dialoge/druckvorsch.h"
#include "stock/wartung/extern.h"
#include "support/arbeitsplatz.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace wartungstest {
namespace {

namespace ctl = platform::controls;
namespace pp = platform::print;
using platform::dialogs::Symbol;

const QString kKeineRechte = QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang");

// A smoke machine with the rule "Jahresprüfung", item 1 of it last
// maintained on 01.11.2026 08:00; staff Huber and Meier, the service firm
// "Service GmbH"; the VAT rate 19 %.
class Verlauf : public MitMaterialwartung {
protected:
    long gruppeID = 0, artikelID = 0, teil = 0, anderes = 0;
    long huber = 0, meier = 0, service = 0;
    const QDateTime letzte = QDateTime(QDate(2026, 11, 1), QTime(8, 0));
    pp::AufzeichnungsZiel papier, vorschau;
    std::optional<pp::DruckerErsatz> drucker;
    std::optional<print::VorschauErsatz> vorschauErsatz;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MitMaterialwartung::SetUp());
        print::entwurfsfensterRegistrieren();
        drucker.emplace(papier);
        vorschauErsatz.emplace(vorschau);
        core::zustand().Mehrwertsteuersatz = 19;
        huber = adresse(QStringLiteral("Huber"), true);
        meier = adresse(QStringLiteral("Meier"), true);
        service = adresse(QStringLiteral("Service GmbH"), false);
        gruppeID = gruppe(QStringLiteral("Effekte"));
        const long r = regel(QStringLiteral("Jahresprüfung"), 365);
        artikelID = mitRegel(gruppeID, QStringLiteral("Nebelmaschine"), r, 365);
        teil = gerät(artikelID, letzte);
        anderes = gerät(artikelID, letzte);
    }
    void TearDown() override
    {
        vorschauErsatz.reset();
        drucker.reset();
        MitMaterialwartung::TearDown();
    }

    long adresse(const QString& name, bool personal)
    {
        return static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), name},
                                                                       {QStringLiteral("Personal"), personal},
                                                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    // The item's outside run typed in its panel: by "Service GmbH" on
    // 01.12.2026 for 119 gross.
    void außenlaufTippen()
    {
        ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
        ASSERT_TRUE(menü(f->Wartung, f->Wartungextern));
        ASSERT_TRUE(wählen(f->Combo4, service));
        f->Datumin1->setzeDatum(QDate(2026, 12, 1));
        tippen(f->Text8, QStringLiteral("119"));
    }
    // The service firm as the list shows it.
    data::GewählteAdresse dienst() const { return {service, QStringLiteral("Service GmbH")}; }
    long lauf(long nr, const QDateTime& datum, const Wert& extern_, long person, double kosten, bool gelöscht = false)
    {
        return static_cast<long>(einfügen(QStringLiteral("Wartungen"), {{QStringLiteral("InventarNr"), nr},
                                                                        {QStringLiteral("Datum"), tag(datum)},
                                                                        {QStringLiteral("OK"), true},
                                                                        {QStringLiteral("PersonalID"), person},
                                                                        {QStringLiteral("Kosten"), Wert::währung(kosten)},
                                                                        {QStringLiteral("extern"), extern_},
                                                                        {QStringLiteral("gelöscht"), gelöscht}}));
    }
    // The window open with the item chosen in the tree.
    void mitTeil(long nr)
    {
        ASSERT_NO_FATAL_FAILURE(öffnen());
        ASSERT_NO_FATAL_FAILURE(aufklappen(QStringLiteral("G%1").arg(gruppeID)));
        ASSERT_NO_FATAL_FAILURE(aufklappen(QStringLiteral("A%1").arg(artikelID)));
        ASSERT_NO_FATAL_FAILURE(knotenKlicken(QStringLiteral("I%1").arg(nr)));
        ASSERT_EQ(f->Label7->text(), QString::number(nr));
    }
    void rechteAn(int stufe)
    {
        db().ausführen(QStringLiteral("DELETE FROM Berechtigungen WHERE AdressenID = ?"), {huber});
        einfügen(QStringLiteral("Berechtigungen"),
                 {{QStringLiteral("AdressenID"), huber}, {QStringLiteral("Materialwartung"), stufe}});
        core::zustand().AktuellerBenutzer = static_cast<std::int32_t>(huber);
        core::zustand().BerechtigungenPrüfen = true;
    }
    QStringList einträge(const QComboBox* c) const
    {
        QStringList s;
        for (int i = 0; i < c->count(); ++i) s << ctl::textAus(c->itemText(i));
        return s;
    }
    QStringList einträge(const QListWidget* l) const
    {
        QStringList s;
        for (int i = 0; i < l->count(); ++i)
            s << ctl::textAus(l->item(i)->text()) + QLatin1Char('#') + QString::number(ctl::idAus(l->item(i)->text()));
        return s;
    }
    QStringList läufe()
    {
        QStringList z;
        for (auto rs = db().öffneRecordset(QStringLiteral("SELECT ID, InventarNr, Datum, OK, PersonalID, Kosten, [extern], "
                                                          "gelöscht FROM Wartungen ORDER BY ID"));
             !rs.eof(); rs.nächsterDatensatz()) {
            QStringList felder;
            for (int i = 0; i < rs.feldAnzahl(); ++i) felder << rs.feld(i).alsText();
            z << felder.join(QLatin1Char('|'));
        }
        return z;
    }
    bool menüsGesperrt() const { return !f->Wartung->menuAction()->isEnabled() && !f->Text1->isEnabled(); }
    void listeÖffnen() { klick(f->Command25); }
    void eintragKlicken(int zeile, bool doppelt = false)
    {
        QListWidgetItem* e = f->List2->item(zeile);
        ASSERT_NE(e, nullptr);
        const QPoint p = f->List2->visualItemRect(e).center();
        QTest::mouseClick(f->List2->viewport(), Qt::LeftButton, {}, p);
        if (doppelt) QTest::mouseDClick(f->List2->viewport(), Qt::LeftButton, {}, p);
        warten();
    }
    void meldungPrüfen(std::size_t nr, const QString& text, Symbol symbol, const QString& titel = kWächter)
    {
        ASSERT_GT(dialoge->angezeigt().size(), nr);
        const auto& a = dialoge->angezeigt()[nr];
        EXPECT_EQ(a.text, text);
        EXPECT_EQ(a.symbol, symbol);
        EXPECT_EQ(a.titel, titel);
    }
};

TEST_F(Verlauf, AußenwartungMitNeunzehnProzentÜbernimmtDieGelöschteZeile)
{
    const long frei = lauf(anderes, letzte, true, meier, 5, true);
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_TRUE(menü(f->Wartung, f->Wartungextern));
    ASSERT_TRUE(f->Frame12->isVisible());
    EXPECT_TRUE(menüsGesperrt());
    EXPECT_FALSE(f->istÄnderung);
    EXPECT_EQ(f->Label41->text(), QStringLiteral("Nebelmaschine"));
    EXPECT_EQ(f->Label43->text(), QString::number(teil));
    EXPECT_EQ(f->Datumin1->datum(), QDate::currentDate());
    // Every address but the placeholder, by search name; none chosen.
    EXPECT_EQ(einträge(f->Combo4), (QStringList{QStringLiteral("Unser Betrieb"), QStringLiteral("Huber"),
                                                QStringLiteral("Meier"), QStringLiteral("Service GmbH")}));
    EXPECT_EQ(f->Combo4->currentIndex(), -1);
    EXPECT_EQ(f->Label45->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(f->Command31->isEnabled());

    // No performer: the question, nothing written.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Wer hat die Prüfung durchgeführt?"));
    klick(f->Command30);
    meldungPrüfen(0, QStringLiteral("Wer hat die Prüfung durchgeführt?"), Symbol::frage);
    EXPECT_TRUE(f->Combo4->hasFocus());
    EXPECT_TRUE(f->Frame12->isVisible());

    ASSERT_TRUE(wählen(f->Combo4, service));
    tippen(f->Text8, QStringLiteral("100,5"));
    EXPECT_EQ(f->Label45->text(), QStringLiteral("84.45"));
    f->Text8->selectAll();
    tippen(f->Text8, QStringLiteral("119"));
    EXPECT_EQ(f->Label45->text(), QStringLiteral("100.00"));

    // An empty date: the warning, the focus in the date.
    f->Datumin1->setFocus();
    f->Datumin1->setzeDatum(QDate());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Datumsangabe fehlerhaft!"));
    klick(f->Command30);
    meldungPrüfen(1, QStringLiteral("Datumsangabe fehlerhaft!"), Symbol::ausruf);
    EXPECT_TRUE(f->Datumin1->hasFocus());
    EXPECT_EQ(läufe().size(), 1);  // the freed row only

    f->Datumin1->setzeDatum(QDate(2026, 12, 1));
    eingabe(f->Text8);  // Return: OK is the default button
    EXPECT_FALSE(f->Frame12->isVisible());
    EXPECT_FALSE(menüsGesperrt());
    const double tag1 = platform::db::tageszahl(QDate(2026, 12, 1));
    EXPECT_EQ(läufe(), (QStringList{QStringLiteral("%1|%2|%3|-1|%4|100|-1|0")
                                               .arg(frei)
                                               .arg(teil)
                                               .arg(tag1)
                                               .arg(service)}));
    EXPECT_EQ(wert(QStringLiteral("SELECT letzteWartung FROM Einzelteile WHERE InventarNr = ?"), {teil}).alsDatumZeit(),
              letzte);

    // With no freed row left the next record is appended.
    ASSERT_TRUE(menü(f->Wartung, f->Wartungextern));
    ASSERT_TRUE(wählen(f->Combo4, 2));
    klick(f->Command30);
    ASSERT_EQ(läufe().size(), 2);
    EXPECT_EQ(läufe().last(), QStringLiteral("%1|%2|%3|-1|2|0|-1|0")
                                  .arg(frei + 1)
                                  .arg(teil)
                                  .arg(platform::db::tageszahl(QDate::currentDate())));
}

TEST_F(Verlauf, RechtVerweigertÖffnetNichts)
{
    rechteAn(1);
    lauf(teil, letzte, true, service, 10);
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    dialoge->meldungBeantworten(Knopf::ok, kKeineRechte);
    ASSERT_TRUE(menü(f->Wartung, f->Wartungextern));
    EXPECT_FALSE(f->Frame12->isVisible());
    dialoge->meldungBeantworten(Knopf::ok, kKeineRechte);
    listeÖffnen();
    EXPECT_FALSE(f->Frame10->isVisible());
    EXPECT_FALSE(menüsGesperrt());
    EXPECT_EQ(dialoge->angezeigt().size(), 2u);

    // The list opened with the right, which is taken away before the outside
    // run is opened: the list stays as it was.
    rechteAn(3);
    listeÖffnen();
    ASSERT_TRUE(f->Frame10->isVisible());
    rechteAn(1);
    eintragKlicken(0);
    dialoge->meldungBeantworten(Knopf::ok, kKeineRechte);
    klick(f->Command23);
    EXPECT_TRUE(f->Frame10->isVisible());
    EXPECT_FALSE(f->Frame12->isVisible());
    EXPECT_TRUE(menüsGesperrt());
}

TEST_F(Verlauf, LäufeDesTeilsProtokollInDerVorschauAußenlaufImBereich)
{
    // The company's town: the protocol's place line names the run's date.
    platform::settings::speichern(QStringLiteral("User"), QStringLiteral("Ort"), QStringLiteral("Bühnenstadt"));
    const long innen = lauf(teil, QDateTime(QDate(2026, 3, 2), QTime(9, 0)), false, huber, 0);
    const long außen = lauf(teil, QDateTime(QDate(2026, 5, 4), QTime(0, 0)), true, 2, 84.45);
    lauf(teil, QDateTime(QDate(2026, 6, 1), QTime(0, 0)), true, service, 1, true);
    lauf(anderes, QDateTime(QDate(2026, 7, 1), QTime(0, 0)), false, huber, 0);
    const long leer = lauf(teil, QDateTime(QDate(2026, 8, 3), QTime(0, 0)), Wert(), huber, 0);
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));

    ASSERT_TRUE(menü(f->Wartung, f->WartungBerichte));
    ASSERT_TRUE(f->Frame10->isVisible());
    EXPECT_TRUE(menüsGesperrt());
    EXPECT_EQ(einträge(f->List2), (QStringList{QStringLiteral("02.03.2026#%1").arg(innen),
                                               QStringLiteral("04.05.2026#%1").arg(außen),
                                               QStringLiteral("03.08.2026#%1").arg(leer)}));
    EXPECT_FALSE(f->Command23->isEnabled());
    EXPECT_FALSE(f->Command26->isEnabled());

    // A run of the house: its protocol on the cleared preview.
    eintragKlicken(0);
    EXPECT_TRUE(f->Command23->isEnabled());
    EXPECT_TRUE(f->Command26->isEnabled());
    klick(f->Command23);
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Druckvorsch")));
    ASSERT_FALSE(vorschau.vorgänge().isEmpty());
    EXPECT_EQ(vorschau.vorgänge().first().art, pp::Vorgangsart::Löschen);
    EXPECT_NE(vorschau.text(QStringLiteral("Prüf- Und Wartungsprotokoll")), nullptr);
    EXPECT_NE(vorschau.text(QStringLiteral("Bühnenstadt, den 02.03.2026")), nullptr);
    EXPECT_TRUE(f->Frame10->isVisible());
    EXPECT_TRUE(papier.vorgänge().isEmpty());

    // A run whose flag is empty is one of the house: a double click shows it.
    eintragKlicken(2, true);
    EXPECT_NE(vorschau.text(QStringLiteral("Bühnenstadt, den 03.08.2026")), nullptr);
    EXPECT_EQ(vorschau.vorgänge(pp::Vorgangsart::Löschen).size(), 2);

    // An outside run opens in its panel, the first performer of the list chosen.
    eintragKlicken(1);
    klick(f->Command23);
    EXPECT_FALSE(f->Frame10->isVisible());
    ASSERT_TRUE(f->Frame12->isVisible());
    EXPECT_EQ(ctl::idAus(f->Combo4->currentText()), 2);
    EXPECT_EQ(f->Datumin1->datum(), QDate(2026, 5, 4));
    EXPECT_EQ(f->Label45->text(), QStringLiteral("84.45"));
    EXPECT_EQ(f->Text8->text(), QString());
    EXPECT_TRUE(f->Command31->isEnabled());
    EXPECT_FALSE(f->istÄnderung);
    EXPECT_TRUE(menüsGesperrt());
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Druckvorsch")));

    // "OK" on a recorded run records nothing.
    const QStringList vorher = läufe();
    klick(f->Command30);
    EXPECT_EQ(läufe(), vorher);
    EXPECT_FALSE(f->Frame12->isVisible());
    EXPECT_FALSE(menüsGesperrt());
}

TEST_F(Verlauf, AußenlaufLöschenNeinUndJa)
{
    lauf(teil, QDateTime(QDate(2026, 3, 2), QTime(9, 0)), false, huber, 0);
    const long außen = lauf(teil, QDateTime(QDate(2026, 5, 4), QTime(0, 0)), true, service, 84.45);
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    listeÖffnen();
    eintragKlicken(1);
    klick(f->Command23);
    ASSERT_TRUE(f->Frame12->isVisible());
    EXPECT_EQ(ctl::idAus(f->Combo4->currentText()), service);

    const QString frage = QStringLiteral("Wollen Sie die Wartungsinformation wirklich löschen?");
    const QStringList vorher = läufe();
    dialoge->meldungBeantworten(Knopf::nein, frage);
    klick(f->Command31);
    meldungPrüfen(0, frage, Symbol::frage);
    EXPECT_EQ(dialoge->angezeigt()[0].knöpfe, platform::dialogs::Knöpfe::jaNein);
    EXPECT_EQ(läufe(), vorher);
    EXPECT_TRUE(f->Frame12->isVisible());

    dialoge->meldungBeantworten(Knopf::ja, frage);
    klick(f->Command31);
    EXPECT_EQ(wert(QStringLiteral("SELECT gelöscht FROM Wartungen WHERE ID = ?"), {außen}).alsGanzzahl(), -1);
    EXPECT_FALSE(f->Frame12->isVisible());
    EXPECT_FALSE(menüsGesperrt());
    listeÖffnen();
    EXPECT_EQ(f->List2->count(), 1);

    // "Abbrechen" closes the list and unloads the preview.
    eintragKlicken(0);
    klick(f->Command23);
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Druckvorsch")));
    klick(f->Command24);
    EXPECT_FALSE(f->Frame10->isVisible());
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Druckvorsch")));
    EXPECT_FALSE(menüsGesperrt());
    // The preview leaves no active window offscreen; the window's own focus is the entry.
    EXPECT_EQ(f->focusWidget(), f->Text1);
}

TEST_F(Verlauf, TeilOhneLebendeLäufeMeldetUndÖffnetNichts)
{
    lauf(teil, letzte, false, huber, 0, true);
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    const QString text = QStringLiteral("Für diesen Artikel liegen keine Wartungsinformationen vor!");
    dialoge->meldungBeantworten(Knopf::ok, text);
    listeÖffnen();
    meldungPrüfen(0, text, Symbol::ausruf);
    EXPECT_FALSE(f->Frame10->isVisible());
    EXPECT_FALSE(menüsGesperrt());
}

TEST_F(Verlauf, ProtokollDruckenZweiKopienUndAbbruch)
{
    lauf(teil, QDateTime(QDate(2026, 3, 2), QTime(9, 0)), false, huber, 0);
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    listeÖffnen();
    eintragKlicken(0);
    dialoge->druckerBeantworten(std::nullopt);
    klick(f->Command26);
    EXPECT_TRUE(papier.vorgänge().isEmpty());
    EXPECT_TRUE(f->Frame10->isVisible());

    platform::dialogs::Druckerwahl wahl;
    wahl.kopien = 2;
    dialoge->druckerBeantworten(wahl);
    klick(f->Command26);
    EXPECT_EQ(papier.vorgänge(pp::Vorgangsart::Dokumentende).size(), 2);
    int jeDokument[3] = {0, 0, 0};
    for (const auto& v : papier.vorgänge(pp::Vorgangsart::Text))
        if (v.text == QStringLiteral("Prüf- Und Wartungsprotokoll")) ++jeDokument[v.dokument];
    EXPECT_EQ(jeDokument[1], 1);
    EXPECT_EQ(jeDokument[2], 1);
    EXPECT_TRUE(f->Frame10->isVisible());
    EXPECT_EQ(dialoge->angezeigt().size(), 2u);
}

TEST_F(Verlauf, EinFensterwechselLässtDerAußenwartungIhrGerät)
{
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_TRUE(menü(f->Wartung, f->Wartungextern));
    ASSERT_TRUE(f->Frame12->isVisible());
    // The user looks at the main menu and comes back.
    ASSERT_NO_FATAL_FAILURE(wiederAktivieren());
    EXPECT_TRUE(f->Frame12->isVisible());
    EXPECT_TRUE(menüsGesperrt());
    EXPECT_EQ(f->Label7->text(), QString::number(teil));
    EXPECT_EQ(f->Label43->text(), QString::number(teil));
    ASSERT_TRUE(wählen(f->Combo4, service));
    tippen(f->Text8, QStringLiteral("119"));
    klick(f->Command30);
    EXPECT_FALSE(f->Frame12->isVisible());
    EXPECT_EQ(läufe(), (QStringList{QStringLiteral("1|%1|%2|-1|%3|100|-1|0")
                                        .arg(teil)
                                        .arg(platform::db::tageszahl(QDate::currentDate()))
                                        .arg(service)}));
    // With no task open, coming back chooses no item, as always.
    ASSERT_NO_FATAL_FAILURE(wiederAktivieren());
    EXPECT_EQ(f->Label7->text(), QStringLiteral("0"));
}

TEST_F(Verlauf, EinAußenlaufDenEinAndererArbeitsplatzInzwischenGelöschtHatBleibtBeimNeuenGerät)
{
    const long außen = lauf(teil, QDateTime(QDate(2026, 5, 4), QTime(0, 0)), true, service, 84.45);
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    listeÖffnen();
    eintragKlicken(0);
    klick(f->Command23);
    ASSERT_TRUE(f->Frame12->isVisible());
    // The other workstation deletes the run; its next outside run, of another
    // item, takes the freed row.
    alsZweiter([&] {
        return db().ausführen(QStringLiteral("UPDATE Wartungen SET gelöscht = True WHERE ID = ?"), {außen});
    });
    ASSERT_EQ(alsZweiter([&] { return stock::externeWartungSpeichern(anderes, artikelID, QDate(2026, 6, 1), dienst(), 10, db()).id; }),
              außen);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wollen Sie die Wartungsinformation wirklich löschen?"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Wartungsinformation ist nicht mehr vorhanden.\n 3021"));
    klick(f->Command31);
    EXPECT_EQ(läufe(), (QStringList{QStringLiteral("%1|%2|%3|-1|%4|10|-1|0")
                                        .arg(außen)
                                        .arg(anderes)
                                        .arg(platform::db::tageszahl(QDate(2026, 6, 1)))
                                        .arg(service)}));
}

// "Löschen" of an outside run, the panel opened for the run of 04.05. at
// 84.45; right before the deletion's write another workstation deletes the
// run, and maybe records a new outside run that takes the freed row: of
// another item, or of the same item (a correction entered again). Only the
// run the panel shows is deleted; any other record stays as it is.
TEST_F(Verlauf, AußenlaufLöschenGegenEinenAnderenArbeitsplatz)
{
    const QString fehlt = QStringLiteral("Die Wartungsinformation ist nicht mehr vorhanden.\n 3021");
    const struct Fall {
        const char* name;
        int neu;          // 0 none, 1 of the other item, 2 of the same item
        bool löschen;     // the other workstation deletes the run first
        bool meldung;     // "nicht mehr vorhanden"
    } fälle[] = {
        {"unverändert", 0, false, false},
        {"gelöscht", 0, true, true},
        {"gelöscht, Zeile vom anderen Gerät", 1, true, true},
        {"gelöscht, Zeile vom selben Gerät", 2, true, true},
    };
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        db().ausführen(QStringLiteral("DELETE FROM Wartungen"));
        const long außen = lauf(teil, QDateTime(QDate(2026, 5, 4), QTime(0, 0)), true, service, 84.45);
        ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
        listeÖffnen();
        eintragKlicken(0);
        klick(f->Command23);
        ASSERT_TRUE(f->Frame12->isVisible());
        testumgebung::Dazwischen dazwischen(platz2, [&] {
            if (fall.löschen) db().ausführen(QStringLiteral("UPDATE Wartungen SET gelöscht = True WHERE ID = ?"), {außen});
            if (fall.neu != 0)
                ASSERT_EQ(stock::externeWartungSpeichern(fall.neu == 1 ? anderes : teil, artikelID, QDate(2026, 6, 1), dienst(), 10, db()).id,
                          außen);
        });
        dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wollen Sie die Wartungsinformation wirklich löschen?"));
        if (fall.meldung) dialoge->meldungBeantworten(Knopf::ok, fehlt);
        klick(f->Command31);
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_TRUE(dazwischen.ausgelöst());
        const QString neuerLauf = QStringLiteral("%1|%2|%3|-1|%4|10|-1|0")
                                      .arg(außen)
                                      .arg(fall.neu == 1 ? anderes : teil)
                                      .arg(platform::db::tageszahl(QDate(2026, 6, 1)))
                                      .arg(service);
        // The new record stays whole; without one the run ends deleted.
        if (fall.neu != 0) EXPECT_EQ(läufe(), QStringList{neuerLauf});
        else EXPECT_EQ(anzahl(QStringLiteral("SELECT gelöscht FROM Wartungen WHERE ID = ?"), {außen}), -1);
        dialoge->leeren();
        ctl::alleFensterVerwerfen();
        f = nullptr;
    }
}

// An outside run of the item the panel names, 119 gross on 01.12.2026 by the
// service firm; right before the write another workstation writes the item
// off, maybe giving its number to an item of another article. The run is
// recorded only for the item shown, still in the stock.
TEST_F(Verlauf, AußenwartungNurFürDasGezeigteGerät)
{
    const struct Fall {
        const char* name;
        bool gelöscht;      // the item is written off
        bool anderer;       // its number goes to an item of another article
        bool gespeichert;
    } fälle[] = {
        {"unverändert", false, false, true},
        {"ausgebucht", true, false, false},
        {"ausgebucht, Nummer an ein anderes Gerät", false, true, false},
    };
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        db().ausführen(QStringLiteral("DELETE FROM Wartungen"));
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET gelöscht = False, ArtikelbezeichnungID = ? WHERE InventarNr = ?"),
                       {artikelID, teil});
        ASSERT_NO_FATAL_FAILURE(außenlaufTippen());
        testumgebung::Dazwischen dazwischen(platz2, [&] {
            db().ausführen(QStringLiteral("UPDATE Einzelteile SET gelöscht = ?, ArtikelbezeichnungID = ? WHERE InventarNr = ?"),
                           {fall.gelöscht, fall.anderer ? artikelID + 1 : artikelID, teil});
        });
        if (!fall.gespeichert)
            dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Gerät ist nicht mehr vorhanden.\n 3021"));
        klick(f->Command30);
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_TRUE(dazwischen.ausgelöst());
        if (fall.gespeichert)
            EXPECT_EQ(läufe(), (QStringList{QStringLiteral("%1|%2|%3|-1|%4|100|-1|0")
                                                .arg(wert(QStringLiteral("SELECT Max(ID) FROM Wartungen")).alsText())
                                                .arg(teil)
                                                .arg(platform::db::tageszahl(QDate(2026, 12, 1)))
                                                .arg(service)}));
        else
            EXPECT_EQ(läufe(), QStringList{});
        dialoge->leeren();
        ctl::alleFensterVerwerfen();
        f = nullptr;
    }
}

TEST_F(Verlauf, EinFensterwechselLässtDerProtokollisteIhrGerät)
{
    lauf(teil, QDateTime(QDate(2026, 3, 2), QTime(9, 0)), false, huber, 0);
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    listeÖffnen();
    eintragKlicken(0);
    ASSERT_NO_FATAL_FAILURE(wiederAktivieren());
    EXPECT_TRUE(f->Frame10->isVisible());
    EXPECT_EQ(f->Label7->text(), QString::number(teil));
    platform::dialogs::Druckerwahl wahl;
    wahl.kopien = 1;
    dialoge->druckerBeantworten(wahl);
    klick(f->Command26);
    ASSERT_EQ(papier.vorgänge(pp::Vorgangsart::Dokumentende).size(), 1);
    // The protocol names the item of the list.
    bool nummer = false;
    for (const auto& v : papier.vorgänge(pp::Vorgangsart::Text))
        if (v.text.contains(QString::number(teil)) && !v.text.contains(QLatin1Char('.'))) nummer = true;
    EXPECT_TRUE(nummer);
}

// An outside run recorded as done by "Service GmbH": right before the write
// another workstation deletes the address, maybe giving its id to a new
// address, or renames it. Nothing is recorded for another or no address:
// the message, the panel keeps what was typed and lists the addresses there
// are now, with none chosen.
TEST_F(Verlauf, AußenwartungNurVonDerGezeigtenAdresse)
{
    const struct Fall {
        const char* name;
        bool löschen;     // the address is deleted first
        const char* sql;  // then this, the address's id bound (none: nothing more)
        QStringList liste;
    } fälle[] = {
        {"gelöscht", true, nullptr, {"Unser Betrieb", "Huber", "Meier"}},
        {"gelöscht, Nummer an eine neue Adresse", true,
         "INSERT INTO Adressen (AdressenID, Suchname, Personal, gesperrt) VALUES (?, 'Licht AG', False, '0')",
         {"Unser Betrieb", "Huber", "Licht AG", "Meier"}},
        {"umbenannt", false, "UPDATE Adressen SET Suchname = 'Service AG' WHERE AdressenID = ?",
         {"Unser Betrieb", "Huber", "Meier", "Service AG"}},
    };
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        db().ausführen(QStringLiteral("DELETE FROM Adressen WHERE AdressenID = ?"), {service});
        db().ausführen(QStringLiteral("INSERT INTO Adressen (AdressenID, Suchname, Personal, gesperrt) "
                                      "VALUES (?, 'Service GmbH', False, '0')"),
                       {service});
        ASSERT_NO_FATAL_FAILURE(außenlaufTippen());
        testumgebung::Dazwischen dazwischen(platz2, [&] {
            if (fall.löschen) db().ausführen(QStringLiteral("DELETE FROM Adressen WHERE AdressenID = ?"), {service});
            if (fall.sql) db().ausführen(QString::fromUtf8(fall.sql), {service});
        });
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Adresse ist nicht mehr vorhanden.\n 3021"));
        klick(f->Command30);
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_TRUE(dazwischen.ausgelöst());
        EXPECT_EQ(läufe(), QStringList{});
        EXPECT_TRUE(f->Frame12->isVisible());
        EXPECT_EQ(f->Text8->text(), QStringLiteral("119"));
        EXPECT_EQ(f->Datumin1->datum(), QDate(2026, 12, 1));
        QStringList liste;
        for (int i = 0; i < f->Combo4->count(); ++i) liste << ctl::textAus(f->Combo4->itemText(i));
        EXPECT_EQ(liste, fall.liste);
        EXPECT_EQ(f->Combo4->currentIndex(), -1);
        dialoge->leeren();
        ctl::alleFensterVerwerfen();
        f = nullptr;
    }
}

} // namespace
} // namespace wartungstest
