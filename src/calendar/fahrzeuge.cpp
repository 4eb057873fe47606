#include "calendar/fahrzeuge.h"

#include "core/geld.h"
#include "core/rechte.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "calendar/intern.h"
#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "data/satzbearbeitung.h"
#include "data/zahlwert.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/ablehnung.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace calendar {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;

namespace {

const QString kFenster = QStringLiteral("Fahrzeuge");
const QString kTabelle = QStringLiteral("Fahrzeuge");
const QString kSchlüssel = QStringLiteral("FahrzeugID");
using platform::dialogs::kWächter;
const QString kRecht = QStringLiteral("Fahrzeuge");
const QString kNichtGespeichert = QStringLiteral("Das Fahrzeug wurde inzwischen gelöscht oder von einem anderen Arbeitsplatz gesperrt. "
                                                 "Nicht gespeichert.");
const QString kFehlt = QStringLiteral("Das Fahrzeug ist nicht mehr vorhanden.");
// A live row under another name: renamed at another workstation, or deleted
// there and taken by another vehicle. The two look alike.
const QString kUmbenannt =
    QStringLiteral("Das Fahrzeug wurde inzwischen an einem anderen Arbeitsplatz umbenannt oder durch ein anderes ersetzt.");

const QString kGeändert = QStringLiteral("Das Fahrzeug wurde inzwischen an einem anderen Arbeitsplatz geändert!");

platform::db::Verbindung& db() { return core::zustand().Datenbank; }

// The columns of the fields Text1 to Text11.
const QStringList& spalten()
{
    static const QStringList s{QStringLiteral("Kennzeichen"), QStringLiteral("Beschreibung"), QStringLiteral("Tagesmiete"),
                               QStringLiteral("KmPreis"),     QStringLiteral("Tageskosten"),  QStringLiteral("KmKosten"),
                               QStringLiteral("Zuladung"),    QStringLiteral("Volumen"),      QStringLiteral("Länge"),
                               QStringLiteral("Breite"),      QStringLiteral("Höhe")};
    return s;
}

bool schreibrecht() { return core::istBerechtigt(kRecht, 3, true) == 1; }

void hintergrund(QLineEdit* feld, const QColor& farbe)
{
    QPalette p = feld->palette();
    p.setColor(QPalette::Base, farbe);
    feld->setPalette(p);
}

// "0.00" of a Currency or Single field; the text given for Null.
QString zweiStellen(const Wert& w, const QString& wennNull)
{
    return w.istNull() ? wennNull : core::betragText(w.alsDouble());
}

// A number as it is written without a format, with the decimal sign of the
// user's locale; Null gives an empty field.
QString ohneFormat(const Wert& w)
{
    if (w.istNull()) return QString();
    QString t = w.alsText();
    t.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return t;
}

void meldung(const QString& text)
{
    dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
}

} // namespace

