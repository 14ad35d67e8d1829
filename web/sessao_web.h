// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exercicios/criar_exercicio.h"
#include "inspecao/modelo_inspetor.h"
#include "inspecao/notas_configuracao.h"
#include "memoria/janela_memoria.h"
#include "relatos/campos_dos_ciclos.h"
#include "relatos/traco_json.h"
#include "planner/limite_busca.h"
#include "simulation/comandos_edicao.h"
#include "simulation/escolha_do_planejador.h"
#include "simulation/espera.h"
#include "simulation/link_de_opcoes.h"
#include "simulation/partida.h"
#include "simulation/registro_partida.h"
#include "simulation/tarefa.h"
#include "world/edicao_cena.h"
#include "world/historico_texto.h"

namespace tardomil {

// The page's main window: its controls, its configuration text, the field it shows
// and the command under way. The page only draws what this holds and forwards the
// user's input; every rule runs in here.
class TSessaoWeb {
public:
    TSessaoWeb();
    ~TSessaoWeb();

    // Picks whose detail the record keeps for the inspector. Each costs some 580 bytes
    // of the page's memory; the trace searches the older ones again.
    static constexpr int64_t EscolhasGuardadasNaPagina = 20000;

    // The controls, by the names the logic reads them by (CBPlan, ScrollBola...).
    void DefineCaixa(const std::string& nome, bool marcada);
    bool Caixa(const std::string& nome) const;
    void DefineControle(const std::string& nome, int32_t posicao);
    int32_t Controle(const std::string& nome) const;
    void DefineTimeout(const std::string& texto) { janela_.Timeout = texto; }
    const std::string& Timeout() const { return janela_.Timeout; }
    // The clock's start for every match; none starts it at the time of day.
    void DefineSemente(std::optional<uint32_t> semente) { semente_ = semente; }
    std::optional<uint32_t> Semente() const { return semente_; }

    // "Planejamento", the planner of the next matches, as the page's group chooses it
    // and a link sets it. Each change is told to the inspector, whose header and
    // "Comparar" follow it; a value that is none of its list is refused with false.
    const TEscolhaDoPlanejador& Planejamento() const { return planejamento_; }
    bool EscolheHeuristica(const std::string& valor);
    void EscreveExpressao(const std::string& texto);
    bool EscolhePlanejador(const std::string& valor);
    bool EscolheDesempate(const std::string& valor);

    // The configuration text as the page's text area holds it, lines split at "\n":
    // what the user typed, one undo step per line's worth of typing.
    void DefineTexto(const std::string& texto);
    std::string Texto() const;
    // Undo and redo over every change of the text (typing, edits on the field, files
    // and examples opened, the text cleared); each redraws the field. False when there
    // is nothing to undo or redo.
    bool Desfaz();
    bool Refaz();
    bool PodeDesfazer() const { return historico_.PodeDesfazer(); }
    bool PodeRefazer() const { return historico_.PodeRefazer(); }
    // "Limpar": the text emptied, one undo step, the field all green.
    void Limpa();

    TColor Cor(int32_t X, int32_t Y) const { return janela_.Cor(X, Y); }
    const TJanelaMemoria& Janela() const { return janela_; }
    // The field at the end of a cycle of the latest match (0: the scene loaded), as
    // tardomil-sim --imagem draws it; nothing for a cycle it did not reach or keep.
    std::optional<GradeDoCampo> CampoDoCiclo(int32_t ciclo) const { return campos_.Campo(ciclo); }

    // The commands; the page then calls Continua until it returns nothing. A second
    // match is refused while one runs; a field update may run inside a match, as a
    // click does during the desktop window's event processing, and the match goes on
    // once it has ended. A refused command returns false.
    bool IniciarSimulacao();
    bool AtualizarCampo();
    // A file's bytes: the text becomes its lines, read as 8-bit text, and the field
    // update runs, also for an empty file.
    bool AbreArquivo(const std::string& bytes);
    // An example's file: its options are set as a link would set them, then it opens
    // as a file does. False for a file that is no example.
    bool AbreExemplo(const std::string& arquivo, const std::string& bytes);
    // Said beside the menu when an example's file could not be fetched.
    static std::string TextoExemploNaoCarregou(const std::string& arquivo);
    // Runs the command under way until its next wait and says what it waits for;
    // nothing once no command is left.
    std::optional<TEspera> Continua();
    bool EmCurso() const { return partida_ || atualizacao_; }
    void FimDeJogo() { janela_.FimDeJogo = true; }

    // The bytes of the file "Salvar para Arquivo" writes for the text; nothing when a
    // character cannot be held by an 8-bit file.
    std::optional<std::string> ArquivoParaSalvar(const std::string& texto) const;
    static constexpr const char* TextoNaoCabeEmArquivo =
        "A configuração tem um caractere que um arquivo de texto de 8 bits não comporta; o arquivo não foi gravado";

    // Draws the text as it is typed; says why when the text is wrong ("" when it is
    // fine), beside the text rather than in a box. Nothing happens while a command runs.
    std::string Redesenha();
    // What the latest redraw or edit has to say beside the text: why the text is
    // wrong, or why an edit was refused; "" when nothing. In the current language when
    // it is one of the catalog's texts, so that it follows a change of language.
    std::string Aviso() const;
    // Notes on the text as it stands: lines skipped or never read, things off the
    // field, what to do first on an empty page.
    std::vector<TNota> Notas() const;
    static constexpr const char* TextoCenaVazia =
        "A configuração está vazia. Para começar, escolha um exemplo e clique em “Abrir exemplo”, "
        "escreva a configuração como a sintaxe abaixo mostra ou abra um arquivo.";
    // The main field in words, as it is painted now.
    std::string DescricaoDoCampo() const;

