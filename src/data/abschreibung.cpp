#include "data/abschreibung.h"

#include "data/barcode.h"
#include "data/links.h"
#include "data/lesen.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "shell/zustand.h"

#include <QDate>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace data {

using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
namespace ctl = platform::controls;
namespace dlg = platform::dialogs;

namespace {

using lesen::db;

constexpr double kBreite = 5685;  // design size of the note window in twips
constexpr double kHöhe = 2730;
constexpr int kArtLeihartikel = 1;

const QString stockfenster = QStringLiteral("Bestandserfassung");

// True when the stock count table counts the item: usable, not written off,
// in no kit, and of this workstation's branch (the rule of the query Bestand1).
bool imBestandGezählt(std::int32_t inventarNr)
{
    return db()
               .einzelwert(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE InventarNr = ? "
                                          "AND Einsetzbar = True AND gelöscht = False "
                                          "AND (KombiID = 0 OR isnull(KombiID)) AND Niederlassung = ?"),
                           {inventarNr, shell::zustand().StandortID})
               .alsGanzzahl()
           > 0;
}

// Marks the item in every open stocktaking.
void inOffenenInventurenMarkieren(std::int32_t inventarNr, bool gelöscht)
{
    db().ausführen(
        QStringLiteral("UPDATE Inventur SET gelöscht = ? WHERE InventarNr = ? "
                       "AND InventurID IN (SELECT ID FROM Inventuren WHERE bearbeitbar = True)"),
        {gelöscht, inventarNr});
}

// Changes the article's stock count in place, so that changes made on two
// workstations at the same time both count.
void bestandÄndern(std::int32_t artikelID, int um)
{
    db().ausführen(
        QStringLiteral("UPDATE Bestand SET Anzahl = Anzahl + ? WHERE ArtikelID = ? AND HerkunftID = ?"),
        {um, artikelID, kArtLeihartikel});
}

// The width of the stock window's article panel in twips; 0 without the window.
double artikelrahmenBreite()
{
    if (!ctl::istGeladen(stockfenster)) return 0;
    auto* fenster = ctl::fenster(stockfenster);
    auto* rahmen = fenster ? fenster->findChild<QWidget*>(QStringLiteral("Frame21")) : nullptr;
    if (!rahmen) return 0;
    if (auto g = ctl::twipsGeometrie(rahmen)) return g->width();
    return ctl::pixelZuTwipsX(rahmen->width());
}

void stockfensterBreiteSetzen(double breite)
{
    if (!ctl::istGeladen(stockfenster)) return;
    if (auto* fenster = ctl::fenster(stockfenster)) {
        const QRectF g = ctl::fenstergeometrie(fenster);
        ctl::setzeFenstergeometrie(fenster, g.left(), g.top(), breite, g.height());
    }
}

const QString hellgelb = QStringLiteral("background-color: rgb(255, 255, 192);");

} // namespace

bool EinzelteilLöschen(std::int32_t inventarNr, std::int32_t artikelID)
{
    const Linklöschung links = LinksLöschenFragen(inventarNr, 14);
    auto& v = db();
    try {
        Transaktion t(v);
        LinksLöschenMarkieren(links);
        const bool gezählt = imBestandGezählt(inventarNr);
        v.ausführen(QStringLiteral("UPDATE Einzelteile SET gelöscht = True WHERE InventarNr = ?"), {inventarNr});
        inOffenenInventurenMarkieren(inventarNr, true);
        if (gezählt) bestandÄndern(artikelID, -1);
        t.bestätigen();
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f);
        return false;
    }
    LinkdateienLöschen(links);

    if (auto* info = dynamic_cast<Löschinfo*>(ctl::fenster(QStringLiteral("Löschinfo")))) {
        info->vorbereiten(inventarNr);
        info->show();
        info->raise();
        info->activateWindow();
        info->Text1->setFocus();
    }
    // The stock window narrows to its article panel; the note window stands beside it.
    if (ctl::istGeladen(stockfenster)) stockfensterBreiteSetzen(artikelrahmenBreite() + 50);
    return true;
}