Fahrzeuge::Fahrzeuge() : Fenster(kFenster)
{
    setWindowTitle(QStringLiteral("Fahrzeuge"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    zurKalkulation = ctl::menüeintrag(Datei, QStringLiteral("zurKalkulation"), QStringLiteral("zur &Kalkulation"));
    zurSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("zurSchaltzentrale"), QStringLiteral("zur &Schaltzentrale"),
                                         QKeySequence(Qt::Key_F4));
    Fahrzeug = ctl::hauptmenü(Menüleiste, QStringLiteral("Fahrzeug"), QStringLiteral("&Fahrzeug"));
    FahrzeugNeu = ctl::menüeintrag(Fahrzeug, QStringLiteral("FahrzeugNeu"), QStringLiteral("&Neu"), QKeySequence(Qt::CTRL | Qt::Key_N));
    FahrzeugÄndern = ctl::menüeintrag(Fahrzeug, QStringLiteral("FahrzeugÄndern"), QStringLiteral("&Ändern"));
    FahrzeugLöschen = ctl::menüeintrag(Fahrzeug, QStringLiteral("FahrzeugLöschen"), QStringLiteral("&Löschen"));
    FahrzeugÄndern->setEnabled(false);
    FahrzeugLöschen->setEnabled(false);

    QWidget* fl = ctl::fläche(this, Menüleiste);
    Frame1 = ctl::rahmen(fl, QStringLiteral("Frame1"), QStringLiteral("Fahrzeugdaten"), 240, 240, 7200, 8400);
    ctl::beschriftung(Frame1, QStringLiteral("Name"), 240, 360, 6720)->setObjectName(QStringLiteral("Label1"));
    Text1 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text1"), 240, 600, 6720, 315);
    ctl::beschriftung(Frame1, QStringLiteral("Beschreibung"), 240, 1080, 6720)->setObjectName(QStringLiteral("Label2"));
    Text2 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text2"), 240, 1320, 6720, 315);
    Text1->setMaxLength(30);
    Text2->setMaxLength(100);

    // Label on the left, field on the right, in the order the user fills them.
    struct Zeile {
        const char* text;
        QLineEdit** feld;
        const char* name;
    };
    const Zeile zeilen[] = {{"Zuladung (kg)", &Text7, "Text7"},          {"Stauraum Länge (m)", &Text9, "Text9"},
                            {"Stauraum Breite (m)", &Text10, "Text10"}, {"Stauraum Höhe (m)", &Text11, "Text11"},
                            {"Stauraum Volumen (m³)", &Text8, "Text8"}, {"Preis/Tag", &Text3, "Text3"},
                            {"Preis/km", &Text4, "Text4"},              {"Kosten/Tag", &Text5, "Text5"},
                            {"Kosten/km", &Text6, "Text6"}};
    double oben = 1920;
    int nummer = 3;
    for (const Zeile& z : zeilen) {
        ctl::beschriftung(Frame1, QString::fromUtf8(z.text), 240, oben + 60, 3600)->setObjectName(QStringLiteral("Label%1").arg(nummer++));
        *z.feld = ctl::neu<QLineEdit>(Frame1, QString::fromUtf8(z.name), 4080, oben, 2880, 315);
        oben += 555;
    }
    Command1 = ctl::knopf(Frame1, QStringLiteral("Command1"), QStringLiteral("OK"), 240, 7560, 2400);
    Command1->setToolTip(QStringLiteral("Speichert die Eingabe"));
    Command3 = ctl::knopf(Frame1, QStringLiteral("Command3"), QStringLiteral("Abbrechen"), 4560, 7560, 2400);
    Command3->setToolTip(QStringLiteral("Bricht die Eingabe ab"));
    Command1->setEnabled(false);
    Command3->setEnabled(false);

    Frame2 = ctl::rahmen(fl, QStringLiteral("Frame2"), QStringLiteral("Fahrzeug auswählen"), 7680, 240, 6000, 8400);
    List1 = ctl::neu<QListWidget>(Frame2, QStringLiteral("List1"), 240, 360, 5520, 7800);
    ctl::fürVersteckteIdsEinrichten(List1);

    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 2, this);
    layout()->addWidget(StatusBar1);
    setzeTastenvorschau(true);

    using F = Fahrzeuge;
    connect(zurKalkulation, &QAction::triggered, this, [this] { zurKalkulation_Click(); });
    connect(zurSchaltzentrale, &QAction::triggered, this, [this] { zurSchaltzentrale_Click(); });
    connect(FahrzeugNeu, &QAction::triggered, this, [this] { FahrzeugNeu_Click(); });
    connect(FahrzeugÄndern, &QAction::triggered, this, [this] { FahrzeugÄndern_Click(); });
    connect(FahrzeugLöschen, &QAction::triggered, this, [this] { FahrzeugLöschen_Click(); });
    connect(Command1, &QPushButton::clicked, this, &F::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &F::Command3_Click);
    // A typed length, width or height gives the volume from the three
    // measures, as for an article; a loaded vehicle shows its stored volume.
    for (QLineEdit* maß : {Text9, Text10, Text11})
        connect(maß, &QLineEdit::textEdited, this, [this] {
            Text8->setText(core::betragText(data::GetZahlwert(Text9->text()) * data::GetZahlwert(Text10->text()) *
                                                data::GetZahlwert(Text11->text()),
                                            4));
        });
    // A choice by click or arrow key; the focus alone chooses nothing. A
    // click on the vehicle already chosen shows it again as it is stored now
    // (another workstation may have changed it since it was shown).
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        if (gewählt() != 0) List1_Click();
    });
    List1->viewport()->installEventFilter(this);
    connect(List1, &QListWidget::itemClicked, this, [this] {
        if (gewählt() != 0 && gewählt() == gewähltVorDemKlick_) List1_Click();
    });
}

