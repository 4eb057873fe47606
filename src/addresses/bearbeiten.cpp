// Editing the record shown: the write right on every key of an address field,
// the record lock taken by the first change, the discount and birth-date key
// rules, dragging a field's text out, the role boxes, the save, and the ways
// out of the window.
#include "addresses/adressenerfassung.h"

#include "addresses/intern.h"
#include "data/hilfen.h"
#include "data/lesen.h"
#include "data/satzbearbeitung.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/zahlfeld.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "core/sperren.h"
#include "core/zustand.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QHash>
#include <QLocale>
#include <QStringList>
#include <QTimer>
#include <optional>

namespace addresses {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

// The window's handlers of single fields: they see the events of the fields
// after the window's own key preview (Form_KeyPress) and before the field.
class Adressenerfassung::Feldwächter : public QObject {
public:
    explicit Feldwächter(Adressenerfassung* f) : QObject(f), f_(f) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        auto* w = static_cast<QWidget*>(objekt);
        switch (e->type()) {
        case QEvent::KeyPress: return taste(w, static_cast<QKeyEvent*>(e));
        case QEvent::MouseButtonDblClick:
            if (w == f_->BTX) f_->BTX_DblClick();
            if (w == f_->Compuserve) f_->Compuserve_DblClick();
            return false;
        case QEvent::MouseMove: {
            auto* feld = qobject_cast<QLineEdit*>(w);
            if (!feld || !f_->istAdressfeld(w) || static_cast<QMouseEvent*>(e)->buttons() != Qt::LeftButton)
                return false;
            // The left button held over an address field drags its whole text at once.
            auto* ziehen = new QDrag(feld);
            ziehen->setMimeData(ziehdaten(feld));
            ziehen->exec(Qt::CopyAction);
            return true;
        }
        case QEvent::FocusIn:
            if (w == f_->Text2) f_->Text2_GotFocus();
            return false;
        default: return false;
        }
    }

private:
    bool taste(QWidget* w, QKeyEvent* e)
    {
        const QString text = e->text();
        const bool zeichen = !text.isEmpty() && text != QStringLiteral("\x7f") && text != QStringLiteral("\t");
        if (!zeichen) {
            // Keys that type nothing: the write right still holds for every
            // key of an address field; Delete changes the text like a character.
            if (text == QStringLiteral("\t") || !f_->istAdressfeld(w)) return false;
            if (!schreibrecht(true)) return true;
            if (e->key() == Qt::Key_Delete && f_->istSperrfeld(w) && !f_->änderungBeginnen(true)) return true;
            return false;
        }
        if (w == f_->Kundenrabatt || w == f_->Lieferantenrabatt) {
            // Digits, the decimal comma and Backspace; a point is taken as the
            // comma. Anything else is refused with a word, not dropped unseen.
            const QChar z = text.at(0);
            switch (ctl::zahlzeichen(z, ctl::Dezimal::komma)) {
            case ctl::Zahlzeichen::ja: return false;
            case ctl::Zahlzeichen::steuer: return z != QLatin1Char('\b');
            case ctl::Zahlzeichen::komma: static_cast<QLineEdit*>(w)->insert(QStringLiteral(",")); return true;
            case ctl::Zahlzeichen::nein: ctl::keineZahlMelden(QStringLiteral("Der Rabatt"), ctl::Dezimal::komma); return true;
            }
            return true;
        }
        if (auto* feld = qobject_cast<QLineEdit*>(w); feld && f_->istAdressfeld(w) && ctl::feldVoll(feld, text)) {
            ctl::feldVollMelden(feld->maxLength());
            return true;
        }
        if (w == f_->Text1) f_->Text1_KeyPress();
        if (w == f_->Liste && text == QStringLiteral("\r")) {
            f_->Liste_DblClick();
            return true;
        }
        return false;
    }

    Adressenerfassung* f_;
};

