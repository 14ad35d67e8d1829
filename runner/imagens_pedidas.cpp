// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/imagens_pedidas.h"

#include <charconv>
#include <iostream>
#include <limits>
#include <set>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "relatos/imagem_campo.h"
#include "runner/opcoes_simulador.h"
#include "runner/saida_nomeada.h"

namespace tardomil {

namespace {

// Turns requests for pictures of given cycles into SVG files. LeImagensPedidas only checks the
// text and opens nothing; the constructor of TImagensDaPartida then opens an output for each
// request, at the same index in saidas_ as in pedidas_, and tells campos_ which cycles are wanted.
// The run has to feed campos_ before Conclui, which draws the fields found there.
bool TerminaEmSvg(const std::string& nome) {
    if (nome.size() < 4) return false;
    std::string fim = nome.substr(nome.size() - 4);
    for (char& c : fim) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return fim == ".svg";
}

std::optional<int32_t> Ciclo(std::string_view texto) {
    // from_chars would take a minus sign, so the first character must be a digit: "-5" stops here.
    // Below, "12x" fails because parsing ends early, and 2147483648 because it overflows int32_t.
    if (texto.empty() || texto.front() < '0' || texto.front() > '9') return std::nullopt;
    int32_t ciclo = 0;
    const char* fim = texto.data() + texto.size();
    const auto [parou, erro] = std::from_chars(texto.data(), fim, ciclo);
    if (erro != std::errc() || parou != fim) return std::nullopt;
    return ciclo;
}

}  // namespace

std::variant<std::vector<TImagemPedida>, std::string> LeImagensPedidas(const std::vector<std::string>& valores,
                                                                       const std::optional<std::string>& traco) {
    std::vector<TImagemPedida> pedidas;
    std::set<std::string> arquivos;
    for (const std::string& valor : valores) {
        const std::string texto = TextoDoArgumento(valor);
        const size_t separador = valor.find(':');
        // Without a colon, substr takes the whole text, so "12" still gives a cycle; the test of
        // separador is what refuses it.
        const auto ciclo = Ciclo(std::string_view(valor).substr(0, separador));
        if (separador == std::string::npos || !ciclo)
            return Formata(Tr("valor inválido para --imagem: '%1' (esperado CICLO:ARQUIVO.svg, com CICLO um inteiro de 0 a %2)"),
                           texto, std::numeric_limits<int32_t>::max());
        // Only the first colon separates: "3:a:b.svg" is cycle 3 and file "a:b.svg".
        const std::string arquivo = valor.substr(separador + 1);
        if (!TerminaEmSvg(arquivo))
            return Formata(Tr("--imagem grava SVG: o nome do arquivo deve terminar em .svg ('%1')"), texto);
        // An empty traco equals no name, so without that output only the names already in the set
        // can clash.
        if (!arquivos.insert(arquivo).second || arquivo == traco)
            return Formata(Tr("duas saídas iriam para '%1'; escolha outro nome"), TextoDoArgumento(arquivo));
        pedidas.push_back({*ciclo, arquivo});
    }
    return pedidas;
}

TImagensDaPartida::TImagensDaPartida(const std::vector<TImagemPedida>& pedidas,
                                     const std::vector<std::string>& cenarios)
    : pedidas_(pedidas) {
    // A set, because two requests may ask for the same cycle under different file names.
    std::set<int32_t> ciclos;
    for (const TImagemPedida& pedida : pedidas_) {
        ciclos.insert(pedida.Ciclo);
        saidas_.push_back(std::make_unique<TSaidaNomeada>(pedida.Arquivo, Tr("a imagem"), cenarios));
        // Keeps the first error; later outputs are still constructed, so the indices go on
        // matching.
        if (erro_.empty()) erro_ = saidas_.back()->Erro();
    }
    campos_.SoEstes(std::move(ciclos));
}

// Defined here because the header only declares TSaidaNomeada, and unique_ptr needs the complete
// type to delete it.
TImagensDaPartida::~TImagensDaPartida() = default;

TImagensDaPartida::TFim TImagensDaPartida::Conclui(bool atualizacao) {
    TFim fim = TFim::Gravadas;
    for (size_t i = 0; i < pedidas_.size(); ++i) {
        const TImagemPedida& pedida = pedidas_[i];
        const std::optional<GradeDoCampo> campo = campos_.Campo(pedida.Ciclo);
        if (!campo) {
            const int32_t ultimo = campos_.UltimoCiclo();
            const std::string porQue =
                ultimo < 0 ? std::string(Tr("nem a cena foi carregada")) : Formata(Tr("o último foi o ciclo %1"), ultimo);
            std::cerr << "tardomil-sim: "
                      << Formata(atualizacao ? Tr("a atualização do campo não chegou ao ciclo %1 (%2); '%3' não foi gravado")
                                             : Tr("a partida não chegou ao ciclo %1 (%2); '%3' não foi gravado"),
                                 pedida.Ciclo, porQue, TextoDoArgumento(pedida.Arquivo))
                      << '\n';
            // Replaces even an earlier write failure, while a write failure only replaces
            // Gravadas, so a missed cycle wins in either order.
            fim = TFim::CicloNaoAlcancado;
            continue;
        }
        saidas_[i]->Saida() << SvgDoCampo(*campo);
        // Conclui stands first in the condition so that it runs for this file even when an earlier
        // one has failed.
        if (!saidas_[i]->Conclui() && fim == TFim::Gravadas) fim = TFim::FalhaDeGravacao;
    }
    return fim;
}

}  // namespace tardomil
