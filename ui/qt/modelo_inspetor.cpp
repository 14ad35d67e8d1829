/*
 * Turns the record of a match into what the search inspector displays: table rows, labels,
 * descriptions and a grid of cell views. Three choices drive it, the search, the pick within it
 * and the time layer; changing one ends in Recalcula, which rebuilds the grid, the heat maximum
 * and the layer counts from scratch. MarcaCena marks the scene first, then MarcaNos replays the
 * picks over it. The record is only referenced and changes outside, so RegistroMudou must be
 * called after it does; until then the views are those of the last rebuild.
 */
#include "ui/qt/modelo_inspetor.h"

#include <algorithm>
#include <memory>
#include <set>
#include <tuple>

namespace tardomil {

namespace {

// A search state: a cell at a time index.
using Estado = std::tuple<int32_t, int32_t, int64_t>;

// Built piece by piece: GCC 12 warns wrongly on a chain of + that starts with a literal.
std::string Celula(const TEstado& celula) {
    std::string texto = "(";
    texto += std::to_string(celula.X);
    texto += ", ";
    texto += std::to_string(celula.Y);
    texto += ')';
    return texto;
}

// F is added up here, not passed in: 3 and 4 give "G = 3, H = 4, F = 7".
std::string GHF(int64_t g, int64_t h) {
    return "G = " + std::to_string(g) + ", H = " + std::to_string(h) + ", F = " + std::to_string(g + h);
}

// Tells which candidates became nodes. Both the candidate list and the replay in MarcaNos depend
// on it, so a new kind of destination that is kept must be added here.
bool Mantido(DestinoCandidato destino) {
    return destino == DestinoCandidato::Novo || destino == DestinoCandidato::Objetivo;
}

// A cell of an exact prediction, when it lies on the field.
bool NoCampo(int64_t x, int64_t y) { return x >= 0 && x < TJanela::Colunas && y >= 0 && y < TJanela::Linhas; }

std::string TextoDaRota(const TBuscaNaPartida& busca) {
    switch (busca.Busca.Fim) {
        case FimDaBusca::Rota: {
            // The route includes the starting cell, so five cells make four steps. The test for
            // empty matters because size() is unsigned and 0 - 1 would wrap to a huge number.
            const size_t passos = busca.Busca.Rota.empty() ? 0 : busca.Busca.Rota.size() - 1;
            return std::to_string(passos) + (passos == 1 ? " passo" : " passos");
        }
        // Uses the count stored with the search, which does not depend on the list of picks still
        // being there.
        case FimDaBusca::Limite: return "sem rota: limite de " + std::to_string(busca.Escolhas) + " escolhas";
        case FimDaBusca::Esgotada: break;
    }
    return "sem rota: lista aberta vazia";
}

// The searches of a ball's flight, numbered within their cycle from 1.
int32_t NumeroNoVoo(const std::vector<TBuscaNaPartida>& buscas, int32_t indice) {
    // Walks back from the search while the flight and the cycle stay the same. With flight
    // searches of cycle 8 at indices 5 and 6, index 6 gives 2. A search outside a flight gives 0,
    // so callers test Voo first.
    int32_t numero = 0;
    for (int32_t i = indice; i >= 0 && buscas[static_cast<size_t>(i)].Voo &&
                             buscas[static_cast<size_t>(i)].Ciclo == buscas[static_cast<size_t>(indice)].Ciclo;
         --i)
        ++numero;
    return numero;
}

}  // namespace

// The record is kept by reference and must outlive the model. The call fills the views before
// anyone can read them.
TModeloInspetor::TModeloInspetor(const TRegistroPartida& registro) : registro_(registro) { RegistroMudou(); }

void TModeloInspetor::RegistroMudou() {
    // Old indices would point at unrelated searches of the new run, so they are dropped, and
    // following resumes even if the user had picked an older search.
    if (registro_.Execucoes() != execucao_) {
        execucao_ = registro_.Execucoes();
        busca_ = escolha_ = -1;
        tempo_ = 0;
        acompanha_ = true;
    }
    // Jumps only when a newer search exists, so a call that brings none keeps the pick and layer
    // the user is looking at. EscolheBusca already recalculates, hence the return.
    if (acompanha_ && NumBuscas() > 0 && busca_ != NumBuscas() - 1) {
        EscolheBusca(NumBuscas() - 1);
        return;
    }
    Recalcula();
}

int32_t TModeloInspetor::NumBuscas() const { return static_cast<int32_t>(registro_.Buscas().size()); }

// Nothing while the model has not caught up with a new run.
const TBuscaNaPartida* TModeloInspetor::Busca() const {
    // The run is compared too, since an old index may well be in range for the new run's list. The
    // pointer goes into the record's own list, which may move as it grows, so it is asked for anew
    // each time and not stored.
    if (busca_ < 0 || busca_ >= NumBuscas() || execucao_ != registro_.Execucoes()) return nullptr;
    return &registro_.Buscas()[static_cast<size_t>(busca_)];
}

TLinhaDeCiclo TModeloInspetor::Linha(int32_t indice) const {
    // at() throws on an index out of range; a negative one becomes a huge size_t and throws as
    // well.
    const TBuscaNaPartida& busca = registro_.Buscas().at(static_cast<size_t>(indice));
    TLinhaDeCiclo linha;
    linha.Ciclo = std::to_string(busca.Ciclo);
    if (busca.Voo) linha.Ciclo += " · voo " + std::to_string(NumeroNoVoo(registro_.Buscas(), indice));
    linha.Robo = Celula(busca.Cena.Robo);
    linha.Escolhas = busca.Escolhas;
    linha.Abertos = busca.AbertosNoFim;
    linha.Rota = TextoDaRota(busca);
    linha.Fim = busca.Busca.Fim;
    return linha;
}

// A match has one flight at most, the last thing it does: "v2" names its second search.
std::string TModeloInspetor::RotuloCurto(int32_t indice) const {
    const TBuscaNaPartida& busca = registro_.Buscas().at(static_cast<size_t>(indice));
    if (!busca.Voo) return std::to_string(busca.Ciclo);
    std::string rotulo = "v";
    rotulo += std::to_string(NumeroNoVoo(registro_.Buscas(), indice));
    return rotulo;
}

void TModeloInspetor::EscolheBusca(int32_t indice) {
    // With no searches both bounds are -1, so the result is -1 and the loaded scene is shown.
    busca_ = std::clamp(indice, int32_t{-1}, NumBuscas() - 1);
    // Choosing the newest search turns following back on; choosing an older one turns it off, so a
    // growing record does not pull the user away.
    acompanha_ = busca_ == NumBuscas() - 1;
    escolha_ = -1;
    tempo_ = 0;
    if (NumEscolhas() > 0) {
        EscolhePasso(NumEscolhas() - 1);
        return;
    }
    Recalcula();
}

bool TModeloInspetor::DetalheDescartado() const { return Busca() && Busca()->DetalheDescartado; }

int32_t TModeloInspetor::NumEscolhas() const {
    return Busca() ? static_cast<int32_t>(Busca()->Busca.Escolhas.size()) : 0;
}

void TModeloInspetor::EscolhePasso(int32_t escolha) {
    // Without picks the upper bound below would be -1, under the lower one, which std::clamp does
    // not allow.
    if (NumEscolhas() == 0) return;
    escolha_ = std::clamp(escolha, int32_t{0}, NumEscolhas() - 1);
    // A node's G is also its time, so a pick with G = 6 brings up layer 6, the one its node lies
    // on.
    tempo_ = static_cast<int32_t>(Busca()->Busca.Escolhas[static_cast<size_t>(escolha_)].Noh.G);
    Recalcula();
}

const TEscolhaRegistrada* TModeloInspetor::Escolha() const {
    // Also covers a missing search, for which NumEscolhas() is 0; past this line Busca() cannot be
    // null.
    if (escolha_ < 0 || escolha_ >= NumEscolhas()) return nullptr;
    return &Busca()->Busca.Escolhas[static_cast<size_t>(escolha_)];
}

std::string TModeloInspetor::DescricaoDaEscolha() const {
    if (!Escolha()) return DetalheDescartado() ? "detalhe desta busca descartado para poupar memória" : "";
    const TEscolhaRegistrada& escolha = *Escolha();
    // Picks are indexed from 0 but shown from 1: index 0 of 12 reads "escolha 1 de 12". The parent
    // is an index too and gets the same shift, with a negative value meaning the start.
    std::string texto = "escolha " + std::to_string(escolha_ + 1) + " de " + std::to_string(NumEscolhas()) + ": " +
                        Celula(escolha.Noh.Celula) + ", " + GHF(escolha.Noh.G, escolha.Noh.H);
    texto += escolha.Pai < 0 ? ", início" : ", pai: escolha " + std::to_string(escolha.Pai + 1);
    return texto + "; lista aberta depois: " + std::to_string(escolha.TamanhoAbertos);
}

std::vector<TNohRegistrado> TModeloInspetor::FrenteDosAbertos() const {
    return Escolha() ? Escolha()->FrenteDosAbertos : std::vector<TNohRegistrado>{};
}

std::vector<TCandidatoVisto> TModeloInspetor::Candidatos() const {
    std::vector<TCandidatoVisto> vistos;
    if (!Escolha()) return vistos;
    for (const TCandidatoRegistrado& c : Escolha()->Candidatos)
        vistos.push_back({c.Celula, Mantido(c.Destino), std::string(TextoDoDestino(c.Destino))});
    return vistos;
}

int32_t TModeloInspetor::TempoMaximo() const {
    // Far enough for any opponent to cross the field, and past every node of the search.
    int64_t maximo = TJanela::Colunas;
    // One is added because a pick's candidates lie a layer later: a last pick at G = 40 needs
    // layer 41 to be reachable.
    if (const TBuscaNaPartida* busca = Busca())
        for (const TEscolhaRegistrada& escolha : busca->Busca.Escolhas) maximo = std::max(maximo, escolha.Noh.G + 1);
    return static_cast<int32_t>(maximo);
}

// Moves the layer and leaves the pick alone, so the same moment of the search can be looked at
// through other times. The views hold one layer only, hence the rebuild.
void TModeloInspetor::EscolheTempo(int32_t tempo) {
    tempo_ = std::clamp(tempo, int32_t{0}, TempoMaximo());
    Recalcula();
}

const TVistaCelula& TModeloInspetor::Vista(int32_t x, int32_t y) const {
    return vistas_.at(static_cast<size_t>(x)).at(static_cast<size_t>(y));
}

const std::vector<TEstado>& TModeloInspetor::Rota() const {
    // A static empty vector gives callers a valid reference when there is no search.
    static const std::vector<TEstado> nenhuma;
    return Busca() ? Busca()->Busca.Rota : nenhuma;
}

const TCenaRegistrada* TModeloInspetor::Cena() const {
    if (const TBuscaNaPartida* busca = Busca()) return &busca->Cena;
    return registro_.Cena() ? &*registro_.Cena() : nullptr;
}

int64_t TModeloInspetor::Heuristica(const TEstado& celula) const { return alvos_ ? alvos_->Distancia(celula) : 0; }

std::string TModeloInspetor::DescricaoDaCelula(int32_t x, int32_t y) const {
    // Off the field there is no view, and Vista would throw, so the answer is an empty text.
    if (!Cena() || !TJanela::DentroDoCampo(x, y)) return "";
    const TVistaCelula& vista = Vista(x, y);
    const int64_t h = Heuristica({x, y});
    std::string texto = Celula({x, y}) + " em t = " + std::to_string(tempo_) + ": ";
    switch (vista.Noh) {
        // Vista marks only nodes of the chosen layer, so tempo_ stands for G here.
        case EstadoDoNoh::Fechado: texto += "nó fechado, " + GHF(tempo_, h); break;
        case EstadoDoNoh::Aberto: texto += "nó aberto, " + GHF(tempo_, h); break;
        case EstadoDoNoh::Nenhum: texto += "sem nó, H = " + std::to_string(h); break;
    }
    if (vista.Adversario) texto += "; adversário previsto";
    if (vista.Alvo) texto += "; posição de chute";
    return texto;
}

std::string TModeloInspetor::ResumoDaCamada() const {
    std::string texto = "t = " + std::to_string(tempo_) + ": " + std::to_string(nosNaCamada_.Fechados) +
                        " nós fechados, " + std::to_string(nosNaCamada_.Abertos) + " abertos";
    if (nosNaCamada_.ForaDoCampo > 0) texto += " (" + std::to_string(nosNaCamada_.ForaDoCampo) + " fora do campo)";
    return texto;
}

void TModeloInspetor::Recalcula() {
    // Everything is cleared before the scene is tested, so without one the field comes out blank
    // instead of keeping old marks.
    vistas_ = {};
    calorMaximo_ = 0;
    nosNaCamada_ = {};
    alvos_.reset();
    const TCenaRegistrada* cena = Cena();
    if (!cena) return;
    TListaObjetos<TEstado> alvos;
    for (const TEstado& alvo : cena->Alvos) alvos.Adiciona(std::make_unique<TEstado>(alvo));
    // Must be in place before MarcaNos, which needs Heuristica for each F; without targets set
    // Heuristica answers 0.
    alvos_.emplace(alvos);
    MarcaCena(*cena);
    if (Escolha()) MarcaNos(*Busca());
}

void TModeloInspetor::MarcaCena(const TCenaRegistrada& cena) {
    // Skips cells off the field, since a predicted opponent may already have left it and the index
    // would fall outside the grid.
    auto marca = [this](int64_t x, int64_t y, bool TVistaCelula::*campo) {
        if (NoCampo(x, y)) vistas_[static_cast<size_t>(x)][static_cast<size_t>(y)].*campo = true;
    };
    // The goal's rows are cut to the field: a GolY1 of -2 starts at row 0.
    for (int64_t y = std::max<int64_t>(cena.GolY1, 0); y <= std::min<int64_t>(cena.GolY2, TJanela::Linhas - 1); ++y)
        marca(cena.GolX, y, &TVistaCelula::Gol);
    for (const TEstado& alvo : cena.Alvos) marca(alvo.X, alvo.Y, &TVistaCelula::Alvo);
    for (const TAdversario& adversario : cena.Adversarios) {
        const TCelulaExata prevista = adversario.CelulaPrevista(tempo_);
        marca(prevista.X, prevista.Y, &TVistaCelula::Adversario);
    }
    if (cena.Goleiro) marca(cena.Goleiro->X, cena.Goleiro->Y, &TVistaCelula::Goleiro);
    marca(cena.Bola.X, cena.Bola.Y, &TVistaCelula::Bola);
    marca(cena.Robo.X, cena.Robo.Y, &TVistaCelula::Robo);
    if (cena.Objetivo.X != cena.Bola.X || cena.Objetivo.Y != cena.Bola.Y)
        marca(cena.Objetivo.X, cena.Objetivo.Y, &TVistaCelula::Objetivo);
    for (const TEstado& celula : Rota()) marca(celula.X, celula.Y, &TVistaCelula::Rota);
    // The route is indexed by time: cell 3 is where the robot stands at t = 3. A route of five
    // cells marks layers 0 to 4, and later layers get no mark.
    if (static_cast<size_t>(tempo_) < Rota().size()) {
        const TEstado& agora = Rota()[static_cast<size_t>(tempo_)];
        marca(agora.X, agora.Y, &TVistaCelula::RotaNoTempo);
    }
}

// Replays the picks up to the current one: the picked states are closed, the kept
// successors not yet picked are open.
void TModeloInspetor::MarcaNos(const TBuscaNaPartida& busca) {
    // The key includes G because one cell at two times is two states. Being sets, they count a
    // state once however often it turns up.
    std::set<Estado> fechados;
    std::set<Estado> gerados;
    for (int32_t i = 0; i <= escolha_; ++i) {  // escolha_ is valid: Escolha() is set
        const TEscolhaRegistrada& escolha = busca.Busca.Escolhas[static_cast<size_t>(i)];
        const TEstado& celula = escolha.Noh.Celula;
        fechados.emplace(celula.X, celula.Y, escolha.Noh.G);
        for (const TCandidatoRegistrado& c : escolha.Candidatos)
            if (Mantido(c.Destino)) gerados.emplace(c.Celula.X, c.Celula.Y, escolha.Noh.G + 1);
        // The pick is already in the closed set, so an off-field node still counts in its layer;
        // only the heat, which needs a view, is skipped.
        if (!TJanela::DentroDoCampo(celula.X, celula.Y)) continue;
        TVistaCelula& vista = vistas_[static_cast<size_t>(celula.X)][static_cast<size_t>(celula.Y)];
        // Heat ignores the layer: picks on one cell at t = 2 and t = 4 give it 2.
        calorMaximo_ = std::max(calorMaximo_, ++vista.Calor);
    }
    auto marca = [this](const Estado& estado, EstadoDoNoh noh) {
        const auto [x, y, g] = estado;
        if (g != tempo_) return;
        (noh == EstadoDoNoh::Fechado ? nosNaCamada_.Fechados : nosNaCamada_.Abertos)++;
        if (!TJanela::DentroDoCampo(x, y)) {
            // Reached after the closed or open counter went up, so this number is part of those
            // totals and not added to them.
            ++nosNaCamada_.ForaDoCampo;
            return;
        }
        TVistaCelula& vista = vistas_[static_cast<size_t>(x)][static_cast<size_t>(y)];
        vista.Noh = noh;
        vista.F = g + Heuristica({x, y});
    };
    for (const Estado& estado : fechados) marca(estado, EstadoDoNoh::Fechado);
    // A state generated and later picked is in both sets; the test leaves it closed and keeps it
    // from being counted twice.
    for (const Estado& estado : gerados)
        if (!fechados.contains(estado)) marca(estado, EstadoDoNoh::Aberto);
    const TNohRegistrado& atual = Escolha()->Noh;
    // The current pick is marked only while its own layer is shown, so it disappears when the user
    // moves to another time.
    if (atual.G == tempo_ && TJanela::DentroDoCampo(atual.Celula.X, atual.Celula.Y))
        vistas_[static_cast<size_t>(atual.Celula.X)][static_cast<size_t>(atual.Celula.Y)].EscolhaAtual = true;
}

}  // namespace tardomil
