// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>

class QPushButton;
class QWidget;

namespace tardomil {

// "Salvar imagem…": the picture svg() draws when it is clicked, saved as PNG or SVG
// where the dialog it opens (window-modal on janela) says.
QPushButton* BotaoDeImagem(QWidget& janela, const char* nome, std::function<std::string()> svg);

}  // namespace tardomil
