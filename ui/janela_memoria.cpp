/*
 * Plays the part of the window without a screen: the answers to the program's questions come from
 * plain tables and fields, and what the program shows is kept in memory. Time is simulated, since
 * sleeping only adds to a total and the clock moves by one at each reading. Messages and event
 * processing are recorded before their optional hook runs, so the hook already sees the new
 * record.
 */
#include "ui/janela_memoria.h"

namespace tardomil {

// Marcada and Posicao look keys up with at(), which throws for a missing one, so a box or control
// the program asks about needs an entry here.
TJanelaMemoria::TJanelaMemoria()
    : Caixas{{Caixa::CBPlan, false},       {Caixa::CBPassoAPasso, false}, {Caixa::CBRastroRobo, false},
             {Caixa::CBRastroAdversario, false}, {Caixa::CBRastroBola, false}, {Caixa::CBRastroGoleiro, false},
             {Caixa::CBAdversario, false}, {Caixa::CBProtetor, false},    {Caixa::CBAtaque, false},
             {Caixa::CBPoschute, true},    {Caixa::CBGoleiro, true}},
      Controles{{Controle::ScrollBarVelocidade, 200}, {Controle::ScrollBola, 2}, {Controle::SpinEdit1, 4}} {
    for (auto& coluna : campo_) coluna.fill(clGreen);
}

void TJanelaMemoria::Mensagem(const std::string& texto) {
    Mensagens.push_back(texto);
    if (AoMostrarMensagem) AoMostrarMensagem(texto);
}

void TJanelaMemoria::ProcessaEventos() {
    ++EventosProcessados;
    if (AoProcessarEventos) AoProcessarEventos();
}

void TJanelaMemoria::Sleep(uint32_t milissegundos) { TotalDormidoMs += milissegundos; }

uint32_t TJanelaMemoria::RelogioMs() { return Relogio++; }

bool TJanelaMemoria::Marcada(Caixa caixa) { return Caixas.at(caixa); }

int32_t TJanelaMemoria::Posicao(Controle controle) { return Controles.at(controle); }

std::string TJanelaMemoria::TextoTimeout() { return Timeout; }

std::vector<std::string> TJanelaMemoria::LinhasConfiguracao() { return Configuracao; }

void TJanelaMemoria::PintaCelulaDoCampo(int32_t X, int32_t Y, TColor cor) {
    // X and Y must lie on the field, as the indexes are not checked.
    campo_[static_cast<size_t>(X)][static_cast<size_t>(Y)] = cor;
}

void TJanelaMemoria::CaixaDeErro(const std::string& texto) { Erros.push_back(texto); }

}  // namespace tardomil
