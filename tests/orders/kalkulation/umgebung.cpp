/*
 * Extends the order-window fixture so tests can drive the calculation window against known data.
 * SetUp fixes locale and tax rates and keeps a fresh order in n, which the row helpers use as
 * their default or fixed order. kalkulationÖffnen must run before wiederAktivieren, zeile or
 * spalte2, because these work through the k it sets.
 */
#include "umgebung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"

#include <QApplication>
#include <QLineEdit>

namespace kalkulationstest {

namespace ctl = platform::controls;

void MitKalkulation::SetUp()
{
    MitAuftragsfenster::SetUp();
    // Taken before setDefault, since QLocale() yields the current default; that default is
    // process-wide, so TearDown must put it back.
    vorher_ = QLocale();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    core::zustand().Mehrwertsteuersatz = 19;
    core::zustand().ErmäßigterSteuersatz = 7;
    n = auftrag({{QStringLiteral("Datum"), tag(2022, 6, 1, 8)},
                 {QStringLiteral("bisDatum"), tag(2022, 6, 3, 18)},
                 {QStringLiteral("Titel"), QStringLiteral("Sommerfest")}});
}

void MitKalkulation::TearDown()
{
    QLocale::setDefault(vorher_);
    MitAuftragsfenster::TearDown();
}

// Passing 0 opens n. A failed ASSERT leaves only this method, so the calling test carries on
// unless it checks for fatal failures.
void MitKalkulation::kalkulationÖffnen(long auftrag)
{
    öffnen();
    f->auftragÖffnen(auftrag ? auftrag : n);
    warten();
    QTest::keyClick(f->VTitel, Qt::Key_F9);
    warten();
    // The cast is unchecked, but a null result passes through it and is caught by the assertion
    // below.
    k = static_cast<orders::Kalkulation*>(ctl::fenster(QStringLiteral("Kalkulation")));
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->isVisible());
    QApplication::setActiveWindow(k);
    warten();
}

// Activating f first takes the focus off k, so that activating k again is a real change of window.
void MitKalkulation::wiederAktivieren()
{
    f->show();
    QApplication::setActiveWindow(f);
    warten();
    f->hide();
    QApplication::setActiveWindow(k);
    warten();
}

long MitKalkulation::bereich(const QString& name, long auftrag)
{
    return static_cast<long>(einfügen(QStringLiteral("Bereiche"), {{QStringLiteral("Bereich"), name},
                                                                  {QStringLiteral("AuftragID"), Wert(auftrag)},
                                                                  {QStringLiteral("gelöscht"), false}}));
}

// Given only Steuer = 1, the row keeps that 1 and receives the other seven defaults.
long MitKalkulation::position(const QMap<QString, Wert>& werte)
{
    QMap<QString, Wert> w = werte;
    const std::pair<const char*, Wert> vorgaben[] = {
        {"AuftragID", Wert(n)}, {"gelöscht", false}, {"Steuer", 2}, {"Datum", tag(2022, 6, 1, 8)},
        {"bisDatum", tag(2022, 6, 3, 18)}, {"zuID", 0}, {"BereichID", 1}, {"ArtikelID", 0}};
    for (const auto& [feld, wert] : vorgaben)
        if (!w.contains(QString::fromUtf8(feld))) w.insert(QString::fromUtf8(feld), wert);
    return static_cast<long>(einfügen(QStringLiteral("Auftragsdetaills"), w));
}

// The loading period, 31 May to 4 June, encloses the order's 1 to 3 June.
void MitKalkulation::dispatch(long detaillID, long artikelID, int herkunft, int anzahl)
{
    einfügen(QStringLiteral("Ladeliste"), {{QStringLiteral("DetaillID"), Wert(detaillID)},
                                          {QStringLiteral("AuftragID"), Wert(n)},
                                          {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                          {QStringLiteral("HerkunftID"), herkunft},
                                          {QStringLiteral("Anzahl"), anzahl},
                                          {QStringLiteral("vonDatum"), tag(2022, 5, 31, 14)},
                                          {QStringLiteral("bisDatum"), tag(2022, 6, 4, 10)},
                                          {QStringLiteral("zuID"), 0},
                                          {QStringLiteral("abgesagt"), false},
                                          {QStringLiteral("Ausgegeben"), false}});
}

// Empty cells keep their place: "a", "" and "c" give "a||c".
QString MitKalkulation::zeile(int z) const
{
    QStringList zellen;
    for (int s = 0; s < k->Grid1->spalten(); ++s) zellen << k->Grid1->text(z, s);
    return zellen.join(QLatin1Char('|'));
}

QStringList MitKalkulation::spalte2() const
{
    QStringList texte;
    // Starts at row 2, so five rows yield three texts and two or fewer yield an empty list.
    for (int z = 2; z < k->Grid1->zeilen(); ++z) texte << k->Grid1->text(z, 2);
    return texte;
}

} // namespace kalkulationstest
