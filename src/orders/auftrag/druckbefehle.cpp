// The order window's commands for the designed documents (quotation,
// confirmation, invoice, dry-hire contract, loss values): printing, one
// renderer job per copy chosen, and opening a layout in the designer; the
// buttons of the panels "Benutzerdefinierte Drucke" and "Links", the printer
// set-up, the print settings and the event title page.
#include "orders/auftrag/auftragserfassung.h"

#include "print/dialoge/druckvorsch.h"
#include "orders/auftrag/intern.h"
#include "core/aktueller_auftrag.h"
#include "core/rechte.h"
#include "core/zustand.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/datumsfeld.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/print/drucker.h"
#include "print/entwurf/entwurf.h"
#include "print/standard/standarddokumente.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace orders {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
namespace pp = platform::print;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

struct Entwurfsdokument {
    int druckNr;
    int entwurfID;
    const char* name;     // the menu's name stem
    const char* bereich;  // the right to print; the layout needs level 3 of editierbereich
    const char* editierbereich;
};

const Entwurfsdokument kDokumente[] = {
    {1, 4, "NeueDruckeAngebot", "AusdruckAngebot", "AusdruckAngebot"},
    {3, 12, "NeueBestätigung", "AusdruckAuftragsbestätigung", "AusdruckAuftragsbestätigung"},
    {0, 11, "NeueRechnung", "AusdruckRechnung", "AusdruckRechnung"},
    {17, 8, "DryHire", "AusdruckVertragDryHire", "AusdruckVertragDryHire"},
    {22, 22, "Verlustbeträge", nullptr, "AusdruckAngebot"},
};

const Entwurfsdokument* dokument(int druckNr)
{
    for (const Entwurfsdokument& d : kDokumente)
        if (d.druckNr == druckNr) return &d;
    return nullptr;
}

bool recht(const char* bereich, short stufe)
{
    try {
        return core::istBerechtigt(QString::fromUtf8(bereich), stufe, true) != 0;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
}

// The copies of a designed document, each a complete renderer job.
void kopienDrucken(const Entwurfsdokument& d, int kopien)
{
    (void)print::EntwurfKopienDrucken(d.entwurfID, d.druckNr, kopien);
}

// A link window for a new link of the kind to the record.
void linkNeu(const QString& herkunft, const QString& bezug)
{
    ctl::Fenster* f = ctl::fenster(QStringLiteral("LinksErstellen"));
    if (!f) return;
    core::zustand().Änderungsmodus = false;
    ctl::zeigen(f);
    ctl::beschriftungSetzen(f, QStringLiteral("Herkunft"), herkunft);
    ctl::beschriftungSetzen(f, QStringLiteral("Bezug"), bezug);
}

} // namespace

void Auftragserfassung::druckbefehleVerbinden()
{
    using A = Auftragserfassung;
    for (const Entwurfsdokument& d : kDokumente) {
        const QString stamm = QString::fromUtf8(d.name);
        const int nr = d.druckNr;
        if (auto* a = findChild<QAction*>(stamm + QStringLiteral("Drucken"))) {
            if (nr == 22)
                connect(a, &QAction::triggered, this, &A::VerlustbeträgeDrucken_Click);
            else
                connect(a, &QAction::triggered, this, [this, nr] { entwurfDrucken(nr); });
        }
        if (auto* a = findChild<QAction*>(stamm + QStringLiteral("Editieren")))
            connect(a, &QAction::triggered, this, [this, nr] { entwurfEditieren(nr); });
    }
    for (int i = 0; i < 8; ++i)
        connect(Command10[i], &QPushButton::clicked, this, [this, i] { Command10_Click(i); });
    connect(DEinricht, &QAction::triggered, this, &A::DEinricht_Click);
    if (auto* a = findChild<QAction*>(QStringLiteral("Einstell")))
        connect(a, &QAction::triggered, this, &A::Einstell_Click);
}

