/*
 * Puts the database and the container window into the state a test starts from, and reads tables
 * back as strings for comparison. SetUp() stores the ids that the row helpers and the tests refer
 * to. The row helpers insert straight into the tables and bypass the window, so tests call them
 * before fensterÖffnen() when the window is to show the rows. w is null until fensterÖffnen() has
 * run; menü() and eingabe() then act like a user and wait after each step.
 */
#include "umgebung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"

#include <QAction>
#include <QLineEdit>

namespace containertest {

namespace ctl = platform::controls;

void MitContainerfenster::SetUp()
{
    MitLager::SetUp();
    warehouse::registrieren();
    person = anmelden(QStringLiteral("Lager Paul"));
    // Level 3 is the right to change containers. recht() only updates this row, so it has to
    // exist.
    einfügen(QStringLiteral("Berechtigungen"), {{QStringLiteral("AdressenID"), Wert(person)}, {QStringLiteral("Containerbearbeiten"), Wert(3)}});
    core::zustand().BerechtigungenPrüfen = true;
    gruppe = artikelgruppe(QStringLiteral("Cases"));
    kiste = mietartikel(QStringLiteral("Flightcase"), gruppe, {{QStringLiteral("Barcodeerf"), true}});
    // The numbers are stored with a leading blank, while the tests type "501" and "502" without
    // it.
    teil[0] = gerät(kiste, QStringLiteral(" 501"));
    teil[1] = gerät(kiste, QStringLiteral(" 502"));
    teil[2] = gerät(kiste, QStringLiteral(" 4006381333931"));
    kabel = mietartikel(QStringLiteral("Kabel"), gruppe);
    einfügen(QStringLiteral("Bestand"), {{QStringLiteral("ArtikelID"), Wert(kabel)}, {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("Anzahl"), 20}});
}

long MitContainerfenster::typ(const QString& name)
{
    return static_cast<long>(einfügen(QStringLiteral("Containertypen"), {{QStringLiteral("Name"), name},
                                                                        {QStringLiteral("gelöscht"), false},
                                                                        {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
}

// The container is itself an item of the article "Flightcase": ArtikelID is kiste, so SetUp() must
// have run and inventarNr should come from gerät(kiste, ...). The name is not checked against
// Containertypen; a test that needs the type adds it with typ().
long MitContainerfenster::container(const QString& name, int lfdNr, long inventarNr, long auftragID, bool gelöscht)
{
    return static_cast<long>(einfügen(QStringLiteral("Container"), {{QStringLiteral("Name"), name},
                                                                   {QStringLiteral("lfdNr"), lfdNr},
                                                                   {QStringLiteral("InventarNr"), Wert(inventarNr)},
                                                                   {QStringLiteral("ArtikelID"), Wert(kiste)},
                                                                   {QStringLiteral("HerkunftID"), 1},
                                                                   {QStringLiteral("LieferantID"), 0},
                                                                   {QStringLiteral("AuftragID"), Wert(auftragID)},
                                                                   {QStringLiteral("gesperrt"), QStringLiteral("0")},
                                                                   {QStringLiteral("gelöscht"), gelöscht}}));
}

// An inventarNr of 0 makes a row counted in bulk, any other value a single scanned item; lieferant
// 0 stands for own stock. Nothing is checked against the stock.
long MitContainerfenster::inhalt(long containerID, long artikelID, int anzahl, long inventarNr, long lieferant, bool gelöscht)
{
    return static_cast<long>(einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), Wert(containerID)},
                                                                         {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                                                         {QStringLiteral("HerkunftID"), 1},
                                                                         {QStringLiteral("Anzahl"), anzahl},
                                                                         {QStringLiteral("InventarNr"), Wert(inventarNr)},
                                                                         {QStringLiteral("LieferantID"), Wert(lieferant)},
                                                                         {QStringLiteral("Personal"), 0},
                                                                         {QStringLiteral("gesperrt"), QStringLiteral("0")},
                                                                         {QStringLiteral("gelöscht"), gelöscht}}));
}

void MitContainerfenster::recht(int stufe)
{
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET Containerbearbeiten = ? WHERE AdressenID = ?"), {Wert(stufe), Wert(person)});
}

void MitContainerfenster::fensterÖffnen()
{
    w = static_cast<warehouse::Containerbearbeiten*>(ctl::fenster(QStringLiteral("Containerbearbeiten")));
    ASSERT_NE(w, nullptr);
    ctl::zeigen(w);
    warten();
}

void MitContainerfenster::menü(QAction* eintrag)
{
    // A user cannot choose a disabled entry, so this fails instead of triggering it; the object
    // name tells which entry it was when called in a loop.
    ASSERT_TRUE(eintrag->isEnabled()) << eintrag->objectName().toStdString();
    eintrag->trigger();
    warten();
}

void MitContainerfenster::eingabe(QWidget* feld, const QString& text)
{
    // Text left from an earlier entry must not mix with the new keys; only a QLineEdit is cleared
    // here.
    if (auto* f = qobject_cast<QLineEdit*>(feld)) f->clear();
    tippen(feld, text);
    QTest::keyClick(feld, Qt::Key_Return);
    warten();
}

QStringList MitContainerfenster::container()
{
    QStringList z;
    auto rs = db().öffneRecordset(QStringLiteral("SELECT Name, lfdNr, InventarNr FROM Container WHERE gelöscht = false ORDER BY ContainerID"));
    for (; !rs.eof(); rs.nächsterDatensatz())
        z << QStringLiteral("%1 %2 %3").arg(rs.feld(0).alsText()).arg(rs.feld(1).alsGanzzahl()).arg(rs.feld(2).alsGanzzahl());
    return z;
}

// Unlike container(), this keeps deleted rows, so a row flagged deleted and a missing row can be
// told apart.
QStringList MitContainerfenster::inhalte()
{
    QStringList z;
    auto rs = db().öffneRecordset(QStringLiteral("SELECT ContainerID, Anzahl, gelöscht FROM Containerinhalt ORDER BY ContainerInhaltID"));
    for (; !rs.eof(); rs.nächsterDatensatz())
        z << QStringLiteral("%1:%2:%3").arg(rs.feld(0).alsGanzzahl()).arg(rs.feld(1).alsGanzzahl()).arg(rs.feld(2).alsBool() ? 1 : 0);
    return z;
}

} // namespace containertest
