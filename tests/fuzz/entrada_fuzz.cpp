// SPDX-License-Identifier: GPL-3.0-or-later
#include "entrada_fuzz.h"

#include <array>

#include "memoria/janela_memoria.h"
#include "simulation/partida.h"
#include "simulation/tabela_de_opcoes.h"
#include "world/texto_configuracao.h"

namespace tardomil {

namespace {

constexpr std::array kCaixas = {
    Caixa::CBPlan,       Caixa::CBPassoAPasso,   Caixa::CBRastroRobo, Caixa::CBRastroAdversario,
    Caixa::CBRastroBola, Caixa::CBRastroGoleiro, Caixa::CBAdversario, Caixa::CBProtetor,
    Caixa::CBAtaque,     Caixa::CBPoschute,      Caixa::CBGoleiro};

// Small timeouts keep each match short; the odd ones exercise the conversion.
constexpr std::array kTimeouts = {"1", "2", "3", "4", "6", "0", "-5", " 3", "$4", "x", "", "2.5", "8", "12"};

// Search bounds well below the default keep each run fast under the sanitizers; the
// soak runs the default bound through the runner.
constexpr std::array kLimitesDeBusca = {300, 800, 40, 1};

}  // namespace

uint8_t EntradaFuzz::Byte() { return lidos_ < tamanho_ ? dados_[lidos_++] : 0; }

void EntradaFuzz::Prepara(TJanelaMemoria& janela, OpcoesPartida& opcoes) {
    const uint16_t caixas = static_cast<uint16_t>(Byte() | (Byte() << 8));
    for (size_t i = 0; i < kCaixas.size(); ++i) janela.Caixas[kCaixas[i]] = (caixas >> i) & 1;
    // A position within the control's range, as the window keeps it.
    const auto posicao = [this](Controle controle) {
        const TNoControle& faixa = ControleDaTabela(controle);
        return faixa.Minimo + Byte() % (faixa.Maximo - faixa.Minimo + 1);
    };
    janela.Controles[Controle::ScrollBola] = posicao(Controle::ScrollBola);
    janela.Controles[Controle::SpinEdit1] = posicao(Controle::SpinEdit1);
    janela.Timeout = kTimeouts[Byte() % kTimeouts.size()];
    opcoes.LimiteBusca = kLimitesDeBusca[Byte() % kLimitesDeBusca.size()];
    const int64_t pararApos = Byte() % 96 + 1;
    janela.Relogio = static_cast<uint32_t>(Byte() | (Byte() << 8) | (Byte() << 16));
    janela.GoleiroAtivo = Byte() & 1;

    janela.AoProcessarEventos = [&janela, pararApos] {
        if (janela.EventosProcessados >= pararApos) janela.FimDeJogo = true;
    };
    const size_t inicio = lidos_;
    const std::string bytes(reinterpret_cast<const char*>(dados_) + inicio, tamanho_ - inicio);
    janela.Configuracao = DivideLinhas(Latin1ParaUtf8(bytes));
}

}  // namespace tardomil
