#pragma once
// A status bar with numbered text panels (1 to n, left to right).
#include <QList>
#include <QStatusBar>

class QLabel;

namespace platform::controls {

class Statusleiste : public QStatusBar {
    Q_OBJECT
public:
    explicit Statusleiste(int panels = 5, QWidget* parent = nullptr);

    int panels() const { return int(panels_.size()); }
    // Text of panel `nummer` (1 to panels()); other numbers read as empty
    // text and are not written.
    QString text(int nummer) const;
    void setzeText(int nummer, const QString& text);
    // The panel's width in twips; 0 lets the panel share what is left.
    void setzeBreite(int nummer, double twips);

private:
    QList<QLabel*> panels_;
};

} // namespace platform::controls
