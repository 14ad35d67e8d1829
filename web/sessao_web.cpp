// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/sessao_web.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "inspecao/descricao_campo.h"
#include "memoria/hora_do_dia.h"
#include "relatos/relato_duplo.h"
#include "relatos/relato_eventos.h"
#include "relatos/sha256.h"
#include "relatos/traco_json.h"
#include "simulation/exemplos.h"
#include "simulation/tabela_de_opcoes.h"
#include "simulation/valor_de_opcao.h"
#include "world/erro.h"
#include "world/texto_configuracao.h"

namespace tardomil {

namespace {

// The control the page names; a name no control has is the page's mistake.
const TNaCaixa& CaixaDaPagina(const std::string& nome) {
    // The lookup gives null for an unknown name. Since the throw comes before a caller indexes the
    // window's controls, a mistyped name adds no entry to them.
    if (const TNaCaixa* caixa = CaixaDeNome(nome)) return *caixa;
    throw EErro("caixa desconhecida: " + nome);
}

const TNoControle& ControleDaPagina(const std::string& nome) {
    if (const TNoControle* controle = ControleDeNome(nome)) return *controle;
    throw EErro("controle desconhecido: " + nome);
}

}  // namespace

// What a match tells as it runs: its event log. Its trace is written from the record
// only when asked for.
struct TSessaoWeb::TRelatoDaPartida {
    // Ambos is given Relato, and Relato is given Eventos, so the three members must stay declared
    // in this order to be built before they are used. The window and the match's callbacks keep
    // the address of Ambos, which is why the session holds this struct by unique_ptr and does not
    // move it.
    explicit TRelatoDaPartida(TCamposDosCiclos& campos) : Ambos(Relato, campos) {}

