// Master orders: naming, renaming and deleting the master order of the
// current order (Frame7), putting the current order into one (Frame8) and
// detaching it again. Every change needs the write right on orders; a rename
// holds the master order's lock while the frame is open, and no write
// touches an order that another workstation holds.
#include "orders/auftrag/auftragserfassung.h"

#include "orders/auftrag/intern.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/listen.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace orders {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

const QString kGesamt = QStringLiteral("Gesamtaufträge");

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, double l, double o, double b)
{
    auto* k = ctl::neu<QPushButton>(eltern, name, l, o, b, 420);
    k->setText(text);
    k->setAutoDefault(false);
    return k;
}

// The master order that the order's row names; 0 for none (or no row).
long gesamtauftragDes(long auftragNr)
{
    const Wert w = db().einzelwert(QStringLiteral("SELECT Gesamtauftrag FROM Verleihaufträge WHERE AuftragNr = ?"), {auftragNr});
    return w.istNull() ? 0 : static_cast<long>(w.alsGanzzahl());
}

void nichtGeschrieben(const DbFehler& f) { dialogs::fehlerMelden(f, {.symbol = Symbol::kritisch, .titel = kWächter}); }

} // namespace

void Auftragserfassung::gesamtauftragAufbauen()
{
    Text6 = ctl::neu<QLineEdit>(Frame7, QStringLiteral("Text6"), 120, 330, 3760, 315);
    Text6->setMaxLength(30);
    Text6->setProperty("Tag", QStringLiteral("3"));
    Command15 = knopf(Frame7, QStringLiteral("Command15"), QStringLiteral("OK"), 120, 840, 1180);
    Command16 = knopf(Frame7, QStringLiteral("Command16"), QStringLiteral("Abbrechen"), 1410, 840, 1180);
    Command17 = knopf(Frame7, QStringLiteral("Command17"), QStringLiteral("Löschen"), 2700, 840, 1180);

    List4 = ctl::neu<QListWidget>(Frame8, QStringLiteral("List4"), 120, 330, 3760, 2010);
    ctl::fürVersteckteIdsEinrichten(List4);
    ctl::beschriftung(Frame8, QStringLiteral("Auswahl mit Doppelklick"), 120, 2490, 2200)->setObjectName(QStringLiteral("Label21"));
    Command19 = knopf(Frame8, QStringLiteral("Command19"), QStringLiteral("Abbrechen"), 2500, 2430, 1380);
}

void Auftragserfassung::gesamtauftragVerbinden()
{
    using A = Auftragserfassung;
    connect(Gesamtauftrag, &QMenu::aboutToShow, this, &A::GesamtAuftrag_Click);
    connect(GesamtauftragNeu, &QAction::triggered, this, &A::GesamtauftragNeu_Click);
    connect(GesamtauftragÄndern, &QAction::triggered, this, &A::GesamtauftragÄndern_Click);
    connect(Auftraglösen, &QAction::triggered, this, &A::Auftraglösen_Click);
    connect(Command15, &QPushButton::clicked, this, &A::Command15_Click);
    connect(Command16, &QPushButton::clicked, this, &A::Command16_Click);
    connect(Command17, &QPushButton::clicked, this, &A::Command17_Click);
    connect(Command20, &QPushButton::clicked, this, &A::Command20_Click);
    connect(List4, &QListWidget::itemDoubleClicked, this, &A::List4_DblClick);
    auswahllisteEinrichten(List4);
    connect(Command19, &QPushButton::clicked, this, &A::Command19_Click);
}

void Auftragserfassung::gesamtanzeige(long gesamtID)
{
    ladeschritt([&] {
        const Wert name = db().einzelwert(QStringLiteral("SELECT Gesamtauftrag FROM Gesamtaufträge WHERE GesamtID = ?"), {gesamtID});
        // A master order without a row leaves the caption as it is.
        if (!name.istNull())
            setWindowTitle(QStringLiteral("Auftragserfassung AuftragNr. ") + QString::number(auftragNr()) +
                           QStringLiteral(" Gesamtauftrag: ") + name.alsText());
    });
    Auftraglösen->setEnabled(true);
    GesamtauftragÄndern->setEnabled(true);
}

