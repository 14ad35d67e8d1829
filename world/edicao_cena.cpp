// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/edicao_cena.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "world/aritmetica32.h"
#include "world/tokens.h"

namespace tardomil {

namespace {

// Finds and edits entities directly in the lines of a configuration text, with no separate model
// of the scene. Each query parses the lines it needs through Valores, and each edit reads the
// current values, checks them and writes a whole line back through Escreve. An EntidadeNaCena
// holds a line index, so it stays right only until an opponent line is inserted or erased before
// it. The count in the first line decides how many opponent lines are looked at, so adding or
// removing one changes both the line and the count.
constexpr size_t kLinhaNumero = 0;
constexpr size_t kLinhaRobo = 1;
constexpr size_t kLinhaBola = 2;
constexpr size_t kLinhaGoleiro = 3;
constexpr size_t kLinhaGol = 4;
constexpr size_t kPrimeiroAdversario = 5;

}  // namespace

TCenaEditavel::TCenaEditavel(std::vector<std::string> linhas, bool goleiroAtivado)
    : linhas_(std::move(linhas)), goleiroAtivado_(goleiroAtivado) {
    // Every value the loader reads is converted once here, so that a text the loader
    // refuses is refused before any edit.
    if (!Valores(kLinhaNumero, 1)) return;
    // The results are dropped on purpose: the call matters only for the error a bad value raises.
    // A line with the wrong number of values passes.
    Valores(kLinhaRobo, 2);
    Valores(kLinhaBola, 2);
    Valores(kLinhaGoleiro, 2);
    Valores(kLinhaGol, 3);
    // A negative count is taken as zero, since cast to size_t it would become a huge bound.
    const auto adversarios = static_cast<size_t>(std::max(NumAdversarios(), 0));
    for (size_t i = kPrimeiroAdversario; i < linhas_.size() && i - kPrimeiroAdversario < adversarios; ++i)
        Valores(i, 4);
}

std::optional<std::vector<int32_t>> TCenaEditavel::Valores(size_t i, size_t quantos) const {
    if (i >= linhas_.size()) return std::nullopt;
    const auto tokens = DivideTokens(linhas_[i]);
    // The number of tokens is checked before any conversion, so a line of the wrong length gives
    // nothing instead of raising an error.
    if (tokens.size() != quantos) return std::nullopt;
    std::vector<int32_t> valores;
    for (const std::string& token : tokens) valores.push_back(StrToInt(token));
    return valores;
}

void TCenaEditavel::Escreve(size_t i, const std::vector<int32_t>& valores) {
    std::string linha;
    for (int32_t valor : valores) {
        if (!linha.empty()) linha += ' ';
        linha += std::to_string(valor);
    }
    // A text too short for the line is padded with empty lines, which place nothing.
    if (linhas_.size() <= i) linhas_.resize(i + 1);
    linhas_[i] = linha;
}

int32_t TCenaEditavel::NumAdversarios() const {
    const auto numero = Valores(kLinhaNumero, 1);
    // Zero stands for both a declared zero and an unreadable first line, so callers that must tell
    // them apart check Valores first.
    return numero ? (*numero)[0] : 0;
}

std::optional<EntidadeNaCena> TCenaEditavel::EntidadeEm(int32_t X, int32_t Y) const {
    if (!Valores(kLinhaNumero, 1)) return std::nullopt;  // the loader reads nothing more
    // Opponents are painted last, the last one over the others.
    const int32_t n = NumAdversarios();
    // Goes backwards so that the opponent painted last wins. With a count of 3, the indexes tried
    // are 7, 6 and 5.
    for (int32_t k = n; k >= 1; --k) {
        const size_t i = kPrimeiroAdversario + static_cast<size_t>(k) - 1;
        const auto v = Valores(i, 4);
        if (v && (*v)[0] == X && (*v)[1] == Y) return EntidadeNaCena{TipoEntidade::Adversario, i};
    }
    if (const auto gol = Valores(kLinhaGol, 3)) {
        // A mouth of 3 rows from row 4 ends at row 6. A size of 0 ends at row 3, before its start,
        // so no row matches.
        const int32_t ultima = Soma32(Soma32((*gol)[1], (*gol)[2]), -1);
        if ((*gol)[0] == X && Y >= (*gol)[1] && Y <= ultima) return EntidadeNaCena{TipoEntidade::Gol, kLinhaGol};
    }
    if (const auto goleiro = Valores(kLinhaGoleiro, 2)) {
        const bool existe = goleiroAtivado_ && ((*goleiro)[0] != 0 || (*goleiro)[1] != 0);
        if (existe && (*goleiro)[0] == X && (*goleiro)[1] == Y)
            return EntidadeNaCena{TipoEntidade::Goleiro, kLinhaGoleiro};
    }
    if (const auto bola = Valores(kLinhaBola, 2); bola && (*bola)[0] == X && (*bola)[1] == Y)
        return EntidadeNaCena{TipoEntidade::Bola, kLinhaBola};
    if (const auto robo = Valores(kLinhaRobo, 2); robo && (*robo)[0] == X && (*robo)[1] == Y)
        return EntidadeNaCena{TipoEntidade::Robo, kLinhaRobo};
    return std::nullopt;
}

bool TCenaEditavel::Desloca(const EntidadeNaCena& entidade, int32_t dx, int32_t dy) {
    // Must agree with the length of each kind of line, or Valores gives nothing and the move is
    // refused.
    const size_t quantos = entidade.Tipo == TipoEntidade::Gol ? 3 : entidade.Tipo == TipoEntidade::Adversario ? 4 : 2;
    auto valores = Valores(entidade.Linha, quantos);
    if (!valores) return false;
    (*valores)[0] = Soma32((*valores)[0], dx);
    (*valores)[1] = Soma32((*valores)[1], dy);
    // Leaves before Escreve, so a refused move keeps the line as it was.
    if (entidade.Tipo == TipoEntidade::Goleiro && (*valores)[0] == 0 && (*valores)[1] == 0) return false;
    Escreve(entidade.Linha, *valores);
    return true;
}

bool TCenaEditavel::AdicionaAdversario(int32_t X, int32_t Y) {
    if (!Valores(kLinhaNumero, 1)) return false;
    const int32_t n = std::max(NumAdversarios(), 0);
    const size_t i = kPrimeiroAdversario + static_cast<size_t>(n);
    if (linhas_.size() < i) linhas_.resize(i);
    // Inserts after the declared opponents instead of overwriting, so text below them is pushed
    // down and kept. With a count of 2 the new line gets index 7.
    linhas_.insert(linhas_.begin() + static_cast<std::ptrdiff_t>(i), std::string());
    Escreve(i, {X, Y, 0, 0});
    Escreve(kLinhaNumero, {Soma32(n, 1)});
    return true;
}

void TCenaEditavel::RemoveAdversario(const EntidadeNaCena& adversario) {
    if (adversario.Tipo != TipoEntidade::Adversario || adversario.Linha >= linhas_.size()) return;
    // Later lines move up by one, so entities found on them before this call must be looked up
    // again.
    linhas_.erase(linhas_.begin() + static_cast<std::ptrdiff_t>(adversario.Linha));
    Escreve(kLinhaNumero, {Sub32(NumAdversarios(), 1)});
}

void TCenaEditavel::DefineVelocidade(const EntidadeNaCena& adversario, int32_t dx, int32_t dy) {
    auto valores = Valores(adversario.Linha, 4);
    if (adversario.Tipo != TipoEntidade::Adversario || !valores) return;
    (*valores)[2] = dx;
    (*valores)[3] = dy;
    Escreve(adversario.Linha, *valores);
}

bool TCenaEditavel::PoeGoleiro(int32_t X, int32_t Y) {
    if (!Valores(kLinhaNumero, 1) || (X == 0 && Y == 0)) return false;
    Escreve(kLinhaGoleiro, {X, Y});
    return true;
}

bool TCenaEditavel::RemoveGoleiro() {
    if (!Valores(kLinhaNumero, 1)) return false;
    Escreve(kLinhaGoleiro, {0, 0});
    return true;
}

bool TCenaEditavel::EstendeGol(int32_t de, int32_t ate) {
    const auto gol = Valores(kLinhaGol, 3);
    if (!Valores(kLinhaNumero, 1) || !gol || (*gol)[2] <= 0) return false;
    // In 64 bits, so that a mouth near the 32-bit bounds keeps its order.
    int64_t primeira = (*gol)[1];
    int64_t ultima = primeira + (*gol)[2] - 1;
    if (de < primeira || de > ultima) return false;
    // The nearer end moves: in a mouth from 4 to 8, row 5 takes the first end, while the middle
    // row 6 is a tie and takes the last. With a single row, the direction of the drag decides.
    const bool movePrimeira = primeira == ultima ? ate < de : de - primeira < ultima - de;
    (movePrimeira ? primeira : ultima) = ate;
    // An end dragged past the other swaps roles with it: a mouth from 4 to 8 with row 8 dragged to
    // 2 becomes 2 to 4.
    if (primeira > ultima) std::swap(primeira, ultima);
    if (ultima - primeira + 1 > std::numeric_limits<int32_t>::max()) return false;
    Escreve(kLinhaGol, {(*gol)[0], static_cast<int32_t>(primeira), static_cast<int32_t>(ultima - primeira + 1)});
    return true;
}

}  // namespace tardomil
