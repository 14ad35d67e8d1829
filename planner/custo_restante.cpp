// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/custo_restante.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "planner/alvos_distintos.h"
#include "planner/regras_movimento.h"
#include "world/aritmetica32.h"

namespace tardomil {

namespace {

// Cells are counted from the first state asked, through the wrapped differences
// that the moves themselves follow, so that a search across the ends of the 32-bit
// range is one piece too.
struct Desvio {
    int64_t X;
    int64_t Y;
};

// Columns X0 to X1 and rows Y0 to Y1 of desvios, both included.
struct Retangulo {
    // The defaults describe an empty rectangle, the starting point for Junta.
    int64_t X0 = 0, Y0 = 0, X1 = -1, Y1 = -1;

    bool Vazio() const { return X0 > X1 || Y0 > Y1; }
    int64_t Largura() const { return X1 - X0 + 1; }
    int64_t Area() const { return Vazio() ? 0 : Largura() * (Y1 - Y0 + 1); }
    bool Contem(const Desvio& d) const { return d.X >= X0 && d.X <= X1 && d.Y >= Y0 && d.Y <= Y1; }
    // Row by row, for cells inside only: with columns 2 to 5 and rows from 1, cell (3, 2) has
    // index (2 - 1) * 4 + (3 - 2) = 5.
    size_t Indice(const Desvio& d) const { return static_cast<size_t>((d.Y - Y0) * Largura() + (d.X - X0)); }
    int64_t Distancia(const Desvio& d) const {
        return std::max({X0 - d.X, d.X - X1, Y0 - d.Y, d.Y - Y1, int64_t{0}});
    }

    // Grows to the bounding box of both, which may take in cells that belong to neither. Empty
    // rectangles are handled apart because their bounds would otherwise count as real cells.
    void Junta(const Retangulo& r) {
        if (r.Vazio()) return;
        if (Vazio()) {
            *this = r;
            return;
        }
        X0 = std::min(X0, r.X0);
        Y0 = std::min(Y0, r.Y0);
        X1 = std::max(X1, r.X1);
        Y1 = std::max(Y1, r.Y1);
    }
    void Junta(const Desvio& d) { Junta(Retangulo{d.X, d.Y, d.X, d.Y}); }
    // An empty rectangle must stay empty: widening columns 0 to -1 by one would give -1 to 0, two
    // cells wide.
    Retangulo Dilatado(int64_t d) const { return Vazio() ? *this : Retangulo{X0 - d, Y0 - d, X1 + d, Y1 + d}; }
    // Rectangles that do not meet give a first bound above the last, which Vazio recognises.
    Retangulo Intersecao(const Retangulo& r) const {
        return {std::max(X0, r.X0), std::max(Y0, r.Y0), std::min(X1, r.X1), std::min(Y1, r.Y1)};
    }
};

// Marks a cell with no known h*; it must stay above every real step count, as it also serves as
// the starting value of a minimum.
constexpr uint8_t kDesconhecido = 255;
static_assert(TCustosRestantes::LimitePassos < kDesconhecido);

// One time index's h*, over its rectangle.
struct Camada {
    Retangulo Area;
    std::vector<uint8_t> Passos;

    // A cell outside the rectangle reads as unknown, so a move leading there never wins the
    // minimum, and a default Camada is unknown everywhere.
    uint8_t Em(const Desvio& d) const { return Area.Contem(d) ? Passos[Area.Indice(d)] : kDesconhecido; }
};

// Works h* out backwards in time: the constructor gathers the rules and goal cells, then Calcula
// builds one layer per time index from the last to the first, each from the layer after it, and
// picks up the answers for the states asked as their time comes by.
class TCalculo {
public:
    // The list of states must not be empty, since its first cell becomes the origin. Members are
    // initialised in declaration order, so bola_ has to stay declared before bolaParada_, which
    // reads it.
    TCalculo(const TArquivoDados& dados, TipoPlanejador planejador, std::span<const TEstadoNoTempo> estados)
        : estados_(estados), ancora_(estados.front().Celula), bola_{dados.Bola.X, dados.Bola.Y},
          bolaParada_(dados.Objetivo == bola_), alvos_(dados.Alvos) {
        regras_.Prepara(dados, planejador == TipoPlanejador::SemTempo);
        TAlvosDistintos destinos;
        destinos.PreparaDestinos(dados);
        // Noted before Calcula discards distant goal cells, so that having none at all is told
        // apart from having none within reach.
        semDestino_ = destinos.Celulas().empty();
        for (const TEstado& d : destinos.Celulas()) destinos_.push_back(DesvioDe(d));
    }

