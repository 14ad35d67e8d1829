// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/modelo_inspetor.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "inspecao/caminho.h"
#include "inspecao/grafico_buscas.h"
#include "inspecao/textos.h"
#include "simulation/busca_repetida.h"

namespace tardomil {

namespace {

// A route counts its starting cell, so the steps are one fewer than its cells, and an empty route
// gives 0.
std::string Desfecho(const TBuscaNaPartida& busca) {
    if (busca.Busca.Fim != FimDaBusca::Rota) return std::string(NomeDoDesfecho(busca.Busca.Fim));
    const int64_t passos = busca.Busca.Rota.empty() ? 0 : static_cast<int64_t>(busca.Busca.Rota.size()) - 1;
    return Formata(Tr("Rota de %1"), Quantidade(passos, "%1 passo", "%1 passos"));
}

// The searches of a ball's flight, numbered within their cycle from 1.
int32_t NumeroNoVoo(const std::vector<TBuscaNaPartida>& buscas, int32_t indice) {
    // Counts backwards from the search itself while the entries belong to a flight in the same
    // cycle. If searches 5, 6 and 7 are such a run, search 7 gets number 3. A search that is not
    // in a flight gives 0.
    int32_t numero = 0;
    for (int32_t i = indice; i >= 0 && buscas[static_cast<size_t>(i)].Voo &&
                             buscas[static_cast<size_t>(i)].Ciclo == buscas[static_cast<size_t>(indice)].Ciclo;
         --i)
        ++numero;
    return numero;
}

// The cell an arrow moves the described cell to, from (0, 0).
std::optional<TEstado> PassoDaSeta(std::string_view tecla) {
    // Rows grow downwards, so the up arrow takes 1 from Y.
    if (tecla == "ArrowLeft") return TEstado{-1, 0};
    if (tecla == "ArrowRight") return TEstado{1, 0};
    if (tecla == "ArrowUp") return TEstado{0, -1};
    if (tecla == "ArrowDown") return TEstado{0, 1};
    return std::nullopt;
}

// Another search, or another scene: all that is shown of it is new.
constexpr TMudancas OutraBusca{.Busca = true, .Escolha = true, .Camada = true, .Marcas = true};

}  // namespace

// Catches up with whatever the record already holds, so the model is ready to be asked before the
// first change is announced.
TModeloInspetor::TModeloInspetor(const TRegistroPartida& registro) : registro_(registro) { RegistroMudou(); }

// The record only grows, or starts over: its table gains rows, and what is shown may
// be the scene just loaded, or a search that let its detail go.
void TModeloInspetor::RegistroMudou() {
    mudancas_.Buscas = true;
    // A different run number means the searches held so far are gone. The choice, the sentences
    // and the player's position all refer to them, so they are dropped together, and the model
    // goes back to following the latest search.
    if (registro_.Execucoes() != execucao_) {
        execucao_ = registro_.Execucoes();
        busca_ = -1;
        acompanha_ = true;
        explicacoes_.clear();
        mudancas_ |= reprodutor_.Carrega({});
        mudancas_ |= reprodutor_.EscolheTempo(0);
    }
    // The stored sentences are in the language they were made in, so a change of language empties
    // the list and the loop below makes them all again.
    if (idiomaDasExplicacoes_ != IdiomaAtual()) {
        idiomaDasExplicacoes_ = IdiomaAtual();
        explicacoes_.clear();
    }
    // Each sentence is made while the search still holds its detail.
    while (static_cast<int32_t>(explicacoes_.size()) < NumBuscas())
        explicacoes_.push_back(ExplicaBusca(registro_.Buscas()[explicacoes_.size()]));
    // While following, a new search is chosen as soon as it appears. EscolheBusca prepares the
    // scene and composes the view itself, so nothing is left to do here.
    if (acompanha_ && NumBuscas() > 0 && busca_ != NumBuscas() - 1) {
        EscolheBusca(NumBuscas() - 1);
        return;
    }
    TMudancas mudancas = OutraBusca;
    // If the shown search has let its picks go, the player may stand at a pick that is no longer
    // there. Loading the present list brings it back within range before anything reads its
    // position.
    if (reprodutor_.Escolha() >= NumEscolhas()) mudancas |= reprodutor_.Carrega(Escolhas());
    PreparaCena();
    Segue(mudancas);
}

// A search that let its detail go since its sentence was made is told anew in the
// shorter sentence its line keeps.
void TModeloInspetor::IdiomaMudou() {
    // Clearing verificada_ makes Verifica run again although the search is the same, since its
    // findings hold sentences in the former language. That run also resets the current finding,
    // which is put back below if the same search is still the one checked.
    const std::pair<int64_t, int32_t> verificada = std::exchange(verificada_, {-1, -1});
    const int32_t achado = achado_;
    RegistroMudou();
    if (verificada_ == verificada) achado_ = achado;
    mudancas_ = TMudancas::Todas();
}

// Returns the changes gathered since the last call and clears them, so each change is handed out
// once. A second caller would miss what the first one took.
TMudancas TModeloInspetor::TomaMudancas() { return std::exchange(mudancas_, TMudancas{}); }

int32_t TModeloInspetor::NumBuscas() const { return static_cast<int32_t>(registro_.Buscas().size()); }

// Nothing while the model has not caught up with a new run.
const TBuscaNaPartida* TModeloInspetor::Busca() const {
    // The run number is compared because busca_ may be a valid index into the new run's list and
    // yet mean a search of the old one.
    if (busca_ < 0 || busca_ >= NumBuscas() || execucao_ != registro_.Execucoes()) return nullptr;
    return &registro_.Buscas()[static_cast<size_t>(busca_)];
}

std::optional<TComparacaoBusca> TModeloInspetor::Comparacao() const {
    const TBuscaNaPartida* busca = Busca();
    if (!busca) return std::nullopt;
    // The variant the match was played with comes first if it has an expression. Otherwise the
    // expression written in the planner's settings is used, if the model follows any, and without
    // either the comparison gets no such variant.
    std::optional<TVariantePlanejador> daAluna;
    if (registro_.Variante().Expressao)
        daAluna = registro_.Variante();
    else if (planejamento_)
        daAluna = planejamento_->ExpressaoEscrita();
    return ComparaPlanejadores(*busca, LimiteBuscaPadrao, daAluna);
}

// Keeps the pointer and not a copy, so the object must live until another call replaces it. A null
// pointer is allowed and ends the following.
void TModeloInspetor::AcompanhaPlanejamento(const TEscolhaDoPlanejador* escolha) {
    planejamento_ = escolha;
    PlanejamentoMudou();
}

// The text about the planner and the comparison read the settings when asked, so announcing a
// change is enough.
void TModeloInspetor::PlanejamentoMudou() { mudancas_.Busca = true; }

std::string TModeloInspetor::Planejador() const {
    // Without settings to follow, the next match is taken to use the default variant. Before the
    // first search just that one is named, and afterwards both are named if they differ.
    const TVariantePlanejador proxima = planejamento_ ? planejamento_->Variante() : TVariantePlanejador{};
    if (NumBuscas() == 0) return Formata(Tr("Planejador da próxima partida: %1."), NomeDaVariante(proxima));
    if (proxima == registro_.Variante()) return Formata(Tr("Planejador: %1."), NomeDaVariante(registro_.Variante()));
    return Formata(Tr("Planejador: %1; a próxima partida usa %2."), NomeDaVariante(registro_.Variante()),
                   NomeDaVariante(proxima));
}

// Checks a search once for each pair of run and search, so the repeated calls from PreparaCena
// cost nothing while the choice stands. A new check sets the current finding to -1, meaning none
// visited yet.
void TModeloInspetor::Verifica() {
    const std::pair<int64_t, int32_t> escolhida{execucao_, busca_};
    if (escolhida == verificada_) return;
    verificada_ = escolhida;
    achado_ = -1;
    verificacao_ = Busca() ? VerificaBusca(*Busca(), registro_.Variante()) : TVerificacaoDaBusca{};
    // Each state once, with both its kinds: a state leaves by up to nine moves.
    achadosNaCamada_.clear();
    for (const TLugarDoAchado& lugar : verificacao_.Lugares) {
        // Findings of this kind get no mark on the field. They stay in verificacao_.Lugares, so
        // ProximoAchado still visits them.
        if (lugar.Tipo == TipoDoAchado::ForaDaFaixa) continue;
        const auto tempo = static_cast<size_t>(lugar.Estado.Tempo);
        if (tempo >= achadosNaCamada_.size()) achadosNaCamada_.resize(tempo + 1);
        const bool consistencia = lugar.Tipo == TipoDoAchado::NaoConsistente;
        // Each entry starts with exactly one of its two flags set, and the merge below joins them
        // when both kinds fall on one state.
        achadosNaCamada_[tempo].push_back({lugar.Estado.Celula, !consistencia, consistencia});
    }
    auto antes = [](const TCelulaAchada& a, const TCelulaAchada& b) {
        return std::tie(a.Celula.X, a.Celula.Y) < std::tie(b.Celula.X, b.Celula.Y);
    };
    // Sorting brings equal cells side by side, so one pass can merge them. Entries for (3, 2) not
    // admissible, (1, 5) not admissible and (3, 2) not consistent become (1, 5) and a single (3,
    // 2) with both flags.
    for (std::vector<TCelulaAchada>& camada : achadosNaCamada_) {
        std::sort(camada.begin(), camada.end(), antes);
        std::vector<TCelulaAchada> unicos;
        for (const TCelulaAchada& achado : camada) {
            if (unicos.empty() || !(unicos.back().Celula == achado.Celula)) {
                unicos.push_back(achado);
                continue;
            }
            unicos.back().NaoAdmissivel |= achado.NaoAdmissivel;
            unicos.back().NaoConsistente |= achado.NaoConsistente;
        }
        camada = std::move(unicos);
    }
}

// Relies on Achados having its sentences at the same indices as Lugares has its places. Before any
// finding is visited achado_ is -1, and the first sentence is shown.
std::string TModeloInspetor::FraseDoAchado() const {
    if (verificacao_.Lugares.empty()) return "";
    return verificacao_.Achados[static_cast<size_t>(std::max(achado_, 0))];
}

void TModeloInspetor::ProximoAchado() {
    if (verificacao_.Lugares.empty()) return;
    // From -1 the first call goes to finding 0, and after the last one it starts again at 0. The
    // empty list was ruled out above, as the remainder by zero would be undefined.
    achado_ = (achado_ + 1) % static_cast<int32_t>(verificacao_.Lugares.size());
    const TLugarDoAchado& lugar = verificacao_.Lugares[static_cast<size_t>(achado_)];
    TMudancas mudancas = reprodutor_.EscolhePasso(lugar.Escolha, Escolhas());
    // The time is set after the pick, so that the finding's own layer is the last one asked for.
    mudancas |= reprodutor_.EscolheTempo(lugar.Estado.Tempo);
    // Two findings may share a pick and a layer, in which case the player reports no movement. The
    // sentence still changes, so the search's part is marked as changed regardless.
    mudancas.Busca = true;
    Segue(mudancas);
}

// The stored sentence is used while both the run and the language match. Otherwise it is made on
// the spot from the record, which may give the shorter form if the search's detail has been
// dropped.
std::string TModeloInspetor::ExplicacaoDe(int32_t indice) const {
    if (execucao_ == registro_.Execucoes() && idiomaDasExplicacoes_ == IdiomaAtual() &&
        indice < static_cast<int32_t>(explicacoes_.size()))
        return explicacoes_[static_cast<size_t>(indice)];
    return ExplicaBusca(registro_.Buscas().at(static_cast<size_t>(indice)));
}

// An index beyond the list throws std::out_of_range, from the call to at.
TLinhaDeCiclo TModeloInspetor::Linha(int32_t indice) const {
    const TBuscaNaPartida& busca = registro_.Buscas().at(static_cast<size_t>(indice));
    TLinhaDeCiclo linha;
    linha.Ciclo = std::to_string(busca.Ciclo);
    // In a flight the cycle alone would not tell its searches apart, so the second one of cycle 6
    // reads "6 · voo 2".
    if (busca.Voo) linha.Ciclo = Formata(Tr("%1 · voo %2"), linha.Ciclo, NumeroNoVoo(registro_.Buscas(), indice));
    linha.Robo = TextoDaCelula(busca.Cena.Robo);
    linha.Escolhas = busca.Escolhas;
    linha.Abertos = busca.AbertosNoFim;
    linha.Desfecho = Desfecho(busca);
    linha.Explicacao = FraseDaBusca(indice);
    linha.Fim = busca.Busca.Fim;
    return linha;
}

// A match has one flight at most, the last thing it does: "v2" names its second search.
std::string TModeloInspetor::RotuloCurto(int32_t indice) const {
    const TBuscaNaPartida& busca = registro_.Buscas().at(static_cast<size_t>(indice));
    if (!busca.Voo) return std::to_string(busca.Ciclo);
    return Formata(Tr("v%1"), NumeroNoVoo(registro_.Buscas(), indice));
}

// The chosen search is marked in the text itself, so a label such as v2 becomes [v2].
std::string TModeloInspetor::RotuloNoGrafico(int32_t indice) const {
    std::string rotulo = RotuloCurto(indice);
    if (indice != busca_) return rotulo;
    rotulo.insert(rotulo.begin(), '[');
    rotulo += ']';
    return rotulo;
}

void TModeloInspetor::EscolheBusca(int32_t indice) {
    // With 4 searches an index of 99 gives 3, and any negative one gives -1, no search. With no
    // searches both bounds are -1, which clamp accepts.
    busca_ = std::clamp(indice, int32_t{-1}, NumBuscas() - 1);
    // Choosing the last search resumes following new ones, and choosing an earlier one stops it,
    // so that a running match does not pull the view away.
    acompanha_ = busca_ == NumBuscas() - 1;
    // The grid, the marks and the measure must belong to the new search before Segue replays its
    // picks and composes the cells.
    PreparaCena();
    TMudancas mudancas = reprodutor_.Carrega(Escolhas());
    Segue(mudancas |= OutraBusca);
}

bool TModeloInspetor::DetalheDescartado() const { return Busca() && Busca()->DetalheDescartado; }

std::string TModeloInspetor::Explicacao() const { return Busca() ? FraseDaBusca(busca_) : SemEscolha(); }

// A load that read only the first line explains every search it led to; an error box
// that ended the match follows its last search.
std::string TModeloInspetor::FraseDaBusca(int32_t indice) const {
    // The pieces are full sentences joined by a space, and the helper skips the empty ones, so no
    // stray space is left when the load read on.
    std::string frase = ExplicacaoDe(indice);
    auto acrescenta = [&frase](const std::string& outra) {
        if (outra.empty()) return;
        frase += ' ';
        frase += outra;
    };
    acrescenta(ExplicaLeitura(registro_.Leitura()));
    // The error closed the match, so it is told with the last search and not with the earlier
    // ones.
    if (!registro_.ErroMostrado().empty() && indice == NumBuscas() - 1)
        acrescenta(ExplicaErroDaPartida(registro_.ErroMostrado()));
    return frase;
}

// What the window says while no search is chosen: the error the main window showed, a
// scene the match refused (the main window said "Configuração Inválida"), a first line
// that stopped the load, nothing loaded, or a scene ready to play.
std::string TModeloInspetor::SemEscolha() const {
    // The order sets which reason wins. An error is told even if there is a scene, and a scene
    // without kick positions is told before a fault in the first line.
    if (!registro_.ErroMostrado().empty())
        return Formata(Tr("A janela principal mostrou o erro: %1"), registro_.ErroMostrado());
    if (const TCenaRegistrada* cena = Cena()) {
        if (cena->Alvos.empty())
            return std::string(
                Tr("Configuração Inválida: a cena não tem posição de chute, então nenhuma busca foi feita."));
        if (const std::string leitura = ExplicaLeitura(registro_.Leitura()); !leitura.empty()) return leitura;
        return std::string(Tr("Cena carregada, antes de qualquer busca."));
    }
    return std::string(Tr("Nenhuma partida ainda: inicie uma simulação ou atualize o campo."));
}

std::vector<TRecusaVista> TModeloInspetor::Recusas() const {
    std::vector<TRecusaVista> vistas;
    if (!Busca()) return vistas;
    // Counted again from the record at each call, in the order ContaRecusas gives. A search
    // without its picks gives an empty list.
    for (const TRecusaContada& recusa : ContaRecusas(Busca()->Busca))
        vistas.push_back(
            {recusa.Celula, recusa.Destino, recusa.Vezes, Maiuscula(std::string(Tr(TextoDoDestino(recusa.Destino))))});
    return vistas;
}

int32_t TModeloInspetor::NumEscolhas() const { return static_cast<int32_t>(Escolhas().size()); }

TReprodutor::TEscolhas TModeloInspetor::Escolhas() const {
    if (const TBuscaNaPartida* busca = Busca()) return busca->Busca.Escolhas;
    return {};
}

// Null before the first pick, and also when no search is chosen or its picks are gone. The methods
// that describe or mark a pick test this before they read it.
const TEscolhaRegistrada* TModeloInspetor::Escolha() const {
    const int32_t escolha = reprodutor_.Escolha();
    if (escolha < 0 || escolha >= NumEscolhas()) return nullptr;
    return &Escolhas()[static_cast<size_t>(escolha)];
}

// This and the next commands share one pattern: the player changes its state and returns what
// changed, and Segue brings the marks and the cells into line.
void TModeloInspetor::EscolhePasso(int32_t escolha) { Segue(reprodutor_.EscolhePasso(escolha, Escolhas())); }

void TModeloInspetor::EscolheTempo(int32_t tempo) { Segue(reprodutor_.EscolheTempo(tempo)); }

void TModeloInspetor::FixaCamada(bool fixa) { Segue(reprodutor_.FixaCamada(fixa)); }

void TModeloInspetor::PoeVelocidade(int32_t velocidade) { Segue(reprodutor_.PoeVelocidade(velocidade)); }

void TModeloInspetor::Executa(ComandoDoReprodutor comando) { Segue(reprodutor_.Executa(comando, Escolhas())); }

// Returns whether the key was used. With Shift the arrows move the described cell, and any other
// key is reported as unused instead of reaching the player, so the two sets of keys do not mix.
bool TModeloInspetor::Tecla(std::string_view tecla, bool shift) {
    if (shift) {
        const std::optional<TEstado> passo = PassoDaSeta(tecla);
        if (passo) MoveApontada(passo->X, passo->Y);
        return passo.has_value();
    }
    const std::optional<ComandoDoReprodutor> comando = ComandoDaTecla(tecla);
    if (comando) Executa(*comando);
    return comando.has_value();
}

// The player gets the current list at each tick, since the chosen search may have changed between
// two of them.
void TModeloInspetor::Tique() { Segue(reprodutor_.Tique(Escolhas())); }

// Scenes without a kick position give every cell the same H, which guides nothing.
std::string TModeloInspetor::GHF(int64_t g, double h) const {
    const TCenaRegistrada* cena = Cena();
    // Without kick positions the text leaves H and F out, and gives G alone.
    if (cena && cena->Alvos.empty()) return Formata(Tr("G = %1 (sem posição de chute, H não guia)"), g);
    return "G = " + std::to_string(g) + ", H = " + TextoDoNumero(h) +
           ", F = " + TextoDoNumero(static_cast<double>(g) + h);
}

std::string TModeloInspetor::DescricaoDaEscolha() const {
    if (!Escolha()) return SemEscolha();
    const TEscolhaRegistrada& escolha = *Escolha();
    const std::string abertos = Quantidade(escolha.TamanhoAbertos, "%1 nó", "%1 nós");
    // A negative Pai marks the pick the search started from, which has no parent to name. Picks
    // are numbered from 0, so a search of 17 picks reads "de 0 a 16".
    if (escolha.Pai < 0)
        return Formata(Tr("Escolha %1 de 0 a %2 (t = %3): %4, %5; início; lista aberta depois: %6."),
                       reprodutor_.Escolha(), NumEscolhas() - 1, escolha.Noh.G, TextoDaCelula(escolha.Noh.Celula),
                       GHF(escolha.Noh.G, escolha.Noh.H), abertos);
    return Formata(Tr("Escolha %1 de 0 a %2 (t = %3): %4, %5; pai: escolha %6; lista aberta depois: %7."),
                   reprodutor_.Escolha(), NumEscolhas() - 1, escolha.Noh.G, TextoDaCelula(escolha.Noh.Celula),
                   GHF(escolha.Noh.G, escolha.Noh.H), escolha.Pai, abertos);
}

// Returns a copy, so the caller's list does not change when the player moves on.
std::vector<TNohRegistrado> TModeloInspetor::FrenteDosAbertos() const {
    return Escolha() ? Escolha()->FrenteDosAbertos : std::vector<TNohRegistrado>{};
}

std::vector<TCandidatoVisto> TModeloInspetor::Candidatos() const {
    std::vector<TCandidatoVisto> vistos;
    if (!Escolha()) return vistos;
    for (const TCandidatoRegistrado& c : Escolha()->Candidatos)
        vistos.push_back(
            {c.Celula, EhMantido(c.Destino), c.Destino, Maiuscula(std::string(Tr(TextoDoDestino(c.Destino))))});
    return vistos;
}

void TModeloInspetor::MostraRotaFinal(bool mostra) {
    rotaSempre_ = mostra;
    // Neither the pick nor the layer moves, but the route's marks and the waits depend on this
    // switch, so the cells have to be composed again.
    Segue({.Marcas = true});
}

// A cell outside the grid is an error of the caller and throws. Code that may meet such cells asks
// vistas_.Em and tests for null instead.
const TVistaCelula& TModeloInspetor::Vista(int32_t x, int32_t y) const {
    const TVistaCelula* vista = vistas_.Em(x, y);
    if (!vista) throw std::out_of_range("célula fora da grade do inspetor");
    return *vista;
}

// Gives 0 while no pick is shown, so a user of the scale must expect a maximum of 0.
int32_t TModeloInspetor::CalorMaximo() const { return Escolha() ? marcas_.CalorMaximo() : 0; }

TNosNaCamada TModeloInspetor::NosNaCamada() const {
    return Escolha() ? marcas_.Contagem(reprodutor_.Tempo()) : TNosNaCamada{};
}

const std::vector<TEstado>& TModeloInspetor::Rota() const {
    // The function returns a reference, so the empty case needs an object that outlives the call.
    static const std::vector<TEstado> nenhuma;
    // The route shows when the user asked for it, at the last pick, or when the detail was
    // dropped, as there are then no steps to play up to it.
    const bool mostra =
        rotaSempre_ || (NumEscolhas() > 0 && reprodutor_.Escolha() == NumEscolhas() - 1) || DetalheDescartado();
    return Busca() && mostra ? Busca()->Busca.Rota : nenhuma;
}

// The chosen search's own scene comes before the loaded one. The result is null if there is
// neither, and it points into the record, so it should be asked for again after the record
// changes.
const TCenaRegistrada* TModeloInspetor::Cena() const {
    if (const TBuscaNaPartida* busca = Busca()) return &busca->Cena;
    return registro_.Cena() ? &*registro_.Cena() : nullptr;
}

// Measures with the scene and variant that PreparaCena last gave to medida_, so it must not be
// called for a scene that has not been prepared.
double TModeloInspetor::Heuristica(const TEstado& celula, int32_t tempo) const { return medida_.Mede(celula, tempo); }

std::string TModeloInspetor::DescricaoDaCelula(int32_t x, int32_t y) const {
    // Has to come before Vista, which throws for a cell outside the grid.
    if (!Cena() || !NaGrade(x, y)) return "";
    const TVistaCelula& vista = Vista(x, y);
    // The goal cell in the words the planner's refusals use.
    std::vector<std::string_view> presentes;
    if (!TJanela::DentroDoCampo(x, y)) presentes.push_back(Tr("fora do campo"));
    if (vista.Robo) presentes.push_back(Tr("robô"));
    if (vista.Bola) presentes.push_back(Tr("bola"));
    if (vista.Gol) presentes.push_back(Tr("gol"));
    if (vista.Goleiro) presentes.push_back(Tr("goleiro"));
    if (vista.Alvo) presentes.push_back(Tr("posição de chute"));
    if (vista.Objetivo) presentes.push_back(Tr(TextoDoDestino(DestinoCandidato::Objetivo)));
    if (vista.Adversario) presentes.push_back(Tr("adversário previsto"));
    const int32_t tempo = reprodutor_.Tempo();
    std::string texto;
    // Each item leaves a comma behind it, which leads into the phrase about the node. That phrase
    // is there in all three cases of the switch, so the text does not end in a comma.
    for (const std::string_view presente : presentes) (texto += presente) += ", ";
    switch (vista.Noh) {
        // The layer's time serves as G, because the nodes of layer t are those with G = t.
        case EstadoDoNoh::Fechado: texto += Formata(Tr("nó fechado, %1"), GHF(tempo, Heuristica({x, y}, tempo))); break;
        case EstadoDoNoh::Aberto: texto += Formata(Tr("nó aberto, %1"), GHF(tempo, Heuristica({x, y}, tempo))); break;
        case EstadoDoNoh::Nenhum: texto += Tr("nenhum nó nesta camada"); break;
    }
    if (vista.Candidato) {
        // Escolha can be read without a test here: the Candidato flag is set by MarcaCandidatos,
        // which Compoe runs just when there is a pick.
        const int64_t depois = Escolha()->Noh.G + 1;
        texto += "; ";
        if (EhMantido(vista.Destino))
            texto += Formata(Tr("candidato da escolha atual em t = %1: mantido"), depois);
        else
            texto += Formata(EhRecusa(vista.Destino) ? Tr("candidato da escolha atual em t = %1: recusado (%2)")
                                                     : Tr("candidato da escolha atual em t = %1: repetido (%2)"),
                             depois, Tr(TextoDoDestino(vista.Destino)));
    }
    // Left out when an opponent is also predicted here at the layer's own time, which the list
    // above has already said.
    if (vista.AdversarioDepois && !vista.Adversario) (texto += "; ") += Tr("adversário previsto em t + 1 da escolha");
    if (vista.Esperas > 0)
        (texto += "; ") += Formata(Tr("o robô espera %1 aqui"), Quantidade(vista.Esperas, "%1 passo", "%1 passos"));
    return Formata(Tr("Célula %1 em t = %2: %3."), TextoDaCelula(x, y), tempo, texto);
}

void TModeloInspetor::ApontaCelula(int32_t x, int32_t y) {
    // Pointing again at the same cell reports no change, so moving the mouse within a cell causes
    // no new drawing.
    if (!NaGrade(x, y) || apontada_ == TEstado{x, y}) return;
    apontada_ = TEstado{x, y};
    mudancas_.Marcas = true;
}

void TModeloInspetor::EsqueceApontada() {
    if (!apontada_) return;
    apontada_.reset();
    mudancas_.Marcas = true;
}

TEstado TModeloInspetor::NaGradeMaisProxima(int32_t x, int32_t y) const {
    const int32_t m = Margem();
    // The bounds are the field's widened by the margin on each side: with a margin of 2, an x of
    // -5 becomes -2, and one past the right edge becomes Colunas + 1.
    return {std::clamp(x, -m, TJanela::Colunas - 1 + m), std::clamp(y, -m, TJanela::Linhas - 1 + m)};
}

void TModeloInspetor::MoveApontada(int32_t dx, int32_t dy) {
    if (apontada_) {
        const TEstado destino = NaGradeMaisProxima(apontada_->X + dx, apontada_->Y + dy);
        ApontaCelula(destino.X, destino.Y);
        return;
    }
    // With no cell described yet, the first arrow does not move: it shows the picked cell, or the
    // robot's if there is no pick, or (0, 0) without a scene. The step counts from the second
    // arrow on.
    const TEstado inicio = Escolha() ? Escolha()->Noh.Celula : Cena() ? Cena()->Robo : TEstado{};
    const TEstado celula = NaGradeMaisProxima(inicio.X, inicio.Y);
    ApontaCelula(celula.X, celula.Y);
}

std::string TModeloInspetor::DescricaoDaApontada() const {
    // A cell may still be pointed at when the scene is gone, and the hint is shown then too.
    if (apontada_ && Cena()) return DescricaoDaCelula(apontada_->X, apontada_->Y);
    return std::string(
        Tr("Passe o mouse sobre o campo, toque numa célula ou use Shift e as setas para ver o que há em cada uma."));
}

std::string TModeloInspetor::ResumoDaCamada() const {
    const TNosNaCamada nos = NosNaCamada();
    std::string texto = Formata(Tr("Camada t = %1: %2, %3"), reprodutor_.Tempo(),
                                Quantidade(nos.Fechados, "%1 nó fechado", "%1 nós fechados"),
                                Quantidade(nos.Abertos, "%1 nó aberto", "%1 nós abertos"));
    // Nodes beyond the margin are also counted as off the field, so this case gives both numbers
    // and must be tested before the one for the field alone.
    if (nos.ForaDaMargem > 0)
        texto = Formata(Tr("%1 (%2 fora do campo, %3 além da margem)"), texto, nos.ForaDoCampo, nos.ForaDaMargem);
    else if (nos.ForaDoCampo > 0)
        texto = Formata(Tr("%1 (%2 fora do campo)"), texto, nos.ForaDoCampo);
    return reprodutor_.CamadaFixa() ? Formata(Tr("%1; camada fixada."), texto) : texto + ".";
}

// The described cell stays on the grid, whose margin may have shrunk.
void TModeloInspetor::PreparaCena() {
    // The grid comes first, because the marks take their size from it and the described cell is
    // brought back inside it. It is sized from all the picks of the search, so it does not change
    // while they are played.
    vistas_.Limpa(TGradeInspetor::Para(Escolhas()));
    if (apontada_) apontada_ = NaGradeMaisProxima(apontada_->X, apontada_->Y);
    marcas_.Recomeca(vistas_.Grade);
    // Without a scene the measure keeps its former content, and nothing is composed from it, as
    // Compoe stops early in that case.
    if (const TCenaRegistrada* cena = Cena()) medida_.Prepara(DadosDaCena(*cena), registro_.Variante());
    Verifica();
}

void TModeloInspetor::Segue(const TMudancas& mudancas) {
    mudancas_ |= mudancas;
    // A change that touches none of these, such as the speed, is passed on to the front end
    // without composing the field again.
    if (!mudancas.Busca && !mudancas.Escolha && !mudancas.Camada && !mudancas.Marcas) return;
    // The marks must stand at the player's pick before Compoe reads nodes and heat from them.
    marcas_.VaiPara(reprodutor_.Escolha(), Escolhas());
    Compoe();
}

// Every part of a cell's view but the nodes and the heat is a handful of cells, so the
// whole field is composed again at each change; the nodes come from the marks.
void TModeloInspetor::Compoe() {
    mudancas_.Marcas = true;
    // Starts from clean cells on the same grid, since the steps below set marks and do not take
    // back those of the former pick or layer.
    vistas_.Limpa(vistas_.Grade);
    caminho_.clear();
    const TCenaRegistrada* cena = Cena();
    if (!cena) return;
    // The scene and the route need no pick, so they are marked before the test below. The path,
    // the nodes, the candidates and the findings are shown from the first pick on.
    vistas_.MarcaCena(*cena, reprodutor_.Tempo());
    MarcaRotaNoTempo();
    if (!Escolha()) return;
    caminho_ = CaminhoAte(Busca()->Busca, reprodutor_.Escolha());
    MarcaCaminho(caminho_);
    MarcaNos();
    MarcaCandidatos(*cena);
    MarcaAchados();
}

// The states of the findings that stand at the layer shown, whichever pick is shown.
void TModeloInspetor::MarcaAchados() {
    const auto tempo = static_cast<size_t>(reprodutor_.Tempo());
    // Layers without findings past the last one have no entry in the list.
    if (tempo >= achadosNaCamada_.size()) return;
    for (const TCelulaAchada& achado : achadosNaCamada_[tempo])
        if (TVistaCelula* vista = vistas_.Em(achado.Celula.X, achado.Celula.Y)) {
            vista->NaoAdmissivel = achado.NaoAdmissivel;
            vista->NaoConsistente = achado.NaoConsistente;
        }
}

void TModeloInspetor::MarcaRotaNoTempo() {
    // Rota gives an empty list while the route is not to be shown, and the test below then also
    // stops, because any time is at or past a size of 0.
    vistas_.MarcaRota(Rota());
    if (static_cast<size_t>(reprodutor_.Tempo()) >= Rota().size()) return;
    // The index in the route is the time: entry 0 is the start, and at t = 3 the fourth cell is
    // marked. Past the route's end no cell is.
    const TEstado& agora = Rota()[static_cast<size_t>(reprodutor_.Tempo())];
    if (TVistaCelula* vista = vistas_.Em(agora.X, agora.Y)) vista->RotaNoTempo = true;
}

// The waits of the route once it is shown, else those of the path to the pick.
void TModeloInspetor::MarcaCaminho(const std::vector<TEstado>& celulas) {
    for (const TEstado& celula : celulas)
        if (TVistaCelula* vista = vistas_.Em(celula.X, celula.Y)) vista->Caminho = true;
    // Runs after the path's cells are marked and picks one source for the waits, so those of the
    // path and of the route are not mixed.
    vistas_.MarcaEsperas(Rota().empty() ? celulas : Rota());
}

void TModeloInspetor::MarcaNos() {
    const int32_t tempo = reprodutor_.Tempo();
    // Nodes beyond the margin have no cell in the view and are skipped here. ResumoDaCamada still
    // counts them.
    for (const TMarcasDaBusca::TNoh& noh : marcas_.NaCamada(tempo))
        if (TVistaCelula* vista = vistas_.Em(noh.Celula.X, noh.Celula.Y)) {
            vista->Noh = noh.Estado;
            vista->F = tempo + Heuristica(noh.Celula, tempo);
        }
    // The two lists are matched by index alone. This holds because PreparaCena restarts the marks
    // with the very grid the cells were laid out on, so both must be changed together.
    for (size_t i = 0; i < vistas_.Celulas.size(); ++i) vistas_.Celulas[i].Calor = marcas_.Calor()[i];
    const TNohRegistrado& atual = Escolha()->Noh;
    // With the layer fixed or chosen by hand the pick may belong to another time, and then no cell
    // of this layer is marked as the current pick.
    if (atual.G == tempo)
        if (TVistaCelula* vista = vistas_.Em(atual.Celula.X, atual.Celula.Y)) vista->EscolhaAtual = true;
}

// The candidates and the opponents that refuse them stand at the pick's t + 1.
void TModeloInspetor::MarcaCandidatos(const TCenaRegistrada& cena) {
    // The time is that of the pick plus one, not that of the layer shown, so these marks stay in
    // place while the user looks through other layers.
    const int32_t depois = static_cast<int32_t>(Escolha()->Noh.G + 1);
    for (const TAdversario& adversario : cena.Adversarios) {
        // The predicted cell may lie off the grid, in which case Em gives null and there is
        // nothing to mark.
        const TCelulaExata prevista = adversario.CelulaPrevista(depois);
        if (TVistaCelula* vista = vistas_.Em(prevista.X, prevista.Y)) vista->AdversarioDepois = true;
    }
    for (const TCandidatoRegistrado& c : Escolha()->Candidatos)
        if (TVistaCelula* vista = vistas_.Em(c.Celula.X, c.Celula.Y)) {
            vista->Candidato = true;
            vista->Destino = c.Destino;
        }
}

}  // namespace tardomil
