// The withdrawal voucher: the project's ledger rows copied into this
// workstation's table, printed or opened in the layout designer.
#include "purchasing/entnahme/entnahme.h"
#include "purchasing/entnahme/intern.h"

#include "core/zustand.h"
#include "data/charge.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/db/dialekt.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/dialogs/uebergehen.h"
#include "platform/print/drucker.h"
#include "print/dialoge/druckvorsch.h"
#include "print/entwurf/entwurf.h"
#include "schema/fibu.h"
#include "schema/hilfstabellen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace purchasing {

using namespace intern;

namespace pp = platform::print;

namespace {

constexpr std::int32_t kEntwurf = 10;   // the voucher's design
constexpr std::int32_t kDokument = 19;  // the voucher's document number

} // namespace

void Entnahme::entnahmetabelleFüllen()
{
    const std::int32_t projekt = projektID();
    const auto ledger = ledgerzeilen(core::zustand().FibuDatenbank, projekt);
    schema::EntnahmeArbeitsplatzAnlegen();
    const QString tabelle = platform::db::dialekt::bezeichner(schema::entnahmeTabellenname());
    QStringList fragen;
    for (int i = 0; i < kLedgerfelder.size(); ++i) fragen << QStringLiteral("?");
    const QString einfügen = QStringLiteral("INSERT INTO ") + tabelle + QStringLiteral(" (")
                             + kLedgerfelder.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                             + fragen.join(QStringLiteral(", ")) + QLatin1Char(')');
    Transaktion t(db());
    db().ausführen(QStringLiteral("DELETE FROM ") + tabelle);
    for (const QList<Wert>& z : ledger) db().ausführen(einfügen, z);
    t.bestätigen();
}

void Entnahme::BuchungsbelegDrucken_Click()
{
    const std::int32_t projekt = projektID();
    if (projekt == 0) return;
    auto& fibu = core::zustand().FibuDatenbank;
    // The yearly connection is closed on every way out, a cancelled printer set-up included.
    struct Schließen {
        platform::db::Verbindung& v;
        ~Schließen() { v.schließen(); }
    } schließen{fibu};
    try {
        schema::FibuDatenbankÖffnen(diesesJahr());
        entnahmetabelleFüllen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // The printer chosen here is the one this program prints on from now on.
    if (!pp::druckerEinrichten(dialogs::Druckform::einrichten, QStringLiteral("Entnahmeschein"))) return;
    // An answer that is no number of copies is told; Cancel prints nothing.
    const std::optional<int> kopien = print::kopienErfragen(QStringLiteral("Anzahl Exemplare angeben!"));
    if (!kopien) return;
    print::Entwurfskontext kontext = print::kontextAusAuftrag();
    kontext.ProjektID = projekt;
    kontext.Projektname = projektname();
    // Each copy a print job of its own; the renderer tells of its own
    // failures, once: the copies after a failed one would fail alike.
    for (int i = 0; i < *kopien; ++i) {
        bool ersteSeite = true;
        if (print::EntwurfDrucken(kEntwurf, ersteSeite, kDokument, pp::drucker(), false, kontext) !=
            print::Druckergebnis::gedruckt)
            break;
    }
}

void Entnahme::BuchungsbelegEditieren_Click()
{
    if (projektID() == 0) return;
    // The designer shows design 10 of document 19 with its preview, which
    // reads this workstation's table.
    ctl::Fenster* entwerfen = ctl::fenster(QStringLiteral("DruckeEntwerfen"));
    if (!entwerfen) return;
    auto& fibu = core::zustand().FibuDatenbank;
    schema::FibuDatenbankÖffnen(diesesJahr());
    dialogs::übergehenMitMeldung([&] { entnahmetabelleFüllen(); });
    fibu.schließen();
    hide();
    print::entwurfsfensterZeigen(entwerfen, QStringLiteral("Materialentnahmeschein"), kDokument, kEntwurf, QStringLiteral("0"));
}

} // namespace purchasing
