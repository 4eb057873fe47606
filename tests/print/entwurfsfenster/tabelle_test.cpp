// The article table in the designer, on a new database with an order and a
// printer 200 mm wide: the table element of a page made with its defaults,
// the default column set of a document without columns (once, also with two
// workstations), the property rows, the column grid per document, the
// preview of the document itself, and the property editors of the table.
#include "entwurfsfenster_umgebung.h"

#include "print/entwerfen/intern.h"

#include "platform/dialogs/skript.h"
#include "support/roh.h"
#include "upgrade/upgrade.h"

#include <QComboBox>
#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace entwurfstest;
namespace dlg = platform::dialogs;

class Artikeltabelle : public Entwerfen {
protected:
    pp::AufzeichnungsZiel drucker200{QSizeF(200, 287)};

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Entwerfen::SetUp());
        druckerersatz.reset();
        druckerersatz.emplace(drucker200);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        core::zustand().Währungszeichen = u8("€");
    }

    // Takes the design's tables away (marked deleted, with a language that
    // a new table must not take over), the document's columns and the
    // design's parts.
    static void tabelleEntfernen(int entwurf, int druckNr)
    {
        db().ausführen(QStringLiteral("UPDATE Druckelemente SET gelöscht = True, Sprache = 4 WHERE EntwurfID = ? AND "
                                      "Typ = 200"),
                       {entwurf});
        db().ausführen(QStringLiteral("DELETE FROM Tabellendruck WHERE DruNr = ?"), {druckNr});
        db().ausführen(QStringLiteral("DELETE FROM Druckunterelemente WHERE EntwurfID = ?"), {entwurf});
    }
    // The rows of a query, fields joined by "|".
    static QStringList reihen(const QString& sql)
    {
        QStringList z = testumgebung::zeilen(db(), {sql});
        for (QString& r : z)
            r = r.mid(sql.size() + 1);
        return z;
    }
    static QStringList spaltenzeilen(int druckNr)
    {
        return reihen(QStringLiteral("SELECT [left], width, Name, DruNr, Zeilenhöhe, Ausrichtung, gesperrt, FeldID FROM "
                                     "Tabellendruck WHERE DruNr = %1 ORDER BY [left]")
                          .arg(druckNr));
    }
    static QString ids(int druckNr)
    {
        return reihen(QStringLiteral("SELECT ID FROM Tabellendruck WHERE DruNr = %1 ORDER BY [left]").arg(druckNr))
            .join(QLatin1Char(','));
    }
    // Rows 2 and up of the column grid, the five cells joined by TAB.
    QStringList spaltengitter() const
    {
        QStringList z;
        for (int r = 2; r < d->Spaltentabelle->zeilen(); ++r) {
            QStringList zellen;
            for (int c = 0; c < 5; ++c)
                zellen << d->Spaltentabelle->text(r, c);
            z << zellen.join(QLatin1Char('\t'));
        }
        return z;
    }
    // The ids of the document's columns, as the grid's last cells show them.
    static QStringList idzellen(int druckNr)
    {
        QStringList z;
        for (const QString& id : reihen(QStringLiteral("SELECT ID FROM Tabellendruck WHERE DruNr = %1 ORDER BY [left]")
                                            .arg(druckNr)))
            z << QLatin1Char(' ') + id;
        return z;
    }
    void tabelleZeigen()
    {
        ASSERT_TRUE(menü(d->hinzufügen(200)));
        ASSERT_EQ(d->Label11->text(), QStringLiteral("200"));
    }
    QStringList vorschautexte() const
    {
        QStringList z;
        for (const pp::Vorgang& v : seite.vorgänge()) {
            if (v.art == pp::Vorgangsart::Löschen)
                z.clear();
            else if (v.art == pp::Vorgangsart::Text)
                z << v.text;
        }
        return z;
    }
    void zelleKlicken(int zeile)
    {
        ctl::Gitter* g = d->Eigentabelle;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(zeile, 1)).center());
        warten();
    }
    Wert element(const char* feld) const
    {
        return wert(QStringLiteral("SELECT %1 FROM Druckelemente WHERE ElementID = ?").arg(u8(feld)),
                    {d->Label8->text().toLongLong()});
    }
};

