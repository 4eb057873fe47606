// The transport frame of the calculation window: a trip with a vehicle,
// priced from the distance, the per-km and the daily amounts (the daily ones
// added once), with discount, period, invoice text, area and VAT; stored as
// one position of kind 4 whose id is the vehicle.
//
// The trip is billed once: the position stores 1 billed day, so that the grid
// and the documents count the frame's total price once, whatever the length
// of the period. A stored transport opened for change keeps its total price
// and cost until a vehicle is chosen or a per-km or daily amount is typed;
// a new discount applies to the stored total.
#include "orders/kalkulation/kalkulation.h"

#include "orders/intern.h"
#include "orders/kalkulation/intern.h"
#include "core/aktueller_auftrag.h"
#include "core/geld.h"
#include "core/zustand.h"
#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "data/satzbearbeitung.h"
#include "data/zahlwert.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace orders {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;
using kalkulation::betrag;

namespace {

const QString kEingabefehler = QStringLiteral("Eingabefehler");

// A vehicle amount as the frame shows it; an empty one as "0,00".
QString fahrzeugbetrag(const Wert& w) { return w.istNull() ? QStringLiteral("0,00") : core::betragText(w.alsDouble()); }

Eingabefeld* betragsfeld(QWidget* eltern, const QString& name, const QString& titel, double oben)
{
    ctl::beschriftung(eltern, titel, 120, oben + 30, 2600);
    return ctl::neu<Eingabefeld>(eltern, name, 2800, oben, 1300, 315);
}

} // namespace

// --- controls -------------------------------------------------------------------------

