// The where-is-what list: the full list with its parts, groups and overdue
// lines, every sort by a column heading, the buttons and the export.
#include "warehouse/eingang/umgebung.h"

#include "core/aktueller_auftrag.h"
#include "core/geld.h"
#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/db/tageszahl.h"
#include "warehouse/woistwas/woistwas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <cmath>

namespace eingangstest {
namespace {

namespace ctl = platform::controls;

constexpr long kGelb = 255 + 256 * 255;
constexpr long kBlau = 65536 * 255;

class Woistwas : public MitWareneingang {
protected:
    warehouse::Woistwas* l = nullptr;
    long m = 0;           // a second order, of customer "Zander"
    long sets = 0;        // group "Sets"
    long lichtset = 0;    // a kit in it
    long nord = 0;        // supplier "Verleih Nord"
    long long kabelZeile = 0;

    void SetUp() override
    {
        MitWareneingang::SetUp();
        db().ausführen(QStringLiteral("UPDATE Adressen SET Suchname = 'Müller' WHERE AdressenID = 1"));
        const long saal = static_cast<long>(einfügen(QStringLiteral("Säle"), {{QStringLiteral("Saalname"), QStringLiteral("Stadthalle")}}));
        db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET SaalNr = ? WHERE AuftragNr = ?"), {Wert(saal), Wert(n)});
        const long zander = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Zander")},
                                                                                  {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        m = auftrag({{QStringLiteral("Datum"), tag(2022, 6, 2)}, {QStringLiteral("bisDatum"), tag(2022, 6, 4)},
                     {QStringLiteral("AdressenID"), Wert(zander)}, {QStringLiteral("Titel"), QStringLiteral("Messe")}});
        db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET SaalNr = 0 WHERE AuftragNr = ?"), {Wert(m)});
        sets = static_cast<long>(einfügen(QStringLiteral("Artikelgruppen"), {{QStringLiteral("Artikelgruppe"), QStringLiteral("Sets")},
                                                                            {QStringLiteral("gelöscht"), false}}));
        lichtset = static_cast<long>(einfügen(QStringLiteral("KombiArtikel"), {{QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("Lichtset")},
                                                                              {QStringLiteral("KombinationsPreis"), 40.0},
                                                                              {QStringLiteral("ArtikelgruppenID"), Wert(sets)},
                                                                              {QStringLiteral("gelöscht"), false}}));
        nord = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Verleih Nord")},
                                                                     {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET Preis = 2.5 WHERE ArtikelBezeichnungID = ?"), {Wert(kabel)});
    }

    void dispo(long auftragNr, long artikel, int herkunft, const Wert& bis)
    {
        einfügen(QStringLiteral("Ladeliste"), {{QStringLiteral("AuftragID"), Wert(auftragNr)}, {QStringLiteral("ArtikelID"), Wert(artikel)},
                                               {QStringLiteral("HerkunftID"), herkunft}, {QStringLiteral("Anzahl"), 1},
                                               {QStringLiteral("vonDatum"), tag(2022, 6, 1)}, {QStringLiteral("bisDatum"), bis}});
    }

    // Own material: 6 cables out on n (10 issued, 4 back) due 2099, a
    // spotlight on n without dispatch row, a kit on m overdue, a cable on m
    // back completely; sale material; 2 sub-hired cables of "Verleih Nord" on
    // m due 2099 through the supplier's offer.
    void bestand()
    {
        kabelZeile = ausgeben(kabel, 1, 10);
        db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 4 WHERE rowid = ?"), {Wert(kabelZeile)});
        dispo(n, kabel, 1, tag(2099, 1, 31));
        ausgeben(scheinwerfer, 1, 1, teil[0]);
        const long long kit = ausgeben(lichtset, 2, 1, 0, 0, 0, m);
        db().ausführen(QStringLiteral("UPDATE Kommissionen SET Datum = ?, AbholerID = ? WHERE rowid = ?"),
                       {tag(2022, 6, 2, 9), Wert(berg), Wert(kit)});
        dispo(m, lichtset, 2, tag(2022, 6, 4));
        const long long zurück = ausgeben(kabel, 1, 3, 0, 0, 0, m);
        db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 3 WHERE rowid = ?"), {Wert(zurück)});
        ausgeben(kabel, 22, 5);
        ausgeben(kabel, 1, 2, 0, nord, 0, m);
        const long angebot = static_cast<long>(einfügen(QStringLiteral("ZugAngebote"), {{QStringLiteral("ArtikelbezeichnungID"), Wert(kabel)},
                                                                                      {QStringLiteral("AdressenID"), Wert(nord)},
                                                                                      {QStringLiteral("HerkunftID"), 1},
                                                                                      {QStringLiteral("gelöscht"), false}}));
        dispo(m, angebot, 7, tag(2099, 2, 28));
    }

    void listeÖffnen()
    {
        l = static_cast<warehouse::Woistwas*>(ctl::fenster(QStringLiteral("Woistwas")));
        ASSERT_NE(l, nullptr);
        ctl::zeigen(l);
        QApplication::setActiveWindow(l);
        warten();
    }
    void kopfKlicken(int spalte) { zelleKlicken(l->Grid1, 0, spalte); }
    // Row r's background of column 0 and its text colour.
    long grund(int r) const { return l->Grid1->hintergrund(r, 0); }
};

const QString kEigen = QStringLiteral("|Aus eigenem Bestand|||||||");
const QString kKabel = QStringLiteral(" 6|Kabel| %1|Müller|31.05.2022|31.01.2099|Lager||Stadthalle");
const QString kSchein = QStringLiteral(" 1|Scheinwerfer| %1|Müller|31.05.2022|30.12.1899|Lager||Stadthalle");
const QString kSet = QStringLiteral(" 1|Lichtset| %1|Zander|02.06.2022|04.06.2022|Lager|Frau Berg|");

TEST_F(Woistwas, VolleListeMitGruppenUeberfaelligenUndZugemietetem)
{
    bestand();
    const qint64 angeboteVorher = zahl(QStringLiteral("SELECT Count(*) FROM ZugAngebote"));
    // A sub-hired spotlight whose supplier has no offer: its end date is
    // looked up without creating one.
    ausgeben(scheinwerfer, 1, 1, 0, nord, 0, n);
    ASSERT_NO_FATAL_FAILURE(listeÖffnen());
    EXPECT_EQ(zeilen(l->Grid1),
              (QStringList{kEigen, QStringLiteral(" |Licht|||||||"), kKabel.arg(n), kSchein.arg(n), QStringLiteral(" |Sets|||||||"),
                           kSet.arg(m), QStringLiteral("|Zugemietetes Material|||||||"), QStringLiteral(" |Licht|||||||"),
                           QStringLiteral(" 2|Kabel von Verleih Nord| %1|Zander|31.05.2022|28.02.2099|Lager||").arg(m),
                           QStringLiteral(" 1|Scheinwerfer von Verleih Nord| %1|Müller|31.05.2022|30.12.1899|Lager||Stadthalle").arg(n)}));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM ZugAngebote")), angeboteVorher);
    EXPECT_EQ(grund(3), kGrau);
    EXPECT_EQ(grund(4), 0);      // due 2099
    EXPECT_EQ(grund(5), kGelb);  // no dispatch row
    EXPECT_EQ(grund(7), kGelb);  // overdue kit
    EXPECT_EQ(grund(9), kGrau);
    EXPECT_EQ(grund(11), kGelb);
    EXPECT_EQ(l->Grid1->vordergrund(2, 1), 255 + 256 * 255 + 65536 * 255);
    EXPECT_FALSE(l->Command1[0]->isEnabled());
    EXPECT_FALSE(l->Command1[1]->isEnabled());

    // Every fill builds the list anew.
    l->Grid1Aktuell();
    EXPECT_EQ(zeilen(l->Grid1).size(), 10);
}

TEST_F(Woistwas, GanzZurueckOhneZeilenUndUeberschriftAllein)
{
    const long long r = ausgeben(kabel, 1, 2);
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 2 WHERE rowid = ?"), {Wert(r)});
    ASSERT_NO_FATAL_FAILURE(listeÖffnen());
    // A row that is back completely is left out before the grouping: no part at all.
    EXPECT_EQ(zeilen(l->Grid1), QStringList{});
    // A group that is back only over several rows (one of them carrying only a
    // returned quantity): its heading stands alone.
    const long long s = ausgeben(kabel, 1, 3);
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 1 WHERE rowid = ?"), {Wert(s)});
    const long long t = ausgeben(kabel, 1, 0);
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 2 WHERE rowid = ?"), {Wert(t)});
    l->Grid1Aktuell();
    EXPECT_EQ(zeilen(l->Grid1), QStringList{kEigen});
}

TEST_F(Woistwas, JedeSortierungNachIhrerSpalte)
{
    bestand();
    // A second cable line on m, issued later, collected by "Herr Adler".
    const long adler = static_cast<long>(einfügen(QStringLiteral("Mitarbeiter"), {{QStringLiteral("Suchname"), QStringLiteral("Herr Adler")},
                                                                                 {QStringLiteral("zuAdrID"), 1}}));
    const long long k = ausgeben(kabel, 1, 12, 0, 0, 0, m);
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET Datum = ?, AbholerID = ?, Personal1 = 0 WHERE rowid = ?"),
                   {tag(2022, 6, 3, 7), Wert(adler), Wert(k)});
    ASSERT_NO_FATAL_FAILURE(listeÖffnen());
    const QString kopf = QStringLiteral("|Aus eigenem Bestand|||||||");
    const QString kab = QStringLiteral("6.00|Kabel| %1|Müller|31.05.2022|31.01.2099|Lager||Stadthalle").arg(n);
    const QString sch = QStringLiteral("1.00|Scheinwerfer| %1|Müller|31.05.2022|30.12.1899|Lager||Stadthalle").arg(n);
    const QString set = QStringLiteral("1.00|Lichtset| %1|Zander|02.06.2022|04.06.2022|Lager|Frau Berg|").arg(m);
    const QString kab2 = QStringLiteral("12.00|Kabel| %1|Zander|03.06.2022|30.12.1899|unbekannt|Herr Adler|").arg(m);
    const struct {
        int spalte;
        QStringList zeilen;
    } fälle[] = {
        {0, {kopf, sch, set, kab, kab2}},   // Menge; ties by the statement's own order
        {1, {kopf, kab, kab2, set, sch}},
        {2, {kopf, kab, sch, kab2, set}},
        {3, {kopf, kab, sch, kab2, set}},   // Müller before Zander
        {4, {kopf, kab, sch, set, kab2}},
        {6, {kopf, kab, set, sch}},         // the line of staff member 0 has no address
        {7, {kopf, set, kab2}},             // Frau Berg, Herr Adler; lines without collector left out
        {8, {kopf, kab, sch}},              // only n has a venue
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.spalte);
        kopfKlicken(fall.spalte);
        QStringList ist = zeilen(l->Grid1);
        if (fall.spalte == 0) {
            // Equal quantities come in no fixed order.
            ASSERT_EQ(ist.size(), 5);
            std::sort(ist.begin() + 1, ist.begin() + 3);
            QStringList soll = fall.zeilen;
            std::sort(soll.begin() + 1, soll.begin() + 3);
            EXPECT_EQ(ist, soll);
        } else {
            EXPECT_EQ(ist, fall.zeilen);
        }
        EXPECT_EQ(grund(2), kBlau);
        EXPECT_EQ(grund(3), 0);  // no overdue colour in a sorted list
        EXPECT_FALSE(l->Command1[0]->isEnabled());
    }
    // "bis": the message, and the list stays as it was.
    const QStringList vorher = zeilen(l->Grid1);
    zelleKlicken(l->Grid1, 3, 1);
    ASSERT_TRUE(l->Command1[0]->isEnabled());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Sortierung nach dem Enddatum wird noch programmiert!"));
    kopfKlicken(5);
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Hinweis"));
    EXPECT_EQ(zeilen(l->Grid1), vorher);
    EXPECT_TRUE(l->Command1[0]->isEnabled());
    // The saved query was written once, with the list's own text.
    const QString text = db().abfrageSql(QStringLiteral("WoistwasAbfrage"));
    EXPECT_TRUE(text.contains(QStringLiteral("UNION ALL")));
}

TEST_F(Woistwas, LeereSortierungenMeldenSichNurBeiArtikelUndAbholer)
{
    ausgeben(kabel, 1, 2);
    ASSERT_NO_FATAL_FAILURE(listeÖffnen());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Es wurden keine Abholer erfasst"));
    kopfKlicken(7);  // no collector
    EXPECT_EQ(zeilen(l->Grid1), QStringList{});
    EXPECT_EQ(zeilen(l->Grid1), QStringList{});
    db().ausführen(QStringLiteral("DELETE FROM Kommissionen"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Es liegen keine Daten vor"));
    kopfKlicken(1);
    kopfKlicken(2);  // no message
    EXPECT_EQ(zeilen(l->Grid1), QStringList{});
}

TEST_F(Woistwas, NurAnzeigenUndZurueckbuchenSetzenDenAuftragEinerGeklicktenZeile)
{
    bestand();
    öffnen();
    f->auftragÖffnen(n);
    warten();
    ASSERT_NO_FATAL_FAILURE(listeÖffnen());
    // Without a clicked line, and on a heading or group line, no button sets an order.
    klicken(l->Command1[0]);
    zelleKlicken(l->Grid1, 3, 1);  // group line
    EXPECT_FALSE(l->Command1[0]->isEnabled());
    zelleKlicken(l->Grid1, 7, 4);  // the kit on m
    EXPECT_EQ(l->Grid1->vordergrund(7, 0), 255);
    EXPECT_EQ(l->Grid1->vordergrund(4, 0), 0 + 0);
    ASSERT_TRUE(l->Command1[0]->isEnabled());

    // Export and close leave the current order.
    dialoge->dateiSpeichernBeantworten(std::nullopt);
    klicken(l->Command1[3]);
    EXPECT_EQ(core::aktuellerAuftrag().AuftragNr, n);
    klicken(l->Command1[0]);
    warten();
    EXPECT_EQ(core::aktuellerAuftrag().AuftragNr, m);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Woistwas")));

    // Button 1 on a line of n opens the goods-in window for n.
    ASSERT_NO_FATAL_FAILURE(listeÖffnen());
    zelleKlicken(l->Grid1, 4, 1);
    klicken(l->Command1[1]);
    warten();
    EXPECT_EQ(core::aktuellerAuftrag().AuftragNr, n);
    ctl::Fenster* eingang = ctl::fenster(QStringLiteral("Wareneingang"));
    EXPECT_TRUE(eingang && eingang->isVisible());
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Woistwas")));

    // "Schließen (F4)" after a click leaves the order too.
    eingang->close();
    warten();
    ASSERT_NO_FATAL_FAILURE(listeÖffnen());
    zelleKlicken(l->Grid1, 7, 1);
    klicken(l->Command1[2]);
    warten();
    EXPECT_EQ(core::aktuellerAuftrag().AuftragNr, n);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Woistwas")));
}

// The export's day count as the case gives it: whole days from the end date
// to now, the half day rounding up after noon.
QString tageBis(const QDate& ende)
{
    const QDateTime jetzt = QDateTime::currentDateTime();
    return QString::number(ende.daysTo(jetzt.date()) + (jetzt.time().hour() >= 12 ? 1 : 0));
}

TEST_F(Woistwas, ExportBytegenauInWindows1252)
{
    bestand();
    db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET Artikelbezeichnung = ? WHERE ArtikelBezeichnungID = ?"),
                   {QStringLiteral("Kabel\r\nSchuko"), Wert(kabel)});
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET Anschaffungspreis = 100.5 WHERE InventarNr = ?"), {Wert(kabelteil)});
    einfügen(QStringLiteral("Artikelverlustpreise"), {{QStringLiteral("AuftragID"), Wert(n)}, {QStringLiteral("ArtikelBezeichnungID"), Wert(kabel)},
                                                      {QStringLiteral("ErsatzPreis"), 150.0}, {QStringLiteral("gelöscht"), false}});
    db().ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE [Text] = 'StandardPreis'"));
    // The spotlight gets a dispatch row; a second spotlight line has no loss value either.
    dispo(n, scheinwerfer, 1, tag(2022, 6, 3));
    const long long zweiter = ausgeben(scheinwerfer, 1, 1, teil[1]);
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET Datum = ? WHERE rowid = ?"), {tag(2022, 6, 1, 10), Wert(zweiter)});
    ASSERT_NO_FATAL_FAILURE(listeÖffnen());

    const QString ziel = pfad(QStringLiteral("liste.TXT"));
    dialoge->dateiSpeichernBeantworten(ziel);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Standardauftrag für Verlustbeträge definiert"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Fertig"));
    klicken(l->Command1[3]);
    ASSERT_TRUE(dialoge.prüfen());