void Auftragserfassung::entwurfDrucken(int druckNr)
{
    const Entwurfsdokument* d = dokument(druckNr);
    if (!d || !d->bereich) return;
    if (!recht(d->bereich, 1)) return;
    // The workstation ban holds for every invoice, the designed one too.
    if (druckNr == 0 && print::rechnungAmArbeitsplatzGesperrt()) return;
    // The document prints the stored order, as the standard documents do: a
    // refused save prints nothing and keeps what was typed.
    if (!Speichern()) return;
    menutod();
    if (!pp::druckerEinrichten(dialogs::Druckform::drucken, QStringLiteral("Vorlagendokument %1").arg(druckNr))) {
        menuwach();
        return;
    }
    const int kopien = pp::drucker().kopien();
    pp::drucker().setzeKopien(1);
    kopienDrucken(*d, kopien);
    menuwach();
    if (druckNr == 1) Angeb->setChecked(true);
}

void Auftragserfassung::VerlustbeträgeDrucken_Click()
{
    menutod();
    // An answer that is no number of copies is told and ends it; Cancel
    // still shows the set-up and then prints nothing.
    const std::optional<int> gefragt = print::kopienErfragen(QStringLiteral("Anzahl Kopien?"), QStringLiteral("1"));
    if (!gefragt) {
        menuwach();
        return;
    }
    const int kopien = *gefragt;
    if (!pp::druckerEinrichten(dialogs::Druckform::einrichten, QStringLiteral("Vorlagendokument 22"))) {
        menuwach();
        return;
    }
    pp::drucker().setzeKopien(1);
    kopienDrucken(*dokument(22), kopien);
    menuwach();
}

void Auftragserfassung::entwurfEditieren(int druckNr)
{
    const Entwurfsdokument* d = dokument(druckNr);
    if (!d || !recht(d->editierbereich, 3)) return;
    // The designer opens where the program has it.
    ctl::Fenster* entwerfen = ctl::fenster(QStringLiteral("DruckeEntwerfen"));
    if (!entwerfen) return;
    hide();
    print::entwurfsfensterZeigen(entwerfen, QString(), d->druckNr, d->entwurfID, QStringLiteral("0"));
}

void Auftragserfassung::Command10_Click(int index)
{
    if (!schreibrecht()) return;
    switch (index) {
    case 0: LinkNeu_Click(); break;
    case 1: linkNeu(QStringLiteral("11"), AdressenID->text()); break;
    case 2: linkNeu(QStringLiteral("12"), SaalNr->text()); break;
    case 3: entwurfDrucken(1); break;
    case 4: entwurfDrucken(17); break;
    case 5: entwurfDrucken(0); break;
    case 6: VerlustbeträgeDrucken_Click(); break;
    case 7: entwurfDrucken(3); break;
    default: break;
    }
}

void Auftragserfassung::DEinricht_Click() { (void)pp::druckerEinrichten(dialogs::Druckform::einrichten); }

void Auftragserfassung::Einstell_Click()
{
    ctl::Fenster* einstellungen = ctl::fenster(QStringLiteral("Druckeinstell"));
    if (!einstellungen) return;
    if (!vorverlassen()) return;
    hide();
    ctl::zeigen(einstellungen);
}

void Auftragserfassung::giginfo_Click()
{
    if (!recht("AusdruckInfoTitelseite", 1)) return;
    if (!pp::druckerEinrichten(dialogs::Druckform::drucken, QStringLiteral("Titelseite"))) return;
    print::TitelseiteDrucken(AuftragNr->text(), vonDatum->datum(), Saalname->text());
}

void Auftragserfassung::rechnungsnummerZeigen()
{
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT RechNr, RechDat, berechnet FROM Verleihaufträge WHERE AuftragNr = ?"),
            {static_cast<long long>(auftragNr())});
        if (rs.eof()) return;
        {
            const QScopedValueRollback<bool> still(laden_, true);
            berech->setChecked(rs.feld(2).alsBool());
        }
        berechnetGelesen_ = berech->isChecked();
        if (!rs.feld(0).istNull() && !rs.feld(1).istNull())
            Label35->setText(QStringLiteral("Rechn.Nr.:") + core::zahltext(rs.feld(0).alsDouble()) + QStringLiteral(" vom ")
                             + rs.feld(1).alsDatum().toString(QStringLiteral("dd.MM.yyyy")));
    } catch (const DbFehler&) {
        // Passed over: the window shows the number at the next load.
    }
}

} // namespace orders
