// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's script sees of the session: its controls, text, field, commands and
// links, each type converted as web/conversoes_pagina.h declares it.
#include <array>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "idioma/idioma.h"
#include "simulation/exemplos.h"
#include "simulation/tabela_de_opcoes.h"
#include "simulation/valor_de_opcao.h"
#include "web/conversoes_pagina.h"
#include "web/sessao_web.h"

namespace tardomil {

namespace {

using emscripten::val;

// Bytes travel as Uint8Array, since a JavaScript string would read them as UTF-8.
val Bytes(const std::string& bytes) {
    // The array is allocated on the JavaScript side with its final length, so it stays valid after
    // the C++ string is gone.
    val copia = val::global("Uint8Array").new_(bytes.size());
    // The memory view is a window onto the module's own memory, not a copy: it goes stale when
    // that memory grows or the string dies. Using it up at once in set() is what makes the result
    // independent of both.
    copia.call<void>("set",
                     val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()))));
    return copia;
}

std::string DeBytes(const val& bytes) {
    // The string is built from the range and not from a C pointer, so zero bytes in the file are
    // kept and do not cut it short.
    const auto vetor = emscripten::vecFromJSArray<uint8_t>(bytes);
    return std::string(vetor.begin(), vetor.end());
}

// The field as 375 colours (0x00BBGGRR), column by column, in one Uint32Array: the
// page asks for it at every frame of a match.
val Campo(const TSessaoWeb& sessao) {
    // Lives on the stack until the return, which is why the page has to be given a copy.
    std::array<uint32_t, TJanela::Colunas * TJanela::Linhas> cores;
    size_t i = 0;
    // X is the outer loop, so cell (X, Y) lands at index X * Linhas + Y: (0, 1) is at 1 and (2, 3)
    // at 2 * Linhas + 3. The script has to index the array the same way; swapping the loops would
    // transpose the field without any error.
    for (int32_t X = 0; X < TJanela::Colunas; ++X)
        for (int32_t Y = 0; Y < TJanela::Linhas; ++Y) cores[i++] = TNaPagina<TColor>::Para(sessao.Cor(X, Y));
    // Constructing a Uint32Array from another typed array copies its elements, so the result does
    // not point into the local array that is about to go away.
    return val::global("Uint32Array").new_(val(emscripten::typed_memory_view(cores.size(), cores.data())));
}

// The file's bytes, or null when the text cannot be held by one.
val ArquivoParaSalvar(const TSessaoWeb& sessao, const std::string& texto) {
    // The test below is for presence, not for length: a file of zero bytes would still go out as
    // an empty array, and null is kept for a text that no file can hold.
    const auto bytes = sessao.ArquivoParaSalvar(texto);
    return bytes ? Bytes(*bytes) : val::null();
}

// The window's integer controls with their ranges and defaults, as the options
// table gives them.
std::vector<TNoControle> Controles() {
    std::vector<TNoControle> controles;
    // Alvo is a variant, and get_if gives null for an option that holds something other than a
    // TNoControle, so those options are skipped. The controls come out in the order of the table.
    for (const TOpcao& opcao : TabelaDeOpcoes())
        if (const auto* controle = std::get_if<TNoControle>(&opcao.Alvo)) controles.push_back(*controle);
    return controles;
}

// The titles in the current language; the page asks again when it changes.
std::vector<TExemplo> ExemplosDoMenu() {
    // Translates a copy: the shared list keeps its original titles, which are the texts Tr looks
    // up. Writing the translation back would leave the next change of language with nothing to
    // look up.
    std::vector<TExemplo> exemplos(Exemplos().begin(), Exemplos().end());
    for (TExemplo& exemplo : exemplos) exemplo.Titulo = Tr(exemplo.Titulo);
    return exemplos;
}

// Copies for the same reason as the examples' menu. Rotulo is the part translated; Valor stays the
// same in every language, so a choice can be told by it whatever the page shows.
std::vector<TItemDoPlanejamento> Itens(std::span<const TItemDoPlanejamento> itens) {
    std::vector<TItemDoPlanejamento> lista(itens.begin(), itens.end());
    for (TItemDoPlanejamento& item : lista) item.Rotulo = Tr(item.Rotulo);
    return lista;
}