    const QString setTage = tageBis(QDate(2022, 6, 4));
    const QString schTage = tageBis(QDate(2022, 6, 3));
    const QString soll =
        QStringLiteral("Artikelgruppe\tAnzahl\tArtikel\tAuftragNr\tTitel\tVenue\tKunde\tvon\tbis\tausgegeben von\tüberfälig\t"
                       "Tage überfällig\tTagesmiete\tTagesmiete x Anzahl\tTagesmiete x Anzahl x Tage\tKaufpreis\tKaufpreis x Anzahl\t"
                       "Verlustbetrag\r\n")
        + QStringLiteral("Licht\t 6\tKabelSchuko\t %1\tSommerfest\tStadthalle\tMüller\t31.05.2022\t31.01.2099\tLager\t \t%2\t2.50\t15.00\t%3\t"
                         "100.50\t603.00\t 150\r\n")
              .arg(n)
              .arg(core::zahltext(-QDate::currentDate().daysTo(QDate(2099, 1, 31)) + (QTime::currentTime().hour() >= 12 ? 1 : 0)))
              .arg(core::betragText(15.0 * (-QDate::currentDate().daysTo(QDate(2099, 1, 31)) + (QTime::currentTime().hour() >= 12 ? 1 : 0))))
        + QStringLiteral("Licht\t 1\tScheinwerfer\t %1\tSommerfest\tStadthalle\tMüller\t31.05.2022\t03.06.2022\tLager\tÜberfällig\t %2\t"
                         "0.00\t0.00\t0.00\t0.00\t0.00\t-1\r\n")
              .arg(n)
              .arg(schTage)
        + QStringLiteral("Licht\t 1\tScheinwerfer\t %1\tSommerfest\tStadthalle\tMüller\t01.06.2022\t03.06.2022\tLager\tÜberfällig\t %2\t"
                         "0.00\t0.00\t0.00\t0.00\t0.00\t-1\r\n")
              .arg(n)
              .arg(schTage)
        + QStringLiteral("Sets\t 1\tLichtset\t %1\tMesse\t \tZander\t02.06.2022\t04.06.2022\tLager\tÜberfällig\t %2\t40.00\t40.00\t%3\t"
                         "0.00\t0.00\t-1\r\n")
              .arg(m)
              .arg(setTage)
              .arg(core::betragText(40.0 * setTage.toDouble()));
    QFile datei(ziel);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    QByteArray erwartet = soll.toLatin1();  // every character of this case lies in Latin-1 and so in code page 1252
    EXPECT_EQ(inhalt, erwartet);
    EXPECT_FALSE(QFile::exists(ziel + QStringLiteral(".txt")));
}

TEST_F(Woistwas, ExportOhneEnddatumUndTxtAngehaengt)
{
    ausgeben(kabel, 1, 2);  // no dispatch row: 30.12.1899
    ASSERT_NO_FATAL_FAILURE(listeÖffnen());
    const QString ziel = pfad(QStringLiteral("woistwas"));
    dialoge->dateiSpeichernBeantworten(ziel);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Standardauftrag für Verlustbeträge definiert"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Fertig"));
    klicken(l->Command1[3]);
    QFile datei(ziel + QStringLiteral(".txt"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QList<QByteArray> zeilen = datei.readAll().split('\n');
    ASSERT_EQ(zeilen.size(), 3);  // header, one line, nothing after the last CR LF
    const QList<QByteArray> felder = zeilen[1].chopped(1).split('\t');
    ASSERT_EQ(felder.size(), 18);
    EXPECT_EQ(felder[8], "30.12.1899");
    EXPECT_EQ(felder[10], "\xDC" "berf\xE4" "llig");
    EXPECT_EQ(felder[11], " " + tageBis(QDate(1899, 12, 30)).toLatin1());
    EXPECT_GT(felder[11].trimmed().toLong(), 32767);
}

} // namespace
} // namespace eingangstest
