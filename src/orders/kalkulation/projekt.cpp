// Project positions of the entry frame: the material withdrawn for an
// internal project (kind 29) or the hours recorded on it (kind 30), charged
// as one line of count 1 and one billed day whose price is the whole amount.
//
// The material is summed straight from this year's stock ledger in the
// yearly database, row by row in the ledger's order with the running totals
// at four decimals; no copy of the rows is kept anywhere, so no earlier
// computation can add to a later one. Hours count in whole hundredths of an
// hour, cut down, from the whole seconds between start and end.
#include "orders/kalkulation/kalkulation.h"

#include "orders/intern.h"
#include "orders/kalkulation/intern.h"
#include "core/aktueller_auftrag.h"
#include "core/geld.h"
#include "core/zustand.h"
#include "data/charge.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/zahlwert.h"
#include "platform/controls/gitter.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "schema/fibu.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace orders {

namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

void hinweis(const QString& text, const QString& titel = kWächter)
{
    dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, titel);
}

// Whole hundredths of an hour from `von` to `bis`, cut down, computed from
// the whole seconds between them (8:00 to 16:20 gives 833).
long long hundertstel(const QDateTime& von, const QDateTime& bis)
{
    const long long sekunden = von.date().daysTo(bis.date()) * 86400LL + von.time().secsTo(bis.time());
    const long long zähler = sekunden * 100;
    return zähler >= 0 ? zähler / 3600 : -((-zähler + 3599) / 3600);
}

} // namespace

void Kalkulation::projektVerbinden()
{
    Projektwahl = [this](std::int32_t projektNr) { Projektberechnung(projektNr); };
}

// --- opening ----------------------------------------------------------------------------

void Kalkulation::projektÖffnen(const QString& herkunft, const QString& titel)
{
    core::zustand().Änderungsmodus = false;
    Herkunft->setText(herkunft);
    data::RahmenZentrieren(Frame1, this);
    Frame1->setTitle(titel);
    Frame25->setTitle(QStringLiteral("Projekt suchen"));
    menutod();

    const core::AktuellerAuftrag& a = eigenerAuftrag();
    const QString von = a.von.isValid() ? a.von.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    const QString bis = a.bis.isValid() ? a.bis.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    Text1->setText(von);
    Text41->setText(von);
    Text3->setText(a.vonUhrzeit);
    Text39->setText(a.vonUhrzeit);
    Text2->setText(bis);
    Text40->setText(bis);
    Text4->setText(a.bisUhrzeit);
    Text38->setText(a.bisUhrzeit);

    // No hit of an earlier article search can be taken as a project.
    linkeAuswahlClear();

    Text5->setText(QStringLiteral("1"));
    Text28->setText(QStringLiteral("1"));
    Text27->hide();
    Text6->clear();
    Text7->clear();
    Text8->clear();
    Text13->clear();
    Text36->clear();
    for (QLabel* l : {Label10, Label11, Label12}) l->hide();
    Label26->clear();
    Combo3->hide();

    data::ListeFüllen(Combo4,
                      QStringLiteral("SELECT Bereich, BereichID FROM Bereiche WHERE gelöscht = False AND AuftragID = ? "
                                     "ORDER BY Bereich"),
                      {auftragNr()}, QStringLiteral("Bereich"), QStringLiteral("BereichID"));

    QString rabatt = QStringLiteral("0");
    try {
        rabatt = kalkulation::zahlAlsText(data::GetKundenrabatt(a.AdressenID));
    } catch (const DbFehler&) {
        // No customer row: the discount proposed is 0.
    }
    Text9->setText(rabatt);

    setzeAbbruchknopf(Command3);
    Command7->setEnabled(false);
    Command1->setEnabled(false);
}

void Kalkulation::HinzufügenProjektMaterial_Click()
{
    projektÖffnen(QStringLiteral("29"), QStringLiteral("Hinzufügen Materialkosten aus Projekt"));
}

void Kalkulation::HinzufügenProjektPersonal_Click()
{
    projektÖffnen(QStringLiteral("30"), QStringLiteral("Hinzufügen Personalkosten aus Projekt"));
}

// --- the computation --------------------------------------------------------------------

