#include "planner/dois_blocos.h"

#include <cstdint>

namespace tardomil {

namespace {

// A block as a stretch of the part as it stood before the sort: entry i is origem[inicio + passo * i].
struct Trecho {
    TNOH* const* origem;
    std::ptrdiff_t inicio;
    std::ptrdiff_t passo;
    std::ptrdiff_t tamanho;

    TNOH* operator[](std::ptrdiff_t i) const { return origem[inicio + passo * i]; }

    Trecho Parte(std::ptrdiff_t desde, std::ptrdiff_t quantos) const {
        return {origem, inicio + passo * desde, passo, quantos};
    }
    Trecho Invertido() const { return {origem, inicio + passo * (tamanho - 1), -passo, tamanho}; }
};

}  // namespace

void TDoisBlocos::Ordena(std::span<TNOH*> saida, std::span<TNOH* const> origem, size_t menores) {
    const auto total = static_cast<std::ptrdiff_t>(origem.size());
    const auto a0 = static_cast<std::ptrdiff_t>(menores);
    Trecho baixo{origem.data(), 0, 1, a0};
    Trecho alto{origem.data(), a0, 1, total - a0};
    TNOH** destino = saida.data();  // where the part still to sort begins

    // Writes a block at destino + desde as the quicksort leaves a part of one F.
    auto poeIguais = [this, &destino](std::ptrdiff_t desde, const Trecho& bloco) {
        padroes_.Aplica(destino + desde, bloco.origem, bloco.inicio, bloco.passo, bloco.tamanho);
    };

    while (baixo.tamanho > 0 && alto.tamanho > 0) {
        const std::ptrdiff_t a = baixo.tamanho;
        const bool pivoNoBaixo = (a + alto.tamanho - 1) / 2 < a;
        const Trecho invertido = pivoNoBaixo ? baixo.Invertido() : alto.Invertido();
        const std::ptrdiff_t n = invertido.tamanho;
        const std::ptrdiff_t h = n / 2;
        const Trecho primeira = invertido.Parte(0, h);
        const Trecho segunda = invertido.Parte(n - h, h);
        if (pivoNoBaixo) {
            poeIguais(0, primeira);
            if (n % 2 == 1) destino[h] = invertido[h];
            destino += n - h;
            baixo = segunda;
        } else {
            poeIguais(a + n - h, segunda);
            if (n % 2 == 1) destino[a + h] = invertido[h];
            alto = primeira;
        }
    }
    poeIguais(0, baixo.tamanho > 0 ? baixo : alto);
}

}  // namespace tardomil
