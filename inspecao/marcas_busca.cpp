// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/marcas_busca.h"

#include <algorithm>

#include "inspecao/explicacao.h"

namespace tardomil {

// X and Y pass through uint32_t because nodes off the field have negative coordinates, whose sign
// would otherwise fill the upper half of the 64 bits. The last line folds high bits into the low
// ones, which the multiplications mix least.
size_t TMarcasDaBusca::THash::operator()(const TChave& chave) const noexcept {
    uint64_t h = static_cast<uint32_t>(chave.X);
    h = h * 0x9E3779B97F4A7C15u ^ static_cast<uint32_t>(chave.Y);
    h = h * 0x9E3779B97F4A7C15u ^ static_cast<uint64_t>(chave.G);
    return static_cast<size_t>(h ^ (h >> 29));
}

// Clears everything that belongs to a position in the search, but does not take any pick. The heat
// gets one zero for each cell of the new grid.
void TMarcasDaBusca::Recomeca(const TGradeInspetor& grade) {
    grade_ = grade;
    escolha_ = -1;
    posicoes_.clear();
    camadas_.clear();
    contagens_.clear();
    calor_.assign(grade_.Celulas(), 0);
    calorMaximo_ = 0;
}

// A request past the end stops at the last pick, and an empty list gives -1. Taking a pick cannot
// be undone, so going back replays from the start: from 10 to 12 takes picks 11 and 12, while from
// 10 to 9 clears the marks and takes 0 to 9.
void TMarcasDaBusca::VaiPara(int32_t escolha, std::span<const TEscolhaRegistrada> escolhas) {
    escolha = std::min(escolha, static_cast<int32_t>(escolhas.size()) - 1);
    if (escolha < escolha_) Recomeca(grade_);
    while (escolha_ < escolha) Toma(escolhas[static_cast<size_t>(++escolha_)]);
}

// A time with no layer, negative or beyond the deepest node, gives an empty span. The span points
// into camadas_, so it must not be kept across VaiPara or Recomeca.
std::span<const TMarcasDaBusca::TNoh> TMarcasDaBusca::NaCamada(int32_t tempo) const {
    if (tempo < 0 || static_cast<size_t>(tempo) >= camadas_.size()) return {};
    return camadas_[static_cast<size_t>(tempo)];
}

TNosNaCamada TMarcasDaBusca::Contagem(int32_t tempo) const {
    if (tempo < 0 || static_cast<size_t>(tempo) >= contagens_.size()) return {};
    return contagens_[static_cast<size_t>(tempo)];
}

// The pick closes its own state at G, and its kept moves open states at G + 1. Heat is counted by
// cell over all times, and a pick beyond the margin is left out because the grid has no index for
// it.
void TMarcasDaBusca::Toma(const TEscolhaRegistrada& escolha) {
    const TEstado& celula = escolha.Noh.Celula;
    Marca(celula, escolha.Noh.G, EstadoDoNoh::Fechado);
    for (const TCandidatoRegistrado& c : escolha.Candidatos)
        if (EhMantido(c.Destino)) Marca(c.Celula, escolha.Noh.G + 1, EstadoDoNoh::Aberto);
    if (grade_.Contem(celula.X, celula.Y))
        calorMaximo_ = std::max(calorMaximo_, ++calor_[grade_.Indice(celula.X, celula.Y)]);
}

// A state once picked stays closed, whether or not a later pick generates it again.
void TMarcasDaBusca::Marca(const TEstado& celula, int64_t g, EstadoDoNoh estado) {
    const auto camada = static_cast<size_t>(g);
    if (camada >= camadas_.size()) {
        // Both vectors grow together, so that one time indexes the nodes and their counts alike.
        camadas_.resize(camada + 1);
        contagens_.resize(camada + 1);
    }
    std::vector<TNoh>& nos = camadas_[camada];
    TNosNaCamada& contagem = contagens_[camada];
    // The time is part of the key, so one cell at two times is two nodes. The stored index stays
    // right because nodes are appended to a layer and not removed one by one.
    const auto [onde, novo] = posicoes_.try_emplace({celula.X, celula.Y, g}, nos.size());
    if (novo) {
        nos.push_back({celula, estado});
        if (!TJanela::DentroDoCampo(celula.X, celula.Y)) ++contagem.ForaDoCampo;
        if (!grade_.Contem(celula.X, celula.Y)) ++contagem.ForaDaMargem;
    } else if (estado == EstadoDoNoh::Fechado && nos[onde->second].Estado == EstadoDoNoh::Aberto) {
        // An open node is being picked: it leaves the open count here and joins the closed one at
        // the end. A state generated and later picked thus goes from 1 open to 0 open and 1
        // closed, while its place off the field was counted once, when it was new.
        nos[onde->second].Estado = estado;
        --contagem.Abertos;
    } else {
        return;
    }
    ++(estado == EstadoDoNoh::Fechado ? contagem.Fechados : contagem.Abertos);
}

}  // namespace tardomil
