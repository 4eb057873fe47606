// What the calendar tells the warehouse and prints: the day's goods-out and
// goods-in tasks, what an article group has free on the day, the printed
// task list and day schedule, and the export of the appointments.
#include "calendar/kalender.h"

#include "core/zustand.h"
#include "data/bedarf.h"
#include "data/bestand.h"
#include "data/nachschlagen.h"
#include "data/rechnung.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/print/drucker.h"
#include "print/standard/listendruck.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace calendar {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
namespace pr = platform::print;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;

namespace {

platform::db::Verbindung& db() { return core::zustand().Datenbank; }

// Below this a page takes no further row of a printed list.
double seitenende() { return platform::print::drucker().skalenhöhe() - 15; }

// The day's tasks of one kind: the orders with a dispatch row beginning
// (Ausgang) or ending (Eingang) on it, each once, by number. Rows of a
// cancelled order are cancelled themselves and give no task.
void aufgabenLesen(const QDate& tag, const QString& art, bool erledigteAusblenden, QList<QStringList>& zeilen)
{
    const QString feld = art == QStringLiteral("Ausgang") ? QStringLiteral("vonDatum") : QStringLiteral("bisDatum");
    auto rs = db().öffneRecordset(QStringLiteral("SELECT DISTINCT l.AuftragID, v.AdressenID, v.SaalNr FROM Ladeliste AS l "
                                                 "INNER JOIN Verleihaufträge AS v ON l.AuftragID = v.AuftragNr "
                                                 "WHERE l.") +
                                      feld + QStringLiteral(" >= ? AND l.") + feld +
                                      QStringLiteral(" < ? AND Nz(l.abgesagt, False) = False ORDER BY l.AuftragID"),
                                  {Wert(tag), Wert(tag.addDays(1))});
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        const auto nr = static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
        const QString kunde = data::GetSuchname(static_cast<std::int32_t>(rs.feld(1).alsGanzzahl()));
        const Wert saal = data::GetSaalname(static_cast<std::int32_t>(rs.feld(2).alsGanzzahl()));
        const Wert erledigt = db().einzelwert(QStringLiteral("SELECT TOP 1 [") + art +
                                                  QStringLiteral("] FROM Aufgaben WHERE AuftragID = ? ORDER BY rowid"),
                                              {Wert(nr)});
        const bool ok = !erledigt.istNull() && erledigt.alsBool();
        if (ok && erledigteAusblenden) continue;
        zeilen << QStringList{QString::number(nr), kunde, saal.alsText(), art, ok ? QStringLiteral("OK") : QStringLiteral(" ")};
    }
}

// The printer set-up; false when the user cancelled.
bool einrichten(const QString& druckweg)
{
    return pr::druckerEinrichten(dialogs::Druckform::einrichten, druckweg);
}

} // namespace

