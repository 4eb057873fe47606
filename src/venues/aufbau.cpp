// The venue window's controls and menus, laid out in twips for a window of
// 15360 twips width (four fifths of the 19200 twips design screen).
#include "venues/saeleerfassung.h"

#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace venues {

namespace ctl = platform::controls;

namespace {

using ctl::beschriftung;
using ctl::knopf;
using ctl::neu;
using ctl::rahmen;

// Height of a one-line box. The rows of the address and of the dimensions lie 420 apart, which
// leaves 105 twips between two boxes.
constexpr double kZeile = 315;

// A text box of at most `länge` characters (0: no limit).
QLineEdit* feld(QWidget* eltern, const QString& name, double l, double o, double b, int länge = 0)
{
    auto* f = neu<QLineEdit>(eltern, name, l, o, b, kZeile);
    // The limit also serves feldtaste, which reads maxLength to tell the user that a box is full
    // instead of dropping the character unseen.
    if (länge > 0) f->setMaxLength(länge);
    return f;
}

// A text box with its label before it.
QLineEdit* feldMitText(QWidget* eltern, const QString& name, const QString& text, double l, double o, double bLabel,
                       double bFeld, int länge = 0)
{
    // The label sits 30 lower than the box so that the texts line up, and the box starts 60 after
    // the label's end: with l = 120 and bLabel = 1260 it begins at 1440.
    beschriftung(eltern, text, l, o + 30, bLabel);
    return feld(eltern, name, l + bLabel + 60, o, bFeld, länge);
}

QListWidget* liste(QWidget* eltern, const QString& name, double l, double o, double b, double h)
{
    auto* li = neu<QListWidget>(eltern, name, l, o, b, h);
    ctl::fürVersteckteIdsEinrichten(li);
    return li;
}

} // namespace

// Only makes the entries; verbinden ties them to their handlers and so must run after this. The
// menu bar has to exist before aufbauen asks for the surface, which is made with it.
void Säleerfassung::menüsAufbauen()
{
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);

    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("&Schaltzentrale"),
                                           QKeySequence(Qt::Key_F4));
    DateiAuftragserfassung =
        ctl::menüeintrag(Datei, QStringLiteral("DateiAuftragserfassung"), QStringLiteral("&Auftragserfassung"));
    DateiSaalinfo = ctl::menüeintrag(Datei, QStringLiteral("DateiSaalinfo"), QStringLiteral("Saalinfo &drucken"));
    DateiDruckereinrichtung =
        ctl::menüeintrag(Datei, QStringLiteral("DateiDruckereinrichtung"), QStringLiteral("Drucker&einrichtung"));

    Veranstaltungsort =
        ctl::hauptmenü(Menüleiste, QStringLiteral("Veranstaltungsort"), QStringLiteral("&Veranstaltungsort"));
    Neu = ctl::menüeintrag(Veranstaltungsort, QStringLiteral("Neu"), QStringLiteral("&Neu"),
                           QKeySequence(Qt::CTRL | Qt::Key_N));
    löschen = ctl::menüeintrag(Veranstaltungsort, QStringLiteral("löschen"), QStringLiteral("&Löschen"));
    Speichern = ctl::menüeintrag(Veranstaltungsort, QStringLiteral("Speichern"), QStringLiteral("&Speichern"));
    // Opening this submenu runs Links_Click first, through aboutToShow in verbinden.
    Links = ctl::untermenü(Veranstaltungsort, QStringLiteral("Links"), QStringLiteral("&Links"));
    LinksNeu = ctl::menüeintrag(Links, QStringLiteral("LinksNeu"), QStringLiteral("&Neu"), QKeySequence(Qt::Key_F2));
    LinksAnzeigen = ctl::menüeintrag(Links, QStringLiteral("LinksAnzeigen"), QStringLiteral("&Anzeigen"),
                                     QKeySequence(Qt::CTRL | Qt::Key_L));
}

