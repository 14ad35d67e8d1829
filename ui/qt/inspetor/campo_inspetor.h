// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "inspecao/modelo_inspetor.h"

namespace tardomil {

// The inspector's large field: the model's view of every cell at the chosen time
// layer (or the heat of the picks), with the model's margin of cells around it for
// the nodes that leave the field; cells that grow with the window, of at least
// LadoMinimo pixels with the widest margin, so that the field asks for the same room
// whatever search it shows. The cell under the mouse is outlined and described beside
// the cursor. It takes the focus on a click, and with it the player's keys.
class TCampoInspetor : public QWidget {
    Q_OBJECT

public:
    static constexpr int LadoMinimo = 12;
    // What AoPassarOMouse gets once the mouse leaves the grid: no cell lies so far out.
    static constexpr int32_t ForaDaGrade = -1000;

    TCampoInspetor(const TModeloInspetor& modelo, QWidget* pai);

    // Shows how many picks fell on each cell instead of the nodes of the layer.
    void MostraCalor(bool calor);
    // The side of a cell at the present size.
    int Lado() const;
    QRect Retangulo(int32_t X, int32_t Y) const;
    // The model changed: redraw, and tell the mouse's cell again.
    void Atualiza();

    // The cell under the mouse, or (ForaDaGrade, ForaDaGrade) once it leaves the grid.
    std::function<void(int32_t X, int32_t Y)> AoPassarOMouse;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    // What a cell shows and what hovering over it says: the model's, unless a window
    // that reuses the field keeps some of it hidden.
    virtual TVistaCelula VistaDe(int32_t X, int32_t Y) const { return modelo_.Vista(X, Y); }
    virtual std::string DescricaoDe(int32_t X, int32_t Y) const { return modelo_.DescricaoDaCelula(X, Y); }

private:
    int32_t ColunasDaGrade() const;
    int32_t LinhasDaGrade() const;
    QPoint Origem() const;
    void InformaMouse(int32_t X, int32_t Y, const QPoint& ondeNaTela);

    const TModeloInspetor& modelo_;
    bool calor_ = false;
    bool mouseNaGrade_ = false;
    int32_t mouseX_ = 0;
    int32_t mouseY_ = 0;
    QPoint mouseNaTela_;
};

}  // namespace tardomil
