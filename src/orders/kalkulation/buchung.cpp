// Booking the entry of the entry frame: the checks of the input in their
// order, the position row (the edited one, else a deleted row taken over,
// else a new one) with its dispatch rows, a system expanded into its lines,
// the staff check against other bookings and vacations, and the hand-over of
// the required accessories. Everything the booking writes is one transaction.
#include "orders/kalkulation/kalkulation.h"

#include "orders/intern.h"
#include "orders/kalkulation/intern.h"
#include "core/aktueller_auftrag.h"
#include "core/geld.h"
#include "core/sperren.h"
#include "core/zubehoer.h"
#include "core/zustand.h"
#include "data/artikel.h"
#include "data/bedarf.h"
#include "data/charge.h"
#include "data/zahlwert.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/dialoge.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace orders {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

// A date or a time: the text converts to a moment (a date alone, a time
// alone or both together).
bool istZeitpunkt(const QString& text) { return data::lesen::datumAusText(text) || data::lesen::istUhrzeit(text); }

// The day of a date box; a time alone stands for day 0 (30.12.1899).
QDate tagAus(const QString& text)
{
    if (const auto d = data::lesen::datumAusText(text)) return *d;
    return QDate(1899, 12, 30);
}

// The time of a time box; a date alone stands for midnight.
QTime zeitAus(const QString& text)
{
    const QString t = text.trimmed();
    if (!data::lesen::istUhrzeit(t)) return QTime(0, 0);
    const QStringList teile = t.section(QLatin1Char(' '), -1).split(QLatin1Char(':'));
    return QTime(teile.value(0).toInt(), teile.value(1).toInt(), teile.value(2).toInt());
}

QDateTime zeitpunkt(const QString& datum, const QString& zeit) { return QDateTime(tagAus(datum), zeitAus(zeit)); }

// The order window's period: its date plus the time typed beside it.
QDateTime auftragszeit(const QDate& tag, const QString& uhrzeit)
{
    return tag.isValid() ? QDateTime(tag, zeitAus(uhrzeit)) : QDateTime();
}

bool hatLadeliste(int herkunft)
{
    return herkunft == 1 || herkunft == 2 || herkunft == 3 || herkunft == 7 || herkunft == 22 || herkunft == 24;
}

constexpr int kKleinste = std::numeric_limits<std::int16_t>::min();
constexpr int kGrößte = std::numeric_limits<std::int16_t>::max();
const QString kZuGroß = QStringLiteral("Die Anzahl liegt außerhalb des zulässigen Bereichs!");

struct Systemzeile {
    int herkunft;
    std::int32_t artikel;
    double anzahl;
};

// The lines of system `system` booked `anzahl` times, each line's count
// multiplied, in their state at this moment (inside the booking's transaction).
std::vector<Systemzeile> systemzeilen(std::int32_t system, std::int16_t anzahl)
{
    std::vector<Systemzeile> zeilen;
    auto rs = db().öffneRecordset(QStringLiteral("SELECT HerkunftID, ArtikelID, Anzahl FROM SystemZusammenstellung "
                                                 "WHERE SystemID = ? AND gelöscht = False"),
                                  {system});
    for (; !rs.eof(); rs.nächsterDatensatz())
        zeilen.push_back({rs.feld(0).istNull() ? 0 : rs.feld(0).alsInt(),
                          rs.feld(1).istNull() ? 0 : static_cast<std::int32_t>(rs.feld(1).alsGanzzahl()),
                          (rs.feld(2).istNull() ? 0.0 : rs.feld(2).alsDouble()) * anzahl});
    return zeilen;
}

// A refusal found while the rows are written: shown after the transaction
// has been taken back.
struct Ablehnung {
    QString text;
    QWidget* fokus;
};

} // namespace

QDateTime kalkulation::eintragszeit(const QString& datum, const QString& zeit) { return zeitpunkt(datum, zeit); }

