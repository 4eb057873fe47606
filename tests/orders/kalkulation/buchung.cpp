#include "buchung.h"

#include "platform/controls/gitter.h"

#include <QComboBox>

namespace kalkulationstest {

namespace ctl = platform::controls;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QString zahl(const Wert& w) { return w.istNull() ? s("-") : QString::number(w.alsDouble(), 'g', 10); }
QString zeit(const Wert& w) { return w.istNull() ? s("-") : w.alsDatumZeit().toString(s("dd.MM.yyyy hh:mm")); }

void zelleKlicken(ctl::Gitter* g, int zeile, int spalte)
{
    const QModelIndex i = g->model()->index(zeile, spalte);
    g->scrollTo(i);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
}

} // namespace

void MitBuchung::SetUp()
{
    MitBestand::SetUp();
    spotPosition = static_cast<long>(wert(s("SELECT Min(DetaillID) FROM Auftragsdetaills")).alsGanzzahl());
    meier = static_cast<long>(einfügen(s("Adressen"), {{s("Suchname"), s("Meier")}, {s("Personal"), true}, {s("gesperrt"), s("0")}}));
    preis = static_cast<long>(einfügen(s("Preisliste"), {{s("Name"), s("Aufbau pauschal")}, {s("Preis"), 250.0},
                                                         {s("Kosten"), 100.0}, {s("Rechnungstext"), s("Aufbau und Abbau")},
                                                         {s("gelöscht"), false}}));
    gVerkauf = static_cast<long>(einfügen(s("ArtikelgruppenEinkauf"), {{s("Artikelgruppe"), s("Verbrauch")}, {s("gelöscht"), false}}));
    // A sale article in pieces, as the purchasing window saves every article with its unit.
    gaffa = static_cast<long>(einfügen(s("Artikel"), {{s("Artikel"), s("Gaffa")}, {s("ArtikelgruppenID"), Wert(gVerkauf)},
                                                      {s("MengeneinheitsID"), 1}, {s("VK"), 9.5}, {s("letzterEinkauf"), 4.0},
                                                      {s("gelöscht"), false}}));
    // The system: 2 cables and 1 Lichtkoffer; a deleted line is not part of it.
    const auto linie = [this](long artikel, int herkunft, int anzahl, bool gelöscht) {
        einfügen(s("SystemZusammenstellung"), {{s("SystemID"), Wert(sKlein)}, {s("ArtikelID"), Wert(artikel)},
                                                {s("HerkunftID"), herkunft}, {s("Anzahl"), anzahl}, {s("ZuID"), 0},
                                                {s("gelöscht"), gelöscht}});
    };
    linie(aKabel, 1, 2, false);
    linie(kKoffer, 2, 1, false);
    linie(aSpot, 1, 5, true);
}

void MitBuchung::klick(QPushButton* knopf)
{
    ASSERT_TRUE(knopf->isVisible());
    ASSERT_TRUE(knopf->isEnabled()) << knopf->objectName().toStdString();
    QTest::mouseClick(knopf, Qt::LeftButton);
    warten();
}

void MitBuchung::artikelEintragen(const QString& gruppe, const QString& artikel, const QString& anzahl)
{
    kürzel(Qt::Key_A);
    ASSERT_NO_FATAL_FAILURE(wählen(k->Combo1, gruppe));
    ASSERT_NO_FATAL_FAILURE(wählen(k->Combo2, artikel));
    k->Text5->setFocus();
    warten();
    k->Text5->selectAll();
    tippen(k->Text5, anzahl);
}

QString MitBuchung::gespeichert(long detaillID)
{
    auto rs = db().öffneRecordset(s("SELECT HerkunftID, ArtikelID, Artikel, Anzahl, Tage, Preis, [Rabatt%], Rabatt, Steuer, "
                                    "BereichID, zuID, Pos, gelöscht FROM Auftragsdetaills WHERE DetaillID = ?"),
                                  {Wert(detaillID)});
    if (rs.eof()) return s("keine");
    QStringList t;
    for (int i = 0; i < 13; ++i) t << (i == 2 || i == 11 ? (rs.feld(i).istNull() ? s("-") : rs.feld(i).alsText()) : zahl(rs.feld(i)));
    return t.join(QLatin1Char('|'));
}

QString MitBuchung::zeitraum(long detaillID)
{
    auto rs = db().öffneRecordset(s("SELECT Datum, bisDatum FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(detaillID)});
    return rs.eof() ? s("keine") : zeit(rs.feld(0)) + QLatin1Char('-') + zeit(rs.feld(1));
}

QStringList MitBuchung::ladeliste(long detaillID)
{
    QStringList zeilen;
    auto rs = db().öffneRecordset(s("SELECT HerkunftID, ArtikelID, Anzahl, vonDatum, bisDatum, zuID FROM Ladeliste "
                                    "WHERE DetaillID = ? ORDER BY HerkunftID, ArtikelID"),
                                  {Wert(detaillID)});
    for (; !rs.eof(); rs.nächsterDatensatz())
        zeilen << QStringList{zahl(rs.feld(0)), zahl(rs.feld(1)), zahl(rs.feld(2)), zeit(rs.feld(3)), zeit(rs.feld(4)),
                              zahl(rs.feld(5))}
                      .join(QLatin1Char('|'));
    return zeilen;
}

long MitBuchung::neueste()
{
    return static_cast<long>(
        wert(s("SELECT Max(DetaillID) FROM Auftragsdetaills WHERE gelöscht = False AND AuftragID = ?"), {Wert(n)}).alsGanzzahl());
}

long MitBuchung::anzahl(const QString& sql, const QList<Wert>& werte) { return static_cast<long>(wert(sql, werte).alsGanzzahl()); }

int MitBuchung::rowVon(long detaillID) const
{
    for (int z = 2; z < k->Grid1->zeilen(); ++z)
        if (k->Grid1->text(z, 9).trimmed() == QString::number(detaillID)) return z;
    return -1;
}

void MitBuchung::positionKlicken(long detaillID, int spalte)
{
    const int z = rowVon(detaillID);
    ASSERT_GE(z, 2) << "position " << detaillID << " not in the grid";
    zelleKlicken(k->Grid1, z, spalte);
    warten();
}

void MitBuchung::kopfKlicken(int spalte)
{
    zelleKlicken(k->Grid1, 0, spalte);
    warten();
}

QString MitBuchung::letzteMeldung()
{
    return dialoge->angezeigt().empty() ? QString() : dialoge->angezeigt().back().text;
}

} // namespace kalkulationstest
