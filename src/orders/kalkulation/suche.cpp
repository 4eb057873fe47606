// The search of the entry frame: rental articles, kits, systems or projects
// whose name contains the typed text, listed while the user types; a hit
// clicked is chosen in the entry's lists (with the stock figures of an
// article or kit), a project goes to the project computation.
#include "orders/kalkulation/kalkulation.h"

#include "orders/intern.h"
#include "orders/kalkulation/intern.h"
#include "data/artikel.h"
#include "data/suchmuster.h"
#include "data/zahlwert.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>

namespace orders {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using namespace intern;

namespace {

// Hands every key released in the search field, with its code, to the window.
class Tastenlos : public QObject {
public:
    Tastenlos(QObject* eltern, std::function<void(int, int)> los) : QObject(eltern), los_(std::move(los)) {}

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override
    {
        // A key whose press closed the frame (Esc) is not released in it.
        if (e->type() == QEvent::KeyRelease && static_cast<QWidget*>(ziel)->isVisible()) {
            const auto* t = static_cast<QKeyEvent*>(e);
            if (!t->isAutoRepeat()) {
                const int code = t->key() == Qt::Key_Return || t->key() == Qt::Key_Enter ? 13 : t->key();
                int umschalt = 0;
                if (t->modifiers() & Qt::ShiftModifier) umschalt |= 1;
                if (t->modifiers() & Qt::ControlModifier) umschalt |= 2;
                if (t->modifiers() & Qt::AltModifier) umschalt |= 4;
                los_(code, umschalt);
            }
        }
        return QObject::eventFilter(ziel, e);
    }

private:
    std::function<void(int, int)> los_;
};

struct Quelle {
    const char* tabelle;
    const char* name;
    const char* id;
};

// Where each kind searches.
const Quelle* quelle(int art)
{
    static const Quelle artikel{"ArtikelBezeichnungen", "ArtikelBezeichnung", "ArtikelBezeichnungID"};
    static const Quelle kits{"KombiArtikel", "KombiArtikelBezeichnung", "KombiArtikelID"};
    static const Quelle systeme{"Systeme", "Systemname", "SystemID"};
    static const Quelle projekte{"Projekte", "Projektname", "ID"};
    switch (art) {
    case 1: return &artikel;
    case 2: return &kits;
    case 3: return &systeme;
    case 29:
    case 30: return &projekte;
    default: return nullptr;
    }
}

} // namespace

void Kalkulation::sucheVerbinden()
{
    Text37->markierenBeiFokus = true;
    ereignisfilterEinbauen(Text37, new Tastenlos(Text37, [this](int taste, int umschalt) { Text37_KeyUp(taste, umschalt); }));
    connect(Ergebnislste, &platform::controls::Gitter::cellClicked, this, [this] { Ergebnislste_Click(); });
}

void Kalkulation::Text37_KeyUp(int taste, int)
{
    const QString text = Text37->text().trimmed();
    if (text.isEmpty() || taste == 13) return;
    const int art = Herkunft->text().toInt();
    if (art == 4 || art == 5 || art == 6) {
        dialogs::meldung(QStringLiteral("Diese Suchfunktion steht für Transportkosten nicht zur Verfügung"),
                         dialogs::Knöpfe::ok, dialogs::Symbol::keins, QStringLiteral("Der Eingabwächter"));
        return;
    }
    const Quelle* q = quelle(art);
    if (!q) return;

    const QString name = QString::fromUtf8(q->name);
    const QString sql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE gelöscht = False AND %2 Like ? ORDER BY %2")
                            .arg(QString::fromUtf8(q->id), name, QString::fromUtf8(q->tabelle));
    QStringList treffer;
    try {
        for (auto rs = db().öffneRecordset(sql, {data::enthältMuster(text)}); !rs.eof(); rs.nächsterDatensatz())
            treffer << rs.feld(0).alsGetrimmterText() + QLatin1Char('\t') + rs.feld(1).alsText();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (treffer.isEmpty()) {
        dialogs::meldung(QStringLiteral("Nichts gefunden!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        return;
    }
    Ergebnislste->hide();
    while (Ergebnislste->zeilen() > 1) Ergebnislste->zeileEntfernen(Ergebnislste->zeilen() - 1);
    for (const QString& t : treffer) Ergebnislste->zeileHinzufügen(t);
    Ergebnislste->show();
    if (Ergebnislste->zeilen() == 2) {
        // The hit is chosen while the user types: the next letters still go
        // into the search, not into the field the choice moves the focus to.
        const bool tippt = Text37->hasFocus();
        Ergebnislste->setzeZeile(1);
        Ergebnislste_Click();
        if (tippt && !Text37->hasFocus() && Text37->isVisible()) {
            const int stelle = Text37->cursorPosition();
            Text37->setFocus(Qt::OtherFocusReason);
            Text37->deselect();
            Text37->setCursorPosition(stelle);
        }
    }
}

void Kalkulation::Ergebnislste_Click()
{
    const int z = Ergebnislste->zeile();
    if (z <= 0) return;
    Ergebnislste->setzeSpalte(0);
    const auto id = static_cast<std::int32_t>(data::GetZahlwert(Ergebnislste->text(z, 0)));
    const QString art = Herkunft->text();
    if (art == QStringLiteral("1")) {
        std::int32_t gruppe = 0;
        try {
            gruppe = data::GetArtikelgruppenID(id);
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
        }
        // A hit whose group or article is not listed (a deleted group) has
        // nothing to select: the lists stay as they are.
        if (kalkulation::eintragWählen(Combo1, gruppe)) kalkulation::eintragWählen(Combo2, id);
        Bestandszahlen(id, 1);
    } else if (art == QStringLiteral("2")) {
        kalkulation::eintragWählen(Combo2, id);
        Bestandszahlen(id, 2);
    } else if (art == QStringLiteral("3")) {
        kalkulation::eintragWählen(Combo2, id);
        Text5->setFocus();
    } else if (art == QStringLiteral("29") || art == QStringLiteral("30")) {
        projektID_ = id;  // what the booking stores: only a project chosen here
        if (Projektwahl) Projektwahl(id);
    }
}

} // namespace orders
