/*
 * Shows and edits an article's customs data and its texts in one foreign language, maintains the
 * list of languages, and marks which items have their barcode label. A timer copies the article id
 * from the stock window into the hidden Label3, whose change refreshes the boxes and the grid.
 * datenZeigen remembers the article, the language, the rows and the texts it showed, and
 * Command3_Click saves against exactly that state. Customs data and translation are confirmed in
 * one transaction; when another workstation was faster, nothing is stored and the window reads
 * again.
 */
#include "stock/bestand/zolldaten.h"

#include "core/zustand.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/personal.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/sound/warnton.h"
#include "stock/bestand/bestandserfassung.h"
#include "stock/bestand/intern.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using namespace intern;

namespace {

// The name under which the stock window is looked up before it is touched.
const QString kStockfenster = QStringLiteral("Bestandserfassung");
// Command3_Click compares the text of an error with this one to tell a missing language from a
// missing article, so it must differ from kArtikelFehlt.
const QString kSpracheFehlt = QStringLiteral("Die Sprache ist nicht mehr vorhanden.");
const QString kArtikelFehlt = QStringLiteral("Der Artikel ist nicht mehr vorhanden.");
const QString kZollGeändert = QStringLiteral("Die Zolldaten wurden inzwischen an einem anderen Arbeitsplatz geändert!");
const QString kTexteGeändert = QStringLiteral("Die Übersetzung wurde inzwischen an einem anderen Arbeitsplatz geändert!");
// The order is that of the boxes Text1[0] to Text1[4] and of the columns in the INSERT of
// Command3_Click; all three have to change together.
const QStringList kZollspalten{QStringLiteral("Ursprungsland"), QStringLiteral("HF"), QStringLiteral("NCM"),
                               QStringLiteral("EAN"), QStringLiteral("BruttoGewicht")};
// Belongs to the boxes Text1[5] to Text1[7], in the same order as the first three columns of the
// INSERT into ArtikelFremdsprachen.
const QStringList kTextspalten{QStringLiteral("ArtikelBezeichnung"), QStringLiteral("Rechnungstext"),
                               QStringLiteral("Beschreibung")};

// The customs data of an article, and its texts in a language: one row
// each, without a key or lock column of their own.
data::GehalteneZeile zollzeile(long artikel)
{
    return {QStringLiteral("WeitereArtikeldaten"), QStringLiteral("ArtikelID"), artikel, {},
            QStringLiteral("Die Zolldaten sind nicht mehr vorhanden."), false};
}

data::GehalteneZeile textzeile(long artikel, long sprache)
{
    // An article has a row for each language, so the article id alone does not find the row; the
    // language id is the second part of the key.
    return {QStringLiteral("ArtikelFremdsprachen"), QStringLiteral("ArtikelID"), artikel,
            {{QStringLiteral("SprachID"), platform::db::Wert(static_cast<std::int32_t>(sprache))}},
            QStringLiteral("Die Übersetzung ist nicht mehr vorhanden."), false};
}

// Under the write lock: the article or language the entry was read for is
// still there (not deleted); otherwise nothing is written (DbFehler 3021).
void lebt(const QString& tabelle, const QString& schlüssel, long id, const QString& fehlt)
{
    // Passing 0 as the number of changed rows is what raises the error with the given text. The
    // exception leaves the caller's transaction before it is confirmed.
    if (!data::zeileVorhanden(db(), {tabelle, schlüssel, id})) platform::db::eineZeileGeändert(0, fehlt);
}

// What the boxes from `erstes` on store in the columns: a box left empty
// stores one blank.
QList<Feldeingabe> eingaben(QLineEdit* const* boxen, int erstes, const QStringList& spalten)
{
    // Column i belongs to box erstes + i: with erstes = 5 and the text columns these are boxes 5,
    // 6 and 7. Only a text made of nothing but blanks is replaced; others are stored as typed,
    // with their leading and trailing blanks.
    QList<Feldeingabe> e;
    for (int i = 0; i < spalten.size(); ++i) {
        const QString text = boxen[erstes + i]->text();
        const QString gespeichert = text.trimmed().isEmpty() ? QStringLiteral(" ") : text;
        e.append({spalten[i], gespeichert, platform::db::Wert(gespeichert)});
    }
    return e;
}

// The stock window while it exists; nullptr otherwise (never created here).
Bestandserfassung* bestandsfensterWennGeladen()
{
    return ctl::istGeladen(kStockfenster) ? bestandsfenster() : nullptr;
}

} // namespace

