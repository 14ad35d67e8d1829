// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the page downloads, as the core draws them: the same SVG bytes as the
// window's and tardomil-sim's for the same field.
#include <emscripten/bind.h>
#include <optional>
#include <string>

#include "relatos/imagem_campo.h"
#include "relatos/imagem_inspetor.h"
#include "web/sessao_web.h"

namespace tardomil {

namespace {

std::string ImagemDoCampo(const TSessaoWeb& sessao) { return SvgDoCampo(GradeDaJanela(sessao.Janela())); }

// "" for a cycle the latest match did not reach.
std::string ImagemDoCiclo(const TSessaoWeb& sessao, int32_t ciclo) {
    const std::optional<GradeDoCampo> campo = sessao.CampoDoCiclo(ciclo);
    return campo ? SvgDoCampo(*campo) : std::string();
}

// The page's inspector shows the nodes of a layer, never the heat.
std::string ImagemDoInspetor(TSessaoWeb& sessao) { return SvgDoInspetor(sessao.Inspetor(), false); }

// "" while only the loaded scene is shown.
std::string ImagemDaComparacao(TSessaoWeb& sessao) {
    const std::optional<TComparacaoBusca> comparacao = sessao.Inspetor().Comparacao();
    return comparacao ? SvgDaComparacao(*comparacao) : std::string();
}

}  // namespace

EMSCRIPTEN_BINDINGS(tardomil_imagens) {
    emscripten::function("imagemDoCampo", &ImagemDoCampo);
    emscripten::function("imagemDoCiclo", &ImagemDoCiclo);
    emscripten::function("imagemDoInspetor", &ImagemDoInspetor);
    emscripten::function("imagemDaComparacao", &ImagemDaComparacao);
}

}  // namespace tardomil
