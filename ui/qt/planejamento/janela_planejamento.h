// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <string_view>
#include <utility>
#include <vector>

#include "simulation/escolha_do_planejador.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace tardomil {

// "Planejamento": the planner the next matches play, as TEscolhaDoPlanejador chooses
// it: the heuristic's list with the expression's field under it (its error shown as it
// is typed, with a caret under its column), the planner's and the tie-break's lists,
// and what will play. Non-modal, outside the main window; it holds the choice.
class TJanelaPlanejamento : public QWidget {
    Q_OBJECT

public:
    explicit TJanelaPlanejamento(QWidget* pai = nullptr);

    const TEscolhaDoPlanejador& Escolha() const { return escolha_; }
    // Shown, or brought up when it already is.
    void Abre();

signals:
    // The choice changed.
    void Mudou();

protected:
    // A new language: every text is given again in it.
    void changeEvent(QEvent* evento) override;

private:
    // Has the model take what the user did, then shows it.
    template <typename Acao>
    void Faz(Acao acao);
    void Mostra();
    void Traduz();

    TEscolhaDoPlanejador escolha_;
    QComboBox* heuristica_ = nullptr;
    QLineEdit* expressao_ = nullptr;
    QLabel* circunflexo_ = nullptr;
    QLabel* erro_ = nullptr;
    QComboBox* planejador_ = nullptr;
    QComboBox* desempate_ = nullptr;
    QLabel* resumo_ = nullptr;
    QLabel* ajuda_ = nullptr;
    // The name of each line of the form, with the model's text it shows.
    std::vector<std::pair<QLabel*, std::string_view>> rotulos_;
};

}  // namespace tardomil