// The order confirmation without its table: a new element with the
// defaults (no deleted row taken over), the ten price columns with the
// currency, the property rows, the grid in millimetres of the 200 mm page and
// the confirmation's own table in the preview; shown again, nothing is
// written.
TEST_F(Artikeltabelle, NeueTabelleMitVorgabespalten)
{
    ASSERT_NO_FATAL_FAILURE(öffnen(3, 12));
    tabelleEntfernen(12, 3);
    const long long größte = wert(QStringLiteral("SELECT Max(ElementID) FROM Druckelemente")).alsGanzzahl();
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen());

    const long long id = d->Label8->text().toLongLong();
    EXPECT_EQ(id, größte + 1);
    EXPECT_EQ(reihen(QStringLiteral("SELECT EntwurfID, Typ, Elementname, gelöscht, top, [left], height, width, [Text], "
                                    "Font, Fontbold, Fontkursiv, Fontunderlined, Fontsize, Forecolor, Seite1, Sprache "
                                    "FROM Druckelemente WHERE ElementID = %1")
                         .arg(id)),
              QStringList{QStringLiteral("12|200|Artikeltabelle|0|110|20|155|1|Ja|Arial|0|0|0|8|0|-1|")});
    EXPECT_EQ(spaltenzeilen(3), (QStringList{
                                    u8("1|0|Pos.|3|5|2|0|0"),       u8("2|3.5|Anz.|3|5|2|0|1"),
                                    u8("3|35|Artikel|3|5|0|0|2"),   u8("4|5|vom|3|5|0|0|3"),
                                    u8("5|5|bis|3|5|0|0|4"),        u8("6|5|Tage|3|5|2|0|5"),
                                    u8("7|7|Preis (€)|3|5|1|0|6"),  u8("8|8|Rabatt (%)|3|5|1|0|7"),
                                    u8("9|8|Rabatt (€)|3|5|1|0|8"), u8("10|8|Betrag|3|5|1|0|9"),
                                }));
    EXPECT_EQ(gitter(), (QStringList{u8("Schriftart Tabelle\tArial"), u8("Rand oben(mm)\t110,0"),
                                     u8("Rand links(mm)\t20,0"), u8("maximale Höhe(mm)\t155,0"),
                                     u8("mit Gitternetz\tJa"), u8("Zeilenhöhe (mm)\t 5"), u8("Inhaltsangaben\tJa"),
                                     u8("Sprachauswahl\tDeutsch")}));
    for (int z = 1; z <= 8; ++z)
        EXPECT_EQ(d->Eigentabelle->zeilenhöhe(z), 250) << z;
    EXPECT_EQ(d->Hintergrund->title(), QStringLiteral("Eigenschaften der Artikeltabelle"));
    EXPECT_TRUE(d->Hintergrund->isVisible() && d->Frame3->isVisible() && d->Eigentabelle->isVisible()
                && d->Spaltentabelle->isVisible());

    const QStringList kopf = {u8("Überschriften"), u8("Inhalt"), u8("Spaltenbreite (mm)"), u8("Ausrichtung"), QString()};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(d->Spaltentabelle->text(0, c), kopf[c]);
    const QStringList i = idzellen(3);
    ASSERT_EQ(i.size(), 10);
    EXPECT_EQ(spaltengitter(), (QStringList{
                                   u8("Pos.\tPosition\t0,0\tzentriert\t") + i[0],
                                   u8("Anz.\tAnzahl\t7,0\tzentriert\t") + i[1],
                                   u8("Artikel\tRechnungstext\t70,0\tlinks\t") + i[2],
                                   u8("vom\tDatum\t10,0\tlinks\t") + i[3],
                                   u8("bis\tDatum\t10,0\tlinks\t") + i[4],
                                   u8("Tage\tAnzahl berechnete Tage\t10,0\tzentriert\t") + i[5],
                                   u8("Preis (€)\tPreis / Stck. und Tag\t14,0\trechts\t") + i[6],
                                   u8("Rabatt (%)\tProzentsatz\t16,0\trechts\t") + i[7],
                                   u8("Rabatt (€)\tBetrag\t16,0\trechts\t") + i[8],
                                   u8("Betrag\tBetrag\t16,0\trechts\t") + i[9],
                               }));
    EXPECT_EQ(d->Spaltentabelle->zeilenhöhe(0), 270);
    EXPECT_EQ(d->Spaltentabelle->zeilenhöhe(1), 1);
    EXPECT_EQ(d->Spaltentabelle->zeilenhöhe(11), 270);
    EXPECT_TRUE(d->Frame4->isVisible());
    EXPECT_TRUE(liste().contains(QStringLiteral("Artikeltabelle")));
    // The preview draws the confirmation's table with the new headings and
    // its position, never a working-hours table.
    const QStringList texte = vorschautexte();
    EXPECT_TRUE(texte.contains(u8("Rabatt (€)")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Techniker")));
    EXPECT_FALSE(texte.contains(QStringLiteral("Stunden")));

    // Shown again: the same element, no further row.
    const int elemente = wert(QStringLiteral("SELECT Count(*) FROM Druckelemente")).alsInt();
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen());
    EXPECT_EQ(d->Label8->text().toLongLong(), id);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Druckelemente")).alsInt(), elemente);
    EXPECT_EQ(spaltenzeilen(3).size(), 10);
    EXPECT_EQ(spaltengitter().size(), 10);
    EXPECT_EQ(d->Eigentabelle->zeilen(), 9);
    EXPECT_TRUE(dialoge.prüfen());
}

