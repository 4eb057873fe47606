#include "umgebung.h"

#include "core/zustand.h"
#include "data/bestand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/sound/warnton.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

namespace ausgangstest {

namespace ctl = platform::controls;

void MitWarenausgang::SetUp()
{
    MitAuftragsfenster::SetUp();
    warehouse::registrieren();
    platform::sound::warntonZählerZurücksetzen();
    person = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Lager")},
                                                                    {QStringLiteral("Personal"), true},
                                                                    {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    core::zustand().AktuellerBenutzer = static_cast<std::int32_t>(person);
    n = auftrag({{QStringLiteral("Datum"), tag(2022, 6, 1, 8)},
                 {QStringLiteral("bisDatum"), tag(2022, 6, 3, 18)},
                 {QStringLiteral("Titel"), QStringLiteral("Sommerfest")}});
    gruppe = static_cast<long>(einfügen(QStringLiteral("Artikelgruppen"), {{QStringLiteral("Artikelgruppe"), QStringLiteral("Licht")},
                                                                          {QStringLiteral("gelöscht"), false}}));
    artikel = mietartikel(QStringLiteral("Scheinwerfer"), 0, {{QStringLiteral("Gewicht"), 2.5}, {QStringLiteral("Volumen"), 0.25}});
    teil[0] = gerät(artikel, QStringLiteral(" 1001"));
    teil[1] = gerät(artikel, QStringLiteral(" 1002"));
    teil[2] = gerät(artikel, QStringLiteral(" 4006381333931"));
    bedarf(artikel, 1, 2);
}

long MitWarenausgang::mietartikel(const QString& name, int stück, const QMap<QString, Wert>& werte)
{
    QMap<QString, Wert> v = werte;
    v.insert(QStringLiteral("Artikelbezeichnung"), name);
    v.insert(QStringLiteral("ArtikelgruppenID"), Wert(gruppe));
    v.insert(QStringLiteral("gelöscht"), false);
    const long id = static_cast<long>(einfügen(QStringLiteral("Artikelbezeichnungen"), v));
    for (int i = 0; i < stück; ++i) gerät(id);
    return id;
}

long MitWarenausgang::gerät(long artikelID, const QString& barcode)
{
    const long nr = static_cast<long>(einfügen(QStringLiteral("Einzelteile"), {{QStringLiteral("ArtikelbezeichnungID"), Wert(artikelID)},
                                                                              {QStringLiteral("Einsetzbar"), true},
                                                                              {QStringLiteral("gelöscht"), false},
                                                                              {QStringLiteral("KombiID"), 0},
                                                                              {QStringLiteral("Niederlassung"), Wert(core::zustand().StandortID)},
                                                                              {QStringLiteral("Lagerort"), QStringLiteral("A-Regal 3")},
                                                                              {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET Zusatzcode = ? WHERE InventarNr = ?"),
                   {barcode.isEmpty() ? QStringLiteral(" ") + QString::number(nr) : barcode, Wert(nr)});
    return nr;
}

void MitWarenausgang::bedarf(long artikelID, int herkunft, int anzahl, long auftragNr)
{
    einfügen(QStringLiteral("Ladeliste"), {{QStringLiteral("DetaillID"), 1},
                                          {QStringLiteral("AuftragID"), Wert(auftragNr ? auftragNr : n)},
                                          {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                          {QStringLiteral("HerkunftID"), herkunft},
                                          {QStringLiteral("Anzahl"), anzahl},
                                          {QStringLiteral("vonDatum"), tag(2022, 6, 1, 8)},
                                          {QStringLiteral("bisDatum"), tag(2022, 6, 3, 18)},
                                          {QStringLiteral("gesperrt"), QStringLiteral("0")},
                                          {QStringLiteral("zuID"), 0},
                                          {QStringLiteral("abgesagt"), false},
                                          {QStringLiteral("Ausgegeben"), false}});
}

void MitWarenausgang::ausgangÖffnen()
{
    ASSERT_TRUE(data::BestandstabelleAufbauen());
    w = static_cast<warehouse::Warenausgang*>(ausAuftragÖffnen(n, Qt::Key_F3, QStringLiteral("Warenausgang")));
    ASSERT_NE(w, nullptr);
}

void MitWarenausgang::scannen(const QString& code)
{
    tippen(w->Text1, code);
    taste(w->Text1, Qt::Key_Return);
}

void MitWarenausgang::doppelklick(QListWidget* liste, int zeile)
{
    const QPoint p = liste->visualItemRect(liste->item(zeile)).center();
    const QPoint global = liste->viewport()->mapToGlobal(p);
    for (QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent e(art, p, global, Qt::LeftButton, art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(liste->viewport(), &e);
    }
    warten();
}

QStringList MitWarenausgang::zeilen(const ctl::Gitter* g) const
{
    QStringList z;
    for (int r = 2; r < g->zeilen(); ++r) {
        QStringList zellen;
        for (int s = 0; s < g->spalten(); ++s) zellen << g->text(r, s);
        z << zellen.join(QLatin1Char('|'));
    }
    return z;
}

long long MitWarenausgang::zahl(const QString& sql, const QList<Wert>& parameter) { return wert(sql, parameter).alsGanzzahl(); }

} // namespace ausgangstest
