// The purchasing window's stock account: the shown article's ledger rows of
// the year with a running balance, the stock correction booked as a new batch
// or out of the batches, the year's article ledger printed, and the
// carry-over of last year's stock from the menu.
#include "purchasing/materialdaten/materialdaten.h"
#include "purchasing/materialdaten/intern.h"

#include "print/dialoge/druckvorsch.h"
#include "core/geld.h"
#include "core/zustand.h"
#include "data/charge.h"
#include "data/fibu.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/print/drucker.h"
#include "print/entwurf/entwurf.h"
#include "schema/fibu.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace purchasing {

using namespace intern;

namespace pp = platform::print;

namespace {

// The article ledger: design 9, document 18.
constexpr std::int32_t kKontenEntwurf = 9;
constexpr std::int32_t kKontenDruck = 18;

// Halves to the even number, as the ledger's counts are rounded.
double geradeRunden(double wert) { return std::nearbyint(wert); }

// A row's amount in the article's unit.
double menge(std::int32_t einheit, double eingang, double länge, double breite, double höhe)
{
    return eingang * data::einheitenfaktor(einheit, länge, breite, höhe);
}

double zahl(const Wert& w) { return w.istNull() ? 0.0 : w.alsDouble(); }

void hinweis(const QString& text)
{
    dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::keins, kWächter);
}

// A number typed with a comma or a point; no value for a text that is none.
std::optional<double> eingegebeneZahl(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("^\\s*-?(\\d+([.,]\\d*)?|[.,]\\d+)\\s*$"));
    if (!muster.match(text).hasMatch()) return std::nullopt;
    return data::GetZahlwert(text);
}

class Markieren : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            if (auto* feld = qobject_cast<QLineEdit*>(objekt)) data::TextMarkieren(feld);
        return false;
    }
};

} // namespace

