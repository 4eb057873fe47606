/*
 * Lists articles that run short and hands the chosen one to the purchasing window. Form_Load sets
 * up seven columns once, and every activation rebuilds the rows through TabelleAktuell, which
 * picks the articles by their stored shortage but works out need and orders anew. Data rows start
 * at row 2, a limit that the refill, the click handler and the button all share. Column 0 holds
 * the ArtikelID and is the one link from a shown row back to its article: a click marks the row,
 * and the button then reads the id from there and sets the choices in Materialdaten.
 */
#include "purchasing/materialdaten/minderbestaende.h"

#include "core/zustand.h"
#include "data/charge.h"
#include "data/hilfen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "purchasing/materialdaten/materialdaten.h"

#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace purchasing {

namespace ctl = platform::controls;
using platform::db::DbFehler;
using platform::db::Wert;

namespace {

// Plain decimal numbers with a point, as the list writes them.
QString zahl(double wert) { return QString::number(wert, 'g', 15); }

QFont comic()
{
    QFont f(QStringLiteral("Comic Sans MS"), 12);
    f.setBold(true);
    return f;
}

} // namespace

Minderbestände::Minderbestände() : Fenster(QString::fromUtf8("Minderbestände"))
{
    setWindowTitle(QString::fromUtf8("Minderbestände"));
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    mnuDatei = ctl::hauptmenü(Menüleiste, QStringLiteral("mnuDatei"), QStringLiteral("&Datei "));
    mnuDateiSchließen = ctl::menüeintrag(mnuDatei, QStringLiteral("mnuDateiSchließen"), QStringLiteral("Schließen"),
                                         QKeySequence(Qt::Key_F4));
    auto* fläche = ctl::fläche(this, Menüleiste);
    fläche->setAutoFillBackground(true);
    QPalette schwarz = fläche->palette();
    schwarz.setColor(QPalette::Window, Qt::black);
    fläche->setPalette(schwarz);

    Frame1 = ctl::rahmen(fläche, QStringLiteral("Frame1"), QStringLiteral("Artikel mit Fehlbeständen"), 120, 165, 14775, 13000);
    Frame1->setFont(comic());
    Frame1->setStyleSheet(QStringLiteral("QGroupBox#Frame1 { background-color: #808080; color: #ffff00; }"));
    Frame1->show();
    Tabelle = ctl::neu<ctl::Gitter>(Frame1, QStringLiteral("Tabelle"), 420, 570, 11115, 12000);
    Tabelle->setFont(QFont());
    Command1 = ctl::knopf(Frame1, QStringLiteral("Command1"), QStringLiteral("Artikel beabeiten"), 11850, 570, 2775, 540);
    Command1->setFont(comic());
    // Stays disabled until Tabelle_Click sees a click on a data row, because before that there is
    // no article to open.
    Command1->setEnabled(false);

    connect(mnuDateiSchließen, &QAction::triggered, this, &Minderbestände::mnuDateiSchließen_Click);
    connect(Tabelle, &ctl::Gitter::cellClicked, this, [this](int z, int) { Tabelle_Click(z); });
    connect(Command1, &QPushButton::clicked, this, &Minderbestände::Command1_Click);
}

void Minderbestände::Form_Load()
{
    const ctl::Bildschirm b = ctl::bildschirm();
    ctl::setzeFenstergeometrie(this, 0, 0, b.breiteTwips() - 0.2 * b.breiteTwips(), b.höheTwips() - 450);
    Tabelle->listenEinrichten(7);
    const char* köpfe[] = {"", "Artikel", "Bestand", "Mindestbestand", "Bedarf", "Bestellt", "Restbedarf"};
    // Column 0 is given a width of 1 so that it can carry the ArtikelID almost unseen; -1 marks a
    // column whose width is left as it is.
    const double breiten[] = {1, 5000, 1000, 1500, 1000, 1000, -1};
    for (int i = 0; i < 7; ++i) {
        Tabelle->setzeText(0, i, QString::fromUtf8(köpfe[i]));
        if (breiten[i] > 0) Tabelle->setzeSpaltenbreite(i, breiten[i]);
    }
    Tabelle->setzeSpaltenausrichtung(1, 1);
    Tabelle->setzeFesteAusrichtung(1, 1);
    for (int i = 2; i <= 6; ++i) {
        Tabelle->setzeSpaltenausrichtung(i, 4);
        Tabelle->setzeFesteAusrichtung(i, 4);
    }
    // The layout is made for 19200 by 15360 twips, so a screen 38400 twips wide doubles the
    // horizontal measures.
    ctl::skalieren(this, {b.breiteTwips() / 19200, b.höheTwips() / 15360});
}

