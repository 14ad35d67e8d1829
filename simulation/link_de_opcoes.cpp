// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/link_de_opcoes.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "simulation/tabela_de_opcoes.h"
#include "simulation/valor_de_opcao.h"
#include "world/texto_configuracao.h"

namespace tardomil {

namespace {

constexpr std::string_view kLinkGrande = "O link tem mais de 16 KB e não foi lido; a cena ficou vazia.";
constexpr std::string_view kLinkMalformado =
    "O link está malformado (um caractere mal codificado) e não foi lido; a cena ficou vazia.";
constexpr std::string_view kOpcoesNaoLidas = "As opções do link não foram lidas e a cena ficou vazia: ";
constexpr std::string_view kCenaNaoCabe = "A cena não cabe num link (mais de 16 KB); salve-a num arquivo.";
// The page's language travels in its links beside the options, under a key of its own:
// it is no option of a match.
constexpr std::string_view kChaveDoIdioma = "idioma";

int ValorHexadecimal(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "%XX" a byte and "+" a space, as forms and the page's addresses write them; none
// when a "%" is not followed by two hexadecimal digits or the bytes are not UTF-8.
std::optional<std::string> Decodifica(std::string_view texto) {
    std::string bytes;
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '+') {
            bytes += ' ';
        } else if (texto[i] != '%') {
            bytes += texto[i];
        } else {
            if (i + 2 >= texto.size()) return std::nullopt;
            const int alto = ValorHexadecimal(texto[i + 1]);
            const int baixo = ValorHexadecimal(texto[i + 2]);
            if (alto < 0 || baixo < 0) return std::nullopt;
            bytes += static_cast<char>(alto * 16 + baixo);
            i += 2;
        }
    }
    if (!EhUtf8(bytes)) return std::nullopt;
    return bytes;
}

// Every byte but letters, digits and - _ . ! ~ * ' ( ) as "%XX".
std::string Codifica(std::string_view texto) {
    constexpr std::string_view kLivres = "-_.!~*'()";
    constexpr char kHexadecimal[] = "0123456789ABCDEF";
    std::string codificado;
    for (char c : texto) {
        const bool livre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           kLivres.find(c) != std::string_view::npos;
        if (livre) {
            codificado += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            codificado += '%';
            codificado += kHexadecimal[byte >> 4];
            codificado += kHexadecimal[byte & 0xF];
        }
    }
    return codificado;
}

struct TParte {
    std::string Chave;
    // None when the key comes without "=".
    std::optional<std::string> Valor;
};

std::optional<std::vector<TParte>> Partes(std::string_view consulta) {
    if (consulta.starts_with('?')) consulta.remove_prefix(1);
    std::vector<TParte> partes;
    while (!consulta.empty()) {
        const size_t fim = std::min(consulta.find('&'), consulta.size());
        const std::string_view parte = consulta.substr(0, fim);
        consulta.remove_prefix(std::min(fim + 1, consulta.size()));
        if (parte.empty()) continue;
        const size_t igual = parte.find('=');
        auto chave = Decodifica(parte.substr(0, igual));
        if (!chave) return std::nullopt;
        std::optional<std::string> valor;
        if (igual != std::string_view::npos) {
            valor = Decodifica(parte.substr(igual + 1));
            if (!valor) return std::nullopt;
        }
        partes.push_back({std::move(*chave), std::move(valor)});
    }
    return partes;
}

// What is wrong with one option of a link, in the link's own words; empty when it
// is read into the options.
std::string LeOpcao(const TParte& parte, TOpcoesEscolhidas& opcoes) {
    const std::string& chave = parte.Chave;
    const TOpcao* opcao = OpcaoDoLink(chave);
    if (!opcao) {
        if (OpcaoDaLinhaDeComando("--" + chave)) return chave + ": opção do tardomil-sim, que um link não leva";
        return "opção desconhecida no link: '" + chave + "'";
    }
    if (!TomaValor(*opcao)) {
        if (parte.Valor && !parte.Valor->empty())
            return chave + ": não leva valor (o link traz '" + *parte.Valor + "')";
        LigaChave(*opcao, opcoes);
        return "";
    }
    if (!parte.Valor) return chave + ": falta o valor";
    if (!DefineValor(*opcao, *parte.Valor, opcoes))
        return chave + ": valor inválido '" + *parte.Valor + "' (" + PorQueRecusa(*opcao, *parte.Valor).Motivo + ")";
    return "";
}

// What is wrong with the language a link names; empty when it is one the page speaks.
std::string ErroNoIdioma(const TParte& parte) {
    if (!parte.Valor) return parte.Chave + ": falta o valor";
    if (!LeIdioma(*parte.Valor)) return parte.Chave + ": valor inválido '" + *parte.Valor + "' (esperado en ou pt)";
    return "";
}

// A bound the command line takes but the page cannot hold: its search would fill the
// browser's memory.
std::string LimiteAlemDaPagina(int32_t pedido, int32_t maximo) {
    const TOpcao& opcao = *OpcaoDaLinhaDeComando("--limite-busca");
    const int64_t minimo = std::get<TNoInteiro>(opcao.Alvo).Minimo;
    return std::string(opcao.NoLink) + ": valor inválido '" + std::to_string(pedido) + "' (esperado um inteiro de " +
           std::to_string(minimo) + " a " + std::to_string(maximo) + ", o que a página comporta)";
}

}  // namespace

