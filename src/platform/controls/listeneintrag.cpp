#include "platform/controls/listeneintrag.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <algorithm>

namespace platform::controls {

namespace {

constexpr int idLänge = 39;
const QString trenner(320, QLatin1Char(' '));

// Shows an entry's display text only.
class EintragDelegat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& wert, const QLocale& locale) const override
    {
        const QString text = wert.toString();
        const int stelle = text.indexOf(trenner);
        if (stelle < 0)
            return QStyledItemDelegate::displayText(wert, locale);
        return text.left(stelle);
    }
};

// Narrows a combo box's drop-down list to what its display texts need.
class PopupBreite : public QObject {
public:
    PopupBreite(QComboBox* combo) : QObject(combo), combo_(combo) {}
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            auto* popup = static_cast<QWidget*>(objekt);
            int breite = combo_->width();
            const QFontMetrics fm(combo_->view()->font());
            for (int i = 0; i < combo_->count(); ++i) {
                const QString text = combo_->itemText(i);
                const int stelle = text.indexOf(trenner);
                breite = std::max(breite, fm.horizontalAdvance(stelle < 0 ? text : text.left(stelle)) + 30);
            }
            if (popup->width() > breite)
                popup->resize(breite, popup->height());
        }
        return false;
    }

private:
    QComboBox* combo_;
};

} // namespace

QString eintrag(const QString& text, long id)
{
    const QString zahl = id < 0 ? QString::number(id) : QLatin1Char(' ') + QString::number(id);
    return text + trenner + zahl;
}

long idAus(const QString& eintrag)
{
    QString ende = eintrag.right(idLänge);
    ende.remove(QLatin1Char(' '));
    // The leading number of what is left, as the old Val() read it.
    int länge = 0;
    if (länge < ende.size() && (ende[länge] == QLatin1Char('-') || ende[länge] == QLatin1Char('+')))
        ++länge;
    while (länge < ende.size() && ende[länge].isDigit())
        ++länge;
    return ende.left(länge).toLong();
}

QString textAus(const QString& eintrag)
{
    return eintrag.left(std::max<qsizetype>(eintrag.size() - idLänge, 0)).trimmed();
}

QString kurztextAus(const QString& eintrag)
{
    return eintrag.left(idLänge).trimmed();
}

void fürVersteckteIdsEinrichten(QListWidget* liste)
{
    liste->setItemDelegate(new EintragDelegat(liste));
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setTextElideMode(Qt::ElideNone);
}

void fürVersteckteIdsEinrichten(QComboBox* liste)
{
    liste->setItemDelegate(new EintragDelegat(liste));
    liste->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    liste->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->view()->setTextElideMode(Qt::ElideNone);
    liste->view()->window()->installEventFilter(new PopupBreite(liste));
}

} // namespace platform::controls
