// Containers at goods out: a whole container issued with its contents, and
// the packing target into which the issue booking packs what it books.
#include "warehouse/ausgang/warenausgang.h"
#include "warehouse/ausgang/intern.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "data/charge.h"
#include "data/container.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/wartung.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <optional>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace warehouse {

using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::RecordsetArt;

namespace {

using korrektur::kWächter;
const QString kCR = QStringLiteral("\r");
const QString kTypen = QStringLiteral("SELECT Name, ContainerTypID FROM Containertypen WHERE gelöscht = false ORDER BY Name");
const QString kGezählt = QStringLiteral("Dieser Container wurde bereits gezählt!");

// A refusal of the container issue: the message, and whether it is the
// guard's box (exclamation icon, title) or a plain one.
struct Ablehnung {
    QString text;
    bool wächter = true;
};

// The containers of a type, in their number order.
QList<std::pair<long long, std::int32_t>> containerDesTyps(const QString& typ)
{
    QList<std::pair<long long, std::int32_t>> liste;
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT lfdNr, ContainerID FROM Container WHERE gelöscht = false AND Name = ? ORDER BY lfdNr"), {Wert(typ)});
    for (; !rs.eof(); rs.nächsterDatensatz())
        liste.append({rs[QStringLiteral("lfdNr")].alsGanzzahl(), static_cast<std::int32_t>(rs[QStringLiteral("ContainerID")].alsGanzzahl())});
    return liste;
}

QString gewählterText(const QListWidget* liste)
{
    const QListWidgetItem* e = liste->currentItem();
    return e && e->isSelected() ? ctl::kurztextAus(e->text()) : QString();
}

// The order has an issue row with the container: it was issued for the
// order, or something was packed into it at goods out.
std::optional<Ablehnung> gezählt(std::int32_t container, std::int32_t auftrag)
{
    if (db().einzelwert(QStringLiteral("SELECT TOP 1 AuftragID FROM Kommissionen WHERE ContainerID = ? AND AuftragID = ?"),
                        {Wert(container), Wert(auftrag)})
            .istNull())
        return std::nullopt;
    return Ablehnung{kGezählt, false};
}

// The container, or one of its own numbered items, is out on another order.
std::optional<Ablehnung> woandersAusgegeben(std::int32_t container, std::int32_t auftrag)
{
    const Wert anderer = db().einzelwert(
        QStringLiteral("SELECT TOP 1 AuftragID FROM Kommissionen WHERE ContainerID = ? AND AuftragID <> ? "
                       "AND HerkunftID <> 22 AND HerkunftID <> 24 "
                       "GROUP BY AuftragID, ArtikelID, HerkunftID, LieferantID, InventarNr "
                       "HAVING Sum(Nz(Anzahl, 0) - Nz(Anzahlzurück, 0)) > 0"),
        {Wert(container), Wert(auftrag)});
    if (!anderer.istNull())
        return Ablehnung{QStringLiteral("Dieser Container ist ausgegeben für den Auftrag mit der Nummer: ") + core::zahltext(anderer.alsGanzzahl()) +
                         kCR + QStringLiteral("Die Aktion wird nicht durchgeführt!")};
    // The case and the numbered contents of own stock (sub-hired contents
    // name a sub-hired stock row, not an item).
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT TOP 1 K.AuftragID, K.InventarNr FROM Kommissionen AS K WHERE K.InventarNr > 0 AND K.LieferantID = 0 "
                       "AND K.Datum > 0 AND K.AuftragID <> ? AND K.Anzahlzurück < K.Anzahl AND (K.InventarNr IN "
                       "(SELECT InventarNr FROM Container WHERE ContainerID = ?) OR K.InventarNr IN (SELECT InventarNr FROM "
                       "Containerinhalt WHERE ContainerID = ? AND gelöscht = false AND LieferantID <= 0))"),
        {Wert(auftrag), Wert(container), Wert(container)});
    if (!rs.eof()) {
        const auto nr = static_cast<std::int32_t>(rs[QStringLiteral("InventarNr")].alsGanzzahl());
        return Ablehnung{QStringLiteral("Das Gerät mit dem Barcode ") + data::GetZusatzcode(nr).trimmed() +
                         QStringLiteral(" in diesem Container ist gebucht für den Auftrag mit der Nummer: ") +
                         core::zahltext(rs[QStringLiteral("AuftragID")].alsGanzzahl()) + kCR +
                         QStringLiteral("Die Aktion wird nicht durchgeführt!")};
    }
    return std::nullopt;
}