    TCustosRestantes Calcula() {
        TCustosRestantes custos;
        custos.Passos.assign(estados_.size(), std::nullopt);
        custos.SemDestino = semDestino_;
        const auto [tMin, tMax] = std::minmax_element(estados_.begin(), estados_.end(), [](const auto& a, const auto& b) {
            return a.Tempo < b.Tempo;
        });
        tMin_ = tMin->Tempo;
        // States at times 3 and 5 give tFim_ = 5 + 64 = 69 and three entries in porTempo_. The sum
        // is done in 64 bits so that a late Tempo cannot overflow it.
        tFim_ = int64_t{tMax->Tempo} + TCustosRestantes::LimitePassos;
        porTempo_.assign(static_cast<size_t>(tMax->Tempo - tMin_ + 1), {});
        Retangulo tocados;
        for (const TEstadoNoTempo& e : estados_) {
            porTempo_[static_cast<size_t>(e.Tempo - tMin_)].Junta(DesvioDe(e.Celula));
            tocados.Junta(DesvioDe(e.Celula));
        }
        // Goal cells farther than the bound from every state asked are out of reach.
        std::erase_if(destinos_, [&tocados](const Desvio& d) {
            return tocados.Distancia(d) > TCustosRestantes::LimitePassos;
        });
        for (const Desvio& d : destinos_) areaDestinos_.Junta(d);
        // This is a finished answer, not a refusal: Calculado stays true and no state has an h*.
        if (destinos_.empty()) return custos;

        int64_t estadosNoTempo = 0;
        // Adds up the layers' sizes before any is allocated, using the same AreaEm that CamadaEm
        // will use.
        for (int64_t t = tMin_; t <= tFim_; ++t) estadosNoTempo += AreaEm(t).Area();
        if (estadosNoTempo > TCustosRestantes::EstadosMaximos) {
            custos.Calculado = false;
            return custos;
        }

        std::vector<size_t> ordem(estados_.size());
        std::iota(ordem.begin(), ordem.end(), size_t{0});
        // Latest first, matching the loop over layers, so that proximo passes over the states just
        // once.
        std::sort(ordem.begin(), ordem.end(), [this](size_t a, size_t b) { return estados_[a].Tempo > estados_[b].Tempo; });
        auto proximo = ordem.begin();
        Camada seguinte;
        // The first pass has an empty layer after it, so at tFim_ only cells already done get a
        // value.
        for (int64_t t = tFim_; t >= tMin_; --t) {
            Camada atual = CamadaEm(t, seguinte);
            for (; proximo != ordem.end() && estados_[*proximo].Tempo == t; ++proximo) {
                const uint8_t passos = atual.Em(DesvioDe(estados_[*proximo].Celula));
                if (passos != kDesconhecido) custos.Passos[*proximo] = passos;
            }
            seguinte = std::move(atual);
        }
        return custos;
    }

private:
    Desvio DesvioDe(const TEstado& c) const { return {Sub32(c.X, ancora_.X), Sub32(c.Y, ancora_.Y)}; }
    // The rectangles never leave the 32-bit range: they hold no cell farther than
    // the bound from a state the search reached, and the work bound is far smaller.
    TEstado CelulaDe(const Desvio& d) const {
        return {Soma32(ancora_.X, static_cast<int32_t>(d.X)), Soma32(ancora_.Y, static_cast<int32_t>(d.Y))};
    }