std::optional<double> kalkulation::zahlAusText(const QString& text)
{
    QString t = text.trimmed();
    const qsizetype komma = t.indexOf(QLatin1Char(','));
    if (komma >= 0) t[komma] = QLatin1Char('.');
    bool ok = false;
    const double z = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(z)) return std::nullopt;
    return z;
}

// What the booking works with: the entry as its checks passed it, and the
// position row it stores.
struct Kalkulation::Buchungseingabe {
    int herkunft = 0;
    bool ändern = false;            // the position opened for change is written over
    std::int32_t bearbeitet = 0;    // that position's DetaillID
    std::int32_t auftragNr = 0;
    QDateTime beginn, ende;         // the billing period
    QDateTime dispVon, dispBis;     // the dispatch period
    std::int16_t anzahl = 0;
    std::int32_t angebot = 0;       // the offer a sub-hire position stores
    QString angebotText;
};

struct Kalkulation::Buchungszeitraum {
    QDateTime beginn, ende, dispVon, dispBis;
};

struct Kalkulation::Positionsartikel {
    std::int32_t artikelID = 0;
    QString artikel;
    double tage = 0;
};

struct Kalkulation::Positionszeile {
    std::int32_t artikelID = 0;
    QStringList spalten;
    QList<Wert> werte;
};

void Kalkulation::Command1_Click()
{
    const std::optional<Buchungseingabe> eingabe = buchungPrüfen();
    if (!eingabe) return;
    const std::optional<Positionszeile> zeile = positionszeile(*eingabe);
    if (!zeile) return;
    if (!positionSchreiben(*eingabe, *zeile)) return;

    ZubehörAnbieten(GespeicherteDetaillID);

    if (eingabe->ändern) Command3_Click();
    Tabelle();
    Fehl();
    Command1->setEnabled(false);
    Command7->setEnabled(false);
    if (eingabe->herkunft == 7) {
        const long gruppe = ctl::idAus(Combo1->currentText());
        HinzufügenBestandArtikel_Click();
        kalkulation::eintragWählen(Combo1, gruppe);
    }
    istPauschalPreiszulässig(eingabe->auftragNr);
}

std::nullopt_t Kalkulation::eingabeAblehnen(const QString& text, QWidget* fokus)
{
    dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    if (fokus) fokus->setFocus();
    FehlerLabel->setText(QStringLiteral("1"));
    return std::nullopt;
}

std::optional<Kalkulation::Buchungseingabe> Kalkulation::buchungPrüfen()
{
    if (!kalkulation::schreibrecht()) {
        FehlerLabel->setText(QStringLiteral("1"));
        return std::nullopt;
    }
    FehlerLabel->setText(QStringLiteral("0"));
    Buchungseingabe e;
    e.herkunft = Herkunft->text().toInt();
    e.ändern = core::zustand().Änderungsmodus;
    e.bearbeitet = static_cast<std::int32_t>(data::GetZahlwert(BearbeiteteDetaillID));

    const std::optional<Buchungszeitraum> zeitraum = zeitraumPrüfen();
    if (!zeitraum) return std::nullopt;
    e.beginn = zeitraum->beginn;
    e.ende = zeitraum->ende;
    e.dispVon = zeitraum->dispVon;
    e.dispBis = zeitraum->dispBis;

    // The offer a sub-hire position stores: a changed one keeps its own unless
    // the user took another; a new one takes the offer row chosen.
    if (e.herkunft == 7) {
        const int z = Grid2->zeile();
        if (e.ändern) {
            e.angebot = angebotID_;
            e.angebotText = angebotText_;
        } else if (z >= 2 && Grid2->text(z, 3).trimmed() == QStringLiteral("7")) {
            e.angebot = static_cast<std::int32_t>(data::GetZahlwert(Grid2->text(z, 4)));
            e.angebotText = Grid2->text(z, 0).left(30);
        }
    }
    const std::optional<std::int16_t> anzahl = anzahlPrüfen(e);
    if (!anzahl) return std::nullopt;
    e.anzahl = *anzahl;

    for (Eingabefeld* f : {Text6, Text7, Text9, Text13})
        if (f->text().isEmpty()) f->setText(QStringLiteral("0"));
    if (Text8->toPlainText().isEmpty()) return eingabeAblehnen(QStringLiteral("Kein Rechnungstext"), Text8);
    if (e.herkunft == 6 && Text27->text().isEmpty())
        return eingabeAblehnen(QStringLiteral("Kein Artikel eingegeben"), Text27);
    if (Text34->text().isEmpty()) Text34->setText(QStringLiteral(" "));
    if (e.herkunft == 5 && !PersonalVerfügbarkeitPrüfen()) return std::nullopt;
    if (Combo8->currentIndex() > 2) return eingabeAblehnen(QStringLiteral("Steuersatz unplausibel"), Combo8);
    e.auftragNr = auftragNr();
    return e;
}

