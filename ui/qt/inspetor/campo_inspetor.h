// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "inspecao/modelo_inspetor.h"

namespace tardomil {

// The inspector's large field: the model's view of every cell at the chosen time
// layer (or the heat of the picks), with the model's margin of cells around it for
// the nodes that leave the field; cells that grow with the window, of at least
// LadoMinimo pixels with the widest margin, so that the field asks for the same room
// whatever search it shows. The model's described cell is outlined; the mouse points
// at a cell as it passes over it (or a click does), and that cell is described beside
// the cursor too. It takes the focus on a click, and with it the player's keys.
class TCampoInspetor : public QWidget {
    Q_OBJECT

public:
    static constexpr int LadoMinimo = 12;

    TCampoInspetor(const TModeloInspetor& modelo, QWidget* pai);

    // Shows how many picks fell on each cell instead of the nodes of the layer.
    void MostraCalor(bool calor);
    // The side of a cell at the present size.
    int Lado() const;
    QRect Retangulo(int32_t X, int32_t Y) const;
    // The model changed: redraw, and say again what the cell under the mouse holds now.
    void Atualiza();

    // The mouse is over a cell of the grid.
    std::function<void(int32_t X, int32_t Y)> AoApontar;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    // What a cell shows and what hovering over it says: the model's, unless a window
    // that reuses the field keeps some of it hidden.
    virtual TVistaCelula VistaDe(int32_t X, int32_t Y) const { return modelo_.Vista(X, Y); }
    virtual std::string DescricaoDe(int32_t X, int32_t Y) const { return modelo_.DescricaoDaCelula(X, Y); }

private:
    int32_t ColunasDaGrade() const;
    int32_t LinhasDaGrade() const;
    QPoint Origem() const;
    void Aponta(const QMouseEvent& evento);
    void MostraDica();

    const TModeloInspetor& modelo_;
    bool calor_ = false;
    // The cell under the mouse while it is over the grid, and where it stands on the screen.
    std::optional<TEstado> sobMouse_;
    QPoint mouseNaTela_;
};

}  // namespace tardomil
