// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's script sees of the exercises: the panel's exercise with its session
// (the questions, the answers, the grading, the score and the result), the views that
// put the inspector where a question stands, and how its field hides and marks.
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <optional>
#include <string>
#include <variant>

#include "exercicios/arquivo_exercicio.h"
#include "exercicios/campo_da_questao.h"
#include "exercicios/resultado_exercicio.h"
#include "exercicios/vista_no_inspetor.h"
#include "web/conversoes_pagina.h"
#include "web/exercicio_web.h"

namespace tardomil {

namespace {

// A JavaScript number is a double, so the limit is given as one. The page can compare a file's
// size with it before reading the file.
constexpr double TamanhoMaximoDoExercicio = static_cast<double>(kTamanhoMaximoDoArquivo);

// An answer in the result file's keys ({"x", "y", "t"}, {"valor"}...), read as the
// current question asks it; "" or why it is not taken.
std::string Responde(TSessaoExercicio& sessao, const std::string& json, double instanteMs) {
    // Over, there is no question to read the answer for; the session says so.
    if (sessao.Terminada()) return sessao.Responde(std::monostate{}, TNaPagina<int64_t>::De(instanteMs));
    // The current question decides how the JSON is read, hence the check above for a session that
    // is over. An answer that cannot be read returns here, before the session is told, so the
    // question is still open for another try.
    auto resposta = RespostaDoJson(json, sessao.Questao());
    if (const auto* erro = std::get_if<std::string>(&resposta)) return *erro;
    // The instant comes as a double because that is what a JavaScript number is, and is turned
    // into the 64-bit integer the session takes.
    return sessao.Responde(std::get<TResposta>(resposta), TNaPagina<int64_t>::De(instanteMs));
}

emscripten::val Correcao(const TSessaoExercicio& sessao, int32_t questao) {
    // The index comes from the script, so both ends are checked: with 5 questions, 0 to 4 go on,
    // while -1 and 5 give null.
    if (questao < 0 || questao >= sessao.NumQuestoes()) return emscripten::val::null();
    // A null pointer means there is no correction for that question, and the script gets the same
    // null as for an index out of range.
    const TCorrecao* correcao = sessao.Correcao(questao);
    return correcao ? emscripten::val(*correcao) : emscripten::val::null();
}

// The questions already asked, to list with their reasons once a test is over.
TQuestaoPreparada QuestaoDe(const TSessaoExercicio& sessao, int32_t questao) {
    // Asks the exercise by index and not the session for its current question, so earlier
    // questions can be read again.
    return sessao.Exercicio().Questao(questao);
}

// The inspector's cells as the question lets them be seen.
TVistasDaGrade VistasNaQuestao(const TModeloInspetor& inspetor, const TVistaDaQuestao& vista) {
    // Works on a local copy: what the question hides is taken out of the copy, and the inspector
    // keeps its full cells for the next view.
    TVistasDaGrade vistas = inspetor.Vistas();
    for (TVistaCelula& celula : vistas.Celulas) celula = CelulaNaQuestao(celula, vista);
    return vistas;
}

// Copied into a std::string, which Embind hands over as a JavaScript string.
std::string LegendaDaMarcaNaPagina(TipoMarca tipo) { return std::string(LegendaDaMarca(tipo)); }

// What the page types is read at once and not kept.
std::optional<double> NumeroDigitado(const std::string& texto) { return LeNumeroDigitado(texto); }

}  // namespace

// Relies on types registered in web/ligacoes.cpp as well: link returns a LinkEscrito and cria
// takes a Sessao. Embind resolves types across blocks once all have run, so the order in which the
// two files start does not matter.
EMSCRIPTEN_BINDINGS(exercicios) {
    using emscripten::enum_;
    emscripten::constant("TAMANHO_MAXIMO_DO_EXERCICIO", TamanhoMaximoDoExercicio);

    // As with the other enums, a value added in C++ needs its line here before the script can
    // receive it.
    enum_<ModoExercicio>("ModoExercicio").value("Pratica", ModoExercicio::Pratica).value("Prova", ModoExercicio::Prova);
    enum_<TipoQuestao>("TipoQuestao")
        .value("ProximaEscolha", TipoQuestao::ProximaEscolha)
        .value("Valor", TipoQuestao::Valor)
        .value("Candidato", TipoQuestao::Candidato)
        .value("ComoTermina", TipoQuestao::ComoTermina)
        .value("Partida", TipoQuestao::Partida);
    enum_<CampoDoNoh>("CampoDoNoh").value("F", CampoDoNoh::F).value("G", CampoDoNoh::G).value("H", CampoDoNoh::H);
    enum_<TipoMarca>("TipoMarca")
        .value("Pergunta", TipoMarca::Pergunta)
        .value("Resposta", TipoMarca::Resposta)
        .value("Escolha", TipoMarca::Escolha)
        .value("MenorF", TipoMarca::MenorF)
        .value("Adversario", TipoMarca::Adversario)
        .value("PosicaoChute", TipoMarca::PosicaoChute)
        .value("Caminho", TipoMarca::Caminho)
        .value("Rota", TipoMarca::Rota);

    // The element of the lists of marks; its kind is also what legendaDaMarca takes to give the
    // caption.
    TObjeto<TMarcaCampo>("MarcaCampo")
        .Campo<&TMarcaCampo::Tipo>("tipo")
        .Campo<&TMarcaCampo::Celula>("celula")
        .Campo<&TMarcaCampo::Tempo>("tempo");
    // This object travels both ways: the script receives it inside a question or a correction and
    // hands it back to vistasNaQuestao. A field left out here would be lost on the way, and the
    // cells could then be hidden or shown wrongly.
    TObjeto<TVistaDaQuestao>("VistaDaQuestao")
        .Campo<&TVistaDaQuestao::Busca>("busca")
        .Campo<&TVistaDaQuestao::Escolha>("escolha")
        .Campo<&TVistaDaQuestao::Tempo>("tempo")
        .Campo<&TVistaDaQuestao::MostraValores>("mostraValores")
        .Campo<&TVistaDaQuestao::MostraFrente>("mostraFrente")
        .Campo<&TVistaDaQuestao::MostraCandidatos>("mostraCandidatos")
        .Campo<&TVistaDaQuestao::MostraRota>("mostraRota")
        .Campo<&TVistaDaQuestao::MostraExplicacao>("mostraExplicacao")
        .Campo<&TVistaDaQuestao::Marcas>("marcas");
    TObjeto<TQuestao>("Questao")
        .Campo<&TQuestao::Tipo>("tipo")
        .Campo<&TQuestao::Busca>("busca")
        .Campo<&TQuestao::Escolha>("escolha")
        .Campo<&TQuestao::Movimento>("movimento")
        .Campo<&TQuestao::Campo>("campo")
        .Campo<&TQuestao::Quantas>("quantas");
    TObjeto<TAlternativa>("Alternativa").Campo<&TAlternativa::Chave>("chave").Campo<&TAlternativa::Texto>("texto");
    // Carries the statement, the alternatives and the view together, so one call to questao gives
    // the page what it needs to draw the question.
    TObjeto<TQuestaoPreparada>("QuestaoPreparada")
        .Campo<&TQuestaoPreparada::Questao>("questao")
        .Campo<&TQuestaoPreparada::Enunciado>("enunciado")
        .Campo<&TQuestaoPreparada::Vista>("vista")
        .Campo<&TQuestaoPreparada::Alternativas>("alternativas")
        .Campo<&TQuestaoPreparada::AlternativaCerta>("alternativaCerta");
    // Has a view of its own, apart from the question's, so what is shown after the grading can
    // differ from what was shown while asking.
    TObjeto<TCorrecao>("Correcao")
        .Campo<&TCorrecao::Certa>("certa")
        .Campo<&TCorrecao::Frase>("frase")
        .Campo<&TCorrecao::RespostaCerta>("respostaCerta")
        .Campo<&TCorrecao::Vista>("vista");
    TObjeto<TPlacar>("Placar")
        .Campo<&TPlacar::Certas>("certas")
        .Campo<&TPlacar::Respondidas>("respondidas")
        .Campo<&TPlacar::Total>("total");

    // These stand outside the classes since they take the inspector or the view as arguments and
    // keep no state of their own.
    emscripten::function("aplicaVista", &AplicaVista);
    emscripten::function("vistasNaQuestao", &VistasNaQuestao);
    emscripten::function("descreveCelulasNaQuestao", &DescreveCelulasNaQuestao);
    emscripten::function("marcasNaCamada", Chamada<&MarcasNaCamada>);
    emscripten::function("formasDaMarca", Chamada<&FormasDaMarca>);
    emscripten::function("legendaDaMarca", &LegendaDaMarcaNaPagina);
    // An empty result means that the text is no number; textoNumeroIlegivel has the words to show
    // for it.
    emscripten::function("leNumeroDigitado", Chamada<&NumeroDigitado>);

    // No constructor is bound: the script gets a session from ExercicioWeb's sessao. responde,
    // correcao and questao go to the functions above, which convert or check what the script gives
    // before the session or its exercise sees it.
    emscripten::class_<TSessaoExercicio>("SessaoExercicio")
        .function("modo", &TSessaoExercicio::Modo)
        .function("defineNome", Chamada<&TSessaoExercicio::DefineNome>)
        .function("nome", &TSessaoExercicio::Nome)
        .function("numQuestoes", &TSessaoExercicio::NumQuestoes)
        .function("atual", &TSessaoExercicio::Atual)
        .function("terminada", &TSessaoExercicio::Terminada)
        .function("questao", &QuestaoDe)
        .function("cabecalho", &TSessaoExercicio::Cabecalho)
        .function("responde", &Responde)
        .function("respondida", &TSessaoExercicio::Respondida)
        .function("correcao", &Correcao)
        .function("proxima", &TSessaoExercicio::Proxima)
        .function("retraduz", &TSessaoExercicio::Retraduz)
        .function("placar", Chamada<&TSessaoExercicio::Placar>)
        .function("textoDoPlacar", &TSessaoExercicio::TextoDoPlacar)
        .function("resultadoJson", &TSessaoExercicio::ResultadoJson)
        .function("linhaCsv", &TSessaoExercicio::LinhaCsv);

    // The script has to see aberto return true before calling sessao, inspetor, json, link, csv or
    // the file names, since these dereference the open session or its inspector. sessao and
    // inspetor give addresses inside the panel: a successful abreTexto, abreLink or cria replaces
    // both objects, so the script must fetch them again and drop the old handles. After a failed
    // one, the handles it holds still stand.
    emscripten::class_<TExercicioWeb>("ExercicioWeb")
        .constructor<>()
        .function("abreTexto", &TExercicioWeb::AbreTexto)
        .function("abreLink", &TExercicioWeb::AbreLink)
        .function("cria", &TExercicioWeb::Cria)
        .class_function("ehLinkDeExercicio", &TExercicioWeb::EhLinkDeExercicio)
        .class_function("textoNumeroIlegivel", &TExercicioWeb::TextoNumeroIlegivel)
        .function("aberto", &TExercicioWeb::Aberto)
        .function(
            "sessao", +[](TExercicioWeb& e) { return &e.Sessao(); }, emscripten::allow_raw_pointers())
        .function(
            "inspetor", +[](TExercicioWeb& e) { return &e.Inspetor(); }, emscripten::allow_raw_pointers())
        .function("json", &TExercicioWeb::Json)
        .function("link", &TExercicioWeb::Link)
        .function("csv", &TExercicioWeb::Csv)
        .function("arquivoDoExercicio", &TExercicioWeb::ArquivoDoExercicio)
        .function("arquivoDoResultado", &TExercicioWeb::ArquivoDoResultado)
        .function("arquivoDaLinha", &TExercicioWeb::ArquivoDaLinha);
}

}  // namespace tardomil
