// The rental article of the article panel: the article list of the group,
// loading an article with its count and items, display and entry mode, a
// new article, a copy, a change under the article's lock, and the save.
#include "stock/bestand/bestandserfassung.h"

#include "data/geloeschte_zeilen.h"
#include "data/links.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/dialogs/dialoge.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "stock/bestand/intern.h"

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

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
using namespace intern;

namespace {

void leeren(QWidget* w) { feldSetzen(w, QString()); }

// A column changed here was changed at another workstation meanwhile.
struct Verschoben {};

// The columns of the article that its save writes from the window.
const QStringList& artikelspalten()
{
    static const QStringList spalten{QStringLiteral("ArtikelgruppenID"), QStringLiteral("ArtikelBezeichnung"),
                                     QStringLiteral("Hersteller"),       QStringLiteral("Typ"),
                                     QStringLiteral("Gewicht"),          QStringLiteral("Prozent"),
                                     QStringLiteral("Rechnungstext"),    QStringLiteral("Beschreibung"),
                                     QStringLiteral("Preis"),            QStringLiteral("Länge"),
                                     QStringLiteral("Breite"),           QStringLiteral("Höhe"),
                                     QStringLiteral("Volumen"),          QStringLiteral("Kosten"),
                                     QStringLiteral("Barcodeerf"),       QStringLiteral("ArtikelNr")};
    return spalten;
}

} // namespace

QHash<QString, QString> Bestandserfassung::artikelGezeigt() const
{
    const QList<QWidget*> felder{Text2, Text3,  Text4,  Text5,  Text6,  Text7,  Text8, Text16,
                                 Text18, Text19, Text20, Text17, Text42};
    QHash<QString, QString> gezeigt;
    gezeigt.insert(artikelspalten()[0], QString::number(gruppenID()));
    for (int i = 0; i < felder.size(); ++i) gezeigt.insert(artikelspalten()[i + 1], feldtext(felder[i]));
    gezeigt.insert(artikelspalten()[14], Check4->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    gezeigt.insert(artikelspalten()[15], Text48->text());
    return gezeigt;
}

void Bestandserfassung::Combo2aktuell()
{
    data::ListeFüllen(Combo2,
                      QStringLiteral("SELECT * FROM ArtikelBezeichnungen WHERE ArtikelgruppenID = %1 "
                                     "AND gelöscht = false ORDER BY ArtikelBezeichnung")
                          .arg(gruppenID()),
                      QStringLiteral("ArtikelBezeichnung"), kArtikelID);
}

void Bestandserfassung::Combo2_Click()
{
    if (Combo2->currentIndex() < 0) return;
    const long id = artikelID();
    Label11[3]->setText(QString::number(id));

    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"),
                                      {id});
        artikelGelesenId_ = 0;
        if (!rs.eof()) {
            artikelGelesenId_ = id;
            artikelGelesen_.clear();
            for (const QString& s : artikelspalten()) artikelGelesen_.insert(s, rs.feld(s));
            auto zeigen = [&](QWidget* feld, const char* spalte, int stellen) {
                const Wert w = rs.feld(QString::fromUtf8(spalte));
                if (w.istNull())
                    leeren(feld);
                else
                    feldSetzen(feld, stellen < 0 ? w.alsText() : formatZahl(w.alsDouble(), stellen));
            };
            zeigen(Text2, "ArtikelBezeichnung", -1);
            zeigen(Text3, "Hersteller", -1);
            zeigen(Text4, "Typ", -1);
            zeigen(Text5, "Gewicht", 3);
            zeigen(Text17, "Volumen", 4);
            zeigen(Text6, "Prozent", 1);
            zeigen(Text16, "Preis", 2);
            zeigen(Text7, "Rechnungstext", -1);
            zeigen(Text8, "Beschreibung", -1);
            zeigen(Text18, "Länge", 3);
            zeigen(Text19, "Breite", 3);
            // A new height text recomputes the volume from the boxes.
            zeigen(Text20, "Höhe", 3);
            const Wert nr = rs.feld(QStringLiteral("ArtikelNr"));
            Text48->setText(nr.istNull() ? QStringLiteral(" ") : nr.alsText());
            zeigen(Text42, "Kosten", 2);
            Check4->setChecked(rs.feld(QStringLiteral("Barcodeerf")).alsBool());

            QString linktext;
            try {
                const bool link = data::istLinkVorhanden(13, static_cast<std::int32_t>(id));
                ArtikelLinksAnzeigen->setEnabled(link);
                linktext = link ? QStringLiteral("Link zu Artikel vorhanden") : QStringLiteral("Keine Links zu Artikel");
            } catch (const DbFehler& f) {
                fehlerZeigen(f);
            }
            StatusBar1->setzeText(1, linktext);
            const Wert am = rs.feld(QStringLiteral("aktualisiert"));
            const Wert von = rs.feld(QStringLiteral("letzteÄnderungPerson"));
            if (!am.istNull() && !von.istNull()) {
                StatusBar1->setzeText(1, QStringLiteral("Aktualisiert: ") +
                                             am.alsDatum().toString(QStringLiteral("dd.MM.yyyy")) +
                                             QStringLiteral(" von: ") +
                                             data::GetSuchname(static_cast<std::int32_t>(von.alsGanzzahl())) +
                                             QStringLiteral(" - ") + linktext);
            }
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }

    try {
        Label19[0]->setText(
            db().einzelwert(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE ArtikelbezeichnungID = ? "
                                           "AND gelöscht = False"),
                            {id})
                .alsText()
                .trimmed());
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }

    List3->clear();
    BestandsanzeigeAktuell();
    try {
        QStringList nummern;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT InventarNr FROM Einzelteile WHERE ArtikelbezeichnungID = ? "
                                                     "ORDER BY InventarNr"),
                                      {id});
        for (; !rs.eof(); rs.nächsterDatensatz()) nummern << rs.feld(0).alsText().trimmed();
        List3->addItems(nummern);
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }

    ZubehörAktuell(static_cast<long>(id), 1);
    Grid1Aktuell(static_cast<long>(id), 1);
    for (QWidget* w : QList<QWidget*>{Command21[3], Command23[0], Command39[0], Zubehör[0], Grid1[0]})
        w->setEnabled(true);
    ArtikelBarcodeTabelle->setEnabled(true);
    MNUWeitereArtikeldaten->setEnabled(true);
    Artikelkopieren->setEnabled(true);
    Command23[2]->setEnabled(false);
    Command23[3]->setEnabled(false);
    Command23[4]->setEnabled(false);
    if (comb->currentIndex() >= 0) Command23[1]->setEnabled(true);
    Command39[4]->setEnabled(Combo5->currentIndex() >= 0);

    ArtikelAnWeitereDaten();
}

