// The frame "Korrekturbuchungen": the material of the current order that came
// back before the end day of its dispatch row, one row per article, kind,
// supplier and moment of return, with three marks per row that the user sets
// and clears. The list only reads: sub-hire offers are looked up, never
// created, and the marks stay in the list.
#include "orders/kalkulation/kalkulation.h"

#include "core/aktueller_auftrag.h"
#include "data/artikel.h"
#include "data/lesen.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/zumiete.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"

#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <vector>

namespace orders {

namespace ctl = platform::controls;
using platform::db::DbFehler;
using platform::db::Wert;

namespace {

const QString kJa = QStringLiteral("Ja");

// The columns of the marks.
constexpr int kFreigeben = 5;
constexpr int kReservieren = 6;
constexpr int kAnpassen = 7;

// Reports the focus changes of the OK button.
class Fokusmelder : public QObject {
public:
    Fokusmelder(QObject* eltern, std::function<void(QEvent::Type)> melden)
        : QObject(eltern), melden_(std::move(melden))
    {
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
            melden_(e->type());
        return QObject::eventFilter(objekt, e);
    }

private:
    std::function<void(QEvent::Type)> melden_;
};

struct Gruppe {
    std::int32_t artikelID = 0;
    std::int16_t herkunftID = 0;
    std::int32_t lieferantID = 0;
    Wert geladen;
    long menge = 0;
};

struct Disposition {
    std::int32_t artikelID = 0;
    std::int16_t herkunftID = 0;
    Wert bisDatum;
};

QString mitBlank(long zahl) { return QLatin1Char(' ') + QString::number(zahl); }

// The end of the first dispatch row of that article and kind; none without one.
const Disposition* ersteDisposition(const std::vector<Disposition>& zeilen, std::int32_t artikelID,
                                    std::int16_t herkunftID)
{
    for (const Disposition& d : zeilen)
        if (d.artikelID == artikelID && d.herkunftID == herkunftID) return &d;
    return nullptr;
}

// The list row of a group, or an empty text when it is not listed.
QString listenzeile(const Gruppe& g, const std::vector<Disposition>& dispositionen)
{
    // Material that has not come back keeps the 0 of goods out: it is no early return.
    if (g.geladen.istNull() || g.geladen.alsDouble() == 0) return QString();
    const Disposition* d = nullptr;
    if (g.lieferantID == 0) {
        d = ersteDisposition(dispositionen, g.artikelID, g.herkunftID);
    } else {
        // Sub-hired stock is dispatched under the supplier's offer (kind 7).
        const auto angebot = data::ZugAngebotIDFinden(g.artikelID, g.herkunftID, g.lieferantID);
        if (angebot) d = ersteDisposition(dispositionen, *angebot, 7);
    }
    if (!d || d->bisDatum.istNull()) return QString();
    // Before the start of the end day; a return on the end day itself is in time.
    if (g.geladen.alsDatumZeit() >= QDateTime(d->bisDatum.alsDatum(), QTime(0, 0))) return QString();

    std::int32_t id = g.artikelID;
    std::int16_t herkunft = g.herkunftID;
    QString artikel = data::GetArtikelbezeichnung(id, herkunft);
    if (g.lieferantID != 0) artikel += QStringLiteral(" von ") + data::GetSuchname(g.lieferantID);
    const QStringList zellen{mitBlank(g.menge),
                             artikel,
                             mitBlank(g.artikelID),
                             mitBlank(g.herkunftID),
                             g.lieferantID == 0 ? QStringLiteral("0") : mitBlank(g.lieferantID),
                             QString(),
                             QString(),
                             QString()};
    return zellen.join(QLatin1Char('\t'));
}

} // namespace

void Kalkulation::korrekturAufbauen()
{
    Label80 = ctl::beschriftung(Korrekturbuchungen,
                                QStringLiteral("Legen Sie fest wie mit zu früh zurück gekommenen Artikeln verfahren "
                                               "werden soll."),
                                120, 6420, 9600);
    Label80->setObjectName(QStringLiteral("Label80"));
    Command23 = ctl::knopf(Korrekturbuchungen, QStringLiteral("Command23"), QStringLiteral("OK"), 120, 6960, 1500, 420);
    Command22 =
        ctl::knopf(Korrekturbuchungen, QStringLiteral("Command22"), QStringLiteral("Abbrechen"), 1740, 6960, 1500, 420);
    for (QPushButton* k : {Command23, Command22}) k->setAutoDefault(false);

    // The list is built each time OK takes the focus, not when the focus
    // only comes back with the window from another one: leaving for another
    // window leaves OK the window's focus control.
    ereignisfilterEinbauen(Command23, new Fokusmelder(this, [this](QEvent::Type art) {
        if (art == QEvent::FocusOut) {
            okFokusVerlassen_ = focusWidget() == Command23;
            return;
        }
        const bool zurück = okFokusVerlassen_;
        okFokusVerlassen_ = false;
        if (!zurück) Command23_GotFocus();
    }));
    connect(Command22, &QPushButton::clicked, this, [this] { Command22_Click(); });
    connect(EarlyReturn, &platform::controls::Gitter::cellClicked, this, [this](int z, int s) { EarlyReturn_Click(z, s); });
}

void Kalkulation::KorrekturbuchungenÖffnen()
{
    ctl::zeigen(this);
    data::RahmenZentrieren(Korrekturbuchungen, this);
    Command23->setFocus(Qt::OtherFocusReason);
}

void Kalkulation::Command23_GotFocus()
{
    const std::int32_t auftrag = auftragNr();
    std::vector<Gruppe> gruppen;
    std::vector<Disposition> dispositionen;
    try {
        auto rs = data::lesen::db().öffneRecordset(
            QStringLiteral("SELECT ArtikelID, HerkunftID, LieferantID, geladen, Sum(Anzahlzurück) AS Menge "
                           "FROM Kommissionen WHERE AuftragID = ? "
                           "GROUP BY ArtikelID, HerkunftID, LieferantID, geladen "
                           "ORDER BY ArtikelID, HerkunftID, LieferantID, geladen"),
            {auftrag});
        for (; !rs.eof(); rs.nächsterDatensatz())
            gruppen.push_back({static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()),
                               static_cast<std::int16_t>(rs.feld(1).alsGanzzahl()),
                               static_cast<std::int32_t>(rs.feld(2).alsGanzzahl()), rs.feld(3),
                               static_cast<long>(rs.feld(4).alsGanzzahl())});
        auto ls = data::lesen::db().öffneRecordset(
            QStringLiteral("SELECT ArtikelID, HerkunftID, bisDatum FROM Ladeliste WHERE AuftragID = ?"), {auftrag});
        for (; !ls.eof(); ls.nächsterDatensatz())
            dispositionen.push_back({static_cast<std::int32_t>(ls.feld(0).alsGanzzahl()),
                                     static_cast<std::int16_t>(ls.feld(1).alsGanzzahl()), ls.feld(2)});
    } catch (const DbFehler&) {
        // Passed over: building the list shows no message, and the list stays as it was.
        gruppen.clear();
    }