Zolldaten::Zolldaten() : Fenster(QStringLiteral("Zolldaten"))
{
    setWindowTitle(QStringLiteral("Weitere Artikeldaten"));
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Daten = ctl::hauptmenü(Menüleiste, QStringLiteral("Daten"), QStringLiteral("&Daten"));
    DatenEingeben = ctl::menüeintrag(Daten, QStringLiteral("DatenEingeben"), QStringLiteral("Eingeben"));
    Sprache = ctl::hauptmenü(Menüleiste, QStringLiteral("Sprache"), QStringLiteral("&Sprache"));
    SpracheNeu = ctl::menüeintrag(Sprache, QStringLiteral("SpracheNeu"), QStringLiteral("&Neu"));
    SpracheÄndern = ctl::menüeintrag(Sprache, QStringLiteral("SpracheÄndern"), QStringLiteral("&Ändern"));
    Spracheentfernen = ctl::menüeintrag(Sprache, QStringLiteral("Spracheentfernen"), QStringLiteral("&Entfernen"));
    Lagerorte = ctl::hauptmenü(Menüleiste, QStringLiteral("Lagerorte"), QStringLiteral("&Lagerorte"));
    LagerorteNeu = ctl::menüeintrag(Lagerorte, QStringLiteral("LagerorteNeu"), QStringLiteral("&Neu"));
    LagerorteÄndern = ctl::menüeintrag(Lagerorte, QStringLiteral("LagerorteÄndern"), QStringLiteral("&Ändern"));
    LagerorteLöschen = ctl::menüeintrag(Lagerorte, QStringLiteral("LagerorteLöschen"), QStringLiteral("&Löschen"));
    LagerorteÄndern->setEnabled(false);
    LagerorteLöschen->setEnabled(false);

    auto* fläche = ctl::fläche(this, Menüleiste);

    static const char* beschriftungen[8] = {"Ursprungsland", "Zolltarif (HF)", "Zolltarif (NCM)", "EAN-Code",
                                            "Gewicht brutto", "Artikelbezeichnung", "Rechnngstext", "Beschreibung"};
    // The greatest length for each box of Text1. The ninth belongs to the barcode box, which is
    // created further down in Frame2, so the lengths are set only after that.
    static const int längen[9] = {50, 50, 50, 30, 30, 50, 150, 200, 50};

    Frame1 = ctl::rahmen(fläche, QStringLiteral("Frame1"), QStringLiteral("Zolldaten"), 120, 120, 7200, 3600);
    ctl::beschriftung(Frame1, QStringLiteral("Artikel"), 240, 360, 2000)->setObjectName(QStringLiteral("Label1_2"));
    Label2 = ctl::neu<QLabel>(Frame1, QStringLiteral("Label2"), 2400, 360, 4600, 315);
    // A hidden holder of the current article id. It is a ctl::Beschriftung because a plain QLabel
    // has no signal for a changed text, and Label3_Change depends on one.
    Label3 = ctl::neu<ctl::Beschriftung>(Frame1, QStringLiteral("Label3"), 6600, 120, 500, 255);
    Label3->hide();
    a = ctl::rahmen(fläche, QStringLiteral("a"), QStringLiteral("Fremdsprachen"), 120, 3840, 7200, 3600);
    ctl::beschriftung(a, QStringLiteral("Sprache"), 240, 360, 2000)->setObjectName(QStringLiteral("Label1_3"));
    Combo1 = ctl::neu<QComboBox>(a, QStringLiteral("Combo1"), 2400, 360, 4600, 315);
    // The text of an entry carries the language's id as well as its name; sprache() takes the id
    // out again with idAus.
    ctl::fürVersteckteIdsEinrichten(Combo1);
    for (int i = 0; i < 8; ++i) {
        QWidget* rahmen = i < 5 ? Frame1 : a;
        // Counts the rows afresh in the second frame: box 6 is the second row there, at 780 + 480
        // = 1260.
        const double oben = 780 + (i < 5 ? i : i - 5) * 480;
        ctl::beschriftung(rahmen, QString::fromUtf8(beschriftungen[i]), 240, oben, 2000)
            ->setObjectName(QStringLiteral("Label1_%1").arg(i < 2 ? i : i + 2));
        Text1[i] = ctl::neu<QLineEdit>(rahmen, QStringLiteral("Text1_%1").arg(i), 2400, oben, 4600, 315);
        Text1[i]->setToolTip(QStringLiteral("Eingabe erforderlich !"));
    }
    Frame3 = ctl::neu<QGroupBox>(fläche, QStringLiteral("Frame3"), 120, 7560, 7200, 720);
    Command3 = ctl::knopf(Frame3, QStringLiteral("Command3"), QStringLiteral("OK"), 3600, 180, 1600);
    Command4 = ctl::knopf(Frame3, QStringLiteral("Command4"), QStringLiteral("Abbrechen"), 5400, 180, 1600);

    Frame2 = ctl::rahmen(fläche, QStringLiteral("Frame2"), QStringLiteral("Barcode vergeben?"), 7440, 120, 3600, 5400);
    Grid1 = ctl::neu<ctl::Gitter>(Frame2, QStringLiteral("Grid1"), 240, 360, 3120, 3960);
    ctl::beschriftung(Frame2, QStringLiteral("Barcodeeingabe"), 240, 4440, 3120)->setObjectName(QStringLiteral("Label1_1"));
    Text1[8] = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text1_8"), 240, 4800, 3120, 315);
    for (int i = 0; i < 9; ++i) Text1[i]->setMaxLength(längen[i]);
    Frame5 = ctl::rahmen(fläche, QStringLiteral("Frame5"), QStringLiteral("Lagerorte"), 7440, 5640, 3600, 2640);
    List1 = ctl::neu<QListWidget>(Frame5, QStringLiteral("List1"), 240, 360, 3120, 2040);

    // One small frame for every name to be typed: new language, renamed language, new storage
    // place. Its property "Tag" tells Command5_Click which of them it was opened for.
    Frame4 = ctl::rahmen(fläche, QStringLiteral("Frame4"), QString(), 0, 0, 4800, 1800);
    Text2 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text2"), 240, 420, 4320, 315);
    Text2->setMaxLength(50);
    Command5 = ctl::knopf(Frame4, QStringLiteral("Command5"), QStringLiteral("OK"), 1080, 1080, 1600);
    Command2 = ctl::knopf(Frame4, QStringLiteral("Command2"), QStringLiteral("Abbrechen"), 2880, 1080, 1600);
    Frame4->hide();

    Timer1 = ctl::benannt<QTimer>(QStringLiteral("Timer1"), this);
    Timer1->setInterval(500);

    using Z = Zolldaten;
    connect(DatenEingeben, &QAction::triggered, this, &Z::DatenEingeben_Click);
    connect(SpracheNeu, &QAction::triggered, this, &Z::SpracheNeu_Click);
    connect(SpracheÄndern, &QAction::triggered, this, &Z::SpracheÄndern_Click);
    connect(Spracheentfernen, &QAction::triggered, this, &Z::Spracheentfernen_Click);
    connect(LagerorteNeu, &QAction::triggered, this, &Z::LagerorteNeu_Click);
    // This signal also comes when the program changes the selection, so refilling the list can run
    // Combo1_Click without the user doing anything.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Z::Combo1_Click);
    connect(Command2, &QPushButton::clicked, this, &Z::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Z::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Z::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Z::Command5_Click);
    connect(Grid1, &platform::controls::Gitter::cellClicked, this, &Z::Grid1_Click);
    connect(Label3, &ctl::Beschriftung::textGeaendert, this, &Z::Label3_Change);
    // textEdited comes only when the user types. The setText in nameneingabeÖffnen therefore does
    // not switch on Command5.
    connect(Text2, &QLineEdit::textEdited, this, &Z::Text2_KeyPress);
    connect(Timer1, &QTimer::timeout, this, &Z::Timer1_Timer);
    for (QLineEdit* t : Text1) t->installEventFilter(this);
}