void Bestandserfassung::BestandsanzeigeAktuell()
{
    Label16->clear();
    for (int i = 1; i <= 5; ++i) Label19[i]->clear();
    Check1->setChecked(false);
    BestandÄnderungen->setEnabled(false);
    BestandLinks->menuAction()->setEnabled(false);
}

void Bestandserfassung::ArtikelAnzeigeDarstellung()
{
    for (QWidget* w : artikelfelder()) {
        w->setStyleSheet(kWeiß);
        w->setEnabled(false);
        if (!Bearbeitungsmodus) leeren(w);
    }
    Check4->setEnabled(false);
    if (!Bearbeitungsmodus) Label19[0]->clear();
}

void Bestandserfassung::ArtikelEingabeDarstellung()
{
    for (QWidget* w : artikelfelder()) {
        w->setStyleSheet(kHellgelb);
        w->setEnabled(true);
    }
    Check4->setEnabled(true);
}

void Bestandserfassung::ArtikelClear()
{
    for (QWidget* w : artikelfelder()) leeren(w);
    Label16->clear();
    Label19[0]->clear();
    leerenBisZweiZeilen(Zubehör[0]);
    leerenBisZweiZeilen(Grid1[0]);
    Command23[0]->setEnabled(false);
    Command39[0]->setEnabled(false);
    ArtikelLöschen->setEnabled(false);
    ArtikelÄndern->setEnabled(false);
}

void Bestandserfassung::Artikel_Click()
{
    const bool artikel = Combo2->currentIndex() >= 0;
    ArtikelLöschen->setEnabled(artikel);
    ArtikelÄndern->setEnabled(artikel);
    ArtikelLinks->menuAction()->setEnabled(artikel);
    MNUWeitereArtikeldaten->setEnabled(artikel);
    const bool gruppe = Combo1->currentIndex() >= 0;
    ArtikelNeu->setEnabled(gruppe);
    // A disabled entry says what it waits for.
    ArtikelNeu->setToolTip(gruppe ? QString() : QStringLiteral("Erst eine Artikelgruppe wählen"));
}

