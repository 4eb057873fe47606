#pragma once
// Lists whose entries carry a hidden value behind a run of blanks (the link
// list: 160 blanks and the link id; the field lists of the export: 80 blanks
// and the column name). The view shows only the text before the blanks.
#include <QListWidget>
#include <QStyledItemDelegate>

namespace addresses {

class Anzeigetext : public QStyledItemDelegate {
public:
    Anzeigetext(int blanks, QObject* parent) : QStyledItemDelegate(parent), trenner_(blanks, QLatin1Char(' ')) {}
    QString displayText(const QVariant& wert, const QLocale& locale) const override
    {
        const QString text = wert.toString();
        const int stelle = text.indexOf(trenner_);
        return stelle < 0 ? QStyledItemDelegate::displayText(wert, locale) : text.left(stelle);
    }

private:
    QString trenner_;
};

inline void versteckteWerteEinrichten(QListWidget* liste, int blanks)
{
    liste->setItemDelegate(new Anzeigetext(blanks, liste));
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setTextElideMode(Qt::ElideNone);
}

} // namespace addresses
