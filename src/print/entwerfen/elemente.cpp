// The element panels of the designer: the steps every panel shares, run from
// the kind's row, and the rows of the page number, the pick-up and return
// dates and the free text.
#include "print/entwerfen/entwurfsfenster.h"
#include "print/entwerfen/intern.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/gitter.h"
#include "platform/dialogs/uebergehen.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPlainTextEdit>

namespace print {

namespace dialogs = platform::dialogs;
using platform::db::Wert;

namespace entwerfen {

// Shows one element of a print layout in the property panel and creates it in Druckelemente when
// the page has none. Each element kind is a row of data in this table: its Typ, captions, default
// text and default position. elementZeigen works from such a row: it clears the panel, looks the
// element up by design, Typ and page, inserts it if missing, fills the grid and redraws preview
// and list. The background picture, Typ 0, has no row here and takes the same path in a handler of
// its own. Label8 and Label11 carry the element's id and Typ to the other handlers.
const QList<Elementart>& elementarten()
{
    // Built once, on the first call, and constant from then on. That is why elementart may hand
    // out pointers into the list and callers may keep them.
    static const QList<Elementart> arten = [] {
        QList<Elementart> a;
        Elementart seitennummer;
        seitennummer.typ = 9;
        seitennummer.name = "Seitennummerierung";
        seitennummer.titel = "Eigenschaften der Seitennummerierung";
        seitennummer.textzeile = "Text vor der Nummer";
        seitennummer.text = "Seite - ";
        seitennummer.top = 210;
        seitennummer.left = 190;
        // Where the fifth line is an alignment, width holds its code and not a measure: 1 reads
        // "rechts", 0 "links", 2 "zentriert".
        seitennummer.width = 1;
        // The zeige texts are what the panel shows right after the element is created, in place of
        // the numbers just stored. They have to agree with top, left and width, or the panel would
        // read differently when the element is opened again.
        seitennummer.zeigeOben = "210";
        seitennummer.zeigeLinks = "190";
        seitennummer.zeigeFünfte = "rechts";
        a << seitennummer;

        // The texts before the dates: a label each, as the row shows it.
        Elementart abholung;
        abholung.typ = 7;
        abholung.name = "Termin Abholung";
        abholung.titel = "Eigenschaften Termin Abholung";
        abholung.textzeile = "Text vor dem Datum";
        abholung.text = "Abholung:";
        abholung.top = 95;
        abholung.left = 70;
        abholung.width = 0;
        abholung.zeigeOben = "95";
        abholung.zeigeLinks = "70";
        abholung.zeigeFünfte = "links";
        a << abholung;

        // Starts as a copy of the pick-up row, so left 70, width 0 and the line captions come from
        // there. A change to those fields above changes this kind too.
        Elementart rückgabe = abholung;
        rückgabe.typ = 8;
        rückgabe.name = "Termin Rückgabe";
        rückgabe.titel = "Eigenschaften Termin Rückgabe";
        rückgabe.text = "Rückgabe:";
        rückgabe.top = 100;
        rückgabe.zeigeOben = "100";
        a << rückgabe;

        Elementart text;
        text.typ = 28;
        text.name = "Text";
        text.titel = "Text";
        text.textzeile = "Text";
        text.linksGespeichert = "Rand links (mm)";
        text.fünftezeile = "Breite (mm)";
        // Here width is a real measure: 180 is shown as a number and not run through the alignment
        // codes.
        text.fünfte = Fünfte::Millimeter;
        text.text = "Fällige Beträge im Falle des Verlustes oder der nicht reparierbaren Beschädigung";
        text.top = 50;
        text.left = 20;
        text.width = 180;
        text.zeigeOben = "50";
        text.zeigeLinks = "20,0";
        text.zeigeFünfte = "180";
        // Makes elementZeigen pass over a failing step for this kind, so that the frame, the
        // preview and the list still appear.
        text.übergehen = true;
        a << text;
        // These two append further rows to the same list. A Typ must not occur twice: elementart
        // returns the first match, and a later row with the same number would never be reached.
        angabenAnhängen(a);
        unterschriftsarten(a);
        return a;
    }();
    return arten;
}

// Finds the row of a Typ by a plain search through the list. The result is null for a Typ without
// a row, so a number from the database or the menu has to be tested before use.
const Elementart* elementart(int typ)
{
    for (const Elementart& a : elementarten())
        if (a.typ == typ)
            return &a;
    return nullptr;
}

} // namespace entwerfen

namespace {

using entwerfen::Elementart;
using entwerfen::Fünfte;
using entwerfen::u8;
using entwerfen::zeile;

// A stored number with one decimal (or as many as given); a Null shows nothing.
QString zahl(const Wert& w, int stellen = 1)
{
    return w.istNull() ? QString() : core::betragText(w.alsDouble(), stellen);
}

// Turns the alignment code kept in the width column into its word. Null and any code other than 0,
// 1 and 2 give an empty text, so a stored 3 shows an empty cell.
QString ausrichtung(const Wert& w)
{
    if (w.istNull())
        return QString();
    const double code = w.alsDouble();
    if (code == 0) return QStringLiteral("links");
    if (code == 1) return QStringLiteral("rechts");
    if (code == 2) return QStringLiteral("zentriert");
    return QString();
}

} // namespace

// Opens the panel for one kind, on the page chosen by Option1 or Option2. The database part and
// the kind's danach run as steps; the frame is shown and the preview redrawn after them, so both
// include an element created here.
void DruckeEntwerfen::elementZeigen(const Elementart& art)
{
    // Runs one step in the way the kind asks for. Without übergehen an error leaves elementZeigen
    // at once, and the frames hidden below stay hidden.
    const auto schritt = [&art](auto&& arbeit) {
        if (art.übergehen)
            dialogs::übergehen(arbeit);
        else
            arbeit();
    };
    Frame3->hide();
    Frame4->hide();
    Eingabe3->hide();
    Hintergrund->hide();
    editorenVerbergen();
    // Removed from the end, down to one row. Row 0 stays as the grid's thin first row; the
    // properties start at row 1.
    while (Eigentabelle->zeilen() >= 2)
        Eigentabelle->zeileEntfernen(Eigentabelle->zeilen() - 1);
    Label11->setText(QString::number(art.typ));

    bool neu = false;
    schritt([&] {
        platform::db::Verbindung& db = core::zustand().Datenbank;
        const std::int32_t entwurf = entwurfID();
        const bool seite1 = ersteSeite();
        // Used for the first look and again under the lock, so both ask the same question. If a
        // page holds several elements of the Typ, the lowest ElementID is shown. The field numbers
        // below follow the order of this SELECT: 0 is the id, 5 the width.
        const auto lesen = [&] {
            return db.öffneRecordset(QStringLiteral("SELECT ElementID, [Text], [Font], top, [left], width FROM "
                                                    "Druckelemente WHERE EntwurfID = ? AND Typ = ? AND Seite1 = ? AND "
                                                    "gelöscht = False ORDER BY ElementID"),
                                     {entwurf, int(art.typ), seite1});
        };
        auto rs = lesen();
        std::int64_t id = 0;
        QStringList zeilen;
        const auto fünfte = [&art](const Wert& w) {
            return art.fünfte == Fünfte::Ausrichtung ? ausrichtung(w) : zahl(w, art.stellen);
        };
        const auto text = [](const Wert& w) { return w.istNull() ? QString() : w.alsText(); };
        // Declared outside anlegen because the panel of a new element is filled from them and not
        // from a second read.
        Wert neuerText, breite;
        if (rs.eof()) {
            // Another workstation may be making the same element: under the
            // write lock the page is looked at again, and only one of them
            // appends it; made meanwhile at another workstation, it is shown
            // as stored.
            rs.schließen();
            // Leaves its result in rs. When another workstation was faster, rs already stands on
            // that row and the branch for stored elements reads it from there.
            const auto fehlt = [&] {
                rs = lesen();
                return rs.eof();
            };
            const auto anlegen = [&] {
                // A new element gets a row of its own: a deleted row of another
                // layout is not taken over, so nothing of it comes along.
                rs.schließen();
                // The default text comes from vorgabetext if the kind has one, else from the fixed
                // text. A textFür overrides both by document number, and its null pointer stores a
                // Null.
                neuerText = Wert(art.vorgabetext ? art.vorgabetext(entwurf) : u8(art.text));
                if (art.textFür) {
                    const char* fest = art.textFür(druckNr());
                    neuerText = fest ? Wert(u8(fest)) : Wert();
                }
                // A kind with fewer than five lines has no width line, so its width is stored as
                // Null.
                breite = art.zeilen >= 5 ? Wert(art.width) : Wert();
                db.ausführen(QStringLiteral("INSERT INTO Druckelemente (EntwurfID, Typ, Elementname, gelöscht, "
                                            "[Text], top, [left], width, [Font], Fontbold, Fontkursiv, "
                                            "Fontunderlined, Fontsize, Forecolor, Seite1) VALUES (?, ?, ?, False, ?, "
                                            "?, ?, ?, 'Arial', False, False, False, ?, '0', ?)"),
                             {entwurf, int(art.typ), u8(art.name), neuerText, art.top, art.left, breite, art.fontsize,
                              seite1});
                // Has to follow the insert directly: it names the last row this connection added.
                id = db.letzteId();
            };
            neu = entwerfen::unterSperreAnlegen(db, fehlt, anlegen);
        }
        if (!neu) {
            id = rs.feld(0).alsGanzzahl();
            zeilen << zeile("Schriftart", text(rs.feld(2))) << zeile(art.textzeile, text(rs.feld(1)))
                   << zeile(art.obenzeile, zahl(rs.feld(3))) << zeile(art.linksGespeichert, zahl(rs.feld(4)));
            if (art.zeilen >= 5)
                zeilen << zeile(art.fünftezeile, fünfte(rs.feld(5)));
        } else {
            // Prefers the kind's fixed display text and falls back on the formatted number. For
            // the page number, top shows "210" as written in its row.
            const auto gezeigt = [](const char* fest, const QString& gespeichert) {
                return fest ? u8(fest) : gespeichert;
            };
            zeilen << zeile("Schriftart", QStringLiteral("Arial")) << zeile(art.textzeileNeu ? art.textzeileNeu : art.textzeile, text(neuerText))
                   << zeile(art.obenzeile, gezeigt(art.zeigeOben, zahl(Wert(art.top))))
                   << zeile(art.linksNeu, gezeigt(art.zeigeLinks, zahl(Wert(art.left))));
            if (art.zeilen >= 5)
                zeilen << zeile(art.fünftezeile, gezeigt(art.zeigeFünfte, fünfte(breite)));
        }
        for (const QString& z : zeilen)
            Eigentabelle->zeileHinzufügen(z);
        Label8->setText(QString::number(id));
    });
    // Runs after the grid rows and Label8 are in place, so it can build on them; neu tells it
    // whether the element was just created.
    if (art.danach)
        schritt([&] { art.danach(*this, neu); });

    Hintergrund->setTitle(u8(art.titel));
    // Starts at 1 because Form_Load made row 0 one twip high, and it has to stay that way. The 330
    // twips equal the height of the editors laid over the cells.
    for (int z = 1; z < Eigentabelle->zeilen(); ++z)
        Eigentabelle->setzeZeilenhöhe(z, 330);
    Hintergrund->show();
    vorschauZeichnen();
    ElementeListBox();
}

// The background picture of the design and page: a new one in a row of its
// own when there is none. Every failing step is passed over; the preview is
// drawn all the same.
void DruckeEntwerfen::BearbeitenHintergrund_Click()
{
    Frame3->hide();
    Frame4->hide();
    Eingabe3->hide();
    editorenVerbergen();
    while (Eigentabelle->zeilen() >= 2)
        Eigentabelle->zeileEntfernen(Eigentabelle->zeilen() - 1);
    Label11->setText(QStringLiteral("0"));
    // Stays -1 as long as no row has been read; the test before Label8 below relies on it.
    std::int64_t id = -1;
    dialogs::übergehen([&] {
        platform::db::Verbindung& db = core::zustand().Datenbank;
        const std::int32_t entwurf = entwurfID();
        const bool seite1 = ersteSeite();
        const auto lesen = [&] {
            return db.öffneRecordset(QStringLiteral("SELECT ElementID, [Text], top, [left], width, height FROM "
                                                    "Druckelemente WHERE EntwurfID = ? AND Typ = 0 AND Seite1 = ? AND "
                                                    "gelöscht = False ORDER BY ElementID"),
                                     {entwurf, seite1});
        };
        auto rs = lesen();
        if (rs.eof()) {
            rs.schließen();
            // Looked at again under the write lock, so that two workstations
            // make one picture element.
            const auto anlegen = [&] {
                // The program folder's "0.wmf" names no picture in the data
                // folder: the documents draw none until one is chosen.
                const QString keinBild = QCoreApplication::applicationDirPath() + QStringLiteral("\\0.wmf");
                // Height stands before width here, while the SELECT above has width first. A new
                // picture therefore shows top 15, left 20, width 170 and height 265.
                db.ausführen(QStringLiteral("INSERT INTO Druckelemente (EntwurfID, Typ, Elementname, gelöscht, top, "
                                            "[left], height, width, [Text], Seite1) VALUES (?, 0, 'Hintergrundbild', "
                                            "False, 15, 20, 265, 170, ?, ?)"),
                             {entwurf, keinBild, seite1});
            };
            // This form takes a count query where elementZeigen passes a function: anlegen is
            // meant for a count of zero.
            entwerfen::unterSperreAnlegen(db,
                                          QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = ? AND "
                                                         "Typ = 0 AND Seite1 = ? AND gelöscht = False"),
                                          {entwurf, seite1}, anlegen);
            // Read again in either case, since the row may be the one just inserted or one made at
            // another workstation.
            rs = lesen();
        }
        if (rs.eof())
            return;
        id = rs.feld(0).alsGanzzahl();
        Eigentabelle->zeileHinzufügen(zeile("Bild", rs.feld(1).istNull() ? QString() : rs.feld(1).alsText()));
        Eigentabelle->zeileHinzufügen(zeile("Rand oben(mm)", zahl(rs.feld(2))));
        Eigentabelle->zeileHinzufügen(zeile("Rand links(mm)", zahl(rs.feld(3))));
        Eigentabelle->zeileHinzufügen(zeile("Breite(mm)", zahl(rs.feld(4))));
        Eigentabelle->zeileHinzufügen(zeile("Höhe(mm)", zahl(rs.feld(5))));
    });
    for (int z = 1; z < Eigentabelle->zeilen(); ++z)
        Eigentabelle->setzeZeilenhöhe(z, 330);
    Hintergrund->setTitle(QStringLiteral("Eigenschaften des Hintergundbildes"));
    Hintergrund->show();
    if (id >= 0)
        Label8->setText(QString::number(id));
    Label11->setText(QStringLiteral("0"));
    vorschauZeichnen();
    ElementeListBox();
}

// These four use the result of elementart without a test. That holds because Typ 9, 7, 8 and 28
// are put into the list above; removing one of those rows means removing its handler too.
void DruckeEntwerfen::HinzufügenSeitennummer_Click() { elementZeigen(*entwerfen::elementart(9)); }
void DruckeEntwerfen::HinzufügenTerminAbholung_Click() { elementZeigen(*entwerfen::elementart(7)); }
void DruckeEntwerfen::HinzufügenTerminRückgabe_Click() { elementZeigen(*entwerfen::elementart(8)); }
void DruckeEntwerfen::HinzufügenText_Click() { elementZeigen(*entwerfen::elementart(28)); }

} // namespace print
