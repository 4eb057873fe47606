/*
 * Gives the tests of the goods receipt window their starting point and their hands on the window.
 * SetUp fills the database and sets the global settings, öffnen reaches the window by a key press
 * in the Schaltzentrale and keeps it in w, and zeile and adresse add rows that a test needs beyond
 * the basics. Basket lines are best stored before öffnen, since the window shows the basket when
 * it opens. TearDown takes back the identification hook, which points into the fixture.
 */
#include "purchasing/wareneingang/umgebung.h"

#include "core/zustand.h"
#include "data/personal.h"
#include "platform/controls/gitter.h"
#include "purchasing/einkauf.h"
#include "shell/schaltzentrale.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

namespace eingangstest {

namespace ctl = platform::controls;
using platform::db::Wert;

void MitWareneingang::SetUp()
{
    // The base comes first, because the inserts below need its database.
    MitFensterdatenbank::SetUp();
    shell::registrieren();
    purchasing::registrieren();
    // These settings are global and tests change them, for example by turning AutomatischeBuchung
    // off without restoring it, so each test gets them set anew here.
    auto& z = core::zustand();
    z.AktuellerBenutzer = 0;
    z.AutomatischeBuchung = true;
    // With 0 % these are the only rates a basket line may carry: booking refuses a line at 16 % or
    // 5 %.
    z.Mehrwertsteuersatz = 19;
    z.ErmäßigterSteuersatz = 7;
    z.Währungszeichen = QStringLiteral("€");
    holzmann = adresse(QStringLiteral("Holzmann"), true, false);
    spedition = adresse(QStringLiteral("Spedition"), true, false);
    peters = adresse(QStringLiteral("Peters"), false, true);
    quast = adresse(QStringLiteral("Quast"), false, true);
    werkzeug = static_cast<long>(einfügen(QStringLiteral("ArtikelgruppenEinkauf"),
                                          {{QStringLiteral("Artikelgruppe"), QStringLiteral("Werkzeug")}, {QStringLiteral("gelöscht"), 0}}));
    büro = static_cast<long>(einfügen(QStringLiteral("ArtikelgruppenEinkauf"),
                                      {{QStringLiteral("Artikelgruppe"), QStringLiteral("Büro")}, {QStringLiteral("gelöscht"), 0}}));
    auto artikel = [&](const QString& name, long gruppe, int einheit, double länge, int gelöscht = 0) {
        return static_cast<long>(einfügen(QStringLiteral("Artikel"), {{QStringLiteral("Artikel"), name},
                                                                      {QStringLiteral("ArtikelgruppenID"), Wert(gruppe)},
                                                                      {QStringLiteral("MengeneinheitsID"), einheit},
                                                                      {QStringLiteral("Länge"), länge},
                                                                      {QStringLiteral("gelöscht"), gelöscht},
                                                                      {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    };
    schraube = artikel(QStringLiteral("Schraube"), werkzeug, 1, 0);
    dübel = artikel(QStringLiteral("Dübel"), werkzeug, 1, 0);
    kabel = artikel(QStringLiteral("Kabel"), werkzeug, 3, 2.5);
    // The only tier of Schraube at the start, so tests can find it by ArtikelID alone. Its 0.25
    // also shows whether a failed booking left the offer unchanged.
    einfügen(QStringLiteral("AngeboteEinkauf"), {{QStringLiteral("ArtikelID"), Wert(schraube)},
                                                 {QStringLiteral("LieferantID"), Wert(holzmann)},
                                                 {QStringLiteral("ab"), 1},
                                                 {QStringLiteral("Preis"), 0.25},
                                                 {QStringLiteral("gelöscht"), false}});
    antwort = peters;
    // The callback reads antwort at the time of the question, so a test can still choose another
    // staff member after SetUp.
    data::setzePersonalfrage([this] { return antwort; });
}

void MitWareneingang::TearDown()
{
    // The callback holds this and must not outlive the fixture.
    data::setzePersonalfrage({});
    MitFensterdatenbank::TearDown();
}

// Valid only once öffnen has set w; before that w is null.
QMenuBar* MitWareneingang::menüleiste() const { return w->Menüleiste; }

// Returns the new ID. For a supplier, tests expect the account 70000 plus this ID.
long MitWareneingang::adresse(const QString& suchname, bool lieferant, bool personal)
{
    return static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), suchname},
                                                                   {QStringLiteral("Lieferant"), lieferant},
                                                                   {QStringLiteral("Personal"), personal},
                                                                   {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
}

// Stores the values as given and does not work out betrag: a cost line of 5.00 at 19 % is passed
// with 5.95. In zahlung, 0 is cash, 1 invoice and -1 no mode chosen. A negative personal stands
// for peters, as a default argument cannot name a member.
long MitWareneingang::zeile(long artikel, int anzahl, double preis, double steuer, long lieferant, int zahlung, double betrag,
                            bool anVerleih, long personal, const QString& text)
{
    // Read once, so both dates agree even if midnight passes; tests that need fixed dates update
    // the row afterwards.
    const QDate heute = QDate::currentDate();
    return static_cast<long>(einfügen(QStringLiteral("Wareneingangskorb"),
                                      {{QStringLiteral("ArtikelID"), Wert(artikel)},
                                       {QStringLiteral("AngebotID"), 0},
                                       {QStringLiteral("Anzahl"), anzahl},
                                       {QStringLiteral("Länge"), 1.0},
                                       {QStringLiteral("Breite"), 1.0},
                                       {QStringLiteral("Höhe"), 1.0},
                                       {QStringLiteral("Preis"), preis},
                                       {QStringLiteral("Steuer%"), steuer},
                                       {QStringLiteral("LieferantID"), Wert(lieferant)},
                                       {QStringLiteral("BestellID"), 0},
                                       {QStringLiteral("anVerleih"), anVerleih},
                                       {QStringLiteral("Text"), text},
                                       {QStringLiteral("LieferDatum"), Wert(heute)},
                                       {QStringLiteral("RechnungsDatum"), Wert(heute)},
                                       {QStringLiteral("Zahlung"), zahlung},
                                       {QStringLiteral("AdressenID"), Wert(personal < 0 ? peters : personal)},
                                       {QStringLiteral("Betrag"), betrag}}));
}

// A failed ASSERT leaves only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
void MitWareneingang::öffnen()
{
    ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"));
    ASSERT_NE(menü, nullptr);
    ctl::zeigen(menü);
    warten();
    auto* box = menü->findChild<QLineEdit*>(QStringLiteral("Text1"));
    ASSERT_NO_FATAL_FAILURE(taste(box, Qt::Key_E, QStringLiteral("e")));
    warten();
    // Not a failure here: w stays null, and a test that needs the window checks it.
    if (!ctl::istGeladen(QStringLiteral("WareneingangEinkauf"))) return;
    w = static_cast<purchasing::WareneingangEinkauf*>(ctl::fenster(QStringLiteral("WareneingangEinkauf")));
    warten();
}

void MitWareneingang::wiederAktivieren()
{
    ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"));
    QApplication::setActiveWindow(menü);
    // Lets the change of window be processed before w is activated again.
    warten();
    QApplication::setActiveWindow(w);
    warten();
}

// A basket line reads like "10|Schraube|0.3330|3.3300". The sum row counts too, so three basket
// lines give four entries; a grid without rows from 2 on gives an empty list.
QStringList MitWareneingang::gitter(const platform::controls::Gitter* g, int spalten)
{
    QStringList z;
    for (int r = 2; r < g->zeilen(); ++r) {
        QStringList zellen;
        for (int s = 0; s < spalten; ++s) zellen << g->text(r, s);
        z << zellen.join(QLatin1Char('|'));
    }
    return z;
}

} // namespace eingangstest