// The loss values get their two columns and the factory parts of their
// table; the withdrawal voucher has no default set: row 6 empty, rows 7 and
// 8 in their places; the set that another workstation wrote meanwhile is
// shown, not written again.
TEST_F(Artikeltabelle, VorgabenJeEntwurf)
{
    ASSERT_NO_FATAL_FAILURE(öffnen(22, 22));
    tabelleEntfernen(22, 22);
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen());
    const long long id = d->Label8->text().toLongLong();
    EXPECT_EQ(spaltenzeilen(22), (QStringList{u8("1|65|Artikel|22|5|0|0|1"), u8("2|20|Betrag|22|5|1|0|2")}));
    EXPECT_EQ(reihen(QStringLiteral("SELECT ElementID, EntwurfID, Elementname, TypID FROM Druckunterelemente WHERE "
                                    "EntwurfID = 22 ORDER BY TypID")),
              (QStringList{QStringLiteral("%1|22|Überschrift|3").arg(id), QStringLiteral("%1|22|Tabelle|4").arg(id)}));
    const QStringList i = idzellen(22);
    ASSERT_EQ(i.size(), 2);
    EXPECT_EQ(spaltengitter(), (QStringList{u8("Artikel\tArtikel\t130,00\tlinks\t") + i[0],
                                            u8("Betrag\tBetrag\t40,00\trechts\t") + i[1]}));
    EXPECT_TRUE(d->Frame4->isVisible());
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen());
    EXPECT_EQ(spaltenzeilen(22).size(), 2);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Druckunterelemente WHERE EntwurfID = 22")), Wert(2));

    ASSERT_NO_FATAL_FAILURE(öffnen(19, 10));
    tabelleEntfernen(10, 19);
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen());
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr = 19")), Wert(0));
    EXPECT_EQ(gitter().mid(4), (QStringList{u8("mit Gitternetz\tJa"), u8("Zeilenhöhe (mm)\t"),
                                            u8("Inhaltsangaben\tJa"), u8("Sprachauswahl\tDeutsch")}));
    EXPECT_EQ(d->Spaltentabelle->zeilen(), 2);

    // Both workstations find the stocktaking valuation without columns; the
    // other one writes its set first.
    ASSERT_NO_FATAL_FAILURE(öffnen(23, 23));
    tabelleEntfernen(23, 23);
    auto zweite = platform::db::Verbindung::öffnen(db().datei());
    const auto leer = [](platform::db::Verbindung& v) {
        return v.einzelwert(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr = 23")).alsInt() == 0;
    };
    ASSERT_TRUE(leer(db()) && leer(zweite));
    EXPECT_TRUE(print::entwerfen::VorgabespaltenSchreiben(zweite, 23, 23, 9000));
    EXPECT_FALSE(print::entwerfen::VorgabespaltenSchreiben(db(), 23, 23, 9001));
    zweite.schließen();
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen());
    EXPECT_EQ(spaltenzeilen(23),
              (QStringList{u8("1|30|Artikel|23|5|1|0|1"), u8("2|15|Inventarnummer|23|5|1|0|2"),
                           u8("3|13|Einkauf|23|5|1|0|3"), u8("4|13|abgeschrieben|23|5|1|0|4"),
                           u8("5|13|Buchwert|23|5|1|0|5")}));
    EXPECT_EQ(spaltengitter().size(), 5);
    EXPECT_EQ(reihen(QStringLiteral("SELECT ElementID, TypID FROM Druckunterelemente WHERE EntwurfID = 23 AND "
                                    "ElementID = 9000 ORDER BY TypID")),
              (QStringList{QStringLiteral("9000|2"), QStringLiteral("9000|3"), QStringLiteral("9000|4")}));
    EXPECT_TRUE(dialoge.prüfen());
}