void Minderbestände::Form_Activate() { TabelleAktuell(); }

void Minderbestände::TabelleAktuell()
{
    // Hidden while it is rebuilt. The loop takes rows off the end until two are left, and the new
    // rows go in from row 2.
    Tabelle->hide();
    while (Tabelle->zeilen() > 2) Tabelle->zeileEntfernen(Tabelle->zeilen() - 1);
    QList<QStringList> zeilen;
    try {
        // The stored Fehlbestand decides which articles appear, while the rest is computed below,
        // so a listed article can show a remaining need of 0.
        auto rs = core::zustand().Datenbank.öffneRecordset(
            QStringLiteral("SELECT ArtikelID, Artikel, Mindestbestand FROM Artikel "
                           "WHERE Fehlbestand > 0 AND gelöscht = False ORDER BY Artikel"));
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const std::int32_t id = rs.feld(0).alsInt();
            const double mindest = rs.feld(2).istNull() ? 0 : rs.feld(2).alsDouble();
            // The stock as a whole number, halves to even, as the row shows it.
            const double bestand = std::nearbyint(data::GetVerkaufsArtikelbestand(id));
            const double bedarf = data::GetKünftigeVerkaufsmenge(id);
            const double bestellt = data::GetOffeneBestellmenge(id);
            // With minimum 10, need 25, stock 12 and 8 ordered, 15 remain; with stock 40 the sum
            // is -13 and the row shows 0.
            const double rest = std::max(0.0, mindest + bedarf - bestand - bestellt);
            zeilen << QStringList{QString::number(id), rs.feld(1).istNull() ? QString() : rs.feld(1).alsText(),
                                  zahl(bestand), zahl(mindest), zahl(bedarf), zahl(bestellt), zahl(rest)};
        }
    } catch (const DbFehler&) {
        // passed over: the list shows the articles read so far
    }
    Tabelle->zeilenFüllen(2, zeilen);
    Tabelle->show();
}

void Minderbestände::Tabelle_Click(int zeile)
{
    if (zeile < 2) return;
    data::ZeileMarkieren(*Tabelle);
    Command1->setEnabled(true);
}

void Minderbestände::Command1_Click()
{
    const int zeile = Tabelle->zeile();
    // Checked again here because the button stays enabled after a refill, which may have left
    // fewer rows than before.
    if (zeile < 2 || zeile >= Tabelle->zeilen()) return;
    const std::int32_t id = Tabelle->text(zeile, 0).toInt();
    Wert gruppe;
    try {
        // The grid does not carry the group, so it is read now; the purchasing window needs it to
        // choose in Combo6.
        gruppe = core::zustand().Datenbank.einzelwert(
            QStringLiteral("SELECT ArtikelgruppenID FROM Artikel WHERE ArtikelID = ?"), {id});
    } catch (const DbFehler&) {
        return;
    }
    // An article without its row any more chooses nothing.
    if (gruppe.istNull()) return;
    auto* m = dynamic_cast<Materialdaten*>(ctl::fenster(QStringLiteral("Materialdaten")));
    if (!m) return;
    ctl::zeigen(m);
    // Finds an entry by the id in its text, not by its position; without a match the combo box
    // keeps its choice.
    auto wählen = [](QComboBox* c, long wert) {
        for (int i = 0; i < c->count(); ++i)
            if (ctl::idAus(c->itemText(i)) == wert) {
                c->setCurrentIndex(i);
                return;
            }
    };
    // The group goes before the article, since an article can be found only if Combo7 lists it at
    // that moment.
    wählen(m->Combo6, gruppe.alsInt());
    wählen(m->Combo7, id);
    // Set last and in every case, so the article is passed on even when one of the lists had no
    // entry for it.
    m->Label26->setText(QString::number(id));
}

void Minderbestände::mnuDateiSchließen_Click() { entladen(); }

} // namespace purchasing