// Asked before the issue and again inside its transaction, where no other
// workstation can write meanwhile.
std::optional<Ablehnung> vergeben(std::int32_t container, std::int32_t auftrag)
{
    if (auto a = gezählt(container, auftrag)) return a;
    return woandersAusgegeben(container, auftrag);
}

// Per article, kind and supplier: the pieces of a container's contents.
using Summen = QMap<std::tuple<std::int32_t, std::int16_t, std::int32_t>, long long>;

// The container's live contents, in their packing order, each named as what
// it was packed for.
QList<Packstück> inhaltLesen(platform::db::Verbindung& v, std::int32_t c)
{
    QList<Packstück> liste;
    auto rs = v.öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, Anzahl, InventarNr, LieferantID FROM Containerinhalt "
                                              "WHERE ContainerID = ? AND gelöscht = false ORDER BY ContainerInhaltID"),
                               {Wert(c)});
    for (; !rs.eof(); rs.nächsterDatensatz())
        liste.append(wofürGepackt({static_cast<std::int32_t>(rs[QStringLiteral("ArtikelID")].alsGanzzahl()),
                                   static_cast<std::int16_t>(rs[QStringLiteral("HerkunftID")].alsGanzzahl()),
                                   static_cast<std::int16_t>(rs[QStringLiteral("Anzahl")].alsGanzzahl()),
                                   static_cast<std::int32_t>(rs[QStringLiteral("InventarNr")].alsGanzzahl()),
                                   static_cast<std::int32_t>(rs[QStringLiteral("LieferantID")].alsGanzzahl())}));
    return liste;
}

Summen summen(const QList<Packstück>& liste)
{
    Summen summe;
    for (const Packstück& i : liste) summe[{i.artikel, i.herkunft, i.lieferant}] += i.anzahl;
    return summe;
}

// With the maintenance check set to prevent, no item whose interval has run
// out by the order's end leaves inside a container either: the case's own
// item and the numbered contents of own stock.
std::optional<Ablehnung> wartungAbgelaufen(std::int32_t c, const QList<Packstück>& inhalt, const QDate& bis)
{
    QList<std::int32_t> geräte;
    const std::int32_t kiste = data::GetContainerInventarNr(c);
    if (kiste > 0) geräte.append(kiste);
    for (const Packstück& i : inhalt)
        if (i.inventarNr > 0 && i.lieferant <= 0) geräte.append(i.inventarNr);
    const QDateTime stichtag(bis, QTime(0, 0));
    for (std::int32_t nr : geräte) {
        const std::int32_t regel = data::GetArtikelIDausInventarNr(nr);
        if (regel > 0 && data::GetWartungsID(regel) > 0 && data::istWartungFällig(nr, stichtag))
            return Ablehnung{QStringLiteral("Das Prüf- und Wartungsintervall des Geräts mit dem Barcode ") + data::GetZusatzcode(nr).trimmed() +
                             QStringLiteral(" in diesem Container ist abgelaufen!") + kCR + QStringLiteral("Die Aktion wird nicht durchgeführt!")};
    }
    return std::nullopt;
}

