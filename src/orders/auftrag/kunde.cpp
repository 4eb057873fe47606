// The customer and contact person of the order, the choice panel that also
// serves the venue, the way to the address window, the info text and the
// e-mail field; and the write of a new customer, contact person or venue
// into the order.
#include "orders/auftrag/auftragserfassung.h"

#include "orders/auftrag/intern.h"
#include "core/rechte.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace orders {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

const QString kKunde = QStringLiteral("Kunde");
const QString kAnsprech = QStringLiteral("Ansprech");
const QString kVenue = QStringLiteral("Venue");

// A double click on the e-mail field, which the control does not report itself.
class Auswahlwächter : public QObject {
public:
    explicit Auswahlwächter(Auftragserfassung* f) : QObject(f), f_(f) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (objekt == f_->Text8 && e->type() == QEvent::MouseButtonDblClick) f_->Text8_DblClick();
        return false;
    }

private:
    Auftragserfassung* f_;
};

} // namespace

void Auftragserfassung::auswahlAufbauen()
{
    // Dark grey with a yellow caption in Comic Sans MS 12 bold; the controls
    // inside keep their own fonts.
    QFont titel(QStringLiteral("Comic Sans MS"), 12);
    titel.setBold(true);
    Frame2->setFont(titel);
    List2 = ctl::neu<QListWidget>(Frame2, QStringLiteral("List2"), 360, 420, 3285, 4785);
    QFont liste(QStringLiteral("Arial"), 9);
    liste.setBold(true);
    List2->setFont(liste);
    ctl::fürVersteckteIdsEinrichten(List2);
    Label5 = ctl::neu<QLabel>(Frame2, QStringLiteral("Label5"), 360, 5280, 3285, 255);
    Label5->setText(QStringLiteral("Auswahl durch Doppelclick"));
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setFont(QApplication::font());
    Label5->setStyleSheet(QStringLiteral("color: white;"));
    Command5 = ctl::neu<QPushButton>(Frame2, QStringLiteral("Command5"), 1080, 5700, 1845, 495);
    Command5->setText(QStringLiteral("Abbrechen"));
    Command5->setAutoDefault(false);
    Command5->setFont(QApplication::font());

    // The info text is shown, not edited: the save does not store it.
    AdressenText->setReadOnly(true);
}

void Auftragserfassung::zuordnungenVerbinden()
{
    using A = Auftragserfassung;
    connect(AdressenID, &QLineEdit::textChanged, this, &A::AdressenID_Change);
    connect(AbteilungID, &ctl::Beschriftung::textGeaendert, this, &A::AbteilungID_Change);
    connect(SaalNr, &QLineEdit::textChanged, this, &A::SaalNr_Change);
    connect(Kundenauswahl, &QPushButton::clicked, this, &A::Kundenauswahl_Click);
    connect(Command4, &QPushButton::clicked, this, &A::Command4_Click);
    connect(SaalAuswahl, &QPushButton::clicked, this, &A::SaalAuswahl_Click);
    connect(List2, &QListWidget::itemDoubleClicked, this, &A::List2_DblClick);
    connect(Command5, &QPushButton::clicked, this, &A::Command5_Click);
    connect(Adressesuchen, &QAction::triggered, this, &A::Adressesuchen_Click);
    connect(Saalsuche, &QAction::triggered, this, &A::Saalsuche_Click);
    connect(AdressenTextAnzeigen, &QPushButton::clicked, this, &A::AdressenTextAnzeigen_Click);
    connect(AdressenTextSchließen, &QPushButton::clicked, this, &A::AdressenTextSchließen_Click);
    ereignisfilterEinbauen(Text8, new Auswahlwächter(this));
    // The choice list opens with its first entry chosen; Enter takes it.
    auswahllisteEinrichten(List2, [this] { List2_KeyPress(13); });
}

// --- the customer and the contact person shown --------------------------------------

void Auftragserfassung::kundenfelderSchützen(bool nurLesen)
{
    for (const Feldspalte& f : kundenfelder()) f.feld->setReadOnly(nurLesen);
}