void Kalkulation::transportAufbauen()
{
    // Left: period, price, cost; right: vehicle, invoice text; along the
    // bottom: areas, VAT and the three buttons stacked at the right.
    Frame7 = ctl::rahmen(Frame6, QStringLiteral("Frame7"), QStringLiteral("Zeitraum"), 120, 300, 5000, 1500);
    ctl::beschriftung(Frame7, QStringLiteral("Datum"), 600, 270, 1300);
    ctl::beschriftung(Frame7, QStringLiteral("Uhrzeit"), 2000, 270, 900);
    ctl::beschriftung(Frame7, QStringLiteral("Tage"), 3100, 270, 900);
    ctl::beschriftung(Frame7, QStringLiteral("von"), 120, 630, 450);
    ctl::beschriftung(Frame7, QStringLiteral("bis"), 120, 1020, 450);
    Text14 = ctl::neu<Eingabefeld>(Frame7, QStringLiteral("Text14"), 600, 600, 1300, 315);
    Text11 = ctl::neu<Eingabefeld>(Frame7, QStringLiteral("Text11"), 2000, 600, 900, 315);
    Text12 = ctl::neu<Eingabefeld>(Frame7, QStringLiteral("Text12"), 600, 990, 1300, 315);
    Text10 = ctl::neu<Eingabefeld>(Frame7, QStringLiteral("Text10"), 2000, 990, 900, 315);
    Text36 = ctl::neu<Eingabefeld>(Frame7, QStringLiteral("Text36"), 3100, 600, 900, 315);

    ctl::platzieren(Frame8, 120, 1920, 5000, 2820);
    Text22 = betragsfeld(Frame8, QStringLiteral("Text22"), QStringLiteral("Fahrtstrecke (km)"), 300);
    Text17 = betragsfeld(Frame8, QStringLiteral("Text17"), QStringLiteral("Preis/km (€/km)"), 690);
    Text21 = betragsfeld(Frame8, QStringLiteral("Text21"), QStringLiteral("Streckenpreis (€)"), 1080);
    Text20 = betragsfeld(Frame8, QStringLiteral("Text20"), QStringLiteral("zzgl. Tagespreis (€)"), 1470);
    Text19 = betragsfeld(Frame8, QStringLiteral("Text19"), QStringLiteral("Gesamtpreis (€)"), 1860);
    // The last line: discount percent, discount amount, price after discount.
    for (QObject* o : Frame8->children())
        if (auto* l = qobject_cast<QLabel*>(o); l && l->text() == QStringLiteral("Rabatt(%)")) ctl::platzieren(l, 120, 2310, 950, 255);
    ctl::platzieren(Text16, 1080, 2280, 700, 315);
    ctl::beschriftung(Frame8, QStringLiteral("€"), 1850, 2310, 200);
    Text15 = ctl::neu<Eingabefeld>(Frame8, QStringLiteral("Text15"), 2050, 2280, 900, 315);
    ctl::beschriftung(Frame8, QStringLiteral("ergibt €"), 3000, 2310, 800);
    Label42 = ctl::neu<QLabel>(Frame8, QStringLiteral("Label42"), 3800, 2310, 1100, 255);
    Label42->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Frame9 = ctl::rahmen(Frame6, QStringLiteral("Frame9"), QStringLiteral("Kosten"), 120, 4860, 5000, 1980);
    Text18 = betragsfeld(Frame9, QStringLiteral("Text18"), QStringLiteral("Kosten/km (€/km)"), 300);
    Text24 = betragsfeld(Frame9, QStringLiteral("Text24"), QStringLiteral("Streckenkosten (€)"), 690);
    Text25 = betragsfeld(Frame9, QStringLiteral("Text25"), QStringLiteral("zzgl. Tageskosten (€)"), 1080);
    Text26 = betragsfeld(Frame9, QStringLiteral("Text26"), QStringLiteral("Gesamtkosten (€)"), 1470);

    ctl::platzieren(Frame20, 5340, 300, 5190, 3720);
    ctl::beschriftung(Frame20, QStringLiteral("Auswahl des Fahrzeugs"), 120, 270, 4900);
    ctl::platzieren(Grid3, 120, 540, 4950, 2100);
    ctl::beschriftung(Frame20, QStringLiteral("Beschreibung Fahrzeug"), 120, 2730, 4900);
    Label44 = ctl::neu<QLabel>(Frame20, QStringLiteral("Label44"), 120, 2990, 4950, 600);
    Label44->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label44->setWordWrap(true);

    Frame21 = ctl::rahmen(Frame6, QStringLiteral("Frame21"), QStringLiteral("Rechnungstext"), 5340, 4140, 5190, 2700);
    ctl::beschriftung(Frame21, QStringLiteral("Rechnungstext"), 120, 300, 4900);
    // The boxes take what their columns hold.
    Text23 = ctl::neu<Eingabefeld>(Frame21, QStringLiteral("Text23"), 120, 570, 4950, 315);
    Text23->setMaxLength(150);
    ctl::beschriftung(Frame21, QStringLiteral("Position"), 120, 1050, 900);
    Text35 = ctl::neu<Eingabefeld>(Frame21, QStringLiteral("Text35"), 1100, 1020, 1500, 315);
    Text35->setMaxLength(12);

    ctl::platzieren(Frame15, 120, 6960, 3795, 2400);
    ctl::platzieren(Frame27, 4035, 6960, 1800, 900);
    for (QPushButton** k : {&Command6, &Command5, &Command4}) {
        const int i = int(k == &Command5) + 2 * int(k == &Command4);
        const char* namen[] = {"Command6", "Command5", "Command4"};
        const char* texte[] = {"OK", "&Löschen", "Abbrechen"};
        *k = ctl::knopf(Frame6, QString::fromUtf8(namen[i]), QString::fromUtf8(texte[i]), 9000, 7080 + i * 540, 1500);
        (*k)->setAutoDefault(false);
    }
}

