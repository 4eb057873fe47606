// The venue window: opening and activation, the load of the venue shown, its
// save, and the ways out of the window.
#include "venues/saeleerfassung.h"

#include "venues/intern.h"
#include "data/links.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/dialogs/uebergehen.h"
#include "core/rechte.h"
#include "core/sperren.h"
#include "core/zustand.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTimer>

#include <cmath>
#include <optional>

namespace venues {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::DbFehler;
using platform::db::Wert;
namespace fn = platform::db::fehlernummer;
using namespace intern;

namespace intern {

QString zahlAlsText(double wert)
{
    // The shortest digits that give the value back, never an exponent, with
    // the decimal comma whatever the workstation's language.
    QString text = QString::number(wert, 'f', QLocale::FloatingPointShortest);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

std::optional<double> kommazahl(const QString& eingabe)
{
    const QString text = eingabe.trimmed();
    if (text.isEmpty()) return 0.0;
    if (text.count(QLatin1Char(',')) > 1 || text.contains(QLatin1Char('.'))) return std::nullopt;
    QString punkt = text;
    punkt.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double wert = QLocale::c().toDouble(punkt, &ok);
    if (!ok || !std::isfinite(wert)) return std::nullopt;
    return wert;
}

std::optional<int> ganzzahl(const QString& eingabe)
{
    const std::optional<double> wert = kommazahl(eingabe);
    if (!wert) return std::nullopt;
    // Whole metres, halves to the even number.
    const double ganz = std::nearbyint(*wert);
    if (ganz < -32768 || ganz > 32767) return std::nullopt;
    return static_cast<int>(ganz);
}

} // namespace intern

namespace {

// A failing step of the load shows its text and number and the load goes on;
// a missing current row passes silently.
template <class Schritt>
void ladeschritt(Schritt&& s)
{
    dialogs::übergehenMitMeldung(s, {}, {fn::KeinAktuellerDatensatz});
}

} // namespace

Säleerfassung::Säleerfassung() : Fenster(QStringLiteral("Säleerfassung"))
{
    setzeTastenvorschau(true);
    aufbauen();
    verbinden();
}

QList<Säleerfassung::Feldspalte> Säleerfassung::felder() const
{
    return {
        {"Saalname", Saalname, Art::Name, "Saalname"},
        {"Bühnenbreite", Bühnenbreite, Art::Zahl, "Breite der Bühne"},
        {"Bühnenhöhe", Bühnenhöhe, Art::Zahl, "Höhe der Bühne"},
        {"Bühnentiefe", Bühnentiefe, Art::Zahl, "Tiefe der Bühne"},
        {"Lichte Höhe", LichteHöhe, Art::Zahl, "Lichte Höhe über Bühne"},
        {"Saalbreite", SaalBreite, Art::Zahl, "Breite des Saals"},
        {"Saaltiefe", Saaltiefe, Art::Zahl, "Tiefe des Saals"},
        {"Saalhöhe", Text2, Art::Höhe, "Höhe des Saals"},
        {"Audience", Zuschauer, Art::Zahl, "Zuschauer"},
        {"Entfernung zur Bühne", Entfernung, Art::Zahl, "Weg (m)"},
        {"Anzahl Stufen", Stufen, Art::Ganzzahl, "Anz. Stufen"},
        {"Anfahrt (km)", km, Art::Zahl, "Anfahrt"},
        {"Anzahl Strom 1", AnzStrom[0], Art::Ganzzahl, "Anzahl 1"},
        {"Anzahl Strom 2", AnzStrom[1], Art::Ganzzahl, "Anzahl 2"},
        {"Anzahl Strom 3", AnzStrom[2], Art::Ganzzahl, "Anzahl 3"},
        {"Stromanschluß 1", Strom[0], Art::Text, "Anschluss 1"},
        {"Stromanschluß 2", Strom[1], Art::Text, "Anschluss 2"},
        {"Stromanschluß 3", Strom[2], Art::Text, "Anschluss 3"},
        {"Kabellänge 1(m)", Kabel[0], Art::Ganzzahl, "Kabellänge 1"},
        {"Kabellänge 2", Kabel[1], Art::Ganzzahl, "Kabellänge 2"},
        {"Kabellänge 3", Kabel[2], Art::Ganzzahl, "Kabellänge 3"},
        {"Saalstraße", Straße, Art::Text, "Straße"},
        {"SaalHausNr", HausNr, Art::Text, "Nr"},
        {"SaalPLZ", PLZ, Art::Text, "PLZ"},
        {"SaalOrt", Ort, Art::Text, "Ort"},
        {"Saal Stadtteil", Stadtteil, Art::Text, "Stadtteil"},
        {"SaalTelefon", Telefon, Art::Text, "Telefon"},
        {"Wegbeschreibung", Wegbeschreibung, Art::Text, "Wegbeschreibung"},
        {"Internet", Text3, Art::Text, "Internet"},
        {"EMail", Text4, Art::Text, "E-Mail"},
    };
}

bool Säleerfassung::istDatenfeld(const QWidget* w) const
{
    if (!w) return false;
    for (const Feldspalte& f : felder())
        if (f.feld == w) return true;
    return false;
}

QString Säleerfassung::feldtext(const QWidget* feld)
{
    if (auto* zeile = qobject_cast<const QLineEdit*>(feld)) return zeile->text();
    if (auto* kasten = qobject_cast<const QPlainTextEdit*>(feld)) return kasten->toPlainText();
    return QString();
}

void Säleerfassung::feldSetzen(QWidget* feld, const QString& text)
{
    // A box that shows the text already keeps its caret, its marks and its undo.
    if (auto* zeile = qobject_cast<QLineEdit*>(feld); zeile && zeile->text() != text) zeile->setText(text);
    if (auto* kasten = qobject_cast<QPlainTextEdit*>(feld)) ctl::setzeText(kasten, text);
}

long Säleerfassung::saalNr() const { return std::lround(data::GetZahlwert(SaalNr->text())); }

bool Säleerfassung::schreibrecht() const
{
    try {
        return core::istBerechtigt(kBereich, 3, true) != 0;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
}

// --- opening --------------------------------------------------------------------

void Säleerfassung::Form_Load()
{
    // Four fifths of the screen, always at its top left corner.
    const ctl::Faktoren faktoren = ctl::alsArbeitsfenster(this);
    try {
        ListeAktuell();
    } catch (const DbFehler&) {
        // passed over, as every step of the layout
    }
    ctl::skalieren(this, faktoren);
    Timer1_Timer();
    Timer1->start();
}

void Säleerfassung::Form_Activate()
{
    ListeAktuell();
    if (SaalNr->text().isEmpty()) SaalNr->setText(QStringLiteral("1"));
    Liste->setFocus();
    Option1[0]->setChecked(true);
}

void Säleerfassung::Timer1_Timer()
{
    StatusBar1->setzeText(4, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy")));
}

// --- the load of the venue shown ----------------------------------------------------

void Säleerfassung::SaalNr_Change()
{
    const long nr = saalNr();
    // Another venue shown: the edit of the one before has ended.
    if (bearbeitung_ && bearbeitung_->art().zeile.id != nr) sperreFreigeben();

    LinkÄndern->setEnabled(false);
    LinkLöschen->setEnabled(false);

    ladeschritt([&] {
        const bool vorhanden = data::istLinkVorhanden(kHerkunft, static_cast<std::int32_t>(nr));
        LinksAnzeigen->setEnabled(vorhanden);
        StatusBar1->setzeText(2, vorhanden ? QStringLiteral("Links vorhanden") : QStringLiteral("Keine Links vorhanden"));
    });

    ladeschritt([&] {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Säle WHERE SaalNr = ?"), {nr});
        if (rs.eof()) return;  // no such venue: the fields keep what they show
        felderZeigen([&](const QString& spalte) { return rs.feld(spalte); });
        gelesenNr_ = nr;
    });

    data::ListeFüllen(List6[0],
                      QStringLiteral("SELECT Name, LinkID FROM Links WHERE gelöscht = False AND HerkunftID = 12 "
                                     "AND BezugID = ? ORDER BY Name"),
                      {nr}, QStringLiteral("Name"), QStringLiteral("LinkID"));
}

void Säleerfassung::felderZeigen(const std::function<Wert(const QString&)>& spalte)
{
    QSet<const QWidget*> ohneWert;
    gezeigteWerte_.clear();
    for (const Feldspalte& f : felder()) {
        const Wert w = spalte(QString::fromUtf8(f.spalte));
        gezeigteWerte_.insert(QString::fromUtf8(f.spalte), w);
        if (w.istNull()) {
            ohneWert.insert(f.feld);
            feldSetzen(f.feld, f.feld == Text3 || f.feld == Text4 ? QStringLiteral(" ") : QString());
        } else if (f.art == Art::Zahl || f.art == Art::Höhe || f.art == Art::Ganzzahl) {
            feldSetzen(f.feld, zahlAlsText(w.alsDouble()));
        } else {
            feldSetzen(f.feld, w.alsText());
        }
    }
    Aufzug->setChecked(spalte(QStringLiteral("Aufzug")).alsBool());
    gezeigtMerken();
    ohneWert_ = ohneWert;
}

// --- the save -----------------------------------------------------------------------

void Säleerfassung::gezeigtMerken()
{
    gezeigt_.clear();
    for (const Feldspalte& f : felder()) gezeigt_.insert(f.feld, feldtext(f.feld));
    aufzugGezeigt_ = Aufzug->isChecked();
}

bool Säleerfassung::Speichern_Click()
{
    // The right first, on every save, also when nothing changed; a refusal
    // leaves nothing to store, and the caller goes on.
    try {
        if (core::istBerechtigt(kBereich, 3, true) == 0) return true;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
    if (!DatenGeändert) return true;
    if (dialogs::meldung(QStringLiteral("Daten geändert!\nÄnderungen speichern?"), Knöpfe::jaNein, Symbol::frage,
                         kWächter)
        != Knopf::ja)
        return true;  // declined: the mark stays, the next save asks again

    const long nr = saalNr();
    // Nothing typed began an edit (the placeholder venue takes no key, a
    // store ended the one before): it begins now, on the venue as stored.
    if (!bearbeitungLäuft() && !bearbeitungBeginnen()) return false;
    if (!bearbeitungLäuft()) {
        // Deleted at another workstation, or no venue shown (a search that
        // found nothing): there is nothing to store into. The mark stays.
        ListeAktuell();
        dialogs::meldung(QStringLiteral("Der Veranstaltungsort ist nicht vorhanden.\n"
                                        "Die Änderungen wurden nicht gespeichert."),
                         Knöpfe::ok, Symbol::ausruf, kWächter);
        return true;
    }
    data::Feldwerte neu;      // the fields typed here (unchanged ones: what another workstation stored stays)
    data::Feldwerte leer;     // shown empty (Null) and not typed: their stored empty form
    QList<const QWidget*> getippt;
    QStringList nichtGespeichert;
    try {
        QHash<QString, int> breite;
        for (const auto& d : db().felder(QStringLiteral("Säle")))
            if (d.typ == platform::db::Feldtyp::Text) breite.insert(d.name, d.größe);
        for (const Feldspalte& f : felder()) {
            const QString spalte = QString::fromUtf8(f.spalte);
            const QString text = feldtext(f.feld);
            const bool unverändert = gezeigt_.contains(f.feld) && gezeigt_.value(f.feld) == text;
            if (unverändert && !ohneWert_.contains(f.feld)) continue;
            std::optional<Wert> wert;
            switch (f.art) {
            case Art::Name: wert = Wert(text.trimmed().isEmpty() ? QStringLiteral(" kein Saalname") : text); break;
            case Art::Text: wert = Wert(text.trimmed().isEmpty() ? QStringLiteral(" ") : text.trimmed()); break;
            case Art::Zahl:
                if (const auto zahl = kommazahl(text)) wert = Wert(*zahl);
                break;
            case Art::Höhe: wert = Wert(text.trimmed().isEmpty() ? 0.0 : data::GetZahlwert(text)); break;
            case Art::Ganzzahl:
                if (const auto zahl = ganzzahl(text)) wert = Wert(*zahl);
                break;
            }
            if (wert && breite.contains(spalte) && wert->alsText().size() > breite.value(spalte)) wert.reset();
            if (unverändert) {
                if (wert) leer << std::pair{spalte, *wert};
            } else if (wert) {
                neu << std::pair{spalte, *wert};
                getippt << f.feld;
            } else {
                nichtGespeichert << QString::fromUtf8(f.name);
            }
        }
    } catch (const DbFehler& fehler) {
        dialogs::fehlerMelden(fehler, *bearbeitung_->art().fehlerform);
        return false;
    }
    if (Aufzug->isChecked() != aufzugGezeigt_) neu << std::pair{QStringLiteral("Aufzug"), Wert(Aufzug->isChecked())};
    // An empty field is given its stored empty form only where the column is
    // still empty: a value another workstation stored meanwhile stays.
    const auto leerForm = [&] { data::leereFelderFüllen(db(), bearbeitung_->art().zeile, leer, true); };
    // The edit read the venue after this user had typed (a save left a field
    // out): a field typed over a value that has moved since it was shown
    // refuses as a field moved under the write lock does.
    bool bewegt = false;
    for (const auto& [spalte, wert] : neu)
        if (gezeigteWerte_.contains(spalte) && !data::gleicherFeldwert(gezeigteWerte_.value(spalte), bearbeitung_->gelesen(spalte)))
            bewegt = true;
    using E = data::Satzbearbeitung::Ergebnis;
    if (bewegt) dialogs::meldung(bearbeitung_->art().geändert, Knöpfe::ok, Symbol::ausruf, kWächter);
    switch (bewegt ? E::geändert : bearbeitung_->speichern(neu, leerForm)) {
    case E::gespeichert: break;
    case E::geändert:
        // What this user typed over was not what the venue holds now: nothing
        // stored, the stored venue shown.
        sperreFreigeben();
        SaalNr_Change();
        DatenGeändert = false;
        return false;
    case E::fehlt: ListeAktuell(); return true;  // told; the mark stays
    case E::gesperrt:                             // told with the holder's name; the edits stay, still marked
    case E::fehler: return false;
    }
    // Stored: what the fields typed show counts as shown, and the venue is free again.
    for (const QWidget* feld : getippt) gezeigt_.insert(feld, feldtext(feld));
    for (const auto& [spalte, wert] : neu) gezeigteWerte_.insert(spalte, wert);
    for (const auto& [spalte, wert] : leer)
        for (const Feldspalte& f : felder())
            if (QString::fromUtf8(f.spalte) == spalte) ohneWert_.remove(f.feld);
    aufzugGezeigt_ = Aufzug->isChecked();
    sperreFreigeben();
    ListeAktuell();
    if (!nichtGespeichert.isEmpty()) {
        // Stored except these fields: the mark stays so that the user can
        // correct them and save again.
        dialogs::meldung(QStringLiteral("Nicht gespeichert: ") + nichtGespeichert.join(QStringLiteral(", ")) +
                             QStringLiteral("\nDiese Felder behalten ihren bisherigen Inhalt."),
                         Knöpfe::ok, Symbol::ausruf, kWächter);
        return false;
    }
    DatenGeändert = false;
    return true;
}

// --- leaving the window ---------------------------------------------------------------

void Säleerfassung::DateiSchaltzentrale_Click()
{
    if (!Speichern_Click()) return;
    sperreFreigeben();
    hide();
    if (auto* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
}

void Säleerfassung::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    if (art != ctl::Entladeart::Benutzer) return;
    if (!Speichern_Click()) {
        abbrechen = true;  // fields left out: the window stays with the edits
        return;
    }
    sperreFreigeben();
    if (auto* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
    if (ctl::istGeladen(QStringLiteral("Auftragserfassung"))) ctl::fenster(QStringLiteral("Auftragserfassung"))->hide();
}

void Säleerfassung::Form_Unload()
{
    sperreFreigeben();
    ctl::positionSpeichern(this, QStringLiteral("Säleerfassung"));
    Timer1->stop();
}

// --- registration -----------------------------------------------------------------------

Säleerfassung* säleerfassung() { return dynamic_cast<Säleerfassung*>(ctl::fenster(QStringLiteral("Säleerfassung"))); }

void registrieren()
{
    ctl::registrieren(QStringLiteral("Säleerfassung"), [] { return new Säleerfassung; });
}

} // namespace venues
