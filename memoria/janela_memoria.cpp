// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoria/janela_memoria.h"

#include <variant>

#include "simulation/tabela_de_opcoes.h"

namespace tardomil {

// Holds the window's state in plain members: options start from the options table, can be replaced
// in part by DefineOpcoes, and are read back at each query. Paints and waits update the grid,
// counters and records first and tell Ouvinte afterwards, so a listener or callback that looks at
// the window finds it up to date.
TJanelaMemoria::TJanelaMemoria() : Timeout(TimeoutDaTabela().Padrao) {
    for (const TOpcao& opcao : TabelaDeOpcoes()) {
        // An option's Alvo holds one alternative at a time, so at most one of these two tests
        // succeeds, and an option with another kind of target is passed over.
        if (const auto* caixa = std::get_if<TNaCaixa>(&opcao.Alvo)) Caixas[caixa->Qual] = caixa->Padrao;
        if (const auto* controle = std::get_if<TNoControle>(&opcao.Alvo)) Controles[controle->Qual] = controle->Padrao;
    }
    for (auto& coluna : campo_) coluna.fill(clGreen);
}

void TJanelaMemoria::DefineOpcoes(const TOpcoesEscolhidas& opcoes) {
    for (const auto& [caixa, marcada] : opcoes.Caixas) Caixas[caixa] = marcada;
    for (const auto& [controle, posicao] : opcoes.Controles) Controles[controle] = posicao;
    if (opcoes.Timeout) Timeout = *opcoes.Timeout;
}

// Told as one event rather than 375 paints.
void TJanelaMemoria::LimpaCampo() {
    for (auto& coluna : campo_) coluna.fill(clGreen);
    if (Ouvinte) Ouvinte->CampoLimpo();
}

void TJanelaMemoria::Atende(const TEspera& espera) {
    switch (espera.Tipo) {
        case TEspera::TTipo::Pausa:
            TotalDormidoMs += espera.Milissegundos;
            if (Ouvinte) Ouvinte->Pausou(espera.Milissegundos);
            return;
        case TEspera::TTipo::Eventos:
            ++EventosProcessados;
            if (Ouvinte) Ouvinte->EventosProcessados();
            if (AoProcessarEventos) AoProcessarEventos();
            return;
        case TEspera::TTipo::Mensagem:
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

// Gives the present value and then adds one; being unsigned, it goes from 4294967295 back to 0.
uint32_t TJanelaMemoria::RelogioMs() { return Relogio++; }

// A box without an entry makes at() throw std::out_of_range, where operator[] would quietly add
// one as false.
bool TJanelaMemoria::Marcada(Caixa caixa) { return Caixas.at(caixa); }

int32_t TJanelaMemoria::Posicao(Controle controle) { return Controles.at(controle); }

std::string TJanelaMemoria::TextoTimeout() { return Timeout; }

std::vector<std::string> TJanelaMemoria::LinhasConfiguracao() { return Configuracao; }

// The indexes are not checked here: PintaCelula has already turned away cells outside the field.
void TJanelaMemoria::PintaCelulaDoCampo(int32_t X, int32_t Y, TColor cor) {
    campo_[static_cast<size_t>(X)][static_cast<size_t>(Y)] = cor;
    if (Ouvinte) Ouvinte->CelulaPintada(X, Y, cor);
}

}  // namespace tardomil