void Materialdaten::kontoAufbauen(QWidget* fläche)
{
    using ctl::knopf;
    using ctl::neu;
    Frame13 = ctl::rahmen(fläche, QStringLiteral("Frame13"), QStringLiteral("Bestandskonto"), 0, 0, 14655, 11055);
    Kontotabelle = neu<ctl::Gitter>(Frame13, QStringLiteral("Kontotabelle"), 120, 300, 14415, 9900);
    Command27 = knopf(Frame13, QStringLiteral("Command27"), QStringLiteral("&Bestandskorrektur"), 120, 10380, 2400, 480);
    Command28 = knopf(Frame13, QStringLiteral("Command28"), QStringLiteral("Abbrechen"), 12135, 10380, 2400, 480);

    Frame16 = ctl::rahmen(Frame13, QStringLiteral("Frame16"), QStringLiteral("Bestandskorrekturbuchung"), 4140, 3000, 6375, 3855);
    const char* beschriftungen[5] = {"Einkaufspreis:", "Länge:", "Breite:", "Höhe:", "Bestand:"};
    const double zeilen[5] = {300, 1140, 1560, 1980, 720};
    for (int i = 0; i < 5; ++i) {
        Kontobeschriftung[i] = etikett(Frame16, QStringLiteral("Kontobeschriftung_%1").arg(i), QString::fromUtf8(beschriftungen[i]), 120, zeilen[i] + 30, 1500);
        Text10[i] = neu<QLineEdit>(Frame16, QStringLiteral("Text10_%1").arg(i), 1680, zeilen[i], 1500, 315);
        if (i >= 1 && i <= 3) Maßeinheit[i - 1] = etikett(Frame16, QStringLiteral("Kontomass_%1").arg(i), QStringLiteral("m"), 3240, zeilen[i] + 30, 400);
    }
    etikett(Frame16, QStringLiteral("KontoDatum"), QStringLiteral("Datum:"), 3840, 330, 900);
    Datumin1 = neu<ctl::Datumsfeld>(Frame16, QStringLiteral("Datumin1"), 4740, 300, 1500, 315);
    etikett(Frame16, QStringLiteral("KontoBuchungstext"), QStringLiteral("Buchungstext:"), 120, 2430, 1500);
    Combo5 = neu<QComboBox>(Frame16, QStringLiteral("Combo5"), 1680, 2400, 4560, 315);
    Combo5->setEditable(true);
    Command33 = knopf(Frame16, QStringLiteral("Command33"), QStringLiteral("OK"), 1200, 3120, 1800, 480);
    Command34 = knopf(Frame16, QStringLiteral("Command34"), QStringLiteral("Abbrechen"), 3360, 3120, 1800, 480);
    Frame16->hide();
    Frame13->hide();

    Frame17 = ctl::rahmen(fläche, QStringLiteral("Frame17"), QStringLiteral("Artikelkonten drucken"), 0, 0, 5175, 1845);
    etikett(Frame17, QStringLiteral("KontoJahr"), QStringLiteral("für das Jahr:"), 240, 450, 1500);
    Text11 = neu<QLineEdit>(Frame17, QStringLiteral("Text11"), 1800, 420, 1200, 315);
    Command35 = knopf(Frame17, QStringLiteral("Command35"), QStringLiteral("OK"), 240, 1080, 2200, 480);
    Command36 = knopf(Frame17, QStringLiteral("Command36"), QStringLiteral("Abbrechen"), 2735, 1080, 2200, 480);
    Frame17->hide();

    // The account's columns.
    Kontotabelle->listenEinrichten(10);
    struct Spalte {
        const char* kopf;
        double breite;
        int ausrichtung;  // 4 centred, 1 left
    };
    const Spalte spalten[10] = {{"Datum", 1000, 4}, {"Charge", 750, 4}, {"Anzahl", 900, 4},    {"Länge", 750, 4},
                                {"Breite", 750, 4}, {"Höhe", 750, 4},   {"Menge", 750, 4},     {"Saldo", 1000, 4},
                                {"Lieferant", 3500, 1}, {"Text", 4500, 1}};
    for (int i = 0; i < 10; ++i) {
        Kontotabelle->setzeText(0, i, QString::fromUtf8(spalten[i].kopf));
        Kontotabelle->setzeSpaltenbreite(i, spalten[i].breite);
        Kontotabelle->setzeFesteAusrichtung(i, spalten[i].ausrichtung);
        Kontotabelle->setzeSpaltenausrichtung(i, spalten[i].ausrichtung);
    }

    connect(ArtikelBestand, &QAction::triggered, this, [this] { ArtikelBestand_Click(); });
    connect(KontoauszügeDrucken, &QAction::triggered, this, [this] { KontoauszügeDrucken_Click(); });
    connect(KontoauszügeEditieren, &QAction::triggered, this, [this] { KontoauszügeEditieren_Click(); });
    connect(DateiSaldovortrag, &QAction::triggered, this, [this] { DateiSaldovortrag_Click(); });
    connect(Command27, &QPushButton::clicked, this, &Materialdaten::Command27_Click);
    connect(Command28, &QPushButton::clicked, this, &Materialdaten::Command28_Click);
    connect(Command33, &QPushButton::clicked, this, &Materialdaten::Command33_Click);
    connect(Command34, &QPushButton::clicked, this, &Materialdaten::Command34_Click);
    connect(Command35, &QPushButton::clicked, this, &Materialdaten::Command35_Click);
    connect(Command36, &QPushButton::clicked, this, &Materialdaten::Command36_Click);
    // Each of the correction's fields marks its whole text when it gets the focus.
    auto* markieren = new Markieren(this);
    for (QLineEdit* t : Text10) t->installEventFilter(markieren);
    rahmenEinrichten(Frame13, ctl::Rahmenart::frei);
    rahmenEinrichten(Frame17, ctl::Rahmenart::frei);
}

// --- the account ----------------------------------------------------------------------------

void Materialdaten::ArtikelBestand_Click()
{
    const std::int32_t artikel = artikelID();
    if (artikel < 1) return;
    kontoZeigen(artikel);
}