void Auftragserfassung::GesamtAuftrag_Click()
{
    GesamtAuftragDrucke->menuAction()->setEnabled(GesamtNr->text().trimmed().toLong() != 0);
}

// --- the name frame ----------------------------------------------------------------

void Auftragserfassung::GesamtauftragNeu_Click()
{
    if (!schreibrecht()) return;
    menutod();
    data::RahmenZentrieren(Frame7, this);
    Frame7->setTitle(QStringLiteral("Name des Gesamtauftrags"));
    Command17->setEnabled(false);
    setzeStandardknopf(Command15);
    setzeAbbruchknopf(Command16);
    EintragÄndern = false;
    Text6->clear();
    Text6->setFocus();
}

void Auftragserfassung::GesamtauftragÄndern_Click()
{
    if (!schreibrecht()) return;
    menutod();
    Frame7->show();
    Frame7->raise();
    Frame7->setTitle(QStringLiteral("Umbenennen eines Gesamtauftrags"));
    Command17->setEnabled(true);
    setzeStandardknopf(Command15);
    setzeAbbruchknopf(Command16);
    long id = 0;
    Wert name;
    try {
        id = gesamtauftragDes(auftragNr());
        if (id > 0)
            name = db().einzelwert(QStringLiteral("SELECT Gesamtauftrag FROM Gesamtaufträge WHERE GesamtID = ?"), {id});
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        id = 0;
    }
    // Without a master order of its own, or with one that another
    // workstation holds, the frame has nothing to rename and closes again.
    if (id <= 0 || name.istNull() || fremdGesperrt(kGesamt, QStringLiteral("GesamtID"), id) ||
        !core::DatensatzSperren(kGesamt, QStringLiteral("GesamtID"), id)) {
        Command16_Click();
        return;
    }
    umbenannt_ = id;
    Text6->setText(name.alsText());
    EintragÄndern = true;
    Text6->setFocus();
}