bool Fahrzeuge::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == List1->viewport() && e->type() == QEvent::MouseButtonPress) gewähltVorDemKlick_ = gewählt();
    return Fenster::eventFilter(objekt, e);
}

QList<QLineEdit*> Fahrzeuge::felder() const
{
    return {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11};
}

long Fahrzeuge::gewählt() const
{
    const QList<QListWidgetItem*> gewählt = List1->selectedItems();
    return gewählt.isEmpty() ? 0 : ctl::idAus(gewählt.front()->text());
}

// --- load, activation, closing -----------------------------------------------------------

void Fahrzeuge::Form_Load()
{
    const ctl::Faktoren faktoren = ctl::alsArbeitsfenster(this);
    ctl::skalieren(this, faktoren);
    AnzeigeDarstellung();
}

void Fahrzeuge::Form_Activate()
{
    // An entry not saved is given up, and with it the vehicle's lock.
    sperreFreigeben();
    Tabelle();
    for (QLineEdit* f : felder()) f->clear();
    AnzeigeDarstellung();
}

void Fahrzeuge::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    (void)abbrechen;
    if (art != ctl::Entladeart::Benutzer) return;
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
}

void Fahrzeuge::Form_Unload() { sperreFreigeben(); }

void Fahrzeuge::zurSchaltzentrale_Click()
{
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
    entladen();
}

void Fahrzeuge::zurKalkulation_Click()
{
    if (core::istBerechtigt(QStringLiteral("Verleihaufträge"), 3, true) != 1) return;
    ctl::Fenster* kalkulation = ctl::fenster(QStringLiteral("Kalkulation"));
    if (!kalkulation) return;
    ctl::zeigen(kalkulation);
    entladen();
}

// --- modes and list ----------------------------------------------------------------------

void Fahrzeuge::AnzeigeDarstellung()
{
    for (QLineEdit* f : felder()) {
        f->setEnabled(false);
        hintergrund(f, Qt::white);
    }
    Command1->setEnabled(false);
    Command3->setEnabled(false);
    List1->setEnabled(true);
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
}

void Fahrzeuge::Eingabedarstellung()
{
    for (QLineEdit* f : felder()) {
        f->setEnabled(true);
        hintergrund(f, QColor(255, 255, 192));
    }
    Command1->setEnabled(true);
    Command3->setEnabled(true);
    setzeStandardknopf(Command1);
    setzeAbbruchknopf(Command3);
}

void Fahrzeuge::menutod()
{
    Datei->menuAction()->setEnabled(false);
    Fahrzeug->menuAction()->setEnabled(false);
}

void Fahrzeuge::menuwach()
{
    Datei->menuAction()->setEnabled(true);
    Fahrzeug->menuAction()->setEnabled(true);
}

void Fahrzeuge::Tabelle()
{
    data::ListeFüllen(List1, QStringLiteral("SELECT FahrzeugID, Kennzeichen FROM Fahrzeuge WHERE gelöscht = False ORDER BY Kennzeichen"),
                      QStringLiteral("Kennzeichen"), QStringLiteral("FahrzeugID"));
    const QSignalBlocker stumm(List1);
    List1->setCurrentRow(-1);
    List1->clearSelection();
}

void Fahrzeuge::sperreFreigeben()
{
    // Only this workstation's own lock: the row may have gone to another
    // vehicle meanwhile, held by whoever changes that one.
    bearbeitung_.reset();
    if (gesperrt_) core::EigenenDatensatzFreigeben(kTabelle, kSchlüssel, Wert(bearbeitet_));
    gesperrt_ = false;
    bearbeitet_ = 0;
}

// --- choosing, new, change, delete -------------------------------------------------------