void Adressenerfassung::feldwächterEinrichten()
{
    auto* wächter = new Feldwächter(this);
    QList<QWidget*> felder;
    for (const Feldspalte& f : adressfelder()) felder << f.feld;
    felder << Telefon1[1] << Text1 << Liste << Text2;
    for (QLineEdit* box : Personaldaten) felder << box;
    for (QWidget* w : felder) ereignisfilterEinbauen(w, wächter);
    eingabetasteBehalten(Liste);  // Return opens the chosen address
    // Lock fields change only by keys, so that a change always takes the lock first.
    for (QLineEdit* f : findChildren<QLineEdit*>()) {
        if (!istSperrfeld(f)) continue;
        f->setAcceptDrops(false);
        f->setContextMenuPolicy(Qt::NoContextMenu);
    }
}

QMimeData* Adressenerfassung::ziehdaten(const QLineEdit* feld)
{
    auto* daten = new QMimeData;
    daten->setText(feld->text());
    return daten;
}

bool Adressenerfassung::istSperrfeld(const QWidget* w) const
{
    return w && w->window() == this && w->property("Tag").toString() == QStringLiteral("1");
}

bool Adressenerfassung::istAdressfeld(const QWidget* w) const
{
    if (!w) return false;
    if (w == Telefon1[1]) return true;
    for (const Feldspalte& f : adressfelder())
        if (f.feld == w) return true;
    for (QLineEdit* box : Personaldaten)
        if (box == w) return true;
    return false;
}

// --- typing -----------------------------------------------------------------

void Adressenerfassung::Form_KeyPress(int& taste)
{
    // Return and Escape for the default and cancel buttons never come here.
    QWidget* fokus = QApplication::focusWidget();
    if (taste == 27 || taste == 9 || taste == 127) return;
    if (istAdressfeld(fokus) && !schreibrecht(true)) {
        taste = 0;
        return;
    }
    if (!istSperrfeld(fokus)) return;
    if (!änderungBeginnen(true)) taste = 0;
}

bool Adressenerfassung::änderungBeginnen(bool getippt)
{
    const long a = adrNr();
    try {
        if (a == 1) {
            if (dialogs::meldung(QStringLiteral("Dieser Datensatz darf nicht geändert werden !\n"
                                                "Wollen Sie eine neue Adresse erfassen ?"),
                                 Knöpfe::jaNein, Symbol::keins, QStringLiteral("Achtung!"))
                == Knopf::ja)
                Neu_Click();
            return false;
        }
        if (AdresseGesperrt) return true;
        if (core::GetSperrinhaber(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), a) != QStringLiteral("0"))
            return false;
        if (!DatenGeändert) {
            // The edit starts from the stored state; the box typed into keeps
            // what was marked in it, so that the key replaces it.
            auto* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            const QString vorher = feld ? feld->text() : QString();
            const int anfang = feld ? feld->selectionStart() : -1;
            const int länge = feld ? feld->selectionLength() : 0;
            AdrNr_Change();
            if (feld && anfang >= 0 && feld->text() == vorher) feld->setSelection(anfang, länge);
            if (getippt && !istSperrfeld(QApplication::focusWidget())) return false;
        }
        DatenGeändert = true;
        if (!safe()) {
            // Another workstation took the row between test and take.
            DatenGeändert = false;
            AdresseGesperrt = false;
            core::GetSperrinhaber(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), a);
            return false;
        }
        return true;
    } catch (const DbFehler&) {
        // Passed over as every database failure of the typing handler: the
        // key is discarded, since nothing changes without the lock.
        return false;
    }
}

bool Adressenerfassung::rollenklickErlauben()
{
    if (!schreibrecht()) return false;
    return änderungBeginnen(false);
}

bool Adressenerfassung::safe()
{
    if (!core::DatensatzSperren(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), adrNr())) return false;
    StatusBar1->setzeText(2, QStringLiteral("Änderung nicht gespeichert!"));
    AdresseGesperrt = true;
    return true;
}

void Adressenerfassung::frei()
{
    core::EigeneSperrenFreigeben(QStringLiteral("Adressen"));
    StatusBar1->setzeText(2, QString());
}

