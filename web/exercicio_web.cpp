// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/exercicio_web.h"

#include <string_view>

#include "exercicios/arquivo_exercicio.h"
#include "exercicios/correcao_turma.h"
#include "exercicios/criar_exercicio.h"
#include "exercicios/link_exercicio.h"
#include "idioma/idioma.h"

namespace tardomil {

namespace {

// A name as a file's name may carry it on any system: letters and digits (accented
// ones too), the rest as "_".
std::string ParaNomeDeArquivo(std::string_view texto) {
    std::string nome;
    for (const char c : texto) {
        // A plain char may be signed, so an accented letter's bytes would compare as negative and
        // fail the >= 0x80 test. As unsigned, both UTF-8 bytes of "ú" pass and the letter stays
        // whole: "Ana Lú" gives "Ana_Lú".
        const auto byte = static_cast<unsigned char>(c);
        const bool fica = byte >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          c == '-';
        nome += fica ? c : '_';
    }
    return nome;
}

}  // namespace

// AbreTexto, AbreLink and Cria all end here. Both error returns come before a member is touched,
// which is what keeps the open exercise when a new one fails.
std::string TExercicioWeb::Abre(std::variant<TExercicio, std::string> lido) {
    if (auto* erro = std::get_if<std::string>(&lido)) return std::move(*erro);
    auto aberta = TSessaoExercicio::Abre(std::get<TExercicio>(std::move(lido)));
    if (auto* erro = std::get_if<std::string>(&aberta)) return std::move(*erro);
    // The inspector looks at the old session's match: it goes first.
    inspetor_.reset();
    sessao_.emplace(std::get<TSessaoExercicio>(std::move(aberta)));
    // Built on the session now held in sessao_, not on the local one just moved from, so it has to
    // follow the emplace.
    inspetor_ = std::make_unique<TModeloInspetor>(sessao_->Registro());
    inspetor_->RegistroMudou();
    return "";
}

std::string TExercicioWeb::AbreTexto(const std::string& texto) { return Abre(LeExercicio(texto)); }

std::string TExercicioWeb::AbreLink(const std::string& consulta) { return Abre(LeLinkDoExercicio(consulta)); }

std::string TExercicioWeb::Cria(TSessaoWeb& sessao) {
    // A null origin is replaced by a default one.
    const TOrigemDaPartida* origem = sessao.OrigemDoRegistro();
    TModeloInspetor& inspetor = sessao.Inspetor();
    return Abre(CriaExercicio(origem ? *origem : TOrigemDaPartida{}, sessao.Registro(), inspetor.BuscaEscolhida(),
                              inspetor.Reprodutor().Escolha()));
}

bool TExercicioWeb::EhLinkDeExercicio(const std::string& consulta) {
    std::string_view resto(consulta);
    if (resto.starts_with('?')) resto.remove_prefix(1);
    // Goes through the parts between "&" and matches a whole key: "?a=1&exercicio=x" is accepted
    // at its second part, "?exercicios=1" is not.
    while (!resto.empty()) {
        const size_t fim = resto.find('&');
        const std::string_view parte = resto.substr(0, fim);
        if (parte == "exercicio" || parte.starts_with("exercicio=")) return true;
        // Without this break, npos + 1 would wrap to 0, nothing would be removed and the loop
        // would not end.
        if (fim == std::string_view::npos) break;
        resto.remove_prefix(fim + 1);
    }
    return false;
}

std::string TExercicioWeb::Json() const { return EscreveExercicio(sessao_->Exercicio().Exercicio()); }

TLinkEscrito TExercicioWeb::Link(const std::string& endereco) const {
    return EscreveLinkDoExercicio(endereco, sessao_->Exercicio().Exercicio());
}

std::string TExercicioWeb::Csv() const {
    std::string linha = sessao_->LinhaCsv();
    // An empty row is returned as it is, so the header does not go out alone.
    return linha.empty() ? linha : CabecalhoCsvDoResultado(sessao_->NumQuestoes(), false) + linha;
}

std::string TExercicioWeb::BaseDoArquivo(const char* tipo) const {
    // Eight characters of the hash: "1a2b3c4d5e" with "resultado" gives
    // "tardomil_resultado_1a2b3c4d".
    return std::string("tardomil_") + tipo + "_" + sessao_->Exercicio().Hash().substr(0, 8);
}

std::string TExercicioWeb::ArquivoDoExercicio() const { return BaseDoArquivo("exercicio") + ".json"; }

std::string TExercicioWeb::ArquivoDoResultado() const {
    return BaseDoArquivo("resultado") + "_" + ParaNomeDeArquivo(sessao_->Nome()) + ".json";
}

std::string TExercicioWeb::ArquivoDaLinha() const {
    return BaseDoArquivo("resultado") + "_" + ParaNomeDeArquivo(sessao_->Nome()) + ".csv";
}

std::string TExercicioWeb::TextoNumeroIlegivel() {
    return std::string(Tr("Escreva um número, com vírgula ou ponto: por exemplo 7 ou 2,5."));
}

}  // namespace tardomil