// Taken from Label3 and not from the stock window, so that the queries here go with the article
// this window last took over.
long Zolldaten::artikel() const { return std::lround(data::GetZahlwert(Label3->text())); }

// 0 stands for no language; the callers test for it before they read, write or delete.
long Zolldaten::sprache() const { return Combo1->currentIndex() < 0 ? 0 : ctl::idAus(Combo1->currentText()); }

bool Zolldaten::eventFilter(QObject* objekt, QEvent* e)
{
    // Enter in the barcode box looks the code up. Returning true ends the event here, so that
    // neither the box nor the window handles the key as well.
    if (objekt == Text1[8] && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            Text1_KeyPress(8);
            return true;
        }
    } else if (e->type() == QEvent::FocusIn && objekt != Text1[8]) {
        // The text is marked only after the running events are done, because the mouse click that
        // brought the focus would otherwise clear the selection again. With the box as context the
        // call is dropped if the box is destroyed first. The barcode box is left out.
        if (auto* feld = qobject_cast<QLineEdit*>(objekt)) QTimer::singleShot(0, feld, [feld] { data::TextMarkieren(feld); });
    }
    return Fenster::eventFilter(objekt, e);
}

void Zolldaten::Form_Load()
{
    // The third column is hidden and holds the inventory number, by which umschalten finds the
    // item of a row. The first two show the barcode and the mark "OK".
    Grid1->setzeSpalten(3);
    Grid1->setzeFesteSpalten(0);
    Grid1->setzeZeilen(2);
    Grid1->setzeFesteZeilen(1);
    Grid1->setzeText(0, 0, QStringLiteral("Barcode"));
    Grid1->setzeText(0, 1, QStringLiteral("Ok"));
    Grid1->setzeSpaltenbreite(0, 2000);
    Grid1->setzeSpaltenbreite(1, 1000);
    Grid1->setColumnHidden(2, true);
    for (int c = 0; c < 2; ++c) {
        Grid1->setzeFesteAusrichtung(c, 4);
        Grid1->setzeSpaltenausrichtung(c, 4);
    }
    // Row 1 stays as an almost invisible row under the heading and never holds an item. Items
    // start at row 2, which Grid1Aktuell, Grid1_Click and Text1_KeyPress all count on.
    Grid1->setzeZeilenhöhe(1, 1);

    // Beside the stock window's article panel, as high as the stock window.
    const ctl::Bildschirm b = ctl::bildschirm();
    // These values hold only while the stock window is not loaded: almost the whole screen height
    // and four fifths of its width.
    double links = 50, breite = b.breiteTwips() * 0.8, höhe = b.höheTwips() - 450;
    if (Bestandserfassung* s = bestandsfensterWennGeladen()) {
        links = ctl::twipsGeometrie(s->Frame21)->width() + 50;
        breite = ctl::twipsGeometrie(s->Frame1)->width() * 1.96;
        höhe = ctl::fenstergeometrie(s).height();
    }
    ctl::setzeFenstergeometrie(this, links, 0, breite, höhe);
    // Designed on the whole design height: the vertical factor is 1.
    ctl::skalieren(this, {b.breiteTwips() / 19200, 1.0});

    // Filling the list selects the first language, which can run Combo1_Click and switch both menu
    // entries on. They are switched off after it for that reason, and wait for the next change of
    // language.
    Combo1_Aktuell();
    SpracheÄndern->setEnabled(false);
    Spracheentfernen->setEnabled(false);
    // Started last, so that the first tick finds the grid set up and the languages loaded.
    Timer1->start();
}