void Adressenerfassung::Kunde_Click() { DatenGeändert = true; }
void Adressenerfassung::Lieferant_Click() { DatenGeändert = true; }
void Adressenerfassung::Check1_Click() { DatenGeändert = true; }
void Adressenerfassung::Check2_Click() { DatenGeändert = true; }
void Adressenerfassung::Check8_Click() { DatenGeändert = true; }

// --- menus that set their entries when they open ------------------------------

void Adressenerfassung::Bearbeiten_Click()
{
    Kopieren->setEnabled(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);
}

void Adressenerfassung::Kopieren_Click()
{
    if (auto* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget())) feld->copy();
}

void Adressenerfassung::Datensatz_Click()
{
    AdresseTermine->menuAction()->setEnabled(Personal->isChecked());
    AdresseMailen->setEnabled(!Compuserve->text().trimmed().isEmpty());
    AdresseHomepage->setEnabled(!BTX->text().trimmed().isEmpty());
}

// --- checks before the record shown is left ------------------------------------

void Adressenerfassung::keinSuchname()
{
    dialogs::meldung(QStringLiteral("Kein Suchname"), Knöpfe::ok, Symbol::ausruf, kWächter);
    Suchname->setText(QStringLiteral("Kein Suchname!!!!"));
    Suchname->setFocus();
    Suchname->selectAll();
}

bool Adressenerfassung::kundennummerPrüfen()
{
    const QString nummer = KundenNr->text().trimmed();
    if (nummer.isEmpty()) {
        KundenNr->setText(AdrNr->text());
        return true;
    }
    long long andere = 0;
    try {
        andere = db().einzelwert(QStringLiteral("SELECT Count(*) FROM Adressen WHERE AdressenID <> ? AND Trim(KundenNr) = ?"),
                                 {adrNr(), nummer})
                     .alsGanzzahl();
    } catch (const DbFehler&) {
        // Passed over as every failure before the window switches: the number is taken.
        andere = 0;
    }
    if (andere == 0) return true;
    dialogs::meldung(QStringLiteral("Kundennummer doppelt!\nDie Eingabe wird nicht gespeichert"), Knöpfe::ok,
                     Symbol::keins, QStringLiteral("Der Eingabewächter !"));
    KundenNr->setText(AdrNr->text());
    return false;
}

bool Adressenerfassung::suchnameUndKundennummerPrüfen()
{
    if (Suchname->text().trimmed().isEmpty()) {
        keinSuchname();
        return false;
    }
    return kundennummerPrüfen();
}

// --- the save -----------------------------------------------------------------

namespace {

// The caption by which the user knows an address field.
QString feldnameVon(const Adressenerfassung& f, const QLineEdit* feld)
{
    const QList<QPair<const QLineEdit*, const char*>> namen{
        {f.Suchname, "Suchname"},       {f.Anrede, "Anrede / Firma"},   {f.Vorname, "Vorname"},
        {f.Nam, "Name"},                {f.Straße, "Straße"},           {f.Hausnr, "Nr"},
        {f.PLZ, "PLZ"},                 {f.Ort, "Ort"},                 {f.Land, "Land"},
        {f.Telefon1[0], "Telefon 1"},   {f.Telefon2, "Telefon 2"},      {f.Telefon3, "Handy"},
        {f.Telefax, "Telefax"},         {f.BTX, "Internet"},            {f.Compuserve, "E-Mail"},
        {f.Zahlungsziel, "Zahlung"},    {f.Briefanrede, "Briefanrede"}, {f.Bank, "Bank"},
        {f.Kto, "Kto"},                 {f.BLZ, "BLZ"},                 {f.IBAN, "IBAN"},
        {f.BIC, "BIC"},                 {f.KundenNr, "Kundennr"},       {f.Kundenrabatt, "Rabatt (Kunde)"},
        {f.LieferantenNr, "Lieferantennr"}, {f.Lieferantenrabatt, "Rabatt (Lieferant)"}, {f.Text, "Text"}};
    for (const auto& n : namen)
        if (n.first == feld) return QString::fromUtf8(n.second);
    return feld->objectName();
}

} // namespace