std::optional<Kalkulation::Buchungszeitraum> Kalkulation::zeitraumPrüfen()
{
    for (Eingabefeld* f : {Text1, Text2})
        if (!istZeitpunkt(f->text())) return eingabeAblehnen(QStringLiteral("Das ist kein Datum !"), f);
    for (Eingabefeld* f : {Text3, Text4})
        if (!istZeitpunkt(f->text())) return eingabeAblehnen(QStringLiteral("Das ist keine Uhrzeit !"), f);
    for (Eingabefeld* f : {Text41, Text40})
        if (!istZeitpunkt(f->text())) return eingabeAblehnen(QStringLiteral("Das ist kein Datum!"), f);
    for (Eingabefeld* f : {Text39, Text38})
        if (!istZeitpunkt(f->text())) return eingabeAblehnen(QStringLiteral("Das ist keine Uhrzeit !"), f);

    const Buchungszeitraum z{zeitpunkt(Text1->text(), Text3->text()), zeitpunkt(Text2->text(), Text4->text()),
                             zeitpunkt(Text41->text(), Text39->text()), zeitpunkt(Text40->text(), Text38->text())};
    const core::AktuellerAuftrag& auftrag = eigenerAuftrag();
    const QDateTime auftragVon = auftragszeit(auftrag.von, auftrag.vonUhrzeit);
    const QDateTime auftragBis = auftragszeit(auftrag.bis, auftrag.bisUhrzeit);
    const QString außerhalb = QStringLiteral("Das eingegebene Datum befindet sich ausserhalb des Auftragszeitraumes");
    if (auftragVon.isValid() && z.beginn < auftragVon) return eingabeAblehnen(außerhalb, Text1);
    if (auftragBis.isValid() && z.ende > auftragBis) return eingabeAblehnen(außerhalb, Text2);
    if (z.ende < z.beginn) return eingabeAblehnen(QStringLiteral("Startdatum nach Enddatum!"), Text1);
    if (z.dispVon > z.dispBis) return eingabeAblehnen(QStringLiteral("Startdatum nach Enddatum!"), Text41);
    return z;
}