void Fahrzeuge::List1_Click()
{
    const long id = gewählt();
    if (id == 0) return;
    try {
        const QString inhaber = core::GetSperrinhaber(kTabelle, kSchlüssel, Wert(id));
        StatusBar1->setzeText(1, inhaber == QStringLiteral("0") ? QString() : QStringLiteral("Fahrzeug ist gesperrt"));
        FahrzeugÄndern->setEnabled(true);
        FahrzeugLöschen->setEnabled(true);
        (void)anzeigen(id);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

bool Fahrzeuge::anzeigen(long id)
{
    auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Fahrzeuge WHERE FahrzeugID = ?"), {Wert(id)});
    if (rs.eof()) return false;
    felderZeigen([&](const QString& spalte) { return rs.feld(spalte); });
    return true;
}

void Fahrzeuge::felderZeigen(const std::function<Wert(const QString&)>& feld)
{
    gewählterName_ = feld(QStringLiteral("Kennzeichen")).alsText();
    Text1->setText(gewählterName_.trimmed());
    Text2->setText(feld(QStringLiteral("Beschreibung")).alsText().trimmed());
    const QString nullGeld = core::betragText(0);
    Text3->setText(zweiStellen(feld(QStringLiteral("Tagesmiete")), nullGeld));
    Text4->setText(zweiStellen(feld(QStringLiteral("KmPreis")), nullGeld));
    Text5->setText(zweiStellen(feld(QStringLiteral("Tageskosten")), nullGeld));
    Text6->setText(zweiStellen(feld(QStringLiteral("KmKosten")), nullGeld));
    Text7->setText(ohneFormat(feld(QStringLiteral("Zuladung"))));
    Text8->setText(ohneFormat(feld(QStringLiteral("Volumen"))));
    Text9->setText(zweiStellen(feld(QStringLiteral("Länge")), QStringLiteral("0")));
    Text10->setText(zweiStellen(feld(QStringLiteral("Breite")), QStringLiteral("0")));
    Text11->setText(zweiStellen(feld(QStringLiteral("Höhe")), QStringLiteral("0")));
}

void Fahrzeuge::FahrzeugNeu_Click()
{
    if (!schreibrecht()) return;
    sperreFreigeben();
    neu_ = true;
    menutod();
    for (QLineEdit* f : felder()) f->clear();
    Eingabedarstellung();
    // A new entry may take a listed vehicle's values, as a pattern.
    List1->setEnabled(true);
    Text1->setFocus();
}

void Fahrzeuge::FahrzeugÄndern_Click()
{
    const long id = gewählt();
    if (id == 0 || !schreibrecht()) return;
    // Held by another workstation: its message, and no change here.
    if (intern::panelSperren(kTabelle, kSchlüssel, Wert(id), [this] { sperreFreigeben(); }) != intern::Panelsperre::genommen)
        return;
    try {
        bearbeitet_ = id;
        gesperrt_ = true;
        // Deleted meanwhile by another workstation, or its row taken by
        // another vehicle: nothing to change.
        if (!data::zeileVorhanden(db(), {kTabelle, kSchlüssel, id, {{QStringLiteral("Kennzeichen"), Wert(gewählterName_)}}})) {
            sperreFreigeben();
            nichtMehrWieGewählt(id, QStringLiteral("Das Fahrzeug wurde inzwischen gelöscht."));
            return;
        }
        // Held now: the fields show what is stored, also what another
        // workstation saved since the vehicle was chosen.
        bearbeitung_.emplace(data::Satzbearbeitung::Art{
            {kTabelle, kSchlüssel, id, {{QStringLiteral("gesperrt"), Wert(core::zustand().Arbeitsplatzname)}}, kNichtGespeichert},
            spalten(), kGeändert, true, kWächter, dialogs::Fehlerform{.symbol = dialogs::Symbol::ausruf, .titel = kWächter}});
        if (!bearbeitung_->beginnen()) {
            sperreFreigeben();
            return;
        }
        felderZeigen([this](const QString& spalte) { return bearbeitung_->gelesen(spalte); });
        StatusBar1->setzeText(1, QString());
        gezeigt_.clear();
        for (QLineEdit* f : felder()) gezeigt_ << f->text();
    } catch (const DbFehler& f) {
        sperreFreigeben();
        dialogs::fehlerMelden(f);
        return;
    }
    neu_ = false;
    Eingabedarstellung();
    // The vehicle being changed stays the one shown: the list takes no
    // choice until the change is saved or given up.
    List1->setEnabled(false);
}

void Fahrzeuge::FahrzeugLöschen_Click()
{
    if (!schreibrecht()) return;
    const long id = gewählt();
    if (id == 0) return;
    // The vehicle chosen, while it is still live and carries the name read
    // at choosing: a row deleted and taken over elsewhere is not touched.
    const data::GehalteneZeile zeile{kTabelle, kSchlüssel, id, {{QStringLiteral("Kennzeichen"), Wert(gewählterName_)}}, kFehlt};
    try {
        if (core::GetSperrinhaber(kTabelle, kSchlüssel, Wert(id)) != QStringLiteral("0")) return;
        // Only a row no other workstation holds meanwhile.
        QList<Wert> p = data::identitätswerte(zeile);
        p << Wert(core::zustand().Arbeitsplatzname);
        if (db().ausführen(QStringLiteral("UPDATE Fahrzeuge SET gelöscht = True WHERE ") + data::identität(zeile) +
                               QStringLiteral(" AND ") + core::freiOderEigen(),
                           p) != 1) {
            Command3_Click();
            nichtMehrWieGewählt(id, kFehlt);
            return;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    Command3_Click();
    Tabelle();
}

void Fahrzeuge::nichtMehrWieGewählt(long id, const QString& wennWeg)
{
    Tabelle();
    auto rs = db().öffneRecordset(QStringLiteral("SELECT gesperrt FROM Fahrzeuge WHERE FahrzeugID = ? AND gelöscht = False"), {Wert(id)});
    if (rs.eof()) {
        meldung(wennWeg);
        return;
    }
    const QString inhaber = rs.feld(0).alsText().trimmed();
    rs.schließen();
    // Held by another workstation meanwhile: choosing it again tells so.
    if (inhaber == QStringLiteral("0") || inhaber == core::zustand().Arbeitsplatzname) meldung(kUmbenannt);
    for (int i = 0; i < List1->count(); ++i)
        if (ctl::idAus(List1->item(i)->text()) == id) {
            List1->setCurrentRow(i);
            List1->item(i)->setSelected(true);
            break;
        }
}

// --- save and cancel -----------------------------------------------------------------------

void Fahrzeuge::Command3_Click()
{
    sperreFreigeben();
    AnzeigeDarstellung();
}

void Fahrzeuge::Command1_Click()
{
    // Also here: a value pasted or taken from the list reaches no key check.
    if (!schreibrecht()) return;
    if (Text1->text().trimmed().isEmpty()) {
        meldung(QStringLiteral("Kein Name!"));
        Text1->setFocus();
        return;
    }
    // A figure that is no number is not stored as 0.
    for (QLineEdit* f : {Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11}) {
        if (f->text().trimmed().isEmpty() || intern::istZahl(f->text())) continue;
        meldung(QStringLiteral("Bitte eine Zahl eingeben!"));
        f->setFocus();
        f->selectAll();
        return;
    }
    if (Text2->text().trimmed().isEmpty()) Text2->setText(QStringLiteral(" "));
    for (QLineEdit* f : {Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11})
        if (f->text().trimmed().isEmpty()) f->setText(QStringLiteral("0"));
    if (!speichern()) return;
    Command3_Click();
    Tabelle();
}

bool Fahrzeuge::speichern()
{
    auto zahl = [](const QLineEdit* f) { return data::GetZahlwert(f->text()); };
    auto single = [&](const QLineEdit* f) { return Wert(static_cast<double>(static_cast<float>(zahl(f)))); };
    const QList<Wert> werte{Text1->text(), Text2->text(), Wert(zahl(Text3)), Wert(zahl(Text4)), Wert(zahl(Text5)), Wert(zahl(Text6)),
                            Wert(zahl(Text7)), Wert(zahl(Text8)), single(Text9), single(Text10), single(Text11)};
    if (!neu_) return änderungSpeichern(werte);
    const Wert platz(core::zustand().Arbeitsplatzname);
    const Wert name(Text1->text().trimmed());
    auto nameVergeben = [&] {
        return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Fahrzeuge WHERE gelöscht = False AND Kennzeichen = ?"), {name})
                   .alsGanzzahl() > 0;
    };
    const dialogs::Schreibausgang a = dialogs::ablehnbarSchreiben([&] {
        // Checked first, so that the message waits for no other workstation.
        if (nameVergeben()) dialogs::ablehnen(QStringLiteral("Name doppelt!"));
        Transaktion t(db());
        if (nameVergeben()) {
            // Tested again and written in one transaction, so that two
            // workstations never store one name twice.
            dialogs::ablehnen(QStringLiteral("Name doppelt!"));
        } else {
            // A deleted vehicle that a transport position still names keeps
            // its row, so that the order does not take the new vehicle for it;
            // nor is one taken that another workstation holds.
            const data::GelöschteZeilen frei{
                kTabelle, kSchlüssel, QString(),
                core::freiOderEigen() +
                    QStringLiteral(" AND NOT EXISTS (SELECT * FROM Auftragsdetaills WHERE Auftragsdetaills.HerkunftID = 4 "
                                   "AND Auftragsdetaills.ArtikelID = Fahrzeuge.FahrzeugID AND Auftragsdetaills.gelöscht = False)"),
                {platz}};
            data::Feldwerte neu = data::feldwerte(spalten(), werte);
            neu << data::Feldwerte{{QStringLiteral("gelöscht"), Wert(false)}, {QStringLiteral("gesperrt"), Wert(QStringLiteral("0"))}};
            (void)data::gelöschteZeileOderNeue(db(), frei, neu);
        }
        t.bestätigen();
    });
    if (a.fehlgeschlagen()) return false;
    if (a.ablehnung) {
        meldung(*a.ablehnung);
        Text1->setFocus();
        return false;
    }
    return true;
}

bool Fahrzeuge::änderungSpeichern(const QList<Wert>& werte)
{
    if (!bearbeitung_ || !bearbeitung_->läuft()) return false;
    try {
        // Checked first, so that the message waits for no other workstation.
        if (!data::zeileVorhanden(db(), bearbeitung_->art().zeile)) {
            meldung(kNichtGespeichert);
            return false;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
    // Only the fields changed since the change opened, so that nothing this
    // workstation did not change is written back; each while it still holds
    // the value read, and only while this workstation holds the vehicle.
    const QList<QLineEdit*> f = felder();
    const QStringList s = spalten();
    data::Feldwerte geändert;
    data::Feldwerte leer;  // shown empty (nothing stored), left so and filled by OK
    for (int i = 0; i < f.size(); ++i) {
        if (i < gezeigt_.size() && f[i]->text() == gezeigt_[i]) continue;
        const bool gefüllt = i < gezeigt_.size() && gezeigt_[i].isEmpty() && bearbeitung_->gelesen(s[i]).istNull() &&
                             f[i]->text() == (f[i] == Text2 ? QStringLiteral(" ") : QStringLiteral("0"));
        (gefüllt ? leer : geändert) << std::pair{s[i], werte[i]};
    }
    // The empty form is given only where the column still holds nothing: a
    // value another workstation stored there meanwhile stays.
    const auto leerForm = [&] { data::leereFelderFüllen(db(), bearbeitung_->art().zeile, leer, true); };
    using E = data::Satzbearbeitung::Ergebnis;
    switch (bearbeitung_->speichern(geändert, leerForm)) {
    case E::gespeichert: return true;
    case E::geändert:
        // The vehicle as it is stored now; a save writes what is typed from here on.
        felderZeigen([this](const QString& spalte) { return bearbeitung_->gelesen(spalte); });
        gezeigt_.clear();
        for (QLineEdit* feld : f) gezeigt_ << feld->text();
        return false;
    case E::gesperrt:
    case E::fehlt:
    case E::fehler: return false;
    }
    return false;
}

// --- keys ------------------------------------------------------------------------------------

void Fahrzeuge::Form_KeyPress(int& taste)
{
    // Every key typed into a field needs the write right, asked each time.
    auto* fokus = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!fokus || !felder().contains(fokus)) return;
    if (!schreibrecht()) taste = 0;
}

} // namespace calendar