// What the save writes. A value its column cannot take is not written: the
// column keeps what it held, the rest is stored, and the user is told which
// fields those are.
struct Adressenerfassung::Speicherwerte {
    data::GehalteneZeile zeile;           // Adressen, or Abteilungen for a department
    QList<data::Feldänderung> felder;     // the columns shown otherwise than read
    QStringList nichtGespeichert;         // the captions of the fields left out
    QHash<QString, Wert> stand;           // after a refusal: what the columns compared hold now
    // After a refusal by the staff data: their columns, and what those compared hold now.
    QList<data::Feldänderung> personal;
    QHash<QString, Wert> personalStand;
    // The staff data row was stored at another workstation after the load found none.
    bool personalUngelesen = false;
};

struct Adressenerfassung::Personalwerte {
    QList<data::Feldänderung> felder;     // every column; `gelesen` set for those that show what was read
    QStringList nichtGespeichert;
};

namespace {

// The columns a table has, with their text width (0: no text).
QHash<QString, int> spaltenbreiten(const QString& tabelle)
{
    QHash<QString, int> größe;
    for (const auto& f : db().felder(tabelle))
        größe.insert(f.name.toLower(), f.typ == platform::db::Feldtyp::Text ? f.größe : 0);
    return größe;
}

bool passt(const QString& text, int breite) { return breite <= 0 || text.size() <= breite; }

bool leer(const Wert& w) { return w.istNull() || w.alsText().trimmed().isEmpty(); }

} // namespace

QHash<QString, Wert> intern::personalLesen(long adressenID)
{
    QHash<QString, Wert> werte;
    auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Personaldaten WHERE AdrNr = ?"), {Wert(adressenID)});
    if (rs.eof()) return werte;
    for (const char* spalte : kPersonalspalten) werte.insert(QString::fromUtf8(spalte), rs.feld(QString::fromUtf8(spalte)));
    return werte;
}

bool Adressenerfassung::Speichern_Click()
{
    const long a = adrNr();
    if (const std::optional<bool> ergebnis = speichernPrüfen(a)) return *ergebnis;

    Speicherwerte w;
    Speicherausgang ausgang = Speicherausgang::geschrieben;
    try {
        w = speicherwerte(a);
        ausgang = speicherwerteSchreiben(a, w);
    } catch (const DbFehler& fehler) {
        // Nothing is stored; the changes stay on screen under the lock.
        dialogs::fehlerMelden(fehler, {.einleitung = QStringLiteral("Die Änderungen wurden nicht gespeichert:"),
                                       .symbol = Symbol::kritisch,
                                       .titel = kWächter});
        return false;
    }

    if (ausgang == Speicherausgang::gesperrt) {
        // Gone back with nothing written; the holder is named now.
        (void)core::GetSperrinhaber(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), a);
        return false;
    }
    if (ausgang == Speicherausgang::geändert) {
        geändertGemeldet(w);
        return false;
    }
    ListeAktuell();
    if (ausgang == Speicherausgang::fehlt) {
        // Deleted at another workstation meanwhile: there is nothing to store into.
        änderungAblegen();
        dialogs::meldung(QStringLiteral("Der Datensatz ist nicht mehr vorhanden.\nDie Änderungen wurden nicht gespeichert."),
                         Knöpfe::ok, Symbol::ausruf, kWächter);
        return true;
    }
    if (!w.nichtGespeichert.isEmpty()) {
        // Stored except these fields: the record stays changed and locked so
        // that the user can correct them and save again.
        dialogs::meldung(QStringLiteral("Nicht gespeichert: ") + w.nichtGespeichert.join(QStringLiteral(", ")) +
                             QStringLiteral("\nDiese Felder behalten ihren bisherigen Inhalt."),
                         Knöpfe::ok, Symbol::ausruf, kWächter);
        return false;
    }
    änderungAblegen();
    return true;
}

