// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "idioma/idioma.h"
#include "inspecao/comparacao_busca.h"
#include "inspecao/explicacao.h"
#include "inspecao/marcas_busca.h"
#include "inspecao/mudancas.h"
#include "inspecao/reprodutor.h"
#include "inspecao/verificacao_busca.h"
#include "inspecao/vista_celula.h"
#include "janela/janela.h"
#include "planner/medida_heuristica.h"
#include "simulation/escolha_do_planejador.h"
#include "simulation/registro_partida.h"

namespace tardomil {

// One row of the table of the match's searches.
struct TLinhaDeCiclo {
    std::string Ciclo;
    std::string Robo;
    int32_t Escolhas = 0;
    int32_t Abertos = 0;
    // A few words: the route's length, "limite" or "lista aberta vazia".
    std::string Desfecho;
    // The sentence that says how the search ended.
    std::string Explicacao;
    FimDaBusca Fim = FimDaBusca::Rota;
};

struct TCandidatoVisto {
    TEstado Celula;
    bool Mantido = false;
    DestinoCandidato Destino = DestinoCandidato::Novo;
    std::string Texto;
};

struct TRecusaVista {
    TEstado Celula;
    DestinoCandidato Destino = DestinoCandidato::RecusaChegada;
    int32_t Vezes = 0;
    std::string Motivo;
};

// What the "Inspetor da Busca" shows, without a window: which search of the record
// is chosen, and the player's pick and time layer in it (TReprodutor), and what
// follows from these. The record may grow meanwhile (a running match); RegistroMudou
// catches up. Each change is kept in Mudancas() until the front end takes it.
class TModeloInspetor {
public:
    explicit TModeloInspetor(const TRegistroPartida& registro);

    // Follows a running match onto its newest search, unless the user chose another.
    void RegistroMudou();
    // The user chose another language: every sentence is made again in it, and all
    // that is shown changes.
    void IdiomaMudou();
    // What changed since the last call, all of it at the first.
    TMudancas TomaMudancas();

    // The searches, as rows of the table and labels of the chart.
    int32_t NumBuscas() const;
    TLinhaDeCiclo Linha(int32_t busca) const;
    // A label a few characters wide, for the chart; bracketed for the chosen search.
    std::string RotuloCurto(int32_t busca) const;
    std::string RotuloNoGrafico(int32_t busca) const;
    // -1 while only the loaded scene is shown.
    int32_t BuscaEscolhida() const { return busca_; }
    // Shows that search at its last pick, at the time layer of that pick.
    void EscolheBusca(int32_t busca);
    bool DetalheDescartado() const;
    // How the chosen search ended, in one sentence; what the window shows before any.
    std::string Explicacao() const;
    // The chosen search's refusals by cell and reason, the most frequent first.
    std::vector<TRecusaVista> Recusas() const;
    // The "Comparar" view: the chosen search's scene searched again by every planner
    // compared, and by the learner's expression (the match's, or else the one typed
    // in "Planejamento"); none while only the loaded scene is shown.
    std::optional<TComparacaoBusca> Comparacao() const;

    // "Planejamento", the planner the next match will play; without it, the program's.
    void AcompanhaPlanejamento(const TEscolhaDoPlanejador* escolha);
    // What "Planejamento" chooses changed: the header and "Comparar" follow it.
    void PlanejamentoMudou();
    // "Planejador: tempo × max(adx, ady), desempate do livro": what the match shown
    // planned with, and what the next one will when that differs.
    std::string Planejador() const;

    // The checker of heuristics on the chosen search, with the planner its match
    // played: its findings, marked on the field, and its summary.
    const TVerificacaoDaBusca& Verificacao() const { return verificacao_; }
    // The finding the player was taken to, or the first one before any; empty when
    // there is none.
    std::string FraseDoAchado() const;
    // Takes the player to the next finding (after the last, to the first): the pick
    // that shows its state, at the state's time layer.
    void ProximoAchado();

    // The pick-by-pick player. 0 when the chosen search has no pick to show.
    int32_t NumEscolhas() const;
    const TReprodutor& Reprodutor() const { return reprodutor_; }
    void EscolhePasso(int32_t escolha);
    void EscolheTempo(int32_t tempo);
    // "fixar camada": the layer stays where the learner put it while the picks change.
    void FixaCamada(bool fixa);
    void PoeVelocidade(int32_t velocidade);
    void Executa(ComandoDoReprodutor comando);
    // What the key means (ComandoDaTecla); with Shift, an arrow moves the described
    // cell instead. False for a key that means nothing here.
    bool Tecla(std::string_view tecla, bool shift = false);
    // While playing, once Reprodutor().Intervalo() has passed.
    void Tique();
    std::string DescricaoDaEscolha() const;
    // The open list's first entries just before the current pick, in order.
    std::vector<TNohRegistrado> FrenteDosAbertos() const;
    // The current pick's candidates, at its t + 1.
    std::vector<TCandidatoVisto> Candidatos() const;

