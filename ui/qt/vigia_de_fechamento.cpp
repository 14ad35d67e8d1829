#include "ui/qt/vigia_de_fechamento.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface_p.h>

namespace tardomil {

// Qt offers no public place to see a window system request before it is dropped;
// its handler of window system events is that place.
class TVigiaDeFechamento::TManipulador : public QWindowSystemEventHandler {
public:
    explicit TManipulador(QWidget& janela) : janela_(janela) {}

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* evento) override {
        if (evento->type == QWindowSystemInterfacePrivate::Close &&
            static_cast<QWindowSystemInterfacePrivate::CloseEvent*>(evento)->window == janela_.windowHandle() &&
            QApplication::activeModalWidget() != nullptr)
            janela_.close();
        return QWindowSystemEventHandler::sendEvent(evento);
    }

private:
    QWidget& janela_;
};

TVigiaDeFechamento::TVigiaDeFechamento(QWidget& janela) : manipulador_(std::make_unique<TManipulador>(janela)) {
    QWindowSystemInterfacePrivate::installWindowSystemEventHandler(manipulador_.get());
}

TVigiaDeFechamento::~TVigiaDeFechamento() {
    QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(manipulador_.get());
}

}  // namespace tardomil