void Adressenerfassung::geändertGemeldet(const Speicherwerte& w)
{
    // Gone back with nothing written. A field another workstation changed
    // meanwhile shows what is stored now and counts as read so; the other
    // fields keep what was typed, and the record stays changed and locked.
    dialogs::meldung(w.zeile.tabelle == QStringLiteral("Adressen")
                         ? QStringLiteral("Die Adresse wurde inzwischen an einem anderen Arbeitsplatz geändert!")
                         : QStringLiteral("Der Ansprechpartner wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
                     Knöpfe::ok, Symbol::ausruf, kWächter);
    if (adresseGelesen_.tabelle != w.zeile.tabelle || adresseGelesen_.id != w.zeile.id) return;
    for (const data::Feldänderung& f : w.felder) {
        const auto jetzt = w.stand.constFind(f.feld);
        if (jetzt == w.stand.cend() || !f.gelesen || data::gleicherFeldwert(*jetzt, *f.gelesen)) continue;
        adresseGelesen_.werte.insert(f.feld, *jetzt);
        for (const Feldspalte& feld : adressfelder())
            if (QString::fromUtf8(feld.spalte) == f.feld) {
                spalteZeigen(feld, *jetzt);
                adresseGelesen_.gezeigt.insert(f.feld, feld.feld->text());
            }
        for (const Rollenspalte& r : rollenfelder())
            if (QString::fromUtf8(r.spalte) == f.feld) {
                const QSignalBlocker still(r.feld);  // shown as stored, not a click
                r.feld->setChecked(jetzt->alsBool());
                adresseGelesen_.gezeigt.insert(f.feld, r.feld->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
            }
    }
    if (w.personalUngelesen) {
        // The row stored elsewhere counts as read now: each box shows what it
        // holds, except one typed into whose column is still empty there.
        QHash<QString, Wert> jetzt;
        try {
            jetzt = personalLesen(w.zeile.id);
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
        }
        if (jetzt.isEmpty()) return;
        QStringList getippt;
        for (const QLineEdit* box : Personaldaten) getippt << box->text();
        personalAlsGelesenZeigen(w.zeile.id, jetzt);
        for (int i = 0; i <= 10; ++i)
            if (!getippt[i].trimmed().isEmpty() && leer(jetzt.value(QString::fromUtf8(kPersonalspalten[i]))))
                Personaldaten[i]->setText(getippt[i]);
        return;
    }
    if (personalGelesen_.tabelle != QStringLiteral("Personaldaten") || personalGelesen_.id != w.zeile.id) return;
    for (const data::Feldänderung& f : w.personal) {
        const auto jetzt = w.personalStand.constFind(f.feld);
        if (jetzt == w.personalStand.cend() || !f.gelesen || data::gleicherFeldwert(*jetzt, *f.gelesen)) continue;
        personalGelesen_.werte.insert(f.feld, *jetzt);
        for (int i = 0; i <= 10; ++i)
            if (QString::fromUtf8(kPersonalspalten[i]) == f.feld) {
                personalZeigen(i, *jetzt);
                personalGelesen_.gezeigt.insert(f.feld, Personaldaten[i]->text());
            }
    }
}

void Adressenerfassung::änderungAblegen()
{
    frei();
    DatenGeändert = false;
    AdresseGesperrt = false;
}

std::optional<bool> Adressenerfassung::speichernPrüfen(long a)
{
    if (a == 1 || !DatenGeändert) return true;
    if (dialogs::meldung(QStringLiteral("Daten geändert!\nÄnderungen speichern?"), Knöpfe::jaNein, Symbol::frage,
                         kWächter)
        != Knopf::ja) {
        änderungAblegen();
        return true;
    }
    // Changes are stored only with the write right (the message says why not).
    if (!schreibrecht()) {
        änderungAblegen();
        return true;
    }
    if (Suchname->text().trimmed().isEmpty()) {
        keinSuchname();
        return false;
    }
    if (!kundennummerPrüfen()) return false;

    // Only the holder of the address's lock writes it.
    if (!AdresseGesperrt) {
        bool genommen = false;
        try {
            if (core::GetSperrinhaber(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), a) != QStringLiteral("0"))
                return false;
            genommen = safe();
        } catch (const DbFehler& f) {
            // The lock cannot be read or taken: the changes stay on screen.
            dialogs::fehlerMelden(f);
            return false;
        }
        if (!genommen) {
            // The row is gone: nothing to store.
            ListeAktuell();
            änderungAblegen();
            return true;
        }
    }
    return std::nullopt;
}

Adressenerfassung::Speicherwerte Adressenerfassung::speicherwerte(long a) const
{
    const long abteilung = abteilungNr();
    Speicherwerte w;
    w.zeile = abteilung > 0 ? data::GehalteneZeile{QStringLiteral("Abteilungen"), QStringLiteral("AbteilungID"), abteilung, {},
                                                   QString(), false}
                            : adresseVon(a);
    // The row as read when the change began; a field that shows what the
    // load put there is not written (another workstation's change to it stays).
    const bool gelesen = adresseGelesen_.tabelle == w.zeile.tabelle && adresseGelesen_.id == w.zeile.id;
    auto unverändert = [&](const QString& spalte, const QString& gezeigt) {
        return gelesen && adresseGelesen_.gezeigt.contains(spalte) && adresseGelesen_.gezeigt.value(spalte) == gezeigt;
    };
    auto setze = [&](const QString& spalte, const Wert& wert) {
        std::optional<Wert> alt;
        if (gelesen && adresseGelesen_.werte.contains(spalte)) alt = adresseGelesen_.werte.value(spalte);
        w.felder << data::Feldänderung{spalte, wert, alt};
    };
    const QHash<QString, int> größe = spaltenbreiten(w.zeile.tabelle);
    for (const Feldspalte& f : adressfelder()) {
        const QString spalte = QString::fromUtf8(f.spalte);
        if (!größe.contains(spalte.toLower())) continue;  // a column the table lacks
        if (unverändert(spalte, f.feld->text())) continue;
        const int breite = größe.value(spalte.toLower());
        QString text = f.feld == Suchname ? Suchname->text() : f.feld->text().trimmed();
        if (f.feld == Kundenrabatt || f.feld == Lieferantenrabatt) {
            if (text.isEmpty()) {
                setze(spalte, 0.0);
                continue;
            }
            bool zahl = false;
            const double rabatt = text.count(QLatin1Char(',')) <= 1
                                      ? QLocale::c().toDouble(text.replace(QLatin1Char(','), QLatin1Char('.')), &zahl)
                                      : 0.0;
            if (zahl)
                setze(spalte, rabatt);
            else
                w.nichtGespeichert << feldnameVon(*this, f.feld);
            continue;
        }
        if (f.feld != Suchname && f.feld != KundenNr) text = leerAlsBlank(text);
        if (passt(text, breite))
            setze(spalte, text);
        else
            w.nichtGespeichert << feldnameVon(*this, f.feld);
    }
    for (const Rollenspalte& r : rollenfelder()) {
        const QString spalte = QString::fromUtf8(r.spalte);
        if (!größe.contains(spalte.toLower())) continue;
        if (unverändert(spalte, r.feld->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))) continue;
        setze(spalte, r.feld->isChecked());
    }
    return w;
}

