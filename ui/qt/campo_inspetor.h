#pragma once
#include <QWidget>
#include <cstdint>
#include <functional>

#include "ui/qt/modelo_inspetor.h"

namespace tardomil {

// The inspector's large field: the model's view of every cell at the chosen time
// layer (or the heat of the picks), with cells of at least LadoMinimo pixels that
// grow with the window.
class TCampoInspetor : public QWidget {
    Q_OBJECT

public:
    static constexpr int LadoMinimo = 28;

    TCampoInspetor(const TModeloInspetor& modelo, QWidget* pai);

    // Shows how many picks fell on each cell instead of the nodes of the layer.
    void MostraCalor(bool calor);
    // The side of a cell at the present size.
    int Lado() const;
    QRect Retangulo(int32_t X, int32_t Y) const;

    // The cell under the mouse, or (-1, -1) once it leaves the field.
    std::function<void(int32_t X, int32_t Y)> AoPassarOMouse;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

private:
    QPoint Origem() const;
    void InformaMouse(int32_t X, int32_t Y);

    const TModeloInspetor& modelo_;
    bool calor_ = false;
    int32_t mouseX_ = -1;
    int32_t mouseY_ = -1;
};

}  // namespace tardomil
