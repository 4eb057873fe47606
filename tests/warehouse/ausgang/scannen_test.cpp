// Issuing by scan: the booking's rows, the refusals and the guard panel.
#include "umgebung.h"

#include "core/zustand.h"
#include "platform/controls/gitter.h"
#include "platform/controls/aenderung.h"
#include "platform/sound/warnton.h"
#include "stock/wartung/materialwartung.h"
#include "support/roh.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ausgangstest {
namespace {

namespace ctl = platform::controls;
using testumgebung::Rohzugriff;

class Scannen : public MitWarenausgang {
protected:
    QString ort(long nr) { return wert(QStringLiteral("SELECT Lagerort FROM Einzelteile WHERE InventarNr = ?"), {Wert(nr)}).alsText(); }
    long long zeilenVon(const QString& tabelle) { return zahl(QStringLiteral("SELECT Count(*) FROM ") + tabelle); }
    QString rest() const { return w->Grid1->text(3, 0); }
    void wählen(int option)
    {
        auto* o = w->findChild<QRadioButton*>(QStringLiteral("Option1_%1").arg(option));
        ASSERT_TRUE(o->isVisible());
        o->setChecked(true);
        auftragstest::klicken(w->Command18);
    }
};

// A barcode of letters, stored behind the blank that the item wizard writes,
// is issued by the scan of its letters and its label is marked; digits with
// leading zeros still find a default barcode.
TEST_F(Scannen, EinBuchstabenbarcodeWirdGebucht)
{
    const long ls = gerät(artikel, QStringLiteral(" LS003"));
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    scannen(QStringLiteral("LS003"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(platform::sound::warntonZähler(), 0);
    EXPECT_EQ(w->Text1->text(), QString());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND InventarNr = ? AND Anzahl = 1"),
                   {Wert(n), Wert(ls)}),
              1);
    EXPECT_EQ(ort(ls), QStringLiteral("Auftrag %1").arg(n));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Barcodevergeben FROM Einzelteile WHERE InventarNr = ?"), {Wert(ls)}), -1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE Barcodevergeben = True")), 1);

    scannen(QStringLiteral("01001"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(ort(teil[0]), QStringLiteral("Auftrag %1").arg(n));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Barcodevergeben FROM Einzelteile WHERE InventarNr = ?"), {Wert(teil[0])}), -1);
    EXPECT_TRUE(zeilen(w->Grid1).isEmpty());
}

TEST_F(Scannen, EinBekanntesGeraetWirdGebuchtUndDieRasterZeigenEs)
{
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Materialausgabe Auftrag-Nr. %1").arg(n));
    const QString id = QStringLiteral(" %1").arg(artikel);
    ASSERT_EQ(zeilen(w->Grid1), (QStringList{QStringLiteral(" |Licht|||||"),
                                             QStringLiteral(" 2|Scheinwerfer|%1| 1|%1| 1|0").arg(id)}));
    EXPECT_EQ(w->Grid1->hintergrund(2, 3), 192 + 256 * 192 + 65536 * 192);
    EXPECT_EQ(w->Grid1->hintergrund(3, 3), 0);
    EXPECT_TRUE(zeilen(w->Grid3).isEmpty());

    scannen(QStringLiteral("1001"));
    EXPECT_EQ(platform::sound::warntonZähler(), 0);
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(w->Text1->text(), QString());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND InventarNr = ? AND Anzahl = 1 "
                                  "AND ArtikelID = ? AND HerkunftID = 1 AND Personal1 = ? AND LieferantID = 0 AND Datum > 0"),
                   {Wert(n), Wert(teil[0]), Wert(artikel), Wert(person)}),
              1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Materialfluss WHERE AuftragID = ? AND InventarNr = ? AND Anzahl = 1 "
                                  "AND Warenausgang = true AND PersonalID = ?"),
                   {Wert(n), Wert(teil[0]), Wert(person)}),
              1);
    EXPECT_EQ(ort(teil[0]), QStringLiteral("Auftrag %1").arg(n));
    EXPECT_EQ(ort(teil[1]), QStringLiteral("A-Regal 3"));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Ausgegeben FROM Ladeliste WHERE AuftragID = ?"), {Wert(n)}), -1);
    EXPECT_EQ(rest(), QStringLiteral(" 1"));
    EXPECT_EQ(zeilen(w->Grid3), (QStringList{QStringLiteral(" |Licht|||"), QStringLiteral(" 1|Scheinwerfer|%1| 1| 0").arg(id)}));

    // The 13-digit code of the third item; then nothing is left to issue.
    scannen(QStringLiteral("4006381333931"));
    EXPECT_EQ(ort(teil[2]), QStringLiteral("Auftrag %1").arg(n));
    EXPECT_TRUE(zeilen(w->Grid1).isEmpty());
    EXPECT_EQ(w->Grid3->text(3, 0), QStringLiteral(" 2"));
    // Two items of 2.5 kg and 0.25 m³, loaded onto no vehicle.
    EXPECT_EQ(zeilen(w->Grid5), (QStringList{QStringLiteral(" |") + QLocale().toString(5.0, 'f', 1) + QStringLiteral("|") +
                                             QLocale().toString(0.5, 'f', 1)}));

    // The same item again, and one more than the order needs.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieses Gerät ist bereits erfasst und gezählt !"));
    scannen(QStringLiteral("1001"));
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(w->Text1->text(), QString());
    scannen(QStringLiteral("1002"));
    EXPECT_TRUE(w->Frame9->isVisible());
    EXPECT_EQ(w->FehlNr->text(), QStringLiteral("5"));
    EXPECT_EQ(w->Label26->text(), QStringLiteral("Dieser Artikel wird nicht benötigt"));
    EXPECT_FALSE(w->Text1->isEnabled());
    EXPECT_EQ(platform::sound::warntonZähler(), 2);
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen")), 2);
    taste(w->Command18, Qt::Key_Escape);
    EXPECT_FALSE(w->Frame9->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());
}

