#pragma once
#include <QCloseEvent>
#include <functional>

#include "ui/qt/form1.h"

namespace tardomil {

// The program's main window, unchanged, except that the monkey is told of every
// pause of a match as it begins (the event loop runs meanwhile, so a person's clicks
// arrive during it) and of every request to close the window that reached it.
class TJanelaObservada : public TForm1 {
public:
    TJanelaObservada(std::function<void(uint32_t)> aoPausar, std::function<void()> aoPedirFechamento)
        : aoPedirFechamento_(std::move(aoPedirFechamento)) {
        QObject::connect(&Condutor(), &TCondutor::PausaIniciada, this, std::move(aoPausar));
    }

protected:
    void closeEvent(QCloseEvent* evento) override {
        // Spontaneous: from the window system, not from the program itself.
        if (evento->spontaneous()) aoPedirFechamento_();
        TForm1::closeEvent(evento);
    }

private:
    std::function<void()> aoPedirFechamento_;
};

}  // namespace tardomil
