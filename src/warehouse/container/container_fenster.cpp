#include "warehouse/container/container_fenster.h"
#include "warehouse/container_gemeinsam.h"
#include "warehouse/intern.h"

#include "core/rechte.h"
#include "core/sperren.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "data/bestand.h"
#include "data/container.h"
#include "data/geloeschte_zeilen.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/zahlwert.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/sound/warnton.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <optional>

namespace warehouse {

namespace {

using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;

using containerbereich::kWächter;

const QString kFenster = QStringLiteral("Containerbearbeiten");
const QString kContainerFehlt = QStringLiteral("Der Container ist nicht mehr vorhanden.");
const QString kTypFehlt = QStringLiteral("Der Containertyp ist nicht mehr vorhanden.");
const QString kUnterwegs = QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!");
// A deleted container's id is taken again only when nothing names it any
// more: no staged entry, no issue row still out, no content row.
const QString kNiemandNenntIhn =
    QStringLiteral("ContainerID NOT IN (SELECT ContainerID FROM Bereitgestelltes WHERE gelöscht = False AND ContainerID > 0) "
                   "AND ContainerID NOT IN (SELECT ContainerID FROM Kommissionen WHERE ContainerID > 0 AND Nz(Anzahl, 0) > Nz(Anzahlzurück, 0)) "
                   "AND ContainerID NOT IN (SELECT ContainerID FROM Containerinhalt WHERE gelöscht = False AND ContainerID > 0)");

// A refusal found inside a writing transaction, told after the rollback.
struct Abgelehnt {
    QString text;
};

// The designation of a contents row: own rows carry their hidden "0" after it.
QString bezeichnungAus(const QString& zelle) { return zelle.size() > 39 ? ctl::textAus(zelle) : zelle.trimmed(); }

using containerbereich::schreibrecht;

std::int32_t comboId(const QComboBox* c) { return static_cast<std::int32_t>(ctl::gewählteId(c)); }

QComboBox* combo(QWidget* eltern, const QString& name, double l, double o, double b)
{
    auto* c = ctl::neu<QComboBox>(eltern, name, l, o, b, 315);
    ctl::fürVersteckteIdsEinrichten(c);
    return c;
}

// The item of a scan: the whole scan first; a scan that no item carries
// whole is read as its first 12 characters (a 13-digit label whose check
// digit is not part of the stored barcode).
std::int32_t gerätAusScan(const QString& scan)
{
    const QString s = scan.trimmed();
    std::int32_t nr = data::GetInventarNrausBarcode(s);
    if (nr == 0 && s.size() > 12) nr = data::GetInventarNrausBarcode(s.left(12));
    return nr;
}

// The next running number of a type name: the highest of its live containers
// plus one. Read inside the storing transaction, which holds the file's write
// lock, so no other workstation can store the same number meanwhile.
std::int16_t GetNächsteContainerNummer(const QString& typname)
{
    const Wert w = db().einzelwert(QStringLiteral("SELECT Max(lfdNr) FROM Container WHERE gelöscht = false AND Name = ?"), {Wert(typname)});
    return static_cast<std::int16_t>(w.istNull() ? 1 : w.alsGanzzahl() + 1);
}

using containerbereich::auftragDesGeräts;

void unpackRows(const QString& bedingung, const QList<Wert>& werte, std::int32_t bearbeiter)
{
    QList<Wert> p{Wert(QDateTime::currentDateTime()), Wert(bearbeiter)};
    p.append(werte);
    db().ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = true, ContainerID = 0, letzteKontrolle = ?, Personal = ? WHERE ") +
                       bedingung,
                   p);
}

// A row gone meanwhile reads as its own message; other failures as the engine's.
void fehlerZeigen(const DbFehler& f)
{
    if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz)
        dialogs::meldung(f.text(), Knöpfe::ok, Symbol::ausruf, kWächter);
    else
        dialogs::fehlerMelden(f);
}

} // namespace

namespace containerbereich {

bool schreibrecht() { return core::istBerechtigt(kFenster, 3, true) == 1; }

std::int32_t auftragDesGeräts(std::int32_t inventarNr)
{
    // Sub-hired stock is issued under its stock id there, with its supplier.
    const Wert w = db().einzelwert(QStringLiteral("SELECT TOP 1 AuftragID FROM Kommissionen WHERE InventarNr = ? AND LieferantID = 0 AND AuftragID > 0 "
                                                  "AND Nz(Anzahl, 0) > Nz(Anzahlzurück, 0) ORDER BY AuftragID"),
                                   {Wert(inventarNr)});
    return w.istNull() ? 0 : static_cast<std::int32_t>(w.alsGanzzahl());
}

} // namespace containerbereich

data::GehalteneZeile Containerbearbeiten::gehaltenerContainer() const
{
    data::GehalteneZeile z{QStringLiteral("Container"), QStringLiteral("ContainerID"), aktuellerContainer(),
                           {{QStringLiteral("Name"), Wert(ctl::kurztextAus(Combo3->currentText()))},
                            {QStringLiteral("lfdNr"), Wert(ctl::kurztextAus(Combo4->currentText()).toInt())}},
                           kContainerFehlt};
    // A new case of the same type and number in the row is another container.
    if (gehaltenId_ != 0 && gehaltenId_ == z.id) z.besitzer.append({QStringLiteral("InventarNr"), Wert(gehaltenNr_)});
    return z;
}

QString Containerbearbeiten::zielPrüfen() const
{
    if (aktuellerContainer() == 0 || !data::zeileVorhanden(db(), gehaltenerContainer())) return kContainerFehlt;
    // What a case at the customer holds is recorded on the order: nothing goes in or out at home.
    if (!data::istContainerFrei(aktuellerContainer())) return kUnterwegs;
    return {};
}

void Containerbearbeiten::zielAbgelehnt(const QString& text)
{
    for (QWidget* rahmen : {static_cast<QWidget*>(Frame9), static_cast<QWidget*>(Frame10), static_cast<QWidget*>(Frame11),
                            static_cast<QWidget*>(Frame6), static_cast<QWidget*>(Label31), static_cast<QWidget*>(Text8)})
        rahmen->hide();
    entnahmeDanach_ = false;
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
    dialogs::meldung(text, Knöpfe::ok, Symbol::ausruf, kWächter);
    if (text == kContainerFehlt) {
        // The row may name another case by now: the numbers of the type afresh, none chosen.
        Combo3_Click();
    } else {
        Combo4_Click();
    }
    Text1->clear();
    Text1->setFocus();
}

Containerbearbeiten::Containerbearbeiten() : Fenster(kFenster) { aufbauen(); }

