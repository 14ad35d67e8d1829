// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/leitura_json.h"

#include <algorithm>
#include <cmath>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "world/enumeracao.h"

namespace tardomil::leitura_json {

namespace {

// Joins place and message with ": ", or gives the message alone when the place is empty, as for a
// fault of the whole file. It throws, so a check that returns has passed; [[noreturn]] is also
// what lets Analisa end in its catch without a return.
[[noreturn]] void Falha(std::string_view onde, std::string_view mensagem) {
    std::string texto(onde);
    if (!texto.empty()) texto += ": ";
    throw EFormato{texto += mensagem};
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so each character counts
// once, by its first byte: "não" is 4 bytes and 3 characters.
size_t Caracteres(std::string_view utf8) {
    return static_cast<size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// An exact multiple of 1048576 bytes is told in MB; anything else is in KB, rounded down, so
// 1572864 bytes read "1536 KB".
std::string Tamanho(size_t bytes) {
    if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MB";
    return std::to_string(bytes / 1024) + " KB";
}

}  // namespace

json Analisa(std::string_view texto, size_t maximo) {
    // The size is tested before the parser runs, so an oversized text costs no parsing time or
    // memory.
    if (texto.size() > maximo) Falha("", Formata(Tr("o arquivo tem mais de %1"), Tamanho(maximo)));
    try {
        return json::parse(texto.begin(), texto.end());
    } catch (const json::parse_error& erro) {
        Falha("", Formata(Tr("não é JSON válido (erro de sintaxe perto do byte %1)"), erro.byte));
    }
}

// At the root the place is empty and the key stands alone, with no leading dot: "opcoes" first,
// then "opcoes.forca".
std::string Dentro(std::string_view onde, std::string_view chave) {
    std::string lugar(onde);
    if (!lugar.empty()) lugar += '.';
    return lugar += chave;
}

// The index is the list's own, counted from 0.
std::string Dentro(std::string_view onde, size_t indice) {
    return std::string(onde) + "[" + std::to_string(indice) + "]";
}

// Gives back the reference it was given, not a copy, so the check can wrap the value where it is
// used; the value must outlive that use.
const json& Objeto(const json& valor, std::string_view onde) {
    if (!valor.is_object()) Falha(onde, Tr("esperado um objeto JSON"));
    return valor;
}

const json& Lista(const json& valor, std::string_view onde, size_t maximo) {
    if (!valor.is_array()) Falha(onde, Tr("esperado uma lista"));
    if (valor.size() > maximo) Falha(onde, Formata(Tr("mais de %1 itens"), maximo));
    return valor;
}

// Without this a misspelt optional key would pass unnoticed, since Opcional only reports the right
// one as missing.
void SoChaves(const json& objeto, const std::vector<std::string_view>& chaves, std::string_view onde) {
    for (const auto& [chave, valor] : objeto.items())
        if (std::find(chaves.begin(), chaves.end(), chave) == chaves.end())
            Falha(onde, Formata(Tr("chave desconhecida \"%1\" (esperado %2)"), chave, Enumera(chaves, Tr("ou"))));
}

const json& Campo(const json& objeto, std::string_view chave, std::string_view onde) {
    const json* valor = Opcional(objeto, chave);
    if (!valor) Falha(onde, Formata(Tr("falta \"%1\""), chave));
    return *valor;
}

// The pointer leads into objeto and holds only while objeto lives unchanged. A key whose value is
// JSON null is present and gives a pointer, not nullptr.
const json* Opcional(const json& objeto, std::string_view chave) {
    const auto achado = objeto.find(chave);
    return achado == objeto.end() ? nullptr : &*achado;
}

int64_t Inteiro(const json& valor, int64_t minimo, int64_t maximo, std::string_view onde) {
    const std::string esperado = Formata(Tr("esperado um inteiro de %1 a %2"), minimo, maximo);
    // The parser stores non-negative integers as unsigned. They are compared with maximo before
    // the cast to signed, or 18446744073709551615 would turn into -1 and could pass a range that
    // includes it. This needs a maximo of zero or more.
    if (valor.is_number_unsigned()) {
        const auto n = valor.get<uint64_t>();
        if (n > static_cast<uint64_t>(maximo) || static_cast<int64_t>(n) < minimo) Falha(onde, esperado);
        return static_cast<int64_t>(n);
    }
    // What gets this far and passes is a signed integer; a number written as 3.0 is a floating one
    // and is refused.
    if (!valor.is_number_integer()) Falha(onde, esperado);
    const auto n = valor.get<int64_t>();
    if (n < minimo || n > maximo) Falha(onde, esperado);
    return n;
}

double Numero(const json& valor, std::string_view onde) {
    if (!valor.is_number() || !std::isfinite(valor.get<double>())) Falha(onde, Tr("esperado um número"));
    return valor.get<double>();
}

bool Logico(const json& valor, std::string_view onde) {
    if (!valor.is_boolean()) Falha(onde, Tr("esperado true ou false"));
    return valor.get<bool>();
}

// The type is checked first because get_ref throws the library's own exception on anything but a
// string. The limit is in characters, so accented letters count once.
std::string Texto(const json& valor, size_t maximo, std::string_view onde) {
    if (!valor.is_string()) Falha(onde, Tr("esperado um texto"));
    const auto& texto = valor.get_ref<const std::string&>();
    if (Caracteres(texto) > maximo) Falha(onde, Formata(Tr("texto de mais de %1 caracteres"), maximo));
    return texto;
}

std::string Palavra(const json& valor, const std::vector<std::string_view>& aceitas, std::string_view onde) {
    constexpr size_t kPalavraMaxima = 100;
    // The length is limited before the word is looked up, since a word not accepted is quoted
    // whole in the message.
    std::string palavra = Texto(valor, kPalavraMaxima, onde);
    if (std::find(aceitas.begin(), aceitas.end(), palavra) == aceitas.end())
        Falha(onde, Formata(Tr("'%1' (esperado %2)"), palavra, Enumera(aceitas, Tr("ou"))));
    return palavra;
}

// A "formato" that is not a string differs from the expected text and is refused by the same
// comparison. For "versao" the range has versao at both ends, so just that integer passes.
void ConfereFormato(const json& raiz, std::string_view formato, int64_t versao) {
    if (const json* dado = Opcional(raiz, "formato"); dado && *dado != formato)
        Falha("formato", Formata(Tr("esperado \"%1\""), formato));
    if (const json* dada = Opcional(raiz, "versao")) Inteiro(*dada, versao, versao, "versao");
}

}  // namespace tardomil::leitura_json