Zeilenanzeige::Zeilenanzeige(const QString& tabelle, const QString& schlüssel, long id, const QString& bereich)
{
    ladeschritt([&] { lesen_ = core::istBerechtigt(bereich, 1, false) != 0; });
    ladeschritt([&] {
        rs_ = db().öffneRecordset(QStringLiteral("SELECT * FROM [%1] WHERE [%2] = ?").arg(tabelle, schlüssel), {id});
        da_ = !rs_.eof();
    });
}

QString Zeilenanzeige::text(const QString& spalte, const QString& fürNull) const
{
    if (!da_) return fürNull;
    const Wert w = rs_.feld(spalte);
    return w.istNull() ? fürNull : w.alsText();
}

QVariant Zeilenanzeige::wert(const QString& spalte) const { return da_ ? vergleichswert(rs_.feld(spalte)) : QVariant(); }

QString Zeilenanzeige::geschützt(const QString& spalte, const QString& fürNull) const
{
    return lesen_ ? text(spalte, fürNull) : QString();
}

void Auftragserfassung::kundenfelderZeigen(const QString& tabelle, const QString& schlüssel, long id)
{
    // No data of another address stays in the fields without the read right.
    const Zeilenanzeige zeile(tabelle, schlüssel, id, QStringLiteral("Adressen"));
    for (const Feldspalte& f : kundenfelder()) {
        const QString spalte = QString::fromUtf8(f.spalte);
        if (f.feld == AdressenSuchname)
            f.feld->setText(zeile.text(spalte, QString()));
        else
            f.feld->setText(zeile.geschützt(spalte, f.feld == AdressenHandy ? QString() : QStringLiteral(" ")));
    }
    Anrede->setText(zeile.geschützt(QStringLiteral("Firma"), QString()).trimmed());
    AdressenZahlung->setText(zeile.geschützt(QStringLiteral("Zahlung"), QString()).trimmed());
    ctl::setzeText(AdressenText, zeile.geschützt(QStringLiteral("Text"), QString()));
    // Only the customer's own fields are ever saved from here.
    kundeGelesen_ = {};
    if (tabelle != QStringLiteral("Adressen")) return;
    kundeGelesen_.id = id;
    for (const Feldspalte& f : kundenfelder()) {
        const QString spalte = QString::fromUtf8(f.spalte);
        kundeGelesen_.werte.insert(spalte, zeile.wert(spalte));
        kundeGelesen_.gezeigt.insert(spalte, f.feld->text());
    }
}

void Auftragserfassung::stammfelderNeuLesen(bool saal)
{
    const intern::Schreibmarke marke;
    if (saal)
        saalfelderZeigen(saalNr());
    else
        kundenfelderZeigen(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), adressenNr());
}

void Auftragserfassung::AdressenID_Change()
{
    const long id = adressenNr();
    kundenfelderZeigen(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), id);
    // A contact person still named is shown next, by AbteilungID's change.
    kundenfelderSchützen(AbteilungID->text().trimmed().toLong() != 0);
    Geändert[1] = false;
    ladeschritt([&] { Command4->setEnabled(data::istAnsprechpartnerVorhanden(static_cast<std::int32_t>(id))); });
    data::ListeFüllen(List6[1],
                      QStringLiteral("SELECT Name, LinkID FROM Links WHERE gelöscht = False AND HerkunftID = 11 "
                                     "AND BezugID = ? ORDER BY Name"),
                      {id}, QStringLiteral("Name"), QStringLiteral("LinkID"));
    aktuellenAuftragFüllen();
}

void Auftragserfassung::AbteilungID_Change()
{
    const long c = AbteilungID->text().trimmed().toLong();
    if (c == 0) {
        AdressenID_Change();  // the customer's own data again
        return;
    }
    kundenfelderZeigen(QStringLiteral("Abteilungen"), QStringLiteral("AbteilungID"), c);
    // The fields hold the contact person's data now: the save of the
    // customer must not take them for the customer's.
    kundenfelderSchützen(true);
    aktuellenAuftragFüllen();
}

// --- writing the choice into the order ---------------------------------------------

