// The article table's editors when another workstation changes the table
// between the user's choice and the store: the column grid (heading, width,
// alignment) and the parts editors (font, back colour, text before the
// component lines) of the invoice's table on design 11, with a printer 200 mm
// wide. Each write is refused with the window's message, nothing is written
// and nothing is made again: a table deleted elsewhere stays deleted.
#include "entwurfsfenster_umgebung.h"

#include "platform/dialogs/skript.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include <QComboBox>
#include <algorithm>

namespace {

using namespace entwurfstest;
namespace dlg = platform::dialogs;

// The first three ways store from the column grid, the last three from the editors of a table
// part. Only the grid ways hold a single column, so only they can lose it while the table stays.
enum class Weg { Überschrift, Breite, Ausrichtung, Schrift, Farbe, Vortext };
// What the other workstation does in between. The first two take the whole table away, the last
// two only change its columns; this split decides which message is expected and which half of the
// checks runs.
enum class Störung { TabelleGelöscht, ElementNeuVergeben, SpalteGelöscht, SpaltenNeuGeschrieben };

struct Fall {
    std::string name;
    Weg weg;
    Störung störung;
};

const QString kElementWeg = u8("Dieses Element wurde inzwischen an einem anderen Arbeitsplatz gelöscht.");
const QString kSpalteWeg = u8("Diese Spalte wurde inzwischen an einem anderen Arbeitsplatz gelöscht.");

class TabelleDazwischen : public Entwerfen, public ::testing::WithParamInterface<Fall> {
protected:
    // A member, not a local of SetUp, so that it is there as long as the test body runs.
    pp::AufzeichnungsZiel drucker200{QSizeF(200, 287)};