// A barcode can be entered as soon as the window comes to the front.
void Zolldaten::Form_Activate() { Text1[8]->setFocus(); }

void Zolldaten::Form_QueryUnload(bool&, ctl::Entladeart art)
{
    // Only closing by the user gives the stock window its width back; every other kind of
    // unloading leaves it as it is.
    if (art != ctl::Entladeart::Benutzer) return;
    // The stock window gets its kit and system panels back.
    if (Bestandserfassung* s = bestandsfensterWennGeladen()) {
        const QRectF g = ctl::fenstergeometrie(s);
        // Left edge, top and height are kept; only the width becomes four fifths of the screen.
        ctl::setzeFenstergeometrie(s, g.left(), g.top(), ctl::bildschirm().breiteTwips() * 4 / 5, g.height());
    }
}

void Zolldaten::Timer1_Timer()
{
    // This window follows the stock window by asking for its article id twice a second. The tick
    // itself reads nothing from the database; that is left to Label3_Change.
    if (Bestandserfassung* s = bestandsfensterWennGeladen()) Label3->setText(s->Label11[3]->text());
}

void Zolldaten::Label3_Change()
{
    // Ausgabedarstellung can set Label3 itself, so the grid is filled after it, from the id that
    // then stands there. It also ends an entry that is still open: choosing another article in the
    // stock window discards the typed values.
    Ausgabedarstellung();
    Grid1Aktuell();
}

void Zolldaten::AchtungSound() { platform::sound::warnton(); }

// --- display and data entry ---------------------------------------------------------

