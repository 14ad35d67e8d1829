// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoria/janela_memoria.h"

namespace tardomil {

// Stands in for a window by keeping the field, options and clock in memory. Waits handed to Atende
// are counted or recorded rather than slept through or shown, and paints and waits are passed on
// to Ouvinte when one is set. The match reads its options back through the getters, which start
// from the values set here.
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

void TJanelaMemoria::Atende(const TEspera& espera) {
    switch (espera.Tipo) {
        case TEspera::TTipo::Pausa:
            // The pause only adds to a total; nothing sleeps here.
            TotalDormidoMs += espera.Milissegundos;
            if (Ouvinte) Ouvinte->Pausou(espera.Milissegundos);
            return;
        case TEspera::TTipo::Eventos:
            ++EventosProcessados;
            if (Ouvinte) Ouvinte->EventosProcessados();
            // Runs last, so the callback finds this round already counted.
            if (AoProcessarEventos) AoProcessarEventos();
            return;
        case TEspera::TTipo::Mensagem:
            // GuardaMensagens controls only the stored copy; the listener and callback get the
            // text either way.
            if (GuardaMensagens) Mensagens.push_back(espera.Texto);
            if (Ouvinte) Ouvinte->MensagemMostrada(espera.Texto);
            if (AoMostrarMensagem) AoMostrarMensagem(espera.Texto);
            return;
        case TEspera::TTipo::Erro:
            if (GuardaMensagens) Erros.push_back(espera.Texto);
            if (Ouvinte) Ouvinte->ErroMostrado(espera.Texto);
            return;
    }
}

// Each read advances the clock by one, so equal starting values give equal sequences of readings.
uint32_t TJanelaMemoria::RelogioMs() { return Relogio++; }

bool TJanelaMemoria::Marcada(Caixa caixa) { return Caixas.at(caixa); }

int32_t TJanelaMemoria::Posicao(Controle controle) { return Controles.at(controle); }

std::string TJanelaMemoria::TextoTimeout() { return Timeout; }

std::vector<std::string> TJanelaMemoria::LinhasConfiguracao() { return Configuracao; }

void TJanelaMemoria::PintaCelulaDoCampo(int32_t X, int32_t Y, TColor cor) {
    // Relies on PintaCelula's bounds check: a negative coordinate would become a huge index here.
    campo_[static_cast<size_t>(X)][static_cast<size_t>(Y)] = cor;
    if (Ouvinte) Ouvinte->CelulaPintada(X, Y, cor);
}

}  // namespace tardomil