TEST_F(Scannen, EinUnbekannterCodeWirdAbgewiesen)
{
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    int töne = 0;
    for (const QString code : {QStringLiteral("999"), QStringLiteral("4006381333932"), QStringLiteral("Kabel")}) {
        SCOPED_TRACE(code.toStdString());
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ungültiger Barcode"));
        scannen(code);
        EXPECT_EQ(platform::sound::warntonZähler(), ++töne);
        EXPECT_EQ(w->Text1->text(), QString());
        EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Vorbix"));
    }
    // Other keys only type.
    tippen(w->Text1, QStringLiteral("12"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("12"));
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen")), 0);
    EXPECT_EQ(platform::sound::warntonZähler(), 3);
}

TEST_F(Scannen, MehrAlsDerBedarfGibtNurDenBedarfAus)
{
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    std::int16_t drei = 3;
    EXPECT_EQ(w->WarenAusgangBuchen(0, artikel, 1, drei, n, 0, 0), warehouse::Buchungsergebnis::wächter);
    EXPECT_EQ(w->FehlNr->text(), QStringLiteral("3"));
    EXPECT_EQ(w->Label26->text(), QStringLiteral("Die Anzahl übersteigt den gebuchten Bedarf !\rgebuchter Bedarf: 2\r"
                                                 "eingegebene Anzahl:  3\r"));
    EXPECT_EQ(w->Option1[4]->text(), QStringLiteral("Nur die gebuchte Anzahl von 2 Stück ausgeben"));
    EXPECT_EQ(w->Option1[5]->text(), QStringLiteral("Die zusätzliche Anzahl hinzubuchen"));
    EXPECT_TRUE(w->Option1[3]->isChecked());
    ASSERT_NO_FATAL_FAILURE(wählen(4));
    EXPECT_FALSE(w->Frame9->isVisible());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Anzahl FROM Kommissionen WHERE AuftragID = ? AND InventarNr = 0"), {Wert(n)}), 2);
    // A quantity walks the items whose place is in the house: "A-Regal 3" is one.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE Lagerort = ?"), {QStringLiteral("Auftrag %1").arg(n)}), 2);
    EXPECT_TRUE(zeilen(w->Grid1).isEmpty());
}

TEST_F(Scannen, OhneBestandBietetDerWaechterNullStueckAn)
{
    const long nebel = mietartikel(QStringLiteral("Nebelmaschine"), 0);
    bedarf(nebel, 1, 1);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    std::int16_t eins = 1;
    EXPECT_EQ(w->WarenAusgangBuchen(0, nebel, 1, eins, n, 0, 0), warehouse::Buchungsergebnis::wächter);
    EXPECT_EQ(w->FehlNr->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Label26->text(), QStringLiteral("Der Lagerbestand reicht nicht aus!\rBestand insgesamt: 0\rdavon unterwegs: 0\r"
                                                 "in Containern gepackt: 0\rverfügbar: 0"));
    EXPECT_EQ(w->Option1[5]->text(), QStringLiteral("Nur den verfügbaren Bestand von 0 Stück ausgeben"));
    w->Option1[5]->setChecked(true);
    taste(w->Command18, Qt::Key_Return);
    EXPECT_FALSE(w->Frame9->isVisible());
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen")), 0);
    EXPECT_EQ(zeilenVon(QStringLiteral("Materialfluss")), 0);
}

TEST_F(Scannen, EinGeraetImContainerWirdEntnommenUndAusgegeben)
{
    einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), 5},
                                                {QStringLiteral("ArtikelID"), Wert(artikel)},
                                                {QStringLiteral("HerkunftID"), 1},
                                                {QStringLiteral("InventarNr"), Wert(teil[0])},
                                                {QStringLiteral("Anzahl"), 1},
                                                {QStringLiteral("LieferantID"), 0},
                                                {QStringLiteral("gelöscht"), false},
                                                {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    scannen(QStringLiteral("1001"));
    EXPECT_EQ(w->FehlNr->text(), QStringLiteral("2"));
    EXPECT_EQ(w->Label26->text(), QStringLiteral("Dieses Gerät ist einem Container zugeordnet"));
    EXPECT_EQ(w->Option1[5]->text(), QStringLiteral("Gerät aus Container entnehmen und ausgeben"));
    EXPECT_EQ(platform::sound::warntonZähler(), 1);
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen")), 0);
    ASSERT_NO_FATAL_FAILURE(wählen(5));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE InventarNr = ?"), {Wert(teil[0])}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND InventarNr = ?"), {Wert(n), Wert(teil[0])}), 1);
    EXPECT_EQ(rest(), QStringLiteral(" 1"));
    EXPECT_FALSE(w->Frame9->isVisible());
}