// The grid per document: widths with one or two decimals, contents by
// place or field, alignment words; the loss voucher with heading and
// content only; the working-hours proof switches the parts of component
// lines and areas off.
TEST_F(Artikeltabelle, SpaltengitterJeDokument)
{
    struct Spalte {
        const char* name;
        double width;
        int ausrichtung;
        int feldID;
    };
    struct Fall {
        int druckNr, entwurf;
        QList<Spalte> spalten;
        QStringList gezeigt;  // without the id cell
    };
    const Fall fälle[] = {
        {0, 11, {{"Pos.", 5, 2, 0}, {"Menge", 10, 1, 7}, {"Steuer", 10.25, 3, 10}},
         {u8("Pos.\tPosition\t10,0\tzentriert"), u8("Menge\tAnzahl\t20,0\trechts"), u8("Steuer\t\t20,5\t")}},
        {1, 4, {{"a", 1, 0, 2}, {"b", 1, 0, 1}, {"c", 1, 0, 1}, {"d", 1, 0, 1}, {"e", 1, 0, 1}, {"f", 1, 0, 1},
                {"g", 1, 0, 1}, {"h", 1, 0, 1}, {"i", 1, 0, 1}, {"j", 1, 0, 1}},
         {u8("a\tRechnungstext\t2,0\tlinks"), u8("b\tAnzahl\t2,0\tlinks"), u8("c\tDatum\t2,0\tlinks"),
          u8("d\tDatum\t2,0\tlinks"), u8("e\tAnzahl Tage\t2,0\tlinks"), u8("f\tPreis\t2,0\tlinks"),
          u8("g\tRabatt (%)\t2,0\tlinks"), u8("h\tRabatt (€)\t2,0\tlinks"), u8("i\tBetrag\t2,0\tlinks"),
          u8("j\t\t2,0\tlinks")}},
        {15, 6, {{"x", 8, 2, 9}, {"y", 8, 2, 1}, {"z", 8, 2, 4}},
         {u8("x\tAnzahl\t16,0\tzentriert"), u8("y\t\t16,0\tzentriert"), u8("z\tBestellnr.\t16,0\tzentriert")}},
        {20, 20, {{"Anzahl", 10, 2, 1}, {"Volumen", 7.5, 1, 4}},
         {u8("Anzahl\tAnzahl\t20,00\tzentriert"), u8("Volumen\tVolumen\t15,00\trechts")}},
        {25, 25, {{"Von", 20, 1, 1}, {"Lohn", 20, 1, 6}},
         {u8("Von\t von Datum\t40,00\trechts"), u8("Lohn\t Lohn/Stunde\t40,00\trechts")}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.druckNr);
        ASSERT_NO_FATAL_FAILURE(öffnen(f.druckNr, f.entwurf));
        db().ausführen(QStringLiteral("DELETE FROM Tabellendruck WHERE DruNr = ?"), {f.druckNr});
        int left = 0;
        for (const Spalte& s : f.spalten)
            einfügen("Tabellendruck", {{"left", ++left}, {"width", s.width}, {"Name", u8(s.name)},
                                       {"DruNr", f.druckNr}, {"Zeilenhöhe", 4.5}, {"Ausrichtung", s.ausrichtung},
                                       {"gesperrt", "0"}, {"FeldID", s.feldID}});
        ASSERT_NO_FATAL_FAILURE(tabelleZeigen());
        QStringList erwartet;
        const QStringList i = idzellen(f.druckNr);
        for (int n = 0; n < f.gezeigt.size(); ++n)
            erwartet << f.gezeigt[n] + QLatin1Char('\t') + i.value(n);
        EXPECT_EQ(spaltengitter(), erwartet);
        EXPECT_EQ(gitter().value(5), u8("Zeilenhöhe (mm)\t 4.5"));
    }
    // The proof's parts of component lines and areas are off.
    for (QWidget* w : {static_cast<QWidget*>(d->Label13), static_cast<QWidget*>(d->Label16),
                       static_cast<QWidget*>(d->Backcolor[0]), static_cast<QWidget*>(d->Backcolor[2]),
                       static_cast<QWidget*>(d->Text2)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(d->Label13->text().isEmpty() && d->Label16->text().isEmpty() && d->Text2->text().isEmpty());
    EXPECT_TRUE(d->Label15->isEnabled() && d->Backcolor[1]->isEnabled());
    // The proof is drawn by its own routine.
    EXPECT_TRUE(vorschautexte().contains(QStringLiteral("Lohn")));

    // The loss voucher's built-in columns: heading and content only.
    ASSERT_NO_FATAL_FAILURE(öffnen(24, 24));
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen());
    EXPECT_EQ(spaltengitter(),
              (QStringList{u8("Anzahl\tAnzahl\t\t\t"), u8("Artikel\tArtikel\t\t\t"),
                           u8("InventarNr\tInventarnummer\t\t\t"), u8("Wert\tWert\t\t\t"), u8("Betrag\tBetrag\t\t\t"),
                           u8("Kommentar\t Eingeben \t\t\t")}));
    EXPECT_EQ(d->Eigentabelle->zeilen(), 7);
    EXPECT_TRUE(d->Frame4->isVisible());
    EXPECT_TRUE(dialoge.prüfen());
}

// The in-place box over a cell of the grid: rows 270 twips, row 1 one twip.
TEST_F(Artikeltabelle, EingabefeldUeberDerZelle)
{
    ASSERT_NO_FATAL_FAILURE(öffnen(0, 11));
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen());
    const QRectF g = *ctl::twipsGeometrie(d->Spaltentabelle);
    d->Spaltentabelle->setCurrentCell(3, 2);
    d->Eingabe2anzeigen();
    const QRectF box = *ctl::twipsGeometrie(d->Eingabe2);
    EXPECT_EQ(box, QRectF(g.left() + 4050, g.top() + 591, 1700, 270));
    EXPECT_TRUE(d->Eingabe2->isVisible());
    EXPECT_EQ(d->Eingabe2->text(), d->Spaltentabelle->text(3, 2));
    EXPECT_EQ(d->Eingabe2->selectedText(), d->Spaltentabelle->text(3, 2));
}

