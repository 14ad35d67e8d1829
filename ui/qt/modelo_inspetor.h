#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "janela/janela.h"
#include "planner/alvos_distintos.h"
#include "simulation/registro_partida.h"

namespace tardomil {

enum class EstadoDoNoh : uint8_t { Nenhum, Fechado, Aberto };

// What the inspector's field shows on one cell.
struct TVistaCelula {
    bool Gol = false;
    bool Robo = false;  // where the search starts
    bool Bola = false;
    bool Goleiro = false;
    bool Adversario = false;  // predicted on the cell at the chosen time layer
    bool Alvo = false;        // a kick position
    bool Objetivo = false;    // the search's goal cell, marked when it is not the ball's
    bool Rota = false;
    bool RotaNoTempo = false;  // the route's cell at the chosen time layer
    // The node of the chosen time layer on this cell, once the current pick is taken.
    EstadoDoNoh Noh = EstadoDoNoh::Nenhum;
    int64_t F = 0;
    bool EscolhaAtual = false;
    // Picks on this cell at any time, up to the current pick.
    int32_t Calor = 0;
};

// One row of the table of the match's searches.
struct TLinhaDeCiclo {
    std::string Ciclo;
    std::string Robo;
    int32_t Escolhas = 0;
    int32_t Abertos = 0;
    std::string Rota;
    FimDaBusca Fim = FimDaBusca::Rota;
};

// How many nodes the chosen time layer holds once the current pick is taken.
struct TNosNaCamada {
    int32_t Fechados = 0;
    int32_t Abertos = 0;
    int32_t ForaDoCampo = 0;  // of both, on cells off the field
};

struct TCandidatoVisto {
    TEstado Celula;
    bool Mantido = false;
    std::string Texto;
};

// What the "Inspetor da Busca" window shows, without the window: which search of the
// record is chosen, which pick of it, which time layer, and what follows from these.
// The record may grow meanwhile (a running match); RegistroMudou catches up.
class TModeloInspetor {
public:
    explicit TModeloInspetor(const TRegistroPartida& registro);

    // Follows a running match onto its newest search, unless the user chose another.
    void RegistroMudou();

    // The searches, as rows of the table and labels of the chart.
    int32_t NumBuscas() const;
    TLinhaDeCiclo Linha(int32_t busca) const;
    // A label a few characters wide, for the chart.
    std::string RotuloCurto(int32_t busca) const;
    // -1 while only the loaded scene is shown.
    int32_t BuscaEscolhida() const { return busca_; }
    // Shows that search at its last pick, at the time layer of that pick.
    void EscolheBusca(int32_t busca);
    bool DetalheDescartado() const;

    // The pick-by-pick player. -1 when the chosen search has no pick to show.
    int32_t NumEscolhas() const;
    int32_t EscolhaAtual() const { return escolha_; }
    // Also moves the time layer to the pick's.
    void EscolhePasso(int32_t escolha);
    std::string DescricaoDaEscolha() const;
    // The open list's first entries just before the current pick, in order.
    std::vector<TNohRegistrado> FrenteDosAbertos() const;
    std::vector<TCandidatoVisto> Candidatos() const;

    int32_t Tempo() const { return tempo_; }
    int32_t TempoMaximo() const;
    void EscolheTempo(int32_t tempo);

    // The field at the chosen layer and pick.
    const TVistaCelula& Vista(int32_t x, int32_t y) const;
    int32_t CalorMaximo() const { return calorMaximo_; }
    std::string DescricaoDaCelula(int32_t x, int32_t y) const;
    const TNosNaCamada& NosNaCamada() const { return nosNaCamada_; }
    std::string ResumoDaCamada() const;
    // The route's cells, from the robot to the goal cell; empty without one.
    const std::vector<TEstado>& Rota() const;
    // The scene of the chosen search, or the loaded one; nullptr before any.
    const TCenaRegistrada* Cena() const;

private:
    const TBuscaNaPartida* Busca() const;
    const TEscolhaRegistrada* Escolha() const;
    void Recalcula();
    void MarcaCena(const TCenaRegistrada& cena);
    void MarcaNos(const TBuscaNaPartida& busca);
    // The planner's H: the distance to the nearest kick position of the scene.
    int64_t Heuristica(const TEstado& celula) const;

    const TRegistroPartida& registro_;
    int64_t execucao_ = -1;
    int32_t busca_ = -1;
    bool acompanha_ = true;
    int32_t escolha_ = -1;
    int32_t tempo_ = 0;

    std::optional<TAlvosDistintos> alvos_;
    std::array<std::array<TVistaCelula, TJanela::Linhas>, TJanela::Colunas> vistas_{};
    int32_t calorMaximo_ = 0;
    TNosNaCamada nosNaCamada_;
};

}  // namespace tardomil
