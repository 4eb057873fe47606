#include "platform/controls/listeneintrag.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <algorithm>

namespace platform::controls {

namespace {

constexpr int idLänge = 39;
const QString trenner(320, QLatin1Char(' '));

// What an entry shows: the text before the blanks that push its id out of
// sight. Some lists pad with 40 blanks instead of 320 (the order window's
// language list); those ids must not show either.
QString anzeigetext(const QString& text)
{
    const int stelle = text.indexOf(trenner);
    if (stelle >= 0)
        return text.left(stelle);
    static const QRegularExpression versteckteId(QStringLiteral(" {40,}[-+]?\\d*$"));
    const auto treffer = versteckteId.match(text);
    return treffer.hasMatch() ? text.left(treffer.capturedStart()) : text;
}

// Shows an entry's display text only.
class EintragDelegat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& wert, const QLocale& locale) const override
    {
        const QString text = wert.toString();
        const QString gezeigt = anzeigetext(text);
        if (gezeigt.size() == text.size())
            return QStyledItemDelegate::displayText(wert, locale);
        return gezeigt;
    }
};

// Draws a closed combo box with its current entry's display text only, as
// QComboBox::paintEvent does with the whole text.
class KastenText : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        auto* combo = static_cast<QComboBox*>(objekt);
        const QString text = combo->currentText();
        const QString gezeigt = anzeigetext(text);
        if (combo->isEditable() || gezeigt.size() == text.size())
            return false;
        QStylePainter maler(combo);
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        option.currentText = gezeigt;
        option.currentIcon = combo->itemIcon(combo->currentIndex());
        option.iconSize = combo->iconSize();
        option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        maler.drawComplexControl(QStyle::CC_ComboBox, option);
        maler.drawControl(QStyle::CE_ComboBoxLabel, option);
        return true;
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
                breite = std::max(breite, fm.horizontalAdvance(anzeigetext(combo_->itemText(i))) + 30);
            }
            if (popup->width() > breite) {
                // Qt placed the list for its full width, shifted left to keep
                // it on the screen; narrowed, it opens under its box again.
                int links = combo_->mapToGlobal(QPoint(0, 0)).x();
                if (const QScreen* schirm = combo_->screen()) {
                    const QRect fläche = schirm->availableGeometry();
                    links = std::max(fläche.left(), std::min(links, fläche.right() + 1 - breite));
                }
                popup->setGeometry(links, popup->y(), breite, popup->height());
            }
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
    liste->installEventFilter(new KastenText(liste));
}

long gewählteId(const QComboBox* liste)
{
    return liste->currentIndex() < 0 ? 0 : idAus(liste->currentText());
}

long gewählteId(const QListWidget* liste)
{
    const QListWidgetItem* e = liste->currentItem();
    return e ? idAus(e->text()) : 0;
}

long markierteId(const QListWidget* liste)
{
    const QListWidgetItem* e = liste->currentItem();
    return e && e->isSelected() ? idAus(e->text()) : 0;
}

bool eintragWählen(QComboBox* liste, long id)
{
    for (int i = 0; i < liste->count(); ++i)
        if (idAus(liste->itemText(i)) == id) {
            liste->setCurrentIndex(i);
            return true;
        }
    return false;
}

} // namespace platform::controls