    void SetUp() override
    {
        // The base class goes first, and a fatal failure in it ends SetUp here, before its printer
        // is replaced.
        ASSERT_NO_FATAL_FAILURE(Entwerfen::SetUp());
        druckerersatz.reset();
        druckerersatz.emplace(drucker200);
        // Set before the designer is opened: a QLocale made without arguments takes the default in
        // force at that moment.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        core::zustand().Währungszeichen = u8("€");
    }
    void klicken(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
        warten();
    }
    void zelleKlicken(int zeile, int spalte)
    {
        ctl::Gitter* g = d->Spaltentabelle;
        // visualRect gives viewport coordinates, so the click has to go to the viewport and not to
        // the grid itself.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(zeile, spalte)).center());
        warten();
    }
    static QStringList reihen(const QString& sql)
    {
        QStringList z = testumgebung::zeilen(db(), {sql});
        // Each row comes back with its SQL text and a bar in front. Cutting sql.size() + 1
        // characters leaves the values alone, such as "4|9|Seitenzahl|0".
        for (QString& r : z)
            r = r.mid(sql.size() + 1);
        return z;
    }
    // The columns of a document, "ID|DruNr|Name|width|Ausrichtung|FeldID".
    static QStringList spalten(const QString& bedingung)
    {
        return reihen(QStringLiteral("SELECT ID, DruNr, Name, width, Ausrichtung, FeldID FROM Tabellendruck WHERE ")
                      + bedingung + QStringLiteral(" ORDER BY ID"));
    }
    QStringList gitterIDs() const
    {
        QStringList z;
        // Grid rows 0 and 1 hold no column of the document. Column 4 carries the id from
        // Tabellendruck, and the result keeps the order of the grid, which need not be that of the
        // ids.
        for (int r = 2; r < d->Spaltentabelle->zeilen(); ++r)
            z << d->Spaltentabelle->text(r, 4).trimmed();
        return z;
    }
    static long long zahl(const QString& sql, const QList<Wert>& p = {}) { return wert(sql, p).alsGanzzahl(); }
    // The answer of the font or colour dialog the way opens, before the
    // message that follows it.
    void dialogBeantworten(Weg weg)
    {
        // Only the font and the colour way open a dialog of their own. For the other four nothing
        // is queued, and the message is the first thing to answer.
        if (weg == Weg::Schrift)
            dialoge->schriftBeantworten(dlg::Schrift{QStringLiteral("Courier New"), 12, true, false, false, 128});
        else if (weg == Weg::Farbe)
            dialoge->farbeBeantworten(1003);
    }
    // What the user does: the store the case names, on the "Artikel" column
    // (grid row 4) or on part 3 of the table.
    void ausführen(Weg weg)
    {
        // A failed ASSERT leaves only this method, not the test, which is why the caller wraps the
        // call in ASSERT_NO_FATAL_FAILURE.
        switch (weg) {
        case Weg::Überschrift:
            zelleKlicken(4, 0);
            ASSERT_TRUE(d->Eingabe2->isVisible());
            QTest::keyClicks(d->Eingabe2, QStringLiteral("Leistung"));
            QTest::keyClick(d->Eingabe2, Qt::Key_Return);
            break;
        case Weg::Breite:
            zelleKlicken(4, 2);
            ASSERT_TRUE(d->Eingabe2->isVisible());
            QTest::keyClicks(d->Eingabe2, QStringLiteral("25"));
            QTest::keyClick(d->Eingabe2, Qt::Key_Return);
            break;
        case Weg::Ausrichtung:
            zelleKlicken(4, 3);
            ASSERT_TRUE(d->Combo3->isVisible());
            // No Return follows here: the one key press has to pick the entry and bring about the
            // store.
            QTest::keyClick(d->Combo3, Qt::Key_R);
            break;
        case Weg::Schrift:
            klicken(d->Label15);
            break;
        case Weg::Farbe:
            klicken(d->Backcolor[1]);
            break;
        case Weg::Vortext:
            klicken(d->Label14);
            ASSERT_TRUE(d->Text2->isVisible());
            // With everything selected, the typed text replaces what was there instead of being
            // added to it.
            d->Text2->selectAll();
            QTest::keyClicks(d->Text2, QStringLiteral("Mit dabei:"));
            QTest::keyClick(d->Text2, Qt::Key_Return);
            break;
        }
    }
};

TEST_P(TabelleDazwischen, NichtsGeschriebenNichtsNeuAngelegt)
{
    const Fall& fall = GetParam();
    ASSERT_NO_FATAL_FAILURE(öffnen(0, 11));
    ASSERT_TRUE(menü(d->hinzufügen(200)));
    ASSERT_EQ(d->Label11->text(), QStringLiteral("200"));
    // The id is given out when the table is added, so it is read from the window. It is needed
    // later to give exactly this row to another design.
    const long long element = d->Label8->text().toLongLong();
    // The grid ways click row 4 by number, so the test stops here if another column stands there.
    ASSERT_EQ(d->Spaltentabelle->text(4, 0), QStringLiteral("Artikel"));
    const long long artikel = d->Spaltentabelle->text(4, 4).trimmed().toLongLong();
    const QStringList spaltenVorher = spalten(QStringLiteral("DruNr = 0"));
    const QString artikelVorher = spalten(QStringLiteral("ID = %1").arg(artikel)).value(0);
    // value(0) yields an empty string when no row is found; without this check a wrong id would go
    // unnoticed in the comparisons below.
    ASSERT_FALSE(artikelVorher.isEmpty());
    const QString teileSQL = QStringLiteral("SELECT ElementID, TypID, Font, Fontsize, Backcolor, Elementname FROM "
                                            "Druckunterelemente WHERE EntwurfID = 11 ORDER BY ElementID, TypID");
    const QStringList teileVorher = reihen(teileSQL);
    ASSERT_FALSE(teileVorher.isEmpty());

    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    // The lambda takes the locals by reference and runs only later, so fall, element and artikel
    // have to stay alive and unchanged until then.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        auto& v = core::zustand().Datenbank;
        switch (fall.störung) {
        case Störung::TabelleGelöscht:
        case Störung::ElementNeuVergeben:
            // "&Löschen" on both pages: the tables, their parts and the
            // document's columns go.
            v.ausführen(QStringLiteral("UPDATE Druckelemente SET gelöscht = True WHERE EntwurfID = 11 AND Typ = 200"));
            v.ausführen(QStringLiteral("DELETE FROM Druckunterelemente WHERE EntwurfID = 11"));
            v.ausführen(QStringLiteral("DELETE FROM Tabellendruck WHERE DruNr = 0"));
            // The hard case: the ElementID exists again and is not deleted, so looking up the id
            // alone would find a row. Only design 4 instead of 11 and type 9 instead of 200 show
            // that it is no longer the table.
            if (fall.störung == Störung::ElementNeuVergeben)
                // A page number of design 4 takes the freed row.
                v.ausführen(QStringLiteral("UPDATE Druckelemente SET gelöscht = False, EntwurfID = 4, Typ = 9, "
                                           "Seite1 = True, Elementname = 'Seitenzahl' WHERE ElementID = ?"),
                            {element});
            break;
        case Störung::SpalteGelöscht:
            v.ausführen(QStringLiteral("DELETE FROM Tabellendruck WHERE ID = ?"), {artikel});
            break;
        case Störung::SpaltenNeuGeschrieben: {
            // As the article-table editor stores a document: its columns
            // written anew, each under a new id.
            QStringList felder;
            // ID is left out of the copied fields so that the database gives each copy a new one;
            // every other field is carried over as it is.
            for (const platform::db::FeldDef& feld : v.felder(QStringLiteral("Tabellendruck")))
                if (feld.name != QStringLiteral("ID"))
                    felder << QLatin1Char('[') + feld.name + QLatin1Char(']');
            const QString liste = felder.join(QStringLiteral(", "));
            // Read before the INSERT, as it separates old from new. With a highest id of 5, the
            // copies get ids from 6 on, and the DELETE up to 5 takes only the originals. Read
            // afterwards, it would take the copies too.
            const long long höchste = v.einzelwert(QStringLiteral("SELECT Max(ID) FROM Tabellendruck")).alsGanzzahl();
            v.ausführen(QStringLiteral("INSERT INTO Tabellendruck (%1) SELECT %1 FROM Tabellendruck WHERE DruNr = 0 "
                                       "ORDER BY ID")
                            .arg(liste));
            v.ausführen(QStringLiteral("DELETE FROM Tabellendruck WHERE DruNr = 0 AND ID <= ?"), {höchste});
            break;
        }
        }
    });
    const bool spalte = fall.störung == Störung::SpalteGelöscht || fall.störung == Störung::SpaltenNeuGeschrieben;
    dialogBeantworten(fall.weg);
    dialoge->meldungBeantworten(dlg::Knopf::ok, spalte ? kSpalteWeg : kElementWeg);
    ASSERT_NO_FATAL_FAILURE(ausführen(fall.weg));
    warten();
    // Without this the test could pass although the other workstation never stepped in.
    EXPECT_TRUE(dazwischen.ausgelöst());

    if (spalte) {
        // The columns as the other workstation left them; the grid shows
        // them, the one held is gone from it.
        const auto ohneID = [](QStringList z) {
            // Drops the first field, so "12|0|Artikel" becomes "0|Artikel". Rewritten columns have
            // new ids and can only be compared by content; their order still agrees, because they
            // were copied in id order.
            for (QString& r : z)
                r = r.section(QLatin1Char('|'), 1);
            return z;
        };
        QStringList erwartet = spaltenVorher;
        // The strings still start with the id here, so exactly one row goes, even if another
        // column had the same content. After a rewrite the full list is expected.
        if (fall.störung == Störung::SpalteGelöscht)
            erwartet.removeAll(artikelVorher);
        EXPECT_EQ(ohneID(spalten(QStringLiteral("DruNr = 0"))), ohneID(erwartet));
        QStringList ids;
        for (const QString& r : spalten(QStringLiteral("DruNr = 0")))
            ids << r.section(QLatin1Char('|'), 0, 0);
        QStringList gitter = gitterIDs();
        // Compared as numbers: as text "10" would come before "9", while the ids from the database
        // are in numeric order.
        std::sort(gitter.begin(), gitter.end(), [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); });
        EXPECT_EQ(gitter, ids);
        // Holds after a rewrite too: the heading may still be in the grid, but under a new id.
        EXPECT_FALSE(gitterIDs().contains(QString::number(artikel)));
        EXPECT_EQ(reihen(teileSQL), teileVorher);
        EXPECT_TRUE(d->Frame4->isVisible());
    } else {
        // Deleted stays deleted: no table element, no column, no part.
        EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = 11 AND Typ = 200 AND "
                                      "gelöscht = False")),
                  0);
        EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr = 0")), 0);
        EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Druckunterelemente WHERE EntwurfID = 11")), 0);
        if (fall.störung == Störung::ElementNeuVergeben) {
            EXPECT_EQ(reihen(QStringLiteral("SELECT EntwurfID, Typ, Elementname, gelöscht FROM Druckelemente WHERE "
                                            "ElementID = %1")
                                 .arg(element)),
                      QStringList{QStringLiteral("4|9|Seitenzahl|0")});
            // The count above looks for design 11 only. This one goes by the element, so it also
            // finds a part stored for the reused row under any other design.
            EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Druckunterelemente WHERE ElementID = ?"), {element}), 0);
        }
        EXPECT_FALSE(d->Frame4->isVisible());
        EXPECT_FALSE(d->Spaltentabelle->isVisible());
    }
    EXPECT_TRUE(dialoge.prüfen());
}

