#pragma once
#include <memory>

class QWidget;

namespace tardomil {

// While a modal box is up, Qt drops every request from the window system to close
// the window that the box blocks (the close box in its title bar), before any
// handler of that window sees it. The program promises to close once the match
// and the box have returned, so this watch hands such requests to the window's
// close(), whose handler keeps them. One watch at a time, for the main window.
class TVigiaDeFechamento {
public:
    explicit TVigiaDeFechamento(QWidget& janela);
    ~TVigiaDeFechamento();
    TVigiaDeFechamento(const TVigiaDeFechamento&) = delete;
    TVigiaDeFechamento& operator=(const TVigiaDeFechamento&) = delete;

private:
    class TManipulador;
    std::unique_ptr<TManipulador> manipulador_;
};

}  // namespace tardomil
