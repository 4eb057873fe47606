// Editing the record shown: the write right on every key of an address field,
// the record lock taken by the first change, the discount and birth-date key
// rules, dragging a field's text out, the role boxes, the save, and the ways
// out of the window.
#include "addresses/adressenerfassung.h"

#include "addresses/intern.h"
#include "data/hilfen.h"
#include "data/lesen.h"
#include "data/zahlwert.h"
#include "orders/auftragserfassung.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/statusleiste.h"
#include "platform/dialogs/dialoge.h"
#include "shell/sperren.h"
#include "shell/zustand.h"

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
#include <QSet>
#include <QStringList>
#include <QTimer>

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
            if (!schreibrecht()) return true;
            if (e->key() == Qt::Key_Delete && f_->istSperrfeld(w) && !f_->änderungBeginnen(true)) return true;
            return false;
        }
        if (w == f_->Kundenrabatt || w == f_->Lieferantenrabatt) {
            // Digits, the decimal comma and Backspace; a point is taken as the comma.
            const QChar z = text.at(0);
            if (z.isDigit() && z.unicode() < 128) return false;
            if (z == QLatin1Char(',') || z == QLatin1Char('\b')) return false;
            if (z == QLatin1Char('.')) static_cast<QLineEdit*>(w)->insert(QStringLiteral(","));
            return true;
        }
        if (w == f_->Personaldaten[0] && text == QStringLiteral(".")) {
            f_->Personaldaten[0]->insert(QStringLiteral(","));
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
    for (QWidget* w : felder) w->installEventFilter(wächter);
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
    QWidget* fokus = QApplication::focusWidget();
    if (taste == 27) {
        if (abbruchknopf_ && abbruchknopf_->isVisible() && abbruchknopf_->isEnabled()) {
            taste = 0;
            abbruchknopf_->click();
        }
        return;
    }
    if (taste == 9 || taste == 127) return;
    if (taste == 13 && fokus != Liste && standardknopf_ && standardknopf_->isVisible() && standardknopf_->isEnabled()) {
        taste = 0;
        standardknopf_->click();
        return;
    }
    if (istAdressfeld(fokus) && !schreibrecht()) {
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
        if (shell::GetSperrinhaber(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), a) != QStringLiteral("0"))
            return false;
        if (!DatenGeändert) {
            // The edit starts from the stored state.
            AdrNr_Change();
            if (getippt && !istSperrfeld(QApplication::focusWidget())) return false;
        }
        DatenGeändert = true;
        if (!safe()) {
            // Another workstation took the row between test and take.
            DatenGeändert = false;
            AdresseGesperrt = false;
            shell::GetSperrinhaber(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), a);
            return false;
        }
        return true;
    } catch (const DbFehler&) {
        return false;  // the lock cannot be read: no change without it
    }
}

bool Adressenerfassung::rollenklickErlauben()
{
    if (!schreibrecht()) return false;
    return änderungBeginnen(false);
}

bool Adressenerfassung::safe()
{
    const long a = adrNr();
    shell::DatensatzSperren(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), a);
    bool genommen = false;
    try {
        genommen = db().einzelwert(QStringLiteral("SELECT gesperrt FROM Adressen WHERE AdressenID = ?"), {a}).alsText()
                   == shell::zustand().Arbeitsplatzname;
    } catch (const DbFehler&) {
        genommen = false;
    }
    if (!genommen) return false;
    StatusBar1->setzeText(2, QStringLiteral("Änderung nicht gespeichert!"));
    AdresseGesperrt = true;
    return true;
}

