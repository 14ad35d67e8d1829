#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "memoria/janela_memoria.h"
#include "planner/limite_busca.h"
#include "runner/opcoes_simulador.h"
#include "simulation/registro_partida.h"
#include "web/gravador_esperas.h"
#include "world/edicao_cena.h"

namespace tardomil {

// The page's main window: its controls, its configuration text, the field it shows
// and the command under way. The page only draws what this holds and forwards the
// user's input; every rule runs in here.
class TSessaoWeb {
public:
    TSessaoWeb();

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

    // The field as shown: 375 colours, column by column.
    const std::array<TColor, TJanela::Colunas * TJanela::Linhas>& Campo() const { return campo_; }

    // The commands. Each returns false, doing nothing, while another one runs; the
    // page then calls Continua until it returns nothing.
    bool IniciarSimulacao();
    bool AtualizarCampo();
    // A file's bytes: the text becomes its lines, read as 8-bit text, and the field
    // update runs, also for an empty file.
    bool AbreArquivo(const std::string& bytes);
    // Shows the next stretch of the command under way and says what it waits for.
    std::optional<EsperaWeb> Continua();
    bool EmCurso() const { return emCurso_; }
    void FimDeJogo();

    // The bytes of the file "Salvar para Arquivo" writes for the text; nothing when a
    // character cannot be held by an 8-bit file.
    std::optional<std::string> ArquivoParaSalvar(const std::string& texto) const;
    static constexpr const char* TextoNaoCabeEmArquivo =
        "A configuração tem um caractere que um arquivo de texto de 8 bits não comporta; o arquivo não foi gravado";

    // Draws the text as it is typed; says why when the text is wrong ("" when it is
    // fine). Nothing happens while a command runs.
    std::string Redesenha();

    // Editing by pointer. Each edit rewrites the text and redraws the field, and
    // returns false when the text cannot be edited (a value does not convert, or a
    // command runs).
    std::optional<EntidadeNaCena> EntidadeEm(int32_t X, int32_t Y) const;
    bool Desloca(const EntidadeNaCena& entidade, int32_t dx, int32_t dy);
    bool AdicionaAdversario(int32_t X, int32_t Y);
    bool RemoveAdversario(const EntidadeNaCena& adversario);
    bool DefineVelocidade(const EntidadeNaCena& adversario, int32_t dx, int32_t dy);

    // A link's options in tardomil-sim's words (--forca 3, --ataque...): set on the
    // controls; the reason in Portuguese when they cannot be read ("" when fine).
    std::string AplicaArgumentos(const std::vector<std::string>& argumentos);
    // The options that differ from the window's defaults, in those words.
    std::vector<OpcaoEscrita> OpcoesDoLink() const;

    // The latest match as tardomil-sim --eventos and --traco tell it.
    const std::string& Eventos() const { return eventos_; }
    const std::string& Traco() const { return traco_; }
    const TRegistroPartida& Registro() const { return registro_; }

private:
    template <typename Comando>
    void Grava(Comando&& comando);
    void JogaPartida(std::optional<int64_t> pararNosEventos);
    void MostraJanela();
    template <typename Edicao>
    bool Edita(Edicao&& edicao);

    TJanelaMemoria janela_;
    std::array<TColor, TJanela::Colunas * TJanela::Linhas> campo_;
    std::optional<uint32_t> semente_;
    int32_t limiteBusca_ = LimiteBuscaPadrao;
    TRegistroPartida registro_;
    std::string eventos_;
    std::string traco_;

    // The command under way, told in stretches.
    bool emCurso_ = false;
    std::deque<TrechoWeb> trechos_;
    // The match under way: how it began, and how many waits for events the page has
    // seen, so that a stop can be played from where the page is.
    bool partidaEmCurso_ = false;
    uint32_t relogioInicial_ = 0;
    bool goleiroInicial_ = false;
    std::vector<std::string> linhasDaPartida_;
    size_t trechosMostrados_ = 0;
    int64_t eventosMostrados_ = 0;
};

}  // namespace tardomil