std::optional<std::int16_t> Kalkulation::anzahlPrüfen(const Buchungseingabe& e)
{
    // A whole number within the column's 16 bits; negative only for kinds
    // that take nothing out of the warehouse.
    const QString anzahlText = Text5->text();
    if (anzahlText.isEmpty() || data::GetZahlwert(anzahlText) == 0)
        return eingabeAblehnen(QStringLiteral("Anzahl = 0 "), Text5);
    const std::optional<double> anzahlGenau = kalkulation::zahlAusText(anzahlText);
    const bool ganz = anzahlGenau && *anzahlGenau == std::floor(*anzahlGenau);
    const bool imBereich = ganz && *anzahlGenau >= kKleinste && *anzahlGenau <= kGrößte;
    const auto anzahl = static_cast<std::int16_t>(imBereich ? *anzahlGenau : 0);

    if (e.ändern && imBereich && (e.herkunft == 1 || e.herkunft == 2 || e.herkunft == 7)) {
        std::int32_t id = e.herkunft == 7 ? e.angebot : static_cast<std::int32_t>(ctl::idAus(Combo2->currentText()));
        auto art = static_cast<std::int16_t>(e.herkunft);
        try {
            if (data::istReduzierungUnzulässig(id, art, anzahl, auftragNr())) {
                FehlerLabel->setText(QStringLiteral("1"));
                return std::nullopt;
            }
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
            FehlerLabel->setText(QStringLiteral("1"));
            return std::nullopt;
        }
    }
    if (!ganz) return eingabeAblehnen(QStringLiteral("Nur ganze Zahlen erlaubt!"), Text5);
    if (!imBereich) return eingabeAblehnen(kZuGroß, Text5);
    if (anzahl < 0 && hatLadeliste(e.herkunft))
        return eingabeAblehnen(QStringLiteral("Eine negative Anzahl ist nicht zulässig!"), Text5);
    return anzahl;
}

std::optional<Kalkulation::Positionsartikel> Kalkulation::positionsartikel(const Buchungseingabe& e)
{
    Positionsartikel a;
    std::optional<Ablehnung> fehlt;
    const auto ausListe = [&](QComboBox* liste, const QString& meldung) {
        if (liste->currentIndex() < 0) {
            if (!meldung.isEmpty()) fehlt = Ablehnung{meldung, liste};
            return;
        }
        a.artikelID = static_cast<std::int32_t>(ctl::idAus(liste->currentText()));
        a.artikel = ctl::kurztextAus(liste->currentText());
    };
    a.tage = tagAus(Text1->text()).daysTo(tagAus(Text2->text())) + 1;
    bool tageAusFeld = true;
    switch (e.herkunft) {
    case 0: ausListe(Combo1, QStringLiteral("Kein Artikel !")); break;
    case 1:
    case 2:
    case 3: ausListe(Combo2, QStringLiteral("Kein Artikel !")); break;
    case 5: ausListe(Combo2, QStringLiteral("Kein Mitarbeiter gewählt")); break;
    case 6: a.artikel = Text27->text().left(30); break;
    case 7:
        // An options row that is no offer (the grid was not rebuilt) is never stored.
        if (e.angebot <= 0) fehlt = Ablehnung{QStringLiteral("Kein Artikel !"), Grid2};
        a.artikelID = e.angebot;
        a.artikel = e.angebotText;
        break;
    case 22:
    case 24:
        ausListe(Combo3, QString());
        a.tage = 1;
        tageAusFeld = false;
        break;
    case 29:
    case 30:
        a.artikelID = projektID_;
        a.artikel = Text27->text();
        break;
    default: break;
    }
    if (fehlt) return eingabeAblehnen(fehlt->text, fehlt->fokus);
    if (tageAusFeld)
        if (const auto t = kalkulation::zahlAusText(Text28->text())) a.tage = *t;
    return a;
}

