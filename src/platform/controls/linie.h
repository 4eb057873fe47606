#pragma once
// A line control: a straight line between two points of its parent, in twips.
#include <QColor>
#include <QPointF>
#include <QWidget>

namespace platform::controls {

class Linie : public QWidget {
    Q_OBJECT
public:
    explicit Linie(QWidget* parent = nullptr);

    void setzeEndpunkte(double x1, double y1, double x2, double y2);
    QPointF anfang() const { return anfang_; }
    QPointF ende() const { return ende_; }
    void setzeFarbe(const QColor& farbe);
    void setzeStärke(int pixel);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPointF anfang_, ende_;   // twips in the parent
    QColor farbe_ = Qt::black;
    int stärke_ = 1;
};

} // namespace platform::controls