void Materialdaten::kontoZeigen(std::int32_t artikel)
{
    kontoArtikel_ = artikel;
    std::int32_t einheit = 0;
    try {
        einheit = data::GetMengeneinheitsID(artikel);
    } catch (const DbFehler&) {
        // Passed over: the rows count as pieces.
    }
    data::RahmenZentrieren(Frame13, this);
    Frame13->raise();
    menutod();
    Kontotabelle->hide();
    Kontotabelle->setzeZeilen(2);

    QList<QStringList> zeilen;
    const QString datei = schema::fibuDatei(diesesJahr());
    try {
        // This year's rows; a year without a file has none, and none is made here.
        if (QFileInfo::exists(datei)) {
            auto fibu = platform::db::Verbindung::öffnen(datei);
            auto rs = fibu.öffneRecordset(
                QStringLiteral("SELECT Datum, ChargenID, Eingang, Länge, Breite, Höhe, LieferantID, Buchungstext, ProjektID "
                               "FROM ArtikelKonten WHERE ArtikelID = ? ORDER BY ChargenID, Datum, ID"),
                {Wert(artikel)});
            double saldo = 0;
            QString lieferant;
            for (; !rs.eof(); rs.nächsterDatensatz()) {
                const double eingang = zahl(rs.feld(2)), länge = zahl(rs.feld(3)), breite = zahl(rs.feld(4)), höhe = zahl(rs.feld(5));
                const double m = menge(einheit, eingang, länge, breite, höhe);
                saldo += m;
                if (!rs.feld(6).istNull()) {
                    const QString name = data::GetSuchname(rs.feld(6).alsInt());
                    lieferant = name.trimmed().isEmpty() ? QStringLiteral("unbekannt") : name;
                }
                QString text = rs.feld(7).istNull() ? QString() : rs.feld(7).alsText();
                if (!rs.feld(8).istNull())
                    text += (m > 0 ? QStringLiteral(" aus Projekt-Nr. ") : QString()) + QLatin1Char(' ') + rs.feld(8).alsText();
                const Wert datum = rs.feld(0);
                zeilen << QStringList{datum.istNull() ? QString() : datum.alsDatumZeit().toString(QStringLiteral("dd.MM.yyyy")),
                                      rs.feld(1).alsText(),
                                      QLocale().toString(eingang, 'g', 15),
                                      einheit >= 3 && einheit <= 5 ? core::betragText(länge, 3) : QString(),
                                      einheit >= 4 && einheit <= 5 ? core::betragText(breite) : QString(),
                                      einheit == 5 ? core::betragText(höhe) : QString(),
                                      core::betragText(m, 3),
                                      core::betragText(saldo, 3),
                                      lieferant,
                                      text};
            }
        }
    } catch (const DbFehler&) {
        // Passed over: the account shows the rows read.
    }
    Kontotabelle->zeilenFüllen(2, zeilen);
    Kontotabelle->show();
    setzeAbbruchknopf(Command28);
}

void Materialdaten::Command28_Click()
{
    Frame16->hide();
    Frame13->hide();
    menuwach();
}

// --- the correction -------------------------------------------------------------------------

void Materialdaten::Command27_Click()
{
    // The correction is the shown account's: the article it was opened for.
    const std::int32_t artikel = kontoArtikel_;
    std::int32_t einheit = 0;
    try {
        einheit = data::GetMengeneinheitsID(artikel);
        Text10[0]->setText(QLocale().toString(data::GetLetzterEinkaufspreis(artikel), 'g', 15));
        Text10[4]->setText(QLocale().toString(data::GetVerkaufsArtikelbestand(artikel), 'g', 15));
        auto rs = core::zustand().Datenbank.öffneRecordset(
            QStringLiteral("SELECT Länge, Breite, Höhe FROM Artikel WHERE ArtikelID = ?"), {Wert(artikel)});
        for (int i = 0; i < 3; ++i) Text10[i + 1]->setText(rs.eof() ? QString() : QLocale().toString(zahl(rs.feld(i)), 'g', 15));
    } catch (const DbFehler&) {
        // Passed over: the fields keep what could be read.
    }
    // The dimensions the unit needs: m the length, m² and width, m³ all three.
    const int maße = einheit >= 3 && einheit <= 5 ? einheit - 2 : 0;
    for (int i = 0; i < 3; ++i) {
        const bool sichtbar = i < maße;
        Kontobeschriftung[i + 1]->setVisible(sichtbar);
        Text10[i + 1]->setVisible(sichtbar);
        Maßeinheit[i]->setVisible(sichtbar);
    }
    Datumin1->setzeDatum(QDate::currentDate());
    Combo5->clear();
    Combo5->addItems({QStringLiteral("Saldo aus Vorjahr"), QStringLiteral("Anfangsbestand"), QStringLiteral("Bestandskorrektur")});
    Combo5->setCurrentIndex(-1);
    Combo5->setEditText(QString());
    menutod();
    data::RahmenZentrieren(Frame16, Frame13);
    Frame16->raise();
    Command27->setEnabled(false);
    Command28->setEnabled(false);
    setzeStandardknopf(Command33);
    setzeAbbruchknopf(Command34);
    Text10[4]->setFocus();
}

