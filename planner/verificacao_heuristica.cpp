// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/verificacao_heuristica.h"

#include <map>
#include <tuple>

#include "planner/medida_heuristica.h"
#include "planner/noh.h"

namespace tardomil {

namespace {

// The states of the search and the moves between them, read off the record: the
// start, then each successor the record calls new (or the goal cell), and for a
// repeat the state already held, found as the search finds it (the cell at the
// time index, or the cell alone without time).
class TLeituraDaBusca {
public:
    // Keeps a reference to v, which Le fills, so v must outlive the reader.
    TLeituraDaBusca(const TArquivoDados& dados, const TVariantePlanejador& variante, TVerificacaoHeuristica& v)
        : v_(v), semTempo_(variante.Planejador == TipoPlanejador::SemTempo),
          bolaParada_(dados.Objetivo == TEstado{dados.Bola.X, dados.Bola.Y}), objetivo_(dados.Objetivo) {
        medida_.Prepara(dados, variante);
        expressao_ = variante.Heuristica == TipoHeuristica::Expressao;
    }

    // Needs at least one pick. Going in pick order puts each state in lugar_ before a later pick
    // or repeat looks it up; at() throws if the record names a state that was never added.
    void Le(const TRegistroBusca& registro) {
        Acrescenta(registro.Escolhas.front().Noh.Celula, 0, -1);
        for (size_t k = 0; k < registro.Escolhas.size(); ++k) {
            const TEscolhaRegistrada& escolha = registro.Escolhas[k];
            const auto escolha32 = static_cast<int32_t>(k);
            const size_t de = lugar_.at(Chave(escolha.Noh.Celula, escolha.Noh.G));
            // The first pick of a state is the one kept, should its key come up again.
            if (v_.Estados[de].Escolhido < 0) v_.Estados[de].Escolhido = escolha32;
            const int64_t g = escolha.Noh.G + 1;
            for (const TCandidatoRegistrado& c : escolha.Candidatos) {
                size_t para;
                if (c.Destino == DestinoCandidato::Novo || c.Destino == DestinoCandidato::Objetivo)
                    para = Acrescenta(c.Celula, static_cast<int32_t>(g), escolha32);
                else if (c.Destino == DestinoCandidato::Repetido)
                    para = lugar_.at(Chave(c.Celula, g));
                else
                    continue;
                // Refused candidates never get here. Without time a repeat may be the stay itself,
                // and then both positions are the same.
                v_.Movimentos.push_back({de, para});
            }
        }
    }

private:
    // Cell (3, 4) at G 5 and at G 7 gives two keys with time, but the single key (3, 4, 0) without
    // it.
    std::tuple<int32_t, int32_t, int64_t> Chave(const TEstado& celula, int64_t g) const {
        return {celula.X, celula.Y, semTempo_ ? 0 : g};
    }

    // Returns a position rather than a pointer, since Estados may move its elements as it grows.
    size_t Acrescenta(const TEstado& celula, int32_t t, int32_t gerado) {
        const size_t posicao = v_.Estados.size();
        TEstadoVerificado& e = v_.Estados.emplace_back();
        e.Estado = {celula, t};
        e.Gerado = gerado;
        e.H = medida_.Mede(celula, t);
        e.Final = bolaParada_ && celula == objetivo_;
        if (expressao_) {
            const TOrigemDoH origem = medida_.Origem(celula, t);
            if (ForaDaFaixa(origem.Valor)) {
                e.ValorForaDaFaixa = origem.Valor;
                e.MedidoAte = origem.Destino;
                v_.ForaDaFaixa.push_back(posicao);
            }
        }
        lugar_.emplace(Chave(celula, t), posicao);
        return posicao;
    }

    TVerificacaoHeuristica& v_;
    TMedidaHeuristica medida_;
    bool expressao_ = false;
    bool semTempo_;
    bool bolaParada_;
    TEstado objetivo_;
    std::map<std::tuple<int32_t, int32_t, int64_t>, size_t> lugar_;
};

}  // namespace

// Reads the record into states and moves, then tests H against the steps left, then across each
// move. An empty record returns empty lists, for which Admissivel and Consistente both answer
// true.
TVerificacaoHeuristica VerificaHeuristica(const TArquivoDados& dados, const TVariantePlanejador& variante,
                                          const TRegistroBusca& registro) {
    TVerificacaoHeuristica v;
    if (registro.Escolhas.empty()) return v;
    TLeituraDaBusca(dados, variante, v).Le(registro);

    // Same order as v.Estados, so custos.Passos[i] belongs to state i.
    std::vector<TEstadoNoTempo> estados;
    for (const TEstadoVerificado& e : v.Estados) estados.push_back(e.Estado);
    const TCustosRestantes custos = CustosRestantes(dados, variante.Planejador, estados);
    v.CustosCalculados = custos.Calculado;
    constexpr int64_t kLimite = TCustosRestantes::LimitePassos;
    for (size_t i = 0; i < v.Estados.size(); ++i) {
        TEstadoVerificado& e = v.Estados[i];
        // Stored before the tests, so skipped states carry it too.
        e.Restam = custos.Passos[i];
        if (e.Final || !custos.Calculado || custos.SemDestino) continue;
        const int64_t h = TNOH::EmMilesimos(e.H);
        if (e.Restam) {
            // In thousandths, with 2 steps left, an H of 2.5 is listed (2500 > 2000) and an H of 2
            // is not. The 64-bit product cannot overflow.
            if (h > 1000 * int64_t{*e.Restam}) v.NaoAdmissiveis.push_back(i);
        } else if (h > 1000 * (kLimite + 1)) {
            // With no known cost, an H up to kLimite + 1 cannot exceed steps that lie beyond the
            // bound, so only a larger one stays open.
            v.NaoDecididos.push_back(i);
        }
    }
    for (const TMovimentoVerificado& m : v.Movimentos) {
        if (v.Estados[m.Para].Final) continue;
        // H falling from 5 to 3 is listed (5000 > 4000); from 5 to 4 is not. This needs no
        // remaining costs, so it runs even when they were not calculated.
        if (TNOH::EmMilesimos(v.Estados[m.De].H) > 1000 + TNOH::EmMilesimos(v.Estados[m.Para].H))
            v.Inconsistentes.push_back(m);
    }
    return v;
}

}  // namespace tardomil