TEST_F(Scannen, EinGeraetAufEinemAnderenAuftrag)
{
    const long m = auftrag({{QStringLiteral("Datum"), tag(2022, 5, 20)}, {QStringLiteral("bisDatum"), tag(2022, 6, 10)}});
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), Wert(m)},
                                             {QStringLiteral("InventarNr"), Wert(teil[0])},
                                             {QStringLiteral("ArtikelID"), Wert(artikel)},
                                             {QStringLiteral("HerkunftID"), 1},
                                             {QStringLiteral("Anzahl"), 1},
                                             {QStringLiteral("Anzahlzurück"), 0},
                                             {QStringLiteral("Datum"), tag(2022, 5, 20, 9)},
                                             {QStringLiteral("ContainerID"), 0},
                                             {QStringLiteral("LieferantID"), 0},
                                             {QStringLiteral("Personal"), 0},
                                             {QStringLiteral("zurück"), 0},
                                             {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    einfügen(QStringLiteral("Materialfluss"), {{QStringLiteral("AuftragID"), Wert(m)},
                                              {QStringLiteral("InventarNr"), Wert(teil[0])},
                                              {QStringLiteral("ArtikelID"), Wert(artikel)},
                                              {QStringLiteral("HerkunftID"), 1},
                                              {QStringLiteral("Anzahl"), 1},
                                              {QStringLiteral("Datum"), tag(2022, 5, 20, 9)},
                                              {QStringLiteral("Warenausgang"), true}});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    const QString kunde = wert(QStringLiteral("SELECT Suchname FROM Adressen WHERE AdressenID = 1")).alsText();
    const QString frage = QStringLiteral("Dieser Artikel ist gebucht für den Auftrag mit der Nummer:  %1\rvom: 20.05.2022 bis zum: 10.06.2022\r"
                                         "Kunde: %2\rArtikel von diesem Auftrag übernehmen?")
                              .arg(m)
                              .arg(kunde);
    dialoge->meldungBeantworten(Knopf::nein, frage);
    scannen(QStringLiteral("1001"));
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Kommissionen WHERE InventarNr = ?"), {Wert(teil[0])}), m);
    EXPECT_EQ(zeilenVon(QStringLiteral("Materialfluss")), 1);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1001"));

    w->Text1->clear();
    dialoge->meldungBeantworten(Knopf::ja, frage);
    scannen(QStringLiteral("1001"));
    // The item keeps one issue row, now for this order; its old movement is closed.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE InventarNr = ?"), {Wert(teil[0])}), 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Kommissionen WHERE InventarNr = ?"), {Wert(teil[0])}), n);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Warenausgang FROM Materialfluss WHERE AuftragID = ?"), {Wert(m)}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Warenausgang FROM Materialfluss WHERE AuftragID = ?"), {Wert(n)}), -1);
    EXPECT_EQ(dialoge->angezeigt().size(), 2u);
}

TEST_F(Scannen, EinZurueckgekommenesGeraetWirdOhneFrageGebucht)
{
    const long m = auftrag({{QStringLiteral("Datum"), tag(2022, 5, 1)}, {QStringLiteral("bisDatum"), tag(2022, 5, 3)}});
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), Wert(m)},
                                             {QStringLiteral("InventarNr"), Wert(teil[1])},
                                             {QStringLiteral("ArtikelID"), Wert(artikel)},
                                             {QStringLiteral("HerkunftID"), 1},
                                             {QStringLiteral("Anzahl"), 1},
                                             {QStringLiteral("Anzahlzurück"), 1},
                                             {QStringLiteral("Datum"), tag(2022, 5, 1, 9)},
                                             {QStringLiteral("LieferantID"), 0},
                                             {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    scannen(QStringLiteral("1002"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Kommissionen WHERE InventarNr = ?"), {Wert(teil[1])}), n);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Anzahlzurück FROM Kommissionen WHERE InventarNr = ?"), {Wert(teil[1])}), 0);
}

