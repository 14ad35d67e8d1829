#include "planner/regras_movimento.h"

#include "world/aritmetica32.h"

namespace tardomil {

namespace {

// Position in the candidate order of the neighbour of origem on celula, or -1 when
// celula is not origem or one of its eight neighbours. The differences wrap like the
// candidates' own coordinates, so a neighbour across the wrap is still found.
int32_t OrdemDoVizinho(const TEstado& origem, const TEstado& celula) {
    const int32_t i = Sub32(celula.X, origem.X);
    const int32_t j = Sub32(celula.Y, origem.Y);
    if (i < -1 || i > 1 || j < -1 || j > 1) return -1;
    return (i + 1) * 3 + (j + 1);
}

bool MovimentoReto(int32_t ordem) { return ordem % 2 == 1 || ordem == 4; }

}  // namespace

TEstado PosicaoPrevista(const TAdversario& adversario, int32_t s) { return adversario.CelulaApos(s); }

TRegrasMovimento::TRegrasMovimento(const TArquivoDados& dados) : bola_{dados.Bola.X, dados.Bola.Y} {
    adversarios_.reserve(static_cast<size_t>(dados.Adversarios.Count()));
    for (int32_t i = 0; i < dados.Adversarios.Count(); ++i) adversarios_.push_back(dados.Adversarios.Items(i));
}

TCandidatos TRegrasMovimento::Sucessores(const TEstado& origem, int32_t t, bool naPosicaoDeChute) const {
    std::array<bool, 9> recusado{};
    if (!naPosicaoDeChute) {
        const int32_t ordem = OrdemDoVizinho(origem, bola_);
        if (ordem >= 0) recusado[static_cast<size_t>(ordem)] = true;
    }
    const int32_t depois = Soma32(t, 1);
    for (const TAdversario& adversario : adversarios_) {
        const TEstado chegada = PosicaoPrevista(adversario, depois);
        const int32_t ordemChegada = OrdemDoVizinho(origem, chegada);
        if (ordemChegada >= 0) recusado[static_cast<size_t>(ordemChegada)] = true;
        // An exchange of cells: the opponent steps onto origem while the robot steps
        // onto the opponent's present cell. Diagonal steps are not tested for it.
        if (ordemChegada == 4) {
            const int32_t ordemCruzamento = OrdemDoVizinho(origem, PosicaoPrevista(adversario, t));
            if (ordemCruzamento >= 0 && MovimentoReto(ordemCruzamento))
                recusado[static_cast<size_t>(ordemCruzamento)] = true;
        }
    }
    TCandidatos candidatos;
    for (int32_t i = -1; i <= 1; ++i) {
        for (int32_t j = -1; j <= 1; ++j) {
            if (recusado[static_cast<size_t>((i + 1) * 3 + (j + 1))]) continue;
            candidatos.Celulas[static_cast<size_t>(candidatos.Quantos++)] = {Soma32(origem.X, i), Soma32(origem.Y, j)};
        }
    }
    return candidatos;
}

}  // namespace tardomil