// The property rows of the table by clicks and keys: grid lines, the row
// height of every column, the contents lines, the language (a deleted one
// shown, not offered), the quotation's font; "&Löschen" of the first page's
// table keeps the columns the follow page draws.
TEST_F(Artikeltabelle, Eigenschaftszeilen)
{
    struct Gitternetz {
        int druckNr, entwurf;
        long gespeichert;
    };
    for (const Gitternetz& f : {Gitternetz{0, 11, 0}, Gitternetz{11, 1, 2}}) {
        SCOPED_TRACE(f.druckNr);
        ASSERT_NO_FATAL_FAILURE(öffnen(f.druckNr, f.entwurf));
        ASSERT_NO_FATAL_FAILURE(tabelleZeigen());
        zelleKlicken(5);
        ASSERT_TRUE(d->Combo2->isVisible());
        EXPECT_EQ(d->Combo2->itemText(1), QStringLiteral("Nein"));
        QTest::keyClick(d->Combo2, Qt::Key_End);
        warten();
        EXPECT_EQ(element("width").alsInt(), f.gespeichert);
        EXPECT_EQ(gitter().value(4), u8("mit Gitternetz\tNein"));
    }

    ASSERT_NO_FATAL_FAILURE(öffnen(0, 11));
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen());
    const int spalten = wert(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr = 0")).alsInt();
    ASSERT_GT(spalten, 1);
    zelleKlicken(6);
    ASSERT_TRUE(d->Eingabe->isVisible());
    QTest::keyClicks(d->Eingabe, QStringLiteral("6,5"));
    QTest::keyClick(d->Eingabe, Qt::Key_Return);
    warten();
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr = 0 AND Zeilenhöhe = 6.5")),
              Wert(spalten));
    EXPECT_EQ(gitter().value(5), u8("Zeilenhöhe (mm)\t 6.5"));

    zelleKlicken(7);
    ASSERT_TRUE(d->Combo2->isVisible());
    QTest::keyClick(d->Combo2, Qt::Key_End);
    warten();
    EXPECT_EQ(element("[Text]").alsText(), QStringLiteral("Nein"));
    EXPECT_EQ(gitter().value(6), u8("Inhaltsangaben\tNein"));

    const long long englisch = einfügen("Fremdsprachen", {{"Sprache", "Englisch"}, {"gelöscht", false}});
    const long long polnisch = einfügen("Fremdsprachen", {{"Sprache", "Polnisch"}, {"gelöscht", true}});
    db().ausführen(QStringLiteral("UPDATE Druckelemente SET Sprache = ? WHERE ElementID = ?"),
                   {polnisch, d->Label8->text().toLongLong()});
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen());
    EXPECT_EQ(gitter().value(7), u8("Sprachauswahl\tPolnisch"));
    zelleKlicken(8);
    ASSERT_TRUE(d->Combo4->isVisible());
    QStringList angeboten;
    for (int n = 0; n < d->Combo4->count(); ++n)
        angeboten << ctl::textAus(d->Combo4->itemText(n)).trimmed();
    EXPECT_TRUE(angeboten.contains(QStringLiteral("Englisch")));
    EXPECT_FALSE(angeboten.contains(QStringLiteral("Polnisch")));
    QTest::keyClick(d->Combo4, Qt::Key_Escape);
    warten();
    EXPECT_EQ(element("Sprache").alsGanzzahl(), polnisch);
    EXPECT_GT(englisch, 0);

    // The quotation formats its table's parts one by one.
    ASSERT_NO_FATAL_FAILURE(öffnen(1, 4));
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen());
    dialoge->meldungBeantworten(dlg::Knopf::ok, QStringLiteral("Schriftart detailiert formatierbar"));
    zelleKlicken(1);
    ASSERT_GE(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt().back().titel, u8("Der Eingabewächter"));
    EXPECT_EQ(dialoge->angezeigt().back().symbol, dlg::Symbol::ausruf);

    // The invoice's first-page table deleted: the follow page keeps its
    // table and the document its columns.
    ASSERT_NO_FATAL_FAILURE(öffnen(0, 11));
    klicken(d->Option2);
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen());
    const long long folge = d->Label8->text().toLongLong();
    const QString vorher = ids(0);
    klicken(d->Option1);
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen());
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    warten();
    EXPECT_FALSE(d->Frame3->isVisible());
    EXPECT_EQ(ids(0), vorher);
    klicken(d->Option2);
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen());
    EXPECT_EQ(d->Label8->text().toLongLong(), folge);
    EXPECT_EQ(spaltengitter().size(), spalten);
    EXPECT_TRUE(dialoge.prüfen());
}