    if (!gruppen.empty()) {
        EarlyReturn->hide();
        while (EarlyReturn->zeilen() > 2) EarlyReturn->zeileEntfernen(EarlyReturn->zeilen() - 1);
        for (const Gruppe& g : gruppen) {
            try {
                const QString zeile = listenzeile(g, dispositionen);
                if (!zeile.isEmpty()) EarlyReturn->zeileHinzufügen(zeile);
            } catch (const DbFehler&) {
                // Passed over: a group whose look-ups fail is not listed.
            }
        }
        EarlyReturn->show();
    }
    menutod();
}

void Kalkulation::EarlyReturn_Click(int zeile, int spalte)
{
    if (spalte != kFreigeben && spalte != kReservieren && spalte != kAnpassen) return;
    const auto umschalten = [this](int z, int s) {
        EarlyReturn->setzeText(z, s, EarlyReturn->text(z, s) == kJa ? QString() : kJa);
    };
    if (zeile < EarlyReturn->festeZeilen()) {
        for (int z = 2; z < EarlyReturn->zeilen(); ++z) umschalten(z, spalte);
        return;
    }
    if (zeile < 2) return;
    umschalten(zeile, spalte);
    if (spalte == kReservieren && EarlyReturn->text(zeile, kReservieren) == kJa)
        EarlyReturn->setzeText(zeile, kFreigeben, QString());
}

void Kalkulation::Command22_Click()
{
    Korrekturbuchungen->hide();
    menuwach();
}

} // namespace orders
