// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "exercicios/exercicio.h"
#include "exercicios/sessao_exercicio.h"
#include "inspecao/modelo_inspetor.h"
#include "simulation/link_de_opcoes.h"
#include "web/sessao_web.h"

namespace tardomil {

// The page's exercise panel: the exercise open (from a file, a link or the inspector's
// "Criar exercício"), the learner's session on it and the inspector that shows its
// match, and the names of the files the page downloads of it.
class TExercicioWeb {
public:
    // Each opens an exercise in place of the one open, or says why it cannot ("" when
    // it opened), and then the one open stays. The session and the inspector the page
    // held before are gone once another exercise opens.
    std::string AbreTexto(const std::string& texto);
    std::string AbreLink(const std::string& consulta);
    // An exercise about the search the page's inspector shows, from the pick it stands at.
    std::string Cria(TSessaoWeb& sessao);

    // Whether a link's query asks for an exercise (?exercicio=...) rather than a scene.
    static bool EhLinkDeExercicio(const std::string& consulta);

    bool Aberto() const { return sessao_.has_value(); }
    // Only while one is open.
    TSessaoExercicio& Sessao() { return *sessao_; }
    TModeloInspetor& Inspetor() { return *inspetor_; }

    // The exercise's file and its link, as given (its requests kept).
    std::string Json() const;
    TLinkEscrito Link(const std::string& endereco) const;

    // The gradebook's header and the learner's row, once the result is ready; empty
    // before.
    std::string Csv() const;

    // Names for the downloads: the exercise, and the learner's result and its row,
    // told apart by the exercise's hash and the learner's name.
    std::string ArquivoDoExercicio() const;
    std::string ArquivoDoResultado() const;
    std::string ArquivoDaLinha() const;

    // A value typed that is no number, said beside its field.
    static std::string TextoNumeroIlegivel();

private:
    std::string Abre(std::variant<TExercicio, std::string> lido);
    std::string BaseDoArquivo(const char* tipo) const;

    std::optional<TSessaoExercicio> sessao_;
    std::unique_ptr<TModeloInspetor> inspetor_;
};

}  // namespace tardomil
