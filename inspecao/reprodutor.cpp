// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/reprodutor.h"

#include <algorithm>
#include <array>
#include <utility>

#include "idioma/idioma.h"
#include "inspecao/explicacao.h"
#include "inspecao/textos.h"
#include "janela/janela.h"

namespace tardomil {

namespace {

using Comando = ComandoDoReprodutor;

// ComandoDaTecla compares these names exactly, so case matters. The 7 has to follow the rows: one
// row fewer without lowering it would leave a blank entry that maps to Primeira, the enum's zero
// value.
constexpr std::array<std::pair<std::string_view, Comando>, 7> Teclas = {{
    {"ArrowLeft", Comando::Anterior},
    {"ArrowRight", Comando::Proxima},
    {"Home", Comando::Primeira},
    {"End", Comando::Ultima},
    {" ", Comando::Reproduz},
    {"ArrowUp", Comando::CamadaAcima},
    {"ArrowDown", Comando::CamadaAbaixo},
}};

// The size becomes signed before the subtraction, so no picks give -1, the same value escolha_
// holds when there is nothing to show.
int32_t UltimaDe(TReprodutor::TEscolhas escolhas) { return static_cast<int32_t>(escolhas.size()) - 1; }

}  // namespace

std::optional<ComandoDoReprodutor> ComandoDaTecla(std::string_view tecla) {
    for (const auto& [nome, comando] : Teclas)
        if (nome == tecla) return comando;
    return std::nullopt;
}

TMudancas TReprodutor::Carrega(TEscolhas escolhas) {
    // Stopping comes first, and its result seeds the changes reported, so a player that was
    // running tells that it stopped.
    TMudancas mudancas = Para();
    mudancas.Escolha = escolha_ != -1;
    // Forgetting the old pick makes EscolhePasso below report a change even when the new last pick
    // has the same number as the old one.
    escolha_ = -1;
    int64_t maximo = TJanela::Colunas;
    // One layer past the deepest pick, and never less than the field's columns: with a deepest G
    // of 40 the maximum is at least 41. It must be stored before EscolheTempo, which clamps to it.
    for (const TEscolhaRegistrada& escolha : escolhas) maximo = std::max(maximo, escolha.Noh.G + 1);
    tempoMaximo_ = static_cast<int32_t>(maximo);
    // A fixed layer is kept but cut to the new maximum. Otherwise the layer drops to 0, where it
    // stays if the search has no picks.
    mudancas |= EscolheTempo(camadaFixa_ ? tempo_ : 0);
    if (!escolhas.empty()) mudancas |= EscolhePasso(UltimaDe(escolhas), escolhas);
    return mudancas;
}

std::string TReprodutor::RotuloDaVelocidade(int32_t velocidade) {
    return velocidade == AteOFim ? std::string(Tr("até o fim")) : Quantidade(velocidade, "%1 escolha/s", "%1 escolhas/s");
}

// Whole milliseconds: 7 picks a second give 142, 50 give 20. The lower clamp in PoeVelocidade
// keeps the divisor from reaching zero.
int32_t TReprodutor::Intervalo() const { return velocidade_ == AteOFim ? 0 : 1000 / velocidade_; }

// Also when the pick stays, the layer comes back to it.
TMudancas TReprodutor::EscolhePasso(int32_t escolha, TEscolhas escolhas) {
    if (escolhas.empty()) return {};
    TMudancas mudancas;
    // Executa passes numbers one beyond either end and relies on this clamp to hold them. The
    // clamp needs at least one pick, hence the return above.
    escolha = std::clamp(escolha, int32_t{0}, UltimaDe(escolhas));
    mudancas.Escolha = escolha != escolha_;
    escolha_ = escolha;
    const auto camada = static_cast<int32_t>(escolhas[static_cast<size_t>(escolha_)].Noh.G);
    return mudancas |= EscolheTempo(camadaFixa_ ? tempo_ : camada);
}

TMudancas TReprodutor::EscolheTempo(int32_t tempo) {
    TMudancas mudancas;
    tempo = std::clamp(tempo, int32_t{0}, tempoMaximo_);
    mudancas.Camada = tempo != tempo_;
    tempo_ = tempo;
    return mudancas;
}

// Reported as a layer change although tempo_ stays: after releasing it, the layer follows a pick
// again only at the next EscolhePasso.
TMudancas TReprodutor::FixaCamada(bool fixa) {
    TMudancas mudancas;
    mudancas.Camada = fixa != camadaFixa_;
    camadaFixa_ = fixa;
    return mudancas;
}

TMudancas TReprodutor::PoeVelocidade(int32_t velocidade) {
    TMudancas mudancas;
    velocidade = std::clamp(velocidade, VelocidadeMinima, AteOFim);
    mudancas.Reproducao = velocidade != velocidade_;
    velocidade_ = velocidade;
    return mudancas;
}

TMudancas TReprodutor::Executa(ComandoDoReprodutor comando, TEscolhas escolhas) {
    switch (comando) {
        case Comando::Primeira: return EscolhePasso(0, escolhas);
        case Comando::Anterior: return EscolhePasso(escolha_ - 1, escolhas);
        case Comando::Proxima: return EscolhePasso(escolha_ + 1, escolhas);
        case Comando::Ultima: return EscolhePasso(UltimaDe(escolhas), escolhas);
        case Comando::Reproduz: return reproduzindo_ ? Para() : Reproduz(escolhas);
        case Comando::Pausa: return Para();
        // Moving the layer by hand works even while it is fixed; EscolheTempo stops it at 0 and at
        // the maximum.
        case Comando::CamadaAcima: return EscolheTempo(tempo_ + 1);
        case Comando::CamadaAbaixo: return EscolheTempo(tempo_ - 1);
        case Comando::ProximaRecusa: return Salta(ProximaRecusa(escolhas), escolhas);
        case Comando::ProximaCamada: return Salta(ProximaCamada(escolhas), escolhas);
        case Comando::Pai:
            // The span comes from the caller and may be shorter than the one escolha_ was set
            // with, so the index is checked before reading Pai.
            return escolha_ < 0 || escolha_ > UltimaDe(escolhas)
                       ? TMudancas{}
                       : Salta(escolhas[static_cast<size_t>(escolha_)].Pai, escolhas);
    }
    return {};
}

TMudancas TReprodutor::Tique(TEscolhas escolhas) {
    if (!reproduzindo_) return {};
    // The speed is read at each tick, so raising it to AteOFim in the middle of playing jumps to
    // the last pick at the next tick.
    if (velocidade_ == AteOFim) {
        TMudancas mudancas = EscolhePasso(UltimaDe(escolhas), escolhas);
        return mudancas |= Para();
    }
    // Playing ends one tick after the last pick appears: with 3 picks, one tick goes from 1 to 2
    // and the next only stops.
    if (escolha_ + 1 >= static_cast<int32_t>(escolhas.size())) return Para();
    return EscolhePasso(escolha_ + 1, escolhas);
}

TMudancas TReprodutor::Salta(int32_t destino, TEscolhas escolhas) {
    // A negative number means there is nowhere to go. Without this test the clamp in EscolhePasso
    // would turn it into a jump to pick 0.
    return destino < 0 ? TMudancas{} : EscolhePasso(destino, escolhas);
}

// From the first pick again once at the last; "até o fim" gets there at once.
TMudancas TReprodutor::Reproduz(TEscolhas escolhas) {
    if (escolhas.empty()) return {};
    TMudancas mudancas;
    if (escolha_ >= UltimaDe(escolhas)) mudancas = EscolhePasso(0, escolhas);
    // Must be set before the call to Tique, which does nothing while the player is stopped.
    reproduzindo_ = mudancas.Reproducao = true;
    if (velocidade_ == AteOFim) mudancas |= Tique(escolhas);
    return mudancas;
}

TMudancas TReprodutor::Para() {
    TMudancas mudancas;
    mudancas.Reproducao = reproduzindo_;
    reproduzindo_ = false;
    return mudancas;
}

int32_t TReprodutor::ProximaRecusa(TEscolhas escolhas) const {
    for (auto i = static_cast<size_t>(escolha_ + 1); i < escolhas.size(); ++i)
        if (std::any_of(escolhas[i].Candidatos.begin(), escolhas[i].Candidatos.end(),
                        [](const TCandidatoRegistrado& c) { return EhRecusa(c.Destino); }))
            return static_cast<int32_t>(i);
    return -1;
}

// Compares with the deepest layer among all picks so far, not with the current pick's own. For
// layers 0, 1, 2, 1, 2, 3 and current pick 3, the deepest is 2, so pick 4 is passed over and pick
// 5 is returned.
int32_t TReprodutor::ProximaCamada(TEscolhas escolhas) const {
    if (escolha_ < 0 || escolha_ > UltimaDe(escolhas)) return -1;
    int64_t alcancada = 0;
    for (size_t i = 0; i <= static_cast<size_t>(escolha_); ++i) alcancada = std::max(alcancada, escolhas[i].Noh.G);
    for (auto i = static_cast<size_t>(escolha_ + 1); i < escolhas.size(); ++i)
        if (escolhas[i].Noh.G > alcancada) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace tardomil
