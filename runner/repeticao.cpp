// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/repeticao.h"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <variant>
#include <vector>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "relatos/relato_eventos.h"
#include "relatos/versao.h"
#include "runner/leitura_cenario.h"
#include "runner/opcoes_simulador.h"
#include "runner/simulador.h"
#include "simulation/tabela_de_opcoes.h"

namespace tardomil {

namespace {

using json = nlohmann::ordered_json;

// Exit status of a replay that ran but did not match the trace.
constexpr int kDiferente = 1;
// Exit status when the trace could not be read or played, so nothing was compared.
constexpr int kIlegivel = 2;

// What the trace tells cannot be played: why, in a sentence.
struct ErroDoTraco {
    std::string Mensagem;
};

// What a message shows where one of the two has no value.
std::string Nada() { return std::string(Tr("nada")); }

// A value as the message shows it, cut short when long.
std::string Resumido(const json* valor) {
    // A null pointer means that the value is absent; a JSON null is a value and shows as "null".
    if (!valor) return Nada();
    std::string texto = valor->dump();
    constexpr size_t kMaximo = 80;
    // A text of 100 bytes keeps its first 77 and gains three dots, 80 in all.
    if (texto.size() > kMaximo) texto = texto.substr(0, kMaximo - 3) + "...";
    return texto;
}

// One point where the trace and its replay part, with both values already shortened for the
// message.
struct TDiferenca {
    std::string Caminho;  // the keys and positions down to it, "busca.escolhidos[3].f"; empty at the top
    std::string NoTraco;
    std::string NaRepeticao;
};

std::string Junta(const std::string& caminho, const std::string& chave) {
    return caminho.empty() ? chave : caminho + "." + chave;
}

// The first place where the two differ, in the order of the recorded one.
std::optional<TDiferenca> PrimeiraDiferenca(const json& gravado, const json& repetido, const std::string& caminho) {
    // Keys are looked up by name, so a different key order is no difference. The recorded keys are
    // gone through first, each to its full depth, and only then the keys that the replay alone
    // has.
    if (gravado.is_object() && repetido.is_object()) {
        for (const auto& item : gravado.items()) {
            const std::string onde = Junta(caminho, item.key());
            if (!repetido.contains(item.key())) return TDiferenca{onde, Resumido(&item.value()), Nada()};
            if (auto diferenca = PrimeiraDiferenca(item.value(), repetido.at(item.key()), onde)) return diferenca;
        }
        for (const auto& item : repetido.items())
            if (!gravado.contains(item.key()))
                return TDiferenca{Junta(caminho, item.key()), Nada(), Resumido(&item.value())};
        return std::nullopt;
    }
    if (gravado.is_array() && repetido.is_array()) {
        // The shared positions are compared before the lengths. With 5 recorded and 3 repeated
        // items, all alike so far, the difference is at "[3]": the recorded item against nothing.
        const size_t comum = std::min(gravado.size(), repetido.size());
        for (size_t i = 0; i < comum; ++i)
            if (auto diferenca = PrimeiraDiferenca(gravado[i], repetido[i], caminho + "[" + std::to_string(i) + "]"))
                return diferenca;
        if (gravado.size() == repetido.size()) return std::nullopt;
        const std::string onde = caminho + "[" + std::to_string(comum) + "]";
        return TDiferenca{onde, Resumido(comum < gravado.size() ? &gravado[comum] : nullptr),
                          Resumido(comum < repetido.size() ? &repetido[comum] : nullptr)};
    }
    // Reached by plain values and by two values of different kinds, such as a list against a
    // number.
    if (gravado != repetido) return TDiferenca{caminho, Resumido(&gravado), Resumido(&repetido)};
    return std::nullopt;
}

// "na busca 3 (ciclo 3, voo)", "na cena, em opcoes[1]", "no fim".
std::string OndeNoTraco(const std::string& chave, const json& gravado, const TDiferenca& diferenca) {
    // Inside "ciclos" the path starts with a position. For "[2].escolhidos[3].f", fecha is 2 and
    // busca is 2, told as search 3, and the rest from fecha + 2 is "escolhidos[3].f". The path is
    // empty when the recorded value is not a list, and that case goes to the general wording
    // below.
    if (chave == "ciclos" && !diferenca.Caminho.empty()) {
        const size_t fecha = diferenca.Caminho.find(']');
        const size_t busca = std::stoul(diferenca.Caminho.substr(1, fecha - 1));
        // The replay may have one search more than the trace; its position is then past the
        // recorded list, and only its number is told.
        const json* ciclo = busca < gravado.size() ? &gravado[busca] : nullptr;
        std::string onde;
        if (ciclo && ciclo->is_object() && ciclo->contains("ciclo"))
            onde = Formata(ciclo->value("voo", false) ? Tr("na busca %1 (ciclo %2, voo)") : Tr("na busca %1 (ciclo %2)"),
                           busca + 1, ciclo->at("ciclo").dump());
        else
            onde = Formata(Tr("na busca %1"), busca + 1);
        // Nothing follows the bracket when the whole search is the difference.
        if (fecha + 1 < diferenca.Caminho.size()) onde += Formata(Tr(", em %1"), diferenca.Caminho.substr(fecha + 2));
        return onde;
    }
    std::string onde = chave == "fim"        ? std::string(Tr("no fim"))
                       : chave == "cena"     ? std::string(Tr("na cena"))
                       : chave == "colisoes" ? std::string(Tr("nas colisões"))
                                             : Formata(Tr("em %1"), chave);
    if (!diferenca.Caminho.empty()) onde += Formata(Tr(", em %1"), diferenca.Caminho);
    return onde;
}

// Checks only that the three parts of the scene are present; their types are checked where they
// are read. Bytes that are not JSON and JSON of another shape end in the same message.
std::variant<json, ErroDoTraco> LeTraco(const std::string& caminho) {
    const auto bytes = BytesDoArquivo(caminho);
    if (!bytes) return ErroDoTraco{Formata(Tr("não foi possível ler o arquivo '%1'"), TextoDoArgumento(caminho))};
    try {
        json traco = json::parse(*bytes);
        if (traco.is_object() && traco.contains("cena") && traco["cena"].is_object() &&
            traco["cena"].contains("texto") && traco["cena"].contains("opcoes") && traco["cena"].contains("semente"))
            return traco;
    } catch (const json::exception&) {
    }
    return ErroDoTraco{Formata(Tr("'%1' não é um traço do tardomil-sim que diga de onde veio a partida (o texto da cena, "
                                  "as opções e a semente): grave-o com --traco"),
                               TextoDoArgumento(caminho))};
}

// The options the trace names, read as the command line reads them: only those that
// decide a match.
std::variant<OpcoesSimulador, ErroDoTraco> OpcoesDoTraco(const json& cena) {
    try {
        // at throws on a missing key and get on anything but a list of strings; the catch below
        // turns both into a message.
        std::vector<std::string> argumentos = cena.at("opcoes").get<std::vector<std::string>>();
        for (const std::string& argumento : argumentos) {
            // Only words starting with "--" are looked up. Options without kNoRegistro are refused
            // before the line is read.
            const TOpcao* opcao = argumento.rfind("--", 0) == 0 ? OpcaoDaLinhaDeComando(argumento) : nullptr;
            if (opcao && !(opcao->Onde & kNoRegistro))
                return ErroDoTraco{Formata(Tr("o traço traz a opção %1, que não decide uma partida"), argumento)};
        }
        // As text, the seed is read, and checked, as --semente reads it.
        argumentos.insert(argumentos.end(), {"--semente", cena.at("semente").dump(), "-"});
        // The added "-" stands for the scenario file that AnalisaArgumentos demands. Nothing is
        // read from standard input, because the replay takes its lines from the trace.
        auto linha = AnalisaArgumentos(argumentos);
        if (auto* opcoes = std::get_if<OpcoesSimulador>(&linha)) return *opcoes;
        if (auto* erro = std::get_if<ErroDeUso>(&linha))
            return ErroDoTraco{Formata(Tr("as opções do traço não valem: %1"), erro->Mensagem)};
    } catch (const json::exception& erro) {
        return ErroDoTraco{Formata(Tr("as opções ou a semente do traço não se leem: %1"), erro.what())};
    }
    // Left for a line that asks for the help or the version instead of a match.
    return ErroDoTraco{std::string(Tr("as opções do traço não jogam uma partida"))};
}

}  // namespace

// Reads the trace, plays its scene again into a second trace held in memory, and reports the first
// difference between them. Returns 0 when they agree, kDiferente when they do not, and kIlegivel,
// with the reason on standard error, when there is nothing to play.
int RepeteTraco(const std::string& caminho, std::ostream& saida) {
    auto lido = LeTraco(caminho);
    std::optional<OpcoesSimulador> opcoes;
    std::vector<std::string> linhas;
    ErroDoTraco erro;
    if (auto* traco = std::get_if<json>(&lido)) {
        auto lidas = OpcoesDoTraco(traco->at("cena"));
        if (auto* certas = std::get_if<OpcoesSimulador>(&lidas))
            opcoes = *certas;
        else
            erro = std::get<ErroDoTraco>(lidas);
        try {
            linhas = traco->at("cena").at("texto").get<std::vector<std::string>>();
        } catch (const json::exception&) {
            // An empty opcoes is the one sign of failure tested below, so good options are dropped
            // when the text is bad. This message also replaces one about the options.
            opcoes.reset();
            erro.Mensagem = Tr("o texto da cena do traço não se lê: uma lista de linhas");
        }
    } else {
        erro = std::get<ErroDoTraco>(lido);
    }
    if (!opcoes) {
        std::cerr << "tardomil-sim: " << erro.Mensagem << '\n';
        return kIlegivel;
    }
    // opcoes is set only if lido holds the JSON, so this get cannot throw. The reference is not
    // const because the version is overwritten below.
    json& gravado = std::get<json>(lido);

    std::ostringstream texto;
    std::ostream nenhuma(nullptr);
    // The stream has no buffer, so the event lines are discarded; what is compared is the trace
    // written to texto.
    TRelatoEventos relato(nenhuma);
    ExecutaComTraco(*opcoes, linhas, relato, texto);
    // Reading the written text back gives the replay the same form as the recorded trace, with
    // numbers that went through the same writing and parsing.
    json repetido = json::parse(texto.str());

    // Another version may play the same events: the version is told, not compared.
    const json versao = gravado["cena"].value("versao", json(nullptr));
    if (versao != repetido["cena"]["versao"])
        saida << Formata(Tr("O traço foi gravado pela versão %1; esta é a %2."), Resumido(&versao), VersaoDoPrograma())
              << '\n';
    // With the versions made equal, the comparison of "cena" cannot stop at them and hide a real
    // difference.
    gravado["cena"]["versao"] = repetido["cena"]["versao"];

    for (const auto& item : gravado.items()) {
        // A part that the replay lacks altogether counts as a difference at the top, with an empty
        // path.
        const json* seu = repetido.contains(item.key()) ? &repetido[item.key()] : nullptr;
        const std::optional<TDiferenca> diferenca =
            seu ? PrimeiraDiferenca(item.value(), *seu, "") : TDiferenca{"", Resumido(&item.value()), Nada()};
        if (!diferenca) continue;
        TDiferenca dita = *diferenca;
        // A search one of them lacks is named, not written out.
        if (item.key() == "ciclos" && dita.Caminho.find('.') == std::string::npos) {
            // A path without a dot, such as "[4]", points at a whole search. The side that has it
            // says "a busca", and the side that lacks it keeps its "nada".
            if (dita.NoTraco != Nada()) dita.NoTraco = Tr("a busca");
            if (dita.NaRepeticao != Nada()) dita.NaRepeticao = Tr("a busca");
        }
        saida << Formata(Tr("A repetição difere do traço %1: %2 no traço, %3 na repetição."),
                         OndeNoTraco(item.key(), item.value(), dita), dita.NoTraco, dita.NaRepeticao)
              << '\n';
        // Only the first difference is told, as later ones often follow from it.
        return kDiferente;
    }
    // Reached only when no recorded part differs, so the values shown from the replay are those of
    // the trace too.
    saida << Formata(Tr("A repetição deu os mesmos eventos: %1 buscas, fim %2, eventos com SHA-256 %3."),
                     repetido["ciclos"].size(), repetido["fim"].get<std::string>(),
                     repetido["cena"]["eventos_sha256"].get<std::string>())
          << '\n';
    return 0;
}

}  // namespace tardomil
