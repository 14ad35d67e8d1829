// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/varredura.h"

#include <algorithm>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "simulation/valor_de_opcao.h"
#include "world/enumeracao.h"

namespace tardomil {

namespace {

// Batches a sweep may ask for at most: beyond it a typing mistake, more likely than a
// study, would fill the memory with their options before the first match.
constexpr size_t kCombinacoesMaximas = 10000;

// Starts with one empty part, so n commas give n + 1 parts and the result is never empty. Empty
// parts are kept: "1,,3" gives "1", "" and "3", and an empty text gives one empty value, left for
// the option's own check to judge.
std::vector<std::string> Divide(std::string_view texto) {
    std::vector<std::string> partes(1);
    for (const char c : texto) {
        if (c == ',')
            partes.emplace_back();
        else
            partes.back() += c;
    }
    return partes;
}

std::variant<TVarredura, std::string> LeVarredura(const std::string& texto) {
    // Only the first '=' separates: in "a=b=c" the name is "a" and the value "b=c".
    const size_t igual = texto.find('=');
    if (igual == std::string::npos) return Formata(Tr("--varrer: falta o '=' em '%1' (use NOME=V1,V2,...)"), texto);
    TVarredura varredura;
    const std::string nome = texto.substr(0, igual);
    varredura.Opcao = OpcaoVarrivel(nome);
    if (!varredura.Opcao)
        return Formata(Tr("--varrer: '%1' não é uma opção que se varre (varrem-se %2)"), nome,
                       Enumera(NomesVarriveis(), Tr("e")));
    varredura.Valores = Divide(std::string_view(texto).substr(igual + 1));
    for (const std::string& valor : varredura.Valores) {
        // A fresh draft for each value, so that each is judged alone and nothing set here outlives
        // the check.
        TOpcoesEscolhidas rascunho;
        if (!DefineValor(*varredura.Opcao, valor, rascunho))
            return Formata(Tr("--varrer %1: valor inválido '%2' (%3)"), nome, valor,
                           PorQueRecusa(*varredura.Opcao, valor).Motivo);
    }
    return varredura;
}

}  // namespace

// Stops at the first text that fails and returns its sentence, dropping the sweeps already read.
// Options are compared by their row in the table, not by how they were typed. No texts give an
// empty list.
std::variant<std::vector<TVarredura>, std::string> LeVarreduras(const std::vector<std::string>& textos,
                                                                const std::vector<const TOpcao*>& dadas,
                                                                bool comparar) {
    std::vector<TVarredura> varreduras;
    size_t combinacoes = 1;
    for (const std::string& texto : textos) {
        auto lida = LeVarredura(texto);
        if (auto* erro = std::get_if<std::string>(&lida)) return *erro;
        TVarredura& varredura = std::get<TVarredura>(lida);
        const std::string nome(varredura.Nome());
        for (const TVarredura& anterior : varreduras)
            if (anterior.Opcao == varredura.Opcao) return Formata(Tr("--varrer %1 aparece duas vezes"), nome);
        if (std::find(dadas.begin(), dadas.end(), varredura.Opcao) != dadas.end())
            return Formata(Tr("%1 e --varrer %2 dão a mesma opção; use uma só"), varredura.Opcao->Longa, nome);
        if (comparar && varredura.Opcao->Secao == SecaoDaAjuda::Planejador)
            return Formata(Tr("--comparar já joga todos os planejadores; não combina com --varrer %1"), nome);
        // Checked after every factor, so the product never starts a multiplication above the
        // limit. Sweeps of 20, 30 and 20 values give 20, 600, then 12000, which is refused;
        // exactly 10000 passes. Valores has at least one entry, so the product cannot fall to
        // zero.
        combinacoes *= varredura.Valores.size();
        if (combinacoes > kCombinacoesMaximas)
            return Formata(Tr("--varrer: mais de %1 combinações de valores"), kCombinacoesMaximas);
        varreduras.push_back(std::move(varredura));
    }
    return varreduras;
}

}  // namespace tardomil
