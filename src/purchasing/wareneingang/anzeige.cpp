// The receipt basket of the window's staff member in Grid2, with the costs
// shared out over its article lines, and the accounting preview in Grid3.
#include "purchasing/wareneingang/wareneingang.h"
#include "purchasing/wareneingang/intern.h"
#include "purchasing/wareneingang/steuer.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/charge.h"
#include "data/nachschlagen.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace purchasing {

using namespace intern;

namespace {

// The display's look-ups: a name that cannot be read shows empty.
QString artikelname(std::int32_t id)
{
    try {
        return data::GetVerkaufsArtikelname(id);
    } catch (const DbFehler&) {
        return QString();
    }
}

QString suchname(std::int32_t id)
{
    try {
        return data::GetSuchname(id);
    } catch (const DbFehler&) {
        return QStringLiteral("unbekannt");
    }
}

} // namespace

void WareneingangEinkauf::EingangskorbAktuell()
{
    const auto& z = core::zustand();
    Grid2->hide();
    Grid3->hide();
    leeren(Grid2);
    Label14->clear();
    Label27->clear();

    QList<Korbzeile> zeilen;
    try {
        zeilen = korbLesen(core::zustand().Datenbank, PersonalID);
    } catch (const DbFehler&) {
        // passed over: the basket shows empty
    }
    gezeigterKorb_ = zeilen;
    const Korbrechnung r = korbRechnen(zeilen, z.ErmäßigterSteuersatz, z.Mehrwertsteuersatz, suchname);

    if (!zeilen.isEmpty()) {
        QList<QStringList> texte;
        double summe = 0;
        for (const Korbzeile& k : zeilen) {
            if (k.istKosten()) {
                texte.append({QString::number(k.anzahl), k.text, core::betragText(k.preis, 4), QString(),
                              QString::number(k.id)});
                continue;
            }
            const double t = r.mitKosten(k);
            texte.append({QString::number(k.anzahl), artikelname(k.artikelID), core::betragText(r.stückpreisMitKosten(k), 4),
                          core::betragText(t, 4), QString::number(k.id)});
            Label14->setText(suchname(k.lieferantID));
            Label27->setText(QString::number(k.lieferantID));
            summe += t;
        }
        texte.append({QString(), QStringLiteral("Summe netto"), QString(), core::betragText(summe, 2)});
        Grid2->zeilenFüllen(2, texte);
        // "Buchen" stays locked while the cost panel is open.
        Command1->setEnabled(Frame10->isHidden());
    }
    Grid2->show();

    if (z.AutomatischeBuchung) {
        leeren(Grid3);
        QList<QStringList> texte;
        for (const Vorschauzeile& v : r.vorschau)
            texte.append({QString::number(v.konto), v.name, v.mitSoll ? core::betragText(v.soll, 2) : QString(),
                          v.mitHaben ? core::betragText(v.haben, 2) : QString()});
        Grid3->zeilenFüllen(2, texte);
        Grid3->show();
    }
}

} // namespace purchasing
