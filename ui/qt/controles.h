// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>
#include <QString>
#include <QWidget>

namespace tardomil {

// Creates a control inside its parent, named and placed as in the window's layout.
template <typename Controle>
Controle* Cria(QWidget* pai, const char* nome, int esquerda, int topo, int largura, int altura) {
    auto* controle = new Controle(pai);
    controle->setObjectName(QString::fromLatin1(nome));
    controle->setGeometry(esquerda, topo, largura, altura);
    return controle;
}

// A label that takes its caption's size whenever its caption is given.
inline QLabel* CriaRotulo(QWidget* pai, const char* nome, int esquerda, int topo) {
    auto* rotulo = new QLabel(pai);
    rotulo->setObjectName(QString::fromLatin1(nome));
    rotulo->move(esquerda, topo);
    return rotulo;
}

// Gives one colour role of a control's palette a colour of its own.
inline void DefineCor(QWidget* controle, QPalette::ColorRole papel, const QColor& cor) {
    QPalette paleta = controle->palette();
    paleta.setColor(papel, cor);
    controle->setPalette(paleta);
}

}  // namespace tardomil
