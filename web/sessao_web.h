// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inspecao/modelo_inspetor.h"
#include "memoria/janela_memoria.h"
#include "planner/limite_busca.h"
#include "simulation/comandos_edicao.h"
#include "simulation/espera.h"
#include "simulation/link_de_opcoes.h"
#include "simulation/partida.h"
#include "simulation/registro_partida.h"
#include "simulation/tarefa.h"
#include "world/edicao_cena.h"

namespace tardomil {

// The page's main window: its controls, its configuration text, the field it shows
// and the command under way. The page only draws what this holds and forwards the
// user's input; every rule runs in here.
class TSessaoWeb {
public:
    TSessaoWeb();
    ~TSessaoWeb();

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

    // The configuration text as the page's text area holds it, lines split at "\n".
    void DefineTexto(const std::string& texto);
    std::string Texto() const;

    TColor Cor(int32_t X, int32_t Y) const { return janela_.Cor(X, Y); }

    // The commands; the page then calls Continua until it returns nothing. A second
    // match is refused while one runs; a field update may run inside a match, as a
    // click does during the desktop window's event processing, and the match goes on
    // once it has ended. A refused command returns false.
    bool IniciarSimulacao();
    bool AtualizarCampo();
    // A file's bytes: the text becomes its lines, read as 8-bit text, and the field
    // update runs, also for an empty file.
    bool AbreArquivo(const std::string& bytes);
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

    // Editing by pointer. Each edit rewrites the text and redraws the field, and
    // returns false when the text cannot be edited (a value does not convert, or a
    // command runs).
    std::optional<EntidadeNaCena> EntidadeEm(int32_t X, int32_t Y) const;
    bool Desloca(const EntidadeNaCena& entidade, int32_t dx, int32_t dy);
    bool AdicionaAdversario(int32_t X, int32_t Y);
    bool RemoveAdversario(const EntidadeNaCena& adversario);
    bool DefineVelocidade(const EntidadeNaCena& adversario, int32_t dx, int32_t dy);

    // Reads a link's query (location.search): its options set on the controls, and
    // its scene for the page's text area. A link not read sets nothing.
    TLinkLido AbreLink(const std::string& consulta);
    // The link to the scene with the options that differ from the window's defaults.
    TLinkEscrito Link(const std::string& endereco, const std::string& cena) const;

    // The latest finished match as tardomil-sim --eventos and --traco tell it.
    const std::string& Eventos() const { return eventos_; }
    const std::string& Traco() const { return traco_; }
    const TRegistroPartida& Registro() const { return registro_; }
    // The search inspector over the latest match or field update.
    TModeloInspetor& Inspetor() { return inspetor_; }

private:
    struct TRelatoDaPartida;

    void TerminaPartida();
    // The controls, the seed and the search bound as options of the table.
    TOpcoesEscolhidas OpcoesDaJanela() const;
    template <typename Edicao>
    bool Edita(Edicao&& edicao);

    TJanelaMemoria janela_;
    std::optional<uint32_t> semente_;
    int32_t limiteBusca_ = LimiteBuscaPadrao;
    TRegistroPartida registro_;
    TModeloInspetor inspetor_{registro_};
    std::string eventos_;
    std::string traco_;

    std::optional<TComando<ResultadoPartida>> partida_;
    std::unique_ptr<TRelatoDaPartida> relato_;
    std::optional<TComando<ResultadoAtualizacao>> atualizacao_;
};

}  // namespace tardomil