TLinkLido LeLink(std::string_view consulta, int32_t limiteBuscaMaximo) {
    TLinkLido lido;
    if (consulta.size() > LimiteDoLink) {
        lido.Erro = kLinkGrande;
        return lido;
    }
    const auto partes = Partes(consulta);
    if (!partes) {
        lido.Erro = kLinkMalformado;
        return lido;
    }
    for (const TParte& parte : *partes) {
        if (parte.Chave == "cena") {
            lido.Cena = parte.Valor.value_or("");
        } else if (parte.Chave == kChaveDoIdioma) {
            if (const std::string erro = ErroNoIdioma(parte); !erro.empty())
                return {std::string(kOpcoesNaoLidas) + erro, std::nullopt, {}};
        } else if (const std::string erro = LeOpcao(parte, lido.Opcoes); !erro.empty()) {
            return {std::string(kOpcoesNaoLidas) + erro, std::nullopt, {}};
        }
    }
    if (lido.Opcoes.LimiteBusca > limiteBuscaMaximo)
        return {std::string(kOpcoesNaoLidas) + LimiteAlemDaPagina(lido.Opcoes.LimiteBusca, limiteBuscaMaximo),
                std::nullopt,
                {}};
    return lido;
}

std::optional<TIdioma> IdiomaDoLink(std::string_view consulta) {
    if (consulta.size() > LimiteDoLink) return std::nullopt;
    const auto partes = Partes(consulta);
    if (!partes) return std::nullopt;
    for (const TParte& parte : *partes)
        if (parte.Chave == kChaveDoIdioma && parte.Valor) return LeIdioma(*parte.Valor);
    return std::nullopt;
}

TLinkEscrito EscreveLink(std::string_view endereco, std::string_view cena, const TOpcoesEscolhidas& opcoes) {
    std::string link(endereco);
    link += "?cena=" + Codifica(cena);
    for (const TOpcao& opcao : TabelaDeOpcoes()) {
        if (!(opcao.Onde & kNoLink) || !DifereDoPadrao(opcao, opcoes)) continue;
        link += '&' + Codifica(opcao.NoLink);
        if (TomaValor(opcao)) link += '=' + Codifica(ValorComoTexto(opcao, opcoes));
    }
    if (IdiomaAtual() != TIdioma::Portugues)
        link += '&' + std::string(kChaveDoIdioma) + '=' + std::string(CodigoDoIdioma(IdiomaAtual()));
    if (link.size() > LimiteDoLink) return {"", std::string(kCenaNaoCabe)};
    return {std::move(link), ""};
}

}  // namespace tardomil
