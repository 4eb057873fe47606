#include "data/listen.h"

#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "core/zustand.h"

#include <QComboBox>
#include <QListWidget>

namespace data {

using platform::db::DbFehler;

namespace {

template <class Liste, class Hinzufügen>
void füllen(Liste* liste, const QString& sql, const QList<platform::db::Wert>& parameter, const QString& anzeigefeld,
            const QString& idfeld, Hinzufügen hinzufügen)
{
    liste->hide();
    liste->clear();
    try {
        auto rs = core::zustand().Datenbank.öffneRecordset(sql, parameter);
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            try {
                const auto text = rs.feld(anzeigefeld);
                const auto id = rs.feld(idfeld);
                if (text.istNull() || id.istNull()) continue;
                hinzufügen(liste, platform::controls::eintrag(text.alsText(), static_cast<long>(id.alsGanzzahl())));
            } catch (const DbFehler&) {
                // Passed over, as every failing step here: this row gets no entry.
            }
        }
    } catch (const DbFehler&) {
        // Passed over: the list stays as it is now and is shown again.
    }
    liste->show();
}

} // namespace

void ListeFüllen(QListWidget* liste, const QString& sql, const QString& anzeigefeld, const QString& idfeld)
{
    ListeFüllen(liste, sql, {}, anzeigefeld, idfeld);
}

void ListeFüllen(QListWidget* liste, const QString& sql, const QList<platform::db::Wert>& parameter,
                 const QString& anzeigefeld, const QString& idfeld)
{
    // Every entry is one line in the list's font: the list need not measure
    // each of the long entries (display text and hidden id) to lay them out.
    liste->setUniformItemSizes(true);
    füllen(liste, sql, parameter, anzeigefeld, idfeld, [](QListWidget* l, const QString& e) { l->addItem(e); });
}

void ListeFüllen(QComboBox* liste, const QString& sql, const QString& anzeigefeld, const QString& idfeld)
{
    ListeFüllen(liste, sql, {}, anzeigefeld, idfeld);
}

void ListeFüllen(QComboBox* liste, const QString& sql, const QList<platform::db::Wert>& parameter,
                 const QString& anzeigefeld, const QString& idfeld)
{
    // Emptying and filling choose nothing and fire no change: afterwards no
    // entry is chosen, as before the first choice of the user.
    const bool vorher = liste->blockSignals(true);
    füllen(liste, sql, parameter, anzeigefeld, idfeld, [](QComboBox* l, const QString& e) { l->addItem(e); });
    liste->setCurrentIndex(-1);
    liste->blockSignals(vorher);
}

void RahmenZentrieren(QWidget* rahmen, QWidget* fenster)
{
    namespace ctl = platform::controls;
    const QRectF f = ctl::fenstergeometrie(fenster);
    const QRectF r = ctl::twipsGeometrie(rahmen).value_or(
        QRectF(0, 0, ctl::pixelZuTwipsX(rahmen->width()), ctl::pixelZuTwipsY(rahmen->height())));
    ctl::platzieren(rahmen, (f.width() - r.width()) / 2, (f.height() - r.height()) / 3, r.width(), r.height());
    rahmen->show();
    rahmen->raise();
}

} // namespace data