// Under the lock, inside the transaction: the contents as they were
// checked, and the order's demand and the sale ledger still covering them
// (another workstation may have packed, unpacked or issued meanwhile).
// Gives the contents' sums; a change refuses the issue.
Summen unterSperrePrüfen(platform::db::Verbindung& v, std::int32_t c, std::int32_t auftrag, const QList<Packstück>& inhalt)
{
    const QList<Packstück> jetzigerInhalt = inhaltLesen(v, c);
    const auto gleich = [](const Packstück& x, const Packstück& y) {
        return x.artikel == y.artikel && x.herkunft == y.herkunft && x.anzahl == y.anzahl && x.inventarNr == y.inventarNr &&
               x.lieferant == y.lieferant;
    };
    if (!std::equal(inhalt.cbegin(), inhalt.cend(), jetzigerInhalt.cbegin(), jetzigerInhalt.cend(), gleich))
        throw Ablehnung{QStringLiteral("Der Inhalt dieses Containers wurde inzwischen geändert!") + kCR +
                        QStringLiteral("Die Aktion wird nicht durchgeführt!")};
    const Summen summe = summen(jetzigerInhalt);
    for (auto it = summe.cbegin(); it != summe.cend(); ++it) {
        const auto& [artikel, herkunft, lieferant] = it.key();
        const long long offen = offenerBedarf(auftrag, artikel, herkunft, lieferant);
        if (it.value() > offen)
            throw Ablehnung{QStringLiteral("Ein anderer Arbeitsplatz hat inzwischen Material dieses Artikels ausgegeben.") + kCR +
                            QStringLiteral("Der Auftrag benötigt nur noch: ") + zahl(std::max(0LL, offen))};
        // Sale material leaves the stock ledger with the case, as any
        // issue of it does: only as far as the ledger holds it.
        if (herkunft == 22 && it.value() > std::nearbyint(data::GetVerkaufsArtikelbestand(v, artikel))) {
            std::int32_t id = artikel;
            std::int16_t art = herkunft;
            throw Ablehnung{QStringLiteral("Der Lagerbestand reicht nicht aus!") + kCR + data::GetArtikelbezeichnung(id, art).trimmed() + kCR +
                            QStringLiteral("Der Container wird nicht ausgegeben!")};
        }
    }
    return summe;
}

// Sub-hired contents that the supplier's free rows do not cover.
Ablehnung zuWenigZugemietet(const Packstück& i)
{
    std::int32_t id = i.artikel;
    std::int16_t art = i.herkunft;
    return Ablehnung{QStringLiteral("Vom Lieferanten ") + data::GetSuchname(i.lieferant) +
                     QStringLiteral(" sind nicht genügend freie Artikel dieser Art zugemietet!") + kCR +
                     data::GetArtikelbezeichnung(id, art).trimmed() + kCR + QStringLiteral("Der Container wird nicht ausgegeben!")};
}

// The sale material is sold to the order: withdrawn from the ledger, and out
// of the case's contents, so that the case never carries it to another order.
void verkaufsmaterialVerkaufen(platform::db::Verbindung& v, std::int32_t c, std::int32_t auftrag, const Summen& summe, bool verkauf,
                               std::int32_t mitarbeiter)
{
    for (auto it = summe.cbegin(); it != summe.cend(); ++it) {
        const auto& [artikel, herkunft, lieferant] = it.key();
        if (herkunft != 22) continue;
        double menge = static_cast<double>(it.value());
        data::ChargenAusbuchen(v, menge, 0, 0, 0, artikel, QString::number(auftrag), mitarbeiter);
        data::FehlbestandSchreiben(v, artikel);
    }
    if (verkauf)
        v.ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = true WHERE ContainerID = ? AND HerkunftID = 22 AND gelöscht = false"),
                    {Wert(c)});
}

// The container itself, deleted or not, as one piece; gone, it refuses the issue.
Packstück kisteLesen(platform::db::Verbindung& v, std::int32_t c)
{
    auto ct = v.öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, InventarNr, LieferantID FROM Container WHERE ContainerID = ?"),
                               {Wert(c)});
    if (ct.eof()) throw Ablehnung{QStringLiteral("Dieser Container ist nicht mehr vorhanden!")};
    const Packstück kiste{static_cast<std::int32_t>(ct[QStringLiteral("ArtikelID")].alsGanzzahl()),
                       static_cast<std::int16_t>(ct[QStringLiteral("HerkunftID")].alsGanzzahl()), 1,
                       static_cast<std::int32_t>(ct[QStringLiteral("InventarNr")].alsGanzzahl()),
                       static_cast<std::int32_t>(ct[QStringLiteral("LieferantID")].alsGanzzahl())};
    ct.schließen();
    return kiste;
}

} // namespace

Packstück wofürGepackt(Packstück p)
{
    if (p.lieferant <= 0) {
        p.lieferant = 0;
        return p;
    }
    auto zb = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, LieferantID FROM ZugemBestand WHERE ID = ?"),
                                  {Wert(p.inventarNr)});
    if (p.inventarNr > 0 && !zb.eof()) {
        p.artikel = static_cast<std::int32_t>(zb.feld(0).alsGanzzahl());
        p.herkunft = static_cast<std::int16_t>(zb.feld(1).alsGanzzahl());
        p.lieferant = static_cast<std::int32_t>(zb.feld(2).alsGanzzahl());
    } else {
        p.inventarNr = 0;
    }
    return p;
}

