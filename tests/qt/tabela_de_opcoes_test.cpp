// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls take their ranges and defaults from the options table.
#include "simulation/tabela_de_opcoes.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <string>
#include <tuple>

#include "janela_teste.h"

using namespace tardomil;

namespace {

// Each control the table names, found in the window by that name, holds the range
// and the default the table gives it.
TEST_F(JanelaPrincipal, ControlesComAFaixaEOPadraoDaTabela) {
    for (const TOpcao& opcao : TabelaDeOpcoes()) {
        if (const auto* caixa = std::get_if<TNaCaixa>(&opcao.Alvo)) {
            const std::string nome(caixa->Nome);
            EXPECT_EQ(Ctrl<QCheckBox>(nome.c_str()).isChecked(), caixa->Padrao) << nome;
        } else if (const auto* controle = std::get_if<TNoControle>(&opcao.Alvo)) {
            const std::string nome(controle->Nome);
            const QWidget& widget = Ctrl(nome.c_str());
            const auto* barra = qobject_cast<const QScrollBar*>(&widget);
            const auto* numero = qobject_cast<const QSpinBox*>(&widget);
            ASSERT_TRUE(barra || numero) << nome;
            const auto faixa = barra ? std::tuple(barra->minimum(), barra->maximum(), barra->value())
                                     : std::tuple(numero->minimum(), numero->maximum(), numero->value());
            EXPECT_EQ(faixa, std::tuple(controle->Minimo, controle->Maximo, controle->Padrao)) << nome;
        } else if (const auto* texto = std::get_if<TNoTexto>(&opcao.Alvo); texto && !texto->Nome.empty()) {
            const std::string nome(texto->Nome);
            EXPECT_EQ(Ctrl<QLineEdit>(nome.c_str()).text().toStdString(), texto->Padrao) << nome;
        }
    }
}

}  // namespace
