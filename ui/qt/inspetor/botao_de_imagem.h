// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPushButton>
#include <functional>
#include <string>

namespace tardomil {

// "Salvar imagem…": the picture svg() draws when it is clicked, saved as PNG or SVG
// where the dialog it opens (window-modal on janela) says.
class TBotaoDeImagem : public QPushButton {
    Q_OBJECT

public:
    TBotaoDeImagem(QWidget& janela, const char* nome, std::function<std::string()> svg);

protected:
    void changeEvent(QEvent* evento) override;

private:
    void Retraduz();
};

}  // namespace tardomil