// "Planejamento" as the page's group draws it: its words and lists, what is chosen,
// and the expression's error with the caret under its column ("" without one).
struct TPlanejamentoNaPagina {
    // These initializers run each time an object is made, not once for the program, so the words
    // and lists follow the language in force at that call. A static copy would stay in the
    // language of its first use.
    std::string Titulo{Tr(TEscolhaDoPlanejador::Titulo)};
    std::string RotuloDaHeuristica{Tr(TEscolhaDoPlanejador::RotuloDaHeuristica)};
    std::string RotuloDaExpressao{Tr(TEscolhaDoPlanejador::RotuloDaExpressao)};
    std::string RotuloDoPlanejador{Tr(TEscolhaDoPlanejador::RotuloDoPlanejador)};
    std::string RotuloDoDesempate{Tr(TEscolhaDoPlanejador::RotuloDoDesempate)};
    std::string Ajuda{Tr(TEscolhaDoPlanejador::AjudaDaExpressao())};
    std::vector<TItemDoPlanejamento> Heuristicas = Itens(TEscolhaDoPlanejador::Heuristicas());
    std::vector<TItemDoPlanejamento> Planejadores = Itens(TEscolhaDoPlanejador::Planejadores());
    std::vector<TItemDoPlanejamento> Desempates = Itens(TEscolhaDoPlanejador::Desempates());
    // From here down the fields start empty and Planejamento fills them from the session.
    std::string Heuristica;
    std::string Planejador;
    std::string Desempate;
    std::string Expressao;
    std::string Erro;
    std::string Circunflexo;
    std::string Resumo;
};

// Takes a snapshot by value: the script has to ask again after it changes a choice, the expression
// or the language. The words are already set by the object's construction, and this adds the state
// of the session's planner.
TPlanejamentoNaPagina Planejamento(const TSessaoWeb& sessao) {
    const TEscolhaDoPlanejador& p = sessao.Planejamento();
    TPlanejamentoNaPagina planejamento;
    planejamento.Heuristica = p.Heuristica();
    planejamento.Planejador = p.Planejador();
    planejamento.Desempate = p.Desempate();
    planejamento.Expressao = p.TextoDaExpressao();
    planejamento.Erro = p.TextoDoErro();
    // Erro() has to be tested before its Coluna is read. Without an error the field keeps the
    // empty string it was built with, which the page can take as no caret to draw.
    if (p.Erro()) planejamento.Circunflexo = TextoComCircunflexo(p.TextoDaExpressao(), p.Erro()->Coluna, "");
    planejamento.Resumo = p.Resumo();
    return planejamento;
}

// The class holds these two texts as untranslated constants. A function around each gives Embind
// something to call, and translates at the call and not at startup.
std::string TextoNucleoReiniciado() { return std::string(Tr(TSessaoWeb::TextoNucleoReiniciado)); }
std::string TextoNaoCabeEmArquivo() { return std::string(Tr(TSessaoWeb::TextoNaoCabeEmArquivo)); }

}  // namespace