void Auftragserfassung::Command15_Click()
{
    const QString typed = Text6->text();
    const QString name = typed.trimmed();
    if (name.isEmpty()) {
        Text6->setFocus();
        dialogs::meldung(QStringLiteral("Kein Name eingegeben!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        return;
    }
    // A rename writes only the master order whose lock it holds.
    if (EintragÄndern && umbenannt_ <= 0) {
        Command16_Click();
        return;
    }
    const bool umbenennen = EintragÄndern;
    bool vergeben = false;
    bool geschrieben = false;
    try {
        // The name test and the write in one transaction: no other
        // workstation stores the same name or takes the same deleted row meanwhile.
        platform::db::Transaktion t(db());
        // Names compare as the text columns do, without regard to case; a
        // rename does not meet its own row.
        vergeben = db().einzelwert(QStringLiteral("SELECT Count(*) FROM Gesamtaufträge WHERE gelöscht = False "
                                                  "AND Gesamtauftrag = ? AND GesamtID <> ?"),
                                   {name, umbenennen ? umbenannt_ : 0L})
                       .alsGanzzahl() > 0;
        if (!vergeben) {
            if (umbenennen) {
                // Written only under this workstation's lock of the rename.
                geschrieben = db().ausführen(QStringLiteral("UPDATE Gesamtaufträge SET Gesamtauftrag = ?, gelöscht = False, "
                                                            "gesperrt = '0' WHERE GesamtID = ? AND ") +
                                                 core::freiOderEigen(),
                                             {typed, umbenannt_, core::zustand().Arbeitsplatzname}) > 0;
            } else {
                (void)zeileSchreiben(kGesamt, QStringLiteral("GesamtID"),
                                     {QStringLiteral("Gesamtauftrag"), QStringLiteral("gelöscht"), QStringLiteral("gesperrt")},
                                     {typed, false, QStringLiteral("0")});
                geschrieben = true;
            }
            if (geschrieben) t.bestätigen();
        }
    } catch (const DbFehler& f) {
        // The frame stays open with the name typed.
        nichtGeschrieben(f);
        return;
    }
    if (vergeben) {
        Text6->setFocus();
        dialogs::meldung(QStringLiteral("Dieser Name wird bereits verwendet!\nDenken sie sich einen anderen Namen aus!"),
                         Knöpfe::ok, Symbol::ausruf, kWächter);
        return;
    }
    if (!geschrieben) {
        // The lock of the rename was taken from this workstation meanwhile.
        (void)fremdGesperrt(kGesamt, QStringLiteral("GesamtID"), umbenannt_);
        return;
    }
    if (umbenennen)
        setWindowTitle(QStringLiteral("Auftragserfassung Auftragnr. ") + QString::number(auftragNr()) +
                       QStringLiteral(" Gesamtauftrag ") + name);
    Command16_Click();
}

void Auftragserfassung::Command16_Click()
{
    Frame7->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
    if (umbenannt_ > 0) core::DatensatzFreigeben(kGesamt, QStringLiteral("GesamtID"), umbenannt_);
    umbenannt_ = 0;
}

void Auftragserfassung::Command17_Click()
{
    if (!schreibrecht()) return;
    if (dialogs::meldung(QStringLiteral("Diese Funktion löscht den aktuellen Gesamtauftrag.\n"
                                        "Die einzelnen Aufträge bleiben erhalten\nWirklich löschen?"),
                         Knöpfe::jaNein, Symbol::ausruf, QStringLiteral("Sicherheitsabfrage"))
        != Knopf::ja)
        return;
    // The master order is the one whose lock the rename holds.
    const long id = umbenannt_;
    if (id <= 0) return;
    // No order that another workstation holds loses its master order.
    if (fremdGesperrt(kAuftrag, QStringLiteral("Gesamtauftrag"), id)) return;
    bool alleFrei = true;
    try {
        platform::db::Transaktion t(db());
        db().ausführen(QStringLiteral("UPDATE Gesamtaufträge SET gelöscht = True WHERE GesamtID = ?"), {id});
        db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET Gesamtauftrag = 0 WHERE Gesamtauftrag = ? AND ") +
                           core::freiOderEigen(),
                       {id, core::zustand().Arbeitsplatzname});
        // An order locked elsewhere since the test keeps all as it was.
        alleFrei = db().einzelwert(QStringLiteral("SELECT Count(*) FROM Verleihaufträge WHERE Gesamtauftrag = ?"), {id})
                       .alsGanzzahl() == 0;
        if (alleFrei) t.bestätigen();
    } catch (const DbFehler& f) {
        nichtGeschrieben(f);
        return;
    }
    if (!alleFrei) {
        (void)fremdGesperrt(kAuftrag, QStringLiteral("Gesamtauftrag"), id);
        return;
    }
    setWindowTitle(QStringLiteral("Auftragserfassung Auftragnr ") + QString::number(auftragNr()));
    GesamtNr->setText(QStringLiteral("0"));
    Auftraglösen->setEnabled(false);
    GesamtauftragÄndern->setEnabled(false);
    aktuellenAuftragFüllen();
    Command16_Click();
}

// --- adding and detaching the current order -----------------------------------------

void Auftragserfassung::Command20_Click()
{
    if (!schreibrecht()) return;
    if (fremdGesperrt(kAuftrag, QStringLiteral("AuftragNr"), auftragNr())) {
        StatusBar1->setzeText(1, QStringLiteral("Auftrag gesperrt"));
        return;
    }
    Auftrsafe();
    data::RahmenZentrieren(Frame8, this);
    setzeAbbruchknopf(Command19);
    data::ListeFüllen(List4, QStringLiteral("SELECT Gesamtauftrag, GesamtID FROM Gesamtaufträge WHERE gelöscht = False"),
                      QStringLiteral("Gesamtauftrag"), QStringLiteral("GesamtID"));
    List4->setFocus();  // with its first entry chosen
}

void Auftragserfassung::List4_DblClick()
{
    QListWidgetItem* gewählt = List4->currentItem();
    if (!gewählt) return;  // nothing chosen: the frame stays open
    const long id = ctl::idAus(gewählt->text());
    // The entry names the master order by its id and the name it showed: a
    // row deleted meanwhile and taken over by a new master order is another one.
    const QString name = ctl::textAus(gewählt->text()).trimmed();
    const long n = auftragNr();
    int geschrieben = 0;
    bool gibtEs = true;
    bool auftragDa = true;
    try {
        platform::db::Transaktion t(db());
        // Only into a master order that is still there, and only while no
        // other workstation holds the order.
        gibtEs = !db().einzelwert(QStringLiteral("SELECT GesamtID FROM Gesamtaufträge WHERE GesamtID = ? AND gelöscht = False "
                                                 "AND Trim(Gesamtauftrag) = ?"),
                                  {id, name})
                      .istNull();
        if (gibtEs)
            geschrieben = db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET Gesamtauftrag = ? WHERE AuftragNr = ? AND ") +
                                             core::freiOderEigen(),
                                         {id, n, core::zustand().Arbeitsplatzname});
        if (geschrieben == 0)
            auftragDa = !db().einzelwert(QStringLiteral("SELECT AuftragNr FROM Verleihaufträge WHERE AuftragNr = ?"), {n}).istNull();
        if (geschrieben == 1) t.bestätigen();
    } catch (const DbFehler& f) {
        nichtGeschrieben(f);
        return;
    }
    if (!gibtEs) {
        // Deleted meanwhile: told once the transaction has ended, and the
        // list shows what there is now; the frame stays open for another choice.
        dialogs::meldung(QStringLiteral("Der Gesamtauftrag ist nicht mehr vorhanden."), Knöpfe::ok, Symbol::ausruf, kWächter);
        data::ListeFüllen(List4, QStringLiteral("SELECT Gesamtauftrag, GesamtID FROM Gesamtaufträge WHERE gelöscht = False"),
                          QStringLiteral("Gesamtauftrag"), QStringLiteral("GesamtID"));
        return;
    }
    if (geschrieben > 0) {
        gesamtanzeige(id);
        GesamtNr->setText(QString::number(id));
        aktuellenAuftragFüllen();
    } else if (!auftragDa) {
        dialogs::meldung(QStringLiteral("Der Auftrag ist nicht mehr vorhanden."), Knöpfe::ok, Symbol::ausruf, kWächter);
    } else {
        // Another workstation holds the order: its message says so.
        (void)fremdGesperrt(kAuftrag, QStringLiteral("AuftragNr"), n);
    }
    Command19_Click();
}

