// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/sessao_web.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "memoria/hora_do_dia.h"
#include "relatos/relato_eventos.h"
#include "relatos/sha256.h"
#include "relatos/traco_json.h"
#include "simulation/tabela_de_opcoes.h"
#include "simulation/valor_de_opcao.h"
#include "world/erro.h"
#include "world/texto_configuracao.h"

namespace tardomil {

namespace {

// The control the page names; a name no control has is the page's mistake.
const TNaCaixa& CaixaDaPagina(const std::string& nome) {
    if (const TNaCaixa* caixa = CaixaDeNome(nome)) return *caixa;
    throw EErro("caixa desconhecida: " + nome);
}

const TNoControle& ControleDaPagina(const std::string& nome) {
    if (const TNoControle* controle = ControleDeNome(nome)) return *controle;
    throw EErro("controle desconhecido: " + nome);
}

}  // namespace

// What a match tells as it runs: its event log and its trace.
struct TSessaoWeb::TRelatoDaPartida {
    std::ostringstream Eventos;
    TRelatoEventos Relato{Eventos};
    std::ostringstream Traco;
    TTracoJson TracoJson{Traco};
    // Where the match comes from, for its trace; the events' digest comes at its end.
    TProcedenciaDoTraco Procedencia;
};

TSessaoWeb::TSessaoWeb() { janela_.GuardaMensagens = false; }

// A command under way is released with the session, before the window it works on.
TSessaoWeb::~TSessaoWeb() {
    atualizacao_.reset();
    partida_.reset();
}

void TSessaoWeb::DefineCaixa(const std::string& nome, bool marcada) {
    janela_.Caixas[CaixaDaPagina(nome).Qual] = marcada;
}

bool TSessaoWeb::Caixa(const std::string& nome) const { return janela_.Caixas.at(CaixaDaPagina(nome).Qual); }

void TSessaoWeb::DefineControle(const std::string& nome, int32_t posicao) {
    const TNoControle& controle = ControleDaPagina(nome);
    janela_.Controles[controle.Qual] = std::clamp(posicao, controle.Minimo, controle.Maximo);
}

int32_t TSessaoWeb::Controle(const std::string& nome) const {
    return janela_.Controles.at(ControleDaPagina(nome).Qual);
}

void TSessaoWeb::DefineTexto(const std::string& texto) { janela_.Configuracao = DivideLinhas(texto); }

std::string TSessaoWeb::Texto() const { return JuntaLinhas(janela_.Configuracao); }

bool TSessaoWeb::IniciarSimulacao() {
    if (EmCurso()) return false;
    janela_.Relogio = semente_ ? *semente_ : HoraDoDiaMs();
    relato_ = std::make_unique<TRelatoDaPartida>();
    relato_->Procedencia.Texto = janela_.Configuracao;
    relato_->Procedencia.Argumentos = ArgumentosDaPartida(OpcoesDaJanela());
    relato_->Procedencia.Semente = janela_.Relogio;
    // The trace is written as the searches end, but the record keeps their detail as
    // well: the inspector reads it.
    const int64_t guardadas = registro_.EscolhasGuardadas;
    relato_->TracoJson.Acompanha(registro_);
    registro_.EscolhasGuardadas = guardadas;
    janela_.Ouvinte = &relato_->Relato;
    OpcoesPartida opcoes;
    opcoes.Registro = &registro_;
    opcoes.LimiteBusca = limiteBusca_;
    opcoes.AposBusca = [relato = &relato_->Relato](const TBuscaA& busca) { relato->BuscaFeita(busca); };
    partida_.emplace(BStartClick(janela_, std::move(opcoes)));
    return true;
}

bool TSessaoWeb::AtualizarCampo() {
    if (atualizacao_) return false;
    atualizacao_.emplace(BtnSalvarClick(janela_, &registro_));
    return true;
}

bool TSessaoWeb::AbreArquivo(const std::string& bytes) {
    if (atualizacao_) return false;
    janela_.Configuracao = DivideLinhas(Latin1ParaUtf8(bytes));
    atualizacao_.emplace(tardomil::AtualizarCampo(janela_, &registro_));
    return true;
}

std::optional<TEspera> TSessaoWeb::Continua() {
    // A field update clicked during a match runs to its end before the match goes on.
    if (atualizacao_) {
        if (const TEspera* espera = atualizacao_->Continua()) {
            janela_.Atende(*espera);
            return *espera;
        }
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
    const ResultadoPartida resultado = partida_->Resultado();
    partida_.reset();
    relato_->Relato.Terminou(resultado);
    eventos_ = relato_->Eventos.str();
    relato_->Procedencia.Sha256DosEventos = Sha256(eventos_);
    relato_->TracoJson.Termina(registro_, resultado, &relato_->Procedencia);
    registro_.AoCompletar = nullptr;
    janela_.Ouvinte = nullptr;
    traco_ = relato_->Traco.str();
    relato_.reset();
}

std::optional<std::string> TSessaoWeb::ArquivoParaSalvar(const std::string& texto) const {
    return ConteudoDoArquivo(DivideLinhas(texto, QuebraFinal::AbreUmaLinha));
}

std::string TSessaoWeb::Redesenha() {
    if (EmCurso()) return "";
    auto atualizacao = tardomil::AtualizarCampo(janela_, &registro_);
    // Its only waits are its message or its error box, shown beside the text instead.
    std::string aviso;
    while (const TEspera* espera = atualizacao.Continua()) aviso = espera->Texto;
    return aviso;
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
    if (EmCurso()) return false;
    try {
        TCenaEditavel cena(janela_.Configuracao, janela_.Caixas.at(Caixa::CBGoleiro));
        if (!std::forward<Edicao>(edicao)(cena)) return false;
        janela_.Configuracao = cena.Linhas();
    } catch (const EErro&) {
        return false;
    }
    Redesenha();
    return true;
}

bool TSessaoWeb::Desloca(const EntidadeNaCena& entidade, int32_t dx, int32_t dy) {
    return Edita([&](TCenaEditavel& cena) {
        cena.Desloca(entidade, dx, dy);
        return true;
    });
}

bool TSessaoWeb::AdicionaAdversario(int32_t X, int32_t Y) {
    return Edita([&](TCenaEditavel& cena) { return cena.AdicionaAdversario(X, Y); });
}

bool TSessaoWeb::RemoveAdversario(const EntidadeNaCena& adversario) {
    return Edita([&](TCenaEditavel& cena) {
        cena.RemoveAdversario(adversario);
        return true;
    });
}

bool TSessaoWeb::DefineVelocidade(const EntidadeNaCena& adversario, int32_t dx, int32_t dy) {
    return Edita([&](TCenaEditavel& cena) {
        cena.DefineVelocidade(adversario, dx, dy);
        return true;
    });
}

TLinkLido TSessaoWeb::AbreLink(const std::string& consulta) {
    TLinkLido lido = LeLink(consulta);
    if (!lido.Erro.empty()) return lido;
    janela_.DefineOpcoes(lido.Opcoes);
    semente_ = lido.Opcoes.Semente;
    limiteBusca_ = lido.Opcoes.LimiteBusca;
    return lido;
}

TOpcoesEscolhidas TSessaoWeb::OpcoesDaJanela() const {
    TOpcoesEscolhidas opcoes;
    opcoes.Caixas = janela_.Caixas;
    opcoes.Controles = janela_.Controles;
    opcoes.Timeout = janela_.Timeout;
    opcoes.Semente = semente_;
    opcoes.LimiteBusca = limiteBusca_;
    return opcoes;
}

TLinkEscrito TSessaoWeb::Link(const std::string& endereco, const std::string& cena) const {
    return EscreveLink(endereco, cena, OpcoesDaJanela());
}

}  // namespace tardomil
