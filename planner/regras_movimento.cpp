// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/regras_movimento.h"

#include <climits>

#include "world/aritmetica32.h"

namespace tardomil {

namespace {

// Position in the candidate order of the neighbour of origem on celula, or -1 when
// celula is not origem or one of its eight neighbours. The candidates' own
// coordinates wrap like every stored cell, so a predicted cell within the 32-bit
// range is found among them through the wrapped differences; a prediction beyond
// that range equals no candidate at all.
int32_t OrdemDoVizinho(const TEstado& origem, const TCelulaExata& celula) {
    if (celula.X < INT32_MIN || celula.X > INT32_MAX || celula.Y < INT32_MIN || celula.Y > INT32_MAX) return -1;
    const int32_t i = Sub32(static_cast<int32_t>(celula.X), origem.X);
    const int32_t j = Sub32(static_cast<int32_t>(celula.Y), origem.Y);
    if (i < -1 || i > 1 || j < -1 || j > 1) return -1;
    return (i + 1) * 3 + (j + 1);
}

bool MovimentoReto(int32_t ordem) { return ordem % 2 == 1 || ordem == 4; }

}  // namespace

void TRegrasMovimento::Prepara(const TArquivoDados& dados, bool paredes) {
    bola_ = {dados.Bola.X, dados.Bola.Y};
    adversarios_.clear();
    for (int32_t i = 0; i < dados.Adversarios.Count(); ++i) {
        TAdversario& adversario = adversarios_.emplace_back(dados.Adversarios.Items(i));
        if (paredes) adversario.Dx = adversario.Dy = 0;
    }
}

int32_t OrdemDoMovimento(const TEstado& origem, const TEstado& destino) {
    return OrdemDoVizinho(origem, {destino.X, destino.Y});
}

void RecusasDoAdversario(const TEstado& origem, const TCelulaExata& agora, const TCelulaExata& chegada,
                         std::array<DestinoCandidato, 9>& destinos) {
    const int32_t ordemChegada = OrdemDoVizinho(origem, chegada);
    if (ordemChegada < 0) return;
    DestinoCandidato& destinoChegada = destinos[static_cast<size_t>(ordemChegada)];
    if (destinoChegada != DestinoCandidato::RecusaBola) destinoChegada = DestinoCandidato::RecusaChegada;
    // An exchange of cells: the opponent steps onto origem while the robot steps
    // onto the opponent's present cell. Diagonal steps are not tested for it.
    if (ordemChegada != 4) return;
    const int32_t ordemCruzamento = OrdemDoVizinho(origem, agora);
    if (ordemCruzamento < 0 || !MovimentoReto(ordemCruzamento)) return;
    DestinoCandidato& destino = destinos[static_cast<size_t>(ordemCruzamento)];
    if (destino == DestinoCandidato::Novo) destino = DestinoCandidato::RecusaCruzamento;
}

// The rules are tried in the order ball, arrival, crossing, and a move carries the
// first one that refuses it, whichever opponent it was for.
TCandidatos TRegrasMovimento::Sucessores(const TEstado& origem, int32_t t, bool naPosicaoDeChute) const {
    TCandidatos candidatos;
    std::array<DestinoCandidato, 9>& destinos = candidatos.Destinos;
    if (!naPosicaoDeChute) {
        const int32_t ordem = OrdemDoVizinho(origem, {bola_.X, bola_.Y});
        if (ordem >= 0) destinos[static_cast<size_t>(ordem)] = DestinoCandidato::RecusaBola;
    }
    for (const TAdversario& adversario : adversarios_) {
        // The time index t + 1 may lie just past the 32-bit range, so the arrival is
        // the prediction at t moved on by one step of the velocity.
        const TCelulaExata agora = adversario.CelulaPrevista(t);
        RecusasDoAdversario(origem, agora, {agora.X + adversario.Dx, agora.Y + adversario.Dy}, destinos);
    }
    for (int32_t i = -1; i <= 1; ++i) {
        for (int32_t j = -1; j <= 1; ++j) {
            if (destinos[static_cast<size_t>((i + 1) * 3 + (j + 1))] != DestinoCandidato::Novo) continue;
            candidatos.Celulas[static_cast<size_t>(candidatos.Quantos++)] = {Soma32(origem.X, i), Soma32(origem.Y, j)};
        }
    }
    return candidatos;
}

}  // namespace tardomil
