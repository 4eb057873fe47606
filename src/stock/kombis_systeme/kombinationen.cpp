// The kit panel of the stock window: kit articles by group, their numbered
// kits and the items in each kit, and the write-off of an item of the
// article panel.
//
// A kit article is locked while its change entry is open; a kit is tested for another workstation's
// lock before it is shown, changed or deleted, and never taken.
#include "stock/bestand/bestandserfassung.h"

#include "data/abschreibung.h"
#include "data/artikel.h"
#include "data/bestand.h"
#include "data/geloeschte_zeilen.h"
#include "data/hilfen.h"
#include "data/links.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/dialogs/dialoge.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "stock/intern.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <optional>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
using namespace intern;

namespace {

const QString kKombinationen = QStringLiteral("Kombinationen");
const QString kKombiartikelFehlt = QStringLiteral("Der Kombinationsartikel ist nicht mehr vorhanden.");
const QString kKombiID = QStringLiteral("KombiID");
// Links of kit articles. Those stored before with the kind of the items (14)
// stay readable while no item has the kit article's number.
constexpr std::int16_t kLinksKombiartikel = 18;
constexpr std::int16_t kLinksEinzelteil = 14;
constexpr std::int16_t kLinksKombi = 16;

QString zahlOderLeer(const Wert& w, int stellen)
{
    return w.istNull() ? QString() : formatZahl(w.alsDouble(), stellen);
}

// The kind under which the kit article's links are listed: its own, or the
// older kind of the items when only such links exist and no item has its number.
std::int16_t linkartDesKombiartikels(long id)
{
    if (data::istLinkVorhanden(kLinksKombiartikel, static_cast<std::int32_t>(id))) return kLinksKombiartikel;
    if (!data::istLinkVorhanden(kLinksEinzelteil, static_cast<std::int32_t>(id))) return kLinksKombiartikel;
    const Wert teil = data::lesen::db().einzelwert(
        QStringLiteral("SELECT InventarNr FROM Einzelteile WHERE InventarNr = ?"), {static_cast<std::int32_t>(id)});
    return teil.istNull() ? kLinksEinzelteil : kLinksKombiartikel;
}

// Whether another workstation holds the kit; its message is shown then.
bool kombiGesperrt(long kombi)
{
    try {
        return core::GetSperrinhaber(kKombinationen, kKombiID, static_cast<std::int32_t>(kombi)) !=
               QStringLiteral("0");
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return true;
    }
}

// Runs a change of kits and the rebuild of the stock counts it changes in one
// transaction: both are stored or neither. `schreiben` gives false when it
// wrote nothing to store (the transaction is taken back, the caller tells
// why). A failure is shown once the transaction is taken back, never while
// it holds the file. True when stored.
template <class Schreiben>
bool mitBestandSpeichern(Schreiben&& schreiben)
{
    std::optional<DbFehler> aufbaufehler;
    try {
        Transaktion t(db());
        if (!schreiben()) return false;
        aufbaufehler = data::BestandstabelleNeuAufbauen();
        if (!aufbaufehler) {
            t.bestätigen();
            return true;
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return false;
    }
    data::BestandstabellenfehlerZeigen(*aufbaufehler);
    return false;
}

// Why a kit article cannot be deleted: orders book it (positions not
// deleted, dispatch rows), systems hold it as a line, an accessory list names
// it (as the article or as an accessory) or a supplier offers it for
// sub-hire. Its row would be reused by the next kit article, and those would
// name the wrong kit. Empty when nothing names it.
QString kombiartikelBelegt(long id)
{
    const Wert k(static_cast<std::int32_t>(id));
    const auto gefunden = [&](const QString& sql) {
        QList<Wert> werte;
        for (qsizetype i = sql.count(QLatin1Char('?')); i > 0; --i) werte << k;
        return db().einzelwert(sql, werte).alsGanzzahl() > 0;
    };
    if (gefunden(QStringLiteral("SELECT Count(*) FROM Auftragsdetaills WHERE ArtikelID = ? AND HerkunftID = 2 AND gelöscht = False")) ||
        gefunden(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE ArtikelID = ? AND HerkunftID = 2")))
        return QStringLiteral("Löschen ist nicht möglich!\nIn Aufträgen wird auf diesen Kombinationsartikel verwiesen!");
    if (gefunden(QStringLiteral("SELECT Count(*) FROM SystemZusammenstellung WHERE ArtikelID = ? AND HerkunftID = 2")))
        return QStringLiteral("Löschen ist nicht möglich!\nIn der Systemzusammenstellung wird auf diesen Kombinationsartikel verwiesen!");
    if (gefunden(QStringLiteral("SELECT Count(*) FROM Zubehör WHERE gelöscht = False AND ((ArtikelID = ? AND HerkunftID = 2) "
                                "OR (zuArtikelID = ? AND ZuHerkunftID = 2))")))
        return QStringLiteral("Löschen ist nicht möglich!\nIn Zubehörlisten wird auf diesen Kombinationsartikel verwiesen!");
    if (gefunden(QStringLiteral("SELECT Count(*) FROM ZugAngebote WHERE ArtikelbezeichnungID = ? AND HerkunftID = 2 "
                                "AND gelöscht = False")))
        return QStringLiteral("Löschen ist nicht möglich!\nIn Zumietangeboten wird auf diesen Kombinationsartikel verwiesen!");
    return {};
}

void belegtMelden(const QString& grund)
{
    dialogs::meldung(grund, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, QStringLiteral("Achtung"));
}

} // namespace

bool intern::kombiartikelGezeigt(long id, const QString& name)
{
    return db().einzelwert(QStringLiteral("SELECT Count(*) FROM KombiArtikel WHERE KombiArtikelID = ? AND gelöscht = False "
                                          "AND Trim(KombiArtikelBezeichnung) = ?"),
                           {Wert(static_cast<std::int32_t>(id)), Wert(name)})
               .alsGanzzahl() == 1;
}

long Bestandserfassung::kombiartikelID() const
{
    return comb->currentIndex() < 0 ? 0 : ctl::idAus(comb->currentText());
}

long Bestandserfassung::kombiID() const
{
    const QListWidgetItem* e = List1->currentItem();
    return e && List1->currentRow() >= 0 ? ctl::idAus(e->text()) : 0;
}

void Bestandserfassung::kombiVerbinden()
{
    using B = Bestandserfassung;
    // The boxes keep to their columns.
    Text24->setMaxLength(30);
    längeBegrenzen(Text35, 200);
    längeBegrenzen(Text37, 150);

    connect(Combo14, &QComboBox::currentIndexChanged, this, &B::Combo14_Click);
    connect(comb, &QComboBox::currentIndexChanged, this, &B::comb_Click);
    connect(Kombiartikel, &QMenu::aboutToShow, this, &B::KombiArtikel_Click);
    connect(KombiArtikelNeu, &QAction::triggered, this, &B::KombiArtikelNeu_Click);
    connect(KombiArtikelÄndern, &QAction::triggered, this, &B::KombiArtikelÄndern_Click);
    connect(Command17, &QPushButton::clicked, this, &B::Command17_Click);
    connect(Command18, &QPushButton::clicked, this, &B::Command18_Click);
    connect(KombiartikelLöschen, &QAction::triggered, this, &B::KombiartikelLöschen_Click);
    connect(KombiartikelLinksNeu, &QAction::triggered, this, &B::KombiartikelLinksNeu_Click);
    connect(KombiartikelLinksAnzeigen, &QAction::triggered, this, &B::KombiartikelLinksAnzeigen_Click);
    connect(Kombiartikelsuchen, &QAction::triggered, this, &B::Kombiartikelsuchen_Click);

    connect(List1, &QListWidget::currentRowChanged, this, &B::List1_Click);
    connect(Gitter1, &platform::controls::Gitter::cellClicked, this, &B::Gitter1_Click);
    connect(Kombi, &QMenu::aboutToShow, this, &B::Kombi_Click);
    connect(KombiNeu, &QAction::triggered, this, &B::KombiNeu_Click);
    connect(KombiLöschen, &QAction::triggered, this, &B::KombiLöschen_Click);
    connect(KombiLinksNeu, &QAction::triggered, this, &B::KombiLinksNeu_Click);
    connect(KombiLinksAnzeigen, &QAction::triggered, this, &B::KombiLinksAnzeigen_Click);
    connect(Command30, &QPushButton::clicked, this, &B::Command30_Click);
    for (int i = 0; i < 5; ++i)
        if (Command23[i]) connect(Command23[i], &QPushButton::clicked, this, [this, i] { Command23_Click(i); });
}

void Bestandserfassung::kombiLaden()
{
    Kombiclear();
    KombiAnzeigeDarstellung();
    KombiArtikelNeu->setEnabled(false);
    KombiLinks->menuAction()->setEnabled(false);
    for (int i = 1; i <= 4; ++i) Command23[i]->setEnabled(false);
    Systemeclear();
    SystemAnzeigeDarstellung();
    SystemeAktuell();
}

// --- display --------------------------------------------------------------------

namespace {

QList<QWidget*> kombifelder(const Bestandserfassung& f)
{
    return {f.Text24, f.Text35, f.Text37, f.Text36, f.Text43, f.Text34, f.Text31, f.Text30, f.Text28, f.Text29};
}

// The columns of a kit article that its entry shows and saves.
const QStringList& kombispalten()
{
    static const QStringList spalten{
        QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("KombiArtikelBeschreibung"),
        QStringLiteral("KombiRechnungstext"), QStringLiteral("KombinationsPreis"), QStringLiteral("Kosten"),
        QStringLiteral("Gewicht"), QStringLiteral("Volumen"), QStringLiteral("Länge"), QStringLiteral("Breite"),
        QStringLiteral("Höhe"), QStringLiteral("Barcodeerf"), QStringLiteral("ArtikelgruppenID")};
    return spalten;
}

// Fills the boxes of the kit panel from the stored columns.
void kombiartikelZeigen(Bestandserfassung& f, const std::function<Wert(const QString&)>& feld)
{
    f.Text24->setText(feld(QStringLiteral("KombiArtikelBezeichnung")).alsText());
    ctl::setzeText(f.Text35, feld(QStringLiteral("KombiArtikelBeschreibung")).alsText());
    ctl::setzeText(f.Text37, feld(QStringLiteral("KombiRechnungstext")).alsText());
    const Wert preis = feld(QStringLiteral("KombinationsPreis"));
    const Wert kosten = feld(QStringLiteral("Kosten"));
    f.Text36->setText(formatZahl(preis.istNull() ? 0.0 : preis.alsDouble(), 2));
    f.Text43->setText(formatZahl(kosten.istNull() ? 0.0 : kosten.alsDouble(), 2));
    f.Text28->setText(zahlOderLeer(feld(QStringLiteral("Gewicht")), 2));
    f.Text29->setText(zahlOderLeer(feld(QStringLiteral("Volumen")), 2));
    f.Text34->setText(zahlOderLeer(feld(QStringLiteral("Länge")), 2));
    f.Text31->setText(zahlOderLeer(feld(QStringLiteral("Breite")), 2));
    // The height last: its change works out the volume from the size.
    const Wert höhe = feld(QStringLiteral("Höhe"));
    f.Text30->setText(höhe.istNull() ? QString() : zahlSchlicht(höhe.alsDouble()));
    f.Check6->setChecked(feld(QStringLiteral("Barcodeerf")).alsBool());
}

// What the kit entry would store in each column.
QList<Feldeingabe> kombieingaben(const Bestandserfassung& f)
{
    const long gruppe = f.Combo14->currentIndex() < 0 ? 0 : ctl::idAus(f.Combo14->currentText());
    const auto zahl = [](const QString& spalte, const QLineEdit* feld) {
        return Feldeingabe{spalte, feld->text(), Wert(data::GetZahlwert(feld->text()))};
    };
    const QString beschreibung = feldtext(f.Text35).isEmpty() ? QStringLiteral(" ") : feldtext(f.Text35);
    const QString rechnungstext = feldtext(f.Text37).trimmed().isEmpty() ? QStringLiteral(" ") : feldtext(f.Text37);
    return {{QStringLiteral("KombiArtikelBezeichnung"), f.Text24->text(), Wert(f.Text24->text())},
            {QStringLiteral("KombiArtikelBeschreibung"), beschreibung, Wert(beschreibung)},
            zahl(QStringLiteral("Länge"), f.Text34),
            zahl(QStringLiteral("Breite"), f.Text31),
            zahl(QStringLiteral("Höhe"), f.Text30),
            {QStringLiteral("ArtikelgruppenID"), QString::number(gruppe), Wert(static_cast<std::int32_t>(gruppe))},
            zahl(QStringLiteral("Gewicht"), f.Text28),
            zahl(QStringLiteral("Volumen"), f.Text29),
            {QStringLiteral("KombiRechnungstext"), rechnungstext, Wert(rechnungstext)},
            zahl(QStringLiteral("KombinationsPreis"), f.Text36),
            zahl(QStringLiteral("Kosten"), f.Text43),
            {QStringLiteral("Barcodeerf"), f.Check6->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
             Wert(f.Check6->isChecked())}};
}

} // namespace

void Bestandserfassung::KombiAnzeigeDarstellung()
{
    for (QWidget* w : kombifelder(*this)) {
        w->setStyleSheet(kWeiß);
        w->setEnabled(false);
        feldSetzen(w, QString());
    }
    Check6->setEnabled(false);
}

void Bestandserfassung::KombiEingabeDarstellung()
{
    for (QWidget* w : QList<QWidget*>{Text24, Text30, Text31, Text34, Text35, Text36, Text37, Text43}) {
        w->setStyleSheet(kHellgelb);
        w->setEnabled(true);
        if (!KombiÄnderung) feldSetzen(w, QString());
    }
    if (!KombiÄnderung) {
        Text28->clear();
        Text29->clear();
    }
    Label6->clear();
    Check6->setEnabled(true);
}

void Bestandserfassung::Kombiclear()
{
    for (QWidget* w : kombifelder(*this)) feldSetzen(w, QString());
    Label6->clear();
    leerenBisZweiZeilen(Grid1[1]);
    leerenBisZweiZeilen(Zubehör[1]);
}

// --- choosing -------------------------------------------------------------------

void Bestandserfassung::Combo14_Click()
{
    if (Combo14->currentIndex() < 0) return;
    // During a change the group choice only says where the kit article goes.
    if (!Frame2[1]->isHidden()) return;
    Kombiclear();
    data::ListeFüllen(comb,
                      QStringLiteral("SELECT * FROM KombiArtikel WHERE gelöscht = False AND ArtikelgruppenID = %1")
                          .arg(ctl::idAus(Combo14->currentText())),
                      QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("KombiArtikelID"));
    Command23[3]->setEnabled(false);
    Command23[4]->setEnabled(false);
    Command39[1]->setEnabled(false);
    Command23[1]->setEnabled(false);
    leerenBisZweiZeilen(Gitter1);
    List1->clear();
    KombiArtikelNeu->setEnabled(true);
    KombiLinks->menuAction()->setEnabled(false);
}

void Bestandserfassung::comb_Click()
{
    const long id = kombiartikelID();
    if (id <= 0) return;
    List1->setEnabled(true);
    QString panel;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM KombiArtikel WHERE KombiArtikelID = ?"),
                                      {static_cast<std::int32_t>(id)});
        if (!rs.eof()) {
            kombiartikelZeigen(*this, [&](const QString& spalte) { return rs.feld(spalte); });
            const Wert am = rs.feld(QStringLiteral("aktualisiert"));
            if (!am.istNull())
                panel = QStringLiteral("Aktualisiert: ") + am.alsDatum().toString(QStringLiteral("dd.MM.yyyy"));
        }
        Label6->setText(db().einzelwert(QStringLiteral("SELECT Count(*) FROM Kombinationen WHERE KombiArtikelID = ? "
                                                       "AND gelöscht = False"),
                                        {static_cast<std::int32_t>(id)})
                            .alsText()
                            .trimmed());
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }
    data::ListeFüllen2(List1,
                       QStringLiteral("SELECT * FROM Kombinationen WHERE KombiArtikelID = %1 AND gelöscht = False "
                                      "ORDER BY KombiNr")
                           .arg(id),
                       QStringLiteral("KombiNr"), kKombiID);
    Grid1Aktuell(id, 2);
    ZubehörAktuell(id, 2);
    bool links = false;
    try {
        links = data::istLinkVorhanden(linkartDesKombiartikels(id), static_cast<std::int32_t>(id));
    } catch (const DbFehler&) {
        // passed over: the note says only whether links can be listed
    }
    if (links) {
        panel += QStringLiteral(" - Links zu Kombiartikel vorhanden");
        KombiartikelLinksAnzeigen->setEnabled(true);
    } else {
        panel += QStringLiteral(" - Keine Links zu Kombiartikel");
    }
    StatusBar1->setzeText(2, panel);
    KombiartikelLinks->menuAction()->setEnabled(true);
    KombiartikelLinksNeu->setEnabled(true);
    KombiartikelLöschen->setEnabled(true);
    Command21[0]->setEnabled(true);
    Command21[2]->setEnabled(true);
    Command23[3]->setEnabled(false);
    Command23[4]->setEnabled(false);
    Command23[1]->setEnabled(true);
    Command39[1]->setEnabled(true);
    Command39[3]->setEnabled(Combo5->currentIndex() >= 0);
    leerenBisZweiZeilen(Gitter1);
    ArtikelAnWeitereDaten2();
}

void Bestandserfassung::KombiArtikel_Click() { KombiArtikelÄndern->setEnabled(comb->currentIndex() >= 0); }

// --- entry ----------------------------------------------------------------------

void Bestandserfassung::KombiArtikelNeu_Click()
{
    if (Combo14->currentIndex() < 0) return;
    if (!schreibrecht()) return;
    menutod();
    KombiÄnderung = false;
    kombiÄnderungID_ = 0;
    kombiBearbeitung_.reset();
    comb->setCurrentIndex(-1);
    KombiEingabeDarstellung();
    Frame2[1]->show();
    Frame2[1]->raise();
    knöpfeSetzen(Command17, Command18);
    Text24->setFocus();
}

void Bestandserfassung::KombiArtikelÄndern_Click()
{
    const long id = kombiartikelID();
    if (id <= 0) return;
    if (!schreibrecht()) return;
    // The kit article the list shows, held by its name as stored: deleted
    // meanwhile and its row taken by another kit article, that one is not
    // opened.
    Wert name;
    try {
        name = db().einzelwert(QStringLiteral("SELECT KombiArtikelBezeichnung FROM KombiArtikel WHERE KombiArtikelID = ? "
                                              "AND gelöscht = False AND Trim(KombiArtikelBezeichnung) = ?"),
                               {Wert(static_cast<std::int32_t>(id)), Wert(ctl::textAus(comb->currentText()))});
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    if (name.istNull()) {
        dialogs::meldung(kKombiartikelFehlt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        Combo14_Click();
        return;
    }
    // The change begins with the kit article's lock and the record as stored.
    kombiBearbeitung_.emplace(data::Satzbearbeitung::Art{
        {QStringLiteral("KombiArtikel"), QStringLiteral("KombiArtikelID"), id,
         {{QStringLiteral("KombiArtikelBezeichnung"), name}}, kKombiartikelFehlt},
        kombispalten(),
        QStringLiteral("Der Kombiartikel wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        true,
        kWächter,
        kFehlerform});
    if (!kombiBearbeitung_->beginnen()) {
        kombiBearbeitung_.reset();
        return;
    }
    menutod();
    KombiÄnderung = true;
    kombiÄnderungID_ = id;
    KombiEingabeDarstellung();
    Frame2[1]->show();
    Frame2[1]->raise();
    knöpfeSetzen(Command17, Command18);
    Combo14->setEnabled(true);
    kombiGelesenZeigen();
}

void Bestandserfassung::kombiGelesenZeigen()
{
    const data::Satzbearbeitung& b = *kombiBearbeitung_;
    // The height is set anew, so that the volume shown is worked out from
    // the size as when the kit article was chosen.
    Text30->clear();
    kombiartikelZeigen(*this, [&](const QString& spalte) { return b.gelesen(spalte); });
    // The entry is open: the group choice only says where the kit article goes.
    eintragWählen(Combo14, static_cast<long>(b.gelesen(QStringLiteral("ArtikelgruppenID")).alsGanzzahl()));
    kombiGezeigt_ = gezeigteTexte(kombieingaben(*this));
}

void Bestandserfassung::Command17_Click()
{
    if (Text24->text().trimmed().isEmpty()) {
        dialogs::meldung(QStringLiteral("Keine Kurzbezeichnung eingegeben!"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
        Text24->setFocus();
        return;
    }
    if (feldtext(Text35).isEmpty()) ctl::setzeText(Text35, QStringLiteral(" "));
    const QList<Feldeingabe> eingaben = kombieingaben(*this);
    const Wert am(QDateTime::currentDateTime());
    const Wert person(static_cast<std::int32_t>(AktuellePersonalID));
    long id = 0;
    if (KombiÄnderung) {
        id = kombiÄnderungID_;
        // Only what was changed here; the time and the person of the change
        // go with it. Refused, the entry stays open (showing the kit article
        // as stored now when it was changed elsewhere).
        const data::Feldwerte geändert = geänderteFelder(eingaben, kombiGezeigt_);
        const auto dazu = [&] {
            if (geändert.isEmpty()) return;
            // The kit article under the name it holds now.
            const data::Satzbearbeitung& b = *kombiBearbeitung_;
            const QString spalte = QStringLiteral("KombiArtikelBezeichnung");
            const Wert name(Text24->text());
            const bool umbenannt = kombiGezeigt_.value(spalte) != Text24->text() && b.geändert(spalte, name);
            eineZeileGeändert(db().ausführen(QStringLiteral("UPDATE KombiArtikel SET aktualisiert = ?, [letzteÄnderungPerson] = ? "
                                                            "WHERE KombiArtikelID = ? AND gelöscht = False AND "
                                                            "KombiArtikelBezeichnung = ?"),
                                             {am, person, Wert(static_cast<std::int32_t>(id)), umbenannt ? name : b.gelesen(spalte)}),
                              kKombiartikelFehlt);
        };
        if (!änderungSpeichern(kombiBearbeitung_, eingaben, kombiGezeigt_, [this] { kombiGelesenZeigen(); }, dazu)) return;
    } else {
        data::Feldwerte werte = alleFelder(eingaben);
        werte << data::Feldwerte{{QStringLiteral("gelöscht"), Wert(false)},
                                 {QStringLiteral("gesperrt"), Wert(QStringLiteral("0"))},
                                 {QStringLiteral("aktualisiert"), am},
                                 {QStringLiteral("letzteÄnderungPerson"), person}};
        try {
            Transaktion t(db());
            id = static_cast<long>(data::gelöschteZeileOderNeue(
                db(), {QStringLiteral("KombiArtikel"), QStringLiteral("KombiArtikelID")}, {},
                {{QStringLiteral("KombiArtikelBezeichnung"), Text24->text()}, {QStringLiteral("gelöscht"), false}}));
            data::zeileÄndern(db(), {QStringLiteral("KombiArtikel"), QStringLiteral("KombiArtikelID"), id, {},
                                     kKombiartikelFehlt, false},
                              werte);
            t.bestätigen();
        } catch (const DbFehler& f) {
            // Nothing stored: the entry stays open with what was typed.
            fehlerZeigen(f);
            return;
        }
    }

    data::ListeFüllen(Combo14, QStringLiteral("SELECT * FROM Artikelgruppen WHERE gelöscht = false ORDER BY Artikelgruppe"),
                      QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
    Command18_Click();
    const long gespeichertGruppe = data::GetKombiArtikelgruppenID(static_cast<std::int32_t>(id));
    if (eintragWählen(Combo14, gespeichertGruppe)) eintragWählen(comb, id);
}

void Bestandserfassung::Command18_Click()
{
    // The change ends: its lock is freed.
    kombiBearbeitung_.reset();
    KombiAnzeigeDarstellung();
    Label6->clear();
    Frame2[1]->hide();
    knöpfeSetzen(nullptr, nullptr);
    kombiÄnderungID_ = 0;
    menuwach();
}

// --- deleting -------------------------------------------------------------------

void Bestandserfassung::KombiartikelLöschen_Click()
{
    const long id = kombiartikelID();
    if (id <= 0) return;
    if (!schreibrecht()) return;
    // The kit article as the list shows it: deleted meanwhile and its row
    // taken by another kit article, that one stays.
    const QString name = ctl::textAus(comb->currentText());
    try {
        const QString belegt = kombiartikelBelegt(id);
        if (!belegt.isEmpty()) {
            belegtMelden(belegt);
            return;
        }
        const long kits = db().einzelwert(QStringLiteral("SELECT Count(*) FROM Kombinationen WHERE KombiArtikelID = ? "
                                                         "AND gelöscht = False"),
                                          {static_cast<std::int32_t>(id)})
                              .alsGanzzahl();
        if (kits > 0 &&
            dialogs::meldung(QStringLiteral("Es existieren Kombinationen zu diesem Kombinationsartikel!\n"
                                            "Diese Kombinationen werden ebenfalls gelöscht!"),
                             dialogs::Knöpfe::okAbbrechen, dialogs::Symbol::ausruf, kWächter) != dialogs::Knopf::ok)
            return;
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    if (dialogs::meldung(QStringLiteral("Kombinationsartikel wirklich löschen ?"), dialogs::Knöpfe::jaNein,
                         dialogs::Symbol::frage, kWächter) != dialogs::Knopf::ja)
        return;
    // Only the kit article's own links: those of the items' kind belong to an
    // item of the same number as soon as one exists.
    const data::Linklöschung links =
        data::LinksLöschenFragen(static_cast<std::int32_t>(id), linkartDesKombiartikels(id));
    // Booked since the question: checked again under the write lock.
    QString belegt;
    // Its kits no longer count as stock: the counts change with it.
    const bool gelöscht = mitBestandSpeichern([&] {
        const Wert k(static_cast<std::int32_t>(id));
        const QString fehlt = QStringLiteral("Der Kombinationsartikel ist nicht mehr vorhanden.");
        if (!kombiartikelGezeigt(id, name)) eineZeileGeändert(0, fehlt);
        belegt = kombiartikelBelegt(id);
        if (!belegt.isEmpty()) return false;
        eineZeileGeändert(db().ausführen(QStringLiteral("UPDATE KombiArtikel SET gelöscht = True WHERE KombiArtikelID = ? "
                                                        "AND gelöscht = False"),
                                         {k}),
                          fehlt);
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET KombiID = 0 WHERE KombiID IN (SELECT KombiID FROM "
                                      "Kombinationen WHERE KombiArtikelID = ? AND gelöscht = False)"),
                       {k});
        db().ausführen(QStringLiteral("UPDATE Kombinationen SET gelöscht = True WHERE KombiArtikelID = ? AND gelöscht = False"), {k});
        data::LinksLöschenMarkieren(links);
        return true;
    });
    if (!gelöscht) {
        if (!belegt.isEmpty()) belegtMelden(belegt);
        Combo14_Click();
        return;
    }
    data::LinkdateienLöschen(links);
    core::EigeneSperrenFreigeben(kKombinationen);
    core::EigeneSperrenFreigeben(QStringLiteral("KombiArtikel"));
    Combo14_Click();
}

// --- links and search -----------------------------------------------------------

void Bestandserfassung::kombiLinksÖffnen(bool erstellen, std::int16_t art, long id)
{
    if (id <= 0) return;
    if (erstellen) {
        if (!schreibrecht()) return;
        core::zustand().Änderungsmodus = false;
    } else if (art == kLinksKombiartikel) {
        // A kit article's links may still stand under the items' older kind.
        try {
            art = linkartDesKombiartikels(id);
        } catch (const DbFehler& f) {
            fehlerZeigen(f);
            return;
        }
    }
    linkfensterZeigen(erstellen ? QStringLiteral("LinksErstellen") : QStringLiteral("LinksAnzeigen"),
                      QString::number(art), id);
}

void Bestandserfassung::KombiartikelLinksNeu_Click() { kombiLinksÖffnen(true, kLinksKombiartikel, kombiartikelID()); }

void Bestandserfassung::KombiartikelLinksAnzeigen_Click()
{
    kombiLinksÖffnen(false, kLinksKombiartikel, kombiartikelID());
}

void Bestandserfassung::Kombiartikelsuchen_Click()
{
    ctl::Fenster* suche = ctl::fenster(QStringLiteral("Asuchen"));
    if (!suche) return;
    suche->show();
    suche->raise();
    suche->activateWindow();
    if (auto* feld = suche->findChild<QLineEdit*>(QStringLiteral("Text27"))) {
        feld->clear();
        feld->setFocus();
    }
    suche->setWindowTitle(QStringLiteral("Kombinationsartikel suchen"));
    suche->setProperty("Tag", QStringLiteral("Kombisuchen"));
}

// --- kits -----------------------------------------------------------------------

void Bestandserfassung::List1_Click()
{
    const long id = kombiID();
    if (id <= 0) {
        if (List1->count() > 0) leerenBisZweiZeilen(Gitter1);
        return;
    }
    if (kombiGesperrt(id)) {
        // Nothing of a held kit can be changed here.
        StatusBar1->setzeText(3, QStringLiteral("Kombination gesperrt"));
        leerenBisZweiZeilen(Gitter1);
        Command23[3]->setEnabled(false);
        Command23[4]->setEnabled(false);
        return;
    }
    StatusBar1->setzeText(3, QString());
    leerenBisZweiZeilen(Gitter1);
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT ArtikelBezeichnungen.ArtikelBezeichnung, Einzelteile.InventarNr FROM Einzelteile "
                           "INNER JOIN ArtikelBezeichnungen ON Einzelteile.ArtikelbezeichnungID = "
                           "ArtikelBezeichnungen.ArtikelBezeichnungID WHERE Einzelteile.KombiID = ? "
                           "ORDER BY ArtikelBezeichnungen.ArtikelBezeichnungID"),
            {static_cast<std::int32_t>(id)});
        for (; !rs.eof(); rs.nächsterDatensatz())
            Gitter1->zeileHinzufügen(rs.feld(0).alsText() + QLatin1Char('\t') + rs.feld(1).alsText().trimmed());
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }
    Command23[4]->setEnabled(List3->currentRow() >= 0);
    Command23[3]->setEnabled(false);
    Gitter1->setEnabled(true);
    KombiLinks->menuAction()->setEnabled(true);
}

void Bestandserfassung::Gitter1_Click()
{
    const int zeile = Gitter1->zeile();
    // Only a row with an item can be taken out.
    Command23[3]->setEnabled(zeile >= 2 && Gitter1->text(zeile, 1).trimmed().toLong() > 0);
    data::ZeileMarkieren(*Gitter1);
}

void Bestandserfassung::Kombi_Click()
{
    KombiLöschen->setEnabled(List1->currentRow() >= 0);
    KombiNeu->setEnabled(comb->currentIndex() >= 0);
}

void Bestandserfassung::KombiNeu_Click()
{
    const long artikel = kombiartikelID();
    if (artikel <= 0) return;
    if (!schreibrecht()) return;
    long id = 0;
    bool voll = false;
    // The kit article as the list shows it: deleted meanwhile and its row
    // taken by another kit article, that one gets no kit.
    const QString name = ctl::textAus(comb->currentText());
    bool weg = false;
    // Number and row are claimed under the file's write lock, so two
    // workstations never take the same number or the same deleted row; the
    // new kit counts as stock of its kit article in the same step.
    const bool angelegt = mitBestandSpeichern([&] {
        if (!kombiartikelGezeigt(artikel, name)) {
            weg = true;  // told once the transaction is closed
            return false;
        }
        const Wert höchste = db().einzelwert(
            QStringLiteral("SELECT Max(KombiNr) FROM Kombinationen WHERE KombiArtikelID = ? AND gelöscht = False"),
            {static_cast<std::int32_t>(artikel)});
        const long nr = höchste.istNull() ? 1 : höchste.alsGanzzahl() + 1;
        if (nr > 32767) {
            voll = true;  // told once the transaction is closed
            return false;
        }
        // A taken-over row starts as a new one: no old place, order, station or lock.
        id = static_cast<long>(data::gelöschteZeileOderNeue(
            db(), {QStringLiteral("Kombinationen"), QStringLiteral("KombiID")},
            {{QStringLiteral("Lagerort"), Wert()},
             {QStringLiteral("AuftragNr"), Wert()},
             {QStringLiteral("StationID"), Wert()},
             {QStringLiteral("SchrittID"), Wert()},
             {QStringLiteral("aktualisiert"), Wert()},
             {QStringLiteral("letzteÄnderungPerson"), Wert()},
             {QStringLiteral("gesperrt"), QStringLiteral("0")}},
            {{QStringLiteral("gelöscht"), false}, {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        db().ausführen(QStringLiteral("UPDATE Kombinationen SET KombiNr = ?, KombiArtikelID = ?, Einsetzbar = True, "
                                      "gelöscht = False, Niederlassung = ? WHERE KombiID = ?"),
                       {static_cast<std::int16_t>(nr), static_cast<std::int32_t>(artikel),
                        core::zustand().StandortID, static_cast<std::int32_t>(id)});
        return true;
    });
    if (voll)
        dialogs::meldung(QStringLiteral("Die höchste Nummer einer Kombination (32767) ist vergeben!\n"
                                        "Es kann keine weitere Kombination angelegt werden."),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    if (weg) {
        dialogs::meldung(QStringLiteral("Der Kombinationsartikel ist nicht mehr vorhanden."), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
        Combo14_Click();
    }
    if (!angelegt) return;
    comb_Click();
    for (int i = 0; i < List1->count(); ++i) {
        if (ctl::idAus(List1->item(i)->text()) == id) {
            List1->setCurrentRow(i);
            break;
        }
    }
    menuwach();
}

void Bestandserfassung::KombiLöschen_Click()
{
    const long id = kombiID();
    if (id <= 0) return;
    if (!schreibrecht()) return;
    if (kombiGesperrt(id)) return;
    const QString frage = ctl::kurztextAus(comb->currentText()).trimmed() + QStringLiteral(" Nr.") +
                          ctl::kurztextAus(List1->currentItem()->text()).trimmed() + QStringLiteral(" löschen?");
    if (dialogs::meldung(frage, dialogs::Knöpfe::jaNein, dialogs::Symbol::frage, kWächter) != dialogs::Knopf::ja)
        return;
    const data::Linklöschung links = data::LinksLöschenFragen(static_cast<std::int32_t>(id), kLinksKombi);
    // The kit as the list shows it: still live and of that kit article and
    // number; another workstation may have deleted it and another kit taken its row.
    const data::GehalteneZeile kombi{
        QStringLiteral("Kombinationen"), QStringLiteral("KombiID"), id,
        {{QStringLiteral("KombiArtikelID"), Wert(static_cast<std::int32_t>(kombiartikelID()))},
         {QStringLiteral("KombiNr"), Wert(static_cast<std::int16_t>(ctl::kurztextAus(List1->currentItem()->text()).trimmed().toInt()))}},
        QStringLiteral("Die Kombination ist nicht mehr vorhanden.")};
    // Its items count as stock of their articles again, in the same step.
    const bool gelöscht = mitBestandSpeichern([&] {
        if (!data::zeileVorhanden(db(), kombi)) eineZeileGeändert(0, kombi.fehlt);
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET KombiID = 0 WHERE KombiID = ?"),
                       {static_cast<std::int32_t>(id)});
        data::zeileLöschen(db(), kombi);
        data::LinksLöschenMarkieren(links);
        return true;
    });
    if (!gelöscht) {
        comb_Click();
        return;
    }
    data::LinkdateienLöschen(links);
    comb_Click();
}

void Bestandserfassung::Command23_Click(int index)
{
    if (!schreibrecht()) return;
    switch (index) {
    case 0:
    case 1:
        // The accessory frame of the article or the kit article.
        zubehörrahmenNeu(index);
        break;
    case 2: {
        const long nr = inventarNr();
        if (nr <= 0) return;
        if (dialogs::meldung(QStringLiteral("Wollen Sie den Artikel mit der InventarNr ") + QString::number(nr) +
                                 QStringLiteral("\n wirklich aus dem Bestand nehmen ?"),
                             dialogs::Knöpfe::jaNein, dialogs::Symbol::ausruf, kAchtung) != dialogs::Knopf::ja)
            return;
        if (!data::EinzelteilLöschen(static_cast<std::int32_t>(nr), static_cast<std::int32_t>(artikelID()))) return;
        Label19[0]->setText(QString::number(Label19[0]->text().trimmed().toLong() - 1));
        Check7->setChecked(true);
        Command23[2]->setEnabled(false);
        break;
    }
    case 3: {
        const int zeile = Gitter1->zeile();
        const long kombi = kombiID();
        const QString bezeichnung = zeile >= 2 ? Gitter1->text(zeile, 0) : QString();
        const long nr = zeile >= 2 ? Gitter1->text(zeile, 1).trimmed().toLong() : 0;
        if (nr <= 0 || kombi <= 0) return;
        if (kombiGesperrt(kombi)) return;
        if (dialogs::meldung(QStringLiteral("Wollen Sie den Artikel ") + bezeichnung +
                                 QStringLiteral(" mit der InventarNr ") + QString::number(nr) +
                                 QStringLiteral("\n wirklich aus der Kombination entfernen? ?"),
                             dialogs::Knöpfe::jaNein, dialogs::Symbol::ausruf, kAchtung) != dialogs::Knopf::ja)
            return;
        // The item counts as stock of its article again, in the same step.
        // Only while the item is still in this kit: moved to another kit
        // meanwhile, it stays there.
        if (!mitBestandSpeichern([&] {
                eineZeileGeändert(db().ausführen(QStringLiteral("UPDATE Einzelteile SET KombiID = 0 WHERE InventarNr = ? AND KombiID = ?"),
                                                 {static_cast<std::int32_t>(nr), static_cast<std::int32_t>(kombi)}),
                                  QStringLiteral("Der Artikel gehört nicht mehr zu dieser Kombination."));
                return true;
            })) {
            List1_Click();
            List3_Click();
            return;
        }
        List1_Click();
        List3_Click();
        break;
    }
    case 4: {
        const long nr = inventarNr();
        const long kombi = kombiID();
        if (nr <= 0 || kombi <= 0) return;
        if (kombiGesperrt(kombi)) return;
        long bisher = 0;
        try {
            bisher = db().einzelwert(QStringLiteral("SELECT KombiID FROM Einzelteile WHERE InventarNr = ?"),
                                     {static_cast<std::int32_t>(nr)})
                         .alsGanzzahl();
            if (bisher == kombi) {
                dialogs::meldung(QStringLiteral("Der Artikel ist bereits der Kombination zugeordnet"),
                                 dialogs::Knöpfe::ok, dialogs::Symbol::keins, kWächter);
                return;
            }
            if (bisher > 0 &&
                dialogs::meldung(QStringLiteral("Der Artikel ist bereits der Kombination\n") +
                                     data::GetKombinationsbezeichnung(static_cast<std::int32_t>(bisher)) +
                                     QStringLiteral(" zugeordnet!\nWollen Sie fortfahren?"),
                                 dialogs::Knöpfe::jaNein, dialogs::Symbol::keins, kAchtung) != dialogs::Knopf::ja)
                return;
        } catch (const DbFehler& f) {
            fehlerZeigen(f);
            return;
        }
        // In a kit the item no longer counts as stock of its article: the
        // counts change in the same step.
        // Into the kit as it was asked: the kit still there, the item still
        // where it was when the question named it.
        if (!mitBestandSpeichern([&] {
                if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM Kombinationen WHERE KombiID = ? AND gelöscht = False"),
                                    {static_cast<std::int32_t>(kombi)})
                        .alsGanzzahl() != 1)
                    eineZeileGeändert(0, QStringLiteral("Die Kombination ist nicht mehr vorhanden."));
                eineZeileGeändert(db().ausführen(QStringLiteral("UPDATE Einzelteile SET KombiID = ? WHERE InventarNr = ? "
                                                                "AND Nz(KombiID, 0) = ?"),
                                                 {static_cast<std::int32_t>(kombi), static_cast<std::int32_t>(nr),
                                                  static_cast<std::int32_t>(bisher)}),
                                  QStringLiteral("Der Artikel wurde inzwischen einer anderen Kombination zugeordnet."));
                return true;
            })) {
            List1_Click();
            List3_Click();
            return;
        }
        List1_Click();
        List3_Click();
        break;
    }
    default:
        break;
    }
}

void Bestandserfassung::KombiLinksNeu_Click() { kombiLinksÖffnen(true, kLinksKombi, kombiID()); }

void Bestandserfassung::KombiLinksAnzeigen_Click() { kombiLinksÖffnen(false, kLinksKombi, kombiID()); }

void Bestandserfassung::Command30_Click() { AnsichtLagerverwaltung_Click(); }

} // namespace stock