void Materialdaten::Command34_Click()
{
    menuwach();
    Frame16->hide();
    Command27->setEnabled(true);
    Command28->setEnabled(true);
    setzeAbbruchknopf(Command28);
}

void Materialdaten::Command33_Click()
{
    // The article the panel was opened for, not the one the window shows
    // now: the article lists stay usable under the panel.
    const std::int32_t artikel = kontoArtikel_;
    std::int32_t einheit = 0;
    double erfasst = 0;
    try {
        einheit = data::GetMengeneinheitsID(artikel);
        erfasst = data::GetVerkaufsArtikelbestand(artikel);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    const auto eingegeben = eingegebeneZahl(Text10[4]->text());
    const bool nachMaß = einheit >= 3 && einheit <= 5;
    // The dimensions the unit needs, the others 0.
    double maß[3] = {0, 0, 0};
    for (int i = 0; i < 3 && nachMaß; ++i)
        if (i < einheit - 2) maß[i] = data::GetZahlwert(Text10[i + 1]->text());
    const double stück = nachMaß ? maß[0] * (einheit >= 4 ? maß[1] : 1) * (einheit == 5 ? maß[2] : 1) : 1;

    // The difference, for the units by length, area or volume in pieces of
    // the panel's dimensions. Kilograms and pieces of a measured unit keep
    // their fraction, as withdrawals book them, so that the stock becomes
    // what was counted; pieces ("Stck.") move by whole pieces.
    const double differenz = eingegeben ? *eingegeben - erfasst : 0;
    double anzahl = nachMaß ? (stück > 0 ? differenz / stück : 0) : einheit == 1 ? geradeRunden(differenz) : differenz;
    // What the sums of the ledger carry below this is no difference.
    if (std::fabs(anzahl) < 1e-9) anzahl = 0;
    if (eingegeben && anzahl == 0 && (!nachMaß || stück > 0)) {
        hinweis(QStringLiteral("Der eingegebene Bestand entspricht dem erfassten Bestand\nEs ist keine Buchung erforderlich."));
        return;
    }
    if (!eingegeben || *eingegeben < 0) {
        hinweis(QStringLiteral("Anzahl kann nicht kleiner als 1 sein!"));
        Text10[4]->setFocus();
        return;
    }
    if (nachMaß && stück <= 0) {
        hinweis(QStringLiteral("Bitte die Abmessungen eines Stücks angeben!"));
        Text10[1]->setFocus();
        return;
    }
    if (anzahl < -32768 || anzahl > 32767) {
        hinweis(QStringLiteral("Die Anzahl muss zwischen -32768 und 32767 liegen!"));
        Text10[4]->setFocus();
        return;
    }
    const QString text = Combo5->currentText();
    if (text.isEmpty()) {
        hinweis(QStringLiteral("Kein Buchungstext!"));
        Combo5->setFocus();
        return;
    }
    if (text.size() > 50) {
        hinweis(QStringLiteral("Buchungstext zu lang!\nMaximal 50 Zeichen."));
        Combo5->setFocus();
        return;
    }
    if (Datumin1->istLeer() || !Datumin1->datum().isValid()) {
        hinweis(QStringLiteral("Das ist kein Datum!"));
        Datumin1->setFocus();
        return;
    }
    const double preis = data::GetZahlwert(Text10[0]->text());
    try {
        if (anzahl < 0) {
            double raus = -anzahl;
            (void)data::ChargenKorrigieren(raus, maß[0], maß[1], maß[2], artikel, text, 0, erfasst);
        } else {
            const QDateTime datum(Datumin1->datum(), QTime(0, 0));
            data::ChargeEinbuchen(datum, artikel, anzahl, preis, maß[0], maß[1], maß[2], text, datum, 0, datum, 0, 0, erfasst);
        }
    } catch (const DbFehler& f) {
        // Nothing is booked: the withdrawal is all or nothing. A stock that moved since it was read
        // is said so, and the account shown anew with it.
        if (f.text() == data::kBestandGeändert) {
            dialogs::meldung(f.text(), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
            Command34_Click();
            kontoZeigen(artikel);
        } else {
            dialogs::fehlerMelden(f);
        }
        return;
    }
    // The booking has written the shortage figure with the stock it changed.
    Command34_Click();
    kontoZeigen(artikel);
}

// --- the article ledger -----------------------------------------------------------------------

void Materialdaten::KontoauszügeDrucken_Click()
{
    menutod();
    Text11->clear();
    setzeStandardknopf(Command35);
    setzeAbbruchknopf(Command36);
    data::RahmenZentrieren(Frame17, this);
    Frame17->raise();
    Frame17->setProperty("Tag", QStringLiteral("Drucken"));
    Text11->setFocus();
}

void Materialdaten::Command35_Click()
{
    if (Frame17->property("Tag").toString() == QStringLiteral("Drucken")) {
        // The year names a file in the data folder: four digits only.
        const QString jahr = Text11->text().trimmed();
        static const QRegularExpression vierZiffern(QStringLiteral("^\\d{4}$"));
        if (!vierZiffern.match(jahr).hasMatch()) {
            hinweis(QStringLiteral("Bitte das Jahr mit vier Ziffern angeben!"));
            Text11->setFocus();
            return;
        }
        if (pp::druckerEinrichten(dialogs::Druckform::drucken, QStringLiteral("Artikelkonten"))) {
            const int kopien = pp::drucker().kopien();
            pp::drucker().setzeKopien(1);
            print::Entwurfskontext kontext = print::kontextAusAuftrag();
            kontext.Jahr = jahr;
            // Each copy a print job of its own; the renderer tells of its
            // failures, once: the copies after a failed one would fail alike.
            for (int i = 0; i < kopien; ++i) {
                bool ersteSeite = true;
                if (print::EntwurfDrucken(kKontenEntwurf, ersteSeite, kKontenDruck, pp::drucker(), false, kontext) !=
                    print::Druckergebnis::gedruckt)
                    break;
            }
        }
    }
    Frame17->hide();
    Frame17->setProperty("Tag", QString());
    menuwach();
}

void Materialdaten::Command36_Click()
{
    Frame17->hide();
    Frame17->setProperty("Tag", QString());
    menuwach();
}

void Materialdaten::KontoauszügeEditieren_Click()
{
    ctl::Fenster* entwerfen = ctl::fenster(QStringLiteral("DruckeEntwerfen"));
    if (!entwerfen) return;
    if (ctl::istGeladen(QStringLiteral("Auftragserfassung")))
        if (ctl::Fenster* auftrag = ctl::fenster(QStringLiteral("Auftragserfassung"))) auftrag->hide();
    print::entwurfsfensterZeigen(entwerfen, QStringLiteral("Artikelkonten"), kKontenDruck, kKontenEntwurf, QStringLiteral("0"));
}

void Materialdaten::DateiSaldovortrag_Click()
{
    std::optional<DbFehler> fehler;
    if (!data::SaldovortragBuchen(diesesJahr(), &fehler) && fehler) dialogs::fehlerMelden(*fehler);
}

} // namespace purchasing