std::optional<Kalkulation::Positionszeile> Kalkulation::positionszeile(const Buchungseingabe& e)
{
    // What the position stores as its article, by kind.
    const std::optional<Positionsartikel> a = positionsartikel(e);
    if (!a) return std::nullopt;
    long bereich = 1;
    if (Combo4->currentIndex() >= 0) bereich = ctl::idAus(Combo4->currentText());
    Positionszeile p;
    p.artikelID = a->artikelID;
    p.spalten = QStringList{
        QStringLiteral("AuftragID"), QStringLiteral("HerkunftID"), QStringLiteral("Anzahl"),  QStringLiteral("Datum"),
        QStringLiteral("bisDatum"),  QStringLiteral("Preis"),      QStringLiteral("Kosten"),  QStringLiteral("Rabatt%"),
        QStringLiteral("Rabatt"),    QStringLiteral("Rechnungstext"), QStringLiteral("gelöscht"), QStringLiteral("Tage"),
        QStringLiteral("Pos"),       QStringLiteral("BereichID"),  QStringLiteral("ArtikelID"), QStringLiteral("Artikel"),
        QStringLiteral("zuID"),      QStringLiteral("Steuer")};
    p.werte = QList<Wert>{Wert(e.auftragNr),
                          Wert(e.herkunft),
                          Wert(int(e.anzahl)),
                          Wert(e.beginn),
                          Wert(e.ende),
                          Wert(core::währung(data::GetZahlwert(Text6->text()))),
                          Wert(core::währung(data::GetZahlwert(Text7->text()))),
                          Wert(data::GetZahlwert(Text9->text())),
                          Wert(core::währung(data::GetZahlwert(Text13->text()))),
                          Wert(Text8->toPlainText()),
                          Wert(false),
                          Wert(a->tage),
                          Wert(Text34->text()),
                          Wert(static_cast<std::int32_t>(bereich)),
                          Wert(a->artikelID),
                          Wert(a->artikel),
                          Wert(0),
                          Wert(Combo8->currentIndex())};
    return p;
}

