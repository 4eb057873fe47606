#pragma once
// Helpers of these tests: answering a real modal dialog from a timer.
#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

namespace uitest {

// Calls `handeln` with the modal dialog as soon as one is open (checked every
// 10 ms, given up after five seconds).
inline void modalBeantworten(std::function<void(QWidget*)> handeln)
{
    auto* timer = new QTimer;
    auto versuche = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, versuche, handeln] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog && ++*versuche < 500)
            return;
        timer->stop();
        timer->deleteLater();
        if (dialog)
            handeln(dialog);
    });
    timer->start(10);
}

} // namespace uitest