TEST_F(Scannen, WartungWarntOderVerhindert)
{
    db().ausführen(QStringLiteral("UPDATE Artikelbezeichnungen SET WartungsID = 1, Wartungsintervall = 30 WHERE ArtikelbezeichnungID = ?"),
                   {Wert(artikel)});
    // Last maintained on 01.05.2022: due from 31.05.2022, before the order's end.
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET letzteWartung = ?"), {tag(2022, 5, 1)});
    db().ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE EinstellID = 2"));
    einfügen(QStringLiteral("Einstellungen"), {{QStringLiteral("EinstellID"), 2}, {QStringLiteral("Einstellung"), 2}});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    scannen(QStringLiteral("1001"));
    EXPECT_EQ(w->FehlNr->text(), QStringLiteral("6"));
    EXPECT_EQ(w->Label26->text(), QStringLiteral("Prüf- und Wartungsintervall ist abgelaufen"));
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen")), 0);
    // Without the maintenance window registered its option changes nothing.
    ASSERT_NO_FATAL_FAILURE(wählen(4));
    EXPECT_TRUE(w->Frame9->isVisible());
    taste(w->Command18, Qt::Key_Escape);

    db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = 1 WHERE EinstellID = 2"));
    w->Wartungsprüfung = 1;
    const QString frage = QStringLiteral("Wartungs- und Prüfintervall ist abgelaufen!\r\rIgnorieren?");
    dialoge->meldungBeantworten(Knopf::ja, frage);
    dialoge->meldungBeantworten(Knopf::nein, frage);
    scannen(QStringLiteral("1001"));
    EXPECT_EQ(w->FehlNr->text(), QStringLiteral("6"));
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen")), 0);
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter!"));
    taste(w->Command18, Qt::Key_Escape);
    dialoge->meldungBeantworten(Knopf::ja, frage);
    dialoge->meldungBeantworten(Knopf::ja, frage);
    scannen(QStringLiteral("1001"));
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen")), 1);
}

TEST_F(Scannen, WartungSofortZeigtDieMaterialwartungUndSchliesstDenWarenausgang)
{
    stock::materialwartungRegistrieren();
    db().ausführen(QStringLiteral("UPDATE Artikelbezeichnungen SET WartungsID = 1, Wartungsintervall = 30 WHERE ArtikelbezeichnungID = ?"),
                   {Wert(artikel)});
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET letzteWartung = ?"), {tag(2022, 5, 1)});
    db().ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE EinstellID = 2"));
    einfügen(QStringLiteral("Einstellungen"), {{QStringLiteral("EinstellID"), 2}, {QStringLiteral("Einstellung"), 2}});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    scannen(QStringLiteral("1001"));
    ASSERT_EQ(w->FehlNr->text(), QStringLiteral("6"));
    ASSERT_NO_FATAL_FAILURE(wählen(4));
    // Nothing is handed over: the item is chosen or scanned there.
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Warenausgang")));
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Materialwartung")));
    auto* wartung = static_cast<stock::Materialwartung*>(ctl::fenster(QStringLiteral("Materialwartung")));
    EXPECT_TRUE(wartung->isVisible());
    QApplication::setActiveWindow(wartung);
    QApplication::processEvents();
    EXPECT_EQ(wartung->Label7->text(), QStringLiteral("0"));
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen")), 0);
}

TEST_F(Scannen, EineFehlschlagendeLetzteSchreibungNimmtAllesZurueck)
{
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    {
        Rohzugriff roh(pfad(QStringLiteral("Daten.mdb")));
        roh.ausführen(QStringLiteral("CREATE TRIGGER nein BEFORE UPDATE ON Ladeliste BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END;"));
    }
    dialoge->meldungBeantworten(Knopf::ok);
    scannen(QStringLiteral("1001"));
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_TRUE(dialoge->angezeigt()[0].text.contains(QStringLiteral("abgelehnt")));
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen")), 0);
    EXPECT_EQ(zeilenVon(QStringLiteral("Materialfluss")), 0);
    EXPECT_EQ(ort(teil[0]), QStringLiteral("A-Regal 3"));
    EXPECT_EQ(rest(), QStringLiteral(" 2"));
}

} // namespace
} // namespace ausgangstest
