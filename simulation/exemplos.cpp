// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/exemplos.h"

#include <algorithm>

namespace tardomil {

namespace {

using Marcas = std::pair<Caixa, bool>;

// Opponents moving in straight lines, as the planner predicts them.
constexpr Marcas kUniformes[] = {
    {Caixa::CBAdversario, false}, {Caixa::CBProtetor, false}, {Caixa::CBAtaque, false}};
// Standing opponents that only the attack behaviour sets moving, toward the robot.
constexpr Marcas kAtacantes[] = {
    {Caixa::CBAdversario, false}, {Caixa::CBProtetor, false}, {Caixa::CBAtaque, true}};
// Standing opponents that only the protector behaviour sets moving, around the ball.
constexpr Marcas kProtetores[] = {
    {Caixa::CBAdversario, false}, {Caixa::CBProtetor, true}, {Caixa::CBAtaque, false}};
// A goalkeeper that must take part: unchecked, the loader leaves it out.
constexpr Marcas kComGoleiro[] = {
    {Caixa::CBAdversario, false}, {Caixa::CBProtetor, false}, {Caixa::CBAtaque, false}, {Caixa::CBGoleiro, true}};

constexpr TExemplo kExemplos[] = {
    {"exemplo_dois_adversarios.txt", "Exemplo: dois adversários", kUniformes},
    {"adversarios_atacantes.txt", "Adversários atacantes", kAtacantes},
    {"adversarios_protetores.txt", "Adversários protetores", kProtetores},
    {"chute_bloqueado.txt", "Chute bloqueado", kUniformes},
    {"defesa_do_goleiro.txt", "Defesa do goleiro", kComGoleiro},
    {"configuracao_invalida.txt", "Configuração inválida", kUniformes},
};

}  // namespace

std::span<const TExemplo> Exemplos() { return kExemplos; }

const TExemplo* ExemploDoArquivo(std::string_view arquivo) {
    const auto achado =
        std::find_if(std::begin(kExemplos), std::end(kExemplos), [&](const TExemplo& e) { return e.Arquivo == arquivo; });
    return achado == std::end(kExemplos) ? nullptr : achado;
}

}  // namespace tardomil
