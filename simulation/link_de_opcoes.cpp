// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/link_de_opcoes.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "simulation/tabela_de_opcoes.h"
#include "simulation/valor_de_opcao.h"
#include "world/texto_configuracao.h"

namespace tardomil {

namespace {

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
        if (OpcaoDaLinhaDeComando("--" + chave)) return Formata(Tr("%1: opção do tardomil-sim, que um link não leva"), chave);
        return Formata(Tr("opção desconhecida no link: '%1'"), chave);
    }
    if (!TomaValor(*opcao)) {
        if (parte.Valor && !parte.Valor->empty())
            return Formata(Tr("%1: não leva valor (o link traz '%2')"), chave, *parte.Valor);
        LigaChave(*opcao, opcoes);
        return "";
    }
    if (!parte.Valor) return Formata(Tr("%1: falta o valor"), chave);
    if (!DefineValor(*opcao, *parte.Valor, opcoes))
        return Formata(Tr("%1: valor inválido '%2' (%3)"), chave, *parte.Valor, PorQueRecusa(*opcao, *parte.Valor).Motivo);
    return "";
}

// The language a link names, by the rule of tardomil-sim's --idioma; nothing for one
// the page does not speak.
std::optional<TIdioma> IdiomaNomeado(std::string_view nome) {
    TOpcoesEscolhidas escolhidas;
    if (!DefineValor(*OpcaoDaLinhaDeComando("--idioma"), nome, escolhidas)) return std::nullopt;
    return escolhidas.Idioma;
}

// What is wrong with the language a link names; empty when it is one the page speaks.
std::string ErroNoIdioma(const TParte& parte) {
    if (!parte.Valor) return Formata(Tr("%1: falta o valor"), parte.Chave);
    if (!IdiomaNomeado(*parte.Valor))
        return Formata(Tr("%1: valor inválido '%2' (%3)"), parte.Chave, *parte.Valor,
                       PorQueRecusa(*OpcaoDaLinhaDeComando("--idioma"), *parte.Valor).Motivo);
    return "";
}

// A bound the command line takes but the page cannot hold: its search would fill the
// browser's memory.
std::string LimiteAlemDaPagina(int32_t pedido, int32_t maximo) {
    const TOpcao& opcao = *OpcaoDaLinhaDeComando("--limite-busca");
    const int64_t minimo = std::get<TNoInteiro>(opcao.Alvo).Minimo;
    return Formata(Tr("%1: valor inválido '%2' (esperado um inteiro de %3 a %4, o que a página comporta)"), opcao.NoLink,
                   pedido, minimo, maximo);
}

}  // namespace

TLinkLido LeLink(std::string_view consulta, int32_t limiteBuscaMaximo) {
    TLinkLido lido;
    if (consulta.size() > LimiteDoLink) {
        lido.Erro = Tr("O link tem mais de 16 KB e não foi lido; a cena ficou vazia.");
        return lido;
    }
    const auto partes = Partes(consulta);
    if (!partes) {
        lido.Erro = Tr("O link está malformado (um caractere mal codificado) e não foi lido; a cena ficou vazia.");
        return lido;
    }
    for (const TParte& parte : *partes) {
        if (parte.Chave == "cena") {
            lido.Cena = parte.Valor.value_or("");
        } else if (parte.Chave == kChaveDoIdioma) {
            if (const std::string erro = ErroNoIdioma(parte); !erro.empty())
                return {Formata(Tr("As opções do link não foram lidas e a cena ficou vazia: %1"), erro), std::nullopt, {}};
        } else if (const std::string erro = LeOpcao(parte, lido.Opcoes); !erro.empty()) {
            return {Formata(Tr("As opções do link não foram lidas e a cena ficou vazia: %1"), erro), std::nullopt, {}};
        }
    }
    if (lido.Opcoes.LimiteBusca > limiteBuscaMaximo)
        return {Formata(Tr("As opções do link não foram lidas e a cena ficou vazia: %1"),
                        LimiteAlemDaPagina(lido.Opcoes.LimiteBusca, limiteBuscaMaximo)),
                std::nullopt,
                {}};
    return lido;
}

std::optional<TIdioma> IdiomaDoLink(std::string_view consulta) {
    if (consulta.size() > LimiteDoLink) return std::nullopt;
    const auto partes = Partes(consulta);
    if (!partes) return std::nullopt;
    for (const TParte& parte : *partes)
        if (parte.Chave == kChaveDoIdioma && parte.Valor) return IdiomaNomeado(*parte.Valor);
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
    if (link.size() > LimiteDoLink) return {"", std::string(Tr("A cena não cabe num link (mais de 16 KB); salve-a num arquivo."))};
    return {std::move(link), ""};
}

}  // namespace tardomil