bool Auftragserfassung::zuordnungSetzen(const QString& spalte, long id)
{
    const bool saal = spalte == QStringLiteral("SaalNr");
    // What was typed into the fields of the customer or venue shown goes
    // into its row before another one is shown.
    if ((saal ? Geändert[2] : Geändert[1]) && !Speichern()) return false;
    if (!schreibrecht()) return false;
    const long n = auftragNr();
    if (n > 0) {
        try {
            // The order's lock for the write, freed afterwards unless this
            // workstation held it already.
            const core::Sperrwächter sperre(kAuftrag, QStringLiteral("AuftragNr"), n);
            if (!sperre.gehalten()) {
                // Another workstation holds it (the lock message tells who), or it is gone.
                if (core::GetSperrinhaber(kAuftrag, QStringLiteral("AuftragNr"), n) == QStringLiteral("0"))
                    dialogs::meldung(QStringLiteral("Der Auftrag ist nicht mehr vorhanden."), dialogs::Knöpfe::ok,
                                     dialogs::Symbol::ausruf, QStringLiteral("Der Eingabewächter"));
                return false;
            }
            // Another customer has none of the previous one's contact persons.
            const QString sql = spalte == QStringLiteral("AdressenID")
                                    ? QStringLiteral("UPDATE Verleihaufträge SET AdressenID = ?, Ansprech = 0 WHERE AuftragNr = ? AND ")
                                    : QStringLiteral("UPDATE Verleihaufträge SET [%1] = ? WHERE AuftragNr = ? AND ").arg(spalte);
            // The chosen row is tested with the write: another workstation may
            // have deleted it since it was listed (a contact person is the
            // shown customer's only), and the order as well. What refused is
            // told once the transaction has gone back.
            QString fehlt;
            {
                platform::db::Transaktion t(db());
                const auto da = [&](const QString& abfrage, const QList<Wert>& werte) {
                    return !db().einzelwert(abfrage, werte).istNull();
                };
                if (saal && !da(QStringLiteral("SELECT SaalNr FROM Säle WHERE SaalNr = ?"), {id}))
                    fehlt = QStringLiteral("Der Veranstaltungsort ist nicht mehr vorhanden.");
                else if (spalte == QStringLiteral("AdressenID") &&
                         !da(QStringLiteral("SELECT AdressenID FROM Adressen WHERE AdressenID = ?"), {id}))
                    fehlt = QStringLiteral("Die Adresse ist nicht mehr vorhanden.");
                else if (spalte == QStringLiteral("Ansprech") &&
                         !da(QStringLiteral("SELECT AbteilungID FROM Abteilungen WHERE AbteilungID = ? AND AdressenID = ?"),
                             {id, adressenNr()}))
                    fehlt = QStringLiteral("Der Ansprechpartner ist nicht mehr vorhanden.");
                else if (db().ausführen(sql + core::freiOderEigen(), {id, n, core::zustand().Arbeitsplatzname}) != 1)
                    fehlt = QStringLiteral("Der Auftrag ist nicht mehr vorhanden.");
                else
                    t.bestätigen();
            }
            if (!fehlt.isEmpty()) {
                dialogs::meldung(fehlt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, QStringLiteral("Der Eingabewächter"));
                return false;
            }
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);  // the order keeps what it had
            return false;
        }
    }
    // Written: a later save of the header does not write it again.
    if (spalte != QStringLiteral("Ansprech")) kopfGeschrieben(spalte, id);
    if (spalte == QStringLiteral("AdressenID")) {
        AdressenID->setText(QString::number(id));
        AbteilungID->setText(QStringLiteral("0"));
    } else if (saal) {
        SaalNr->setText(QString::number(id));
    } else {
        AbteilungID->setText(QString::number(id));
    }
    aktuellenAuftragFüllen();
    return true;
}

// --- the choice panel ------------------------------------------------------------