// The block runs while the module starts, before the script can call into it. The quoted names are
// what the script uses, so changing one breaks the page without any compile error, while a C++
// member can be renamed freely as long as its string stays.
EMSCRIPTEN_BINDINGS(tardomil) {
    using emscripten::enum_;
    // Embind knows the values listed here and no others: one added to the C++ enum but not to this
    // list would reach the script as undefined.
    enum_<TEspera::TTipo>("TipoDeEspera")
        .value("Pausa", TEspera::TTipo::Pausa)
        .value("Eventos", TEspera::TTipo::Eventos)
        .value("Mensagem", TEspera::TTipo::Mensagem)
        .value("Erro", TEspera::TTipo::Erro);
    enum_<TipoEntidade>("TipoEntidade")
        .value("Robo", TipoEntidade::Robo)
        .value("Bola", TipoEntidade::Bola)
        .value("Goleiro", TipoEntidade::Goleiro)
        .value("Gol", TipoEntidade::Gol)
        .value("Adversario", TipoEntidade::Adversario);
    TObjeto<TEstado>("Celula").Campo<&TEstado::X>("x").Campo<&TEstado::Y>("y");
    // Tipo says which wait it is and needs TipoDeEspera, registered above. Embind resolves types
    // by their C++ type once they are registered, not by the names given here.
    TObjeto<TEspera>("Espera")
        .Campo<&TEspera::Tipo>("tipo")
        .Campo<&TEspera::Milissegundos>("milissegundos")
        .Campo<&TEspera::Texto>("texto");
    TObjeto<TNota>("Nota").Campo<&TNota::Aviso>("aviso").Campo<&TNota::Texto>("texto");
    TObjeto<TExemplo>("Exemplo").Campo<&TExemplo::Arquivo>("arquivo").Campo<&TExemplo::Titulo>("titulo");
    // The element type of controles(), whose list holds just the integer controls of the options
    // table.
    TObjeto<TNoControle>("FaixaDoControle")
        .Campo<&TNoControle::Nome>("nome")
        .Campo<&TNoControle::Minimo>("minimo")
        .Campo<&TNoControle::Maximo>("maximo")
        .Campo<&TNoControle::Padrao>("padrao");
    TObjeto<EntidadeNaCena>("Entidade").Campo<&EntidadeNaCena::Tipo>("tipo").Campo<&EntidadeNaCena::Linha>("linha");
    TObjeto<TLinkLido>("LinkLido").Campo<&TLinkLido::Erro>("erro").Campo<&TLinkLido::Cena>("cena");
    TObjeto<TLinkEscrito>("LinkEscrito").Campo<&TLinkEscrito::Endereco>("endereco").Campo<&TLinkEscrito::Erro>("erro");
    // Used for the three lists inside Planejamento, so both have to stay registered for
    // planejamento() to work.
    TObjeto<TItemDoPlanejamento>("ItemDoPlanejamento")
        .Campo<&TItemDoPlanejamento::Valor>("valor")
        .Campo<&TItemDoPlanejamento::Rotulo>("rotulo");
    // Mirrors TPlanejamentoNaPagina field by field. A field added to the struct has to be added
    // here too, or the script will not see it.
    TObjeto<TPlanejamentoNaPagina>("Planejamento")
        .Campo<&TPlanejamentoNaPagina::Titulo>("titulo")
        .Campo<&TPlanejamentoNaPagina::RotuloDaHeuristica>("rotuloDaHeuristica")
        .Campo<&TPlanejamentoNaPagina::RotuloDaExpressao>("rotuloDaExpressao")
        .Campo<&TPlanejamentoNaPagina::RotuloDoPlanejador>("rotuloDoPlanejador")
        .Campo<&TPlanejamentoNaPagina::RotuloDoDesempate>("rotuloDoDesempate")
        .Campo<&TPlanejamentoNaPagina::Ajuda>("ajuda")
        .Campo<&TPlanejamentoNaPagina::Heuristicas>("heuristicas")
        .Campo<&TPlanejamentoNaPagina::Planejadores>("planejadores")
        .Campo<&TPlanejamentoNaPagina::Desempates>("desempates")
        .Campo<&TPlanejamentoNaPagina::Heuristica>("heuristica")
        .Campo<&TPlanejamentoNaPagina::Planejador>("planejador")
        .Campo<&TPlanejamentoNaPagina::Desempate>("desempate")
        .Campo<&TPlanejamentoNaPagina::Expressao>("expressao")
        .Campo<&TPlanejamentoNaPagina::Erro>("erro")
        .Campo<&TPlanejamentoNaPagina::Circunflexo>("circunflexo")
        .Campo<&TPlanejamentoNaPagina::Resumo>("resumo");

    // Stands outside the class because the menu does not depend on a session, just on the current
    // language.
    emscripten::function("exemplos", Chamada<&ExemplosDoMenu>);
    // The script owns a Sessao it creates and frees it with delete(). Free functions such as
    // Campo, whose first parameter is the session, are bound as methods and called on the object.
    // The "+" before a lambda turns it into a plain function pointer, from which Embind can read
    // the signature. inspetor gives the address of the object the session refers to, not a copy,
    // so its handle must not be used once the session is deleted.
    emscripten::class_<TSessaoWeb>("Sessao")
        .constructor<>()
        .function("defineCaixa", &TSessaoWeb::DefineCaixa)
        .function("caixa", &TSessaoWeb::Caixa)
        .function("defineControle", &TSessaoWeb::DefineControle)
        .function("controle", &TSessaoWeb::Controle)
        .function("defineTimeout", &TSessaoWeb::DefineTimeout)
        .function("timeout", &TSessaoWeb::Timeout)
        .function("defineSemente", Chamada<&TSessaoWeb::DefineSemente>)
        .function("semente", Chamada<&TSessaoWeb::Semente>)
        .function("planejamento", &Planejamento)
        .function("escolheHeuristica", &TSessaoWeb::EscolheHeuristica)
        .function("escreveExpressao", &TSessaoWeb::EscreveExpressao)
        .function("escolhePlanejador", &TSessaoWeb::EscolhePlanejador)
        .function("escolheDesempate", &TSessaoWeb::EscolheDesempate)
        .function("defineTexto", &TSessaoWeb::DefineTexto)
        .function("texto", &TSessaoWeb::Texto)
        .function("desfaz", &TSessaoWeb::Desfaz)
        .function("refaz", &TSessaoWeb::Refaz)
        .function("podeDesfazer", &TSessaoWeb::PodeDesfazer)
        .function("podeRefazer", &TSessaoWeb::PodeRefazer)
        .function("limpa", &TSessaoWeb::Limpa)
        .function("campo", &Campo)
        .function("iniciarSimulacao", &TSessaoWeb::IniciarSimulacao)
        .function("atualizarCampo", &TSessaoWeb::AtualizarCampo)
        .function(
            "abreArquivo", +[](TSessaoWeb& sessao, const val& bytes) { return sessao.AbreArquivo(DeBytes(bytes)); })
        .function(
            "abreExemplo", +[](TSessaoWeb& sessao, const std::string& arquivo,
                               const val& bytes) { return sessao.AbreExemplo(arquivo, DeBytes(bytes)); })
        .class_function("textoExemploNaoCarregou", &TSessaoWeb::TextoExemploNaoCarregou)
        .class_function("textoNucleoReiniciado", &TextoNucleoReiniciado)
        .class_function("textoNaoCabeEmArquivo", &TextoNaoCabeEmArquivo)
        .function("continua", Chamada<&TSessaoWeb::Continua>)
        .function("emCurso", &TSessaoWeb::EmCurso)
        .function("fimDeJogo", &TSessaoWeb::FimDeJogo)
        .function("arquivoParaSalvar", &ArquivoParaSalvar)
        .function("redesenha", &TSessaoWeb::Redesenha)
        .function("aviso", &TSessaoWeb::Aviso)
        .function("notas", Chamada<&TSessaoWeb::Notas>)
        .function("descricaoDoCampo", &TSessaoWeb::DescricaoDoCampo)
        .function("entidadeEm", Chamada<&TSessaoWeb::EntidadeEm>)
        .function("desloca", &TSessaoWeb::Desloca)
        .function("adicionaAdversario", &TSessaoWeb::AdicionaAdversario)
        .function("removeAdversario", &TSessaoWeb::RemoveAdversario)
        .function("defineVelocidade", &TSessaoWeb::DefineVelocidade)
        .function("abreLink", &TSessaoWeb::AbreLink)
        .function("link", &TSessaoWeb::Link)
        .class_function("controles", Chamada<&Controles>)
        .function("poeGoleiro", &TSessaoWeb::PoeGoleiro)
        .function("removeGoleiro", &TSessaoWeb::RemoveGoleiro)
        .function("estendeGol", &TSessaoWeb::EstendeGol)
        .function("eventos", &TSessaoWeb::Eventos)
        .function("traco", &TSessaoWeb::Traco)
        .function(
            "inspetor", +[](TSessaoWeb& sessao) { return &sessao.Inspetor(); }, emscripten::allow_raw_pointers());
}

}  // namespace tardomil
