// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/exercicios/campo_exercicio.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "exercicios/campo_da_questao.h"
#include "ui/qt/inspetor/pintura_inspetor.h"

namespace tardomil {

// Shows a question over the inspector's field and turns clicks and keys into a picked node. The
// view kept by PoeVista decides how cells look, whether they are described and which marks are
// painted. While AceitaNoh has picking on, mouse and keyboard both end in Escolhe, which moves the
// frame and reports the cell with the model's current time. Layer changes go to the shared model
// first, then to the redraw and the owner's callback.
TCampoExercicio::TCampoExercicio(TModeloInspetor& modelo, QWidget* pai) : TCampoInspetor(modelo, pai), modelo_(modelo) {
    setObjectName(QStringLiteral("CampoExercicio"));
}

void TCampoExercicio::PoeVista(const TVistaDaQuestao& vista) {
    vista_ = vista;
    Atualiza();
}

void TCampoExercicio::AceitaNoh(bool aceita) {
    aceita_ = aceita;
    // The frame returns to the robot only when picking starts with a scene; otherwise it keeps its
    // last cell.
    if (aceita && modelo_.Cena()) quadro_ = modelo_.Cena()->Robo;
    update();
}

TVistaCelula TCampoExercicio::VistaDe(int32_t X, int32_t Y) const {
    return CelulaNaQuestao(modelo_.Vista(X, Y), vista_);
}

std::string TCampoExercicio::DescricaoDe(int32_t X, int32_t Y) const {
    return DescreveCelulasNaQuestao(vista_) ? modelo_.DescricaoDaCelula(X, Y) : std::string();
}

void TCampoExercicio::paintEvent(QPaintEvent* evento) {
    TCampoInspetor::paintEvent(evento);
    QPainter pintor(this);
    for (const TMarcaCampo& marca : MarcasNaCamada(vista_, modelo_.Reprodutor().Tempo()))
        if (modelo_.NaGrade(marca.Celula.X, marca.Celula.Y))
            DesenhaFormas(pintor, Retangulo(marca.Celula.X, marca.Celula.Y), FormasDaMarca(marca.Tipo, Lado()));
    if (aceita_) {
        // Black under white dashes shows on every ground.
        const QRect celula = Retangulo(quadro_.X, quadro_.Y).adjusted(1, 1, -1, -1);
        pintor.setBrush(Qt::NoBrush);
        pintor.setPen(QPen(Qt::black, 3));
        pintor.drawRect(celula);
        pintor.setPen(QPen(Qt::white, 3, Qt::DashLine));
        pintor.drawRect(celula);
    }
}

std::optional<TEstado> TCampoExercicio::CelulaEm(const QPoint& ponto) const {
    const QPoint p = ponto - Retangulo(0, 0).topLeft();
    // Floor and not integer division: with cells of 20 pixels, a click 5 pixels left of the grid
    // gives -0.25 and so column -1, which is refused, where truncation would pick column 0.
    const auto x = static_cast<int32_t>(std::floor(static_cast<double>(p.x()) / Lado()));
    const auto y = static_cast<int32_t>(std::floor(static_cast<double>(p.y()) / Lado()));
    if (!modelo_.NaGrade(x, y)) return std::nullopt;
    return TEstado{x, y};
}

void TCampoExercicio::mousePressEvent(QMouseEvent* evento) {
    // Focus is taken even while picking is off, since the layer keys need it.
    setFocus(Qt::MouseFocusReason);
    if (evento->button() != Qt::LeftButton || !aceita_) return;
    if (const std::optional<TEstado> celula = CelulaEm(evento->position().toPoint())) Escolhe(*celula);
}

void TCampoExercicio::keyPressEvent(QKeyEvent* evento) {
    int32_t dx = 0, dy = 0;
    switch (evento->key()) {
        case Qt::Key_PageUp: MudaCamada(ComandoDoReprodutor::CamadaAcima); return;
        case Qt::Key_PageDown: MudaCamada(ComandoDoReprodutor::CamadaAbaixo); return;
        case Qt::Key_Left: dx = -1; break;
        case Qt::Key_Right: dx = 1; break;
        case Qt::Key_Up: dy = -1; break;
        case Qt::Key_Down: dy = 1; break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!aceita_) break;
            Escolhe(quadro_);
            return;
        default: break;
    }
    // Without picking, up and down change the layer, while left, right and Enter are left to the
    // inspector.
    if (!aceita_) {
        if (dy != 0) return MudaCamada(dy < 0 ? ComandoDoReprodutor::CamadaAcima : ComandoDoReprodutor::CamadaAbaixo);
        return TCampoInspetor::keyPressEvent(evento);
    }
    if (dx == 0 && dy == 0) return TCampoInspetor::keyPressEvent(evento);
    // A step off the grid is swallowed and the frame stays.
    if (modelo_.NaGrade(quadro_.X + dx, quadro_.Y + dy)) {
        quadro_.X += dx;
        quadro_.Y += dy;
        update();
    }
}

void TCampoExercicio::MudaCamada(ComandoDoReprodutor comando) {
    modelo_.Executa(comando);
    Atualiza();
    if (AoMudarCamada) AoMudarCamada();
}

void TCampoExercicio::Escolhe(const TEstado& celula) {
    // Done before the callback, which may turn picking off.
    quadro_ = celula;
    update();
    if (AoEscolherNoh) AoEscolherNoh(celula.X, celula.Y, modelo_.Reprodutor().Tempo());
}

}  // namespace tardomil