bool EinzelteilReaktivieren(std::int32_t inventarNr, std::int32_t artikelID)
{
    auto& v = db();
    try {
        Transaktion t(v);
        const bool vorher = imBestandGezählt(inventarNr);
        v.ausführen(QStringLiteral("UPDATE Einzelteile SET gelöscht = False WHERE InventarNr = ?"), {inventarNr});
        v.ausführen(QStringLiteral("UPDATE Einzelteile SET Löschinfo = '0' WHERE InventarNr = ?"), {inventarNr});
        inOffenenInventurenMarkieren(inventarNr, false);
        if (!vorher && imBestandGezählt(inventarNr)) bestandÄndern(artikelID, 1);
        t.bestätigen();
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f);
        return false;
    }
    return true;
}

bool istEinzelteilGelöscht(std::int32_t inventarNr)
{
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT gelöscht FROM Einzelteile WHERE InventarNr = ?"), {inventarNr});
    if (rs.eof()) return false;
    return lesen::jaNein(rs.feld(0));
}

bool EinzelteilZurückbuchen(std::int32_t inventarNr, std::int32_t personalID, std::int32_t auftragNr)
{
    auto& v = db();
    const QDateTime jetzt = QDateTime::currentDateTime();
    try {
        // The article is resolved first: it may ask the user, which no open transaction waits for.
        const long artikel = GetArtikelOderKombiArtikelID(inventarNr);
        const short art = GetEinzelteilHerkunftID(inventarNr);
        Transaktion t(v);
        v.ausführen(QStringLiteral("UPDATE Kommissionen SET geladen = ?, Personal = ?, Anzahlzurück = 1 "
                                    "WHERE AuftragID = ? AND InventarNr = ? AND Anzahlzurück = 0"),
                     {jetzt, personalID, auftragNr, inventarNr});
        v.ausführen(QStringLiteral("INSERT INTO Materialfluss (AuftragID, Datum, ArtikelID, HerkunftID, "
                                    "LieferantID, Anzahl, InventarNr, PersonalID, Warenausgang) "
                                    "VALUES (?, ?, ?, ?, 0, 1, ?, ?, False)"),
                     {auftragNr, jetzt, artikel, art, inventarNr, personalID});
        t.bestätigen();
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f);
        return false;
    }
    return true;
}

std::int16_t GetStationsreihenfolge(std::int32_t stationID)
{
    if (stationID == 0) return 0;
    auto rs = db().öffneRecordset(QStringLiteral("SELECT Reihenfolge FROM Stationen WHERE ID = ?"),
                                              {stationID});
    return static_cast<std::int16_t>(lesen::zahl(rs.feld(0)));
}

