// Deleting a rental article, its links, and the label table.
#include "umgebung.h"

#include "data/bestand.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "core/sperren.h"
#include "core/zustand.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

#include <sqlite3.h>

namespace bestandtest {

namespace ctl = platform::controls;

// Every test starts with the group "Licht" holding the article "Spot". Failures that the window
// cannot produce by itself are forced through roh(), which changes the schema of the same database
// file.
class Artikellöschung : public MitBestandsfenster {
protected:
    long g = 0, a = 0;
    const QString kFrage = QStringLiteral("Artikel Spot wirklich löschen ?");  // the question names the article
    void SetUp() override
    {
        MitBestandsfenster::SetUp();
        g = gruppe(QStringLiteral("Licht"));
        // The name has to stay "Spot", because the question in kFrage contains it.
        a = artikel(g, QStringLiteral("Spot"));
    }
    // SQLite's own SQL on the file, through a connection of the test's own.
    int roh(const char* sql)
    {
        // The result is the first code that is not SQLITE_OK, so callers can assert on it. The
        // handle is closed on every path: SQLite may hand one out even if opening fails, and
        // closing a null handle does nothing.
        sqlite3* h = nullptr;
        int rc = sqlite3_open(pfad(QStringLiteral("Daten.mdb")).toUtf8().constData(), &h);
        if (rc == SQLITE_OK) rc = sqlite3_exec(h, sql, nullptr, nullptr, nullptr);
        sqlite3_close(h);
        return rc;
    }
    // Returns the stored mark: 0 for a live article, -1 for a deleted one.
    long gelöscht(long id)
    {
        return anzahl(QStringLiteral("SELECT gelöscht FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"), {id});
    }
};

TEST_F(Artikellöschung, MitEinzelteilNichtMöglichNachDerAbschreibungSchon)
{
    const long e = einzelteil(a);
    // The stock table is built from the individual pieces, so this has to follow the insertion of
    // the piece for the count of 1 to appear.
    data::BestandstabelleAufbauen();
    EXPECT_EQ(bestand(a), 1);
    öffnen();
    artikelZeigen(g, a);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Löschen ist nicht möglich!\n"
                                                         "Im Bestand wird auf diesen Artikel verwiesen!"));
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelLöschen));
    EXPECT_EQ(gelöscht(a), 0);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT gesperrt FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"), {a}), 0);

    // A piece that is only marked as deleted no longer counts as a reference, so the next attempt
    // gets as far as the question.
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET gelöscht = True WHERE InventarNr = ?"), {e});
    dialoge->meldungBeantworten(Knopf::nein, kFrage);
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelLöschen));
    EXPECT_EQ(gelöscht(a), 0);
    // Answering no must also spare the marked piece, whose row is removed only together with the
    // article.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile")), 1);

    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelLöschen));
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(gelöscht(a), -1);
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"), {a})
                  .alsText(),
              QStringLiteral("0"));
    // The article's row stays and is marked with -1, while its written-off pieces and its stock
    // row really disappear from their tables.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile")), 0);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Bestand WHERE ArtikelID = ?"), {a}), 0);
    // The list no longer holds it; the panel is empty.
    EXPECT_EQ(f->Combo2->count(), 0);
    EXPECT_EQ(f->Text2->text(), QString());
    EXPECT_EQ(f->List3->count(), 0);
}

TEST_F(Artikellöschung, AlleVerweiseWerdenGemeldet)
{
    einfügen(QStringLiteral("SystemZusammenstellung"), {{QStringLiteral("ArtikelID"), a}, {QStringLiteral("HerkunftID"), 1}});
    einfügen(QStringLiteral("ZugAngebote"), {{QStringLiteral("ArtikelbezeichnungID"), a},
                                              {QStringLiteral("HerkunftID"), 1},
                                              {QStringLiteral("gelöscht"), false}});
    öffnen();
    artikelZeigen(g, a);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Löschen ist nicht möglich!\n"
                                                         "In der Sytemzusammenstellung wird auf diesen Artikel verwiesen!"));
    // Both messages are expected from a single attempt: the check does not stop at the first
    // reference, so the user learns of every obstacle at once.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Löschen dieses Artikels ist nicht zulässig\n"
                                                         "solange Angebote zu diesem Artikel zugeordnet sind !\n"
                                                         "Löschen Sie zuerst alle Angebote zu diesem Artikel !"));
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelLöschen));
    EXPECT_EQ(gelöscht(a), 0);
}

