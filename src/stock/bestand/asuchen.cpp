/*
 * Searches names while the user types and passes the hit clicked on by its id. Key release, group
 * box and reset button all lead to Suchen, which empties the list, builds one query from mode,
 * text and group, and fills the rows from row 1 on. Suchliste_Click reads the id back from the
 * narrow column 0 and closes the window only if anBestandsfensterÜbergeben returns true. That
 * function also serves the table view, so both windows treat an open entry alike.
 */
#include "stock/bestand/asuchen.h"

#include "data/artikel.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "stock/bestand/bestandserfassung.h"
#include "stock/bestand/intern.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace stock {

namespace ctl = platform::controls;
using platform::db::DbFehler;
using namespace intern;

namespace {

// These two texts are compared with the Tag property, so an opener has to set exactly one of them;
// anything but Kombisuchen searches the rental articles.
const QString kArtikelsuchen = QStringLiteral("Artikelsuchen");
const QString kKombisuchen = QStringLiteral("Kombisuchen");

void nachVorn(QWidget* w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

// Puts a * on both sides, so the text is found anywhere in a name: "PAR#64" becomes "*PAR[#]64*".
// The brackets make # and [ stand for themselves instead of acting as wildcards; a * or ? the user
// types goes through unchanged and keeps its effect.
QString suchmuster(const QString& text)
{
    QString muster = QStringLiteral("*");
    for (const QChar c : text) {
        if (c == QLatin1Char('#') || c == QLatin1Char('['))
            muster += QLatin1Char('[') + c + QLatin1Char(']');
        else
            muster += c;
    }
    return muster + QLatin1Char('*');
}

// Chooses a record in the stock window, with art 1 for a rental article and any other value for a
// kit. It returns false, with nothing chosen, if there is no stock window or an entry is open
// there. On success the window is not brought forward; that is up to the caller.
bool anBestandsfensterÜbergeben(int art, long id)
{
    Bestandserfassung* b = bestandsfenster();
    if (!b) return false;
    if (b->eingabeOffen()) {
        // An open entry keeps its record: nothing is chosen, the user sees why.
        nachVorn(b);
        return false;
    }
    // The group is looked up from the id and chosen first, then the record itself.
    if (art == 1) {
        eintragWählen(b->Combo1, data::GetArtikelgruppenID(static_cast<std::int32_t>(id)));
        eintragWählen(b->Combo2, id);
    } else {
        eintragWählen(b->Combo14, data::GetKombiArtikelgruppenID(static_cast<std::int32_t>(id)));
        eintragWählen(b->comb, id);
    }
    return true;
}

Asuchen::Asuchen() : Fenster(QStringLiteral("Asuchen"))
{
    setWindowTitle(QStringLiteral("Artikelsuchen"));
    // A default, so modus has a valid answer even before an opener sets the Tag.
    setProperty("Tag", kArtikelsuchen);
    QPalette schwarz = palette();
    schwarz.setColor(QPalette::Window, Qt::black);
    setPalette(schwarz);
    setAutoFillBackground(true);

    Frame13 = ctl::neu<QGroupBox>(this, QStringLiteral("Frame13"), 0, 0, 4650, 5205);
    QPalette grau = Frame13->palette();
    grau.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
    grau.setColor(QPalette::WindowText, Qt::white);
    Frame13->setPalette(grau);
    Frame13->setAutoFillBackground(true);
    Frame13->hide();

    Label1 = ctl::beschriftung(Frame13, QStringLiteral("Vorauswahl nach Artikelgruppe"), 120, 120, 4400);
    Label1->setObjectName(QStringLiteral("Label1"));
    Combo1 = ctl::neu<QComboBox>(Frame13, QStringLiteral("Combo1"), 120, 400, 4400, 315);
    ctl::fürVersteckteIdsEinrichten(Combo1);
    Command1 = ctl::knopf(Frame13, QStringLiteral("Command1"), QStringLiteral("Vorauswahl zurücksetzen"), 120, 780, 4400,
                          375);
    Label69 = ctl::beschriftung(Frame13, QStringLiteral("Artikel eingeben"), 120, 1260, 4400);
    Label69->setObjectName(QStringLiteral("Label69"));
    Text27 = ctl::neu<QLineEdit>(Frame13, QStringLiteral("Text27"), 120, 1540, 4400, 315);
    Text27->setStyleSheet(kHellgelb);
    Suchliste = ctl::neu<ctl::Gitter>(Frame13, QStringLiteral("Suchliste"), 120, 1960, 4400, 2640);
    Suchliste->hide();
    Command30 = ctl::knopf(Frame13, QStringLiteral("Command30"), QStringLiteral("Abbrechen"), 2920, 4700, 1600, 375);
    setzeAbbruchknopf(Command30);

    Text27->installEventFilter(this);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Asuchen::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &Asuchen::Command1_Click);
    connect(Command30, &QPushButton::clicked, this, &Asuchen::Command30_Click);
    connect(Suchliste, &platform::controls::Gitter::cellClicked, this, &Asuchen::Suchliste_Click);
}

QString Asuchen::modus() const { return property("Tag").toString(); }

bool Asuchen::eventFilter(QObject* objekt, QEvent* e)
{
    // On release the box already holds the new character, which it would not yet do when the
    // filter sees the press. The event is passed on, not consumed.
    if (objekt == Text27 && e->type() == QEvent::KeyRelease) Text27_KeyUp();
    return Fenster::eventFilter(objekt, e);
}

void Asuchen::Form_Load()
{
    Suchliste->setzeSpalten(2);
    Suchliste->setzeFesteSpalten(0);
    Suchliste->setzeZeilen(1);
    Suchliste->setzeFesteZeilen(0);
    // Row 0 is a placeholder one twip high that stays when the list is emptied; hits start at row
    // 1. Column 0 is as narrow, since it holds the id.
    Suchliste->setzeZeilenhöhe(0, 1);
    Suchliste->setzeSpaltenbreite(0, 1);
    Suchliste->setzeSpaltenbreite(1, 4000);
    Suchliste->setzeSpaltenausrichtung(1, 1);
    // The window is designed on the whole design height, so its vertical
    // factor is 1 on every screen; the horizontal one follows the screen.
    const ctl::Faktoren faktoren{ctl::bildschirm().breiteTwips() / 19200, 1.0};
    ctl::alsArbeitsfenster(this);
    ctl::skalieren(this, faktoren);
    data::ListeFüllen(Combo1,
                      QStringLiteral("SELECT Artikelgruppe, ArtikelgruppenID FROM Artikelgruppen "
                                     "WHERE gelöscht = false ORDER BY Artikelgruppe"),
                      QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
    // Index -1 means no group filter. A change of index here runs Suchen through the signal, which
    // returns before any query as the text is still empty.
    Combo1->setCurrentIndex(-1);
    data::RahmenZentrieren(Frame13, this);
}

// The old hits go first, so clearing the text leaves an empty list and not the result of the last
// search.
void Asuchen::Suchen()
{
    while (Suchliste->zeilen() > 1) Suchliste->zeileEntfernen(Suchliste->zeilen() - 1);
    const QString text = Text27->text().trimmed();
    if (text.isEmpty()) return;
    const bool kombi = modus() == kKombisuchen;
    const QString tabelle = kombi ? QStringLiteral("KombiArtikel") : QStringLiteral("ArtikelBezeichnungen");
    const QString idSpalte = kombi ? QStringLiteral("KombiArtikelID") : QStringLiteral("ArtikelBezeichnungID");
    const QString name = kombi ? QStringLiteral("KombiArtikelBezeichnung") : QStringLiteral("ArtikelBezeichnung");
    QList<platform::db::Wert> werte{suchmuster(text)};
    QString sql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 Like ? AND gelöscht = False").arg(idSpalte, name, tabelle);
    if (Combo1->currentIndex() >= 0) {
        sql += QStringLiteral(" AND ArtikelgruppenID = ?");
        // The values have to stand in the order of the question marks: first the pattern, then the
        // group.
        werte.append(ctl::idAus(Combo1->currentText()));
    }
    sql += QStringLiteral(" ORDER BY ") + name;
    Suchliste->setUpdatesEnabled(false);
    QList<QStringList> treffer;   // on a failure: the rows read so far
    try {
        auto rs = db().öffneRecordset(sql, werte);
        for (; !rs.eof(); rs.nächsterDatensatz())
            treffer.append((rs.feld(0).alsText().trimmed() + QLatin1Char('\t') + rs.feld(1).alsText()).split(QLatin1Char('\t')));
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }
    Suchliste->zeilenFüllen(1, treffer);
    Suchliste->setUpdatesEnabled(true);
    Suchliste->show();
}

void Asuchen::Text27_KeyUp() { Suchen(); }

void Asuchen::Combo1_Click() { Suchen(); }

// Moving to -1 fires currentIndexChanged, and Combo1_Click then searches again; with no group
// chosen nothing changes and no search runs.
void Asuchen::Command1_Click()
{
    // The filter goes at once, so the hits shown match what the window says.
    Combo1->setCurrentIndex(-1);
}

void Asuchen::Command30_Click() { entladen(); }

void Asuchen::Suchliste_Click()
{
    const int zeile = Suchliste->zeile();
    const long id = std::lround(data::GetZahlwert(Suchliste->text(zeile, 0)));
    // Row 0 is the placeholder, and an id below 1 means the cell gave no usable number.
    if (zeile < 1 || id < 1) return;
    // If the hand-over fails, the search stays open with its hits, so the user can click again
    // later.
    if (!anBestandsfensterÜbergeben(modus() == kKombisuchen ? 2 : 1, id)) return;
    entladen();
}

} // namespace stock