void Adressenerfassung::frei()
{
    shell::EigeneSperrenFreigeben(QStringLiteral("Adressen"));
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
        andere = 0;  // passed over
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

bool Adressenerfassung::Speichern_Click()
{
    const long a = adrNr();
    if (a == 1 || !DatenGeändert) return true;

    auto ablegen = [this] {
        frei();
        DatenGeändert = false;
        AdresseGesperrt = false;
    };
    if (dialogs::meldung(QStringLiteral("Daten geändert!\nÄnderungen speichern?"), Knöpfe::jaNein, Symbol::frage,
                         kWächter)
        != Knopf::ja) {
        ablegen();
        return true;
    }
    // Changes are stored only with the write right (the message says why not).
    if (!schreibrecht()) {
        ablegen();
        return true;
    }
    if (Suchname->text().trimmed().isEmpty()) {
        keinSuchname();
        return false;
    }
    if (!kundennummerPrüfen()) return false;

    // Only the holder of the address's lock writes it.
    if (!AdresseGesperrt) {
        try {
            if (shell::GetSperrinhaber(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), a) != QStringLiteral("0"))
                return false;
        } catch (const DbFehler&) {
            return false;
        }
        if (!safe()) {
            // The row is gone: nothing to store.
            ListeAktuell();
            ablegen();
            return true;
        }
    }

    const long abteilung = abteilungNr();
    const QString tabelle = abteilung > 0 ? QStringLiteral("Abteilungen") : QStringLiteral("Adressen");
    try {
        QSet<QString> vorhanden;
        for (const auto& f : db().felder(tabelle)) vorhanden.insert(f.name.toLower());
        QStringList zuweisungen;
        QList<Wert> werte;
        auto setze = [&](const QString& spalte, const Wert& wert) {
            if (!vorhanden.contains(spalte.toLower())) return;  // a column an older table lacks
            zuweisungen << QStringLiteral("[%1] = ?").arg(spalte);
            werte << wert;
        };
        for (const Feldspalte& f : adressfelder()) {
            const QString spalte = QString::fromUtf8(f.spalte);
            if (f.feld == Suchname)
                setze(spalte, Suchname->text());
            else if (f.feld == Kundenrabatt || f.feld == Lieferantenrabatt)
                setze(spalte, f.feld->text().trimmed().isEmpty() ? 0.0 : data::GetZahlwert(f.feld->text()));
            else
                setze(spalte, leerAlsBlank(f.feld->text().trimmed()));
        }
        for (const Rollenspalte& r : rollenfelder()) setze(QString::fromUtf8(r.spalte), r.feld->isChecked());

        platform::db::Transaktion t(db());
        werte << Wert(abteilung > 0 ? abteilung : a);
        db().ausführen(QStringLiteral("UPDATE [%1] SET %2 WHERE [%3] = ?")
                           .arg(tabelle, zuweisungen.join(QStringLiteral(", ")),
                                abteilung > 0 ? QStringLiteral("AbteilungID") : QStringLiteral("AdressenID")),
                       werte);

        if (Personal->isChecked()) {
            QStringList spalten{QStringLiteral("Geburtsort"),   QStringLiteral("Geburtsland"),
                                QStringLiteral("Staatsangehörigkeit"), QStringLiteral("Religion"),
                                QStringLiteral("Familienstand"), QStringLiteral("Kinder"),
                                QStringLiteral("Steuerklasse"),  QStringLiteral("Identnummer"),
                                QStringLiteral("Krankenversicherung")};
            QList<Wert> personal;
            for (int i = 1; i <= 9; ++i) personal << Wert(leerAlsBlank(Personaldaten[i]->text()));
            spalten << QStringLiteral("SozVersNr");
            personal << Wert(leerAlsBlank(Personaldaten[10]->text()));
            QString datum = Personaldaten[0]->text();
            datum.replace(QLatin1Char(','), QLatin1Char('.'));
            if (const auto geburt = data::lesen::datumAusText(datum)) {
                spalten << QStringLiteral("Geburtsdatum");
                personal << Wert(*geburt);
            }
            QStringList sätze;
            for (const QString& s : spalten) sätze << QStringLiteral("[%1] = ?").arg(s);
            QList<Wert> mitAdresse = personal;
            mitAdresse << Wert(a);
            const int geändert = db().ausführen(
                QStringLiteral("UPDATE Personaldaten SET %1 WHERE AdrNr = ?").arg(sätze.join(QStringLiteral(", "))),
                mitAdresse);
            if (geändert == 0) {
                QStringList namen, stellen;
                for (const QString& s : spalten) {
                    namen << QStringLiteral("[%1]").arg(s);
                    stellen << QStringLiteral("?");
                }
                namen << QStringLiteral("AdrNr");
                stellen << QStringLiteral("?");
                db().ausführen(QStringLiteral("INSERT INTO Personaldaten (%1) VALUES (%2)")
                                   .arg(namen.join(QStringLiteral(", ")), stellen.join(QStringLiteral(", "))),
                               mitAdresse);
            }
        }
        t.bestätigen();
    } catch (const DbFehler&) {
        // passed over: the row keeps what it held
    }

    ListeAktuell();
    ablegen();
    return true;
}

// --- leaving the window --------------------------------------------------------

namespace {

void zeigen(QWidget* f)
{
    f->show();
    f->raise();
    f->activateWindow();
}

} // namespace

void Adressenerfassung::Schließen_Click()
{
    if (!suchnameUndKundennummerPrüfen()) return;
    if (!Speichern_Click()) return;
    anAuftrag->hide();
    if (auto* auftrag = orders::auftragsfenster()) zeigen(auftrag);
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
    if (ctl::istGeladen(QStringLiteral("Auftragserfassung"))) orders::auftragsfenster()->hide();
}

void Adressenerfassung::Form_Unload()
{
    // Whatever way the window goes, no lock of this workstation outlives it.
    frei();
    Timer1->stop();
}

} // namespace addresses
