#pragma once
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace tardomil {

// What the window system hands the program, as it hands it: a click that reaches
// the program only when it next handles events (as one made during a pause does),
// and a request to close a window (the close box in its title bar) delivered at once.

inline void CliqueNaFila(QWidget& controle) {
    QWidget& janela = *controle.window();
    const QPointF local = controle.mapTo(&janela, controle.rect().center());
    const QPointF global = janela.mapToGlobal(local);
    QMetaObject::invokeMethod(
        &janela,
        [&janela, local, global] {
            using Sistema = QWindowSystemInterface;
            Sistema::handleMouseEvent<Sistema::SynchronousDelivery>(
                janela.windowHandle(), local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
            Sistema::handleMouseEvent<Sistema::SynchronousDelivery>(janela.windowHandle(), local, global, Qt::NoButton,
                                                                    Qt::LeftButton, QEvent::MouseButtonRelease);
        },
        Qt::QueuedConnection);
}

inline void PedidoDeFechamento(QWidget& janela) {
    // Queued as the window system queues it, then handed over.
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(janela.windowHandle());
    QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::AllEvents);
}

}  // namespace tardomil