void Kalkulation::Projektberechnung(std::int32_t projektNr)
{
    if (Herkunft->text() == QStringLiteral("29")) projektMaterial(projektNr);
    if (Herkunft->text() == QStringLiteral("30")) projektStunden(projektNr);
}

namespace {

// The designation of a project position: "Projekt: " and the name, cut to 30 characters.
QString projekttext(std::int32_t projektNr)
{
    QString name = QStringLiteral(" ");
    try {
        name = data::GetProjektname(projektNr);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    return (QStringLiteral("Projekt: ") + name).left(30);
}

// A computed project: its designation shown, the position ready to book.
void projektBereit(Kalkulation& k)
{
    k.Text27->show();
    k.Text27->raise();
    k.Label10->setText(QStringLiteral("Bezeichnung"));
    k.Label10->show();
    k.Command1->setEnabled(true);
    k.Command7->setEnabled(true);
    k.setzeStandardknopf(k.Command7);
}

} // namespace

void Kalkulation::projektMaterial(std::int32_t projektNr)
{
    Text8->setPlainText(QStringLiteral("Materialverbrauch"));
    Text27->setText(projekttext(projektNr));

    // This year's ledger: its file stays the yearly connection afterwards.
    schema::FibuDatenbankÖffnen(QString::number(QDate::currentDate().year()));
    auto& fibu = core::zustand().FibuDatenbank;
    if (!fibu.istOffen()) return;  // the opening has shown why

    double verkauf = 0, kosten = 0;
    bool zeilen = false;
    try {
        auto rs = fibu.öffneRecordset(
            QStringLiteral("SELECT ArtikelID, Eingang, Preis FROM Artikelkonten WHERE ProjektID = ? ORDER BY ID"), {projektNr});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            zeilen = true;
            const double eingang = rs.feld(1).alsDouble();
            const double vk = data::GetZahlwert(data::GetVerkaufsArtikelVK(static_cast<std::int32_t>(rs.feld(0).alsGanzzahl())));
            verkauf = core::währung(verkauf + vk * eingang);
            if (!rs.feld(2).istNull()) kosten = core::währung(kosten + rs.feld(2).alsDouble() * eingang);
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (!zeilen) {
        hinweis(QStringLiteral("Keine Materialien zu diesem Projekt erfasst!"));
        Text6->setText(QStringLiteral("0"));
        return;
    }
    // Withdrawals are negative: the consumption shows as positive amounts.
    Text6->setText(core::betragText(-verkauf));
    Text7->setText(core::betragText(-kosten));
    projektBereit(*this);
}

void Kalkulation::projektStunden(std::int32_t projektNr)
{
    Text8->setPlainText(QStringLiteral("Arbeitskosten"));
    const QString bezeichnung = projekttext(projektNr) + QStringLiteral(" Stunden");
    Text27->setMaxLength(qMax(30, int(bezeichnung.size())));
    Text27->setText(bezeichnung);

    double preis = 0, kosten = 0;
    bool zeilen = false;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT von, bis, Preis, Kosten FROM Stunden "
                                                     "WHERE gelöscht = False AND ProjektNr = ? ORDER BY ID"),
                                      {projektNr});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            zeilen = true;
            // A record without its start or end cannot be counted.
            if (rs.feld(0).istNull() || rs.feld(1).istNull()) {
                hinweis(QStringLiteral("Die Stundenerfassung enthält unvollständige Datensätze!\r"
                                       "Die Aktion kann nicht durchgeführt werden"),
                        QStringLiteral("Der Eingabewächter!"));
                return;
            }
            const double h = double(hundertstel(rs.feld(0).alsDatumZeit(), rs.feld(1).alsDatumZeit()));
            preis = core::währung(preis + h * rs.feld(2).alsDouble() / 100);
            kosten = core::währung(kosten + h * rs.feld(3).alsDouble() / 100);
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (!zeilen) {
        hinweis(QStringLiteral("Keine Arbeitstunden zu diesem Projekt erfasst!"));
        Text6->setText(QStringLiteral("0"));
    } else {
        Text6->setText(core::betragText(preis));
        Text7->setText(core::betragText(kosten));
    }
    projektBereit(*this);
}

} // namespace orders