// --- the lists ---------------------------------------------------------------------------

void Warenausgang::ContainerAktuell()
{
    List3->clear();
    List2->clear();
    List5->clear();
    List4->clear();
    data::ListeFüllen(List2, kTypen, QStringLiteral("Name"), QStringLiteral("ContainerTypID"));
    data::ListeFüllen(List5, kTypen, QStringLiteral("Name"), QStringLiteral("ContainerTypID"));
    Command13->setEnabled(false);
}

void Warenausgang::List2_Click()
{
    List3->clear();
    const QString typ = gewählterText(List2);
    if (!typ.isEmpty()) {
        try {
            for (const auto& [nummer, id] : containerDesTyps(typ))
                if (data::istContainerFrei(id)) List3->addItem(ctl::eintrag(QString::number(nummer), id));
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
        }
    }
    Command13->setEnabled(false);
}

void Warenausgang::List3_Click() { Command13->setEnabled(gewählteId(List3) != 0); }

void Warenausgang::List3_DblClick() { Command13_Click(); }

void Warenausgang::Command13_Click()
{
    if (!List3->currentItem() || !List3->currentItem()->isSelected()) return;
    AktuellerContainerID = gewählteId(List3);
    Containerausgeben(AktuellerContainerID);
}

void Warenausgang::ContainerBuchen(std::int32_t& inventarNr)
{
    AktuellerContainerID = data::GetContainerIDausInventarNr(inventarNr);
    Containerausgeben(AktuellerContainerID);
}

bool Warenausgang::isContainermöglich(std::int32_t& containerID)
{
    // Out on this order as the case's own row tells: sold material issued
    // with it keeps naming it after it came home.
    const auto ort = data::containerOrt(containerID);
    return ort && !ort->daheim() && ort->auftrag == auftrag_.AuftragNr;
}

// --- the issue of a whole container -----------------------------------------------------

void Warenausgang::containerAbgelehnt(const QString& text, bool wächter)
{
    AchtungSound();
    if (wächter)
        dialogs::meldung(text, Knöpfe::ok, Symbol::ausruf, kWächter);
    else
        dialogs::meldung(text);
    menuwach();
    Text1->clear();
    Text1->setFocus();
}

bool Warenausgang::containerVorabPrüfen(std::int32_t c, std::int32_t auftrag, QList<Packstück>& inhalt)
{
    if (const auto a = gezählt(c, auftrag)) {
        containerAbgelehnt(a->text, a->wächter);
        return false;
    }
    inhalt = inhaltLesen(db(), c);

    // The contents against what the order still needs of each article,
    // kind and supplier, as the demand grid shows it. The guard leaves
    // the scan box and the choice in List3 as they are: its option
    // "Containerinhalt anzeigen" finds this container again from them and
    // shows it in the surplus panel (ContainerTabelle), which is joined
    // in with that panel.
    const Summen summe = summen(inhalt);
    for (auto it = summe.cbegin(); it != summe.cend(); ++it) {
        const auto& [artikel, herkunft, lieferant] = it.key();
        const std::optional<long long> offen = rasterbedarf(*Grid1, artikel, herkunft, lieferant);
        if (!offen) {
            AchtungSound();
            Fehler(4);
            return false;
        }
        if (it.value() > *offen) {
            AchtungSound();
            Fehler(1);
            return false;
        }
    }
    auto eigen = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, LieferantID FROM Container WHERE ContainerID = ? "
                                                    "AND gelöscht = false"),
                                     {Wert(c)});
    if (eigen.eof()) {
        // Deleted by another workstation after it was chosen.
        containerAbgelehnt(QStringLiteral("Dieser Container ist nicht mehr vorhanden!"), true);
        return false;
    }
    if (!rasterbedarf(*Grid1, static_cast<std::int32_t>(eigen[QStringLiteral("ArtikelID")].alsGanzzahl()),
                      static_cast<std::int16_t>(eigen[QStringLiteral("HerkunftID")].alsGanzzahl()),
                      static_cast<std::int32_t>(eigen[QStringLiteral("LieferantID")].alsGanzzahl()))) {
        AchtungSound();
        Fehler(4);
        return false;
    }
    eigen.schließen();
    if (const auto a = woandersAusgegeben(c, auftrag)) {
        containerAbgelehnt(a->text, a->wächter);
        return false;
    }
    if (Wartungsprüfung == 2) {
        if (const auto a = wartungAbgelaufen(c, inhalt, auftragsstand(auftrag).bis.date())) {
            containerAbgelehnt(a->text, a->wächter);
            return false;
        }
    }
    return true;
}