bool istArtikellöschenzulässig(std::int32_t artikelID)
{
    auto& v = db();
    auto gefunden = [&](const QString& sql) {
        return v.einzelwert(sql, {artikelID}).alsGanzzahl() > 0;
    };
    auto warnung = [](const QString& text, const QString& titel) {
        dlg::meldung(text, dlg::Knöpfe::ok, dlg::Symbol::ausruf, titel);
    };
    const QString achtung = QStringLiteral("Achtung");
    bool zulässig = true;

    if (gefunden(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE ArtikelbezeichnungID = ? AND gelöscht = False"))) {
        warnung(QStringLiteral("Löschen ist nicht möglich!\nIm Bestand wird auf diesen Artikel verwiesen!"), achtung);
        zulässig = false;
    }
    if (gefunden(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE ArtikelID = ? AND HerkunftID = 1"))) {
        warnung(QStringLiteral("Löschen ist nicht möglich!\n"
                               "In der Materialreservierung wird auf diesen Artikel verwiesen!"),
                achtung);
        zulässig = false;
    }
    if (gefunden(QStringLiteral("SELECT Count(*) FROM SystemZusammenstellung WHERE ArtikelID = ? AND HerkunftID = 1"))) {
        warnung(QStringLiteral("Löschen ist nicht möglich!\n"
                               "In der Sytemzusammenstellung wird auf diesen Artikel verwiesen!"),
                achtung);
        zulässig = false;
    }
    if (gefunden(QStringLiteral("SELECT Count(*) FROM ZugAngebote WHERE ArtikelbezeichnungID = ? "
                                "AND HerkunftID = 1 AND gelöscht = False"))) {
        warnung(QStringLiteral("Das Löschen dieses Artikels ist nicht zulässig\n"
                               "solange Angebote zu diesem Artikel zugeordnet sind !\n"
                               "Löschen Sie zuerst alle Angebote zu diesem Artikel !"),
                QStringLiteral("Eingabekontrolle"));
        zulässig = false;
    }
    return zulässig;
}

void BarcodevergebenSetzen(const QString& barcode)
{
    try {
        db().ausführen(
            QStringLiteral("UPDATE Einzelteile SET Barcodevergeben = True WHERE Zusatzcode = ?"), {barcode});
    } catch (const DbFehler&) {
        // Passed over: the mark only says that a label exists, and a scan must not stop at it.
    }
}

// --- the note window -----------------------------------------------------------

Löschinfo::Löschinfo() : Fenster(QStringLiteral("Löschinfo"))
{
    setWindowTitle(QStringLiteral("Löschinfo"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Frame1 = new QGroupBox(QStringLiteral("Zusätzliche Information zum Löschvorgang"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    ctl::platzieren(Frame1, 120, 60, 5325, 2220);

    Label1 = new QLabel(QStringLiteral("Kommentar"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    ctl::platzieren(Label1, 120, 360, 1095, 255);
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(80);
    ctl::platzieren(Text1, 1215, 300, 3975, 315);

    Label2 = new QLabel(QStringLiteral("Datum"), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    ctl::platzieren(Label2, 120, 840, 1095, 255);
    Text2 = new QLineEdit(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    ctl::platzieren(Text2, 1215, 780, 1335, 315);

    Command24 = new QPushButton(QStringLiteral("OK"), Frame1);
    Command24->setObjectName(QStringLiteral("Command24"));
    ctl::platzieren(Command24, 120, 1500, 1575, 495);
    Command1 = new QPushButton(QStringLiteral("&Ändern"), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    ctl::platzieren(Command1, 1875, 1500, 1575, 495);
    Command27 = new QPushButton(QStringLiteral("Abbrechen"), Frame1);
    Command27->setObjectName(QStringLiteral("Command27"));
    ctl::platzieren(Command27, 3630, 1500, 1575, 495);
    for (auto* knopf : {Command24, Command1, Command27}) knopf->setAutoDefault(false);

    connect(Command24, &QPushButton::clicked, this, [this] { Command24_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command27, &QPushButton::clicked, this, [this] { Command27_Click(); });
}

void Löschinfo::Form_Load()
{
    const auto b = ctl::bildschirm();
    const auto f = ctl::dialogFaktoren();
    ctl::skalieren(this, f);
    const double höhe = kHöhe * f.vertikal;
    ctl::setzeFenstergeometrie(this, artikelrahmenBreite() + 50, (b.höheTwips() - höhe) / 2,
                               kBreite * f.horizontal, höhe);
}

void Löschinfo::vorbereiten(std::int32_t inventarNr)
{
    inventarNr_ = inventarNr;
    Text1->clear();
    Text1->setEnabled(true);
    Text1->setStyleSheet(hellgelb);
    Text2->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    Text2->setStyleSheet(hellgelb);
    Command1->setEnabled(false);
    setzeStandardknopf(Command24);
    setzeAbbruchknopf(Command27);
}

void Löschinfo::Command1_Click()
{
    Text1->setEnabled(true);
    Text2->setEnabled(true);
    Text1->setStyleSheet(hellgelb);
    Text2->setStyleSheet(hellgelb);
    Text1->setFocus();
}

void Löschinfo::Command24_Click()
{
    const QString notiz = Text1->text().isEmpty() ? QStringLiteral(" ") : Text1->text();
    const auto datum = lesen::datumAusText(Text2->text());
    if (!datum) {
        dlg::meldung(QStringLiteral("Datumseingabe ungültig!"), dlg::Knöpfe::ok, dlg::Symbol::ausruf,
                     QStringLiteral("Der Eingabewächter"));
        Text2->setFocus();
        return;
    }
    try {
        db().ausführen(
            QStringLiteral("UPDATE Einzelteile SET Löschinfo = ?, Löschdatum = ? WHERE InventarNr = ?"),
            {notiz, *datum, inventarNr_});
    } catch (const DbFehler& f) {
        // Nothing stored: the window stays open with its content.
        dlg::meldung(f.text() + QStringLiteral("\nFehlerNr: ") + shell::zahltext(f.nummer()), dlg::Knöpfe::ok,
                     dlg::Symbol::kritisch);
        return;
    }
    Command27_Click();
}

void Löschinfo::Command27_Click() { entladen(); }

void Löschinfo::Form_Unload() { stockfensterBreiteSetzen(ctl::bildschirm().breiteTwips() * 4 / 5); }

} // namespace data