bool Kalkulation::positionSchreiben(const Buchungseingabe& e, const Positionszeile& zeile)
{
    const int herkunft = e.herkunft;
    const std::int32_t bearbeitet = e.bearbeitet;
    const std::int32_t auftragNr = e.auftragNr;
    const std::int32_t artikelID = zeile.artikelID;
    const QStringList& spalten = zeile.spalten;
    const QList<Wert>& werte = zeile.werte;
    std::optional<Ablehnung> abgelehnt;
    std::optional<std::int32_t> sprachwechsel;  // the order's language now, when it moved
    try {
        platform::db::Transaktion t(db());
        // A system's lines, in their state at this moment.
        std::vector<Systemzeile> zeilen;
        if (herkunft == 3) {
            zeilen = systemzeilen(artikelID, e.anzahl);
            for (const Systemzeile& z : zeilen)
                if (z.anzahl < kKleinste || z.anzahl > kGrößte) throw Ablehnung{kZuGroß, Text5};
        }

        // Another workstation may have booked the staff member meanwhile:
        // checked again under the write lock.
        if (herkunft == 5)
            if (const std::optional<QString> konflikt = personalKonfliktDerEingabe()) throw Ablehnung{*konflikt, nullptr};

        // The order of the calculation, still there, and still in the
        // language the invoice text was taken in.
        bool abgesagt = false;
        {
            auto auftrag = db().öffneRecordset(QStringLiteral("SELECT abgesagt, SprachID FROM Verleihaufträge WHERE AuftragNr = ?"),
                                               {Wert(auftragNr)});
            if (auftrag.eof()) throw Ablehnung{QStringLiteral("Der Auftrag ist nicht mehr vorhanden."), nullptr};
            // A cancelled order's material is no demand, also where it is booked anew.
            abgesagt = auftrag.feld(0).alsBool();
            const std::int32_t sprache = auftrag.feld(1).istNull() ? 0 : static_cast<std::int32_t>(auftrag.feld(1).alsGanzzahl());
            if (textwahl_ && textwahl_->text == Text8->toPlainText() && textwahl_->sprache != sprache) {
                sprachwechsel = sprache;
                throw Ablehnung{QStringLiteral("Die Sprache des Auftrags wurde inzwischen geändert!"), Text8};
            }
        }
        // Not below what is issued of it: goods out may have issued more since the check.
        if (e.ändern && (herkunft == 1 || herkunft == 2 || herkunft == 7)) {
            std::int32_t id = herkunft == 7 ? e.angebot : artikelID;
            auto art = static_cast<std::int16_t>(herkunft);
            if (const std::optional<QString> zuviel = data::reduzierungUnzulässig(id, art, e.anzahl, auftragNr))
                throw Ablehnung{*zuviel, Text5};
        }

        std::int32_t gespeichert = 0;
        zubehörBehalten_ = false;
        std::set<std::pair<int, std::int32_t>> ausgegeben;
        // A sale the change replaces: its article's future sales change too.
        std::int32_t ersetzterVerkauf = 0;
        if (e.ändern) {
            {
                auto vorher = db().öffneRecordset(QStringLiteral("SELECT ArtikelID FROM Auftragsdetaills WHERE DetaillID = ? "
                                                                 "AND AuftragID = ? AND HerkunftID = 22 AND gelöscht = False"),
                                                  {Wert(bearbeitet), Wert(auftragNr)});
                if (!vorher.eof()) ersetzterVerkauf = static_cast<std::int32_t>(vorher.feld(0).alsGanzzahl());
            }
            // The row opened for change, as long as it is still this order's
            // undeleted position and no other workstation holds it.
            QStringList zuweisungen;
            for (const QString& s : spalten) zuweisungen << QStringLiteral("[%1] = ?").arg(s);
            QList<Wert> mit = werte;
            mit << Wert(bearbeitet) << Wert(auftragNr) << Wert(core::zustand().Arbeitsplatzname);
            const int geändert = db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET %1 WHERE DetaillID = ? "
                                                               "AND AuftragID = ? AND gelöscht = False AND ")
                                                        .arg(zuweisungen.join(QStringLiteral(", "))) +
                                                    core::freiOderEigen(),
                                                mit);
            if (geändert != 1) throw Ablehnung{QStringLiteral("Die Position wurde inzwischen gelöscht!"), nullptr};
            gespeichert = bearbeitet;
            // Material already out stays out: the rows written anew keep the
            // mark of the article and kind they had.
            {
                auto rs = db().öffneRecordset(QStringLiteral("SELECT DISTINCT HerkunftID, ArtikelID FROM Ladeliste WHERE DetaillID = ? "
                                                             "AND AuftragID = ? AND Ausgegeben = True"),
                                              {Wert(bearbeitet), Wert(auftragNr)});
                for (; !rs.eof(); rs.nächsterDatensatz())
                    ausgegeben.insert({static_cast<int>(rs.feld(0).alsGanzzahl()), static_cast<std::int32_t>(rs.feld(1).alsGanzzahl())});
            }
            // Accessories of which some are out already stay booked as they
            // are, marks and all; they are not offered again.
            if (herkunft == 0 || herkunft == 1 || herkunft == 2)
                zubehörBehalten_ = db().einzelwert(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE zuID = ? AND AuftragID = ? "
                                                                  "AND Ausgegeben = True"),
                                                   {Wert(bearbeitet), Wert(auftragNr)})
                                       .alsGanzzahl() > 0;
            // Its earlier dispatch rows, and the accessories booked for it (this order's).
            db().ausführen(QStringLiteral("DELETE FROM Ladeliste WHERE DetaillID = ? AND AuftragID = ? AND Nz(zuID, 0) <> ?"),
                           {Wert(bearbeitet), Wert(auftragNr), Wert(zubehörBehalten_ ? bearbeitet : -1)});
            if (!zubehörBehalten_ && (herkunft == 0 || herkunft == 1 || herkunft == 2)) {
                db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET gelöscht = True WHERE zuID = ? AND AuftragID = ?"),
                               {Wert(bearbeitet), Wert(auftragNr)});
                db().ausführen(QStringLiteral("DELETE FROM Ladeliste WHERE zuID = ? AND AuftragID = ?"),
                               {Wert(bearbeitet), Wert(auftragNr)});
            }
        } else {
            gespeichert = static_cast<std::int32_t>(zeileSchreiben(QStringLiteral("Auftragsdetaills"),
                                                                   QStringLiteral("DetaillID"), spalten, werte));
        }

        // The dispatch rows: what leaves the warehouse for the position.
        const auto ladezeile = [&](int art, std::int32_t id, double menge) {
            db().ausführen(QStringLiteral("INSERT INTO Ladeliste (DetaillID, AuftragID, HerkunftID, ArtikelID, Anzahl, "
                                          "vonDatum, bisDatum, zuID, abgesagt, Ausgegeben) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?)"),
                           {Wert(gespeichert), Wert(auftragNr), Wert(art), Wert(id), Wert(int(menge)), Wert(e.dispVon),
                            Wert(e.dispBis), Wert(abgesagt), Wert(ausgegeben.count({art, id}) > 0)});
        };
        if (herkunft == 1 || herkunft == 2 || herkunft == 7) ladezeile(herkunft, artikelID, e.anzahl);
        if (herkunft == 22 || herkunft == 24) ladezeile(herkunft, artikelID, e.anzahl);
        for (const Systemzeile& z : zeilen) ladezeile(z.herkunft, z.artikel, z.anzahl);
        // A sale's shortage figure is stored with the booking, or nothing is:
        // a workstation that ends in between never leaves it stale.
        if (herkunft == 22) data::FehlbestandSchreiben(db(), artikelID);
        if (ersetzterVerkauf != 0 && (herkunft != 22 || ersetzterVerkauf != artikelID))
            data::FehlbestandSchreiben(db(), ersetzterVerkauf);
        t.bestätigen();
        GespeicherteDetaillID = gespeichert;
    } catch (const Ablehnung& a) {
        abgelehnt = a;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        FehlerLabel->setText(QStringLiteral("1"));
        return false;
    }
    if (abgelehnt) {
        eingabeAblehnen(abgelehnt->text, abgelehnt->fokus);
        // The invoice text as it reads in the order's language now.
        if (sprachwechsel) rechnungstextInSprache(*sprachwechsel);
        return false;
    }
    return true;
}