TEST_F(Artikellöschung, ZubehörUndLinksGehenMitDateienErstNachDemSpeichern)
{
    const long anderer = artikel(g, QStringLiteral("Fluter"));
    einfügen(QStringLiteral("Zubehör"), {{QStringLiteral("zuArtikelID"), anderer},
                                          {QStringLiteral("ZuHerkunftID"), 1},
                                          {QStringLiteral("ArtikelID"), a},
                                          {QStringLiteral("HerkunftID"), 1},
                                          {QStringLiteral("gelöscht"), false}});
    // The accessory links run in both directions: "Spot" belongs to "Fluter" and "Fluter" to
    // "Spot". Deleting "Spot" has to mark both rows, hence the count of 2 at the end.
    einfügen(QStringLiteral("Zubehör"), {{QStringLiteral("zuArtikelID"), a},
                                          {QStringLiteral("ZuHerkunftID"), 1},
                                          {QStringLiteral("ArtikelID"), anderer},
                                          {QStringLiteral("HerkunftID"), 1},
                                          {QStringLiteral("gelöscht"), false}});
    const QString datei = pfad(QStringLiteral("handbuch.pdf"));
    {
        // The inner block closes the file before the window gets to work on it, so it is complete
        // on disk and not held open by the test.
        QFile d(datei);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("%PDF");
    }
    einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), QStringLiteral("Handbuch")},
                                        {QStringLiteral("Pfad"), datei},
                                        {QStringLiteral("HerkunftID"), 13},
                                        {QStringLiteral("BezugID"), a},
                                        {QStringLiteral("gelöscht"), false}});
    const QString zubehör = QStringLiteral("Dieser Artikel ist als Zubehör für andere Artikel angegeben!\n"
                                           "Diese Verknüpfungen werden ebenfalls gelöscht.\nFortfahren?");
    const QString links = QStringLiteral("Zu diesem Datensatz sind Links eingerichtet !\n"
                                         "Sollen die Linkinformationen innerhalb der Datenbank gelöscht werden?");
    const QString dateifrage = QStringLiteral("Soll die verknüpfte Datei:\n\"") + datei +
                               QStringLiteral("\"\nebenfalls gelöscht werden ?");
    öffnen();
    artikelZeigen(g, a);

    // No to the accessory question keeps everything.
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    dialoge->meldungBeantworten(Knopf::nein, zubehör);
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelLöschen));
    EXPECT_EQ(gelöscht(a), 0);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Zubehör WHERE gelöscht = True")), 0);

    // A write that fails half-way deletes nothing, the file neither.
    ASSERT_EQ(roh("CREATE TRIGGER nein BEFORE UPDATE ON Zubehör BEGIN SELECT RAISE(ABORT, 'nein'); END"), SQLITE_OK);
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    dialoge->meldungBeantworten(Knopf::ja, zubehör);
    // All questions are answered before the first write. The order is deletion, accessories,
    // links, file, and a no to the accessories ends the attempt before the later ones.
    dialoge->meldungBeantworten(Knopf::ja, links);
    dialoge->meldungBeantworten(Knopf::ja, dateifrage);
    dialoge->meldungBeantworten(Knopf::ok);
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelLöschen));
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::kritisch);
    // The file is removed only after the database has accepted the changes. A deleted file could
    // not be brought back by a rollback.
    EXPECT_TRUE(QFile::exists(datei));
    EXPECT_EQ(gelöscht(a), 0);
    // The link rows are unmarked as well, although the trigger blocks only the accessory table:
    // the writes succeed or fail together.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Links WHERE gelöscht = True")), 0);
    EXPECT_EQ(f->artikelID(), a);
    // The trigger has to go, or the third attempt would fail in the same way as the second.
    ASSERT_EQ(roh("DROP TRIGGER nein"), SQLITE_OK);

    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    dialoge->meldungBeantworten(Knopf::ja, zubehör);
    dialoge->meldungBeantworten(Knopf::ja, links);
    dialoge->meldungBeantworten(Knopf::ja, dateifrage);
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelLöschen));
    EXPECT_EQ(gelöscht(a), -1);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Zubehör WHERE gelöscht = True")), 2);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Links WHERE gelöscht = True")), 1);
    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_EQ(f->Combo2->count(), 1);
}

TEST_F(Artikellöschung, AnderswoGesperrterArtikelBleibt)
{
    öffnen();
    artikelZeigen(g, a);
    // The lock is set after the article is already on display, so the deletion itself has to look
    // for it and cannot rely on what was loaded.
    ASSERT_TRUE(alsZweiter([&] { return core::DatensatzSperren(QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("ArtikelbezeichnungID"), a); }));
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ2")));
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelLöschen));
    EXPECT_EQ(gelöscht(a), 0);
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"), {a})
                  .alsText(),
              QStringLiteral("PLATZ2"));
}

