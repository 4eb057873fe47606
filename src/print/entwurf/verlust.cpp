// The loss values of an order: one line per dispatch row of a rental article
// with the amount the customer owes when it is lost.
#include "print/entwurf/koerper.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/lesen.h"
#include "data/rechnung.h"
#include "platform/dialogs/fehlermeldung.h"

namespace print::lauf {

using platform::db::DbFehler;

std::optional<double> verlustwert(Lauf& l, std::int32_t artikelID)
{
    try {
        if (auto wert = data::Verlustpreis(artikelID, l.kontext.AuftragNr))
            return wert;
        if (!l.verlustStandardauftrag) {
            l.verlustStandardauftrag = 0;
            l.verlustStandardauftrag = data::GetVerlustpreisStandardauftrag();
        }
        if (*l.verlustStandardauftrag <= 0)
            return std::nullopt;
        return data::Verlustpreis(artikelID, *l.verlustStandardauftrag);
    } catch (const DbFehler&) {
        return std::nullopt;  // passed over: the cell stays empty
    }
}

void verlustwerteDrucken(Tabelle& t)
{
    Lauf& l = t.l;
    t.kopfzeile(3);
    if (l.kontext.AuftragNr <= 0)
        return;
    struct Zeile {
        QString artikel;
        std::int32_t artikelID;
    };
    QList<Zeile> zeilen;
    try {
        auto rs = core::zustand().Datenbank.öffneRecordset(
            QStringLiteral("SELECT b.ArtikelBezeichnung, l.ArtikelID FROM Ladeliste AS l INNER JOIN "
                           "ArtikelBezeichnungen AS b ON b.ArtikelBezeichnungID = l.ArtikelID "
                           "WHERE l.AuftragID = ? AND l.HerkunftID = 1 ORDER BY b.ArtikelBezeichnung"),
            {l.kontext.AuftragNr});
        for (; !rs.eof(); rs.nächsterDatensatz())
            zeilen << Zeile{data::lesen::text(rs.feld(0)), rs.feld(1).alsInt()};
    } catch (const DbFehler& f) {
        // Told: the heading row alone, never an empty list without a word.
        platform::dialogs::fehlerMelden(f);
        return;
    }
    for (const Zeile& z : zeilen) {
        // A line may start on the table bottom itself.
        if (!t.platz(0))
            return;
        const std::optional<double> wert = verlustwert(l, z.artikelID);
        QStringList texte;
        for (const Spalte& s : t.spalten) {
            QString text;
            if (s.FeldID == 1)
                text = z.artikel;
            else if (s.FeldID == 2 && wert)
                text = core::betragText(*wert);
            texte << text.trimmed();
        }
        t.zeile(4, t.zeilenhöhe, texte);
    }
}

} // namespace print::lauf