// Six ways with two table disturbances each make 12 cases, and the three grid ways add two column
// disturbances each, 18 in all.
std::vector<Fall> fälle()
{
    const std::pair<Weg, const char*> wege[] = {{Weg::Überschrift, "Überschrift"}, {Weg::Breite, "Breite"},
                                                {Weg::Ausrichtung, "Ausrichtung"}, {Weg::Schrift, "Schrift"},
                                                {Weg::Farbe, "Farbe"},             {Weg::Vortext, "Vortext"}};
    std::vector<Fall> z;
    for (const auto& [weg, name] : wege) {
        const std::string n = name;
        z.push_back({n + " Tabelle gelöscht", weg, Störung::TabelleGelöscht});
        z.push_back({n + " Element neu vergeben", weg, Störung::ElementNeuVergeben});
        if (weg == Weg::Überschrift || weg == Weg::Breite || weg == Weg::Ausrichtung) {
            z.push_back({n + " Spalte gelöscht", weg, Störung::SpalteGelöscht});
            z.push_back({n + " Spalten neu geschrieben", weg, Störung::SpaltenNeuGeschrieben});
        }
    }
    return z;
}

// GoogleTest wants unique test names of letters, digits and underscores, so the names built in
// fälle() have to differ, and the generator has to deal with their spaces and umlauts.
INSTANTIATE_TEST_SUITE_P(Schreibwege, TabelleDazwischen, ::testing::ValuesIn(fälle()), testumgebung::NachName{});

} // namespace
