// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "janela/janela.h"
#include "memoria/ouvinte_janela.h"
#include "simulation/espera.h"
#include "simulation/opcoes_escolhidas.h"
#include "simulation/tarefa.h"

namespace tardomil {

// A window without a screen: a 25 x 15 colour grid, a record of what was shown,
// and options that the caller sets. Pauses and event processing cost nothing; the
// clock is virtual and moves on at every read, so that loops waiting for the clock
// to change always end. Serves the tests, the headless runner, fuzzing and the
// benchmarks.
class TJanelaMemoria : public TJanela {
public:
    TJanelaMemoria();

    // Options, with the main window's defaults.
    std::map<Caixa, bool> Caixas;
    std::map<Controle, int32_t> Controles;
    std::string Timeout;
    std::vector<std::string> Configuracao;

    // Sets the controls that the options name.
    void DefineOpcoes(const TOpcoesEscolhidas& opcoes);

    // What the window showed. A long run told to an Ouvinte need not keep its
    // messages and errors here as well.
    bool GuardaMensagens = true;
    std::vector<std::string> Mensagens;
    std::vector<std::string> Erros;
    uint64_t TotalDormidoMs = 0;
    int64_t EventosProcessados = 0;
    uint32_t Relogio = 0;

    // Told everything shown, as it happens; none when nullptr.
    TOuvinteJanela* Ouvinte = nullptr;

    // Called after a message is recorded, and at every processing of pending
    // events: where a test plays the user (a click on "Fim de Jogo", a changed option).
    std::function<void(const std::string&)> AoMostrarMensagem;
    std::function<void()> AoProcessarEventos;

    TColor Cor(int32_t X, int32_t Y) const { return campo_[static_cast<size_t>(X)][static_cast<size_t>(Y)]; }

    void LimpaCampo() override;
    uint32_t RelogioMs() override;
    bool Marcada(Caixa caixa) override;
    int32_t Posicao(Controle controle) override;
    std::string TextoTimeout() override;
    std::vector<std::string> LinhasConfiguracao() override;

    // Answers a command's wait at once: a pause costs nothing, pending events are
    // handled (where a test may click), a message or an error box is acknowledged.
    void Atende(const TEspera& espera);

protected:
    void PintaCelulaDoCampo(int32_t X, int32_t Y, TColor cor) override;

private:
    std::array<std::array<TColor, Linhas>, Colunas> campo_;
};

// Drives a command straight through on the window, answering every wait at once,
// and returns its result.
template <typename R>
R Conduz(TJanelaMemoria& janela, TComando<R> comando) {
    while (const TEspera* espera = comando.Continua()) janela.Atende(*espera);
    return comando.Resultado();
}

}  // namespace tardomil