// The invoice's table deleted on both pages ("&Löschen") and made anew, with
// a start of the program (the upgrade of every start) before or after the
// new table: the invoice ends with the ten columns of the designer's set and
// its one tax-rate column after them, and the quotation and the dry-hire
// contract keep their one tax-rate column each.
struct NeuanlageFall {
    const char* name;
    bool neustartVorher;   // a start between the delete and the new table
    bool neustartNachher;  // a start after the new table
};

void PrintTo(const NeuanlageFall& f, std::ostream* os) { *os << f.name; }

class TabelleNeuAnlegen : public Artikeltabelle, public ::testing::WithParamInterface<NeuanlageFall> {
protected:
    static int spalten(int druckNr)
    {
        return wert(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr = ?"), {druckNr}).alsInt();
    }
    static int steuerspalten(int druckNr)
    {
        return wert(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr = ? AND Name = 'Steuer'"),
                    {druckNr})
            .alsInt();
    }
};

TEST_P(TabelleNeuAnlegen, SpaltenJeDokument)
{
    ASSERT_NO_FATAL_FAILURE(öffnen(0, 11));
    // A new database: the invoice's factory layout with its eleven columns;
    // the quotation and the dry-hire contract have the tax-rate column alone.
    ASSERT_EQ(spalten(0), 11);
    ASSERT_EQ(steuerspalten(0), 1);
    ASSERT_EQ(spalten(1), 1);
    ASSERT_EQ(spalten(17), 1);
    for (QRadioButton* seite : {d->Option2, d->Option1}) {
        klicken(seite);
        ASSERT_NO_FATAL_FAILURE(tabelleZeigen());
        QTest::mouseClick(d->Command1, Qt::LeftButton);
        warten();
    }
    ASSERT_EQ(spalten(0), 0);
    if (GetParam().neustartVorher) {
        upgrade::DatenbankAktualisieren();
        EXPECT_EQ(spalten(0), 1);
    }
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen());
    if (GetParam().neustartNachher)
        upgrade::DatenbankAktualisieren();
    upgrade::DatenbankAktualisieren();
    const QStringList namen = reihen(QStringLiteral("SELECT Name FROM Tabellendruck WHERE DruNr = 0 ORDER BY [left]"));
    EXPECT_EQ(namen, (QStringList{u8("Pos."), u8("Anz."), u8("Artikel"), u8("vom"), u8("bis"), u8("Tage"),
                                  u8("Preis (€)"), u8("Rabatt (%)"), u8("Rabatt (€)"), u8("Betrag"), u8("Steuer")}));
    EXPECT_EQ(steuerspalten(0), 1);
    EXPECT_EQ(spalten(1), 1);
    EXPECT_EQ(steuerspalten(1), 1);
    EXPECT_EQ(spalten(17), 1);
    EXPECT_EQ(steuerspalten(17), 1);
    // The grid shows what the next showing finds.
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen());
    EXPECT_EQ(spaltengitter().size(), 11);
    EXPECT_TRUE(spaltengitter().last().startsWith(QStringLiteral("Steuer\t")));
    EXPECT_TRUE(dialoge.prüfen());
}

