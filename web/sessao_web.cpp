#include "web/sessao_web.h"

#include <algorithm>
#include <sstream>
#include <utility>
#include <variant>

#include "janela/comando.h"
#include "janela/erro.h"
#include "runner/relato_eventos.h"
#include "runner/simulador.h"
#include "runner/traco_json.h"
#include "simulation/comandos_edicao.h"
#include "simulation/partida.h"
#include "world/texto_configuracao.h"

namespace tardomil {

namespace {

struct NomeDaCaixa {
    const char* nome;
    enum Caixa caixa;
};

constexpr NomeDaCaixa kCaixas[] = {
    {"CBPlan", Caixa::CBPlan},
    {"CBPassoAPasso", Caixa::CBPassoAPasso},
    {"CBRastroRobo", Caixa::CBRastroRobo},
    {"CBRastroAdversario", Caixa::CBRastroAdversario},
    {"CBRastroBola", Caixa::CBRastroBola},
    {"CBRastroGoleiro", Caixa::CBRastroGoleiro},
    {"CBAdversario", Caixa::CBAdversario},
    {"CBProtetor", Caixa::CBProtetor},
    {"CBAtaque", Caixa::CBAtaque},
    {"CBPoschute", Caixa::CBPoschute},
    {"CBGoleiro", Caixa::CBGoleiro},
};

struct NomeDoControle {
    const char* nome;
    enum Controle controle;
    int32_t minimo;
    int32_t maximo;
};

constexpr NomeDoControle kControles[] = {
    {"ScrollBarVelocidade", Controle::ScrollBarVelocidade, 40, 400},
    {"ScrollBola", Controle::ScrollBola, 1, 3},
    {"SpinEdit1", Controle::SpinEdit1, 1, 20},
};

enum Caixa CaixaDeNome(const std::string& nome) {
    for (const NomeDaCaixa& caixa : kCaixas)
        if (nome == caixa.nome) return caixa.caixa;
    throw EErro("caixa desconhecida: " + nome);
}

const NomeDoControle& ControleDeNome(const std::string& nome) {
    for (const NomeDoControle& controle : kControles)
        if (nome == controle.nome) return controle;
    throw EErro("controle desconhecido: " + nome);
}

// The page's text area breaks lines with "\n" alone.
std::vector<std::string> LinhasDoTextoDaPagina(const std::string& texto) {
    std::vector<std::string> linhas;
    std::string linha;
    std::istringstream entrada(texto);
    while (std::getline(entrada, linha)) linhas.push_back(linha);
    return linhas;
}

}  // namespace

TSessaoWeb::TSessaoWeb() {
    janela_.GuardaMensagens = false;
    campo_.fill(clGreen);
}

void TSessaoWeb::DefineCaixa(const std::string& nome, bool marcada) { janela_.Caixas[CaixaDeNome(nome)] = marcada; }

bool TSessaoWeb::Caixa(const std::string& nome) const { return janela_.Caixas.at(CaixaDeNome(nome)); }

void TSessaoWeb::DefineControle(const std::string& nome, int32_t posicao) {
    const NomeDoControle& controle = ControleDeNome(nome);
    janela_.Controles[controle.controle] = std::clamp(posicao, controle.minimo, controle.maximo);
}

int32_t TSessaoWeb::Controle(const std::string& nome) const {
    return janela_.Controles.at(ControleDeNome(nome).controle);
}

void TSessaoWeb::DefineTexto(const std::string& texto) { janela_.Configuracao = LinhasDoTextoDaPagina(texto); }

std::string TSessaoWeb::Texto() const {
    std::string texto;
    for (size_t i = 0; i < janela_.Configuracao.size(); ++i) texto += (i ? "\n" : "") + janela_.Configuracao[i];
    return texto;
}

// Runs a command straight through on the window without a screen, keeping what it
// shows in stretches for Continua.
template <typename Comando>
void TSessaoWeb::Grava(Comando&& comando) {
    TGravadorEsperas gravador(janela_.Ouvinte);
    janela_.Ouvinte = &gravador;
    std::forward<Comando>(comando)();
    janela_.Ouvinte = nullptr;
    trechos_ = std::move(gravador.Trechos);
    emCurso_ = true;
}

void TSessaoWeb::JogaPartida(std::optional<int64_t> pararNosEventos) {
    janela_.Relogio = relogioInicial_;
    janela_.GoleiroAtivo = goleiroInicial_;
    janela_.Configuracao = linhasDaPartida_;
    janela_.EventosProcessados = 0;
    if (pararNosEventos)
        janela_.AoProcessarEventos = [this, vez = *pararNosEventos] {
            if (janela_.EventosProcessados == vez) janela_.FimDeJogo = true;
        };

    std::ostringstream eventos;
    TRelatoEventos relato(eventos);
    std::ostringstream traco;
    TTracoJson tracoJson(traco);
    tracoJson.Acompanha(registro_);
    OpcoesPartida opcoes;
    opcoes.Registro = &registro_;
    opcoes.LimiteBusca = limiteBusca_;
    opcoes.AposBusca = [&relato](const TBuscaA& busca) { relato.BuscaFeita(busca); };

    janela_.Ouvinte = &relato;
    ResultadoPartida resultado{};
    Grava([&] { resultado = BStartClick(janela_, opcoes); });
    relato.Terminou(resultado);
    tracoJson.Termina(registro_, resultado);
    registro_.AoCompletar = nullptr;
    janela_.AoProcessarEventos = nullptr;
    eventos_ = eventos.str();
    traco_ = traco.str();
    partidaEmCurso_ = true;
}

bool TSessaoWeb::IniciarSimulacao() {
    if (emCurso_) return false;
    relogioInicial_ = semente_ ? *semente_ : HoraDoDiaMs();
    goleiroInicial_ = janela_.GoleiroAtivo;
    linhasDaPartida_ = janela_.Configuracao;
    trechosMostrados_ = 0;
    eventosMostrados_ = 0;
    JogaPartida(std::nullopt);
    return true;
}

bool TSessaoWeb::AtualizarCampo() {
    if (emCurso_) return false;
    Grava([this] { tardomil::BtnSalvarClick(janela_, &registro_); });
    return true;
}

bool TSessaoWeb::AbreArquivo(const std::string& bytes) {
    if (emCurso_) return false;
    janela_.Configuracao = DivideLinhas(Latin1ParaUtf8(bytes));
    Grava([this] { ExecutaComando(janela_, [this] { tardomil::AtualizarCampo(janela_, &registro_); }); });
    return true;
}

std::optional<EsperaWeb> TSessaoWeb::Continua() {
    if (trechos_.empty()) {
        emCurso_ = partidaEmCurso_ = false;
        return std::nullopt;
    }
    TrechoWeb trecho = std::move(trechos_.front());
    trechos_.pop_front();
    ++trechosMostrados_;
    for (const PinturaWeb& pintura : trecho.Pinturas) {
        if (pintura.Limpa)
            campo_.fill(clGreen);
        else
            campo_[static_cast<size_t>(pintura.X * TJanela::Linhas + pintura.Y)] = pintura.Cor;
    }
    if (trecho.Espera && trecho.Espera->Tipo == EsperaWeb::TTipo::Eventos) ++eventosMostrados_;
    if (!trecho.Espera) emCurso_ = partidaEmCurso_ = false;
    return trecho.Espera;
}

void TSessaoWeb::FimDeJogo() {
    janela_.FimDeJogo = true;
    if (!partidaEmCurso_) return;
    // The match was played ahead of the page: play it again, stopped where the click
    // reaches it (the page's next wait for events), and go on from the page's stretch.
    const size_t mostrados = trechosMostrados_;
    JogaPartida(eventosMostrados_ + 1);
    for (size_t i = 0; i < mostrados && !trechos_.empty(); ++i) trechos_.pop_front();
    trechosMostrados_ = mostrados;
}

std::optional<std::string> TSessaoWeb::ArquivoParaSalvar(const std::string& texto) const {
    // Every line, the empty one after a final break included, so that the break is
    // written too.
    std::vector<std::string> linhas(1);
    for (char c : texto) {
        if (c == '\n')
            linhas.emplace_back();
        else
            linhas.back() += c;
    }
    return ConteudoDoArquivo(linhas);
}

void TSessaoWeb::MostraJanela() {
    for (int32_t X = 0; X < TJanela::Colunas; ++X)
        for (int32_t Y = 0; Y < TJanela::Linhas; ++Y)
            campo_[static_cast<size_t>(X * TJanela::Linhas + Y)] = janela_.Cor(X, Y);
}

std::string TSessaoWeb::Redesenha() {
    if (emCurso_) return "";
    std::vector<std::string> mensagens;
    janela_.AoMostrarMensagem = [&mensagens](const std::string& texto) { mensagens.push_back(texto); };
    std::string aviso;
    try {
        tardomil::AtualizarCampo(janela_, &registro_);
    } catch (const EErro& erro) {
        aviso = TextoDaCaixaDeErro(erro.what());
    }
    janela_.AoMostrarMensagem = nullptr;
    if (aviso.empty() && !mensagens.empty()) aviso = mensagens.back();
    MostraJanela();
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
    if (emCurso_) return false;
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

std::string TSessaoWeb::AplicaArgumentos(const std::vector<std::string>& argumentos) {
    std::vector<std::string> comArquivo = argumentos;
    comArquivo.emplace_back("-");
    const LinhaDeComando linha = AnalisaArgumentos(comArquivo);
    if (const auto* erro = std::get_if<ErroDeUso>(&linha)) return erro->Mensagem;
    const auto* opcoes = std::get_if<OpcoesSimulador>(&linha);
    if (!opcoes) return "o link pede a ajuda do tardomil-sim, que não cabe numa página";
    if (opcoes->Atualizar || opcoes->Eventos || opcoes->PararApos || opcoes->Partidas || opcoes->Tarefas ||
        opcoes->Csv || opcoes->Traco)
        return "o link traz uma opção do tardomil-sim que não é da janela";
    for (const auto& [caixa, marcada] : opcoes->Caixas) janela_.Caixas[caixa] = marcada;
    for (const auto& [controle, posicao] : opcoes->Controles) janela_.Controles[controle] = posicao;
    if (opcoes->Timeout) janela_.Timeout = *opcoes->Timeout;
    semente_ = opcoes->Semente;
    limiteBusca_ = opcoes->LimiteBusca;
    return "";
}

std::vector<OpcaoEscrita> TSessaoWeb::OpcoesDoLink() const {
    const TJanelaMemoria padrao;
    OpcoesSimulador opcoes;
    for (const auto& [caixa, marcada] : janela_.Caixas)
        if (padrao.Caixas.at(caixa) != marcada) opcoes.Caixas[caixa] = marcada;
    for (const auto& [controle, posicao] : janela_.Controles)
        if (padrao.Controles.at(controle) != posicao) opcoes.Controles[controle] = posicao;
    if (janela_.Timeout != padrao.Timeout) opcoes.Timeout = janela_.Timeout;
    opcoes.Semente = semente_;
    opcoes.LimiteBusca = limiteBusca_;
    return OpcoesEscritas(opcoes);
}

}  // namespace tardomil
