// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "inspecao/grade_inspetor.h"
#include "planner/registro_busca.h"

namespace tardomil {

enum class EstadoDoNoh : uint8_t { Nenhum, Fechado, Aberto };

// How many nodes one time layer holds once a pick is taken.
struct TNosNaCamada {
    int32_t Fechados = 0;
    int32_t Abertos = 0;
    int32_t ForaDoCampo = 0;   // of both, on cells off the field
    int32_t ForaDaMargem = 0;  // of those, too far out for the margin drawn around it

    bool operator==(const TNosNaCamada&) const = default;
};

// What a search holds once it has taken a pick: the picked states closed, the kept
// successors not yet picked open, and how many picks fell on each cell of the grid.
// It grows pick by pick, so that playing a search through costs each pick once.
class TMarcasDaBusca {
public:
    struct TNoh {
        TEstado Celula;
        EstadoDoNoh Estado = EstadoDoNoh::Nenhum;
    };

    // Before the first pick, on that grid.
    void Recomeca(const TGradeInspetor& grade);
    // Stands at that pick (-1: before the first): takes the picks after the one it
    // stands at, or starts over from the first for one before it.
    void VaiPara(int32_t escolha, std::span<const TEscolhaRegistrada> escolhas);
    int32_t Escolha() const { return escolha_; }

    // The nodes with G = tempo, in the order the search first held them.
    std::span<const TNoh> NaCamada(int32_t tempo) const;
    TNosNaCamada Contagem(int32_t tempo) const;
    // Picks on each cell of the grid, in the grid's order.
    const std::vector<int32_t>& Calor() const { return calor_; }
    int32_t CalorMaximo() const { return calorMaximo_; }

private:
    struct TChave {
        int32_t X;
        int32_t Y;
        int64_t G;
        bool operator==(const TChave&) const = default;
    };
    struct THash {
        size_t operator()(const TChave& chave) const noexcept;
    };

    void Toma(const TEscolhaRegistrada& escolha);
    void Marca(const TEstado& celula, int64_t g, EstadoDoNoh estado);

    TGradeInspetor grade_;
    int32_t escolha_ = -1;
    // Where each state held stands in its layer.
    std::unordered_map<TChave, size_t, THash> posicoes_;
    std::vector<std::vector<TNoh>> camadas_;
    std::vector<TNosNaCamada> contagens_;
    std::vector<int32_t> calor_;
    int32_t calorMaximo_ = 0;
};

}  // namespace tardomil