void Warenausgang::Containerausgeben(std::int32_t& containerID)
{
    const std::int32_t c = containerID;
    const std::int32_t auftrag = auftrag_.AuftragNr;

    // The checks: nothing is written before they all pass.
    QList<Packstück> inhalt;
    try {
        if (!containerVorabPrüfen(c, auftrag, inhalt)) return;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        menuwach();
        return;
    }

    // The writes: all of them or none.
    const std::int32_t fahrzeug = gewählteId(List7);
    const std::int32_t abholer = gewählteId(List8);
    const QDateTime jetzt = QDateTime::currentDateTime();
    // Sale material in the contents (staged into the case, or left there by
    // older bookings) is sold with the case: the booking then runs over the current year's
    // file with the main file attached, one transaction over both.
    const bool verkauf = std::any_of(inhalt.cbegin(), inhalt.cend(), [](const Packstück& i) { return i.herkunft == 22; });
    try {
        std::optional<platform::db::Verbindung> jahr = verkauf ? jahresverbindung(22) : std::nullopt;
        const Überverbindung über(jahr ? &*jahr : nullptr, überJahresdatei_);
        platform::db::Transaktion t(db());
        if (const auto a = vergeben(c, auftrag)) throw *a;
        const Summen summe = unterSperrePrüfen(db(), c, auftrag, inhalt);
        fahrzeugPrüfen(fahrzeug, auftrag);
        scanMarkeSchreiben();

        // Each row as the issue booking writes it: an item keeps its one
        // issue row, a quantity adds to the order's open row of its
        // container, sub-hired material counts by quantity.
        auto schreiben = [&](const Packstück& i) {
            const Ausgabezeile z{auftrag, c, i.artikel, i.herkunft, i.lieferant > 0 ? 0 : i.inventarNr, i.lieferant, i.anzahl,
                                 BuchenderMitarbeiter, fahrzeug, abholer};
            ausgabezeileSchreiben(z, jetzt);
            ausgabebewegungSchreiben(z, jetzt);
            inLadelisteSperren(i.artikel, i.herkunft, i.lieferant);
        };

        for (const Packstück& i : inhalt) {
            // Sub-hired contents: the stock row they were packed from first,
            // then the supplier's other free rows; what these do not cover
            // refuses the container.
            if (i.lieferant > 0 && zugemieteteZuordnen(auftrag, i.artikel, i.herkunft, i.lieferant, i.anzahl, i.inventarNr) > 0)
                throw zuWenigZugemietet(i);
            schreiben(i);
        }
        verkaufsmaterialVerkaufen(db(), c, auftrag, summe, verkauf, BuchenderMitarbeiter);
        schreiben(kisteLesen(db(), c));

        db().ausführen(QStringLiteral("UPDATE Container SET AuftragID = ? WHERE ContainerID = ?"), {Wert(auftrag), Wert(c)});
        t.bestätigen();
    } catch (const Ablehnung& a) {
        containerAbgelehnt(a.text, a.wächter);
        return;
    } catch (const DbFehler& f) {
        buchungsfehler(f);
        menuwach();
        return;
    }

    Grid1Aktuell();
    menuwach();
    Text1->clear();
    Text1->setFocus();
    List2_Click();
}

// --- the packing target --------------------------------------------------------------------

