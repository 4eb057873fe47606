// The end of the priced table: the last area's subtotal, one VAT row per tax
// code with a net, the end amount. The figures are those of core::Steuersummen
// over the rows printed above: each code's net is the sum of its rows, its VAT
// that net at its rate to the cent, the end amount their sum, the figure the
// calculation window shows.
#include "print/entwurf/lauf.h"
#include "print/entwurf/preise.h"

#include "core/zustand.h"

namespace print::lauf {

Summenblock summenblock(const Preistabelle& t)
{
    const double voll = core::zustand().Mehrwertsteuersatz;
    const double ermäßigt = core::zustand().ErmäßigterSteuersatz;
    // A lump sum, also a negative one, is the net at the standard rate.
    core::Steuersummen pauschal;
    pauschal.hinzufügen(2, t.gesamtpreis);
    const core::Steuersummen& st = t.gesamtpreis != 0 ? pauschal : t.steuern;
    Summenblock s;
    s.vollNetto = st.netto(2);
    s.vollSteuer = st.mehrwertsteuer(2, ermäßigt, voll);
    s.ermäßigtNetto = st.netto(1);
    s.ermäßigtSteuer = st.mehrwertsteuer(1, ermäßigt, voll);
    s.nullNetto = st.netto(0);
    s.endbetrag = st.endbetrag(ermäßigt, voll);
    return s;
}

// The cells of a totals row: a blank in the position field where asked, the
// text, the amount; every other cell empty.
QStringList summenzellen(const Tabelle& t, bool blankPos, const QString& text, const QString& betrag)
{
    QStringList zellen;
    for (const Spalte& s : t.spalten) {
        switch (s.FeldID) {
        case 0: zellen << (blankPos ? QStringLiteral(" ") : QString()); break;
        case 2: zellen << text; break;
        case 9: zellen << betrag; break;
        default: zellen << QString(); break;
        }
    }
    return zellen;
}

void summenDrucken(Tabelle& t, double& bereichssumme)
{
    Lauf& l = t.l;
    const Preistabelle& p = *l.preise;
    const bool pauschal = p.gesamtpreis != 0;
    const double zh = t.zeilenhöhe;
    if (bereichssumme > 0 && !pauschal) {
        t.zeile(1, zh, summenzellen(t, false, QStringLiteral("Zwischensumme"), core::betragText(bereichssumme)));
        bereichssumme = 0;
    }
    // The block takes five rows: an empty one, three VAT rows, the end amount.
    if (!t.platz(5 * zh))
        return;
    l.teilschrift(t.element.ElementID, 2);
    t.y += zh;

    const Summenblock s = summenblock(p);
    const QString voll = core::zahltext(core::zustand().Mehrwertsteuersatz);
    const QString ermäßigt = core::zahltext(core::zustand().ErmäßigterSteuersatz);
    if (s.vollNetto != 0)
        t.zeile(2, zh,
                summenzellen(t, true,
                             voll + (p.gesamtpreis > 0 ? QStringLiteral(" % MWSt. auf pauschal ") : QStringLiteral(" % MWSt. auf "))
                                 + core::zustand().Währungszeichen + core::betragText(s.vollNetto),
                             core::betragText(s.vollSteuer)));
    else
        t.y += zh;
    if (s.ermäßigtNetto != 0)
        t.zeile(2, zh,
                summenzellen(t, true, ermäßigt + QStringLiteral(" % MWSt. auf ") + core::betragText(s.ermäßigtNetto),
                             core::betragText(s.ermäßigtSteuer)));
    else
        t.y += zh;
    if (s.nullNetto != 0)
        t.zeile(2, zh, summenzellen(t, true, QStringLiteral("0 % MWSt. auf ") + core::betragText(s.nullNetto), QString()));
    else
        t.y += zh;
    t.zeile(2, zh, summenzellen(t, false, QStringLiteral("Endbetrag"), core::betragText(s.endbetrag)));
}

} // namespace print::lauf
