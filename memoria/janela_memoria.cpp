#include "memoria/janela_memoria.h"

namespace tardomil {

TJanelaMemoria::TJanelaMemoria()
    : Caixas{{Caixa::CBPlan, false},       {Caixa::CBPassoAPasso, false},
             {Caixa::CBRastroRobo, false}, {Caixa::CBRastroAdversario, false},
             {Caixa::CBRastroBola, false}, {Caixa::CBRastroGoleiro, false},
             {Caixa::CBAdversario, false}, {Caixa::CBProtetor, false},
             {Caixa::CBAtaque, false},     {Caixa::CBPoschute, true},
             {Caixa::CBGoleiro, true}},
      Controles{{Controle::ScrollBarVelocidade, 200}, {Controle::ScrollBola, 2}, {Controle::SpinEdit1, 4}} {
    for (auto& coluna : campo_) coluna.fill(clGreen);
}

// Told as one event rather than 375 paints.
void TJanelaMemoria::LimpaCampo() {
    for (auto& coluna : campo_) coluna.fill(clGreen);
    if (Ouvinte) Ouvinte->CampoLimpo();
}

void TJanelaMemoria::Mensagem(const std::string& texto) {
    if (GuardaMensagens) Mensagens.push_back(texto);
    if (Ouvinte) Ouvinte->MensagemMostrada(texto);
    if (AoMostrarMensagem) AoMostrarMensagem(texto);
}

void TJanelaMemoria::ProcessaEventos() {
    ++EventosProcessados;
    if (Ouvinte) Ouvinte->EventosProcessados();
    if (AoProcessarEventos) AoProcessarEventos();
}

void TJanelaMemoria::Sleep(uint32_t milissegundos) {
    TotalDormidoMs += milissegundos;
    if (Ouvinte) Ouvinte->Pausou(milissegundos);
}

uint32_t TJanelaMemoria::RelogioMs() { return Relogio++; }

bool TJanelaMemoria::Marcada(Caixa caixa) { return Caixas.at(caixa); }

int32_t TJanelaMemoria::Posicao(Controle controle) { return Controles.at(controle); }

std::string TJanelaMemoria::TextoTimeout() { return Timeout; }

std::vector<std::string> TJanelaMemoria::LinhasConfiguracao() { return Configuracao; }

void TJanelaMemoria::PintaCelulaDoCampo(int32_t X, int32_t Y, TColor cor) {
    campo_[static_cast<size_t>(X)][static_cast<size_t>(Y)] = cor;
    if (Ouvinte) Ouvinte->CelulaPintada(X, Y, cor);
}

void TJanelaMemoria::CaixaDeErro(const std::string& texto) {
    if (GuardaMensagens) Erros.push_back(texto);
    if (Ouvinte) Ouvinte->ErroMostrado(texto);
}

}  // namespace tardomil