void Zolldaten::Ausgabedarstellung()
{
    // Takes the name and, if one is selected, the id straight from the stock window, without
    // waiting for the next tick of the timer.
    if (Bestandserfassung* s = bestandsfensterWennGeladen()) {
        Label2->setText(s->Text2->text());
        if (s->Combo2->currentIndex() >= 0) Label3->setText(QString::number(ctl::idAus(s->Combo2->currentText())));
    }
    // Covers the eight data boxes only; the barcode box, Text1[8], stays ready for input in either
    // mode.
    for (int i = 0; i < 8; ++i) {
        Text1[i]->setStyleSheet(kWeiß);
        Text1[i]->setEnabled(false);
        Text1[i]->clear();
    }
    // Given up only if it is this window's own Command4, because the name frame may have made
    // Command2 the cancel button.
    if (abbruchknopf() == Command4) setzeAbbruchknopf(nullptr);
    datenZeigen();
    // Only a window the user sees says so; the hidden one follows quietly.
    if (Combo1->currentIndex() < 0 && isVisible())
        dialogs::meldung(QStringLiteral("Keine Fremdsprache gewählt"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                         QStringLiteral("Vorbix"));
}

void Zolldaten::datenZeigen()
{
    // Remembered with the rows, because Label3 and Combo1 can move on while the user types; saving
    // uses these two values and not the current ones.
    gelesenArtikel_ = artikel();
    gelesenSprache_ = Combo1->currentIndex() < 0 ? 0 : sprache();
    try {
        // A row that does not exist leaves zoll_ or texte_ empty. The translation is reset first,
        // so that without a chosen language none remains from the one before.
        eingabeLesen(zoll_, zollzeile(gelesenArtikel_), kZollspalten, kZollGeändert);
        texte_.reset();
        if (gelesenSprache_ > 0)
            eingabeLesen(texte_, textzeile(gelesenArtikel_, gelesenSprache_), kTextspalten, kTexteGeändert);
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }
    for (int i = 0; i < 5; ++i) Text1[i]->setText(zoll_ ? zoll_->gelesen(kZollspalten[i]).alsText() : QString());
    for (int i = 0; i < 3; ++i) Text1[5 + i]->setText(texte_ ? texte_->gelesen(kTextspalten[i]).alsText() : QString());
    // Taken from the boxes after they are filled, as the state against which Command3_Click has
    // the typed values checked. A box left empty counts as one blank here, just as it does when
    // saving.
    gezeigt_ = gezeigteTexte(eingaben(Text1, 0, kZollspalten) + eingaben(Text1, 5, kTextspalten));
}

void Zolldaten::Eingabedarstellung()
{
    for (int i = 0; i < 8; ++i) {
        Text1[i]->setEnabled(true);
        Text1[i]->setStyleSheet(kHellgelb);
    }
    // Command4 stays the cancel button until Ausgabedarstellung takes that role away.
    setzeAbbruchknopf(Command4);
}

void Zolldaten::DatenEingeben_Click()
{
    // The boxes are opened first and then filled anew, so an entry never starts from values that
    // have gone stale on the screen. The proposed short name is set after datenZeigen and so is
    // not part of gezeigt_: it counts as typed, not as shown.
    Eingabedarstellung();
    // The entry begins with the rows as stored.
    datenZeigen();
    // The German short name is proposed only where no translation is stored,
    // so that changing the customs data keeps a stored translation.
    if (!texte_) Text1[5]->setText(Label2->text());
    Text1[0]->setFocus();
}

// Cancelling needs no undo of its own: the boxes are cleared and the stored rows read again.
void Zolldaten::Command4_Click() { Ausgabedarstellung(); }

void Zolldaten::Command3_Click()
{
    // Any answer but yes returns to the open entry with the typed values in place.
    if (dialogs::meldung(QStringLiteral("Änderungen speichern?"), dialogs::Knöpfe::jaNein, dialogs::Symbol::frage,
                         QStringLiteral("Sicherheitsabfrage")) != dialogs::Knopf::ja)
        return;
    for (int i = 0; i < 8; ++i)
        if (Text1[i]->text().trimmed().isEmpty()) Text1[i]->setText(QStringLiteral(" "));
    // The article and language the boxes were read for.
    const long id = gelesenArtikel_;
    const long s = gelesenSprache_;
    const QList<Feldeingabe> zolldaten = eingaben(Text1, 0, kZollspalten);
    const QList<Feldeingabe> texte = eingaben(Text1, 5, kTextspalten);
    using A = data::Schreibausgang;
    A zoll = A::geschrieben;
    // Starts as written, so that without a language, when s is 0, the customs data alone can be
    // confirmed below.
    A übersetzung = A::geschrieben;
    try {
        // Customs data and foreign texts are stored together or not at all.
        Transaktion t(db());
        // Checked inside the transaction and before the first write, so that no customs row is
        // added for an article that is gone.
        lebt(QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("ArtikelbezeichnungID"), id, kArtikelFehlt);
        // Gets the row as read, the typed values and the texts shown; the function at the end adds
        // the row where none is stored yet. Its values must follow the column list: the five boxes
        // first, then the article id.
        zoll = eingabenSchreiben(zollzeile(id), zoll_, zolldaten, gezeigt_, [&] {
            db().ausführen(QStringLiteral("INSERT INTO WeitereArtikeldaten (Ursprungsland, HF, NCM, EAN, BruttoGewicht, "
                                          "ArtikelID) VALUES (?, ?, ?, ?, ?, ?)"),
                           data::werteAus(alleFelder(zolldaten)) << id);
        });
        // After a conflict in the customs data the translation is not tried, since nothing would
        // be confirmed anyway.
        if (zoll == A::geschrieben && s > 0) {
            lebt(QStringLiteral("Fremdsprachen"), QStringLiteral("ID"), s, kSpracheFehlt);
            const auto anfügen = [&] {
                db().ausführen(QStringLiteral("INSERT INTO ArtikelFremdsprachen (ArtikelBezeichnung, Rechnungstext, "
                                              "Beschreibung, ArtikelID, SprachID, HerkunftID) VALUES (?, ?, ?, ?, ?, 1)"),
                               data::werteAus(alleFelder(texte)) << id << s);
            };
            übersetzung = eingabenSchreiben(textzeile(id, s), texte_, texte, gezeigt_, anfügen,
                                            {{QStringLiteral("HerkunftID"), platform::db::Wert(1)}});
        }
        // Leaving the block without this call takes both writes back, which is what a conflict in
        // only one of them needs.
        if (zoll == A::geschrieben && übersetzung == A::geschrieben) t.bestätigen();
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        // Gone: the window shows what is stored now; otherwise the typed
        // values stay in the boxes.
        if (f.nummer() != platform::db::fehlernummer::KeinAktuellerDatensatz) return;
        // The list of languages is loaded again before the display, so that the boxes are not
        // filled for a language that is gone.
        if (f.text() == kSpracheFehlt) Combo1_Aktuell();
        Ausgabedarstellung();
        return;
    }
    if (zoll != A::geschrieben || übersetzung != A::geschrieben) {
        // Nothing stored (taken back): told, and the entry shows the rows as
        // stored now.
        dialogs::meldung(zoll != A::geschrieben ? kZollGeändert : kTexteGeändert, dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
        // The entry stays open, with the stored values in place of the typed ones. This also
        // renews zoll_, texte_ and gezeigt_, so that the next attempt is checked against the new
        // state.
        datenZeigen();
        return;
    }
    Ausgabedarstellung();
}

// --- languages ----------------------------------------------------------------------

bool Zolldaten::bearbeiterBestimmen()
{
    // A logged-in user always takes precedence. Without one, the person found earlier in this
    // window is kept, and GetPersonalID is called only if there is none. A result below 1 makes
    // the calling menu commands stop.
    const auto benutzer = core::zustand().AktuellerBenutzer;
    if (benutzer > 0) Bearbeiter = benutzer;
    if (Bearbeiter < 1) Bearbeiter = data::GetPersonalID();
    return Bearbeiter > 0;
}

void Zolldaten::nameneingabeÖffnen(const QString& tag, const QString& titel, const QString& text)
{
    Text2->setText(text);
    setzeAbbruchknopf(Command2);
    // Command5_Click reads this tag to choose between adding, renaming and closing, so the texts
    // set here and compared there have to match.
    Frame4->setProperty("Tag", tag);
    Frame4->setTitle(titel);
    data::RahmenZentrieren(Frame4, this);
    Text2->setFocus();
}

void Zolldaten::SpracheNeu_Click()
{
    if (!bearbeiterBestimmen()) return;
    // Stays off until Text2_KeyPress sees a name that is not blank.
    Command5->setEnabled(false);
    nameneingabeÖffnen(QStringLiteral("Neu"), QStringLiteral("Neue Fremdsprache"), QString());
}

void Zolldaten::SpracheÄndern_Click()
{
    if (!bearbeiterBestimmen() || Combo1->currentIndex() < 0) return;
    // The frame keeps the language it was opened for.
    umbenannteSprache_ = sprache();
    // The entry's text also contains the id, so only its first 39 characters are offered as the
    // name.
    nameneingabeÖffnen(QStringLiteral("Ändern"), QStringLiteral("Fremdsprache Ändern"), Combo1->currentText().left(39));
}

void Zolldaten::LagerorteNeu_Click()
{
    if (!bearbeiterBestimmen()) return;
    Command5->setEnabled(false);
    nameneingabeÖffnen(QStringLiteral("LagerortNeu"), QStringLiteral("Neuer Lagerort"), QString());
}

void Zolldaten::Text2_KeyPress()
{
    // Emptying the box again does not switch the button off; Command5_Click therefore tests for an
    // empty name itself.
    if (Text2->text().trimmed().isEmpty()) return;
    Command5->setEnabled(true);
    setzeStandardknopf(Command5);
}

void Zolldaten::Command5_Click()
{
    // Trimmed once for both the comparison and the storing, so "Englisch " is treated as
    // "Englisch".
    const QString name = Text2->text().trimmed();
    if (name.isEmpty()) {
        dialogs::meldung(QStringLiteral("Namen der Sprache eingeben!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                         kWächter);
        return;
    }
    const QString tag = Frame4->property("Tag").toString();
    if (tag == QStringLiteral("LagerortNeu")) {
        // Storage places are kept in the storage-place window; nothing is stored here.
        Command2_Click();
        return;
    }
    const bool neu = tag == QStringLiteral("Neu");
    // The id is left out of the search for duplicates. With 0 for a new language no row is left
    // out, while a renamed language may keep its own name.
    const long id = neu ? 0 : umbenannteSprache_;
    if (!neu && id <= 0) return;
    // Asked and written under one write lock: two workstations do not give
    // two languages the same name, and a language that another workstation
    // deleted meanwhile is not brought back by its new name.
    bool doppelt = false;
    bool weg = false;
    try {
        Transaktion t(db());
        // A live language's name is taken (compared as the engine compares
        // texts); a removed language's name may be given again.
        doppelt = db().einzelwert(QStringLiteral("SELECT Count(*) FROM Fremdsprachen WHERE gelöscht = False AND Sprache = ? "
                                                 "AND ID <> ?"),
                                  {name, id})
                      .alsGanzzahl()
                  > 0;
        if (!doppelt) {
            // The order serves both statements: name, time and person fill the first three
            // placeholders, and the UPDATE appends the id as its fourth.
            const QList<platform::db::Wert> werte{name, QDateTime::currentDateTime(), Bearbeiter};
            if (neu)
                db().ausführen(QStringLiteral("INSERT INTO Fremdsprachen (Sprache, gelöscht, LetzteÄnderungDate, "
                                              "LetzteÄnderungPersonalID) VALUES (?, False, ?, ?)"),
                               werte);
            else
                weg = db().ausführen(QStringLiteral("UPDATE Fremdsprachen SET Sprache = ?, LetzteÄnderungDate = ?, "
                                                    "LetzteÄnderungPersonalID = ? WHERE ID = ? AND gelöscht = False"),
                                     werte + QList<platform::db::Wert>{id})
                      != 1;
            // A duplicate name or a vanished language leaves the transaction unconfirmed.
            if (!weg) t.bestätigen();
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    // The name frame stays open here, so that the user can correct the name. A language that is
    // gone closes it and reloads the list instead.
    if (doppelt) {
        dialogs::meldung(QStringLiteral("Diese Sprache existiert schon!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                         kWächter);
        return;
    }
    if (weg) dialogs::meldung(kSpracheFehlt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    // Closing the frame also restores the display; the list is then read again, because the new
    // name may have changed its order, and the first language is selected.
    Command2_Click();
    Combo1_Aktuell();
}

void Zolldaten::Command2_Click()
{
    Frame4->hide();
    // Each button gives up its role only if it still holds it, so that a role given to another
    // button meanwhile is kept.
    if (standardknopf() == Command5) setzeStandardknopf(nullptr);
    if (abbruchknopf() == Command2) setzeAbbruchknopf(nullptr);
    Ausgabedarstellung();
}

void Zolldaten::Spracheentfernen_Click()
{
    // Read before the question is asked, so the deletion applies to the language that was selected
    // then.
    const long id = sprache();
    if (id <= 0) return;
    if (dialogs::meldung(QStringLiteral("Mit dem Löschen einer Fremdsprache werden auch alle Übersetzungen\n"
                                        " dieser Sprache gelöscht!\nWirklich löschen?"),
                         dialogs::Knöpfe::jaNein, dialogs::Symbol::ausruf,
                         QStringLiteral("Sicherheitsabfrage")) != dialogs::Knopf::ja)
        return;
    bool weg = false;
    try {
        Transaktion t(db());
        // The language row stays and only gets its deletion mark. The condition on the mark makes
        // a second deletion change 0 rows, which sets weg and leaves the translations alone.
        weg = db().ausführen(QStringLiteral("UPDATE Fremdsprachen SET gelöscht = True WHERE ID = ? AND gelöscht = False"),
                             {id})
              != 1;
        if (!weg) {
            // The translations really are deleted, in the same transaction as the mark, so that
            // neither can happen without the other.
            db().ausführen(QStringLiteral("DELETE FROM ArtikelFremdsprachen WHERE SprachID = ?"), {id});
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    // Deleted meanwhile at another workstation, with its translations.
    if (weg) dialogs::meldung(kSpracheFehlt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    Combo1_Aktuell();
    // Needed even though a new selection refreshes the boxes already: when the last language has
    // been deleted, Combo1_Click returns early and would leave the old translation standing.
    Ausgabedarstellung();
}

void Zolldaten::Combo1_Aktuell()
{
    data::ListeFüllen(Combo1,
                      QStringLiteral("SELECT Sprache, ID FROM Fremdsprachen WHERE gelöscht = false ORDER BY Sprache"),
                      QStringLiteral("Sprache"), QStringLiteral("ID"));
    // Without any language nothing is selected, and sprache() gives 0.
    if (Combo1->count() > 0) Combo1->setCurrentIndex(0);
}

void Zolldaten::Combo1_Click()
{
    // An index of -1 means that nothing is selected, as in an emptied list. Returning keeps away
    // the message that Ausgabedarstellung shows in that case.
    if (Combo1->currentIndex() < 0) return;
    Ausgabedarstellung();
    SpracheÄndern->setEnabled(true);
    Spracheentfernen->setEnabled(true);
}

// --- label check --------------------------------------------------------------------

void Zolldaten::Grid1Aktuell()
{
    while (Grid1->zeilen() > 2) Grid1->zeileEntfernen(Grid1->zeilen() - 1);
    try {
        // Sorted by the number in the code, so that 9 comes before 10, which a comparison as text
        // would turn round. Items with the same number follow by inventory number.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Zusatzcode, Barcodevergeben, InventarNr FROM Einzelteile "
                                                     "WHERE ArtikelbezeichnungID = ? AND gelöscht = False "
                                                     "ORDER BY Val(Zusatzcode), InventarNr"),
                                      {artikel()});
        // Tabs separate the columns: an item with code 12, a label and inventory number 345
        // becomes 12, OK and 345, the last in the hidden column.
        for (; !rs.eof(); rs.nächsterDatensatz())
            Grid1->zeileHinzufügen(rs.feld(0).alsText() + QLatin1Char('\t') +
                                   (rs.feld(1).alsBool() ? QStringLiteral("OK") : QString()) + QLatin1Char('\t') +
                                   rs.feld(2).alsText().trimmed());
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }
}

void Zolldaten::Grid1_Click()
{
    const int zeile = Grid1->zeile();
    // Rows 0 and 1 are the heading and the flat row below it, and hold no item.
    if (zeile >= 2) umschalten(zeile);
}

void Zolldaten::umschalten(int zeile)
{
    // The row's own item, by its inventory number, whatever its barcode reads.
    const long nr = std::lround(data::GetZahlwert(Grid1->text(zeile, 2)));
    // Remembered because Grid1Aktuell removes and adds the rows again, which would lose the place
    // the user had scrolled to.
    const int oben = Grid1->obersteZeile();
    // The new state of the mark; its opposite is the state the row must still have in the
    // database. For a row without "OK" the update writes True and requires False.
    bool setzen = true;
    if (Grid1->text(zeile, 1) == QStringLiteral("OK")) {
        AchtungSound();
        if (dialogs::meldung(QStringLiteral("Barcode wurde bereits vergeben!\nRückgägig machen?"), dialogs::Knöpfe::jaNein,
                             dialogs::Symbol::frage, QStringLiteral("Rückfrage")) != dialogs::Knopf::ja)
            return;
        setzen = false;
    }
    try {
        // The item as the row shows it: still in the stock, of this article,
        // and still with the mark shown; else nothing changes and the list
        // shows the stored state.
        const int geändert = db().ausführen(
            QStringLiteral("UPDATE Einzelteile SET Barcodevergeben = ? WHERE InventarNr = ? AND gelöscht = False "
                           "AND ArtikelbezeichnungID = ? AND Barcodevergeben = ?"),
            {setzen, nr, artikel(), !setzen});
        // The update does not say which condition failed, so a second query finds out whether the
        // item still exists here and the message can name the reason.
        if (geändert != 1) {
            const bool da = db().einzelwert(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE InventarNr = ? "
                                                           "AND gelöscht = False AND ArtikelbezeichnungID = ?"),
                                            {nr, artikel()})
                                .alsGanzzahl() > 0;
            dialogs::meldung(da ? QStringLiteral("Das Etikett wurde inzwischen an einem anderen Arbeitsplatz geändert.")
                                : QStringLiteral("Das Gerät ist nicht mehr vorhanden."),
                             dialogs::Knöpfe::ok, dialogs::Symbol::ausruf);
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    // Also reached when nothing was changed, so that the grid shows what is stored now.
    Grid1Aktuell();
    Grid1->setzeObersteZeile(oben);
}

// Looks the typed code up among the rows in the grid, so only items of the current article are
// found, and switches the mark of the first match as a click on its row would.
void Zolldaten::Text1_KeyPress(int index)
{
    if (index != 8) return;
    const QString code = Text1[8]->text().trimmed();
    for (int z = 2; z < Grid1->zeilen(); ++z) {
        if (Grid1->text(z, 0).trimmed() != code) continue;
        // Selects the row found, so that the user sees which item the code belonged to.
        Grid1->setzeZeile(z);
        umschalten(z);
        Text1[8]->clear();
        return;
    }
    dialogs::meldung(QStringLiteral("Dieser Barcode ist nicht für diesen Artikel vorhanden!"), dialogs::Knöpfe::ok,
                     dialogs::Symbol::ausruf, QStringLiteral("Der Eingabwächter"));
    // Emptied after a failed search too, so that the next code does not run on from this one.
    Text1[8]->clear();
    Text1[8]->setFocus();
}

} // namespace stock