void Kalender::aufgabenAufbauen()
{
    Check1 = ctl::neu<QCheckBox>(Frame1[3], QStringLiteral("Check1"), 0, 5160, 2400, 315);
    Check1->setText(QStringLiteral("Erledigte ausblenden"));
    Command10 = ctl::knopf(Frame1[3], QStringLiteral("Command10"), QStringLiteral("&erledigt"), 4800, 5100, 1500, 375);
    Command10->setToolTip(QStringLiteral("markiert die Aufgabe als erledigt"));
    Command11 = ctl::knopf(Frame1[3], QStringLiteral("Command11"), QString(), 6480, 5100, 1200, 375);
    // The printer picture where the desktop has one; else the word.
    if (QIcon::hasThemeIcon(QStringLiteral("document-print")))
        Command11->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
    else
        Command11->setText(QStringLiteral("Drucken"));
    Command11->setToolTip(QStringLiteral("Drucken der Aufgabenliste"));
    Grid7->setToolTip(QStringLiteral("Doppelclick zeigt den Auftrag an"));

    using K = Kalender;
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(Command10, &QPushButton::clicked, this, &K::Command10_Click);
    connect(Command11, &QPushButton::clicked, this, &K::Command11_Click);
    connect(Grid7, &ctl::Gitter::cellClicked, this, [this](int zeile, int) { Grid7_Click(zeile); });
    connect(Grid7, &ctl::Gitter::cellDoubleClicked, this, [this](int zeile, int) { Grid7_DblClick(zeile); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    // The group chosen again after a tab change emptied the demand fills it again.
    connect(Combo2, &QComboBox::activated, this, [this] {
        if (Grid5->zeilen() <= 2) Combo2_Click();
    });
    connect(DateiDruckenTag, &QAction::triggered, this, [this] { DateiDruckenTag_Click(); });
    connect(DateiExportieren, &QAction::triggered, this, [this] { DateiExportieren_Click(); });
}

// --- tasks -----------------------------------------------------------------------------------

void Kalender::Grid7_Aktuell()
{
    Grid7->setzeZeilen(2);
    const QDate d = tag();
    if (!d.isValid()) return;
    QList<QStringList> zeilen;
    aufgabenLesen(d, QStringLiteral("Ausgang"), Check1->isChecked(), zeilen);
    aufgabenLesen(d, QStringLiteral("Eingang"), Check1->isChecked(), zeilen);
    Grid7->zeilenFüllen(2, zeilen);
}

void Kalender::Check1_Click()
{
    try {
        Grid7_Aktuell();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

void Kalender::Command10_Click()
{
    const int zeile = Grid7->zeile();
    if (zeile < 2 || zeile >= Grid7->zeilen()) return;
    const long nr = static_cast<long>(Grid7->text(zeile, 0).trimmed().toLong());
    const QString art = Grid7->text(zeile, 3).trimmed();
    if (art != QStringLiteral("Ausgang") && art != QStringLiteral("Eingang")) return;
    const QString andere = art == QStringLiteral("Ausgang") ? QStringLiteral("Eingang") : QStringLiteral("Ausgang");
    // The tick turns the mark the row shows: a task that another workstation
    // ticked meanwhile stays ticked.
    const bool erledigt = !Grid7->text(zeile, 4).trimmed().isEmpty();
    try {
        // The write lock is taken first, so that two workstations never
        // append two rows for one order.
        Transaktion t(db());
        auto rs = db().öffneRecordset(QStringLiteral("SELECT TOP 1 rowid, [") + art +
                                          QStringLiteral("] FROM Aufgaben WHERE AuftragID = ? ORDER BY rowid"),
                                      {Wert(nr)});
        if (rs.eof()) {
            rs.schließen();
            db().ausführen(QStringLiteral("INSERT INTO Aufgaben (AuftragID, [") + art + QStringLiteral("], [") + andere +
                               QStringLiteral("]) VALUES (?, ?, False)"),
                           {Wert(nr), Wert(!erledigt)});
        } else {
            const Wert zeile = rs.feld(0);
            rs.schließen();
            db().ausführen(QStringLiteral("UPDATE Aufgaben SET [") + art + QStringLiteral("] = ? WHERE rowid = ?"), {Wert(!erledigt), zeile});
        }
        t.bestätigen();
        Grid7_Aktuell();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

void Kalender::Grid7_Click(int zeile)
{
    for (int r = 2; r < Grid7->zeilen(); ++r)
        for (int s = 0; s < Grid7->spalten(); ++s) Grid7->setzeVordergrund(r, s, r == zeile ? 255 : 0);
    Grid7->setzeZeile(zeile);
}

void Kalender::Grid7_DblClick(int zeile)
{
    if (zeile < 2 || zeile >= Grid7->zeilen()) return;
    Grid7->setzeSpalte(0);
    auftragZeigen(static_cast<long>(Grid7->text(zeile, 0).trimmed().toLong()));
}

namespace {

// A cell's text cut to what its column holds (a millimetre of margin on
// either side), so that a long venue or remark does not run over the next
// column.
QString zellentext(QString text, double breite)
{
    auto& p = pr::drucker();
    while (!text.isEmpty() && p.textbreite(text) > breite - 2) text.chop(1);
    return text;
}

} // namespace

void Kalender::Command11_Click()
{
    if (Grid7->zeilen() < 3) {
        dialogs::meldung(QStringLiteral("Nichts los heute!"), dialogs::Knöpfe::ok, dialogs::Symbol::keins,
                         QStringLiteral("Der Eingabewächter"));
        return;
    }
    if (!einrichten(QStringLiteral("Tagesaufgaben"))) return;
    auto& p = pr::drucker();
    p.setzeMaßeinheit(pr::Maßeinheit::Millimeter);
    const double w = p.skalenbreite();
    struct Spalte {
        double x = 0, breite = 0;
        int ausrichtung = 0;
    };
    QList<Spalte> spalten;
    double höhe = 0;
    QString schrift;
    double größe = 0;
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT [left], [width], Ausrichtung, Zeilenhöhe FROM Tabellendruck WHERE DruNr = 9 ORDER BY [left]"));
        for (; !rs.eof() && spalten.size() < 10; rs.nächsterDatensatz()) {
            spalten << Spalte{rs.feld(0).alsDouble() * w / 100, rs.feld(1).alsDouble() * w / 100, rs.feld(2).alsInt()};
            höhe = rs.feld(3).alsDouble();
        }
        rs.schließen();
        auto f = db().öffneRecordset(QStringLiteral("SELECT Font, Fontsize FROM Tabellenformat WHERE DruNr = 9"));
        if (!f.eof()) {
            schrift = f.feld(0).alsText().trimmed();
            größe = f.feld(1).alsDouble();
        }
    } catch (const DbFehler&) {
        // Passed over, as every failure of the print: without columns it prints no cells.
    }
    const QString titel = QStringLiteral("Tagesaufgaben ") + tag().toString(QStringLiteral("dd.MM.yyyy"));
    // Title and heading row of a page; a long list goes on on further pages.
    auto kopf = [&] {
        print::ListentitelDrucken(titel, 20);
        p.setzeLinienbreite(1);
        if (!schrift.isEmpty()) p.setzeSchriftname(schrift);
        if (größe > 0) p.setzeSchriftgröße(größe);
        p.setzeFett(true);
        for (int i = 0; i < spalten.size(); ++i)
            print::ListenzelleDrucken(spalten[i].x, spalten[i].breite, höhe, true, Grid7->text(0, i), spalten[i].ausrichtung);
        p.setzeFett(false);
        p.setzeY(p.y() + höhe);
    };
    kopf();
    for (int r = 2; r < Grid7->zeilen(); ++r) {
        if (p.y() + höhe > seitenende()) {
            p.neueSeite();
            kopf();
        }
        for (int i = 0; i < spalten.size(); ++i)
            print::ListenzelleDrucken(spalten[i].x, spalten[i].breite, höhe, true, zellentext(Grid7->text(r, i), spalten[i].breite),
                                      spalten[i].ausrichtung);
        p.setzeY(p.y() + höhe);
    }
    p.dokumentBeenden();
}

// --- free stock of an article group -------------------------------------------------------

void Kalender::Combo2_Click()
{
    if (Combo2->currentIndex() < 0) return;
    const long gruppe = ctl::idAus(Combo2->currentText());
    Grid5->setzeZeilen(2);
    const QString tagText = tag().toString(QStringLiteral("dd.MM.yyyy"));
    auto fehler = [](const DbFehler& f) {
        dialogs::meldung(QStringLiteral("Fehler-Nr. ") + core::zahltext(f.nummer()), dialogs::Knöpfe::ok, dialogs::Symbol::keins,
                         QStringLiteral("Vorbix"));
    };
    QList<QStringList> zeilen;
    // Kits first, then the rental articles, each by name.
    const QString abfragen[2] = {
        QStringLiteral("SELECT KombiArtikelBezeichnung AS Artikelbezeichnung, KombiArtikelID AS ArtikelbezeichnungID FROM KombiArtikel "
                       "WHERE gelöscht = False AND ArtikelgruppenID = ? ORDER BY KombiArtikelBezeichnung"),
        QStringLiteral("SELECT Artikelbezeichnung, ArtikelbezeichnungID FROM ArtikelBezeichnungen "
                       "WHERE gelöscht = False AND ArtikelgruppenID = ? ORDER BY Artikelbezeichnung")};
    for (int art = 0; art < 2; ++art) {
        const auto herkunft = static_cast<std::int16_t>(art == 0 ? 2 : 1);
        try {
            auto rs = db().öffneRecordset(abfragen[art], {Wert(gruppe)});
            for (; !rs.eof(); rs.nächsterDatensatz()) {
                const auto id = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
                int bestand = 0, bedarf = 0;
                try {
                    bestand = data::GetBestandsmenge(id, herkunft, 0);
                    bedarf = data::GetBedarfAmTag(tagText, id, herkunft);
                } catch (const DbFehler& f) {
                    fehler(f);
                }
                zeilen << QStringList{rs.feld(0).alsText(), QString::number(bestand), QString::number(bestand - bedarf)};
            }
        } catch (const DbFehler& f) {
            fehler(f);
        }
    }
    Grid5->zeilenFüllen(2, zeilen);
}

// --- the day schedule and the export --------------------------------------------------------

void Kalender::Tageszeile(const QString& von, const QString& bis, const QString& text)
{
    auto& p = pr::drucker();
    p.setzeX(20);
    p.druckeOhneZeilenende(von);
    p.setzeX(40);
    p.druckeOhneZeilenende(bis);
    p.setzeX(60);
    p.drucke(text);
}

void Kalender::DateiDruckenTag_Click()
{
    if (!einrichten(QStringLiteral("Tagesablauf"))) return;
    auto& p = pr::drucker();
    p.setzeMaßeinheit(pr::Maßeinheit::Millimeter);
    // Title, an empty line and the heading of a page.
    auto kopf = [&] {
        print::ListentitelDrucken(QStringLiteral("Tagesablauf für den ") + Label2->text(), 20);
        p.drucke();
        p.setzeSchriftname(QStringLiteral("Arial"));
        p.setzeSchriftgröße(10);
        p.setzeFett(true);
        Tageszeile(QStringLiteral("von"), QStringLiteral("bis"), QStringLiteral("Text"));
        p.setzeFett(false);
    };
    kopf();
    for (int r = 2; r < Grid2->zeilen(); ++r) {
        if (p.y() + p.texthöhe(QStringLiteral("1q")) > seitenende()) {
            p.neueSeite();
            kopf();
        }
        Tageszeile(Grid2->text(r, 0), Grid2->text(r, 1), Grid2->text(r, 2));
    }
    p.dokumentBeenden();
}

void Kalender::DateiExportieren_Click()
{
    ctl::Fenster* exp = ctl::fenster(QStringLiteral("Exp"));
    if (!exp) return;
    exp->show();
    ctl::beschriftungSetzen(exp, QStringLiteral("Bezug"), QStringLiteral("8"));
    // Hidden, not closed: the day, tab, staff choice and group stay.
    hide();
}

} // namespace calendar