    // The cells that matter at time t: within reach of a state asked at most the
    // bound earlier, and near enough a goal cell to reach it by the last time.
    Retangulo AreaEm(int64_t t) const {
        Retangulo alcance;
        const int64_t desde = std::max(int64_t{tMin_}, t - TCustosRestantes::LimitePassos);
        const int64_t ate = std::min(t, int64_t{tMin_} + static_cast<int64_t>(porTempo_.size()) - 1);
        // A state asked at t0 has had t - t0 steps, each taken as at most one column and one row.
        // With states at 3 and 5, time 4 uses those of time 3 widened by one.
        for (int64_t t0 = desde; t0 <= ate; ++t0) alcance.Junta(porTempo_[static_cast<size_t>(t0 - tMin_)].Dilatado(t - t0));
        return alcance.Intersecao(areaDestinos_.Dilatado(tFim_ - t));
    }

    // Being on a goal cell is enough while the ball flies. With the ball still, the goal cells are
    // the kick positions, hence the true given to Sucessores, and the ball's cell must also be
    // among the moves allowed at this time.
    bool Feito(const TEstado& celula, int32_t t) const {
        const Desvio d = DesvioDe(celula);
        if (std::none_of(destinos_.begin(), destinos_.end(), [&d](const Desvio& g) { return g.X == d.X && g.Y == d.Y; }))
            return false;
        if (!bolaParada_) return true;
        const TCandidatos candidatos = regras_.Sucessores(celula, t, true);
        // Only the first Quantos entries are candidates, so the search stops there and not at the
        // end of the array.
        return std::find(candidatos.Celulas.begin(), candidatos.Celulas.begin() + candidatos.Quantos, bola_) !=
               candidatos.Celulas.begin() + candidatos.Quantos;
    }

    // A cell done gets 0; any other gets one more than the best of its successors in the next
    // layer.
    Camada CamadaEm(int64_t t64, const Camada& seguinte) const {
        Camada camada{AreaEm(t64), {}};
        camada.Passos.assign(static_cast<size_t>(camada.Area.Area()), kDesconhecido);
        const auto t = static_cast<int32_t>(t64);
        for (int64_t y = camada.Area.Y0; y <= camada.Area.Y1; ++y) {
            for (int64_t x = camada.Area.X0; x <= camada.Area.X1; ++x) {
                const TEstado celula = CelulaDe({x, y});
                uint8_t& passos = camada.Passos[camada.Area.Indice({x, y})];
                if (Feito(celula, t)) {
                    passos = 0;
                    continue;
                }
                const TCandidatos candidatos = regras_.Sucessores(celula, t, alvos_.Distancia(celula) == 0);
                uint8_t melhor = kDesconhecido;
                for (int32_t k = 0; k < candidatos.Quantos; ++k)
                    melhor = std::min(melhor, seguinte.Em(DesvioDe(candidatos.Celulas[static_cast<size_t>(k)])));
                // A best of 63 is stored as 64, the bound, while 64 would exceed it and stays
                // unknown. The test also keeps kDesconhecido from wrapping round to 0.
                if (melhor < TCustosRestantes::LimitePassos) passos = static_cast<uint8_t>(melhor + 1);
            }
        }
        return camada;
    }

    std::span<const TEstadoNoTempo> estados_;
    TEstado ancora_;
    TEstado bola_;
    bool bolaParada_;
    // The kick positions even while the ball flies, when destinos_ holds just the goal cell.
    TAlvosDistintos alvos_;
    TRegrasMovimento regras_;
    std::vector<Desvio> destinos_;
    bool semDestino_ = false;
    Retangulo areaDestinos_;
    int32_t tMin_ = 0;
    int64_t tFim_ = 0;
    // Entry i bounds the cells asked at time tMin_ + i, and is empty when there are none.
    std::vector<Retangulo> porTempo_;
};

}  // namespace

TCustosRestantes CustosRestantes(const TArquivoDados& dados, TipoPlanejador planejador,
                                 std::span<const TEstadoNoTempo> estados) {
    // TCalculo needs at least one state; with none, the result has an empty Passos.
    if (estados.empty()) return {};
    return TCalculo(dados, planejador, estados).Calcula();
}

}  // namespace tardomil
