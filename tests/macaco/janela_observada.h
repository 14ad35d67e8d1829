#pragma once
#include <functional>

#include "ui/qt/form1.h"

namespace tardomil {

// The program's main window, unchanged, except that the monkey is told of every
// pause of a match: between frames is when a person's clicks pile up unhandled.
class TJanelaObservada : public TForm1 {
public:
    explicit TJanelaObservada(std::function<void(uint32_t)> aoPausar) : aoPausar_(std::move(aoPausar)) {}

    void Sleep(uint32_t milissegundos) override {
        TForm1::Sleep(milissegundos);
        aoPausar_(milissegundos);
    }

private:
    std::function<void(uint32_t)> aoPausar_;
};

}  // namespace tardomil