Adressenerfassung::Personalwerte Adressenerfassung::personalwerte() const
{
    const QHash<QString, int> größe = spaltenbreiten(QStringLiteral("Personaldaten"));
    const bool gelesen = personalGelesen_.tabelle == QStringLiteral("Personaldaten") && personalGelesen_.id == adrNr();
    Personalwerte p;
    auto setze = [&](const QString& spalte, const Wert& wert, int box) {
        std::optional<Wert> alt;
        if (gelesen && personalGelesen_.werte.contains(spalte)) alt = personalGelesen_.werte.value(spalte);
        // A box that shows what the load put there keeps the value read; one
        // typed into is written only over the value read.
        const bool unverändert = alt && personalGelesen_.gezeigt.value(spalte) == Personaldaten[box]->text();
        p.felder << data::Feldänderung{spalte, unverändert ? *alt : wert, alt};
    };
    // Typed with points; a comma is read as the point too.
    QString datum = Personaldaten[0]->text().trimmed();
    datum.replace(QLatin1Char(','), QLatin1Char('.'));
    if (const auto geburt = data::lesen::datumAusText(datum))
        setze(QStringLiteral("Geburtsdatum"), Wert(*geburt), 0);
    else if (!datum.isEmpty())
        p.nichtGespeichert << Personallabel[0]->text();
    for (int i = 1; i <= 10; ++i) {
        const QString spalte = QString::fromUtf8(kPersonalspalten[i]);
        // The social insurance number as typed; the others an empty text as a blank.
        const QString text = i == 10 ? Personaldaten[i]->text() : leerAlsBlank(Personaldaten[i]->text());
        if (!passt(text, größe.value(spalte.toLower()))) {
            p.nichtGespeichert << Personallabel[i]->text();
            continue;
        }
        setze(spalte, Wert(text), i);
    }
    return p;
}

