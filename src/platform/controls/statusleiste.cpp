#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"

#include <QEvent>
#include <QLabel>

namespace platform::controls {

namespace {

// A bar placed across a control (not in a layout) ends at the control's
// right edge when the control narrows, as a bar aligned to the bottom did.
class Randfolger : public QObject {
public:
    Randfolger(QStatusBar* leiste, QWidget* eltern) : QObject(leiste), leiste_(leiste) { eltern->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (e->type() == QEvent::Resize && objekt == leiste_->parentWidget() && !leiste_->isWindow()) {
            const int rest = leiste_->parentWidget()->width() - leiste_->x();
            if (rest > 0 && leiste_->width() > rest)
                leiste_->resize(rest, leiste_->height());
        }
        return false;
    }

private:
    QStatusBar* leiste_;
};

} // namespace

Statusleiste::Statusleiste(int panels, QWidget* parent) : QStatusBar(parent)
{
    if (parent)
        new Randfolger(this, parent);
    setSizeGripEnabled(false);
    // Panels wider than the window are cut off at its edge, as status bars
    // were: the bar never makes its window wider than the window was laid out.
    setMinimumWidth(1);
    for (int i = 0; i < panels; ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        addWidget(panel, 1);
        panels_ << panel;
    }
}

QString Statusleiste::text(int nummer) const
{
    if (nummer < 1 || nummer > panels_.size())
        return QString();
    return panels_[nummer - 1]->text();
}

void Statusleiste::setzeText(int nummer, const QString& text)
{
    if (nummer >= 1 && nummer <= panels_.size())
        panels_[nummer - 1]->setText(text);
}

void Statusleiste::setzeBreite(int nummer, double twips)
{
    if (nummer < 1 || nummer > panels_.size())
        return;
    QLabel* panel = panels_[nummer - 1];
    if (twips > 0) {
        panel->setFixedWidth(twipsZuPixelX(twips));
    } else {
        panel->setMinimumWidth(0);
        panel->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

} // namespace platform::controls