void Bestandserfassung::ArtikelNeu_Click() { artikeleingabeÖffnen(true); }

void Bestandserfassung::Artikelkopieren_Click() { artikeleingabeÖffnen(false); }

void Bestandserfassung::artikeleingabeÖffnen(bool leer)
{
    if (!schreibrecht()) return;
    menutod();
    if (!bearbeiterBestimmen()) return;
    Bearbeitungsmodus = false;
    knöpfeSetzen(Command3, Command4);
    // A copy keeps the values of the article shown; a new article starts
    // without them, the barcode tick too.
    if (leer) {
        ArtikelAnzeigeDarstellung();
        Check4->setChecked(false);
    }
    ArtikelEingabeDarstellung();
    Frame2[0]->show();
    Frame2[0]->raise();
    Text2->setFocus();
}

void Bestandserfassung::ArtikelÄndern_Click()
{
    if (artikelID() <= 0) return;
    if (!schreibrecht()) return;
    if (!bearbeiterBestimmen()) return;
    // The article chosen once the staff question is answered.
    const long id = artikelID();
    if (id <= 0) return;
    try {
        if (core::GetSperrinhaber(kArtikelTabelle, kArtikelID, id) != QStringLiteral("0")) {
            StatusBar1->setzeText(4, QStringLiteral("Artikel gesperrt"));
            return;
        }
        StatusBar1->setzeText(4, QString());
        if (!sperreNehmen(kArtikelTabelle, kArtikelID, id)) {
            StatusBar1->setzeText(4, QStringLiteral("Artikel gesperrt"));
            return;
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    // The change starts from the article as stored now.
    Combo2_Click();
    artikelGezeigt_ = artikelGezeigt();
    menutod();
    // The article may move to another group.
    Combo1->setEnabled(true);
    ArtikelEingabeDarstellung();
    Command3->setEnabled(true);
    knöpfeSetzen(Command3, Command4);
    Frame2[0]->show();
    Frame2[0]->raise();
    Bearbeitungsmodus = true;
}

void Bestandserfassung::Command3_Click()
{
    if (Combo1->currentIndex() < 0) {
        dialogs::meldung(QStringLiteral("Keine Artikelgruppe gewählt!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                         kWächter);
        return;
    }
    if (Text2->text().isEmpty()) {
        dialogs::meldung(QStringLiteral("Keine Kurzbezeichnung eingegeben!"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
        Text2->setFocus();
        return;
    }
    if (Text48->text().isEmpty()) Text48->setText(QStringLiteral("0"));

    const QStringList spalten = artikelspalten() + QStringList{QStringLiteral("gelöscht"), QStringLiteral("aktualisiert"),
                                                              QStringLiteral("letzteÄnderungPerson")};
    auto zahl = [](const QLineEdit* f) { return Wert(data::GetZahlwert(f->text())); };
    QList<Wert> werte{Wert(static_cast<std::int32_t>(gruppenID())),
                      Wert(Text2->text()),
                      Wert(leerAlsBlank(Text3->text())),
                      Wert(leerAlsBlank(Text4->text())),
                      zahl(Text5),
                      zahl(Text6),
                      Wert(leerAlsBlank(feldtext(Text7))),
                      Wert(leerAlsBlank(feldtext(Text8))),
                      zahl(Text16),
                      zahl(Text18),
                      zahl(Text19),
                      zahl(Text20),
                      zahl(Text17),
                      zahl(Text42),
                      Wert(Check4->isChecked()),
                      Wert(Text48->text()),
                      Wert(false),
                      Wert(QDateTime::currentDateTime()),
                      Wert(static_cast<std::int32_t>(Bearbeiter))};

    long id = Bearbeitungsmodus ? artikelID() : 0;
    // A change writes only the columns whose box shows something else than
    // when the change began, each only while the row still holds what was
    // read then (or already what is written): what another workstation
    // stored since in another column stays.
    const bool nurGeänderte = Bearbeitungsmodus && artikelGelesenId_ == id && !artikelGezeigt_.isEmpty();
    QStringList schreiben = spalten;
    QList<Wert> neu = werte;
    if (nurGeänderte) {
        const QHash<QString, QString> jetzt = artikelGezeigt();
        schreiben.clear();
        neu.clear();
        for (int i = 0; i < spalten.size(); ++i) {
            if (i < artikelspalten().size() && jetzt.value(spalten[i]) == artikelGezeigt_.value(spalten[i])) continue;
            schreiben << spalten[i];
            neu << werte[i];
        }
    }
    try {
        Transaktion t(db());
        if (!Bearbeitungsmodus) {
            // A deleted article is taken over with its id: the first in the table.
            id = static_cast<long>(data::gelöschteZeileOderNeue(
                db(), {QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("ArtikelbezeichnungID")}, {},
                {{QStringLiteral("ArtikelBezeichnung"), Text2->text()},
                 {QStringLiteral("gelöscht"), 0},
                 {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        }
        bool verschoben = false;
        if (nurGeänderte) {
            QStringList namen;
            for (const QString& s : schreiben) namen << QStringLiteral("[%1]").arg(s);
            // Only the live row under this workstation's lock is compared; any
            // other is not written (below).
            auto rs = db().öffneRecordset(QStringLiteral("SELECT %1 FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ? "
                                                         "AND gelöscht = False AND gesperrt = ?")
                                              .arg(namen.join(QStringLiteral(", "))),
                                          {Wert(static_cast<std::int32_t>(id)), core::zustand().Arbeitsplatzname});
            for (int i = 0; !rs.eof() && i < schreiben.size(); ++i) {
                if (!artikelGelesen_.contains(schreiben[i])) continue;
                const Wert gespeichert = rs.feld(i);
                if (gleicherWert(gespeichert, neu[i]) || gleicherWert(gespeichert, artikelGelesen_.value(schreiben[i])))
                    continue;
                verschoben = true;
                break;
            }
        }
        if (verschoben) throw Verschoben{};
        QStringList sätze;
        for (const QString& s : schreiben) sätze << QStringLiteral("[%1] = ?").arg(s);
        QList<Wert> mitId = neu;
        mitId << Wert(static_cast<std::int32_t>(id));
        // A changed article is written only while it is the live one this
        // workstation holds locked since the change began: deleted meanwhile
        // (and perhaps taken by a new article), or its lock gone to another
        // workstation, it stays as it is.
        QString wo = QStringLiteral(" WHERE ArtikelbezeichnungID = ?");
        if (Bearbeitungsmodus) {
            wo += QStringLiteral(" AND gelöscht = False AND gesperrt = ?");
            mitId << Wert(core::zustand().Arbeitsplatzname);
        }
        const int geändert = db().ausführen(
            QStringLiteral("UPDATE ArtikelBezeichnungen SET %1").arg(sätze.join(QStringLiteral(", "))) + wo, mitId);
        eineZeileGeändert(geändert, QStringLiteral("Der Artikel ist nicht mehr vorhanden."));
        t.bestätigen();
    } catch (const Verschoben&) {
        // Told once the transaction has gone back.
        artikelVerschoben();
        return;
    } catch (const DbFehler& f) {
        // Nothing stored: the entry stays open with what was typed; a
        // changed article gone meanwhile ends the change, and the lists show
        // what is there now.
        fehlerZeigen(f);
        if (Bearbeitungsmodus && f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) {
            Command4_Click();
            Combo1_Click();
        }
        return;
    }

    Frame2[0]->hide();
    menuwach();
    Combo1_Click();
    for (int i = 0; i < Combo2->count(); ++i) {
        if (ctl::idAus(Combo2->itemText(i)) == id) {
            Combo2->setCurrentIndex(i);
            break;
        }
    }
    Command4_Click();
    Combo2_Click();
}

void Bestandserfassung::artikelVerschoben()
{
    // Another workstation changed a column this user changed too: nothing is
    // written (the transaction has gone back), the change ends and the
    // window shows the article as stored.
    dialogs::meldung(QStringLiteral("Der Artikel wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
                     dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    Command4_Click();
    Combo2_Click();
}

void Bestandserfassung::Command4_Click()
{
    ArtikelAnzeigeDarstellung();
    Frame2[0]->hide();
    knöpfeSetzen(nullptr, nullptr);
    const long id = artikelID();
    if (id > 0) {
        try {
            db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET gesperrt = '0' "
                                          "WHERE ArtikelbezeichnungID = ? AND gesperrt = ?"),
                           {id, core::zustand().Arbeitsplatzname});
        } catch (const DbFehler&) {
            // passed over: leaving the window releases every lock of this workstation
        }
    }
    menuwach();
    Bearbeitungsmodus = false;
}

} // namespace stock