    std::ostringstream Eventos;
    TRelatoEventos Relato{Eventos};
    // The field at the end of each cycle is watched beside the events.
    TRelatoDuplo Ambos;
    // Where the match comes from, for its trace; the events' digest comes at its end.
    TProcedenciaDoTraco Procedencia;
};

TSessaoWeb::TSessaoWeb() {
    janela_.GuardaMensagens = false;
    // Set before a match or an update can write to the record, so the bound holds from the first
    // search on.
    registro_.EscolhasGuardadas = EscolhasGuardadasNaPagina;
    // The inspector keeps a pointer to the session's own choice of planner. planejamento_ is
    // declared before inspetor_, so it is destroyed after it and the pointer stays valid for the
    // inspector's whole life.
    inspetor_.AcompanhaPlanejamento(&planejamento_);
}

// A command under way is released with the session, before the window it works on.
TSessaoWeb::~TSessaoWeb() {
    // An update can run inside a match, so it goes first. Left to the members' own order, relato_
    // would be destroyed before partida_, because it is declared after it, while the match's
    // callbacks still point into it.
    atualizacao_.reset();
    partida_.reset();
}

void TSessaoWeb::DefineCaixa(const std::string& nome, bool marcada) {
    janela_.Caixas[CaixaDaPagina(nome).Qual] = marcada;
}

bool TSessaoWeb::Caixa(const std::string& nome) const { return janela_.Caixas.at(CaixaDaPagina(nome).Qual); }

void TSessaoWeb::DefineControle(const std::string& nome, int32_t posicao) {
    const TNoControle& controle = ControleDaPagina(nome);
    // A position outside the range goes to the nearer end: with a range of 0 to 10, 12 is kept as
    // 10 and -3 as 0. Controle then reads back the kept value, not the one the page sent.
    janela_.Controles[controle.Qual] = std::clamp(posicao, controle.Minimo, controle.Maximo);
}

int32_t TSessaoWeb::Controle(const std::string& nome) const {
    return janela_.Controles.at(ControleDaPagina(nome).Qual);
}

bool TSessaoWeb::EscolheHeuristica(const std::string& valor) {
    const bool escolhida = planejamento_.EscolheHeuristica(valor);
    // Told after the change, because the inspector reads the choice through its pointer and would
    // otherwise still find the old one. It is told after a refusal too.
    inspetor_.PlanejamentoMudou();
    return escolhida;
}

void TSessaoWeb::EscreveExpressao(const std::string& texto) {
    planejamento_.EscreveExpressao(texto);
    inspetor_.PlanejamentoMudou();
}

bool TSessaoWeb::EscolhePlanejador(const std::string& valor) {
    const bool escolhido = planejamento_.EscolhePlanejador(valor);
    inspetor_.PlanejamentoMudou();
    return escolhido;
}

bool TSessaoWeb::EscolheDesempate(const std::string& valor) {
    const bool escolhido = planejamento_.EscolheDesempate(valor);
    inspetor_.PlanejamentoMudou();
    return escolhido;
}

void TSessaoWeb::DefineTexto(const std::string& texto) {
    // Typing only changes the text and its history; the field stays as it was until Redesenha is
    // called.
    MudaTexto(DivideLinhas(texto), THistoricoTexto::Mudanca::Digitacao);
}

void TSessaoWeb::MudaTexto(std::vector<std::string> linhas, THistoricoTexto::Mudanca mudanca) {
    // The history needs both the old and the new lines, so it is told before the move below
    // overwrites one and empties the other.
    historico_.Muda(janela_.Configuracao, linhas, mudanca);
    janela_.Configuracao = std::move(linhas);
}

bool TSessaoWeb::Desfaz() { return VoltaA(historico_.Desfaz(janela_.Configuracao)); }

bool TSessaoWeb::Refaz() { return VoltaA(historico_.Refaz(janela_.Configuracao)); }

bool TSessaoWeb::VoltaA(std::optional<std::vector<std::string>> linhas) {
    if (!linhas) return false;
    // Assigned directly and not through MudaTexto, which would record the undo itself as a new
    // step.
    janela_.Configuracao = std::move(*linhas);
    Redesenha();
    return true;
}

void TSessaoWeb::Limpa() {
    MudaTexto({}, THistoricoTexto::Mudanca::Edicao);
    Redesenha();
}

std::string TSessaoWeb::Texto() const { return JuntaLinhas(janela_.Configuracao); }

bool TSessaoWeb::IniciarSimulacao() {
    if (EmCurso()) return false;
    // What counts is whether a seed was set, not its value, so a seed of 0 is used as 0 and does
    // not fall back to the time of day.
    janela_.Relogio = semente_ ? *semente_ : HoraDoDiaMs();
    relato_ = std::make_unique<TRelatoDaPartida>(campos_);
    campos_.Comecou({}, janela_.Relogio);
    // Copied now because the text and the options can still be changed while the match runs, and
    // the trace has to tell what the match started from.
    relato_->Procedencia.Texto = janela_.Configuracao;
    relato_->Procedencia.Argumentos = ArgumentosDaPartida(OpcoesDaJanela());
    relato_->Procedencia.Semente = janela_.Relogio;
    relato_->Procedencia.Variante = planejamento_.Variante();
    // The clock is kept rather than semente_, so a match started at the time of day can be played
    // again as well.
    origem_ = {janela_.Configuracao, OpcoesDaJanela(), janela_.Relogio};
    janela_.Ouvinte = &relato_->Ambos;
    OpcoesPartida opcoes;
    opcoes.Registro = &registro_;
    opcoes.LimiteBusca = limiteBusca_;
    opcoes.Variante = planejamento_.Variante();
    // The callbacks hold a raw pointer into relato_, so relato_ has to live until partida_ is
    // gone. AposCiclo also captures the session, because GoleiroAtivo is read at the end of each
    // cycle and not now.
    opcoes.AposCarregar = [relato = &relato_->Ambos](const TArquivoDados&) { relato->CenaCarregada(); };
    opcoes.AposBusca = [relato = &relato_->Ambos](const TBuscaA& busca) { relato->BuscaFeita(busca); };
    opcoes.AposCiclo = [this, relato = &relato_->Ambos](const TArquivoDados& dados, int32_t ciclo) {
        relato->CicloTerminado(dados, ciclo, janela_.GoleiroAtivo);
    };
    partida_.emplace(BStartClick(janela_, std::move(opcoes)));
    return true;
}

bool TSessaoWeb::AtualizarCampo() {
    if (atualizacao_) return false;
    atualizacao_.emplace(BtnSalvarClick(janela_, RegistroDaAtualizacao()));
    return true;
}

bool TSessaoWeb::AbreArquivo(const std::string& bytes) {
    if (atualizacao_) return false;
    // Each byte is taken as one Latin-1 character: the byte E7, a c with cedilla, becomes the two
    // bytes C3 A7 in the window's text.
    MudaTexto(DivideLinhas(Latin1ParaUtf8(bytes)), THistoricoTexto::Mudanca::Edicao);
    aviso_.clear();
    // The qualified name is needed: inside the class, the member AtualizarCampo hides the free
    // function.
    atualizacao_.emplace(tardomil::AtualizarCampo(janela_, RegistroDaAtualizacao()));
    return true;
}

bool TSessaoWeb::AbreExemplo(const std::string& arquivo, const std::string& bytes) {
    const TExemplo* exemplo = ExemploDoArquivo(arquivo);
    // Tested before the boxes are touched, since AbreArquivo would refuse only after they had
    // changed.
    if (!exemplo || atualizacao_) return false;
    // Before loading: "Ativar Goleiro" decides whether the goalkeeper is read.
    for (const auto& [caixa, marcada] : exemplo->Caixas) janela_.Caixas[caixa] = marcada;
    return AbreArquivo(bytes);
}

std::string TSessaoWeb::TextoExemploNaoCarregou(const std::string& arquivo) {
    const TExemplo* exemplo = ExemploDoArquivo(arquivo);
    const std::string nome = exemplo ? std::string(Tr(exemplo->Titulo)) : arquivo;
    return Formata(Tr("O exemplo “%1” não pôde ser carregado (o site não respondeu); a cena anterior continua."),
                   nome);
}

// A field update during a match leaves the match's record alone, as the window does.
TRegistroPartida* TSessaoWeb::RegistroDaAtualizacao() { return partida_ ? nullptr : &registro_; }

std::optional<TEspera> TSessaoWeb::Continua() {
    // A field update clicked during a match runs to its end before the match goes on.
    if (atualizacao_) {
        if (const TEspera* espera = atualizacao_->Continua()) {
            janela_.Atende(*espera);
            return *espera;
        }
        // The finished update does not end the call: control falls through to the match, so the
        // page gets the match's next wait and not an empty answer that would stop its loop.
        atualizacao_.reset();
    }
    if (partida_) {
        if (const TEspera* espera = partida_->Continua()) {
            // The window tells its listener what it shows; the page does the waiting.
            janela_.Atende(*espera);
            return *espera;
        }
        TerminaPartida();
    }
    return std::nullopt;
}

void TSessaoWeb::TerminaPartida() {
    // The result is copied out first because it lives in the command, which the next line
    // destroys. The report must outlive the command, so it is released last.
    const ResultadoPartida resultado = partida_->Resultado();
    partida_.reset();
    // Terminou may still write to the log, so the text and its digest are taken after it.
    relato_->Relato.Terminou(resultado);
    janela_.Ouvinte = nullptr;
    eventos_ = relato_->Eventos.str();
    relato_->Procedencia.Sha256DosEventos = Sha256(eventos_);
    // Said of an edit tried while the match ran; the field can be edited again.
    if (aviso_ == TextoEdicaoDuranteAPartida) aviso_.clear();
    // The record's run count is kept with the match. If it was 3 here and an update later brings
    // it to 4, Traco and OrigemDoRegistro see the difference and return nothing.
    partidaNoRegistro_ =
        TPartidaNoRegistro{resultado, registro_.Execucoes(), limiteBusca_, std::move(relato_->Procedencia),
                           std::move(origem_)};
    relato_.reset();
}

const TOrigemDaPartida* TSessaoWeb::OrigemDoRegistro() const {
    if (!partidaNoRegistro_ || partidaNoRegistro_->Execucao != registro_.Execucoes()) return nullptr;
    return &partidaNoRegistro_->Origem;
}

std::string TSessaoWeb::Traco() const {
    if (!partidaNoRegistro_ || partidaNoRegistro_->Execucao != registro_.Execucoes()) return "";
    std::ostringstream traco;
    // The bound and the planner are those stored with the match, as the session's own may have
    // been changed since.
    EscreveTraco(traco, registro_, partidaNoRegistro_->Resultado, partidaNoRegistro_->LimiteBusca,
                 partidaNoRegistro_->Procedencia.Variante, &partidaNoRegistro_->Procedencia);
    return traco.str();
}

std::optional<std::string> TSessaoWeb::ArquivoParaSalvar(const std::string& texto) const {
    return ConteudoDoArquivo(DivideLinhas(texto, QuebraFinal::AbreUmaLinha));
}

std::string TSessaoWeb::Redesenha() {
    // An empty answer here does not mean that the text is right; aviso_ keeps what it said before.
    if (EmCurso()) return "";
    // No match runs at this point, so the record can be handed over directly. The command is local
    // and is run to its end within this call; if it waits more than once, the last text stays.
    auto atualizacao = tardomil::AtualizarCampo(janela_, &registro_);
    // Its only waits are its message or its error box, shown beside the text instead.
    aviso_.clear();
    while (const TEspera* espera = atualizacao.Continua()) aviso_ = espera->Texto;
    return aviso_;
}

std::string TSessaoWeb::Aviso() const { return std::string(Tr(aviso_)); }

std::vector<TNota> TSessaoWeb::Notas() const {
    if (janela_.Configuracao.empty()) return {{false, std::string(Tr(TextoCenaVazia))}};
    return NotasDaConfiguracao(janela_.Configuracao, janela_.Caixas.at(Caixa::CBGoleiro));
}

std::string TSessaoWeb::DescricaoDoCampo() const {
    // The kick positions of the scene the field shows: the latest search's, or the
    // loaded scene's.
    const TCenaRegistrada* cena = !registro_.Buscas().empty() ? &registro_.Buscas().back().Cena
                                  : registro_.Cena()          ? &*registro_.Cena()
                                                              : nullptr;
    return tardomil::DescricaoDoCampo([this](int32_t X, int32_t Y) { return janela_.Cor(X, Y); },
                                      cena ? cena->Alvos : std::vector<TEstado>{});
}

std::optional<EntidadeNaCena> TSessaoWeb::EntidadeEm(int32_t X, int32_t Y) const {
    try {
        return TCenaEditavel(janela_.Configuracao, janela_.Caixas.at(Caixa::CBGoleiro)).EntidadeEm(X, Y);
    } catch (const EErro&) {
        return std::nullopt;
    }
}

template <typename Edicao>
bool TSessaoWeb::Edita(Edicao&& edicao) {
    if (EmCurso()) {
        aviso_ = TextoEdicaoDuranteAPartida;
        return false;
    }
    std::optional<TCenaEditavel> cena;
    try {
        // Building the scene throws when the text does not convert. The optional lets the build
        // stand inside the try while the scene is used after it.
        cena.emplace(janela_.Configuracao, janela_.Caixas.at(Caixa::CBGoleiro));
    } catch (const EErro&) {
        return false;  // the text's own error already stands beside it
    }
    if (!cena->Valores(0, 1)) {
        aviso_ = TextoSemNumeroDeAdversarios;
        return false;
    }
    // A refusal with nothing to say ("") leaves the text's own warning standing.
    if (const char* recusa = std::forward<Edicao>(edicao)(*cena)) {
        if (*recusa) aviso_ = recusa;
        return false;
    }
    // The edit worked on the scene's own lines, so a refusal above leaves the text and the undo
    // history untouched; only an accepted edit reaches them, as one step.
    MudaTexto(cena->Linhas(), THistoricoTexto::Mudanca::Edicao);
    Redesenha();
    return true;
}

bool TSessaoWeb::Desloca(const EntidadeNaCena& entidade, int32_t dx, int32_t dy) {
    // The return type is written out because the lambda returns both nullptr and a text, from
    // which no single type can be deduced.
    return Edita([&](TCenaEditavel& cena) -> const char* {
        if (cena.Desloca(entidade, dx, dy)) return nullptr;
        return entidade.Tipo == TipoEntidade::Goleiro ? TextoGoleiroEmZeroZero : "";
    });
}

bool TSessaoWeb::AdicionaAdversario(int32_t X, int32_t Y) {
    return Edita([&](TCenaEditavel& cena) { return cena.AdicionaAdversario(X, Y) ? nullptr : ""; });
}

bool TSessaoWeb::RemoveAdversario(const EntidadeNaCena& adversario) {
    return Edita([&](TCenaEditavel& cena) -> const char* {
        cena.RemoveAdversario(adversario);
        return nullptr;
    });
}

bool TSessaoWeb::DefineVelocidade(const EntidadeNaCena& adversario, int32_t dx, int32_t dy) {
    return Edita([&](TCenaEditavel& cena) -> const char* {
        cena.DefineVelocidade(adversario, dx, dy);
        return nullptr;
    });
}

bool TSessaoWeb::PoeGoleiro(int32_t X, int32_t Y) {
    const bool marcada = janela_.Caixas[Caixa::CBGoleiro];
    // Checked before the edit, because Edita builds the scene with the box's value. A refused edit
    // puts the earlier value back.
    janela_.Caixas[Caixa::CBGoleiro] = true;
    const bool posto =
        Edita([&](TCenaEditavel& cena) { return cena.PoeGoleiro(X, Y) ? nullptr : TextoGoleiroEmZeroZero; });
    if (!posto) janela_.Caixas[Caixa::CBGoleiro] = marcada;
    return posto;
}

bool TSessaoWeb::RemoveGoleiro() {
    return Edita([&](TCenaEditavel& cena) { return cena.RemoveGoleiro() ? nullptr : ""; });
}

bool TSessaoWeb::EstendeGol(int32_t de, int32_t ate) {
    return Edita([&](TCenaEditavel& cena) { return cena.EstendeGol(de, ate) ? nullptr : ""; });
}

TLinkLido TSessaoWeb::AbreLink(const std::string& consulta) {
    TLinkLido lido = LeLink(consulta, LimiteBuscaMaximoDaPagina);
    // Nothing has been set yet when this returns. After it, the link replaces the seed as well: a
    // link without one clears the seed chosen earlier.
    if (!lido.Erro.empty()) return lido;
    janela_.DefineOpcoes(lido.Opcoes);
    semente_ = lido.Opcoes.Semente;
    limiteBusca_ = lido.Opcoes.LimiteBusca;
    planejamento_.Define(lido.Opcoes.Variante);
    inspetor_.PlanejamentoMudou();
    return lido;
}

TOpcoesEscolhidas TSessaoWeb::OpcoesDaJanela() const {
    TOpcoesEscolhidas opcoes;
    opcoes.Caixas = janela_.Caixas;
    opcoes.Controles = janela_.Controles;
    opcoes.Timeout = janela_.Timeout;
    opcoes.Semente = semente_;
    opcoes.LimiteBusca = limiteBusca_;
    opcoes.Variante = planejamento_.Variante();
    // Chosen means different from the default, so picking the default planner by hand counts as no
    // choice.
    opcoes.VarianteEscolhida = !(opcoes.Variante == TVariantePlanejador{});
    return opcoes;
}

TLinkEscrito TSessaoWeb::Link(const std::string& endereco, const std::string& cena) const {
    return EscreveLink(endereco, cena, OpcoesDaJanela());
}

}  // namespace tardomil
