// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace tardomil {

// Reading the exercise and result files: each value checked where it stands, and
// the first thing wrong told with its place in the file ("questoes[2].busca: ...").
// Only the layer's own sources include this header.
namespace leitura_json {

using json = nlohmann::json;

// What is wrong with the file; thrown while reading, caught where the reading began.
struct EFormato {
    std::string Mensagem;
};

// The text, parsed; a file larger than maximo bytes is refused unread.
json Analisa(std::string_view texto, size_t maximo);

// "questoes[2]", "opcoes.forca": a place inside another.
std::string Dentro(std::string_view onde, std::string_view chave);
std::string Dentro(std::string_view onde, size_t indice);

const json& Objeto(const json& valor, std::string_view onde);
const json& Lista(const json& valor, std::string_view onde, size_t maximo);
// Refuses any key but these.
void SoChaves(const json& objeto, const std::vector<std::string_view>& chaves, std::string_view onde);
// The key's value; a missing key is refused.
const json& Campo(const json& objeto, std::string_view chave, std::string_view onde);
// The key's value, or nullptr when it is missing.
const json* Opcional(const json& objeto, std::string_view chave);

int64_t Inteiro(const json& valor, int64_t minimo, int64_t maximo, std::string_view onde);
double Numero(const json& valor, std::string_view onde);
bool Logico(const json& valor, std::string_view onde);
// Valid UTF-8 of at most maximo characters.
std::string Texto(const json& valor, size_t maximo, std::string_view onde);
// One of the words accepted.
std::string Palavra(const json& valor, const std::vector<std::string_view>& aceitas, std::string_view onde);

// The file's "formato" and "versao", each optional, must be these.
void ConfereFormato(const json& raiz, std::string_view formato, int64_t versao);

}  // namespace leitura_json
}  // namespace tardomil