void Containerbearbeiten::aufbauen()
{
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("zur &Schaltzentrale"),
                                           QKeySequence(Qt::Key_F4));
    DateiBestandserfassung = ctl::menüeintrag(Datei, QStringLiteral("DateiBestandserfassung"), QStringLiteral("zur &Bestandserfassung"));
    ContainerMenü = ctl::hauptmenü(Menüleiste, QStringLiteral("ContainerMenü"), QStringLiteral("&Container"));
    ContainerNeu = ctl::menüeintrag(ContainerMenü, QStringLiteral("ContainerNeu"), QStringLiteral("&Neu"), QKeySequence(Qt::Key_F2));
    ContainerLöschen = ctl::menüeintrag(ContainerMenü, QStringLiteral("ContainerLöschen"), QStringLiteral("&Löschen"));
    ContainerAuspacken = ctl::menüeintrag(ContainerMenü, QStringLiteral("ContainerAuspacken"), QStringLiteral("&Auspacken"));
    Containertyp = ctl::hauptmenü(Menüleiste, QStringLiteral("Containertyp"), QStringLiteral("Container&typ"));
    ContainertypNeu = ctl::menüeintrag(Containertyp, QStringLiteral("ContainertypNeu"), QStringLiteral("&Neu"),
                                       QKeySequence(Qt::CTRL | Qt::Key_L));
    ContainertypUmbenennen = ctl::menüeintrag(Containertyp, QStringLiteral("ContainertypUmbenennen"), QStringLiteral("&Umbenennen"));
    ContainertypLöschen = ctl::menüeintrag(Containertyp, QStringLiteral("ContainertypLöschen"), QStringLiteral("&Löschen"));
    ContainertypBarcodes = ctl::menüeintrag(Containertyp, QStringLiteral("ContainertypBarcodes"), QStringLiteral("In Barcodetabelle"));
    QWidget* fl = ctl::fläche(this, Menüleiste);

    Frame1 = ctl::rahmen(fl, QStringLiteral("Frame1"), QStringLiteral("Material am Lager"), 135, 120, 5175, 13500);
    Label9 = ctl::beschriftung(Frame1, QStringLiteral("Artikel suchen"), 120, 360, 4000);
    Label9->setObjectName(QStringLiteral("Label9"));
    Text1 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text1"), 120, 12900, 4900, 315);

    Frame2 = ctl::rahmen(fl, QStringLiteral("Frame2"), QStringLiteral("Container und Inhalt"), 5430, 120, 8505, 13500);
    ctl::beschriftung(Frame2, QStringLiteral("Auswahl Containertyp"), 120, 360, 3000);
    Combo3 = combo(Frame2, QStringLiteral("Combo3"), 120, 600, 3000);
    ctl::beschriftung(Frame2, QStringLiteral("Auswahl Containernummer"), 3240, 360, 2200);
    Combo4 = combo(Frame2, QStringLiteral("Combo4"), 3240, 600, 1500);
    ctl::beschriftung(Frame2, QStringLiteral("Auswahl mit Barcode"), 5760, 360, 2500);
    Text11 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text11"), 5760, 600, 2500, 315);
    ctl::beschriftung(Frame2, QStringLiteral("Artikel"), 120, 1050, 3000);
    Label15_0 = ctl::neu<QLabel>(Frame2, QStringLiteral("Label15_0"), 120, 1290, 4200, 285);
    ctl::beschriftung(Frame2, QStringLiteral("Barcode"), 4440, 1050, 2000);
    Label15_1 = ctl::neu<QLabel>(Frame2, QStringLiteral("Label15_1"), 4440, 1290, 2000, 285);
    ctl::beschriftung(Frame2, QStringLiteral("Inhalt des Containers"), 120, 1700, 4000);
    Grid1 = ctl::neu<ctl::Gitter>(Frame2, QStringLiteral("Grid1"), 120, 1950, 8265, 10300);
    ctl::beschriftung(Frame2, QStringLiteral("Eingabe Barcode"), 120, 12500, 3000);
    Text2 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text2"), 120, 12900, 3000, 315);
    Text8 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text8"), 0, 0, 800, 285);
    Text8->hide();

    Frame3 = ctl::rahmen(fl, QStringLiteral("Frame3"), QStringLiteral("Auswahl Mitarbeiter"), 0, 0, 4000, 4200);
    List2 = ctl::neu<QListWidget>(Frame3, QStringLiteral("List2"), 120, 300, 3760, 3000);
    ctl::fürVersteckteIdsEinrichten(List2);
    Command2 = ctl::knopf(Frame3, QStringLiteral("Command2"), QStringLiteral("OK"), 120, 3480, 1800);
    Command3 = ctl::knopf(Frame3, QStringLiteral("Command3"), QStringLiteral("Abbrechen"), 2080, 3480, 1800);
    Frame3->hide();

    Frame4 = ctl::rahmen(fl, QStringLiteral("Frame4"), QString(), 0, 0, 6000, 7600);
    ctl::beschriftung(Frame4, QStringLiteral("Auswahl Containertyp"), 120, 120, 3000);
    Combo5 = combo(Frame4, QStringLiteral("Combo5"), 120, 360, 4000);
    Command7 = ctl::knopf(Frame4, QStringLiteral("Command7"), QStringLiteral("&Neu"), 4300, 300, 1500);
    ctl::beschriftung(Frame4, QStringLiteral("Auswahl Artikelgruppe"), 120, 800, 3000);
    Combo6 = combo(Frame4, QStringLiteral("Combo6"), 120, 1040, 5700);
    ctl::beschriftung(Frame4, QStringLiteral("Auswahl Artikel"), 120, 1480, 3000);
    Combo7 = combo(Frame4, QStringLiteral("Combo7"), 120, 1720, 5700);
    ctl::beschriftung(Frame4, QStringLiteral("Auswahl Barcode"), 120, 2160, 3000);
    List3 = ctl::neu<QListWidget>(Frame4, QStringLiteral("List3"), 120, 2400, 3000, 3000);
    ctl::beschriftung(Frame4, QStringLiteral("Eingabe Barcode"), 3300, 2160, 2500);
    Text3 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text3"), 3300, 2400, 2500, 315);
    ctl::beschriftung(Frame4, QStringLiteral("Der Container erhält die Nr. "), 3300, 3000, 2500);
    Label20 = ctl::neu<QLabel>(Frame4, QStringLiteral("Label20"), 3300, 3300, 2500, 285);
    Command4 = ctl::knopf(Frame4, QStringLiteral("Command4"), QStringLiteral("Ok"), 120, 6900, 1800);
    Command5 = ctl::knopf(Frame4, QStringLiteral("Command5"), QStringLiteral("Alle als Container"), 2040, 6900, 1900);
    Command6 = ctl::knopf(Frame4, QStringLiteral("Command6"), QStringLiteral("Abbrechen"), 4060, 6900, 1800);
    Command4->setToolTip(QStringLiteral("Erstellt einen neuen Container"));
    Command5->setToolTip(QStringLiteral("Erstellt einen neuen Container"));
    Command6->setToolTip(QStringLiteral("Bricht die Eingabe ab"));
    Command7->setToolTip(QStringLiteral("Öffnet die Eingabe eines neuen Containertyps"));
    Frame4->hide();

    Frame5 = ctl::rahmen(fl, QStringLiteral("Frame5"), QStringLiteral("Containertyp estellen"), 0, 0, 4500, 1900);
    ctl::beschriftung(Frame5, QStringLiteral("Name eingeben"), 120, 300, 3000);
    Text4 = ctl::neu<QLineEdit>(Frame5, QStringLiteral("Text4"), 120, 560, 4260, 315);
    Text4->setMaxLength(30);
    Command8 = ctl::knopf(Frame5, QStringLiteral("Command8"), QStringLiteral("Ok"), 120, 1200, 1800);
    Command10 = ctl::knopf(Frame5, QStringLiteral("Command10"), QStringLiteral("Abbrechen"), 2580, 1200, 1800);
    Frame5->hide();

    Frame6 = ctl::rahmen(fl, QStringLiteral("Frame6"), QStringLiteral("Entnahme aus Container"), 0, 0, 5000, 6000);
    ctl::beschriftung(Frame6, QStringLiteral("Artikel"), 120, 300, 3000);
    Label37 = ctl::neu<QLabel>(Frame6, QStringLiteral("Label37"), 120, 540, 3600, 285);
    ctl::beschriftung(Frame6, QStringLiteral("Anz."), 3900, 300, 900);
    Label36 = ctl::neu<QLabel>(Frame6, QStringLiteral("Label36"), 3900, 540, 900, 285);
    ctl::beschriftung(Frame6, QStringLiteral("Eingabe InventarNr:"), 120, 960, 3000);
    Text9 = ctl::neu<QLineEdit>(Frame6, QStringLiteral("Text9"), 120, 1200, 3000, 315);
    auto* auswahl = ctl::rahmen(Frame6, QStringLiteral("Frame7"), QStringLiteral("Ihre Auswahl enthält:"), 120, 1640, 4760, 3400);
    ctl::beschriftung(auswahl, QStringLiteral("Auswahl Barcode"), 120, 240, 3000);
    List1 = ctl::neu<QListWidget>(auswahl, QStringLiteral("List1"), 120, 480, 4520, 2800);
    Command14 = ctl::knopf(Frame6, QStringLiteral("Command14"), QStringLiteral("&Alle auspacken"), 120, 5300, 1800);
    Command14->setToolTip(QStringLiteral("Alle Geräte mit den angezeigten Barcodes werden ausgepackt"));
    Command9 = ctl::knopf(Frame6, QStringLiteral("Command9"), QStringLiteral("Ok"), 2000, 5300, 1350);
    Command1 = ctl::knopf(Frame6, QStringLiteral("Command1"), QStringLiteral("Abbrechen"), 3480, 5300, 1400);
    Frame6->hide();

    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 5, this);
    layout()->addWidget(StatusBar1);
    Timer1 = ctl::benannt<QTimer>(QStringLiteral("Timer1"), this);
    Timer1->setInterval(2000);

    for (QWidget* r : {static_cast<QWidget*>(Frame3), static_cast<QWidget*>(Frame4), static_cast<QWidget*>(Frame5),
                       static_cast<QWidget*>(Frame6)})
        rahmenEinrichten(r);
    // Return ends a scan in these fields instead of pressing a default button.
    for (QWidget* f : {static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text9), static_cast<QWidget*>(Text2),
                       static_cast<QWidget*>(Text11), static_cast<QWidget*>(Text8), static_cast<QWidget*>(Combo5),
                       static_cast<QWidget*>(Combo6)}) {
        eingabetasteBehalten(f);
        f->installEventFilter(this);
    }

    packenAufbauen();
    packenVerbinden();

    connect(DateiSchaltzentrale, &QAction::triggered, this, [this] { DateiSchaltzentrale_Click(); });
    connect(DateiBestandserfassung, &QAction::triggered, this, [this] { DateiBestandserfassung_Click(); });
    connect(ContainerNeu, &QAction::triggered, this, [this] { ContainerNeu_Click(); });
    connect(ContainerLöschen, &QAction::triggered, this, [this] { ContainerLöschen_Click(); });
    connect(ContainerAuspacken, &QAction::triggered, this, [this] { ContainerAuspacken_Click(); });
    connect(ContainertypNeu, &QAction::triggered, this, [this] { ContainertypNeu_Click(); });
    connect(ContainertypUmbenennen, &QAction::triggered, this, [this] { ContainertypUmbenennen_Click(); });
    connect(ContainertypLöschen, &QAction::triggered, this, [this] { ContainertypLöschen_Click(); });
    connect(ContainertypBarcodes, &QAction::triggered, this, [this] { ContainertypBarcodes_Click(); });
    connect(Combo3, &QComboBox::activated, this, [this] { Combo3_Click(); });
    connect(Combo4, &QComboBox::activated, this, [this] { Combo4_Click(); });
    connect(Combo5, &QComboBox::activated, this, [this] { Combo5_Click(); });
    connect(Combo6, &QComboBox::activated, this, [this] { Combo6_Click(); });
    connect(Combo7, &QComboBox::activated, this, [this] { Combo7_Click(); });
    connect(Grid1, &ctl::Gitter::cellClicked, this, [this](int z, int s) { Grid1_Click(z, s); });
    connect(List3, &QListWidget::itemClicked, this, [this] { List3_Click(); });
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(Command14, &QPushButton::clicked, this, [this] { Command14_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void Containerbearbeiten::rasterEinrichten()
{
    Grid1->setzeZeilen(2);
    Grid1->setzeSpalten(4);
    Grid1->setzeFesteZeilen(1);
    Grid1->setzeText(0, 0, QStringLiteral("Artikel"));
    Grid1->setzeText(0, 3, QStringLiteral("Anzahl eigenes"));
    Grid1->setzeSpaltenbreite(0, 3300);
    Grid1->setzeSpaltenbreite(1, 1);
    Grid1->setzeSpaltenbreite(2, 1);
    Grid1->setzeSpaltenbreite(3, 1350);  // room for its heading
    Grid1->setzeSpaltenausrichtung(0, 0);
    Grid1->setzeFesteAusrichtung(0, 0);
    Grid1->setzeSpaltenausrichtung(3, 3);
    Grid1->setzeFesteAusrichtung(3, 3);
    Grid1->setzeZeilenhöhe(0, 2 * Grid1->zeilenhöhe(0));
    Grid1->setzeZeilenhöhe(1, 1);
    packenRasterEinrichten();
}

// --- load, activation, closing -----------------------------------------------------------

void Containerbearbeiten::Form_Load()
{
    const ctl::Faktoren faktoren = ctl::alsArbeitsfenster(this);
    ctl::skalieren(this, faktoren);
    rasterEinrichten();
    Text1->clear();
    Timer1->start();
}

void Containerbearbeiten::Form_Activate()
{
    // The placeholder address 1 is nobody who could pack.
    data::ListeFüllen(List2, QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Personal = true AND AdressenID > 1 ORDER BY Suchname"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    Combo1aktuell();
    Combo3aktuell();
    Text2->clear();
    if (core::zustand().AktuellerBenutzer > 0) {
        Bearbeiter = core::zustand().AktuellerBenutzer;
        beschriftungSetzen();
        return;
    }
    menutod();
    // Centred in its scaled size: the window has scaled the frame with its
    // controls on loading.
    data::RahmenZentrieren(Frame3, this);
    setzeStandardknopf(Command2);
    setzeAbbruchknopf(Command3);
    List2->setFocus();
}

void Containerbearbeiten::beschriftungSetzen()
{
    setWindowTitle(QStringLiteral("Container packen (Bearbeitung durch: ") + QStringLiteral(" ") + data::GetSuchname(Bearbeiter) +
                   QStringLiteral(")"));
}

void Containerbearbeiten::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    (void)abbrechen;
    if (art == ctl::Entladeart::Benutzer) {
        if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) QTimer::singleShot(0, menü, [menü] { ctl::zeigen(menü); });
    }
}

void Containerbearbeiten::Form_Unload()
{
    Timer1->stop();
    // A rename left open gives its type free again.
    if (umbenennen_ && Frame5->isVisible())
        core::DatensatzFreigeben(QStringLiteral("Containertypen"), QStringLiteral("ContainerTypID"), Wert(umbenannterTyp_));
    ctl::positionSpeichern(this, kFenster);
}

void Containerbearbeiten::Timer1_Timer()
{
    StatusBar1->setzeText(4, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
}

void Containerbearbeiten::DateiSchaltzentrale_Click()
{
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
    entladen();
}

void Containerbearbeiten::DateiBestandserfassung_Click()
{
    ctl::Fenster* ziel = ctl::fenster(QStringLiteral("Bestandserfassung"));
    if (!ziel) return;
    ctl::zeigen(ziel);
    entladen();
}

void Containerbearbeiten::menutod()
{
    for (QMenu* m : {Datei, ContainerMenü, Containertyp}) m->menuAction()->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text10),
                       static_cast<QWidget*>(MSFlexGrid1), static_cast<QWidget*>(Combo3), static_cast<QWidget*>(Combo4),
                       static_cast<QWidget*>(Text2), static_cast<QWidget*>(Grid1)})
        w->setEnabled(false);
}