INSTANTIATE_TEST_SUITE_P(Faelle, TabelleNeuAnlegen,
                         ::testing::Values(NeuanlageFall{"Loeschen_NeueTabelle_Neustart", false, true},
                                           NeuanlageFall{"Loeschen_Neustart_NeueTabelle", true, false},
                                           NeuanlageFall{"Loeschen_Neustart_NeueTabelle_Neustart", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two workstations open the same missing element at the same moment: the
// other one is writing it while this one finds the page without it. Under
// the write lock this one looks again and shows the other's row; the page
// keeps one element (one table, which the documents print once), the table
// element one set of parts.
TEST_F(Artikeltabelle, FehlendesElementNurEinmal)
{
    struct Fall {
        const char* name;
        int typ;               // the kind made from the menu
        const char* anderer;   // what the other workstation writes (SQLite's own SQL)
        const char* zählen;    // afterwards one row group: the count
        int anzahl;
    } fälle[] = {
        {"Seitennummerierung", 9,
         "INSERT INTO Druckelemente (EntwurfID, Typ, Elementname, gelöscht, top, [left], width, [Text], [Font], "
         "Fontsize, Forecolor, Seite1) VALUES (22, 9, 'Seitennummerierung', 0, 250, 100, 1, 'Blatt', 'Arial', 9, "
         "'0', -1)",
         "SELECT Count(*) FROM Druckelemente WHERE EntwurfID = 22 AND Typ = 9 AND Seite1 = True AND gelöscht = False",
         1},
        {"Hintergrundbild", 0,
         "INSERT INTO Druckelemente (EntwurfID, Typ, Elementname, gelöscht, top, [left], height, width, [Text], "
         "Seite1) VALUES (22, 0, 'Hintergrundbild', 0, 15, 20, 265, 170, 'Blatt', -1)",
         "SELECT Count(*) FROM Druckelemente WHERE EntwurfID = 22 AND Typ = 0 AND Seite1 = True AND gelöscht = False",
         1},
        {"Artikeltabelle", 200,
         "INSERT INTO Druckelemente (EntwurfID, Typ, Elementname, gelöscht, top, [left], height, width, [Text], "
         "[Font], Fontsize, Forecolor, Seite1) VALUES (22, 200, 'Artikeltabelle', 0, 100, 20, 150, 1, 'Ja', 'Arial', "
         "8, '0', -1)",
         "SELECT Count(*) FROM Druckelemente WHERE EntwurfID = 22 AND Typ = 200 AND Seite1 = True AND gelöscht = False",
         1},
    };
    ASSERT_NO_FATAL_FAILURE(öffnen(22, 22));
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        db().ausführen(QStringLiteral("UPDATE Druckelemente SET gelöscht = True WHERE EntwurfID = 22 AND Typ = ? AND "
                                      "Seite1 = True"),
                       {f.typ});
        std::promise<void> begonnen;
        std::thread anderer([&, datei = db().datei()] {
            testumgebung::Rohzugriff roh(datei);
            roh.ausführen(QStringLiteral("BEGIN IMMEDIATE; ") + u8(f.anderer));
            begonnen.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            roh.ausführen(QStringLiteral("COMMIT"));
        });
        begonnen.get_future().wait();
        ASSERT_TRUE(menü(d->hinzufügen(f.typ)));
        anderer.join();
        EXPECT_EQ(wert(u8(f.zählen)).alsInt(), f.anzahl);
        const long long deren = wert(QStringLiteral("SELECT Max(ElementID) FROM Druckelemente")).alsGanzzahl();
        EXPECT_EQ(d->Label8->text().toLongLong(), deren);
        EXPECT_EQ(wert(QStringLiteral("SELECT EntwurfID FROM Druckelemente WHERE ElementID = ?"), {deren}), Wert(22));
    }

    // The parts: the other workstation writes them for the table shown.
    const long long tabelle = d->Label8->text().toLongLong();
    db().ausführen(QStringLiteral("DELETE FROM Druckunterelemente WHERE ElementID = ?"), {tabelle});
    std::promise<void> begonnen;
    std::thread anderer([&, datei = db().datei()] {
        testumgebung::Rohzugriff roh(datei);
        QString sql = QStringLiteral("BEGIN IMMEDIATE;");
        for (int typ = 0; typ < 5; ++typ)
            sql += QStringLiteral(" INSERT INTO Druckunterelemente (ElementID, EntwurfID, Elementname, [Font], "
                                  "Fontbold, Fontkursiv, Fontunderlined, Fontsize, Forecolor, TypID, Backcolor) "
                                  "VALUES (%1, 22, 'Bestehend aus:', 'Courier New', 0, 0, 0, 9, '0', %2, '0');")
                       .arg(tabelle)
                       .arg(typ);
        roh.ausführen(sql);
        begonnen.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        roh.ausführen(QStringLiteral("COMMIT"));
    });
    begonnen.get_future().wait();
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen());
    anderer.join();
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Druckunterelemente WHERE ElementID = ?"), {tabelle}), Wert(5));
    EXPECT_EQ(d->Label13->text(), QStringLiteral("Courier New"));
    EXPECT_EQ(d->Label17->text(), QStringLiteral("Courier New"));
    EXPECT_TRUE(dialoge.prüfen());
}

} // namespace
