// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "exercicios/questao_preparada.h"
#include "exercicios/resposta.h"
#include "ui/qt/comum/textos_traduzidos.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QShortcut;
class QVBoxLayout;

namespace tardomil {

// Where the learner answers, as the question's kind asks: a node on the field (this
// panel says how), a number typed with a comma or a point, one of the choices as a
// button (or its key, 1 to 9), or whether the robot scores and in which cycle.
class TPainelDaResposta : public QWidget {
    Q_OBJECT

public:
    explicit TPainelDaResposta(QWidget* pai = nullptr);

    // The controls for this question, empty and enabled.
    void Pergunta(const TQuestaoPreparada& questao);
    // Once the question is answered, until the next one.
    void Trava();
    // An answer given elsewhere (a node on the field), told as this panel's own.
    void Responde(const TResposta& resposta);

    // An answer given; why it was not taken comes back to be shown.
    std::function<QString(const TResposta&)> AoResponder;

protected:
    // Another language: the controls' own texts; the question's come with Pergunta.
    void changeEvent(QEvent* evento) override;

private:
    QWidget* CriaNoh();
    QWidget* CriaValor();
    QWidget* CriaAlternativas();
    QWidget* CriaPartida();
    void RespondeValor();
    void RespondeAlternativa(int indice);
    void RespondePartida();

    TTextosTraduzidos textos_;
    TQuestaoPreparada questao_;
    bool travado_ = true;
    std::array<QWidget*, 4> paginas_{};
    QLineEdit* valor_ = nullptr;
    QVBoxLayout* alternativas_ = nullptr;
    std::vector<QShortcut*> teclas_;
    QRadioButton* gol_ = nullptr;
    QRadioButton* semGol_ = nullptr;
    QSpinBox* ciclo_ = nullptr;
    QLabel* recusa_ = nullptr;
};

}  // namespace tardomil