    // Editing by pointer. Each edit rewrites the text and redraws the field, and
    // returns false when the text cannot be edited (a value does not convert, or a
    // command runs), with the reason in Aviso.
    std::optional<EntidadeNaCena> EntidadeEm(int32_t X, int32_t Y) const;
    bool Desloca(const EntidadeNaCena& entidade, int32_t dx, int32_t dy);
    bool AdicionaAdversario(int32_t X, int32_t Y);
    bool RemoveAdversario(const EntidadeNaCena& adversario);
    bool DefineVelocidade(const EntidadeNaCena& adversario, int32_t dx, int32_t dy);
    // The goalkeeper put at the cell, "Ativar Goleiro" checked so that it shows.
    bool PoeGoleiro(int32_t X, int32_t Y);
    bool RemoveGoleiro();
    // A drag along the goal's mouth from row de to row ate (see TCenaEditavel).
    bool EstendeGol(int32_t de, int32_t ate);
    static constexpr const char* TextoEdicaoDuranteAPartida =
        "O campo não se edita durante a partida: espere o fim ou clique em “Fim de Jogo”.";
    static constexpr const char* TextoSemNumeroDeAdversarios =
        "Para editar no campo, a linha 1 precisa do número de adversários: escolha um exemplo ou escreva a "
        "configuração.";
    static constexpr const char* TextoGoleiroEmZeroZero =
        "O goleiro não pode ficar em (0, 0): na linha 4, “0 0” quer dizer que não há goleiro.";

    // Said once the page has started a fresh core after the previous one stopped.
    static constexpr const char* TextoNucleoReiniciado =
        "O núcleo do Tardomil parou (a memória da página pode ter se esgotado) e foi reiniciado com a última cena e "
        "as mesmas opções.";

    // The largest bound on a search's picks that the page can carry. A pick costs the
    // search and its record some 750 bytes: one search of this many takes the core's
    // memory to about 250 MB and the page's renderer to about 420 MB, and holds the
    // page for under 3 s, which a school's laptop or a phone still bears; some 2,700,000
    // exhaust the core's 2 GB. The most a link may ask for.
    static constexpr int32_t LimiteBuscaMaximoDaPagina = 300000;

    // Reads a link's query (location.search): its options set on the controls, and
    // its scene for the page's text area. A link not read sets nothing.
    TLinkLido AbreLink(const std::string& consulta);
    // The link to the scene with the options that differ from the window's defaults.
    TLinkEscrito Link(const std::string& endereco, const std::string& cena) const;

    // The latest finished match as tardomil-sim --eventos tells it.
    const std::string& Eventos() const { return eventos_; }
    // The match the record holds as tardomil-sim --traco writes it, written now; empty
    // once a field update has taken the record's place.
    std::string Traco() const;
    const TRegistroPartida& Registro() const { return registro_; }
    // The search inspector over the latest match or field update.
    TModeloInspetor& Inspetor() { return inspetor_; }
    // What plays again the match the record holds (its scene, the options and the
    // clock it started with), for "Criar exercício"; nothing while it runs or once a
    // field update has taken the record's place.
    const TOrigemDaPartida* OrigemDoRegistro() const;

private:
    struct TRelatoDaPartida;
    // What the trace needs beside the record: how the match ended and how it searched.
    struct TPartidaNoRegistro {
        ResultadoPartida Resultado;
        int64_t Execucao;
        int32_t LimiteBusca;
        TProcedenciaDoTraco Procedencia;
        TOrigemDaPartida Origem;
    };

    void TerminaPartida();
    TRegistroPartida* RegistroDaAtualizacao();
    // The text taken back from the history, and the field redrawn; false for none.
    bool VoltaA(std::optional<std::vector<std::string>> linhas);
    // The text becomes these lines, as one step of the undo history.
    void MudaTexto(std::vector<std::string> linhas, THistoricoTexto::Mudanca mudanca);
    // Runs an edit, which hands back nullptr when done or why it refused.
    // The controls, the seed and the search bound as options of the table.
    TOpcoesEscolhidas OpcoesDaJanela() const;
    template <typename Edicao>
    bool Edita(Edicao&& edicao);

    TJanelaMemoria janela_;
    THistoricoTexto historico_;
    std::string aviso_;
    std::optional<uint32_t> semente_;
    int32_t limiteBusca_ = LimiteBuscaPadrao;
    TEscolhaDoPlanejador planejamento_;
    TRegistroPartida registro_;
    TModeloInspetor inspetor_{registro_};
    std::string eventos_;
    std::optional<TPartidaNoRegistro> partidaNoRegistro_;
    TCamposDosCiclos campos_;

    std::optional<TComando<ResultadoPartida>> partida_;
    std::unique_ptr<TRelatoDaPartida> relato_;
    TOrigemDaPartida origem_;
    std::optional<TComando<ResultadoAtualizacao>> atualizacao_;
};

}  // namespace tardomil
