// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "inspecao/mudancas.h"
#include "planner/registro_busca.h"

namespace tardomil {

enum class ComandoDoReprodutor : uint8_t {
    Primeira,
    Anterior,
    Proxima,
    Ultima,
    Reproduz,  // plays, or pauses while playing
    Pausa,
    CamadaAcima,
    CamadaAbaixo,
    ProximaRecusa,  // the next pick that refused a move
    ProximaCamada,  // the next pick that reaches a time layer no pick reached before
    Pai,            // the pick that generated the current one
};

// What a key means to the player, the key named as a browser names it ("ArrowLeft",
// "ArrowRight", "Home", "End", " ", "ArrowUp", "ArrowDown"); nothing for any other.
std::optional<ComandoDoReprodutor> ComandoDaTecla(std::string_view tecla);

// The pick-by-pick player of one search: the current pick (numbered from 0, as in the
// trace), the time layer, whether the layer stays put while the picks change, and
// playing at a speed. It never waits: while it plays, the front end waits Intervalo()
// and calls Tique(). Every change tells what it changed. The picks are handed in at
// each call, as the record that holds them may move them meanwhile.
class TReprodutor {
public:
    using TEscolhas = std::span<const TEscolhaRegistrada>;

    // Picks a second; one step past the fastest plays "até o fim".
    static constexpr int32_t VelocidadeMinima = 1;
    static constexpr int32_t VelocidadeMaxima = 50;
    static constexpr int32_t AteOFim = VelocidadeMaxima + 1;
    static constexpr int32_t VelocidadeInicial = 7;

    // Another search (or none): its last pick, at that pick's layer unless the layer is
    // fixed; playing stops.
    TMudancas Carrega(TEscolhas escolhas);

    // -1 while there is no pick to show.
    int32_t Escolha() const { return escolha_; }
    int32_t Tempo() const { return tempo_; }
    // Far enough for any opponent to cross the field, and past every node of the search.
    int32_t TempoMaximo() const { return tempoMaximo_; }
    bool CamadaFixa() const { return camadaFixa_; }
    int32_t Velocidade() const { return velocidade_; }
    std::string RotuloDaVelocidade() const { return RotuloDaVelocidade(velocidade_); }
    // "7 escolhas/s", "até o fim": any speed, so that a front end can name the range's ends.
    static std::string RotuloDaVelocidade(int32_t velocidade);
    bool Reproduzindo() const { return reproduzindo_; }
    // Milliseconds to wait before the next Tique while playing.
    int32_t Intervalo() const;

    // Moves the layer to the pick's too, unless the layer is fixed.
    TMudancas EscolhePasso(int32_t escolha, TEscolhas escolhas);
    TMudancas EscolheTempo(int32_t tempo);
    TMudancas FixaCamada(bool fixa);
    TMudancas PoeVelocidade(int32_t velocidade);
    TMudancas Executa(ComandoDoReprodutor comando, TEscolhas escolhas);
    // The next pick while playing; at the last one, or at "até o fim" once there, it stops.
    TMudancas Tique(TEscolhas escolhas);

private:
    TMudancas Salta(int32_t destino, TEscolhas escolhas);
    TMudancas Reproduz(TEscolhas escolhas);
    TMudancas Para();
    int32_t ProximaRecusa(TEscolhas escolhas) const;
    int32_t ProximaCamada(TEscolhas escolhas) const;

    int32_t escolha_ = -1;
    int32_t tempo_ = 0;
    int32_t tempoMaximo_ = 0;
    bool camadaFixa_ = false;
    int32_t velocidade_ = VelocidadeInicial;
    bool reproduzindo_ = false;
};

}  // namespace tardomil