// Creates every control before verbinden connects them and puts the key filter on the fields.
// Positions inside a frame count from that frame, those of the frames themselves from the surface.
void Säleerfassung::aufbauen()
{
    setWindowTitle(QStringLiteral("Veranstaltungsorte"));
    menüsAufbauen();
    auto* fläche = ctl::fläche(this, Menüleiste);

    // The hidden label carries the number of the venue shown. A new or deleted venue is followed
    // by setting its text, and the change signal leads to SaalNr_Change, so it must stay a control
    // although nobody sees it.
    SaalNr = neu<ctl::Beschriftung>(fläche, QStringLiteral("SaalNr"), 12000, 120, 1000, 255);
    SaalNr->hide();

    // --- list, search and links -----------------------------------------------
    FrameAuswählen = rahmen(fläche, QStringLiteral("FrameAuswählen"), QStringLiteral("Auswählen"), 120, 120, 3120, 6360);
    // Return in this list acts like the double click, and a typed character is also put into Text1
    // as the search word; both happen in the key filter.
    Liste = liste(FrameAuswählen, QStringLiteral("Liste"), 120, 300, 2880, 5880);
    Liste->setToolTip(QStringLiteral("Aufruf durch Doppelklick"));

    FrameSuchen = rahmen(fläche, QStringLiteral("FrameSuchen"), QStringLiteral("Suchen"), 120, 6600, 3120, 2520);
    beschriftung(FrameSuchen, QStringLiteral("Suchwort"), 120, 300, 2880);
    Text1 = feld(FrameSuchen, QStringLiteral("Text1"), 120, 570, 2880);
    // Both buttons have the same parent, so Qt lets only one of them be chosen. Neither is chosen
    // here.
    Option1[0] = neu<QRadioButton>(FrameSuchen, QStringLiteral("Option1_0"), 120, 1020, 1440, 255);
    Option1[0]->setText(QStringLiteral("Saalname"));
    Option1[1] = neu<QRadioButton>(FrameSuchen, QStringLiteral("Option1_1"), 1680, 1020, 1320, 255);
    Option1[1]->setText(QStringLiteral("Ort"));
    Suchen = knopf(FrameSuchen, QStringLiteral("Suchen"), QStringLiteral("Suchen"), 120, 1440, 2880);
    Weitersuchen = knopf(FrameSuchen, QStringLiteral("Weitersuchen"), QStringLiteral("Weitersuchen"), 120, 1920, 2880);

    // The three frames on the left stand under each other with 120 between them: 120 + 6360 ends
    // at 6480, 6600 + 2520 at 9120, and this one at 13200, above the status bar at 13440.
    FrameLinks = rahmen(fläche, QStringLiteral("FrameLinks"), QStringLiteral("Links"), 120, 9240, 3120, 3960);
    List6[0] = liste(FrameLinks, QStringLiteral("List6_0"), 120, 300, 2880, 2880);
    List6[0]->setToolTip(QStringLiteral("Aufruf durch Doppelklick"));
    LinkNeu = knopf(FrameLinks, QStringLiteral("LinkNeu"), QStringLiteral("Neu"), 120, 3300, 900);
    LinkÄndern = knopf(FrameLinks, QStringLiteral("LinkÄndern"), QStringLiteral("Ändern"), 1110, 3300, 900);
    LinkLöschen = knopf(FrameLinks, QStringLiteral("LinkLöschen"), QStringLiteral("Löschen"), 2100, 3300, 900);
    // Changing and deleting need a link to act on, and the list is still empty here; a new link
    // can be entered at once.
    LinkÄndern->setEnabled(false);
    LinkLöschen->setEnabled(false);

    // --- name ------------------------------------------------------------------
    FrameName = rahmen(fläche, QStringLiteral("FrameName"), QStringLiteral("Name des Venues"), 3360, 120, 11880, 660);
    Saalname = feld(FrameName, QStringLiteral("Saalname"), 120, 270, 11640, 50);

    // --- address ---------------------------------------------------------------
    FrameAnschrift = rahmen(fläche, QStringLiteral("FrameAnschrift"), QStringLiteral("Anschrift"), 3360, 900, 6000, 7080);
    // Top of row i: row 0 lies at 300, row 1 at 720, row 8 at 3660.
    auto zeile = [](int i) { return 300.0 + i * 420; };
    // fl is the left edge that feldMitText reaches for l = 120 and this label width, 1440, so
    // boxes placed by hand stand flush with the others.
    const double lb = 1260, fl = 120 + lb + 60;
    beschriftung(FrameAnschrift, QStringLiteral("Straße | Nr"), 120, zeile(0) + 30, lb);
    // Two boxes share the row and end where the single ones do: the street runs from 1440 to 4500,
    // the number from 4560 to 5820, and 1440 + 4380 is 5820 as well. The next row divides the same
    // width the other way round.
    Straße = feld(FrameAnschrift, QStringLiteral("Straße"), fl, zeile(0), 3060, 50);
    HausNr = feld(FrameAnschrift, QStringLiteral("HausNr"), fl + 3120, zeile(0), 1260, 10);
    beschriftung(FrameAnschrift, QStringLiteral("PLZ | Ort"), 120, zeile(1) + 30, lb);
    PLZ = feld(FrameAnschrift, QStringLiteral("PLZ"), fl, zeile(1), 1260, 10);
    Ort = feld(FrameAnschrift, QStringLiteral("Ort"), fl + 1320, zeile(1), 3060, 50);
    Stadtteil = feldMitText(FrameAnschrift, QStringLiteral("Stadtteil"), QStringLiteral("Stadtteil"), 120, zeile(2), lb,
                            4380, 50);
    Telefon = feldMitText(FrameAnschrift, QStringLiteral("Telefon"), QStringLiteral("Telefon"), 120, zeile(3), lb, 4380,
                          50);
    // This box and the e-mail box below have no character rule in feldtaste, only the test for a
    // full box; their double clicks arrive through the event filter, not through a signal.
    Text3 = feldMitText(FrameAnschrift, QStringLiteral("Text3"), QStringLiteral("Internet"), 120, zeile(4), lb, 4380, 50);
    Text3->setToolTip(QStringLiteral("Webseite durch Doppelklick anzeigen"));
    Text4 = feldMitText(FrameAnschrift, QStringLiteral("Text4"), QStringLiteral("E-Mail"), 120, zeile(5), lb, 4380, 50);
    Text4->setToolTip(QStringLiteral("E-Mail schreiben durch DoppelKlick"));
    // No length limit here: feldtaste lets only digits and one kind of decimal sign through, and a
    // typed point goes in as a comma.
    km = feldMitText(FrameAnschrift, QStringLiteral("km"), QStringLiteral("Anfahrt"), 120, zeile(6), lb, 1260);
    beschriftung(FrameAnschrift, QStringLiteral("km"), fl + 1320, zeile(6) + 30, 600);
    beschriftung(FrameAnschrift, QStringLiteral("Wegbeschreibung"), 120, zeile(7) + 30, 5760);
    // QPlainTextEdit has no maximum length of its own, so the limit of 255 characters is kept by
    // feldtaste. The box ends at 3660 + 3300 = 6960, inside the frame's 7080.
    Wegbeschreibung = neu<QPlainTextEdit>(FrameAnschrift, QStringLiteral("Wegbeschreibung"), 120, zeile(8), 5760, 3300);

    // --- dimensions ------------------------------------------------------------
    FrameAbmessungen =
        rahmen(fläche, QStringLiteral("FrameAbmessungen"), QStringLiteral("Abmessungen"), 9480, 900, 5760, 4320);
    FrameBühne = rahmen(FrameAbmessungen, QStringLiteral("FrameBühne"), QStringLiteral("Die Bühne"), 120, 300, 2700, 2400);
    const double mb = 1500, mf = 960;  // the fields end inside the frame on every screen
    // A row of a measure in either inner frame: the box starts at 120 + 1500 + 60 = 1680 and ends
    // at 2640, within the frame's 2700. The names hold umlauts, hence the reading as UTF-8.
    auto maß = [&](QWidget* eltern, const char* name, const char* text, int z) {
        return feldMitText(eltern, QString::fromUtf8(name), QString::fromUtf8(text), 120, 300.0 + z * 420, mb, mf);
    };
    Bühnenbreite = maß(FrameBühne, "Bühnenbreite", "Breite", 0);
    Bühnenhöhe = maß(FrameBühne, "Bühnenhöhe", "Höhe", 1);
    Bühnentiefe = maß(FrameBühne, "Bühnentiefe", "Tiefe", 2);
    // This label is too long to stand before its box, so it takes row 3 for itself and the box
    // follows in row 4, at 1980, under the other boxes.
    beschriftung(FrameBühne, QStringLiteral("Lichte Höhe über Bühne"), 120, 300.0 + 3 * 420 + 30, 2460);
    LichteHöhe = feld(FrameBühne, QStringLiteral("LichteHöhe"), 120 + mb + 60, 300.0 + 4 * 420, mf);
    FrameSaal = rahmen(FrameAbmessungen, QStringLiteral("FrameSaal"), QStringLiteral("Der Saal"), 2940, 300, 2700, 2400);
    SaalBreite = maß(FrameSaal, "SaalBreite", "Breite", 0);
    Saaltiefe = maß(FrameSaal, "Saaltiefe", "Tiefe", 1);
    // Text2 is the height of the hall, in the row that Bühnenhöhe does not share: the stage has
    // its height second, the hall third.
    Text2 = maß(FrameSaal, "Text2", "Höhe", 2);
    Zuschauer = maß(FrameSaal, "Zuschauer", "Zuschauer", 3);
    beschriftung(FrameAbmessungen, QStringLiteral("Transport zur Bühne"), 120, 2820, 5520);
    Entfernung = feldMitText(FrameAbmessungen, QStringLiteral("Entfernung"), QStringLiteral("Weg (m)"), 120, 3180, 900, 900);
    Stufen = feldMitText(FrameAbmessungen, QStringLiteral("Stufen"), QStringLiteral("Anz. Stufen"), 2100, 3180, 1200, 700);
    // The box is tied to Aufzug_Click by clicked, which setChecked does not send, so showing a
    // venue's stored value does not begin an edit.
    Aufzug = neu<QCheckBox>(FrameAbmessungen, QStringLiteral("Aufzug"), 120, 3720, 2400, 255);
    Aufzug->setText(QStringLiteral("Aufzug"));

    // --- power connections -------------------------------------------------------
    FrameStrom = rahmen(fläche, QStringLiteral("FrameStrom"), QStringLiteral("Stromanschlüsse"), 9480, 5340, 5760, 2640);
    beschriftung(FrameStrom, QStringLiteral("Anzahl"), 120, 300, 1080);
    beschriftung(FrameStrom, QStringLiteral("Anschluss"), 1320, 300, 2640);
    beschriftung(FrameStrom, QStringLiteral("Kabelänge (m)"), 4080, 300, 1560);
    // The arrays count from 0 but the object names from 1: AnzStrom[0] is called AnzStrom1. The
    // rows lie at 660, 1080 and 1500, below the headings at 300.
    for (int i = 0; i < 3; ++i) {
        const double o = 660.0 + i * 420;
        AnzStrom[i] = feld(FrameStrom, QStringLiteral("AnzStrom%1").arg(i + 1), 120, o, 1080);
        Strom[i] = feld(FrameStrom, QStringLiteral("Strom%1").arg(i + 1), 1320, o, 2640, 30);
        Kabel[i] = feld(FrameStrom, QStringLiteral("Kabel%1").arg(i + 1), 4080, o, 1560);
    }

    // Starts and ends with the name frame above, from 3360 to 15240, and leaves 180 below the
    // address frame's end at 7980.
    anAuftrag = knopf(fläche, QStringLiteral("anAuftrag"), QStringLiteral("in Auftrag übernehmen"), 3360, 8160, 11880, 480);

    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 4, fläche);
    // The bar is made by name only and gets its place here, across the full 15360 of the window.
    ctl::platzieren(StatusBar1, 0, 13440, 15360, 360);
    StatusBar1->setzeBreite(2, 4800);
    StatusBar1->setzeBreite(4, 2400);

    // Only the interval of two seconds is set; the timer does not run yet. As a child of the
    // window it is deleted with it.
    Timer1 = ctl::benannt<QTimer>(QStringLiteral("Timer1"), this);
    Timer1->setInterval(2000);
}

} // namespace venues