TEST_F(Artikellöschung, BarcodeTabelleHältGenauDieLebendenTeileNachBarcode)
{
    // The apostrophe in the name would end a string literal early if the name were pasted into the
    // SQL text.
    const long b = artikel(g, QStringLiteral("O'Neil Spot"));
    einzelteil(b, {{QStringLiteral("Zusatzcode"), QStringLiteral(" 300")}, {QStringLiteral("Barcodevergeben"), true}});
    einzelteil(b, {{QStringLiteral("Zusatzcode"), QStringLiteral(" 1200")}});
    // Neither this deleted piece nor the piece of the other article below may reach the table.
    einzelteil(b, {{QStringLiteral("Zusatzcode"), QStringLiteral(" 999")}, {QStringLiteral("gelöscht"), true}});
    einzelteil(a, {{QStringLiteral("Zusatzcode"), QStringLiteral(" 5")}});
    // This row stands for an earlier run. It must vanish, since the table is replaced and not
    // added to.
    einfügen(QStringLiteral("Barcodes"), {{QStringLiteral("InventarNr"), QStringLiteral("x17")}});
    öffnen();
    EXPECT_FALSE(f->ArtikelBarcodeTabelle->isEnabled());
    artikelZeigen(g, b);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Barcodes wurden in die Tabelle eingetragen."));
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelBarcodeTabelle));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Meldung"));
    // The codes sort as text, so " 1200" comes before " 300".
    auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Barcodes ORDER BY InventarNr"));
    QStringList zeilen;
    for (; !rs.eof(); rs.nächsterDatensatz())
        zeilen << rs.feld(QStringLiteral("InventarNr")).alsText() + QLatin1Char('|') +
                      rs.feld(QStringLiteral("Artikelbezeichnung")).alsText() + QLatin1Char('|') +
                      rs.feld(QStringLiteral("Barcodevergeben")).alsText();
    EXPECT_EQ(zeilen, (QStringList{QStringLiteral(" 1200|O'Neil Spot|0"), QStringLiteral(" 300|O'Neil Spot|-1")}));

    // Refused by the file: the old rows stay and no success is claimed.
    db() = Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")), false, true);
    dialoge->meldungBeantworten(Knopf::ok);
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelBarcodeTabelle));
    EXPECT_TRUE(dialoge->angezeigt().back().text.endsWith(QStringLiteral("FehlerNr:  3027")));
    // Both rows of the successful run are still there, so the failed run did not leave the table
    // emptied.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Barcodes")), 2);
}

TEST_F(Artikellöschung, LinksDesArtikels)
{
    öffnen();
    artikelZeigen(g, a);
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelLinksNeu, f->ArtikelLinks));
    ctl::Fenster* editor = ctl::fenster(QStringLiteral("LinksErstellen"));
    ASSERT_TRUE(editor->isVisible());
    // The editor receives its target through two labels: the kind of record, 13 as in the link
    // rows of these tests, and the article's id.
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("Herkunft"))->text(), QStringLiteral("13"));
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("Bezug"))->text(), QString::number(a));
    EXPECT_FALSE(core::zustand().Änderungsmodus);

    // "Anzeigen" needs a live link found by the last load.
    EXPECT_FALSE(f->ArtikelLinksAnzeigen->isEnabled());
    einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), QStringLiteral("Handbuch")},
                                        {QStringLiteral("Pfad"), QStringLiteral("/tmp/h.pdf")},
                                        {QStringLiteral("HerkunftID"), 13},
                                        {QStringLiteral("BezugID"), a},
                                        {QStringLiteral("gelöscht"), false}});
    // The link was inserted past the window, so the article has to be loaded again before the menu
    // entry becomes available.
    artikelZeigen(g, a);
    f->Combo2_Click();
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelLinksAnzeigen, f->ArtikelLinks));
    ctl::Fenster* liste = ctl::fenster(QStringLiteral("LinksAnzeigen"));
    ASSERT_TRUE(liste->isVisible());
    auto* links = liste->findChild<QListWidget*>(QStringLiteral("List1"));
    ASSERT_EQ(links->count(), 1);
    EXPECT_EQ(ctl::textAus(links->item(0)->text()), QStringLiteral("Handbuch"));
}

TEST_F(Artikellöschung, FehlgeschlagenerBestandsaufbauLöschtNichtsUndMeldetNachDerTransaktion)
{
    // The piece is already marked as deleted, so it does not block the deletion, but its row would
    // be removed along with the article.
    const long weg = einzelteil(a, {{QStringLiteral("gelöscht"), true}});
    öffnen();
    artikelZeigen(g, a);
    // Without this view the rebuilding of the stock table fails in the middle of the deletion.
    ASSERT_EQ(roh("DROP VIEW Bestand2"), SQLITE_OK);
    // It starts as true so that the check below also fails if the message never appears and the
    // hook never sets it.
    bool inTransaktion = true;
    dialoge->beimAnzeigen = [&](const platform::dialogs::Anzeige& anzeige) {
        // Only the message about the stock table is examined; the question shown before it leaves
        // the variable alone. A message shown inside the transaction would keep it open until the
        // user answers.
        if (anzeige.text.endsWith(QStringLiteral("Bestandstabelle"))) inTransaktion = db().inTransaktion();
    };
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral(" 3078\nBestandstabelle"));
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelLöschen));
    EXPECT_FALSE(inTransaktion);
    EXPECT_EQ(gelöscht(a), 0);
    // The written-off piece is still there, so its removal was rolled back together with the mark
    // on the article.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE InventarNr = ?"), {weg}), 1);
    EXPECT_EQ(f->artikelID(), a);
    // The lock taken for the deletion is given back.
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"), {a})
                  .alsGetrimmterText(),
              QStringLiteral("0"));
}

} // namespace bestandtest