void Containerbearbeiten::menuwach()
{
    for (QMenu* m : {Datei, ContainerMenü, Containertyp}) m->menuAction()->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text10),
                       static_cast<QWidget*>(MSFlexGrid1), static_cast<QWidget*>(Combo3), static_cast<QWidget*>(Combo4),
                       static_cast<QWidget*>(Text2), static_cast<QWidget*>(Grid1)})
        w->setEnabled(true);
}

// --- staff frame --------------------------------------------------------------------------

void Containerbearbeiten::Command2_Click()
{
    const long id = List2->currentRow() < 0 ? 0 : ctl::idAus(List2->currentItem()->text());
    if (id == 0) {
        dialogs::meldung(QStringLiteral("Kein Mitarbeiter gewählt!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        Command3_Click();
        return;
    }
    Bearbeiter = static_cast<std::int32_t>(id);
    Frame3->hide();
    beschriftungSetzen();
    menuwach();
    Combo3->setFocus();
}

void Containerbearbeiten::Command3_Click()
{
    Frame3->hide();
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
    entladen();
}

// --- choice of a container ------------------------------------------------------------------

void Containerbearbeiten::Combo3aktuell()
{
    data::ListeFüllen(Combo3, QStringLiteral("SELECT Name, ContainerTypID FROM Containertypen WHERE gelöscht = false ORDER BY Name"),
                      QStringLiteral("Name"), QStringLiteral("ContainerTypID"));
    Combo3->setCurrentIndex(-1);
    Combo4->clear();
    ContainertypUmbenennen->setEnabled(false);
    ContainertypLöschen->setEnabled(false);
    ContainerLöschen->setEnabled(false);
}

void Containerbearbeiten::Combo3_Click()
{
    if (Combo3->currentIndex() < 0) return;
    Grid1->setzeZeilen(2);
    Combo4->clear();
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT lfdNr, ContainerID FROM Container WHERE gelöscht = false AND Name = ? ORDER BY lfdNr"),
                                      {Wert(ctl::kurztextAus(Combo3->currentText()))});
        for (; !rs.eof(); rs.nächsterDatensatz())
            Combo4->addItem(ctl::eintrag(QString::number(rs[QStringLiteral("lfdNr")].alsGanzzahl()), rs[QStringLiteral("ContainerID")].alsGanzzahl()));
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    Combo4->setCurrentIndex(-1);
    ContainertypUmbenennen->setEnabled(true);
    ContainertypLöschen->setEnabled(true);
    ContainerLöschen->setEnabled(false);
    Label15_0->clear();
    Label15_1->clear();
}

std::int32_t Containerbearbeiten::aktuellerContainer() const { return comboId(Combo4); }

void Containerbearbeiten::Combo4_Click()
{
    if (Combo4->currentIndex() < 0) return;
    Text8->hide();
    const std::int32_t c = aktuellerContainer();
    data::ContainerinhaltAnzeigen(*Grid1, c);
    menuwach();
    Text1->clear();
    Text1->setFocus();
    Label15_0->clear();
    Label15_1->clear();
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, InventarNr FROM Container WHERE ContainerID = ? AND gelöscht = false"),
                                      {Wert(c)});
        gehaltenId_ = 0;
        if (!rs.eof()) {
            gehaltenId_ = c;
            gehaltenNr_ = static_cast<std::int32_t>(rs[QStringLiteral("InventarNr")].alsGanzzahl());
            std::int32_t a = static_cast<std::int32_t>(rs[QStringLiteral("ArtikelID")].alsGanzzahl());
            std::int16_t h = static_cast<std::int16_t>(rs[QStringLiteral("HerkunftID")].alsGanzzahl());
            Label15_0->setText(data::GetArtikelbezeichnung(a, h));
            Label15_1->setText(data::GetZusatzcode(static_cast<std::int32_t>(rs[QStringLiteral("InventarNr")].alsGanzzahl())));
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    ContainerLöschen->setEnabled(true);
    Text11->clear();
}

void Containerbearbeiten::typWählen(std::int32_t typID)
{
    if (!ctl::eintragWählen(Combo3, typID)) return;
    Combo3_Click();
}

void Containerbearbeiten::containerWählen(std::int32_t containerID)
{
    if (!ctl::eintragWählen(Combo4, containerID)) return;
    Combo4_Click();
}

void Containerbearbeiten::Text11_KeyPress(int& taste)
{
    if (taste != 13) return;
    taste = 0;
    const std::int32_t nr = gerätAusScan(Text11->text());
    QString name;
    long long lfd = -1;
    if (nr != 0) {
        try {
            auto rs = db().öffneRecordset(QStringLiteral("SELECT Name, lfdNr FROM Container WHERE InventarNr = ? ORDER BY gelöscht DESC, ContainerID"),
                                          {Wert(nr)});
            if (!rs.eof()) {
                name = rs[QStringLiteral("Name")].alsText().trimmed();
                lfd = rs[QStringLiteral("lfdNr")].alsGanzzahl();
            }
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
            return;
        }
    }
    if (lfd < 0) {
        dialogs::meldung(QStringLiteral("Barcode ist ungültig!"));
        return;
    }
    for (int i = 0; i < Combo3->count(); ++i)
        if (ctl::kurztextAus(Combo3->itemText(i)) == name) {
            Combo3->setCurrentIndex(i);
            Combo3_Click();
            break;
        }
    for (int i = 0; i < Combo4->count(); ++i)
        if (ctl::kurztextAus(Combo4->itemText(i)).toLongLong() == lfd) {
            Combo4->setCurrentIndex(i);
            Combo4_Click();
            break;
        }
}

// --- container types ------------------------------------------------------------------------

void Containerbearbeiten::ContainertypNeu_Click()
{
    if (!schreibrecht()) return;
    menutod();
    Frame4->hide();
    umbenennen_ = false;
    Label9->setText(QStringLiteral("Erstellen eines neuen Containertyps"));
    // Centred at the size it was scaled to with the window.
    data::RahmenZentrieren(Frame5, this);
    Text4->clear();
    setzeStandardknopf(Command8);
    setzeAbbruchknopf(Command10);
    Frame5->show();
    Frame5->raise();
    Text4->setFocus();
}

void Containerbearbeiten::ContainertypUmbenennen_Click()
{
    if (!schreibrecht()) return;
    const std::int32_t typ = comboId(Combo3);
    if (typ == 0) return;
    // Another workstation renaming the same type holds its row.
    try {
        if (core::GetSperrinhaber(QStringLiteral("Containertypen"), QStringLiteral("ContainerTypID"), Wert(typ)) != QStringLiteral("0")) return;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (!core::DatensatzSperren(QStringLiteral("Containertypen"), QStringLiteral("ContainerTypID"), Wert(typ))) return;
    StatusBar1->setzeText(1, QStringLiteral("Containertyp in Bearbeitung"));
    menutod();
    umbenennen_ = true;
    umbenannterTyp_ = typ;
    alterName_ = ctl::kurztextAus(Combo3->currentText());
    Label9->setText(QStringLiteral("Containertyp umbenennen"));
    // Centred at the size it was scaled to with the window.
    data::RahmenZentrieren(Frame5, this);
    setzeStandardknopf(Command8);
    setzeAbbruchknopf(Command10);
    Frame5->show();
    Frame5->raise();
    Text4->setText(alterName_);
    Text4->setFocus();
}

void Containerbearbeiten::Command8_Click()
{
    // Stored without the blanks around it, as the lists and the containers read it.
    const QString name = Text4->text().trimmed();
    if (name.isEmpty()) {
        dialogs::meldung(QStringLiteral("Kein Name eingegeben!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        Text4->setFocus();
        return;
    }
    const QString doppeltSql = QStringLiteral("SELECT Count(*) FROM Containertypen WHERE gelöscht = false AND Name = ? AND ContainerTypID <> ?");
    const QList<Wert> doppeltWerte{Wert(name), Wert(umbenennen_ ? umbenannterTyp_ : 0)};
    try {
        try {
            // The collation compares without regard to case: "kiste" is taken when "Kiste" is.
            if (db().einzelwert(doppeltSql, doppeltWerte).alsGanzzahl() > 0) throw Abgelehnt{QStringLiteral("Dieser Name ist schon vergeben!")};
            platform::db::Transaktion t(db());
            // Again under the write lock: another workstation may have stored the name meanwhile.
            if (db().einzelwert(doppeltSql, doppeltWerte).alsGanzzahl() > 0) throw Abgelehnt{QStringLiteral("Dieser Name ist schon vergeben!")};
            if (umbenennen_) {
                data::zeileÄndern(db(),
                                  data::GehalteneZeile{QStringLiteral("Containertypen"), QStringLiteral("ContainerTypID"), umbenannterTyp_,
                                                       {{QStringLiteral("Name"), Wert(alterName_)}}, kTypFehlt},
                                  {{QStringLiteral("Name"), Wert(name)}, {QStringLiteral("gesperrt"), Wert(QStringLiteral("0"))}});
                db().ausführen(QStringLiteral("UPDATE Container SET Name = ? WHERE Name = ?"), {Wert(name), Wert(alterName_)});
            } else {
                const data::Feldwerte typ{{QStringLiteral("Name"), Wert(name)}, {QStringLiteral("gesperrt"), Wert(QStringLiteral("0"))}};
                data::Feldwerte neu = typ;
                neu.append({QStringLiteral("gelöscht"), Wert(false)});
                (void)data::gelöschteZeileOderNeue(db(), data::GelöschteZeilen{QStringLiteral("Containertypen"), QStringLiteral("ContainerTypID")}, typ,
                                                   neu);
            }
            t.bestätigen();
        } catch (const Abgelehnt& a) {
            dialogs::meldung(a.text, Knöpfe::ok, Symbol::ausruf, kWächter);
            Text4->setFocus();
            return;
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) {
            // The type went meanwhile: the frame closes on the lists as they are now.
            Command10_Click();
            Combo3aktuell();
        }
        return;
    }
    Frame5->hide();
    Label9->setText(QStringLiteral("Artikel suchen"));
    menuwach();
    Combo3aktuell();
    for (int i = 0; i < Combo3->count(); ++i)
        if (ctl::kurztextAus(Combo3->itemText(i)) == name) {
            Combo3->setCurrentIndex(i);
            Combo3_Click();
            break;
        }
}

void Containerbearbeiten::Command10_Click()
{
    if (umbenennen_) core::DatensatzFreigeben(QStringLiteral("Containertypen"), QStringLiteral("ContainerTypID"), Wert(umbenannterTyp_));
    umbenennen_ = false;
    Frame5->hide();
    Label9->setText(QStringLiteral("Artikel suchen"));
    menuwach();
}

void Containerbearbeiten::ContainertypLöschen_Click()
{
    if (!schreibrecht()) return;
    const std::int32_t typ = comboId(Combo3);
    if (typ == 0) return;
    try {
        data::zeileLöschen(db(), data::GehalteneZeile{QStringLiteral("Containertypen"), QStringLiteral("ContainerTypID"), typ,
                                                      {{QStringLiteral("Name"), Wert(ctl::kurztextAus(Combo3->currentText()))}}, kTypFehlt});
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) Combo3aktuell();
    }
}

void Containerbearbeiten::ContainertypBarcodes_Click()
{
    const QString typ = Combo3->currentIndex() < 0 ? QString() : ctl::kurztextAus(Combo3->currentText());
    try {
        platform::db::Transaktion t(db());
        db().ausführen(QStringLiteral("DELETE FROM Barcodes"));
        auto rs = db().öffneRecordset(QStringLiteral("SELECT InventarNr, lfdNr FROM Container WHERE gelöscht = false AND Name = ? ORDER BY lfdNr"),
                                      {Wert(typ)});
        for (; !rs.eof(); rs.nächsterDatensatz())
            db().ausführen(QStringLiteral("INSERT INTO Barcodes (InventarNr, Artikelbezeichnung) VALUES (?, ?)"),
                           {Wert(data::GetZusatzcode(static_cast<std::int32_t>(rs[QStringLiteral("InventarNr")].alsGanzzahl()))),
                            Wert(typ + QStringLiteral(" ") + zahl(rs[QStringLiteral("lfdNr")].alsGanzzahl()))});
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    dialogs::meldung(QStringLiteral("Die Barcodes wurden in die Tabelle eingetragen."), Knöpfe::ok, Symbol::keins, QStringLiteral("Meldung"));
}

// --- containers -------------------------------------------------------------------------------

void Containerbearbeiten::ContainerNeu_Click()
{
    if (!schreibrecht()) return;
    menutod();
    // Centred at the size it was scaled to with the window.
    data::RahmenZentrieren(Frame4, this);
    data::ListeFüllen(Combo5, QStringLiteral("SELECT Name, ContainerTypID FROM Containertypen WHERE gelöscht = false ORDER BY Name"),
                      QStringLiteral("Name"), QStringLiteral("ContainerTypID"));
    Combo5->setCurrentIndex(-1);
    data::ListeFüllen(Combo6, QStringLiteral("SELECT Artikelgruppe, ArtikelgruppenID FROM Artikelgruppen WHERE gelöscht = false ORDER BY Artikelgruppe"),
                      QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
    Combo6->setCurrentIndex(-1);
    Combo7->clear();
    List3->clear();
    Command4->setEnabled(false);
    Command5->setEnabled(false);
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(Command6);
    Text3->clear();
    Label20->clear();
    Frame4->show();
    Frame4->raise();
    Combo5->setFocus();
}

void Containerbearbeiten::Combo5_Click()
{
    if (Combo5->currentIndex() < 0) return;
    try {
        Label20->setText(zahl(GetNächsteContainerNummer(ctl::kurztextAus(Combo5->currentText()))));
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

void Containerbearbeiten::Combo6_Click()
{
    const std::int32_t gruppe = comboId(Combo6);
    Combo7->clear();
    List3->clear();
    Command5->setEnabled(false);
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelBezeichnung, ArtikelBezeichnungID FROM ArtikelBezeichnungen "
                                                     "WHERE ArtikelgruppenID = ? AND gelöscht = false ORDER BY ArtikelBezeichnungID"),
                                      {Wert(gruppe)});
        for (; !rs.eof(); rs.nächsterDatensatz())
            Combo7->addItem(ctl::eintrag(rs.feld(0).alsText(), rs.feld(1).alsGanzzahl()));
        auto k = db().öffneRecordset(QStringLiteral("SELECT KombiArtikelBezeichnung, KombiArtikelID FROM KombiArtikel "
                                                    "WHERE ArtikelgruppenID = ? AND gelöscht = false ORDER BY KombiArtikelID"),
                                     {Wert(gruppe)});
        for (; !k.eof(); k.nächsterDatensatz()) Combo7->addItem(ctl::eintrag(k.feld(0).alsText(), -k.feld(1).alsGanzzahl()));
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    Combo7->setCurrentIndex(-1);
}

void Containerbearbeiten::Combo7_Click()
{
    if (Combo7->currentIndex() < 0) return;
    List3->clear();
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Zusatzcode FROM Einzelteile WHERE ArtikelBezeichnungID = ? AND gelöscht = false "
                                                     "AND Zusatzcode <> '0' ORDER BY Zusatzcode"),
                                      {Wert(comboId(Combo7))});
        for (; !rs.eof(); rs.nächsterDatensatz()) List3->addItem(rs.feld(0).alsText());
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    Command5->setEnabled(true);
}

void Containerbearbeiten::List3_Click()
{
    if (!List3->currentItem()) return;
    Command4->setEnabled(true);
    setzeStandardknopf(Command4);
    Text3->setText(List3->currentItem()->text());
}

bool Containerbearbeiten::artikelWählen(std::int32_t gruppe, std::int32_t artikel)
{
    if (!ctl::eintragWählen(Combo6, gruppe)) return false;
    Combo6_Click();
    if (!ctl::eintragWählen(Combo7, artikel)) return false;
    Combo7_Click();
    return true;
}

void Containerbearbeiten::Text3_KeyPress(int& taste)
{
    if (taste != 13) return;
    taste = 0;
    const std::int32_t nr = gerätAusScan(Text3->text());
    if (nr == 0) {
        Text3->clear();
        return;
    }
    const std::int32_t artikel = data::GetArtikelOderKombiArtikelID(nr);
    if (artikel == 0) return;
    if (!artikelWählen(data::GetArtikelgruppenID(artikel), artikel)) return;
    const QString code = data::GetZusatzcode(nr);
    for (int i = 0; i < List3->count(); ++i)
        if (List3->item(i)->text() == code) {
            List3->setCurrentRow(i);
            List3_Click();
            Command4_Click();
            return;
        }
    dialogs::meldung(QStringLiteral("Artikel konnte nicht erkannt werden!"), Knöpfe::ok, Symbol::ausruf, kWächter);
}

void Containerbearbeiten::Command4_Click()
{
    const std::int32_t nr = data::GetInventarNrausBarcode(Text3->text());
    const std::int32_t typID = comboId(Combo5);
    if (Combo5->currentIndex() < 0) {
        dialogs::meldung(QStringLiteral("Erst Containertyp auswählen!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        return;
    }
    if (nr == 0) {
        dialogs::meldung(QStringLiteral("Artikel konnte nicht erkannt werden!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        return;
    }
    const QString typ = ctl::kurztextAus(Combo5->currentText());
    const std::int32_t artikel = comboId(Combo7);
    std::int32_t neu = 0;
    // The tests that refuse the item; run before the question and again
    // under the write lock, where another workstation can no longer make it
    // a container or issue it.
    auto prüfen = [&]() -> std::optional<QString> {
        if (data::istContainer(nr)) return QStringLiteral("Dieses Gerät ist bereits als Container definiert!");
        // Only an item that is out now is refused; one back from its order may become a container.
        if (const std::int32_t auftrag = auftragDesGeräts(nr))
            return QStringLiteral("Dieses Gerät ist für den Auftrag ") + zahl(auftrag) + QStringLiteral(" zugebucht!\n");
        // The barcode field stays editable: its item must be one of the article chosen.
        if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE InventarNr = ? AND ArtikelBezeichnungID = ?"),
                            {Wert(nr), Wert(artikel)})
                .alsGanzzahl() == 0)
            return QStringLiteral("Dieses Gerät gehört nicht zum gewählten Artikel!");
        return std::nullopt;
    };
    auto abweisen = [this](const QString& text) {
        dialogs::meldung(text, Knöpfe::ok, Symbol::ausruf, kWächter);
        Text3->clear();
        Text3->setFocus();
    };
    try {
        if (const auto grund = prüfen()) return abweisen(*grund);
        const bool setzen = !data::istBarcodeErforderlich(artikel, 1);
        if (setzen && dialogs::meldung(QStringLiteral("Container müssen per Barcode erkennbar sein!\nDiese Option automatisch setzen?"),
                                       Knöpfe::okAbbrechen, Symbol::ausruf, QStringLiteral("Mitteilung")) != Knopf::ok)
            return;
        try {
            platform::db::Transaktion t(db());
            if (const auto grund = prüfen()) throw Abgelehnt{*grund};
            if (setzen)
                db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET Barcodeerf = true WHERE ArtikelBezeichnungID = ?"), {Wert(artikel)});
            const std::int16_t lfd = GetNächsteContainerNummer(typ);
            const data::Feldwerte werte{{QStringLiteral("InventarNr"), Wert(nr)},
                                        {QStringLiteral("ArtikelID"), Wert(artikel)},
                                        {QStringLiteral("HerkunftID"), Wert(1)},
                                        {QStringLiteral("Name"), Wert(typ)},
                                        {QStringLiteral("lfdNr"), Wert(static_cast<int>(lfd))},
                                        {QStringLiteral("AuftragID"), Wert(0)},
                                        {QStringLiteral("gesperrt"), Wert(QStringLiteral("0"))},
                                        {QStringLiteral("LieferantID"), Wert(0)},
                                        {QStringLiteral("gelöscht"), Wert(false)}};
            neu = static_cast<std::int32_t>(
                data::gelöschteZeileOderNeue(db(),
                                             data::GelöschteZeilen{QStringLiteral("Container"), QStringLiteral("ContainerID"), QString(), kNiemandNenntIhn},
                                             werte));
            t.bestätigen();
        } catch (const Abgelehnt& a) {
            return abweisen(a.text);
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    Command6_Click();
    typWählen(typID);
    containerWählen(neu);
}

void Containerbearbeiten::Command5_Click()
{
    if (Combo5->currentIndex() < 0) {
        dialogs::meldung(QStringLiteral("Erst Containertyp auswählen!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        return;
    }
    const QString typ = ctl::kurztextAus(Combo5->currentText());
    const std::int32_t artikel = comboId(Combo7);
    if (dialogs::meldung(QStringLiteral("Wollen Sie wirklich alle \n") + ctl::kurztextAus(Combo7->currentText()) +
                             QStringLiteral("\nals Container des Typs\n") + typ + QStringLiteral("\ndefinieren?"),
                         Knöpfe::jaNein, Symbol::frage, QStringLiteral("Sicherheitsabfrage")) != Knopf::ja)
        return;
    try {
        platform::db::Transaktion t(db());
        // Written-off items stay what they are.
        auto teile = db().öffneRecordset(QStringLiteral("SELECT InventarNr FROM Einzelteile WHERE ArtikelBezeichnungID = ? AND gelöscht = false "
                                                        "ORDER BY InventarNr"),
                                         {Wert(artikel)});
        for (; !teile.eof(); teile.nächsterDatensatz()) {
            const Wert nr = teile.feld(0);
            auto c = db().öffneRecordset(QStringLiteral("SELECT ContainerID, Name, gelöscht FROM Container WHERE InventarNr = ? "
                                                        "ORDER BY ContainerID"),
                                         {nr});
            // The item's live container is rewritten, else its first row: a
            // deleted row revived beside a live one would give the item two.
            std::int32_t zeile = 0, lebendeZeile = 0;
            bool überspringen = false;
            for (; !c.eof(); c.nächsterDatensatz()) {
                const bool lebend = !c[QStringLiteral("gelöscht")].alsBool();
                const auto id = static_cast<std::int32_t>(c[QStringLiteral("ContainerID")].alsGanzzahl());
                if (lebend && c[QStringLiteral("Name")].alsText().trimmed().compare(typ, Qt::CaseInsensitive) == 0) überspringen = true;
                // A container out on an order keeps its type and its order.
                if (lebend && !data::istContainerFrei(id)) überspringen = true;
                if (zeile == 0) zeile = id;
                if (lebend && lebendeZeile == 0) lebendeZeile = id;
            }
            if (lebendeZeile != 0) zeile = lebendeZeile;
            if (überspringen) continue;
            const std::int16_t lfd = GetNächsteContainerNummer(typ);
            const QList<Wert> werte{nr, Wert(artikel), Wert(typ), Wert(static_cast<int>(lfd)), Wert(Bearbeiter), Wert(QDateTime::currentDateTime())};
            if (zeile != 0) {
                QList<Wert> p = werte;
                p.append(Wert(zeile));
                db().ausführen(QStringLiteral("UPDATE Container SET InventarNr = ?, ArtikelID = ?, HerkunftID = 1, Name = ?, lfdNr = ?, "
                                              "letzteÄnderer = ?, letzteÄnderungDatum = ?, AuftragID = 0, gelöscht = false, gesperrt = '0', "
                                              "LieferantID = 0 WHERE ContainerID = ?"),
                               p);
            } else {
                db().ausführen(QStringLiteral("INSERT INTO Container (InventarNr, ArtikelID, HerkunftID, Name, lfdNr, letzteÄnderer, "
                                              "letzteÄnderungDatum, AuftragID, gelöscht, gesperrt, LieferantID) "
                                              "VALUES (?, ?, 1, ?, ?, ?, ?, 0, false, '0', 0)"),
                               werte);
            }
        }
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

void Containerbearbeiten::Command6_Click()
{
    Frame4->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
}

void Containerbearbeiten::Command7_Click()
{
    if (!schreibrecht()) return;
    Frame4->hide();
    ContainertypNeu_Click();
}

void Containerbearbeiten::ContainerLöschen_Click()
{
    if (!schreibrecht()) return;
    const std::int32_t c = aktuellerContainer();
    if (c == 0) return;
    const data::GehalteneZeile container = gehaltenerContainer();
    const QString unterwegs = QStringLiteral("Der Container ist auf einem Auftrag unterwegs und kann nicht gelöscht werden!");
    const QString bereitgestellt = QStringLiteral("Der Container ist für einen Auftrag bereitgestellt und kann nicht gelöscht werden!");
    // Staged for an order it has not gone out on since. A staging the case
    // went out with is done; its entries keep naming the id, which is then
    // not taken again by a new case while they are live. Staged once more
    // for the same order after it came back, it is staged again. Rows
    // without a date count as gone out with.
    auto istBereitgestellt = [c] {
        return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Bereitgestelltes AS B WHERE B.ContainerID = ? AND B.gelöscht = False "
                                              "AND NOT EXISTS (SELECT K.AuftragID FROM Kommissionen AS K WHERE K.ContainerID = ? "
                                              "AND K.AuftragID = B.AuftragNr AND (K.Datum IS NULL OR B.Datum IS NULL OR K.Datum >= B.Datum))"),
                               {Wert(c), Wert(c)})
                   .alsGanzzahl() > 0;
    };
    try {
        try {
            if (!data::zeileVorhanden(db(), container)) throw Abgelehnt{kContainerFehlt};
            if (!data::istContainerFrei(c)) throw Abgelehnt{unterwegs};
            if (istBereitgestellt()) throw Abgelehnt{bereitgestellt};
            const Wert inhalt =
                db().einzelwert(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE ContainerID = ? AND gelöscht = false"), {Wert(c)});
            if (inhalt.alsGanzzahl() > 0 &&
                dialogs::meldung(QStringLiteral("Dieser Container ist nicht leer !\nWenn Sie fortfahren werden diese Artikel freigegeben!"),
                                 Knöpfe::okAbbrechen, Symbol::keins, kWächter) != Knopf::ok)
                return;
            if (dialogs::meldung(QStringLiteral("Container wirklich löschen ?"), Knöpfe::okAbbrechen, Symbol::keins, kWächter) != Knopf::ok) return;
            platform::db::Transaktion t(db());
            // Another workstation may have issued or staged the container while the questions were open.
            if (!data::istContainerFrei(c)) throw Abgelehnt{unterwegs};
            if (istBereitgestellt()) throw Abgelehnt{bereitgestellt};
            data::zeileLöschen(db(), container);
            db().ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = true WHERE ContainerID = ? AND gelöscht = false"), {Wert(c)});
            t.bestätigen();
        } catch (const Abgelehnt& a) {
            dialogs::meldung(a.text, Knöpfe::ok, Symbol::ausruf, kWächter);
            // Gone meanwhile: the lists show what is there now.
            if (a.text == kContainerFehlt) Combo3_Click();
            return;
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) Combo3_Click();
        return;
    }
    Combo3_Click();
}

// --- contents and the count editor --------------------------------------------------------------

void Containerbearbeiten::Grid1_Click(int zeile, int spalte)
{
    // The group row "Artikel" (grey in its first cell) stands for no article in any of its cells.
    if (zeile < 2 || zeile >= Grid1->zeilen() || Grid1->hintergrund(zeile, 0) == kGrau) return;
    const int letzte = Grid1->spalten() - 1;
    const bool gesamt = Grid1->spalten() > 4 && spalte == letzte;
    if (gesamt || Grid1->text(zeile, spalte).trimmed().toInt() == 0) spalte = 0;
    if (spalte < 2) spalte = 3;
    menutod();
    Text8->hide();
    auto bestandDer = [this](int s) { return s == 3 ? 0 : static_cast<std::int32_t>(Grid1->text(1, s).trimmed().toLong()); };
    zeile_ = zeile;
    spalte_ = spalte;
    bestand_ = bestandDer(spalte);
    menge_ = Grid1->text(zeile, spalte).trimmed().toInt();
    herkunftID_ = static_cast<std::int16_t>(Grid1->text(zeile, 2).toInt());
    artikelID_ = static_cast<std::int32_t>(Grid1->text(zeile, 1).toLong());
    Grid1->setzeZeile(zeile);
    data::ZeileMarkieren(*Grid1);
    if (menge_ == 0) {
        const int bis = Grid1->spalten() > 4 ? letzte : Grid1->spalten();
        for (int s = 3; s < bis; ++s)
            if (Grid1->text(zeile, s).trimmed().toInt() != 0) {
                spalte_ = s;
                menge_ = Grid1->text(zeile, s).trimmed().toInt();
                bestand_ = bestandDer(s);
                break;
            }
    }
    // The stock browser shows the same article and stock, so that packing and
    // the guard act on it; without such a line it keeps its current row.
    if (gruppeWählen(herkunftID_ == 2 ? data::GetKombiArtikelgruppenID(artikelID_) : data::GetArtikelgruppenID(artikelID_), false) &&
        lagerzeileWählen(artikelID_, herkunftID_, bestand_) >= 2)
        data::ZeileMarkieren(*MSFlexGrid1);
    List1->clear();
    bool einzeln = false, mitMenge = false;
    int menge = 0;
    try {
        QString sql = QStringLiteral("SELECT InventarNr, LieferantID, Sum(Anzahl) FROM Containerinhalt WHERE ContainerID = ? AND HerkunftID = ? "
                                     "AND ArtikelID = ? AND gelöscht = false");
        QList<Wert> p{Wert(aktuellerContainer()), Wert(static_cast<int>(herkunftID_)), Wert(artikelID_)};
        if (spalte_ != 3) {
            // A delivery column: the delivery's rows, not an own item of that number.
            sql += QStringLiteral(" AND InventarNr = ? AND LieferantID > 0");
            p.append(Wert(bestand_));
        } else {
            sql += QStringLiteral(" AND Nz(LieferantID, 0) = 0");
        }
        sql += QStringLiteral(" GROUP BY InventarNr, HerkunftID, LieferantID ORDER BY InventarNr");
        auto rs = db().öffneRecordset(sql, p);
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const long long nr = rs.feld(0).alsGanzzahl();
            if (nr > 0 && rs.feld(1).alsGanzzahl() == 0) {
                auto* e = new QListWidgetItem(data::GetZusatzcode(static_cast<std::int32_t>(nr)), List1);
                e->setData(Qt::UserRole, nr);
                einzeln = true;
            } else {
                // The bulk or delivery count: what the count editor changes.
                menge += static_cast<int>(rs.feld(2).alsGanzzahl());
                mitMenge = true;
            }
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        menuwach();
        return;
    }
    if (mitMenge) menge_ = menge;
    // Each kind in turn: numbered items only, the withdrawal frame; a count
    // besides them, the count editor first and the frame after it.
    entnahmeDanach_ = einzeln && mitMenge;
    if (einzeln && !mitMenge) {
        entnahmeZeigen();
        return;
    }
    const auto g = ctl::twipsGeometrie(Grid1).value_or(QRectF());
    double links = g.left();
    for (int s = 0; s < spalte_; ++s) links += Grid1->spaltenbreite(s) + 15;
    const double h = Grid1->zeilenhöhe(qMin(3, Grid1->zeilen() - 1));
    ctl::platzieren(Text8, links, g.top() + h * zeile_ + 0.9 * h, Grid1->spaltenbreite(spalte_) - 10, h);
    Text8->setText(QString::number(menge_));
    Text8->setEnabled(true);
    Text8->show();
    Text8->raise();
    Text8->setFocus();
    data::TextMarkieren(Text8);
}

void Containerbearbeiten::entnahmeZeigen()
{
    // Centred at the size it was scaled to with the window.
    data::RahmenZentrieren(Frame6, this);
    Label37->setText(bezeichnungAus(Grid1->text(zeile_, 0)));
    Label36->setText(QString::number(List1->count()));
    Command14->setEnabled(true);
    Command9->setEnabled(true);
    setzeStandardknopf(Command9);
    setzeAbbruchknopf(Command1);
    Frame6->show();
    Frame6->raise();
    Text9->clear();
    Text9->setFocus();
}

void Containerbearbeiten::zählerVerlassen(bool neuZeigen)
{
    Text8->hide();
    if (entnahmeDanach_) {
        entnahmeDanach_ = false;
        // The contents as they are now; the window stays locked for the frame.
        if (neuZeigen) data::ContainerinhaltAnzeigen(*Grid1, aktuellerContainer());
        Grid1->setzeZeile(zeile_);
        data::ZeileMarkieren(*Grid1);
        entnahmeZeigen();
        return;
    }
    menuwach();
    if (neuZeigen) {
        Combo4_Click();
        return;
    }
    Text1->clear();
    Text1->setFocus();
}

void Containerbearbeiten::Text8_KeyPress(int& taste)
{
    if (taste == 27) {
        taste = 0;
        zählerVerlassen(false);
        return;
    }
    if (taste != 13) return;
    taste = 0;
    QString text = Text8->text();
    const int neu = static_cast<int>(data::GetZahlwert(text));
    if (neu < 0) {
        dialogs::meldung(QStringLiteral("Anzahl < 0!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        platform::sound::warnton();
        return;
    }
    if (!schreibrecht()) return;
    if (dialogs::meldung(QStringLiteral("Änderung speichern?"), Knöpfe::jaNein, Symbol::frage, kWächter) == Knopf::ja) anzahlÄndern(neu);
    zählerVerlassen(true);
}

void Containerbearbeiten::anzahlÄndern(int neueAnzahl)
{
    const int wunsch = neueAnzahl - menge_;
    if (wunsch == 0) return;
    const std::int32_t c = aktuellerContainer();
    bool zuWenig = false;
    QString ziel;
    try {
        try {
            platform::db::Transaktion t(db());
            ziel = zielPrüfen();
            if (!ziel.isEmpty()) throw Abgelehnt{ziel};
            std::int32_t lieferant = 0;
            if (bestand_ != 0) {
                const Wert l = db().einzelwert(QStringLiteral("SELECT LieferantID FROM ZugemBestand WHERE ID = ?"), {Wert(bestand_)});
                lieferant = l.istNull() ? 0 : static_cast<std::int32_t>(l.alsGanzzahl());
            }
            const QString bedingung = QStringLiteral("ContainerID = ? AND gelöscht = false AND HerkunftID = ? AND ArtikelID = ? AND Nz(LieferantID, 0) = ? "
                                                     "AND InventarNr = ?");
            const QList<Wert> p{Wert(c), Wert(static_cast<int>(herkunftID_)), Wert(artikelID_), Wert(lieferant), Wert(bestand_)};
            // The count typed replaces the one shown: when another workstation
            // changed it meanwhile, nothing is written.
            if (db().einzelwert(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Containerinhalt WHERE ") + bedingung, p).alsGanzzahl() != menge_)
                throw Abgelehnt{QStringLiteral("Die Anzahl im Container wurde inzwischen an einem anderen Arbeitsplatz geändert!")};
            // The free quantity is read again here, where no other workstation can pack meanwhile.
            const data::Lagerzahlen zahlen = data::lagerzahlen(artikelID_, herkunftID_, lieferant, bestand_);
            const int gesamt = zahlen.bestand;
            const int unterwegs = zahlen.unterwegs;
            const int inContainern = zahlen.inContainern;
            if (gesamt - (unterwegs + inContainern) < wunsch) {
                // Nothing is written; the guard offers what can be done, for this article and stock.
                Buchungswunsch = wunsch;
                Gesamtbestand = gesamt;
                Unterwegs = unterwegs;
                InContainern = inContainern;
                AmLagerVerfügbar = gesamt - (unterwegs + inContainern);
                packzeile_ = Packzeile{artikelID_, herkunftID_, bestand_, lieferant};
                packNr_ = bestand_;
                zuWenig = true;
            } else {
                if (neueAnzahl == 0) {
                    unpackRows(bedingung, p, Bearbeiter);
                } else {
                    // The count goes onto one row; older data may hold the same stock in several rows.
                    QList<Wert> q = p;
                    const Wert erste = db().einzelwert(QStringLiteral("SELECT Min(ContainerInhaltID) FROM Containerinhalt WHERE ") + bedingung, q);
                    if (erste.istNull()) return;
                    db().ausführen(QStringLiteral("UPDATE Containerinhalt SET letzteKontrolle = ?, Personal = ?, Anzahl = ? WHERE ContainerInhaltID = ?"),
                                   {Wert(QDateTime::currentDateTime()), Wert(Bearbeiter), Wert(neueAnzahl), erste});
                    q.append(erste);
                    unpackRows(bedingung + QStringLiteral(" AND ContainerInhaltID <> ?"), q, Bearbeiter);
                }
                t.bestätigen();
            }
        } catch (const Abgelehnt& a) {
            if (!ziel.isEmpty()) return zielAbgelehnt(ziel);
            platform::sound::warnton();
            dialogs::meldung(a.text, Knöpfe::ok, Symbol::ausruf, kWächter);
            return;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (zuWenig) {
        Text5->clear();
        platform::sound::warnton();
        wächterÖffnen(2);
    }
}

// --- unpacking ------------------------------------------------------------------------------------

void Containerbearbeiten::entnahmeListeFüllen(bool mitBarcode)
{
    List1->clear();
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT InventarNr FROM Containerinhalt WHERE ContainerID = ? AND HerkunftID = ? AND ArtikelID = ? "
                                                     "AND InventarNr > 0 AND Nz(LieferantID, 0) = 0 AND gelöscht = false GROUP BY InventarNr ORDER BY InventarNr"),
                                      {Wert(aktuellerContainer()), Wert(static_cast<int>(herkunftID_)), Wert(artikelID_)});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const long long nr = rs.feld(0).alsGanzzahl();
            auto* e = new QListWidgetItem(mitBarcode ? data::GetZusatzcode(static_cast<std::int32_t>(nr)) : zahl(nr), List1);
            e->setData(Qt::UserRole, nr);
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

void Containerbearbeiten::entnahmeSchließen()
{
    Frame6->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
    Combo4_Click();
}

void Containerbearbeiten::List1_Click() { Command9->setEnabled(List1->currentItem() != nullptr); }

void Containerbearbeiten::List1_DblClick()
{
    Label36->setText(QString::number(List1->count()));
    if (!Command9->isEnabled()) return;
    Command9_Click();
    Command9->setEnabled(false);
}

void Containerbearbeiten::Text9_KeyPress(int& taste)
{
    if (taste != 13) return;
    taste = 0;
    if (Text9->text().trimmed().isEmpty()) return;
    const std::int32_t nr = gerätAusScan(Text9->text());
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->data(Qt::UserRole).toLongLong() == nr && nr != 0) {
            List1->setCurrentRow(i);
            List1_Click();
            List1_DblClick();
            return;
        }
}

void Containerbearbeiten::Command9_Click()
{
    if (!Frame6->isVisible()) return;
    if (!schreibrecht()) return;
    if (QListWidgetItem* e = List1->currentItem()) {
        QString ziel;
        try {
            platform::db::Transaktion t(db());
            ziel = zielPrüfen();
            if (ziel.isEmpty()) {
                // Out of this container only: another workstation may have moved the item meanwhile.
                unpackRows(QStringLiteral("InventarNr = ? AND Nz(LieferantID, 0) = 0 AND ContainerID = ? AND gelöscht = false"),
                           {Wert(e->data(Qt::UserRole).toLongLong()), Wert(aktuellerContainer())}, Bearbeiter);
                t.bestätigen();
            }
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
            return;
        }
        if (!ziel.isEmpty()) return zielAbgelehnt(ziel);
    }
    entnahmeListeFüllen(false);
    if (List1->count() > 0) {
        Label36->setText(QString::number(List1->count()));
        return;
    }
    entnahmeSchließen();
}

void Containerbearbeiten::Command14_Click()
{
    if (!schreibrecht()) return;
    if (dialogs::meldung(QStringLiteral("Wirklich alle auspacken?"), Knöpfe::jaNein, Symbol::frage, kWächter) != Knopf::ja) return;
    QString ziel;
    try {
        platform::db::Transaktion t(db());
        ziel = zielPrüfen();
        if (ziel.isEmpty()) {
            // One statement: all of the article's own rows go, or none.
            unpackRows(QStringLiteral("ContainerID = ? AND ArtikelID = ? AND HerkunftID = ? AND Nz(LieferantID, 0) = 0"),
                       {Wert(aktuellerContainer()), Wert(artikelID_), Wert(static_cast<int>(herkunftID_))}, Bearbeiter);
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (!ziel.isEmpty()) return zielAbgelehnt(ziel);
    entnahmeSchließen();
}

void Containerbearbeiten::Command1_Click() { entnahmeSchließen(); }

void Containerbearbeiten::Text2_KeyPress(int& taste)
{
    if (taste != 13) return;
    taste = 0;
    const std::int32_t nr = gerätAusScan(Text2->text());
    if (nr == 0) {
        Text2->clear();
        return;
    }
    if (!schreibrecht()) return;
    int geändert = 0;
    QString ziel;
    try {
        platform::db::Transaktion t(db());
        ziel = zielPrüfen();
        if (!ziel.isEmpty()) throw Abgelehnt{ziel};
        const Wert drin = db().einzelwert(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE InventarNr = ? AND ContainerID = ? AND gelöscht = false "
                                                         "AND Nz(LieferantID, 0) = 0"),
                                          {Wert(nr), Wert(aktuellerContainer())});
        if (aktuellerContainer() != 0 && drin.alsGanzzahl() > 0) {
            geändert = db().ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = true WHERE InventarNr = ? AND Nz(LieferantID, 0) = 0 "
                                                     "AND gelöscht = false"),
                                      {Wert(nr)});
            t.bestätigen();
        }
    } catch (const Abgelehnt&) {
        Text2->clear();
        return zielAbgelehnt(ziel);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (geändert == 0) {
        dialogs::meldung(QStringLiteral("Der gewählte Artikel ist in dem Container nicht enthalten\noder nicht eindeutig erfasst !"), Knöpfe::ok,
                         Symbol::ausruf, kWächter);
        Text2->clear();
        return;
    }
    Combo4_Click();
    Text2->clear();
    Text2->setFocus();
}

void Containerbearbeiten::ContainerAuspacken_Click()
{
    if (!schreibrecht()) return;
    const std::int32_t c = aktuellerContainer();
    if (c == 0) return;
    menutod();
    const Knopf k = dialogs::meldung(QStringLiteral("Diese Funktion entleert den Container\n") + ctl::kurztextAus(Combo3->currentText()) +
                                         QStringLiteral(" ") + ctl::kurztextAus(Combo4->currentText()) +
                                         QStringLiteral(".\nEine Kontrolle des Inhaltes findet nicht statt.\nDer Container bleibt erhalten."),
                                     Knöpfe::okAbbrechen, Symbol::keins, kWächter);
    if (k == Knopf::ok) {
        try {
            platform::db::Transaktion t(db());
            // Deleted meanwhile, its id may name another case by now; issued, its contents are on the order.
            if (const QString ziel = zielPrüfen(); !ziel.isEmpty()) throw DbFehler(platform::db::fehlernummer::KeinAktuellerDatensatz, ziel);
            db().ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = true WHERE ContainerID = ? AND gelöscht = false"), {Wert(c)});
            t.bestätigen();
        } catch (const DbFehler& f) {
            fehlerZeigen(f);
            if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) {
                menuwach();
                Combo3_Click();
                return;
            }
        }
    }
    menuwach();
    Combo4_Click();
}

bool Containerbearbeiten::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyRelease && objekt == Text10) Text10_KeyUp();
    if (ereignis->type() == QEvent::KeyPress && (objekt == Text5 || objekt == Text6)) {
        // The count fields take digits only (and the keys that edit or leave them).
        const QString t = static_cast<QKeyEvent*>(ereignis)->text();
        if (!t.isEmpty() && t.at(0).isPrint() && !t.at(0).isDigit()) return true;
    }
    if (ereignis->type() == QEvent::KeyPress && objekt == Text1) {
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        const bool eingabe = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // A typed character (Tab moves the focus and types none).
        int taste = eingabe ? 13 : (k->text().isEmpty() || k->key() == Qt::Key_Tab ? 0 : k->text().at(0).unicode());
        if (taste != 0) {
            Text1_KeyPress(taste);
            if (taste == 0 || eingabe) return true;
        }
    }
    if (ereignis->type() == QEvent::KeyPress && (objekt == Combo5 || objekt == Combo6)) {
        // Return moves on: from the type to the group, from the group to the article.
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            (objekt == Combo5 ? static_cast<QWidget*>(Combo6) : static_cast<QWidget*>(Combo7))->setFocus();
            return true;
        }
    }
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        int taste = 0;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) taste = 13;
        if (k->key() == Qt::Key_Escape && objekt == Text8) taste = 27;
        if (taste != 0) {
            if (objekt == Text3) Text3_KeyPress(taste);
            else if (objekt == Text9) Text9_KeyPress(taste);
            else if (objekt == Text2) Text2_KeyPress(taste);
            else if (objekt == Text11) Text11_KeyPress(taste);
            else if (objekt == Text8) Text8_KeyPress(taste);
            return true;
        }
    }
    return Fenster::eventFilter(objekt, ereignis);
}

void containerfensterRegistrieren()
{
    // The window itself refuses to open without the right to read containers,
    // so that none of its openers can pass by it.
    ctl::registrieren(kFenster, []() -> ctl::Fenster* {
        if (!core::istBerechtigt(kFenster, 1, true)) return nullptr;
        return new Containerbearbeiten;
    });
}

} // namespace warehouse