    // The final route from the first pick on, rather than only at the last pick.
    void MostraRotaFinal(bool mostra);
    bool RotaFinalSempre() const { return rotaSempre_; }

    // The field at the chosen layer and pick, with Margem() cells around it.
    int32_t Margem() const { return vistas_.Grade.Margem; }
    bool NaGrade(int32_t x, int32_t y) const { return vistas_.Grade.Contem(x, y); }
    const TVistaCelula& Vista(int32_t x, int32_t y) const;
    const TVistasDaGrade& Vistas() const { return vistas_; }
    int32_t CalorMaximo() const;
    // What stands on a cell and what the search made of it; empty off the grid.
    std::string DescricaoDaCelula(int32_t x, int32_t y) const;
    // The cell the read-out under the field describes: the one last pointed at (the
    // mouse, a touch), or moved to with Shift and the arrows, the first press taking
    // the current pick's cell. It stays while the picks and the layer change, so that
    // its description follows them; a cell off the grid is not pointed at.
    void ApontaCelula(int32_t x, int32_t y);
    // No cell pointed at any more.
    void EsqueceApontada();
    const std::optional<TEstado>& CelulaApontada() const { return apontada_; }
    // Its description, or how to point at one.
    std::string DescricaoDaApontada() const;
    // The nodes of the chosen time layer once the current pick is taken.
    TNosNaCamada NosNaCamada() const;
    std::string ResumoDaCamada() const;
    // The final route's cells, from the robot to the goal cell, while it is shown.
    const std::vector<TEstado>& Rota() const;
    // From the start to the current pick, through the parents.
    const std::vector<TEstado>& Caminho() const { return caminho_; }
    // The scene of the chosen search, or the loaded one; nullptr before any.
    const TCenaRegistrada* Cena() const;

private:
    const TBuscaNaPartida* Busca() const;
    TReprodutor::TEscolhas Escolhas() const;
    const TEscolhaRegistrada* Escolha() const;
    std::string ExplicacaoDe(int32_t busca) const;
    // The search's sentence, with what the load and the match's end add to it.
    std::string FraseDaBusca(int32_t busca) const;
    std::string SemEscolha() const;
    std::string GHF(int64_t g, double h) const;
    // The scene, its kick positions and the grid, as the chosen search or the record gives them.
    void PreparaCena();
    // The player moved: the marks follow its pick, and the field is drawn anew.
    void Segue(const TMudancas& mudancas);
    void Compoe();
    void MarcaRotaNoTempo();
    void MarcaCaminho(const std::vector<TEstado>& celulas);
    void MarcaNos();
    void MarcaCandidatos(const TCenaRegistrada& cena);
    void MarcaAchados();
    // The chosen search checked, once for each search chosen.
    void Verifica();
    // H as the run's planner measures it on the scene shown.
    double Heuristica(const TEstado& celula, int32_t tempo) const;
    // One step of the described cell, kept on the grid.
    void MoveApontada(int32_t dx, int32_t dy);
    TEstado NaGradeMaisProxima(int32_t x, int32_t y) const;

    const TRegistroPartida& registro_;
    int64_t execucao_ = -1;
    int32_t busca_ = -1;
    bool acompanha_ = true;
    bool rotaSempre_ = false;
    std::vector<std::string> explicacoes_;
    TIdioma idiomaDasExplicacoes_ = IdiomaAtual();
    TReprodutor reprodutor_;
    TMudancas mudancas_ = TMudancas::Todas();

    TMedidaHeuristica medida_;
    const TEscolhaDoPlanejador* planejamento_ = nullptr;
    TVerificacaoDaBusca verificacao_;
    // Which search of which run verificacao_ checked; the finding the player was taken to.
    std::pair<int64_t, int32_t> verificada_{-1, -1};
    int32_t achado_ = -1;
    // The states of the findings marked on the field (all but those out of H's range),
    // by their time layer.
    struct TCelulaAchada {
        TEstado Celula;
        bool NaoAdmissivel = false;
        bool NaoConsistente = false;
    };
    std::vector<std::vector<TCelulaAchada>> achadosNaCamada_;
    TMarcasDaBusca marcas_;
    TVistasDaGrade vistas_;
    std::vector<TEstado> caminho_;
    std::optional<TEstado> apontada_;
};

}  // namespace tardomil
