// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QHBoxLayout>
#include <QPushButton>
#include <QString>
#include <string_view>

namespace tardomil {

// A text of the core (UTF-8) as the widgets take it.
inline QString Texto(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

// A button in a row of buttons, named for the tests; it never takes Enter from the
// window, which the player's and the answers' keys use.
inline QPushButton* Botao(QHBoxLayout* fila, const char* nome) {
    auto* botao = new QPushButton;
    botao->setObjectName(QString::fromLatin1(nome));
    botao->setAutoDefault(false);
    fila->addWidget(botao);
    return botao;
}

}  // namespace tardomil
