// The supplier offers of rental articles, kit articles and systems: the
// offers grids of the three panels and the offer frame (Frame17).
//
// An offer opened for change is locked and read anew until the frame
// closes; its save writes only what was changed, each field compared with
// the value read. The frame keeps the offer and the item it opened, so that
// loading another item or clicking another row meanwhile changes nothing of
// them.
#include "stock/bestand/bestandserfassung.h"

#include "data/geloeschte_zeilen.h"
#include "data/hilfen.h"
#include "data/links.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/dialogs/dialoge.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "stock/bestand/intern.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
using namespace intern;

namespace {

const QString kAngebote = QStringLiteral("ZugAngebote");
const QString kAngebotID = QStringLiteral("AngebotID");
constexpr std::int16_t kLinksAngebot = 17;

bool neuerModus(const QString& tag)
{
    return tag == QStringLiteral("AngebotzuArtikelNeu") || tag == QStringLiteral("AngebotzuKombineu") ||
           tag == QStringLiteral("AngebotzuSystem");
}

// What the offer frame would store in each column of a changed offer. The
// channel is written only when one is chosen.
QList<Feldeingabe> angebotseingaben(const Bestandserfassung& f)
{
    const long lieferant = f.Combo11->currentIndex() < 0 ? 0 : ctl::idAus(f.Combo11->currentText());
    const QString notiz = f.Text33->text().isEmpty() ? QStringLiteral(" ") : f.Text33->text();
    int kanal = -1;
    for (int i = 0; i < 7; ++i)
        if (f.Option1[i]->isChecked()) kanal = i;
    QList<Feldeingabe> e{
        {QStringLiteral("AdressenID"), QString::number(lieferant), Wert(static_cast<std::int32_t>(lieferant))},
        {QStringLiteral("Preis"), f.Text32->text(), Wert(data::GetZahlwert(f.Text32->text()))},
        {QStringLiteral("Anmerkung"), notiz, Wert(notiz)},
        {QStringLiteral("AngebotDatum"), f.Angebotsdatum->datum().toString(Qt::ISODate), Wert(f.Angebotsdatum->datum())}};
    if (kanal >= 0)
        e.append({QStringLiteral("AngebotTyp"), QString::number(kanal + 1), Wert(static_cast<std::int16_t>(kanal + 1))});
    return e;
}

} // namespace

void Bestandserfassung::angebotVerbinden()
{
    using B = Bestandserfassung;
    for (int i = 0; i < 3; ++i) {
        connect(Command39[i], &QPushButton::clicked, this, [this, i] { Command39_Click(i); });
        connect(Grid1[i], &platform::controls::Gitter::cellClicked, this, [this, i] { Grid1_Click(i); });
    }
    // At most one channel; all of them can be cleared.
    for (int i = 0; i < 7; ++i)
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool an) {
            if (!an) return;
            for (int j = 0; j < 7; ++j)
                if (j != i) Option1[j]->setChecked(false);
        });
    Text32->installEventFilter(this);
    connect(Command36, &QPushButton::clicked, this, &B::Command36_Click);
    connect(Command37, &QPushButton::clicked, this, &B::Command37_Click);
    connect(Command38, &QPushButton::clicked, this, &B::Command38_Click);
}

void Bestandserfassung::Grid1Aktuell(long id, int art)
{
    if (art < 1 || art > 3) return;
    ctl::Gitter* g = Grid1[art - 1];
    leerenBisZweiZeilen(g);
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Adressen.Suchname, ZugAngebote.Preis, ZugAngebote.AngebotID FROM ZugAngebote INNER "
                           "JOIN Adressen ON ZugAngebote.AdressenID = Adressen.AdressenID WHERE "
                           "ZugAngebote.ArtikelbezeichnungID = ? AND ZugAngebote.gelöscht = False AND "
                           "ZugAngebote.HerkunftID = ?"),
            {static_cast<std::int32_t>(id), art});
        for (; !rs.eof(); rs.nächsterDatensatz())
            g->zeileHinzufügen(rs.feld(0).alsText() + QLatin1Char('\t') + formatZahl(rs.feld(1).alsDouble(), 2) +
                               QStringLiteral("\t ") + rs.feld(2).alsText().trimmed());
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }
}