Adressenerfassung::Speicherausgang Adressenerfassung::speicherwerteSchreiben(long a, Speicherwerte& w)
{
    platform::db::Transaktion t(db());
    // The address under its lock (this workstation's), a contact person under
    // the address's; each column only while it holds the value read.
    data::Schreibausgang ausgang = data::Schreibausgang::geschrieben;
    try {
        // With no column of its own changed the row is still checked (its
        // key holds its value already, so nothing is written by it): the
        // staff data are stored only with their address, and under its lock.
        QList<data::Feldänderung> felder = w.felder;
        if (felder.isEmpty()) felder << data::Feldänderung{w.zeile.schlüssel, Wert(static_cast<long long>(w.zeile.id))};
        ausgang = data::felderSchreiben(db(), w.zeile, felder, w.zeile.tabelle == QStringLiteral("Adressen"), &w.stand);
    } catch (const DbFehler& f) {
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) return Speicherausgang::fehlt;
        throw;
    }
    if (ausgang == data::Schreibausgang::gesperrt) return Speicherausgang::gesperrt;
    if (ausgang == data::Schreibausgang::geändert) return Speicherausgang::geändert;

    QList<data::Feldänderung> personalGespeichert;
    QHash<QString, Wert> personalNachher;  // a row stored elsewhere, as it is after the write
    if (Personal->isChecked()) {
        // The staff data are read with the address row in hand: the fields
        // changed over the row there, or a new row with all of them.
        const Personalwerte p = personalwerte();
        w.nichtGespeichert << p.nichtGespeichert;
        const data::GehalteneZeile personal{QStringLiteral("Personaldaten"), QStringLiteral("AdrNr"), a, {}, QString(), false};
        if (data::zeileVorhanden(db(), personal)) {
            const bool gelesen = personalGelesen_.tabelle == QStringLiteral("Personaldaten") && personalGelesen_.id == a;
            // Without a row read (the load found none, another workstation
            // has stored it since) the boxes showed nothing: an empty one
            // writes nothing into that row, a typed one only where its
            // column is still empty there.
            const QHash<QString, Wert> dort = gelesen ? QHash<QString, Wert>() : personalLesen(a);
            QList<data::Feldänderung> geänderte;
            for (const data::Feldänderung& f : p.felder) {
                if (gelesen) {
                    if (!f.gelesen || !data::gleicherFeldwert(*f.gelesen, f.neu)) geänderte << f;
                } else if (!leer(f.neu)) {
                    const Wert jetzt = dort.value(f.feld);
                    geänderte << data::Feldänderung{f.feld, f.neu, leer(jetzt) ? jetzt : Wert()};
                }
            }
            if (data::felderSchreiben(db(), personal, geänderte, false, &w.personalStand) != data::Schreibausgang::geschrieben) {
                // The address went back with it: its columns have not moved.
                w.stand.clear();
                w.personal = p.felder;
                w.personalUngelesen = !gelesen;
                return Speicherausgang::geändert;
            }
            if (!gelesen) personalNachher = personalLesen(a);
        } else {
            QStringList namen, stellen;
            QList<Wert> werte;
            for (const data::Feldänderung& f : p.felder) {
                namen << QStringLiteral("[%1]").arg(f.feld);
                stellen << QStringLiteral("?");
                werte << f.neu;
            }
            namen << QStringLiteral("AdrNr");
            stellen << QStringLiteral("?");
            werte << Wert(a);
            db().ausführen(QStringLiteral("INSERT INTO Personaldaten (%1) VALUES (%2)")
                               .arg(namen.join(QStringLiteral(", ")), stellen.join(QStringLiteral(", "))),
                           werte);
        }
        for (int i = 1; i <= 9; ++i)
            if (Personaldaten[i]->text().isEmpty()) Personaldaten[i]->setText(QStringLiteral(" "));
        personalGespeichert = p.felder;
    }
    t.bestätigen();
    // What was written counts as read: a save that leaves fields out keeps
    // the record changed, and a field typed back afterwards is written again.
    if (adresseGelesen_.tabelle == w.zeile.tabelle && adresseGelesen_.id == w.zeile.id)
        for (const data::Feldänderung& f : w.felder) {
            adresseGelesen_.werte.insert(f.feld, w.stand.value(f.feld, f.neu));
            for (const Feldspalte& feld : adressfelder())
                if (QString::fromUtf8(feld.spalte) == f.feld) adresseGelesen_.gezeigt.insert(f.feld, feld.feld->text());
            for (const Rollenspalte& r : rollenfelder())
                if (QString::fromUtf8(r.spalte) == f.feld)
                    adresseGelesen_.gezeigt.insert(f.feld, r.feld->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        }
    if (!personalGespeichert.isEmpty()) {
        personalGelesen_ = {QStringLiteral("Personaldaten"), a, personalNachher};
        if (personalNachher.isEmpty())
            for (const data::Feldänderung& f : personalGespeichert) personalGelesen_.werte.insert(f.feld, f.neu);
        for (int i = 0; i <= 10; ++i) {
            const QString spalte = QString::fromUtf8(kPersonalspalten[i]);
            // A box left empty over a row stored elsewhere shows what that row holds.
            if (personalNachher.contains(spalte) && Personaldaten[i]->text().trimmed().isEmpty())
                personalZeigen(i, personalNachher.value(spalte));
            if (personalGelesen_.werte.contains(spalte)) personalGelesen_.gezeigt.insert(spalte, Personaldaten[i]->text());
        }
    }
    return Speicherausgang::geschrieben;
}

