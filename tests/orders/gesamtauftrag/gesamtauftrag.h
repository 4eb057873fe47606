#pragma once
// The order window on a database without orders, with what the tests of
// master orders, schedule and links do with it.
#include "orders/listen/listen.h"

#include "platform/controls/listeneintrag.h"

#include <QListWidget>
#include <QMouseEvent>

namespace auftragstest {

class MitGesamtauftrag : public MitListen {
protected:
    // A double click on the entry as the system delivers it: press, release,
    // double click, release.
    void doppelklick(QListWidget* liste, int zeile)
    {
        const QPoint p = liste->visualItemRect(liste->item(zeile)).center();
        const QPoint global = liste->viewport()->mapToGlobal(p);
        for (QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                 QEvent::MouseButtonRelease}) {
            QMouseEvent e(art, p, global, Qt::LeftButton, art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
            QApplication::sendEvent(liste->viewport(), &e);
        }
        warten();
    }
    // The shown texts of a list with hidden ids.
    QStringList einträge(QListWidget* liste)
    {
        QStringList texte;
        for (int i = 0; i < liste->count(); ++i) texte << ctl::textAus(liste->item(i)->text());
        return texte;
    }
    long gesamtauftrag(const QString& name, bool gelöscht = false)
    {
        return static_cast<long>(einfügen(QStringLiteral("Gesamtaufträge"), {{QStringLiteral("Gesamtauftrag"), name},
                                                                            {QStringLiteral("gelöscht"), gelöscht},
                                                                            {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    // A dated order, in a master order when one is given.
    long auftragIn(long gesamt, const QString& gesperrt = QStringLiteral("0"))
    {
        return auftrag({{QStringLiteral("Datum"), tag(2031, 3, 10, 8)}, {QStringLiteral("bisDatum"), tag(2031, 3, 12, 18)},
                        {QStringLiteral("Gesamtauftrag"), Wert(gesamt)}, {QStringLiteral("gesperrt"), gesperrt}});
    }
    QString gesamt(const QString& spalte, long id)
    {
        return wert(QStringLiteral("SELECT [%1] FROM Gesamtaufträge WHERE GesamtID = ?").arg(spalte), {id}).alsText();
    }
};

} // namespace auftragstest