void Auftragserfassung::auswahlÖffnen(const QString& modus)
{
    if (!schreibrecht()) return;
    if (modus == kKunde) {
        menutod();
        data::ListeFüllen(List2, QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Kunde = True "
                                                "AND AdressenID > 1 ORDER BY Suchname"),
                          QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    } else if (modus == kAnsprech) {
        menutod();
        data::ListeFüllen(List2, QStringLiteral("SELECT Suchname, AbteilungID FROM Abteilungen WHERE AdressenID = ? "
                                                "AND Kunde = True ORDER BY Suchname"),
                          {adressenNr()}, QStringLiteral("Suchname"), QStringLiteral("AbteilungID"));
    } else {
        // The venue choice leaves the window usable.
        data::ListeFüllen(List2, QStringLiteral("SELECT Saalname, SaalNr FROM Säle WHERE SaalNr > 1 ORDER BY Saalname"),
                          QStringLiteral("Saalname"), QStringLiteral("SaalNr"));
    }
    // The customer and contact choices close off the window; the venue choice leaves it usable.
    rahmenEinrichten(Frame2, modus == kVenue ? ctl::Rahmenart::frei : ctl::Rahmenart::sperrend);
    data::RahmenZentrieren(Frame2, this);
    const QRectF r = ctl::twipsGeometrie(Frame2).value_or(QRectF());
    ctl::platzieren(Frame2, 250, r.top(), r.width(), r.height());
    Frame2->setTitle(modus == kKunde      ? QStringLiteral("Auswahl Kunde")
                     : modus == kAnsprech ? QStringLiteral("Auswahl Ansprechpartner")
                                          : QStringLiteral("Auswahl Veranstaltungsort"));
    List2->setFocus();
    setzeAbbruchknopf(Command5);
    Frame2->setProperty("Tag", modus);
}

void Auftragserfassung::Kundenauswahl_Click() { auswahlÖffnen(kKunde); }

void Auftragserfassung::Command4_Click() { auswahlÖffnen(kAnsprech); }

void Auftragserfassung::List2_DblClick()
{
    QListWidgetItem* gewählt = List2->currentItem();
    if (!gewählt || !gewählt->isSelected()) return;
    const long id = ctl::idAus(gewählt->text());
    const QString modus = Frame2->property("Tag").toString();
    const QString spalte = modus == kKunde ? QStringLiteral("AdressenID")
                           : modus == kAnsprech ? QStringLiteral("Ansprech")
                                                : QStringLiteral("SaalNr");
    // A refused take keeps the panel open, with the entries there are now:
    // the user may choose again or cancel it.
    if (!zuordnungSetzen(spalte, id)) {
        if (Frame2->isVisible()) auswahlÖffnen(modus);
        return;
    }
    Command5_Click();
}

void Auftragserfassung::List2_KeyPress(int taste)
{
    if (taste != 13 || !List2->currentItem() || !List2->currentItem()->isSelected()) return;
    if (Frame2->isHidden()) return;
    List2_DblClick();
    // Enter also saves the order, once the entry was taken.
    if (Frame2->isHidden()) (void)Speichern();
}

void Auftragserfassung::Command5_Click()
{
    Frame2->hide();
    menuwach();
}

// --- the address window ------------------------------------------------------------

void Auftragserfassung::Adressesuchen_Click()
{
    ctl::Fenster* adressen = ctl::fenster(QStringLiteral("Adressenerfassung"));
    if (!adressen) return;
    if (!lesrecht(QStringLiteral("Adressen"))) return;
    // A refused save keeps the user here with the input.
    if (!vorverlassen()) return;
    const long id = adressenNr();
    adressen->show();
    if (auto* k = adressen->findChild<QPushButton*>(QStringLiteral("anAuftrag"))) k->show();
    if (auto* s = adressen->findChild<QAction*>(QStringLiteral("Schließen"))) s->setVisible(true);
    hide();
    if (auto* nr = adressen->findChild<ctl::Beschriftung*>(QStringLiteral("AdrNr"))) nr->setText(QString::number(id));
}

// --- info text and e-mail ------------------------------------------------------------

void Auftragserfassung::AdressenTextAnzeigen_Click()
{
    AdressenText->show();
    AdressenTextSchließen->show();
    AdressenTextSchließen->raise();
    AdressenText->raise();
    AdressenText->setFocus();
}

void Auftragserfassung::AdressenTextSchließen_Click()
{
    AdressenTextSchließen->hide();
    AdressenText->hide();
}

void Auftragserfassung::Text8_DblClick()
{
    if (Text8->text().trimmed().isEmpty()) return;
    data::MailprogrammÖffnen(Text8->text(), this);
}

} // namespace orders