// --- leaving the window --------------------------------------------------------

using platform::controls::zeigen;

void Adressenerfassung::Schließen_Click()
{
    if (!suchnameUndKundennummerPrüfen()) return;
    if (!Speichern_Click()) return;
    anAuftrag->hide();
    if (auto* auftrag = ctl::fenster(QStringLiteral("Auftragserfassung"))) zeigen(auftrag);
    entladen();
}

void Adressenerfassung::DateiSchaltzentrale_Click()
{
    if (DatenGeändert) {
        if (!kundennummerPrüfen()) return;
        if (!Speichern_Click()) return;
    }
    frei();
    anAuftrag->hide();
    entladen();
    if (auto* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) zeigen(menü);
}

void Adressenerfassung::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    if (art != ctl::Entladeart::Benutzer) return;
    if (!Speichern_Click()) {
        abbrechen = true;  // a refused save keeps the window with its changes
        return;
    }
    if (auto* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) zeigen(menü);
    if (ctl::istGeladen(QStringLiteral("Auftragserfassung"))) ctl::fenster(QStringLiteral("Auftragserfassung"))->hide();
}

bool Adressenerfassung::vorDemProgrammende()
{
    return Speichern_Click();
}

void Adressenerfassung::Form_Unload()
{
    // Whatever way the window goes, no lock of this workstation outlives it.
    frei();
    mitarbeiterBeenden();
    Timer1->stop();
}

} // namespace addresses
