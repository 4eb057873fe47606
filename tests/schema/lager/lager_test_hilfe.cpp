/*
 * Gives each test a fresh main database and turns its rows into strings, so that expected and
 * stored rows are compared as text. SetUp puts the new connection into the program's global state,
 * where the tests and the creators both find it, and TearDown resets that state. Values run
 * through text(), zeile() and zeilen(), so a row written by hand and a row read back take the same
 * form.
 */
#include "lager_test_hilfe.h"

namespace lagertest {

using platform::db::FeldDef;
using platform::db::TabellenDef;
using platform::db::Verbindung;
using platform::db::Wert;

void NeueDatenbank::SetUp()
{
    auto& z = core::zustand();
    z.Datenpfad = ordner.path();
    z.Arbeitsplatzname = QStringLiteral("Platz1");
    z.StandortID = 2;
    z.Datenbank = Verbindung::anlegen(pfad(QStringLiteral("Daten.mdb")));
}

void NeueDatenbank::TearDown() { core::zustandZurücksetzen(); }

void NeueDatenbank::tabelle(const QString& name, const QList<FeldDef>& felder)
{
    db().tabelleAnlegen(TabellenDef{name, felder, {}});
}

void NeueDatenbank::einfügen(const QString& tabelle, const QStringList& spalten,
                          const QList<Wert>& werte)
{
    // One question mark per column, so the values bind by position: columns a and b give ([a],
    // [b]) VALUES (?, ?). The brackets admit field names such as Steuer%.
    QStringList klammern, fragen;
    for (const QString& s : spalten) {
        klammern << "[" + s + "]";
        fragen << QStringLiteral("?");
    }
    db().ausführen("INSERT INTO [" + tabelle + "] (" + klammern.join(", ") + ") VALUES (" +
                       fragen.join(", ") + ")",
                   werte);
}

QString text(const Wert& w)
{
    // The prefix keeps the stored type visible: a whole 2 gives "i:2" and a double 2 gives "d:2",
    // so the right amount in the wrong type still fails a comparison.
    if (w.istNull()) return QStringLiteral("null");
    if (w.istGanzzahl()) return "i:" + QString::number(w.alsGanzzahl());
    if (w.istZahl()) return "d:" + QString::number(w.alsDouble(), 'g', 15);
    if (w.istText()) return "t:'" + w.alsText() + "'";
    return "b:" + QString::fromLatin1(w.alsBinär().toHex());
}

QString zeile(const QList<Wert>& werte)
{
    QStringList teile;
    for (const Wert& w : werte) teile << text(w);
    return teile.join(" | ");
}

QStringList zeilen(Verbindung& v, const QString& tabelle)
{
    QStringList ergebnis;
    auto rs = v.öffneRecordset("SELECT * FROM [" + tabelle + "]");
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        QList<Wert> werte;
        for (int i = 0; i < rs.feldAnzahl(); ++i) werte << rs.feld(i);
        ergebnis << zeile(werte);
    }
    return ergebnis;
}

} // namespace lagertest