namespace {

void lieferantenFüllen(QComboBox* combo)
{
    data::ListeFüllen(combo, QStringLiteral("SELECT * FROM Adressen WHERE Lieferant = True AND AdressenID > 1 ORDER BY Suchname"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
}

} // namespace

void Bestandserfassung::angebotsrahmenÖffnen(int index)
{
    QComboBox* liste = index == 0 ? Combo2 : index == 1 ? comb : Combo5;
    // A new offer needs its item.
    if (liste->currentIndex() < 0) return;
    const long item = ctl::idAus(liste->currentText());
    if (item <= 0) return;
    menutod();
    Datensatzänderung = false;
    angebotID_ = 0;
    angebotArtikel_ = item;
    angebotArt_ = index + 1;
    lieferantenFüllen(Combo11);
    rahmenÖffnen(Frame17, Command36, Command38);
    Frame17->setTitle(index == 2 ? QStringLiteral("Hinzufügen eines neuen Angebots")
                                 : QStringLiteral("Hinzufügen eines Angebots"));
    const QString tags[] = {QStringLiteral("AngebotzuArtikelNeu"), QStringLiteral("AngebotzuKombineu"),
                            QStringLiteral("AngebotzuSystem")};
    Frame17->setProperty("Tag", tags[index]);
    Command37->setEnabled(false);
    Angebotsdatum->setzeDatum(QDate::currentDate());
    Text32->clear();
    Text33->clear();
    for (QRadioButton* o : Option1) o->setChecked(false);
    Combo11->setCurrentIndex(-1);
    Combo11->setFocus();
}

void Bestandserfassung::Grid1_Click(int index)
{
    ctl::Gitter* g = Grid1[index];
    const int zeile = g->zeile();
    const int spalte = g->spalte();
    if (zeile < 2 || zeile >= g->zeilen()) return;
    // One offer at a time: the open one is closed first.
    if (Frame17->isVisible()) return;
    QComboBox* liste = index == 0 ? Combo2 : index == 1 ? comb : Combo5;
    const long item = liste->currentIndex() < 0 ? 0 : ctl::idAus(liste->currentText());
    const long id = g->text(zeile, 2).trimmed().toLong();
    if (id <= 0 || item <= 0) return;
    angebotArtikel_ = item;
    angebotArt_ = index + 1;
    // The offer the row shows, of the frame's item: its lock is taken and it
    // is read anew.
    angebotBearbeitung_.emplace(data::Satzbearbeitung::Art{
        gehaltenesAngebot(id),
        {QStringLiteral("AdressenID"), QStringLiteral("Preis"), QStringLiteral("Anmerkung"), QStringLiteral("AngebotDatum"),
         QStringLiteral("AngebotTyp")},
        QStringLiteral("Das Angebot wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        true,
        kWächter,
        kFehlerform});
    if (!angebotBearbeitung_->beginnen()) {
        angebotBearbeitung_.reset();
        return;
    }
    Datensatzänderung = true;
    angebotID_ = id;
    lieferantenFüllen(Combo11);
    angebotGelesenZeigen();
    rahmenÖffnen(Frame17, Command36, Command38);
    Frame17->setTitle(QStringLiteral("Ändern eines Angebots"));
    const QString tags[] = {QStringLiteral("ArtikelÄndern"), QStringLiteral("KombiÄndern"),
                            QStringLiteral("SystemÄndern")};
    Frame17->setProperty("Tag", tags[index]);
    Command37->setEnabled(true);
    if (spalte == 1) Text32->setFocus();
    else Combo11->setFocus();
    bool links = false;
    try {
        links = data::istLinkVorhanden(kLinksAngebot, static_cast<std::int32_t>(id));
    } catch (const DbFehler&) {
        // passed over: the note says only whether links can be listed
    }
    StatusBar1->setzeText(2, links ? QStringLiteral("Links zu Angebot") : QStringLiteral("Keine Links zu Angebot"));
}

void Bestandserfassung::Command36_Click()
{
    if (!schreibrecht()) return;
    if (Combo11->currentIndex() < 0) {
        dialogs::meldung(QStringLiteral("Kein Lieferant !"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        Combo11->setFocus();
        return;
    }
    const double preis = data::GetZahlwert(Text32->text());
    if (preis == 0) {
        dialogs::meldung(QStringLiteral("Kein Preis !"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        Text32->setFocus();
        return;
    }
    if (Text33->text().isEmpty()) Text33->setText(QStringLiteral(" "));
    const QDate datum = Angebotsdatum->datum();
    if (Angebotsdatum->istLeer() || !datum.isValid()) {
        dialogs::meldung(QStringLiteral("Das ist kein Datum"), dialogs::Knöpfe::ok, dialogs::Symbol::keins, QString());
        Angebotsdatum->setFocus();
        return;
    }
    const bool neu = neuerModus(Frame17->property("Tag").toString());
    if ((!neu && angebotID_ <= 0) || angebotArtikel_ <= 0) return;
    if (!neu) {
        // Only what was changed here. Refused, the frame stays open (showing
        // the offer as stored now when it was changed elsewhere).
        if (!änderungSpeichern(angebotBearbeitung_, angebotseingaben(*this), angebotGezeigt_,
                               [this] { angebotGelesenZeigen(); }))
            return;
        const long item = angebotArtikel_;
        const int art = angebotArt_;
        Command38_Click();
        Grid1Aktuell(item, art);
        return;
    }
    int kanal = -1;
    for (int i = 0; i < 7; ++i)
        if (Option1[i]->isChecked()) kanal = i;
    long id = 0;
    // A new offer goes to the item its list shows: another workstation may
    // have deleted it and given its row to another one.
    QString fehlt;
    try {
        Transaktion t(db());
        fehlt = nichtMehrGezeigt(angebotArt_, angebotArtikel_);
        if (fehlt.isEmpty()) {
            id = static_cast<long>(data::gelöschteZeileOderNeue(
                db(), {QStringLiteral("ZugAngebote"), QStringLiteral("AngebotID")}, {},
                {{QStringLiteral("gelöscht"), false}}));
            // A new offer without a channel has none, also in a taken-over row.
            db().ausführen(QStringLiteral("UPDATE ZugAngebote SET AngebotTyp = ? WHERE AngebotID = ?"),
                           {kanal < 0 ? Wert() : Wert(static_cast<std::int16_t>(kanal + 1)), static_cast<std::int32_t>(id)});
            // A new offer is its own row, taken just now.
            data::zeileÄndern(db(), {kAngebote, kAngebotID, id, {}, QStringLiteral("Das Angebot ist nicht mehr vorhanden."), false},
                              {{QStringLiteral("AdressenID"), Wert(static_cast<std::int32_t>(ctl::idAus(Combo11->currentText())))},
                               {QStringLiteral("ArtikelbezeichnungID"), Wert(static_cast<std::int32_t>(angebotArtikel_))},
                               {QStringLiteral("HerkunftID"), Wert(static_cast<std::int16_t>(angebotArt_))},
                               {QStringLiteral("Preis"), Wert(preis)},
                               {QStringLiteral("Anmerkung"), Wert(Text33->text())},
                               {QStringLiteral("AngebotDatum"), Wert(datum)},
                               {QStringLiteral("gelöscht"), Wert(false)}});
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        // Nothing stored: the frame stays open with what was typed.
        fehlerZeigen(f);
        return;
    }
    const long item = angebotArtikel_;
    const int art = angebotArt_;
    if (!fehlt.isEmpty()) {
        // Nothing stored: the frame closes and the list shows what is there now.
        dialogs::meldung(fehlt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        Command38_Click();
        listeNeuLesen(art);
        return;
    }
    Command38_Click();
    Grid1Aktuell(item, art);
}

void Bestandserfassung::angebotGelesenZeigen()
{
    const data::Satzbearbeitung& b = *angebotBearbeitung_;
    for (QRadioButton* o : Option1) o->setChecked(false);
    const Wert typ = b.gelesen(QStringLiteral("AngebotTyp"));
    if (!typ.istNull() && typ.alsGanzzahl() > 0 && typ.alsGanzzahl() <= 7) Option1[typ.alsGanzzahl() - 1]->setChecked(true);
    Text32->setText(formatZahl(b.gelesen(QStringLiteral("Preis")).alsDouble(), 2));
    const Wert datum = b.gelesen(QStringLiteral("AngebotDatum"));
    if (!datum.istNull()) Angebotsdatum->setzeDatum(datum.alsDatum());
    const Wert notiz = b.gelesen(QStringLiteral("Anmerkung"));
    Text33->setText(notiz.istNull() ? QString() : notiz.alsText().trimmed());
    // A supplier no longer listed leaves no choice: the save then asks for one.
    if (!eintragWählen(Combo11, static_cast<long>(b.gelesen(QStringLiteral("AdressenID")).alsGanzzahl())))
        Combo11->setCurrentIndex(-1);
    angebotGezeigt_ = gezeigteTexte(angebotseingaben(*this));
}

data::GehalteneZeile Bestandserfassung::gehaltenesAngebot(long id) const
{
    return {QStringLiteral("ZugAngebote"), QStringLiteral("AngebotID"), id,
            {{QStringLiteral("ArtikelbezeichnungID"), Wert(static_cast<std::int32_t>(angebotArtikel_))},
             {QStringLiteral("HerkunftID"), Wert(static_cast<std::int16_t>(angebotArt_))},
             // held by this workstation's lock since the frame opened it
             {QStringLiteral("gesperrt"), Wert(core::zustand().Arbeitsplatzname)}},
            QStringLiteral("Das Angebot ist nicht mehr vorhanden.")};
}

void Bestandserfassung::Command37_Click()
{
    if (neuerModus(Frame17->property("Tag").toString()) || angebotID_ <= 0) return;
    if (!schreibrecht()) return;
    const Wert k(static_cast<std::int32_t>(angebotID_));
    const auto verplant = [&] {
        return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE ArtikelID = ? AND HerkunftID = 7"), {k})
                   .alsGanzzahl() > 0;
    };
    const auto verplantMelden = [] {
        dialogs::meldung(QStringLiteral("Das Löschen dieses Angebots ist nicht zulässig\nsolange Angebote für die "
                                        "Durchführung von Verantstaltungen \neingeplant sind !"),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    };
    try {
        if (verplant()) {
            verplantMelden();
            return;
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    if (dialogs::meldung(QStringLiteral("Angebot wirklich löschen ?"), dialogs::Knöpfe::jaNein, dialogs::Symbol::frage,
                         QStringLiteral("Sicherheitsabfrage")) != dialogs::Knopf::ja)
        return;
    const data::Linklöschung links = data::LinksLöschenFragen(static_cast<std::int32_t>(angebotID_), kLinksAngebot);
    // Planned for an event since the question: asked again under the write lock.
    bool nochVerplant = false;
    try {
        Transaktion t(db());
        nochVerplant = verplant();
        if (!nochVerplant) {
            data::zeileLöschen(db(), gehaltenesAngebot(angebotID_));
            data::LinksLöschenMarkieren(links);
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        const long item = angebotArtikel_;
        const int art = angebotArt_;
        Command38_Click();
        Grid1Aktuell(item, art);
        return;
    }
    if (nochVerplant) {
        verplantMelden();
        return;
    }
    data::LinkdateienLöschen(links);
    const long item = angebotArtikel_;
    const int art = angebotArt_;
    Command38_Click();
    Grid1Aktuell(item, art);
}

void Bestandserfassung::Command38_Click()
{
    angebotBearbeitung_.reset();
    // Only the lock this workstation holds on the offer it opened.
    if (angebotID_ > 0)
        core::EigenenDatensatzFreigeben(QStringLiteral("ZugAngebote"), QStringLiteral("AngebotID"), Wert(static_cast<std::int32_t>(angebotID_)));
    Datensatzänderung = false;
    angebotID_ = 0;
    rahmenSchließen(Frame17);
    menuwach();
}

} // namespace stock
