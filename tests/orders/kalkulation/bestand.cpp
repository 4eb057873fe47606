#include "bestand.h"

#include "data/bestand.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

namespace kalkulationstest {

namespace ctl = platform::controls;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

void MitBestand::SetUp()
{
    MitKalkulation::SetUp();
    const auto gruppe = [this](const char* name, int gelöscht) {
        return static_cast<long>(einfügen(s("Artikelgruppen"), {{s("Artikelgruppe"), s(name)}, {s("gelöscht"), gelöscht}}));
    };
    gLicht = gruppe("Licht", 0);
    gTon = gruppe("Ton", 0);
    gAlt = gruppe("Alt", -1);

    aSpot = artikel(s("Scheinwerfer"), gLicht,
                    {{s("Preis"), 12.5}, {s("Kosten"), 3.0}, {s("Rechnungstext"), s("Scheinwerfer 1 kW")},
                     {s("Beschreibung"), s("Stufenlinse 1000 W")}});
    aAlt = artikel(s("Altlampe"), gLicht, {{s("gelöscht"), -1}, {s("Preis"), 1.0}});
    aNebel = artikel(s("Nebel*maschine"), gLicht, {{s("Preis"), 40.0}});
    aKabel = artikel(s("Über-Kabel 100%"), gTon, {{s("Preis"), 2.0}, {s("Kosten"), 0.5}});
    aDartagnan = artikel(s("D'Artagnan Spot"), gTon, {{s("Preis"), 7.0}, {s("Kosten"), 1.0}});
    aVersteckt = artikel(s("Spot im Altbestand"), gAlt, {{s("Preis"), 1.0}});

    kKoffer = static_cast<long>(einfügen(s("KombiArtikel"), {{s("KombiArtikelBezeichnung"), s("Lichtkoffer")},
                                                             {s("KombinationsPreis"), 30.0},
                                                             {s("Kosten"), 8.0},
                                                             {s("KombiRechnungstext"), s("Lichtkoffer komplett")},
                                                             {s("KombiArtikelBeschreibung"), s("4 Scheinwerfer im Koffer")},
                                                             {s("ArtikelgruppenID"), Wert(gLicht)},
                                                             {s("gelöscht"), false}}));
    kSet = static_cast<long>(einfügen(s("KombiArtikel"), {{s("KombiArtikelBezeichnung"), s("Bühnenset")},
                                                          {s("KombinationsPreis"), 55.0},
                                                          {s("ArtikelgruppenID"), Wert(gLicht)},
                                                          {s("gelöscht"), false}}));
    const long k1 = kit(kKoffer, true, false);
    const long k2 = kit(kKoffer, true, false);
    kit(kKoffer, false, false);
    kit(kKoffer, false, false);
    kit(kKoffer, false, true);
    const long k5 = kit(kSet, true, false);

    for (int i = 0; i < 3; ++i) teil(aSpot, true, false);
    teil(aSpot, false, false);
    teil(aSpot, false, true);
    teil(aSpot, true, false, k1);
    teil(aSpot, true, false, k2);
    teil(aSpot, true, false, k5);
    // The fog machine's only item sits in a kit: it has no row of its own.
    teil(aNebel, true, false, k1);

    sKlein = static_cast<long>(einfügen(s("Systeme"), {{s("SystemName"), s("Beschallung klein")},
                                                       {s("Systempreis"), 150.0},
                                                       {s("Rechnungstext"), s("PA klein")},
                                                       {s("Systembeschreibung"), s("2 Tops, 1 Sub")},
                                                       {s("gelöscht"), false}}));

    const auto lieferant = [this](const char* name) {
        return static_cast<long>(einfügen(s("Adressen"), {{s("Suchname"), s(name)}, {s("gesperrt"), s("0")}}));
    };
    lNord = lieferant("Verleih Nord");
    lLicht = lieferant("Licht&Co");
    oSpotNord = angebot(aSpot, 1, lNord, 4.0, false, s("nur mit Fahrer"));
    oSpotWeg = angebot(aSpot, 1, lNord, 3.0, true);
    oSpotLicht = angebot(aSpot, 1, lLicht, 5.0);
    oKoffer = angebot(kKoffer, 2, lNord, 20.0);
    oSystem = angebot(sKlein, 3, lLicht, 90.0);

    // Scheinwerfer in the entry's period (01.06. to 03.06.): 2 out on this
    // order and 2 on another from 02.06. make a peak of 4; a later row and a
    // cancelled one do not count. One Lichtkoffer is out until 01.06.
    dispatch(position({{s("ArtikelID"), Wert(aSpot)}, {s("HerkunftID"), 1}, {s("Anzahl"), 2}}), aSpot, 1, 2);
    bedarf(aSpot, 1, 2, tag(2022, 6, 2, 9), tag(2022, 6, 5, 12));
    bedarf(aSpot, 1, 4, tag(2022, 6, 4, 8), tag(2022, 6, 6, 12));
    bedarf(aSpot, 1, 9, tag(2022, 6, 1, 8), tag(2022, 6, 3, 18), true);
    bedarf(kKoffer, 2, 1, tag(2022, 5, 30, 8), tag(2022, 6, 1, 12));
    ASSERT_TRUE(data::BestandstabelleAufbauen());
}

long MitBestand::artikel(const QString& name, long gruppe, const QMap<QString, Wert>& mehr)
{
    QMap<QString, Wert> w = mehr;
    w.insert(s("ArtikelBezeichnung"), name);
    w.insert(s("ArtikelgruppenID"), Wert(gruppe));
    if (!w.contains(s("gelöscht"))) w.insert(s("gelöscht"), 0);
    return static_cast<long>(einfügen(s("ArtikelBezeichnungen"), w));
}

long MitBestand::teil(long artikel, bool einsetzbar, bool gelöscht, long kombi)
{
    return static_cast<long>(einfügen(s("Einzelteile"), {{s("ArtikelbezeichnungID"), Wert(artikel)},
                                                         {s("Einsetzbar"), einsetzbar},
                                                         {s("gelöscht"), gelöscht},
                                                         {s("KombiID"), Wert(kombi)},
                                                         {s("Niederlassung"), 2}}));
}

long MitBestand::kit(long kombiArtikel, bool einsetzbar, bool gelöscht)
{
    return static_cast<long>(einfügen(s("Kombinationen"), {{s("KombiArtikelID"), Wert(kombiArtikel)},
                                                           {s("Einsetzbar"), einsetzbar},
                                                           {s("gelöscht"), gelöscht},
                                                           {s("Niederlassung"), 2}}));
}

long MitBestand::angebot(long id, int herkunft, long lieferant, double preis, bool gelöscht, const QString& anmerkung)
{
    QMap<QString, Wert> w{{s("ArtikelbezeichnungID"), Wert(id)},
                          {s("HerkunftID"), herkunft},
                          {s("AdressenID"), Wert(lieferant)},
                          {s("Preis"), preis},
                          {s("gelöscht"), gelöscht}};
    if (!anmerkung.isEmpty()) w.insert(s("Anmerkung"), anmerkung);
    return static_cast<long>(einfügen(s("ZugAngebote"), w));
}

void MitBestand::bedarf(long artikel, int herkunft, int anzahl, const Wert& von, const Wert& bis, bool abgesagt)
{
    einfügen(s("Ladeliste"), {{s("DetaillID"), 0},
                              {s("AuftragID"), Wert(n + 100)},
                              {s("ArtikelID"), Wert(artikel)},
                              {s("HerkunftID"), herkunft},
                              {s("Anzahl"), anzahl},
                              {s("vonDatum"), von},
                              {s("bisDatum"), bis},
                              {s("zuID"), 0},
                              {s("abgesagt"), abgesagt},
                              {s("Ausgegeben"), false}});
}

void MitBestand::kürzel(Qt::Key taste)
{
    QTest::keyClick(k, taste, Qt::ControlModifier);
    warten();
}

QString MitBestand::text8() const { return k->Text8->toPlainText(); }

void MitBestand::wählen(QComboBox* liste, int index)
{
    ASSERT_TRUE(liste->isVisible());
    ASSERT_LT(index, liste->count());
    liste->setFocus();
    warten();
    if (liste->currentIndex() < 0) {
        QTest::keyClick(liste, Qt::Key_Down);
        warten();
    }
    while (liste->currentIndex() < index) QTest::keyClick(liste, Qt::Key_Down), warten();
    while (liste->currentIndex() > index) QTest::keyClick(liste, Qt::Key_Up), warten();
}

void MitBestand::wählen(QComboBox* liste, const QString& text)
{
    const int i = einträge(liste).indexOf(text);
    ASSERT_GE(i, 0) << text.toStdString();
    wählen(liste, i);
}

QStringList MitBestand::einträge(const QComboBox* liste) const
{
    QStringList t;
    for (int i = 0; i < liste->count(); ++i) t << ctl::kurztextAus(liste->itemText(i));
    return t;
}

QStringList MitBestand::optionen() const
{
    QStringList zeilen;
    for (int z = 2; z < k->Grid2->zeilen(); ++z) {
        QStringList zellen;
        for (int sp = 0; sp < k->Grid2->spalten(); ++sp) zellen << k->Grid2->text(z, sp);
        zeilen << zellen.join(QLatin1Char('|'));
    }
    return zeilen;
}

QStringList MitBestand::zahlen() const
{
    QStringList t;
    for (QLabel* l : k->Label68) t << l->text();
    return t;
}

namespace {

void zelleKlicken(ctl::Gitter* g, int zeile, int spalte)
{
    const QModelIndex i = g->model()->index(zeile, spalte);
    g->scrollTo(i);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
}

} // namespace

void MitBestand::optionKlicken(int zeile)
{
    ASSERT_TRUE(k->Grid2->isVisible());
    zelleKlicken(k->Grid2, zeile, 0);
    warten();
}

void MitBestand::trefferKlicken(int zeile)
{
    ASSERT_TRUE(k->Ergebnislste->isVisible());
    zelleKlicken(k->Ergebnislste, zeile, 1);
    warten();
}

} // namespace kalkulationstest