void Kalkulation::transportVerbinden()
{
    // The date boxes take the keys of the entry frame's date boxes.
    Text12->tastendruck = Text1->tastendruck;
    Text14->tastendruck = Text1->tastendruck;
    connect(Text12, &QLineEdit::textChanged, this, [this] { Text12_Change(); });
    connect(Text14, &QLineEdit::textChanged, this, [this] { Text14_Change(); });
    for (Eingabefeld* f : {Text22, Text17, Text20, Text16, Text18, Text25, Text21, Text15, Text24})
        f->tasteLos = [this] { Fahrtberechnung(); };
    // New per-km or daily amounts price the trip afresh.
    for (Eingabefeld* f : {Text17, Text20, Text18, Text25})
        connect(f, &QLineEdit::textEdited, this, [this] { transportSummenBehalten_ = false; });
    connect(Grid3, &platform::controls::Gitter::cellClicked, this, [this] { Grid3_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

// --- opening ----------------------------------------------------------------------------

void Kalkulation::fahrzeugeLaden()
{
    while (Grid3->zeilen() > 2) Grid3->zeileEntfernen(Grid3->zeilen() - 1);
    try {
        auto rs = db().öffneRecordset(QStringLiteral(
            "SELECT Kennzeichen, Tagesmiete, KmPreis, FahrzeugID FROM Fahrzeuge WHERE gelöscht = False ORDER BY Kennzeichen"));
        for (; !rs.eof(); rs.nächsterDatensatz())
            Grid3->zeileHinzufügen(rs.feld(0).alsText() + QLatin1Char('\t') + fahrzeugbetrag(rs.feld(1)) + QLatin1Char('\t') +
                                   fahrzeugbetrag(rs.feld(2)) + QLatin1Char('\t') + rs.feld(3).alsText());
    } catch (const DbFehler&) {
        // Passed over: the list shows what it could read.
    }
    Grid3->setzeZeile(1);  // no vehicle chosen yet
}

void Kalkulation::HinzufügenTransportkosten_Click()
{
    fahrzeugeLaden();
    menutod();
    core::zustand().Änderungsmodus = false;
    transportSummenBehalten_ = false;
    data::RahmenZentrieren(Frame6, this);
    Frame6->setTitle(QStringLiteral("Transportkosten"));

    const core::AktuellerAuftrag& a = eigenerAuftrag();
    Text11->setText(a.vonUhrzeit);
    Text10->setText(a.bisUhrzeit);
    Text12->setText(bisDatum->text());
    Text14->setText(vonDatum->text());

    Text15->clear();
    Rabattholen();
    for (Eingabefeld* f : {Text17, Text18, Text19, Text20, Text21, Text22, Text24, Text25, Text26, Text35}) f->clear();
    Label42->clear();
    Label44->clear();
    Text23->setText(QStringLiteral("Transportkosten"));

    setzeAbbruchknopf(Command4);
    setzeStandardknopf(nullptr);
    Command5->setEnabled(false);
    Command6->setEnabled(false);

    // There and back.
    if (a.Entfernung != 0) {
        anfahrtEintragen(a.Entfernung);
        return;
    }
    transportAnfahrt_.reset();
    dialogs::meldung(QStringLiteral("Ich weiss nicht wie weit es ist !"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                     QStringLiteral("Achtung"));
    Text22->clear();
    Text22->setFocus();
}

void Kalkulation::TransportÄndern(std::int32_t detaillID)
{
    // The position is this workstation's while the frame is open, as every
    // position opened for change is (the global change and the other
    // workstations leave it alone), and the frame shows it as stored now.
    transportBearbeitung_ = std::make_unique<data::Satzbearbeitung>(data::Satzbearbeitung::Art{
        .zeile = {QStringLiteral("Auftragsdetaills"), QStringLiteral("DetaillID"), detaillID,
                  {{QStringLiteral("AuftragID"), auftragNr()}, {QStringLiteral("HerkunftID"), 4}},
                  QStringLiteral("Die Position ist nicht mehr vorhanden!\nSie wurde inzwischen gelöscht.")},
        .felder = {QStringLiteral("ArtikelID"), QStringLiteral("Artikel"), QStringLiteral("Anzahl"), QStringLiteral("Datum"),
                   QStringLiteral("bisDatum"), QStringLiteral("Preis"), QStringLiteral("Kosten"), QStringLiteral("Rabatt%"),
                   QStringLiteral("Rabatt"), QStringLiteral("Rechnungstext"), QStringLiteral("Tage"), QStringLiteral("Pos"),
                   QStringLiteral("BereichID"), QStringLiteral("Steuer")},
        .geändert = QStringLiteral("Die Position wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        .titel = kWächter});
    if (!transportBearbeitung_->beginnen()) {
        // Told: held elsewhere, or gone (the grid shows what is stored).
        transportBearbeitung_.reset();
        Tabelle();
        return;
    }

    core::zustand().Änderungsmodus = true;
    AktuelleDetaillID = QString::number(detaillID);
    Herkunft->setText(QStringLiteral("4"));
    menutod();
    data::RahmenZentrieren(Frame6, this);
    Frame6->setTitle(QStringLiteral("Ändern eines Eintrags (Transportkosten)"));
    transportZeigen();
    setzeAbbruchknopf(Command4);
    Command5->setEnabled(true);
    Command6->setEnabled(true);
    setzeStandardknopf(Command6);
}

void Kalkulation::transportZeigen()
{
    const auto feld = [this](const char* name) -> const Wert& { return transportBearbeitung_->gelesen(QString::fromUtf8(name)); };
    Text35->setText(feld("Pos").alsGetrimmterText());
    Combo6->setCurrentIndex(feld("Steuer").alsInt());
    transportSummenBehalten_ = true;

    fahrzeugeLaden();
    for (int z = 2; z < Grid3->zeilen(); ++z)
        if (Grid3->text(z, 3) == feld("ArtikelID").alsText()) Grid3->setzeZeile(z);
    Grid3->setzeSpalte(3);

    const QDateTime von = feld("Datum").alsDatumZeit(), bis = feld("bisDatum").alsDatumZeit();
    Text14->setText(von.toString(QStringLiteral("dd.MM.yyyy")));
    Text12->setText(bis.toString(QStringLiteral("dd.MM.yyyy")));
    Text11->setText(von.toString(QStringLiteral("hh:mm")));
    Text10->setText(bis.toString(QStringLiteral("hh:mm")));
    Text19->setText(core::betragText(feld("Preis").alsDouble()));
    Text26->setText(fahrzeugbetrag(feld("Kosten")));
    Text23->setText(feld("Rechnungstext").alsText());
    const Wert& prozent = feld("Rabatt%");
    Text16->setText(prozent.istNull() ? QStringLiteral("0,00") : kalkulation::zahlAlsText(prozent.alsDouble()));
    Text15->setText(fahrzeugbetrag(feld("Rabatt")));
    Combo5->setCurrentIndex(-1);
    for (int i = 0; i < Combo5->count(); ++i)
        if (ctl::idAus(Combo5->itemText(i)) == feld("BereichID").alsGanzzahl()) Combo5->setCurrentIndex(i);
    anfahrtEintragen(eigenerAuftrag().Entfernung);
    for (Eingabefeld* f : {Text17, Text18, Text20, Text21, Text24, Text25}) f->clear();
    Label42->setText(core::betragText(betrag(Text19->text()) - betrag(Text15->text())));
    Label44->clear();
}

void Kalkulation::transportBeenden()
{
    if (transportBearbeitung_) transportBearbeitung_->beenden();
    transportBearbeitung_.reset();
}

// --- vehicle, amounts, days ---------------------------------------------------------------

void Kalkulation::Grid3_Click()
{
    const int z = Grid3->zeile();
    if (z < 2) return;
    Grid3->setzeSpalte(3);
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Tagesmiete, Tageskosten, KmPreis, KmKosten, Beschreibung "
                                                     "FROM Fahrzeuge WHERE FahrzeugID = ?"),
                                      {static_cast<std::int32_t>(data::GetZahlwert(Grid3->text(z, 3)))});
        if (!rs.eof()) {
            Text20->setText(fahrzeugbetrag(rs.feld(0)));
            Text25->setText(fahrzeugbetrag(rs.feld(1)));
            Text17->setText(fahrzeugbetrag(rs.feld(2)));
            Text18->setText(fahrzeugbetrag(rs.feld(3)));
            Label44->setText(rs.feld(4).istNull() ? QString() : rs.feld(4).alsText());
        }
    } catch (const DbFehler&) {
        // Passed over: the amounts stay as they are.
    }
    transportSummenBehalten_ = false;
    Fahrtberechnung();
}

void Kalkulation::Fahrtberechnung()
{
    // Each step reads the two-decimal text an earlier step wrote.
    auto wert = [](const Eingabefeld* f) { return betrag(f->text()); };
    if (transportSummenBehalten_) {
        Text21->clear();
        Text24->clear();
    } else {
        Text21->setText(core::betragText(wert(Text22) * wert(Text17)));
        Text19->setText(core::betragText(wert(Text21) + wert(Text20)));
    }
    Text15->setText(core::betragText(wert(Text16) * wert(Text19) / 100));
    Label42->setText(core::betragText(wert(Text19) - wert(Text15)));
    if (!transportSummenBehalten_) {
        Text24->setText(core::betragText(wert(Text22) * wert(Text18)));
        Text26->setText(core::betragText(wert(Text24) + wert(Text25)));
    }
    Command6->setEnabled(true);
    setzeStandardknopf(Command6);
}

void Kalkulation::transportTageNeu()
{
    const auto von = data::lesen::datumAusText(Text14->text());
    const auto bis = data::lesen::datumAusText(Text12->text());
    if (von && bis) Text36->setText(QString::number(von->daysTo(*bis) + 1));
}

void Kalkulation::anfahrtEintragen(double km)
{
    transportAnfahrt_ = km;
    Text22->setText(core::betragText(km * 2, 1));
}

bool Kalkulation::anfahrtVomSaal() const
{
    // The km count only where the frame prices the trip anew.
    return transportAnfahrt_ && !transportSummenBehalten_ && Text22->text() == core::betragText(*transportAnfahrt_ * 2, 1);
}

void Kalkulation::Text12_Change() { transportTageNeu(); }
void Kalkulation::Text14_Change() { transportTageNeu(); }

// --- OK, delete, cancel -------------------------------------------------------------------

void Kalkulation::transportVerschwunden()
{
    dialogs::meldung(QStringLiteral("Die Position ist nicht mehr vorhanden!\nSie wurde inzwischen gelöscht."),
                     dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    Command4_Click();
    Tabelle();
}

std::optional<QString> Kalkulation::transportAuftragPrüfen(bool vomSaal, std::optional<Saalstand>& saal)
{
    auto rs = db().öffneRecordset(QStringLiteral("SELECT v.SaalNr, s.Saalname, s.[Anfahrt (km)] FROM Verleihaufträge AS v "
                                                 "LEFT JOIN Säle AS s ON v.SaalNr = s.SaalNr WHERE v.AuftragNr = ?"),
                                  {Wert(auftragNr())});
    if (rs.eof()) return QStringLiteral("Der Auftrag ist nicht mehr vorhanden.");
    const Saalstand jetzt{rs.feld(0).istNull() ? 0 : static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()),
                          rs.feld(1).istNull() ? QString() : rs.feld(1).alsText(),
                          rs.feld(2).istNull() ? 0.0 : rs.feld(2).alsDouble()};
    if (vomSaal && (jetzt.saalNr != eigenerAuftrag().SaalNr || jetzt.anfahrt != *transportAnfahrt_)) {
        saal = jetzt;
        return QStringLiteral("Der Saal des Auftrags wurde inzwischen geändert!");
    }
    return std::nullopt;
}

void Kalkulation::transportAbgelehnt(const QString& text, const std::optional<Saalstand>& saal)
{
    // The frame stays open, with the distance of the venue as it is stored now.
    dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    if (!saal) return;
    eigenerAuftrag_.SaalNr = saal->saalNr;
    eigenerAuftrag_.Saalname = saal->name;
    eigenerAuftrag_.Entfernung = saal->anfahrt;
    Ort->setText(saal->name);
    if (saal->anfahrt != 0) {
        anfahrtEintragen(saal->anfahrt);
    } else {
        transportAnfahrt_.reset();
        Text22->clear();
    }
    Fahrtberechnung();
    Text22->setFocus();
}

namespace {
// The discount amount is the rate of the price: written only together with
// the price and the rate it was worked out from, as they are stored.
const QList<QStringList> kTransportbeträge{{QStringLiteral("Preis"), QStringLiteral("Rabatt%"), QStringLiteral("Rabatt")}};
} // namespace

void Kalkulation::Command6_Click()
{
    if (!kalkulation::schreibrecht()) return;

    auto abweisen = [this](const QString& text, QWidget* feld) {
        dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kEingabefehler);
        feld->setFocus();
    };
    const auto vonTag = data::lesen::datumAusText(Text14->text());
    const auto bisTag = data::lesen::datumAusText(Text12->text());
    const auto vonZeit = data::lesen::uhrzeitAusText(Text11->text());
    const auto bisZeit = data::lesen::uhrzeitAusText(Text10->text());
    const int z = Grid3->zeile();
    const QString fahrzeug = z >= 2 ? Grid3->text(z, 3).trimmed() : QString();
    if (Text23->text().isEmpty()) return abweisen(QStringLiteral("Kein Rechnungstext"), Text23);
    if (!vonTag) return abweisen(QStringLiteral("Das ist kein Datum"), Text14);
    if (!bisTag) return abweisen(QStringLiteral("Das ist kein Datum"), Text12);
    if (!vonZeit) return abweisen(QStringLiteral("Das ist keine Uhrzeit"), Text11);
    if (!bisZeit) return abweisen(QStringLiteral("Das ist keine Uhrzeit"), Text10);
    const QDateTime von(*vonTag, *vonZeit), bis(*bisTag, *bisZeit);
    if (bis < von) return abweisen(QStringLiteral("Startdatum nach Enddatum!"), Text12);
    if (data::GetZahlwert(Text36->text()) == 0)
        return abweisen(QStringLiteral("Anzahl Tage = 0"), Text36);
    if (fahrzeug.isEmpty()) return abweisen(QStringLiteral("Kein Fahrzeug gewählt"), Grid3);

    // What the frame shows; a stored transport is written only where it
    // differs from what was read when the frame opened.
    const data::Feldwerte felder{
        {QStringLiteral("ArtikelID"), static_cast<std::int32_t>(data::GetZahlwert(fahrzeug))},
        {QStringLiteral("Anzahl"), 1},
        {QStringLiteral("Datum"), von},
        {QStringLiteral("bisDatum"), bis},
        {QStringLiteral("Preis"), betrag(Text19->text())},
        {QStringLiteral("Kosten"), betrag(Text26->text())},
        {QStringLiteral("Rabatt%"), betrag(Text16->text())},
        {QStringLiteral("Rabatt"), betrag(Text15->text())},
        {QStringLiteral("Rechnungstext"), Text23->text()},
        {QStringLiteral("Tage"), 1},
        {QStringLiteral("Pos"), Text35->text().isEmpty() ? QStringLiteral(" ") : Text35->text()},
        {QStringLiteral("BereichID"), Combo5->currentIndex() >= 0 ? ctl::idAus(Combo5->currentText()) : 1L},
        {QStringLiteral("Artikel"), Grid3->text(z, 0)},
        {QStringLiteral("Steuer"), Combo6->currentIndex()},
    };
    // A refusal of the order's check, thrown inside the transaction so that
    // it goes back before the message.
    struct Abgelehnt {
        QString text;
    };
    std::optional<Saalstand> saal;  // the order's venue as stored, when it moved
    const bool vomSaal = anfahrtVomSaal();
    auto prüfen = [&] {
        if (auto grund = transportAuftragPrüfen(vomSaal, saal)) throw Abgelehnt{*grund};
    };
    try {
        if (transportBearbeitung_) {
            // The checks run in the save's transaction (a refusal passes the
            // helper by and takes the transaction back). The position gone is
            // told also when nothing was changed here.
            using E = data::Satzbearbeitung::Ergebnis;
            const data::GehalteneZeile& position = transportBearbeitung_->art().zeile;
            switch (transportBearbeitung_->speichern(felder, [&] {
                if (!data::zeileVorhanden(db(), position)) platform::db::eineZeileGeändert(0, position.fehlt);
                prüfen();
            }, kTransportbeträge)) {
            case E::gespeichert: break;
            case E::geändert: return transportZeigen();  // told; the frame shows the position as stored
            case E::fehlt:
                Command4_Click();  // told
                return Tabelle();
            case E::gesperrt:
            case E::fehler: return;  // told; the frame stays open with what was typed
            }
        } else {
            platform::db::Transaktion t(db());
            prüfen();
            (void)data::gelöschteZeileOderNeue(db(), {QStringLiteral("Auftragsdetaills"), QStringLiteral("DetaillID")},
                                               felder + data::Feldwerte{{QStringLiteral("AuftragID"), auftragNr()},
                                                                        {QStringLiteral("HerkunftID"), 4},
                                                                        {QStringLiteral("gelöscht"), false},
                                                                        {QStringLiteral("zuID"), 0}});
            t.bestätigen();
        }
    } catch (const Abgelehnt& a) {
        // Told once the transaction has gone back.
        return transportAbgelehnt(a.text, saal);
    } catch (const DbFehler& f) {
        // The frame stays open with what was typed.
        dialogs::fehlerMelden(f);
        return;
    }
    Tabelle();
    Command4_Click();
}

void Kalkulation::Command5_Click()
{
    if (!kalkulation::schreibrecht()) return;
    const auto id = static_cast<std::int32_t>(data::GetZahlwert(AktuelleDetaillID));
    bool da = false;
    try {
        platform::db::Transaktion t(db());
        da = db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET gelöscht = True "
                                           "WHERE DetaillID = ? AND HerkunftID = 4 AND gelöscht = False AND AuftragID = ?"),
                            {id, Wert(auftragNr())})
             > 0;
        if (da) db().ausführen(QStringLiteral("DELETE FROM Ladeliste WHERE DetaillID = ?"), {id});
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (!da) return transportVerschwunden();
    Command4_Click();
    Tabelle();
}

void Kalkulation::Command4_Click()
{
    transportBeenden();
    menuwach();
    rahmenSchließen(Frame6);
    setzeStandardknopf(nullptr);
}

} // namespace orders
