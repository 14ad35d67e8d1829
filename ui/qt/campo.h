// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <array>
#include <cstdint>

#include "janela/janela.h"

namespace tardomil {

// The field grid: 25 x 15 square cells, each showing one solid colour. It only
// shows; nothing in the program reads a colour back to decide anything.
class TCampo : public QWidget {
    Q_OBJECT

public:
    static constexpr int LadoCelula = 15;

    explicit TCampo(QWidget* pai);

    // Sets the colour of a cell on the field and repaints that cell alone.
    void Pinta(int32_t X, int32_t Y, TColor cor);
    TColor Cor(int32_t X, int32_t Y) const;
    static QRect Retangulo(int32_t X, int32_t Y);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    std::array<std::array<TColor, TJanela::Linhas>, TJanela::Colunas> cores_;
};

}  // namespace tardomil