void Warenausgang::List5_Click()
{
    ZielContainerID = 0;
    List4->clear();
    const QString typ = gewählterText(List5);
    if (typ.isEmpty()) return;
    try {
        for (auto [nummer, id] : containerDesTyps(typ))
            if (isContainermöglich(id)) List4->addItem(ctl::eintrag(QString::number(nummer), id));
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

void Warenausgang::List4_Click()
{
    if (const std::int32_t id = gewählteId(List4)) {
        ZielContainerID = id;
        packzielMerken();
    }
}

void Warenausgang::packzielMerken()
{
    packziel_ = Packziel{ZielContainerID, 0, 0};
    if (ZielContainerID <= 0) return;
    try {
        const auto ort = data::containerOrt(ZielContainerID);
        if (!ort) return;  // gone already: the booking refuses it
        packziel_.inventarNr = ort->inventarNr;
        packziel_.auftrag = ort->auftrag;
    } catch (const DbFehler&) {
        // Unread, the target matches nothing: the booking refuses it.
        packziel_.inventarNr = -1;
    }
}

bool Warenausgang::packzielHalten(std::int32_t container)
{
    if (container <= 0) return false;
    // A target set without a choice of the user is taken as it stands now.
    if (packziel_.id != container) packzielMerken();
    return true;
}

std::optional<QString> Warenausgang::packzielPrüfen(std::int32_t container) const
{
    const auto ort = data::containerOrt(container);
    if (!ort || container != packziel_.id || ort->inventarNr != packziel_.inventarNr)
        return QStringLiteral("Dieser Container ist nicht mehr vorhanden!");
    // At home or out on this order, as it was, or gone out whole on this
    // order since it was chosen at home (the surplus panel's case): never a
    // case at another customer, even one shown in the surplus panel while it
    // was out, nor one that came home since it was chosen as out.
    const std::int32_t wo = ort->auftrag;
    if (wo == packziel_.auftrag || (packziel_.auftrag == 0 && wo == auftrag_.AuftragNr)) {
        if (wo == 0 || wo == auftrag_.AuftragNr) return std::nullopt;
        return QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!");
    }
    return packziel_.auftrag == 0 ? QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!")
                                  : QStringLiteral("Dieser Container ist nicht für diesen Auftrag ausgegeben!");
}

void Warenausgang::Text7_KeyPress(int& taste)
{
    if (taste != 13) return;
    // A scan that names no container out on this order is refused, and the
    // packing target stays as it was.
    auto ablehnen = [this](const QString& text) {
        AchtungSound();
        dialogs::meldung(text);
        Text7->setFocus();
    };
    const std::int32_t nr = data::GetInventarNrausBarcode(Text7->text().trimmed());
    if (nr == 0) {
        ablehnen(QStringLiteral("Ungültiger Barcode"));
        return;
    }
    QString name;
    QString nummer;
    std::int32_t id = 0;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Name, lfdNr, ContainerID, gelöscht FROM Container WHERE InventarNr = ?"),
                                      {Wert(nr)});
        if (!rs.eof() && !rs[QStringLiteral("gelöscht")].alsBool()) {
            name = rs[QStringLiteral("Name")].alsText();
            nummer = QString::number(rs[QStringLiteral("lfdNr")].alsGanzzahl());
            id = static_cast<std::int32_t>(rs[QStringLiteral("ContainerID")].alsGanzzahl());
        }
        rs.schließen();
        if (id == 0) {
            ablehnen(QStringLiteral("Dieser Barcode gehört zu keinem Container!"));
            return;
        }
        if (!isContainermöglich(id)) {
            ablehnen(QStringLiteral("Dieser Container ist nicht für diesen Auftrag ausgegeben!"));
            return;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    int typZeile = -1;
    for (int i = 0; i < List5->count(); ++i) {
        if (ctl::kurztextAus(List5->item(i)->text()) == name) {
            typZeile = i;
            break;
        }
    }
    if (typZeile < 0) {
        ablehnen(QStringLiteral("Dieser Container ist nicht für diesen Auftrag ausgegeben!"));
        return;
    }
    if (List5->currentRow() != typZeile || !List5->item(typZeile)->isSelected()) {
        List5->setCurrentRow(typZeile);
        List5_Click();
    }
    for (int i = 0; i < List4->count(); ++i) {
        if (ctl::kurztextAus(List4->item(i)->text()) == nummer.trimmed()) {
            List4->setCurrentRow(i);
            List4_Click();
            break;
        }
    }
    Text1->setFocus();
}

void Warenausgang::Command29_Click()
{
    List5->setCurrentRow(-1);
    List5->clearSelection();
    List4->clear();
    Text7->clear();
    ZielContainerID = 0;
}

} // namespace warehouse
