// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "exercicios/vista_questao.h"
#include "ui/qt/inspetor/campo_inspetor.h"

namespace tardomil {

// The inspector's field as a question shows it: what the question hides left out, its
// marks over the cells of the layer shown, and, while a next-pick question waits for
// its answer, a node picked by a click or by moving a frame with the arrow keys and
// pressing Enter. Page Up and Page Down change the time layer, and so do ↑ ↓ when no
// node is being picked, as in the inspector.
class TCampoExercicio : public TCampoInspetor {
    Q_OBJECT

public:
    TCampoExercicio(TModeloInspetor& modelo, QWidget* pai);

    // Where the inspector stands now (AplicaVista done), what to hide and mark.
    void PoeVista(const TVistaDaQuestao& vista);
    // Whether the field takes a node as the answer; the frame starts on the robot.
    void AceitaNoh(bool aceita);
    bool AceitandoNoh() const { return aceita_; }
    // The cell the keyboard's frame stands on.
    TEstado Quadro() const { return quadro_; }

    // A node picked: the cell and the layer shown.
    std::function<void(int32_t X, int32_t Y, int32_t T)> AoEscolherNoh;
    // The layer shown changed.
    std::function<void()> AoMudarCamada;

protected:
    TVistaCelula VistaDe(int32_t X, int32_t Y) const override;
    std::string DescricaoDe(int32_t X, int32_t Y) const override;
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    std::optional<TEstado> CelulaEm(const QPoint& ponto) const;
    void MudaCamada(ComandoDoReprodutor comando);
    void Escolhe(const TEstado& celula);

    TModeloInspetor& modelo_;
    TVistaDaQuestao vista_;
    bool aceita_ = false;
    TEstado quadro_;
};

}  // namespace tardomil