// --- staff ------------------------------------------------------------------------

namespace {

// The refusal for a staff member who is booked elsewhere in the period or on
// vacation then; nothing when they are free. The position `selbst` (one
// opened for change) does not count. Throws DbFehler.
std::optional<QString> personalKonflikt(std::int32_t person, const QString& name, const QDateTime& s, const QDateTime& e,
                                        std::int32_t selbst)
{
    // Periods overlap when one bound lies in the other or one encloses the
    // other; bounds count, so periods that only touch overlap.
    const auto überschneidet = [&](const QDateTime& a, const QDateTime& b) {
        return (a >= s && a <= e) || (b >= s && b <= e) || (a <= s && b >= e);
    };
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT d.AuftragID, d.Datum, d.bisDatum FROM Auftragsdetaills AS d INNER JOIN Verleihaufträge AS v "
                       "ON d.AuftragID = v.AuftragNr WHERE d.HerkunftID = 5 AND d.ArtikelID = ? "
                       "AND Nz(d.gelöscht, False) = False AND Nz(v.abgesagt, False) = False AND d.DetaillID <> ? "
                       "ORDER BY d.DetaillID"),
        {Wert(person), Wert(selbst)});
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        if (rs.feld(1).istNull() || rs.feld(2).istNull()) continue;
        const QDateTime a = rs.feld(1).alsDatumZeit();
        const QDateTime b = rs.feld(2).alsDatumZeit();
        if (!überschneidet(a, b)) continue;
        const QString form = QStringLiteral("dd.MM.yy hh:mm");
        return QStringLiteral("Terminüberschneidung ! \r") + name + QStringLiteral(" ist bereits eingeplant:\r") +
               QStringLiteral("siehe AuftragNr  ") + QString::number(rs.feld(0).alsGanzzahl()) + QStringLiteral("\rvon ") +
               a.toString(form) + QStringLiteral(" bis ") + b.toString(form);
    }
    rs.schließen();
    auto urlaub = db().öffneRecordset(QStringLiteral("SELECT vonDatum, bisDatum FROM Urlaub WHERE AdressenID = ? "
                                                     "AND Nz(gelöscht, 0) = 0"),
                                      {Wert(person)});
    for (; !urlaub.eof(); urlaub.nächsterDatensatz()) {
        if (urlaub.feld(0).istNull() || urlaub.feld(1).istNull()) continue;
        QDateTime b = urlaub.feld(1).alsDatumZeit();
        // A vacation to a date without a time lasts to that day's end.
        if (b.time() == QTime(0, 0)) b = QDateTime(b.date(), QTime(23, 59, 59, 999));
        if (überschneidet(urlaub.feld(0).alsDatumZeit(), b))
            return QStringLiteral("Terminüberschneidung !\r") + name + QStringLiteral(" hat Urlaub !");
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> Kalkulation::personalKonfliktDerEingabe()
{
    if (Combo2->currentIndex() < 0) return std::nullopt;
    const std::int32_t person = static_cast<std::int32_t>(ctl::idAus(Combo2->currentText()));
    const QString name = ctl::kurztextAus(Combo2->currentText());
    const std::int32_t selbst =
        core::zustand().Änderungsmodus ? static_cast<std::int32_t>(data::GetZahlwert(BearbeiteteDetaillID)) : 0;
    return personalKonflikt(person, name, zeitpunkt(Text1->text(), Text3->text()), zeitpunkt(Text2->text(), Text4->text()),
                            selbst);
}

bool Kalkulation::PersonalVerfügbarkeitPrüfen()
{
    std::optional<QString> konflikt;
    try {
        konflikt = personalKonfliktDerEingabe();
    } catch (const DbFehler& f) {
        // A check that cannot be made books nothing.
        dialogs::fehlerMelden(f);
        FehlerLabel->setText(QStringLiteral("1"));
        return false;
    }
    if (!konflikt) return true;
    dialogs::meldung(*konflikt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    FehlerLabel->setText(QStringLiteral("1"));
    return false;
}

// --- accessories ------------------------------------------------------------------

void Kalkulation::ZubehörAnbieten(std::int32_t gespeicherteDetaillID)
{
    const int herkunft = Herkunft->text().toInt();
    if (herkunft != 1 && herkunft != 2) return;
    if (Combo2->currentIndex() < 0 || zubehörBehalten_) return;
    core::Zubehörangebot angebot;
    angebot.Quelle = core::Zubehörquelle::Kalkulation;
    angebot.zuID = gespeicherteDetaillID;
    angebot.AuftragNr = auftragNr();
    angebot.ArtikelID = static_cast<std::int32_t>(ctl::idAus(Combo2->currentText()));
    angebot.HerkunftID = static_cast<std::int16_t>(herkunft);
    angebot.Anzahl = static_cast<long long>(data::GetZahlwert(Text5->text()));
    angebot.Änderung = core::zustand().Änderungsmodus;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, Anzahl FROM Zubehör WHERE zuArtikelID = ? "
                                                     "AND ZuHerkunftID = ? AND gelöscht = False"),
                                      {Wert(angebot.ArtikelID), Wert(herkunft)});
        for (; !rs.eof(); rs.nächsterDatensatz())
            angebot.Zubehör << core::Zubehörbedarf{static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()),
                                                   static_cast<std::int16_t>(rs.feld(1).alsInt()),
                                                   rs.feld(2).istNull() ? 0 : rs.feld(2).alsGanzzahl()};
    } catch (const DbFehler&) {
        // Passed over: the position is booked; the accessories are not offered.
        return;
    }
    if (angebot.Zubehör.isEmpty()) return;
    // The accessory window books them; while it is open this window stays out of sight.
    if (!core::zubehörAnbieten(angebot)) return;
    menutod();
    hide();
}

} // namespace orders