void Auftragserfassung::Command19_Click()
{
    Frame8->hide();
    setzeAbbruchknopf(nullptr);
    Auftrfrei();
}

void Auftragserfassung::Auftraglösen_Click()
{
    if (!schreibrecht()) return;
    const long n = auftragNr();
    if (fremdGesperrt(kAuftrag, QStringLiteral("AuftragNr"), n)) return;
    try {
        // One statement: the lock is tested where the row is written.
        if (db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET Gesamtauftrag = 0 WHERE AuftragNr = ? AND ") +
                               core::freiOderEigen(),
                           {n, core::zustand().Arbeitsplatzname})
            == 0) {
            if (db().einzelwert(QStringLiteral("SELECT AuftragNr FROM Verleihaufträge WHERE AuftragNr = ?"), {n}).istNull())
                dialogs::meldung(QStringLiteral("Der Auftrag ist nicht mehr vorhanden."), Knöpfe::ok, Symbol::ausruf, kWächter);
            else
                (void)fremdGesperrt(kAuftrag, QStringLiteral("AuftragNr"), n);
            return;
        }
    } catch (const DbFehler& f) {
        nichtGeschrieben(f);
        return;
    }
    setWindowTitle(QStringLiteral("Auftragserfassung AuftragNr. ") + QString::number(n));
    Auftraglösen->setEnabled(false);
    GesamtauftragÄndern->setEnabled(false);
    GesamtNr->setText(QStringLiteral("0"));
    aktuellenAuftragFüllen();
}

} // namespace orders
