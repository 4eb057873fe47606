// The article table in the designer: its panel (the table element of the
// design and page, its property rows, the document's columns in the column
// grid, the preview), the designer's default column sets, and the place of
// the in-place box over a cell of the grid.
#include "print/entwerfen/entwurfsfenster.h"
#include "print/entwerfen/intern.h"

#include "print/entwurf/standard.h"
#include "print/intern.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/artikel.h"
#include "data/hilfen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/uebergehen.h"
#include "upgrade/upgrade.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <initializer_list>
#include <optional>
#include <span>

namespace print {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::Verbindung;
using platform::db::Wert;

namespace entwerfen {

namespace {

struct Vorgabespalte {
    const char* name;   // "%1" stands for the currency text
    float width;
    std::int16_t ausrichtung;
    std::int16_t feldID;
};

// Every set ends inside the page from the table's left edge of 20 mm (at
// most 85 % of the printable width). The goods and customs sets would reach
// 129 and 125 %: their article column takes the difference; the hours set
// (seven fifths) has seven columns of 12 %.
const Vorgabespalte warenspalten[] = {
    {"Anzahl", 7, 2, 0},  {"Artikel", 29, 0, 1}, {"ArtikelNr", 7, 0, 2}, {"Barcode", 7, 0, 3}, {"Verlustbetrag", 7, 0, 4},
    {"Länge", 7, 0, 5},   {"Breite", 7, 0, 6},   {"Höhe", 7, 0, 7},      {"Gewicht", 7, 0, 8},
};
const Vorgabespalte preisspalten[] = {
    {"Pos.", 0, 2, 0},       {"Anz.", 3.5f, 2, 1},         {"Artikel", 35, 0, 2},      {"vom", 5, 0, 3},
    {"bis", 5, 0, 4},        {"Tage", 5, 2, 5},            {"Preis (%1)", 7, 1, 6},    {"Rabatt (%)", 8, 1, 7},
    {"Rabatt (%1)", 8, 1, 8}, {"Betrag", 8, 1, 9},
};
const Vorgabespalte bestellspalten[] = {
    {"Anzahl", 8, 2, 1}, {"Einheit", 8, 2, 2}, {"Artikel", 50, 0, 3},
    {"Best.Nr.", 10, 1, 4}, {"Preis", 7, 1, 5}, {"Betrag", 7, 1, 6},
};
const Vorgabespalte kontenspalten[] = {
    {"Datum", 6.9f, 2, 0}, {"Charge", 6.9f, 2, 1}, {"Anzahl", 5, 2, 2},     {"Länge", 5, 1, 3},
    {"Breite", 5, 1, 4},   {"Höhe", 5, 1, 5},      {"Preis", 6.9f, 1, 6},   {"Menge", 8.6f, 1, 7},
    {"Betrag", 7.15f, 1, 8}, {"Text", 16.6f, 0, 9}, {"B.Nr.", 5.7f, 2, 10}, {"LS.Nr", 5.7f, 2, 11},
};
const Vorgabespalte versandspalten[] = {
    {"Anzahl", 7, 2, 1}, {"Artikel", 58, 0, 2}, {"Gewicht", 7, 2, 3}, {"Volumen", 7, 2, 4}};
const Vorgabespalte zollspalten[] = {
    {"Anz.", 10, 0, 1},      {"Artikel", 25, 0, 2}, {"Barcode", 10, 0, 3}, {"SerienNr.", 10, 0, 4},
    {"kg", 10, 0, 5},        {"€", 10, 0, 6},       {"Temporär", 10, 0, 7},
};
const Vorgabespalte verlustspalten[] = {{"Artikel", 65, 0, 1}, {"Betrag", 20, 1, 2}};
// Five columns of a fifth of the width each would end 20 mm beyond the page:
// they take the widths of the built-in set.
const Vorgabespalte inventurspalten[] = {
    {"Artikel", 30, 1, 1},       {"Inventarnummer", 15, 1, 2}, {"Einkauf", 13, 1, 3},
    {"abgeschrieben", 13, 1, 4}, {"Buchwert", 13, 1, 5},
};
const Vorgabespalte stundenspalten[] = {
    {"Von Datum", 12, 1, 1}, {"Von Uhrzeit", 12, 1, 2}, {"Bis Datum", 12, 1, 3}, {"bisUhrzeit", 12, 1, 4},
    {"Stunden", 12, 1, 5},   {"Lohn/Std", 12, 1, 6},    {"Betrag", 12, 1, 7},
};

struct Vorgabe {
    std::initializer_list<int> entwürfe;
    std::span<const Vorgabespalte> spalten;
    bool mitTeilen;  // the factory parts of the design follow the columns
};

const Vorgabe vorgaben[] = {
    {{1, 2, 3}, warenspalten, false},      {{4, 8, 11, 12}, preisspalten, false}, {{6, 7}, bestellspalten, false},
    {{9}, kontenspalten, true},            {{20}, versandspalten, false},         {{21}, zollspalten, false},
    {{22}, verlustspalten, true},          {{23}, inventurspalten, true},         {{25}, stundenspalten, false},
};

} // namespace

bool mitFünfTeilen(int entwurfID)
{
    for (int e : {1, 2, 4, 8, 9, 10, 11, 12, 20, 21, 22, 23, 25})
        if (e == entwurfID)
            return true;
    return false;
}

bool VorgabespaltenSchreiben(Verbindung& db, std::int32_t entwurfID, std::int16_t druckNr, std::int32_t elementID)
{
    const Vorgabe* vorgabe = nullptr;
    for (const Vorgabe& v : vorgaben)
        for (int e : v.entwürfe)
            if (e == entwurfID)
                vorgabe = &v;
    if (!vorgabe)
        return false;
    platform::db::Transaktion t(db);
    // The tax-rate column that a start gives a price document without a
    // table is no set of its own: the set is written beside it.
    if (upgrade::spaltenOhneSteuerspalte(db, druckNr) > 0)
        return false;
    const QString währung = core::zustand().Währungszeichen;
    float left = 1;
    for (const Vorgabespalte& s : vorgabe->spalten) {
        QString name = QString::fromUtf8(s.name);
        if (name.contains(QStringLiteral("%1")))
            name = name.arg(währung);
        SpalteSchreiben(db, left++, s.width, name, druckNr, 5, s.ausrichtung, s.feldID);
    }
    if (vorgabe->mitTeilen && elementID > 0)
        StandardunterelementeAnlegen(db, entwurfID, elementID);
    t.bestätigen();
    return true;
}

} // namespace entwerfen

namespace {

using entwerfen::u8;
using entwerfen::zeile;

QString text(const Wert& w) { return w.istNull() ? QString() : w.alsText(); }

// A stored number with one decimal; a Null shows nothing.
QString zehntel(const Wert& w) { return w.istNull() ? QString() : core::betragText(w.alsDouble(), 1); }

bool eineVon(int n, std::initializer_list<int> liste)
{
    for (int e : liste)
        if (e == n)
            return true;
    return false;
}

// The two designs whose table has two parts and its contents lines.
bool zweiteGruppe(int entwurf) { return entwurf == 6 || entwurf == 7; }

struct Spaltenzeile {
    Wert ID, Name, width, Zeilenhöhe, Ausrichtung, FeldID;
};

// How the column grid of a document number shows its columns.
struct Spaltengruppe {
    int stellen = 1;       // decimals of the width; -1: heading and content only
    bool teile = false;    // Frame4 is shown with the rows
};

std::optional<Spaltengruppe> spaltengruppe(int druckNr)
{
    if (eineVon(druckNr, {0, 1, 3, 17, 11, 12, 13, 15, 16, 18, 19}))
        return Spaltengruppe{1, false};
    if (eineVon(druckNr, {20, 21}))
        return Spaltengruppe{2, false};
    if (eineVon(druckNr, {22, 23, 25}))
        return Spaltengruppe{2, true};
    if (druckNr == 24)
        return Spaltengruppe{-1, true};
    return std::nullopt;
}

QString nachNummer(const Wert& feld, std::initializer_list<const char*> namen, int erste = 1)
{
    if (feld.istNull())
        return QString();
    const int n = feld.alsInt() - erste;
    if (n < 0 || n >= int(namen.size()))
        return QString();
    return u8(namen.begin()[n]);
}

// The data field the column shows, in words: by its place in the set
// (position, from 1) or by its FeldID, per document number.
QString inhalt(int druckNr, int position, const Wert& feldID)
{
    switch (druckNr) {
    case 0:
    case 1:
    case 3:
    case 17:
        if (position == 2)
            return QStringLiteral("Anzahl");
        if (!feldID.istNull() && feldID.alsInt() == 1) {
            if (druckNr != 1)
                return QString();
            switch (position) {
            case 3:
            case 4: return QStringLiteral("Datum");
            case 5: return QStringLiteral("Anzahl Tage");
            case 6: return QStringLiteral("Preis");
            case 7: return QStringLiteral("Rabatt (%)");
            case 8: return QStringLiteral("Rabatt (") + core::zustand().Währungszeichen + QLatin1Char(')');
            case 9: return QStringLiteral("Betrag");
            default: return QString();
            }
        }
        return nachNummer(feldID, {"Position", "", "Rechnungstext", "Datum", "Datum", "Anzahl berechnete Tage",
                                   "Preis / Stck. und Tag", "Prozentsatz", "Betrag", "Betrag"},
                          0);
    case 11:
    case 12:
    case 13: {
        const char* namen[] = {"Anzahl", "Artikel", "ArtikelNr", "Barcode", "Verlustbetrag",
                               "Länge",  "Breite",  "Höhe",      "Gewicht"};
        return position >= 1 && position <= 9 ? u8(namen[position - 1]) : QString();
    }
    case 15:
    case 16:
        if (position == 1)
            return QStringLiteral("Anzahl");
        return nachNummer(feldID, {"Einheit", "Artikel.", "Bestellnr.", "Preis", "Betrag"}, 2);
    case 18:
        if (position == 1)
            return QStringLiteral("Datum");
        return nachNummer(feldID, {"Charge", "Anzahl", "Länge", "Breite", "Höhe", "Preis", "Menge", "Betrag", "Text"});
    case 19:
        return nachNummer(feldID, {"Anzahl", "Artikel", "Länge", "Breite", "Höhe", "Preis", "Menge", "Betrag"});
    case 20: return nachNummer(feldID, {"Anzahl", "Artikel", "Gewicht", "Volumen"});
    case 21:
        return nachNummer(feldID, {"Anzahl", "Artikel", "Barcode", "SerienNr", "Gewicht", "Wert", "Temporär"});
    case 22: return nachNummer(feldID, {"Artikel", "Betrag"});
    case 23: return nachNummer(feldID, {"Artikel", "Inventarnummer", "Einkauf", "Abgeschrieben", "Buchwert"});
    case 24: return nachNummer(feldID, {"Anzahl", "Artikel", "Inventarnummer", "Wert", "Betrag", " Eingeben "}, 0);
    case 25:
        return nachNummer(feldID, {" von Datum", " von Uhrzeit", " bis Datum", " bis Uhrzeit", " Stunden",
                                   " Lohn/Stunde", " Betrag"});
    default: return QString();
    }
}

QString ausrichtung(const Wert& w)
{
    if (w.istNull())
        return QString();
    switch (w.alsInt()) {
    case 0: return QStringLiteral("links");
    case 1: return QStringLiteral("rechts");
    case 2: return QStringLiteral("zentriert");
    default: return QString();
    }
}

} // namespace

void DruckeEntwerfen::BearbeitenTabelle_Click()
{
    platform::db::Verbindung& db = core::zustand().Datenbank;
    // Every step that fails is passed over: the panel shows what it could
    // read, and the preview is drawn all the same.
    const auto schritt = [](auto&& arbeit) { dialogs::übergehen(arbeit); };
    const std::int32_t entwurf = entwurfID();
    const std::int32_t nr = druckNr();
    const bool seite1 = ersteSeite();

    Frame4->hide();
    Eingabe3->hide();
    editorenVerbergen();
    Eingabe2->hide();
    Combo3->hide();
    Text2->hide();
    // The parts a working-hours proof switched off are there again for
    // another document.
    for (QWidget* w : {static_cast<QWidget*>(Label13), static_cast<QWidget*>(Label16),
                       static_cast<QWidget*>(Backcolor[0]), static_cast<QWidget*>(Backcolor[2]),
                       static_cast<QWidget*>(Text2)})
        w->setEnabled(true);
    // The width the columns' percentages refer to, as the documents print them.
    seitenbreite_ = 0;
    schritt([&] { seitenbreite_ = intern::seitenbreiteMm(); });
    Spaltentabelle->hide();
    Eigentabelle->hide();
    while (Eigentabelle->zeilen() >= 2)
        Eigentabelle->zeileEntfernen(Eigentabelle->zeilen() - 1);
    Label11->setText(QStringLiteral("200"));

    // The table element of the design and page; a new one in a row of its
    // own, so that nothing of a deleted row of another layout (its language
    // above all) comes along.
    std::int32_t elementID = 0;
    Wert inhaltsangaben, sprache;
    schritt([&] {
        const QString lesen = QStringLiteral("SELECT ElementID, [Font], top, [left], height, width, [Text], Sprache "
                                             "FROM Druckelemente WHERE ");
        const QString seite = QStringLiteral("EntwurfID = ? AND Typ = 200 AND Seite1 = ? AND gelöscht = False");
        auto rs = db.öffneRecordset(lesen + seite + QStringLiteral(" ORDER BY ElementID"), {entwurf, seite1});
        if (rs.eof()) {
            rs.schließen();
            // Looked at again under the write lock: two workstations make one
            // table, which the documents then print once.
            const auto anlegen = [&] {
                db.ausführen(QStringLiteral("INSERT INTO Druckelemente (EntwurfID, Typ, Elementname, gelöscht, top, "
                                            "[left], height, width, [Text], [Font], Fontbold, Fontkursiv, "
                                            "Fontunderlined, Fontsize, Forecolor, Seite1) VALUES (?, 200, "
                                            "'Artikeltabelle', False, 110, 20, 155, 1, 'Ja', 'Arial', False, False, "
                                            "False, 8, '0', ?)"),
                             {entwurf, seite1});
            };
            entwerfen::unterSperreAnlegen(db, QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE ") + seite,
                                          {entwurf, seite1}, anlegen);
            rs = db.öffneRecordset(lesen + seite + QStringLiteral(" ORDER BY ElementID"), {entwurf, seite1});
        }
        if (rs.eof())
            return;
        elementID = rs.feld(0).alsInt();
        Label8->setText(QString::number(elementID));
        const Wert gitternetz = rs.feld(5);
        Eigentabelle->zeileHinzufügen(zeile("Schriftart Tabelle", text(rs.feld(1))));
        Eigentabelle->zeileHinzufügen(zeile("Rand oben(mm)", zehntel(rs.feld(2))));
        Eigentabelle->zeileHinzufügen(zeile("Rand links(mm)", zehntel(rs.feld(3))));
        Eigentabelle->zeileHinzufügen(zeile("maximale Höhe(mm)", zehntel(rs.feld(4))));
        Eigentabelle->zeileHinzufügen(zeile(
            "mit Gitternetz", !gitternetz.istNull() && gitternetz.alsDouble() == 1 ? QStringLiteral("Ja")
                                                                                   : QStringLiteral("Nein")));
        inhaltsangaben = rs.feld(6);
        sprache = rs.feld(7);
    });
    if (const std::optional<QRectF> g = ctl::twipsGeometrie(Eigentabelle))
        ctl::platzieren(Eigentabelle, g->left(), g->top(), g->width(), 2400);
    Hintergrund->show();

    while (Spaltentabelle->zeilen() >= 3)
        Spaltentabelle->zeileEntfernen(Spaltentabelle->zeilen() - 1);
    {
        const char* kopf[] = {"Überschriften", "Inhalt", "Spaltenbreite (mm)", "Ausrichtung"};
        for (int s = 0; s < 4; ++s)
            Spaltentabelle->setzeText(0, s, u8(kopf[s]));
    }

    // The columns of the document number; its default set first when it has
    // none.
    QList<Spaltenzeile> spalten;
    const auto spaltenLesen = [&] {
        spalten.clear();
        auto rs = db.öffneRecordset(QStringLiteral("SELECT ID, Name, width, Zeilenhöhe, Ausrichtung, FeldID FROM "
                                                   "Tabellendruck WHERE DruNr = ? ORDER BY [left], ID"),
                                    {nr});
        for (; !rs.eof(); rs.nächsterDatensatz())
            spalten << Spaltenzeile{rs.feld(0), rs.feld(1), rs.feld(2), rs.feld(3), rs.feld(4), rs.feld(5)};
    };
    schritt(spaltenLesen);
    bool ohneSatz = spalten.isEmpty();
    if (!ohneSatz)
        schritt([&] { ohneSatz = upgrade::spaltenOhneSteuerspalte(db, nr) == 0; });
    if (ohneSatz)
        schritt([&] {
            if (entwerfen::VorgabespaltenSchreiben(db, entwurf, static_cast<std::int16_t>(nr), elementID))
                spaltenLesen();
        });
    // Without a column there is no row height to show; the rows after it
    // keep their numbers all the same.
    Eigentabelle->zeileHinzufügen(zeile("Zeilenhöhe (mm)", spalten.isEmpty() || spalten.first().Zeilenhöhe.istNull()
                                                                ? QString()
                                                                : core::zahltext(spalten.first().Zeilenhöhe.alsDouble())));
    if (entwerfen::mitFünfTeilen(entwurf) || zweiteGruppe(entwurf))
        Eigentabelle->zeileHinzufügen(zeile("Inhaltsangaben", text(inhaltsangaben)));
    if (entwerfen::mitFünfTeilen(entwurf)) {
        QString name;
        schritt([&] { name = data::GetSprache(sprache.istNull() ? 0 : sprache.alsInt()); });
        Eigentabelle->zeileHinzufügen(zeile("Sprachauswahl", name));
        for (int z = 1; z < Eigentabelle->zeilen(); ++z)
            Eigentabelle->setzeZeilenhöhe(z, 250);
    }

    // The parts of the table element shown in this run.
    if (elementID > 0)
        tabellenteileZeigen();

    // The column grid: one row per column, for the documents it knows.
    if (const std::optional<Spaltengruppe> gruppe = spaltengruppe(nr)) {
        int position = 0;
        for (const Spaltenzeile& s : spalten) {
            ++position;
            QString z = text(s.Name) + QLatin1Char('\t') + inhalt(nr, position, s.FeldID);
            if (gruppe->stellen >= 0) {
                const QString breite =
                    s.width.istNull() ? QString()
                                      : core::betragText(s.width.alsDouble() * seitenbreite_ / 100, gruppe->stellen);
                z += QLatin1Char('\t') + breite + QLatin1Char('\t') + ausrichtung(s.Ausrichtung) + QLatin1Char('\t')
                     + (s.ID.istNull() ? QString() : core::zahltext(s.ID.alsDouble()));
            }
            Spaltentabelle->zeileHinzufügen(z);
            if (gruppe->teile)
                Frame4->show();
            if (nr == 25) {
                // The proof has no component lines and no areas.
                for (QLabel* l : {Label13, Label16}) {
                    l->setEnabled(false);
                    l->clear();
                }
                Backcolor[0]->setEnabled(false);
                Backcolor[2]->setEnabled(false);
                Text2->clear();
                Text2->setEnabled(false);
            }
        }
    }
    for (int z = 0; z < Spaltentabelle->zeilen(); ++z)
        Spaltentabelle->setzeZeilenhöhe(z, 270);
    Spaltentabelle->setzeZeilenhöhe(1, 1);

    Hintergrund->setTitle(QStringLiteral("Eigenschaften der Artikeltabelle"));
    Hintergrund->show();
    Frame3->show();
    vorschauZeichnen();
    ElementeListBox();
    Eigentabelle->show();
    Spaltentabelle->show();
}

void DruckeEntwerfen::Eingabe2anzeigen()
{
    const int r = Spaltentabelle->zeile();
    const int c = Spaltentabelle->spalte();
    double h = 0, l = 0;
    for (int i = 0; i < r; ++i)
        h += Spaltentabelle->zeilenhöhe(i);
    for (int i = 0; i < c; ++i)
        l += Spaltentabelle->spaltenbreite(i);
    const QRectF g = ctl::twipsGeometrie(Spaltentabelle).value_or(QRectF());
    ctl::platzieren(Eingabe2, g.left() + l + 50, g.top() + h + 50, Spaltentabelle->spaltenbreite(c),
                    Spaltentabelle->zeilenhöhe(r));
    Eingabe2->setText(Spaltentabelle->text(r, c));
    Eingabe2->raise();
    Eingabe2->show();
    Eingabe2->setFocus();
    data::TextMarkieren(Eingabe2);
}

} // namespace print
